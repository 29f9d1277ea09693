// The year's constants of the computation: tables indexed by the year index, held in one
// immutable object that the computation is given.
#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "data/aarsatser.h"

// A table of year-index entries Foerste..9; an index outside is a range error.
template <int Foerste>
struct TAarTabel {
  double V[10 - Foerste];
  double operator[](int aarIndeks) const {
    if (aarIndeks < Foerste || aarIndeks > 9)
      throw ERangeError("Årsindeks uden for " + std::to_string(Foerste) + "..9: " + std::to_string(aarIndeks));
    return V[aarIndeks - Foerste];
  }
  // For a changed copy of the tables that a trial computation runs on.
  void Saet(int aarIndeks, double v) {
    (void)(*this)[aarIndeks];
    V[aarIndeks - Foerste] = v;
  }
};

struct TAarTabeller {
  // Threshold rules of the recomputation.
  TAarTabel<0> BundfradragProcentGraense;
  TAarTabel<1> BundfradragProcentSats;
  TAarTabel<0> BundfradragGraense;
  TAarTabel<1> Pulje0576Pct;
  TAarTabel<0> DagsatsAarsbeloeb;
  // Municipal rate of a person under limited tax liability, per cent.
  TAarTabel<1> BegrSkattepligtPct;
  // Final tax on dividends under limited tax liability.
  TAarTabel<1> EndeligUdbytteSats;
  // Researcher scheme: the rate without and with a researcher share in field 0727.
  TAarTabel<1> ForskerSats1;
  TAarTabel<1> ForskerSats2;
  // Recomputation of derived sums: the share of fields 0246 + 0247 + 0532 in field 1003, the
  // interest rate of voluntary payments of residual tax, the share-income limits and rate.
  TAarTabel<1> Felt1003Sats;
  TAarTabel<1> FrivilligRenteSats;
  TAarTabel<0> AktieGraenseLav;
  TAarTabel<0> AktieGraenseHoej;
  TAarTabel<1> UdbytteSats;
  // Percentage allowances: the reduced allowance of field 0417 and the rate-and-ceiling one.
  TAarTabel<0> NedtrapGraense;
  TAarTabel<0> NedtrapLoft;
  TAarTabel<1> ProcentFradragSats;
  TAarTabel<0> ProcentFradragLoft;
  TAarTabel<0> Graense0433;
  // Tax computation pass: rates as fractions, thresholds and allowances in kroner.
  TAarTabel<1> SatsBundskat;
  TAarTabel<1> SatsMellemskat;
  TAarTabel<1> SatsTopskat;
  TAarTabel<1> Skatteloft;
  TAarTabel<1> SatsAktie28;
  TAarTabel<1> SatsAktie43;
  TAarTabel<1> SatsAktie45;
  TAarTabel<0> MellemskatGraense;
  TAarTabel<0> TopskatGraense;
  TAarTabel<0> PersonfradragKomm;
  TAarTabel<0> PersonfradragBund;
  TAarTabel<0> PersonfradragUnder18;
  // The divided estate's settlement limits: for a death before 15 March 2006, from that day,
  // and for a repayment.
  TAarTabel<0> BoZediGraense1;
  TAarTabel<0> BoZediGraense2;
  TAarTabel<0> BoZediGraense3;
};

// The tables of this program.
const TAarTabeller& StandardAarTabeller();
