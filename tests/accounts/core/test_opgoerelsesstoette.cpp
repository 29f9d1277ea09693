// The statements' support: the persons a statement covers, names, liable days, amount pairs, the
// rounded tax field with the undivided estate, and the tax module's figures in the result record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "accounts/core/exchange/beregnetzedi.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "base/exception.h"
#include "data/dageperiode.h"

namespace opgoerelsesstoettetest {

struct TStam {
  uint8_t CivilSt, DodSkifte, DodPerson;
};

void Saet(TPRKundeSession& s, TStam st) {
  s.StamData.CivilSt = st.CivilSt;
  s.StamData.DodSkifte = st.DodSkifte;
  s.StamData.DodPerson = st.DodPerson;
}

TEST(StatementPersons, RangeSurvivorAndUndividedEstateByMasterData) {
  const struct {
    const char* Navn;
    TStam Stam;
    uint8_t First, Last, Doedsbo;
    bool Art2;
  } cases[] = {
      {"couple", {1, 0, 1}, 1, 2, 0, false},
      {"single", {2, 0, 1}, 1, 1, 0, false},
      {"single, estate data left over", {2, 2, 2}, 1, 1, 0, false},
      {"divided estate, person 2 died", {1, 1, 3}, 1, 1, 1, false},
      {"divided estate, person 1 died", {1, 1, 2}, 2, 2, 2, false},
      {"divided estate, both died", {1, 1, 4}, 1, 2, 0, false},
      {"undivided estate, person 1 died", {1, 2, 2}, 1, 2, 0, true},
      {"undivided estate, person 2 died", {3, 2, 3}, 1, 2, 0, true},
      {"undivided estate, nobody died", {1, 2, 1}, 1, 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    TPRKundeSession s;
    Saet(s, c.Stam);
    uint8_t first = 9, last = 9, doedsbo = 9;
    GetPersonRange(s, 0, first, last);
    EXPECT_EQ(first, c.First);
    EXPECT_EQ(last, c.Last);
    EXPECT_EQ(GetDoedsboPerson(s, doedsbo), c.Doedsbo != 0);
    EXPECT_EQ(doedsbo, c.Doedsbo);
    EXPECT_EQ(IsDoedsboArt2(s), c.Art2);
    for (uint8_t p : {1, 2}) {
      GetPersonRange(s, p, first, last);
      EXPECT_EQ(first, p);
      EXPECT_EQ(last, p);
    }
  }
}

TEST(StatementPersons, NamesOwnerDetailsAndLiableDays) {
  TPRKundeSession s;
  s.StamData.Navn1.Set("Jens Ærø");
  s.StamData.Navn2.Set("Åse");
  s.StamData.Adresse[1][0].Set("Vejen 1");
  s.StamData.Adresse[1][1].Set("2. sal");
  s.StamData.PostNr[1] = 8000;
  s.StamData.ByNavn[1].Set("Aarhus C");
  EXPECT_EQ(AddPersonNavn(s, 1, "Mellemregningskonto"), "Mellemregningskonto, Jens Ærø");
  EXPECT_EQ(AddPersonNavn(s, 2, "Opsparet overskud 50%"), "Opsparet overskud 50%, Åse");
  EXPECT_EQ(GetPersonensNavn(s, 0), "");
  EXPECT_EQ(GetPersonensNavn(s, 3), "");

  std::string navn = "x", adresse = "x", postBy = "x";
  GetEjerOplysninger(s, 2, navn, adresse, postBy);
  EXPECT_EQ(navn, "Åse");
  EXPECT_EQ(adresse, "Vejen 1");
  EXPECT_EQ(postBy, "8000 Aarhus C");
  GetEjerOplysninger(s, 0, navn, adresse, postBy);
  EXPECT_EQ(navn + adresse + postBy, "");

  TStamdataRec& st = s.StamData;
  st.RegnskPerFra = DateNumOf(1, 1, 2009);
  st.RegnskPerTil = DateNumOf(31, 12, 2009);
  for (int i = 0; i < 2; ++i) {
    st.SkplStart[i] = DateNumOf(1, 1, 2009);
    st.SkplSlut[i] = DateNumOf(31, 12, 2009);
  }
  st.SkplSlut[1] = DateNumOf(30, 6, 2009);
  EXPECT_EQ(GetPersonAntalDage(s, 1), 365);
  EXPECT_FALSE(IsDelaarsPerson(s, 1));
  EXPECT_EQ(GetPersonAntalDage(s, 2), 181);
  EXPECT_TRUE(IsDelaarsPerson(s, 2));
  EXPECT_THROW(GetPersonAntalDage(s, 0), ERangeError);

  // A shifted income year begun in 2008; the same test drops the wage contributions.
  EXPECT_FALSE(IsBagudforskudtAar(st));
  st.RegnskPerFra = DateNumOf(1, 7, 2008);
  EXPECT_TRUE(IsBagudforskudtAar(st));
}

TEST(StatementPairs, SetNegateAddTimesAndTheFractionOfAnAmount) {
  TOpgPar p;
  SetPar(p, 10.5, -3);
  NegerPar(p);
  EXPECT_EQ(p.Nu, -10.5);
  EXPECT_EQ(p.Ex, 3);
  AddParGange(p, {2, 0.25}, -4);
  EXPECT_EQ(p.Nu, -18.5);
  EXPECT_EQ(p.Ex, 2);

  const struct {
    uint8_t Kind;
    double Amount, Fraction, Want;
  } cases[] = {
      {2, 1001, 0.5, 500}, {1, 1001, 0.5, 501}, {0, 1001, 0.5, 1001}, {3, 1001, 0.5, 1001},
      {0, 10.75, 0.5, 10.75}, {1, -1001, 0.5, -501}, {2, -1001, 0.5, -500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(c.Amount));
    EXPECT_EQ(FordelBeloebBroek(c.Kind, c.Amount, c.Fraction), c.Want);
  }
}

// A tax record and a result record filled by hand, on an open accounts block.
class StatementTaxFigures : public ::testing::Test {
protected:
  void SetUp() override {
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    S.StamData.CivilSt = 1;
    S.StamData.DodPerson = 1;
    K = std::make_unique<TKundeRec>();
    std::memset(K.get(), 0, sizeof(TKundeRec));
    InitSkPrRecord(R);
  }
  void Felt(const char* nr, double p1, double p2, int kolonne = 1) {
    K->RecInd.Belob(nr).SetBel(1, kolonne, p1);
    K->RecInd.Belob(nr).SetBel(2, kolonne, p2);
  }
  void Tal(int person, TSkPrPlads plads, double v) {
    std::memcpy(reinterpret_cast<char*>(&R) + offsetof(TSkPrRecord, Person) + (person - 1) * sizeof(TSkPrPerson) +
                    plads * sizeof(double),
                &v, sizeof v);
  }

  TPRKundeSession S;
  std::unique_ptr<TKundeRec> K;
  TSkPrRecord R{};
};

TEST_F(StatementTaxFigures, FieldRoundedAndCarriedBySurvivorOfUndividedEstate) {
  Felt("4281", 100.4, 200.6);
  Felt("4281", 0.5, -0.5, 2);
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 1, 1), 100);
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 2, 1), 201);
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 1, 2), 1);
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 2, 2), -1);

  S.StamData.DodPerson = 2;  // person 1 died, person 2 keeps the estate undivided
  S.StamData.DodSkifte = 2;
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 1, 1), 0);
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 2, 1), 301);
  // A divided estate is assessed apart.
  S.StamData.DodSkifte = 1;
  EXPECT_EQ(GetZediFeltBeloeb(S, *K, "4281", 1, 1), 100);

  EXPECT_THROW(GetZediFeltBeloeb(S, *K, "4281", 0, 1), ERangeError);
  EXPECT_THROW(GetZediFeltBeloeb(S, *K, "4281", 1, 3), ERangeError);
  EXPECT_THROW(GetZediFeltBeloeb(S, *K, "9003", 1, 1), ERangeError);  // a text field
}

