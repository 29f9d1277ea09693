#include "taxmodule/printouts/forms/printdetaljeretejendomme.h"

#include <cstdint>
#include <cstring>

#include "base/numdate.h"
#include "data/helaar.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cEjber = "ejber";
constexpr const char* cBrgn = "brgn";

bool ErPar(uint8_t civilstand) { return civilstand == 1 || civilstand == 3; }

// The computation's property value tax results by the line that prints them.
struct TVaerdiskatPlads {
  int32_t Tekst;
  double (TEjendomRec::*Par)[2];
};
constexpr TVaerdiskatPlads kVaerdiskat[] = {
    {17880, &TEjendomRec::EjdZediFoerNedslag},   {17881, &TEjendomRec::EjdNedslagFoer1998},
    {17882, &TEjendomRec::EjdNedslagEkstra},     {17883, &TEjendomRec::EjdNedslagPension},
    {17898, &TEjendomRec::EjdPensionAftrapning}, {17884, &TEjendomRec::EjdBegraensning},
    {17892, &TEjendomRec::EjdFastFrossetNedslag}, {17885, &TEjendomRec::EjdUdlejetDel},
    {17886, &TEjendomRec::EjdUdlejetHel},        {17894, &TEjendomRec::EjdErhvUdlejning},
    {17887, &TEjendomRec::EjdErhvervsDel},       {17938, &TEjendomRec::EjdUbeboelig},
    {17889, &TEjendomRec::EjdZediEjendom},       {17895, &TEjendomRec::EjdDage},
    {17932, &TEjendomRec::EjdZediAndel},         {17888, &TEjendomRec::EjdLempelseAndel},
    {17925, &TEjendomRec::EjdZediAndelNetto},    {17941, &TEjendomRec::EjdDelAar},
    {17942, &TEjendomRec::EjdZediHelaar},
};

// The property value tax section's lines: text, negated, rule.
struct TSkatLinje {
  int32_t Tekst;
  bool Negeret;
  uint8_t Regel;
};
constexpr TSkatLinje kFoerNedslag[] = {{17880, false, 1}, {17881, true, 2}, {17882, true, 2}, {17883, true, 2},
                                       {17898, false, 2}, {17892, true, 2}, {17884, true, 2}};
constexpr TSkatLinje kEfterNedslag[] = {{17941, true, 2}, {17885, true, 2}, {17886, true, 2},
                                        {17894, true, 2}, {17887, true, 2}, {17938, true, 2}};

}  // namespace

// A [person 1, person 2] pair of the packed record, by value.
TPrintDetaljeretEjendomme::TPar TPrintDetaljeretEjendomme::ParAf(const void* par) {
  TPar v;
  std::memcpy(v.data(), par, sizeof v);
  return v;
}

TPrintDetaljeretEjendomme::TPar TPrintDetaljeretEjendomme::Vaerdiskat(int32_t tekstNr) const {
  for (const TVaerdiskatPlads& p : kVaerdiskat)
    if (p.Tekst == tekstNr) return ParAf(&(Ejendom.*p.Par));
  throw ERangeError("Ingen ejendomsværdiskat under tekst " + std::to_string(tekstNr));
}

std::string TPrintDetaljeretEjendomme::Ejber(int32_t nr) { return GetKontoTekst(cEjber, Sprog, nr); }

std::string TPrintDetaljeretEjendomme::Dato(uint16_t d) const {
  return DateNumToStr(d, std::string(1, Formats.DateSeparator), true);
}

void TPrintDetaljeretEjendomme::Print(uint8_t language) {
  Sprog = language;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, language);
  DefineSideOverskrift();
  DefineSektioner();
  ToKolonner = ErPar(Stamdata().CivilSt) && S.BerParam().SkiftetBo == 0;
  KolonneMode = ToKolonner ? 2 : 0;
  bool har = false;
  const int antal = GetEjendomCount(S, har);
  bool foerste = true;
  for (int n = 1; n <= antal; ++n) {
    GetEjendomRecord(S, n, Ejendom);
    if (!Vedroerer()) continue;
    // A property's sections are taller than a page: kept as one block they would be moved whole
    // past a page left with its header alone. Each property starts a page of its own instead,
    // under the title the pages repeat, and every section keeps together by itself.
    if (foerste) AddSideOverskrift(cEjber, 100);
    else NySide();
    foerste = false;
    AddAdresseBlok();
    AddFakta();
    AddVurdering();
    AddTofamilieshus();
    AddManuelZedi();
    AddKoeb();
    AddSalg();
    AddFastfrosset();
    AddSidsteAar();
    AddUdlejning();
    AddErhverv();
    AddErhvervsudlejning();
    AddUbeboelig();
    AddLempelse();
    AddSupplerende();
    AddEjendomsvaerdiskat();
    AddEjerandele();
  }
  EndPrintout();
}

