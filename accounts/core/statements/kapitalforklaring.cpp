#include "accounts/core/statements/kapitalforklaring.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "accounts/core/exchange/beregnetzedi.h"
#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/kapforruter.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/opgposter.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumejendom.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

// The routes a line takes into the capital explanation.
enum : unsigned {
  rReg = 1,    // "Kapitalreguleringer"
  rInd = 2,    // "Indtægter"
  rZedi = 4,   // the person's taxes
  rListe = 8,  // "Privatforbrug, liste"
  rBer = 16,   // "Øvrigt privatforbrug, beregnet til", signs turned
};

TOpgPar Sum(const TOpgPar& a, const TOpgPar& b, int faktor = 1) {
  TOpgPar p = a;
  AddParGange(p, b, faktor);
  return p;
}

std::string Trimmet(const std::string& s) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  const auto b = std::find_if_not(s.begin(), s.end(), blank);
  const auto e = std::find_if_not(s.rbegin(), s.rend(), blank).base();
  return b < e ? std::string(b, e) : std::string();
}

class TKapBygger {
public:
  TKapBygger(TPRKundeSession& s, const TKundeRec& k, uint8_t person, const TSkPrRecord& r, TRootNodeObj& rod,
             TGroupList* grupper)
      : S(s), K(k), Person(person), R(r), Rod(rod), Grupper(grupper), Kap(*rod.KapFor) {
    GetPersonRange(s, person, First, Last);
  }
  void Byg();

private:
  bool Gemmer() const { return Person == 1 || Person == 2; }
  double Ex(uint8_t p, int item) const { return S.Kunde().GetExAarTal().GetTal(p, item); }
  void Gem(uint8_t p, int item, double v) { S.Kunde().AarTal->SetTal(p, item, v); }
  std::string Navn(const std::string& tekst, uint8_t p) const {
    return First != Last ? AddPersonNavn(S, p, tekst) : tekst;
  }
  double Felt(std::initializer_list<const char*> felter, uint8_t p) const {
    double sum = 0;
    for (const char* f : felter) sum += GetZediFeltBeloeb(S, K, f, p, 1);
    return sum;
  }
  template <class F>
  void HverPerson(F f) {
    for (uint8_t p = First; p <= Last; ++p) f(p);
  }

  // The line along its routes, for the statement person or person P; unless Altid only when one of
  // its amounts is not 0.
  void Linje(const std::string& tekst, const TOpgPar& p, unsigned ruter, bool altid = false) {
    LinjeFor(Person, tekst, p, ruter, altid);
  }
  void LinjeFor(uint8_t person, const std::string& tekst, const TOpgPar& p, unsigned ruter, bool altid = false) {
    if (!altid && p.Nu == 0 && p.Ex == 0) return;
    if (ruter & rReg) AddKapRegulering(tekst, p, person, Grupper, Rod);
    if (ruter & rInd) AddKapIndtaegt(tekst, p, person, Grupper, Rod);
    if (ruter & rZedi) AddKapZedi(tekst, p, person, Grupper, Rod);
    if (ruter & rListe) AddKapForbrugListe(tekst, p, person, Grupper, Rod);
    if (ruter & rBer) AddKapForbrugBeregnet(tekst, p, person, Grupper, Rod);
  }
  // A tax line: under the person's taxes, and with the name as computed consumption.
  void ZediLinje(uint8_t p, const std::string& tekst, const TOpgPar& par, bool forbrug) {
    if (par.Nu == 0 && par.Ex == 0) return;
    LinjeFor(p, tekst, par, rZedi);
    if (forbrug) LinjeFor(p, Navn(tekst, p), par, rBer);
  }

  TKapIndNodeObj& Opsparing() const { return dynamic_cast<TKapIndNodeObj&>(*Kap.FindKapForNode(3)); }
  TLeafObj& Egenkapital() const {
    auto& passiver = dynamic_cast<TForPassivNodeObj&>(*Rod.ForOpg->FindForOpgNode(1));
    return *passiver.FindLeaf(0);
  }

  void Primo();
  void Ubeskattet();
  void Ejendomme();
  void Aktiver();
  void Anparter();
  template <class L>
  void Vaerdipapirer(const TOpgSummer<L>& sum, const char* flertal, const char* navn);
  void Aktier();
  void Investeringer();
  void Tilgodehavender();
  void Skattekonti();
  void Likvider();
  void Prioriteter();
  void Hensaettelser();
  void Skatter(uint8_t p);
  void Virksomheder();
  void Forbrug();
  void Totaler();
  void Tjek(int32_t kol, const char* overskrift);

