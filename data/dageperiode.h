// Period counts by the tax rules' way of counting (days, 30-day months, months), ages from the
// CPR number, the state pension age and the estate marks of the master data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/stamdatarec.h"

int YearOfDateNum(uint16_t n);
bool IsLeapYear(int year);
uint16_t DateNumOf(int day, int month, int year);
// 1..366.
int DayOfYear(uint16_t n);

// Days of a period within one calendar year: a whole leap year counts 365, a start or an end on
// 29 February drops that day; a period whose dates lie in different years, or whose To is before
// From, counts as the whole year, 365. A period of 29 February alone counts 1.
int32_t DageIPeriode(uint16_t from, uint16_t to);
// Days of a period inside the calendar year Aar, the part outside the year left out, counted as
// DageIPeriode counts them. A period that ends before the year, starts after it or has To before
// From counts 0: a church membership that ended before the year has no days of it.
int32_t DageIIndkomstAaret(uint16_t from, uint16_t to, int aar);
// The sum of DageIPeriode over each calendar year's part; 0 when To is before From.
int32_t DageOverAar(uint16_t from, uint16_t to);
// Days by 30-day months of the overlap of the period and From-To (0 for From or To means
// "not set"), limited to 0..360; the years are not looked at.
int32_t Days360(uint16_t periodStart, uint16_t periodEnd, uint16_t from, uint16_t to);
int32_t Days360OverAar(uint16_t periodStart, uint16_t periodEnd, uint16_t from, uint16_t to);
int32_t MaanederIPeriode(uint16_t from, uint16_t to);
int32_t MaanederOverAar(uint16_t from, uint16_t to);
// Kind 0: N is not in January of Year; 1: N's year is before Year; 2: N lies after January of
// Year; other kinds: false.
bool CompareDateToYear(int kind, int year, uint16_t n);
// The income period starts in a year before the income year 2009 (a shifted income year).
bool IsBagudforskudtAar(const TStamdataRec& stam);

// The period window of a person.
struct TPersonPeriode {
  uint16_t End = 0;
  uint16_t Start = 0;
  uint16_t SkplSlut = 0;
  uint16_t SkplStart = 0;
  uint16_t PeriodTil = 0;
  uint16_t PeriodFra = 0;
};
// Bounds of 0 or "no date" count as not set.
TPersonPeriode GetPersonPeriod(const TStamdataRec& stam, int person, uint16_t after, uint16_t before,
                               bool useEnd, bool useStart, uint16_t endBound, uint16_t afterBound);

// Age in whole years on date N; negative when born after N; 0 when the CPR text tells no
// birth date.
int GetAlderFromCpr(uint16_t n, std::string_view cprText);
// The pension-age split of the CPR number's birth date: July 1939.
bool BornJuly1939OrLater(std::string_view cprText);
// 65 for persons born in July 1939 or later, else 67.
int GetFolkepensionsalder(std::string_view cprText);
// The business module's age code of the same split: 'A' born in July 1939 or later, else 'C'.
char CprAldersKode(std::string_view cprText);

// The person has died and the estate is divided.
bool IsPersonMarkedInStamdata(const TStamdataRec& stam, int person);
// The person is the deceased person of an undivided estate.
bool IsPersonInUndividedEstate(const TStamdataRec& stam, int person);
// Deceased (either estate kind) or under researcher taxation; person 2 of a single customer.
bool IsPersonLocked(int person, const TStamdataRec& stam);
