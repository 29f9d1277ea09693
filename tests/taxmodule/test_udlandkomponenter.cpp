// The foreign income overview and its line forms on a customer made as a user would make it.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/freedwindows.h"
#include "common/qtapp.h"
#include "kit/windows/ccalc.h"
#include "kit/widgets/application.h"
#include "indtastningfixture.h"
#include "modalanswers.h"
#include "taxcalc/foreign/udlandindtastning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/foreign/uunderu1.h"
#include "taxmodule/foreign/uunderu2.h"
#include "taxmodule/foreign/uunderu3.h"
#include "taxmodule/foreign/uunderu4.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class UdlandKomponenter : public IndtastningTest {
protected:
  std::unique_ptr<TfUnderUdland1> Oversigt() {
    auto w = NyUdenlandskeKomponenter(*Form, false);
    w->EnsureCreated();
    return w;
  }
  static void Tick(TfUnderUdland1& w, int person, int line, bool on) {
    w.Chk[person][line]->setChecked(on);
    w.TickClick(person, line);
  }
  static void Type(TfUdlandLinje& f, int row, int col, const std::string& text) {
    ASSERT_TRUE(f.Model.SetActiveCell(row, col)) << row << "," << col;
    for (char c : text) f.Model.KeyChar(std::string(1, c));
    f.Model.StopEditing(true);
  }
  std::unique_ptr<TfUnderUdland3> Land(int line, int32_t kode, int mode = 0) {
    TUdlandKompRec rec;
    InitVirkBeregningRecord(rec);
    rec.Land(line).SetLandKode(kode);
    UpdateUdlandLand(rec.Land(line));
    Obj = std::make_unique<TSUdlandObj>();
    return std::unique_ptr<TfUnderUdland3>(
        CreateForm<TfUnderUdland3>(nullptr, Form->Session, line == 4, line, rec, 0, mode, 32, *Obj, false));
  }
  std::unique_ptr<TfUnderUdland2> Loen(int mode) {
    TUdlandKompRec rec;
    InitVirkBeregningRecord(rec);
    Obj = std::make_unique<TSUdlandObj>();
    return std::unique_ptr<TfUnderUdland2>(
        CreateForm<TfUnderUdland2>(nullptr, Form->Session, false, 1, rec, 0, mode, 21, *Obj));
  }
  // Shown and active, so that keys and the focus reach it as they reach the user's.
  static void Show(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  std::unique_ptr<TSUdlandObj> Obj;
  TModalAnswers Answers;
};

TEST(UdlandPersonMode, TicksPartYearAndFinalTax) {
  struct {
    bool t1, t2, py1, py2, final;
    int mode;
  } cases[] = {{true, false, false, false, false, 0}, {true, false, true, false, false, 1},
               {false, true, false, true, false, 4}, {false, true, false, false, false, 5},
               {true, true, false, false, false, 2}, {true, true, true, true, false, 3},
               {true, true, true, false, false, 6}, {true, true, false, true, false, 7},
               {true, true, false, true, true, 15}, {true, false, false, false, true, 8}};
  for (auto& c : cases) EXPECT_EQ(UdlandPersonMode(c.t1, c.t2, c.py1, c.py2, c.final), c.mode) << c.mode;
}

TEST(MatchingCredit, ModesPaidAndAnswers) {
  struct {
    uint8_t mode;
    double beregnet, betalt;
    int answer;
    bool halv;
    uint8_t valg;
    bool asked;
  } cases[] = {{0, 150, 100, 6, false, 1, false}, {1, 150, 200, 6, false, 2, false}, {3, 150, 100, 6, false, 3, false},
               {2, 150, 150, 6, false, 1, false}, {2, 150, 100, 6, false, 2, true},  {2, 150, 100, 6, true, 4, true},
               {2, 150, 100, 7, false, 3, true},  {2, 150, 100, 2, false, 0, true}};
  for (auto& c : cases) {
    bool asked = false;
    EXPECT_EQ(MatchingCreditValg(c.mode, c.beregnet, c.betalt, c.halv, [&] { asked = true; return c.answer; }), c.valg)
        << int(c.mode) << " " << c.betalt << " " << c.answer;
    EXPECT_EQ(asked, c.asked);
  }
}

TEST(FjernTilknytning, OneAndTwoProperties) {
  EXPECT_EQ(FjernTilknytningTekst(1, 1),
            "Der er 1 ejendom, hvor person 1 er tilknyttet til dette land.\n\nØnsker du at fjerne tilknytningen?");
  EXPECT_EQ(FjernTilknytningTekst(2, 0),
            "Der er 2 ejendomme, der er tilknyttet til dette land.\n\nØnsker du at fjerne tilknytningen?");
}

// A line form or the country list over the overview, and the overview freed while it waits (the
// module's end): the form goes with it, and the overview's routine touches nothing of it after.
TEST_F(UdlandKomponenter, AFormOverTheOverviewFreedWhileItWaitsGoesWithIt) {
  MakeKunde(nullptr);
  const struct {
    const char* Name;
    int Line;
    bool Country;
  } cases[] = {
      {"the wage line's form", 1, false},
      {"a property abroad's form", 4, false},
      {"a country line's list of countries", 5, true},
  };
  std::vector<TDialogOverWindow> table;
  for (const auto& c : cases)
    table.push_back({c.Name,
                     [this, c] {
                       auto w = Oversigt();
                       Tick(*w, 1, c.Line, true);
                       w->SelectLine(c.Line);
                       return static_cast<QWidget*>(w.release());
                     },
                     [c](QWidget* w) {
                       auto* o = static_cast<TfUnderUdland1*>(w);
                       c.Country ? o->LandBtnClick() : o->IndOplBtnClick();
                       return std::string();
                     }});
  ExpectNoAnswerWhenFreedUnderTheDialog(table);
}

