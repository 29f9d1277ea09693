// "Frivillige indbetalinger af restskat for person n": one person's payments of residual tax in
// the first half of the following year, each split into the instalment and the day-to-day
// interest it carries, with the residual tax still outstanding before each payment and the totals.
#pragma once

#include <string>

#include "data/feltcelle.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/forms.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"

class QLabel;
class TOvcTable;
class TSSpcFelt0Obj;
class TTQBmpBtn;

class TfFrivilligIndbetalingAfRestskat : public TForm {
  Q_OBJECT
public:
  explicit TfFrivilligIndbetalingAfRestskat(QWidget* owner = nullptr);

  // The person's stored lines, loaded into the window's own list; a person without lines gets one
  // line on the first day of the period paying off the residual tax (none of a refund).
  void Setup(const std::string& heading, int person, TSSpcFelt0Obj& lines, double restskat);
  // The payments into both amounts of the person in the block of 1019, the interest into those of
  // 1014; true when the person has lines.
  bool StoreTotals(TFeltCelle& felt1019, TFeltCelle& felt1014) const;
  double RenteSats() const { return List.RenteSats; }

  static std::string AmountText(double amount);
  // Dots removed and blanks trimmed, the rest a number.
  static bool IsAmountText(const std::string& text);
  static double AmountFromText(const std::string& text);
  void SetColumnTitles(double rate);
  void FillGrids();
  // The edit of the current cell taken over.
  void CommitCell();

  // The buttons. OK stores the list into the person's lines and closes; a line dated outside the
  // period is refused with the reason, and the window stays open.
  bool OkBtnClick();
  void InsBtnClick();
  void DelBtnClick();
  void DelAllBtnClick();
  // Enter in the grid: with AutoEnter on, on from the date to the instalment, to the payment, to
  // the next line's date (a new line after the last).
  void EnterKey();

  FrivilligeIndbetalingerType List;
  int FPerson = 1;
  TSSpcFelt0Obj* FLines = nullptr;
  TEntryGrid SubGrid{2, 5};
  TEntryGrid SumGrid{3, 5};
  TOvcTable* SubTable = nullptr;
  TOvcTable* SumTable = nullptr;
  QLabel* lblOverskrift = nullptr;
  TTQBmpBtn* OkBtn = nullptr;

protected:
  void FormActivate() override;
  void FormKeyPress(QChar& key) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  // The text of a cell just edited, taken over into its line when it reads.
  void TakeOver(int row, int col);
  void SetColumnWidths();
};
