#include "accounts/core/statements/prprndef.h"

#include <cstring>

#include "accounts/core/statements/prhoved.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"

namespace {

enum : uint8_t { jLeft = 0, jCentre = 1, jRight = 2 };
constexpr int32_t cWhite = 0xFFFFFF;
constexpr int32_t cHeadingGrey = 0xC8C8C8;  // RGB(200,200,200)

// Cells 2 and up: the font of cell 1, the plain general font, or the general font one point
// smaller in bold.
enum class TRestFont { AsFirst, General, SmallerBold };
// Shading: cells 1 to 4 white and last year X, or cells 1 to 4 H and last year X when shaded.
enum class TShading { WhiteX, HeadingR };
// Dot leaders: not touched, as the setting says, or explicitly off.
enum class TLeaders { None, D, Off };

struct TLineLayout {
  const char* Name;
  double Height;
  int32_t Plus;  // points above the general size, cell 1
  bool Bold;     // cell 1
  TRestFont Rest;
  const char* Top;  // per cell: 'G' a line when frames are on, '1' always; the last repeats
  const char* Bot;
  TShading Shading;
  TLeaders Leaders;
  bool Double;
};

using enum TRestFont;
using enum TShading;
using enum TLeaders;

const TLineLayout cLineLayouts[] = {
    {"BLANKLINIE", 0.5, 0, false, AsFirst, "G", "G", WhiteX, None, false},
    {"OverskriftType1", 1.0, 2, true, AsFirst, "G", "G", HeadingR, None, false},
    {"OverskriftType2", 0.6, 0, true, AsFirst, "G", "G", WhiteX, None, false},
    {"OverskriftType3", 1.0, 4, true, AsFirst, "G", "G", HeadingR, None, false},
    {"OverskriftType4", 1.0, 6, true, AsFirst, "G", "G", HeadingR, None, false},
    {"OverskriftType5", 0.5, 2, true, General, "G", "G", WhiteX, D, false},
    {"OverskriftType6", 0.5, 2, true, General, "G", "1", WhiteX, Off, false},
    {"OverskriftType7", 1.0, 0, true, SmallerBold, "G", "G", HeadingR, None, false},
    {"NormType", 0.5, 0, false, AsFirst, "G", "G", WhiteX, D, false},
    {"NormType-Fed", 0.5, 0, true, AsFirst, "G", "G", WhiteX, D, false},
    {"BundType", 0.5, 0, false, AsFirst, "G", "GG1G", WhiteX, D, false},
    {"SumType", 0.5, 0, false, AsFirst, "GGG1", "GGG1", WhiteX, D, false},
    {"SumType2", 0.7, 0, true, AsFirst, "1", "1", WhiteX, D, false},
    {"SumType-Fed", 0.5, 0, true, AsFirst, "GGG1", "GGG1", WhiteX, D, false},
    {"SumType-Fed tekst", 0.5, 0, true, General, "GGG1", "GGG1", WhiteX, D, false},
    {"SumType1-Fed tekst", 0.5, 2, true, General, "GGG1", "GGG1", WhiteX, D, false},
    {"SumType1-FT-DU", 0.5, 2, true, General, "GGG1", "GGG1", WhiteX, D, true},
    {"TotalType1", 0.5, 0, false, AsFirst, "G", "GGG1", WhiteX, D, false},
    {"TotalType1-Fed", 0.5, 0, true, AsFirst, "G", "GGG1", WhiteX, D, false},
    {"TotalType1-Fed tekst", 0.5, 0, true, General, "G", "GGG1", WhiteX, D, false},
    {"TotalType1-FT-DU", 0.5, 0, true, General, "G", "GGG1", WhiteX, D, true},
    {"TotalType3-Fed tekst", 0.5, 2, true, General, "G", "GGG1", WhiteX, D, false},
    {"TotalType3-FT-DU", 0.5, 2, true, General, "G", "GGG1", WhiteX, D, true},
    {"TotalType2", 0.5, 0, false, AsFirst, "GGG1", "G", WhiteX, D, false},
    {"TotalType2-Fed", 0.5, 0, true, AsFirst, "GGG1", "G", WhiteX, D, false},
};

struct THeadingLayout {
  const char* Name;
  uint8_t Just;
  int32_t BottomLine;
};

const THeadingLayout cHeadingLayouts[] = {
    {"UDSKRIFTOVER1VENSTRE", jLeft, 1},   {"UDSKRIFTOVER1CENTER", jCentre, 1}, {"UDSKRIFTOVER2VENSTRE", jLeft, 0},
    {"UDSKRIFTOVER2CENTER", jCentre, 0}, {"UDSKRIFTOVER3VENSTRE", jLeft, 0},
};

std::vector<int32_t> LinesOf(const char* pattern, int32_t g) {
  std::vector<int32_t> lines;
  for (const char* p = pattern; *p; ++p) lines.push_back(*p == 'G' ? g : 1);
  return lines;
}

void LoadFont(const TPRPrintContext* context, TFontDesc& font, const char* nameSetting, const char* sizeSetting) {
  font = TFontDesc{};
  font.Name = PRStringSetting(context, nameSetting, "Times New Roman");
  font.SetSize(PRFontSize(PRStringSetting(context, sizeSetting, "10")));
}

}  // namespace

TfPRPrnDf::TfPRPrnDf(TPRPrintContext* context) : Context(context) {}

TfPRPrnDf::~TfPRPrnDf() { ClearSectionDefs(); }

void TfPRPrnDf::ClearSectionDefs() { SectionDefs.clear(); }

void TfPRPrnDf::LoadGeneralFont(TFontDesc& font) const { LoadFont(Context, font, "GenerelFont", "GenerelStr"); }

