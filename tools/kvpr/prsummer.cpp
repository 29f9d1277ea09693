// The accounts tool's view of the summaries.
#include "tools/kvpr/prsummer.h"

#include <utility>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfelter.h"
#include "tools/kvpr/prformue.h"
#include "tools/kvpr/prperson.h"
#include "tools/kvpr/prsumskriv.h"
#include "tools/kvpr/prvirk.h"

const char* const cPrSummerHjaelp =
    "  --sum ART     hver celle i kontoartens summer, KOLONNE/PERSON/RÆKKE (række 0 er totalen);\n"
    "                med --both også sidste års, Ex.KOLONNE/PERSON/RÆKKE. Arter: 23 bank, 24 bankrenter,\n"
    "                27 tilgodehavender, 28 anden gæld, 29 kontanter, 30 ubeskattet indkomst, 31 forbrug\n"
    "  --check RUTINE:NR  svaret fra et af indtastningens tjek af post NR: RUTINE:NR=true|false,\n"
    "                beskederne på stderr. Rutiner: CanDeleteBankMlm, CanDeleteKontant,\n"
    "                CanDeleteTilgodehavende, CanDeleteAndenGaeld, KontrollerStudielaanRente,\n"
    "                ErRenteSpecificeret, ErStudielaan\n"
    "  --opdater ART kontoartens opdatering før gem: 24 nettorenterne fra rentespecifikationerne\n"
    "  Værdipapirer: --sum 36 obligationer, 37 aktier, 38 pantebreve, 39 investeringsforeningsbeviser;\n"
    "                --sum 40:NR til 43:NR handelssummen af post NR (aktier, obligationer, pantebreve,\n"
    "                beviser); --opdater 36 til 39 genberegner arten; --check IsFoertVedHandlerART:NR,\n"
    "                IsKursvaerdiIndtastetART:NR, IsUdenPrimoART:NR, IsSkattefriObligation:NR,\n"
    "                OverfoerPrimoART:NR (true når primohandlen blev lavet; intet gemmes) og\n"
    "                IsHandelVaerdiIndtastetART:NR:HANDEL, ART Obligation, Pantebrev, Aktie eller Investering\n";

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

// The securities' columns after the market values; the mortgage deeds have the bonds'.
template <class L>
TKolonner<L> ObligationKolonner() {
  TKolonner<L> k = Saldi<L>();
  k.insert(k.end(), {{"SelvangivelseRenter", &L::GetSelvangivelseRenter},
                     {"SelvangivelseKursavance", &L::GetSelvangivelseKursavance},
                     {"KursreguleringAfgang", &L::GetKursreguleringAfgang},
                     {"KursreguleringUltimo", &L::GetKursreguleringUltimo},
                     {"LikvidBevaegelse", &L::GetLikvidBevaegelse}});
  return k;
}

TKolonner<TSumAktieObj> AktieKolonner() {
  using L = TSumAktieObj;
  TKolonner<L> k = Saldi<L>();
  k.insert(k.end(), {{"SelvangivelseAktieindkomst", &L::GetSelvangivelseAktieindkomst},
                     {"SelvangivelseDanskUdbytte", &L::GetSelvangivelseDanskUdbytte},
                     {"Kursavance", &L::GetKursavance},
                     {"KursavanceKapitalregulering", &L::GetKursavanceKapitalregulering},
                     {"KursavanceIndkomst", &L::GetKursavanceIndkomst},
                     {"KursreguleringAfgang", &L::GetKursreguleringAfgang},
                     {"KursreguleringAfgangKapitalregulering", &L::GetKursreguleringAfgangKapitalregulering},
                     {"KursreguleringAfgangIndkomst", &L::GetKursreguleringAfgangIndkomst},
                     {"KursreguleringUltimo", &L::GetKursreguleringUltimo},
                     {"KursreguleringUltimoKapitalregulering", &L::GetKursreguleringUltimoKapitalregulering},
                     {"KursreguleringUltimoIndkomst", &L::GetKursreguleringUltimoIndkomst},
                     {"LikvidBevaegelse", &L::GetLikvidBevaegelse},
                     {"UdbytteNoteretDanskDepot", &L::GetUdbytteNoteretDanskDepot},
                     {"UdbytteUnoteretEjIndberettet", &L::GetUdbytteUnoteretEjIndberettet},
                     {"UdbytteNoteretEjDanskDepot", &L::GetUdbytteNoteretEjDanskDepot},
                     {"UdbytteUnoteretIndberettet", &L::GetUdbytteUnoteretIndberettet},
                     {"AktieindkomstNoteret", &L::GetAktieindkomstNoteret},
                     {"AktieindkomstUnoteret", &L::GetAktieindkomstUnoteret}});
  return k;
}

