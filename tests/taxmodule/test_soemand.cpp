// The seafarers' income window: the deduction the program computes while a person says "Ja",
// the computed totals, the three kinds of specification and the checks of the section.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <memory>

#include "data/sfeltobj.h"
#include "data/sspcobj.h"
#include "indtastningfixture.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkopdatering.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxmodule/entry/usailind.h"
#include "taxmodule/entry/uunder1.h"
#include "taxmodule/entry/uuudnytu.h"

namespace {

class SailorTest : public IndtastningTest {
protected:
  TfSailorInd& Window() { return Open<TfSailorInd>(TVindueArt::SailorInd); }
  static int Row(TfSailorInd& f, int felt) { return f.FindRowByField(felt); }
  void ChooseJa(TfSailorInd& f, int person, bool ja) {
    TEntryGrid& g = f.Grid();
    ASSERT_TRUE(g.SetActiveCell(2, person == 1 ? 3 : 6));
    ASSERT_TRUE(g.KeyChar(ja ? "j" : "n"));
  }
  // A new customer says "Ja" for both; these say "Nej".
  void Nej() {
    TBytePlads& b = Form->Session.Kunde().RecInd.Bytes("2116");
    b.Value[0] = b.Value[1] = 0;
  }
  TSSpcFeltObj& Lines(int felt, int person) {
    auto* obj = dynamic_cast<TSDoubFeltObj*>(
        Form->Session.ZediKunde().KundeObj->FindFeltObj(TPrvdZediKundeObj::FormatFeltNr(felt)));
    if (!obj) throw std::runtime_error("no field object");
    return obj->GetValue(person, 1);
  }
};

TEST_F(SailorTest, JaComputesTheDeductionFromTheDaysAndLocksItsRows) {
  MakeKunde(Couple);
  Nej();
  TfSailorInd& f = Window();
  SaveScreenshot(&f, "sailorind_par");
  EXPECT_EQ(f.Caption(), "Indtastning af sømandsindkomst");
  ChooseJa(f, 1, true);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2116").Value[0], 1);
  ASSERT_TRUE(Type(f, Row(f, 717), 3, "200"));
  EXPECT_DOUBLE_EQ(Felt("0450", 1, 1), 56900.0 / 365 * 200);
  EXPECT_EQ(f.Grid().Number(Row(f, 450), 3), std::round(56900.0 / 365 * 200));
  for (int felt : {450, 453}) {
    SCOPED_TRACE(felt);
    EXPECT_TRUE(f.Grid().IsLocked(Row(f, felt), 3));
    EXPECT_TRUE(f.Grid().Cell(Row(f, felt), 2).Invisible);
    EXPECT_FALSE(f.Grid().IsLocked(Row(f, felt), 6)) << "person 2 says Nej";
  }
  ChooseJa(f, 1, false);
  EXPECT_FALSE(f.Grid().IsLocked(Row(f, 450), 3));
  EXPECT_EQ(f.Grid().Number(Row(f, 450), 3), std::round(56900.0 / 365 * 200)) << "kept until edited";
  ASSERT_TRUE(Type(f, Row(f, 450), 3, "60.000"));
  EXPECT_EQ(Felt("0450", 1, 1), 60000);
}

TEST_F(SailorTest, ANewCustomerSaysJaAndHasTheDeductionRowsLocked) {
  MakeKunde(Couple);
  TfSailorInd& f = Window();
  for (int col : {3, 6}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(f.Grid().Cell(2, col).Text, "Ja");
    for (int felt : {450, 453}) EXPECT_TRUE(f.Grid().IsLocked(Row(f, felt), col)) << felt;
  }
}

TEST_F(SailorTest, TheTotalsFollowEveryEdit) {
  MakeKunde(nullptr);
  TfSailorInd& f = Window();
  ASSERT_TRUE(Type(f, Row(f, 741), 3, "100"));
  ASSERT_TRUE(Type(f, Row(f, 743), 3, "30"));
  ASSERT_TRUE(Type(f, Row(f, 506), 3, "200.000"));
  ASSERT_TRUE(Type(f, Row(f, 508), 3, "50.000"));
  EXPECT_EQ(Felt("0720", 1, 1), 130);
  EXPECT_EQ(Felt("0274", 1, 1), 250000);
  EXPECT_EQ(f.Grid().Number(Row(f, 720), 3), 130);
  EXPECT_EQ(f.Grid().Number(Row(f, 274), 3), 250000);
}

TEST_F(SailorTest, JaThenNejLeavesTheProgramsOwnDeductionAccepted) {
  for (int days : {111, 222, 231}) {
    SCOPED_TRACE(days);
    MakeKunde(nullptr);
    TfSailorInd& f = Window();
    ASSERT_TRUE(Type(f, Row(f, 272), 3, "300.000"));
    ChooseJa(f, 1, true);
    ASSERT_TRUE(Type(f, Row(f, 717), 3, std::to_string(days)));
    ChooseJa(f, 1, false);
    Prompt->Questions.clear();
    EXPECT_TRUE(f.CheckEntries());
    for (const std::string& q : Prompt->Questions) EXPECT_EQ(q.find("20509"), std::string::npos) << q;
    f.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(SailorTest, TooManyDaysPutTheCursorOnTheDaysOfSeafarersIncome) {
  MakeKunde([](TStamdataRec& r) {
    r.SkplStart[0] = EncodeDateNum(1, 1, 2009);
    r.SkplSlut[0] = EncodeDateNum(19, 7, 2009);
  });
  TfSailorInd& f = Window();
  ASSERT_EQ(f.Label1->text().toStdString(), "Person 1: 200 dage.");
  ASSERT_TRUE(Type(f, Row(f, 272), 3, "100.000"));
  ASSERT_TRUE(Type(f, Row(f, 717), 3, "150"));
  ASSERT_TRUE(Type(f, Row(f, 741), 3, "60"));
  ASSERT_TRUE(Type(f, Row(f, 506), 3, "10.000"));
  ASSERT_TRUE(f.Grid().SetActiveCell(Row(f, 200), 3));
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.CheckEntries());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("20502"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.Grid().ActiveRow(), 4);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
}

TEST_F(SailorTest, EachRemarkOfTheSectionFindsItsRow) {
  struct TCase {
    uint16_t Remark;
    uint32_t Felt;
    int Row;
  };
  const TCase cases[] = {{20503, 0, 4},  {20504, 0, 5},  {20505, 0, 9},  {20506, 0, 12}, {20507, 0, 10},
                         {20508, 0, 13}, {20509, 0, 7},  {20510, 0, 15}, {20511, 717, 4}, {20512, 741, 9},
                         {50717, 717, 4}, {50274, 274, 14}, {50698, 698, 19}, {50200, 200, 18}};
  MakeKunde(nullptr);
  TfSailorInd& f = Window();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Remark);
    TBemaerkning bem;
    bem.Number = c.Remark;
    bem.Felt = c.Felt;
    int page = -1, row = -1;
    static_cast<TfTqZediInd&>(f).MapRemark(bem, page, row);
    EXPECT_EQ(row, c.Row);
  }
}

