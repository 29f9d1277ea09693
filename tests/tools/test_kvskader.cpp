// Damaged customer files through the tools: each refusal names the file and the byte where the
// damage shows, and no run writes over the file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/kundefilskader.h"
#include "common/tempenv.h"
#include "data/privdata.h"
#include "data/underskud.h"
#include "data/virkkunde.h"
#include "tools/kvcalc/kvcalcrun.h"
#include "tools/kvpr/kvprrun.h"
#include "tools/kvvirk/kvvirkrun.h"
#include "toolrun.h"

namespace kvskadertest {

TUdfald Pr(const std::vector<std::string>& args) { return KoerTool(RunKvpr, args); }
TUdfald Calc(const std::vector<std::string>& args) { return KoerTool(RunKvcalc, args); }
TUdfald Virk(const std::vector<std::string>& args) { return KoerTool(RunKvvirk, args); }

class KvSkader : public ::testing::Test {
protected:
  // A couple's tax data, master data and accounts.
  void SetUp() override {
    ASSERT_EQ(Calc({"--new", Fil, "--stamdata", "CivilSt=1", "--set", "0201/1=1000"}).Kode, 0);
    ASSERT_EQ(Pr({Fil, "--date", "1.1.2009", "--add", "Person1.LonIndkomster", "--set",
                  "Person1.LonIndkomster[1].SkNr=202"})
                  .Kode,
              0);
    God = ReadFileBytes(Fil);
  }
  int32_t Start(const std::string& blok) { return kundefilskader::BlokSted(Fil, blok).first; }

  // Each run refused with the file and Tekst said, the file's bytes as they were: the tax tool's
  // runs, and the accounts tool's when Regnskab (the tax tool reads no accounts).
  void Afvist(const std::string& skadet, const std::string& tekst, bool regnskab) {
    std::vector<std::vector<std::string>> koersler = {{"kvcalc", Fil, "--print", "0201/1"},
                                                      {"kvcalc", Fil, "--set", "0201/1=5"}};
    if (regnskab)
      koersler = {{"kvpr", Fil, "--print", "Kunde.Version"}, {"kvpr", Fil, "--add", "Kunde.Kontanter"}};
    for (const auto& k : koersler) {
      SCOPED_TRACE(k[0] + " " + k[2]);
      WriteFileBytes(Fil, skadet);
      const std::vector<std::string> args(k.begin() + 1, k.end());
      const TUdfald u = k[0] == "kvcalc" ? Calc(args) : Pr(args);
      EXPECT_EQ(u.Kode, 1) << u.Out;
      EXPECT_TRUE(u.Out.empty()) << u.Out;
      EXPECT_TRUE(kundefilskader::Siger(u.Err, Fil + tekst)) << u.Err;
      EXPECT_EQ(u.Err.find("TStrmDskObj"), std::string::npos) << u.Err;  // no programmer's words
      EXPECT_TRUE(ReadFileBytes(Fil) == skadet);
    }
  }