  TPRKundeSession& S;
  const TKundeRec& K;
  const uint8_t Person;
  const TSkPrRecord& R;
  TRootNodeObj& Rod;
  TGroupList* const Grupper;
  TKapForObj& Kap;
  uint8_t First = 1, Last = 1;
};

void TKapBygger::Primo() {
  double ex = 0;
  HverPerson([&](uint8_t p) { ex += Ex(p, 28); });
  const TOpgPar primo = Par(Egenkapital().GetValue(2), ex);
  AddGruppeLinje("Kap_Pri", Person, "Egenkapital primo", Grupper, primo);
  Kap.FindKapForNode(0)->AddLine("Egenkapital primo", primo.Nu, primo.Ex);
  if (Gemmer()) Gem(Person, 28, primo.Nu);
}

void TKapBygger::Ubeskattet() {
  if (!HarOpgPoster(S.Kunde().UbeskattetIndkomst, false)) return;
  TOpgSummer<TSumUbeskattetObj> sum(S, S.SumUbeskattet, S.SumUbeskattetEx, true, BeregnUbeskattet);
  using L = TSumUbeskattetObj;
  HverOpgPost<TUbeskattetObj>(S.Kunde().UbeskattetIndkomst, false, [&](const TUbeskattetObj& r, int32_t row) {
    const std::string tekst = r.GetTekst();
    Linje(tekst, sum.Par(&L::GetKapitalregulering, Person, row), rReg | rBer);
    Linje(tekst, sum.Par(&L::GetIndkomstKapitalforklaring, Person, row), rInd | rBer);
    const std::string afgift = tekst.empty() ? "Afgift" : "Afgift, " + tekst;
    Linje(afgift, Negeret(sum.Par(&L::GetAfgift, Person, row)), rBer);
    HverPerson([&](uint8_t p) { LinjeFor(p, afgift, Negeret(sum.Par(&L::GetAfgift, p, row)), rZedi); });
  });
}

void TKapBygger::Ejendomme() {
  if (!HarEjendomme(S)) return;
  TOpgSummer<TSumEjendomObj> sum(S, S.SumEjendomme, S.SumEjendommeSidsteAar, true, BeregnEjendomme);
  using L = TSumEjendomObj;
  HverOpgPost<TEjendomObj>(S.Kunde().Ejendomme, false, [&](const TEjendomObj& r, int32_t row) {
    // Itemised additions and disposals are regulations of their own.
    if (r.AnskSalg && r.AnskSalg->TilAfgSpecificeret == 1 && r.AnskSalg->TilAfgLinjer) {
      const TObjList& linjer = *r.AnskSalg->TilAfgLinjer;
      const double broek = r.AndelPerson1 / 100.0;
      for (int32_t i = 1; i < linjer.GetCount(); ++i) {
        const TTilAfgObj& l = SumPost<TTilAfgObj>(linjer, i);
        Linje(l.GetTekst(),
              Par(-FordelBeloebBroek(Person, l.GetTilAfgang(1), broek),
                  -FordelBeloebBroek(Person, l.GetTilAfgang(2), broek)),
              rReg, true);
      }
    }
    Linje("Regulering ejendom, " + r.GetTekst(), sum.Par(&L::GetKapitalRegulering, Person, row), rReg);
  });
  Linje("Avance ved ejendomssalg", Negeret(sum.Par(&L::GetSelvangivelseEjendomSalg, Person, 0)), rListe);
  Linje("Overskud ved værelses- og sommehusudlejning", sum.Par(&L::GetSelvangivelseUdlejning, Person, 0), rBer);
  Linje("Bundfradrag værelses- og sommerhusudlejning", sum.Par(&L::GetBundfradrag, Person, 0), rReg | rBer);
  Linje("Underskud ved værelses- og sommerhusudlejning", sum.Par(&L::GetUnderskud, Person, 0), rListe | rBer);
  Linje("Ejendom", sum.Par(&L::GetLikvidBevaegelse, Person, 0), rBer);
}

