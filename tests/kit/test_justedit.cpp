// The justified numeric edit and the proportional panel.
#include <gtest/gtest.h>

#include <QTest>

#include "base/tpstring.h"
#include "common/locales.h"
#include "common/qtapp.h"
#include "kit/controls/cjusted.h"
#include "kit/controls/cpropane.h"

namespace {

class JustEditTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureQtApp(); }
};

struct TFormatCase {
  const char* name;
  bool comma;
  uint8_t decimals;
  bool negativ;
  const char* text;
  const char* shown;
};

TEST_F(JustEditTest, FormatsForDisplay) {
  const TFormatCase cases[] = {
      {"thousands and decimals", true, 2, false, "1234567,5", "1.234.567,50"},
      {"leading separator", true, 2, false, ",5", "0,50"},
      {"empty", true, 2, false, "", "0,00"},
      {"surplus decimals are cut", true, 2, false, "12,567", "12,56"},
      {"already formatted", true, 2, false, "1.234,50", "1.234,50"},
      {"negative", true, 2, true, "-1234", "-1.234,00"},
      {"minus inside is dropped", true, 2, true, "12-3", "123,00"},
      {"no decimal part", false, 0, false, "0012345", "12.345"},
      {"zeros", false, 0, false, "000", "0"},
      {"three digits", false, 0, false, "123", "123"},
      {"no decimals shown", true, 0, false, "12,9", "12,"},
      {"øre in a whole number rounded", false, 0, false, "1.234,50", "1.235"},
      {"øre below the half", false, 0, false, "1234,49", "1.234"},
      {"øre carried", false, 0, true, "-999,5", "-1.000"},
      {"blanks around", true, 2, false, "  7,1  ", "7,10"},
  };
  for (const TFormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    TJustEdit e;
    e.SetComma(c.comma);
    e.SetDecimals(c.decimals);
    e.SetAllowNegativ(c.negativ);
    EXPECT_EQ(e.FormatText(c.text), c.shown);
  }
}

TEST_F(JustEditTest, TextSetsTheValueAndRefusesNonNumbers) {
  // The same on a Danish desktop, whose process locale has a decimal comma.
  UnderEachLocale([] {
    TJustEdit e;
    e.SetComma(true);
    e.SetDecimals(2);
    e.SetText("1.234,5");
    EXPECT_EQ(e.Text(), "1.234,50");
    EXPECT_DOUBLE_EQ(e.ValueDouble, 1234.5);
    e.SetText("7,25");
    EXPECT_DOUBLE_EQ(e.ValueDouble, 7.25);
    e.SetText("");
    EXPECT_EQ(e.ValueDouble, 0);
    EXPECT_THROW(e.SetText("12a"), EConvertError);
    EXPECT_EQ(e.Text(), "12a,00");  // the text was set before the error
  });
}

TEST_F(JustEditTest, PropertyErrorsNameTheControl) {
  TJustEdit e;
  e.setObjectName("edSats");
  try {
    e.SetDecimals(11);
    FAIL();
  } catch (const JustEditException& ex) {
    EXPECT_STREQ(ex.what(), "edSats: Number of decimals cannot exceed 10!");
  }
  e.SetThousand(false);
  e.SetStripLeadingZero(false);
  EXPECT_THROW(e.SetThousand(true), JustEditException);
  EXPECT_EQ(e.StripZeros("007"), "007");
}

TEST_F(JustEditTest, KeyFilter) {
  struct Case {
    const char* name;
    TLegalType legal;
    bool comma, negativ;
    const char* text;
    char key;
    char result;
  };
  const Case cases[] = {
      {"digit", TLegalType::liDigits, false, false, "", '5', '5'},
      {"letter refused", TLegalType::liDigits, false, false, "", 'a', 0},
      {"letters only: digit refused", TLegalType::liLitterals, false, false, "", '5', 0},
      {"letters only: letter", TLegalType::liLitterals, false, false, "", 'x', 'x'},
      {"minus without AllowNegativ", TLegalType::liBoth, false, false, "", '-', 0},
      {"first minus", TLegalType::liDigits, false, true, "12", '-', '-'},
      {"second minus", TLegalType::liDigits, false, true, "-12", '-', 0},
      {"separator", TLegalType::liDigits, true, false, "12", ',', ','},
      {"second separator", TLegalType::liDigits, true, false, "12,3", ',', 0},
      {"thousand separator", TLegalType::liDigits, false, false, "12", '.', '.'},
      {"øre after a whole number", TLegalType::liDigits, false, false, "1.234", ',', ','},
      {"second øre separator", TLegalType::liDigits, false, false, "1234,5", ',', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJustEdit e;
    e.SetLegalInput(c.legal);
    e.SetComma(c.comma);
    e.SetAllowNegativ(c.negativ);
    e.setText(c.text);
    EXPECT_EQ(e.FilterKey(c.key), c.result);
  }
}

TEST_F(JustEditTest, FullIntegerPartTurnsTheNextDigitIntoTheSeparator) {
  TJustEdit e;
  e.SetComma(true);
  e.SetDecimals(2);
  e.setMaxLength(5);
  e.show();
  e.setFocus();
  QTest::keyClicks(&e, "123");
  EXPECT_EQ(e.text(), "12,");
  QTest::keyClicks(&e, "3");
  EXPECT_EQ(e.text(), "12,3");
}

TEST_F(JustEditTest, EditedUnformattedShownFormatted) {
  QWidget w;
  TJustEdit e(&w);
  TJustEdit other(&w);
  e.SetComma(true);
  e.SetDecimals(2);
  e.SetAlignment(TJustAlignment::taRightJustify);
  e.SetText("1234,5");
  w.show();
  e.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(e.text(), "1234,50");
  EXPECT_TRUE(e.alignment() & Qt::AlignLeft);
  other.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(e.text(), "1.234,50");
  EXPECT_TRUE(e.alignment() & Qt::AlignRight);
}

TEST(ProPanel, ChildrenKeepTheirProportionsAndGaps) {
  EnsureQtApp();
  QWidget owner;
  owner.resize(602, 400);
  TProPanel panel(&owner);
  panel.setGeometry(0, 0, 602, 40);
  std::vector<QWidget*> kids;
  for (int left : {8, 88, 168}) {
    auto* b = new QWidget(&panel);
    b->setGeometry(left, 5, 75, 25);
    kids.push_back(b);
  }
  owner.show();  // the first layout
  panel.resize(1204, 40);
  EXPECT_EQ(panel.RightMargin, 359);
  EXPECT_EQ(panel.Columns, 3);
  const int lefts[] = {8, 288, 568};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kids[i]->x(), lefts[i]);
    EXPECT_EQ(kids[i]->width(), 275);
  }
}

