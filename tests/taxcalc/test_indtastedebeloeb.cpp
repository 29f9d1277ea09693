// Totals of the entered amounts: which fields, business accounts lines, foreign-income sections
// and properties each switch and selector brings in, and the printout's seven totals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/helaar.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/results/indtastedebeloeb.h"
#include "taxcalc/validation/udlandkontrol.h"
#include "taxcalc/validation/udlandland.h"

namespace {

constexpr int32_t Til = cTotalTil, Fra = cTotalFra;

class IndtastedeBeloeb : public ::testing::Test {
protected:
  IndtastedeBeloeb() {
    S.AllocGlobalRecords();
    S.Kunde().IndkomstAar = 2009;
  }
  void Set(const char* nr, double v, int p = 1, int c = 1) { S.Kunde().RecInd.Belob(nr).SetBel(p, c, v); }
  double Sum(int32_t felt, int32_t ejd, int32_t sek, int32_t del, int32_t anden, int32_t tredje, int p = 1,
             int c = 1) {
    return SumIndtastedeBeloeb(S, felt, ejd, sek, del, anden, tredje, p, c);
  }
  // Only the lists that are switched on, nothing else.
  double Lister(int32_t felt, int32_t anden, int32_t tredje, int p = 1, int c = 1) {
    return Sum(felt, -1, -1, cTotalBeggeDele, anden, tredje, p, c);
  }
  int AddEjendom(uint8_t art, double andel1, double andel2) {
    const int n = ::AddEjendom(S, std::make_unique<TSSpcEjdObj>());
    auto e = std::make_unique<TEjendomRec>();
    GetEjendomRecord(S, n, *e);
    e->Art = art;
    const double andel[2] = {andel1, andel2};
    std::memcpy(e->Andel, andel, sizeof andel);
    const double v = 1;  // every summed value 1: a property adds 11 besides its capital income
    for (double* d : {&e->Vaerdi2001, &e->Vaerdi2002, &e->VaerdiOktober, &e->HeleVaerdi[0], &e->HeleVaerdi[1],
                      &e->HeleVaerdi[2], &e->UdlSkatBetalt, &e->UdlZedi[0], &e->UdlZedi[1], &e->FormueVaerdi[0],
                      &e->FormueVaerdi[1], &e->FormueInde[0], &e->FormueInde[1], &e->FormueGaeld[0],
                      &e->FormueGaeld[1]})
      std::memcpy(d, &v, sizeof v);
    e->KapIndk.SetBel(1, 1, 1000);
    e->KapIndk.SetBel(2, 1, 2000);
    e->KapIndk.SetBel(1, 2, 5e6);  // the full-year column is not summed
    PutEjendomRecord(S, n, *e);
    return n;
  }
  std::unique_ptr<TUdlandKompRec> NyUdland() {
    auto r = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*r);
    return r;
  }
  void Gem(const TUdlandKompRec& r) { StoreVirkBeregningRecord(r, S.ZediKunde(), S.Kunde()); }

  TKundeSession S;
};

TEST_F(IndtastedeBeloeb, EverythingOffGivesZero) {
  Set("0202", 100);
  Set("0892", 100);
  Set("0203", 100);
  AddEjendom(2, 100, 0);
  auto r = NyUdland();
  r->SetSektionFlag(1, 1, 1);
  r->Blok33AFor(1).SetBel(loen::Loen, 1, 1, 1000);
  Gem(*r);
  EXPECT_EQ(Sum(Fra, -1, -1, cTotalBeggeDele, Fra, Fra), 0);
  EXPECT_EQ(Sum(Til, 0, 0, cTotalBeggeDele, Til, Til), 100 + 100 + 100 + 1011 + 1000);
}

