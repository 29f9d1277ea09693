// The green sheet: the workbook LibreOffice reads back row by row with the reconciliation of
// every line and the total, the empty and the full table, the sheet's bounds and their texts,
// and a sheet that cannot be written or shown told without a half file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "accounts/core/prkundesession.h"
#include "accounts/printouts/kontorvagt.h"
#include "accounts/printouts/msexcel.h"
#include "accounts/printouts/udgrontark.h"
#include "base/prompt.h"
#include "common/officeconvert.h"
#include "officetestutil.h"
#include "platform/officepackage.h"
#include "platform/workbook.h"

namespace groentarktest {

namespace fs = std::filesystem;
using namespace officetest;

class GreenSheetExport : public ::testing::Test {
protected:
  GreenSheetExport() : Prompt(std::make_shared<TScriptedPrompt>()), Override(Prompt) {
    S.StamData.CivilSt = 1;
    S.StamData.Navn1.Set("Anna Ærø");
    S.StamData.Navn2.Set("Bo Ærø");
    Record = Box.Dir.File("aabnet.txt");
    Excel.Program = RecordingProgram(Box.Dir.Path.string(), Record);
    Excel.Profile = Box.Dir.File("profil");
    Excel.FileName = Box.Dir.File("ark.xlsx");
  }
  void Add(const std::string& text, std::array<double, 6> amounts, const std::string& comment = "") {
    GrontArkLinieType& l = S.GrontArk.Linier[static_cast<size_t>(S.GrontArk.Antal++)];
    l.Tekst = text;
    for (size_t i = 0; i < 6; ++i) l.Beloeb[i] = amounts[i];
    l.Kommentar = comment;
  }
  // The rows LibreOffice reads from the written workbook.
  std::vector<std::vector<std::string>> ReadBack() {
    const std::string csv =
        OfficeConvert(Box.Dir.Path.string(), "ark.xlsx", "csv:Text - txt - csv (StarCalc):44,34,76", "csv");
    std::vector<std::vector<std::string>> rows;
    for (const std::string& l : OfficeTextLines(csv)) rows.push_back(CsvCells(l));
    return rows;
  }
  std::string Cell(int row, int column) const {
    const auto& cells = Excel.Workbook()->Cells;
    const auto it = cells.find({row - 1, column - 1});
    return it == cells.end() ? "<none>" : it->second;
  }
  int LastRow() const { return Excel.Workbook()->Cells.rbegin()->first.first + 1; }

  TSettingsSandbox Box;
  std::shared_ptr<TScriptedPrompt> Prompt;
  TPromptOverride Override;
  TPRKundeSession S;
  TMSExcel Excel;
  std::string Record;
};

TEST_F(GreenSheetExport, LibreOfficeReadsTheRowsTheReconciliationAndTheTotal) {
  Add("Formue", {100, 50, 0, -30, 0, 120}, "ok");
  Add("Løn", {0, 0, 2500.5, 0, 0, 0});
  Add("Bank", {-10, 0, 0, 0, 3, 0});
  ASSERT_TRUE(ExportGreenSheet(S, "KV:Zazi 2009 Regnskabsmodul. Version 2.02 ", "/data/2009/10001.9D1", Excel))
      << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(AwaitFile(Record), Excel.FileName) << "the spreadsheet program was started on the sheet";
  // The sheet's own XML: the two heading rows merged over A to F, every cell in the text format.
  TOfficePackage book;
  std::string error;
  ASSERT_TRUE(book.Load(Excel.FileName, error)) << error;
  const std::string& sheet = *book.Find("xl/worksheets/sheet1.xml");
  EXPECT_NE(sheet.find("<mergeCell ref=\"A1:F1\"/><mergeCell ref=\"A2:F2\"/>"), std::string::npos) << sheet;
  const std::regex cell("<c r=\"[A-Z]+[0-9]+\"( s=\"([0-9]+)\")?");
  int cells = 0;
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it, ++cells)
    EXPECT_EQ((*it)[2].str(), "1") << it->str();
  EXPECT_EQ(cells, 8 * 9);
  EXPECT_NE(book.Find("xl/styles.xml")->find("<xf numFmtId=\"49\""), std::string::npos);
  const auto rows = ReadBack();
  const std::vector<std::vector<std::string>> expected = {
      {"KV:Zazi 2009 Regnskabsmodul. Version 2.02 ", "", "", "", "", "", "", "", ""},
      {"10001.9D1", "", "", "", "", "", "", "", ""},
      {"Tekst", "Formue", "Indkomst1", "Indkomst2", "Privat", "Formue", "Formue", "Afstem", "Kommentar"},
      {"", "primo", "Anna Ærø", "Bo Ærø", "forbrug", "regulering", "ultimo", "", ""},
      {"Formue", "100", "50", "0", "-30", "0", "120", "0", "ok"},
      {"Løn", "0", "0", "2500,5", "0", "0", "0", "2500,5", ""},
      {"Bank", "-10", "0", "0", "0", "3", "0", "-7", ""},
      {"I alt", "90", "50", "2500,5", "-30", "3", "120", "2493,5", ""},
  };
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
}