TEST_F(StatementTaxFigures, ResidualTaxAndContributionAsReceivableOrPayablePairs) {
  Tal(1, spRestEfterIndbetaling, 500);
  Tal(1, spBruttoZediSmRest, -40);
  S.Kunde().GetPerson(1).ZediTidligereAar->SetBeloeb6(2, 300);
  S.Kunde().GetPerson(1).AmbiTidligereAar->SetBeloeb6(2, -25);
  S.Kunde().GetPerson(1).ZediTidligereAar->SetBeloeb6(1, 7777);  // this year's pair 6 is not read
  const struct {
    uint8_t Kind;
    double ZediNu, ZediEx, AmNu, AmEx;
  } cases[] = {
      {1, 0, 300, 40, 0}, {2, 500, 0, 0, 25}, {0, -500, 300, 40, -25}, {3, -500, 300, 40, -25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    const TOpgPar z = GetBeregnetZediPar(S, c.Kind, 1, R);
    EXPECT_EQ(z.Nu, c.ZediNu);
    EXPECT_EQ(z.Ex, c.ZediEx);
    const TOpgPar a = GetBeregnetAMBidragPar(S, c.Kind, 1, R);
    EXPECT_EQ(a.Nu, c.AmNu);
    EXPECT_EQ(a.Ex, c.AmEx);
  }
  EXPECT_EQ(GetBeregnetRestskat(R, 1), 500);
  EXPECT_EQ(GetBeregnetRestAMBidrag(R, 1), -40);
  EXPECT_EQ(GetBeregnetRestskat(R, 2), 0);
  EXPECT_THROW(GetBeregnetRestskat(R, 0), ERangeError);
}

// What is owed is the residual tax with its surcharge; what is due back, with the credit on it.
TEST_F(StatementTaxFigures, TheResidualTaxCarriesItsSurchargeOrCredit) {
  const struct {
    double Rest, PctTill, Tilgode, Skyldig;
  } cases[] = {{500, 33, 0, 533}, {-1000, -6, 1006, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rest);
    Tal(1, spRestEfterIndbetaling, c.Rest);
    Tal(1, spPctTill, c.PctTill);
    EXPECT_EQ(GetBeregnetRestskat(R, 1), c.Rest + c.PctTill);
    EXPECT_EQ(GetBeregnetZediPar(S, 1, 1, R).Nu, c.Tilgode);
    EXPECT_EQ(GetBeregnetZediPar(S, 2, 1, R).Nu, c.Skyldig);
  }
}

TEST_F(StatementTaxFigures, ContributionByKindWithheldAndStoredForNextYear) {
  const TSkPrPlads otte[] = {spAMVirk, spAMAar, spAM1207, spAMFoerAar, spSaerVirk, spSaerAar, spSaer1207, spSaerFoerAar};
  double v = 1;
  for (TSkPrPlads p : otte) {
    Tal(2, p, v);
    v *= 2;
  }
  Tal(2, spAMBidragLempelse, 1000);
  Tal(2, spBruttoZediSmRest, 300);
  Tal(1, spAMVirk, 99999);  // the other person's places are not read
  const char* udland[] = {"4281", "4287", "4294", "4299", "4271", "4282", "4286", "4288"};
  double f = 10;
  for (const char* nr : udland) Felt(nr, 1, f += 10);
  Felt("4260", 0, 1000.4);
  Felt("4243", 0, 200);
  Felt("4336", 0, 30);

  EXPECT_EQ(GetBeregnetAMBidrag(R, 2), -255);
  EXPECT_EQ(GetAMBidragUdland(S, *K, 2), 20 + 30 + 40 + 50 + 60 + 70 + 80 + 90);
  EXPECT_EQ(GetAMBidragVirksomhed(R, 2), -(1 + 16));
  EXPECT_EQ(GetAMBidragJubilaeum(S, *K, 2), -1230);
  EXPECT_EQ(GetAMBidragIndkomst(S, *K, R, 2), 1000 - (2 + 8 + 4 + 32 + 128 + 64) + 200 + 30 + 440);
  // The fields cancel out of the contribution computed.
  EXPECT_EQ(GetAMBidragIndkomst(S, *K, R, 2) + GetAMBidragVirksomhed(R, 2) + GetAMBidragJubilaeum(S, *K, 2) -
                GetAMBidragUdland(S, *K, 2),
            GetBeregnetAMBidrag(R, 2));

  TRKundeObj& kunde = S.Kunde();
  for (int item : {2, 3, 4, 7}) kunde.GetExAarTal().SetTal(2, item, item * 100);
  kunde.GetExAarTal().SetTal(2, 40, 50);
  kunde.GetPerson(2).AmbiTidligereAar->SetBeloeb6(2, 5);
  EXPECT_EQ(GetAMBidragSidsteAar(S, 2), -1600);
  const TOpgPar p = GetIndeholdtAMBidrag(S, R, 2);
  EXPECT_EQ(p.Nu, 255 - 1000 - 300);
  EXPECT_EQ(p.Ex, 1600 - 50 + 5);
  EXPECT_EQ(kunde.AarTal->GetTal(2, 40), 1000);
  EXPECT_EQ(kunde.AarTal->GetTal(1, 40), 0);
  EXPECT_EQ(kunde.GetExAarTal().GetTal(2, 40), 50);  // last year's figure stays
}

}  // namespace opgoerelsesstoettetest
