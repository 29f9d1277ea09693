// The mortgage forms: the mortgage lines with their checks and sums, and the four detail forms
// over the same lines (market value, mortgage credit, new loans, redemption).
#include "accounts/core/records/prioritet.h"
#include "accounts/core/summaries/sumprioritet.h"
#include "accounts/property/uprikurs.h"
#include "accounts/property/upriind.h"
#include "accounts/property/upriopt.h"
#include "accounts/property/upriorit.h"
#include "accounts/property/uprireal.h"
#include "accounts/forms/uselect.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

#include <QPushButton>

namespace {

struct Prioritet : PrFormTest {
  TObjList& List() { return *S.Kunde().Prioriteter; }
  TPrioritetObj& Rec(int i) { return *static_cast<TPrioritetObj*>(List().GetItem(i)); }
  TPrioritetObj& Add(const std::string& tekst, uint8_t type = 1) {
    if (List().GetCount() == 0) List().Add(std::make_unique<TPrioritetObj>());
    auto p = std::make_unique<TPrioritetObj>();
    p->SetTekst(tekst);
    p->Type = type;
    auto* raw = p.get();
    List().Add(std::move(p));
    return *raw;
  }
  // A detail form opened on its own, as the mortgage form's modal run would.
  template <class F>
  F* Sub() {
    auto* f = CreateForm<F>(nullptr, S, Forms);
    f->Registered = true;
    Subs.emplace_back(f);
    f->show();
    f->Activate();
    return f;
  }
  static void CloseWith(TfTqPrInd* f, TModalResult m) {
    f->SetModalResult(m);
    f->close();
  }
  const TPrioritetObj& FileRec(int i) {
    Fil = FromFile();
    return *static_cast<const TPrioritetObj*>(Fil->Kunde->Prioriteter->GetItem(i));
  }
  ~Prioritet() override {
    for (auto& f : Subs) delete f.data();
  }
  std::vector<QPointer<QWidget>> Subs;
  std::unique_ptr<TPrvdPRKundeObj> Fil;
};

// The mortgage form with the calculator's closing counted.
struct TPrioritSpy : TfPriorit {
  using TfPriorit::TfPriorit;
  void CloseCalculator() override { ++Closed; }
  int Closed = 0;
};

// ---- The mortgage lines ----

TEST_F(Prioritet, ASinglePersonHasNoShareColumnAndOwnsEverything) {
  S.StamData.CivilSt = 2;
  TPrioritetObj& p = Add("Villa");
  p.AndelPerson1 = 40;
  p.SetRestgaeld(1, 1000);
  QPointer<TfPriorit> f = Show<TfPriorit>(cKindPriorit);
  EXPECT_EQ(f->windowTitle(), "Prioritetsgæld");
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfPriorit::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(2, 3), -1000);
  f->SamletClick(2);
  EXPECT_EQ(f->SumGrid.Number(2, 3), 0);
}

TEST_F(Prioritet, ATypeOtherThanMortgageCreditLosesItsCreditAmountsAndTheButton) {
  TPrioritetObj& p = Add("Pant");
  p.Kredit->SetKurstabsfradrag(1, 500);
  p.KreditIBrug = 1;
  QPointer<TfPriorit> f = Show<TfPriorit>(cKindPriorit);
  EXPECT_TRUE(f->KreditBtn->isEnabled());
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfPriorit::ctType));
  TypeCell(f->InputTable1, "2");
  EXPECT_EQ(Rec(1).Type, 2);
  EXPECT_EQ(Rec(1).Kredit->GetKurstabsfradrag(1), 0);
  EXPECT_EQ(Rec(1).KreditIBrug, 0);
  EXPECT_FALSE(f->KreditBtn->isEnabled());
  // A type outside 1 to 3 opens the choice; cancelled it stays and blocks closing.
  std::string caption;
  WhenShown<TfSelect>([&caption](TfSelect& d) {
    caption = d.windowTitle().toStdString();
    d.SetModalResult(TModalResult::mrCancel);
  });
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfPriorit::ctType));
  TypeCell(f->InputTable1, "4");
  EXPECT_EQ(caption, "Vælg type");
  EXPECT_FALSE(f->ValidateData());
  EXPECT_EQ(Script->Messages.back(), "Ugyldig type");
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfPriorit::ctType);
}

