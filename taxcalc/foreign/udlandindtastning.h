// The rules the foreign-income entry windows share with the rest of the program: the person
// mode of a line, the labour-market and SP contributions of a wage, the property amounts of a
// country line, the matching-credit decision and the storing of the record after editing.
#pragma once

#include <cstdint>
#include <functional>

#include "data/kundesession.h"
#include "data/aarsatser.h"
#include "taxcalc/foreign/udlandkomprec.h"

// The layout the line forms get: 0 person 1 whole year, 1 person 1 part-year, 2 both whole
// year, 3 both part-year, 4 person 2 part-year, 5 person 2 whole year, 6 both with person 1
// part-year, 7 both with person 2 part-year; 8 more under final tax. No tick: as person 1 only.
int UdlandPersonMode(bool tick1, bool tick2, bool partYear1, bool partYear2, bool finalTax);

// The labour-market (Am) and SP contributions of a person's gross wage. Without Split each is the
// 2009 rate times the gross, rounded down to whole kroner; with it the 2009 rate on the part of
// the income year plus the 2008 rate on the rest, unrounded.
void CalcAMogSPBidrag(const TAarSatser& satser, int person, bool split, double gross, double aarsdel, double& am,
                      double& sp);

// Group 2536 (capital income) and 2568 (tax paid on it) of the block from the properties
// linked to the line.
void SumLandEjendomme(TKundeSession& s, int linje, TLandBlok& blok);

// The properties (numbers from 1) linked to the line for the person (0 any owner).
std::vector<int> FindLandEjendomme(TKundeSession& s, int linje, int person);
// The question before the links are removed.
std::string FjernTilknytningTekst(int antal, int person);
// The line link of each listed property cleared.
void FjernTilknytning(TKundeSession& s, const std::vector<int>& ejendomme);

// Matching-credit modes of the country table and the stored decisions.
inline constexpr uint8_t cMatchingOrdinaer = 0, cMatchingAltid = 1, cMatchingSpoerg = 2, cMatchingAldrig = 3;
inline constexpr uint8_t cValgOrdinaer = 1, cValgMatching = 2, cValgBetalt = 3, cValgMatchingHalv = 4;

// The decision of one kind: Ask answers Yes, No or Cancel (mrYes/mrNo/mrCancel as 6, 7, 2).
// Cancel gives 0 (the caller keeps the form open and the stored decision).
uint8_t MatchingCreditValg(uint8_t mode, double beregnet, double betalt, bool halv, const std::function<int()>& ask);

// After editing: the marked countries refreshed; with data of the persons the results go into
// the tax record and the record into the customer's object, otherwise the transferred amounts,
// the marker and the object go. True when the customer keeps foreign data.
bool GemUdlandKomponenter(TKundeSession& s, TUdlandKompRec& rec, bool person1, bool person2);
