// The result windows of the business module (the simulations, the tax computation, the year-end
// specification), the dialogs before a simulation and the printouts of the simulations' print
// buttons, on the open customer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QPointer>
#include <QTimer>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <set>

#include "base/numdate.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "business/apprint.h"
#include "business/core/virkflag.h"
#include "business/core/virksim.h"
#include "business/forms/ubasis.h"
#include "business/forms/uhovtal.h"
#include "business/forms/uvirkindtast.h"
#include "business/printouts/viudsim.h"
#include "business/results/usimdlg.h"
#include "business/results/usimulering.h"
#include "business/results/usimvalg.h"
#include "business/results/usimvis.h"
#include "business/results/uskatber.h"
#include "business/results/uultber.h"
#include "business/shell/uprint.h"
#include "common/freedwindows.h"
#include "common/pdftools.h"
#include "kit/controls/cjusted.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/prtview.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/msgdlg.h"
#include "kit/widgets/textwidth.h"
#include "kit/windows/ctqbtn.h"
#include "print/prtfixed.h"
#include "print/prthefo.h"
#include "tools/common/kvtool.h"
#include "tools/kvvirk/kvvirkrun.h"
#include "base/progpaths.h"
#include "virkmodulfixture.h"

namespace {

const bool NoCupsForSim = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class SimVinduer : public VirkModulTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoCupsForSim);
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterSimulering();
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
    TQPrinter().SetOutputFileName("");
    // The PDF file dialog answers the test's file, or keeps the proposal.
    GammelPdfDialog = PdfFilDialog();
    PdfFilDialog() = [this](const std::string& forslag) {
      PdfForslag.push_back(forslag);
      return PdfSvar.empty() ? forslag : PdfSvar;
    };
  }
  void TearDown() override {
    PdfFilDialog() = GammelPdfDialog;
    TQPrinter().SetOutputFileName("");
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  TPdfFilDialog GammelPdfDialog;
  std::vector<std::string> PdfForslag;
  std::string PdfSvar;
  // Married or single; Virk: the persons with a VSO business.
  void Kunde(bool gift, std::vector<int> virk) {
    MakeKunde(TKundeIndhold{}
                  .MedStam([gift](TStamdataRec& st) {
                    st.CivilSt = gift ? 1 : 2;
                    st.FSamlevAegte = gift;
                    st.KommuneNr[0] = 751;
                  })
                  .MedZedi([](TKundeSession& z) { z.Kunde().RecInd.Belob(FeltOfs("1201")).SetBel(1, 1, 300000); })
                  .MedVirk([virk](TVirkSession& v) {
                    for (int p : virk) {
                      TVirkRecord& r = AddNamedVirk(v, static_cast<uint8_t>(p), p == 1 ? 100 : 0);
                      r.AntalMaaneder = 12;
                      r.Hovedtal.Set(htResultatFoerRenter, 500000);
                      r.Hovedtal.Set(htSkattemaessigtResultat, 500000);
                      v.Person(p).Ordning = cOrdningVSO;
                    }
                    UpdateVirkPersoner(v);
                    SumPersonHovedtal(v);
                  }));
    Open();
    Form->Virk.UdskudtZediPct = 0.42;
    Form->Virk.UdskudtAMPct = 0.08;
  }
  static std::string Tekst(TfVirkIndtast& w, int row, int col = 0) { return w.Grid.Cell(row, col).Text; }
};

// The window shown at its design size, as the desktop lays it out, then photographed.
void Zeig(QWidget& w, const std::string& name) {
  w.show();
  QApplication::processEvents();
  SaveScreenshot(&w, name);
}

// A window made as the program makes it, owned by the test.
template <class W, class... A>
std::unique_ptr<W> Lav(A&&... args) {
  return std::unique_ptr<W>(CreateForm<W>(std::forward<A>(args)...));
}

SchemeComparison Nummereret() {
  SchemeComparison c;
  for (int n = 1; n <= cSchemeAmounts; ++n) {
    c.At(1, n) = n * 1000;
    c.At(2, n) = n;
    c.At(3, n) = n * 1001;
  }
  return c;
}

TEST_F(SimVinduer, SchemeComparisonWindow) {
  for (bool gift : {false, true}) {
    SCOPED_TRACE(gift ? "a couple" : "a single person");
    Kunde(gift, {1});
    auto* w = static_cast<TfSimValg*>(VirkVinduer().SimValg(*Form, gift ? 2 : 1));
    ASSERT_NE(w, nullptr);
    Form->SimValgForm = w;
    w->FormActivate();
    EXPECT_EQ(w->RowCount(), 81);
    EXPECT_EQ(Tekst(*w, 0), gift ? "Anne Hansen og Bo Hansen" : "Anne Hansen");
    EXPECT_EQ(Tekst(*w, 0, 1), " Person 1");
    EXPECT_EQ(w->Grid.IsColHidden(2), !gift);
    EXPECT_EQ(w->Grid.IsColHidden(3), !gift);
    EXPECT_EQ(Tekst(*w, 1), "Udskudt skat: 42,00 %");
    EXPECT_EQ(Tekst(*w, 2), "Udskudt AM-bidrag:  8,00 %");
    EXPECT_EQ(Tekst(*w, 4), "Virksomhedsordningen (VSO)");
    EXPECT_EQ(Tekst(*w, 9), "Samlet skat og udskudt skat i VSO");
    EXPECT_EQ(Tekst(*w, 81), "Indtægtsført konjunkturudligning til beskatning 2008");
    EXPECT_EQ(w->Caption(), "Simulering på valg af ordning");
    delete w;
  }
}

TEST_F(SimVinduer, SchemeComparisonRowsTakeEachAmountOnce) {
  Kunde(true, {1, 2});
  auto wp = Lav<TfSimValg>(*Form, 2, Nummereret());
  TfSimValg& w = *wp;
  // Row: amount number, by the table of the window.
  const std::pair<int, int> rader[] = {{5, 1}, {8, 4}, {9, 5}, {10, 54}, {11, 55}, {12, 6}, {18, 11}, {25, 15},
                                       {34, 21}, {52, 33}, {53, 34}, {72, 47}, {79, 68}, {80, 69}, {81, 53}};
  for (const auto& [row, n] : rader) {
    EXPECT_EQ(w.Values[static_cast<std::size_t>(row)][1], n * 1000) << row;
    EXPECT_EQ(w.Values[static_cast<std::size_t>(row)][3], n * 1001) << row;
  }
  std::set<double> set;
  for (int r = 1; r <= w.RowCount(); ++r)
    if (w.Values[static_cast<std::size_t>(r)][1] != 0) set.insert(w.Values[static_cast<std::size_t>(r)][1]);
  EXPECT_EQ(set.size(), 69u);
  // A dropped amount changes nothing and says nothing.
  Prompt->Messages.clear();
  w.InputTable1->OnCalculatorDrop(5, 1, "100");
  EXPECT_EQ(w.Values[5][1], 1000);
  EXPECT_TRUE(Prompt->Messages.empty());
  Zeig(w, "virk_simvalg");
}

