// The transfers from a customer's 2008 and 2007 files into the 2009 file through the library:
// person data regulated, unregulated and reduced, properties, losses and the ABL45A balance, what
// the 2009 file holds afterwards, what the tax module computes from it, and the safety of both
// files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/sysmulti.h"
#include "platform/folders.h"
#include "data/aabnkunde.h"
#include "data/doedsbo.h"
#include "data/overfoersel.h"
#include "data/prvdhead.h"
#include "data/prvdlbnr.h"
#include "data/aarsfeltmap.h"
#include "data/ejendomrec.h"
#include "data/gemkunde.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "konv/konvlib.h"
#include "konvtestutil.h"
#include "tests/data/filfejl.h"
#include "tests/data/glaarfixture.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace fs = std::filesystem;
using namespace glfix;

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

// An amount field of the earlier year with each person's amount in both columns.
std::string Felt(const std::string& nr, double p1, double p2 = 0) {
  TSDoubFeltObj f;
  f.SetFeltNr(nr);
  for (int c = 1; c <= 2; ++c) {
    f.GetValue(1, c).Amount = p1;
    f.GetValue(2, c).Amount = p2;
  }
  return RecordOf(f);
}

template <class T>
void Put(std::string& rec, std::size_t ofs, T v) {
  std::memcpy(rec.data() + ofs, &v, sizeof v);
}
template <class T>
T Get(const uint8_t* rec, std::size_t ofs) {
  T v;
  std::memcpy(&v, rec + ofs, sizeof v);
  return v;
}

// Earlier master data of a married couple liable the whole year; DodKode and the estate byte at
// 1229 and 1230.
std::string GlStamdata(int year, uint8_t dodKode = 0, uint8_t bo = 0) {
  std::string rec(1715, '\0');
  rec[offsetof(TStamdataRec, CivilSt)] = 1;
  rec[1229] = static_cast<char>(dodKode);
  rec[1230] = static_cast<char>(bo);
  for (int p = 0; p < 2; ++p) {
    Put<uint16_t>(rec, offsetof(TStamdataRec, SkplStart) + 2 * p, D(1, 1, year));
    Put<uint16_t>(rec, offsetof(TStamdataRec, SkplSlut) + 2 * p, D(31, 12, year));
  }
  Put<int32_t>(rec, 1241, D(1, 1, year));
  Put<int32_t>(rec, 1245, D(31, 12, year));
  return Stamdata(rec);
}

// An earlier year's property: kind, disposal flag, a tag in the first address line and the
// amounts behind the two pairs.
std::string GlEjendom(uint8_t art, bool afhaendet, const std::string& tag, double a1119 = 0) {
  std::string e(1251, '\0');
  e[0] = static_cast<char>(art);
  e[11] = static_cast<char>(tag.size());
  e.replace(12, tag.size(), tag);
  e[333] = afhaendet ? 1 : 0;
  Put<uint16_t>(e, 232, D(1, 7, 2008));
  Put<uint16_t>(e, 234, D(30, 9, 2008));
  Put<uint16_t>(e, 752, D(1, 7, 2008));
  Put<uint16_t>(e, 754, D(30, 9, 2008));
  Put<double>(e, 1119, a1119);
  Put<double>(e, 760, 11);
  Put<double>(e, 720, 500000);
  return e;
}

// The 2008 loss block: the Doubles the loss transfer reads, each with its offset as its value
// (person 1) or offset + 1000 (person 2).
std::string GlTab() {
  std::string rec(651, '\0');
  for (int ofs : {3, 19, 35, 51, 67, 83, 131, 147})
    for (int p = 1; p <= 2; ++p) Put<double>(rec, ofs + 8 * p, ofs + (p == 2 ? 1000 : 0));
  return DataBlok(9130, "UNDERSKUD") + rec;
}

// The places of the field map where two records differ, by field number.
std::string Forskelle(const TIndRec& a, const TIndRec& b) {
  std::string ud;
  for (std::size_t i = 0; i < cFeltMapAntal; ++i)
    if (std::memcmp(a.Data + kFeltMapOfs[i], b.Data + kFeltMapOfs[i], kFeltMap[i].Bytes) != 0)
      ud += std::string(kFeltMap[i].Nr[0] ? kFeltMap[i].Nr : "(plads)") + "@" + std::to_string(kFeltMapOfs[i]) + " ";
  return ud;
}

struct KonvOverfoersel : ::testing::Test {
  KonvOverfoersel() {
    SetCommonSetting("LogFilSti", Env.LogFolder());
    Env.WriteKvIni(std::string("[PathSetting]\r\nTQSystem=") + KV_RESOURCES + "\r\n");
  }

