// The System menu's settings dialogs: the system setup's round trip through the registry, its
// decimals check, shade, word-processor list, default print definitions and help popup; the
// input and valuation principles with their default codes, the percentage check, the hidden
// placement, Cancel, a stored value outside its list and the widening drop-down.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <filesystem>

#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/settings/principvalg.h"
#include "accounts/settings/uprinstd.h"
#include "accounts/settings/ustdvurd.h"
#include "accounts/settings/usystemsetup.h"
#include "accounts/forms/unote.h"
#include "accounts/output/uplanvlg.h"
#include "accounts/output/utekster.h"
#include "base/prompt.h"
#include "base/sysregi.h"
#include "common/freedwindows.h"
#include "common/officedesktop.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/controls/oicombobox.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "platform/regstore.h"
#include "prmodulfixture.h"

namespace systemdialogertest {

namespace fs = std::filesystem;

const std::string cEgen = "Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Regnskabsmodul\\";

class SettingsDialog : public ::testing::Test {
protected:
  SettingsDialog() : Program(Box.Dir.File("program/kvPr09")) {
    EnsureQtApp();
    fs::create_directories(Box.Dir.Path / "program" / "Indstillinger");
    fs::create_directories(Box.Dir.Path / "program" / "PrintDef");
    OldHelp = Application().OnHelp;
    Application().OnHelp = [this](THelpCommand cmd, long context, const std::string&) {
      if (cmd == THelpCommand::ContextPopup) Asked.push_back(context);
    };
  }
  ~SettingsDialog() override { Application().OnHelp = OldHelp; }
  void Make() { CreatePRSettings(S); }
  // Every file of the registry store.
  std::string Store() const {
    std::string all;
    if (!fs::exists(Box.Dir.Path / "registry")) return all;
    for (const auto& e : fs::recursive_directory_iterator(Box.Dir.Path / "registry"))
      if (e.is_regular_file()) all += e.path().string() + "\n" + ReadFileBytes(e.path().string());
    return all;
  }
  // The desktop has a program for RTF texts ("WORDPAD.EXE") or Word documents.
  void AppPath(const char* exe, const std::string& name) {
    const std::string program = Box.Dir.File(name);
    WriteFileBytes(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    SetDesktopOffice(std::string(exe) == "WORDPAD.EXE" ? TOfficeKind::RtfTekst : TOfficeKind::Tekstbehandling, program);
  }
  template <class D>
  void CancelModal(D& d) {
    QTimer::singleShot(0, &d, [&d] { d.bnxCancel->click(); });
    d.ShowModal();
  }
  int32_t Int(const std::string& section, const std::string& name) {
    return ReadIntFromRegDB(0, cEgen + section, name, -1);
  }

  TSettingsSandbox Box;
  TProgramFileOverride Program;
  TPRStandarderScope Standarder;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TPRKundeSession S;
  std::function<void(THelpCommand, long, const std::string&)> OldHelp;
  std::vector<long> Asked;
};

// ---- System setup ----

TEST_F(SettingsDialog, SetupRoundTripsThroughTheRegistryAndCancelWritesNothing) {
  AppPath("WORDPAD.EXE", "wordpad");
  AppPath("WINWORD.EXE", "word");
  WriteFileBytes(Box.Dir.File("program/PrintDef/Mine.PR"), "x");
  WriteBoolToRegDB(0, cEgen + "Settings", "AlwaysMax", true);
  WriteBoolToRegDB(0, cEgen + "Settings", "VisNoteColumns", false);
  WriteIntToRegDB(0, cEgen + "Print", "BaggrundExAar", 7);
  WriteIntToRegDB(0, cEgen + "Print", "VPapirSpecDec", 2);
  WriteStrToRegDB(0, cEgen + "Print", "DefaultKapName", "C:/gammel/Mine.PR");
  WriteStrToRegDB(0, cEgen + "Print", "WordProcessor", "Wordpad");
  Make();
  {
    std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
    EXPECT_TRUE(d->ChkAlwaysMax->isChecked());
    EXPECT_FALSE(d->chkNote->isChecked());
    EXPECT_TRUE(d->chkVisHint->isChecked());
    EXPECT_EQ(d->ColorTrackBar->value(), 7);
    EXPECT_EQ(d->KursDecimal->text(), "2");
    EXPECT_EQ(d->DefaultKapName->text(), "Mine.PR") << "the name part only";
    EXPECT_EQ(d->DefaultIndName->text(), "Standard.PR");
    ASSERT_EQ(d->lbWordProcessor->count(), 2);
    EXPECT_EQ(d->lbWordProcessor->currentRow(), 0);
    // The word processor as the desktop names it.
    EXPECT_EQ(d->lbWordProcessor->item(1)->text().toStdString(), "Testprogram");
    // Cancel after changes: the store stays byte for byte.
    const std::string before = Store();
    d->chkVisHint->setChecked(false);
    d->ColorTrackBar->setValue(2);
    d->lbWordProcessor->setCurrentRow(1);
    CancelModal(*d);
    EXPECT_EQ(Store(), before);
  }
  {
    std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
    d->chkVisHint->setChecked(false);
    d->chkAutoEnter->setChecked(true);
    d->chkSENr->setChecked(false);
    d->ColorTrackBar->setValue(3);
    d->KursDecimal->setText("1");
    d->DefaultIndName->setText("mine.pr");
    d->lbWordProcessor->setCurrentRow(1);
    d->TQOk1Click();
  }
  EXPECT_FALSE(ReadBoolFromRegDB(0, cEgen + "Settings", "VisHint", true));
  EXPECT_TRUE(ReadBoolFromRegDB(0, cEgen + "Settings", "AutoEnter", false));
  EXPECT_FALSE(ReadBoolFromRegDB(0, cEgen + "Settings", "VisIDColumns", true));
  EXPECT_TRUE(S.AutoEnter) << "the change handler ran";
  EXPECT_EQ(Int("Print", "BaggrundExAar"), 3);
  EXPECT_EQ(Int("Print", "VPapirSpecDec"), 1);
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "DefaultIndName", "?"), "mine.pr");
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "DefaultKapName", "?"), "Mine.PR");
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "WordProcessor", "?"), "Microsoft Word");
  // A new session reads them back into a new dialog.
  TPRKundeSession igen;
  CreatePRSettings(igen);
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, igen));
  EXPECT_FALSE(d->chkVisHint->isChecked());
  EXPECT_FALSE(d->chkSENr->isChecked());
  EXPECT_EQ(d->ColorTrackBar->value(), 3);
  EXPECT_EQ(d->lbWordProcessor->currentRow(), 1);
}

