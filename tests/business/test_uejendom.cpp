// The property window: its columns per business, new and deleted properties, the name row, the
// row open only after an earlier use of the scheme, and the error's way back to the property.
#include <QApplication>

#include "business/core/virkejendom.h"
#include "business/forms/uejendom.h"
#include "kit/widgets/tabs.h"
#include "common/qtapp.h"
#include "virkmodulfixture.h"

namespace {

class EjendomTest : public VirkModulTest {
protected:
  void SetUp() override {
    VirkModulTest::SetUp();
    SetCheckLock(false);
    fs::copy_file(std::string(KV_TEXTS) + "/KVVIRK09.KTO", Dir.File("program/KVVIRK09.KTO"));
    RegisterEjendom();
  }
  void TearDown() override {
    VirkVinduer() = TVirkVinduesFabrikker{};
    VirkModulTest::TearDown();
  }
  TfEjendom& Ejendom() {
    auto* f = qobject_cast<TfEjendom*>(OpenVirkIndtast(*Form, TVirkIndtastArt::Ejendom));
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
};

TEST_F(EjendomTest, NewPropertiesUpToThreeAndNameAndAmountStored) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfEjendom& f = Ejendom();
  EXPECT_EQ(f.Caption(), "Ejendomsoplysninger for virksomhed nummer 1");
  EXPECT_EQ(f.FPropertyCount, 1);
  EXPECT_FALSE(f.Grid.IsColHidden(1));
  EXPECT_TRUE(f.Grid.IsColHidden(2));
  EXPECT_TRUE(f.NewBtn->isEnabled());
  f.NewBtnClick();
  EXPECT_FALSE(f.Changed);  // a new empty property is no change
  f.NewBtnClick();
  EXPECT_EQ(f.FPropertyCount, 3);
  EXPECT_FALSE(f.Grid.IsColHidden(3));
  EXPECT_FALSE(f.NewBtn->isEnabled());
  Tast(f, 1, 3, "Gården");
  Tast(f, 2, 3, "250000");
  SaveScreenshot(&f, "ejendom");
  const TVirkEjendom& e = Form->Virk.Virk(1).Ejendom[2];
  EXPECT_EQ(e.EjdNavn.Get(), "Gården");
  EXPECT_EQ(e.Beloeb[ejdKontantAnskaffelsessum], 250000);
  EXPECT_TRUE(f.Changed);
  // A name longer than the field takes no more, and the first key past it says so, once.
  Prompt->Messages.clear();
  f.SetActiveCell(1, 1);
  int taget = 0;
  for (char c : std::string("Sommerhuset ved havet")) taget += f.Grid.KeyChar(std::string(1, c));
  EXPECT_EQ(taget, 11);
  ASSERT_TRUE(f.Grid.StopEditing(true));
  EXPECT_EQ(Form->Virk.Virk(1).Ejendom[0].EjdNavn.Get(), "Sommerhuset");
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ejendommens navn kan højst være på 11 tegn."});
  // The 11 are the record's characters: Danish letters count one each.
  Tast(f, 1, 2, "Ærøvej 12 Å");
  EXPECT_EQ(Form->Virk.Virk(1).Ejendom[1].EjdNavn.Get(), "Ærøvej 12 Å");
  EXPECT_EQ(Prompt->Messages.size(), 1u);
}

TEST_F(EjendomTest, DeleteMovesTheLaterPropertiesAndShowsOneColumnLess) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    for (int n = 0; n < 3; ++n) {
      r.Ejendom[n].EjdNavn.Set("E" + std::to_string(n + 1));
      r.Ejendom[n].Beloeb[ejdFormuevaerdiPrimo] = 100.0 * (n + 1);
    }
  }));
  Open();
  TfEjendom& f = Ejendom();
  ASSERT_EQ(f.FPropertyCount, 3);
  EXPECT_EQ(f.Grid.Text(1, 2), "E2");
  f.SetActiveCell(2, 1);
  Prompt->Answers.push_back(TModalResult::mrNo);
  f.DelBtnClick();
  EXPECT_EQ(f.FPropertyCount, 3);
  Prompt->Answers.push_back(TModalResult::mrYes);
  f.DelBtnClick();
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("Ønskes ejendom nr. 1 slettet?"), std::string::npos);
  EXPECT_EQ(f.FPropertyCount, 2);
  EXPECT_TRUE(f.Grid.IsColHidden(3));
  EXPECT_TRUE(f.Changed);
  EXPECT_EQ(f.Grid.Text(1, 1), "E2");
  EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(110), 2), 300);
  EXPECT_FALSE(IsPropertyUsed(Form->Virk, 1, 3));
}

