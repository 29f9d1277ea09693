// The entry windows of special tax liability: losses not yet used, limited liability, part-year
// liability with full-year amounts and the shifted income year.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "indtastningfixture.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/tabs.h"
#include "base/tpstring.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxmodule/entry/forskudt.h"
#include "taxmodule/entry/ubegrind.h"
#include "taxmodule/entry/uperiind.h"
#include "taxmodule/entry/uuudnytu.h"

namespace {

class SaerligTest : public IndtastningTest {
protected:
  static void Limited(TStamdataRec& r) { r.FBegrSkpl = 1; }
  // Person 1 liable 1.7.-31.12.2009 with the amounts converted.
  static void PartYearCouple(TStamdataRec& r) {
    Couple(r);
    PartYear1(r);
  }
  static void FullYearEntered1(TStamdataRec& r) {
    PartYear1(r);
    r.DelAarPsl14[0] = 1;
  }
  std::vector<int> ShownColumns(TfTqZediInd& w, int page = -1) {
    TEntryGrid& g = page < 0 ? w.Grid() : w.Grid(page);
    std::vector<int> shown;
    for (int col = 1; col <= 8; ++col)
      if (!g.IsColHidden(col)) shown.push_back(col);
    return shown;
  }
  void Close(TfTqZediInd& w) {
    EXPECT_TRUE(w.close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(SaerligTest, EachWindowIsRegisteredAndOpensFromItsAction) {
  MakeKunde([](TStamdataRec& r) { Limited(r), FullYearEntered1(r); });
  const std::pair<TVindueArt, const char*> windows[] = {{TVindueArt::UudnytInd, "Uudnyttede underskud"},
                                                        {TVindueArt::BegrInd, "Begrænset skattepligtige"},
                                                        {TVindueArt::PeriInd, "Delårsskattepligt, § 14 stk. 2"},
                                                        {TVindueArt::ForskudtAar, "Bagudforskudt indkomstår"}};
  for (const auto& [art, caption] : windows) {
    SCOPED_TRACE(caption);
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(art));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), caption);
  }
}

TEST_F(SaerligTest, LossGroupsAreSummedAndANegativeReturnCarriesNothing) {
  MakeKunde(nullptr);
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  f.NoteBook->setCurrentIndex(1);
  ASSERT_EQ(f.FPage, 1);
  auto row = [&f](int tekst) { return f.FindRowByField(tekst); };
  ASSERT_TRUE(Type(f, row(1892), 3, "10.000"));
  ASSERT_TRUE(Type(f, row(2892), 3, "5.000"));
  EXPECT_EQ(Felt("3892", 1, 1), 15000);
  EXPECT_EQ(Felt("0892", 1, 1), 15000);
  EXPECT_EQ(f.Grid().Number(row(892), 3), 15000);
  ASSERT_TRUE(Type(f, row(2892), 3, "0"));
  EXPECT_EQ(Felt("3892", 1, 1), 10000);
  EXPECT_EQ(Felt("0892", 1, 1), 0);
  ASSERT_TRUE(Type(f, row(9001), 3, "3.000"));
  ASSERT_TRUE(Type(f, row(9002), 3, "-5.000"));
  EXPECT_EQ(Felt("9000", 1, 1), 0);
  ASSERT_TRUE(Type(f, row(9002), 3, "1.000"));
  EXPECT_EQ(Felt("9000", 1, 1), 4000);
  EXPECT_EQ(f.Grid().Number(row(9000), 3), 4000);
}

TEST_F(SaerligTest, APolicyNumberOfTwentyThreeCharactersIsKeptThroughSaveAndReopen) {
  const std::string path = MakeKunde(Couple);
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  f.NoteBook->setCurrentIndex(1);
  const int row = f.FindRowByField(9013);
  ASSERT_EQ(row, 20);
  const std::string police = "ABC-1234567890-XYZ-0001";
  ASSERT_EQ(police.size(), 23u);
  Form->SetDataChanged(false);
  EXPECT_TRUE(Type(f, row, 6, police));
  TEntryGrid& g = f.Grid();
  ASSERT_TRUE(g.SetActiveCell(row, 6));
  for (char c : police) g.KeyChar(std::string(1, c));
  g.KeyChar("9");
  EXPECT_EQ(g.EditText(), police) << "a 24th character";
  g.StopEditing(false);
  EXPECT_TRUE(Form->IsDataChanged());
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[1].Get(), police);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[0].Get(), "");
  EXPECT_TRUE(g.IsLocked(row, 7));
  Close(f);
  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Tekst("9013").Value[1].Get(), police);
  TfuUdnytInd& again = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  again.NoteBook->setCurrentIndex(1);
  EXPECT_EQ(again.Grid().Cell(row, 6).Text, police);
}

