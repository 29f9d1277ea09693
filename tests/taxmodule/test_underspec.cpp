// The sub-specification window: the lines of one field edited, summed and handed back, and
// saved with the customer together with their sums.
#include <gtest/gtest.h>

#include <QPushButton>

#include "base/numdate.h"
#include "common/helaarskunde.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "shellfixture.h"
#include "taxmodule/entry/uunder3.h"

namespace {

class UnderSpecTest : public ShellTest {};

void Enter(TfUnderSpec3& w, int row, int col, double v) {
  w.SubGridModel.SetNumber(row, col, v);
  w.CommitCell(row, col);
}

// Field 0201 is recomputed from the wage when a customer opens, so the sum is checked after the
// reopening on the wage field 1201 itself.
TEST_F(UnderSpecTest, OkKeepsTheLinesAndTheirSumInTheReopenedFile) {
  MakeForm();
  const std::string path = MakeKunde("40001.9D1");
  for (const int feltNr : {201, 1201}) {
    SCOPED_TRACE(feltNr);
    const std::string nr = feltNr == 201 ? "0201" : "1201";
    TSSpcFelt0Obj* v = GetFeltValueObj(Form->Session, feltNr, 1, 1);
    ASSERT_NE(v, nullptr);
    TFeltCelle& felt = Form->Session.Kunde().RecInd.Belob(nr);
    std::unique_ptr<TfUnderSpec3> w = NewUnderSpec3(*Form, nullptr);
    w->FieldBlock = &felt;
    w->SetupSpec(v, std::to_string(feltNr), 2, true, 1, felt, 0);
    EXPECT_EQ(w->Caption(), "Specifikation - Person 1");
    EXPECT_EQ(w->SubGridModel.Text(0, cSpecBeloebKol), "Indtægt");
    EXPECT_EQ(w->SubGridModel.RowCount(), 2) << "one empty line to begin with";
    Enter(*w, 1, cSpecBeloebKol, 100);
    w->InsBtnClick();
    Enter(*w, 2, cSpecBeloebKol, 200);
    w->InsBtnClick();
    EXPECT_EQ(w->SumGridModel.Number(0, cSpecBeloebKol), 300);
    if (feltNr == 201) SaveScreenshot(w.get(), "underspecifikation");
    w->TQOk1Click();
    EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
    TFeltCelle sum{};
    EXPECT_TRUE(w->GetSpecSum(sum));
    EXPECT_EQ(sum.GetBel(1, 1), 300);
    EXPECT_EQ(v->Count(), 2) << "the empty line is gone";
    EXPECT_TRUE(Form->IsDataChanged());

    Form->SetDataChanged(false);
    Form->OpenKunde(path, true);
    TSSpcFelt0Obj* reread = GetFeltValueObj(Form->Session, feltNr, 1, 1);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Count(), 2);
    if (feltNr == 1201) {
      EXPECT_EQ(Form->Session.Kunde().RecInd.Belob(nr).GetBel(1, 1), 300) << "lines and sum saved together";
    }
  }
}

// The window's rules on a customer of its own, no file.
class UnderSpecRules : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SaetHelaarsKunde2009(S);
    S.StamData().Rec.DodPerson = 1;
  }
  std::unique_ptr<TfUnderSpec3> Window(int feltNr, int kind, bool fullYear, int mode) {
    std::unique_ptr<TfUnderSpec3> w(CreateForm<TfUnderSpec3>(nullptr, S));
    w->SetupSpec(&Lines, std::to_string(feltNr), kind, fullYear, 1, Block, mode);
    return w;
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TKundeSession S;
  TSSpcFelt0Obj Lines;
  TFeltCelle Block{};
};

TEST_F(UnderSpecRules, FullYearAmountsOfAHalfYearPersonAndAnExemptField) {
  S.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  struct {
    int Felt;
    bool Exempt;
  } const cases[] = {{1201, false}, {206, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Felt);
    Lines.Clear();
    auto w = Window(c.Felt, 2, true, 0);
    EXPECT_EQ(w->FullYearExempt(), c.Exempt);
    Enter(*w, 1, cSpecBeloebKol, 1000);
    const double expected = c.Exempt ? 1000 : std::round(GetHelaarsBeloeb(S, c.Felt, S.StamData().Rec, 1, 1000));
    EXPECT_EQ(w->SubGridModel.Number(1, cSpecHelaarKol), expected);
    if (!c.Exempt) {
      EXPECT_GT(expected, 1900);
    }
    EXPECT_EQ(w->SubGridModel.CanActivate(1, cSpecHelaarKol), !c.Exempt) << "the exempt full-year cell is grey";
    if (c.Exempt) {
      EXPECT_EQ(w->SubGridModel.Cell(1, cSpecHelaarKol).Color, clSilver);
    }
  }
}

