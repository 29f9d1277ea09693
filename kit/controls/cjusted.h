// A one-line edit for numbers: only the characters its settings allow can be typed; without
// the focus it shows the number formatted (thousand separators, fixed decimals, justified),
// while edited it shows it unformatted.
#pragma once

#include <QLineEdit>
#include <bitset>
#include <string>

#include "base/exception.h"

class JustEditException : public Exception {
public:
  using Exception::Exception;
};

enum class TLegalType { liDigits = 0, liLitterals = 1, liBoth = 2 };
enum class TJustAlignment { taLeftJustify, taRightJustify, taCenter };

class TCustomJustEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TCustomJustEdit(QWidget* parent = nullptr);

  TJustAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TJustAlignment a);
  bool AllowNegativ() const { return FAllowNegativ; }
  void SetAllowNegativ(bool on);
  bool Comma() const { return FComma; }
  void SetComma(bool on);
  char CommaChar() const { return FCommaChar; }
  void SetCommaChar(char c);
  char ThousandChar() const { return FThousandChar; }
  void SetThousandChar(char c);
  uint8_t Decimals() const { return FDecimals; }
  // Above 10: JustEditException naming the control.
  void SetDecimals(uint8_t n);
  TLegalType LegalInput() const { return FLegalInput; }
  void SetLegalInput(TLegalType t);
  bool StripLeadingZero() const { return FStripLeadingZero; }
  void SetStripLeadingZero(bool on) { FStripLeadingZero = on; }
  bool Thousand() const { return FThousand; }
  // True while StripLeadingZero is false: JustEditException.
  void SetThousand(bool on);

  std::string Text() const { return text().toStdString(); }
  // Shows the text formatted and reads ValueDouble from it; a text that is no number raises
  // EConvertError after the text has been set.
  void SetText(const std::string& t);
  double ValueDouble = 0;

  // The separators in use (the locale's until set).
  char DecimalSeparator() const { return FDecSep; }
  char ThousandSeparator() const { return FThouSep; }
  bool Accepts(unsigned char c) const { return FAccepted.test(c); }

  std::string FormatText(const std::string& text) const;
  std::string UnformatText(const std::string& text) const;
  std::string StripZeros(const std::string& text) const;
  // The key filter: the character the edit gets, or 0 when it is discarded.
  char FilterKey(char key) const;
  // A whole number of digits (no comma, no decimals): øre typed into it are taken and rounded
  // half away from zero when the number is shown or read.
  bool TakesOere() const;
  // Text without its decimal part, rounded half away from zero (Text unformatted, no sign).
  std::string RoundWhole(const std::string& text) const;
  // After loading from the form: the text is shown formatted.
  void Loaded();
  bool Focused() const { return FFocused; }

  // The locale's separators (Danish: "," and ".").
  static char LocaleDecimalSeparator() { return ','; }
  static char LocaleThousandSeparator() { return '.'; }

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

private:
  void ComputeAccepted();
  // Where the text stands: left while edited, else as Alignment says.
  void ApplyAlignment();
  TJustAlignment FAlignment = TJustAlignment::taLeftJustify;
  bool FAllowNegativ = false, FComma = false, FStripLeadingZero = true, FThousand = true;
  char FCommaChar = ' ', FThousandChar = ' ';
  char FDecSep, FThouSep;
  uint8_t FDecimals = 0;
  std::string FZeros;
  TLegalType FLegalInput = TLegalType::liDigits;
  std::bitset<256> FAccepted;
  bool FFocused = false;
};

class TJustEdit : public TCustomJustEdit {
  Q_OBJECT
public:
  using TCustomJustEdit::TCustomJustEdit;
};