void TKapBygger::Aktiver() {
  if (!HarOpgPoster(S.Kunde().Aktiver, false)) return;
  TOpgSummer<TSumAktivObj> sum(S, S.SumAktiver, S.SumAktiverSidsteAar, true, BeregnAktiver);
  using L = TSumAktivObj;
  HverOpgPost<TAktivObj>(S.Kunde().Aktiver, false, [&](const TAktivObj& r, int32_t row) {
    const std::string t = r.GetTekst();
    const auto par = [&](double (L::*get)(uint8_t, int32_t) const) { return sum.Par(get, Person, row); };
    Linje("Formueregulering, " + t, par(&L::GetKapitalbevaegelser), rReg);
    Linje("Avance/tab ved salg, " + t, par(&L::GetAvanceTabVedSalg), rReg);
    Linje("Fradragsberettiget tab ved salg, " + t, Negeret(par(&L::GetFradragsberettigetTab)), rInd);
    Linje("Privat andel, " + t, Negeret(par(&L::GetPrivatAndel)), rListe);
    Linje("Afskrivninger, " + t, Negeret(par(&L::GetAfskrivninger)), rListe);
    Linje(t, par(&L::GetBeregnetForbrug), rBer);
  });
}

void TKapBygger::Anparter() {
  if (!HarOpgPoster(S.Kunde().Anparter, false)) return;
  TOpgSummer<TSumAnpartObj> sum(S, S.SumAnparter, S.SumAnparterSidsteAar, true, BeregnAnparter);
  using L = TSumAnpartObj;
  Linje("Formueregulering, anparter", sum.Par(&L::GetFormuebevaegelse, Person, 0), rReg);
  const TOpgPar underskud = sum.Par(&L::GetUnderskudBevaegelse, Person, 0);
  Linje("Ubeskattet indkomst, anparter", Par(std::max(underskud.Nu, 0.0), std::max(underskud.Ex, 0.0)), rReg);
  Linje("Ikke fradragsberettiget tab, anparter", Par(std::min(underskud.Nu, 0.0), std::min(underskud.Ex, 0.0)),
        rReg);
  Linje("Anparter", sum.Par(&L::GetUdlodningNetto, Person, 0), rBer);
}

// Bonds and mortgage deeds.
template <class L>
void TKapBygger::Vaerdipapirer(const TOpgSummer<L>& sum, const char* flertal, const char* navn) {
  const std::string f = flertal;
  Linje("Realiseret og urealiseret kursregulering, " + f,
        Sum(sum.Par(&L::GetKursreguleringAfgang, Person, 0), sum.Par(&L::GetKursreguleringUltimo, Person, 0)), rReg);
  Linje("Skattepligtig kursavance, " + f, Negeret(sum.Par(&L::GetSelvangivelseKursavance, Person, 0)), rReg);
  Linje(navn, sum.Par(&L::GetLikvidBevaegelse, Person, 0), rBer);
}

// The price adjustment of shares under valuation principle 1 is a regulation, under 2 income.
void TKapBygger::Aktier() {
  if (!HarOpgPoster(S.Kunde().Aktier, false)) return;
  TOpgSummer<TSumAktieObj> sum(S, S.SumAktier, S.SumAktierSidsteAar, true, BeregnAktier);
  using L = TSumAktieObj;
  const auto par = [&](double (L::*get)(uint8_t, int32_t) const) { return sum.Par(get, Person, 0); };
  Linje("Realiseret og urealiseret kursregulering, aktier",
        Sum(par(&L::GetKursreguleringAfgangKapitalregulering), par(&L::GetKursreguleringUltimoKapitalregulering)),
        rReg);
  Linje("Skattepligtig kursavance, aktier", Negeret(par(&L::GetKursavanceKapitalregulering)), rReg);
  Linje("Realiseret og urealiseret kursregulering, aktier",
        Sum(par(&L::GetKursreguleringAfgangIndkomst), par(&L::GetKursreguleringUltimoIndkomst)), rInd);
  Linje("Skattepligtig kursavance, aktier", Negeret(par(&L::GetKursavanceIndkomst)), rInd);
  Linje("Aktier", par(&L::GetLikvidBevaegelse), rBer);
}

