// The reserves' update, mirroring, summary, checks and order.
#include "accounts/core/summaries/sumhenlag.h"

#include <optional>
#include <set>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prbeskeder.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/virktal.h"
#include "base/numdate.h"

namespace {

enum : int { cHenl = 0, cTilAfgang, cSats, cAconto, cZedi };
constexpr int cSidsteKolonne = 7;

const TObjList& HenlagListe(const TPRKundeSession& s) { return SumListe(s.Kunde().Henlaeggelser); }
TObjList& HenlagListe(TPRKundeSession& s) { return *s.Kunde().Henlaeggelser; }

// The links of one person and kind, in processing order, with the rate of each class.
struct TLinkRaekke {
  uint8_t Person;
  bool Opsparet;  // saved surplus; else the cyclical reserve
  std::vector<uint16_t> Links;
};

const std::array<TLinkRaekke, 4>& LinkRaekker() {
  static const std::array<TLinkRaekke, 4> r = {{{1, true, {1, 2, 3, 4, 5, 17, 21}},
                                                {1, false, {6, 7, 8, 18, 22}},
                                                {2, true, {9, 10, 11, 12, 13, 19, 23}},
                                                {2, false, {14, 15, 16, 20, 24}}}};
  return r;
}

struct TLink {
  uint8_t Person;
  bool Opsparet;
  int Klasse;
  double Sats;
};

std::optional<TLink> FindLink(uint16_t link) {
  for (const TLinkRaekke& r : LinkRaekker())
    for (size_t k = 0; k < r.Links.size(); ++k)
      if (r.Links[k] == link)
        return TLink{r.Person, r.Opsparet, static_cast<int>(k), r.Opsparet ? kSatser7[k] : kSatser5[k]};
  return std::nullopt;
}

bool ErOverfoert(const TPRKundeSession& s) { return s.Kunde().ErOverfoert(); }

bool ErKonjunkturLink(uint16_t link) {
  const auto l = FindLink(link);
  return l && !l->Opsparet;
}

}  // namespace

double TSumHenlagRecObj::GetTal(uint8_t person, int kolonne) const {
  return Get(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person);
}

void TSumHenlagRecObj::SetTal(uint8_t person, int kolonne, double v) {
  Set(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, v);
}

double TSumHenlagObj::GetTal(uint8_t person, int32_t row, int kolonne) const {
  return Get(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, row);
}

void TSumHenlagObj::SetTal(uint8_t person, int32_t row, double v, int kolonne) {
  Set(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, row, v);
}

void OpdaterHenlaeggelser(TPRKundeSession& s) {
  const TObjList& l = HenlagListe(s);
  for (int32_t i = 0; i < l.GetCount(); ++i) {
    THenlaeggelseObj& r = SumPost<THenlaeggelseObj>(l, i);
    if (r.InputPrincipHenl == 1) r.SetTal(1, cHenl, r.GetTal(1, cTilAfgang) + r.GetTal(2, cHenl));
    else if (r.InputPrincipHenl == 2) r.SetTal(1, cTilAfgang, r.GetTal(1, cHenl) - r.GetTal(2, cHenl));
    for (int y = 1; y <= 2; ++y) {
      const double saldo = r.GetTal(y, cHenl);
      if (r.InputPrincipZedi == 1) r.SetTal(y, cZedi, r.GetTal(y, cSats) * saldo / 100 - r.GetTal(y, cAconto));
      else if (r.InputPrincipZedi == 2 && saldo != 0)
        r.SetTal(y, cSats, (r.GetTal(y, cAconto) + r.GetTal(y, cZedi)) / saldo * 100);
      if (r.VurdPrincipZedi == 4 || r.VurdPrincipZedi == 5)
        r.SetTal(y, cZedi, RoundByRule(rrHalfAwayFromZero, r.GetTal(y, cZedi) / 1000) * 1000);
    }
  }
}

