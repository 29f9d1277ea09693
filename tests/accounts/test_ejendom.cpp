// The property forms: the properties with their checks and status bar, the acquisition and sale
// of every property, the additions and disposals of one, and the letting of one.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/kontoarter.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/property/uejd.h"
#include "accounts/property/uejdansk.h"
#include "accounts/property/uejdtil.h"
#include "accounts/property/uejdudl.h"
#include "accounts/forms/uselect.h"
#include "base/numdate.h"
#include "kit/widgets/msgdlg.h"
#include "kit/windows/ctqbtn.h"
#include "kit/entry/prtabelrutiner.h"
#include "data/skprobj.h"
#include "prformfixture.h"
#include "prmodulfixture.h"

namespace {

struct Ejd : PrFormTest {
  TObjList& List() { return *S.Kunde().Ejendomme; }
  TEjendomObj& Rec(int i) { return *static_cast<TEjendomObj*>(List().GetItem(i)); }
  TEjendomObj& Add(const std::string& tekst, uint8_t type = 1) {
    if (List().GetCount() == 0) List().Add(std::make_unique<TEjendomObj>());
    auto e = std::make_unique<TEjendomObj>();
    e->SetTekst(tekst);
    e->Type = type;
    auto* p = e.get();
    List().Add(std::move(e));
    return *p;
  }
  // A sub form opened on its own, as its parent's modal run would.
  template <class F, class... A>
  F* Sub(A... args) {
    auto* f = CreateForm<F>(nullptr, S, Forms, args...);
    f->Registered = true;
    Subs.emplace_back(f);
    f->show();
    f->Activate();
    return f;
  }
  ~Ejd() override {
    for (auto& f : Subs) delete f.data();
  }
  std::vector<QPointer<QWidget>> Subs;
};

// ---- Properties ----

TEST_F(Ejd, ASinglePersonHasNoShareColumnAndEverySharIs100) {
  S.StamData.CivilSt = 2;
  Add("Villa").AndelPerson1 = 40;
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfEjd::ctAndel));
  EXPECT_EQ(Rec(1).AndelPerson1, 100);
  EXPECT_EQ(f->windowTitle(), "Ejendom");
  EXPECT_EQ(f->InputHeaders[TfEjd::ctUdlej], "Udlej\r ···");
}

TEST_F(Ejd, AnInvalidTypeOpensTheChoiceAndBlocksClosingWhileTheRowHoldsData) {
  Add("Villa");
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjd::ctType));
  std::string caption;
  WhenShown<TfSelect>([&caption](TfSelect& d) {
    caption = d.windowTitle().toStdString();
    d.SetModalResult(TModalResult::mrCancel);
  });
  TypeCell(f->InputTable1, "7");
  EXPECT_EQ(caption, "Vælg type");
  EXPECT_EQ(Rec(1).Type, 7);
  // An empty row with type 0 is trimmed first and does not count.
  Add("").Type = 0;
  f->RefreshInput();
  EXPECT_FALSE(f->ValidateData());
  EXPECT_EQ(Script->Messages.back(), "Ugyldig type");
  EXPECT_EQ(f->InputGrid.ActiveRow(), 1);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfEjd::ctType);
  EXPECT_EQ(List().GetCount(), 2);
  // The choice's OK stores the code.
  WhenShown<TfSelect>([](TfSelect& d) {
    d.FormActivate();
    d.Grid.SetActiveCell(3, 0);
    d.SetModalResult(TModalResult::mrOk);
  });
  f->InputGrid.OnPickButton(1, TfEjd::ctType);
  EXPECT_EQ(Rec(1).Type, 3);
  Rec(1).VurdPrincip = 5;
  EXPECT_FALSE(f->ValidateData());
  EXPECT_EQ(Script->Messages.back(), "Ugyldigt princip");
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfEjd::ctPrincip);
  Rec(1).VurdPrincip = 1;
  EXPECT_TRUE(f->ValidateData());
}

// A notice that comes while the user types amounts (the property value tax after the type was
// picked) stands beside the form: the keys that follow go on into the grid, and no modal box
// takes them. Without a grid in focus the notice is the prompt's box.
TEST_F(Ejd, ANoticeWhileTypingLosesNoAmount) {
  Add("Villa");
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  QApplication::setActiveWindow(f);
  f->InputTable1->setFocus();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjd::ctVaerdiUltimo));
  ASSERT_EQ(QApplication::focusWidget(), f->InputTable1);
  ShowNotice("Der er ikke beregnet Ejendomsværdiskat", TMsgKind::Warning);
  EXPECT_TRUE(Script->Messages.empty()) << "no modal box";
  QMessageBox* box = f->window()->findChild<QMessageBox*>("kvNotice");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isModal());
  QTest::keyClicks(QApplication::focusWidget(), "2400000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "2500000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Rec(1).GetEjendomsvaerdi(1), 2400000);
  EXPECT_EQ(Rec(1).GetEjendomsvaerdi(2), 2500000);
  box->close();

  f->setFocus();
  ShowNotice("Uden tabel", TMsgKind::Warning);
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Uden tabel"});
}

