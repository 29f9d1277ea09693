// The full-year recomputation of a customer: the conversion modes on fields, lines and the
// foreign-income record, and the safety copy of the customer file around the run.
#include <gtest/gtest.h>

#include "common/helaarskunde.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "platform/folders.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/driver/kundetjenester.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "common/tempenv.h"
#include "ikkegivet.h"

namespace {

namespace fs = std::filesystem;

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

constexpr const char* cFil = "K0000123.9D1";

// Records whether the safety copy existed at each progress step.
class TKopiVagt : public TScriptedPrompt {
public:
  void Progress(int position, int max, const std::string& text) override {
    TScriptedPrompt::Progress(position, max, text);
    const bool findes = fs::exists(HelaarSikkerhedskopi(cFil));
    (findes ? MedKopi : UdenKopi)++;
  }
  int MedKopi = 0, UdenKopi = 0;
};

class Genberegning : public ::testing::Test {
protected:
  Genberegning() {
    SaetHelaarsKunde2009(S);
    S.Satser().InitYearRates();
    Stam().CivilSt = 2;
    std::ofstream(Folder / cFil, std::ios::binary) << "kundedata";
    B = std::make_unique<TZediBeregning>(S, Stam(), StandardAarTabeller(), std::make_shared<TKundeStamTjenester>(S));
  }

  TStamdataRec& Stam() { return S.StamData().Rec; }
  TFeltCelle& Felt(const char* nr) { return S.Kunde().RecInd.Belob(nr); }
  void Liable(int p, uint16_t from, uint16_t to) {
    Stam().SkplStart[p - 1] = from;
    Stam().SkplSlut[p - 1] = to;
  }
  bool Koer(uint8_t mode, uint8_t person = 0, bool fremdrift = false) {
    return GenberegnHelaarstal(*B, Folder.string() + "/", cFil, person, mode, fremdrift);
  }
  void AddLine(int felt, int p, int kolonne, double beloeb) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Bel[2] = beloeb;
    GetFeltValueObj(S, felt, p, kolonne)->AddLine(std::move(l));
  }

  TKundeSession S;
  TTempDir Dir;
  const fs::path& Folder = Dir.Path;
  std::unique_ptr<TZediBeregning> B;
};

TEST_F(Genberegning, ModesOnAnOrdinaryField) {
  struct Tilfaelde {
    const char* Navn;
    uint8_t Mode;
    uint8_t Person;
    double Ventet1, Ventet2;  // column 2 of field 0250, person 1 and person 2
  } tilfaelde[] = {
      {"mode 1 scales the part-year person", cHelaarAlle, 0, 99184.78, 50000},
      {"mode 0 leaves column 2", cHelaarIngen, 0, -1, -1},
      {"mode 2 leaves a scaled field", cHelaarKopier, 0, -1, -1},
      {"person 2 alone leaves person 1", cHelaarAlle, 2, -1, 50000},
      {"person 1 alone leaves person 2", cHelaarAlle, 1, 99184.78, -1},
  };
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  ASSERT_EQ(CalcLiableDays(Stam(), 1), 184);
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    for (int p = 1; p <= 2; ++p) {
      Felt("0250").SetBel(p, 1, 50000);
      Felt("0250").SetBel(p, 2, -1);
    }
    ASSERT_TRUE(Koer(t.Mode, t.Person));
    EXPECT_NEAR(Felt("0250").GetBel(1, 2), t.Ventet1, 0.005);
    EXPECT_NEAR(Felt("0250").GetBel(2, 2), t.Ventet2, 0.005);
    EXPECT_EQ(Felt("0250").GetBel(1, 1), 50000);
  }
}

TEST_F(Genberegning, ModeTwoCopiesForAPersonOfADividedEstate) {
  Liable(1, D(1, 1, 2009), D(30, 6, 2009));
  Stam().DodPerson = 2;  // person 1 died
  Stam().DodSkifte = 1;  // divided estate
  ASSERT_TRUE(IsPersonMarkedInStamdata(Stam(), 1));
  Felt("0250").SetBel(1, 1, 50000);
  Felt("0250").SetBel(1, 2, -1);
  ASSERT_TRUE(Koer(cHelaarKopier, 1));
  EXPECT_EQ(Felt("0250").GetBel(1, 2), 50000);
}

