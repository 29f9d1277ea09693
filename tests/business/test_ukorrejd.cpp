// The property correction dialog: the shown principle columns, stepping and the automatic
// correction through the radios and buttons, and the ways it ends.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "base/prompt.h"
#include "business/forms/ukorrejd.h"
#include "tests/business/core/virktestutil.h"
#include "kit/windows/ctqbtn.h"
#include "common/qtapp.h"

namespace {

struct KorrEjdTest : ::testing::Test {
  void SetUp() override { EnsureQtApp(); }
  TVirkFixture F;
  TVirkRecord& V = F.Virk();
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Prompt};
  std::unique_ptr<TfKorrEjd> Open(int art, bool kunVirk = false) {
    return std::unique_ptr<TfKorrEjd>(CreateForm<TfKorrEjd>(nullptr, F.S, nullptr, 1, 1, art, kunVirk));
  }
};

TEST_F(KorrEjdTest, ValuationGoldenShowsTheRowsAndOkGivesTheCorrection) {
  V.Ejendom[0].EjdNavn.Set("Gården");
  V.Ejendom[0].Beloeb[ejdVurdering1986] = 500000;
  V.Ejendom[0].Beloeb[ejdOmbygningTilSidsteAar] = 100000;
  V.Ejendom[0].Beloeb[ejdFormuevaerdiPrimo] = 450000;
  auto d = Open(cKorrPrimo);
  EXPECT_EQ(d->Caption(), "Korrektion til ejendom");
  EXPECT_EQ(d->Grid.Number(6, 1), 600000);
  EXPECT_EQ(d->Grid.Number(8, 1), 150000);
  EXPECT_TRUE(d->Grid.IsColHidden(3));
  EXPECT_FALSE(d->NextBtn->isEnabled());
  EXPECT_TRUE(d->AlmVurdBtn->isChecked());
  EXPECT_EQ(d->LabEjdNavn->text().toStdString(), "Ejendommens navn: Gården");
  d->show();
  SaveScreenshot(d.get(), "korrejd");
  d->bnxOK->click();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(d->GetTotal(), 150000);
}

TEST_F(KorrEjdTest, NextThenOkKeepsEachPropertysPrinciple) {
  V.Ejendom[0].Beloeb[ejdKontantAnskaffelsessum] = 400000;
  V.Ejendom[0].Beloeb[ejdFormuevaerdiPrimo] = 450000;
  V.Ejendom[1].Beloeb[ejdVurdering1986] = 150000;
  auto d = Open(cKorrPrimo);
  d->KontAnskSumBtn->setChecked(true);
  EXPECT_EQ(d->Grid.Number(8, 2), -50000);
  d->bnxOK->click();  // acts as Next while a property follows
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
  EXPECT_EQ(d->Forloeb.Ejendom, 2);
  d->AlmVurdBtn->setChecked(true);
  d->bnxOK->click();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(d->GetTotal(), 100000);
  EXPECT_EQ(V.Ejendom[0].KorrValgPrimo, 2);
  EXPECT_EQ(V.Ejendom[1].KorrValgPrimo, 1);
}

TEST_F(KorrEjdTest, UltimoDisposedInFullOffersTotalDisposal) {
  V.Afstaaet = 1;
  V.AfstaaetAndel = 100;
  V.Ejendom[0].Beloeb[ejdVurdering1986] = 100;
  auto d = Open(cKorrUltimo);
  EXPECT_TRUE(d->TotalafstBtn->isChecked());
  EXPECT_TRUE(d->TotalafstBtn->isEnabled());
  EXPECT_TRUE(d->AlmVurdBtn->isEnabled());
  EXPECT_FALSE(d->KontAnskSumBtn->isEnabled());
  d->bnxOK->click();
  EXPECT_EQ(d->GetTotal(), 0);
  V.Afstaaet = 0;
  auto e = Open(cKorrUltimo);
  EXPECT_FALSE(e->AlmVurdBtn->isEnabled());
  EXPECT_FALSE(e->TotalafstBtn->isEnabled());
}

