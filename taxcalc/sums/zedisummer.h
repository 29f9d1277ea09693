// The recomputation of derived sums: after every entry and before every computation the
// derived amounts of the open customer are brought up to date with the entered fields.
#pragma once

#include <memory>

#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"

struct TFeltCelle;
struct TBerParamRec;
struct TUdlandKompRec;
struct TVirkAfsnitTabel;

class TZediSummer : public IZediSummer {
public:
  TZediSummer();
  ~TZediSummer() override;
  void UpdateZediSummer(TZediBeregning& b) override;

  // The voluntary payments of the person last recomputed.
  FrivilligeIndbetalingerType Frivillige;

private:
  void InitSummerKontekst(TZediBeregning& b, bool konverter);
  void VirkBeloeb(TZediBeregning& b);
  void RecalcHelaarsGrupper(TZediBeregning& b);
  void AMBidragUdAfPersonligIndkomst(TZediBeregning& b);
  void NegativIndkomstAndele(TZediBeregning& b);

  bool Til[2] = {true, false};
  bool Konverter[2] = {false, false};
  // The new components record of a customer without a stored one, kept for the next run.
  std::unique_ptr<TUdlandKompRec> VirkBuf;
  // The relief's section table, kept the same way (each run clears what the last one wrote).
  std::unique_ptr<TVirkAfsnitTabel> VirkTabel;
};

// One person's derived amount rounded to whole kroner; under an undivided estate the surviving
// spouse shows both persons' rounded amounts and the deceased 0.
double VisBlokBeloeb(const TBerParamRec& kontekst, const TFeltCelle& blok, int person, int kolonne);
double VisParBeloeb(const TBerParamRec& kontekst, const double (&par)[2], int person);