bool TPrintDetaljeretEjendomme::Manuel(uint8_t person) const {
  const TStamdataRec& st = S.StamData().Rec;
  return Ejendom.ManuelZedi[person - 1] > 0 || IsUskiftetBoPerson(person, st.DodPerson, st.DodSkifte);
}

bool TPrintDetaljeretEjendomme::Vedroerer() const {
  if (ErPar(S.StamData().Rec.CivilSt)) return Ejendom.Andel[0] > 0 || Ejendom.Andel[1] > 0;
  return Ejendom.Andel[Person - 1] > 0;
}

// ---- Line operations ----

void TPrintDetaljeretEjendomme::AddFedTekst(const std::string& text) {
  HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + text + "#b"});
}

void TPrintDetaljeretEjendomme::AddAfsnitOverskrift(const std::string& titel) {
  std::vector<std::string> cells = {"#B" + titel + "#b", GetBasisTekst(Sprog, 72) + " " + std::to_string(Person)};
  if (ToKolonner) cells.push_back(GetBasisTekst(Sprog, 72) + " " + std::to_string(3 - Person));
  HiPrint->AddSection(sk_Body, ToKolonner ? "LineBelobK1K2" : "LineBelobK1", cells);
  AddAfsnitStreg();
}

void TPrintDetaljeretEjendomme::AddAfsnitStreg() {
  if (ToKolonner) HiPrint->AddSection(sk_Body, "LineBelobTopstregK1K2", {"", " ", " "});
  else HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
}

void TPrintDetaljeretEjendomme::AddStreg() {
  HiPrint->AddSection(sk_Body, ToKolonner ? "LineBelobTopstregK1K2" : "LineBelobTopstregK2", {" "});
}

void TPrintDetaljeretEjendomme::AddDobbeltStreg() {
  AddStreg();
  AddLilleLuft();
  AddStreg();
}

void TPrintDetaljeretEjendomme::AddStregK2() { HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {" "}); }

void TPrintDetaljeretEjendomme::AddDobbeltStregK2() {
  AddStregK2();
  AddLilleLuft();
  AddStregK2();
}

void TPrintDetaljeretEjendomme::AddKontoLinie(const char* fil, uint8_t rule, const TCeller& cells, int32_t textNo) {
  if (ToKolonner) AddBelobLinie2(fil, Sprog, textNo, cells[0], cells[1], rule, false);
  else AddBelobLinieK1(fil, Sprog, textNo, cells[0], rule, false);
}

TPrintDetaljeretEjendomme::TCeller TPrintDetaljeretEjendomme::BeloebCeller(uint8_t precision, uint8_t digits,
                                                                            uint8_t rule, bool& print, bool negate,
                                                                            double egen, double aegtefaelle) const {
  TCeller c;
  c[0] = FormatBelob(negate, egen, precision, digits);
  CheckPrintRule(c[0], print, rule);
  if (ToKolonner) {
    c[1] = FormatBelob(negate, aegtefaelle, precision, digits);
    CheckPrintRule(c[1], print, rule);
  }
  return c;
}

TPrintDetaljeretEjendomme::TCeller TPrintDetaljeretEjendomme::ParCeller(const double (&par)[2], uint8_t precision,
                                                                         uint8_t rule, bool& print, bool negate,
                                                                         uint8_t digits) const {
  TCeller c;
  c[0] = FormatBelob(negate, par[Person - 1], precision, digits);
  CheckPrintRule(c[0], print, rule);
  if (KolonneMode == 2) {
    c[1] = FormatBelob(negate, par[2 - Person], precision, digits);
    CheckPrintRule(c[1], print, rule);
  }
  return c;
}

void TPrintDetaljeretEjendomme::K1(const char* fil, int32_t textNo, const std::string& v, uint8_t rule) {
  AddBelobLinieK1(fil, Sprog, textNo, v, rule, false);
}

void TPrintDetaljeretEjendomme::ToBeloeb(const char* fil, int32_t textNo, const std::string& v, uint8_t rule) {
  AddBelobLinie2(fil, Sprog, textNo, v, "", rule, false);
}

