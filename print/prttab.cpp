// Tab stop lists.
#include "print/prttab.h"

#include "base/numdate.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/prtcanvas.h"

int32_t TCodeTabObj::AddTab(uint8_t alignment, double position) {
  CheckWordCount(static_cast<int64_t>(Tabs.size()) + 1, "tabulatorstop");
  ++LastTabId;
  Tabs.push_back({position, alignment, LastTabId});
  SortTabs();
  return LastTabId;
}

void TCodeTabObj::SortTabs() {
  std::vector<TTabStop> sorted;
  sorted.reserve(Tabs.size());
  for (const TTabStop& t : Tabs) {
    auto at = sorted.begin();
    while (at != sorted.end() && at->Position < t.Position) ++at;
    sorted.insert(at, t);
  }
  Tabs = std::move(sorted);
}

bool TCodeTabObj::GetTab(uint16_t index, double& position, uint8_t& alignment) const {
  if (index >= Tabs.size()) return false;
  position = Tabs[index].Position;
  alignment = Tabs[index].Alignment;
  return true;
}

bool TCodeTabObj::FindTab(int32_t& index, double& position, uint8_t& alignment) const {
  for (size_t i = 0; i < Tabs.size(); ++i) {
    if (Tabs[i].Position >= position) {
      index = static_cast<int32_t>(i);
      position = Tabs[i].Position;
      alignment = Tabs[i].Alignment;
      return true;
    }
  }
  return false;
}

void TCodeTabObj::AssignTo(TCodeTabObj& dest) const {
  dest.ClearTabs();
  dest.LastTabId = LastTabId;
  for (const TTabStop& t : Tabs) dest.AddTab(t.Alignment, t.Position);
}

std::unique_ptr<TObjBase> TCodeTabObj::CreateCopy() const {
  auto c = std::make_unique<TCodeTabObj>();
  AssignTo(*c);
  return c;
}

void TCodeTabObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  static const char Letters[] = " LRCD";
  ObjWriteLine(textFile, Spaces(indent) + AsText());
  for (size_t i = 0; i < Tabs.size(); ++i) {
    std::string line = PlaceAtColumn("", std::to_string(i), 5);
    line = PlaceAtColumn(line, DumpNum(Tabs[i].Position), 12);
    const uint8_t a = Tabs[i].Alignment;
    line = PlaceAtColumn(line, a < 5 ? std::string(1, Letters[a]) : std::to_string(a), 22);
    ObjWriteLine(textFile, Spaces(indent) + line);
  }
}

void TCodeTabObj::Save(TStrmDskObj& stream) const {
  TCodeBaseObj::Save(stream);
  WriteValue(stream, LastTabId);
  WriteValue(stream, GetTabCount());
  for (const TTabStop& t : Tabs) {
    WriteValue(stream, t.Position);
    WriteValue(stream, t.Alignment);
    WriteValue(stream, t.Id);
  }
}

void ReadDeviceCaps(const TPrtCanvas& canvas, TDevCapsRec& rec) { rec = canvas.GetDeviceCaps(); }
