// Block ownership in the customer file.
#include "data/blokejer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "base/strmmark.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"

namespace {

// The raw bytes of every foreign block, by its stored name.
bool FremmedeBlokke(const std::string& fileName, std::map<std::string, std::string>& blokke) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TStrmTailRec trailer{};
  if (data.size() < sizeof trailer) return false;
  std::memcpy(&trailer, data.data() + data.size() - sizeof trailer, sizeof trailer);
  const int64_t tailPos = trailer.TailPos;
  if (tailPos < 0 || tailPos > static_cast<int64_t>(data.size() - sizeof trailer)) return false;

  struct TMark {
    std::string Name;
    int64_t Pos;
  };
  std::vector<TMark> marks;
  try {
    TPrvdStrmObj s;
    s.OpenReadOnly(fileName);
    if (!s.HasTail()) {
      s.CloseStrm();
      return false;
    }
    TStrmBookMarks& bm = s.GetBookMarks();
    for (int32_t i = 0; i < bm.GetCount(); ++i) {
      const TStrmBookMark* m = bm.GetBookMark(i);
      marks.push_back({m->GetName(), m->Position});
    }
    s.CloseStrm();
  } catch (const std::exception&) {
    return false;
  }
  std::vector<int64_t> ends;
  for (const TMark& m : marks) ends.push_back(m.Pos);
  ends.push_back(tailPos);
  std::sort(ends.begin(), ends.end());
  for (const TMark& m : marks) {
    if (m.Pos < 0 || m.Pos >= tailPos) return false;
    if (IsSkatBlok(m.Name)) continue;
    const int64_t end = *std::upper_bound(ends.begin(), ends.end(), m.Pos);
    blokke[m.Name] = data.substr(static_cast<std::size_t>(m.Pos), static_cast<std::size_t>(end - m.Pos));
  }
  return true;
}

}  // namespace

bool IsSkatBlok(const std::string& blockName) {
  switch (GetBlockKind(blockName)) {
    case BlockKindOperatoer:
    case BlockKindStamdata:
    case BlockKindSkat:
    case BlockKindDoedsbo:
    case BlockKindLbnr:
    case BlockKindOverfoersel:
      return true;
    default:
      return false;
  }
}

bool SammeFremmedeBlokke(const std::string& fileA, const std::string& fileB) {
  std::map<std::string, std::string> a, b;
  return FremmedeBlokke(fileA, a) && FremmedeBlokke(fileB, b) && a == b;
}
