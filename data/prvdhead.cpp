// Customer container header: items, kinds, versions; earlier years' file names.
#include "data/prvdhead.h"

#include <algorithm>
#include <array>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/substrinstr.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"
#include "platform/sharefile.h"

#include <sys/stat.h>

namespace {

constexpr const char* ContainerMark = PrvdContainerMark;

uint16_t LastVersion = 100;

// Raises ESSISTooLong when the header would not fit.
std::string JoinItems(const std::vector<std::string>& items) {
  TSubStrInStr header(PrvdHeaderSeparatorText, "", PrvdHeaderMaxLen);
  header.SetCount(static_cast<int32_t>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) header.SetSubStr(static_cast<uint8_t>(i), items[i]);
  return header.GetText();
}

// The first three characters as an unsigned number; false when they are not one.
bool ThreeDigitNumber(const std::string& item, uint16_t& value) {
  const std::string head = item.substr(0, 3);
  if (head.empty()) return false;
  uint16_t v = 0;
  for (char c : head) {
    if (c < '0' || c > '9') return false;
    v = static_cast<uint16_t>(v * 10 + (c - '0'));
  }
  value = v;
  return true;
}

int DigitValue(const std::string& digit) {
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
    throw Exception("'" + digit + "' is not a valid integer value");
  return digit[0] - '0';
}

std::string AddSlash(const std::string& folder) {
  if (!folder.empty() && folder.back() == '/') return folder;
  return folder + "/";
}

bool Exists(const std::string& path) {
  struct stat st{};
  return stat(PlatformResolveCase(path).c_str(), &st) == 0;
}

}  // namespace

std::vector<std::string> SplitHeaderItems(const std::string& header, std::string_view separator) {
  return TSubStrInStr(separator, header, PrvdHeaderMaxLen).Parts;
}

namespace {

// The items of the header split last: an open and a save read the one header several times (its
// kind, its layout, each block's version). A header that does not split keeps nothing.
const std::vector<std::string>& HeaderItems(const std::string& header, std::string_view separator) {
  struct TSidste {
    bool Har = false;
    std::string Header, Separator;
    std::vector<std::string> Items;
  };
  thread_local TSidste sidste;
  if (!sidste.Har || sidste.Header != header || sidste.Separator != separator) {
    std::vector<std::string> items = SplitHeaderItems(header, separator);
    sidste.Har = false;
    sidste.Header = header;
    sidste.Separator = separator;
    sidste.Items = std::move(items);
    sidste.Har = true;
  }
  return sidste.Items;
}

}  // namespace

uint8_t GetBlockKind(const std::string& blockName) {
  if (blockName == "OPERATOERLIST") return BlockKindOperatoer;
  if (blockName == "STAMDATA") return BlockKindStamdata;
  if (blockName == "SKATKUNDE" || blockName == "UNDERSKUD") return BlockKindSkat;
  if (blockName == "VIRKKUNDE") return BlockKindVirk;
  if (blockName == "PRKUNDE") return BlockKindPr;
  if (blockName == "DØDSBO") return BlockKindDoedsbo;
  if (blockName == "LBNRKOMMENTAR") return BlockKindLbnr;
  if (blockName == "OVERFOERSEL") return BlockKindOverfoersel;
  return BlockKindAndet;
}

bool IsKundeFilBlokNavn(std::string_view name) {
  return std::find(KundeFilBlokNavne.begin(), KundeFilBlokNavne.end(), name) != KundeFilBlokNavne.end();
}

std::string BuildHeaderStr(const std::string& description) {
  std::vector<std::string> items = {ContainerMark, "100", "NORM"};
  for (std::size_t kind = 1; kind <= 9; ++kind) items.push_back(std::to_string(PrvdBlockVersions[kind]));
  items.push_back(description);
  return JoinItems(items);
}

