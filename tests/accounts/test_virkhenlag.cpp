// The businesses, reserves and income-equalisation forms, opened from the main window's menu:
// their derived rows and sums by person, the business module's locks on a linked business and
// reserve, deletion refused for last year's capital explanation, code validation, the percent
// cell's message, the carried account's locks, and the account numbers that stay with their
// account.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <sstream>

#include "accounts/balance/uhenlag.h"
#include "accounts/balance/uindkudl.h"
#include "accounts/balance/uvirk.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/virktal.h"
#include "accounts/forms/uselect.h"
#include "kit/widgets/tabs.h"
#include "prformfixture.h"
#include "prmodulfixture.h"
#include "tools/kvvirk/kvvirkrun.h"

namespace {

using V = TfVirk;
using H = TfHenlag;
using U = TfIndkUdl;
using TCelle = std::pair<int, int>;

struct PostForms : PRModulTest {
  void SetUp() override {
    PRModulTest::SetUp();
    RegisterPRIndtastning();
    RegisterVirkForm();
    RegisterHenlagForm();
    RegisterIndkUdlForm();
  }
  // The forms go before the main window whose session they edit.
  void TearDown() override {
    if (Form) {
      CloseAll();
      for (int kind : {cKindVirk, cKindHenlag, cKindIndkUdl}) delete Form->OpenForm(kind);
    }
    PRModulTest::TearDown();
  }
  // The customer (the tax data's business-module flag as given, the business block written by
  // kvvirk from Virk's arguments), opened.
  void Customer(bool virkModul = false, const std::vector<std::string>& virk = {},
                const std::function<void(TStamdataRec&)>& stam = nullptr) {
    MakeKunde(stam, "10001.9D1",
              [virkModul](TKundeSession& z) { z.ZediKunde().KundeObj->AfhVirksomhedsmodul = virkModul; });
    if (!virk.empty()) {
      std::vector<std::string> args{Kunde()};
      args.insert(args.end(), virk.begin(), virk.end());
      std::ostringstream out, err;
      ASSERT_EQ(RunKvvirk(args, out, err), 0) << err.str();
    }
    Open();
  }
  TPRKundeSession& S() { return Form->PR; }
  template <class R>
  R& Add(std::unique_ptr<TObjList>& list, const std::string& text) {
    auto r = std::make_unique<R>();
    r->SetTekst(text);
    r->AndelPerson1 = 100;
    R& ny = *r;
    list->Add(std::move(r));
    return ny;
  }
  TVirkTalObj& AddVirk(const std::string& text = "Tømrer") {
    return Add<TVirkTalObj>(S().Kunde().VirksomhedsTal, text);
  }
  THenlaeggelseObj& AddHenlag(const std::string& text = "Henlæggelse") {
    return Add<THenlaeggelseObj>(S().Kunde().Henlaeggelser, text);
  }
  TIndkomstUdligningObj& AddUdl(const std::string& text = "Udligning") {
    return Add<TIndkomstUdligningObj>(S().Kunde().Indkomstudligninger, text);
  }
  // The form through its menu item, activated.
  template <class F>
  F* Show(const char* item, int kind) {
    QAction* a = Form->Handling(item);
    EXPECT_TRUE(a && a->isEnabled()) << item;
    if (a) a->trigger();
    auto* f = dynamic_cast<F*>(Form->OpenForm(kind));
    if (f) f->Activate();
    return f;
  }
  V* ShowVirk() { return Show<V>("miVirk", cKindVirk); }
  H* ShowHenlag() { return Show<H>("miHenlag", cKindHenlag); }
  U* ShowUdl() { return Show<U>("miIndkUdl", cKindIndkUdl); }
  static void Type(TOvcTable* t, const QString& text) {
    QTest::keyClicks(t, text);
    QTest::keyClick(t, Qt::Key_Return);
  }
  static void TypeAmount(TfPrPost* f, int row, int col, const QString& text) {
    ASSERT_TRUE(f->InputGrid.SetActiveCell(row, col)) << row << "," << col;
    Type(f->InputTable1, text);
  }
  static void TypeHeader(TfPrPost* f, int col, const QString& text) {
    ASSERT_TRUE(f->HeaderGrid.SetActiveCell(1, col)) << col;
    Type(f->HeaderTable, text);
  }
  static bool HeaderReadOnly(TfPrPost* f, int col) { return f->HeaderGrid.Cell(1, col).Locked; }
  // The open forms closed and gone.
  bool CloseAll() {
    const bool closed = Form->CloseChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }
  // Whether the pick list that Choose would open shows (it is cancelled). The watch ends here, so
  // that it cannot meet a later dialog.
  static bool ListOpens(const std::function<bool()>& choose) {
    bool shown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TfSelect*>(w);
            d && d->isVisible() && d->IsModal() && d->ModalResult() == TModalResult::mrNone) {
          shown = true;
          d->SetModalResult(TModalResult::mrCancel);
        }
    });
    watch.start();
    choose();
    return shown;
  }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(Prompt->Messages.begin(), Prompt->Messages.end(), text));
  }
  template <class R>
  const R& Saved(std::unique_ptr<TObjList> TRKundeObj::*list, int i) {
    File = ReadPR();
    return *static_cast<const R*>((File->Kunde.get()->*list)->GetItem(i));
  }
  std::unique_ptr<TPrvdPRKundeObj> File;
};

