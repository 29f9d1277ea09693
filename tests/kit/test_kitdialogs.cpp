// The folder chooser, the progress windows and the print dialogs.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <unistd.h>

#include "base/osutil.h"
#include "common/fakeprinter.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/dialogs/dirdlg.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/dialogs/uprogres.h"
#include "kit/support/helpfile.h"
#include "kit/widgets/msgdlg.h"
#include "kit/widgets/textwidth.h"

namespace {

std::string Cwd() {
  char b[4096];
  return getcwd(b, sizeof b) ? b : "";
}

class KitDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Prompt = std::make_shared<TScriptedPrompt>();
    Override = std::make_unique<TPromptOverride>(Prompt);
    Base = Dir.File("base");
    std::filesystem::create_directories(Base + "/a/b");
  }
  TTempDir Dir;
  std::string Base;
  std::shared_ptr<TScriptedPrompt> Prompt;
  std::unique_ptr<TPromptOverride> Override;
};

TEST_F(KitDialogTest, ChooserStartsInTheNearestExistingFolder) {
  struct Case {
    std::string start;
    std::string shown;
  };
  const Case cases[] = {{Base + "/a/b", Base + "/a/b"},
                        {Base + "/a/findes/ikke", Base + "/a"},
                        {"", TDirDlg::DefaultRoot()},
                        {"  " + Base + "  ", Base}};
  const std::string before = Cwd();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    TDirDlg dlg;
    dlg.DirStr = c.start;
    std::string shown;
    dlg.RunForm = [&](TDirForm& f) {
      shown = f.Directory();
      return TModalResult::mrOk;
    };
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(dlg.DirStr, c.shown);
    EXPECT_EQ(Cwd(), before);  // the process's folder is given back
  }
  EXPECT_EQ(NearestExistingFolder("/"), "/");
  EXPECT_EQ(NearestExistingFolder("relative/x"), "");
}

TEST_F(KitDialogTest, CreatingAFolderThatExistsWarnsAndStaysInCreateMode) {
  TDirForm f;
  f.EnsureCreated();
  f.SetDirectory(Base);
  f.CreateBtnClick();
  EXPECT_TRUE(f.CreateMode());
  EXPECT_EQ(f.CreateBtn->text(), "&Oversigt");
  EXPECT_FALSE(f.DeleteBtn->isEnabled());
  f.DirEdit->setText("a");
  f.OKBtnClick();
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Kan ikke oprette bibliotek:\n\r    " + Base + "/a"});
  EXPECT_TRUE(f.CreateMode());
  EXPECT_EQ(f.ModalResult(), TModalResult::mrNone);
  f.DirEdit->setText("ny");
  f.OKBtnClick();
  EXPECT_TRUE(std::filesystem::is_directory(Base + "/ny"));
  EXPECT_EQ(f.Directory(), Base + "/ny");
  EXPECT_EQ(f.ModalResult(), TModalResult::mrOk);
  SaveScreenshot(&f, "mappevalg");
}

TEST_F(KitDialogTest, DeletingTheFolderTheListIsOnMovesToItsParent) {
  TDirForm f;
  f.EnsureCreated();
  f.SetDirectory(Base + "/a/b");
  Prompt->Answers = {TModalResult::mrOk};
  f.DeleteBtnClick();
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Slet bibliotek:\n\r\n\r" + Base + "/a/b"});
  EXPECT_FALSE(std::filesystem::exists(Base + "/a/b"));
  EXPECT_EQ(f.Directory(), Base + "/a");
  // A folder that is not empty stays, and the list goes back to it.
  WriteFileBytes(Base + "/a/fil", "x");
  Prompt->Answers = {TModalResult::mrOk};
  f.DeleteBtnClick();
  EXPECT_TRUE(std::filesystem::exists(Base + "/a"));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Kan ikke slette bibliotek:\n\r\n\r" + Base + "/a"});
  EXPECT_EQ(f.Directory(), Base + "/a");
  // A link to a folder is listed as one; "Slet" took the link away (the system's /bin, to usr/bin,
  // went so): it stays, and so does the folder it points to.
  std::filesystem::create_directory(Base + "/maal");
  std::filesystem::create_directory_symlink(Base + "/maal", Base + "/link");
  f.SetDirectory(Base + "/link");
  Prompt->Messages.clear();
  Prompt->Answers = {TModalResult::mrOk};
  f.DeleteBtnClick();
  EXPECT_TRUE(std::filesystem::is_symlink(Base + "/link"));
  EXPECT_TRUE(std::filesystem::is_directory(Base + "/maal"));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Kan ikke slette bibliotek:\n\r\n\r" + Base + "/link"});
}

