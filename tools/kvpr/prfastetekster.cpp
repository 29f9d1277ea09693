// The fixed texts by routine name.
#include "tools/kvpr/prfastetekster.h"

#include <map>
#include <vector>

#include "accounts/core/records/kontoarter.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/statements/opgoerelsestekster.h"
#include "tools/common/kvtool.h"

namespace {

using TTal = std::vector<int>;
using S = const TPRKundeSession&;

// An argument: its name in the help and its range.
struct TArgument {
  const char* Navn;
  int Fra, Til;
};
constexpr TArgument kArt{"ART", 0, 255}, kPkt{"PKT", 0, 255}, kGruppe{"GRUPPE", 0, 255};
constexpr TArgument kKol{"KOL", -32768, 32767}, kRaekke{"RÆKKE", -32768, 32767}, kSkNr{"SKNR", -32768, 32767};

// A routine: its arguments, a word that may follow them to set its flag, and how the text is found.
struct TRutine {
  std::vector<TArgument> Argumenter;
  std::string Flag;
  std::function<std::string(S, const TTal&, bool)> Tekst;
};

std::string Ja(bool b) { return b ? "1" : "0"; }
uint8_t B(int v) { return static_cast<uint8_t>(v); }
int16_t W(int v) { return static_cast<int16_t>(v); }

TRutine Art(std::string (*f)(uint8_t)) {
  return {{kArt}, "", [f](S, const TTal& a, bool) { return f(B(a[0])); }};
}
TRutine ArtTotal(std::string (*f)(uint8_t, bool)) {
  return {{kArt}, "ialt", [f](S, const TTal& a, bool t) { return f(B(a[0]), t); }};
}
TRutine ArtKol(std::string (*f)(uint8_t, int), TArgument kol = kKol) {
  return {{kArt, kol}, "", [f](S, const TTal& a, bool) { return f(B(a[0]), a[1]); }};
}

const std::map<std::string, TRutine>& Rutiner() {
  static const std::map<std::string, TRutine> m = {
      {"title", Art(GetInputTypeTitle)},
      {"input", ArtKol(GetInputColHeader)},
      {"header", ArtKol(GetHeaderColHeader)},
      {"expense", ArtKol(GetExpenseColHeader)},
      {"year", ArtKol(GetYearColHeader)},
      {"sum", ArtKol(GetSumColHeader)},
      {"sumrow", ArtKol(GetSumRowText, kRaekke)},
      {"s10", {{kSkNr}, "kort", [](S, const TTal& a, bool k) { return TSkemaS10Obj().GetTekst(W(a[0]), k); }}},
      {"opl", {{kPkt}, "", [](S, const TTal& a, bool) { return TOplSedObj(false).GetTekst(B(a[0])); }}},
      {"oplsknr",
       {{kPkt}, "direktoer", [](S, const TTal& a, bool d) { return std::to_string(TOplSedObj(d).GetSkNr(B(a[0]))); }}},
      {"oplgruppe",
       {{kPkt}, "", [](S, const TTal& a, bool) { return std::to_string(TOplSedObj(false).GetGruppe(B(a[0]))); }}},
      {"oplpos", {{kPkt}, "", [](S, const TTal& a, bool) { return std::to_string(GetOplSedPos(B(a[0]))); }}},
      {"gruppe", {{kGruppe, kSkNr}, "", [](S, const TTal& a, bool) { return Ja(IsSkNrInGruppe(B(a[0]), W(a[1]))); }}},
      {"position",
       {{kGruppe, kSkNr},
        "",
        [](S, const TTal& a, bool) { return std::to_string(GetSkNrPosition(B(a[0]), W(a[1]))); }}},
      {"fradragpers", {{kSkNr}, "", [](S, const TTal& a, bool) { return Ja(IsFradragPersSkNr(W(a[0]))); }}},
      {"indopg", Art(GetIndOpgTekst)},
      {"indper", Art(GetIndPerTekst)},
      {"indperind", Art(GetIndPerIndTekst)},
      {"indperfra", Art(GetIndPerFraTekst)},
      {"indkai", Art(GetIndKaITekst)},
      {"indkaiejd", Art(GetIndKaIEjdTekst)},
      {"indkaianp", Art(GetIndKaIAnpTekst)},
      {"indkairentei", Art(GetIndKaIRenteITekst)},
      {"indkairenteu", Art(GetIndKaIRenteUTekst)},
      {"indlig", Art(GetIndLigTekst)},
      {"indakt", Art(GetIndAktTekst)},
      {"foropg", ArtTotal(GetForOpgTekst)},
      {"foraktiv", Art(GetForAktivTekst)},
      {"forpassiv", ArtTotal(GetForPassivTekst)},
      {"forhensat", ArtTotal(GetForHensatTekst)},
      {"foregenkap", ArtTotal(GetForEgenkapTekst)},
      {"forgald", Art(GetForGaldTekst)},
      {"kapfor", Art(GetKapForTekst)},
      {"kapind", Art(GetKapIndTekst)},
      {"kapindzedi", {{kArt}, "", [](S s, const TTal& a, bool) { return GetKapIndZediTekst(s, B(a[0])); }}},
      {"kapindforbrug", Art(GetKapIndForbrugTekst)},
  };
  return m;
}

std::string Brug(const std::string& navn, const TRutine& r) {
  std::string t = navn;
  for (const TArgument& a : r.Argumenter) t += std::string(":") + a.Navn;
  if (!r.Flag.empty()) t += "[:" + r.Flag + "]";
  return t;
}

}  // namespace

const char* const cPrFasteTeksterHjaelp =
    "  kontoarter og overskrifter: title:ART, input, header, expense, year og sum:ART:KOL, sumrow:ART:RÆKKE\n"
    "  SK-numre: s10:SKNR[:kort], opl:PKT, oplsknr:PKT[:direktoer], oplgruppe:PKT, oplpos:PKT,\n"
    "    gruppe:GRUPPE:SKNR og fradragpers:SKNR (1 eller 0), position:GRUPPE:SKNR\n"
    "  opgørelsernes linjer, :ART: indopg indper indperind indperfra indkai indkaiejd indkaianp\n"
    "    indkairentei indkairenteu indlig indakt foraktiv forgald kapfor kapind kapindzedi kapindforbrug,\n"
    "    og med [:ialt]: foropg forpassiv forhensat foregenkap\n";

std::function<std::string(const TPRKundeSession&)> PrFastTekst(const std::string& spec) {
  TTal tal;
  const std::vector<std::string> dele = Split(spec, ':');
  const auto it = Rutiner().find(dele[0]);
  if (it == Rutiner().end()) throw EKvTool("ukendt tekstrutine: " + spec);
  const TRutine& r = it->second;
  size_t n = dele.size() - 1;
  const bool flag = !r.Flag.empty() && n == r.Argumenter.size() + 1 && dele.back() == r.Flag;
  if (flag) --n;
  if (n != r.Argumenter.size()) throw EKvTool("brug " + Brug(it->first, r) + ": " + spec);
  for (size_t i = 0; i < n; ++i)
    tal.push_back(static_cast<int>(ParseInt(dele[i + 1], r.Argumenter[i].Fra, r.Argumenter[i].Til)));
  return [&r, tal, flag](S s) { return r.Tekst(s, tal, flag); };
}
