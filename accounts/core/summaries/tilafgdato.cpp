// Trade dates and the trades' date order.
#include "accounts/core/summaries/tilafgdato.h"

#include <map>
#include <string>

#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/objlist.h"

namespace {

// The key of the trades' date column: the date, then the position before the sort, both padded
// on the left so that the texts sort by value and equal dates by position.
class TVPapirTilAfgSortObj : public TObjListSortBase {
public:
  explicit TVPapirTilAfgSortObj(const TObjList& handler) {
    for (int32_t i = 0; i < handler.GetCount(); ++i) Position[handler.GetItem(i)] = i;
  }
  const char* ClassName() const override { return "TVPapirTilAfgSortObj"; }
  std::string GetSortKey(const TObjBase* item) const override {
    const auto* h = dynamic_cast<const TVPapirTilAfgObj*>(item);
    KV_REQUIRE(h != nullptr, "the trade list holds an item that is no trade");
    return FormatIntWidth(h->Dato, 12) + FormatIntWidth(Position.at(item), 10);
  }

private:
  std::map<const TObjBase*, int32_t> Position;
};

}  // namespace

int32_t DayNumToStDate(uint16_t dayNum) {
  uint16_t d, m, y;
  DecodeDateNum(dayNum, d, m, y);
  return DMYToStDate(d, m, y);
}

void SortTilAfgByDate(const TObjList& liste, int32_t i) {
  auto* v = dynamic_cast<TVPapirObj*>(liste.GetItem(i));
  KV_REQUIRE(v != nullptr, "the list holds no securities record there");
  if (!v->Handler || v->Handler->GetCount() == 0) return;
  TObjList& handler = *v->Handler;
  TObjBase* pladsholder = handler.GetItem(0);
  handler.Delete(0);
  try {
    handler.SortBy(TVPapirTilAfgSortObj(handler), true);
  } catch (...) {
    handler.Insert(0, pladsholder);
    throw;
  }
  handler.Insert(0, pladsholder);
}