TEST_F(Prioritet, ADetailButtonClosesTheCalculatorFirst) {
  Add("Lån");
  auto* f = CreateForm<TPrioritSpy>(nullptr, S, Forms);
  f->Registered = true;
  Open[cKindPriorit] = f;
  f->show();
  f->Activate();
  int closedWhenShown = -1;
  WhenShown<TfPriOpt>([&](TfPriOpt& o) {
    closedWhenShown = f->Closed;
    o.CancelBtn->click();
  });
  f->OptagBtn->click();
  EXPECT_GE(closedWhenShown, 1);
  EXPECT_EQ(f->windowTitle(), "Prioritetsgæld");
}

TEST_F(Prioritet, ALineWithLastYearsDebtIsKeptUntilEverythingGoes) {
  TPrioritetObj& p = Add("Gammel");
  p.SetRestgaeld(3, 3);
  QPointer<TfPriorit> f = Show<TfPriorit>(cKindPriorit);
  f->InputGrid.SetActiveCell(1, TfPriorit::ctTekst);
  f->DelBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(Rec(1).GetTekst(), "Gammel");
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
}

TEST_F(Prioritet, OneEmptyMortgageShowsTheHeaderTheTotalAndOneLine) {
  QPointer<TfPriorit> f = Show<TfPriorit>(cKindPriorit);
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_EQ(f->SumGrid.RowCount(), 3);
  EXPECT_EQ(f->SumGrid.Text(0, 0), "Samlet");
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
}

TEST_F(Prioritet, TheSumsShowDebtInterestAndMortgageCredit) {
  TPrioritetObj& p = Add("Villa");
  p.AndelPerson1 = 50;
  p.SetRestgaeld(1, 1001);
  p.SetRestgaeld(2, 2000);
  p.SetRenteudgift(1, 300);
  p.Kredit->SetKurstabsfradrag(1, 40);
  p.Kredit->SetReservefondSkattepligtig(1, 60);
  TPrioritetObj& n = Add("Negativ", 3);
  n.SetRenteudgift(1, -100);
  QPointer<TfPriorit> f = Show<TfPriorit>(cKindPriorit);
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Villa");
  EXPECT_EQ(f->SumGrid.Text(3, 0), "Negativ");
  EXPECT_EQ(f->SumGrid.Number(2, 1), -2000);
  EXPECT_EQ(f->SumGrid.Number(2, 2), 999);
  EXPECT_EQ(f->SumGrid.Number(2, 3), -1001);
  EXPECT_EQ(f->SumGrid.Number(2, 4), 300);
  EXPECT_EQ(f->SumGrid.Number(3, 4), -100);
  EXPECT_EQ(f->SumGrid.Number(1, 4), 200);
  EXPECT_EQ(f->SumGrid.Number(2, 5), 40);
  EXPECT_EQ(f->SumGrid.Number(2, 6), 60);
  f->SamletClick(1);
  EXPECT_EQ(f->SumGrid.Number(2, 3), -501);
  EXPECT_EQ(f->SumGrid.Text(0, 0), "Person 1");
}

// ---- Market value ----

TEST_F(Prioritet, TheMarketValueDecidesTheDebtByTheValuationPrinciple) {
  Add("Realkredit");
  ::SavePRKunde(S);
  QPointer<TfPriorit> parent = Show<TfPriorit>(cKindPriorit);
  WhenShown<TfPriKurs>([](TfPriKurs& k) {
    EXPECT_EQ(k.windowTitle(), "Prioritetsgæld kursværdi");
    k.Kurs(1).InputPrincip = 1;
    k.Kurs(1).VurdPrincip = 2;
    k.RefreshInput();
    ASSERT_TRUE(k.InputGrid.SetActiveCell(1, TfPriKurs::ctRestNu));
    TypeCell(k.InputTable1, "200000");
    k.Kurs(1).SetKurs(1, 98.5);
    k.AfterChange();
    EXPECT_EQ(k.InputGrid.Number(1, TfPriKurs::ctVaerdiNu), 197000);
    EXPECT_FALSE(k.InputGrid.SetActiveCell(1, TfPriKurs::ctVaerdiNu));
    EXPECT_TRUE(k.InputGrid.SetActiveCell(1, TfPriKurs::ctKursNu));
    EXPECT_EQ(k.SumGrid.Number(1, 1), 197000);
    SaveScreenshot(&k, "prikurs");
    k.OKBtn->click();
  });
  parent->KursBtnClick();
  EXPECT_EQ(Rec(1).KursIBrug, 1);
  EXPECT_EQ(Rec(1).GetRestgaeld(1), 197000);
  EXPECT_EQ(parent->InputGrid.Number(1, TfPriorit::ctUltimo), 197000);
  EXPECT_FALSE(parent->InputGrid.SetActiveCell(1, TfPriorit::ctUltimo));
  EXPECT_FALSE(parent->InputGrid.SetActiveCell(1, TfPriorit::ctPrimo));
  EXPECT_TRUE(parent->InputGrid.SetActiveCell(1, TfPriorit::ctRenteNu));
  SaveScreenshot(parent, "priorit");
  EXPECT_EQ(FileRec(1).GetRestgaeld(1), 197000);
}

