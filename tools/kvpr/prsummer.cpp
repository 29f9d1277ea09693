// The accounts tool's view of the summaries.
#include "tools/kvpr/prsummer.h"

#include <utility>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfelter.h"
#include "tools/kvpr/prformue.h"
#include "tools/kvpr/prsumskriv.h"

const char* const cPrSummerHjaelp =
    "  --sum ART     hver celle i kontoartens summer, KOLONNE/PERSON/RÆKKE (række 0 er totalen);\n"
    "                med --both også sidste års, Ex.KOLONNE/PERSON/RÆKKE. Arter: 23 bank, 24 bankrenter,\n"
    "                27 tilgodehavender, 28 anden gæld, 29 kontanter, 30 ubeskattet indkomst, 31 forbrug\n"
    "  --check RUTINE:NR  svaret fra et af indtastningens tjek af post NR: RUTINE:NR=true|false,\n"
    "                beskederne på stderr. Rutiner: CanDeleteBankMlm, CanDeleteKontant,\n"
    "                CanDeleteTilgodehavende, CanDeleteAndenGaeld, KontrollerStudielaanRente,\n"
    "                ErRenteSpecificeret, ErStudielaan\n"
    "  --opdater ART kontoartens opdatering før gem: 24 nettorenterne fra rentespecifikationerne\n";

namespace {

template <class L>
TKolonner<L> Saldi() {
  return {{"FormuePrimo", &L::GetFormuePrimo}, {"FormueRegulering", &L::GetFormueRegulering},
          {"FormueUltimo", &L::GetFormueUltimo}};
}

template <class L>
TKolonner<L> FremmedKap() {
  TKolonner<L> k = Saldi<L>();
  k.emplace_back("SelvangivelseRente", &L::GetSelvangivelseRente);
  return k;
}

int32_t Nr(const std::string& spec, const std::string& tal) {
  try {
    return static_cast<int32_t>(ParseInt(tal, -1000000, 1000000));
  } catch (const EKvTool&) {
    throw EKvTool("ugyldigt nummer: " + spec);
  }
}

}  // namespace

void PrSumValg(const std::string& spec, int& art, std::optional<int>& n) {
  const size_t kolon = spec.find(':');
  art = Nr(spec, spec.substr(0, kolon));
  n.reset();
  if (PrFormueSumArt(art, kolon != std::string::npos)) {
    if (kolon != std::string::npos) n = Nr(spec, spec.substr(kolon + 1));
    return;
  }
  if (art != 23 && art != 24 && (art < 27 || art > 31)) throw EKvTool("kvpr summerer ikke kontoart " + spec);
  if (kolon != std::string::npos) throw EKvTool("kontoarten deles ikke i personer eller poster: " + spec);
}

void PrSum(TPRKundeSession& s, int art, std::optional<int> n, bool both, std::map<std::string, std::string>& lines) {
  if (PrFormueSum(s, art, n, both, lines)) return;
  TRKundeObj& k = s.Kunde();
  auto run = [&](auto beregn) { return [&s, beregn](bool b) { beregn(s, b); }; };
  switch (art) {
    case 23: {
      using L = TSumBankMlmObj;
      Kind<L>(s.SumBankMlm, &s.SumBankMlmEx, k.BankKonti.get(), run(BeregnBankMlm),
              {{"FormuePrimo", &L::GetFormuePrimo}, {"FormueUltimo", &L::GetFormueUltimo},
               {"FormueRegulering", &L::GetFormueRegulering},
               {"SelvangivelseRenteindtaegt", &L::GetSelvangivelseRenteindtaegt},
               {"SelvangivelseRenteudgift", &L::GetSelvangivelseRenteudgift}},
              both, lines);
      break;
    }
    case 24: {
      using L = TSumBankRntObj;
      Kind<L>(s.SumBankRnt, nullptr, k.BankKonti.get(), [&s](bool) { BeregnBankRnt(s); },
              {{"NettorenteDetteAar", &L::GetNettorenteDetteAar}, {"NettorenteSidsteAar", &L::GetNettorenteSidsteAar}},
              both, lines);
      break;
    }
    case 27:
      Kind(s.SumTilgodehavender, &s.SumTilgodehavenderEx, k.Tilgodehavender.get(), run(BeregnTilgodehavender),
           FremmedKap<TSumFremmedKapObj>(), both, lines);
      break;
    case 28:
      Kind(s.SumAndenGaeld, &s.SumAndenGaeldEx, k.AndenGaeld.get(), run(BeregnAndenGaeld),
           FremmedKap<TSumFremmedKapObj>(), both, lines);
      break;
    case 29:
      Kind(s.SumKontanter, &s.SumKontanterEx, k.Kontanter.get(), run(BeregnKontanter), Saldi<TSumLikvidMidlObj>(),
           both, lines);
      break;
    case 30: {
      using L = TSumUbeskattetObj;
      Kind<L>(s.SumUbeskattet, &s.SumUbeskattetEx, k.UbeskattetIndkomst.get(), run(BeregnUbeskattet),
              {{"Indkomst", &L::GetIndkomst}, {"Afgift", &L::GetAfgift}, {"Kapitalregulering", &L::GetKapitalregulering},
               {"IndkomstKapitalforklaring", &L::GetIndkomstKapitalforklaring}},
              both, lines);
      break;
    }
    case 31: {
      using L = TSumForbrugObj;
      Kind<L>(s.SumForbrug, &s.SumForbrugEx, k.Privatforbrug.get(), run(BeregnForbrug),
              {{"Forbrug", &L::GetForbrug}}, both, lines);
      break;
    }
    default: throw EKvTool("kvpr summerer ikke kontoart " + std::to_string(art));
  }
}

std::function<std::string(TPRKundeSession&)> PrCheck(const std::string& spec) {
  using TCheck = bool (*)(const TPRKundeSession&, int32_t);
  static const std::map<std::string, TCheck> checks = {
      {"CanDeleteBankMlm", CanDeleteBankMlm},
      {"CanDeleteKontant", CanDeleteKontant},
      {"CanDeleteTilgodehavende", CanDeleteTilgodehavende},
      {"CanDeleteAndenGaeld", CanDeleteAndenGaeld},
      {"KontrollerStudielaanRente", [](const TPRKundeSession& s, int32_t nr) { return KontrollerStudielaanRente(s, nr, true); }},
      {"ErRenteSpecificeret", ErRenteSpecificeret},
      {"ErStudielaan", ErStudielaan}};
  if (auto formue = PrFormueCheck(spec)) return formue;
  const size_t kolon = spec.find(':');
  if (kolon == std::string::npos) throw EKvTool("--check kræver RUTINE:NR: " + spec);
  auto it = checks.find(spec.substr(0, kolon));
  if (it == checks.end()) throw EKvTool("ukendt tjek: " + spec);
  const int32_t nr = Nr(spec, spec.substr(kolon + 1));
  const TCheck check = it->second;
  return [check, nr](TPRKundeSession& s) { return check(s, nr) ? std::string("true") : std::string("false"); };
}

std::function<void(TPRKundeSession&)> PrOpdater(const std::string& spec) {
  if (spec == "24") return BeregnAlleNettorenter;
  if (auto formue = PrFormueOpdater(spec)) return formue;
  throw EKvTool("kvpr opdaterer ikke kontoart " + spec);
}
