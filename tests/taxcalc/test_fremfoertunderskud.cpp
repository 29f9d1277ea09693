// Losses carried forward per kind: the earlier losses used, this year's new loss, the researcher
// cap, the kind-3 cap by kind 2 and the survivor of an undivided estate.
#include "taxcalc/results/fremfoertunderskud.h"

#include "trintestutil.h"

namespace {

class Underskud : public TrinTest {
public:
  void Kind(int art) { Trin.BeregnFremfoertUnderskud(*B, art, B->ResultatFoerBo, B->BResult); }
  TFremfoertUnderskud& U() { return B->FremfoertUnderskud; }
  double Medlem62[2] = {0, 0};
  TFremfoertUnderskudTrin Trin{[this](TZediBeregning&, const TResultatPar&, int p) { return Medlem62[p - 1]; }};
};

struct ArtCase {
  const char* name;
  int art;
  std::function<void(Underskud&)> input;
  // expected, person 1
  double tidligere, gaeldssanering, tilRaadighed, anvendt, fraAar, fraTidligere;
};

TEST_F(Underskud, EachKindByCase) {
  const ArtCase cases[] = {
      {"kind 1: new loss beyond what the earlier loss took", 1,
       [](Underskud& t) {
         t.R(1).NegZediIndkRest = 50000;
         t.B->Grundlag.UnderskudTidligereAar[0] = 20000;
         t.SetFelt("0454", 1, 20000);
       },
       20000, 0, 20000, 0, 30000, 20000},
      {"kind 1: earlier loss less debt relief, partly absorbed", 1,
       [](Underskud& t) {
         t.B->Grundlag.UnderskudTidligereAar[0] = 40000;
         t.SetFelt("0454", 1, 100000);
         t.SetBlok(107, 1, 10000);
       },
       100000, 10000, 90000, 40000, 0, 50000},
      {"kind 1: researcher's new loss capped by block 223", 1,
       [](Underskud& t) {
         t.K().Forskerordning[0] = 2;
         t.R(1).NegZediIndkRest = 50000;
         t.SetBlok(223, 1, 20000);
       },
       0, 0, 0, 0, 20000, 0},
      {"kind 1: a jointly taxed spouse's researcher scheme caps too", 1,
       [](Underskud& t) {
         t.Sambeskat();
         t.K().Forskerordning[1] = 2;
         t.R(1).NegZediIndkRest = 50000;
         t.SetBlok(223, 1, 20000);
       },
       0, 0, 0, 0, 20000, 0},
      {"kind 1: researcher scheme from before July 2004 is not capped", 1,
       [](Underskud& t) {
         t.K().Forskerordning[0] = 1;
         t.R(1).NegZediIndkRest = 50000;
         t.SetBlok(223, 1, 20000);
       },
       0, 0, 0, 0, 50000, 0},
      {"kind 2: use limited by the earlier loss", 2,
       [](Underskud& t) {
         t.R(1).NegPersIndkPeriode = 30000;
         t.R(1).PIAnvendtDel1 = 5000;
         t.R(1).PIAnvendtDel2 = 7000;
         t.SetFelt("0455", 1, 10000);
         t.SetBlok(108, 1, 1000);
       },
       10000, 1000, 9000, 9000, 30000, 0},
      {"kind 2: researcher's new loss capped by block 228", 2,
       [](Underskud& t) {
         t.K().Forskerordning[0] = 2;
         t.R(1).NegPersIndkPeriode = 30000;
         t.SetBlok(228, 1, 10000);
       },
       0, 0, 0, 0, 10000, 0},
      {"kind 5: debt relief at 0.4, available cut to whole kroner", 5,
       [](Underskud& t) {
         t.SetFelt("0576", 1, 10000);
         t.SetBlok(109, 1, 1001);
         t.R(1).UdbZediHighIAlt = -3000;
         t.R(1).UdbZediLowIAlt = -1000;
         t.R(1).SenTillaeg4 = 500;
         t.R(1).SenTillaeg1 = -2000;
         t.R(1).SenTillaeg3 = 1500;
       },
       10000, 400.4, 9599, 2000, 1500, 7599},
      {"kind 5: a positive share tax gives no new loss", 5,
       [](Underskud& t) {
         t.SetFelt("0576", 1, 3000);
         t.R(1).UdbZediHighIAlt = 4000;
         t.R(1).SenTillaeg1 = -1000;
       },
       3000, 0, 3000, 1000, 0, 2000},
      {"kind 3: new loss from the summary, use from block 166", 3,
       [](Underskud& t) {
         t.Medlem62[0] = -2000;
         t.SetFelt("0467", 1, 8000);
         t.SetBlok(166, 1, 3000);
         t.U().Fremfoert[1].FremfoertFraAar[0] = 9000;
         t.U().Fremfoert[1].FremfoertFraTidligere[0] = 9000;
       },
       8000, 0, 8000, 3000, 2000, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.input(*this);
    Kind(c.art);
    const int a = c.art - 1;
    EXPECT_DOUBLE_EQ(U().TidligereIAlt[a][0], c.tidligere);
    EXPECT_DOUBLE_EQ(U().Gaeldssanering[a][0], c.gaeldssanering);
    EXPECT_DOUBLE_EQ(U().TilRaadighed[a][0], c.tilRaadighed);
    EXPECT_DOUBLE_EQ(U().AnvendtIAar[a][0], c.anvendt);
    EXPECT_DOUBLE_EQ(U().Fremfoert[a].FremfoertFraAar[0], c.fraAar);
    EXPECT_DOUBLE_EQ(U().Fremfoert[a].FremfoertFraTidligere[0], c.fraTidligere);
    EXPECT_DOUBLE_EQ(U().KanIkkeAnvendes[a][0], 0);
    EXPECT_DOUBLE_EQ(U().Fremfoert[a].FremfoertFraAar[1], 0);
  }
}

// Regression: when both kind-3 rows were above kind 2, only the second row's excess was kept
// as the loss that cannot be used.
TEST_F(Underskud, Kind3AboveKind2CountsBothRowsExcess) {
  Medlem62[0] = -25000;
  SetFelt("0467", 1, 8000);
  SetBlok(166, 1, 3000);
  U().Fremfoert[1].FremfoertFraAar[0] = 10000;
  U().Fremfoert[1].FremfoertFraTidligere[0] = 2000;
  Kind(3);
  EXPECT_DOUBLE_EQ(U().Fremfoert[2].FremfoertFraAar[0], 10000);
  EXPECT_DOUBLE_EQ(U().Fremfoert[2].FremfoertFraTidligere[0], 2000);
  EXPECT_DOUBLE_EQ(U().KanIkkeAnvendes[2][0], 15000 + 3000);
}

TEST_F(Underskud, Kind4ClearsTheBusinessKinds) {
  for (int kind : {3, 5}) {
    U().Fremfoert[kind].FremfoertFraAar[1] = 1;
    U().Fremfoert[kind].FremfoertFraTidligere[1] = 2;
    U().TidligereIAlt[kind][1] = U().Gaeldssanering[kind][1] = U().TilRaadighed[kind][1] = 3;
    U().AnvendtIAar[kind][1] = U().KanIkkeAnvendes[kind][1] = 4;
  }
  U().TidligereIAlt[0][1] = 9;
  Kind(4);
  for (int kind : {3, 5}) {
    SCOPED_TRACE(kind + 1);
    EXPECT_DOUBLE_EQ(U().Fremfoert[kind].FremfoertFraAar[1], 0);
    EXPECT_DOUBLE_EQ(U().Fremfoert[kind].FremfoertFraTidligere[1], 0);
    EXPECT_DOUBLE_EQ(U().TidligereIAlt[kind][1] + U().Gaeldssanering[kind][1] + U().TilRaadighed[kind][1] +
                         U().AnvendtIAar[kind][1] + U().KanIkkeAnvendes[kind][1],
                     0);
  }
  EXPECT_DOUBLE_EQ(U().TidligereIAlt[0][1], 9);
}

TEST_F(Underskud, UndividedEstateMovesTheDeceasedsLossesToTheSurvivor) {
  K().Gift = K().UskiftetBo = K().Doedsfald = 1;
  K().EfterlevendePerson = 2;
  K().AfdoedPerson = 1;
  R(1).NegZediIndkRest = 30000;
  SetFelt("0454", 1, 5000);
  SetFelt("0454", 2, 1000);
  R(2).NegPersIndkPeriode = 700;
  Kind(1);
  Kind(2);
  EXPECT_DOUBLE_EQ(U().Fremfoert[0].FremfoertFraAar[1], 30000);
  EXPECT_DOUBLE_EQ(U().Fremfoert[0].FremfoertFraTidligere[1], 6000);
  EXPECT_DOUBLE_EQ(U().Fremfoert[0].FremfoertFraAar[0], 0);
  EXPECT_DOUBLE_EQ(U().Fremfoert[0].FremfoertFraTidligere[0], 0);
  EXPECT_DOUBLE_EQ(R(2).UnderskudOverfoertBo, -35000);
  EXPECT_DOUBLE_EQ(R(1).UnderskudOverfoertBo, 35000);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[2].UnderskudOverfoertBo, -35000);
  EXPECT_DOUBLE_EQ(B->ResultatFoerBo[1].UnderskudOverfoertBo, 35000);
  // The other kinds move too but record no transfer.
  EXPECT_DOUBLE_EQ(U().Fremfoert[1].FremfoertFraAar[1], 700);
  EXPECT_DOUBLE_EQ(U().TidligereIAlt[0][0], 5000);
}

TEST_F(Underskud, KindOutsideTheRange) {
  EXPECT_THROW(Kind(0), ERangeError);
  EXPECT_THROW(Kind(6), ERangeError);
}

// The program's step takes the kind-3 loss from member 62 of the result summary of BResult in
// column 1: deductions 0432 and 0440 of 30 000 above the salary of 10 000 in column 1 give a
// new loss of 20 000 (column 2 is not read). A capital return counts under the business tax
// scheme only.
TEST_F(Underskud, Kind3ReadsTheResultSummary) {
  SetByte("0184", 1, 1);
  SetFelt("2001", 1, 10000);
  SetFelt("0432", 1, 25000);
  SetFelt("0440", 1, 5000);
  Felter().Belob("0432").SetBel(1, 2, 90000);
  SetFelt("2001", 2, 40000);
  U().Fremfoert[1].FremfoertFraAar[0] = U().Fremfoert[1].FremfoertFraAar[1] = 100000;
  TFremfoertUnderskudTrin programmets;
  programmets.ModregnUnderskud(*B, 3);
  EXPECT_DOUBLE_EQ(U().Fremfoert[2].FremfoertFraAar[0], 20000);
  EXPECT_DOUBLE_EQ(U().Fremfoert[2].FremfoertFraAar[1], 0);
}

}  // namespace
