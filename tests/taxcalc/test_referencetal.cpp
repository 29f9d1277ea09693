// The reference figures of the test computation: keys, buckets, replacement, numbers, the file
// and the comparison with a computed figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "base/exception.h"
#include "taxcalc/trials/referencetal.h"
#include "common/tempenv.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Alle(TReferenceStore& s) {
  std::vector<std::string> out;
  for (int i = 0; i < cReferenceSpande; ++i) {
    TLineQueue q = s.Spand(i);
    q.StartReading();
    while (!q.AtEnd()) out.push_back(q.ReadNext());
  }
  return out;
}

std::string Laes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class ReferenceFil : public ::testing::Test {
protected:
  void SetUp() override {
    Store.InitReferenceStore();
  }
  TTempDir Dir;
  const fs::path& Mappe = Dir.Path;
  TReferenceStore Store;
};

}  // namespace

TEST(ReferenceTal, ComputedFigurePassesWithinTenKronerBothLimitsIncluded) {
  struct Case {
    double beregnet;
    int32_t reference;
    bool ok;
  } cases[] = {
      {1010, 1000, true},   {1011, 1000, false}, {990, 1000, true},     {989, 1000, false},
      {1000, 1000, true},   {1010.4, 1000, true}, {1010.6, 1000, false},
      // The runtime rounds halves to even: 1 010,5 counts as 1 010, 1 011,5 as 1 012, 989,5 as 990.
      {1010.5, 1000, true}, {989.5, 1000, true}, {988.5, 1000, false}, {1011.5, 1000, false},
      {-1010, -1000, true}, {-1011, -1000, false}, {0, 10, true},        {0, -11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.beregnet << " against " << c.reference);
    EXPECT_EQ(ReferenceTalOk(c.beregnet, c.reference), c.ok);
  }
}

TEST(ReferenceTal, KeyIsTrimmedUpperCasedAndCutToSixteen) {
  struct Case {
    const char* line;
    const char* key;
    const char* value;
  } cases[] = {
      {"IndkomstZedi_1=1000", "INDKOMSTZEDI_1", "1000"},
      {"  \tTopZedi_2 \x01= 17 \t", "TOPZEDI_2", "17"},
      {"SK_ZediTilOpkr_1=5", "SK_ZEDITILOPKR_1", "5"},
      {"ABCDEFGHIJKLMNOPQRS=9", "ABCDEFGHIJKLMNOP", "9"},
      {"ingen lighedstegn", "INGEN LIGHEDSTEG", ""},
      {"=bare værdi", " ", "bare værdi"},
      {"", " ", ""},
      {"a=b=c", "A", "b=c"},
      {"æblegrød=1", "ÆBLEGRØD", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReferenceNoegle(c.line), c.key);
    EXPECT_EQ(ReferenceVaerdi(c.line), c.value);
  }
  // (last + first character code) mod 8, by the file's codes: 'B' 66 + 'A' 65 = 131.
  EXPECT_EQ(ReferenceSpand("AB"), 3);
  EXPECT_EQ(ReferenceSpand(" "), 0);
  EXPECT_EQ(ReferenceSpand("Æ"), (0xC6 + 0xC6) % 8);
}

TEST(ReferenceTal, LookupFindsTheFirstOfKeysThatDifferOnlyInCaseAndBlanks) {
  // Every key here starts with T and ends with 1, so all share one bucket.
  TReferenceStore s;
  s.InitReferenceStore();
  s.LoadReferenceText("T_foer_1=1\r\n  topzedi_1 = 10\r\nTOPZEDI_1=20\r\nT_efter_1=2\r\nTopZedi_1=30\r\n");
  std::string v;
  ASSERT_TRUE(s.GetReferenceValue("TopZedi_1", v, 255));
  EXPECT_EQ(v, "10");
  EXPECT_FALSE(s.GetReferenceValue("TopZedi_2", v, 255));

  // The first line is replaced where it stood; the later ones of the same key go.
  s.SetReferenceValue(" TopZedi_1 ", " 99 ");
  const std::vector<std::string> expected = {"T_foer_1=1", "TopZedi_1=99", "T_efter_1=2"};
  EXPECT_EQ(Alle(s), expected);
  EXPECT_EQ(s.Spand(ReferenceSpand("TOPZEDI_1")).Count(), 3u);
}