TEST_F(UdlandKomponenter, CountryRoundTrip) {
  const std::string path = MakeKunde(nullptr);
  {
    auto w = Oversigt();
    SaveScreenshot(w.get(), "udlandkomponenter_enlig");
    EXPECT_FALSE(w->P2Panel->isVisible());
    Tick(*w, 1, 5, true);
    w->SelectLine(5);
    w->VaelgLand = [] { return 6; };
    w->LandBtnClick();
    EXPECT_EQ(w->Lab[5]->text().toStdString(), "Belgien");
    long topic = 0;
    w->HandleHelp(1, topic);
    EXPECT_EQ(topic, 40000) << "no line form open: the overview's own topic";
    {
      std::vector<long> hjaelp;
      auto foer = Application().OnHelp;
      Application().OnHelp = [&](THelpCommand, long data, const std::string&) { hjaelp.push_back(data); };
      w->TQHelp1->click();
      Application().OnHelp = foer;
      EXPECT_EQ(hjaelp, std::vector<long>{40001}) << "the help button's own topic";
    }
    Answers.On<TfUnderUdland3>([&w](TfUnderUdland3& f) {
      long topic = 0;
      w->HandleHelp(1, topic);
      EXPECT_EQ(topic, f.GetHelpContext()) << "the open line form answers";
      const int r55 = f.RowOf(16093);
      Type(f, r55, 3, "10000");
      EXPECT_EQ(f.Bel(f.RowOf(16085), 1, 1), 1500);
      EXPECT_EQ(f.Bel(f.RowOf(16057), 1, 1), 1500);
      SaveScreenshot(&f, "udland_belgien");
      f.TQOk1Click();
    });
    w->IndOplBtnClick();
    EXPECT_TRUE(Answers.Unexpected.empty());
    w->TQOk1Click();
  }
  MakeForm();
  Form->OpenKunde(path, true);
  const TSUdlandObj& obj = *Form->Session.ZediKunde().UdlandObj;
  const uint8_t* b = obj.Record.data() + 8110;
  int32_t kode, sats;
  double udbytte;
  std::memcpy(&kode, b + 49, 4);
  std::memcpy(&sats, b + 54, 4);
  std::memcpy(&udbytte, b + 894, 8);
  EXPECT_EQ(kode, 6);
  EXPECT_EQ(b[53], 3);
  EXPECT_EQ(sats, 15);
  EXPECT_EQ(udbytte, 10000);
  EXPECT_EQ(b[1246], 1);
  EXPECT_EQ(obj.Record[4], 1);
}

TEST_F(UdlandKomponenter, PuttingBack) {
  const std::string path = MakeKunde(Couple);
  const std::string before = Bytes(path);
  {
    auto w = Oversigt();
    SaveScreenshot(w.get(), "udlandkomponenter_par");
    EXPECT_FALSE(w->P2Panel->isHidden());
    w->TQCancel1Click();
    EXPECT_EQ(w->ModalResult(), TModalResult::mrCancel);
  }
  EXPECT_TRUE(Bytes(path) == before) << "Annuller without changes writes nothing";
  EXPECT_FALSE(Form->Session.ZediKunde().UdlandActive);
  {
    auto w = Oversigt();
    Tick(*w, 2, 1, true);
    Tick(*w, 2, 1, false);
    w->TQOk1Click();
  }
  EXPECT_FALSE(Form->Session.ZediKunde().UdlandActive) << "OK with no tick removes the foreign data";
  EXPECT_EQ(Form->Session.Kunde().GetKomponentMark(), 0);
  const std::string saved = Bytes(path);
  {
    // A line form's OK, then the overview's Annuller and Nej: the lists and the record go back.
    auto w = Oversigt();
    Tick(*w, 1, 4, true);
    w->SelectLine(4);
    Answers.On<TfUnderUdland3>([](TfUnderUdland3& f) {
      f.Obj->GetLines(3, 1, 1).AddLine(std::make_unique<TSSpcLineObj>());
      Type(f, f.RowOf(16036), 3, "500");
      f.TQOk1Click();
    });
    w->IndOplBtnClick();
    EXPECT_EQ(Form->Session.ZediKunde().UdlandObj->GetLines(3, 1, 1).Count(), 1);
    Prompt->Answers = {TModalResult::mrNo};
    w->TQCancel1Click();
  }
  EXPECT_FALSE(Form->Session.ZediKunde().UdlandActive);
  EXPECT_TRUE(Bytes(path) == saved) << "Nej puts everything back, and nothing new is written";
}

TEST_F(UdlandKomponenter, CountryCancelNoRestoresItsBlock) {
  MakeKunde(nullptr);
  auto f = Land(6, 6);
  const std::vector<uint8_t> before(f->Land().Data, f->Land().Data + sizeof(TLandBlok));
  Type(*f, f->RowOf(16036), 3, "700");
  EXPECT_TRUE(f->Changed);
  Prompt->Answers = {TModalResult::mrNo};
  f->TQCancel1Click();
  EXPECT_EQ(std::vector<uint8_t>(f->Land().Data, f->Land().Data + sizeof(TLandBlok)), before);
}