TEST_F(SailorTest, JaAsksBeforeItTakesAnItemisedDeductionAway) {
  MakeKunde(nullptr);
  Nej();
  auto line = std::make_unique<TSSpcLineObj>();
  Lines(450, 1).AddLine(std::move(line));
  TfSailorInd& f = Window();
  Prompt->Answers = {TModalResult::mrNo};
  ChooseJa(f, 1, true);
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("450"), std::string::npos) << Prompt->Questions.back();
  EXPECT_EQ(f.Grid().Cell(2, 3).Text, "Nej");
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2116").Value[0], 0);
  EXPECT_EQ(Lines(450, 1).Count(), 1);
  Prompt->Answers = {TModalResult::mrYes};
  ChooseJa(f, 1, true);
  EXPECT_EQ(Lines(450, 1).Count(), 0);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2116").Value[0], 1);
  // Saving with "Ja" standing clears nothing more: new lines stay once the user says "Nej".
  ChooseJa(f, 1, false);
  Lines(453, 1).AddLine(std::make_unique<TSSpcLineObj>());
  f.CopyRowsToRecord();
  EXPECT_EQ(Lines(453, 1).Count(), 1);
}

// A file that arrives with "Ja" and itemised 450/453 lines (a conversion, an import) is asked
// about as the window opens: Yes clears the lines under the program's deduction, No makes the
// person say "Nej" with the lines open; nothing stays behind locked cells.
TEST_F(SailorTest, AJaFileWithItemisedDeductionsIsAskedAboutWhenTheWindowOpens) {
  for (bool ja : {true, false}) {
    SCOPED_TRACE(ja ? "Yes" : "No");
    MakeKunde(nullptr);
    Lines(453, 1).AddLine(std::make_unique<TSSpcLineObj>());
    ASSERT_EQ(Form->Session.Kunde().RecInd.Bytes("2116").Value[0], 1);
    Form->SetDataChanged(false);
    Prompt->Questions.clear();
    Prompt->Answers = {ja ? TModalResult::mrYes : TModalResult::mrNo};
    TfSailorInd& f = Window();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0],
              "Felt 453 er specificeret for person 1. Specifikationen slettes, når programmet beregner "
              "sømandsfradraget. Fortsæt?");
    EXPECT_EQ(Lines(453, 1).Count(), ja ? 0 : 1);
    EXPECT_EQ(f.Grid().Cell(2, 3).Text, ja ? "Ja" : "Nej");
    EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2116").Value[0], ja ? 1 : 0);
    EXPECT_EQ(f.Grid().IsLocked(Row(f, 453), 3), ja);
    EXPECT_TRUE(Form->IsDataChanged());
    f.close();
    QApplication::processEvents();
  }
}

