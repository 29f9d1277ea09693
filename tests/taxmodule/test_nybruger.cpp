// The tax module's windows as a new user meets them: closing the customer, the grids' first view,
// the keys, the master data, property and foreign-income forms, the views' places and the messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/tpstring.h"
#include "indtastningfixture.h"
#include "kit/controls/ovcpfex.h"
#include "kit/controls/postbykomcombo.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/msgdlg.h"
#include "kit/windows/upopup.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxmodule/entry/ubetskat.h"
#include "taxmodule/entry/uejendom.h"
#include "taxmodule/entry/upersind.h"
#include "taxmodule/foreign/uunderu1.h"
#include "taxmodule/foreign/uunderu3.h"
#include "taxmodule/masterdata/ustamdlg.h"
#include "taxmodule/results/resvisninger.h"

namespace {

class NybrugerTest : public IndtastningTest {
protected:
  static void Luk(QWidget& w) {
    w.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Every column title of the grid's title row is shown whole, not cut to "F…".
  static void TitlesWhole(const TOvcTable& t, const TEntryGrid& g) {
    const int margins = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1) + 1;
    for (int c = 0; c < g.ColCount(); ++c) {
      const QString title = QString::fromStdString(g.View(0, c).Text);
      if (title.isEmpty() || g.IsColHidden(c)) continue;
      EXPECT_EQ(t.fontMetrics().elidedText(title, Qt::ElideRight, t.columnWidth(c) - margins), title)
          << "column " << c << " " << title.toStdString();
    }
  }
};

// Closing the customer closes its entry windows through their close query; afterwards an entry
// window works on the empty unnamed customer and keeps what is typed until it is saved.
TEST_F(NybrugerTest, AfterClosingTheCustomerAnEntryWindowKeepsItsAmountsWithoutAWriteError) {
  const std::string path = MakeKunde(nullptr);
  // As the program starts with a customer on its command line.
  MakeForm();
  Form->OpenKunde(path, true);
  TfPersInd& f = Open<TfPersInd>(TVindueArt::PersInd);
  int page = 0;
  ASSERT_TRUE(Type(f, f.FindRowByField(7201, page), 3, "5.000"));
  Prompt->Answers = {TModalResult::mrNo};
  Form->miCloseFileClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form->AabentVindue(TVindueArt::PersInd), nullptr) << "the entry window outlived its customer";
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Skattemodul    Fil: Ingen valgt");

  TfPersInd& g = Open<TfPersInd>(TVindueArt::PersInd);
  EXPECT_EQ(g.Grid().Number(g.FindRowByField(7201, page), 3), 0) << "the closed customer's amount is shown";
  ASSERT_TRUE(Type(g, g.FindRowByField(7201, page), 3, "7.000"));
  Prompt->Messages.clear();
  Luk(g);
  EXPECT_EQ(Form->AabentVindue(TVindueArt::PersInd), nullptr);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{});
  EXPECT_EQ(Felt("1201", 1, 1), 7000);
  EXPECT_TRUE(Form->IsDataChanged());
}

// At their own size the entry grids open at the title row, the first heading in sight, every
// column title whole.
TEST_F(NybrugerTest, GridsOpenAtTheirTitleRow) {
  MakeKunde(Couple);
  for (TVindueArt art : {TVindueArt::PersInd, TVindueArt::BetZediInd}) {
    SCOPED_TRACE(static_cast<int>(art));
    auto& f = Open<TfTqZediInd>(art);
    QApplication::processEvents();
    TOvcTable& t = f.Table(f.FPage);
    EXPECT_EQ(t.verticalScrollBar()->value(), 0);
    EXPECT_EQ(t.rowViewportPosition(0), 0);
    TitlesWhole(t, f.Grid());
    SaveScreenshot(&f, art == TVindueArt::PersInd ? "persind_aabnet" : "betzedi_aabnet");
    Luk(f);
  }
}

// A new customer's master data show the default postcode's municipality with its rates, the
// postcode whole and the § 14 caption whole; Annuller, with nothing typed, closes them unasked.
TEST_F(NybrugerTest, NewMasterDataShowTheDefaultPostcodesMunicipalityAndFitTheirTexts) {
  MakeForm();
  RegisterStamData();
  bool vist = false;
  QTimer::singleShot(0, [this, &vist] {
    TfStamData* d = StamDataDialog();
    ASSERT_NE(d, nullptr);
    vist = true;
    SaveScreenshot(d, "stamdata_ny_kunde");
    EXPECT_EQ(d->cbxPostNr[0]->GetText(), "8000");
    QLineEdit* post = d->cbxPostNr[0]->lineEdit();
    EXPECT_GE(post->width(), post->fontMetrics().horizontalAdvance("8000") + 4) << "the postcode is cut";
    EXPECT_EQ(d->cbxKommuneNavn[0]->GetText(), "Aarhus");
    EXPECT_EQ(d->cbxKommuneNr[0]->GetText(), "751");
    EXPECT_EQ(TrimBlanks(d->lblKommuneSats[0]->text().toStdString()), "24,40");
    for (QLabel* l : d->findChildren<QLabel*>()) {
      if (!l->text().startsWith(QString::fromUtf8("Vælg helårsindkomst"))) continue;
      EXPECT_GE(l->width(), l->sizeHint().width());
      EXPECT_LE(l->geometry().right(), l->parentWidget()->width());
    }
    d->TQCancel1->click();
  });
  Form->miNewClick();
  EXPECT_TRUE(vist);
  // Annuller on what the form showed by itself asks nothing.
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{}) << "nothing was changed";
}

