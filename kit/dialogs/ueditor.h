// The support editor "Support editor": a plain-text editor for the program's settings, batch,
// fault and log files (Windows-1252 with CRLF), with print. The tax module's form adds the
// conversion library's transfer log (taxmodule/system/ueditor.h).
#pragma once

#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

class TfEditor : public TfOIBaseDialog {
  Q_OBJECT
public:
  // Warn: the support staff's warning is shown as the editor is made.
  explicit TfEditor(QWidget* owner = nullptr, bool warn = true);

  QPushButton *btnHent, *btnGem, *btnPrint, *btnLuk;
  QLabel* lblFil;
  QPlainTextEdit* Memo;
  // The file loaded last, saved to by "&Gem...".
  std::string SaveName;

  // Loads FileName into the memo; false after the error box, the memo then empty.
  bool LoadFile(const std::string& fileName);
  // Writes the memo to SaveName through a temporary file; false after the error box, the
  // file then as it was.
  bool SaveFile();
  // The memo's lines in Liberation Mono 10 point, one job (also for an empty memo).
  bool PrintTo(QPrinter& printer);
  bool Modified() const;
  void HentClick();
  void PrintClick();

protected:
  void FormCloseQuery(bool& canClose) override;
};
