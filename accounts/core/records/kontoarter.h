// The account kinds 1 to 54 and the fixed texts of their entry forms: the title, the column
// headings of the entry, master, expense, year and sum tables, and the row texts of the sum
// tables that have one row per item. A "\r" in a heading breaks it into lines.
#pragma once

#include <cstdint>
#include <string>

// The kind's title; a number without a kind gives "Header mangler", kind 0 (no form active yet)
// "Ikke færdig implementeret".
std::string GetInputTypeTitle(uint8_t art);

// The heading of column Kol (from 0) of the kind's entry table.
std::string GetInputColHeader(uint8_t art, int kol);
// The heading of column Kol of the master table above the entry table (partnership shares,
// securities, assets, business, reserves, income equalisation).
std::string GetHeaderColHeader(uint8_t art, int kol);
// The heading of column Kol of the rental form's expense table; the kind is not looked at.
std::string GetExpenseColHeader(uint8_t art, int kol);
// The heading of column Kol of the rental form's year table; the kind is not looked at.
std::string GetYearColHeader(uint8_t art, int kol);
// The heading of column Kol of the kind's sum table.
std::string GetSumColHeader(uint8_t art, int kol);
// The text of row Raekke (from 1) of the kind's sum table.
std::string GetSumRowText(uint8_t art, int raekke);

