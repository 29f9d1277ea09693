// The late figures of the computation as the business module runs it: the tax card, the residual
// tax with its set-offs and surcharge, the property value tax and the result summary are the tax
// module's steps over a session with the business profile. Every case runs in both profiles and
// must give the same figures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/numdate.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "taxcalc/results/ejendomsvaerdiskat.h"
#include "taxcalc/results/restskat.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/results/skattekort.h"
#include "tests/taxcalc/trintestutil.h"
#include "beggeprofiler.h"

namespace {

uint16_t SD(int d, int m, int y) { return EncodeDateNum(d, m, y); }

// A computation of the profile for 2009 with cleared result records; the slots and entries are
// the case's.
class TSlutFixture {
public:
  explicit TSlutFixture(const TBeregningsProfil& profil) : Session(profil) {
    B = NyTrinBeregning(Session, Stam);
    for (int i = 0; i < 2; ++i) {
      K().Pensionsalder[i] = 65;
      K().Alder3112[i] = 40;
      B->Grundlag.BeregnPerson[i] = 1;
    }
  }
  BeregningsKontekst& K() { return B->Kontekst(); }
  TIndRec& Felter() { return Session.Kunde().RecInd; }
  void SetFelt(const char* nr, int p, double v) { Felter().Belob(nr).SetBel(p, 1, v); }
  double Felt(const char* nr, int p) { return Felter().Belob(nr).GetBel(p, 1); }
  void SetByte(const char* nr, int p, uint8_t v) { Felter().Bytes(nr).Value[p - 1] = v; }
  void SetBlok(int blok, int p, double v) { Session.Sum1().Blok(blok).SetBel(p, 1, v); }
  void Sambeskat() { K().Gift = K().Sambeskattet = K().SamlevendeUltimo = 1; }
  PersonResultat& R(int p) { return B->BResult[p]; }

  TKundeSession Session;
  TStamdataRec Stam;
  std::unique_ptr<TZediBeregning> B;
};

// ---- The tax card ----

// Person 1 liable all year in a municipality whose rate gives the base rate Pct (health 8 %,
// bottom 5.04 %), with no middle or top tax; W the withholding base, Skat the tax to collect.
struct TKortInd {
  double Pct = 38, W = 0, Skat = 0;
  uint16_t KortDato = 0, Slut = 0;
  double Betalt = 0, Bidrag = 0, MellGrundlag = 0, Ejendom = 0;
  uint8_t Metode = 0;
};

void SaetKort(TSlutFixture& f, const TKortInd& c) {
  f.Stam.SkplStart[0] = SD(1, 1, 2009);
  f.Stam.SkplSlut[0] = c.Slut ? c.Slut : SD(31, 12, 2009);
  f.Stam.Satser[0].KommunePct = c.Pct - 13.04;
  f.Felter().Dato("0366").Value[0] = c.KortDato ? c.KortDato : SD(1, 1, 2009);
  f.B->Grundlag.IndkSumB[0] = c.W;
  f.SetFelt("0361", 1, c.Betalt);
  f.SetByte("0340", 1, c.Metode);
  PersonResultat& r = f.R(1);
  r.Zazi = c.Skat;
  r.EjenZedi = c.Ejendom;
  r.StatsskatIAlt = c.Skat - c.Ejendom;
  r.AMBidragVirk = c.Bidrag;
  r.MellZediGrundlag = c.MellGrundlag;
  TSkattekort().BeregnSkattekort(*f.B, f.B->BResult);
}

TEST(VirkSlutSkat, TaxCardPeriodsAndInstalments) {
  struct TRow {
    const char* Navn;
    TKortInd Kort;
    double Rater, Rate, VirkRater, VirkRate;
  };
  // With no withholding base the whole tax is the separate tax; instalments are whole kroner.
  const TRow rows[] = {
      {"a card from 1 July: 5 instalments", {.Skat = 5000, .KortDato = SD(1, 7, 2009)}, 5, 1000, 0, 0},
      {"450 over 10 instalments: 4 of at least 100", {.Skat = 450}, 4, 112, 0, 0},
      {"a separate tax of 90: no instalments", {.Skat = 90}, 0, 0, 0, 0},
      {"a contribution amount of 90: no instalments", {.Skat = 5000, .Bidrag = 90}, 10, 500, 0, 0},
      {"a contribution amount of 900: 10 instalments", {.Skat = 5000, .Bidrag = 900}, 10, 500, 10, 90},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      SaetKort(f, r.Kort);
      EXPECT_DOUBLE_EQ(f.R(1).BZediRater, r.Rater);
      EXPECT_DOUBLE_EQ(f.R(1).BZediRate, r.Rate);
      EXPECT_DOUBLE_EQ(f.R(1).VirkBZediRater, r.VirkRater);
      EXPECT_DOUBLE_EQ(f.R(1).VirkBZediRate, r.VirkRate);
      EXPECT_EQ(f.R(1).SkattekortBeregnet, 1);
    });
  }
  // The day and month counts of a card from 1 July to the end of liability.
  IBeggeProfiler<TSlutFixture>([](TSlutFixture& f) {
    f.Stam.SkplSlut[0] = SD(31, 12, 2009);
    EXPECT_EQ(DageTilSkplSlut(1, "010709", f.Stam), 184);
    EXPECT_EQ(MaanederTilSkplSlut(1, "010709", f.Stam), 6);
  });
}