  // The 2009 file: a married couple liable the whole year, as the tax module saves one.
  void SkrivNy(const std::function<void(TKundeSession&)>& f = {}, const std::string& path = {}) {
    TKundeSession w;
    NyTestKunde(w);
    w.StamData().Rec.FSamlevAegte = 1;
    if (f) f(w);
    TShellKontekst shell;
    shell.OperatorInitialer = "TST";
    const fs::path p(path.empty() ? Ny : path);
    ASSERT_TRUE(SaveCurrentKunde(w, p.parent_path().string() + "/", p.filename().string(), shell, true));
  }
  // The fixture of 2008: the couple with the amounts the transfers carry, three properties (the
  // second disposed of) and a loss block.
  void SkrivGl(uint8_t dodKode = 0, uint8_t bo = 0, const std::string& path = {}) {
    TSkatKunde k;
    for (const TGlBelob& b : GlBeloeb) k.Felter.push_back(Felt(b.Nr, b.P1, b.P2));
    // The choices, flags and dates with a new customer's values, as last year's program kept them.
    TKundeSession w;
    NyTestKunde(w);
    for (const glaar::TAarFeltSted& f : glaar::FeltMap(2008))
      if (f.Art != TFeltArt::Belob)
        if (const TSFeltObj* obj = w.ZediKunde().KundeObj->FindFeltObj(f.Nr)) k.Felter.push_back(RecordOf(*obj));
    k.Ejendomme = {GlEjendom(2, false, "Første", 0.01), GlEjendom(3, true, "Anden"), GlEjendom(4, false, "Tredje", -5)};
    SkrivFil(path.empty() ? Gl : path,
             {{"STAMDATA", GlStamdata(2008, dodKode, bo)}, {"SKATKUNDE", k.Bytes()}, {"UNDERSKUD", GlTab()}}, {});
  }

  // The 2009 file as the tax module reads it.
  TKundeSession& Laes(const std::string& path = {}) {
    L = std::make_unique<TKundeSession>();
    PrepareKundeSession(*L);
    TPrvdLoaderScope loaders;
    RegisterKundeLoaders();
    LoadKundeFil(*L, path.empty() ? Ny : path, {});
    return *L;
  }
  double F(const char* nr, int p, int c = 1) { return L->Kunde().RecInd.Belob(nr).GetBel(p, c); }
  std::string Log() const { return Cp1252ToUtf8(ReadFileBytes(Env.LogFolder() + "/KVKONV.LOG")); }
  bool Logget(const std::string& line) const { return Log().find(line) != std::string::npos; }

  bool Single(bool ureguleret, int32_t konvType = 0, bool somNyKunde = false, const std::string& gl = {}) {
    return Lib.OverfoerSingleData("TST", Ny, gl.empty() ? Gl : gl, 0, konvType, ureguleret, somNyKunde);
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << Log();
  }

  // The fixture's amounts; 0741 holds the days that 0506 needs.
  struct TGlBelob {
    std::string Nr;
    double P1, P2;
  };
  std::vector<TGlBelob> GlBeloeb = {{"1201", 300000, 0}, {"0427", 50000, 50000}, {"1357", 100, 0},
                                    {"3357", 50, 0},     {"0506", 7000, 0},      {"3849", 4000, 3000},
                                    {"1018", 12000, 6000}, {"1007", 700, 800},   {"0303", 0, 1000},
                                    {"0741", 200, 0}};
  TKonvSandbox Env;
  TProgramFileOverride Program{Env.File("program/Kvskat09")};
  TKonvLibrary Lib;
  std::string Ny = Env.File("10002.9D1");
  std::string Gl = Env.File("10002.8D1");
  std::unique_ptr<TKundeSession> L;
};

}  // namespace

TEST_F(KonvOverfoersel, UnregulatedPersonDataByFieldNumber) {
  SkrivNy();
  SkrivGl();
  ASSERT_TRUE(Single(true));
  Laes();
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(F("1201", 1, c), 300000);
    EXPECT_EQ(F("0427", 1, c), 42900);
    EXPECT_EQ(F("0427", 2, c), 42900);
    EXPECT_EQ(F("1357", 1, c), 150);
    EXPECT_EQ(F("3357", 1, c), 0);
    EXPECT_EQ(F("0274", 1, c), 7000);
    EXPECT_EQ(F("0506", 1, c), 7000);
  }
  for (int p = 0; p < 2; ++p) EXPECT_EQ(L->Kunde().RecInd.Bytes("2901").Value[p], GetBeregningstype());
  EXPECT_TRUE(Env.Script->Messages.empty()) << Env.Script->Messages.front();
  EXPECT_TRUE(Logget("NEW ZEDI DATA - OK"));
}

