// The computation entry: context from the master data, per-person set-up and the order of the
// main body, with recording fakes in place of the steps other units provide.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "ikkegivet.h"
#include "taxcalc/driver/zediberegning.h"
#include "alletrin.h"

namespace {

using Log = std::vector<std::string>;

struct TFakeTjenester : IStamTjenester {
  int32_t Dage[2] = {365, 365};
  bool DelaarOmregn[2] = {false, false};
  bool DelaarHelaar[2] = {false, false};
  int32_t KirkeDage[2] = {365, 365};
  TKommuneSatser Kommune{101, 0, 0.8, 25.0, "Testrup"};
  int Alder = 40;
  int BidragKald = 0;
  bool Kopieret = false;

  int32_t GetLiableDays(int p) override { return Dage[p - 1]; }
  int32_t CalcLiableMonths(int p) override { return Dage[p - 1] == 365 ? 12 : 6; }
  bool HarDelaarsDage(int p) override { return Dage[p - 1] != 365; }
  bool IsPartYearToConvert(int p) override { return DelaarOmregn[p - 1]; }
  bool IsPartYearEnteredAsHelaar(int p) override { return DelaarHelaar[p - 1]; }
  int32_t TaelKirkeDage(int p) override { return KirkeDage[p - 1]; }
  int GetAlderFromCpr(uint16_t, const std::string&) override { return Alder; }
  int GetPensionsalder(const std::string&) override { return 65; }
  TKommuneSatser GetKommuneSatser(bool, int16_t) override { return Kommune; }
  void SaetBidragsSatsPerson(int, int, int, int, int, int) override { ++BidragKald; }
  void KopierBidragsSatser() override { Kopieret = true; }
  double GetFeltSats(int16_t nr) override { return nr == 411 ? 0 : 0.08; }
  double GetAarSats(int, int, bool, bool, int) override { return 0.08; }
  bool HasUdlandBeloeb(int, int) override { return false; }
  void CalcHelaarsBeloebPair(const char*, TFeltCelle&, int) override {}
};

// Every step of the other units: records its call; the kernel writes figures that tell which
// person it computed and sets every rate of slot 1.
struct TOptager : IZediSummer, IValidering, IZediKerne, IEjendomsvaerdiskat, IPeriodeBeregning,
                  IVirkOrdning, IFaellesVirkTrin, ISenTrin, IUnderskud, IBidragsTal, IRestskat,
                  ISkattekort {
  Log L;
  bool Gyldig = true;
  bool KastIKerne = false;
  double Overtaget[2] = {0, 0};

  void UpdateZediSummer(TZediBeregning&) override { L.push_back("summer"); }
  bool ValidateAlleData(TZediBeregning&, bool vis) override {
    L.push_back(std::string("kontrol ") + (vis ? "vis" : "skjul"));
    return Gyldig;
  }
  void Beregn(TZediBeregning& b, int m, TResultatPar& res) override {
    L.push_back("kerne " + std::to_string(m) + " slot1=" + std::to_string(b.PersonISlot(1)) +
                " slot2=" + std::to_string(b.PersonISlot(2)) +
                " beregn=" + std::to_string(b.Grundlag.BeregnPerson[0]) + std::to_string(b.Grundlag.BeregnPerson[1]));
    if (KastIKerne) throw ERangeError("Person uden for 1..2: 3");
    res[1].Bundskat = 1000 * m + 0.4;
    res[1].Sundskat = 100 * m;
    res[1].NegZediIndkRest = -10 * m;
    res[1].ZediIAlt = 5000 * m;
    res[1].Zazi += 10 * m;  // a member the pass adds to
    double* rater = reinterpret_cast<double*>(&b.Satser);
    for (std::size_t i = 0; i < sizeof(TPersonSatser) / sizeof(double); i += 2) rater[i] = m + i / 100.0;
    if (b.Kontekst().Sambeskattet) res[2].Bundskat = 2000;
  }
  void GemArbejdspost(TZediBeregning&) override { L.push_back("gem arbejdspost"); }
  void FlytPersonKolonne(TZediBeregning&, int fra, int til) override {
    L.push_back("flyt " + std::to_string(fra) + "->" + std::to_string(til));
  }
  void SetUnderskudRest(TZediBeregning&, int p, double v) override {
    L.push_back("underskudrest " + std::to_string(p) + "=" + std::to_string(static_cast<int>(v)));
  }
  double TillaegFraTrin(TZediBeregning&, int) override { return 0; }
  void BeregnEjendomsvaerdiskat(TZediBeregning& b, TResultatPar&) override {
    L.push_back("ejendom slot1=" + std::to_string(b.PersonISlot(1)) + " slot2=" + std::to_string(b.PersonISlot(2)));
  }
  void BeregnPeriode(TZediBeregning&, uint16_t mode, TResultatPar&, TResultatPar&) override {
    L.push_back("periode " + std::to_string(mode));
  }
  void AfleverVirkOverfoersel(TZediBeregning&, int p, const TResultatPar&) override {
    L.push_back("aflever " + std::to_string(p));
  }
  void OverfoerVirkOrdning(TZediBeregning&, uint16_t beregn, uint16_t ordninger, TVirkZediAndel&,
                           TVirkOverfoerselsPar& par) override {
    L.push_back("ordning " + std::to_string(beregn) + " " + std::to_string(ordninger));
    par.AktieOvertaget[0] = Overtaget[0];
    par.AktieOvertaget[1] = Overtaget[1];
  }
  void BeregnFaellesVirk(TZediBeregning&, TVirkZediAndel&) override { L.push_back("faelles virk"); }
  void BeregnSenTrin(TZediBeregning&, TResultatPar&) override { L.push_back("sene trin"); }
  void ModregnUnderskud(TZediBeregning&, int art) override { L.push_back("underskud " + std::to_string(art)); }
  void BeregnBidragsTal(TZediBeregning&) override { L.push_back("bidragstal"); }
  void BeregnRestskat(TZediBeregning&, TResultatPar&) override { L.push_back("restskat"); }
  void BeregnSkattekort(TZediBeregning&, TResultatPar&) override { L.push_back("skattekort"); }
};

class Beregning : public ::testing::Test {
protected:
  void SetUp() override {
    Session.AllocGlobalRecords();
    Session.Kunde().IndkomstAar = 2009;
    std::memset(&Stam, 0, sizeof Stam);
    Stam.CivilSt = 2;
    Stam.DodPerson = 1;
    Stam.RegnskPerFra = EncodeDateNum(1, 1, 2009);
    Stam.RegnskPerTil = EncodeDateNum(31, 12, 2009);
    Stam.IndUdMeldtDato[0] = Stam.IndUdMeldtDato[1] = EncodeDateNum(1, 1, 2009);
    Stam.Medlem[0] = Stam.Medlem[1] = 1;
  }
  TZediBeregning& Ny() {
    B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester, AlleTrin(Optager));
    return *B;
  }
  // The calls of the log that start with the prefix.
  Log Med(const std::string& prefix) const {
    Log r;
    for (const auto& s : Optager->L)
      if (s.rfind(prefix, 0) == 0) r.push_back(s);
    return r;
  }

