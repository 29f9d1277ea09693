// "Overfør fra tidligere indkomstår": what to carry over from the customer files of the two
// earlier income years, chosen by customer and serial number (customer-list mode, TfImport) or
// by the files' names (TfImportNy). The main window performs the transfers.
#pragma once

#include <functional>
#include <string>

#include "kit/windows/ufbasedlg.h"
#include "taxmodule/vinduer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The four choices, their exclusions and the "&Overfør" button, shared by both dialogs.
class TfOverfoerValg : public TfOIBaseDialog {
  Q_OBJECT
public:
  // The names of the four boxes: person data of the previous year (A) and of the last year (B),
  // the last year's properties (C), everything of the last year unregulated (D).
  struct TNavne {
    const char* A;
    const char* B;
    const char* C;
    const char* D;
  };
  TfOverfoerValg(const TNavne& navne, QWidget* owner = nullptr);

  QCheckBox* ChkA = nullptr;
  QCheckBox* ChkB = nullptr;
  QCheckBox* ChkC = nullptr;
  QCheckBox* ChkD = nullptr;
  QPushButton* ImportBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // The choices into Valg (sources not set).
  void GetValg(TOverfoerValg& valg) const;
  bool Execute();

protected:
  // The note that the transfer cannot be undone.
  QWidget* LavBemaerk();
  // After every change of a box (and, in TfImportNy, of a file field).
  virtual void UpdateOverfoerBtn() = 0;
  // Pressing "&Overfør": closes with OK when the input passes.
  virtual bool ValidateInput() { return true; }

private:
  void Afkryds(QCheckBox* box);
};

class TfImport : public TfOverfoerValg {
  Q_OBJECT
public:
  explicit TfImport(QWidget* owner = nullptr);

  QLineEdit* edKuNr = nullptr;
  QLineEdit* edLbNr = nullptr;
  QLabel* lblForrige = nullptr;
  QLabel* lblSidste = nullptr;
  // The data path of the data placement: the earlier files lie in its year folders.
  std::string DataSti;

  void Init(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr);
  std::string GetKundeNr() const;
  std::string GetLoebeNr() const;
  std::string GetForrigeAarsFil() const;
  std::string GetSidsteAarsFil() const;
  bool ValidateInput() override;

protected:
  void UpdateOverfoerBtn() override;

private:
  std::string AarsFil(int aar) const;
};

class TfImportNy : public TfOverfoerValg {
  Q_OBJECT
public:
  explicit TfImportNy(QWidget* owner = nullptr);

  QLabel* lblTilForrige = nullptr;
  QLabel* lblTilSidste = nullptr;
  QLabel* lblFraForrige = nullptr;
  QLabel* lblFraSidste = nullptr;
  QLineEdit* edSidste = nullptr;
  QLineEdit* edForrige = nullptr;
  QPushButton* btnHentSidste = nullptr;
  QPushButton* btnHentForrige = nullptr;
  // The browse for a customer file of Year starting at Start: the chosen path or empty. The
  // open dialog with preview unless a test sets another.
  std::function<std::string(int year, const std::string& start)> Gennemse;

  void LoadFromKundeFil(const std::string& kundeFil);
  void BrowseKundeFil(QLineEdit* felt, int year);
  std::string GetSidste() const;
  std::string GetForrige() const;
  // With nothing ticked "&Overfør" says so and the dialog stays open.
  bool ValidateInput() override;

protected:
  void UpdateOverfoerBtn() override;

private:
  std::string KundeFil;
};

// The open customer file's file of last year (".8D…") or of the year before (".7D…"), beside it
// or in that year's folder beside its own year folder, when it exists; else empty.
std::string FindSidsteAarsFil(const std::string& kundeFil);
std::string FindForrigeAarsFil(const std::string& kundeFil);
// A customer file of 2009 less YearsBack (1 or 2): by its extension, its master data and the
// year of person 1's start of liability in them.
bool IsTidligereAarsKundeFil(const std::string& fileName, int yearsBack);

// The two dialogs and the placement of the earlier years' files in the window registry.
void RegisterOverfoerFraTidligereAar();