TEST_F(UnderSpecRules, TheHundredthLineStopsInsertAndTheOnlyLineIsBlankedOnDelete) {
  auto w = Window(1201, 2, false, 0);
  Enter(*w, 1, cSpecBeloebKol, 5);
  w->DelBtnClick();
  EXPECT_EQ(w->SubGridModel.Number(1, cSpecBeloebKol), 0);
  EXPECT_FALSE(w->DelBtn->isEnabled());
  for (int i = 1; i < cSpecMaxLinjer; ++i) w->InsBtnClick();
  EXPECT_EQ(w->SubGridModel.RowCount(), cSpecMaxLinjer + 1);
  EXPECT_FALSE(w->InsBtn->isEnabled());
  EXPECT_TRUE(w->DelBtn->isEnabled());
}

TEST_F(UnderSpecRules, DeleteAllKeepsTheAmountsAndClearsTheMark) {
  auto line = std::make_unique<TSSpcLineObj>();
  line->Bel[2] = 700;
  Lines.AddLine(std::move(line));
  Block.SetBel(1, 1, 700);
  Block.At(1, 1).Mark = 9;
  Block.At(1, 2).Mark = 9;
  auto w = Window(1201, 2, false, 0);
  Prompt->Answers = {TModalResult::mrYes};
  w->DelAllBtnClick();
  EXPECT_TRUE(w->OkDone);
  TFeltCelle out{};
  EXPECT_FALSE(w->GetSpecSum(out));
  EXPECT_EQ(out.GetBel(1, 1), 700);
  EXPECT_EQ(out.At(1, 1).Mark, 0);
  EXPECT_EQ(out.At(1, 2).Mark, 9);
  EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(UnderSpecRules, ALineFromTheSecuritiesProgramIsLockedAndStays) {
  auto line = std::make_unique<TSSpcLineObj>();
  line->Kodefelt = 1;
  line->Bel[2] = 50;
  line->SetText("Aktier");
  Lines.AddLine(std::move(line));
  auto w = Window(1201, 2, false, 0);
  EXPECT_FALSE(w->SubGridModel.CanActivate(1, cSpecBeloebKol));
  EXPECT_EQ(w->SubGridModel.Cell(1, cSpecBeloebKol).Color, clSilver);
  w->SubGridModel.SetActiveCell(1, cSpecTekstKol);
  w->DelBtnClick();
  w->DelAllBtnClick();
  ASSERT_EQ(Prompt->Messages.size(), 2u);
  EXPECT_EQ(Prompt->Messages[0], "Linien kan ikke slettes når dataene er overført fra Værdipapirmodul");
  EXPECT_NE(Prompt->Messages[1].find("Slet de øvrige linier enkeltvis."), std::string::npos);
  EXPECT_EQ(w->Line(1)->Bel[2], 50);
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(UnderSpecRules, ColumnModeTwoWritesOnlyTheSecondColumn) {
  Block.SetBel(1, 1, 11);
  auto w = Window(1201, 11, false, 2);
  EXPECT_EQ(w->SubGridModel.Text(0, cSpecBeloebKol), "Ultimo");
  Enter(*w, 1, cSpecBeloebKol, 400);
  w->TQOk1Click();
  TFeltCelle out{};
  EXPECT_TRUE(w->GetSpecSum(out));
  EXPECT_EQ(out.GetBel(1, 2), 400);
  EXPECT_EQ(out.GetBel(1, 1), 11);
}

TEST_F(UnderSpecRules, OkWithNothingEnteredStoresNoLineAndSumZero) {
  Block.SetBel(1, 1, 5);
  auto w = Window(1201, 7, false, 0);
  w->TQOk1Click();
  TFeltCelle out{};
  EXPECT_FALSE(w->GetSpecSum(out));
  EXPECT_EQ(out.GetBel(1, 1), 0);
  EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(UnderSpecRules, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
  auto w = Window(1201, 2, false, 0);
  Enter(*w, 1, cSpecBeloebKol, 3);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(w->CloseQuery());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Data er ændret. Ønsker du at gemme ændringer?");
  EXPECT_EQ(Lines.Count(), 0) << "nothing reaches the value object before OK";
}

}  // namespace
