// A label of the start dialog that carries an action.
#include "kit/dialogs/actionlabel.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

TActionLabel::TActionLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

TActionLabel::~TActionLabel() {
  if (FHoverTimer) QApplication::restoreOverrideCursor();
}

void TActionLabel::SetActionObj(std::unique_ptr<TActionObj> value) {
  if (value && LastUsedWithoutFile(value->Action, value->FileObj.get()))
    throw EActionLabelException(
        "If 'Value.Action' = atLastUsed then 'Value.FileObj' must be assigned, and "
        "'Value.FileObj.FileName' must be a valid filename");
  FActionObj = std::move(value);
}

void TActionLabel::mouseMoveEvent(QMouseEvent* e) {
  QLabel::mouseMoveEvent(e);
  if (!rect().contains(e->position().toPoint())) return;
  if (!FHoverTimer) {
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    FHoverTimer = new QTimer(this);
    FHoverTimer->setInterval(10);
    connect(FHoverTimer, &QTimer::timeout, this, &TActionLabel::HoverTick);
    FHoverTimer->start();
  }
}

void TActionLabel::HoverTick() {
  if (rect().contains(mapFromGlobal(QCursor::pos()))) return;
  QApplication::restoreOverrideCursor();
  FHoverTimer->deleteLater();
  FHoverTimer = nullptr;
  update();
}

void TActionLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click(this);
}
