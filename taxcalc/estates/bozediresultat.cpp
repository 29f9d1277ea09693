// The divided estate's tax and settlement.
#include "taxcalc/estates/bozediresultat.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/aarsatser.h"
#include "data/sfeltobj.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/estates/skiftetboperiode.h"

namespace {

// The estate's own constants of 2009, the year the estate is always computed for.
struct TBoZediSatser {
  double BoSats, UnderskudSats, FradragEfter, FradragFoer, GraenseFoer2006, GraenseFra2006, GraenseTilbage;
};

TBoZediSatser BoZediSatser(uint16_t aar) {
  const uint8_t i = GetAarIndex(aar);
  if (i != 8) throw ERangeError("Skiftet bo beregnes kun for 2009, ikke " + std::to_string(aar));
  const TAarTabeller& t = StandardAarTabeller();
  return {0.5, 0.3, cBoFradragPrMaanedEfter, cBoFradragPrMaanedFoer,
          t.BoZediGraense1[i], t.BoZediGraense2[i], t.BoZediGraense3[i]};
}

constexpr double cCFCSats = 0.25;
constexpr double c25595Sats = 0.25;

double Pos(double v) { return std::max(v, 0.0); }

double Rule1(long double v) { return RoundByRule(1, static_cast<double>(v)); }

}  // namespace

TAktieZediTrin BeregnAktieZediTrin(uint16_t aar, double lav, double mellem, double top) {
  const TAarTabeller& t = StandardAarTabeller();
  const uint8_t i = GetAarIndex(aar);
  return {lav * t.SatsAktie28[i], mellem * t.SatsAktie43[i], top * t.SatsAktie45[i]};
}

void BeregnBoZedi(int person, uint16_t aar, const TDoedsboRec& d, const TSkiftetBoPeriode& periode,
                  TBoZediResultat& r, TBoAktieindkomst& aktie, const TBoIndkomst& indkomst,
                  const TUdlandLinjer& linjer) {
  CheckPerson(person);
  const TBoZediSatser s = BoZediSatser(aar);
  const TAarTabeller& t = StandardAarTabeller();
  const uint8_t ai = GetAarIndex(aar);
  r = TBoZediResultat{};
  r.BoIndkomstPeriode = indkomst.BoNettoPeriode;
  r.UdlandIndkomstPeriode = linjer[0].PeriodeIndkomst;
  // Rounded to whole kroner, where the sum is plain: the forms print the taxable income in whole
  // kroner, and the 50 % tax and the deficit value must be those of the printed figure.
  r.IndkomstIAlt = Rule1(static_cast<long double>(r.BoIndkomstPeriode) + r.UdlandIndkomstPeriode);
  r.Felt25536 = r.IndkomstIAlt - indkomst.Felt25308;
  r.Felt25592 = Pos(std::min(aktie.Felt25685, -r.Felt25536));
  aktie.Felt25616 = -r.Felt25592;
  aktie.Felt25618 = aktie.Felt25685 + aktie.Felt25616;
  r.Felt25593 = r.Felt25536 + r.Felt25592;
  // Share-income tax in three brackets; the transition balance moves that much of the part above
  // the upper limit down to the middle bracket.
  const double o = aktie.Felt25618;
  const double hoej = BegraensTilGraense(t.AktieGraenseHoej[ai], o);
  const double lav = BegraensTilGraense(t.AktieGraenseLav[ai], o);
  const double c = Pos(std::min(o - hoej, Pos(d.Felt(25686))));
  const double top = o - c - hoej;
  const double mellem = o - lav - top;
  const TAktieZediTrin trin = BeregnAktieZediTrin(aar, o - mellem - top, mellem, top);
  r.Felt25600 = trin.Lav;
  r.Felt25601 = trin.Mellem;
  r.Felt25602 = trin.Top;
  r.AktieZedi = r.Felt25600 + r.Felt25601 + r.Felt25602;
  const bool tilSkaeringsdag = periode.SkaeringsDagValgt == 1;
  if (tilSkaeringsdag)
    r.Felt25538 = Rule1(static_cast<long double>(s.UnderskudSats) *
                        std::min(Pos(-r.IndkomstIAlt), Pos(-r.Felt25593)));
  r.Felt25540 = Rule1(static_cast<long double>(s.BoSats) * Pos(r.Felt25593));
  if (tilSkaeringsdag) {
    r.MaanederEfter = periode.MaanederEfterDoed;
    r.FradragPrMaanedEfter = s.FradragEfter;
    r.FradragEfterDoed = r.MaanederEfter * r.FradragPrMaanedEfter;
  }
  r.MaanederFoer = periode.MaanederTilDoed;
  r.FradragPrMaanedFoer = s.FradragFoer;
  r.FradragFoerDoed = r.MaanederFoer * r.FradragPrMaanedFoer;
  r.BoZediEfterFradrag = Pos(r.Felt25540 - r.FradragEfterDoed - r.FradragFoerDoed);
  r.Felt25604 = Pos(r.Felt25540 + r.AktieZedi - r.FradragEfterDoed - r.FradragFoerDoed);
}

