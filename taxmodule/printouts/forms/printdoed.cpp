// The estate printouts' frame: styles, line writers, page headings, name block and signature.
#include "taxmodule/printouts/forms/printdoed.h"

#include "base/numdate.h"
#include "data/dageperiode.h"
#include "data/ktotxtny.h"
#include "data/virklink.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr int32_t cGraa = 0xC8C8C8, cMoerkGraa = 0x969696, cHvid = 0xFFFFFF;
constexpr const char* cDoedFil = "Doed";

}  // namespace

void NextLineNo(int& counter, std::string& text) {
  ++counter;
  text = std::to_string(counter).substr(0, 2);
}

EDoedUdskrift::EDoedUdskrift()
    : Exception("Der er opstået en fejl i.f.m. udskrivning af \"selvangivelse til skiftet bo\". ") {}

TDoed::TDoed(TKundeSession& s, TProgPrint* progPrint, std::shared_ptr<IDoedsboBeregning> beregning)
    // The estate forms are Danish: Danish number formats also inside an English print run.
    : TPrintGlobal(s, PrintFormatsOf(0), progPrint),
      KontoTekstSti(GetKontoTekstFilePath()),
      EgetBo(beregning ? std::move(beregning) : std::make_shared<TSkiftetBoBeregning>(s)) {}

void TDoed::Print(uint8_t) {
  // The estate forms exist in Danish only, also inside an English print run.
  Sprog = 0;
  FontNormal = FontTekst = FontFed = FontFed2 = TimesNewRoman(10, 0);
  DefinerStile();
  Udskriv();
  EndPrintout();
}

