// Texts, numbers as texts, file and folder names and constant-table lookups.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

TEST(Texts, PaddingCountsCharactersNotBytes) {
  EXPECT_EQ(Pad("æø", 4), "æø  ");
  EXPECT_EQ(Pad("abcdef", 4), "abcdef");
  EXPECT_EQ(LeftPadCh("å", '*', 3), "**å");
  EXPECT_EQ(LeftZeroPad("42", 5), "00042");
  EXPECT_EQ(LeftZeroPad("123456", 5), "123456");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(-1), "");
  EXPECT_EQ(CharStr('-', 4), "----");
  EXPECT_EQ(LeftStr("Søren", 2), "Sø");
  EXPECT_EQ(RightStr("Søren", 4), "øren");
  EXPECT_EQ(RightStr("ab", 5), "ab");
  EXPECT_EQ(LastCharOf("Kø"), "ø");
  EXPECT_EQ(LastCharOf(""), "");
}

TEST(Texts, TrimAndBlanks) {
  EXPECT_EQ(TrimLead("\t \x01 a b "), "a b ");
  EXPECT_EQ(TrimTrail(" a b \r\n"), " a b");
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_EQ(TrimBlanks("æ "), "æ");  // bytes of a letter are above 32
  EXPECT_EQ(RemoveBlanks(" 1 234 "), "1234");
  EXPECT_EQ(BlanksToBars("C:/Mine data/K 1"), "C:/Mine|data/K|1");
  EXPECT_EQ(UnderscoreToNewline("a_b"), "a\r\nb");
  EXPECT_EQ(ReplaceChar("a.b.c", '.', ','), "a,b,c");
  EXPECT_EQ(CutAtNul(std::string("Fejl.\0dump", 10)), "Fejl.");
  EXPECT_TRUE(IsAllDigits("0123"));
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits("12a"));
}

TEST(Texts, UpperStrKnowsDanishLetters) {
  EXPECT_EQ(UpperStr("æblegrød på ø, ÿ š é"), "ÆBLEGRØD PÅ Ø, Ÿ Š É");
  EXPECT_EQ(UpperStr("ß µ ÷ 中"), "ß µ ÷ 中");
  EXPECT_EQ(UpperStr(std::string("a\xE6z")), std::string("A\xE6Z"));  // stray bytes stay
}

TEST(Texts, ReplaceAndSplit) {
  const struct {
    const char *find, *repl, *text, *expected;
  } cases[] = {
      {"aa", "a", "aaaa", "aa"},
      {"a", "aa", "aba", "aabaa"},  // the inserted text is not searched again
      {"", "x", "abc", "abc"},
      {"xyz", "-", "abc", "abc"},
      {"%N%", "Hansen", "Kære %N%, %N%", "Kære Hansen, Hansen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceAllStr(c.find, c.repl, c.text), c.expected);
  }
  EXPECT_EQ(CopyBefore("a|b|c", "|"), "a");
  EXPECT_EQ(CopyBefore("abc", "|"), "abc");
  EXPECT_EQ(CopyAfter("a|b|c", "|"), "b|c");
  EXPECT_EQ(CopyAfter("abc", "|"), "");
}

TEST(Texts, PlaceAtColumn) {
  EXPECT_EQ(PlaceAtColumn("FILPOS", "REGID", 10), "FILPOS   REGID");
  EXPECT_EQ(PlaceAtColumn("abcdefgh", "XY", 3), "abXYefgh");
  EXPECT_EQ(PlaceAtColumn("", "7", 5), "    7");
  EXPECT_EQ(PlaceAtColumn("ææææ", "ø", 2), "æøææ");
  EXPECT_EQ(PlaceAtColumn("abc", "X", 0), "Xbc");
}

TEST(Texts, HexPtrTellsObjectsApart) {
  int a = 0, b = 0;
  EXPECT_EQ(HexPtr(&a)[0], ':');
  EXPECT_NE(HexPtr(&a), HexPtr(&b));
  EXPECT_EQ(HexPtr(nullptr), ":" + std::string(2 * sizeof(void*), '0'));
}

TEST(NumberTexts, Str2Long) {
  const struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"123", true, 123},     {"-42", true, -42},        {"  7", true, 7},
      {"12a", false, 3},      {"", false, 1},            {"-", false, 2},
      {"12 ", false, 3},      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},                  {"2147483648", false, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t v = -99;
    EXPECT_EQ(Str2Long(c.text, v), c.ok);
    EXPECT_EQ(v, c.value);
  }
  EXPECT_EQ(Long2Str(-17), "-17");
}

