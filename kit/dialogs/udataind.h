// "Importér virksomhedsdata": per business whether to import, from which comma file and with
// which share, and the import settings. The OK's work is the caller's: the business module and
// the conversion library run the import on their own records and tell the dialog whether to stay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/dataind.h"
#include "kit/widgets/forms.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabBar;
class TTQBmpBtn;
class TTQBtn;

class TfDataInd : public TForm {
  Q_OBJECT
public:
  // The comma file of a business by its CVR/SE number and an extension ("" for none).
  using TFindDataFil = std::function<std::string(const std::string& seNr, const std::string& extension)>;
  // Runs the import of the chosen entries with the settings; false keeps the dialog open.
  using TKoerImport = std::function<bool(std::vector<TLoadVirk>& liste, TImportIndstillinger& indst)>;
  // The file chosen in an open dialog, or "".
  using TVaelgFil = std::function<std::string(const std::string& title, const std::string& folder,
                                              const std::string& filter)>;

  TfDataInd(std::vector<TLoadVirk>& liste, const TImportIndstillinger& indst, const std::string& dataMappe,
            TFindDataFil findDataFil, TKoerImport koerImport, QWidget* owner = nullptr);

  // The entry shown, from 0; -1 before the first.
  int Vist() const { return FVist; }
  // Stores the shown entry and checks it; on an error the entry stays shown.
  bool ForladIndgang();
  void VisIndgang(int nr);
  void ActiveVirkChange(int nr);
  void PrevBtnClick();
  void NextBtnClick();
  void SearchBtnClick();
  void eExtExit();
  void chkImportVirkClick();
  void GroupBox1Enter();
  void GroupBox1Exit();

  TVaelgFil VaelgFil;

  QGroupBox* GroupBox1;
  QLineEdit* SepChar;
  QLineEdit* TxtChar;
  QLineEdit* eExt;
  QCheckBox* chkSilent;
  QCheckBox* chkDelete;
  QCheckBox* chkImportVirk;
  QLabel* lSEnr;
  QLabel* lVirkNavn;
  QLabel* lDatafil;
  QLineEdit* eDatafilNavn;
  TTQBtn* SearchBtn;
  QLabel* lProcentdel;
  QLineEdit* eProcentdel;
  QTabBar* ActiveVirk;
  TTQBmpBtn* OkBtn;
  TTQBmpBtn* CancelBtn;
  TTQBmpBtn* HelpBtn;
  TTQBtn* PrevBtn;
  TTQBtn* NextBtn;

protected:
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  TImportIndstillinger Indstillinger() const;
  void OpdaterKnapper();

  std::vector<TLoadVirk>& Liste;
  std::string DataMappe;
  TFindDataFil FindDataFil;
  TKoerImport KoerImport;
  int FVist = -1;
  bool Skifter = false;
};
