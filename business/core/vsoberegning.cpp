// The VSO computation.
#include "business/core/vsoberegning.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"

namespace {

constexpr double cKapitalafkastSats = 0.04;
// The year's business-tax rate as a fraction, and the share left after it.
constexpr long double cR = cAktuelVirksomhedsskatPct / 100.0L;
constexpr long double cNetto = 1.0L - cR;

double Rund(double x) { return RoundByRule(rrHalfAwayFromZero, x); }
double Rund(long double x) { return RoundByRule(rrHalfAwayFromZero, static_cast<double>(x)); }
// Saved profit excluding business tax grossed up to including it.
long double Brutto(double x) { return static_cast<long double>(x) / cNetto; }

constexpr std::size_t cDispStart = offsetof(TVirkPersonRec, Overskud);
constexpr std::size_t cDispSlut = offsetof(TVirkPersonRec, PersonligIndkomstVirksomhed);

double Sum(const TBeloeb7& b) { return SumBeloeb7(b); }
void SaetSum(TBeloeb7& b) { b.V[cBeloeb7Sum] = SumBeloeb7(b); }

template <class F>
void ForVirk(const TVirkSession& s, int person, F f) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).DriftPerson == person) f(s.Virk(i));
}

std::string PersonNr(int person) { return FormatAmount(2, 0, false, person); }
std::string Beloeb17(double x) { return FormatAmount(17, 0, true, x); }

// ---- The steps of a pass; each loops over the persons of the interval ----

void Trin1(TVirkSession& s, uint8_t first, uint8_t last, TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    pr.HensaettelseFaktiskUltimoHerefter = pr.BeregnetHensaettelseUltimo - pr.OensketHaevningGenindskud;
    w.Indskud[p - 1] = pr.VSOOplysninger.V[vsoAaretsIndskud] + pr.OensketHaevningGenindskud;
    CapOverfoertMedarbejdende(s, p);
    CapIndkomstMedarbejdende(s, p);
  }
}

void Trin2(TVirkSession& s, uint8_t first, uint8_t last, TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const TVsoBlok& o = pr.VSOOplysninger;
    w.Nettohaevning[p - 1] = o.V[vsoHaevningerIAlt] - o.V[vsoHensatFaktiskHaevningPrimo] +
                             pr.BeregnetHensaettelseUltimo - pr.OverfoertMedarbejdendeAegtefaelle;
    pr.Haevning = o.V[vsoHaevningerIAlt] + pr.BeregnetHensaettelseUltimo;
  }
}

void Trin3(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    pr.UnderskudModregnet = TBeloeb7{};
    pr.OpsparetOverskudInkl = TBeloeb7{};
    pr.OpsparetOverskudTilBeskatning = TBeloeb7{};
    pr.ResultatEfterOverfoersel = pr.SkattemaessigtResultatIAlt - pr.OverfoertMedarbejdendeAegtefaelle;
    pr.ResultatFoerModregning = pr.ResultatEfterOverfoersel;
    GetOpsparetOverskudPrimo(s, p);
    TBeloeb7 rest = pr.OpsparetOverskudPrimoEkskl;
    const double primo = pr.OpsparetOverskudPrimoEkskl.V[cBeloeb7Sum];
    TBeloeb7 taget{};
    if (d.BlandetOphoer[i]) {
      TBeloeb7 brutto{};
      BeregnBruttoBeloeb7(pr.OpsparetOverskudPrimoEkskl, brutto);
      pr.PersonligIndkomstSidsteAar = brutto.V[cBeloeb7Sum];
      pr.ReduktionOmdannelse = primo;
      rest = TBeloeb7{};
      pr.UnderskudModregnet = TBeloeb7{};
      pr.OpsparetOverskudInkl = TBeloeb7{};
    }
    if (!d.TotalAfstaaelse[i] && !d.BlandetOphoer[i] && (d.TotalOmdannelse[i] || d.DelvisOmdannelse[i]) &&
        d.OmdannelseNedsaetter[i] > 0) {
      TakeFromBeloeb7(taget, rest, Rund(static_cast<long double>(primo) * d.OmdannelseNedsaetter[i]));
      pr.ReduktionOmdannelse = taget.V[cBeloeb7Sum];
    }
    if (!d.TotalOphoer(p) && Sum(rest) > 0 && d.AfstaaelseVederlag[i] > 0) {
      const double t = Rund(MinDouble(primo * d.AfstaaelsesAndel[i], Sum(rest)));
      TakeFromBeloeb7(taget, rest, t);
      pr.HaevetVedDelafstaaelse = taget.V[cBeloeb7Sum];
      pr.OpsparetOverskudTilBeskatning = taget;
    }
    TBeloeb7 brutto{};
    BeregnBruttoBeloeb7(rest, brutto);
    pr.OpsparetOverskudInkl = brutto;
    pr.AaretsSkattepligtigeOverskud = pr.ResultatEfterOverfoersel;
    if (Sum(rest) > 0 && pr.ResultatFoerModregning < 0) {
      TBeloeb7 modregnet{};
      TakeFromBeloeb7(modregnet, brutto, -pr.ResultatEfterOverfoersel);
      pr.AaretsSkattepligtigeOverskud = pr.ResultatEfterOverfoersel + modregnet.V[cBeloeb7Sum];
      pr.UnderskudModregnet = modregnet;
      NettoBeloeb7(brutto, rest);
    }
    pr.Overskud = pr.AaretsSkattepligtigeOverskud + pr.OverfoertMedarbejdendeAegtefaelle;
    if ((d.TotalAfstaaelse[i] && !d.FortsatAdskillelse[i]) || (d.TotalOmdannelse[i] && d.OmdannelseBeskattes[i] > 0)) {
      pr.OpsparetOverskudTilBeskatning = rest;
      pr.OpsparetOverskudInkl = pr.UnderskudModregnet;
      rest = TBeloeb7{};
    }
    if (d.DelvisOmdannelse[i] && d.OmdannelseBeskattes[i] > 0 && Sum(rest) > 0) {
      const double t = MinDouble(Rund(static_cast<long double>(primo) * d.OmdannelseBeskattes[i]), Sum(rest));
      TakeFromBeloeb7(taget, rest, t);
      w.FortsatBeskattet[i] = taget.V[cBeloeb7Sum];
      TBeloeb7 tagetBrutto{};
      BeregnBruttoBeloeb7(taget, tagetBrutto);
      for (int k = 0; k < cBeloeb7Antal; ++k) {
        pr.OpsparetOverskudInkl.V[k] -= tagetBrutto.V[k];
        pr.OpsparetOverskudTilBeskatning.V[k] += taget.V[k];
      }
      SaetSum(pr.OpsparetOverskudInkl);
      SaetSum(pr.OpsparetOverskudTilBeskatning);
    }
    w.Rest[i] = rest;
  }
}

