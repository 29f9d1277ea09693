// The annual tax statement.
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "base/numdate.h"
#include "base/unaligned.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sfeltobj.h"
#include "data/zedikunde.h"
#include "data/sum1rec.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cAaOpg = "AaOpg";
constexpr const char* cBrgn = "brgn";
constexpr uint8_t cAltid = 1, cIkkeNul = 2, cIkkeNulUdenTom = 3;
constexpr uint16_t cAar = 2009;

// Entries of the sums record that the statement prints as fields, by their code.
const std::map<std::string, int>& SumFelter() {
  static const std::map<std::string, int> m = {
      {"0223", 239}, {"0225", 240}, {"10052", 95},  {"10053", 96},  {"10070", 107},
      {"10096", 110}, {"10109", 128}, {"2490", 144},  {"0490", 145},  {"10238", 217}, {"10239", 218},
  };
  return m;
}

// The statement's own codes beyond the shared figures: the three amount columns of the
// contribution table (131502..4 are the columns of line 13150).
#define KV_FELT(n, m) {n, [](const PersonResultat& r) { return r.m; }}
const TResultatFelter kResultatFelter{
    {
    KV_FELT(131402, AMBidragAar),
    KV_FELT(131403, AMIndeholdtAar),
    KV_FELT(131404, AMRestAar),
    KV_FELT(131412, AMBidrag1207),
    KV_FELT(131413, AMIndeholdt1207),
    KV_FELT(131414, AMRest1207),
    KV_FELT(131432, AMBidragVirk),
    KV_FELT(131433, AMIndeholdtVirk),
    KV_FELT(131434, AMRestVirk),
    KV_FELT(131502, AMBidragFoerAar),
    KV_FELT(131503, AMIndeholdtFoerAar),
    KV_FELT(131504, AMRestFoerAar),
    KV_FELT(132182, SaerBidragAar),
    KV_FELT(132183, SaerIndeholdtAar),
    KV_FELT(132184, SaerRestAar),
    KV_FELT(132192, SaerBidrag1207),
    KV_FELT(132193, SaerIndeholdt1207),
    KV_FELT(132194, SaerRest1207),
    KV_FELT(132202, SaerBidragVirk),
    KV_FELT(132203, SaerIndeholdtVirk),
    KV_FELT(132204, SaerRestVirk),
    KV_FELT(132252, SaerBidragFoerAar),
    KV_FELT(132253, SaerIndeholdtFoerAar),
    KV_FELT(132254, SaerRestFoerAar),
    },
    &ResultatFelter()};
#undef KV_FELT

}  // namespace

namespace {

// The headline's net result after the set-offs: negative is tax to be paid back.
constexpr int32_t cAaOpg184 = 184;
constexpr double PersonResultat::*cAaOpg184Felt = &PersonResultat::NettoEfterModr;

// The contribution bases by the line that prints them.
const std::map<int32_t, double TArbmRec::*>& GrundlagFelter() {
  using A = TArbmRec;
  static const std::map<int32_t, double A::*> m = {
      {15001, &A::GrlLoen},     {15002, &A::GrlForsker}, {15006, &A::GrlVirk129}, {15008, &A::GrlAndre},
      {15009, &A::GrlVirk46},   {15021, &A::GrlFoerAarSm}, {15023, &A::Grl1311},  {15024, &A::Grl1207Sm},
      {15044, &A::GrlVirk236},  {15047, &A::GrlHonorar},  {15048, &A::GrlForsker2},
      {13140, &A::GrlLoenSm},   {13141, &A::Grl1207Sm},  {13143, &A::GrlVirkSm}, {183, &A::FGrlSmIAlt},
  };
  return m;
}

// Fields of the statement that the return has no amount place for print nothing.
bool HasFeltPlads(const char* nr) {
  try {
    TIndRec::Sted(nr, TFeltArt::Belob);
    return true;
  } catch (const ERangeError&) {
    return false;
  }
}

}  // namespace

const TResultatPar& TPrintAarsopgoerelse::Par(int record) {
  static const TResultatPar tom{};
  const TResultatRecords* r = S.ResultatRecords();
  return !r ? tom : record == 1 ? r->BResult : record == 2 ? r->FoerPeriode : r->FoerBo;
}