TEST_F(SimVinduer, SimulationTableWindow) {
  Kunde(false, {1});
  SimulationTable t{};
  for (int k = 0; k < cSimPoints; ++k) t[static_cast<std::size_t>(k)] = {k * 5000.0, k + 0.4, k + 0.5, -k - 0.5, 7};
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    const int kind = SimulationKind(3, variant);
    auto wp = Lav<TfSimVis>(*Form, variant, 1, t, kind);
    TfSimVis& w = *wp;
    const int foerste = variant == 1 ? 4 : 1;
    EXPECT_EQ(w.RowCount(), variant == 1 ? 24 : 21);
    if (variant == 1) {
      EXPECT_EQ(Tekst(w, 1), "Udskudt zedi/AM:");
      EXPECT_EQ(Tekst(w, 2), " 42,00 %");
      EXPECT_EQ(Tekst(w, 3), "  8,00 %");
    }
    EXPECT_EQ(Tekst(w, foerste), " 1");
    EXPECT_EQ(Tekst(w, foerste + 8), " 9");
    EXPECT_EQ(Tekst(w, foerste + 20), "21");
    EXPECT_EQ(Tekst(w, 0), "Anne Hansen");
    EXPECT_EQ(Tekst(w, 0, 1), "Personlig indkomst");
    EXPECT_EQ(Tekst(w, 0, 2), GetSimulationColumnTexts(kind).Amounts[0]);
    EXPECT_EQ(w.NoteBook->tabText(0).toStdString(), GetSectionTitle(kind));
    EXPECT_EQ(w.FormHelpContext(), SimulationHelpContext(kind));
    // Whole kroner, half away from zero.
    EXPECT_EQ(w.Values[static_cast<std::size_t>(foerste + 20)][1], 100000);
    EXPECT_EQ(w.Values[static_cast<std::size_t>(foerste + 20)][3], 21);
    EXPECT_EQ(w.Values[static_cast<std::size_t>(foerste + 20)][4], -21);
    if (variant == 1) Zeig(w, "virk_simvis");
  }
}

// The heads of the simulation's columns ("Personlig indkomst", "Samlet skat i alt ...") wrap in
// a taller heading row instead of being cut at the column's edge.
TEST_F(SimVinduer, TheColumnHeadsWrapInsteadOfBeingCut) {
  Kunde(false, {1});
  SimulationTable t{};
  for (int variant : {1, 2, 3}) {
    SCOPED_TRACE(variant);
    auto w = Lav<TfSimVis>(*Form, variant, 1, t, SimulationKind(3, variant));
    w->show();
    QApplication::processEvents();
    const int head = w->Grid.RowHeights[0] ? w->Grid.RowHeights[0] : w->Grid.DefaultRowHeight;
    const QFontMetrics fm(w->InputTable1->font());
    for (int c = 1; c <= 5; ++c) {
      SCOPED_TRACE(w->HeaderTexts[static_cast<std::size_t>(c)]);
      const QString text = QString::fromStdString(w->HeaderTexts[static_cast<std::size_t>(c)]).trimmed();
      const int width = w->Grid.ColWidths[static_cast<std::size_t>(c)] - 6;
      for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) EXPECT_LE(fm.horizontalAdvance(word), width);
      EXPECT_LE(fm.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, text).height(), head);
    }
  }
}

TEST_F(SimVinduer, TaxComputationWindow) {
  Kunde(true, {1});
  auto* w = static_cast<TfBeregnZedi*>(VirkVinduer().BeregnZedi(*Form, 2));
  ASSERT_NE(w, nullptr);
  Form->BeregnZediForm = w;
  w->FormActivate();
  EXPECT_EQ(Form->ActiveFormCode, 17);
  EXPECT_EQ(Tekst(*w, 0, 1), " Person 1");
  EXPECT_FALSE(w->Grid.IsColHidden(2));
  EXPECT_GT(w->Resultat[1].ZediIAlt, 0);
  for (int p = 1; p <= 2; ++p) {
    const std::vector<double> v = w->RowValues(p);
    EXPECT_DOUBLE_EQ(v[0] + v[1] + v[2], v[3]);
    EXPECT_DOUBLE_EQ(v[3], w->Resultat[p].ZediIAlt);
    EXPECT_DOUBLE_EQ(v[6], w->Resultat[p].ZediIAlt + w->Resultat[p].BruttoZediSm);
    EXPECT_EQ(w->Values[4][static_cast<std::size_t>(p)], RoundByRule(1, v[3]));
  }
  Zeig(*w, "virk_beregnzedi");
  w->FitBelowMainForm(true);
  EXPECT_TRUE(w->Placed);

  {
    SCOPED_TRACE("shown again under the maximised main window");
    w->Placed = false;
    Form->Virk.Person(1).DispositionGodkendt = Form->Virk.Person(2).DispositionGodkendt = true;
    Form->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(IsDispositionKomplet(Form->Virk));
    Form->ReshowComputation();
    EXPECT_TRUE(w->Placed);
    Form->setWindowState(Qt::WindowNoState);
  }

  SCOPED_TRACE("a late activation of a closed window");
  TCloseAction action = TCloseAction::caNone;
  w->FormClose(action);
  EXPECT_EQ(action, TCloseAction::caFree);
  EXPECT_TRUE(w->Closed);
  EXPECT_TRUE(Form->BeregnZediForm.isNull());
  Form->ActiveFormCode = 0;
  w->Values[4][1] = 12345;
  w->FormActivate();
  EXPECT_EQ(Form->ActiveFormCode, 0);
  EXPECT_EQ(w->Values[4][1], 12345);
  delete w;
}

TEST_F(SimVinduer, YearEndSpecificationOfPerson2Alone) {
  Kunde(true, {2});
  TVSOKontoOversigt o{};
  for (int n = 0; n < cVSOKontoOversigtAntal; ++n) o[static_cast<std::size_t>(cVSOKontoOversigtAntal + n)] = n + 1;
  auto* w = static_cast<TfBeregnUlt*>(VirkVinduer().BeregnUlt(*Form, o, 2, 2));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->RowCount(), 40);
  EXPECT_TRUE(w->Grid.IsColHidden(1));
  EXPECT_FALSE(w->Grid.IsColHidden(2));
  EXPECT_EQ(Tekst(*w, 0, 2), " Person 2");
  // Heading rows take no amount: amount 1 is row 2, 37 the last row.
  EXPECT_EQ(w->Values[2][2], 1);
  EXPECT_EQ(w->Values[40][2], 37);
  EXPECT_EQ(w->Values[16][2], 14);
  Zeig(*w, "virk_beregnult");
  delete w;
}

