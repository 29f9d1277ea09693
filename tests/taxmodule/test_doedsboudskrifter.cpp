// The printouts of estates, read back from the laid-out pages of the batch print on customers
// saved and computed as the program does: every column adds up, a tax is its rate times the base
// printed above it, a line's text names the figure it holds, and what the estate takes from the
// deceased the deceased's own computation does not carry forward.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>

#include "base/numdate.h"
#include "batchudskrift.h"
#include "common/demopar.h"
#include "data/ejendom.h"
#include "data/ejendomrec.h"
#include "data/helaar.h"
#include "taxcalc/driver/zediberegning.h"
#include "udskriftblokke.h"

namespace {

using namespace udskriftblokke;
using TUdskrifter = std::map<std::string, std::string>;

// ---- Reading the pages ----

// Every line of a page that ends in amounts, in order, whatever block it stands in.
std::vector<TLinje> AlleLinjer(const std::string& tekst) {
  static const std::regex beloeb(R"(\s{2,}(-?\d{1,3}(?:\.\d{3})*(?:,\d+)?)\s*$)");
  std::vector<TLinje> ud;
  std::istringstream in(tekst);
  for (std::string l; std::getline(in, l);) {
    TLinje linje;
    std::string rest = l;
    std::smatch m;
    while (std::regex_search(rest, m, beloeb)) {
      linje.Beloeb.insert(linje.Beloeb.begin(), Tal(m[1].str()));
      rest = rest.substr(0, m.position(0));
    }
    if (linje.Beloeb.empty() || rest.find_first_not_of(' ') == std::string::npos) continue;
    linje.Tekst = rest.substr(rest.find_first_not_of(' '));
    // A point number of the estate return in front of its text.
    static const std::regex punkt(R"(^\d+\s+)");
    linje.Tekst = std::regex_replace(linje.Tekst, punkt, "");
    ud.push_back(linje);
  }
  return ud;
}

// The place of the first line with the text, or of its tax-exempt estate's wording.
int Plads(const std::vector<TLinje>& l, const std::string& tekst, int fra = 0) {
  for (int i = fra; i < static_cast<int>(l.size()); ++i)
    if (l[i].Tekst == tekst || l[i].Tekst == tekst + " (skattefrit bo)") return i;
  return -1;
}

std::string Vis(const std::vector<TLinje>& l) {
  std::string s;
  for (const TLinje& x : l) {
    s += "  " + x.Tekst;
    for (double v : x.Beloeb) s += " | " + std::to_string(static_cast<long long>(v));
    s += "\n";
  }
  return s;
}

double HalvtOp(double v) { return std::floor(v + 0.5); }

// The printout whose name starts with the prefix, or empty.
std::string Udskrift(const TUdskrifter& u, const std::string& prefix) {
  for (const auto& [navn, tekst] : u)
    if (navn.rfind(prefix, 0) == 0) return tekst;
  return {};
}

// ---- The checks every estate case passes ----

// The estate's annual statement: the 50 % tax is that of the printed taxable income, and each
// total is the line above it plus the lines between.
void TjekBoetsAarsopgoerelse(const std::string& tekst) {
  const std::vector<TLinje> l = AlleLinjer(tekst);
  SCOPED_TRACE(Vis(l));
  const int grundlag = Plads(l, "Skattepligtig indkomst");
  int skat = Plads(l, "Skat af den skattepligtige indkomst (50 %)");
  if (skat < 0) skat = Plads(l, "Skat af den skattepligtige indkomst");
  ASSERT_GE(grundlag, 0);
  ASSERT_GT(skat, grundlag);
  EXPECT_EQ(l[skat].Beloeb[0], HalvtOp(0.5 * std::max(l[grundlag].Beloeb[0], 0.0)));
  int forrige = skat;
  double sum = 0;
  for (const char* total : {"Skat før nedslag", "Skat efter nedslag", "Boets skat"}) {
    const int t = Plads(l, total, forrige + 1);
    ASSERT_GT(t, forrige) << total;
    for (int i = forrige; i < t; ++i) sum += l[i].Beloeb[0];
    EXPECT_EQ(l[t].Beloeb[0], std::max(sum, 0.0)) << total;
    sum = 0;
    forrige = t;
  }
  // A result that speaks of overpaid tax stands only where tax is overpaid.
  const int over = Plads(l, "Godskrivninger ud over boets skat");
  const bool overbetalt = over >= 0 && l[over].Beloeb.back() > 0;
  for (const char* t : {"Boet har overskydende skat", "Overskydende skat under kr."})
    if (tekst.find(t) != std::string::npos) {
      EXPECT_TRUE(overbetalt) << t;
    }
}

// The estate's return: the income, the deductions and the deceased's loss the estate deducts
// make its taxable income; the parts of the loss are named for what they are.
void TjekBoetsSelvangivelse(const std::string& tekst) {
  const std::vector<TLinje> l = AlleLinjer(tekst);
  SCOPED_TRACE(Vis(l));
  // Lines of nothing are left out of the return.
  auto beloeb = [&](const char* tekst) {
    const int i = Plads(l, tekst);
    return i < 0 ? 0.0 : l[i].Beloeb.back();
  };
  const int skattepligtig = Plads(l, "Skattepligtig indkomst");
  ASSERT_GE(skattepligtig, 0);
  EXPECT_EQ(l[skattepligtig].Beloeb.back(),
            beloeb("Indtægter") + beloeb("Fradrag") + beloeb("Afdødes underskud fradraget i boets indkomst"));
  // The deceased's loss less what the debt relief cancelled is what the estate deducts.
  if (const int tab = Plads(l, "Afdødes uudnyttede underskud fra tidligere år"); tab >= 0) {
    const int bortfaldet = Plads(l, "Heraf bortfaldet ved gældssanering");
    EXPECT_EQ(l[tab].Beloeb[0] + (bortfaldet < 0 ? 0.0 : l[bortfaldet].Beloeb[0]),
              -beloeb("Afdødes underskud fradraget i boets indkomst"));
  }
  EXPECT_EQ(tekst.find("skattepligtige indkomst før dødsfaldet"), std::string::npos);
  EXPECT_EQ(tekst.find("Underskud til fremførsel"), std::string::npos);
}

// Page 1 of a computation: the taxable income is the income less the deductions and the losses
// printed between, column by column.
void TjekSkattepligtigIndkomst(const std::string& tekst) {
  const std::vector<TBlok> b = Blokke(tekst);
  const TBlok* s = FindBlok(b, "Skattepligtig indkomst");
  ASSERT_TRUE(s) << tekst;
  SCOPED_TRACE(Udskrift(*s));
  const TLinje* foer = s->Find("Skattepligtig indkomst før underskud");
  const TLinje* efter = s->Find("Skattepligtig indkomst");
  ASSERT_TRUE(foer && efter && foer < efter);
  for (std::size_t k = 0; k < efter->Beloeb.size(); ++k) {
    double indkomst = 0, underskud = 0;
    for (const TLinje* l = &s->Linjer[0]; l < foer; ++l) indkomst += l->Beloeb[k];
    for (const TLinje* l = foer + 1; l < efter; ++l) underskud += l->Beloeb[k];
    EXPECT_EQ(foer->Beloeb[k], indkomst) << k;
    EXPECT_EQ(efter->Beloeb[k], foer->Beloeb[k] + underskud) << k;
  }
}

// A master-data line of an estate says its value: no line is the bare name of a value.
void TjekStamdata(const std::string& tekst) {
  static const std::regex bar(R"((^|\n)\s*(Samlevende|Ikke samlevende|Skiftet bo|Uskiftet bo)\s*(\n|$))");
  EXPECT_FALSE(std::regex_search(tekst, bar)) << tekst;
}

// The rates printout names the estate's month deductions as the statement uses them.
void TjekSatser(const TUdskrifter& u) {
  const std::string satser = Udskrift(u, "Satser og grænsebeløb");
  ASSERT_FALSE(satser.empty());
  const std::vector<TLinje> s = AlleLinjer(satser);
  const int foer = Plads(s, "Dødsbo, fradrag pr. måned før dødsfaldet");
  const int efter = Plads(s, "Dødsbo, fradrag pr. måned efter dødsfaldet");
  ASSERT_GE(foer, 0) << Vis(s);
  ASSERT_GE(efter, 0) << Vis(s);
  EXPECT_EQ(satser.find("bundfradrag for renteindtægter"), std::string::npos);
  const std::string aar = Udskrift(u, "Årsopgørelse for dødsboet");
  if (aar.empty()) return;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(aar, m, std::regex(R"(Fradrag før dødsfaldet \d+ mdr\. á kr\. ([\d.]+))"))) << aar;
  EXPECT_EQ(Tal(m[1].str()), s[foer].Beloeb.back());
}

