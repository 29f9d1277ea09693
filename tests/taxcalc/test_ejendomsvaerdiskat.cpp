// Property value tax: the tax of one property and person, the choice of valuation, the
// limitation of the increase, and the step over the customer's properties.
#include <gtest/gtest.h>

#include <cstring>

#include "base/numdate.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "taxcalc/results/ejendomsvaerdiskat.h"
#include "tests/taxcalc/trintestutil.h"

namespace {

TEjendomRec NyEjendom() {
  TEjendomRec r;
  std::memset(&r, 0, sizeof r);
  r.Art = 2;
  r.IDanmark = 1;
  return r;
}

TBerParamRec Enlig() {
  TBerParamRec k;
  std::memset(&k, 0, sizeof k);
  k.Pensionsalder[0] = k.Pensionsalder[1] = 65;
  k.Alder3112[0] = k.Alder3112[1] = 40;
  return k;
}

struct TEnEjendomCase {
  const char* Navn;
  uint8_t Art;
  double V, W;
  int32_t D;
  void (*Saet)(TEjendomRec&, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&);
  double G, R1, R2, P, C, S, F, DelAar;
  double Ejendom;  // tax after reductions and prorations
};

void Intet(TEjendomRec&, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) {}

const TEnEjendomCase cEnEjendom[] = {
    {"Enfamiliehus2mio", 1, 2000000, 0, 360, Intet, 20000, 0, 0, 0, 0, 0, 0, 0, 20000},
    {"Progression4mio", 1, 4000000, 0, 360, Intet, 59200, 0, 0, 0, 0, 0, 0, 0, 59200},
    {"Foer1998", 1, 2000000, 0, 360, [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.FoerJuli1998 = 1; },
     20000, 4000, 1200, 0, 0, 0, 0, 0, 14800},
    {"TofamilieEnVaerdiLoft2400", 8, 2000000, 3000000, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.FoerJuli1998 = 1, r.AntalVaerdier = 1; },
     20000, 4000, 2400, 0, 0, 0, 0, 0, 13600},
    {"TofamilieToVaerdierLoft1200", 8, 2000000, 3000000, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.FoerJuli1998 = 1, r.AntalVaerdier = 2; },
     20000, 4000, 1200, 0, 0, 0, 0, 0, 14800},
    {"EjerlejlighedIntetEkstra", 2, 2000000, 0, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.FoerJuli1998 = 1; },
     20000, 4000, 0, 0, 0, 0, 0, 0, 16000},
    {"FredetIntetEkstra", 1, 2000000, 0, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.FoerJuli1998 = 1, r.Fredet = 1; },
     20000, 4000, 0, 0, 0, 0, 0, 0, 16000},
    {"PensionistSommerhusAftrapning", 4, 1000000, 0, 360,
     [](TEjendomRec&, TBerParamRec& k, TEjdZediPersoner& e, TEjdZediInput&) {
       k.Alder3112[0] = 66;
       e.PA[0] = e.PA1[0] = true;
       e.PersonligIndkomst[0] = 194600;
     },
     10000, 0, 0, 2000, 1000, 0, 0, 0, 9000},
    {"BegraensetSkattepligtIntetPensionsnedslag", 1, 1000000, 0, 360,
     [](TEjendomRec&, TBerParamRec& k, TEjdZediPersoner& e, TEjdZediInput&) {
       k.BegrSkattepligt = 1;
       e.PA[0] = true;
     },
     10000, 0, 0, 0, 0, 0, 0, 0, 10000},
    {"Begraensning", 1, 1500000, 0, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput& in) {
       r.BrugBegraensning = 1;
       in.SidsteAarsZedi = 10000;
     },
     15000, 0, 0, 0, 0, 2600, 0, 0, 12400},
    {"BegraensningIkkeVedKoebIAar", 1, 1500000, 0, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput& in) {
       r.BrugBegraensning = 1, r.KoebtIAar = 1;
       in.SidsteAarsZedi = 10000;
     },
     15000, 0, 0, 0, 0, 0, 0, 0, 15000},
    {"FastfrossetStoerreEndBegraensning", 1, 1500000, 0, 360,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput& in) {
       r.BrugBegraensning = 1, r.BrugFastfrosset = 1;
       in.SidsteAarsZedi = 10000;
       in.FastFrossetNedslag = 4000;
     },
     15000, 0, 0, 0, 0, 0, 4000, 0, 11000},
    {"Ejet300Dage", 1, 2000000, 0, 300, Intet, 20000, 0, 0, 0, 0, 0, 0, 3333, 16667},
    {"Ejet0Dage", 1, 2000000, 0, 0, Intet, 20000, 0, 0, 0, 0, 0, 0, 20000, 0},
    {"ProrationerAfkortes", 1, 2000000, 0, 180,
     [](TEjendomRec& r, TBerParamRec&, TEjdZediPersoner&, TEjdZediInput&) { r.DageUdlejHel = 300, r.DageUbeboelig = 360; },
     20000, 0, 0, 0, 0, 0, 0, 10000, 0},
    {"IngenEjendom", 0, 2000000, 0, 360, Intet, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"VaerdiUnder1", 1, 0.5, 0.5, 360, Intet, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST(EjendomsvaerdiskatEnEjendom, Tabel) {
  for (const TEnEjendomCase& c : cEnEjendom) {
    SCOPED_TRACE(c.Navn);
    TEjendomRec rec = NyEjendom();
    TBerParamRec k = Enlig();
    TEjdZediPersoner e;
    TEjdZediInput in;
    in.ArtKode = c.Art, in.V = c.V, in.W = c.W, in.D = c.D;
    c.Saet(rec, k, e, in);
    const TEjdZediResultat r = BeregnEjendomsvaerdiskat(StandardEjdZediTabeller(), in, rec, k, e);
    EXPECT_EQ(r.EjdZediFoerNedslag, c.G);
    EXPECT_EQ(r.EjdNedslagFoer1998, c.R1);
    EXPECT_EQ(r.EjdNedslagEkstra, c.R2);
    EXPECT_EQ(r.EjdNedslagPension, c.P);
    EXPECT_EQ(r.EjdPensionAftrapning, c.C);
    EXPECT_EQ(r.EjdBegraensning, c.S);
    EXPECT_EQ(r.EjdFastFrossetNedslag, c.F);
    EXPECT_EQ(r.EjdDelAar, c.DelAar);
    const double ejendom = r.EjdZediFoerNedslag - r.EjdNedslagFoer1998 - r.EjdNedslagEkstra - r.EjdNedslagPension +
                           r.EjdPensionAftrapning - r.EjdBegraensning - r.EjdFastFrossetNedslag - r.EjdDelAar -
                           r.EjdUdlejetDel - r.EjdUdlejetHel - r.EjdErhvUdlejning - r.EjdErhvervsDel - r.EjdUbeboelig;
    EXPECT_EQ(ejendom, c.Ejendom);
  }
}

// The prorations never take more than the rounded annual tax, also when they overlap.
TEST(EjendomsvaerdiskatEnEjendom, ProrationerOverstigerIkkeSkatten) {
  TEjendomRec rec = NyEjendom();
  rec.DageUdlejHel = 300;
  rec.DageErhvUdlejFlereAar = 300;
  rec.DageUbeboelig = 300;
  TEjdZediInput in;
  in.ArtKode = 1, in.V = 2000000, in.D = 360;
  const TEjdZediResultat r = BeregnEjendomsvaerdiskat(StandardEjdZediTabeller(), in, rec, Enlig(), {});
  EXPECT_EQ(r.EjdUdlejetHel, 16667);
  EXPECT_EQ(r.EjdErhvUdlejning, 3333);
  EXPECT_EQ(r.EjdUbeboelig, 0);
}

TEST(EjendomsvaerdiskatEnEjendom, NaesteAarMedPensionsnedslagEfterAlderNaesteAar) {
  TEjendomRec rec = NyEjendom();
  TBerParamRec k = Enlig();
  TEjdZediPersoner e;
  e.PA1[0] = true;  // 64 now, 65 next year
  TEjdZediInput in;
  in.ArtKode = 1, in.V = 1000000;
  const TEjdZediResultat r = BeregnEjendomsvaerdiskat(StandardEjdZediTabeller(), in, rec, k, e);
  EXPECT_EQ(r.EjdNedslagPension, 0);
  EXPECT_EQ(r.EjdVrdZediTilNaesteAar, 10000 - 4000);
}

TEST(EjendomsvaerdiskatBegraensning, Varianter) {
  EXPECT_EQ(BegraensStigning(false, 10000, 15000, 0, 0, 0), 2600);
  EXPECT_EQ(BegraensStigning(true, 10000, 15000, 0, 0, 0), 3900);
  EXPECT_EQ(BegraensStigning(false, 10000, 11000, 0, 0, 0), 0);
  EXPECT_EQ(BegraensStigning(false, -500, 3000, 0, 0, 0), 600);
}

TEST(EjendomsvaerdiskatAftrapning, EnligOgPar) {
  TBerParamRec k = Enlig();
  TEjdZediPersoner e;
  e.PersonligIndkomst[0] = 150000;
  e.Kapitalindkomst[0] = -20000;  // negative capital income does not count
  e.X[0] = 35000;                 // 30 000 above the single person's floor
  e.A[0] = 14600;
  EXPECT_DOUBLE_EQ(PensionAftrapning(StandardEjdZediTabeller(), 8, 1, k, e), 0.05 * 20000);
  k.Gift = k.SamlevendeUltimo = 1;
  e.PersonligIndkomst[1] = 100000;
  e.Kapitalindkomst[1] = 30000;  // the couple's capital income is netted first
  EXPECT_DOUBLE_EQ(PensionAftrapning(StandardEjdZediTabeller(), 8, 2, k, e),
                   0.05 * (10000 + 250000 + 25000 + 14600 - 268600));
  k.UskiftetBo = 1;
  EXPECT_DOUBLE_EQ(PensionAftrapning(StandardEjdZediTabeller(), 8, 2, k, e), 0);
}

struct TVaelgCase {
  const char* Navn;
  uint8_t Kode;
  double V1, V2, V3;
  double Vaerdi;
  uint8_t KodeEfter;
};
const TVaelgCase cVaelg[] = {
    {"Mindste2002", 0, 2500000, 2400000, 2600000, 2400000, 2},
    {"Lige2001Og2002Giver2001", 0, 2400000, 2400000, 2600000, 2400000, 1},
    {"Lige2001Og2002UdenAktuel", 0, 2400000, 2400000, 0, 2400000, 2},
    {"AktuelVinderLige", 0, 2400000, 2400000, 2400000, 2400000, 3},
    {"IngenOver0", 0, 0, -5, 0, 0, 0},
    {"Kode1", 1, 1, 2, 3, 1, 1},
    {"Kode3", 3, 1, 2, 3, 3, 3},
    {"AndenKode", 7, 1, 2, 3, 0, 7},
};
TEST(EjendomsvaerdiskatVaelg, Tabel) {
  for (const TVaelgCase& c : cVaelg) {
    SCOPED_TRACE(c.Navn);
    uint8_t kode = c.Kode;
    EXPECT_EQ(VaelgEjendomsvaerdi(kode, c.V1, c.V2, c.V3), c.Vaerdi);
    EXPECT_EQ(kode, c.KodeEfter);
  }
}

TEST(EjendomsvaerdiskatPeriode, KoebOgSalgIAaret) {
  const uint16_t jan1 = EncodeDateNum(1, 1, 2009), dec31 = EncodeDateNum(31, 12, 2009);
  const uint16_t koeb = EncodeDateNum(31, 3, 2009), ind = EncodeDateNum(14, 4, 2009);
  TEjendomPeriode p = GetEjendomPeriode(jan1, dec31, koeb, NoDateNum, NoDateNum, NoDateNum, true, false);
  EXPECT_EQ(p.BrugFra, EncodeDateNum(1, 4, 2009));
  p = GetEjendomPeriode(jan1, dec31, koeb, NoDateNum, ind, NoDateNum, true, false);
  EXPECT_EQ(p.BrugFra, EncodeDateNum(15, 4, 2009));
  const uint16_t salg = EncodeDateNum(30, 9, 2009), ud = EncodeDateNum(31, 8, 2009);
  p = GetEjendomPeriode(jan1, dec31, EncodeDateNum(1, 1, 2005), salg, NoDateNum, ud, false, true);
  EXPECT_EQ(p.BrugFra, EncodeDateNum(1, 1, 2009));
  EXPECT_EQ(p.BrugTil, ud);
  EXPECT_EQ(Days360(p.AarStart, p.AarSlut, p.BrugFra, p.BrugTil), 240);
  EXPECT_EQ(EjendomDage360(p), 240);
}

// A shifted income year 1.7.2009-30.6.2010: a house bought 1.10.2009 is owned to the year's end
// on 30.6.2010, not to 31.12.2009.
TEST(EjendomsvaerdiskatPeriode, ForskudtIndkomstAar) {
  const uint16_t start = EncodeDateNum(1, 7, 2009), slut = EncodeDateNum(30, 6, 2010);
  const TEjendomPeriode p =
      GetEjendomPeriode(start, slut, EncodeDateNum(1, 10, 2009), NoDateNum, NoDateNum, NoDateNum, true, false);
  EXPECT_EQ(p.AarStart, start);
  EXPECT_EQ(p.BrugFra, EncodeDateNum(2, 10, 2009));
  EXPECT_EQ(p.BrugTil, slut);
  EXPECT_EQ(EjendomDage360(p), 89 + 180);
}

// ---- The step over the customer's properties ----

class EjendomsTrin : public TrinTest {
public:
  void SetUp() override {
    TrinTest::SetUp();
    for (int i = 0; i < 2; ++i) {
      K().Pensionsalder[i] = 65;
      K().Alder3112[i] = 40;
      B->Grundlag.BeregnPerson[i] = 1;
    }
  }
  int Tilfoej(const TEjendomRec& rec) {
    auto linje = std::make_unique<TSSpcEjdObj>();
    const int n = AddEjendom(Session, std::move(linje));
    PutEjendomRecord(Session, n, rec);
    return n;
  }
  TEjendomRec Hent(int n) {
    TEjendomRec r;
    GetEjendomRecord(Session, n, r);
    return r;
  }
  static TEjendomRec Hus(double vaerdi) {
    TEjendomRec r = NyEjendom();
    r.OvertagetDato = EncodeDateNum(1, 6, 2005);
    r.Andel[0] = 100;
    r.Vaerdi2001 = r.Vaerdi2002 = r.VaerdiOktober = vaerdi;
    r.HeleVaerdi[0] = r.HeleVaerdi[1] = r.HeleVaerdi[2] = vaerdi;
    return r;
  }
  void Beregn() {
    TEjendomsvaerdiskat trin;
    trin.GemKunde = [&](TKundeSession&) { ++Gemt; return true; };
    trin.BeregnEjendomsvaerdiskat(*B, B->BResult);
  }
  int Gemt = 0;
};

TEST_F(EjendomsTrin, EnligEnfamiliehus) {
  R(1).EjenZedi = 99;  // a stale value does not survive
  Tilfoej(Hus(2000000));
  Beregn();
  EXPECT_EQ(R(1).EjenZedi, 20000);
  EXPECT_EQ(R(1).EjdZediFoerNedslag, 20000);
  EXPECT_EQ(R(2).EjenZedi, 0);
  const TEjendomRec r = Hent(1);
  EXPECT_EQ(r.EjdZediAndelNetto[0], 20000);
  EXPECT_EQ(r.EjdZediEjendom[0], 20000);
  EXPECT_EQ(r.EjdZediHelaar[0], 20000);
  EXPECT_EQ(r.EjdDage[0], 360);
  EXPECT_EQ(r.EjdGrundlagBrugt, 2000000);
  EXPECT_EQ(r.EjdSamletVaerdiBrugt, 2000000);
  EXPECT_EQ(r.Person1Ejer, 1);
  EXPECT_EQ(r.VisPerson2, 0);
  EXPECT_EQ(r.EjdVrdZediTilNaesteAar[0], 20000);
  EXPECT_EQ(r.EjdZediAndelNetto[1], 0);
  EXPECT_EQ(Gemt, 1);
}

TEST_F(EjendomsTrin, UdenEjendommeNulOgGemt) {
  R(1).EjdNedslagPension = 5;
  R(2).EjenZedi = 7;
  Beregn();
  EXPECT_EQ(R(1).EjdNedslagPension, 0);
  EXPECT_EQ(R(2).EjenZedi, 0);
  EXPECT_EQ(Gemt, 1);
}

TEST_F(EjendomsTrin, HalvtHverMedOgUdenPensionsnedslag) {
  Sambeskat();
  TEjendomRec h = Hus(2000001);
  h.Andel[0] = h.Andel[1] = 50;
  Tilfoej(h);
  Beregn();
  EXPECT_EQ(R(1).EjenZedi, 10000);  // 20 000.01 rounds to 20 000, each half rounded
  EXPECT_EQ(R(2).EjenZedi, 10000);
  EXPECT_EQ(Hent(1).VisPerson2, 0);

  K().Gift = K().SamlevendeUltimo = 0;  // only person 2 is a pensioner now
  K().Alder3112[1] = 70;
  Beregn();
  const TEjendomRec r = Hent(1);
  EXPECT_EQ(r.VisPerson2, 1);
  EXPECT_EQ(R(2).EjdNedslagPension, 3000);
  EXPECT_EQ(R(1).EjdNedslagPension, 0);
}

TEST_F(EjendomsTrin, ManueltBeloebOgAfdoedIUskiftetBo) {
  TEjendomRec h = Hus(2000000);
  h.Andel[0] = h.Andel[1] = 50;
  h.ManuelZedi[0] = 6000;
  Tilfoej(h);
  K().UskiftetBo = 1;
  K().AfdoedPerson = 2;
  Beregn();
  const TEjendomRec r = Hent(1);
  EXPECT_EQ(r.EjdZediFoerNedslag[0], 12000);
  EXPECT_EQ(R(1).EjenZedi, 6000);
  EXPECT_EQ(r.EjdZediFoerNedslag[1], 0);
  EXPECT_EQ(R(2).EjenZedi, 0);
}

TEST_F(EjendomsTrin, UdlandLempelse) {
  struct {
    const char* Navn;
    uint8_t Metode;
    double Lempelse;
  } const cases[] = {{"Credit", 4, 3000}, {"ExemptionNy", 2, 5000}, {"IngenValgt", 0, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    SetUp();
    TEjendomRec h = Hus(500000);
    h.IDanmark = 0;
    h.LempelseValg = c.Metode;
    h.UdlSkatBetalt = 3000;
    Tilfoej(h);
    Beregn();
    EXPECT_EQ(R(1).EjdUdlLempelse, c.Lempelse);
    EXPECT_EQ(R(1).EjenZedi, 5000 - c.Lempelse);
    EXPECT_EQ(Hent(1).EjdLempelseAndel[0], c.Lempelse);
  }
}

TEST_F(EjendomsTrin, PersonUdenBeregningFaarIntet) {
  TEjendomRec h = Hus(2000000);
  h.Andel[0] = h.Andel[1] = 50;
  Tilfoej(h);
  B->Grundlag.BeregnPerson[1] = 0;
  Beregn();
  EXPECT_EQ(R(1).EjenZedi, 10000);
  EXPECT_EQ(R(2).EjenZedi, 0);
  const TEjendomRec r = Hent(1);
  EXPECT_EQ(r.EjdZediFoerNedslag[1], 0);
  EXPECT_EQ(r.EjdDage[1], 0);
}

TEST_F(EjendomsTrin, FejletGemningStopper) {
  Tilfoej(Hus(2000000));
  TEjendomsvaerdiskat trin;
  trin.GemKunde = [](TKundeSession&) { return false; };
  EXPECT_THROW(trin.BeregnEjendomsvaerdiskat(*B, B->BResult), Exception);
}

}  // namespace

namespace {
// A trial computation runs on a copy of the customer: saving it would write trial figures into
// the customer's file.
TEST_F(EjendomsTrin, TrialComputationComputesButNeverSaves) {
  Tilfoej(Hus(2000000));
  B->Proeveberegning = true;
  Beregn();
  EXPECT_EQ(R(1).EjenZedi, 20000);
  EXPECT_EQ(Gemt, 0);
  B->Proeveberegning = false;
  Beregn();
  EXPECT_EQ(Gemt, 1);
}
}  // namespace