// ---- Dialogs ----

TEST_F(SimVinduer, RatesDialog) {
  Kunde(false, {1});
  TVirkSession& v = Form->Virk;
  {
    SCOPED_TRACE("OK untouched stores nothing");
    std::unique_ptr<TfSimPct> d(CreateForm<TfSimPct>(Form.get(), v));
    d->LoadRates();
    EXPECT_EQ(d->ZediPct->text().toStdString(), "42,00");
    // Wide enough that the desktop shows the caption whole, the OK button still at the right.
    EXPECT_GE(d->Width(), WindowWidthForTitle(d->Caption()));
    EXPECT_EQ(d->TQOk1->geometry().right(), d->Width() - 96);
    d->TQOk1Click();
    EXPECT_EQ(d->ModalResult(), TModalResult::mrCancel);
    SaveScreenshot(d.get(), "virk_simpct");
  }
  struct TCase {
    const char* Zedi;
    const char* AM;
    TModalResult Svar;
    const char* Besked;
    double NyZedi;
  };
  const TCase cases[] = {
      {"45,5", "8,00", TModalResult::mrOk, nullptr, 0.455},
      {"45.5", "8,00", TModalResult::mrOk, nullptr, 0.455},
      {"", "8,00", TModalResult::mrNone, "Skatteprocent skal altid udfyldes.", 0.42},
      {"42,00", "", TModalResult::mrNone, "Ambi-procent skal altid udfyldes.", 0.42},
      {"4x", "8,00", TModalResult::mrNone, "Den angivne skatteprocent er ikke lovlig.", 0.42},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Zedi);
    Prompt->Messages.clear();
    v.UdskudtZediPct = 0.42;
    std::unique_ptr<TfSimPct> d(CreateForm<TfSimPct>(Form.get(), v));
    d->LoadRates();
    d->ZediPct->setText(QString::fromUtf8(c.Zedi));
    d->AmbiPct->setText(QString::fromUtf8(c.AM));
    d->TQOk1Click();
    EXPECT_EQ(d->ModalResult(), c.Svar);
    if (c.Svar == TModalResult::mrOk) d->StoreRates();
    EXPECT_NEAR(v.UdskudtZediPct, c.NyZedi, 1e-12);
    if (c.Besked) {
      ASSERT_FALSE(Prompt->Messages.empty());
      EXPECT_EQ(Prompt->Messages.back(), c.Besked);
    }
  }
  {
    SCOPED_TRACE("a rate with thousandths shows them and keeps them when the other rate changes");
    v.UdskudtZediPct = 0.52036;
    std::unique_ptr<TfSimPct> d(CreateForm<TfSimPct>(Form.get(), v));
    d->LoadRates();
    EXPECT_EQ(d->ZediPct->text().toStdString(), "52,036");
    d->AmbiPct->setText("9,00");
    d->TQOk1Click();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk);
    d->StoreRates();
    EXPECT_NEAR(v.UdskudtZediPct, 0.52036, 1e-12);
    EXPECT_NEAR(v.UdskudtAMPct, 0.09, 1e-12);
  }
}

TEST_F(SimVinduer, CyclicalEqualisationDialog) {
  Kunde(true, {1, 2});
  TVirkSession& v = Form->Virk;
  v.Person(1).KonjHenlPrimo.Set(0, 3000);
  v.Person(1).KonjHenlPrimo.Set(1, 2000);
  v.Person(1).IndtaegtsfoertKonj.Set(2, 700);  // above its reserve of 0
  std::unique_ptr<TfSimKonj> d(CreateForm<TfSimKonj>(Form.get(), v));
  d->LoadKonj();
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(2), 0) << "normalised on loading";
  EXPECT_TRUE(d->KonjHaev1->isEnabled());
  EXPECT_FALSE(d->KonjHaev2->isEnabled()) << "person 2 has no reserve";
  SaveScreenshot(d.get(), "virk_simkonj");
  {
    SCOPED_TRACE("a deposit and a taking to income together");
    d->Konj1->setText("10000");
    d->KonjHaev1->setText("5000");
    d->TQOk1Click();
    EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(Prompt->Messages.back(), "Der kan ikke henlægges og indtægtsføres samtidig.");
  }
  auto tag = [&](const char* beloeb) {
    d->SetModalResult(TModalResult::mrNone);
    d->Konj1->setText("");
    d->KonjHaev1->setText(beloeb);
    d->TQOk1Click();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk);
    d->StoreKonj();
  };
  tag("6000");
  EXPECT_EQ(d->Konj1->text().toStdString(), "0") << "an empty field counts as 0";
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(0), 3000);
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(1), 2000);
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(2), 0);
  tag("3000");
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(0), 3000);
  EXPECT_EQ(v.Person(1).IndtaegtsfoertKonj.Get(1), 0) << "the 32 % bucket of the earlier entry is cleared";
  EXPECT_EQ(v.Person(1).HenlaeggelseKonjunktur, 0);
  {
    SCOPED_TRACE("a deposit as the dialog shows amounts");
    d->SetModalResult(TModalResult::mrNone);
    d->Konj1->setText("50.000");
    d->KonjHaev1->setText("0");
    d->TQOk1Click();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk);
    d->StoreKonj();
    EXPECT_EQ(v.Person(1).HenlaeggelseKonjunktur, 50000);
  }
}