TEST_F(UdlandKomponenter, ReliefSettings) {
  MakeKunde(nullptr);
  struct {
    int method;  // combo index
    int rate;
    bool open;
    const char* label;
  } cases[] = {{0, 100, false, "Exemption"}, {2, 100, true, "Credit"}, {0, 50, true, "Credit"},
               {2, 0, false, "Dansk beskatningsret"}, {3, 15, false, "Dansk beskatningsret"}};
  for (auto& c : cases) {
    auto f = Land(5, 1);
    f->IndkCombo->setCurrentIndex(c.method);
    f->edMax[0]->setText(QString::number(c.rate));
    f->ApplyReliefSettings();
    const int r = f->RowOf(16110);
    EXPECT_EQ(f->States[r - 1].Open[0] != 0 && f->States[r - 1].Locked[0] == 0, c.open) << c.method << " " << c.rate;
    EXPECT_EQ(f->MetodeLabel[0]->text().toStdString(), c.label) << c.method << " " << c.rate;
  }
  // An exemption half closes and clears every paid-tax row whatever its rate, and hides the rates.
  for (int rate : {0, 50, 100}) {
    auto f = Land(5, 44);
    f->Land().SetBel(1704, 1, 1, 700);
    f->LoadRowsFromRecord();
    f->edMax[0]->setText(QString::number(rate));
    f->ApplyReliefSettings();
    for (int felt : {16110, 16111, 16112}) {
      const int r = f->RowOf(felt);
      EXPECT_TRUE(f->States[r - 1].Locked[0] != 0 || f->States[r - 1].Open[0] == 0) << felt << " " << rate;
      EXPECT_EQ(f->Bel(r, 1, 1), 0) << felt << " " << rate;
    }
    EXPECT_FALSE(f->IndkCombo->isEnabled());
    EXPECT_TRUE(f->edMax[0]->isHidden());
    EXPECT_TRUE(f->MetodeLabel[0]->isHidden());
  }
  auto p33 = Land(4, 0);
  EXPECT_EQ(p33->Raekker.size(), 117u);
  EXPECT_TRUE(p33->edMax[0]->isHidden());
  SaveScreenshot(p33.get(), "udland_paragraf33");
  EXPECT_EQ(Land(5, 6)->Raekker.size(), 121u);
}

TEST_F(UdlandKomponenter, HalfRateMatchingCreditOfCountry20) {
  MakeKunde(nullptr);
  auto f = Land(7, 20);
  f->edMax[1]->setText("30");
  f->RateExit(1);
  Type(*f, f->RowOf(16036), 3, "1000");
  Type(*f, f->RowOf(16111), 3, "100");
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(f->DecideMatchingCredit());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("renteindtægt for person 1"), std::string::npos);
  EXPECT_NE(Prompt->Questions[0].find("kr 150."), std::string::npos) << Prompt->Questions[0];
  EXPECT_EQ(f->Land().Byte(1660, 1), 4);
}

TEST_F(UdlandKomponenter, TypedDividendTaxIsNotOverwritten) {
  MakeKunde(nullptr);
  auto f = Land(5, 6);
  const int r55 = f->RowOf(16093), r60 = f->RowOf(16057);
  Type(*f, r55, 3, "10000");
  EXPECT_EQ(f->Bel(r60, 1, 1), 1500);
  Type(*f, r55, 3, "20000");
  EXPECT_EQ(f->Bel(r60, 1, 1), 3000) << "the default follows while it is the default";
  Type(*f, r60, 3, "999");
  Type(*f, r55, 3, "30000");
  EXPECT_EQ(f->Bel(r60, 1, 1), 999) << "a typed tax stays";
  EXPECT_EQ(f->Bel(f->RowOf(16085), 1, 1), 4500);
}

// The default of the paid dividend tax is known again when the form opens anew: a tax typed
// over it stays, a default never typed over follows the dividend.
TEST_F(UdlandKomponenter, TypedDividendTaxStaysWhenTheFormIsOpenedAgain) {
  MakeKunde(nullptr);
  for (const bool skrevet : {true, false}) {
    SCOPED_TRACE(skrevet ? "typed" : "default");
    auto rec = std::make_unique<TUdlandKompRec>();
    InitVirkBeregningRecord(*rec);
    rec->Land(5).SetLandKode(6);
    UpdateUdlandLand(rec->Land(5));
    auto aabn = [&] {
      Obj = std::make_unique<TSUdlandObj>();
      return std::unique_ptr<TfUnderUdland3>(
          CreateForm<TfUnderUdland3>(nullptr, Form->Session, false, 5, *rec, 0, 0, 32, *Obj, false));
    };
    {
      auto f = aabn();
      Type(*f, f->RowOf(16093), 3, "10000");
      if (skrevet) Type(*f, f->RowOf(16057), 3, "999");
      f->CopyRecordBack(*rec);
    }
    auto f = aabn();
    Type(*f, f->RowOf(16093), 3, "30000");
    EXPECT_EQ(f->Bel(f->RowOf(16057), 1, 1), skrevet ? 999 : 4500);
  }
}

TEST_F(UdlandKomponenter, IkkeOplystAsksWithTheUsersRate) {
  MakeKunde(nullptr);
  auto f = Land(5, 1);
  f->edMax[1]->setText("30");
  f->RateExit(1);
  Type(*f, f->RowOf(16036), 3, "1000");
  Type(*f, f->RowOf(16111), 3, "100");
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_TRUE(f->DecideMatchingCredit());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("kr 300."), std::string::npos) << Prompt->Questions[0];
  EXPECT_EQ(f->Land().Byte(1660, 1), 3);
}

