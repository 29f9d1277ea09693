// A print server of the test's own: a private cupsd with one cups-pdf queue "KVPDF" in a
// temporary folder, reached through CUPS_SERVER, and where the queue's PDFs arrive.
#pragma once

#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "common/pdftools.h"

namespace privatecupsd {

namespace fs = std::filesystem;

constexpr const char* Queue = "KVPDF";

// Where cups-pdf puts its files: the "Out" setting with ${HOME} and ${USER} of this user.
inline fs::path CupsPdfOut() {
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

inline std::set<fs::path> PdfsIn(const fs::path& dir) {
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

// The first PDF not in Before that arrives in Out within 30 seconds; empty when none does.
inline fs::path AwaitPdf(const fs::path& out, const std::set<fs::path>& before) {
  for (int i = 0; i < 300; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const fs::path& p : PdfsIn(out))
      if (!before.count(p) && PdfPageCount(p.string()) > 0) return p;
  }
  return {};
}

// Whether this machine can run one; the reason when not.
inline const char* CupsdMissing() {
  if (getuid() != 0 || !fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/lib/cups/backend/cups-pdf"))
    return "a private cupsd with the cups-pdf backend needs root and the packages cups, printer-driver-cups-pdf "
           "(packages.txt)";
  return nullptr;
}

}  // namespace privatecupsd
