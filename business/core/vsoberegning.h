// The business tax scheme VSO: the preparation, the nine-step pass, the iteration that moves the
// set-aside until the personal income meets the wish, the final results, the report of disposal
// inputs a computation changed and the checks the disposal form runs.
#pragma once

#include <array>
#include <cstdint>

#include "business/core/virksession.h"

// What the preparation finds about a person's cessation of business; indexed by person - 1.
struct TVSOOphoerData {
  double AegtefaelleKapitalafkast[2] = {};
  double AfstaaelseVederlag[2] = {};
  bool TotalAfstaaelse[2] = {};
  bool FortsatAdskillelse[2] = {};
  double AfstaaelsesAndel[2] = {};
  double OmdannelseNedsaetter[2] = {};
  double OmdannelseBeskattes[2] = {};
  bool TotalOmdannelse[2] = {};
  bool BlandetOphoer[2] = {};
  bool DelvisOmdannelse[2] = {};
  bool TotalOphoer(int person) const {
    return TotalAfstaaelse[person - 1] || TotalOmdannelse[person - 1] || BlandetOphoer[person - 1];
  }
};

// The working values of one iteration, per person - 1; all start at 0.
struct TVSOArbejde {
  double Indskud[2] = {};
  double Nettohaevning[2] = {};
  TBeloeb7 Rest[2] = {};
  double AegtefaelleKapitalafkast[2] = {};
  double Overhaevning[2] = {};
  double Daekket[2] = {};
  double Indskudskonto[2] = {};
  double FortsatBeskattet[2] = {};
};

// ---- Rate buckets ----
void NettoBeloeb7(const TBeloeb7& src, TBeloeb7& dst);
// Takes Amount from Buckets, the 50 % bucket first, into Out (cleared first); both totals are
// recomputed.
void TakeFromBeloeb7(TBeloeb7& out, TBeloeb7& buckets, double amount);
void GetOpsparetOverskudPrimo(TVirkSession& s, int person);
double AndelAfGrundlag(double grundlag, double del);

// ---- The computation ----
void PrepareVSOBeregning(TVirkSession& s, uint8_t first, uint8_t last, TVSOOphoerData& d);
// One pass of the nine steps over the interval (steps 1, 2, 3, 4, 2, 6, 7, 8, 9).
void VSOBeregningsGennemloeb(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, TVSOArbejde& w);
// True when every person of the interval ended within half a krone of the wish; a person who
// did not is marked in the data (VSOIkkeKonvergeret) and told so. Runder, when given, gets the
// number of rounds run (5 at the least, 201 at the most).
bool VSOIterationsBeregning(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d,
                            int* runder = nullptr);
void FinishVSOBeregning(TVirkSession& s, uint8_t first, uint8_t last);
bool CalcVSO(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d);
bool CalcVSOFull(TVirkSession& s, uint8_t first, uint8_t last);
void StoreHensatPaaVirksomhed(TVirkSession& s, int person);

// ---- The disposal form's computation ----
// The six disposal inputs of both persons, in the order the report compares them.
using TDispositionInput = std::array<std::array<double, 6>, 2>;
TDispositionInput SaveDispositionInput(const TVirkSession& s, uint8_t first, uint8_t last);
// True when an input was reported (and the computation run once more).
bool ReportDispositionInput(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d,
                            const TDispositionInput& gemt);
bool RecalcVSOMedRapport(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d);
void ShowAendring(const char* tekst, int person, double ny, double gammel);
void WarnPersonligIndkomstSidsteAar(const TVirkSession& s, uint8_t first, uint8_t last);
void CheckOpsparetKapitalafkast(TVirkSession& s, int person, uint8_t first, uint8_t last, bool inform,
                                const TVSOOphoerData& d);

// The account summary of the year-end specification: 37 values per person, person 1's first.
inline constexpr int cVSOKontoOversigtAntal = 37;
using TVSOKontoOversigt = std::array<double, 2 * cVSOKontoOversigtAntal>;
void BeregnUltimo(const TVirkSession& s, TVSOKontoOversigt& oversigt, uint8_t first, uint8_t last);
