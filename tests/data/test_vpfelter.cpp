// The securities fields and the release of their transferred lines.
#include <gtest/gtest.h>

#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/vpfelter.h"
#include "data/aabnkunde.h"
#include "data/zedinulstil.h"

namespace {

std::unique_ptr<TSSpcLineObj> Line(uint16_t mark, const std::string& text, double b1 = 0, double b9 = 0) {
  auto l = std::make_unique<TSSpcLineObj>();
  l->Kodefelt = mark;
  l->SetText(text);
  l->Bel[0] = b1;
  l->Bel[8] = b9;
  return l;
}

TSSpcLineObj& LineAt(TSSpcFelt0Obj& v, int i) { return dynamic_cast<TSSpcLineObj&>(*v.GetLine(i)); }

TEST(VPFelter, ListPositions) {
  EXPECT_EQ(GetVPFeltIndex(310), 1);
  EXPECT_EQ(GetVPFeltIndex(239), 12);
  EXPECT_EQ(GetVPFeltIndex(311), 0);
  EXPECT_TRUE(IsVPFelt(828));
  EXPECT_FALSE(IsVPFelt(0));
  EXPECT_EQ(VPLiabilityWarningText(true),
            "Der tages forbehold for beregningerne i værdipapirmodulet, når der er valgt\r\n\r\n-begrænset "
            "skattepligt\r\n\r\nVærdipapirmodulet tager pt. ikke højde herfor, og indkomstopgørelsen kan som "
            "følge heraf være forkert.");
}

TEST(VPFelter, ReleaseOfTheLinesOfOneValue) {
  struct {
    const char* Name;
    bool RemoveAll;
    std::vector<std::string> Kept;  // texts left, in order
  } const cases[] = {
      {"zero lines go, amounts stay", false,
       {"Egen linje", "Tidligere overført fra Værdipapirmodul.", "Rettet(Tidligere overført fra Værdipapirmodul.)"}},
      {"remove all", true, {"Egen linje"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TSSpcFelt0Obj v;
    v.AddLine(Line(1, cVPOverfoertTekst));            // all amounts 0
    v.AddLine(Line(1, cVPOverfoertTekst));            // 0 again, right behind
    v.AddLine(Line(0, "Egen linje"));
    v.AddLine(Line(1, cVPOverfoertTekst, 0, 5));      // only the ninth amount
    v.AddLine(Line(1, "Rettet", 100));
    bool changed = false;
    ReleaseVPLines(v, c.RemoveAll, changed);
    EXPECT_TRUE(changed);
    ASSERT_EQ(v.Count(), c.Kept.size());
    for (std::size_t i = 0; i < c.Kept.size(); ++i) {
      EXPECT_EQ(LineAt(v, i).GetText(), c.Kept[i]);
      EXPECT_NE(LineAt(v, i).Kodefelt, cVPOverfoert);
    }
  }
  TSSpcFelt0Obj v;
  v.AddLine(Line(2, "x"));
  bool changed = false;
  ReleaseVPLines(v, true, changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(v.Count(), 1);
}

TEST(VPFelter, RemoveAllKeepsTheLinesOfField239) {
  TKundeSession s;
  s.AllocGlobalRecords();
  InitZediData(s, 0, 0, false, cZediKundeBeskrivelse);
  TStamdataRec stam{};
  stam.CivilSt = 1;
  for (int32_t felt : {310, 239})
    for (int p = 1; p <= 2; ++p) GetFeltValueObj(s, felt, p, 1)->AddLine(Line(1, cVPOverfoertTekst, 50));
  bool changed = false;
  ReleaseVPFields(s, stam, true, changed);
  EXPECT_TRUE(changed);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(GetFeltLineCount(s, 310, p, 1), 0);
    TSSpcFelt0Obj& v239 = *GetFeltValueObj(s, 239, p, 1);
    ASSERT_EQ(v239.Count(), 1);
    EXPECT_EQ(LineAt(v239, 0).Kodefelt, cVPTidligereOverfoert);
    EXPECT_EQ(LineAt(v239, 0).GetText(), cVPTidligereOverfoertTekst);
  }
  // A single person's second person is left alone.
  stam.CivilSt = 2;
  GetFeltValueObj(s, 310, 2, 1)->AddLine(Line(1, cVPOverfoertTekst, 50));
  ReleaseVPFields(s, stam, true, changed);
  EXPECT_EQ(GetFeltLineCount(s, 310, 2, 1), 1);
}

}  // namespace
