// Residual tax, surcharge, the share-income credit between spouses and the offsets against the
// labour-market contribution left.
#include "taxcalc/results/restskat.h"

#include "trintestutil.h"

namespace {

struct RestCase {
  const char* name;
  // person 1's inputs
  double zediIAlt, betalt, udbLow, felt0364, felt1004, felt1019, felt1014, bruttoRest;
  uint8_t toggle2901, flag2113, flag2114;
  // expected
  double rest, pctTill, netto, modrFoer, modrMed, modrOverskud, bruttoEfterModr, nettoEfterModr;
};

class Restskat : public TrinTest {};

TEST_F(Restskat, OnePersonByCase) {
  const RestCase cases[] = {
      {"tax due, nothing paid: surcharge 6.6 %", 122240, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       122240, 8068, 130308, 0, 0, 0, 0, 130308},
      {"overpaid: credit on the excess over the interest base", 0, 10000, 0, 0, 0, 1500, 500, 0, 0, 0, 0,
       -10000, -54, -10054, 0, 0, 0, 0, -10054},
      {"field 0364 counts as paid and owed", 10000, 0, 0, 2000, 0, 0, 0, 0, 0, 0, 0,
       10000, 660, 10660, 0, 0, 0, 0, 10660},
      {"toggle 2901 = 2: field 0364 goes into the rest", 10000, 0, 0, 2000, 0, 0, 0, 0, 2, 0, 0,
       12000, 792, 12792, 0, 0, 0, 0, 12792},
      {"low share tax limited by field 1004 is not surcharged", 10000, 0, 3000, 0, 2000, 0, 0, 0, 0, 0, 0,
       10000, 528, 10528, 0, 0, 0, 0, 10528},
      {"contribution overpaid, 2113 and 2114: offset before the surcharge", 12000, 0, 0, 0, 0, 0, 0, -5000, 0, 1, 1,
       7000, 462, 7462, 5000, 0, 0, 0, 7462},
      {"contribution overpaid, 2113 only: offset after the surcharge", 12000, 0, 0, 0, 0, 0, 0, -5000, 0, 1, 0,
       12000, 792, 12792, 0, 5000, 0, 0, 7792},
      {"contribution overpaid, offset capped by the tax and surcharge", 1000, 0, 0, 0, 0, 0, 0, -5000, 0, 1, 0,
       1000, 66, 1066, 0, 1066, 0, -3934, 0},
      {"tax overpaid against contribution due", 0, 10000, 0, 0, 0, 0, 0, 3000, 0, 1, 0,
       -10000, -60, -10060, 0, 0, 3000, 0, -7060},
      {"no flag: no offset", 12000, 0, 0, 0, 0, 0, 0, -5000, 0, 0, 1,
       12000, 792, 12792, 0, 0, 0, -5000, 12792},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    B->BResult.Clear();
    PersonResultat& r = R(1);
    r.ZediIAlt = r.ZediIAltFoerTillaeg = c.zediIAlt;
    r.BetaltZedi = c.betalt;
    r.UdbZediLowIAlt = c.udbLow;
    r.BruttoZediSmRest = c.bruttoRest;
    SetFelt("0364", 1, c.felt0364);
    SetFelt("1004", 1, c.felt1004);
    SetFelt("1019", 1, c.felt1019);
    SetFelt("1014", 1, c.felt1014);
    SetByte("2901", 1, c.toggle2901);
    SetByte("2113", 1, c.flag2113);
    SetByte("2114", 1, c.flag2114);
    TRestskat().BeregnRestskat(*B, B->BResult);
    EXPECT_DOUBLE_EQ(r.Zazi, c.zediIAlt);
    EXPECT_DOUBLE_EQ(r.Rest, c.rest);
    EXPECT_DOUBLE_EQ(r.PctTill, c.pctTill);
    EXPECT_DOUBLE_EQ(r.Netto, c.netto);
    EXPECT_DOUBLE_EQ(r.ModrRestFoerTillaeg, c.modrFoer);
    EXPECT_DOUBLE_EQ(r.ModrRestMedTillaeg, c.modrMed);
    EXPECT_DOUBLE_EQ(r.ModrRestIAlt, c.modrFoer + c.modrMed);
    EXPECT_DOUBLE_EQ(r.ModrOverskud, c.modrOverskud);
    EXPECT_DOUBLE_EQ(r.BruttoZediSmEfterModr, c.bruttoEfterModr);
    EXPECT_DOUBLE_EQ(r.NettoEfterModr, c.nettoEfterModr);
    // A single person: person 2 stays empty.
    EXPECT_DOUBLE_EQ(R(2).Netto, 0);
  }
}

TEST_F(Restskat, TotalTaxAddsPropertyCfcAndShareTax) {
  R(1).ZediIAlt = 50000;
  R(1).ZediIAltFoerTillaeg = 49000;  // the late addition is not part of the total
  R(1).TillaegFraTrin = 1000;
  R(1).EjenZedi = 4000;
  R(1).CFCZedi = 300;
  R(1).AktieZediIAltA = 700;
  R(1).IndbetaltZedi2 = 20000;
  TRestskat().BeregnRestskat(*B, B->BResult);
  EXPECT_DOUBLE_EQ(R(1).Zazi, 54000);
  EXPECT_DOUBLE_EQ(R(1).Rest, 54000);
  EXPECT_DOUBLE_EQ(R(1).RestEfterIndbetaling, 34000);
  EXPECT_DOUBLE_EQ(R(1).PctTill, RoundByRule(1, 54000 * 0.066));
}

TEST_F(Restskat, SurchargeRateOfEarlierYears) {
  B->BeregningAarIndeks = 7;  // 2008
  R(1).ZediIAlt = R(1).ZediIAltFoerTillaeg = 10000;
  TRestskat().BeregnRestskat(*B, B->BResult);
  EXPECT_DOUBLE_EQ(R(1).PctTill, 700);
  B->BeregningAarIndeks = 0;  // 2001 has no rates
  EXPECT_THROW(TRestskat().BeregnRestskat(*B, B->BResult), ERangeError);
}

struct KreditCase {
  const char* name;
  bool sambeskattet;
  double kredit1, zedi1, zedi2;
  // expected
  double rest1, til1, fra2, rest2, felt1007_1, pct1, pct2;
};

// The credit of negative share income covers the own tax first, then a jointly taxed spouse's;
// what is left is written to field 1007.
TEST_F(Restskat, ShareIncomeCredit) {
  const KreditCase cases[] = {
      {"credit below own tax", true, 4000, 10000, 8000, 10000, 0, 0, 8000, 0, 396, 528},
      {"surplus covers the spouse", true, 15000, 10000, 8000, 15000, 5000, 5000, 3000, 0, 0, 198},
      {"surplus above both taxes goes to 1007", true, 25000, 10000, 8000, 25000, 8000, 8000, 0, 7000, 0, 0},
      {"not joint: surplus goes to 1007", false, 15000, 10000, 8000, 15000, 0, 0, 8000, 5000, 0, 528},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    B->BResult.Clear();
    K().Sambeskattet = K().SamlevendeUltimo = c.sambeskattet;
    SetBlok(217, 1, c.kredit1);
    R(1).ZediIAlt = R(1).ZediIAltFoerTillaeg = c.zedi1;
    R(2).ZediIAlt = R(2).ZediIAltFoerTillaeg = c.zedi2;
    TRestskat().BeregnRestskat(*B, B->BResult);
    EXPECT_DOUBLE_EQ(R(1).Rest, c.rest1);
    EXPECT_DOUBLE_EQ(R(1).NegAktieZediTilAegtefaelle, c.til1);
    EXPECT_DOUBLE_EQ(R(2).NegAktieZediFraAegtefaelle, c.fra2);
    EXPECT_DOUBLE_EQ(R(2).Rest, c.rest2);
    EXPECT_DOUBLE_EQ(R(1).NegAktieZediRest, c.felt1007_1);
    EXPECT_DOUBLE_EQ(Felt("1007", 1), c.felt1007_1);
    EXPECT_DOUBLE_EQ(R(1).PctTill, c.pct1);
    EXPECT_DOUBLE_EQ(R(2).PctTill, c.pct2);
  }
}

// Joint taxation without living together at the year end keeps the credit to its owner.
TEST_F(Restskat, CreditStaysWithOwnerWhenApartAtYearEnd) {
  K().Sambeskattet = 1;
  K().SamlevendeUltimo = 0;
  SetBlok(217, 2, 5000);
  R(1).ZediIAlt = R(1).ZediIAltFoerTillaeg = 10000;
  TRestskat().BeregnRestskat(*B, B->BResult);
  EXPECT_DOUBLE_EQ(R(1).NegAktieZediFraAegtefaelle, 0);
  EXPECT_DOUBLE_EQ(Felt("1007", 2), 5000);
}

// Field 1007's marker word behind the amount is not the step's to change.
TEST_F(Restskat, Field1007KeepsItsMarker) {
  Felter().Belob("1007").At(1, 1).Mark = 77;
  SetBlok(217, 1, 300);
  TRestskat().BeregnRestskat(*B, B->BResult);
  EXPECT_DOUBLE_EQ(Felt("1007", 1), 300);
  EXPECT_EQ(Felter().Belob("1007").At(1, 1).Mark, 77);
}

}  // namespace
