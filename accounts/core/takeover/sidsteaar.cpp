// The carry-forward of last year's accounts.
#include "accounts/core/takeover/sidsteaar.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/zedibetaling.h"
#include "accounts/core/summaries/sumbank.h"
#include "accounts/core/summaries/sumzedi.h"
#include "accounts/core/takeover/vpovertagelse.h"
#include "platform/folders.h"

namespace {

// The two accessors of an amount by year.
#define KV_AAR(T, navn) &T::Get##navn, &T::Set##navn

// Slot 2 takes slot 1, slot 1 becomes 0.
template <class T, class R>
void Flyt(R& r, double (T::*get)(int) const, void (T::*set)(int, double)) {
  T& t = r;
  (t.*set)(2, (t.*get)(1));
  (t.*set)(1, 0);
}

// The same for several amounts of one record.
template <class T>
using TAarAdgang = std::pair<double (T::*)(int) const, void (T::*)(int, double)>;
template <class T, class R>
void FlytAlle(R& r, std::initializer_list<TAarAdgang<T>> amounts) {
  for (const auto& [get, set] : amounts) Flyt<T>(r, get, set);
}

// A balance: slot 3 takes slot 2, slot 2 slot 1, slot 1 becomes 0.
template <class T, class R>
void Skub(R& r, double (T::*get)(int) const, void (T::*set)(int, double)) {
  T& t = r;
  (t.*set)(3, (t.*get)(2));
  Flyt(t, get, set);
}

// Amounts by year and kind.
template <class T>
void FlytArter(T& t, std::initializer_list<int> arter) {
  for (int k : arter) {
    t.SetBeloeb(2, k, t.GetBeloeb(1, k));
    t.SetBeloeb(1, k, 0);
  }
}

// Figures by year and kind (three slots): shifted, or for a percentage that stays in force,
// copied back with this year's kept.
template <class T>
void SkubTal(T& t, std::initializer_list<int> arter) {
  for (int k : arter) {
    t.SetTal(3, k, t.GetTal(2, k));
    t.SetTal(2, k, t.GetTal(1, k));
    t.SetTal(1, k, 0);
  }
}
template <class T>
void KopierProcent(T& t, int art) {
  t.SetTal(3, art, t.GetTal(2, art));
  t.SetTal(2, art, t.GetTal(1, art));
}

// Items from Fra on: 1 skips the heading row's placeholder, 0 takes every item.
constexpr int32_t cFra1 = 1;
constexpr int32_t cAlle = 0;

template <class R, class F>
void HverPost(TObjList& liste, int32_t fra, F f) {
  for (int32_t i = fra; i < liste.GetCount(); ++i)
    if (auto* r = dynamic_cast<R*>(liste.GetItem(i))) f(*r);
}

void MarkFlytTilAfg(TObjList& liste, int32_t fra) {
  HverPost<TTilAfgObj>(liste, fra, [](TTilAfgObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TTilAfgObj, TilAfgang));
  });
}

void FlytLoen(TLonIndkObj& r) {
  FlytAlle<TLonIndkObj>(r, {{KV_AAR(TLonIndkObj, Indkomst)}, {KV_AAR(TLonIndkObj, AZedi)},
                            {KV_AAR(TLonIndkObj, AMBidrag)}, {KV_AAR(TLonIndkObj, SPBidrag)}});
}

void FlytFradrag(TObjList& liste) {
  HverPost<TFradrObj>(liste, cFra1, [](TFradrObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TFradrObj, Fradrag));
  });
}

// Amounts 1, 2, 3, 7, 8, 4, 5 of last years' taxes or contributions; amount 6 becomes the
// closed year's computed balance, which the figures hold with the opposite sign.
void RulTidligereAar(TZediAmbiObj& r, double beregnet) {
  MarkCarried(r);
  FlytAlle<TZediAmbiObj>(r, {{KV_AAR(TZediAmbiObj, Beloeb1)}, {KV_AAR(TZediAmbiObj, Beloeb2)},
                             {KV_AAR(TZediAmbiObj, Beloeb3)}, {KV_AAR(TZediAmbiObj, Beloeb7)},
                             {KV_AAR(TZediAmbiObj, Beloeb8)}, {KV_AAR(TZediAmbiObj, Beloeb4)},
                             {KV_AAR(TZediAmbiObj, Beloeb5)}});
  r.SetBeloeb6(2, -beregnet);
  r.SetBeloeb6(1, 0);
}

