// The import of business figures from comma files: the OK of the dialog (backup, import, share
// check, keep or restore), the tidying of a kept import, and kvvirk's import.
#include <gtest/gtest.h>

#include <chrono>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "base/inifiles.h"
#include "base/sysmulti.h"
#include "business/core/virkimport.h"
#include "business/core/virkrec.h"
#include "common/locales.h"
#include "common/plantedfiles.h"
#include "common/tempenv.h"
#include "platform/updatelock.h"
#include "data/filfejl.h"
#include "tools/kvvirk/kvvirkrun.h"
#include "virktestutil.h"

namespace {

namespace fs = std::filesystem;

bool SammeBytes(const TVirkImportPoster& a, const TVirkImportPoster& b) {
  if (a.Virk.size() != b.Virk.size() || std::memcmp(&a.Kunde, &b.Kunde, sizeof a.Kunde) != 0) return false;
  for (std::size_t i = 0; i < a.Virk.size(); ++i)
    if (std::memcmp(&a.Virk[i], &b.Virk[i], sizeof(TVirkRecord)) != 0) return false;
  return true;
}

// Businesses with CVR/SE numbers, a comma file for each, and the dialog's entries for them.
class VirkImportTest : public ::testing::Test {
protected:
  void SetUp() override {
    Prompt = std::make_shared<TScriptedPrompt>();
    Scope = std::make_unique<TPromptOverride>(Prompt);
    Miljoe = {Box.Dir.Path.string(), Box.Dir.Path.string(), Box.Dir.Path.string(), Box.Dir.File("1234567.9D1")};
  }
  // Business N (from 1) with CVR/SE Cvr, its file "<nr>-<N>.frr" holding Linjer, at Andel %.
  void Virk(const std::string& cvr, int andel, const std::string& linjer = "2100,1000\r\n") {
    TVirkRecord v{};
    v.VirkNavnZedi.Set("Virksomhed " + std::to_string(Poster.Virk.size() + 1));
    v.CvrSeNr.Set(cvr);
    v.DriftPerson = 1;
    Poster.Virk.push_back(v);
    TLoadVirk e;
    e.SENr = cvr;
    e.VirkNavn = v.VirkNavnZedi.Get();
    e.DatafilNavn = Box.Dir.File(cvr + "-" + std::to_string(Poster.Virk.size()) + ".frr");
    WriteFileBytes(e.DatafilNavn, linjer);
    e.Procentdel = static_cast<uint8_t>(andel);
    Liste.push_back(e);
  }
  TImportSvar Koer() {
    Foer = Poster;
    return KoerVirkImport(Poster, Miljoe, Liste, Indst);
  }
  int Antal(const std::string& tekst) const {
    int n = 0;
    for (const std::string& m : Prompt->Messages) n += m.find(tekst) != std::string::npos;
    return n;
  }
  TSettingsSandbox Box;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Scope;
  TDataindMiljoe Miljoe;
  TVirkImportPoster Poster, Foer;
  std::vector<TLoadVirk> Liste;
  TImportIndstillinger Indst;
};

TEST_F(VirkImportTest, AKeptImportStoresTheSharesAndNamesTheFilesToDelete) {
  Virk("12345678", 50);
  Virk("87654321", 100);
  const TImportSvar s = Koer();
  EXPECT_EQ(s.Udfald, TImportUdfald::Udfoert);
  EXPECT_EQ(Antal("Importen blev korrekt udført"), 1);
  EXPECT_EQ(Poster.Virk[0].Skema(0), 500);
  EXPECT_EQ(Poster.Virk[1].Skema(0), 1000);
  EXPECT_EQ(ImportAndel(Poster.Virk[0]), 50);
  // Deleted by the caller, once the figures are saved.
  EXPECT_EQ(s.SletFiler, (std::vector<std::string>{Liste[0].DatafilNavn, Liste[1].DatafilNavn}));
  EXPECT_TRUE(fs::exists(Liste[0].DatafilNavn));
  Indst.Delete = false;
  Poster = Foer;
  EXPECT_TRUE(Koer().SletFiler.empty());
  EXPECT_EQ(TIniFile(Box.Dir.File("KV.INI")).ReadString("ImportSettings", "Delete", ""), "0");
}

// What the caller saves of a kept import holds its figures and its shares, and the import is told
// done only after the save.
TEST_F(VirkImportTest, TheSaveOfAKeptImportHoldsItsFiguresAndShares) {
  Virk("12345678", 50);
  Foer = Poster;
  double andel = -1, skema = -1;
  std::size_t toldBefore = 99;
  const TImportSvar s = KoerVirkImport(Poster, Miljoe, Liste, Indst, [&] {
    andel = ImportAndel(Poster.Virk[0]);
    skema = Poster.Virk[0].Skema(0);
    toldBefore = Prompt->Messages.size();
    return std::string();
  });
  EXPECT_EQ(s.Udfald, TImportUdfald::Udfoert);
  EXPECT_EQ(andel, 50);
  EXPECT_EQ(skema, 500);
  EXPECT_EQ(toldBefore, 0u) << "nothing is told done before the save";
  EXPECT_EQ(Antal("Importen blev korrekt udført"), 1);
}

// "Vareforbrug" 7,9 at a full share is 8 on a Danish desktop as under C: no decimals lost while
// the import says it went well.
TEST_F(VirkImportTest, ADecimalCommaIsReadWholeUnderEachLocale) {
  Virk("12345678", 100, "2205,\"7,9\"\r\n");
  UnderEachLocale([this] {
    Poster.Virk[0].SetSkema(1, 0);
    Prompt->Messages.clear();
    EXPECT_EQ(Koer().Udfald, TImportUdfald::Udfoert);
    EXPECT_EQ(Antal("Importen blev korrekt udført"), 1);
    EXPECT_EQ(Poster.Virk[0].Skema(1), 8);
  });
}

TEST_F(VirkImportTest, SharesAboveHundredPerNumberUndoTheImportAndKeepTheDialogOpen) {
  struct TCase {
    std::vector<std::pair<std::string, int>> Virk;
    bool Over;
  };
  const TCase cases[] = {
      {{{"12345678", 60}, {"12345678", 50}}, true},
      {{{"12345678", 40}, {"12345678", 40}, {"12345678", 40}}, true},
      {{{"12345678", 60}, {"87654321", 50}}, false},
      {{{"12345678", 50}, {"12345678", 50}}, false},
      // "00000000" is no number: businesses without one are not added up.
      {{{"00000000", 100}, {"00000000", 100}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Virk.size());
    Poster = {};
    Liste.clear();
    Prompt->Messages.clear();
    for (const auto& [cvr, andel] : c.Virk) Virk(cvr, andel);
    const TImportSvar s = Koer();
    EXPECT_EQ(s.Udfald, c.Over ? TImportUdfald::BlivAaben : TImportUdfald::Udfoert);
    EXPECT_EQ(Antal("Der må ikke summeres til mere end 100%\rfor flere virksomheder med samme CVR/SE-nr!"),
              c.Over ? 1 : 0);
    if (!c.Over) continue;
    EXPECT_TRUE(s.SletFiler.empty());
    for (const TLoadVirk& e : Liste) EXPECT_TRUE(fs::exists(e.DatafilNavn));
    // Only the shares are stored, as they are in every case.
    for (std::size_t i = 0; i < Poster.Virk.size(); ++i) {
      EXPECT_EQ(Poster.Virk[i].Skema(0), 0);
      SetImportAndel(Poster.Virk[i], ImportAndel(Foer.Virk[i]));
    }
    EXPECT_TRUE(SammeBytes(Poster, Foer));
  }
}

TEST_F(VirkImportTest, AnEntryWithoutAFileDoesNotCountInTheShares) {
  Virk("12345678", 100);
  Virk("12345678", 100);
  Liste[1].DatafilNavn.clear();
  EXPECT_EQ(Koer().Udfald, TImportUdfald::Udfoert);
}

TEST_F(VirkImportTest, AFailedBusinessOrAReaderThatRaisesRestoresTheBackup) {
  Virk("12345678", 100, "2100,1000\r\n1234,5\r\n");
  TImportSvar s = Koer();
  EXPECT_EQ(s.Udfald, TImportUdfald::Fejlet);
  EXPECT_EQ(s.LogFil, Box.Dir.File("VirkLoad.Log"));
  EXPECT_NE(ReadFileBytes(s.LogFil).find("Fejl: Ugyldigt kontonr: 1234"), std::string::npos);
  EXPECT_EQ(Poster.Virk[0].Skema(0), 0);

  // The reader refuses a separator equal to the qualifier; the figures it had stored go too.
  Poster = {};
  Liste.clear();
  Virk("12345678", 100);
  Indst.Separatortegn = Indst.TekstIndikator = ";";
  s = Koer();
  EXPECT_EQ(s.Udfald, TImportUdfald::Fejlet);
  EXPECT_EQ(Antal("Importen af virksomhedsdata blev afbrudt"), 1);
  EXPECT_TRUE(s.SletFiler.empty());
  EXPECT_EQ(Poster.Virk[0].Skema(0), 0);
}

TEST_F(VirkImportTest, AnInactiveEntryIsNeitherCheckedNorImportedNorStored) {
  Virk("12345678", 40);
  Liste[0].ImportVirk = false;
  Liste[0].DatafilNavn = Box.Dir.File("mangler.frr");
  EXPECT_EQ(CheckLoadVirk(Liste[0], 250), "");
  EXPECT_EQ(Koer().Udfald, TImportUdfald::IngenData);
  EXPECT_EQ(Antal("Ingen data blev importeret"), 1);
  EXPECT_EQ(ImportAndel(Poster.Virk[0]), 0);
  Liste[0].ImportVirk = true;
  EXPECT_EQ(CheckLoadVirk(Liste[0], 250), "Procentdelen skal antage en værdi mellem 0 og 100");
  EXPECT_EQ(CheckLoadVirk(Liste[0], 100), "Datafilen findes ikke");
  Liste[0].DatafilNavn.clear();
  EXPECT_EQ(CheckLoadVirk(Liste[0], 0), "");
}

TEST_F(VirkImportTest, TheSettingsGetTheirDefaultsAndTheExtensionIsKeptForTheRun) {
  Indst.Separatortegn = " ";
  Indst.TekstIndikator = "";
  Indst.Extension = "csv";
  SkrivImportIndstillinger(Box.Dir.Path.string(), Indst);
  EXPECT_EQ(Indst.Separatortegn, ",");
  EXPECT_EQ(Indst.TekstIndikator, "\"");
  EXPECT_EQ(ImportExtension(), "csv");
  fs::remove(Box.Dir.File("KV.INI"));
  EXPECT_EQ(LaesImportIndstillinger(Box.Dir.Path.string()).Extension, "csv");
  Indst.Extension = "frr";
  SkrivImportIndstillinger(Box.Dir.Path.string(), Indst);
}

// ---- Tidying after a kept import ----

TEST(VirkImportTidy, TheDerivedDataFollowTheImportedFigures) {
  struct TCase {
    const char* Navn;
    std::function<void(TVirkFixture&)> Foer;
    std::function<void(TVirkFixture&)> Tjek;
  };
  const TCase cases[] = {
      {"disposed of 99.6 % loses its conversion data",
       [](TVirkFixture& f) {
         TVirkRecord& v = f.Virk();
         v.Afstaaet = 1;
         v.AfstaaetAndel = 99.6;
         v.Hale.Omdannet = 1;
         v.Hale.OmdannetAndel = 0.4;
         v.Hale.KontantVaerdiVederlag = 1000;
       },
       [](TVirkFixture& f) {
         EXPECT_EQ(f.S.Virk(1).Hale.Omdannet, 0);
         EXPECT_EQ(f.S.Virk(1).Hale.OmdannetAndel, 0);
         EXPECT_EQ(f.S.Virk(1).Hale.KontantVaerdiVederlag, 0);
       }},
      {"not disposed of: share and consideration 0, separation continued",
       [](TVirkFixture& f) {
         TVirkRecord& v = f.Virk();
         v.AfstaaetAndel = 30;
         v.KontantNettovederlag = 500;
         v.FortsatAdskillelse = 0;
       },
       [](TVirkFixture& f) {
         EXPECT_EQ(f.S.Virk(1).AfstaaetAndel, 0);
         EXPECT_EQ(f.S.Virk(1).KontantNettovederlag, 0);
         EXPECT_EQ(f.S.Virk(1).FortsatAdskillelse, 1);
       }},
      {"a person whose businesses are all gone loses VSOSpecificeret",
       [](TVirkFixture& f) { f.S.Person(2).VSOSpecificeret = 1; f.Virk(1); },
       [](TVirkFixture& f) { EXPECT_EQ(f.S.Person(2).VSOSpecificeret, 0); }},
      {"a KAO specification sets the business assets to its total",
       [](TVirkFixture& f) {
         f.Virk();
         f.S.Person(1).KAOSpecPrimo.V[0] = 100;
         f.S.Person(1).KAOSpecPrimo.V[3] = 40;
         f.S.Person(1).KAOVarekreditorerPrimo = 7;
       },
       [](TVirkFixture& f) {
         EXPECT_EQ(f.S.Person(1).KAOErhvervsaktiverPrimo, 140);
         EXPECT_EQ(f.S.Person(1).KAOFinansielleAktiverPrimo, 40);
         EXPECT_EQ(f.S.Person(1).KAOVarekreditorerPrimo, 0);
       }},
      {"a single person operates every business with all of it",
       [](TVirkFixture& f) {
         f.S.StamData().Rec.CivilSt = 2;
         TVirkRecord& v = f.Virk(2, 0);
         (void)v;
       },
       [](TVirkFixture& f) {
         EXPECT_EQ(f.S.Virk(1).DriftPerson, 1);
         EXPECT_EQ(f.S.Virk(1).EjerandelPerson1, 100);
       }},
      {"the earlier VSO value goes without VSO in the four years",
       [](TVirkFixture& f) {
         f.Virk().Ejendom[0].Beloeb[10] = 5000;
         f.S.Person(1).Ordning = cOrdningVSO;
         f.S.Person(1).OrdningSidsteAar = cOrdningKAO;
         f.S.Person(1).VSOAnvendtTidligere = 0;
       },
       [](TVirkFixture& f) { EXPECT_EQ(f.S.Virk(1).Ejendom[0].Beloeb[10], 0); }},
      {"the four-year flag stays for a person new to VSO",
       [](TVirkFixture& f) {
         f.Virk().Ejendom[0].Beloeb[10] = 5000;
         f.S.Person(1).Ordning = cOrdningVSO;
         f.S.Person(1).OrdningSidsteAar = cOrdningKAO;
         f.S.Person(1).VSOAnvendtTidligere = 1;
       },
       [](TVirkFixture& f) {
         EXPECT_EQ(f.S.Person(1).VSOAnvendtTidligere, 1);
         EXPECT_EQ(f.S.Virk(1).Ejendom[0].Beloeb[10], 5000);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    TVirkFixture f;
    c.Foer(f);
    OpdaterEfterImport(f.S, {f.S.Person(1).VSOSpecificeret, f.S.Person(2).VSOSpecificeret});
    c.Tjek(f);
  }
}

TEST(VirkImportTidy, ANewlySpecifiedPersonKeepsTheOwnVsoFiguresWhereTheBusinessesDiffer) {
  TVirkFixture f;
  f.Virk().VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 300;
  f.Virk();
  TVirkPersonRec& p = f.S.Person(1);
  p.OrdningSidsteAar = cOrdningVSO;
  p.VSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 1000;
  p.VSOOplysninger.V[vsoIndskudskontoUltimoSidsteAar] = 70;
  // The import has just set the specification per business.
  p.VSOSpecificeret = 1;
  OpdaterEfterImport(f.S, {0, 0});
  // The businesses' 300 differ from the person's 1 000, which stays; the deposit account of no
  // business goes into the first one.
  EXPECT_EQ(p.VSOOplysninger.V[vsoSkattemaessigtIndestaaende], 1000);
  EXPECT_EQ(f.S.Virk(1).VirkVSOOplysninger.V[vsoIndskudskontoUltimoSidsteAar], 70);
  EXPECT_EQ(f.S.Virk(2).VirkVSOOplysninger.V[vsoIndskudskontoUltimoSidsteAar], 0);
}

// ---- kvvirk import ----

struct TKoersel {
  int Kode;
  std::string Out, Err;
};

TKoersel KaldVirk(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int kode = RunKvvirk(args, out, err);
  return {kode, out.str(), err.str()};
}

class KvvirkImportTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(KaldVirk({Fil, "--new", "--virk", "1:VirkNavnZedi=Butik", "--virk", "1:CvrSeNr=12345678"}).Kode, 0);
  }
  TSettingsSandbox Box;
  const std::string Fil = Box.Dir.File("1234567.9D1");
  const std::string Komma = Box.Dir.File("12345678.frr");
};

TEST_F(KvvirkImportTest, AThirdOfOneKroneIsNothingAndOfTwoIsOne) {
  WriteFileBytes(Komma, "2100,1\r\n2205,2\r\n");
  const TKoersel u = KaldVirk({Fil, "import", "--andel", "1=33", "--print", "Virk1.SkemaBeloeb[0]", "--print",
                          "Virk1.SkemaBeloeb[1]"});
  EXPECT_EQ(u.Kode, 0) << u.Err;
  EXPECT_NE(u.Out.find("Virk1.SkemaBeloeb[0]=0\nVirk1.SkemaBeloeb[1]=1\n"), std::string::npos) << u.Out;
}

TEST_F(KvvirkImportTest, ARefusedLineLeavesTheFileAndTheCommaFileAsTheyWere) {
  WriteFileBytes(Komma, "2100,1000000\r\n1234,5\r\n");
  const std::string foer = ReadFileBytes(Fil);
  const TKoersel u = KaldVirk({Fil, "import", "--vis-log"});
  // A failed import ends the run with 1, after its lines.
  EXPECT_EQ(u.Kode, 1) << u.Err;
  EXPECT_NE(u.Out.find("import.Udfald=Fejlet"), std::string::npos);
  EXPECT_NE(u.Out.find("Fejl: Ugyldigt kontonr: 1234"), std::string::npos) << u.Out;
  EXPECT_EQ(ReadFileBytes(Fil), foer);
  EXPECT_TRUE(fs::exists(Komma));
  // As the dialog refuses an entry it leaves.
  EXPECT_EQ(KaldVirk({Fil, "import", "--andel", "1=250"}).Kode, 1);
  EXPECT_EQ(KaldVirk({Fil, "import", "--fil", "1=" + Box.Dir.File("mangler.frr")}).Kode, 1);
}

// A FIFO, a folder, a link to /dev/zero or a file of 20 MB at the data folder's KV.INI ends the
// import within a second with the file named, memory bounded, nothing saved and the customer free
// again; the same at the import's log, with what stands there named.
TEST_F(KvvirkImportTest, WhatIsNoFileAtTheSettingsOrTheLogNameEndsTheRunNamingIt) {
  const long foerHukommelse = PeakMemoryKb();
  const std::string foer = ReadFileBytes(Fil);
  const std::string ini = Box.Dir.File("KV.INI"), log = Box.Dir.File("VirkLoad.Log");
  for (const std::string& navn : {ini, log})
    for (const TPlanted& t : PlantedThings()) {
      // A log is appended to however large; a link at its name is refused as a link (below).
      if (navn == log && (std::string(t.Name) == "a file of 20 MB" || std::string(t.Name) == "a link to /dev/zero"))
        continue;
      SCOPED_TRACE(std::string(t.Name) + " at " + navn);
      WriteFileBytes(Komma, "2100,1000000\r\n");
      t.Plant(navn);
      const auto start = std::chrono::steady_clock::now();
      const TKoersel u = KaldVirk({Fil, "import", "--ext", "frr", "--overskriv-alle", "ja"});
      EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
      const std::string said = u.Err + u.Out;
      EXPECT_EQ(u.Kode, 1) << said;
      EXPECT_NE(said.find("Filen " + navn + " kan ikke bruges"), std::string::npos) << said;
      EXPECT_NE(said.find(t.Says), std::string::npos) << said;
      EXPECT_EQ(said.find("I/O error"), std::string::npos) << said;
      EXPECT_EQ(ReadFileBytes(Fil), foer);
      EXPECT_TRUE(fs::exists(Komma));
      fs::remove_all(navn);
    }
  EXPECT_LT(PeakMemoryKb() - foerHukommelse, 64 * 1024);
  // The customer was let go each time.
  EXPECT_EQ(KaldVirk({Fil, "import", "--overskriv-alle", "ja"}).Kode, 0);
}

// A shared flock that another member of the group keeps on KV.INI holds the import up a few
// seconds only; then it ends, naming the file held, with nothing saved.
TEST_F(KvvirkImportTest, ALockKeptOnTheSettingsEndsTheImportNamingTheFile) {
  const std::string ini = Box.Dir.File("KV.INI");
  WriteFileBytes(ini, "[ImportSettings]\r\nSilent=1\r\n");
  WriteFileBytes(Komma, "2100,1000000\r\n");
  const std::string foer = ReadFileBytes(Fil);
  TForeignFlock other(ini);
  ASSERT_TRUE(other.Held);
  const auto start = std::chrono::steady_clock::now();
  const TKoersel u = KaldVirk({Fil, "import", "--overskriv-alle", "ja"});
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            TUpdateLock::WaitMs / 1000.0 + 2.0);
  const std::string said = u.Err + u.Out;
  EXPECT_EQ(u.Kode, 1) << said;
  EXPECT_NE(said.find(FileHeldText(ini, TUpdateLock::WaitMs / 1000)), std::string::npos) << said;
  EXPECT_EQ(ReadFileBytes(Fil), foer);
  EXPECT_TRUE(fs::exists(Komma));
}

// A symbolic link planted at a name the run writes in the data folder is never written through:
// a new customer, a save and the import's log are each refused, the link and the file it points
// to stay as they were, and a refusal by the link rule names the link.
TEST_F(KvvirkImportTest, NoRunWritesThroughALinkInTheDataFolder) {
  TTempDir ude;
  const std::string fremmed = ude.File("fremmed.txt"), kunde = ude.File("20002.9D1");
  WriteFileBytes(fremmed, "en anden brugers fil");
  fs::copy_file(Fil, kunde);
  struct Link { const char* Navn; std::string Maal; };
  const Link links[] = {
      {"to nowhere", ude.File("mangler")},
      {"to a file outside", fremmed},
      {"to a customer file outside", kunde},
  };
  const std::string ny = Box.Dir.File("20003.9D1"), log = Box.Dir.File("VirkLoad.Log");
  struct Run { const char* Navn; std::string Link; std::vector<std::string> Args; };
  const Run runs[] = {
      {"new customer", ny, {ny, "--new", "--virk", "1:VirkNavnZedi=Ny"}},
      {"save", ny, {ny, "--virk", "1:VirkNavnZedi=Ny"}},
      {"log append", log, {Fil, "import", "--overskriv-alle", "ja"}},
  };
  const std::string foerKunde = ReadFileBytes(kunde), foerFil = ReadFileBytes(Fil);
  for (const Link& l : links)
    for (const Run& r : runs) {
      SCOPED_TRACE(std::string(l.Navn) + ", " + r.Navn);
      WriteFileBytes(Komma, "2100,1000000\r\n");
      fs::create_symlink(l.Maal, r.Link);
      const TKoersel u = KaldVirk(r.Args);
      const std::string said = u.Err + u.Out;
      // Only a save through a link to a customer file gets as far as the write; the others are
      // refused by the name first, or by what the link leads to.
      const bool byTheName = r.Navn != std::string("save") || l.Maal == kunde;
      if (byTheName) { EXPECT_NE(said.find(LinkRefusedText(r.Link)), std::string::npos) << said; }
      EXPECT_TRUE(u.Kode != 0 || said.find("import.Udfald=Fejlet") != std::string::npos) << said;
      EXPECT_TRUE(fs::is_symlink(r.Link));
      EXPECT_EQ(ReadFileBytes(fremmed), "en anden brugers fil");
      EXPECT_EQ(ReadFileBytes(kunde), foerKunde);
      EXPECT_FALSE(fs::exists(ude.File("mangler")));
      EXPECT_EQ(ReadFileBytes(Fil), foerFil);
      EXPECT_TRUE(fs::exists(Komma));
      fs::remove(r.Link);
    }
}

// A run that fails on a name it cannot print has written nothing: the customer file and the
// comma file are as they were, in every mode that saves.
TEST_F(KvvirkImportTest, AWrongNameStopsEveryModeBeforeAnythingIsWritten) {
  WriteFileBytes(Komma, "2100,1000000\r\n");
  const std::string foer = ReadFileBytes(Fil);
  const std::vector<std::vector<std::string>> modes = {
      {"import", "--overskriv-alle", "ja"},
      {"import", "--slet", "ja"},
      {"sim", "valg"},
      {"sim", "pers"},
      {"minimer", "1", "2"},
      {"--virk", "1:ResultatFoerRenter=5"},
      {"--stamdata", "Navn1=Ny"},
      {"psl"},
      {"vso", "handover"},
  };
  for (const std::vector<std::string>& m : modes) {
    for (const char* navn : {"Virk1.Findes", "Ukendt", "Virk9.VirkNavnZedi"}) {
      std::vector<std::string> args{Fil};
      args.insert(args.end(), m.begin(), m.end());
      args.insert(args.end(), {"--print", navn});
      std::string linje;
      for (const std::string& x : args) linje += x + " ";
      SCOPED_TRACE(linje);
      const TKoersel u = KaldVirk(args);
      EXPECT_EQ(u.Kode, 1) << u.Out;
      EXPECT_TRUE(u.Out.empty()) << u.Out;
      EXPECT_TRUE(ReadFileBytes(Fil) == foer);
      EXPECT_TRUE(fs::exists(Komma));
    }
  }
}

#ifndef KV_NO_FILE_FAULTS
// The comma files go only after the figures are in the customer file.
TEST_F(KvvirkImportTest, AFailedSaveKeepsTheCommaFiles) {
  const std::string foer = ReadFileBytes(Fil);
  const std::string komma = "2100,1000000\r\n";
  WriteFileBytes(Komma, komma);
  const std::vector<std::string> args = {Fil, "import"};
  const int antal = TaelFilKald([&] { ASSERT_EQ(KaldVirk(args).Kode, 0); }).Antal;
  ASSERT_FALSE(fs::exists(Komma));
  int fejlede = 0;
  for (int at = 1; at <= antal; ++at) {
    SCOPED_TRACE(at);
    WriteFileBytes(Fil, foer);
    WriteFileBytes(Komma, komma);
    const int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] { _exit(KaldVirk(args).Kode); });
    if (kode == 0) continue;
    ++fejlede;
    EXPECT_EQ(ReadFileBytes(Fil), foer);
    EXPECT_TRUE(fs::exists(Komma));
  }
  EXPECT_GT(fejlede, 0);
}