void Trin4(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, TVSOArbejde& w) {
  w.AegtefaelleKapitalafkast[0] = w.AegtefaelleKapitalafkast[1] = 0;
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    const bool foelgerBeregnet = ZeroIfTiny(Rund(pr.BeregnetKapitalafkast) - Rund(pr.FaktiskOensketHaevetKapitalafkast)) == 0;
    pr.BegraensetAaretsOverskud = pr.AaretsSkattepligtigeOverskud;
    pr.BeregnetKapitalafkast = MaxDouble(MinDouble(pr.BegraensetAaretsOverskud, pr.ForeloebigtKapitalafkast), 0);
    pr.TvangshaevningFinansielleAktiver =
        pr.AfkastgrundlagPrimoHerefter > 0
            ? MinDouble(pr.VSOOplysninger.V[vsoHerafFinansielleAktiver] / pr.AfkastgrundlagPrimoHerefter, 1) * pr.BeregnetKapitalafkast
            : 0;
    w.AegtefaelleKapitalafkast[i] = MinDouble(pr.BeregnetKapitalafkast, d.AegtefaelleKapitalafkast[i]);
    pr.BeregnetKapitalafkast = Rund(pr.BeregnetKapitalafkast);
    pr.TvangshaevningFinansielleAktiver = Rund(pr.TvangshaevningFinansielleAktiver);
    if (foelgerBeregnet) pr.FaktiskOensketHaevetKapitalafkast = pr.BeregnetKapitalafkast;
    pr.FaktiskOensketHaevetKapitalafkast = MinDouble(pr.BeregnetKapitalafkast, pr.FaktiskOensketHaevetKapitalafkast);
    if (pr.FaktiskOensketHaevetKapitalafkast < pr.TvangshaevningFinansielleAktiver)
      pr.FaktiskOensketHaevetKapitalafkast = pr.TvangshaevningFinansielleAktiver;
    const double efterAegtefaelle = pr.FaktiskOensketHaevetKapitalafkast - w.AegtefaelleKapitalafkast[i];
    if (pr.KapitalafkastOverfoertPI < 0) pr.KapitalafkastOverfoertPI = 0;
    if (pr.KapitalafkastOverfoertPI != 0)
      pr.KapitalafkastOverfoertPI = MinDouble(pr.KapitalafkastOverfoertPI, MinDouble(GetKapitalafkastPILoft(), efterAegtefaelle));
    if (pr.FaktiskOensketHaevetKapitalafkast < 0.5 && efterAegtefaelle < 0.5) pr.KapitalafkastOverfoertPI = 0;
  }
}

void Trin6(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    const TVsoBlok& o = pr.VSOOplysninger;
    const TBeloeb7& rest = w.Rest[i];
    const double hensatPrimo = o.V[vsoHensatFaktiskHaevningPrimo];
    const double overfoert = pr.OverfoertMedarbejdendeAegtefaelle;
    const double overskud = pr.Overskud;
    double over;
    if (overskud > 0)
      over = overskud - overfoert >= 0 ? -MinDouble(0, overskud - (pr.Haevning - hensatPrimo))
                                       : pr.Haevning - (hensatPrimo + overfoert);
    else
      over = -MinDouble(0, -(pr.Haevning - (hensatPrimo + overfoert)));
    double daekket = 0, x;
    if (ZeroIfTiny(over) > 0) {
      daekket = MinDouble(over, Sum(pr.OpsparetOverskudTilBeskatning) + Sum(rest));
      x = -daekket;
    } else {
      x = MinDouble(MaxDouble(0, static_cast<double>((overskud - overfoert - pr.FaktiskOensketHaevetKapitalafkast) * cNetto)),
                    MaxDouble(0, MaxDouble(0, overskud) - MaxDouble(0, pr.Haevning - hensatPrimo)));
    }
    w.Overhaevning[i] = over;
    w.Daekket[i] = daekket;
    x += pr.HaevetVedAfstaaelse;
    if (Rund(x) > 0) {
      pr.AaretsOpsparedeOverskudEkskl = x;
      if (ZeroIfTiny(d.AfstaaelseVederlag[i]) > 0)
        pr.AaretsOpsparedeOverskudEkskl = static_cast<double>(
            cNetto * std::fmin(static_cast<long double>(x) / cNetto,
                               (1 - d.AfstaaelsesAndel[i]) * static_cast<long double>(pr.AaretsSkattepligtigeOverskud) / cNetto));
      pr.HaevetOpsparetOverskudPct = TBeloeb7{};
    } else {
      pr.AaretsOpsparedeOverskudEkskl = 0;
      for (int k = 0; k < cBeloeb7Antal - 1; ++k) {
        pr.HaevetOpsparetOverskudPct.V[k] = MinDouble(rest.V[k], -x);
        x += pr.HaevetOpsparetOverskudPct.V[k];
      }
      pr.HaevetOpsparetOverskudPct.V[cBeloeb7Antal - 1] = -x;
    }
    SaetSum(pr.HaevetOpsparetOverskudPct);
    pr.AaretsBevaegelseIndskudskonto = w.Indskud[i] - (over - daekket);
    for (int k = 0; k < cBeloeb7Antal; ++k)
      pr.OpsparetOverskudFortsaettende.V[k] = rest.V[k] - pr.HaevetOpsparetOverskudPct.V[k];
    pr.OpsparetOverskudFortsaettende.V[cBeloeb7Antal - 1] += pr.AaretsOpsparedeOverskudEkskl;
    if (d.TotalAfstaaelse[i] && d.FortsatAdskillelse[i]) pr.FortsaettendeTilBeskatning = pr.OpsparetOverskudFortsaettende;
    for (int k = 0; k < cBeloeb7Antal; ++k) pr.OpsparetOverskudFortsaettende.V[k] -= pr.FortsaettendeTilBeskatning.V[k];
    SaetSum(pr.OpsparetOverskudFortsaettende);
    SaetSum(pr.FortsaettendeTilBeskatning);
    if (ZeroIfTiny(pr.OpsparetOverskudFortsaettende.V[cBeloeb7Sum]) < 0) {
      // The withdrawal exceeds the saved profit: taken again from the 25 % bucket backwards, and
      // the part beyond it falls on the deposit account.
      x = pr.AaretsOpsparedeOverskudEkskl - pr.HaevetOpsparetOverskudPct.V[cBeloeb7Sum] -
          pr.OpsparetOverskudFortsaettende.V[cBeloeb7Sum];
      pr.AaretsOpsparedeOverskudEkskl = 0;
      for (int k = cBeloeb7Antal - 1; k >= 1; --k) {
        pr.HaevetOpsparetOverskudPct.V[k] = MinDouble(rest.V[k], -x);
        x += pr.HaevetOpsparetOverskudPct.V[k];
      }
      pr.HaevetOpsparetOverskudPct.V[0] = -x;
      SaetSum(pr.HaevetOpsparetOverskudPct);
      pr.AaretsBevaegelseIndskudskonto += pr.OpsparetOverskudFortsaettende.V[cBeloeb7Sum];
      pr.OpsparetOverskudFortsaettende = TBeloeb7{};
    }
    const double indskudPrimo = o.V[vsoIndskudskontoPrimoEfterRegulering];
    if ((d.TotalAfstaaelse[i] && !d.FortsatAdskillelse[i]) || d.TotalOmdannelse[i] || d.BlandetOphoer[i])
      pr.ReguleringIndskudskonto = indskudPrimo + pr.AaretsBevaegelseIndskudskonto;
    pr.IndskudskontoUltimo = indskudPrimo + pr.AaretsBevaegelseIndskudskonto - pr.ReguleringIndskudskonto;
    w.Indskudskonto[i] = pr.IndskudskontoUltimo;
  }
}