// F9 shows the hourglass and the caption's " - genberegner..." while it computes.
TEST_F(NybrugerTest, TheComputeKeyShowsThatItRuns) {
  MakeKunde(nullptr);
  std::string caption;
  int busy = -1;
  Form->Beregningsdriver = [&](bool) {
    caption = Form->Caption();
    busy = Prompt->BusyDepth;
    return true;
  };
  Form->mBeregnClick();
  EXPECT_NE(caption.find(" - genberegner..."), std::string::npos) << caption;
  EXPECT_GT(busy, 0);
  EXPECT_EQ(Form->Caption().find("genberegner"), std::string::npos);
}

// After F9 the main window says what came of it, also with no result view open: the time of a
// done computation, or that it was not done; a failure's reason has been told in its box.
TEST_F(NybrugerTest, TheComputeKeyLeavesItsOutcomeInTheMainWindow) {
  MakeKunde(nullptr);
  const QLabel* status = Form->findChild<QLabel*>("BeregningStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->text().isEmpty());
  bool notice = false;
  struct TCase {
    const char* Name;
    std::function<bool()> Driver;
    const char* Status;
    std::size_t Messages;
  } const cases[] = {
      {"done", [] { return true; }, "Skatten er beregnet kl. 12:30", 0},
      {"stopped by a remark",
       [] {
         ShowError("Bemærkning 1003");
         return false;
       },
       "Skatten blev ikke beregnet kl. 12:30", 1},
      {"a step fails", []() -> bool { throw Exception("Prøvefejl"); }, "Skatten blev ikke beregnet kl. 12:30", 1},
  };
  TClockOverride klokken(40165.0 + 12.5 / 24);
  // Shown first, as a user has it: the line must have its room in the laid-out menu bar.
  Form->show();
  QApplication::processEvents();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    Form->Beregningsdriver = [&](bool) {
      notice = ProgramPopup() && ProgramPopup()->isVisible() &&
               ProgramPopup()->Label1->text() == QString::fromUtf8("Beregner skat. . .");
      return c.Driver();
    };
    Form->actBeregn->trigger();
    EXPECT_TRUE(notice) << "the notice shows while it computes";
    EXPECT_FALSE(ProgramPopup() && ProgramPopup()->isVisible()) << "and is gone after it";
    EXPECT_EQ(status->text().toStdString(), c.Status);
    QApplication::processEvents();
    EXPECT_GE(status->width(), status->sizeHint().width()) << "the line shows whole";
    EXPECT_EQ(Prompt->Messages.size(), c.Messages) << ::testing::PrintToString(Prompt->Messages);
  }
  SaveScreenshot(Form.get(), "hovedvindue_beregning");
  // A customer closed takes its line with it.
  Form->miCloseFileClick();
  EXPECT_TRUE(status->text().isEmpty());
}

// The foreign-income overview's "Land..." acts only on a ticked treaty line, and the country
// form shows its relief captions and its column titles whole at its own size.
TEST_F(NybrugerTest, ForeignIncomeCountryButtonAndCaptions) {
  MakeKunde(nullptr);
  std::unique_ptr<TfUnderUdland1> w = NyUdenlandskeKomponenter(*Form, false);
  w->EnsureCreated();
  w->SelectLine(5);
  EXPECT_FALSE(w->LandBtn->isEnabled()) << "no person ticks the line";
  w->Chk[1][5]->setChecked(true);
  w->TickClick(1, 5);
  EXPECT_TRUE(w->LandBtn->isEnabled());
  w->Chk[1][5]->setChecked(false);
  w->TickClick(1, 5);
  EXPECT_FALSE(w->LandBtn->isEnabled());

  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  rec.Land(5).SetLandKode(6);
  UpdateUdlandLand(rec.Land(5));
  TSUdlandObj obj;
  std::unique_ptr<TfUnderUdland3> f(CreateForm<TfUnderUdland3>(nullptr, Form->Session, false, 5, rec, 0, 0, 32, obj, false));
  f->show();
  f->resize(640, 420);  // its size in the form
  QApplication::processEvents();
  SaveScreenshot(f.get(), "udland_land");
  TitlesWhole(*f->InputTable, f->Model);
  for (QLabel* l : f->MaxCaption) EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
  f->MetodeLabel[0]->setText("Dansk beskatningsret");
  QApplication::processEvents();
  EXPECT_GE(f->MetodeLabel[0]->width(), f->MetodeLabel[0]->sizeHint().width());
}