TEST_F(SimVinduer, BoundsDialog) {
  Kunde(false, {1});
  struct TCase {
    const char* Min;
    const char* Max;
    double Low, High;
    const char* Besked;  // told on OK when a typed bound is not the one used
  };
  const TCase cases[] = {
      {"100000", "400000", 100000, 400000, nullptr},
      {"300.000", "400.000", 300000, 400000, nullptr},  // as the simulation shows amounts
      {"100.000,00", "1.400.000", 100000, 500000,
       "Det angivne interval fra 100.000 til 1.400.000 ligger ikke inden for standardintervallet fra 0 til "
       "500.000.\r\n\r\nDer simuleres fra 100.000 til 500.000."},
      {"600000", "500000", 0, 500000,
       "Det angivne interval fra 600.000 til 500.000 ligger ikke inden for standardintervallet fra 0 til "
       "500.000.\r\n\r\nDer simuleres fra 0 til 500.000."},
      {"0", "", 0, 500000, nullptr},
      {"", "", 0, 500000, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Min) + ".." + c.Max);
    Prompt->Messages.clear();
    std::unique_ptr<TfSimOpsp> d(CreateForm<TfSimOpsp>(Form.get()));
    d->LoadBounds(15, 2, 0, 500000);
    EXPECT_EQ(d->Caption(), GetSectionTitle(15));
    EXPECT_EQ(d->Label2->text().toStdString(), "Opsparet overskud");
    d->MinIndk->setText(c.Min);
    d->MaxIndk->setText(c.Max);
    d->TQOk1Click();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk);
    double low = -1, high = -1;
    d->GetBounds(high, low);
    EXPECT_EQ(low, c.Low);
    EXPECT_EQ(high, c.High);
    if (c.Besked) {
      ASSERT_EQ(Prompt->Messages.size(), 1u);
      EXPECT_EQ(Prompt->Messages[0], c.Besked);
    } else {
      EXPECT_TRUE(Prompt->Messages.empty());
    }
    if (c.Low == 100000) SaveScreenshot(d.get(), "virk_simopsp");
  }
  {
    SCOPED_TRACE("a text that is no amount keeps the dialog open");
    Prompt->Messages.clear();
    std::unique_ptr<TfSimOpsp> d(CreateForm<TfSimOpsp>(Form.get()));
    d->LoadBounds(15, 2, 0, 500000);
    d->MinIndk->setText("1.5");
    d->TQOk1Click();
    EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], "Den angivne indkomst er ikke lovlig.\r\n\r\n" + AmountFormatHint());
  }
}

// ---- From the menu ----

// Answers each modal dialog as it opens (Answer gets it), for the scope; none is left open.
class TModalSvar {
public:
  explicit TModalSvar(std::function<void(QWidget*)> answer) : Answer(std::move(answer)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      // A dialog the answer did not end is closed (Cancel) after a while: no test hangs on it.
      if (w == Last) {
        if (++Ticks > 100) w->close();
        return;
      }
      Last = w;
      Ticks = 0;
      Seen.push_back(w->objectName().toStdString());
      Answer(w);
    });
    Timer.start(10);
  }
  std::vector<std::string> Seen;

private:
  std::function<void(QWidget*)> Answer;
  QPointer<QWidget> Last;
  int Ticks = 0;
  QTimer Timer;
};

void KlikOK(QWidget* w) {
  if (auto* d = qobject_cast<TfSimDialog*>(w)) d->TQOk1->click();
  else w->close();
}

TEST_F(SimVinduer, ChoiceOfSchemeFromTheMenu) {
  Kunde(true, {1, 2});
  Form->AlwaysMaxWindows = false;
  {
    TModalSvar svar([](QWidget* w) {
      if (auto* d = qobject_cast<TfSimPct*>(w)) d->ZediPct->setText("50,00");
      KlikOK(w);
    });
    const std::string foer = ReadFileBytes(VirkModulTest::Kunde());
    Form->miSimValgClick();
    EXPECT_EQ(svar.Seen, (std::vector<std::string>{"fSimPct", "fSimKonj"}));
    auto* w = qobject_cast<TfSimValg*>(Form->SimValgForm.data());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Form->Virk.UdskudtZediPct, 0.5);
    EXPECT_GT(w->Comparison.Get(1, 1), 0);
    EXPECT_GT(w->Comparison.Get(2, 16), 0) << "the mixed combinations of two businesses";
    // The run's trial values are taken back before its save, which then has nothing to write.
    EXPECT_TRUE(ReadFileBytes(VirkModulTest::Kunde()) == foer) << "no trial value in the file";
    QApplication::processEvents();
    EXPECT_EQ(Tekst(*w, 1), "Udskudt skat: 50,00 %");
  }
  // The rates start from the defaults at the next run.
  TModalSvar igen(KlikOK);
  Form->miSimValgClick();
  EXPECT_NE(Form->Virk.UdskudtZediPct, 0.5);
}

// A single's personal-income simulation of variant 2 from the menu, from 100,000 to 400,000;
// the dialogs it showed.
std::vector<std::string> PersonligIndkomstFraMenuen(TMainForm& m) {
  m.Virk.Person(1).MaksimumPersonligIndkomst = 400000;
  TModalSvar svar([](QWidget* w) {
    if (auto* d = qobject_cast<TfSimOpsp*>(w)) d->MinIndk->setText("100000");
    KlikOK(w);
  });
  m.SimulatePersonalIncome(2);
  return svar.Seen;
}

TEST_F(SimVinduer, PersonalIncomeFromTheMenu) {
  Kunde(false, {1});
  EXPECT_EQ(PersonligIndkomstFraMenuen(*Form), std::vector<std::string>{"fSimOpsp"}) << "variant 2 asks for no rates";
  auto* w = qobject_cast<TfSimVis*>(Form->SimVisForm.data());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Kind, 20);
  EXPECT_EQ(w->Table[0].Value, 100000);
  EXPECT_EQ(w->Table[20].Value, 400000);
  EXPECT_EQ(Form->Virk.Person(1).OensketPersonligIndkomst, 0) << "no trial survives";
}

