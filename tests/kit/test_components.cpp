// The small components: anchor, history box, fixed-decimals field, person choice, control
// texts, buttons and the notice window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "base/regini.h"
#include "base/sysregi.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/controls/chistcbx.h"
#include "kit/controls/ovcpfex.h"
#include "kit/dialogs/cperson.h"
#include "kit/entry/getvisualcontrolstr.h"
#include "kit/windows/canchor.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"
#include "kit/widgets/textwidth.h"

namespace {

class ComponentTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SetApplicationTitle("KV:Zazi 2009 Skattemodul");
  }
  TSettingsSandbox Sandbox;
};

TEST_F(ComponentTest, AnchorHidesWhatLiesRightOfItAndShowsExactlyThatAgain) {
  TForm form;
  form.SetBounds(0, 0, 400, 300);
  auto* left = new QLabel("venstre", &form);
  left->setGeometry(10, 10, 100, 20);
  auto* right = new QLabel("højre", &form);
  right->setGeometry(250, 10, 100, 20);
  auto* hiddenBefore = new QLabel("skjult", &form);
  hiddenBefore->setGeometry(300, 50, 50, 20);
  hiddenBefore->hide();
  auto* below = new QLabel("under", &form);
  below->setGeometry(10, 200, 100, 20);
  TAnchor* anchor = new TAnchor(&form);
  anchor->setGeometry(200, 100, 12, 16);
  anchor->SetHidemode(TAnchor::hmRight);
  anchor->Loaded();
  EXPECT_EQ(form.ClientWidth(), 230);
  EXPECT_EQ(form.ClientHeight(), 300);
  EXPECT_TRUE(right->isHidden());
  EXPECT_FALSE(left->isHidden());
  anchor->SetHidemode(TAnchor::hmNone);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_FALSE(right->isHidden());
  EXPECT_TRUE(hiddenBefore->isHidden());  // was invisible, stays so
  anchor->SetHidemode(TAnchor::hmBoth);
  EXPECT_EQ(form.ClientWidth(), 230);
  EXPECT_EQ(form.ClientHeight(), 110);
  EXPECT_TRUE(below->isHidden());
  EXPECT_TRUE(right->isHidden());
  anchor->SetHidemode(TAnchor::hmBelow);
  EXPECT_EQ(form.ClientWidth(), 400);
  EXPECT_FALSE(right->isHidden());
  EXPECT_TRUE(below->isHidden());
}

TEST_F(ComponentTest, HistoryBoxReadsOnlyItsCountAndStoresEverything) {
  const std::string key = BuildRegKey(ApplicationTitle(), "fDataPlac\\DataSti");
  for (int i = 1; i <= 5; ++i) WriteStrToRegDB(0, key, std::to_string(i), "/data/" + std::to_string(i));
  {
    TForm form;
    form.SetName("fDataPlac");
    auto* box = new THistoryCombo(&form);
    box->HistoryCount = 3;
    box->SetIniSectionName("DataSti");
    EXPECT_EQ(box->count(), 0);  // loads only when file and section are both set
    box->SetIniFileName("KV.INI");
    ASSERT_EQ(box->count(), 3);
    box->Loaded();
    EXPECT_EQ(box->Text(), "/data/1");
    box->SetText("   ");
    box->AddCurrentText();
    box->SetText("/data/2");
    box->AddCurrentText();
    EXPECT_EQ(box->count(), 3);  // blanks and known entries add nothing
    box->SetText("/ny");
    box->AddCurrentText();
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), "/ny");
  }
  EXPECT_EQ(ReadStrFromRegDB(0, key, "1", ""), "/ny");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "4", ""), "/data/3");
  EXPECT_EQ(ReadStrFromRegDB(0, key, "5", ""), "/data/5");  // beyond the items: untouched
}

TEST_F(ComponentTest, HistoryBoxInIniFile) {
  const std::string ini = Sandbox.WindowsFile("HIST.INI");
  WriteIniStr(ini, "Stier", "1", "a");
  WriteIniStr(ini, "Stier", "2", "b");
  TForm form;
  auto* box = new THistoryCombo(&form);
  box->Persistens = THistoryCombo::ptIniFile;
  box->SetIniFileName(ini);
  box->SetIniSectionName("Stier");
  EXPECT_EQ(box->count(), 2);
  box->SetText("c");
  box->AddCurrentText();
  box->SaveHistory();
  EXPECT_EQ(ReadIniStr(ini, "Stier", "1", ""), "c");
  EXPECT_EQ(ReadIniStr(ini, "Stier", "3", ""), "b");
}