TEST_F(Ejd, APropertySoldThisYearShowsItsClosingValuationLockedAndZero) {
  TEjendomObj& e = Add("Solgt");
  e.SetEjendomsvaerdi(1, 800000);
  e.AnskSalg->IBrug = 1;
  e.AnskSalg->SetSalgssum(1, 900000);
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  f->AfterChange();
  EXPECT_EQ(Rec(1).GetEjendomsvaerdi(1), 0);
  EXPECT_FALSE(f->InputGrid.SetActiveCell(1, TfEjd::ctVaerdiUltimo));
  EXPECT_EQ(f->InputGrid.View(1, TfEjd::ctVaerdiUltimo).Back, clSilver);
}

TEST_F(Ejd, TheLettingBoxLeftWithoutDataStaysUnchecked) {
  Add("Villa").Udlejning->SetValg(1, 0);
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjd::ctUdlej));
  bool shown = false;
  WhenShown<TfEjdUdl>([&shown](TfEjdUdl& u) {
    shown = true;
    u.OKBtn->click();
  });
  f->EditSecondCheck(1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Rec(1).Udlejes, 0);
  EXPECT_EQ(Rec(1).Udlejning->GetValg(1), 1);
  EXPECT_FALSE(f->InputGrid.Cell(1, TfEjd::ctUdlej).Checked);
  // With an income line it is let.
  WhenShown<TfEjdUdl>([](TfEjdUdl& u) {
    static_cast<TUdlejIndtaegtObj*>(u.List().GetItem(1))->SetBeloeb(1, 100);
    u.OKBtn->click();
  });
  f->EditSecondCheck(1);
  EXPECT_EQ(Rec(1).Udlejes, 1);
  EXPECT_TRUE(f->InputGrid.Cell(1, TfEjd::ctUdlej).Checked);
}

// A close that reaches the property window while its letting form is shown over it (a message,
// another window's doing) is refused: the window stays under the form and takes its letting.
TEST_F(Ejd, AWindowAskedToCloseUnderItsLettingFormStaysAndTakesTheLetting) {
  Add("Villa").Udlejning->SetValg(1, 0);
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjd::ctUdlej));
  bool refused = false;
  WhenShown<TfEjdUdl>([&](TfEjdUdl& u) {
    refused = !f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    static_cast<TUdlejIndtaegtObj*>(u.List().GetItem(1))->SetBeloeb(1, 100);
    u.OKBtn->click();
  });
  f->EditSecondCheck(1);
  EXPECT_TRUE(refused);
  ASSERT_TRUE(f);
  EXPECT_EQ(Rec(1).Udlejes, 1);
  EXPECT_TRUE(f->InputGrid.Cell(1, TfEjd::ctUdlej).Checked);
  // Once the letting form is gone the window closes as before.
  EXPECT_TRUE(f->close());
}

TEST_F(Ejd, APropertyWithLastYearsCapitalValuesIsKeptButDeleteAllRemovesIt) {
  Add("Gammel").SetEjendomsvaerdi(3, 5);
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
  f->DelBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_EQ(List().GetCount(), 2);
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(List().GetCount(), 2);
  EXPECT_TRUE(Rec(1).IsEmpty());
}

TEST_F(Ejd, TheSumsSplitByShareAndTheTotalRowIsGray) {
  TEjendomObj& a = Add("A");
  a.AndelPerson1 = 50;
  a.SetEjendomsvaerdi(1, 1000000);
  a.SetEjendomsvaerdi(2, 900000);
  QPointer<TfEjd> f = Show<TfEjd>(cKindEjendom);
  struct TCase {
    int View;
    double Primo, Ultimo;
  };
  for (const TCase& c : {TCase{0, 900000, 1000000}, TCase{1, 450000, 500000}, TCase{2, 450000, 500000}}) {
    SCOPED_TRACE(c.View);
    f->SamletClick(c.View);
    EXPECT_EQ(f->SumGrid.Number(1, 1), c.Primo);
    EXPECT_EQ(f->SumGrid.Number(1, 3), c.Ultimo);
    EXPECT_EQ(f->SumGrid.Number(2, 2), c.Ultimo - c.Primo);
  }
  EXPECT_EQ(f->SumGrid.Text(2, 0), "A");
  EXPECT_EQ(f->SumGrid.View(1, 1).Back, clGray);
  EXPECT_EQ(f->SumGrid.View(2, 1).Back, clSilver);
}

