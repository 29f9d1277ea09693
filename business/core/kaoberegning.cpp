// The KAO computation.
#include "business/core/kaoberegning.h"

#include <string>

#include "base/numdate.h"
#include "business/core/pslberegning.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"

namespace {

constexpr double cKapitalafkastSats = 0.04;
constexpr double cMindsteHenlaeggelse = 5000;

double Rund(double x) { return RoundByRule(rrHalfAwayFromZero, x); }
std::string PersonNr(int person) { return FormatAmount(2, 0, false, person); }

double Foreloebigt(const TVirkPersonRec& pr) {
  return MaxDouble(pr.KAOAfkastgrundlagPrimo * pr.KAOMaaneder / 12, 0) * cKapitalafkastSats;
}

}  // namespace

bool OphoererTotalt(const TVirkSession& s, int p) {
  return IsAlleVirkOmdannet100(s, p) || IsAlleVirkAfvikletBlandet(s, p) || IsAlleVirkAfstaaet100(s, p);
}

double NettoKapitalindkomstVirk(const TVirkSession& s, int person) {
  const TVirkPersonRec& pr = s.Person(person);
  return pr.Renteindtaegter + pr.HovedtalSum.V[htAndenKapitalindkomst] + pr.HovedtalSum.V[htUdlodningInvestering] -
         pr.Renteudgifter;
}

double NegativNettokapitalindkomst(const TVirkSession& s, uint8_t first, uint8_t last) {
  double udenfor, skib, sum = 0;
  if (IsParFaellesKAO(s)) {
    udenfor = s.Person(1).KapitalindkomstUdenforVirk + s.Person(2).KapitalindkomstUdenforVirk;
    skib = s.Person(1).HerafSkibsvirksomhed + s.Person(2).HerafSkibsvirksomhed;
    uint8_t pf = 0, pl = 0;
    if (GetPSLPersoner(s, pf, pl)) sum = NettoKapitalindkomstVirk(s, pf);
  } else {
    udenfor = s.Person(first).KapitalindkomstUdenforVirk;
    skib = s.Person(first).HerafSkibsvirksomhed;
  }
  for (int p = first; p <= last; ++p) sum += NettoKapitalindkomstVirk(s, p);
  return -MinDouble(udenfor + sum - MinDouble(skib, 0), 0);
}

void HentPSLResultatTilKAO(TVirkSession& s, int q) {
  if (!IsPSLPersonGift(s, q)) return;
  TVirkPersonRec& pr = s.Person(q);
  if (pr.DispositionGodkendt)
    pr.BegraensetAaretsOverskud = pr.ResterendeOverskud;
  else
    ShowInformation("Overskudsdisponering for person" + PersonNr(q) +
                    " (PSL)_skal gennemføres først for at få en_korrekt beregning for KAO.");
}

void PrepareKAOBeregning(TVirkSession& s, uint8_t first, uint8_t last) {
  PrepareDispositionResultat(s, first, last);
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const THovedtalBlok& h = pr.HovedtalSum;
    pr.KonjHenlPrimo.V[cBeloeb5Sum] = SumBeloeb5(pr.KonjHenlPrimo);
    pr.OverskudFoerRenterOgHenlaeggelse =
        h.V[htResultatFoerRenter] + pr.KontingentArbejdsgiverforening() + h.V[htAndenKapitalindkomst];
    pr.AfkastgrundlagPrimoHerefter = pr.KAOAfkastgrundlagPrimo;
    pr.KapitalafkastPeriode.Set((FormatAmount(2, 0, false, pr.KAOMaaneder) + "/12").substr(0, 5));
    pr.KapRenteindtaegter = pr.Renteindtaegter;
    pr.KapRenteudgifter = pr.Renteudgifter;
    pr.EkstraordinaerKapitalindkomst = h.V[htAndenKapitalindkomst] + h.V[htUdlodningInvestering];
    // Saved profit of earlier VSO years is taxed as personal income, grossed up, its tax credited.
    BeregnBruttoBeloeb7(pr.OpsparetOverskudPrimo, pr.HaevetOpsparetOverskudInkl);
    RoundBeloeb7(pr.HaevetOpsparetOverskudInkl);
    BeregnVirkZedi7(pr.HaevetOpsparetOverskudInkl, pr.VirksomhedsskatHaevetOpsparet);
    RoundBeloeb7(pr.VirksomhedsskatHaevetOpsparet);
  }
  if (IsParFaellesKAO(s)) {
    if (first == 1) {
      s.Person(1).AaretsNegativeNettokapitalindkomst = NegativNettokapitalindkomst(s, first, last);
      s.Person(2).AaretsNegativeNettokapitalindkomst = 0;
    } else if (last == 2) {
      s.Person(2).AaretsNegativeNettokapitalindkomst = NegativNettokapitalindkomst(s, first, last);
      s.Person(1).AaretsNegativeNettokapitalindkomst = 0;
    }
    if (first == 2) HentPSLResultatTilKAO(s, 1);
    if (last == 1) HentPSLResultatTilKAO(s, 2);
  } else {
    for (int p = first; p <= last; ++p)
      s.Person(p).AaretsNegativeNettokapitalindkomst = NegativNettokapitalindkomst(s, static_cast<uint8_t>(p), static_cast<uint8_t>(p));
  }
  FordelIndtaegtsfoertKonj(s, first, last);
}

