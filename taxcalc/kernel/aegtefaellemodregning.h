// The spouse steps of the tax computation pass as this program computes them.
#pragma once

#include "taxcalc/kernel/aegtefaelletrin.h"

class TAegtefaelleModregning : public IAegtefaelleTrin {
public:
  void ModregnKapIndkAegtefaeller(TZediBeregning& b) override;
  void OverfoerUnderskudAegtefaelle(TZediBeregning& b, TResultatPar& res) override;
  void ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res) override;
  void ModregnPIUnderskudTidligereAar(TZediBeregning& b) override;
  void ModregnUnderskudAegtefaelleZedi(TZediBeregning& b) override;
  // The persons of the spouse rules do not matter to this step.
  void ModregnNegativZediAegtefaelle(TZediBeregning& b, int foerste, int anden) override;
};
