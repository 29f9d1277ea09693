// The accounts tool's view of the property, mortgage, asset and partnership-share summaries.
#include "tools/kvpr/prformue.h"

#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/ejendom.h"
#include "tools/kvpr/prsumskriv.h"

const char* const cPrFormueHjaelp =
    "  --sum ART[:N] også 13 ejendomme, 15 anskaffelse/salg, 16:N til/afgang for ejendom N,\n"
    "                17:N udlejning af ejendom N, 18 prioritetsgæld, 19 låneoptagelse, 20 låneindfrielse,\n"
    "                21 kursværdi, 22 realkredit, 25 anparter, 26:N formuebevægelse for anpart N,\n"
    "                44 aktiver, 45:N, 46:N og 47:N aktiv N's til/afgang, kapitalbevægelser og driftsudgifter\n"
    "  --check       også ejendomme: ErEjendomSolgt:N, RestfradragIkkeTilladt:N,\n"
    "                BundfradragIkkeTilladt:N, HarEjendomme, KanNulstilleAnskSalg:N, KanSletteEjendom:N og\n"
    "                KontrolBundfradrag:N (fradragene beskåret, true når de stod); prioriteter:\n"
    "                ErLaanOptagetDetteAar:N, ErLaanIndfrietDetteAar:N, ErLaanOptagetSidsteAar:N,\n"
    "                ErLaanIndfrietSidsteAar:N, HarKursSpec:N, ErIkkeRealkredit:N, KursvaerdiIndtastes:N,\n"
    "                IngenRealkredit, KanNulstilleKurs:N, KanSlettePrioritet:N; aktiver:\n"
    "                IsAktivTilAfgangSpecificeret:N, IsAktivKapitalbevaegelserSpecificeret:N,\n"
    "                IsAktivDriftsudgifterSpecificeret:N, IsAktivSolgt:N:ÅR; anparter: IsAnpartType1:N,\n"
    "                IsFoertVedBevaegelserAnpart:N, IsFormueUltimoBeregnetAnpart:N,\n"
    "                IsFormuebevaegelseBeregnetAnpart:N. Ændringer fra et tjek gemmes ikke\n"
    "  --opdater     også 13 ejendomme, 18 prioriteter, 25 anparter (spørgsmålet om at slette et\n"
    "                fremført underskud besvares Nej), 44 aktiver; og som detaljen åbnes for post N:\n"
    "                16:N og 45:N-47:N (primo fra sidste år), 21:N (kursværdi fra gælden), 26:N\n";