void TKapBygger::Investeringer() {
  if (!HarOpgPoster(S.Kunde().Investeringsbeviser, false)) return;
  TOpgSummer<TSumInvesteringObj> sum(S, S.SumInvesteringer, S.SumInvesteringerSidsteAar, true, BeregnInvesteringer);
  using L = TSumInvesteringObj;
  const auto par = [&](double (L::*get)(uint8_t, int32_t) const) { return sum.Par(get, Person, 0); };
  Linje("Realiseret og urealiseret kursregulering, investeringsforeningsbeviser",
        Sum(par(&L::GetKursreguleringAfgang), par(&L::GetKursreguleringUltimo)), rReg);
  Linje("Skattepligtig kursavance, investeringsforeningsbeviser",
        Negeret(Sum(par(&L::GetSelvangivelseAktieindkomst), par(&L::GetSelvangivelseKapitalIndk))), rReg);
  Linje("Skattefri udlodning fra investeringsforeningsbeviser",
        Sum(par(&L::GetUdlodningSkattefriMedZedi), par(&L::GetUdlodningSkattefriUdenZedi)), rReg);
  Linje("Investeringsforeningsbeviser", par(&L::GetLikvidBevaegelse), rBer);
}

// The receivables' movement less the interest the income statement has shown.
void TKapBygger::Tilgodehavender() {
  if (HarOpgPoster(S.Kunde().Tilgodehavender, false)) {
    TOpgSummer<TSumFremmedKapObj> sum(S, S.SumTilgodehavender, S.SumTilgodehavenderEx, true, BeregnTilgodehavender);
    using L = TSumFremmedKapObj;
    Linje("Tilgodehavender",
          Sum(Negeret(sum.Par(&L::GetFormueRegulering, Person, 0)), sum.Par(&L::GetSelvangivelseRente, Person, 0)),
          rBer);
  }
}

// Each person's accounts with the tax authority.
void TKapBygger::Skattekonti() {
  const auto bKonto = [&](const char* tekst, auto konto) {
    HverPerson([&](uint8_t p) {
      const TBZediAmbiObj& k = *konto(S.Kunde().GetPerson(p));
      LinjeFor(p, Navn(tekst, p), Par(-k.GetBeloeb(1, 4), -k.GetBeloeb(2, 4)), rBer);
    });
  };
  bKonto("B-skat", [](TPersonObj& p) -> const TBZediAmbiObj* { return p.BZedi.get(); });
  bKonto("AM-bidrag", [](TPersonObj& p) -> const TBZediAmbiObj* { return p.AmbiBIndk.get(); });
  const auto tidligere = [&](const char* regulering, const char* betalt, auto konto) {
    HverPerson([&](uint8_t p) {
      const TZediAmbiObj& k = *konto(S.Kunde().GetPerson(p));
      const auto par = [&](double (TZediAmbiObj::*plus)(int) const, double (TZediAmbiObj::*minus)(int) const) {
        return Par((k.*plus)(1) - (k.*minus)(1), (k.*plus)(2) - (k.*minus)(2));
      };
      LinjeFor(p, Navn(regulering, p), par(&TZediAmbiObj::GetBeloeb2, &TZediAmbiObj::GetBeloeb3), rReg);
      LinjeFor(p, Navn(regulering, p), par(&TZediAmbiObj::GetBeloeb7, &TZediAmbiObj::GetBeloeb8), rZedi);
      LinjeFor(p, Navn(betalt, p), par(&TZediAmbiObj::GetBeloeb5, &TZediAmbiObj::GetBeloeb4), rBer);
    });
  };
  tidligere("Regulering af skat tidligere år", "Zazi tidligere år",
            [](TPersonObj& p) -> const TZediAmbiObj* { return p.ZediTidligereAar.get(); });
  tidligere("Regulering af AM-bidrag tidligere år", "AM-bidrag tidligere år",
            [](TPersonObj& p) -> const TZediAmbiObj* { return p.AmbiTidligereAar.get(); });
}

