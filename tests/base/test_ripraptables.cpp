// The fault report's tables: addresses of the fault file, units and publics of GNU ld's map, the
// names and the readable report, and the trimming of the fault file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ripraptables.h"
#include "common/tempenv.h"

namespace {

const char* const cMap =
    "Archive member included to satisfy reference by file (symbol)\n"
    "\n"
    "Linker script and memory map\n"
    "\n"
    "LOAD CMakeFiles/x.dir/alpha.cpp.o\n"
    ".text           0x0000000000001000      0x300\n"
    " *(.text.unlikely .text.*_unlikely .text.unlikely.*)\n"
    " .text          0x0000000000001000      0x100 CMakeFiles/x.dir/alpha.cpp.o\n"
    "                0x0000000000001000                Alpha()\n"
    "                0x0000000000001080                Beta(int)\n"
    " .text._ZN5Gamma3RunEv\n"
    "                0x0000000000001100       0x80 base/libkvbase.a(gamma.cpp.o)\n"
    "                0x0000000000001100                Gamma::Run()\n"
    " *fill*         0x0000000000001180       0x80 \n"
    " .text          0x0000000000001200      0x100 base/libkvbase.a(gamma.cpp.o)\n"
    "                0x0000000000001200                _ZN5Gamma4StopEv\n"
    "                [!provide]                PROVIDE (__etext = .)\n"
    "\n"
    ".fini           0x0000000000001300        0x9\n"
    "                0x0000000000001300                _fini\n";

std::string Doc(const std::string& rip, const std::string& map) {
  TRipRapTables t;
  std::istringstream r(rip), m(map);
  t.ParseRipFile(r);
  if (t.ParseMapFile(m)) t.NameAddresses();
  std::istringstream again(rip);
  std::ostringstream doc;
  t.WriteDocFile(again, doc);
  return doc.str();
}

TEST(RipRapTables, UnitsAreTheObjectsRunsOfCodeAndPublicsAreDemangled) {
  TRipRapTables t;
  std::istringstream m(cMap);
  ASSERT_TRUE(t.ParseMapFile(m));
  ASSERT_EQ(t.Segments.size(), 2u);
  EXPECT_EQ(t.Segments[0].Unit, "alpha");
  EXPECT_EQ(t.Segments[1].Unit, "gamma");
  EXPECT_EQ(t.Segments[1].Start, 0x1100u);
  EXPECT_EQ(t.Segments[1].Length, 0x200u);
  std::vector<std::string> names;
  for (const auto& p : t.Publics) names.push_back(p.Name);
  // Only the code's publics: _fini lies in another output section.
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha()", "Beta(int)", "Gamma::Run()", "Gamma::Stop()"}));
}

TEST(RipRapTables, EachAddressLineGetsTheNameOfThePublicBelowIt) {
  const struct {
    const char* Line;
    const char* Expected;
  } rows[] = {
      {"00001010", "00001010 (alpha.Alpha() + $00000010)"},
      // A return address equal to a symbol follows a call at the end of the function before.
      {"00001080", "00001080 (alpha.Alpha() + $00000080)"},
      {"00001100", "00001100 (gamma.Beta(int) + $00000080)"},
      {"00001250", "00001250 (gamma.Gamma::Stop() + $00000050)"},
      {"00005000", "00005000 (????.Gamma::Stop() + $00003E00)"},
      {"00000800", "00000800 (???? + $00000800)"},
      {"00000000", "00000000"},
      {"00001010 kaldt her", "00001010 kaldt her (alpha.Alpha() + $00000010)"},
      {"0000101", "0000101"},
      {"0000101a", "0000101a"},
      {"Fault : Fejl.", "Fault : Fejl."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Line);
    EXPECT_EQ(Doc(std::string(r.Line) + "\r\n", cMap), std::string(r.Expected) + "\r\n");
  }
}

TEST(RipRapTables, AMapInAnotherLayoutLeavesTheLinesUnnamedButCopied) {
  const std::string rip = "\r\nFault : Fejl.\r\n00001010\r\n";
  const std::string delphi =
      "\n Start         Length     Name                   Class\n"
      " 0001:00001000 00000300H .text                   CODE\n";
  for (const std::string& map : {delphi, std::string(), std::string("Linker script and memory map\n.data 0x0 0x0\n")}) {
    SCOPED_TRACE(map);
    EXPECT_EQ(Doc(rip, map), rip);
  }
}

TEST(RipRapTables, TheTablesLimitsGiveTheirErrors) {
  std::string rip;
  for (int i = 0; i <= 16384; ++i) rip += "0000ABCD\r\n";
  TRipRapTables t;
  std::istringstream r(rip);
  try {
    t.ParseRipFile(r);
    ADD_FAILURE() << "no error";
  } catch (const ERipRapError& e) {
    EXPECT_STREQ(e.what(), "RIP file too complex. Split in two or more");
  }
  std::string map = "Linker script and memory map\n.text 0x0 0x0\n";
  for (int i = 0; i <= 1024; ++i) {
    char line[128];
    std::snprintf(line, sizeof line, " .text          0x%016x       0x10 u%d.cpp.o\n", 0x1000 + i * 16, i);
    map += line;
  }
  std::istringstream m(map);
  try {
    t.ParseMapFile(m);
    ADD_FAILURE() << "no error";
  } catch (const ERipRapError& e) {
    EXPECT_STREQ(e.what(), "Too many units in program");
  }
}

std::string Lines(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "Linje " + std::to_string(i) + std::string(120, '.') + "\r\n";
  return s;
}

TEST(RipRapTables, TrimmingKeepsTheLastHundredLinesOfALargeFileAndTouchesNoOtherFolder) {
  TTempDir dir, cwd;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(cwd.Path);
  const struct {
    int Lines;
    int64_t MaxSize;
    bool Trimmed;
  } rows[] = {{300, 30000, true}, {90, 30000, false}, {300, 100000, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Lines);
    const std::string name = dir.File("PROBE.RIP");
    const std::string all = Lines(1, r.Lines);
    std::ofstream(name, std::ios::binary) << all;
    EXPECT_TRUE(TrimRipFile(name, r.MaxSize));
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), r.Trimmed ? Lines(r.Lines - 99, r.Lines) : all);
  }
  EXPECT_GT(Lines(1, 300).size(), 30000u);
  EXPECT_TRUE(std::filesystem::is_empty(cwd.Path));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path), {}), 1);
  std::filesystem::current_path(old);
}

}  // namespace