TEST(VirkSlutSkat, TaxCardRateAndTheSeparateTaxAdded) {
  struct TRow {
    const char* Navn;
    TKortInd Kort;
    double Pct, Forhoejelse, Rater, Rate, FriKort;
  };
  // At 38 % a base of 300 000 carries 114 000 of the tax; the rest is the separate tax, and
  // 12 000 of it on 300 000 is 4 points.
  const TRow rows[] = {
      {"12 000 on 300 000 at 38: rate 42", {.W = 300000, .Skat = 126000}, 42, 4, 0, 0, 0},
      {"16 000: above the limit, it stays in instalments", {.W = 300000, .Skat = 130000}, 38, 0, 10, 1600, 0},
      {"16 000 with field 0340 = 2: added", {.W = 300000, .Skat = 130000, .Metode = 2}, 44, 6, 0, 0, 0},
      {"12 000 with field 0340 = 1: never added", {.W = 300000, .Skat = 126000, .Metode = 1}, 38, 0, 10, 1200, 0},
      // Property value tax alone: a free card, so the 1 point of the separate tax stays out.
      {"a free card: the separate tax is not added", {.W = 400000, .Skat = 4000, .Ejendom = 4000}, 38, 0, 10, 400,
       400000},
      {"38.00004 rounds to 38", {.Pct = 38.00004, .W = 300000, .Skat = 100000}, 38, 0, 0, 0, 0},
      {"38.0002 rounds to 39", {.Pct = 38.0002, .W = 300000, .Skat = 100000}, 39, 0, 0, 0, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      SaetKort(f, r.Kort);
      const PersonResultat& p = f.R(1);
      EXPECT_DOUBLE_EQ(p.TraekPct, r.Pct);
      EXPECT_DOUBLE_EQ(p.TraekPctForhoejelse, r.Forhoejelse);
      EXPECT_DOUBLE_EQ(p.BZediRater, r.Rater);
      EXPECT_DOUBLE_EQ(p.BZediRate, r.Rate);
      EXPECT_DOUBLE_EQ(p.FriKort, r.FriKort);
    });
  }
}

