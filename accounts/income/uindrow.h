// A row of the two-year amount forms (benefits, recaptured depreciation): text, this year,
// last year, CVR/SE number, voucher number and note, between the record and the table.
#pragma once

#include <algorithm>
#include <cmath>

#include "kit/widgets/entrygrid.h"

template <class R>
void LoadToAarRow(TEntryGrid& g, int r, const R& rec) {
  g.SetText(r, 0, rec.GetTekst());
  g.SetNumber(r, 1, rec.GetIndkomst(1));
  g.SetNumber(r, 2, rec.GetIndkomst(2));
  g.SetNumber(r, 3, rec.SENr);
  g.SetNumber(r, 4, rec.Bilag);
  g.Cell(r, 5).Checked = rec.HarNote == 1;
}

template <class R>
void StoreToAarRow(const TEntryGrid& g, int r, R& rec) {
  rec.SetTekst(g.Text(r, 0));
  rec.SetIndkomst(1, g.Number(r, 1));
  rec.SetIndkomst(2, g.Number(r, 2));
  rec.SENr = static_cast<int32_t>(std::trunc(std::clamp(g.Number(r, 3), 0.0, 99999999.0)));
  rec.Bilag = static_cast<uint16_t>(std::trunc(std::clamp(g.Number(r, 4), 0.0, 999.0)));
}
