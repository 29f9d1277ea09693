#include "taxmodule/printouts/printvalg.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/virklink.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "data/doedsbo.h"

namespace {

constexpr const char* cPrintSektion = "Print";

bool ReadPrint(const std::string& navn, bool def) {
  return ReadBoolSetting(0, "", 1, cPrintSektion, navn, GetWinDir() + GetDefaultIniName(), cPrintSektion, navn,
                         false, def);
}

void WritePrint(const std::string& navn, bool value, bool& warned, bool& ok) {
  WriteBoolSetting(true, 0, "", 1, cPrintSektion, navn, true, "", "", "", value, warned, ok);
}

std::string PersonFlagNavn(int person, int index) {
  return std::string(person == 1 ? "P1_Prn" : "P2_Prn") + std::to_string(index);
}

std::string Nr4(int nr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", nr);
  return buf;
}

double Bel(TKundeSession& s, int nr, int person, int kolonne) {
  return s.Kunde().RecInd.Belob(Nr4(nr)).GetBel(person, kolonne);
}

// The deceased person of an undivided estate (1 or 2); 0 when there is none or both died.
int UskiftetAfdoed(const TStamdataRec& st) {
  if (st.DodSkifte != 2) return 0;
  return st.DodPerson == 2 ? 1 : st.DodPerson == 3 ? 2 : 0;
}

bool ErPar(const TStamdataRec& st) { return st.CivilSt == 1 || st.CivilSt == 3; }

bool ErSelvangivelse(uint8_t art) {
  return art == cBlanketSelvangivelse || art == cBlanketBegraenset || art == cBlanketDoedsbo || art == 7;
}

const char* PersonTekst(int sum, const char* begge) {
  return sum == 1 ? "person 1" : sum == 2 ? "person 2" : begge;
}

// Summed over, in this order (364 twice, as the form counts it).
constexpr int kSummeredeFelter[] = {
    1201, 1207, 1210, 1311, 260,  243,  302,  303,  304,  1304, 305,  306,  309,  315,  216,  317,  228,  250,
    253,  256,  212,  229,  416,  433,  477,  426,  425,  475,  233,  239,  214,  247,  217,  254,  218,  249,
    483,  481,  489,  485,  570,  3439, 417,  419,  449,  411,  412,  472,  352,  355,  356,  530,  533,  2001,
    473,  237,  246,  213,  488,  438,  531,  331,  235,  593,  605,  598,  215,  931,  825,  501,  505,  310,
    316,  502,  312,  828,  6204, 7204, 559,  1131, 1134, 1003, 1004, 1006, 364,  1009, 1010, 1016, 1011, 360,
    353,  341,  546,  547,  364,  365,  532,  3490, 2003, 1849, 2849, 1890, 2890, 1891, 2891, 1892, 2892, 1893,
    2893, 818,  819,  820,  821,  717,  741,  743,  272,  267,  506,  508,  450,  453,  595,  519,  200,  1017,
    1025, 1026};
static_assert(std::size(kSummeredeFelter) == 128);

const std::vector<int> kEnkeltFelter = {473, 237, 246, 213, 488, 438, 531, 593, 598, 440, 445, 226, 227,
                                        241, 230, 432, 431, 434, 280, 278, 277, 276, 270, 257, 269, 835,
                                        424, 220, 211, 422, 206, 208, 215, 931, 825, 205, 236, 895};
const std::vector<std::pair<int, int>> kParFelter = {{2001, 1001}};

// (field, column) pairs of the sub-specified boxes.
std::vector<std::pair<int, int>> RubrikFelter() {
  std::vector<std::pair<int, int>> v;
  for (int f : {1, 11, 12, 13}) v.emplace_back(f, 2);
  for (int f : {21, 22, 23, 24}) v.emplace_back(f, 1);
  for (int f : {31, 32, 33}) {
    v.emplace_back(f, 1);
    v.emplace_back(f, 2);
  }
  for (int f : {41, 42, 43}) v.emplace_back(f, 1);
  v.emplace_back(101, 1);
  v.emplace_back(101, 2);
  v.emplace_back(102, 1);
  for (int f = 103; f <= 108; ++f) {
    v.emplace_back(f, 1);
    v.emplace_back(f, 2);
  }
  return v;
}

constexpr int kVirkFelter12[] = {16006, 16008, 16080, 16089, 16081};
constexpr int kVirkFelterLand[] = {16043, 16045, 16070, 16095, 16071};

}  // namespace

