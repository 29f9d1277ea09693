// The rates and limits printout.
#include "taxmodule/printouts/computation/printsatser.h"

#include <cmath>
#include <vector>

#include "base/satstekst.h"
#include "data/aarsatser.h"
#include "data/feltgraenser.h"
#include "data/virkrecord.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/estates/bozediresultat.h"
#include "taxcalc/results/ejendomsvaerdiskat.h"
#include "taxcalc/results/restskat.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

const char* const cSats = "sats";

// The 2009 values of rows whose value no table of the computation holds.
constexpr double cBoSkatSats = 50;             // 20600
constexpr double cBoIndkomstAndel = 90;        // 20601
constexpr double cBoSkatSatsMaks = 56;         // 20602
constexpr double cBoFormueAndel = 90;          // 20603
constexpr double cBoFormueGraense = 2595100;   // 20604, 20605
constexpr double cBoOpsparetGraense = 152200;  // 20607
constexpr double cBoGraense20612 = 62300;
// The earlier year's values the rows show beside this year's.
constexpr double cRestskatGraenseFoer = 17300;  // 20801
constexpr double cRestskatRenteGraense = 40000;  // 20803, 20804
constexpr double cRestskatDagrente = 0.6;        // 20806
constexpr double cLoenmodtagerBundfradrag = 5500;  // 20902
constexpr double cPersonfradrag20911 = 42900;
// The business tax of saved surplus and the cyclical-equalisation reserve, per cent.
constexpr double cVirkSats38 = 38, cVirkSats34 = 34, cVirkSats32 = 32, cVirkSats30 = 30, cVirkSats28 = 28;
constexpr double cVirkSats25 = 25, cKonjunkturSats25 = 25;
constexpr double cVirkKapitalafkastGraense = 627000;  // 21308
constexpr double cVirkGraense21309 = 176400;
constexpr double cVirkGraense21310 = 5000;
constexpr double cVirkGraense21311 = 587800;

enum class TArt : uint8_t { Pct, Kr };
struct TRaekke {
  int32_t Tekst;
  TArt Art;
  // The value: a per cent for a rate, kroner for an amount.
  double (*Vaerdi)(const TAarTabeller& t, int i);
};
struct TAfsnit {
  int32_t Overskrift;
  std::vector<TRaekke> Raekker;
};

const TEjdZediTabeller& E() { return StandardEjdZediTabeller(); }