TEST(ReferenceTal, SetAppendsNewKeysAndAnEmptyValueRemovesEveryLineOfTheKey) {
  TReferenceStore s;
  s.InitReferenceStore();
  s.LoadReferenceText("EjdZedi_1=5\nejdzedi_1=6\nEjdZedi_2=7\n");
  s.SetReferenceValue("EjdZedi_1", "   ");
  std::string v;
  EXPECT_FALSE(s.GetReferenceValue("EjdZedi_1", v, 255));
  EXPECT_EQ(s.GetReferenceInt("EjdZedi_2", -1), 7);
  s.SetReferenceValue("Ny", "");
  EXPECT_FALSE(s.GetReferenceValue("Ny", v, 255));
  s.SetReferenceInt("Ny", -12345);
  EXPECT_EQ(s.GetReferenceInt("NY", 0), -12345);
  ASSERT_TRUE(s.GetReferenceValue("ny", v, 3));
  EXPECT_EQ(v, "-12");  // cut to the asked length
  EXPECT_EQ(Alle(s).size(), 2u);
}

TEST(ReferenceTal, ValueThatIsNotAWholeNumberReadsAsTheDefault) {
  struct Case {
    const char* value;
    int32_t expected;
  } cases[] = {
      {"1000", 1000},  {"-7", -7},        {"+7", 7},           {"0", 0},
      {"12.5", -99},   {"12,5", -99},     {"abc", -99},        {"1 000", -99},
      {"-", -99},      {"+", -99},        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", -99}, {"99999999999999999999", -99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    TReferenceStore s;
    s.InitReferenceStore();
    s.LoadReferenceText(std::string("X=") + c.value);
    EXPECT_EQ(s.GetReferenceInt("x", -99), c.expected);
  }
  TReferenceStore tom;
  tom.InitReferenceStore();
  EXPECT_EQ(tom.GetReferenceInt("mangler", 42), 42);
}

TEST(ReferenceTal, LineOverTwoHundredFiftyFiveCharactersIsAnErrorNotCut) {
  const std::string ok = "K=" + std::string(253, '1');
  const std::string lang = "K=" + std::string(254, '1');
  TReferenceStore s;
  s.InitReferenceStore();
  s.LoadReferenceText("A=1\r\n" + ok + "\r\n");
  EXPECT_EQ(Alle(s).size(), 2u);

  EXPECT_THROW(s.LoadReferenceText("A=1\r\n" + lang + "\r\nB=2\r\n"), ERangeError);
  EXPECT_TRUE(Alle(s).empty()) << "a failed load leaves nothing half read";

  // The limit counts the file's bytes: 255 Danish letters are 255 bytes there.
  s.LoadReferenceText("K=" + std::string(253, '\xE6'));
  std::string v;
  ASSERT_TRUE(s.GetReferenceValue("K", v, 255));
  EXPECT_EQ(v.size(), 2u * 253);

  // A value that makes the line too long is refused and the bucket keeps its lines.
  s.SetReferenceValue("K", "1");
  EXPECT_THROW(s.SetReferenceValue("K", std::string(254, '2')), ERangeError);
  EXPECT_EQ(s.GetReferenceInt("K", -1), 1);
  EXPECT_NO_THROW(s.SetReferenceValue("K", std::string(253, '2')));
}

TEST(ReferenceTal, QueueUsedInTheWrongModeIsRunError255) {
  TLineQueue q;
  EXPECT_EQ(q.Mode(), 'O');
  try {
    q.ReadNext();
    FAIL() << "reading while filling";
  } catch (const ERunError& e) {
    EXPECT_EQ(e.Code, 255);
  }
  q.Add("a");
  q.Add("b");
  q.StartReading();
  EXPECT_EQ(q.Mode(), 'I');
  try {
    q.Add("c");
    FAIL() << "adding while reading";
  } catch (const ERunError& e) {
    EXPECT_EQ(e.Code, 255);
  }
  EXPECT_EQ(q.ReadNext(), "a");
  EXPECT_FALSE(q.AtEnd());
  EXPECT_EQ(q.ReadNext(), "b");
  EXPECT_TRUE(q.AtEnd());
  EXPECT_EQ(q.ReadNext(), "") << "past the end";
  q.StartReading();
  EXPECT_EQ(q.ReadNext(), "a") << "reading starts again from the head";
  q.Clear();
  EXPECT_EQ(q.Mode(), 'O');
  EXPECT_EQ(q.Count(), 0u);
}

