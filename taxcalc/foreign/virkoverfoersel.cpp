// The hand-over of the computed figures to the foreign-income relief and its run.
#include "taxcalc/foreign/virkoverfoersel.h"

#include <array>
#include <cstring>
#include <memory>

#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/udlandreset.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

// A value of the result record; a row without a member reads 0.
using TResKilde = double (*)(const PersonResultat&);

// The relief reads each value for one purpose; the member is the one of our result record
// that serves that purpose.
constexpr TResKilde kResKilder[cResVaerdiAntal] = {
    // 1-5: the taxes the relief caps its figures at.
    [](const PersonResultat& r) { return r.Bundskat; },
    [](const PersonResultat& r) { return r.Mellemskat; },
    [](const PersonResultat& r) { return r.Topskat; },
    [](const PersonResultat& r) { return r.KommZedi; },
    [](const PersonResultat& r) { return r.KirkeZedi; },
    // 6, 7: the share-income taxes the share relief is taken from.
    [](const PersonResultat& r) { return r.UdbZediLowIAlt; },
    [](const PersonResultat& r) { return r.UdbZediHighIAlt; },
    // 8: net capital income, the cap of a section's capital income (less value 13).
    [](const PersonResultat& r) { return r.NettoKapIndk; },
    // 9-11: personal income, capital income and deductions, the domestic remainder of section 0.
    [](const PersonResultat& r) { return r.PersonligIndkomst; },
    [](const PersonResultat& r) { return r.Kapitalindkomst; },
    [](const PersonResultat& r) { return r.LigningsFradrag; },
    // 12: the business savings, with the scheme taxes the base of the scheme-tax relief.
    [](const PersonResultat& r) { return r.VirkOpsparingNetto; },
    // 13: net capital income spent on a personal-income deficit is in no base.
    [](const PersonResultat& r) { return r.KapIndkFradrag1; },
    // 14: personal income in the bottom and middle bases, the cap of a section's income there.
    [](const PersonResultat& r) { return r.PersIndkStatGrundlag; },
    // 15: taxable income, the base of health contribution, municipal and church tax.
    [](const PersonResultat& r) { return r.SkattepligtigIndkomst; },
    // 16: read by no step of the relief.
    nullptr,
    // 17: taken off value 15; our taxable income is already the base itself.
    nullptr,
    // 18: capital income kept out of the bottom and middle bases; ours take all of it.
    nullptr,
    // 19-21: the bases of bottom, top and middle tax, the divisors of their shares.
    [](const PersonResultat& r) { return r.BundZediGrundlag; },
    [](const PersonResultat& r) { return r.MellZediGrundlag; },
    [](const PersonResultat& r) { return r.TopZediGrundlag; },
    // 22-27: the rates before and after the tax ceiling. Our taxes are handed over after the
    // ceiling, so the bases need no scaling: zero rates leave them as they are.
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 28: positive capital income, the cap of a section's capital income in the bottom base.
    [](const PersonResultat& r) { return r.KapIndkPositiv; },
    // 29: personal income in the top base (with the pension addition).
    [](const PersonResultat& r) { return r.PersIndkMedTopTillaeg; },
    // 30, 31: the scheme taxes.
    [](const PersonResultat& r) { return r.VsoZedi; },
    [](const PersonResultat& r) { return r.KAOZedi; },
    // 32: health contribution.
    [](const PersonResultat& r) { return r.Sundskat; },
};

}  // namespace

TResVaerdier VirkResVaerdier(const TResultatPar& par) {
  TResVaerdier v;
  for (int p = 1; p <= 2; ++p)
    for (int n = 1; n <= cResVaerdiAntal; ++n) {
      const TResKilde k = kResKilder[n - 1];
      v(p, n) = k ? k(par[p]) : 0.0;
    }
  return v;
}

TVirkBerData VirkBerData(const TArbm& arbm) {
  // Values 4 and 5 of the figures have no counterpart in this computation and no reader.
  TVirkBerData d;
  for (int i = 0; i < 2; ++i) d.FAMSm[i] = arbm[i].FAMSm;
  return d;
}

