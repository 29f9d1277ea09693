// Text width in the window-title font.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "kit/widgets/textwidth.h"

namespace {

TEST(TextWidth, MeasuresInTheTitleFontOrGivesZeroWithoutAnApplication) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    EXPECT_EQ(GetTextPixelWidth("Kunde"), 0);
    return;
  }
  EXPECT_EQ(GetTextPixelWidth(""), 0);
  EXPECT_GT(GetTextPixelWidth("Kunde"), 0);
  EXPECT_LT(GetTextPixelWidth("ii"), GetTextPixelWidth("iiiiiiii"));
  EXPECT_GT(GetTextPixelWidth("Ærø"), 0);
}

}  // namespace