TEST_F(IndtastedeBeloeb, FieldListsBySwitch) {
  struct Tilfaelde {
    const char* Navn;
    const char* Felt;
    double Beloeb;
    double Felter, Anden, Tredje;  // what each list alone gives
  } tilfaelde[] = {
      {"first list, an income", "0202", 100, 100, 0, 0},
      {"first list, a deduction is added", "0416", 100, 100, 0, 0},
      {"first list, last field", "0475", 100, 100, 0, 0},
      {"first list, foreign-income field", "0519", 100, 100, 0, 0},
      {"second list", "1017", 100, 0, 100, 0},
      {"third list", "0424", 100, 0, 0, 100},
      {"a field in no list", "0201", 100, 0, 0, 0},
      {"a negative entry lowers the total", "0250", -70, -70, 0, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    Set(t.Felt, t.Beloeb);
    Set(t.Felt, 9999, 2, 1);
    Set(t.Felt, 8888, 1, 2);
    EXPECT_EQ(Lister(Til, Fra, Fra), t.Felter);
    EXPECT_EQ(Lister(Fra, Til, Fra), t.Anden);
    EXPECT_EQ(Lister(Fra, Fra, Til), t.Tredje);
    EXPECT_EQ(Lister(Til, Fra, Fra, 2), t.Felter == 0 ? 0 : 9999);
    EXPECT_EQ(Lister(Til, Fra, Fra, 1, 2), t.Felter == 0 ? 0 : 8888);
    Set(t.Felt, 0);
    Set(t.Felt, 0, 2, 1);
    Set(t.Felt, 0, 1, 2);
  }
}

TEST_F(IndtastedeBeloeb, DifferenceOf1221And0435CountsByItsSize) {
  struct Tilfaelde {
    double F1221, F0435, Ventet;
  } tilfaelde[] = {{100, 300, 200}, {300, 100, 200}, {250, 250, 0}};
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(testing::Message() << t.F1221 << " - " << t.F0435);
    Set("1221", t.F1221);
    Set("0435", t.F0435);
    EXPECT_EQ(Lister(Til, Fra, Fra), t.Ventet);
  }
}

TEST_F(IndtastedeBeloeb, DerivedSumAndBusinessAccountsLines) {
  S.Sum1().Blok(92).SetBel(1, 1, 40);
  S.Sum1().Blok(91).SetBel(1, 1, 1e6);  // a neighbour block is not summed
  bool har = false;
  while (GetVirkRegnskOplCount(S, har) < 2) AddVirkRegnskOpl(S);
  for (int n = 1; n <= 2; ++n) {
    auto l = std::make_unique<TVirkRegnskOplRec>();
    GetVirkRegnskOplRecord(S, n, *l);
    l->BelobFelter[0].SetBel(1, 1, 5 * n);   // 0641
    l->BelobFelter[25].SetBel(1, 1, 1);      // 0686
    l->BelobFelter[25].SetBel(1, 2, 1e6);    // column 2 never counts
    l->BelobFelter[3].SetBel(2, 1, 7);       // 0647 of person 2
    PutVirkRegnskOplRecord(S, n, *l);
  }
  EXPECT_EQ(SumRegnskabsblade(S, 1), 5 + 10 + 2);
  EXPECT_EQ(SumRegnskabsblade(S, 2), 14);
  EXPECT_EQ(Lister(Til, Fra, Fra), 40 + 17);
  EXPECT_EQ(Lister(Til, Fra, Fra, 1, 2), 17) << "the lines add column 1 in either column";
}

