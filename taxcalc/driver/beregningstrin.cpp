// The program's steps of a computation.
#include "taxcalc/driver/beregningstrin.h"

#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/kernel/negativzedimodregning.h"
#include "taxcalc/kernel/underskudskattevaerdi.h"
#include "taxcalc/kernel/zedikerne.h"
#include "taxcalc/results/bidragstal.h"
#include "taxcalc/results/ejendomsvaerdiskat.h"
#include "taxcalc/results/fremfoertunderskud.h"
#include "taxcalc/results/periodeberegning.h"
#include "taxcalc/results/restskat.h"
#include "taxcalc/results/skattekort.h"
#include "taxcalc/sums/zedisummer.h"
#include "taxcalc/validation/validering.h"

TBeregningsTrin::TBeregningsTrin() {
  Summer = std::make_shared<TZediSummer>();
  Validering = std::make_shared<TValidering>();
  Kerne = std::make_shared<TZediKerne>();
  Ejendomsvaerdiskat = std::make_shared<TEjendomsvaerdiskat>();
  Periode = std::make_shared<TPeriodeBeregning>();
  VirkOrdning = std::make_shared<TVirkOverfoerselTrin>();
  FaellesVirk = std::make_shared<TUnderskudSkatteVaerdi>();
  SenTrin = std::make_shared<TNegativZediModregning>();
  Underskud = std::make_shared<TFremfoertUnderskudTrin>();
  BidragsTal = std::make_shared<TBidragsTal>();
  Restskat = std::make_shared<TRestskat>();
  Skattekort = std::make_shared<TSkattekort>();
}
