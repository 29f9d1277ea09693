// The profit-disposal dialog under the personal tax law's rules: the transfer to a co-working
// spouse and, in a death case, the income as co-working spouse are the only decisions.
#pragma once

#include <array>

#include "business/disposal/udisp.h"

class TfDispPSL : public TfVirkDisp {
  Q_OBJECT
public:
  TfDispPSL(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson);

  const std::vector<TDispRad>& Rader(int page) const override;
  bool InputOpen(int32_t textNr, int person) const override;
  void Recompute() override;
  bool AsksOnClose() const override { return IsPSLChanged(); }
  long FormHelpContext() const override { return 1000; }

  void SaveEntered();
  void ReportChanges();
  bool IsPSLChanged() const;

private:
  // Per person: the transfer and the income as co-working spouse, at opening and as entered before
  // the latest computation.
  std::array<std::array<double, 2>, 3> FVedAabning{}, FIndtastet{};
};

void RegisterDispPSL();