// The tool's 21 points are the window's: bounds typed into the bounds dialog and the same bounds
// given to the tool are kept within the person's standard interval before the points are
// stepped, so no point stands beyond the interval's end; the saved profit's interval runs from
// the saving at the largest personal income up to the saving at the smallest.
TEST_F(SimVinduer, TheToolSimulatesThePointsTheWindowShows) {
  Kunde(false, {1});
  // The disposal made and handed over, as the user does before simulating.
  Form.reset();
  {
    const TPrvdLoaderSwap egenListe;
    std::ostringstream out, err;
    ASSERT_EQ(RunKvvirk({VirkModulTest::Kunde(), "vso", "handover"}, out, err), 0) << err.str();
  }
  Open();
  const TVirkPersonRec& pr = Form->Virk.Person(1);
  ASSERT_GT(pr.MaksimumPersonligIndkomst, 300000);
  ASSERT_GT(pr.OpsparingVedMinimum, 400000);
  const double maks = pr.MaksimumPersonligIndkomst;
  struct TCase {
    const char* Sim;
    const char *Min, *Max;
    double Foerste, Sidste;
    bool Besked;  // the typed interval is cut, and said
  } const cases[] = {{"pers", "300.000", "900.000", 300000, maks, true},
                     {"pers", "1", "99.999.999", 1, maks, true},
                     {"opsp", "100.000", "400.000", 100000, 400000, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Sim) + " " + c.Min + ".." + c.Max);
    TModalSvar svar([&](QWidget* w) {
      if (auto* d = qobject_cast<TfSimOpsp*>(w)) {
        d->MinIndk->setText(c.Min);
        d->MaxIndk->setText(c.Max);
      }
      KlikOK(w);
    });
    if (std::string(c.Sim) == "pers") Form->SimulatePersonalIncome(2);
    else Form->SimulateSavedProfit(2);
    auto* w = qobject_cast<TfSimVis*>(Form->SimVisForm.data());
    ASSERT_NE(w, nullptr);
    const SimulationTable vindue = w->Table;
    EXPECT_EQ(vindue.front().Value, c.Foerste);
    EXPECT_EQ(vindue.back().Value, c.Sidste);
    for (int k = 1; k < cSimPoints; ++k) EXPECT_GT(vindue[k].Value, vindue[k - 1].Value) << k;

    // The tool as a run of its own: its own loaders, beside the module's.
    const TPrvdLoaderSwap egenListe;
    std::ostringstream out, err;
    ASSERT_EQ(RunKvvirk({VirkModulTest::Kunde(), "sim", c.Sim, "--variant", "2", "--person", "1", "--low", c.Min,
                         "--high", c.Max},
                        out, err),
              0)
        << err.str();
    std::map<std::string, std::string> vaerk;
    std::istringstream in(out.str());
    for (std::string l; std::getline(in, l);)
      if (const auto k = l.find('='); k != std::string::npos) vaerk[l.substr(0, k)] = l.substr(k + 1);
    for (int k = 0; k < cSimPoints; ++k) {
      const std::string n = std::string("Sim.") + (k < 9 ? "0" : "") + std::to_string(k + 1) + ".";
      const SimulationPoint& p = vindue[static_cast<std::size_t>(k)];
      EXPECT_EQ(vaerk[n + "Value"], Amount(p.Value)) << n;
      EXPECT_EQ(vaerk[n + "Amount1"], Amount(p.Amount1)) << n;
      EXPECT_EQ(vaerk[n + "Amount4"], Amount(p.Amount4)) << n;
    }
    const std::string besked = "Der simuleres fra " + FloatToThousandsStr(c.Foerste) + " til " +
                               FloatToThousandsStr(c.Sidste) + ".";
    EXPECT_EQ(err.str().find(besked) != std::string::npos, c.Besked) << err.str();
  }
}

// Fil -> Printervalg leaves the result and simulation windows open (the printer is chosen to
// print one of them) and still closes the entry windows, which store what they hold.
TEST_F(SimVinduer, ChoosingThePrinterKeepsTheResultWindowsAndClosesTheEntryWindows) {
  RegisterHovedtal();
  Kunde(false, {1});
  PersonligIndkomstFraMenuen(*Form);
  QPointer<TfSimVis> sim = qobject_cast<TfSimVis*>(Form->SimVisForm.data());
  ASSERT_TRUE(sim);
  sim->show();
  Form->miSkatteberegningClick();
  QPointer<QWidget> beregning = Form->BeregnZediForm;
  ASSERT_TRUE(beregning);
  QPointer<TfVirkIndtast> indtast = OpenVirkIndtast(*Form, TVirkIndtastArt::Hovedtal);
  ASSERT_TRUE(indtast);
  indtast->show();
  QApplication::processEvents();
  int valgt = 0;
  VirkVinduer().Printervalg = [&](TMainForm&) {
    ++valgt;
    EXPECT_FALSE(indtast && indtast->isVisible()) << "the set-up comes after the entry windows closed";
  };
  Form->miChoosePrinterClick();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(valgt, 1);
  EXPECT_FALSE(indtast && indtast->isVisible()) << "the entry window closes";
  EXPECT_FALSE(Form->IndtastVinduer[static_cast<std::size_t>(TVirkIndtastArt::Hovedtal)].Vindue);
  ASSERT_TRUE(sim);
  EXPECT_TRUE(sim->isVisible());
  ASSERT_TRUE(beregning);
  EXPECT_TRUE(beregning->isVisible());
}

// ---- Printouts ----

std::vector<std::string> Tekster(const TFixedMetricPrinter& p) {
  std::vector<std::string> t;
  for (const std::string& call : p.Canvas.Calls)
    if (call.rfind("Text ", 0) == 0) {
      const auto a = call.find('"'), b = call.rfind('"');
      t.push_back(call.substr(a + 1, b - a - 1));
    }
  return t;
}

bool Har(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// The rows of the combinations of two schemes show only where both spouses run a business.
TEST_F(SimVinduer, SchemeComparisonHidesTheMixedCombinationsWithoutTwoBusinesses) {
  struct {
    bool gift;
    std::vector<int> virk;
    bool skjult;
  } cases[] = {{false, {1}, true}, {true, {1}, true}, {true, {1, 2}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.virk.size());
    Kunde(c.gift, c.virk);
    std::unique_ptr<TfSimValg> w(static_cast<TfSimValg*>(VirkVinduer().SimValg(*Form, c.gift ? 2 : 1)));
    ASSERT_NE(w, nullptr);
    int skjulte = 0;
    for (int r = 1; r <= w->RowCount(); ++r) skjulte += w->Grid.IsRowHidden(r);
    EXPECT_EQ(skjulte > 0, c.skjult);
    EXPECT_FALSE(w->Grid.IsRowHidden(9)) << "the single scheme's rows stay";
  }
}

// The deferred rates are texts: their lines carry no amount, so no column prints a 0.
TEST_F(SimVinduer, TheDeferredRateLinesPrintNoAmount) {
  Kunde(false, {1});
  Form->Virk.UdskudtZediPct = 0.25;
  Form->Virk.UdskudtAMPct = 0.08;
  TLinPrintLinjer l;
  AddDeferredRateLines(Form->Virk, l);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Tekst, "Udskudt skat: 25,00 %");
  EXPECT_EQ(l[1].Tekst, "Udskudt AM-bidrag:  8,00 %");
  for (const auto& line : l) EXPECT_EQ(line.Type, 2) << line.Tekst;
}

