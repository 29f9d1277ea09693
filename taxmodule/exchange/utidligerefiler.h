// Where the customer's files of the two previous income years lie ("Tidligere års kundefiler"):
// proposed from the customer file's name, checked, and kept in the customer file's carry-over
// block for the transfers from earlier years.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class TPrvdOverfoerselObj;

struct TStamdataRec;

// The file exists (found without regard to case), its extension's first character is Year's last
// digit and its master data can be read; and the date Dato takes from them, when set, lies in
// Year told by that digit (a digit below the date's year's last digit is the next decade's).
bool IsKundeFilForAar(const std::string& fileName, int year, uint16_t (*dato)(const TStamdataRec&));

class QLineEdit;
class QPushButton;

class TKVTidligereFiler {
public:
  virtual ~TKVTidligereFiler() = default;
  // The customer file's name with the extension "." + Year's last digit + "D" + the extension's
  // serial, when that file exists (found without regard to case) beside it or in Year's folder
  // beside its own year folder; else empty.
  static std::string DefaultFileName(const std::string& fileName, int year);
  // The file exists, its extension's year digit is Year's, its master data can be read, and an
  // income year start they hold lies in Year's income year.
  static bool CheckFile(const std::string& fileName, int year);
  // What fails that check, for the user, beginning with the year; empty when it passes.
  static std::string CheckFileText(const std::string& fileName, int year);
  // Browsing for a file of Year, starting with Start; the chosen path or empty.
  virtual std::string Gennemse(int year, const std::string& start) = 0;
  // The dialog for the customer file FileName of IncomeYear; true when closed with OK and the
  // entries stored.
  virtual bool Execute(const std::string& fileName, int incomeYear);
};

class TTidligereFiler : public TKVTidligereFiler {
public:
  // The tax module's open dialog with preview, in DataFolder, for Year's customer files.
  std::string Gennemse(int year, const std::string& start) override;
  std::string DataFolder;
};

class TfTidligereFiler : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfTidligereFiler(TKVTidligereFiler& filer, int incomeYear, QWidget* owner = nullptr);

  QLabel *lblSidsteAar, *lblForrigeAar;
  // Why OK is disabled: what is wrong with each entry that fails its check; empty otherwise.
  QLabel* lblFejl;
  QLineEdit *edSidsteAar, *edForrigeAar;
  QPushButton *btnSidsteAar, *btnForrigeAar, *btnOK, *btnCancel;

  // OK is enabled exactly when each non-empty entry passes the check for its year; the hint
  // says what fails.
  void CheckEntries();

private:
  TKVTidligereFiler& Filer;
  int IncomeYear;
};
