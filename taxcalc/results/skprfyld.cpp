#include "taxcalc/results/skprfyld.h"

#include <cstring>

#include "base/numdate.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/results/doedsfaldkontekst.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/sums/zedisummer.h"

namespace {

double R1(double v) { return RoundDecimals(0, v); }

void Put(TSkPrRecord& r, int person, int plads, double v) {
  std::memcpy(reinterpret_cast<char*>(&r) + offsetof(TSkPrRecord, Person) + (person - 1) * sizeof(TSkPrPerson) +
                  plads * sizeof(double),
              &v, sizeof v);
}

}  // namespace

void FillSkPrRecord(TSkPrRecord& r, TZediBeregning& b, const TResultatPar& bResult) {
  Summer s;
  GetResultatBeloeb(b, s, bResult, 1);
  const BeregningsKontekst& k = b.Kontekst();
  TIndRec& felter = b.Kunde.Kunde().RecInd;
  const TSum1Rec& sum1 = b.Kunde.Sum1();
  auto medlem = [&](int nr, int p) { return VisParBeloeb(k, s[nr].V, p); };
  auto blok = [&](int n, int p) { return VisBlokBeloeb(k, sum1.Blok(n), p, 1); };
  auto felt = [&](const char* nr, int p) { return felter.Belob(nr).GetBel(p, 1); };

  for (int p = 1; p <= 2; ++p) {
    Put(r, p, spVirkTotal, medlem(Summer::Felt910Nr, p));
    Put(r, p, spVirkPersonligFoerAM, medlem(Summer::Felt911Nr, p));
    Put(r, p, spVirkTotal3, medlem(Summer::Felt023Nr, p));
    Put(r, p, spUdlPersonligFradrag, blok(95, p) + blok(96, p));
    Put(r, p, spUdlBidrag1, blok(104, p));
    Put(r, p, spUdlBidrag2, blok(105, p));
    for (int i = 0; i < 5; ++i) Put(r, p, spUdlSkat424 + i, blok(113 + i, p));
    Put(r, p, spSum128, blok(128, p));
    Put(r, p, spSum143, blok(143, p));
    Put(r, p, spSum217, blok(217, p));
    Put(r, p, spSum218, blok(218, p));
    // The return fields of these two places keep their øre.
    Put(r, p, spFelt945, felt("0945", p) + GetSkPrTal(r, p, spSum217) + GetSkPrTal(r, p, spSum218) - felt("1007", p));
    Put(r, p, spUdlPersonlig, blok(239, p) + blok(240, p) + felt("0228", p));

    const PersonResultat& x = bResult[p];
    const double figurer[] = {x.BetaltZedi,     x.Rest,           x.AMBidragVirk,    x.AMBidragAar,
                              x.AMBidrag1207,   x.AMRestIAlt,     x.AMBidragFoerAar, x.EjenZedi,
                              x.AMVirkDel,      x.AMVirkDel129,   x.AMVirkDel46,     x.SaerVirkDel,
                              x.SaerVirkDel129, x.SaerVirkDel46,  x.SaerBidragVirk,  x.SaerBidragAar,
                              x.SaerBidrag1207, x.SaerRestIAlt,   x.SaerBidragFoerAar, x.BruttoZediSmRest,
                              x.IndbetaltZedi2, x.RestEfterIndbetaling};
    static_assert(sizeof figurer / sizeof(double) == spRestEfterIndbetaling - spBetaltZedi + 1);
    for (int i = 0; i <= spRestEfterIndbetaling - spBetaltZedi; ++i) Put(r, p, spBetaltZedi + i, R1(figurer[i]));
    // The computation keeps no auxiliary amounts of its own: places 392 and 400 stay 0.
    Put(r, p, spAMBidragLempelse, R1(x.AMBidragLempelse));
    Put(r, p, spPctTill, R1(x.PctTill));
  }
}

bool SkrivSkPrBlokTilFil(TZediBeregning& b, const std::string& fileName) {
  TSkPrRecord rec;
  InitSkPrRecord(rec);
  FillSkPrRecord(rec, b, b.BResult);
  TPrvdSkPrObj block;
  block.SkPr().SetRecord(rec);
  return WriteSkPrBlock(fileName, block);
}
