// The entry windows of special tax liability: losses not yet used, limited liability, part-year
// liability with full-year amounts and the shifted income year.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "indtastningfixture.h"
#include "platform/ui/tabs.h"
#include "taxmodule/forskudt.h"
#include "taxmodule/ubegrind.h"
#include "taxmodule/uperiind.h"
#include "taxmodule/uuudnytu.h"

namespace {

class SaerligTest : public IndtastningTest {
protected:
  static void Limited(TStamdataRec& r) { r.FBegrSkpl = 1; }
  // Person 1 liable 1.7.-31.12.2009 with the amounts converted.
  static void PartYearCouple(TStamdataRec& r) {
    Couple(r);
    PartYear1(r);
  }
  static void FullYearEntered1(TStamdataRec& r) {
    PartYear1(r);
    r.DelAarPsl14[0] = 1;
  }
  std::vector<int> ShownColumns(TfTqZediInd& w, int page = -1) {
    TEntryGrid& g = page < 0 ? w.Grid() : w.Grid(page);
    std::vector<int> shown;
    for (int col = 1; col <= 8; ++col)
      if (!g.IsColHidden(col)) shown.push_back(col);
    return shown;
  }
  void Close(TfTqZediInd& w) {
    EXPECT_TRUE(w.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(SaerligTest, EachWindowIsRegisteredAndOpensFromItsAction) {
  MakeKunde([](TStamdataRec& r) { Limited(r), FullYearEntered1(r); });
  const std::pair<TVindueArt, const char*> windows[] = {{TVindueArt::UudnytInd, "Uudnyttede underskud"},
                                                        {TVindueArt::BegrInd, "Begrænset skattepligtige"},
                                                        {TVindueArt::PeriInd, "Delårsskattepligt, § 14 stk. 2"},
                                                        {TVindueArt::ForskudtAar, "Bagudforskudt indkomstår"}};
  for (const auto& [art, caption] : windows) {
    SCOPED_TRACE(caption);
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(art));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), caption);
  }
}

TEST_F(SaerligTest, LossGroupsAreSummedAndANegativeReturnCarriesNothing) {
  MakeKunde(nullptr);
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  f.NoteBook->setCurrentIndex(1);
  ASSERT_EQ(f.FPage, 1);
  auto row = [&f](int tekst) { return f.FindRowByField(tekst); };
  ASSERT_TRUE(Type(f, row(1892), 3, "10.000"));
  ASSERT_TRUE(Type(f, row(2892), 3, "5.000"));
  EXPECT_EQ(Felt("3892", 1, 1), 15000);
  EXPECT_EQ(Felt("0892", 1, 1), 15000);
  EXPECT_EQ(f.Grid().Number(row(892), 3), 15000);
  ASSERT_TRUE(Type(f, row(2892), 3, "0"));
  EXPECT_EQ(Felt("3892", 1, 1), 10000);
  EXPECT_EQ(Felt("0892", 1, 1), 0);
  ASSERT_TRUE(Type(f, row(9001), 3, "3.000"));
  ASSERT_TRUE(Type(f, row(9002), 3, "-5.000"));
  EXPECT_EQ(Felt("9000", 1, 1), 0);
  ASSERT_TRUE(Type(f, row(9002), 3, "1.000"));
  EXPECT_EQ(Felt("9000", 1, 1), 4000);
  EXPECT_EQ(f.Grid().Number(row(9000), 3), 4000);
}

TEST_F(SaerligTest, APolicyNumberOfTwentyThreeCharactersIsKeptThroughSaveAndReopen) {
  const std::string path = MakeKunde(Couple);
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  f.NoteBook->setCurrentIndex(1);
  const int row = f.FindRowByField(9013);
  ASSERT_EQ(row, 20);
  const std::string police = "ABC-1234567890-XYZ-0001";
  ASSERT_EQ(police.size(), 23u);
  Form->SetDataChanged(false);
  EXPECT_TRUE(Type(f, row, 6, police));
  TEntryGrid& g = f.Grid();
  ASSERT_TRUE(g.SetActiveCell(row, 6));
  for (char c : police) g.KeyChar(std::string(1, c));
  g.KeyChar("9");
  EXPECT_EQ(g.EditText(), police) << "a 24th character";
  g.StopEditing(false);
  EXPECT_TRUE(Form->IsDataChanged());
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[1].Get(), police);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[0].Get(), "");
  EXPECT_TRUE(g.IsLocked(row, 7));
  Close(f);
  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[1].Get(), police);
  TfuUdnytInd& again = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  again.NoteBook->setCurrentIndex(1);
  EXPECT_EQ(again.Grid().Cell(row, 6).Text, police);
}

