// The four line-list forms opened from the accounts main window's menu: other receivables,
// private consumption, untaxed income and other debt. Their sums, locks, deletion rules, the
// untaxed form's check on closing, keys and typed cells, sorting, the buttons that open a
// neighbouring form, and a single person's share.
#include <QAction>
#include <QPushButton>

#include "accounts/balance/uandgael.h"
#include "accounts/balance/uforbrug.h"
#include "accounts/balance/utilgode.h"
#include "accounts/balance/uubeskat.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/forms/uprliste.h"
#include "accounts/forms/uprstate.h"
#include "accounts/forms/uselect.h"
#include "accounts/income/uindopl.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"

namespace {

struct TFormItem {
  const char* Item;
  int Kind;
};
const TFormItem cTilgode{"miTilgode", cKindTilgode}, cForbrug{"miForbrug", cKindForbrug},
    cUbeskat{"miUbeskat", cKindUbeskattet}, cGaeld{"miAndGael", cKindAndenGaeld};

struct LinieListe : PrFormTest {
  LinieListe() {
    PRVinduesFabrikker().Indtastning.clear();
    RegisterPRIndtastning();
    RegisterTilgodeForm();
    RegisterForbrugForm();
    RegisterUbeskatForm();
    RegisterAndGaelForm();
    RegisterIndLonForm();
    Main = std::make_unique<TMainForm>(nullptr, std::vector<std::string>{});
    Main->PR.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    Main->PR.KundeFil = Dir.File("7654321.9D1");
    Main->PR.StamData.CivilSt = 1;
    Main->CustomerOpen = true;
    Main->UpdateMenuItems();
  }
  ~LinieListe() override {
    for (int kind : {cKindTilgode, cKindForbrug, cKindUbeskattet, cKindAndenGaeld, cKindLonIndk})
      delete Main->OpenForm(kind);
    Main.reset();
    PRVinduesFabrikker() = Saved;
  }
  TRKundeObj& Kunde() { return Main->PR.Kunde(); }
  TObjList& List(int kind) {
    switch (kind) {
      case cKindTilgode: return *Kunde().Tilgodehavender;
      case cKindForbrug: return *Kunde().Privatforbrug;
      case cKindUbeskattet: return *Kunde().UbeskattetIndkomst;
      default: return *Kunde().AndenGaeld;
    }
  }
  // A line of the kind's class appended before the form opens (the placeholder first).
  template <class T>
  T& Add(int kind, const std::string& tekst, int andel = 100) {
    TObjList& l = List(kind);
    if (l.GetCount() == 0) l.Add(std::make_unique<T>());
    auto t = std::make_unique<T>();
    t->SetTekst(tekst);
    t->AndelPerson1 = static_cast<uint8_t>(andel);
    T& ref = *t;
    l.Add(std::move(t));
    return ref;
  }
  // Opens the form through its menu item, as the user does.
  TfLinieListe* Open(const TFormItem& item) {
    QAction* a = Main->Handling(item.Item);
    EXPECT_TRUE(a->isEnabled()) << item.Item;
    a->trigger();
    auto* f = dynamic_cast<TfLinieListe*>(Main->OpenForm(item.Kind));
    if (f) f->Activate();
    return f;
  }
  std::vector<std::string> Texts(const TObjList& l) {
    std::vector<std::string> t;
    for (int i = 1; i < l.GetCount(); ++i) t.push_back(static_cast<const TKontantObj*>(l.GetItem(i))->GetTekst());
    return t;
  }
  // Maximised below the strip's frame, with its own frame on the screen.
  QRect Maximized() const {
    return TfTQSDICh::MaximizedBounds(WorkArea(), Main->frameGeometry().top(), Main->frameGeometry().height());
  }
  std::unique_ptr<TPrvdPRKundeObj> File() { return LoadPRKundeFromFile(Main->PR.KundeFil); }
  void Setting(const char* name, bool value) {
    if (!Main->PR.Settings.FindSetting(name)) CreatePRSettings(Main->PR);
    SettingAs<TBooleanSetting>(*Main->PR.Settings.FindSetting(name)).SetValue(value);
  }

