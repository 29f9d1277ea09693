// The detailed computation of computed customers: every line of the income and loss sections
// prints the figure the computation kept under its member (what kvcalc prints for it), and the
// lines of a section add up to its total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/demopar.h"
#include "data/ejendom.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sspcobj.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

class TFigurPrint : public TPrintDetaljeretSkatteberegning {
public:
  using TPrintDetaljeretSkatteberegning::TPrintDetaljeretSkatteberegning;
  using TPrintDetaljeretSkatteberegning::ToKolonner;
};

// The member of a result record by the name kvcalc prints it under.
double Medlem(const PersonResultat& r, const std::string& navn) {
  std::size_t n;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  for (std::size_t i = 0; i < n; ++i)
    if (navn == m[i].Navn) {
      double v;
      std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + m[i].Offset, sizeof v);
      return v;
    }
  ADD_FAILURE() << "intet medlem " << navn;
  return 0;
}

// A married couple living together who own their house half each, with share income, capital
// income on both sides, business income of person 2 and a personal-income deficit of person 1
// carried forward.
void SaetEjerPar(TKundeSession& s) {
  SaetDemoPar(s);
  s.StamData().Rec.FSamlevAegte = 1;
  SaetBeloeb(s, "0455", 1, 60000);
  SaetBeloeb(s, "0233", 1, 12000);
  SaetBeloeb(s, "0481", 1, 30000);
  SaetBeloeb(s, "1201", 2, 90000);
  SaetBeloeb(s, "0260", 2, 100000);
  SaetBeloeb(s, "0233", 2, 95000);
  SaetBeloeb(s, "0501", 1, 40000);
  TStamdataRec& st = s.StamData().Rec;
  st.FEfterLevTilEP[0] = st.FEfterLevTilEP[1] = 1;  // "no", as the master data form stores it
  // The property takes the master data it was entered under from a computation.
  TKundeBeregning(s).RunZediBeregning(false);
  const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
  TEjendomRec e{};
  GetEjendomRecord(s, n, e);
  e.Art = 2;
  e.IDanmark = 1;
  e.Andel[0] = e.Andel[1] = 50;
  e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 2400000;
  TakeEjendomStamdata(e, s.StamData().Rec, s.BerParam());
  PutEjendomRecord(s, n, e);
}

void SaetDelaarEnlig(TKundeSession& s) {
  SaetHelaarsKunde2009(s);
  TStamdataRec& st = s.StamData().Rec;
  st.CivilSt = 2;
  st.CprNr1 = StrToCpr("0101801234");
  st.KommuneNr[0] = 751;
  st.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  SaetBeloeb(s, "1201", 1, 180000);
  SaetBeloeb(s, "0233", 1, 8000);
}

// Person 1 died on 30 June; the survivor goes on in the undivided estate.
void SaetUskiftetBo(TKundeSession& s) {
  SaetDemoPar(s);
  TStamdataRec& st = s.StamData().Rec;
  st.DodPerson = 2;
  st.DodSkifte = 2;
  st.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
  SaetBeloeb(s, "1201", 1, 120000);
  SaetBeloeb(s, "0233", 2, 20000);
}

// A married couple whose husband, with a small wage, has a loss on unlisted shares, a credit of
// earlier years' negative share tax and a debt-relief pool larger than the credit takes: his
// negative share tax goes against his own taxes, then the pool, then his wife's taxes.
void SaetAktieskatPar(TKundeSession& s) {
  SaetDemoPar(s);
  s.StamData().Rec.FSamlevAegte = 1;
  SaetBeloeb(s, "1201", 1, 60000);
  SaetBeloeb(s, "0312", 1, -150000);
  SaetBeloeb(s, "0576", 1, 4000);
  SaetBeloeb(s, "0464", 1, 30000);
  SaetBeloeb(s, "0501", 2, 30000);
}

struct TTilfaelde {
  const char* Navn;
  void (*Saet)(TKundeSession&);
};

const TTilfaelde kTilfaelde[] = {
    {"DemoPar", SaetDemoPar},
    {"EjerParMedAktierOgUnderskud", SaetEjerPar},
    {"DelaarEnlig", SaetDelaarEnlig},
    {"UskiftetBo", SaetUskiftetBo},
    {"AktieskatPar", SaetAktieskatPar},
};

// A line of a section: its text, the record it prints from (1 final, 2 before the period, 3
// before the estate), the member kvcalc prints, and whether the printout flips its sign.
struct TLinjeFigur {
  int32_t Tekst;
  int Record;
  const char* Medlem;
  bool Neg;
};