// Bank accounts and cash: the cash movement less the interest the income statement has shown.
void TKapBygger::Likvider() {
  if (HarOpgPoster(S.Kunde().BankKonti, false)) {
    TOpgSummer<TSumBankMlmObj> sum(S, S.SumBankMlm, S.SumBankMlmEx, true, BeregnBankMlm);
    using L = TSumBankMlmObj;
    Linje("Bankmellemværende",
          Sum(Sum(Negeret(sum.Par(&L::GetFormueRegulering, Person, 0)),
                  sum.Par(&L::GetSelvangivelseRenteindtaegt, Person, 0)),
              sum.Par(&L::GetSelvangivelseRenteudgift, Person, 0), -1),
          rBer);
  }
  if (HarOpgPoster(S.Kunde().Kontanter, false)) {
    TOpgSummer<TSumLikvidMidlObj> sum(S, S.SumKontanter, S.SumKontanterEx, true, BeregnKontanter);
    Linje("Kontant", Negeret(sum.Par(&TSumLikvidMidlObj::GetFormueRegulering, Person, 0)), rBer);
  }
}

void TKapBygger::Prioriteter() {
  if (HarOpgPoster(S.Kunde().Prioriteter, false)) {
    TOpgSummer<TSumPrioritetObj> sum(S, S.SumPrioriteter, S.SumPrioriteterSidsteAar, true, BeregnPrioriteter);
    using L = TSumPrioritetObj;
    const auto par = [&](double (L::*get)(uint8_t, int32_t) const) { return sum.Par(get, Person, 0); };
    Linje("Ikke skattepligtig reservefondsudlodning", par(&L::GetReservefondEjSkattepligtig), rReg);
    Linje("Udgiftsført kurstabsfradrag ved låneomlægning", par(&L::GetSelvangivelseKurstabsfradrag), rReg);
    Linje("Kursregulering ved optagelse af lån", par(&L::GetKursreguleringOptagelse), rReg);
    Linje("Kursregulering ved låneindfrielse", par(&L::GetKursreguleringIndfrielse), rReg);
    Linje("Formueregulering, prioritetslån", par(&L::GetFormuereguleringKurs), rReg);
    Linje("Prioritetsgæld", par(&L::GetLikvidBevaegelse), rBer);
  }
  if (HarOpgPoster(S.Kunde().AndenGaeld, false)) {
    TOpgSummer<TSumFremmedKapObj> sum(S, S.SumAndenGaeld, S.SumAndenGaeldEx, true, BeregnAndenGaeld);
    using L = TSumFremmedKapObj;
    Linje("Anden gæld",
          Sum(Negeret(sum.Par(&L::GetFormueRegulering, Person, 0)), sum.Par(&L::GetSelvangivelseRente, Person, 0),
              -1),
          rBer);
  }
}

// The deferred tax's movement: the capital part as a regulation here, each person's personal
// part under the taxes.
void TKapBygger::Hensaettelser() {
  if (HarOpgPoster(S.Kunde().Henlaeggelser, true)) {
    TOpgSummer<TSumHenlagObj> sum(S, S.SumHenlaeggelser, S.SumHenlaeggelserEx, true, BeregnHenlaeggelser);
    Linje("Hensættelser til udskudt skat",
          Par(-sum.Nu().GetTal(Person, 0, 6), -sum.Ex().GetTal(Person, 0, 6)), rReg);
  }
  if (HarOpgPoster(S.Kunde().Indkomstudligninger, true)) {
    TOpgSummer<TSumUdlignObj> sum(S, S.SumIndkomstUdligning, S.SumIndkomstUdligningSidsteAar, true,
                                  BeregnIndkomstUdligning);
    Linje("Hensættelser til udskudt skat, indkomstudligningskonti",
          Par(-sum.Nu().GetTal(Person, 0, 10), -sum.Ex().GetTal(Person, 0, 10)), rReg);
  }
}