TEST_F(Prioritet, AnEnteredMarketValueWithoutRemainingDebtHasPrice100) {
  TPrioritetObj& p = Add("Lån");
  p.KursData->InputPrincip = 2;
  p.KursData->SetKurs(1, 80);
  p.KursData->SetKursvaerdi(1, 5000);
  auto* k = Sub<TfPriKurs>();
  k->AfterChange();
  EXPECT_EQ(p.KursData->GetKurs(1), 100);
  EXPECT_FALSE(k->InputGrid.SetActiveCell(1, TfPriKurs::ctKursNu));
  EXPECT_TRUE(k->InputGrid.SetActiveCell(1, TfPriKurs::ctVaerdiNu));
}

TEST_F(Prioritet, OpeningKeepsATypedClosingDebtAndCancellingAsks) {
  TPrioritetObj& p = Add("Overført");
  p.Overfoert = 1;
  p.SetRestgaeld(1, 90000);
  p.SetRestgaeld(2, 100000);
  p.SetRestgaeld(3, 110000);
  p.KursData->VurdPrincip = 1;
  auto* k = Sub<TfPriKurs>();
  EXPECT_EQ(p.KursData->GetRestgaeld(2), 100000);
  EXPECT_EQ(p.KursData->GetRestgaeld(3), 110000);
  EXPECT_EQ(p.KursData->GetRestgaeld(1), 90000);
  EXPECT_EQ(p.GetRestgaeld(1), 90000);
  EXPECT_EQ(p.GetRestgaeld(2), 100000);
  // The carried opening values are closed.
  EXPECT_FALSE(k->InputGrid.SetActiveCell(1, TfPriKurs::ctRestPrimo));
  // A carried market value cannot be reset line by line, only all at once.
  k->InputGrid.SetActiveCell(1, TfPriKurs::ctRestNu);
  k->ClearBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Overført) kan ikke nulstilles,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_EQ(p.KursData->GetRestgaeld(3), 110000);
  Script->Answers = {TModalResult::mrNo};
  CloseWith(k, TModalResult::mrCancel);
  ASSERT_EQ(Script->Questions.size(), 1u);
  EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_EQ(Rec(1).KursIBrug, 0);
  EXPECT_EQ(Rec(1).KursData->GetRestgaeld(3), 0);
  EXPECT_EQ(Rec(1).GetRestgaeld(1), 90000);
}

TEST_F(Prioritet, ResetAllClearsWhatTheLineResetRefuses) {
  TPrioritetObj& p = Add("Overført");
  p.KursData->SetRestgaeld(3, 5);
  p.KursIBrug = 1;
  auto* k = Sub<TfPriKurs>();
  Script->Answers = {TModalResult::mrYes};
  k->ClearAllBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Ønskes alle linier nulstillet?");
  EXPECT_TRUE(Rec(1).KursData->IsEmpty());
  EXPECT_EQ(Rec(1).KursIBrug, 0);
}

