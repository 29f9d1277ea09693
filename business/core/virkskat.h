// The business module's computation of the customer's taxes: the tax data read again with the
// scheme results handed over, the remark about field 467 asked, the tax module's computation run
// over a session with the business profile, and the final result handed to the caller. Also the
// default marginal rates of deferred tax that the simulation offers.
#pragma once

#include <string>

#include "business/core/virksession.h"
#include "data/kundesession.h"
#include "taxcalc/driver/personresultat.h"

// The records of one business computation: a customer session of its own, made with the
// business profile, and its result records. Their life is the object's, so a step that raises
// releases them too.
class TZediRecords {
public:
  TZediRecords();
  ~TZediRecords();
  TZediRecords(const TZediRecords&) = delete;
  TZediRecords& operator=(const TZediRecords&) = delete;

  TKundeSession& Session() { return FSession; }
  // The final result of the last computation over the records.
  TResultatPar& BResult();

private:
  TKundeSession FSession{cVirkProfil};
};

// Computes the taxes of the customer in Path from the business data of Virk: the tax data read
// with the scheme results handed over, remark 805 asked for each person, the computation run.
// True only when a computation was carried out; Resultat is then its final result, else zero.
// Warn: the notice of a foreign business is shown.
bool GetZediBeregningResultat(TVirkSession& virk, const std::string& path, TResultatPar& resultat,
                              bool warn = true);
// The same over the caller's records, which keep the session and its results for the caller to
// read (the simulation's runs).
bool GetZediBeregningResultat(TVirkSession& virk, const std::string& path, TZediRecords& records,
                              bool warn = true);

// UdskudtZediPct and UdskudtAMPct of Virk from the next income year's rates and person 1's
// municipal and church percentages of the master data.
void InitUdskudtZediSatser(TVirkSession& virk);