// The text column is as wide as the longest text and a character, at least 25.
TEST_F(GreenSheetExport, NoTextIsCut) {
  const struct {
    const char* Tekst;
    double Bredde;
  } cases[] = {{"Løn", 25}, {"A-indkomst, hvoraf der skal betales arbejdsmarkedsbidrag", 57}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tekst);
    S.GrontArk.Antal = 0;
    Add(c.Tekst, {0, 1, 0, 0, 0, 0});
    TMSExcel excel;
    excel.Program = Excel.Program;
    excel.FileName = Box.Dir.File("bredde.xlsx");
    ASSERT_TRUE(ExportGreenSheet(S, "Titel", "kunde.9D1", excel));
    EXPECT_EQ(excel.Workbook()->Widths.at(0), c.Bredde);
  }
}

TEST_F(GreenSheetExport, EmptyAndFullTables) {
  ASSERT_TRUE(ExportGreenSheet(S, "Titel", "kunde.9D1", Excel));
  EXPECT_EQ(LastRow(), 5);
  EXPECT_EQ(Cell(5, 1), "I alt");
  for (int c = 2; c <= 8; ++c) EXPECT_EQ(Cell(5, c), "0");

  TMSExcel full;
  full.Program = Excel.Program;
  full.Profile = Excel.Profile;
  full.FileName = Box.Dir.File("fuld.xlsx");
  for (int i = 0; i < cGrontArkLinier; ++i) Add("Linie " + std::to_string(i + 1), {1, 0, 0, 0, 0, 0});
  ASSERT_TRUE(ExportGreenSheet(S, "Titel", "kunde.9D1", full));
  EXPECT_EQ(S.GrontArk.Antal, cGrontArkLinier) << "the total is no line of the table";
  const auto& cells = full.Workbook()->Cells;
  EXPECT_EQ(cells.at({4, 0}), "Linie 1");
  EXPECT_EQ(cells.at({203, 0}), "Linie 200");
  EXPECT_EQ(cells.at({204, 0}), "I alt");
  EXPECT_EQ(cells.at({204, 1}), "200");
  EXPECT_EQ(cells.rbegin()->first.first, 204);
}