// Last year's amounts of the business schemes are carried only for the scheme the person has
// chosen: with the choice "3" of a new customer (no scheme) neither the business tax scheme's
// saved profit (0432) nor the capital return (0226) stays; the wage does.
TEST_F(KonvOverfoersel, AmountsOfASchemeNotChosenAreNotCarried) {
  GlBeloeb.push_back({"0432", 5000, 0});
  GlBeloeb.push_back({"0226", 3000, 0});
  SkrivNy();
  SkrivGl();
  ASSERT_TRUE(Single(true));
  Laes();
  EXPECT_EQ(L->Kunde().RecInd.Bytes("0184").Value[0], 3);
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(F("0432", 1, c), 0);
    EXPECT_EQ(F("0226", 1, c), 0);
    EXPECT_EQ(F("1201", 1, c), 300000);
  }
}

// When the full-year figures cannot be recomputed (no safety copy of the file can be made: a
// folder stands where it goes) the carried amounts are not written: the file stays as it was,
// the log says why and has no "OK", and the user is told.
TEST_F(KonvOverfoersel, AFailedFullYearRecomputationLeavesTheFileAsItWas) {
  SkrivNy();
  SkrivGl();
  const std::string foer = ReadFileBytes(Ny);
  const fs::path spaerre = fs::path(PlatformTempFolder()) / "10002.TD1";
  fs::create_directories(spaerre);
  const bool ok = Single(true);
  fs::remove_all(spaerre);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFileBytes(Ny), foer);
  EXPECT_TRUE(Logget("NEW ZEDI DATA - AFBRUDT"));
  EXPECT_FALSE(Logget("NEW ZEDI DATA - OK"));
  ASSERT_FALSE(Env.Script->Messages.empty());
  EXPECT_NE(Env.Script->Messages.back().find("Helårstallene er ikke genberegnet"), std::string::npos);
}

TEST_F(KonvOverfoersel, RegulatedPersonDataWithTheNoticesItsFlagsRaise) {
  SkrivNy();
  SkrivGl();
  ASSERT_TRUE(Single(false));
  Laes();
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(F("1201", 1, c), 312000);
    EXPECT_EQ(F("0427", 1, c), 42900);
    EXPECT_EQ(F("0303", 2, c), 1000);
  }
  // Field 0303 carried with an amount: the ATP notice, and only that one.
  ASSERT_EQ(Env.Script->Messages.size(), 1u);
  EXPECT_EQ(Env.Script->Messages[0], "Bemærk, at ved den automatiske forskudsregistrering, vil ATP ikke \r\nblive reguleret");
}

TEST_F(KonvOverfoersel, ReducedConversionChangesOnlyItsFourFields) {
  SkrivNy([](TKundeSession& w) {
    w.Kunde().RecInd.Belob("1201").SetBel(1, 1, 222000);
    w.Kunde().RecInd.Belob("1201").SetBel(1, 2, 222000);
    w.ZediKunde().KundeObj->IndObj->Frivillige->RenteSats = 4.5;
    auto e = std::make_unique<TSSpcEjdObj>();
    e->Record[0] = 2;
    w.ZediKunde().Ejendomme->Add(e.release());
  });
  SkrivGl();
  std::ostringstream out, err;
  ASSERT_EQ(RunKvcalc({Ny, "--recalc"}, out, err), 0) << err.str();
  TKundeRec foer = Laes().Kunde();
  ASSERT_TRUE(Single(false, 1));
  Laes();
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(F("0849", 1, c), 4000);
    EXPECT_EQ(F("0849", 2, c), 3000);
  }
  TKundeRec efter = L->Kunde();
  // The four fields, and 3849, which the recomputation derives from the share losses carried.
  for (const char* nr : {"0849", "0890", "1892", "1893", "3849"}) efter.RecInd.Belob(nr) = foer.RecInd.Belob(nr);
  EXPECT_EQ(Forskelle(efter.RecInd, foer.RecInd), "");
  EXPECT_EQ(L->ZediKunde().KundeObj->IndObj->Frivillige->RenteSats, 4.5);
  EXPECT_EQ(L->ZediKunde().Ejendomme->GetCount(), 1);
}

