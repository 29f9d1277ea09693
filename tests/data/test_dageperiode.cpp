#include <gtest/gtest.h>

#include <cstring>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/dageperiode.h"

namespace {

uint16_t D(int d, int m, int y) { return EncodeDateNum(d, m, y); }

struct TCount {
  const char* Name;
  int32_t (*Fn)(uint16_t, uint16_t);
  uint16_t From, To;
  int32_t Expected;
};

// Days inside the income year only: a church membership that ended before the year, or began
// after it, gives no days of it.
TEST(DageIIndkomstAaret, CountsTheDaysInsideTheYear) {
  const struct {
    const char* Name;
    uint16_t From, To;
    int Aar;
    int32_t Expected;
  } rows[] = {
      {"whole 2009", D(1, 1, 2009), D(31, 12, 2009), 2009, 365},
      {"whole leap year", D(1, 1, 2008), D(31, 12, 2008), 2008, 365},
      {"March to December 2008", D(1, 3, 2008), D(31, 12, 2008), 2008, 306},
      {"different years: 2009 and 1 January 2010", D(1, 1, 2009), D(1, 1, 2010), 2009, 365},
      {"end before start", D(2, 5, 2009), D(1, 5, 2009), 2009, 0},
      {"second half of 2009", D(1, 7, 2009), D(31, 12, 2009), 2009, 184},
      {"leap year from 2 January", D(2, 1, 2008), D(31, 12, 2008), 2008, 364},
      {"leap year to 30 December", D(1, 1, 2008), D(30, 12, 2008), 2008, 364},
      {"passing 29 February keeps it", D(1, 2, 2008), D(31, 3, 2008), 2008, 60},
      {"starting on 29 February", D(29, 2, 2008), D(31, 3, 2008), 2008, 31},
      {"ending on 29 February", D(1, 2, 2008), D(29, 2, 2008), 2008, 28},
      // The rules lowered this one-day period twice, to -1.
      {"29 February alone", D(29, 2, 2008), D(29, 2, 2008), 2008, 1},
      {"one ordinary day", D(5, 5, 2009), D(5, 5, 2009), 2009, 1},
      // Regression: every period crossing a year boundary counted 365.
      {"membership ended 31.12.2008", D(1, 1, 2009), D(31, 12, 2008), 2009, 0},
      {"membership from 1.1.2010", D(1, 1, 2010), D(31, 12, 2009), 2009, 0},
      {"membership in 2008 only, counted in 2009", D(1, 3, 2008), D(30, 6, 2008), 2009, 0},
      {"membership spanning 2008-2010", D(1, 6, 2008), D(30, 6, 2010), 2009, 365},
      {"joined 1.6.2008, counted to the end of 2009", D(1, 6, 2008), D(31, 12, 2009), 2009, 365},
      {"left 30.6.2010, counted from the start of 2009", D(1, 1, 2009), D(30, 6, 2010), 2009, 365},
      {"inside 2009", D(1, 3, 2009), D(31, 5, 2009), 2009, 92},
      {"from 2008 to the middle of 2009", D(1, 10, 2008), D(30, 6, 2009), 2009, 181},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(DageIIndkomstAaret(r.From, r.To, r.Aar), r.Expected);
  }
}

// The count of a liability period: one that runs backwards or over a year's end is a whole year,
// so a mistyped period is never a period of no days.
TEST(DageIPeriode, APeriodOverTheYearsEndOrBackwardsIsTheWholeYear) {
  const TCount rows[] = {
      {"whole 2009", DageIPeriode, D(1, 1, 2009), D(31, 12, 2009), 365},
      {"whole leap year", DageIPeriode, D(1, 1, 2008), D(31, 12, 2008), 365},
      {"1 March to 31 December 2008", DageIPeriode, D(1, 3, 2008), D(31, 12, 2008), 306},
      {"second half of 2009", DageIPeriode, D(1, 7, 2009), D(31, 12, 2009), 184},
      {"different years: 2009 to 1 January 2010", DageIPeriode, D(1, 1, 2009), D(1, 1, 2010), 365},
      {"different years: from 2008 into 2009", DageIPeriode, D(1, 10, 2008), D(30, 6, 2009), 365},
      {"start after end: 1 July to 30 June 2009", DageIPeriode, D(1, 7, 2009), D(30, 6, 2009), 365},
      {"29 February alone", DageIPeriode, D(29, 2, 2008), D(29, 2, 2008), 1},
  };
  for (const TCount& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(r.Fn(r.From, r.To), r.Expected);
  }
}

TEST(PeriodCounts, CountsByTheTaxRules) {
  const TCount rows[] = {
      {"over years: 2008-2009", DageOverAar, D(1, 7, 2008), D(31, 3, 2009), 274},
      {"over years: end before start", DageOverAar, D(1, 7, 2009), D(31, 3, 2009), 0},
      {"over years: two whole years", DageOverAar, D(1, 1, 2008), D(31, 12, 2009), 730},
      {"months: 1 March to 31 May", MaanederIPeriode, D(1, 3, 2009), D(31, 5, 2009), 3},
      {"months: 15 March to 31 May", MaanederIPeriode, D(15, 3, 2009), D(31, 5, 2009), 2},
      {"months: different years", MaanederIPeriode, D(1, 12, 2008), D(31, 1, 2009), 0},
      {"months over years", MaanederOverAar, D(1, 12, 2008), D(31, 1, 2009), 2},
      {"months over years: reversed", MaanederOverAar, D(1, 2, 2009), D(31, 1, 2009), 0},
  };
  for (const TCount& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(r.Fn(r.From, r.To), r.Expected);
  }
}

TEST(DageIPeriode, NeverBelowZeroOverAnyPeriodOfALeapYear) {
  const uint16_t first = D(1, 1, 2008), last = D(31, 12, 2008);
  for (uint16_t f = first; f <= last; f += 7)
    for (uint16_t t = f; t <= last; ++t) {
      ASSERT_GE(DageIPeriode(f, t), 0) << f << " " << t;
      ASSERT_GE(DageIIndkomstAaret(f, t, 2008), 0) << f << " " << t;
    }
  EXPECT_EQ(DageOverAar(D(29, 2, 2008), D(29, 2, 2008)), 1);
}

// The year, its first and last day and the day of the year from the kept year bounds are the
// decoded date's, for every day number (the 1900 count included).
TEST(YearOfDateNum, EveryDayNumberAsDecoded) {
  for (uint32_t n = 0; n < NoDateNum; ++n) {
    uint16_t d, m, y;
    DecodeDateNum(static_cast<uint16_t>(n), d, m, y);
    ASSERT_EQ(YearOfDateNum(static_cast<uint16_t>(n)), y) << n;
    ASSERT_EQ(DayOfYear(static_cast<uint16_t>(n)), static_cast<int>(n) - EncodeDateNum(1, 1, y) + 1) << n;
    if (IsValidDate(d, m, y) && ((d == 1 && m == 1) || (d == 31 && m == 12))) {
      ASSERT_EQ(DateNumOf(d, m, y), n) << n;
    }
  }
  uint16_t d, m, y;
  DecodeDateNum(NoDateNum, d, m, y);
  EXPECT_EQ(YearOfDateNum(NoDateNum), y);
  EXPECT_EQ(DateNumOf(15, 6, 2009), EncodeDateNum(15, 6, 2009));
}

TEST(Days360, ThirtyDayMonths) {
  struct Row {
    const char* Name;
    bool OverAar;
    uint16_t PStart, PEnd, From, To;
    int32_t Expected;
  } rows[] = {
      {"31 January to 28 February", false, D(31, 1, 2009), D(28, 2, 2009), 0, 0, 29},
      {"the same over the year", true, D(1, 1, 2009), D(31, 12, 2009), D(31, 1, 2009), D(28, 2, 2009), 31},
      {"leap year to 29 February", true, D(1, 1, 2008), D(31, 12, 2008), D(31, 1, 2008), D(29, 2, 2008), 31},
      {"whole year", false, D(1, 1, 2009), D(31, 12, 2009), 0, 0, 360},
      {"window narrows the period", false, D(1, 1, 2009), D(31, 12, 2009), D(1, 7, 2009), D(30, 9, 2009), 90},
      {"two years capped", true, D(1, 1, 2008), D(31, 12, 2009), D(1, 1, 2008), D(31, 12, 2009), 360},
      {"reversed is 0", true, D(1, 1, 2009), D(31, 12, 2009), D(1, 7, 2009), D(1, 6, 2009), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    const int32_t got = r.OverAar ? Days360OverAar(r.PStart, r.PEnd, r.From, r.To) : Days360(r.PStart, r.PEnd, r.From, r.To);
    EXPECT_EQ(got, r.Expected);
  }
}

TEST(CompareDateToYear, Kinds) {
  struct Row {
    int Kind;
    uint16_t N;
    bool Expected;
  } rows[] = {
      {0, D(15, 1, 2009), false}, {0, D(1, 2, 2009), true},   {0, D(15, 1, 2008), true},
      {1, D(31, 12, 2008), true}, {1, D(1, 1, 2009), false},  {2, D(31, 1, 2009), false},
      {2, D(1, 2, 2009), true},   {2, D(1, 1, 2010), true},   {2, D(1, 6, 2008), false},
      {7, D(1, 6, 2009), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.Kind) + " " + DateNumToStr(r.N, ".", true));
    EXPECT_EQ(CompareDateToYear(r.Kind, 2009, r.N), r.Expected);
  }
}

TEST(Alder, AgeAndPensionAge) {
  EXPECT_EQ(GetAlderFromCpr(D(15, 3, 2009), "1503691234"), 40);
  EXPECT_EQ(GetAlderFromCpr(D(14, 3, 2009), "1503691234"), 39);
  EXPECT_EQ(GetAlderFromCpr(D(31, 12, 2009), "2902601234"), 49);
  EXPECT_EQ(GetAlderFromCpr(D(28, 2, 2009), "2902601234"), 48);
  EXPECT_EQ(GetAlderFromCpr(D(1, 1, 2009), "0102094234"), -1);
  EXPECT_EQ(GetAlderFromCpr(D(1, 1, 2009), ""), 0);
  EXPECT_EQ(GetFolkepensionsalder("1506391234"), 67);
  EXPECT_EQ(GetFolkepensionsalder("0107391234"), 65);
  EXPECT_EQ(GetFolkepensionsalder("0101501234"), 65);
}

TEST(Alder, PensionAgeSplitsAtJuly1939) {
  const struct {
    const char* Cpr;
    int Age;
  } cases[] = {
      {"0106391234", 67},  // June 1939
      {"0107391234", 65},  // July 1939
      {"3112381234", 67},
      {"0101401234", 65},
      {"01xx391234", 67},  // month not digits
      {"0101054321", 65},  // born 2005
      {"", 67},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFolkepensionsalder(c.Cpr), c.Age) << c.Cpr;
}

// The business module's age code splits where the pension age does, by the century rule.
TEST(Alder, AgeCodeFollowsThePensionAgeSplit) {
  const struct {
    const char* Cpr;
    char Kode;
  } cases[] = {
      {"3006391234", 'C'}, {"0107391234", 'A'}, {"3112381234", 'C'},
      {"0101405000", 'A'},  // serial 5000, yy 40: 2040
      {"0101585000", 'C'},  // serial 5000, yy 58: 1858
      {"0101570000", 'A'},  // no serial, yy 57: 1957
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cpr);
    EXPECT_EQ(CprAldersKode(c.Cpr), c.Kode);
    EXPECT_EQ(GetFolkepensionsalder(c.Cpr), c.Kode == 'A' ? 65 : 67);
  }
}

