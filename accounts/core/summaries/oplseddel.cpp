#include "accounts/core/summaries/oplseddel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/sumperson.h"
#include "base/exception.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "taxcalc/validation/bemaerkning.h"

namespace {

// The kinds of record a point becomes.
enum : uint8_t { cKindIngen = 0, cKindLoen = 1, cKindGode = 2, cKindJubi = 3, cKindUbeskattet = 4 };

TObjList* Liste(const std::unique_ptr<TObjList>& l) { return l.get(); }

// Calls F on every record of the list from item 1 on.
template <class R, class F>
void HverPost(TObjList* liste, F f) {
  if (!liste) return;
  for (int32_t i = 1; i < liste->GetCount(); ++i) f(*static_cast<R*>(liste->GetItem(i)));
}

// Removes, from the last item down to item 1, every record Weg answers true for.
template <class R, class W>
void FjernPoster(TObjList* liste, W weg) {
  if (!liste) return;
  for (int32_t i = liste->GetCount() - 1; i >= 1; --i)
    if (weg(*static_cast<R*>(liste->GetItem(i)))) {
      std::unique_ptr<TObjBase> gone(liste->GetItem(i));
      liste->Delete(i);
    }
}

TObjList& SikkerListe(std::unique_ptr<TObjList>& l) {
  if (!l) l = std::make_unique<TObjList>();
  // Item 0 stands for the heading row of the entry forms.
  return *l;
}

template <class R>
void AppendPost(std::unique_ptr<TObjList>& slot, std::unique_ptr<R> rec) {
  TObjList& l = SikkerListe(slot);
  if (l.GetCount() == 0) l.Add(std::make_unique<R>());
  l.Add(std::move(rec));
}

bool UbeskattetAfPerson(const TUbeskattetObj& u, uint8_t p) { return OplSeddelPerson(u.AndelPerson1) == p; }

void TagHoved(TOplSeddelHoved& hoved, int32_t seNr, const TBasisObj& b) {
  hoved.SENr = seNr;
  hoved.BilagNr = b.Bilag;
  hoved.HarNote = b.HarNote;
  if (b.HarNote) CopyTekstListe(b.Noter, hoved.Noter);
}

// A new record of slip N: the header, the slip and point numbers and the point's text.
template <class R>
void GivHoved(R& r, const TOplSeddelHoved& hoved, uint16_t n, uint8_t kode, const std::string& tekst,
              uint8_t overfoert) {
  r.SENr = hoved.SENr;
  r.Bilag = hoved.BilagNr;
  r.HarNote = hoved.HarNote;
  if (hoved.HarNote) CopyTekstListe(hoved.Noter, r.Noter);
  r.Overfoert = overfoert;
  r.OplSeddelNr = n;
  r.OplSeddelFelt = kode;
  r.SetTekst(tekst);
}

bool Positiv(const TOplPunkt& p) { return p.Get(1) > 0 || p.Get(2) > 0; }

}  // namespace

TOplPunkt& TOplSeddel::Punkt(int row) {
  if (row < 1 || row > Antal) throw ERangeError("Oplysningspunkt uden for tabellen: " + std::to_string(row));
  return Punkter[static_cast<size_t>(row - 1)];
}

const TOplPunkt& TOplSeddel::Punkt(int row) const { return const_cast<TOplSeddel*>(this)->Punkt(row); }

void InitOplysningspunkter(TOplSeddel& seddel) {
  const TOplSedObj tabel(false);
  for (int r = 1; r <= TOplSeddel::Antal; ++r) seddel.Punkt(r).Tekst = TrimBlanks(tabel.GetTekst(GetOplSedPkt(r)));
}