void KAOOrienteringer(const TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    const TVirkPersonRec& pr = s.Person(p);
    if (OphoererTotalt(s, p)) {
      ShowInformation("Person" + PersonNr(p) + " kan ikke henlægge til konjunkturudligning,_" +
                      "da virksomheden sælges/omdannes 100 %__Konj.henl. primo skal til beskatning i afståelsesåret.");
      continue;
    }
    const std::string frist = " skal hæves senest_i det 10. indkomstår efter henlæggelsesårets udløb,"
                              "_jf. virksomhedsskattelovens § 22b, stk. 4.";
    if (pr.KonjHenlPrimo.V[0] > 0)
      ShowAdvarsel("Henlæggelse til konjunkturudligning, 34% for person" + PersonNr(p) + frist +
                   "__Henlæggelse på 34% kontoen skulle således hæves senest 2008.");
    if (pr.KonjHenlPrimo.V[1] > 0)
      ShowAdvarsel("Henlæggelse til konjunkturudligning, 32% for person" + PersonNr(p) + frist +
                   "__Henlæggelse på 32% kontoen skal således hæves 2009-2010.");
  }
}

void PrepareKAOMedOrientering(TVirkSession& s, uint8_t first, uint8_t last) {
  KAOOrienteringer(s, first, last);
  PrepareKAOBeregning(s, first, last);
}

void FordelIndtaegtsfoertKonj(TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    TBeloeb5& t = pr.IndtaegtsfoertKonj;
    const TBeloeb5& primo = pr.KonjHenlPrimo;
    if (OphoererTotalt(s, p)) {
      CopyBeloeb5(primo, t);
      pr.HenlaeggelseKonjunktur = 0;
      continue;
    }
    // The oldest rate first: what exceeds a reserve moves on to the next rate; beyond the 25 %
    // reserve it is dropped.
    for (int k = 0; k < cBeloeb5Antal - 1; ++k)
      if (t.V[k] > primo.V[k]) {
        t.V[k + 1] += t.V[k] - primo.V[k];
        t.V[k] = primo.V[k];
      }
    if (t.V[cBeloeb5Antal - 1] > primo.V[cBeloeb5Antal - 1]) t.V[cBeloeb5Antal - 1] = primo.V[cBeloeb5Antal - 1];
    // A younger rate only once the older ones are taken in full.
    for (int k = 0; k < cBeloeb5Antal - 1; ++k)
      if (t.V[k] < primo.V[k])
        for (int j = k + 1; j < cBeloeb5Antal; ++j) t.V[j] = 0;
    t.V[cBeloeb5Sum] = SumBeloeb5(t);
    if (t.V[cBeloeb5Sum] > 0 || pr.HenlaeggelseKonjunktur < cMindsteHenlaeggelse) pr.HenlaeggelseKonjunktur = 0;
  }
}

