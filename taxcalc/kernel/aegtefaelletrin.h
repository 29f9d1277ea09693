// The steps of the tax computation pass that move amounts between the persons (and the two that
// set earlier deficits and negative personal income against other income). The pass calls them
// behind its own guards.
#pragma once

#include <memory>

#include "taxcalc/driver/personresultat.h"
#include "taxcalc/kernel/zedimellemregning.h"

class TZediBeregning;

// Every step works on the computation's work record b.Mellemregning; the persons computed are
// 1 .. b.Mellemregning.AntalPersoner, the set-up record is b.Grundlag (slot p = person p), the
// rates are b.Satser, the context b.Kontekst(), the pools b.SlotPulje(blok, p).
class IAegtefaelleTrin {
public:
  virtual ~IAegtefaelleTrin() = default;
  // Negative capital income of one spouse against the other's (fills KapIndkOverfoert).
  virtual void ModregnKapIndkAegtefaeller(TZediBeregning& b) = 0;
  // Negative personal income less field 2085 covered by the spouse's positive amount; reads the
  // scratch copies TopskatGrundlagPIKopi and KapIndkNettoKopi, fills UnderskudFraAegtefaelle
  // and UnderskudFraAegtefaelleGl.
  virtual void OverfoerUnderskudAegtefaelle(TZediBeregning& b, TResultatPar& res) = 0;
  // Negative personal income against the spouse's personal income and both capital incomes.
  virtual void ModregnNegativPersonligIndkomst(TZediBeregning& b, TResultatPar& res) = 0;
  // The earlier-years personal-income deficit against capital income, personal income and
  // pension contributions.
  virtual void ModregnPIUnderskudTidligereAar(TZediBeregning& b) = 0;
  // Remaining deficit in taxable income against the spouse's state and share-income taxes.
  virtual void ModregnUnderskudAegtefaelleZedi(TZediBeregning& b) = 0;
  // Negative municipal taxes against the spouse's state taxes.
  virtual void ModregnNegativZediAegtefaelle(TZediBeregning& b, int foerste, int anden) = 0;
};

// The steps the pass uses unless it is given others.
std::shared_ptr<IAegtefaelleTrin> StandardAegtefaelleTrin();
