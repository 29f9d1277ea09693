// The hand-over of the computed figures to the foreign-income relief and the relief's run inside
// the computation: the tax figures of a column gathered from the result records, the components
// record loaded (and moved onto the survivor of an undivided estate), the relief computed and
// its totals handed back to the main body.
#pragma once

#include <memory>

#include "data/kundesession.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxcalc/foreign/virkzedi.h"

// The 32 values of one column's results that the relief reads, taken from the result records
// by meaning (the table in the source gives the reason of each).
TResVaerdier VirkResVaerdier(const TResultatPar& par);
// The computation's own per-person figures besides the result records.
TVirkBerData VirkBerData(const TArbm& arbm);
// The last computation's figures as the session keeps them: column 2 from the records before
// the liable period, column 1 from the final records.
TVirkBeregnet SidsteVirkBeregnet(TKundeSession& s);

// The deceased spouse's data of the record moved onto the survivor (1 or 2).
void FlytVirkTilEfterlevende(int efterlevende, TUdlandKompRec& rec);

// The relief's totals as the main body takes them: the share per tax kind and the four pairs.
void VirkLempelseTilOverfoersel(const TVirkLempelse& ud, TVirkZediAndel& andel, TVirkOverfoerselsPar& par);

class TVirkOverfoerselTrin : public IVirkOrdning {
public:
  // Fills column kolonne of both persons' figures from the result pair.
  void AfleverVirkOverfoersel(TZediBeregning& b, int kolonne, const TResultatPar& par) override;
  void OverfoerVirkOrdning(TZediBeregning& b, uint16_t beregnPersoner, uint16_t ordninger, TVirkZediAndel& andel,
                           TVirkOverfoerselsPar& par) override;

  const TVirkZediGrundlag& Grundlag() const { return Data; }

private:
  TVirkZediGrundlag Data;
  // The components record and the relief's work area, kept for this step's next run (a trial
  // runs the customer's steps many times).
  std::unique_ptr<TUdlandKompRec> Rec;
  std::unique_ptr<TVirkZediArbejde> Arbejde;
};
