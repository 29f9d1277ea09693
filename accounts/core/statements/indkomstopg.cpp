#include "accounts/core/statements/indkomstopg.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/exchange/beregnetzedi.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/sumbase.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/statements/kapforruter.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/statements/opgposter.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/summaries/sumejendom.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/exchange/zedioverfoer.h"

namespace {

// What a line feeds besides the CSV row and the tree.
enum : unsigned {
  lfGruppeTekst = 1,  // the leaf takes its group's own text
  lfGroentArk = 2,
  lfForbrug = 4,      // the capital explanation's computed consumption
  lfIndtaegt = 8,     // the capital explanation's income
  lfRegulering = 16,  // the capital explanation's regulations
};

bool ErNul(const TOpgPar& p) { return p.Nu == 0 && p.Ex == 0; }


// Sums every node under Node, innermost first, then Node itself.
void SumAlle(TBaseNodeObj& node) {
  for (int32_t i = 0; i < node.ChildCount(); ++i)
    if (auto* barn = dynamic_cast<TBaseNodeObj*>(node.GetChild(i))) SumAlle(*barn);
  node.CalcSum();
}


bool Blandt(std::initializer_list<int> liste, int skNr) {
  for (int n : liste)
    if (n == skNr) return true;
  return false;
}

// Wage lines free of the labour-market contribution.
bool AMFri(int skNr) {
  return Blandt({304, 305, 212, 229, 250, 253, 256, 6204, 7204, 530, 533, 215, 835, 475, 355, 356, 317, 1025, 335},
                skNr);
}

// A record's own text, else the text of its SK number.
template <class Rec>
std::string PostTekst(const Rec& r) {
  const std::string t = r.GetTekst();
  return t.empty() ? SkemaS10().GetTekst(static_cast<int16_t>(r.SkNr), true) : t;
}

template <class Rec>
TOpgPar Indkomst(const Rec& r) {
  return Par(r.GetIndkomst(1), r.GetIndkomst(2));
}

// Every record 1..n of a person's list.
template <class Rec, class F>
void HverPersonPost(const std::unique_ptr<TObjList>& liste, F f) {
  const TObjList& l = SumListe(liste);
  for (int32_t i = 1; i <= SumAntal(l); ++i) f(SumPost<Rec>(l, i));
}

TOpgPar Vaerdier(const TLeafObj& leaf) { return Par(leaf.GetValue(1), leaf.GetValue(2)); }

class TIndBygger {
public:
  TIndBygger(TPRKundeSession& s, const TKundeRec& k, uint8_t person, uint8_t udenNavn, const TSkPrRecord& r,
             TRootNodeObj& rod, TGroupList* grupper)
      : S(s), K(k), Person(person), UdenNavn(udenNavn), R(r), Rod(rod), Grupper(grupper), Opg(*rod.IndOpg) {}

  void Byg(double* ud);

private:
  double Felt(std::initializer_list<const char*> felter, uint8_t person) const {
    double sum = 0;
    for (const char* f : felter) sum += GetZediFeltBeloeb(S, K, f, person, 1);
    return sum;
  }
  double Felt(std::initializer_list<const char*> felter) const { return Felt(felter, Person); }
  double AndenFelt(const char* felt) const { return Felt({felt}, static_cast<uint8_t>(3 - Person)); }
  double Res(TSkPrPlads plads) const { return GetSkPrTal(R, Person, plads); }
  double Ex(int item) const { return S.Kunde().GetExAarTal().GetTal(Person, item); }
  void Gem(int item, double v) { S.Kunde().AarTal->SetTal(Person, item, v); }
  std::string MedNavn(const std::string& tekst) const {
    return UdenNavn == 0 ? AddPersonNavn(S, Person, tekst) : tekst;
  }

  // The line in Gruppe when one of its amounts is not 0 (or Altid); true when added.
  bool Linje(const char* key, const std::string& tekst, const TOpgPar& p, TBaseNodeObj& gruppe, unsigned flag = 0,
             bool altid = false, const std::string& leafTekst = std::string());
  void Kapital(const std::string& tekst, const TOpgPar& p, unsigned flag);

  TBaseNodeObj& PerInd(uint8_t nr) const {
    auto& per = dynamic_cast<TIndPerNodeObj&>(*Opg.FindIndOpgNode(0));
    return *dynamic_cast<TIndPerIndNodeObj&>(*per.FindLeaf(0)).FindLeaf(nr);
  }
  TIndKaINodeObj& KaI() const { return dynamic_cast<TIndKaINodeObj&>(*Opg.FindIndOpgNode(1)); }
  TBaseNodeObj& KaIGruppe(uint8_t nr) const { return *KaI().FindLeaf(nr); }
  template <class T>
  TBaseNodeObj& KaIUnder(uint8_t nr, uint8_t under) const {
    return *dynamic_cast<T&>(*KaI().FindLeaf(nr)).FindLeaf(under);
  }
  TBaseNodeObj& Lig(uint8_t nr) const { return *dynamic_cast<TIndLigNodeObj&>(*Opg.FindIndOpgNode(2)).FindLeaf(nr); }
  TBaseNodeObj& Akt(uint8_t nr) const { return *dynamic_cast<TIndAktNodeObj&>(*Opg.FindIndOpgNode(5)).FindLeaf(nr); }