  TSettingsSandbox Sandbox;
  TPRVinduesFabrikker Saved = PRVinduesFabrikker();
  std::unique_ptr<TMainForm> Main;
};

TEST_F(LinieListe, EachMenuItemOpensItsFormOnItsListAndAnUntouchedFormLeavesTheListEmpty) {
  struct TCase {
    TFormItem Form;
    const char* Title;
    int Columns;
    std::vector<std::string> SumHeaders;
  };
  const TCase cases[] = {
      {cTilgode, "Tilgodehavender i øvrigt (anden kapitalindkomst)", 9,
       {"Samlet", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse kapitalindk."}},
      {cForbrug, "Privatforbrug (større privatforbrugsposter)", 6, {"Samlet", "Dette år\rforbrug"}},
      {cUbeskat, "Ubeskattet indkomst", 9, {"Samlet", "Dette år\rindkomst", "Dette år\rafgift"}},
      {cGaeld, "Gæld i øvrigt (anden gæld)", 10,
       {"Samlet", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse renteudgift"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Form.Item);
    QPointer<TfLinieListe> f = Open(c.Form);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Registered);
    EXPECT_EQ(f->windowTitle().toStdString(), c.Title);
    EXPECT_EQ(f->P.InputCols, c.Columns);
    EXPECT_EQ(&f->List(), &List(c.Form.Kind));
    EXPECT_EQ(List(c.Form.Kind).GetCount(), 2);
    for (size_t i = 0; i < c.SumHeaders.size(); ++i) EXPECT_EQ(f->SumHeaders[i], c.SumHeaders[i]) << i;
    EXPECT_EQ(EntryFormsOf(*Main).Input.ActiveInputKind, c.Form.Kind);
    // The menu again brings the same window.
    Main->Handling(c.Form.Item)->trigger();
    EXPECT_EQ(Main->OpenForm(c.Form.Kind), f.data());
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(List(c.Form.Kind).GetCount(), 0);
  }
}

TEST_F(LinieListe, TheTotalsOfEachFormForBothPersonsAndEach) {
  struct TCase {
    const char* Name;
    TFormItem Form;
    std::function<void(LinieListe&)> Fill;
    int Row;  // 1 the total
    std::vector<std::vector<double>> Views;  // per view 0, 1, 2: the amount columns
  };
  const TCase cases[] = {
      {"debt", cGaeld,
       [](LinieListe& t) {
         auto& d = t.Add<TDivKapObj>(cKindAndenGaeld, "Lån");
         d.SetBeloeb(1, 100000);
         d.SetBeloeb(2, 80000);
         d.SetKapitalIndk(1, 5000);
         d.SetKapitalIndk(2, 7000);
       },
       1, {{-80000, -20000, -100000, 5000}, {-80000, -20000, -100000, 5000}, {0, 0, 0, 0}}},
      {"receivable", cTilgode,
       [](LinieListe& t) {
         auto& d = t.Add<TDivKapObj>(cKindTilgode, "Lån til søn", 50);
         d.VurdPrincip = 2;
         d.SetBeloeb(1, 10000);
         d.SetBeloeb(2, 8000);
         d.SetKapitalIndk(1, 400);
         auto& ikke = t.Add<TDivKapObj>(cKindTilgode, "Ikke med", 50);
         ikke.VurdPrincip = 1;
         ikke.SetBeloeb(1, 999);
         ikke.SetKapitalIndk(1, 99);
       },
       1, {{8000, 2000, 10000, 400}, {4000, 1000, 5000, 200}, {4000, 1000, 5000, 200}}},
      {"receivable of principle 1: a zero row", cTilgode,
       [](LinieListe& t) {
         t.Add<TDivKapObj>(cKindTilgode, "Med").VurdPrincip = 2;
         auto& ikke = t.Add<TDivKapObj>(cKindTilgode, "Ikke med", 50);
         ikke.VurdPrincip = 1;
         ikke.SetBeloeb(1, 999);
       },
       3, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {"consumption", cForbrug,
       [](LinieListe& t) {
         auto& k = t.Add<TKontantObj>(cKindForbrug, "Arveforskud", 30);
         k.SetBeloeb(1, 1000);
         k.SetBeloeb(2, 5000);
       },
       1, {{1000}, {300}, {700}}},
      {"untaxed", cUbeskat,
       [](LinieListe& t) {
         auto& u = t.Add<TUbeskattetObj>(cKindUbeskattet, "Arv");
         u.SetBeloeb(1, -2000);
         u.SetAfgift(1, 500);
         u.SetBeloeb(2, 3000);
         u.SetAfgift(2, 600);
       },
       1, {{-2000, 500}, {-2000, 500}, {0, 0}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List(c.Form.Kind).Clear(true);
    c.Fill(*this);
    TfLinieListe* f = Open(c.Form);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SumGrid.Text(1, 0), "I alt");
    for (int view = 0; view <= 2; ++view) {
      f->SamletClick(view);
      const std::vector<double>& want = c.Views[static_cast<size_t>(view)];
      for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(f->SumGrid.Number(c.Row, static_cast<int>(i) + 1), want[i]) << "view " << view << " column " << i;
    }
    EXPECT_EQ(f->SumHeaders[0], "Person 2");
    delete f;
  }
}

TEST_F(LinieListe, TheSumTableHasARowPerLineOnlyInTheBalanceForms) {
  struct TCase {
    TFormItem Form;
    int Rows;
  };
  Add<TDivKapObj>(cKindTilgode, "A");
  Add<TDivKapObj>(cKindTilgode, "B");
  Add<TDivKapObj>(cKindAndenGaeld, "A");
  Add<TKontantObj>(cKindForbrug, "A");
  Add<TKontantObj>(cKindForbrug, "B");
  Add<TUbeskattetObj>(cKindUbeskattet, "A");
  for (const TCase& c : {TCase{cTilgode, 4}, TCase{cGaeld, 3}, TCase{cForbrug, 2}, TCase{cUbeskat, 2}}) {
    SCOPED_TRACE(c.Form.Item);
    TfLinieListe* f = Open(c.Form);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SumGrid.RowCount(), c.Rows);
    if (c.Rows > 2) {
      EXPECT_EQ(f->SumGrid.Text(2, 0), "A");
      EXPECT_EQ(f->SumGrid.View(1, 1).Back, clGray);
      EXPECT_EQ(f->SumGrid.View(2, 1).Back, clSilver);
    } else {
      EXPECT_EQ(f->SumGrid.View(1, 1).Back, clSilver);
    }
  }
}

// The cells of row 1 that cannot become active.
std::vector<int> LockedColumns(TfLinieListe& f) {
  std::vector<int> locked;
  for (int c = 0; c < f.P.InputCols; ++c)
    if (!f.InputGrid.SetActiveCell(1, c)) locked.push_back(c);
  return locked;
}

TEST_F(LinieListe, ACarriedLinesLastYearCellsAreLockedUntilLastYearIsUnlocked) {
  struct TCase {
    TFormItem Form;
    std::vector<int> Locked;
  };
  const TCase cases[] = {{cTilgode, {4, 6}}, {cForbrug, {3}}, {cUbeskat, {5, 6}}, {cGaeld, {3, 5}}};
  Add<TDivKapObj>(cKindTilgode, "T").Overfoert = 1;
  Add<TKontantObj>(cKindForbrug, "F").Overfoert = 1;
  Add<TUbeskattetObj>(cKindUbeskattet, "U").Overfoert = 1;
  Add<TDivKapObj>(cKindAndenGaeld, "G").Overfoert = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Form.Item);
    Kunde().SidsteAarAaben = 0;
    TfLinieListe* f = Open(c.Form);
    ASSERT_TRUE(f);
    EXPECT_EQ(LockedColumns(*f), c.Locked);
    EXPECT_EQ(f->InputGrid.View(1, c.Locked[0]).Back, clSilver);
    Kunde().SidsteAarAaben = 1;
    f->RefreshInput();
    EXPECT_TRUE(LockedColumns(*f).empty());
  }
}

TEST_F(LinieListe, ACurrentAccountOfTheBusinessModuleHasItsShareAndAmountsLockedAndCannotGo) {
  Main->PR.ZediHarVirkModul = true;
  auto& m = Add<TDivKapObj>(cKindTilgode, "Mellemregning");
  m.Mellemregning = 1;
  m.SetBeloeb(1, 500);
  Add<TDivKapObj>(cKindTilgode, "Lån").SetBeloeb(1, 100);
  TfLinieListe* f = Open(cTilgode);
  ASSERT_TRUE(f);
  EXPECT_EQ(LockedColumns(*f), (std::vector<int>{TfTilgode::ctAndel, TfTilgode::ctUltimo, TfTilgode::ctPrimo,
                                                TfTilgode::ctKapitalIndkNu, TfTilgode::ctKapitalIndkEx}));
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfTilgode::ctTekst));
  EXPECT_FALSE(f->DelBtn->isEnabled());
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfTilgode::ctTekst));
  EXPECT_TRUE(f->DelBtn->isEnabled());
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfTilgode::ctBilag));
  EXPECT_FALSE(f->DelBtn->isEnabled());
  // Its text, principle, voucher and note stay open.
  TypeCell(f->InputTable1, "12");
  EXPECT_EQ(m.Bilag, 12);
  // The other line marked, for the picture.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfTilgode::ctUltimo));
  QTest::keyClick(f->InputTable1, Qt::Key_F8);
  EXPECT_EQ(f->Rec(2).Markeret, 1);
  SaveScreenshot(f, "tilgode-mellemregning");
  // "Slet &Alt" takes it too; the next opening brings it back from the business data.
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(List(cKindTilgode).GetCount(), 2);
  EXPECT_TRUE(static_cast<TBasisObj*>(List(cKindTilgode).GetItem(1))->IsEmpty());
  // Without the business module it is an ordinary line.
  auto& igen = Add<TDivKapObj>(cKindTilgode, "Mellemregning");
  igen.Mellemregning = 1;
  Main->PR.ZediHarVirkModul = false;
  f->RefreshInput();
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfTilgode::ctTekst));
  EXPECT_TRUE(f->DelBtn->isEnabled());
  EXPECT_TRUE(f->InputGrid.SetActiveCell(2, TfTilgode::ctUltimo));
}