void CalcKAO(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag) {
  FordelIndtaegtsfoertKonj(s, first, last);
  for (int d = first; d <= last; ++d) {
    TVirkPersonRec& pr = s.Person(d);
    const THovedtalBlok& h = pr.HovedtalSum;
    pr.SkattepligtigIndkomstFoerRenter = h.V[htResultatFoerRenter] + pr.KontingentArbejdsgiverforening() +
                                         h.V[htAndenKapitalindkomst] - pr.HenlaeggelseKonjunktur +
                                         pr.IndtaegtsfoertKonj.V[cBeloeb5Sum];
    if (!formFlag) CapOverfoertMedarbejdendeLige(s, d);
    CapOverfoertMedarbejdende(s, d);
    pr.BegraensetAaretsOverskud = pr.SkattepligtigIndkomstFoerRenter - h.V[htAndenKapitalindkomst] -
                                  pr.OverfoertMedarbejdendeAegtefaelle + pr.HaevetOpsparetOverskudPI() +
                                  pr.HaevetVedrAfstaaet.V[cBeloeb7Sum];
    if (IsPSLPersonGift(s, 3 - d)) {
      const TVirkPersonRec& a = s.Person(3 - d);
      pr.BegraensetAaretsOverskud += a.BegraensetAaretsOverskud + a.HaevetOpsparetOverskudPI() + a.HaevetVedrAfstaaet.V[cBeloeb7Sum];
    }
    CapIndkomstMedarbejdende(s, d);
  }
  if (IsParFaellesKAO(s)) {
    long double sumOverskud = 0, sumForeloebigt = 0;
    for (int p = first; p <= last; ++p) {
      TVirkPersonRec& pr = s.Person(p);
      pr.ForeloebigtKapitalafkast = Foreloebigt(pr);
      sumOverskud += pr.BegraensetAaretsOverskud;
      sumForeloebigt += pr.ForeloebigtKapitalafkast;
    }
    const double loft = Rund(MaxDouble(MaxDouble(static_cast<double>(sumOverskud), 0), NegativNettokapitalindkomst(s, first, last)));
    for (int p = first; p <= last; ++p) {
      TVirkPersonRec& pr = s.Person(p);
      // The shared limit in proportion to the provisional capital returns.
      if (sumForeloebigt > 0)
        pr.FaktiskOensketHaevetKapitalafkast =
            static_cast<double>(static_cast<long double>(pr.ForeloebigtKapitalafkast) * loft / sumForeloebigt);
      pr.FaktiskOensketHaevetKapitalafkast = Rund(MinDouble(pr.FaktiskOensketHaevetKapitalafkast, pr.ForeloebigtKapitalafkast));
    }
    TVirkPersonRec &p1 = s.Person(1), &p2 = s.Person(2);
    if (first == 1 && last == 2 && p1.FaktiskOensketHaevetKapitalafkast + p2.FaktiskOensketHaevetKapitalafkast > loft)
      p2.FaktiskOensketHaevetKapitalafkast = loft - p1.FaktiskOensketHaevetKapitalafkast;
  } else {
    for (int p = first; p <= last; ++p) {
      TVirkPersonRec& pr = s.Person(p);
      pr.ForeloebigtKapitalafkast = Foreloebigt(pr);
      const double loft = MaxDouble(MaxDouble(pr.BegraensetAaretsOverskud, 0),
                                    NegativNettokapitalindkomst(s, static_cast<uint8_t>(p), static_cast<uint8_t>(p)));
      if (pr.ForeloebigtKapitalafkast > 0) pr.FaktiskOensketHaevetKapitalafkast = loft;
      pr.FaktiskOensketHaevetKapitalafkast = Rund(MinDouble(pr.FaktiskOensketHaevetKapitalafkast, pr.ForeloebigtKapitalafkast));
    }
  }
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    if (pr.FaktiskOensketHaevetKapitalafkast <= 0) pr.KapitalafkastOverfoertPI = 0;
    const double loft = MinDouble(GetKapitalafkastPILoft(), pr.FaktiskOensketHaevetKapitalafkast);
    if (pr.KapitalafkastOverfoertPI != 0 && pr.KapitalafkastOverfoertPI > loft) pr.KapitalafkastOverfoertPI = loft;
  }
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    pr.ResterendeOverskud = pr.SkattepligtigIndkomstFoerRenter - pr.HovedtalSum.V[htAndenKapitalindkomst] -
                            pr.IndtaegtsfoertKonj.V[cBeloeb5Sum] - pr.OverfoertMedarbejdendeAegtefaelle -
                            pr.FaktiskOensketHaevetKapitalafkast + pr.KapitalafkastOverfoertPI;
    CopyBeloeb5(pr.IndtaegtsfoertKonj, pr.IndtaegtsfoertKonjResultat);
    pr.KapitalafkastPI = pr.FaktiskOensketHaevetKapitalafkast - pr.KapitalafkastOverfoertPI;
    pr.KonjZediHenlaeggelse = pr.HenlaeggelseKonjunktur * cAktuelVirksomhedsskatPct / 100;
    BeregnVirkZedi5(pr.IndtaegtsfoertKonj, pr.KonjZediIndtaegtsfoert);
    pr.VirksomhedsskatIAlt = pr.VirksomhedsskatHaevetOpsparet.V[cBeloeb7Sum] + pr.VirksomhedsskatAfstaaet.V[cBeloeb7Sum] +
                             pr.KonjZediHenlaeggelse + pr.KonjZediIndtaegtsfoert.V[cBeloeb5Sum];
  }
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    for (int k = 0; k < cBeloeb5Antal; ++k) pr.KonjHenlUltimo[k] = pr.KonjHenlPrimo.V[k] - pr.IndtaegtsfoertKonj.V[k];
    pr.KonjHenlUltimo[cBeloeb5Antal - 1] += pr.HenlaeggelseKonjunktur;
  }
}

