// Row and cell rules of the entry grids.
#include "kit/entry/utabind.h"

#include <algorithm>
#include <charconv>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "data/ktotxtny.h"
#include "kit/widgets/textwidth.h"

namespace {

constexpr int cAmountColumn[4] = {3, 4, 6, 7};

// Position 1..4 of an amount column, else 0.
int PositionOf(int column) {
  for (int p = 0; p < 4; ++p)
    if (cAmountColumn[p] == column) return p + 1;
  return 0;
}

void Open(TRowCellState& st, int position) {
  st.Open[position - 1] = 1;
  st.Locked[position - 1] = 0;
  st.Color[position - 1] = clWhite;
  st.FontColor = clBlack;
}

void Lock(TRowCellState& st, int position, int32_t color) {
  st.Color[position - 1] = color;
  st.Locked[position - 1] = 1;
  st.Open[position - 1] = 0;
}

void CheckRowText(const std::string& text) {
  if (Cp1252Length(text) > cRowTextMax)
    throw EAssertionFailed("Kontotekster på skærmbillederne kan max indeholde " + std::to_string(cRowTextMax) +
                           " karakterer.\r\nUdvid TRowHeaderDef i utabInd");
}

// A text that is an integer of 0 or less gives an empty shown number; anything else stays.
bool KeepsNumberText(const std::string& text) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return true;
  return v > 0;
}

void SetHidden(TEntryGrid& grid, int col, bool hidden) {
  if (col < grid.ColCount()) grid.SetColHidden(col, hidden);
}

bool Visible(const TEntryGrid& grid, int col) { return col < grid.ColCount() && !grid.IsColHidden(col); }

}  // namespace

void GetKontoTekstOrBlank(const std::string& fileName, int32_t number, std::string& text) {
  if (number > 0) text = GetKontoTekst(fileName, number);
  else if (number == -1) text.clear();
}

std::string AddOverfoertMarker(const std::string& caption, bool flag) {
  return flag ? caption + " (Data overført fra Regnskabsmodulet)" : caption;
}

void SetRowHeaderDef(int32_t build, int32_t fieldNo, const std::string& text, const std::string& lineCode,
                     TRowHeaderDef& def) {
  SetRowHeaderDefStr(build, fieldNo > 0 ? std::to_string(fieldNo) : std::string(), text, lineCode, def);
}

void SetRowHeaderDefStr(int32_t build, const std::string& numberText, const std::string& text,
                        const std::string& lineCode, TRowHeaderDef& def) {
  def = TRowHeaderDef{};
  if (build == 0) return;
  CheckRowText(text);
  def.Text = text;
  def.NumberText = KeepsNumberText(numberText) ? Cp1252Truncate(numberText, cRowNumberMax) : std::string();
  def.LineCode = Cp1252Truncate(lineCode, cRowNumberMax);
}

void CopyRoundAmountBlock(const TFeltCelle& source, TFeltCelle& dest) {
  for (int i = 0; i < 4; ++i) {
    dest.Celle[i].Bel = RoundDecimals(0, source.Celle[i].Bel);
    dest.Celle[i].Mark = source.Celle[i].Mark;
  }
}

void ApplyOverfoertLock(bool dependent, uint8_t& kind, uint8_t& subSpec) {
  if (!dependent || kind != cRowEditable) return;
  kind = cRowLocked;
  subSpec = 0;
}

void GetSubSpecStates(TKundeSession& s, bool hasSubSpec, int32_t fieldNo, uint8_t& state1, uint8_t& state2) {
  if (!hasSubSpec) {
    state1 = state2 = cSubSpecImpossible;
    return;
  }
  auto state = [&](int person) -> uint8_t {
    if (fieldNo == 0) return cSubSpecNone;
    return GetFeltLineCount(s, fieldNo, person, 1) > 0 ? cSubSpecLines : cSubSpecNone;
  };
  state1 = state(1);
  state2 = state(2);
}

bool IsAmountRowKind(uint8_t kind) { return kind >= cRowEditable && kind <= cRowComputed; }

void OpenPerson1Cells(TRowCellState& st) {
  Open(st, 1);
  Open(st, 2);
}

void OpenPerson2Cells(TRowCellState& st) {
  Open(st, 3);
  Open(st, 4);
}

void OpenAllCells(TRowCellState& st) {
  OpenPerson1Cells(st);
  OpenPerson2Cells(st);
}

void OpenPersonCells(TRowCellState& st, int person) {
  if (person == 1) OpenPerson1Cells(st);
  else if (person == 2) OpenPerson2Cells(st);
}

