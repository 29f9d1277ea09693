// "Delårsskattepligt, § 14 stk. 2": the four fields of a person liable for part of the year
// whose amounts are entered as full-year amounts. The window places itself below the main
// window when it is maximised or restored.
#pragma once

#include <QRect>

#include "taxmodule/uskatind.h"

class TKundeSession;

// Where the window goes below the main window: directly under it; with FitWidth as wide as a
// maximised main window, else to the work area's right edge; never past its bottom.
QRect PlaceBelowMainRect(const QRect& main, bool mainMaximized, const QRect& workArea, const QRect& form,
                         bool fitWidth);

class TfPeriInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfPeriInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
            bool estate2);

  static std::vector<TEntryRowDef> Rows();
  void PlaceBelowMainForm(bool fitWidth);
  // The window's own answer to being minimised, maximised or restored.
  void WindowStateChanged(Qt::WindowStates old, Qt::WindowStates now);

  bool FPlacedBelow = false, FPlacedBeforeMinimize = false;

protected:
  void FormCreate() override;
  void BuildRows(KtRec& reader) override;
  bool KeepsAccountsLock(int textNo) const override { (void)textNo; return false; }
  bool HidesPersonColumns(int person) const override;
  void LastRowEnter(int column) override;
  void changeEvent(QEvent* e) override;
  // Maximized is placed below the main window, as wide as it or the work area.
  void PlaceMaximized() override { PlaceBelowMainForm(true); }
};
