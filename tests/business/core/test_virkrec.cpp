// The business records' routines: the schedule's derived lines, the persons' status and
// interval, the spouse's share of the return basis and the customer part's name and stamps.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "virktestutil.h"

namespace {

TEST(VirkRec, ScheduleDerivedLinesWorkedByHand) {
  TVirkFixture f;
  TVirkRecord& v = f.Virk();
  double* a = nullptr;
  double x[cSkemaAntal] = {};
  a = x;
  // Profit and loss.
  a[0] = 1000; a[1] = 100; a[2] = 50; a[3] = 20; a[4] = 30; a[5] = 40; a[6] = 60;
  a[7] = 15; a[8] = 5; a[9] = 12; a[10] = 7; a[60] = 3; a[61] = 2;
  a[13] = 80; a[14] = 999;  // a14 is always 0
  a[15] = 1; a[20] = 2; a[21] = 4; a[25] = 8;
  // Balance.
  a[27] = 500; a[28] = 200; a[29] = 50; a[30] = 70; a[31] = 30;
  a[32] = 90; a[33] = 40; a[34] = 60; a[35] = 100; a[36] = 10;
  a[39] = 450; a[40] = 5; a[48] = 6;
  a[50] = 300; a[52] = 10; a[53] = 20; a[54] = 30; a[55] = 40; a[56] = 50; a[57] = 60;
  std::memcpy(v.SkemaBeloeb, x, sizeof x);
  UpdateVirkSkemaStatus(f.S, 1);
  std::memcpy(x, v.SkemaBeloeb, sizeof x);
  // 1000-100-50-20-30-40-60+15-5+12-7+3+2
  EXPECT_EQ(a[11], 720);
  EXPECT_EQ(a[12], 60);
  EXPECT_EQ(a[14], 0);
  // 720+60-80 + (1+2+4+8)
  EXPECT_EQ(a[26], 715);
  // 500+200+50+70+30-90-40-60-100-10
  EXPECT_EQ(a[37], 550);
  EXPECT_EQ(a[38], 500);
  EXPECT_EQ(a[45], 40);
  // 550-500 + 450+5+40(a45)+6
  EXPECT_EQ(a[49], 551);
  EXPECT_EQ(a[51], 720);
  // 300+720+10+20-30-40+50-60
  EXPECT_EQ(a[58], 970);
  EXPECT_EQ(a[59], 550);

  // Key figures from the schedule.
  v.HovedtalKilde = 2;
  UpdateVirkHovedtalFraSkema(f.S);
  const THovedtalBlok h = v.Hovedtal;
  EXPECT_EQ(h.V[htRenteindtaegter], 12);       // a9 + a24
  EXPECT_EQ(h.V[htRenteudgifter], -1);         // a10 - a25
  EXPECT_EQ(h.V[htResultatFoerRenter], 715 - 3 - 2 - 4 - 12 - 1);
  EXPECT_EQ(h.V[htMellemregning], 40);
  EXPECT_EQ(h.V[htIndestaaendeEfterModregning], 511);
  EXPECT_EQ(h.V[htSkattemaessigtIndestaaende], 551);
  EXPECT_EQ(h.V[htResultat], h.V[htResultatFoerRenter] + 12 + 1);
}

TEST(VirkRec, SpouseShareOfTheReturnBasisFollowsWhoRunsTheBusiness) {
  struct {
    uint8_t Driver;
    double Andel;
  } cases[] = {{2, 0.6}, {1, 0.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Driver));
    TVirkFixture f;
    f.Virk(c.Driver, 60);
    UpdateVirkPersoner(f.S);
    TVirkPersonRec& p = f.S.Person(c.Driver);
    p.VSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 100000;
    UpdateOverskudsdisponering(f.S);
    EXPECT_DOUBLE_EQ(p.VSOOplysninger.V[vsoAfkastgrundlagPrimo], 100000);
    EXPECT_DOUBLE_EQ(p.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle], c.Andel * 100000);
  }
}