void LockCell(TRowCellState& st, int position) {
  if (position < 1 || position > 4) return;
  Lock(st, position, clSilver);
  st.FontColor = clBlack;
}

void LockP1DelCell(TRowCellState& st) { LockCell(st, 1); }
void LockP1HelCell(TRowCellState& st) { LockCell(st, 2); }
void LockP2DelCell(TRowCellState& st) { LockCell(st, 3); }
void LockP2HelCell(TRowCellState& st) { LockCell(st, 4); }

void LockHelCell(TRowCellState& st, int person) {
  if (person == 1) LockCell(st, 2);
  else if (person == 2) LockCell(st, 4);
}

void LockPerson1Cells(TRowCellState& st) {
  LockCell(st, 1);
  LockCell(st, 2);
}

void LockPerson2Cells(TRowCellState& st) {
  LockCell(st, 3);
  LockCell(st, 4);
}

void LockPersonCells(TRowCellState& st, int person) {
  if (person == 1) LockPerson1Cells(st);
  else if (person == 2) LockPerson2Cells(st);
}

void LockAllCells(TRowCellState& st) {
  LockPerson1Cells(st);
  LockPerson2Cells(st);
}

void LockDelCells(TRowCellState& st) {
  LockCell(st, 1);
  LockCell(st, 3);
}

void SetComputedCells(TRowCellState& st, bool person1, bool person2) {
  st.FontColor = clWhite;
  if (person1) Lock(st, 1, clGray), Lock(st, 2, clGray);
  if (person2) Lock(st, 3, clGray), Lock(st, 4, clGray);
}

void GetRowCellAttributes(int column, const TRowCellState& st, TCell& cell) {
  const bool heading = st.Kind == cRowHeading;
  if (column == 2 || column == 5) {
    cell.Color = clSilver;
    cell.FontColor = clBlack;
    return;
  }
  if (const int p = PositionOf(column)) {
    cell.Bold = false;
    if (heading) {
      cell.Color = st.Color[2];
      cell.FontColor = clBtnText;
      cell.Bold = true;
      cell.Locked = true;
      return;
    }
    if (st.Open[p - 1] == 1) {
      // The amount cell component's own editable look.
      cell.Color = kNoColor;
      cell.FontColor = kNoColor;
      cell.Locked = false;
      return;
    }
    cell.Color = st.Color[p - 1];
    cell.FontColor = st.Kind == cRowComputed ? st.FontColor : kNoColor;
    cell.Locked = st.Locked[p - 1] == 1;
    if (cell.Locked && st.Kind != cRowComputed) cell.FontColor = clBlack;
    return;
  }
  if (column == 0 || column == 1 || column == 8) {
    cell.Locked = true;
    cell.Color = clSilver;
    cell.FontColor = heading ? clNavy : clBlack;
    cell.Bold = heading;
  }
}

void HideNoSpecCheckBox(int column, const TRowCellState& st, TCell& cell) {
  if ((column == 2 && st.SubSpec1 == cSubSpecImpossible) || (column == 5 && st.SubSpec2 == cSubSpecImpossible))
    cell.Invisible = true;
}

void SetStdColumnTitles(TColumnTitles& titles) {
  titles = {"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2", " 2: Helår", " Rb."};
}

void SetAmountCellFormat(TCellComponent& cell) {
  cell.Kind = TCellKind::ckNumeric;
  cell.Mask = TPictureMask("iii,iii,iii,iii", TPictureDataType::pdDouble);
  cell.Mask.MaxLength = 11;
  cell.Mask.HasRange = true;
  cell.Mask.RangeHi = 9999999999.0;
  cell.Mask.RangeLo = -999999999.0;
  cell.Alignment = TCellAlign::caRight;
}