void HentOplysningsseddel(const TPRKundeSession& s, TOplSeddel& seddel, TOplSeddelHoved& hoved, uint8_t p,
                          uint16_t n) {
  seddel = TOplSeddel{};
  InitOplysningspunkter(seddel);
  TPersonObj& person = SumPerson(s, p);
  auto fyld = [&](int r, uint16_t kode, const std::string& tekst, double b1, double b2) {
    TOplPunkt& pkt = seddel.Punkt(r);
    pkt.Kode = kode;
    pkt.Tekst = tekst;
    pkt.Set(1, b1);
    pkt.Set(2, b2);
  };
  HverPost<TLonIndkObj>(Liste(person.LonIndkomster), [&](const TLonIndkObj& l) {
    if (l.OplSeddelNr != n) return;
    TagHoved(hoved, l.SENr, l);
    const int r = GetOplSedPos(l.OplSeddelFelt);
    if (r == 0) return;
    fyld(r, l.OplSeddelFelt, l.GetTekst(), l.GetIndkomst(1), l.GetIndkomst(2));
    TOplPunkt& azedi = seddel.Punkt(cOplRaekkeAZedi);
    auto tilAZedi = [&] {
      for (int y = 1; y <= 2; ++y) azedi.Set(y, azedi.Get(y) + l.GetAZedi(y));
      azedi.Kode = GetOplSedPkt(cOplRaekkeAZedi);
    };
    switch (l.OplSeddelFelt) {
      case 13:
        for (int y = 1; y <= 2; ++y) {
          seddel.Punkt(cOplRaekkeAMBidrag).Set(y, l.GetAMBidrag(y));
          seddel.Punkt(cOplRaekkeSPBidrag).Set(y, l.GetSPBidrag(y));
        }
        seddel.Punkt(cOplRaekkeAMBidrag).Kode = GetOplSedPkt(cOplRaekkeAMBidrag);
        seddel.Punkt(cOplRaekkeSPBidrag).Kode = GetOplSedPkt(cOplRaekkeSPBidrag);
        tilAZedi();
        break;
      case 14:
      case 141: tilAZedi(); break;
      case 50:
      case 51:
      case 52:
        if (l.SkNr == 210) seddel.Direktoer = 1;
        break;
      default: break;
    }
  });
  HverPost<TPersGoderObj>(Liste(person.PersGoder), [&](const TPersGoderObj& g) {
    if (g.OplSeddelNr != n) return;
    TagHoved(hoved, g.SENr, g);
    if (const int r = GetOplSedPos(g.OplSeddelFelt))
      fyld(r, g.OplSeddelFelt, g.GetTekst(), g.GetIndkomst(1), g.GetIndkomst(2));
  });
  HverPost<TJubiIndkObj>(Liste(person.JubiIndkomster), [&](const TJubiIndkObj& j) {
    if (j.OplSeddelNr != n) return;
    TagHoved(hoved, j.SENr, j);
    fyld(cOplRaekkeJubi, j.OplSeddelFelt, j.GetTekst(), j.GetIndkomst(1), j.GetIndkomst(2));
    for (int y = 1; y <= 2; ++y) {
      seddel.Punkt(cOplRaekkePension).Set(y, j.GetHerafPension(y));
      seddel.Punkt(cOplRaekkeTingsgaver).Set(y, j.GetHerafTingsgaver(y));
    }
  });
  HverPost<TUbeskattetObj>(Liste(s.Kunde().UbeskattetIndkomst), [&](const TUbeskattetObj& u) {
    if (u.OplSeddelNr != n || !UbeskattetAfPerson(u, p)) return;
    TagHoved(hoved, u.SENr, u);
    if (const int r = GetOplSedPos(u.OplSeddelFelt))
      fyld(r, u.OplSeddelFelt, u.GetTekst(), u.GetBeloeb(1), u.GetBeloeb(2));
  });
}