TEST_F(ReferenceFil, SaveAndLoadGiveBackTheSameLinesInBucketOrder) {
  for (int p = 1; p <= 2; ++p)
    for (std::size_t i = 0; i < cReferenceNavne.size(); ++i)
      Store.SetReferenceInt(std::string(cReferenceNavne[i]) + "_" + std::to_string(p),
                            static_cast<int32_t>(i * 100 + p) * (i % 3 == 0 ? -1 : 1));
  Store.SetReferenceValue("Ærø", "ø");
  const fs::path fil = Mappe / "KUNDE.9T1";
  ASSERT_TRUE(Store.SaveReferenceFile(fil.string()));
  const std::string bytes = Laes(fil);
  EXPECT_EQ(bytes, Store.ReferenceText());
  EXPECT_NE(bytes.find("\xC6r\xF8=\xF8\r\n"), std::string::npos) << "Windows-1252 with CRLF";

  std::vector<std::string> foer = Alle(Store);
  EXPECT_EQ(foer.size(), 53u);
  TReferenceStore igen;
  igen.InitReferenceStore();
  ASSERT_TRUE(igen.LoadReferenceFile(fil.string()));
  EXPECT_EQ(Alle(igen), foer);
  EXPECT_EQ(igen.GetReferenceInt("TraekPct_2", 0), 1702);
  EXPECT_EQ(igen.GetReferenceInt("IndkomstZedi_1", 0), -1);

  // Written in bucket order, so the file's lines run through the buckets 0..7.
  int forrige = 0;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) {
    l.pop_back();  // CR
    const int spand = ReferenceSpand(ReferenceNoegle(l));
    EXPECT_GE(spand, forrige) << l;
    forrige = spand;
  }
}

TEST_F(ReferenceFil, MissingFileLoadsFalseAndAFailedSaveLeavesTheOldFile) {
  Store.SetReferenceInt("A", 1);
  EXPECT_FALSE(Store.LoadReferenceFile((Mappe / "mangler.9T1").string()));
  EXPECT_TRUE(Alle(Store).empty()) << "the load clears the store first";

  EXPECT_FALSE(Store.SaveReferenceFile((Mappe / "ingen" / "mappe.9T1").string()));

  const fs::path fil = Mappe / "K.9T1";
  Store.SetReferenceInt("A", 1);
  ASSERT_TRUE(Store.SaveReferenceFile(fil.string()));
  Store.SetReferenceInt("A", 2);
  ASSERT_TRUE(Store.SaveReferenceFile(fil.string()));
  EXPECT_EQ(Laes(fil), "A=2\r\n");
  // Only the file itself is left in the folder: the replacement goes through a temporary file.
  int antal = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(Mappe)) ++antal;
  EXPECT_EQ(antal, 1);
}

TEST(ReferenceTal, FileNameTakesNineTAndTheLastCharacter) {
  struct Case {
    const char* kunde;
    const char* ref;
  } cases[] = {
      {"/data/2009/KUNDE.9D1", "/data/2009/KUNDE.9T1"},
      {"/data/2009/10001.9D2", "/data/2009/10001.9T2"},
      {"/d.x/KUNDE", "/d.x/KUNDE.9TE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kunde);
    EXPECT_EQ(ReferenceFilNavn(c.kunde), c.ref);
  }
}

TEST(ReferenceTal, DeviationLinePadsTheKey) {
  EXPECT_EQ(ReferenceAfvigelse("TopZedi_1", 1000, 1011), "  Forventet / Beregnet TopZedi_1        : 1000 : 1011");
}