// ---- Businesses ----

TEST_F(PostForms, EachFormEnablesItsItemAndToolButtonAndOpensFromEither) {
  Customer();
  struct TCase {
    const char* Item;
    const char* Button;
    int Kind;
    const char* Caption;
  };
  for (const TCase& c : {TCase{"miVirk", "tbVirk", cKindVirk, "Virksomhed"},
                         TCase{"miHenlag", "tbHenlag", cKindHenlag, "Henlæggelser og udskudt skat"},
                         TCase{"miIndkUdl", "tbIndkUdl", cKindIndkUdl, "Indkomstudligning"}}) {
    SCOPED_TRACE(c.Item);
    QAction* item = Form->Handling(c.Item);
    QAction* button = Form->Handling(c.Button);
    ASSERT_TRUE(item && button);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    button->trigger();
    auto* f = dynamic_cast<TfPrPost*>(Form->OpenForm(c.Kind));
    ASSERT_TRUE(f);
    f->Activate();
    EXPECT_EQ(f->windowTitle().toStdString().rfind(c.Caption, 0), 0u) << f->windowTitle().toStdString();
    EXPECT_EQ(f->ActiveItem->count(), 1);
  }
  ASSERT_TRUE(CloseAll());
  // Without registrations the items stay disabled.
  PRVinduesFabrikker() = Registry;
  Open();
  for (const char* item : {"miVirk", "miHenlag", "miIndkUdl"}) EXPECT_FALSE(Form->Handling(item)->isEnabled()) << item;
}

TEST_F(PostForms, HelpFollowsTheHeaderColumnAndTheInputRow) {
  Customer();
  struct TCase {
    int Kind;
    bool Header;
    int Line;  // header column or input row
    int Help;
  };
  const TCase cases[] = {
      {cKindVirk, true, V::ctVurdPrin, 8801}, {cKindVirk, false, 1, 7615},   {cKindVirk, false, 7, 7614},
      {cKindVirk, false, 0, -1},              {cKindHenlag, true, 2, 9101},  {cKindHenlag, false, 5, 9109},
      {cKindIndkUdl, true, 7, 1805},          {cKindIndkUdl, false, 1, 9201}, {cKindIndkUdl, false, 6, 9206},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Kind) + (c.Header ? " column " : " row ") + std::to_string(c.Line));
    TfPrPost* f = c.Kind == cKindVirk ? static_cast<TfPrPost*>(ShowVirk())
                  : c.Kind == cKindHenlag ? static_cast<TfPrPost*>(ShowHenlag())
                                          : static_cast<TfPrPost*>(ShowUdl());
    ASSERT_TRUE(f);
    if (c.Header) f->HeaderTableMouseMove(c.Line);
    else f->InputTable1MouseMove(c.Line, 0);
    EXPECT_EQ(f->HelpId, c.Help);
  }
}

TEST_F(PostForms, ASingleCustomerOwnsEveryRecordAndTheShareIsHidden) {
  Customer(false, {}, [](TStamdataRec& st) { st.CivilSt = 2; });
  AddVirk().AndelPerson1 = 40;
  AddHenlag().AndelPerson1 = 40;
  AddUdl().AndelPerson1 = 40;
  for (TfPrPost* f : std::initializer_list<TfPrPost*>{ShowVirk(), ShowHenlag(), ShowUdl()}) {
    ASSERT_TRUE(f);
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_TRUE(f->HeaderGrid.IsColHidden(f->PP.ShareCol));
    EXPECT_EQ(f->HeaderGrid.Number(1, f->PP.ShareCol), 100);
    f->NewBtnClick();
    EXPECT_EQ(f->PP.Header[static_cast<size_t>(f->PP.ShareCol)].Number(f->ShownRec()), 100);
  }
}

TEST_F(PostForms, BusinessDropsStoreInOpenAmountCellsOnly) {
  Customer();
  TVirkTalObj& r = AddVirk();
  r.InputPrincip = 1;
  r.SetValg(1, 1);
  V* f = ShowVirk();
  ASSERT_TRUE(f);
  f->InputTable1DragDrop(2, V::ciNu, "1.500");
  EXPECT_EQ((Saved<TVirkTalObj>(&TRKundeObj::VirksomhedsTal, 0).GetTal(1, 1)), 1500);
  // The derived equity takes no drop, and says nothing.
  Prompt->Messages.clear();
  f->InputTable1DragDrop(1, V::ciNu, "9.999");
  EXPECT_EQ((Saved<TVirkTalObj>(&TRKundeObj::VirksomhedsTal, 0).GetTal(1, 0)), 1500);
  EXPECT_TRUE(Prompt->Messages.empty());
  f->InputTable1DragDrop(2, V::ciTekst, "100");
  EXPECT_TRUE(Told("Beløb kan kun overføres til felter indeholdende beløb"));
}