TEST_F(Prioritet, MortgagesWithoutMarketValueKeepTheirDebtsInTheFileToo) {
  TPrioritetObj& a = Add("Uden");
  a.SetRestgaeld(1, 50000);
  a.SetRestgaeld(2, 60000);
  TPrioritetObj& b = Add("Med");
  b.SetRestgaeld(1, 1);
  ::SavePRKunde(S);
  auto* k = Sub<TfPriKurs>();
  Script->Answers = {TModalResult::mrOk};
  k->piSortInputTable1->setData(TfPriKurs::ctTekst);
  k->piSortInputTable1Click();
  ASSERT_EQ(Rec(1).GetTekst(), "Med");
  ASSERT_TRUE(k->InputGrid.SetActiveCell(1, TfPriKurs::ctRestNu));
  TypeCell(k->InputTable1, "70000");
  EXPECT_EQ(FileRec(2).GetTekst(), "Uden");
  EXPECT_EQ(FileRec(2).GetRestgaeld(1), 50000);
  EXPECT_EQ(FileRec(2).GetRestgaeld(2), 60000);
  EXPECT_EQ(FileRec(2).KursIBrug, 0);
  EXPECT_EQ(FileRec(1).GetRestgaeld(1), 70000);
  // A detail emptied again gives the debts back, in the file too.
  Rec(2).KursData->SetRestgaeld(2, 40000);
  k->AfterChange();
  EXPECT_EQ(Rec(2).GetRestgaeld(2), 40000);
  Rec(2).KursData->SetRestgaeld(2, 0);
  Rec(2).KursData->SetKursvaerdi(2, 0);
  k->AfterChange();
  EXPECT_EQ(FileRec(2).GetRestgaeld(1), 50000);
  EXPECT_EQ(FileRec(2).GetRestgaeld(2), 60000);
  // Prices typed without a remaining debt go back to 100 on closing, and the detail is empty.
  Rec(2).KursData->SetKurs(1, 97);
  Rec(2).KursData->SetKurs(2, 95);
  k->AfterChange();
  EXPECT_EQ(Rec(2).KursIBrug, 0);
  CloseWith(k, TModalResult::mrOk);
  EXPECT_EQ(Rec(2).KursData->GetKurs(1), 100);
  EXPECT_EQ(Rec(2).KursData->GetKurs(2), 100);
  EXPECT_TRUE(Rec(2).KursData->IsEmpty());
  EXPECT_EQ(Rec(2).KursIBrug, 0);
  EXPECT_EQ(Rec(2).GetRestgaeld(1), 50000);
  EXPECT_EQ(Rec(2).GetRestgaeld(2), 60000);
  EXPECT_EQ(Rec(1).KursIBrug, 1);
  EXPECT_EQ(Rec(1).GetRestgaeld(1), 70000);
}

TEST_F(Prioritet, AnInvalidPrincipleBlocksClosing) {
  struct TCase {
    const char* Name;
    uint8_t Input, Vurd;
    const char* Message;
    int Col;
  };
  const TCase cases[] = {
      {"input", 3, 1, "Ugyldigt inputprincip", TfPriKurs::ctPrincip},
      {"valuation", 1, 0, "Ugyldigt vurderingsprincip", TfPriKurs::ctVurdprin},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Kunde().Prioriteter = std::make_unique<TObjList>();
    Add("Tom");
    TPrioritetObj& p = Add("Lån");
    p.KursData->SetRestgaeld(1, 1000);
    p.KursData->InputPrincip = c.Input;
    p.KursData->VurdPrincip = c.Vurd;
    QPointer<TfPriKurs> k = Sub<TfPriKurs>();
    CloseWith(k, TModalResult::mrOk);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(Script->Messages.back(), c.Message);
    EXPECT_EQ(k->InputGrid.ActiveRow(), 2);
    EXPECT_EQ(k->InputGrid.ActiveCol(), c.Col);
    p.KursData->InputPrincip = 1;
    p.KursData->VurdPrincip = 1;
    CloseWith(k, TModalResult::mrOk);
    EXPECT_FALSE(k->isVisible());
  }
}

// ---- Mortgage credit ----

TEST_F(Prioritet, OnlyMortgageCreditLoansHaveCreditAmounts) {
  TPrioritetObj& real = Add("Realkredit");
  real.Kredit->SetKurstabsfradrag(1, 300);
  real.KreditIBrug = 1;
  TPrioritetObj& pant = Add("Pant", 3);
  // Cancelled without a change it asks nothing.
  CloseWith(Sub<TfPriReal>(), TModalResult::mrCancel);
  EXPECT_TRUE(Script->Questions.empty());
  auto* r = Sub<TfPriReal>();
  EXPECT_EQ(r->windowTitle(), "Prioritetsgæld realkredit");
  for (int c = 0; c <= TfPriReal::ctNote; ++c) EXPECT_FALSE(r->InputGrid.SetActiveCell(2, c)) << c;
  ASSERT_TRUE(r->InputGrid.SetActiveCell(1, TfPriReal::ctSkatNu));
  TypeCell(r->InputTable1, "70");
  pant.Kredit->SetKurstabsfradrag(1, 999);
  r->AfterChange();
  EXPECT_EQ(r->SumGrid.Number(1, 1), 300);
  EXPECT_EQ(r->SumGrid.Number(1, 2), 70);
  EXPECT_EQ(r->SumGrid.Number(3, 1), 0);
  CloseWith(r, TModalResult::mrOk);
  EXPECT_EQ(Rec(1).Kredit->GetReservefondSkattepligtig(1), 70);
  EXPECT_EQ(Rec(1).KreditIBrug, 1);
}

// ---- New loans and redemption ----

struct TOptIndCase {
  const char* Name;
  bool Optag;
  double Beloeb0, Beloeb1;
  double Gevinst, Tab;
};

