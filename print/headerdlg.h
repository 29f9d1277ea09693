// The page-heading definition component: three lines of three cells for the first page and for
// the other pages, kept in a fixed-size file of its own (2952 bytes: two pages of nine cells of
// 164 bytes, each a text, a font name, a size and an attribute byte), and the editor it opens.
// A failure to read or write the file raises with the file's name; nothing is half written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/exception.h"

class EHeaderDlg : public Exception {
public:
  using Exception::Exception;
};

// Attribute bits of a cell.
enum : uint8_t { haBold = 1, haItalic = 2, haUnderline = 4 };

struct THeaderCell {
  std::string Text;  // up to 80 characters
  std::string FontName = "Times New Roman";
  uint8_t FontSize = 10;
  uint8_t Attributes = 0;
};

// Page 0 the first page, 1 the other pages; cells 1 to 9 at index 0 to 8 (line 1 holds 1-3).
struct THeaderDef {
  std::array<std::array<THeaderCell, 9>, 2> Pages;
};

inline constexpr size_t cHeaderCellSize = 164;
inline constexpr size_t cHeaderPageSize = 9 * cHeaderCellSize;
inline constexpr size_t cHeaderDefSize = 2 * cHeaderPageSize;
static_assert(cHeaderDefSize == 2952);

// "@Programnavn@" bold in cell 1, the page and count in 3, "@Firmanavn@" bold in 4, the date in
// 6 and the time in 9; the other pages the same.
THeaderDef DefaultHeaderDef();
std::string EncodeHeaderDef(const THeaderDef& def);
// The record's bytes; another size raises the read error of File.
THeaderDef DecodeHeaderDef(const std::string& bytes, const std::string& file);
// "Fed ", "Understreget ", "Kursiv" as the bits say; "Normal" for none.
std::string HeaderAttributeText(uint8_t attributes);
// Column 1 left, 2 centred, 3 right: the cell's alignment text (cell 1 to 9).
std::string HeaderAlignmentText(int32_t cell);
// A chosen code name as it goes into a cell: its blanks removed, between two "@".
std::string HeaderCodeText(const std::string& name);

class THeaderDlg {
public:
  std::string GetFilename() const { return Filename; }
  void SetFilename(const std::string& name) { Filename = name; }

  // Opens the editor on the loaded definition; the editor saves on OK and answers whether it
  // closed with OK.
  bool Execute(const std::function<bool(THeaderDlg&)>& editor);
  // The definition of the file; a missing file gets the default written first.
  void Load();
  // The working definition into the file, through a temporary file and one rename.
  void Save();

  // The working definition while the editor is open or after a load.
  std::unique_ptr<THeaderDef> Rec;

private:
  std::string Filename;
};
