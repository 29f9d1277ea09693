// The VSO information window: the rows the scheme of last year opens, the derived lines after a
// store, the property correction taken into the active cell, the specification per business with
// its sum questions and its refusal, and deleting the specification.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "business/core/virkejendom.h"
#include "business/forms/ukorrejd.h"
#include "business/forms/uuvsoind.h"
#include "business/forms/uvsoind.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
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
  // A message that holds Text.
  bool ToldPart(const std::string& text) const {
    for (const std::string& m : Prompt->Messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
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
  // Person 1 runs businesses 1 and 3, person 2 business 2.
  void ToVirksomheder(uint8_t sidsteAar, const std::function<void(TVirkSession&)>& more = {}) {
    MakeKunde(TKundeIndhold().MedVirk([&](TVirkSession& v) {
      AddNamedVirk(v, 1, 100);
      AddNamedVirk(v, 2, 0);
      AddNamedVirk(v, 1, 100);
      v.Person(1).OrdningSidsteAar = sidsteAar;
      if (more) more(v);
    }));
    Open();
  }
  // The specification of person 1, the dialog run by Steps once it is the active window, as
  // for the user: the entry window under it has then had its deactivation, and the check it
  // runs on leave, before Steps change anything. A dialog the steps leave open, or that never
  // becomes active, is cancelled after some seconds, so that a failing test cannot hang.
  void Specificer(TfVSOInd& f, const std::function<void(TfUnderVSOInd&)>& steps) {
    f.SetActiveCell(f.FindRowByTextNo(203), 1);
    f.InputTable1ActiveCellChanged(f.Grid.ActiveRow(), 1);
    ASSERT_TRUE(f.SpecBtn->isEnabled());
    bool ran = false;
    QPointer<TfUnderVSOInd> seen;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (ran) {
        if (seen && seen->isVisible() && clock.elapsed() > 5000) {
          ADD_FAILURE() << "the dialog stayed open";
          seen->Changed = seen->CancelChanged = false;
          seen->SetModalResult(TModalResult::mrCancel);
        }
        return;
      }
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfUnderVSOInd*>(w); d && d->isVisible()) {
          if (QApplication::activeWindow() != d) {
            if (clock.elapsed() > 5000) {
              ADD_FAILURE() << "the dialog never became active";
              d->SetModalResult(TModalResult::mrCancel);
            }
            return;
          }
          ran = true;
          seen = d;
          clock.restart();
          steps(*d);
          return;
        }
    });
    poll.start();
    f.SpecBtnClick();
    poll.stop();
    EXPECT_TRUE(ran);
  }
  static double Vist(const TfVirkIndtast& f, int textNr, int col) { return f.Grid.Number(f.FindRowByTextNo(textNr), col); }
  void Kunde(uint8_t sidsteAar) {
    MakeKunde(TKundeIndhold().MedVirk([sidsteAar](TVirkSession& v) {
      AddNamedVirk(v, 1, 100);
      v.Person(1).OrdningSidsteAar = sidsteAar;
    }));
    Open();
  }
  // A customer whose business owns one property with its valuation and capital value.
  void KundeMedEjendom(double vurdering, double formue) {
    MakeKunde(TKundeIndhold().MedVirk([vurdering, formue](TVirkSession& v) {
      TVirkRecord& r = AddNamedVirk(v, 1, 100);
      r.Ejendom[0].Beloeb[ejdVurdering1986] = vurdering;
      r.Ejendom[0].Beloeb[ejdFormuevaerdiPrimo] = formue;
    }));
    Open();
  }
  // The property button with the correction dialog answered by OK.
  static void KorrektionMedOK(TfVSOInd& f) {
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TfKorrEjd*>(w)) d->bnxOK->click();
    });
    f.EjendomBtnClick();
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
  KundeMedEjendom(500000, 450000);
  TfVSOInd& f = VSOInd();
  f.SetActiveCell(f.FindRowByTextNo(203), 1);
  EXPECT_FALSE(f.EjendomBtn->isEnabled());
  EXPECT_TRUE(f.SpecBtn->isEnabled());
  const int r = f.FindRowByTextNo(213);
  f.SetActiveCell(r, 1);
  ASSERT_TRUE(f.EjendomBtn->isEnabled());
  KorrektionMedOK(f);
  EXPECT_EQ(f.Grid.Number(r, 1), 50000);
  EXPECT_EQ(Form->Virk.Person(1).VSOOplysninger.V[vsoKorrektionEjendomme], 50000);
  EXPECT_TRUE(f.Changed);
  EXPECT_FALSE(f.EjendomDialogOpen);
  EXPECT_FALSE(ToldPart("negativt"));
}

