// The scroll box of the print preview: every scroll step of either bar reaches its handler with
// its code, and a code the handler changes is the one the box acts on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "common/qtapp.h"
#include "kit/printer/prtview.h"

namespace {

class ScrlBxTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Box = std::make_unique<TScrlBx>();
    Box->resize(200, 200);
    auto* content = new QWidget;
    content->resize(2000, 2000);
    Box->setWidget(content);
    Box->show();
    QApplication::processEvents();
  }
  QScrollBar* Bar(bool vertical) { return vertical ? Box->verticalScrollBar() : Box->horizontalScrollBar(); }
  std::unique_ptr<TScrlBx> Box;  // made once the application is
};

TEST_F(ScrlBxTest, EveryStepReachesTheHandlerWithItsCode) {
  struct TCase {
    const char* name;
    QAbstractSlider::SliderAction action;
    int code;
    int (*value)(const QScrollBar&);  // after the step from 500
  };
  const TCase cases[] = {
      {"line up", QAbstractSlider::SliderSingleStepSub, scLineUp, [](const QScrollBar& b) { return 500 - b.singleStep(); }},
      {"line down", QAbstractSlider::SliderSingleStepAdd, scLineDown, [](const QScrollBar& b) { return 500 + b.singleStep(); }},
      {"page up", QAbstractSlider::SliderPageStepSub, scPageUp, [](const QScrollBar& b) { return 500 - b.pageStep(); }},
      {"page down", QAbstractSlider::SliderPageStepAdd, scPageDown, [](const QScrollBar& b) { return 500 + b.pageStep(); }},
      {"top", QAbstractSlider::SliderToMinimum, scTop, [](const QScrollBar& b) { return b.minimum(); }},
      {"bottom", QAbstractSlider::SliderToMaximum, scBottom, [](const QScrollBar& b) { return b.maximum(); }},
      {"thumb", QAbstractSlider::SliderMove, scTrack, [](const QScrollBar&) { return 500; }},
  };
  std::vector<std::pair<bool, int>> got;
  Box->OnScrlBxScroll = [&](bool vertical, int& code) { got.emplace_back(vertical, code); };
  for (bool vertical : {true, false}) {
    QScrollBar* bar = Bar(vertical);
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (vertical ? " vertical" : " horizontal"));
      bar->setValue(500);
      got.clear();
      bar->triggerAction(c.action);
      EXPECT_EQ(got, (std::vector<std::pair<bool, int>>{{vertical, c.code}}));
      EXPECT_EQ(bar->value(), c.value(*bar));
    }
  }
}

TEST_F(ScrlBxTest, HandlerMayChangeTheCode) {
  QScrollBar* v = Bar(true);
  Box->OnScrlBxScroll = [](bool, int& code) {
    if (code == scLineDown) code = scPageDown;
    else if (code == scPageUp) code = scEndScroll;  // nothing
    else if (code == scLineUp) code = scTop;
  };
  v->setValue(100);
  v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(v->value(), 100 + v->pageStep());
  EXPECT_EQ(Box->widget()->y(), -v->value());  // the view went with it
  v->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(v->value(), 100 + v->pageStep());
  v->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(v->value(), 0);
  // Horizontal steps the same way.
  QScrollBar* h = Bar(false);
  h->setValue(0);
  h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(h->value(), h->pageStep());
}

TEST_F(ScrlBxTest, ReleasingTheMouseEndsTheScroll) {
  std::vector<std::pair<bool, int>> got;
  Box->OnScrlBxScroll = [&](bool vertical, int& code) { got.emplace_back(vertical, code); };
  QScrollBar* v = Bar(true);
  const QPoint low(v->width() / 2, v->height() - v->width() - 10);  // in the trough below the slider
  QTest::mousePress(v, Qt::LeftButton, {}, low);
  QTest::mouseRelease(v, Qt::LeftButton, {}, low);
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got.back(), std::make_pair(true, static_cast<int>(scEndScroll)));
  EXPECT_GT(v->value(), 0);

  // Without a handler the box scrolls as usual.
  Box->OnScrlBxScroll = nullptr;
  v->setValue(0);
  v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(v->value(), v->singleStep());
}

}  // namespace
