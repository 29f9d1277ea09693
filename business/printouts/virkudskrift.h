// The composition of the printouts chosen in the print choice: per person, per business and in
// a fixed order, each printout group as one section under its title, from a new page unless it
// is the document's first. The groups of the scheme printouts register here as they come.
#pragma once

#include <cstdint>
#include <functional>

#include "business/printouts/linprint.h"

// The ten print choices of a person, in the order of the check boxes.
enum TVirkPrintValg : int {
  pvStam = 0, pvHoved, pvVSO, pvKAO, pvOverdisp, pvS569, pvSumSkema, pvVirkOrd, pvOverdispScr, pvOverblikVSO
};
inline constexpr int cVirkPrintValgAntal = 10;

// A printout group on a business (VSO information, schedule: the business or 0 for the
// person's totals) or on a person.
using TVirkPrintGroup = std::function<void(TVirkBlockWriter& w, int virk, int person)>;

// The groups whose sections come with the later printouts; an empty one is not there yet.
struct TVirkPrintGroups {
  TVirkPrintGroup VSOInformation, KAOInformation;
  TVirkPrintGroup VSOProfitDisposal, KAOProfitDisposal, PSLProfitDisposal;
  TVirkPrintGroup BusinessSchedule, CondensedSummary, VSOResultSchedule, VSODisposalScreen, VSOOverview;
};
TVirkPrintGroups& VirkPrintGroups();
// Whether choice Valg (TVirkPrintValg) has every group it prints.
bool IsPrintChoiceAvailable(int valg);

// The business is printed: marked, or the only one, or one of two when both persons have some.
bool IsVirkEligible(const TVirkSession& s, int virk);

// The whole composition of the print choice (print kind 1).
void PrintChosenPrintouts(TVirkBlockWriter& w);
// Kind 1: master data, key figures and VSO information per business; kind 6: the schedules.
void PrintBusinessPrintouts(TVirkBlockWriter& w, int person, int kind);
void PrintMasterData(TVirkBlockWriter& w, int virk, int subtitleKind);
// Virk 0: the person (SubtitleKind) totals.
void PrintKeyFigures(TVirkBlockWriter& w, int virk, int subtitleKind);
