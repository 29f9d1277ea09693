// The column and key rules that every entry table of the accounts shares: which optional
// columns the settings hide, and the keys that open a choice list or mark a row.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

class TPRKundeSession;

// The columns to hide, by number 0..127.
using TColumnSet = std::bitset<128>;
// Marks a list entry for a column the form does not have.
inline constexpr uint8_t cNoColumn = 255;

// Initial with the columns the settings hide: LastYear's columns without VisLastYearColumns;
// of Ids (ID columns first, then the voucher column, the note column last) the note column
// without VisNoteColumns, the voucher column without VisBilagColumns and the ID columns without
// VisIDColumns. Entries cNoColumn are skipped.
TColumnSet ApplyColumnSettings(const TPRKundeSession& s, const std::vector<uint8_t>& lastYear,
                               const std::vector<uint8_t>& ids, TColumnSet initial = {});

bool HideIDColumns(const TPRKundeSession& s);
bool HideBilagColumns(const TPRKundeSession& s);
bool HideNoteColumns(const TPRKundeSession& s);

// The shift keys held with a key, as a set of these bits.
enum TShiftKey : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = uint8_t;

// Windows key codes: Space with no shift key, or Down with Alt alone, opens a choice list.
bool IsPickListKey(uint16_t key, TShiftState shift);
// F8 or F12 with no shift key marks the active row.
bool IsToggleKey(uint16_t key, TShiftState shift);
