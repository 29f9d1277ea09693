#include "kit/windows/vindueplads.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"

QRect FitInWorkArea(const QRect& bounds, const QRect& workArea, int decoration) {
  QRect r = bounds;
  r.setWidth(std::min(r.width(), workArea.width()));
  r.setHeight(std::min(r.height(), std::max(1, workArea.height() - decoration)));
  r.moveLeft(std::clamp(r.left(), workArea.left(), workArea.left() + workArea.width() - r.width()));
  r.moveTop(std::clamp(r.top(), workArea.top(), workArea.top() + workArea.height() - decoration - r.height()));
  return r;
}

void SetFittedBounds(TForm& form, int left, int top, int width, int height) {
  // A window that was not shown yet has no frame: the main window's stands for it.
  const QWidget* main = Application().MainForm;
  const QWidget* framed = form.isVisible() ? &form : main && main->isVisible() ? main : nullptr;
  const int decoration = framed ? std::max(0, framed->frameGeometry().height() - framed->height()) : 0;
  const QRect fitted = FitInWorkArea(QRect(left, top, width, height), WorkArea(), decoration);
  form.SetBounds(fitted.left(), fitted.top(), form.IsSizeable() ? fitted.width() : width,
                 form.IsSizeable() ? fitted.height() : height);
}

void PlaceFrame(QWidget& window, const QPoint& frame) {
  if (auto* form = qobject_cast<TForm*>(&window)) form->SetBounds(frame.x(), frame.y(), form->Width(), form->Height());
  else window.move(frame);
  // Asked for as the frame's place: a move after the show, before the desktop has told the
  // frame, would place the window inside it there, its title bar one title higher.
  if (window.testAttribute(Qt::WA_WState_Created))
    if (QWindow* w = window.windowHandle()) w->setFramePosition(frame);
}

void PlaceStrip(TForm& strip, int height) {
  const QRect work = WorkArea();
  // The desktop's frame is outside the window: the frame, not the window, spans the work area.
  const int frameWidth = strip.frameGeometry().width() - strip.geometry().width();
  strip.SetBounds(work.left(), work.top(), work.width() - frameWidth, height);
}

void PlaceStripWhenFramed(TForm& strip, int height, int tries) {
  // The desktop says nothing when it has told the frame's size: look until it is known.
  if (strip.frameGeometry().size() != strip.geometry().size()) {
    PlaceStrip(strip, height);
    return;
  }
  if (tries <= 0) return;
  QPointer<TForm> self(&strip);
  QTimer::singleShot(50, &strip, [self, height, tries] {
    if (self) PlaceStripWhenFramed(*self, height, tries - 1);
  });
}