TKolonner<TSumInvesteringObj> InvesteringKolonner() {
  using L = TSumInvesteringObj;
  TKolonner<L> k = Saldi<L>();
  k.insert(k.end(), {{"SelvangivelseAktieindkomst", &L::GetSelvangivelseAktieindkomst},
                     {"SelvangivelseKapitalIndk", &L::GetSelvangivelseKapitalIndk},
                     {"UdlodningAktieMedZedi", &L::GetUdlodningAktieMedZedi},
                     {"UdlodningAktieUdenZedi", &L::GetUdlodningAktieUdenZedi},
                     {"UdlodningKapitalMedZedi", &L::GetUdlodningKapitalMedZedi},
                     {"UdlodningSkattefriMedZedi", &L::GetUdlodningSkattefriMedZedi},
                     {"UdlodningKapitalUdenZedi", &L::GetUdlodningKapitalUdenZedi},
                     {"UdlodningKapitalUdenZediAktiebaseret", &L::GetUdlodningKapitalUdenZediAktiebaseret},
                     {"UdlodningKapitalUdenZediObligationsbaseret", &L::GetUdlodningKapitalUdenZediObligationsbaseret},
                     {"UdlodningKapitalUdenZediAndet", &L::GetUdlodningKapitalUdenZediAndet},
                     {"UdlodningSkattefriUdenZedi", &L::GetUdlodningSkattefriUdenZedi},
                     {"KursreguleringAfgang", &L::GetKursreguleringAfgang},
                     {"KursreguleringUltimo", &L::GetKursreguleringUltimo},
                     {"LikvidBevaegelse", &L::GetLikvidBevaegelse},
                     {"UdlodningAktieMedZediIndberettet", &L::GetUdlodningAktieMedZediIndberettet},
                     {"UdlodningAktieMedZediEjIndberettet", &L::GetUdlodningAktieMedZediEjIndberettet}});
  return k;
}

// The securities kind of a trade summary 40..43, in the order of the trade forms.
TVPapirArt HandelArt(int art) {
  static const TVPapirArt arter[] = {TVPapirArt::Aktie, TVPapirArt::Obligation, TVPapirArt::Pantebrev,
                                     TVPapirArt::Investering};
  return arter[art - 40];
}

// The trade form's sum line of record N: rows 0..N.
void Handelssum(TPRKundeSession& s, int art, int32_t nr, bool both, std::map<std::string, std::string>& lines) {
  using L = TSumVPapirTilAfgObj;
  if (both) throw EKvTool("kontoarten har ingen sum for sidste år");
  static void (*const beregn[])(TPRKundeSession&, int32_t) = {BeregnAktieHandelSum, BeregnObligationHandelSum,
                                                               BeregnPantebrevHandelSum, BeregnInvesteringHandelSum};
  TSumSlotGuard<L> g(VPapirHandelSumSlot(s, HandelArt(art)));
  beregn[art - 40](s, nr);
  Skriv(*g, nr, {{"BeholdningPrimo", &L::GetBeholdningPrimo}, {"BeholdningUltimo", &L::GetBeholdningUltimo},
                 {"AnskaffelsessumPrimo", &L::GetAnskaffelsessumPrimo},
                 {"AnskaffelsessumUltimo", &L::GetAnskaffelsessumUltimo}, {"Realiseret", &L::GetRealiseret}},
        "", lines);
}

}  // namespace

