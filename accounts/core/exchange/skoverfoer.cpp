// The computation request's amounts from the accounts.
#include "accounts/core/exchange/skoverfoer.h"

#include <algorithm>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/summaries/sumzedi.h"
#include "base/exception.h"
#include "data/dageperiode.h"

namespace {

bool BegraensetSkattepligt(const TPRKundeSession& s) { return s.StamData.FBegrSkpl != 0; }

int Position(int gruppe, int16_t skNr) {
  const auto& numre = SkOverfoerGrupper.at(static_cast<size_t>(gruppe)).SkNumre;
  const auto it = std::find(numre.begin(), numre.end(), skNr);
  if (it == numre.end()) ThrowRangeError("SK number outside its group: ", skNr);
  return SkOverfoerGruppeStart(gruppe) + static_cast<int>(it - numre.begin());
}

// Wages, recaptured depreciation included, of one person and year.
void Loen(TPRKundeSession& s, uint8_t p, int aar, TSkOverfoerRec& rec) {
  const bool forskudt = IsBagudforskudtAar(s.StamData);
  for (const TLoenGruppe& g : GrupperLoenIndkomst(s, p, aar)) {
    if (g.SkNr == 0) continue;
    const bool forsker = g.SkNr == 334 || g.SkNr == 335;
    rec.Add(p, sgPersInd, g.SkNr, g.Indkomst);
    if (!forskudt) rec.Add(p, sgAmbi, forsker ? 7358 : 1358, g.AMBidrag);
    rec.Add(p, sgZazi, forsker ? 1136 : g.SkNr == 1025 ? 1026 : 1131, g.AZedi);
  }
  rec.Add(p, sgPersInd, 253, SummerGenvundneAfskrivninger(s, p, aar).Skattepligtig);
}

void Jubilaeum(TPRKundeSession& s, uint8_t p, int aar, TSkOverfoerRec& rec) {
  const TJubiSum gamle = SummerJubiIndkomst(s, 1, p, aar), nye = SummerJubiIndkomst(s, 2, p, aar),
                 forsker = SummerJubiIndkomst(s, 3, p, aar);
  rec.Set(p, sgIndJubi, 260, gamle.Indkomst);
  rec.Set(p, sgIndJubi, 258, gamle.HerafPension);
  rec.Set(p, sgIndJubi, 259, gamle.HerafTingsgaver);
  rec.Set(p, sgIndJubi, 243, nye.Indkomst);
  rec.Set(p, sgIndJubi, 568, nye.HerafPension);
  rec.Set(p, sgIndJubi, 569, nye.HerafTingsgaver);
  rec.Set(p, sgIndJubi, 336, forsker.Indkomst);
  rec.Set(p, sgIndJubi, 337, forsker.HerafPension);
}

void Soemand(TPRKundeSession& s, uint8_t p, int aar, TSkOverfoerRec& rec) {
  const bool forskudt = IsBagudforskudtAar(s.StamData);
  for (const TLoenGruppe& g : GrupperSoIndkomst(s, p, aar)) {
    if (g.SkNr == 0) continue;
    rec.Add(p, sgIndSomand, g.SkNr, g.Indkomst);
    if (!forskudt) {
      rec.Add(p, sgAmbi, 1358, g.AMBidrag);
      rec.Add(p, sgSPbi, 1357, g.SPBidrag);
    }
    rec.Add(p, sgZazi, 1131, g.AZedi);
  }
  const TObjList& liste = SumListe(SumPerson(s, p).SoIndkomster);
  for (int32_t r = 1; r <= SumAntal(liste); ++r) {
    const TSoIndkObj& so = SumPost<TSoIndkObj>(liste, r);
    const int16_t dage = so.SkNr == 267 || so.SkNr == 272 ? 717 : so.SkNr == 506 ? 741 : so.SkNr == 508 ? 743 : 0;
    if (dage != 0) rec.Add(p, sgDageSomand, dage, so.AntalDage);
  }
}

void Forskudt(TPRKundeSession& s, uint8_t p, TSkOverfoerRec& rec) {
  TSumSlotGuard<TSumForskudtIndkObj> sum(s.SumForskudtIndk);
  BeregnForskudtIndkomst(s, p);
  for (const TForskudtPost& f : sum->Poster) rec.Set(p, sgIndFors, f.SkNr, f.Beloeb);
}

void Fradrag(uint8_t p, int gruppe, const std::vector<TFradragGruppe>& grupper, int aar, TSkOverfoerRec& rec) {
  const auto& numre = SkOverfoerGrupper[static_cast<size_t>(gruppe)].SkNumre;
  for (size_t i = 0; i < numre.size(); ++i) rec.Set(p, gruppe, numre[i], grupper.at(i).Get(aar));
}

void Skattebetalinger(TPRKundeSession& s, uint8_t p, int aar, TSkOverfoerRec& rec) {
  const TPersonObj& person = SumPerson(s, p);
  KV_REQUIRE(person.AmbiBIndk && person.BZedi && person.ZediTidligereAar, "a tax payment record is missing");
  rec.Set(p, sgAmbi, 4358, person.AmbiBIndk->GetBeloeb(aar, 2));
  rec.Set(p, sgSPbi, 4357, person.AmbiBIndk->GetBeloeb(aar, 3));
  rec.Set(p, sgZazi, 1134, person.BZedi->GetBeloeb(aar, 1));
  rec.Set(p, sgZazi, 1009, person.BZedi->GetBeloeb7(aar));
  rec.Set(p, sgZazi, 1016, person.BZedi->GetBeloeb6(aar));
  rec.Set(p, sgZazi, 364, person.ZediTidligereAar->GetBeloeb9(aar));
}

// A kind's summary of this year, in its shared slot or one borrowed for the step.
template <class L, class F>
void MedSum(TPRKundeSession& s, std::unique_ptr<L>& slot, void (*beregn)(TPRKundeSession&, bool), F f) {
  TSumSlotGuard<L> sum(slot);
  beregn(s, false);
  f(*sum);
}

template <class Rec>
const Rec& Post(const std::unique_ptr<TObjList>& liste, int32_t r) {
  return SumPost<Rec>(SumListe(liste), r);
}

void Formue(TPRKundeSession& s, uint8_t first, uint8_t last, TSkOverfoerRec& rec) {
  const TRKundeObj& k = s.Kunde();
  auto personer = [&](auto f) {
    for (uint8_t p = first; p <= last; ++p) f(p);
  };
  MedSum(s, s.SumEjendomme, BeregnEjendomme, [&](const TSumEjendomObj& sum) {
    personer([&](uint8_t p) {
      rec.Set(p, sgEjd, 218, sum.GetSelvangivelseUdlejning(p, 0));
      rec.Add(p, sgKapInd, 214, sum.GetSelvangivelseEjendomSalg(p, 0));
    });
  });
  MedSum(s, s.SumAnparter, BeregnAnparter, [&](const TSumAnpartObj& sum) {
    personer([&](uint8_t p) {
      rec.Set(p, sgAnpart, 217, sum.GetSelvangivelseResultat(p, 0));
      rec.Set(p, sgAnpart, 254, sum.GetSelvangivelseOphoer(p, 0));
    });
  });
  MedSum(s, s.SumObligationer, BeregnObligationer, [&](const TSumObligationObj& sum) {
    personer([&](uint8_t p) {
      rec.Add(p, sgKapInd, 233, sum.GetSelvangivelseRenter(p, 0));
      rec.Add(p, sgKapInd, 214, sum.GetSelvangivelseKursavance(p, 0));
    });
  });
  MedSum(s, s.SumPantebreve, BeregnPantebreve, [&](const TSumPantebrevObj& sum) {
    for (int32_t r = 1; r <= SumAntal(SumListe(k.Pantebreve)); ++r) {
      const uint8_t art = Post<TPanteBrevObj>(k.Pantebreve, r).PapirType;
      personer([&](uint8_t p) {
        if (art == 1 || art == 2) rec.Add(p, sgKapInd, art == 1 ? 233 : 239, sum.GetSelvangivelseRenter(p, r));
        rec.Add(p, sgKapInd, 214, sum.GetSelvangivelseKursavance(p, r));
      });
    }
  });
  MedSum(s, s.SumAktier, BeregnAktier, [&](const TSumAktieObj& sum) {
    personer([&](uint8_t p) {
      rec.Add(p, sgAktieInd, 501, sum.GetUdbytteNoteretDanskDepot(p, 0));
      rec.Add(p, sgAktieInd, 502, sum.GetAktieindkomstNoteret(p, 0));
      rec.Add(p, sgAktieInd, 505, sum.GetUdbytteNoteretEjDanskDepot(p, 0));
      rec.Add(p, sgAktieInd, 310, sum.GetUdbytteUnoteretIndberettet(p, 0));
      rec.Add(p, sgAktieInd, 312, sum.GetAktieindkomstUnoteret(p, 0));
      rec.Add(p, sgAktieInd, 316, sum.GetUdbytteUnoteretEjIndberettet(p, 0));
    });
  });
  MedSum(s, s.SumInvesteringer, BeregnInvesteringer, [&](const TSumInvesteringObj& sum) {
    personer([&](uint8_t p) {
      rec.Add(p, sgAktieInd, 501, sum.GetUdlodningAktieMedZediIndberettet(p, 0));
      rec.Add(p, sgAktieInd, 505, sum.GetUdlodningAktieMedZediEjIndberettet(p, 0));
      rec.Add(p, sgAktieInd, 502, sum.GetSelvangivelseAktieindkomst(p, 0));
      rec.Add(p, sgAktieInd, 502, sum.GetUdlodningAktieUdenZedi(p, 0));
      // Only the tax-free distribution with tax withheld is carried.
      rec.Set(p, sgSKFri, 532, sum.GetUdlodningSkattefriMedZedi(p, 0));
      rec.Add(p, sgKapInd, 233, sum.GetUdlodningKapitalUdenZediObligationsbaseret(p, 0));
      rec.Add(p, sgKapInd, 247, sum.GetUdlodningKapitalMedZedi(p, 0));
      rec.Add(p, sgKapInd, 239, sum.GetSelvangivelseKapitalIndk(p, 0));
      rec.Add(p, sgKapInd, 214, sum.GetUdlodningKapitalUdenZediAktiebaseret(p, 0));
      rec.Add(p, sgKapInd, 214, sum.GetUdlodningKapitalUdenZediAndet(p, 0));
    });
  });
  MedSum(s, s.SumBankMlm, BeregnBankMlm, [&](const TSumBankMlmObj& sum) {
    for (int32_t r = 1; r <= SumAntal(SumListe(k.BankKonti)); ++r) {
      const uint8_t art = Post<TBankMlmObj>(k.BankKonti, r).Type;
      if (art < 1 || art > 4) continue;
      personer([&](uint8_t p) {
        if (art != 2) rec.Add(p, sgKapInd, art == 4 ? 239 : 233, sum.GetSelvangivelseRenteindtaegt(p, r));
        rec.Add(p, sgKapUd, art == 2 ? 489 : art == 4 ? 485 : 481, sum.GetSelvangivelseRenteudgift(p, r));
      });
    }
  });
  MedSum(s, s.SumPrioriteter, BeregnPrioriteter, [&](const TSumPrioritetObj& sum) {
    personer([&](uint8_t p) { rec.Add(p, sgKapInd, 214, sum.GetAndenKapitalIndk(p, 0)); });
    for (int32_t r = 1; r <= SumAntal(SumListe(k.Prioriteter)); ++r) {
      const uint8_t art = Post<TPrioritetObj>(k.Prioriteter, r).Type;
      if (art < 1 || art > 3) continue;
      personer([&](uint8_t p) {
        if (art == 1) rec.Add(p, sgKapInd, 249, sum.GetSelvangivelseUdlodning(p, r));
        rec.Add(p, sgKapInd, art == 3 ? 239 : 233, sum.GetSelvangivelseRenteindtaegt(p, r));
        if (art == 1)
          rec.Add(p, sgKapUd, 483, sum.GetSelvangivelseRenteudgift(p, r) + sum.GetSelvangivelseKurstabsfradrag(p, r));
        else rec.Add(p, sgKapUd, art == 2 ? 481 : 485, sum.GetSelvangivelseRenteudgift(p, r));
      });
    }
  });
  MedSum(s, s.SumTilgodehavender, BeregnTilgodehavender, [&](const TSumFremmedKapObj& sum) {
    for (int32_t r = 1; r <= SumAntal(SumListe(k.Tilgodehavender)); ++r)
      personer([&](uint8_t p) { rec.Add(p, sgKapInd, 214, sum.GetSelvangivelseRente(p, r)); });
  });
  MedSum(s, s.SumAndenGaeld, BeregnAndenGaeld, [&](const TSumFremmedKapObj& sum) {
    for (int32_t r = 1; r <= SumAntal(SumListe(k.AndenGaeld)); ++r)
      personer([&](uint8_t p) { rec.Add(p, sgKapUd, 485, sum.GetSelvangivelseRente(p, r)); });
  });
  // The sign of the joint gain or loss decides for both persons.
  MedSum(s, s.SumAktiver, BeregnAktiver, [&](const TSumAktivObj& sum) {
    for (int32_t r = 1; r <= SumAntal(SumListe(k.Aktiver)); ++r) {
      const double samlet = sum.GetSelvangivelseAvanceTab(0, r);
      if (samlet == 0) continue;
      personer([&](uint8_t p) {
        const double v = sum.GetSelvangivelseAvanceTab(p, r);
        if (samlet > 0) rec.Add(p, sgPersInd, 253, v);
        else rec.Add(p, sgFraPers, 425, -v);
      });
    }
  });
  MedSum(s, s.SumIndkomstUdligning, BeregnIndkomstUdligning, [&](const TSumUdlignObj& sum) {
    static constexpr std::pair<int, int16_t> kolonner[] = {{8, 424},  {14, 220}, {15, 211}, {17, 209},
                                                           {6, 422},  {12, 208}, {13, 206}, {16, 203}};
    personer([&](uint8_t p) {
      for (const auto& [kolonne, sk] : kolonner)
        if (const double v = sum.GetTal(p, 0, kolonne); v > 0) rec.Set(p, sgUdlign, sk, v);
    });
  });
}

}  // namespace

