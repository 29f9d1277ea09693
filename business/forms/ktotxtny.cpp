// The business entry windows' screen texts and cell rules.
// Its namesake data/ktotxtny is the account-texts file reader, which this unit reads its file with.
#include "business/forms/ktotxtny.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "base/progpaths.h"
#include "base/tpstring.h"
#include "business/core/virkkontrol.h"

bool OpenVirkKontoTekstFil(KtRec& kt) {
  kt.FilNavn = ProgramFolder() + "/" + cVirkKontoTekstFilNavn;
  kt.IndeksMax = cVirkKontoTekstIndeksMax;
  bool open = false;
  try {
    open = OpenKontoTekstFil(kt);
  } catch (const Exception&) {
    open = false;
  }
  if (!open) {
    Prompt().Message("Da filen med kontotekster " + UpperStr(kt.FilNavn) + " ikke er fundet,\r\n\r\nmangler skærmbilledets tekster.",
                     TMsgKind::Error);
    return false;
  }
  return true;
}

void ReadVirkKontoTekst(int32_t number, KtRec& kt, std::string& text) {
  text.clear();
  if (number <= 0) return;
  std::string found;
  try {
    ReadKontoTekst(kt, number, found);
  } catch (const Exception&) {
    return;
  }
  text = Cp1252ToUtf8(Utf8ToCp1252(found).substr(0, cVirkRowTextMax));
}

void SetCellLook(uint8_t kind, bool readOnly, TCell& cell) {
  if (readOnly) cell.Locked = true;
  switch (kind) {
    case cVirkRowInput:
      if (readOnly) cell.Color = clSilver, cell.FontColor = clBlack;
      break;
    case cVirkRowHeading:
    case cVirkRowHeading2:
      cell.Color = clSilver, cell.FontColor = clNavy, cell.Bold = true;
      break;
    case cVirkRowComputed: cell.Color = clGray, cell.FontColor = clWindow; break;
    case cVirkRowInfo: cell.Color = clSilver, cell.FontColor = clBlack; break;
    default: break;
  }
}

bool IsCellReadOnly(int colKind, uint8_t rowKind, uint8_t lock) {
  return !(colKind == 1 && rowKind == cVirkRowInput && lock == 0);
}

namespace {
void GetCellAttr(int colKind, int colNum, int cols, const RowState& st, TCell& cell) {
  const bool readOnly = colNum < 1 || colNum > cols ? true : IsCellReadOnly(colKind, st.Kind, st.Locked[colNum - 1]);
  SetCellLook(st.Kind, readOnly, cell);
}
}  // namespace

void GetCellAttr3(int colKind, int colNum, const RowState& st, TCell& cell) { GetCellAttr(colKind, colNum, 3, st, cell); }
void GetCellAttr2(int colKind, int colNum, const RowState& st, TCell& cell) { GetCellAttr(colKind, colNum, 2, st, cell); }

void SetRowEditable(int col, bool editable, RowState& st) {
  st.Kind = cVirkRowInput;
  st.Locked.at(col - 1) = editable ? 0 : 1;
}

void SetRowKind(uint8_t kind, RowState& st) { st.Kind = kind; }

void SetAmountField(TCellComponent& cell) {
  cell.Kind = TCellKind::ckNumeric;
  cell.Mask = TPictureMask("iii,iii,iii,iii", TPictureDataType::pdDouble, 0);
  cell.Mask.MaxLength = 15;
  cell.MaxLen = 15;
  cell.NrOfDecimals = 0;
  cell.Alignment = TCellAlign::caRight;
}

void SetValueColumnWidths(TEntryGrid& grid, int count) {
  if (static_cast<int>(grid.ColWidths.size()) < grid.ColCount()) grid.ColWidths.resize(grid.ColCount(), 0);
  for (int c = 1; c <= count && c < grid.ColCount(); ++c) grid.ColWidths[c] = 90;
}

void SetPersonColumns(TEntryGrid& grid, int first, int last) {
  SetValueColumnWidths(grid, 2);
  grid.SetColHidden(1, first != 1);
  grid.SetColHidden(2, last != 2);
}

int TextColumnWidth(const TEntryGrid& grid, int clientWidth, int exceptCol) {
  int used = 26;
  for (int c = 0; c < grid.ColCount() && c < static_cast<int>(grid.ColWidths.size()); ++c)
    if (c != exceptCol && !grid.IsColHidden(c)) used += grid.ColWidths[c];
  return std::max(150, clientWidth - used);
}
