#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/prompt.h"
#include "base/cp1252.h"
#include "common/locales.h"
#include "common/tempenv.h"
#include "data/dataind.h"
#include "data/datkonto.h"

namespace fs = std::filesystem;

namespace {

double Bel(const void* rec, int ofs) {
  double v;
  std::memcpy(&v, static_cast<const uint8_t*>(rec) + ofs, sizeof v);
  return v;
}

void SetBel(void* rec, int ofs, double v) { std::memcpy(static_cast<uint8_t*>(rec) + ofs, &v, sizeof v); }

uint8_t Byte(const void* rec, int ofs) { return static_cast<const uint8_t*>(rec)[ofs]; }

std::string Tekst(const void* rec, int ofs) {
  const auto* p = static_cast<const uint8_t*>(rec) + ofs;
  return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

class VirkImport : public ::testing::Test {
protected:
  VirkImport() {
    fs::create_directories(Dir.File("2009"));
    fs::create_directories(Dir.File("log"));
    fs::create_directories(Dir.File("Indstillinger"));
    AddVirk("12345678", "Tømrer");
  }

  void AddVirk(const std::string& cvr, const std::string& navn) {
    TVirkRecord r{};
    r.CvrSeNr.Set(cvr);
    r.VirkNavnZedi.Set(navn);
    r.DriftPerson = 1;
    Poster.Virk.push_back(r);
  }
  void Fil(const std::string& navn, const std::string& bytes) { WriteFileBytes(Dir.File("2009/" + navn), bytes); }
  // One business's file, the list built as the dialog builds it, and the import.
  bool Importer(const std::string& bytes, bool overwriteAll = false, uint8_t procent = 100) {
    Fil("12345678.frr", bytes);
    return Run(overwriteAll, procent);
  }
  bool Run(bool overwriteAll, uint8_t procent = 100) {
    Liste.clear();
    Import.BuildLoadVirkList(Liste, "frr");
    for (TLoadVirk& v : Liste) v.Procentdel = procent;
    return Import.ImportCommaFiles(Liste, overwriteAll);
  }
  std::string Log() const { return Cp1252Log(ReadFileBytes(Dir.File("log/VirkLoad.Log"))); }
  static std::string Cp1252Log(const std::string& b) { return Cp1252ToUtf8(b); }
  TVirkRecord& V(int i = 0) { return Poster.Virk[static_cast<std::size_t>(i)]; }

  TTempDir Dir;
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Script};
  TClockOverride Clock{40162.5};
  TVirkImportPoster Poster;
  TDataindMiljoe Miljoe{Dir.File("Indstillinger"), Dir.File("2009"), Dir.File("log"), Dir.File("2009/10001.9D1")};
  TDataind Import{Poster, Miljoe};
  std::vector<TLoadVirk> Liste;
};

}  // namespace

TEST(VirkImportKatalog, AccountsTextsAndGroups) {
  EXPECT_EQ(ImportKontoAntal(), 204);
  EXPECT_EQ(ImportColumnText(2100), "Virksomhedsskema Nettoomsætning");
  EXPECT_EQ(ImportColumnText(7012), "Person 2 VSO/KAO/PSL i året");
  EXPECT_EQ(ImportColumnText(7202), "Person 2 Henlæggelse til konjunkturudligning primo (34%)");
  EXPECT_EQ(ImportColumnText(8391), "Person 1 Ultimo - Øvrige aktiver");
  EXPECT_EQ(ImportColumnText(9113), "Ejendom 3 - Ejd. værdi ved tidligere anvendelse af VSO");
  EXPECT_EQ(ImportColumnText(1010), "");
  EXPECT_EQ(FindImportKonto(7122)->Byte, 107 + 5600);
  EXPECT_EQ(FindImportKonto(9003)->Byte, 907);
  const std::pair<int, int> grupper[] = {{999, 0}, {1000, 1}, {1999, 1}, {2000, 2}, {4999, 2}, {5000, 1},
                                         {6000, 3}, {7999, 4}, {8000, 5}, {9999, 6}, {10000, 0}};
  for (const auto& [konto, gruppe] : grupper) EXPECT_EQ(GetKontoGruppe(konto), gruppe) << konto;
}