void TDoed::DefinerStile() {
  struct TDef {
    const char* Navn;
    std::vector<double> Bredder;
    std::vector<uint8_t> Just;
    std::vector<TFontDesc> Fonte;
    std::vector<bool> Auto;
    std::vector<int32_t> Top, Bund, Venstre, Hoejre;
    std::vector<int32_t> Skygge;
    std::vector<bool> Sw1, Sw2;
    double Hoejde = 0.5;
  };
  auto def = [&](const TDef& d) {
    HiPrint->AddSectionDef(d.Navn, static_cast<uint8_t>(d.Bredder.size()), d.Hoejde, d.Bredder, d.Just, d.Fonte,
                           d.Auto, d.Top, d.Bund, d.Venstre, d.Hoejre);
    HiPrint->ChangeSectionDef(d.Navn, d.Sw1, d.Sw2, d.Skygge, {0.2}, {0.2});
  };
  const std::vector<double> tabel = {1.0, 6.0, 2.5, 2.5}, udenPunkt = {6.0, 2.5, 2.5}, to = {10.0, 6.0};
  const std::vector<uint8_t> tabelJust = {1, 0, 2, 2}, udenJust = {0, 2, 2}, toJust = {0, 2};
  const std::vector<bool> tabelAuto = {false, true, false, false}, udenAuto = {true, false, false};
  const std::vector<bool> tabelSw = {false, true, false, false}, udenSw = {true, false, false};
  const std::vector<int32_t> hvid = {cHvid}, graaHvid = {cGraa, cHvid};

  FontTekst = TimesNewRoman(10, 0);
  def({"UnderskriftTop", {15.0}, {0}, {FontTekst}, {true}, {1}, {0}, {1}, {1}, hvid, {true}, {false}});
  def({"cUnderskriftMellem", {15.0}, {0}, {FontTekst}, {true}, {0}, {0}, {1}, {1}, hvid, {true}, {false}});
  def({"UnderskriftBund", {15.0}, {0}, {FontTekst}, {true}, {0}, {1}, {1}, {1}, hvid, {true}, {false}});
  FontTekst = TimesNewRoman(8, 0);
  def({"UnderskriftAnsvar", {15.0}, {0}, {FontTekst}, {true}, {1}, {0}, {0}, {0}, hvid, {true}, {false}});
  FontTekst = TimesNewRoman(8, TFontDesc::fsBold);
  def({"HeaderTekst", to, toJust, {FontTekst}, {true}, {0}, {0}, {0}, {0}, hvid, {false, true}, {true, true}});
  def({"NavneLinie", {2.0, 5.0, 5.3}, {0}, {FontNormal}, {false, true, false}, {0}, {0}, {0}, {0}, hvid, {false},
       {true}});
  def({"CprnrLinie", to, toJust, {FontNormal}, {true}, {0}, {0}, {0}, {0}, hvid, {false, true}, {true, true}});
  def({"HeaderTekst1Sojle", {15.0}, {0}, {FontTekst}, {true}, {0}, {0}, {0}, {0}, hvid, {true}, {false}});
  def({"HeaderTekstMedTop", to, toJust, {FontTekst}, {true}, {1}, {0}, {0}, {0}, hvid, {false, true}, {true, true}});
  def({"HeaderTekstMedBund", to, toJust, {FontTekst}, {true}, {0}, {1}, {0}, {0}, hvid, {false, true}, {true, true}});
  FontTekst = TimesNewRoman(12, TFontDesc::fsBold);
  def({"TabelLinieUdenRamme", to, toJust, {FontNormal, FontTekst}, {true}, {0}, {0}, {0}, {0}, hvid, {false, true},
       {true, true}});
  FontFed2.Style = TFontDesc::fsBold;
  def({"HeaderTekstFedMedBund", to, toJust, {FontFed2, FontTekst}, {true}, {0}, {1}, {0}, {0}, hvid, {false, true},
       {true, true}});
  def({"TabelLinie", tabel, tabelJust, {FontNormal}, tabelAuto, {2}, {2}, {2}, {2}, graaHvid, tabelSw, {true}});
  def({"TabelLinieUdenTopBundIPunkt", tabel, tabelJust, {FontNormal}, tabelAuto, {0, 2}, {0, 2}, {2}, {2}, graaHvid,
       tabelSw, {true}});
  def({"TabelLinieUdenBundIPinkt", tabel, tabelJust, {FontNormal}, tabelAuto, {2}, {0, 2}, {2}, {2}, graaHvid, tabelSw,
       {true}});
  def({"TabelLinieSum", tabel, tabelJust, {FontNormal}, tabelAuto, {0, 2, 2, 2}, {2}, {2}, {2}, {cGraa}, tabelSw,
       {true}});
  def({"TabelLinieSum2", tabel, tabelJust, {FontNormal}, tabelAuto, {2}, {2}, {2}, {2}, {cMoerkGraa}, tabelSw, {true}});
  def({"TabelLinieudenPunkt", udenPunkt, udenJust, {FontNormal}, udenAuto, {2}, {2}, {2}, {2}, hvid, udenSw, {true}});
  def({"TabelLinieSumUdenPunkt", udenPunkt, udenJust, {FontNormal}, udenAuto, {2}, {2}, {2}, {2}, {cMoerkGraa}, udenSw,
       {true}});
  def({"TabelLinieAarudenPunkt", udenPunkt, udenJust, {FontNormal}, udenAuto, {0}, {0}, {0}, {0}, hvid, udenSw,
       {true}});
  def({"TabelLinieAarSumUdenPunkt", udenPunkt, udenJust, {FontNormal}, udenAuto, {0, 2, 0}, {0}, {0}, {0}, hvid,
       udenSw, {true}});
  def({"TabelLinieAarSumUdenPunktSoejle3", udenPunkt, udenJust, {FontNormal}, udenAuto, {0, 0, 2}, {0}, {0}, {0}, hvid,
       udenSw, {true}});
  def({"TabelLinieAarSumUdenPunktSoejle2og3", udenPunkt, udenJust, {FontNormal}, udenAuto, {0, 2, 2}, {0}, {0}, {0},
       hvid, udenSw, {true}});
  def({"TabelLinieDobbeltStreg", udenPunkt, udenJust, {FontNormal}, udenAuto, {0, 0, 6}, {0}, {0}, {0}, hvid, udenSw,
       {true}, 0.1});
  def({"TabelLinieSpecUdenPunkt", {6.0, 5.0}, {0, 0}, {FontNormal}, {true, false}, {2}, {2}, {2}, {2}, hvid,
       {true, false}, {true}});
  def({"TabelLinieTop", tabel, tabelJust, {FontNormal}, tabelAuto, {2}, {0}, {0}, {0}, hvid, tabelSw, {true}, 0.1});
  FontFed.Style = TFontDesc::fsBold;
  def({"TabelLinieOverskrift", {6.0}, {0}, {FontFed}, {true}, {0}, {0}, {0}, {0}, hvid, {false}, {true}});
  def({"TabelLinieOverskriftSkraveret", {6.0}, {1}, {FontFed}, {true}, {1}, {1}, {1}, {1}, {cGraa}, {false}, {true}});
}

