// Property value tax of one property and person, and of all the customer's properties.
#include "taxcalc/results/ejendomsvaerdiskat.h"

#include <algorithm>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/dageperiode.h"
#include "data/helaar.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/sum1blokke.h"

const TEjdZediTabeller& StandardEjdZediTabeller() {
  auto alle = [](double v) { return TAarTabel<0>{{v, v, v, v, v, v, v, v, v, v}}; };
  static const TEjdZediTabeller t{
      /*EjdZediGraense*/ {{2150000, 3040000, 3040000, 3040000, 3040000, 3040000, 3040000, 3040000, 3040000, 3040000}},
      alle(0.01), alle(0.03), alle(0.002), alle(0.004), alle(1200), alle(0.004), alle(6000), alle(2000),
      alle(0.05),
      /*AftrapningGraenseEnlig*/ {{95550, 143500, 148500, 153300, 156700, 160300, 164600, 168900, 174600, 174600}},
      /*AftrapningGraensePar*/ {{147000, 220700, 228500, 235800, 241000, 246600, 253200, 259800, 268600, 268600}},
      alle(5000), alle(10000),
  };
  return t;
}

uint8_t EjendomArtKode(uint8_t ejendomsType) {
  switch (ejendomsType) {
    case 2: return 1;
    case 3: return 8;
    case 4: return 2;
    case 5: return 4;
    case 6: return 9;
    case 7: return 5;
    default: return 0;
  }
}

double VaelgEjendomsvaerdi(uint8_t& kode, double vaerdi2001, double vaerdi2002, double vaerdiAktuelAar) {
  switch (kode) {
    case 0: break;
    case 1: return vaerdi2001;
    case 2: return vaerdi2002;
    case 3: return vaerdiAktuelAar;
    default: return 0;
  }
  double held = 0;
  uint8_t valgt = 0;
  if (vaerdiAktuelAar > 0) held = vaerdiAktuelAar, valgt = 3;
  else if (vaerdi2002 > 0) held = vaerdi2002, valgt = 2;
  else if (vaerdi2001 > 0) held = vaerdi2001, valgt = 1;
  if (valgt == 0) return 0;
  if (vaerdi2001 > 0 && vaerdi2001 < held) held = vaerdi2001, valgt = 1;
  if (vaerdi2002 > 0 && vaerdi2002 < held) held = vaerdi2002, valgt = 2;
  if (vaerdiAktuelAar > 0 && vaerdiAktuelAar < held) held = vaerdiAktuelAar, valgt = 3;
  kode = valgt;
  return held;
}

namespace {
bool Indtastet(uint16_t d) { return d != 0 && d != NoDateNum; }
}  // namespace

int32_t EjendomDage360(const TEjendomPeriode& p) {
  // A shifted income year spans two calendar years, which the 30-day count takes one by one.
  if (YearOfDateNum(p.AarStart) != YearOfDateNum(p.AarSlut))
    return Days360OverAar(p.AarStart, p.AarSlut, p.BrugFra, p.BrugTil);
  return Days360(p.AarStart, p.AarSlut, p.BrugFra, p.BrugTil);
}

TEjendomPeriode GetEjendomPeriode(uint16_t aarStart, uint16_t aarSlut, uint16_t overtaget, uint16_t afstaaet,
                                  uint16_t indflyttet, uint16_t fraflyttet, bool koebtIAar, bool solgtIAar) {
  TEjendomPeriode r;
  r.AarStart = aarStart;
  r.AarSlut = aarSlut;
  r.BrugFra = r.AarStart;
  if (koebtIAar) {
    const uint16_t fra = (Indtastet(indflyttet) && indflyttet > overtaget) ? indflyttet : overtaget;
    r.BrugFra = std::max<uint16_t>(r.AarStart, fra == NoDateNum ? r.AarStart : static_cast<uint16_t>(fra + 1));
  }
  r.BrugTil = r.AarSlut;
  if (solgtIAar) {
    const uint16_t til = (Indtastet(fraflyttet) && fraflyttet < afstaaet) ? fraflyttet : afstaaet;
    r.BrugTil = std::min(r.AarSlut, til);
  }
  return r;
}