TEST_F(SettingsDialog, DecimalsAreCheckedOnLeavingTheField) {
  Make();
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
  struct {
    const char* Typed;
    const char* After;
    const char* Warning;  // empty: none
  } const cases[] = {
      {"7", "4", "Antal decimaler kan ikke være højere end 4"},
      {"x", "4", "Antal decimaler skal være mellem 0 og 4"},
      {"-1", "0", "Antal decimaler kan ikke være mindre end 0"},
      {"", "4", "Antal decimaler skal være mellem 0 og 4"},
      {"0", "0", ""},
      {"4", "4", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Prompt->Messages.clear();
    d->KursDecimal->setText(QString::fromUtf8(c.Typed));
    d->KursDecimalExit();
    EXPECT_EQ(d->KursDecimal->text().toStdString(), c.After);
    EXPECT_EQ(Prompt->Messages, *c.Warning ? std::vector<std::string>{c.Warning} : std::vector<std::string>{});
  }
  // OK checks a field that was typed in and not yet left.
  Prompt->Messages.clear();
  d->KursDecimal->setText("9");
  d->TQOk1Click();
  EXPECT_EQ(Int("Print", "VPapirSpecDec"), 4);
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Antal decimaler kan ikke være højere end 4"});
}

TEST_F(SettingsDialog, TheSampleShowsTheShadeOfThePosition) {
  Make();
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
  for (const auto& [pos, grey] : std::vector<std::pair<int, int>>{{0, 255}, {3, 179}, {5, 128}, {10, 0}}) {
    SCOPED_TRACE(pos);
    d->ColorTrackBar->setValue(pos);
    const QColor c = d->pnlColor->palette().color(QPalette::Window);
    EXPECT_EQ(c.red(), grey);
    EXPECT_EQ(c.green(), grey);
    EXPECT_EQ(c.blue(), grey);
  }
  d->ColorTrackBar->setValue(3);
  d->show();
  SaveScreenshot(d.get(), "systemsetup");
}

TEST_F(SettingsDialog, OnlyWordpadInstalledGivesOneItemAndOKStoresIt) {
  AppPath("WORDPAD.EXE", "wordpad");
  WriteStrToRegDB(0, cEgen + "Print", "WordProcessor", "Microsoft Word");
  Make();
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
  ASSERT_EQ(d->lbWordProcessor->count(), 1);
  // Shown as what the route does here, stored by its name.
  EXPECT_EQ(d->lbWordProcessor->item(0)->text().toStdString(), "Programmets egen visning (tekster i Testprogram)");
  EXPECT_EQ(d->lbWordProcessor->item(0)->data(Qt::UserRole).toString().toStdString(), "Wordpad");
  EXPECT_EQ(d->lbWordProcessor->currentRow(), -1);
  d->TQOk1Click();
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "WordProcessor", "?"), "Wordpad");
  // With nothing installed the setting stays.
  RemoveDesktopOffice(TOfficeKind::RtfTekst);
  WriteStrToRegDB(0, cEgen + "Print", "WordProcessor", "Microsoft Word");
  TPRKundeSession s;
  CreatePRSettings(s);
  std::unique_ptr<TfSystemSetup> e(CreateForm<TfSystemSetup>(nullptr, s));
  EXPECT_EQ(e->lbWordProcessor->count(), 0);
  e->TQOk1Click();
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "WordProcessor", "?"), "Microsoft Word");
}

