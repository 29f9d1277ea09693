// The limits and rates view over customers computed as the program computes them: the year's
// tables, each person's rates and allowances of the last computation, the special cases of
// limited liability, the church and the municipality without health contribution, the refresh
// after a computation, and the placement below the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "base/numdate.h"
#include "shellfixture.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/results/usatser.h"

namespace {

class SatserTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterSatser();
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  }
  // A customer of the demo's wages, its master data changed by Stam before the computation.
  void MakeComputed(uint8_t civilstand, const std::function<void(TStamdataRec&)>& stam = {}) {
    MakeKunde(civilstand == 2 ? "10001.9D1" : "10002.9D1", 385000, civilstand);
    if (civilstand != 2) SetLoen(2, 398500);
    if (stam) stam(Form->Session.StamData().Rec);
  }
  TfSatser* Open() {
    Form->Handling("actGrSats")->trigger();
    return dynamic_cast<TfSatser*>(Form->AabentVindue(TVindueArt::Satser));
  }
  const PersonResultat& Res(int p) { return Form->Session.ResultatRecords()->BResult[p]; }
  static std::string Pct(double v) { return FormatAmount(0, 2, false, v); }
};

TEST_F(SatserTest, ASinglePersonSeesTheYearsTablesAndHisOwnRates) {
  MakeComputed(2);
  TfSatser* v = Open();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->isVisible());
  SaveScreenshot(v, "satser_enlig");
  const std::pair<const char*, const char*> tabel[] = {
      {"lBundPct1", "5,04"},      {"lMlmPct1", "6,00"},          {"lTopPct1", "15,00"},
      {"lSundPct1", "8,00"},      {"lSats1", "42.900"},          {"lSats2", "42.900"},
      {"lSats5", "32.200"},       {"lSats6", "347.200"},         {"lSats7", "347.200"},
      {"lblProgLav", "48.300"},   {"lblProgHoej", "106.100"},    {"lSats8", "3.040.000"},
      {"labAM1", "8,00"},         {"labSrl1", "0,00"},           {"lblAktieUnderProg", "28,00"},
      {"lblAktieMellemProg", "43,00"}, {"lblAktieOverProg", "45,00"}, {"lVirkPct1", "50,00"},
      {"lGl2Virk1", "38,00"},     {"lGlVirk1", "34,00"},         {"lGlVirkV1", "32,00"},
      {"lVirk2001", "30,00"},     {"lVirk2005", "28,00"},        {"lVirk2007", "25,00"},
      {"lKonjukturZedi98", "34,00"}, {"lKonjukturZedi99", "32,00"}, {"lKonjukturZedi2001", "30,00"},
      {"lKonjukturZedi2005", "28,00"}, {"lKonjukturZedi2007", "25,00"},
      // Person 2 of a single customer keeps the design texts.
      {"lBundPct2", "0.00"},      {"lKirkePct2", "0.00"},        {"lAnvKommFrad2", "0"},
      {"lVejet2", "0"},           {"labKomm2", "Ingen"},
  };
  for (auto [label, tekst] : tabel) EXPECT_EQ(v->Tekst(label), tekst) << label;

  const TStamdataRec& st = Form->Session.StamData().Rec;
  EXPECT_EQ(v->Tekst("labKomm1"), "København");
  EXPECT_EQ(v->Tekst("lKomPct1"), Pct(st.Satser[0].KommunePct));
  // The church rate has thousandths and shows them, as the computation uses it.
  ASSERT_EQ(st.Satser[0].KirkePct, 0.876);
  EXPECT_EQ(v->Tekst("lKirkePct1"), "0,876");
  EXPECT_EQ(v->Tekst("lSkraaPct1"), "0,00");
  EXPECT_EQ(v->Tekst("lStatPct1"), "34,04");
  EXPECT_EQ(v->Tekst("lMaxPct1"), "58,716");
  EXPECT_EQ(v->Tekst("lAnvKommFrad1"), "42.900");
  EXPECT_EQ(v->Tekst("lAnvStatFrad1"), "42.900");
  EXPECT_EQ(v->Tekst("lVejet1"), FormatAmount(0, 0, true, Res(1).PFVaegtetGns));
  EXPECT_NE(Res(1).PFVaegtetGns, 0);
}

TEST_F(SatserTest, ACoupleFillsBothColumns) {
  MakeComputed(1, [](TStamdataRec& st) { st.KommuneNr[1] = 461; });
  TfSatser* v = Open();
  ASSERT_TRUE(v);
  SaveScreenshot(v, "satser_par");
  EXPECT_EQ(v->Tekst("labKomm2"), "Odense");
  EXPECT_EQ(v->Tekst("lBundPct2"), "5,04");
  EXPECT_EQ(v->Tekst("lAnvKommFrad2"), "42.900");
  const TStamdataRec& st = Form->Session.StamData().Rec;
  EXPECT_EQ(v->Tekst("lKomPct2"), Pct(st.Satser[1].KommunePct));
  EXPECT_NE(v->Tekst("lKomPct2"), v->Tekst("lKomPct1"));
  EXPECT_EQ(v->Tekst("lVejet2"), FormatAmount(0, 0, true, Res(2).PFVaegtetGns));
}

// Master data changed before the computation, and what the view then shows for person 1.
struct TSatsCase {
  const char* Navn;
  std::function<void(TStamdataRec&)> Stam;
  std::function<void(const TfSatser&, const TStamdataRec&)> Tjek;
};

