// The foreign-income components record: set-up, section tests, country data and the reset
// of sections not in use.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/udlandreset.h"

namespace {

std::unique_ptr<TUdlandKompRec> NytRecord() {
  auto r = std::make_unique<TUdlandKompRec>();
  std::memset(r.get(), 0xAB, sizeof *r);  // set-up must not rely on a zeroed buffer
  InitVirkBeregningRecord(*r);
  return r;
}

uint16_t Jan1() { return EncodeDateNum(1, 1, 2009); }
uint16_t Dec31() { return EncodeDateNum(31, 12, 2009); }

TEST(UdlandKompRec, SetUpGivesNeutralSections) {
  auto r = NytRecord();
  for (std::size_t i = 0; i < cUdlandHovedSize; ++i) ASSERT_EQ(r->Hoved[i], 0) << i;
  for (int p = 1; p <= 2; ++p) {
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(r->Blok33AFor(s).PeriodeStart(p), Jan1());
      EXPECT_EQ(r->Blok33AFor(s).PeriodeSlut(p), Dec31());
    }
    for (int s = 4; s <= 19; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(r->Land(s).PeriodeStart(p), Jan1());
      EXPECT_EQ(r->Land(s).PeriodeSlut(p), Dec31());
      EXPECT_EQ(r->Land(s).LempelsesArt(), cLempelseExemptionNy);
      EXPECT_EQ(r->Land(s).LandKode(), 0);
    }
  }
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&r->Hale3);
  for (std::size_t i = 0; i < cUdlandKompRecSize - offsetof(TUdlandKompRec, Hale3); ++i) ASSERT_EQ(b[i], 0) << i;
}

TEST(UdlandKompRec, SwitchPlacesInTheHead) {
  TUdlandKompRec r{};
  r.SetSektionFlag(1, 1, 1);
  r.SetSektionFlag(19, 1, 1);
  r.SetSektionFlag(1, 2, 1);
  r.SetSektionFlag(19, 2, 1);
  r.SetSektionFlag(20, 1, 1);
  r.SetSektionFlag(20, 2, 1);
  for (std::size_t o : {0u, 18u, 19u, 37u, 458u, 459u}) EXPECT_EQ(r.Hoved[o], 1) << o;
  EXPECT_THROW(r.SetSektionFlag(0, 1, 1), ERangeError);
  EXPECT_THROW(r.SetSektionFlag(21, 1, 1), ERangeError);
  EXPECT_THROW(r.SetSektionFlag(5, 3, 1), ERangeError);
  EXPECT_EQ(GetUdlandSektionFlag(r.Hoved, 20, 2), 1);
  EXPECT_EQ(GetUdlandSektionFlag(r.Hoved, 21, 1), 0);
  EXPECT_EQ(GetUdlandSektionFlag(r.Hoved, 1, 0), 0);
  EXPECT_THROW(r.Land(3), ERangeError);
  EXPECT_THROW(r.Land(20), ERangeError);
  EXPECT_THROW(r.Blok33AFor(3), ERangeError);
}

TEST(UdlandKompRec, AmountGroupsAreUnalignedDoublesInPersonColumnOrder) {
  TUdlandKompRec r{};
  r.Land(5).SetBel(68, 2, 1, 12.5);
  const std::size_t ofs = offsetof(TUdlandKompRec, LandBlok) + 3720 + 68 + 16;
  double v;
  std::memcpy(&v, reinterpret_cast<uint8_t*>(&r) + ofs, 8);
  EXPECT_EQ(v, 12.5);
  EXPECT_THROW(r.Land(5).Bel(3720 - 16, 1, 1), Exception);
  EXPECT_THROW(r.Land(5).Bel(68, 1, 3), ERangeError);
}

struct THasVirkCase {
  const char* Navn;
  int Sektion, Person;
  bool P1, P2, Med3, Med20, Ventet;
};

