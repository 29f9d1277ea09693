// The summation and the full-year recomputation of a customer as the conversion library runs
// them over a 2009 customer file of its own, against the tax module's tool on the same file.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/gemkunde.h"
#include "data/kundeloaders.h"
#include "data/prvdstrm.h"
#include "konv/konvregler.h"
#include "konvtestutil.h"
#include "platform/folders.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "tools/kvcalc/kvcalcrun.h"

namespace fs = std::filesystem;

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

class KonvBeregn : public ::testing::Test {
protected:
  // The customer as the tax module writes it: a married couple liable the whole year.
  KonvBeregn() {
    NyTestKunde(W);
    Stam().FSamlevAegte = 1;
  }
  TStamdataRec& Stam() { return W.StamData().Rec; }
  // An amount entered for a person liable the whole year: both columns.
  void Saet(const char* nr, int p, double v) {
    W.Kunde().RecInd.Belob(nr).SetBel(p, 1, v);
    W.Kunde().RecInd.Belob(nr).SetBel(p, 2, v);
  }
  // The customer's foreign-income record, changed and stored.
  template <class F>
  void MedUdland(F f) {
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    if (W.ZediKunde().UdlandObj && W.Kunde().GetKomponentMark() > 0)
      LoadVirkBeregningRecord(*rec, W.Kunde().GetKomponentMark(), W.ZediKunde(), W.Kunde());
    else
      W.ZediKunde().SetHarUdland(true);
    f(*rec);
    StoreVirkBeregningRecord(*rec, W.ZediKunde(), W.Kunde());
  }
  // Country section 4 (Australia unless told) with an amount group of a person, both columns.
  void Land(int p, std::size_t ofs, double v, uint8_t metode = 0, int32_t kode = 5) {
    MedUdland([&](TUdlandKompRec& r) {
      TLandBlok& l = r.Land(4);
      if (l.LandKode() != kode) {
        l.SetLandKode(kode);
        UpdateUdlandLand(l);
      }
      if (metode) l.SetLempelsesArt(metode);
      l.SetBel(ofs, p, 1, v);
      l.SetBel(ofs, p, 2, v);
      r.SetSektionFlag(4, p, 1);
    });
  }
  // Writes the customer, reads it into the library's records and runs the library's entry.
  TKundeSession& Koer() {
    TShellKontekst shell;
    shell.OperatorInitialer = "TST";
    EXPECT_TRUE(SaveCurrentKunde(W, Box.File(""), cNavn, shell, true));
    R.Indlaes(Path());
    EXPECT_TRUE(R.Beregn09(Path(), [&](const std::string& l) { Log.push_back(l); }));
    return R.Session();
  }
  TKundeSession& L() { return R.Session(); }
  double F(const char* nr, int p, int c = 1) { return L().Kunde().RecInd.Belob(nr).GetBel(p, c); }
  double Linje(int n, int p, int c = 1) { return L().Sum1().Sum(n).GetBel(p, c); }
  const TArbmRec& Arbm(int p) { return R.Beregning().Arbm[p - 1]; }
  std::unique_ptr<TUdlandKompRec> LUdland() {
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    LoadVirkBeregningRecord(*rec, L().Kunde().GetKomponentMark(), L().ZediKunde(), L().Kunde());
    return rec;
  }

  TKundeSession W;
  std::vector<std::string> Log;
  std::string Path(const std::string& name = cNavn) const { return Box.File(name); }