// The closed year's computed tax (item 24) and contributions (items 25 and 26).
constexpr int cExAarBeregnetZedi = 24;
constexpr int cExAarBeregnetAmbi1 = 25;
constexpr int cExAarBeregnetAmbi2 = 26;

void RulPerson(TPersonObj& p, const TExAarTalObj& ex, int person) {
  HverPost<TLonIndkObj>(*p.LonIndkomster, cFra1, [](TLonIndkObj& r) {
    MarkCarried(r);
    FlytLoen(r);
  });
  HverPost<TPersGoderObj>(*p.PersGoder, cFra1, [](TPersGoderObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TPersGoderObj, Indkomst));
  });
  HverPost<TJubiIndkObj>(*p.JubiIndkomster, cFra1, [](TJubiIndkObj& r) {
    MarkCarried(r);
    FlytAlle<TJubiIndkObj>(r, {{KV_AAR(TJubiIndkObj, Indkomst)}, {KV_AAR(TJubiIndkObj, HerafPension)},
                               {KV_AAR(TJubiIndkObj, HerafTingsgaver)}});
    // Into income year 2009 every line falls under the new rules, the old ones only where marked.
    r.Type = r.GamleRegler ? 1 : 2;
  });
  HverPost<TAfskrivningObj>(*p.Afskrivninger, cFra1, [](TAfskrivningObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TAfskrivningObj, Indkomst));
  });
  {
    TForskudtIndkObj& r = *p.ForskudtIndk;
    MarkCarried(r);
    r.Loenindkomst = r.AMBidrag = r.SPBidrag = r.JubiNyeRegler = 0;
    r.SENr = 0;
  }
  FlytFradrag(*p.PersFradrag);
  TObjList& so = *p.SoIndkomster;
  HverPost<TSoIndkObj>(so, cFra1, [](TSoIndkObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TSoIndkObj, FradragsIndkomst));
    FlytLoen(r);
    r.AntalDage = 0;
  });
  for (int32_t i = so.GetCount() - 1; i >= cFra1; --i) {
    auto* r = dynamic_cast<TSoIndkObj*>(so.GetItem(i));
    if (!r || r->SkNr != 0) continue;
    std::unique_ptr<TObjBase> fjernet(r);
    so.Delete(i);
  }
  FlytFradrag(*p.LignFradrag);
  {
    TBZediObj& r = *p.BZedi;
    MarkCarried(r);
    Flyt(r, KV_AAR(TBZediObj, Beloeb6));
    Flyt(r, KV_AAR(TBZediObj, Beloeb7));
    FlytArter(r, {0, 1, 4});
  }
  MarkCarried(*p.AmbiBIndk);
  FlytArter(*p.AmbiBIndk, {0, 1, 4});
  Flyt(*p.ZediTidligereAar, KV_AAR(TZediObj, Beloeb9));
  RulTidligereAar(*p.ZediTidligereAar, ex.GetTal(person, cExAarBeregnetZedi));
  RulTidligereAar(*p.AmbiTidligereAar,
                  ex.GetTal(person, cExAarBeregnetAmbi1) + ex.GetTal(person, cExAarBeregnetAmbi2));
}

void RulEjendomme(TObjList& liste) {
  HverPost<TEjendomObj>(liste, cFra1, [](TEjendomObj& r) {
    MarkCarried(r);
    Skub(r, KV_AAR(TEjendomObj, Ejendomsvaerdi));
    Flyt(r, KV_AAR(TEjendomObj, FradragKapitalIndk));
    TAnskSalgObj& a = *r.AnskSalg;
    MarkCarried(a);
    Flyt(a, KV_AAR(TAnskSalgObj, TilAfgang));
    Skub(a, KV_AAR(TAnskSalgObj, Anskaffelsessum));
    Flyt(a, KV_AAR(TAnskSalgObj, Salgssum));
    Flyt(a, KV_AAR(TAnskSalgObj, Avance));
    MarkFlytTilAfg(*a.TilAfgLinjer, cAlle);
    TUdlejObj& u = *r.Udlejning;
    Flyt(u, KV_AAR(TUdlejObj, Beloeb1));
    Flyt(u, KV_AAR(TUdlejObj, Beloeb2));
    u.SetValg(2, u.GetValg(1));
    auto linje = [](TUdlejIndtaegtObj& l) {
      MarkCarried(l);
      Flyt(l, KV_AAR(TUdlejIndtaegtObj, Beloeb));
    };
    HverPost<TUdlejIndtaegtObj>(*u.Indtaegter, cFra1, linje);
    HverPost<TUdlejIndtaegtObj>(*u.Udgifter, cFra1, linje);
  });
}

