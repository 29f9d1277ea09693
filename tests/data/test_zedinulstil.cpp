#include <gtest/gtest.h>

#include <cstring>

#include "base/numdate.h"
#include "data/gemkunde.h"
#include "data/zedinulstil.h"
#include "common/tempenv.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

class Nulstil : public ::testing::Test {
protected:
  Nulstil() {
    S.AllocGlobalRecords();
    // A record full of values from an earlier customer.
    std::memset(&S.Kunde(), 0x11, sizeof(TKundeRec));
    for (std::size_t i = 0; i < cFeltMapAntal; ++i)
      if (kFeltMap[i].Art == TFeltArt::Belob) {
        TFeltCelle& c = Rec().Belob(kFeltMapOfs[i]);
        for (int p = 1; p <= 2; ++p)
          for (int k = 1; k <= 2; ++k) c.SetBel(p, k, 1000 * p + k);
      }
  }
  TIndRec& Rec() { return S.Kunde().RecInd; }
  // True when every named amount field other than the kept ones has cell [p, k] at 0.
  bool Cleared(int p, int k) {
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const TFeltPlads& f = kFeltMap[i];
      if (f.Art != TFeltArt::Belob) continue;
      const std::string nr = f.Nr;
      const double v = Rec().Belob(kFeltMapOfs[i]).GetBel(p, k);
      if (nr == "8357" || nr == "6358" || nr == "7358") {
        if (v == 0) return false;
      } else if (v != 0) {
        return false;
      }
    }
    return true;
  }
  TSettingsSandbox Box;
  TKundeSession S;
};

TEST_F(Nulstil, NewCustomerClearsEverythingButTheKeptFields) {
  InitZediData(S, 0, 0, true, "en beskrivelse der er længere end tredive tegn", "");
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_TRUE(Cleared(p, k)) << p << "/" << k;
  const TKundeRec& k = S.Kunde();
  EXPECT_EQ(k.IndkomstAar, 2009);
  EXPECT_EQ(k.Beskrivelse.Get(), "en beskrivelse der er længere ");
  EXPECT_EQ(k.KundeId.Len, 0);
  EXPECT_EQ(k.HovedByte45[1], 1);
  EXPECT_EQ(k.PersonFlag[1][4], 1);
  EXPECT_EQ(k.Uberoert[0], 0x11);  // no reset touches these
  EXPECT_EQ(k.Tekst69[1][3].Len, 0);
  for (int p = 0; p < 2; ++p) {
    for (const char* nr : {"2101", "2107", "2113", "2116", "2902"}) EXPECT_EQ(Rec().Bytes(nr).Value[p], 1) << nr;
    EXPECT_EQ(Rec().Bytes("0184").Value[p], 3);
    EXPECT_EQ(Rec().Bytes("2903").Value[p], 0);
    EXPECT_EQ(Rec().Dato("0366").Value[p], D(1, 1, 2009));
    EXPECT_EQ(Rec().Dato("2910").Value[p], D(1, 1, 2009));
    EXPECT_EQ(Rec().Dato("2911").Value[p], D(31, 12, 2009));
    EXPECT_EQ(Rec().Tekst("9023").Value[p].Len, 0);
  }
  // Spare places behind named ones are cleared too.
  EXPECT_EQ(Rec().Belob(cOfsEfter9023 + 85 * 48).GetBel(2, 2), 0);
  EXPECT_EQ(Rec().Dato(FeltOfs("2911") + 4 + 19 * 4).Value[1], 0);
}

TEST_F(Nulstil, OnePersonLeavesTheOtherAndTheHead) {
  const TKundeRec before = S.Kunde();
  InitZediData(S, 2, 0, false, "x", "");
  EXPECT_TRUE(Cleared(2, 1));
  EXPECT_TRUE(Cleared(2, 2));
  EXPECT_EQ(Rec().Belob("1201").GetBel(1, 1), 1001);
  EXPECT_EQ(Rec().Bytes("0184").Value[0], 0x11);
  EXPECT_EQ(S.Kunde().IndkomstAar, before.IndkomstAar);
  EXPECT_EQ(std::memcmp(&S.Kunde().Beskrivelse, &before.Beskrivelse, sizeof before.Beskrivelse), 0);
}

TEST_F(Nulstil, OneColumnKeepsAChosenComputationType) {
  Rec().Bytes("2901").Value[0] = 1;
  InitZediData(S, 1, 2, false, "x", "");
  EXPECT_TRUE(Cleared(1, 2));
  EXPECT_EQ(Rec().Belob("1201").GetBel(1, 1), 1001);
  EXPECT_EQ(Rec().Bytes("2901").Value[0], 1);
}