TEST(NumberTexts, ShortAndThousands) {
  EXPECT_EQ(RemoveDots(" 1.234.567 "), "1234567");
  EXPECT_EQ(RemoveDots("   "), "0");
  EXPECT_EQ(FloatToShortStr(2, 5.035), "5,04");
  EXPECT_EQ(FloatToShortStr(0, -1234.5), "-1235");
  EXPECT_EQ(FloatToThousandsStr(0.4), "0");
  EXPECT_EQ(FloatToThousandsStr(-0.4), "0");
  EXPECT_EQ(FloatToThousandsStr(42900.2), "42.900");
  EXPECT_EQ(FloatToThousandsStr(-1234567.5), "-1.234.568");
}

// Every form the program writes an amount in, and the texts a reader must refuse; a rate has no
// thousands, so there a "." is a decimal point.
TEST(NumberTexts, ReadsAmountsAsDanishAndRatesWithEitherMark) {
  const struct {
    const char* text;
    std::optional<double> amount, rate;
  } cases[] = {
      {"1.234,50", 1234.5, {}},
      {"  1.234,50", 1234.5, {}},
      {"462.000,00", 462000, {}},
      {"300.000", 300000, 300},  // one thousands dot, as the simulation fields show it
      {"1.462.000", 1462000, {}},
      {"-1.234,5", -1234.5, {}},
      {"-1.234.567", -1234567, {}},
      {"12.345.678,9", 12345678.9, {}},
      {"300000", 300000, 300000},
      {"12,5", 12.5, 12.5},
      {"12,50", 12.5, 12.5},
      {"12,345", 12.345, 12.345},
      {"-12,5", -12.5, -12.5},
      {"+3", 3, 3},
      {",5", 0.5, 0.5},
      {"12,", 12, 12},
      {"  5,04", 5.04, 5.04},
      {"1.5", {}, 1.5},  // neither grouped thousands nor a Danish decimal
      {"42.5", {}, 42.5},
      {"1234.56", {}, 1234.56},
      {"0.00", {}, 0},
      {"1.50", {}, 1.5},
      {"1.5000", {}, 1.5},
      {"1234.567", {}, 1234.567},  // a first group of four digits groups nothing
      {".500", {}, 0.5},
      {"1.000.00", {}, {}},
      {"1..000", {}, {}},
      {"1.000.", {}, {}},
      {"abc", {}, {}},
      {"12,5,0", {}, {}},
      {"1.23,4", {}, {}},
      {"1,2.3", {}, {}},
      {"12.34.5", {}, {}},
      {"1e5", {}, {}},
      {"-", {}, {}},
      {",", {}, {}},
      {".", {}, {}},
      {"1 234", {}, {}},
      {"12a", {}, {}},
      {"0x10", {}, {}},
      {"inf", {}, {}},
      {"nan", {}, {}},
      {"--1", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double amount = 77, rate = 77;
    EXPECT_EQ(TryStrToAmount(c.text, amount), c.amount.has_value());
    EXPECT_DOUBLE_EQ(amount, c.amount.value_or(77));
    EXPECT_EQ(TryStrToRate(c.text, rate), c.rate.has_value());
    EXPECT_DOUBLE_EQ(rate, c.rate.value_or(77));
    if (c.amount) EXPECT_DOUBLE_EQ(ShortStrToFloat(c.text), *c.amount);
    else EXPECT_THROW(ShortStrToFloat(c.text), EConvertError);
    if (c.rate) EXPECT_DOUBLE_EQ(StrToFloatDK(c.text, 2), *c.rate);
    else EXPECT_THROW(StrToFloatDK(c.text, 2), EConvertError);
  }
}

// What the program writes, it reads back as the same amount.
TEST(NumberTexts, AmountsReadBackAsWritten) {
  for (const double v : {0.0, 5.0, 999.0, 1000.0, 300000.0, -1234567.5, 462000.25, 0.5})
    for (const bool thousands : {false, true})
      for (const uint8_t decimals : {0, 2}) {
        const std::string text = FormatAmount(0, decimals, thousands, v);
        SCOPED_TRACE(text);
        double back = -1;
        ASSERT_TRUE(TryStrToAmount(text, back));
        EXPECT_DOUBLE_EQ(back, decimals ? v : std::round(v));
      }
}

TEST(NumberTexts, TextThatIsNoNumberIsAnErrorNotZero) {
  try {
    ShortStrToFloat("12a");
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "Konverteringsfejl STR -> DOUBLE i DIVERSE!!!");
  }
  EXPECT_EQ(ShortStrToFloat("  "), 0);
  EXPECT_EQ(StrToFloatDK("", 2), 0);
}

