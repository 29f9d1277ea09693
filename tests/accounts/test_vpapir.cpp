// The bonds, mortgage deeds and investment certificates forms and their trades dialogs, opened
// from the main window's menu: the derived rows and prices of each kind, the sums, the locked
// cells, the codes, the opening line and the price basis of the trades, a holding that keeps its
// typed figures through a dialog without trades, and the certificates' hand-over to the tax
// module.
#include <QTimer>

#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/forms/uselect.h"
#include "accounts/securities/uvinvest.h"
#include "accounts/securities/uvinvtil.h"
#include "accounts/securities/uvobli.h"
#include "accounts/securities/uvobltil.h"
#include "accounts/securities/uvpante.h"
#include "accounts/securities/uvpantil.h"
#include "base/numdate.h"
#include "data/skprobj.h"
#include "kit/widgets/tabs.h"
#include "kit/windows/ctqbtn.h"
#include "prformfixture.h"
#include "prmodulfixture.h"
#include "prpostfixture.h"
#include "vpapirfixture.h"

namespace {

using O = TfVObli;
using I = TfVInvest;
using D = TfVPante;

// A kind as the menu reaches it.
struct TPapirKind {
  const char* Name;
  TVPapirArt Art;
  int Kind;
  const char* Menu;
  const char* Title;  // of its trades dialog
};
const TPapirKind cObli{"bonds", TVPapirArt::Obligation, cKindObligation, "miObligationer", "Obligationer handler"};
const TPapirKind cInvest{"certificates", TVPapirArt::Investering, cKindInvestering, "miInvestering",
                         "Investeringsforeningsbeviser handler"};
const TPapirKind cPante{"mortgage deeds", TVPapirArt::Pantebrev, cKindPantebrev, "miPantebreve", "Pantebreve handler"};

// A holding as the tests give it: share, codes, last year's holding, cost and value, this year's
// purchases and sales, principle and price.
struct TPapirData {
  std::string Tekst = "Papir";
  int Andel = 100;
  uint8_t Type = 2, Princip = 1;
  double Antal2 = 0, Anskaf2 = 0, Kurs2 = 0;
  double TilAntal = 0, TilPris = 0, AfgAntal = 0, AfgPris = 0;
  double Kurs = 100;
  bool Overfoert = false;
};

std::unique_ptr<TVPapirObj> NewPapir(TVPapirArt art) {
  switch (art) {
    case TVPapirArt::Obligation: return std::make_unique<TObligationObj>();
    case TVPapirArt::Pantebrev: return std::make_unique<TPanteBrevObj>();
    case TVPapirArt::Investering: return std::make_unique<TInvesteringObj>();
    case TVPapirArt::Aktie: break;
  }
  return std::make_unique<TAktieObj>();
}

struct VPapirForms : VPapirTest {
  void SetUp() override {
    VPapirTest::SetUp();
    RegisterPRIndtastning();
    RegisterVObliForm();
    RegisterVPanteForm();
    RegisterVInvestForm();
    MakeKunde([this](TStamdataRec& st) {
      if (Begraenset) st.FBegrSkpl = 1;
    });
    Open();
  }
  void TearDown() override {
    if (Form) {
      CloseAll();
      for (int kind : {cKindObligation, cKindPantebrev, cKindInvestering}) delete Form->OpenForm(kind);
    }
    VPapirTest::TearDown();
  }
  TPRKundeSession& S() { return Form->PR; }
  TObjList& List(TVPapirArt art) { return VPapirListe(S(), art); }
  TVPapirObj& Rec(TVPapirArt art, int i) { return *static_cast<TVPapirObj*>(List(art).GetItem(i)); }
  TObligationObj& Obli(int i) { return static_cast<TObligationObj&>(Rec(TVPapirArt::Obligation, i)); }
  TVPapirObj& Add(TVPapirArt art, const TPapirData& d) {
    if (List(art).GetCount() == 0) List(art).Add(NewPapir(art));
    std::unique_ptr<TVPapirObj> v = NewPapir(art);
    v->SetTekst(d.Tekst);
    v->AndelPerson1 = static_cast<uint8_t>(d.Andel);
    v->PapirType = d.Type;
    v->InputPrincip = d.Princip;
    v->SetBeloeb1(2, d.Antal2);
    v->SetBeloeb4(2, d.Anskaf2);
    v->SetBeloeb3(2, d.Kurs2);
    v->SetBeloeb6(1, d.TilAntal);
    v->SetBeloeb7(1, d.TilPris);
    v->SetBeloeb8(1, d.AfgAntal);
    v->SetBeloeb9(1, d.AfgPris);
    v->SetKurs(1, d.Kurs);
    v->Overfoert = d.Overfoert ? 1 : 0;
    TVPapirObj* p = v.get();
    List(art).Add(std::move(v));
    return *p;
  }
  // The kind's form through its menu item, activated.
  TfVPapir* Show(const TPapirKind& k) {
    QAction* item = Form->Handling(k.Menu);
    EXPECT_TRUE(item && item->isEnabled()) << k.Menu;
    if (item) item->trigger();
    auto* f = dynamic_cast<TfVPapir*>(Form->OpenForm(k.Kind));
    if (f) f->Activate();
    return f;
  }
  // Record I of the kind as the file holds it now.
  const TVPapirObj& Saved(TVPapirArt art, int i) {
    File = ReadPR();
    const TRKundeObj& k = *File->Kunde;
    const TObjList& l = art == TVPapirArt::Obligation ? *k.Obligationer
                        : art == TVPapirArt::Pantebrev ? *k.Pantebreve
                                                       : *k.Investeringsbeviser;
    return *static_cast<const TVPapirObj*>(l.GetItem(i));
  }
  void Trades(TfVPapir* f, std::function<void(TfVPapirTil&)> step) { RunTrades<TfVPapirTil>(f, step); }
  bool CloseAll() { return CloseForms(); }
  bool Begraenset = false;
  std::unique_ptr<TPrvdPRKundeObj> File;
};

// Last year nominal 20 000 bought for 19 000 and worth 19 600; this year 10 000 bought for 9 800
// and 5 000 sold for 5 100.
TPapirData GoldenBond() {
  TPapirData d;
  d.Tekst = "Stat 4%";
  d.Andel = 40;
  d.Antal2 = 20000, d.Anskaf2 = 19000, d.Kurs2 = 19600;
  d.TilAntal = 10000, d.TilPris = 9800, d.AfgAntal = 5000, d.AfgPris = 5100;
  return d;
}

TEST_F(VPapirForms, TheToolButtonsOpenTheirForms) {
  struct TCase {
    const TPapirKind* Kind;
    const char* Button;
    const char* Caption;
  };
  for (const TCase& c : {TCase{&cObli, "tbObligationer", "Obligationer"},
                         TCase{&cInvest, "tbInvestering", "Investeringsforeningsbeviser"},
                         TCase{&cPante, "tbPantebreve", "Pantebreve"}}) {
    SCOPED_TRACE(c.Button);
    QAction* knap = Form->Handling(c.Button);
    ASSERT_TRUE(knap);
    EXPECT_TRUE(knap->isEnabled());
    knap->trigger();
    auto* f = dynamic_cast<TfVPapir*>(Form->OpenForm(c.Kind->Kind));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), c.Caption);
    EXPECT_EQ(f->VP.Art, c.Kind->Art);
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, BondsGoldenYearWithTheSumsByPerson) {
  Add(TVPapirArt::Obligation, GoldenBond());
  TfVPapir* f = Show(cObli);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Obligationer");
  TypeAmount(f, 2, O::ciKurs, "98,5");
  TypeAmount(f, 4, O::ciNu, "1000");
  TypeAmount(f, 5, O::ciNu, "-150");
  struct TCell {
    int Row, Col;
    double Value;
  };
  for (const TCell& c : {TCell{1, O::ciNu, 25000}, TCell{3, O::ciNu, 24000}, TCell{7, O::ciNu, 300},
                         TCell{2, O::ciSamletKurs, 98.5}, TCell{2, O::ciIndeks, 100}, TCell{2, O::ciNu, 24625},
                         TCell{12, O::ciNu, 200}, TCell{13, O::ciNu, 125}})
    EXPECT_NEAR(f->InputGrid.Number(c.Row, c.Col), c.Value, 1e-6) << c.Row << "," << c.Col;
  const TVPapirObj& saved = Saved(TVPapirArt::Obligation, 1);
  EXPECT_EQ(saved.GetBeloeb3(1), 24625);
  EXPECT_EQ(saved.GetKurs(3), 98.5);
  struct TSum {
    int View;
    double FormueUltimo, Renter;
  };
  for (const TSum& s : {TSum{0, 24625, 850}, TSum{1, 9850, 340}, TSum{2, 14775, 510}}) {
    SCOPED_TRACE(s.View);
    f->SamletClick(s.View);
    EXPECT_EQ(f->SumGrid.Number(1, 3), s.FormueUltimo);
    EXPECT_EQ(f->SumGrid.Number(1, 4), s.Renter);
    EXPECT_EQ(f->SumGrid.Number(2, 4), s.Renter);
  }
  EXPECT_EQ(f->SumGrid.Text(2, 0), "Stat 4%");
  SaveScreenshot(f, "obligationer");
}