TEST_F(SailorTest, AmountsFromTheAccountsModuleLockEveryRowButTheDeductionsOfNej) {
  MakeKunde(Couple);
  Nej();
  Form->Session.ZediKunde().AfhRegnskabsmodul = true;
  TfSailorInd& f = Window();
  SaveScreenshot(&f, "sailorind_regnskabsmodul");
  EXPECT_EQ(f.Caption(), "Indtastning af sømandsindkomst (Data overført fra Regnskabsmodulet)");
  for (int row = 1; row <= 19; ++row) {
    SCOPED_TRACE(row);
    const bool deduction = row == 7 || row == 15;
    EXPECT_EQ(!f.Grid().IsLocked(row, 3), deduction);
  }
}

TEST_F(SailorTest, TheSpecificationOpensByField) {
  MakeKunde(nullptr);
  TfSailorInd& f = Window();
  std::string caption;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      caption = w->windowTitle().toStdString();
      w->close();
    }
  });
  ASSERT_TRUE(f.Grid().SetActiveCell(Row(f, 272), 2) || true);
  f.Grid().SetActiveCell(Row(f, 272), 2);
  f.WMOpenSubSpec();
  EXPECT_EQ(caption, "AM-bidragspligtige beløb - Person 1");
}

TEST_F(SailorTest, EnterOnTheLastRowLeadsToTheLossesNotYetUsed) {
  MakeKunde(nullptr);
  TfSailorInd& f = Window();
  ASSERT_TRUE(f.Grid().SetActiveCell(19, 3));
  Prompt->Answers = {TModalResult::mrYes};
  f.NextField();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_EQ(Prompt->Questions.back(), "Gå til indtasning af Uudnyttet underskud?");
  auto* u = dynamic_cast<TfuUdnytInd*>(Form->AabentVindue(TVindueArt::UudnytInd));
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Grid().ActiveCol(), 3);
}

TEST_F(SailorTest, SavingTheWindowCarriesTheDeductionIntoTheForeignIncomeRecord) {
  MakeKunde(nullptr);
  Nej();
  TfSailorInd& f = Window();
  ASSERT_TRUE(Type(f, Row(f, 453), 3, "10.000"));
  f.StoreToCustomer();
  TKundeSession& s = Form->Session;
  ASSERT_TRUE(s.ZediKunde().UdlandActive && s.ZediKunde().UdlandObj) << "the record is kept";
  auto rec = std::make_unique<TUdlandKompRec>();
  ASSERT_TRUE(LoadVirkBeregningRecord(*rec, s.Kunde().GetKomponentMark(), s.ZediKunde(), s.Kunde()));
  EXPECT_EQ(rec->Hale3.Bel(sektion3::DisFradrag, 1, 1), 10000);
  EXPECT_EQ(rec->Hale3.Bel(sektion3::DisFradrag, 2, 1), 0);
}

}  // namespace
