// The tax computation pass of both persons.
#include "taxcalc/zedikerne.h"

#include "base/exception.h"
#include "taxcalc/ikkebygget.h"
#include "taxcalc/zediberegning.h"

TZediKerne::TZediKerne(std::shared_ptr<IAegtefaelleTrin> aegtefaelle) : Aegtefaelle(std::move(aegtefaelle)) {
  KV_REQUIRE(Aegtefaelle != nullptr, "the pass needs its spouse steps");
}

void TZediKerne::Beregn(TZediBeregning& b, int personISlot1, TResultatPar& bResult) {
  BeregnPersonSkatter(b, *Aegtefaelle, personISlot1, bResult);
}

void TZediKerne::GemArbejdspost(TZediBeregning& b) { Gemt = b.Mellemregning; }

void TZediKerne::FlytPersonKolonne(TZediBeregning& b, int fra, int til) {
  b.Mellemregning.FlytPersonKolonne(fra, til, Gemt);
}

void TZediKerne::SetUnderskudRest(TZediBeregning& b, int person, double beloeb) {
  ZPar(b.Mellemregning.UnderskudRest, person) = beloeb;
}

double TZediKerne::TillaegFraTrin(TZediBeregning& b, int person) {
  return ZPar(b.Mellemregning.Felt0364Modregnet, person);
}

void BeregnPersonSkatter(TZediBeregning&, IAegtefaelleTrin&, int, TResultatPar&) {
  throw EIkkeBygget("skatteberegning af personerne");
}
