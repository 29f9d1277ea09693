// The business schedule window on the open customer: the sums and key figures that follow the
// typed amounts, the rows that keep their decimals, the read-only schedule of a business whose key
// figures are typed, and the check over all businesses.
#include <QApplication>

#include "business/forms/uhovtal.h"
#include "business/forms/us569ind.h"
#include "virkmodulfixture.h"

namespace {

class S569IndTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    RegisterHovedtal();
    RegisterS569Ind();
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  // Businesses with the key figures source of each, the first one named.
  void MedVirk(std::vector<uint8_t> kilder, std::function<void(TVirkSession&)> more = {}) {
    MakeKunde(TKundeIndhold().MedVirk([=](TVirkSession& v) {
      for (uint8_t k : kilder) AddNamedVirk(v, 1, 100).HovedtalKilde = k;
      if (more) more(v);
    }));
    Open();
  }
  TfS569Ind& Skema() {
    auto* f = qobject_cast<TfS569Ind*>(OpenVirkIndtast(*Form, TVirkIndtastArt::S569Ind));
    EXPECT_NE(f, nullptr);
    return *f;
  }
  static void Skriv(TfVirkIndtast& f, int row, int col, const std::string& text) {
    f.SetActiveCell(row, col);
    ASSERT_EQ(f.Grid.ActiveRow(), row);
    ASSERT_EQ(f.Grid.ActiveCol(), col);
    for (char c : text) ASSERT_TRUE(f.Grid.KeyChar(std::string(1, c))) << text;
    ASSERT_TRUE(f.Grid.StopEditing(true));
  }
};

TEST_F(S569IndTest, TypedAccountsGiveTheSumsAndTheKeyFigures) {
  MedVirk({2});
  TfS569Ind& f = Skema();
  SaveScreenshot(&f, "virk_skema");
  EXPECT_EQ(f.Caption(), "Virksomhedsskema for virksomhed nr. 1 - Virksomhed 1");
  EXPECT_EQ(f.RowCount(), 68);
  EXPECT_EQ(f.RowTexts[15], "Driftsøkonomisk resultat");
  Skriv(f, 2, 2, "500000");   // sales
  Skriv(f, 3, 2, "200000");   // cost of goods
  Skriv(f, 11, 2, "10000");   // interest income
  EXPECT_EQ(f.Grid.Number(15, 2), 310000);
  EXPECT_EQ(f.Grid.Number(30, 2), 310000);
  const THovedtalBlok& h = Form->Virk.Virk(1).Hovedtal;
  EXPECT_EQ(h.Get(htResultatFoerRenter), 300000);
  EXPECT_EQ(h.Get(htRenteindtaegter), 10000);
  EXPECT_EQ(h.Get(htResultat), 310000);
  EXPECT_TRUE(f.Changed);

  // The key figures window shows them, and opening the schedule again closes it.
  auto* hov = qobject_cast<TfHovedtal*>(OpenVirkIndtast(*Form, TVirkIndtastArt::Hovedtal));
  ASSERT_NE(hov, nullptr);
  EXPECT_EQ(hov->EditValues[hov->FindRowByTextNo(40)][1], 300000);
  EXPECT_EQ(hov->EditValues[hov->FindRowByTextNo(46)][1], 310000);
  CloseHovedtalFor(*Form);
  QApplication::processEvents();
  EXPECT_FALSE(Form->IndtastVinduer[static_cast<std::size_t>(TVirkIndtastArt::Hovedtal)].Vindue);
}

TEST_F(S569IndTest, OpeningTheScheduleClosesTheKeyFigures) {
  MedVirk({2});
  ASSERT_NE(OpenVirkIndtast(*Form, TVirkIndtastArt::Hovedtal), nullptr);
  Skema();
  QApplication::processEvents();
  EXPECT_FALSE(Form->IndtastVinduer[static_cast<std::size_t>(TVirkIndtastArt::Hovedtal)].Vindue);
  EXPECT_TRUE(Form->IndtastVinduer[static_cast<std::size_t>(TVirkIndtastArt::S569Ind)].Vindue);
}

TEST_F(S569IndTest, OnlyAScheduleBusinessCanBeEdited) {
  struct {
    uint8_t Kilde;
    bool Open;
  } const cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kilde);
    // A second business from the schedule keeps the menu item enabled.
    MedVirk({c.Kilde, 2});
    EXPECT_TRUE(Form->miSkemaS569->isEnabled());
    TfS569Ind& f = Skema();
    for (int r = 1; r <= f.RowCount(); ++r) {
      SCOPED_TRACE(r);
      EXPECT_TRUE(f.Grid.IsLocked(r, 1));  // the sign
      EXPECT_EQ(!f.Grid.IsLocked(r, 2), c.Open && f.RowStates[r].Kind == cVirkRowInput);
    }
    f.CloseAccepted = true;
    f.close();
    QApplication::processEvents();
    Form.reset();
  }
}

