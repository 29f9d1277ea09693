// A customer's life in the main window: new, save, open, change, close with and without saving,
// and the saves that must not pass for saved or leave half a file.
#include <QTimer>
#include <QApplication>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/kundefilskader.h"
#include "common/qtapp.h"
#include "common/unprivileged.h"
#include "platform/folders.h"
#include "platform/osinfo.h"
#include "base/numdate.h"
#include "modalanswers.h"
#include "shellfixture.h"
#include "taxmodule/customers/unytkundenr.h"
#include "taxmodule/customers/utastnr.h"
#include "taxmodule/shell/standarddialoger.h"
#include "kit/controls/chistcbx.h"
#include <QLineEdit>
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/uprogres.h"
#include "kit/windows/upopup.h"
#include "base/exception.h"
#include "base/sysmulti.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"

namespace fs = std::filesystem;

TEST_F(ShellTest, NewCustomerSavedUnderItsNumberAndReopened) {
  MakeForm();
  const std::string path = MakeKunde("12345.9D1", 412000);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_FALSE(Form->IsDataChanged());
  EXPECT_FALSE(Form->KundeUdenNavn);
  EXPECT_EQ(Form->ChosenKundeFil(), "12345.9D1");
  // No working copy is left beside the customer files.
  for (const auto& e : fs::directory_iterator(Dir.DataFolder()))
    EXPECT_TRUE(e.path().filename() == "12345.9D1" || e.path().extension() == ".LCK") << e.path();

  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_TRUE(Form->KundeOk);
  EXPECT_EQ(Loen(1), 412000);
  EXPECT_EQ(Form->Session.StamData().Rec.Navn1.Get(), "Test Person");
  EXPECT_EQ(Form->Session.StamData().Rec.RetOpr.Get(), "TST");
}

// A new customer starts with the year's rate for limited tax liability: the master-data window
// gets it for both persons before anything is computed.
TEST_F(ShellTest, NewCustomerStartsWithTheYearsLimitedLiabilityRate) {
  MakeForm();
  double vist[2] = {-1, -1};
  VinduesFabrikker().StamData = [&vist](TStamdataRec& rec, bool& changed) {
    vist[0] = rec.BegrPct[0];
    vist[1] = rec.BegrPct[1];
    changed = false;
    return false;
  };
  Form->miNewClick();
  EXPECT_EQ(vist[0], 24.0);
  EXPECT_EQ(vist[1], 24.0);
}

// A components record stored with the customer: opening it brings its results into the tax
// record, so the income for business taxation of a country under the business tax scheme is
// there before anything is computed.
TEST_F(ShellTest, ComponentsRecordIsTransferredWhenTheCustomerOpens) {
  MakeForm();
  const std::string path = MakeKunde("12346.9D1");
  auto rec = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*rec);
  rec->SetSektionFlag(5, 1, 1);
  rec->Land(5).SetBel(766, 1, 1, 100000);
  rec->Land(5).SetBel(766, 1, 2, 100000);
  TKundeSession& s = Form->Session;
  StoreVirkBeregningRecord(*rec, s.ZediKunde(), s.Kunde());
  s.Kunde().RecInd.Bytes("0184").Value[0] = 1;
  ASSERT_TRUE(SaveZediKunde(s, path, s.Kunde()));
  ASSERT_EQ(s.Kunde().RecInd.Belob("0291").GetBel(1, 1), 0);

  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0291").GetBel(1, 1), 100000);
  EXPECT_EQ(Form->Session.Kunde().RecInd.Belob("0291").GetBel(1, 2), 100000);
  EXPECT_EQ(Form->Session.Kunde().GetKomponentMark(), 1);
  EXPECT_EQ(Loen(1), 300000);
}

// Answering No restores the file as it was loaded, although the entry form wrote into it;
// answering Yes keeps the change, and the customer reopens with it.
struct TLukCase {
  const char* Name;
  TModalResult Answer;
  bool FileUnchanged;
  double AmountAfterReopen;
};

// Printed by name: GoogleTest would otherwise print the case's bytes, its padding among them.
void PrintTo(const TLukCase& c, std::ostream* os) { *os << c.Name; }

class CloseAnswerTest : public ShellTest, public ::testing::WithParamInterface<TLukCase> {};