const PersonResultat& TPrintAarsopgoerelse::R(int record, uint8_t person) {
  return Par(record)[person == 0 ? Person : person];
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Felt(const char* nr, bool negate, int32_t kode) {
  const TFeltCelle* celle = nullptr;
  if (auto it = SumFelter().find(nr); it != SumFelter().end()) celle = &S.Sum1().Blok(it->second);
  else if (std::strlen(nr) == 4 && HasFeltPlads(nr)) celle = &S.Kunde().RecInd.Belob(nr);
  if (!celle) return std::nullopt;
  return FormatMatrixBelob(kode, *celle, Person, 1, 12, 0, negate);
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Post(int nr, bool negate, int32_t kode) {
  return FormatParBelob(kode, Resultater[nr].V, Person, 1, 12, 0, negate);
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::ResultatFelt(double PersonResultat::*felt, bool negate) {
  return FormatBelob(negate, MemberByCopy(R(), felt), 12, 0);
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Resultat(int32_t kode, bool negate) {
  if (kode == cAaOpg184) return ResultatFelt(cAaOpg184Felt, negate);
  return FormatBelob(negate, kResultatFelter(Par(), Person, kode), 12, 0);
}

// The share-income sums: an undivided estate's survivor prints the estate's, as the return's
// share-income fields beside them do.
TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Supplerende(int blok, bool negate) {
  return FormatMatrixBelob(20001, VirkBeloebBlok(S, blok), Person, 1, 12, 0, negate);
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Ekstra(const double (&par)[2], bool negate) {
  return FormatParBelob(20001, par, Person, 1, 12, 0, negate);
}

TPrintAarsopgoerelse::TBelob TPrintAarsopgoerelse::Grundlag(int32_t kode) {
  const auto it = GrundlagFelter().find(kode);
  if (it == GrundlagFelter().end()) return std::nullopt;
  return FormatFeltBelob(20001, Person, MemberByCopy(Arbm[0], it->second), MemberByCopy(Arbm[1], it->second), 12, 0, false);
}

bool TPrintAarsopgoerelse::AnyPasses(const std::vector<TLinje>& linjer) const {
  bool print = false;
  for (const TLinje& l : linjer)
    if (l.Belob) CheckPrintRule(*l.Belob, print, l.Regel);
  return print;
}

bool TPrintAarsopgoerelse::AddLinjer(const std::vector<TLinje>& linjer) {
  bool nogen = false;
  for (const TLinje& l : linjer) {
    bool print = false;
    if (l.Belob) CheckPrintRule(*l.Belob, print, l.Regel);
    if (!print) continue;
    AddBelobLinieK1K2(l.Fil, Sprog, l.Tekst, *l.Belob, cAltid, l.Kolonne);
    nogen = true;
  }
  return nogen;
}

void TPrintAarsopgoerelse::AddTotal(int32_t tekst, const TBelob& belob) {
  if (belob) HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + GetKontoTekst(cBrgn, Sprog, tekst) + "#b", "", *belob});
}

void TPrintAarsopgoerelse::AddStregK1() { HiPrint->AddSection(sk_Body, "LineBelobTopstregK1", {"", " ", ""}); }

void TPrintAarsopgoerelse::MakePrintout(uint8_t sprog) {
  Sprog = sprog;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, sprog);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(cAaOpg, 100, false);
  if (Beregning) {
    LoadResultater(*Beregning);
    const auto sidste = Beregning->SidsteBeregning();
    std::memcpy(Arbm, sidste->Arbm, sizeof Arbm);
    PersonSummer = PersonSummerAf(S, Beregning);
  }
  AddKommuneSatser();
  AddAdresse();
  AddHovedresultat();
  AddIndkomstopgoerelse();
  AddVirksomhedsBeloeb(0, uAarsopgoerelse);
  if (UskiftetBo()) AddVirksomhedsBeloeb(1, uAarsopgoerelse);
  AddDelaar();
  AddBeregning();
  AddSkattetabel();
  EndPrintout();
}

void TPrintAarsopgoerelse::AddHovedresultat() {
  Resultater = GetResultat(1, 1);
  const TBelob a = Post(96), b = Post(97);
  const bool nogen = Resultater[96].V[Person - 1] != 0 || Resultater[97].V[Person - 1] != 0;
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cAaOpg, Sprog, 101), ""});
  AddLuft();
  if (MemberByCopy(R(), cAaOpg184Felt) <= 0) AddLinjer({{cAaOpg, 184, Resultat(cAaOpg184, true), cAltid, 2}});
  if (nogen) AddLinjer({{cBrgn, 18949, a, cIkkeNul, 2}, {cBrgn, 18950, b, cIkkeNul, 2}});
  HiPrint->StopBlockProtect();
}