void Trin7(TVirkSession& s, uint8_t first, uint8_t last, TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    const THovedtalBlok& h = pr.HovedtalSum;
    const double finansiering = -(h.V[htRenteindtaegter] - h.V[htRenteudgifter] + h.V[htValutakursregulering] +
                                  h.V[htAndreFinansieringsposter]);
    pr.NegativIndskudskontoUltimo = MinDouble(w.Indskudskonto[i], 0);
    pr.NegativtAfkastgrundlagUltimo =
        MinDouble(pr.VSOOplysninger.V[vsoAfkastgrundlagUltimo] - pr.HensaettelseFaktiskUltimoHerefter, 0);
    pr.GrundlagRentekorrektion = -MaxDouble(MinDouble(pr.NegativIndskudskontoPrimo, pr.NegativIndskudskontoUltimo),
                                            MinDouble(pr.NegativtAfkastgrundlagPrimo, pr.NegativtAfkastgrundlagUltimo));
    pr.RentekorrektionBeregnet = cKapitalafkastSats * pr.GrundlagRentekorrektion;
    pr.BegraensetNettorenteudgifter = MaxDouble(finansiering, 0);
    pr.Rentekorrektion11Stk1 = MinDouble(pr.RentekorrektionBeregnet, MaxDouble(pr.BegraensetNettorenteudgifter, 0));
    pr.SamletHaevning = w.Nettohaevning[i];
    pr.AaretsOverskud = MaxDouble(pr.Overskud - pr.OverfoertMedarbejdendeAegtefaelle, 0);
    pr.Stk2HaevetOpsparetOverskud = MaxDouble(0, w.Daekket[i]);
    pr.HaevetPaaIndskudskonto = -MinDouble(pr.AaretsOverskud + pr.Stk2HaevetOpsparetOverskud - pr.SamletHaevning, 0);
    pr.Stk2AaretsIndskud = w.Indskud[i];
    pr.Stk2GrundlagRentekorrektion = MinDouble(pr.HaevetPaaIndskudskonto, w.Indskud[i]);
    pr.Rentekorrektion11Stk2 = cKapitalafkastSats * pr.Stk2GrundlagRentekorrektion;
  }
}

void Trin8(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, const TVSOArbejde& w) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    pr.TvangHensatFaktiskPrimo = pr.VSOOplysninger.V[vsoHensatFaktiskHaevningPrimo];
    pr.TvangOverfoertMedarbejdende = pr.OverfoertMedarbejdendeAegtefaelle;
    const bool normal = d.FortsatAdskillelse[i] && !d.TotalOmdannelse[i] && !d.BlandetOphoer[i] && w.FortsatBeskattet[i] <= 0;
    const bool delafstaaelse = ZeroIfTiny(d.AfstaaelseVederlag[i]) > 0;
    const long double resten = (1 - d.AfstaaelsesAndel[i]) * static_cast<long double>(pr.AaretsSkattepligtigeOverskud) / cNetto;
    pr.VirksomhedsskatTeoretisk = 0;
    if (normal) {
      pr.VirksomhedsskatTeoretisk = MaxDouble(0, static_cast<double>((pr.SkattemaessigtResultatIAlt - pr.OverfoertMedarbejdendeAegtefaelle -
                                                                      pr.FaktiskOensketHaevetKapitalafkast) * cR));
      if (delafstaaelse)
        pr.VirksomhedsskatTeoretisk =
            MaxDouble(0, static_cast<double>(std::fmin(pr.VirksomhedsskatTeoretisk / cR, resten) * cR));
    }
    pr.TvangKapitalafkast = pr.FaktiskOensketHaevetKapitalafkast;
    pr.TvangshaevningIAlt = pr.TvangHensatFaktiskPrimo + pr.TvangOverfoertMedarbejdende + pr.VirksomhedsskatTeoretisk +
                            pr.TvangKapitalafkast;
    if (normal) {
      const double m = MinDouble(MaxDouble(0, pr.Overskud - pr.TvangOverfoertMedarbejdende) + pr.TvangHensatFaktiskPrimo +
                                     pr.TvangOverfoertMedarbejdende + pr.VirksomhedsskatTeoretisk + pr.TvangKapitalafkast,
                                 pr.TvangshaevningIAlt);
      pr.BegraensetTilOverskud = -(pr.TvangshaevningIAlt - m);
      if (delafstaaelse)
        pr.BegraensetTilOverskud = MaxDouble(0, pr.AaretsSkattepligtigeOverskud * d.AfstaaelsesAndel[i] -
                                                    pr.VirksomhedsskatTeoretisk - pr.TvangKapitalafkast);
    } else {
      pr.BegraensetTilOverskud = MaxDouble(0, pr.Overskud - (pr.TvangOverfoertMedarbejdende + pr.TvangKapitalafkast));
    }
    pr.TvangshaevningIAlt += pr.BegraensetTilOverskud;
    pr.HaevetVedAfstaaelse = pr.OpsparetOverskudTilBeskatning.V[cBeloeb7Sum];
    pr.TvangshaevningIAlt += pr.HaevetVedAfstaaelse;
    pr.HensaettelseUltimoHerfor = MaxDouble(0, pr.TvangshaevningIAlt - pr.VSOOplysninger.V[vsoHaevningerIAlt]);
  }
}

