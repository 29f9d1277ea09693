// Tax-card entries from the year's own figures.
#include "taxcalc/results/skattekortfelter.h"

#include <algorithm>
#include <exception>

#include "base/exception.h"
#include "base/numdate.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/results/skattekort.h"

namespace {

const char* const cKortFelter[] = {"0341", "1134", "0353", "0360", "1131"};

TSkattekortTal KortTal(const PersonResultat& r) {
  return {r.RestFradr, r.MdlFradr, r.UgeFradr, r.FjortenDagFradr, r.DagFradr, r.BZediRate, r.BZediRater,
          r.TraekPct, r.FriKort, r.OverskydendeZedi, r.VirkBZediRate, r.VirkBZediRater};
}

// The card's fields as they stood, put back when the scope ends.
class TGemteKortFelter {
public:
  explicit TGemteKortFelter(TIndRec& f) : F(f) {
    for (int i = 0; i < 5; ++i) Beloeb[i] = F.Belob(cKortFelter[i]);
    Dato = F.Dato(TDatoFelt("0366").Ofs);
  }
  ~TGemteKortFelter() {
    for (int i = 0; i < 5; ++i) F.Belob(cKortFelter[i]) = Beloeb[i];
    F.Dato(TDatoFelt("0366").Ofs) = Dato;
  }
  TGemteKortFelter(const TGemteKortFelter&) = delete;
  TGemteKortFelter& operator=(const TGemteKortFelter&) = delete;

private:
  TIndRec& F;
  TFeltCelle Beloeb[5];
  TDatoPlads Dato;
};

}  // namespace

bool BeregnSkattekortFraNytaar(TZediBeregning& b, TSkattekortTal (&tal)[2]) {
  TIndRec& f = b.Kunde.Kunde().RecInd;
  TGemteKortFelter gemt(f);
  for (const char* nr : cKortFelter)
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) f.Belob(nr).SetBel(p, c, 0);
  TDatoPlads& dato = f.Dato(TDatoFelt("0366").Ofs);
  dato.Value[0] = dato.Value[1] = EncodeDateNum(1, 1, cBeregningsAar);
  b.RunZediBeregning(false);
  for (int p = 1; p <= 2; ++p) tal[p - 1] = KortTal(b.BResult[p]);
  return true;
}

void UdfyldSkattekortFelter(TZediBeregning& b, int q) {
  if (q < 1 || q > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(q));
  TIndRec& f = b.Kunde.Kunde().RecInd;
  std::exception_ptr fejl;
  try {
    b.RunZediBeregning(false);
    int32_t dage[2];
    double bRater[2], virkRater[2];
    for (int p = 1; p <= 2; ++p) {
      dage[p - 1] = DageTilSkplSlut(p, DateNumToStr(f.Dato(TDatoFelt("0366").Ofs).Value[p - 1], "", false), b.Stamdata);
      bRater[p - 1] = b.BResult[p].BZediRater;
      virkRater[p - 1] = b.BResult[p].VirkBZediRater;
    }

    b.BeregningAarIndeks = GetAarIndex(b.IndkomstAar());
    const uint8_t y = b.BeregningAarIndeks;
    TAarTabeller tabeller = b.Tabeller;
    tabeller.MellemskatGraense.Saet(y, 216800);
    tabeller.ProcentFradragLoft.Saet(y, 6000);
    TAarsTillaegOverride tillaeg(b.Kunde.Satser(), y, 0.01);
    TZediBeregning fraNytaar(b.Kunde, b.Stamdata, tabeller, b.Tjenester, b.Trin);
    fraNytaar.IngenKommuneOpslag = b.IngenKommuneOpslag;
    TSkattekortTal o[2];
    BeregnSkattekortFraNytaar(fraNytaar, o);

    const int i = q - 1;
    const TSkattekortTal& k = o[i];
    const BeregningsGrundlag& g = fraNytaar.Grundlag;
    const long double andel = (365.0L - dage[i]) / 365;
    auto skriv = [&](const char* nr, double v) {
      for (int c = 1; c <= 2; ++c) f.Belob(nr).SetBel(q, c, v);
    };
    skriv("0360", RoundByRule(1, static_cast<double>(g.IndkSumA[i] * andel)));
    skriv("0353", RoundByRule(1, static_cast<double>(g.IndkSumC[i] * andel)));
    const long double grundlag = std::max<long double>(static_cast<long double>(g.IndkSumB[i]) + g.IndkSumC[i] - k.FriKort, 0);
    skriv("1131", RoundByRule(1, static_cast<double>((grundlag - k.RestFradr) * k.TraekPct / 100 * andel)));
    skriv("1134", (k.BZediRater - bRater[i]) * k.BZediRate);
    skriv("0341", (k.VirkBZediRater - virkRater[i]) * k.VirkBZediRate);
  } catch (...) {
    fejl = std::current_exception();
  }
  // The tables are the customer's own again here; the card reflects the fields just written.
  b.RunZediBeregning(false);
  if (fejl) std::rethrow_exception(fejl);
}