void RulPrioriteter(TObjList& liste) {
  HverPost<TPrioritetObj>(liste, cFra1, [](TPrioritetObj& r) {
    MarkCarried(r);
    Skub(r, KV_AAR(TPrioritetObj, Restgaeld));
    Flyt(r, KV_AAR(TPrioritetObj, Renteudgift));
    r.OptagIBrug = 0;
    r.IndfriIBrug = 0;
    MarkCarried(*r.Optag);
    FlytArter(*r.Optag, {0, 1, 2});
    MarkCarried(*r.Indfri);
    FlytArter(*r.Indfri, {0, 1, 2});
    TKursObj& k = *r.KursData;
    MarkCarried(k);
    Skub(k, KV_AAR(TKursObj, Restgaeld));
    Flyt(k, KV_AAR(TKursObj, Kurs));
    Skub(k, KV_AAR(TKursObj, Kursvaerdi));
    TPriKreditObj& c = *r.Kredit;
    MarkCarried(c);
    FlytAlle<TPriKreditObj>(c, {{KV_AAR(TPriKreditObj, Kurstabsfradrag)},
                                {KV_AAR(TPriKreditObj, ReservefondSkattepligtig)},
                                {KV_AAR(TPriKreditObj, ReservefondEjSkattepligtig)}});
  });
}

// What every security has: the holding, the price (all three for a bond, else the first) back
// to the default, pairs 3 to 11, and its trades marked.
void RulVPapir(TVPapirObj& r, bool alleKurser) {
  MarkCarried(r);
  Flyt(r, KV_AAR(TVPapirObj, Beloeb1));
  for (int i = 1; i <= (alleKurser ? 3 : 1); ++i) r.SetKurs(i, PRStandarder().StdKurs);
  FlytAlle<TVPapirObj>(r, {{KV_AAR(TVPapirObj, Beloeb3)}, {KV_AAR(TVPapirObj, Beloeb4)},
                           {KV_AAR(TVPapirObj, Beloeb5)}, {KV_AAR(TVPapirObj, Beloeb6)},
                           {KV_AAR(TVPapirObj, Beloeb7)}, {KV_AAR(TVPapirObj, Beloeb8)},
                           {KV_AAR(TVPapirObj, Beloeb9)}, {KV_AAR(TVPapirObj, Beloeb10)},
                           {KV_AAR(TVPapirObj, Beloeb11)}});
  HverPost<TBasisObj>(*r.Handler, cFra1, MarkCarried);
}

void RulVaerdipapirer(TRKundeObj& k) {
  HverPost<TObligationObj>(*k.Obligationer, cFra1, [](TObligationObj& r) {
    RulVPapir(r, true);
    FlytAlle<TObligationObj>(r, {{KV_AAR(TObligationObj, ObliBeloeb1)},
                                 {KV_AAR(TObligationObj, ObliBeloeb2)},
                                 {KV_AAR(TObligationObj, ObliBeloeb3)}});
  });
  HverPost<TPanteBrevObj>(*k.Pantebreve, cFra1, [](TPanteBrevObj& r) {
    RulVPapir(r, false);
    Flyt(r, KV_AAR(TPanteBrevObj, PantBeloeb1));
    Flyt(r, KV_AAR(TPanteBrevObj, PantBeloeb2));
  });
  HverPost<TAktieObj>(*k.Aktier, cFra1, [](TAktieObj& r) {
    RulVPapir(r, false);
    FlytAlle<TAktieObj>(r, {{KV_AAR(TAktieObj, AktieBeloeb1)}, {KV_AAR(TAktieObj, AktieBeloeb2)},
                            {KV_AAR(TAktieObj, AktieBeloeb3)}, {KV_AAR(TAktieObj, AktieBeloeb4)},
                            {KV_AAR(TAktieObj, AktieBeloeb5)}, {KV_AAR(TAktieObj, AktieBeloeb6)}});
  });
  HverPost<TInvesteringObj>(*k.Investeringsbeviser, cFra1, [](TInvesteringObj& r) {
    RulVPapir(r, false);
    FlytAlle<TInvesteringObj>(r, {{KV_AAR(TInvesteringObj, InvBeloeb1)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb2)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb3)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb4)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb5)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb6)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb7)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb8)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb9)},
                                  {KV_AAR(TInvesteringObj, InvBeloeb10)}});
  });
}