// ---- Acquisition and sale ----

TEST_F(Ejd, ASaleThisYearGivesTheGainAndZeroClosingSums) {
  struct TCase {
    const char* Name;
    double Primo, TilAfgang, Salg, Avance;
  };
  const TCase cases[] = {
      {"gain", 1000000, 100000, 1500000, 400000},
      {"loss", 1000000, 0, 800000, -200000},
      {"disposal", 1000000, -300000, 800000, 100000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Kunde().Ejendomme = std::make_unique<TObjList>();
    Add("Solgt").SetEjendomsvaerdi(1, 700000);
    auto* f = Sub<TfEjdAnsk>();
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjdAnsk::ctPrimo));
    S.AutoEnter = true;
    TypeCell(f->InputTable1, QString::number(c.Primo, 'f', 0));
    TypeCell(f->InputTable1, QString::number(c.TilAfgang, 'f', 0));
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjdAnsk::ctSalgssumNu));
    TypeCell(f->InputTable1, QString::number(c.Salg, 'f', 0));
    const TAnskSalgObj& a = *Rec(1).AnskSalg;
    EXPECT_EQ(a.GetAnskaffelsessum(1), 0);
    EXPECT_EQ(Rec(1).GetEjendomsvaerdi(1), 0);
    EXPECT_EQ(a.BeregnetAvance, c.Avance);
    EXPECT_EQ(f->SumGrid.Number(2, 4), c.Avance);
    EXPECT_EQ(f->SumGrid.Number(1, 4), c.Avance);
    S.AutoEnter = false;
    f->close();
  }
}

TEST_F(Ejd, ResetAllResetsEveryRowButTheSingleResetRefusesCapitalValues) {
  Add("Gammel").AnskSalg->SetAnskaffelsessum(3, 10);
  Add("Ny").AnskSalg->SetSalgssum(2, 5);
  auto* f = Sub<TfEjdAnsk>();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjdAnsk::ctPrimo));
  f->ClearBtnClick();
  EXPECT_EQ(Script->Messages.back(),
            "Linien (Gammel) kan ikke nulstilles,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(Script->Questions.empty());
  Script->Answers = {TModalResult::mrYes};
  f->ClearAllBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Ønskes alle linier nulstillet?");
  EXPECT_TRUE(Rec(1).AnskSalg->IsEmpty());
  EXPECT_TRUE(Rec(2).AnskSalg->IsEmpty());
}

TEST_F(Ejd, CancelAndNoRestoreEveryPropertyInItsOrder) {
  Add("b").AnskSalg->SetAnskaffelsessum(2, 100);
  Add("a").AnskSalg->SetAnskaffelsessum(2, 50);
  ::SavePRKunde(S);
  QPointer<TfEjd> parent = Show<TfEjd>(cKindEjendom);
  auto before = std::unique_ptr<TObjList>(static_cast<TObjList*>(List().CreateCopy().release()));
  Script->Answers = {TModalResult::mrOk, TModalResult::mrNo};
  WhenShown<TfEjdAnsk>([](TfEjdAnsk& a) {
    a.piSortInputTable1->setData(TfEjdAnsk::ctPrimo);
    a.piSortInputTable1Click();
    EXPECT_EQ(a.ItemText(1), "a");
    a.InputGrid.SetActiveCell(1, TfEjdAnsk::ctSalgssumNu);
    TypeCell(a.InputTable1, "1000");
    a.CancelBtn->click();
  });
  parent->AnskafBtnClick();
  EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_TRUE(List().IsEqual(before.get()));
  EXPECT_TRUE(FromFile()->Kunde->Ejendomme->IsEqual(before.get()));
}

TEST_F(Ejd, OpeningAndOkChangesOnlyTheInUseFlagsAndDerivedAmounts) {
  Add("Tom");
  TEjendomObj& k = Add("Købt");
  k.AnskSalg->SetAnskaffelsessum(2, 500);
  k.AnskSalg->SetTilAfgang(1, 20);
  QPointer<TfEjd> parent = Show<TfEjd>(cKindEjendom);
  WhenShown<TfEjdAnsk>([](TfEjdAnsk& a) { a.OKBtn->click(); });
  parent->AnskafBtnClick();
  EXPECT_TRUE(Script->Questions.empty());
  EXPECT_EQ(Rec(1).AnskSalg->IBrug, 0);
  EXPECT_EQ(Rec(2).AnskSalg->IBrug, 1);
  EXPECT_EQ(Rec(2).AnskSalg->GetAnskaffelsessum(1), 520);
  EXPECT_EQ(Rec(2).AnskSalg->GetAnskaffelsessum(2), 500);
}

