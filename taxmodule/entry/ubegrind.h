// "Begrænset skattepligtige": the fields special to limited tax liability on the grid page, and
// each person's residence and dividend limit, the married couple's two questions and the
// representative in Denmark on the page beside it.
#pragma once

#include <array>

#include "taxmodule/uskatind.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKundeSession;

class TfBegrInd : public TfTqZediInd {
  Q_OBJECT
public:
  TfBegrInd(QWidget* owner, TKundeSession& kunde, int layoutKind, bool autoEnter, uint8_t scaleOption, bool estate1,
            bool estate2);

  static std::vector<TEntryRowDef> Rows();
  // The dividend rate of a residence code; enables the person's dividend field for the codes
  // whose limit is entered (1, 8, 14) and disables it for the others.
  int ApplyResidenceRates(int code, int person);
  void comBopalChange(int person);
  // Leaving a person's dividend field: only 0 and 15 are taken.
  void edOverUdbytExit(int person);
  void NextBtnClick();

  std::array<QComboBox*, 3> comBopal{};
  std::array<QLineEdit*, 3> edOverUdbyt{};
  QComboBox* comSammeBo1 = nullptr;
  QComboBox* comSkplDk1 = nullptr;
  QLineEdit *edNavn = nullptr, *edAdr1 = nullptr, *edAdr2 = nullptr, *edTlf = nullptr;
  QPushButton* NextBtn = nullptr;
  // The fixed panel above the grid.
  QLabel* InfoPanel = nullptr;
  // The residence code of each person (index 1, 2).
  std::array<int, 3> FBopael{};

protected:
  void BuildRows(KtRec& reader) override;
  void RowAdded(int page, int row) override;
  bool KeepsAccountsLock(int textNo) const override;
  void LoadOtherData() override;
  void StoreOtherData() override;
  void MapRemark(const TBemaerkning& bem, int& page, int& row) override;
  bool FocusRemarkControl(int remark, int person) override;
  QWidget* ControlPageFocus() override;
  void LastRowEnter(int column) override;

private:
  void MakeInfoPanel();
  void MakeOtherPage();
  void ShowOtherPage(QWidget* focus);
  bool FLoading = false;
};
