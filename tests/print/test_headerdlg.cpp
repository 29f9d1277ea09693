// The page-heading definition component's file: the default written for a missing file, a
// cancelled editor and a foreign file leaving the file byte for byte, a failed save keeping the
// old file, and the texts its editor shows for attributes and codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/tempenv.h"
#include "print/headerdlg.h"

namespace {

class HeaderDlgFile : public ::testing::Test {
protected:
  TTempDir Dir{"kvheaddlg"};
  THeaderDlg Dlg;
  void SetUp() override { Dlg.SetFilename(Dir.File("HeadPR09.dat")); }
};

TEST_F(HeaderDlgFile, AMissingFileBecomesTheDefaultWithTheProgramNameBoldOnBothPages) {
  bool shown = false;
  EXPECT_FALSE(Dlg.Execute([&](THeaderDlg& d) {
    shown = true;
    EXPECT_NE(d.Rec, nullptr);
    return false;
  }));
  EXPECT_TRUE(shown);
  EXPECT_EQ(Dlg.Rec, nullptr) << "the working record goes with the editor";
  const std::string bytes = ReadFileBytes(Dlg.GetFilename());
  ASSERT_EQ(bytes.size(), cHeaderDefSize);
  const THeaderDef d = DecodeHeaderDef(bytes, "x");
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(d.Pages[p][0].Text, "@Programnavn@");
    EXPECT_EQ(d.Pages[p][0].Attributes, haBold);
    EXPECT_EQ(d.Pages[p][2].Text, "Side @Side@ af @Siderialt@");
    EXPECT_EQ(d.Pages[p][3].Text, "@Firmanavn@");
    EXPECT_EQ(d.Pages[p][8].Text, "Kl. @Klokken@");
    EXPECT_EQ(d.Pages[p][4].FontName, "Times New Roman");
    EXPECT_EQ(d.Pages[p][4].FontSize, 10);
  }
  // Offsets of the record: page 2's cell 1 text starts at 1476, its attribute byte at 1476 + 163.
  EXPECT_EQ(bytes[1476], 13);
  EXPECT_EQ(bytes[1476 + 163], 1);
}

TEST_F(HeaderDlgFile, CancellingTheEditorLeavesTheFileAsItWas) {
  THeaderDef own = DefaultHeaderDef();
  own.Pages[1][4].Text = "Egen tekst æøå";
  WriteFileBytes(Dlg.GetFilename(), EncodeHeaderDef(own));
  const std::string before = ReadFileBytes(Dlg.GetFilename());
  EXPECT_FALSE(Dlg.Execute([](THeaderDlg& d) {
    EXPECT_EQ(d.Rec->Pages[1][4].Text, "Egen tekst æøå");
    d.Rec->Pages[1][4].Text = "ændret, men annulleret";
    return false;
  }));
  EXPECT_EQ(ReadFileBytes(Dlg.GetFilename()), before);
}

TEST_F(HeaderDlgFile, TheEditorsOkSavesTheWorkingRecord) {
  EXPECT_TRUE(Dlg.Execute([](THeaderDlg& d) {
    d.Rec->Pages[0][6].Text = "Løbenr. @Løbenummer@";
    d.Save();
    return true;
  }));
  Dlg.Load();
  EXPECT_EQ(Dlg.Rec->Pages[0][6].Text, "Løbenr. @Løbenummer@");
}

// The module's header file of the print definitions has another format: it is refused, and
// nothing ends or changes.
TEST_F(HeaderDlgFile, AFileOfAnotherSizeIsRefusedAndStaysByteForByte) {
  for (size_t size : {size_t(14657), size_t(2951), size_t(2953), size_t(0)}) {
    SCOPED_TRACE(size);
    std::string other(size, '\x07');
    WriteFileBytes(Dlg.GetFilename(), other);
    try {
      Dlg.Execute([](THeaderDlg&) {
        ADD_FAILURE() << "the editor opened on a foreign file";
        return true;
      });
      ADD_FAILURE() << "no error";
    } catch (const EHeaderDlg& e) {
      EXPECT_EQ(std::string(e.what()), "Fejl ved læsning af " + Dlg.GetFilename() + " : 2952 bytes.");
    }
    EXPECT_EQ(ReadFileBytes(Dlg.GetFilename()), other);
  }
}

TEST_F(HeaderDlgFile, AFailedSaveSaysSoAndLeavesNoFile) {
  Dlg.SetFilename(Dir.File("mangler/HeadPR09.dat"));
  try {
    Dlg.Load();
    ADD_FAILURE() << "no error";
  } catch (const EHeaderDlg& e) {
    EXPECT_EQ(std::string(e.what()), "Fejl ved skrivning af " + Dlg.GetFilename() + ".");
  }
  EXPECT_FALSE(std::filesystem::exists(Dlg.GetFilename()));
}

TEST(HeaderDlgTexts, AttributeAlignmentAndCodeTexts) {
  const std::pair<uint8_t, const char*> attributes[] = {
      {0, "Normal"}, {1, "Fed "}, {2, "Kursiv"}, {4, "Understreget "}, {5, "Fed Understreget "},
      {7, "Fed Understreget Kursiv"}};
  for (const auto& [a, text] : attributes) EXPECT_EQ(HeaderAttributeText(a), text) << int(a);
  EXPECT_EQ(HeaderAlignmentText(1), "Venstre justeret");
  EXPECT_EQ(HeaderAlignmentText(5), "Centreret");
  EXPECT_EQ(HeaderAlignmentText(9), "Højre justeret");
  EXPECT_EQ(HeaderCodeText("Løbenummer tekst"), "@Løbenummertekst@");
  EXPECT_EQ(HeaderCodeText("Sider ialt"), "@Siderialt@");
}

TEST(HeaderDlgTexts, TextsAreCutToEightyCharactersOnTheWayToTheFile) {
  THeaderDef d;
  d.Pages[0][0].Text = std::string(90, 'x');
  for (int i = 0; i < 85; ++i) d.Pages[0][1].Text += "ø";
  const THeaderDef back = DecodeHeaderDef(EncodeHeaderDef(d), "x");
  EXPECT_EQ(back.Pages[0][0].Text, std::string(80, 'x'));
  std::string oe;
  for (int i = 0; i < 80; ++i) oe += "ø";
  EXPECT_EQ(back.Pages[0][1].Text, oe);
}

}  // namespace
