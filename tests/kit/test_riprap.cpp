// The fault report: the probe program's fault file written by the hook (caught, at the message
// loop, on a fault, on termination, in a folder that cannot be written), and the browser that
// reads it with the probe's linker map; and the C library's numbers of a program on a Danish desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "base/exhook.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/support/criprap.h"
#include "kit/windows/ctqbtn.h"

namespace {

unsigned ModeOf(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
}

struct TRun {
  std::string Out, Err;
  int Status = 0;
};

TRun RunProbe(const std::vector<std::string>& args) {
  int pipeFd[2];
  EXPECT_EQ(pipe(pipeFd), 0);
  char errName[] = "/tmp/kvprobeerrXXXXXX";
  const int errFd = mkstemp(errName);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 1);
    dup2(errFd, 2);
    close(pipeFd[0]);
    std::vector<char*> argv{const_cast<char*>(KV_EXHOOKPROBE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(KV_EXHOOKPROBE, argv.data());
    _exit(127);
  }
  close(pipeFd[1]);
  TRun run;
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) run.Out.append(buf, static_cast<std::size_t>(n));
  close(pipeFd[0]);
  waitpid(pid, &run.Status, 0);
  close(errFd);
  run.Err = ReadFileBytes(errName);
  unlink(errName);
  return run;
}

const std::string cDump = "Stack dump\r\n----------\r\n((?:[0-9A-F]{8}\r\n){1,24})\r\n";
const std::string cDate = "Date/time:\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n";

// Qt takes the whole locale from LANG when the application object is made; the program's start
// puts the C library's numbers back to C and leaves the rest Danish.
TEST(ProgramStart, ADanishDesktopKeepsCNumbersAndDanishSorting) {
  TTempDir dir;
  TEnvOverride lang("LANG", "da_DK.UTF-8"), all("LC_ALL", ""), numeric("LC_NUMERIC", ""), collate("LC_COLLATE", "");
  const TRun run = RunProbe({"numbers", dir.Path.string()});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "numeric=C collate=da_DK.UTF-8 printf=5.04\n");
}

TEST(FaultHook, ACaughtExceptionShowsItsMessageWithOneFullStop) {
  TTempDir dir;
  const struct {
    const char* Message;
    const char* Shown;
  } rows[] = {{"Fejl ved læsning", "Fejl ved læsning."}, {"Allerede punktum.", "Allerede punktum."}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Message);
    const TRun run = RunProbe({"caught", dir.Path.string(), r.Message});
    EXPECT_EQ(run.Out, std::string("shown=") + r.Shown + "\ndump=1\n");
  }
  // Caught exceptions are not reported.
  EXPECT_FALSE(std::filesystem::exists(dir.File("exhookprobe.RIP")));
}

// The second exception is made where the first lay: it still gets its full stop and a dump of its own.
TEST(FaultHook, AnExceptionMadeWhereACaughtOneLayGetsItsOwnFullStopAndDump) {
  TTempDir dir;
  const TRun run = RunProbe({"reused", dir.Path.string(), "Probefejl"});
  EXPECT_EQ(run.Out, "shown=Probefejl. own=1\nshown=Probefejl igen. own=1\n");
}

TEST(FaultHook, ExceptionsReachingTheMessageLoopAreReportedUnderOneHeader) {
  TTempDir dir;
  const TRun run = RunProbe({"loop", dir.Path.string(), "Probefejl"});
  EXPECT_EQ(run.Out, "shown=Probefejl. cut=1\nshown=Probefejl igen. cut=1\n");
  const std::string rip = ReadFileBytes(dir.File("exhookprobe.RIP"));
  EXPECT_EQ(ModeOf(dir.File("exhookprobe.RIP")), 0600u) << "only the user reads a fault report";
  const std::regex expected("\r\nProbe\\. Version 1\\.00 \r\n\r\nFault : Probefejl\\.\r\n" + cDate + cDump +
                            "\r\nFault : Probefejl igen\\.\r\n" + cDate + cDump);
  EXPECT_TRUE(std::regex_match(rip, expected)) << rip;
}