TEST_F(SettingsDialog, ADefaultPrintDefinitionMissingFromPrintDefIsStoredEmpty) {
  WriteFileBytes(Box.Dir.File("program/PrintDef/Mine.PR"), "x");
  Make();
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
  d->DefaultIndName->setText("Mine.PR");
  d->DefaultForName->setText("Borte.PR");
  d->DefaultKapName->setText("");
  d->TQOk1Click();
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "DefaultIndName", "?"), "Mine.PR");
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "DefaultForName", "?"), "");
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "Print", "DefaultKapName", "?"), "");
  // "Hent standard" offers the folder, preset with an existing name only, and takes the name.
  std::vector<std::string> asked;
  d->ChooseFile = [&](const std::string& title, const std::string& folder, const std::string& preset) {
    asked = {title, folder, preset};
    return folder + "/Mine.PR";
  };
  d->ForBtn->click();
  EXPECT_EQ(asked, (std::vector<std::string>{"Hent udskriftstandard for formueopgørelse",
                                             Box.Dir.File("program/PrintDef"), ""}));
  EXPECT_EQ(d->DefaultForName->text(), "Mine.PR");
  d->IndBtn->click();
  EXPECT_EQ(asked[2], "Mine.PR");
}

TEST_F(SettingsDialog, WhatIsThisOnTheWindowChecksAsksForTheirGroup) {
  Make();
  std::unique_ptr<TfSystemSetup> d(CreateForm<TfSystemSetup>(nullptr, S));
  d->show();
  for (QCheckBox* c : d->gbVindue->findChildren<QCheckBox*>()) WhatsThisClick(c);
  EXPECT_EQ(Asked, std::vector<long>(7, 4305));
  Asked.clear();
  WhatsThisClick(d->lbWordProcessor);
  WhatsThisClick(d->gbSpecifikation);
  WhatsThisClick(d->KursDecimal);  // an entry field without a tag shows nothing
  EXPECT_EQ(Asked, (std::vector<long>{4310, 4301}));
  EXPECT_EQ(d->HelpContext, 4300);
}

// ---- Principles ----

TEST_F(SettingsDialog, WithNoStoredSettingsOKWritesTheFirstItemsAndCodeOne) {
  Make();
  PRStandarder().AktInput = 9;
  PRStandarder().EjdVurd = 9;
  std::unique_ptr<TfPrinStd> p(CreateForm<TfPrinStd>(nullptr, S));
  p->show();
  for (const TPrincipValg& v : p->Valg) EXPECT_EQ(v.Combo->currentIndex(), 0) << v.Setting;
  p->OKClick();
  for (const TPrincipValg& v : p->Valg) {
    EXPECT_EQ(Int("InputPrincip", v.Setting), 0) << v.Setting;
    EXPECT_EQ(PRStandarder().*v.Kode, 1) << v.Setting;
  }
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  d->show();
  for (const TPrincipValg& v : d->Valg) EXPECT_EQ(v.Combo->currentIndex(), 0) << v.Setting;
  EXPECT_EQ(d->SkattePctNuAar->text(), "0");
  d->OKClick();
  for (const TPrincipValg& v : d->Valg) {
    EXPECT_EQ(Int("VurderingsPrincip", v.Setting), 0) << v.Setting;
    EXPECT_EQ(PRStandarder().*v.Kode, 1) << v.Setting;
  }
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "VurderingsPrincip", "UdsZediPctNuAar", "?"), "0");
}

