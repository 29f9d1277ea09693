// The foreign income overview and its line forms on a customer made as a user would make it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <fstream>
#include <iterator>

#include "common/qtapp.h"
#include "indtastningfixture.h"
#include "modalanswers.h"
#include "taxcalc/udlandindtastning.h"
#include "taxcalc/udlandkomp.h"
#include "taxmodule/sdimain.h"
#include "taxmodule/uunderu1.h"
#include "taxmodule/uunderu2.h"
#include "taxmodule/uunderu3.h"
#include "taxmodule/uunderu4.h"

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
    int width;
  } cases[] = {{0, {1}, 459}, {1, {1, 2}, 389}, {2, {1, 3}, 389}, {3, {1, 2, 3, 4}, 249},
               {4, {3, 4}, 389}, {5, {3}, 459}, {6, {1, 2, 3}, 319}, {7, {1, 3, 4}, 319}, {9, {1, 2, 3, 4}, 249}};
  TUdlandKompRec rec;
  InitVirkBeregningRecord(rec);
  for (auto& c : cases) {
    std::unique_ptr<TfUnderUdland4> f(CreateForm<TfUnderUdland4>(nullptr, Form->Session, rec, c.mode, 4));
    std::vector<int> shown;
    for (int col = 1; col <= 4; ++col)
      if (!f->Model.IsColHidden(col)) shown.push_back(col);
    EXPECT_EQ(shown, c.shown) << c.mode;
    EXPECT_EQ(f->Model.ColWidths[0], c.width) << c.mode;
    if (c.mode == 6) SaveScreenshot(f.get(), "udland_dis");
  }
}

}  // namespace
