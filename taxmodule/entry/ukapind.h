// "Indtastning af kapitalindkomst": capital income on one page and the deductions in capital
// income on the other.
#pragma once

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfKapInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfKapInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
           bool estate2);

  // The rows of page 0 and page 1 for final or preliminary tax.
  static std::array<std::vector<TEntryRowDef>, 2> Rows(bool final);

protected:
  void BuildRows(KtRec& reader) override;
  void LastRowEnter(int column) override;
};
