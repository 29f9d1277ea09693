// The tax printouts of the batch print, read back from their laid-out pages, and the result
// windows beside them: every column of the taxes before and after the allowance adds up to the
// total it prints, every allowance value the computation used stands on a line, a line printed in
// two printouts has one value, a tax before the allowance is its rate times its base, and the
// windows show what the printouts print.
#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <tuple>

#include "base/floattekst.h"
#include "base/numdate.h"
#include "common/demopar.h"
#include "batchudskrift.h"
#include "common/pdftools.h"
#include "data/gemkunde.h"
#include "programproces.h"
#include "shellfixture.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxmodule/results/resvisninger.h"
#include "udskriftblokke.h"

namespace {

using namespace udskriftblokke;

bool ErPersonfradrag(const std::string& t) { return t.rfind("Skatteværdi af ", 0) == 0; }
// The reduction of a part-year person's whole-year taxes to the period.
const char* const kNedsaettelse = "Forholdsmæssig nedsættelse";
// The relief of foreign income (a D.I.S. seafarer's among it), which takes from the taxes too.
const char* const kLempelse = "Lempelse for udenlandsk indkomst";

// ---- The customers ----

// The demo couple with their municipality's rates, over the customer the program made.
void DemoPar(TKundeSession& s) {
  SaetDemoParData(s);
  SaetKommune(s.StamData().Rec, 461);
}

// Person 1 died on the day, the estate undivided.
void UskiftetBo(TKundeSession& s, uint16_t doed) {
  TStamdataRec& st = s.StamData().Rec;
  st.DodPerson = 2;
  st.DodSkifte = 2;
  st.SkplSlut[0] = doed;
}

// The couple's undivided estate, person 1 dead on the day, with the wage of each (the deceased's
// of his months).
void UskiftetMedLoen(TKundeSession& s, uint16_t doed, double afdoed, double efterlevende) {
  DemoPar(s);
  UskiftetBo(s, doed);
  s.StamData().Rec.DoedDato[0] = doed;
  SaetBeloeb(s, "1201", 1, afdoed);
  SaetBeloeb(s, "1201", 2, efterlevende);
}

// Person 1's share income uses the low and high limits person 2 leaves unused.
void DeltAktiegraense(TKundeSession& s) {
  DemoPar(s);
  SaetBeloeb(s, "0501", 1, 200000);
  SaetBeloeb(s, "0501", 2, 30000);
}

struct TTilfaelde {
  const char* Navn;
  void (*Saet)(TKundeSession&);
};

const TTilfaelde kTilfaelde[] = {
    {"Demo10002", DemoPar},
    // Person 2 has only interest: part of her bottom-tax allowance value pays her top tax.
    {"AllowanceValuePaysAnotherGroupsTax",
     [](TKundeSession& s) {
       DemoPar(s);
       SaetBeloeb(s, "1201", 2, 0);
       SaetBeloeb(s, "0233", 2, 20000);
       SaetBeloeb(s, "0481", 1, 10000);
     }},
    // A couple in Vejle (23,30 %) with wages whose municipal tax has a rounding of its own.
    {"CoupleInVejle",
     [](TKundeSession& s) {
       DemoPar(s);
       SaetKommune(s.StamData().Rec, 630);
       SaetBeloeb(s, "1201", 1, 512500);
       SaetBeloeb(s, "1201", 2, 343000);
     }},
    {"Dividends300000",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       SaetBeloeb(s, "0501", 1, 300000);
     }},
    {"PartYearArrival",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       s.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
       SaetBeloeb(s, "1201", 1, 200000);
     }},
    // Liable from 17 March, with interest and a deduction: the whole-year base of the part-year
    // block, the sum of its printed lines, carries the local taxes.
    {"PartYearFrom17March",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       s.StamData().Rec.SkplStart[0] = EncodeDateNum(17, 3, 2009);
       SaetBeloeb(s, "0233", 1, 2002);
       SaetBeloeb(s, "0417", 1, 4321);
     }},
    // A whole-year bottom-tax base of 232 608,9 or so: 5,04 % of the printed 232.609 is
    // 11.723,49, of the base in øre 11.723,5.
    {"PartYearBottomTaxBaseInOere",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       s.StamData().Rec.SkplStart[0] = EncodeDateNum(17, 3, 2009);
       SaetBeloeb(s, "1201", 1, 200883);
     }},
    // A seafarer with the seafarer's deduction of 52 days, kept in øre in the base.
    {"Seafarer",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       SaetBeloeb(s, "0506", 1, 250000);
       SaetBeloeb(s, "0741", 1, 52);
       SaetBeloeb(s, "0508", 1, 50000);
       SaetBeloeb(s, "0743", 1, 40);
     }},
    {"CoupleUsingTheSpousesShareLimits", DeltAktiegraense},
    // The same couple as an undivided estate: the survivor's share tax is that of both.
    {"UndividedEstateWithShareIncome",
     [](TKundeSession& s) {
       DeltAktiegraense(s);
       UskiftetBo(s, EncodeDateNum(15, 5, 2009));
       s.StamData().Rec.DoedDato[0] = EncodeDateNum(15, 5, 2009);
     }},
    {"OutsideTheChurch",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       s.StamData().Rec.Medlem[0] = 0;
     }},
    {"Deficit",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       SaetBeloeb(s, "1201", 1, 100000);
       SaetBeloeb(s, "0481", 1, 150000);
     }},
    {"UndividedEstate",
     [](TKundeSession& s) {
       DemoPar(s);
       UskiftetBo(s, EncodeDateNum(30, 6, 2009));
       SaetBeloeb(s, "1201", 1, 180000);
       SaetBeloeb(s, "1201", 2, 300000);
     }},
    // The survivor's page 1 over the deceased's months and the survivor's own income: a death in
    // the first and in the second half of the year, the survivor with a wage and without income
    // (its allowance then goes to the deceased's taxes of his months).
    {"UndividedDeathInTheFirstHalf", [](TKundeSession& s) { UskiftetMedLoen(s, EncodeDateNum(31, 3, 2009), 150000, 700000); }},
    {"UndividedDeathInTheSecondHalf", [](TKundeSession& s) { UskiftetMedLoen(s, EncodeDateNum(15, 10, 2009), 400000, 300000); }},
    {"UndividedSurvivorWithoutIncomeFirstHalf", [](TKundeSession& s) { UskiftetMedLoen(s, EncodeDateNum(31, 3, 2009), 300000, 0); }},
    {"UndividedSurvivorWithoutIncomeSecondHalf", [](TKundeSession& s) { UskiftetMedLoen(s, EncodeDateNum(15, 10, 2009), 400000, 0); }},
    // 5,04 % of the survivor's 644.092 and of the deceased's 138.736 each round down, of their sum
    // up: the deceased's allowance value carries the krone.
    {"UndividedRoundingOnTheDeceasedsValue", [](TKundeSession& s) { UskiftetMedLoen(s, EncodeDateNum(31, 3, 2009), 150800, 700100); }},
};