// ---- Additions and disposals ----

TEST_F(Ejd, SpecifiedLinesGiveTheAdditionsWhichTheAcquisitionFormLocks) {
  Add("Villa").AnskSalg->SetTilAfgang(1, 7);
  auto* a = Sub<TfEjdAnsk>();
  ASSERT_TRUE(a->InputGrid.SetActiveCell(1, TfEjdAnsk::ctTilAfgSpec));
  WhenShown<TfEjdTil>([](TfEjdTil& t) {
    EXPECT_EQ(t.windowTitle(), "Ejendom til/afgang Villa");
    t.InputGrid.SetActiveCell(1, TfEjdTil::ctTilAfgangNu);
    TypeCell(t.InputTable1, "200000");
    t.InsBtnClick(false);
    t.InputGrid.SetActiveCell(2, TfEjdTil::ctTilAfgangNu);
    TypeCell(t.InputTable1, "-50000");
    EXPECT_EQ(t.SumGrid.Number(1, 1), 150000);
    t.OKBtn->click();
  });
  a->EditSecondCheck(1);
  EXPECT_EQ(Rec(1).AnskSalg->TilAfgSpecificeret, 1);
  EXPECT_EQ(Rec(1).AnskSalg->GetTilAfgang(1), 150000);
  EXPECT_EQ(a->InputGrid.Number(1, TfEjdAnsk::ctTilAfgangNu), 150000);
  EXPECT_FALSE(a->InputGrid.SetActiveCell(1, TfEjdAnsk::ctTilAfgangNu));
  // Every line deleted and OK: the mark goes and the amounts it had come back.
  Script->Answers = {TModalResult::mrYes};
  WhenShown<TfEjdTil>([](TfEjdTil& t) {
    t.DelAllBtnClick();
    t.OKBtn->click();
  });
  a->EditSecondCheck(1);
  EXPECT_EQ(Rec(1).AnskSalg->TilAfgSpecificeret, 0);
  EXPECT_EQ(Rec(1).AnskSalg->GetTilAfgang(1), 150000);
}

TEST_F(Ejd, ACarriedPropertyWithoutLinesShowsLastYearsAmountLocked) {
  TEjendomObj& e = Add("Villa");
  e.Overfoert = 1;
  e.AnskSalg->Overfoert = 1;
  e.AnskSalg->SetTilAfgang(2, 3000);
  auto* t = Sub<TfEjdTil>(1);
  ASSERT_EQ(t->ListCount(), 2);
  EXPECT_EQ(t->InputGrid.Number(1, TfEjdTil::ctTilAfgangEx), 3000);
  EXPECT_FALSE(t->InputGrid.SetActiveCell(1, TfEjdTil::ctTilAfgangEx));
  EXPECT_TRUE(t->InputGrid.SetActiveCell(1, TfEjdTil::ctTilAfgangNu));
}

TEST_F(Ejd, CancelAndNoRestoreTheAcquisitionRecordExactly) {
  TEjendomObj& e = Add("Villa");
  e.AnskSalg->IBrug = 1;  // as the acquisition form leaves it while it is open
  e.AnskSalg->TilAfgSpecificeret = 1;
  auto* l = new TTilAfgObj;
  l->SetTekst("Tilbygning");
  l->SetTilAfgang(1, 10);
  e.AnskSalg->TilAfgLinjer->Add(new TTilAfgObj);
  e.AnskSalg->TilAfgLinjer->Add(l);
  auto before = e.AnskSalg->CreateCopy();
  auto* t = Sub<TfEjdTil>(1);
  t->InputGrid.SetActiveCell(1, TfEjdTil::ctTilAfgangNu);
  TypeCell(t->InputTable1, "99");
  EXPECT_EQ(Rec(1).AnskSalg->GetTilAfgang(1), 99);
  Script->Answers = {TModalResult::mrNo};
  t->SetModalResult(TModalResult::mrCancel);
  t->close();
  EXPECT_TRUE(Rec(1).AnskSalg->IsEqual(before.get()));
}

// ---- Letting ----

