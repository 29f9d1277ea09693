// The accounts tool's view of the person kinds, income equalisation and the tax payment accounts.
#include "tools/kvpr/prperson.h"

#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/summaries/sumzedi.h"
#include "tools/kvpr/prsumskriv.h"

const char* const cPrPersonHjaelp =
    "  --sum ART:P   også personens arter (P 1 eller 2): 1 lønindkomst og 10 sømandsindkomst\n"
    "                (SkNr, Indkomst, AMBidrag, AZedi, SPBidrag /RÆKKE), 11 og 12 fradrag (SkNr, Fradrag\n"
    "                /RÆKKE), 4 jubilæum (Tekst, Indkomst, HerafPension, HerafTingsgaver /TYPE 0-3),\n"
    "                3 personalegoder og 6 genvundne afskrivninger (Tekst, Beloeb1, Beloeb2), 7 bagudforskudt\n"
    "                indkomstår (SkNr, Beloeb /1-7), 32 til 35 skattekonti (IAlt.Tekst, IAlt.Beloeb1-3 og\n"
    "                Primo, Regulering, Ultimo /ÅR); --sum 53 indkomstudligning, Tal[KOLONNE]/PERSON/RÆKKE\n"
    "  --check       også RUTINE:P for personens tjek (true når posterne stod urørt): KontrollerNegativLoen,\n"
    "                KontrollerLoenSkNr, KontrollerJubiType3, KontrollerFradragPersIndkSkNr,\n"
    "                KontrollerLigningsFradragSkNr, ZediPrimoOverfoert, ZediAmbiPrimoOverfoert,\n"
    "                BZediPrimoOverfoert, BZediAmbiPrimoOverfoert; RUTINE:P:NR for cellelåsene\n"
    "                IsLonSkNrUdenAZedi, IsLonSkNrUdenAMBidrag, ClearLonSPBidrag, ErSkNr317, IsSoSkNrGruppe209,\n"
    "                IsSoSkNrGruppe203, IsSoSkNrGruppe202, ClearSoSPBidrag, IsForskerJubilaeum,\n"
    "                LockSkNr426LastYear; RUTINE:P:ÅR for ZediPrimoNegativ, ZediPrimoPositiv,\n"
    "                ZediAmbiPrimoNegativ, ZediAmbiPrimoPositiv; RUTINE:NR for CanDeleteIndkomstUdligning,\n"
    "                IsUdligningTypeLaast, IsUdligningLukketKlasse\n"
    "  --opdater     også 53 indkomstudligningen og 32:P til 35:P skattekontiens primo\n";