void TKapBygger::Skatter(uint8_t p) {
  // The taxes that the request sends for the person, this year and last year.
  TSkOverfoerRec nu{}, ex{};
  InitSkOverfoerRec(nu);
  InitSkOverfoerRec(ex);
  BeregnSkOverfoerLoen(S, p, 1, nu);
  BeregnSkOverfoerLoen(S, p, 2, ex);
  for (int16_t sk : {1131, 1134, 364, 1009, 1016, 1026, 1136}) {
    TOpgPar par = Par(nu.Get(p, sgZazi, sk), ex.Get(p, sgZazi, sk));
    if (par.Nu == 0 && par.Ex == 0) continue;
    if (sk == 1016 || sk == 1026 || sk == 1131 || sk == 1134 || sk == 1136) NegerPar(par);
    const std::string tekst = sk == 364    ? std::string("Indregnet restskat")
                              : sk == 1016 ? std::string("Frivillig indbetaling i året")
                                           : SkemaS10().GetTekst(sk, true);
    ZediLinje(p, tekst, par, sk != 1134 && sk != 364);
  }

  // Taxes paid that the tax module reports, kept as comparison figures for next year.
  const auto udl = [&](int fra, int antal) {
    double v = 0;
    for (int i = 0; i < antal; ++i) v += GetSkPrTal(R, p, fra + i);
    return v;
  };
  const struct {
    int Item;
    const char* Tekst;
    double Nu;
    bool Forbrug;
  } betalt[] = {
      {30, "Zazi af udlodning fra investeringsforeninger", Felt({"1003"}, p), true},
      {31, "Betalt dansk udbytteskat", Felt({"1004"}, p), true},
      {32, "Betalt udenlandsk skat", Felt({"1006"}, p) + udl(spUdlSkat424, 5), true},
      {33, "Indeholdte bidrag af udenlandsk indkomst", udl(spUdlBidrag1, 2), false},
      {34, "Betalt udenlandsk udbytteskat", Felt({"0539", "0540"}, p), true},
  };
  for (const auto& b : betalt) {
    const TOpgPar par = Par(-b.Nu, -Ex(p, b.Item));
    if (Gemmer()) Gem(p, b.Item, b.Nu);
    if (b.Forbrug) ZediLinje(p, b.Tekst, par, true);
    else LinjeFor(p, Navn(b.Tekst, p), par, rBer);
  }

  ZediLinje(p, "Beregnet tilgodehavende skat dette år", GetBeregnetZediPar(S, 1, p, R), false);
  ZediLinje(p, "Beregnet skyldig skat dette år", Negeret(GetBeregnetZediPar(S, 2, p, R)), false);
  ZediLinje(p, "Indeholdt/pålignet AM-bidrag", Negeret(GetIndeholdtAMBidrag(S, R, p)), false);
  ZediLinje(p, "Beregnet tilgodehavende AM-bidrag dette år", GetBeregnetAMBidragPar(S, 1, p, R), false);
  ZediLinje(p, "Beregnet skyldigt AM-bidrag dette år", Negeret(GetBeregnetAMBidragPar(S, 2, p, R)), false);
  if (HarOpgPoster(S.Kunde().Henlaeggelser, true)) {
    TOpgSummer<TSumHenlagObj> sum(S, S.SumHenlaeggelser, S.SumHenlaeggelserEx, true, BeregnHenlaeggelser);
    ZediLinje(p, "Hensættelser til udskudt skat", Par(-sum.Nu().GetTal(p, 0, 7), -sum.Ex().GetTal(p, 0, 7)), false);
  }
  if (HarOpgPoster(S.Kunde().Indkomstudligninger, true)) {
    TOpgSummer<TSumUdlignObj> sum(S, S.SumIndkomstUdligning, S.SumIndkomstUdligningSidsteAar, true,
                                  BeregnIndkomstUdligning);
    ZediLinje(p, "Hensættelser til udskudt skat, indkomstudligningskonti",
              Par(-sum.Nu().GetTal(p, 0, 11), -sum.Ex().GetTal(p, 0, 11)), false);
  }
}

void TKapBygger::Virksomheder() {
  if (!HarOpgPoster(S.Kunde().VirksomhedsTal, true)) return;
  TOpgSummer<TSumVirkTalObj> sum(S, S.SumVirkTal, S.SumVirkTalEx, true, BeregnVirkTal);
  using L = TSumVirkTalObj;
  Linje("Formueregulering, virksomheder", sum.Par(&L::GetFormuebevaegelse, Person, 0), rReg);
  HverPerson([&](uint8_t p) {
    LinjeFor(p, Navn("Skattemæssigt resultat virksomhed", p),
             Negeret(sum.Par(&L::GetSkattemaessigtResultat, p, 0)), rInd);
  });
  HverPerson([&](uint8_t p) {
    LinjeFor(p, Navn("Driftsøkonomisk resultat virksomhed", p), sum.Par(&L::GetDriftsoekonomiskResultat, p, 0),
             rInd);
  });
  Linje("Virksomheder", sum.Par(&L::GetHaevningNetto, Person, 0), rBer);
  HverPerson([&](uint8_t p) {
    LinjeFor(p, Navn("Private andele af virksomhed", p), Negeret(sum.Par(&L::GetPrivateAndele, p, 0)), rListe);
  });
  // The spouse of P is 3 - P, also in a statement of one person.
  HverPerson([&](uint8_t p) {
    const uint8_t aegtefaelle = static_cast<uint8_t>(3 - p);
    LinjeFor(p, Navn("Fradrag for medarbejdende ægtefælle", p), Par(-Felt({"0473"}, p), -Ex(aegtefaelle, 1)), rBer);
  });
  HverPerson([&](uint8_t p) {
    const double nu = -Felt({"0431"}, p);
    if (Gemmer()) Gem(p, 29, -nu);
    LinjeFor(p, Navn("Kapitalafkast overført til ægtefælle", p), Par(nu, -Ex(p, 29)), rBer);
  });
  HverPerson([&](uint8_t p) {
    const uint8_t aegtefaelle = static_cast<uint8_t>(3 - p);
    LinjeFor(p, Navn("Kapitalafkast overført fra ægtefælle", p),
             Par(Felt({"0431"}, aegtefaelle), Ex(aegtefaelle, 29)), rBer);
  });
}

