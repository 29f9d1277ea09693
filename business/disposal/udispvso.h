// The profit-disposal dialog of the business tax scheme: the transfer to a co-working spouse, the
// capital return wished and moved to personal income, the wished personal income, the wished
// withdrawal of what was set aside and, in a death case, the income as co-working spouse; three
// buttons let the simulation engine choose the wished personal income.
#pragma once

#include "business/core/virksim.h"
#include "business/core/vsoberegning.h"
#include "business/disposal/udisp.h"

class TfDispVSO : public TfVirkDisp {
  Q_OBJECT
public:
  TfDispVSO(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  QPushButton *MinMellemskatBtn = nullptr, *MinTopskatPIBtn = nullptr, *MinTopskatBtn = nullptr;
  TVSOOphoerData VSOOphoerData;
  // The personal-income runs of the tax search; empty: the simulation engine on the customer.
  TPersonalIncomeRun PersonligIndkomstKoersel;

  const std::vector<TDispRad>& Rader(int page) const override;
  bool InputOpen(int32_t textNr, int person) const override;
  void Recompute() override;
  bool AfterChecks(int& answer, int& page, int& col, int& row) override;
  long FormHelpContext() const override { return 800; }

  void InputTable1ActiveCellChanged(int row, int col);
  // Mode 2 top tax, 3 top tax on personal income, 4 middle tax.
  void MinimizeTax(int mode);
  void ShowPage(int page) override;

protected:
  void FormCreate() override;

private:
  void ShowButtons(bool show);
};

// The refusal of OK while a person's computation has not converged.
std::string VSOIkkeKonvergeretTekst(int person);

void RegisterDispVSO();