void RulAnparterOgAktiver(TRKundeObj& k) {
  HverPost<TAnpartObj>(*k.Anparter, cFra1, [](TAnpartObj& r) {
    MarkCarried(r);
    FlytAlle<TAnpartObj>(r, {{KV_AAR(TAnpartObj, Beloeb1)}, {KV_AAR(TAnpartObj, Beloeb2)},
                             {KV_AAR(TAnpartObj, Beloeb3)}, {KV_AAR(TAnpartObj, Beloeb4)},
                             {KV_AAR(TAnpartObj, Beloeb5)}, {KV_AAR(TAnpartObj, Beloeb6)},
                             {KV_AAR(TAnpartObj, Beloeb7)}});
    MarkFlytTilAfg(*r.Bevaegelser, cFra1);
  });
  HverPost<TAktivObj>(*k.Aktiver, cFra1, [](TAktivObj& r) {
    MarkCarried(r);
    FlytAlle<TAktivObj>(r, {{KV_AAR(TAktivObj, Beloeb1)}, {KV_AAR(TAktivObj, Beloeb2)},
                            {KV_AAR(TAktivObj, Beloeb3)}, {KV_AAR(TAktivObj, Beloeb4)},
                            {KV_AAR(TAktivObj, Beloeb5)}, {KV_AAR(TAktivObj, Beloeb6)},
                            {KV_AAR(TAktivObj, Beloeb7)}, {KV_AAR(TAktivObj, Beloeb8)},
                            {KV_AAR(TAktivObj, Beloeb9)}, {KV_AAR(TAktivObj, Beloeb10)},
                            {KV_AAR(TAktivObj, Beloeb11)}});
    r.SetSolgt(2, r.GetSolgt(1));
    r.SetSolgt(1, 0);
    MarkFlytTilAfg(*r.TilAfgLinjer, cAlle);
    MarkFlytTilAfg(*r.KapitalLinjer, cAlle);
    MarkFlytTilAfg(*r.DriftLinjer, cAlle);
  });
}

void RulKunde(TRKundeObj& k) {
  HverPost<TVirkTalObj>(*k.VirksomhedsTal, cAlle, [](TVirkTalObj& r) {
    MarkCarried(r);
    r.SetValg(2, r.GetValg(1));
    for (int art : {0, 1, 6, 2, 3, 4, 5}) {
      r.SetTal(2, art, r.GetTal(1, art));
      r.SetTal(1, art, 0);
    }
  });
  HverPost<THenlaeggelseObj>(*k.Henlaeggelser, cAlle, [](THenlaeggelseObj& r) {
    MarkCarried(r);
    SkubTal(r, {0, 1, 3, 4});
    KopierProcent(r, 2);
  });
  HverPost<TIndkomstUdligningObj>(*k.Indkomstudligninger, cAlle, [](TIndkomstUdligningObj& r) {
    MarkCarried(r);
    SkubTal(r, {0, 1, 2, 4, 5});
    KopierProcent(r, 3);
  });
  RulEjendomme(*k.Ejendomme);
  HverPost<TBankMlmObj>(*k.BankKonti, cFra1, [](TBankMlmObj& r) {
    MarkCarried(r);
    Skub(r, KV_AAR(TBankMlmObj, Saldo));
    Flyt(r, KV_AAR(TBankMlmObj, Nettorente));
    MarkCarried(*r.Renter);
    Flyt(*r.Renter, KV_AAR(TBankRntObj, Renteindtaegt));
    Flyt(*r.Renter, KV_AAR(TBankRntObj, Renteudgift));
  });
  auto saldo = [](TKontantObj& r) {
    MarkCarried(r);
    Skub(r, KV_AAR(TKontantObj, Beloeb));
  };
  HverPost<TKontantObj>(*k.Kontanter, cFra1, saldo);
  for (TObjList* liste : {k.AndenGaeld.get(), k.Tilgodehavender.get()})
    HverPost<TDivKapObj>(*liste, cFra1, [&](TDivKapObj& r) {
      saldo(r);
      Flyt(r, KV_AAR(TDivKapObj, KapitalIndk));
    });
  RulPrioriteter(*k.Prioriteter);
  RulVaerdipapirer(k);
  RulAnparterOgAktiver(k);
  HverPost<TUbeskattetObj>(*k.UbeskattetIndkomst, cFra1, [](TUbeskattetObj& r) {
    MarkCarried(r);
    Flyt(r, KV_AAR(TKontantObj, Beloeb));
    Flyt(r, KV_AAR(TUbeskattetObj, Afgift));
  });
  HverPost<TKontantObj>(*k.Privatforbrug, cFra1, saldo);
}

