// The outline grid: its node tree and indexes, the text form, and the widget's keys, mouse,
// column width and drawing.
#include <cmath>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/qtapp.h"
#include "kit/controls/rapoutl.h"
#include "kit/widgets/application.h"

namespace {

// Errors shown through the application's error display, collected; put back afterwards.
class OutlineTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SavedHandler = Application().OnException;
    Application().OnException = [this](const std::exception& e) { Shown.push_back(e.what()); };
  }
  void TearDown() override { Application().OnException = SavedHandler; }

  static void Load(TCustOutLine& o, const std::string& text) {
    std::istringstream in(text);
    o.LoadFromStream(in);
  }
  static std::string Saved(TCustOutLine& o) {
    std::ostringstream out;
    o.SaveToStream(out);
    return out.str();
  }
  // The lines joined by "|".
  static std::string Dump(TCustOutLine& o) {
    std::string s;
    for (int32_t i = 0; i < o.Lines().GetCount(); ++i) s += (i ? "|" : "") + o.Lines().Get(i);
    return s;
  }
  static std::string ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const EOutlineError& e) {
      return e.what();
    }
    return "(none)";
  }

  std::function<void(const std::exception&)> SavedHandler;
  std::vector<std::string> Shown;
};

// Items 1 A, 2 A1, 3 B.
const char* const kSmall = "A\r\n\tA1\r\nB\r\n";