TEST(UdlandKompRec, HasVirkData) {
  const THasVirkCase cases[] = {
      {"section 3 excluded", 3, 1, true, false, false, false, false},
      {"section 3 included", 3, 1, true, false, true, false, true},
      {"section 20 excluded", 20, 1, true, false, true, false, false},
      {"section 20 included", 20, 1, true, false, false, true, true},
      {"person 2 not asked", 7, 2, true, false, true, true, false},
      {"person 2 asked", 7, 2, false, true, false, false, true},
      {"section 1", 1, 1, true, false, false, false, true},
      {"section 19", 19, 2, false, true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TUdlandKompRec r{};
    r.SetSektionFlag(c.Sektion, c.Person, 1);
    EXPECT_EQ(HasVirkData(r, c.P1, c.P2, c.Med3, c.Med20), c.Ventet);
  }
}

TEST(UdlandKompRec, HasVirkDataForPersonIgnoresTheFirstThreeSections) {
  TUdlandKompRec r{};
  for (int s = 1; s <= 3; ++s) r.SetSektionFlag(s, 1, 1);
  EXPECT_FALSE(HasVirkDataForPerson(r, 0, 1));
  EXPECT_FALSE(HasVirkDataForPerson(r, 2, 1));
  r.SetSektionFlag(20, 1, 1);
  EXPECT_TRUE(HasVirkDataForPerson(r, 0, 1));
  EXPECT_TRUE(HasVirkDataForPerson(r, 20, 1));
  EXPECT_FALSE(HasVirkDataForPerson(r, 0, 2));
  EXPECT_FALSE(HasVirkDataForPerson(r, 4, 1));
}

// One amount placed in one section; the test is asked for that section and for all.
struct TKompCase {
  const char* Navn;
  int Sektion;
  std::size_t Ofs;  // group offset in the section's block
  int Kolonne;
  double Bel;
  bool Ventet;
};

void PlacerBeloeb(TUdlandKompRec& r, int s, std::size_t ofs, int p, int c, double v) {
  if (s <= 2) r.Blok33AFor(s).SetBel(ofs, p, c, v);
  else if (s == 3) r.Hale3.SetBel(ofs, p, c, v);
  else if (s == 20) r.Hale20.SetBel(ofs, p, c, v);
  else r.Land(s).SetBel(ofs, p, c, v);
}

TEST(UdlandKompRec, HasUdlandKompBeloeb) {
  const TKompCase cases[] = {
      {"below the threshold", 6, 68, 1, 0.0005, false},
      {"at the threshold", 6, 68, 1, 0.001, true},
      {"negative", 6, 68, 1, -5, true},
      {"column 2 does not count", 6, 68, 2, 100, false},
      {"country group 414", 6, 414, 1, 1, true},
      {"country group 382 is not tested", 6, 382, 1, 1, false},
      {"country group 2728", 19, 2728, 1, 1, true},
      {"country group 2536 is not tested", 9, 2536, 1, 1, false},
      {"33 A last group", 2, 923, 1, 1, true},
      {"33 A group 403", 1, 403, 1, 1, true},
      {"tail 3 fourth group", 3, 96, 1, 1, true},
      {"tail 20 second group", 20, 32, 1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    auto r = NytRecord();
    PlacerBeloeb(*r, c.Sektion, c.Ofs, 1, c.Kolonne, c.Bel);
    EXPECT_FALSE(HasUdlandKompBeloeb(*r, c.Sektion, 1)) << "switch off";
    r->SetSektionFlag(c.Sektion, 1, 1);
    EXPECT_EQ(HasUdlandKompBeloeb(*r, c.Sektion, 1), c.Ventet);
    EXPECT_EQ(HasUdlandKompBeloeb(*r, 0, 1), c.Ventet);
    EXPECT_FALSE(HasUdlandKompBeloeb(*r, 0, 2));
  }
  TUdlandKompRec r{};
  EXPECT_THROW(HasUdlandKompBeloeb(r, 21, 1), ERangeError);
  EXPECT_THROW(HasUdlandKompBeloeb(r, 0, 3), ERangeError);
}

TEST(UdlandKompRec, HasLandIndkomst) {
  const TKompCase cases[] = {
      {"group 318 column 1", 5, 318, 1, 1, true},
      {"group 318 column 2", 5, 318, 2, 1, true},
      {"group 1504 column 2", 12, 1504, 2, -1, true},
      {"group 1536 column 1 does not count", 12, 1536, 1, 1, false},
      {"group 1568 column 2", 12, 1568, 2, 1, true},
      {"tiny amount", 12, 958, 1, 0.0009, false},
      {"group 68 is not income", 12, 68, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    auto r = NytRecord();
    PlacerBeloeb(*r, c.Sektion, c.Ofs, 2, c.Kolonne, c.Bel);
    r->SetSektionFlag(c.Sektion, 2, 1);
    EXPECT_EQ(HasLandIndkomst(*r, c.Sektion, 2), c.Ventet);
    EXPECT_EQ(HasLandIndkomst(*r, 0, 2), c.Ventet);
    EXPECT_FALSE(HasLandIndkomst(*r, 0, 1));
  }
  auto r = NytRecord();
  r->SetSektionFlag(3, 1, 1);
  r->Hale3.SetBel(0, 1, 1, 100);
  EXPECT_FALSE(HasLandIndkomst(*r, 3, 1));
  EXPECT_FALSE(HasLandIndkomst(*r, 20, 1));
}

TEST(UdlandKompRec, BlockAmountTestsUseExactZero) {
  T33ABlok a{};
  EXPECT_FALSE(Has33ABeloeb(a, 1));
  a.SetBel(827, 1, 1, 1e-9);
  EXPECT_TRUE(Has33ABeloeb(a, 1));
  EXPECT_FALSE(Has33ABeloeb(a, 2));
  a = T33ABlok{};
  a.SetBel(83, 1, 1, 10);  // not one of the tested groups
  EXPECT_FALSE(Has33ABeloeb(a, 1));
  TLandBlok l{};
  l.SetBel(2344, 2, 1, -1e-9);
  EXPECT_TRUE(HasLandBeloeb(l, 2));
  l = TLandBlok{};
  l.SetBel(2344, 2, 2, 5);  // column 2 only
  EXPECT_FALSE(HasLandBeloeb(l, 2));
}

TEST(UdlandKompRec, UpdateUdlandLandTakesTheCountryData) {
  TLandBlok b{};
  b.SetLandKode(9);  // Cypern
  b.SetLempelsesArt(1);
  UpdateUdlandLand(b);
  EXPECT_EQ(b.LandNavn().Get(), "Cypern");
  EXPECT_EQ(b.LempelsesArt(), cLempelseCredit);
  EXPECT_EQ(b.Sats(0), 15);
  EXPECT_EQ(b.Sats(1), 10);
  EXPECT_EQ(b.Sats(2), 0);
  EXPECT_EQ(b.KodeA(0), 3);
  EXPECT_EQ(b.KodeA(2), 3);

  // Malaysia: the user's interest and royalty rates stand.
  TLandBlok m{};
  m.SetLandKode(20);
  m.SetSats(0, 1);
  m.SetSats(1, 7);
  m.SetSats(2, 8);
  UpdateUdlandLand(m);
  EXPECT_EQ(m.Sats(0), 28);
  EXPECT_EQ(m.Sats(1), 7);
  EXPECT_EQ(m.Sats(2), 8);
  EXPECT_EQ(m.LempelsesArt(), cLempelseExemptionNy);

  for (int32_t kode : {0, 65, -3}) {
    SCOPED_TRACE(kode);
    TLandBlok u{};
    u.SetLandKode(kode);
    u.SetLempelsesArt(1);
    u.LandNavn().Set("Eget");
    UpdateUdlandLand(u);
    EXPECT_EQ(u.LempelsesArt(), cLempelseCredit);
    EXPECT_EQ(u.LandNavn().Get(), "Eget");
  }
  // "Ikke oplyst" keeps the typed name; a code the table lacks keeps no name, but its rates,
  // codes and method stay.
  const struct {
    int32_t Kode;
    const char* Navn;
  } uden[] = {{1, "Eget"}, {11, ""}, {28, ""}, {34, ""}, {52, ""}};
  for (const auto& c : uden) {
    SCOPED_TRACE(c.Kode);
    TLandBlok u{};
    u.SetLandKode(c.Kode);
    u.SetLempelsesArt(2);
    u.SetSats(1, 7);
    u.SetKodeA(0, 5);
    u.LandNavn().Set("Eget");
    TLandBlok foer = u;
    UpdateUdlandLand(u);
    EXPECT_EQ(u.LandNavn().Get(), c.Navn);
    foer.LandNavn().Set(c.Navn);
    EXPECT_EQ(std::memcmp(&u, &foer, sizeof u), 0);
  }
}

TEST(UdlandKompRec, UpdateUdlandLandeSkipsSectionFourAndUnusedSections) {
  auto r = NytRecord();
  for (int s = 4; s <= 19; ++s) r->Land(s).SetLandKode(29);
  r->SetSektionFlag(4, 1, 1);
  r->SetSektionFlag(5, 2, 1);
  UpdateUdlandLande(*r);
  EXPECT_EQ(r->Land(4).LandNavn().Len, 0);
  EXPECT_EQ(r->Land(5).LandNavn().Get(), "Tyskland (Credit)");
  EXPECT_EQ(r->Land(6).LandNavn().Len, 0);
}

// ---- Reset of sections not in use ----

// Every amount group of a country block.
std::vector<std::size_t> LandGrupper() {
  std::vector<std::size_t> v;
  for (int k = 0; k < TLandBlok::AntalGrupper68; ++k) v.push_back(TLandBlok::OfsGrupper68 + 32 * k);
  for (int k = 0; k < TLandBlok::AntalGrupper254; ++k) v.push_back(TLandBlok::OfsGrupper254 + 32 * k);
  for (int k = 0; k < TLandBlok::AntalGrupper1248; ++k) v.push_back(TLandBlok::OfsGrupper1248 + 32 * k);
  for (int k = 0; k < TLandBlok::AntalGrupper1672; ++k) v.push_back(TLandBlok::OfsGrupper1672 + 32 * k);
  return v;
}

std::unique_ptr<TUdlandKompRec> FyldtRecord() {
  auto r = NytRecord();
  uint8_t* b = reinterpret_cast<uint8_t*>(r.get());
  // Every byte behind the head gets a non-zero pattern; the periods become a foreign date.
  for (std::size_t i = cUdlandHovedSize; i < cUdlandKompRecSize - 100; ++i) b[i] = static_cast<uint8_t>(i % 7 + 1);
  for (int s = 4; s <= 19; ++s) {
    r->Land(s).SetLandKode(3);
    for (int p = 1; p <= 2; ++p) {
      r->Land(s).SetPeriodeStart(p, 100);
      for (std::size_t o : LandGrupper())
        for (int c = 1; c <= 2; ++c) r->Land(s).SetBel(o, p, c, 1000.0 + o);
    }
  }
  return r;
}

TEST(UdlandReset, BothKeepBytesZeroResetsEverySection) {
  auto r = FyldtRecord();
  for (int s = 1; s <= 20; ++s) r->SetSektionFlag(s, 1, 1);
  ResetUdlandSektioner(*r, 0, 0, {0, 0});
  EXPECT_FALSE(HasVirkData(*r, true, true, true, true));
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    for (int s = 1; s <= 2; ++s) {
      const T33ABlok& a = r->Blok33AFor(s);
      EXPECT_EQ(a.PeriodeStart(p), Jan1());
      EXPECT_EQ(a.PeriodeSlut(p), Dec31());
      EXPECT_EQ(a.Byte(49, p), 0);
      EXPECT_EQ(a.Bel(51, p, 1), 0);
      EXPECT_EQ(a.Bel(923, p, 2), 0);
      EXPECT_EQ(a.Int(467, p), 0);
      EXPECT_EQ(a.Byte(487, p), 0);
      EXPECT_NE(a.Byte(479, p), 0);  // not one of the pairs
    }
    for (int s = 4; s <= 19; ++s) {
      const TLandBlok& l = r->Land(s);
      EXPECT_EQ(l.PeriodeStart(p), Jan1());
      EXPECT_EQ(l.PeriodeSlut(p), Dec31());
      for (std::size_t o : {66u, 228u, 1246u}) EXPECT_EQ(l.Byte(o, p), 0);
      for (std::size_t o : {68u, 196u, 254u, 1214u, 1248u, 1568u, 1672u, 2728u}) {
        EXPECT_EQ(l.Bel(o, p, 1), 0) << o;
        EXPECT_EQ(l.Bel(o, p, 2), 0) << o;
      }
      EXPECT_EQ(l.Int(1632, p), 0);
      EXPECT_EQ(l.Byte(1654, p), 0);
      EXPECT_EQ(l.Tekst11(p).Get(), "00000000");
    }
    EXPECT_EQ(r->Hale3.Bel(96, p, 2), 0);
    EXPECT_EQ(r->Hale20.Bel(32, p, 1), 0);
  }
  // The country data and the tails' other bytes stay.
  EXPECT_EQ(r->Land(4).LandKode(), 3);
  EXPECT_NE(r->Hale3.Data[200], 0);
}

TEST(UdlandReset, KeepsTheFiguresOfTheSwitchedOnPerson) {
  auto r = FyldtRecord();
  r->SetSektionFlag(7, 1, 1);
  r->SetSektionFlag(1, 2, 1);
  ResetUdlandSektioner(*r, 1, 1, {cOrdningVSO, 0});
  EXPECT_EQ(r->SektionFlag(7, 1), 1);
  EXPECT_EQ(r->Land(7).Bel(318, 1, 1), 1318.0);
  EXPECT_EQ(r->Land(7).PeriodeStart(1), 100);
  EXPECT_EQ(r->Land(7).Bel(318, 2, 1), 0);
  EXPECT_EQ(r->Land(7).PeriodeStart(2), Jan1());
  EXPECT_NE(r->Blok33AFor(1).Bel(51, 2, 1), 0);
  EXPECT_EQ(r->Blok33AFor(1).Bel(51, 1, 1), 0);
  // Used sections got the country data of code 3.
  EXPECT_EQ(r->Land(7).LandNavn().Get(), "Sverige (Credit)");
}

TEST(UdlandReset, SchemeGroupsAreClearedInEveryCountryBlock) {
  struct {
    uint8_t Ordning;
    bool Nul734, Nul798;
  } cases[] = {{cOrdningPSL, true, true}, {cOrdningKAO, false, true}, {cOrdningVSO, false, false}, {0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Ordning));
    auto r = FyldtRecord();
    for (int s = 4; s <= 19; ++s) r->SetSektionFlag(s, 2, 1);
    ResetUdlandSektioner(*r, 1, 1, {0, c.Ordning});
    for (int s = 4; s <= 19; ++s) {
      for (int col = 1; col <= 2; ++col) {
        EXPECT_EQ(r->Land(s).Bel(734, 2, col) == 0, c.Nul734);
        EXPECT_EQ(r->Land(s).Bel(766, 2, col) == 0, c.Nul734);
        EXPECT_EQ(r->Land(s).Bel(798, 2, col) == 0, c.Nul798);
        EXPECT_NE(r->Land(s).Bel(830, 2, col), 0);
      }
    }
  }
}

TEST(UdlandReset, TwiceGivesTheSameRecordAsOnce) {
  for (uint8_t behold : {0, 1}) {
    SCOPED_TRACE(int(behold));
    auto r = FyldtRecord();
    r->SetSektionFlag(5, 1, 1);
    r->SetSektionFlag(3, 2, 1);
    r->SetSektionFlag(20, 1, 1);
    r->Land(5).SetLandKode(47);
    ResetUdlandSektioner(*r, behold, behold, {cOrdningPSL, cOrdningKAO});
    auto en = std::make_unique<TUdlandKompRec>(*r);
    ResetUdlandSektioner(*r, behold, behold, {cOrdningPSL, cOrdningKAO});
    EXPECT_EQ(std::memcmp(r.get(), en.get(), cUdlandKompRecSize), 0);
  }
}

// A work record kept from run to run takes no groups of the sections it holds cleared; after
// the reset it must still be byte for byte the stored record copied whole and reset, whatever
// the stored record's switches and bytes have become since the last run.
TEST(UdlandReset, KeptWorkRecordEqualsAWholeCopyRunAfterRun) {
  struct TKoersel {
    const char* Navn;
    std::vector<std::pair<int, int>> Slaaet;  // section, person
    uint8_t Behold1, Behold2;
    std::array<uint8_t, 2> Ordning;
    int AendretLand;  // a section whose country code changes in the stored record, 0 none
  } koersler[] = {
      {"first run copies whole", {{1, 1}, {1, 2}, {5, 1}, {3, 2}}, 1, 1, {0, 0}, 0},
      {"the same again", {{1, 1}, {1, 2}, {5, 1}, {3, 2}}, 1, 1, {0, 0}, 0},
      {"a cleared section switched on", {{1, 1}, {7, 2}, {20, 1}}, 1, 1, {cOrdningPSL, 0}, 0},
      {"an unused section's country changes", {{7, 2}}, 1, 1, {0, cOrdningKAO}, 9},
      {"switched on but not kept", {{2, 2}, {12, 2}, {3, 1}}, 1, 0, {0, 0}, 0},
      {"a wage section for one person", {{2, 1}}, 1, 1, {cOrdningVSO, cOrdningVSO}, 4},
      {"nothing switched on", {}, 1, 1, {0, 0}, 0},
  };
  auto arbejde = std::make_unique<TUdlandKompRec>();
  std::memset(arbejde.get(), 0x5A, sizeof *arbejde);  // nothing of it known
  uint32_t ryddede = 0;
  int kode = 10;
  for (const TKoersel& k : koersler) {
    SCOPED_TRACE(k.Navn);
    auto gemt = FyldtRecord();
    for (auto [s, p] : k.Slaaet) gemt->SetSektionFlag(s, p, 1);
    if (k.AendretLand != 0) gemt->Land(k.AendretLand).SetLandKode(++kode);
    auto hel = std::make_unique<TUdlandKompRec>(*gemt);
    ResetUdlandSektioner(*hel, k.Behold1, k.Behold2, k.Ordning);

    KopierUdlandRecord(*gemt, *arbejde, ryddede);
    ryddede = ResetUdlandSektioner(*arbejde, k.Behold1, k.Behold2, k.Ordning, ryddede);
    const uint8_t* a = reinterpret_cast<const uint8_t*>(arbejde.get());
    const uint8_t* h = reinterpret_cast<const uint8_t*>(hel.get());
    for (std::size_t i = 0; i < cUdlandKompRecSize; ++i) ASSERT_EQ(a[i], h[i]) << "byte " << i;
    for (int s = 1; s <= 20; ++s)
      EXPECT_EQ((ryddede >> s) & 1u, hel->SektionFlag(s, 1) == 0 && hel->SektionFlag(s, 2) == 0 ? 1u : 0u) << s;
  }
}

// Regression: the keep flags of the import reset were never set; now neither person keeps.
TEST(UdlandReset, ImportResetClearsBothPersonsAndTheSchemeGroups) {
  for (int person : {1, 2}) {
    SCOPED_TRACE(person);
    auto r = FyldtRecord();
    for (int s = 1; s <= 20; ++s) {
      r->SetSektionFlag(s, 1, 1);
      r->SetSektionFlag(s, 2, 1);
    }
    ResetVirkOrdningerForImport(person, *r);
    EXPECT_FALSE(HasVirkData(*r, true, true, true, true));
    for (int s = 4; s <= 19; ++s)
      for (int p = 1; p <= 2; ++p)
        for (int c = 1; c <= 2; ++c)
          for (std::size_t o : LandGrupper()) ASSERT_EQ(r->Land(s).Bel(o, p, c), 0) << s << " " << o;
    EXPECT_EQ(r->Blok33AFor(2).PeriodeStart(2), Jan1());
    EXPECT_EQ(r->Hale20.Bel(0, 1, 1), 0);
  }
  TUdlandKompRec r{};
  EXPECT_THROW(ResetVirkOrdningerForImport(3, r), ERangeError);
}

}  // namespace