bool BeregnBoAfregning(uint16_t aar, const TDoedsboRec& d, const TSkiftetBoPeriode& periode, TBoZediResultat& r,
                       const TBoAktieindkomst& aktie, const TBoOpsparetOverskud& opsparet, const TBoIndkomst&,
                       const TUdlandLinje& linje3, const TUdlandLinje& linje0) {
  const TBoZediSatser s = BoZediSatser(aar);
  r.Felt25587 = std::min(linje0.LempAktieindkomst, aktie.AktieLempGraense);
  r.LempelseUdlandIAlt = linje0.LempelseIAlt;
  // The share-income relief is taken on its own below, so the relief of the ordinary tax leaves
  // it out.
  r.Felt25550 = Pos(std::min(r.BoZediEfterFradrag, linje0.LempelseIAlt - r.Felt25587));
  r.Felt25551 = Pos(std::min(r.BoZediEfterFradrag - r.Felt25550, linje3.LempelseIAlt));
  r.Felt25552 = d.Felt(25356);
  r.Felt25553 = d.Felt(25357);
  // The share-income relief lowers the tax as well; without it the relief the lines computed on
  // the share-income tax would be lost.
  r.Felt25554 = r.Felt25604 - r.Felt25550 - r.Felt25551 - r.Felt25587 + r.Felt25552 - r.Felt25553;
  r.Felt25362 = Pos(std::min(r.Felt25554, d.AfdoedFelt0576()));
  r.Felt25556 = r.Felt25554 - r.Felt25362;
  r.Felt25351 = d.Felt(25351);
  r.Felt25572 = d.Felt(25358);
  r.Felt25573 = opsparet.Felt25770;
  r.Felt25574 = aktie.UdbytteskatPositiv;
  r.Felt25576 = d.Felt(25353);
  r.Felt25352 = d.Felt(25352);
  r.Felt25578 = r.Felt25538;
  r.Felt25363 = d.Felt(25363);
  r.Felt25569 = static_cast<double>(static_cast<long double>(periode.Dage360TilDoed) * d.Felt(25364) / 360);
  r.Felt25595 = Rule1(static_cast<long double>(d.Felt(25365)) * c25595Sats);
  r.Felt25580 = r.Felt25351 + r.Felt25572 + r.Felt25573 + r.Felt25574 + r.Felt25576 - r.Felt25352 + r.Felt25578 +
                r.Felt25363 + r.Felt25595 - r.Felt25569;
  r.Felt25581 = r.Felt25580 - r.Felt25556 > 0 ? r.Felt25580 - r.Felt25556 : 0;
  r.Felt25582 = r.Felt25556 - r.Felt25580 > 0 ? r.Felt25556 - r.Felt25580 : 0;
  r.Felt25589 = aktie.AktieLempGraense;
  r.Felt25583 = aktie.AktieLempGraense - r.Felt25587;
  r.Felt25584 = Pos(linje0.CFCIndkomst * cCFCSats);
  r.Felt25585 = Pos(std::min(r.Felt25584, linje0.UnderliggendeSelskabsskat));
  r.Felt25586 = r.Felt25584 - r.Felt25585;

  const double T = r.Felt25582, R = r.Felt25581, P = r.Felt25583, Q = r.Felt25586;
  double x = 0;
  r.ResultatTekst = 0;
  r.ResultatTekst2 = 0;
  if (periode.SkaeringsDagValgt == 1) {
    r.ResultatTekst = T > 0 ? 25901 : 25902;
    if (r.Felt25538 != 0) r.ResultatTekst2 = 25903;
    x = T - R + P + Q;
  } else if (periode.SkaeringsDagValgt == 2) {
    if (T > 0) {
      const bool foer2006 = periode.DoedDato < EncodeDateNum(15, 3, 2006);
      const double graense = foer2006 ? s.GraenseFoer2006 : s.GraenseFra2006;
      if (T >= graense) {
        r.ResultatTekst = foer2006 ? 25911 : 25917;
        r.ResultatTekst2 = 25915;
        x = foer2006 ? T - R + P + Q : T - graense - R + P + Q;
      } else {
        r.ResultatTekst = 25913;
        if (P > 0) r.ResultatTekst2 = 25916;
        x = -R + P + Q;
      }
    } else if (R >= s.GraenseTilbage) {
      r.ResultatTekst = 25912;
      x = T - R + P + Q;
    } else {
      r.ResultatTekst = 25914;
      if (P > 0) r.ResultatTekst2 = 25916;
      x = T + P + Q;
    }
  }
  // Unlike the plain table: with no tax and nothing overpaid the result says so, not that
  // something is overpaid or held back (the amounts are those of the text it replaces).
  if ((r.ResultatTekst == 25902 || r.ResultatTekst == 25914) && R == 0) r.ResultatTekst = 25912;
  if (periode.SkaeringsDagValgt == 1 || periode.SkaeringsDagValgt == 2) {
    r.Felt25590 = x < 0 ? -x : 0;
    r.Felt25591 = x > 0 ? x : 0;
  }
  return true;
}