void LoadPrintValg(TPrintValg& v, TKundeSession& s, bool selectAll, bool couple, uint8_t type) {
  for (int i = 1; i <= 5; ++i) {
    v.P(1, i) = selectAll || ReadPrint(PersonFlagNavn(1, i), true);
    v.P(2, i) = selectAll ? couple : ReadPrint(PersonFlagNavn(2, i), true);
  }
  v.Koncentreret = selectAll || ReadPrint("Fls_Prn1", true);
  v.Detaljeret = selectAll || ReadPrint("Fls_Prn2", true);
  v.IngenNulbeloeb = ReadPrint("Nulbelob", true);
  v.Grafik = ReadPrint("Grafik", true);
  v.EngelskeTekster = ReadPrint("Engelsk", false);
  v.Ejendomsskema[0] = selectAll || ReadPrint("P1_Ejendomsskema", true);
  v.Ejendomsskema[1] = selectAll ? couple : ReadPrint("P2_Ejendomsskema", true);
  v.DetaljerEjendomme = selectAll || ReadPrint("Detaljeret_Ejendomsskema", true);
  v.Satser = selectAll || ReadPrint("Satser", true);

  const bool ejendom1 = HasEjendom(s, 1), ejendom2 = HasEjendom(s, 2);
  if (!ejendom1) v.Ejendomsskema[0] = false;
  if (!ejendom2) v.Ejendomsskema[1] = false;
  if (!ejendom1 && !ejendom2) v.DetaljerEjendomme = false;

  if (const int afdoed = UskiftetAfdoed(s.StamData().Rec)) {
    v.P(afdoed, pvSelvangivelse) = false;
    v.P(afdoed, pvAarsopgoerelse) = false;
  }
  const int personer = couple ? 2 : 1;
  for (int p = 1; p <= personer; ++p) {
    if (type == 1) {
      v.P(p, pvForskudsskema) = v.P(p, pvForskudsopgoerelse) = false;
      v.Ejendomsskema[p - 1] = false;
    } else if (type == 2) {
      v.P(p, pvSelvangivelse) = v.P(p, pvAarsopgoerelse) = false;
    }
    const uint8_t art = v.BlanketType[p - 1];
    if (art != cBlanketForskud) v.P(p, pvForskudsskema) = v.P(p, pvForskudsopgoerelse) = false;
    if (!ErSelvangivelse(art)) v.P(p, pvSelvangivelse) = v.P(p, pvAarsopgoerelse) = false;
  }
}

void SavePrintValg(const TPrintValg& v, TKundeSession* s) {
  bool warned = false, ok = true;
  // A property printout the customer has no property for is off by force, not by the user's
  // choice: the stored choice stays for the next customer who owns one.
  const bool ejendom1 = !s || HasEjendom(*s, 1), ejendom2 = !s || HasEjendom(*s, 2);
  for (int i = 1; i <= 5; ++i) {
    WritePrint(PersonFlagNavn(1, i), v.P(1, i), warned, ok);
    WritePrint(PersonFlagNavn(2, i), v.P(2, i), warned, ok);
  }
  WritePrint("Fls_Prn1", v.Koncentreret, warned, ok);
  WritePrint("Fls_Prn2", v.Detaljeret, warned, ok);
  WritePrint("Nulbelob", v.IngenNulbeloeb, warned, ok);
  WritePrint("Grafik", v.Grafik, warned, ok);
  WritePrint("Engelsk", v.EngelskeTekster, warned, ok);
  if (ejendom1) WritePrint("P1_Ejendomsskema", v.Ejendomsskema[0], warned, ok);
  if (ejendom2) WritePrint("P2_Ejendomsskema", v.Ejendomsskema[1], warned, ok);
  if (ejendom1 || ejendom2) WritePrint("Detaljeret_Ejendomsskema", v.DetaljerEjendomme, warned, ok);
  WritePrint("Satser", v.Satser, warned, ok);
}

