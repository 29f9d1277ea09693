// The window list: a dialog of the program's open windows that brings the chosen one to the
// front (the main window's window-list menu item).
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QListWidget;
class TTQBtn;

class TfWinList : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfWinList(QWidget* owner = nullptr);

  // Sorted by caption instead of the stacking order.
  bool Sorted = false;
  // Fills the list from the open windows: the active one first, then the others.
  void FillList();
  // Focuses the chosen window, restoring it when minimised, and closes the list.
  void TQOk1Click();
  // The windows of the entries, in list order.
  std::vector<QPointer<QWidget>> Windows;

  QListWidget* lbWindows;
  TTQBtn *TQOk1, *TQCancel1;

protected:
  void FormShow() override;
  void FormDeactivate() override;
};

class TWinList : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TWinList(QObject* owner = nullptr);
  std::string Caption;
  int Width = 350;
  int Height = 240;
  bool ZOrder = true;
  void Execute();
  // Runs on the list before it is shown modally (tests).
  std::function<void(TfWinList&)> OnShowForm;
};
