// "Indtastning af ligningsmæssige fradrag": the deductions of the persons, one row per field,
// with the derived totals beside them.
#pragma once

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfLignInd : public TfTqZediInd {
  Q_OBJECT
public:
  // Estate1, Estate2: the person is deceased with a divided estate (its columns are hidden).
  TfLignInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
            bool estate1, bool estate2);

  // The rows of the window for final or preliminary tax and limited liability.
  static std::vector<TEntryRowDef> Rows(bool final, bool limitedLiability);

protected:
  void BuildRows(KtRec& reader) override;
  void LastRowEnter(int column) override;
};