TEST_F(Genberegning, CapitalExplanationFieldsFromTheirLinesInEveryMode) {
  for (uint8_t mode : {cHelaarIngen, cHelaarAlle, cHelaarKopier}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ClearFeltLinesIfPresent(S, 21, 1);
    // 0021 is re-added in column 1, 0101 in both; 0042 has no lines and keeps its amount.
    AddLine(21, 1, 1, 100);
    AddLine(21, 1, 1, 250);
    AddLine(101, 1, 1, 70);
    AddLine(101, 1, 2, 30);
    Felt("0042").SetBel(1, 1, 999);
    ASSERT_TRUE(Koer(mode, 1));
    EXPECT_EQ(Felt("0021").GetBel(1, 1), 350);
    EXPECT_EQ(Felt("0101").GetBel(1, 1), 70);
    EXPECT_EQ(Felt("0101").GetBel(1, 2), 30);
    EXPECT_EQ(Felt("0042").GetBel(1, 1), 999);
    GetFeltValueObj(S, 101, 1, 1)->Clear();
    GetFeltValueObj(S, 101, 1, 2)->Clear();
  }
}

TEST_F(Genberegning, GroupTotalsRebuiltUnlessModeZero) {
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  for (uint8_t mode : {cHelaarIngen, cHelaarAlle}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Felt("2207").SetBel(1, 1, 18400);
    Felt("4207").SetBel(1, 1, 9200);
    Felt("1207").SetBel(1, 2, -1);
    ASSERT_TRUE(Koer(mode, 1));
    EXPECT_NEAR(Felt("1207").GetBel(1, 2), mode == cHelaarIngen ? -1 : 36500 + 9200, 1e-6);  // 4207 is copied
  }
}

TEST_F(Genberegning, SafetyCopyOnlyDuringTheRun) {
  auto vagt = std::make_shared<TKopiVagt>();
  TPromptOverride po(vagt);
  ASSERT_TRUE(Koer(cHelaarAlle, 0, true));
  EXPECT_GT(vagt->MedKopi, 0);
  EXPECT_EQ(vagt->UdenKopi, 0);
  EXPECT_FALSE(fs::exists(HelaarSikkerhedskopi(cFil)));
  // Kept in the private folder, never beside the customer file.
  EXPECT_EQ(fs::path(HelaarSikkerhedskopi(cFil)).parent_path(), fs::path(PlatformTempFolder()));
  EXPECT_EQ(fs::path(HelaarSikkerhedskopi(cFil)).filename(), "K0000123.TD1");
  EXPECT_FALSE(fs::exists(Folder / "K0000123.TD1"));
  // The gauge counts to 470 steps in whole per cent and never beyond 100.
  ASSERT_FALSE(vagt->ProgressSteps.empty());
  EXPECT_EQ(vagt->ProgressSteps.front(), std::make_pair(0, 100));
  for (const auto& [pos, max] : vagt->ProgressSteps) EXPECT_LE(pos, max);
  EXPECT_EQ(vagt->ProgressSteps.back().first, 100);
}

TEST_F(Genberegning, SafetyCopyRemovedWhenTheRunFails) {
  auto vagt = std::make_shared<TKopiVagt>();
  TPromptOverride po(vagt);
  // Data services that are not there stop the run in its last step.
  TZediBeregning b(S, Stam(), StandardAarTabeller(), std::make_shared<TIkkeGivneTjenester>());
  EXPECT_ANY_THROW(GenberegnHelaarstal(b, Folder.string(), cFil, 0, cHelaarAlle, true));
  EXPECT_GT(vagt->MedKopi, 0);
  EXPECT_FALSE(fs::exists(HelaarSikkerhedskopi(cFil)));
}

TEST_F(Genberegning, WithoutSafetyCopyTheRunIsRefusedAndTold) {
  auto vagt = std::make_shared<TKopiVagt>();
  TPromptOverride po(vagt);
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  Felt("0250").SetBel(1, 1, 50000);
  Felt("0250").SetBel(1, 2, -1);
  fs::remove(Folder / cFil);
  EXPECT_FALSE(Koer(cHelaarAlle, 0, true));
  EXPECT_EQ(Felt("0250").GetBel(1, 2), -1) << "nothing recomputed";
  ASSERT_EQ(vagt->Messages.size(), 1u);
  EXPECT_NE(vagt->Messages[0].find("sikkerhedskopi"), std::string::npos);
  EXPECT_TRUE(vagt->ProgressSteps.empty());
}

