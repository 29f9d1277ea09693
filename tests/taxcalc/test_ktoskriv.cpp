// The writer of account texts files: the bytes it writes, the sources it refuses, and a failed
// write that leaves the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/tempenv.h"
#include "data/ktoskriv.h"
#include "data/ktotxtny.h"

namespace {

std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += static_cast<char>(b);
  return s;
}

TEST(KontoTekstSkriver, WritesRecordsInSourceOrderAndTheIndexByNumber) {
  const auto tekster = LaesKontoTekstKildeTekst("# kommentar\r\n\r\n0300\tLøn\r\nuden tabulator\n-2\t\n7\tÆ\n", "k");
  ASSERT_EQ(tekster.size(), 3u);
  const std::string b = KontoTekstFilBytes(tekster);
  ASSERT_EQ(b.size(), 3u * 256 + 3 * 6 + 2);
  EXPECT_EQ(b.substr(0, 5), Bytes({3, 'L', 0xF8, 'n', 0}));
  EXPECT_EQ(b.substr(256, 2), Bytes({0, 0}));
  EXPECT_EQ(b.substr(512, 3), Bytes({1, 0xC6, 0}));
  EXPECT_EQ(b.substr(768), Bytes({0xFE, 0xFF, 0x00, 0x01, 0, 0,    // -2 at 256
                                  7, 0, 0x00, 0x02, 0, 0,          // 7 at 512
                                  0x2C, 0x01, 0, 0, 0, 0,          // 300 at 0
                                  3, 0}));
}

TEST(KontoTekstSkriver, RefusesABadSourceNamingTheLine) {
  const struct {
    const char* Kilde;
    const char* Fejl;
  } cases[] = {
      {"1\ta\nx1\tb\n", "k:2: intet tekstnummer: x1"},
      {"\tb\n", "k:1: intet tekstnummer: "},
      {"32768\tb\n", "k:1: tekstnummeret fylder mere end 16 bit"},
      {"-32769\tb\n", "k:1: tekstnummeret fylder mere end 16 bit"},
      {"5\ta\n05\tb\n", "k:2: tekst 5 står også i linje 1"},
      {"5\t\xE2\x82\xAC \xE2\x86\x92\n", "k:1: teksten har tegn uden for Windows-1252"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kilde);
    try {
      LaesKontoTekstKildeTekst(c.Kilde, "k");
      ADD_FAILURE() << "accepted";
    } catch (const EKontoTekstKilde& e) {
      EXPECT_EQ(e.Message(), c.Fejl);
    }
  }
  // 255 characters fit (an "æ" counts one), 256 do not.
  EXPECT_NO_THROW(LaesKontoTekstKildeTekst("1\t" + std::string(254, 'a') + "æ\n", "k"));
  EXPECT_THROW(LaesKontoTekstKildeTekst("1\t" + std::string(255, 'a') + "æ\n", "k"), EKontoTekstKilde);
  TKontoTekstListe mange;
  for (int i = 0; i < 1001; ++i) mange.emplace_back(static_cast<int16_t>(i), "t");
  EXPECT_NO_THROW(KontoTekstFilBytes(mange));
  EXPECT_THROW(KontoTekstFilBytes(mange, 1000), EKontoTekstKilde);
}

TEST(KontoTekstSkriver, TheFileItWritesReadsBackAndAFailureKeepsTheOldFile) {
  TTempDir dir;
  const std::string kilde = dir.File("k.txt"), maal = dir.File("K.KTO");
  std::ofstream(kilde) << "10\tTi kroner\n20\tTyve øre\n";
  SkrivKontoTekstFil(kilde, maal);
  KtRec kt;
  kt.FilNavn = maal;
  ASSERT_TRUE(OpenKontoTekstFil(kt));
  std::string t;
  EXPECT_TRUE(ReadKontoTekst(kt, 20, t));
  EXPECT_EQ(t, "Tyve øre");
  CloseKontoTekstFil(kt);

  std::ofstream(kilde) << "10\tTi\n10\tTo gange\n";
  EXPECT_THROW(SkrivKontoTekstFil(kilde, maal), EKontoTekstKilde);
  kt.FilNavn = maal;
  ASSERT_TRUE(OpenKontoTekstFil(kt));
  EXPECT_TRUE(ReadKontoTekst(kt, 20, t));
  CloseKontoTekstFil(kt);
  EXPECT_THROW(SkrivKontoTekstFil(dir.File("ingen.txt"), maal), EKontoTekstKilde);
}

}  // namespace
