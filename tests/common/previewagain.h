// A preview shown by a window's print, and what a second print started while it shows does to it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "kit/printer/prtview.h"
#include "kit/windows/ctqbtn.h"

// Acts on the next preview to show other than Other (none: any), once it is the modal window.
inline void WhenPreview(TViewForm* other, const std::function<void(TViewForm&)>& act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, other, act] {
    auto* f = dynamic_cast<TViewForm*>(QApplication::activeModalWidget());
    if (!f || f == other) return;
    timer->stop();
    timer->deleteLater();
    act(*f);
  });
  timer->start();
}

// Start opens a preview; while it shows, Again is run (any second preview it brings is closed),
// then the first zooms in and closes: how many previews came up, the zoom and the page label.
struct TPreviewUnderAgain {
  int Previews = 0, Zoom = 0;
  std::string Pages;
};
inline TPreviewUnderAgain PreviewWithAgain(const std::function<void()>& start, const std::function<void()>& again) {
  TPreviewUnderAgain r;
  WhenPreview(nullptr, [&](TViewForm& a) {
    ++r.Previews;
    WhenPreview(&a, [&r](TViewForm& b) {
      ++r.Previews;
      b.close();
    });
    again();
    QTest::qWait(30);
    a.ZoomInBtn->click();
    r.Zoom = CurrentViewer() ? CurrentViewer()->GetZoom() : 0;
    r.Pages = a.Panel1->text().toStdString();
    a.close();
  });
  start();
  return r;
}