TEST_F(UdlandKomponenter, Paragraf33ALiability) {
  MakeKunde(nullptr);
  struct {
    int a, b;
    bool dansk, udland;
  } cases[] = {{0, 0, true, false}, {1, 0, false, false}, {1, 1, true, true}};
  for (auto& c : cases) {
    TUdlandKompRec rec;
    InitVirkBeregningRecord(rec);
    TSUdlandObj obj;
    std::unique_ptr<TfUnderUdland2> f(CreateForm<TfUnderUdland2>(nullptr, Form->Session, false, 1, rec, 0, 0, 21, obj));
    f->Svar[0][0] = c.a;
    f->Svar[1][0] = c.b;
    f->CopyRowsToRecord();
    f->LoadRowsFromRecord();
    Type(*f, 13, 3, "100000");
    Type(*f, 18, 3, "50000");
    EXPECT_EQ(f->Bel(14, 1, 1) > 0, c.dansk) << c.a << c.b;
    EXPECT_EQ(f->Bel(20, 1, 1) > 0, c.udland) << c.a << c.b;
    EXPECT_EQ(f->Bel(23, 1, 1), 150000 - f->Bel(14, 1, 1) - f->Bel(20, 1, 1));
    if (c.a == 1 && c.b == 1) SaveScreenshot(f.get(), "udland_33a");
  }
}

TEST_F(UdlandKomponenter, PartYearWageIsConvertedNetPlusContribution) {
  MakeKunde(PartYear1);
  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  TSUdlandObj obj;
  std::unique_ptr<TfUnderUdland2> f(CreateForm<TfUnderUdland2>(nullptr, Form->Session, false, 1, rec, 0, 1, 21, obj));
  Type(*f, 13, 3, "100000");
  const double bidrag = f->Bel(14, 1, 1);
  EXPECT_GT(bidrag, 0);
  EXPECT_GT(f->Bel(15, 1, 2), f->Bel(15, 1, 1)) << "the net is converted to a full year";
  EXPECT_EQ(f->Bel(13, 1, 2), f->Bel(15, 1, 2) + bidrag);
}

TEST_F(UdlandKomponenter, RemarkOnDeductionsGoesToTheFirstRowWithAnAmount) {
  MakeKunde(nullptr);
  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  TSUdlandObj obj;
  std::unique_ptr<TfUnderUdland2> f(CreateForm<TfUnderUdland2>(nullptr, Form->Session, false, 1, rec, 0, 0, 21, obj));
  EXPECT_EQ(f->FindRemarkRow(40203, 1), 1);
  Type(*f, 37, 3, "2000");
  EXPECT_EQ(f->FindRemarkRow(40203, 1), 37);
  EXPECT_EQ(f->FindRemarkRow(40601, 1), 13);
}

TEST_F(UdlandKomponenter, DisViewColumns) {
  MakeKunde(Couple);
  struct {
    int mode;
    std::vector<int> shown;
    int width, large;
  } cases[] = {{0, {1}, 459, 574},       {1, {1, 2}, 389, 486},    {2, {1, 3}, 389, 486},
               {3, {1, 2, 3, 4}, 249, 311}, {4, {3, 4}, 389, 486},    {5, {3}, 459, 574},
               {6, {1, 2, 3}, 319, 399}, {7, {1, 3, 4}, 319, 399}, {9, {1, 2, 3, 4}, 249, 249}};
  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  for (auto& c : cases) {
    std::unique_ptr<TfUnderUdland4> f(CreateForm<TfUnderUdland4>(nullptr, Form->Session, rec, c.mode, 4));
    std::vector<int> shown;
    for (int col = 1; col <= 4; ++col)
      if (!f->Model.IsColHidden(col)) shown.push_back(col);
    EXPECT_EQ(shown, c.shown) << c.mode;
    EXPECT_EQ(f->Model.ColWidths[0], StoreSkrifter() ? c.large : c.width) << c.mode;
    EXPECT_EQ(TfUnderUdland4::TextWidth(c.mode, true), c.large) << c.mode;
    if (c.mode == 6) SaveScreenshot(f.get(), "udland_dis");
  }
}

// The ship register line shows what the seafarer form holds: the overview lists it, for the
// window of its figures, only while those figures exist.
TEST_F(UdlandKomponenter, TheShipRegisterLineOpensItsFiguresWhenTheSeafarerFormHasThem) {
  MakeKunde(nullptr);
  {
    auto w = Oversigt();
    EXPECT_TRUE(w->Lab[3]->isHidden()) << "no income from ships in the international register";
    w->SelectLine(3);
    w->IndOplBtnClick();
    EXPECT_TRUE(Answers.Unexpected.empty()) << "no window opens for the line";
    w->TQCancel1Click();
  }
  TIndRec& r = Form->Session.Kunde().RecInd;
  r.Belob("0506").SetBel(1, 1, 180000);  // DIS income
  r.Belob("0741").SetBel(1, 1, 200);     // days on board
  Form->Beregning.OpdaterEfterGenindlaesning();
  auto w = Oversigt();
  ASSERT_FALSE(w->Lab[3]->isHidden());
  EXPECT_TRUE(w->Chk[1][3]->isHidden());
  QTest::mouseClick(w->Lab[3], Qt::LeftButton);
  EXPECT_EQ(w->SelectedLine, 3);
  bool shown = false;
  Answers.On<TfUnderUdland4>([&shown](TfUnderUdland4& f) {
    shown = true;
    EXPECT_EQ(f.Model.Cell(1, 1).Number, 180000);
    EXPECT_EQ(f.Model.Cell(3, 1).Number, 200);
    f.TQOk1Click();
  });
  w->IndOplBtnClick();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Answers.Unexpected.empty());
  EXPECT_FALSE(w->Changed) << "the figures are only shown";
}

