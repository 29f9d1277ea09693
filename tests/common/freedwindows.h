// The windows of a module's main window watched as the main window goes: each is to be freed
// while the main window is still whole (still of its own class, its customer and members there),
// not later with Qt's children of the plain widget, nor left behind.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstring>
#include <map>
#include <string>

class TFreedWindows {
public:
  // Main's own class name (its meta-object's) is what it shows while its own destructor runs.
  explicit TFreedWindows(QWidget& main) : Main(&main), MainClass(main.metaObject()->className()) {
    QObject::connect(&main, &QObject::destroyed, &Context, [this] { Main = nullptr; });
  }
  void Watch(QWidget* window, const std::string& name) {
    Left[name] = true;
    QObject::connect(window, &QObject::destroyed, &Context, [this, name] {
      Left[name] = false;
      // Called from within the main window's destructor chain, the meta-object is the one of the
      // class whose destructor runs.
      Whole[name] = Main && std::strcmp(Main->metaObject()->className(), MainClass) == 0;
    });
  }
  // The windows left alive, or freed after the main window's own part had gone.
  std::string Late() const {
    std::string late;
    for (const auto& [name, left] : Left)
      if (left) late += name + " (left behind) ";
      else if (!Whole.at(name)) late += name + " (freed after the main window's part) ";
    return late;
  }

private:
  QObject Context;
  QWidget* Main;
  const char* MainClass;
  std::map<std::string, bool> Left, Whole;
};