  TKundeSession Session;
  TStamdataRec Stam;
  std::shared_ptr<TFakeTjenester> Tjenester = std::make_shared<TFakeTjenester>();
  std::shared_ptr<TOptager> Optager = std::make_shared<TOptager>();
  std::unique_ptr<TZediBeregning> B;
};

struct KontekstCase {
  const char* name;
  uint8_t civil, dod, skifte, samliv, samlevAegte, begr;
  // expected
  uint8_t gift, samboende, sambeskattet, doedsfald, skiftet, uskiftet, efterlevende, afdoed,
      samlevendeUltimo, begrSkattepligt;
};

TEST_F(Beregning, ContextFlagsFromTheMasterData) {
  const KontekstCase cases[] = {
      {"single", 2, 1, 0, 0, 0, 0, /*exp*/ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"married living together", 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0},
      {"married apart at year end", 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"cohabiting", 3, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0},
      {"married, person 1 died, divided estate", 1, 2, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 2, 1, 1, 0},
      {"married, person 2 died, undivided estate", 1, 3, 2, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 2, 1, 0},
      {"married, death, actually separated", 1, 3, 2, 2, 1, 0, 1, 0, 0, 1, 0, 1, 1, 2, 0, 0},
      {"married, both died", 1, 4, 2, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 3, 1, 0},
      {"unmarried person 1 died has no survivor", 2, 2, 2, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0},
      {"unknown estate form keeps the estate flags clear", 1, 2, 7, 1, 1, 0, 1, 0, 1, 1, 0, 0, 2, 1, 1, 0},
      {"limited liability is never joint", 1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1},
  };
  TZediBeregning& b = Ny();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stam.CivilSt = c.civil;
    Stam.DodPerson = c.dod;
    Stam.DodSkifte = c.skifte;
    Stam.DodSamliv = c.samliv;
    Stam.FSamlevAegte = c.samlevAegte;
    Stam.FBegrSkpl = c.begr;
    b.InitBeregningFraStamdata();
    const BeregningsKontekst& k = b.Kontekst();
    EXPECT_EQ(k.Gift, c.gift);
    EXPECT_EQ(k.Samboende, c.samboende);
    EXPECT_EQ(k.Sambeskattet, c.sambeskattet);
    EXPECT_EQ(k.Doedsfald, c.doedsfald);
    EXPECT_EQ(k.SkiftetBo, c.skiftet);
    EXPECT_EQ(k.UskiftetBo, c.uskiftet);
    EXPECT_EQ(k.EfterlevendePerson, c.efterlevende);
    EXPECT_EQ(k.AfdoedPerson, c.afdoed);
    EXPECT_EQ(k.SamlevendeUltimo, c.samlevendeUltimo);
    EXPECT_EQ(k.BegrSkattepligt, c.begrSkattepligt);
  }
}

