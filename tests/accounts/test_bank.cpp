// The bank forms: the balances with their checks and sums, and the interest of every account
// line by line.
#include "accounts/balance/ubankmlm.h"
#include "accounts/balance/ubankrnt.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/summaries/sumbank.h"
#include "accounts/forms/uselect.h"
#include "base/tpstring.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

namespace {

struct Bank : PrFormTest {
  TObjList& List() { return *S.Kunde().BankKonti; }
  TBankMlmObj& Rec(int i) { return *static_cast<TBankMlmObj*>(List().GetItem(i)); }
  TBankMlmObj& Add(const std::string& tekst, uint8_t type = 1) {
    if (List().GetCount() == 0) List().Add(std::make_unique<TBankMlmObj>());
    auto b = std::make_unique<TBankMlmObj>();
    b->SetTekst(tekst);
    b->Type = type;
    auto* p = b.get();
    List().Add(std::move(b));
    return *p;
  }
  TBankRntObj& Renter(TBankMlmObj& b) {
    if (!b.Renter) b.Renter = std::make_unique<TBankRntObj>();
    return *b.Renter;
  }
  // The interest form opened on its own, as the bank form's modal run would.
  TfBankRnt* Rnt() {
    auto* f = CreateForm<TfBankRnt>(nullptr, S, Forms);
    f->Registered = true;
    Subs.emplace_back(f);
    f->show();
    f->Activate();
    return f;
  }
  static void CloseWith(TfBankRnt* f, TModalResult m) {
    f->SetModalResult(m);
    f->close();
  }
  ~Bank() override {
    for (auto& f : Subs) delete f.data();
  }
  std::vector<QPointer<QWidget>> Subs;
  const std::string StudieTekst = "For Studielån fra SUstyrelsen_skal renteudgiften angives negativt";
};

// ---- Balances ----

TEST_F(Bank, ASinglePersonHasNoShareColumnAndPersonTwoHasNothing) {
  S.StamData.CivilSt = 2;
  TBankMlmObj& b = Add("Løn");
  b.AndelPerson1 = 40;
  b.SetSaldo(1, 1000);
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  EXPECT_EQ(f->windowTitle(), "Bankmellemværende");
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfBankMlm::ctAndel));
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfBankMlm::ctDelAar));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Number(2, 3), 0);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(2, 3), 1000);
}

TEST_F(Bank, AnInvalidTypeOpensTheChoiceAndBlocksClosing) {
  Add("Konto");
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  EXPECT_FALSE(f->InputGrid.IsColHidden(TfBankMlm::ctAndel));
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctType));
  std::string caption;
  WhenShown<TfSelect>([&caption](TfSelect& d) {
    caption = d.windowTitle().toStdString();
    d.SetModalResult(TModalResult::mrCancel);
  });
  TypeCell(f->InputTable1, "7");
  EXPECT_EQ(caption, "Vælg type");
  EXPECT_EQ(Rec(1).Type, 7);
  // A row holding only a bad type is empty and trimmed.
  Add("").Type = 9;
  f->RefreshInput();
  EXPECT_FALSE(f->ValidateData());
  EXPECT_EQ(Script->Messages.back(), "Ugyldig type");
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfBankMlm::ctType);
  EXPECT_EQ(List().GetCount(), 2);
  Rec(1).Type = 4;
  EXPECT_TRUE(f->ValidateData());
}

TEST_F(Bank, AStudentLoanMustNotHaveAPositiveNetInterest) {
  TBankMlmObj& b = Add("SU", 2);
  b.SetNettorente(1, -500);
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  EXPECT_TRUE(f->ValidateData());
  EXPECT_TRUE(Script->Messages.empty());
  Rec(1).SetNettorente(1, 500);
  f->RefreshInput();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctNettoEx));
  TypeCell(f->InputTable1, "200");
  ASSERT_EQ(Script->Messages.size(), 2u);
  EXPECT_EQ(Script->Messages[0], StudieTekst);
  EXPECT_EQ(Script->Messages[1], StudieTekst);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfBankMlm::ctNettoEx);
  f->InputGrid.SetActiveCell(1, TfBankMlm::ctTekst);
  EXPECT_FALSE(f->ValidateData());
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfBankMlm::ctNettoNu);
}

