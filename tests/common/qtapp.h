// Window tests: one application object for the test program, and screenshots of the
// windows a test opens into $KV_SCREENSHOTS when it is set.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "kit/widgets/application.h"

// After each test, what it left pending in the event loop (a posted quit, queued calls, timers due
// now) is run out, so that no test's loop ends early on the one before it.
class TSettleQtApp : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (!QCoreApplication::instance()) return;
    bool settled = false;
    QObject context;  // its timers go with it
    while (!settled) {
      QTimer::singleShot(0, &context, [&settled] {
        settled = true;
        QCoreApplication::exit(0);
      });
      QCoreApplication::exec();
    }
  }
};

inline void EnsureQtApp() {
  static int argc = 1;
  static char arg0[] = "kvtest";
  static char* argv[] = {arg0, nullptr};
  if (QApplication::instance()) return;
  new TQApplication(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TSettleQtApp);
}

inline void SaveScreenshot(QWidget* w, const std::string& name) {
  const char* dir = std::getenv("KV_SCREENSHOTS");
  if (!dir || !*dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}