namespace {

struct TArtListe {
  int Art;
  std::unique_ptr<TObjList> TRKundeObj::*Liste;
};

// The kinds summed here by the record list they read; those of a detail form take a record.
const std::vector<TArtListe>& Arter() {
  using K = TRKundeObj;
  static const std::vector<TArtListe> arter = {
      {13, &K::Ejendomme}, {15, &K::Ejendomme},   {16, &K::Ejendomme},   {17, &K::Ejendomme},
      {18, &K::Prioriteter}, {19, &K::Prioriteter}, {20, &K::Prioriteter}, {21, &K::Prioriteter},
      {22, &K::Prioriteter}, {25, &K::Anparter},    {26, &K::Anparter},    {44, &K::Aktiver},
      {45, &K::Aktiver},   {46, &K::Aktiver},     {47, &K::Aktiver}};
  return arter;
}

bool MedPost(int art) { return art == 16 || art == 17 || art == 26 || (art >= 45 && art <= 47); }

const TObjList& Liste(const TPRKundeSession& s, int art) {
  for (const TArtListe& a : Arter())
    if (a.Art == art) return *(s.Kunde().*a.Liste);
  throw EKvTool("kvpr summerer ikke kontoart " + std::to_string(art));
}

// Record Nr of the kind's list, checked.
int32_t Post(const TPRKundeSession& s, int art, int nr) {
  if (nr < 1 || nr > SumAntal(Liste(s, art)))
    throw EKvTool("kontoart " + std::to_string(art) + " har ingen post " + std::to_string(nr));
  return nr;
}

template <class L>
TKolonner<L> TilAfg() {
  return {{"TilAfgangNu", &L::GetTilAfgangNu}, {"TilAfgangEx", &L::GetTilAfgangEx}};
}

template <class L>
TKolonner<L> Kurs() {
  return {{"Kursgevinst", &L::GetKursgevinst}, {"Kurstab", &L::GetKurstab}};
}

TKolonner<TSumEjendomObj> EjendomKolonner() {
  using L = TSumEjendomObj;
  return {{"FormuePrimo", &L::GetFormuePrimo},
          {"FormueUltimo", &L::GetFormueUltimo},
          {"FormueRegulering", &L::GetFormueRegulering},
          {"SelvangivelseEjendomSalg", &L::GetSelvangivelseEjendomSalg},
          {"SelvangivelseUdlejning", &L::GetSelvangivelseUdlejning},
          {"KapitalRegulering", &L::GetKapitalRegulering},
          {"LikvidBevaegelse", &L::GetLikvidBevaegelse},
          {"Bundfradrag", &L::GetBundfradrag},
          {"Underskud", &L::GetUnderskud}};
}

TKolonner<TSumUdlejObj> UdlejKolonner() {
  using L = TSumUdlejObj;
  return {{"Indtaegter", &L::GetIndtaegter},
          {"Udgifter", &L::GetUdgifter},
          {"SelvangivelseFradrag", &L::GetSelvangivelseFradrag},
          {"Resultat", &L::GetResultat},
          {"SelvangivelseOverskud", &L::GetSelvangivelseOverskud},
          {"Bundfradrag", &L::GetBundfradrag},
          {"Underskud", &L::GetUnderskud}};
}

TKolonner<TSumPrioritetObj> PrioritetKolonner() {
  using L = TSumPrioritetObj;
  return {{"FormuePrimo", &L::GetFormuePrimo},
          {"FormueUltimo", &L::GetFormueUltimo},
          {"FormueRegulering", &L::GetFormueRegulering},
          {"SelvangivelseRenteudgift", &L::GetSelvangivelseRenteudgift},
          {"SelvangivelseRenteindtaegt", &L::GetSelvangivelseRenteindtaegt},
          {"SelvangivelseKurstabsfradrag", &L::GetSelvangivelseKurstabsfradrag},
          {"SelvangivelseUdlodning", &L::GetSelvangivelseUdlodning},
          {"KursreguleringIndfrielse", &L::GetKursreguleringIndfrielse},
          {"FormuereguleringKurs", &L::GetFormuereguleringKurs},
          {"ReservefondEjSkattepligtig", &L::GetReservefondEjSkattepligtig},
          {"AndenKapitalIndk", &L::GetAndenKapitalIndk},
          {"KursreguleringOptagelse", &L::GetKursreguleringOptagelse},
          {"LikvidBevaegelse", &L::GetLikvidBevaegelse}};
}

TKolonner<TSumAktivObj> AktivKolonner() {
  using L = TSumAktivObj;
  return {{"FormuePrimo", &L::GetFormuePrimo},
          {"FormueUltimo", &L::GetFormueUltimo},
          {"FormueRegulering", &L::GetFormueRegulering},
          {"SelvangivelseAvanceTab", &L::GetSelvangivelseAvanceTab},
          {"SkattepligtigAvance", &L::GetSkattepligtigAvance},
          {"FradragsberettigetTab", &L::GetFradragsberettigetTab},
          {"Kapitalbevaegelser", &L::GetKapitalbevaegelser},
          {"AvanceTabVedSalg", &L::GetAvanceTabVedSalg},
          {"PrivatAndel", &L::GetPrivatAndel},
          {"Afskrivninger", &L::GetAfskrivninger},
          {"BeregnetForbrug", &L::GetBeregnetForbrug}};
}

TKolonner<TSumAnpartObj> AnpartKolonner() {
  using L = TSumAnpartObj;
  return {{"FormuePrimo", &L::GetFormuePrimo},
          {"FormueUltimo", &L::GetFormueUltimo},
          {"FormueRegulering", &L::GetFormueRegulering},
          {"SelvangivelseResultat", &L::GetSelvangivelseResultat},
          {"UnderskudFremfoeres", &L::GetUnderskudFremfoeres},
          {"SelvangivelseOphoer", &L::GetSelvangivelseOphoer},
          {"Formuebevaegelse", &L::GetFormuebevaegelse},
          {"UnderskudBevaegelse", &L::GetUnderskudBevaegelse},
          {"UdlodningNetto", &L::GetUdlodningNetto}};
}

// A test or guard: its number of arguments (record, year) and the call.
struct TTjek {
  int Antal;
  std::function<bool(TPRKundeSession&, const std::vector<int32_t>&)> Kald;
};

template <class S>
TTjek Med(bool (*f)(S&, int32_t)) {
  return {1, [f](TPRKundeSession& s, const std::vector<int32_t>& a) { return f(s, a[0]); }};
}

template <class S>
TTjek Uden(bool (*f)(S&)) {
  return {0, [f](TPRKundeSession& s, const std::vector<int32_t>&) { return f(s); }};
}

// The letting deductions capped, the messages shown; true when they stood as entered.
bool Bundfradrag(TPRKundeSession& s, int32_t nr) {
  const TObjList& l = *s.Kunde().Ejendomme;
  if (nr < 0 || nr >= l.GetCount()) throw EKvTool("kontoart 13 har ingen post " + std::to_string(nr));
  const TUdlejObj& u = *SumPost<TEjendomObj>(l, nr).Udlejning;
  const auto foer = u.CreateCopy();
  KontrolBundfradrag(s, nr, true);
  return u.IsEqual(foer.get());
}

const std::map<std::string, TTjek>& Tjek() {
  static const std::map<std::string, TTjek> tjek = {
      {"ErEjendomSolgt", Med(ErEjendomSolgt)},
      {"RestfradragIkkeTilladt", Med(RestfradragIkkeTilladt)},
      {"BundfradragIkkeTilladt", Med(BundfradragIkkeTilladt)},
      {"HarEjendomme", Uden(HarEjendomme)},
      {"KanNulstilleAnskSalg", Med(KanNulstilleAnskSalg)},
      {"KanSletteEjendom", Med(KanSletteEjendom)},
      {"KontrolBundfradrag", Med(Bundfradrag)},
      {"ErLaanOptagetDetteAar", Med(ErLaanOptagetDetteAar)},
      {"ErLaanIndfrietDetteAar", Med(ErLaanIndfrietDetteAar)},
      {"ErLaanOptagetSidsteAar", Med(ErLaanOptagetSidsteAar)},
      {"ErLaanIndfrietSidsteAar", Med(ErLaanIndfrietSidsteAar)},
      {"HarKursSpec", Med(HarKursSpec)},
      {"ErIkkeRealkredit", Med(ErIkkeRealkredit)},
      {"KursvaerdiIndtastes", Med(KursvaerdiIndtastes)},
      {"IngenRealkredit", Uden(IngenRealkredit)},
      {"KanNulstilleKurs", Med(KanNulstilleKurs)},
      {"KanSlettePrioritet", Med(KanSlettePrioritet)},
      {"IsAktivTilAfgangSpecificeret", Med(IsAktivTilAfgangSpecificeret)},
      {"IsAktivKapitalbevaegelserSpecificeret", Med(IsAktivKapitalbevaegelserSpecificeret)},
      {"IsAktivDriftsudgifterSpecificeret", Med(IsAktivDriftsudgifterSpecificeret)},
      {"IsAktivSolgt", {2, [](TPRKundeSession& s, const std::vector<int32_t>& a) { return IsAktivSolgt(s, a[0], a[1]); }}},
      {"IsAnpartType1", Med(IsAnpartType1)},
      {"IsFoertVedBevaegelserAnpart", Med(IsFoertVedBevaegelserAnpart)},
      {"IsFormueUltimoBeregnetAnpart", Med(IsFormueUltimoBeregnetAnpart)},
      {"IsFormuebevaegelseBeregnetAnpart", Med(IsFormuebevaegelseBeregnetAnpart)}};
  return tjek;
}

// The routine of a detail form as it opens, by kind.
const std::map<int, void (*)(TPRKundeSession&, int32_t)>& Aabninger() {
  static const std::map<int, void (*)(TPRKundeSession&, int32_t)> a = {
      {16, InitTilAfgFraPrimo},    {21, InitKursFraPrioritet},           {26, OverfoerPrimoAnpart},
      {45, PrefillAktivTilAfgang}, {46, PrefillAktivKapitalbevaegelser}, {47, PrefillAktivDriftsudgifter}};
  return a;
}

}  // namespace