// A new property with the limitation rule turned on and no 2008 tax has its remark asked once (it
// starts with the rule off), and the valuation date is that of the 2009 tax under either
// computation type.
TEST_F(NybrugerTest, ANewPropertysRemarkIsAskedOnceAndItsValuationDateIsOne) {
  for (uint8_t type : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(type);
    MakeKunde(nullptr, type);
    RegisterEjendomVinduer();
    bool vist = false;
    std::size_t spurgt = 0;
    QTimer::singleShot(0, [&] {
      auto* f = qobject_cast<TfEjendom*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      vist = true;
      f->cbEjdtype->setCurrentIndex(1);
      f->ChoiceChanged(f->cbEjdtype);
      EXPECT_EQ(f->lblGrundlag[2]->text().toStdString(), "- pr. 01.10.2008");
      EXPECT_EQ(f->lblGrundlag[5]->text().toStdString(), "- pr. 01.10.2008");
      f->KomNrComboBox->SetText("101");
      for (TOvcPictureFieldEx* v : {f->OvcpfEjdBerGrl2001, f->OvcpfEjdBerGrl2002, f->OvcpfEjdBerGrlAktuelAar})
        v->SetAsFloat(1225000);
      EXPECT_EQ(f->cmbBenyttetSidsteAar->currentText().toStdString(), "Nej");
      f->cmbBenyttetSidsteAar->setCurrentIndex(1);
      f->ChoiceChanged(f->cmbBenyttetSidsteAar);
      f->Changed = true;
      Prompt->Questions.clear();
      Prompt->Answers = {TModalResult::mrNo};
      f->btnOK->click();
      QTimer::singleShot(100, [&, f] {
        for (const std::string& q : Prompt->Questions) spurgt += q.find("Fejl " + FormatIntWidth(1003, 5)) != std::string::npos;
        EXPECT_EQ(qobject_cast<TfEjendom*>(QApplication::activeModalWidget()), f) << "No keeps the window open";
        Prompt->Answers = {TModalResult::mrNo};
        f->btnCancel->click();
      });
    });
    Form->mEjendomClick();
    EXPECT_TRUE(vist);
    EXPECT_EQ(spurgt, 1u);
  }
}

// Tab and the grid's Enter go from person 1's amount to person 2's, then to the next row, past
// the narrow sub-specification tick boxes.
TEST_F(NybrugerTest, TabMovesThroughTheAmountCellsOfTheRowThenTheNextRow) {
  MakeKunde(Couple);
  TfPersInd& f = Open<TfPersInd>(TVindueArt::PersInd);
  TEntryGrid& g = f.Grid();
  int page = 0;
  const int row = f.FindRowByField(7201, page);
  ASSERT_TRUE(g.SetActiveCell(row, 3));
  for (int cmd : {ccNextCell, ccEnterNextCell}) {
    SCOPED_TRACE(cmd);
    ASSERT_TRUE(g.SetActiveCell(row, 3));
    ASSERT_TRUE(g.Command(cmd));
    EXPECT_EQ(g.ActiveRow(), row);
    EXPECT_EQ(g.ActiveCol(), 6);
    ASSERT_TRUE(g.Command(cmd));
    EXPECT_GT(g.ActiveRow(), row);
    EXPECT_EQ(g.ActiveCol(), 3);
    ASSERT_TRUE(g.Command(ccPrevCell));
    EXPECT_EQ(g.ActiveRow(), row);
    EXPECT_EQ(g.ActiveCol(), 6);
  }
  Luk(f);
}

// The result views open below the main window's frame, each one after the other cascaded.
TEST_F(NybrugerTest, ResultViewsOpenBelowTheStripCascaded) {
  RegisterResultatVinduer();
  MakeKunde(Couple);
  Form->show();
  Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
  ASSERT_TRUE(Form->Beregn(true));
  QWidget* a = Form->VisVindue(TVindueArt::IndkBeregnRes);
  QWidget* b = Form->VisVindue(TVindueArt::SpecRes);
  ASSERT_TRUE(a && b);
  const QRect main = Form->frameGeometry();
  EXPECT_EQ(a->pos(), QPoint(main.left(), main.bottom() + 1));
  EXPECT_EQ(b->pos(), a->pos() + QPoint(20, 20));
  SaveScreenshot(a, "resultat_indkomst_beregning");
  SaveScreenshot(b, "resultat_specifikation");
  a->close();
  b->close();
}

// A message over the main strip, or over no window, comes below the strip.
TEST_F(NybrugerTest, AMessageOverTheStripComesBelowIt) {
  MakeForm();
  Form->show();
  QApplication::processEvents();
  QRect shown;
  QTimer::singleShot(0, [&shown] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shown = box->frameGeometry();
      box->close();
    }
  });
  MessageDlg("Prøve", TMsgKind::Information, TMsgButtons::Ok, TModalResult::mrOk);
  ASSERT_TRUE(shown.isValid());
  EXPECT_GT(shown.top(), Form->frameGeometry().bottom());
}

}  // namespace
