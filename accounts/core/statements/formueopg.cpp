#include "accounts/core/statements/formueopg.h"

#include <algorithm>
#include <string>

#include "accounts/core/exchange/beregnetzedi.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/opgposter.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/core/summaries/sumzedi.h"

namespace {

TOpgPar Plus(const TOpgPar& p) { return Par(std::max(p.Nu, 0.0), std::max(p.Ex, 0.0)); }
// The negative parts as positive amounts.
TOpgPar Minus(const TOpgPar& p) { return Par(-std::min(p.Nu, 0.0), -std::min(p.Ex, 0.0)); }

class TForBygger {
public:
  TForBygger(TPRKundeSession& s, uint8_t person, const TSkPrRecord& r, TRootNodeObj& rod, TGroupList* grupper)
      : S(s), Person(person), R(r), Opg(*rod.ForOpg), Grupper(grupper) {
    GetPersonRange(s, person, First, Last);
  }
  void Byg();

private:
  void Linje(const char* key, const std::string& tekst, const TOpgPar& p, TBaseNodeObj& node) {
    LinjeFor(Person, key, tekst, p, node);
  }
  void LinjeFor(uint8_t person, const char* key, const std::string& tekst, const TOpgPar& p, TBaseNodeObj& node) {
    AddGruppeLinje(key, person, tekst, Grupper, p);
    node.AddLine(tekst, p.Nu, p.Ex);
  }
  TForAktivNodeObj& Aktiver() const { return dynamic_cast<TForAktivNodeObj&>(*Opg.FindForOpgNode(0)); }
  TForPassivNodeObj& Passiver() const { return dynamic_cast<TForPassivNodeObj&>(*Opg.FindForOpgNode(1)); }
  TBaseNodeObj& Aktiv(uint8_t nr) const { return *Aktiver().FindLeaf(nr); }
  TForEgenkapNodeObj& Egenkapital() const { return dynamic_cast<TForEgenkapNodeObj&>(*Passiver().FindLeaf(0)); }
  TForGaldNodeObj& GaeldNode() const { return dynamic_cast<TForGaldNodeObj&>(*Passiver().FindLeaf(1)); }
  TBaseNodeObj& Gaeld(uint8_t nr) const { return *GaeldNode().FindLeaf(nr); }
  TForHensatNodeObj& HensatNode() const { return dynamic_cast<TForHensatNodeObj&>(*Passiver().FindLeaf(2)); }
  TBaseNodeObj& Hensat() const { return *HensatNode().FindLeaf(0); }

  // Records of a kind whose value is an asset (or, Negeret, a debt): closing and opening wealth.
  template <class Rec, class L>
  void Formue(std::unique_ptr<L>& nu, std::unique_ptr<L>& ex, void (*beregn)(TPRKundeSession&, bool),
              const std::unique_ptr<TObjList>& liste, const char* key, TBaseNodeObj& node, bool gaeld = false) {
    if (!HarOpgPoster(liste, false)) return;
    TOpgSummer<L> sum(S, nu, ex, false, beregn);
    HverOpgPost<Rec>(liste, false, [&](const Rec& r, int32_t row) {
      const TOpgPar p = sum.Formue(Person, row);
      Linje(key, r.GetTekst(), gaeld ? Negeret(p) : p, node);
    });
  }
  // A business or a partnership share takes its side by the sign of the kind's total.
  template <class Rec, class L>
  void EfterTotal(const L& sum, const std::unique_ptr<TObjList>& liste, bool alleErPoster, const char* aktivKey,
                  TBaseNodeObj& aktiv, const char* gaeldKey, TBaseNodeObj& gaeld) {
    const TOpgPar t = sum.Formue(Person, 0);
    HverOpgPost<Rec>(liste, alleErPoster, [&](const Rec& r, int32_t row) {
      const TOpgPar p = sum.Formue(Person, row);
      const std::string tekst = r.GetTekst();
      if (t.Nu >= 0 && t.Ex >= 0) {
        Linje(aktivKey, tekst, p, aktiv);
      } else if (t.Nu <= 0 && t.Ex <= 0) {
        Linje(gaeldKey, tekst, Negeret(p), gaeld);
      } else if (t.Nu > 0) {
        Linje(aktivKey, tekst, Par(p.Nu, 0), aktiv);
        Linje(gaeldKey, tekst, Par(0, -p.Ex), gaeld);
      } else {
        Linje(aktivKey, tekst, Par(0, p.Ex), aktiv);
        Linje(gaeldKey, tekst, Par(-p.Nu, 0), gaeld);
      }
    });
  }
  std::string Navn(const std::string& tekst, uint8_t p) const {
    return First != Last ? AddPersonNavn(S, p, tekst) : tekst;
  }
  // A tax item's receivable and payable parts.
  void Zedi(uint8_t p, const TOpgPar& tilgode, const char* tilgodeTekst, const TOpgPar& skyldig,
            const char* skyldigTekst) {
    if (tilgode.Nu != 0 || tilgode.Ex != 0)
      LinjeFor(p, "Aktiv_OverZedi", Navn(tilgodeTekst, p), tilgode, Aktiv(9));
    if (skyldig.Nu != 0 || skyldig.Ex != 0)
      LinjeFor(p, "Passiv_Gald_RestZedi", Navn(skyldigTekst, p), skyldig, Gaeld(1));
  }
  // An account of B-tax or B-contribution: closing and opening balance, split by sign.
  void BKonto(uint8_t p, const TZediSaldo& s, const char* tilgode, const char* skyldig) {
    const TOpgPar saldo = Par(s.Ultimo, s.Primo);
    Zedi(p, Plus(saldo), tilgode, Minus(saldo), skyldig);
  }
  void Ejendomme();
  void Virksomheder();
  void Indkomstudligning();
  void Anparter();
  void Skatter();
  void Bankkonti();
  void Henlaeggelser();
  void Totaler();