TEST_F(VirkImport, ScaledScheduleAmountsRoundHalvesAwayFromZero) {
  for (const auto& [vaerdi, gemt] : {std::pair{"1001", 501.0}, {"-1001", -501.0}}) {
    Importer(std::string("2100,") + vaerdi + "\r\n2205,\"1,5\"\r\n", true, 50);
    EXPECT_EQ(Bel(&V(), 2459), gemt);
    EXPECT_EQ(Bel(&V(), 2467), 1.0);  // 0,75 rounds to 1
    EXPECT_EQ(Byte(&V(), 81), 2);
  }
  const std::string log = Log();
  EXPECT_NE(log.find("Kunde: \"10001.9D1\" Import påbegyndt den 15.12.2009"), std::string::npos) << log;
  EXPECT_NE(log.find("Importerer nu virksomhed Tømrer fra kommafil: " + Dir.File("2009/12345678.frr")),
            std::string::npos);
  EXPECT_NE(log.find("Der blev fundet 2 datalinjer."), std::string::npos);
  EXPECT_TRUE(Script->Questions.empty());
}

// A decimal comma reads whole on a Danish desktop too: 7,9 stores 8, never 7.
TEST_F(VirkImport, ADecimalCommaReadsAlikeUnderEachLocale) {
  UnderEachLocale([this] {
    SetBel(&V(), 2467, 0);
    EXPECT_TRUE(Importer("2205,\"7,9\"\r\n", true, 100)) << Log();
    EXPECT_EQ(Bel(&V(), 2467), 8.0);
    // A number too large for a double is told, not stored.
    EXPECT_FALSE(Importer("2205,\"1e999\"\r\n", true, 100));
    EXPECT_NE(Log().find("Fejl: Konto: 2205 \"1e999\" er ikke et gyldigt flydende tal"), std::string::npos) << Log();
    EXPECT_EQ(Bel(&V(), 2467), 8.0);
    // Thousands dots are no part of these files' amounts: the refusal says how one is written.
    EXPECT_FALSE(Importer("2205,\"1.234,50\"\r\n", true, 100));
    EXPECT_NE(Log().find("Fejl: Konto: 2205 \"1.234,50\" er ikke et gyldigt flydende tal (et beløb skrives med "
                         "decimalkomma og uden tusindtalspunktummer, fx 1234,50)\r\n"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Bel(&V(), 2467), 8.0);
  });
}

// Kind × what is stored × the answer: when the file's value replaces the stored one.
TEST_F(VirkImport, OverwriteRule) {
  enum TFoer { Tom, Ens, Anden };
  struct TCase {
    int Konto;
    const char* Vaerdi;
    TFoer Foer;
    TModalResult Svar;  // mrNone: overwrite-all
    bool Spurgt;
    bool Overskrevet;
  };
  const TCase cases[] = {
      // text 5010: empty means no question
      {5010, "Ny", Tom, TModalResult::mrNo, false, true},
      {5010, "Ny", Ens, TModalResult::mrNo, false, false},
      {5010, "Ny", Anden, TModalResult::mrNo, true, false},
      {5010, "Ny", Anden, TModalResult::mrYes, true, true},
      {5010, "Ny", Anden, TModalResult::mrAll, true, true},
      {5010, "Ny", Anden, TModalResult::mrNone, false, true},
      // byte 5110 (default 1; the business is run by person 1): the default goes without a question
      {5110, "2", Tom, TModalResult::mrNo, false, true},
      {5110, "2", Ens, TModalResult::mrNo, false, false},
      {5110, "2", Anden, TModalResult::mrNo, true, false},  // Anden: 0, not the default
      {5110, "2", Anden, TModalResult::mrYes, true, true},
      // amount 5160 (default 12)
      {5160, "6", Tom, TModalResult::mrYes, true, true},
      {5160, "6", Anden, TModalResult::mrNo, false, true},
      // scaled amount 5200 at 50 %: compared and stored scaled
      {5200, "1000", Ens, TModalResult::mrNo, false, false},
      {5200, "1000", Anden, TModalResult::mrNo, true, false},
      {5200, "1000", Tom, TModalResult::mrNo, false, true},
      // yes/no 5140: no default spares the question
      {5140, "ja", Tom, TModalResult::mrNo, true, false},
      {5140, "ja", Tom, TModalResult::mrYes, true, true},
      {5140, "JA", Ens, TModalResult::mrNo, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Konto) + " " + std::to_string(int(c.Foer)) + " " + std::to_string(int(c.Svar)));
    V() = TVirkRecord{};
    V().CvrSeNr.Set("12345678");
    V().VirkNavnZedi.Set("Tømrer");
    V().DriftPerson = 1;
    const TImportKonto& d = *FindImportKonto(static_cast<uint16_t>(c.Konto));
    uint8_t* rec = reinterpret_cast<uint8_t*>(&V());
    const auto saet = [&](bool ny) {
      switch (d.Art) {
        case TKontoArt::Tekst: rec[d.Byte] = ny ? 2 : 3, std::memcpy(rec + d.Byte + 1, ny ? "Ny" : "Gml", 3); break;
        case TKontoArt::Byte: rec[d.Byte] = ny ? 2 : 0; break;
        case TKontoArt::JaNej: rec[d.Byte] = ny ? 1 : 0; break;
        default: SetBel(rec, d.Byte, ny ? (c.Konto == 5200 ? 500 : 6) : (c.Konto == 5200 ? 7 : 12)); break;
      }
    };
    if (c.Foer == Ens) saet(true);
    if (c.Foer == Anden) saet(false);
    std::vector<uint8_t> foer(rec, rec + sizeof(TVirkRecord));
    Script->Questions.clear();
    if (c.Svar != TModalResult::mrNone) Script->Answers = {c.Svar};
    EXPECT_TRUE(Importer(std::to_string(c.Konto) + "," + c.Vaerdi + "\r\n", c.Svar == TModalResult::mrNone,
                         c.Konto == 5200 ? 50 : 100));
    EXPECT_EQ(Script->Questions.size(), c.Spurgt ? 1u : 0u);
    std::vector<uint8_t> efter(rec, rec + sizeof(TVirkRecord));
    if (!c.Overskrevet) {
      EXPECT_EQ(efter, foer);
      continue;
    }
    switch (d.Art) {
      case TKontoArt::Tekst: EXPECT_EQ(Tekst(rec, d.Byte), "Ny"); break;
      case TKontoArt::Byte: EXPECT_EQ(rec[d.Byte], 2); break;
      case TKontoArt::JaNej: EXPECT_EQ(rec[d.Byte], 1); break;
      default: EXPECT_EQ(Bel(rec, d.Byte), c.Konto == 5200 ? 500 : 6); break;
    }
  }
}