TEST(FaultHook, AFaultAndAnUncaughtExceptionLeaveTheirReportAndEndTheProgram) {
  const struct {
    const char* Mode;
    int Signal;
    const char* Fault;
  } rows[] = {{"segv", SIGSEGV, "Access violation \\(SIGSEGV\\)\\."}, {"terminate", SIGABRT, "Ikke fanget\\."}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Mode);
    TTempDir dir;
    const TRun run = RunProbe({r.Mode, dir.Path.string(), "Ikke fanget"});
    ASSERT_TRUE(WIFSIGNALED(run.Status));
    EXPECT_EQ(WTERMSIG(run.Status), r.Signal);
    const std::string rip = ReadFileBytes(dir.File("exhookprobe.RIP"));
    EXPECT_EQ(ModeOf(dir.File("exhookprobe.RIP")), 0600u);
    EXPECT_TRUE(std::regex_match(rip, std::regex("\r\nProbe\\. Version 1\\.00 \r\n\r\nFault : " +
                                                 std::string(r.Fault) + "\r\n" + cDate + cDump)))
        << rip;
  }
}

// A report that cannot go into its file is never lost without a word: standard error says which
// file and why, and holds the report. Nothing is written through a link, and a FIFO at the name
// does not hang the program.
TEST(FaultHook, AReportThatCannotBeWrittenGoesToStandardErrorNamingTheFile) {
  struct Row {
    const char* Name;
    std::function<std::string(const TTempDir&)> Plant;  // the folder given to the probe
    const char* Cause;
  };
  const Row rows[] = {
      {"a file where the folder should be",
       [](const TTempDir& d) {
         std::ofstream(d.File("fil")) << "x";
         return d.File("fil");
       },
       "mappen findes ikke"},
      {"a link at the report's name",
       [](const TTempDir& d) {
         std::filesystem::create_symlink(d.File("andet.txt"), d.File("exhookprobe.RIP"));
         return d.Path.string();
       },
       "navnet er et symbolsk link"},
      {"a FIFO at the report's name",
       [](const TTempDir& d) {
         mkfifo(d.File("exhookprobe.RIP").c_str(), 0600);
         return d.Path.string();
       },
       "under navnet står noget andet end en almindelig fil"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    TTempDir dir;
    const std::string folder = r.Plant(dir);
    const TRun run = RunProbe({"loop", folder, "Probefejl"});
    EXPECT_TRUE(WIFEXITED(run.Status));
    EXPECT_EQ(WEXITSTATUS(run.Status), 0);
    EXPECT_EQ(run.Out, "shown=Probefejl. cut=1\nshown=Probefejl igen. cut=1\n");
    EXPECT_NE(run.Err.find("Fejlrapporten kunne ikke skrives i " + folder + "/exhookprobe.RIP: " + r.Cause), std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find("Fault : Probefejl igen."), std::string::npos) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("andet.txt")));
  }
}

// An existing report keeps the read and write bits a save keeps, never others' write.
TEST(FaultHook, AnExistingReportLosesOthersWrite) {
  TTempDir dir;
  const std::string rip = dir.File("exhookprobe.RIP");
  WriteFileBytes(rip, "gammel\r\n");
  chmod(rip.c_str(), 0666);
  const TRun run = RunProbe({"loop", dir.Path.string(), "Probefejl"});
  EXPECT_EQ(run.Err.find("Fejlrapporten"), std::string::npos) << run.Err;
  EXPECT_EQ(ModeOf(rip), 0664u);
  EXPECT_EQ(ReadFileBytes(rip).rfind("gammel\r\n", 0), 0u);
}

class RipRapTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    Folder = RunValues().HelpBaseFolder;
    RunValues().HelpBaseFolder = Dir.Path.string();
  }
  void TearDown() override {
    RunValues().HelpBaseFolder = Folder;
    Application().OnException = nullptr;
  }
  TSettingsSandbox Sandbox;
  TTempDir Dir;
  std::string Folder;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
};