TVirkBeregnet SidsteVirkBeregnet(TKundeSession& s) {
  const TResultatRecords& r = AllocResultatRecords(s);
  TVirkBeregnet b;
  b.Kolonne[0] = VirkResVaerdier(r.BResult);
  b.Kolonne[1] = VirkResVaerdier(r.FoerPeriode);
  return b;
}

void FlytVirkTilEfterlevende(int efterlevende, TUdlandKompRec& rec) { MergeVirkBeregningPersoner(efterlevende, rec); }

void VirkLempelseTilOverfoersel(const TVirkLempelse& ud, TVirkZediAndel& andel, TVirkOverfoerselsPar& par) {
  for (int i = 0; i < 2; ++i) {
    for (int f = 0; f < cLempFigurer; ++f) andel.Andel[f][i] = ud.Grupper[f][i];
    par.LempInd[i] = ud.IAlt[i];
    par.LempAndet[i] = ud.AM[i];
    par.AktieOvertaget[i] = ud.UdlandSum[i];
    par.LempOrdning[i] = ud.Andel[i];
  }
}

void TVirkOverfoerselTrin::AfleverVirkOverfoersel(TZediBeregning& b, int kolonne, const TResultatPar& par) {
  FillVirkZediGrundlag(kolonne, Data, b.Kunde.Sum1(), VirkBerData(b.Arbm), VirkResVaerdier(par));
}

void TVirkOverfoerselTrin::OverfoerVirkOrdning(TZediBeregning& b, uint16_t beregnPersoner, uint16_t ordninger,
                                               TVirkZediAndel& andel, TVirkOverfoerselsPar& par) {
  TKundeSession& s = b.Kunde;
  const BeregningsKontekst& k = b.Kontekst();
  // Not cleared when made: the load or the clearing below writes every byte.
  if (!Rec) Rec = std::make_unique_for_overwrite<TUdlandKompRec>();
  if (!Arbejde) Arbejde = std::make_unique<TVirkZediArbejde>();
  TUdlandKompRec* rec = Rec.get();
  // The work record keeps, from the last run, the groups of the sections that run found unused
  // cleared: a section unused again takes no groups from the stored record (nor a clearing),
  // which is most of the record's 65 KB.
  uint32_t ryddede = Arbejde->RyddedeSektioner;
  Arbejde->RyddedeSektioner = 0;
  const TUdlandKompRec* gemt = StoredVirkBeregningRecord(b.VirkDataFlag(), s.ZediKunde(), s.Kunde());
  // An undivided estate without a named survivor (both spouses died) keeps each person's own.
  const bool flyt = k.UskiftetBo && (k.EfterlevendePerson == 1 || k.EfterlevendePerson == 2);
  if (!gemt) {
    std::memset(rec, 0, sizeof *rec);
  } else if (flyt) {
    std::memcpy(rec, gemt, sizeof *rec);
    FlytVirkTilEfterlevende(k.EfterlevendePerson, *rec);
  } else {
    KopierUdlandRecord(*gemt, *rec, ryddede);
    Arbejde->RyddedeSektioner = ryddede;
  }

  // The session's printout figures: a trial computation runs on a session of its own.
  const TVirkKilde kilde{s.Satser(), TDataKilde{s.Kunde(), s.Sum1(), k, b.Stamdata, &s.ZediKunde(), nullptr},
                         &s.VirkOverf(), b.IndkomstAar()};
  const std::array<uint8_t, 2> ordning = {static_cast<uint8_t>(ordninger & 0xFF),
                                          static_cast<uint8_t>(ordninger >> 8)};
  TVirkZediBeregning relief(kilde, *rec, Data, ordning, (beregnPersoner & 0xFF) != 0, (beregnPersoner >> 8) != 0,
                           Arbejde.get());
  TVirkLempelse ud;
  relief.ComputeVirkZedi(ud);
  VirkLempelseTilOverfoersel(ud, andel, par);
}
