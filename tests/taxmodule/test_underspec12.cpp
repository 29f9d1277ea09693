// The contribution and the income-and-tax specifications: the sub-specification grid with the
// columns, sums and blocks of their fields.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "base/numdate.h"
#include "common/helaarskunde.h"
#include "data/aabnkunde.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/zedinulstil.h"
#include "shellfixture.h"
#include "taxmodule/entry/uunder1.h"

namespace {

class UnderSpec12 : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SaetHelaarsKunde2009(S);
    InitZediData(S, 0, 0, false, cZediKundeBeskrivelse);
    S.Satser().Basis[0][GetAarIndex(2009)] = 0.08;
    S.Satser().Tillaeg[0][0][GetAarIndex(2009)] = 0;
  }
  std::unique_ptr<TfUnderSpec1> Spec1(const std::string& felt = "0272", bool partYear = false) {
    std::unique_ptr<TfUnderSpec1> w(CreateForm<TfUnderSpec1>(nullptr, S));
    w->Setup(2, felt, 1, partYear, 1, Blocks1);
    return w;
  }
  std::unique_ptr<TfUnderSpec2> Spec2(const std::string& felt = "0267", bool partYear = false) {
    std::unique_ptr<TfUnderSpec2> w(CreateForm<TfUnderSpec2>(nullptr, S));
    w->Setup(felt, 2, partYear, 1, Blocks2);
    return w;
  }
  static void Enter(TfUnderSpec3& w, int row, int col, double v) {
    w.SubGridModel.SetNumber(row, col, v);
    w.CommitCell(row, col);
  }
  TSettingsSandbox Sandbox;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TKundeSession S;
  TfUnderSpec1::TBlocks Blocks1{};
  TfUnderSpec2::TBlocks Blocks2{};
};

