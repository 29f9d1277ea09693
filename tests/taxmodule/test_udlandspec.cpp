// The day-rate and the board-and-lodging specifications of the foreign-income rows.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "base/numdate.h"
#include "common/helaarskunde.h"
#include "kit/controls/cjusted.h"
#include "shellfixture.h"
#include "taxmodule/foreign/uunderu6.h"

namespace {

class UdlandSpec : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SaetHelaarsKunde2009(S);
  }
  std::unique_ptr<TfUdland5> Udland5(bool partYear = false) {
    std::unique_ptr<TfUdland5> w(CreateForm<TfUdland5>(nullptr, S));
    w->SetupSpec(&Lines, 0, "", 1, Block, partYear, 16006);
    return w;
  }
  std::unique_ptr<TfUdland6> Udland6(int subType = 1) {
    std::unique_ptr<TfUdland6> w(CreateForm<TfUdland6>(nullptr, S));
    w->SetupSpec(&Lines, 1, subType, "Tyskland", 0, Block, false, 16080);
    return w;
  }
  static void Type(TJustEdit* e, const std::string& text) { e->SetText(text); }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TKundeSession S;
  TSSpcFelt0Obj Lines;
  TFeltCelle Block{};
};

TEST_F(UdlandSpec, DaysTimesAmountPerDay) {
  auto w = Udland5();
  EXPECT_EQ(w->Caption(), "Specifikation - pgf. 33 A");
  EXPECT_EQ(w->GroupBox->title().toStdString(), " Person 1 ");
  EXPECT_EQ(w->labSpec->text().toStdString(), "Specifikation af felt 16006");
  EXPECT_TRUE(w->P2Panel->isHidden()) << "no full-year amount for a whole-year person";
  Type(w->edDogn, "30");
  Type(w->edBelob, "100,00");
  w->edDognExit();
  EXPECT_EQ(w->edDelAar->Text(), "3.000");
  SaveScreenshot(w.get(), "udland5");
  w->OkBtnClick();
  EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
  TFeltCelle out{};
  EXPECT_TRUE(w->GetSpecResult(out));
  EXPECT_EQ(out.GetBel(1, 1), 3000);
  EXPECT_EQ(out.GetBel(1, 2), 3000);
  ASSERT_EQ(Lines.Count(), 1);
  auto* l = dynamic_cast<TSSpcLineObj*>(Lines.GetLine(0));
  EXPECT_EQ(l->Bel[0], 30);
  EXPECT_EQ(l->Bel[1], 100);

  S.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  auto again = Udland5(true);
  EXPECT_FALSE(again->P2Panel->isHidden());
  EXPECT_EQ(again->edDogn->Text(), "30") << "the saved line is shown again";
}

TEST_F(UdlandSpec, ResetEmptiesTheListAndClearsTheWordOnly) {
  auto line = std::make_unique<TSSpcLineObj>();
  line->Bel[0] = 10;
  line->Bel[1] = 50;
  line->Bel[2] = 500;
  Lines.AddLine(std::move(line));
  Block.SetBel(1, 1, 500);
  Block.At(1, 1).Mark = 4;
  auto w = Udland5();
  Prompt->Answers = {TModalResult::mrYes};
  w->DelBtnClick();
  TFeltCelle out{};
  EXPECT_FALSE(w->GetSpecResult(out));
  EXPECT_EQ(out.At(1, 1).Mark, 0);
  EXPECT_EQ(out.GetBel(1, 1), 500) << "the amounts stay";
  EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(UdlandSpec, RequiredInputsAndCancel) {
  auto w = Udland5();
  w->edDogn->setText("");
  w->OkBtnClick();
  EXPECT_EQ(Prompt->Messages.at(0), "Feltet skal udfyldes!");
  EXPECT_EQ(w->ModalResult(), TModalResult::mrNone);
  EXPECT_EQ(Lines.Count(), 0);
  Prompt->Answers = {TModalResult::mrNo};
  w->CancelBtnClick();
  EXPECT_EQ(Prompt->Questions.at(0), "Data er ændret. Ønsker du at beholde ændringer?");
  EXPECT_EQ(w->ModalResult(), TModalResult::mrCancel);
  EXPECT_EQ(Lines.Count(), 0) << "the caller's list is left alone";
}

TEST_F(UdlandSpec, BoardAtTwoRatesLessTheAllowance) {
  auto w = Udland6();
  EXPECT_EQ(w->Caption(), "Specifikation - Tyskland");
  EXPECT_EQ(w->labSubType->text().toStdString(), "Kostudgifter");
  EXPECT_EQ(w->GroupBox->title().toStdString(), " Specifikation af felt 16080 for Person 1 ");
  Type(w->edDogn1, "20");
  Type(w->edSats1, "150,0000");
  Type(w->edDogn2, "10");
  Type(w->edSats2, "100,0000");
  Type(w->edKurs, "745,0000");
  Type(w->edGodt, "5000");
  w->edValuta->setText("EUR");
  w->edDogn1Exit();
  EXPECT_EQ(w->edBel1->Text(), "3.000");
  EXPECT_EQ(w->edBel2->Text(), "1.000");
  EXPECT_EQ(w->edIAlt->Text(), "4.000");
  EXPECT_EQ(w->edDKSum->Text(), "29.800");
  EXPECT_EQ(w->edDelAar->Text(), "24.800");
  SaveScreenshot(w.get(), "udland6");
  w->OkBtnClick();
  TFeltCelle out{};
  EXPECT_TRUE(w->GetSpecResult(out));
  EXPECT_EQ(out.GetBel(1, 1), 24800);
  ASSERT_EQ(Lines.Count(), 3);
  auto line = [&](int i) { return dynamic_cast<TSSpcLineObj*>(Lines.GetLine(i)); };
  EXPECT_EQ(line(0)->GetText(), "Bruges");
  EXPECT_EQ(line(0)->Bel[4], 20);
  EXPECT_EQ(line(1)->GetText(), "Bruges") << "the lodging line is kept, empty";
  EXPECT_EQ(line(1)->Bel[0], 0);
  EXPECT_EQ(line(2)->GetText(), "EUR");
  EXPECT_EQ(line(2)->Bel[4], 745);
  EXPECT_EQ(line(2)->Bel[2], 24800);
}

// An empty specification can be deleted without a currency or rate.
TEST_F(UdlandSpec, ResetOfBoardNeedsNoCurrency) {
  auto w = Udland6(2);
  EXPECT_EQ(w->labSubType->text().toStdString(), "Boligudgifter");
  w->edValuta->setText("");
  w->edKurs->setText("");
  Prompt->Answers = {TModalResult::mrYes};
  w->DelBtnClick();
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
  TFeltCelle out{};
  EXPECT_FALSE(w->GetSpecResult(out));
  EXPECT_EQ(Lines.Count(), 0);

  auto again = Udland6();
  again->edValuta->setText("");
  again->OkBtnClick();
  EXPECT_EQ(Prompt->Messages.at(0), "Feltet skal udfyldes!") << "with lines the currency is asked for";
}

}  // namespace