// Section 108 from the base before the adjustments to the personal income of the state taxes.
const TLinjeFigur k108[] = {
    {13415, 2, "PersIndkStatPeriode", false}, {13080, 2, "PIModregningBrugt", true},
    {13079, 2, "RstGldSanPiBrugt", false},    {13197, 2, "PersIndkTillaeg3Kopi", false},
    {13162, 2, "UnderskudFraAegtefaelle", true}, {13153, 2, "PersIndkTillaeg1", false},
    {13171, 2, "PersIndkFradragResultat", true}, {13232, 2, "PersIndkTillaeg4", false},
    {1, 2, "PensionTillaeg", true},           {13417, 2, "NegPersIndkPeriode", false},
};
const TLinjeFigur k108Total = {13084, 2, "PersIndkStatGrundlag", false};
// Section 109 after the capital income of the summary.
const TLinjeFigur k109[] = {
    {13082, 2, "KapIndkFradrag1", true},
    {13164, 2, "KapIndkNegPIEgen", false},
    {13153, 2, "PersIndkTillaeg1", false},
    {13169, 2, "KapIndkNegPIAegte", false},
};
// Section 107 of spouses taxed separately.
const TLinjeFigur k107[] = {
    {13133, 3, "PIUnderskudPIBrugt", true},
    {13132, 3, "PIUnderskudEgenKapIndk", true},
    {13200, 3, "PIUnderskudAegteKapIndk", true},
};

template <class P>
class TFigurFixture : public ::testing::TestWithParam<P>, public TPrintFixture {
public:
  TFigurFixture() {
    SkrivFixtureTekster(Tekster, "brgn",
                        {1, 30, 350, 360, 430, 460, 530, 580, 1455, 1455, 2455, 2455, 10050, 10260, 12000, 12090,
                         13000, 13480, 16000, 16310, 18900, 18990, 20430, 20440});
    SkrivFixtureTekster(Tekster, "SkBer", {100, 170});
    SkrivFixtureTekster(Tekster, "FoOpg", {100, 130});
    SkrivFixtureTekster(Tekster, "AaOpg", {100, 190});
  }
  const PersonResultat& R(int record, int person) {
    const TResultatRecords& r = *S.ResultatRecords();
    return (record == 1 ? r.BResult : record == 2 ? r.FoerPeriode : r.FoerBo)[person];
  }
  // The printed amounts of line T<n> in a section: own column, spouse column; none when the
  // line is not there.
  static std::optional<std::pair<double, double>> Linje(const std::string& afsnit, int32_t tekst) {
    const std::regex re("Line\\w+ T" + std::to_string(tekst) + "\\|([^|\\n]*)(?:\\|([^|\\n]*))?\\n");
    std::smatch m;
    if (!std::regex_search(afsnit, m, re)) return std::nullopt;
    return std::pair{Tal(m[1]), m[2].matched ? Tal(m[2]) : 0.0};
  }
  static double Tal(std::string t) {
    t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    return t.empty() ? 0.0 : std::stod(t);
  }
  bool Par() { return S.StamData().Rec.CivilSt == 1 || S.StamData().Rec.CivilSt == 3; }
  // The detailed computation of the person after the computation; To: it has two amount columns.
  std::string Detaljeret(TKundeBeregning& kb, uint8_t person, bool& to) {
    auto p = Ny<TFigurPrint>();
    p->Person = person;
    p->Beregning = &kb;
    p->PrintDetaljeret(0);
    to = p->ToKolonner;
    return HiPrintListing(*p->HiPrint);
  }
  // Every amount line of a section but its total, both columns added up.
  static std::pair<double, double> Summen(const std::string& afsnit, int32_t total) {
    static const std::regex re("Line\\w+ T(\\d+)\\|([^|\\n]*)(?:\\|([^|\\n]*))?\\n");
    std::pair<double, double> sum{0, 0};
    for (std::sregex_iterator i(afsnit.begin(), afsnit.end(), re), e; i != e; ++i) {
      if (std::stoi((*i)[1]) == total) continue;
      sum.first += Tal((*i)[2]);
      if ((*i)[3].matched) sum.second += Tal((*i)[3]);
    }
    return sum;
  }
  static std::string Afsnit(const std::string& l, const std::string& overskrift) {
    const size_t a = l.find("#B" + overskrift + ":#b");
    if (a == std::string::npos) return "";
    return l.substr(a, l.find("LineAfsnitsBundstreg", a) - a);
  }
  // Each line against its member, both columns; returns the sum of the printed amounts.
  double Sammenlign(const std::string& afsnit, const TLinjeFigur& f, uint8_t egen, bool toKolonner) {
    SCOPED_TRACE("T" + std::to_string(f.Tekst) + " " + f.Medlem);
    const double e = Medlem(R(f.Record, egen), f.Medlem), a = Medlem(R(f.Record, 3 - egen), f.Medlem);
    const double ventetE = std::round(f.Neg ? -e : e), ventetA = toKolonner ? std::round(f.Neg ? -a : a) : 0.0;
    const auto l = Linje(afsnit, f.Tekst);
    if (!l) {
      EXPECT_EQ(ventetE, 0) << afsnit;
      EXPECT_EQ(ventetA, 0) << afsnit;
      return 0;
    }
    EXPECT_EQ(l->first, ventetE == 0 ? 0.0 : ventetE) << afsnit;
    if (toKolonner) {
      EXPECT_EQ(l->second, ventetA == 0 ? 0.0 : ventetA) << afsnit;
    }
    return l->first;
  }
};
using DetaljeretFigurer = TFigurFixture<TTilfaelde>;