void Trin9(TVirkSession& s, uint8_t first, uint8_t last, TVSOArbejde& w) {
  for (int q = 1; q <= 2; ++q)
    if (w.AegtefaelleKapitalafkast[q - 1] > s.Person(q).FaktiskOensketHaevetKapitalafkast)
      w.AegtefaelleKapitalafkast[q - 1] = s.Person(q).FaktiskOensketHaevetKapitalafkast;
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    pr.KapitalafkastOverfoertPI =
        MinDouble(pr.KapitalafkastOverfoertPI, pr.FaktiskOensketHaevetKapitalafkast - w.AegtefaelleKapitalafkast[i]);
    pr.ResterendeOverskud = Rund(MaxDouble(
        0, static_cast<double>(pr.SkattemaessigtResultatIAlt - pr.FaktiskOensketHaevetKapitalafkast + pr.KapitalafkastOverfoertPI -
                               pr.OverfoertMedarbejdendeAegtefaelle - Brutto(pr.AaretsOpsparedeOverskudEkskl))));
    BeregnBruttoBeloeb7(pr.HaevetOpsparetOverskudPct, pr.HaevetOpsparetOverskudInkl);
    RoundBeloeb7(pr.HaevetOpsparetOverskudInkl);
    BeregnBruttoBeloeb7(pr.OpsparetOverskudTilBeskatning, pr.HaevetVedrAfstaaetOmdannet);
    RoundBeloeb7(pr.HaevetVedrAfstaaetOmdannet);
    SumPersonligIndkomst(s, p);
    pr.Rentekorrektion = pr.Rentekorrektion11Stk1 + pr.Rentekorrektion11Stk2;
    if (first == 1 && last == 2) pr.IndkomstMedarbejdendeAegtefaelle = s.Person(3 - p).OverfoertMedarbejdendeAegtefaelle;
    pr.KapitalafkastPI = pr.FaktiskOensketHaevetKapitalafkast - pr.KapitalafkastOverfoertPI;
    pr.RentekorrektionKapitalindkomst = -pr.Rentekorrektion11Stk1 - pr.Rentekorrektion11Stk2;
    pr.KapitalafkastTilAegtefaelle = -w.AegtefaelleKapitalafkast[i];
    pr.KapitalafkastFraAegtefaelle = w.AegtefaelleKapitalafkast[2 - p];
  }
}

// The round-4 estimate of the set-aside that gives the wished personal income.
void SkoenHensaettelse(TVirkPersonRec& pr) {
  pr.BeregnetHensaettelseUltimo = pr.HensaettelseUltimoHerfor;
  if (!(pr.OensketPersonligIndkomst > pr.MinimumPersonligIndkomst)) return;
  long double naaet = pr.MinimumPersonligIndkomst;
  auto tag = [&](double pulje, long double netto) {
    const double t = MinDouble(pulje, Rund((pr.OensketPersonligIndkomst - naaet) * netto));
    pr.BeregnetHensaettelseUltimo += t;
    naaet += Rund(static_cast<long double>(t) / netto);
  };
  tag(pr.AaretsOpsparedeOverskudEkskl, cNetto);
  for (int k = 0; k < cBeloeb7Antal; ++k) tag(pr.OpsparetOverskudFortsaettende.V[k], 1.0L - kSatser7[k] / 100.0L);
}

void CapOensketGenindskud(TVirkPersonRec& pr) {
  if (Rund(pr.BeregnetHensaettelseUltimo) < pr.OensketHaevningGenindskud)
    pr.OensketHaevningGenindskud = Rund(pr.BeregnetHensaettelseUltimo);
  if (ZeroIfTiny(pr.BeregnetHensaettelseUltimo) == 0) pr.OensketHaevningGenindskud = 0;
  if (pr.OensketHaevningGenindskud < 0) pr.OensketHaevningGenindskud = 0;
}

// By value: the record is packed, and a reference to its member would be misaligned.
double Input(const TVirkPersonRec& pr, int k) {
  switch (k) {
    case 0: return pr.OverfoertMedarbejdendeAegtefaelle;
    case 1: return pr.FaktiskOensketHaevetKapitalafkast;
    case 2: return pr.KapitalafkastOverfoertPI;
    case 3: return pr.OensketPersonligIndkomst;
    case 4: return pr.OensketHaevningGenindskud;
    default: return pr.IndkomstMedarbejdendeAegtefaelle;
  }
}

constexpr const char* kInputTekster[6] = {
    "Overført til medarbejdende ægtefælle", "Faktisk ønsket hævet kapitalafkast",
    "Kapitalafkast overført til personlig indkomst", "Ønsket personlig indkomst",
    "Ønsket hævning og genindskud i året", "Indkomst som medarbejdende ægtefælle"};

}  // namespace

void NettoBeloeb7(const TBeloeb7& src, TBeloeb7& dst) {
  for (int k = 0; k < cBeloeb7Antal; ++k)
    dst.V[k] = static_cast<double>((1.0L - kSatser7[k] / 100.0L) * static_cast<long double>(src.V[k]));
  SaetSum(dst);
}

void TakeFromBeloeb7(TBeloeb7& out, TBeloeb7& buckets, double amount) {
  out = TBeloeb7{};
  double rest = amount;
  for (int k = 0; k < cBeloeb7Antal; ++k) {
    // A bucket the amount empties in whole kroner is exactly 0, whatever its øre; one taken in
    // part keeps its rest even when øre of the amount are left over.
    const bool tom = rest > 0 && Rund(rest) >= Rund(buckets.V[k]);
    out.V[k] = Rund(MinDouble(rest, buckets.V[k]));
    buckets.V[k] -= out.V[k];
    rest = MaxDouble(rest - out.V[k], 0);
    if (tom) buckets.V[k] = 0;
  }
  SaetSum(out);
  SaetSum(buckets);
}

void GetOpsparetOverskudPrimo(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  TBeloeb7& e = pr.OpsparetOverskudPrimoEkskl;
  e.V[0] = pr.OpsparetOverskudPrimo.V[0];
  e.V[1] = pr.OpsparetOverskudPrimo.V[1];
  // The KAO reserves of the same rates, net of their business tax.
  for (int k = 0; k < cBeloeb5Antal; ++k)
    e.V[k + 2] = Rund((1.0L - kSatser5[k] / 100.0L) * static_cast<long double>(pr.KonjHenlPrimo.V[k])) +
                 pr.OpsparetOverskudPrimo.V[k + 2];
  SaetSum(e);
}