// "Begrænset skattepligtige" says above its grid that it holds only the fields special to limited
// liability, whole and on the grid's page.
TEST_F(SaerligTest, LimitedLiabilityFormHasItsPanelAboveTheGrid) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  QApplication::processEvents();
  ASSERT_NE(f.InfoPanel, nullptr);
  EXPECT_EQ(f.InfoPanel->text().toStdString(),
            "Dette skærmbillede indeholder kun de felter, der er specielle for begrænset skattepligt. Øvrige "
            "indkomster indtastes på sædvanlig vis i de øvrige skærmbilleder. Fx. indtastes AM-bidragspligtig løn i "
            "felt 201 i skærmbilledet for Personlig Indkomst.");
  EXPECT_EQ(f.NoteBook->tabText(0).toStdString(), "&Beløbsfelter");
  EXPECT_EQ(f.NoteBook->currentIndex(), 0);
  EXPECT_TRUE(f.InfoPanel->isVisible());
  const QWidget& tabel = f.Table(0);
  EXPECT_TRUE(tabel.isVisible());
  EXPECT_LE(f.InfoPanel->mapTo(&f, QPoint(0, f.InfoPanel->height())).y(), tabel.mapTo(&f, QPoint(0, 0)).y());
  EXPECT_GE(f.InfoPanel->height(), f.InfoPanel->heightForWidth(f.InfoPanel->width()));
  // The grid still takes its rows.
  EXPECT_EQ(f.FindRowByField(142), 17);
  SaveScreenshot(&f, "begrind_panel");
}

TEST_F(SaerligTest, LimitedLiabilityYesNoRowStoresThePersonsFlag) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  const int row = f.FindRowByField(142);
  ASSERT_EQ(row, 17);
  EXPECT_EQ(f.Grid().Cell(row, 6).Text, "Nej");
  Form->SetDataChanged(false);
  ASSERT_TRUE(f.Grid().SetActiveCell(row, 6));
  ASSERT_TRUE(f.Grid().KeyChar("j"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("0142").Value[1], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("0142").Value[0], 0);
  EXPECT_TRUE(Form->IsDataChanged());
}

TEST_F(SaerligTest, APartYearPersonsConvertedAmountAndTheLockedFullYearCells) {
  const std::string path = MakeKunde([](TStamdataRec& r) {
    PartYearCouple(r);
    Limited(r);
    r.BegrDelAarOmregning[0] = 1;
  });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  SaveScreenshot(&f, "begrind_par_delaar");
  ASSERT_TRUE(Type(f, 3, 3, "18.400"));
  ASSERT_TRUE(Type(f, 3, 6, "10.000"));
  EXPECT_EQ(Felt("6204", 1, 1), 18400);
  EXPECT_NEAR(Felt("6204", 1, 2), 18400.0 * 365 / 184, 0.01);
  EXPECT_EQ(Felt("6204", 2, 2), 10000);
  EXPECT_EQ(f.Grid().Number(3, 4), 36500);
  for (int tekst : {559, 142}) {
    SCOPED_TRACE(tekst);
    const int row = f.FindRowByField(tekst);
    EXPECT_TRUE(f.Grid().IsLocked(row, 4));
  }
  Close(f);
  EXPECT_EQ(GemtFelt(path, "6204", 1, 1), 18400);
  EXPECT_NEAR(GemtFelt(path, "6204", 1, 2), 18400.0 * 365 / 184, 0.01);
  EXPECT_EQ(GemtFelt(path, "6204", 2, 1), 10000);
  EXPECT_EQ(GemtFelt(path, "6204", 2, 2), 10000);
}