TEST_F(EjendomTest, EarlierValueRowOpenOnlyAfterAnEarlierUseOfTheScheme) {
  struct Case { uint8_t sidsteAar, tidligere; bool open; } cases[] = {
      {cOrdningPSL, 1, true}, {cOrdningVSO, 1, false}, {cOrdningPSL, 0, false}, {cOrdningKAO, 1, true}};
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  TfEjendom& f = Ejendom();
  const int r = f.FindRowByTextNo(112);
  ASSERT_EQ(r, 15);
  for (const Case& c : cases) {
    Form->Virk.Person(1).OrdningSidsteAar = c.sidsteAar;
    Form->Virk.Person(1).VSOAnvendtTidligere = c.tidligere;
    f.LoadValues(1);
    EXPECT_EQ(f.RowStates[r].Locked[0] == 0, c.open) << int(c.sidsteAar) << int(c.tidligere);
    EXPECT_EQ(f.RowStates[r].Locked[2] == 0, c.open);
    EXPECT_EQ(f.RowStates[f.FindRowByTextNo(111)].Locked[0], 0);
  }
}

TEST_F(EjendomTest, TabChangeShowsTheBusinessPropertiesAndKeepsTheCaption) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.Ejendom[1].EjdNavn.Set("Anden");
  }));
  Open();
  TfEjendom& f = Ejendom();
  Tast(f, 2, 1, "1000");
  f.NextBtnClick();
  EXPECT_EQ(f.Caption(), "Ejendomsoplysninger for virksomhed nummer 2");
  EXPECT_EQ(f.FPropertyCount, 2);
  EXPECT_EQ(f.Grid.Text(1, 2), "Anden");
  EXPECT_EQ(Form->Virk.Virk(1).Ejendom[0].Beloeb[ejdKontantAnskaffelsessum], 1000);
  f.NextBtnClick();
  EXPECT_EQ(f.FPropertyCount, 1);
  EXPECT_EQ(f.Grid.Number(2, 1), 1000);
}

}  // namespace

namespace {

TEST_F(EjendomTest, ErrorAsksAndCancelGoesBackToTheProperty) {
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.Ejendom[1].Beloeb[ejdOmbygningTilSidsteAar] = -5;
  }));
  Open();
  TfEjendom& f = Ejendom();
  Prompt->Answers.push_back(TModalResult::mrCancel);
  EXPECT_FALSE(f.ValidateForm());
  ASSERT_FALSE(Prompt->Questions.empty());
  const std::string& q = Prompt->Questions.back();
  EXPECT_NE(q.find("Virk. 2 Ejendom 2"), std::string::npos) << q;
  EXPECT_NE(q.find("Ønskes alligevel gemt?"), std::string::npos);
  EXPECT_EQ(f.CurrentVirk(), 2);
  EXPECT_EQ(f.Caption(), "Ejendomsoplysninger for virksomhed nummer 2");
  EXPECT_EQ(f.Grid.ActiveCol(), 2);
  EXPECT_EQ(f.Grid.ActiveRow(), f.FindRowByTextNo(104));
  Prompt->Answers.push_back(TModalResult::mrYes);
  EXPECT_TRUE(f.ValidateForm());
  EXPECT_FALSE(f.MustCheck);
}

}  // namespace