const std::vector<TAfsnit>& Afsnit() {
  using T = const TAarTabeller&;
  static const std::vector<TAfsnit> a = {
      {102,
       {{20600, TArt::Pct, [](T, int) { return cBoSkatSats; }},
        {20601, TArt::Pct, [](T, int) { return cBoIndkomstAndel; }},
        {20602, TArt::Pct, [](T, int) { return cBoSkatSatsMaks; }},
        {20603, TArt::Pct, [](T, int) { return cBoFormueAndel; }},
        {20604, TArt::Kr, [](T, int) { return cBoFormueGraense; }},
        {20605, TArt::Kr, [](T, int) { return cBoFormueGraense; }},
        {20607, TArt::Kr, [](T, int) { return cBoOpsparetGraense; }},
        {20608, TArt::Kr, [](T t, int i) { return t.BoZediGraense2[i]; }},
        {20609, TArt::Kr, [](T t, int i) { return t.BoZediGraense3[i]; }},
        {20610, TArt::Kr, [](T, int) { return cBoFradragPrMaanedFoer; }},
        {20611, TArt::Kr, [](T, int) { return cBoFradragPrMaanedEfter; }},
        {20612, TArt::Kr, [](T, int) { return cBoGraense20612; }}}},
      {103,
       {{20700, TArt::Pct, [](T, int i) { return E().EjdZediSatsLav[i] * 100; }},
        {20701, TArt::Pct, [](T, int i) { return E().EjdZediSatsHoej[i] * 100; }},
        {20702, TArt::Pct, [](T, int i) { return E().PensionNedslagSats[i] * 100; }},
        {20703, TArt::Pct, [](T, int i) { return E().AftrapningSats[i] * 100; }},
        {20704, TArt::Pct, [](T, int i) { return E().NedslagEkstraSats[i] * 100; }},
        {20705, TArt::Pct, [](T, int i) { return E().NedslagFoer1998Sats[i] * 100; }},
        {20706, TArt::Kr, [](T, int i) { return E().EjdZediGraense[i]; }},
        {20707, TArt::Kr, [](T, int i) { return E().PensionNedslagMax[i]; }},
        {20708, TArt::Kr, [](T, int i) { return E().PensionNedslagMaxFritid[i]; }},
        {20709, TArt::Kr, [](T, int i) { return E().AktieBundEnlig[i]; }},
        {20710, TArt::Kr, [](T, int i) { return E().AktieBundPar[i]; }},
        {20711, TArt::Kr, [](T, int i) { return E().AftrapningGraenseEnlig[i]; }},
        {20712, TArt::Kr, [](T, int i) { return E().AftrapningGraensePar[i]; }},
        {20713, TArt::Kr, [](T, int i) { return E().NedslagEkstraMax[i]; }}}},
      {104,
       {{20800, TArt::Kr, [](T, int i) { return FeltGraenser.Felt0473[i]; }},
        {20801, TArt::Kr, [](T, int) { return cRestskatGraenseFoer; }},
        {20802, TArt::Kr, [](T, int i) { return RestskatGraense[i]; }},
        {20803, TArt::Kr, [](T, int) { return cRestskatRenteGraense; }},
        {20804, TArt::Kr, [](T, int) { return cRestskatRenteGraense; }},
        {20805, TArt::Pct, [](T, int i) { return cProcenttillaegSats[i] * 100; }},
        {20806, TArt::Pct, [](T, int) { return cRestskatDagrente; }}}},
      {105,
       {{20900, TArt::Kr, [](T t, int i) { return t.BundfradragProcentGraense[i]; }},
        {20901, TArt::Kr, [](T t, int i) { return t.BundfradragGraense[i]; }},
        {20902, TArt::Kr, [](T, int) { return cLoenmodtagerBundfradrag; }},
        {20903, TArt::Kr, [](T t, int i) { return t.NedtrapGraense[i]; }},
        {20904, TArt::Pct, [](T t, int i) { return t.ProcentFradragSats[i] * 100; }},
        {20905, TArt::Kr, [](T t, int i) { return t.ProcentFradragLoft[i]; }},
        {20911, TArt::Kr, [](T, int) { return cPersonfradrag20911; }}}},
      {106, {{21000, TArt::Kr, [](T t, int i) { return t.Graense0433[i]; }}}},
      {107,
       {{21100, TArt::Pct, [](T t, int i) { return t.SatsAktie28[i] * 100; }},
        {21101, TArt::Pct, [](T t, int i) { return t.SatsAktie43[i] * 100; }},
        {21109, TArt::Pct, [](T t, int i) { return t.SatsAktie45[i] * 100; }},
        {21102, TArt::Kr, [](T t, int i) { return t.MellemskatGraense[i]; }},
        {21103, TArt::Kr, [](T t, int i) { return t.TopskatGraense[i]; }},
        {21104, TArt::Kr, [](T t, int i) { return t.AktieGraenseLav[i]; }},
        {21110, TArt::Kr, [](T t, int i) { return t.AktieGraenseHoej[i]; }},
        {21105, TArt::Kr, [](T t, int i) { return t.PersonfradragKomm[i]; }},
        {21106, TArt::Kr, [](T t, int i) { return t.PersonfradragBund[i]; }},
        {21107, TArt::Kr, [](T t, int i) { return t.PersonfradragUnder18[i]; }}}},
      {108, {{21200, TArt::Kr, [](T t, int i) { return t.DagsatsAarsbeloeb[i]; }}}},
      {109,
       {{21301, TArt::Pct, [](T, int) { return cVirkSats38; }},
        {21302, TArt::Pct, [](T, int) { return cVirkSats34; }},
        {21303, TArt::Pct, [](T, int) { return cVirkSats32; }},
        {21304, TArt::Pct, [](T, int) { return cVirkSats30; }},
        {21312, TArt::Pct, [](T, int) { return cVirkSats28; }},
        {21314, TArt::Pct, [](T, int) { return cVirkSats25; }},
        {21305, TArt::Pct, [](T, int) { return cVirkSats34; }},
        {21306, TArt::Pct, [](T, int) { return cVirkSats32; }},
        {21307, TArt::Pct, [](T, int) { return cVirkSats30; }},
        {21313, TArt::Pct, [](T, int) { return cVirkSats28; }},
        {21315, TArt::Pct, [](T, int) { return cKonjunkturSats25; }},
        {21308, TArt::Kr, [](T, int) { return cVirkKapitalafkastGraense; }},
        {21309, TArt::Kr, [](T, int) { return cVirkGraense21309; }},
        {21310, TArt::Kr, [](T, int) { return cVirkGraense21310; }},
        {21311, TArt::Kr, [](T, int) { return cVirkGraense21311; }}}},
  };
  return a;
}

