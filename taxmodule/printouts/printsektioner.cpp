// The standard section styles of the tax printouts.
#include <sstream>

#include "base/regini.h"
#include "base/sysregi.h"
#include "taxmodule/printouts/printglobal.h"

// One style: widths in cm; justification L/C/R per cell; fonts by index (one for all, or one per
// cell); auto width x/- per cell; lines "T 1 1; B 1 1; L ..; R .." or "-"; cell attributes
// "switches a/b; shade g-" or "-" (then the engine's defaults stay).
struct TStil {
  const char* Navn;
  int Celler;
  std::vector<double> Bredder;
  const char* Just;
  std::vector<int> Fonte;
  double Hoejde;
  const char* Auto;
  const char* Linjer;
  const char* Attributter;
};

namespace {

// "SideOverskrift", then the 65 styles of DefineSektioner, then the four short-column styles.
const std::vector<TStil>& Katalog() {
  static const std::vector<TStil> k = {
    {"SideOverskrift", 2, {19.9, 0.1}, "LL", {0, 2}, 0.5, "xx", "-", "-"},
    {"cAfsnitOvrLeft", 1, {20}, "L", {1}, 0.4, "x", "-", "-"},
    {"cAfsnitOvrLeftRight", 2, {10, 10}, "LR", {1}, 0.4, "x-", "-", "-"},
    {"cAfsnitOvrTekstRbXxFelt", 4, {15.5, 1, 2.5, 1}, "LRRR", {1}, 0.4, "x---", "-", "switches 1/0; shade ----"},
    {"cAfsnitOvrTekstRbXxFelt2", 4, {1.5, 15, 2.5, 1}, "LLLL", {1}, 0.4, "x---", "-", "-"},
    {"AfsnitOvrRubrikTekst", 2, {1.5, 18.5}, "LL", {1}, 0.4, "-x", "-", "-"},
    {"LineBelobK1", 2, {17.5, 2.5}, "LR", {2}, 0.45, "x-", "-", "switches 1/0; shade --"},
    {"LineBelobK1K2", 3, {15, 2.5, 2.5}, "LRR", {2}, 0.45, "x--", "-", "switches 1/0; shade ---"},
    {"LineTekst", 1, {20}, "L", {2}, 0.45, "x", "-", "switches 1/0; shade -"},
    {"LineKommune", 2, {3, 15}, "LL", {2}, 0.45, "x-", "-", "-"},
    {"LineAdresse", 1, {20}, "L", {2}, 0.45, "x", "-", "-"},
    {"UnderskriftSektionFod", 1, {20}, "L", {3}, 0.45, "x", "-", "-"},
    {"LineMindreSkrift", 2, {1.5, 17.5}, "LL", {3}, 0.4, "-x", "-", "-"},
    {"LineMindreSkriftUDLL", 3, {1.5, 4, 8}, "LLL", {3}, 0.4, "--x", "-", "-"},
    {"LineMindreSkriftDK", 4, {1.5, 4, 1, 7}, "LLLL", {3}, 0.4, "---x", "-", "-"},
    {"cFelt2", 5, {1.5, 15, 2.5, 1, 1}, "RLRRR", {3}, 0.4, "-x---", "-", "-"},
    {"AfsnitBelobFelt", 3, {16.5, 2.5, 1}, "LRR", {1}, 0.45, "x--", "-", "-"},
    {"cAfsnitOvr2TalKolonner", 3, {15, 2.5, 2.5}, "LRR", {1}, 0.45, "x--", "-", "switches 1/0; shade ---"},
    {"LineOvrK4", 5, {10, 2.5, 2.5, 2.5, 2.5}, "LCCCC", {2}, 0.45, "x----", "-", "switches 1/0; shade -----"},
    {"LineBelobK4", 5, {10, 2.5, 2.5, 2.5, 2.5}, "LRRRR", {2}, 0.45, "x----", "-", "switches 1/0; shade -----"},
    {"AfsnitOverskriftTekst", 6, {10.5, 1, 2.5, 2.5, 2.5, 1}, "LCCCCC", {1}, 0.45, "x-----", "-", "switches 1/0; shade ------"},
    // The label cell holds "Arbejdsmarkedsbidrag" on one line; the third cell gives up the room.
    {"LineBeregningBelobK1K2", 5, {4, 5, 4, 2.5, 2.5}, "LLLRR", {2}, 0.45, "-xx--", "-", "switches 1/0; shade -----"},
    {"LineBeregningBelobK1ogK2", 5, {5, 4.5, 4.5, 2.5, 2.5}, "LLLRR", {2}, 0.45, "-xx--", "-", "switches 1/0; shade -----"},
    {"OverskriftCenterGraa", 2, {20, 0.01}, "CC", {1, 2}, 0.45, "xx", "T 1 1; B 1 1; L 1 1; R 1 1", "switches 0/0; shade gg"},
    {"LineAfsnitsBundstreg", 1, {20}, "L", {2}, 0.01, "x", "T 1", "-"},
    {"BemaerkningerTop", 1, {20}, "L", {2}, 0.45, "x", "T 1; L 1; R 1", "-"},
    {"Bemaerkninger", 1, {20}, "L", {2}, 0.45, "x", "L 1; R 1", "-"},
    {"LineBopael", 2, {3, 15}, "LL", {2}, 0.45, "-x", "T 1 1; L 1 1; R 1 1", "-"},
    {"cLineAegteskabeligStatus", 2, {8.5, 8}, "LL", {2}, 0.45, "-x", "T 1 1; L 1 0; R 1 1", "-"},
    {"cLineAegteskabeligStatusFod", 2, {8.5, 8}, "LL", {2}, 0.01, "-x", "T 1 1", "-"},
    {"LineBelobFelt", 3, {16.5, 2.5, 1}, "LRR", {2}, 0.45, "x--", "T 1 1 1; L 1 1 1; R 0 0 1", "switches 1/0; shade --g"},
    {"cLine2TalKolonner", 3, {15, 2.5, 2.5}, "LRR", {2}, 0.45, "x--", "T 1 1 1; L 1 1 1; R 0 0 1", "switches 1/0; shade ---"},
    {"LineRkBelobFelt", 4, {15.5, 1, 2.5, 1}, "LRRR", {2}, 0.45, "x---", "T 1 1 1 1; L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade ---g"},
    {"cLineRkBelobFelt2", 4, {1.5, 15, 2.5, 1}, "RLRR", {3}, 0.4, "-x--", "T 1 1 1 1; L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade g---"},
    {"cLineRkBelobFelt3", 4, {1.5, 15, 2.5, 1}, "RLRR", {3}, 0.4, "-x--", "L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade g---"},
    {"cLineRkBelobFelt4", 4, {1.5, 15, 2.5, 1}, "RLRR", {3}, 0.4, "-x--", "T 1 1 1 1; L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade g---"},
    {"LineRkTextFelt", 4, {15.5, 1, 2.5, 1}, "LRLR", {2}, 0.45, "x---", "T 1 1 1 1; L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade ---g"},
    {"Sumkontrol", 4, {14, 2.5, 2.5, 1}, "LRRR", {2}, 0.45, "x---", "T 1 1 1 1; B 1 1 1 1; L 1 1 1 1; R 0 0 0 1", "switches 1/0; shade ---g"},
    {"SumkontrolTop", 4, {14, 2.5, 2.5, 1}, "RRRR", {1}, 0.4, "x---", "-", "-"},
    {"SektionGraaTekstTalFelt", 4, {1.5, 15, 2.5, 1}, "RLRR", {3}, 0.4, "-x--", "T 1 1 1 1; L 1 0 0 0; R 1 1 1 1", "switches 1/0; shade g---"},
    {"SektionFelt", 4, {1.5, 15, 2.5, 1}, "RLRR", {3}, 0.4, "-x--", "-", "-"},
    {"SektionFelt_2", 4, {1.5, 15, 2.5, 1}, "RLRR", {2}, 0.4, "-x--", "-", "-"},
    {"Line3BelobFelt", 6, {10.5, 1, 2.5, 2.5, 2.5, 1}, "LRRRRR", {2}, 0.45, "x-----", "T 1 1 1 1 1 1; L 1 0 0 0 0 1; R 1 1 1 1 0 1", "switches 1/0; shade -----g"},
    {"UnderskriftSektionTop", 3, {3, 11, 5}, "LLL", {2}, 0.4, "-x-", "T 1 1 1; L 1 0 0; R 0 0 1", "-"},
    {"UnderskriftSektionTopMed4Kol", 4, {3, 9, 3, 3}, "LLLL", {2}, 0.45, "-x--", "T 1 1 1 1; L 1 0 0 0; R 0 0 0 1", "-"},
    {"DatoUnderskriftTlfogTlfArb", 4, {3, 9, 3, 3}, "LLLL", {2}, 0.45, "-x--", "L 1 0 0 0; R 0 0 0 1", "-"},
    {"UnderskriftSektionMid", 3, {3, 11, 5}, "LLL", {2}, 0.45, "-x-", "L 1 0 0; R 0 0 1", "-"},
    {"cDatoUnderskriftTlf", 3, {3, 11, 5}, "LLL", {2}, 0.45, "-x-", "L 1 0 0; R 0 0 1", "-"},
    {"UnderskriftSektionBund", 1, {19}, "L", {2}, 0.01, "x", "B 1; L 1; R 1", "-"},
    {"cArbjedsOpl3KolTop", 3, {3.2, 15.8, 1}, "LLR", {2}, 0.01, "-x-", "T 1 1 1; L 1 1 1; R 1 1 1", "switches 0/1; shade --g"},
    {"cArbjedsOpl3Kol", 3, {3.2, 15.8, 1}, "LLR", {2}, 0.45, "-x-", "T 0 0 1; B 0 0 1; L 1 1 1; R 1 1 1", "switches 0/1; shade --g"},
    {"SektionPeriodeFraTil", 7, {6.5, 1, 4, 1, 4, 2.5, 1}, "LLLLLLL", {2}, 0.45, "x------", "T 1 1 1 1 1 1 1; L 1 0 0 0 0 1 1; R 1 0 1 0 0 0 1", "switches 0/0; shade -----gg"},
    {"SektionTekstTalGraaGraa", 4, {14, 2.5, 2.5, 1}, "LRRR", {2}, 0.45, "x---", "T 1 1 1 1; L 1 0 1 1; R 1 0 0 1", "switches 1/0; shade --gg"},
    {"LineBoxK1", 2, {12.5, 7.5}, "LL", {2}, 0.45, "x-", "T 0 1; R 1 1", "-"},
    {"LineBoxK2", 3, {12.5, 5, 2.5}, "LLR", {2}, 0.45, "x--", "T 0 1 1; R 1 0 1", "-"},
    {"LineBoxK3", 3, {12.5, 2, 5.5}, "LLR", {2}, 0.45, "x--", "T 0 1 1; R 1 0 1", "-"},
    {"LineBoxK4", 4, {11.5, 5, 2.5, 1}, "LLRR", {2}, 0.45, "x---", "T 0 1 1 1; R 1 1 0 1", "switches 0/1; shade ---g"},
    {"LineBoxBundstreg", 2, {12.5, 7.5}, "LR", {2}, 0.01, "x-", "T 0 1", "-"},
    {"LineBoxBundstregK4", 4, {11.5, 5, 2.5, 1}, "LRRR", {2}, 0.01, "x---", "T 0 1 1 1", "-"},
    {"LineBelobTopstregK1", 3, {15, 2.5, 2.5}, "LLL", {2}, 0.01, "x--", "T 0 1 0", "-"},
    {"LineBelobTopstregK2", 3, {15, 2.5, 2.5}, "LLL", {2}, 0.01, "x--", "T 0 0 1", "-"},
    {"LineBelobTopstregK1K2", 3, {15, 2.5, 2.5}, "LLL", {2}, 0.01, "x--", "T 0 1 1", "-"},
    {"cLineBelobTopstregK4_1", 5, {10, 2.5, 2.5, 2.5, 2.5}, "LLLLL", {2}, 0.01, "x----", "T 0 1 1 1 1", "-"},
    {"cLineBelobTopstregK4", 5, {10, 2.5, 2.5, 2.5, 2.5}, "LLLLL", {2}, 0.01, "x----", "T 0 1 0 0 0", "-"},
    {"c3Koll", 3, {10, 7.5, 2.5}, "LLR", {2}, 0.4, "x--", "-", "-"},
    {"c5Koll", 3, {7.5, 1, 2.5}, "LLL", {2}, 0.4, "--x", "-", "-"},
    {"LineKorte2Koll", 2, {10, 2}, "LR", {2}, 0.45, "--", "T 1 1; B 1 1; L 1 1; R 1 1", "switches 1/0; shade --"},
    {"LineKorte3Koll", 3, {10, 2, 2}, "LRR", {2}, 0.45, "---", "T 1 1 1; B 1 1 1; L 1 1 1; R 1 1 1", "-"},
    {"LineKorte5Koll", 5, {10, 2, 2, 2, 2}, "LRRRR", {2}, 0.45, "-----", "T 1 1 1 1 1; B 1 1 1 1 1; L 1 1 1 1 1; R 1 1 1 1 1", "-"},
    {"Korte5Koll", 5, {10, 2, 2, 2, 2}, "LRRRR", {2}, 0.45, "-----", "-", "switches 1/0; shade -----"},
  };
  return k;
}
constexpr std::size_t cSektionerFra = 1, cKorteFra = 66;

std::vector<int32_t> Linjer(const std::string& spec, char art) {
  std::istringstream in(spec);
  std::string del;
  while (std::getline(in, del, ';')) {
    std::istringstream d(del);
    char a = 0;
    d >> a;
    if (a != art) continue;
    std::vector<int32_t> v;
    for (int32_t w; d >> w;) v.push_back(w);
    return v;
  }
  return {0};
}

}  // namespace