TEST_F(VirkImport, AllAnswersTheRestOfTheFileOnly) {
  Importer("5010,A\r\n5020,B\r\n");
  Script->Answers = {TModalResult::mrAll};
  Importer("5010,C\r\n5020,D\r\n");
  EXPECT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(V().VirksomhedAdresse[1].Get(), "D");
  EXPECT_EQ(Script->Questions[0],
            "Virksomhed: Tømrer\r\rDer er i allerede indtastet data på feltet Virksomhedens navn\r"
            "Ønskes feltet overskrevet med værdien: C?");
  Script->Questions.clear();
  Script->Answers = {TModalResult::mrNo, TModalResult::mrNo};
  Importer("5010,E\r\n5020,F\r\n");
  EXPECT_EQ(Script->Questions.size(), 2u);
}

TEST_F(VirkImport, ARejectedLineWithoutOverwriteAllImportsNothing) {
  EXPECT_FALSE(Importer("5010,A\r\n2100,1,5\r\n"));
  EXPECT_EQ(V().VirksomhedAdresse[0].Get(), "");
  EXPECT_EQ(Script->Messages,
            std::vector<std::string>{"Der opstod fejl under import af data til virksomheden Tømrer"});
  EXPECT_NE(Log().find("Fejl: Kommafil linje: 2 Linjen skal indeholde 2 datakolonner\r" + std::string(21, ' ') +
                       "2100,1,5"),
            std::string::npos);
  // With overwrite-all the good lines go in, no warning, and the result is still false.
  Script->Messages.clear();
  EXPECT_FALSE(Importer("5010,A\r\n2100,1,5\r\n   \r\n", true));
  EXPECT_EQ(V().VirksomhedAdresse[0].Get(), "A");
  EXPECT_TRUE(Script->Messages.empty());
  EXPECT_NE(Log().find("Fejl: Kommafil linje: 3 Der blev ikke fundet noget separator-tegn i linjen"),
            std::string::npos);
}

