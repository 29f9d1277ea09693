// The business figures block of the annual statement, the detailed computation and the
// preliminary assessment.
#include <gtest/gtest.h>

#include "data/kunderec.h"
#include "printtestutil.h"
#include "taxmodule/printouts/forms/virksomhedsbeloeb.h"

namespace {

class TTestVirk : public TVirksomhedsBeloeb {
public:
  using TVirksomhedsBeloeb::TVirksomhedsBeloeb;
  using TPrintGlobal::SetResultat;
};

class VirksomhedsBeloeb : public ::testing::Test, public TPrintFixture {
protected:
  VirksomhedsBeloeb() {
    SkrivFixtureTekster(Tekster, "brgn", {500, 900, 18000, 18999, 20200, 20220});
    SkrivFixtureTekster(Tekster, "SkBer", {131, 131, 164, 165});
    SkrivFixtureTekster(Tekster, "AaOpg", {119, 119});
    SkrivFixtureTekster(Tekster, "FoOpg", {119, 119});
  }
  void Felt(const char* felt, int person, double belob) { S.Kunde().RecInd.Belob(felt).SetBel(person, 1, belob); }
  void Ordning(int person, uint8_t ordning) { S.Kunde().RecInd.Bytes("0184").Value[person - 1] = ordning; }
  // The business figures the block reads (column 1, record 3): item, person.
  void Post(int nr, int person, double belob) { Virk.M[nr].V[person - 1] = belob; }
  // The body of the block alone.
  std::string Blok(uint8_t hvem, uint8_t udskrift, uint8_t person = 1, uint8_t sprog = 0) {
    auto p = Ny<TTestVirk>(sprog);
    p->Person = person;
    p->Sprog = sprog;
    p->DefineSektioner();
    p->SetResultat(1, 3, Virk);
    p->AddVirksomhedsBeloeb(hvem, udskrift);
    std::string l = HiPrintListing(*p->HiPrint);
    return l.substr(std::min(l.size(), l.find("\nbody") + 1));
  }
  Summer Virk{};
};

TEST_F(VirksomhedsBeloeb, NoBusinessFieldGivesNoBlock) {
  Ordning(1, 1);
  Felt("0101", 1, 5000);
  Felt("2001", 2, 5000);  // the other person's
  EXPECT_EQ(Blok(0, 1).find("body"), std::string::npos);
}

TEST_F(VirksomhedsBeloeb, AmountsWithoutASchemeGiveOnlyTheYesNoAndFieldLines) {
  Felt("0531", 1, 1200);
  Felt("0874", 1, 0);
  Felt("0598", 1, -300);
  const std::string l = Blok(0, 1);
  EXPECT_GOLDEN("virk_ingen_ordning", l);
  EXPECT_NE(l.find("LineBelobK1K2 T20214||T28"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1K2 T20215||T28"), std::string::npos);
  EXPECT_EQ(l.find("T874"), std::string::npos);
  EXPECT_EQ(l.find("T18101"), std::string::npos);
}

TEST_F(VirksomhedsBeloeb, SchemeOneAllZeroPrintsTheAlwaysLines) {
  Ordning(1, 1);
  Felt("0931", 1, 1);  // a business field no figure reads
  const std::string l = Blok(0, 1);
  EXPECT_GOLDEN("virk_vso_nul", l);
  for (int t : {18101, 18910, 18010, 18911, 18201, 18203, 18019, 18020, 18023})
    EXPECT_NE(l.find("LineBelobK1 T" + std::to_string(t) + "|0\n"), std::string::npos) << t;
  EXPECT_EQ(l.find("T18003"), std::string::npos);
  EXPECT_EQ(l.find("T18901"), std::string::npos);
  EXPECT_NE(l.find("OverskriftCenterGraa T119|"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1K2 T20214||T27"), std::string::npos);
}

TEST_F(VirksomhedsBeloeb, SchemeOneWithFiguresTurnsTheContributionsSign) {
  Ordning(1, 1);
  Felt("2001", 1, 250000);
  Felt("0473", 1, -4000);
  Felt("0432", 1, -1500);
  Felt("0874", 1, 777);
  Post(0, 1, 250000);
  Post(6, 1, 4000);
  Post(14, 1, 1500);
  Post(1, 1, 20000);
  Post(0, 2, 99);  // the other person's
  const std::string l = Blok(0, 1);
  EXPECT_GOLDEN("virk_vso", l);
  EXPECT_NE(l.find("T18101|250.000\n"), std::string::npos);
  EXPECT_NE(l.find("T18003|4.000\n"), std::string::npos);
  EXPECT_NE(l.find("T18201|-20.000\n"), std::string::npos);
  EXPECT_NE(l.find("T18203|0\n"), std::string::npos);
  EXPECT_NE(l.find("LineBelobK1K2 T874||777\n"), std::string::npos);
}

TEST_F(VirksomhedsBeloeb, SchemesTwoAndThreeShareVariantB) {
  for (uint8_t o : {2, 3}) {
    Ordning(1, o);
    Felt("2001", 1, 1000);
    Post(0, 1, 1000);
    Post(43, 1, 300);
    const std::string l = Blok(0, 2);
    EXPECT_GOLDEN(o == 2 ? "virk_kao" : "virk_psl", l);
    EXPECT_NE(l.find("OverskriftCenterGraa T119|"), std::string::npos);
    EXPECT_NE(l.find("T18901|300\n"), std::string::npos);
    EXPECT_EQ(l.find("T18004"), std::string::npos);
    EXPECT_EQ(l.find("T18010"), std::string::npos);  // only when not zero in B
    EXPECT_NE(l.find("T18914|"), std::string::npos);
    EXPECT_NE(l.find("LineBelobK1K2 T20215||" + std::string(o == 2 ? "T27" : "T28")), std::string::npos);
  }
}

TEST_F(VirksomhedsBeloeb, HeadingsOfTheThreePrintouts) {
  Ordning(2, 1);
  Felt("2001", 2, 100);
  Post(0, 2, 100);
  // The detailed computation heads with the person; the other person's block.
  const std::string b = Blok(1, TVirksomhedsBeloeb::uBeregning);
  EXPECT_NE(b.find("LineBelobK1 #BT131:#b|T72 2 \n"), std::string::npos);
  EXPECT_EQ(b.find("OverskriftCenterGraa"), std::string::npos);
  EXPECT_NE(b.find("T18101|100\n"), std::string::npos);
  // The statement names the person only in an undivided estate.
  EXPECT_EQ(Blok(0, 1, 2).find("T131"), std::string::npos);
  S.StamData().Rec.DodSkifte = 2;
  const std::string u = Blok(0, 1, 2);
  EXPECT_LT(u.find("OverskriftCenterGraa T119"), u.find("#BT131:#b|T72 2 "));
  // The block is headed by the scheme used: the business scheme, the capital return scheme or
  // the general rules.
  S.StamData().Rec.DodSkifte = 1;
  for (auto [ordning, tekst] : {std::pair{1, "T131"}, {2, "T164"}, {3, "T165"}}) {
    Ordning(2, static_cast<uint8_t>(ordning));
    EXPECT_NE(Blok(1, TVirksomhedsBeloeb::uBeregning).find(std::string("LineBelobK1 #B") + tekst + ":#b|T72 2 \n"),
              std::string::npos)
        << ordning;
  }
}

TEST_F(VirksomhedsBeloeb, ShippedTextsCoverBothVariantsInBothLanguages) {
  for (const char* f : {"2001", "0473", "0237", "0246", "0213", "0488", "0296", "0297", "0432", "0440", "0434",
                        "0445", "0424", "0280", "0232", "0236", "0257", "0269", "0270", "0276", "0277", "0278",
                        "0292", "0415", "0418", "0291", "0289", "0230", "0241", "0227", "0226", "0205", "0220",
                        "0211", "0209", "0431", "0874", "0531", "0593", "0598"})
    Felt(f, 1, 1);
  for (int n = 0; n < cSummerAntal; ++n) Post(n, 1, 1);
  Tekster = KV_TEXTS;
  S.StamData().Rec.DodSkifte = 2;
  for (uint8_t sprog : {0, 1})
    for (uint8_t o : {1, 2, 3})
      for (uint8_t udskrift : {0, 1, 2}) {
      Ordning(1, o);
      const std::string l = Blok(0, udskrift, 1, sprog);
      EXPECT_EQ(l.find("FEJL TEKST"), std::string::npos) << l;
    }
}

}  // namespace
