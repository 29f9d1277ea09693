// The per-person rates and allowances a computation pass keeps outside its work record, person 1
// then person 2. A couple taxed one at a time keeps the first pass's person-1 half for person 2.
#pragma once

struct TPersonSatser {
  double SatsAmt[2];
  double SatsKommune[2];
  double SatsKirke[2];
  double KirkeSatsEffektiv[2];
  double SundSats[2];
  double SkatteloftReduktion[2];
  double TopskatSats[2];
  double PFBund[2];
  double PFSund[2];
  double PFKomm[2];
  double PFGennemsnit[2];

  // Every rate of person Til takes the value person Fra has in Kilde.
  void FlytPerson(int fra, int til, const TPersonSatser& kilde);
};
// FlytPerson relies on the record being made of pairs only.
static_assert(sizeof(TPersonSatser) == 11 * 2 * sizeof(double));
