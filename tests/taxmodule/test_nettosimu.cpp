// The net-salary calculator and the tax simulation over customers computed as the program
// computes them: their windows from the main window's menu, the kernel's answers shown, bad
// amounts refused, and the customer's file, records and results left as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/numdate.h"
#include "common/pdftools.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/prtview.h"
#include "kit/printer/tqprint.h"
#include "kit/controls/cjusted.h"
#include "kit/windows/ctqbtn.h"
#include "kit/controls/ovcpfex.h"
#include "modalanswers.h"
#include "shellfixture.h"
#include "taxcalc/trials/nettoloen.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/results/resvisninger.h"
#include "taxmodule/results/unetto.h"
#include "taxmodule/results/usimu.h"

namespace {

template <class T>
std::string Bytes(const T& t) {
  return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

class TrialWindowTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterResultatVinduer();
    RegisterNettoloen();
    RegisterSimulering();
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  }
  // The demo's single earner or couple, saved and computed.
  void MakeDemo(uint8_t civilstand) {
    Path = MakeKunde(civilstand == 2 ? "10001.9D1" : "10002.9D1", civilstand == 2 ? 385000 : 462000, civilstand);
    if (civilstand != 2) {
      SetLoen(2, 398500);
      Form->SetDataChanged(true);
      ASSERT_TRUE(Form->SaveKunde());
    }
    ASSERT_TRUE(Form->Beregn(true));
    Fil = FilBytes(Path);
    Kunde = Bytes(Form->Session.Kunde());
    Resultater = Bytes(*Form->Session.ResultatRecords());
  }
  // What must hold after a trial window: nothing of the customer changed, and a result view
  // opened now shows the customer's own figures.
  void CustomerUntouched() {
    EXPECT_EQ(FilBytes(Path), Fil) << "the customer file";
    EXPECT_EQ(Bytes(Form->Session.Kunde()), Kunde) << "the per-person record";
    EXPECT_EQ(Bytes(*Form->Session.ResultatRecords()), Resultater) << "the result records";
    EXPECT_FALSE(Form->IsDataChanged());
    EXPECT_TRUE(Form->Beregnet);
    Form->Handling("actHovedtal")->trigger();
    auto* o = dynamic_cast<TfResultatVisning*>(Form->AabentVindue(TVindueArt::IndkBeregnRes));
    ASSERT_TRUE(o);
    const int row = o->FindRaekke(TfIndkBeregnRes::cIndkomst, 13052);
    ASSERT_NE(row, 0);
    const double pi = Form->Session.ResultatRecords()->FoerBo[1].PersonligIndkomst;
    EXPECT_EQ(o->CellText(TfIndkBeregnRes::cIndkomst, row, 1), FormatAmount(0, 0, true, pi));
    EXPECT_EQ(Bytes(*Form->Session.ResultatRecords()), Resultater) << "the view's computation gives the same";
    o->close();
    QApplication::processEvents();
  }
  static std::string Txt(QWidget* w) { return w->property("text").toString().toStdString(); }

  std::string Path, Fil, Kunde, Resultater;
};

// ---- The net-salary calculator ----