// ---- The cases ----

void Doed(TKundeSession& s, uint8_t doedPerson, uint8_t skifte, uint8_t boArt) {
  TStamdataRec& st = s.StamData().Rec;
  st.DodPerson = doedPerson;
  st.DodSkifte = skifte;
  st.SkiftetBoArt = boArt;
  for (int p = 0; p < 2; ++p) {
    st.DoedDato[p] = EncodeDateNum(30, 6, 2009);
    st.SkaeringsDato[p] = EncodeDateNum(boArt == 1 ? 31 : 30, boArt == 1 ? 12 : 6, 2009);
  }
  if (skifte == 2) st.SkplSlut[doedPerson - 2] = st.DoedDato[doedPerson - 2];
}

// A single deceased with a seafarer's income and a loss and negative share tax of earlier years.
void EnligAfdoedMedTab(TKundeSession& s, uint8_t boArt) {
  SaetDemoEnligData(s);
  Doed(s, 2, 1, boArt);
  SaetBeloeb(s, "1201", 1, 0);
  SaetBeloeb(s, "0272", 1, 300000);
  SaetBeloeb(s, "0717", 1, 100);
  SaetBeloeb(s, "0454", 1, 50000);
  SaetBeloeb(s, "0464", 1, 20000);
  SaetBeloeb(s, "0576", 1, 3000);
}