namespace {

bool PersonArt(int art) { return art == 1 || art == 3 || art == 4 || art == 6 || art == 7 || (art >= 10 && art <= 12) || (art >= 32 && art <= 35); }

uint8_t PersonNr(const std::string& spec, const std::string& tal) {
  const int32_t p = PrNr(spec, tal);
  if (p < 1 || p > 2) throw EKvTool("personen skal være 1 eller 2: " + spec);
  return static_cast<uint8_t>(p);
}

template <class L>
void SkrivSkNr(const L& sum, const std::vector<std::pair<const char*, double (L::*)(int32_t) const>>& kolonner,
               std::map<std::string, std::string>& lines) {
  for (int32_t r = 0; r < sum.GetCount(); ++r) {
    const std::string row = "/" + std::to_string(r);
    lines["SkNr" + row] = std::to_string(sum.GetSkNr(r));
    for (const auto& [navn, get] : kolonner) lines[navn + row] = PrBeloeb((sum.*get)(r));
  }
}

void SkrivLinje(const T3KolonneObj& l, std::map<std::string, std::string>& lines) {
  lines["Tekst"] = PrTekst(l.GetTekst());
  lines["Beloeb1"] = PrBeloeb(l.Beloeb1);
  lines["Beloeb2"] = PrBeloeb(l.Beloeb2);
}

void LoenSum(TPRKundeSession& s, std::unique_ptr<TSumLonIndkObj>& slot, void (*beregn)(TPRKundeSession&, uint8_t),
             uint8_t p, std::map<std::string, std::string>& lines) {
  using L = TSumLonIndkObj;
  TSumSlotGuard<L> g(slot);
  beregn(s, p);
  SkrivSkNr<L>(*g, {{"Indkomst", &L::GetIndkomst}, {"AMBidrag", &L::GetAMBidrag}, {"AZedi", &L::GetAZedi},
                    {"SPBidrag", &L::GetSPBidrag}},
               lines);
}

void FradragSum(TPRKundeSession& s, std::unique_ptr<TSumFradrObj>& slot, void (*beregn)(TPRKundeSession&, uint8_t),
                uint8_t p, std::map<std::string, std::string>& lines) {
  using L = TSumFradrObj;
  TSumSlotGuard<L> g(slot);
  beregn(s, p);
  SkrivSkNr<L>(*g, {{"Fradrag", &L::GetFradrag}}, lines);
}

void LinjeSum(TPRKundeSession& s, void (*beregn)(TPRKundeSession&, uint8_t), uint8_t p,
              std::map<std::string, std::string>& lines) {
  TSumSlotGuard<T3KolonneObj> g(s.Sum3Kolonne);
  beregn(s, p);
  SkrivLinje(*g, lines);
}

// An account's total row and its balances of both years.
void ZediSum(TPRKundeSession& s, std::unique_ptr<T4KolonneObj>& slot, void (*iAlt)(TPRKundeSession&, uint8_t),
             TZediSaldo (*saldo)(const TPRKundeSession&, uint8_t, int), uint8_t p,
             std::map<std::string, std::string>& lines) {
  TSumSlotGuard<T4KolonneObj> g(slot);
  iAlt(s, p);
  lines["IAlt.Tekst"] = PrTekst(g->GetTekst());
  lines["IAlt.Beloeb1"] = PrBeloeb(g->Beloeb1);
  lines["IAlt.Beloeb2"] = PrBeloeb(g->Beloeb2);
  lines["IAlt.Beloeb3"] = PrBeloeb(g->Beloeb3);
  for (int y = 1; y <= 2; ++y) {
    const TZediSaldo z = saldo(s, p, y);
    const std::string aar = "/" + std::to_string(y);
    lines["Primo" + aar] = PrBeloeb(z.Primo);
    lines["Regulering" + aar] = PrBeloeb(z.Regulering);
    lines["Ultimo" + aar] = PrBeloeb(z.Ultimo);
  }
}

void UdligningSum(TPRKundeSession& s, bool both, std::map<std::string, std::string>& lines) {
  TalKind(s.SumIndkomstUdligning, s.SumIndkomstUdligningSidsteAar, *s.Kunde().Indkomstudligninger,
          [&s](bool b) { BeregnIndkomstUdligning(s, b); }, 17, both, lines);
}

// The records as they stood before a check; true when the check left them so.
template <class F>
bool Uroert(TPRKundeSession& s, uint8_t p, F tjek) {
  const TPersonObj& person = s.Kunde().GetPerson(p);
  const auto foer = person.CreateCopy();
  tjek(s, p);
  return person.IsEqual(foer.get());
}

std::string Svar(bool b) { return b ? "true" : "false"; }

using TPersonTjek = std::function<bool(TPRKundeSession&, uint8_t)>;
using TCelleTjek = std::function<bool(TPRKundeSession&, uint8_t, int32_t)>;
using TPostTjek = bool (*)(const TPRKundeSession&, int32_t);

template <class F>
TPersonTjek Kontrol(F f) {
  return [f](TPRKundeSession& s, uint8_t p) { return Uroert(s, p, f); };
}

const std::map<std::string, TPersonTjek>& PersonTjek() {
  static const std::map<std::string, TPersonTjek> t = {
      {"KontrollerNegativLoen", Kontrol(KontrollerNegativLoen)},
      {"KontrollerLoenSkNr", Kontrol(KontrollerLoenSkNr)},
      {"KontrollerJubiType3", Kontrol(KontrollerJubiType3)},
      {"KontrollerFradragPersIndkSkNr", Kontrol(KontrollerFradragPersIndkSkNr)},
      {"KontrollerLigningsFradragSkNr", Kontrol(KontrollerLigningsFradragSkNr)},
      {"ZediPrimoOverfoert", ZediPrimoOverfoert},
      {"ZediAmbiPrimoOverfoert", ZediAmbiPrimoOverfoert},
      {"BZediPrimoOverfoert", BZediPrimoOverfoert},
      {"BZediAmbiPrimoOverfoert", BZediAmbiPrimoOverfoert}};
  return t;
}

const std::map<std::string, TCelleTjek>& CelleTjek() {
  static const std::map<std::string, TCelleTjek> t = {
      {"IsLonSkNrUdenAZedi", IsLonSkNrUdenAZedi},   {"IsLonSkNrUdenAMBidrag", IsLonSkNrUdenAMBidrag},
      {"ClearLonSPBidrag", ClearLonSPBidrag},       {"ErSkNr317", ErSkNr317},
      {"IsSoSkNrGruppe209", IsSoSkNrGruppe209},     {"IsSoSkNrGruppe203", IsSoSkNrGruppe203},
      {"IsSoSkNrGruppe202", IsSoSkNrGruppe202},     {"ClearSoSPBidrag", ClearSoSPBidrag},
      {"IsForskerJubilaeum", IsForskerJubilaeum},   {"LockSkNr426LastYear", LockSkNr426LastYear}};
  return t;
}

const std::map<std::string, TCelleTjek>& AarTjek() {
  static const std::map<std::string, TCelleTjek> t = {{"ZediPrimoNegativ", ZediPrimoNegativ},
                                                      {"ZediPrimoPositiv", ZediPrimoPositiv},
                                                      {"ZediAmbiPrimoNegativ", ZediAmbiPrimoNegativ},
                                                      {"ZediAmbiPrimoPositiv", ZediAmbiPrimoPositiv}};
  return t;
}

const std::map<std::string, TPostTjek>& PostTjek() {
  static const std::map<std::string, TPostTjek> t = {{"CanDeleteIndkomstUdligning", CanDeleteIndkomstUdligning},
                                                     {"IsUdligningTypeLaast", IsUdligningTypeLaast},
                                                     {"IsUdligningLukketKlasse", IsUdligningLukketKlasse}};
  return t;
}

void Antal(const std::vector<std::string>& dele, size_t antal, const char* form, const std::string& spec) {
  if (dele.size() != antal + 1) throw EKvTool("--check " + dele[0] + form + ": " + spec);
}

}  // namespace

