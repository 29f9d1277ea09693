// Window tests: one application object for the test program, and screenshots of the
// windows a test opens into $KV_SCREENSHOTS when it is set.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/ui/application.h"

inline void EnsureQtApp() {
  static int argc = 1;
  static char arg0[] = "kvtest";
  static char* argv[] = {arg0, nullptr};
  if (!QApplication::instance()) new TQApplication(argc, argv);
}

inline void SaveScreenshot(QWidget* w, const std::string& name) {
  const char* dir = std::getenv("KV_SCREENSHOTS");
  if (!dir || !*dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}