TEST_F(ComponentTest, FixedDecimalsFieldShowsTheNumberWithoutTheFocus) {
  TForm form;
  auto* f = new TOvcPictureFieldEx(&form);
  f->SetMask(TPictureMask("iiiiiii.ff", TPictureDataType::pdDouble));
  f->SetEditText("1234,5");
  f->SetDrawThousandSep(true);
  EXPECT_FALSE(f->DrawThousandSep());  // only with fixed decimals
  f->SetDecimalPlacesFixed(true);
  EXPECT_EQ(f->FixedText(), "1234,50");
  f->SetDrawThousandSep(true);
  EXPECT_EQ(f->FixedText(), "1.234,50");
  // A value set in the field is held with its thousands points and shown whole.
  f->SetMask(TPictureMask("iii,iii,iii", TPictureDataType::pdDouble));
  f->SetAsFloat(200000);
  EXPECT_EQ(f->FixedText(), "200.000");
  f->SetEditText("12x");
  EXPECT_EQ(f->FixedText(), "");
  f->SetMask(TPictureMask("iiiiiii.ff", TPictureDataType::pdDouble));
  f->SetEditText("1234,5");
  f->HasFocus = true;
  EXPECT_EQ(f->FixedText(), "");  // the raw text while focused
  f->HasFocus = false;
  f->SetDecimalPlacesFixed(false);
  EXPECT_FALSE(f->DrawThousandSep());
  EXPECT_EQ(f->FixedText(), "");
}

TEST_F(ComponentTest, PersonChoiceShowsNamesAndAnswers) {
  TPersonValg valg;
  EXPECT_EQ(valg.Title(), "Vælg person");
  valg.SetPersonNames("Anna", "");
  std::string caption1, caption2;
  bool helpShown = true;
  valg.OnDialogShown = [&](TfPerson& d) {
    caption1 = d.rbPerson1->text().toStdString();
    caption2 = d.rbPerson2->text().toStdString();
    helpShown = d.btnHelp->isVisible();
    SaveScreenshot(&d, "person-choice");
    d.rbPerson2->setChecked(true);
    d.btnOK->click();
  };
  EXPECT_EQ(valg.Execute(), TModalResult::mrOk);
  EXPECT_EQ(valg.GetChosenPerson(), 2);
  EXPECT_EQ(caption1, "Person 1  (Anna)");
  EXPECT_EQ(caption2, "Person 2  ");
  EXPECT_FALSE(helpShown);

  valg.OnDialogShown = [](TfPerson& d) { d.btnCancel->click(); };
  EXPECT_EQ(valg.Execute(), TModalResult::mrCancel);
  EXPECT_EQ(valg.GetChosenPerson(), 1);
}

TEST_F(ComponentTest, ControlTexts) {
  TForm form;
  auto* edit = new QLineEdit("tekst", &form);
  auto* combo = new QComboBox(&form);
  combo->addItem("valgt");
  auto* check = new QCheckBox(&form);
  check->setChecked(true);
  auto* radio = new QRadioButton(&form);
  auto* field = new TPictureField(&form);
  field->SetEditText("12,5");
  std::string t;
  const std::pair<QWidget*, const char*> cases[] = {
      {edit, "tekst"}, {combo, "valgt"}, {check, "@@TRUE@@"}, {radio, "@@FALSE@@"}, {field, "12,5"}};
  for (auto [w, expected] : cases) {
    SCOPED_TRACE(expected);
    GetVisualControlStr(w, t);
    EXPECT_EQ(t, expected);
  }
  QListWidget list(&form);
  try {
    GetVisualControlStr(&list, t);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "'QListWidget' is unsupported in 'GetVisualControlStr'");
  }
}

