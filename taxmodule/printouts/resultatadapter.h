// The figures the printouts name, answered from the landed records.
//
// Result-record members are read under their landed names, by meaning (the printouts'
// LigningsmFradrag is PersonResultat::LigningsFradrag); the computation set-up is
// TBeregningOpsaetning (printglobal.h). The summary items are read by number through
// TPrintGlobal::GetResultat.
//
// The figures named after the computation text they print under ("ResultatFelt<n>") live in one
// TResultatFelter table per printout, in the printout's own file. A printout that reads numbers
// another printout's table already answers extends that table instead of repeating them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "taxcalc/personresultat.h"

class TZediBeregning;

// Block n (0..240) of the business amounts transferred into the return: the derived sums.
const TFeltCelle& VirkBeloebBlok(TKundeSession& s, int n);

// The person's reduction of the top-tax rate under the tax ceiling (a fraction), from the
// computation object of the last finished computation (TKundeBeregning::SidsteBeregning).
double SatsNedslag(const TZediBeregning& sidste, int person);

class TResultatFelter {
public:
  using TLaeser = std::function<double(const PersonResultat&)>;
  // A number given twice in one table: logic error.
  TResultatFelter(std::initializer_list<std::pair<const int32_t, TLaeser>> felter,
                  const TResultatFelter* udvider = nullptr);

  bool Har(int32_t tekstNr) const;
  // The person's figure n of the record; a number neither this table nor the one it extends
  // answers: range error naming it.
  double operator()(const TResultatPar& r, int person, int32_t tekstNr) const;

private:
  std::map<int32_t, TLaeser> Felter;
  const TResultatFelter* Udvider;
};