  TSettingsSandbox Box;
  const std::string Fil = Box.Dir.File("1234567.9D1");
  std::string God;
};

// One byte flipped in each of three places of one file: a block's own class id, the class id of a
// record inside it, the class id of the accounts block.
TEST_F(KvSkader, AFlippedByteIsToldWithTheFileAndTheByte) {
  struct TFlip {
    const char* Navn;
    std::function<int32_t()> Byte;
    const char* Blok;
    const char* Fejl;
  };
  const TFlip flips[] = {
      {"the tax block's class id", [&] { return Start("SKATKUNDE"); }, "SKATKUNDE", "en post har typenummeret"},
      // Behind the block's class id, description and name (short strings) and version.
      {"the tax customer's class id",
       [&] {
         const std::size_t at = static_cast<std::size_t>(Start("SKATKUNDE")) + 2;
         const std::size_t navn = at + 1 + static_cast<unsigned char>(God[at]);
         return static_cast<int32_t>(navn + 1 + static_cast<unsigned char>(God[navn]) + 4);
       },
       "SKATKUNDE", "en anden slags post står, hvor den næste post skulle stå"},
      {"the accounts block's class id", [&] { return Start("PRKUNDE"); }, "PRKUNDE", "en post har typenummeret"},
  };
  for (const TFlip& f : flips) {
    SCOPED_TRACE(f.Navn);
    const int32_t at = f.Byte();
    std::string skadet = God;
    skadet[static_cast<std::size_t>(at)] = static_cast<char>(~skadet[static_cast<std::size_t>(at)]);
    Afvist(skadet,
           " er beskadiget ved byte " + std::to_string(at) + ": blokken " + f.Blok + " kan ikke læses: …" + f.Fejl,
           std::string(f.Blok) == "PRKUNDE");
  }
}

// A file with every block a test damages: tax, master data, accounts, a business, losses.
std::string MedAlleBlokke(const std::string& fil) {
  EXPECT_EQ(Calc({fil, "--virkmodul", "1"}).Kode, 0);
  EXPECT_EQ(Virk({fil, "--virk", "1:VirkNavnZedi=Gammel"}).Kode, 0);
  TPrvdUnderskudObjNext tab;
  EXPECT_TRUE(SaveBlocksToFile(fil, {&tab}));
  return ReadFileBytes(fil);
}

// Each tool's run to read the file and to save into it.
std::vector<TUdfald> KoerAlle(const std::string& fil, const std::string& bytes,
                              const std::function<void(const TUdfald&, const std::string&)>& tjek) {
  const std::vector<std::vector<std::string>> koersler = {
      {"kvcalc", fil, "--print", "0201/1"},           {"kvcalc", fil, "--set", "0201/1=5"},
      {"kvpr", fil, "--print", "Kunde.Version"},      {"kvpr", fil, "--add", "Kunde.Kontanter"},
      {"kvvirk", fil, "--print", "Virk1.VirkNavnZedi"}, {"kvvirk", fil, "--virk", "1:VirkNavnZedi=Ny"}};
  std::vector<TUdfald> udfald;
  for (const auto& k : koersler) {
    SCOPED_TRACE(k[0] + " " + k[2]);
    WriteFileBytes(fil, bytes);
    const std::vector<std::string> args(k.begin() + 1, k.end());
    udfald.push_back(k[0] == "kvcalc" ? Calc(args) : k[0] == "kvpr" ? Pr(args) : Virk(args));
    tjek(udfald.back(), k[0] + " " + k[2]);
  }
  return udfald;
}

// Every run refused with Tekst, nothing printed, the file's bytes as they were.
void AlleAfviser(const std::string& fil, const std::string& bytes, const std::string& tekst) {
  KoerAlle(fil, bytes, [&](const TUdfald& u, const std::string&) {
    EXPECT_EQ(u.Kode, 1) << u.Out;
    EXPECT_TRUE(u.Out.empty()) << u.Out;
    EXPECT_TRUE(kundefilskader::Siger(u.Err, tekst)) << u.Err;
    EXPECT_TRUE(ReadFileBytes(fil) == bytes);
  });
}

// One bit flipped in the name of each of five blocks in the file's bookmarks: every tool refuses
// the file, to read it or to save into it, with the file, the byte of the name and the name as it
// reads; none takes the block for a missing one, and none writes anything.
TEST_F(KvSkader, ADamagedBlockNameIsToldWithTheFileTheByteAndTheName) {
  const std::string god = MedAlleBlokke(Fil);
  for (const std::string& navn : kundefilskader::BlokNavne()) {
    SCOPED_TRACE(navn);
    std::size_t at = 0;
    std::string skadet;
    const std::string bytes = kundefilskader::MedNavnSkadet(god, navn, at, skadet);
    AlleAfviser(Fil, bytes, kundefilskader::NavnSkadeTekst(Fil, at, skadet));
  }
  // The whole file serves each run.
  KoerAlle(Fil, god, [](const TUdfald& u, const std::string&) { EXPECT_EQ(u.Kode, 0) << u.Err; });
}

// A directory entry renamed to another block of the file: the name stands twice, and whichever
// entry a reader took, the other block would be out of view and a save would bury it. Every tool
// refuses the file, telling the entry's byte and the block it points at.
TEST_F(KvSkader, ABlockNamedTwiceIsToldWithTheFileTheByteAndTheBlock) {
  const std::string god = MedAlleBlokke(Fil);
  for (const kundefilskader::TOmdoebning& o : kundefilskader::Omdoebninger()) {
    SCOPED_TRACE(std::string(o.Fra) + " as " + o.Til);
    std::size_t at = 0;
    const std::string bytes = kundefilskader::MedNavnOmdoebt(god, o.Fra, o.Til, at);
    AlleAfviser(Fil, bytes, kundefilskader::DobbeltNavnTekst(Fil, at, o));
  }
}

// A record inside a block damaged (the class id of the record behind the block's own name and
// version): every tool refuses the file at its open with the same words, whether it works on that
// block or not, and none saves over it and carries the damage on.
TEST_F(KvSkader, ARecordDamagedInsideABlockIsRefusedByEveryToolInTheSameWords) {
  const std::string god = MedAlleBlokke(Fil);
  for (const char* blok : {"SKATKUNDE", "PRKUNDE", "VIRKKUNDE"}) {
    SCOPED_TRACE(blok);
    std::size_t at = 0;
    const std::string bytes = kundefilskader::MedPostSkadet(god, blok, at);
    const std::string tekst = kundefilskader::PostSkadeTekst(Fil, blok);
    std::vector<std::string> sagt;
    KoerAlle(Fil, bytes, [&](const TUdfald& u, const std::string&) {
      EXPECT_EQ(u.Kode, 1) << u.Out;
      EXPECT_TRUE(kundefilskader::Siger(u.Err, tekst)) << u.Err;
      EXPECT_TRUE(ReadFileBytes(Fil) == bytes);
      sagt.push_back(u.Err.substr(u.Err.find(Fil)));
    });
    for (const std::string& s : sagt) EXPECT_EQ(s, sagt.front());
  }
}

// A line of the accounts' lists of strings damaged (its string's length, the record after it): the
// open's check walks such lines without making them, and every tool still refuses the file in
// the same words, where the accounts' own reader fails, and saves nothing.
TEST_F(KvSkader, ADamagedLineOfAListOfStringsIsRefusedByEveryToolInTheSameWords) {
  ASSERT_EQ(Pr({Fil, "--set", "Kunde.UdskriftValg[0]=Balance", "--set", "Kunde.UdskriftValg[1]=Resultat"}).Kode, 0);
  const std::string god = MedAlleBlokke(Fil);
  const std::size_t linje = god.find("Balance");
  ASSERT_NE(linje, std::string::npos);
  const struct {
    const char* Navn;
    std::size_t At;
    char Til;
  } skader[] = {
      {"an unknown record after the string", linje + 7, 0x75},
      {"an integer after the string", linje + 7, 0x66},
      {"a string id for the line", linje - 8, 0x6B},
      {"a length past the block", linje - 3, 0x7F},
  };
  for (const auto& d : skader) {
    SCOPED_TRACE(d.Navn);
    std::string bytes = god;
    bytes[d.At] = d.Til;
    std::vector<TUdfald> udfald = KoerAlle(Fil, bytes, [&](const TUdfald& u, const std::string&) {
      EXPECT_EQ(u.Kode, 1) << u.Out;
      EXPECT_TRUE(kundefilskader::Siger(u.Err, kundefilskader::PostSkadeTekst(Fil, "PRKUNDE"))) << u.Err;
      EXPECT_TRUE(ReadFileBytes(Fil) == bytes);
    });
    for (const TUdfald& u : udfald) EXPECT_EQ(u.Err.substr(u.Err.find(Fil)), udfald.front().Err.substr(udfald.front().Err.find(Fil)));
  }
  // Undamaged, every tool reads the file and the accounts tool sees its lines.
  WriteFileBytes(Fil, god);
  const TUdfald u = Pr({Fil, "--print", "Kunde.UdskriftValg[1]"});
  EXPECT_EQ(u.Kode, 0) << u.Err;
  EXPECT_NE(u.Out.find("Resultat"), std::string::npos) << u.Out;
}

// Bytes that belong to no block, before the first block or behind the last one's records: every
// tool refuses the file rather than carry them along in a save.
TEST_F(KvSkader, BytesOfNoBlockAreDamage) {
  const std::string god = MedAlleBlokke(Fil);
  const std::size_t tail = kundefilskader::TailSted(god);
  const int32_t virk = kundefilskader::BlokSted(Fil, "VIRKKUNDE").second;
  AlleAfviser(Fil, kundefilskader::MedNulBytes(god, 268, 1000),
              Fil + " er beskadiget ved byte 268: byte 268 til 1268 hører ikke til nogen blok");
  // Behind the last block (the losses, which every tool reads).
  AlleAfviser(Fil, kundefilskader::MedNulBytes(god, tail, 100000),
              Fil + " er beskadiget: blokken …slutter ved byte " + std::to_string(tail + 100000) +
                  ", men dens poster slutter ved byte " + std::to_string(tail));
  // Behind the business block, whose records the tax tool cannot read: a megabyte of zeros is
  // no record's.
  const std::size_t mb = (std::size_t{1} << 20) + 1;
  AlleAfviser(Fil, kundefilskader::MedNulBytes(god, static_cast<std::size_t>(virk), mb),
              Fil + " er beskadiget: blokken VIRKKUNDE slutter ved byte " +
                  std::to_string(static_cast<std::size_t>(virk) + mb));
}

// A directory entry that points into a block, its own or another module's, where no block begins:
// every tool refuses the file, whether it can read the block the bytes belong to or not.
TEST_F(KvSkader, AnEntryIntoABlockIsRefusedByEveryTool) {
  const std::string god = MedAlleBlokke(Fil);
  const auto [pr, prSlut] = kundefilskader::BlokSted(Fil, "PRKUNDE");
  const int32_t virk = kundefilskader::BlokSted(Fil, "VIRKKUNDE").first;
  const struct {
    const char* Navn;
    int32_t Til;
  } raekker[] = {{"1 byte into the accounts block", pr + 1},
                 {"half-way into the accounts block", pr + (prSlut - pr) / 2},
                 {"1 byte into its own block", virk + 1}};
  for (const auto& r : raekker) {
    SCOPED_TRACE(r.Navn);
    const std::string skadet =
        kundefilskader::MedBogmaerke(god, "VIRKKUNDE", [&](int32_t, const std::string&) { return r.Til; });
    AlleAfviser(Fil, skadet,
                Fil + " er beskadiget: blokken VIRKKUNDE begynder ikke ved byte " + std::to_string(r.Til) +
                    ", som bogmærket ved byte ");
  }
}

// Bytes behind the records of the business block or the accounts block, zeros or bytes of
// nothing: every tool refuses the file, also one that does not work on that block.
TEST_F(KvSkader, BytesBehindABlockOfAnotherModuleAreRefusedByEveryTool) {
  const std::string god = MedAlleBlokke(Fil);
  for (const char* blok : {"VIRKKUNDE", "PRKUNDE"}) {
    const int32_t slut = kundefilskader::BlokSted(Fil, blok).second;
    for (std::size_t n : {std::size_t{1}, std::size_t{16}, std::size_t{4096}, std::size_t{300 * 1024}})
      for (bool nul : {true, false}) {
        SCOPED_TRACE(std::string(blok) + ": " + std::to_string(n) + (nul ? " zeros" : " bytes of nothing"));
        const std::string bytes = nul ? std::string(n, '\0') : kundefilskader::TilfaeldigeBytes(n);
        AlleAfviser(Fil, kundefilskader::MedBytes(god, static_cast<std::size_t>(slut), bytes),
                    Fil + " er beskadiget: blokken " + blok + " slutter ved byte " + std::to_string(slut + n) +
                        ", men dens poster slutter ved byte " + std::to_string(slut));
      }
  }
}

// Two blocks on the same bytes: a save of the tax block would change the accounts, so every run
// refuses the file before it writes, naming both blocks.
TEST_F(KvSkader, BlocksThatOverlapAreRefusedBeforeAnySave) {
  const int32_t skat = Start("SKATKUNDE");
  const std::string skadet =
      kundefilskader::MedBogmaerke(God, "PRKUNDE", [&](int32_t, const std::string&) { return skat; });
  for (bool regnskab : {false, true})
    Afvist(skadet,
           " er beskadiget ved byte …: bogmærket PRKUNDE peger på byte " + std::to_string(skat) +
               ", hvor blokken SKATKUNDE begynder",
           regnskab);
}

// A file larger than any record file can be is refused as damaged, not with the disk's error code.
TEST_F(KvSkader, AFileOver2GBIsDamaged) {
  std::string stor = God;
  WriteFileBytes(Fil, stor);
  std::filesystem::resize_file(Fil, (uintmax_t{1} << 31) + 100);  // sparse: nothing is written
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{Fil, "--print", "0201/1"}, {Fil, "--set", "0201/1=5"}}) {
    const TUdfald u = Calc(args);
    EXPECT_EQ(u.Kode, 1);
    EXPECT_NE(u.Err.find(Fil + " er beskadiget ved byte 2147483647: filen er større end 2 GB"), std::string::npos)
        << u.Err;
  }
  EXPECT_EQ(std::filesystem::file_size(Fil), (uintmax_t{1} << 31) + 100);
  std::filesystem::remove(Fil);
}

