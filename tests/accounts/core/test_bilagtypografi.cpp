// The annex print layouts: their widths, frames and shading with graphic print on and off, and
// the duplicate-name refusal the forms avoid by clearing the definitions first.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/core/statements/bilagtypografi.h"
#include "print/hiprntnt.h"

namespace {

struct TLayoutCase {
  const char* Name;
  void (*Add)(THiPrintNT&, bool);
  int32_t Cells;
  double Height;
  bool Heading;
};

const TLayoutCase cLayouts[] = {
    {"KOLONNEOVER", SKKolonneOverDef, 4, 1.0, true},
    {"OVERSKRIFT1", SKOverskrift1Def, 4, 0.8, true},
    {"OVERSKRIFT2", SKOverskrift2Def, 4, 0.6, true},
    {"TEKST", SKTekstDef, 4, 0.5, false},
    {"KOLONNEOVER", BilagKolonneOverDef, 7, 1.0, true},
    {"TEKST", BilagTekstDef, 7, 0.5, false},
    {"NOTE", BilagNoteDef, 7, 0.5, false},
    {"PRIVATFORBRUGKOLONNEOVER", PrivatforbrugKolonneOverDef, 6, 1.0, true},
    {"PRIVATFORBRUGTEKST", PrivatforbrugTekstDef, 6, 0.5, false},
};

TEST(BilagTypografi, GraphicPrintOffGivesNoFramesAndWhiteHeadingsWhileTheNoteKeepsItsGrey) {
  for (bool grafik : {true, false})
    for (const TLayoutCase& c : cLayouts) {
      SCOPED_TRACE(std::string(c.Name) + " cells " + std::to_string(c.Cells) + (grafik ? " grafik" : " uden"));
      THiPrintNT hi;
      c.Add(hi, grafik);
      const TSectionDef* d = hi.FindSectionDef(c.Name);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->CellCount, c.Cells);
      EXPECT_DOUBLE_EQ(d->Height, c.Height);
      const int32_t g = grafik ? 1 : 0;
      for (int32_t i = 0; i < c.Cells; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(d->TopLines[i], g);
        EXPECT_EQ(d->BotLines[i], g);
        const bool left = !c.Heading || i == 0;
        const bool right = !c.Heading || (c.Cells == 4 ? i == 3 : i >= 2);
        EXPECT_EQ(d->LeftLines[i], left ? g : 0);
        EXPECT_EQ(d->RightLines[i], right ? g : 0);
        EXPECT_EQ(d->Fonts[i].Name, "Times New Roman");
        EXPECT_EQ(d->Fonts[i].GetSize(), c.Heading ? (c.Height > 0.7 ? 12 : 10) : 10);
      }
      if (std::string(c.Name) == "OVERSKRIFT2") continue;  // keeps a new definition's attributes
      for (int32_t i = 0; i < c.Cells; ++i) {
        const bool note = std::string(c.Name) == "NOTE" && i == 3;
        const int32_t want = note ? 0xC8C8C8 : c.Heading && grafik ? 0xC8C8C8 : 0xFFFFFF;
        EXPECT_EQ(d->Shades[i], want) << "cell " << i + 1;
      }
    }
}

TEST(BilagTypografi, TheVoucherLayoutsWidthsAndWrappedTextCell) {
  for (auto add : {BilagKolonneOverDef, BilagTekstDef, BilagNoteDef}) {
    THiPrintNT hi;
    add(hi, true);
    const TSectionDef& d = *static_cast<const TSectionDef*>(hi.SectionDefs.GetItem(0));
    SCOPED_TRACE(d.Name);
    EXPECT_EQ(d.Widths, (std::vector<double>{1.5, 1.5, 1.5, 15, 2.5, 2.5, 2.5}));
    EXPECT_EQ(d.CellJusts, (std::vector<uint8_t>{1, 1, 1, 0, 2, 2, 2}));
    EXPECT_EQ(d.AutoWidth, (std::vector<bool>{false, false, false, true, false, false, false}));
    const bool text = d.Name != "KOLONNEOVER";
    EXPECT_EQ(d.CellWraps, (std::vector<bool>{false, false, false, text, false, false, false}));
  }
}

TEST(BilagTypografi, TheSKTextLineWrapsItsFirstCellWithAWiderLeftMargin) {
  THiPrintNT hi;
  SKTekstDef(hi, true);
  const TSectionDef& d = *hi.FindSectionDef("tekst");
  EXPECT_EQ(d.Widths, (std::vector<double>{10, 1.5, 2, 2}));
  EXPECT_EQ(d.CellJusts, (std::vector<uint8_t>{0, 1, 2, 2}));
  EXPECT_EQ(d.CellWraps, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(d.LeftMargins, (std::vector<double>{0.3, 0.1, 0.1, 0.1}));
  EXPECT_EQ(d.Fonts[0].Style, 0);
  THiPrintNT col;
  SKKolonneOverDef(col, true);
  EXPECT_EQ(col.FindSectionDef("KOLONNEOVER")->CellClips, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(col.FindSectionDef("KOLONNEOVER")->Fonts[0].Style, TFontDesc::fsBold);
}

TEST(BilagTypografi, AddingANameTwiceRaisesTheDuplicateError) {
  THiPrintNT hi;
  SKTekstDef(hi, true);
  EXPECT_THROW(BilagTekstDef(hi, true), EHiPrintNT);
  EXPECT_EQ(hi.SectionDefs.GetCount(), 1);
}

TEST(BilagTypografi, TheBaseFontIsTimesNewRomanTenWhateverItWas) {
  TFontDesc f;
  f.Name = "Arial";
  f.SetSize(22);
  f.Style = TFontDesc::fsItalic;
  TypographyBaseFont(f);
  EXPECT_EQ(f.Name, "Times New Roman");
  EXPECT_EQ(f.GetSize(), 10);
  EXPECT_EQ(f.Style, 0);
}

}  // namespace