void PrSumValg(const std::string& spec, int& art, std::optional<int>& n) {
  const size_t kolon = spec.find(':');
  art = PrNr(spec, spec.substr(0, kolon));
  n.reset();
  if (PrPersonSumArt(art, kolon != std::string::npos)) {
    if (kolon != std::string::npos) n = PrNr(spec, spec.substr(kolon + 1));
    if (n && (*n < 1 || *n > 2)) throw EKvTool("personen skal være 1 eller 2: " + spec);
    return;
  }
  if (PrVirkSumArt(art, kolon != std::string::npos)) return;
  if (PrFormueSumArt(art, kolon != std::string::npos)) {
    if (kolon != std::string::npos) n = PrNr(spec, spec.substr(kolon + 1));
    return;
  }
  const bool vpapir = art >= 36 && art <= 39, handel = art >= 40 && art <= 43;
  if (art != 23 && art != 24 && (art < 27 || art > 31) && !vpapir && !handel)
    throw EKvTool("kvpr summerer ikke kontoart " + spec);
  if (handel) {
    if (kolon == std::string::npos) throw EKvTool("handelssummen kræver ART:NR: " + spec);
    n = PrNr(spec, spec.substr(kolon + 1));
    return;
  }
  if (kolon != std::string::npos) throw EKvTool("kontoarten deles ikke i personer eller poster: " + spec);
}

void PrSum(TPRKundeSession& s, int art, std::optional<int> n, bool both, std::map<std::string, std::string>& lines) {
  if (PrFormueSum(s, art, n, both, lines) || PrPersonSum(s, art, n, both, lines) || PrVirkSum(s, art, both, lines)) return;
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
    case 36:
      Kind(s.SumObligationer, &s.SumObligationerSidsteAar, k.Obligationer.get(), run(BeregnObligationer),
           ObligationKolonner<TSumObligationObj>(), both, lines);
      break;
    case 37:
      Kind(s.SumAktier, &s.SumAktierSidsteAar, k.Aktier.get(), run(BeregnAktier), AktieKolonner(), both, lines);
      break;
    case 38:
      Kind(s.SumPantebreve, &s.SumPantebreveSidsteAar, k.Pantebreve.get(), run(BeregnPantebreve),
           ObligationKolonner<TSumPantebrevObj>(), both, lines);
      break;
    case 39:
      Kind(s.SumInvesteringer, &s.SumInvesteringerSidsteAar, k.Investeringsbeviser.get(), run(BeregnInvesteringer),
           InvesteringKolonner(), both, lines);
      break;
    case 40:
    case 41:
    case 42:
    case 43:
      if (!n) throw EKvTool("handelssummen kræver ART:NR");
      Handelssum(s, art, *n, both, lines);
      break;
    default: throw EKvTool("kvpr summerer ikke kontoart " + std::to_string(art));
  }
}

