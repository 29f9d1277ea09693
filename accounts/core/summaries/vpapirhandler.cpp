// The securities trades by the average-cost method.
#include "accounts/core/summaries/vpapirhandler.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/summaries/tilafgdato.h"

namespace {

using LD = long double;

TObjList& Handler(const TVPapirObj& v) {
  KV_REQUIRE(v.Handler != nullptr, "the securities record has no trade list");
  return *v.Handler;
}

TVPapirTilAfgObj& Handel(const TObjList& handler, int32_t i) {
  auto* h = dynamic_cast<TVPapirTilAfgObj*>(handler.GetItem(i));
  KV_REQUIRE(h != nullptr, "the trade list holds an item that is no trade");
  return *h;
}

// The master data keep the income year's days in 32-bit fields.
int32_t StDato(uint32_t dagNr) {
  if (dagNr > 0xFFFF) ThrowRangeError("day number beyond 16 bits: ", dagNr);
  return DayNumToStDate(static_cast<uint16_t>(dagNr));
}

// A sale is kept with a negative value whichever sign was entered.
void SalgNegativ(TVPapirTilAfgObj& h) {
  if (h.Antal < 0 && h.Kursvaerdi > 0) h.Kursvaerdi = -h.Kursvaerdi;
}

void Plus(TVPapirObj& v, void (TVPapirObj::*set)(int, double), double (TVPapirObj::*get)(int) const, double x) {
  (v.*set)(1, (v.*get)(1) + x);
}

}  // namespace

TObjList& VPapirListe(const TPRKundeSession& s, TVPapirArt art) {
  TRKundeObj& k = s.Kunde();
  const std::unique_ptr<TObjList>* l = nullptr;
  switch (art) {
    case TVPapirArt::Aktie: l = &k.Aktier; break;
    case TVPapirArt::Obligation: l = &k.Obligationer; break;
    case TVPapirArt::Pantebrev: l = &k.Pantebreve; break;
    case TVPapirArt::Investering: l = &k.Investeringsbeviser; break;
  }
  KV_REQUIRE(l != nullptr && *l != nullptr, "the securities list is missing");
  return **l;
}

TVPapirObj& VPapirPost(const TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  const TObjList& l = VPapirListe(s, art);
  if (nr < 1 || nr >= l.GetCount()) ThrowRangeError("securities record ", nr);
  return SumPost<TVPapirObj>(l, nr);
}

double KursBasis(TVPapirArt art) {
  return art == TVPapirArt::Obligation || art == TVPapirArt::Pantebrev ? 100 : 1;
}

std::unique_ptr<TSumVPapirTilAfgObj>& VPapirHandelSumSlot(TPRKundeSession& s, TVPapirArt art) {
  switch (art) {
    case TVPapirArt::Aktie: return s.SumAktieHandler;
    case TVPapirArt::Obligation: return s.SumObligationHandler;
    case TVPapirArt::Pantebrev: return s.SumPantebrevHandler;
    case TVPapirArt::Investering: break;
  }
  return s.SumInvesteringHandler;
}

void BeregnVPapirHandler(TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  TVPapirObj& v = VPapirPost(s, art, nr);
  SortTilAfgByDate(VPapirListe(s, art), nr);
  const double b = KursBasis(art);
  v.SetBeloeb4(1, 0);
  v.SetBeloeb4(2, 0);
  for (auto set : {&TVPapirObj::SetBeloeb5, &TVPapirObj::SetBeloeb6, &TVPapirObj::SetBeloeb7, &TVPapirObj::SetBeloeb8,
                   &TVPapirObj::SetBeloeb9})
    (v.*set)(1, 0);
  double q = 0, q0 = 0;
  bool aabnet = false;
  // The position built so far becomes the opening position.
  auto aabn = [&] {
    q0 = q;
    v.SetBeloeb4(2, v.GetBeloeb4(1));
    v.SetBeloeb5(1, 0);
    aabnet = true;
  };
  const int32_t start = StDato(s.StamData.RegnskPerFra), slut = StDato(s.StamData.RegnskPerTil);
  const TObjList& handler = Handler(v);
  for (int32_t i = 1; i < handler.GetCount(); ++i) {
    TVPapirTilAfgObj& h = Handel(handler, i);
    SalgNegativ(h);
    if (h.InputPrincip == 1) h.Kursvaerdi = static_cast<double>(LD(h.Antal) * h.Kurs / b);
    else if (h.InputPrincip == 2) h.Kurs = h.Antal != 0 ? static_cast<double>(LD(h.Kursvaerdi) / h.Antal * b) : 100;
    SalgNegativ(h);
    if (h.Dato > slut) continue;
    if (h.Dato >= start) {
      if (h.Antal > 0) {
        Plus(v, &TVPapirObj::SetBeloeb6, &TVPapirObj::GetBeloeb6, h.Antal);
        Plus(v, &TVPapirObj::SetBeloeb7, &TVPapirObj::GetBeloeb7, h.Kursvaerdi);
      } else if (h.Antal < 0) {
        Plus(v, &TVPapirObj::SetBeloeb8, &TVPapirObj::GetBeloeb8, -h.Antal);
        Plus(v, &TVPapirObj::SetBeloeb9, &TVPapirObj::GetBeloeb9, -h.Kursvaerdi);
      }
      if (!aabnet) aabn();
    }
    q += h.Antal;
    if (h.Antal > 0) {
      Plus(v, &TVPapirObj::SetBeloeb4, &TVPapirObj::GetBeloeb4, h.Kursvaerdi);
    } else if (h.Antal < 0) {
      if (q < 0) {
        v.SetBeloeb4(1, 0);  // more sold than held: no cost to take, realised stays
      } else {
        // The average cost of the part sold (negative); q - antal is the holding before the sale.
        const double kost = static_cast<double>(LD(v.GetBeloeb4(1)) / (q - h.Antal) * h.Antal);
        v.SetBeloeb5(1, v.GetBeloeb5(1) - h.Kursvaerdi + kost);
        v.SetBeloeb4(1, q > 0 ? v.GetBeloeb4(1) + kost : 0);
      }
    }
  }
  if (!aabnet) aabn();
  v.SetBeloeb1(1, q);
  v.SetBeloeb1(2, q0);
}