// The accounts tool's opening of the business data tells each damage of the business block with
// the file (and, inside the block, the byte), as the accounts module's window does, and leaves the
// block as it was.
TEST_F(KvSkader, TheBusinessDataOfTheAccountsAreToldWithTheFile) {
  ASSERT_EQ(Calc({Fil, "--virkmodul", "1"}).Kode, 0);
  TVirkKundeRecord k;
  std::memset(static_cast<void*>(&k), 0, sizeof k);
  TVirkRecord v;
  std::memset(static_cast<void*>(&v), 0, sizeof v);
  v.VirkId = 1;
  v.DriftPerson = 1;
  TPrvdVirkKundeObj blok;
  blok.SetRecords(k, std::span<const TVirkRecord>(&v, 1));
  ASSERT_TRUE(SaveVirkKundeToFile(Fil, blok));
  const std::string god = ReadFileBytes(Fil);
  for (const kundefilskader::TSkade& c : kundefilskader::VirkSkader()) {
    SCOPED_TRACE(c.Navn);
    WriteFileBytes(Fil, c.Lav(god));
    const auto virk = [&] { return kundefilskader::BlokSted(Fil, "VIRKKUNDE"); };
    const auto foer = virk();
    const std::string blokFoer = ReadFileBytes(Fil).substr(static_cast<std::size_t>(foer.first),
                                                           static_cast<std::size_t>(foer.second - foer.first));
    const TUdfald u = Pr({Fil, "--date", "1.1.2009", "--virk"});
    // A version item this program cannot read refuses the whole file at its opening; damage inside
    // the block is told by the business data's own warning, the run going on without them.
    EXPECT_TRUE(kundefilskader::Siger(u.Err, Fil + "…" + c.Tekst)) << u.Err;
    if (u.Kode == 0) {
      EXPECT_NE(u.Out.find("VirkData=fejl"), std::string::npos) << u.Out;
      EXPECT_TRUE(kundefilskader::Siger(u.Err, "Der er opstået en fejl ved læsning af virksomhedsdata.…" + Fil))
          << u.Err;
    }
    const auto efter = virk();
    EXPECT_TRUE(ReadFileBytes(Fil).substr(static_cast<std::size_t>(efter.first),
                                          static_cast<std::size_t>(efter.second - efter.first)) == blokFoer);
  }
}

}  // namespace kvskadertest