TEST_F(SatserTest, TheSpecialCasesOfAPerson) {
  const uint16_t jan1 = EncodeDateNum(1, 1, 2009), jul1 = EncodeDateNum(1, 7, 2009);
  const TSatsCase cases[] = {
      {"municipality 411 pays no health contribution", [](TStamdataRec& st) { st.KommuneNr[0] = 411; },
       [](const TfSatser& v, const TStamdataRec&) {
         EXPECT_EQ(v.Tekst("lSundPct1"), "0,00");
         EXPECT_EQ(v.Tekst("lStatPct1"), "26,04");
       }},
      {"limited liability", [](TStamdataRec& st) { st.FBegrSkpl = 1; },
       [](const TfSatser& v, const TStamdataRec&) {
         EXPECT_EQ(v.Tekst("labKomm1"), "Begrænset skattepligt");
         EXPECT_EQ(v.Tekst("lKomPct1"), "24,00");
         EXPECT_EQ(v.Tekst("lKirkePct1"), "0");
         EXPECT_EQ(v.Tekst("lMaxPct1"), "58,04");
       }},
      {"left the church with effect from 1 January",
       [jan1](TStamdataRec& st) {
         st.Medlem[0] = 0;
         st.IndUdMeldtDato[0] = jan1;
       },
       [](const TfSatser& v, const TStamdataRec& st) {
         EXPECT_EQ(v.Tekst("lKirkePct1"), "0,00");
         EXPECT_EQ(v.Tekst("lMaxPct1"), Pct(34.04 + st.Satser[0].KommunePct)) << "no church tax in the maximum";
       }},
      {"left the church on 1 July",
       [jul1](TStamdataRec& st) {
         st.Medlem[0] = 0;
         st.IndUdMeldtDato[0] = jul1;
       },
       [](const TfSatser& v, const TStamdataRec& st) {
         ASSERT_NE(st.Satser[0].KirkePct, 0);
         EXPECT_EQ(v.Tekst("lKirkePct1"), "0,876");
         EXPECT_EQ(v.Tekst("lMaxPct1"), "58,716");
       }},
      {"own rates above the tax ceiling",
       [](TStamdataRec& st) {
         st.SelvDef[0] = 1;
         st.Satser[0].KommunePct = 27.0;
         st.Satser[0].KirkePct = 0.8;
       },
       [](const TfSatser& v, const TStamdataRec&) {
         EXPECT_EQ(v.Tekst("lSkraaPct1"), "-2,04");
         EXPECT_EQ(v.Tekst("lStatPct1"), "32,00");
         EXPECT_EQ(v.Tekst("lKomPct1"), "27,00");
         EXPECT_EQ(v.Tekst("lMaxPct1"), "59,80");
       }},
  };
  MakeComputed(2);
  const TStamdataRec gemt = Form->Session.StamData().Rec;
  for (const TSatsCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Form->CloseChildForms();
    QApplication::processEvents();
    Form->Session.StamData().Rec = gemt;
    c.Stam(Form->Session.StamData().Rec);
    TfSatser* v = Open();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->isVisible());
    c.Tjek(*v, Form->Session.StamData().Rec);
    if (std::string(c.Navn).rfind("limited", 0) == 0) SaveScreenshot(v, "satser_begraenset");
  }
}

TEST_F(SatserTest, AComputationRefillsTheOpenView) {
  MakeComputed(2);
  TfSatser* v = Open();
  ASSERT_TRUE(v);
  ASSERT_EQ(v->Tekst("lSundPct1"), "8,00");
  Form->Session.StamData().Rec.KommuneNr[0] = 411;
  ASSERT_TRUE(Form->Beregn(true));
  EXPECT_EQ(v->Tekst("lSundPct1"), "0,00");
}

TEST_F(SatserTest, ARefusedComputationLeavesTheViewUnshown) {
  MakeComputed(2);
  Form->Beregningsdriver = [](bool) { return false; };
  TfSatser* v = Open();
  ASSERT_TRUE(v) << "made, but not shown";
  EXPECT_FALSE(v->isVisible());
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  v = Open();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->isVisible());
}

TEST(SatserPlacering, BelowTheMainWindowAsWideAsIt) {
  struct TCase {
    const char* Navn;
    QRect Main;
    bool MainMax;
    int Hoejde, Skaerm;
    QRect Forventet;
  } const cases[] = {
      {"normal", {10, 0, 1000, 60}, false, 517, 768, {10, 58, 1000, 517}},
      {"main window maximised", {0, 0, 1280, 60}, true, 517, 1024, {0, 58, 1280, 968}},
      {"taller than the screen", {0, 20, 800, 60}, false, 900, 768, {0, 78, 800, 692}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TfSatser::BelowMainForm(c.Main, c.MainMax, c.Hoejde, c.Skaerm), c.Forventet) << c.Navn;
}

TEST_F(SatserTest, TheViewCannotBeMadeSmallerThanItsMinimum) {
  MakeComputed(2);
  TfSatser* v = Open();
  ASSERT_TRUE(v);
  TMinMaxInfo info;
  v->GetMinMaxInfo(info);
  EXPECT_EQ(info.MinTrackSize, QSize(600, 491));
  EXPECT_EQ(v->minimumSize(), QSize(600, 491));
  EXPECT_TRUE(v->Placed());
}

}  // namespace