TEST_P(CloseAnswerTest, ChangedCustomerClosed) {
  const TLukCase& c = GetParam();
  MakeForm();
  const std::string path = MakeKunde("20001.9D1", 300000);
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  const std::string before = ReadFileBytes(path);
  EntryFormWrites(333333);
  ASSERT_NE(ReadFileBytes(path), before);

  Prompt->Answers = {c.Answer};
  Form->miCloseFileClick();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_NE(Prompt->Questions[0].find("Kundedata er ændret, men ikke gemt."), std::string::npos);
  EXPECT_EQ(ReadFileBytes(path) == before, c.FileUnchanged);
  EXPECT_TRUE(Form->ChosenKundeFil().empty());
  EXPECT_FALSE(Form->IsDataChanged());

  MakeForm();
  Form->OpenKunde(path, true);
  EXPECT_EQ(Loen(1), c.AmountAfterReopen);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseAnswerTest,
                         ::testing::Values(TLukCase{"No", TModalResult::mrNo, true, 300000},
                                           TLukCase{"Yes", TModalResult::mrYes, false, 333333}),
                         [](const auto& i) { return std::string(i.param.Name); });

TEST_F(ShellTest, CloseCancelledKeepsTheCustomerOpenAndChanged) {
  MakeForm();
  const std::string path = MakeKunde("20002.9D1");
  EntryFormWrites(1000);
  Prompt->Answers = {TModalResult::mrCancel};
  Form->miCloseFileClick();
  EXPECT_EQ(Form->ChosenKundeFil(), "20002.9D1");
  EXPECT_TRUE(Form->IsDataChanged());
}

// A save without valid master data must not pass for saved.
TEST_F(ShellTest, SaveWithoutValidMasterDataAnswersFalse) {
  MakeForm();
  Form->KundeOk = false;
  EXPECT_FALSE(Form->SaveKunde());
  EXPECT_FALSE(Form->SaveKundeAs());
  ASSERT_EQ(Prompt->Messages.size(), 2u);
  EXPECT_EQ(Prompt->Messages[0], "Du kan ikke gemme en kunde, der ikke har oprettet valide stamdata.");
}

// The name a save-as gives: no extension gets .9D1, a serial of this year stays, another year
// becomes .9D1.
TEST_F(ShellTest, SaveAsNameRules) {
  struct {
    const char* Chosen;
    const char* Saved;
  } const cases[] = {{"kunde", "kunde.9D1"}, {"kunde.9D2", "kunde.9D2"}, {"kunde.8D1", "kunde.9D1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Chosen);
    MakeForm();
    VinduesFabrikker().StamData = [](TStamdataRec&, bool& changed) {
      changed = true;
      return true;
    };
    const std::string chosen = Dir.DataFile(c.Chosen);
    VinduesFabrikker().GemKundeFil = [chosen](const std::string&, const std::string&, const std::string&) {
      return chosen;
    };
    Form->miNewClick();
    ASSERT_TRUE(Form->KundeUdenNavn);
    EXPECT_TRUE(Form->SaveKunde());
    EXPECT_TRUE(fs::exists(Dir.DataFile(c.Saved)));
    EXPECT_EQ(Form->ChosenKundeFil(), c.Saved);
    fs::remove(Dir.DataFile(c.Saved));
  }
}

// A save that fails after the tax data were written leaves the customer file as it was.
TEST_F(ShellTest, FailedSaveLeavesTheFileWhole) {
  MakeForm();
  const std::string path = MakeKunde("30001.9D1", 100000);
  // A divided estate: its block is written after the computation.
  Form->SkiftetBo.LoadSkiftetBo(path);
  Form->Backup.MakeKundeBackup(Form->KundeFolder(), Form->KundeFilIBrug());
  const std::string before = ReadFileBytes(path);
  SetLoen(1, 999999);
  Form->SetDataChanged(true);
  // The step between the blocks spoils the working copy, as a full disk would.
  Form->Beregningsdriver = [](bool) {
    for (const auto& e : fs::directory_iterator(fs::path(MainForm()->KundeFolder())))
      if (e.path().extension() == ".GEM") {
        fs::remove(e.path());
        fs::create_directory(e.path());
      }
    return true;
  };
  EXPECT_FALSE(Form->SaveKunde());
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_TRUE(Form->IsDataChanged());
  for (const auto& e : fs::directory_iterator(Dir.DataFolder())) EXPECT_NE(e.path().extension(), ".GEM");
}

// The saves of a changed customer.
class ShellSaveTest : public ShellTest {
protected:
  // A fresh window with Path open and the first person's wage changed to Loen.
  void OpenChanged(const std::string& path, double loen) {
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    SetLoen(1, loen);
    Form->SetDataChanged(true);
  }
};

// A save of the tax module keeps the customer file's group and permission bits, so the other
// members of a group sharing the data folder keep their access (the work copy it is made in is
// the saving user's own file).
TEST_F(ShellSaveTest, ASaveKeepsTheFilesGroupAndMode) {
  const gid_t other = SecondGroupOfUser();
  // The superuser may give a file any group; another user needs a second group of their own.
  ASSERT_NE(other, getegid()) << "run as the superuser or as a member of a second group";
  MakeForm();
  const std::string path = MakeKunde("30003.9D1", 100000);
  ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), other), 0);
  ASSERT_EQ(chmod(path.c_str(), 0660), 0);
  ASSERT_NO_FATAL_FAILURE(OpenChanged(path, 333333));
  ASSERT_TRUE(Form->SaveKunde());
  struct stat st{};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(st.st_gid, other);
}

