// The import log after a failed import of business figures, with a print of it.
#pragma once

#include <string>

#include "kit/widgets/forms.h"

class QPlainTextEdit;
class QWidget;
class TPrtPrinter;
class TTQBmpBtn;
class TTQBtn;

class TfImpErr : public TForm {
  Q_OBJECT
public:
  // Printer: the program's printer object, which "&Print" prints through.
  TfImpErr(TPrtPrinter& printer, QWidget* owner = nullptr);

  // Remembered only when the file exists.
  void SetLogFile(const std::string& fileName);
  void btnPrintClick();

  QPlainTextEdit* LogMemo;
  QWidget* PanelKnapper;
  TTQBmpBtn* btnOk;
  TTQBtn* btnPrint;

protected:
  void FormCreate() override;
  void FormShow() override;

private:
  TPrtPrinter& Printer;
  std::string LogFil;
  bool FoersteVisning = true;
};
