// The market value of every mortgage: the input and valuation principles, and the remaining
// debt, price and market value at the end and the start of the year. A mortgage whose detail
// holds data takes its debts from it: the remaining debt or the market value, by the valuation
// principle; one without keeps the debts it had when the form opened.
#pragma once

#include <map>
#include <utility>

#include "accounts/property/upridetalje.h"

class TKursObj;
struct TPrKodeValg;

inline constexpr int cKindPriKurs = 21;

class TfPriKurs : public TfPriDetalje {
  Q_OBJECT
public:
  TfPriKurs(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctPrincip, ctVurdprin, ctRestNu, ctKursNu, ctVaerdiNu, ctRestPrimo, ctKursPrimo,
               ctVaerdiPrimo, ctBilag, ctNote };

  TKursObj& Kurs(int r) const;
  TBasisObj& Detalje(int r) const override;
  uint8_t& IBrug(int r) const override;
  // Empty once prices without a remaining debt are back at 100.
  bool HarData(int r) const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  void ResetItem(int at) override;
  bool CanResetItem(int r) override;
  bool IsCellComputed(int r, int col) const override;
  bool IsPickListColumn(int col) const override;
  bool ChooseCode(int r) override;
  void DoneEditChecks(int r, int col) override;
  bool ValidateRows() override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  void TakeCopy() override;
  void MirrorClosing() override;
  void FormActivate() override;

private:
  // Mortgages without market-value data get back the debts they had at opening.
  void RestoreDebts();
  // By record, not by row: a sort while the form is open moves the rows.
  std::map<const TPrioritetObj*, std::pair<double, double>> FGaeldVedStart;
  bool FTipShown = false;
};

// The input and valuation principle choices.
const TPrKodeValg& PriInputValg();
const TPrKodeValg& PriVurderingValg();
// Prices without a remaining debt in either year go back to 100.
void KursUdenRestgaeld(TKursObj& k);