// A card dated after the end of liability has no days left: no deduction per day, and no
// division by them.
TEST(VirkSlutSkat, TaxCardAfterTheEndOfLiability) {
  IBeggeProfiler<TSlutFixture>([](TSlutFixture& f) {
    f.Stam.SkplSlut[0] = SD(30, 6, 2009);
    EXPECT_LE(DageTilSkplSlut(1, "010709", f.Stam), 0);
    SaetKort(f, {.W = 300000, .Skat = 100000, .KortDato = SD(1, 7, 2009), .Slut = SD(30, 6, 2009)});
    const PersonResultat& p = f.R(1);
    EXPECT_DOUBLE_EQ(p.DagFradr, 0);
    EXPECT_DOUBLE_EQ(p.MdlFradr, 0);
    EXPECT_GT(p.RestFradr, 0);
    EXPECT_DOUBLE_EQ(p.TraekPct, 38);
  });
}

// 1 000 withheld too much at a rate of 40 % with a middle-tax base of 300 000: the 47 200 left
// below the threshold holds it all, so the free card is the base plus 2 500.
TEST(VirkSlutSkat, TaxCardFreeCardOfAnExcess) {
  IBeggeProfiler<TSlutFixture>([](TSlutFixture& f) {
    SaetKort(f, {.Pct = 40, .W = 60000, .Skat = 0, .Betalt = 1000, .MellGrundlag = 300000});
    EXPECT_DOUBLE_EQ(f.R(1).FriKort, 62500);
    EXPECT_DOUBLE_EQ(f.R(1).TraekPct, 40);
  });
}

// ---- The residual tax ----

struct TRestInd {
  double Skat = 0, Betalt = 0, Felt0364 = 0, Felt1019 = 0, BruttoRest = 0, Kredit = 0;
  uint8_t Felt2901 = 1, Flag2113 = 0, Flag2114 = 0;
};

TEST(VirkSlutSkat, ResidualTaxAndSurcharge) {
  struct TRow {
    const char* Navn;
    TRestInd In;
    double Rest, PctTill, Netto, ModrFoer, ModrMed, NettoEfterModr, Felt1007;
  };
  const TRow rows[] = {
      {"tax and paid tax of 100 000: nothing left", {.Skat = 100000, .Betalt = 100000}, 0, 0, 0, 0, 0, 0, 0},
      {"10 000 owed: surcharge 660", {.Skat = 10000}, 10000, 660, 10660, 0, 0, 10660, 0},
      {"5 000 overpaid with no interest base: credit 30", {.Betalt = 5000}, -5000, -30, -5030, 0, 0, -5030, 0},
      {"5 000 overpaid with an interest base of 8 000: no credit", {.Betalt = 5000, .Felt1019 = 8000}, -5000, 0,
       -5000, 0, 0, -5000, 0},
      {"an advance computation: field 0364 in the residual, the credit left out",
       {.Skat = 10000, .Felt0364 = 2000, .Kredit = 500, .Felt2901 = 2}, 12000, 792, 12792, 0, 0, 12792, 0},
      {"a contribution overpaid by 500, fields 2113 and 2114: set off before the surcharge",
       {.Skat = 10000, .BruttoRest = -500, .Flag2113 = 1, .Flag2114 = 1}, 9500, 627, 10127, 500, 0, 10127, 0},
      {"field 2113 alone: set off after the surcharge",
       {.Skat = 10000, .BruttoRest = -500, .Flag2113 = 1}, 10000, 660, 10660, 0, 500, 10160, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      PersonResultat& p = f.R(1);
      p.ZediIAlt = p.ZediIAltFoerTillaeg = r.In.Skat;
      p.BetaltZedi = r.In.Betalt;
      p.BruttoZediSmRest = r.In.BruttoRest;
      f.SetFelt("0364", 1, r.In.Felt0364);
      f.SetFelt("1019", 1, r.In.Felt1019);
      f.SetBlok(217, 1, r.In.Kredit);
      f.SetFelt("1007", 1, 123);  // a stale value is overwritten
      f.SetByte("2901", 1, r.In.Felt2901);
      f.SetByte("2113", 1, r.In.Flag2113);
      f.SetByte("2114", 1, r.In.Flag2114);
      TRestskat().BeregnRestskat(*f.B, f.B->BResult);
      EXPECT_DOUBLE_EQ(p.Rest, r.Rest);
      EXPECT_DOUBLE_EQ(p.PctTill, r.PctTill);
      EXPECT_DOUBLE_EQ(p.Netto, r.Netto);
      EXPECT_DOUBLE_EQ(p.ModrRestFoerTillaeg, r.ModrFoer);
      EXPECT_DOUBLE_EQ(p.ModrRestMedTillaeg, r.ModrMed);
      EXPECT_DOUBLE_EQ(p.NettoEfterModr, r.NettoEfterModr);
      EXPECT_DOUBLE_EQ(f.Felt("1007", 1), r.Felt1007);
    });
  }
}