// A reset of one person's column clears that cell of every amount place, spare ones included,
// and that person's spare byte and date places, and leaves every other cell as it was.
TEST_F(Nulstil, OneColumnClearsOnlyItsOwnCellOfEveryPlace) {
  const TKundeRec before = S.Kunde();
  for (const std::pair<int, int>& pk : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
    const int p = pk.first, k = pk.second;
    SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(k));
    S.Kunde() = before;
    ClearPersonFelter(p, k, false, Rec(), 2);
    const TIndRec& vor = before.RecInd;
    TFeltArt forrige = TFeltArt::Belob;
    int beloeb = 0, bytes = 0, datoer = 0;
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const TFeltPlads& f = kFeltMap[i];
      const uint32_t ofs = kFeltMapOfs[i];
      auto celler = [&](uint32_t o, bool ryddes) {
        ++beloeb;
        for (int pp = 1; pp <= 2; ++pp)
          for (int kk = 1; kk <= 2; ++kk) {
            const TBelCelle& n = Rec().Belob(o).At(pp, kk);
            const TBelCelle& f0 = vor.Belob(o).At(pp, kk);
            if (ryddes && pp == p && kk == k) {
              ASSERT_EQ(n.Bel, 0) << o;
              ASSERT_EQ(n.Mark, 0) << o;
            } else {
              ASSERT_EQ(n.Bel, f0.Bel) << o << " " << pp << "/" << kk;
              ASSERT_EQ(n.Mark, f0.Mark) << o << " " << pp << "/" << kk;
            }
          }
      };
      if (f.Art != TFeltArt::Reserve) {
        forrige = f.Art;
        if (f.Art == TFeltArt::Belob) {
          const std::string nr = f.Nr;
          celler(ofs, nr != "8357" && nr != "6358" && nr != "7358");
        }
        continue;
      }
      if (forrige == TFeltArt::Belob || forrige == TFeltArt::Tekst) {
        for (uint32_t o = 0; o + sizeof(TFeltCelle) <= f.Bytes; o += sizeof(TFeltCelle)) celler(ofs + o, true);
      } else if (forrige == TFeltArt::Dato) {
        for (uint32_t o = 0; o + sizeof(TDatoPlads) <= f.Bytes; o += sizeof(TDatoPlads), ++datoer) {
          ASSERT_EQ(Rec().Dato(ofs + o).Value[p - 1], 0) << ofs + o;
          ASSERT_EQ(Rec().Dato(ofs + o).Value[2 - p], vor.Dato(ofs + o).Value[2 - p]) << ofs + o;
        }
      } else if (forrige != TFeltArt::Reserve) {
        for (uint32_t o = 0; o + sizeof(TBytePlads) <= f.Bytes; o += sizeof(TBytePlads), ++bytes) {
          ASSERT_EQ(Rec().Bytes(ofs + o).Value[p - 1], 0) << ofs + o;
          ASSERT_EQ(Rec().Bytes(ofs + o).Value[2 - p], vor.Bytes(ofs + o).Value[2 - p]) << ofs + o;
        }
      }
    }
    // The walk saw the places the spare ones stand for (86 amount slots after 9023 among them).
    EXPECT_GT(beloeb, 400);
    EXPECT_GT(bytes, 0);
    EXPECT_GT(datoer, 0);
    // The other person's start values stay.
    EXPECT_EQ(Rec().Bytes("0184").Value[2 - p], 0x11);
    EXPECT_EQ(Rec().Bytes("0184").Value[p - 1], 3);
  }
}

// A new customer's reset of all four cells in one walk leaves the record as the four resets of
// one person's column in turn do, the computation type taken or kept.
TEST_F(Nulstil, AllFourAtOnceAsEachColumnInTurn) {
  for (const bool tag : {false, true}) {
    SCOPED_TRACE(tag);
    Rec().Bytes("2901").Value[0] = 1;  // a chosen type; person 2 has none
    TKundeRec ventet = S.Kunde();
    const uint8_t type = GetBeregningstype("");
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) ClearPersonFelter(p, k, tag, ventet.RecInd, type);
    InitZediRecord(S, 0, 0, tag, "x", "");
    EXPECT_EQ(std::memcmp(&Rec(), &ventet.RecInd, sizeof(TIndRec)), 0);
  }
}

TEST(ZediNulstil, SchemeClearsTheFieldsItRulesOut) {
  TKundeSession s;
  s.AllocGlobalRecords();
  TIndRec& r = s.Kunde().RecInd;
  struct Row {
    uint8_t Ordning;
    bool F0205, F0431;
  } rows[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.Ordning));
    r.Belob("0205").SetBel(1, 2, 5);
    r.Belob("0431").SetBel(1, 1, 5);
    r.Belob("0205").SetBel(2, 2, 5);
    r.Bytes(cOfsFelt0184).Value[0] = row.Ordning;
    ClearFravalgteFelter(r, 1);
    EXPECT_EQ(r.Belob("0205").GetBel(1, 2) == 0, row.F0205);
    EXPECT_EQ(r.Belob("0431").GetBel(1, 1) == 0, row.F0431);
    EXPECT_EQ(r.Belob("0205").GetBel(2, 2), 5);
  }
  EXPECT_THROW(ClearFravalgteFelter(r, 3), ERangeError);
  TFeltCelle c{};
  EXPECT_THROW(ClearPersonBeloebCelle(0, 1, c), ERangeError);
  EXPECT_THROW(ClearPersonFelter(1, 3, false, r, 2), ERangeError);
}

TEST(ZediNulstil, DatesAreMovedIntoTheIncomeYear) {
  struct Row {
    const char* Name;
    uint16_t In, Out;
    bool Moved;
  } rows[] = {
      {"2008 to 2009", D(15, 6, 2008), D(15, 6, 2009), true},
      {"already 2009", D(15, 6, 2009), D(15, 6, 2009), false},
      // Never "no date" reported as moved.
      {"29 February", D(29, 2, 2008), D(28, 2, 2009), true},
      {"no date stays", NoDateNum, NoDateNum, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    uint16_t d = r.In;
    EXPECT_EQ(AdjustDatoTilIndkomstAar(d), r.Moved);
    EXPECT_EQ(d, r.Out);
  }
}

}  // namespace