void TPrintGlobal::DefinerStil(const TStil& s, bool grafik) {
  const int n = s.Celler;
  std::vector<uint8_t> just;
  std::vector<bool> autoW;
  for (int i = 0; i < n; ++i) {
    const char j = s.Just[i];
    just.push_back(j == 'L' ? 0 : j == 'C' ? 1 : 2);
    autoW.push_back(s.Auto[i] == 'x');
  }
  std::vector<TFontDesc> fonte;
  for (int f : s.Fonte) fonte.push_back(GetFont(f));
  std::string linjer = s.Linjer;
  std::string attr = s.Attributter;
  const bool graa = std::string(s.Navn) == "OverskriftCenterGraa";
  if (graa && !grafik) {
    linjer = "-";
    attr = "switches 0/0; shade --";
  }
  HiPrint->AddSectionDef(s.Navn, static_cast<uint8_t>(n), s.Hoejde, s.Bredder, just, fonte, autoW, Linjer(linjer, 'T'),
                         Linjer(linjer, 'B'), Linjer(linjer, 'L'), Linjer(linjer, 'R'));
  if (attr == "-") return;
  // "switches a/b; shade ..."
  const auto sw = attr.find("switches ");
  const bool a = attr[sw + 9] == '1', b = attr[sw + 11] == '1';
  const std::string skygger = attr.substr(attr.find("shade ") + 6);
  std::vector<int32_t> shades;
  for (char c : skygger) shades.push_back(c == 'g' ? GraaFarve : HvidFarve);
  HiPrint->ChangeSectionDef(s.Navn, {a}, {b}, shades, {0.1}, {0.1});
}

void TPrintGlobal::DefineSideOverskrift() { DefinerStil(Katalog()[0], true); }

void TPrintGlobal::DefineSektioner() {
  const bool grafik =
      ReadBoolSetting(0, "", 1, "Print", "Grafik", GetWinDir() + GetDefaultIniName(), "Print", "Grafik", false, true);
  for (std::size_t i = cSektionerFra; i < cKorteFra; ++i) DefinerStil(Katalog()[i], grafik);
}

void TPrintGlobal::DefineKorteKolonner() {
  for (std::size_t i = cKorteFra; i < Katalog().size(); ++i) DefinerStil(Katalog()[i], true);
}