TEST_F(LinieListe, ASlipsLineChangesOnlyInItsPrincipleAndGoesOnlyWithItsSlip) {
  auto& u = Add<TUbeskattetObj>(cKindUbeskattet, "Arv");
  u.OplSeddelNr = 2;
  u.VurdPrincip = 1;
  u.SetBeloeb(1, 10000);
  Add<TUbeskattetObj>(cKindUbeskattet, "Gave").SetBeloeb(1, 50);
  Add<TUbeskattetObj>(cKindUbeskattet, "Gave 2").SetBeloeb(1, 60);
  TfLinieListe* f = Open(cUbeskat);
  ASSERT_TRUE(f);
  std::vector<int> allButPrinciple;
  for (int c = 0; c < f->P.InputCols; ++c)
    if (c != TfUbeskat::ctPrincip) allButPrinciple.push_back(c);
  EXPECT_EQ(LockedColumns(*f), allButPrinciple);
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfUbeskat::ctPrincip));
  TypeCell(f->InputTable1, "2");
  EXPECT_EQ(u.VurdPrincip, 2);
  f->DelBtnClick();
  EXPECT_EQ(Script->Messages.back(), "Linien (Arv) kan kun slettes fra Oplysningsseddel nr. 2");
  EXPECT_TRUE(Script->Questions.empty());
  Script->Answers = {TModalResult::mrYes};
  f->DelAllBtnClick();
  EXPECT_EQ(Texts(List(cKindUbeskattet)), std::vector<std::string>{"Arv"});
  EXPECT_EQ(f->RowLimit(), 2);
  EXPECT_EQ(Texts(*File()->Kunde->UbeskattetIndkomst), std::vector<std::string>{"Arv"});
  SaveScreenshot(f, "ubeskat-oplysningsseddel");
}