// Regression: an unknown death code used to leave the previous customer's death flags.
TEST_F(Beregning, UnknownDeathCodeStartsFromAClearedContext) {
  TZediBeregning& b = Ny();
  Stam.CivilSt = 1;
  Stam.FSamlevAegte = 1;
  Stam.DodPerson = 2;
  Stam.DodSkifte = 2;
  b.InitBeregningFraStamdata();
  ASSERT_EQ(b.Kontekst().UskiftetBo, 1);
  Stam.DodPerson = 9;
  b.InitBeregningFraStamdata();
  EXPECT_EQ(b.Kontekst().Doedsfald, 0);
  EXPECT_EQ(b.Kontekst().UskiftetBo, 0);
  EXPECT_EQ(b.Kontekst().AfdoedPerson, 0);
  EXPECT_EQ(b.Kontekst().EfterlevendePerson, 0);
}

TEST_F(Beregning, ResearcherSchemeAgesAndRatesFromTheMasterData) {
  TZediBeregning& b = Ny();
  Stam.Pgf48E[0] = 1;
  Stam.Pgf48EArt[0] = 1;
  Stam.Pgf48E[1] = 1;
  Stam.FEftLonForPens[1] = 1;
  Stam.SelvDef[1] = 1;
  Stam.Satser[1].KommunePct = 20.0;
  b.InitBeregningFraStamdata();
  const BeregningsKontekst& k = b.Kontekst();
  EXPECT_EQ(k.Forskerordning[0], 2);
  EXPECT_EQ(k.Forskerordning[1], 1);
  EXPECT_EQ(k.Efterloen[1], 1);
  EXPECT_EQ(k.Alder3112[0], 40);
  EXPECT_EQ(k.Pensionsalder[1], 65);
  // Person 1 takes the municipality's rates, person 2 keeps its own.
  EXPECT_EQ(Stam.Satser[0].KommunePct, 25.0);
  EXPECT_EQ(Stam.BegrPct[0], 24.0);
  EXPECT_EQ(Stam.Satser[1].KommunePct, 20.0);
  EXPECT_EQ(b.KommuneNavn[1], "Testrup");
  // Nine years, two persons, two kinds.
  EXPECT_EQ(Tjenester->BidragKald, 36);
  EXPECT_TRUE(Tjenester->Kopieret);
  // An income-year end that does not fit 16 bits is a range error.
  Stam.RegnskPerTil = 70000;
  EXPECT_THROW(b.InitBeregningFraStamdata(), ERangeError);
}

