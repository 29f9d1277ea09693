// The small estate operations the shell, the master-data window, the estate windows and the
// estate printout share: the amounts of a list of fields to and from an array, the reset of a
// person's estate data, the fields a tax-exempt estate and the one-off lines may not keep, the
// choice of the deceased person and a few tests on the master data and the estate record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/doedsbo.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/estates/skiftetbo.h"

// Divided-estate kinds of the master data's choice: 1 the first item, 2 the tax-exempt estate.
inline constexpr uint8_t cSkiftetBoSkattepligtigt = 1;
inline constexpr uint8_t cSkiftetBoSkattefrit = 2;

// The fields a tax-exempt estate may not hold and the one-off fields.
inline constexpr std::array<int32_t, 4> cSkattefriBoFelter = {25165, 25166, 25236, 25237};
inline constexpr std::array<int32_t, 2> cEngangsFelter = {25512, 25513};

// Four amounts of one field: person 1 column 1, person 1 column 2, person 2 column 1, person 2
// column 2.
using TFeltBeloeb = std::array<double, 4>;

// The person's amounts (both columns) of each listed field, from the customer's record through
// the field objects into the array, and back. The array has one entry per field.
void LoadFieldAmounts(TKundeSession& s, int person, std::span<const int32_t> felter,
                      std::span<TFeltBeloeb> beloeb);
void StoreFieldAmounts(TKundeSession& s, int person, std::span<const int32_t> felter,
                       std::span<const TFeltBeloeb> beloeb);

// The estate record the estate windows work on: the work record of the estate object.
TDoedsboRec& SkiftetBoRecord(TSkiftetBo& bo);

// Both persons' data of the loaded estate block and the estate record cleared (scheme byte 1).
void ClearSkiftetBoMemory(TSkiftetBo& bo);
// The person's estate data cleared in the file's estate block.
void ResetSkiftetBoPerson(TSkiftetBo& bo, const std::string& kundeFil, int person);

bool IsSkattefriBoFieldsZero(const TDoedsboRec& rec);
// False for the first estate kind without reading the file; else whether both persons' estate
// records hold nothing in the fields a tax-exempt estate may not have.
bool CheckSkattefriBo(TSkiftetBo& bo, uint8_t skiftetBoArt, const std::string& kundeFil);
// The person's tax-exempt-estate fields cleared in the estate record and, with their lines, in
// the block.
void ClearSkattefriBoFields(TSkiftetBo& bo, int person);
// The first estate kind: nothing. Else both persons' tax-exempt-estate fields cleared in the
// file, and the customer marked changed.
void ResetSkattefriBo(TSkiftetBo& bo, uint8_t skiftetBoArt, const std::string& kundeFil);
void ClearEngangsFields(TSkiftetBo& bo, int person);
void ResetEngangsFields(TSkiftetBo& bo, const std::string& kundeFil);

// A couple with a deceased person and an undivided estate.
bool IsUskiftetBoCouple(uint8_t civilstand, uint8_t doedPerson, uint8_t boArt);
// The deceased person (0 none). When both are deceased, a couple is asked which one unless
// Silent; 0 when the choice is cancelled (and always when Silent).
int ChooseSkiftetBoPerson(bool silent, const TStamdataRec& stam);