TEST_F(S569IndTest, MenuNeedsABusinessFromTheSchedule) {
  MedVirk({1});
  EXPECT_FALSE(Form->miSkemaS569->isEnabled());
}

TEST_F(S569IndTest, SignsAndHelpOfTheRows) {
  MedVirk({2});
  TfS569Ind& f = Skema();
  struct {
    int Row;
    const char* Sign;
    long Help;
  } const cases[] = {{1, "", 2400},  {2, "+", 2400},  {3, "-", 2400},  {13, "+", 2400}, {15, "", 2400},
                     {17, "+", 2400}, {19, "", 2400}, {46, "-", 2400}, {47, "+", 2400}, {57, "", 2400},
                     {58, "", 2450}, {61, "+", 2450}, {66, "-", 2450}, {68, "", 2450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    EXPECT_EQ(f.Grid.Cell(c.Row, 1).Text, c.Sign);
    f.Grid.SetActiveCell(c.Row, 1);
    f.Grid.SetActiveCell(c.Row, 2);
    if (f.Grid.ActiveRow() == c.Row) {
      EXPECT_EQ(f.RowHelpContext(), c.Help);
    }
  }
}

TEST_F(S569IndTest, DecimalsKeptOnlyWhereTheRowSaysSo) {
  MedVirk({2});
  TfS569Ind& f = Skema();
  struct {
    int Row, TextNr;
    double Shown;
  } const cases[] = {{2, 10025, 1235}, {13, 10095, 1234.56}, {14, 10096, 1234.56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    f.InputTable1DragDrop(c.Row, 2, "1234,56");
    EXPECT_EQ(Form->Virk.Virk(1).SkemaTekst(c.TextNr), 1234.56);
    f.LoadValues(1);
    EXPECT_EQ(f.EditValues[c.Row][2], c.Shown);
  }
  // The next store writes the whole kroner the row shows.
  f.StoreValues(1);
  EXPECT_EQ(Form->Virk.Virk(1).SkemaTekst(10025), 1235);
  EXPECT_EQ(Form->Virk.Virk(1).SkemaTekst(10095), 1234.56);
}

TEST_F(S569IndTest, SumRowsAreNeverWrittenFromTheGrid) {
  MedVirk({2}, [](TVirkSession& v) { v.Virk(1).SetSkema(TVirkRecord::SkemaIndeks(10025), 100); });
  TfS569Ind& f = Skema();
  for (int row : {15, 30, 44, 57, 67}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(f.Grid.IsLocked(row, 2));
    Prompt->Messages.clear();
    f.InputTable1DragDrop(row, 2, "999");
    EXPECT_TRUE(Told(cDropIkkeAabent));
    f.EditValues[row][2] = 999;
    f.StoreValues(1);
    f.LoadValues(1);
    EXPECT_NE(f.EditValues[row][2], 999);
  }
  EXPECT_EQ(f.EditValues[15][2], 100);
  // The place without a row is cleared on a store.
  Form->Virk.Virk(1).SetSkema(TVirkRecord::SkemaIndeks(10039) + 1, 5);
  f.StoreValues(1);
  EXPECT_EQ(Form->Virk.Virk(1).Skema(TVirkRecord::SkemaIndeks(10039) + 1), 0);
}

TEST_F(S569IndTest, FailureInAnotherBusinessMovesTheTabs) {
  MedVirk({2, 2, 2}, [](TVirkSession& v) { v.Virk(3).SetSkema(TVirkRecord::SkemaIndeks(10025), -0.01); });
  TfS569Ind& f = Skema();
  ASSERT_EQ(f.CurrentVirk(), 1);
  Prompt->Answers.push_back(TModalResult::mrCancel);
  EXPECT_FALSE(f.LeaveCheck());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("60025"), std::string::npos) << Prompt->Questions[0];
  EXPECT_EQ(f.CurrentVirk(), 3);
  EXPECT_EQ(f.Grid.ActiveRow(), 2);
  EXPECT_EQ(f.Grid.ActiveCol(), 2);
  EXPECT_EQ(f.Caption(), "Virksomhedsskema for virksomhed nr. 3 - Virksomhed 3");
  EXPECT_EQ(f.EditValues[2][2], 0);  // shown in whole kroner
  // Yes keeps the amount.
  Prompt->Questions.clear();
  Prompt->Answers.push_back(TModalResult::mrYes);
  EXPECT_TRUE(f.LeaveCheck());
  EXPECT_FALSE(f.MustCheck);
}

}  // namespace