void GemOplysningsseddel(TPRKundeSession& s, const TOplSeddel& seddel, const TOplSeddelHoved& hoved, uint8_t p,
                         uint16_t n) {
  const uint8_t overfoert = OplysningsseddelErOverfoert(s, p, n) ? 1 : 0;
  const uint8_t princip = OplysningsseddelPrincip(s, p, n);
  FjernOplysningsseddel(s, p, n);
  const TOplSedObj tabel(seddel.Direktoer != 0);
  TPersonObj& person = SumPerson(s, p);
  const TOplPunkt &p13 = seddel.Punkt(1), &p14 = seddel.Punkt(2), &p141 = seddel.Punkt(3);
  const TOplPunkt &p15 = seddel.Punkt(cOplRaekkeAZedi), &p16 = seddel.Punkt(cOplRaekkeAMBidrag),
                  &p17 = seddel.Punkt(cOplRaekkeSPBidrag);
  // A year's A-tax goes with the point-13 record when that year has point-13 income or
  // contributions, or when no other A-income point could carry it; else with 14 or 141.
  std::array<bool, 2> til13{};
  for (int y = 1; y <= 2; ++y)
    til13[static_cast<size_t>(y - 1)] = p13.Get(y) > 0 || p16.Get(y) > 0 || p17.Get(y) > 0 ||
                                        (p15.Get(y) > 0 && !(p14.Get(y) > 0) && !(p141.Get(y) > 0));
  std::array<bool, 2> placeret{};
  for (int r = 1; r <= TOplSeddel::Antal; ++r) {
    if (r == cOplRaekkeAZedi || r == cOplRaekkeAMBidrag || r == cOplRaekkeSPBidrag || r == cOplRaekkePension ||
        r == cOplRaekkeTingsgaver)
      continue;
    const TOplPunkt& pkt = seddel.Punkt(r);
    const uint8_t kode = static_cast<uint8_t>(pkt.Kode);
    bool med = Positiv(pkt);
    if (r == cOplRaekkeAIndk) med = med || til13[0] || til13[1];
    if (r == cOplRaekkeJubi) med = med || Positiv(seddel.Punkt(cOplRaekkePension)) || Positiv(seddel.Punkt(cOplRaekkeTingsgaver));
    if (!med) continue;
    const std::string tekst = TrimBlanks(pkt.Tekst);
    switch (tabel.GetGruppe(kode)) {
      case cKindLoen: {
        auto l = std::make_unique<TLonIndkObj>();
        GivHoved(*l, hoved, n, kode, tekst, overfoert);
        l->SkNr = static_cast<uint16_t>(tabel.GetSkNr(kode));
        for (int y = 1; y <= 2; ++y) {
          l->SetIndkomst(y, pkt.Get(y));
          bool& sat = placeret[static_cast<size_t>(y - 1)];
          if (kode == 13 && til13[static_cast<size_t>(y - 1)]) {
            l->SetAZedi(y, p15.Get(y));
            l->SetAMBidrag(y, p16.Get(y));
            l->SetSPBidrag(y, p17.Get(y));
            sat = true;
          } else if ((kode == 14 || kode == 141) && !sat && pkt.Get(y) > 0) {
            l->SetAZedi(y, p15.Get(y));
            sat = true;
          }
        }
        AppendPost(person.LonIndkomster, std::move(l));
        break;
      }
      case cKindGode: {
        auto g = std::make_unique<TPersGoderObj>();
        GivHoved(*g, hoved, n, kode, tekst, overfoert);
        for (int y = 1; y <= 2; ++y) g->SetIndkomst(y, pkt.Get(y));
        AppendPost(person.PersGoder, std::move(g));
        break;
      }
      case cKindJubi: {
        auto j = std::make_unique<TJubiIndkObj>();
        GivHoved(*j, hoved, n, kode, tekst, overfoert);
        for (int y = 1; y <= 2; ++y) {
          j->SetIndkomst(y, pkt.Get(y));
          j->SetHerafPension(y, seddel.Punkt(cOplRaekkePension).Get(y));
          j->SetHerafTingsgaver(y, seddel.Punkt(cOplRaekkeTingsgaver).Get(y));
        }
        AppendPost(person.JubiIndkomster, std::move(j));
        break;
      }
      case cKindUbeskattet: {
        auto u = std::make_unique<TUbeskattetObj>();
        GivHoved(*u, hoved, n, kode, tekst, overfoert);
        u->AndelPerson1 = OplSeddelAndel(p);
        for (int y = 1; y <= 2; ++y) u->SetBeloeb(y, pkt.Get(y));
        if (princip != 0) u->VurdPrincip = princip;
        AppendPost(s.Kunde().UbeskattetIndkomst, std::move(u));
        break;
      }
      default: break;
    }
  }
}

