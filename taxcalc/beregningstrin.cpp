// The program's steps of a computation.
#include "taxcalc/beregningstrin.h"

#include "taxcalc/bidragstal.h"
#include "taxcalc/ejendomsvaerdiskat.h"
#include "taxcalc/fremfoertunderskud.h"
#include "taxcalc/negativzedimodregning.h"
#include "taxcalc/periodeberegning.h"
#include "taxcalc/restskat.h"
#include "taxcalc/skattekort.h"
#include "taxcalc/underskudskattevaerdi.h"
#include "taxcalc/validering.h"
#include "taxcalc/virkoverfoersel.h"
#include "taxcalc/zedikerne.h"
#include "taxcalc/zedisummer.h"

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
