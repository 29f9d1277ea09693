// The late set-offs: negative share-income tax (with the debt-relief pool and the spouse),
// negative business-scheme tax and the credit of sums block 42.
#include "taxcalc/kernel/negativzedimodregning.h"

#include <functional>

#include "trintestutil.h"

namespace {

class SenTrin : public TrinTest {
public:
  void Koer() { TNegativZediModregning().BeregnSenTrin(*B, B->BResult); }
};

struct SenCase {
  const char* name;
  std::function<void(SenTrin&)> input;
  // expected per person: SenTillaeg1, 2, 3, 4, NegVirkZediRest
  double st1[2], st2[2], st3[2], st4[2], negVirk[2];
};

TEST_F(SenTrin, ByCase) {
  const SenCase cases[] = {
      {"negative share tax against own income tax, rest left",
       [](SenTrin& t) {
         t.W().UdbZediHigh[0] = -10000;
         t.R(1).ZediIAlt = 6000;
       },
       {0, 0}, {0, 0}, {4000, 0}, {0, 0}, {0, 0}},
      {"the debt-relief pool covers 0.4 of itself",
       [](SenTrin& t) {
         t.W().UdbZediHigh[0] = -10000;
         t.R(1).ZediIAlt = 6000;
         t.SetBlok(111, 1, 5000);
       },
       {0, 0}, {0, 0}, {2000, 0}, {2000, 0}, {0, 0}},
      {"negative low share tax counts once, the smaller of the two views",
       [](SenTrin& t) {
         t.W().AktieZedi28Egen[0] = -3000;
         t.W().AktieZedi28[0] = -1000;
       },
       {0, 0}, {0, 0}, {1000, 0}, {0, 0}, {0, 0}},
      {"joint: the negative share tax covers the spouse's tax",
       [](SenTrin& t) {
         t.Sambeskat();
         t.W().UdbZediHigh[0] = -10000;
         t.R(2).ZediIAlt = 7000;
       },
       {0, 0}, {7000, -7000}, {3000, 0}, {0, 0}, {0, 0}},
      {"not joint: the spouse's tax is out of reach",
       [](SenTrin& t) {
         t.W().UdbZediHigh[0] = -10000;
         t.R(2).ZediIAlt = 7000;
       },
       {0, 0}, {0, 0}, {10000, 0}, {0, 0}, {0, 0}},
      {"undivided estate: the survivor carries what is left",
       [](SenTrin& t) {
         t.Sambeskat();
         t.K().UskiftetBo = 1;
         t.K().EfterlevendePerson = 2;
         t.K().AfdoedPerson = 1;
         t.W().UdbZediHigh[0] = -3000;
         t.R(2).ZediIAlt = 1000;
       },
       {0, 0}, {0, 0}, {0, 2000}, {0, 0}, {0, 0}},
      {"negative business tax: own taxes only, the rest is kept",
       [](SenTrin& t) {
         t.Sambeskat();
         t.R(1).VsoZedi = -5000;
         t.R(1).ZediIAlt = -5000;
         t.R(2).ZediIAlt = 10000;
       },
       {0, 0}, {0, 0}, {0, 0}, {0, 0}, {5000, 0}},
      {"negative business tax against the person's other taxes",
       [](SenTrin& t) {
         t.R(1).VsoZedi = -5000;
         t.R(1).ZediIAlt = 3000;
       },
       {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"joint: a credit covers the spouse's tax",
       [](SenTrin& t) {
         t.Sambeskat();
         t.B->Grundlag.Sum1Blok42[0] = 3000;
         t.R(2).ZediIAlt = 10000;
       },
       {-3000, 0}, {3000, -3000}, {0, 0}, {0, 0}, {0, 0}},
      {"a credit is never set against the low share tax",
       [](SenTrin& t) {
         t.B->Grundlag.Sum1Blok42[0] = 3000;
         t.W().AktieZedi28[0] = 5000;
       },
       {-3000, 0}, {0, 0}, {3000, 0}, {0, 0}, {0, 0}},
      {"a credit against the high share tax",
       [](SenTrin& t) {
         t.B->Grundlag.Sum1Blok42[0] = 3000;
         t.W().UdbZediHigh[0] = 2000;
       },
       {-3000, 0}, {0, 0}, {1000, 0}, {0, 0}, {0, 0}},
      {"a negative block 42 offsets nothing",
       [](SenTrin& t) {
         t.B->Grundlag.Sum1Blok42[0] = -2000;
         t.R(1).ZediIAlt = 10000;
       },
       {2000, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"what the share step used is gone for the credit",
       [](SenTrin& t) {
         t.W().UdbZediHigh[0] = -4000;
         t.B->Grundlag.Sum1Blok42[0] = 3000;
         t.R(1).ZediIAlt = 6000;
       },
       {-3000, 0}, {0, 0}, {1000, 0}, {0, 0}, {0, 0}},
      {"the property tax counts only with toggle 2901 at 1",
       [](SenTrin& t) {
         t.W().UdbZediHigh[0] = -4000;
         t.R(1).EjenZedi = 3000;
         t.SetByte("2901", 1, 1);
       },
       {0, 0}, {0, 0}, {1000, 0}, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.input(*this);
    Koer();
    for (int p = 1; p <= 2; ++p) {
      SCOPED_TRACE(p);
      EXPECT_DOUBLE_EQ(R(p).SenTillaeg1, c.st1[p - 1]);
      EXPECT_DOUBLE_EQ(R(p).SenTillaeg2, c.st2[p - 1]);
      EXPECT_DOUBLE_EQ(R(p).SenTillaeg3, c.st3[p - 1]);
      EXPECT_DOUBLE_EQ(R(p).SenTillaeg4, c.st4[p - 1]);
      EXPECT_DOUBLE_EQ(R(p).NegVirkZediRest, c.negVirk[p - 1]);
    }
  }
}

TEST_F(SenTrin, PoolIsDrawnDownAndItsPartReported) {
  W().UdbZediHigh[0] = -10000;
  R(1).ZediIAlt = 6000;
  SetBlok(111, 1, 5000);
  Koer();
  EXPECT_DOUBLE_EQ(R(1).RstGldSanSkNegAktie, 5000);
  EXPECT_DOUBLE_EQ(Blok(111, 1), 0);
  EXPECT_DOUBLE_EQ(W().ModregningBrugt[0][0], 6000);  // own income tax, first group
}

// The uses against field 0364's item add up in Felt0364Modregnet, which the main body adds to
// the total tax.
TEST_F(SenTrin, Field0364ItemUsesAddUp) {
  W().UdbZediHigh[0] = -4000;
  B->Grundlag.Felt0364[0] = 2500;
  B->Grundlag.Sum1Blok42[0] = 700;
  Koer();
  EXPECT_DOUBLE_EQ(W().ModregningBrugt[1][0], 2500);
  EXPECT_DOUBLE_EQ(W().Felt0364Modregnet[0], 2500);
  EXPECT_DOUBLE_EQ(R(1).SenTillaeg3, 1500 + 700);
}

TEST_F(SenTrin, TheOffsetsOfAnEarlierRunAreCleared) {
  W().ModregningBrugt[0][0] = 6000;
  W().ModregningBrugt[31][1] = 1;
  R(1).ZediIAlt = 6000;
  W().UdbZediHigh[0] = -6000;
  Koer();
  EXPECT_DOUBLE_EQ(R(1).SenTillaeg3, 0);
  EXPECT_DOUBLE_EQ(W().ModregningBrugt[31][1], 0);
}

}  // namespace