void FjernOplysningsseddel(TPRKundeSession& s, uint8_t p, uint16_t n) {
  TPersonObj& person = SumPerson(s, p);
  FjernPoster<TLonIndkObj>(Liste(person.LonIndkomster), [n](const TLonIndkObj& r) { return r.OplSeddelNr == n; });
  FjernPoster<TPersGoderObj>(Liste(person.PersGoder), [n](const TPersGoderObj& r) { return r.OplSeddelNr == n; });
  FjernPoster<TJubiIndkObj>(Liste(person.JubiIndkomster), [n](const TJubiIndkObj& r) { return r.OplSeddelNr == n; });
  FjernPoster<TUbeskattetObj>(Liste(s.Kunde().UbeskattetIndkomst), [n, p](const TUbeskattetObj& r) {
    return r.OplSeddelNr == n && UbeskattetAfPerson(r, p);
  });
}

void OmnummererOplysningssedler(TPRKundeSession& s, uint8_t p, uint16_t n) {
  TPersonObj& person = SumPerson(s, p);
  auto ned = [n](uint16_t& nr) {
    if (nr > n) --nr;
  };
  HverPost<TLonIndkObj>(Liste(person.LonIndkomster), [&](TLonIndkObj& r) { ned(r.OplSeddelNr); });
  HverPost<TPersGoderObj>(Liste(person.PersGoder), [&](TPersGoderObj& r) { ned(r.OplSeddelNr); });
  HverPost<TJubiIndkObj>(Liste(person.JubiIndkomster), [&](TJubiIndkObj& r) { ned(r.OplSeddelNr); });
  HverPost<TUbeskattetObj>(Liste(s.Kunde().UbeskattetIndkomst), [&](TUbeskattetObj& r) {
    if (UbeskattetAfPerson(r, p)) ned(r.OplSeddelNr);
  });
}

void SletOplysningsseddel(TPRKundeSession& s, uint8_t p, uint16_t n) {
  FjernOplysningsseddel(s, p, n);
  OmnummererOplysningssedler(s, p, n);
}

uint16_t HoejesteOplysningsseddelNr(const TPRKundeSession& s, uint8_t p) {
  TPersonObj& person = SumPerson(s, p);
  uint16_t hoejeste = 1;
  auto se = [&](uint16_t nr) { hoejeste = std::max(hoejeste, nr); };
  HverPost<TLonIndkObj>(Liste(person.LonIndkomster), [&](const TLonIndkObj& r) { se(r.OplSeddelNr); });
  HverPost<TPersGoderObj>(Liste(person.PersGoder), [&](const TPersGoderObj& r) { se(r.OplSeddelNr); });
  HverPost<TJubiIndkObj>(Liste(person.JubiIndkomster), [&](const TJubiIndkObj& r) { se(r.OplSeddelNr); });
  HverPost<TUbeskattetObj>(Liste(s.Kunde().UbeskattetIndkomst), [&](const TUbeskattetObj& r) {
    if (UbeskattetAfPerson(r, p)) se(r.OplSeddelNr);
  });
  return hoejeste;
}

void NulstilOplysningsseddelHoved(TOplSeddelHoved& hoved) {
  hoved.SENr = 0;
  hoved.BilagNr = 0;
  hoved.HarNote = 0;
  hoved.Noter = std::make_unique<TObjStringList>();
}

bool KontrolPersonalegoder(const TOplSeddel& seddel, bool vis) {
  const long double goder = static_cast<long double>(seddel.Punkt(cOplRaekkeBil).Get(1)) + seddel.Punkt(cOplRaekkeKost).Get(1);
  if (!(goder > seddel.Punkt(cOplRaekkeAIndk).Get(1))) return true;
  if (vis)
    ShowInfo(UnderscoreTilLinjeskift("Summen af personalegoder kan ikke overstige_A-indkomst i oplysningspunkt") +
             LeftPadCh("13", ' ', 3));
  return false;
}

bool IngenPunktMedBeggeAar(const TOplSeddel& seddel) {
  return std::none_of(seddel.Punkter.begin(), seddel.Punkter.end(),
                      [](const TOplPunkt& p) { return p.Get(1) != 0 && p.Get(2) != 0; });
}

