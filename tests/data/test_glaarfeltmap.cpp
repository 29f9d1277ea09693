// The 2008 and 2007 field maps: where each run of cells starts and ends, the gaps between them,
// the totals, and the copy of a field list into the field area.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "base/objlist.h"
#include "data/aarsfeltmap.h"
#include "base/exception.h"
#include "data/sfeltobj.h"
#include "data/sindobj.h"

namespace {

uint32_t OfsOf(int year, const std::string& nr) {
  for (const auto& f : glaar::FeltMap(year))
    if (nr == f.Nr) return f.Ofs;
  ADD_FAILURE() << nr << " is not in the map of " << year;
  return 0;
}

double BelobAt(const std::vector<uint8_t>& area, uint32_t ofs, int person, int kolonne) {
  double v = 0;
  std::memcpy(&v, area.data() + ofs + ((person - 1) * 2 + (kolonne - 1)) * 12, 8);
  return v;
}

TSDoubFeltObj* Belob(TObjList& l, const std::string& nr, double p1k1) {
  auto* f = new TSDoubFeltObj();
  f->SetFeltNr(nr);
  f->GetValue(1, 1).Amount = p1k1;
  l.Add(f);
  return f;
}

}  // namespace

TEST(GlAarFeltMap, RunsStartAndEndWhereTheRecordsHaveThem) {
  struct Row { int Year; const char* Nr; uint32_t Ofs; };
  // First and last field of every run; each gap shows as the step between two runs.
  const Row rows[] = {
      {2008, "0200", 0},     {2008, "0342", 7584},  {2008, "0353", 7680},  {2008, "1021", 14496},
      {2008, "1101", 14592}, {2008, "0051", 17424}, {2008, "0061", 17472}, {2008, "0071", 17474},
      {2008, "0121", 17906}, {2008, "1117", 18002}, {2008, "1118", 18050}, {2008, "1119", 18050},
      {2008, "9161", 18242}, {2008, "0828", 18338}, {2008, "1137", 20738}, {2008, "0142", 25202},
      {2008, "T210", 25234}, {2008, "0184", 25266}, {2008, "0727", 25274}, {2008, "0340", 25292},
      {2008, "0366", 25314}, {2008, "2911", 25322},
      {2007, "0200", 0},     {2007, "0342", 7392},  {2007, "0353", 7488},  {2007, "1021", 14304},
      {2007, "1101", 14400}, {2007, "0051", 17232}, {2007, "0061", 17280}, {2007, "0071", 17282},
      {2007, "0121", 17714}, {2007, "1117", 17810}, {2007, "1118", 17858}, {2007, "1119", 17858},
      {2007, "9161", 18050}, {2007, "0828", 18146}, {2007, "0475", 18914}, {2007, "0142", 25010},
      {2007, "T210", 25042}, {2007, "0184", 25074}, {2007, "2903", 25080}, {2007, "0340", 25100},
      {2007, "0366", 25122}, {2007, "2911", 25130},
  };
  for (const Row& r : rows) EXPECT_EQ(OfsOf(r.Year, r.Nr), r.Ofs) << r.Year << " " << r.Nr;
  EXPECT_EQ(glaar::FeltOmraadeSize(2008), 25326u);
  EXPECT_EQ(glaar::FeltOmraadeSize(2007), 25134u);
  EXPECT_THROW(glaar::FeltMap(2009), ERangeError);
}

TEST(GlAarFeltMap, FieldCountsByKind) {
  struct Row { int Year; std::size_t Belob, Flag, Toggle, Byte, Dato; };
  for (const Row& r : {Row{2008, 430, 18, 5, 1, 3}, Row{2007, 392, 18, 4, 1, 3}}) {
    std::map<TFeltArt, std::size_t> n;
    std::map<std::string, int> seen;
    for (const auto& f : glaar::FeltMap(r.Year)) {
      ++n[f.Art];
      EXPECT_EQ(++seen[f.Nr], 1) << f.Nr << " twice in " << r.Year;
    }
    EXPECT_EQ(n[TFeltArt::Belob], r.Belob) << r.Year;
    EXPECT_EQ(n[TFeltArt::Flag], r.Flag) << r.Year;
    EXPECT_EQ(n[TFeltArt::Toggle], r.Toggle) << r.Year;
    EXPECT_EQ(n[TFeltArt::Byte], r.Byte) << r.Year;
    EXPECT_EQ(n[TFeltArt::Dato], r.Dato) << r.Year;
  }
  // 2007 has no cell for these 2009 catalogue fields.
  for (const char* nr : {"0238", "2110", "0584", "0355", "0727"})
    for (const auto& f : glaar::FeltMap(2007)) EXPECT_NE(std::string(f.Nr), nr);
}

TEST(GlAarFeltMap, CopyFillsCellsAddsMissingFieldsAndMarksForeignIncome) {
  for (int year : {2008, 2007}) {
    SCOPED_TRACE(year);
    TObjList felter;
    Belob(felter, "1119", 20);  // stored before 1118: the map's order decides
    Belob(felter, "1118", 10);
    Belob(felter, "0475", 475);
    auto* d = new TSDateFeltObj();
    d->SetFeltNr("2910");
    d->SetValue(2, 40000);
    felter.Add(d);
    std::vector<uint8_t> area(glaar::FeltOmraadeSize(year), 0xEE);
    glaar::TransferIndFelter(felter, area.data(), year, true);

    EXPECT_EQ(BelobAt(area, OfsOf(year, "1118"), 1, 1), 20);
    EXPECT_EQ(BelobAt(area, OfsOf(year, "0475"), 1, 1), 475);
    EXPECT_EQ(BelobAt(area, OfsOf(year, "0200"), 2, 2), 0);  // created with zero values
    uint16_t dato = 0;
    std::memcpy(&dato, area.data() + OfsOf(year, "2910") + 2, 2);
    EXPECT_EQ(dato, 40000);
    int32_t mark = 0;
    std::memcpy(&mark, area.data() + OfsOf(year, "2088") + 8, 4);
    EXPECT_EQ(mark, 1);
    std::memcpy(&mark, area.data() + OfsOf(year, "2088") + 20, 4);
    EXPECT_EQ(mark, static_cast<int32_t>(0xEEEEEEEE));  // only person 1's whole-year word
    EXPECT_EQ(area[OfsOf(year, "0342") + 48], 0xEE);  // the gap stays as it was
    EXPECT_EQ(felter.GetCount(), static_cast<int>(glaar::FeltMap(year).size()));
  }
}

TEST(GlAarFeltMap, FieldOfAnotherKindIsAReadFailure) {
  TObjList felter;
  auto* f = new TSBoolFeltObj();
  f->SetFeltNr("0200");
  felter.Add(f);
  std::vector<uint8_t> area(glaar::FeltOmraadeSize(2008));
  EXPECT_THROW(glaar::TransferIndFelter(felter, area.data(), 2008, false), EFeltTypeError);
}
