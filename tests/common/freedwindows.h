// The windows of a module's main window watched as the main window goes: each is to be freed
// while the main window is still whole (still of its own class, its customer and members there),
// not later with Qt's children of the plain widget, nor left behind.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// Frees Window, as another window's close or the module's end would, once a modal dialog or box
// stands over it (made with Window or one of its children as owner), from within the dialog's loop.
class TFreeUnderDialog {
public:
  explicit TFreeUnderDialog(QWidget* window) : Window(window) {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!Window || !modal || modal == Window) return;
      for (QWidget* w = modal->parentWidget(); w; w = w->parentWidget())
        if (w == Window) {
          Shown = modal->metaObject()->className();
          Timer.stop();
          delete Window.data();
          return;
        }
    });
    Timer.start(20);
  }
  // The class of the dialog the window was freed under; empty: none showed over it.
  std::string Shown;
  bool Freed() const { return Window.isNull(); }

private:
  QPointer<QWidget> Window;
  QTimer Timer;
};

// A window whose routine runs a dialog over it: Make makes the window, Run runs the routine and
// says what it answered.
struct TDialogOverWindow {
  const char* Name;
  std::function<QWidget*()> Make;
  std::function<std::string(QWidget*)> Run;
};

// Each window freed while its routine's dialog waits: the dialog showed, went with the window, and
// the routine answered nothing.
inline void ExpectNoAnswerWhenFreedUnderTheDialog(const std::vector<TDialogOverWindow>& cases) {
  for (const TDialogOverWindow& c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget* w = c.Make();
    TFreeUnderDialog free(w);
    EXPECT_EQ(c.Run(w), "");
    EXPECT_TRUE(free.Freed());
    EXPECT_NE(free.Shown, "");
    QApplication::processEvents();
  }
}
