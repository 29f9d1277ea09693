// The dialog of the data-path check: the old (up to 2004) and the current (from 2005) data and
// archive folders side by side, and what to do about their difference.
#pragma once

#include <functional>
#include <string>

#include "base/checkdatapaths.h"
#include "kit/windows/ufbasedlg.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class THistoryCombo;
class TTQBmpBtn;

class TfRetStihenvisninger : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfRetStihenvisninger(QWidget* owner = nullptr);

  void Setup(const std::string& oldArkiv, const std::string& curArkiv, const std::string& curData,
             const std::string& oldData);
  TDataPathFields ReadBack() const;
  bool AskAgain() const;
  // Found out once, on the first call.
  bool IniReadOnly();
  // The items of " Handling ": 0 "Foretag intet" ... 3 "Ret stihenvisninger".
  void ChooseAction(int item);
  // A folder chosen for a row: Data or archive, the 2004 or the 2005 row.
  void Browse(bool data, bool row2004);
  void StoreBrowsed(bool data, bool row2004, const std::string& folder);
  // Works out the OK button for a row after a browse.
  void UpdateOk(bool data, bool row2004, int caret = -1);
  // The height the form takes when shown.
  int ShownHeight();

  // The folder dialog; the default is the desktop's. Folder in: where to start; out: the choice.
  std::function<bool(std::string& folder)> BrowseFolder;

  QLabel* lblHeading = nullptr;
  QFrame* pnlWarning = nullptr;
  QGroupBox* gbData = nullptr;
  QFrame* pnlArkivsti = nullptr;
  THistoryCombo *cbData2004, *cbData2005, *cbArkiv2004, *cbArkiv2005;
  QPushButton *btnHentData2004, *btnHentData2005, *btnHentArkiv2004, *btnHentArkiv2005;
  QGroupBox* rgAction = nullptr;
  QButtonGroup* ActionGroup = nullptr;
  QCheckBox* cbAskAgain = nullptr;
  TTQBmpBtn *TQOk1, *TQHelp1, *TQCancel1;

protected:
  void FormShow() override;

private:
  TDataPathFields Initial;
  bool ShowArkiv = true;
  int ReadOnlyState = 0;  // 0 unknown, 1 writable, 2 read-only
};

// The dialog of the check, set up with Setup; true on OK with Answer filled.
bool VisRetStihenvisninger(const TDataPathFields& setup, TDataPathAnswer& answer, QWidget* owner);
