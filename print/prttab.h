// The tab stop list a line carries, and the capabilities of a device.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "print/prtcode.h"

enum : uint8_t { tab_None = 0, tab_Left = 1, tab_Right = 2, tab_Center = 3, tab_Decimal = 4 };

struct TTabStop {
  double Position;  // cm from the left edge of the text area
  uint8_t Alignment;
  int32_t Id;
};

// Tab stops ordered by position; two stops at one position stand in the reverse order of
// their adding.
class TCodeTabObj : public TCodeBaseObj {
public:
  TCodeTabObj() = default;
  const char* ClassName() const override { return "TCodeTabObj"; }
  uint16_t GetClassId() const override { return 2260; }
  std::string AsText() const override { return "<CodeTab Object>"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  // After LastTabId: a 16-bit count, then each stop's position, alignment and id.
  void Save(TStrmDskObj& stream) const override;

  // Returns the new stop's id.
  int32_t AddTab(uint8_t alignment, double position);
  uint16_t GetTabCount() const { return static_cast<uint16_t>(Tabs.size()); }
  bool GetTab(uint16_t index, double& position, uint8_t& alignment) const;
  // The first stop at or right of Position.
  bool FindTab(int32_t& index, double& position, uint8_t& alignment) const;
  void ClearTabs() { Tabs.clear(); }
  int32_t GetLastTabId() const { return LastTabId; }
  void SetLastTabId(int32_t id) { LastTabId = id; }
  // Dest gets these stops with ids that go on from this list's LastTabId.
  void AssignTo(TCodeTabObj& dest) const;
  const std::vector<TTabStop>& GetTabs() const { return Tabs; }

private:
  void SortTabs();
  int32_t LastTabId = 0;
  std::vector<TTabStop> Tabs;
};

// The 28 capability values of a device, in the platform's order; a value the device cannot
// give is 0.
enum TDevCap : int {
  dc_DRIVERVERSION, dc_TECHNOLOGY, dc_HORZSIZE, dc_VERTSIZE, dc_HORZRES, dc_VERTRES,
  dc_LOGPIXELSX, dc_LOGPIXELSY, dc_BITSPIXEL, dc_PLANES, dc_NUMBRUSHES, dc_NUMPENS,
  dc_NUMMARKERS, dc_NUMFONTS, dc_NUMCOLORS, dc_ASPECTX, dc_ASPECTY, dc_ASPECTXY,
  dc_PDEVICESIZE, dc_CLIPCAPS, dc_SIZEPALETTE, dc_NUMRESERVED, dc_COLORRES, dc_RASTERCAPS,
  dc_CURVECAPS, dc_LINECAPS, dc_POLYGONALCAPS, dc_TEXTCAPS, dc_Count
};

struct TDevCapsRec {
  std::array<int32_t, dc_Count> Values{};
  int32_t operator[](TDevCap cap) const { return Values[static_cast<size_t>(cap)]; }
  int32_t& operator[](TDevCap cap) { return Values[static_cast<size_t>(cap)]; }
};

class TPrtCanvas;
// Fills all 28 values from the canvas's device.
void ReadDeviceCaps(const TPrtCanvas& canvas, TDevCapsRec& rec);
