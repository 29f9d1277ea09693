// The VSO information window "VSO oplysninger": per person the balances that carry the business
// tax scheme from year to year and the year's deposits and withdrawals. The rows are shared with
// the window of the same information per business.
#pragma once

#include "business/forms/uvirkindtast.h"

// A row of the VSO information: its place in the area, or one of the shown-only amounts.
struct TVSORaekke {
  int TextNr;
  uint8_t Kind;   // in the person window
  uint8_t KindVirk;  // in the per-business window
  int HelpContext;
  int Felt;       // an element of the area, or one of the values below
};
inline constexpr int cVsoIngen = -1;        // a heading
inline constexpr int cVsoOvergang = -2;     // 0 after VSO last year, else the calculation basis
inline constexpr int cVsoKontingent = -3;   // the employers' association fee
const std::vector<TVSORaekke>& VSORaekker();
std::vector<RowDef> VSORowList(bool perVirk);
// The value a row shows of Area: Kontingent and last year's scheme fill the shown-only rows.
double VSORaekkeVaerdi(const TVSORaekke& r, const TVsoBlok& area, double kontingent, uint8_t ordningSidsteAar);
// After the correction to properties of kind Art went into column Col of Form: a capital base
// it makes negative is told, so a valuation of 0 never passes without a word.
void WarnNegativtAfkastgrundlag(const TfVirkIndtast& form, int art, int col);

class TfVSOInd : public TfVirkIndtast {
  Q_OBJECT
public:
  TfVSOInd(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  QWidget* Panel1 = nullptr;
  QPushButton *EjendomBtn = nullptr, *SpecBtn = nullptr, *ResetBtn = nullptr;
  bool EjendomDialogOpen = false;
  // The person column the buttons act on: the active cell's, or the one last clicked.
  int ButtonCol = 0;

  std::vector<RowDef> RowList() const override { return VSORowList(false); }
  int ColumnKind(int col) const override { return col == 1 || col == 2 ? 1 : 0; }
  void InitHeader() override;
  void BuildRows() override;
  void LoadValues(int virk) override;
  void StoreValues(int virk) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int) override {}
  long FormHelpContext() const override { return 600; }
  bool TellsMainOfChange() const override;
  void FormActivate() override;

  void InputTable1ActiveCellChanged(int row, int col);
  void EjendomBtnClick();
  void SpecBtnClick();
  void ResetBtnClick();
  bool InRange(int person) const { return person >= FirstPerson && person <= LastPerson; }

protected:
  void FormCreate() override;
};

void RegisterVSOInd();
