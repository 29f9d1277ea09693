// "Skatteberegning": each person's income taxes and contribution as the tax computation gives
// them with the business results handed over, recomputed at every activation.
#pragma once

#include "business/results/uvirkvisning.h"
#include "taxcalc/driver/personresultat.h"

class TfBeregnZedi : public TfVirkVisning {
  Q_OBJECT
public:
  TfBeregnZedi(TMainForm& main, int personCount);

  const int PersonCount;
  TResultatPar Resultat;
  bool Closed = false;
  bool Placed = false;

  std::vector<RowDef> RowList() const override;
  void InitHeader() override;
  void LoadValues(int) override;
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose(TCloseAction& action) override;
  // Under the main window, as wide as it when Widen (the desktop may place it otherwise).
  void FitBelowMainForm(bool widen);
  // The values of person P in row order, before rounding.
  std::vector<double> RowValues(int person) const;

protected:
  void FormCreate() override;
  bool RecomputeOnActivate() override;

private:
  bool FIBeregning = false;
  bool FFoersteAktivering = true;
  bool FNoticeVist = false;
  bool FNoticeGivet = false;
};
