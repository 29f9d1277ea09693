// "Skrifttype": the fonts, sizes and line typographies of the statement printouts and their
// specifications. The font fields change only through the font dialog of their row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/windows/utqdlg.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TPRKundeSession;

// One row: its label, font and size settings (none: nullptr) and typography setting with the
// labels of its values "Type-1", "Type-2", ... in order.
struct TFontPrnRow {
  const char* Label;
  const char* FontSetting;
  const char* SizeSetting;
  const char* TypoSetting;
  std::vector<const char*> TypoLabels;
};
const std::vector<TFontPrnRow>& FontPrnRows();
// The label that stands for Value in the row; empty when the row has none for it.
std::string TypoLabelOf(const TFontPrnRow& row, const std::string& value);
// The value a label stands for; empty for no label.
std::string TypoValueOf(const TFontPrnRow& row, const std::string& label);

class TfFontPrn : public TfTQDlg {
  Q_OBJECT
public:
  TfFontPrn(QWidget* owner, TPRKundeSession& session);

  // "Gennemse" of a row: the font dialog on the row's font and size (10 when the size is no whole
  // number); a confirmed choice goes into the row's fields.
  void BrowseBtn1Click(size_t row);
  // The font dialog; tests answer it. Name and size in, the choice out; false when cancelled.
  std::function<bool(std::string& name, int& size)> ChooseFont;

  struct TRowControls {
    QLineEdit* Font = nullptr;
    QLineEdit* Size = nullptr;
    QPushButton* Browse = nullptr;
    QComboBox* Typo = nullptr;
  };
  std::vector<TRowControls> Rows;

protected:
  void FormShow() override;
  void FormClose(TCloseAction& action) override;

private:
  void FillFromSettings();
  void WriteSettings();
  TPRKundeSession& Session;
};
