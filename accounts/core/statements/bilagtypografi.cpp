#include "accounts/core/statements/bilagtypografi.h"

#include <cstdint>
#include <string>
#include <vector>

#include "print/hiprntnt.h"

namespace {

enum : uint8_t { jLeft = 0, jCentre = 1, jRight = 2 };
constexpr int32_t cWhite = 0xFFFFFF;
constexpr int32_t cGrey = 0xC8C8C8;  // RGB(200,200,200)

// One layout: its cells, height, widths, justifications, font and auto-width cell (from 1).
struct TLayout {
  const char* Name;
  uint8_t Cells;
  double Height;
  std::vector<double> Widths;
  std::vector<uint8_t> Justs;
  int32_t Size;
  bool Bold;
  int32_t AutoCell;
};

const TLayout cSKKolonneOver{"KOLONNEOVER", 4, 1.0, {10, 1.5, 2, 2}, {jLeft, jCentre}, 12, true, 1};
const TLayout cSKOverskrift1{"OVERSKRIFT1", 4, 0.8, {10, 1.5, 2, 2}, {jLeft, jCentre}, 12, true, 1};
const TLayout cSKOverskrift2{"OVERSKRIFT2", 4, 0.6, {10, 1.5, 2, 2}, {jLeft, jCentre}, 10, true, 1};
const TLayout cSKTekst{"TEKST", 4, 0.5, {10, 1.5, 2, 2}, {jLeft, jCentre, jRight, jRight}, 10, false, 1};
const std::vector<double> cBilagWidths{1.5, 1.5, 1.5, 15, 2.5};
const std::vector<uint8_t> cBilagJusts{jCentre, jCentre, jCentre, jLeft, jRight};
const TLayout cBilagKolonneOver{"KOLONNEOVER", 7, 1.0, cBilagWidths, cBilagJusts, 12, true, 4};
const TLayout cBilagTekst{"TEKST", 7, 0.5, cBilagWidths, cBilagJusts, 10, false, 4};
const TLayout cBilagNote{"NOTE", 7, 0.5, cBilagWidths, cBilagJusts, 10, false, 4};
const TLayout cPrivatKolonneOver{"PRIVATFORBRUGKOLONNEOVER", 6, 1.0, {15, 2.5}, {jLeft, jRight}, 12, true, 1};
const TLayout cPrivatTekst{"PRIVATFORBRUGTEKST", 6, 0.5, {15, 2.5}, {jLeft, jRight}, 10, false, 1};

// Headings frame the row: top and bottom on every cell, left on the first, right on the last
// (on the 4-cell layouts) or from cell 3 on. Text lines frame every cell.
void Add(THiPrintNT& hi, const TLayout& l, bool heading, bool grafik) {
  const int32_t g = grafik ? 1 : 0;
  TFontDesc font;
  TypographyBaseFont(font);
  font.SetSize(l.Size);
  if (l.Bold) font.Style = TFontDesc::fsBold;
  std::vector<bool> autoWidth(static_cast<size_t>(l.AutoCell), false);
  autoWidth.back() = true;
  autoWidth.push_back(false);
  std::vector<int32_t> left{g}, right{g};
  if (heading) {
    left = {g, 0};
    right = l.Cells == 4 ? std::vector<int32_t>{0, 0, 0, g} : std::vector<int32_t>{0, 0, g};
  }
  hi.AddSectionDef(l.Name, l.Cells, l.Height, l.Widths, l.Justs, {font}, autoWidth, {g}, {g}, left, right);
}

// Heading shade: grey with graphic print, else white.
int32_t H(bool grafik) { return grafik ? cGrey : cWhite; }

std::vector<bool> WrapCell(int32_t cell) {
  std::vector<bool> w(static_cast<size_t>(cell), false);
  w.back() = true;
  w.push_back(false);
  return w;
}

}  // namespace

void TypographyBaseFont(TFontDesc& font) {
  font = TFontDesc{};
  font.Name = "Times New Roman";
  font.SetSize(10);
}

void SKKolonneOverDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cSKKolonneOver, true, grafik);
  hiPrint.ChangeSectionDef(cSKKolonneOver.Name, {false}, {true}, {H(grafik)}, {0.1}, {0.1});
}

void SKOverskrift1Def(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cSKOverskrift1, true, grafik);
  hiPrint.ChangeSectionDef(cSKOverskrift1.Name, {false}, {false}, {H(grafik)}, {0.1}, {0.1});
}

// Keeps the cell attributes a new definition has.
void SKOverskrift2Def(THiPrintNT& hiPrint, bool grafik) { Add(hiPrint, cSKOverskrift2, true, grafik); }

void SKTekstDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cSKTekst, false, grafik);
  hiPrint.ChangeSectionDef(cSKTekst.Name, WrapCell(1), {false}, {cWhite}, {0.3, 0.1}, {0.1});
}

void BilagKolonneOverDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cBilagKolonneOver, true, grafik);
  hiPrint.ChangeSectionDef(cBilagKolonneOver.Name, {false}, {false}, {H(grafik)}, {0.1}, {0.1});
}

void BilagTekstDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cBilagTekst, false, grafik);
  hiPrint.ChangeSectionDef(cBilagTekst.Name, WrapCell(4), {false}, {cWhite}, {0.1}, {0.1});
}

void BilagNoteDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cBilagNote, false, grafik);
  hiPrint.ChangeSectionDef(cBilagNote.Name, WrapCell(4), {false}, {cWhite, cWhite, cWhite, cGrey, cWhite}, {0.1},
                           {0.1});
}

void PrivatforbrugKolonneOverDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cPrivatKolonneOver, true, grafik);
  hiPrint.ChangeSectionDef(cPrivatKolonneOver.Name, {false}, {false}, {H(grafik)}, {0.1}, {0.1});
}

void PrivatforbrugTekstDef(THiPrintNT& hiPrint, bool grafik) {
  Add(hiPrint, cPrivatTekst, false, grafik);
  hiPrint.ChangeSectionDef(cPrivatTekst.Name, {false}, {false}, {cWhite}, {0.1}, {0.1});
}