bool FindEnsOplysningssedler(const TPRKundeSession& s, TOplSeddelNr& ens1, TOplSeddelNr& ens2) {
  std::vector<std::pair<std::string, TOplSeddelNr>> noegler;
  for (uint8_t p = 1; p <= 2; ++p) {
    const uint16_t hoejeste = HoejesteOplysningsseddelNr(s, p);
    for (uint16_t n = 1; n <= hoejeste; ++n) {
      TOplSeddel seddel;
      TOplSeddelHoved hoved;
      HentOplysningsseddel(s, seddel, hoved, p, n);
      if (IngenPunktMedBeggeAar(seddel)) continue;
      // A separator between the amounts, so that 1 and 23 do not read as 12 and 3.
      std::string noegle;
      for (const TOplPunkt& pkt : seddel.Punkter) noegle += std::to_string(static_cast<long long>(std::trunc(pkt.Get(1)))) + "|";
      TOplSeddelNr nr;
      nr.Nr = n;
      nr.Person = p;
      noegler.emplace_back(std::move(noegle), nr);
    }
  }
  std::stable_sort(noegler.begin(), noegler.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < noegler.size(); ++i)
    if (noegler[i - 1].first == noegler[i].first) {
      ens1 = noegler[i - 1].second;
      ens2 = noegler[i].second;
      return true;
    }
  return false;
}

bool OplysningsseddelErOverfoert(const TPRKundeSession& s, uint8_t p, uint16_t n) {
  TPersonObj& person = SumPerson(s, p);
  bool overfoert = false;
  auto se = [&](const TBasisObj& b, uint16_t nr) { overfoert = overfoert || (nr == n && b.Overfoert != 0); };
  HverPost<TLonIndkObj>(Liste(person.LonIndkomster), [&](const TLonIndkObj& r) { se(r, r.OplSeddelNr); });
  HverPost<TPersGoderObj>(Liste(person.PersGoder), [&](const TPersGoderObj& r) { se(r, r.OplSeddelNr); });
  HverPost<TJubiIndkObj>(Liste(person.JubiIndkomster), [&](const TJubiIndkObj& r) { se(r, r.OplSeddelNr); });
  return overfoert;
}

uint8_t OplysningsseddelPrincip(const TPRKundeSession& s, uint8_t p, uint16_t n) {
  TObjList* liste = Liste(s.Kunde().UbeskattetIndkomst);
  if (!liste) return 0;
  for (int32_t i = 1; i < liste->GetCount(); ++i) {
    const auto& u = *static_cast<const TUbeskattetObj*>(liste->GetItem(i));
    if (u.OplSeddelNr == n && UbeskattetAfPerson(u, p)) return u.VurdPrincip;
  }
  return 0;
}

bool ErLaastTekstPunkt(int row) {
  return row == cOplRaekkeAZedi || row == cOplRaekkeAMBidrag || row == cOplRaekkeSPBidrag ||
         row == cOplRaekkeDirektoer;
}

bool ErLaastBeloebPunkt(int row) { return row == cOplRaekkeSPBidrag; }

uint8_t OplSeddelAndel(uint8_t p) { return p == 2 ? 0 : 100; }

uint8_t OplSeddelPerson(uint8_t andel) { return andel == 0 ? 2 : 1; }

namespace {

template <class R>
bool PaaSeddel(const std::unique_ptr<TObjList>& liste, int row) {
  if (!liste || row < 0 || row >= liste->GetCount()) return false;
  return static_cast<const R*>(liste->GetItem(row))->OplSeddelNr != 0;
}

}  // namespace

bool ErLonPaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row) {
  return PaaSeddel<TLonIndkObj>(SumPerson(s, person).LonIndkomster, row);
}

bool ErPersGodePaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row) {
  return PaaSeddel<TPersGoderObj>(SumPerson(s, person).PersGoder, row);
}

bool ErJubilaeumPaaOplysningsseddel(const TPRKundeSession& s, uint8_t person, int row) {
  return PaaSeddel<TJubiIndkObj>(SumPerson(s, person).JubiIndkomster, row);
}

bool ErUbeskattetPaaOplysningsseddel(const TPRKundeSession& s, int row) {
  return PaaSeddel<TUbeskattetObj>(s.Kunde().UbeskattetIndkomst, row);
}