// A correction that takes the capital base below 0 is told (a positive one passes silently, as
// the test above shows).
TEST_F(VSOIndTest, APropertyCorrectionThatMakesTheBaseNegativeIsTold) {
  KundeMedEjendom(100000, 1000000);
  TfVSOInd& f = VSOInd();
  f.SetActiveCell(f.FindRowByTextNo(213), 1);
  KorrektionMedOK(f);
  EXPECT_LT(f.EditValues[f.FindRowByTextNo(214)][1], 0);
  EXPECT_TRUE(ToldPart("afkastgrundlaget primo negativt: -900.000"));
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

TEST_F(VSOIndTest, SpecificationPerBusinessSumsIntoThePerson) {
  ToVirksomheder(cOrdningPSL, [](TVirkSession& v) { v.Virk(3).Hovedtal.V[htKontingentArbejdsgiver] = 300; });
  TfVSOInd& f = VSOInd();
  Specificer(f, [&](TfUnderVSOInd& d) {
    ASSERT_EQ(d.TabSet->count(), 2);
    EXPECT_EQ(d.TabSet->tabText(0).toStdString(), "1");
    EXPECT_EQ(d.TabSet->tabText(1).toStdString(), "3");
    EXPECT_TRUE(d.TabSet->isVisible());
    EXPECT_EQ(d.Caption(), "VSO-oplysninger for virksomhed nr. 1 - Virksomhed 1");
    EXPECT_EQ(d.HeaderTexts[2], " Person 1 i alt");
    EXPECT_TRUE(d.Grid.Columns[2].ReadOnly);
    Tast(d, d.FindRowByTextNo(203), 1, "1000");
    EXPECT_EQ(Vist(d, 203, 2), 1000);
    d.NextBtnClick();
    EXPECT_EQ(d.CurrentVirk(), 3);
    EXPECT_EQ(d.Caption(), "VSO-oplysninger for virksomhed nr. 3 - Virksomhed 3");
    EXPECT_EQ(Vist(d, 203, 1), 0);
    // The business's own fee in its withdrawals.
    EXPECT_EQ(Vist(d, 234, 1), 300);
    Tast(d, d.FindRowByTextNo(203), 1, "500");
    EXPECT_EQ(Vist(d, 203, 2), 1500);
    EXPECT_EQ(Vist(d, 210, 1), 500);
    SaveScreenshot(&d, "undervsoind");
    d.OkBtnClick();
  });
  EXPECT_TRUE(Prompt->Questions.empty());
  const TVirkPersonRec& p = Form->Virk.Person(1);
  EXPECT_EQ(p.VSOSpecificeret, 1);
  EXPECT_EQ(p.VSOOplysninger.V[vsoSkattemaessigtIndestaaende], 1500);
  EXPECT_EQ(Form->Virk.Virk(1).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende], 1000);
  EXPECT_EQ(Form->Virk.Virk(3).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende], 500);
  EXPECT_TRUE(f.Changed);
  for (int t : {203, 207, 213, 219, 249}) EXPECT_FALSE(RowOpen(f, t, 1)) << t;
  EXPECT_TRUE(RowOpen(f, 203, 2));
  EXPECT_EQ(Vist(f, 203, 1), 1500);
  f.InputTable1->OnMouseRelease(f.FindRowByTextNo(203), 1);
  EXPECT_TRUE(f.ResetBtn->isEnabled());
}

TEST_F(VSOIndTest, SumQuestionsAskOnceAndTheLastOnlyAfterAnApprovedDisposal) {
  struct {
    bool Godkendt;
    std::size_t Questions;
  } const cases[] = {{false, 2}, {true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Godkendt);
    Prompt->Questions.clear();
    ToVirksomheder(cOrdningVSO, [&](TVirkSession& v) {
      v.Person(1).DispositionGodkendt = c.Godkendt;
      v.Person(1).VSOOplysninger.V[vsoHensatFaktiskHaevningPrimo] = 400;
    });
    TfVSOInd& f = VSOInd();
    Specificer(f, [&](TfUnderVSOInd& d) {
      d.NextBtnClick();
      Tast(d, d.FindRowByTextNo(205), 1, "100");
      Tast(d, d.FindRowByTextNo(248), 1, "70");
      // No goes back to the row on the first business.
      Prompt->Answers.push_back(TModalResult::mrNo);
      EXPECT_FALSE(d.ValidateForm());
      ASSERT_EQ(Prompt->Questions.size(), 1u);
      EXPECT_EQ(Prompt->Questions[0], UnderscoreToNewline(
                                          "Hensat til senere faktisk hævning primo fordelt_på virksomheder summeres "
                                          "til              100.__Summen er tidligere angivet til              "
                                          "400!__Er det i orden at ændre summen til              100?"));
      EXPECT_EQ(d.CurrentVirk(), 1);
      EXPECT_EQ(d.Grid.ActiveRow(), d.FindRowByTextNo(205));
      Prompt->Answers.push_back(TModalResult::mrYes);
      if (c.Godkendt) Prompt->Answers.push_back(TModalResult::mrYes);
      EXPECT_TRUE(d.ValidateForm());
      d.OkBtnClick();
    });
    ASSERT_EQ(Prompt->Questions.size(), c.Questions);
    if (c.Godkendt) {
      EXPECT_NE(Prompt->Questions[2].find("Hensat til senere hævning ultimo"), std::string::npos) << Prompt->Questions[2];
    }
    EXPECT_EQ(Form->Virk.Person(1).VSOOplysninger.V[vsoHensatFaktiskHaevningPrimo], 100);
    EXPECT_EQ(Form->Virk.Person(1).VSOSpecificeret, 1);
    Form.reset();
  }
}