TEST_F(TrialWindowTest, NetSalaryShowsTheKernelsGrossSalaryForTheWishedPayout) {
  MakeDemo(2);
  TModalAnswers svar;
  NettoloenResultat kerne[2];
  bool vist = false;
  svar.On<TfUNetto>([&](TfUNetto& f) {
    vist = true;
    EXPECT_FALSE(f.OvcpfRaadighed[1]->isEnabled()) << "a single customer has no person 2";
    EXPECT_FALSE(f.chAM[1]->isEnabled());
    EXPECT_FALSE(f.Print->isEnabled()) << "no printout registered";
    EXPECT_EQ(Txt(f.lblTekn), "Beregnet teknikerfradrag");
    EXPECT_EQ(Txt(f.lResBrutto[0]), "0");
    SaveScreenshot(&f, "nettoloen_enlig_foer");
    f.OvcpfRaadighed[0]->SetAsFloat(200000);
    ASSERT_TRUE(f.chAM[0]->isChecked());
    f.BeregnBtn->click();
    SaveScreenshot(&f, "nettoloen_enlig_efter");

    TNettoloenValg v;
    v.OensketLoen[0] = 200000;
    TNettoloenUdfald udfald[2];
    ASSERT_TRUE(BeregnNettoloen(*Form->Beregning.NyBeregning(), v, kerne, udfald));
    const TNettoloenBlokke::TResultat& r = f.Blokke.Resultat[0];
    EXPECT_EQ(r.Brutto, kerne[0].BruttoloenAM);
    EXPECT_EQ(Txt(f.lResBrutto[0]), FormatAmount(0, 0, true, kerne[0].BruttoloenAM));
    EXPECT_EQ(Txt(f.lResZedi[0]), FormatAmount(0, 0, true, kerne[0].ZediUdenBidrag));
    EXPECT_EQ(Txt(f.lResBidrag[0]), FormatAmount(0, 0, true, kerne[0].BidragIAlt));
    EXPECT_EQ(Txt(f.lResRaadighed[0]), FormatAmount(0, 0, true, r.Udbetaling));
    EXPECT_LE(std::abs(r.Udbetaling - 200000), 0.49);
    EXPECT_GT(r.Bidrag, 0);
    EXPECT_EQ(Txt(f.lResBrutto[1]), "0");
    // The printout's figures: the customer's own final result.
    const PersonResultat& pr = Form->Session.ResultatRecords()->BResult[1];
    const double(&t)[5] = f.Blokke.Tal[0].Tal;
    EXPECT_EQ(t[0], pr.PersonligIndkomst);
    EXPECT_EQ(t[3], pr.PersonligIndkomst + pr.Kapitalindkomst - pr.LigningsFradrag);
    EXPECT_EQ(t[4], 385000);
    EXPECT_EQ(f.Blokke.Input[0].OensketUdbetaling, 200000);
    f.LukBtn->click();
  });
  Form->Handling("mNettoLoen")->trigger();
  ASSERT_TRUE(vist);
  EXPECT_TRUE(svar.Unexpected.empty());
  CustomerUntouched();
}

TEST_F(TrialWindowTest, NetSalaryRefusesAPayoutThatIsNoAmountAndKeepsTheLabelsOfAFailedSearch) {
  MakeDemo(1);
  TfUNetto f(Form.get(), Form->Session, Form->Beregning);
  f.EnsureCreated();
  f.SetPersons(true);
  EXPECT_TRUE(f.OvcpfRaadighed[1]->isEnabled());
  EXPECT_TRUE(f.chTekn[1]->isEnabled());
  f.OvcpfRaadighed[0]->SetAsFloat(250000);
  f.OvcpfRaadighed[1]->SetAsFloat(200000);
  ASSERT_TRUE(f.Beregn());
  SaveScreenshot(&f, "nettoloen_par");
  const std::string brutto1 = Txt(f.lResBrutto[0]), brutto2 = Txt(f.lResBrutto[1]);
  EXPECT_NE(brutto2, "0");

  Prompt->Messages.clear();
  f.OvcpfRaadighed[1]->SetEditText("12x");
  EXPECT_FALSE(f.Beregn());
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0].rfind("Ønsket lønudbetaling for person 2 er ikke et gyldigt beløb", 0), 0u)
      << Prompt->Messages[0];

  // Person 1 no longer liable in the year: the search cannot be made.
  f.OvcpfRaadighed[1]->SetAsFloat(200000);
  Prompt->Messages.clear();
  TStamdataRec& st = Form->Session.StamData().Rec;
  const TStamdataRec gemt = st;
  st.SkplStart[0] = st.SkplSlut[0] = 0;
  EXPECT_FALSE(f.Beregn());
  st = gemt;
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Nettolønsberegning kan ikke gennemføres");
  EXPECT_EQ(Txt(f.lResBrutto[0]), brutto1);
  EXPECT_EQ(Txt(f.lResBrutto[1]), brutto2);
  CustomerUntouched();
}