TEST_P(DetaljeretFigurer, IncomeAndLossLinesPrintTheKeptFigures) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    SCOPED_TRACE(person);
    bool to = false;
    const std::string l = Detaljeret(kb, person, to);

    const std::string a108 = Afsnit(l, "T108");
    ASSERT_FALSE(a108.empty()) << l;
    double sum = 0;
    for (const TLinjeFigur& f : k108) sum += Sammenlign(a108, f, person, to);
    const double total = Sammenlign(a108, k108Total, person, to);
    // Every piece is rounded by itself.
    EXPECT_NEAR(sum, total, 2) << a108;

    const std::string a109 = Afsnit(l, "T109");
    ASSERT_FALSE(a109.empty()) << l;
    const auto kap = Linje(a109, 18927), grundlag = Linje(a109, 18928);
    ASSERT_TRUE(kap && grundlag) << a109;
    sum = kap->first;
    for (const TLinjeFigur& f : k109) sum += Sammenlign(a109, f, person, to);
    // The spouse's income received against own negative personal income shows beside the
    // capital income under the same line: it is no part of the capital base.
    if (const auto l13153 = Linje(a109, 13153)) sum -= l13153->first;
    EXPECT_NEAR(sum, grundlag->first, 2) << a109;

    // The loss section; spouses taxed jointly print both persons' sum in the right-hand column.
    const size_t a = l.find("#BT107:#b");
    const std::string a107 = a == std::string::npos ? "" : l.substr(a, l.find("LineAfsnitsBundstreg", a) - a);
    for (const TLinjeFigur& f : k107) {
      if (a107.empty()) break;
      if (!S.BerParam().Sambeskattet) {
        Sammenlign(a107, f, person, to);
        continue;
      }
      SCOPED_TRACE(f.Medlem);
      const double begge = -std::round(Medlem(R(f.Record, 1), f.Medlem) + Medlem(R(f.Record, 2), f.Medlem));
      const auto linje = Linje(a107, f.Tekst);
      EXPECT_EQ(linje ? linje->second : 0.0, begge == 0 ? 0.0 : begge) << a107;
    }
  }
}

// The allowance stage of each tax section prints the allowance value the computation kept for
// that tax, and the kept values of a person add up to the values the tax summary prints.
TEST_P(DetaljeretFigurer, AllowanceStagesPrintTheValueKeptForEachTax) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  struct TSkat {
    const char* Overskrift;
    int32_t Tekst;
    const char* Medlem;
  };
  const TSkat skatter[] = {{"T115", 13330, "ZediVrdModregnet[0]"}, {"T116", 13338, "ZediVrdModregnet[1]"},
                           {"T117", 13361, "ZediVrdModregnet[2]"}, {"T154", 13459, "SundZediVrdModregnet"},
                           {"T119", 13378, "ZediVrdModregnet[3]"}, {"T120", 13386, "ZediVrdModregnet[4]"}};
  auto medlem = [&](const PersonResultat& r, std::string navn) {
    const size_t k = navn.find('[');
    if (k == std::string::npos) return Medlem(r, navn);
    double v[5];
    std::size_t n;
    const TResultatMedlem* m = ResultatMedlemmer(n);
    for (std::size_t i = 0; i < n; ++i)
      if (navn.substr(0, k) == m[i].Navn) std::memcpy(v, reinterpret_cast<const uint8_t*>(&r) + m[i].Offset, sizeof v);
    return v[navn[k + 1] - '0'];
  };
  auto p = Ny<TFigurPrint>();
  p->Beregning = &kb;
  p->PrintDetaljeret(0);
  const std::string l = HiPrintListing(*p->HiPrint);
  int viste = 0;
  for (const TSkat& t : skatter) {
    SCOPED_TRACE(t.Overskrift);
    const std::string a = Afsnit(l, t.Overskrift);
    ASSERT_FALSE(a.empty()) << l;
    if (const auto linje = Linje(a, t.Tekst)) {
      ++viste;
      const double v = -std::round(medlem(R(2, 1), t.Medlem));
      EXPECT_EQ(linje->first, v == 0 ? 0.0 : v) << a;
    }
  }
  EXPECT_GT(viste, 0) << "every case has an allowance";
  for (int person = 1; person <= 2; ++person) {
    const PersonResultat& r = R(2, person);
    double kept = r.SundZediVrdModregnet + r.UdbZediHighVrdModregnet;
    for (int k = 0; k < 5; ++k) kept += r.ZediVrdModregnet[k];
    EXPECT_EQ(kept, r.ZediVrdStatBundEgetR + r.ZediVrdSundEgetR + r.ZediVrdKommEgetR + r.ZediVrdStatBundAegteR +
                        r.ZediVrdSundAegteR + r.ZediVrdKommAegteR)
        << person;
  }
}

