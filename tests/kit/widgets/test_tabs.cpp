// Tabs whose change the form may refuse.
#include <gtest/gtest.h>

#include "common/qtapp.h"
#include "kit/widgets/tabs.h"

namespace {

// The form checks the record of the tab being left, so it must still see that tab.
TEST(TabControl, ChangingSeesTheTabBeingLeftAndMayRefuse) {
  EnsureQtApp();
  TTabControl tabs;
  for (const char* c : {"1", "2", "3"}) tabs.AddTab(c);
  EXPECT_EQ(tabs.TabIndex(), 0);
  std::vector<int> seen;
  bool allow = false;
  int changes = 0;
  tabs.OnChanging = [&] {
    seen.push_back(tabs.TabIndex());
    return allow;
  };
  tabs.OnChange = [&] { ++changes; };
  EXPECT_FALSE(tabs.SelectTab(2));
  EXPECT_EQ(tabs.TabIndex(), 0);
  EXPECT_EQ(changes, 0);
  allow = true;
  EXPECT_TRUE(tabs.SelectTab(2));
  EXPECT_EQ(tabs.TabIndex(), 2);
  EXPECT_EQ(seen, (std::vector<int>{0, 0}));
  EXPECT_EQ(changes, 1);
  tabs.SetTabIndex(1);  // from the program: no events
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(Notebook, RefusedPageChangeStaysOnThePage) {
  EnsureQtApp();
  TNotebook book;
  book.addTab(new QWidget, "&Indkomst");
  book.addTab(new QWidget, "&Slutskat");
  int left = -1;
  book.OnChanging = [&] {
    left = book.PageIndex();
    return false;
  };
  EXPECT_FALSE(book.SelectPage(1));
  EXPECT_EQ(book.PageIndex(), 0);
  EXPECT_EQ(left, 0);
}

}  // namespace