void TPrintDetaljeretEjendomme::Altid(const char* fil, int32_t textNo, const std::string& v) {
  AddBelobLinie2Altid(fil, Sprog, textNo, v, "");
}

void TPrintDetaljeretEjendomme::Afsnit(int32_t overskrift, const std::function<void()>& linjer, bool luftFoerBund) {
  HiPrint->StartBlockProtect();
  AddLuft();
  AddFedTekst(Ejber(overskrift) + ":");
  linjer();
  if (luftFoerBund) AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

// ---- Sections ----

void TPrintDetaljeretEjendomme::AddAdresseBlok() {
  const TStamdataRec& st = Stamdata();
  HiPrint->StartBlockProtect();
  AddLuft();
  for (int p : {static_cast<int>(Person), 3 - Person}) {
    if (p != Person && !ErPar(st.CivilSt)) break;
    HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonNavn(st, p)});
    HiPrint->AddSection(sk_Body, "LineKommune",
                        {GetBasisTekst(Sprog, 1) + ":", GetKommuneNavn(static_cast<uint8_t>(p))});
  }
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineKommune", {Ejber(132) + ":", ProgramVersionTekst()});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintDetaljeretEjendomme::AddFakta() {
  Afsnit(
      101,
      [this] {
        auto koll = [this](const std::string& a, const std::string& b, const std::string& c) {
          HiPrint->AddSection(sk_Body, "c5Koll", {a, b, c});
        };
        koll(GetKontoTekst(cBrgn, Sprog, 17801), "", GetEjendomTypeTekst(Ejendom.Art));
        koll(GetKontoTekst(cBrgn, Sprog, 17876), "", GetJaNej(Ejendom.Fredet != 0));
        koll(GetKontoTekst(cBrgn, Sprog, 17804), "", GetEjendomNummer(Ejendom));
        if (Ejendom.IDanmark) {
          int32_t nr = 0;
          std::string navn;
          GetEjendomKommune(Ejendom, nr, navn);
          koll(Ejber(180), std::to_string(nr), navn);
        }
        AddFedTekst(Ejber(181) + ":");
        for (const auto& a : Ejendom.Adresse) HiPrint->AddSection(sk_Body, "SektionFelt_2", {"", a.Get()});
      },
      false);
}

void TPrintDetaljeretEjendomme::AddVurdering() {
  Afsnit(102, [this] {
    const TEjendomRec& e = Ejendom;
    if (e.IDanmark) {
      const bool tofamilie = e.Art == 3;
      K1(tofamilie ? cEjber : cBrgn, tofamilie ? 182 : 17911, Belob(e.Vaerdi2001), 1);
      K1(tofamilie ? cEjber : cBrgn, tofamilie ? 183 : 17912, Belob(e.Vaerdi2002), 1);
      K1(tofamilie ? cEjber : cBrgn, tofamilie ? 184 : 17913, Belob(e.VaerdiOktober), 1);
      AddStregK2();
      K1(cBrgn, 17917, Belob(e.EjdGrundlagBrugt), 1);
      AddDobbeltStregK2();
      return;
    }
    // Abroad the valuation is the 2001 value with the building works added.
    K1(cEjber, 185, Belob(e.Vaerdi2001), 1);
    K1(cBrgn, 17945, Belob(e.Ombygning2001Til2004), 1);
    K1(cBrgn, 17939, Belob(e.OmbygningIAar), 1);
    AddStregK2();
    K1(cEjber, 200, Belob(e.Vaerdi2001 + e.Ombygning2001Til2004 + e.OmbygningIAar), 1);
    AddStregK2();
    AddLuft();
    K1(cEjber, 186, Belob(e.VaerdiOktober), 1);
    AddLuft();
    K1(cEjber, 201, Belob(e.EjdGrundlagBrugt), 1);
    AddDobbeltStregK2();
  });
}

void TPrintDetaljeretEjendomme::AddTofamilieshus() {
  if (Ejendom.Art != 3) return;
  Afsnit(103, [this] {
    const TEjendomRec& e = Ejendom;
    K1(cBrgn, 17874, Belob(e.AntalVaerdier), 1);
    K1(cBrgn, 17914, Belob(e.HeleVaerdi[0]), 1);
    if (e.IDanmark) K1(cBrgn, 17915, Belob(e.HeleVaerdi[1]), 1);
    K1(cBrgn, 17916, Belob(e.HeleVaerdi[2]), 1);
    AddStregK2();
    K1(cBrgn, 17918, Belob(e.EjdSamletVaerdiBrugt), 1);
    AddDobbeltStregK2();
  });
}