// The couple's undivided estate, person 1 dead, with the one amount in place of his wage and a
// large wage of the survivor's.
void UskiftetBo(TKundeSession& s, const char* felt, double beloeb) {
  SaetDemoParData(s);
  Doed(s, 2, 2, 1);
  SaetBeloeb(s, "1201", 1, 0);
  SaetBeloeb(s, felt, 1, beloeb);
  SaetBeloeb(s, "1201", 2, 700000);
}

// The survivor's statement prints the allowance its value lines are of: at the bottom-tax rate
// the allowance is the own and the spouse's bottom-tax values printed above it.
void TjekPersonfradrag(const TUdskrifter& u) {
  const std::vector<TLinje> l = AlleLinjer(Udskrift(u, "Årsopgørelse for person 2"));
  SCOPED_TRACE(Vis(l));
  const int pf = Plads(l, "Personfradrag til statsskat");
  ASSERT_GE(pf, 0);
  double vaerdi = 0;
  for (const char* t : {"Skatteværdi af personfradrag, bundskat", "Skatteværdi af ægtefælles personfradrag, bundskat"})
    if (const int i = Plads(l, t); i >= 0) vaerdi -= l[i].Beloeb.back();
  EXPECT_NEAR(l[pf].Beloeb.back() * 0.0504, vaerdi, 1);
}

// The deceased's own computation carries none of what the estate took.
void TjekIntetFremfoert(const TUdskrifter& u) {
  const std::string d = Udskrift(u, "Detaljeret skatteberegning");
  const std::vector<TBlok> b = Blokke(d);
  const TBlok* s = FindBlok(b, "Skattepligtig indkomst");
  const TBlok* foer = FindBlok(b, "Skatter før personfradrag");
  ASSERT_TRUE(s && foer) << d;
  for (const auto& [blok, linje] : {std::pair{s, "Underskud i skattepligtig indkomst til fremførsel"},
                                    {s, "Uudnyttet underskud i skattepligtig indkomst fra tidligere år"},
                                    {foer, "Negativ aktieskat til fremførsel"},
                                    {foer, "Uudnyttet negativ aktieskat fra tidligere år"}})
    if (const TLinje* l = blok->Find(linje)) {
      EXPECT_EQ(l->Beloeb[0], 0) << linje << "\n" << Udskrift(*blok);
    }
}

