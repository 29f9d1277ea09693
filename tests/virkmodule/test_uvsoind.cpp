// The VSO information window: the rows the scheme of last year opens, the derived lines after a
// store, the property correction taken into the active cell, and deleting the specification.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "business/core/virkejendom.h"
#include "business/ukorrejd.h"
#include "business/uvsoind.h"
#include "kit/ctqbtn.h"
#include "platform/ui/entrytable.h"
#include "common/qtapp.h"
#include "virkmodulfixture.h"

namespace {

class VSOIndTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
    RegisterVSOInd();
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  TfVSOInd& VSOInd() {
    auto* f = qobject_cast<TfVSOInd*>(OpenVirkIndtast(*Form, TVirkIndtastArt::VSOInd));
    EXPECT_NE(f, nullptr);
    return *f;
  }
  static void Tast(TfVirkIndtast& f, int row, int col, const std::string& text) {
    f.SetActiveCell(row, col);
    ASSERT_EQ(f.Grid.ActiveRow(), row);
    ASSERT_EQ(f.Grid.ActiveCol(), col);
    for (char c : text) ASSERT_TRUE(f.Grid.KeyChar(std::string(1, c))) << text;
    ASSERT_TRUE(f.Grid.StopEditing(true));
  }
  static bool RowOpen(const TfVirkIndtast& f, int textNr, int col) {
    const int r = f.FindRowByTextNo(textNr);
    return f.RowStates[r].Kind == cVirkRowInput && f.RowStates[r].Locked[col - 1] == 0;
  }
  void Kunde(uint8_t sidsteAar) {
    MakeKunde(TKundeIndhold().MedVirk([sidsteAar](TVirkSession& v) {
      AddNamedVirk(v, 1, 100);
      v.Person(1).OrdningSidsteAar = sidsteAar;
    }));
    Open();
  }
};

TEST_F(VSOIndTest, PSLLastYearStartsTheDepositAccountFromTheBasis) {
  Kunde(cOrdningPSL);
  TfVSOInd& f = VSOInd();
  EXPECT_EQ(f.Caption(), "VSO oplysninger");
  for (int t : {204, 205, 217}) EXPECT_FALSE(RowOpen(f, t, 1)) << t;
  EXPECT_TRUE(RowOpen(f, 219, 1));
  Tast(f, f.FindRowByTextNo(203), 1, "1000");
  Tast(f, f.FindRowByTextNo(219), 1, "200");
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(218), 1), 1000);
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(222), 1), 1200);
  EXPECT_EQ(Form->Virk.Person(1).VSOOplysninger.V[vsoIndskudskontoPrimo], 1200);
  SaveScreenshot(&f, "vsoind");
}

TEST_F(VSOIndTest, VSOLastYearCarriesLastYearsDepositAccount) {
  Kunde(cOrdningVSO);
  TfVSOInd& f = VSOInd();
  for (int t : {219, 221, 223}) EXPECT_FALSE(RowOpen(f, t, 1)) << t;
  Tast(f, f.FindRowByTextNo(203), 1, "1000");
  Tast(f, f.FindRowByTextNo(217), 1, "5000");
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(218), 1), 0);
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(222), 1), 5000);
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(224), 1), 5000);
}

TEST_F(VSOIndTest, PropertyCorrectionGoesIntoTheActiveCell) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.Ejendom[0].Beloeb[ejdVurdering1986] = 500000;
    r.Ejendom[0].Beloeb[ejdFormuevaerdiPrimo] = 450000;
  }));
  Open();
  TfVSOInd& f = VSOInd();
  f.SetActiveCell(f.FindRowByTextNo(203), 1);
  EXPECT_FALSE(f.EjendomBtn->isEnabled());
  EXPECT_TRUE(f.SpecBtn->isEnabled());
  const int r = f.FindRowByTextNo(213);
  f.SetActiveCell(r, 1);
  ASSERT_TRUE(f.EjendomBtn->isEnabled());
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfKorrEjd*>(w)) d->bnxOK->click();
  });
  f.EjendomBtnClick();
  EXPECT_EQ(f.Grid.Number(r, 1), 50000);
  EXPECT_EQ(Form->Virk.Person(1).VSOOplysninger.V[vsoKorrektionEjendomme], 50000);
  EXPECT_TRUE(f.Changed);
  EXPECT_FALSE(f.EjendomDialogOpen);
}

TEST_F(VSOIndTest, DeletingTheSpecificationOpensThePersonRows) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 700;
    v.Person(1).VSOSpecificeret = 1;
    v.Person(1).VSOOplysninger.V[vsoSkattemaessigtIndestaaende] = 700;
  }));
  Open();
  TfVSOInd& f = VSOInd();
  EXPECT_FALSE(RowOpen(f, 203, 1));
  // No cell of the column can be active; a click chooses the person.
  EXPECT_FALSE(f.Grid.SetActiveCell(f.FindRowByTextNo(203), 1));
  f.InputTable1->OnMouseRelease(f.FindRowByTextNo(203), 1);
  ASSERT_TRUE(f.ResetBtn->isEnabled());
  Prompt->Answers.push_back(TModalResult::mrYes);
  f.ResetBtnClick();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("Ønskes virksomhedsspecifikationen for person 1 slettet?"),
            std::string::npos);
  EXPECT_EQ(Form->Virk.Person(1).VSOSpecificeret, 0);
  EXPECT_EQ(Form->Virk.Virk(1).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende], 0);
  EXPECT_EQ(Form->Virk.Person(1).VSOOplysninger.V[vsoSkattemaessigtIndestaaende], 700);
  EXPECT_TRUE(RowOpen(f, 203, 1));
  EXPECT_FALSE(f.ResetBtn->isEnabled());
}

}  // namespace