// Person 1 owes nothing and has a credit of 3 000; person 2 owes 2 000.
TEST(VirkSlutSkat, CreditPassedBetweenSpouses) {
  struct TRow {
    const char* Navn;
    bool Samlevende;
    double Til, Fra, Felt1007, Rest2, PctTill2;
  };
  const TRow rows[] = {
      {"living together: 2 000 passes", true, 2000, 2000, 1000, 0, 0},
      {"not living together at the year end: nothing passes", false, 0, 0, 3000, 2000, 132},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      f.Sambeskat();
      f.K().SamlevendeUltimo = r.Samlevende;
      f.SetByte("2901", 1, 1);
      f.SetBlok(217, 1, 3000);
      f.R(1).BetaltZedi = 3000;  // the credit counts as paid
      f.R(2).ZediIAlt = f.R(2).ZediIAltFoerTillaeg = 2000;
      TRestskat().BeregnRestskat(*f.B, f.B->BResult);
      EXPECT_DOUBLE_EQ(f.R(1).NegAktieZediTilAegtefaelle, r.Til);
      EXPECT_DOUBLE_EQ(f.R(2).NegAktieZediFraAegtefaelle, r.Fra);
      EXPECT_DOUBLE_EQ(f.R(1).NegAktieZediRest, r.Felt1007);
      EXPECT_DOUBLE_EQ(f.Felt("1007", 1), r.Felt1007);
      EXPECT_DOUBLE_EQ(f.R(1).Rest, 0);
      EXPECT_DOUBLE_EQ(f.R(2).Rest, r.Rest2);
      EXPECT_DOUBLE_EQ(f.R(2).PctTill, r.PctTill2);
    });
  }
}

// ---- The property value tax ----

// A house of person 1 bought in 2005, every value V; the step is the program's, which saves
// nothing.
TEjendomRec SlutHus(double v) {
  TEjendomRec r;
  std::memset(&r, 0, sizeof r);
  r.Art = 2;
  r.IDanmark = 1;
  r.OvertagetDato = SD(1, 6, 2005);
  r.Andel[0] = 100;
  r.Vaerdi2001 = r.Vaerdi2002 = r.VaerdiOktober = v;
  r.HeleVaerdi[0] = r.HeleVaerdi[1] = r.HeleVaerdi[2] = v;
  return r;
}

void BeregnEjendom(TSlutFixture& f, const TEjendomRec& rec) {
  PutEjendomRecord(f.Session, AddEjendom(f.Session, std::make_unique<TSSpcEjdObj>()), rec);
  TEjendomsvaerdiskat().BeregnEjendomsvaerdiskat(*f.B, f.B->BResult);
}