struct TBoTilfaelde {
  const char* Navn;
  std::function<void(TKundeSession&)> Saet;
  std::function<void(const TUdskrifter&, TKundeSession&)> Tjek;
};

const TBoTilfaelde kTilfaelde[] = {
    {"DividedTaxExempt", [](TKundeSession& s) { EnligAfdoedMedTab(s, 2); },
     [](const TUdskrifter& u, TKundeSession&) { TjekIntetFremfoert(u); }},
    // The estate deducts the loss less the part the debt relief cancelled, and covers its tax by
    // the negative share tax; the deceased keeps neither.
    {"DividedTaxableWithLossAndDebtRelief", [](TKundeSession& s) { EnligAfdoedMedTab(s, 1); },
     [](const TUdskrifter& u, TKundeSession&) {
       TjekIntetFremfoert(u);
       const std::vector<TLinje> sa = AlleLinjer(Udskrift(u, "Selvangivelse for dødsboet"));
       const int tab = Plads(sa, "Afdødes uudnyttede underskud fra tidligere år");
       const int bortfaldet = Plads(sa, "Heraf bortfaldet ved gældssanering");
       const int fradraget = Plads(sa, "Afdødes underskud fradraget i boets indkomst");
       ASSERT_TRUE(tab >= 0 && bortfaldet > tab && fradraget > bortfaldet) << Vis(sa);
       EXPECT_EQ(sa[tab].Beloeb[0], 50000);
       EXPECT_EQ(sa[bortfaldet].Beloeb[0], -20000);
       EXPECT_EQ(sa[fradraget].Beloeb.back(), -30000);
       const std::vector<TLinje> aar = AlleLinjer(Udskrift(u, "Årsopgørelse for dødsboet"));
       const int aktie = Plads(aar, "Modregnet afdødes uudnyttede negative aktieskat");
       ASSERT_GE(aktie, 0) << Vis(aar);
       EXPECT_EQ(aar[aktie].Beloeb[0], -3000);
     }},
    // The deceased has only a pension, the survivor a large wage: the survivor's page 1 shows the
    // income the merged taxes are on, with the deceased's part, and the deceased's months.
    {"UndividedWithTheDeceasedsAllowance",
     [](TKundeSession& s) { UskiftetBo(s, "0228", 100000); },
     [](const TUdskrifter& u, TKundeSession& s) {
       const std::string d = Udskrift(u, "Detaljeret skatteberegning");
       const std::vector<TBlok> b = Blokke(d);
       const TBlok* side1 = FindBlok(b, "Skattepligtig indkomst");
       ASSERT_TRUE(side1) << d;
       const TLinje* afdoedes = side1->Find("Heraf afdødes skattepligtige indkomst");
       const TLinje* skattepligtig = side1->Find("Skattepligtig indkomst");
       ASSERT_TRUE(afdoedes && skattepligtig) << Udskrift(*side1);
       const TResultatRecords& r = *s.ResultatRecords();
       EXPECT_EQ(afdoedes->Beloeb.back(), std::round(r.FoerBo[1].SkattepligtigIndkomst));
       EXPECT_EQ(skattepligtig->Beloeb[1],
                 std::round(r.FoerBo[1].SkattepligtigIndkomst + r.FoerBo[2].SkattepligtigIndkomst));
       // The survivor's statement prints the same taxable income.
       std::smatch m;
       const std::string aar = Udskrift(u, "Årsopgørelse for person 2");
       ASSERT_TRUE(std::regex_search(aar, m, std::regex(R"(\nSkattepligtig indkomst\s+(-?[\d.]+))"))) << aar;
       EXPECT_EQ(Tal(m[1].str()), skattepligtig->Beloeb[1]);
       EXPECT_TRUE(std::regex_search(d, std::regex(R"(Antal skattepligtige måneder\s+6\s)"))) << d;
       // The middle-tax threshold the deceased leaves unused counts for his six months, as his
       // own taxes do.
       const TBlok* mellem = FindBlok(b, "Mellemskat");
       ASSERT_TRUE(mellem) << d;
       const TLinje* grundlag = mellem->Find("Beregningsgrundlag for mellemskat");
       const TLinje* overfoert = mellem->Find("Bundfradrag overført fra ægtefælle");
       ASSERT_TRUE(grundlag && overfoert) << Udskrift(*mellem);
       EXPECT_NEAR(overfoert->Beloeb[1], -(347200 - grundlag->Beloeb[0]) * 6 / 12, 1) << Udskrift(*mellem);
       TjekPersonfradrag(u);
     }},
    // Both spouses have share income and a wage: the survivor's page 1 shows the share income and
    // the employment allowance the merged taxes are on, as the statement does, and the deceased's
    // column 0, as his income.
    {"UndividedPageOneAsTheStatement",
     [](TKundeSession& s) {
       SaetDemoParData(s);
       Doed(s, 2, 2, 1);
       SaetBeloeb(s, "0501", 1, 200000);
       SaetBeloeb(s, "0501", 2, 30000);
     },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::vector<TLinje> aar = AlleLinjer(Udskrift(u, "Årsopgørelse for person 2"));
       auto paaAar = [&](const char* t) {
         const int i = Plads(aar, t);
         return i < 0 ? 0.0 : aar[i].Beloeb.back();
       };
       for (const char* navn : {"Koncentreret skatteberegning", "Detaljeret skatteberegning"}) {
         const std::string d = Udskrift(u, navn);
         const std::vector<TBlok> b = Blokke(d);
         const std::vector<TLinje> l = AlleLinjer(d);
         const TBlok* aktie = FindBlok(b, "Aktieindkomst");
         const int i = Plads(l, "Beskæftigelsesfradrag");
         ASSERT_TRUE(aktie && i >= 0) << navn << "\n" << d;
         const TLinje* beskaeftigelse = &l[i];
         const TLinje* iAlt = aktie->Find("Aktieindkomst efter tab i alt");
         ASSERT_TRUE(iAlt) << navn << "\n" << d;
         SCOPED_TRACE(std::string(navn) + "\n" + Udskrift(*aktie) + Vis(aar));
         // Person 1, the deceased, has 0 as his income has: the amounts are the survivor's.
         EXPECT_EQ(beskaeftigelse->Beloeb, (std::vector<double>{0, -paaAar("Beskæftigelsesfradrag af arbejdsindkomst")}));
         EXPECT_EQ(iAlt->Beloeb, (std::vector<double>{0, 230000}));
         EXPECT_EQ(iAlt->Beloeb.back(), paaAar("Aktieindkomst efter tab i alt"));
         // What is 0 in both columns is left out as for anyone else.
         EXPECT_EQ(d.find("Henlæggelse til konjunkturudligning"), std::string::npos);
       }
     }},
    // The deceased has no income: he lends his allowance values to the survivor, for his six
    // months as he would use them himself.
    {"UndividedDeceasedLendsHisAllowance",
     [](TKundeSession& s) { UskiftetBo(s, "0481", 200000); },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::string d = Udskrift(u, "Detaljeret skatteberegning");
       const std::vector<TBlok> b = Blokke(d);
       const TBlok* foer = FindBlok(b, "Skatter før personfradrag");
       ASSERT_TRUE(foer) << d;
       SCOPED_TRACE(Udskrift(*foer));
       for (const char* t : {"bundskat", "sundhedsbidrag", "kommuneskat og kirkeskat"}) {
         const TLinje* egen = foer->Find(std::string("Skatteværdi af personfradrag, ") + t);
         const TLinje* laant = foer->Find(std::string("Skatteværdi af ægtefælles personfradrag, ") + t);
         ASSERT_TRUE(egen && laant) << t;
         // The spouses have the same rates, so the lent value is half the survivor's own.
         EXPECT_NEAR(laant->Beloeb[1], egen->Beloeb[1] * 6 / 12, 1) << t;
       }
       TjekPersonfradrag(u);
     }},
    // A tax-exempt estate of a D.I.S. seafarer: the relief block's subtotal of the seafarer income
    // is named for that income, not for the estate's taxable income printed above it, and the
    // relief is the tax before it in the proportion of the two.
    {"DividedTaxExemptDisSeafarer",
     [](TKundeSession& s) {
       SaetDemoEnligData(s);
       Doed(s, 2, 1, 2);
       SaetBeloeb(s, "1201", 1, 0);
       SaetBeloeb(s, "0506", 1, 300000);
       SaetBeloeb(s, "0741", 1, 90);
       SaetBeloeb(s, "0272", 1, 100000);
       SaetBeloeb(s, "0717", 1, 80);
     },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::vector<TLinje> l = AlleLinjer(Udskrift(u, "Årsopgørelse for dødsboet"));
       SCOPED_TRACE(Vis(l));
       const int skattepligtig = Plads(l, "Skattepligtig indkomst");
       const int foer = Plads(l, "Skat før nedslag");
       const int soe = Plads(l, "Sømandsindkomst");
       const int fradrag = Plads(l, "Fradrag vedrørende sømandsindkomsten");
       ASSERT_TRUE(skattepligtig >= 0 && foer > skattepligtig && soe > foer && fradrag == soe + 1);
       const TLinje& netto = l[fradrag + 1];
       EXPECT_EQ(netto.Beloeb.back(), l[soe].Beloeb.back() + l[fradrag].Beloeb.back());
       EXPECT_NE(netto.Beloeb.back(), l[skattepligtig].Beloeb[0]);
       EXPECT_EQ(netto.Tekst.rfind("Skattepligtig indkomst", 0), std::string::npos) << netto.Tekst;
       const int dansk = Plads(l, "Forholdsmæssig dansk skat af den udenlandske indkomst", fradrag);
       ASSERT_GT(dansk, fradrag);
       EXPECT_NEAR(l[dansk].Beloeb[0],
                   l[foer].Beloeb[0] * netto.Beloeb.back() / l[skattepligtig].Beloeb[0], 1);
       const int nedslag = Plads(l, "Nedslag for sømandsindkomst");
       ASSERT_GT(nedslag, foer);
       EXPECT_EQ(-l[nedslag].Beloeb[0], l[dansk].Beloeb[0]);
     }},
    {"BothDead",
     [](TKundeSession& s) {
       SaetDemoParData(s);
       Doed(s, 4, 1, 2);
     },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::string d = Udskrift(u, "Detaljeret skatteberegning");
       EXPECT_TRUE(std::regex_search(d, std::regex(R"(Skattepligtig indkomst:\s+Person 1\s+Person 2)"))) << d;
       EXPECT_FALSE(Udskrift(u, "Årsopgørelse for dødsboet for person 1").empty());
       EXPECT_FALSE(Udskrift(u, "Årsopgørelse for dødsboet for person 2").empty());
     }},
    // Person 1's property value tax is a manual amount, person 2's computed.
    {"ManualPropertyTax",
     [](TKundeSession& s) {
       SaetDemoParData(s);
       const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
       TEjendomRec e;
       GetEjendomRecord(s, n, e);
       e.Art = 2;
       e.IDanmark = 1;
       e.Andel[0] = e.Andel[1] = 50;
       e.OvertagetDato = EncodeDateNum(1, 6, 2005);
       e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 2450000;
       for (double& v : e.HeleVaerdi) v = 2450000;
       e.AntalVaerdier = 1;
       e.ManuelZedi[0] = 10000;
       TakeEjendomStamdata(e, s.StamData().Rec, s.BerParam());
       PutEjendomRecord(s, n, e);
     },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::string ejd = Udskrift(u, "Detaljer om ejendomme");
       const std::vector<TBlok> blokke = Blokke(ejd);
       const TBlok* b = FindBlok(blokke, "Ejendomsværdiskat");
       ASSERT_TRUE(b) << ejd;
       SCOPED_TRACE(Udskrift(*b));
       // Person 2's computed figures alone: person 1's column is empty.
       for (const char* t : {"Ejendomsværdiskat før nedslag", "Ejendomsværdiskat af ejendommen"}) {
         const TLinje* l = b->Find(t);
         ASSERT_TRUE(l) << t;
         ASSERT_EQ(l->Beloeb.size(), 1u) << t;
         EXPECT_EQ(l->Beloeb[0], 24500) << t;
       }
       const TBlok* andele = FindBlok(blokke, "Ejerandele");
       ASSERT_TRUE(andele) << ejd;
       const TLinje* iAlt = andele->Find("Ejendomsværdiskat i alt");
       ASSERT_TRUE(iAlt) << Udskrift(*andele);
       EXPECT_EQ(iAlt->Beloeb, (std::vector<double>{10000, 12250}));
     }},
    // Person 1's deficit goes to person 2: the giver's line says "to", the receiver's "from".
    {"DeficitToTheSpouse",
     [](TKundeSession& s) {
       SaetDemoParData(s);
       SaetBeloeb(s, "1201", 1, 0);
       SaetBeloeb(s, "0481", 1, 200000);
     },
     [](const TUdskrifter& u, TKundeSession&) {
       const std::vector<TBlok> b = Blokke(Udskrift(u, "Detaljeret skatteberegning"));
       const TBlok* s = FindBlok(b, "Skattepligtig indkomst");
       ASSERT_TRUE(s);
       const TLinje *til = s->Find("Underskud overført til ægtefælle"), *fra = s->Find("Underskud overført fra ægtefælle");
       ASSERT_TRUE(til && fra) << Udskrift(*s);
       EXPECT_EQ(til->Beloeb, (std::vector<double>{200000, 0})) << Udskrift(*s);
       EXPECT_EQ(fra->Beloeb, (std::vector<double>{0, -200000})) << Udskrift(*s);
       const std::string aar1 = Udskrift(u, "Årsopgørelse for person 1");
       EXPECT_TRUE(std::regex_search(aar1, std::regex(R"(Underskud overført til ægtefælle\s+200\.000)"))) << aar1;
       EXPECT_FALSE(std::regex_search(aar1, std::regex(R"(Underskud overført fra ægtefælle\s+-?[1-9])"))) << aar1;
     }},
};

