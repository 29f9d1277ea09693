// The note of an entry row: its lines in a memo. "&Slet note" empties it after asking; "Annuller"
// and Escape bring the lines back as they were; the caller takes the memo's lines afterwards.
#pragma once

#include <string>
#include <vector>

#include "kit/windows/utqdlg.h"

class QPlainTextEdit;
class QPushButton;

class TfNote : public TfTQDlg {
  Q_OBJECT
public:
  TfNote(QWidget* owner, const std::vector<std::string>& lines);

  QPlainTextEdit* NoteMemo = nullptr;
  QPushButton* DelAllBtn = nullptr;
  QPushButton* PrintBtn = nullptr;
  std::vector<std::string> Copy;

  // The memo's lines, empty ones too; none for an empty memo.
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  void DelAllBtnClick();
  void bnxCancelClick();
  void FormActivate() override;

private:
  bool FFilled = false;

protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  QWidget* FTopPanel = nullptr;
};

// The note dialog run over Owner on Lines, which then hold the memo's lines after it closed; false
// when Owner was freed while it waited (the module's end), and with it the dialog.
bool RunNote(QWidget* owner, std::vector<std::string>& lines);