TEST_F(Genberegning, ForeignIncomeRecordOfAPartYearPerson) {
  Liable(1, D(1, 7, 2009), D(31, 12, 2009));
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  rec->SetSektionFlag(5, 1, 1);
  TLandBlok& l = rec->Land(5);
  l.SetBel(1022, 1, 1, 18400);   // 16162, scaled
  l.SetBel(68, 1, 1, 18400);     // 16017 total ...
  l.SetBel(100, 1, 1, 9200);     // ... of which a part that is never scaled
  l.SetBel(638, 1, 1, 9200);     // 16043, entered as one line
  l.SetBel(1022, 2, 1, 18400);   // person 2 has no data in the section
  l.SetBel(1022, 2, 2, -2);
  rec->Land(6).SetBel(1022, 1, 1, 18400);  // section 6 is not in use
  rec->Land(6).SetBel(1022, 1, 2, -3);
  StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
  auto line = std::make_unique<TSSpcLineObj>();
  line->Bel[2] = 9200;
  GetUdlandFeltValueObj(S, 16043, 1, 5)->AddLine(std::move(line));

  struct Tilfaelde {
    uint8_t Mode;
    double V16162, V16017, V16043;
  } tilfaelde[] = {{cHelaarIngen, -1, -1, -1}, {cHelaarAlle, 36500, 9200 + 18250, 18250}};
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(static_cast<int>(t.Mode));
    LoadVirkBeregningRecord(*rec, 1, S.ZediKunde(), S.Kunde());
    for (std::size_t o : {1022, 68, 638}) rec->Land(5).SetBel(o, 1, 2, -1);
    StoreVirkBeregningRecord(*rec, S.ZediKunde(), S.Kunde());
    ASSERT_TRUE(Koer(t.Mode));
    LoadVirkBeregningRecord(*rec, 1, S.ZediKunde(), S.Kunde());
    EXPECT_EQ(S.Kunde().GetKomponentMark(), 1);
    EXPECT_NEAR(rec->Land(5).Bel(1022, 1, 2), t.V16162, 1e-6);
    EXPECT_NEAR(rec->Land(5).Bel(68, 1, 2), t.V16017, 1e-6);
    EXPECT_NEAR(rec->Land(5).Bel(638, 1, 2), t.V16043, 1e-6);
    EXPECT_EQ(rec->Land(5).Bel(1022, 2, 2), -2);
    EXPECT_EQ(rec->Land(6).Bel(1022, 1, 2), -3);
  }
}

TEST_F(Genberegning, ForeignIncomeRecordLeftAloneWhenNotStored) {
  // The object exists but the marker says nothing is stored: it is not overwritten.
  S.ZediKunde().SetHarUdland(true);
  S.ZediKunde().UdlandObj->Record.assign(cUdlandKompRecSize, 0x5A);
  S.Kunde().SetKomponentMark(0);
  ASSERT_TRUE(Koer(cHelaarAlle));
  EXPECT_EQ(S.ZediKunde().UdlandObj->Record, std::vector<uint8_t>(cUdlandKompRecSize, 0x5A));
  EXPECT_EQ(S.Kunde().GetKomponentMark(), 0);
}

TEST_F(Genberegning, PersonSelectorOutsideItsRange) {
  EXPECT_THROW(Koer(cHelaarAlle, 3), ERangeError);
  EXPECT_FALSE(fs::exists(HelaarSikkerhedskopi(cFil)));
}

}  // namespace

namespace {

// The conversion library recomputes the wage group of 1201 by its amounts even where 1201 has
// specification lines, so the contribution part 4201 gets its full-year amount (a copy: it is
// not converted) in place of a stale one, and 1201's column 2 is 2201's plus that.
TEST(GenberegningKonv, TheWageGroupIsConvertedByItsAmounts) {
  TKundeSession s(cKonvProfil);
  SaetHelaarsKunde2009(s);
  s.Satser().InitYearRates();
  TStamdataRec& stam = s.StamData().Rec;
  stam.CivilSt = 2;
  stam.SkplStart[0] = D(1, 7, 2009);
  stam.SkplSlut[0] = D(31, 12, 2009);
  TTempDir dir;
  std::ofstream(dir.Path / cFil, std::ios::binary) << "kundedata";
  TZediBeregning b(s, stam, StandardAarTabeller(), std::make_shared<TKundeStamTjenester>(s));
  auto l = std::make_unique<TSSpcLineObj>();
  l->Bel[2] = 18400;
  GetFeltValueObj(s, 1201, 1, 1)->AddLine(std::move(l));
  TIndRec& r = s.Kunde().RecInd;
  r.Belob("1201").SetBel(1, 1, 18400);
  r.Belob("4201").SetBel(1, 1, 1472);  // 8 % of 18 400
  r.Belob("4201").SetBel(1, 2, -1);
  ASSERT_TRUE(GenberegnHelaarstal(b, dir.Path.string() + "/", cFil, 1, cHelaarAlle));
  EXPECT_EQ(r.Belob("4201").GetBel(1, 2), r.Belob("4201").GetBel(1, 1));
  EXPECT_NE(r.Belob("4201").GetBel(1, 2), -1);
  EXPECT_DOUBLE_EQ(r.Belob("1201").GetBel(1, 2), r.Belob("2201").GetBel(1, 2) + r.Belob("4201").GetBel(1, 2));
}

}  // namespace