TSkNrBeloeb& TSkOverfoerRec::Post(uint8_t person, int indeks) {
  if (person < 1 || person > 2) ThrowRangeError("request person ", person);
  if (indeks < 0 || indeks >= cSkOverfoerAntal) ThrowRangeError("request entry ", indeks);
  return Person[person - 1][static_cast<size_t>(indeks)];
}

const TSkNrBeloeb& TSkOverfoerRec::Post(uint8_t person, int indeks) const {
  return const_cast<TSkOverfoerRec*>(this)->Post(person, indeks);
}

double TSkOverfoerRec::Get(uint8_t person, int gruppe, int16_t skNr) const {
  return Post(person, Position(gruppe, skNr)).Beloeb;
}

void TSkOverfoerRec::Set(uint8_t person, int gruppe, int16_t skNr, double v) {
  Post(person, Position(gruppe, skNr)).Beloeb = v;
}

int SkOverfoerGruppeStart(int gruppe) {
  if (gruppe < 0 || gruppe >= static_cast<int>(SkOverfoerGrupper.size())) ThrowRangeError("request group ", gruppe);
  int start = 0;
  for (int g = 0; g < gruppe; ++g) start += static_cast<int>(SkOverfoerGrupper[static_cast<size_t>(g)].SkNumre.size());
  return start;
}