#undef KV_AAR

}  // namespace

void MarkCarried(TBasisObj& record) {
  record.Bilag = 0;
  record.Overfoert = 1;
  record.Markeret = 0;
}

bool LoadLastYearPRKunde(TPRKundeSession& s, const std::string& fileName) {
  const std::string fil = FindFileNoCase(fileName);
  if (!PlatformFileExists(fil)) return false;
  FreeLastYearPRKunde(s);
  s.LastYearPRKunde = LoadPRKundeFromFile(fil);
  return s.LastYearPRKunde != nullptr;
}

bool RollOverLastYear(TPRKundeSession& s) {
  if (!s.LastYearPRKunde) return false;
  TRKundeObj& k = *s.LastYearPRKunde->Kunde;
  // The closed year's own figures become the comparison figures.
  k.AarTal->CopyTo(*k.ExAarTal);
  k.ExAarTal->FraSidsteAar = 1;
  k.AarTal = std::make_unique<TExAarTalObj>();
  k.SidsteAarAaben = 0;
  for (int person = 1; person <= 2; ++person) RulPerson(k.GetPerson(person), *k.ExAarTal, person);
  RulKunde(k);
  return true;
}

void AdoptLastYearPRKunde(TPRKundeSession& s, const std::function<void(TPRKundeSession&)>& save) {
  if (!s.LastYearPRKunde) return;
  TRKundeObj& k = *s.LastYearPRKunde->Kunde;
  k.OverfoertFraVersion = k.IndlaestVersion;
  s.CurrentPRKunde = std::move(s.LastYearPRKunde);
  OpdaterOverfoertRegnskab(s);
  save(s);
}

void FreeLastYearPRKunde(TPRKundeSession& s) { s.LastYearPRKunde.reset(); }

void OpdaterOverfoertRegnskab(TPRKundeSession& s) {
  // The rolled-over figures are last year's closing ones: bring the derived amounts (values,
  // acquisition sums, prices) up to this year before the one save; the business module's data
  // first, as they replace this year's business figures, and the securities program's holdings
  // before the securities are updated.
  OpdaterVirkDataEfterOverfoersel(s);
  OpdaterVirkTal(s);
  OpdaterHenlaeggelser(s);
  OpdaterIndkomstUdligning(s);
  OpdaterEjendomme(s);
  OpdaterPrioriteter(s);
  if (s.ZediHarVaerdipapirModul) TakeOverVaerdipapirerMedBesked(s);
  OpdaterObligationer(s);
  OpdaterPantebreve(s);
  OpdaterAktier(s);
  OpdaterInvesteringer(s);
  OpdaterAnparter(s);
  BeregnAlleNettorenter(s);
  OpdaterAktiver(s);
  for (uint8_t p = 1; p <= 2; ++p) {
    OpdaterZediPrimo(s, p);
    OpdaterZediAmbiPrimo(s, p);
    OpdaterBZediPrimo(s, p);
    OpdaterBZediAmbiPrimo(s, p);
  }
}