double AndelAfGrundlag(double grundlag, double del) {
  double a;
  if (grundlag > 0) a = del / grundlag;
  else if (grundlag < 0) a = (grundlag - del) / grundlag;
  else a = del >= 0 ? 1 : 0;
  return MinDouble(MaxDouble(a, 0), 1);
}

void PrepareVSOBeregning(TVirkSession& s, uint8_t first, uint8_t last, TVSOOphoerData& d) {
  PrepareDispositionResultat(s, first, last);
  d = TVSOOphoerData{};
  double kontantVaerdi[2] = {};
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const int i = p - 1;
    {
      const double overfoert = pr.OverfoertMedarbejdendeAegtefaelle, beregnet = pr.BeregnetKapitalafkast,
                   faktisk = pr.FaktiskOensketHaevetKapitalafkast, kpi = pr.KapitalafkastOverfoertPI,
                   oensket = pr.OensketPersonligIndkomst, genindskud = pr.OensketHaevningGenindskud;
      std::memset(reinterpret_cast<uint8_t*>(&pr) + cDispStart, 0, cDispSlut - cDispStart);
      pr.OverfoertMedarbejdendeAegtefaelle = overfoert;
      pr.BeregnetKapitalafkast = beregnet;
      pr.FaktiskOensketHaevetKapitalafkast = faktisk;
      pr.KapitalafkastOverfoertPI = kpi;
      pr.OensketPersonligIndkomst = oensket;
      pr.OensketHaevningGenindskud = genindskud;
      pr.OverfoertMedarbejdendeSidst = overfoert;
    }
    d.FortsatAdskillelse[i] = true;
    d.TotalAfstaaelse[i] = IsAlleVirkAfstaaet100(s, p);
    d.TotalOmdannelse[i] = IsAlleVirkOmdannet100(s, p);
    d.BlandetOphoer[i] = IsAlleVirkAfvikletBlandet(s, p);

    double maaneder = 0;
    ForVirk(s, p, [&](const TVirkRecord& v) { maaneder = MaxDouble(maaneder, v.AntalMaaneder); });
    double nedsaetter = 0, beskattes = 0;
    bool alleNedsaetter = true, ingenNedsaetter = true, delvisNedsaetter = false, delvisBeskattes = false;
    ForVirk(s, p, [&](const TVirkRecord& v) {
      if (d.TotalAfstaaelse[i]) {
        if (v.FortsatAdskillelse == 0) d.FortsatAdskillelse[i] = false;
        return;
      }
      const bool total = d.TotalOmdannelse[i] || d.BlandetOphoer[i];
      if (v.Hale.Omdannet) {
        if (v.Hale.NedsaetterAnskaffelsessum == 1) {
          nedsaetter += v.Hale.AfkastgrundlagOmdannet;
          if (!total) delvisNedsaetter = true;
          else if (d.TotalOmdannelse[i]) ingenNedsaetter = false;
        } else {
          beskattes += v.Hale.AfkastgrundlagOmdannet;
          if (!total) delvisBeskattes = true;
          else if (d.TotalOmdannelse[i]) alleNedsaetter = false;
        }
      }
      if (!total) {
        if (v.Afstaaet) d.AfstaaelseVederlag[i] += v.KontantNettovederlag;
        if (v.Hale.Omdannet) {
          d.DelvisOmdannelse[i] = true;
          kontantVaerdi[i] += v.Hale.KontantVaerdiVederlag;
        }
      }
    });

    double grundlag = pr.VSOOplysninger.V[vsoAfkastgrundlagPrimo];
    if (pr.AntalVirksomheder > 1 && pr.VSOSpecificeret)
      ForVirk(s, p, [&](const TVirkRecord& v) {
        if (v.Nystartet && v.AntalMaaneder < maaneder) grundlag -= v.VirkVSOOplysninger.V[vsoAfkastgrundlagPrimo];
      });

    if (d.TotalAfstaaelse[i]) {
      if (d.FortsatAdskillelse[i]) maaneder = 12;
      else d.AfstaaelsesAndel[i] = 1;
    } else if (d.TotalOmdannelse[i]) {
      d.OmdannelseNedsaetter[i] = ingenNedsaetter ? 0 : alleNedsaetter ? 1 : AndelAfGrundlag(grundlag, nedsaetter);
      d.OmdannelseBeskattes[i] = 1 - d.OmdannelseNedsaetter[i];
    } else if (d.BlandetOphoer[i]) {
      d.OmdannelseNedsaetter[i] = 1;
    } else {
      if (d.AfstaaelseVederlag[i] > 0)
        d.AfstaaelsesAndel[i] = grundlag > 0 ? MinDouble(d.AfstaaelseVederlag[i] / grundlag, 1) : 1;
      if (d.DelvisOmdannelse[i]) {
        if (delvisNedsaetter) d.OmdannelseNedsaetter[i] = AndelAfGrundlag(grundlag, nedsaetter);
        if (delvisBeskattes) d.OmdannelseBeskattes[i] = AndelAfGrundlag(grundlag, beskattes);
      }
      grundlag = grundlag - d.AfstaaelseVederlag[i] - kontantVaerdi[i];
      pr.ReguleringIndskudskonto = d.AfstaaelseVederlag[i] + kontantVaerdi[i];
    }

    const THovedtalBlok& h = pr.HovedtalSum;
    pr.SkattepligtigIndkomstFoerRenter = h.V[htResultatFoerRenter] + h.V[htKontingentArbejdsgiver] + h.V[htAndenKapitalindkomst];
    pr.SkattemaessigtResultatIAlt = h.V[htSkattemaessigtResultat] + h.V[htAndenKapitalindkomst] + h.V[htUdlodningInvestering];
    pr.EkstraordinaerKapitalindkomst = 0;
    pr.AfkastgrundlagPrimoHerefter = grundlag;
    pr.KapitalafkastPeriode.Set((FormatAmount(2, 0, false, maaneder) + "/12").substr(0, 5));
    pr.ForeloebigtKapitalafkast = MaxDouble(maaneder / 12 * grundlag, 0) * cKapitalafkastSats;
    pr.NegativIndskudskontoPrimo =
        MinDouble(pr.VSOOplysninger.V[vsoIndskudskontoPrimoEfterRegulering] - d.AfstaaelseVederlag[i] - kontantVaerdi[i], 0);
    pr.NegativtAfkastgrundlagPrimo = MinDouble(pr.AfkastgrundlagPrimoHerefter, 0);
  }
  for (int p = first; p <= last; ++p) {
    const TVirkPersonRec& pr = s.Person(p);
    double v = pr.VSOOplysninger.V[vsoAfkastgrundlagPrimoAegtefaelle];
    if (!d.TotalOphoer(p))
      ForVirk(s, p, [&](const TVirkRecord& b) {
        const double andel = p == 1 ? 1 - b.EjerandelPerson1 / 100 : b.EjerandelPerson1 / 100;
        if (b.Afstaaet) v -= andel * b.KontantNettovederlag;
        if (b.Hale.Omdannet) v -= andel * b.Hale.KontantVaerdiVederlag;
      });
    d.AegtefaelleKapitalafkast[p - 1] = Rund(MaxDouble(cKapitalafkastSats * v, 0));
  }
}

