// The unregulated carrying over of 2008 records into their 2009 layouts: a property record, a
// business-accounts line, the foreign-income record, and the amounts and choices of the persons
// by field number.
#pragma once

#include <cstdint>

#include "data/kunderec.h"
#include "data/virkregnskoplrec.h"

// One 2008 property record (1251 bytes) into a 2009 one (1647 bytes) by the mode's low byte: 0
// the whole record, 1 the amount pair at 760, 2 the pair at 688. AlleEjendomme keeps properties
// disposed of in 2008 with their marks and moves their dates into 2009; without it such a
// property becomes kind 1 (no property) and the others get the whole of 2009 as their period.
void ConvertEjendomRecord(uint8_t mode, const uint8_t* gl, uint8_t* ny, bool alleEjendomme);
// A business-accounts line: numbers, person bytes and the amounts; the five later flags start the
// year false.
void ConvertVirkRegnskOplRecord(const TVirkRegnskOplRec& gl, TVirkRegnskOplRec& ny);
// The foreign-income record, 47 624 bytes of 2008 into 64 842 of 2009: each part and row in its
// place, dates moved into 2009, the places 2009 adds zero.
void ConvertUdlandRecord(const uint8_t* gl, uint8_t* ny);
// Last year's amounts and choices from Gl (the field area of the 2008 per-person record) into Ny
// for persons FromPerson1 ? 1 : 2 to ToPerson2 ? 2 : 1. KeepBeregningstype copies field 2901, else
// it becomes ProgramType (the program's computation type).
void OverfoerPersonTal(bool keepBeregningstype, bool fromPerson1, bool toPerson2, const uint8_t* gl, TIndRec& ny,
                       uint8_t programType);

// The amount fields OverfoerPersonTal copies in its two steps, for the test of the maps.
extern const char* const kPersonTalBeloeb1;
extern const char* const kPersonTalBeloeb2;