TEST_F(TrialWindowTest, NetSalaryLocksTheResearcherAfterTheNoticeAndPrintsThroughTheRegistry) {
  MakeDemo(1);
  Form->Session.StamData().Rec.Pgf48E[1] = 1;
  TNettoloenBlokke udskrevet;
  int udskrifter = 0;
  VinduesFabrikker().NettoloenUdskrift = [&](TMainForm&, const TNettoloenBlokke& b, uint8_t sprog) {
    udskrevet = b;
    udskrifter += 1 + sprog;
  };
  TModalAnswers svar;
  bool vist = false;
  svar.On<TfUNetto>([&](TfUNetto& f) {
    vist = true;
    EXPECT_TRUE(f.OvcpfRaadighed[0]->isEnabled());
    EXPECT_FALSE(f.OvcpfRaadighed[1]->isEnabled()) << "the researcher";
    EXPECT_FALSE(f.chTekn[1]->isEnabled());
    EXPECT_TRUE(f.Print->isEnabled());
    f.OvcpfRaadighed[0]->SetAsFloat(300000);
    f.PrintEnglesk->click();
    f.LukBtn->click();
  });
  Form->Handling("mNettoLoen")->trigger();
  ASSERT_TRUE(vist);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages[0], "Programmet kan ikke beregne nettoløn for personer omfattet af KSL §§ 48 E-F (forskerindkomst)");
  EXPECT_EQ(udskrifter, 2) << "once, in English";
  EXPECT_EQ(udskrevet.Input[0].OensketUdbetaling, 300000);
  EXPECT_GT(udskrevet.Resultat[0].Brutto, 300000);
  EXPECT_EQ(udskrevet.Resultat[1].Brutto, 0);
}

// The net-salary printout on the program's printer, through the preview, into PDF files.
class NetSalaryPrintTest : public TrialWindowTest {
protected:
  void SetUp() override {
    TrialWindowTest::SetUp();
    RegisterNettoloenUdskrift();
    // The report texts beside the program, as the program folder has them.
    for (const char* stem : {"basis", "Netto"})
      for (const char* ext : {"DK", "UK"}) {
        const std::string navn = std::string(stem) + "_09." + ext;
        std::filesystem::copy_file(std::string(KV_TEXTS) + "/" + navn, Dir.Sandbox.Dir.File("program/" + navn),
                                   std::filesystem::copy_options::overwrite_existing);
      }
  }
  void TearDown() override {
    TQPrinter().SetOutputFileName("");
    TrialWindowTest::TearDown();
  }
};

TEST_F(NetSalaryPrintTest, TheCouplesPrintoutInBothLanguages) {
  MakeDemo(1);
  const std::string pdf[2] = {Dir.Sandbox.Dir.File("nettoloen_dk.pdf"), Dir.Sandbox.Dir.File("nettoloen_uk.pdf")};
  TModalAnswers svar;
  int forhaandsvist = 0;
  svar.On<TViewForm>([&](TViewForm& v) {
    ++forhaandsvist;
    v.PrintBtnClick();
  });
  std::string udbetaling[2][2];
  int trin = 0;
  // With a PDF file as the printer, the print from the preview asks for a file of its own.
  std::vector<std::string> forslag;
  const TPdfFilDialog gammel = PdfFilDialog();
  PdfFilDialog() = [&](const std::string& f) {
    forslag.push_back(f);
    return pdf[std::min<std::size_t>(forslag.size(), 2) - 1];
  };
  // Each print opens the preview after the handler has returned; the form is answered again
  // when the preview is closed.
  svar.On<TfUNetto>([&](TfUNetto& f) {
    if (trin < 2) {
      EXPECT_TRUE(f.Print->isEnabled());
      EXPECT_TRUE(f.PrintEnglesk->isEnabled());
      f.OvcpfRaadighed[0]->SetAsFloat(300000);
      f.OvcpfRaadighed[1]->SetAsFloat(250000);
      TQPrinter().SetOutputFileName(pdf[trin]);
      QTimer::singleShot(0, trin == 0 ? f.Print : f.PrintEnglesk, &QPushButton::click);
      ++trin;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      const double u = f.Blokke.Resultat[i].Udbetaling;
      udbetaling[0][i] = FormatAmount(0, 0, true, u);
      udbetaling[1][i] = FormatAmount(0, 0, true, u);
      std::replace(udbetaling[1][i].begin(), udbetaling[1][i].end(), '.', ',');
    }
    f.LukBtn->click();
  });
  Form->Handling("mNettoLoen")->trigger();
  PdfFilDialog() = gammel;
  EXPECT_EQ(forhaandsvist, 2);
  ASSERT_EQ(forslag.size(), 2u);
  const std::string kunde = std::filesystem::path(Form->KundeFilIBrug()).stem().string();
  EXPECT_EQ(forslag[0], (std::filesystem::path(pdf[0]).parent_path() / (kunde + " Nettoløn.pdf")).string());
  EXPECT_EQ(forslag[1], (std::filesystem::path(pdf[1]).parent_path() / (kunde + " Net salary.pdf")).string());
  EXPECT_TRUE(svar.Unexpected.empty());
  for (int sprog = 0; sprog < 2; ++sprog) {
    SCOPED_TRACE(sprog);
    ASSERT_EQ(PdfPageCount(pdf[sprog]), 1);
    const std::string tekst = PdfText(pdf[sprog]);
    EXPECT_NE(tekst.find(sprog == 0 ? "Nettolønsberegning for indkomståret 2009" : "Net salary computation"),
              std::string::npos) << tekst;
    EXPECT_NE(tekst.find(sprog == 0 ? "300.000" : "300,000"), std::string::npos) << tekst;
    for (const std::string& u : udbetaling[sprog]) EXPECT_NE(tekst.find(u), std::string::npos) << u << tekst;
    EXPECT_EQ(tekst.find("FEJL"), std::string::npos) << tekst;
    SavePdfScreenshots(pdf[sprog], sprog == 0 ? "nettoloen_dk" : "nettoloen_uk");
  }
  CustomerUntouched();
}