TEST(VirkSlutSkat, PropertyValueTax) {
  struct TRow {
    const char* Navn;
    void (*Saet)(TSlutFixture&, TEjendomRec&);
    double G, R1, R2, P, C, DelAar, Lempelse, Ejendom;
  };
  const TRow rows[] = {
      {"stored kind 0: no tax", [](TSlutFixture&, TEjendomRec& r) { r.Art = 0; }, 0, 0, 0, 0, 0, 0, 0, 0},
      {"stored kind 1: no tax", [](TSlutFixture&, TEjendomRec& r) { r.Art = 1; }, 0, 0, 0, 0, 0, 0, 0, 0},
      {"a value of 4 000 000", [](TSlutFixture&, TEjendomRec& r) { r = SlutHus(4000000); }, 59200, 0, 0, 0, 0, 0, 0,
       59200},
      {"kind 2 acquired before 1 July 1998", [](TSlutFixture&, TEjendomRec& r) { r.FoerJuli1998 = 1; }, 20000, 4000,
       1200, 0, 0, 0, 0, 14800},
      {"kind 3 with one owner-dwelling value",
       [](TSlutFixture&, TEjendomRec& r) { r.Art = 3, r.FoerJuli1998 = 1, r.AntalVaerdier = 1; }, 20000, 4000, 2400,
       0, 0, 0, 0, 13600},
      // 6 000 of the pensioners' reduction; personal income 25 400 above the floor lets 5 % of it
      // fall back.
      {"a single pensioner with personal income 200 000",
       [](TSlutFixture& f, TEjendomRec&) {
         f.K().Alder3112[0] = 70;
         f.B->Grundlag.PersonligIndkomst[0] = 200000;
       },
       20000, 0, 0, 6000, 1270, 0, 0, 15270},
      {"owned 180 days: half deducted", [](TSlutFixture&, TEjendomRec& r) { r.OvertagetDato = SD(30, 6, 2009), r.KoebtIAar = 1; },
       20000, 0, 0, 0, 0, 10000, 0, 10000},
      {"abroad with 3 000 paid there: the credit", [](TSlutFixture&, TEjendomRec& r) {
         r = SlutHus(500000);
         r.IDanmark = 0;
         r.LempelseValg = 4;
         r.UdlSkatBetalt = 3000;
       },
       5000, 0, 0, 0, 0, 0, 3000, 2000},
      {"a manual tax of 5 000 at a share of 50 %", [](TSlutFixture&, TEjendomRec& r) {
         r.Andel[0] = 50;
         r.ManuelZedi[0] = 5000;
         r.FoerJuli1998 = 1;
       },
       5000, 0, 0, 0, 0, 0, 0, 5000},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      TEjendomRec rec = SlutHus(2000000);
      r.Saet(f, rec);
      BeregnEjendom(f, rec);
      const PersonResultat& p = f.R(1);
      EXPECT_DOUBLE_EQ(p.EjdZediFoerNedslag, r.G);
      EXPECT_DOUBLE_EQ(p.EjdNedslagFoer1998, r.R1);
      EXPECT_DOUBLE_EQ(p.EjdNedslagEkstra, r.R2);
      EXPECT_DOUBLE_EQ(p.EjdNedslagPension, r.P);
      EXPECT_DOUBLE_EQ(p.EjdPensionAftrapning, r.C);
      EXPECT_DOUBLE_EQ(p.EjdDelAar, r.DelAar);
      EXPECT_DOUBLE_EQ(p.EjdUdlLempelse, r.Lempelse);
      EXPECT_DOUBLE_EQ(p.EjenZedi, r.Ejendom);
      // Written back into the session's property record.
      TEjendomRec ud;
      GetEjendomRecord(f.Session, 1, ud);
      EXPECT_DOUBLE_EQ(ud.EjdZediAndelNetto[0], r.Ejendom);
    });
  }
}

// Values of 1 500 000, 1 200 000 and none: the smaller, and the total value of the same year.
TEST(VirkSlutSkat, PropertyValueChosen) {
  IBeggeProfiler<TSlutFixture>([](TSlutFixture& f) {
    TEjendomRec rec = SlutHus(0);
    rec.Vaerdi2001 = 1500000;
    rec.Vaerdi2002 = 1200000;
    rec.HeleVaerdi[0] = 1400000;
    rec.HeleVaerdi[1] = 1300000;
    rec.HeleVaerdi[2] = 1100000;
    BeregnEjendom(f, rec);
    TEjendomRec ud;
    GetEjendomRecord(f.Session, 1, ud);
    EXPECT_DOUBLE_EQ(ud.EjdGrundlagBrugt, 1200000);
    EXPECT_DOUBLE_EQ(ud.EjdSamletVaerdiBrugt, 1300000);
    EXPECT_DOUBLE_EQ(f.R(1).EjenZedi, 12000);
  });
}