TEST_F(KonvOverfoersel, PropertiesCarriedAreThoseNotDisposedOfUnlessAllAreAsked) {
  struct Row {
    bool Ureguleret, Alle;
    std::vector<std::string> Tags;
  };
  const Row rows[] = {{false, false, {"Første", "Tredje"}}, {true, false, {"Første", "Tredje"}},
                      {true, true, {"Første", "Anden", "Tredje"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.Ureguleret) + std::to_string(r.Alle));
    SkrivNy([](TKundeSession& w) {
      auto e = std::make_unique<TSSpcEjdObj>();
      e->Record[0] = 5;
      w.ZediKunde().Ejendomme->Add(e.release());
    });
    SkrivGl();
    ASSERT_TRUE(Lib.OverfoerEjendom("TST", Ny, Gl, 0, r.Ureguleret, r.Alle));
    Laes();
    TObjList& liste = *L->ZediKunde().Ejendomme;
    ASSERT_EQ(liste.GetCount(), static_cast<int>(r.Tags.size()));
    for (int i = 0; i < liste.GetCount(); ++i) {
      const auto& rec = dynamic_cast<TSSpcEjdObj&>(*liste.GetItem(i)).Record;
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec[12]), rec[11]), Cp1252ToUtf8(Utf8ToCp1252(r.Tags[i])));
      // All properties keep their own dates, moved into 2009; otherwise the whole year.
      EXPECT_EQ(Get<uint16_t>(rec.data(), 232), r.Alle ? D(1, 7, 2009) : D(1, 1, 2009));
      EXPECT_EQ(Get<uint16_t>(rec.data(), 752), r.Alle ? D(1, 7, 2009) : D(1, 1, 2009));
      EXPECT_EQ(Get<uint16_t>(rec.data(), 234), r.Alle ? D(30, 9, 2009) : D(31, 12, 2009));
      EXPECT_EQ(Get<uint16_t>(rec.data(), 754), r.Alle ? D(30, 9, 2009) : D(31, 12, 2009));
      EXPECT_EQ(rec[333], r.Tags[i] == "Anden" ? 1 : 0);
      EXPECT_EQ(Get<double>(rec.data(), 760), 11);
      EXPECT_EQ(rec[776], 1);
    }
  }
}

TEST_F(KonvOverfoersel, LossesOfTheLivingPersons) {
  struct Row {
    uint8_t Kode;
    bool P1, P2;
  };
  for (const Row& r : {Row{0, true, true}, Row{2, false, true}, Row{3, true, false}, Row{4, false, false}}) {
    SCOPED_TRACE(int(r.Kode));
    SkrivNy();
    SkrivGl(r.Kode);
    struct stat foer{};
    ASSERT_EQ(stat(Ny.c_str(), &foer), 0);
    ASSERT_TRUE(Lib.OverfoerUnderskud("TST", Ny, Gl));
    struct stat efter{};
    ASSERT_EQ(stat(Ny.c_str(), &efter), 0);
    EXPECT_NE(foer.st_ino, efter.st_ino);  // written, also when nothing was carried
    Laes();
    for (int p = 1; p <= 2; ++p) {
      const bool med = p == 1 ? r.P1 : r.P2;
      const double x = p == 2 ? 1000 : 0;
      for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(F("0454", p, c), med ? 3 + 19 + 2 * x : 0);
        EXPECT_EQ(F("0455", p, c), med ? 35 + 51 + 2 * x : 0);
        EXPECT_EQ(F("0467", p, c), med ? 67 + 83 + 2 * x : 0);
        EXPECT_EQ(F("0576", p, c), med ? 131 + 147 + 2 * x : 0);
        EXPECT_EQ(F("0945", p, c), med ? (p == 1 ? 700 : 800) : 0);
      }
    }
  }
}

TEST_F(KonvOverfoersel, Abl45aBalanceAndTheRefusalOfA2007File) {
  SkrivNy();
  SkrivGl();
  ASSERT_TRUE(Lib.OverfoerABL45ASaldo("TST", Ny, Gl));
  Laes();
  for (int c = 1; c <= 2; ++c) {
    EXPECT_EQ(F("1017", 1, c), 12000);
    EXPECT_EQ(F("1017", 2, c), 6000);
  }
  const std::string gl7 = Env.File("10002.7D1");
  SkrivGl(0, 0, gl7);
  const std::string foer = ReadFileBytes(Ny);
  for (int i = 0; i < 2; ++i) {
    Env.Script->Messages.clear();
    EXPECT_FALSE(i == 0 ? Lib.OverfoerABL45ASaldo("TST", Ny, gl7) : Lib.OverfoerUnderskud("TST", Ny, gl7));
    EXPECT_EQ(Env.Script->Messages, std::vector<std::string>{"DLL understøtter kun ny-overførsel fra KV:ZEDI2007"});
    EXPECT_TRUE(Logget("NEW UNDERSKUD - Forkert årstal"));
    EXPECT_EQ(ReadFileBytes(Ny), foer);
  }
}

