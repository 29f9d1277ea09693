#include "business/printouts/viudkao.h"

#include "business/core/virkflag.h"
#include "business/core/virksession.h"
#include "business/printouts/virkafsnit.h"

namespace {

const char* const kSatser[cBeloeb5Antal] = {"34%", "32%", "30%", "28%", "25%"};

const TVirkPersonRec& P(const TVirkPrintData& d, int person) { return d.Session.Person(person); }

void Overskrift(TLinPrintLinjer& lines, const char* tekst) { MakeLin(1, tekst, AddLin(lines)); }

void Naeste(TLinPrintLinjer& lines, LinSkrivType& buf, const char* tekst, double beloeb, bool vis) {
  NextLinSkriv(vis, tekst, buf, beloeb, lines);
}

void Afkastgrundlag(TLinPrintLinjer& lines, const char* overskrift, double erhverv, double finansielle,
                    double kreditorer, const char* total, double grundlag) {
  LinSkrivType buf;
  Overskrift(lines, overskrift);
  SetLinSkriv("Erhvervsmæssige aktiver", buf, erhverv);
  Naeste(lines, buf, "Finansielle aktiver", -finansielle, IsNonZeroAmount(finansielle));
  Naeste(lines, buf, "Varekreditorer", -kreditorer, IsNonZeroAmount(kreditorer));
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, total, AddLin(lines), grundlag);
}

double Item(const TKAOSpec& s, int nr) { return s.Get(nr - 1); }

// Kapital and Aktiver: the specification's sums of KAOSpecSums.
void Specifikation(TLinPrintLinjer& lines, const char* overskrift, const TKAOSpec& s, double kapital, double aktiver) {
  Overskrift(lines, overskrift);
  // The units digit empties a column: 1 the first, 2 the second.
  MakeLin2Tal(31, "Værdi af ejendom", AddLin(lines), 0, Item(s, 1));
  MakeLin2Tal(31, "Værdi af bil", AddLin(lines), 0, Item(s, 2));
  MakeLin2Tal(31, "Driftsmidler", AddLin(lines), 0, Item(s, 3));
  MakeLin2Tal(31, "Finansielle aktiver", AddLin(lines), 0, Item(s, 4));
  MakeLin2Tal(32, "Varedebitorer", AddLin(lines), Item(s, 5), 0);
  MakeLin2Tal(32, "Varelager", AddLin(lines), Item(s, 6), 0);
  MakeLin2Tal(42, "Nettoværdi af igangværende arbejde", AddLin(lines), Item(s, 7), 0);
  MakeLin2Tal(52, "", AddLin(lines), kapital, 0);
  // The stored net working capital, as the specification form keeps it (never below 0).
  MakeLin2Tal(53, "Varekreditorer", AddLin(lines), -Item(s, 8), Item(s, 9));
  MakeLin2Tal(41, "Øvrige aktiver", AddLin(lines), 0, Item(s, 10));
  MakeLin2Tal(61, "Erhvervsmæssige aktiver ialt", AddLin(lines), 0, aktiver);
}

// One line per rate that is not 0 kroner; one line of 0 with the bare text when none is.
void Satslinjer(TLinPrintLinjer& lines, const std::string& tekst, const double (&b)[cBeloeb5Antal]) {
  bool nogen = false;
  for (double v : b) nogen = nogen || IsNonZeroAmount(v);
  if (!nogen) {
    MakeLin1Tal(3, tekst, AddLin(lines), 0);
    return;
  }
  for (int k = 0; k < cBeloeb5Antal; ++k)
    if (IsNonZeroAmount(b[k])) MakeLin1Tal(3, tekst + " " + kSatser[k], AddLin(lines), b[k]);
}

void Kopi(const TBeloeb5& b, double (&ud)[cBeloeb5Antal]) {
  for (int k = 0; k < cBeloeb5Antal; ++k) ud[k] = b.Get(k);
}

bool NogenVises(const TVirkPrintData& d, const TBeloeb5& b) {
  for (int k = 0; k < cBeloeb5Antal; ++k)
    if (d.ShowAmountLine(b.Get(k))) return true;
  return false;
}

}  // namespace