TEST_F(GreenSheetExport, BoundsOfTheSheetAndTheirTexts) {
  EXPECT_THROW(TMSExcel::CheckRow(0), EMSExcelException);
  try {
    TMSExcel::CheckColumn(257);
    FAIL();
  } catch (const EMSExcelException& e) {
    EXPECT_EQ(e.Kind, 6);
  }
  Excel.SetCellValue(1, 1, "x");
  EXPECT_EQ(Excel.LastResult, rt_MSExcel_NotConnected);
  Excel.Connect();
  ASSERT_EQ(Excel.LastResult, rt_MSExcel_OK);
  const struct {
    int Row, Column;
    uint8_t Result;
    const char* Text;
  } cases[] = {
      {65537, 1, rt_MSExcel_RowIndex, "Row index out of bounds.\n\rRow index = 65537.\n\rMinimum: 1, maximum: 65536."},
      {1, 257, rt_MSExcel_ColumnIndex,
       "Column index out of bounds.\n\rColumn index = 257.\n\rMinimum: 1, maximum: 256."},
      {65536, 256, rt_MSExcel_OK, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Excel.SetCellValue(c.Row, c.Column, "x");
    EXPECT_EQ(Excel.LastResult, c.Result);
    EXPECT_EQ(Excel.LastMessage, c.Text);
  }
  EXPECT_EQ(Excel.Workbook()->Cells.size(), 1u) << "only the cell inside the sheet";
  Excel.MergeCells(1, 1, 257, 1);
  EXPECT_EQ(Excel.LastResult, rt_MSExcel_ColumnIndex);
  EXPECT_TRUE(Excel.Workbook()->Merges.empty());
}

TEST_F(GreenSheetExport, ASheetThatCannotBeWrittenOrShownIsTold) {
  Add("Formue", {100, 0, 0, 0, 0, 100});
  Excel.FileName = Box.Dir.File("mangler/ark.xlsx");
  EXPECT_FALSE(ExportGreenSheet(S, "Titel", "kunde.9D1", Excel));
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("mangler/ark.xlsx"), std::string::npos) << Prompt->Messages[0];
  EXPECT_FALSE(fs::exists(Box.Dir.File("mangler")));
  EXPECT_FALSE(fs::exists(Record)) << "nothing shown";

  // No spreadsheet program at all (the desktop has none): told in Danish, and the sheet is
  // written all the same, where the message says.
  TMSExcel none;
  Prompt->Messages.clear();
  EXPECT_FALSE(ExportGreenSheet(S, "Titel", "kunde.9D1", none));
  EXPECT_EQ(none.LastResult, rt_MSExcel_CannotConnect);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("Der er intet regnearksprogram at vise regnearket i"), std::string::npos)
      << Prompt->Messages[0];
  EXPECT_NE(Prompt->Messages[0].find(none.FileName), std::string::npos) << Prompt->Messages[0];
  EXPECT_TRUE(fs::exists(none.FileName)) << none.FileName;
}

TEST_F(GreenSheetExport, TheSheetGoesIntoTheDocumentsFolderNamedAfterTheCustomerFile) {
  SetDesktopOffice(TOfficeKind::Regneark, Excel.Program);
  TMSExcel excel;
  ASSERT_TRUE(ExportGreenSheet(S, "Titel", "/data/2009/10001.9D1", excel));
  const std::string file = Box.Dir.File("share/kvpr09/dokumenter/Grønt ark 10001.xlsx");
  EXPECT_EQ(excel.FileName, file);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::status(Box.Dir.File("share/kvpr09/dokumenter")).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(AwaitFile(Record), file);
}

// A spreadsheet program that could not show its window (it failed, or ended leaving the sheet's
// lock behind) is told with the sheet's file, and its stale lock goes; one that closed the sheet
// is not told.
TEST_F(GreenSheetExport, AProgramThatEndedWithoutShowingTheSheetIsTold) {
  struct {
    const char* Name;
    const char* Body;  // $last is the sheet's file
    bool Told;
  } const cases[] = {
      {"failed", "exit 1", true},
      {"left its lock", "d=$(dirname \"$last\"); : > \"$d/.~lock.$(basename \"$last\")#\"", true},
      {"closed the sheet", "exit 0", false},
  };
  Add("Formue", {100, 0, 0, 0, 0, 100});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TMSExcel excel;
    excel.Program = Box.Dir.File("regneark");
    WriteScript(excel.Program, std::string("for a; do last=\"$a\"; done\n") + c.Body);
    excel.Profile = Box.Dir.File("profil");
    excel.FileName = Box.Dir.File("ark.xlsx");
    ASSERT_TRUE(ExportGreenSheet(S, "Titel", "kunde.9D1", excel));
    std::vector<std::string> notices;
    for (int i = 0; i < 400 && OfficeProgramRunning(excel.ProgramPid); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // Only this sheet's: programs of other tests may end meanwhile.
    for (const std::string& n : EndedOfficePrograms())
      if (n.find(excel.FileName) != std::string::npos) notices.push_back(n);
    ASSERT_EQ(notices.size(), c.Told ? 1u : 0u);
    if (c.Told)
      EXPECT_EQ(notices[0], "Regnearksprogrammet sluttede uden at vise regnearket \"" + excel.FileName +
                                "\". Regnearket er gemt og kan åbnes derfra.");
    EXPECT_FALSE(fs::exists(Box.Dir.File(".~lock.ark.xlsx#")));
    EXPECT_TRUE(fs::exists(excel.FileName));
  }
}

}  // namespace groentarktest