struct Udl : Ejd {
  // A property of the type with one income line of Indtaegt, the method and the deductions.
  TfEjdUdl* Open(uint8_t type, double indtaegt, double bund, double fradrag40 = 0, uint8_t valg = 1) {
    Make(type, indtaegt, bund, fradrag40, valg);
    return Sub<TfEjdUdl>(1);
  }
  void Make(uint8_t type, double indtaegt, double bund, double fradrag40 = 0, uint8_t valg = 1) {
    TEjendomObj& e = Add("Hus", type);
    TUdlejObj& u = *e.Udlejning;
    u.Indtaegter->Add(new TUdlejIndtaegtObj);
    auto* i = new TUdlejIndtaegtObj;
    i->SetBeloeb(1, indtaegt);
    u.Indtaegter->Add(i);
    u.SetBeloeb1(1, bund);
    u.SetBeloeb2(1, fradrag40);
    u.SetValg(1, valg);
  }
  const TUdlejObj& U() { return *Rec(1).Udlejning; }
};

TEST_F(Udl, TheCapsByTypeAndFigures) {
  const std::string bund = "Bundfradraget kan ikke overstige kr. ", rest = "Restfradraget kan ikke overstige kr. ";
  struct TCase {
    const char* Name;
    uint8_t Type;
    double Indtaegt, Bund, Fradrag40;
    double WantBund, WantFradrag40;
    std::vector<std::string> Messages;
  };
  const TCase cases[] = {
      {"holiday home", 3, 30000, 10000, 0, 7000, 0, {bund + FormatAmount(15, 0, true, 7000)}},
      {"holiday home, 40 %", 3, 30000, 7000, 10000, 7000, 9200, {rest + FormatAmount(15, 0, true, 9200)}},
      {"villa", 1, 50000, 60000, 500, 50000, 0, {bund + FormatAmount(15, 0, true, 50000)}},
      {"flat within", 2, 50000, 20000, 0, 20000, 0, {}},
      {"plot", 4, 50000, 20000, 0, 0, 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S.Kunde().Ejendomme = std::make_unique<TObjList>();
    Script->Messages.clear();
    TfEjdUdl* f = Open(c.Type, c.Indtaegt, c.Bund, c.Fradrag40);
    EXPECT_EQ(U().GetBeloeb1(1), c.WantBund);
    EXPECT_EQ(U().GetBeloeb2(1), c.WantFradrag40);
    EXPECT_EQ(Script->Messages, c.Messages);
    EXPECT_EQ(f->MetodePanel->isEnabled(), c.Type != 4);
    EXPECT_EQ(f->UdlejGrid.CanActivate(TfEjdUdl::rwFradrag40, 1), c.Type == 3);
    EXPECT_EQ(f->UdlejGrid.CanActivate(TfEjdUdl::rwBundfradrag, 1), c.Type != 4);
    f->close();
  }
  EXPECT_EQ(FormatAmount(15, 0, true, 7000), "          7.000");
}

TEST_F(Udl, ThePlotUsesTheActualExpensesAndNotDeductibleOnesCountOnlyInTheResult) {
  TfEjdUdl* f = Open(4, 50000, 0);
  EXPECT_TRUE(f->RBtnUdgifter->isChecked());
  EXPECT_EQ(U().GetValg(1), 0);
  TObjList& udg = *Rec(1).Udlejning->Udgifter;
  static_cast<TUdlejUdgiftObj*>(udg.GetItem(1))->SetBeloeb(1, 8000);
  f->InsBtn2Click();
  auto* ej = static_cast<TUdlejUdgiftObj*>(udg.GetItem(2));
  ej->SetBeloeb(1, 2000);
  f->UdgiftGrid.SetActiveCell(2, TfEjdUdl::ctFradrag2);
  f->ToggleEjFradrag();
  EXPECT_EQ(ej->EjFradrag, 1);
  struct TCol {
    int Col;
    double Want;
  };
  for (const TCol& c : {TCol{1, 50000}, TCol{2, 10000}, TCol{3, 40000}, TCol{4, 8000}, TCol{5, 42000}}) {
    SCOPED_TRACE(c.Col);
    EXPECT_EQ(f->SumGrid.Number(1, c.Col), c.Want);
  }
  // Expenses above the income: a negative result, the return's surplus 0.
  static_cast<TUdlejUdgiftObj*>(udg.GetItem(1))->SetBeloeb(1, 80000);
  f->AfterChange();
  EXPECT_EQ(f->SumGrid.Number(1, 3), -32000);
  EXPECT_EQ(f->SumGrid.Number(1, 5), 0);
}

TEST_F(Udl, LoweringTheIncomeCapsTheDeductionInTheSameStep) {
  TfEjdUdl* f = Open(1, 50000, 40000);
  ASSERT_EQ(U().GetBeloeb1(1), 40000);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfEjdUdl::ctVaerdier1));
  TypeCell(f->InputTable1, "30000");
  EXPECT_EQ(U().GetBeloeb1(1), 30000);
  // The file's block lives as long as the property read from it.
  const std::unique_ptr<TPrvdPRKundeObj> fil = FromFile();
  ASSERT_TRUE(fil);
  EXPECT_EQ(fil->Kunde->Ejendomme->GetCount(), 2);
  const auto* saved = static_cast<const TEjendomObj*>(fil->Kunde->Ejendomme->GetItem(1));
  EXPECT_EQ(saved->Udlejning->GetBeloeb1(1), 30000);
  EXPECT_EQ(f->SumGrid.Number(1, 4), 30000);
}