TEST_F(LinieListe, ALineWithLastYearsCapitalAccountFigureIsRefusedButDeleteAllTakesIt) {
  for (const TFormItem& item : {cTilgode, cGaeld}) {
    SCOPED_TRACE(item.Item);
    Add<TDivKapObj>(item.Kind, "Gammel").SetBeloeb(3, 7);
    Add<TDivKapObj>(item.Kind, "Ny");
    TfLinieListe* f = Open(item);
    ASSERT_TRUE(f);
    Script->Messages.clear();
    Script->Questions.clear();
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
    f->DelBtnClick();
    EXPECT_EQ(Script->Messages,
              std::vector<std::string>{
                  "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år"});
    EXPECT_TRUE(Script->Questions.empty());
    EXPECT_EQ(Texts(List(item.Kind)), (std::vector<std::string>{"Gammel", "Ny"}));
    Script->Answers = {TModalResult::mrYes};
    f->DelAllBtnClick();
    EXPECT_EQ(List(item.Kind).GetCount(), 2);
    EXPECT_TRUE(static_cast<TBasisObj*>(List(item.Kind).GetItem(1))->IsEmpty());
  }
}

TEST_F(LinieListe, DeletingTheOnlyLineLeavesOneEmptyLine) {
  Add<TDivKapObj>(cKindTilgode, "Eneste").SetBeloeb(1, 5);
  Add<TKontantObj>(cKindForbrug, "Eneste").SetBeloeb(1, 5);
  Add<TUbeskattetObj>(cKindUbeskattet, "Eneste").SetBeloeb(1, 5);
  Add<TDivKapObj>(cKindAndenGaeld, "Eneste").SetBeloeb(1, 5);
  for (const TFormItem& item : {cTilgode, cForbrug, cUbeskat, cGaeld}) {
    SCOPED_TRACE(item.Item);
    TfLinieListe* f = Open(item);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, 0));
    Script->Answers = {TModalResult::mrYes};
    f->DelBtnClick();
    EXPECT_EQ(Script->Questions.back(), "Ønskes linien (Eneste) slettet?");
    EXPECT_EQ(List(item.Kind).GetCount(), 2);
    EXPECT_TRUE(static_cast<TBasisObj*>(List(item.Kind).GetItem(1))->IsEmpty());
    EXPECT_EQ(f->SumGrid.Number(1, 1), 0);
  }
}