TEST_F(SaerligTest, AmountsFromTheAccountsModuleLockTheirRows) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  Form->Session.ZediKunde().AfhRegnskabsmodul = true;
  TfBegrInd& b = Open<TfBegrInd>(TVindueArt::BegrInd);
  SaveScreenshot(&b, "begrind_regnskabsmodul");
  EXPECT_EQ(b.Caption(), "Begrænset skattepligtige (Data overført fra Regnskabsmodulet)");
  for (int row = 1; row < b.Grid().RowCount(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(!b.Grid().IsLocked(row, 3), row == 15 || row == 17);
  }
  TfForskudt& f = Open<TfForskudt>(TVindueArt::ForskudtAar);
  SaveScreenshot(&f, "forskudt_regnskabsmodul");
  EXPECT_EQ(f.Caption(), "Bagudforskudt indkomstår (Data overført fra Regnskabsmodulet)");
  for (int row = 1; row <= 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(f.Grid().IsLocked(row, 3));
    EXPECT_TRUE(f.Grid().IsLocked(row, 6));
  }
  TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  EXPECT_EQ(u.Caption(), "Uudnyttede underskud");
  EXPECT_FALSE(u.Grid().IsLocked(1, 3));
}

TEST_F(SaerligTest, AChangeOfRow266ClearsOnlyThatPersonsFullYearMark) {
  MakeKunde(Couple);
  TBytePlads& mark = Form->Session.Kunde().RecInd.Bytes("T201");
  mark = TBytePlads{{1, 1}};
  TfForskudt& f = Open<TfForskudt>(TVindueArt::ForskudtAar);
  ASSERT_TRUE(Type(f, f.FindRowByField(917), 6, "1.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[0], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[1], 1);
  ASSERT_TRUE(Type(f, f.FindRowByField(266), 6, "2.000"));
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[0], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("T201").Value[1], 0);
  EXPECT_EQ(Felt("0266", 2, 1), 2000);
}

TEST_F(SaerligTest, ACleanCheckClearsTheNeedOnlyInTheLimitedLiabilityWindow) {
  MakeKunde([](TStamdataRec& r) { Limited(r); });
  TfBegrInd& b = Open<TfBegrInd>(TVindueArt::BegrInd);
  b.AlwaysValid = false;
  EXPECT_TRUE(b.NeedsCheck);
  EXPECT_TRUE(b.CheckEntries());
  EXPECT_FALSE(b.NeedsCheck);
  // Nothing changed since: leaving does not check, so a remark now would not be seen.
  Form->Session.Kunde().RecInd.Belob("0559").SetBel(1, 1, -5);
  Prompt->Questions.clear();
  EXPECT_TRUE(b.RunLeaveCheck());
  EXPECT_TRUE(Prompt->Questions.empty());
  TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  u.AlwaysValid = false;
  EXPECT_TRUE(u.CheckEntries());
  EXPECT_TRUE(u.NeedsCheck) << "the next leave checks again";
}


// The sign check names the form's number 474 for field 455; the cursor goes to row 455.
TEST_F(SaerligTest, ANegativeUnusedLossIsRemarkedOnItsRow) {
  MakeKunde(nullptr);
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  f.AlwaysValid = false;
  const int row = f.FindRowByField(455);
  ASSERT_TRUE(Type(f, row, 3, "-100"));
  ASSERT_TRUE(f.Grid().SetActiveCell(1, 3));
  Prompt->Answers = {TModalResult::mrCancel};
  EXPECT_FALSE(f.RunLeaveCheck());
  ASSERT_FALSE(Prompt->Questions.empty());
  EXPECT_NE(Prompt->Questions.back().find("Fejl 50474"), std::string::npos) << Prompt->Questions.back();
  EXPECT_NE(Prompt->Questions.back().find("felt  474"), std::string::npos);
  EXPECT_EQ(f.Grid().ActiveRow(), row);
  EXPECT_EQ(f.Grid().ActiveCol(), 3);
}

TEST_F(SaerligTest, RemarksPutTheCursorOnTheirRows) {
  struct TCase {
    const char* Name;
    TVindueArt Art;
    uint16_t Remark;
    uint32_t Felt;  // as the check names it
    const char* Negative;  // a field given a negative amount first, or nullptr
    int Page, Row;
  };
  const TCase cases[] = {
      {"50204 af 6204", TVindueArt::BegrInd, 50204, 204, "6204", 0, 3},
      {"50204 af 7204", TVindueArt::BegrInd, 50204, 204, "7204", 0, 5},
      {"51025", TVindueArt::BegrInd, 51025, 1025, nullptr, 0, 7},
      {"20907", TVindueArt::BegrInd, 20907, 0, nullptr, 0, 10},
      {"20910", TVindueArt::BegrInd, 20910, 0, nullptr, 0, 13},
      {"20904", TVindueArt::BegrInd, 20904, 0, nullptr, 0, 15},
      {"50470", TVindueArt::UudnytInd, 50470, 454, nullptr, 0, 1},
      {"805", TVindueArt::UudnytInd, 805, 0, nullptr, 0, 4},
      {"20805", TVindueArt::UudnytInd, 20805, 0, nullptr, 0, 4},
      {"59021", TVindueArt::UudnytInd, 59021, 9021, nullptr, 1, 25},
      {"50892 af 2892", TVindueArt::UudnytInd, 50892, 892, "2892", 1, 7},
      {"50893 uden beløb", TVindueArt::UudnytInd, 50893, 893, nullptr, 1, 14},
      {"50821", TVindueArt::PeriInd, 50821, 821, nullptr, 0, 4},
      {"20650", TVindueArt::PeriInd, 20650, 0, nullptr, 0, 4},
      {"50266 af 7266", TVindueArt::ForskudtAar, 50266, 266, "7266", 0, 2},
      {"20108", TVindueArt::ForskudtAar, 20108, 0, nullptr, 0, 1},
      {"20129", TVindueArt::ForskudtAar, 20129, 0, nullptr, 0, 3},
  };
  MakeKunde([](TStamdataRec& r) { Limited(r), FullYearEntered1(r); });
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TIndRec& rec = Form->Session.Kunde().RecInd;
    for (const char* f : {"6204", "7204", "2892", "7266"}) rec.Belob(f).SetBel(1, 1, 0);
    if (c.Negative) rec.Belob(c.Negative).SetBel(1, 1, -100);
    auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(c.Art));
    ASSERT_NE(w, nullptr);
    TBemaerkning bem;
    bem.Number = c.Remark;
    bem.Felt = c.Felt;
    bem.Person = 1;
    int page = -1, row = -1;
    w->MapRemark(bem, page, row);
    EXPECT_EQ(row, c.Row);
    EXPECT_EQ(page, c.Page);
  }
}