TEST_F(RipRapTest, TheBrowserNamesTheThrowingFunctionAndLukWithYesDeletesTheDoc) {
  ASSERT_EQ(RunProbe({"loop", Dir.Path.string(), "Probefejl"}).Status, 0);
  TProgramFileOverride program(KV_EXHOOKPROBE);
  TRipRap rap;
  std::string doc, docFile;
  bool sawDoc = false;
  rap.OnShowForm = [&](TfMA& form) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&, poll] {
      if (!form.btnLuk->isEnabled() || form.Caption().rfind("Browsing DOC file ", 0) != 0) return;
      poll->stop();
      docFile = form.DocFileName;
      doc = ReadFileBytes(docFile);
      sawDoc = std::filesystem::exists(docFile);
      EXPECT_EQ(form.Lines().back(), "");
      SaveScreenshot(&form, "fejlrapport");
      Prompt->Answers.push_back(TModalResult::mrYes);
      form.LukClick();
    });
    poll->start(5);
  };
  EXPECT_TRUE(rap.Execute());
  EXPECT_TRUE(sawDoc);
  EXPECT_NE(doc.find(".KastProbeFejl("), std::string::npos) << doc;
  EXPECT_NE(doc.find("Fault : Probefejl igen."), std::string::npos);
  EXPECT_EQ(Prompt->Questions, std::vector<std::string>{"Slet " + docFile + "?"});
  EXPECT_FALSE(std::filesystem::exists(docFile));
  // The RIP file stays (it is small).
  EXPECT_TRUE(std::filesystem::exists(Dir.File("exhookprobe.RIP")));
}

// Both are information, not errors: a program run without a fault leaves no report behind.
TEST_F(RipRapTest, AMissingRipOrMapFileEndsTheBrowserWithItsMessage) {
  struct TKindPrompt : TScriptedPrompt {
    std::vector<TMsgKind> Kinds;
    void Message(const std::string& text, TMsgKind kind) override {
      Kinds.push_back(kind);
      TScriptedPrompt::Message(text, kind);
    }
  };
  auto kinds = std::make_shared<TKindPrompt>();
  TPromptOverride kindOverride(kinds);
  const std::string program = Dir.File("prog");
  TProgramFileOverride override(program);
  TRipRap rap;
  EXPECT_FALSE(rap.Execute());
  std::ofstream(Dir.File("prog.RIP")) << "\r\n00001234\r\n";
  EXPECT_FALSE(rap.Execute());
  EXPECT_EQ(kinds->Messages, (std::vector<std::string>{"Der eksisterer ikke en fejlrapport til programmet",
                                                       "Filen " + Dir.File("prog.MAP") + " er ikke fundet."}));
  EXPECT_EQ(kinds->Kinds, (std::vector<TMsgKind>{TMsgKind::Information, TMsgKind::Information}));
}

TEST_F(RipRapTest, ALimitsErrorGoesToTheExceptionHandlerAndLeavesTheDocEmpty) {
  TProgramFileOverride override(Dir.File("prog"));
  std::string rip;
  for (int i = 0; i <= 16384; ++i) rip += "0000ABCD\r\n";
  std::ofstream(Dir.File("prog.RIP"), std::ios::binary) << rip;
  std::ofstream(Dir.File("prog.MAP")) << "Linker script and memory map\n";
  std::vector<std::string> errors;
  Application().OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
  TfMA form;
  ASSERT_TRUE(form.PrepareFiles());
  form.ProcessReport();
  EXPECT_EQ(errors, std::vector<std::string>{"RIP file too complex. Split in two or more"});
  EXPECT_EQ(ReadFileBytes(form.DocFileName), "");
  EXPECT_TRUE(form.btnLuk->isEnabled());
}

TEST_F(RipRapTest, PrintedToPdfTheLinesComeBack) {
  TProgramFileOverride override(Dir.File("prog"));
  std::ofstream(Dir.File("prog.RIP"), std::ios::binary) << "\r\nFault : Udskrevet fejl.\r\n00001234\r\n";
  std::ofstream(Dir.File("prog.MAP")) << "andet format\n";
  const std::string pdf = Dir.File("fejl.pdf");
  const auto old = TfMA::PrintDialog;
  TfMA::PrintDialog = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  TfMA form;
  ASSERT_TRUE(form.PrepareFiles());
  form.ProcessReport();
  ASSERT_TRUE(form.btnPrint->isEnabled());
  form.PrintClick();
  TfMA::PrintDialog = old;
  EXPECT_TRUE(form.btnPrint->isEnabled());
  const std::string text = Dir.File("fejl.txt");
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + text + "'").c_str()), 0);
  const std::string printed = ReadFileBytes(text);
  EXPECT_NE(printed.find("Fault : Udskrevet fejl."), std::string::npos) << printed;
  EXPECT_NE(printed.find("00001234"), std::string::npos) << printed;
}

}  // namespace
