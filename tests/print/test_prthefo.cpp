// Header and footer definitions: cells and their records, the definition files and their
// defaults, the print codes and the line builder.
#include <gtest/gtest.h>

#include <cstring>

#include "base/prompt.h"
#include "common/tempenv.h"
#include "print/dynhiprint.h"
#include "print/hiprntnt.h"
#include "print/prtglo.h"
#include "print/prthefo.h"
#include "print/prtparse.h"
#include "print/prttypes.h"
#include "printtestutil.h"

namespace {

std::string HefoFixture(const std::string& name) { return ReadFileBytes(PrintFixturePath("hefo/" + name)); }

template <class T>
T At(const std::string& bytes, std::size_t offset) {
  T v;
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

std::string ShortAt(const std::string& bytes, std::size_t offset) {
  return bytes.substr(offset + 1, static_cast<unsigned char>(bytes[offset]));
}

constexpr std::size_t kCells1 = 12, kCells2 = 12 + 9 * 813 + 4, kFlags = 12 + 2 * 9 * 813 + 4;

}  // namespace

TEST(PrtCell, FreshCellsAndTheRoutinesOfTheUnit) {
  TPrtCell c2(2), c4(4);
  EXPECT_TRUE(c2.AutoWidth);
  EXPECT_FALSE(c4.AutoWidth);
  EXPECT_EQ(c4.Desc, "Cellno. 4");
  EXPECT_EQ(c4.Width, 5.0);
  EXPECT_TRUE(c4.Wrap);
  EXPECT_EQ(c4.Shades, 0xFFFFFF);
  EXPECT_EQ(c4.FrameArr[fl_Top], (TFrameLine{false, 1}));
  EXPECT_EQ(GreyShadeColor(0), 0xFFFFFF);
  EXPECT_EQ(GreyShadeColor(50), 0x7F7F7F);
  EXPECT_EQ(GreyShadeColor(100), 0);
  EXPECT_EQ(HeaderCellNo(3, 2), 6);
  EXPECT_EQ(HeaderCellNo(1, 3), 7);
  for (int v : {-1, 0, 3, 255}) EXPECT_EQ(AdjustmentToIndex(v), 0) << v;
  EXPECT_EQ(AdjustmentToIndex(2), 2);
  std::string t = "x";
  FontStyleText(4, t);
  EXPECT_EQ(t, "x");
  FontStyleText(3, t);
  EXPECT_EQ(t, "Gennemstreget");
}

TEST(PrtCell, RecordRoundTripKeepsEveryFieldButTheFaceNameBlanks) {
  TPrtCell c(5);
  c.Font.Name = "  Arial ";
  c.Font.SetSize(14);
  c.Font.Style = TFontDesc::fsItalic | TFontDesc::fsStrikeOut;
  c.Width = 3.25;
  c.Wrap = false;
  c.Clip = true;
  c.AutoWidth = false;
  c.Shades = 0x4C4C4C;
  c.ShadesPct = 70;
  c.Adjustment = 2;
  c.Text = "Kl. %Klokken% æøå";
  c.Desc = "Midten";
  c.FrameArr[fl_Bottom] = {true, 7};
  std::string rec;
  c.SaveToStream(rec);
  ASSERT_EQ(rec.size(), cPrtCellRecordSize);
  TPrtCell back(1);
  TDefFileReader in(rec);
  back.LoadFromStream(in, 1.02);
  EXPECT_EQ(back.Font.Name, "Arial");
  EXPECT_EQ(back.Font.GetSize(), 14);
  EXPECT_EQ(back.Font.Style, c.Font.Style);
  EXPECT_EQ(back.Width, 3.25);
  EXPECT_FALSE(back.Wrap);
  EXPECT_TRUE(back.Clip);
  EXPECT_FALSE(back.AutoWidth);
  EXPECT_EQ(back.Shades, 0x4C4C4C);
  EXPECT_EQ(back.ShadesPct, 70);
  EXPECT_EQ(back.Adjustment, 2);
  EXPECT_EQ(back.Text, c.Text);
  EXPECT_EQ(back.Desc, "Midten");
  EXPECT_EQ(back.FrameArr, c.FrameArr);
}

TEST(PrtCell, ReadValuesOutOfRangeAreMended) {
  struct Case { int32_t Stored; int32_t Pct; uint8_t Adj; uint8_t WantAdj; };
  for (const Case& k : {Case{150, 100, 1, 1}, Case{-5, 0, 7, 0}, Case{42, 42, 2, 2}}) {
    SCOPED_TRACE(k.Stored);
    TPrtCell c(1);
    std::string rec;
    c.SaveToStream(rec);
    std::memcpy(rec.data() + 256 + 4 + 1 + 8 + 3 + 4, &k.Stored, 4);
    rec[256 + 4 + 1 + 8 + 3 + 8] = static_cast<char>(k.Adj);
    TPrtCell back(1);
    TDefFileReader in(rec);
    back.LoadFromStream(in, 1.02);
    EXPECT_EQ(back.ShadesPct, k.Pct);
    EXPECT_EQ(back.Shades, 0xFFFFFF);  // the stored colour stays
    EXPECT_EQ(back.Adjustment, k.WantAdj);
  }
}

TEST(PrtCell, OldRecordsWithALengthPrefixedFaceName) {
  std::string rec;
  const int32_t n = 5;
  rec.append(reinterpret_cast<const char*>(&n), 4);
  rec += "Arial";
  TPrtCell full(3);
  std::string tail;
  full.SaveToStream(tail);
  rec += tail.substr(256, 4 + 1 + 8 + 3 + 8 + 1 + 256);  // size .. text, no description
  rec += tail.substr(813 - 20);
  TPrtCell back(3);
  TDefFileReader in(rec);
  back.LoadFromStream(in, 1.00);
  EXPECT_FALSE(in.AtEnd());
  EXPECT_EQ(back.Font.Name, "Arial");
  EXPECT_EQ(back.Desc, "Cellno. 3");

  std::string hostile(4, '\0');
  const int32_t big = 4000;
  std::memcpy(hostile.data(), &big, 4);
  hostile += std::string(4000, 'x');
  TDefFileReader bad(hostile);
  EXPECT_THROW(back.LoadFromStream(bad, 1.00), EPrtError);
}

class DefinitionFiles : public ::testing::Test {
protected:
  TTempDir Dir{"kvhefo"};
  std::string Path(const std::string& name) const { return Dir.File(name); }
};

TEST_F(DefinitionFiles, TheFourDefaultsMatchTheFixtures) {
  struct Case { const char* Name; bool Header; void (TPrintDlg::*Init)(); };
  for (const Case& k : {Case{"HeadDK09.dat", true, &TPrintDlg::InitDanishHeader},
                        Case{"HeadUK09.dat", true, &TPrintDlg::InitEnglishHeader},
                        Case{"FootDK09.dat", false, &TPrintDlg::InitDanishFooter},
                        Case{"FootUK09.dat", false, &TPrintDlg::InitEnglishFooter}}) {
    SCOPED_TRACE(k.Name);
    std::unique_ptr<TPrintDlg> dlg;
    if (k.Header) dlg = std::make_unique<TPrintHeaderDlg>();
    else dlg = std::make_unique<TPrintFooterDlg>();
    dlg->FileName = Path(k.Name);
    ((*dlg).*k.Init)();
    const std::string bytes = ReadFileBytes(Path(k.Name));
    ASSERT_EQ(bytes.size(), cDefFileSize);
    EXPECT_EQ(bytes, HefoFixture(k.Name));
    EXPECT_EQ(At<double>(bytes, 0), 1.02);
    EXPECT_EQ(At<int32_t>(bytes, 8), 9);
    EXPECT_EQ(At<int32_t>(bytes, kCells2 - 4), 9);
    EXPECT_EQ(bytes[kFlags], k.Header ? 1 : 0);
    EXPECT_EQ(bytes[kFlags + 6], 0);  // margin
    // Cell 3 of the other pages: right, Times New Roman 10, not bold.
    const std::size_t c3 = kCells2 + 2 * 813;
    EXPECT_EQ(ShortAt(bytes, c3), "Times New Roman");
    EXPECT_EQ(At<int32_t>(bytes, c3 + 256), 10);
    EXPECT_EQ(bytes[c3 + 260], 0);
    EXPECT_EQ(bytes[c3 + 256 + 4 + 1 + 8 + 3 + 8], 1);
    EXPECT_EQ(ShortAt(bytes, c3 + 281 + 256), "Cellno. 3");
    EXPECT_EQ(bytes[kCells1 + 260], 1);  // cell 1 bold
    EXPECT_TRUE(dlg->PrtCellsRemainPages.GetCell(0)->Font.Style & TFontDesc::fsBold);
  }
  TPrintHeaderDlg dk;
  dk.FileName = Path("HeadDK09.dat");
  EXPECT_EQ(dk.GetCells(1).GetCell(2)->Text, "Side %Side% af  %Sider ialt%");
  EXPECT_EQ(dk.GetCells(0).GetCell(4)->Adjustment, 2);
}

TEST_F(DefinitionFiles, LoadThenSaveIsByteIdenticalAndAnExistingFileIsKept) {
  const std::string file = Path("HeadUK09.dat");
  WriteFileBytes(file, HefoFixture("HeadDK09.dat"));
  TPrintHeaderDlg dlg;
  dlg.FileName = file;
  dlg.InitEnglishHeader();
  EXPECT_EQ(ReadFileBytes(file), HefoFixture("HeadDK09.dat"));
  dlg.SaveToFile();
  EXPECT_EQ(ReadFileBytes(file), HefoFixture("HeadDK09.dat"));
  EXPECT_EQ(Dir.EntryCount(), 1u);
  // Another case of the name on disk is the same file.
  TPrintHeaderDlg other;
  other.FileName = Path("HEADUK09.DAT");
  other.InitEnglishHeader();
  EXPECT_EQ(other.GetCells(0).GetCell(2)->Text, "Side %Side% af  %Sider ialt%");
  EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST_F(DefinitionFiles, AVersion101FileLoadsAndSavesAs102) {
  const std::string file = Path("Head.dat");
  WriteFileBytes(file, HefoFixture("Head101.dat"));
  TPrintHeaderDlg dlg;
  dlg.FileName = file;
  TPrtCellList& cells = dlg.GetCells(0);
  EXPECT_EQ(cells.GetCell(6)->Desc, "Cellno. 7");
  EXPECT_EQ(cells.GetCell(5)->Text, "Dato %Dato%");
  dlg.SaveToFile();
  EXPECT_EQ(ReadFileBytes(file), HefoFixture("HeadDK09.dat"));
}

TEST_F(DefinitionFiles, ACutFileKeepsTheFreshValuesBeyondItsEnd) {
  const std::string full = HefoFixture("HeadDK09.dat");
  TPrintHeaderDlg dlg;
  dlg.FileName = Path("Head.dat");
  // Cut inside cell 2 of the other pages.
  WriteFileBytes(dlg.FileName, full.substr(0, kCells2 + 813 + 300));
  const TPrtCellList& other = dlg.GetCells(1);
  EXPECT_EQ(other.GetCell(0)->Text, "%Programnavn%");
  EXPECT_EQ(other.GetCell(1)->Font.Name, "Times New Roman");
  EXPECT_EQ(other.GetCell(2)->Text, "");
  EXPECT_EQ(other.GetCell(2)->Font.Name, TFontDesc().Name);
  std::array<bool, 3> lines{};
  dlg.GetLineInfo(0, lines);
  EXPECT_EQ(lines, (std::array<bool, 3>{false, false, false}));
  for (std::size_t n : {std::size_t(0), std::size_t(5), std::size_t(11)}) {
    WriteFileBytes(dlg.FileName, full.substr(0, n));
    EXPECT_EQ(dlg.GetCells(0).GetCell(0)->Text, "") << n;
  }
}

// The set-up before printing names a cut file instead of printing pages without their lines.
TEST_F(DefinitionFiles, TheSetUpNamesACutFileAndKeepsIt) {
  const std::string full = HefoFixture("HeadDK09.dat");
  auto prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride po(prompt);
  TPrintHeaderDlg dlg;
  dlg.FileName = Path("HeadDK09.dat");
  WriteFileBytes(dlg.FileName, full);
  dlg.InitDanishHeader();
  EXPECT_TRUE(prompt->Messages.empty());
  const std::string cut = full.substr(0, full.size() - 5);  // the line flags are gone
  WriteFileBytes(dlg.FileName, cut);
  dlg.InitDanishHeader();
  ASSERT_EQ(prompt->Messages.size(), 1u);
  EXPECT_NE(prompt->Messages[0].find(dlg.FileName + " kan ikke læses"), std::string::npos) << prompt->Messages[0];
  EXPECT_EQ(ReadFileBytes(dlg.FileName), cut);
}

TEST_F(DefinitionFiles, MissingFileEmptyNameAndFailedSave) {
  TPrintFooterDlg dlg;
  dlg.FileName = Path("none.dat");
  dlg.IncludeLinePageOne = {true, false, true};
  std::array<bool, 3> lines{};
  dlg.GetLineInfo(0, lines);
  EXPECT_EQ(lines, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(dlg.GetCells(0).GetCell(0)->Desc, "Cellno. 1");
  EXPECT_EQ(Dir.EntryCount(), 0u);

  dlg.FileName = "  ";
  try {
    dlg.Execute([](TPrintDlg&) { return true; });
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TPrintFooterDlg.FileName skal være udfyldt");
  }
  dlg.FileName = Path("Foot.dat");
  EXPECT_FALSE(dlg.Execute([](TPrintDlg&) { return false; }));
  EXPECT_EQ(Dir.EntryCount(), 0u);
  EXPECT_TRUE(dlg.Execute([](TPrintDlg& d) {
    d.PrtCellsPageOne.GetCell(0)->Text = "Ny";
    return true;
  }));
  EXPECT_EQ(dlg.GetCells(0).GetCell(0)->Text, "Ny");

  // A save into a folder that cannot be written leaves the old file whole.
  const std::string before = ReadFileBytes(dlg.FileName);
  std::filesystem::permissions(Dir.Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  dlg.PrtCellsPageOne.GetCell(0)->Text = "Ændret";
  if (access(Dir.Path.c_str(), W_OK) != 0) {
    EXPECT_THROW(dlg.SaveToFile(), EPrtError);
    EXPECT_EQ(ReadFileBytes(dlg.FileName), before);
  }
  std::filesystem::permissions(Dir.Path, std::filesystem::perms::owner_all);
}

TEST_F(DefinitionFiles, DebugListingOnlyWhenAskedFor) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path("Head.dat");
  dlg.InitDanishHeader();
  EXPECT_FALSE(std::filesystem::exists(Path("Head.dat.txt")));
  dlg.DebugOn = true;
  dlg.SaveToFile();
  const std::string t = ReadFileBytes(Path("Head.dat.txt"));
  EXPECT_EQ(t.substr(0, 18), "Version : 1.02\r\n\r\n");
  EXPECT_NE(t.find("        Font              : Times New Roman, 10, Fed\r\n"), std::string::npos);
  EXPECT_NE(t.find("        Shades            : clWhite\r\n"), std::string::npos);
  EXPECT_NE(t.find("        Adjustment        : H\xF8jre justeret\r\n"), std::string::npos);
  EXPECT_NE(t.find("        FrameArr (bottom) : False, 1\r\n"), std::string::npos);
  EXPECT_NE(t.find("    Line 3 : True\r\n\r\n*** End IncludeLineRemainPages ***"), std::string::npos);
  EXPECT_EQ(t.substr(t.size() - 20), "    Margin : False\r\n");
}

TEST(KodeParser, ReplacingCodes) {
  struct Case { const char* Text; const char* Want; uint16_t Count; };
  const Case cases[] = {
      {"Dato %Dato%", "Dato 16-12-2026", 1},
      {"%Dato% og %Dato%", "16-12-2026 og 16-12-2026", 2},
      {"%dato%", "%dato%", 0},
      // The exact code lets one in capitals before it be filled too, not one after it.
      {"%DATO% %Dato%", "16-12-2026 16-12-2026", 2},
      {"%Dato% %DATO%", "16-12-2026 %DATO%", 1},
      {"%LØBENUMMER% og %Løbenummer%", "7 og 7", 2},
      {"%Løbenummer% og %LØBENUMMER%", "7 og %LØBENUMMER%", 1},
      {"%Firmanavn%", "Firma %Firmanavn% ApS", 1},
      {"%Sektionsnavn%", "%Sektionsnavn%", 0},
  };
  TKodeParser p;
  p.Koder().AddKode(std::make_unique<TKode>("Dato", "%Dato%", "16-12-2026"));
  p.Koder().AddKode(std::make_unique<TKode>("Firmanavn", "%Firmanavn%", "Firma %Firmanavn% ApS"));
  p.Koder().AddKode(std::make_unique<TKode>("Løbenummer", "%Løbenummer%", "7"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Text);
    std::string t = k.Text;
    EXPECT_EQ(p.ReplaceAll(t), k.Count);
    EXPECT_EQ(t, k.Want);
  }
  auto copy = p.CreateCopy();
  std::string t = "%Dato%";
  static_cast<TKodeParser&>(*copy).ReplaceAll(t);
  EXPECT_EQ(t, "16-12-2026");
}

TEST(KodeParser, DeleteFindAndSetValue) {
  auto fresh = [] {
    auto p = std::make_unique<TKodeParser>();
    p->Koder().AddKode(std::make_unique<TKode>("Dato", "%Dato%", "16-12-2026"));
    p->Koder().AddKode(std::make_unique<TKode>("ÆBLE", "%ÆBLE%", "1"));
    p->Koder().AddKode(std::make_unique<TKode>("Dato", "%Dato2%", "anden"));
    return p;
  };
  struct Case {
    const char* Name;
    bool CaseSensitive, Deleted;
    int32_t CountAfter;
  };
  const Case cases[] = {
      {"dato", true, false, 3},
      {"dato", false, true, 2},
      {"Dato", true, true, 2},
      {"æble", false, false, 3},  // only a to z are upper-cased
      {"ÆBLE", false, true, 2},
      {"Mangler", false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + (c.CaseSensitive ? " exact" : " any case"));
    auto p = fresh();
    EXPECT_EQ(p->Koder().DeleteKode(c.Name, c.CaseSensitive), c.Deleted);
    EXPECT_EQ(p->Koder().GetCount(), c.CountAfter);
  }
  // With two codes of one name the first is found and deleted.
  auto p = fresh();
  EXPECT_EQ(p->FindKodeText("Dato"), "%Dato%");
  EXPECT_EQ(p->FindKodeText("dato"), "");
  EXPECT_EQ(p->FindKodeText("Mangler"), "");
  ASSERT_TRUE(p->Koder().DeleteKode("Dato", true));
  EXPECT_EQ(p->FindKodeText("Dato"), "%Dato2%");

  // A copy is independent of its source.
  auto source = fresh();
  auto copy = source->CreateCopy();
  auto& c = static_cast<TKodeParser&>(*copy);
  c.Koder().GetKode(0)->SetValue("1-1-2010");
  ASSERT_TRUE(c.Koder().DeleteKode("ÆBLE", true));
  std::string t = "%Dato%";
  source->ReplaceAll(t);
  EXPECT_EQ(t, "16-12-2026");
  EXPECT_EQ(source->Koder().GetCount(), 3);
  t = "%Dato%";
  c.ReplaceAll(t);
  EXPECT_EQ(t, "1-1-2010");
  TKodeParser target;
  source->CopyTo(target);
  target.Koder().GetKode(0)->SetValue("x");
  EXPECT_EQ(source->Koder().GetKode(0)->GetValue(), "16-12-2026");
}

TEST_F(DefinitionFiles, AccountsDefinitionsWithoutADefaultFile) {
  TPrintHeaderDlg head;
  head.FileName = Path("HeadPR09.dat");
  EXPECT_FALSE(head.GetMargin());
  for (int32_t kind : {0, 1}) {
    const TPrtCellList& cells = head.GetCells(kind);
    ASSERT_EQ(cells.Count(), 9);
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(cells.GetCell(i)->Text, "");
  }
  EXPECT_EQ(Dir.EntryCount(), 0u) << "no default file is written";

  head.PrtCellsRemainPages.GetCell(4)->Text = "%Kundenavne%";
  head.Margin = true;
  head.SaveToFile();
  const std::string bytes = ReadFileBytes(Path("HeadPR09.dat"));
  ASSERT_EQ(bytes.size(), 14657u);
  double version = 0;
  std::memcpy(&version, bytes.data(), sizeof version);
  EXPECT_DOUBLE_EQ(version, 1.02);

  TPrintHeaderDlg other;
  other.FileName = Path("HeadPR09.dat");
  EXPECT_TRUE(other.GetMargin());
  EXPECT_EQ(other.GetCells(1).GetCell(4)->Text, "%Kundenavne%");
  EXPECT_EQ(other.SaveToBytes(), bytes);
}

namespace {
struct TFixedParser : TPrtTextParser {
  explicit TFixedParser(TPrintDlg& d) : TPrtTextParser(d) { InitCodes(); }
  void InitCodes() override { Parser.Koder().AddKode(std::make_unique<TKode>("Side", "%Side%", "7")); }
};
}  // namespace

TEST_F(DefinitionFiles, CellTextOfADefinition) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path("Head.dat");
  dlg.InitDanishHeader();
  TFixedParser parser(dlg);
  std::string text;
  parser.GetCellText(1, 3, text);
  EXPECT_EQ(text, "Side 7 af  %Sider ialt%");
}

TEST_F(DefinitionFiles, HeaderLinesOfBothPageVariants) {
  TPrintHeaderDlg dlg;
  dlg.FileName = Path("Head.dat");
  dlg.PrtCellsPageOne.GetCell(6)->Adjustment = 1;
  dlg.PrtCellsPageOne.GetCell(7)->FrameArr[fl_Top] = {true, 3};
  dlg.PrtCellsPageOne.GetCell(7)->FrameArr[fl_Left] = {false, 5};
  dlg.IncludeLinePageOne = {true, false, true};
  dlg.IncludeLineRemainPages = {false, true, false};
  dlg.SaveToFile();
  THiPrintNT hi;
  TDynamicHiPrint builder(hi);
  std::string first, other;
  EXPECT_EQ(AddHeaderFooterLines(dlg, builder, first, other), 3);
  EXPECT_EQ(first, "FPHeaderLine%d");
  EXPECT_EQ(other, "RPHeaderLine%d");
  builder.DefineSections();
  ASSERT_EQ(hi.SectionDefs.GetCount(), 3);
  const char* names[] = {"FPHeaderLine1", "FPHeaderLine3", "RPHeaderLine2"};
  for (int i = 0; i < 3; ++i) {
    auto* def = static_cast<TSectionDef*>(hi.SectionDefs.GetItem(i));
    EXPECT_EQ(def->Name, names[i]);
    EXPECT_EQ(def->CellCount, 3);
    EXPECT_DOUBLE_EQ(def->Height, 0.6);
    EXPECT_TRUE(def->BotLine2Dists.empty());
  }
  const TSectionDef* line3 = hi.FindSectionDef("FPHeaderLine3");
  EXPECT_EQ(line3->CellJusts, (std::vector<uint8_t>{2, 0, 0}));
  EXPECT_EQ(line3->TopLines[1], 3);
  EXPECT_EQ(line3->LeftLines[1], 0);
  EXPECT_EQ(line3->AutoWidth, (std::vector<bool>{false, true, false}));

  TPrintFooterDlg foot;
  foot.FileName = Path("Foot.dat");
  foot.IncludeLinePageOne = {false, true, false};
  foot.SaveToFile();
  THiPrintNT hi2;
  TDynamicHiPrint b2(hi2);
  first.clear();
  other = "Mine%d";
  EXPECT_EQ(AddHeaderFooterLines(foot, b2, first, other), 1);
  EXPECT_EQ(first, "FPFooterLine%d");
  EXPECT_EQ(b2.GetLine(0).Name, "FPFooterLine2");
}

TEST(DynamicHiPrint, LinesAndCells) {
  THiPrintNT hi;
  TDynamicHiPrint builder(hi);
  EXPECT_TRUE(builder.HasHiPrint());
  EXPECT_FALSE(TDynamicHiPrint().HasHiPrint());
  TLineDef& empty = builder.AddLine("Tom");
  try {
    empty.GetCell(0);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TLineDef.GetCell: Index out of bounds : 0");
  }
  builder.DefineSections();
  ASSERT_NE(hi.FindSectionDef("Tom"), nullptr);
  EXPECT_EQ(hi.FindSectionDef("Tom")->CellCount, 0);
  try {
    GetCellJust(3);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "GetCellJust: Unknown cellajustmenttype");
  }
}