TEST_F(LinieListe, TheUntaxedFormRefusesToCloseOnALineWithoutAValidPrinciple) {
  auto& arv = Add<TUbeskattetObj>(cKindUbeskattet, "Kontant");
  arv.VurdPrincip = 1;
  auto& bad = Add<TUbeskattetObj>(cKindUbeskattet, "Arv");
  bad.VurdPrincip = 3;
  QPointer<TfLinieListe> f = Open(cUbeskat);
  ASSERT_TRUE(f);
  f->close();
  ASSERT_FALSE(f.isNull());
  EXPECT_EQ(Script->Messages.back(), "Ugyldigt vurderingsprincip");
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfUbeskat::ctPrincip);
  EXPECT_FALSE(Main->ValidateOpenForms());
  // An empty line with such a code goes silently.
  bad.SetTekst("");
  Script->Messages.clear();
  f->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());
  EXPECT_TRUE(Script->Messages.empty());
  EXPECT_EQ(Texts(List(cKindUbeskattet)), std::vector<std::string>{"Kontant"});
  // The receivables form never refuses: the code stays and the line is not summed.
  Add<TDivKapObj>(cKindTilgode, "Lån").VurdPrincip = 3;
  QPointer<TfLinieListe> t = Open(cTilgode);
  ASSERT_TRUE(t);
  t->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.isNull());
  EXPECT_EQ(static_cast<const TDivKapObj*>(List(cKindTilgode).GetItem(1))->VurdPrincip, 3);
}

TEST_F(LinieListe, AnInvalidPrincipleOpensThePickListWithTheFormsCodes) {
  struct TCase {
    TFormItem Form;
    long Help;
    std::vector<std::string> Texts;
  };
  const TCase cases[] = {
      {cTilgode, 3300, {"Medtages ikke", "Medtages"}},
      {cUbeskat, 3302, {"Kapitalregulering/kapitalforklaring", "Indkomst/kapitalforklaring"}},
  };
  Add<TDivKapObj>(cKindTilgode, "A");
  Add<TUbeskattetObj>(cKindUbeskattet, "A");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Form.Item);
    TfLinieListe* f = Open(c.Form);
    ASSERT_TRUE(f);
    const int col = f->Kolonne(TLinieFelt::Princip);
    ASSERT_EQ(col, 2);
    ASSERT_TRUE(f->InputGrid.SetActiveCell(1, col));
    std::string caption;
    long help = 0;
    std::vector<std::string> texts;
    // The second line is chosen.
    WhenShown<TfSelect>([&](TfSelect& d) {
      caption = d.windowTitle().toStdString();
      help = d.HelpContext;
      texts = d.Texts;
      d.FormActivate();  // filled, once, before the choice
      d.Grid.SetActiveCell(2, 0);
      d.SetModalResult(TModalResult::mrOk);
    });
    TypeCell(f->InputTable1, "7");
    EXPECT_EQ(caption, "Vælg vurderingsprincip");
    EXPECT_EQ(help, c.Help);
    EXPECT_EQ(texts, c.Texts);
    EXPECT_EQ(*TfLinieListe::Princip(f->Rec(1)), 2);
    // Cancelled, the typed code stays.
    WhenShown<TfSelect>([](TfSelect& d) { d.SetModalResult(TModalResult::mrCancel); });
    TypeCell(f->InputTable1, "0");
    EXPECT_EQ(*TfLinieListe::Princip(f->Rec(1)), 0);
  }
}