TEST_F(KitDialogTest, ProgressPercentRoundsHalvesToEven) {
  struct Case {
    int64_t done, total;
    int shown;
  };
  const Case cases[] = {{1, 3, 33}, {2, 3, 67}, {5, 4, -1}, {1, 0, -1}, {1, 8, 12}, {3, 8, 38}, {4, 4, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + "/" + std::to_string(c.total));
    EXPECT_EQ(ProgressPercent(c.done, c.total), c.shown);
  }
  TfProgressDlg dlg;
  dlg.EnsureCreated();
  SetProgress(&dlg, 1, 3);
  EXPECT_EQ(dlg.Gauge1->Progress(), 33);
  SetProgress(&dlg, 5, 4);
  EXPECT_EQ(dlg.Gauge1->Progress(), 33);
}

// A click that arrives while a computation reports its progress starts no second one.
TEST_F(KitDialogTest, NoSecondComputationStartsWhileOneReportsProgress) {
  QPushButton compute("Beregn");
  compute.setGeometry(0, 0, 80, 25);
  compute.show();
  int running = 0, maxRunning = 0, runs = 0;
  bool runningShown = false;
  QObject::connect(&compute, &QPushButton::clicked, [&] {
    ++runs;
    maxRunning = std::max(maxRunning, ++running);
    TfProgressDlg d;
    d.EnsureCreated();
    d.show();
    runningShown = TfProgressDlg::Running();
    for (int i = 1; i <= 3; ++i) {
      if (runs == 1 && i == 1) {  // the user clicks again
        const QPointF at(5, 5), global = compute.mapToGlobal(QPoint(5, 5));
        QApplication::postEvent(&compute, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
        QApplication::postEvent(&compute, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
      }
      SetProgress(&d, i, 3);
    }
    d.hide();
    --running;
  });
  compute.click();
  EXPECT_EQ(runs, 1);
  QApplication::processEvents();
  EXPECT_EQ(maxRunning, 1);
  EXPECT_EQ(runs, 1);  // dropped, as a modal window drops it
  EXPECT_TRUE(runningShown);
  EXPECT_FALSE(TfProgressDlg::Running());
}

// A box the work behind the gauge raises (an error of a list rebuild) takes the user's answer:
// the keys through the box's window as the desktop delivers them, and a click on its button.
TEST_F(KitDialogTest, BoxRaisedUnderTheGaugeTakesItsAnswer) {
  struct Case {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    TModalResult result;
  };
  const Case cases[] = {
      {"Return", [](QMessageBox& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Return); }, TModalResult::mrOk},
      {"Space", [](QMessageBox& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Space); }, TModalResult::mrOk},
      {"Escape", [](QMessageBox& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); }, TModalResult::mrOk},
      {"click on OK",
       [](QMessageBox& f) {
         QWidget* ok = f.buttons().at(0);
         QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&f, ok->rect().center()));
       },
       TModalResult::mrOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfProgressDlg gauge;
    gauge.EnsureCreated();
    gauge.SetCaption("Undersøger kundeliste...");
    gauge.show();
    ASSERT_TRUE(TfProgressDlg::Running());
    EXPECT_GE(gauge.Width(), WindowWidthForTitle(gauge.Caption()));  // the title shown whole
    bool answered = false, forced = false;
    QTimer tries;
    tries.setInterval(20);
    int tried = 0;
    QObject::connect(&tries, &QTimer::timeout, [&] {
      auto* f = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!f) return;
      if (++tried > 10) {  // the box took none of it: end it, the test fails
        forced = true;
        f->done(QMessageBox::Ok);
        return;
      }
      if (f->isVisible() && f->windowHandle() && f->windowHandle()->isExposed()) c.answer(*f);
    });
    tries.start();
    const TModalResult r = MessageDlg("Fejl ved sletning af kunde fra kundeliste", TMsgKind::Error,
                                      TMsgButtons::Ok, TModalResult::mrOk);
    tries.stop();
    answered = !forced;
    EXPECT_TRUE(answered);
    EXPECT_EQ(r, c.result);
    gauge.hide();
  }
  EXPECT_FALSE(TfProgressDlg::Running());
}

