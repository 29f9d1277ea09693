// The income-equalisation accounts' update, summary and checks.
#include "accounts/core/summaries/sumindkudl.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/indkudl.h"
#include "base/numdate.h"

namespace {

constexpr int cSidsteKolonne = 17;

const TObjList& Udligninger(const TPRKundeSession& s) { return SumListe(s.Kunde().Indkomstudligninger); }

// The withdrawal column of a type and class; 0 when there is none.
int HaevningKolonne(uint8_t type, uint8_t klasse) {
  static constexpr int kolonner[2][3] = {{12, 13, 16}, {14, 15, 17}};
  if (type < 1 || type > 2 || klasse < 1 || klasse > 3) return 0;
  return kolonner[type - 1][klasse - 1];
}

}  // namespace

double TSumUdlignRecObj::GetTal(uint8_t person, int kolonne) const {
  return Get(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person);
}

void TSumUdlignRecObj::SetTal(uint8_t person, int kolonne, double v) {
  Set(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, v);
}

double TSumUdlignObj::GetTal(uint8_t person, int32_t row, int kolonne) const {
  return Get(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, row);
}

void TSumUdlignObj::SetTal(uint8_t person, int32_t row, double v, int kolonne) {
  Set(static_cast<int>(ArtIndeks(*this, kolonne, cSidsteKolonne)), person, row, v);
}

double UdligningZediSats(uint8_t klasse) {
  switch (klasse) {
    case 1: return 0.30;
    case 2: return 0.28;
    case 3: return 0.25;
    default: return 0;
  }
}

void OpdaterIndkomstUdligning(TPRKundeSession& s) {
  const TObjList& l = Udligninger(s);
  for (int32_t i = 0; i < l.GetCount(); ++i) {
    TIndkomstUdligningObj& r = SumPost<TIndkomstUdligningObj>(l, i);
    const double sats = UdligningZediSats(r.ZediType);
    if (r.ZediType == 1 || r.ZediType == 2) r.SetTal(1, 1, 0);
    r.SetTal(1, 2, MinDouble(r.GetTal(1, 2), r.GetTal(2, 0)));
    r.SetTal(1, 0, r.GetTal(1, 1) + r.GetTal(2, 0) - r.GetTal(1, 2));
    for (int y = 1; y <= 2; ++y) {
      r.SetTal(y, 4, sats * r.GetTal(y, 0));
      double udskudt = r.GetTal(y, 3) * r.GetTal(y, 0) / 100 - r.GetTal(y, 4);
      if (r.VurdPrincipZedi == 4 || r.VurdPrincipZedi == 5) udskudt = RoundByRule(rrHalfAwayFromZero, udskudt / 1000) * 1000;
      r.SetTal(y, 5, udskudt);
    }
  }
}

void BeregnUdligningRaekke(const TPRKundeSession& s, TSumUdlignObj& sum, int32_t row, int year) {
  const TIndkomstUdligningObj& r = KraevSumPost<TIndkomstUdligningObj>(Udligninger(s), row - 1);
  const int haevning = HaevningKolonne(r.UdlType, r.ZediType);
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](int y, int kind) { return FordelBeloeb(p, r.GetTal(y, kind), r.AndelPerson1); };
    auto set = [&](int kolonne, double v) { sum.SetTal(p, row, v, kolonne); };
    if (r.UdlType == 1 || r.UdlType == 2) {
      const int foerste = r.UdlType == 1 ? 6 : 8;
      set(foerste, split(year, 1));
      set(foerste + 1, split(year, 2));
    }
    if (haevning != 0) set(haevning, split(year, 2));
    FordelHenlaeggelse(sum, p, row, year, r.VurdPrincipHenl, r.VurdPrincipZedi, 5, 10, 11, split);
  }
}

void SummerUdligning(TSumUdlignObj& sum, int32_t count) { sum.Summer(count); }

void BeregnIndkomstUdligning(TPRKundeSession& s, bool both) {
  BeregnFraFoerste(s.SumIndkomstUdligning.get(), s.SumIndkomstUdligningSidsteAar.get(), both,
                   Udligninger(s).GetCount(),
                   [&s](TSumUdlignObj& sum, int32_t row, int year) { BeregnUdligningRaekke(s, sum, row, year); },
                   SummerUdligning);
}

bool CanDeleteIndkomstUdligning(const TPRKundeSession& s, int32_t nr) {
  return KanAendreSumPost<TIndkomstUdligningObj>(
      Udligninger(s), nr, [](const TIndkomstUdligningObj& r) { return r.GetTal(3, 0) != 0 || r.GetTal(3, 5) != 0; },
      ShowCannotDeleteLineMsg);
}

bool IsUdligningTypeLaast(const TPRKundeSession& s, int32_t nr) {
  const auto* r = FindSumPost<TIndkomstUdligningObj>(Udligninger(s), nr);
  if (!r || s.Kunde().SidsteAarAaben != 0) return false;
  return r->Overfoert != 0;
}

bool IsUdligningLukketKlasse(const TPRKundeSession& s, int32_t nr) {
  const auto* r = FindSumPost<TIndkomstUdligningObj>(Udligninger(s), nr);
  return r && (r->ZediType == 1 || r->ZediType == 2);
}