TEST_F(VirkImport, AnInvalidValueStopsTheFileAndKeepsWhatCameBefore) {
  EXPECT_FALSE(Importer("5010,A\r\n5160,x\r\n5020,B\r\n"));
  EXPECT_EQ(V().VirksomhedAdresse[0].Get(), "A");
  EXPECT_EQ(V().VirksomhedAdresse[1].Get(), "");
  EXPECT_NE(Log().find("Fejl: Konto: 5160 \"x\" er ikke et gyldigt flydende tal"), std::string::npos);
}

TEST_F(VirkImport, ValueChecks) {
  struct TCase {
    const char* Linje;
    const char* Log;  // nullptr: accepted
  };
  const TCase cases[] = {
      {"1020,150", "Fejl: Konto: 1020 Hvis I/S: % del af I/S tal skal være mellem 0 og 100"},
      {"1020,x", "Fejl: Konto: 1020 \"x\" er ikke et gyldigt heltal"},
      {"5110,3", "Fejl: Konto: 5110 Hvilken person driver virksomheden skal være 1 eller 2"},
      {"5160,19", "Fejl: Konto: 5160 Antal måneder i året skal være mellem 0 og 18"},
      {"5200,-1", "Fejl: Konto: 5200 Kontant nettovederlag skal være >= 0"},
      {"5140,\"Ja \"", "Fejl: Konto: 5140 Udenlandsk virksomhed skal være JA eller NEJ"},
      {"5140,Ja ", nullptr},
      {"7011,4", "Fejl: Konto: 7011 Person 1 VSO/KAO/PSL i året skal være mellem 1 og 3"},
      {"7021,4", nullptr},
      {"1000,1234567", "Fejl: Konto: 1000 CVR/SE-nr. er ikke 8 cifre"},
      {"9999,1", "Fejl: Ugyldigt kontonr: 9999"},
      {"5555,1", "Fejl: Ugyldigt kontonr: 5555"},
      {"1030,x", nullptr},
      {"12345,1", nullptr},
      {"abc,1", nullptr},
      {"2499,x", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Linje);
    EXPECT_EQ(Importer(std::string(c.Linje) + "\r\n", true), c.Log == nullptr);
    if (c.Log) { EXPECT_NE(Log().find(c.Log), std::string::npos) << Log(); }
  }
}

TEST_F(VirkImport, BlanksOutsideQualifiersGo) {
  Importer("5010,Tre ord her\r\n5020,\"To ord\"\r\n");
  EXPECT_EQ(V().VirksomhedAdresse[0].Get(), "Treordher");
  EXPECT_EQ(V().VirksomhedAdresse[1].Get(), "To ord");
}

TEST_F(VirkImport, ShareFromTheFile) {
  // Asked, and a "No" keeps the chosen share; an out-of-range share is not offered.
  Script->Answers = {TModalResult::mrNo};
  Importer("1020,50\r\n2100,100\r\n");
  EXPECT_EQ(Liste[0].Procentdel, 100);
  EXPECT_EQ(Bel(&V(), 2459), 100);
  EXPECT_EQ(Script->Questions.at(0),
            "Virksomhed Tømrer:\rValgt procentdel for import: 100\rKommafilens procentdel: 50\r"
            "Ønskes kommafilens procentdel benyttet?");
  Script->Questions.clear();
  Importer("1020,50\r\n2100,100\r\n", true);
  EXPECT_EQ(Liste[0].Procentdel, 50);
  EXPECT_EQ(Bel(&V(), 2459), 50);
  Importer("1020,150\r\n", true);
  EXPECT_EQ(Liste[0].Procentdel, 100);
  EXPECT_TRUE(Script->Questions.empty());
}