  std::string Kvcalc(std::vector<std::string> args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunKvcalc(args, out, err), 0) << err.str();
    return out.str();
  }
  // The tax module's tool writes a customer from the given options.
  void NyKunde(const std::string& path, std::vector<std::string> options) {
    options.insert(options.begin(), {"--new", path});
    Kvcalc(options);
  }
  // Every computation line of both persons and columns as the tool prints them after --recalc.
  std::string KvcalcRecalcLinjer(const std::string& path) {
    std::vector<std::string> args = {path, "--recalc"};
    for (int b = 0; b < cSum1Antal; ++b)
      for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 2; ++c) {
          args.push_back("--print");
          args.push_back("Blok" + std::to_string(b) + "/" + std::to_string(p) + "/" + std::to_string(c));
        }
    return Kvcalc(args);
  }
  // The same lines of the library's records, in the tool's order and form.
  static std::string Linjer(TKundeSession& s) {
    std::map<std::string, std::string> m;
    for (int b = 0; b < cSum1Antal; ++b)
      for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 2; ++c) {
          const double v = s.Sum1().Blok(b).GetBel(p, c);
          char buf[400];
          std::string t = "0";
          if (v != 0) t = std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr);
          m["Blok" + std::to_string(b) + "/" + std::to_string(p) + "/" + std::to_string(c)] = t;
        }
    std::string out;
    for (const auto& [k, v] : m) out += k + "=" + v + "\n";
    return out;
  }
  // The tax record's bytes of a file as an open brings it in.
  std::vector<uint8_t> Felter(const std::string& path) {
    TKundeSession s;
    PrepareKundeSession(s);
    TPrvdLoaderScope loaders;
    RegisterKundeLoaders();
    LoadKundeFil(s, path, {});
    const auto* b = reinterpret_cast<const uint8_t*>(&s.Kunde().RecInd);
    return {b, b + sizeof s.Kunde().RecInd};
  }
  // The names whose lines differ.
  static std::string ForskelligeLinjer(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string l, m, ud;
    while (std::getline(x, l) && std::getline(y, m))
      if (l != m) ud += l + " (" + m + ") ";
    return ud;
  }
  // The fields whose bytes differ, with the cell (person and column).
  static std::string ForskelligeFelter(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::string ud;
    for (std::size_t k = 0; k < cFeltMapAntal; ++k) {
      const std::size_t o = kFeltMapOfs[k];
      for (std::size_t c = 0; c * 12 < kFeltMap[k].Bytes; ++c) {
        const std::size_t n = std::min<std::size_t>(12, kFeltMap[k].Bytes - c * 12);
        if (std::memcmp(a.data() + o + c * 12, b.data() + o + c * 12, n) != 0)
          ud += std::string(kFeltMap[k].Nr) + "[" + std::to_string(c) + "] ";
      }
    }
    return ud;
  }
  std::vector<std::string> Kopier() const {
    std::vector<std::string> found;
    const std::string tmp = PlatformTempFolder();
    for (const std::string& folder : {Box.File(""), tmp}) {
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().find(".TD1") != std::string::npos) found.push_back(e.path().string());
    }
    return found;
  }

  static constexpr const char* cNavn = "1234567.9D1";
  TKonvSandbox Box;
  TKonvRegler R{KV_RESOURCES};
};

// ---- Share income ----

TEST_F(KonvBeregn, ShareIncomeOffsetsBetweenSpousesOnlyWhereAllowed) {
  struct Tilfaelde {
    const char* Navn;
    uint8_t CivilSt;
    bool Samtykke;
    double Linje183, Linje187;  // person 1: negative shares taken by the spouse; second group
  } tilfaelde[] = {
      {"single", 2, true, 0, 0},
      {"couple without consent", 1, false, 0, 5000},
      {"couple with consent", 1, true, 30000, 5000},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Stam().CivilSt = t.CivilSt;
    W.Kunde().RecInd.Bytes("2101").Value[0] = t.Samtykke ? 1 : 0;
    Saet("0502", 1, -30000);
    Saet("0312", 1, -5000);
    Saet("0501", 2, 50000);
    Saet("0310", 2, 8000);
    Koer();
    EXPECT_EQ(Linje(183, 1), t.Linje183);
    EXPECT_EQ(Linje(183, 2), -t.Linje183);
    EXPECT_EQ(Linje(187, 1), t.Linje187);
    EXPECT_EQ(Linje(187, 2), -t.Linje187);
    if (t.CivilSt == 2) {
      for (int n : {185, 186, 190, 191, 194, 195, 196, 197, 234, 236})
        for (int p = 1; p <= 2; ++p) EXPECT_EQ(Linje(n, p), 0) << "line " << n << " person " << p;
    }
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(Linje(210, p), 0) << "written by no step";
  }
}

