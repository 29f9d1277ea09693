// Text at the file boundary, the clock and the prompt.
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/prompt.h"

TEST(Cp1252, RoundTripsDanishLettersAndEuro) {
  const std::string utf8 = "Æble øl på € – “x”";
  const std::string bytes = Utf8ToCp1252(utf8);
  EXPECT_EQ(bytes, std::string("\xC6" "ble \xF8l p\xE5 \x80 \x96 \x93x\x94"));
  EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, LengthAndTruncateCountFileBytes) {
  EXPECT_EQ(Cp1252Length("æøå"), 3u);
  EXPECT_EQ(Cp1252Truncate("æøåx", 2), "æø");
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82"), std::string("\xE2\x82"));  // broken UTF-8 kept as bytes
  EXPECT_EQ(Utf8ToCp1252("€\u4E2D"), std::string("\x80?"));
}

TEST(Cp1252, TruncateCutsAtTheFileByteLimitWholeCharacters) {
  struct TCase {
    std::string Tekst;
    std::size_t Maks;
    std::string Forventet;
  };
  const TCase cases[] = {
      {"Personlig indkomst", 9, "Personlig"},       // plain text longer than the limit
      {"Personlig", 9, "Personlig"},                // exactly the limit
      {"Ægtefælle", 9, "Ægtefælle"},                // 11 UTF-8 bytes, 9 in the file: whole
      {"Ægtefælles", 9, "Ægtefælle"},               // one file byte too many
      {"ab€cd", 3, "ab€"},                          // the euro: 3 UTF-8 bytes, one in the file
      {"aæbøcå", 4, "aæbø"},                        // letters of both kinds in turn
      {std::string("ab\xE2\x82xy"), 3, std::string("ab\xE2")},  // broken UTF-8 counts byte by byte
      {"", 5, ""},
      {"abc", 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tekst + " / " + std::to_string(c.Maks));
    EXPECT_EQ(Cp1252Truncate(c.Tekst, c.Maks), c.Forventet);
  }
}

TEST(Clock, OverrideIsScoped) {
  const double before = Now();
  {
    TClockOverride fixed(40000.5);
    EXPECT_EQ(Now(), 40000.5);
  }
  EXPECT_GE(Now(), before);
}

TEST(Prompt, ScriptedAnswersAndBusyScopeRestoresOnThrow) {
  auto scripted = std::make_shared<TScriptedPrompt>();
  TPromptOverride install(scripted);
  scripted->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(AskYesNo("Gem?"));
  EXPECT_TRUE(AskYesNo("Igen?"));  // unanswered takes the default
  EXPECT_EQ(scripted->Unanswered, 1);
  try {
    TBusyScope busy;
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(scripted->BusyDepth, 0);
  EXPECT_EQ(scripted->MaxBusyDepth, 1);
}
