#include "kit/controls/ovcpfex.h"

#include <QPainter>
#include <cmath>
#include <optional>

#include "kit/widgets/picture.h"

TOvcPictureFieldEx::TOvcPictureFieldEx(QWidget* parent) : TPictureField(parent) {}

void TOvcPictureFieldEx::SetDecimalPlacesFixed(bool on) {
  FDecimalPlacesFixed = on;
  if (!on) FDrawThousandSep = false;
  update();
}

void TOvcPictureFieldEx::SetDrawThousandSep(bool on) {
  FDrawThousandSep = on && FDecimalPlacesFixed;
  update();
}

std::string TOvcPictureFieldEx::FixedText() const {
  if (HasFocus || !FDecimalPlacesFixed) return {};
  const std::string t = text().trimmed().toStdString();
  if (t.empty()) return {};
  // The Danish text the field holds, with or without its thousands points.
  const std::optional<double> v = ParseNumberDK(t);
  if (!v || !std::isfinite(*v)) return {};
  return FormatNumberDK(*v, DecimalPlaces(), FDrawThousandSep);
}

void TOvcPictureFieldEx::focusInEvent(QFocusEvent* e) {
  TPictureField::focusInEvent(e);
  HasFocus = true;
  update();
}

void TOvcPictureFieldEx::focusOutEvent(QFocusEvent* e) {
  HasFocus = false;
  unsetCursor();
  TPictureField::focusOutEvent(e);
}

void TOvcPictureFieldEx::paintEvent(QPaintEvent* e) {
  const std::string fixed = FixedText();
  if (fixed.empty()) {
    TPictureField::paintEvent(e);
    return;
  }
  QPainter p(this);
  const QRect r = rect();
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  p.fillRect(r, palette().color(group, QPalette::Base));
  p.setPen(palette().color(group, QPalette::Text));
  p.setFont(font());
  const QString s = QString::fromStdString(fixed);
  const int w = p.fontMetrics().horizontalAdvance(s);
  const int left = RightAlign() ? r.left() + (r.width() + 1) - w - 4 : r.left() + 1;
  p.drawText(QRect(left, r.top() + 1, w + 2, r.height() - 2), Qt::AlignVCenter, s);
}
