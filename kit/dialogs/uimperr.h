// The import log after a failed import of business figures, with a print of it.
#pragma once

#include <functional>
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
  // Asked before the print, with the printer: false cancels it (the module's choice of a PDF
  // file, so that the last printout's file is not replaced unasked).
  std::function<bool(TPrtPrinter&)> PrintTarget;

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