TEST_F(Udl, ADropOnALockedCellChangesNothing) {
  TfEjdUdl* f = Open(1, 50000, 1000);
  Rec(1).Overfoert = 1;
  TObjList& udg = *Rec(1).Udlejning->Udgifter;
  auto* carried = static_cast<TUdlejUdgiftObj*>(udg.GetItem(1));
  carried->Overfoert = 1;
  carried->SetBeloeb(2, 111);
  Rec(1).Udlejning->SetBeloeb1(2, 222);
  f->AfterChange();
  struct TCase {
    const char* Name;
    std::function<void()> Drop;
  };
  const TCase cases[] = {
      {"expense, last year", [f] { f->InputTable2DragDrop(1, TfEjdUdl::ctVaerdier2Ex, "5"); }},
      {"standard deduction, last year", [f] { f->UdlejTableDragDrop(TfEjdUdl::rwBundfradrag, 2, "5"); }},
      {"40 % of a villa", [f] { f->UdlejTableDragDrop(TfEjdUdl::rwFradrag40, 1, "5"); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Drop();
    EXPECT_EQ(carried->GetBeloeb(2), 111);
    EXPECT_EQ(U().GetBeloeb1(2), 222);
    EXPECT_EQ(U().GetBeloeb2(1), 0);
  }
  // An open cell takes the drop, without the range test.
  f->InputTable2DragDrop(1, TfEjdUdl::ctVaerdier2, "5");
  EXPECT_EQ(carried->GetBeloeb(1), 5);
  f->UdlejTableDragDrop(TfEjdUdl::rwBundfradrag, 1, "700");
  EXPECT_EQ(U().GetBeloeb1(1), 700);
}

TEST_F(Udl, EnterInTheIncomeTablesLastColumnMovesOnWithoutAutoEnter) {
  S.AutoEnter = false;
  TfEjdUdl* f = Open(1, 50000, 0);
  f->InsBtnClick(false);
  const int last = GetLastVisibleColumn(f->InputGrid);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, last));
  QTest::keyClick(f->InputTable1, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), 0);
  SaveScreenshot(f, "ejendom_udlejning");
}

// The expense table sorts through its own popup item, by its own column, and flips the direction
// when that column is sorted again; the income lines stay as they were.
TEST_F(Udl, TheExpenseLinesSortByTheColumnUnderTheMouse) {
  Make(4, 50000, 0);
  TObjList& udg = *Rec(1).Udlejning->Udgifter;
  udg.Add(new TUdlejUdgiftObj);
  for (const auto& [tekst, beloeb] : std::vector<std::pair<std::string, double>>{{"b", 200}, {"a", -50}, {"c", 1.5}}) {
    auto* u = new TUdlejUdgiftObj;
    u->SetTekst(tekst);
    u->SetBeloeb(1, beloeb);
    udg.Add(u);
  }
  TfEjdUdl* f = Sub<TfEjdUdl>(1);
  auto tekster = [&udg] {
    std::string t;
    for (int i = 1; i < udg.GetCount(); ++i) t += static_cast<const TUdlejUdgiftObj*>(udg.GetItem(i))->GetTekst();
    return t;
  };
  f->InputTable2MouseMove(1, TfEjdUdl::ctVaerdier2);
  EXPECT_TRUE(f->piSortInputTable2->isVisible());
  EXPECT_FALSE(f->piSortInputTable1->isVisible());
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable2->trigger();
  EXPECT_EQ(Script->Questions.back(), "Ønskes sortering efter kolonnen\r\n\r\n" +
                                          GetExpenseColHeader(cKindEjdUdl, TfEjdUdl::ctVaerdier2) +
                                          " ?\r\n\r\nDen indtastede rækkefølge kan ikke genskabes.");
  EXPECT_EQ(tekster(), "acb");
  EXPECT_EQ(f->UdgiftGrid.Text(1, TfEjdUdl::ctTekst2), "a");
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable2->trigger();
  EXPECT_EQ(tekster(), "bca");
  // Cancel keeps the order; over the income table only its own item shows.
  Script->Answers = {TModalResult::mrCancel};
  f->InputTable2MouseMove(1, TfEjdUdl::ctTekst2);
  f->piSortInputTable2->trigger();
  EXPECT_EQ(tekster(), "bca");
  f->InputTable1MouseMove(1, TfEjdUdl::ctTekst1);
  EXPECT_FALSE(f->piSortInputTable2->isVisible());
  EXPECT_TRUE(f->piSortInputTable1->isVisible());
  EXPECT_EQ(static_cast<const TUdlejIndtaegtObj*>(U().Indtaegter->GetItem(1))->GetBeloeb(1), 50000);
}

