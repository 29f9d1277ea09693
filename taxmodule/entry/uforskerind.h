// "Forskerindkomst, KSL §§ 48 E-F": the rate chosen under the researcher scheme and the six
// amounts taxed under it, per person the scheme covers. The window sits below the main window and
// keeps to the work area there when it is maximised.
#pragma once

#include <functional>

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfForskerInd : public TfTqZediInd {
  Q_OBJECT
public:
  // The sub-specification of the active check box (message 3025).
  void ShowData() override;
  // Layout kinds with full-year columns are shown without them.
  TfForskerInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
               bool estate1, bool estate2);

  static std::vector<TEntryRowDef> Rows();
  // Placed below the main window inside the work area; FitWidth also takes the main window's width.
  void FitBelowMainForm(bool fitWidth);

  bool FFitted = false, FRefitOnRestore = false;
  // What the main window supplies: the contribution or the income-and-tax specification of
  // FieldNo (334, 336: contributions; 335: tax withheld) for the grid column's person; true on OK
  // with HasLines.
  std::function<bool(int fieldNo, int column, int person, bool& hasLines)> OpenContributionSpec;

protected:
  void GetMinMaxInfo(TMinMaxInfo& info) override;
  void changeEvent(QEvent* e) override;
  // Maximized fills the width and the height below the main window.
  void PlaceMaximized() override { FitBelowMainForm(true); }
  // Hidden: deceased with a divided estate, or not covered by the scheme.
  bool HidesPersonColumns(int person) const override;
  void BuildRows(KtRec& reader) override;
  bool KeepsAccountsLock(int textNo) const override;
  void ShowRowExtra(int row) override;
  void LastRowEnter(int column) override;
  // A full-year amount typed in its own column is stored as typed.
  void StoreRow(bool fromSubSpec) override;
};