TEST_F(UdlandKomponenter, EnterKeys) {
  MakeKunde(Couple);
  struct {
    bool autoEnter;
    int row, col;
  } cases[] = {{true, 18, 3}, {false, 13, 6}};
  for (auto& c : cases) {
    auto f = Loen(2);
    f->AutoEnter = c.autoEnter;
    Show(*f);
    f->InputTable->setFocus();
    ASSERT_TRUE(f->Model.SetActiveCell(13, 3));
    for (char k : std::string("500")) f->Model.KeyChar(std::string(1, k));
    QTest::keyClick(f->InputTable, Qt::Key_Return);
    EXPECT_EQ(f->Bel(13, 1, 1), 500) << c.autoEnter;
    EXPECT_EQ(f->Model.ActiveRow(), c.row) << c.autoEnter;
    EXPECT_EQ(f->Model.ActiveCol(), c.col) << c.autoEnter;
    f->TQCancel1Click();
  }
}

TEST_F(UdlandKomponenter, CalculatorMenuOpensAndClosingClosesIt) {
  MakeKunde(nullptr);
  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  std::vector<std::unique_ptr<TForm>> forms;
  forms.push_back(Loen(0));
  forms.push_back(std::unique_ptr<TForm>(CreateForm<TfUnderUdland4>(nullptr, Form->Session, rec, 0, 4)));
  for (auto& f : forms) {
    QMenu* menu = f->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* calc = menu->actions()[0];
    EXPECT_EQ(calc->text().toStdString(), "Lommeregner");
    EXPECT_EQ(f->contextMenuPolicy(), Qt::CustomContextMenu);
    bool shown = false;
    QTimer::singleShot(0, f.get(), [&] {
      calc->trigger();
      shown = Form->CalcDlg1->Calculator() && Form->CalcDlg1->Calculator()->isVisible();
      f->SetModalResult(TModalResult::mrCancel);
    });
    f->ShowModal();
    EXPECT_TRUE(shown) << f->Caption();
    EXPECT_FALSE(Form->CalcDlg1->Calculator() && Form->CalcDlg1->Calculator()->isVisible()) << f->Caption();
  }
}

TEST_F(UdlandKomponenter, HelpOfRowsAndRateFields) {
  MakeKunde(nullptr);
  auto loen = Loen(0);
  Show(*loen);
  loen->InputTable->setFocus();
  struct {
    int row;
    long topic;
  } rows[] = {{13, 40301}, {34, 40313}, {43, 40320}};
  for (auto& c : rows) {
    loen->Model.SetActiveCell(c.row, 3);
    EXPECT_EQ(loen->GetHelpContext(), c.topic) << c.row;
  }
  struct {
    int kode;
    int field;  // -1 the grid on the row of field 16093
    long offset;
  } cases[] = {{8, 0, 3}, {14, 0, 3}, {47, 2, 5}, {20, 1, 0}, {20, 2, 0}, {6, -1, 21}, {1, 0, 0}, {1, -1, 0}};
  for (auto& c : cases) {
    auto f = Land(5, c.kode);
    Show(*f);
    QWidget* target = c.field < 0 ? static_cast<QWidget*>(f->InputTable) : f->edMax[c.field];
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target) << c.kode << " " << c.field;
    if (c.field < 0) f->Model.SetActiveCell(f->RowOf(16093), 3);
    EXPECT_EQ(f->GetHelpContext(), f->HelpContext + c.offset) << c.kode << " " << c.field;
    f->TQCancel1Click();
  }
}

TEST_F(UdlandKomponenter, EnteringAReliefControlLeavesAPaidTaxRow) {
  MakeKunde(nullptr);
  auto f = Land(5, 1);
  f->IndkCombo->setCurrentIndex(2);
  for (QLineEdit* e : f->edMax) e->setText("50");
  f->ApplyReliefSettings();
  Show(*f);
  for (int i = 0; i < 3; ++i) {
    const int row = f->RowOf(i == 0 ? 16110 : 16111);
    f->InputTable->setFocus();
    ASSERT_TRUE(f->Model.SetActiveCell(row, 3));
    f->edMax[i]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f->Model.ActiveRow(), row + 1) << i;
  }
  const int other = f->RowOf(16050);
  f->InputTable->setFocus();
  ASSERT_TRUE(f->Model.SetActiveCell(other, 3));
  f->edLand->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f->Model.ActiveRow(), other) << "any other row stays";
  f->TQCancel1Click();
}

TEST_F(UdlandKomponenter, TextColumnFollowsTheWindowsWidth) {
  MakeKunde(Couple);
  auto f = Land(5, 6, 2);
  Show(*f);
  const int r = f->RowOf(16093);  // a long text
  auto fills = [&f] {
    int cells = 0;
    for (int c = 0; c < 9; ++c)
      if (!f->InputTable->isColumnHidden(c)) cells += f->InputTable->columnWidth(c);
    EXPECT_EQ(cells, f->InputTable->viewport()->width()) << "the columns fill the grid";
  };
  fills();
  const int width = f->Model.ColWidths[0], height = f->Model.RowHeights[r];
  f->resize(f->width() + 300, f->height());
  QApplication::processEvents();
  EXPECT_EQ(f->Model.ColWidths[0], width + 300);
  fills();
  EXPECT_LT(f->Model.RowHeights[r], height) << "a wider column needs fewer lines";
  SaveScreenshot(f.get(), "udland_belgien_bred");
  const int normal = f->Model.ColWidths[0];
  f->StoreSkrift = true;
  f->AdjustTextColumn();
  EXPECT_LT(f->Model.ColWidths[0], normal) << "large fonts widen the amount columns, not the text";
  f->TQCancel1Click();
}