void TDoed::Udskriv() {
  EgetBo.BeregnSkiftetBoUdenKontrol(DoedPerson, KundeFil, Stamdata());
  HiPrint->ClearPageHeader();
  HiPrint->ClearBody();
  switch (Art) {
    case 0:
      AddSelvangivelseHoved();
      AddSelvangivelse();
      break;
    case 1:
      AddOpsparetOverskudHoved();
      if (HasOpsparetOverskud(A().Data)) AddOpsparetOverskud();
      break;
    case 2:
      AddAarsopgoerelseHoved();
      AddAarsopgoerelse();
      AddLempelse();
      break;
    default:
      break;
  }
}

bool TDoed::SkattepligtigtBo() const { return IsBoType1(S.StamData().Rec.SkiftetBoArt); }

std::string TDoed::Konto(int32_t textNo) {
  return ::GetKontoTekst(KontoTekstSti, MapDoedsboFeltNr(textNo, S.StamData().Rec.SkiftetBoArt));
}

std::string TDoed::Etiket(int32_t textNo) {
  if (textNo != 0) return Konto(textNo);
  std::string t = Tekst;
  Tekst.clear();
  return t;
}

std::string TDoed::FormatBeloeb(double v, bool blankNul) const {
  if (blankNul && v == 0) return "";
  return FormatBelob(false, v, 15, 0);
}

std::string TDoed::DatoTekst(uint16_t dato) const { return DateNumToStr(dato, ".", true); }

std::string TDoed::CprTekst() const {
  const TStamdataRec& st = S.StamData().Rec;
  const int32_t cpr = DoedPerson == 2 ? st.CprNr2 : st.CprNr1;
  std::string foedt;
  CprToBirthDateStr(cpr, foedt, true, '.');
  const std::string tekst = CprToStr(cpr);
  return foedt + "-" + (tekst.size() >= 4 ? tekst.substr(tekst.size() - 4) : tekst);
}

void TDoed::Tilfoej(const std::string& style, const std::vector<std::string>& cells) {
  try {
    HiPrint->AddSection(sk_Body, style, cells);
  } catch (const std::exception&) {
    throw EDoedUdskrift();
  }
}

void TDoed::VisVentendeOverskrift() {
  if (!OverskriftVenter) return;
  Blank(0.5);
  Tilfoej("TabelLinieOverskrift", {Overskrift});
  Blank(0.1);
  OverskriftVenter = false;
}

void TDoed::AddPunktLinie(const std::string& point, int32_t textNo, double amount1, double amount2, bool blankNul1,
                          bool blankNul2) {
  if (!point.empty()) Punkt = point;
  const bool skrives = Tving || !UdeladNulLinier || amount1 != 0 || amount2 != 0;
  if (!skrives) {
    Tekst.clear();
    return;
  }
  const std::string etiket = Etiket(textNo);
  VisVentendeOverskrift();
  const char* stil = SumLinie ? (!point.empty() ? "TabelLinieSum2" : "TabelLinieSum")
                     : Tving  ? "TabelLinie"
                     : !Punkt.empty() ? "TabelLinieUdenBundIPinkt"
                                      : "TabelLinieUdenTopBundIPunkt";
  std::vector<std::string> celler;
  try {
    celler = {Punkt, etiket, FormatBeloeb(amount1, blankNul1), FormatBeloeb(amount2, blankNul2)};
  } catch (const std::exception&) {
    throw EDoedUdskrift();
  }
  Tilfoej(stil, celler);
  Punkt.clear();
  if (GruppeAaben) GruppeUdskrevet = true;
  Tekst.clear();
}