TEST_F(KonvOverfoersel, TaxModuleComputesTheTransferredFileAsTheSameAmountsEnteredByHand) {
  SkrivNy();
  // The same customer beside the same file of last year (the computation reads its losses).
  fs::create_directory(Env.File("haand"));
  const std::string haand = Env.File("haand/10002.9D1");
  fs::copy_file(Ny, haand);
  // 0427 is for persons of limited tax liability alone: the computation's check would stop.
  std::erase_if(GlBeloeb, [](const TGlBelob& b) { return b.Nr == "0427"; });
  SkrivGl();
  fs::copy_file(Gl, Env.File("haand/10002.8D1"));
  ASSERT_TRUE(Single(true));
  std::vector<std::string> print;
  for (const char* navn : {"Bundskat", "Mellemskat", "Topskat", "Sundskat", "KommZedi", "KirkeZedi", "Zazi",
                           "AMBidragIAlt", "PctTill", "Netto", "TraekPct", "FriKort", "RestFradr"})
    for (int p = 1; p <= 2; ++p) print.insert(print.end(), {"--print", navn + std::string("/") + std::to_string(p)});
  const auto kvcalc = [&](std::vector<std::string> args) {
    args.push_back("--compute");
    args.insert(args.end(), print.begin(), print.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunKvcalc(args, out, err), 0) << err.str();
    return out.str();
  };
  std::vector<std::string> saet = {haand};
  const auto set = [&](const std::string& nr, int p, double v) {
    for (int c = 1; c <= 2; ++c)
      saet.insert(saet.end(), {"--set", nr + "/" + std::to_string(p) + "/" + std::to_string(c) + "=" +
                                            std::to_string(static_cast<long>(v))});
  };
  set("1201", 1, 300000);
  set("1357", 1, 150);
  set("1007", 1, 700);
  set("1007", 2, 800);
  set("0303", 2, 1000);
  // The seaman's income with its days: its deduction 0453 must reach the foreign-income record.
  set("0506", 1, 7000);
  set("0741", 1, 200);
  // Entered by hand, the derived totals follow at once, as the entry windows bring them.
  saet.push_back("--recalc");
  std::ostringstream out, err;
  ASSERT_EQ(RunKvcalc(saet, out, err), 0) << err.str();
  const std::string overfoert = kvcalc({Ny});
  EXPECT_EQ(overfoert, kvcalc({haand}));
  EXPECT_EQ(overfoert.find("Bundskat/1=0\n"), std::string::npos) << overfoert;
}

TEST_F(KonvOverfoersel, RegulatedFrom2007) {
  SkrivNy();
  const std::string gl7 = Env.File("10002.7D1");
  GlBeloeb = {{"1201", 100000, 0}, {"0473", 196800, 202000}, {"2001", -1000, 1000}};
  SkrivGl(2, 0, gl7);
  ASSERT_TRUE(Single(false, 0, true, gl7));  // a new customer or not: 2007 always warns
  ASSERT_EQ(Env.Script->Messages.size(), 1u);
  EXPECT_EQ(Env.Script->Messages[0].rfind("Person 1 er afdød i 2007.", 0), 0u);
  Laes();
  EXPECT_EQ(F("1201", 1), 0);  // person 1 died in 2007
  EXPECT_EQ(F("0473", 2), 202000);
  EXPECT_EQ(F("2001", 2), 1080);
  SkrivGl(0, 0, gl7);
  ASSERT_TRUE(Single(false, 0, false, gl7));
  Laes();
  EXPECT_EQ(F("1201", 1), 108000);
  EXPECT_EQ(F("1201", 1, 2), 108000);
  EXPECT_EQ(F("0473", 1), 215500);
  EXPECT_EQ(F("2001", 1), -1000);
  std::ostringstream out, err;
  EXPECT_EQ(RunKvcalc({Ny, "--compute", "--print", "Zazi/1"}, out, err), 0) << err.str();
}

TEST_F(KonvOverfoersel, NewCustomerTakesMasterDataAndEstateOneYearOn) {
  SkrivNy();
  SkrivGl(2, 1);
  // Last year's estate of person 1 and a master-data date of 29 February.
  {
    TKundeSession w;
    NyTestKunde(w);
    TPrvdDoedsboObj bo;
    bo.Beloeb(0).GetValue(1).Amount = 111;
    bo.Beloeb(47).GetValue(1).Amount = 222;  // not carried
    bo.PersonNy[0] = 2;
    std::string stam = GlStamdata(2008, 2, 1).substr(DataBlok(8030, "STAMDATA").size());
    Put<uint16_t>(stam, 1296 + 2, D(29, 2, 2008));
    TSkatKunde k;
    for (const TGlBelob& b : GlBeloeb) k.Felter.push_back(Felt(b.Nr, b.P1, b.P2));
    // The estate as this year stores it, so its header gives the version of that layout.
    SkrivFil(Gl, {{"STAMDATA", Stamdata(stam)}, {"SKATKUNDE", k.Bytes()}, {"DØDSBO", RecordOf(bo)}},
             {{BlockKindDoedsbo, 102}});
  }
  ASSERT_TRUE(Single(true, 0, true));
  EXPECT_TRUE(Env.Script->Messages.empty());  // no deceased warning for a new customer
  Laes();
  const TStamdataRec& st = L->StamData().Rec;
  EXPECT_EQ(st.DodPerson, 2);
  EXPECT_EQ(st.SkplStart[0], D(1, 1, 2009));
  EXPECT_EQ(st.SkplSlut[1], D(31, 12, 2009));
  EXPECT_EQ(Get<uint16_t>(reinterpret_cast<const uint8_t*>(&st), 1296 + 2), D(28, 2, 2009));
  EXPECT_EQ(F("1201", 1), 0);  // person 1 is deceased
  TPrvdLoaderScope loaders;
  RegisterKundeLoaders();
  const auto bo = LoadDoedsboFromFile(Ny);
  ASSERT_TRUE(bo);
  EXPECT_EQ(bo->Beloeb(0).GetValue(1).Amount, 111);
  EXPECT_EQ(bo->Beloeb(47).GetValue(1).Amount, 0);
  EXPECT_EQ(bo->PersonNy[0], 2);
}