// A customer file that is a link is never saved through: the save is refused naming the link, the
// link stays and the file it points to is as it was. Work copies of a process that died on this
// host go at the next save; one of another host stays.
TEST_F(ShellSaveTest, ALinkIsNeverSavedThroughAndStaleWorkCopies) {
  MakeForm();
  const std::string real = MakeKunde("30002.9D1", 100000);
  const fs::path other = fs::path(Dir.DataFolder()) / "andet";
  fs::create_directory(other);
  const fs::path target = other / "30002.9D1";
  fs::rename(real, target);
  fs::create_symlink(target, real);
  const std::string foer = ReadFileBytes(target.string());

  ASSERT_NO_FATAL_FAILURE(OpenChanged(real, 222222));
  Prompt->Messages.clear();
  EXPECT_FALSE(Form->SaveKunde());
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], LinkRefusedText(real));
  EXPECT_TRUE(fs::is_symlink(real));
  EXPECT_EQ(ReadFileBytes(target.string()), foer);
  EXPECT_TRUE(Form->IsDataChanged());

  fs::remove(real);
  fs::rename(target, real);
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const fs::path data(Dir.DataFolder());
  const std::string stale = (data / (".~KV." + PlatformHostName() + "." + std::to_string(gone) + ".GEM")).string();
  const std::string foreign = (data / (".~KV.other-host." + std::to_string(gone) + ".GEM")).string();
  for (const std::string& f : {stale, foreign}) std::ofstream(f) << "x";
  ASSERT_NO_FATAL_FAILURE(OpenChanged(real, 222222));
  ASSERT_TRUE(Form->SaveKunde());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(foreign));

  MakeForm();
  Form->OpenKunde(real, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(Loen(1), 222222);
}

// A file the program cannot read wholly is refused in a message box with its reason, and neither
// the open nor a batch run that computes it writes to it.
TEST_F(ShellTest, DamagedAndNewerFilesAreRefusedAndLeftAsTheyAre) {
  MakeForm();
  const std::string path = MakeKunde("30003.9D1");
  const std::string god = FilBytes(path);
  for (const kundefilskader::TSkade& c : kundefilskader::Skader()) {
    SCOPED_TRACE(c.Navn);
    const std::string skadet = c.Lav(god);
    WriteFileBytes(path, skadet);
    MakeForm();
    Prompt->Messages.clear();
    Form->OpenKunde(path, true);
    EXPECT_FALSE(Form->KundeOk);
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_NE(Prompt->Messages[0].find(c.Tekst), std::string::npos) << Prompt->Messages[0];
    if (c.NavngiverFil) {
      EXPECT_NE(Prompt->Messages[0].find(path), std::string::npos) << Prompt->Messages[0];
    }
    EXPECT_EQ(FilBytes(path), skadet);

    MakeForm({"/O=TST", "/K=" + path, "/W=4", "/Z=30", "/0"});
    Form->Beregningsdriver = [](bool) { return true; };
    Form->FirstActivate();
    EXPECT_EQ(Form->ExitCode, cBatchFejl);
    EXPECT_EQ(FilBytes(path), skadet);
  }
}