void TPrintDetaljeretEjendomme::AddManuelZedi() {
  Afsnit(104, [this] {
    AddAfsnitOverskrift("");
    bool print = false;
    AddKontoLinie(cEjber, 1,
                  BeloebCeller(12, 0, 1, print, false, Ejendom.ManuelZedi[Person - 1], Ejendom.ManuelZedi[2 - Person]),
                  189);
    HiPrint->AddSection(sk_Body, "LineTekst", {Ejber(199)});
  });
}

void TPrintDetaljeretEjendomme::AddKoeb() {
  Afsnit(105, [this] {
    const TEjendomRec& e = Ejendom;
    if (e.KoebtIAar) K1(cBrgn, 17815, Dato(e.OvertagetDato), 8);
    if (e.IndflytDato != 0 && e.IndflytDato != e.OvertagetDato) K1(cBrgn, 17933, Dato(e.IndflytDato), 8);
    if (e.KoebtIAar) Altid(cBrgn, 17864, GetJaNej(e.FraAegtefaelle != 0));
    Altid(cBrgn, 17811, GetJaNej(e.FoerJuli1998 != 0));
    if (e.FoerJuli1998) K1(cBrgn, 17854, Dato(e.KoebsaftaleDato), 8);
  });
}

void TPrintDetaljeretEjendomme::AddSalg() {
  if (!Ejendom.SolgtIAar) return;
  Afsnit(106, [this] {
    const TEjendomRec& e = Ejendom;
    K1(cBrgn, 17817, Dato(e.AfstaaetDato), 8);
    if (e.FraflytDato != 0 && e.FraflytDato != e.AfstaaetDato) K1(cBrgn, 17935, Dato(e.FraflytDato), 8);
  });
}

void TPrintDetaljeretEjendomme::AddFastfrosset() {
  Afsnit(107, [this] {
    Altid(cBrgn, 17944, GetJaNej(Ejendom.BrugFastfrosset != 0));
    AddAfsnitOverskrift("");
    bool print = false;
    AddKontoLinie(cBrgn, 1, ParCeller(Ejendom.FastfrossetNedslag, 12, 1, print, false, 0), 17943);
  });
}

void TPrintDetaljeretEjendomme::AddSidsteAar() {
  Afsnit(108, [this] {
    Altid(cBrgn, 17905, GetJaNej(Ejendom.BrugBegraensning != 0));
    AddLuft();
    AddAfsnitOverskrift("");
    bool print = false;
    AddKontoLinie(cBrgn, 1, ParCeller(Ejendom.SidsteAarsZedi, 12, 1, print, false, 0), 17908);
  });
}

void TPrintDetaljeretEjendomme::AddUdlejning() {
  const TEjendomRec& e = Ejendom;
  if (e.UdlejetDelPct == 0 && e.DageUdlejDel == 0 && e.DageUdlejHel == 0) return;
  Afsnit(109, [this, &e] {
    AddFedTekst(Ejber(110) + ":");
    K1(cEjber, 191, Belob(e.UdlejetDelPct, 2), 2);
    K1(cEjber, 193, Belob(e.DageUdlejDel), 2);
    AddFedTekst(Ejber(111) + ":");
    K1(cEjber, 193, Belob(e.DageUdlejHel), 2);
  });
}

void TPrintDetaljeretEjendomme::AddErhverv() {
  const TEjendomRec& e = Ejendom;
  if (e.ErhvervPct == 0 && e.DageErhverv == 0) return;
  Afsnit(112, [this, &e] {
    ToBeloeb(cEjber, 194, Belob(e.ErhvervPct, 2), 2);
    ToBeloeb(cEjber, 195, Belob(e.DageErhverv), 2);
  });
}

void TPrintDetaljeretEjendomme::AddErhvervsudlejning() {
  if (Ejendom.DageErhvUdlejFlereAar == 0) return;
  Afsnit(113, [this] { K1(cEjber, 196, Belob(Ejendom.DageErhvUdlejFlereAar), 2); });
}

void TPrintDetaljeretEjendomme::AddUbeboelig() {
  if (Ejendom.DageUbeboelig == 0) return;
  Afsnit(114, [this] { ToBeloeb(cBrgn, 17937, Belob(Ejendom.DageUbeboelig), 2); });
}

