// Period counts, ages and pension age.
#include "data/dageperiode.h"

#include <algorithm>
#include <iterator>

#include "base/exception.h"
#include "base/numdate.h"

namespace {

struct TDMY {
  int Day, Month, Year;
};

TDMY Decode(uint16_t n) {
  uint16_t d, m, y;
  DecodeDateNum(n, d, m, y);
  return {d, m, y};
}

void CheckPerson(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
}

bool IsSet(uint16_t d) { return d != 0 && d != NoDateNum; }

// Calls f(partStart, partEnd) for each calendar year's part of From-To.
template <class F>
void ForEachYearPart(uint16_t from, uint16_t to, F f) {
  const int y1 = YearOfDateNum(from), y2 = YearOfDateNum(to);
  for (int y = y1; y <= y2; ++y) {
    const uint16_t s = y == y1 ? from : DateNumOf(1, 1, y);
    const uint16_t e = y == y2 ? to : DateNumOf(31, 12, y);
    f(s, e);
  }
}

int TwoDigits(std::string_view t, std::size_t pos) {
  if (t.size() < pos + 2) return -1;
  const char a = t[pos], b = t[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

// 1 January and 31 December of every year a day number holds, encoded once: the period counts
// ask for them several times a count, and a computation counts some dozen periods.
constexpr int cFoersteAar = 1900, cSidsteAar = 2078;
struct TAarGraenser {
  uint16_t Jan1[cSidsteAar - cFoersteAar + 1];
  uint16_t Dec31[cSidsteAar - cFoersteAar + 1];
};
const TAarGraenser& AarGraenser() {
  static const TAarGraenser g = [] {
    TAarGraenser t{};
    for (int y = cFoersteAar; y <= cSidsteAar; ++y) {
      t.Jan1[y - cFoersteAar] = EncodeDateNum(1, 1, y);
      t.Dec31[y - cFoersteAar] = EncodeDateNum(31, 12, y);
    }
    return t;
  }();
  return g;
}

}  // namespace

int YearOfDateNum(uint16_t n) {
  // A day number past the table's last year (none a date of these years holds) is decoded.
  const TAarGraenser& g = AarGraenser();
  constexpr int cSidste = cSidsteAar - cFoersteAar;
  if (n > g.Dec31[cSidste]) return Decode(n).Year;
  // Four years are 1461 days, so the estimate is the year or the one after; the table settles it.
  int i = std::min(static_cast<int>(n) * 4 / 1461, cSidste);
  while (i > 0 && g.Jan1[i] > n) --i;
  while (i < cSidste && g.Jan1[i + 1] <= n) ++i;
  return cFoersteAar + i;
}

bool IsLeapYear(int year) { return IsValidDate(29, 2, year); }

uint16_t DateNumOf(int day, int month, int year) {
  if (year >= cFoersteAar && year <= cSidsteAar) {
    if (day == 1 && month == 1) return AarGraenser().Jan1[year - cFoersteAar];
    if (day == 31 && month == 12) return AarGraenser().Dec31[year - cFoersteAar];
  }
  return EncodeDateNum(day, month, year);
}

int DayOfYear(uint16_t n) { return n - DateNumOf(1, 1, YearOfDateNum(n)) + 1; }

int32_t DageIPeriode(uint16_t from, uint16_t to) {
  const int aar = YearOfDateNum(from);
  if (aar != YearOfDateNum(to) || to < from) return 365;
  const int s = DayOfYear(from), e = DayOfYear(to);
  int32_t n = e - s + 1;
  if (IsLeapYear(aar)) {
    if (s == 60 && e == 60) return 1;  // the day itself; lowering it twice would give -1
    if (s == 60) --n;
    if (e == 60) --n;
    if (s == 1 && e == 366) --n;
    if (s == 2 && e == 366) --n;
    if (s == 1 && e == 365) --n;
  }
  return std::max<int32_t>(n, 0);
}

int32_t DageIIndkomstAaret(uint16_t from, uint16_t to, int aar) {
  from = std::max(from, DateNumOf(1, 1, aar));
  to = std::min(to, DateNumOf(31, 12, aar));
  if (to < from) return 0;
  return DageIPeriode(from, to);
}

int32_t DageOverAar(uint16_t from, uint16_t to) {
  if (YearOfDateNum(to) < YearOfDateNum(from) || to < from) return 0;
  int32_t sum = 0;
  ForEachYearPart(from, to, [&](uint16_t s, uint16_t e) { sum += DageIPeriode(s, e); });
  return sum;
}

int32_t Days360(uint16_t periodStart, uint16_t periodEnd, uint16_t from, uint16_t to) {
  const uint16_t start = (from != 0 && from > periodStart) ? from : periodStart;
  const uint16_t end = (to != 0 && to < periodEnd) ? to : periodEnd;
  const TDMY s = Decode(start), e = Decode(end);
  const int d1 = std::min(30, s.Day), d2 = std::min(30, e.Day);
  const int32_t r = (d2 + 30 * (e.Month - 1)) - (d1 + 30 * (s.Month - 1)) + 1;
  return std::clamp<int32_t>(r, 0, 360);
}

int32_t Days360OverAar(uint16_t periodStart, uint16_t periodEnd, uint16_t from, uint16_t to) {
  if (YearOfDateNum(to) < YearOfDateNum(from) || to < from) return 0;
  int32_t sum = 0;
  ForEachYearPart(from, to, [&](uint16_t s, uint16_t e) {
    sum += Days360(periodStart, periodEnd, s, e);
    const TDMY d = Decode(e);
    if (d.Month == 2 && !IsValidDate(d.Day + 1, 2, d.Year)) sum += IsLeapYear(d.Year) ? 1 : 2;
  });
  return std::min<int32_t>(sum, 360);
}

int32_t MaanederIPeriode(uint16_t from, uint16_t to) {
  const TDMY f = Decode(from), t = Decode(to);
  if (f.Year != t.Year || to < from) return 0;
  return t.Month - f.Month + (f.Day == 1 ? 1 : 0);
}

int32_t MaanederOverAar(uint16_t from, uint16_t to) {
  if (YearOfDateNum(to) < YearOfDateNum(from) || to < from) return 0;
  int32_t sum = 0;
  ForEachYearPart(from, to, [&](uint16_t s, uint16_t e) { sum += MaanederIPeriode(s, e); });
  return sum;
}

bool CompareDateToYear(int kind, int year, uint16_t n) {
  TDMY d = Decode(n);
  if (d.Month == 0 || d.Month > 12) d.Month = 1;
  const bool inJanuary = d.Year == year && d.Month == 1;
  switch (kind) {
    case 0: return !inJanuary;
    case 1: return d.Year < year;
    case 2: return d.Year > year || (d.Year == year && d.Month > 1);
    default: return false;
  }
}

bool IsBagudforskudtAar(const TStamdataRec& stam) {
  return CompareDateToYear(1, 2009, static_cast<uint16_t>(stam.RegnskPerFra));
}

TPersonPeriode GetPersonPeriod(const TStamdataRec& stam, int person, uint16_t after, uint16_t before,
                               bool useEnd, bool useStart, uint16_t endBound, uint16_t afterBound) {
  CheckPerson(person);
  TPersonPeriode p;
  p.PeriodFra = static_cast<uint16_t>(std::min(uint32_t{stam.RegnskPerFra}, uint32_t{NoDateNum}));
  p.PeriodTil = static_cast<uint16_t>(std::min(uint32_t{stam.RegnskPerTil}, uint32_t{NoDateNum}));
  p.SkplStart = stam.SkplStart[person - 1];
  p.SkplSlut = stam.SkplSlut[person - 1];
  if (useStart) {
    const uint16_t later = IsSet(afterBound) ? std::max(after, afterBound) : after;
    const uint16_t dayAfter = later < NoDateNum - 1 ? static_cast<uint16_t>(later + 1) : later;
    p.Start = std::max(dayAfter, p.PeriodFra);
  } else {
    p.Start = p.PeriodFra;
  }
  if (useEnd) {
    const uint16_t e = (IsSet(endBound) && endBound < before) ? endBound : before;
    p.End = std::min(e, p.PeriodTil);
  } else {
    p.End = p.PeriodTil;
  }
  return p;
}

int GetAlderFromCpr(uint16_t n, std::string_view cprText) {
  const int day = TwoDigits(cprText, 0), month = TwoDigits(cprText, 2);
  const int year = CprBirthYear(cprText);
  if (day < 0 || month < 0 || year == 0) return 0;
  const TDMY d = Decode(n);
  const bool hadBirthday = month < d.Month || (month == d.Month && day <= d.Day);
  return d.Year - year - (hadBirthday ? 0 : 1);
}

bool BornJuly1939OrLater(std::string_view cprText) {
  const int year = CprBirthYear(cprText);
  const int month = TwoDigits(cprText, 2);
  return year > 1939 || (year == 1939 && month >= 7);
}

int GetFolkepensionsalder(std::string_view cprText) { return BornJuly1939OrLater(cprText) ? 65 : 67; }

char CprAldersKode(std::string_view cprText) { return BornJuly1939OrLater(cprText) ? 'A' : 'C'; }

bool IsPersonMarkedInStamdata(const TStamdataRec& stam, int person) {
  CheckPerson(person);
  if (stam.DodSkifte != 1) return false;
  return person == 1 ? (stam.DodPerson == 2 || stam.DodPerson == 4)
                     : (stam.DodPerson == 3 || stam.DodPerson == 4);
}

bool IsPersonInUndividedEstate(const TStamdataRec& stam, int person) {
  CheckPerson(person);
  return stam.DodSkifte == 2 && stam.DodPerson == (person == 1 ? 2 : 3);
}

bool IsPersonLocked(int person, const TStamdataRec& stam) {
  if (IsPersonMarkedInStamdata(stam, person) || IsPersonInUndividedEstate(stam, person)) return true;
  if (stam.Pgf48E[person - 1]) return true;
  return person == 2 && stam.CivilSt == 2;
}
