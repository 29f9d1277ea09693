// The look and the small rules that every entry table of the accounts module shares: the
// standard colours, the last shown column, the width of the stretching column, whether a value
// may go into the active cell, and the help popup of "Hvad er det?".
#pragma once

class TEntryGrid;
class TOvcTable;

// Active cell teal with white text, editing white with black, locked cells aqua with black, the
// area beside and below the cells silver.
void SetStdTableColors(TEntryGrid& grid);
// The highest column that is not hidden; 0 when all are.
int GetLastVisibleColumn(const TEntryGrid& grid);
// Width less 27 and less every other shown column, but at least 70.
int GetStretchColumnWidth(const TEntryGrid& grid, int tableWidth, int col);
// The same on the table's own width, with the other columns as wide as the screen shows them.
int GetStretchColumnWidth(TOvcTable& table, int col);
// False when there is no active cell or it is read-only (locked, a read-only component, or
// locked by the form's attributes); otherwise whether Value lies in the range of the active
// cell's component (its own, else its column's), true when that has no range.
bool IsValueInCellRange(const TEntryGrid& grid, double value);
// The help topic of Context as a popup; false when no help system is installed.
bool ShowHelpPopup(long context);