TEST_F(Bank, ACarriedRowIsLockedAndKeptUntilEverythingGoes) {
  TBankMlmObj& b = Add("Gammel");
  b.Overfoert = 1;
  b.SetSaldo(3, 10);
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  EXPECT_FALSE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctPrimo));
  EXPECT_FALSE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctNettoEx));
  EXPECT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctNettoNu));
  EXPECT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctUltimo));
  f->DelBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_EQ(List().GetCount(), 2);
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Ønskes alle linier slettet?");
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
}

// "Indsæt linie" with the cursor in an amount column: the new line goes above, and what is
// typed next is its text, not an amount.
TEST_F(Bank, InsertLinePutsTheCursorInTheNewLinesTextColumn) {
  Add("Løn").SetSaldo(1, 1000);
  Add("Opsparing").SetSaldo(1, 2000);
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfBankMlm::ctNettoNu));
  f->InsBtn->click();
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfBankMlm::ctTekst);
  TypeCell(f->InputTable1, "Budgetkonto");
  ASSERT_EQ(List().GetCount(), 4);
  EXPECT_EQ(Rec(2).GetTekst(), "Budgetkonto");
  EXPECT_EQ(Rec(3).GetTekst(), "Opsparing");
  EXPECT_EQ(Rec(3).GetSaldo(1), 2000);
  // From another amount column of the last line: the same.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(3, TfBankMlm::ctUltimo));
  f->InsBtn->click();
  EXPECT_EQ(f->InputGrid.ActiveRow(), 3);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfBankMlm::ctTekst);
  TypeCell(f->InputTable1, "Ny");
  EXPECT_EQ(Rec(3).GetTekst(), "Ny");
  EXPECT_EQ(Rec(4).GetTekst(), "Opsparing");
}

// Øre typed into a whole-kroner amount are taken, rounded; "10." says why it is refused and the
// form does not close silently over it.
TEST_F(Bank, OereAreTakenAndAnUnreadableAmountIsTold) {
  Add("Løn");
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctUltimo));
  TypeCell(f->InputTable1, "1.234,50");
  EXPECT_EQ(Rec(1).GetSaldo(1), 1235);
  Script->Messages.clear();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctUltimo));
  TypeCell(f->InputTable1, "10.");
  EXPECT_TRUE(f->InputGrid.Editing());
  QCoreApplication::processEvents();
  ASSERT_EQ(Script->Messages.size(), 1u) << ::testing::PrintToString(Script->Messages);
  EXPECT_EQ(Script->Messages[0], "\"10.\" er ikke et beløb.\r\n\r\n" + AmountFormatHint());
  Script->Messages.clear();
  f->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Script->Messages.empty()) << "a close that cannot store the amount says why";
}

TEST_F(Bank, AShareAbove100IsRefused) {
  Add("Konto");
  QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfBankMlm::ctAndel));
  TypeCell(f->InputTable1, "150");
  EXPECT_TRUE(f->InputGrid.Editing());
  f->InputGrid.StopEditing(false);
  EXPECT_NE(Rec(1).AndelPerson1, 150);
}

TEST_F(Bank, TheSumsSplitBalancesAndTakeSpecifiedInterest) {
  struct TCase {
    const char* Name;
    uint8_t Andel;
    double Ultimo, Netto, Indtaegt, Udgift;
    bool Spec;
    int View;
    double FormueUltimo, RenteInd, RenteUd;
  };
  const TCase cases[] = {
      {"person 1 rounds up", 50, 1001, 0, 0, 0, false, 1, 501, 0, 0},
      {"person 2 the rest", 50, 1001, 0, 0, 0, false, 2, 500, 0, 0},
      {"specified both ways", 100, 0, -300, 1200, 200, true, 0, 0, 1200, 200},
      {"unspecified expense", 100, 0, -300, 1200, 200, false, 0, 0, 0, 300},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Kunde().BankKonti = std::make_unique<TObjList>();
    TBankMlmObj& b = Add("Konto");
    b.AndelPerson1 = c.Andel;
    b.SetSaldo(1, c.Ultimo);
    b.SetNettorente(1, c.Netto);
    Renter(b).SetRenteindtaegt(1, c.Indtaegt);
    Renter(b).SetRenteudgift(1, c.Udgift);
    b.RenterSpecificeret = c.Spec ? 1 : 0;
    QPointer<TfBankMlm> f = Show<TfBankMlm>(cKindBankMlm);
    f->SamletClick(c.View);
    for (int row : {1, 2}) {
      EXPECT_EQ(f->SumGrid.Number(row, 3), c.FormueUltimo);
      EXPECT_EQ(f->SumGrid.Number(row, 4), c.RenteInd);
      EXPECT_EQ(f->SumGrid.Number(row, 5), c.RenteUd);
    }
    EXPECT_EQ(f->SumGrid.Text(2, 0), "Konto");
    EXPECT_TRUE(CloseForm(f));
  }
}

