// The account texts reader on small files, damaged files, and the file the program ships; one
// text by number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/sysmulti.h"
#include "common/tempenv.h"
#include "data/ktotxtny.h"
#include "ktotestutil.h"

namespace {

class KontoTekst : public ::testing::Test {
protected:
  std::string Skriv(const std::string& bytes, const std::string& navn = "KVSKAT09.KTO") {
    std::string sti = Dir.File(navn);
    SkrivFil(sti, bytes);
    return sti;
  }
  bool Aabn(const std::string& sti) {
    Kt.FilNavn = sti;
    return OpenKontoTekstFil(Kt);
  }
  void TearDown() override { CloseKontoTekstFil(Kt); }

  TTempDir Dir;
  KtRec Kt;
};

TEST_F(KontoTekst, FindsMissesAndSkips) {
  // Texts in file order unlike number order, one empty text, Danish letters.
  Aabn(Skriv(KontoTekstBytes({{200, "Tekst 200"}, {-5, "Negativ"}, {310, ""}, {150, "Løn før skat, æøå"}, {32767, "Sidste"}})));
  ASSERT_EQ(Kt.Antal, 5);
  struct {
    int32_t Nr;
    bool Fundet;
    const char* Tekst;
  } cases[] = {
      {-5, true, "Negativ"},            // smallest
      {32767, true, "Sidste"},          // largest
      {150, true, "Løn før skat, æøå"},
      {200, true, "Tekst 200"},
      {199, false, ""},                 // between two entries
      {310, false, ""},                 // present, empty text
      {-32768, false, ""},
      {32767 + 65536, false, ""},       // never found, though its low 16 bits match
      {-65536 + 200, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Nr);
    std::string t = "gammel";
    EXPECT_EQ(ReadKontoTekst(Kt, c.Nr, t), c.Fundet);
    EXPECT_EQ(t, c.Tekst);
  }
}

TEST_F(KontoTekst, ReadsFromTheStoredPositionNotThePlace) {
  std::string b = KontoTekstBytes({{1, "En"}, {2, "To"}});
  // Let entry 1 point at the second text record.
  int32_t pos = 256;
  b.replace(512 + 2, 4, reinterpret_cast<const char*>(&pos), 4);
  Aabn(Skriv(b));
  std::string t;
  ASSERT_TRUE(ReadKontoTekst(Kt, 1, t));
  EXPECT_EQ(t, "To");
}

TEST_F(KontoTekst, EmptyFileOpensAndFindsNothing) {
  ASSERT_TRUE(Aabn(Skriv(KontoTekstBytes({}))));
  EXPECT_EQ(Kt.Antal, 0);
  std::string t;
  EXPECT_FALSE(ReadKontoTekst(Kt, 0, t));
  EXPECT_FALSE(ReadKontoTekst(Kt, 1, t));
}

TEST_F(KontoTekst, MissingFileIsFalseWithoutOpening) {
  EXPECT_FALSE(Aabn(Dir.File("INGEN.KTO")));
  EXPECT_FALSE(Kt.Fil.IsOpen());
  EXPECT_EQ(KontoTekstFilMangler("/prog/kvskat09.kto"), "Filen med kontotekster /PROG/KVSKAT09.KTO er ikke fundet.");
  EXPECT_EQ(KontoTekstFejlLinje(1234), "***** FEJL TEKST: 1234 *****");
}

TEST_F(KontoTekst, NameIsFoundWithoutRegardToCase) {
  Skriv(KontoTekstBytes({{7, "Syv"}}), "kvskat09.kto");
  ASSERT_TRUE(Aabn(Dir.File("KVSKAT09.KTO")));
  std::string t;
  EXPECT_TRUE(ReadKontoTekst(Kt, 7, t));
}

TEST_F(KontoTekst, DamagedFilesRaiseInputOutputErrors) {
  // Shorter than the count.
  EXPECT_THROW(Aabn(Skriv(std::string(1, '\1'))), EInOutError);
  CloseKontoTekstFil(Kt);
  EXPECT_THROW(Aabn(Skriv("")), EInOutError);
  CloseKontoTekstFil(Kt);
  // A stored position beyond the end.
  std::string b = KontoTekstBytes({{1, "En"}});
  int32_t pos = 99999;
  b.replace(256 + 2, 4, reinterpret_cast<const char*>(&pos), 4);
  ASSERT_TRUE(Aabn(Skriv(b)));
  std::string t;
  EXPECT_THROW(ReadKontoTekst(Kt, 1, t), EInOutError);
  CloseKontoTekstFil(Kt);
  // A negative count.
  std::string neg(2, '\xFF');
  EXPECT_THROW(Aabn(Skriv(neg)), EInOutError);
}

// The search covers what the index read: a count beyond the file's entries finds nothing, and an
// index of 1 000 entries over 1 200 texts finds the first 1 000 and nothing past them.
TEST_F(KontoTekst, SearchStaysInsideTheEntriesRead) {
  std::string b(2, '\0');
  int16_t n = 4000;
  b.replace(0, 2, reinterpret_cast<const char*>(&n), 2);
  ASSERT_TRUE(Aabn(Skriv(b)));
  EXPECT_EQ(Kt.IndeksLaest, 0);
  std::string t;
  EXPECT_FALSE(ReadKontoTekst(Kt, 1000, t));
  CloseKontoTekstFil(Kt);

  TKontoTekstListe mange;
  for (int i = 1; i <= 1200; ++i) mange.emplace_back(static_cast<int16_t>(i), "Tekst " + std::to_string(i));
  const std::string sti = Skriv(KontoTekstBytes(mange), "KVVIRK09.KTO");
  Kt.IndeksMax = 1000;
  ASSERT_TRUE(Aabn(sti));
  EXPECT_EQ(Kt.Antal, 1200);
  EXPECT_EQ(Kt.IndeksLaest, 1000);
  for (const int nr : {1, 500, 999, 1000}) {
    SCOPED_TRACE(nr);
    EXPECT_TRUE(ReadKontoTekst(Kt, nr, t));
    EXPECT_EQ(t, "Tekst " + std::to_string(nr));
  }
  for (const int nr : {1001, 2001}) EXPECT_FALSE(ReadKontoTekst(Kt, nr, t)) << nr;
}

TEST_F(KontoTekst, ReadBeforeOpenIsAnError) {
  std::string t;
  EXPECT_THROW(ReadKontoTekst(Kt, 1, t), EInOutError);
}

// The shipped file: it opens, and it is exactly what its text source gives.
TEST_F(KontoTekst, ShippedFileMatchesItsSourceAndOpens) {
  const std::string kto = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
  const auto kilde = LaesKontoTekstKilde(std::string(KV_RESOURCES) + "/kontotekster.txt");
  ASSERT_FALSE(kilde.empty());
  std::ifstream f(kto, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(ss.str(), KontoTekstBytes(kilde)) << "the build writes it from resources/kontotekster.txt";
  ASSERT_TRUE(Aabn(kto));
  EXPECT_EQ(Kt.Antal, static_cast<int16_t>(kilde.size()));
  for (const auto& [nr, tekst] : kilde) {
    SCOPED_TRACE(nr);
    std::string t;
    EXPECT_TRUE(ReadKontoTekst(Kt, nr, t));
    EXPECT_EQ(t, tekst);
  }
}

// One text by number, the file opened and closed for it: nothing for a number of 0 or less
// (the file is not opened), nothing for a number the file lacks, and the file named when it is
// missing.
TEST(KontoTekstEfterNummer, TextsAndTheMissingFile) {
  const std::string kto = std::string(KV_TEXTS) + "/KVSKAT09.KTO";
  EXPECT_EQ(GetKontoTekst("/no/such/file.kto", 0), "");
  try {
    GetKontoTekst("/no/such/file.kto", 184);
    FAIL();
  } catch (const excpKontotekstError& e) {
    EXPECT_EQ(e.Message(), "Filen med kontotekster /NO/SUCH/FILE.KTO er ikke fundet.");
  }
  EXPECT_NE(GetKontoTekst(kto, 184), "");
  EXPECT_EQ(GetKontoTekst(kto, 185), "");
}

}  // namespace