TEST_F(ComponentTest, ButtonsKeepTheStandardSizeAtNormalResolution) {
  EXPECT_EQ(TTQBtn::StandardSize(96, true, 100, 40), QSize(75, 25));
  EXPECT_EQ(TTQBtn::StandardSize(120, true, 100, 40), QSize(100, 40));
  EXPECT_EQ(TTQBtn::StandardSize(120, false, 100, 40), QSize(75, 25));
  TForm form;
  TTQBtn::ScreenDpiOverride = 120;
  auto* b = new TTQBtn("&OK", &form);
  b->SetBounds(5, 6, 100, 40);
  EXPECT_EQ(b->geometry(), QRect(5, 6, 100, 40));
  form.Scaled = false;
  b->SetBounds(5, 6, 100, 40);
  EXPECT_EQ(b->geometry(), QRect(5, 6, 75, 25));
  TTQBtn::ScreenDpiOverride = 0;

  TTQBmpBtn::SetNoButtonGlyphs(true);
  TTQBmpBtn plain(TTQBmpBtn::bkOK);
  EXPECT_TRUE(plain.icon().isNull());
  TTQBmpBtn::SetNoButtonGlyphs(false);
}

TEST_F(ComponentTest, BitmapButtonKindsEndAModalDialog) {
  TForm dlg;
  auto* ok = new TTQBmpBtn(TTQBmpBtn::bkOK, "", &dlg);
  EXPECT_EQ(ok->text(), "OK");
  QTimer::singleShot(0, ok, [ok] { ok->click(); });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::mrOk);
  auto* cancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "", &dlg);
  QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::mrCancel);
}

// Escape that no control takes presses the Cancel-kind button, or the button the form names as
// its cancel button.
TEST_F(ComponentTest, EscapePressesTheCancelButton) {
  TForm dlg;
  auto* field = new QLineEdit(&dlg);
  auto* cancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "", &dlg);
  int pressed = 0;
  QObject::connect(cancel, &QPushButton::clicked, [&pressed] { ++pressed; });
  QTimer::singleShot(0, field, [field] {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
  });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::mrCancel);
  EXPECT_EQ(pressed, 1);

  TForm named;
  auto* own = new QPushButton("Annuller", &named);
  named.CancelButton = own;
  QObject::connect(own, &QPushButton::clicked, [&named] { named.SetModalResult(TModalResult::mrAbort); });
  QTimer::singleShot(0, &named, [&named] { QTest::keyClick(&named, Qt::Key_Escape); });
  EXPECT_EQ(named.ShowModal(), TModalResult::mrAbort);
}

TEST_F(ComponentTest, NoticeWidensForALongPathAndRestoresTheCursor) {
  TfPopup popup;
  popup.EnsureCreated();
  const std::string path = "/home/revisor/Dokumenter/Kunder/2009/Meget/Lang/Sti/KUNDE0001234.K09";
  popup.ShowMsg(path);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  const QFontMetrics fm(popup.Label1->font());
  EXPECT_GE(popup.Width() - 60, fm.horizontalAdvance(QString::fromStdString(path)));
  SaveScreenshot(&popup, "notice");
  popup.HideMsg();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(popup.isVisible());
}

// A short notice is still as wide as the desktop needs to show the window's title whole: the
// accounts module's print notice cut its title to "KV:Zazi 20... absmodul".
TEST_F(ComponentTest, TheNoticeShowsItsWholeTitle) {
  TfPopup popup;
  popup.EnsureCreated();
  popup.SetCaption("KV:Zazi 2009 Regnskabsmodul");
  popup.ShowMsg("Udskriver til printer - vent...");
  EXPECT_GE(popup.Width(), WindowWidthForTitle(popup.Caption()));
  popup.HideMsg();
}

// The program has one notice window: the main windows of the modules share it, and freeing it
// while it shows gives the cursor back.
TEST_F(ComponentTest, TheProgramHasOneNoticeWindow) {
  EXPECT_EQ(ProgramPopup(), nullptr);
  TfPopup& first = CreateProgramPopup();
  EXPECT_EQ(&CreateProgramPopup(), &first);
  EXPECT_EQ(ProgramPopup(), &first);
  first.ShowMsg("Opbygger kundeliste...");
  FreeProgramPopup();
  EXPECT_EQ(ProgramPopup(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  FreeProgramPopup();  // harmless when there is none
}

}  // namespace
