// The row and cell rules every entry grid of the tax module shares: the row text, cell state
// and amounts of a row, the standard nine-column layout with its titles and widths, the colour
// and lock rules of the amount cells, account texts by number, the text column's width and row
// heights, and the drop of an amount on a cell. Works only on what the calling window owns.
//
// Columns: 0 row text, 1 shown number, 2 person 1's sub-specification box, 3 person 1's amount,
// 4 person 1's full-year amount, 5 person 2's box, 6 person 2's amount, 7 person 2's full-year
// amount, 8 the line code of the printed return. Amount positions 1..4 are columns 3, 4, 6, 7.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "kit/widgets/entrygrid.h"

// A row text longer than the row record holds.
class EAssertionFailed : public Exception {
public:
  using Exception::Exception;
};

// Row kinds.
inline constexpr uint8_t cRowEditable = 1;
inline constexpr uint8_t cRowLocked = 2;
inline constexpr uint8_t cRowComputed = 3;
inline constexpr uint8_t cRowHeading = 4;

// Sub-specification box states.
inline constexpr uint8_t cSubSpecNone = 0;
inline constexpr uint8_t cSubSpecLines = 1;
inline constexpr uint8_t cSubSpecImpossible = 2;  // the box is invisible

// Limits of the row text, in Windows-1252 bytes.
inline constexpr std::size_t cRowTextMax = 254;
inline constexpr std::size_t cRowNumberMax = 7;

// The number that chooses the visible person columns of an entry grid (mod 8: 0 one person,
// 1 one person part of the year, 2 two persons, 3 both part of the year, 4 only person 2 part
// of the year, 5 only person 1 part of the year); 8 is added when the line codes are shown.
enum class TLayoutKind : int32_t {};

// The person mode of a foreign-income specification grid: the same numbers as TLayoutKind, but
// modes 4 and 5 hide person 1.
enum class TUdlandPersonMode : int32_t {};

struct TRowHeaderDef {
  std::string Text;
  std::string NumberText;
  std::string LineCode;
};

struct TRowCellState {
  uint8_t Kind = 0;
  uint8_t SubSpec1 = 0, SubSpec2 = 0;
  std::array<uint8_t, 4> Open{};
  std::array<uint8_t, 4> Locked{};
  std::array<int32_t, 4> Color{};
  int32_t FontColor = clBlack;
};

using TColumnTitles = std::array<std::string, 9>;

// ---- Account texts ----
// Number above 0: the text; -1: empty; any other number leaves Text.
void GetKontoTekstOrBlank(const std::string& fileName, int32_t number, std::string& text);
// The caption marked when the customer's amounts come from the accounts module.
std::string AddOverfoertMarker(const std::string& caption, bool flag);

// ---- Row records ----
// Build 0 gives an empty row text. A text of more than 254 bytes raises EAssertionFailed.
void SetRowHeaderDef(int32_t build, int32_t fieldNo, const std::string& text, const std::string& lineCode,
                     TRowHeaderDef& def);
// The shown number stays unless it reads as an integer of 0 or less (blanks stay).
void SetRowHeaderDefStr(int32_t build, const std::string& numberText, const std::string& text,
                        const std::string& lineCode, TRowHeaderDef& def);
// Each amount rounded to whole kroner (half away from zero); the companion words unchanged.
void CopyRoundAmountBlock(const TFeltCelle& source, TFeltCelle& dest);
// An editable row of a customer whose amounts come from the accounts module becomes locked.
void ApplyOverfoertLock(bool dependent, uint8_t& kind, uint8_t& subSpec);
void GetSubSpecStates(TKundeSession& s, bool hasSubSpec, int32_t fieldNo, uint8_t& state1, uint8_t& state2);
bool IsAmountRowKind(uint8_t kind);

// ---- Cell states (all but SetComputedCells make the text black) ----
void OpenPerson1Cells(TRowCellState& st);
void OpenPerson2Cells(TRowCellState& st);
void OpenAllCells(TRowCellState& st);
void OpenPersonCells(TRowCellState& st, int person);
void LockP1DelCell(TRowCellState& st);
void LockP1HelCell(TRowCellState& st);
void LockP2DelCell(TRowCellState& st);
void LockP2HelCell(TRowCellState& st);
void LockCell(TRowCellState& st, int position);
void LockHelCell(TRowCellState& st, int person);
void LockPerson1Cells(TRowCellState& st);
void LockPerson2Cells(TRowCellState& st);
void LockPersonCells(TRowCellState& st, int person);
void LockAllCells(TRowCellState& st);
void LockDelCells(TRowCellState& st);
void SetComputedCells(TRowCellState& st, bool person1, bool person2);

// ---- Grid drawing ----
// Access, colours and weight of one cell of a data row from the row's state.
void GetRowCellAttributes(int column, const TRowCellState& st, TCell& cell);
// The box of a person for whom no sub-specification is possible becomes invisible.
void HideNoSpecCheckBox(int column, const TRowCellState& st, TCell& cell);
void SetStdColumnTitles(TColumnTitles& titles);
void SetAmountCellFormat(TCellComponent& cell);
// Shows and hides columns 2..8 and gives the base width of the text column.
void SetupColumnLayout(TEntryGrid& grid, TLayoutKind kind, bool hidePerson1, bool hidePerson2, bool hideP1Hel,
                       bool hideP2Hel, int& baseWidth);
// The columns of a foreign-income specification grid; e1 and e2: the person lies in a divided
// estate. Column 0 gets the width (a quarter wider under large fonts); Width is then reduced by
// the line-code column.
void SetupUdlandColumnLayout(TEntryGrid& grid, TUdlandPersonMode mode, bool e1, bool e2, bool largeFonts,
                             int& width);
int CalcTextBaseWidth(int hiddenAmountColumns, bool person2BoxHidden);
int CalcTextColumnWidth(bool largeFonts, int formWidth, int designWidth, double factor, int baseWidth);
// The height a row needs for Text word-wrapped in column 0; at most 255.
uint8_t CalcTextRowHeight(const std::string& text, int margin, int columnWidth, int minHeight, bool bold);

// ---- Column arithmetic ----
int GetAmountColumnKind(int column);  // 2 full-year, 1 otherwise
int GetColumnPerson(int column);
int GetAmountColumn(int person, bool partYearLayout, int amountKind);
int FlagToInt(bool flag);

// An amount dropped on an open amount cell goes into the block; a locked one is refused with a
// message (false).
bool DropAmountOnCell(int column, const TRowCellState& st, TFeltCelle& block, double amount);
