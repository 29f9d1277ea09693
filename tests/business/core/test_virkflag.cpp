// The couple predicates and person ranges over civil status, living together, death and estate,
// and what AdjustVirkData changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/prompt.h"
#include "base/regini.h"
#include "common/tempenv.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "virktestutil.h"

namespace {

TEST(VirkFlag, CouplePredicatesRangesAndAdjustment) {
  struct {
    const char* Navn;
    uint8_t CivilSt, Samlev, DodPerson, DodSkifte;
    bool KanDeles, Tilladt;
    uint8_t Fra, Til;
    bool Synkroniseret;  // unused
    double Andel;        // person 1's share of a business run by person 2, after adjusting
  } cases[] = {
      {"single", 2, 0, 1, 0, false, false, 1, 1, false, 0},
      {"married, living together", 1, 1, 1, 0, true, true, 1, 2, true, 40},
      {"married, apart at year end", 1, 0, 1, 0, false, false, 1, 2, false, 0},
      {"cohabiting", 3, 1, 1, 0, false, false, 1, 2, false, 0},
      {"person 1 died, divided estate", 1, 1, 2, 1, false, true, 2, 2, false, 0},
      {"person 2 died, divided estate", 1, 1, 3, 1, false, true, 1, 1, false, 0},
      {"person 1 died, undivided estate", 1, 1, 2, 2, false, false, 1, 2, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TVirkFixture f(c.CivilSt, c.Samlev);
    TStamdataRec& m = f.S.StamData().Rec;
    m.DodPerson = c.DodPerson;
    m.DodSkifte = c.DodSkifte;
    f.S.InitKontekstFraStamdata();
    InitCivilstandStatus(f.S);
    EXPECT_EQ(EjerandelKanDeles(f.S), c.KanDeles);
    EXPECT_EQ(IsParFaellesKAO(f.S), c.KanDeles);
    EXPECT_EQ(IsBeregningTilladt(f.S), c.Tilladt);
    uint8_t fra = 0, til = 0;
    GetVirkPersonRange(f.S, fra, til);
    EXPECT_EQ(fra, c.Fra);
    EXPECT_EQ(til, c.Til);

    f.Virk(2, 40);
    f.S.Person(1).OverfoertMedarbejdendeAegtefaelle = 1000;
    f.S.Person(2).IndkomstMedarbejdendeAegtefaelle = 700;
    f.S.Person(2).KapitalafkastOverfoertPI = 5;
    const bool aendret = AdjustVirkData(f.S);
    EXPECT_TRUE(aendret);
    EXPECT_EQ(f.S.Virk(1).EjerandelPerson1, c.Andel);
    const double indkomst = f.S.Person(2).IndkomstMedarbejdendeAegtefaelle;
    // The reset after a change clears the result area; only the death case keeps the income
    // as entered.
    EXPECT_EQ(indkomst, c.Tilladt && !c.Synkroniseret ? 700 : 0);
    EXPECT_EQ(f.S.Person(2).KapitalafkastOverfoertPI, 5);  // the reset keeps the disposal inputs
  }
}

TEST(VirkFlag, SchemesOfThePersons) {
  TVirkFixture f;
  EXPECT_TRUE(AlleVSO(f.S));
  EXPECT_FALSE(HarVSOPerson(f.S));
  uint8_t a = 9, b = 9;
  EXPECT_FALSE(GetPSLPersoner(f.S, a, b));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  f.Virk(2);
  UpdateVirkPersoner(f.S);
  f.S.Person(2).Ordning = cOrdningPSL;
  EXPECT_TRUE(GetPSLPersoner(f.S, a, b));
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(AlleVSO(f.S));
  EXPECT_TRUE(IsPSLPersonGift(f.S, 2));
  EXPECT_FALSE(IsDispositionKomplet(f.S));
}

TEST(VirkFlag, MasterDataChangeAndComputationRefusal) {
  TVirkFixture f;
  f.Virk();
  std::array<const TVirkRecord*, cMaxVirk> copies{};
  EXPECT_TRUE(MasterDataChanged(f.S, copies));  // a missing copy counts as a change
  TVirkRecord kopi = f.S.Virk(1);
  copies[0] = &kopi;
  EXPECT_FALSE(MasterDataChanged(f.S, copies));
  kopi.RevisorAdresse[0].Set("Revisor");  // not a field the schemes use
  EXPECT_FALSE(MasterDataChanged(f.S, copies));
  kopi.Hale.AfkastgrundlagOmdannet = 1;
  EXPECT_TRUE(MasterDataChanged(f.S, copies));

  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride scope(prompt);
  EXPECT_TRUE(CheckBeregningMulig(f.S));
  f.S.DoedsfaldIAaret = true;
  EXPECT_FALSE(CheckBeregningMulig(f.S));
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_EQ(prompt->Messages[0], "Beregningen kan ikke foretages,\r\n\r\nda der er skiftet bo.");
}

TEST(VirkFlag, EntryTableKeysAndTheAutoEnterSetting) {
  EXPECT_TRUE(IsCtrlF5Key(116, 4));
  EXPECT_FALSE(IsCtrlF5Key(116, 5));  // Ctrl with Shift
  EXPECT_TRUE(IsAutoEnterKey(13, 0));
  EXPECT_FALSE(IsAutoEnterKey(13, 4));
  TSettingsSandbox sandbox;
  const std::string title = ApplicationTitle();
  SetApplicationTitle(cVirkTitel2009);
  EXPECT_FALSE(AutoEnterSetting());
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, cVirkTitel2009, 1, "Settings", "AutoEnter", true, "", "", "", true, warned, ok);
  EXPECT_TRUE(AutoEnterSetting());
  SetApplicationTitle(title);
}

TEST(VirkFlag, LastYearsHeaderIsCopiedButNothingIsReplaced) {
  TTempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.Path / "kv08" / "Indstillinger");
  fs::create_directories(dir.Path / "ini");
  std::ofstream(dir.File("kv08/Indstillinger/HeadVI08.dat")) << "hoved 2008";
  std::ofstream(dir.File("kv08/Indstillinger/FootVI08.dat")) << "fod 2008";
  std::ofstream(dir.File("ini/FootVI09.dat")) << "fod 2009";
  CopyHeaderFooterFiles("", "", dir.File("ini"));  // last year's tax module not found
  EXPECT_FALSE(fs::exists(dir.File("ini/HeadVI09.dat")));
  CopyHeaderFooterFiles(dir.File("kv08"), "", dir.File("ini"));
  auto indhold = [&](const std::string& f) {
    std::ifstream in(dir.File(f));
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_EQ(indhold("ini/HeadVI09.dat"), "hoved 2008");
  EXPECT_EQ(indhold("ini/FootVI09.dat"), "fod 2009");
}

// The user's designs start from last year's, else from the shipped ones, into a folder made for
// them; the user's own file is never replaced and the shipped folder is only read.
TEST(VirkFlag, TheUsersDesignsStartFromLastYearsElseTheShipped) {
  namespace fs = std::filesystem;
  struct Case {
    const char* Name;
    const char* LastYear;  // last year's HeadVI08.dat, nullptr: none
    const char* Shipped;   // the program folder's HeadVI09.dat
    const char* Own;       // the user's HeadVI09.dat before
    const char* Expected;  // the user's HeadVI09.dat after, nullptr: none
  };
  const Case cases[] = {
      {"last year's", "hoved 2008", "leveret", nullptr, "hoved 2008"},
      {"shipped", nullptr, "leveret", nullptr, "leveret"},
      {"own stays", "hoved 2008", "leveret", "egen", "egen"},
      {"nothing", nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    fs::create_directories(dir.Path / "kv08" / "Indstillinger");
    fs::create_directories(dir.Path / "program");
    if (c.LastYear) std::ofstream(dir.File("kv08/Indstillinger/HeadVI08.dat")) << c.LastYear;
    if (c.Shipped) std::ofstream(dir.File("program/HeadVI09.dat")) << c.Shipped;
    if (c.Own) {
      fs::create_directories(dir.Path / "bruger" / "Indstillinger");
      std::ofstream(dir.File("bruger/Indstillinger/HeadVI09.dat")) << c.Own;
    }
    const auto foer = fs::last_write_time(dir.Path / "program");
    CopyHeaderFooterFiles(dir.File("kv08"), dir.File("program"), dir.File("bruger/Indstillinger"));
    const std::string fil = dir.File("bruger/Indstillinger/HeadVI09.dat");
    if (!c.Expected) {
      EXPECT_FALSE(fs::exists(fil));
      continue;
    }
    std::ifstream in(fil);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), c.Expected);
    EXPECT_EQ(fs::last_write_time(dir.Path / "program"), foer);
    EXPECT_EQ(fs::exists(dir.File("program/HeadVI09.dat")), c.Shipped != nullptr);
  }
}

}  // namespace