TEST_F(SettingsDialog, ValuationChoicesPercentagesAndTheHiddenPlacement) {
  WriteIntToRegDB(0, cEgen + "VurderingsPrincip", "PlacUdsZedi", 1);
  WriteIntToRegDB(0, cEgen + "VurderingsPrincip", "EjdVurd", 7);  // outside its list
  WriteStrToRegDB(0, cEgen + "VurderingsPrincip", "UdsZediPctExAar", "22,5");
  Make();
  PRStandarder().EjdVurd = 9;
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  d->show();
  EXPECT_TRUE(d->PlaceringUdskZedi->isHidden());
  EXPECT_EQ(d->PlaceringUdskZedi->currentIndex(), 1);
  EXPECT_EQ(d->EjdPrincip->currentIndex(), -1);
  EXPECT_EQ(d->SkattePctExAar->text(), "22,5");
  d->UdsVurd->setCurrentIndex(d->UdsVurd->findText("Personlige skatter/kapitalforklaring afrundet til tusind kr."));
  d->SkattePctNuAar->setText("120");
  d->OKClick();
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "VurderingsPrincip", "UdsZediPctNuAar", "?"), "100")
      << "the field being left is checked first";
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Skatteprocenten kan ikke være højere end 100"});
  EXPECT_EQ(PRStandarder().UdsZediPctNuAar, 100);
  EXPECT_EQ(Int("VurderingsPrincip", "UdsZediVurd"), 4);
  EXPECT_EQ(PRStandarder().UdsZediVurd, 5);
  EXPECT_EQ(Int("VurderingsPrincip", "PlacUdsZedi"), 1);
  EXPECT_EQ(PRStandarder().PlacUdsZedi, 2);
  EXPECT_EQ(Int("VurderingsPrincip", "EjdVurd"), 7) << "a box showing nothing keeps its setting";
  EXPECT_EQ(PRStandarder().EjdVurd, 9);
  EXPECT_EQ(PRStandarder().UdsZediPctExAar, 22.5);
}