void TPrintAarsopgoerelse::AddIndkomstopgoerelse() {
  const TStamdataRec& st = Stamdata();
  // A field line under its own text, column 1, printed when not zero.
  auto f = [&](const char* nr, bool negate = false) { return TLinje{cBrgn, std::stoi(nr), Felt(nr, negate), cIkkeNul, 1}; };
  auto felter = [&](std::initializer_list<const char*> nr, bool negate) {
    std::vector<TLinje> v;
    for (const char* n : nr) v.push_back(f(n, negate));
    return v;
  };
  auto plus = [](std::vector<TLinje> a, const std::vector<TLinje>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A group with the rule above its total only when one of its lines printed.
  auto gruppe = [&](const std::vector<TLinje>& linjer, const std::vector<TLinje>& efter, int32_t total,
                    const TBelob& belob) {
    const bool nogen = AddLinjer(linjer);
    AddLinjer(efter);
    if (nogen) AddStregK1();
    AddTotal(total, belob);
  };

  // The totals take the estate rule of the field lines above them, so an undivided estate's
  // survivor prints the estate's sums under the estate's lines.
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cAaOpg, Sprog, 115), ""});
  AddLuft();

  // A: personal income.
  HiPrint->StartBlockProtect();
  {
    std::vector<TLinje> a = {{cBrgn, 5202, Felt("8201"), cIkkeNul, 1}};
    a = plus(a, felter({"5311", "5272", "6204", "7204", "1025"}, false));
    a.push_back({cBrgn, 18957, Post(104, false, 20001), cIkkeNul, 1});
    a = plus(a, felter({"0267", "0274", "0229", "5207", "5210", "0212", "7243", "7260", "7256", "0250", "0253",
                        "0355", "0356", "0530", "0215", "0235", "0533", "5473", "5281", "0283", "5287", "0223",
                        "0225", "0290", "5294", "0293", "5299", "0295", "5271", "5282", "5286", "5288"},
                       false));
    a = plus(a, felter({"0416", "0433", "0477", "0426", "0425", "0475", "10052", "10053", "0835", "0422"}, true));
    a.push_back(f("1208"));
    a.push_back({cBrgn, 18915, Post(62, false, 20001), cIkkeNul, 1});
    a = plus(a, felter({"10116", "10117", "10118", "10120"}, true));
    gruppe(a, {}, 18917, Post(64, false, 20001));
  }
  HiPrint->StopBlockProtect();

  // B: capital income.
  HiPrint->StartBlockProtect();
  AddLuft();
  {
    std::vector<TLinje> b = felter({"0233", "0239", "0214", "0247", "0217", "0218", "0249", "0254", "0835"}, false);
    b.push_back({cBrgn, 18916, Post(63, false, 20001), cIkkeNul, 1});
    b = plus(b, felter({"0483", "0481", "0489", "0485"}, true));
    b = plus(b, felter({"0298", "0285"}, false));
    b.push_back({cBrgn, 13061, Resultat(13061, true), cIkkeNul, 1});
    gruppe(b, {{cBrgn, 12078, Ekstra(PersonSummer.Felt12078), cIkkeNul, 1}}, 18918, Post(65, false, 20001));
  }
  HiPrint->StopBlockProtect();

  // C: deductions, every line with its sign turned; the total has no zero test.
  HiPrint->StartBlockProtect();
  AddLuft();
  {
    std::vector<TLinje> c = felter({"0417", "10109", "0439", "0419", "0449", "0411"}, true);
    c.push_back({cBrgn, st.FBegrSkpl ? 2412 : 412, Felt("0412", true), cIkkeNul, 1});
    c = plus(c, felter({"0472", "0438", "0414", "0413", "0495", "0493", "0496", "0427", "0450", "0453", "0595",
                        "2490", "0490"},
                       true));
    gruppe(c, {}, 13054, Resultat(13054, true));
    HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
  }
  HiPrint->StopBlockProtect();

  // D: taxable income.
  HiPrint->StartBlockProtect();
  AddLinjer({{cBrgn, 18919, Post(66, false, 20001), cAltid, 2},
             {cBrgn, 13058, Resultat(13058, true), cAltid, 2},
             {cBrgn, 13112, Resultat(13112), cIkkeNul, 2},
             {cBrgn, 454, Felt("0454", true), cIkkeNul, 2},
             {cBrgn, 10070, Felt("10070"), cIkkeNul, 2}});
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
  AddLinjer({{cBrgn, 13097, Resultat(13097), cAltid, 2},
             {cBrgn, 13231, Resultat(13231), cIkkeNul, 2},
             {cBrgn, 13111, Resultat(13111), cAltid, 2}});
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
  AddLinjer({{cBrgn, 18959, Post(106, false, 20001), cAltid, 2}});
  AddLuft();
  HiPrint->StopBlockProtect();

  // E: labour-market pension schemes.
  if (const std::vector<TLinje> e = {f("0546"), f("0547")}; AnyPasses(e)) {
    HiPrint->StartBlockProtect();
    for (TLinje l : e) {
      l.Kolonne = 2;
      AddLinjer({l});
    }
    AddLuft();
    HiPrint->StopBlockProtect();
  }

  // F: the researcher's scheme.
  if (st.Pgf48E[Person - 1]) {
    HiPrint->StartBlockProtect();
    AddLinjer({{cBrgn, 5334, Felt("5334"), cIkkeNul, 2},
               {cBrgn, 335, Felt("0335"), cIkkeNul, 2},
               {cBrgn, 7336, Felt("7336"), cIkkeNul, 2}});
    HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
    AddTotal(18979, Post(121, false, 20001));
    AddLuft();
    HiPrint->StopBlockProtect();
  }

  // G and H: share income of the two groups, from the return fields and the derived sums.
  for (const TAktieGruppe* gruppe : {&AktieGruppe1(), &AktieGruppe2()}) {
    std::vector<TLinje> g;
    for (const TAktieLinje& l : gruppe->Linjer)
      g.push_back(l.Felt ? f(l.Felt, l.Negate) : TLinje{cBrgn, l.Tekst, Supplerende(l.Blok, l.Negate), cIkkeNul, 1});
    if (!AnyPasses(g)) continue;
    HiPrint->StartBlockProtect();
    AddLuft();
    AddLinjer(g);
    AddStregK1();
    AddTotal(gruppe->Total, Supplerende(gruppe->TotalBlok, false));
    HiPrint->StopBlockProtect();
  }

  // I: share income after losses.
  HiPrint->StartBlockProtect();
  AddLuft();
  AddLinjer({{cBrgn, 12077, Ekstra(PersonSummer.Felt12077, true), cIkkeNul, 2}});
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
  AddTotal(10234, Ekstra(PersonSummer.Felt10234));
  AddDobbeltstreg();
  HiPrint->StopBlockProtect();

  // J and K.
  auto afsnit = [&](int32_t overskrift, const std::vector<TLinje>& linjer) {
    if (!AnyPasses(linjer)) return;
    HiPrint->StartBlockProtect();
    HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {GetKontoTekst(cAaOpg, Sprog, overskrift) + ":"});
    AddLinjer(linjer);
    AddLuft();
    HiPrint->StopBlockProtect();
  };
  auto kol2 = [&](std::initializer_list<const char*> nr) {
    std::vector<TLinje> v;
    for (const char* n : nr) v.push_back({cBrgn, std::stoi(n), Felt(n), cIkkeNul, 2});
    return v;
  };
  afsnit(117, kol2({"0559"}));
  afsnit(118, kol2({"0454", "0455", "0576", "0467", "0464"}));
  HiPrint->StopBlockProtect();
}