void VSOBeregningsGennemloeb(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, TVSOArbejde& w) {
  Trin1(s, first, last, w);
  Trin2(s, first, last, w);
  Trin3(s, first, last, d, w);
  Trin4(s, first, last, d, w);
  Trin2(s, first, last, w);
  Trin6(s, first, last, d, w);
  Trin7(s, first, last, w);
  Trin8(s, first, last, d, w);
  Trin9(s, first, last, w);
}

bool VSOIterationsBeregning(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d, int* runder) {
  double oensket[2] = {};
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    if (ZeroIfTiny(pr.OverfoertMedarbejdendeAegtefaelle - pr.OverfoertMedarbejdendeSidst) != 0) pr.OensketPersonligIndkomst = 0;
    oensket[p - 1] = pr.OensketPersonligIndkomst;
  }
  TVSOArbejde w;
  bool oenskeGivet = false, stop = false;
  auto gab = [&](int p) { return s.Person(p).OensketPersonligIndkomst - s.Person(p).PersonligIndkomstFoerRentekorrektion; };
  for (int runde = 1; !stop; ++runde) {
    for (int gennemloeb = 1; gennemloeb <= 10; ++gennemloeb) {
      if (runde == 1 && gennemloeb == 1)
        for (int p = first; p <= last; ++p) {
          TVirkPersonRec& pr = s.Person(p);
          if (pr.OensketPersonligIndkomst > 0) oenskeGivet = true;
          pr.OensketPersonligIndkomst = 0;
        }
      VSOBeregningsGennemloeb(s, first, last, d, w);
      const bool sidste = gennemloeb == 10;
      for (int p = first; p <= last; ++p) {
        TVirkPersonRec& pr = s.Person(p);
        if (runde == 1 && sidste) {
          pr.BeregnetHensaettelseUltimo = pr.HensaettelseUltimoHerfor;
        } else if (runde == 2 && sidste) {
          pr.MinimumPersonligIndkomst = pr.PersonligIndkomstFoerRentekorrektion;
          pr.OpsparingVedMinimum = static_cast<double>(Brutto(pr.AaretsOpsparedeOverskudEkskl));
          if (ZeroIfTiny(Rund(pr.BeregnetKapitalafkast) - Rund(pr.FaktiskOensketHaevetKapitalafkast)) != 0 ||
              (d.TotalAfstaaelse[p - 1] && !d.FortsatAdskillelse[p - 1])) {
            pr.BeregnetHensaettelseUltimo = pr.HensaettelseUltimoHerfor;
          } else {
            SaetSum(pr.OpsparetOverskudFortsaettende);
            SaetSum(pr.FortsaettendeTilBeskatning);
            pr.BeregnetHensaettelseUltimo = pr.HensaettelseUltimoHerfor + pr.OpsparetOverskudFortsaettende.V[cBeloeb7Sum] +
                                            pr.FortsaettendeTilBeskatning.V[cBeloeb7Sum];
          }
          pr.HensaettelseUltimoHerforMaksimum = pr.BeregnetHensaettelseUltimo;
        } else if (runde == 3 && sidste) {
          pr.MaksimumPersonligIndkomst = pr.PersonligIndkomstFoerRentekorrektion;
          pr.OpsparingVedMaksimum = static_cast<double>(Brutto(pr.AaretsOpsparedeOverskudEkskl));
          pr.OensketPersonligIndkomst =
              oenskeGivet ? MinDouble(pr.MaksimumPersonligIndkomst, MaxDouble(pr.MinimumPersonligIndkomst, oensket[p - 1]))
                          : pr.MinimumPersonligIndkomst;
          pr.BeregnetHensaettelseUltimo = pr.HensaettelseUltimoHerfor;
        } else if (runde == 4 && sidste) {
          SkoenHensaettelse(pr);
        } else if (runde >= 5) {
          const double g = gab(p);
          if (ZeroIfTiny(std::fabs(g)) > 0.5) pr.BeregnetHensaettelseUltimo += cKapitalafkastSats * g;
        }
      }
    }
    // Convergence is judged on the last pass of the round for every person at once: a person who
    // came within half a krone earlier may have been moved again by the other's passes.
    if (runde >= 5) {
      stop = true;
      for (int p = first; p <= last; ++p)
        if (ZeroIfTiny(std::fabs(gab(p))) > 0.5) stop = false;
      if (runde > 200) stop = true;
    }
    if (runder) *runder = runde;
  }
  bool alle = true;
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    CapOensketGenindskud(pr);
    pr.OverfoertMedarbejdendeSidst = pr.OverfoertMedarbejdendeAegtefaelle;
    const bool konvergeret = ZeroIfTiny(std::fabs(gab(p))) <= 0.5;
    s.Data().VSOIkkeKonvergeret[p - 1] = konvergeret ? 0 : 1;
    if (!konvergeret) {
      alle = false;
      ShowInformation("       ADVARSEL BEREGNINGSSTOP !_Hensat til senere hævning for person" + PersonNr(p) +
                      "_er ikke færdigberegnet inden for det maximale_antal gennemløb i beregningsproceduren.__"
                      "Prøv at vælge en større ønsket personlig indkomst!");
    }
  }
  return alle;
}

void StoreHensatPaaVirksomhed(TVirkSession& s, int person) {
  const int nr = GetFoersteVirkNr(s, person);
  if (nr > 0)
    s.Virk(nr).VirkVSOOplysninger.V[vsoHensatSenereHaevningUltimo] =
        s.Person(person).VSOOplysninger.V[vsoHensatSenereHaevningUltimo];
}

