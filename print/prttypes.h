// The cells of the page header and footer definitions, the print codes a cell text may hold,
// the stored form of a cell, and the small routines the definition editor and the line builder
// share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/objvalue.h"

// Reads the bytes of a definition file. A read beyond the end moves nothing and returns false,
// and so does every later one: what was not read keeps its value.
class TDefFileReader {
public:
  explicit TDefFileReader(const std::string& bytes) : Bytes(bytes) {}
  bool Read(void* dest, std::size_t n);
  template <class T>
  bool ReadValue(T& value) {
    T v;
    if (!Read(&v, sizeof v)) return false;
    value = v;
    return true;
  }
  bool AtEnd() const { return Ended; }

private:
  const std::string& Bytes;
  std::size_t Pos = 0;
  bool Ended = false;
};

struct TFrameLine {
  bool Show = false;
  int32_t LineWidth = 1;
  bool operator==(const TFrameLine&) const = default;
};

enum : uint8_t { fl_Left = 0, fl_Right = 1, fl_Top = 2, fl_Bottom = 3 };

class TPrtCell {
public:
  explicit TPrtCell(int32_t cellNo);

  // The 813-byte record of the current version.
  void SaveToStream(std::string& out) const;
  // One record of the given file version.
  void LoadFromStream(TDefFileReader& in, double version);

  TFontDesc Font;
  double Width = 5.0;
  bool Wrap = true;
  bool Clip = false;
  bool AutoWidth = false;
  int32_t Shades = 0xFFFFFF;
  int32_t ShadesPct = 0;
  uint8_t Adjustment = 0;
  std::string Text;
  std::string Desc;
  std::array<TFrameLine, 4> FrameArr{};
};

constexpr std::size_t cPrtCellRecordSize = 813;
constexpr std::size_t cPrtCellRecordSize101 = 557;

// The nine cells of one page kind, 1-9 in reading order (index = number - 1).
class TPrtCellList {
public:
  TPrtCell* GetCell(int32_t index) const;  // a bad index raises ERangeError
  int32_t Count() const { return static_cast<int32_t>(Cells.size()); }
  void Add(std::unique_ptr<TPrtCell> cell) { Cells.push_back(std::move(cell)); }
  void Clear() { Cells.clear(); }
  // Nine fresh cells 1..9.
  void Reset();

private:
  std::vector<std::unique_ptr<TPrtCell>> Cells;
};

struct TPrintCode {
  std::string Name;  // written into a cell as "%" + Name + "%"
  bool Visible = true;
};

class TPrintCodeList {
public:
  void AddCode(const std::string& name, bool visible) { Codes.push_back({name, visible}); }
  const TPrintCode& GetCode(int32_t index) const;  // a bad index raises ERangeError
  int32_t Count() const { return static_cast<int32_t>(Codes.size()); }
  void Clear() { Codes.clear(); }

private:
  std::vector<TPrintCode> Codes;
};

extern const char* const AdjustmentTexts[3];
extern const char* const BooleanTexts[2];

// Grey of Percent black (0..100): every component (100 - Percent) * 255 div 100.
int32_t GreyShadeColor(int32_t percent);
// (Row - 1) * 3 + Column.
int32_t HeaderCellNo(int32_t column, int32_t row);
// "Fed", "Italic", "Understreget", "Gennemstreget"; another number leaves Text as it is.
void FontStyleText(int32_t style, std::string& text);
// 1 and 2 stay, anything else is 0 (left).
uint8_t AdjustmentToIndex(int32_t value);
uint8_t IndexToAdjustment(int32_t value);
