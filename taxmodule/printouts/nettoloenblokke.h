// What the net-salary calculator keeps of its last result for the printout, per person (index 0
// person 1).
#pragma once

#include <cstdint>

struct TNettoloenBlokke {
  struct TResultat {
    double Brutto = 0, Zedi = 0, Bidrag = 0, Udbetaling = 0, Teknikerfradrag = 0;
  };
  struct TInput {
    double OensketUdbetaling = 0;
    uint8_t AMBidrag = 0, Tekniker = 0;
  };
  // The personal income, capital income and deductions of the customer's final result, the first
  // two less the third, and the wage entered in field 1201.
  struct TTal {
    double Tal[5] = {};
  };
  TResultat Resultat[2];
  TInput Input[2];
  TTal Tal[2];
};