TEST_F(NetSalaryPrintTest, AFailedRecomputationPrintsNothing) {
  MakeDemo(2);
  TModalAnswers svar;
  int forhaandsvist = 0;
  svar.On<TViewForm>([&](TViewForm& v) {
    ++forhaandsvist;
    v.PVExitButtonClick();
  });
  svar.On<TfUNetto>([&](TfUNetto& f) {
    f.OvcpfRaadighed[0]->SetAsFloat(200000);
    // Not liable in the year: the search cannot be made.
    TStamdataRec& st = Form->Session.StamData().Rec;
    const TStamdataRec gemt = st;
    st.SkplStart[0] = st.SkplSlut[0] = 0;
    Prompt->Messages.clear();
    f.Print->click();
    st = gemt;
    f.LukBtn->click();
  });
  Form->Handling("mNettoLoen")->trigger();
  EXPECT_EQ(forhaandsvist, 0);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Nettolønsberegning kan ikke gennemføres");
}

// ---- The simulation ----

TEST_F(TrialWindowTest, SimulationOfTheDefaultIntervalShowsTableAndChart) {
  MakeDemo(1);
  TModalAnswers svar;
  // Each window is answered twice: when it opens (it opens the next one, after the handler has
  // returned) and when it is active again.
  int valg = 0, tabel = 0, graf = 0;
  svar.On<TfSimuGra>([&](TfSimuGra& g) {
    ++graf;
    g.resize(800, 480);
    SaveScreenshot(&g, "simulering_graf");
    EXPECT_EQ(g.BarChart->title().toStdString(), "Personlig indkomst");
    EXPECT_EQ(g.Series1->count(), 21);
    g.Close();
  });
  svar.On<TfVisSimu>([&](TfVisSimu& v) {
    if (tabel++) {
      v.Close();
      return;
    }
    SaveScreenshot(&v, "simulering_tabel");
    EXPECT_EQ(Txt(v.lTxt), "Marginalskatteprocent ved ændret personlig indkomst");
    EXPECT_EQ(v.Tekst("lBel1"), "0");
    EXPECT_EQ(v.Tekst("lBel2"), "20.000");
    EXPECT_EQ(v.Tekst("lBel21"), "400.000");
    EXPECT_EQ(v.Tekst("lBel112"), "200.000");
    EXPECT_EQ(v.Tekst("lPct112"), v.Tekst("lPct11"));
    QTimer::singleShot(0, v.GrafBtn, &QPushButton::click);
  });
  svar.On<TfSimu1>([&](TfSimu1& s) {
    if (valg) {
      // The notice of the running simulation lets the timer in before the table is shown.
      if (!tabel) return;
      ++valg;
      for (int k = 0; k < 21; ++k) EXPECT_EQ(s.Tabel[k].Beloeb, 20000.0 * k) << k;
      // The personal income replaced by 0 to 400 000: the middle and top tax above 347 200.
      EXPECT_GT(s.Tabel[10].Sats, 30);
      EXPECT_GT(s.Tabel[20].Sats, s.Tabel[10].Sats + 15);
      s.LukBtn->click();
      return;
    }
    EXPECT_TRUE(s.radST4->isEnabled());
    EXPECT_EQ(s.edFirst->Text(), "0");
    EXPECT_EQ(s.edLast->Text(), "400.000");
    SaveScreenshot(&s, "simulering_valg");
    ++valg;
    QTimer::singleShot(0, s.StartSimBtn, &QPushButton::click);
  });
  Form->Handling("actSimu")->trigger();
  EXPECT_EQ(valg, 2);
  EXPECT_EQ(tabel, 2);
  EXPECT_EQ(graf, 1);
  EXPECT_TRUE(svar.Unexpected.empty());
  CustomerUntouched();
}