TEST_F(SimVinduer, PrintsOfTheSimulations) {
  Kunde(false, {1});
  Form->Virk.UdskudtZediPct = 0.25;
  {
    SCOPED_TRACE("a single person's comparison");
    TLinPrintLinjer l;
    AddSchemeSection(Nummereret(), cSchemeCombinations[0], 1, l);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0].Type, 9);
    EXPECT_EQ(l[1].Type, 7);
    EXPECT_EQ(l[2].Tekst, "VIRKSOMHEDSORDNINGEN");
    auto wp = Lav<TfSimValg>(*Form, 1, Nummereret());
    TfSimValg& w = *wp;
    TFixedMetricPrinter printer;
    w.Printer = &printer;
    w.UdskrivBtnClick();
    const std::vector<std::string> t = Tekster(printer);
    EXPECT_TRUE(Har(t, "PERSON 1"));
    EXPECT_FALSE(Har(t, "PERSON 2"));
    EXPECT_TRUE(Har(t, "Udskudt skat: 25,00 %"));
    EXPECT_TRUE(Har(t, "Simulering valg af ordning"));
    EXPECT_FALSE(Har(t, "PERSON 1 VSO OG PERSON 2 KAO"));
  }
  {
    SCOPED_TRACE("the simulation table");
    SimulationTable tab{};
    auto wp = Lav<TfSimVis>(*Form, 2, 1, tab, 20);
    TfSimVis& w = *wp;
    TFixedMetricPrinter printer;
    w.Printer = &printer;
    w.UdskrivBtnClick();
    const std::vector<std::string> t = Tekster(printer);
    // The row texts " 1." to "21."; the canvas draws them without the leading blank.
    TLinPrintLinjer l;
    AddSimulationTableLines(tab, l);
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[0].Type, 1);
    for (int n = 1; n <= 21; ++n) {
      EXPECT_EQ(l[static_cast<std::size_t>(n)].Tekst, FormatAmount(2, 0, false, n) + ".");
      EXPECT_TRUE(Har(t, std::to_string(n) + ".")) << n;
    }
    EXPECT_TRUE(Har(t, "Topskat person"));
  }
  for (bool gammel : {false, true}) {
    SCOPED_TRACE("\"Grafik\" as it was after a failed print");
    const std::string key = GetAppRegKey("Print");
    WriteBoolToRegDB(0, key, "Grafik", gammel);
    auto wp = Lav<TfSimValg>(*Form, 1, Nummereret());
    TfSimValg& w = *wp;
    TFixedMetricPrinter printer;
    printer.Unreachable = true;
    w.Printer = &printer;
    w.UdskrivBtnClick();
    EXPECT_EQ(ReadBoolFromRegDB(0, key, "Grafik", !gammel), gammel);
  }
}

// The simulations print the user's header design, not the one the program folder ships.
TEST_F(SimVinduer, TheSimulationsPrintTheUsersHeader) {
  Kunde(false, {1});
  for (const auto& [mappe, tekst] : {std::pair{Dir.File("program/Indstillinger"), "Leveret"},
                                     std::pair{UserSettingsFolder() + "/Indstillinger", "Eget bureau"}}) {
    fs::create_directories(mappe);
    TPrintHeaderDlg d;
    d.FileName = mappe + "/HeadVI09.dat";
    d.PrtCellsPageOne.GetCell(0)->Text = tekst;
    d.IncludeLinePageOne = {true, false, false};
    d.SaveToFile();
  }
  const std::function<void(TFixedMetricPrinter&)> udskrifter[] = {
      [this](TFixedMetricPrinter& p) {
        auto w = Lav<TfSimValg>(*Form, 1, Nummereret());
        w->Printer = &p;
        w->UdskrivBtnClick();
      },
      [this](TFixedMetricPrinter& p) {
        SimulationTable tab{};
        auto w = Lav<TfSimVis>(*Form, 2, 1, tab, 20);
        w->Printer = &p;
        w->UdskrivBtnClick();
      }};
  for (const auto& udskriv : udskrifter) {
    TFixedMetricPrinter printer;
    udskriv(printer);
    const std::vector<std::string> t = Tekster(printer);
    EXPECT_TRUE(Har(t, "Eget bureau"));
    EXPECT_FALSE(Har(t, "Leveret"));
  }
}

TEST_F(SimVinduer, ComparisonReachesThePdf) {
  Kunde(true, {1, 2});
  const std::string pdf = Dir.File("valg.pdf");
  TQPrinter().SetOutputFileName(pdf);
  PdfSvar = pdf;
  auto wp = Lav<TfSimValg>(*Form, 2, Nummereret());
  TfSimValg& w = *wp;
  w.UdskrivBtnClick();
  const std::string text = PdfText(pdf);
  for (const char* want : {"Simulering valg af ordning", "PERSON 1 VSO OG PERSON 2 KAO", "BEGGE"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace

namespace {

// A foreign business: the window's notice that the tax is right only with the foreign amounts
// entered in the tax module comes once for the window's opening, however often answering it gives
// the window back its activation; a later activation recomputes without it.
TEST_F(SimVinduer, TheForeignBusinessNoticeComesOncePerComputation) {
  Kunde(false, {1});
  Form->Virk.Virk(1).Udenlandsk = true;
  auto qt = std::make_shared<TQtPrompt>();
  TPromptOverride scope(qt);
  int notices = 0;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&notices] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (box->text().startsWith("Der er udenlandsk virksomhed.")) ++notices;
    box->defaultButton() ? box->defaultButton()->click() : box->button(QMessageBox::Ok)->click();
  });
  answer.start();
  // The events of 0,4 s served, time for a notice and its answer.
  const auto vent = [] {
    for (int i = 0; i < 40; ++i) {
      QApplication::processEvents();
      QThread::msleep(10);
    }
  };
  auto* w = static_cast<TfBeregnZedi*>(VirkVinduer().BeregnZedi(*Form, 1));
  ASSERT_NE(w, nullptr);
  Form->BeregnZediForm = w;
  w->show();
  w->activateWindow();
  vent();
  EXPECT_EQ(notices, 1);
  EXPECT_GT(w->Resultat[1].ZediIAlt, 0);
  // A new activation is a new computation, without a second notice.
  w->Resultat[1].ZediIAlt = 0;
  QWidget other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_FALSE(w->isActiveWindow());
  w->activateWindow();
  vent();
  EXPECT_EQ(notices, 1);
  EXPECT_GT(w->Resultat[1].ZediIAlt, 0);
  answer.stop();
  w->close();
  delete w;
}

}  // namespace

