// The system setup "Systemopsætning": the program's user settings (window handling, customer
// data, the toolbar, the computation type of new customers) and the settings other units read.
#pragma once

#include <functional>
#include <string>

#include "kit/windows/ufbasedlg.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// "DefaultSetting"/"Toolbar" is "STANDARD" (the default): the toolbar without the less used
// buttons.
bool IsStandardToolbar();
void SetToolbarSetting(bool standard);
// Windows start maximised; Enter moves to the next field (read when used, so a change of the
// setup holds at once).
bool AlwaysMaxSetting();
bool AutoEnterSetting();

class TfSystemSetup : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfSystemSetup(QWidget* owner = nullptr);

  QGroupBox *gbVinduer, *gbKundedata, *gbToolbar, *gbBeregningstype;
  QCheckBox *ChkValidData, *ChkAlwaysMax, *chkAutoEnter, *ChkTastNr, *chkLbNrList;
  QRadioButton *rbKundeliste, *rbDialog, *raStandard, *raAlle, *raForZedi, *raSlutZedi;
  QPushButton *btnOK, *btnCancel, *btnHelp;

  // The settings into the controls; ProgramIni is the old INI file read where the registry has
  // no value, KvIni the program's settings file.
  void Load(const std::string& programIni, const std::string& kvIni);
  // OK: the data placement first when the customer list is chosen and the data folder is
  // missing (false there: nothing written, the dialog stays); then every setting written.
  bool Store();
  // The data placement dialog (true on OK) and whether the data folder exists.
  std::function<bool()> DataPlacering;
  std::function<bool()> DataFolderExists;

private:
  void KundelisteClick();
  std::string ProgramIni, KvIni;
};