TEST_F(KorrEjdTest, AutoThenOkEndsAtOnce) {
  for (int n = 0; n < 3; ++n) V.Ejendom[n].Beloeb[ejdKontantAnskaffelsessum] = 10;
  auto d = Open(cKorrPrimo);
  d->KontAnskSumBtn->setChecked(true);
  d->AutoKorrBtn->click();
  EXPECT_FALSE(d->NextBtn->isEnabled());
  for (int n = 0; n < 3; ++n) EXPECT_EQ(V.Ejendom[n].KorrValgPrimo, 2);
  d->bnxOK->click();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(d->GetTotal(), 30);
}

TEST_F(KorrEjdTest, CancelAsksOnlyAfterAPositiveTotal) {
  V.Ejendom[0].Beloeb[ejdVurdering1986] = 100;
  V.Ejendom[1].Beloeb[ejdVurdering1986] = 100;
  auto d = Open(cKorrPrimo);
  d->bnxCancel->click();
  EXPECT_TRUE(Prompt->Questions.empty());
  EXPECT_EQ(d->ModalResult(), TModalResult::mrCancel);
  auto e = Open(cKorrPrimo);
  e->NextBtn->click();
  ASSERT_EQ(e->GetTotal(), 100);
  Prompt->Answers.push_back(TModalResult::mrCancel);
  e->bnxCancel->click();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Ønskes afslutning uden beregning af korrektion til ejendom?");
  EXPECT_EQ(e->ModalResult(), TModalResult::mrNone);
  Prompt->Answers.push_back(TModalResult::mrOk);
  e->bnxCancel->click();
  EXPECT_EQ(e->ModalResult(), TModalResult::mrCancel);
}

// A valuation of 0 under "18. alm. vurdering" corrects by minus the whole wealth value: asked
// first, Nej leaves the choice open, Ja goes on; "Kontant ansk. sum" is not asked about.
TEST_F(KorrEjdTest, AValuationOfZeroIsAskedAboutFirst) {
  V.Ejendom[0].EjdNavn.Set("Gården");
  V.Ejendom[0].Beloeb[ejdKontantAnskaffelsessum] = 800000;
  V.Ejendom[0].Beloeb[ejdFormuevaerdiPrimo] = 1000000;
  struct {
    const char* name;
    bool autoKorr;
    TModalResult answer;
    TModalResult result;
    double total;
  } cases[] = {{"ok, nej", false, TModalResult::mrNo, TModalResult::mrNone, 0},
               {"ok, ja", false, TModalResult::mrYes, TModalResult::mrOk, -1000000},
               {"auto, nej", true, TModalResult::mrNo, TModalResult::mrNone, 0},
               {"auto, ja", true, TModalResult::mrYes, TModalResult::mrOk, -1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prompt->Questions.clear();
    Prompt->Answers = {c.answer};
    auto d = Open(cKorrPrimo);
    ASSERT_TRUE(d->AlmVurdBtn->isChecked());
    (c.autoKorr ? d->AutoKorrBtn : static_cast<QPushButton*>(d->bnxOK))->click();
    if (c.autoKorr && c.answer == TModalResult::mrYes) d->bnxOK->click();
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_NE(Prompt->Questions[0].find("18. alm. vurdering er 0"), std::string::npos);
    EXPECT_NE(Prompt->Questions[0].find("Virk. 1 Ejendom 1 Gården"), std::string::npos);
    EXPECT_EQ(d->ModalResult(), c.result);
    EXPECT_EQ(d->GetTotal(), c.total);
  }
  Prompt->Questions.clear();
  auto d = Open(cKorrPrimo);
  d->KontAnskSumBtn->setChecked(true);
  d->bnxOK->click();
  EXPECT_TRUE(Prompt->Questions.empty());
  EXPECT_EQ(d->GetTotal(), -200000);
}

// After the automatic correction every property is taken: the principle can no longer be
// changed, so OK never silently ignores a new choice.
TEST_F(KorrEjdTest, AutoLocksThePrinciple) {
  V.Ejendom[0].Beloeb[ejdVurdering1986] = 100;
  auto d = Open(cKorrPrimo);
  d->AutoKorrBtn->click();
  EXPECT_FALSE(d->GroupBox2->isEnabled());
  EXPECT_FALSE(d->AutoKorrBtn->isEnabled());
  d->bnxOK->click();
  EXPECT_EQ(d->GetTotal(), 100);
}

}  // namespace