// Run from the property form, the letting form is the open form of its kind: "Hvad er det?" gets
// its own topics, for the buttons of both tables, a column of the income table and the two
// deduction rows.
TEST_F(Udl, TheHelpTopicsOfTheButtonsAndTheDeductionRows) {
  Make(1, 50000, 1000);
  QPointer<TfEjd> ejd = Show<TfEjd>(cKindEjendom);
  ASSERT_TRUE(ejd->InputGrid.SetActiveCell(1, TfEjd::ctUdlej));
  bool shown = false;
  WhenShown<TfEjdUdl>([&shown](TfEjdUdl& f) {
    shown = true;
    const std::pair<QPushButton*, int> knapper[] = {{f.InsBtn, 1112},    {f.InsBtn2, 1112}, {f.DelBtn, 1113},
                                                    {f.DelBtn2, 1113},   {f.DelAllBtn, 1114},
                                                    {f.DelAllBtn2, 1114}};
    for (const auto& [b, emne] : knapper) EXPECT_EQ(b->property("Tag").toInt(), emne) << b->objectName().toStdString();
    f.InputTable1MouseMove(1, TfEjdUdl::ctVaerdier1);
    EXPECT_EQ(f.HelpId, 2301);
    for (const auto& [row, emne] : {std::pair{TfEjdUdl::rwBundfradrag, 2306}, std::pair{TfEjdUdl::rwFradrag40, 2307}}) {
      f.InputTable2MouseMove(1, TfEjdUdl::ctVaerdier2);
      f.UdlejTableMouseMove(row, 1);
      EXPECT_EQ(f.HelpId, emne) << row;
      EXPECT_TRUE(f.WhatsThis->isVisible());
      EXPECT_FALSE(f.piSortInputTable2->isVisible());
    }
    f.OKBtn->click();
  });
  ejd->EditSecondCheck(1);
  EXPECT_TRUE(shown);
}

TEST_F(Udl, CancelAndNoRestoreTheLettingRecord) {
  Make(1, 50000, 1000);
  auto before = Rec(1).Udlejning->CreateCopy();
  TfEjdUdl* f = Sub<TfEjdUdl>(1);
  f->InsBtn2Click();
  static_cast<TUdlejUdgiftObj*>(Rec(1).Udlejning->Udgifter->GetItem(1))->SetBeloeb(1, 9);
  f->AfterChange();
  Script->Answers = {TModalResult::mrNo};
  f->SetModalResult(TModalResult::mrCancel);
  f->close();
  EXPECT_EQ(Script->Questions.back(), "Data er ændret. Ønskes ændringerne gemt?");
  EXPECT_TRUE(Rec(1).Udlejning->IsEqual(before.get()));
}

// ---- The status bar against the tax module ----

struct EjdSkat : PRModulTest {
  TfEjd* OpenEjd() {
    RegisterEjdForm();
    Form->OpenEntryForm(cKindEjendom);
    auto* f = dynamic_cast<TfEjd*>(Form->OpenForm(cKindEjendom));
    if (f) f->Activate();
    return f;
  }
  // The status bar after the form's first activation for a customer of the civil status.
  std::string StatusFor(int civilSt) {
    MakeKunde([civilSt](TStamdataRec& st) { st.CivilSt = static_cast<uint8_t>(civilSt); });
    Open();
    Answer(12345, 678);
    TfEjd* f = OpenEjd();
    if (!f) return "no form";
    QTest::qWait(50);
    EXPECT_EQ(Kanal->Sends.size(), 1u);
    return f->MessageText();
  }
  void Answer(double skat1, double skat2) {
    Kanal->VedSend = [this, skat1, skat2](TTestKanal& k, uint32_t) {
      WriteResult([&](TSkPrRecord& r) {
        r.Person[0].V[spEjenZedi] = skat1;
        r.Person[1].V[spEjenZedi] = skat2;
      });
      k.Svar(cBeregningBesked, 356);
    };
  }
};