bool ErUdskriftValgt(const TPrintValg& v) {
  for (int p = 1; p <= 2; ++p)
    for (int i = 1; i <= 5; ++i)
      if (v.P(p, i)) return true;
  return v.Koncentreret || v.Detaljeret || v.Ejendomsskema[0] || v.Ejendomsskema[1] || v.DetaljerEjendomme ||
         v.Satser;
}

void CheckSkattekortBo(TKundeSession& s, bool person1, bool person2) {
  if (!person1 && !person2) return;
  const TResultatRecords* r = s.ResultatRecords();
  if (!r) return;
  const int personer = ErPar(s.StamData().Rec) ? 2 : 1;
  int sum = 0;
  for (int p = 1; p <= personer; ++p)
    if (r->BResult[p].SkattekortBeregnet == 0) sum += p;
  if (sum == 0) return;
  ShowInfo(std::string("Programmet beregner og udskriver ikke skattekort for \r\nskiftet og uskiftet bo.\n\r\n\r"
                       "Skattekortberegning mangler derfor for ") +
           PersonTekst(sum, "person 1 og 2"));
}

void CheckBlanketData(TKundeSession& s, bool person1, bool person2) {
  if (!person1 && !person2) return;
  const TStamdataRec& st = s.StamData().Rec;
  const int personer = ErPar(st) ? 2 : 1;
  int sum = 0;
  for (int p = 1; p <= personer; ++p) {
    const std::string navn = TrimBlanks(p == 1 ? st.Navn1.Get() : st.Navn2.Get());
    const int32_t cpr = p == 1 ? st.CprNr1 : st.CprNr2;
    // "0000" as the last digits is the sign of a CPR number without them.
    const std::string tekst = cpr == 0 ? std::string() : TrimBlanks(CprToStr(cpr));
    const bool udenCpr = tekst.size() < 10 || tekst.compare(tekst.size() - 4, 4, "0000") == 0;
    if (navn.empty() || udenCpr) sum += p;
  }
  if (sum)
    ShowInfo(std::string("Husk at både navn og fuldt cpr-nummer for ") + PersonTekst(sum, "begge personer") +
             " skal udfyldes \r\ninden de færdige blanketter skrives ud.");

  if (s.Kunde().RecInd.Bytes("2901").Value[0] != 1) return;
  bool har = false;
  const int antal = GetVirkRegnskOplCount(s, har);
  for (int p = 1; p <= 2; ++p) {
    if (antal == 0 || !HasVirkBeloeb(s.Kunde(), p, 1)) continue;
    // Asked after each record, the notice would come once per record without the person's
    // accounts information; it is shown once when none of them has it.
    bool fundet = false;
    for (int n = 1; n <= antal && !fundet; ++n) {
      auto rec = std::make_unique<TVirkRegnskOplRec>();
      GetVirkRegnskOplRecord(s, n, *rec);
      fundet = HasRegnskabsoplysninger(p, *rec);
    }
    if (!fundet)
      ShowInfo("Der er indtastet virksomhedsbeløb. Husk derfor også at\r\nindtaste regnskabsoplysninger.");
  }
}

bool HasUnderspecifikationer(TKundeSession& s, const std::string& kundeFil, int person) {
  return HasRubrikSpecLines(s, person) || HasFeltSpecLines(s, person, 1) || HasVirkSpecLines(s, person) ||
         HasDoedsboSpec(kundeFil, person);
}

bool HasRubrikSpecLines(TKundeSession& s, int person) {
  int sum = 0;
  for (const auto& [felt, kolonne] : RubrikFelter()) sum += GetFeltLineCount(s, felt, person, kolonne);
  return sum > 0;
}