// The whole-year figures of a person liable for a part of the year, from the record frozen
// before the period step.
void TPrintAarsopgoerelse::AddDelaar() {
  const TStamdataRec& st = Stamdata();
  if (!IsPartYear(st, Person) || st.FBegrSkpl) return;
  const TResultatPar& r = Par(2);
  auto linje = [&](int32_t tekst, double v1, double v2, bool negate = false) {
    return TLinje{cBrgn, tekst, FormatFeltBelob(20001, Person, v1, v2, 12, 0, negate), cAltid, 2};
  };
  const TDelaarGrundlag g1 = DelaarGrundlag(r[1]), g2 = DelaarGrundlag(r[2]);
  const std::vector<TLinje> linjer = {linje(13084, g1.Personlig, g2.Personlig), linje(13047, g1.Kapital, g2.Kapital),
                                      linje(13050, g1.Fradrag, g2.Fradrag, true),
                                      linje(13180, g1.Skattepligtig, g2.Skattepligtig)};
  bool nogen = false;
  for (const TLinje& l : linjer) CheckPrintRule(*l.Belob, nogen, cIkkeNul);
  if (!nogen) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cAaOpg, Sprog, 120), ""});
  AddLuft();
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}

void TPrintAarsopgoerelse::AddFrivilligeIndbetalinger() {
  const TSKundeObj* kunde = S.ZediKunde().KundeObj.get();
  const TSFrivilligeIndbetalingerAfRestskatObj* felt =
      kunde && kunde->IndObj ? kunde->IndObj->Frivillige.get() : nullptr;
  if (!felt || !felt->Indbetalinger[Person - 1]) return;
  FrivilligeIndbetalingerType liste;
  liste.InitPeriode(cAar);
  liste.LoadFrivilligeIndbetalinger(*felt->Indbetalinger[Person - 1]);
  for (const FrivilligIndbetaling& e : liste.Indbetalinger) {
    uint16_t d, m, y;
    DecodeDateNum(e.Dato, d, m, y);
    char dato[32];
    std::snprintf(dato, sizeof dato, "%02u%c%02u%c%04u", d, Formats.DateSeparator, m, Formats.DateSeparator, y);
    HiPrint->AddSection(sk_Body, "LineBelobK1K2",
                        {GetBasisTekst(Sprog, 92) + " " + dato, FormatBelob(false, e.Indbetaling, 12, 0)});
    HiPrint->AddSection(sk_Body, "LineBelobK1K2",
                        {GetBasisTekst(Sprog, 93) + " " + FormatBelob(false, liste.RenteSats * 100, 12, 2) +
                             GetBasisTekst(Sprog, 94) + " " + std::to_string(e.Dage) + " " + GetBasisTekst(Sprog, 95),
                         FormatBelob(true, e.Rente, 12, 0)});
  }
}

