// The steps the securities forms' tests share: typing into a cell of a form's tables, a trades
// dialog run while its holding's form waits, the open forms closed, and the hand-over to the tax
// module's screens against its end of the connection.
#pragma once

#include <QTest>
#include <functional>

#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/shell/sdimain.h"
#include "accounts/forms/uselect.h"
#include "accounts/securities/uvakttil.h"
#include "accounts/securities/uvpapir.h"
#include "kit/widgets/entrytable.h"
#include "data/skprobj.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

struct VPapirTest : PRModulTest {
  // Types into the active cell of a table and ends the edit.
  static void Type(TOvcTable* t, const QString& text) {
    QTest::keyClicks(t, text);
    QTest::keyClick(t, Qt::Key_Return);
  }
  static void TypeAmount(TfPrPost* f, int row, int col, const QString& text) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(row, col)) << row << "," << col;
    Type(f->InputTable1, text);
  }
  static void TypeHeader(TfPrPost* f, int col, const QString& text) {
    ASSERT_TRUE(f->HeaderGrid.SetActiveCell(1, col)) << col;
    Type(f->HeaderTable, text);
  }
  // A code typed into header column Col and the pick list that then opens cancelled; its caption.
  static std::string TypeCodeAndCancel(TfPrPost* f, int col, const QString& text) {
    std::string caption;
    WhenShown<TfSelect>([&caption](TfSelect& d) {
      caption = d.windowTitle().toStdString();
      d.SetModalResult(TModalResult::mrCancel);
    });
    TypeHeader(f, col, text);
    return caption;
  }
  static void TypeLine(TfVPapirTil& d, int row, int col, const QString& text) {
    ASSERT_TRUE(d.InputGrid.SetActiveCell(row, col)) << row << "," << col;
    Type(d.InputTable1, text);
  }
  // The trades dialog D of the shown holding, Step run while it is open.
  template <class D>
  static void RunTrades(TfPrPost* f, const std::function<void(D&)>& step) {
    bool ran = false;
    WhenShown<D>([&](D& d) {
      ran = true;
      step(d);
    });
    f->TilAfgBtn->click();
    EXPECT_TRUE(ran);
  }
  // The input cells Locked are read-only and grey, the cells Open are not.
  static void ExpectLocks(TfPrPost* f, const std::vector<std::pair<int, int>>& locked,
                          const std::vector<std::pair<int, int>>& open) {
    for (auto [r, col] : locked) {
      EXPECT_TRUE(f->IsCellReadOnly(r, col)) << r << "," << col;
      EXPECT_EQ(f->InputGrid.View(r, col).Back, clSilver) << r << "," << col;
    }
    for (auto [r, col] : open) EXPECT_FALSE(f->IsCellReadOnly(r, col)) << r << "," << col;
  }
  static TVPapirTilAfgObj& LineOf(const TVPapirObj& v, int i) {
    return *static_cast<TVPapirTilAfgObj*>(v.Handler->GetItem(i));
  }
  // The main window's open forms closed and gone; false when one refused.
  bool CloseForms() {
    const bool closed = Form->CloseChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }
  // The tax module computes at the request and answers.
  void AnswerComputation() {
    Kanal->VedSend = [this](TTestKanal& k, uint32_t) {
      WriteResult([](TSkPrRecord&) {});
      k.Svar(cBeregningBesked, 356);
    };
  }
  // The tax-module button of F clicked: the computation at once, then, once the click has
  // returned, the windows closed and the screens Request asked for with the main window disabled.
  void ExpectScreensRequest(QPointer<TfVPapir> f, uint32_t request) {
    ASSERT_TRUE(f && f->btnZediAktieIndk && f->btnZediAktieIndk->isEnabled());
    f->btnZediAktieIndk->click();
    ASSERT_EQ(Kanal->Sends.size(), 1u);
    EXPECT_EQ(Kanal->Sends[0].first, cBeregningBesked);
    EXPECT_TRUE(Kanal->Posts.empty());  // not before the click has returned
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(Kanal->Posts.size(), 1u);
    EXPECT_EQ(Kanal->Posts[0], std::make_pair(std::string(cVisBesked), (139u << 16) | request));
    EXPECT_FALSE(Form->isEnabled());
  }
};