void TDoed::AddLinie(int32_t textNo, bool blankNul1, bool blankNul2, double amount1, double amount2) {
  const bool skrives = Tving || !UdeladNulLinier || amount1 != 0 || amount2 != 0;
  if (!skrives) {
    Tekst.clear();
    return;
  }
  const std::string etiket = Etiket(textNo);
  VisVentendeOverskrift();
  std::vector<std::string> celler;
  try {
    celler = {etiket, FormatBeloeb(amount1, blankNul1), FormatBeloeb(amount2, blankNul2)};
  } catch (const std::exception&) {
    throw EDoedUdskrift();
  }
  Tilfoej(SumLinie ? "TabelLinieSumUdenPunkt" : "TabelLinieudenPunkt", celler);
  if (GruppeAaben) GruppeUdskrevet = true;
  Tekst.clear();
}

void TDoed::AddAarLinie(int32_t textNo, bool udeladNul, double amount1, double amount2, bool blankNul1,
                        bool blankNul2) {
  const bool skrives = Tving || !udeladNul || amount1 != 0 || amount2 != 0;
  if (!skrives) {
    Tekst.clear();
    return;
  }
  const std::string etiket = Etiket(textNo);
  VisVentendeOverskrift();
  std::string stil;
  if (Tving) {
    stil = SumLinie ? "TabelLinieAarSumUdenPunkt" : "TabelLinieAarudenPunkt";
  } else if (SumLinie) {
    stil = Soejle2Streg && Soejle3Streg ? "TabelLinieAarSumUdenPunktSoejle2og3"
           : Soejle3Streg              ? "TabelLinieAarSumUdenPunktSoejle3"
                                       : "TabelLinieAarSumUdenPunkt";
    Soejle2Streg = Soejle3Streg = false;
  } else {
    stil = "TabelLinieAarudenPunkt";
    if (GruppeAaben && !GruppeUdskrevet) Blank(0.5);
  }
  std::vector<std::string> celler;
  try {
    celler = {etiket, FormatBeloeb(amount1, blankNul1), FormatBeloeb(amount2, blankNul2)};
  } catch (const std::exception&) {
    throw EDoedUdskrift();
  }
  Tilfoej(stil, celler);
  if (GruppeAaben) GruppeUdskrevet = true;
  Tekst.clear();
}

void TDoed::AddSpecifikation(int32_t textNo, uint8_t ordning) {
  const std::string etiket = Konto(textNo);
  VisVentendeOverskrift();
  Tilfoej("TabelLinieSpecUdenPunkt", {etiket, VirkOrdningNavn(ordning)});
}

void TDoed::SetOverskrift(const std::string& heading) {
  OverskriftVenter = true;
  Overskrift = heading;
}

void TDoed::NulstilGruppe() {
  GruppeAaben = false;
  GruppeUdskrevet = false;
}

void TDoed::AddTekst1(const std::string& style, const std::string& text) { Tilfoej(style, {text}); }

void TDoed::AddTekst2(const std::string& style, const std::string& text1, const std::string& text2) {
  Tilfoej(style, {text1, text2});
}

void TDoed::AddTekst3(const std::string& style, const std::string& text1, const std::string& text2,
                      const std::string& text3) {
  Tilfoej(style, {text1, text2, text3});
}

void TDoed::AddHovedFod() {
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, 0);
}

void TDoed::AddNavnAdresse() {
  const TStamdataRec& st = S.StamData().Rec;
  AddTekst3("NavneLinie", "Boet efter:", GetPersonNavn(st, DoedPerson),
            "Kommune : " + GetPersonKommuneNavn(st, DoedPerson));
  for (auto adresse : kPersonAdresser)
    if (std::string a = adresse(st, DoedPerson); !a.empty()) AddTekst3("NavneLinie", "", a, "");
  const int32_t postNr = st.PostNr[DoedPerson - 1];
  if (postNr != 0)
    AddTekst3("NavneLinie", "", std::to_string(postNr) + "  " + st.ByNavn[DoedPerson - 1].Get(), "");
}

void TDoed::AddUnderskrift() {
  AddTekst1("UnderskriftTop", "Dato og underskrift (boets repræsentant)");
  AddTekst1("cUnderskriftMellem", " ");
  AddTekst1("UnderskriftBund", " ");
  AddTekst1("UnderskriftAnsvar", "Det er dit ansvar, at selvangivelsen er fyldestgørende og korrekt!");
}

