// The justified numeric edit.
#include "kit/controls/cjusted.h"

#include <QKeyEvent>
#include <cstdlib>

#include "base/floattekst.h"
#include "base/numdate.h"
#include "base/tpstring.h"

TCustomJustEdit::TCustomJustEdit(QWidget* parent)
    : QLineEdit(parent), FDecSep(LocaleDecimalSeparator()), FThouSep(LocaleThousandSeparator()) {
  ComputeAccepted();
}

void TCustomJustEdit::ApplyAlignment() {
  Qt::Alignment a = Qt::AlignLeft;
  if (!FFocused && FAlignment == TJustAlignment::taRightJustify) a = Qt::AlignRight;
  if (!FFocused && FAlignment == TJustAlignment::taCenter) a = Qt::AlignHCenter;
  setAlignment(a | Qt::AlignVCenter);
}

void TCustomJustEdit::SetAlignment(TJustAlignment a) {
  FAlignment = a;
  ApplyAlignment();
}

void TCustomJustEdit::SetAllowNegativ(bool on) {
  FAllowNegativ = on;
  ComputeAccepted();
}

void TCustomJustEdit::SetComma(bool on) {
  FComma = on;
  ComputeAccepted();
}

void TCustomJustEdit::SetCommaChar(char c) {
  FCommaChar = c;
  FDecSep = c == ' ' ? LocaleDecimalSeparator() : c;
}

void TCustomJustEdit::SetThousandChar(char c) {
  FThousandChar = c;
  FThouSep = c == ' ' ? LocaleThousandSeparator() : c;
}

void TCustomJustEdit::SetDecimals(uint8_t n) {
  if (n > 10) throw JustEditException(objectName().toStdString() + ": Number of decimals cannot exceed 10!");
  FDecimals = n;
  FZeros.assign(n, '0');
}

void TCustomJustEdit::SetLegalInput(TLegalType t) {
  FLegalInput = t;
  ComputeAccepted();
}

void TCustomJustEdit::SetThousand(bool on) {
  if (on && !FStripLeadingZero)
    throw JustEditException("Property Thousand cannot be TRUE with property StripLeadingZero being FALSE");
  FThousand = on;
  ComputeAccepted();
}

void TCustomJustEdit::ComputeAccepted() {
  FAccepted.reset();
  FAccepted.set(8);
  for (int c = 32; c < 256; ++c) {
    const bool digit = c >= '0' && c <= '9';
    if (FLegalInput == TLegalType::liBoth || (FLegalInput == TLegalType::liDigits && digit) ||
        (FLegalInput == TLegalType::liLitterals && !digit))
      FAccepted.set(c);
  }
  if (FComma) FAccepted.set(static_cast<unsigned char>(FDecSep));
  if (FThousand) FAccepted.set(static_cast<unsigned char>(FThouSep));
  if (FAllowNegativ) FAccepted.set('-');
}

std::string TCustomJustEdit::UnformatText(const std::string& text) const {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  std::string t = text.substr(b, e - b);
  bool neg = false;
  if (FAllowNegativ && !t.empty() && t[0] == '-') {
    neg = true;
    t.erase(0, 1);
  }
  std::string out;
  for (char c : t)
    if (c != FThouSep) out += c;
  return neg ? "-" + out : out;
}

std::string TCustomJustEdit::StripZeros(const std::string& text) const {
  std::string t = text;
  if (FStripLeadingZero)
    while (t.size() >= 2 && t[0] == '0') t.erase(0, 1);
  return t;
}

std::string TCustomJustEdit::RoundWhole(const std::string& text) const {
  const auto sep = text.find(FDecSep);
  if (sep == std::string::npos) return text;
  std::string whole = text.substr(0, sep);
  const std::string frac = text.substr(sep + 1);
  if (!frac.empty() && frac[0] >= '5' && frac[0] <= '9') {
    // Half away from zero: one more in the last place, carried to the left.
    int i = static_cast<int>(whole.size()) - 1;
    for (; i >= 0 && whole[static_cast<std::size_t>(i)] == '9'; --i) whole[static_cast<std::size_t>(i)] = '0';
    if (i >= 0 && whole[static_cast<std::size_t>(i)] >= '0' && whole[static_cast<std::size_t>(i)] < '9')
      ++whole[static_cast<std::size_t>(i)];
    else if (i < 0)
      whole.insert(0, 1, '1');
  }
  return whole.empty() ? "0" : whole;
}

