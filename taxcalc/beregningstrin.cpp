// The stand-in for computation steps that are not built yet.
#include "taxcalc/beregningstrin.h"

#include "taxcalc/bidragstal.h"
#include "taxcalc/ejendomsvaerdiskat.h"
#include "taxcalc/fremfoertunderskud.h"
#include "taxcalc/ikkebygget.h"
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

void TIkkeBygget::UpdateZediSummer(TZediBeregning&) { throw EIkkeBygget("genberegning af summer"); }
bool TIkkeBygget::ValidateAlleData(TZediBeregning&, bool) { throw EIkkeBygget("kontrol af alle data"); }
void TIkkeBygget::Beregn(TZediBeregning&, int, TResultatPar&) { throw EIkkeBygget("skatteberegning af personerne"); }
void TIkkeBygget::GemArbejdspost(TZediBeregning&) { throw EIkkeBygget("skatteberegning af personerne"); }
void TIkkeBygget::FlytPersonKolonne(TZediBeregning&, int, int) { throw EIkkeBygget("skatteberegning af personerne"); }
void TIkkeBygget::SetUnderskudRest(TZediBeregning&, int, double) { throw EIkkeBygget("skatteberegning af personerne"); }
double TIkkeBygget::TillaegFraTrin(TZediBeregning&, int) { throw EIkkeBygget("skatteberegning af personerne"); }
void TIkkeBygget::BeregnEjendomsvaerdiskat(TZediBeregning&, TResultatPar&) { throw EIkkeBygget("ejendomsværdiskat"); }
void TIkkeBygget::BeregnPeriode(TZediBeregning&, uint16_t, TResultatPar&, TResultatPar&) { throw EIkkeBygget("periodeberegning"); }
void TIkkeBygget::AfleverVirkOverfoersel(TZediBeregning&, int, const TResultatPar&) { throw EIkkeBygget("overførsel til virksomhedsordningerne"); }
void TIkkeBygget::OverfoerVirkOrdning(TZediBeregning&, uint16_t, uint16_t, TVirkZediAndel&, TVirkOverfoerselsPar&) { throw EIkkeBygget("virksomhedsordningerne"); }
void TIkkeBygget::BeregnFaellesVirk(TZediBeregning&, TVirkZediAndel&) { throw EIkkeBygget("fælles virksomhedstrin"); }
void TIkkeBygget::BeregnSenTrin(TZediBeregning&, TResultatPar&) { throw EIkkeBygget("sene modregninger"); }
void TIkkeBygget::ModregnUnderskud(TZediBeregning&, int) { throw EIkkeBygget("fremført underskud"); }
void TIkkeBygget::BeregnBidragsTal(TZediBeregning&) { throw EIkkeBygget("bidragstal"); }
void TIkkeBygget::BeregnRestskat(TZediBeregning&, TResultatPar&) { throw EIkkeBygget("restskat"); }
void TIkkeBygget::BeregnSkattekort(TZediBeregning&, TResultatPar&) { throw EIkkeBygget("skattekort"); }