// The desktop's logout asks nothing: what an entry form wrote is saved as a Yes on closing saves
// it, and the lock and the backup copy go.
TEST_F(ShellTest, LogoutSavesTheChangesAndReleasesTheLock) {
  MakeForm();
  const std::string path = MakeKunde("30010.9D1", 300000);
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  ASSERT_TRUE(fs::exists(Dir.DataFile("30010.LCK")));
  // Written by an entry form, and changed since in the record only.
  EntryFormWrites(310000);
  SetLoen(1, 320000);
  Form->Logout();
  QCoreApplication::processEvents();
  EXPECT_EQ(Prompt->Questions.size(), 0u);
  EXPECT_FALSE(fs::exists(Dir.DataFile("30010.LCK")));
  EXPECT_EQ(Form->ExitCode, 0);
  MakeForm();
  Form->OpenKunde(path, true);
  ASSERT_TRUE(Form->KundeOk);
  EXPECT_EQ(Loen(1), 320000);
  EXPECT_FALSE(Form->IsDataChanged());
}

// Ending the program removes the "TQ*.TMP" files of its own temporary folder, in any case, and
// nothing else there.
TEST_F(ShellTest, EndingRemovesTheTemporaryFilesOfItsFolder) {
  MakeForm();
  const std::string temp = PlatformTempFolder();
  ASSERT_FALSE(temp.empty());
  for (const char* name : {"TQ1.TMP", "tq2.tmp", "TQ3.DAT", "XTQ4.TMP"}) WriteFileBytes(temp + "/" + name, "x");
  fs::create_directory(temp + "/TQ5.TMP");
  Form->Logout();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fs::exists(temp + "/TQ1.TMP"));
  EXPECT_FALSE(fs::exists(temp + "/tq2.tmp"));
  EXPECT_TRUE(fs::exists(temp + "/TQ3.DAT"));
  EXPECT_TRUE(fs::exists(temp + "/XTQ4.TMP"));
  EXPECT_TRUE(fs::is_directory(temp + "/TQ5.TMP"));
}

// The compute action reports a failing step and computes nothing.
TEST_F(ShellTest, ComputeReportsAFailingStep) {
  MakeForm();
  MakeKunde("40001.9D1");
  Form->Beregningsdriver = [](bool) -> bool { throw Exception("Prøvefejl i skatteberegning af personerne"); };
  const std::string caption = Form->Caption();
  Form->mBeregnClick();
  EXPECT_FALSE(Form->Beregnet);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("Prøvefejl i skatteberegning af personerne"), std::string::npos);
  EXPECT_EQ(Form->Caption(), caption);

  Form->Beregningsdriver = [](bool) { return true; };
  EXPECT_TRUE(Form->Beregn(true));
  EXPECT_TRUE(Form->Beregnet);
  // Computed and unchanged: a request that is not forced does not run the driver.
  Form->Beregningsdriver = [](bool) -> bool { throw Exception("Prøvefejl i x"); };
  EXPECT_TRUE(Form->Beregn(false));
}

TEST_F(ShellTest, ScreenshotWithCustomerOpen) {
  MakeForm();
  const std::string path = MakeKunde("50001.9D1");
  MakeForm();
  Form->OpenKunde(path, true);
  Form->show();
  QCoreApplication::processEvents();
  EXPECT_NE(Form->Caption().find("50001.9D1"), std::string::npos);
  SaveScreenshot(Form.get(), "taxmodule_mainform");
}