TEST_F(LinieListe, DropsReachOnlyTheAmountColumnsOfEachForm) {
  struct TCase {
    TFormItem Form;
    int Col;
    const char* Text;
    const char* Message;  // none: silent
    bool Stored;
  };
  const TCase cases[] = {
      {cTilgode, TfTilgode::ctKapitalIndkEx, "-300", nullptr, true},
      {cTilgode, TfTilgode::ctPrincip, "2", "Beløb kan kun overføres til felter indeholdende beløb", false},
      {cTilgode, TfTilgode::ctUltimo, "-5", nullptr, false},  // a balance is not negative
      {cForbrug, TfForbrug::ctForbrugEx, "-99.999.999", nullptr, true},
      {cForbrug, TfForbrug::ctBilag, "5", "Beløb kan kun overføres til felter indeholdende beløb", false},
      {cUbeskat, TfUbeskat::ctAfgiftNu, "-5", nullptr, false},  // nor a tax
      {cUbeskat, TfUbeskat::ctIndkomstNu, "-5", nullptr, true},
      {cGaeld, TfAndGael::ctRenteNu, "100", "Beløb kan kun overføres til felter indeholdende beløb", false},
      {cGaeld, TfAndGael::ctPrimo, "1.234", nullptr, true},
      {cGaeld, TfAndGael::ctPrimo, "12x", "\"12x\" er ikke et beløb", false},
  };
  Add<TDivKapObj>(cKindTilgode, "A");
  Add<TKontantObj>(cKindForbrug, "A");
  Add<TUbeskattetObj>(cKindUbeskattet, "A");
  Add<TDivKapObj>(cKindAndenGaeld, "A");
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Form.Item) + " " + c.Text);
    TfLinieListe* f = Open(c.Form);
    ASSERT_TRUE(f);
    Script->Messages.clear();
    f->RefreshInput();
    const double before = f->InputGrid.Number(1, c.Col);
    f->InputTable1DragDrop(1, c.Col, c.Text);
    if (c.Message) EXPECT_EQ(Script->Messages, std::vector<std::string>{c.Message});
    else EXPECT_TRUE(Script->Messages.empty());
    f->RefreshInput();
    EXPECT_EQ(f->InputGrid.Number(1, c.Col) != before, c.Stored);
  }
  // On the heading row, as the table hands a drop there over: outside the open cells.
  for (const TFormItem& form : {cTilgode, cForbrug, cUbeskat, cGaeld}) {
    SCOPED_TRACE(form.Item);
    TfLinieListe* f = Open(form);
    ASSERT_TRUE(f);
    Script->Messages.clear();
    f->InputTable1->OnCalculatorDrop(0, f->Art.BeloebKolonner.front(), "100");
    EXPECT_EQ(Script->Messages, std::vector<std::string>{"Beløb kan kun overføres til åbne felter"});
  }
}

TEST_F(LinieListe, EnterAndDownMoveAndAddLinesAndHiddenIdColumnsAreSkipped) {
  Setting("VisIDColumns", false);
  Main->PR.AutoEnter = true;
  Add<TDivKapObj>(cKindAndenGaeld, "A");
  Add<TDivKapObj>(cKindAndenGaeld, "B");
  TfLinieListe* f = Open(cGaeld);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfAndGael::ctRegNr));
  EXPECT_TRUE(f->InputGrid.IsColHidden(TfAndGael::ctKontoNr));
  EXPECT_FALSE(f->InputGrid.IsColHidden(TfAndGael::ctBilag));
  TOvcTable* t = f->InputTable1;
  // From the last shown amount column Enter goes on to the voucher, the note, then the next row.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfAndGael::ctRenteEx));
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfAndGael::ctBilag);
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveCol(), TfAndGael::ctNote);
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), 0);
  // On the last row it stays there.
  ASSERT_TRUE(f->InputGrid.SetActiveCell(2, TfAndGael::ctNote));
  QTest::keyClick(t, Qt::Key_Return);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 2);
  EXPECT_EQ(f->InputGrid.ActiveCol(), 0);
  // Down on the last row appends a line.
  QTest::keyClick(t, Qt::Key_Down);
  EXPECT_EQ(List(cKindAndenGaeld).GetCount(), 4);
  EXPECT_EQ(f->InputGrid.ActiveRow(), 3);
}

