// The net-salary calculator: for each person the gross pay that gives a wanted pay after all
// tax, found by secant steps over trial computations on copies of the customer. For a couple the
// persons are solved in turn until neither solution changes.
#pragma once

#include <cstdint>

class TZediBeregning;

// Rounded by rule 1 except BidragIAlt, the difference of the two rounded taxes.
struct NettoloenResultat {
  double BruttoloenAM = 0;      // the gross pay found, with the contribution flag
  double BruttoloenUdenAM = 0;  // the gross pay found, without it
  double Teknikerfradrag = 0;
  double ZediUdenBidrag = 0;    // summary member 76
  double ZediMedBidrag = 0;     // summary member 77
  double BidragIAlt = 0;
};

// How one person's search ended.
enum class TNettoloenUdfald : uint8_t {
  IkkeOensket,      // wanted pay 0 or less: not solved
  Fundet,
  IngenSkattepligt, // no liable days
  IkkeKonvergeret,  // no trial came within 0.49 of the wanted pay
  KontrolFejl,      // the data failed the validation in a trial; the search stopped there
  UroligVeksling,   // the spouses' solutions still changed after the last round
};

struct TNettoloenValg {
  // Per person (index 0 person 1): the pay is subject to the labour-market contribution (field
  // 1201, else field 0250), the technician deduction applies, and the wanted pay after tax.
  bool AMBidrag[2] = {true, true};
  bool Tekniker[2] = {false, false};
  double OensketLoen[2] = {0, 0};
  // 0 the taxes in total; 1 their increase over the tax without the trial amount.
  uint8_t Forskel = 0;
};

inline constexpr int cNettoloenForsoegMax = 50;
// The rounds of the spouses' alternation; two stand-still rounds are the usual case.
inline constexpr int cNettoloenRunderMax = 20;
// A pay after tax this close to the wanted one (the limits excluded) is found.
inline constexpr double cNettoloenTolerance = 0.49;

// True when every person with a wanted pay was found and the alternation settled; Udfald tells
// each person's outcome. The customer's records, results and file are never touched.
bool BeregnNettoloen(TZediBeregning& kunde, const TNettoloenValg& valg, NettoloenResultat (&resultat)[2],
                     TNettoloenUdfald (&udfald)[2]);