double PensionAftrapning(const TEjdZediTabeller& t, uint8_t aarIndeks, int person, const TBerParamRec& k,
                         const TEjdZediPersoner& e) {
  long double i;
  double graense;
  if (k.Gift && k.SamlevendeUltimo && !k.UskiftetBo) {
    i = std::max(0.0L, static_cast<long double>(e.Kapitalindkomst[0]) + e.Kapitalindkomst[1]) +
        e.PersonligIndkomst[0] + e.PersonligIndkomst[1] +
        std::max(0.0L, static_cast<long double>(e.X[0]) + e.X[1] - t.AktieBundPar[aarIndeks]) +
        std::max(0.0L, static_cast<long double>(e.A[0]) + e.A[1]);
    graense = t.AftrapningGraensePar[aarIndeks];
  } else {
    const int p = person - 1;
    i = std::max(0.0L, static_cast<long double>(e.Kapitalindkomst[p])) + e.PersonligIndkomst[p] +
        std::max(0.0L, static_cast<long double>(e.X[p]) - t.AktieBundEnlig[aarIndeks]) +
        std::max(0.0L, static_cast<long double>(e.A[p]));
    graense = t.AftrapningGraenseEnlig[aarIndeks];
  }
  return static_cast<double>(t.AftrapningSats[aarIndeks] * std::max(0.0L, i - graense));
}

double BegraensStigning(bool pensionist, double sidsteAarsZedi, double g, double r1, double r2, double p) {
  const long double k = std::max(0.0, sidsteAarsZedi);
  const long double n = std::max(0.0L, static_cast<long double>(g) - r1 - r2 - p);
  const long double u = pensionist ? 500 : 2400, v = pensionist ? 900 : 0;
  return static_cast<double>(
      std::min(std::max(0.0L, n - (k + u)), std::max(0.0L, n - std::max(0.0L, 1.2L * k - v))));
}