TEST_F(SettingsDialog, PercentagesAreCheckedOnLeavingTheField) {
  Make();
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  struct {
    const char* Typed;
    const char* After;
    const char* Warning;
  } const cases[] = {
      {"120", "100", "Skatteprocenten kan ikke være højere end 100"},
      {"-3", "0", "Skatteprocenten kan ikke være mindre end 0"},
      {"25,5", "25,5", ""},
      {"100", "100", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    Prompt->Messages.clear();
    d->SkattePctNuAar->setText(QString::fromUtf8(c.Typed));
    d->SkattePctExit(d->SkattePctNuAar);
    EXPECT_EQ(d->SkattePctNuAar->text().toStdString(), c.After);
    EXPECT_EQ(Prompt->Messages, *c.Warning ? std::vector<std::string>{c.Warning} : std::vector<std::string>{});
  }
  d->SkattePctNuAar->setText("30");
  d->OKClick();
  EXPECT_EQ(ReadStrFromRegDB(0, cEgen + "VurderingsPrincip", "UdsZediPctNuAar", "?"), "30");
  EXPECT_EQ(PRStandarder().UdsZediPctNuAar, 30);
}

TEST_F(SettingsDialog, CancelChangesNoSettingAndNoCode) {
  WriteIntToRegDB(0, cEgen + "InputPrincip", "AktInput", 1);
  Make();
  const TPRStandarder before = PRStandarder();
  const std::string store = Store();
  std::unique_ptr<TfPrinStd> p(CreateForm<TfPrinStd>(nullptr, S));
  p->show();
  p->AktPrincip->setCurrentIndex(0);
  CancelModal(*p);
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  d->show();
  d->HenVurd->setCurrentIndex(1);
  d->SkattePctNuAar->setText("12");
  CancelModal(*d);
  EXPECT_EQ(Store(), store);
  EXPECT_EQ(PRStandarder().AktInput, before.AktInput);
  EXPECT_EQ(PRStandarder().AktInput, 2);
  EXPECT_EQ(PRStandarder().HenlagVurd, before.HenlagVurd);
  EXPECT_EQ(PRStandarder().UdsZediPctNuAar, before.UdsZediPctNuAar);
}

TEST_F(SettingsDialog, TheDeferredTaxDropDownIsAsWideAsItsLongestText) {
  Make();
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  d->show();
  const QFontMetrics fm(d->UdsVurd->font());
  const int longest = fm.horizontalAdvance("Personlige skatter/kapitalforklaring afrundet til tusind kr.");
  ASSERT_LT(d->UdsVurd->width(), longest + 10) << "the box itself is narrower";
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(d->UdsVurd, &in);
  EXPECT_GE(d->UdsVurd->view()->minimumWidth(), longest + 10);
  EXPECT_EQ(d->UdsVurd->view()->minimumWidth(), d->UdsVurd->DropDownWidth());
  // A list longer than the drop-down shows leaves room for the scroll bar too.
  TOIComboBox box;
  box.setFixedWidth(50);
  box.setMaxVisibleItems(2);
  for (const char* t : {"a", "b", "en lang tekst"}) box.addItem(t);
  EXPECT_EQ(box.DropDownWidth(), QFontMetrics(box.font()).horizontalAdvance("en lang tekst") + 10 +
                                     box.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  SaveScreenshot(d.get(), "stdvurd");
}

TEST_F(SettingsDialog, WhatIsThisInThePrinciples) {
  Make();
  std::unique_ptr<TfPrinStd> p(CreateForm<TfPrinStd>(nullptr, S));
  std::unique_ptr<TfStdVurd> d(CreateForm<TfStdVurd>(nullptr, S));
  for (QWidget* w : std::vector<QWidget*>{p->UdsPrincip, p->UdsPrincip->parentWidget(), p->AktPrincip->parentWidget(),
                                          d->SkattePctExAar, d->EjdPrincip->parentWidget(), d->UdsVurd})
    WhatsThisClick(w);
  EXPECT_EQ(Asked, (std::vector<long>{9102, 8500, 8425, 8420, 8422}));
  EXPECT_EQ(p->HelpContext, 8400);
  EXPECT_EQ(d->HelpContext, 8410);
}

// ---- From the main window ----

TEST_F(PRModulTest, TheSystemMenuOpensTheSettingsDialogs) {
  RegisterSystemSetup();
  RegisterPrinStd();
  RegisterStdVurd();
  MakeKunde();
  Open();
  for (const char* item : {"miSystemSetup", "miInputprincip", "miVurderingsprincip"}) {
    SCOPED_TRACE(item);
    QAction* a = Form->Handling(item);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    std::string caption;
    QTimer::singleShot(0, Form.get(), [&caption] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TfTQDlg*>(w); d && d->IsModal()) {
          caption = d->Caption();
          d->bnxCancel->click();
        }
    });
    a->trigger();
    EXPECT_NE(caption, "");
  }
}

// A file dialog, or a name asked for, in the accounts module over a window that is freed while it
// waits (the module's end, told by the tax module): the dialog goes with its window and what asked
// for it gets no answer, never a dialog freed twice.
TEST_F(SettingsDialog, ADialogOverAWindowFreedWhileItWaitsGoesWithItAndAnswersNothing) {
  Make();
  S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"the set-up's print definition",
       [this] { return static_cast<QWidget*>(CreateForm<TfSystemSetup>(nullptr, S)); },
       [](QWidget* w) {
         auto* edit = w->findChild<QLineEdit*>();
         static_cast<TfSystemSetup*>(w)->HentStandard(edit, "Hent standard");
         return std::string();
       }},
      {"a new text's name",
       [this] { return static_cast<QWidget*>(CreateForm<TfTekster>(nullptr, S)); },
       [](QWidget* w) {
         std::string name = "x";
         const bool ok = static_cast<TfTekster*>(w)->AskName("Ny tekst", "Navn:", name);
         return ok ? name : std::string();
       }},
  });
}

// The note and a plan's choice over a window that is freed while they wait (the module's end):
// each goes with it and answers nothing, so the list that asked writes no note into what it shows.
TEST_F(SettingsDialog, AFormOverAWindowFreedWhileItWaitsGoesWithItAndAnswersNothing) {
  const auto window = [] { return static_cast<QWidget*>(CreateForm<TForm>(nullptr)); };
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"a note", window,
       [](QWidget* w) {
         std::vector<std::string> lines = {"første"};
         return RunNote(w, lines) ? std::string("answered") : std::string();
       }},
      {"a plan's choice", window,
       [](QWidget* w) {
         int index = 0;
         return ChoosePlanModal(w, {"Plan A", "Plan B"}, index) ? std::string("answered") : std::string();
       }},
  });
}

}  // namespace systemdialogertest
