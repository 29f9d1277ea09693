// exhookprobe MODE FOLDER [MESSAGE]: meets one kind of fault with the hook installed and the
// per-user folder FOLDER. Modes: caught (an exception caught and shown), loop (two exceptions
// reaching the message loop), reused (two exceptions caught one after the other), segv (a fault), terminate (an exception nobody catches); numbers
// (the C library's number texts and locale once the application object is made).
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <string>

#include "base/exception.h"
#include "base/exhook.h"
#include "base/progpaths.h"
#include "base/tpstring.h"
#include "kit/widgets/application.h"

__attribute__((noinline)) void KastProbeFejl(const std::string& message) { throw Exception(message); }

volatile int* gIngen = nullptr;
__attribute__((noinline)) void ProbeSegmentfejl() { *gIngen = 1; }

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string mode = argv[1];
  const std::string message = argc > 3 ? argv[3] : "Probefejl";
  if (!InstallExceptionHooks()) return 3;
  // As the main window does once the per-user folder is known.
  RunValues().HelpBaseFolder = argv[2];
  SetFaultFileName(FaultFileIn(argv[2]));
  SetFaultHeader("Probe. Version 1.00 ");
  if (mode == "caught") {
    try {
      KastProbeFejl(message);
    } catch (const Exception& e) {
      std::printf("shown=%s\n", CutAtNul(e.what()).c_str());
      std::printf("dump=%d\n", StackDumpOf(e).empty() ? 0 : 1);
    }
    return 0;
  }
  if (mode == "reused") {
    // Exceptions caught one after the other, each freed before the next is made at its address.
    for (const std::string& m : {message, message + " igen"}) {
      try {
        KastProbeFejl(m);
      } catch (const Exception& e) {
        const std::string dump = StackDumpOf(e);
        std::printf("shown=%s own=%d\n", CutAtNul(e.what()).c_str(),
                    dump.rfind("Fault : " + CutAtNul(e.what()) + "\r\n", 0) == 0 ? 1 : 0);
      }
    }
    return 0;
  }
  if (mode == "loop") {
    TQApplication app(argc, argv);
    // The report has been written and the dump cut off by the time the error box shows.
    Application().OnException = [](const std::exception& e) {
      std::printf("shown=%s cut=%d\n", e.what(), StackDumpOf(e).empty() ? 1 : 0);
    };
    QTimer::singleShot(0, &app, [message] { KastProbeFejl(message); });
    QTimer::singleShot(0, &app, [message] { KastProbeFejl(message + " igen"); });
    QTimer::singleShot(20, &app, &QCoreApplication::quit);
    return app.exec();
  }
  if (mode == "numbers") {
    TQApplication app(argc, argv);
    char tal[32];
    std::snprintf(tal, sizeof tal, "%.2f", 5.04);
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::printf("numeric=%s collate=%s printf=%s\n", numeric.c_str(), std::setlocale(LC_COLLATE, nullptr), tal);
    return 0;
  }
  if (mode == "segv") ProbeSegmentfejl();
  if (mode == "terminate") KastProbeFejl(message);
  return 4;
}