TEST(NumberTexts, IgnoreTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "da_DK.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  const std::string amount = FormatAmount(10, 2, true, 1234.5);
  double v = 0;
  const bool read = TryStrToAmount("1.234,5", v);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(amount, "  1.234,50");
  EXPECT_TRUE(read);
  EXPECT_EQ(v, 1234.5);
}

TEST(Paths, NameParts) {
  const struct {
    const char *path, *file, *folder, *ext;
  } cases[] = {
      {"/data/KUNDE.9D1", "KUNDE.9D1", "/data", "9D1"},
      {"/FILE", "FILE", "/", ""},
      {"FILE.TXT", "FILE.TXT", "", "TXT"},
      {"/a.b/c", "c", "/a.b", ""},
      {"/data/", "", "/data", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(JustFilename(c.path), c.file);
    EXPECT_EQ(JustPathname(c.path), c.folder);
    EXPECT_EQ(JustExtension(c.path), c.ext);
  }
}

TEST(Paths, TrailingSlash) {
  EXPECT_EQ(AddBackSlash(""), "");
  EXPECT_EQ(AddBackSlash("/data"), "/data/");
  EXPECT_EQ(AddBackSlash("/data/"), "/data/");
  EXPECT_EQ(AddBackSlash("d"), "d/");  // a one-letter folder is a folder here, not a drive
  EXPECT_EQ(RemoveTrailingBackslash(" /data/ "), "/data");
  EXPECT_EQ(StripTrailingBackslash("/data//"), "/data/");
  EXPECT_EQ(RemoveTrailingBackslash("/"), "/");
  EXPECT_EQ(DropFinalBackslash(" /data/"), " /data");
  EXPECT_EQ(DropFinalBackslash("/data/ "), "/data/ ");
}

TEST(Paths, NamesWithoutExtension) {
  EXPECT_EQ(StripAfterLastDot("KUNDE"), "");
  EXPECT_EQ(StripAfterLastDot("/d/KUNDE.9D1"), "/d/KUNDE");
  EXPECT_EQ(StripAfterLastDot("a.b.c"), "a.b");
  EXPECT_EQ(RemoveDotAndExt("12345.9D1"), "12345");
  EXPECT_EQ(RemoveDotAndExt("12345"), "12345");
  EXPECT_EQ(RemoveDotAndExt("12.9D1.BAK"), "12.BAK");
  EXPECT_TRUE(IsTmpFileName("/tmp/kv_1.tmp"));
  EXPECT_FALSE(IsTmpFileName("KUNDE.9D1"));
  EXPECT_TRUE(HasWildcards("*.9D1"));
  EXPECT_TRUE(HasWildcards("KUNDE.9D?"));
  EXPECT_FALSE(HasWildcards("KUNDE.9D1"));
}

TEST(Paths, WildMatch) {
  const struct {
    const char *name, *mask;
    bool match;
  } cases[] = {
      {"", "*", true},
      {"", "", true},
      {"", "?", false},
      {"KUNDE.9D1", "*.9D?", true},
      {"kunde.9d1", "*.9D?", false},  // case-sensitive
      {"KUNDE.9D1", "KUNDE.9D1", true},
      {"KUNDE.9D1", "KUNDE.9D", false},
      {"KUNDE.9D1", "K*E*1", true},
      {"KUNDE.9D1", "*1*", true},
      {"KUNDE.9D1", "**", true},
      {"AB", "A?B", false},
      {"ABAB", "*AB", true},
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "*A*A*A*A*A*A*A*A*A*A*A*B", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
    EXPECT_EQ(WildMatch(c.name, c.mask), c.match);
  }
}

TEST(Paths, RefusesPathsTooLongForTheirField) {
  EXPECT_NO_THROW(RequirePathFits(std::string(80, 'a'), 80));
  EXPECT_NO_THROW(RequirePathFits("/" + std::string(78, 'a') + "æ", 80));  // æ is one byte on disk
  try {
    RequirePathFits("/" + std::string(80, 'a'), 80);
    FAIL() << "no exception";
  } catch (const EPathTooLong& e) {
    EXPECT_NE(std::string(e.what()).find("80"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("/aaa"), std::string::npos);  // the whole path is shown
  }
}

class NoCaseFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(Root + "/Data/Kunder");
    std::ofstream(Root + "/Data/Kunder/KUNDE.9D1") << "x";
    std::ofstream(Root + "/Data/notes.txt") << "x";
  }
  TTempDir Dir;
  const std::string Root = Dir.Path.string();
};

