// Windows under a window manager: it frames and places a window after the call that asks, so a
// test reads a frame once it holds. Offscreen a window has no frame and every wait ends at once.
#pragma once

#include <QRect>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

// Waits up to ten seconds for Ok.
inline bool VentPaa(const std::function<bool()>& ok) {
  for (int i = 0; i < 200 && !ok(); ++i) QTest::qWait(50);
  return ok();
}

// Shown and framed: the window manager has told the frame around it.
inline bool VentPaaRamme(const QWidget* w) {
  return VentPaa([w] { return w->isVisible() && w->geometry().top() > w->frameGeometry().top(); });
}

// Framed and still: the frame has stood the same for ten readings (the strip's height settles
// after its show).
inline void VentPaaStilleRamme(const QWidget* w) {
  VentPaaRamme(w);
  for (int ens = 0, i = 0; ens < 10 && i < 200; ++i) {
    const QRect f = w->frameGeometry();
    QTest::qWait(50);
    ens = w->frameGeometry() == f ? ens + 1 : 0;
  }
}

// The window's title with its frame and its own place, for a failure's message.
inline std::string VisRamme(const QWidget* w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  return w->windowTitle().toStdString() + " frame " + std::to_string(f.x()) + "," + std::to_string(f.y()) + " " +
         std::to_string(f.width()) + "x" + std::to_string(f.height()) + " window " + std::to_string(g.x()) + "," +
         std::to_string(g.y()) + "\n";
}
