// "Systemopsætning": the module's two user settings, Enter as field change in the entry windows
// and entry windows that open maximised.
#pragma once

#include "kit/windows/ufbasedlg.h"

class QCheckBox;
class QGroupBox;
class TTQBmpBtn;

class TfSystemSetup : public TForm {
  Q_OBJECT
public:
  // AlwaysMax: the main window's flag, which OK sets with the setting.
  TfSystemSetup(bool& alwaysMax, QWidget* owner = nullptr);
  QGroupBox* GroupBox1;
  QCheckBox *ChkAutoEnter, *ChkAlwaysMax;
  TTQBmpBtn *TQOk1, *TQCancel1, *TQHelp1;
  void TQOk1Click();
  void TQCancel1Click();

protected:
  void FormCreate() override;

private:
  bool& AlwaysMax;
};
