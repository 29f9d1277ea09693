// The business module's computation of the customer's taxes.
#include "business/core/virkskat.h"

#include <algorithm>

#include "business/core/virkzedi.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/kontroldata.h"

TZediRecords::TZediRecords() {
  PrepareKundeSession(FSession);
  AllocResultatRecords(FSession);
}

TZediRecords::~TZediRecords() {
  FreeResultatRecords(FSession);
  FSession.FreeGlobalRecords();
}

TResultatPar& TZediRecords::BResult() { return AllocResultatRecords(FSession).BResult; }

bool GetZediBeregningResultat(TVirkSession& virk, const std::string& path, TZediRecords& records, bool warn) {
  TKundeSession& z = records.Session();
  records.BResult().Clear();
  TVirkZediData data(virk, z);
  if (!data.RefreshZediData(GetOverfoerselsOrdninger(virk), warn, path)) return false;
  // The remark about field 467 is asked for person 1 and, for a couple, person 2.
  TBemaerkning bem;
  uint8_t svar = 0;
  if (!CheckBemaerkninger(KontrolData(z), cSektionUnderskud, bem, svar)) return false;
  TKundeBeregning beregning(z);
  return beregning.RunZediBeregning(true);
}

bool GetZediBeregningResultat(TVirkSession& virk, const std::string& path, TResultatPar& resultat, bool warn) {
  resultat.Clear();
  TZediRecords records;
  if (!GetZediBeregningResultat(virk, path, records, warn)) return false;
  resultat = records.BResult();
  return true;
}

void InitUdskudtZediSatser(TVirkSession& virk) {
  // The next income year's rates: the deferred tax falls due later.
  const int naeste = GetAarIndex(cBeregningsAar) + 1;
  const TAarTabeller& t = StandardAarTabeller();
  const TStamdataRec& st = virk.Stam();
  const double s = t.SatsBundskat[naeste] + GetFeltSats(st.KommuneNr[0]) + t.SatsMellemskat[naeste] +
                   t.SatsTopskat[naeste] + st.Satser[0].KommunePct / 100;
  virk.UdskudtZediPct = std::min(t.Skatteloft[naeste], s) + st.Satser[0].KirkePct / 100;
  TAarSatser satser;
  satser.InitYearRates();
  virk.UdskudtAMPct = satser.Basis[0][naeste] + satser.AarsTillaeg[naeste];
}