TEST_F(KonvBeregn, ShareIncomeRemaindersLimitsAndTax) {
  struct Tilfaelde {
    const char* Navn;
    double F0501, F0502;
    double Linje217, F3849, F1004;
    bool IntetModregnet;
  } tilfaelde[] = {
      {"non-negative amounts offset nothing", 100000, 0, 0, 0, 28000, true},
      {"a larger negative amount is carried forward after the spouse's", 10000, -100000, 70000, 70000, 2800, false},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Saet("0501", 1, t.F0501);
    Saet("0502", 1, t.F0502);
    Saet("0501", 2, 20000);
    Koer();
    EXPECT_EQ(Linje(217, 1), t.Linje217);
    EXPECT_EQ(F("3849", 1), t.F3849);
    EXPECT_EQ(F("1004", 1), t.F1004);
    if (t.IntetModregnet) {
      for (int n = 183; n <= 211; ++n)
        for (int p = 1; p <= 2; ++p) EXPECT_EQ(Linje(n, p), 0) << "line " << n << " person " << p;
    }
  }
}

TEST_F(KonvBeregn, ShareIncomeAddedAbroadOfHalfAKroneStillGivesTheTaxBases) {
  struct Tilfaelde {
    double Udbytte;
    bool Grundlag;
  } tilfaelde[] = {{0.5, true}, {0.51, false}};
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Udbytte);
    Saet("0501", 1, 100000);
    Land(1, 894, t.Udbytte);
    Koer();
    ASSERT_EQ(F("0538", 1), t.Udbytte);
    EXPECT_EQ(F("0552", 1) != 0, t.Grundlag);
    EXPECT_EQ(F("0551", 1) != 0, t.Grundlag);
  }
}

// ---- Contribution specification ----