  TPersonObj& Pers() const { return S.Kunde().GetPerson(Person); }
  void AMPligtig();
  void Jubilaeum();
  void EjAMPligtig();
  void PersonligeFradrag();
  void Bankkonti();
  void Ejendomme();
  void AnparterOgVaerdipapirer();
  template <class Rec, class L>
  void Obligationer(const TOpgSummer<L>& sum, const std::unique_ptr<TObjList>& liste, const char* renteKey,
                    uint8_t renteGruppe, const char* kursTekst);
  void Investeringer();
  void FremmedkapitalOgPrioriteter();
  void Indkomstudligning();
  void Aktiver();
  void PersonligIndkomst();
  void Kapitalindkomst();
  void LigningsmaessigeFradrag();
  void Afslutning(double* ud);

  TPRKundeSession& S;
  const TKundeRec& K;
  const uint8_t Person;
  const uint8_t UdenNavn;
  const TSkPrRecord& R;
  TRootNodeObj& Rod;
  TGroupList* const Grupper;
  TIndOpgObj& Opg;
  // The jubilee payments' tax-free part, this year.
  double SkattefriDel = 0;
};

bool TIndBygger::Linje(const char* key, const std::string& tekst, const TOpgPar& p, TBaseNodeObj& gruppe,
                       unsigned flag, bool altid, const std::string& leafTekst) {
  if (!altid && ErNul(p)) return false;
  AddGruppeLinje(key, Person, tekst, Grupper, p);
  const std::string leaf = !leafTekst.empty() ? leafTekst : (flag & lfGruppeTekst) ? gruppe.GetText(0) : tekst;
  gruppe.AddLine(leaf, p.Nu, p.Ex);
  if (flag & lfGroentArk) S.GrontArk.AddLinie(Person, tekst, p.Nu, gruppe.GetText(0));
  // The rule names only some of these lines; in a capital explanation of both persons each says
  // whose it is, as the taxes' lines beside it do.
  Kapital(MedNavn(tekst), p, flag);
  return true;
}

void TIndBygger::Kapital(const std::string& tekst, const TOpgPar& p, unsigned flag) {
  if (flag & lfForbrug) AddKapForbrugBeregnet(tekst, p, Person, Grupper, Rod);
  if (flag & lfIndtaegt) AddKapIndtaegt(tekst, p, Person, Grupper, Rod);
  if (flag & lfRegulering) AddKapRegulering(tekst, p, Person, Grupper, Rod);
}

void TIndBygger::PersonligIndkomst() {
  // Business: the library compensation is shown apart from the business result it is part of.
  const TOpgPar bibl = Par(Felt({"0232"}), Ex(39));
  TOpgPar virk = Par(Res(spVirkPersonligFoerAM), Ex(0));
  Gem(0, virk.Nu);
  if (!ErNul(bibl)) AddParGange(virk, bibl, -1);
  TBaseNodeObj& g0 = PerInd(0);
  bool virkLinje = Linje("Per_Ind_Virk_fAM", "Personlig indkomst virksomhed før AM-bidrag", virk, g0);
  virkLinje |= Linje("Per_Ind_Virk_fAM", "Godtgørelse biblioteksafgift", bibl, g0);
  const double medarb = AndenFelt("0473");
  virkLinje |= Linje("Per_Ind_Virk_fAM", "Indkomst som medarbejdende ægtefælle før AM-bidrag", Par(medarb, Ex(1)), g0,
                     lfForbrug | lfGroentArk);
  Gem(1, medarb);
  if (virkLinje) {
    const double am = GetAMBidragVirksomhed(R, Person);
    Linje("Per_Ind_Virk_AM", "AM-bidrag virksomhed", Par(am, -Ex(2)), g0);
    Gem(2, -am);
  }

  AMPligtig();
  Jubilaeum();
  EjAMPligtig();
  HverPersonPost<TAfskrivningObj>(Pers().Afskrivninger, [&](const TAfskrivningObj& r) {
    Linje("Per_Ind_GenvAfsk", r.GetTekst(),
          Par(r.GetIndkomst(1) * SkattepligtigDel(1), r.GetIndkomst(2) * SkattepligtigDel(2)), PerInd(4));
  });

  // Foreign personal income.
  const double udl = Felt({"0281", "0283", "0287", "0290", "0293", "0294", "0295", "0299", "0271", "0282", "0286",
                           "0288"}) +
                     Res(spUdlPersonlig) - Res(spUdlPersonligFradrag);
  TBaseNodeObj& g5 = PerInd(5);
  const bool udlLinje = Linje("Per_Ind_Udland_fAM", "Udenlandsk personlig indkomst", Par(udl, Ex(6)), g5,
                              lfGruppeTekst | lfForbrug);
  Gem(6, udl);
  if (udlLinje) {
    const double am = GetAMBidragUdland(S, K, Person);
    Linje("Per_Ind_Udland_AM", "AM-bidrag af udlandsindkomst", Par(-am, -Ex(7)), g5);
    Gem(7, am);
  }
}

void TIndBygger::AMPligtig() {
  TBaseNodeObj& g1 = PerInd(1);
  bool nogen = false;
  // The rule is every record not free of the contribution, its whole contribution off the net pay;
  // here only what the computation request takes, as that alone reaches the balance sheet's equity.
  const auto post = [&](const TLonIndkObj& r, bool soemand) {
    if (!IsLoenTilBeregning(S, Person, static_cast<int16_t>(r.SkNr), soemand)) return;
    nogen = true;
    const std::string tekst = PostTekst(r);
    Linje("Per_Ind_IndAM_fAM", tekst, Indkomst(r), g1, lfGroentArk);
    const auto netto = [&](int aar) {
      return r.GetIndkomst(aar) - GetAMBidragTilBeregning(S, r, soemand, aar) - r.GetSPBidrag(aar);
    };
    AddKapForbrugBeregnet(MedNavn(tekst), Par(netto(1), netto(2)), Person, Grupper, Rod);
    S.GrontArk.AddLinie(Person, tekst + " AM-bidrag", -(r.GetAMBidrag(1) + r.GetSPBidrag(1)), g1.GetText(0));
  };
  HverPersonPost<TLonIndkObj>(Pers().LonIndkomster, [&](const TLonIndkObj& r) {
    if (!AMFri(r.SkNr)) post(r, false);
  });
  HverPersonPost<TSoIndkObj>(Pers().SoIndkomster, [&](const TSoIndkObj& r) {
    if (!Blandt({267, 506, 508, 200, 698}, r.SkNr)) post(r, true);
  });
  if (nogen) {
    const double am = GetAMBidragIndkomst(S, K, R, Person);
    Linje("Per_Ind_IndAM_AM", "AM-bidrag", Par(am, -Ex(3)), g1);
    Gem(3, -am);
  }
}

void TIndBygger::Jubilaeum() {
  bool sk256 = false;
  HverPersonPost<TLonIndkObj>(Pers().LonIndkomster, [&](const TLonIndkObj& r) { sk256 |= r.SkNr == 256; });
  if (!sk256 && SumAntal(SumListe(Pers().JubiIndkomster)) <= 0) return;
  TBaseNodeObj& g2 = PerInd(2);
  const unsigned flag = lfForbrug | lfGroentArk;
  double udbetalt = 0;
  const auto linje = [&](const std::string& tekst, const TOpgPar& p, bool altid) {
    if (Linje("Per_Ind_Jubi_fAM", tekst, p, g2, flag, altid)) udbetalt += p.Nu;
  };
  HverPersonPost<TJubiIndkObj>(Pers().JubiIndkomster, [&](const TJubiIndkObj& r) {
    linje(r.GetTekst(), Indkomst(r), true);
    if (r.GetHerafPension(1) > 0 || r.GetHerafPension(2) > 0)
      linje("Heraf indbetalt til pensionsordning", Par(-r.GetHerafPension(1), -r.GetHerafPension(2)), false);
  });
  HverPersonPost<TSoIndkObj>(Pers().SoIndkomster, [&](const TSoIndkObj& r) {
    if (r.SkNr == 200) linje(PostTekst(r), Indkomst(r), false);
    if (r.SkNr == 698) linje("Heraf indbetalt til pensionsordning", Negeret(Indkomst(r)), false);
  });
  const double am = GetAMBidragJubilaeum(S, K, Person);
  Linje("Per_Ind_Jubi_AM", "AM-bidrag af jubilæumsgratiale", Par(am, -Ex(4)), g2);
  Gem(4, -am);
  HverPersonPost<TLonIndkObj>(Pers().LonIndkomster, [&](const TLonIndkObj& r) {
    if (r.SkNr == 256) linje(PostTekst(r), Indkomst(r), true);
  });
  SkattefriDel = udbetalt - Felt({"4260", "4243", "4336", "7243", "7256", "7260", "7336"});
  Linje("Per_Ind_Jubi_fAM", "Skattefri del", Par(-SkattefriDel, -Ex(5)), g2);
  Gem(5, SkattefriDel);
}

void TIndBygger::EjAMPligtig() {
  TBaseNodeObj& g3 = PerInd(3);
  HverPersonPost<TLonIndkObj>(Pers().LonIndkomster, [&](const TLonIndkObj& r) {
    if (!AMFri(r.SkNr) || r.SkNr == 256) return;
    // A researcher's wage outside the scheme is not taxed, so no statement counts it.
    if (r.SkNr == 335 && !IsLoenTilBeregning(S, Person, 335, false)) return;
    const std::string tekst = PostTekst(r);
    const TOpgPar p = Indkomst(r);
    if (r.SkNr == 835) {
      // Shown as capital income, and taken out of personal income again.
      if (Linje("KaI_Virk", tekst, p, KaIGruppe(0))) g3.AddLine(tekst, -p.Nu, -p.Ex);
    } else if (r.SkNr == 475) {
      if (!ErNul(p)) AddKapIndtaegt(MedNavn(tekst), p, Person, Grupper, Rod);
      Linje("Per_Ind_EjAM", tekst, Negeret(p), g3);
    } else {
      Linje("Per_Ind_EjAM", tekst, p, g3, lfForbrug | lfGroentArk);
    }
  });
  HverPersonPost<TSoIndkObj>(Pers().SoIndkomster, [&](const TSoIndkObj& r) {
    if (Blandt({267, 506, 508}, r.SkNr)) Linje("Per_Ind_EjAM", PostTekst(r), Indkomst(r), g3, lfForbrug | lfGroentArk);
  });
  Indkomstudligning();
}

// The fee earners' deposits leave personal income for the business tax scheme; a withdrawal
// comes back as income, taken out again where the default principle places it.
void TIndBygger::Indkomstudligning() {
  TSumSlotGuard<TSumUdlignObj> nu(S.SumIndkomstUdligning), ex(S.SumIndkomstUdligningSidsteAar);
  BeregnIndkomstUdligning(S, true);
  TBaseNodeObj& g3 = PerInd(3);
  TBaseNodeObj& vir = *Opg.FindIndOpgNode(4);
  const TObjList& liste = SumListe(S.Kunde().Indkomstudligninger);
  for (int32_t i = 0; i < liste.GetCount(); ++i) {
    const std::string egen = KraevSumPost<TIndkomstUdligningObj>(liste, i).GetTekst();
    const auto tekst = [&](const char* standard) { return egen.empty() ? std::string(standard) : egen; };
    const auto par = [&](int kolonne) {
      return Par(nu->GetTal(Person, i + 1, kolonne), ex->GetTal(Person, i + 1, kolonne));
    };
    const std::string indskud = tekst("Henlæggelse på indkomstudligningskonto, honorarlønnet");
    if (Linje("Vir", indskud, par(6), vir)) Linje("Per_Ind_EjAM", indskud, Negeret(par(6)), g3, lfForbrug);
    const std::string haevet = tekst("Overført fra indkomstudligningskonto, honorarlønnet");
    if (!Linje("Per_Ind_EjAM", haevet, par(7), g3, lfForbrug)) continue;
    if (S.PlaceringHaevOpsOverskud == 1) AddKapIndtaegt(MedNavn(haevet), Negeret(par(7)), Person, Grupper, Rod);
    else if (S.PlaceringHaevOpsOverskud == 2) Linje("Vir", haevet, Negeret(par(7)), vir);
  }
}

void TIndBygger::PersonligeFradrag() {
  static const char* const keys[] = {"Per_Fra_Rat", "Per_Fra_Kap", "Per_Fra_Kon", "Per_Fra_And", "Per_Fra_Ikto"};
  auto& fra = dynamic_cast<TIndPerFraNodeObj&>(*dynamic_cast<TIndPerNodeObj&>(*Opg.FindIndOpgNode(0)).FindLeaf(1));
  HverPersonPost<TFradrObj>(Pers().PersFradrag, [&](const TFradrObj& r) {
    for (uint8_t i = 0; i < 5; ++i)
      if (SkGruppeFraPers[i] == r.SkNr)
        Linje(keys[i], PostTekst(r), Par(-r.GetFradrag(1), -r.GetFradrag(2)), *fra.FindLeaf(i),
              lfForbrug | lfGroentArk);
  });
}

void TIndBygger::Kapitalindkomst() {
  TBaseNodeObj& g0 = KaIGruppe(0);
  const double dansk = Felt({"0432", "0440"}) - Felt({"0431"}) + AndenFelt("0431");
  Linje("KaI_Virk", "Kapitalafkast fra dansk virksomhed", Par(dansk, Ex(8)), g0, lfGruppeTekst);
  Gem(8, dansk);
  const double udenlandsk = Felt({"0415", "0418"});
  Linje("KaI_Virk", "Kapitalafkast fra udenlandsk virksomhed", Par(udenlandsk, Ex(9)), g0, 0, false,
        g0.GetText(0) + ", udenlandsk");
  Gem(9, udenlandsk);

  // The business's net interest, less the capital yield shown above, split by sign.
  const double renter = Felt({"0280", "0292"}) + Res(spVirkTotal3) - dansk - udenlandsk;
  const double renterEx = Ex(10);
  Gem(10, renter);
  Linje("KaI_RenteInd_Virk", "Nettorenteindtægter i virksomhed",
        Par(std::max(renter, 0.0), std::max(renterEx, 0.0)), KaIUnder<TIndKaIRenteINodeObj>(3, 0), lfGruppeTekst);
  Linje("KaI_RenteUd_Virk", "Nettorenteudgifter i virksomhed", Par(std::min(renter, 0.0), std::min(renterEx, 0.0)),
        KaIUnder<TIndKaIRenteUNodeObj>(8, 0), lfGruppeTekst);

  TBaseNodeObj& g7 = KaIGruppe(7);
  const double korDansk = Felt({"0280"});
  Linje("KaI_VirkRenKor", "Rentekorrektion fra dansk virksomhed", Par(-korDansk, -Ex(11)), g7, lfGruppeTekst);
  Gem(11, korDansk);
  const double korUdl = Felt({"0292"});
  Linje("KaI_VirkRenKor", "Rentekorrektion fra udenlandsk virksomhed", Par(-korUdl, -Ex(12)), g7, 0, false,
        g7.GetText(0) + ", udenlandsk");
  Gem(12, korUdl);

  Ejendomme();
  Bankkonti();
  AnparterOgVaerdipapirer();
  Investeringer();

  // Amounts moved between capital and share income last year; none this year.
  Linje("KaI_And", "Kapitalindkomst omlagt fra aktieindkomst", Par(0, Ex(37)), KaIGruppe(6));
  Gem(37, 0);
  Linje("Akt_DKejUdb", "Aktieindkomst omlagt til kapitalindkomst", Par(0, -Ex(38)), Akt(1));
  Gem(38, 0);

  FremmedkapitalOgPrioriteter();

  const double kUdl = Felt({"0285", "0298"});
  Linje("KaI_Udland", "Udenlandsk kapitalindkomst", Par(kUdl, Ex(14)), KaIGruppe(9), lfGruppeTekst | lfForbrug);
  Gem(14, kUdl);
}

// An asset's gain is recaptured depreciation, its loss a deduction in personal income.
void TIndBygger::Aktiver() {
  TSumSlotGuard<TSumAktivObj> nu(S.SumAktiver), ex(S.SumAktiverSidsteAar);
  BeregnAktiver(S, true);
  const TObjList& liste = SumListe(S.Kunde().Aktiver);
  auto& fra = dynamic_cast<TIndPerFraNodeObj&>(*dynamic_cast<TIndPerNodeObj&>(*Opg.FindIndOpgNode(0)).FindLeaf(1));
  for (int32_t i = 1; i <= SumAntal(liste); ++i) {
    const TOpgPar p = Par(nu->GetSelvangivelseAvanceTab(Person, i), ex->GetSelvangivelseAvanceTab(Person, i));
    if (ErNul(p)) continue;
    const std::string tekst = SumPost<TAktivObj>(liste, i).GetTekst();
    Linje("Per_Ind_GenvAfsk", tekst, Par(std::max(p.Nu, 0.0), std::max(p.Ex, 0.0)), PerInd(4));
    Linje("Per_Fra_And", tekst, Par(std::min(p.Nu, 0.0), std::min(p.Ex, 0.0)), *fra.FindLeaf(3));
  }
}

// The lines of the property records, empty ones too, only when one of them is not empty.
void TIndBygger::Ejendomme() {
  if (!HarEjendomme(S)) return;
  TOpgSummer<TSumEjendomObj> sum(S, S.SumEjendomme, S.SumEjendommeSidsteAar, true, BeregnEjendomme);
  using L = TSumEjendomObj;
  HverOpgPost<TEjendomObj>(
      S.Kunde().Ejendomme, false,
      [&](const TEjendomObj& r, int32_t row) {
        Linje("KaI_Ejd_Overskud", r.GetTekst(), sum.Par(&L::GetSelvangivelseEjendomSalg, Person, row),
              KaIUnder<TIndKaIEjdNodeObj>(1, 0));
        Linje("KaI_Ejd_Udlej", r.GetTekst(), sum.Par(&L::GetSelvangivelseUdlejning, Person, row),
              KaIUnder<TIndKaIEjdNodeObj>(1, 1));
      },
      true);
}

void TIndBygger::AnparterOgVaerdipapirer() {
  if (HarOpgPoster(S.Kunde().Anparter, false)) {
    TOpgSummer<TSumAnpartObj> sum(S, S.SumAnparter, S.SumAnparterSidsteAar, true, BeregnAnparter);
    using L = TSumAnpartObj;
    HverOpgPost<TAnpartObj>(
        S.Kunde().Anparter, false,
        [&](const TAnpartObj& r, int32_t row) {
          Linje("KaI_Anpart_GevTab", r.GetTekst(), sum.Par(&L::GetSelvangivelseResultat, Person, row),
                KaIUnder<TIndKaIAnpNodeObj>(5, 0));
          Linje("KaI_Anpart_GenvAfskr", r.GetTekst(), sum.Par(&L::GetSelvangivelseOphoer, Person, row),
                KaIUnder<TIndKaIAnpNodeObj>(5, 1));
        },
        true);
  }
  if (HarOpgPoster(S.Kunde().Obligationer, false)) {
    TOpgSummer<TSumObligationObj> sum(S, S.SumObligationer, S.SumObligationerSidsteAar, true, BeregnObligationer);
    Obligationer<TObligationObj>(sum, S.Kunde().Obligationer, "KaI_RenteInd_Obli", 2, "Kursavance obligationer, ");
  }
  if (HarOpgPoster(S.Kunde().Pantebreve, false)) {
    TOpgSummer<TSumPantebrevObj> sum(S, S.SumPantebreve, S.SumPantebreveSidsteAar, true, BeregnPantebreve);
    Obligationer<TPanteBrevObj>(sum, S.Kunde().Pantebreve, "KaI_RenteInd_Pant", 3, "Kursavance pantebreve, ");
  }
  if (HarOpgPoster(S.Kunde().Aktier, false)) {
    TOpgSummer<TSumAktieObj> sum(S, S.SumAktier, S.SumAktierSidsteAar, true, BeregnAktier);
    using L = TSumAktieObj;
    HverOpgPost<TAktieObj>(S.Kunde().Aktier, false, [&](const TAktieObj& r, int32_t row) {
      Linje("Akt_DKUdb", r.GetTekst(), sum.Par(&L::GetSelvangivelseDanskUdbytte, Person, row), Akt(0));
      Linje("Akt_DKejUdb", r.GetTekst(), sum.Par(&L::GetSelvangivelseAktieindkomst, Person, row), Akt(1));
    });
  }
}

// Bonds and mortgage deeds: the interest, and the taxable price gain as other capital income.
template <class Rec, class L>
void TIndBygger::Obligationer(const TOpgSummer<L>& sum, const std::unique_ptr<TObjList>& liste, const char* renteKey,
                              uint8_t renteGruppe, const char* kursTekst) {
  HverOpgPost<Rec>(liste, false, [&](const Rec& r, int32_t row) {
    Linje(renteKey, r.GetTekst(), sum.Par(&L::GetSelvangivelseRenter, Person, row),
          KaIUnder<TIndKaIRenteINodeObj>(3, renteGruppe));
    Linje("KaI_And", kursTekst + r.GetTekst(), sum.Par(&L::GetSelvangivelseKursavance, Person, row), KaIGruppe(6));
  });
}

void TIndBygger::Investeringer() {
  if (!HarOpgPoster(S.Kunde().Investeringsbeviser, false)) return;
  TOpgSummer<TSumInvesteringObj> sum(S, S.SumInvesteringer, S.SumInvesteringerSidsteAar, true, BeregnInvesteringer);
  using L = TSumInvesteringObj;
  const auto hver = [&](auto f) { HverOpgPost<TInvesteringObj>(S.Kunde().Investeringsbeviser, false, f); };
  // Share income, distributions of capital income, then the taxable price gain.
  hver([&](const TInvesteringObj& r, int32_t row) {
    const auto par = [&](double (L::*get)(uint8_t, int32_t) const) { return sum.Par(get, Person, row); };
    Linje("Akt_DKUdb", r.GetTekst(), par(&L::GetUdlodningAktieMedZedi), Akt(0));
    Linje("Akt_DKejUdb", r.GetTekst(), par(&L::GetSelvangivelseAktieindkomst), Akt(1));
    Linje("Akt_DKejUdb", "Udlodning investeringsforeningsbeviser, " + r.GetTekst(), par(&L::GetUdlodningAktieUdenZedi),
          Akt(1));
  });
  hver([&](const TInvesteringObj& r, int32_t row) {
    Linje("KaI_InvUdlod", r.GetTekst(), sum.Par(&L::GetUdlodningKapitalMedZedi, Person, row), KaIGruppe(4));
    Linje("KaI_InvUdlod", r.GetTekst(), sum.Par(&L::GetUdlodningKapitalUdenZedi, Person, row), KaIGruppe(4));
  });
  hver([&](const TInvesteringObj& r, int32_t row) {
    Linje("KaI_And", "Kursavance investeringsforeningsbeviser, " + r.GetTekst(),
          sum.Par(&L::GetSelvangivelseKapitalIndk, Person, row), KaIGruppe(6));
  });
}

// Receivables, mortgages by kind and other debt.
void TIndBygger::FremmedkapitalOgPrioriteter() {
  if (HarOpgPoster(S.Kunde().Tilgodehavender, false)) {
    TOpgSummer<TSumFremmedKapObj> sum(S, S.SumTilgodehavender, S.SumTilgodehavenderEx, true, BeregnTilgodehavender);
    HverOpgPost<TDivKapObj>(S.Kunde().Tilgodehavender, false, [&](const TDivKapObj& r, int32_t row) {
      Linje("KaI_And", r.GetTekst(), sum.Par(&TSumFremmedKapObj::GetSelvangivelseRente, Person, row), KaIGruppe(6));
    });
  }
  if (HarOpgPoster(S.Kunde().Prioriteter, false)) {
    TOpgSummer<TSumPrioritetObj> sum(S, S.SumPrioriteter, S.SumPrioriteterSidsteAar, true, BeregnPrioriteter);
    using L = TSumPrioritetObj;
    const auto hver = [&](auto f) { HverOpgPost<TPrioritetObj>(S.Kunde().Prioriteter, false, f); };
    hver([&](const TPrioritetObj& r, int32_t row) {
      const TOpgPar p = sum.Par(&L::GetSelvangivelseRenteindtaegt, Person, row);
      if (r.Type == 1 || r.Type == 2) Linje("KaI_RenteInd_Bank", r.GetTekst(), p, KaIUnder<TIndKaIRenteINodeObj>(3, 1));
      else if (r.Type == 3) Linje("KaI_RenteInd_Pant", r.GetTekst(), p, KaIUnder<TIndKaIRenteINodeObj>(3, 3));
    });
    hver([&](const TPrioritetObj& r, int32_t row) {
      const TOpgPar p = sum.Par(&L::GetAndenKapitalIndk, Person, row);
      const std::string tekst = "Anden kapitalindkomst prioritetsgæld, " + r.GetTekst();
      if (Linje("KaI_And", tekst, p, KaIGruppe(6))) AddKapIndtaegt(MedNavn(tekst), Negeret(p), Person, Grupper, Rod);
    });
    hver([&](const TPrioritetObj& r, int32_t row) {
      if (r.Type == 1)
        Linje("KaI_PrioRes", r.GetTekst(), sum.Par(&L::GetSelvangivelseUdlodning, Person, row), KaIGruppe(2));
    });
    hver([&](const TPrioritetObj& r, int32_t row) {
      if (r.Type != 1) return;
      TBaseNodeObj& g = KaIUnder<TIndKaIRenteUNodeObj>(8, 2);
      Linje("KaI_RenteUd_Prio", r.GetTekst(), Negeret(sum.Par(&L::GetSelvangivelseRenteudgift, Person, row)), g);
      Linje("KaI_RenteUd_Prio", "Kurstabsfradrag v. låneomlægning, " + r.GetTekst(),
            Negeret(sum.Par(&L::GetSelvangivelseKurstabsfradrag, Person, row)), g);
    });
    hver([&](const TPrioritetObj& r, int32_t row) {
      if (r.Type == 2 || r.Type == 3)
        Linje("KaI_RenteUd_Pant", r.GetTekst(), Negeret(sum.Par(&L::GetSelvangivelseRenteudgift, Person, row)),
              KaIUnder<TIndKaIRenteUNodeObj>(8, 3));
    });
  }
  if (HarOpgPoster(S.Kunde().AndenGaeld, false)) {
    TOpgSummer<TSumFremmedKapObj> sum(S, S.SumAndenGaeld, S.SumAndenGaeldEx, true, BeregnAndenGaeld);
    HverOpgPost<TDivKapObj>(S.Kunde().AndenGaeld, false, [&](const TDivKapObj& r, int32_t row) {
      Linje("KaI_RenteUd_And", r.GetTekst(), Negeret(sum.Par(&TSumFremmedKapObj::GetSelvangivelseRente, Person, row)),
            KaIUnder<TIndKaIRenteUNodeObj>(8, 5));
    });
  }
}

void TIndBygger::Bankkonti() {
  TSumSlotGuard<TSumBankMlmObj> nu(S.SumBankMlm), ex(S.SumBankMlmEx);
  BeregnBankMlm(S, true);
  const TObjList& liste = SumListe(S.Kunde().BankKonti);
  const std::string indTekst = KaIGruppe(3).GetText(0), udTekst = KaIGruppe(8).GetText(0);
  for (int32_t i = 1; i <= SumAntal(liste); ++i) {
    const TBankMlmObj& b = SumPost<TBankMlmObj>(liste, i);
    if (b.IsEmpty()) continue;
    const std::string tekst = b.GetTekst();
    const TOpgPar ind = Par(nu->GetSelvangivelseRenteindtaegt(Person, i), ex->GetSelvangivelseRenteindtaegt(Person, i));
    if (ind.Nu > 0 || ind.Ex > 0) {
      Linje("KaI_RenteInd_Bank", tekst, ind, KaIUnder<TIndKaIRenteINodeObj>(3, 1));
      S.GrontArk.AddLinie(Person, tekst, ind.Nu, indTekst);
    }
    const TOpgPar ud = Par(nu->GetSelvangivelseRenteudgift(Person, i), ex->GetSelvangivelseRenteudgift(Person, i));
    if (ud.Nu > 0 || ud.Ex > 0) {
      // A kind the statement has no group for still reaches the green sheet.
      if (b.Type == 1 || b.Type == 3 || b.Type == 4)
        Linje("KaI_RenteUd_Bank", tekst, Negeret(ud), KaIUnder<TIndKaIRenteUNodeObj>(8, 1));
      else if (b.Type == 2)
        Linje("KaI_RenteUd_SU", tekst, Negeret(ud), KaIUnder<TIndKaIRenteUNodeObj>(8, 4));
      S.GrontArk.AddLinie(Person, tekst, -ud.Nu, udTekst);
    }
  }
}

void TIndBygger::LigningsmaessigeFradrag() {
  // By the SK number's place in the deductions' table; 3490 has no line of its own.
  static const char* const keys[] = {"Lig_FagKon", "Lig_ArbFor", "Lig_Beford", "Lig_DagplFisk",
                                     "Lig_AndLonUdg", "Lig_UndHold", "Lig_Gaver", "Lig_EtabInd",
                                     "Lig_BegrBest", "Lig_BegrGiftLon", "Lig_Somand"};
  static_assert(std::size(keys) == SkGruppeFraLign.size() - 1);
  HverPersonPost<TFradrObj>(Pers().LignFradrag, [&](const TFradrObj& r) {
    for (size_t i = 0; i < std::size(keys); ++i)
      if (SkGruppeFraLign[i] == r.SkNr)
        Linje(keys[i], PostTekst(r), Par(-r.GetFradrag(1), -r.GetFradrag(2)), Lig(static_cast<uint8_t>(i)),
              r.KapRegPriv == 1 ? lfRegulering : lfForbrug);
  });
  if (SumAntal(SumListe(Pers().LignFradrag)) > 0) {
    const double tillaeg = Res(spSum128);
    Linje("Lig_Beford", "Tillæg til befordring for lav indkomst", Par(-tillaeg, -Ex(27)), Lig(2));
    Gem(27, tillaeg);
  }
  const double besk = Res(spSum143);
  Linje("Lig_BeskaeftFradrag", "Beskæftigelsesfradrag", Par(-besk, -Ex(36)), Lig(13));
  Gem(36, besk);
  // Each: key, text, fields, item, group, flags.
  struct TFast {
    const char* Key;
    const char* Tekst;
    std::initializer_list<const char*> Felter;
    int Item;
    uint8_t Gruppe;
    unsigned Flag;
  };
  const TFast faste[] = {
      {"Lig_Somand", "Søfradrag", {"0450"}, 15, 10, lfForbrug},
      {"Lig_Somand", "Søfradrag, DIS", {"0453"}, 17, 10, lfForbrug},
      {"Lig_Virk", "Kontingent vedr. virksomhed", {"0438"}, 18, 11, lfGruppeTekst},
      {"Lig_Virk", "Kontingent vedr. udenlandsk virksomhed", {"0496"}, 19, 11, 0},
      {"Lig_Udland", "Udenlandske ligningsmæssige fradrag", {"0413", "0414", "0493", "0495"}, 20, 12,
       lfGruppeTekst | lfForbrug},
  };
  for (const TFast& f : faste) {
    const double v = Felt(f.Felter);
    Linje(f.Key, f.Tekst, Par(-v, -Ex(f.Item)), Lig(f.Gruppe), f.Flag);
    Gem(f.Item, v);
  }
}

void TIndBygger::Afslutning(double* ud) {
  for (uint8_t nr : {0, 1, 2}) SumAlle(*Opg.FindIndOpgNode(nr));
  TLeafObj& skattepligtig = *Opg.FindIndOpgNode(3);
  for (int32_t kol : {1, 2})
    skattepligtig.SetValue(kol, Opg.FindIndOpgNode(0)->GetValue(kol) + Opg.FindIndOpgNode(1)->GetValue(kol) +
                                    Opg.FindIndOpgNode(2)->GetValue(kol));

  // Share income.
  const double aktUdl = Felt({"0538"});
  const TOpgPar aktUdlPar = Par(aktUdl, Ex(21));
  if (Linje("Akt_Udland", "Udenlandsk aktieindkomst", aktUdlPar, Akt(2), lfGruppeTekst))
    AddKapForbrugBeregnet(MedNavn("Udenlandsk aktieindkomst"), aktUdlPar, Person, Grupper, Rod);
  Gem(21, aktUdl);
  SumAlle(*Opg.FindIndOpgNode(5));

  // Income for the business tax scheme.
  TBaseNodeObj& vir = *Opg.FindIndOpgNode(4);
  const double virk = Felt({"0434", "0445", "0424"});
  Linje("Vir", MedNavn("Indkomst til virksomhedsbeskatning"), Par(virk, Ex(22)), vir);
  Gem(22, virk);
  const double virkUdl = Felt({"0291", "0289"});
  Linje("Vir", MedNavn("Indkomst til virksomhedsbeskatning, udenlandsk"), Par(virkUdl, Ex(23)), vir);
  Gem(23, virkUdl);
  const double haevet = Felt({"0275", "1230", "1220"});
  const TOpgPar haevetPar = Par(-haevet, -Ex(35));
  const std::string haevetTekst = MedNavn("Hævet opsparet overskud");
  if (S.PlaceringHaevOpsOverskud == 2) Linje("Vir", haevetTekst, haevetPar, vir);
  Gem(35, haevet);
  vir.CalcSum();
  TLeafObj& ialt = *Opg.FindIndOpgNode(6);
  for (int32_t kol : {1, 2})
    ialt.SetValue(kol, skattepligtig.GetValue(kol) + Opg.FindIndOpgNode(5)->GetValue(kol) + vir.GetValue(kol));

  // The capital explanation's closing lines.
  const auto kap = [&](const char* tekst, const TOpgPar& p, unsigned flag) {
    if (!ErNul(p)) Kapital(MedNavn(tekst), p, flag);
  };
  const TOpgPar beskattet = Vaerdier(ialt);
  Kapital(MedNavn("Beskattet indkomst"), beskattet, lfIndtaegt);
  if (ud) ud[Person - 1] = beskattet.Nu;
  kap("Beregnet AM-bidrag", Par(-GetBeregnetAMBidrag(R, Person), -GetAMBidragSidsteAar(S, Person)), lfIndtaegt);
  kap("Tillæg til befordring for lav indkomst", Par(Res(spSum128), Ex(27)), lfIndtaegt);
  kap("Beskæftigelsesfradrag", Par(Res(spSum143), Ex(36)), lfIndtaegt);
  const double bibl = Felt({"0232"});
  kap("Godtgørelse biblioteksafgift", Par(-bibl, -Ex(39)), lfIndtaegt);
  Gem(39, bibl);
  kap("Kapitalindkomst omlagt fra aktieindkomst", Par(0, -Ex(37)), lfIndtaegt);
  kap("Aktieindkomst omlagt til kapitalindkomst", Par(0, Ex(38)), lfIndtaegt);
  kap("Skattefri del af jubilæumsgratiale", Par(SkattefriDel, Ex(5)), lfRegulering);
  if (ud) ud[Person + 1] = SkattefriDel;
  if (S.PlaceringHaevOpsOverskud == 1) kap("Hævet opsparet overskud", haevetPar, lfIndtaegt);
  const TBaseNodeObj& genvundne = PerInd(4);
  const TBaseNodeObj& anpGenvundne = KaIUnder<TIndKaIAnpNodeObj>(5, 1);
  // Income group 4 and capital group 5.1 are both in the taxed income above, and neither moves
  // the wealth: both go back out.
  kap("Genvundne afskrivninger",
      Par(-genvundne.GetValue(1) - anpGenvundne.GetValue(1), -genvundne.GetValue(2) - anpGenvundne.GetValue(2)),
      lfIndtaegt);
}

void TIndBygger::Byg(double* ud) {
  Opg.Person = Person;
  PersonligIndkomst();
  PersonligeFradrag();
  Aktiver();
  Kapitalindkomst();
  LigningsmaessigeFradrag();
  Afslutning(ud);
}

}  // namespace

void BuildIndkomstOpgoerelse(TPRKundeSession& s, const TKundeRec& zedi, uint8_t person, uint8_t udenNavn,
                             const TSkPrRecord& resultat, TRootNodeObj& rod, double* ud, TGroupList* grupper) {
  TIndBygger(s, zedi, person, udenNavn, resultat, rod, grupper).Byg(ud);
}

void BuildIndkomstOpgoerelse(TPRKundeSession& s, uint8_t person, uint8_t udenNavn, const TSkPrRecord& resultat,
                             TRootNodeObj& rod, double* ud, TGroupList* grupper) {
  if (s.KundeFil.empty()) throw TReadZediException("Det er ikke muligt at læse data fra Skattemodulet");
  TZediKundeLaeser laeser;
  if (!laeser.Load(s.KundeFil)) throw TReadZediException("Fatal fejl: Kunde = NIL under overførsel fra skat!");
  BuildIndkomstOpgoerelse(s, laeser.Rec(), person, udenNavn, resultat, rod, ud, grupper);
}
