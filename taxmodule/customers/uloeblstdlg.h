// The serial-number list: the serial numbers of one customer with their comments, from which the
// user picks one to open, or several to delete.
#pragma once

#include <string>
#include <vector>

#include "kit/windows/ufbasedlg.h"

class QFrame;
class QListWidget;
class TTQBmpBtn;

class TfLoebLstDlg : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfLoebLstDlg(QWidget* owner = nullptr);

  void SetCaption(const std::string& text) { TForm::SetCaption(text); }
  void SetMultiSelect(bool on);
  // Text "<serial number>#<comment>".
  void AddItem(const std::string& text);
  // The serial digits of the chosen items in list order.
  std::string GetSelected() const;
  void OkBtnClick();
  void ListBox1DblClick();

  bool SletMode = false;
  QFrame* Panel1 = nullptr;
  TTQBmpBtn* OkBtn = nullptr;
  TTQBmpBtn* CancelBtn = nullptr;
  TTQBmpBtn* HelpBtn = nullptr;
  QListWidget* ListBox1 = nullptr;

protected:
  void FormCreate() override;
  void FormActivate() override;
};

// Shows the dialog over the items and answers the chosen digits (empty when cancelled).
std::string RunLoebLstDlg(QWidget* owner, const std::string& caption, bool multi,
                          const std::vector<std::string>& items);