// A save shows "Gemmer data - vent et øjeblik..." while it writes and computes, and hides it
// afterwards; while another module works on the customer it shows nothing.
TEST_F(ShellTest, SavingShowsItsNotice) {
  MakeForm();
  MakeKunde("40003.9D1");
  for (bool modul : {false, true}) {
    SCOPED_TRACE(modul ? "module running" : "alone");
    Form->ModulKoerer() = modul;
    bool vist = false;
    Form->Beregningsdriver = [&vist](bool) {
      const TfPopup* p = ProgramPopup();
      vist = p && p->isVisible() && p->Label1->text() == QString::fromUtf8("Gemmer data - vent et øjeblik...");
      return true;
    };
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
    EXPECT_EQ(vist, !modul);
    EXPECT_FALSE(ProgramPopup() && ProgramPopup()->isVisible());
  }
  Form->ModulKoerer() = false;
}

// "Genberegn helårstal" moves its gauge as the recomputation reports its progress; the prompt in
// place before answers again afterwards.
TEST_F(ShellTest, TheFullYearRecomputationMovesItsGauge) {
  MakeForm();
  MakeKunde("40004.9D1", 300000, 1);
  int hoejest = -1;
  QTimer kig;
  kig.setInterval(0);
  QObject::connect(&kig, &QTimer::timeout, [&hoejest] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TfProgressDlg*>(w); d && d->isVisible()) hoejest = std::max(hoejest, d->Gauge1->Progress());
  });
  kig.start();
  Form->Handling("mReorgUnder")->trigger();
  kig.stop();
  EXPECT_GT(hoejest, 0) << "the gauge stayed at 0 %";
  EXPECT_EQ(&::Prompt(), Prompt.get());
}

// The tax module's bitmap buttons show their text without pictures.
TEST_F(ShellTest, TheModulesButtonsShowNoPictures) {
  MakeForm();
  TTQBmpBtn ok(TTQBmpBtn::bkOK, "OK");
  EXPECT_TRUE(ok.icon().isNull());
  EXPECT_EQ(ok.text(), "OK");
}