TEjdZediResultat BeregnEjendomsvaerdiskat(const TEjdZediTabeller& t, const TEjdZediInput& in,
                                          const TEjendomRec& rec, const TBerParamRec& k,
                                          const TEjdZediPersoner& e) {
  TEjdZediResultat r;
  const uint8_t ai = in.AarIndeks;
  const int p = in.Person - 1;
  if (in.Person < 1 || in.Person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(in.Person));
  const uint8_t art = in.ArtKode;
  if (art == 0 || (in.V < 1 && in.W < 1)) return r;
  const long double v = in.V;

  const long double graense = t.EjdZediGraense[ai];
  const long double g = v <= graense ? v * t.EjdZediSatsLav[ai]
                                     : (v - graense) * t.EjdZediSatsHoej[ai] + graense * t.EjdZediSatsLav[ai];
  long double r1 = 0, r2 = 0;
  if (rec.FoerJuli1998) {
    r1 = v * t.NedslagFoer1998Sats[ai];
    if ((art == 1 || art == 4 || art == 5 || art == 8) && !rec.Fredet) {
      const long double grundlag = art == 8 ? in.W : in.V;
      const long double loft = (art == 8 && rec.AntalVaerdier == 1) ? 2 * t.NedslagEkstraMax[ai] : t.NedslagEkstraMax[ai];
      r2 = std::min({grundlag * t.NedslagEkstraSats[ai], loft, g - r1});
    }
  }

  const bool gift = k.Gift && k.SamlevendeUltimo;
  long double pens = 0, c = 0, pn = 0;
  if (!k.BegrSkattepligt) {
    const long double loft = (art == 4 || art == 9) ? t.PensionNedslagMaxFritid[ai] : t.PensionNedslagMax[ai];
    const long double p0 = std::min({v * t.PensionNedslagSats[ai], loft, g - r1 - r2});
    if (e.PA[p] || ((e.PA[0] || e.PA[1]) && gift) || k.EfterlevendeType[p] == 2) {
      pens = p0;
      c = std::max(0.0L, std::min<long double>(pens, PensionAftrapning(t, ai, in.Person, k, e)));
    }
    if (e.PA1[p] || ((e.PA1[0] || e.PA1[1]) && gift) || k.EfterlevendeType[p] == 2) pn = p0;
  }

  const bool efterloen = (k.Efterloen[p] && e.A60[p]) ||
                         (gift && ((k.Efterloen[0] && e.A60[0]) || (k.Efterloen[1] && e.A60[1])));
  const bool pensionist = e.PA[p] || ((e.PA[0] || e.PA[1]) && gift) || efterloen ||
                          k.EfterlevendeType[p] == 2 || k.EfterlevendeType[p] == 3;
  const bool ikkeNyErhvervet = !rec.KoebtIAar || rec.FraAegtefaelle;
  long double l = 0;
  if (rec.BrugBegraensning && ikkeNyErhvervet)
    l = BegraensStigning(pensionist, in.SidsteAarsZedi, static_cast<double>(g), static_cast<double>(r1),
                         static_cast<double>(r2), static_cast<double>(pens));
  const long double ff = (rec.BrugFastfrosset && ikkeNyErhvervet) ? in.FastFrossetNedslag : 0.0;
  l = std::min(std::max(l, ff), g - r1 - r2 - pens);
  const long double f = std::min(ff, l);
  const long double s = l - f;

  const long double aarsZedi = std::max(0.0L, g - r1 - r2 - pens + c - f - s);
  long double rest = RoundByRule(1, static_cast<double>(aarsZedi));
  auto afkort = [&](double& felt, long double beloeb, bool sidste) {
    double x = std::min<double>(RoundByRule(1, static_cast<double>(beloeb)), static_cast<double>(rest));
    felt = x;
    if (!sidste) rest -= x;
  };
  if (in.D < 360) afkort(r.EjdDelAar, (360.0L - in.D) / 360 * aarsZedi, false);
  if (rec.UdlejetDelPct > 0 || rec.DageUdlejDel > 0)
    afkort(r.EjdUdlejetDel, static_cast<long double>(rec.UdlejetDelPct) / 100 * aarsZedi * rec.DageUdlejDel / 360, false);
  if (rec.DageUdlejHel > 0) afkort(r.EjdUdlejetHel, static_cast<long double>(rec.DageUdlejHel) / 360 * aarsZedi, false);
  if (rec.DageErhvUdlejFlereAar > 0)
    afkort(r.EjdErhvUdlejning, static_cast<long double>(rec.DageErhvUdlejFlereAar) / 360 * aarsZedi, false);
  if (rec.ErhvervPct > 0 || rec.DageErhverv > 0)
    afkort(r.EjdErhvervsDel, static_cast<long double>(rec.ErhvervPct) / 100 * aarsZedi * rec.DageErhverv / 360, false);
  if (rec.DageUbeboelig > 0) afkort(r.EjdUbeboelig, static_cast<long double>(rec.DageUbeboelig) / 360 * aarsZedi, true);

  auto rund = [](long double x) { return RoundByRule(1, static_cast<double>(x)); };
  r.EjdZediFoerNedslag = rund(g);
  r.EjdNedslagFoer1998 = rund(r1);
  r.EjdNedslagEkstra = rund(r2);
  r.EjdNedslagPension = rund(pens);
  r.EjdPensionAftrapning = rund(c);
  r.EjdBegraensning = rund(s);
  r.EjdFastFrossetNedslag = rund(f);
  r.EjdVrdZediTilNaesteAar = rund(static_cast<long double>(r.EjdZediFoerNedslag) - r.EjdNedslagFoer1998 -
                                  r.EjdNedslagEkstra - pn - r.EjdBegraensning - r.EjdFastFrossetNedslag);
  return r;
}

// ---- The step over all properties ----

