// Message box texts on screen.
#include <gtest/gtest.h>

#include "platform/ui/msgdlg.h"

namespace {

TEST(MessageText, EachPairOfReturnAndLineFeedIsOneBreak) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\r\nb", "a\nb"},
      {"a\n\rb", "a\nb"},
      {"bo.\n\r\n\rSkattekort", "bo.\n\nSkattekort"},
      {"a\r\n\r\nb", "a\n\nb"},
      {"a\n\nb", "a\n\nb"},
      {"a\rb", "a\nb"},
      {"slut\r\n", "slut\n"},
      {"ingen", "ingen"},
  };
  for (const auto& [ind, ud] : cases) EXPECT_EQ(ScreenLineBreaks(ind), ud) << ind;
}

}  // namespace