TEST_F(PostForms, BusinessEquityAndMovementFollowThePrinciplesAndSumByPerson) {
  Customer();
  struct TCase {
    const char* Name;
    uint8_t Input, Valg;
    int Row;
    const char* Typed;
    int Kind;
    double Expected;
    int Derived, Open;  // this year's derived row, and the row of the other principle
  };
  const TCase cases[] = {
      {"input 1, valuation 1", 1, 1, 2, "20000", 0, 123000, 1, 7},
      {"input 1, valuation 2, operating result 25 000", 1, 2, 3, "25000", 0, 128000, 1, 7},
      {"input 2, valuation 1, ultimo typed 130 000", 2, 1, 1, "130000", 5, 7000, 7, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S().Kunde().VirksomhedsTal->Clear(true);
    TVirkTalObj& r = AddVirk();
    r.InputPrincip = c.Input;
    r.SetValg(1, c.Valg);
    r.SetTal(2, 0, 100000);
    r.SetTal(1, 1, 20000);
    r.SetTal(1, 4, 10000);
    r.SetTal(1, 3, 5000);
    r.SetTal(1, 2, 2000);
    V* f = ShowVirk();
    ASSERT_TRUE(f);
    TypeAmount(f, c.Row, V::ciNu, c.Typed);
    EXPECT_EQ((Saved<TVirkTalObj>(&TRKundeObj::VirksomhedsTal, 0).GetTal(1, c.Kind)), c.Expected);
    EXPECT_EQ(f->InputGrid.Number(c.Derived, V::ciNu), c.Expected);
    EXPECT_TRUE(f->IsCellReadOnly(c.Derived, V::ciNu));
    EXPECT_FALSE(f->IsCellReadOnly(c.Open, V::ciNu));
    EXPECT_FALSE(f->IsCellReadOnly(c.Derived, V::ciEx));
    ASSERT_TRUE(CloseAll());
  }
  // The first case at share 60 %: primo and ultimo by person.
  S().Kunde().VirksomhedsTal->Clear(true);
  TVirkTalObj& r = AddVirk();
  r.AndelPerson1 = 60;
  r.InputPrincip = 1;
  r.SetValg(1, 1);
  r.SetTal(2, 0, 100000);
  r.SetTal(1, 4, 10000);
  r.SetTal(1, 3, 5000);
  r.SetTal(1, 2, 2000);
  V* f = ShowVirk();
  ASSERT_TRUE(f);
  TypeAmount(f, 2, V::ciNu, "20000");
  struct TSum {
    int View;
    double Primo, Ultimo;
  };
  for (const TSum& s : {TSum{0, 100000, 123000}, TSum{1, 60000, 73800}, TSum{2, 40000, 49200}}) {
    SCOPED_TRACE(s.View);
    f->SamletClick(s.View);
    EXPECT_EQ(f->SumGrid.Number(2, 1), s.Primo);
    EXPECT_EQ(f->SumGrid.Number(2, 2), s.Ultimo - s.Primo);
    EXPECT_EQ(f->SumGrid.Number(2, 3), s.Ultimo);
    EXPECT_EQ(f->SumGrid.Number(1, 3), s.Ultimo);
  }
  EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Tømrer");
  EXPECT_EQ(f->ActiveItem->count(), 1);
  EXPECT_EQ(f->ActiveItem->tabText(0), "1");
  SaveScreenshot(f, "virksomhed");
}

TEST_F(PostForms, BusinessListOpensWithOneRecordAndClosesEmpty) {
  Customer();
  V* f = ShowVirk();
  ASSERT_TRUE(f);
  EXPECT_EQ(S().Kunde().VirksomhedsTal->GetCount(), 1);
  EXPECT_EQ(f->ActiveItem->count(), 1);
  EXPECT_EQ(f->ActiveTable, 2);
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), V::ctTekst);
  // A second record left empty goes at the validation; the first stays while the form is open.
  f->NewBtnClick();
  EXPECT_EQ(f->ActiveItem->count(), 2);
  EXPECT_TRUE(f->ValidateData());
  EXPECT_EQ(S().Kunde().VirksomhedsTal->GetCount(), 1);
  EXPECT_EQ(f->ActiveItem->count(), 1);
  ASSERT_TRUE(CloseAll());
  EXPECT_EQ(ReadPR()->Kunde->VirksomhedsTal->GetCount(), 0);
}