TEST_F(TrialWindowTest, SimulationChoicesAndAmounts) {
  MakeDemo(2);
  TfSimu1 s(Form.get(), Form->Beregning);
  s.EnsureCreated();
  s.SetPersons(false);
  for (QRadioButton* r : {s.radST2, s.radST3, s.radST4}) EXPECT_FALSE(r->isEnabled());
  uint8_t person = 0, konsekvens = 0;
  s.radST4->setChecked(true);
  s.GetChoice(person, konsekvens);
  EXPECT_EQ(person, 1);
  EXPECT_EQ(konsekvens, 1);

  // First equal to last: every point at the same amount.
  s.edFirst->SetText("100.000");
  s.edLast->SetText("100.000");
  ASSERT_TRUE(s.Simuler());
  for (const TMarginalPunkt& p : s.Tabel) EXPECT_EQ(p.Beloeb, 100000);

  // More deductions lower the tax: a positive rate.
  s.radIT3->setChecked(true);
  s.edFirst->SetText("0");
  s.edLast->SetText("40.000");
  ASSERT_TRUE(s.Simuler());
  EXPECT_EQ(s.GetIncomeType(), 3);
  for (const TMarginalPunkt& p : s.Tabel) EXPECT_GT(p.Sats, 0) << p.Beloeb;
  EXPECT_EQ(s.Interval[0][2][1], 40000);

  Prompt->Messages.clear();
  const TMarginalTabel foer = s.Tabel;
  s.edLast->setText("4x0");
  EXPECT_FALSE(s.Simuler());
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0].rfind("Sidste beløb i beregningsinterval er ikke et gyldigt beløb", 0), 0u);
  EXPECT_EQ(Bytes(s.Tabel), Bytes(foer)) << "nothing ran";
  CustomerUntouched();
}

TEST_F(TrialWindowTest, SimulationOfAPartYearCustomerIsRefused) {
  MakeDemo(2);
  Form->Session.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  TModalAnswers svar;
  bool vist = false;
  svar.On<TfSimu1>([&](TfSimu1& s) {
    vist = true;
    s.LukBtn->click();
  });
  Form->Handling("actSimu")->trigger();
  EXPECT_FALSE(vist);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Der kan ikke laves simulation på delårs-beløb.");
}

TEST(SimuleringGraf, BelowTheMainWindowWithinTheWorkArea) {
  const QRect work(0, 0, 1280, 1000);
  struct TCase {
    const char* Navn;
    QRect Main;
    bool Max, Stretch;
    QSize Size;
    QRect Forventet;
  } const cases[] = {
      {"as made", {100, 0, 900, 60}, false, false, {640, 420}, {100, 60, 640, 420}},
      {"stretched to the work area's edge", {100, 0, 900, 60}, false, true, {640, 420}, {100, 60, 1180, 420}},
      {"stretched as the maximised main window", {0, 0, 1280, 60}, true, true, {640, 420}, {0, 60, 1280, 420}},
      {"cut to the work area", {0, 700, 800, 60}, false, false, {640, 420}, {0, 760, 640, 240}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TfSimuGra::FitBelow(c.Main, c.Max, work, c.Stretch, c.Size), c.Forventet) << c.Navn;
}

}  // namespace