// Thousandths: a church rate has three decimals.
int64_t Tusindedele(double procent) { return std::llround(procent * 1000); }

}  // namespace

const TAarTabeller& TPrintSatser::Tabeller() const {
  return Beregning ? Beregning->Tabeller : StandardAarTabeller();
}

int TPrintSatser::AarIndeks() const { return GetAarIndex(cBeregningsAar); }

std::string TPrintSatser::Pct(double procent) const {
  return FormatSats(procent, 0, Formats.DecimalSeparator) + " %";
}
std::string TPrintSatser::Kr(double beloeb) const { return FormatBelob(false, beloeb, 12, 0); }

TPrintSatser::TPersonSatser TPrintSatser::PersonSatser(uint8_t person) {
  const TStamdataRec& st = Stamdata();
  TPersonSatser s{};
  s.Begr = GetPersonBegrPct(st, person);
  s.Kommune = GetPersonKommunePct(st, person);
  s.Kirke = GetPersonKirkePct(st, person);
  if (Beregning) s.Nedslag = SatsNedslag(*Beregning->SidsteBeregning(), person) * 100;
  s.Sund = GetFeltSats(st.KommuneNr[person - 1]) * 100;
  return s;
}

int64_t TPrintSatser::SamletSatsTusindedele(uint8_t person) {
  const TPersonSatser s = PersonSatser(person);
  const TAarTabeller& t = Tabeller();
  const int i = AarIndeks();
  const int64_t egen = Stamdata().FBegrSkpl ? Tusindedele(s.Begr) : Tusindedele(s.Kommune) + Tusindedele(s.Kirke);
  return egen - Tusindedele(s.Nedslag) + Tusindedele(s.Sund) + Tusindedele(t.SatsBundskat[i] * 100) +
         Tusindedele(t.SatsMellemskat[i] * 100) + Tusindedele(t.SatsTopskat[i] * 100);
}

void TPrintSatser::AddFedOverskrift(const std::string& tekst) {
  HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + tekst + "#b"});
}

void TPrintSatser::AddPersonKolonner() {
  const std::string person = GetBasisTekst(Sprog, 72);
  if (ToPersoner) HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"", person + " 1", person + " 2"});
  else HiPrint->AddSection(sk_Body, "LineBelobK1", {"", person + " 1"});
  AddKolonneStreg();
}

void TPrintSatser::AddKolonneStreg() {
  if (ToPersoner) HiPrint->AddSection(sk_Body, "LineBelobTopstregK1K2", {"", " ", " "});
  else HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {"", "", " "});
}

void TPrintSatser::AddAfsnitStart(int32_t overskrift) {
  HiPrint->StartBlockProtect();
  AddLuft();
  AddFedOverskrift(GetKontoTekst(cSats, Sprog, overskrift) + ":");
}