bool PrFormueSumArt(int art, bool medNr) {
  for (const TArtListe& a : Arter()) {
    if (a.Art != art) continue;
    if (MedPost(art) && !medNr) throw EKvTool("kontoart " + std::to_string(art) + " kræver :N, postens nummer");
    if (!MedPost(art) && medNr) throw EKvTool("kontoarten deles ikke i personer eller poster: " + std::to_string(art));
    return true;
  }
  return false;
}

bool PrFormueSum(TPRKundeSession& s, int art, std::optional<int> nr, bool both,
                 std::map<std::string, std::string>& lines) {
  bool fundet = false;
  for (const TArtListe& a : Arter()) fundet = fundet || a.Art == art;
  if (!fundet) return false;
  PrFormueSumArt(art, nr.has_value());
  const TObjList* liste = &Liste(s, art);
  const int32_t n = nr ? Post(s, art, *nr) : 0;
  switch (art) {
    case 13:
      Kind(s.SumEjendomme, &s.SumEjendommeSidsteAar, liste, [&s](bool b) { BeregnEjendomme(s, b); },
           EjendomKolonner(), both, lines);
      break;
    case 15: {
      using L = TSumAnskSalgObj;
      Kind<L>(s.SumAnskSalg, nullptr, liste, [&s](bool) { BeregnAnskSalg(s); },
              {{"FormuePrimo", &L::GetFormuePrimo}, {"FormueRegulering", &L::GetFormueRegulering},
               {"FormueUltimo", &L::GetFormueUltimo}, {"AvanceTab", &L::GetAvanceTab}},
              both, lines);
      break;
    }
    case 16:
      Kind<TSumTilAfgObj>(s.SumEjdTilAfg, nullptr, liste, [&s, n](bool) { BeregnTilAfg(s, n); }, TilAfg<TSumTilAfgObj>(), both,
           lines);
      break;
    case 17:
      Kind(s.SumUdlejning, &s.SumUdlejningSidsteAar, liste, [&s, n](bool b) { BeregnUdlej(s, n, b); },
           UdlejKolonner(), both, lines);
      break;
    case 18:
      Kind(s.SumPrioriteter, &s.SumPrioriteterSidsteAar, liste, [&s](bool b) { BeregnPrioriteter(s, b); },
           PrioritetKolonner(), both, lines);
      break;
    case 19:
      Kind<TSumPriOptIndObj>(s.SumPriOptag, nullptr, liste, [&s](bool) { BeregnPriOptag(s); }, Kurs<TSumPriOptIndObj>(), both, lines);
      break;
    case 20:
      Kind<TSumPriOptIndObj>(s.SumPriIndfri, nullptr, liste, [&s](bool) { BeregnPriIndfri(s); }, Kurs<TSumPriOptIndObj>(), both, lines);
      break;
    case 21: {
      using L = TSumPriKursObj;
      Kind<L>(s.SumPriKurs, nullptr, liste, [&s](bool) { BeregnPriKurs(s); },
              {{"UltimoFormuevaerdi", &L::GetUltimoFormuevaerdi}, {"PrimoFormuevaerdi", &L::GetPrimoFormuevaerdi}},
              both, lines);
      break;
    }
    case 22: {
      using L = TSumPriKreditObj;
      Kind<L>(s.SumPriKredit, nullptr, liste, [&s](bool) { BeregnPriKredit(s); },
              {{"SelvangivelseKurstabsfradrag", &L::GetSelvangivelseKurstabsfradrag},
               {"SelvangivelseReservefond", &L::GetSelvangivelseReservefond},
               {"ReservefondEjSkattepligtig", &L::GetReservefondEjSkattepligtig}},
              both, lines);
      break;
    }
    case 25:
      Kind(s.SumAnparter, &s.SumAnparterSidsteAar, liste, [&s](bool b) { BeregnAnparter(s, b); }, AnpartKolonner(),
           both, lines);
      break;
    case 26:
      Kind<TSumTilAfgObj>(s.SumAnpartBevaegelser, nullptr, liste, [&s, n](bool) { BeregnAnpartBevaegelseSum(s, n); },
           TilAfg<TSumTilAfgObj>(), both, lines);
      break;
    case 44:
      Kind(s.SumAktiver, &s.SumAktiverSidsteAar, liste, [&s](bool b) { BeregnAktiver(s, b); }, AktivKolonner(), both,
           lines);
      break;
    case 45:
      Kind<TSumTilAfgObj>(s.AktivTilAfgSum, nullptr, liste, [&s, n](bool) { FillAktivTilAfgangSum(s, n); },
           TilAfg<TSumTilAfgObj>(), both, lines);
      break;
    case 46:
      Kind<TSumTilAfgObj>(s.AktivKapitalSum, nullptr, liste, [&s, n](bool) { FillAktivKapitalbevaegelserSum(s, n); },
           TilAfg<TSumTilAfgObj>(), both, lines);
      break;
    case 47:
      Kind<TSumTilAfgObj>(s.AktivDriftSum, nullptr, liste, [&s, n](bool) { FillAktivDriftsudgifterSum(s, n); },
           TilAfg<TSumTilAfgObj>(), both, lines);
      break;
    default: return false;
  }
  return true;
}