void FinishVSOBeregning(TVirkSession& s, uint8_t first, uint8_t last) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    s.Virk(i).Hale.ReguleringAfstaaelseVirk = 0;
    s.Virk(i).Hale.ReguleringOmdannelseVirk = 0;
  }
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    TVsoBlok& o = pr.VSOOplysninger;
    pr.ReguleringAfstaaelse = 0;
    pr.ReguleringOmdannelse = 0;
    if (!IsAlleVirkAfstaaet100(s, p) && !IsAlleVirkOmdannet100(s, p) && !IsAlleVirkAfvikletBlandet(s, p))
      for (int i = 1; i <= s.Data().AntalVirk; ++i) {
        TVirkRecord& v = s.Virk(i);
        if (v.DriftPerson != p) continue;
        v.Hale.ReguleringAfstaaelseVirk = v.KontantNettovederlag;
        v.Hale.ReguleringOmdannelseVirk = v.Hale.KontantVaerdiVederlag;
        pr.ReguleringAfstaaelse += v.KontantNettovederlag;
        pr.ReguleringOmdannelse += v.Hale.KontantVaerdiVederlag;
      }
    pr.MaksimumMedarbejdende =
        MinDouble(GetMedarbejdendeLoft(), MaxDouble(Rund(0.5 * pr.SkattepligtigIndkomstFoerRenter), 0));
    pr.PositivtOverskud = MaxDouble(pr.AaretsSkattepligtigeOverskud, 0);
    pr.HaevningEfterHensat =
        MaxDouble(pr.Haevning - o.V[vsoHensatFaktiskHaevningPrimo] - pr.OverfoertMedarbejdendeAegtefaelle, 0);
    pr.OverskudEfterHaevning = pr.PositivtOverskud - pr.HaevningEfterHensat;
    NettoBeloeb7(pr.UnderskudModregnet, pr.UnderskudModregnetNetto);
    SaetSum(pr.OpsparetOverskudFortsaettende);
    SaetSum(pr.FortsaettendeTilBeskatning);
    pr.IndskudskontoPrimoResultat = o.V[vsoIndskudskontoPrimoEfterRegulering];
    pr.AaretsIndskudResultat = o.V[vsoAaretsIndskud] + pr.OensketHaevningGenindskud;
    pr.AaretsHaevning = MinDouble(pr.AaretsBevaegelseIndskudskonto - pr.AaretsIndskudResultat, 0);
    SaetSum(pr.HaevetOpsparetOverskudPct);
    pr.HaevetOpsparetIAlt = pr.HaevetOpsparetOverskudPct.V[cBeloeb7Sum] + pr.HaevetVedAfstaaelse;
    pr.AaretsOpsparedeOverskud = pr.OverskudEfterHaevning - pr.AaretsHaevning + pr.HaevetVedAfstaaelse;
    pr.HaevetVedTotalafstaaelse = pr.HaevetVedAfstaaelse - pr.HaevetVedDelafstaaelse;
    pr.BeregnetVirksomhedsskat = Rund(cAktuelVirksomhedsskatPct * Brutto(pr.AaretsOpsparedeOverskudEkskl) / 100.0L);
    pr.SkattefriAaretsVirksomhedsskat = pr.BeregnetVirksomhedsskat;
    pr.SkattefriHensatFaktiskPrimo = o.V[vsoHensatFaktiskHaevningPrimo];
    pr.SkattefriHaevningerIAlt = pr.SkattefriHensatFaktiskPrimo + pr.BeregnetVirksomhedsskat;
    pr.OverfoerslerIAlt = o.V[vsoHaevningerIAlt] + pr.HensaettelseFaktiskUltimoHerefter + pr.OensketHaevningGenindskud;
    pr.OverfoerslerForudHaeveraekkefoelgen = pr.TvangHensatFaktiskPrimo + pr.TvangOverfoertMedarbejdende +
                                             pr.BeregnetVirksomhedsskat + pr.HaevetVedDelafstaaelse;
    pr.RelevantHaevningRest = pr.OverfoerslerIAlt - pr.OverfoerslerForudHaeveraekkefoelgen;
    pr.AaretsUnderskud = -MinDouble(pr.ResultatEfterOverfoersel, 0);
    SaetSum(pr.UnderskudModregnet);
    pr.HaevetVedUnderskudsmodregning = pr.UnderskudModregnet.V[cBeloeb7Sum];
    pr.UnderskudIkkeModregnet = pr.AaretsUnderskud - pr.HaevetVedUnderskudsmodregning;
    BeregnVirkZedi7(pr.UnderskudModregnet, pr.VirksomhedsskatUnderskudModregnet);
    RoundBeloeb7(pr.VirksomhedsskatUnderskudModregnet);
    BeregnVirkZedi7(pr.HaevetOpsparetOverskudInkl, pr.VirksomhedsskatHaevetOpsparet);
    RoundBeloeb7(pr.VirksomhedsskatHaevetOpsparet);
    BeregnVirkZedi7(pr.HaevetVedrAfstaaetOmdannet, pr.VirksomhedsskatAfstaaetOmdannet);
    RoundBeloeb7(pr.VirksomhedsskatAfstaaetOmdannet);
    pr.VirksomhedsskatIAlt = pr.BeregnetVirksomhedsskat + pr.VirksomhedsskatUnderskudModregnet.V[cBeloeb7Sum] +
                             pr.VirksomhedsskatHaevetOpsparet.V[cBeloeb7Sum] + pr.VirksomhedsskatAfstaaet.V[cBeloeb7Sum] +
                             pr.VirksomhedsskatAfstaaetOmdannet.V[cBeloeb7Sum];
    pr.IndkomstVirksomhedsbeskatning = Rund(Brutto(pr.AaretsOpsparedeOverskudEkskl));
    o.V[vsoHensatSenereHaevningUltimo] = Rund(pr.HensaettelseFaktiskUltimoHerefter);
    StoreHensatPaaVirksomhed(s, p);
  }
  SumDispositionResultat(s);
}

bool CalcVSO(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d) {
  const bool ok = VSOIterationsBeregning(s, first, last, d);
  FinishVSOBeregning(s, first, last);
  return ok;
}

bool CalcVSOFull(TVirkSession& s, uint8_t first, uint8_t last) {
  TVSOOphoerData d;
  PrepareVSOBeregning(s, first, last, d);
  return CalcVSO(s, first, last, d);
}