TEST_F(KonvOverfoersel, PropertyQuestionsCommentAndSingleRecord) {
  SkrivNy();
  SkrivGl();
  EXPECT_TRUE(Lib.EksisterEjendom("TST", Gl));
  // A disposed first property does not hide a usable later one; kind 1 is no property.
  {
    TSkatKunde k;
    k.IdTekst = "Serie 7";
    k.Ejendomme = {GlEjendom(3, true, "A"), GlEjendom(1, false, "B")};
    SkrivFil(Env.File("b.8D1"), {{"SKATKUNDE", k.Bytes()}}, {});
    EXPECT_FALSE(Lib.EksisterEjendom("TST", Env.File("b.8D1")));
    k.Ejendomme.push_back(GlEjendom(2, false, "C"));
    SkrivFil(Env.File("b.8D1"), {{"SKATKUNDE", k.Bytes()}}, {});
    EXPECT_TRUE(Lib.EksisterEjendom("TST", Env.File("b.8D1")));
  }
  uint8_t kommentar[41] = {};
  uint8_t fejl = 0;
  EXPECT_TRUE(Lib.HentLoebenrKommentar("TST", Env.File("b.8D1"), kommentar, &fejl));
  EXPECT_EQ(Cp1252ToUtf8(std::string(reinterpret_cast<char*>(kommentar + 1), kommentar[0])), "Serie 7");
  EXPECT_EQ(fejl, 0);
  EXPECT_TRUE(Env.Script->Messages.empty());
  // A missing file: the not-found box, no error flag.
  EXPECT_TRUE(Lib.HentLoebenrKommentar("TST", Env.File("mangler.8D1"), kommentar, &fejl));
  EXPECT_EQ(kommentar[0], 0);
  EXPECT_EQ(fejl, 0);
  EXPECT_EQ(Env.Script->Messages.size(), 1u);

  TEjendomRec rec;
  std::memset(&rec, 0x77, sizeof rec);
  EXPECT_TRUE(Lib.OverfoerEjendomsRecord("TST", Ny, Gl, 3, 0, &rec));
  EXPECT_EQ(std::string(rec.Adresse[0].Get()), "Tredje");
  EXPECT_EQ(rec.OvertagetDato, D(1, 1, 2009));
  // No fourth property: the box, and the caller's record as it was.
  Env.Script->Messages.clear();
  std::memset(&rec, 0x77, sizeof rec);
  EXPECT_TRUE(Lib.OverfoerEjendomsRecord("TST", Ny, Gl, 4, 0, &rec));
  EXPECT_EQ(rec.Art, 0x77);
  ASSERT_EQ(Env.Script->Messages.size(), 1u);
  EXPECT_EQ(Env.Script->Messages[0].rfind("Ejendom 4 findes ikke i 2008", 0), 0u);
}

TEST_F(KonvOverfoersel, UnregulatedTransferLogWithAFixedClock) {
  SkrivNy();
  SkrivGl();
  ASSERT_TRUE(Single(true));
  std::string log = Log();
  for (std::size_t at; (at = log.find(Env.File(""))) != std::string::npos;) log.replace(at, Env.File("").size(), "@DIR@/");
  EXPECT_EQ(Utf8ToCp1252(log), GoldenFile("KVKONV-ureguleret.LOG"));
}

TEST_F(KonvOverfoersel, EarlierFileIsByteIdenticalAfterEveryExport) {
  SkrivNy();
  SkrivGl();
  const std::string foer = ReadFileBytes(Gl);
  uint8_t kommentar[41] = {}, fejl = 0;
  TEjendomRec rec{};
  Lib.OverfoerSingleData("TST", Ny, Gl, 0, 0, true, false);
  Lib.OverfoerSingleData("TST", Ny, Gl, 0, 0, false, false);
  Lib.OverfoerSingleData("TST", Ny, Gl, 0, 1, false, false);
  Lib.OverfoerSingleData("TST", Ny, Gl, 0, 0, true, true);
  Lib.OverfoerEjendom("TST", Ny, Gl, 0, true, true);
  Lib.OverfoerEjendomsRecord("TST", Ny, Gl, 1, 0, &rec);
  Lib.EksisterEjendom("TST", Gl);
  Lib.HentLoebenrKommentar("TST", Gl, kommentar, &fejl);
  Lib.OverfoerUnderskud("TST", Ny, Gl);
  Lib.OverfoerABL45ASaldo("TST", Ny, Gl);
  EXPECT_EQ(ReadFileBytes(Gl), foer);
}

