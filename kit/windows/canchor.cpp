#include "kit/windows/canchor.h"

#include "kit/widgets/forms.h"

TAnchor::TAnchor(QWidget* parent) : QLabel(parent) {
  setText("O");
  QFont f("Wingdings", 14);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::red);
  setPalette(pal);
  setEnabled(true);
  hide();  // never shown
}

void TAnchor::SetHidemode(HideModeType mode) {
  if (mode == FHidemode) return;
  FHidemode = mode;
  if (!LoadedDone) return;
  Expand();
  if (mode != hmNone) Collapse();
}

void TAnchor::Loaded() {
  AnchorTop = y();
  AnchorLeft = x();
  if (QWidget* p = parentWidget()) {
    OrigClientWidth = p->width();
    OrigClientHeight = p->height();
  }
  LoadedDone = true;
  if (FHidemode != hmNone) Collapse();
}

void TAnchor::SetParentClientSize(int width, int height) {
  QWidget* p = parentWidget();
  if (!p) return;
  if (auto* form = qobject_cast<TForm*>(p)) form->SetBounds(form->Left(), form->Top(), width, height);
  else p->resize(width, height);
}

void TAnchor::Collapse() {
  if (Collapsed || !parentWidget()) return;
  HiddenControls.clear();
  for (QWidget* w : parentWidget()->findChildren<QWidget*>()) {
    if (w == this || w->isWindow() || w->isHidden()) continue;
    const bool right = w->x() > AnchorLeft;
    const bool below = w->y() > AnchorTop;
    const bool hide = (FHidemode == hmRight && right) || (FHidemode == hmBelow && below) ||
                      (FHidemode == hmBoth && (right || below));
    if (hide) HiddenControls.emplace_back(w);
  }
  for (auto& w : HiddenControls) w->hide();
  switch (FHidemode) {
    case hmRight: SetParentClientSize(AnchorLeft + 30, OrigClientHeight); break;
    case hmBelow: SetParentClientSize(OrigClientWidth, AnchorTop + 10); break;
    case hmBoth: SetParentClientSize(AnchorLeft + 30, AnchorTop + 10); break;
    case hmNone: break;
  }
  Collapsed = true;
}

void TAnchor::Expand() {
  if (!Collapsed) return;
  SetParentClientSize(OrigClientWidth, OrigClientHeight);
  for (auto& w : HiddenControls)
    if (w) w->show();
  HiddenControls.clear();
  Collapsed = false;
}