TEST_F(Beregning, CohabitingCoupleIsComputedOnePersonAtATime) {
  Stam.CivilSt = 3;
  Stam.FSamlevAegte = 1;
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  const Log kerne = Med("kerne");
  ASSERT_EQ(kerne.size(), 2u);
  // Person 2 alone in slot 1, and still computed there after slot 2 is cleared.
  EXPECT_EQ(kerne[0], "kerne 2 slot1=2 slot2=0 beregn=10");
  EXPECT_EQ(kerne[1], "kerne 1 slot1=1 slot2=0 beregn=10");
  const Log& l = Optager->L;
  const Log forventet = {"summer", "kontrol vis", kerne[0], "gem arbejdspost", kerne[1], "flyt 1->2",
                         "ejendom slot1=1 slot2=2", "underskudrest 1=-10", "underskudrest 2=-20",
                         "aflever 2", "aflever 1", "sene trin", "underskud 1", "underskud 2",
                         "underskud 3", "underskud 4", "underskud 5", "bidragstal", "restskat",
                         "skattekort"};
  EXPECT_EQ(l, forventet);
  // Person 2's pass moved into person 2's place.
  EXPECT_EQ(b.BResult[1].Bundskat, 1000.4);
  EXPECT_EQ(b.BResult[2].Bundskat, 2000.4);
  EXPECT_EQ(b.BResult[2].ZediTrin1[0], 2000);
  EXPECT_EQ(b.BResult[2].SundskatTrin1, 200);
  // Each person's result equals that of a computation of the person alone.
  EXPECT_EQ(b.BResult[1].Zazi, 10);
  EXPECT_EQ(b.BResult[2].Zazi, 20);
  // Every per-person rate holds each person's own value; the health rate comes from the set-up
  // of both slots that follows the passes.
  const double* rater = reinterpret_cast<const double*>(&b.Satser);
  for (std::size_t i = 0; i < sizeof(TPersonSatser) / sizeof(double); i += 2) {
    SCOPED_TRACE(i);
    if (&rater[i] == &b.Satser.SundSats[0]) continue;
    EXPECT_DOUBLE_EQ(rater[i], 1 + i / 100.0);
    EXPECT_DOUBLE_EQ(rater[i + 1], 2 + i / 100.0);
  }
  // Without an undivided estate the pre-merge copy is the result and the differences are 0.
  EXPECT_EQ(b.ResultatFoerBo[2].Bundskat, 2000.4);
  EXPECT_EQ(b.BResult[2].ZediBoForskel[0], 0);
}

TEST_F(Beregning, SinglePersonAndJointCoupleAreOnePass) {
  struct Row {
    const char* name;
    uint8_t civil, samlev;
    const char* kerne;
    double person2;
  } rows[] = {
      {"single", 2, 0, "kerne 1 slot1=1 slot2=0 beregn=10", 0},
      {"married jointly", 1, 1, "kerne 1 slot1=1 slot2=2 beregn=11", 2000},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Optager->L.clear();
    Stam.CivilSt = r.civil;
    Stam.FSamlevAegte = r.samlev;
    TZediBeregning& b = Ny();
    ASSERT_TRUE(b.RunZediBeregning(false));
    const Log kerne = Med("kerne");
    ASSERT_EQ(kerne.size(), 1u);
    EXPECT_EQ(kerne[0], r.kerne);
    EXPECT_TRUE(Med("gem").empty());
    EXPECT_EQ(b.BResult[2].Bundskat, r.person2);
    // Both slots are set up from their own persons for the later steps.
    EXPECT_EQ(Med("ejendom"), Log{"ejendom slot1=1 slot2=2"});
    EXPECT_EQ(Med("kontrol"), Log{"kontrol skjul"});
  }
}