TEST_F(KonvOverfoersel, UnreadableFilesGiveTheReadFailureAndWriteNothing) {
  SkrivNy();
  SkrivGl();
  const std::string ny = ReadFileBytes(Ny);
  // A truncated 2008 file.
  const std::string gl = ReadFileBytes(Gl);
  WriteFileBytes(Gl, gl.substr(0, gl.size() / 2));
  EXPECT_FALSE(Single(true));
  EXPECT_EQ(Env.Script->Messages, std::vector<std::string>{"Der er opstået en fejl ved læsning af data eller beregningsdata ikke oprettet i " + Gl + " - overførsel afbrudt..."});
  EXPECT_TRUE(Logget("NEW ZEDI DATA - Fil fundet, med returneret nil: "));
  EXPECT_EQ(ReadFileBytes(Ny), ny);
  // A 2009 tax customer of a later layout is not taken as missing.
  WriteFileBytes(Gl, gl);
  {
    TPrvdStrmObj s;
    s.RewriteHeaderStr(Ny, SetHeaderKindVersion(s.ReadFileHeaderStr(Ny), BlockKindSkat, 103));
  }
  const std::string senere = ReadFileBytes(Ny);
  Env.Script->Messages.clear();
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(i == 0 ? Single(true) : i == 1 ? Lib.OverfoerUnderskud("TST", Ny, Gl) : Lib.OverfoerEjendom("TST", Ny, Gl, 0, false, false));
    EXPECT_EQ(ReadFileBytes(Ny), senere);
  }
  EXPECT_EQ(Env.Script->Messages.size(), 3u);
}

// The same 2008 customer with its header's items separated by character 2 and by character 240:
// the tax-customer versions the year accepts carry the same figures, the others are refused with
// the same message whichever the separator, and a header that is no customer file's is refused
// as a damaged file, naming it.
TEST_F(KonvOverfoersel, EarlierHeaderWithEitherSeparator) {
  SkrivNy();
  const std::string ny = ReadFileBytes(Ny);
  const std::string_view separatorer[] = {PrvdHeaderSeparatorText, PrvdHeaderSeparator240};
  std::unique_ptr<TKundeRec> fasit;
  for (const char* version : {"107", "108", "abc"}) {
    std::vector<std::string> beskeder[2];
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(std::string(version) + (i ? ", separator 240" : ", separator 2"));
      WriteFileBytes(Ny, ny);
      SkrivGl();
      SkrivHeader(Gl, separatorer[i], {{BlockKindSkat, version}});
      Env.Script->Messages.clear();
      const bool laest = std::string(version) == "107";
      ASSERT_EQ(Single(false), laest);
      beskeder[i] = Env.Script->Messages;
      if (!laest) {
        EXPECT_EQ(ReadFileBytes(Ny), ny);
        continue;
      }
      Laes();
      EXPECT_EQ(F("1201", 1), 312000);
      if (!fasit) {
        fasit = std::make_unique<TKundeRec>(L->Kunde());
      } else {
        EXPECT_EQ(Forskelle(L->Kunde().RecInd, fasit->RecInd), "");
      }
    }
    EXPECT_EQ(beskeder[0], beskeder[1]) << version;
    if (std::string(version) != "107") {
      EXPECT_EQ(beskeder[0], std::vector<std::string>{"Der er opstået en fejl ved læsning af data eller "
                                                      "beregningsdata ikke oprettet i " + Gl + " - overførsel afbrudt..."});
    }
  }
  ASSERT_TRUE(fasit);

  // Neither separator, and items that do not parse.
  const std::string raa[] = {"PRVD STREAM;100;NORM;100;100;100;100", "PRVD STREAMð100ðFREMð100ð100ð100ð100",
                             "PRVD STREAM\x02" "100"};
  for (const std::string& header : raa) {
    SCOPED_TRACE(header);
    WriteFileBytes(Ny, ny);
    SkrivGl();
    TPrvdStrmObj().RewriteHeaderStr(Gl, header);
    Env.Script->Messages.clear();
    WriteFileBytes(Env.LogFolder() + "/KVKONV.LOG", "");
    EXPECT_FALSE(Single(false));
    EXPECT_EQ(Env.Script->Messages, std::vector<std::string>{"Der er opstået en fejl ved læsning af data eller "
                                                             "beregningsdata ikke oprettet i " + Gl + " - overførsel afbrudt..."});
    EXPECT_TRUE(Logget(Gl + " er beskadiget ved byte 12: filens hoved er ikke en kundefils")) << Log();
    EXPECT_EQ(ReadFileBytes(Ny), ny);
  }
}