TEST_F(VirkImport, ARefusedCvrNumberHoldsForItsBusinessOnly) {
  AddVirk("00000000", "Smed");
  Fil("12345678.frr", "1000,11111111\r\n");
  Fil("andet.frr", "1000,22222222\r\n");
  Import.BuildLoadVirkList(Liste, "frr");
  Liste[1].DatafilNavn = Dir.File("2009/andet.frr");
  Script->Answers = {TModalResult::mrNo};
  EXPECT_TRUE(Import.ImportCommaFiles(Liste, false));
  EXPECT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(V(0).CvrSeNr.Get(), "12345678");
  // The business without a number takes the file's.
  EXPECT_EQ(V(1).CvrSeNr.Get(), "22222222");
}

TEST_F(VirkImport, RefusingToClearAFilledScheduleKeepsItAndImportsTheRest) {
  SetBel(&V(), 2459, 77);
  Script->Answers = {TModalResult::mrNo};
  EXPECT_TRUE(Importer("2100,5\r\n2205,6\r\n5010,A\r\n"));
  EXPECT_EQ(Script->Questions.at(0),
            "Virksomhed nr.  1:\rVirksomhedsskemaet indeholder allerede data.\r\rØnskes virksomhedsskemaet nulstillet?");
  EXPECT_EQ(Bel(&V(), 2459), 77);
  EXPECT_EQ(Bel(&V(), 2467), 0);
  EXPECT_EQ(V().VirksomhedAdresse[0].Get(), "A");
  // Yes clears the whole schedule before the first value.
  SetBel(&V(), 2475, 9);
  Script->Answers = {TModalResult::mrYes};
  Importer("2100,5\r\n");
  EXPECT_EQ(Bel(&V(), 2459), 5);
  EXPECT_EQ(Bel(&V(), 2475), 0);
}

TEST_F(VirkImport, PersonKaoPropertyAndVsoTargets) {
  V().DriftPerson = 2;
  EXPECT_TRUE(Importer("7012,2\r\n7032,ja\r\n7122,1000\r\n8011,300\r\n9002,\"G\xE5rden\"\r\n9012,1001\r\n6010,10\r\n",
                       false, 50));
  const uint8_t* k = reinterpret_cast<const uint8_t*>(&Poster.Kunde);
  EXPECT_EQ(k[96 + 5600], 2);
  EXPECT_EQ(k[98 + 5600], 1);
  EXPECT_EQ(Bel(k, 107 + 5600), 1000);  // not scaled
  EXPECT_EQ(Bel(k, 948), 300);
  EXPECT_EQ(Tekst(&V(), 765), "G\xE5rden");
  EXPECT_EQ(Bel(&V(), 765 + 12), 501);
  EXPECT_EQ(Bel(&V(), 2187), 5);
  EXPECT_EQ(k[6515], 1);  // the VSO mark of the person who runs the business
  EXPECT_EQ(k[915], 0);
}

TEST_F(VirkImport, DataFiles) {
  Fil("12345678.FRR", "x");
  EXPECT_EQ(Import.FindDataFil("12345678", "frr"), Dir.File("2009/12345678.FRR"));
  Fil("12345678.frr", "x");
  EXPECT_EQ(Import.FindDataFil("12345678", "frr"), Dir.File("2009/12345678.FRR"));  // name order
  for (const char* nr : {"00000000", "../../xy", "1234567", "1234567a"}) EXPECT_EQ(Import.FindDataFil(nr, "frr"), "");
  // A data file that is there and cannot be read fails the import.
  fs::remove(Dir.File("2009/12345678.FRR"));
  fs::remove(Dir.File("2009/12345678.frr"));
  fs::create_directory(Dir.File("2009/12345678.frr"));
  Import.BuildLoadVirkList(Liste, "frr");
  Liste[0].DatafilNavn = Dir.File("2009/12345678.frr");
  EXPECT_FALSE(Import.ImportCommaFiles(Liste, false));
  // A chosen file that is gone is logged only.
  Liste[0].DatafilNavn = Dir.File("2009/mangler.frr");
  EXPECT_TRUE(Import.ImportCommaFiles(Liste, false));
  EXPECT_NE(Log().find("Fejl: Datafil findes ikke : " + Dir.File("2009/mangler.frr")), std::string::npos);
}