TEST_F(IndtastedeBeloeb, PropertiesByOwnerShareKindAndSelector) {
  const int hus = AddEjendom(2, 50, 50);
  AddEjendom(1, 100, 0);        // kind 1: no property
  AddEjendom(0, 100, 0);        // kind 0: none
  const int kun2 = AddEjendom(5, 0, 100);
  struct Tilfaelde {
    const char* Navn;
    int32_t Valg;
    int P;
    double Ventet;
  } tilfaelde[] = {
      {"all, person 1", 0, 1, 1000 + 11},
      {"all, person 2 adds its own capital income", 0, 2, 2 * (2000 + 11)},
      {"the house alone", hus, 2, 2000 + 11},
      {"a property the person has no share of", kun2, 1, 0},
      {"none", -1, 1, 0},
      {"a number beyond the list", 9, 1, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    EXPECT_EQ(SumEjendomsBeloeb(S, t.Valg, t.P), t.Ventet);
    EXPECT_EQ(Sum(Fra, t.Valg, -1, cTotalBeggeDele, Fra, Fra, t.P), t.Ventet);
  }
}

TEST_F(IndtastedeBeloeb, ForeignSectionsByPartAndSelector) {
  auto r = NyUdland();
  r->SetSektionFlag(1, 1, 1);
  T33ABlok& w = r->Blok33AFor(1);
  w.SetBel(loen::Loen, 1, 1, 1000);
  w.SetBel(loen::LoenUdenAM, 1, 1, 100);
  w.SetBel(loen::Standardfradrag, 1, 1, 50);   // a deduction that raises the total
  w.SetBel(loen::Bundfradrag, 1, 1, 300);      // one that lowers it
  w.SetBel(loen::IndeholdtAMBidrag, 1, 1, 1e6);  // not an entry of the total
  r->SetSektionFlag(5, 1, 1);
  TLandBlok& l = r->Land(5);
  l.SetBel(land::LoenDansk, 1, 1, 200);
  l.SetBel(land::GevinstUnoterede, 1, 1, 20);
  l.SetBel(land::Bundfradrag, 1, 1, 40);
  l.SetBel(land::ObligSocialeBidrag, 1, 1, 10);
  l.SetBel(land::VirkOverskud, 1, 1, 3000);
  l.SetBel(land::VirkFormueGaeld, 1, 1, 400);
  r->Land(6).SetBel(land::LoenDansk, 1, 1, 1e6);  // section 6 is not in use
  l.SetBel(land::LoenDansk, 2, 1, 1e6);            // person 2 has no section in use
  Gem(*r);
  const double loenSum = 1000 + 100 + 50 - 300, land1 = 200 + 20 - 40 - 10, land2 = 3000 + 400;
  struct Tilfaelde {
    const char* Navn;
    int32_t Sektion, Del;
    int P;
    double Ventet;
  } tilfaelde[] = {
      {"all sections, both parts", 0, cTotalBeggeDele, 1, loenSum + land1 + land2},
      {"all sections, first part", 0, cTotalFoersteDel, 1, loenSum + land1},
      {"all sections, second part", 0, cTotalAndenDel, 1, land2},
      {"the wage section has no second part", 1, cTotalAndenDel, 1, 0},
      {"the wage section alone", 1, cTotalBeggeDele, 1, loenSum},
      {"the country section alone", 5, cTotalBeggeDele, 1, land1 + land2},
      {"a section not in use", 6, cTotalBeggeDele, 1, 0},
      {"no section", -1, cTotalBeggeDele, 1, 0},
      {"person 2 without data", 0, cTotalBeggeDele, 2, 0},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Navn);
    EXPECT_EQ(Sum(Fra, -1, t.Sektion, t.Del, Fra, Fra, t.P), t.Ventet);
  }
  // Without the marker and the stored record, no foreign amounts.
  S.ZediKunde().SetHarUdland(false);
  S.Kunde().SetKomponentMark(0);
  EXPECT_EQ(Sum(Fra, -1, 0, cTotalBeggeDele, Fra, Fra), 0);
}

TEST_F(IndtastedeBeloeb, ReadsOnly) {
  Set("0202", 100);
  AddEjendom(2, 100, 0);
  auto r = NyUdland();
  r->SetSektionFlag(5, 1, 1);
  Gem(*r);
  S.Kunde().SetKomponentMark(7);
  const auto foer = std::make_unique<TKundeRec>(S.Kunde());
  Sum(Til, 0, 0, cTotalBeggeDele, Til, Til);
  EXPECT_EQ(std::memcmp(foer.get(), &S.Kunde(), sizeof *foer), 0);
}

TEST_F(IndtastedeBeloeb, PrintoutTotalsByCode) {
  Set("0202", 1);          // first list
  Set("0892", 10);         // second list
  Set("0203", 100);        // third list
  const int hus = AddEjendom(2, 100, 100);  // 1000 + 11 for person 1
  auto r = NyUdland();
  r->SetSektionFlag(5, 1, 1);
  r->Land(5).SetBel(land::LoenDansk, 1, 1, 10000);
  r->Land(5).SetBel(land::VirkOverskud, 1, 1, 100000);
  Gem(*r);
  struct Tilfaelde {
    int Kode;
    int32_t Valg;
    double Ventet;
  } tilfaelde[] = {
      {20090, 5, 100 + 110000},
      {20091, 0, 1 + 10 + 100 + 1011 + 110000},
      {20092, 0, 1},
      {20093, hus, 1011},
      {20094, 5, 10000},
      {20095, 5, 100000},
      {20096, 5, 10 + 110000},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.Kode);
    EXPECT_EQ(IndtastetTotal(S, t.Kode, t.Valg, 1, 1), t.Ventet);
  }
  // An undivided estate prints both persons' totals together.
  Set("0202", 1000, 2);
  EXPECT_EQ(IndtastetTotal(S, 20092, 0, 1, 1), 1);
  S.BerParam().UskiftetBo = 1;
  EXPECT_EQ(IndtastetTotal(S, 20092, 0, 1, 1), 1001);
  EXPECT_EQ(IndtastetTotal(S, 20092, 0, 2, 1), 1001);
  EXPECT_THROW(IndtastetTotal(S, 20097, 0, 1, 1), ERangeError);
  EXPECT_THROW(SumIndtastedeBeloeb(S, Til, 0, 0, 0, Til, Til, 3, 1), ERangeError);
}

}  // namespace
