// The VSO information printout: how the opening capital-return base and deposit account were
// built, the year's deposits and withdrawals, and the closing base and deposit account, for one
// business or for the person's totals. The helpers are shared with the VSO disposal printouts.
#pragma once

#include "business/printouts/linprint.h"
#include "data/virkrecord.h"

class TVirkBlockWriter;

// The adjustments on disposal (A) and tax-free conversion (C) of a business (Virk 1-based) or
// of the person's totals (Virk 0), and the spouse's parts As and Cs of them.
double AdjustmentAfstaaelse(const TVirkPrintData& d, int virk, int person);
double AdjustmentOmdannelse(const TVirkPrintData& d, int virk, int person);
double SpouseShareAfstaaelse(const TVirkPrintData& d, int virk, int person);
double SpouseShareOmdannelse(const TVirkPrintData& d, int virk, int person);

// At least one of the seven rate amounts is not 0 kroner.
bool AnyNonZero7(const TBeloeb7& b);
// Every business the person operates takes its figures from the schedule (also none).
bool AllBusinessesUseSchedule(const TVirkPrintData& d, int person);
// The closing schedule amounts summed over the person's businesses: 2799 through 3625, the
// rows without account among them included; every other amount 0.
void SumScheduleUltimo(const TVirkPrintData& d, int person, double (&skema)[cSkemaAntal]);

// The deposit lines of the opening sections; the last stays pending.
void AddDepositLines(TLinPrintLinjer& lines, const TVsoBlok& vso, LinSkrivType& buf);
// The withdrawal lines; the last stays pending.
void AddWithdrawalLines(TLinPrintLinjer& lines, const THovedtalBlok& kf, const TVsoBlok& vso, LinSkrivType& buf);

// Sections 1-6 of business Virk (its operating person) or, with Virk 0, of the person.
void AddVSOBaseSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddVSOCapitalBasePrimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddVSODepositPrimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddVSOYearDepositSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddVSOYearWithdrawalSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
void AddVSOCapitalBaseUltimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines);
// The person's closing deposit account from the VSO computation.
void AddVSODepositUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// Under "VSO OPLYSNINGER": sections 1-6 of business Virk, or with Virk 0 sections 1-7 of the
// person.
void PrintVSOInformation(TVirkBlockWriter& w, int virk, int person);

// ---- The profit disposal: each section of the person's VSO results fills Lines anew and
// leaves it empty when it has nothing to show ----

void AddVSOTaxableProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddProfitDisposalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddTransfersSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddTransfersBeforeOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddTransfersInOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
// The year's relevant withdrawal: the computed business tax and the transfers in the order.
double RelevantWithdrawal(const TVirkPersonRec& p);
void AddRelevantWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddYearSavedProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddSavedProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
// With ZeroLine a person with nothing saved gets the section with a line of 0.
void AddSavedProfitUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, bool zeroLine);
void AddBusinessIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddTaxFreeWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddReservationSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddVSOCapitalReturnSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInterestCorrection1Section(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInterestCorrection2Section(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddIncomeLastYearSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// The line groups the disposal and the overviews share; each appends to Lines.
void AddSavedProfitPrimoLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddSavedProfitUltimoLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, bool zeroLine);
void AddReservationLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddLossOffsetLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// ---- The overviews' own sections ----

bool AnyWithdrawnByRate(const TVirkPrintData& d, int person);
bool HasDeficit(const TVirkPrintData& d, int person);
void AddWithdrawalProfitLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddLossOffsetSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddIncomeRangeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddSavedProfitScreenSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddDepositAccountSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddForcedWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddDeficitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddCapitalBasePrimoShortSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddIncomeBeforeAMSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInfoStartSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInfoTaxableSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInfoTransfersSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInfoOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);
void AddInfoEndSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines);

// The person's printouts: under "OVERSKUDSDISPONERING", "KONCENTRERET SUMSKEMA",
// "VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA", "OVERSKUDSDISPONERING" as the disposal form
// shows it, and "VSO OVERBLIK"; Virk is not read.
void PrintVSOProfitDisposal(TVirkBlockWriter& w, int virk, int person);
void PrintCondensedSummary(TVirkBlockWriter& w, int virk, int person);
void PrintVSOResultSchedule(TVirkBlockWriter& w, int virk, int person);
void PrintVSODisposalScreen(TVirkBlockWriter& w, int virk, int person);
void PrintVSOOverview(TVirkBlockWriter& w, int virk, int person);