// ---- Interest ----

TEST_F(Bank, OkWithoutTypingGivesBackTheOwnNetInterestsAndKeepsATypedOne) {
  TBankMlmObj& a = Add("Ny");
  a.SetNettorente(1, 300);
  a.SetNettorente(2, -40);
  TBankMlmObj& c = Add("Overført");
  c.Overfoert = 1;
  c.SetNettorente(1, 500);
  c.SetNettorente(2, 800);
  auto* f = Rnt();
  // Any change recomputes the specified accounts' net interests.
  f->AfterChange();
  // The form takes every account as specified: the empty row's net interest in its sums is the
  // 0 its row shows, not the account's own 300 and -40, which the account keeps.
  const struct {
    int Row;
    double Nu, Ex;
  } sums[] = {{1, 500, 800}, {2, 0, 0}, {3, 500, 800}};
  for (const auto& c : sums) {
    SCOPED_TRACE(c.Row);
    EXPECT_EQ(f->SumGrid.Number(c.Row, 1), c.Nu);
    EXPECT_EQ(f->SumGrid.Number(c.Row, 2), c.Ex);
  }
  EXPECT_EQ(a.GetNettorente(1), 300);
  CloseWith(f, TModalResult::mrOk);
  EXPECT_TRUE(Script->Questions.empty());
  EXPECT_EQ(a.RenterSpecificeret, 0);
  EXPECT_EQ(a.GetNettorente(1), 300);
  EXPECT_EQ(a.GetNettorente(2), -40);
  EXPECT_EQ(c.RenterSpecificeret, 1);
  EXPECT_EQ(c.Renter->GetRenteindtaegt(2), 800);
  EXPECT_EQ(c.Renter->GetRenteindtaegt(1), 500);
  EXPECT_EQ(c.GetNettorente(1), 500);
  EXPECT_EQ(c.GetNettorente(2), 800);
}

// A carried student loan with a positive net interest: the interest form says why it cannot
// take it over as income and leaves the loan's net interests as they were; one with an expense
// only is taken over as before.
TEST_F(Bank, ACarriedStudentLoansPositiveNetInterestIsToldAndKept) {
  TBankMlmObj& l = Add("SU", 2);
  l.Overfoert = 1;
  l.SetNettorente(1, 500);
  l.SetNettorente(2, -200);
  TBankMlmObj& u = Add("SU udgift", 2);
  u.Overfoert = 1;
  u.SetNettorente(2, -300);
  auto* f = Rnt();
  EXPECT_EQ(Script->Messages, std::vector<std::string>{StudieTekst});
  f->AfterChange();
  CloseWith(f, TModalResult::mrOk);
  EXPECT_EQ(l.RenterSpecificeret, 0);
  EXPECT_EQ(l.GetNettorente(1), 500);
  EXPECT_EQ(l.GetNettorente(2), -200);
  EXPECT_EQ(u.RenterSpecificeret, 1);
  EXPECT_EQ(u.Renter->GetRenteudgift(2), 300);
  EXPECT_EQ(u.GetNettorente(2), -300);
}