void CalcKAOMedTotaler(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag) {
  CalcKAO(s, first, last, formFlag);
  SumDispositionResultat(s);
}

bool TvungenIndtaegtsfoersel(TVirkSession& s, uint8_t first, uint8_t last, bool formFlag) {
  bool tvunget = false, hint = false;
  for (;;) {
    bool runde = false;
    for (int p = first; p <= last; ++p) {
      TVirkPersonRec& pr = s.Person(p);
      const double reserve = pr.KonjHenlPrimo.V[cBeloeb5Sum];
      if (!(reserve > 0)) continue;
      const double v = pr.HovedtalSum.V[htResultatFoerRenter] + pr.KontingentArbejdsgiverforening() -
                       pr.OverfoertMedarbejdendeAegtefaelle - pr.FaktiskOensketHaevetKapitalafkast +
                       pr.KapitalafkastOverfoertPI + pr.IndkomstMedarbejdendeAegtefaelle;
      if (v >= 0) continue;
      double behov = MinDouble(-v, reserve);
      if (!(behov > pr.IndtaegtsfoertKonj.V[cBeloeb5Sum])) continue;
      for (int k = 0; k < cBeloeb5Antal; ++k) {
        pr.IndtaegtsfoertKonj.V[k] = MinDouble(pr.KonjHenlPrimo.V[k], behov);
        behov = MaxDouble(behov - pr.IndtaegtsfoertKonj.V[k], 0);
      }
      pr.IndtaegtsfoertKonj.V[cBeloeb5Sum] = SumBeloeb5(pr.IndtaegtsfoertKonj);
      pr.HenlaeggelseKonjunktur = 0;
      if (IsBeregningTilladt(s) && GetMedarbejdendeLoft() > pr.IndkomstMedarbejdendeAegtefaelle) hint = true;
      runde = true;
    }
    if (!runde) break;
    CalcKAO(s, first, last, formFlag);
    tvunget = true;
  }
  if (tvunget) {
    ShowInformation("Der sker tvunget indtægtsførsel af henlæggelser_til konjunkturudligning, jf. § 22b, stk. 7,"
                    "_og eventuelle henlæggelser i år nulstilles.");
    if (hint)
      ShowInformation("Den tvungne indtægtsførsel af henlæggelser_kan evt. reduceres ved at øge indkomst_som "
                      "medarbejdende ægtefælle.");
  }
  return tvunget;
}

bool CalcKAOFull(TVirkSession& s, uint8_t first, uint8_t last) {
  PrepareKAOBeregning(s, first, last);
  CalcKAOMedTotaler(s, first, last, false);
  return TvungenIndtaegtsfoersel(s, first, last, false);
}

void CheckKonjHenlaeggelse25(const TVirkSession& s, int p) {
  const TVirkPersonRec& pr = s.Person(p);
  const double graense = Rund(MinDouble(MaxDouble(0.25 * (pr.HovedtalSum.V[htResultatFoerRenter] +
                                                          pr.KontingentArbejdsgiverforening() +
                                                          pr.HovedtalSum.V[htAndenKapitalindkomst]),
                                                  0),
                                        pr.HenlaeggelseKonjunktur));
  if (pr.HenlaeggelseKonjunktur > graense)
    ShowAdvarsel("Henlæggelsen for person" + PersonNr(p) + "_overstiger 25 % af overskud_før renter:" +
                 FormatAmount(17, 0, true, graense));
}