TEST_F(NoCaseFolderTest, FindsNamesWithoutRegardToCase) {
  std::string found;
  ASSERT_TRUE(FindPathNoCase(Root + "/DATA/kunder/kunde.9d1", found));
  EXPECT_EQ(found, Root + "/Data/Kunder/KUNDE.9D1");
  EXPECT_TRUE(PathExists(Root + "/data/KUNDER"));
  EXPECT_TRUE(PathExists(Root + "/data/kunder/*.9d?"));
  EXPECT_TRUE(PathExists(Root + "/Data/*.*"));
  EXPECT_FALSE(PathExists(Root + "/Data/Kunder/*.TXT"));
  EXPECT_FALSE(PathExists(Root + "/Data/missing.txt"));
  EXPECT_FALSE(PathExists(Root + "/Data/notes.txt/x"));
  EXPECT_FALSE(PathExists(""));
}

TEST_F(NoCaseFolderTest, ExactNameWinsOverOtherCase) {
  std::ofstream(Root + "/Data/Notes.txt") << "y";
  std::string found;
  ASSERT_TRUE(FindPathNoCase(Root + "/Data/Notes.txt", found));
  EXPECT_EQ(found, Root + "/Data/Notes.txt");
}

TEST_F(NoCaseFolderTest, EraseFileOk) {
  EXPECT_TRUE(EraseFileOk(Root + "/data/NOTES.TXT"));
  EXPECT_FALSE(fs::exists(Root + "/Data/notes.txt"));
  EXPECT_FALSE(EraseFileOk(Root + "/Data/notes.txt"));  // already gone
  EXPECT_FALSE(EraseFileOk(Root + "/Data/Kunder"));     // a folder
  EXPECT_FALSE(EraseFileOk(Root + "/Data/Kunder/*"));   // never by mask
  EXPECT_FALSE(EraseFileOk(""));
  EXPECT_TRUE(fs::exists(Root + "/Data/Kunder/KUNDE.9D1"));
}

TEST_F(NoCaseFolderTest, ShortPathUpperComparesPaths) {
  EXPECT_EQ(ShortPathUpper(Root + "/data/kunder/"), ShortPathUpper(Root + "/Data/Kunder"));
  EXPECT_EQ(ShortPathUpper(Root + "/Data/./Kunder/../Kunder"), UpperStr(fs::canonical(Root).string() + "/DATA/KUNDER"));
  EXPECT_EQ(ShortPathUpper("/nowhere/x/../y/"), "/NOWHERE/Y");
}

TEST(Tables, Lookups) {
  const int32_t ints[] = {200, 201, 415};
  const TIntPair pairs[] = {{200, 1}, {201, 2}, {200, 3}};
  const TRec7 recs[] = {{100, 4, 5, 0}, {101, 6, 7, 1}, {100, 8, 9, 1}};
  EXPECT_TRUE(IntInArray(415, ints));
  EXPECT_FALSE(IntInArray(416, ints));
  EXPECT_TRUE(IntInPairArray(201, pairs));
  EXPECT_FALSE(IntInPairArray(1, pairs));  // only first integers count
  EXPECT_EQ(PairLookup(200, pairs), 1);    // the first pair
  EXPECT_EQ(PairLookup(999, pairs), 0);
  EXPECT_TRUE(IntInRec7Array(101, recs));
  EXPECT_FALSE(IntInRec7Array(4, recs));
  EXPECT_EQ(Rec7LookupByte4(100, recs), 4);
  EXPECT_EQ(Rec7LookupByte5(101, recs), 7);
  EXPECT_EQ(Rec7LookupByte5(102, recs), 0);
  EXPECT_TRUE(Rec7Flag6Is1(100, recs));  // any record of the key
  EXPECT_FALSE(Rec7Flag6Is1(102, recs));
}