void TKapBygger::Forbrug() {
  if (HarOpgPoster(S.Kunde().Privatforbrug, false)) {
    TOpgSummer<TSumForbrugObj> sum(S, S.SumForbrug, S.SumForbrugEx, true, BeregnForbrug);
    HverOpgPost<TKontantObj>(S.Kunde().Privatforbrug, false, [&](const TKontantObj& r, int32_t row) {
      Linje(r.GetTekst(), Negeret(sum.Par(&TSumForbrugObj::GetForbrug, Person, row)), rListe | rBer);
    });
  }
  HverPerson([&](uint8_t p) {
    HverOpgPost<TPersGoderObj>(S.Kunde().GetPerson(p).PersGoder, false, [&](const TPersGoderObj& r, int32_t) {
      LinjeFor(p, Navn(r.GetTekst(), p), Par(-r.GetIndkomst(1), -r.GetIndkomst(2)), rListe | rBer);
    });
  });
}

// A closing equity other than the balance sheet's is shown; the statement stays as built.
void TKapBygger::Tjek(int32_t kol, const char* overskrift) {
  const double kap = Kap.FindKapForNode(4)->GetValue(kol);
  const double balance = Egenkapital().GetValue(kol);
  if (kap == balance) {
    S.Notices.Forget(overskrift, Person);
    return;
  }
  const auto beloeb = [](double v) { return FormatAmount(15, 0, true, v); };
  S.Notices.Tell(overskrift, Person,
                 std::string(overskrift) + "\r\n\r\n" + "Kapitalforklaring: " + beloeb(kap) + "\r\n" +
                     "Balance:            " + beloeb(balance) + "\r\n" + "Difference:         " +
                     beloeb(kap - balance),
                 TMsgKind::Information);
}

void TKapBygger::Totaler() {
  TBaseNodeObj& primo = *Kap.FindKapForNode(0);
  TBaseNodeObj& reg = *Kap.FindKapForNode(1);
  primo.CalcSum();
  reg.CalcSum();
  TBaseNodeObj& subtotal = *Kap.FindKapForNode(2);
  for (int32_t kol : {1, 2}) subtotal.SetValue(kol, primo.GetValue(kol) + reg.GetValue(kol));

  TKapIndNodeObj& ops = Opsparing();
  auto& skatter = dynamic_cast<TKapIndZediNodeObj&>(*ops.FindLeaf(1));
  auto& forbrug = dynamic_cast<TKapIndForbrugNodeObj&>(*ops.FindLeaf(3));
  for (uint8_t nr : {0, 1}) skatter.FindLeaf(nr)->CalcSum();
  for (uint8_t nr : {0, 1}) forbrug.FindLeaf(nr)->CalcSum();
  for (uint8_t nr : {0, 1, 2, 3}) ops.FindLeaf(nr)->CalcSum();
  ops.CalcSum();
  if (Gemmer()) {
    Gem(Person, 41, -forbrug.GetValue(1));
    Gem(Person, 42, -forbrug.GetValue(2));
    Gem(Person, 43, Ex(Person, 42));
    Gem(Person, 44, Ex(Person, 43));
    Gem(Person, 45, Ex(Person, 44));
  }
  TBaseNodeObj& ultimo = *Kap.FindKapForNode(4);
  ultimo.AddLine("Egenkapital ultimo", primo.GetValue(1) + reg.GetValue(1) + ops.GetValue(1),
                 primo.GetValue(2) + reg.GetValue(2) + ops.GetValue(2));
  ultimo.CalcSum();
  Tjek(1, "Egenkapital ultimo: Der er en difference!");
  // Last year's column is only checked where it is computed (and printed).
  TSetting* exYearKap = S.Settings.FindSetting("ExYearKap");
  if (exYearKap && SettingAs<TBooleanSetting>(*exYearKap).GetValue() && KapSidsteAarBeregnet(&S))
    Tjek(2, "Egenkapital ultimo sidste år: Der er en difference!");
  TBaseNodeObj& disponibel = *ops.FindLeaf(2);
  for (int32_t kol : {1, 2}) disponibel.SetValue(kol, ops.FindLeaf(0)->GetValue(kol) + skatter.GetValue(kol));
}

