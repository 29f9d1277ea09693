// Upkeep of the foreign-income record from the tax record.
#include "taxcalc/foreign/virkopdatering.h"

#include <memory>

#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"

namespace {

bool Positiv(const THale3Blok& b, std::size_t ofs, int p) { return b.Bel(ofs, p, 1) > 0 || b.Bel(ofs, p, 2) > 0; }
bool Positiv(const THale20Blok& b, std::size_t ofs, int p) { return b.Bel(ofs, p, 1) > 0 || b.Bel(ofs, p, 2) > 0; }

}  // namespace

void UpdateVirkBeregning(TKundeSession& s, const TVirkBeregnet& beregnet) {
  TPrvdZediKundeObj& zedi = s.ZediKunde();
  TKundeRec& kunde = s.Kunde();
  TIndRec& f = kunde.RecInd;
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memset(rec.get(), 0, sizeof *rec);

  const int32_t mark = kunde.GetKomponentMark();
  if (zedi.UdlandActive && zedi.UdlandObj && mark > 0) {
    LoadVirkBeregningRecord(*rec, mark, zedi, kunde);
  } else {
    zedi.SetHarUdland(true);
    kunde.SetKomponentMark(1);
    InitVirkBeregningRecord(*rec);
    StoreVirkBeregningRecord(*rec, zedi, kunde);
  }

  THale3Blok& h3 = rec->Hale3;
  THale20Blok& h20 = rec->Hale20;
  for (int c = 1; c <= 2; ++c)
    for (int p = 1; p <= 2; ++p) {
      h3.SetBel(sektion3::Dis, p, c, f.Belob("0274").GetBel(p, c));
      h3.SetBel(sektion3::DisFradrag, p, c, f.Belob("0453").GetBel(p, c) + f.Belob("0595").GetBel(p, c));
      h3.SetBel(sektion3::DisDage, p, c, f.Belob("0720").GetBel(p, c));
      h3.SetBel(sektion3::Felt16121, p, c, f.Belob("0519").GetBel(p, c));
      h20.SetBel(sektion20::Felt1025, p, c, f.Belob("1025").GetBel(p, c));
      h20.SetBel(sektion20::Felt1026, p, c, f.Belob("1026").GetBel(p, c));
    }
  for (int p = 1; p <= 2; ++p) {
    const bool data3 = Positiv(h3, sektion3::Dis, p) || Positiv(h3, sektion3::DisFradrag, p) ||
                       Positiv(h3, sektion3::DisDage, p);
    const bool data20 = Positiv(h20, sektion20::Felt1025, p) || Positiv(h20, sektion20::Felt1026, p);
    rec->SetSektionFlag(3, p, data3 ? 1 : 0);
    rec->SetSektionFlag(20, p, data20 ? 1 : 0);
  }

  const TBerParamRec& bp = s.BerParam();
  const bool par = bp.Gift != 0 || bp.Samboende != 0;
  if (HasVirkData(*rec, true, par, true, true)) {
    const TVirkKilde k{s.Satser(), TDataKilde{kunde, s.Sum1(), bp, s.StamData().Rec, &zedi, nullptr}, nullptr,
                       kunde.IndkomstAar};
    OverfoerVirkBeloeb(k, s.Profil(), kunde, s.Sum1(), *rec, beregnet);
    StoreVirkBeregningRecord(*rec, zedi, kunde);
    return;
  }
  ClearVirkBeloeb(kunde, s.Sum1());
  kunde.SetKomponentMark(0);
  zedi.SetHarUdland(false);
}