TEST_F(SaerligTest, LimitedLiabilityYesNoRowStoresThePersonsFlag) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  const int row = f.FindRowByField(142);
  ASSERT_EQ(row, 17);
  EXPECT_EQ(f.Grid().Cell(row, 6).Text, "Nej");
  Form->SetDataChanged(false);
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 6));
  ASSERT_TRUE(f.Grid().KeyChar("j"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("0142").Value[1], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("0142").Value[0], 0);
  EXPECT_TRUE(Form->IsDataChanged());
}

TEST_F(SaerligTest, APartYearPersonsConvertedAmountAndTheLockedFullYearCells) {
  const std::string path = MakeKunde([](TStamdataRec& r) {
    PartYearCouple(r);
    Limited(r);
    r.BegrDelAarOmregning[0] = 1;
  });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  SaveScreenshot(&f, "begrind_par_delaar");
  ASSERT_TRUE(Type(f, 3, 3, "18.400"));
  ASSERT_TRUE(Type(f, 3, 6, "10.000"));
  EXPECT_EQ(Felt("6204", 1, 1), 18400);
  EXPECT_NEAR(Felt("6204", 1, 2), 18400.0 * 365 / 184, 0.01);
  EXPECT_EQ(Felt("6204", 2, 2), 10000);
  EXPECT_EQ(f.Grid().Number(3, 4), 36500);
  for (int tekst : {559, 142}) {
    SCOPED_TRACE(tekst);
    const int row = f.FindRowByField(tekst);
    EXPECT_TRUE(f.Grid().IsLocked(row, 4));
  }
  Close(f);
  EXPECT_EQ(GemtFelt(path, "6204", 1, 1), 18400);
  EXPECT_NEAR(GemtFelt(path, "6204", 1, 2), 18400.0 * 365 / 184, 0.01);
  EXPECT_EQ(GemtFelt(path, "6204", 2, 1), 10000);
  EXPECT_EQ(GemtFelt(path, "6204", 2, 2), 10000);
}

TEST_F(SaerligTest, AmountsFromTheAccountsModuleLockTheirRows) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  Form->Session.ZediKunde().AfhRegnskabsmodul = true;
  TfBegrInd& b = Open<TfBegrInd>(TVindueArt::BegrInd);
  SaveScreenshot(&b, "begrind_regnskabsmodul");
  EXPECT_EQ(b.Caption(), "Begrænset skattepligtige (Data overført fra Regnskabsmodulet)");
  for (int row = 1; row < b.Grid().RowCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(!b.Grid().IsLocked(row, 3), row == 15 || row == 17);
  }
  TfForskudt& f = Open<TfForskudt>(TVindueArt::ForskudtAar);
  SaveScreenshot(&f, "forskudt_regnskabsmodul");
  EXPECT_EQ(f.Caption(), "Bagudforskudt indkomstår (Data overført fra Regnskabsmodulet)");
  for (int row = 1; row <= 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(f.Grid().IsLocked(row, 3));
    EXPECT_TRUE(f.Grid().IsLocked(row, 6));
  }
  TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  EXPECT_EQ(u.Caption(), "Uudnyttede underskud");
  EXPECT_FALSE(u.Grid().IsLocked(1, 3));
}

TEST_F(SaerligTest, AChangeOfRow266ClearsOnlyThatPersonsFullYearMark) {
  MakeKunde(Couple);
  TBytePlads& mark = Form->Session.Kunde().RecInd.Bytes("T201");
  mark = TBytePlads{{1, 1}};
  TfForskudt& f = Open<TfForskudt>(TVindueArt::ForskudtAar);
  ASSERT_TRUE(Type(f, f.FindRowByField(917), 6, "1.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[0], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[1], 1);
  ASSERT_TRUE(Type(f, f.FindRowByField(266), 6, "2.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[0], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[1], 0);
  EXPECT_EQ(Felt("0266", 2, 1), 2000);
}

TEST_F(SaerligTest, ACleanCheckClearsTheNeedOnlyInTheLimitedLiabilityWindow) {
  MakeKunde([](TStamdataRec& r) { Limited(r); });
  TfBegrInd& b = Open<TfBegrInd>(TVindueArt::BegrInd);
  b.AlwaysValid = false;
  EXPECT_TRUE(b.NeedsCheck);
  EXPECT_TRUE(b.CheckEntries());
  EXPECT_FALSE(b.NeedsCheck);
  // Nothing changed since: leaving does not check, so a remark now would not be seen.
  Form->Session.Kunde().RecInd.Belob("0559").SetBel(1, 1, -5);
  Prompt->Questions.clear();
  EXPECT_TRUE(b.RunLeaveCheck());
  EXPECT_TRUE(Prompt->Questions.empty());
  TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  u.AlwaysValid = false;
  EXPECT_TRUE(u.CheckEntries());
  EXPECT_TRUE(u.NeedsCheck) << "the next leave checks again";
}

}  // namespace
