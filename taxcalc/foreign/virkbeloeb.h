// The foreign-income results as ordinary fields of the tax record and sums of Sum1: the tax
// figures gathered from a computation, the transfer of the results and their clearing.
#pragma once

#include "data/beregningsprofil.h"
#include "data/kunderec.h"
#include "data/sum1rec.h"
#include "taxcalc/foreign/virkresultat.h"

// Cells [person, kolonne] of every amount but 28 and 30 from the same person's values of one
// column's results.
void FillVirkZediGrundlag(int kolonne, TVirkZediGrundlag& g, const TSum1Rec& sum1, const TVirkBerData& berData,
                          const TResVaerdier& res);

// The last computation's results of column 1 and column 2.
struct TVirkBeregnet {
  TResVaerdier Kolonne[2];
  TVirkBerData BerData;
};

// Computes the results of the components record from the last computation's figures and writes
// them into the tax record and Sum1. Nothing is written when no asked person has sections in use.
// A part-year person gets each column's own result, others column 1's in both.
// Without the profile's IndeholdtUdlandBidrag the contributions withheld abroad (lines 105 and
// 106) are written as 0.
// Arbejde: a section table the caller keeps between runs, or nullptr for one of the call's own.
void OverfoerVirkBeloeb(const TVirkKilde& k, const TBeregningsProfil& profil, TKundeRec& kunde, TSum1Rec& sum1, TUdlandKompRec& rec,
                        const TVirkBeregnet& beregnet, TVirkAfsnitTabel* arbejde = nullptr);

// Zero in every place the transfer writes but the entered field 0228, and in the places the
// results of earlier versions used.
void ClearVirkBeloeb(TKundeRec& kunde, TSum1Rec& sum1);