TEST_F(SaerligTest, RemarksAboutTheOtherPageShowItAndFocusTheControl) {
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  struct TCase {
    uint16_t Remark;
    int Person;
    QWidget* Focus;
  };
  const TCase cases[] = {{915, 2, f.comBopal[2]}, {52902, 1, f.comBopal[1]}, {918, 1, f.comSammeBo1},
                         {911, 1, nullptr}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Remark);
    f.NoteBook->setCurrentIndex(0);
    EXPECT_TRUE(static_cast<TfTqZediInd&>(f).FocusRemarkControl(c.Remark, c.Person));
    EXPECT_EQ(f.NoteBook->currentIndex(), 1);
    if (c.Focus && f.isActiveWindow()) { EXPECT_EQ(QApplication::focusWidget(), c.Focus); }
  }
  EXPECT_FALSE(static_cast<TfTqZediInd&>(f).FocusRemarkControl(51025, 1));
}

TEST_F(SaerligTest, TheResidenceOpensTheDividendLimitOnlyWhereItIsEntered) {
  struct TCase {
    int Code;
    bool Enabled;
  };
  const TCase cases[] = {{1, true}, {8, true}, {14, true}, {6, false}};
  MakeKunde([](TStamdataRec& r) { Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  EXPECT_FALSE(f.comBopal[2]->isEnabled()) << "a single customer";
  EXPECT_FALSE(f.edOverUdbyt[2]->isEnabled());
  EXPECT_FALSE(f.Label2->isVisible());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    const int i = FindLandIndex(true, false, c.Code);
    ASSERT_GT(i, 0);
    f.comBopal[1]->setCurrentIndex(i - 1);
    f.comBopalChange(1);
    TLandOplysninger land;
    GetLandOplysninger(true, false, c.Code, true, land);
    int32_t rate = land.SatsUdbytte;
    if (c.Code == 8 || c.Code == 14) GetLandSatsUdbytte(c.Code, rate);
    if (c.Code == 1) rate = 0;
    EXPECT_EQ(f.edOverUdbyt[1]->isEnabled(), c.Enabled);
    EXPECT_EQ(f.edOverUdbyt[1]->text().toStdString(), FloatToShortStr(1, rate));
    EXPECT_TRUE(f.OtherDataChanged);
    f.StoreRows();
    EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2902").Value[0], c.Code);
    EXPECT_EQ(Felt("0754", 1, 1), rate);
  }
}

TEST_F(SaerligTest, TheOtherPageIsKeptThroughSaveAndReopen) {
  const std::string path = MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  f.NoteBook->setCurrentIndex(1);
  f.comSammeBo1->setCurrentIndex(1);
  f.comSkplDk1->setCurrentIndex(1);
  f.edNavn->setText("Revisor Hansen");
  f.edAdr1->setText("Strandvejen 1");
  f.edTlf->setText("12345678");
  f.OtherDataChanged = true;
  Close(f);
  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2107").Value[0], 1);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Bytes("2108").Value[0], 1);
  TfBegrInd& again = Open<TfBegrInd>(TVindueArt::BegrInd);
  EXPECT_EQ(again.edNavn->text().toStdString(), "Revisor Hansen");
  EXPECT_EQ(again.edAdr1->text().toStdString(), "Strandvejen 1");
  EXPECT_EQ(again.edTlf->text().toStdString(), "12345678");
  EXPECT_EQ(again.comSammeBo1->currentIndex(), 1);
}

TEST_F(SaerligTest, MaximisingPlacesThePartYearWindowBelowTheMainWindow) {
  struct TCase {
    const char* Name;
    QRect Main;
    bool MainMax, Fit;
    QRect Expected;
  };
  const QRect work(0, 0, 1280, 1000), form(50, 60, 700, 400);
  const TCase cases[] = {
      {"placed", QRect(10, 0, 1000, 100), false, false, QRect(10, 100, 700, 400)},
      {"fit to the work area", QRect(10, 0, 1000, 100), false, true, QRect(10, 100, 1270, 400)},
      {"as wide as the maximised main window", QRect(0, 0, 1280, 100), true, true, QRect(0, 100, 1280, 400)},
      {"never past the bottom", QRect(0, 0, 1000, 800), false, false, QRect(0, 800, 700, 200)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PlaceBelowMainRect(c.Main, c.MainMax, work, form, c.Fit), c.Expected);
  }
  MakeKunde(FullYearEntered1);
  TfPeriInd& f = Open<TfPeriInd>(TVindueArt::PeriInd);
  EXPECT_TRUE(f.FPlacedBelow);
  EXPECT_EQ(f.minimumWidth(), 640);
  f.WindowStateChanged(Qt::WindowNoState, Qt::WindowMinimized);
  EXPECT_FALSE(f.FPlacedBelow);
  EXPECT_TRUE(f.FPlacedBeforeMinimize);
  f.WindowStateChanged(Qt::WindowMinimized, Qt::WindowNoState);
  EXPECT_FALSE(f.FPlacedBeforeMinimize);
  f.WindowStateChanged(Qt::WindowNoState, Qt::WindowMaximized);
  EXPECT_TRUE(f.FPlacedBelow);
}

TEST_F(SaerligTest, EachWindowShowsThePersonColumnsOfEachKindOfCustomer) {
  struct TCase {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    uint8_t Type;
    std::vector<int> Shown;     // the frame's columns
    std::vector<int> PeriShown;  // the part-year window's
    int Start;                   // the first column of the cursor
    int PeriStart;
  };
  const TCase cases[] = {
      {"enlig_slutskat", nullptr, 1, {1, 2, 3, 8}, {1, 8}, 3, 3},
      {"par_delaar_slutskat", PartYearCouple, 1, {1, 2, 3, 4, 5, 6, 8}, {1, 8}, 3, 3},
      {"par_forskud", Couple, 2, {1, 2, 3, 5, 6}, {1}, 3, 3},
      {"par_skiftet_bo_slutskat",
       [](TStamdataRec& r) {
         Couple(r);
         r.DodPerson = 2;
         r.DodSkifte = 1;
       },
       1, {1, 5, 6, 8}, {1, 8}, 6, 6},
      {"par_helaarsbeloeb_person2_slutskat",
       [](TStamdataRec& r) {
         Couple(r);
         r.SkplStart[1] = EncodeDateNum(1, 7, 2009);
         r.DelAarPsl14[1] = 1;
       },
       1, {1, 2, 3, 5, 6, 8}, {1, 5, 6, 8}, 3, 6},
  };
  const std::pair<TVindueArt, const char*> windows[] = {{TVindueArt::UudnytInd, "uudnytind"},
                                                        {TVindueArt::BegrInd, "begrind"},
                                                        {TVindueArt::PeriInd, "periind"},
                                                        {TVindueArt::ForskudtAar, "forskudt"}};
  for (const TCase& c : cases) {
    MakeKunde(c.Stam, c.Type);
    const bool couple = Form->Session.StamData().Rec.CivilSt == 1;
    int frameWidth = -1;
    for (const auto& [art, name] : windows) {
      SCOPED_TRACE(std::string(name) + "_" + c.Name);
      auto* w = dynamic_cast<TfTqZediInd*>(Form->VisVindue(art));
      ASSERT_NE(w, nullptr);
      SaveScreenshot(w, std::string(name) + "_" + c.Name);
      std::vector<int> shown = c.Shown;
      int start = c.Start;
      if (art == TVindueArt::PeriInd) {
        shown = c.PeriShown;
        start = c.PeriStart;
      }
      if (art == TVindueArt::ForskudtAar) std::erase_if(shown, [](int col) { return col == 2 || col == 5; });
      EXPECT_EQ(ShownColumns(*w), shown);
      // A window that shows no person's amounts has no start cell.
      if (std::ranges::find(shown, 3) != shown.end() || std::ranges::find(shown, 6) != shown.end()) {
        EXPECT_EQ(w->Grid().ActiveCol(), start);
      }
      if (art == TVindueArt::UudnytInd) {
        frameWidth = w->FBaseTextWidth;
        EXPECT_EQ(ShownColumns(*w, 1), shown) << "page 1 takes its layout from page 0";
        w->NoteBook->setCurrentIndex(1);
        EXPECT_EQ(w->Grid(1).ColWidths[0], w->Grid(0).ColWidths[0]) << "the shown page is fitted as page 0";
        SaveScreenshot(w, std::string(name) + "_" + c.Name + "_side2");
      } else if (art == TVindueArt::BegrInd) {
        EXPECT_EQ(w->FBaseTextWidth, frameWidth);
        w->NoteBook->setCurrentIndex(1);
        SaveScreenshot(w, std::string(name) + "_" + c.Name + "_side2");
        w->NoteBook->setCurrentIndex(0);
      } else if (art == TVindueArt::ForskudtAar) {
        // Its sub-specification columns are hidden, but the base width is not widened by them.
        EXPECT_EQ(w->FBaseTextWidth, frameWidth + (couple ? 15 : 0));
      }
    }
  }
}

TEST_F(SaerligTest, TheDividendLimitTakesZeroOrFifteenAndNamesTheResidenceOtherwise) {
  struct TCase {
    const char* Text;
    bool Accepted;
    const char* Shown;
    double Stored;
  };
  const TCase cases[] = {{"", true, "0,0", 0},      {"0", true, "0,0", 0},  {"15", true, "15,0", 15},
                         {"10", false, "0", 0},     {"15,0", true, "15,0", 15}, {"x", false, "0", 0}};
  MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
  TfBegrInd& f = Open<TfBegrInd>(TVindueArt::BegrInd);
  f.NoteBook->setCurrentIndex(1);
  const int ikkeOplyst = FindLandIndex(true, false, cLandIkkeOplyst);
  f.comBopal[2]->setCurrentIndex(ikkeOplyst - 1);
  f.comBopalChange(2);
  ASSERT_TRUE(f.edOverUdbyt[2]->isEnabled());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Prompt->Messages.clear();
    f.edOverUdbyt[2]->setText(c.Text);
    f.edOverUdbytExit(2);
    EXPECT_EQ(f.ValuesValid, c.Accepted);
    EXPECT_EQ(f.edOverUdbyt[2]->text().toStdString(), c.Shown);
    EXPECT_EQ(Felt("0754", 2, 1), c.Stored);
    EXPECT_EQ(Felt("0754", 2, 2), c.Stored);
    if (c.Accepted) {
      EXPECT_TRUE(Prompt->Messages.empty());
    } else {
      ASSERT_FALSE(Prompt->Messages.empty());
      EXPECT_EQ(Prompt->Messages.back(), "Overgrænse for beskatning af udbytter for " +
                                             f.comBopal[2]->currentText().toStdString() + " skal være 0 eller 15!");
      // Neither another page nor closing while the value is refused.
      EXPECT_FALSE(f.NoteBook->OnChanging());
      EXPECT_FALSE(f.close());
    }
  }
  // The window still holds a refused value when the main window takes it down with it: its
  // handlers must not run on the half-destroyed window then.
}