bool HasFeltSpecLines(TKundeSession& s, int person, int kolonne) {
  int sum = 0;
  for (int felt : kSummeredeFelter) sum += GetFeltLineCount(s, felt, person, kolonne);
  return sum > 0 || HasFeltLinesExceptVirkPairs(s, kParFelter, person, kolonne) ||
         HasFeltLinesExceptVirk(s, kEnkeltFelter, person, kolonne);
}

bool HasDoedsboSpec(const std::string& kundeFil, int person) {
  try {
    const std::unique_ptr<TPrvdDoedsboObj> blok = LoadDoedsboFromFile(kundeFil);
    return blok && blok->HasLines(person);
  } catch (const std::exception& e) {
    ShowError(std::string("Der er opstået fejl ved læsning af skiftetbo data.\r\nFejl(E.Message) : ") + e.what());
    return false;
  }
}

bool HasVirkSpecLines(TKundeSession& s, int person) {
  TKundeRec& kunde = s.Kunde();
  const TPrvdZediKundeObj& zedi = s.ZediKunde();
  const int32_t mark = kunde.GetKomponentMark();
  if (mark == 0 || !zedi.UdlandActive || !zedi.UdlandObj) return false;
  auto rec = std::make_unique<TUdlandKompRec>();
  LoadVirkBeregningRecord(*rec, mark, zedi, kunde);
  int sum = 0;
  for (int sektion = 1; sektion <= 19; ++sektion) {
    // Sections 1 and 2 count by their own switch (the shared test leaves them out).
    if (GetUdlandSektionFlag(rec->Hoved, sektion, person) == 0) continue;
    if (sektion <= 2)
      for (int f : kVirkFelter12) sum += GetUdlandFeltLineCount(s, f, person, sektion);
    else if (sektion >= 4)
      for (int f : kVirkFelterLand) sum += GetUdlandFeltLineCount(s, f, person, sektion);
  }
  return sum > 0;
}

bool HasEjendom(TKundeSession& s, int person) { return HasEjerandelForPerson(s.ZediKunde(), person, 0, 0); }

bool HasEjendomAfType(TKundeSession& s, int person, int filter) {
  return HasEjerandelForPerson(s.ZediKunde(), person, 0, filter);
}

bool HasEjendomBilag(TKundeSession& s, int person, bool danske) {
  return HasEjerandelForPerson(s.ZediKunde(), person, danske ? 1 : 2, 2);
}

// The appendices test the amounts their sections print, column 1, so that none is listed with no
// section to print: the losses' sections 101 (892, 893), 103 (the three named losses of box 90)
// and 102 (box 88, 1017); the equalisation's section 124 (424, 1220, 422, 1208). In an undivided
// estate the other person's amounts count as well, as the appendix prints both persons' sum.
namespace {
bool HarBilagsBeloeb(TKundeSession& s, int person, std::initializer_list<int> felter) {
  const bool begge = UskiftetAfdoed(s.StamData().Rec) != 0;
  for (int felt : felter)
    if (Bel(s, felt, person, 1) != 0 || (begge && Bel(s, felt, 3 - person, 1) != 0)) return true;
  return false;
}
}  // namespace

bool HasTabTilFremfoersel(TKundeSession& s, int person) {
  return HarBilagsBeloeb(s, person, {892, 893, 9000, 9010, 9020, 1017});
}

bool HasUdligningsordning(TKundeSession& s, int person) {
  return HarBilagsBeloeb(s, person, {424, 1220, 422, 1208});
}

bool HasRegnskabsoplysninger(int person, const TVirkRegnskOplRec& rec) {
  // The first 15 answers and 21 amounts of the record's order.
  for (int i = 0; i < 15; ++i)
    if (rec.ByteFelter[i].Value[person - 1] != 0) return true;
  for (int i = 0; i < 21; ++i) {
    const TFeltCelle celle = rec.BelobFelter[i];
    if (celle.GetBel(person, 1) != 0 || celle.GetBel(person, 2) != 0) return true;
  }
  return false;
}
