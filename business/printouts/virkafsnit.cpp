#include "business/printouts/virkafsnit.h"

#include "business/core/virksession.h"
#include "data/virkrecord.h"

namespace {

const char* const kSatsTekst7[cBeloeb7Antal] = {"50%", "38%", "34%", "32%", "30%", "28%", "25%"};
const char* const kSatsTekst5[cBeloeb5Antal] = {"34%", "32%", "30%", "28%", "25%"};

const TVirkPersonRec& P(const TVirkPrintData& d, int person) { return d.Session.Person(person); }

double Total(const TBeloeb7& b) { return b.Get(cBeloeb7Sum); }

void Overskrift(TLinPrintLinjer& lines, const char* tekst) { MakeLin1Tal(1, tekst, AddLin(lines), 0); }

// Each rate's line: Foer + the rate + Efter.
void Satslinjer(const TVirkPrintData&, const TBeloeb7& b, const std::string& foer, const std::string& efter,
                TLinPrintLinjer& lines, LinSkrivType& buf) {
  if (!IsNonZeroAmount(Total(b))) return;
  for (int k = 0; k < cBeloeb7Antal; ++k) {
    const double v = b.Get(k);
    if (!IsNonZeroAmount(v)) continue;
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv(foer + kSatsTekst7[k] + efter, buf, v);
  }
}

}  // namespace

const char* RateText7(int k) { return kSatsTekst7[k]; }

void AddTaxableProfitLines(TLinPrintLinjer& lines, double resultat, double overfoert, double underskudsmodregning,
                           double total) {
  LinSkrivType buf;
  Overskrift(lines, "ÅRETS SKATTEPLIGTIGE OVERSKUD");
  SetLinSkriv("Skattemæssigt resultat", buf, resultat);
  NextLinSkriv(IsNonZeroAmount(overfoert), "Overført til medarbejdende ægtefælle", buf, -overfoert, lines);
  NextLinSkriv(IsNonZeroAmount(underskudsmodregning), "Hævet opsparet overskud ved underskudsmodregning", buf,
               underskudsmodregning, lines);
  EndLinSkriv("Årets skattepligtige overskud", buf, total, lines);
}

std::string ProvisionalCapitalReturnText(const TVirkPersonRec& p) {
  return std::string("Foreløbigt kapitalafkast ") + "4" + "% heraf" + " (forholdstal " + p.KapitalafkastPeriode.Get() +
         ")";
}

void AddCapitalReturnTransferLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.KapitalafkastOverfoertPI)) return;
  LinSkrivType buf;
  SetLinSkriv("Heraf overført til personlig indkomst", buf, p.KapitalafkastOverfoertPI);
  if (IsNonZeroAmount(p.KapitalafkastOverfoertPI)) EndLinSkriv("Kapitalafkast", buf, p.KapitalafkastPI, lines);
  else FlushLinSkriv(3, buf, lines);
}

void AddWithdrawnSavedProfitLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).HaevetOpsparetOverskudInkl, "Hævet opsparet overskud inkl. ", " virksomhedsskat", lines,
             buf);
}

void AddWithdrawnDisposed2008Lines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).HaevetVedrAfstaaet,
             "Hævet opsparet overskud vedr. afstået virksomhed " + VirkYearText(-1) + " (", ")", lines, buf);
}

void AddWithdrawnDisposed2009Lines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).HaevetVedrAfstaaetOmdannet,
             "Hævet opsparet overskud vedr. afstået/omdannet virksomhed " + VirkYearText() + " (", ")", lines, buf);
}

void AddLossOffsetTaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).VirksomhedsskatUnderskudModregnet,
             "Virksomhedsskat vedr. underskud modregnet i opsparet overskud (", ")", lines, buf);
}

void AddWithdrawnTaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).VirksomhedsskatHaevetOpsparet, "Virksomhedsskat af hævet opsparet overskud (", ")",
             lines, buf);
}

void AddDisposed2008TaxLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, LinSkrivType& buf) {
  Satslinjer(d, P(d, person).VirksomhedsskatAfstaaet,
             "Virksomhedsskat vedr. afstået virksomhed " + VirkYearText(-1) + " (", ")", lines, buf);
}

void AddSpouseTransferLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.OverfoertMedarbejdendeAegtefaelle)) return;
  Overskrift(lines, "MEDARBEJDENDE ÆGTEFÆLLE");
  MakeLin1Tal(3, p.Ordning == cOrdningKAO ? "Overskud før renter og efter henlæggelse" : "Overskud før renter",
              AddLin(lines), p.SkattepligtigIndkomstFoerRenter);
  MakeLin1Tal(3, "Overført til medarbejdende ægtefælle", AddLin(lines), p.OverfoertMedarbejdendeAegtefaelle);
}