TEST_F(Beregning, PeriodComputationForAPartYearPersonOrAnUndividedEstate) {
  struct Row {
    const char* name;
    uint8_t civil, dod, skifte;
    bool delaar;
    int aar;
    Log periode;
  } rows[] = {
      {"whole year", 2, 1, 0, false, 2009, {}},
      {"part-year single", 2, 1, 0, true, 2009, {"periode 1"}},
      {"part-year cohabiting", 3, 1, 0, true, 2009, {"periode 257"}},
      {"undivided estate", 1, 2, 2, false, 2009, {"periode 257"}},
      {"other income year: no period computation, no validation", 2, 1, 0, true, 2008, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Optager->L.clear();
    Stam.CivilSt = r.civil;
    Stam.FSamlevAegte = 1;
    Stam.DodPerson = r.dod;
    Stam.DodSkifte = r.skifte;
    Tjenester->DelaarOmregn[0] = r.delaar;
    Session.Kunde().IndkomstAar = static_cast<int16_t>(r.aar);
    TZediBeregning& b = Ny();
    ASSERT_TRUE(b.RunZediBeregning(true));
    EXPECT_EQ(Med("periode"), r.periode);
    EXPECT_EQ(Med("kontrol").size(), r.aar == 2009 ? 1u : 0u);
  }
}

TEST_F(Beregning, UndividedEstateIsMergedIntoTheSurvivor) {
  Stam.CivilSt = 1;
  Stam.FSamlevAegte = 1;
  Stam.DodPerson = 2;  // person 1 died
  Stam.DodSkifte = 2;
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  // Person 2 survives with both persons' bottom tax; the differences show the deceased's share.
  EXPECT_DOUBLE_EQ(b.BResult[2].Bundskat, 3000.4);
  EXPECT_EQ(b.BResult[1].Bundskat, 0);
  EXPECT_DOUBLE_EQ(b.BResult[2].ZediBoForskel[0], 1000.4);
  EXPECT_DOUBLE_EQ(b.BResult[1].ZediBoForskel[0], -1000.4);
  EXPECT_DOUBLE_EQ(b.ResultatFoerBo[1].Bundskat, 1000.4);
  EXPECT_EQ(b.ResultatFoerBo[1].ZediTrin3[0], 1000);
  EXPECT_EQ(b.BResult[2].ZediTrin3[0], 3000);
}

TEST_F(Beregning, ValidationFailureKeepsThePreviousResults) {
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  ASSERT_EQ(b.BResult[1].Bundskat, 1000.4);
  Optager->Gyldig = false;
  Optager->L.clear();
  EXPECT_FALSE(b.RunZediBeregning(true));
  EXPECT_TRUE(Med("kerne").empty());
  EXPECT_EQ(b.BResult[1].Bundskat, 1000.4);
  EXPECT_EQ(b.ResultatFoerPeriode[1].Bundskat, 1000.4);
}

// Regression: a range error inside the main body left the hourglass on.
TEST_F(Beregning, RangeErrorRestoresBusyStateAndPreviousResults) {
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  EXPECT_EQ(prompt->MaxBusyDepth, 1);
  Optager->KastIKerne = true;
  EXPECT_THROW(b.RunZediBeregning(true), ERangeError);
  EXPECT_EQ(prompt->BusyDepth, 0);
  EXPECT_EQ(b.BResult[1].Bundskat, 1000.4);
}

TEST_F(Beregning, AFailingStepStopsTheComputationByName) {
  TBeregningsTrin uden;
  uden.Summer = std::make_shared<TIkkeGivetTrin>();
  B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester, uden);
  try {
    B->RunZediBeregning(true);
    FAIL() << "a computation without its steps succeeded";
  } catch (const EIkkeGivet& e) {
    EXPECT_EQ(e.Trin, "genberegning af summer");
    EXPECT_NE(std::string(e.what()).find("er ikke givet i testen"), std::string::npos);
  }
  // With every other step present, a missing kernel stops it too.
  TBeregningsTrin t = AlleTrin(Optager);
  t.Kerne = std::make_shared<TIkkeGivetTrin>();
  B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), Tjenester, t);
  EXPECT_THROW(B->RunZediBeregning(true), EIkkeGivet);
  // Without the data services the context cannot be set up.
  B = std::make_unique<TZediBeregning>(Session, Stam, StandardAarTabeller(), std::make_shared<TIkkeGivneTjenester>());
  EXPECT_THROW(B->RunZediBeregning(true), EIkkeGivet);
}

TEST_F(Beregning, BusinessSchemeShareTaxIsCutToTheTaxItComesFrom) {
  Session.Kunde().SetKomponentMark(1);
  Session.Kunde().RecInd.Bytes(cOfsFelt0184).Value[0] = 1;
  struct TAktieKerne : TOptager {
    void Beregn(TZediBeregning& b, int m, TResultatPar& res) override {
      TOptager::Beregn(b, m, res);
      res[1].UdbZediLowIAlt = 300;
      res[1].UdbZediHighIAlt = 0;
    }
  };
  auto o = std::make_shared<TAktieKerne>();
  o->Overtaget[0] = 500;
  Optager = o;
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  EXPECT_EQ(Med("ordning"), Log{"ordning 1 1"});
  EXPECT_EQ(b.BResult[1].AktieZediFoerVirk, 300);
  EXPECT_EQ(b.BResult[1].AktieZediLavOvertaget, -300);
  EXPECT_EQ(b.BResult[1].AktieZediHoejOvertaget, 0);
  EXPECT_EQ(b.BResult[1].UdbZediModrUdl, -300);
  EXPECT_EQ(b.BResult[1].UdbZediLowIAlt, 0);
  EXPECT_EQ(b.BResult[1].AktieZediIAltA, 0);
}