namespace {

// The fourteen amounts of a property and person, in the order of the result members.
struct TEjdBeloeb {
  double G = 0, R1 = 0, R2 = 0, P = 0, C = 0, S = 0, F = 0;
  double UdlejetDel = 0, UdlejetHel = 0, ErhvUdlejning = 0, ErhvervsDel = 0, Ubeboelig = 0, DelAar = 0;
  double Lempelse = 0;
  double Prorationer() const { return UdlejetDel + UdlejetHel + ErhvUdlejning + ErhvervsDel + Ubeboelig + DelAar; }
  double Helaar() const { return G - R1 - R2 - P + C - S - F; }
};

// A date of the master data's income year; a record without one counts the calendar year.
uint16_t IndkomstAarDato(uint32_t dato, uint16_t kalender) {
  if (dato == 0) return kalender;
  if (dato > 0xFFFF) throw ERangeError("Datonummer passer ikke i 16 bit: " + std::to_string(dato));
  return static_cast<uint16_t>(dato);
}

void NulstilResultat(PersonResultat& r) {
  r.EjdZediFoerNedslag = r.EjdNedslagFoer1998 = r.EjdNedslagEkstra = r.EjdNedslagPension = 0;
  r.EjdPensionAftrapning = r.EjdBegraensning = r.EjdFastFrossetNedslag = 0;
  r.EjdUdlejetDel = r.EjdUdlejetHel = r.EjdErhvUdlejning = r.EjdErhvervsDel = r.EjdUbeboelig = 0;
  r.EjdDelAar = r.EjdUdlLempelse = r.EjenZedi = 0;
}

}  // namespace