void BeregnHenlaeggelseRaekke(const TPRKundeSession& s, TSumHenlagObj& sum, int32_t row, int year) {
  const THenlaeggelseObj& r = KraevSumPost<THenlaeggelseObj>(HenlagListe(s), row - 1);
  for (uint8_t p = 0; p <= 2; ++p)
    FordelHenlaeggelse(sum, p, row, year, r.VurdPrincipHenl, r.VurdPrincipZedi, cZedi, 6, 7,
                       [&](int y, int kind) { return FordelBeloeb(p, r.GetTal(y, kind), r.AndelPerson1); });
}

void SummerHenlaeggelser(TSumHenlagObj& sum, int32_t count) { sum.Summer(count); }

void BeregnHenlaeggelser(TPRKundeSession& s, bool both) {
  BeregnFraFoerste(s.SumHenlaeggelser.get(), s.SumHenlaeggelserEx.get(), both, HenlagListe(s).GetCount(),
                   [&s](TSumHenlagObj& sum, int32_t row, int year) { BeregnHenlaeggelseRaekke(s, sum, row, year); },
                   SummerHenlaeggelser);
}

bool IsHenlaeggelseFraVirk(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<THenlaeggelseObj>(HenlagListe(s), i);
  return s.ZediHarVirkModul && r && r->VirkNr != 0;
}

bool IsHenlaeggelseUltimoBeregnet(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<THenlaeggelseObj>(HenlagListe(s), i);
  return IsHenlaeggelseFraVirk(s, i) || (r && r->InputPrincipHenl == 1);
}

bool IsHenlaeggelseTilAfgangBeregnet(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<THenlaeggelseObj>(HenlagListe(s), i);
  return IsHenlaeggelseFraVirk(s, i) || (r && r->InputPrincipHenl == 2);
}

bool IsUdskudtZediUltimoBeregnet(const TPRKundeSession& s, int32_t i) {
  const auto* r = FindSumPost<THenlaeggelseObj>(HenlagListe(s), i);
  return r && r->InputPrincipZedi == 1;
}

bool CanDeleteHenlaeggelse(const TPRKundeSession& s, int32_t i) {
  return KanAendreSumPost<THenlaeggelseObj>(
      HenlagListe(s), i, [](const THenlaeggelseObj& r) { return r.GetTal(3, cHenl) != 0 || r.GetTal(3, cZedi) != 0; },
      ShowCannotDeleteLineMsg);
}

// ---- Mirroring ----

THenlaeggelseObj* FindHenlaeggelse(const TPRKundeSession& s, uint16_t link) {
  return FindVirkLink<THenlaeggelseObj>(HenlagListe(s), link);
}

THenlaeggelseObj& AddHenlaeggelse(TPRKundeSession& s, uint16_t link) {
  auto r = std::make_unique<THenlaeggelseObj>();
  r->VirkNr = link;
  THenlaeggelseObj& ny = *r;
  HenlagListe(s).Add(std::move(r));
  return ny;
}

void ClearHenlaeggelseNu(THenlaeggelseObj& rec) {
  rec.SetTal(1, cHenl, 0);
  rec.SetTal(1, cAconto, 0);
}

bool GetVirkHenlaeggelse(const TPRKundeSession& s, uint16_t link, double (&amounts)[2]) {
  amounts[0] = amounts[1] = 0;
  const auto l = FindLink(link);
  if (!l || !s.VirkKundeRec) return false;
  const TVirkPersonRec& p = s.VirkKundeRec->P(l->Person);
  const bool overfoert = ErOverfoert(s);
  const uint8_t ordning = l->Opsparet ? cOrdningVSO : cOrdningKAO;
  if (!overfoert && p.OrdningSidsteAar == ordning)
    amounts[1] = l->Opsparet ? p.OpsparetOverskudPrimo.Get(l->Klasse) + p.AfstaaetSidsteAar.Get(l->Klasse)
                             : p.KonjHenlPrimo.Get(l->Klasse);
  if (p.Ordning == ordning) {
    amounts[0] = l->Opsparet ? p.OpsparetOverskudFortsaettende.Get(l->Klasse) + p.FortsaettendeTilBeskatning.Get(l->Klasse)
                             : p.KonjHenlUltimo[l->Klasse];
  }
  return amounts[1] > 0 || amounts[0] > 0;
}