void SetupColumnLayout(TEntryGrid& grid, TLayoutKind kind, bool hidePerson1, bool hidePerson2, bool hideP1Hel,
                       bool hideP2Hel, int& baseWidth) {
  const int32_t k = static_cast<int32_t>(kind);
  int n = 1;
  bool box2Hidden = false;
  auto show = [&](std::initializer_list<int> shown, std::initializer_list<int> hidden) {
    for (int c : shown) SetHidden(grid, c, false);
    for (int c : hidden) SetHidden(grid, c, true);
  };
  switch (k % 8) {
    case 0: show({2, 3}, {4, 5, 6, 7}), n = 3, box2Hidden = true; break;
    case 1: show({2, 3, 4}, {5, 6, 7}), n = 2, box2Hidden = true; break;
    case 2: show({2, 3, 5, 6}, {4, 7}), n = 2; break;
    case 3: show({2, 3, 4, 5, 6, 7}, {}), n = 0; break;
    case 4: show({2, 3, 5, 6, 7}, {4}), n = 1; break;
    case 5: show({2, 3, 4, 5, 6}, {7}), n = 1; break;
    default: break;  // 6, 7 and negative kinds change nothing
  }
  int m = 0;
  if (hidePerson1) {
    m += Visible(grid, 3) + Visible(grid, 4);
    show({}, {2, 3, 4});
  }
  if (hidePerson2) {
    m += Visible(grid, 6) + Visible(grid, 7);
    show({}, {5, 6, 7});
  }
  if (hideP1Hel) {
    m += Visible(grid, 4);
    show({}, {4});
  }
  if (hideP2Hel) {
    m += Visible(grid, 7);
    show({}, {7});
  }
  baseWidth = CalcTextBaseWidth(n + m, box2Hidden);
  if (grid.ColCount() < 9) return;
  grid.SetColHidden(8, k < 8);
  baseWidth -= 32 * (k / 8);
}

void SetupUdlandColumnLayout(TEntryGrid& grid, TUdlandPersonMode mode, bool e1, bool e2, bool largeFonts,
                             int& width) {
  const int32_t k = static_cast<int32_t>(mode);
  int n = 0;
  bool box2Hidden = false;
  auto set = [&](std::initializer_list<int> cols, bool hidden) {
    for (int c : cols) SetHidden(grid, c, hidden);
  };
  switch (k % 8) {
    case 0: set({2, 3}, false), set({4, 5, 6, 7}, true), n = 3, box2Hidden = true; break;
    case 1: set({2, 3}, false), set({4}, e1), set({5, 6, 7}, true), n = e1 ? 3 : 2, box2Hidden = true; break;
    case 2: set({2, 3, 5, 6}, false), set({4, 7}, true), n = 2; break;
    case 3: set({2, 3, 5, 6}, false), set({4}, e1), set({7}, e2), n = int(e1) + int(e2); break;
    case 4: set({2, 3, 4}, true), set({5, 6}, false), set({7}, e2), n = e2 ? 3 : 2; break;
    case 5: set({2, 3, 4, 7}, true), set({5, 6}, false), n = 3; break;
    case 6: set({2, 3, 5, 6}, false), set({4}, e1), set({7}, true), n = e1 ? 2 : 1; break;
    case 7: set({2, 3, 5, 6}, false), set({4}, true), set({7}, e2), n = e2 ? 2 : 1; break;
    default: break;  // negative modes change nothing
  }
  width = CalcTextBaseWidth(n, box2Hidden);
  if (!grid.ColWidths.empty())
    grid.ColWidths[0] = largeFonts ? static_cast<int>(Round(static_cast<long double>(width) * 1.25L)) : width;
  if (grid.ColCount() <= 8) return;
  grid.SetColHidden(8, k < 8);
  width -= 32 * (k / 8);
}

int CalcTextBaseWidth(int hiddenAmountColumns, bool person2BoxHidden) {
  return 194 + 90 * hiddenAmountColumns - (person2BoxHidden ? 0 : 15);
}

int CalcTextColumnWidth(bool largeFonts, int formWidth, int designWidth, double factor, int baseWidth) {
  if (largeFonts && factor > 0)
    baseWidth = designWidth - static_cast<int>(Round(static_cast<long double>(factor) * (designWidth - baseWidth)));
  return formWidth - designWidth + baseWidth;
}

uint8_t CalcTextRowHeight(const std::string& text, int margin, int columnWidth, int minHeight, bool bold) {
  const int h = GetWrappedTextHeight(text, columnWidth - margin - 1, bold);
  return static_cast<uint8_t>(std::clamp(std::max(h + margin + 1, minHeight + 1), 0, 255));
}

int GetAmountColumnKind(int column) { return column == 4 || column == 7 ? 2 : 1; }

int GetColumnPerson(int column) { return column == 6 || column == 7 ? 2 : 1; }

int GetAmountColumn(int person, bool partYearLayout, int amountKind) {
  if (person < 2) return partYearLayout && amountKind != 1 ? 4 : 3;
  return partYearLayout && amountKind != 1 ? 7 : 6;
}

int FlagToInt(bool flag) { return flag ? 1 : 0; }

bool DropAmountOnCell(int column, const TRowCellState& st, TFeltCelle& block, double amount) {
  const int p = PositionOf(column);
  if (p == 0) return true;
  if (st.Locked[p - 1] != 0) {
    ShowInfo("Beløb kan kun overføres til åbne felter");
    return false;
  }
  block.Celle[p - 1].Bel = amount;
  return true;
}