std::function<std::string(TPRKundeSession&)> PrCheck(const std::string& spec) {
  using TCheck = std::function<bool(TPRKundeSession&, int32_t)>;
  static const std::map<std::string, TCheck> checks = {
      {"CanDeleteBankMlm", CanDeleteBankMlm},
      {"CanDeleteKontant", CanDeleteKontant},
      {"CanDeleteTilgodehavende", CanDeleteTilgodehavende},
      {"CanDeleteAndenGaeld", CanDeleteAndenGaeld},
      {"KontrollerStudielaanRente", [](const TPRKundeSession& s, int32_t nr) { return KontrollerStudielaanRente(s, nr, true); }},
      {"ErRenteSpecificeret", ErRenteSpecificeret},
      {"ErStudielaan", ErStudielaan},
      {"IsFoertVedHandlerObligation", IsFoertVedHandlerObligation},
      {"IsFoertVedHandlerPantebrev", IsFoertVedHandlerPantebrev},
      {"IsFoertVedHandlerAktie", IsFoertVedHandlerAktie},
      {"IsFoertVedHandlerInvestering", IsFoertVedHandlerInvestering},
      {"IsKursvaerdiIndtastetObligation", IsKursvaerdiIndtastetObligation},
      {"IsKursvaerdiIndtastetPantebrev", IsKursvaerdiIndtastetPantebrev},
      {"IsKursvaerdiIndtastetAktie", IsKursvaerdiIndtastetAktie},
      {"IsKursvaerdiIndtastetInvestering", IsKursvaerdiIndtastetInvestering},
      {"IsUdenPrimoObligation", IsUdenPrimoObligation},
      {"IsUdenPrimoPantebrev", IsUdenPrimoPantebrev},
      {"IsUdenPrimoAktie", IsUdenPrimoAktie},
      {"IsUdenPrimoInvestering", IsUdenPrimoInvestering},
      {"IsSkattefriObligation", IsSkattefriObligation},
      {"OverfoerPrimoObligation", OverfoerPrimoObligation},
      {"OverfoerPrimoPantebrev", OverfoerPrimoPantebrev},
      {"OverfoerPrimoAktie", OverfoerPrimoAktie},
      {"OverfoerPrimoInvestering", OverfoerPrimoInvestering}};
  if (auto formue = PrFormueCheck(spec)) return formue;
  if (auto person = PrPersonCheck(spec)) return person;
  if (auto virk = PrVirkCheck(spec)) return virk;
  const size_t kolon = spec.find(':');
  if (kolon == std::string::npos) throw EKvTool("--check kræver RUTINE:NR: " + spec);
  // The trade form's lock takes the record and the trade.
  using THandelCheck = bool (*)(const TPRKundeSession&, int32_t, int32_t);
  static const std::map<std::string, THandelCheck> handelChecks = {
      {"IsHandelVaerdiIndtastetObligation", IsHandelVaerdiIndtastetObligation},
      {"IsHandelVaerdiIndtastetPantebrev", IsHandelVaerdiIndtastetPantebrev},
      {"IsHandelVaerdiIndtastetAktie", IsHandelVaerdiIndtastetAktie},
      {"IsHandelVaerdiIndtastetInvestering", IsHandelVaerdiIndtastetInvestering}};
  if (auto h = handelChecks.find(spec.substr(0, kolon)); h != handelChecks.end()) {
    const size_t kolon2 = spec.find(':', kolon + 1);
    if (kolon2 == std::string::npos) throw EKvTool("--check kræver RUTINE:NR:HANDEL: " + spec);
    const int32_t nr = PrNr(spec, spec.substr(kolon + 1, kolon2 - kolon - 1)), handel = PrNr(spec, spec.substr(kolon2 + 1));
    const THandelCheck check = h->second;
    return [check, nr, handel](TPRKundeSession& s) { return check(s, nr, handel) ? std::string("true") : std::string("false"); };
  }
  auto it = checks.find(spec.substr(0, kolon));
  if (it == checks.end()) throw EKvTool("ukendt tjek: " + spec);
  const int32_t nr = PrNr(spec, spec.substr(kolon + 1));
  const TCheck check = it->second;
  return [check, nr](TPRKundeSession& s) { return check(s, nr) ? std::string("true") : std::string("false"); };
}

std::function<void(TPRKundeSession&)> PrOpdater(const std::string& spec) {
  if (spec == "24") return BeregnAlleNettorenter;
  if (auto formue = PrFormueOpdater(spec)) return formue;
  if (auto person = PrPersonOpdater(spec)) return person;
  if (auto virk = PrVirkOpdater(spec)) return virk;
  if (spec == "36") return OpdaterObligationer;
  if (spec == "37") return OpdaterAktier;
  if (spec == "38") return OpdaterPantebreve;
  if (spec == "39") return OpdaterInvesteringer;
  throw EKvTool("kvpr opdaterer ikke kontoart " + spec);
}