TEST(PersonPeriod, WindowOfThePerson) {
  TStamdataRec s;
  std::memset(&s, 0, sizeof s);
  s.RegnskPerFra = D(1, 1, 2009);
  s.RegnskPerTil = D(31, 12, 2009);
  s.SkplStart[1] = D(1, 3, 2009);
  s.SkplSlut[1] = D(30, 11, 2009);
  TPersonPeriode p = GetPersonPeriod(s, 2, D(31, 3, 2009), D(1, 10, 2009), true, true, D(15, 9, 2009), D(30, 4, 2009));
  EXPECT_EQ(p.Start, D(1, 5, 2009));
  EXPECT_EQ(p.End, D(15, 9, 2009));
  EXPECT_EQ(p.SkplStart, D(1, 3, 2009));
  EXPECT_EQ(p.SkplSlut, D(30, 11, 2009));
  // Bounds not set, and a window beyond the income year.
  p = GetPersonPeriod(s, 1, D(1, 6, 2008), D(1, 6, 2010), true, true, 0, NoDateNum);
  EXPECT_EQ(p.Start, D(1, 1, 2009));
  EXPECT_EQ(p.End, D(31, 12, 2009));
  p = GetPersonPeriod(s, 1, D(1, 6, 2009), D(1, 7, 2009), false, false, 0, 0);
  EXPECT_EQ(p.Start, D(1, 1, 2009));
  EXPECT_EQ(p.End, D(31, 12, 2009));
  EXPECT_THROW(GetPersonPeriod(s, 3, 0, 0, false, false, 0, 0), ERangeError);
}

TEST(EstateMarks, DividedAndUndivided) {
  struct Row {
    uint8_t DodPerson, DodSkifte;
    bool Marked1, Marked2, Undivided1, Undivided2;
  } rows[] = {
      {1, 1, false, false, false, false}, {2, 1, true, false, false, false},
      {3, 1, false, true, false, false},  {4, 1, true, true, false, false},
      {2, 2, false, false, true, false},  {3, 2, false, false, false, true},
      {4, 2, false, false, false, false},
  };
  TStamdataRec s;
  std::memset(&s, 0, sizeof s);
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.DodPerson) + "/" + std::to_string(r.DodSkifte));
    s.DodPerson = r.DodPerson;
    s.DodSkifte = r.DodSkifte;
    EXPECT_EQ(IsPersonMarkedInStamdata(s, 1), r.Marked1);
    EXPECT_EQ(IsPersonMarkedInStamdata(s, 2), r.Marked2);
    EXPECT_EQ(IsPersonInUndividedEstate(s, 1), r.Undivided1);
    EXPECT_EQ(IsPersonInUndividedEstate(s, 2), r.Undivided2);
  }
  EXPECT_THROW(IsPersonMarkedInStamdata(s, 0), ERangeError);
}

}  // namespace