// The tax sections before and after the allowances and the gross-tax section: the late additions
// to the income tax print the figures kept for them, and the lines of each section add up to its
// total; the gross-tax reductions this year's computation has none of stay out.
TEST_P(DetaljeretFigurer, TaxAndGrossTaxLinesAddUpToTheirTotals) {
  GetParam().Saet(S);
  SetKundeBeregningstype(S.Kunde(), 1);  // the gross-tax section closes a final computation
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const TLinjeFigur tillaeg[] = {{13234, 1, "SenTillaeg4", false}, {13130, 1, "SenTillaeg2", false}};
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    SCOPED_TRACE(person);
    bool to = false;
    const std::string l = Detaljeret(kb, person, to);
    struct TAfsnit {
      const char* Overskrift;
      int32_t Total;
    };
    for (const TAfsnit& a : {TAfsnit{"T105", 18929}, TAfsnit{"T106", 18921}}) {
      SCOPED_TRACE(a.Overskrift);
      const std::string afsnit = Afsnit(l, a.Overskrift);
      ASSERT_FALSE(afsnit.empty()) << l;
      for (const TLinjeFigur& f : tillaeg) Sammenlign(afsnit, f, person, to);
      const auto total = Linje(afsnit, a.Total);
      ASSERT_TRUE(total) << afsnit;
      const auto sum = Summen(afsnit, a.Total);
      // The allowance values are the differences of the taxes as printed: the lines add up.
      EXPECT_EQ(sum.first, total->first) << afsnit;
      if (to) {
        EXPECT_EQ(sum.second, total->second) << afsnit;
      }
    }
    const std::string brutto = Afsnit(l, "T129");
    ASSERT_FALSE(brutto.empty()) << l;
    for (int32_t t : {13149, 13136, 13138, 13224, 13214, 13215}) EXPECT_FALSE(Linje(brutto, t)) << t << brutto;
    const auto rest = Linje(brutto, 13228);
    const auto sum = Summen(brutto.substr(0, brutto.find("T13228|")), 13228);
    ASSERT_TRUE(rest) << brutto;
    EXPECT_EQ(sum.first, rest->first) << brutto;
    if (to) {
      EXPECT_EQ(sum.second, rest->second) << brutto;
    }
  }
}

// The per-person sums of the share income in the preliminary assessment and the annual
// statement: the deduction and the share income after it that the computation's set-up kept.
TEST_P(DetaljeretFigurer, ShareIncomeAfterLossesPrintsTheSetUpsFigure) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const std::unique_ptr<TZediBeregning> sidste = kb.SidsteBeregning();
  // The amount of a total or a column-2 line of text n, none when it is not there.
  auto beloeb = [](const std::string& l, int32_t tekst) -> std::optional<double> {
    const std::regex re("LineBelobK1K2 (?:#B)?T" + std::to_string(tekst) + "(?:#b)?\\|([^|\\n]*)\\|([^|\\n]*)\\n");
    std::smatch m;
    if (!std::regex_search(l, m, re)) return std::nullopt;
    return Tal(m[2].length() ? m[2].str() : m[1].str());
  };
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    SCOPED_TRACE(person);
    const int i = person - 1;
    const double efter = std::round(sidste->Grundlag.AktieIndkEfterFradrag[i]);
    EXPECT_EQ(sidste->Grundlag.AktieIndkFradrag[i], 0) << "nothing of this year's computation sets it";
    EXPECT_EQ(sidste->Grundlag.KapIndkTillaeg[i], 0) << "nothing of this year's computation sets it";

    auto f = Ny<TPrintForskudsOpgoerelse>();
    f->Person = person;
    f->Beregning = &kb;
    f->Print(0);
    auto a = Ny<TPrintAarsopgoerelse>();
    a->Person = person;
    a->Beregning = &kb;
    a->MakePrintout(0);
    for (const std::string& l : {HiPrintListing(*f->HiPrint), HiPrintListing(*a->HiPrint)}) {
      EXPECT_EQ(beloeb(l, 10234), efter) << l;
      EXPECT_FALSE(beloeb(l, 12077)) << l;
      EXPECT_FALSE(beloeb(l, 12078)) << l;
    }
  }
  // The share income after losses of the derived sums less the set-up's deduction, for the
  // whole year.
  for (int person = 1; person <= 2; ++person)
    EXPECT_EQ(sidste->Grundlag.AktieIndkEfterFradrag[person - 1], S.Sum1().Blok(215).GetBel(person, 2)) << person;
}

