// An entry field that, without the focus, shows its number with a fixed number of
// decimals and, when asked, thousands separators.
#pragma once

#include "kit/widgets/entryfield.h"

class TOvcPictureFieldEx : public TPictureField {
  Q_OBJECT
public:
  explicit TOvcPictureFieldEx(QWidget* parent = nullptr);

  bool DecimalPlacesFixed() const { return FDecimalPlacesFixed; }
  // Off also turns DrawThousandSep off.
  void SetDecimalPlacesFixed(bool on);
  bool DrawThousandSep() const { return FDrawThousandSep; }
  // Only while DecimalPlacesFixed is on.
  void SetDrawThousandSep(bool on);

  bool HasFocus = false;
  // The text painted in place of the edit text; empty when the field paints as usual.
  std::string FixedText() const;

protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

private:
  bool FDecimalPlacesFixed = false;
  bool FDrawThousandSep = false;
};