void TPrintAarsopgoerelse::AddBeregning() {
  auto f = [&](const char* nr, bool negate = false, uint8_t regel = cIkkeNul) {
    return TLinje{cBrgn, std::stoi(nr), Felt(nr, negate), regel, 1};
  };
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cAaOpg, Sprog, 102), ""});
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {GetKontoTekst(cAaOpg, Sprog, 103) + ":"});
  AddLinjer({f("0361", false, cAltid), f("0342", false, cAltid), f("1003"), f("1004"), f("10238"), f("10239"),
             f("0232"), f("0945"), f("1006"), f("0364", true), f("1009", true), f("1016")});
  AddFrivilligeIndbetalinger();
  AddStregK1();
  AddLinjer({{cAaOpg, 180, Felt("1020", true), cAltid, 2}});
  AddLuft();
  AddLinjer({{cBrgn, 13464, Resultat(13464), cIkkeNul, 2},
             {cBrgn, 13465, Resultat(13465), cIkkeNul, 2},
             {cBrgn, 13466, Resultat(13466, true), cIkkeNul, 2}});
  AddLuft();
  HiPrint->StopBlockProtect();
  AddSkatteberegning();
  AddRestskat();
}

void TPrintAarsopgoerelse::AddSkatteberegning() {
  using P = PersonResultat;
  auto r = [&](int32_t tekst, double P::*felt, uint8_t regel = cIkkeNul, bool negate = false) {
    return TLinje{cBrgn, tekst, ResultatFelt(felt, negate), regel, 1};
  };
  auto kode = [&](int32_t tekst, bool negate = false) { return TLinje{cBrgn, tekst, Resultat(tekst, negate), cIkkeNul, 1}; };
  auto f = [&](const char* nr, bool negate = false) { return TLinje{cBrgn, std::stoi(nr), Felt(nr, negate), cIkkeNul, 1}; };
  const bool alternativ = GetPersonBegrPct(Stamdata(), Person) != 0;
  const TLinje udbytte = {cBrgn, 13017, alternativ ? ResultatFelt(&P::EndeligZediUdbytte) : std::nullopt, cIkkeNul, 1};
  const bool e = UskiftetBo();

  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {GetKontoTekst(cAaOpg, Sprog, 104) + ":"});
  // The taxes before the allowance and every allowance value, as page 1 of the computations and
  // the result window show them; the undivided estate's survivor too, whose taxes after the
  // allowance alone would print under the same texts with other figures.
  const TSkatterFoerPF v = SkatterFoerPF(Beregning, R(1, Person), R(2, Person), Person);
  auto b = [&](int32_t tekst, double beloeb, uint8_t regel = cIkkeNul, bool negate = false) {
    return TLinje{cBrgn, tekst, FormatBelob(negate, beloeb, 12, 0), regel, 1};
  };
  std::vector<TLinje> l = {
      b(13322, v.Foer[0], cAltid), b(13323, v.Foer[1], e ? cAltid : cIkkeNul), b(13324, v.Foer[2], e ? cAltid : cIkkeNul),
      b(13450, v.Foer[3], cAltid), b(13325, v.Foer[4], cAltid), b(13327, v.Foer[5], cAltid), b(13026, v.UdbHoej),
      kode(13019), b(13273, v.Skraa), r(13470, &P::Forskerskat1), r(13471, &P::Forskerskat2),
      b(13275, v.Vaerdi[0], cIkkeNul, true), b(13455, v.Vaerdi[1], cIkkeNul, true),
      b(13276, v.Vaerdi[2], cIkkeNul, true), b(13277, v.Vaerdi[3], cIkkeNul, true),
      b(13456, v.Vaerdi[4], cIkkeNul, true), b(13278, v.Vaerdi[5], cIkkeNul, true),
      b(cAfdoedesPFTekst[0], v.Afdoed[0], cIkkeNul, true), b(cAfdoedesPFTekst[1], v.Afdoed[1], cIkkeNul, true),
      b(cAfdoedesPFTekst[2], v.Afdoed[2], cIkkeNul, true), kode(13263, true),
      b(15, v.Nedsaettelse, cIkkeNul, true), r(13145, &P::UdbZediModrUdl), r(13191, &P::EjenZedi)};
  if (e) l.push_back({cBrgn, 13191, FormatBelob(false, R(1, 3 - Person).EjenZedi, 12, 0), cIkkeNul, 1});
  for (const TLinje& x : {r(13160, &P::CFCZedi), udbytte, r(13424, &P::VsoZedi), r(13425, &P::KAOZedi),
                          r(13426, &P::IndkUdlZediE), r(13427, &P::IndkUdlZediH)})
    l.push_back(x);
  for (const TLinje& x : {f("0576", true), f("10096"), kode(13234), kode(13130),
                          TLinje{cBrgn, 18967, Post(110), cIkkeNul, 1}, r(13015, &P::UdlLempInd, cIkkeNul, true)})
    l.push_back(x);
  AddLinjer(l);
  AddStregK1();
  AddLinjer({{cBrgn, 18929, Post(76), cAltid, 2}});
  HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", e ? std::vector<std::string>{"", " ", ""}
                                                        : std::vector<std::string>{"", "", " "});
  // The gross tax left that was set against the tax to settle.
  if (kResultatFelter(Par(), Person, 13173) != 0) {
    AddLinjer({{cBrgn, 13173, Resultat(13173, !e), cIkkeNul, 1}});
    if (e) AddStregK1();
    else HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
  }
  const double p69 = Resultater[69].V[Person - 1], p70 = Resultater[70].V[Person - 1];
  if (p69 >= 0) AddLinjer({{cBrgn, 18922, Post(69), cAltid, 2}});
  if (p70 > 0) AddLinjer({{cBrgn, 18923, Post(70), cIkkeNul, 2}});
  AddDobbeltstreg();
  HiPrint->StopBlockProtect();
}