// The short form of the top-tax base prints each person's base, threshold and part above it as
// the tax was computed on them: the part above the threshold at the person's top-tax rate is the
// top tax at the full rate, for the spouse of a couple without capital income in the base too.
TEST_P(DetaljeretFigurer, TheShortTopTaxBaseIsTheOneTheTaxWasComputedOn) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const std::unique_ptr<TZediBeregning> sidste = kb.SidsteBeregning();
  int kontrolleret = 0;
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    if (R(1, person).TopGrundlagUdvidet) continue;
    SCOPED_TRACE(person);
    bool to = false;
    const std::string a = Afsnit(Detaljeret(kb, person, to), "T117");
    const auto grundlag = Linje(a, 13351), graense = Linje(a, 13352), over = Linje(a, 13353);
    ASSERT_TRUE(grundlag && graense && over) << a;
    struct TKolonne {
      double Grundlag, Graense, Over;
      uint8_t Person;
    };
    std::vector<TKolonne> kolonner = {{grundlag->first, graense->first, over->first, person}};
    if (to) kolonner.push_back({grundlag->second, graense->second, over->second, static_cast<uint8_t>(3 - person)});
    for (const TKolonne& k : kolonner) {
      SCOPED_TRACE(k.Person);
      const PersonResultat& r = R(2, k.Person);
      EXPECT_EQ(k.Grundlag + k.Graense, k.Over) << a;  // the threshold prints negated
      EXPECT_NEAR(k.Over * sidste->Satser.TopskatSats[k.Person - 1], r.ZediFoerOverfoersel[2], 1) << a;
      // The capital income line is what the base holds beside the personal income.
      EXPECT_NEAR(k.Grundlag, r.TopskatGrundlagPersVist + std::round(KapitalTop(r)), 1) << a;
      ++kontrolleret;
    }
  }
  if (std::string(GetParam().Navn) == "DemoPar") {
    EXPECT_EQ(kontrolleret, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Beregnet, DetaljeretFigurer, ::testing::ValuesIn(kTilfaelde),
                         [](const auto& i) { return std::string(i.param.Navn); });

// A married couple above the top-tax threshold, one spouse with interest income: the top-tax
// section prints the extended form, each line the figure kept for it, and each person's base after
// the move, at the person's top-tax rate, is the top tax as the computation first made it.
TEST_F(DetaljeretFigurer, TheExtendedTopTaxBaseOfAMarriedCoupleAddsUpToTheTopTax) {
  SaetDemoPar(S);
  S.StamData().Rec.FSamlevAegte = 1;
  SaetBeloeb(S, "0233", 2, 60000);
  SaetBeloeb(S, "0233", 1, 10000);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const std::unique_ptr<TZediBeregning> sidste = kb.SidsteBeregning();
  for (uint8_t person = 1; person <= 2; ++person) {
    SCOPED_TRACE(person);
    const PersonResultat &r = R(2, person), &s = R(2, 3 - person);
    ASSERT_TRUE(R(1, person).TopGrundlagUdvidet);
    EXPECT_NEAR(r.TopGrundlag9 * sidste->Satser.TopskatSats[person - 1], r.ZediFoerOverfoersel[2], 1);
    EXPECT_EQ(r.TopGrundlag8 - r.TopGrundlagFlyt, r.TopGrundlag9);
    EXPECT_EQ(r.TopGrundlag10 + r.TopGrundlagFlyt, s.TopGrundlag9);
    EXPECT_EQ(r.TopskatGrundlagPersVist - r.TopGrundlag2, r.TopGrundlag3);

    auto p = Ny<TFigurPrint>();
    p->Person = person;
    p->Beregning = &kb;
    p->PrintDetaljeret(0);
    const std::string a = Afsnit(HiPrintListing(*p->HiPrint), "T117");
    const TLinjeFigur linjer[] = {
        {13196, 2, "TopskatGrundlagPersVist", false}, {13348, 2, "TopGrundlag2", true},
        {13349, 2, "TopGrundlag3", false},            {13350, 2, "TopGrundlag4", false},
        {10, 2, "PosKapIndkEfterOverfoersel", false}, {13351, 2, "TopGrundlag5", false},
        {13352, 2, "TopGrundlag6", true},             {13353, 2, "TopGrundlag7", false},
        {13354, 2, "TopGrundlag8", false},            {13355, 2, "TopGrundlag9", false},
        {13356, 2, "TopGrundlag10", false},           {13358, 2, "TopGrundlagFlyt", false},
    };
    for (const TLinjeFigur& f : linjer) {
      ASSERT_TRUE(Linje(a, f.Tekst)) << f.Tekst << "\n" << a;
      Sammenlign(a, f, person, true);
    }
  }
  // One spouse carries the couple's capital income, and part of its base goes to the other.
  EXPECT_NE(R(2, 1).TopGrundlagFlyt, 0);
  EXPECT_EQ(R(2, 1).TopGrundlagFlyt, -R(2, 2).TopGrundlagFlyt);
}

// The owner couple: person 1's own capital income is negative, so the deficit of earlier years
// goes against person 2's; the loss lines print it on person 1's side.
TEST_F(DetaljeretFigurer, TheOwnerCouplesDeficitGoesAgainstTheSpousesCapitalIncome) {
  SaetEjerPar(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const PersonResultat& f1 = R(3, 1);
  EXPECT_EQ(f1.PIUnderskudEgenKapIndk, 0);
  EXPECT_GT(f1.PIUnderskudAegteKapIndk, 0);
  EXPECT_EQ(f1.PIUnderskudEgenKapIndk + f1.PIUnderskudAegteKapIndk, f1.PIAnvendtDel2);
  EXPECT_EQ(R(3, 2).KapIndkFradrag1, f1.PIUnderskudAegteKapIndk) << "the spouse's capital income took it";
  EXPECT_EQ(R(1, 2).AMBidragHonorar, 8000) << "8 % of the business income";
  EXPECT_EQ(R(1, 2).AMBidragLoen + R(1, 2).AMBidragHonorar, R(1, 2).AMBidragAar);
}

// The stage chain of a tax section as printed: every amount before a change, plus the change,
// is the next amount printed, and the last is the tax.
struct TSkatKaede {
  const char* Overskrift;
  std::vector<int32_t> Foer, Aendring;  // the texts of the amounts before and of the changes
  int32_t Slut;
  const char* Skat;  // the result member of the tax
  int32_t UdenFortegn = 0;  // a change printed with the sign of the difference
};
const TSkatKaede kKaeder[] = {
    {"T115", {13286, 13250, 13267, 13298, 13304, 13310, 13316}, {13328, 13329, 13330, 15, 13408, 13334, 13335}, 13322,
     "Bundskat"},
    {"T116", {13287, 13251, 13268, 13299, 13305, 13311, 13317}, {13336, 13337, 13338, 15, 13409, 13342, 13343}, 13323,
     "Mellemskat", 13336},
    {"T117", {13288, 13252, 13367, 13300, 13306, 13312, 13318}, {13359, 13360, 13361, 15, 13410, 13365, 13366}, 13324,
     "Topskat"},
    {"T154", {13443, 13446, 13447, 13448, 13449}, {13459, 15, 13451, 13462, 13463}, 13450, "Sundskat"},
    {"T119", {13270, 13301, 13307, 13313, 13319}, {13378, 15, 13411, 13382, 13383}, 13325, "KommZedi"},
    {"T120", {13272, 13303, 13309, 13315, 13320}, {13386, 15, 13413, 13390, 13391}, 13327, "KirkeZedi"},
};

// Checks the chains of the person's printout and counts the changes seen.
void KaederGaarOp(const std::string& l, bool to, const PersonResultat& egen, const PersonResultat& anden,
                  int& aendringer) {
  static const std::regex re("Line\\w+ T(\\d+)\\|([^\\n]*)\\n");
  for (const TSkatKaede& k : kKaeder) {
    SCOPED_TRACE(k.Overskrift);
    const size_t a = l.find("#B" + std::string(k.Overskrift) + ":#b");
    EXPECT_NE(a, std::string::npos);
    if (a == std::string::npos) continue;
    const std::string afsnit = l.substr(a, l.find("LineAfsnitsBundstreg", a) - a);
    auto har = [](const std::vector<int32_t>& v, int32_t t) { return std::find(v.begin(), v.end(), t) != v.end(); };
    // The chain's lines in order: text, own amount, other amount.
    struct TLinje {
      int32_t Tekst;
      double Egen, Anden;
    };
    std::vector<TLinje> kaede;
    for (std::sregex_iterator i(afsnit.begin(), afsnit.end(), re), e; i != e; ++i) {
      const int32_t t = std::stoi((*i)[1]);
      if (!har(k.Foer, t) && !har(k.Aendring, t) && t != k.Slut) continue;
      std::vector<std::string> celler;
      std::stringstream ss((*i)[2]);
      for (std::string c; std::getline(ss, c, '|');) celler.push_back(c);
      celler.resize(5);
      // The computation line: its texts first, then the amounts.
      const size_t b = t == 15 ? (to ? 2 : 3) : 0;
      kaede.push_back({t, DetaljeretFigurer::Tal(celler[b]), to ? DetaljeretFigurer::Tal(celler[b + 1]) : 0.0});
    }
    ASSERT_FALSE(kaede.empty()) << afsnit;
    ASSERT_EQ(kaede.back().Tekst, k.Slut) << afsnit;
    ASSERT_EQ(kaede.size() % 2, 1u) << afsnit;
    for (size_t i = 0; i + 2 < kaede.size(); i += 2) {
      const TLinje &foer = kaede[i], &aend = kaede[i + 1], &efter = kaede[i + 2];
      ASSERT_TRUE(har(k.Foer, foer.Tekst) && har(k.Aendring, aend.Tekst)) << afsnit;
      const double fortegn = aend.Tekst == k.UdenFortegn ? -1 : 1;
      EXPECT_EQ(foer.Egen + fortegn * aend.Egen, efter.Egen) << "T" << foer.Tekst << "\n" << afsnit;
      EXPECT_EQ(foer.Anden + fortegn * aend.Anden, efter.Anden) << "T" << foer.Tekst << "\n" << afsnit;
      ++aendringer;
    }
    EXPECT_EQ(kaede.back().Egen, std::round(Medlem(egen, k.Skat))) << afsnit;
    if (to) {
      EXPECT_EQ(kaede.back().Anden, std::round(Medlem(anden, k.Skat))) << afsnit;
    }
  }
}

TEST_P(DetaljeretFigurer, EveryTaxSectionsStagesAddUpToItsTax) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    SCOPED_TRACE(person);
    bool to = false;
    const std::string l = Detaljeret(kb, person, to);
    int aendringer = 0;
    KaederGaarOp(l, to, R(1, person), R(1, 3 - person), aendringer);
    EXPECT_GT(aendringer, 0);
  }
}