namespace {

// Enter in a field of a simulation's dialog presses its OK, the default button, as a click on it
// does.
// "1.234,50" typed into the whole-kroner deposit is 1.235 kroner, never 123.450: the comma is
// taken and the øre rounded, in the field as it is left and in what OK reads while it is not.
TEST_F(SimVinduer, OereTypedIntoTheCyclicalEqualisationAreRounded) {
  Kunde(true, {1, 2});
  TVirkSession& v = Form->Virk;
  std::unique_ptr<TfSimKonj> d(CreateForm<TfSimKonj>(Form.get(), v));
  d->LoadKonj();
  d->show();
  QApplication::setActiveWindow(d.get());
  for (bool leftFirst : {true, false}) {
    SCOPED_TRACE(leftFirst ? "the field left first" : "OK with the field still focused");
    d->SetModalResult(TModalResult::mrNone);
    d->Konj1->setFocus();
    QApplication::processEvents();
    d->Konj1->selectAll();
    QTest::keyClicks(d->Konj1, "1.234,50");
    EXPECT_EQ(d->Konj1->text().toStdString(), "1.234,50");
    if (leftFirst) {
      d->Konj2->setFocus();
      QApplication::processEvents();
      EXPECT_EQ(d->Konj1->text().toStdString(), "1.235");
    }
    d->TQOk1Click();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
    d->StoreKonj();
    EXPECT_EQ(v.Person(1).HenlaeggelseKonjunktur, 1235);
  }
}

TEST_F(SimVinduer, EnterInAFieldPressesOK) {
  Kunde(true, {1, 2});
  TVirkSession& v = Form->Virk;
  std::vector<std::unique_ptr<TfSimDialog>> dialoger;
  dialoger.emplace_back(CreateForm<TfSimKonj>(Form.get(), v));
  static_cast<TfSimKonj&>(*dialoger.back()).LoadKonj();
  dialoger.emplace_back(CreateForm<TfSimOpsp>(Form.get()));
  static_cast<TfSimOpsp&>(*dialoger.back()).LoadBounds(20, 1, 0, 500000);
  for (auto& d : dialoger) {
    SCOPED_TRACE(d->Caption());
    TModalResult svar = TModalResult::mrNone;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != d.get() || d->ModalResult() != TModalResult::mrNone) return;
      QWidget* felt = QApplication::focusWidget();
      if (!felt || felt->window() != d.get()) {
        if (++ticks < 100) return;
        // The desktop gave the dialog no focus: the first field takes it, as a click would.
        for (auto* e : d->findChildren<QLineEdit*>())
          if (e->isEnabled() && e->isVisible()) {
            felt = e;
            break;
          }
        if (!felt) {
          ADD_FAILURE() << "no field";
          d->SetModalResult(TModalResult::mrCancel);
          return;
        }
        felt->setFocus();
      }
      QTest::keyClick(felt, Qt::Key_Return);
      if (d->ModalResult() == TModalResult::mrNone) d->SetModalResult(TModalResult::mrCancel);
    });
    poll.start();
    svar = d->ShowModal();
    EXPECT_EQ(svar, TModalResult::mrOk);
  }
}

}  // namespace

namespace {

// With a PDF file as the printer, the simulation's print proposes a file of its own beside the
// last one, named after the customer and the window, and asks before it replaces one: No keeps
// the earlier file, Yes prints over it.
TEST_F(SimVinduer, ThePrintOfAWindowProposesItsOwnPdfAndAsksBeforeReplacing) {
  Kunde(true, {1, 2});
  const std::string vso = Dir.File("vso.pdf");
  WriteFileBytes(vso, "VSO");
  TQPrinter().SetOutputFileName(vso);
  auto wp = Lav<TfSimValg>(*Form, 2, Nummereret());
  TfSimValg& w = *wp;
  const std::string egen = Dir.File("10001 Simulering på valg af ordning.pdf");
  struct TCase {
    const char* Svar;  // the file chosen in the dialog; empty: the proposal
    std::vector<TModalResult> Erstat;
    bool Skrevet;
  };
  const TCase cases[] = {
      {"", {}, true},                             // a file of its own; vso.pdf stays
      {"", {TModalResult::mrNo}, false},          // the same file again: No, then cancelled
      {"", {TModalResult::mrYes}, true},          // Yes prints over it
      {"vso", {TModalResult::mrNo}, false},       // the earlier file chosen: No, then cancelled
  };
  int runde = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(++runde);
    PdfForslag.clear();
    Prompt->Questions.clear();
    Prompt->Answers.assign(c.Erstat.begin(), c.Erstat.end());
    int svar = 0;
    // The dialog's first answer; a refused replacement gives the dialog again, then cancelled.
    PdfFilDialog() = [&](const std::string& forslag) {
      PdfForslag.push_back(forslag);
      if (++svar > 1) return std::string();
      return std::string(c.Svar) == "vso" ? vso : forslag;
    };
    const auto foer = fs::exists(egen) ? fs::last_write_time(egen) : fs::file_time_type{};
    w.UdskrivBtnClick();
    ASSERT_FALSE(PdfForslag.empty());
    EXPECT_EQ(PdfForslag[0], egen);
    EXPECT_EQ(ReadFileBytes(vso), "VSO") << "the earlier print is never replaced unasked";
    EXPECT_EQ(Prompt->Questions.size(), c.Erstat.size());
    EXPECT_EQ(PdfForslag.size(), c.Skrevet ? 1u : 2u);
    if (!Prompt->Questions.empty()) EXPECT_EQ(Prompt->Questions[0].rfind("Filen ", 0), 0u);
    ASSERT_TRUE(fs::exists(egen));
    EXPECT_EQ(fs::last_write_time(egen) != foer, c.Skrevet);
  }
}

}  // namespace

namespace {

// Every print of the module that can go into a file, driven as the user does it: the preview's
// "Udskriv", the scheme comparison's and the simulation's print buttons. Into a PDF file the
// print names the file it wrote, once, after the print; onto paper it says nothing.
TEST_F(SimVinduer, APrintIntoAFileNamesItsFileOnce) {
  Kunde(false, {1});
  Form->AlwaysMaxWindows = false;
  Form->Virk.VirkKunde().PrintValg[0][pvStam] = 1;
  const std::string forrige = Dir.File("forrige.pdf");
  struct TSted {
    const char* Navn;
    std::string Fil;  // the file the print writes into
    std::function<void(TPrtPrinter*)> Udskriv;  // null: the program's printer
  };
  const TSted steder[] = {
      {"the preview's Udskriv", forrige,
       [this](TPrtPrinter* printer) {
         TfPrintDlg d(*Form, Form.get());
         if (printer) d.Printer = printer;
         d.Init(1, 1);
         bool vist = false;
         QTimer::singleShot(0, [&vist] {
           TViewPrint* v = CurrentViewer();
           ASSERT_NE(v, nullptr);
           vist = true;
           v->GetForm()->PrintBtn->click();
         });
         d.VisBtn->click();
         EXPECT_TRUE(vist);
       }},
      {"the scheme comparison's Udskriv", Dir.File("10001 Simulering på valg af ordning.pdf"),
       [this](TPrtPrinter* printer) {
         {
           TModalSvar svar(KlikOK);
           Form->miSimValgClick();
         }
         auto* w = qobject_cast<TfSimValg*>(Form->SimValgForm.data());
         ASSERT_NE(w, nullptr);
         if (printer) w->Printer = printer;
         w->UdskrivBtn->click();
         delete w;
       }},
      {"the simulation's Udskriv", Dir.File("10001 Simulering.pdf"),
       [this](TPrtPrinter* printer) {
         PersonligIndkomstFraMenuen(*Form);
         auto* w = qobject_cast<TfSimVis*>(Form->SimVisForm.data());
         ASSERT_NE(w, nullptr);
         if (printer) w->Printer = printer;
         w->UdskrivBtn->click();
         delete w;
       }},
  };
  for (const TSted& sted : steder) {
    SCOPED_TRACE(sted.Navn);
    for (const bool paapapir : {false, true}) {
      SCOPED_TRACE(paapapir ? "onto paper" : "into a PDF file");
      fs::remove(sted.Fil);
      TQPrinter().SetOutputFileName(forrige);
      TFixedMetricPrinter papir;
      Prompt->Messages.clear();
      sted.Udskriv(paapapir ? &papir : nullptr);
      if (paapapir) {
        EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages.front();
        EXPECT_FALSE(papir.Canvas.Calls.empty()) << "printed";
        EXPECT_FALSE(fs::exists(sted.Fil));
      } else {
        EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + sted.Fil + "."});
        EXPECT_GT(PdfPageCount(sted.Fil), 0);
      }
    }
  }
}