TEST(VirkRec, PersonIntervalAndStatus) {
  TVirkFixture f;
  uint8_t a = 0, b = 0;
  GetPersonInterval(f.S, a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);  // empty
  f.Virk(2);
  UpdateVirkPersoner(f.S);
  GetPersonInterval(f.S, a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(f.S.Person(2).AntalVirksomheder, 1);
  // Person 1 has no businesses: marked, its sums cleared except the two KAO information amounts.
  EXPECT_EQ(f.S.Person(1).DispositionGodkendt, 1);
  EXPECT_EQ(f.S.Virk(1).ErhvervsdrivendeAdresse[2].Get(), "8200 Aarhus N");
  // A positive sum of last year's disposed business counts as business data.
  f.S.Person(1).AfstaaetSidsteAar.V[6] = 0.6;
  f.S.Person(1).KapitalindkomstUdenforVirk = 5;
  f.S.Person(1).HovedtalSum.V[0] = 7;
  UpdateVirkPersoner(f.S);
  EXPECT_EQ(f.S.Person(1).HarVirksomhed, 1);
  EXPECT_EQ(f.S.Person(1).AfstaaetSidsteAar.V[cBeloeb7Sum], 1);
  f.S.Person(1).AfstaaetSidsteAar = TBeloeb7{};
  UpdateVirkPersoner(f.S);
  EXPECT_EQ(f.S.Person(1).HarVirksomhed, 0);
  EXPECT_EQ(f.S.Person(1).KapitalindkomstUdenforVirk, 5);
  EXPECT_EQ(f.S.Person(1).HovedtalSum.V[0], 0);
  // A nameless first business: nobody has business data.
  f.S.Virk(1).VirkNavnZedi.Clear();
  UpdateVirkPersoner(f.S);
  EXPECT_EQ(f.S.Person(2).AntalVirksomheder, 0);
}

TEST(VirkRec, CustomerNameStaysInItsAreaAndOnlyANewRecordGetsACreationStamp) {
  TVirkFixture f;
  TVirkKundeRecord& k = f.S.VirkKunde();
  EXPECT_EQ(k.NextVirkId, 1);
  EXPECT_EQ(k.OprettetAf.Get(), "TST");
  EXPECT_EQ(k.PrintVirk[19], 2);
  const uint16_t oprettet = k.OprettetDato;
  f.S.OperatoerInitialer = "XY";
  InitVirkKunde(f.S, false, std::string(90, 'N'));
  EXPECT_EQ(std::string(k.Navn, 80), std::string(80, 'N'));
  EXPECT_EQ(k.OprettetAf.Get(), "TST");
  EXPECT_EQ(k.OprettetDato, oprettet);
  EXPECT_EQ(k.AendretAf.Get(), "XY");
  EXPECT_EQ(k.NextVirkId, 1);  // head fields after the name are untouched
  InitVirkKunde(f.S, false, "Bo");
  EXPECT_EQ(std::string(k.Navn, 4), std::string("Bo\0\0", 4));
}

TEST(VirkRec, RateBucketsRoundGrossUpAndTax) {
  TBeloeb7 b{};
  b.V[0] = 10.5;
  b.V[6] = 75000;
  b.V[8] = 9;  // the spare is left alone
  TBeloeb7 brutto{}, zedi{};
  RoundBeloeb7(b);
  EXPECT_EQ(b.V[0], 11);
  EXPECT_EQ(b.V[cBeloeb7Sum], 75011);
  BeregnBruttoBeloeb7(b, brutto);
  EXPECT_EQ(brutto.V[6], 100000);
  EXPECT_EQ(brutto.V[0], 22);
  BeregnVirkZedi7(brutto, zedi);
  EXPECT_EQ(zedi.V[6], -25000);
  EXPECT_EQ(zedi.V[cBeloeb7Sum], -25011);
  EXPECT_EQ(b.V[8], 9);
}

TEST(VirkRec, ResetKeepsTheInputsAndClearingFollowsLastYearsScheme) {
  struct {
    uint8_t Ordning, SidsteAar;
    bool KonjBeholdt, KonjPrimoBeholdt, OpsparetBeholdt;
  } cases[] = {{cOrdningKAO, cOrdningVSO, true, false, true},
               {cOrdningVSO, cOrdningKAO, false, true, false},
               {cOrdningPSL, cOrdningIngen, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Ordning) * 10 + c.SidsteAar);
    TVirkFixture f;
    f.Virk();
    TVirkPersonRec& p = f.S.Person(1);
    p.Ordning = c.Ordning;
    p.OrdningSidsteAar = c.SidsteAar;
    p.OverfoertMedarbejdendeAegtefaelle = 11;
    p.KapitalafkastOverfoertPI = 12;
    p.Haevning = 13;
    p.HenlaeggelseKonjunktur = 14;
    p.IndtaegtsfoertKonj.V[4] = 15;
    p.PersonligIndkomstVirksomhed = 16;
    p.DispositionGodkendt = 1;
    p.VSOOplysninger.V[vsoHensatSenereHaevningUltimo] = 17;
    p.KonjHenlPrimo.V[0] = 18;
    p.OpsparetOverskudPrimo.V[0] = 19;
    p.AfstaaetSidsteAar.V[0] = 20;
    ResetPersonVirkData(f.S);
    EXPECT_EQ(p.OverfoertMedarbejdendeAegtefaelle, 11);
    EXPECT_EQ(p.KapitalafkastOverfoertPI, 12);
    EXPECT_EQ(p.Haevning, 0);
    EXPECT_EQ(p.HenlaeggelseKonjunktur, c.KonjBeholdt ? 14 : 0);
    EXPECT_EQ(p.IndtaegtsfoertKonj.V[cBeloeb5Sum], c.KonjBeholdt ? 15 : 0);
    EXPECT_EQ(p.PersonligIndkomstVirksomhed, 0);
    EXPECT_EQ(p.DispositionGodkendt, 0);
    EXPECT_EQ(p.VSOOplysninger.V[vsoHensatSenereHaevningUltimo], 0);
    ClearIkkeValgteOrdninger(f.S, 1);
    EXPECT_EQ(p.KonjHenlPrimo.V[0], c.KonjPrimoBeholdt ? 18 : 0);
    EXPECT_EQ(p.OpsparetOverskudPrimo.V[0], c.OpsparetBeholdt ? 19 : 0);
    EXPECT_EQ(p.AfstaaetSidsteAar.V[0], c.OpsparetBeholdt ? 20 : 0);
  }
}

// A reset of the computed results takes the wished personal income and the other VSO choices
// with it; the notice names what was lost, and says nothing when nothing was given.
TEST(VirkRec, TheResetNamesTheChoicesItTookAway) {
  TVirkFixture f;
  f.Virk();
  std::array<TVirkPersonRec, 2> foer = {f.S.Person(1), f.S.Person(2)};
  ResetPersonVirkData(f.S);
  EXPECT_EQ(TabteDispositionsValg(foer, f.S), "");
  f.S.Person(1).OensketPersonligIndkomst = 342611;
  f.S.Person(2).OensketHaevningGenindskud = 10000;
  f.S.Person(2).OverfoertMedarbejdendeAegtefaelle = 5000;  // kept by the reset
  foer = {f.S.Person(1), f.S.Person(2)};
  ResetPersonVirkData(f.S);
  EXPECT_EQ(TabteDispositionsValg(foer, f.S),
            "Ændringen af virksomhedsdata har nulstillet_overskudsdisponeringens valg:"
            "_Person 1: Ønsket personlig indkomst          342.611"
            "_Person 2: Ønsket hævning og genindskud i året           10.000"
            "__Valgene skal angives igen i overskudsdisponeringen.");
}

}  // namespace