bool ReadHeaderInfo(const std::string& header, uint8_t kind, uint16_t& version,
                    std::string& description, uint8_t& fileType, std::string_view separator) {
  description.clear();
  version = 100;
  fileType = PrvdFileNorm;
  const std::vector<std::string>& items = HeaderItems(header, separator);
  if (items.size() < 2 || items[0].substr(0, 11) != ContainerMark) return false;
  if (kind == BlockKindContainer) {
    uint16_t v = 0;
    if (!ThreeDigitNumber(items[1], v)) {
      version = 0;
      return false;
    }
    version = v;
  }
  if (items.size() < 3) return false;
  if (items[2] == "NORM") fileType = PrvdFileNorm;
  else if (items[2] == "SYST") fileType = PrvdFileSyst;
  else return false;
  if (items.size() > 3) {
    if (kind != BlockKindContainer) {
      if (items.size() < static_cast<std::size_t>(kind) + 3) {
        version = 100;
      } else {
        uint16_t v = 0;
        version = ThreeDigitNumber(items[kind + 2], v) ? v : 0;
      }
    }
    description = items.back();
  }
  return true;
}

bool IsVersionAccepted(uint16_t version, uint8_t kind) {
  switch (kind) {
    case BlockKindStamdata:
    case BlockKindSkat:
    case BlockKindDoedsbo:
      return version >= 100 && version <= 120;
    case BlockKindPr: {
      static constexpr uint16_t accepted[] = {100, 110, 115, 120, 125, 130, 135, 140,
                                              145, 150, 151, 155, 160, 165, 170, 175,
                                              180, 185, 190, 195, 200, 205, 210};
      return std::find(std::begin(accepted), std::end(accepted), version) != std::end(accepted);
    }
    case BlockKindContainer:
    case BlockKindOperatoer:
    case BlockKindAndet:
    case BlockKindVirk:
    case BlockKindLbnr:
    case BlockKindOverfoersel:
      return version == 100;
    default:
      return false;
  }
}

bool AcceptHeader(const std::string& header, uint8_t kind, uint16_t& version) {
  std::string description;
  uint8_t fileType = 0;
  const bool valid = ReadHeaderInfo(header, kind, version, description, fileType);
  return valid && IsVersionAccepted(version, kind);
}

