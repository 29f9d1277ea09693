// Trial computations: the customer's computation run again on a copy of the customer session, so
// that no trial saves the customer file or leaves its figures in the customer's records, and
// every run starts from the customer's own state.
#pragma once

#include <memory>

#include "data/kundesession.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/zediberegning.h"

class TProeveBeregning {
public:
  // Kunde: the customer's own computation. Its session, master data, year tables, services and
  // steps are read, never written.
  explicit TProeveBeregning(TZediBeregning& kunde);
  TProeveBeregning(const TProeveBeregning&) = delete;
  TProeveBeregning& operator=(const TProeveBeregning&) = delete;

  // Puts the customer's state into the copy again (records, master data, result records) and
  // gives a computation over it with fresh work records, as a plain computation starts. The
  // rounding warning is shown at most once over all runs of this trial.
  TZediBeregning& NyKoersel();
  // The computation of the last NyKoersel.
  TZediBeregning& B();
  TKundeSession& Session() { return Kopi; }

  // The year tables of the trial's runs, a copy of the customer's: an entry a trial changes is
  // changed for its own runs only and is gone with it, however the trial ends.
  TAarTabeller Tabeller;

private:
  TZediBeregning& Kunde;
  TKundeSession Kopi;
  std::shared_ptr<IStamTjenester> Tjenester;
  std::unique_ptr<TZediBeregning> Beregning;
  bool AfrundingsDiffVist = false;
};