void TPrintAarsopgoerelse::AddRestskat() {
  const double p69 = Resultater[69].V[Person - 1], p70 = Resultater[70].V[Person - 1];
  auto post = [&](int32_t tekst, int nr, uint8_t kolonne) { return TLinje{cBrgn, tekst, Post(nr, false, 20001), cAltid, kolonne}; };
  if (p69 > 0 || p70 > 0) {
    HiPrint->StartBlockProtect();
    AddLuft();
    HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {GetKontoTekst(cAaOpg, Sprog, 105) + ":"});
    // Overpaid tax, then residual tax: the same lines with the signs turned.
    for (const bool rest : {false, true}) {
      if ((rest ? p70 : p69) <= 0) continue;
      AddLinjer({post(rest ? 18923 : 18922, rest ? 70 : 69, 1), post(rest ? 18952 : 18951, rest ? 99 : 98, 1)});
      AddStregK1();
      AddLinjer({post(rest ? 18954 : 18953, rest ? 101 : 100, 2)});
      if (kResultatFelter(Par(), Person, 13174) != 0) {
        AddLinjer({{cBrgn, 13174, Resultat(13174, rest), cIkkeNul, 2}});
        HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
        AddLinjer({{cAaOpg, rest ? 182 : 181, Resultat(cAaOpg184, !rest), cAltid, 2}});
      }
      if (kResultatFelter(Par(), Person, 13156) != 0) {
        AddLinjer({{cBrgn, 13156, Resultat(13156, !rest), cIkkeNul, 2}});
        HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
        AddLinjer({{cAaOpg, rest ? 182 : 181, Resultat(cAaOpg184, !rest), cAltid, 2}});
      }
      AddDobbeltstreg();
    }
    HiPrint->StopBlockProtect();
  }
  HiPrint->StartBlockProtect();
  AddLuft();
  // The person's own allowances, those the value lines above are of; an undivided estate's
  // survivor would otherwise print the deceased's too, whose value is inside the merged taxes.
  AddLinjer({{cBrgn, 18943, Post(90), cAltid, 2}, {cBrgn, 18944, Post(91), cAltid, 2}});
  HiPrint->StopBlockProtect();
}