bool ReadFileBlockVersions(const std::string& fileName, std::array<int16_t, 10>& versions) {
  try {
    TPrvdStrmObj s;
    s.OpenReadOnly(fileName);
    TStreamCloser closer(s);
    const std::string header = TPrivDataObj::ReadUserStr(s);
    if (header.empty()) return false;
    for (uint8_t kind = 0; kind < versions.size(); ++kind) {
      uint16_t version = 100;
      std::string description;
      uint8_t fileType = PrvdFileNorm;
      ReadHeaderInfo(header, kind, version, description, fileType);
      versions[kind] = static_cast<int16_t>(version);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TPrvdLayout ReadHeaderLayout(const std::string& header, int skipKind) {
  TPrvdLayout layout;
  const std::vector<std::string>& items = HeaderItems(header, PrvdHeaderSeparatorText);
  uint16_t v = 0;
  if (items.size() > 1 && ThreeDigitNumber(items[1], v) && v > PrvdBlockVersions[BlockKindContainer])
    layout.Newer = true;
  // Thirteen items name every kind this program knows and the description.
  if (items.size() > 13) layout.Newer = true;
  for (uint8_t kind = 1; kind <= 9; ++kind) {
    const std::size_t index = kind + 2u;
    if (index + 1 >= items.size()) continue;
    layout.Items[kind] = items[index];
    if (!ThreeDigitNumber(items[index], v)) {
      layout.Unreadable[kind] = true;
    } else if (v > PrvdBlockVersions[kind]) {
      if (kind != skipKind) layout.Newer = true;
    } else if (!IsVersionAccepted(v, kind)) {
      layout.Unreadable[kind] = true;
    }
  }
  return layout;
}

std::string SetHeaderKindVersion(const std::string& header, uint8_t kind, uint16_t version) {
  std::vector<std::string> items = HeaderItems(header, PrvdHeaderSeparatorText);
  if (items.empty()) throw ERangeError("SetHeaderKindVersion: header has no items");
  if (kind > 9) throw ERangeError("SetHeaderKindVersion: block kind " + std::to_string(kind));
  const std::size_t count = items.size();
  const std::string description = items.back();
  items.resize(13);
  for (std::size_t k = 1; k <= 9; ++k) {
    const std::size_t index = k + 2;
    if (index + 1 >= count) items[index] = std::to_string(PrvdBlockVersions[k]);
  }
  items[12] = description;
  items[kind == BlockKindContainer ? 1 : kind + 2] = std::to_string(version);
  return JoinItems(items);
}

namespace {

// A header of all thirteen items (every save's after the first) with item Index replaced, as the
// split and join of SetHeaderKindVersion give it, without them; false for any other header.
bool SetItemOfFullHeader(const std::string& header, std::size_t index, const std::string& value, std::string& out) {
  constexpr std::size_t cItems = 13;
  std::array<std::size_t, cItems + 1> start{};  // where each item begins; one past the end last
  std::size_t count = 1;
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == PrvdHeaderSeparator) {
      if (count == cItems) return false;
      start[count++] = i + 1;
    }
  if (header.empty() || count != cItems) return false;
  start[cItems] = header.size() + 1;
  const auto item = [&](std::size_t j) {
    return std::string_view(header).substr(start[j], start[j + 1] - 1 - start[j]);
  };
  // The join's limit: the separators and each item's characters.
  std::size_t len = cItems - 1;
  for (std::size_t j = 0; j < cItems; ++j) len += Cp1252Length(j == index ? std::string_view(value) : item(j));
  if (len > PrvdHeaderMaxLen) throw ESSISTooLong("SetSubStr:String too long");
  out.assign(header, 0, start[index]);
  out += value;
  out.append(header, start[index + 1] - 1);
  return true;
}

}  // namespace

std::string StampHeaderKindVersion(const std::string& header, uint8_t kind) {
  if (kind > 9) throw ERangeError("StampHeaderKindVersion: block kind " + std::to_string(kind));
  std::string stamped;
  if (SetItemOfFullHeader(header, kind == BlockKindContainer ? 1 : kind + 2u, std::to_string(PrvdBlockVersions[kind]),
                          stamped))
    return stamped;
  return SetHeaderKindVersion(header, kind, PrvdBlockVersions[kind]);
}

uint16_t GetLastBlockVersion() { return LastVersion; }
void SetLastBlockVersion(uint16_t version) { LastVersion = version; }

int PrevYearDigit(const std::string& digit) {
  const int d = DigitValue(digit) - 1;
  return d < 0 ? 9 : d;
}

int YearDigitBack(const std::string& digit, int count) {
  int d = DigitValue(digit);
  for (int i = 0; i < count; ++i) d = d == 0 ? 9 : d - 1;
  return d;
}

std::string PrevYearFileBase(const std::string& stem, const std::string& folder,
                             const std::string& digit, int year) {
  return AddSlash(AddSlash(folder) + std::to_string(year - 1)) + stem + "." +
         std::to_string(PrevYearDigit(digit)) + "D";
}

std::string YearFileBase(const std::string& stem, const std::string& folder,
                         const std::string& digit, int targetYear, int year) {
  return AddSlash(AddSlash(folder) + std::to_string(targetYear)) + stem + "." +
         std::to_string(YearDigitBack(digit, year - targetYear)) + "D";
}

bool PrevYearFileExists(const std::string& stem, const std::string& folder,
                        const std::string& digit, int year) {
  return Exists(PrevYearFileBase(stem, folder, digit, year) + "1");
}

bool YearFileExists(const std::string& stem, const std::string& folder, const std::string& digit,
                    int targetYear, int year) {
  return Exists(YearFileBase(stem, folder, digit, targetYear, year) + "1");
}

void ListPrevYearFiles(const std::string& stem, const std::string& folder,
                       const std::string& digit, std::vector<std::string>& list, int year) {
  const std::string base = PrevYearFileBase(stem, folder, digit, year);
  const std::string name = stem + "." + std::to_string(PrevYearDigit(digit)) + "D";
  for (int n = 1; n <= 9; ++n)
    if (Exists(base + std::to_string(n))) list.push_back(name + std::to_string(n));
}

void ListYearFiles(const std::string& stem, const std::string& folder, const std::string& digit,
                   std::vector<std::string>& list, int targetYear, int year) {
  const std::string base = YearFileBase(stem, folder, digit, targetYear, year);
  const std::string name = stem + "." + std::to_string(YearDigitBack(digit, year - targetYear)) + "D";
  for (int n = 1; n <= 9; ++n)
    if (Exists(base + std::to_string(n))) list.push_back(name + std::to_string(n));
}
