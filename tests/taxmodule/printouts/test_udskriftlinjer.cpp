// Printouts of computed customers read back as a reviewer reads them: line by line from the
// laid-out pages, with the program's own texts. Each line says what it is and carries its own
// figure; page 1 of the computation agrees with its sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/demopar.h"
#include "common/doculayout.h"
#include "common/hiprintlayout.h"
#include "data/ejendom.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/forms/printejendom.h"

namespace {

// A laid-out body line: its page (from 1) and its texts.
struct TLinje {
  int Side;
  std::vector<std::string> T;
};

std::vector<TLinje> Linjer(THiPrintNT& hi) {
  THiPrintLayout layout;
  const TDocuObj& d = layout.LayOut(hi);
  std::vector<TLinje> ud;
  for (int32_t s = 0; s < d.GetPageCount(); ++s) {
    const TPageObj& body = *d.GetPage(s)->Page;
    for (int32_t l = 0; l < body.GetLineCount(); ++l)
      if (std::vector<std::string> t = LineTexts(*body.LineAt(l)); !t.empty()) ud.push_back({s + 1, t});
  }
  return ud;
}

std::string Tekst(const std::vector<TLinje>& l) {
  std::string ud;
  for (const TLinje& x : l) {
    ud += std::to_string(x.Side) + ":";
    for (const std::string& t : x.T) ud += " [" + t + "]";
    ud += "\n";
  }
  return ud;
}

// "18.478" and "-2.162" as numbers.
double Tal(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  std::replace(t.begin(), t.end(), ',', '.');
  return t.empty() ? 0.0 : std::stod(t);
}

// The lines of a section: those after its heading ("Bundskat:") up to the next heading.
std::vector<TLinje> Afsnit(const std::vector<TLinje>& l, const std::string& overskrift) {
  std::vector<TLinje> ud;
  auto it = std::find_if(l.begin(), l.end(), [&](const TLinje& x) { return x.T[0] == overskrift + ":"; });
  if (it == l.end()) return ud;
  for (++it; it != l.end() && it->T[0].back() != ':'; ++it) ud.push_back(*it);
  return ud;
}

// The amount of a line of a section in column K (0 the own person, 1 the spouse); none when the
// line is not there.
std::optional<double> Beloeb(const std::vector<TLinje>& afsnit, const std::string& tekst, size_t k = 0) {
  for (const TLinje& x : afsnit)
    if (x.T[0] == tekst && x.T.size() > k + 1) return Tal(x.T[k + 1]);
  return std::nullopt;
}

bool Har(const std::vector<TLinje>& l, const std::vector<std::string>& t) {
  return std::any_of(l.begin(), l.end(), [&](const TLinje& x) { return x.T == t; });
}
bool HarTekst(const std::vector<TLinje>& l, const std::string& t) {
  return std::any_of(l.begin(), l.end(), [&](const TLinje& x) { return x.T[0] == t; });
}

// The demo single (10001): a wage earner.
void SaetEnlig(TKundeSession& s) {
  SaetHelaarsKunde2009(s);
  SaetDemoEnligData(s);
}
// The demo couple (10002) with their municipality's rates.
void SaetPar(TKundeSession& s) {
  SaetDemoPar(s);
  SaetKommune(s.StamData().Rec, 461);
}

using TKontrol = std::function<void(const std::vector<TLinje>&)>;
struct TTilfaelde {
  const char* Navn;
  std::function<void(TKundeSession&)> Saet;
  // 0 the detailed computation, 1 the annual statement, 2 the Danish property form.
  int Udskrift;
  uint8_t Person;
  TKontrol Kontrol;
};

void PrintTo(const TTilfaelde& t, std::ostream* os) { *os << t.Navn; }

// Page 1 of the detailed computation against its tax sections, column K: each tax before the
// allowance, less the allowance lines, is the tax after it, and the allowance is the one the
// tax's own section prints.
void PersonfradragGaarOp(const std::vector<TLinje>& l, size_t k) {
  SCOPED_TRACE("kolonne " + std::to_string(k + 1));
  const std::vector<TLinje> foer = Afsnit(l, "Skatter før personfradrag"), efter = Afsnit(l, "Skatter efter personfradrag");
  ASSERT_FALSE(foer.empty()) << Tekst(l);
  auto v = [](const std::vector<TLinje>& a, const std::string& t, size_t kol) { return Beloeb(a, t, kol).value_or(0); };
  struct TGruppe {
    std::vector<std::string> Skatter;  // the taxes of page 1 and their sections
    std::string Egen, Aegte;           // the allowance lines of page 1
  };
  const TGruppe grupper[] = {
      {{"Bundskat"}, "Skatteværdi af personfradrag, bundskat", "Skatteværdi af ægtefælles personfradrag, bundskat"},
      {{"Sundhedsbidrag"}, "Skatteværdi af personfradrag, sundhedsbidrag",
       "Skatteværdi af ægtefælles personfradrag, sundhedsbidrag"},
      {{"Kommuneskat", "Kirkeskat"}, "Skatteværdi af personfradrag, kommuneskat og kirkeskat",
       "Skatteværdi af ægtefælles personfradrag, kommuneskat og kirkeskat"},
  };
  for (const TGruppe& g : grupper) {
    SCOPED_TRACE(g.Egen);
    double f = 0, e = 0, afsnit = 0;
    for (const std::string& skat : g.Skatter) {
      f += v(foer, skat, k);
      e += v(efter, skat, k);
      afsnit += v(Afsnit(l, skat), "Skatteværdi af personfradrag", k);
    }
    const double pf = v(foer, g.Egen, k) + v(foer, g.Aegte, k);
    EXPECT_NE(pf, 0) << Tekst(l);
    EXPECT_EQ(f + pf, e) << Tekst(l);
    EXPECT_EQ(pf, afsnit) << Tekst(l);
  }
}

const TTilfaelde kTilfaelde[] = {
    {"ShareIncomeAboveTheLimitWithoutBusiness",
     [](TKundeSession& s) {
       SaetEnlig(s);
       SaetBeloeb(s, "0501", 1, 60000);
       SaetBeloeb(s, "0233", 1, 25000);
       SaetBeloeb(s, "0481", 1, 5000);
     },
     0, 1,
     [](const std::vector<TLinje>& l) {
       // Without business amounts the share-income section shows the bands, not the business lines.
       EXPECT_TRUE(HarTekst(l, "Aktieindkomst og udbytteskat:")) << Tekst(l);
       EXPECT_FALSE(HarTekst(l, "Aktieindkomst fra virksomheden")) << Tekst(l);
       EXPECT_FALSE(HarTekst(l, "Negativ aktieindkomst modregnet")) << Tekst(l);
       // The share taxes stand in the tax summaries.
       EXPECT_EQ(Beloeb(Afsnit(l, "Skatter før personfradrag"), "Aktieskat med høj sats"), 5031) << Tekst(l);
     }},
    {"VsoSavingIsTheYearsSavingNotAWithdrawal",
     [](TKundeSession& s) {
       SaetPar(s);
       s.Kunde().RecInd.Bytes("0184").Value[0] = 1;
       SaetBeloeb(s, "2001", 1, 400000);
       SaetBeloeb(s, "0434", 1, 150000);
     },
     0, 1,
     [](const std::vector<TLinje>& l) {
       const std::vector<TLinje> v = Afsnit(l, "Virksomhedsordning");
       ASSERT_FALSE(v.empty()) << Tekst(l);
       EXPECT_EQ(Beloeb(v, "Opsparet overskud i året (indkomst til virksomhedsbeskatning)"), -150000) << Tekst(v);
       EXPECT_EQ(Beloeb(v, "Kapitalafkast efter virksomhedsordningen"), 0) << Tekst(v);
       for (const TLinje& x : v) EXPECT_EQ(x.T[0].find("Hævet"), std::string::npos) << Tekst(v);
       EXPECT_EQ(Beloeb(Afsnit(l, "Skattepligtig indkomst"), "Indkomst til virksomhedsbeskatning (opsparet overskud)"),
                 150000)
           << Tekst(l);
     }},
    {"BusinessOwnersShareIncomeSectionAddsUp",
     [](TKundeSession& s) {
       SaetPar(s);
       s.Kunde().RecInd.Bytes("0184").Value[0] = 1;
       SaetBeloeb(s, "2001", 1, 400000);
       SaetBeloeb(s, "0501", 1, 120000);
     },
     0, 1,
     [](const std::vector<TLinje>& l) {
       const std::vector<TLinje> a = Afsnit(l, "Aktieindkomst og udbytteskat");
       ASSERT_FALSE(a.empty()) << Tekst(l);
       // No business share income is handed over: no line of it, nor of its set-offs.
       for (const char* t : {"Aktieindkomst fra virksomheden", "Udbytte, lav sats", "Udbytte, høj sats",
                             "Aktieindkomst i alt", "Negativ aktieindkomst modregnet", "Aktieindkomst efter modregning"})
         EXPECT_FALSE(HarTekst(a, t)) << t << "\n" << Tekst(a);
       // 43 % of 106.100 - 48.300 and 45 % of 120.000 - 106.100 make the high tax; 28 % of 48.300
       // the low; both as page 1 has them.
       const std::vector<TLinje> side1 = Afsnit(l, "Skatter før personfradrag");
       EXPECT_EQ(Beloeb(a, "Skat af aktieindkomst under grænsen"), 24854) << Tekst(a);
       EXPECT_EQ(Beloeb(a, "Skat af aktieindkomst over grænsen"), 6255) << Tekst(a);
       EXPECT_EQ(Beloeb(a, "Aktieskat med høj sats"), 24854 + 6255) << Tekst(a);
       EXPECT_EQ(Beloeb(a, "Aktieskat med høj sats"), Beloeb(side1, "Aktieskat med høj sats")) << Tekst(l);
       EXPECT_EQ(Beloeb(a, "Aktieskat med lav sats"), 13524) << Tekst(a);
       EXPECT_EQ(Beloeb(a, "Aktieskat med lav sats"), Beloeb(side1, "Aktieskat med lav sats")) << Tekst(l);
     }},
    {"CouplesAllowancesAddUpOnPageOneAndInTheSections", SaetPar, 0, 2,
     [](const std::vector<TLinje>& l) {
       PersonfradragGaarOp(l, 0);
       PersonfradragGaarOp(l, 1);
     }},
    {"SinglesAllowancesAddUpOnPageOneAndInTheSections", SaetEnlig, 0, 1,
     [](const std::vector<TLinje>& l) { PersonfradragGaarOp(l, 0); }},
    {"EveryPageSaysWhoseComputationItIs", SaetPar, 0, 1,
     [](const std::vector<TLinje>& l) {
       ASSERT_GT(l.back().Side, 1) << Tekst(l);
       for (int side = 2; side <= l.back().Side; ++side) {
         auto it = std::find_if(l.begin(), l.end(), [&](const TLinje& x) { return x.Side == side; });
         ASSERT_NE(it + 1, l.end());
         EXPECT_EQ(it->T, std::vector<std::string>{"Detaljeret skatteberegning"}) << "side " << side << "\n" << Tekst(l);
         EXPECT_EQ((it + 1)->T, std::vector<std::string>{"Lars Jensen og Anne Jensen"}) << "side " << side << "\n"
                                                                                         << Tekst(l);
       }
     }},
    {"ForeignWageWithoutATaxIsNamedSoOnTheAnnualStatement",
     [](TKundeSession& s) {
       SaetEnlig(s);
       SaetBeloeb(s, "1311", 1, 100000);
     },
     1, 1,
     [](const std::vector<TLinje>& l) {
       EXPECT_TRUE(Har(l, {"Lønindkomst fra udenlandske arbejdsgivere uden A-skat, efter AM-bidrag", "92.000"}))
           << Tekst(l);
       EXPECT_FALSE(HarTekst(l, "Skattepligtige pensioner og feriepenge")) << Tekst(l);
       // A single person's own dividend tax is not the spouse's.
       EXPECT_FALSE(HarTekst(l, "Udbytteskat, der kan godskrives ægtefællen")) << Tekst(l);
     }},
    {"TwoFamilyHouseValuesUnderTheirOwnWords",
     [](TKundeSession& s) {
       SaetEnlig(s);
       s.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
       const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
       TEjendomRec e{};
       GetEjendomRecord(s, n, e);
       e.Art = 3;
       e.IDanmark = 1;
       e.Andel[0] = 100;
       e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = 1200000;
       e.HeleVaerdi[0] = 2100000;
       e.HeleVaerdi[1] = 2200000;
       e.HeleVaerdi[2] = 2300000;
       PutEjendomRecord(s, n, e);
     },
     2, 1,
     [](const std::vector<TLinje>& l) {
       const std::vector<TLinje> a = Afsnit(l, "Tofamilieshus");
       EXPECT_TRUE(Har(a, {"Samlet ejendomsværdi pr. 1. oktober 2008", "190", "2.300.000", "626"})) << Tekst(l);
       EXPECT_TRUE(Har(a, {"Samlet ejendomsværdi pr. 1. januar 2002", "191", "2.200.000", "622"})) << Tekst(l);
       EXPECT_TRUE(Har(a, {"Samlet ejendomsværdi pr. 1. januar 2001 + 5 %", "193", "2.100.000", "621"})) << Tekst(l);
       EXPECT_FALSE(HarTekst(l, "Ejerlejlighed og andelsbolig:")) << Tekst(l);
     }},
};

class UdskriftLinjer : public ::testing::TestWithParam<TTilfaelde>, public TPrintFixture {
protected:
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
};

TEST_P(UdskriftLinjer, EveryLineSaysWhatItIsAndCarriesItsFigure) {
  const TTilfaelde& t = GetParam();
  t.Saet(S);
  TKundeBeregning kb(S);
  // The property form reads the property as entered; the others the computation's figures.
  if (t.Udskrift != 2) ASSERT_TRUE(kb.RunZediBeregning(false));
  // The printout with the program's texts for the case's person, made by Lav.
  auto udskriv = [&](auto p, auto lav) {
    p->TekstMappe = KV_TEXTS;
    p->Person = t.Person;
    lav(*p);
    t.Kontrol(Linjer(*p->HiPrint));
  };
  if (t.Udskrift == 0) {
    udskriv(Ny<TPrintDetaljeretSkatteberegning>(), [&](TPrintDetaljeretSkatteberegning& d) {
      d.Beregning = &kb;
      d.PrintDetaljeret(0);
    });
  } else if (t.Udskrift == 1) {
    udskriv(Ny<TPrintAarsopgoerelse>(), [&](TPrintAarsopgoerelse& a) {
      a.Beregning = &kb;
      a.MakePrintout(0);
    });
  } else {
    udskriv(std::make_unique<TPrintEjendom>(S, PrintFormatsOf(0), true), [](TPrintEjendom& e) {
      e.Kontrolsum = [](int, int32_t, int, int) { return 0.0; };
      e.MakePrintout(0);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Tilfaelde, UdskriftLinjer, ::testing::ValuesIn(kTilfaelde),
                         [](const auto& i) { return std::string(i.param.Navn); });

}  // namespace