TEST_F(LinieListe, TheAccountNumberTakesAnyTextOf15AndTheRegistrationNumber8Digits) {
  TfLinieListe* f = Open(cGaeld);
  ASSERT_TRUE(f);
  TOvcTable* t = f->InputTable1;
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfAndGael::ctKontoNr));
  TypeCell(t, "DK-12.34/ab 5678xyz");
  ASSERT_TRUE(f->InputGrid.SetActiveCell(1, TfAndGael::ctRegNr));
  TypeCell(t, "123456789a");
  const auto& d = static_cast<const TDivKapObj&>(f->Rec(1));
  EXPECT_EQ(d.GetKontoNr(), "DK-12.34/ab 567");
  EXPECT_EQ(d.SENr, 12345678);
  const auto file = File();
  EXPECT_EQ(static_cast<const TDivKapObj*>(file->Kunde->AndenGaeld->GetItem(1))->GetKontoNr(), "DK-12.34/ab 567");
}

TEST_F(LinieListe, SortingByValueReversesOnTheSameColumnAndStartsAgainAfterAnotherForm) {
  for (int kind : {cKindTilgode, cKindAndenGaeld}) {
    const std::pair<const char*, double> lines[] = {{"b", 100}, {"c", 20}, {"a", 3}};
    for (const auto& [tekst, ultimo] : lines) Add<TDivKapObj>(kind, tekst).SetBeloeb(1, ultimo);
  }
  TfLinieListe* tilgode = Open(cTilgode);
  TfLinieListe* gaeld = Open(cGaeld);
  ASSERT_TRUE(tilgode && gaeld);
  struct TStep {
    TfLinieListe* Form;
    int Col;
    std::vector<std::string> Want;
  };
  const TStep steps[] = {
      {tilgode, TfTilgode::ctUltimo, {"a", "c", "b"}},  // 3, 20, 100
      {tilgode, TfTilgode::ctUltimo, {"b", "c", "a"}},  // the same again: reversed
      {gaeld, TfAndGael::ctPrimo, {"b", "c", "a"}},     // all 0: order kept
      {tilgode, TfTilgode::ctUltimo, {"a", "c", "b"}},  // after another form: ascending
  };
  for (const TStep& s : steps) {
    s.Form->Activate();
    Script->Answers = {TModalResult::mrOk};
    s.Form->piSortInputTable1->setData(s.Col);
    s.Form->piSortInputTable1Click();
    if (s.Form == tilgode) {
      EXPECT_EQ(Texts(List(cKindTilgode)), s.Want);
      EXPECT_EQ(Texts(*File()->Kunde->Tilgodehavender), s.Want);  // saved at once
    }
  }
}