bool PrPersonSumArt(int art, bool medNr) {
  if (art == 53) {
    if (medNr) throw EKvTool("kontoarten deles ikke i personer eller poster: 53");
    return true;
  }
  if (!PersonArt(art)) return false;
  if (!medNr) throw EKvTool("kontoart " + std::to_string(art) + " kræver :P, personen 1 eller 2");
  return true;
}

bool PrPersonSum(TPRKundeSession& s, int art, std::optional<int> nr, bool both,
                 std::map<std::string, std::string>& lines) {
  if (art != 53 && !PersonArt(art)) return false;
  PrPersonSumArt(art, nr.has_value());
  if (art == 53) {
    UdligningSum(s, both, lines);
    return true;
  }
  if (both) throw EKvTool("kontoarten har ingen sum for sidste år");
  const uint8_t p = PersonNr(std::to_string(art) + ":" + std::to_string(*nr), std::to_string(*nr));
  switch (art) {
    case 1: LoenSum(s, s.SumLonIndk, BeregnLonIndk, p, lines); break;
    case 10: LoenSum(s, s.SumSoIndk, BeregnSoIndk, p, lines); break;
    case 11: FradragSum(s, s.SumFradragPersIndk, BeregnFradragPersIndk, p, lines); break;
    case 12: FradragSum(s, s.SumLigningsFradrag, BeregnLigningsFradrag, p, lines); break;
    case 3: LinjeSum(s, BeregnPersGoder, p, lines); break;
    case 6: LinjeSum(s, BeregnGenvundneAfskrivninger, p, lines); break;
    case 4: {
      TSumSlotGuard<TSumJubiIndkObj> g(s.SumJubiIndk);
      BeregnJubiIndk(s, p);
      static const char* const kolonner[] = {"Indkomst", "HerafPension", "HerafTingsgaver"};
      for (int t = 0; t <= 3; ++t) {
        const std::string type = "/" + std::to_string(t);
        lines["Tekst" + type] = PrTekst(g->GetTekst(t));
        for (int k = 0; k < 3; ++k) lines[kolonner[k] + type] = PrBeloeb(g->GetTal(t, k));
      }
      break;
    }
    case 7: {
      TSumSlotGuard<TSumForskudtIndkObj> g(s.SumForskudtIndk);
      BeregnForskudtIndkomst(s, p);
      for (size_t i = 0; i < g->Poster.size(); ++i) {
        const std::string linje = "/" + std::to_string(i + 1);
        lines["SkNr" + linje] = std::to_string(g->Poster[i].SkNr);
        lines["Beloeb" + linje] = PrBeloeb(g->Poster[i].Beloeb);
      }
      break;
    }
    case 32: ZediSum(s, s.SumZedi, ZediIAlt, BeregnZediSaldo, p, lines); break;
    case 33: ZediSum(s, s.SumZediAmbi, ZediAmbiIAlt, BeregnZediAmbiSaldo, p, lines); break;
    case 34: ZediSum(s, s.SumBZedi, BZediIAlt, BeregnBZediSaldo, p, lines); break;
    case 35: ZediSum(s, s.SumBZediAmbi, BZediAmbiIAlt, BeregnBZediAmbiSaldo, p, lines); break;
    default: return false;
  }
  return true;
}

