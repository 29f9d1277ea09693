// The computation of the open customer as the program and its tools set it up: the session made
// ready, the customer-data services over it, the set-up from the master data and the driver's
// run. One place, so that a tool computes exactly as the program does.
#pragma once

#include <memory>
#include <string>

#include "data/kundesession.h"
#include "data/underskud.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/stamtjenester.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/fremfoertunderskud.h"
#include "taxcalc/results/resultatbeloeb.h"

// The session's records allocated and the year's rates in place; harmless a second time.
void PrepareKundeSession(TKundeSession& s);

class TKundeBeregning {
public:
  explicit TKundeBeregning(TKundeSession& s, const TAarTabeller& tabeller = StandardAarTabeller());

  // A computation over the session with the customer-data services; its result records are the
  // session's, so they outlive it.
  std::unique_ptr<TZediBeregning> NyBeregning();
  // The context, the municipality and contribution rates from the master data.
  void InitBeregningFraStamdata();
  // The context alone from the master data, without the municipality register.
  void InitKontekstFraStamdata();
  // The driver: the set-up, the validation (remarks shown when ShowRemark) and the computation;
  // false when the validation stopped it.
  bool RunZediBeregning(bool showRemark);
  // After a customer is loaded from Folder + FileName: the derived sums and the components
  // record brought in step with each other, twice, then the full-year figures recomputed for
  // each person who is not liable for part of the year with amounts to convert.
  void OpdaterEfterIndlaesning(const std::string& folder, const std::string& fileName);
  // After the customer was read back from its file: the business computation record and the
  // derived totals, the record rebuilt once more from the new totals; nothing is written.
  void OpdaterEfterGenindlaesning();
  // The losses carried forward as the customer file's loss block stores them: rows 1 to 6 (one
  // per loss kind), [row, person, column], from the last computation that ran to its end.
  void GemteUnderskud(double (&losses)[cUnderskudGemteRaekker * 4]) const;

  // Whether a computation has run to its end since it was cleared, and its losses.
  bool HarFremfoert = false;
  TFremfoertUnderskud Fremfoert{};
  // A computation object over the session that holds the last finished computation's own
  // records (contributions, offsets, losses, allowances, the per-person set-up, municipality
  // names), for the result views, the printouts and the result block, which read them beside
  // the session's result records; empty records before the first.
  std::unique_ptr<TZediBeregning> SidsteBeregning();
  // The result summary of column 1..2 (whole year, part year) over result record 1..3 (the
  // final result, before the period, before the estate), taken when the last computation ran
  // to its end, so that a later edit does not show in a printout until the next computation;
  // zero before the first. Outside 1..2 and 1..3: range error.
  const Summer& GemtResultat(int kolonne, int record) const;

  TKundeSession& Session;
  const TAarTabeller& Tabeller;
  std::shared_ptr<IStamTjenester> Tjenester;

private:
  TArbm FArbm{};
  TModregning FModregning{};
  TPersonSatser FSatser{};
  BeregningsGrundlag FGrundlag{};
  std::string FKommuneNavn[2];
  Summer FResultater[2][3]{};
};