void SetVirkHenlaeggelse(const TPRKundeSession& s, THenlaeggelseObj& rec, uint8_t person, const double (&amounts)[2],
                         double rate) {
  const auto l = FindLink(rec.VirkNr);
  const bool opsparet = l && l->Opsparet;
  double nu = amounts[0], ex = amounts[1];
  if (opsparet) {
    nu = nu * 100 / (100 - rate);
    ex = ex * 100 / (100 - rate);
  }
  std::string tekst = std::string(opsparet ? "Opsparet overskud" : "Konjunkturudligningshenlæggelse") +
                      FormatAmount(3, 0, false, rate) + "%";
  uint8_t first = 1, last = 1;
  GetPersonRange(s, 0, first, last);
  if (first != last) tekst = AddPersonNavn(s, person, tekst);
  rec.SetTekst(tekst);
  rec.InputPrincipHenl = 2;
  rec.VurdPrincipHenl = 1;
  rec.AndelPerson1 = person == 1 ? 100 : 0;
  rec.SetTal(1, cHenl, nu);
  rec.SetTal(1, cAconto, rate * nu / 100);
  if (!ErOverfoert(s)) {
    rec.SetTal(2, cHenl, ex);
    rec.SetTal(2, cAconto, rate * ex / 100);
  }
}

void OpdaterVirkHenlaeggelser(TPRKundeSession& s) {
  if (!s.ZediHarVirkModul || !s.VirkDataLoaded || !s.VirkKundeRec) return;
  std::set<uint16_t> handled;
  uint8_t first = 1, last = 1;
  GetPersonRange(s, 0, first, last);
  for (const TLinkRaekke& r : LinkRaekker()) {
    if (r.Person < first || r.Person > last) continue;
    const TVirkPersonRec& p = s.VirkKundeRec->P(r.Person);
    const uint8_t ordning = r.Opsparet ? cOrdningVSO : cOrdningKAO;
    for (uint16_t link : r.Links) {
      THenlaeggelseObj* rec = FindHenlaeggelse(s, link);
      if (rec) ClearHenlaeggelseNu(*rec);
      double amounts[2];
      if ((p.Ordning != ordning && p.OrdningSidsteAar != ordning) || !GetVirkHenlaeggelse(s, link, amounts)) continue;
      if (!rec) rec = &AddHenlaeggelse(s, link);
      SetVirkHenlaeggelse(s, *rec, r.Person, amounts, FindLink(link)->Sats);
      handled.insert(link);
    }
  }
  TObjList& l = HenlagListe(s);
  for (int32_t i = l.GetCount() - 1; i >= 0; --i) {
    const THenlaeggelseObj& r = SumPost<THenlaeggelseObj>(l, i);
    if (r.VirkNr == 0 || handled.count(r.VirkNr) || r.Overfoert != 0) continue;
    TObjBase* gone = l.GetItem(i);
    l.Delete(i);
    delete gone;
  }
  SortHenlaeggelser(s);
  const TVirkPersonRec& sidste = s.VirkKundeRec->P(last);
  if (sidste.Ordning != cOrdningPSL || sidste.OrdningSidsteAar != cOrdningKAO) return;
  for (int32_t i = 0; i < l.GetCount(); ++i) {
    const THenlaeggelseObj& r = SumPost<THenlaeggelseObj>(l, i);
    if (ErKonjunkturLink(r.VirkNr) && r.GetTal(2, cHenl) != 0) {
      ShowKonjunkturNotice();
      return;
    }
  }
}

uint16_t THenlagSortObj::Link(const TObjBase* item) const {
  const auto* r = dynamic_cast<const THenlaeggelseObj*>(item);
  KV_REQUIRE(r != nullptr, "the reserve list holds an item that is no reserve");
  return r->VirkNr;
}

void SortHenlaeggelser(TPRKundeSession& s) {
  TObjList& l = HenlagListe(s);
  SortEfterLink(l, THenlagSortObj(l));
}