void TKapBygger::Byg() {
  Kap.Person = Person;
  Primo();
  Ubeskattet();
  Ejendomme();
  Aktiver();
  Anparter();
  if (HarOpgPoster(S.Kunde().Obligationer, false)) {
    TOpgSummer<TSumObligationObj> sum(S, S.SumObligationer, S.SumObligationerSidsteAar, true, BeregnObligationer);
    Vaerdipapirer(sum, "obligationer", "Obligationer");
  }
  if (HarOpgPoster(S.Kunde().Pantebreve, false)) {
    TOpgSummer<TSumPantebrevObj> sum(S, S.SumPantebreve, S.SumPantebreveSidsteAar, true, BeregnPantebreve);
    Vaerdipapirer(sum, "pantebreve", "Pantebreve");
  }
  Aktier();
  Investeringer();
  Tilgodehavender();
  Skattekonti();
  Likvider();
  Prioriteter();
  Hensaettelser();
  HverPerson([&](uint8_t p) { Skatter(p); });
  Virksomheder();
  Forbrug();
  Totaler();
}

void KraevFormue(const TRootNodeObj& rod, uint8_t person) {
  if (!rod.ForOpg || rod.ForOpg->FormuePerson != person)
    throw Exception("Kapitalforklaringen kan ikke dannes før formueopgørelsen for samme person");
}

}  // namespace

void BuildKapitalForklaring(TPRKundeSession& s, const TKundeRec& zedi, uint8_t person, const TSkPrRecord& resultat,
                            TRootNodeObj& rod, TGroupList* grupper) {
  KraevFormue(rod, person);
  TKapBygger(s, zedi, person, resultat, rod, grupper).Byg();
}

void BuildKapitalForklaring(TPRKundeSession& s, uint8_t person, const TSkPrRecord& resultat, TRootNodeObj& rod,
                            TGroupList* grupper) {
  KraevFormue(rod, person);
  if (Trimmet(s.KundeFil).empty()) throw TReadZediException("Det er ikke muligt at læse data fra Skattemodulet");
  TZediKundeLaeser laeser;
  if (!laeser.Load(s.KundeFil)) throw TReadZediException("Fatal fejl:  Kunde = NIL under overførsel fra skat!");
  BuildKapitalForklaring(s, laeser.Rec(), person, resultat, rod, grupper);
}

void BuildKapitalIndkomster(TPRKundeSession& s, uint8_t person, uint8_t udenNavn, const TSkPrRecord& resultat,
                            TRootNodeObj& rod) {
  uint8_t first = 1, last = 1;
  GetPersonRange(s, person, first, last);
  for (uint8_t p = first; p <= last; ++p) {
    TRootNodeObj egen;
    // The person's tree borrows the capital explanation and gives it back, also on a throw.
    struct TLaan {
      TRootNodeObj &A, &B;
      ~TLaan() { A.KapFor.swap(B.KapFor); }
    } laan{egen, rod};
    egen.KapFor.swap(rod.KapFor);
    BuildIndkomstOpgoerelse(s, p, udenNavn, resultat, egen, nullptr, nullptr);
  }
}

bool KapSidsteAarBeregnet(const TPRKundeSession* s) {
  if (!s || !s->CurrentPRKunde || !s->CurrentPRKunde->Kunde) return true;
  return s->Kunde().ErOverfoert();
}
