// A workbook of one sheet built in memory and written as an .xlsx file: text cells in the text
// number format ("@"), column widths and merged ranges. Rows and columns count from 0.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TPlatformWorkbook {
public:
  void SetText(int row, int column, std::string text) { Cells[{row, column}] = std::move(text); }
  void SetColumnWidth(int column, double width) { Widths[column] = width; }
  void Merge(int row1, int column1, int row2, int column2) { Merges.push_back({row1, column1, row2, column2}); }
  // Writes File whole through a temporary file and one rename; false with Error (Danish) when it
  // fails, and File is then left as it was.
  bool Save(const std::string& file, std::string& error) const;

  std::map<std::pair<int, int>, std::string> Cells;
  std::map<int, double> Widths;
  std::vector<std::array<int, 4>> Merges;
};