// A run whose save fails (the disk full at any of its writes) never says the import was done; a
// save of the customer file that fails says why, and the log ends with it.
TEST_F(KvvirkImportTest, TheImportIsDoneOnlyOnceSavedAndAFailedSaveIsLogged) {
  const std::string foer = ReadFileBytes(Fil);
  const std::string komma = "2100,1000000\r\n";
  const std::string said = Box.Dir.File("said.txt"), log = Box.Dir.File("VirkLoad.Log");
  WriteFileBytes(Komma, komma);
  const std::vector<std::string> args = {Fil, "import"};
  const int antal = TaelFilKald([&] { ASSERT_EQ(KaldVirk(args).Kode, 0); }).Antal;
  int gemFejlede = 0;
  for (int at = 1; at <= antal; ++at) {
    SCOPED_TRACE(at);
    WriteFileBytes(Fil, foer);
    WriteFileBytes(Komma, komma);
    fs::remove(log);
    const int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
      const TKoersel u = KaldVirk(args);
      WriteFileBytes(said, u.Err + u.Out);
      _exit(u.Kode);
    });
    if (kode == 0) continue;
    const std::string tekst = ReadFileBytes(said);
    EXPECT_EQ(tekst.find("Importen blev korrekt udført"), std::string::npos) << tekst;
    if (tekst.find("Importen blev ikke gemt: ") == std::string::npos) continue;
    ++gemFejlede;
    EXPECT_NE(tekst.find(Fil), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("disken er fuld"), std::string::npos) << tekst;
    EXPECT_EQ(ReadFileBytes(Fil), foer);
    EXPECT_TRUE(fs::exists(Komma));
    const std::string logTekst = ReadFileBytes(log);
    EXPECT_NE(logTekst.find("Importen blev ikke gemt: "), std::string::npos) << logTekst;
    EXPECT_NE(logTekst.find("disken er fuld"), std::string::npos) << logTekst;
  }
  EXPECT_GT(gemFejlede, 0);
}

// A full disk at any write of the import leaves no empty log: the log is the one before the run,
// or one that holds what the run got to write.
TEST_F(KvvirkImportTest, AFullDiskLeavesNoEmptyLog) {
  const std::string foer = ReadFileBytes(Fil), komma = "2100,1000000\r\n", log = Box.Dir.File("VirkLoad.Log");
  const std::vector<std::string> args = {Fil, "import"};
  WriteFileBytes(Komma, komma);
  const int antal = TaelFilKald([&] { ASSERT_EQ(KaldVirk(args).Kode, 0); }).Antal;
  for (const bool forrige : {false, true})
    for (int at = 1; at <= antal; ++at) {
      SCOPED_TRACE(std::to_string(at) + (forrige ? ", a log before" : ", no log before"));
      WriteFileBytes(Fil, foer);
      WriteFileBytes(Komma, komma);
      if (forrige) WriteFileBytes(log, "den forrige import\r\n");
      else fs::remove(log);
      KoerMedFilFejl(TFilFejl::Fejl, at, [&] { _exit(KaldVirk(args).Kode); });
      if (fs::exists(log)) { EXPECT_FALSE(ReadFileBytes(log).empty()); }
    }
}
#endif

}  // namespace