// ---- The relief of foreign income ----

// The customer's foreign-income components, changed by F, stored as the components form stores
// them.
template <class F>
void MedUdland(TKundeSession& s, F f) {
  auto r = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*r);
  LoadVirkBeregningRecord(*r, s.Kunde().GetKomponentMark(), s.ZediKunde(), s.Kunde());
  f(*r);
  StoreVirkBeregningRecord(*r, s.ZediKunde(), s.Kunde());
}
void Beloeb(TUdlandKompRec& r, int sektion, std::size_t ofs, double v, int p = 1) {
  auto saet = [&](auto& blok) {
    blok.SetBel(ofs, p, 1, v);
    blok.SetBel(ofs, p, 2, v);
  };
  if (sektion <= 2) saet(r.Blok33AFor(sektion));
  else saet(r.Land(sektion));
  r.SetSektionFlag(sektion, p, 1);
}
void Land(TUdlandKompRec& r, int sektion, int32_t kode) {
  r.Land(sektion).SetLandKode(kode);
  UpdateUdlandLand(r.Land(sektion));
}

void Saet33A(TUdlandKompRec& r) {
  Beloeb(r, 1, 51, 100000);
  Beloeb(r, 1, 243, 2243);
  Beloeb(r, 1, 403, 3403);
}
void SaetCredit(TUdlandKompRec& r) {
  Land(r, 5, 5);  // Australia: credit
  Beloeb(r, 5, 68, 150000);
  Beloeb(r, 5, 830, 20000);
}
void Saet33(TUdlandKompRec& r) {
  Beloeb(r, 4, 478, 30000);
  Beloeb(r, 4, 1960, 2500);
}

