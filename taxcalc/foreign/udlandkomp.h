// Set-up of the foreign-income components record, the tests on its section switches and
// amounts, and the country data a treaty-country section takes from the country table.
#pragma once

#include <cstdint>

#include "taxcalc/foreign/udlandkomprec.h"

// A new record: switches 0, relief kind 1 in every country block, every period the whole
// income year.
void InitVirkBeregningRecord(TUdlandKompRec& rec);

// Any switch of the chosen persons in sections 1, 2, 4..19, and in 3 or 20 when included.
bool HasVirkData(const TUdlandKompRec& rec, bool person1, bool person2, bool medSektion3, bool medSektion20);

// The person's switch of the section; section 0 means any of 4..20. Sections 1..3 never count.
bool HasVirkDataForPerson(const TUdlandKompRec& rec, int sektion, int person);

// The person's switch of section 1..20 in the record's head (its first 560 bytes); 0 for any
// other section or person.
uint8_t GetUdlandSektionFlag(const uint8_t* hoved, int sektion, int person);

// A switched-on section (0: any of 1..20) holds a column-1 amount of the person of at least
// 0.001 in magnitude. A section outside 0..20 raises ERangeError.
bool HasUdlandKompBeloeb(const TUdlandKompRec& rec, int sektion, int person);

// A switched-on country section (0: any of 4..19) holds income of the person; sections outside
// 4..19 never count.
bool HasLandIndkomst(const TUdlandKompRec& rec, int sektion, int person);

// Any of the person's column-1 amounts of the block's main groups is not exactly 0.
bool Has33ABeloeb(const T33ABlok& blok, int person);
bool HasLandBeloeb(const TLandBlok& blok, int person);

// Country name, relief kind, rates and codes A1..A3 of the block's country. Rates the user
// entered for the countries whose rates stand (see GetLandOplysninger) are kept. A code
// outside 1..64 makes the relief kind Credit; code 1 and codes the table lacks change nothing.
void UpdateUdlandLand(TLandBlok& blok);

// The relief kind of a country section for a country table method (4, 5, 6); Standard for any
// other method.
uint8_t LempelsesArtAfMetode(uint8_t metode, uint8_t standard);

// UpdateUdlandLand for every country section 5..19 that either person uses.
void UpdateUdlandLande(TUdlandKompRec& rec);

// 1 January and 31 December of the income year as day numbers.
uint16_t IndkomstAarStart();
uint16_t IndkomstAarSlut();
