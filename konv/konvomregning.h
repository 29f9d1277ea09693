// The regulated carrying over of an earlier year's (2008 or 2007) tax data and property records
// into 2009: each amount of the earlier year's per-person record scaled by the person's day ratio
// and the year's regulation factor, and the property records with the whole of 2009 as their
// period. One routine per task, with the source year as its argument.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/kunderec.h"

// The regulation factors of a source year and the amount that field 0473 held there as the
// year's standard (it becomes 2009's).
struct TOmregningsFaktorer {
  double F1, F2, F3, F4, F5;
  double Standard0473;
};
// 2007 or 2008; another year is a range error.
TOmregningsFaktorer InitOmregningsFaktorer(int year);

// What the carrying over noticed, for the closing notices: field 0303 carried with an amount,
// field 0305, 0306 or 0309 carried with an amount, and the earlier customer's foreign income.
struct TKonvNoter {
  bool Atp = false;
  bool Pension = false;
  bool Udland = false;
};

// Carries both persons' amounts, choices and country from GlOmraade (the field area of Year's
// per-person record) into Ny for the persons carried (Person1, Person2). Column 1 is scaled by
// F0[p - 1] (the person's day ratio), column 2 by 1. Each carried person's columns are reset
// first (ProgramType: the program's computation type for a field 2901 that needs one).
void OverfoerZediData(int year, const uint8_t* glOmraade, TIndRec& ny, const double (&f0)[2], bool person1,
                      bool person2, TKonvNoter& noter, uint8_t programType);
// The four carried-forward amounts of 2008 (3849, 3890, 3892, 3893, column 1 of each person) into
// 2009's opening fields 0849, 0890, 1892 and 1893, both columns; nothing else changes.
void OverfoerFremfoersel08(const uint8_t* glOmraade, TIndRec& ny);
// The bytes From..To (To excluded) of an old record into the new one at the same place.
void KopierBytes(const uint8_t* gl, uint8_t* ny, std::size_t fra, std::size_t til);
// A short string of at most Max characters at Ofs, as an assignment: the bytes past the copied
// length keep what the new record held.
void KopierTekst(const uint8_t* gl, uint8_t* ny, std::size_t ofs, std::size_t max);
// Which property conversion's places KopierEjendomPladser copies: OmregnEjendom's or
// ConvertEjendomRecord's.
enum class TEjendomKonvertering { Reguleret, Ureguleret };
// The places of an earlier year's property record that the conversion's mode 0 copies unchanged
// into the 2009 record, each at the same offset; the rest of the 2009 record is the conversion's.
void KopierEjendomPladser(TEjendomKonvertering konv, const uint8_t* gl, uint8_t* ny);
// A 2009 property record's two periods (232/234, 752/754) become the whole computation year and
// its disposal marks (332, 333, 659) are cleared.
void EjendomHeleAaret(uint8_t* ny);
// One property record of Year (1251 bytes) into a 2009 record (1647 bytes). Mode 0 the whole
// record, 1 the amount pair at 760 only, 2 the pair at 688 only; a property disposed of in the
// earlier year gives kind 1 (no property) and nothing else.
void OmregnEjendom(int year, int mode, const uint8_t* gl, uint8_t* ny);
// The amount pairs of a property record by mode (0 both, 1 the pair at 760, 2 the pair at 688
// from the earlier record's 1119 and 1127), each with its flag of a positive amount.
void KonvEjendomsBeloeb(int mode, const uint8_t* gl, uint8_t* ny);