// ---- The result summary ----

TEST(VirkSlutSkat, SummaryOfTheResidualTax) {
  struct TRow {
    const char* Navn;
    bool SkiftetBo;
    double Rest, Netto, PctTill, NettoEfterModr;
    double m69, m70, m95, m96, m97, m98, m99, m100, m101;
  };
  const TRow rows[] = {
      {"25 000 after the contribution: the part over the limit is paid now", false, 25000, 26000, 1000, 25000, 0,
       25000, 0, 5492.2, 19507.8, 0, 1000, 0, 26000},
      {"exactly at the limit: all carried", false, 19000, 19507.8, 507.8, 19507.8, 0, 19000, 0, 0, 19507.8, 0, 507.8,
       0, 19507.8},
      // A credit of 10 with nothing owed: the side of what is owed, not of a refund.
      {"a residual tax of 0 is not negative", false, 0, -10, -10, -10, 0, 0, 0, 0, 0, 0, 10, 0, 10},
      {"a refund", false, -3000, -3100, -100, -3100, 3000, 0, 3100, 0, 0, 100, 0, 3100, 0},
      {"the deceased of a divided estate: none", true, 25000, 26000, 1000, 25000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"the deceased of a divided estate, a refund: none", true, -3000, -3100, -100, -3100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Navn);
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      f.K().Gift = 1;
      f.K().SkiftetBo = f.K().Doedsfald = r.SkiftetBo;
      f.K().AfdoedPerson = r.SkiftetBo ? 1 : 0;
      PersonResultat& p = f.R(1);
      p.Rest = r.Rest;
      p.Netto = r.Netto;
      p.PctTill = r.PctTill;
      p.NettoEfterModr = r.NettoEfterModr;
      Summer s;
      GetResultatBeloeb(*f.B, s, f.B->BResult, 1);
      EXPECT_DOUBLE_EQ(s[69][1], r.m69);
      EXPECT_DOUBLE_EQ(s[70][1], r.m70);
      EXPECT_DOUBLE_EQ(s[95][1], r.m95);
      EXPECT_NEAR(s[96][1], r.m96, 1e-9);
      EXPECT_NEAR(s[97][1], r.m97, 1e-9);
      EXPECT_DOUBLE_EQ(s[98][1], r.m98);
      EXPECT_DOUBLE_EQ(s[99][1], r.m99);
      EXPECT_DOUBLE_EQ(s[100][1], r.m100);
      EXPECT_DOUBLE_EQ(s[101][1], r.m101);
    });
  }
}

// The amounts of entries 7 to 10 and 12 belong to the first business scheme; under any other,
// or none, they are entries 43 to 47.
TEST(VirkSlutSkat, SummaryMovesTheFirstSchemesAmounts) {
  const char* felter[] = {"0237", "0246", "0213", "0488", "0297"};
  const int fra[] = {7, 8, 9, 10, 12};
  const double vaerdi[] = {1000, 2000, 3000, -400, 600};
  for (uint8_t ordning : {0, 1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "scheme " << int(ordning));
    IBeggeProfiler<TSlutFixture>([&](TSlutFixture& f) {
      for (int i = 0; i < 5; ++i) f.SetFelt(felter[i], 1, i == 3 ? 400 : vaerdi[i]);
      f.SetByte("0184", 1, ordning);
      Summer s;
      GetResultatBeloeb(*f.B, s, f.B->BResult, 1);
      for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(fra[i]);
        EXPECT_DOUBLE_EQ(s[fra[i]][1], ordning == 1 ? vaerdi[i] : 0);
        EXPECT_DOUBLE_EQ(s[43 + i][1], ordning == 1 ? 0 : vaerdi[i]);
      }
    });
  }
}

}  // namespace