// Where the help is not installed a help request says so in plain words, once per request, and
// names the topic asked for; a file outside the help folder is never opened.
TEST_F(KitDialogTest, HelpNotInstalledIsSaidInPlainWords) {
  const std::string folder = Dir.File("help") + "/";
  std::filesystem::create_directories(folder);
  WriteFileBytes(Dir.File("KVSKAT09.chm"), "x");
  const struct {
    const char* Name;
    std::string File;
    long Context;
    std::string Said;
  } cases[] = {
      {"no file, a topic", folder + "KVSKAT09.chm", 2100,
       "Programmets hjælp er ikke installeret, så der kan ikke vises hjælp til emne 2100."},
      {"the contents", folder + "KVSKAT09.chm", 0, "Programmets hjælp er ikke installeret, så der kan ikke vises hjælp."},
      {"a file outside the folder", Dir.File("KVSKAT09.chm"), 5, HelpNotInstalledText(5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    OpenHelpFile(c.File, folder, c.Context);
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{c.Said});
  }
}

TEST_F(KitDialogTest, BackupGaugeFollowsTheCopy) {
  WriteFileBytes(Dir.File("kilde"), std::string(10000, 'x'));
  auto* w = new TfProgres;
  w->Gauge1->MaxValue = 6000;
  BackupProgress() = w;
  uint8_t full = 0;
  EXPECT_FALSE(CopyFileChecked(Dir.File("kilde"), Dir.File("maal"), full, true));
  EXPECT_EQ(w->Gauge1->Progress(), 6000);  // filled, never beyond
  delete w;
  EXPECT_EQ(BackupProgress(), nullptr);
  StepBackupProgress(100);  // without the window: nothing
}


TEST_F(KitDialogTest, PrintDialogReadsBackWhatWasChosen) {
  struct Case {
    const char* name;
    bool confirm;
    int dialogCopies;
    int copies;
    int printer;
  };
  const Case cases[] = {{"three copies", true, 3, 3, 1},
                        {"one copy keeps the printer's count", true, 1, 2, 1},
                        {"cancelled changes nothing", false, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFakePrinter printer;
    TPrinterDlg dlg(printer);
    dlg.MinPage = 1;
    dlg.MaxPage = 9;
    bool shown = false, closed = false;
    dlg.OnShow = [&] { shown = true; };
    dlg.OnClose = [&] { closed = true; };
    dlg.RunSystemDialog = [&](QPrinter& r, std::string& name) {
      EXPECT_EQ(name, "Kontor");
      name = "Kælder";
      r.setCopyCount(c.dialogCopies);
      r.setPrintRange(QPrinter::PageRange);
      r.setFromTo(2, 4);
      return c.confirm;
    };
    EXPECT_EQ(dlg.Execute(), c.confirm);
    EXPECT_TRUE(shown && closed);
    EXPECT_EQ(dlg.Copies(), c.copies);
    EXPECT_EQ(printer.PrinterIndex(), c.printer);
    EXPECT_EQ(printer.CopyCount, c.confirm ? c.copies : 2);
    EXPECT_EQ(dlg.PrintRange, c.confirm ? TPrintRange::prPageNums : TPrintRange::prAllPages);
    EXPECT_EQ(dlg.FromPage, c.confirm ? 2 : 0);
  }
}

TEST_F(KitDialogTest, SetupDialogSelectsThePrinterAndTheWindowsComeBack) {
  QWidget main;
  main.show();
  TFakePrinter printer;
  TPrinterSetupDlg dlg(printer);
  dlg.RunSystemDialog = [&](QPrinter&, std::string& name) {
    EXPECT_FALSE(main.isEnabled());  // the task's windows wait
    name = "Kælder";
    throw std::runtime_error("the dialog failed");
    return true;
  };
  EXPECT_THROW(dlg.Execute(), std::runtime_error);
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(printer.Index, 0);
  dlg.RunSystemDialog = [&](QPrinter&, std::string& name) {
    name = "Kælder";
    return true;
  };
  EXPECT_TRUE(dlg.Execute());
  EXPECT_EQ(printer.Index, 1);
  EXPECT_EQ(CommonDialogPosition(QSize(1024, 768), QSize(400, 300)), QPoint(312, 156));
}

}  // namespace