void TEjendomsvaerdiskat::BeregnEjendomsvaerdiskat(TZediBeregning& b, TResultatPar& bResult) {
  const BeregningsKontekst& k = b.Kontekst();
  TKundeSession& s = b.Kunde;
  const int aar = b.IndkomstAar();
  const uint8_t ai = GetAarIndex(aar);
  // The ownership counts within the customer's (possibly shifted) income year.
  const uint16_t aarStart = IndkomstAarDato(b.Stamdata.RegnskPerFra, EncodeDateNum(1, 1, aar));
  const uint16_t aarSlut = IndkomstAarDato(b.Stamdata.RegnskPerTil, EncodeDateNum(31, 12, aar));

  TEjdZediPersoner pers;
  TIndRec& felter = s.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    pers.A60[i] = k.Alder3112[i] >= 60;
    pers.PA[i] = k.Alder3112[i] >= k.Pensionsalder[i];
    pers.PA1[i] = k.Alder3112[i] + 1 >= k.Pensionsalder[i];
    auto felt = [&](TBelobFelt nr) { return static_cast<long double>(felter.Belob(nr.Ofs).GetBel(p, 1)); };
    auto blok = [&](int nr) { return static_cast<long double>(s.Sum1().Blok(nr).GetBel(p, 1)); };
    const long double f1 = felt("0501") + felt("0505") + blok(cBlokAktieTillaeg3) + blok(cBlokAktieTillaeg1);
    const long double f2 = felt("0310") + felt("0316") + blok(cBlokAktieTillaeg4);
    const long double x = std::min(std::max(0.0L, blok(cBlokAktieRestPositiv)), f1) + f2;
    pers.X[i] = static_cast<double>(x);
    pers.A[i] = static_cast<double>(b.Grundlag.AktieIndkEfterFradrag[i] - x);
    pers.PersonligIndkomst[i] = b.Grundlag.PersonligIndkomst[i];
    pers.Kapitalindkomst[i] = b.Grundlag.Kapitalindkomst[i];
  }
  NulstilResultat(bResult[1]);
  NulstilResultat(bResult[2]);

  bool har = false;
  const int antal = GetEjendomCount(s, har);
  for (int n = 1; har && n <= antal; ++n) {
    TEjendomRec rec;
    GetEjendomRecord(s, n, rec);
    const uint8_t art = EjendomArtKode(rec.Art);
    const double vaerdi2001 = rec.IDanmark ? rec.Vaerdi2001
                                           : static_cast<double>(static_cast<long double>(rec.Vaerdi2001) +
                                                                 rec.OmbygningIAar + rec.Ombygning2001Til2004);
    double ejdZediEjendom[2]{}, ejdNedslagPension[2]{};
    double vBrugt = 0, wBrugt = 0;
    for (int p = 1; p <= 2; ++p) {
      const int i = p - 1;
      const double andelPct = rec.Andel[i];
      const double andel = b.Grundlag.BeregnPerson[i] ? andelPct / 100 : 0.0;
      int32_t dage = 0;
      if (andel > 0) {
        const TEjendomPeriode per = GetEjendomPeriode(aarStart, aarSlut, rec.OvertagetDato, rec.AfstaaetDato,
                                                      rec.IndflytDato, rec.FraflytDato, rec.KoebtIAar, rec.SolgtIAar);
        dage = EjendomDage360(per);
      }
      const double manuel = rec.ManuelZedi[i];
      const bool manuelt = manuel > 0 || (k.UskiftetBo && k.AfdoedPerson == p);
      double v = 0, w = 0;
      if (manuelt || aar == 2009) {
        uint8_t kode = 0;
        v = VaelgEjendomsvaerdi(kode, vaerdi2001, rec.Vaerdi2002, rec.VaerdiOktober);
        w = rec.IDanmark ? VaelgEjendomsvaerdi(kode, rec.HeleVaerdi[0], rec.HeleVaerdi[1], rec.HeleVaerdi[2])
                         : rec.HeleVaerdi[2];
      }
      TEjdBeloeb a;
      double tilNaesteAar = 0;
      if (manuelt) {
        a.G = andel != 0 ? manuel / andel : 0.0;
      } else if (aar == 2009 && andel > 0) {
        TEjdZediInput in;
        in.AarIndeks = ai;
        in.Person = p;
        in.ArtKode = art;
        in.V = v;
        in.W = w;
        in.D = dage;
        in.SidsteAarsZedi = rec.SidsteAarsZedi[i];
        in.FastFrossetNedslag = rec.BrugFastfrosset ? rec.FastfrossetNedslag[i] : 0.0;
        const TEjdZediResultat z = ::BeregnEjendomsvaerdiskat(Tabeller, in, rec, k, pers);
        a.G = z.EjdZediFoerNedslag, a.R1 = z.EjdNedslagFoer1998, a.R2 = z.EjdNedslagEkstra;
        a.P = z.EjdNedslagPension, a.C = z.EjdPensionAftrapning, a.S = z.EjdBegraensning;
        a.F = z.EjdFastFrossetNedslag;
        a.UdlejetDel = z.EjdUdlejetDel, a.UdlejetHel = z.EjdUdlejetHel, a.ErhvUdlejning = z.EjdErhvUdlejning;
        a.ErhvervsDel = z.EjdErhvervsDel, a.Ubeboelig = z.EjdUbeboelig, a.DelAar = z.EjdDelAar;
        tilNaesteAar = z.EjdVrdZediTilNaesteAar;
        if (!rec.IDanmark) {
          const double netto = std::max(0.0, a.Helaar() - a.Prorationer());
          a.Lempelse = (rec.LempelseValg == 2 || rec.LempelseValg == 3)
                           ? RoundByRule(1, netto)
                           : RoundByRule(1, std::max(0.0, std::min(netto, double{rec.UdlSkatBetalt})));
        }
      }
      rec.EjdVrdZediTilNaesteAar[i] = tilNaesteAar;
      rec.EjdZediFoerNedslag[i] = a.G;
      rec.EjdNedslagFoer1998[i] = a.R1;
      rec.EjdNedslagEkstra[i] = a.R2;
      rec.EjdNedslagPension[i] = a.P;
      rec.EjdPensionAftrapning[i] = a.C;
      rec.EjdBegraensning[i] = a.S;
      rec.EjdFastFrossetNedslag[i] = a.F;
      rec.EjdUdlejetDel[i] = a.UdlejetDel;
      rec.EjdUdlejetHel[i] = a.UdlejetHel;
      rec.EjdErhvUdlejning[i] = a.ErhvUdlejning;
      rec.EjdErhvervsDel[i] = a.ErhvervsDel;
      rec.EjdUbeboelig[i] = a.Ubeboelig;
      rec.EjdDelAar[i] = a.DelAar;
      rec.EjdZediHelaar[i] = a.Helaar();
      rec.EjdZediEjendom[i] = a.Helaar() - a.Prorationer();
      rec.EjdDage[i] = dage;

      auto del = [&](double x) { return RoundByRule(1, static_cast<double>(static_cast<long double>(x) * andel)); };
      TEjdBeloeb d;
      d.G = del(a.G), d.R1 = del(a.R1), d.R2 = del(a.R2), d.P = del(a.P), d.C = del(a.C), d.S = del(a.S);
      d.F = del(a.F), d.UdlejetDel = del(a.UdlejetDel), d.UdlejetHel = del(a.UdlejetHel);
      d.ErhvUdlejning = del(a.ErhvUdlejning), d.ErhvervsDel = del(a.ErhvervsDel), d.Ubeboelig = del(a.Ubeboelig);
      d.DelAar = del(a.DelAar), d.Lempelse = del(a.Lempelse);
      rec.EjdZediAndel[i] = d.Helaar() - d.Prorationer();
      rec.EjdLempelseAndel[i] = d.Lempelse;
      rec.EjdZediAndelNetto[i] = rec.EjdZediAndel[i] - rec.EjdLempelseAndel[i];
      vBrugt = v, wBrugt = w;
      ejdZediEjendom[i] = RoundByRule(1, rec.EjdZediEjendom[i]);
      ejdNedslagPension[i] = RoundByRule(1, a.P);

      PersonResultat& r = bResult[p];
      r.EjdZediFoerNedslag += d.G;
      r.EjdNedslagFoer1998 += d.R1;
      r.EjdNedslagEkstra += d.R2;
      r.EjdNedslagPension += d.P;
      r.EjdPensionAftrapning += d.C;
      r.EjdBegraensning += d.S;
      r.EjdFastFrossetNedslag += d.F;
      r.EjdUdlejetDel += d.UdlejetDel;
      r.EjdUdlejetHel += d.UdlejetHel;
      r.EjdErhvUdlejning += d.ErhvUdlejning;
      r.EjdErhvervsDel += d.ErhvervsDel;
      r.EjdUbeboelig += d.Ubeboelig;
      r.EjdDelAar += d.DelAar;
      r.EjdUdlLempelse += d.Lempelse;
      r.EjenZedi = r.EjdZediFoerNedslag - r.EjdNedslagFoer1998 - r.EjdNedslagEkstra - r.EjdNedslagPension +
                   r.EjdPensionAftrapning - r.EjdBegraensning - r.EjdFastFrossetNedslag - r.EjdUdlejetDel -
                   r.EjdUdlejetHel - r.EjdErhvUdlejning - r.EjdErhvervsDel - r.EjdUbeboelig - r.EjdDelAar -
                   r.EjdUdlLempelse;
    }
    rec.EjdGrundlagBrugt = vBrugt;
    rec.EjdSamletVaerdiBrugt = wBrugt;
    rec.Person1Ejer = rec.Andel[0] > 0;
    rec.VisPerson2 = rec.Andel[1] > 0;
    if (rec.Person1Ejer && ejdZediEjendom[0] == ejdZediEjendom[1] && ejdNedslagPension[0] == ejdNedslagPension[1])
      rec.VisPerson2 = 0;
    PutEjendomRecord(s, n, rec);
  }
  if (GemKunde && !b.Proeveberegning && !GemKunde(s)) throw Exception("Kunden kunne ikke gemmes efter beregningen af ejendomsværdiskat.");
}