#ifndef KV_NO_FILE_FAULTS
// The 2009 file is the old one or the new one whichever file call of the transfer fails or ends
// the process.
TEST_F(KonvOverfoersel, AFailureAtAnyWriteLeavesTheOldOrTheNewFile) {
  SkrivNy();
  SkrivGl();
  const std::string gammel = ReadFileBytes(Ny);
  const auto overfoer = [&] { Single(true); };
  const TFilKald kald = TaelFilKald(overfoer);
  const std::string ny = ReadFileBytes(Ny);
  ASSERT_NE(ny, gammel);
  ASSERT_GT(kald.Antal, 3);
  int gamle = 0, nye = 0;
  for (TFilFejl fejl : {TFilFejl::Fejl, TFilFejl::Drab}) {
    // Every few calls over the whole run, to keep the test short, and always the last ones.
    const int skridt = std::max(1, kald.Antal / 15);
    for (int at = 1; at <= kald.Antal; at += at + 3 >= kald.Antal ? 1 : skridt) {
      SCOPED_TRACE(std::string(fejl == TFilFejl::Fejl ? "fails" : "killed") + " at call " + std::to_string(at));
      WriteFileBytes(Ny, gammel);
      const int kode = KoerMedFilFejl(fejl, at, [&] { _exit(Single(true) ? 0 : 1); });
      const std::string nu = ReadFileBytes(Ny);
      EXPECT_TRUE(nu == gammel || nu == ny);
      if (fejl == TFilFejl::Drab && kode != 0) { EXPECT_EQ(kode, 137); }
      if (fejl == TFilFejl::Fejl && kode == 0) { EXPECT_EQ(nu, ny); }  // true only when written
      ++(nu == ny ? nye : gamle);
    }
  }
  EXPECT_GT(gamle, 0);
  EXPECT_GT(nye, 0);
}
#endif

TEST_F(KonvOverfoersel, ReadOnlyFolderGivesFalseAndTheFileAsItWas) {
  const std::string mappe = Env.File("2009");
  fs::create_directory(mappe);
  Ny = mappe + "/10002.9D1";
  SkrivNy();
  SkrivGl();
  const std::string foer = ReadFileBytes(Ny);
  // Root writes anywhere: the transfer runs as another user in a child.
  fs::permissions(Env.File(""), fs::perms::all, fs::perm_options::add);
  for (const auto& e : fs::recursive_directory_iterator(Env.File("")))
    fs::permissions(e.path(), fs::perms::all, fs::perm_options::add);
  // The process's temporary folder may be made already, as root's: the child's safety copy of
  // the file goes there before the write that is to fail.
  fs::permissions(PlatformTempFolder(), fs::perms::all, fs::perm_options::add);
  fs::permissions(mappe, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(Single(true) ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  fs::permissions(mappe, fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Logget("NEW ZEDI DATA - Fil konverteret men fejl ved skrivning..."));
  EXPECT_EQ(ReadFileBytes(Ny), foer);
}

// The tax module's carry-over object against the library itself.
namespace {

struct TShell : IOverfoerselShell {
  std::string OperatorInitialer() override { return "TST"; }
  bool UseKundeliste() override { return true; }
  bool IsDataChanged() override { return false; }
  void SetDataChanged() override {}
  std::string DataSti() override { return Root; }
  std::string DataAarSti() override { return Root + "/2009"; }
  std::string KundeFileName() override { return "10002.9D1"; }
  void ReloadKunde() override { ++Reloads; }
  int VaelgLoebenr(const std::vector<int>&, int, const std::string&) override { return 1; }
  std::string VaelgSidsteAarsFil(const std::string&) override { return {}; }
  std::string Root;
  int Reloads = 0;
};

}  // namespace

TEST_F(KonvOverfoersel, TheTaxModulesTransfersThroughTheLibrary) {
  fs::create_directories(Env.File("data/2009"));
  fs::create_directories(Env.File("data/2008"));
  Ny = Env.File("data/2009/10002.9D1");
  Gl = Env.File("data/2008/10002.8D1");
  SkrivNy();
  SkrivGl();
  TKonvDLL dll{KV_PROGRAM_DIR};
  TShell shell;
  shell.Root = Env.File("data");
  TOverfoersel t(dll, shell);
  EXPECT_TRUE(t.TransferLosses(0));
  EXPECT_TRUE(t.TransferABL45A());
  EXPECT_TRUE(t.TransferProperty(2008, Gl, Ny));
  Laes();
  EXPECT_EQ(F("0454", 2), 1003 + 1019);
  EXPECT_EQ(F("1017", 1), 12000);
  EXPECT_EQ(L->ZediKunde().Ejendomme->GetCount(), 2);
  const auto blok = LoadOverfoerselFromFile(Ny);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->SidsteAar->GetValue(), Gl);
}