TEST_F(Prioritet, NewLoansAndRedemptionsGiveTheirPriceGainOrLoss) {
  const TOptIndCase cases[] = {
      {"loan at a loss", true, 1000000, 985000, 0, 15000},
      {"loan at a gain", true, 1000000, 1002500, 2500, 0},
      {"redemption at a gain", false, 400000, 392000, 8000, 0},
      {"redemption at a loss", false, 400000, 404000, 0, 4000},
  };
  for (const TOptIndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Kunde().Prioriteter = std::make_unique<TObjList>();
    Add("Lån");
    TfPriOptInd* f = c.Optag ? static_cast<TfPriOptInd*>(Sub<TfPriOpt>()) : Sub<TfPriInd>();
    EXPECT_EQ(f->windowTitle(), c.Optag ? "Prioritetsgæld låneoptagelse" : "Prioritetsgæld låneindfrielse");
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfPriOptInd::ctNu0));
    TypeCell(f->InputTable1, QString::number(c.Beloeb0, 'f', 0));
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfPriOptInd::ctNu1));
    TypeCell(f->InputTable1, QString::number(c.Beloeb1, 'f', 0));
    for (int row : {1, 2}) {
      EXPECT_EQ(f->SumGrid.Number(row, 1), c.Gevinst);
      EXPECT_EQ(f->SumGrid.Number(row, 2), c.Tab);
    }
    CloseWith(f, TModalResult::mrOk);
    EXPECT_EQ(c.Optag ? Rec(1).OptagIBrug : Rec(1).IndfriIBrug, 1);
  }
}

TEST_F(Prioritet, ThisYearsLoanOrRedemptionClosesADebtAndLastYearsClearsThisYears) {
  for (bool optag : {true, false}) {
    SCOPED_TRACE(optag ? "new loan" : "redemption");
    S.Kunde().Prioriteter = std::make_unique<TObjList>();
    TPrioritetObj& p = Add("Lån");
    p.SetRestgaeld(1, 700);
    p.SetRestgaeld(2, 800);
    TPrioritetObj& gl = Add("Gammelt");
    TBasisObj& d = optag ? static_cast<TBasisObj&>(*gl.Optag) : *gl.Indfri;
    {
      TfPriOptInd* f = optag ? static_cast<TfPriOptInd*>(Sub<TfPriOpt>()) : Sub<TfPriInd>();
      ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfPriOptInd::ctNu0));
      TypeCell(f->InputTable1, "500");
      // Last year's amount closes this year's.
      f->Art.SetBeloeb(d, 2, 0, 100);
      f->Art.SetBeloeb(d, 1, 1, 40);
      f->AfterChange();
      EXPECT_FALSE(f->InputGrid.SetActiveCell(2, TfPriOptInd::ctNu0));
      EXPECT_FALSE(f->InputGrid.SetActiveCell(2, TfPriOptInd::ctNu1));
      EXPECT_TRUE(f->InputGrid.SetActiveCell(2, TfPriOptInd::ctEx0));
      CloseWith(f, TModalResult::mrOk);
    }
    QPointer<TfPriorit> m = Show<TfPriorit>(cKindPriorit);
    m->AfterChange();
    const TPriOptIndArt& art = optag ? PriOptagArt() : PriIndfriArt();
    EXPECT_EQ(art.Beloeb(d, 1, 1), 0);
    EXPECT_EQ(art.Beloeb(d, 2, 0), 100);
    const int closed = optag ? TfPriorit::ctPrimo : TfPriorit::ctUltimo;
    const int open = optag ? TfPriorit::ctUltimo : TfPriorit::ctPrimo;
    EXPECT_EQ(Rec(1).GetRestgaeld(optag ? 2 : 1), 0);
    EXPECT_EQ(Rec(1).GetRestgaeld(optag ? 1 : 2), optag ? 700 : 800);
    EXPECT_FALSE(m->InputGrid.SetActiveCell(1, closed));
    EXPECT_TRUE(m->InputGrid.SetActiveCell(1, open));
    EXPECT_TRUE(CloseForm(m));
  }
}

TEST_F(Prioritet, ASortInADetailFormReordersTheMortgages) {
  Add("b").Indfri->SetBeloeb(1, 0, 10);
  Add("a").Indfri->SetBeloeb(1, 0, 20);
  auto* f = Sub<TfPriInd>();
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable1->setData(TfPriOptInd::ctNu0);
  f->piSortInputTable1Click();
  EXPECT_EQ(Rec(1).GetTekst(), "b");
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable1Click();
  EXPECT_EQ(Rec(1).GetTekst(), "a");
  EXPECT_EQ(f->InputGrid.Number(1, TfPriOptInd::ctNu0), 20);
}

}  // namespace