TEST_F(KonvBeregn, ContributionBeforeTheIncomeYearOnlyInAShiftedYear) {
  struct Tilfaelde {
    const char* Navn;
    uint32_t Fra, Til;
    double FoerAar, Aar;
  } tilfaelde[] = {
      {"calendar year", 0, 0, 0, 24000},
      {"year from 1 July 2008", D(1, 7, 2008), D(30, 6, 2009), 24000, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Stam().RegnskPerFra = t.Fra;
    Stam().RegnskPerTil = t.Til;
    Saet("1201", 1, 300000);
    Koer();
    EXPECT_EQ(Arbm(1).AMFoerAar, t.FoerAar);
    EXPECT_EQ(Arbm(1).AMAar, t.Aar);
    if (t.Fra == 0) {
      EXPECT_EQ(Arbm(1).PensFoerAar, 0);
      EXPECT_EQ(Arbm(1).GrlFoerAarSm, 0);
      EXPECT_EQ(Arbm(1).GrlForskerFoerAar, 0);
      EXPECT_EQ(Arbm(1).GrlForsker2FoerAar, 0);
    }
  }
}

TEST_F(KonvBeregn, ContributionOfTheDeceased) {
  struct Tilfaelde {
    const char* Navn;
    uint8_t Skifte;
    double Indeholdt, Grundlag1, AMAar;
  } tilfaelde[] = {
      // The deceased's contribution is computed like anyone's; the withheld amount is paid
      // contribution, not a contribution line of its own.
      {"undivided estate: the contribution on the wage, the withheld amount paid", 2, 1000, 300000, 24000},
      {"divided estate: the deceased's specification is cleared", 1, 0, 0, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Stam().DodPerson = 2;  // person 1 died
    Stam().DodSkifte = t.Skifte;
    Saet("1201", 1, 300000);
    Saet("4358", 1, 1000);
    Saet("1201", 2, 200000);
    Saet("4358", 2, 500);
    Koer();
    EXPECT_EQ(Arbm(1).GrlVirkSm, 0);
    EXPECT_EQ(Arbm(1).AMVirk, 0);
    EXPECT_EQ(Arbm(1).AMAar, t.AMAar);
    EXPECT_EQ(Arbm(1).IndeholdtAM4358, t.Indeholdt);
    EXPECT_EQ(Linje(138, 1, 1), 0);
    EXPECT_EQ(Linje(138, 1, 2), 0);
    EXPECT_EQ(Arbm(1).GrlLoen, t.Grundlag1);
    EXPECT_EQ(Arbm(2).GrlLoen, 200000);
    // The living spouse has none of the deceased's lines.
    for (int n = 135; n <= 143; ++n) EXPECT_EQ(Linje(n, 2), 0) << "line " << n;
    EXPECT_EQ(Linje(239, 2), 0);
  }
}

// ---- Summation ----

TEST_F(KonvBeregn, PhasedOutAndEmploymentAllowances) {
  struct Tilfaelde {
    double Loen, F0417;
    double Linje129, Linje144;
  } tilfaelde[] = {
      {250000, 10000, 2450, 10625},
      {248700, 30000, 6000, 10570},
      {298700, 10000, 0, 12695},
      {400000, 0, 0, 13600},
      {100000, 0, 0, 4250},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Loen);
    Saet("1201", 1, t.Loen);
    Saet("0417", 1, t.F0417);
    Koer();
    EXPECT_EQ(Linje(128, 1), t.Loen);
    EXPECT_EQ(Linje(129, 1), t.Linje129);
    EXPECT_EQ(Linje(129, 1, 2), t.Linje129) << "liable the whole year";
    EXPECT_EQ(Linje(144, 1), t.Linje144);
  }
}

TEST_F(KonvBeregn, ResearcherWithoutIncomeHasNoShareOfNegativeIncome) {
  Stam().Pgf48E[0] = 1;
  Stam().Pgf48EArt[0] = 1;
  Koer();
  ASSERT_EQ(R.Beregning().Kontekst().Forskerordning[0], 2);
  for (int n : {220, 221, 223, 224}) EXPECT_EQ(Linje(n, 1), 0) << "line " << n;
}

// ---- The foreign-income record ----

TEST_F(KonvBeregn, ForeignIncomeRecordFollowsTheJointSection) {
  struct Tilfaelde {
    const char* Navn;
    const char* Felt;
    bool Data;
  } tilfaelde[] = {
      {"nothing foreign", nullptr, false},
      {"0274 of person 1 (from 0506)", "0506", true},
      {"0519 alone", "0519", false},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Saet("0506", 1, 0);
    Saet("0519", 1, 0);
    if (t.Felt) Saet(t.Felt, 1, 1000);
    Saet("0281", 1, 5000);  // a transferred amount left behind
    Koer();
    EXPECT_EQ(L().Kunde().GetKomponentMark(), t.Data ? 1 : 0);
    EXPECT_EQ(L().ZediKunde().UdlandObj != nullptr, t.Data);
    EXPECT_EQ(F("0281", 1), 0);
    if (t.Data) {
      EXPECT_EQ(LUdland()->SektionFlag(3, 1), 1);
    }
  }
}

// The method and the codes come from the country table in a treaty country's section:
// Australia is credit with code A1 0, Canada's exemption entry exemption with 0, Greenland has 1;
// "Ikke oplyst" keeps the method it is given. (Section 4, income under LL 33, is always credit.)
TEST_F(KonvBeregn, WithholdingTaxOfACountryByReliefMethodAndCode) {
  struct Tilfaelde {
    int32_t Land;
    uint8_t Metode;
    double Linje240, Linje241, F0228;
  } tilfaelde[] = {{5, 0, 5000, 0, 0}, {56, 0, 0, 5000, 0}, {13, 0, 0, 0, 5000}, {1, 4, 0, 0, 5000}};
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(std::to_string(t.Land) + "/" + std::to_string(t.Metode));
    MedUdland([&](TUdlandKompRec& r) {
      TLandBlok& l = r.Land(5);
      l.SetLandKode(t.Land);
      UpdateUdlandLand(l);
      if (t.Metode) l.SetLempelsesArt(t.Metode);
      l.SetBel(1022, 1, 1, 5000);
      l.SetBel(1022, 1, 2, 5000);
      r.SetSektionFlag(5, 1, 1);
    });
    Koer();
    EXPECT_EQ(Linje(240, 1), t.Linje240);
    EXPECT_EQ(Linje(241, 1), t.Linje241);
    EXPECT_EQ(F("0228", 1), t.F0228);
  }
}

// The conversion build carries lines 105 and 106 as the tax module does.
TEST_F(KonvBeregn, CountryBlockAmountsReachLines105And106) {
  Land(1, 1832, 700);
  Land(1, 1864, 300);
  Koer();
  EXPECT_EQ(Linje(105, 1), 700);
  EXPECT_EQ(Linje(106, 1), 300);
  EXPECT_EQ(Linje(105, 1, 2), 700);
}

