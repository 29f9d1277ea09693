// The accounts tool's view of the business module's data in the accounts.
#include "tools/kvpr/prvirk.h"

#include "accounts/core/prkundesession.h"
#include "tools/kvpr/prsumskriv.h"

const char* const cPrVirkHjaelp =
    "  --virk        åbner kunden som regnskabsmodulet, når den føres i virksomhedsmodulet: læser\n"
    "                virksomhedsdata og spejler virksomheder, mellemregningskonti og henlæggelser,\n"
    "                før --add og --set, og gemmer; skriver VirkData=indlaest|fejl|ikke_i_brug og\n"
    "                identitetstabellen VirkIdentitet[K|P1|P2].FELT for hver virksomhed med nummer\n"
    "  --sum 49      virksomheder (KOLONNE/PERSON/RÆKKE), 52 henlæggelser (Tal[KOLONNE]/PERSON/RÆKKE)\n"
    "  --opdater     også 49 virksomheder og 52 henlæggelser\n"
    "  --check       også RUTINE:NR for IsVirkTalFraVirk, IsVirkTalRegnskabFraVirk, IsVirkTalUltimoBeregnet,\n"
    "                IsVirkTalBevaegelseBeregnet, IsVirkTalPrivatFraVirk, IsHenlaeggelseFraVirk,\n"
    "                IsHenlaeggelseUltimoBeregnet, IsHenlaeggelseTilAfgangBeregnet,\n"
    "                IsUdskudtZediUltimoBeregnet, CanDeleteHenlaeggelse, IsMellemregningFraVirk\n";

namespace {

void SkrivIdentitet(const TVirkIdentitet& id, const std::string& pre, std::map<std::string, std::string>& lines) {
  lines[pre + "SENr"] = PrTekst(id.SENr);
  lines[pre + "Ejer"] = std::to_string(id.Ejer);
  lines[pre + "Faelle"] = std::to_string(id.Faelle);
  for (size_t k = 0; k < 3; ++k) {
    lines[pre + "Virksomhed[" + std::to_string(k) + "]"] = PrTekst(id.Virksomhed[k]);
    lines[pre + "Revisor[" + std::to_string(k) + "]"] = PrTekst(id.Revisor[k]);
  }
}

}  // namespace

void PrVirkAabn(TPRKundeSession& s, std::map<std::string, std::string>& lines) {
  AabnVirkData(s);
  lines["VirkData"] = !s.ZediHarVirkModul ? "ikke_i_brug" : s.VirkDataLoaded ? "indlaest" : "fejl";
  for (size_t k = 0; k < s.VirkIdentiteter.size(); ++k) {
    const TVirkIdentitet& id = s.VirkIdentiteter[k];
    if (id.Virksomhed[0].empty() && id.SENr.empty()) continue;
    const std::string navn = k == cVirkIdentitetP1 ? "P1" : k == cVirkIdentitetP2 ? "P2" : std::to_string(k);
    SkrivIdentitet(id, "VirkIdentitet[" + navn + "].", lines);
  }
}

bool PrVirkSumArt(int art, bool medNr) {
  if (art != 49 && art != 52) return false;
  if (medNr) throw EKvTool("kontoarten deles ikke i personer eller poster: " + std::to_string(art));
  return true;
}

bool PrVirkSum(TPRKundeSession& s, int art, bool both, std::map<std::string, std::string>& lines) {
  if (!PrVirkSumArt(art, false)) return false;
  if (art == 49) {
    using L = TSumVirkTalObj;
    Kind<L>(s.SumVirkTal, &s.SumVirkTalEx, s.Kunde().VirksomhedsTal.get(), [&s](bool b) { BeregnVirkTal(s, b); },
            {{"FormuePrimo", &L::GetFormuePrimo}, {"FormueUltimo", &L::GetFormueUltimo},
             {"FormueRegulering", &L::GetFormueRegulering}, {"Formuebevaegelse", &L::GetFormuebevaegelse},
             {"HaevningNetto", &L::GetHaevningNetto}, {"PrivateAndele", &L::GetPrivateAndele},
             {"SkattemaessigtResultat", &L::GetSkattemaessigtResultat},
             {"DriftsoekonomiskResultat", &L::GetDriftsoekonomiskResultat}},
            both, lines, false);
    return true;
  }
  TalKind(s.SumHenlaeggelser, s.SumHenlaeggelserEx, *s.Kunde().Henlaeggelser,
          [&s](bool b) { BeregnHenlaeggelser(s, b); }, 7, both, lines);
  return true;
}

std::function<std::string(TPRKundeSession&)> PrVirkCheck(const std::string& spec) {
  using TCheck = bool (*)(const TPRKundeSession&, int32_t);
  static const std::map<std::string, TCheck> checks = {
      {"IsVirkTalFraVirk", IsVirkTalFraVirk},
      {"IsVirkTalRegnskabFraVirk", IsVirkTalRegnskabFraVirk},
      {"IsVirkTalUltimoBeregnet", IsVirkTalUltimoBeregnet},
      {"IsVirkTalBevaegelseBeregnet", IsVirkTalBevaegelseBeregnet},
      {"IsVirkTalPrivatFraVirk", IsVirkTalPrivatFraVirk},
      {"IsHenlaeggelseFraVirk", IsHenlaeggelseFraVirk},
      {"IsHenlaeggelseUltimoBeregnet", IsHenlaeggelseUltimoBeregnet},
      {"IsHenlaeggelseTilAfgangBeregnet", IsHenlaeggelseTilAfgangBeregnet},
      {"IsUdskudtZediUltimoBeregnet", IsUdskudtZediUltimoBeregnet},
      {"CanDeleteHenlaeggelse", CanDeleteHenlaeggelse},
      {"IsMellemregningFraVirk", IsMellemregningFraVirk}};
  const size_t kolon = spec.find(':');
  auto it = checks.find(spec.substr(0, kolon));
  if (it == checks.end()) return {};
  if (kolon == std::string::npos) throw EKvTool("--check kræver RUTINE:NR: " + spec);
  const int32_t nr = PrNr(spec, spec.substr(kolon + 1));
  const TCheck check = it->second;
  return [check, nr](TPRKundeSession& s) { return check(s, nr) ? std::string("true") : std::string("false"); };
}

std::function<void(TPRKundeSession&)> PrVirkOpdater(const std::string& spec) {
  if (spec == "49") return OpdaterVirkTal;
  if (spec == "52") return OpdaterHenlaeggelser;
  return {};
}