// The full-year wage the § 33 A form builds for a part-year person against what the transfer
// and the computation make of it.
TEST_F(UdlandKomponenter, PartYearWageAsTransferredAndComputed) {
  const std::string path = MakeKunde(PartYear1);
  // The three wages: Danish employer, foreign with and foreign without the contribution withheld.
  struct {
    int row, group;
    const char* amount;
    double gross = 0, net = 0, contribution = 0;
  } wages[] = {{13, 51, "100000"}, {18, 147, "60000"}, {19, 731, "40000"}};
  {
    auto w = Oversigt();
    Tick(*w, 1, 1, true);
    w->SelectLine(1);
    Answers.On<TfUnderUdland2>([&](TfUnderUdland2& f) {
      f.Svar[0][0] = f.Svar[1][0] = 1;  // both answers Ja: every wage is liable
      f.CopyRowsToRecord();
      f.LoadRowsFromRecord();
      for (auto& v : wages) {
        Type(f, v.row, 3, v.amount);
        v.gross = f.Gruppe(v.group, 1, 2);
      }
      const auto& b = f.Blok33A();
      wages[0].net = b.Bel(115, 1, 2), wages[0].contribution = b.Bel(83, 1, 2);
      wages[1].net = b.Bel(891, 1, 2), wages[1].contribution = b.Bel(859, 1, 2);
      wages[2].net = b.Bel(795, 1, 2), wages[2].contribution = b.Bel(763, 1, 2);
      f.TQOk1Click();
    });
    w->IndOplBtnClick();
    w->TQOk1Click();
  }
  for (auto& v : wages) {
    EXPECT_GT(v.contribution, 0) << v.row;
    EXPECT_GT(v.net, std::stod(v.amount)) << v.row << ": the net is converted";
    EXPECT_EQ(v.gross, v.net + v.contribution) << v.row;
  }
  EXPECT_EQ(Felt("0281", 1, 1), 160000);
  EXPECT_EQ(Felt("0281", 1, 2), wages[0].gross + wages[1].gross) << "the transfer takes the form's full-year wages";
  EXPECT_EQ(Felt("0271", 1, 2), wages[2].gross);
  MakeForm();  // the customer closed, so that the tool may take it
  for (auto& v : wages)
    EXPECT_EQ(std::stod(Compute(path, {}, ("Udland.1." + std::to_string(v.group) + "/1/2").c_str())), v.gross)
        << v.row << ": the computation keeps it";
  EXPECT_EQ(std::stod(Compute(path, {}, "0281/1/2")), wages[0].gross + wages[1].gross);
  EXPECT_EQ(std::stod(Compute(path, {}, "0271/1/2")), wages[2].gross);
}

// The tool sets a part-year person's foreign wage as the § 33 A form sets it: the same customer
// given the wage through the form and through kvcalc holds one full-year wage and computes to one
// tax, at the first computation as at the next.
TEST_F(UdlandKomponenter, ThePartYearWageTheToolSetsIsTheFormsAndComputesOnce) {
  const std::string path = MakeKunde(PartYear1);
  const std::string kopi = (std::filesystem::path(path).parent_path() / "7654321.9D1").string();
  std::filesystem::copy_file(path, kopi);
  double gross = 0;
  {
    auto w = Oversigt();
    Tick(*w, 1, 1, true);
    w->SelectLine(1);
    Answers.On<TfUnderUdland2>([&](TfUnderUdland2& f) {
      Type(f, 13, 3, "100000");
      gross = f.Gruppe(51, 1, 2);
      f.TQOk1Click();
    });
    w->IndOplBtnClick();
    w->TQOk1Click();
  }
  EXPECT_GT(gross, 100000 * 365.0 / 184 * 0.92);
  MakeForm();  // the customer closed, so that the tool may take it
  const std::string vindue = Compute(path, {}, "Zazi/1");
  EXPECT_EQ(Compute(kopi, {"--udland", "1:Til/1=1", "--udland", "1:51/1=100000"}, "Zazi/1"), vindue)
      << "the tool's first computation";
  EXPECT_EQ(std::stod(Compute(kopi, {}, "Udland.1.51/1/2")), gross);
  EXPECT_EQ(Compute(kopi, {}, "Zazi/1"), vindue);
  EXPECT_EQ(Compute(path, {}, "Zazi/1"), vindue);
}

}  // namespace

// The close box with an amount still being typed: the question sees it, Ja keeps it, Nej gives
// the block back; nothing is lost without a word.
TEST_F(UdlandKomponenter, CloseBoxEndsTheEditInProgress) {
  MakeKunde(nullptr);
  struct {
    TModalResult answer;
    TModalResult result;
    double kept;
  } cases[] = {{TModalResult::mrYes, TModalResult::mrOk, 500}, {TModalResult::mrNo, TModalResult::mrCancel, 0}};
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    auto f = Loen(0);
    const T33ABlok& blok = f->Rec->Blok33AFor(1);
    const std::vector<uint8_t> before(blok.Data, blok.Data + sizeof(T33ABlok));
    Prompt->Questions.clear();
    Prompt->Answers = {c.answer};
    QTimer::singleShot(0, f.get(), [&] {
      ASSERT_TRUE(f->Model.SetActiveCell(13, 3));
      for (char k : std::string("500")) f->Model.KeyChar(std::string(1, k));
      ASSERT_TRUE(f->Model.Editing());
      f->close();
    });
    EXPECT_EQ(f->ShowModal(), c.result);
    ASSERT_EQ(Prompt->Questions.size(), 1u);
    EXPECT_EQ(Prompt->Questions[0], "Data er ændret. Ønsker du at beholde ændringer?");
    TUdlandKompRec rec;
    f->CopyRecordBack(rec);
    double wage = 0;
    std::memcpy(&wage, rec.Blok33AFor(1).Data + 51, 8);
    EXPECT_EQ(wage, c.kept);
    if (c.result == TModalResult::mrCancel)
      EXPECT_EQ(std::vector<uint8_t>(rec.Blok33AFor(1).Data, rec.Blok33AFor(1).Data + sizeof(T33ABlok)), before);
  }
}