  TPRKundeSession& S;
  const uint8_t Person;
  const TSkPrRecord& R;
  TForOpgObj& Opg;
  TGroupList* const Grupper;
  uint8_t First = 1, Last = 1;
};

void TForBygger::Ejendomme() {
  if (!HarEjendomme(S)) return;
  Formue<TEjendomObj>(S.SumEjendomme, S.SumEjendommeSidsteAar, BeregnEjendomme, S.Kunde().Ejendomme, "Aktiv_Ejd",
                      Aktiv(0));
}

void TForBygger::Virksomheder() {
  if (!HarOpgPoster(S.Kunde().VirksomhedsTal, true)) return;
  TOpgSummer<TSumVirkTalObj> sum(S, S.SumVirkTal, S.SumVirkTalEx, false, BeregnVirkTal);
  EfterTotal<TVirkTalObj>(sum, S.Kunde().VirksomhedsTal, true, "Aktiv_Virk", Aktiv(2), "Passiv_Gald_Virk", Gaeld(4));
}

void TForBygger::Anparter() {
  if (!HarOpgPoster(S.Kunde().Anparter, false)) return;
  TOpgSummer<TSumAnpartObj> sum(S, S.SumAnparter, S.SumAnparterSidsteAar, false, BeregnAnparter);
  EfterTotal<TAnpartObj>(sum, S.Kunde().Anparter, false, "Aktiv_Anpart", Aktiv(7), "Passiv_Gald_Anpart", Gaeld(5));
}

// The account's balance as an asset of the business, its deferred tax as a provision, even at 0.
void TForBygger::Indkomstudligning() {
  if (!HarOpgPoster(S.Kunde().Indkomstudligninger, true)) return;
  TOpgSummer<TSumUdlignObj> sum(S, S.SumIndkomstUdligning, S.SumIndkomstUdligningSidsteAar, false,
                                BeregnIndkomstUdligning);
  HverOpgPost<TIndkomstUdligningObj>(S.Kunde().Indkomstudligninger, true,
                                     [&](const TIndkomstUdligningObj& r, int32_t row) {
                                       const std::string egen = r.GetTekst();
                                       const std::string tekst = egen.empty() ? "Indkomstudligningskonto" : egen;
                                       const auto par = [&](int ultimo, int primo) {
                                         return Par(sum.Nu().GetTal(Person, row, ultimo),
                                                    sum.Nu().GetTal(Person, row, primo));
                                       };
                                       const TOpgPar saldo = par(2, 0);
                                       if (saldo.Nu != 0 || saldo.Ex != 0) Linje("Aktiv_Virk", tekst, saldo, Aktiv(2));
                                       Linje("Passiv_Hensat", tekst, par(5, 3), Hensat());
                                     });
}

void TForBygger::Henlaeggelser() {
  if (!HarOpgPoster(S.Kunde().Henlaeggelser, true)) return;
  TOpgSummer<TSumHenlagObj> sum(S, S.SumHenlaeggelser, S.SumHenlaeggelserEx, false, BeregnHenlaeggelser);
  HverOpgPost<THenlaeggelseObj>(S.Kunde().Henlaeggelser, true, [&](const THenlaeggelseObj& r, int32_t row) {
    const auto par = [&](int ultimo, int primo) {
      return Par(sum.Nu().GetTal(Person, row, ultimo), sum.Nu().GetTal(Person, row, primo));
    };
    Linje("Passiv_Egen_Henlag", r.GetTekst(), par(2, 0), *Egenkapital().FindLeaf(1));
    Linje("Passiv_Hensat", r.GetTekst(), par(5, 3), Hensat());
  });
}

// Each pass over every person before the next.
void TForBygger::Skatter() {
  const auto hver = [&](auto f) {
    for (uint8_t p = First; p <= Last; ++p) f(p);
  };
  hver([&](uint8_t p) {
    BKonto(p, BeregnBZediSaldo(S, p, 1), "Tilgodehavende B-skat", "Skyldig B-skat");
  });
  hver([&](uint8_t p) {
    BKonto(p, BeregnBZediAmbiSaldo(S, p, 1), "Tilgodehavende AM-bidrag", "Skyldigt AM-bidrag");
  });
  hver([&](uint8_t p) {
    Zedi(p, GetBeregnetZediPar(S, 1, p, R), "Beregnet tilgodehavende skat dette år", GetBeregnetZediPar(S, 2, p, R),
         "Beregnet skyldig skat dette år");
  });
  hver([&](uint8_t p) {
    Zedi(p, GetBeregnetAMBidragPar(S, 1, p, R), "Beregnet tilgodehavende AM-bidrag dette år",
         GetBeregnetAMBidragPar(S, 2, p, R), "Beregnet skyldigt AM-bidrag dette år");
  });
  // Earlier years' accounts: this year's closing, and the opening less what last year computed.
  const auto tidligere = [&](uint8_t p, const TZediAmbiObj& konto, const TZediSaldo& saldo, const char* tilgode,
                             const char* skyldig) {
    const TOpgPar v = Par(saldo.Ultimo, konto.GetBeloeb1(1) - konto.GetBeloeb6(2));
    Zedi(p, Plus(v), tilgode, Minus(v), skyldig);
  };
  hver([&](uint8_t p) {
    tidligere(p, *S.Kunde().GetPerson(p).ZediTidligereAar, BeregnZediSaldo(S, p, 1),
              "Tilgodehavende skat tidligere år", "Skyldig skat tidligere år");
  });
  hver([&](uint8_t p) {
    tidligere(p, *S.Kunde().GetPerson(p).AmbiTidligereAar, BeregnZediAmbiSaldo(S, p, 1),
              "Tilgodehavende AM-bidrag tidligere år", "Skyldigt AM-bidrag tidligere år");
  });
}

void TForBygger::Bankkonti() {
  if (!HarOpgPoster(S.Kunde().BankKonti, false)) return;
  TOpgSummer<TSumBankMlmObj> sum(S, S.SumBankMlm, S.SumBankMlmEx, false, BeregnBankMlm);
  HverOpgPost<TBankMlmObj>(S.Kunde().BankKonti, false, [&](const TBankMlmObj& r, int32_t row) {
    const TOpgPar p = sum.Formue(Person, row);
    const std::string tekst = r.GetTekst();
    if (p.Nu > 0 || p.Ex > 0) Linje("Aktiv_Bank", tekst, Plus(p), Aktiv(10));
    if (p.Nu < 0 || p.Ex < 0) Linje("Passiv_Gald_Bank", tekst, Minus(p), Gaeld(2));
    const double reg = sum.Nu().GetFormueRegulering(Person, row);
    if (p.Nu != 0 || p.Ex != 0 || reg != 0)
      S.GrontArk.AddFormueLinie(tekst, p.Ex, reg, p.Nu, "Formue bankmellemværende");
  });
}

void TForBygger::Totaler() {
  const auto sum = [](TBaseNodeObj& node, int antal, auto barn) {
    for (int i = 0; i < antal; ++i) barn(static_cast<uint8_t>(i)).CalcSum();
    node.CalcSum();
  };
  TForAktivNodeObj& aktiver = Aktiver();
  sum(aktiver, 12, [&](uint8_t nr) -> TBaseNodeObj& { return *aktiver.FindLeaf(nr); });
  TForHensatNodeObj& hensat = HensatNode();
  sum(hensat, 1, [&](uint8_t nr) -> TBaseNodeObj& { return *hensat.FindLeaf(nr); });
  TForGaldNodeObj& gaeld = GaeldNode();
  sum(gaeld, 6, [&](uint8_t nr) -> TBaseNodeObj& { return *gaeld.FindLeaf(nr); });
  TForEgenkapNodeObj& egen = Egenkapital();
  TBaseNodeObj& henlagt = *egen.FindLeaf(1);
  henlagt.CalcSum();
  TBaseNodeObj& udenHenlagt = *egen.FindLeaf(0);
  for (int32_t kol : {1, 2}) {
    egen.SetValue(kol, aktiver.GetValue(kol) - gaeld.GetValue(kol) - hensat.GetValue(kol));
    udenHenlagt.SetValue(kol, egen.GetValue(kol) - henlagt.GetValue(kol));
  }
  udenHenlagt.AddLine("Egenkapital ekskl. henlæggelser", udenHenlagt.GetValue(1), udenHenlagt.GetValue(2));
  for (int32_t kol : {1, 2}) Passiver().SetValue(kol, aktiver.GetValue(kol));
}

void TForBygger::Byg() {
  // A build that fails half-way leaves no balance sheet to explain.
  Opg.FormuePerson = -1;
  Opg.Person = Person;
  Ejendomme();
  Formue<TAktivObj>(S.SumAktiver, S.SumAktiverSidsteAar, BeregnAktiver, S.Kunde().Aktiver, "Aktiv_Bil", Aktiv(1));
  Virksomheder();
  Indkomstudligning();
  Anparter();
  Formue<TObligationObj>(S.SumObligationer, S.SumObligationerSidsteAar, BeregnObligationer, S.Kunde().Obligationer,
                         "Aktiv_Obli", Aktiv(3));
  Formue<TPanteBrevObj>(S.SumPantebreve, S.SumPantebreveSidsteAar, BeregnPantebreve, S.Kunde().Pantebreve,
                        "Aktiv_Pant", Aktiv(4));
  Formue<TAktieObj>(S.SumAktier, S.SumAktierSidsteAar, BeregnAktier, S.Kunde().Aktier, "Aktiv_Aktie", Aktiv(5));
  Formue<TInvesteringObj>(S.SumInvesteringer, S.SumInvesteringerSidsteAar, BeregnInvesteringer,
                          S.Kunde().Investeringsbeviser, "Aktiv_InvBev", Aktiv(6));
  Formue<TDivKapObj>(S.SumTilgodehavender, S.SumTilgodehavenderEx, BeregnTilgodehavender, S.Kunde().Tilgodehavender,
                     "Aktiv_Tilgode", Aktiv(8));
  Skatter();
  Bankkonti();
  Formue<TKontantObj>(S.SumKontanter, S.SumKontanterEx, BeregnKontanter, S.Kunde().Kontanter, "Aktiv_Kontant",
                      Aktiv(11));
  // Debts are held as negative amounts and shown as positive ones.
  Formue<TPrioritetObj>(S.SumPrioriteter, S.SumPrioriteterSidsteAar, BeregnPrioriteter, S.Kunde().Prioriteter,
                        "Passiv_Gald_Prio", Gaeld(0), true);
  Formue<TDivKapObj>(S.SumAndenGaeld, S.SumAndenGaeldEx, BeregnAndenGaeld, S.Kunde().AndenGaeld,
                     "Passiv_Gald_AndGald", Gaeld(3), true);
  Henlaeggelser();
  Totaler();
  Opg.FormuePerson = Person;
}

}  // namespace

void BuildFormueOpgoerelse(TPRKundeSession& s, uint8_t person, const TSkPrRecord& resultat, TRootNodeObj& rod,
                           TGroupList* grupper) {
  TForBygger(s, person, resultat, rod, grupper).Byg();
}