TEST_F(EjdSkat, ASinglePersonsTaxFollowsTheTextRightAligned) {
  EXPECT_EQ(StatusFor(2), "Beregnet ejendomsværdiskat" + FormatAmount(15, 0, true, 12345));
  EXPECT_EQ(FormatAmount(15, 0, true, 12345), "         12.345");
}

TEST_F(EjdSkat, ACouplesTaxNamesEachPerson) {
  EXPECT_EQ(StatusFor(1), "Beregnet ejendomsværdiskat, person 1: " + FormatAmount(15, 0, true, 12345) +
                              ", person 2: " + FormatAmount(15, 0, true, 678));
}

TEST_F(EjdSkat, NoAnswerAsksOnceAndSaysSo) {
  MakeKunde();
  Open();
  Kanal->VedSend = [](TTestKanal&, uint32_t) {};  // nobody answers
  TfEjd* f = OpenEjd();
  ASSERT_TRUE(f);
  // The error box takes the window away while the request runs, and gives it back.
  struct TBox : TScriptedPrompt {
    TfEjd* F = nullptr;
    void Message(const std::string& text, TMsgKind kind) override {
      TScriptedPrompt::Message(text, kind);
      if (F) F->FormDeactivate();
    }
  };
  QTest::qWait(50);  // the opening's own request
  auto box = std::make_shared<TBox>();
  box->F = f;
  TPromptOverride scope(box);
  Kanal->Sends.clear();
  // The user activates the form: one request, one error box.
  f->FormDeactivate();
  f->FormActivate();
  QTest::qWait(50);
  f->FormActivate();  // the box has closed
  QTest::qWait(50);
  EXPECT_EQ(Kanal->Sends.size(), 1u);
  EXPECT_EQ(box->Messages, std::vector<std::string>{"Fejl i skatteberegning. Årsag: KV:ZEDI er ikke aktiv!"});
  EXPECT_EQ(f->MessageText(), "Ejendomsværdiskat kan ikke beregnes");
  // The user's next activation asks again.
  f->FormDeactivate();
  f->FormActivate();
  QTest::qWait(50);
  EXPECT_EQ(Kanal->Sends.size(), 2u);
  SaveScreenshot(f, "ejendom");
  // The property screens are asked for by a post; the button says that the value tax is the tax
  // module's properties', which the accounts' rows do not reach.
  EXPECT_NE(f->btnVisZediEjd->toolTip().toStdString().find("overføres ikke"), std::string::npos);
  f->btnVisZediEjd->click();
  QTest::qWait(50);
  ASSERT_FALSE(Kanal->Posts.empty());
  EXPECT_EQ(Kanal->Posts.back(), std::make_pair(std::string(cVisBesked), (139u << 16) | 3526u));
}

// The window closed while its value tax is asked for is freed at the next turn of the events,
// which may come inside the wait for the tax module's answer or in the events let through before
// the request: what follows reaches no freed window, and the module goes on.
TEST_F(EjdSkat, AWindowFreedWhileItsValueTaxIsAskedForIsNotReachedAfter) {
  enum class TFreed { InTheWait, BeforeTheRequest };
  for (TFreed when : {TFreed::InTheWait, TFreed::BeforeTheRequest}) {
    SCOPED_TRACE(when == TFreed::InTheWait ? "in the wait" : "before the request");
    MakeKunde();
    Open();
    Answer(12345, 678);
    QPointer<TfEjd> f = OpenEjd();
    ASSERT_TRUE(f);
    QTest::qWait(50);  // the opening's own request
    const auto freeIt = [&f] {
      f->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    Kanal->Sends.clear();
    if (when == TFreed::InTheWait) {
      Kanal->VedSend = [this, freeIt](TTestKanal& k, uint32_t) {
        freeIt();
        WriteResult([](TSkPrRecord& r) { r.Person[0].V[spEjenZedi] = 1; });
        k.Svar(cBeregningBesked, 356);
      };
    } else {
      QTimer::singleShot(0, Form.get(), freeIt);
    }
    f->VisEjendomsvaerdiskat();
    EXPECT_FALSE(f);
    EXPECT_EQ(Kanal->Sends.size(), when == TFreed::InTheWait ? 1u : 0u);
    EXPECT_FALSE(Form->OpenForm(cKindEjendom));
    // The module opens the window again and asks for the tax as before.
    Answer(12345, 678);
    TfEjd* again = OpenEjd();
    ASSERT_TRUE(again);
    QTest::qWait(50);
    EXPECT_EQ(again->MessageText(), "Beregnet ejendomsværdiskat, person 1: " + FormatAmount(15, 0, true, 12345) +
                                        ", person 2: " + FormatAmount(15, 0, true, 678));
  }
}

}  // namespace