bool OverfoerPrimoVPapir(TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  TVPapirObj& v = VPapirPost(s, art, nr);
  const TObjList& handler = Handler(v);
  if (handler.GetCount() != 2 || v.Overfoert == 0 || v.GetBeloeb1(2) == 0) return false;
  TVPapirTilAfgObj& h = Handel(handler, 1);
  if (!h.IsEmpty()) return false;
  h.SetTekst("Primo overført fra sidste år");
  h.Dato = StDato(s.StamData.RegnskPerFra) - 1;
  h.Antal = v.GetBeloeb1(2);
  h.Kursvaerdi = v.GetBeloeb4(2);
  h.Kurs = static_cast<double>(LD(h.Kursvaerdi) / h.Antal * KursBasis(art));
  h.Overfoert = 1;
  return true;
}

void BeregnVPapirHandelSum(TPRKundeSession& s, TVPapirArt art, int32_t nr) {
  std::unique_ptr<TSumVPapirTilAfgObj>& slot = VPapirHandelSumSlot(s, art);
  KV_REQUIRE(slot != nullptr, "the summary is not created");
  const TVPapirObj& v = VPapirPost(s, art, nr);
  TSumVPapirTilAfgObj& sum = *slot;
  sum.Clear();
  sum.SetBeholdningPrimo(0, nr, v.GetBeloeb1(2));
  sum.SetBeholdningUltimo(0, nr, v.GetBeloeb1(1));
  sum.SetAnskaffelsessumPrimo(0, nr, v.GetBeloeb4(2));
  sum.SetAnskaffelsessumUltimo(0, nr, v.GetBeloeb4(1));
  sum.SetRealiseret(0, nr, v.GetBeloeb5(1));
}

bool IsHandelVaerdiIndtastetVPapir(const TPRKundeSession& s, TVPapirArt art, int32_t nr, int32_t handel) {
  const TObjList& handler = Handler(VPapirPost(s, art, nr));
  if (handel < 1 || handel >= handler.GetCount()) return false;
  return Handel(handler, handel).InputPrincip == 2;
}

void BeregnObligationHandler(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandler(s, TVPapirArt::Obligation, nr); }
void BeregnPantebrevHandler(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandler(s, TVPapirArt::Pantebrev, nr); }
void BeregnAktieHandler(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandler(s, TVPapirArt::Aktie, nr); }
void BeregnInvesteringHandler(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandler(s, TVPapirArt::Investering, nr); }
bool OverfoerPrimoObligation(TPRKundeSession& s, int32_t nr) { return OverfoerPrimoVPapir(s, TVPapirArt::Obligation, nr); }
bool OverfoerPrimoPantebrev(TPRKundeSession& s, int32_t nr) { return OverfoerPrimoVPapir(s, TVPapirArt::Pantebrev, nr); }
bool OverfoerPrimoAktie(TPRKundeSession& s, int32_t nr) { return OverfoerPrimoVPapir(s, TVPapirArt::Aktie, nr); }
bool OverfoerPrimoInvestering(TPRKundeSession& s, int32_t nr) { return OverfoerPrimoVPapir(s, TVPapirArt::Investering, nr); }
void BeregnObligationHandelSum(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandelSum(s, TVPapirArt::Obligation, nr); }
void BeregnPantebrevHandelSum(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandelSum(s, TVPapirArt::Pantebrev, nr); }
void BeregnAktieHandelSum(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandelSum(s, TVPapirArt::Aktie, nr); }
void BeregnInvesteringHandelSum(TPRKundeSession& s, int32_t nr) { BeregnVPapirHandelSum(s, TVPapirArt::Investering, nr); }
bool IsHandelVaerdiIndtastetObligation(const TPRKundeSession& s, int32_t nr, int32_t handel) {
  return IsHandelVaerdiIndtastetVPapir(s, TVPapirArt::Obligation, nr, handel);
}
bool IsHandelVaerdiIndtastetPantebrev(const TPRKundeSession& s, int32_t nr, int32_t handel) {
  return IsHandelVaerdiIndtastetVPapir(s, TVPapirArt::Pantebrev, nr, handel);
}
bool IsHandelVaerdiIndtastetAktie(const TPRKundeSession& s, int32_t nr, int32_t handel) {
  return IsHandelVaerdiIndtastetVPapir(s, TVPapirArt::Aktie, nr, handel);
}
bool IsHandelVaerdiIndtastetInvestering(const TPRKundeSession& s, int32_t nr, int32_t handel) {
  return IsHandelVaerdiIndtastetVPapir(s, TVPapirArt::Investering, nr, handel);
}
