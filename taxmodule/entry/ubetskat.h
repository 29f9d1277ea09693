// "Indtastning af betalte skatter": the taxes, labour-market and pension contributions paid or
// withheld for the year, the two questions on offsetting residual tax, and behind field 1019 the
// voluntary payments of residual tax.
#pragma once

#include <functional>

#include "taxmodule/uskatind.h"

class TKundeSession;

class TfBetZediInd : public TfTqZediInd {
  Q_OBJECT
public:
  // The sub-specification of the active check box (message 3025).
  void ShowData() override;
  TfBetZediInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
               bool estate1, bool estate2);

  // The rows, with the researcher-scheme rows when a person is covered by the scheme.
  static std::vector<TEntryRowDef> Rows(bool researcher);
  // The voluntary payments window of Person: the residual tax computed first (the last
  // computation's when this one is refused); on OK the payments and their interest go into
  // fields 1019 and 1014. True when the person has payment lines.
  bool OpenFrivilligIndbetalinger(int person, bool& accepted);

  // What the main window supplies: the computation of the open customer (false when it did not
  // run to its end), and the payments window shown modally (true on OK).
  std::function<bool()> Compute;
  std::function<bool(class TfFrivilligIndbetalingAfRestskat& window)> ShowPayments;

protected:
  void BuildRows(KtRec& reader) override;
  bool KeepsAccountsLock(int textNo) const override;
  void ShowRowExtra(int row) override;
};