void TPrintAarsopgoerelse::AddLinieK4(const char* fil, int32_t tekst, const std::vector<TBelob>& belob, uint8_t regel) {
  bool print = false;
  std::vector<std::string> celler = {GetKontoTekst(fil, Sprog, tekst)};
  for (const TBelob& b : belob) {
    celler.push_back(b.value_or(""));
    if (b) CheckPrintRule(*b, print, regel);
  }
  if (print) HiPrint->AddSection(sk_Body, "LineBelobK4", celler);
}

void TPrintAarsopgoerelse::AddBeloebsgraenseTekst() {
  const double rest = kResultatFelter(Par(), Person, 13157);
  if (rest <= 0) return;
  const std::string tekst = rest >= 100 ? GetKontoTekst(cAaOpg, Sprog, 185)
                                        : GetKontoTekst(cAaOpg, Sprog, 186) + " 100 " + GetKontoTekst(cAaOpg, Sprog, 187);
  HiPrint->AddSection(sk_Body, "LineTekst", {tekst});
}

void TPrintAarsopgoerelse::AddSkattetabel() {
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cAaOpg, Sprog, 106), ""});
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineOvrK4",
                      {"", GetKontoTekst(cAaOpg, Sprog, 107), GetKontoTekst(cAaOpg, Sprog, 108),
                       GetKontoTekst(cAaOpg, Sprog, 109), GetKontoTekst(cAaOpg, Sprog, 110)});
  struct TGruppe {
    int32_t Overskrift;
    std::vector<std::pair<int32_t, TBelob>> Grundlag;
    int32_t Total, Skat;
  };
  auto g = [&](int32_t kode) { return std::pair<int32_t, TBelob>{kode, Grundlag(kode)}; };
  const TGruppe grupper[] = {
      {111, {g(15021)}, 13150, 13225},
      {112, {g(15001), g(15002), g(15047), g(15048), g(15008), g(15023)}, 13140, 13218},
      {113, {g(15024)}, 13141, 13219},
      {114,
       {{10040, Felt("10040")}, {10041, Felt("10041", true)}, g(15006), g(15009), g(15044)},
       13143,
       13220},
  };
  for (const TGruppe& gr : grupper) {
    // The total line's base is the group's own base total; the three columns are the result's.
    auto kolonner = [&](int32_t kode) {
      return std::vector<TBelob>{Resultat(kode * 10 + 2), Resultat(kode * 10 + 3), Resultat(kode * 10 + 4)};
    };
    std::vector<TBelob> total = kolonner(gr.Total);
    total.insert(total.begin(), gr.Total == 13150 ? Grundlag(15021) : Grundlag(gr.Total));
    std::vector<TBelob> skat = kolonner(gr.Skat);
    skat.insert(skat.begin(), std::nullopt);
    bool nogen = false;
    for (const auto& [kode, b] : gr.Grundlag)
      if (b) CheckPrintRule(*b, nogen, cIkkeNul);
    for (const auto* linje : {&total, &skat})
      for (const TBelob& b : *linje)
        if (b) CheckPrintRule(*b, nogen, cIkkeNul);
    if (!nogen) continue;
    HiPrint->StartBlockProtect();
    HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {GetKontoTekst(cAaOpg, Sprog, gr.Overskrift) + ":"});
    for (const auto& [kode, b] : gr.Grundlag) AddLinieK4(cBrgn, kode, {b, TBelob{""}, TBelob{""}, TBelob{""}}, cIkkeNulUdenTom);
    HiPrint->AddSection(sk_Body, "cLineBelobTopstregK4", {"", " ", "", "", ""});
    if (gr.Overskrift == 114) AddLuft();
    AddLinieK4(cBrgn, gr.Total, total, cIkkeNul);
    AddLinieK4(cBrgn, gr.Skat, skat, cIkkeNulUdenTom);
    if (gr.Overskrift != 114) AddLuft();
    HiPrint->StopBlockProtect();
  }
  if (const TBelob lempelse = Resultat(13118, true); kResultatFelter(Par(), Person, 13118) != 0)
    AddLinieK4(cBrgn, 13118, {TBelob{""}, lempelse, TBelob{""}, lempelse}, cAltid);
  HiPrint->AddSection(sk_Body, "cLineBelobTopstregK4_1", {"", " ", " ", " ", " "});
  AddLinieK4(cAaOpg, 183,
             {Grundlag(183), ResultatFelt(&PersonResultat::BruttoZediSm), ResultatFelt(&PersonResultat::BruttoZediSmBet),
              ResultatFelt(&PersonResultat::BruttoZediSmRest)},
             cAltid);
  // The gross tax set against the tax of a person who answered yes to field 2113.
  if (S.Kunde().RecInd.Bytes("2113").Value[Person - 1] &&
      (kResultatFelter(Par(), Person, 13155) > 0 || kResultatFelter(Par(), Person, 13156) > 0)) {
    AddLinjer({{cBrgn, 13155, Resultat(13155), cIkkeNul, 2}, {cBrgn, 13156, Resultat(13156), cIkkeNul, 2}});
    HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
    AddLinjer({{cBrgn, 13157, Resultat(13157), cAltid, 2}});
    AddDobbeltstreg();
  } else {
    for (int i = 0; i < 2; ++i) {
      if (i) AddLilleLuft();
      HiPrint->AddSection(sk_Body, "cLineBelobTopstregK4_1", {"", " ", " ", " ", " "});
    }
  }
  AddLuft();
  AddBeloebsgraenseTekst();
  HiPrint->AddSection(sk_Body, "LineTekst", {" "});
  HiPrint->StopBlockProtect();
}
