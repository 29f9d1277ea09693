// "Bagudforskudt indkomstår": the seven amounts of a person whose income year is shifted back
// from the calendar year.
#pragma once

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfForskudt : public TfTqZediInd {
  Q_OBJECT
public:
  TfForskudt(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
             bool estate1, bool estate2);

  static std::vector<TEntryRowDef> Rows(bool final);

protected:
  void BuildRows(KtRec& reader) override;
  void ColumnsLaidOut() override;
  bool CellChanged() override;
  void StoreRow(bool fromSubSpec) override;
  void LastRowEnter(int column) override;
};
