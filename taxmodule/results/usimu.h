// The tax simulation: the choice window "Skattesimulering", the result table "Simulerede
// resultater" and its bar chart "Marginalskatteprocent graf". The marginal rates come from the
// computation's marginal curve, run on copies of the customer.
#pragma once

#include <QRect>
#include <cstdint>
#include <string>

#include "kit/windows/ufbasedlg.h"
#include "taxcalc/trials/marginalkurve.h"

class QBarSet;
class QChart;
class QChartView;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TJustEdit;
class TKundeBeregning;
class TTQBmpBtn;
class TTQHelpBtn;

class TfSimu1 : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfSimu1(QWidget* owner, TKundeBeregning& beregning);

  // Only "Person 1 - Zazi for person 1" can be chosen without person 2.
  void SetPersons(bool person2);
  // The person whose income changes, and 1 for his own tax or 2 for the tax of both.
  void GetChoice(uint8_t& person, uint8_t& konsekvens) const;
  // 1 personal income, 2 capital income, 3 deductions.
  uint8_t GetIncomeType() const;
  // The curve of the chosen interval into Tabel; false, after a message, when an amount is no
  // number or the customer's data fail the check.
  bool Simuler();
  // Simuler, then the result table, modally; the choice stays open.
  void StartSimBtnClick();

  QGroupBox* gbType;
  QRadioButton *radST1, *radST2, *radST3, *radST4;
  QGroupBox* gbIndkomst;
  QRadioButton *radIT1, *radIT2, *radIT3;
  TJustEdit* edFirst;
  TJustEdit* edLast;
  TTQBmpBtn* LukBtn;
  QPushButton* StartSimBtn;
  TTQHelpBtn* HlpBtn;

  TMarginalTabel Tabel{};
  // The first and last amount used, per person (1..2) and income type (1..4).
  double Interval[2][4][2] = {};

private:
  TKundeBeregning& Beregning;
  bool Person2 = false;
};

class TfVisSimu : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfVisSimu(QWidget* owner, const TMarginalTabel& tabel);

  // The heading of the income type and the 21 rows; row 11 again at the top of the second column.
  void ShowResults(uint8_t indkomstType);
  void GrafBtnClick();
  // The text of a label by its name ("lBel3", "lPct112"); empty for a name it does not have.
  std::string Tekst(const std::string& label) const;

  QLabel* lTxt;
  QPushButton* GrafBtn;

private:
  const TMarginalTabel& Tabel;
  uint8_t IndkomstType = 1;
};

class TfSimuGra : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfSimuGra(QWidget* owner, const TMarginalTabel& tabel);

  // The chart's title and left axis title (each cut to 40 characters) and one bar per row, the
  // rate above the amount in thousands.
  void SetTitles(const std::string& titel, const std::string& venstreTitel);
  // Below the main window; Stretch widens it to the main window when that is maximised, else to
  // the work area's right edge; never lower than the work area.
  static QRect FitBelow(const QRect& main, bool mainMaximized, const QRect& workArea, bool stretch, QSize size);
  void FitBelowMainWindow(bool stretch);

  QChartView* View;
  QChart* BarChart;
  QBarSet* Series1;

protected:
  void changeEvent(QEvent* e) override;

private:
  const TMarginalTabel& Tabel;
};

// The simulation in the window registry.
void RegisterSimulering();
