// "Indtastning af sømandsindkomst": Danish seafarers' income and income from ships in the
// international register with the days on board, and the seafarer deduction that the program
// computes while the person's choice says "Ja".
#pragma once

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfSailorInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfSailorInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
              bool estate1, bool estate2);

  static std::vector<TEntryRowDef> Rows();
  // Locks (the program computes it) or opens the person's two cells of the row of TextNo.
  void SetPersonRowLock(int textNo, bool lock, int person);
  // The person's choice applied to the deduction rows 450 and 453.
  void ApplyAutoDeduction(int person);

protected:
  void FormCreate() override;
  void BuildRows(KtRec& reader) override;
  void StoreRow(bool fromSubSpec) override;
  void MapRemark(const TBemaerkning& bem, int& page, int& row) override;
  void LastRowEnter(int column) override;

private:
  // "Ja" newly chosen, or found as the window opens, for a person whose deductions are itemised:
  // true when the lines may go (they are gone then, and Cleared is set); false puts "Nej" back.
  bool ClearItemisedDeductions(int person, bool* cleared = nullptr);
};
