// The profit-disposal dialog of the capital return scheme: the deposit into the cyclical-
// equalisation reserve, the reserve of earlier years taken to income rate by rate, the transfer
// to a co-working spouse, the capital return moved to personal income and, in a death case, the
// income as co-working spouse.
#pragma once

#include <array>

#include "business/disposal/udisp.h"

class TfDispKAO : public TfVirkDisp {
  Q_OBJECT
public:
  TfDispKAO(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  const std::vector<TDispRad>& Rader(int page) const override;
  bool InputOpen(int32_t textNr, int person) const override;
  void Recompute() override { RecomputeKAO(); }
  bool AfterChecks(int& answer, int& page, int& col, int& row) override;
  void AfterAccept() override;
  long FormHelpContext() const override { return 900; }

  void SaveEntered();
  void RecomputeKAO();
  void ReportChanges();

  // The amounts of the change report in its order.
  static constexpr int cIndtastede = 9;

private:
  std::array<std::array<double, cIndtastede>, 3> FIndtastet{};
};

void RegisterDispKAO();
