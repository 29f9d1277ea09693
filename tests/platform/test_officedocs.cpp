// Office documents: a package read back part by part as written, every kind of damaged zip
// refused with its message, a failed save that leaves the old file whole, and the workbook
// writer's sheet with its merged ranges and every cell in the text format.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "platform/officepackage.h"
#include "platform/workbook.h"

namespace fs = std::filesystem;

namespace {

TOfficePackage Sample() {
  TOfficePackage p;
  p.Set("word/document.xml", "<w:document/>");
  p.Set("[Content_Types].xml", "<Types/>");
  p.Set("empty.bin", "");
  // Varied bytes, so that a damaged byte of its compressed data never inflates to the same.
  std::string big;
  for (int i = 0; i < 200000; ++i) big += "abcdefgh"[(i * 7919 + i / 13) % 8];
  p.Set("big.bin", big);
  return p;
}

}  // namespace

TEST(OfficePackage, WrittenPartsReadBackInOrderContentTypesFirst) {
  const std::string bytes = Sample().SaveBytes();
  ASSERT_FALSE(bytes.empty());
  TOfficePackage back;
  std::string error;
  ASSERT_TRUE(back.LoadBytes(bytes, error)) << error;
  ASSERT_EQ(back.Parts.size(), 4u);
  EXPECT_EQ(back.Parts[0].first, "[Content_Types].xml");
  EXPECT_EQ(*back.Find("word/document.xml"), "<w:document/>");
  EXPECT_EQ(*back.Find("empty.bin"), "");
  EXPECT_EQ(back.Find("big.bin")->size(), 200000u);
  back.Set("word/document.xml", "ny");
  back.Remove("empty.bin");
  EXPECT_EQ(*back.Find("word/document.xml"), "ny");
  EXPECT_FALSE(back.Has("empty.bin"));
}

TEST(OfficePackage, DamagedZipsAreRefusedWithAMessage) {
  const std::string good = Sample().SaveBytes();
  std::string flipped = good;
  // A byte inside the large part's compressed data: it no longer inflates to its checksum.
  flipped[flipped.find("big.bin") + 60] ^= 0x55;
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"empty", ""},
      {"not a zip", "<?xml version=\"1.0\"?><w:document/>"},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"without its last byte", good.substr(0, good.size() - 1)},
      {"a damaged part", flipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOfficePackage p = Sample();
    std::string error;
    EXPECT_FALSE(p.LoadBytes(c.Bytes, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(p.Parts.empty());
  }
  TOfficePackage p;
  std::string error;
  EXPECT_FALSE(p.Load("/nonexistent/skabelon.dotx", error));
  EXPECT_NE(error.find("/nonexistent/skabelon.dotx"), std::string::npos);
}

TEST(OfficePackage, AFailedSaveLeavesTheOldFileWhole) {
  TTempDir dir;
  const std::string file = dir.File("rapport.docx");
  WriteFileBytes(file, "gammel");
  chmod(dir.Path.c_str(), 0500);
  int err = 0;
  bool saved;
  {
    TUnprivilegedFiles user(dir.Path);
    saved = Sample().Save(file, &err);
  }
  chmod(dir.Path.c_str(), 0700);
  EXPECT_FALSE(saved);
  EXPECT_NE(err, 0);
  EXPECT_EQ(ReadFileBytes(file), "gammel");
  EXPECT_EQ(dir.EntryCount(), 1u);
  // A folder in the file's place is refused too.
  fs::create_directories(dir.File("mappe.docx"));
  EXPECT_FALSE(Sample().Save(dir.File("mappe.docx"), &err));
  EXPECT_TRUE(fs::is_directory(dir.File("mappe.docx")));
}

TEST(Workbook, MergedRangesWidthsAndEveryCellInTheTextFormat) {
  TTempDir dir;
  TPlatformWorkbook wb;
  wb.Merge(0, 0, 0, 5);
  wb.Merge(1, 0, 1, 5);
  wb.SetColumnWidth(0, 25);
  wb.SetText(0, 0, "Titel");
  wb.SetText(2, 1, "1050,5");
  wb.SetText(2, 2, "");
  std::string error;
  const std::string file = dir.File("ark.xlsx");
  ASSERT_TRUE(wb.Save(file, error)) << error;
  TOfficePackage p;
  ASSERT_TRUE(p.Load(file, error)) << error;
  const std::string* sheet = p.Find("xl/worksheets/sheet1.xml");
  const std::string* styles = p.Find("xl/styles.xml");
  ASSERT_TRUE(sheet && styles);
  EXPECT_NE(sheet->find("<mergeCell ref=\"A1:F1\"/>"), std::string::npos);
  EXPECT_NE(sheet->find("<mergeCell ref=\"A2:F2\"/>"), std::string::npos);
  EXPECT_NE(sheet->find("width=\"25"), std::string::npos);
  // Every cell carries the style whose number format is text (built-in format 49, "@").
  const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"( s=\"([0-9]+)\")?");
  int cells = 0;
  for (auto it = std::sregex_iterator(sheet->begin(), sheet->end(), cell); it != std::sregex_iterator(); ++it) {
    ++cells;
    EXPECT_EQ((*it)[3].str(), "1") << (*it)[1].str();
  }
  EXPECT_GE(cells, 3);
  const std::regex xfs("<cellXfs count=\"2\"><xf [^>]*/><xf numFmtId=\"49\"");
  EXPECT_TRUE(std::regex_search(*styles, xfs)) << *styles;
}

TEST(Workbook, AFailedWriteLeavesNoFile) {
  TTempDir dir;
  TPlatformWorkbook wb;
  wb.SetText(0, 0, "x");
  std::string error;
  EXPECT_FALSE(wb.Save(dir.File("mangler/ark.xlsx"), error));
  EXPECT_NE(error.find("mangler/ark.xlsx"), std::string::npos) << error;
  EXPECT_EQ(dir.EntryCount(), 0u);
  // A folder in the file's place stays a folder.
  fs::create_directories(dir.File("ark.xlsx"));
  EXPECT_FALSE(wb.Save(dir.File("ark.xlsx"), error));
  EXPECT_TRUE(fs::is_directory(dir.File("ark.xlsx")));
  EXPECT_EQ(dir.EntryCount(), 1u);
}
