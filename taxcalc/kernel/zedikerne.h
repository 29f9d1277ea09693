// The tax computation pass of both persons: from the set-up record to every income base and tax
// in the work record, and from there, rounded, into the result record pair.
#pragma once

#include <memory>

#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/kernel/aegtefaelletrin.h"
#include "taxcalc/kernel/zedimellemregning.h"

class TZediKerne : public IZediKerne {
public:
  explicit TZediKerne(std::shared_ptr<IAegtefaelleTrin> aegtefaelle = StandardAegtefaelleTrin());

  void Beregn(TZediBeregning& b, int personISlot1, TResultatPar& bResult) override;
  void GemArbejdspost(TZediBeregning& b) override;
  void FlytPersonKolonne(TZediBeregning& b, int fra, int til) override;
  void SetUnderskudRest(TZediBeregning& b, int person, double beloeb) override;
  double TillaegFraTrin(TZediBeregning& b, int person) override;

  std::shared_ptr<IAegtefaelleTrin> Aegtefaelle;

private:
  ZediMellemregning Gemt{};
};

// The pass over the set-up slots of b into the result pair; passPerson is the person whose data
// are in slot 1.
void BeregnPersonSkatter(TZediBeregning& b, IAegtefaelleTrin& aegtefaelle, int passPerson,
                         TResultatPar& bResult);