TEST_F(OutlineTest, AddAndInsertGiveTheNewIndex) {
  struct TCase {
    const char* name;
    std::function<int32_t(TCustOutLine&, void*)> call;
    int32_t index;
    const char* lines;
  };
  const TCase cases[] = {
      {"child of the top level", [](TCustOutLine& o, void*) { return o.AddChildItem(0, "X"); }, 4,
       "A|\tA1|B|X"},
      {"child of the first item", [](TCustOutLine& o, void*) { return o.AddChildItem(1, "X"); }, 3,
       "A|\tA1|\tX|B"},
      {"child of the last item", [](TCustOutLine& o, void*) { return o.AddChildItem(3, "X"); }, 4,
       "A|\tA1|B|\tX"},
      {"object under the first", [](TCustOutLine& o, void* d) { return o.AddChildObject(1, "X", d); }, 3,
       "A|\tA1|\tX|B"},
      {"object at the top level", [](TCustOutLine& o, void* d) { return o.AddChildObject(0, "X", d); }, 4,
       "A|\tA1|B|X"},
      {"insert at 0 appends", [](TCustOutLine& o, void*) { return o.InsertItem(0, "X"); }, 4, "A|\tA1|B|X"},
      {"insert before the first", [](TCustOutLine& o, void*) { return o.InsertItem(1, "X"); }, 1,
       "X|A|\tA1|B"},
      {"insert before the last", [](TCustOutLine& o, void*) { return o.InsertItem(3, "X"); }, 3,
       "A|\tA1|X|B"},
      {"insert object before a child", [](TCustOutLine& o, void* d) { return o.InsertObject(2, "X", d); }, 2,
       "A|\tX|\tA1|B"},
      {"insert object before the last", [](TCustOutLine& o, void* d) { return o.InsertObject(3, "X", d); }, 3,
       "A|\tA1|X|B"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TODrwOutLine o;
    Load(o, kSmall);
    int data = 0;
    EXPECT_EQ(c.call(o, &data), c.index);
    EXPECT_EQ(Dump(o), c.lines);
    EXPECT_EQ(o.ItemCount(), 4);
    EXPECT_EQ(o.GetItemNode(c.index)->Text(), "X");
    EXPECT_EQ(o.GetItemNode(c.index)->Index(), c.index);
    // Every item's index is its place in tree order.
    for (int32_t i = 1; i <= o.ItemCount(); ++i) EXPECT_EQ(o.GetItemNode(i)->Index(), i);
    const bool withData = std::string(c.name).find("object") != std::string::npos;
    EXPECT_EQ(o.FindDataItem(&data), withData ? c.index : 0);
  }
  EXPECT_TRUE(Shown.empty());
}

TEST_F(OutlineTest, IndexErrorsCarryTheirMessage) {
  struct TCase {
    const char* name;
    std::function<void(TCustOutLine&)> call;
    const char* message;
  };
  const TCase cases[] = {
      {"delete item 0", [](TCustOutLine& o) { o.DeleteItem(0); }, "Ugyldigt outline-indeks"},
      {"delete a negative item", [](TCustOutLine& o) { o.DeleteItem(-1); }, "Ugyldigt outline-indeks"},
      {"node of the root", [](TCustOutLine& o) { o.GetItemNode(0); }, "Ugyldigt outline-indeks"},
      {"node past the last", [](TCustOutLine& o) { o.GetItemNode(4); }, "Outline-indeks ikke fundet"},
      {"delete past the last", [](TCustOutLine& o) { o.DeleteItem(9); }, "Outline-indeks ikke fundet"},
      {"add under a negative index", [](TCustOutLine& o) { o.AddChildItem(-1, "X"); }, "Ugyldigt outline-indeks"},
      {"insert at a negative index", [](TCustOutLine& o) { o.InsertObject(-2, "X", nullptr); },
       "Ugyldigt outline-indeks"},
      {"negative selection", [](TCustOutLine& o) { o.SetSelectedItem(-1); }, "Ugyldigt valg"},
      {"selection past the last", [](TCustOutLine& o) { o.SetSelectedItem(4); }, "Outline-indeks ikke fundet"},
      {"negative current row", [](TCustOutLine& o) { o.SetRow(-1); }, "Ugyldig værdi for indeværende element"},
      {"expand inside a collapsed parent", [](TCustOutLine& o) { o.GetItemNode(2)->Expand(); },
       "Fader skal være udfoldet"},
      {"line of a missing item", [](TCustOutLine& o) { o.Lines().Get(3); }, "Outline-indeks ikke fundet"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TODrwOutLine o;
    Load(o, "A\r\n\tA1\r\n\t\tA1a\r\n");
    EXPECT_EQ(ErrorOf([&] { c.call(o); }), c.message);
    EXPECT_EQ(Dump(o), "A|\tA1|\t\tA1a");
  }
  TODrwOutLine empty;
  EXPECT_EQ(ErrorOf([&] { empty.SetSelectedItem(0); }), "Ugyldigt valg");
}

TEST_F(OutlineTest, FailedAddIsShownOnceAndGivesZero) {
  TODrwOutLine o;
  Load(o, kSmall);
  EXPECT_EQ(o.AddChildItem(7, "X"), 0);
  EXPECT_EQ(o.InsertItem(7, "X"), 0);
  EXPECT_EQ(Shown, (std::vector<std::string>{"Outline-indeks ikke fundet", "Outline-indeks ikke fundet"}));
  EXPECT_EQ(Dump(o), "A|\tA1|B");

  // A chain down to level 256 takes no further child.
  Shown.clear();
  o.ClearItems();
  int32_t last = 0;
  for (int level = 1; level <= 256; ++level) last = o.AddChildItem(last, "L" + std::to_string(level));
  ASSERT_EQ(last, 256);
  EXPECT_EQ(o.GetItemNode(256)->Level(), 256);
  EXPECT_EQ(o.AddChildItem(256, "too deep"), 0);
  EXPECT_EQ(Shown, std::vector<std::string>{"Maksimum outline-dybde overskredet"});
  EXPECT_EQ(o.ItemCount(), 256);
  EXPECT_EQ(o.InsertItem(256, "sibling"), 256);  // beside the deepest is still allowed
}

TEST_F(OutlineTest, FindDataItemGivesTheFirstInTreeOrder) {
  TODrwOutLine o;
  int a = 0, b = 0, none = 0;
  o.AddChildObject(0, "A", &a);
  o.AddChildObject(1, "A1", &b);
  o.AddChildObject(0, "B", &b);
  EXPECT_EQ(o.FindDataItem(&a), 1);
  EXPECT_EQ(o.FindDataItem(&b), 2);
  EXPECT_EQ(o.FindDataItem(&none), 0);
  o.DeleteItem(2);
  EXPECT_EQ(o.FindDataItem(&b), 2);
  EXPECT_EQ(o.Lines().GetObject(1), &b);
}

TEST_F(OutlineTest, CollapseAllKeepsTheIndexesOfHiddenItems) {
  TODrwOutLine o;
  Load(o, "A\r\n\tA1\r\n\t\tA1a\r\n\tA2\r\nB\r\n\tB1\r\nC\r\n");
  EXPECT_EQ(o.RowCount(), 3);
  o.ExpandAll();
  EXPECT_EQ(o.RowCount(), 7);
  EXPECT_EQ(o.GetItemNode(1)->VisibleCount(), 3);
  o.CollapseAll();
  EXPECT_EQ(o.RowCount(), 3);
  const char* texts[] = {"A", "A1", "A1a", "A2", "B", "B1", "C"};
  for (int32_t i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(o.GetItemNode(i)->Text(), texts[i - 1]);
    EXPECT_EQ(o.GetItemNode(i)->Index(), i);
    EXPECT_FALSE(o.GetItemNode(i)->Expanded());
  }
  EXPECT_EQ(o.RowNode(2)->Text(), "C");
}

TEST_F(OutlineTest, SelectionFollowsTheRules) {
  TODrwOutLine o;
  Load(o, "A\r\n\tA1\r\n\t\tA1a\r\nB\r\n");
  EXPECT_EQ(o.SelectedItem(), 1);  // the first after loading
  o.SetSelectedItem(4);
  EXPECT_EQ(o.SelectedItem(), 4);
  EXPECT_EQ(o.Row(), 1);
  o.SetSelectedItem(0);
  EXPECT_EQ(o.SelectedItem(), 1);
  o.GetItemNode(1)->Expand();
  o.SetSelectedItem(3);  // inside the collapsed A1
  EXPECT_EQ(o.SelectedItem(), 2);
  EXPECT_EQ(o.Row(), 1);
  o.GetItemNode(2)->Expand();
  o.SetSelectedItem(3);
  EXPECT_EQ(o.Row(), 2);
  o.GetItemNode(1)->Collapse();  // the selection climbs out of what closes
  EXPECT_EQ(o.SelectedItem(), 1);
  o.BeginUpdate();
  o.SetSelectedItem(4);  // ignored while updating
  o.EndUpdate();
  EXPECT_EQ(o.SelectedItem(), 1);
  o.SetSelectedItem(4);
  o.DeleteItem(4);  // the selected item goes: the row above it is selected
  EXPECT_EQ(o.SelectedItem(), 1);
}

TEST_F(OutlineTest, UpdatesRenumberOnlyAtTheirEnd) {
  TODrwOutLine o;
  o.AddChildItem(0, "A");
  o.AddChildItem(0, "B");
  TOutlineNode* b = o.GetItemNode(2);
  o.BeginUpdate();
  o.BeginUpdate();
  o.InsertItem(1, "X");
  EXPECT_EQ(b->Index(), 2);  // not yet renumbered
  o.EndUpdate();
  EXPECT_EQ(b->Index(), 2);
  o.EndUpdate();
  EXPECT_EQ(b->Index(), 3);
  EXPECT_EQ(Dump(o), "X|A|B");
  o.EndUpdate();  // one too many does nothing
  EXPECT_EQ(b->Index(), 3);

  // Appends while updating number as they go.
  o.ClearItems();
  o.BeginUpdate();
  const int32_t a = o.AddChildItem(0, "A");
  const int32_t a1 = o.AddChildItem(a, "A1");
  const int32_t a1a = o.AddChildItem(a1, "A1a");
  const int32_t c = o.AddChildItem(0, "C");
  o.EndUpdate();
  EXPECT_EQ(std::vector<int32_t>({a, a1, a1a, c}), std::vector<int32_t>({1, 2, 3, 4}));
  EXPECT_EQ(Dump(o), "A|\tA1|\t\tA1a|C");
}

// The renumbering after a change starts at the changed place; every index must come out right
// after changes at the front, inside and at the end, in any order.
TEST_F(OutlineTest, IndexesStayInTreeOrderThroughChanges) {
  TODrwOutLine o;
  Load(o, "A\r\n\tA1\r\n\tA2\r\n\t\tA2a\r\nB\r\n\tB1\r\nC\r\n");
  auto check = [&](const char* lines) {
    EXPECT_EQ(Dump(o), lines);
    for (int32_t i = 1; i <= o.ItemCount(); ++i) EXPECT_EQ(o.GetItemNode(i)->Index(), i);
  };
  o.DeleteItem(3);
  check("A|\tA1|B|\tB1|C");
  o.InsertItem(4, "X");
  check("A|\tA1|B|\tX|\tB1|C");
  o.AddChildItem(2, "Y");
  check("A|\tA1|\t\tY|B|\tX|\tB1|C");
  o.DeleteItem(1);
  check("B|\tX|\tB1|C");
  o.InsertItem(1, "Z");
  o.DeleteItem(5);
  check("Z|B|\tX|\tB1");
}

TEST_F(OutlineTest, TextFormReadsLevels) {
  struct TCase {
    const char* name;
    std::string text;
    std::string lines;  // or the error
  };
  const TCase cases[] = {
      {"one level deeper per line", "A\r\n\tB\r\n\t\tC\r\n", "A|\tB|\t\tC"},
      {"two tabs after a top item", "A\r\n\t\tB\r\n", "Fil-indlæsningsfejl"},
      {"first line with one tab is top level", "\tA\r\n\t\tB\r\n\tC\r\n", "A|\tB|C"},
      {"shallower than the first line", "\tA\r\nB\r\n", "Fil-indlæsningsfejl"},
      {"first line with two tabs", "\t\tA\r\n", "Fil-indlæsningsfejl"},
      {"spaces count as tabs", "A\r\n B\r\n \tC\r\n  D\r\nE\r\n", "A|\tB|\t\tC|\t\tD|E"},
      {"back up several levels", "A\r\n\tB\r\n\t\tC\r\n\tD\r\n", "A|\tB|\t\tC|\tD"},
      {"ctrl-z ends the text", std::string("A\r\n\tB\r\n\x1A\tC\r\n"), "A|\tB"},
      {"last line without its end", "A\r\n\tB", "A|\tB"},
      {"line feeds alone", "A\n\tB\n", "A|\tB"},
      {"empty text", "", ""},
      {"a 5000 character line", "A\r\n" + std::string(5000, 'x') + "\r\n", "Linie for lang"},
      {"a 4000 character line", "A\r\n\t" + std::string(4000, 'x') + "\r\n", "A|\t" + std::string(4000, 'x')},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TODrwOutLine o;
    o.AddChildItem(0, "before");
    const std::string error = ErrorOf([&] { Load(o, c.text); });
    if (error != "(none)") {
      EXPECT_EQ(error, c.lines);
      EXPECT_EQ(Dump(o), "before");  // a failed load keeps what was there
    } else {
      EXPECT_EQ(Dump(o), c.lines);
    }
  }
}

TEST_F(OutlineTest, TextFormLoadsLevelsAndSavesByteForByte) {
  TODrwOutLine o;
  Load(o, "A\r\n\tB\r\n\t\tC\r\n");
  EXPECT_EQ(o.ItemCount(), 3);
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(o.GetItemNode(i)->Level(), i);
  EXPECT_EQ(o.RowCount(), 1);

  // Windows-1252 bytes: "Løn", "Særlige fradrag".
  const std::string text = "Indkomst\r\n\tL\xF8n\r\n\t\tA-indkomst\r\n\tRenter\r\nS\xE6rlige fradrag\r\n";
  Load(o, text);
  EXPECT_EQ(o.GetItemNode(2)->Text(), "Løn");
  EXPECT_EQ(Saved(o), text);
  Load(o, Saved(o));
  EXPECT_EQ(Saved(o), text);
}

TEST_F(OutlineTest, StringsPlaceItemsByIndentation) {
  TODrwOutLine o;
  TOutlineStrings& s = o.Lines();
  EXPECT_EQ(s.Add("\tA"), 0);  // one indentation on the first is still the top
  EXPECT_EQ(s.Add("\tB"), 1);
  EXPECT_EQ(s.Add("\t\tC"), 2);
  EXPECT_EQ(s.Add(" D"), 3);
  EXPECT_EQ(s.Add("E"), 4);
  EXPECT_EQ(Dump(o), "A|\tB|\t\tC|\tD|E");
  EXPECT_EQ(ErrorOf([&] { s.Add("\t\tF"); }), "Fil-indlæsningsfejl");

  struct TCase {
    const char* name;
    int32_t at;
    const char* line;
    const char* lines;  // or the error
  };
  const TCase cases[] = {
      {"sibling before", 1, "\tX", "A|\tX|\tB|\t\tC|D"},
      {"before the first", 0, "X", "X|A|\tB|\t\tC|D"},
      {"deeper than the next line", 3, "\t\t\tX", "A|\tB|\t\tC|\t\t\tX|D"},
      {"child of the line before", 3, "\tX", "A|\tB|\t\tC|\tX|D"},
      {"takes the next line as child", 2, "\tX", "A|\tB|\tX|\t\tC|D"},
      {"at the end", 4, "\tX", "A|\tB|\t\tC|D|\tX"},
      {"too shallow for the next line", 2, "X", "Fil-indlæsningsfejl"},
      {"too deep for the line before", 1, "\t\tX", "Fil-indlæsningsfejl"},
      {"first line too deep", 0, "\t\tX", "Fil-indlæsningsfejl"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TODrwOutLine t;
    Load(t, "A\r\n\tB\r\n\t\tC\r\nD\r\n");
    t.ExpandAll();
    const std::string error = ErrorOf([&] { t.Lines().Insert(c.at, c.line); });
    if (error != "(none)") {
      EXPECT_EQ(error, c.lines);
      continue;
    }
    EXPECT_EQ(Dump(t), c.lines);
    for (int32_t i = 1; i <= t.ItemCount(); ++i) EXPECT_EQ(t.GetItemNode(i)->Index(), i);
    // Rows count what shows: every expanded item's children.
    int32_t rows = 0;
    for (int32_t i = 1; i <= t.ItemCount(); ++i) rows += t.GetItemNode(i)->IsVisible();
    EXPECT_EQ(t.RowCount(), rows);
  }

  int data = 0;
  s.PutObject(2, &data);
  EXPECT_EQ(s.GetObject(2), &data);
  EXPECT_EQ(o.FindDataItem(&data), 3);
  s.Delete(1);  // B with its child C
  EXPECT_EQ(Dump(o), "A|\tD|E");
  EXPECT_EQ(s.GetCount(), 3);
  s.Clear();
  EXPECT_EQ(s.GetCount(), 0);
  EXPECT_EQ(o.RowCount(), 0);
}

// ---- the widget ----

TEST_F(OutlineTest, NewOutlineDefaults) {
  TODrwOutLine o;
  EXPECT_EQ(o.RowCount(), 0);
  EXPECT_EQ(o.ItemCount(), 0);
  EXPECT_EQ(o.SelectedItem(), 0);
  EXPECT_EQ(o.OutlineStyle(), TOutlineStyle::osTreePictureText);
  EXPECT_EQ(o.Options(), (TOutlineOptions{TOutlineOption::ooDrawTreeRoot, TOutlineOption::ooDrawFocusRect}));
  EXPECT_EQ(o.Style(), TOutlineType::otStandard);
  EXPECT_EQ(o.ItemSeparator, "\\");
  EXPECT_EQ(o.size(), QSize(121, 97));
  EXPECT_EQ(o.Color(), QApplication::palette().color(QPalette::Base));
  for (int k = TCustOutLine::PicPlus; k <= TCustOutLine::PicLeaf; ++k) {
    const auto kind = static_cast<TCustOutLine::TPictureKind>(k);
    EXPECT_FALSE(o.Picture(kind).isNull());
    EXPECT_FALSE(o.PictureSet(kind));
  }
  EXPECT_EQ(o.ItemAtPos(5, 2), -1);
  EXPECT_EQ(o.ItemAtPos(5, 60), 0);
  o.SetPictureLeaf(QPixmap());
  EXPECT_TRUE(o.Picture(TCustOutLine::PicLeaf).isNull());
  EXPECT_TRUE(o.PictureSet(TCustOutLine::PicLeaf));
}

TEST_F(OutlineTest, RowHeightFollowsTheFont) {
  TODrwOutLine o;
  // 9 points are 12 pixels at 96 DPI; the row is 120 % of the font.
  const int fontPx = static_cast<int>(std::lround(9.0 * o.logicalDpiY() / 72.0));
  const int rowPx = fontPx * 120 / 100;
  QFont f = o.font();
  f.setPointSize(9);
  o.setFont(f);
  EXPECT_EQ(o.FontHeight(), fontPx);
  EXPECT_EQ(o.RowHeight(), rowPx);
  EXPECT_EQ(o.ItemHeight(), rowPx);
  o.SetItemHeight(30);  // ignored unless owner-drawn
  EXPECT_EQ(o.ItemHeight(), rowPx);
  o.SetStyle(TOutlineType::otOwnerDraw);
  o.SetItemHeight(24);
  EXPECT_EQ(o.RowHeight(), 24);
  EXPECT_EQ(o.FontHeight(), 20);
  o.SetStyle(TOutlineType::otStandard);
  EXPECT_EQ(o.RowHeight(), rowPx);
}

// A, A1, A2 (with A2a), B, C; A expanded.
const char* const kKeys = "A\r\n\tA1\r\n\tA2\r\n\t\tA2a\r\nB\r\nC\r\n";

TEST_F(OutlineTest, KeysMoveSelectAndToggle) {
  struct TCase {
    const char* name;
    int32_t from;  // selected item
    int key;
    Qt::KeyboardModifiers mods;
    const char* typed;
    int32_t selected;
    int32_t rows;
    int beeps;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
  const TCase cases[] = {
      {"enter collapses", 1, Qt::Key_Return, none, "\r", 1, 3, 0},
      {"enter expands", 3, Qt::Key_Return, none, "\r", 3, 6, 0},
      {"home", 6, Qt::Key_Home, none, "", 1, 5, 0},
      {"end", 1, Qt::Key_End, none, "", 6, 5, 0},
      {"down", 1, Qt::Key_Down, none, "", 2, 5, 0},
      {"up", 5, Qt::Key_Up, none, "", 3, 5, 0},
      {"left to the parent", 3, Qt::Key_Left, none, "", 1, 5, 0},
      {"left at the top beeps", 5, Qt::Key_Left, none, "", 5, 5, 1},
      {"right to the first child", 1, Qt::Key_Right, none, "", 2, 5, 0},
      {"right on a collapsed item beeps", 3, Qt::Key_Right, none, "", 3, 5, 1},
      {"right on a leaf beeps", 2, Qt::Key_Right, none, "", 2, 5, 1},
      {"ctrl down to the next sibling", 2, Qt::Key_Down, ctrl, "", 3, 5, 0},
      {"ctrl down across a subtree", 1, Qt::Key_Down, ctrl, "", 5, 5, 0},
      {"ctrl up to the previous sibling", 3, Qt::Key_Up, ctrl, "", 2, 5, 0},
      {"ctrl up at the first beeps", 2, Qt::Key_Up, ctrl, "", 2, 5, 1},
      {"ctrl down at the last beeps", 6, Qt::Key_Down, ctrl, "", 6, 5, 1},
      {"ctrl keypad star expands all", 5, Qt::Key_Asterisk, ctrl | Qt::KeypadModifier, "*", 5, 6, 0},
      {"typed star expands fully", 3, Qt::Key_Asterisk, none, "*", 3, 6, 0},
      {"typed plus expands", 3, Qt::Key_Plus, none, "+", 3, 6, 0},
      {"typed minus collapses", 1, Qt::Key_Minus, none, "-", 1, 3, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TODrwOutLine o;
    o.resize(200, 200);
    int beeps = 0;
    o.Beep = [&] { ++beeps; };
    Load(o, kKeys);
    o.GetItemNode(1)->Expand();
    o.SetSelectedItem(c.from);
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.typed));
    QApplication::sendEvent(&o, &e);
    EXPECT_EQ(o.SelectedItem(), c.selected);
    EXPECT_EQ(o.RowCount(), c.rows);
    EXPECT_EQ(beeps, c.beeps);
    EXPECT_EQ(o.RowNode(o.Row()), o.GetItemNode(o.SelectedItem()));
  }
}

// Keys it has no use for go on to the window: Escape still closes a dialog.
TEST_F(OutlineTest, UnusedKeysGoOnToTheWindow) {
  TODrwOutLine o;
  Load(o, kKeys);
  struct TCase {
    int key;
    const char* typed;
    bool accepted;
  };
  const TCase cases[] = {{Qt::Key_Escape, "\x1b", false}, {Qt::Key_F5, "", false}, {Qt::Key_Down, "", true},
                         {Qt::Key_PageDown, "", true}, {Qt::Key_Plus, "+", true}, {Qt::Key_Return, "\r", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.key);
    QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.typed));
    QApplication::sendEvent(&o, &e);
    EXPECT_EQ(e.isAccepted(), c.accepted);
  }
}

// Items added one by one to an open outline: each add costs the visible rows once, not once
// per row.
TEST_F(OutlineTest, ManyVisibleItemsAddQuickly) {
  TODrwOutLine o;
  o.SetOutlineStyle(TOutlineStyle::osText);
  const int32_t top = o.AddChildItem(0, "Alle");
  o.GetItemNode(top)->Expand();
  for (int i = 0; i < 3000; ++i) o.AddChildItem(top, "Linie " + std::to_string(i));
  EXPECT_EQ(o.RowCount(), 3001);
  EXPECT_EQ(o.GetItemNode(3001)->Text(), "Linie 2999");
}

TEST_F(OutlineTest, MouseSelectsClicksAndToggles) {
  TODrwOutLine o;
  o.resize(200, 200);
  o.show();
  Load(o, kKeys);
  o.GetItemNode(1)->Expand();
  int clicks = 0, doubles = 0;
  std::vector<int32_t> expanded, collapsed;
  o.OnClick = [&] { ++clicks; };
  o.OnDblClick = [&] { ++doubles; };
  o.OnExpand = [&](TCustOutLine* sender, int32_t index) {
    EXPECT_EQ(sender, &o);
    expanded.push_back(index);
  };
  o.OnCollapse = [&](TCustOutLine*, int32_t index) { collapsed.push_back(index); };
  const int h = o.RowHeight();
  const QPoint a2(10, 2 * h + h / 2);  // the row of A2
  QTest::mouseClick(o.viewport(), Qt::LeftButton, {}, a2);
  EXPECT_EQ(o.SelectedItem(), 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(o.ItemAtPos(a2.x(), a2.y()), 3);
  EXPECT_EQ(o.ItemAtPos(a2.x(), 10 * h), 0);
  QTest::mouseDClick(o.viewport(), Qt::LeftButton, {}, a2);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(o.RowCount(), 6);
  EXPECT_EQ(expanded, std::vector<int32_t>{3});
  o.GetItemNode(1)->Collapse();  // the inner item closes first
  EXPECT_EQ(collapsed, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(o.SelectedItem(), 1);
}

TEST_F(OutlineTest, ColumnIsAsWideAsTheWidestVisibleItem) {
  TODrwOutLine o;
  o.resize(300, 200);
  o.show();
  o.SetOutlineStyle(TOutlineStyle::osText);
  Load(o, "Kort\r\n\tEn meget lang tekst under kort\r\nMellem tekst\r\n");
  const QFontMetrics fm(o.font());
  const int h = o.RowHeight();
  EXPECT_EQ(o.ColWidth(), fm.horizontalAdvance("Mellem tekst") + 1);
  o.GetItemNode(1)->Expand();
  EXPECT_EQ(o.ColWidth(), fm.horizontalAdvance("En meget lang tekst under kort") + 1 + h);

  // Plus and picture styles take their slots, the tree styles less Delta and one more step
  // for the drawn root.
  const int delta = (h - o.FontHeight()) / 2;
  const int longText = fm.horizontalAdvance("En meget lang tekst under kort") + 1;
  struct TCase {
    TOutlineStyle style;
    int indent;
  };
  const TCase cases[] = {{TOutlineStyle::osPlusMinusText, 2 * h},
                         {TOutlineStyle::osPictureText, 2 * h},
                         {TOutlineStyle::osPlusMinusPictureText, 3 * h},
                         {TOutlineStyle::osTreeText, 2 * h - delta},
                         {TOutlineStyle::osTreePictureText, 3 * h - delta}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    o.SetOutlineStyle(c.style);
    EXPECT_EQ(o.ColWidth(), longText + c.indent);
  }

  // The owner-drawn styles ask for the width.
  o.SetOutlineStyle(TOutlineStyle::osTextOwnDrw);
  o.OnGetItemWidth = [](TCustOutLine*, int32_t index, int& width) { width = index == 3 ? 500 : 20; };
  o.SetOutlineStyle(TOutlineStyle::osTextOwnDrw);
  EXPECT_EQ(o.ColWidth(), 501);
  EXPECT_GT(o.horizontalScrollBar()->maximum(), 0);

  // Without a horizontal bar the column fills the client area.
  o.SetScrollBars(TScrollStyle::ssVertical);
  EXPECT_EQ(o.ColWidth(), o.viewport()->width());
  o.resize(250, 200);
  EXPECT_EQ(o.ColWidth(), o.viewport()->width());
}

TEST_F(OutlineTest, OwnerDrawnTextWithoutHandlerLooksLikeText) {
  auto grab = [&](TOutlineStyle style) {
    TODrwOutLine o;
    o.resize(200, 120);
    Load(o, kKeys);
    o.ExpandAll();
    o.SetSelectedItem(3);
    o.SetOutlineStyle(style);
    return o.grab().toImage();
  };
  const QImage text = grab(TOutlineStyle::osText);
  EXPECT_EQ(grab(TOutlineStyle::osTextOwnDrw), text);
  EXPECT_EQ(grab(TOutlineStyle::osTreePicOwnDrw), grab(TOutlineStyle::osTreePictureText));
  EXPECT_NE(grab(TOutlineStyle::osTreeText), text);

  // With a handler the text is the handler's: it gets the item's index and the text's place.
  TODrwOutLine o;
  o.resize(200, 120);
  Load(o, kKeys);
  o.SetOutlineStyle(TOutlineStyle::osTextOwnDrw);
  std::vector<int32_t> drawn;
  o.OnDrawItem = [&](TCustOutLine*, int32_t index, QPainter& p, const QRect& r, TOwnerDrawState) {
    drawn.push_back(index);
    p.fillRect(r, Qt::red);
  };
  const QImage own = o.grab().toImage();
  EXPECT_EQ(drawn, (std::vector<int32_t>{1, 5, 6}));
  EXPECT_EQ(QColor(own.pixel(3, 3)), QColor(Qt::red));

  // Style otOwnerDraw hands over the whole row, numbered by row.
  drawn.clear();
  o.SetStyle(TOutlineType::otOwnerDraw);
  o.grab();
  EXPECT_EQ(drawn, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(OutlineTest, Screenshots) {
  QWidget w;
  auto* grid = new QGridLayout(&w);
  const char* names[] = {"osText", "osPlusMinusText", "osPictureText", "osPlusMinusPictureText",
                         "osTreeText", "osTreePictureText", "osTreePicOwnDrw", "osTextOwnDrw"};
  TODrwOutLine* focused = nullptr;
  for (int s = 0; s < 8; ++s) {
    auto* label = new QLabel(names[s], &w);
    auto* o = new TODrwOutLine(&w);
    o->setMinimumSize(190, 150);
    Load(*o, "Regnskab\r\n\tIndkomst\r\n\t\tL\xF8n\r\n\t\tRenter\r\n\tFradrag\r\n\t\tBefordring\r\nNoter\r\n");
    o->SetOutlineStyle(static_cast<TOutlineStyle>(s));
    o->ExpandAll();
    o->GetItemNode(5)->Collapse();
    o->SetSelectedItem(3);
    if (s >= 6)
      o->OnDrawItem = [](TCustOutLine*, int32_t index, QPainter& p, const QRect& r, TOwnerDrawState st) {
        p.fillRect(r, st.odSelected ? QColor(Qt::darkBlue) : QColor(0xFF, 0xF8, 0xD0));
        p.setPen(st.odSelected ? Qt::white : Qt::darkBlue);
        p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter, QString("nr. %1").arg(index));
      };
    if (s == 5) focused = o;  // the default style shows its focus rectangle
    grid->addWidget(label, (s / 4) * 2, s % 4);
    grid->addWidget(o, (s / 4) * 2 + 1, s % 4);
  }
  w.show();
  w.activateWindow();
  focused->setFocus();
  QApplication::processEvents();
  SaveScreenshot(&w, "outline_styles");
}

}  // namespace
