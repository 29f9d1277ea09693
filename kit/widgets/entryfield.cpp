#include "kit/widgets/entryfield.h"

#include <QFocusEvent>
#include <QTimer>
#include <QValidator>

namespace {

class TMaskValidator : public QValidator {
public:
  TMaskValidator(const TPictureMask* mask, QObject* parent) : QValidator(parent), FMask(mask) {}
  State validate(QString& input, int& pos) const override {
    auto filtered = FMask->Filter(input.toStdString());
    if (!filtered) return Invalid;
    QString q = QString::fromStdString(*filtered);
    if (q != input) {
      pos += q.size() - input.size();
      input = q;
    }
    return Acceptable;
  }

private:
  const TPictureMask* FMask;
};

}  // namespace

TPictureField::TPictureField(QWidget* parent) : QLineEdit(parent) {
  setValidator(new TMaskValidator(&FMask, this));
}

void TPictureField::SetMask(const TPictureMask& mask) {
  FMask = mask;
  setMaxLength(FMask.MaxLength > 0 ? FMask.MaxLength : 32767);
  if (FMask.IsNumeric()) SetRightAlign(true);
}

void TPictureField::SetRange(double lo, double hi) {
  FMask.HasRange = true;
  FMask.RangeLo = lo;
  FMask.RangeHi = hi;
}

double TPictureField::AsFloat() const {
  auto v = FMask.Value(EditText());
  return v ? *v : 0.0;
}

void TPictureField::SetAsFloat(double value) {
  SetEditText(FMask.Format(value));
}

bool TPictureField::IsValid() const {
  if (!FMask.IsNumeric()) return FMask.Filter(EditText()).has_value();
  return FMask.Value(EditText()).has_value();
}

void TPictureField::focusInEvent(QFocusEvent* e) { QLineEdit::focusInEvent(e); }

void TPictureField::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (IsValid()) {
    if (FMask.IsNumeric() && !text().trimmed().isEmpty()) SetAsFloat(AsFloat());
    return;
  }
  if (OnError) OnError(*this);
  if (!SoftValidation) QTimer::singleShot(0, this, [this] { setFocus(); });
}