// A field has lines for person 2, column 1 only: the tables ask for the person and column given,
// and of the pairs only the first integer is a field.
TEST(Tables, AnyFieldHasLines) {
  const TFeltLinjeTal linjer = [](int32_t felt, int person, int kolonne) {
    return felt == 415 && person == 2 && kolonne == 1 ? 3 : 0;
  };
  const int32_t ints[] = {200, 415};
  const TIntPair pairs[] = {{200, 415}, {415, 1}};
  const TIntPair andre[] = {{200, 415}};
  EXPECT_TRUE(AnyFieldHasLines(ints, 2, 1, linjer));
  EXPECT_FALSE(AnyFieldHasLines(ints, 1, 1, linjer));
  EXPECT_FALSE(AnyFieldHasLines(ints, 2, 2, linjer));
  EXPECT_FALSE(AnyFieldHasLines({}, 2, 1, linjer));
  EXPECT_TRUE(AnyPairFieldHasLines(pairs, 2, 1, linjer));
  EXPECT_FALSE(AnyPairFieldHasLines(andre, 2, 1, linjer));
}

}  // namespace

TEST(KundeSideFilNavn, WholeSerialNumber) {
  EXPECT_EQ(KundeSideFilNavn("12345678.9D12", "cs"), "12345678.cs12");
  EXPECT_EQ(KundeSideFilNavn("12345678.9D12", "9s"), "12345678.9s12");
  EXPECT_EQ(KundeSideFilNavn("4711.9D1", "9r"), "4711.9r1");
  EXPECT_EQ(KundeSideFilNavn("4711.9D2", "cs"), "4711.cs2");
}

TEST(AccountsUtilities, IsValidFileName) {
  const struct {
    const char* Name;
    bool Valid;
  } cases[] = {
      {"C:/Kunder/2009/12345.9D1", true},
      {"12345", true},
      {"/home/revisor/Kunder/12345.9D1", true},
      {"navn.", true},  // empty extension: the dot stays with the base name
      {"c:navn.txt", true},
      {"", false},
      {"a+b.txt", false},
      {"a,b.txt", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
      {"a?b", false},
      {"a*b", false},
      {"//server/share/x.txt", false},  // a network path
      {"mappe//x.txt", false},
      {".txt", false},                   // only an extension
      {"C:", false},
      {"C:/", false},
      {"CD:/x.txt", false},  // a drive part of two letters
      {":x.txt", false},
      {"1:x.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidFileName(c.Name), c.Valid) << '"' << c.Name << '"';
}

TEST(AccountsUtilities, SplitOffAndFindCharPos) {
  const struct {
    const char* S;
    const char* Separator;
    const char* Head;
    const char* Rest;
  } splits[] = {
      {"a:b:c", ":", "a", "b:c"},
      {"abc", ":", "abc", ""},
      {"a--b--c", "--", "a", "b--c"},
      {":b", ":", "", "b"},
      {"", ":", "", ""},
  };
  for (const auto& c : splits) {
    SCOPED_TRACE(c.S);
    std::string s = c.S, head = "old";
    SplitOff(s, c.Separator, head);
    EXPECT_EQ(head, c.Head);
    EXPECT_EQ(s, c.Rest);
  }

  const struct {
    const char* P;
    char C;
    bool Found;
    int32_t Position;
  } finds[] = {
      {"abc", 'c', true, 2}, {"abc", 'a', true, 0}, {"abca", 'a', true, 0},
      {"abc", 'x', false, -7}, {"abc", '\0', true, 3}, {"", '\0', true, 0}, {"", 'a', false, -7},
  };
  for (const auto& c : finds) {
    SCOPED_TRACE(std::string(c.P) + " " + std::to_string(static_cast<int>(c.C)));
    int32_t at = -7;
    EXPECT_EQ(FindCharPos(c.P, c.C, at), c.Found);
    EXPECT_EQ(at, c.Position);
  }
}

TEST(AccountsUtilities, NumbersWithDefault) {
  EXPECT_EQ(StrToFloatDef("12,5", -1), 12.5);
  EXPECT_EQ(StrToFloatDef(" 1.234,50 ", -1), 1234.5);
  EXPECT_EQ(StrToFloatDef("x", -1), -1);
  EXPECT_EQ(StrToFloatDef("", -1), -1);
}

TEST(AccountsUtilities, RemoveCharsAndCharInText) {
  struct {
    const char* Text;
    const char* Chars;
    const char* Result;
  } rows[] = {
      {" 12 34 ", " ", "1234"},
      {"12-34.56", "-.", "123456"},
      {"Ærø Å", "Å ", "Ærø"},
      {"abc", "", "abc"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Text);
    EXPECT_EQ(RemoveChars(r.Text, r.Chars), r.Result);
  }
  // At most 255 characters are looked at.
  EXPECT_EQ(RemoveChars(std::string(300, 'x'), "").size(), 255u);
  EXPECT_TRUE(CharInText("12-34", '-'));
  EXPECT_FALSE(CharInText("1234", '-'));
}