TEST_F(VirkImport, ListTakesTheStoredShare) {
  SetBel(&V(), 3037, 40.9);
  Import.BuildLoadVirkList(Liste, "frr");
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_EQ(Liste[0].SENr, "12345678");
  EXPECT_EQ(Liste[0].VirkNavn, "Tømrer");
  EXPECT_EQ(Liste[0].Procentdel, 40);
  EXPECT_EQ(Liste[0].DatafilNavn, "");
}

// A file or a line far above what a business's comma file holds is refused, the file named;
// one just below the limits is read.
TEST_F(VirkImport, AFileOrALineAboveTheLimitIsRefusedByName) {
  struct TCase {
    const char* Navn;
    std::string Bytes;
    bool Ok;
    const char* Log;
  };
  const std::string linje = "2100,1001\r\n";
  std::string storFil;
  while (storFil.size() <= 1024 * 1024) storFil += linje;
  std::string naestenStor;
  while (naestenStor.size() + linje.size() <= 1024 * 1024) naestenStor += linje;
  const TCase cases[] = {
      {"a file above 1 MB", storFil, false, "Fejl: Datafil er for stor til en kommafil (over 1.048.576 byte) : "},
      {"a file of just 1 MB", naestenStor, true, "Der blev fundet 95325 datalinjer."},
      {"a line above 4096 characters", "5020," + std::string(5000, 'x') + "\r\n" + linje, false,
       "Fejl: Kommafil linje: 1 Linjen er længere end 4.096 tegn"},
      {"a line of 4096 characters", "5020," + std::string(4091, 'x') + "\r\n", true, "Der blev fundet 1 datalinjer."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    fs::remove(Dir.File("log/VirkLoad.Log"));
    Script->Messages.clear();
    EXPECT_EQ(Importer(c.Bytes, true), c.Ok);
    EXPECT_NE(Log().find(c.Log), std::string::npos) << Log().substr(0, 400);
    const bool navngivet = !Script->Messages.empty() &&
                           Script->Messages[0].find("Kommafilen " + Dir.File("2009/12345678.frr") + " er for stor") == 0;
    EXPECT_EQ(navngivet, c.Bytes.size() > 1024 * 1024);
  }
}

// A comma file of bad lines, as large as one may be, writes only its first 100 errors into the log
// in the shared folder, then how many more there were: the log stays small, the import is failed.
TEST_F(VirkImport, AFileOfBadLinesGivesABoundedLog) {
  struct TCase {
    const char* Navn;
    std::string Linje;
    int Antal;
    const char* Fejl;
  };
  const TCase cases[] = {
      {"500 000 lines without a separator", "x\n", 500000, "Der blev ikke fundet noget separator-tegn i linjen"},
      {"100 000 amounts that are no numbers, all overwritten", "2100,abc\n", 100000, "er ikke et gyldigt flydende tal"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    fs::remove(Dir.File("log/VirkLoad.Log"));
    std::string bytes;
    for (int i = 0; i < c.Antal; ++i) bytes += c.Linje;
    ASSERT_LE(bytes.size(), 1024u * 1024u);
    EXPECT_FALSE(Importer(bytes, true));
    const std::string log = Log();
    EXPECT_LT(log.size(), 64u * 1024u);
    std::size_t fejl = 0;
    for (std::size_t at = log.find(c.Fejl); at != std::string::npos; at = log.find(c.Fejl, at + 1)) ++fejl;
    EXPECT_EQ(fejl, 100u);
    EXPECT_NE(log.find("… og " + std::to_string(c.Antal - 100) + " fejl mere"), std::string::npos) << log.substr(log.size() - 400);
  }
  // Fewer errors than that are all logged, with no count after them.
  fs::remove(Dir.File("log/VirkLoad.Log"));
  EXPECT_FALSE(Importer("x\ny\n2100,1\n", true));
  EXPECT_NE(Log().find("Fejl: Kommafil linje: 2 Der blev ikke fundet noget separator-tegn i linjen"), std::string::npos);
  EXPECT_EQ(Log().find("fejl mere"), std::string::npos);
}