TEST_F(SaerligTest, TheCarryOverReloadsTheRowsAndIsRefusedForAnUnnamedCustomer) {
  const std::string path = MakeKunde(nullptr);
  Form->KonvFolder = std::string(KV_KONVSTUB_DIR) + "/ok";
  // Last year's file where the customer list keeps it; the stand-in library leaves it alone.
  Form->KundelisteMode = true;
  std::filesystem::create_directories(Dir.RootFile("2008"));
  WriteFileBytes(Dir.RootFile("2008/10001.8D1"), "");
  TfuUdnytInd& f = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  ASSERT_TRUE(Type(f, 1, 3, "7.000"));
  ASSERT_TRUE(f.close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
  // The window shows something else than the file holds; the carry-over reads the file again.
  Form->Session.Kunde().RecInd.Belob("0454").SetBel(1, 1, 0);
  Form->SetDataChanged(false);
  u.CopyRecordToRows();
  EXPECT_EQ(u.Grid().Number(1, 3), 0);
  EXPECT_TRUE(u.OverforBtn->isVisible() || !u.isVisible());
  u.OverforBtnClick();
  EXPECT_EQ(u.Grid().Number(1, 3), 7000);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Underskudsdata er nu overført fra 2008");

  Form->KundeUdenNavn = true;
  Prompt->Messages.clear();
  Form->Session.Kunde().RecInd.Belob("0454").SetBel(1, 1, 0);
  u.CopyRecordToRows();
  u.OverforBtnClick();
  EXPECT_EQ(u.Grid().Number(1, 3), 0) << "nothing changes";
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages.back().find("Kundedata er ikke navngivet."), std::string::npos);
  (void)path;
}