void TDoed::AddSelvangivelseHoved() {
  const TStamdataRec& st = S.StamData().Rec;
  const int i = DoedPerson - 1;
  AddHovedFod();
  DefineSideOverskrift();
  AddSideOverskrift(cDoedFil, SkattepligtigtBo() ? 100 : 101);
  Blank(0.2);
  if (SkattepligtigtBo())
    AddTekst1("HeaderTekst1Sojle", "fra den: " + DatoTekst(A().Periode.IndkomstAarStart) +
                                       " til skæringsdagen: " + DatoTekst(st.SkaeringsDato[i]) + ". " +
                                       "Dødsdato  : " + DatoTekst(st.DoedDato[i]) + ". " +
                                       "Afdødes personnummer : " + CprTekst());
  Blank(0.2);
  if (SkattepligtigtBo()) {
    AddTekst1("HeaderTekst1Sojle",
              "Til brug for opgørelse af bobeskatningsindkomsten for boet efter en afdød skattepligtig person. "
              "Boet har pligt til at meddele de i blanketten udbedte oplysninger og specifikationer samt angive "
              "indkomsten, hvad enten denne er positiv eller negativ");
  } else {
    AddTekst2("HeaderTekst", "Indkomståret : " + std::to_string(cBeregningsAar) +
                                 "    Afdødes personnummer : " + CprTekst(),
              "");
    AddTekst1("HeaderTekst1Sojle",
              "Til brug for afsluttende skatteansættelse for en afdød skattepligtig person. Boet har pligt til at "
              "meddele de i blanketten udbedte oplysninger og specifikationer samt angive indkomsten, hvad enten "
              "denne er positiv eller negativ for tiden fra indkomstårets");
    AddTekst1("HeaderTekst1Sojle", "begyndelse : " + DatoTekst(A().Periode.IndkomstAarStart) +
                                       " til dødsdagen den " + DatoTekst(st.DoedDato[i]));
  }
  Blank(0.2);
  AddNavnAdresse();
}

void TDoed::AddOpsparetOverskudHoved() {
  AddHovedFod();
  DefineSideOverskrift();
  if (HasOpsparetOverskud(A().Data)) AddSideOverskrift(cDoedFil, 105);
}

void TDoed::AddAarsopgoerelseHoved() {
  const TSkiftetBoPeriode& p = A().Periode;
  AddHovedFod();
  DefineSideOverskrift();
  AddSideOverskrift(cDoedFil, SkattepligtigtBo() ? 102 : 103);
  Blank(0.5);
  AddNavnAdresse();
  Blank(0.1);
  AddTekst2("CprnrLinie", "", "Afdødes personnummer : " + CprTekst());
  Blank(0.5);
  const bool udenforJanuar = CompareDateToYear(0, cBeregningsAar, p.IndkomstAarStart);
  auto linje = [&](const char* stil, int32_t nr, const std::string& vaerdi) { AddTekst2(stil, Konto(nr), vaerdi); };
  auto tal = [](int32_t n) { return std::to_string(n); };
  if (udenforJanuar) linje("HeaderTekstMedTop", 25052, DatoTekst(p.IndkomstAarStart));
  linje(udenforJanuar ? "HeaderTekst" : "HeaderTekstMedTop", 25053, DatoTekst(p.DoedDato));
  if (SkattepligtigtBo()) {
    linje("HeaderTekst", 25054, DatoTekst(p.SkaeringsDato));
    if (udenforJanuar) linje("HeaderTekst", 25064, tal(p.DageFraAarStart));
    if (p.DageTilDoed != p.DageIAlt) linje("HeaderTekst", 25061, tal(p.DageTilDoed));
    if (p.DageEfterDoed != 0) linje("HeaderTekst", 25062, tal(p.DageEfterDoed));
    linje("HeaderTekstMedBund", 25063, tal(p.DageIAlt));
  } else {
    if (udenforJanuar) linje("HeaderTekst", 25064, tal(p.DageFraAarStart));
    linje("HeaderTekstMedBund", 25061, tal(p.DageTilDoed));
  }
  Blank(1.0);
}