void TPrintDetaljeretEjendomme::AddLempelse() {
  if (Ejendom.IDanmark) return;
  Afsnit(115, [this] {
    const TEjendomRec& e = Ejendom;
    HiPrint->AddSection(sk_Body, "c3Koll",
                        {GetKontoTekst(cBrgn, Sprog, 17826), e.LandKode > 1 ? GetLandeTekst(e.LandKode) : e.LandNavn.Get(),
                         ""});
    if (e.LandKode > 1)
      HiPrint->AddSection(sk_Body, "c3Koll", {GetKontoTekst(cBrgn, Sprog, 17827), GetLempelsesMetodeTekst(e), ""});
    // No tax paid abroad: the line stays, with an empty amount.
    ToBeloeb(cBrgn, 17832, e.UdlSkatBetalt != 0 ? Belob(e.UdlSkatBetalt) : "", 2);
  });
}

void TPrintDetaljeretEjendomme::AddSupplerende() {
  Afsnit(116, [this] {
    for (const auto& s : Ejendom.Supplerende) HiPrint->AddSection(sk_Body, "SektionFelt_2", {"", s.Get()});
  });
}

void TPrintDetaljeretEjendomme::AddEjendomsvaerdiskat() {
  const bool z1 = ZediPerson1(), z2 = ZediPerson2();
  if (!z1 && !z2) return;
  // A: person 2's values alone; B: one column of the value person's; C: the person and spouse.
  const char layout = !z1 ? 'A' : !z2 ? 'B' : 'C';
  const uint8_t v = layout == 'A' ? 2 : Person;
  // A manual amount replaces the computation, whose lines then hold only the manual amount
  // spread over the whole property: that person's column stays empty, and with nobody computed
  // the manual section above says it all.
  const bool manuel = Manuel(v), manuelAnden = layout != 'C' || !ToKolonner || Manuel(3 - Person);
  if (manuel && manuelAnden) return;
  auto linje = [&](const TSkatLinje& l) {
    const TPar par = Vaerdiskat(l.Tekst);
    if (layout == 'C') {
      bool print = false;
      const bool anden = ToKolonner && Manuel(3 - Person);
      TCeller c = BeloebCeller(12, 0, l.Regel, print, l.Negeret, manuel ? 0.0 : par[Person - 1],
                               anden ? 0.0 : par[2 - Person]);
      if (!manuel && !anden) {
        AddKontoLinie(cBrgn, l.Regel, c, l.Tekst);
        return;
      }
      // The computed person's amount decides whether the line prints; the empty cell would not.
      if (!print) return;
      if (manuel) c[0].clear();
      if (anden) c[1].clear();
      AddKontoLinie(cBrgn, 8, c, l.Tekst);
    } else {
      K1(cBrgn, l.Tekst, FormatBelob(l.Negeret, par[v - 1], 12, 0), l.Regel);
    }
  };
  auto streg = [&] { layout == 'C' ? AddStreg() : AddStregK2(); };
  HiPrint->StartBlockProtect();
  AddLuft();
  if (layout == 'C') AddAfsnitOverskrift(Ejber(117) + ":");
  else AddFedTekst(Ejber(117) + ":");
  linje({17895, false, 1});
  AddLuft();
  for (const TSkatLinje& l : kFoerNedslag) linje(l);
  streg();
  linje({17942, false, 1});
  AddLuft();
  for (const TSkatLinje& l : kEfterNedslag) linje(l);
  if (layout == 'A') AddLuft();
  streg();
  linje({17889, false, 1});
  layout == 'C' ? AddDobbeltStreg() : AddDobbeltStregK2();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintDetaljeretEjendomme::AddEjerandele() {
  const TEjendomRec& e = Ejendom;
  auto celler = [&](const TPar& par, uint8_t digits, bool negate) {
    bool print = false;
    return BeloebCeller(12, digits, 1, print, negate, par[Person - 1], par[2 - Person]);
  };
  HiPrint->StartBlockProtect();
  AddLuft();
  AddAfsnitOverskrift(Ejber(118) + ":");
  AddKontoLinie(cEjber, 1, celler(ParAf(&e.Andel), 2, false), 198);
  AddLuft();
  if (!e.IDanmark) {
    AddKontoLinie(cBrgn, 1, celler(Vaerdiskat(17932), 0, false), 17932);
    AddKontoLinie(cBrgn, 1, celler(Vaerdiskat(17888), 0, true), 17888);
  }
  AddStreg();
  AddKontoLinie(cBrgn, 1, celler(Vaerdiskat(17925), 0, false), 17925);
  AddDobbeltStreg();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}
