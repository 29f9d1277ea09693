// The partnership-share summaries, update, movements and tests.
#include "accounts/core/summaries/sumanpart.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/summaries/sumlikvidmidl.h"
#include "base/numdate.h"
#include "base/prompt.h"

namespace {

enum : uint8_t { Skibsvirksomhed = 1, Anpartsvirksomhed = 2 };
enum : uint8_t { UltimoBeregnes = 1, UltimoIndtastes = 2 };

const TObjList& Anparter(const TPRKundeSession& s) { return SumListe(s.Kunde().Anparter); }
TAnpartObj* Anpart(const TPRKundeSession& s, int32_t nr) { return FindSumPost<TAnpartObj>(Anparter(s), nr); }
TAnpartObj& KraevAnpart(const TPRKundeSession& s, int32_t nr) { return KraevSumPost<TAnpartObj>(Anparter(s), nr); }

const TObjList& Bevaegelser(const TAnpartObj& a) {
  KV_REQUIRE(a.Bevaegelser != nullptr, "the partnership share has no movement list");
  return *a.Bevaegelser;
}

}  // namespace

void BeregnAnpartFormuebevaegelse(TPRKundeSession& s, int32_t nr) {
  TAnpartObj& a = KraevAnpart(s, nr);
  for (int y = 1; y <= 2; ++y) a.SetBeloeb6(y, SumTilAfgLinjer(Bevaegelser(a), y));
}

void SletAnpartUnderskud(TPRKundeSession& s, int32_t nr) {
  TAnpartObj& a = KraevAnpart(s, nr);
  if (a.Type != Skibsvirksomhed || (a.GetBeloeb2(1) <= 0 && a.GetBeloeb2(2) <= 0)) return;
  // No for an answer nobody gave: a loss carried forward is deleted only on a Yes.
  const bool slet = Prompt().Ask("Fremført underskud primo vil blive slettet,\r\nda anparttypen ikke er 2.\r\n\r\n"
                                 "Ønskes fremført underskud primo slettet?",
                                 TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) == TModalResult::mrYes;
  if (!slet) return;
  a.SetBeloeb2(1, 0);
  a.SetBeloeb2(2, 0);
}

void OpdaterAnparter(TPRKundeSession& s, bool spoerg) {
  const TObjList& l = Anparter(s);
  for (int32_t i = 1; i <= SumAntal(l); ++i) {
    TAnpartObj& a = SumPost<TAnpartObj>(l, i);
    if (a.Type == Anpartsvirksomhed) a.SetBeloeb2(1, MaxDouble(a.GetBeloeb2(2) - a.GetBeloeb3(2), 0));
    if (a.InputPrincip == UltimoBeregnes) {
      if (a.BevaegelserIBrug != 0) BeregnAnpartFormuebevaegelse(s, i);
      a.SetBeloeb1(1, a.GetBeloeb1(2) + a.GetBeloeb3(1) + a.GetBeloeb5(1) - a.GetBeloeb4(1) + a.GetBeloeb6(1));
    } else if (a.InputPrincip == UltimoIndtastes) {
      a.SetBeloeb6(1, a.GetBeloeb1(1) - a.GetBeloeb1(2) - a.GetBeloeb3(1) - a.GetBeloeb5(1) + a.GetBeloeb4(1));
    }
    if (spoerg) SletAnpartUnderskud(s, i);
  }
}

void BeregnAnpartRaekke(TSumAnpartObj& sum, int32_t nr, const TAnpartObj& a, int y) {
  for (uint8_t p = 0; p <= 2; ++p) {
    auto split = [&](double v) { return FordelBeloeb(p, v, a.AndelPerson1); };
    const double resultat = split(a.GetBeloeb3(y));
    const double underskud = split(a.GetBeloeb2(y));
    if (a.Type == Skibsvirksomhed) {
      sum.SetSelvangivelseResultat(p, nr, resultat);
    } else if (a.Type == Anpartsvirksomhed) {
      sum.SetSelvangivelseResultat(p, nr, MaxDouble(resultat - underskud, 0));
      sum.SetUnderskudFremfoeres(p, nr, MaxDouble(underskud - resultat, 0));
      // The part of the loss used, or the year's loss.
      sum.SetUnderskudBevaegelse(p, nr, a.GetBeloeb3(y) > 0 ? MinDouble(resultat, underskud) : MinDouble(resultat, 0));
    }
    // A type-2 share's loss on closing stays out.
    if (a.GetBeloeb7(y) > 0 || a.Type == Skibsvirksomhed)
      sum.SetSelvangivelseOphoer(p, nr, split(a.GetBeloeb7(y) * SkattepligtigDel(y)));
    sum.SetFormuebevaegelse(p, nr, split(a.GetBeloeb6(y)));
    sum.SetUdlodningNetto(p, nr, split(a.GetBeloeb4(y)) - split(a.GetBeloeb5(y)));
  }
}

void BeregnAnparter(TPRKundeSession& s, bool both) {
  BeregnStandard<TAnpartObj>(Anparter(s), s.SumAnparter.get(), s.SumAnparterSidsteAar.get(), both,
                             [](TSumAnpartObj& sum, int32_t nr, const TAnpartObj& a, int y) {
                               // The record keeps no value of the year before last.
                               if (y == 1)
                                 for (uint8_t p = 0; p <= 2; ++p)
                                   SetSumSaldo(sum, p, nr, FordelBeloeb(p, a.GetBeloeb1(2), a.AndelPerson1),
                                               FordelBeloeb(p, a.GetBeloeb1(1), a.AndelPerson1));
                               BeregnAnpartRaekke(sum, nr, a, y);
                             });
}

void OverfoerPrimoAnpart(TPRKundeSession& s, int32_t nr) {
  TAnpartObj* a = Anpart(s, nr);
  if (a) OverfoerPrimoLinje(*a->Bevaegelser, a->Overfoert != 0, a->GetBeloeb6(2));
}

void BeregnAnpartBevaegelseSum(TPRKundeSession& s, int32_t nr) {
  const TAnpartObj& a = KraevAnpart(s, nr);
  FyldTilAfgSum(s.SumAnpartBevaegelser.get(), nr, a.GetBeloeb6(1), a.GetBeloeb6(2));
}

bool IsAnpartType1(const TPRKundeSession& s, int32_t nr) {
  const TAnpartObj* a = Anpart(s, nr);
  return a && a->Type == Skibsvirksomhed;
}

bool IsFoertVedBevaegelserAnpart(const TPRKundeSession& s, int32_t nr) {
  const TAnpartObj* a = Anpart(s, nr);
  return a && a->BevaegelserIBrug != 0;
}

bool IsFormueUltimoBeregnetAnpart(const TPRKundeSession& s, int32_t nr) {
  const TAnpartObj* a = Anpart(s, nr);
  return a && a->InputPrincip == UltimoBeregnes;
}

bool IsFormuebevaegelseBeregnetAnpart(const TPRKundeSession& s, int32_t nr) {
  const TAnpartObj* a = Anpart(s, nr);
  return a && ((a->InputPrincip == UltimoBeregnes && a->BevaegelserIBrug != 0) || a->InputPrincip == UltimoIndtastes);
}