std::string TCustomJustEdit::FormatText(const std::string& text) const {
  std::string t = text;
  bool neg = false;
  if (FAllowNegativ) {
    const auto m = t.find('-');
    if (m != std::string::npos) {
      neg = m == 0;
      t.erase(m, 1);
    }
  }
  t = StripZeros(UnformatText(t));
  if (TakesOere()) t = RoundWhole(t);
  const auto sep = t.find(FDecSep);
  std::size_t p = sep == std::string::npos ? 0 : sep + 1;  // 1-based, 0 when absent
  if (FComma) {
    if (p == 1) {
      t = "0" + t + FZeros;
      p = 2;
    } else if (p > 1) {
      t += FZeros;
    } else if (!t.empty()) {
      p = t.size() + 1;
      t += FDecSep + FZeros;
    } else {
      t = std::string("0") + FDecSep + FZeros;
      p = 2;
    }
    t.resize(std::min(t.size(), p + FDecimals));  // surplus decimals are cut, not rounded
  }
  if (FThousand) {
    long q = static_cast<long>(FComma ? p : t.size() + 1);
    for (q -= 3; q > 1; q -= 3) t.insert(static_cast<std::size_t>(q - 1), 1, FThouSep);
  }
  return neg ? "-" + t : t;
}

void TCustomJustEdit::SetText(const std::string& t) {
  if (t == Text()) return;
  setText(QString::fromStdString(FormatText(t)));
  std::string u = UnformatText(t);
  if (u.empty()) {
    ValueDouble = 0;
    return;
  }
  for (char& c : u)
    if (c == LocaleDecimalSeparator()) c = '.';
  double v = 0;
  if (!TryPointNumber(u, v)) throw EConvertError("'" + t + "' is not a valid floating point value");
  ValueDouble = TakesOere() ? RoundByRule(rrHalfAwayFromZero, v) : v;
}

bool TCustomJustEdit::TakesOere() const { return !FComma && FDecimals == 0 && FLegalInput == TLegalType::liDigits; }

char TCustomJustEdit::FilterKey(char key) const {
  const auto k = static_cast<unsigned char>(key);
  const std::string t = Text();
  const bool selected = hasSelectedText();
  // A whole number takes a decimal part typed after it (øre), rounded when it is shown; a
  // separator dropped would make "1.234,50" read 123450.
  if (TakesOere() && key == FDecSep) return t.find(FDecSep) != std::string::npos && !selected ? 0 : key;
  if (!FAccepted.test(k)) return 0;
  if (key == '-') {
    if (!FAllowNegativ) return 0;
    return t.find('-') != std::string::npos && !selected ? 0 : key;
  }
  const bool hasSep = t.find(FDecSep) != std::string::npos;
  // Delphi's edit has no limit at 0; Qt's default limit counts as none.
  const int maxLength = this->maxLength() >= 32767 ? 0 : this->maxLength();
  if (FComma && key != FDecSep) {
    if (!hasSep && maxLength > 0 && static_cast<int>(t.size()) + FDecimals + 1 >= maxLength && !selected &&
        !t.empty() && key != '\b')
      return FDecSep;  // the integer part is full
  }
  if (FComma && key == FDecSep && hasSep && !selected) return 0;
  return key;
}

void TCustomJustEdit::keyPressEvent(QKeyEvent* e) {
  const QString s = e->text();
  // Enter is no character of the field: the line edit passes it on to the dialog's default button.
  if (s.size() != 1 || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
      e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
      (e->modifiers() & Qt::ControlModifier)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const char16_t u = s[0].unicode();
  if (u < 32 || u > 255) {
    e->accept();
    return;
  }
  const char c = FilterKey(static_cast<char>(u));
  if (c == 0) {
    e->accept();
    return;
  }
  insert(QString(QChar(static_cast<unsigned char>(c))));
}

void TCustomJustEdit::focusInEvent(QFocusEvent* e) {
  FFocused = true;
  ApplyAlignment();
  setText(QString::fromStdString(UnformatText(Text())));
  QLineEdit::focusInEvent(e);
  selectAll();
}

void TCustomJustEdit::focusOutEvent(QFocusEvent* e) {
  FFocused = false;
  setText(QString::fromStdString(FormatText(Text())));
  ApplyAlignment();
  QLineEdit::focusOutEvent(e);
}

void TCustomJustEdit::Loaded() { setText(QString::fromStdString(FormatText(Text()))); }