bool HasPersonalIncomeSection(const TVirkPrintData& d, int person) {
  const TVirkPersonRec& p = P(d, person);
  if (d.ShowAmountLine(p.ResterendeOverskud) || IsNonZeroAmount(Total(p.HaevetOpsparetOverskudInkl)) ||
      IsNonZeroAmount(Total(p.HaevetVedrAfstaaet)) || IsNonZeroAmount(p.IndkomstMedarbejdendeAegtefaelle))
    return true;
  if (p.Ordning == cOrdningVSO &&
      (IsNonZeroAmount(Total(p.HaevetVedrAfstaaetOmdannet)) || IsNonZeroAmount(p.Rentekorrektion)))
    return true;
  return p.Ordning == cOrdningKAO && IsNonZeroAmount(p.IndtaegtsfoertKonjResultat.Get(cBeloeb5Sum));
}

void AddPersonalIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasPersonalIncomeSection(d, person)) return;
  const TVirkPersonRec& p = P(d, person);
  const bool vso = p.Ordning == cOrdningVSO;
  LinSkrivType buf;
  Overskrift(lines, "PERSONLIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG MV.");
  if (d.ShowAmountLine(p.ResterendeOverskud))
    SetLinSkriv(vso ? "Hævet af årets overskud" : "Årets resultat", buf, p.ResterendeOverskud);
  const double konj = p.IndtaegtsfoertKonjResultat.Get(cBeloeb5Sum);
  if (p.Ordning == cOrdningKAO && IsNonZeroAmount(konj)) {
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv("Indtægtsført konjunkturudligningshenlæggelse", buf, konj);
  }
  AddWithdrawnSavedProfitLines(d, person, lines, buf);
  AddWithdrawnDisposed2008Lines(d, person, lines, buf);
  if (vso) AddWithdrawnDisposed2009Lines(d, person, lines, buf);
  const bool aegtefaelle = IsNonZeroAmount(p.IndkomstMedarbejdendeAegtefaelle);
  const bool rente = vso && IsNonZeroAmount(p.Rentekorrektion);
  if (aegtefaelle || rente) {
    FlushLinSkriv(4, buf, lines);
    MakeLin1Tal(5, "Personlig indkomst fra virksomhed før AM-bidrag mv.", AddLin(lines),
                p.PersonligIndkomstFoerRentekorrektion);
    if (aegtefaelle)
      SetLinSkriv("Indkomst som medarbejdende ægtefælle før AM-bidrag mv.", buf, p.IndkomstMedarbejdendeAegtefaelle);
    if (rente) {
      FlushLinSkriv(3, buf, lines);
      SetLinSkriv("Rentekorrektion", buf, p.Rentekorrektion);
    }
  }
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Personlig indkomst fra virksomhed i alt før AM-bidrag mv.", AddLin(lines),
              p.PersonligIndkomstVirksomhed);
}

bool HasCapitalIncomeSection(const TVirkPrintData& d, int person) {
  const TVirkPersonRec& p = P(d, person);
  const uint8_t o = p.Ordning;
  if ((o == cOrdningVSO || o == cOrdningKAO) && d.ShowAmountLine(p.KapitalafkastPI)) return true;
  if (o == cOrdningVSO &&
      (d.ShowAmountLine(p.RentekorrektionKapitalindkomst) || d.ShowAmountLine(p.KapitalafkastTilAegtefaelle)))
    return true;
  if ((o == cOrdningKAO || o == cOrdningPSL) &&
      (d.ShowAmountLine(p.KapRenteindtaegter) || d.ShowAmountLine(p.KapRenteudgifter)))
    return true;
  return IsNonZeroAmount(p.KapitalafkastFraAegtefaelle) || IsNonZeroAmount(p.EkstraordinaerKapitalindkomst);
}

void AddCapitalIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasCapitalIncomeSection(d, person)) return;
  const TVirkPersonRec& p = P(d, person);
  const uint8_t o = p.Ordning;
  LinSkrivType buf;
  auto linje = [&](bool med, const char* tekst, double v) {
    if (!med) return;
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv(tekst, buf, v);
  };
  Overskrift(lines, "KAPITALINDKOMST FRA VIRKSOMHED");
  linje((o == cOrdningVSO || o == cOrdningKAO) && d.ShowAmountLine(p.KapitalafkastPI), "Kapitalafkast",
        p.KapitalafkastPI);
  linje(o == cOrdningVSO && d.ShowAmountLine(p.RentekorrektionKapitalindkomst), "Rentekorrektion",
        p.RentekorrektionKapitalindkomst);
  const bool kapRenter = o == cOrdningKAO || o == cOrdningPSL;
  linje(kapRenter && d.ShowAmountLine(p.KapRenteindtaegter), "Renteindtægter", p.KapRenteindtaegter);
  linje(kapRenter && d.ShowAmountLine(p.KapRenteudgifter), "Renteudgifter", -p.KapRenteudgifter);
  linje(o == cOrdningVSO && d.ShowAmountLine(p.KapitalafkastTilAegtefaelle), "Kapitalafkast overført til ægtefælle",
        p.KapitalafkastTilAegtefaelle);
  linje(IsNonZeroAmount(p.KapitalafkastFraAegtefaelle), "Kapitalafkast overført fra ægtefælle",
        p.KapitalafkastFraAegtefaelle);
  linje(IsNonZeroAmount(p.EkstraordinaerKapitalindkomst), "Ekstraordinær kapitalindkomst",
        p.EkstraordinaerKapitalindkomst);
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Kapitalindkomst fra virksomhed i alt", AddLin(lines), p.KapitalindkomstVirksomhed);
}

void AddDeductionSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const double kontingent = P(d, person).KontingentArbejdsgiverforening();
  if (!d.ShowAmountLine(kontingent)) return;
  Overskrift(lines, "LIGNINGSMÆSSIGE FRADRAG FRA VIRKSOMHED");
  MakeLin1Tal(6, "Kontingent til arbejdsgiverforening", AddLin(lines), kontingent);
}

void AddTaxableIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  LinSkrivType buf;
  Overskrift(lines, "SKATTEPLIGTIG INDKOMST FRA VIRKSOMHED FØR AM-BIDRAG MV.");
  const std::pair<const char*, double> poster[] = {{"Personlig indkomst", p.PersonligIndkomstVirksomhed},
                                                   {"Kapitalindkomst", p.KapitalindkomstVirksomhed},
                                                   {"Ligningsmæssige fradrag", -p.KontingentArbejdsgiverforening()}};
  for (const auto& [tekst, v] : poster) {
    if (!d.ShowAmountLine(v)) continue;
    FlushLinSkriv(3, buf, lines);
    SetLinSkriv(tekst, buf, v);
  }
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Skattepligtig indkomst fra virksomhed i alt", AddLin(lines), p.SkattepligtigIndkomstVirksomhed);
}

bool HasBusinessTaxSection(const TVirkPrintData& d, int person) {
  const TVirkPersonRec& p = P(d, person);
  if (p.Ordning == cOrdningVSO &&
      (d.ShowAmountLine(p.BeregnetVirksomhedsskat) || IsNonZeroAmount(Total(p.VirksomhedsskatUnderskudModregnet)) ||
       IsNonZeroAmount(Total(p.VirksomhedsskatAfstaaetOmdannet))))
    return true;
  if (p.Ordning == cOrdningKAO &&
      (d.ShowAmountLine(p.KonjZediHenlaeggelse) || IsNonZeroAmount(p.KonjZediIndtaegtsfoert.Get(cBeloeb5Sum))))
    return true;
  return IsNonZeroAmount(Total(p.VirksomhedsskatHaevetOpsparet)) || IsNonZeroAmount(Total(p.VirksomhedsskatAfstaaet));
}

void AddBusinessTaxSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasBusinessTaxSection(d, person)) return;
  const TVirkPersonRec& p = P(d, person);
  LinSkrivType buf;
  Overskrift(lines, "VIRKSOMHEDSSKAT");
  if (p.Ordning == cOrdningVSO) {
    if (d.ShowAmountLine(p.BeregnetVirksomhedsskat))
      SetLinSkriv("Virksomhedsskat af årets opsparede overskud", buf, p.BeregnetVirksomhedsskat);
    AddLossOffsetTaxLines(d, person, lines, buf);
  } else if (p.Ordning == cOrdningKAO) {
    if (d.ShowAmountLine(p.KonjZediHenlaeggelse))
      SetLinSkriv("Konjunkturudligningsskat af årets henlæggelse", buf, p.KonjZediHenlaeggelse);
    for (int k = 0; k < cBeloeb5Antal; ++k) {
      const double v = p.KonjZediIndtaegtsfoert.Get(k);
      if (!IsNonZeroAmount(v)) continue;
      FlushLinSkriv(3, buf, lines);
      SetLinSkriv(std::string("Konjunkturudligningsskat af indtægtsført henlæggelse (") + kSatsTekst5[k] + ")", buf,
                  v);
    }
  }
  AddWithdrawnTaxLines(d, person, lines, buf);
  AddDisposed2008TaxLines(d, person, lines, buf);
  if (p.Ordning == cOrdningVSO)
    Satslinjer(d, p.VirksomhedsskatAfstaaetOmdannet,
               "Virksomhedsskat vedr. afstået/omdannet virksomhed " + VirkYearText() + " (", ")", lines, buf);
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Virksomhedsskat i alt", AddLin(lines), p.VirksomhedsskatIAlt);
}