struct TLempelseTilfaelde {
  const char* Navn;
  void (*Saet)(TKundeSession&);
  int Linjer;  // the section lines the block must have
};

const TLempelseTilfaelde kLempelser[] = {
    {"33A",
     [](TKundeSession& s) {
       SaetHelaarsKunde2009(s);
       SaetDemoEnligData(s);
       MedUdland(s, Saet33A);
     },
     1},
    {"33C",
     [](TKundeSession& s) {
       SaetHelaarsKunde2009(s);
       SaetDemoEnligData(s);
       SaetBeloeb(s, "0506", 1, 250000);
       SaetBeloeb(s, "0741", 1, 52);
       // The D.I.S. income makes its section, as when the customer is read in again.
       TKundeBeregning(s).OpdaterEfterGenindlaesning();
     },
     1},
    {"CreditCountry",
     [](TKundeSession& s) {
       SaetHelaarsKunde2009(s);
       SaetDemoEnligData(s);
       MedUdland(s, SaetCredit);
     },
     1},
    {"Section33",
     [](TKundeSession& s) {
       SaetHelaarsKunde2009(s);
       SaetDemoEnligData(s);
       MedUdland(s, Saet33);
     },
     1},
    {"CoupleWith33ACreditAnd33",
     [](TKundeSession& s) {
       SaetDemoPar(s);
       MedUdland(s, [](TUdlandKompRec& r) {
         Saet33A(r);
         SaetCredit(r);
         Saet33(r);
         Beloeb(r, 4, 478, 10000, 2);
         Beloeb(r, 4, 1960, 500, 2);
       });
     },
     3},
};

