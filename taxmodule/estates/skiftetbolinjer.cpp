#include "taxmodule/estates/skiftetbolinjer.h"

#include <cmath>

#include "base/numdate.h"
#include "base/tpstring.h"

void TBoLine::Read() {
  for (TBoColumn& c : Col)
    if (c.Get) c.Value = Type == TBoValueType::Amount ? RoundDecimals(0, c.Get()) : c.Get();
}

std::string BoColumnText(const TBoLine& line, int column) {
  const TBoColumn& c = line.Col[column];
  if (!c.Shown) return {};
  switch (line.Type) {
    case TBoValueType::Date: {
      uint16_t d = 0, m = 0, y = 0;
      DecodeDateNum(static_cast<uint16_t>(c.Value), d, m, y);
      return FormatDMY(d, m, y, true, ".");
    }
    case TBoValueType::Number: return std::to_string(static_cast<long long>(c.Value));
    case TBoValueType::Amount: break;
  }
  const double v = c.Negated && c.Value > 0 ? -c.Value : c.Value;
  return FormatAmount(0, 0, true, v);
}

void SetupBoExtraComponents(TEntryGrid& grid) {
  TCellComponent text = TCellComponent::Text();
  text.ReadOnly = true;
  text.Alignment = TCellAlign::caRight;
  TCellComponent combo = TCellComponent::Combo({"VSO", "KAO"});
  combo.Hint = "Tryk F2/Enter for at afslutte valg";
  grid.Extra = {text, combo};
}

void ShowBoLine(TEntryGrid& grid, int row, const TBoLine& line, const TBoTableColumns& cols) {
  const bool total = line.Col[0].Kind == cBoTotal || line.Col[1].Kind == cBoTotal;
  const bool separator = line.Col[0].Kind == cBoSeparator;
  auto paint = [&](int col, int32_t back, int32_t fore) {
    if (col < 0) return;
    TCell& c = grid.Cell(row, col);
    c.Color = back;
    c.FontColor = fore;
  };
  auto fixedCell = [&](int col, const std::string& text) {
    if (col < 0) return;
    TCell& c = grid.Cell(row, col);
    c.Text = text;
    c.Locked = true;
    c.Component = -1;
  };
  fixedCell(cols.Nr, line.Nr);
  fixedCell(cols.Text, line.Text);
  const int32_t rowBack = total ? cBoTotalColor : clSilver;
  const int32_t textFore = total ? clWhite : separator ? clNavy : clBlack;
  paint(cols.Nr, total ? cBoTotalColor : clSilver, textFore);
  paint(cols.Text, total ? cBoTotalColor : clSilver, textFore);
  for (int k = 0; k < 2; ++k) {
    const TBoColumn& c = line.Col[k];
    if (cols.Spec[k] >= 0) {
      TCell& box = grid.Cell(row, cols.Spec[k]);
      box.Invisible = c.SubSpec == 2 || !c.Shown;
      box.Checked = c.SubSpec == 1;
      box.Locked = box.Invisible;
      box.Color = c.Kind == cBoEntry ? kNoColor : rowBack;
    }
    const int col = cols.Amount[k];
    if (col < 0) continue;
    TCell& cell = grid.Cell(row, col);
    if (line.Choice && k == 1) {
      cell.Component = 1;
      cell.ItemIndex = line.ComboIndex;
      const auto& items = grid.Extra[1].Items;
      cell.Text = line.ComboIndex >= 0 && line.ComboIndex < static_cast<int>(items.size()) ? items[line.ComboIndex] : "";
      cell.Locked = false;
      cell.Color = clWhite;
      cell.FontColor = clBlack;
      continue;
    }
    const bool editable = c.Editable();
    if (editable) {
      cell.Component = -1;
      cell.Number = c.Value;
    } else {
      cell.Component = 0;
      cell.Text = BoColumnText(line, k);
    }
    cell.Locked = !editable;
    const int32_t back = c.Kind == cBoTotal ? cBoTotalColor : editable ? clWhite : clSilver;
    cell.Color = back;
    cell.FontColor = c.Kind == cBoTotal ? clWhite : clBlack;
  }
}
