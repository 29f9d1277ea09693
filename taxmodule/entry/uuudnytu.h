// "Uudnyttede underskud": the losses of earlier years not used yet, ordinary losses on one page
// and losses limited to their source on the other, with each person's three policy numbers and
// the carry-over of both kinds from last year's file.
#pragma once

#include "taxmodule/uskatind.h"

class QPushButton;
class TKundeSession;

class TfuUdnytInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfuUdnytInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption,
              bool estate1, bool estate2);

  // The rows of the two pages.
  static std::array<std::vector<TEntryRowDef>, 2> Rows();
  void OverforBtnClick() { RunCarryOver(cCarryOverLosses); }
  void overfoerKildeartBtnClick() { RunCarryOver(cCarryOverSourceLimited); }

  QPushButton* OverforBtn = nullptr;
  QPushButton* OverfoerKildeartBtn = nullptr;

protected:
  void BuildRows(KtRec& reader) override;
  void RowAdded(int page, int row) override;
  bool KeepsAccountsLock(int textNo) const override { (void)textNo; return false; }
  void MapRemark(const TBemaerkning& bem, int& page, int& row) override;
  void PageChanged(int page) override;
  void LastRowEnter(int column) override;
};