void PrintTo(const TBoTilfaelde& c, std::ostream* os) { *os << c.Navn; }

class Doedsboudskrifter : public TBatchUdskriftTest, public ::testing::WithParamInterface<TBoTilfaelde> {
protected:
  TUdskrifter Udskriv(const TBoTilfaelde& t) { return BatchUdskrifter(t.Saet, t.Navn); }
};

TEST_P(Doedsboudskrifter, LinesAddUpTaxesAreOfTheirBasesAndTextsNameTheirFigures) {
  const TUdskrifter u = Udskriv(GetParam());
  ASSERT_FALSE(Udskrift(u, "Detaljeret skatteberegning").empty()) << u.size();
  for (const auto& [navn, tekst] : u) {
    SCOPED_TRACE(navn);
    if (navn.rfind("Årsopgørelse for dødsboet", 0) == 0) TjekBoetsAarsopgoerelse(tekst);
    if (navn.rfind("Selvangivelse for dødsboet", 0) == 0) TjekBoetsSelvangivelse(tekst);
    if (navn == "Detaljeret skatteberegning" || navn == "Koncentreret skatteberegning") {
      TjekSkattepligtigIndkomst(tekst);
      TjekStamdata(tekst);
    }
  }
  TjekSatser(u);
  GetParam().Tjek(u, Form->Session);
}

INSTANTIATE_TEST_SUITE_P(Boer, Doedsboudskrifter, ::testing::ValuesIn(kTilfaelde),
                         [](const auto& i) { return std::string(i.param.Navn); });

}  // namespace