void InitSkOverfoerRec(TSkOverfoerRec& rec) {
  for (uint8_t p = 1; p <= 2; ++p) {
    int i = 0;
    for (const TSkOverfoerGruppe& g : SkOverfoerGrupper)
      for (const int16_t sk : g.SkNumre) rec.Post(p, i++).SkNr = sk;
  }
}

void BeregnSkOverfoerLoen(TPRKundeSession& s, uint8_t person, int aar, TSkOverfoerRec& rec) {
  InitSkOverfoerRec(rec);
  Loen(s, person, aar, rec);
  Soemand(s, person, aar, rec);
  Skattebetalinger(s, person, aar, rec);
}

void BeregnSkOverfoerRec(TPRKundeSession& s, TSkOverfoerRec& rec, TBegrAktieGevinst& begrAktieGevinst) {
  InitSkOverfoerRec(rec);
  uint8_t first = 1, last = 1;
  GetPersonRange(s, 0, first, last);
  for (uint8_t p = first; p <= last; ++p) {
    Loen(s, p, 1, rec);
    Jubilaeum(s, p, 1, rec);
    Soemand(s, p, 1, rec);
    Forskudt(s, p, rec);
    Fradrag(p, sgFraPers, GrupperFradragPersIndk(s, p, 1), 1, rec);
    Fradrag(p, sgFraLign, GrupperLigningsFradrag(s, p, 1), 1, rec);
    Skattebetalinger(s, p, 1, rec);
  }
  Formue(s, first, last, rec);
  begrAktieGevinst = {0, 0};
  if (!BegraensetSkattepligt(s)) return;
  for (uint8_t p = first; p <= last; ++p) {
    begrAktieGevinst[p - 1] = rec.Get(p, sgAktieInd, 502) + rec.Get(p, sgAktieInd, 312);
    for (const int16_t sk : SkGruppeAktieInd) rec.Set(p, sgAktieInd, sk, 0);
    rec.Set(p, sgKapInd, 233, 0);
    rec.Set(p, sgKapInd, 239, 0);
  }
}