bool BeregnSkiftetBoResultat(TKundeSession& kunde, int person, uint16_t aar, TDoedsboRec& data,
                             TSkiftetBoPeriode& periode, TBoIndkomst& indkomst, TBoOpsparetOverskud& opsparet,
                             TBoAktieindkomst& aktie, TUdlandLinjer& linjer, TBoZediResultat& res) {
  CheckPerson(person);
  InitSkiftetBoPeriode(aar, periode);
  HentUdlandLinjer(kunde, person, aar, periode, linjer);
  SummerUdlandLinjer(aar, false, periode, linjer);
  BeregnOpsparetOverskud(aar, data, opsparet);
  BeregnBoAktieindkomst(person, aar, data, aktie, linjer);
  HentAfdoedesFelter(kunde.Kunde(), person, data);
  BeregnBoIndkomst(person, aar, data, indkomst, aktie, opsparet, periode);
  BeregnBoZedi(person, aar, data, periode, res, aktie, indkomst, linjer);
  BeregnUdlandLempelse(kunde, aar, periode, linjer,
                       {res.BoZediEfterFradrag, res.Felt25593, aktie.Felt25685, res.AktieZedi});
  SummerUdlandLinjer(aar, false, periode, linjer);
  // The settlement takes the share-income relief the lines computed, but no more than the
  // share-income tax the tax before reliefs holds.
  aktie.AktieLempGraense =
      Pos(std::min(linjer[0].LempAktieindkomst, Pos(res.Felt25604 - res.BoZediEfterFradrag)));
  return BeregnBoAfregning(aar, data, periode, res, aktie, opsparet, indkomst, linjer[3], linjer[0]);
}

bool BeregnSkiftetBoResultat(TKundeSession& kunde, int person, uint16_t aar, TDoedsboArbejde& a) {
  return BeregnSkiftetBoResultat(kunde, person, aar, a.Data, a.Periode, a.Indkomst, a.Opsparet, a.Aktie, a.Linjer,
                                 a.Resultat);
}