// "Ny" starts without the last customer's computation line; "Gem som" proposes the number after
// the folder's highest; with no customer open, its master data cannot be opened.
TEST_F(ShellTest, ANewCustomerHasNoComputationLineAndIsProposedTheNextNumber) {
  MakeForm();
  MakeKunde("10004.9D1");
  Form->Beregningsdriver = [](bool) { return true; };
  Form->actBeregn->trigger();
  const QLabel* status = Form->findChild<QLabel*>("BeregningStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text().left(20).toStdString(), "Skatten er beregnet ");
  EXPECT_TRUE(Form->actRedigerkunde->isEnabled());
  Form->miNewClick();
  EXPECT_TRUE(status->text().isEmpty());
  std::string proposed = "<not asked>";
  VinduesFabrikker().GemKundeFil = [&proposed](const std::string&, const std::string&, const std::string& p) {
    proposed = p;
    return std::string();
  };
  EXPECT_FALSE(Form->SaveKundeAs());
  EXPECT_EQ(proposed, "10005.9D1");
  Form->SetDataChanged(false);
  Form->miCloseFileClick();
  EXPECT_TRUE(status->text().isEmpty());
  EXPECT_FALSE(Form->actRedigerkunde->isEnabled()) << "no customer open";
}

// A new customer not yet saved is asked about before the customer list is rebuilt: "Ja" to
// closing and to saving keeps it under the number typed and then rebuilds; a cancelled save or
// "Nej" to closing leaves the customer open and changed, and nothing is rebuilt.
TEST_F(ShellTest, RebuildingTheListAsksAboutANewUnsavedCustomer) {
  struct {
    const char* Name;
    std::vector<TModalResult> Answers;
    bool Saved;
  } const cases[] = {{"CloseAndSave", {TModalResult::mrYes, TModalResult::mrYes}, true},
                     {"CloseButCancelTheSave", {TModalResult::mrYes, TModalResult::mrCancel}, false},
                     {"KeepOpen", {TModalResult::mrNo}, false}};
  Dir.SetKundeliste(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeForm();
    ASSERT_TRUE(Form->KundelisteMode);
    TVinduesFabrikker& f = VinduesFabrikker();
    f.StamData = [](TStamdataRec& rec, bool& changed) {
      rec.Navn1.Set("Ny Kunde");
      rec.KommuneNr[0] = rec.KommuneNr[1] = 101;
      changed = true;
      return true;
    };
    f.NytKundeNr = [](const std::string&, const std::string&) { return std::string("76001.9D1"); };
    int rebuilt = 0;
    f.GenopbygKundeliste = [&rebuilt](TMainForm&, int) { return ++rebuilt > 0; };
    Form->miNewClick();
    SetLoen(1, 250000);
    Form->SetDataChanged(true);
    Prompt->Questions.clear();
    Prompt->Answers.assign(c.Answers.begin(), c.Answers.end());
    Form->RebuildKundeliste(1);
    ASSERT_GE(Prompt->Questions.size(), 1u);
    EXPECT_NE(Prompt->Questions[0].find("genopbygge kundelisten"), std::string::npos);
    EXPECT_EQ(rebuilt, c.Saved ? 1 : 0);
    EXPECT_EQ(fs::exists(Dir.DataFile("76001.9D1")), c.Saved);
    EXPECT_EQ(Form->IsDataChanged(), !c.Saved);
    if (c.Saved) {
      EXPECT_EQ(Form->Caption().find("Ikke gemt"), std::string::npos) << Form->Caption();
      Form->OpenKunde(Dir.DataFile("76001.9D1"), true);
      EXPECT_EQ(Loen(1), 250000);
      fs::remove(Dir.DataFile("76001.9D1"));
    } else {
      EXPECT_TRUE(Form->KundeOk);
      EXPECT_TRUE(Form->miSave->isEnabled());
    }
    Form->SetDataChanged(false);
  }
}

// "Gem som" and "Åbn" in customer-list mode through the program's own number dialogs: the next
// number after the highest of the year's files, the archive's and the lists' is proposed; dots
// alone are refused and nothing is written; what is saved ("1235", "ab") opens by its number.
TEST_F(ShellTest, SaveAsAndOpenByNumberFollowOneRule) {
  Dir.SetKundeliste(true);
  MakeForm();
  ASSERT_TRUE(Form->KundelisteMode);
  TVinduesFabrikker& f = VinduesFabrikker();
  f.NytKundeNr = nullptr;
  f.TastNr = nullptr;
  RegisterStandardDialoger();
  f.StamData = [](TStamdataRec& rec, bool& changed) {
    rec.Navn1.Set("Ny Kunde");
    rec.KommuneNr[0] = rec.KommuneNr[1] = 101;
    changed = true;
    return true;
  };
  // The highest number lies in the archive's year folder; the data folder holds a lower one.
  const TGlobalRec& g = Form->Session.GlobalData();
  ASSERT_FALSE(g.ArkivAarSti.empty());
  fs::create_directories(g.ArkivAarSti);
  WriteFileBytes(g.ArkivAarSti + "/10007.9D1", "x");
  WriteFileBytes(Dir.DataFile("10003.9D1"), "x");
  TModalAnswers answers;
  std::vector<std::string> proposals, typed;
  std::size_t next = 0;
  answers.On<TfNytKundeNr>([&](TfNytKundeNr& d) {
    if (next == 0) proposals.push_back(d.edKundeNr->text().toStdString());
    if (next >= typed.size()) return d.SetModalResult(TModalResult::mrCancel);
    d.edKundeNr->setText(QString::fromStdString(typed[next++]));
    d.OKClick();
  });
  std::string open;
  answers.On<TfTastNr>([&open](TfTastNr& d) {
    d.edKundeNr->SetText(open);
    d.OKClick();
  });
  auto filer = [this] {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(Dir.DataFolder())) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  };
  std::vector<std::string> foer = filer();
  for (const char* nummer : {"1235", "ab"}) {
    SCOPED_TRACE(nummer);
    Form->miNewClick();
    SetLoen(1, 210000);
    // Its computation-type question answered for good: nothing else asks at the open.
    SetKundeKontroller(Form->Session.Kunde(), false);
    Form->SetDataChanged(true);
    Prompt->Messages.clear();
    next = 0;
    typed = {"..", ".", "...", nummer};
    EXPECT_TRUE(Form->SaveKunde());
    EXPECT_EQ(next, typed.size());
    ASSERT_EQ(Prompt->Messages.size(), 3u);
    // Each names the entry and why it is no number.
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(Prompt->Messages[i], "Kundenummeret '" + typed[i] +
                                         "' kan ikke bruges: punktummer tælles ikke med i et kundenummer, så der "
                                         "er intet nummer tilbage.");
    const std::string gemt = std::string(nummer) + ".9D1";
    EXPECT_EQ(Form->ChosenKundeFil(), gemt);
    std::vector<std::string> ventet = foer;
    ventet.push_back(gemt);
    std::sort(ventet.begin(), ventet.end());
    std::vector<std::string> nu = filer();
    nu.erase(std::remove_if(nu.begin(), nu.end(), [](const std::string& n) { return n.size() > 4 && n.substr(n.size() - 4) == ".LCK"; }), nu.end());
    EXPECT_EQ(nu, ventet);
    foer = ventet;
    Form->miCloseFileClick();
    ASSERT_TRUE(Form->ChosenKundeFil().empty());
    open = nummer;
    Form->miOpenClick();
    EXPECT_TRUE(Form->KundeOk);
    EXPECT_EQ(UpperStr(Form->ChosenKundeFil()), UpperStr(gemt));
    EXPECT_EQ(Loen(1), 210000);
    Form->miCloseFileClick();
  }
  EXPECT_EQ(proposals, (std::vector<std::string>{"10008", "10008"}));
  // "Gem som" of a customer opened from the list proposes the next free number as well.
  open = "1235";
  Form->miOpenClick();
  ASSERT_EQ(Form->ChosenKundeFil(), "1235.9D1");
  proposals.clear();
  next = 0;
  typed = {};
  Form->miSaveAsClick();
  EXPECT_EQ(proposals, (std::vector<std::string>{"10008"}));
  EXPECT_EQ(Form->ChosenKundeFil(), "1235.9D1");
  Form->miCloseFileClick();
  // Cancelled with dots alone: nothing is written.
  Form->miNewClick();
  Form->SetDataChanged(true);
  next = 0;
  typed = {".."};
  const std::vector<std::string> inden = filer();
  EXPECT_FALSE(Form->SaveKundeAs());
  EXPECT_EQ(filer(), inden);
  EXPECT_TRUE(answers.Unexpected.empty()) << answers.Unexpected.front();
  Form->SetDataChanged(false);
}