TEST_F(KonvBeregn, RunningTwiceGivesTheSameFigures) {
  Saet("1201", 1, 300000);
  Saet("0274", 2, 2000);
  Land(1, 1022, 5000, 1);
  Land(1, 68, 40000);
  Koer();
  const TSum1Rec linjer = L().Sum1();
  const auto felter = L().Kunde().RecInd;
  const std::vector<uint8_t> udland = L().ZediKunde().UdlandObj->Record;
  ASSERT_TRUE(R.Beregn09(Path()));
  EXPECT_EQ(std::memcmp(&linjer, &L().Sum1(), sizeof linjer), 0);
  EXPECT_EQ(std::memcmp(&felter, &L().Kunde().RecInd, sizeof felter), 0);
  EXPECT_EQ(L().ZediKunde().UdlandObj->Record, udland);
}

// A file always stores its record with the marker; a worker that fills the records in memory can
// leave a record without it.
TEST_F(KonvBeregn, StoredRecordWithoutMarkerIsReplacedAndLogged) {
  Saet("0506", 1, 1000);
  TShellKontekst shell;
  ASSERT_TRUE(SaveCurrentKunde(W, Box.File(""), cNavn, shell, true));
  R.Indlaes(Path());
  L().ZediKunde().SetHarUdland(true);
  L().ZediKunde().UdlandObj->Record.assign(cUdlandKompRecSize, 0x5A);
  L().Kunde().SetKomponentMark(0);
  ASSERT_TRUE(R.Beregn09(Path(), [&](const std::string& l) { Log.push_back(l); }));
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("udlandsdata uden markering"), std::string::npos) << Log[0];
  EXPECT_EQ(L().Kunde().GetKomponentMark(), 1);
  const auto rec = LUdland();
  EXPECT_EQ(rec->SektionFlag(3, 1), 1);
  EXPECT_EQ(rec->Hale3.Bel(0, 1, 1), 1000);
  EXPECT_EQ(rec->Land(4).LandKode(), 0) << "a fresh record";
}

// ---- Full-year figures ----

// Only person 2 is liable for part of the year: person 2's foreign amounts get full-year values
// from person 2's own amounts and period.
TEST_F(KonvBeregn, PartYearSpouseGetsFullYearForeignAmountsOfHerOwn) {
  Stam().SkplStart[1] = D(1, 7, 2009);
  Land(2, 68, 18400);
  Land(1, 1022, 3000);
  Koer();
  const auto rec = LUdland();
  const TLandBlok& l = rec->Land(4);
  // The contribution part (group 100, derived from the total) is taken over, the rest scaled.
  const double del = l.Bel(100, 2, 1);
  ASSERT_GT(del, 0);
  EXPECT_EQ(l.Bel(100, 2, 2), del);
  EXPECT_NEAR(l.Bel(68, 2, 2), del + (18400 - del) * 365.0 / 184, 1e-6);
  EXPECT_EQ(l.Bel(68, 1, 2), 0) << "person 1 has none";
  EXPECT_EQ(l.Bel(1022, 1, 2), 3000) << "person 1 is liable the whole year";
}

// A wage section of a part-year person gets its full-year wage in the library's run as in the
// tax module's: the contribution taken over, the net wage scaled.
TEST_F(KonvBeregn, PartYearWageSectionIsConvertedAsTheTaxModuleConvertsIt) {
  Stam().SkplStart[0] = D(1, 7, 2009);
  MedUdland([](TUdlandKompRec& r) {
    T33ABlok& b = r.Blok33AFor(1);
    for (int c = 1; c <= 2; ++c) {
      b.SetBel(51, 1, c, 150000);
      b.SetBel(83, 1, c, 12000);
    }
    r.SetSektionFlag(1, 1, 1);
  });
  Koer();
  const auto rec = LUdland();
  EXPECT_NEAR(rec->Blok33AFor(1).Bel(51, 1, 2), 12000 + 138000 * 365.0 / 184, 1e-6);
  EXPECT_EQ(rec->Blok33AFor(1).Bel(51, 1, 1), 150000);
}