TDispositionInput SaveDispositionInput(const TVirkSession& s, uint8_t first, uint8_t last) {
  TDispositionInput gemt{};
  for (int p = first; p <= last; ++p)
    for (int k = 0; k < 6; ++k) gemt[p - 1][k] = Input(s.Person(p), k);
  return gemt;
}

// One sentence on one line, where the form texts put person, text, "er ændret", "fra" and "til" on
// lines of their own: so broken, the sentence read as fragments.
void ShowAendring(const char* tekst, int person, double ny, double gammel) {
  ShowInformation("Person" + PersonNr(person) + ": " + tekst + " er ændret fra " + TrimBlanks(Beloeb17(gammel)) +
                  " til " + TrimBlanks(Beloeb17(ny)) + ".");
}

bool ReportDispositionInput(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d,
                            const TDispositionInput& gemt) {
  bool vist = false;
  for (int p = first; p <= last; ++p)
    for (int k = 0; k < 6; ++k) {
      const double foer = Rund(gemt[p - 1][k]), nu = Rund(Input(s.Person(p), k));
      if (foer != 0 && foer != nu) {
        ShowAendring(kInputTekster[k], p, Input(s.Person(p), k), gemt[p - 1][k]);
        vist = true;
      }
    }
  if (vist) CalcVSO(s, first, last, d);
  return vist;
}

bool RecalcVSOMedRapport(TVirkSession& s, uint8_t first, uint8_t last, const TVSOOphoerData& d) {
  const TDispositionInput gemt = SaveDispositionInput(s, first, last);
  CalcVSO(s, first, last, d);
  return ReportDispositionInput(s, first, last, d, gemt);
}

void WarnPersonligIndkomstSidsteAar(const TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    const double pi = s.Person(p).PersonligIndkomstSidsteAar;
    if (pi > 0)
      ShowAdvarsel("Opsparet overskud skal til beskatning som personlig indkomst sidste år,_da der er delvis skattefri "
                   "virksomhedsomdannelse med totalophør for person" + PersonNr(p) +
                   ".__Personlig indkomst til beskatning sidste år: " + Beloeb17(pi));
  }
}

void CheckOpsparetKapitalafkast(TVirkSession& s, int person, uint8_t first, uint8_t last, bool inform,
                                const TVSOOphoerData& d) {
  TVirkPersonRec& pr = s.Person(person);
  const double oensket = pr.OensketPersonligIndkomst, kpi = pr.KapitalafkastOverfoertPI;
  if (pr.FaktiskOensketHaevetKapitalafkast >= pr.BeregnetKapitalafkast) return;
  if (pr.FaktiskOensketHaevetKapitalafkast < pr.TvangshaevningFinansielleAktiver)
    pr.FaktiskOensketHaevetKapitalafkast = pr.TvangshaevningFinansielleAktiver;
  const double oenske = pr.FaktiskOensketHaevetKapitalafkast;
  pr.FaktiskOensketHaevetKapitalafkast = pr.BeregnetKapitalafkast;
  VSOIterationsBeregning(s, first, last, d);
  const double minimumFuld = pr.MinimumPersonligIndkomst;
  pr.FaktiskOensketHaevetKapitalafkast = oenske;
  VSOIterationsBeregning(s, first, last, d);
  if (Rund(minimumFuld) >= Rund(pr.MinimumPersonligIndkomst)) {
    if (inform && Rund(pr.MaksimumPersonligIndkomst - pr.KapitalafkastOverfoertPI - pr.HaevetVedrAfstaaet.V[cBeloeb7Sum] -
                       pr.HaevetVedrAfstaaetOmdannet.V[cBeloeb7Sum]) == 0)
      ShowInformation("ORIENTERING!_Da kapitalafkast ønskes opsparet,_kan der ikke hæves af årets overskud_som personlig "
                      "indkomst_(bortset fra overførsel efter § 23a).__Ønskes en del af årets overskud_beskattet som "
                      "personlig indkomst,_skal hele kapitalafkastet først hæves.");
    return;
  }
  pr.OensketPersonligIndkomst = oensket;
  pr.FaktiskOensketHaevetKapitalafkast = pr.BeregnetKapitalafkast;
  pr.KapitalafkastOverfoertPI = MinDouble(pr.FaktiskOensketHaevetKapitalafkast, kpi);
  VSOIterationsBeregning(s, first, last, d);
  pr.OensketPersonligIndkomst = pr.MinimumPersonligIndkomst;
  VSOIterationsBeregning(s, first, last, d);
  ShowInformation("Der gøres opmærksom på at ønsket hævet kapitalafkast_er ændret til beregnet kapitalafkast. Den gemte_"
                  "ønskede opsparing af kapitalafkast er ikke mulig, da_nettohævning overstiger ønsket hævet kapitalafkast.");
}

void BeregnUltimo(const TVirkSession& s, TVSOKontoOversigt& oversigt, uint8_t first, uint8_t last) {
  oversigt.fill(0);
  for (int p = first; p <= last; ++p) {
    const TVirkPersonRec& pr = s.Person(p);
    double* u = oversigt.data() + (p - 1) * cVSOKontoOversigtAntal;
    u[0] = pr.PositivtOverskud;
    u[1] = pr.HaevningEfterHensat;
    u[2] = pr.OverskudEfterHaevning;
    for (int k = 0; k < cBeloeb7Antal; ++k) u[3 + k] = pr.OpsparetOverskudPrimoEkskl.V[k] - pr.UnderskudModregnetNetto.V[k];
    u[10] = -pr.ReduktionOmdannelse;
    u[11] = -pr.AaretsHaevning;
    u[12] = pr.OpsparetOverskudFortsaettende.V[cBeloeb7Sum] + pr.FortsaettendeTilBeskatning.V[cBeloeb7Sum];
    for (int k = 0; k < cBeloeb7Antal; ++k) {
      u[13 + 2 * k] = pr.OpsparetOverskudFortsaettende.V[k];
      u[14 + 2 * k] = pr.FortsaettendeTilBeskatning.V[k];
    }
    u[27] = pr.IndskudskontoPrimoResultat;
    u[28] = -pr.ReguleringIndskudskonto;
    u[29] = pr.AaretsIndskudResultat;
    u[30] = pr.AaretsHaevning;
    u[31] = pr.IndskudskontoUltimo;
    u[32] = pr.PositivtOverskud;
    u[33] = pr.HaevetOpsparetIAlt;
    u[34] = -pr.HaevningEfterHensat;
    u[35] = pr.AaretsOpsparedeOverskudEkskl;
    u[36] = pr.AaretsHaevning;
  }
}