TEST_F(PostForms, BusinessPrinciplesAreValidatedByColumn) {
  Customer();
  struct TCase {
    uint8_t Input, Valg;
    int Col;  // -1 passes
  };
  for (const TCase& c : {TCase{3, 1, V::ctPrincip}, TCase{1, 3, V::ctVurdPrin}, TCase{2, 2, -1}}) {
    SCOPED_TRACE(c.Col);
    S().Kunde().VirksomhedsTal->Clear(true);
    AddVirk("Ok");
    TVirkTalObj& r = AddVirk("Bad");
    r.InputPrincip = c.Input;
    r.SetValg(1, c.Valg);
    r.SetTal(1, 1, 1000);
    Prompt->Messages.clear();
    V* f = ShowVirk();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ValidateData(), c.Col < 0);
    if (c.Col >= 0) {
      EXPECT_TRUE(Told("Ugyldigt princip"));
      EXPECT_EQ(f->HeaderGrid.ActiveCol(), c.Col);
      EXPECT_EQ(f->ActiveItem->TabIndex(), 1);
      // Typing a valid code mends it.
      TypeHeader(f, c.Col, "2");
      EXPECT_TRUE(f->ValidateData());
    }
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(PostForms, BusinessKeptInTheBusinessModuleIsReadOnlyWhereTheModuleSupplies) {
  struct TCase {
    const char* Name;
    const char* Kilde;  // the business's source of its key figures
    bool Flag;
    std::vector<int> LockedCols, OpenCols;
    std::vector<int> LockedRows, OpenRows;
    bool DelEnabled, PrincipOpens;
  };
  const TCase cases[] = {
      {"linked", "1", true, {V::ctTekst, V::ctAndel}, {V::ctPrincip, V::ctVurdPrin, V::ctSENr}, {2}, {3}, false, true},
      {"linked, accounts in the business module",
       "2",
       true,
       {V::ctTekst, V::ctAndel, V::ctPrincip},
       {V::ctVurdPrin, V::ctSENr},
       {1, 2, 3, 7},
       {},
       false,
       false},
      {"without the flag",
       "2",
       false,
       {},
       {V::ctTekst, V::ctAndel, V::ctPrincip, V::ctVurdPrin},
       {},
       {2, 3},
       true,
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Customer(true, {"--virk", "1:VirkNavnZedi=Tømreren", "--virk", std::string("1:HovedtalKilde=") + c.Kilde});
    ASSERT_EQ(S().Kunde().VirksomhedsTal->GetCount(), 1);
    EXPECT_NE(static_cast<TVirkTalObj*>(S().Kunde().VirksomhedsTal->GetItem(0))->VirkNr, 0);
    S().ZediHarVirkModul = c.Flag;
    V* f = ShowVirk();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->HeaderGrid.Text(1, V::ctTekst), "Tømreren");
    EXPECT_EQ(f->DelBtn->isEnabled(), c.DelEnabled);
    for (int col : c.LockedCols) EXPECT_TRUE(HeaderReadOnly(f, col)) << col;
    for (int col : c.OpenCols) EXPECT_FALSE(HeaderReadOnly(f, col)) << col;
    for (int row : c.LockedRows) EXPECT_TRUE(f->IsCellReadOnly(row, V::ciNu)) << row;
    for (int row : c.OpenRows) EXPECT_FALSE(f->IsCellReadOnly(row, V::ciNu)) << row;
    EXPECT_EQ(ListOpens([f] { return f->ChoosePrincip(); }), c.PrincipOpens);
    EXPECT_TRUE(ListOpens([f] { return f->ChooseVurdPrincip(); }));
    if (c.Flag && c.Kilde[0] == '2') SaveScreenshot(f, "virksomhed_linket");
    ASSERT_TRUE(CloseAll());
    Form.reset();
  }
}

// ---- Reserves ----

TEST_F(PostForms, ReserveAndDeferredTaxFollowTheirPrinciples) {
  Customer();
  struct TCase {
    const char* Name;
    uint8_t InputHenl, InputZedi, VurdZedi;
    std::function<void(THenlaeggelseObj&)> Setup;
    int Row, Col;
    const char* Typed;
    std::vector<std::tuple<int, int, double>> Expected;  // year, kind, value
    std::vector<TCelle> Locked, Open;
  };
  const TCase cases[] = {
      {"reserve input 1", 1, 2, 2, nullptr, 2, H::ciNu, "-20000", {{1, 0, 80000}}, {{1, H::ciNu}}, {{2, H::ciNu}}},
      {"reserve input 2, reserve typed 80 000",
       2,
       2,
       2,
       [](THenlaeggelseObj& r) { r.SetTal(1, 1, 0); },
       1,
       H::ciNu,
       "80000",
       {{1, 1, -20000}},
       {{2, H::ciNu}},
       {{1, H::ciNu}}},
      {"deferred-tax input 1, 25 %, set-off 5 000",
       1,
       1,
       2,
       [](THenlaeggelseObj& r) { r.SetTal(1, 2, 25); },
       4,
       H::ciNu,
       "5000",
       {{1, 4, 15000}},
       {{5, H::ciNu}, {5, H::ciEx}},
       {{3, H::ciNu}, {3, H::ciEx}}},
      {"deferred-tax input 2, 15 000 typed, set-off 5 000",
       1,
       2,
       2,
       [](THenlaeggelseObj& r) { r.SetTal(1, 3, 5000); },
       5,
       H::ciNu,
       "15000",
       {{1, 2, 25}},
       {{3, H::ciNu}, {3, H::ciEx}},
       {{5, H::ciNu}, {5, H::ciEx}}},
      {"deferred-tax input 2, a year with reserve 0 keeps its %",
       2,
       2,
       2,
       [](THenlaeggelseObj& r) {
         r.SetTal(2, 0, 0);
         r.SetTal(2, 2, 30);
         r.SetTal(1, 0, 80000);
         r.SetTal(1, 3, 5000);
       },
       5,
       H::ciNu,
       "15000",
       {{1, 2, 25}, {2, 2, 30}},
       {},
       {}},
      {"deferred-tax valuation 4, 15 499",
       1,
       1,
       4,
       [](THenlaeggelseObj& r) { r.SetTal(1, 2, 25); },
       4,
       H::ciNu,
       "4501",
       {{1, 4, 15000}},
       {},
       {}},
      {"deferred-tax valuation 4, 15 500",
       1,
       1,
       4,
       [](THenlaeggelseObj& r) { r.SetTal(1, 2, 25); },
       4,
       H::ciNu,
       "4500",
       {{1, 4, 16000}},
       {},
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    S().Kunde().Henlaeggelser->Clear(true);
    THenlaeggelseObj& r = AddHenlag();
    r.InputPrincipHenl = c.InputHenl;
    r.InputPrincipZedi = c.InputZedi;
    r.VurdPrincipHenl = 2;
    r.VurdPrincipZedi = c.VurdZedi;
    r.SetTal(2, 0, 100000);
    r.SetTal(1, 1, -20000);
    r.SetTal(1, 2, 0);
    r.SetTal(2, 2, 0);
    if (c.Setup) c.Setup(r);
    H* f = ShowHenlag();
    ASSERT_TRUE(f);
    TypeAmount(f, c.Row, c.Col, c.Typed);
    const THenlaeggelseObj& saved = Saved<THenlaeggelseObj>(&TRKundeObj::Henlaeggelser, 0);
    for (const auto& [year, kind, value] : c.Expected)
      EXPECT_NEAR(saved.GetTal(year, kind), value, 1e-6) << year << "/" << kind;
    for (const auto& [row, col] : c.Locked) EXPECT_TRUE(f->IsCellReadOnly(row, col)) << row << "," << col;
    for (const auto& [row, col] : c.Open) EXPECT_FALSE(f->IsCellReadOnly(row, col)) << row << "," << col;
    if (c.InputZedi == 1 && c.VurdZedi == 2) SaveScreenshot(f, "henlaeggelser");
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(PostForms, ReserveMirroredFromTheBusinessModuleIsLocked) {
  Customer(true,
           {"--person", "1:Ordning=2", "--person", "1:KonjHenlUltimo[0]=10000", "--virk", "1:VirkNavnZedi=Tømreren"});
  ASSERT_GE(S().Kunde().Henlaeggelser->GetCount(), 1);
  ASSERT_NE(static_cast<THenlaeggelseObj*>(S().Kunde().Henlaeggelser->GetItem(0))->VirkNr, 0);
  H* f = ShowHenlag();
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->DelBtn->isEnabled());
  for (int col : {H::ctInputHen, H::ctVurdHen}) EXPECT_TRUE(HeaderReadOnly(f, col)) << col;
  for (int col : {H::ctTekst, H::ctInputZedi, H::ctVurdZedi}) EXPECT_FALSE(HeaderReadOnly(f, col)) << col;
  for (TCelle c : {TCelle{1, H::ciNu}, TCelle{1, H::ciEx}, TCelle{2, H::ciNu}, TCelle{4, H::ciNu}, TCelle{4, H::ciEx}})
    EXPECT_TRUE(f->IsCellReadOnly(c.first, c.second)) << c.first << "," << c.second;
  EXPECT_FALSE(ListOpens([f] { return f->ChooseInputHen(); }));
  EXPECT_FALSE(ListOpens([f] { return f->ChooseVurdHen(); }));
  EXPECT_TRUE(ListOpens([f] { return f->ChooseVurdZedi(); }));
  SaveScreenshot(f, "henlaeggelser_linket");
}

// A click on a code cell opens that column's own chooser, with its refusal.
TEST_F(PostForms, AClickOnACodeCellOpensTheColumnsChooser) {
  Customer(true,
           {"--person", "1:Ordning=2", "--person", "1:KonjHenlUltimo[0]=10000", "--virk", "1:VirkNavnZedi=Tømreren"});
  H* f = ShowHenlag();
  ASSERT_TRUE(f);
  const struct {
    int Col;
    bool Opens;
  } cases[] = {{H::ctInputHen, false}, {H::ctInputZedi, true}, {H::ctVurdHen, false}, {H::ctVurdZedi, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Col);
    EXPECT_EQ(ListOpens([f, &c] {
                f->HeaderGrid.OnPickButton(1, c.Col);
                return true;
              }),
              c.Opens);
  }
  ASSERT_TRUE(CloseAll());
}

// ---- Income equalisation ----

TEST_F(PostForms, IncomeEqualisationBalanceSetOffAndDeferredTax) {
  Customer();
  auto make = [this](uint8_t klasse, uint8_t vurdZedi, int andel) -> TIndkomstUdligningObj& {
    S().Kunde().Indkomstudligninger->Clear(true);
    TIndkomstUdligningObj& r = AddUdl();
    r.UdlType = 1;
    r.ZediType = klasse;
    r.VurdPrincipHenl = 2;
    r.VurdPrincipZedi = vurdZedi;
    r.AndelPerson1 = static_cast<uint8_t>(andel);
    r.SetTal(2, 0, 100000);
    r.SetTal(2, 3, 30);
    r.SetTal(1, 3, 0);
    return r;
  };
  make(3, 2, 100);
  U* f = ShowUdl();
  ASSERT_TRUE(f);
  TypeAmount(f, 2, U::ciNu, "20000");
  TypeAmount(f, 3, U::ciNu, "30000");
  TypeAmount(f, 4, U::ciNu, "30");
  {
    const TIndkomstUdligningObj& r = Saved<TIndkomstUdligningObj>(&TRKundeObj::Indkomstudligninger, 0);
    EXPECT_EQ(r.GetTal(2, 4), 25000);
    EXPECT_EQ(r.GetTal(2, 5), 5000);
    EXPECT_EQ(r.GetTal(1, 0), 90000);
    EXPECT_EQ(r.GetTal(1, 4), 22500);
    EXPECT_EQ(r.GetTal(1, 5), 4500);
  }
  for (TCelle c : {TCelle{1, U::ciNu}, TCelle{5, U::ciNu}, TCelle{5, U::ciEx}, TCelle{6, U::ciNu}, TCelle{6, U::ciEx}})
    EXPECT_TRUE(f->IsCellReadOnly(c.first, c.second)) << c.first << "," << c.second;
  EXPECT_FALSE(f->IsCellReadOnly(2, U::ciNu));
  SaveScreenshot(f, "indkomstudligning");
  // Deferred-tax valuation 4: whole thousands.
  TypeHeader(f, U::ctVurdZedi, "4");
  EXPECT_EQ(Saved<TIndkomstUdligningObj>(&TRKundeObj::Indkomstudligninger, 0).GetTal(1, 5), 5000);
  ASSERT_TRUE(CloseAll());

  // Class 1 takes no deposit.
  make(1, 2, 100).SetTal(1, 1, 20000);
  f = ShowUdl();
  ASSERT_TRUE(f);
  TypeAmount(f, 3, U::ciNu, "30000");
  EXPECT_EQ(Saved<TIndkomstUdligningObj>(&TRKundeObj::Indkomstudligninger, 0).GetTal(1, 1), 0);
  EXPECT_TRUE(f->IsCellReadOnly(2, U::ciNu));
  ASSERT_TRUE(CloseAll());

  // A withdrawal above last year's balance is cut to it.
  make(3, 2, 100).SetTal(1, 1, 20000);
  f = ShowUdl();
  ASSERT_TRUE(f);
  TypeAmount(f, 3, U::ciNu, "150000");
  {
    const TIndkomstUdligningObj& r = Saved<TIndkomstUdligningObj>(&TRKundeObj::Indkomstudligninger, 0);
    EXPECT_EQ(r.GetTal(1, 2), 100000);
    EXPECT_EQ(r.GetTal(1, 0), 20000);
  }
  ASSERT_TRUE(CloseAll());

  // A percentage below the on-account rate gives a negative deferred tax, shown with its minus.
  make(3, 2, 100).SetTal(2, 3, 20);
  f = ShowUdl();
  ASSERT_TRUE(f);
  TypeAmount(f, 3, U::ciNu, "0");
  EXPECT_EQ(Saved<TIndkomstUdligningObj>(&TRKundeObj::Indkomstudligninger, 0).GetTal(2, 5), -5000);
  EXPECT_EQ(f->InputGrid.View(6, U::ciEx).Text, "-5.000");
  ASSERT_TRUE(CloseAll());

  // At share 60 % the balance sums by person.
  TIndkomstUdligningObj& r = make(3, 2, 60);
  r.SetTal(1, 1, 20000);
  r.SetTal(1, 3, 30);
  f = ShowUdl();
  ASSERT_TRUE(f);
  TypeAmount(f, 3, U::ciNu, "30000");
  struct TSum {
    int View;
    double Ultimo;
  };
  for (const TSum& s : {TSum{0, 90000}, TSum{1, 54000}, TSum{2, 36000}}) {
    SCOPED_TRACE(s.View);
    f->SamletClick(s.View);
    EXPECT_EQ(f->SumGrid.Number(2, 3), s.Ultimo);
    EXPECT_EQ(f->SumGrid.Number(1, 3), s.Ultimo);
  }
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Udligning");
}

TEST_F(PostForms, CarriedAccountKeepsTypeTaxationAndLastYearWhileLastYearIsLocked) {
  Customer();
  for (bool aaben : {false, true}) {
    SCOPED_TRACE(aaben);
    S().Kunde().Indkomstudligninger->Clear(true);
    S().Kunde().SidsteAarAaben = aaben ? 1 : 0;
    TIndkomstUdligningObj& r = AddUdl();
    r.Overfoert = 1;
    r.SetTal(2, 0, 1000);
    U* f = ShowUdl();
    ASSERT_TRUE(f);
    for (int col : {U::ctType, U::ctTypeZedi}) EXPECT_EQ(HeaderReadOnly(f, col), !aaben) << col;
    EXPECT_EQ(ListOpens([f] { return f->ChooseType(); }), aaben);
    EXPECT_EQ(ListOpens([f] { return f->ChooseTypeZedi(); }), aaben);
    EXPECT_TRUE(ListOpens([f] { return f->ChooseVurdHen(); }));
    for (int row : {2, 3, 4}) EXPECT_EQ(f->IsCellReadOnly(row, U::ciEx), !aaben) << row;
    EXPECT_TRUE(f->DelBtn->isEnabled());
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(PostForms, RegistrationAndAccountNumbersStayWithTheirAccount) {
  Customer();
  AddUdl("Første");
  AddUdl("Anden");
  U* f = ShowUdl();
  ASSERT_TRUE(f);
  ASSERT_EQ(f->ActiveItem->count(), 2);
  TypeHeader(f, U::ctRegNr, "1234");
  TypeHeader(f, U::ctKontoNr, "0001234567");
  // The account number takes digits only, at most 15.
  ASSERT_TRUE(f->HeaderGrid.SetActiveCell(1, U::ctKontoNr));
  EXPECT_FALSE(f->HeaderGrid.KeyChar("a"));
  f->NextBtnClick();
  EXPECT_EQ(f->HeaderGrid.Number(1, U::ctRegNr), 0);
  EXPECT_EQ(f->HeaderGrid.Text(1, U::ctKontoNr), "");
  TypeHeader(f, U::ctKontoNr, "1234567890123456");
  f->PrevBtnClick();
  EXPECT_EQ(f->HeaderGrid.Number(1, U::ctRegNr), 1234);
  EXPECT_EQ(f->HeaderGrid.Text(1, U::ctKontoNr), "0001234567");
  ASSERT_TRUE(CloseAll());
  File = ReadPR();
  const auto& a = *static_cast<const TIndkomstUdligningObj*>(File->Kunde->Indkomstudligninger->GetItem(0));
  const auto& b = *static_cast<const TIndkomstUdligningObj*>(File->Kunde->Indkomstudligninger->GetItem(1));
  EXPECT_EQ(a.SENr, 1234);
  EXPECT_EQ(a.GetKontoNr(), "0001234567");
  EXPECT_EQ(b.SENr, 0);
  EXPECT_EQ(b.GetKontoNr(), "123456789012345");
  f = ShowUdl();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->HeaderGrid.Text(1, U::ctKontoNr), "0001234567");
  f->NextBtnClick();
  EXPECT_EQ(f->HeaderGrid.Text(1, U::ctKontoNr), "123456789012345");
}

// ---- Both reserves and income equalisation ----

TEST_F(PostForms, LastYearsCapitalExplanationKeepsTheLineAndCodesAreValidated) {
  Customer();
  const std::string refused = "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år";
  // A reserve, then an account, with a balance or deferred tax of the year before last.
  struct TDel {
    const char* Name;
    std::function<TfPrPost*()> Make;
    const char* Question;
  };
  const TDel dels[] = {
      {"reserve, balance",
       [this] {
         AddHenlag("Gammel").SetTal(3, 0, 500);
         AddHenlag("Ny").SetTal(1, 1, 100);
         return ShowHenlag();
       },
       "Ønskes henlæggelsen (Ny) slettet?"},
      {"account, deferred tax",
       [this] {
         AddUdl("Gammel").SetTal(3, 5, 500);
         AddUdl("Ny").SetTal(1, 1, 100);
         return ShowUdl();
       },
       "Ønskes indkomstudligningen (Ny) slettet?"},
  };
  for (const TDel& d : dels) {
    SCOPED_TRACE(d.Name);
    Prompt->Messages.clear();
    TfPrPost* f = d.Make();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->DelBtn->isEnabled());
    f->DelBtnClick();
    EXPECT_TRUE(Told(refused));
    EXPECT_EQ(f->ListCount(), 2);
    f->NextBtnClick();
    Prompt->Answers = {TModalResult::mrYes};
    f->DelBtnClick();
    ASSERT_FALSE(Prompt->Questions.empty());
    EXPECT_EQ(Prompt->Questions.back(), d.Question);
    EXPECT_EQ(f->ListCount(), 1);
    EXPECT_EQ(f->ActiveItem->count(), 1);
    ASSERT_TRUE(CloseAll());
  }

  // One record whose code Set gives, in the reserves form (kind 52) or the accounts form (53).
  struct TVal {
    const char* Name;
    int Kind;
    std::function<void(THenlaeggelseObj&)> Henlag;
    std::function<void(TIndkomstUdligningObj&)> Udl;
    const char* Message;  // empty: passes
    int Col;
  };
  const TVal vals[] = {
      {"deferred-tax valuation 5", cKindHenlag, [](THenlaeggelseObj& r) { r.VurdPrincipZedi = 5; }, nullptr, "", -1},
      {"deferred-tax valuation 6", cKindHenlag, [](THenlaeggelseObj& r) { r.VurdPrincipZedi = 6; }, nullptr,
       "Ugyldigt vurderingsprincip", H::ctVurdZedi},
      {"reserve input principle 3", cKindHenlag, [](THenlaeggelseObj& r) { r.InputPrincipHenl = 3; }, nullptr,
       "Ugyldigt inputprincip", H::ctInputHen},
      {"account type 3", cKindIndkUdl, nullptr, [](TIndkomstUdligningObj& r) { r.UdlType = 3; },
       "Ugyldigt inputprincip", U::ctType},
      {"account taxation 4", cKindIndkUdl, nullptr, [](TIndkomstUdligningObj& r) { r.ZediType = 4; },
       "Ugyldigt inputprincip", U::ctTypeZedi},
  };
  for (const TVal& v : vals) {
    SCOPED_TRACE(v.Name);
    Prompt->Messages.clear();
    S().Kunde().Henlaeggelser->Clear(true);
    S().Kunde().Indkomstudligninger->Clear(true);
    TfPrPost* f = nullptr;
    if (v.Kind == cKindHenlag) {
      v.Henlag(AddHenlag("A"));
      f = ShowHenlag();
    } else {
      v.Udl(AddUdl("A"));
      f = ShowUdl();
    }
    ASSERT_TRUE(f);
    const bool ok = f->ValidateData();
    EXPECT_EQ(ok, v.Col < 0);
    if (v.Col >= 0) {
      EXPECT_TRUE(Told(v.Message));
      EXPECT_EQ(f->HeaderGrid.ActiveCol(), v.Col);
      EXPECT_EQ(f->ActiveTable, 2);
      // The form stays open until the code is mended.
      TypeHeader(f, v.Col, "2");
    }
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(PostForms, PercentOutsideZeroToHundredIsToldOncePerVisitOfTheCell) {
  Customer();
  struct TCase {
    const char* Name;
    std::function<TfPrPost*()> Make;
    int Row;
  };
  const TCase cases[] = {
      {"reserves",
       [this] {
         AddHenlag().InputPrincipZedi = 1;
         return ShowHenlag();
       },
       3},
      {"income equalisation",
       [this] {
         AddUdl();
         return ShowUdl();
       },
       4},
  };
  const std::string message = "Udskudt skat % skal være mellem 0 og 100";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    TfPrPost* f = c.Make();
    ASSERT_TRUE(f);
    const double before = f->InputGrid.Number(c.Row, 1);
    TypeAmount(f, c.Row, 1, "150");
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(message), 1);
    // The value stays in the open edit; trying again in the same visit says nothing.
    EXPECT_TRUE(f->InputGrid.Editing());
    EXPECT_EQ(f->InputGrid.EditText(), "150");
    QTest::keyClick(f->InputTable1, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(message), 1);
    // Left and entered again, the next range error is told again.
    f->InputGrid.StopEditing(false);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(c.Row, 2));
    TypeAmount(f, c.Row, 1, "101");
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(message), 2);
    f->InputGrid.StopEditing(false);
    EXPECT_EQ(f->InputGrid.Number(c.Row, 1), before);
    // A value in range is stored.
    TypeAmount(f, c.Row, 1, "22");
    EXPECT_FALSE(f->InputGrid.Editing());
    EXPECT_EQ(f->InputGrid.Number(c.Row, 1), 22);
    ASSERT_TRUE(CloseAll());
  }
}

}  // namespace