// Printed by name: GoogleTest would otherwise print the case's bytes, its padding among them.
void PrintTo(const TTilfaelde& c, std::ostream* os) { *os << c.Navn; }

class Skatteudskrifter : public TBatchUdskriftTest, public ::testing::WithParamInterface<TTilfaelde> {
protected:
  void SetUp() override {
    RegisterResultatVinduer();
    TBatchUdskriftTest::SetUp();
  }
  // The case's customer saved, computed, and every printout of the batch print by its name.
  std::map<std::string, std::string> Udskriv(const TTilfaelde& t) { return BatchUdskrifter(t.Saet, t.Navn); }
  template <class T>
  T& Open(const char* action) {
    QAction* a = Form->Handling(action);
    if (!a) throw std::runtime_error(action);
    a->trigger();
    auto* v = dynamic_cast<T*>(Form->AabentVindue(std::is_same_v<T, TfSpecRes> ? TVindueArt::SpecRes
                                                                                : TVindueArt::IndkBeregnRes));
    if (!v) throw std::runtime_error(std::string(action) + " opened nothing");
    return *v;
  }
};

// The sum of a block's lines but its last, column by column.
std::vector<double> Summer(const TBlok& b) {
  std::vector<double> s(b.Linjer.back().Beloeb.size(), 0.0);
  for (size_t i = 0; i + 1 < b.Linjer.size(); ++i)
    for (size_t k = 0; k < s.size() && k < b.Linjer[i].Beloeb.size(); ++k) s[k] += b.Linjer[i].Beloeb[k];
  return s;
}