// Amounts entered as full-year amounts exclude limited liability, so the two chains are two customers.
TEST_F(SaerligTest, EnterOnTheLastRowLeadsOnAsEachWindowSays) {
  {
    SCOPED_TRACE("part-year with full-year amounts");
    MakeKunde([](TStamdataRec& r) { Couple(r), FullYearEntered1(r); });
    TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
    ASSERT_TRUE(u.Grid().SetActiveCell(6, 3));
    u.NextField();
    EXPECT_EQ(u.FPage, 1) << "the last row of page 0 leads to page 1";
    ASSERT_TRUE(u.Grid().SetActiveCell(26, 3));
    Prompt->Answers = {TModalResult::mrYes};
    u.NextField();
    ASSERT_FALSE(Prompt->Questions.empty());
    EXPECT_EQ(Prompt->Questions.back(), "Gå til delårsskattepligt?");
    auto* p = dynamic_cast<TfPeriInd*>(Form->AabentVindue(TVindueArt::PeriInd));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Grid().ActiveCol(), 3);
    ASSERT_TRUE(p->Grid().SetActiveCell(4, 3));
    Prompt->Answers = {TModalResult::mrYes};
    p->NextField();
    EXPECT_EQ(Prompt->Questions.back(), "Gå til Betalte skatter?");
    EXPECT_NE(Form->AabentVindue(TVindueArt::BetZediInd), nullptr);
    EXPECT_FALSE(Form->WindowJump);
    Form->CloseChildren();
  }
  {
    SCOPED_TRACE("limited liability");
    Prompt->Questions.clear();
    MakeKunde([](TStamdataRec& r) { Couple(r), Limited(r); });
    TfuUdnytInd& u = Open<TfuUdnytInd>(TVindueArt::UudnytInd);
    u.NoteBook->setCurrentIndex(1);
    ASSERT_TRUE(u.Grid().SetActiveCell(26, 6));
    Prompt->Answers = {TModalResult::mrYes};
    u.NextField();
    ASSERT_FALSE(Prompt->Questions.empty());
    EXPECT_EQ(Prompt->Questions.back(), "Gå til begrænset skattepligt?");
    auto* b = dynamic_cast<TfBegrInd*>(Form->AabentVindue(TVindueArt::BegrInd));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Grid().ActiveCol(), 6) << "the same column";
    ASSERT_TRUE(b->Grid().SetActiveCell(17, 3));
    b->NextField();
    EXPECT_EQ(b->NoteBook->currentIndex(), 1) << "the last row leads to the other page";
    EXPECT_FALSE(Form->WindowJump);
  }
}

}  // namespace