// With no printer queue and no printer chosen, a window's own print button proposes the PDF
// file as the print dialog does: the file dialog shows the customer's file, the print writes it
// and names it, and no word of a missing standard printer comes.
TEST_F(SimVinduer, APrintButtonWithoutAPrinterProposesThePdfFile) {
  Kunde(false, {1});
  Form->AlwaysMaxWindows = false;
  const struct {
    const char* Navn;
    const char* Fil;
    std::function<void()> Udskriv;
  } steder[] = {
      {"the scheme comparison's Udskriv", "10001 Simulering på valg af ordning.pdf",
       [this] {
         {
           TModalSvar svar(KlikOK);
           Form->miSimValgClick();
         }
         auto* w = qobject_cast<TfSimValg*>(Form->SimValgForm.data());
         ASSERT_NE(w, nullptr);
         w->UdskrivBtn->click();
         delete w;
       }},
      {"the simulation's Udskriv", "10001 Simulering.pdf",
       [this] {
         PersonligIndkomstFraMenuen(*Form);
         auto* w = qobject_cast<TfSimVis*>(Form->SimVisForm.data());
         ASSERT_NE(w, nullptr);
         w->UdskrivBtn->click();
         delete w;
       }},
  };
  for (const auto& sted : steder) {
    SCOPED_TRACE(sted.Navn);
    TQPrinter().SetOutputFileName("");
    ASSERT_TRUE(TQPrinter().GetPrinters().empty());
    PdfForslag.clear();
    Prompt->Messages.clear();
    sted.Udskriv();
    ASSERT_EQ(PdfForslag.size(), 1u) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(fs::path(PdfForslag[0]).filename().string(), sted.Fil);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + PdfForslag[0] + "."});
    EXPECT_GT(PdfPageCount(PdfForslag[0]), 0);
    fs::remove(PdfForslag[0]);
  }
  // Cancelled in the file dialog: nothing printed, and no file stays chosen.
  PdfSvar.clear();
  PdfFilDialog() = [this](const std::string& forslag) {
    PdfForslag.push_back(forslag);
    return std::string();
  };
  TQPrinter().SetOutputFileName("");
  Prompt->Messages.clear();
  steder[0].Udskriv();
  EXPECT_TRUE(Prompt->Messages.empty()) << Prompt->Messages.front();
  EXPECT_EQ(TQPrinter().GetOutputFileName(), "");
}

}  // namespace

// "Afslut Virksomhedsmodul" with entry and result windows open: the windows go before the
// business data do, and nothing they do on the way reaches data already freed.
TEST_F(SimVinduer, TheEndWithWindowsOpenClosesThemBeforeTheDataGo) {
  RegisterBasis();
  struct TCase {
    const char* Navn;
    bool Basis, Beregning;
    // The computation hidden by a change of the data, as an entry window does.
    bool Skjult = false;
  };
  const TCase cases[] = {
      {"Skatteberegning", false, true},
      {"Basisoplysninger", true, false},
      {"both", true, true},
      {"Skatteberegning hidden by a change", true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    Kunde(true, {1});
    Form->Virk.Person(1).DispositionGodkendt = Form->Virk.Person(2).DispositionGodkendt = 1;
    Form->show();
    QPointer<QWidget> beregning, basis;
    if (c.Beregning) {
      Form->miSkatteberegningClick();
      beregning = Form->BeregnZediForm;
      ASSERT_TRUE(beregning);
      beregning->activateWindow();
      QApplication::processEvents();
    }
    if (c.Basis) {
      basis = OpenVirkIndtast(*Form, TVirkIndtastArt::Basis);
      ASSERT_TRUE(basis);
      basis->activateWindow();
      QApplication::processEvents();
    }
    if (c.Skjult) Form->HideResultForms();
    Prompt->Messages.clear();
    Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes};
    Form->miClose->trigger();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // The windows hidden with the strip still hear of the activation and focus moving on.
    for (QWidget* w : {beregning.data(), basis.data()}) {
      if (!w) continue;
      for (QEvent::Type t : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
        QEvent e(t);
        QApplication::sendEvent(w, &e);
      }
    }
    for (const std::string& m : Prompt->Messages) EXPECT_EQ(m.find("not allocated"), std::string::npos) << m;
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(beregning && beregning->isVisible());
    EXPECT_FALSE(basis && basis->isVisible());
    Form.reset();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
}

// The main window's end with entry, result and simulation windows made, shown or hidden: each
// goes while the business data it shows are still there.
TEST_F(SimVinduer, TheMainWindowsEndTakesItsWindowsWithItFirst) {
  RegisterHovedtal();
  Kunde(false, {1});
  Form->show();
  TFreedWindows watch(*Form);
  PersonligIndkomstFraMenuen(*Form);
  QWidget* sim = Form->SimVisForm.data();
  ASSERT_TRUE(sim);
  watch.Watch(sim, "SimVis");
  Form->miSkatteberegningClick();
  ASSERT_TRUE(Form->BeregnZediForm);
  watch.Watch(Form->BeregnZediForm, "Skatteberegning");
  TfVirkIndtast* indtast = OpenVirkIndtast(*Form, TVirkIndtastArt::Hovedtal);
  ASSERT_TRUE(indtast);
  watch.Watch(indtast, "Hovedtal");
  indtast->show();
  indtast->activateWindow();
  QApplication::processEvents();
  Form.reset();
  EXPECT_EQ(watch.Late(), "");
  QApplication::processEvents();
}