// "Annuller" answered "Ja" while the check refuses (a date that does not exist): the window stays
// open with what was typed, and the close box asks again; Nej gives the block back, Ja with the
// date mended keeps the amount.
TEST_F(UdlandKomponenter, TheCloseBoxAfterARefusedJaAsksAgain) {
  MakeKunde(nullptr);
  struct {
    const char* Navn;
    const char* Dato;  // typed before the close; none: left as refused
    TModalResult Svar, Result;
    double Kept;
  } const cases[] = {{"Nej", nullptr, TModalResult::mrNo, TModalResult::mrCancel, 0},
                     {"Ja", "01.02.2009", TModalResult::mrYes, TModalResult::mrOk, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    auto f = Loen(0);
    int dato = 0;
    for (std::size_t i = 0; i < f->Raekker.size() && !dato; ++i)
      if (f->Raekker[i].Celle == TUdlandCelle::DatoFra) dato = static_cast<int>(i) + 1;
    ASSERT_GT(dato, 0);
    const T33ABlok& blok = f->Rec->Blok33AFor(1);
    const std::vector<uint8_t> before(blok.Data, blok.Data + sizeof(T33ABlok));
    Prompt->Questions.clear();
    Prompt->Messages.clear();
    Prompt->Answers = {TModalResult::mrYes};
    std::size_t efterAnnuller = 0;
    bool aaben = false, afvist = false;
    QTimer::singleShot(0, f.get(), [&] {
      Type(*f, 13, 3, "500");
      Type(*f, dato, 3, "32.01.2009");
      f->TQCancel1->click();
      aaben = f->ModalResult() == TModalResult::mrNone;
      afvist = !Prompt->Messages.empty();
      efterAnnuller = Prompt->Questions.size();
      if (c.Dato) Type(*f, dato, 3, c.Dato);
      Prompt->Answers = {c.Svar};
      f->close();
    });
    EXPECT_EQ(f->ShowModal(), c.Result);
    EXPECT_TRUE(aaben) << "the refused Ja keeps the window";
    EXPECT_TRUE(afvist) << "the check said why";
    EXPECT_EQ(efterAnnuller, 1u);
    EXPECT_EQ(Prompt->Questions.size(), 2u) << "the close box asks again";
    TUdlandKompRec rec;
    f->CopyRecordBack(rec);
    double wage = 0;
    std::memcpy(&wage, rec.Blok33AFor(1).Data + 51, 8);
    EXPECT_EQ(wage, c.Kept);
    if (c.Result == TModalResult::mrCancel) {
      EXPECT_EQ(std::vector<uint8_t>(rec.Blok33AFor(1).Data, rec.Blok33AFor(1).Data + sizeof(T33ABlok)), before);
    }
  }
}

namespace {

// The main window shown, a couple's customer, the foreign income overview reached through the
// menus as a user reaches it.
class UdlandOverVinduer : public UdlandKomponenter {
protected:
  void SetUp() override {
    UdlandKomponenter::SetUp();
    RegisterUdlandVinduer();
    MainWindowShown = true;
  }
  // An action of the main window as its menu item runs it, from the event loop.
  void Koer(const char* handling) {
    QAction* a = Form->Handling(handling);
    ASSERT_NE(a, nullptr) << handling;
    a->trigger();
    QApplication::processEvents();
  }
  TfTqZediInd& AabenIndtastning(TVindueArt art, const char* handling) {
    Koer(handling);
    auto* f = dynamic_cast<TfTqZediInd*>(Form->AabentVindue(art));
    if (!f) throw std::runtime_error("the entry window did not open");
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    return *f;
  }
  // Keys sent from a timer of their own, so that a window they open runs its loop beside the
  // answering one.
  static void Senere(QWidget& w, std::function<void()> keys) { QTimer::singleShot(0, &w, std::move(keys)); }
};

// Master data OK, "Indtastning af personlig indkomst", "Udenlandske komponenter" over it, person 2
// ticked on the first line and "Indk. oplys.": the entry window behind loses the activation as
// the overview shows, and its update of the foreign data must not take the object the overview
// and the line form edit from under them.
TEST_F(UdlandOverVinduer, AnEntryWindowsDeactivationLeavesTheOverviewsForeignObject) {
  const std::string path = MakeKunde(Couple);
  TfTqZediInd& pers = AabenIndtastning(TVindueArt::PersInd, "actPersInd");
  (void)pers;
  int trin = 0;
  bool linjeAaben = false, droppet = false;
  Answers.On<TfUnderUdland2>([&](TfUnderUdland2& f) {
    if (linjeAaben) return;
    linjeAaben = true;
    droppet = !Form->Session.ZediKunde().UdlandActive;
    Senere(f, [&f] {
      Type(f, f.RowOf(16001), 6, "120000");
      f.TQOk1Click();
    });
  });
  Answers.On<TfUnderUdland1>([&](TfUnderUdland1& w) {
    if (trin == 0) {
      trin = 1;
      Senere(w, [&w] {
        // Tab from person 1's box of the first line to person 2's, Space ticks it.
        w.Chk[1][1]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
      });
    } else if (trin == 1 && linjeAaben) {
      trin = 2;
      Senere(w, [&w] { w.TQOk1->click(); });
    }
  });
  Koer("actUdland");
  EXPECT_EQ(trin, 2);
  EXPECT_TRUE(linjeAaben) << "the line form did not open";
  // The case itself: the entry window's update behind the overview had dropped the customer's
  // foreign data by the time the line form opened.
  EXPECT_TRUE(droppet) << "the entry window behind the overview did not update the foreign data";
  EXPECT_TRUE(Answers.Unexpected.empty()) << Answers.Unexpected.front();
  TPrvdZediKundeObj& z = Form->Session.ZediKunde();
  ASSERT_TRUE(z.UdlandActive && z.UdlandObj) << "the overview's OK kept no foreign data";
  EXPECT_EQ(z.UdlandObj->Record[19], 1) << "person 2's tick of the first line";
}

}  // namespace

namespace {

// The line form of a deceased person 1 who died on 30 June: in a divided estate the full-year
// column is not shown (the estate's amounts are not converted to a full year); in an undivided
// estate, as for anyone liable part of the year, it is.
TEST_F(UdlandKomponenter, TheLineFormOfADividedEstatesDeceasedHidesTheFullYearColumn) {
  const struct {
    uint8_t Skifte;
    bool Hidden;
  } cases[] = {{1, true}, {2, false}};
  bool opened = false, hidden = false;
  Answers.On<TfUnderUdland2>([&](TfUnderUdland2& f) {
    opened = true;
    EXPECT_FALSE(f.Model.IsColHidden(3));
    EXPECT_EQ(f.Model.IsColHidden(4), hidden);
    f.SetModalResult(TModalResult::mrCancel);
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Skifte));
    const uint8_t skifte = c.Skifte;
    MakeKunde([skifte](TStamdataRec& r) {
      r.CivilSt = 1;
      r.DodPerson = 2;
      r.DodSkifte = skifte;
      r.DoedDato[0] = r.SkplSlut[0] = EncodeDateNum(30, 6, 2009);
    });
    auto w = Oversigt();
    ASSERT_TRUE(w->PartYear[1]);
    Tick(*w, 1, 1, true);
    w->SelectLine(1);
    opened = false;
    hidden = c.Hidden;
    w->IndOplBtnClick();
    EXPECT_TRUE(opened);
    Prompt->Answers = {TModalResult::mrNo};
    w->TQCancel1Click();
  }
}

}  // namespace