void TfPRPrnDf::LoadHeadingFont(TFontDesc& font) const { LoadFont(Context, font, "UdskOverFont", "UdskOverStr"); }

void TfPRPrnDf::GetHeadingSectionName(const TPRPrintContext* context, std::string& name) {
  static const char* const cTypes[] = {"Type-1", "Type-2", "Type-3", "Type-4", "Type-5"};
  const std::string typo = PRStringSetting(context, "UdskOverTypo", "Type-1");
  for (size_t i = 0; i < std::size(cTypes); ++i)
    if (typo == cTypes[i]) name = cHeadingLayouts[i].Name;
}

std::string TfPRPrnDf::GetHeadingSectionName() const {
  std::string name;
  GetHeadingSectionName(Context, name);
  return name;
}

void TfPRPrnDf::BuildSectionDefs() {
  ClearSectionDefs();
  const int32_t g = ReadGrafik(Context) ? 1 : 0;
  const bool dots = g ? false : PRBoolSetting(Context, "Udpunkt", false);
  const bool shadedLastYear = PRBoolSetting(Context, "RasterExAar", false);
  const int32_t h = g ? cHeadingGrey : cWhite;
  const int32_t x = LastYearShade(Context);

  THiPrintNT scratch;
  const auto keep = [&](const std::string& name) {
    std::unique_ptr<TObjBase> copy = scratch.FindSectionDef(name)->CreateCopy();
    SectionDefs.emplace_back(UpperStr(name), std::unique_ptr<TSectionDef>(static_cast<TSectionDef*>(copy.release())));
  };
  const char* const suffixes[] = {"_YES", "_NO"};

  for (const char* suffix : suffixes) {
    TFontDesc font;
    LoadGeneralFont(font);
    font.Name = "Arial";
    font.SetSize(14);
    font.Style = TFontDesc::fsBold;
    const std::string name = std::string("PAGEHEADER") + suffix;
    scratch.AddSectionDef(name, 3, 1.0, {cPRNoteColumnWidth, 10, 5}, {jLeft}, {font}, {false, true, false}, {0},
                          {0, 1, 0}, {0}, {0});
    keep(name);
  }
  for (const THeadingLayout& l : cHeadingLayouts)
    for (const char* suffix : suffixes) {
      TFontDesc font;
      LoadHeadingFont(font);
      font.Style = TFontDesc::fsBold;
      const std::string name = std::string(l.Name) + suffix;
      scratch.AddSectionDef(name, 1, 1.0, {10}, {l.Just}, {font}, {true}, {0}, {l.BottomLine}, {0}, {0});
      keep(name);
    }

  for (const TLineLayout& l : cLineLayouts)
    for (const char* suffix : suffixes) {
      const bool exYear = std::strcmp(suffix, "_YES") == 0;
      const uint8_t cells = exYear ? 5 : 4;
      TFontDesc first;
      LoadGeneralFont(first);
      first.SetSize(first.GetSize() + l.Plus);
      if (l.Bold) first.Style = TFontDesc::fsBold;
      TFontDesc rest = first;
      if (l.Rest != AsFirst) {
        LoadGeneralFont(rest);
        if (l.Rest == SmallerBold) {
          rest.SetSize(rest.GetSize() - 1);
          rest.Style = TFontDesc::fsBold;
        }
      }
      const std::string name = std::string(l.Name) + suffix;
      scratch.AddSectionDef(name, cells, l.Height, {5, cPRNoteColumnWidth, 2.5}, {jLeft, jCentre, jRight},
                            {first, rest}, {true, false}, LinesOf(l.Top, g), LinesOf(l.Bot, g), {g}, {g});
      const int32_t body = l.Shading == WhiteX ? cWhite : h;
      const int32_t lastYear = l.Shading == WhiteX || shadedLastYear ? x : h;
      std::vector<int32_t> shades{body};
      if (exYear) shades = {body, body, body, body, lastYear};
      scratch.ChangeSectionDefEx(name, {true, false}, {false}, shades, {0.1}, {0.1},
                                 l.Double ? std::vector<double>{0, 0, 0, 0.04} : std::vector<double>{0});
      if (l.Leaders != None)
        scratch.SetSectionDefCellFlags(name, {static_cast<uint8_t>(l.Leaders == D && dots), 0}, {'.'}, {0});
      keep(name);
    }
}

const TSectionDef* TfPRPrnDf::FindSectionDef(const std::string& fullName) const {
  const std::string key = UpperStr(fullName);
  for (const auto& [name, def] : SectionDefs)
    if (name == key) return def.get();
  return nullptr;
}

bool TfPRPrnDf::UseSectionDef(const std::string& name, THiPrintNT& hiPrint, bool exYear) {
  const std::string suffix = exYear ? "_YES" : "_NO";
  const auto copyOnce = [&](const std::string& fullName) {
    const TSectionDef* def = FindSectionDef(fullName);
    if (def && !hiPrint.FindSectionDef(fullName)) hiPrint.SectionDefs.Add(def->CreateCopy());
    return def != nullptr;
  };
  copyOnce("BLANKLINIE" + suffix);
  return copyOnce(name + suffix);
}

std::vector<std::string> TfPRPrnDf::SectionDefNames() const {
  // The variants stand in pairs, "_YES" first.
  std::vector<std::string> names;
  for (const auto& entry : SectionDefs) {
    const std::string& full = entry.first;
    if (full.size() > 4 && full.compare(full.size() - 4, 4, "_YES") == 0) names.push_back(full.substr(0, full.size() - 4));
  }
  return names;
}
