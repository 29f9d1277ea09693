// The business entry windows' screen texts ("KVVIRK09.KTO" in the program folder) and the cell
// rules their grids share: the look of a cell by its row kind and lock, and the amount cells and
// value columns.
// Its namesake data/ktotxtny is the account-texts file reader, which this unit reads its file with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/ktotxtny.h"
#include "kit/widgets/entrygrid.h"

// Row kinds of the business entry windows.
inline constexpr uint8_t cVirkRowInput = 1;
inline constexpr uint8_t cVirkRowHeading = 2;
inline constexpr uint8_t cVirkRowComputed = 3;
inline constexpr uint8_t cVirkRowInfo = 4;
inline constexpr uint8_t cVirkRowHeading2 = 21;
inline constexpr std::size_t cVirkRowTextMax = 100;

// A row's kind and one lock per value column (nonzero: locked). Windows with two value columns
// use the first two locks only.
struct RowState {
  uint8_t Kind = 0;
  std::array<uint8_t, 3> Locked{};
};

// Opens the screen-text file of the program folder; false after the error box naming it.
bool OpenVirkKontoTekstFil(KtRec& kt);
// The text of Number, at most 100 characters; empty for a missing number or a number of 0 or less.
void ReadVirkKontoTekst(int32_t number, KtRec& kt, std::string& text);

// The colours (and read-only access) of a cell of a row of Kind.
void SetCellLook(uint8_t kind, bool readOnly, TCell& cell);
// Only an unlocked input row in a column of kind 1 is open.
bool IsCellReadOnly(int colKind, uint8_t rowKind, uint8_t lock);
void GetCellAttr3(int colKind, int colNum, const RowState& st, TCell& cell);
void GetCellAttr2(int colKind, int colNum, const RowState& st, TCell& cell);
void SetRowEditable(int col, bool editable, RowState& st);
void SetRowKind(uint8_t kind, RowState& st);

// The amount cell: "iii,iii,iii,iii", 15 characters, right-aligned.
void SetAmountField(TCellComponent& cell);
// Columns 1..Count get width 90.
void SetValueColumnWidths(TEntryGrid& grid, int count);
// Two person columns of width 90: column 1 shown only from person 1, column 2 only to person 2.
void SetPersonColumns(TEntryGrid& grid, int first, int last);
// The client width less 26 and the visible columns but ExceptCol; at least 150.
int TextColumnWidth(const TEntryGrid& grid, int clientWidth, int exceptCol);
