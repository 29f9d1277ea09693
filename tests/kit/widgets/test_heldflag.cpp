// A window's flag held while one of its routines runs.
#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>

#include "common/qtapp.h"
#include "kit/widgets/heldflag.h"

namespace {

// A window's flag and what runs at the routine's end, seen from outside the window so that a
// freed window can be told apart from one left as it was.
struct TSeen {
  bool Flag = false;
  int Ends = 0;
};

TEST(HeldFlag, GivesBackWhatItFoundOnEveryWayOutButNotIntoAFreedWindow) {
  EnsureQtApp();
  const struct {
    const char* Name;
    bool Found;      // the flag as the routine found it (held further out)
    bool Throws;     // the routine leaves by an exception
    bool FreesWindow;
    bool After;
    int Ends;
    bool First;
  } cases[] = {
      {"a plain run", false, false, false, false, 1, true},
      {"a run that throws", false, true, false, false, 1, true},
      {"a run inside another", true, false, false, true, 1, false},
      {"a run whose window is freed", false, false, true, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSeen seen;
    seen.Flag = c.Found;
    auto* window = new QObject;
    bool during = false, first = false;
    try {
      const THeldFlag held(seen.Flag, window, [&seen] { ++seen.Ends; });
      during = seen.Flag;
      first = held.First();
      if (c.FreesWindow) delete window;
      if (c.Throws) throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    if (!c.FreesWindow) delete window;
    EXPECT_TRUE(during);
    EXPECT_EQ(first, c.First);
    EXPECT_EQ(seen.Flag, c.After);
    EXPECT_EQ(seen.Ends, c.Ends);
  }
}

TEST(HeldFlag, AValueOfAnotherKindIsHeldAndGivenBackTheSameWay) {
  EnsureQtApp();
  QObject window;
  int art = 5;
  {
    const THeldValue<int> held(art, 18, &window);
    EXPECT_EQ(art, 18);
    EXPECT_TRUE(held.First());
  }
  EXPECT_EQ(art, 5);
}

}  // namespace