TEST_F(VPapirForms, TheBondsFormShowsOnlyTheFocusedTablesActiveCell) {
  Add(TVPapirArt::Obligation, GoldenBond());
  ExpectOneActiveCell(Show(cObli));
}

TEST_F(VPapirForms, DropsOnTheBondsFormStoreByColumnAndRow) {
  Add(TVPapirArt::Obligation, GoldenBond());
  TfVPapir* f = Show(cObli);
  ASSERT_TRUE(f);
  struct TCase {
    int Row, Col;
    const char* Text;
    std::function<double(const TObligationObj&)> Value;
    double Expected;
  };
  const TCase cases[] = {
      {2, O::ciIndeks, "102", [](const TObligationObj& o) { return o.GetKurs(2); }, 102},
      {9, O::ciEx, "1.234", [](const TObligationObj& o) { return o.GetBeloeb7(2); }, 1234},
      {8, O::ciNu, "500", [](const TObligationObj& o) { return o.GetBeloeb6(1); }, 500},
      // Derived or without a price: nothing stored.
      {1, O::ciNu, "5", [](const TObligationObj& o) { return o.GetBeloeb1(1); }, 15500},
      {3, O::ciIndeks, "5", [](const TObligationObj& o) { return o.GetKurs(2); }, 102},
      {2, O::ciSamletKurs, "5", [](const TObligationObj& o) { return o.GetKurs(3); }, 102},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Row) + "," + std::to_string(c.Col));
    f->InputTable1->OnCalculatorDrop(c.Row, c.Col, c.Text);
    EXPECT_EQ(c.Value(Obli(1)), c.Expected);
  }
  EXPECT_TRUE(Prompt->Messages.empty());
  f->InputTable1->OnCalculatorDrop(0, O::ciNu, "100");
  f->InputTable1->OnCalculatorDrop(4, O::ciTekst, "100");
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Beløb kan kun overføres til åbne felter",
                                                        "Beløb kan kun overføres til felter indeholdende beløb"}));
  // The help over the three price headings and over a header column.
  const int help[] = {6106, 6107, 6108};
  for (int col = O::ciKurs; col <= O::ciSamletKurs; ++col) {
    f->InputTable1MouseMove(0, col);
    EXPECT_EQ(f->HelpId, help[col - 1]) << col;
  }
  f->HeaderTableMouseMove(O::ctType);
  EXPECT_EQ(f->HelpId, 6101);
}

