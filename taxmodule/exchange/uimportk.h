// The import dialog "Dataimport fra kommasepareret fil" and the error window "Importfejl" of
// the comma-file import of tax data.
#pragma once

#include <functional>
#include <string>

#include "data/gemkunde.h"
#include "data/kundesession.h"
#include "kit/widgets/forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class TTQBtn;
class TTQBmpBtn;

class TfImportK : public TForm {
  Q_OBJECT
public:
  explicit TfImportK(QWidget* owner = nullptr);

  QLineEdit* edFilNavn = nullptr;
  TTQBtn* HentBtn = nullptr;
  QLineEdit* edSepa = nullptr;
  QLineEdit* edIndi = nullptr;
  QCheckBox* ChkNulstil = nullptr;
  TTQBtn* ImportBtn = nullptr;
  TTQBmpBtn* TQCancelBtn = nullptr;
  TTQBtn* Button1 = nullptr;

  // The open customer the import runs on.
  TKundeSession* Session = nullptr;
  TShellKontekst Shell;
  std::string DataFolder;  // with trailing "/"
  std::string KundeFilNavn;
  // Marks the open customer as changed.
  std::function<void()> MarkChanged;
  // The open dialog "Hent import-fil" in the folder: the full name chosen, or empty.
  std::function<std::string(const std::string& folder)> HentFil;

  void HentBtnClick();
  void ImportBtnClick();
  void Button1Click();
  bool ValidateInput();
  bool RunImport();

private:
  bool Nulstil = false;
};

class TVisImportFejl : public TForm {
  Q_OBJECT
public:
  explicit TVisImportFejl(QWidget* owner = nullptr);

  std::string LogFil, KommaFil;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  TTQBtn* btnFortsaet = nullptr;
  TTQBtn* btnImportLog = nullptr;
  TTQBtn* btnVisKommaFil = nullptr;
  TTQBtn* btnSletKommafil = nullptr;
  TTQBtn* btnPrint = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QLabel* lblFilnavn = nullptr;
  QLabel* lFileName = nullptr;
  // Answers the print dialog in tests (see TCommonDialog).
  std::function<bool(QPrinter& request, std::string& printerName)> RunSystemDialog;

  void btnImportLogClick();
  void btnVisKommaFilClick();
  void btnSletKommafilClick();
  void btnPrintClick();

  // 0 nothing shown by the button, 1 its file shown.
  int LogState = 0;
  int KommaState = 0;

  // The window's height with or without a file shown; screens above 96 pixels per inch take
  // it 1.25 times.
  static int FormHeight(bool fileShown, int dpi);

private:
  void VisFil(const std::string& fil);
  void SkjulFil();
  void SetFilVist(bool vist);
};

void ShowImportFejl(const std::string& logFil, const std::string& kommaFil);
// "&Importér data fra komma-fil..." and the error window in the window registry.
void RegisterKommaImport();