TEST_F(Bank, IncomeAndExpenseMakeTheNetInterestAndLockTheBankCells) {
  Add("Konto").SetNettorente(1, 77);
  Add("SU", 2);
  ::SavePRKunde(S);
  QPointer<TfBankMlm> parent = Show<TfBankMlm>(cKindBankMlm);
  WhenShown<TfBankRnt>([](TfBankRnt& r) {
    EXPECT_FALSE(r.InputGrid.SetActiveCell(2, TfBankRnt::ctIndtaegtNu));
    r.Renter(2).SetRenteindtaegt(1, 50);
    r.InputGrid.SetActiveCell(2, TfBankRnt::ctUdgiftNu);
    TypeCell(r.InputTable1, "90");
    r.InputGrid.SetActiveCell(1, TfBankRnt::ctIndtaegtNu);
    TypeCell(r.InputTable1, "1200");
    r.InputGrid.SetActiveCell(1, TfBankRnt::ctUdgiftNu);
    TypeCell(r.InputTable1, "200");
    r.OKBtn->click();
  });
  parent->RenteBtnClick();
  EXPECT_EQ(Rec(1).GetNettorente(1), 1000);
  EXPECT_EQ(Rec(1).RenterSpecificeret, 1);
  EXPECT_EQ(Rec(2).Renter->GetRenteindtaegt(1), 0);
  EXPECT_EQ(Rec(2).GetNettorente(1), -90);
  EXPECT_FALSE(parent->InputGrid.SetActiveCell(1, TfBankMlm::ctNettoNu));
  EXPECT_FALSE(parent->InputGrid.SetActiveCell(1, TfBankMlm::ctNettoEx));
  EXPECT_EQ(parent->SumGrid.Number(2, 4), 1200);
  EXPECT_EQ(parent->SumGrid.Number(2, 5), 200);
  SaveScreenshot(parent, "bankmlm");
  EXPECT_EQ(static_cast<TBankMlmObj*>(FromFile()->Kunde->BankKonti->GetItem(1))->GetNettorente(1), 1000);
}

TEST_F(Bank, ResetAllWithOkAndCancelWithNoRestoreTheAccounts) {
  TBankMlmObj& a = Add("Spec");
  a.SetNettorente(1, 5);
  Renter(a).SetRenteindtaegt(1, 5);
  a.RenterSpecificeret = 1;
  TBankMlmObj& c = Add("Overført");
  c.Overfoert = 1;
  c.SetNettorente(2, -60);
  auto before = std::unique_ptr<TObjList>(static_cast<TObjList*>(List().CreateCopy().release()));
  {
    auto* f = Rnt();
    Script->Answers = {TModalResult::mrNo};
    f->Renter(1).SetRenteudgift(1, 30);
    f->AfterChange();
    CloseWith(f, TModalResult::mrCancel);
    EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
    EXPECT_TRUE(List().IsEqual(before.get()));
    EXPECT_EQ(Rec(2).RenterSpecificeret, 0);
  }
  {
    auto* f = Rnt();
    Script->Answers = {TModalResult::mrYes};
    f->ClearAllBtnClick();
    CloseWith(f, TModalResult::mrOk);
    EXPECT_EQ(Rec(1).RenterSpecificeret, 0);
    EXPECT_EQ(Rec(1).GetNettorente(1), 5);
    EXPECT_EQ(Rec(2).RenterSpecificeret, 0);
    EXPECT_EQ(Rec(2).GetNettorente(2), -60);
  }
}

TEST_F(Bank, ASortReordersTheBankListAndOneChangeSavesNoDerivedZeros) {
  TBankMlmObj& b = Add("b");
  b.SetNettorente(1, 100);
  Add("a").SetNettorente(1, 200);
  ::SavePRKunde(S);
  auto* f = Rnt();
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable1->setData(TfBankRnt::ctTekst);
  f->piSortInputTable1Click();
  EXPECT_EQ(Rec(1).GetTekst(), "a");
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfBankRnt::ctUdgiftNu));
  TypeCell(f->InputTable1, "40");
  auto fil = FromFile();
  const auto* a = static_cast<TBankMlmObj*>(fil->Kunde->BankKonti->GetItem(1));
  const auto* bb = static_cast<TBankMlmObj*>(fil->Kunde->BankKonti->GetItem(2));
  EXPECT_EQ(a->GetTekst(), "a");
  EXPECT_EQ(a->GetNettorente(1), 200);
  EXPECT_EQ(a->RenterSpecificeret, 0);
  EXPECT_EQ(bb->GetNettorente(1), -40);
  CloseWith(f, TModalResult::mrOk);
  EXPECT_EQ(Rec(1).GetNettorente(1), 200);
  EXPECT_EQ(Rec(2).GetNettorente(1), -40);
}

}  // namespace