TEST_F(VPapirForms, DeletingAsksWithTheKindsNoun) {
  struct TCase {
    const TPapirKind* Kind;
    const char* Question;
  };
  for (const TCase& c : {TCase{&cObli, "Ønskes obligationen (Papir) slettet?"},
                         TCase{&cInvest, "Ønskes investeringsbeviset (Papir) slettet?"},
                         TCase{&cPante, "Ønskes pantebrevet (Papir) slettet?"}}) {
    SCOPED_TRACE(c.Kind->Name);
    Add(c.Kind->Art, {});
    TfVPapir* f = Show(*c.Kind);
    ASSERT_TRUE(f);
    Prompt->Answers = {TModalResult::mrYes};
    f->DelBtnClick();
    EXPECT_EQ(Prompt->Questions.back(), c.Question);
    EXPECT_TRUE(f->ShownRec().IsEmpty());
    ASSERT_TRUE(CloseAll());
    EXPECT_EQ(List(c.Kind->Art).GetCount(), 0);
  }
}

TEST_F(VPapirForms, BondPricesFollowThePrinciple) {
  struct TCase {
    const char* Name;
    bool Held;  // the golden holding, else none
    uint8_t Princip;
    double Kurs;
    int Col;
    const char* Typed;
    double Ultimo, Indeks, Samlet, Kursvaerdi;
  };
  const TCase cases[] = {
      {"principle 1, index factor 102", true, 1, 98.5, O::ciIndeks, "102", 98.5, 102, 100.47, 25117.5},
      {"principle 2, value 24 000", true, 2, 98.5, O::ciNu, "24000", 100, 100, 96, 24000},
      {"principle 2, none held", false, 2, 98.5, O::ciNu, "500", 100, 100, 100, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List(TVPapirArt::Obligation).Clear(true);
    TPapirData d = c.Held ? GoldenBond() : TPapirData{};
    d.Princip = c.Princip;
    d.Kurs = c.Kurs;
    Add(TVPapirArt::Obligation, d);
    TfVPapir* f = Show(cObli);
    ASSERT_TRUE(f);
    TypeAmount(f, 2, c.Col, c.Typed);
    const TVPapirObj& v = Rec(TVPapirArt::Obligation, 1);
    EXPECT_NEAR(v.GetKurs(1), c.Ultimo, 1e-9);
    EXPECT_NEAR(v.GetKurs(2), c.Indeks, 1e-9);
    EXPECT_NEAR(v.GetKurs(3), c.Samlet, 1e-9);
    EXPECT_NEAR(v.GetBeloeb3(1), c.Kursvaerdi, 1e-6);
    EXPECT_NEAR(f->InputGrid.Number(2, O::ciSamletKurs), c.Samlet, 1e-9);
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, ATaxFreeBondHoldsItsPriceGainAtZero) {
  for (uint8_t type : {1, 2}) {
    SCOPED_TRACE(type);
    List(TVPapirArt::Obligation).Clear(true);
    TPapirData d = GoldenBond();
    d.Type = type;
    Add(TVPapirArt::Obligation, d);
    Obli(1).SetObliBeloeb3(1, 700);
    Obli(1).SetObliBeloeb3(2, 80);
    TfVPapir* f = Show(cObli);
    ASSERT_TRUE(f);
    TypeAmount(f, 4, O::ciNu, "1000");
    EXPECT_EQ(Obli(1).GetObliBeloeb3(1), type == 1 ? 0 : 700);
    EXPECT_EQ(f->InputGrid.Number(O::cRowKursavance, O::ciNu), type == 1 ? 0 : 700);
    EXPECT_EQ(Obli(1).GetObliBeloeb3(2), 80);
    for (int col : {O::ciNu, O::ciEx}) EXPECT_EQ(f->IsCellReadOnly(O::cRowKursavance, col), type == 1) << col;
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, MortgageDeedsHaveOnePriceAndTheirInterestAlone) {
  struct TCase {
    const char* Name;
    uint8_t Princip;
    double Antal2;
    int Col;
    const char* Typed;
    double Kurs, Kursvaerdi;
  };
  const TCase cases[] = {
      {"principle 1, price 95", 1, 100000, D::ciKurs, "95", 95, 95000},
      {"principle 2, value 90 000", 2, 100000, D::ciNu, "90000", 90, 90000},
      {"principle 2, none held", 2, 0, D::ciNu, "500", 100, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    List(TVPapirArt::Pantebrev).Clear(true);
    TPapirData d;
    d.Princip = c.Princip;
    d.Antal2 = c.Antal2;
    Add(TVPapirArt::Pantebrev, d);
    TfVPapir* f = Show(cPante);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->InputGrid.ColCount(), 4);
    TypeAmount(f, 2, c.Col, c.Typed);
    EXPECT_NEAR(Rec(TVPapirArt::Pantebrev, 1).GetKurs(1), c.Kurs, 1e-9);
    EXPECT_NEAR(Rec(TVPapirArt::Pantebrev, 1).GetBeloeb3(1), c.Kursvaerdi, 1e-6);
    ASSERT_TRUE(CloseAll());
  }
  // Interest (row 4) alone is the interest column, the price gain (row 5) the next.
  List(TVPapirArt::Pantebrev).Clear(true);
  Add(TVPapirArt::Pantebrev, {});
  TfVPapir* f = Show(cPante);
  ASSERT_TRUE(f);
  TypeAmount(f, 4, D::ciNu, "1000");
  TypeAmount(f, 5, D::ciNu, "-300");
  EXPECT_EQ(f->SumGrid.Number(1, 4), 1000);
  EXPECT_EQ(f->SumGrid.Number(1, 5), -300);
  EXPECT_EQ(static_cast<const TPanteBrevObj&>(Saved(TVPapirArt::Pantebrev, 1)).GetPantBeloeb2(1), -300);
}

TEST_F(VPapirForms, AMortgageDeedWithOnlyATypeGoesAtTheClose) {
  TfVPapir* f = Show(cPante);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->ActiveTable, 2);
  TypeHeader(f, D::ctType, "2");
  EXPECT_EQ(Rec(TVPapirArt::Pantebrev, 1).PapirType, 2);
  EXPECT_TRUE(CloseAll());
  EXPECT_EQ(List(TVPapirArt::Pantebrev).GetCount(), 0);
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(VPapirForms, CertificateSumsTakeTheirRowsAndNotTheTaxFreeOnes) {
  Add(TVPapirArt::Investering, {});
  TfVPapir* f = Show(cInvest);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Investeringsforeningsbeviser");
  EXPECT_TRUE(f->SumGrid.IsColHidden(6));
  // The row typed and the sum column (4 share income, 5 capital income) it moves by 1 000.
  struct TCase {
    int Row;
    int Col;  // 0: none
    double Sign;
  };
  const TCase cases[] = {{4, 4, 1}, {5, 4, 1}, {10, 4, 1}, {11, 4, -1}, {6, 5, 1},
                         {8, 5, 1}, {12, 5, 1}, {13, 5, -1}, {7, 0, 0}, {9, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    double before[6];
    for (int col = 1; col <= 5; ++col) before[col] = f->SumGrid.Number(1, col);
    TypeAmount(f, c.Row, I::ciNu, "1000");
    for (int col = 1; col <= 5; ++col)
      EXPECT_EQ(f->SumGrid.Number(1, col) - before[col], col == c.Col ? 1000 * c.Sign : 0) << col;
  }
  // Numbers of certificates take two decimals; the realised gain and the adjustments a sign.
  for (int r = 1; r <= 20; ++r) {
    const TCellComponent& cell = f->InputGrid.Extra[static_cast<size_t>(r)];
    EXPECT_EQ(cell.Mask.DecimalPlaces, r == 1 || r == 15 || r == 17 ? 2 : 0) << r;
    EXPECT_EQ(cell.Mask.RangeLo < 0, r == 14 || r == 19 || r == 20) << r;
  }
  TypeAmount(f, 15, I::ciNu, "12,25");
  EXPECT_EQ(Rec(TVPapirArt::Investering, 1).GetBeloeb6(1), 12.25);
  TypeAmount(f, 19, I::ciEx, "-300");
  EXPECT_EQ(Rec(TVPapirArt::Investering, 1).GetBeloeb10(2), -300);
  // The help over the heading of the price and over the last row.
  f->InputTable1MouseMove(0, I::ciKurs);
  EXPECT_EQ(f->HelpId, 6106);
  f->InputTable1MouseMove(20, I::ciNu);
  EXPECT_EQ(f->HelpId, 6112);
  SaveScreenshot(f, "investeringsbeviser");
}

TEST_F(VPapirForms, PaperTypeFourOpensItsListAndRefusesTheClose) {
  Add(TVPapirArt::Investering, {});
  TfVPapir* f = Show(cInvest);
  ASSERT_TRUE(f);
  EXPECT_EQ(TypeCodeAndCancel(f, I::ctInvType, "4"), "Vælg papirtype");
  EXPECT_EQ(Rec(TVPapirArt::Investering, 1).TypeAktObl, 4);
  Prompt->Messages.clear();
  EXPECT_FALSE(Form->ValidateOpenForms());
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ugyldig type akt/obl"});
  EXPECT_EQ(f->HeaderGrid.ActiveCol(), I::ctInvType);
  Rec(TVPapirArt::Investering, 1).TypeAktObl = 2;
}

// ---- Locks, a table per form ----

struct TLockCase {
  const char* Name;
  std::function<void(TVPapirObj&)> Setup;
  std::vector<std::pair<int, int>> Locked, Open;
};

struct VPapirLocks : VPapirForms {
  void Check(const TPapirKind& k, const std::vector<TLockCase>& cases) {
    for (const TLockCase& c : cases) {
      SCOPED_TRACE(std::string(k.Name) + ": " + c.Name);
      List(k.Art).Clear(true);
      TPapirData d;
      d.Antal2 = 100;
      c.Setup(Add(k.Art, d));
      TfVPapir* f = Show(k);
      ASSERT_TRUE(f);
      ExpectLocks(f, c.Locked, c.Open);
      ASSERT_TRUE(CloseAll());
    }
  }
};

void Principle2(TVPapirObj& v) { v.InputPrincip = 2; }
void WithTrades(TVPapirObj& v) { v.HarHandler = 1; }
void Carried(TVPapirObj& v) { v.Overfoert = 1; }
void NoneLastYear(TVPapirObj& v) { v.SetBeloeb1(2, 0); }

TEST_F(VPapirLocks, Bonds) {
  Check(cObli,
        {{"principle 1", [](TVPapirObj&) {},
          {{2, O::ciNu}, {1, O::ciNu}, {3, O::ciNu}, {7, O::ciNu}, {12, O::ciNu}, {13, O::ciNu},
           {2, O::ciSamletKurs}, {1, O::ciKurs}, {1, O::ciIndeks}, {3, O::ciSamletKurs}},
          {{2, O::ciKurs}, {2, O::ciIndeks}, {2, O::ciEx}, {8, O::ciNu}, {1, O::ciEx}, {3, O::ciEx}, {6, O::ciNu}}},
         {"principle 2", Principle2, {{2, O::ciKurs}, {2, O::ciIndeks}, {2, O::ciSamletKurs}}, {{2, O::ciNu}}},
         {"with trades", WithTrades,
          {{8, O::ciNu}, {9, O::ciNu}, {10, O::ciNu}, {11, O::ciNu}, {1, O::ciEx}, {3, O::ciEx}},
          {{8, O::ciEx}, {4, O::ciNu}}},
         {"carried, last year locked", Carried, {{1, O::ciEx}, {4, O::ciEx}, {8, O::ciEx}}, {{4, O::ciNu}}},
         {"none last year", NoneLastYear, {{2, O::ciEx}}, {{1, O::ciEx}}},
         {"type 1", [](TVPapirObj& v) { v.PapirType = 1; }, {{6, O::ciNu}, {6, O::ciEx}}, {{5, O::ciNu}}}});
}

TEST_F(VPapirLocks, Certificates) {
  Check(cInvest,
        {{"principle 1", [](TVPapirObj&) {},
          {{2, I::ciNu}, {1, I::ciNu}, {3, I::ciNu}, {14, I::ciNu}, {19, I::ciNu}, {20, I::ciNu}, {1, I::ciKurs}},
          {{2, I::ciKurs}, {2, I::ciEx}, {15, I::ciNu}, {4, I::ciNu}, {13, I::ciNu}, {1, I::ciEx}}},
         {"principle 2", Principle2, {{2, I::ciKurs}}, {{2, I::ciNu}}},
         {"with trades", WithTrades,
          {{15, I::ciNu}, {16, I::ciNu}, {17, I::ciNu}, {18, I::ciNu}, {1, I::ciEx}, {3, I::ciEx}},
          {{15, I::ciEx}, {4, I::ciNu}}},
         {"carried, last year locked", Carried, {{1, I::ciEx}, {4, I::ciEx}}, {{4, I::ciNu}}}});
}

TEST_F(VPapirLocks, MortgageDeeds) {
  Check(cPante,
        {{"principle 1", [](TVPapirObj&) {},
          {{2, D::ciNu}, {1, D::ciNu}, {3, D::ciNu}, {6, D::ciNu}, {11, D::ciNu}, {12, D::ciNu}, {1, D::ciKurs}},
          {{2, D::ciKurs}, {2, D::ciEx}, {7, D::ciNu}, {4, D::ciNu}, {5, D::ciNu}}},
         {"principle 2", Principle2, {{2, D::ciKurs}}, {{2, D::ciNu}}},
         {"with trades", WithTrades,
          {{7, D::ciNu}, {8, D::ciNu}, {9, D::ciNu}, {10, D::ciNu}, {1, D::ciEx}, {3, D::ciEx}},
          {{7, D::ciEx}}},
         {"carried, last year locked", Carried, {{1, D::ciEx}, {5, D::ciEx}}, {{5, D::ciNu}}},
         // Only the other kinds come from the securities program.
         {"type 1, taken over", [this](TVPapirObj& v) {
            v.PapirType = 1;
            v.FraVaerdipapirmodul = 1;
            S().ZediHarVaerdipapirModul = true;
          },
          {}, {{4, D::ciNu}, {5, D::ciNu}, {5, D::ciEx}, {2, D::ciKurs}}}});
}

TEST_F(VPapirLocks, TakenOverFromTheSecuritiesProgram) {
  S().ZediHarVaerdipapirModul = true;
  for (const TPapirKind* k : {&cObli, &cInvest, &cPante}) {
    SCOPED_TRACE(k->Name);
    TPapirData d;
    d.TilAntal = 10;
    Add(k->Art, d).FraVaerdipapirmodul = 1;
    TfVPapir* f = Show(*k);
    ASSERT_TRUE(f);
    const bool locked = k->Art != TVPapirArt::Pantebrev;
    for (int r = 1; r < f->InputGrid.RowCount(); ++r)
      for (int col = 1; col < f->InputGrid.ColCount(); ++col)
        if (locked) {
          EXPECT_TRUE(f->IsCellReadOnly(r, col)) << r << "," << col;
        }
    // Text, share, type and principle; the number columns are hidden by the settings.
    for (int col = 0; col < (locked ? f->HeaderGrid.ColCount() : 4); ++col)
      EXPECT_EQ(f->HeaderGrid.CanActivate(1, col), !locked) << col;
    EXPECT_EQ(f->DelBtn->isEnabled(), !locked);
    EXPECT_EQ(f->TilAfgBtn->isEnabled(), !locked);
    // Its lists refuse at once, without a dialog.
    if (locked) {
      EXPECT_FALSE(f->ChooseCode(2));
    }
    // A taken-over holding is not derived again; a deed is.
    EXPECT_EQ(Rec(k->Art, 1).GetBeloeb1(1), locked ? 0 : 10);
    ASSERT_TRUE(CloseAll());
  }
}

// ---- The trades dialogs, one table over the three kinds ----

TEST_F(VPapirForms, TradeLinesPricePerHundredOrPerCertificate) {
  struct TCase {
    const TPapirKind* Kind;
    uint8_t Princip;
    const char *Antal, *Typed;
    double Kurs, Kursvaerdi;
  };
  const TCase cases[] = {
      {&cObli, 1, "10000", "98,5", 98.5, 9850},
      {&cObli, 2, "10000", "9850", 98.5, 9850},
      {&cInvest, 1, "40", "125", 125, 5000},
      {&cInvest, 2, "40", "5000", 125, 5000},
      {&cPante, 1, "10000", "95", 95, 9500},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Kind->Name) + " principle " + std::to_string(c.Princip));
    List(c.Kind->Art).Clear(true);
    Add(c.Kind->Art, {});
    TfVPapir* f = Show(*c.Kind);
    ASSERT_TRUE(f);
    Trades(f, [&](TfVPapirTil& t) {
      EXPECT_EQ(t.windowTitle().toStdString(), std::string(c.Kind->Title) + " Papir");
      EXPECT_EQ(t.HelpContextOfLine(TfVPapirTil::ctAntal), c.Kind->Art == TVPapirArt::Investering ? 7505 : 7503);
      TVPapirTilAfgObj& h = LineOf(Rec(c.Kind->Art, 1), 1);
      EXPECT_EQ(h.PapirArt, static_cast<uint8_t>(c.Kind->Art));
      h.InputPrincip = c.Princip;
      t.RefreshInput();
      TypeLine(t, 1, TfVPapirTil::ctAntal, c.Antal);
      TypeLine(t, 1, c.Princip == 1 ? TfVPapirTil::ctKurser : TfVPapirTil::ctVaerdier, c.Typed);
      EXPECT_NEAR(h.Kurs, c.Kurs, 1e-9);
      EXPECT_NEAR(h.Kursvaerdi, c.Kursvaerdi, 1e-6);
      t.OKBtn->click();
    });
    EXPECT_EQ(Saved(c.Kind->Art, 1).HarHandler, 1);
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, ACarriedHoldingOpensItsTradesWithTheOpeningLineOnItsPriceBasis) {
  struct TCase {
    const TPapirKind* Kind;
    double Kurs;
  };
  for (const TCase& c : {TCase{&cObli, 95}, TCase{&cInvest, 0.95}, TCase{&cPante, 95}}) {
    SCOPED_TRACE(c.Kind->Name);
    List(c.Kind->Art).Clear(true);
    TPapirData d;
    d.Antal2 = 20000, d.Anskaf2 = 19000, d.Overfoert = true;
    Add(c.Kind->Art, d);
    TfVPapir* f = Show(*c.Kind);
    ASSERT_TRUE(f);
    Trades(f, [&](TfVPapirTil& t) {
      const TVPapirTilAfgObj& primo = LineOf(Rec(c.Kind->Art, 1), 1);
      EXPECT_EQ(primo.GetTekst(), "Primo overført fra sidste år");
      EXPECT_EQ(t.InputGrid.View(1, TfVPapirTil::ctDato).Text, "31.12.2008");
      EXPECT_EQ(primo.Antal, 20000);
      EXPECT_NEAR(primo.Kurs, c.Kurs, 1e-9);
      EXPECT_EQ(primo.Kursvaerdi, 19000);
      t.OKBtn->click();
    });
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, AHoldingLeftWithoutLinesGetsItsOpeningLineAgain) {
  TPapirData d;
  d.Antal2 = 20000, d.Anskaf2 = 19000, d.Overfoert = true;
  Add(TVPapirArt::Obligation, d);
  TfVPapir* f = Show(cObli);
  ASSERT_TRUE(f);
  Trades(f, [&](TfVPapirTil& t) {
    ASSERT_EQ(LineOf(Obli(1), 1).GetTekst(), "Primo overført fra sidste år");
    Prompt->Answers = {TModalResult::mrYes};
    t.DelAllBtnClick();
    EXPECT_TRUE(LineOf(Obli(1), 1).IsEmpty());
    t.OKBtn->click();
  });
  EXPECT_EQ(Obli(1).HarHandler, 0);
  Trades(f, [&](TfVPapirTil& t) {
    EXPECT_EQ(LineOf(Obli(1), 1).GetTekst(), "Primo overført fra sidste år");
    EXPECT_EQ(LineOf(Obli(1), 1).Kurs, 95);
    t.OKBtn->click();
  });
  EXPECT_EQ(Saved(TVPapirArt::Obligation, 1).HarHandler, 1);
}

TEST_F(VPapirForms, ABondBoughtAndPartlySoldInTheYear) {
  Add(TVPapirArt::Obligation, {});
  TfVPapir* f = Show(cObli);
  ASSERT_TRUE(f);
  Trades(f, [&](TfVPapirTil& t) {
    EXPECT_EQ(t.InputGrid.View(0, TfVPapirTil::ctAntal).Text, "Nominel værdi");
    TVPapirTilAfgObj& koeb = LineOf(Rec(TVPapirArt::Obligation, 1), 1);
    koeb.InputPrincip = 2;
    t.RefreshInput();
    TypeLine(t, 1, TfVPapirTil::ctTekst, "Køb");
    TypeLine(t, 1, TfVPapirTil::ctDato, "01-03-2009");
    TypeLine(t, 1, TfVPapirTil::ctAntal, "10000");
    TypeLine(t, 1, TfVPapirTil::ctVaerdier, "9800");
    EXPECT_NEAR(koeb.Kurs, 98, 1e-9);
    t.InsBtnClick(false);
    ASSERT_EQ(t.RowLimit(), 3);
    TypeLine(t, 2, TfVPapirTil::ctTekst, "Salg");
    TypeLine(t, 2, TfVPapirTil::ctDato, "15-06-2009");
    TypeLine(t, 2, TfVPapirTil::ctAntal, "-4000");
    TypeLine(t, 2, TfVPapirTil::ctKurser, "101");
    EXPECT_EQ(LineOf(Rec(TVPapirArt::Obligation, 1), 2).Kursvaerdi, -4040);
    const double sum[] = {0, 6000, 0, 5880, 120};
    for (int c = 1; c <= 5; ++c) EXPECT_NEAR(t.SumGrid.Number(1, c), sum[c - 1], 1e-6) << c;
    SaveScreenshot(&t, "obligationer_handler");
    t.OKBtn->click();
  });
  const TVPapirObj& v = Saved(TVPapirArt::Obligation, 1);
  EXPECT_EQ(v.GetBeloeb1(1), 6000);
  EXPECT_NEAR(v.GetBeloeb4(1), 5880, 1e-6);
  EXPECT_NEAR(v.GetBeloeb5(1), 120, 1e-6);
  EXPECT_TRUE(f->IsCellReadOnly(8, O::ciNu));
}

TEST_F(VPapirForms, TypedAmountsSurviveTheTradesDialogWithoutTrades) {
  for (const TPapirKind* k : {&cObli, &cInvest, &cPante}) {
    SCOPED_TRACE(k->Name);
    TPapirData d;
    d.Antal2 = 1000, d.Anskaf2 = 900, d.TilAntal = 500, d.TilPris = 450;
    Add(k->Art, d);
    TfVPapir* f = Show(*k);
    ASSERT_TRUE(f);
    TypeAmount(f, 2, 1, "90");
    const std::unique_ptr<TObjBase> before = Rec(k->Art, 1).CreateCopy();
    for (bool ok : {true, false}) {
      SCOPED_TRACE(ok);
      Prompt->Questions.clear();
      Trades(f, [&](TfVPapirTil& t) { (ok ? t.OKBtn : t.CancelBtn)->click(); });
      EXPECT_TRUE(Prompt->Questions.empty());
      EXPECT_TRUE(Rec(k->Art, 1).IsEqual(before.get()));
      EXPECT_EQ(Saved(k->Art, 1).GetBeloeb1(1), 1500);
      EXPECT_EQ(Saved(k->Art, 1).GetBeloeb6(1), 500);
      EXPECT_EQ(Saved(k->Art, 1).HarHandler, 0);
    }
    ASSERT_TRUE(CloseAll());
  }
}

TEST_F(VPapirForms, CancelNoPutsTheHoldingBackInItsOwnList) {
  Add(TVPapirArt::Pantebrev, {});
  TPapirData d;
  d.Tekst = "Anden";
  Add(TVPapirArt::Pantebrev, d);
  TfVPapir* f = Show(cPante);
  ASSERT_TRUE(f);
  f->ActiveItem->SelectTab(1);
  const std::unique_ptr<TObjBase> before = Rec(TVPapirArt::Pantebrev, 2).CreateCopy();
  Trades(f, [&](TfVPapirTil& t) {
    TypeLine(t, 1, TfVPapirTil::ctAntal, "25");
    Prompt->Answers = {TModalResult::mrNo};
    t.CancelBtn->click();
  });
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  EXPECT_TRUE(Rec(TVPapirArt::Pantebrev, 2).IsEqual(before.get()));
  EXPECT_EQ(Rec(TVPapirArt::Pantebrev, 1).GetTekst(), "Papir");
  EXPECT_TRUE(Saved(TVPapirArt::Pantebrev, 2).IsEqual(before.get()));
}

// ---- "&Aktieindk." against the tax module's end of the connection ----

using VPapirZedi = VPapirForms;

TEST_F(VPapirZedi, ComputesThenAsksForTheCertificateScreensAndReopens) {
  Add(TVPapirArt::Investering, {});
  AnswerComputation();
  TfVPapir* f = Show(cInvest);
  ASSERT_TRUE(f && f->btnZediAktieIndk);
  EXPECT_EQ(f->btnZediAktieIndk->text(), "&Aktieindk.");
  f->resize(900, 600);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->TilAfgBtn->x() - f->btnZediAktieIndk->geometry().right() - 1, 5);
  ExpectScreensRequest(f, 3528);
  // The tax module's answer opens the certificates form again.
  Form->DefaultHandler(TModulBesked{TBeskedArt::Post, 0, (356u << 16) | 3529u, cVisBesked});
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_TRUE(dynamic_cast<TfVInvest*>(Form->OpenForm(cKindInvestering)));
}

TEST_F(VPapirZedi, OnlyTheCertificatesFormHasTheButton) {
  for (const TPapirKind* k : {&cObli, &cPante}) {
    TfVPapir* f = Show(*k);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnZediAktieIndk) << k->Name;
    ASSERT_TRUE(CloseAll());
  }
}

struct VPapirBegr : VPapirForms {
  VPapirBegr() { Begraenset = true; }
};

TEST_F(VPapirBegr, LimitedLiabilityDisablesAktieindk) {
  Add(TVPapirArt::Investering, {});
  TfVPapir* f = Show(cInvest);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->btnZediAktieIndk->isEnabled());
  f->btnZediAktieIndk->click();
  EXPECT_TRUE(Kanal->Sends.empty());
}

}  // namespace