// A screen cell as a number.
double Celle(const TfResultatVisning& v, int side, int32_t tekst, int person) {
  const int row = v.FindRaekke(side, tekst);
  return row ? Tal(v.CellText(side, row, person)) : 0.0;
}
// A row without a text number, by its text.
double Celle(const TfResultatVisning& v, int side, const std::string& tekst, int person) {
  const auto& raekker = v.Sider().Side(side).Raekker;
  for (std::size_t row = 1; row < raekker.size(); ++row)
    if (v.CellText(side, static_cast<int>(row), 0) == tekst) return Tal(v.CellText(side, static_cast<int>(row), person));
  return 0.0;
}

TEST_P(Skatteudskrifter, EveryColumnAddsUpAndEveryFigureHasOneValue) {
  const auto udskrifter = Udskriv(GetParam());
  const bool par = Form->Session.StamData().Rec.CivilSt == 1;
  ASSERT_TRUE(udskrifter.count("Detaljeret skatteberegning")) << udskrifter.size();
  ASSERT_TRUE(udskrifter.count("Koncentreret skatteberegning"));
  const auto detaljeret = Blokke(udskrifter.at("Detaljeret skatteberegning"));
  const auto koncentreret = Blokke(udskrifter.at("Koncentreret skatteberegning"));
  const TBlok* foer = FindBlok(detaljeret, "Skatter før personfradrag");
  const TBlok* efter = FindBlok(detaljeret, "Skatter efter personfradrag");
  ASSERT_TRUE(foer && efter) << udskrifter.at("Detaljeret skatteberegning");
  const std::string vis = Udskrift(*foer) + Udskrift(*efter);
  const size_t kolonner = foer->Linjer.back().Beloeb.size();
  EXPECT_EQ(kolonner, par ? 2u : 1u) << vis;

  // Both blocks add up to their totals, and the concentrated computation prints page 1 as the
  // detailed does.
  for (const TBlok* b : {foer, efter}) {
    const std::vector<double> sum = Summer(*b);
    for (size_t k = 0; k < kolonner; ++k) EXPECT_EQ(sum[k], b->Linjer.back().Beloeb[k]) << k << "\n" << vis;
  }
  const TBlok* kFoer = FindBlok(koncentreret, "Skatter før personfradrag");
  ASSERT_TRUE(kFoer);
  EXPECT_EQ(Udskrift(*kFoer), Udskrift(*foer));

  // Every allowance value used stands on a line: the allowance lines, a part-year person's
  // reduction to the period and the foreign relief are what the taxes lost between the two blocks.
  for (size_t k = 0; k < kolonner; ++k) {
    double vaerdier = 0, tab = 0;
    for (const TLinje& l : foer->Linjer) {
      if (ErPersonfradrag(l.Tekst) || l.Tekst == kNedsaettelse || l.Tekst == kLempelse) vaerdier -= l.Beloeb[k];
      else if (const TLinje* e = efter->Find(l.Tekst)) tab += l.Beloeb[k] - e->Beloeb[k];
    }
    EXPECT_EQ(vaerdier, tab) << k << "\n" << vis;
  }

  // A tax before the allowance is its rate times its base (the line under the base), and page 1
  // prints the section's figure before the allowance.
  struct TSats {
    const char* Afsnit;
    const char* Sats;
    const char* Grundlag;
  };
  const TSats satser[] = {
      {"Bundskat", "Bundskatteprocent", "Beregningsgrundlag for bundskat"},
      {"Sundhedsbidrag", "Sundhedsbidragsprocent", "Skattepligtig indkomst, dog ikke under 0"},
      {"Kommuneskat", "Kommuneskatteprocent", "Skattepligtig indkomst, dog ikke under 0"},
  };
  const TResultatPar& res = Form->Session.ResultatRecords()->BResult;
  const TResultatPar& helaar = Form->Session.ResultatRecords()->FoerPeriode;
  int kontrolleret = 0;
  for (const TSats& s : satser) {
    SCOPED_TRACE(s.Afsnit);
    const TBlok* a = FindBlok(detaljeret, s.Afsnit);
    ASSERT_TRUE(a) << udskrifter.at("Detaljeret skatteberegning");
    const TLinje *sats = a->Find(s.Sats), *grundlag = a->Find(s.Grundlag);
    ASSERT_TRUE(sats && grundlag && grundlag + 1 < &*a->Linjer.end()) << Udskrift(*a);
    const TLinje& skat = grundlag[1];
    for (size_t k = 0; k < kolonner; ++k) {
      EXPECT_EQ(skat.Beloeb[k], std::round(sats->Beloeb[k] * grundlag->Beloeb[k] / 100)) << Udskrift(*a);
      ++kontrolleret;
      // A part-year person's sections show the whole year, page 1 the period.
      if (res[k + 1].BundZediFoerPF != helaar[k + 1].BundZediFoerPF) continue;
      for (const TLinje* l = grundlag + 1; l + 1 < &*a->Linjer.end(); ++l)
        if (l[1].Tekst == "Skatteværdi af personfradrag") {
          EXPECT_EQ(foer->Find(s.Afsnit)->Beloeb[k], l->Beloeb[k]) << Udskrift(*a) << vis;
        }
    }
  }
  EXPECT_GT(kontrolleret, 0);

  // An undivided estate's survivor: page 1's taxes before the allowance are the rates (of the
  // survivor's sections) on the couple's income page 1 prints above them, and the deceased's
  // allowance values of his months stand on lines of their own.
  if (const TStamdataRec& stam = Form->Session.StamData().Rec; stam.DodSkifte == 2 && stam.DodPerson == 2) {
    const size_t k = 1;
    const TBlok* indkomst = FindBlok(detaljeret, "Skattepligtig indkomst");
    ASSERT_TRUE(indkomst) << udskrifter.at("Detaljeret skatteberegning");
    const TLinje *pi = indkomst->Find("Personlig indkomst"), *ki = indkomst->Find("Kapitalindkomst"),
                 *si = indkomst->Find("Skattepligtig indkomst");
    ASSERT_TRUE(pi && ki && si) << Udskrift(*indkomst);
    const std::tuple<const char*, const char*, double> skatter[] = {
        {"Bundskat", "Bundskatteprocent", pi->Beloeb[k] + std::max(ki->Beloeb[k], 0.0)},
        {"Sundhedsbidrag", "Sundhedsbidragsprocent", si->Beloeb[k]},
        {"Kommuneskat", "Kommuneskatteprocent", si->Beloeb[k]},
        {"Kirkeskat", "Kirkeskatteprocent", si->Beloeb[k]},
    };
    for (const auto& [skat, procent, grundlag] : skatter) {
      const TBlok* a = FindBlok(detaljeret, skat);
      ASSERT_TRUE(a) << skat;
      const TLinje *sats = a->Find(procent), *side1 = foer->Find(skat);
      ASSERT_TRUE(sats && side1) << Udskrift(*a) << vis;
      EXPECT_EQ(side1->Beloeb[k], std::floor(sats->Beloeb[k] * grundlag / 100 + 0.5)) << skat << "\n" << vis;
    }
    // The deceased's bottom-tax allowance values of his months: his section's values in the ratio
    // his tax was reduced by, whoever's allowance they are.
    const TBlok* bund = FindBlok(detaljeret, "Bundskat");
    const TLinje *efterPF = bund->Find("Bundskat efter personfradrag"), *foerBo = bund->Find("Bundskat før boopgørelse");
    ASSERT_TRUE(efterPF && foerBo) << Udskrift(*bund);
    double helaar = 0;
    for (const TLinje& l : bund->Linjer)
      if (ErPersonfradrag(l.Tekst)) helaar += l.Beloeb[0];
    const TLinje* egen = foer->Find("Skatteværdi af personfradrag, bundskat");
    const TLinje* afdoed = foer->Find("Skatteværdi af afdødes personfradrag, bundskat");
    ASSERT_TRUE(afdoed) << vis;
    const double egenSektion = bund->Find("Skatteværdi af personfradrag")->Beloeb[k];
    EXPECT_NEAR(afdoed->Beloeb[k] + (egen ? egen->Beloeb[k] : 0) - egenSektion,
                helaar * foerBo->Beloeb[0] / efterPF->Beloeb[0], 1)
        << Udskrift(*bund) << vis;
  }

  // A part-year person's whole-year block adds up: personal income, capital income and the
  // deductions (printed with their minus) to the taxable income, which is the base the local taxes'
  // sections print; the annual statement prints the same block.
  if (const TBlok* d = FindBlok(detaljeret, "Delårsskattepligt")) {
    ASSERT_EQ(d->Linjer.size(), 4u) << Udskrift(*d);
    const TBlok* kommune = FindBlok(detaljeret, "Kommuneskat");
    ASSERT_TRUE(kommune);
    const TLinje* grundlag = kommune->Find("Skattepligtig indkomst, dog ikke under 0");
    ASSERT_TRUE(grundlag) << Udskrift(*kommune);
    for (size_t k = 0; k < kolonner; ++k) {
      const auto& l = d->Linjer;
      EXPECT_EQ(l[0].Beloeb[k] + l[1].Beloeb[k] + l[2].Beloeb[k], l[3].Beloeb[k]) << Udskrift(*d);
      // A column without income (an undivided estate's survivor without any) has no deductions.
      if (l[0].Beloeb[k] + l[1].Beloeb[k] != 0) EXPECT_LT(l[2].Beloeb[k], 0) << Udskrift(*d);
      EXPECT_EQ(grundlag->Beloeb[k], l[3].Beloeb[k]) << Udskrift(*d) << Udskrift(*kommune);
    }
    for (int p = 1; p <= (par ? 2 : 1); ++p) {
      // A couple's part-year block stands in the statement of the person liable for part of the
      // year; a single person's must be there.
      const std::string navn = "Årsopgørelse for person " + std::to_string(p);
      if (!udskrifter.count(navn) || udskrifter.at(navn).find("Helårsindkomst ved delårsskattepligt") == std::string::npos) {
        EXPECT_TRUE(par) << navn;
        continue;
      }
      std::istringstream in(udskrifter.at(navn));
      std::vector<double> aar;
      bool i = false;
      for (std::string t; std::getline(in, t) && aar.size() < 4;) {
        if (t.find("Helårsindkomst ved delårsskattepligt") != std::string::npos) i = true;
        else if (i && t.find_first_not_of(' ') != std::string::npos) aar.push_back(Tal(t.substr(t.find_last_of(' ') + 1)));
      }
      ASSERT_EQ(aar.size(), 4u) << udskrifter.at(navn);
      for (size_t n = 0; n < 4; ++n) EXPECT_EQ(aar[n], d->Linjer[n].Beloeb[p - 1]) << n << "\n" << Udskrift(*d);
    }
  }

  // Share income: its section shows each band with its rate and tax, low first, the bands add up to
  // the share income and their taxes to page 1's share taxes.
  if (const TLinje* hoej = foer->Find("Aktieskat med høj sats")) {
    const TBlok* a = FindBlok(detaljeret, "Aktieindkomst og udbytteskat");
    ASSERT_TRUE(a) << udskrifter.at("Detaljeret skatteberegning");
    const TLinje* lav = foer->Find("Aktieskat med lav sats");
    const char* const baand[] = {"Aktieindkomst op til grænsen for lav sats", "Aktieindkomst mellem grænserne",
                                 "Aktieindkomst over grænsen for høj sats"};
    for (size_t k = 0; k < kolonner; ++k) {
      double indkomst = 0, skat = 0;
      for (const char* b : baand) {
        const TLinje* l = a->Find(b);
        ASSERT_TRUE(l && l + 2 < &*a->Linjer.end() && l[1].Tekst == "Aktieskatteprocent") << b << "\n" << Udskrift(*a);
        EXPECT_NEAR(l[2].Beloeb[k], l->Beloeb[k] * l[1].Beloeb[k] / 100, 1) << b << "\n" << Udskrift(*a);
        indkomst += l->Beloeb[k];
        skat += l[2].Beloeb[k];
      }
      EXPECT_EQ(indkomst, a->Find("Aktieindkomst i alt")->Beloeb[k]) << Udskrift(*a);
      // Each person's own limits, as the bands are cut at them.
      const TLinje *lavGraense = a->Find("Grænse for lav sats"), *hoejGraense = a->Find("Grænse for høj sats");
      ASSERT_TRUE(lavGraense && hoejGraense) << Udskrift(*a);
      EXPECT_EQ(a->Find(baand[0])->Beloeb[k], std::min(indkomst, lavGraense->Beloeb[k])) << Udskrift(*a);
      EXPECT_EQ(a->Find(baand[2])->Beloeb[k], std::max(0.0, indkomst - hoejGraense->Beloeb[k])) << Udskrift(*a);
      EXPECT_EQ(skat, hoej->Beloeb[k] + (lav ? lav->Beloeb[k] : 0)) << Udskrift(*a);
      EXPECT_EQ(a->Find("Aktieskat med høj sats")->Beloeb[k], hoej->Beloeb[k]) << Udskrift(*a);
    }
    EXPECT_LT(a->Find("Aktieskat med lav sats"), a->Find("Aktieskat med høj sats")) << Udskrift(*a);
    // The annual statement prints the share income the section's taxes are on (an undivided
    // estate's survivor the estate's).
    for (int p = 1; p <= (par ? 2 : 1); ++p) {
      const std::string navn = "Årsopgørelse for person " + std::to_string(p);
      if (!udskrifter.count(navn)) continue;
      std::smatch m;
      if (!std::regex_search(udskrifter.at(navn), m, std::regex(R"(Aktieindkomst efter tab i alt\s+(-?[\d.]+))"))) continue;
      EXPECT_EQ(Tal(m[1].str()), a->Find("Aktieindkomst i alt")->Beloeb[p - 1]) << navn << "\n" << Udskrift(*a);
    }
  }

  // The annual statement of each person prints page 1's lines with page 1's values.
  for (int p = 1; p <= (par ? 2 : 1); ++p) {
    SCOPED_TRACE(p);
    const std::string navn = "Årsopgørelse for person " + std::to_string(p);
    if (!udskrifter.count(navn)) continue;
    const auto aar = Blokke(udskrifter.at(navn));
    const TBlok* b = FindBlok(aar, "Skatteberegning");
    ASSERT_TRUE(b) << udskrifter.at(navn);
    if (!b->Find("Skatteværdi af personfradrag, bundskat") && !foer->Find("Skatteværdi af personfradrag, bundskat"))
      continue;
    for (const TLinje& l : b->Linjer) {
      const TLinje* s1 = foer->Find(l.Tekst);
      if (!s1) continue;
      EXPECT_EQ(l.Beloeb.back(), s1->Beloeb[p - 1]) << l.Tekst << "\n" << Udskrift(*b) << vis;
    }
    for (const TLinje& l : foer->Linjer)
      if (ErPersonfradrag(l.Tekst) && l.Beloeb[p - 1] != 0) {
        EXPECT_TRUE(b->Find(l.Tekst)) << l.Tekst << "\n" << Udskrift(*b);
      }
  }

  // The annual statement's rates are the detailed computation's.
  for (int p = 1; p <= (par ? 2 : 1); ++p) {
    const std::string navn = "Årsopgørelse for person " + std::to_string(p);
    if (!udskrifter.count(navn)) continue;
    const std::string& t = udskrifter.at(navn);
    for (auto [aar, detalj] : {std::pair{"Kommuneskat", "Kommuneskat"}, {"Kirkeskat", "Kirkeskat"}}) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(t, m, std::regex(std::string("Skatteprocenter 2009[^]*?") + aar + R"(\s+([\d,]+))")))
          << t;
      const TBlok* a = FindBlok(detaljeret, detalj);
      ASSERT_TRUE(a);
      const TLinje* sats = a->Find(std::string(detalj) + "teprocent");
      ASSERT_TRUE(sats) << Udskrift(*a);
      EXPECT_EQ(Tal(m[1].str()), sats->Beloeb[p - 1]) << aar << "\n" << Udskrift(*a);
    }
  }

  // Every page of every printout says whose it is; the property details print only for a property.
  const TStamdataRec& st = Form->Session.StamData().Rec;
  for (const auto& [navn, tekst] : udskrifter) {
    SCOPED_TRACE(navn);
    std::istringstream sider(tekst);
    int side = 0;
    for (std::string t; std::getline(sider, t, '\f');) {
      if (t.find_first_not_of(" \n") == std::string::npos) continue;
      ++side;
      EXPECT_TRUE(t.find(st.Navn1.Get()) != std::string::npos || (par && t.find(st.Navn2.Get()) != std::string::npos))
          << "side " << side << "\n" << t;
    }
  }
  EXPECT_FALSE(udskrifter.count("Detaljer om ejendomme"));

  // The result windows show the printouts' figures: "Indkomstskat" page 1's, "Slutskat" the
  // annual statement's.
  auto& spec = Open<TfSpecRes>("actSpec");
  const std::pair<int32_t, const char*> side1[] = {
      {13267, "Bundskat"},
      {13268, "Mellemskat"},
      {13269, "Topskat"},
      {13439, "Sundhedsbidrag"},
      {13270, "Kommuneskat"},
      {13272, "Kirkeskat"},
      {13275, "Skatteværdi af personfradrag, bundskat"},
      {13457, "Skatteværdi af personfradrag, sundhedsbidrag"},
      {13276, "Skatteværdi af personfradrag, kommuneskat og kirkeskat"},
      {13277, "Skatteværdi af ægtefælles personfradrag, bundskat"},
      {13458, "Skatteværdi af ægtefælles personfradrag, sundhedsbidrag"},
      {13278, "Skatteværdi af ægtefælles personfradrag, kommuneskat og kirkeskat"},
      {13114, "Skatteværdi af afdødes personfradrag, bundskat"},
      {13115, "Skatteværdi af afdødes personfradrag, sundhedsbidrag"},
      {13116, "Skatteværdi af afdødes personfradrag, kommuneskat og kirkeskat"},
      {0, kNedsaettelse},
      {18921, "Skatter i alt uden bidrag"},
  };
  for (size_t k = 0; k < kolonner; ++k)
    for (const auto& [tekst, linje] : side1) {
      const TLinje* l = foer->Find(linje);
      const int p = static_cast<int>(k + 1);
      const double vist = tekst ? Celle(spec, TfSpecRes::cIndkomstskat, tekst, p)
                                : Celle(spec, TfSpecRes::cIndkomstskat, linje, p);
      EXPECT_EQ(vist, l ? l->Beloeb[k] : 0.0)
          << linje << " " << k << "\n" << vis;
    }
  auto& oversigt = Open<TfIndkBeregnRes>("actHovedtal");
  for (int p = 1; p <= (par ? 2 : 1); ++p) {
    const std::string navn = "Årsopgørelse for person " + std::to_string(p);
    if (!udskrifter.count(navn)) continue;
    const auto aar = Blokke(udskrifter.at(navn));
    const TBlok* b = FindBlok(aar, "Skatteberegning");
    ASSERT_TRUE(b);
    EXPECT_EQ(Celle(oversigt, TfIndkBeregnRes::cSlutskat, 13033, p), b->Find("Skatter i alt uden bidrag")->Beloeb.back())
        << Udskrift(*b);
    if (const TBlok* r = FindBlok(aar, "Restskat eller overskydende skat"))
      if (const TLinje* t = r->Find("Procenttillæg")) {
        EXPECT_EQ(Celle(oversigt, TfIndkBeregnRes::cSlutskat, 13036, p), t->Beloeb.back()) << Udskrift(*r);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Udskrifter, Skatteudskrifter, ::testing::ValuesIn(kTilfaelde),
                         [](const auto& i) { return std::string(i.param.Navn); });

}  // namespace
