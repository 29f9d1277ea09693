// The dialog "Korrektion til ejendom": one property of the person at a time, read-only, with the
// value by each principle against the wealth value; the chosen principle's difference is summed
// over the properties and given back to the VSO window that opened it.
#pragma once

#include <array>
#include <memory>

#include "business/core/virkejendom.h"
#include "kit/widgets/entrygrid.h"
#include "kit/windows/uovcdlg.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TForm;
class TOvcTable;

class TfKorrEjd : public TfOvcDlg {
  Q_OBJECT
public:
  // Art: 1 start of the year, 2 end of the year, 3 against an earlier use of the scheme. KunVirk:
  // only the business Virk (opened from the per-business window). Main places the dialog.
  TfKorrEjd(QWidget* owner, TVirkSession& s, const TForm* main, int virk, int person, int art, bool kunVirk);
  ~TfKorrEjd() override;

  TEntryGrid Grid{9, 4, 2};
  TOvcTable* InputTable1 = nullptr;
  QLabel *LabVirkStr = nullptr, *LabEjdNavn = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton *AlmVurdBtn = nullptr, *KontAnskSumBtn = nullptr, *TotalafstBtn = nullptr;
  QPushButton *AutoKorrBtn = nullptr, *NextBtn = nullptr;

  TKorrEjdForloeb Forloeb;

  double GetTotal() const { return Forloeb.Total; }
  // The principle of the checked radio; 0 when none.
  int ValgtPrincip() const;
  // Accepts the property shown.
  void GetData();
  void NextBtnClick();
  void AutoKorrBtnClick();
  void OkBtnClick();
  void CancelBtnClick();

protected:
  void resizeEvent(QResizeEvent* e) override;

private:
  // Labels, radios and grid for the current property.
  void ShowProperty();
  void SetRadioStates();
  bool PrincipOk() const;
  // The question when the chosen principle corrects a property by a valuation of 0 (every
  // remaining one with Alle); true to go on.
  bool NulVurderingOk(bool alle);
  QWidget* FBody = nullptr;
};
