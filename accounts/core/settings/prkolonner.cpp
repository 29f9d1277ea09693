// The entry tables' column and key rules.
#include "accounts/core/settings/prkolonner.h"

#include "accounts/core/settings/prsettings.h"

namespace {

constexpr uint16_t cVkSpace = 32;
constexpr uint16_t cVkDown = 40;
constexpr uint16_t cVkF8 = 0x77;
constexpr uint16_t cVkF12 = 0x7B;

void Add(TColumnSet& set, uint8_t col) {
  if (col != cNoColumn && col < set.size()) set.set(col);
}

}  // namespace

TColumnSet ApplyColumnSettings(const TPRKundeSession& s, const std::vector<uint8_t>& lastYear,
                               const std::vector<uint8_t>& ids, TColumnSet initial) {
  TColumnSet set = initial;
  if (!PRSettingBool(s, "VisLastYearColumns", true))
    for (uint8_t col : lastYear) Add(set, col);
  const int n = static_cast<int>(ids.size()) - 1;
  if (n < 0) return set;
  if (HideNoteColumns(s)) Add(set, ids[n]);
  if (HideBilagColumns(s) && n - 1 >= 0) Add(set, ids[n - 1]);
  if (HideIDColumns(s))
    for (int i = n - 2; i >= 0; --i) Add(set, ids[i]);
  return set;
}

bool HideIDColumns(const TPRKundeSession& s) { return !PRSettingBool(s, "VisIDColumns", true); }
bool HideBilagColumns(const TPRKundeSession& s) { return !PRSettingBool(s, "VisBilagColumns", true); }
bool HideNoteColumns(const TPRKundeSession& s) { return !PRSettingBool(s, "VisNoteColumns", true); }

bool IsPickListKey(uint16_t key, TShiftState shift) {
  return (key == cVkSpace && shift == 0) || (key == cVkDown && shift == ssAlt);
}

bool IsToggleKey(uint16_t key, TShiftState shift) { return (key == cVkF8 || key == cVkF12) && shift == 0; }