TEST(ProPanel, OverlappingAndSharedLeftsFormOneColumn) {
  EnsureQtApp();
  QWidget owner;
  owner.resize(400, 300);
  TProPanel panel(&owner);
  panel.setGeometry(0, 0, 400, 60);
  auto* a = new QWidget(&panel);
  a->setGeometry(10, 5, 100, 20);
  auto* b = new QWidget(&panel);
  b->setGeometry(60, 30, 100, 20);  // overlaps a: joins its column
  auto* c = new QWidget(&panel);
  c->setGeometry(200, 5, 100, 20);
  owner.show();
  EXPECT_EQ(b->x(), a->x());
  EXPECT_EQ(panel.Columns, 2);
  panel.resize(800, 60);
  EXPECT_EQ(b->x(), a->x());
  EXPECT_GT(c->x(), a->x() + a->width());
}

TEST(ProPanel, NoneRecordsWithoutMergingAndMovesNothing) {
  EnsureQtApp();
  QWidget owner;
  owner.resize(400, 300);
  TProPanel panel(&owner);
  panel.PropMode = AlignProType::pmNone;
  panel.setGeometry(0, 0, 400, 60);
  const QRect rects[] = {{10, 5, 100, 20}, {60, 30, 100, 20}, {200, 5, 100, 20}};
  std::vector<QWidget*> kids;
  for (const QRect& r : rects) {
    kids.push_back(new QWidget(&panel));
    kids.back()->setGeometry(r);
  }
  owner.show();
  EXPECT_FALSE(panel.FirstResize);  // recorded
  EXPECT_EQ(panel.Columns, 3);      // the overlapping pair stays two columns
  EXPECT_EQ(panel.Rows, 2);
  EXPECT_EQ(panel.RightMargin, 100);
  for (int width : {800, 250, 400}) {
    panel.resize(width, 60);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(width * 10 + i);
      EXPECT_EQ(kids[i]->geometry(), rects[i]);
    }
  }
}

// Columns x n pixels more than the design width: every control n pixels wider than designed,
// and the right margin kept.
TEST(ProPanel, WideningByColumnsTimesNWidensEachByN) {
  EnsureQtApp();
  for (int n : {0, 10, 20, -10, 1}) {
    SCOPED_TRACE(n);
    QWidget owner;
    owner.resize(602, 400);
    TProPanel panel(&owner);
    panel.setGeometry(0, 0, 602, 40);
    std::vector<QWidget*> kids;
    for (int left : {8, 88, 168}) {
      kids.push_back(new QWidget(&panel));
      kids.back()->setGeometry(left, 5, 75, 25);
    }
    owner.show();
    panel.resize(602 + 3 * n, 40);
    for (QWidget* k : kids) EXPECT_NEAR(k->width(), 75 + n, 1);
    EXPECT_NEAR(panel.width() - (kids[2]->x() + kids[2]->width()), panel.RightMargin, 1);
    EXPECT_EQ(kids[1]->x() - (kids[0]->x() + kids[0]->width()), 5);
  }
}

// The recorded tables hold a hundred controls: a panel of a hundred is still laid out.
TEST(ProPanel, AHundredControlsAreLaidOut) {
  EnsureQtApp();
  QWidget owner;
  owner.resize(1000, 300);
  TProPanel panel(&owner);
  panel.setGeometry(0, 0, 1000, 40);
  std::vector<QWidget*> kids;
  for (int i = 0; i < 100; ++i) {
    kids.push_back(new QWidget(&panel));
    kids.back()->setGeometry(i * 10, 5, 8, 25);
  }
  owner.show();
  panel.resize(2000, 40);
  EXPECT_EQ(panel.Columns, 100);
  EXPECT_GT(kids[99]->x(), 1000);
}

}  // namespace