TEST_F(UnderSpec12, ColumnsAndCaptions) {
  auto w1 = Spec1();
  EXPECT_EQ(w1->Caption(), "AM-bidragspligtige beløb - Person 1");
  const char* const cols1[] = {"Tekst", "Indtægt", "Nettobeløb", "A-skat", "AM-bidrag", "SP-bidrag"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(w1->SubGridModel.Text(0, c), cols1[c]);
  EXPECT_TRUE(w1->SubGridModel.IsColHidden(6));
  EXPECT_EQ(w1->SumGridModel.Text(3, 0), "Sum herefter");
  auto w2 = Spec2("0267", true);
  EXPECT_EQ(w2->Caption(), "Specifikation - Person 1");
  const char* const cols2[] = {"Tekst", "Indtægt", "Helårsbeløb", "B-skat"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(w2->SubGridModel.Text(0, c), cols2[c]);
  EXPECT_TRUE(w2->SubGridModel.IsColHidden(4));
}

// AM 8 %, SP 0 %: income and net amount give each other; the estate's deceased pays nothing.
TEST_F(UnderSpec12, IncomeAndNetAmountGiveEachOther) {
  struct {
    bool Deceased;
    int Col;
    double Typed, Income, Contribution, Net;
  } const cases[] = {
      {false, 1, 10000, 10000, 800, 9200},
      {false, 2, 9200, 10000, 800, 9200},
      {true, 1, 10000, 10000, 0, 10000},
      {true, 2, 9200, 9200, 0, 9200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Deceased << " col " << c.Col);
    S.StamData().Rec.DodPerson = c.Deceased ? 2 : 1;
    auto w = Spec1();
    Enter(*w, 1, c.Col, c.Typed);
    EXPECT_NEAR(w->Line(1)->Bel[0], c.Income, 1e-6);
    EXPECT_NEAR(w->Line(1)->Bel[1], c.Contribution, 1e-6);
    EXPECT_NEAR(w->Line(1)->Bel[2], c.Net, 1e-6);
    EXPECT_EQ(w->SubGridModel.Number(1, 1), c.Income);
    EXPECT_EQ(w->SubGridModel.Number(1, 2), c.Net);
    if (!c.Deceased) {
      EXPECT_EQ(w->SumGridModel.Number(1, 1), c.Contribution) << "the computed AM-bidrag";
      EXPECT_EQ(w->SumGridModel.Number(3, 1), c.Net);
    }
  }
}

// OK puts the sums into the person's part of the blocks; after "Sl&et alt" only the tax and
// contribution entries are cleared, and the field keeps no line.
TEST_F(UnderSpec12, OkStepOfTheContributionGrid) {
  for (const bool deleteAll : {false, true}) {
    SCOPED_TRACE(deleteAll);
    GetFeltValueObj(S, 272, 1, 1)->Clear();
    for (TFeltCelle& b : Blocks1) {
      b.SetBel(1, 1, 7);
      b.SetBel(1, 2, 7);
      b.At(1, 1).Mark = 9;
      b.SetBel(2, 1, 5);
    }
    auto w = Spec1();
    Enter(*w, 1, 1, 10000);
    Enter(*w, 1, 3, 2500);
    Enter(*w, 1, 4, 30);
    Enter(*w, 1, 5, 40);
    if (deleteAll) {
      Prompt->Answers = {TModalResult::mrYes};
      w->DelAllBtnClick();
    } else {
      w->TQOk1Click();
    }
    EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
    TfUnderSpec1::TBlocks out{};
    EXPECT_EQ(w->GetResult(out), !deleteAll);
    struct {
      int Block, Col;
      double Kept, Deleted;
      int Mark;  // of column 1 after "Sl&et alt"
    } const rows[] = {
        {0, 1, 10000, 7, 9}, {0, 2, 10000, 7, 9}, {1, 1, 9200, 7, 0}, {1, 2, 9200, 7, 0},
        {2, 1, 800, 7, 9},   {2, 2, 800, 7, 9},   {3, 1, 2500, 0, 9}, {3, 2, 7, 0, 9},
        {4, 1, 30, 0, 9},    {4, 2, 7, 7, 9},     {5, 1, 40, 0, 9},   {5, 2, 7, 7, 9},
    };
    for (const auto& r : rows) {
      SCOPED_TRACE(testing::Message() << "block " << r.Block + 1 << " column " << r.Col);
      EXPECT_NEAR(out[r.Block].GetBel(1, r.Col), deleteAll ? r.Deleted : r.Kept, 1e-6);
      if (deleteAll && r.Col == 1) {
        EXPECT_EQ(out[r.Block].At(1, 1).Mark, r.Mark);
      }
      EXPECT_EQ(out[r.Block].GetBel(2, 1), 5) << "the other person is left alone";
    }
  }
}

TEST_F(UnderSpec12, OkStepOfTheIncomeAndTaxGrid) {
  for (const bool deleteAll : {false, true}) {
    SCOPED_TRACE(deleteAll);
    GetFeltValueObj(S, 267, 1, 1)->Clear();
    for (TFeltCelle& b : Blocks2) {
      b.SetBel(1, 1, 7);
      b.SetBel(1, 2, 7);
      b.At(1, 1).Mark = 9;
    }
    auto w = Spec2();
    Enter(*w, 1, 1, 6000);
    Enter(*w, 1, 2, 1500);
    if (deleteAll) {
      Prompt->Answers = {TModalResult::mrYes};
      w->DelAllBtnClick();
    } else {
      w->TQOk1Click();
    }
    TfUnderSpec2::TBlocks out{};
    EXPECT_EQ(w->GetResult(out), !deleteAll);
    EXPECT_EQ(out[0].GetBel(1, 1), deleteAll ? 7 : 6000);
    EXPECT_EQ(out[0].GetBel(1, 2), deleteAll ? 7 : 6000);
    EXPECT_EQ(out[0].At(1, 1).Mark, deleteAll ? 0 : 9);
    EXPECT_EQ(out[1].GetBel(1, 1), deleteAll ? 0 : 1500);
    EXPECT_EQ(out[1].GetBel(1, 2), deleteAll ? 0 : 7);
    EXPECT_EQ(GetFeltValueObj(S, 267, 1, 1)->Count(), deleteAll ? 0 : 1);
  }
}

// A part-year person in a field not converted to full-year amounts: the full-year column of the
// contribution grid, the tax column of the other, is silver and cannot be entered.
TEST_F(UnderSpec12, ExemptFieldLocksItsColumnForAPartYearPerson) {
  S.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  auto w1 = Spec1("0206", true);
  auto w2 = Spec2("0206", true);
  ASSERT_TRUE(w1->FullYearExempt());
  EXPECT_EQ(w1->SubGridModel.Text(0, 3), "Helårsbeløb");
  EXPECT_FALSE(w1->SubGridModel.CanActivate(1, 3));
  EXPECT_EQ(w1->SubGridModel.Cell(1, 3).Color, clSilver);
  EXPECT_TRUE(w1->SubGridModel.CanActivate(1, 4));
  EXPECT_EQ(w2->SubGridModel.Text(0, 3), "B-skat");
  EXPECT_FALSE(w2->SubGridModel.CanActivate(1, 3));
  EXPECT_EQ(w2->SubGridModel.Cell(1, 3).Color, clSilver);
  EXPECT_TRUE(w2->SubGridModel.CanActivate(1, 2));
  auto converted = Spec1("0272", true);
  EXPECT_TRUE(converted->SubGridModel.CanActivate(1, 3));
}

TEST_F(UnderSpec12, HundredLinesAtMostAndClosingAsks) {
  auto w = Spec1();
  for (int i = 1; i < cSpecMaxLinjer; ++i) w->InsBtnClick();
  EXPECT_FALSE(w->InsBtn->isEnabled());
  EXPECT_FALSE(w->SubGridModel.OnBeyondLastRow()) << "no 101st line by keyboard";
  EXPECT_EQ(w->SubGridModel.RowCount(), cSpecMaxLinjer + 1);
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(w->CloseQuery());
  EXPECT_EQ(Prompt->Questions.at(0), "Data er ændret. Ønsker du at gemme ændringer?");
}

TEST_F(UnderSpec12, ACalculatorResultWithOereIsRoundedAndAMissingFieldIsNamed) {
  auto w = Spec2();
  w->DropOnCell(1, 2, "1.234,50");
  EXPECT_EQ(w->Line(1)->Bel[4], 1235);
  try {
    Spec1("0000");
    ADD_FAILURE() << "no field 0000";
  } catch (const ERangeError& e) {
    EXPECT_NE(std::string(e.what()).find("0000"), std::string::npos);
  }
}

TEST_F(UnderSpec12, Screenshots) {
  S.StamData().Rec.SkplStart[0] = EncodeDateNum(1, 7, 2009);
  auto w1 = Spec1("0272", true);
  w1->OverskriftSpec->setText(QString::fromUtf8("Løn m.v. med AM-bidrag"));
  Enter(*w1, 1, 1, 10000);
  SaveScreenshot(w1.get(), "underspec1");
  auto w2 = Spec2("0267", false);
  Enter(*w2, 1, 1, 4000);
  SaveScreenshot(w2.get(), "underspec2");
}

}  // namespace
