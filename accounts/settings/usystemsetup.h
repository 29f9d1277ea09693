// "Systemopsætning": how entry windows and tables behave, the input tips, the word processor for
// RTF texts, the default print definitions of the three statements, the shade of last year's
// figures in printouts and the decimals of prices in the securities specification. All values
// are read when the dialog is made and written when OK is pressed; Cancel writes nothing.
#pragma once

#include <functional>
#include <string>

#include "kit/windows/utqdlg.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class TMainForm;
class TPRKundeSession;

class TfSystemSetup : public TfTQDlg {
  Q_OBJECT
public:
  TfSystemSetup(QWidget* owner, TPRKundeSession& session);

  QGroupBox *gbVindue, *gbTekstbehandling, *gbUdskrift, *gbBaggrund, *gbSpecifikation;
  QCheckBox *ChkAlwaysMax, *chkLastYear, *chkSENr, *chkBilagNr, *chkNote, *chkAutoEnter, *chkVisHint;
  QListWidget* lbWordProcessor;
  QLineEdit *DefaultIndName, *DefaultForName, *DefaultKapName;
  QPushButton *IndBtn, *ForBtn, *KapBtn;
  QSlider* ColorTrackBar;
  QFrame* pnlColor;
  // Null until made: the key filter, installed while the form is built, compares it.
  QLineEdit* KursDecimal = nullptr;
  QMenu* PopupMenu1 = nullptr;
  // Program folder + "/PrintDef": the shipped definitions (the user's lie in the user's settings).
  std::string PrintDefFolder;
  // The file chosen by "Hent standard" (title, folder, preset name); empty when cancelled. The
  // open dialog unless a test answers.
  std::function<std::string(const std::string&, const std::string&, const std::string&)> ChooseFile;

  void TQOk1Click();
  void ColorTrackBarChange();
  void KursDecimalExit();
  void HentStandard(QLineEdit* edit, const std::string& title);

protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  TPRKundeSession& Session;
  // Edited since its check last ran.
  bool DecimalUnchecked = false;
};

// "S&ystemopsætning..." of the main window's System menu.
void ShowSystemSetup(TMainForm& form);
// Registers it for its menu item with the main window.
void RegisterSystemSetup();
