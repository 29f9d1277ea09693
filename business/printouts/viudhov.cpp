#include "business/printouts/viudhov.h"

#include "business/core/virksession.h"

namespace {

// A copy of the business's key figures, or of the person's totals for business 0.
THovedtalBlok Kilde(const TVirkPrintData& d, int virk, int person) {
  if (virk != 0) return d.Session.Virk(virk).Hovedtal;
  return d.Session.Person(person).HovedtalSum;
}

double KF(const THovedtalBlok& kf, int nr) { return kf.Get(nr - 1); }

}  // namespace

bool HasExtraordinaryIncome(const TVirkPrintData& d, const THovedtalBlok& kf) {
  return d.ShowAmountLine(KF(kf, 12)) || d.ShowAmountLine(KF(kf, 13));
}

void AddHovedtalResultSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const THovedtalBlok kf = Kilde(d, virk, person);
  const bool ekstra = HasExtraordinaryIncome(d, kf);
  LinSkrivType buf;
  MakeLin(1, "RESULTATOPGØRELSE", AddLin(lines));
  SetLinSkriv(std::string("Resultat før renter") + (ekstra ? " og ekstraordinær indkomst" : ""), buf, KF(kf, 1));
  const std::string suffiks = ekstra ? " før ekstraordinær indkomst" : "";
  const std::pair<const char*, double> poster[] = {{"Renteindtægter", KF(kf, 2)},
                                                   {"Renteudgifter", -KF(kf, 3)},
                                                   {"Valutakursregulering", KF(kf, 4)},
                                                   {"Andre finansieringsposter", KF(kf, 5)}};
  for (const auto& [tekst, beloeb] : poster) {
    if (!d.ShowAmountLine(beloeb)) continue;
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv(tekst, buf, beloeb);
  }
  if (d.ShowAmountLine(KF(kf, 7))) {
    FlushLinSkriv(4, buf, lines);
    SetLinSkriv("Resultat" + suffiks, buf, KF(kf, 6));
    FlushLinSkriv(5, buf, lines);
    SetLinSkriv("Kontingent til arbejdsgiverforening", buf, KF(kf, 7));
  }
  FlushLinSkriv(4, buf, lines);
  SetLinSkriv("Skattemæssigt resultat" + suffiks, buf, KF(kf, 8));
  FlushLinSkriv(6, buf, lines);
}

void AddHovedtalExtraordinarySection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const THovedtalBlok kf = Kilde(d, virk, person);
  if (!HasExtraordinaryIncome(d, kf)) return;
  MakeLin(1, "EKSTRAORDINÆR INDKOMST", AddLin(lines));
  if (d.ShowAmountLine(KF(kf, 12))) MakeLin1Tal(3, "Anden kapitalindkomst", AddLin(lines), KF(kf, 12));
  if (d.ShowAmountLine(KF(kf, 13)))
    MakeLin1Tal(3, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab", AddLin(lines),
                KF(kf, 13));
}

void AddHovedtalBalanceSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const THovedtalBlok kf = Kilde(d, virk, person);
  MakeLin(1, "FORMUEOPGØRELSE", AddLin(lines));
  if (d.ShowAmountLine(KF(kf, 10))) {
    MakeLin1Tal(3, "Skattemæssigt indestående efter modregning af mellemregning med indehaver", AddLin(lines),
                KF(kf, 9));
    MakeLin1Tal(4, "Mellemregningskonto med indehaver", AddLin(lines), KF(kf, 10));
  }
  MakeLin1Tal(6, "Skattemæssigt indestående i virksomhed", AddLin(lines), KF(kf, 11));
}