std::function<std::string(TPRKundeSession&)> PrPersonCheck(const std::string& spec) {
  const std::vector<std::string> dele = Split(spec, ':');
  const std::string& navn = dele[0];
  if (auto it = PersonTjek().find(navn); it != PersonTjek().end()) {
    Antal(dele, 1, " kræver :P", spec);
    const uint8_t p = PersonNr(spec, dele[1]);
    const TPersonTjek& f = it->second;
    return [&f, p](TPRKundeSession& s) { return Svar(f(s, p)); };
  }
  const bool celle = CelleTjek().count(navn) != 0, aar = AarTjek().count(navn) != 0;
  if (celle || aar) {
    Antal(dele, 2, celle ? " kræver :P:NR" : " kræver :P:ÅR", spec);
    const uint8_t p = PersonNr(spec, dele[1]);
    const int32_t n = PrNr(spec, dele[2]);
    if (aar && (n < 1 || n > 2)) throw EKvTool("året skal være 1 eller 2: " + spec);
    const TCelleTjek& f = celle ? CelleTjek().at(navn) : AarTjek().at(navn);
    return [&f, p, n](TPRKundeSession& s) { return Svar(f(s, p, n)); };
  }
  if (auto it = PostTjek().find(navn); it != PostTjek().end()) {
    Antal(dele, 1, " kræver :NR", spec);
    const int32_t n = PrNr(spec, dele[1]);
    const TPostTjek f = it->second;
    return [f, n](TPRKundeSession& s) { return Svar(f(s, n)); };
  }
  return {};
}

std::function<void(TPRKundeSession&)> PrPersonOpdater(const std::string& spec) {
  if (spec == "53") return OpdaterIndkomstUdligning;
  const size_t kolon = spec.find(':');
  if (kolon == std::string::npos) {
    if (spec == "32" || spec == "33" || spec == "34" || spec == "35") throw EKvTool("kontoart " + spec + " kræver :P, personen 1 eller 2");
    return {};
  }
  const int art = PrNr(spec, spec.substr(0, kolon));
  static void (*const primo[])(TPRKundeSession&, uint8_t) = {OpdaterZediPrimo, OpdaterZediAmbiPrimo,
                                                             OpdaterBZediPrimo, OpdaterBZediAmbiPrimo};
  if (art < 32 || art > 35) return {};
  const uint8_t p = PersonNr(spec, spec.substr(kolon + 1));
  const auto f = primo[art - 32];
  return [f, p](TPRKundeSession& s) { f(s, p); };
}