TKAOSpecSum KAOSpecSums(const TVirkPrintData& d, int person) {
  const TVirkPersonRec& p = P(d, person);
  auto kapital = [](const TKAOSpec& s) { return Item(s, 5) + Item(s, 6) + Item(s, 7); };
  auto aktiver = [](const TKAOSpec& s) {
    return Item(s, 1) + Item(s, 2) + Item(s, 3) + Item(s, 4) + Item(s, 9) + Item(s, 10);
  };
  return {kapital(p.KAOSpecPrimo), aktiver(p.KAOSpecPrimo), kapital(p.KAOSpecUltimo), aktiver(p.KAOSpecUltimo)};
}

bool HasKonjReservePrimo(const TVirkPrintData& d, int person) { return NogenVises(d, P(d, person).KonjHenlPrimo); }

bool HasKonjRecognised(const TVirkPrintData& d, int person) { return NogenVises(d, P(d, person).IndtaegtsfoertKonj); }

void AddKAOCapitalBasePrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Afkastgrundlag(lines, "KAPITALAFKASTGRUNDLAG PRIMO", p.KAOErhvervsaktiverPrimo, p.KAOFinansielleAktiverPrimo,
                 p.KAOVarekreditorerPrimo, "Afkastgrundlag primo", p.KAOAfkastgrundlagPrimo);
}

void AddKAOSpecPrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!p.KAOSpecPrimoAngivet) return;
  const TKAOSpecSum sum = KAOSpecSums(d, person);
  Specifikation(lines, "SPECIFIKATION TIL KAPITALAFKASTGRUNDLAG PRIMO", p.KAOSpecPrimo, sum.ArbejdskapitalPrimo,
                sum.AktiverPrimo);
}

void AddKAOCapitalIncomeOutsideSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "KAPITALINDKOMST UDEN FOR VIRKSOMHED");
  MakeLin1Tal(3, "Kapitalindkomst uden for virksomhed", AddLin(lines), p.KapitalindkomstUdenforVirk);
  if (IsNonZeroAmount(p.HerafSkibsvirksomhed))
    MakeLin1Tal(3, "Heraf kapitalindkomst vedr. skibsvirksomhed", AddLin(lines), p.HerafSkibsvirksomhed);
  // Only a married couple living together at year end shares the capital return.
  if (!IsParFaellesKAO(d.Session)) return;
  const TVirkPersonRec& a = P(d, 3 - person);
  MakeLin1Tal(3, "Kapitalindkomst uden for virksomhed ægtefælle", AddLin(lines), a.KapitalindkomstUdenforVirk);
  if (IsNonZeroAmount(a.HerafSkibsvirksomhed))
    MakeLin1Tal(3, "Heraf kapitalindkomst vedr. skibsvirksomhed ægtefælle", AddLin(lines), a.HerafSkibsvirksomhed);
}

void AddKAOCapitalBaseUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Afkastgrundlag(lines, "KAPITALAFKASTGRUNDLAG ULTIMO", p.KAOErhvervsaktiverUltimo, p.KAOFinansielleAktiverUltimo,
                 p.KAOVarekreditorerUltimo, "Afkastgrundlag ultimo", p.KAOAfkastgrundlagUltimo);
}

void AddKAOSpecUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!p.KAOSpecUltimoAngivet) return;
  const TKAOSpecSum sum = KAOSpecSums(d, person);
  Specifikation(lines, "SPECIFIKATION TIL KAPITALAFKASTGRUNDLAG ULTIMO", p.KAOSpecUltimo, sum.ArbejdskapitalUltimo,
                sum.AktiverUltimo);
}

void AddKonjReservePrimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasKonjReservePrimo(d, person)) return;
  double b[cBeloeb5Antal];
  Kopi(P(d, person).KonjHenlPrimo, b);
  Overskrift(lines, "KONJUNKTURUDLIGNINGSHENLÆGGELSE PRIMO");
  Satslinjer(lines, "Konjunkturudligningshenlæggelse primo", b);
}

void AddKonjAllocationSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.HenlaeggelseKonjunktur)) return;
  Overskrift(lines, "ÅRETS HENLÆGGELSE TIL KONJUNKTURUDLIGNING");
  MakeLin1Tal(3, "Overskud før renter og henlæggelse", AddLin(lines), p.OverskudFoerRenterOgHenlaeggelse);
  MakeLin1Tal(3, "Henlæggelse til konjunkturudligning", AddLin(lines), p.HenlaeggelseKonjunktur);
}

void AddKonjRecognisedSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasKonjRecognised(d, person)) return;
  double b[cBeloeb5Antal];
  Kopi(P(d, person).IndtaegtsfoertKonj, b);
  Overskrift(lines, "INDTÆGTSFØRT KONJUNKTURUDLIGNINGSHENLÆGGELSE");
  Satslinjer(lines, "Indtægtsført konjunkturudligningshenlæggelse", b);
}

void AddKonjReserveUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  double b[cBeloeb5Antal];
  for (int k = 0; k < cBeloeb5Antal; ++k) b[k] = P(d, person).KonjHenlUltimo[k];
  double total = 0;
  for (double v : b) total += v;
  Overskrift(lines, "KONJUNKTURUDLIGNINGSHENLÆGGELSE ULTIMO");
  if (!IsNonZeroAmount(total)) {
    // Rates that cancel out still leave nothing in reserve.
    MakeLin1Tal(3, "Konjunkturudligningshenlæggelse ultimo", AddLin(lines), 0);
    return;
  }
  Satslinjer(lines, "Konjunkturudligningshenlæggelse ultimo", b);
}

void AddKAOCapitalReturnSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "BEREGNING AF KAPITALAFKAST");
  MakeLin1Tal(3, "Afkastgrundlag primo", AddLin(lines), p.KAOAfkastgrundlagPrimo);
  if (d.ShowAmountLine(p.ForeloebigtKapitalafkast)) {
    MakeLin1Tal(3, ProvisionalCapitalReturnText(p), AddLin(lines), p.ForeloebigtKapitalafkast);
    MakeLin(2, "Begrænset til den største talmæssige værdi af:", AddLin(lines));
    MakeLin1Tal(3, "Årets positive personlige nettoindkomst fra virksomheden", AddLin(lines),
                p.BegraensetAaretsOverskud);
    MakeLin1Tal(3, "Årets negative nettokapitalindkomst", AddLin(lines), p.AaretsNegativeNettokapitalindkomst);
  }
  // The KAO computation stores the computed capital return here.
  MakeLin1Tal(5, "Beregnet kapitalafkast", AddLin(lines), p.FaktiskOensketHaevetKapitalafkast);
  AddCapitalReturnTransferLines(d, person, lines);
}

void AddKAOPersonalIncomeResultSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  LinSkrivType buf;
  Overskrift(lines, "OPGØRELSE AF ÅRETS RESULTAT, DER ER PERSONLIG INDKOMST");
  SetLinSkriv("Overskud før renter og henlæggelse", buf, p.OverskudFoerRenterOgHenlaeggelse);
  Naeste(lines, buf, "Henlæggelse til konjunkturudligning", -p.HenlaeggelseKonjunktur,
         d.ShowAmountLine(p.HenlaeggelseKonjunktur));
  Naeste(lines, buf, "Overført til medarbejdende ægtefælle", -p.OverfoertMedarbejdendeAegtefaelle,
         IsNonZeroAmount(p.OverfoertMedarbejdendeAegtefaelle));
  Naeste(lines, buf, "Kapitalafkast", -p.KapitalafkastPI, d.ShowAmountLine(p.KapitalafkastPI));
  const double anden = p.HovedtalSum.Get(htAndenKapitalindkomst);
  Naeste(lines, buf, "Anden kapitalindkomst", -anden, IsNonZeroAmount(anden));
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Årets resultat, der er personlig indkomst", AddLin(lines), p.ResterendeOverskud);
}

void PrintKAOInformation(TVirkBlockWriter& w, int, int person) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  const struct {
    void (*Section)(const TVirkPrintData&, int, TLinPrintLinjer&);
    uint8_t Layout;
  } kSektioner[] = {{AddKAOCapitalBasePrimoSection, 1}, {AddKAOSpecPrimoSection, 5},
                    {AddKAOCapitalIncomeOutsideSection, 1}, {AddKAOCapitalBaseUltimoSection, 1},
                    {AddKAOSpecUltimoSection, 5}};
  for (const auto& s : kSektioner) {
    s.Section(w.Data, person, lines);
    w.PrintLinBlock(s.Layout, 0, person, start, lines, 4);
  }
}

void PrintKAOProfitDisposal(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(person, 5,
                        {AddKonjReservePrimoSection, AddKonjAllocationSection, AddSpouseTransferLines,
                         AddKonjRecognisedSection, AddKonjReserveUltimoSection, AddKAOCapitalReturnSection,
                         AddKAOPersonalIncomeResultSection, AddPersonalIncomeSection, AddCapitalIncomeSection,
                         AddDeductionSection, AddTaxableIncomeSection, AddBusinessTaxSection});
}