// A customer found only in last year's folder is taken over with this year's periods: liable the
// whole of 2009, nobody deceased, the income period a year on; last year's file is left as it was.
TEST_F(ShellTest, ACustomerTakenOverFromLastYearGetsThisYearsPeriods) {
  MakeForm();
  const std::string path = MakeKunde("77001.9D1");
  TStamdataRec& r = Form->Session.StamData().Rec;
  for (int p = 0; p < 2; ++p) {
    r.SkplStart[p] = EncodeDateNum(1, 3, 2008);
    r.SkplSlut[p] = EncodeDateNum(31, 12, 2008);
  }
  r.RegnskPerFra = EncodeDateNum(1, 1, 2008);
  r.RegnskPerTil = EncodeDateNum(31, 12, 2008);
  r.DodPerson = 3;
  r.DodSkifte = 2;
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  Form.reset();
  fs::create_directories(Dir.RootFile("2008"));
  const std::string sidsteAar = Dir.RootFile("2008/77001.8D1");
  fs::rename(path, sidsteAar);
  const std::string foer = FilBytes(sidsteAar);
  Dir.SetKundeliste(true);
  MakeForm();
  ASSERT_TRUE(Form->KundelisteMode);
  Form->LoadKunde("77001.9D1");
  ASSERT_TRUE(Form->KundeOk);
  ASSERT_TRUE(fs::exists(path));
  const TStamdataRec& ny = Form->Session.StamData().Rec;
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(DateNumToStr(ny.SkplStart[p], ".", true), "01.01.2009") << p;
    EXPECT_EQ(DateNumToStr(ny.SkplSlut[p], ".", true), "31.12.2009") << p;
  }
  EXPECT_EQ(DateNumToStr(static_cast<uint16_t>(ny.RegnskPerFra), ".", true), "01.01.2009");
  EXPECT_EQ(DateNumToStr(static_cast<uint16_t>(ny.RegnskPerTil), ".", true), "31.12.2009");
  EXPECT_EQ(ny.DodPerson, 1);
  EXPECT_EQ(ny.DodSkifte, 1);
  EXPECT_EQ(FilBytes(sidsteAar), foer);
}
