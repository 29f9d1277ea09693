// The green sheet "Grønt ark": the year's wealth reconciliation collected while the statements
// are built, written as a workbook and shown in the spreadsheet program.
#pragma once

#include <string>

#include "data/skprobj.h"

class TPRKundeSession;
class TMSExcel;

// Empties the table and collects it: the income statement of each person of the customer, then
// the balance sheet and the capital account of both.
void CollectGreenSheet(TPRKundeSession& s, const TSkPrRecord& resultat);

// Writes the table as the sheet: the title and the customer file's name (without its folder) in
// the first two rows, the text column as wide as the longest text,
// the headings, a row per line and the total "I alt" last, every line with its reconciliation
// G = A + B + C + D + E - F. Excel, connected here, writes the sheet to its FileName (when empty:
// "Grønt ark " + the customer file's name without extension + ".xlsx" in the documents folder)
// and opens it. A sheet that cannot be written or shown is told, naming the file or the failure;
// false then.
bool ExportGreenSheet(TPRKundeSession& s, const std::string& title, const std::string& fileName, TMSExcel& excel);
bool ExportGreenSheet(TPRKundeSession& s, const std::string& title, const std::string& fileName);
