// The printer object against a print server of its own: a private cupsd with one cups-pdf queue,
// reached through CUPS_SERVER. The probe printout sent through the printer object arrives as a
// PDF of the expected page count (its text is not compared: the queue's PostScript and
// Ghostscript steps drop the text's character mapping).
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include "common/pdftools.h"
#include "common/probeprintout.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "print/ui/tqprint.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Queue = "KVPDF";

// Where cups-pdf puts its files: the "Out" setting with ${HOME} and ${USER} of this user.
fs::path CupsPdfOut() {
  std::string out = "${HOME}/PDF";
  std::ifstream conf("/etc/cups/cups-pdf.conf");
  const std::regex line(R"(^\s*Out\s+(\S+))");
  for (std::string l; std::getline(conf, l);) {
    std::smatch m;
    if (std::regex_search(l, m, line)) out = m[1];
  }
  const passwd* pw = getpwuid(getuid());
  out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), pw ? pw->pw_dir : "");
  out = std::regex_replace(out, std::regex(R"(\$\{USER\})"), pw ? pw->pw_name : "");
  return out;
}

std::set<fs::path> PdfsIn(const fs::path& dir) {
  std::set<fs::path> s;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".pdf") s.insert(e.path());
  return s;
}

// A cupsd of the test's own in a temporary folder, stopped with the test.
class TPrivateCupsd {
public:
  explicit TPrivateCupsd(const fs::path& dir) : Dir(dir) {
    for (const char* d : {"etc/ppd", "spool", "cache", "run", "tmp", "log"}) fs::create_directories(Dir / d);
    // The filters run as the print server's own user.
    fs::permissions(Dir, fs::perms(0755));
    for (const char* d : {"etc", "etc/ppd", "spool", "cache", "run", "log"}) fs::permissions(Dir / d, fs::perms(0755));
    fs::permissions(Dir / "tmp", fs::perms(01777));
    fs::copy_file("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", Dir / "etc/ppd" / (std::string(Queue) + ".ppd"));
    const std::string d = Dir.string();
    std::ofstream(Dir / "etc/cups-files.conf")
        << "ServerRoot " << d << "/etc\nRequestRoot " << d << "/spool\nCacheDir " << d << "/cache\nStateDir " << d
        << "/run\nTempDir " << d << "/tmp\nAccessLog " << d << "/log/access_log\nErrorLog " << d
        << "/log/error_log\nPageLog " << d << "/log/page_log\nPrintcap " << d
        << "/run/printcap\nSystemGroup root\nSandboxing relaxed\n";
    std::ofstream(Dir / "etc/cupsd.conf") << "Listen " << Socket() << "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                          << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                          << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                          << "</Policy>\n";
    std::ofstream(Dir / "etc/printers.conf") << "<DefaultPrinter " << Queue
                                             << ">\nInfo Kvskat09 test\nDeviceURI cups-pdf:/\nState Idle\n"
                                             << "Accepting Yes\nShared No\n</DefaultPrinter>\n";
    Pid = fork();
    if (Pid == 0) {
      const std::string conf = d + "/etc/cupsd.conf", files = d + "/etc/cups-files.conf";
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      _exit(127);
    }
    for (int i = 0; i < 100 && !fs::exists(Socket()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~TPrivateCupsd() {
    if (Pid > 0) {
      kill(Pid, SIGTERM);
      waitpid(Pid, nullptr, 0);
    }
  }
  std::string Socket() const { return (Dir / "cups.sock").string(); }
  bool Running() const { return Pid > 0 && fs::exists(Socket()) && waitpid(Pid, nullptr, WNOHANG) == 0; }
  std::string Log() const {
    std::ifstream f(Dir / "log/error_log");
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }

private:
  fs::path Dir;
  pid_t Pid = -1;
};

TEST(CupsPrint, TheProbePrintoutReachesACupsPdfQueueWithItsPages) {
  if (getuid() != 0 || !fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/lib/cups/backend/cups-pdf"))
    FAIL() << "a private cupsd with the cups-pdf backend needs root and the packages cups, printer-driver-cups-pdf (packages.txt)";
  TTempDir dir;
  TPrivateCupsd cupsd(dir.Path);
  ASSERT_TRUE(cupsd.Running()) << "cupsd did not start:\n" << cupsd.Log();
  setenv("CUPS_SERVER", cupsd.Socket().c_str(), 1);
  EnsureQtApp();

  TTQPrinter printer;
  const std::vector<std::string> printers = printer.GetPrinters();
  ASSERT_EQ(printers, std::vector<std::string>{Queue});
  EXPECT_EQ(printer.GetPrinterIndex(), 0);

  const fs::path out = CupsPdfOut();
  const std::set<fs::path> before = PdfsIn(out);
  printer.Title = "kvprobe" + std::to_string(getpid());
  TProbePrintout probe(printer);
  probe.Prog.BuildForPreview();
  const int32_t pages = probe.Prog.GetPageCount();
  ASSERT_GE(pages, 3);
  probe.Prog.PrintFromPreview();

  fs::path arrived;
  for (int i = 0; i < 300 && arrived.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const fs::path& p : PdfsIn(out))
      if (!before.count(p) && PdfPageCount(p.string()) > 0) arrived = p;
  }
  ASSERT_FALSE(arrived.empty()) << "no PDF in " << out << "\n" << cupsd.Log();
  EXPECT_EQ(PdfPageCount(arrived.string()), pages);
  std::error_code ec;
  fs::remove(arrived, ec);
}

}  // namespace