void PrintTo(const TLempelseTilfaelde& c, std::ostream* os) { *os << c.Navn; }

using DetaljeretLempelse = TFigurFixture<TLempelseTilfaelde>;

// The relief block has a line for each section with relief, its lines add up to the relief
// (less the limit to the Danish tax when that takes a krone), and the relief after the limit
// falls into the income tax's relief on page 1 and the contribution's in its block.
TEST_P(DetaljeretLempelse, ReliefBlockLinesAddUpToPageOneAndTheContributionBlock) {
  GetParam().Saet(S);
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  for (uint8_t person = 1; person <= (Par() ? 2 : 1); ++person) {
    SCOPED_TRACE(person);
    bool to = false;
    const std::string l = Detaljeret(kb, person, to);
    const std::string a = Afsnit(l, "T144");
    ASSERT_FALSE(a.empty()) << l.substr(l.find("body"));
    // The section lines: every amount line whose text is no text number.
    static const std::regex linje(R"(Line\w+ ([^|\n]*)\|([^|\n]*))");
    double sum = 0;
    int n = 0;
    for (std::sregex_iterator i(a.begin(), a.end(), linje), e; i != e; ++i) {
      const std::string t = (*i)[1], beloeb = (*i)[2];
      if (std::regex_match(t, std::regex("T162\\d\\d"))) continue;  // the block's own lines
      if (t.rfind("#B", 0) == 0 || beloeb.find_first_not_of(' ') == std::string::npos) continue;  // the heading
      sum += Tal(beloeb);
      ++n;
    }
    EXPECT_GE(n, GetParam().Linjer) << a;
    const auto efter = Linje(a, 16226), indkomst = Linje(a, 16228), am = Linje(a, 16232);
    ASSERT_TRUE(efter && indkomst && am) << a;
    if (const auto iAlt = Linje(a, 16225)) {
      const auto begr = Linje(a, 16233);
      ASSERT_TRUE(begr) << a;
      EXPECT_NEAR(iAlt->first, sum, n) << a;
      EXPECT_NEAR(iAlt->first + begr->first, efter->first, 1) << a;
    } else {
      EXPECT_NEAR(sum, efter->first, n) << a;
    }
    const double andel = Linje(a, 16227) ? Linje(a, 16227)->first : 0.0;
    EXPECT_NEAR(efter->first - andel, indkomst->first + am->first, 1) << a;
    EXPECT_GT(efter->first, 0) << a;
    // Page 1 and the contribution block subtract the same figures.
    const PersonResultat& r = R(1, person);
    EXPECT_EQ(indkomst->first, r.UdlLempInd) << a;
    EXPECT_EQ(am->first, r.AMBidragLempelse) << a;
    const auto side1 = Linje(Afsnit(l, "T105"), 13015);
    ASSERT_TRUE(side1) << l;
    EXPECT_EQ(side1->first, -indkomst->first);
    const auto amBlok = Linje(Afsnit(l, "T124"), 13118);
    if (am->first != 0) {
      ASSERT_TRUE(amBlok) << l;
      EXPECT_EQ(std::abs(amBlok->first), am->first);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lempelser, DetaljeretLempelse, ::testing::ValuesIn(kLempelser),
                         [](const auto& i) { return std::string(i.param.Navn); });

}  // namespace