TEST_F(KonvBeregn, FullYearFiguresOfAPartYearPerson) {
  Stam().SkplStart[0] = D(1, 7, 2009);
  Saet("1201", 1, 18400);
  Saet("0250", 1, 18400);  // first list
  Saet("0215", 1, 18400);  // last list
  for (const char* nr : {"1201", "0250", "0215"}) W.Kunde().RecInd.Belob(nr).SetBel(1, 2, -1);
  Koer();
  // The contribution on the wage is taken over, the rest scaled.
  EXPECT_NEAR(F("1201", 1, 2), 1472 + 16928 * 365.0 / 184, 0.005);
  EXPECT_NEAR(F("0250", 1, 2), 36500, 0.005);
  EXPECT_NE(F("0215", 1, 2), -1);
  EXPECT_TRUE(Kopier().empty());
}

TEST_F(KonvBeregn, WithoutSafetyCopyNothingIsRecomputedAndTheLogSaysSo) {
  Stam().SkplStart[0] = D(1, 7, 2009);
  Saet("0250", 1, 18400);
  W.Kunde().RecInd.Belob("0250").SetBel(1, 2, -1);
  TShellKontekst shell;
  ASSERT_TRUE(SaveCurrentKunde(W, Box.File(""), cNavn, shell, true));
  R.Indlaes(Path());
  fs::remove(Path());
  EXPECT_FALSE(R.Beregn09(Path(), [&](const std::string& l) { Log.push_back(l); }));
  EXPECT_EQ(F("0250", 1, 2), -1);
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_NE(Log[0].find("sikkerhedskopi"), std::string::npos) << Log[0];
  ASSERT_EQ(Box.Script->Messages.size(), 1u);
  EXPECT_TRUE(Kopier().empty());
}

// The library's run leaves the fields and lines that the tax module's recomputation of derived
// sums leaves, for a couple liable the whole year with and without foreign income.
TEST_F(KonvBeregn, SameFiguresAsTheTaxModulesRecomputation) {
  const std::vector<std::string> indland = {
      "--stamdata", "CivilSt=1",           "--set", "1201/1/1=420000", "--set", "1201/2/1=150000",
      "--set",      "0427/1/1=50000",      "--set", "0433/1/1=30000",  "--set", "0501/1/1=100000",
      "--set",      "0502/2/1=-20000",     "--set", "0417/1/1=10000",  "--set", "1311/2/1=12000",
      "--set",      "0304/1/1=5000",       "--set", "0506/2/1=3000"};
  std::vector<std::string> udland = indland;
  for (const char* u : {"4:Land=5", "4:Metode=3", "4:68/1=80000", "4:1022/2=4000", "4:894/1=2000"}) {
    udland.push_back("--udland");
    udland.push_back(u);
  }
  for (const auto& [navn, kunde] : {std::pair{"domestic", indland}, std::pair{"foreign", udland}}) {
    SCOPED_TRACE(navn);
    fs::remove(Path());
    fs::remove(Path("kvcalc.9D1"));
    // As the tax module leaves a file after an entry: recomputed, and the record in step.
    NyKunde(Path(), kunde);
    Kvcalc({Path(), "--set", "0506/2/1=3000", "--recalc"});
    Kvcalc({Path(), "--set", "0506/2/1=3000"});
    fs::copy_file(Path(), Path("kvcalc.9D1"));
    const std::string kvcalc = KvcalcRecalcLinjer(Path("kvcalc.9D1"));

    R.Indlaes(Path());
    std::vector<std::string> log;
    ASSERT_TRUE(R.Beregn09(Path(), [&](const std::string& l) { log.push_back(l); }));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ForskelligeLinjer(Linjer(R.Session()), kvcalc), "");
    EXPECT_TRUE(Kopier().empty());
    {
      TPrvdLoaderScope loaders;
      RegisterKundeLoaders();
      ASSERT_TRUE(SaveZediKunde(R.Session(), Path(), R.Session().Kunde()));
    }
    EXPECT_EQ(ForskelligeFelter(Felter(Path()), Felter(Path("kvcalc.9D1"))), "");
  }
}

}  // namespace