TEST_F(LinieListe, TheConsumptionSortIsSavedWithTheNextChangeOnly) {
  const std::pair<const char*, double> lines[] = {{"b", 100}, {"c", -20}, {"a", 3}};
  for (const auto& [tekst, beloeb] : lines) Add<TKontantObj>(cKindForbrug, tekst).SetBeloeb(1, beloeb);
  TfLinieListe* f = Open(cForbrug);
  ASSERT_TRUE(f);
  f->AfterChange();
  Script->Answers = {TModalResult::mrOk};
  f->piSortInputTable1->setData(TfForbrug::ctTekst);
  f->piSortInputTable1Click();
  EXPECT_EQ(Texts(List(cKindForbrug)), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Texts(*File()->Kunde->Privatforbrug), (std::vector<std::string>{"b", "c", "a"}));
  f->AfterChange();
  EXPECT_EQ(Texts(*File()->Kunde->Privatforbrug), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LinieListe, TheButtonsShowTheOneInstanceOfTheNeighbouringForm) {
  Main->PR.AlwaysMax = true;
  struct TCase {
    TFormItem From, To;
    const char* Button;
    const char* Hint;
  };
  const TCase cases[] = {
      {cTilgode, cForbrug, "ForbrugBtn", "Større privatforbrugsposter (f.eks. arveforskud til børn)"},
      {cGaeld, cUbeskat, "EjZediBtn", "Ubeskattet indkomst (f.eks. arv, arveforskud, gaver)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Button);
    TfLinieListe* from = Open(c.From);
    ASSERT_TRUE(from);
    auto* btn = from->findChild<QPushButton*>(c.Button);
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->toolTip().toStdString(), c.Hint);
    btn->click();
    QWidget* to = Main->OpenForm(c.To.Kind);
    ASSERT_TRUE(to);
    EXPECT_TRUE(to->isVisible());
    QCoreApplication::processEvents();
    EXPECT_NE(to->frameGeometry(), Maximized());
    // Again: the same window, no second one.
    btn->click();
    EXPECT_EQ(Main->OpenForm(c.To.Kind), to);
    int instances = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* l = dynamic_cast<TfLinieListe*>(w); l && l->P.Kind == c.To.Kind) ++instances;
    EXPECT_EQ(instances, 1);
    EXPECT_EQ(btn->property("Tag").toInt(), c.From.Kind == cKindTilgode ? 3805 : 4005);
  }
  // The menu item does maximise a new one.
  delete Main->OpenForm(cKindUbeskattet);
  Open(cUbeskat);
  QCoreApplication::processEvents();
  EXPECT_EQ(Main->OpenForm(cKindUbeskattet)->frameGeometry(), Maximized());
}

TEST_F(LinieListe, ASinglePersonHasNoShareColumnAndPerson2HasNothing) {
  Main->PR.StamData.CivilSt = 2;
  auto& t = Add<TDivKapObj>(cKindTilgode, "T", 40);
  t.VurdPrincip = 2;
  t.SetBeloeb(1, 1000);
  Add<TKontantObj>(cKindForbrug, "F", 40).SetBeloeb(1, 1000);
  Add<TUbeskattetObj>(cKindUbeskattet, "U", 40).SetBeloeb(1, 1000);
  Add<TDivKapObj>(cKindAndenGaeld, "G", 40).SetBeloeb(1, 1000);
  for (const TFormItem& item : {cTilgode, cForbrug, cUbeskat, cGaeld}) {
    SCOPED_TRACE(item.Item);
    TfLinieListe* f = Open(item);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->InputGrid.IsColHidden(f->Kolonne(TLinieFelt::Andel)));
    EXPECT_EQ(static_cast<const TKontantObj&>(f->Rec(1)).AndelPerson1, 100);
    f->InsBtnClick();
    EXPECT_EQ(static_cast<const TKontantObj&>(f->Rec(1)).AndelPerson1, 100);  // the new line too
    std::vector<double> views[3];
    for (int view : {0, 1, 2}) {
      f->SamletClick(view);
      for (int c = 1; c < f->P.SumCols; ++c) views[view].push_back(f->SumGrid.Number(1, c));
    }
    EXPECT_EQ(views[1], views[0]);
    EXPECT_EQ(views[2], std::vector<double>(views[0].size(), 0.0));
    EXPECT_NE(views[0], views[2]);
  }
}

// The slip dialog writes untaxed-income lines: the untaxed form is closed before it shows.
TEST_F(LinieListe, TheWageFormsSlipsCloseTheUntaxedForm) {
  Main->AskPerson = [](const std::string&, const std::string&) { return uint8_t{1}; };
  ASSERT_TRUE(Open(cUbeskat));
  Main->Handling("miIndkomst")->trigger();
  auto* lon = dynamic_cast<TfIndLon*>(Main->OpenForm(cKindLonIndk));
  ASSERT_TRUE(lon);
  lon->Activate();
  bool untaxedOpen = true;
  WhenShown<TfIndOpl>([&](TfIndOpl& o) {
    untaxedOpen = EntryFormsOf(*Main).OpenForm(cKindUbeskattet) != nullptr;
    o.CancelBtn->click();
  });
  lon->OplSeddelBtnClick();
  EXPECT_FALSE(untaxedOpen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Main->OpenForm(cKindUbeskattet));
}

}  // namespace