TEST_F(VSOIndTest, ACheckFailureGoesBackToItsBusinessAndRow) {
  ToVirksomheder(cOrdningPSL);
  TfVSOInd& f = VSOInd();
  Specificer(f, [&](TfUnderVSOInd& d) {
    d.NextBtnClick();
    Tast(d, d.FindRowByTextNo(209), 1, "1000");
    Tast(d, d.FindRowByTextNo(223), 1, "1500");
    d.PrevBtnClick();
    ASSERT_EQ(d.CurrentVirk(), 1);
    Prompt->Answers.push_back(TModalResult::mrCancel);
    EXPECT_FALSE(d.ValidateForm());
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_NE(Prompt->Questions[0].find("Regulering kan ikke overstige negativ indskudskonto"), std::string::npos);
    EXPECT_EQ(d.CurrentVirk(), 3);
    EXPECT_EQ(d.Grid.ActiveRow(), d.FindRowByTextNo(223));
    d.Changed = d.CancelChanged = false;
    d.CancelBtnClick();
  });
  EXPECT_EQ(Form->Virk.Person(1).VSOSpecificeret, 0);
}

TEST_F(VSOIndTest, RefusedSpecificationLeavesTheFileAndMemoryAsBefore) {
  ToVirksomheder(cOrdningPSL);
  TfVSOInd& f = VSOInd();
  // What the window itself changed at opening reaches the file first.
  Form->SaveVirkKunde();
  const auto before = ReadVirk();
  ASSERT_TRUE(before);
  Specificer(f, [&](TfUnderVSOInd& d) {
    Tast(d, d.FindRowByTextNo(203), 1, "800000");
    Prompt->Answers.push_back(TModalResult::mrNo);
    d.CancelBtnClick();
  });
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_EQ(Form->Virk.Person(1).VSOSpecificeret, 0);
  EXPECT_EQ(Form->Virk.Virk(1).VirkVSOOplysninger.V[vsoSkattemaessigtIndestaaende], 0);
  EXPECT_TRUE(Form->Virk.Data() == before->Data());
  const auto after = ReadVirk();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->Data() == before->Data());
  EXPECT_TRUE(RowOpen(f, 203, 1));
}

// An edit of the VSO information resets the disposal only where a person's scheme is VSO: a PSL
// customer's approved disposal survives it, a VSO customer's is withdrawn with the notice.
TEST_F(VSOIndTest, AnEditResetsOnlyAVSOPersonsApprovedDisposal) {
  struct {
    uint8_t Ordning;
    bool Nulstilles;
  } const cases[] = {{cOrdningPSL, false}, {cOrdningKAO, false}, {cOrdningVSO, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Ordning));
    MakeKunde(TKundeIndhold().MedVirk([&](TVirkSession& v) {
      AddNamedVirk(v, 1, 100).Hovedtal.Set(htResultatFoerRenter, 300000);
      v.Person(1).Ordning = v.Person(1).OrdningSidsteAar = c.Ordning;
      v.Person(1).DispositionGodkendt = 1;
    }));
    Open();
    TfVSOInd& f = VSOInd();
    f.show();
    Prompt->Messages.clear();
    Tast(f, f.FindRowByTextNo(203), 1, "1000");
    EXPECT_EQ(f.Grid.Number(f.FindRowByTextNo(203), 1), 1000);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, c.Nulstilles ? 0 : 1);
    EXPECT_EQ(ToldPart("nulstillet"), c.Nulstilles);
    f.CloseAccepted = true;
    f.close();
    Form.reset();
  }
}

}  // namespace