namespace {

// "Indk. oplys." and "Land..." refuse a line no person ticks, and say why.
TEST_F(UdlandKomponenter, AnUntickedLineIsRefusedWithItsWarning) {
  MakeKunde(Couple);
  auto w = Oversigt();
  const std::string indtastning =
      "Indtastning ikke mulig før en person er markeret \r\n(klik på en linie, og markér med X til højre for linien)";
  const struct {
    int Line;
    bool Land;
    std::vector<std::string> Said;
  } cases[] = {{0, false, {indtastning}}, {4, false, {indtastning}}, {7, false, {indtastning}},
               {7, true, {"Valg af land ikke mulig før en person er markeret med  X"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    w->SelectLine(c.Line);
    Prompt->Messages.clear();
    if (c.Land) w->LandBtnClick();
    else w->IndOplBtnClick();
    EXPECT_EQ(Prompt->Messages, c.Said);
    EXPECT_TRUE(Answers.Unexpected.empty());
  }
  EXPECT_FALSE(w->Changed);
}

// The close box stores the ticks as OK does, also after "Annuller" was answered "Annuller" (the
// window went on as before); "Nulstil" with "Ja" removes every foreign figure of the customer.
TEST_F(UdlandKomponenter, TheCloseBoxStoresAndNulstilRemovesTheForeignData) {
  const std::string path = MakeKunde(Couple);
  for (bool annullerFoerst : {false, true}) {
    SCOPED_TRACE(annullerFoerst);
    {
      auto w = Oversigt();
      Tick(*w, 2, 1, true);
      QTimer::singleShot(0, w.get(), [&] {
        if (annullerFoerst) {
          Prompt->Answers = {TModalResult::mrCancel};
          w->TQCancel1Click();
          EXPECT_EQ(w->ModalResult(), TModalResult::mrNone) << "Annuller to the question keeps the window";
        }
        w->close();
      });
      EXPECT_EQ(w->ShowModal(), TModalResult::mrOk);
    }
    TPrvdZediKundeObj& z = Form->Session.ZediKunde();
    ASSERT_TRUE(z.UdlandActive && z.UdlandObj);
    EXPECT_EQ(z.UdlandObj->Record[19], 1);
    EXPECT_EQ(Form->Session.Kunde().GetKomponentMark(), 1);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->Session.ZediKunde().UdlandObj) << "the close box saved the customer";
    EXPECT_EQ(Form->Session.ZediKunde().UdlandObj->Record[19], 1);
    auto tom = Oversigt();
    Tick(*tom, 2, 1, false);
    tom->TQOk1Click();
  }
  {
    auto w = Oversigt();
    Tick(*w, 1, 4, true);
    w->TQOk1Click();
  }
  ASSERT_TRUE(Form->Session.ZediKunde().UdlandActive);
  auto w = Oversigt();
  Prompt->Answers = {TModalResult::mrNo};
  Prompt->Questions.clear();
  w->NulStilBtnClick();
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Ønsker du at slette alle underspecifikationer vedr. udland?"});
  EXPECT_EQ(w->ModalResult(), TModalResult::mrNone) << "Nej keeps everything";
  EXPECT_TRUE(Form->Session.ZediKunde().UdlandActive);
  Prompt->Answers = {TModalResult::mrYes};
  w->NulStilBtnClick();
  EXPECT_EQ(w->ModalResult(), TModalResult::mrOk);
  EXPECT_FALSE(Form->Session.ZediKunde().UdlandActive);
  EXPECT_EQ(Form->Session.Kunde().GetKomponentMark(), 0);
  w.reset();
  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_FALSE(Form->Session.ZediKunde().UdlandActive) << "the reset was saved";
}

}  // namespace