void TPrintSatser::AddAfsnitSlut() {
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintSatser::AddSatsLinie(int32_t tekstNr, const std::string& k1, const std::string& k2, uint8_t regel) {
  AddBelobLinie2(cSats, Sprog, tekstNr, k1, k2, regel, false);
}

void TPrintSatser::Print(uint8_t sprog) {
  const uint8_t civil = Stamdata().CivilSt;
  ToPersoner = civil == 1 || civil == 3;
  Sprog = sprog;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, Sprog);
  DefineSideOverskrift();
  DefineSektioner();
  AddSideOverskrift(cSats, 100);
  AddSatsAfsnit();
  EndPrintout();
}

void TPrintSatser::AddSatsAfsnit() {
  AddPersonSatser();
  const TAarTabeller& t = Tabeller();
  const int i = AarIndeks();
  for (const TAfsnit& a : Afsnit()) {
    AddAfsnitStart(a.Overskrift);
    for (const TRaekke& r : a.Raekker) {
      const double v = r.Vaerdi(t, i);
      if (r.Art == TArt::Pct) AddSatsLinie(r.Tekst, "", Pct(v), 8);
      else AddSatsLinie(r.Tekst, "", Kr(v), 1);
    }
    AddAfsnitSlut();
  }
}

void TPrintSatser::AddPersonSatser() {
  const TStamdataRec& st = Stamdata();
  const TAarTabeller& t = Tabeller();
  const int i = AarIndeks();
  const uint8_t egen = Person, anden = static_cast<uint8_t>(3 - Person);
  AddAfsnitStart(101);
  HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonNavn(st, egen)});
  HiPrint->AddSection(sk_Body, "LineKommune", {GetBasisTekst(Sprog, 1), GetKommuneNavn(egen)});
  if (ToPersoner) {
    HiPrint->AddSection(sk_Body, "LineAdresse", {GetPersonNavn(st, anden)});
    HiPrint->AddSection(sk_Body, "LineKommune", {GetBasisTekst(Sprog, 1), GetKommuneNavn(anden)});
  }
  AddLuft();
  AddPersonKolonner();
  AddLuft();

  const TPersonSatser s1 = PersonSatser(egen);
  const TPersonSatser s2 = ToPersoner ? PersonSatser(anden) : TPersonSatser{};
  // A row of both columns, or of column 2 alone for one person.
  auto raekke = [&](int32_t tekst, double v1, double v2) {
    if (ToPersoner) AddSatsLinie(tekst, Pct(v1), Pct(v2), 8);
    else AddSatsLinie(tekst, "", Pct(v1), 8);
  };
  if (st.FBegrSkpl) {
    raekke(20406, s1.Begr, s2.Begr);
  } else {
    raekke(20400, s1.Kommune, s2.Kommune);
    raekke(20402, s1.Kirke, s2.Kirke);
  }
  raekke(20403, t.SatsBundskat[i] * 100, t.SatsBundskat[i] * 100);
  raekke(20404, t.SatsMellemskat[i] * 100, t.SatsMellemskat[i] * 100);
  raekke(20405, t.SatsTopskat[i] * 100, t.SatsTopskat[i] * 100);
  raekke(20407, -s1.Nedslag, -s2.Nedslag);
  raekke(20411, s1.Sund, s2.Sund);
  if (ToPersoner) HiPrint->AddSection(sk_Body, "LineBelobTopstregK1K2", {" "});
  else HiPrint->AddSection(sk_Body, "LineBelobTopstregK2", {" "});
  raekke(20408, SamletSatsTusindedele(egen) / 1000.0, ToPersoner ? SamletSatsTusindedele(anden) / 1000.0 : 0);

  AddLuft();
  TAarSatser bidrag;
  bidrag.InitYearRates();
  AddSatsLinie(20409, "", Pct(bidrag.Basis[0][i] * 100), 8);
  AddSatsLinie(20410, "", Pct(bidrag.AarsTillaeg[i] * 100), 8);
  AddAfsnitSlut();
}