TEST_F(Beregning, JointBusinessStepOnlyForJointCoupleWithDataAndFinalComputation) {
  struct Row {
    const char* name;
    int32_t data;
    uint8_t civil, art2901;
    Log ordning, faelles;
  } rows[] = {
      {"joint couple, final computation", 1, 1, 1, {"ordning 257 0"}, {"faelles virk"}},
      {"advance computation", 1, 1, 2, {"ordning 257 0"}, {}},
      {"cohabiting: person 2 counted, no joint step", 1, 3, 1, {"ordning 257 0"}, {}},
      {"single: person 2 not counted", 1, 2, 1, {"ordning 1 0"}, {}},
      {"no business data", 0, 1, 1, {}, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Optager->L.clear();
    Stam.CivilSt = r.civil;
    Stam.FSamlevAegte = 1;
    Session.Kunde().SetKomponentMark(r.data);
    Session.Kunde().RecInd.Bytes("2901").Value[0] = r.art2901;
    TZediBeregning& b = Ny();
    ASSERT_TRUE(b.RunZediBeregning(true));
    EXPECT_EQ(Med("ordning"), r.ordning);
    EXPECT_EQ(Med("faelles"), r.faelles);
  }
}

TEST_F(Beregning, NoBusinessDataLeavesTheReliefMembersZero) {
  TZediBeregning& b = Ny();
  ASSERT_TRUE(b.RunZediBeregning(true));
  EXPECT_TRUE(Med("ordning").empty());
  EXPECT_TRUE(Med("faelles").empty());
  EXPECT_EQ(b.BResult[1].UdlLempInd, 0);
  EXPECT_EQ(b.BResult[1].UdbZediModrUdl, 0);
  EXPECT_EQ(b.BResult[1].ZediIAlt, 5000);
}

TEST_F(Beregning, FinalDividendTaxOnlyUnderLimitedLiability) {
  struct TRenteKerne : TOptager {
    void Beregn(TZediBeregning& b, int m, TResultatPar& res) override {
      TOptager::Beregn(b, m, res);
      res[1].EndeligZediRente = 70;
    }
  };
  Optager = std::make_shared<TRenteKerne>();
  TIndRec& f = Session.Kunde().RecInd;
  f.Belob("0559").SetBel(1, 1, 100000);
  f.Belob("0754").SetBel(1, 1, 15);
  struct Row {
    const char* name;
    uint8_t begr;
    double udbytte, rente, zediIAlt;
  } rows[] = {{"limited liability", 1, 15000, 70, 5000 + 15070}, {"full liability", 0, 0, 0, 5000}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Stam.FBegrSkpl = r.begr;
    TZediBeregning& b = Ny();
    ASSERT_TRUE(b.RunZediBeregning(true));
    EXPECT_EQ(b.BResult[1].EndeligZediUdbytte, r.udbytte);
    EXPECT_EQ(b.BResult[1].EndeligZediRente, r.rente);
    EXPECT_EQ(b.BResult[1].ZediIAlt, r.zediIAlt);
    EXPECT_EQ(b.BResult[1].ZediIAltFoerTillaeg, r.zediIAlt);
  }
}

TEST_F(Beregning, PartYearDatesAreClampedIntoTheLiablePeriod) {
  TZediBeregning& b = Ny();
  Stam.SkplStart[0] = EncodeDateNum(1, 3, 2009);
  Stam.SkplSlut[0] = EncodeDateNum(30, 9, 2009);
  Stam.SkplStart[1] = EncodeDateNum(1, 1, 2009);
  Stam.SkplSlut[1] = EncodeDateNum(31, 12, 2009);
  TDatoPlads& d = Session.Kunde().RecInd.Dato("0366");
  d.Value[0] = EncodeDateNum(1, 1, 2009);
  d.Value[1] = EncodeDateNum(1, 6, 2009);
  b.BegraensDelaarDatoer();
  EXPECT_EQ(d.Value[0], EncodeDateNum(1, 3, 2009));
  EXPECT_EQ(d.Value[1], EncodeDateNum(1, 6, 2009));
  d.Value[0] = EncodeDateNum(31, 12, 2009);
  b.BegraensDelaarDatoer();
  EXPECT_EQ(d.Value[0], EncodeDateNum(30, 9, 2009));
}

}  // namespace