std::function<std::string(TPRKundeSession&)> PrFormueCheck(const std::string& spec) {
  std::vector<std::string> dele = Split(spec, ':');
  auto it = Tjek().find(dele[0]);
  if (it == Tjek().end()) return {};
  const TTjek& tjek = it->second;
  if (static_cast<int>(dele.size()) - 1 != tjek.Antal) {
    static const char* const form[] = {" tager intet nummer", " kræver :NR", " kræver :NR:ÅR"};
    throw EKvTool("--check " + dele[0] + form[tjek.Antal] + ": " + spec);
  }
  std::vector<int32_t> args;
  for (size_t i = 1; i < dele.size(); ++i) args.push_back(PrNr(spec, dele[i]));
  if (tjek.Antal == 2 && (args[1] < 1 || args[1] > 2)) throw EKvTool("året skal være 1 eller 2: " + spec);
  return [&tjek, args](TPRKundeSession& s) { return tjek.Kald(s, args) ? std::string("true") : std::string("false"); };
}

std::function<void(TPRKundeSession&)> PrFormueOpdater(const std::string& spec) {
  if (spec == "13") return OpdaterEjendomme;
  if (spec == "18") return OpdaterPrioriteter;
  if (spec == "25") return [](TPRKundeSession& s) { OpdaterAnparter(s); };
  if (spec == "44") return OpdaterAktiver;
  const size_t kolon = spec.find(':');
  if (kolon == std::string::npos) return {};
  const int art = PrNr(spec, spec.substr(0, kolon));
  auto it = Aabninger().find(art);
  if (it == Aabninger().end()) return {};
  const int nr = PrNr(spec, spec.substr(kolon + 1));
  const auto aabn = it->second;
  return [aabn, art, nr](TPRKundeSession& s) { aabn(s, Post(s, art, nr)); };
}
