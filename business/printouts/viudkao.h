// The KAO printouts: the capital-return base at the start and end of the year with its
// specifications and the capital income outside the business, and the profit disposal with
// the cyclical-equalisation reserve, the capital return and the year's personal income.
#pragma once

#include "business/printouts/linprint.h"

class TVirkBlockWriter;

// Of each specification: items 5 + 6 + 7 (the working capital before creditors) and
// items 1 + 2 + 3 + 4 + 9 + 10 (the business assets in all).
struct TKAOSpecSum {
  double ArbejdskapitalPrimo, AktiverPrimo, ArbejdskapitalUltimo, AktiverUltimo;
};
TKAOSpecSum KAOSpecSums(const TVirkPrintData& d, int person);

// Some opening reserve amount, or some amount recognised this year, passes zero suppression.
bool HasKonjReservePrimo(const TVirkPrintData& d, int person);
bool HasKonjRecognised(const TVirkPrintData& d, int person);

void AddKAOCapitalBasePrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
// Layout 5; nothing unless the specification is given.
void AddKAOSpecPrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKAOCapitalIncomeOutsideSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKAOCapitalBaseUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKAOSpecUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

void AddKonjReservePrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKonjAllocationSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKonjRecognisedSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKonjReserveUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKAOCapitalReturnSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddKAOPersonalIncomeResultSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// Under "KAO OPLYSNINGER" and under "OVERSKUDSDISPONERING"; Virk is not read.
void PrintKAOInformation(TVirkBlockWriter& w, int virk, int person);
void PrintKAOProfitDisposal(TVirkBlockWriter& w, int virk, int person);
