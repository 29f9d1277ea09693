#include "business/printouts/viudvso.h"

#include <cmath>
#include <cstring>

#include "base/numdate.h"
#include "business/core/virksession.h"
#include "business/printouts/virkafsnit.h"
#include "business/printouts/viud569.h"

namespace {

// What a section reads: the VSO information and key figures of the business or of the
// person's totals, the section's person and the two adjustments.
struct TKilde {
  TVsoBlok V;
  THovedtalBlok KF;
  int Person;
  uint8_t OrdningSidsteAar;
  double A, C;
  double Get(int k) const { return V.Get(k); }
};

TKilde Kilde(const TVirkPrintData& d, int virk, int person) {
  const TVirkSession& s = d.Session;
  TKilde k{};
  if (virk != 0) {
    const TVirkRecord& v = s.Virk(virk);
    k.V = v.VirkVSOOplysninger;
    k.KF = v.Hovedtal;
    k.Person = v.DriftPerson;
  } else {
    k.V = s.Person(person).VSOOplysninger;
    k.KF = s.Person(person).HovedtalSum;
    k.Person = person;
  }
  k.OrdningSidsteAar = s.Person(k.Person).OrdningSidsteAar;
  k.A = AdjustmentAfstaaelse(d, virk, person);
  k.C = AdjustmentOmdannelse(d, virk, person);
  return k;
}

// The other spouse's share of a business's adjustment.
double SpouseShare(const TVirkRecord& v, double regulering) {
  const double andel = v.EjerandelPerson1;
  if (v.DriftPerson == 1) return regulering * (1 - andel / 100);
  if (v.DriftPerson == 2) return regulering * andel / 100;
  return 0;
}

// Flushes the pending line as type 3 and makes this the pending line, when it is not 0 kroner.
void Naeste(TLinPrintLinjer& lines, LinSkrivType& buf, const char* tekst, double beloeb) {
  NextLinSkriv(IsNonZeroAmount(beloeb), tekst, buf, beloeb, lines);
}

void Overskrift(TLinPrintLinjer& lines, const char* tekst) { MakeLin(1, tekst, AddLin(lines)); }

// The disposal and conversion adjustments after a base or account: the base as subtotal, the
// adjustments negated and Herefter as the new pending line. Nothing without an adjustment.
void Reguleringer(TLinPrintLinjer& lines, LinSkrivType& buf, const TKilde& k, const char* herefter, double grundlag) {
  if (!IsNonZeroAmount(k.A) && !IsNonZeroAmount(k.C)) return;
  FlushLinSkriv(5, buf, lines);
  if (IsNonZeroAmount(k.A)) SetLinSkriv("Regulering ved afståelse af virksomhed", buf, -k.A);
  Naeste(lines, buf, "Regulering ved skattefri virksomhedsomdannelse", -k.C);
  FlushLinSkriv(4, buf, lines);
  SetLinSkriv(herefter, buf, grundlag - k.A - k.C);
}

}  // namespace

double AdjustmentAfstaaelse(const TVirkPrintData& d, int virk, int person) {
  return virk != 0 ? d.Session.Virk(virk).Hale.ReguleringAfstaaelseVirk : d.Session.Person(person).ReguleringAfstaaelse;
}

double AdjustmentOmdannelse(const TVirkPrintData& d, int virk, int person) {
  return virk != 0 ? d.Session.Virk(virk).Hale.ReguleringOmdannelseVirk : d.Session.Person(person).ReguleringOmdannelse;
}

double SpouseShareAfstaaelse(const TVirkPrintData& d, int virk, int person) {
  const TVirkSession& s = d.Session;
  if (virk != 0) return SpouseShare(s.Virk(virk), s.Virk(virk).Hale.ReguleringAfstaaelseVirk);
  double sum = 0;
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson == person && v.Afstaaet) sum += SpouseShare(v, v.Hale.ReguleringAfstaaelseVirk);
  }
  return sum;
}

double SpouseShareOmdannelse(const TVirkPrintData& d, int virk, int person) {
  const TVirkSession& s = d.Session;
  if (virk != 0) return SpouseShare(s.Virk(virk), s.Virk(virk).Hale.ReguleringOmdannelseVirk);
  double sum = 0;
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson == person && v.Hale.Omdannet) sum += SpouseShare(v, v.Hale.ReguleringOmdannelseVirk);
  }
  return sum;
}

bool AnyNonZero7(const TBeloeb7& b) {
  for (int k = 0; k < cBeloeb7Antal; ++k)
    if (IsNonZeroAmount(b.Get(k))) return true;
  return false;
}

bool AllBusinessesUseSchedule(const TVirkPrintData& d, int person) {
  const TVirkSession& s = d.Session;
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).DriftPerson == person && s.Virk(i).HovedtalKilde != 2) return false;
  return true;
}

void SumScheduleUltimo(const TVirkPrintData& d, int person, double (&skema)[cSkemaAntal]) {
  constexpr int cFra = 37, cTil = 48;  // "Egenkapital ultimo" .. "Korr. hensættelser"
  for (double& v : skema) v = 0;
  const TVirkSession& s = d.Session;
  for (int i = 1; i <= s.Data().AntalVirk; ++i) {
    const TVirkRecord& v = s.Virk(i);
    if (v.DriftPerson != person || v.HovedtalKilde != 2) continue;
    for (int k = cFra; k <= cTil; ++k) skema[k] += v.Skema(k);
  }
}

void AddDepositLines(TLinPrintLinjer& lines, const TVsoBlok& vso, LinSkrivType& buf) {
  SetLinSkriv("Skattemæssigt indestående", buf, vso.Get(vsoSkattemaessigtIndestaaende));
  Naeste(lines, buf, "Mellemregning med indehaver", -vso.Get(vsoMellemregningIndehaver));
  Naeste(lines, buf, "Hensat til senere faktisk hævning primo", -vso.Get(vsoHensatFaktiskHaevningPrimo));
  Naeste(lines, buf, "Goodwill og øvrige aktiver", vso.Get(vsoGoodwillOevrigeAktiver));
  Naeste(lines, buf, "Tilgang indestående i øvrigt", vso.Get(vsoTilgangIndestaaende));
  Naeste(lines, buf, "Afgang indestående i øvrigt", -vso.Get(vsoAfgangIndestaaende));
}

void AddWithdrawalLines(TLinPrintLinjer& lines, const THovedtalBlok& kf, const TVsoBlok& vso, LinSkrivType& buf) {
  SetLinSkriv("Kontant hævning ifølge bogføring", buf, vso.Get(vsoHaevningerBogfoering));
  Naeste(lines, buf, "Kontingent til arbejdsgiverforening", kf.Get(htKontingentArbejdsgiver));
  Naeste(lines, buf, "Private andele", vso.Get(vsoPrivateAndele));
}

void AddVSOBaseSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  if (k.OrdningSidsteAar == cOrdningVSO) return;
  LinSkrivType buf;
  Overskrift(lines, "BEREGNINGSGRUNDLAG FOR KAPITALAFKASTGRUNDLAG OG INDSKUDSKONTO");
  AddDepositLines(lines, k.V, buf);
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Beregningsgrundlag", AddLin(lines), k.Get(vsoBeregningsgrundlag));
}

void AddVSOCapitalBasePrimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  LinSkrivType buf;
  Overskrift(lines, "KAPITALAFKASTGRUNDLAG PRIMO");
  if (k.OrdningSidsteAar == cOrdningVSO) AddDepositLines(lines, k.V, buf);
  else SetLinSkriv("Beregningsgrundlag, jf. ovenfor", buf, k.Get(vsoBeregningsgrundlag));
  Naeste(lines, buf, "Korrektion til ejendomme", k.Get(vsoKorrektionEjendomme));
  FlushLinSkriv(4, buf, lines);
  const double primo = k.Get(vsoAfkastgrundlagPrimo);
  SetLinSkriv("Afkastgrundlag primo", buf, primo);
  Reguleringer(lines, buf, k, "Afkastgrundlag primo herefter", primo);
  FlushLinSkriv(6, buf, lines);
  if (IsNonZeroAmount(k.Get(vsoHerafFinansielleAktiver)))
    MakeLin1Tal(3, "Heraf finansielle aktiver", AddLin(lines), k.Get(vsoHerafFinansielleAktiver));
  const double aegtefaelle = k.Get(vsoAfkastgrundlagPrimoAegtefaelle);
  if (IsNonZeroAmount(aegtefaelle)) MakeLin1Tal(3, "Afkastgrundlag primo ægtefælle", AddLin(lines), aegtefaelle);
  const double as = SpouseShareAfstaaelse(d, virk, person), cs = SpouseShareOmdannelse(d, virk, person);
  if (IsNonZeroAmount(as) || IsNonZeroAmount(cs)) {
    if (IsNonZeroAmount(as)) MakeLin1Tal(3, "Regulering ved afståelse af virksomhed, ægtefælle", AddLin(lines), -as);
    if (IsNonZeroAmount(cs))
      MakeLin1Tal(3, "Regulering ved skattefri virksomhedsomdannelse, ægtefælle", AddLin(lines), -cs);
    MakeLin1Tal(3, "Afkastgrundlag primo herefter, ægtefælle", AddLin(lines), aegtefaelle - as - cs);
  }
}

void AddVSODepositPrimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  LinSkrivType buf;
  Overskrift(lines, "INDSKUDSKONTO PRIMO");
  const bool fraVSO = k.OrdningSidsteAar == cOrdningVSO;
  if (fraVSO) {
    SetLinSkriv("Indskudskonto ultimo " + VirkYearText(-1), buf, k.Get(vsoIndskudskontoUltimoSidsteAar));
  } else {
    SetLinSkriv("Beregningsgrundlag, jf. ovenfor", buf, k.Get(vsoBeregningsgrundlag));
    Naeste(lines, buf, "Korrektion til ejendomme", k.Get(vsoKorrektionEjendommeIndskud));
    if (k.OrdningSidsteAar == cOrdningKAO)
      Naeste(lines, buf, "Indskudsforpligtelse, konjunkturudligningskonto", -k.Get(vsoIndskudsforpligtelseKonj));
  }
  FlushLinSkriv(4, buf, lines);
  SetLinSkriv("Indskudskonto primo", buf, k.Get(vsoIndskudskontoPrimo));
  const double negativ = k.Get(vsoReguleringNegativIndskudskonto);
  if (!fraVSO && IsNonZeroAmount(negativ)) {
    FlushLinSkriv(5, buf, lines);
    MakeLin1Tal(4, "Regulering af negativ indskudskonto", AddLin(lines), negativ);
    SetLinSkriv("Indskudskonto primo efter regulering", buf, k.Get(vsoIndskudskontoPrimoEfterRegulering));
  }
  Reguleringer(lines, buf, k, "Indskudskonto primo herefter", k.Get(vsoIndskudskontoPrimoEfterRegulering));
  FlushLinSkriv(6, buf, lines);
}

void AddVSOYearDepositSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  Overskrift(lines, "ÅRETS INDSKUD");
  MakeLin1Tal(6, "Årets indskud", AddLin(lines), k.Get(vsoAaretsIndskud));
}

void AddVSOYearWithdrawalSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  LinSkrivType buf;
  Overskrift(lines, "ÅRETS HÆVNINGER");
  AddWithdrawalLines(lines, k.KF, k.V, buf);
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Hævninger i alt", AddLin(lines), k.Get(vsoHaevningerIAlt));
}

void AddVSOCapitalBaseUltimoSection(const TVirkPrintData& d, int virk, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TKilde k = Kilde(d, virk, person);
  LinSkrivType buf;
  Overskrift(lines, "KAPITALAFKASTGRUNDLAG ULTIMO");
  const bool skema = virk != 0 ? d.Session.Virk(virk).HovedtalKilde == 2 : AllBusinessesUseSchedule(d, person);
  if (skema) {
    double a[cSkemaAntal];
    if (virk != 0) std::memcpy(a, d.Session.Virk(virk).SkemaBeloeb, sizeof a);
    else SumScheduleUltimo(d, person, a);
    SetLinSkriv("Regnskabsmæssigt indestående", buf, SkemaKonto(a, 2799));
    Naeste(lines, buf, "Korr. anlægsaktiver", SkemaKonto(a, 3886) - a[cSkemaAnlaegTilbagefoert]);
    Naeste(lines, buf, "Korr. varebeholdning", SkemaKonto(a, 3553));
    Naeste(lines, buf, "Korr. igangværende arbejder", SkemaKonto(a, 3554));
    Naeste(lines, buf, "Korr. tilgodehavender for salg og tjenesteydelser", SkemaKonto(a, 3565));
    // These three texts have two blanks after "Korr.", as the printout has always had them.
    Naeste(lines, buf, "Korr.  øvrige omsætningsaktiver", SkemaKonto(a, 3585));
    Naeste(lines, buf, "Korr.  leverandører af varer og tjenesteydelser", SkemaKonto(a, 3600));
    Naeste(lines, buf, "Korr.  kortfristet gæld i øvrigt", a[cSkemaMellemregningTilbagefoert] + SkemaKonto(a, 3605));
    Naeste(lines, buf, "Korr. langfristet gæld", SkemaKonto(a, 3612));
    Naeste(lines, buf, "Korr. hensættelser", SkemaKonto(a, 3625));
  } else {
    SetLinSkriv("Skattemæssigt indestående", buf, k.Get(vsoSkattemaessigtIndestaaendeUltimo));
  }
  Naeste(lines, buf, "Mellemregning med indehaver", -k.Get(vsoMellemregningIndehaverUltimo));
  Naeste(lines, buf, "Hensat til senere hævning ultimo", -k.Get(vsoHensatSenereHaevningUltimo));
  Naeste(lines, buf, "Goodwill og øvrige aktiver", k.Get(vsoGoodwillOevrigeAktiverUltimo));
  Naeste(lines, buf, "Tilgang indestående i øvrigt", k.Get(vsoTilgangIndestaaendeUltimo));
  Naeste(lines, buf, "Afgang indestående i øvrigt", -k.Get(vsoAfgangIndestaaendeUltimo));
  Naeste(lines, buf, "Korrektion til ejendomme", k.Get(vsoKorrektionEjendommeUltimo));
  FlushLinSkriv(4, buf, lines);
  MakeLin1Tal(6, "Afkastgrundlag ultimo", AddLin(lines),
              k.Get(vsoAfkastgrundlagUltimo) - k.Get(vsoHensatSenereHaevningUltimo));
  if (IsNonZeroAmount(k.Get(vsoHerafFinansielleAktiverUltimo)))
    MakeLin1Tal(3, "Heraf finansielle aktiver", AddLin(lines), k.Get(vsoHerafFinansielleAktiverUltimo));
}

void AddVSODepositUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = d.Session.Person(person);
  Overskrift(lines, "INDSKUDSKONTO ULTIMO");
  MakeLin1Tal(3, "Indskudskonto primo", AddLin(lines), p.IndskudskontoPrimoResultat);
  if (IsNonZeroAmount(p.ReguleringIndskudskonto))
    MakeLin1Tal(3, "Regulering ved afståelse/omdannelse af virksomhed", AddLin(lines), -p.ReguleringIndskudskonto);
  MakeLin1Tal(3, "Årets indskud", AddLin(lines), p.AaretsIndskudResultat);
  MakeLin1Tal(4, "Årets hævning", AddLin(lines), p.AaretsHaevning);
  MakeLin1Tal(6, "Indskudskonto ultimo", AddLin(lines), p.IndskudskontoUltimo);
}

void PrintVSOInformation(TVirkBlockWriter& w, int virk, int person) {
  uint8_t start = 1;
  TLinPrintLinjer lines;
  const int undertitel = virk != 0 ? 0 : person;
  for (auto section : {AddVSOBaseSection, AddVSOCapitalBasePrimoSection, AddVSODepositPrimoSection,
                       AddVSOYearDepositSection, AddVSOYearWithdrawalSection, AddVSOCapitalBaseUltimoSection}) {
    section(w.Data, virk, person, lines);
    w.PrintLinBlock(1, virk, undertitel, start, lines, 3);
  }
  if (virk == 0) {
    AddVSODepositUltimoSection(w.Data, person, lines);
    w.PrintLinBlock(1, 0, undertitel, start, lines, 3);
  }
}

// ---- The profit disposal and the overviews ----

namespace {

const TVirkPersonRec& P(const TVirkPrintData& d, int person) { return d.Session.Person(person); }

double Total(const TBeloeb7& b) { return b.Get(cBeloeb7Sum); }

double Rund(double b) { return RoundByRule(rrHalfAwayFromZero, b); }

// The amount lines from First on and the total after them are printed in whole kroner: when the
// lines add up to the total before rounding, each is rounded so that the printed lines add up to
// the printed total, the ones nearest the next krone taking the difference. When they miss it by
// less than a krone (øre the computation has rounded away, or a line under half a krone left out
// by the zero option), each line is rounded and the total printed is their sum. Lines that add up
// to something else are printed as they are.
void AfrundTilTotal(TLinPrintLinjer& lines, std::size_t first, bool skjult) {
  if (lines.size() < first + 2) return;
  const std::size_t total = lines.size() - 1;
  long double sum = 0;
  for (std::size_t i = first; i < total; ++i) {
    if (lines[i].Type != 3 && lines[i].Type != 4) return;
    sum += lines[i].Beloeb[0];
  }
  const double t = lines[total].Beloeb[0];
  const double afvigelse = std::fabs(static_cast<double>(sum) - t);
  if (afvigelse >= 1) return;
  long double afrundet = 0;
  for (std::size_t i = first; i < total; ++i) afrundet += Rund(lines[i].Beloeb[0]);
  if (skjult || afvigelse >= 0.5) {
    for (std::size_t i = first; i < total; ++i) lines[i].Beloeb[0] = Rund(lines[i].Beloeb[0]);
    lines[total].Beloeb[0] = static_cast<double>(afrundet);
    return;
  }
  double rest = Rund(t) - static_cast<double>(afrundet);
  while (std::fabs(rest) >= 0.5) {
    // The line whose rounding moved it furthest against the difference takes one krone.
    std::size_t bedst = first;
    double afvig = 0;
    for (std::size_t i = first; i < total; ++i) {
      const double a = (lines[i].Beloeb[0] - Rund(lines[i].Beloeb[0])) * (rest > 0 ? 1 : -1);
      if (i == first || a > afvig) {
        bedst = i;
        afvig = a;
      }
    }
    const double et = rest > 0 ? 1 : -1;
    lines[bedst].Beloeb[0] = Rund(lines[bedst].Beloeb[0]) + et;
    rest -= et;
  }
  for (std::size_t i = first; i < total; ++i) lines[i].Beloeb[0] = Rund(lines[i].Beloeb[0]);
  lines[total].Beloeb[0] = Rund(t);
}

// A chain of pending lines: a line always shown, one shown when not 0 kroner, one shown by the
// zero option; the total ends it, and the printed lines add up to it.
class TKaede {
public:
  TKaede(const TVirkPrintData& d, TLinPrintLinjer& lines) : D(d), Lines(lines), Foerste(lines.size()) {}
  void Altid(const std::string& tekst, double b) { NextLinSkriv(true, tekst, Buf, b, Lines); }
  void Nz(const std::string& tekst, double b) { Naeste(IsNonZeroAmount(b), tekst, b); }
  void Sh(const std::string& tekst, double b) { Naeste(D.ShowAmountLine(b), tekst, b); }
  void Total(const std::string& tekst, double b) {
    EndLinSkriv(tekst, Buf, b, Lines);
    AfrundTilTotal(Lines, Foerste, Skjult);
  }
  LinSkrivType Buf;

private:
  void Naeste(bool vis, const std::string& tekst, double b) {
    if (!vis && b != 0) Skjult = true;
    NextLinSkriv(vis, tekst, Buf, b, Lines);
  }
  const TVirkPrintData& D;
  TLinPrintLinjer& Lines;
  std::size_t Foerste;
  bool Skjult = false;
};

void Linje(TLinPrintLinjer& lines, uint8_t type, const std::string& tekst, double b) {
  MakeLin1Tal(type, tekst, AddLin(lines), b);
}

// A type 3 line for each rate not 0 kroner: Foer + the rate + Efter.
void Satslinjer(TLinPrintLinjer& lines, const TBeloeb7& b, const std::string& foer, const std::string& efter) {
  for (int k = 0; k < cBeloeb7Antal; ++k)
    if (IsNonZeroAmount(b.Get(k))) Linje(lines, 3, foer + RateText7(k) + efter, b.Get(k));
}

}  // namespace

void AddSavedProfitPrimoLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  const TBeloeb7& primo = P(d, person).OpsparetOverskudPrimoEkskl;
  if (!IsNonZeroAmount(Total(primo))) Linje(lines, 3, "Opsparet overskud primo", 0);
  else Satslinjer(lines, primo, "Opsparet overskud primo ekskl. ", " virksomhedsskat");
}

void AddSavedProfitUltimoLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, bool zeroLine) {
  const TVirkPersonRec& p = P(d, person);
  if (AnyNonZero7(p.OpsparetOverskudFortsaettende))
    Satslinjer(lines, p.OpsparetOverskudFortsaettende, "Opsparet overskud for fortsættende virksomhed (", ")");
  else if (zeroLine)
    Linje(lines, 3, "Opsparet overskud ultimo for fortsættende virksomhed", 0);
  Satslinjer(lines, p.FortsaettendeTilBeskatning, "Opsparet overskud til beskatning i " + VirkYearText(1) + " (",
             ")");
}

void AddReservationLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  const TVirkPersonRec& p = P(d, person);
  Linje(lines, 3, "Beregnet hensættelse til senere hævning ultimo", p.BeregnetHensaettelseUltimo);
  if (!d.ShowAmountLine(p.OensketHaevningGenindskud)) return;
  Linje(lines, 4, "Ønsket hævning og genindskud i året", p.OensketHaevningGenindskud);
  Linje(lines, 6, "Hensættelse til senere faktisk hævning ultimo herefter", p.HensaettelseFaktiskUltimoHerefter);
}

void AddLossOffsetLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  Satslinjer(lines, P(d, person).UnderskudModregnet, "Underskud modregnet i opsparet overskud ", "");
}

void AddVSOTaxableProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  AddTaxableProfitLines(lines, p.SkattemaessigtResultatIAlt, p.OverfoertMedarbejdendeAegtefaelle,
                        p.HaevetVedUnderskudsmodregning, p.AaretsSkattepligtigeOverskud);
}

void AddProfitDisposalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OVERSKUDSDISPONERING");
  TKaede k(d, lines);
  k.Nz("Personlig indkomst fra virksomhed", p.PersonligIndkomstVirksomhed);
  k.Nz("Underskud der ikke er modregnet i opsparet overskud", -p.UnderskudIkkeModregnet);
  k.Nz("Indkomst som medarbejdende ægtefælle", -p.IndkomstMedarbejdendeAegtefaelle);
  k.Nz("Rentekorrektion", -p.Rentekorrektion);
  const std::string afstaaet = "Hævet opsparet overskud vedr. afstået virksomhed i ";
  k.Nz(afstaaet + VirkYearText(), -Total(p.HaevetVedrAfstaaetOmdannet));
  k.Nz(afstaaet + VirkYearText(-1), -Total(p.HaevetVedrAfstaaet));
  k.Nz("Hævet opsparet overskud", -p.HaevetOpsparetOverskudPI());
  k.Nz("Kapitalafkast", p.KapitalafkastPI);
  k.Nz("Indkomst til virksomhedsbeskatning", p.IndkomstVirksomhedsbeskatning);
  k.Total("Årets skattepligtige overskud", p.AaretsSkattepligtigeOverskud);
}

void AddTransfersSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OVERFØRSLER");
  TKaede k(d, lines);
  k.Altid("Hævninger i alt", p.VSOOplysninger.Get(vsoHaevningerIAlt));
  k.Sh("Beløb anset for hævet og genindskudt", p.OensketHaevningGenindskud);
  k.Sh("Hensat til senere faktisk hævning ultimo", p.HensaettelseFaktiskUltimoHerefter);
  k.Total("Overførsler i alt", p.OverfoerslerIAlt);
}

void AddTransfersBeforeOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OVERFØRSLER FORUD FOR HÆVERÆKKEFØLGEN");
  TKaede k(d, lines);
  k.Sh("Hensat til senere faktisk hævning primo", p.TvangHensatFaktiskPrimo);
  k.Nz("Hævet opsparet overskud ved delafståelse", p.HaevetVedDelafstaaelse);
  k.Sh("Overført til medarbejdende ægtefælle", p.TvangOverfoertMedarbejdende);
  k.Sh("Beregnet virksomhedsskat", p.BeregnetVirksomhedsskat);
  k.Total("Overførsler forud for hæverækkefølgen", p.OverfoerslerForudHaeveraekkefoelgen);
}

void AddTransfersInOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OVERFØRSLER I HÆVERÆKKEFØLGEN");
  TKaede k(d, lines);
  k.Sh("Kapitalafkast", p.KapitalafkastPI);
  k.Sh("Resterende overskud", p.ResterendeOverskud);
  k.Sh("Hævet opsparet overskud (ekskl. virksomhedsskat)", Total(p.HaevetOpsparetOverskudPct));
  k.Nz("Hævet opsparet overskud ved totalafståelse/omdannelse", p.HaevetVedTotalafstaaelse);
  k.Sh("Hævet på indskudskonto", -p.AaretsHaevning);
  k.Total("Overførsler i hæverækkefølgen", p.RelevantHaevningRest);
}

double RelevantWithdrawal(const TVirkPersonRec& p) { return p.BeregnetVirksomhedsskat + p.RelevantHaevningRest; }

void AddRelevantWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "ÅRETS RELEVANTE HÆVNING");
  TKaede k(d, lines);
  AddWithdrawalLines(lines, p.HovedtalSum, p.VSOOplysninger, k.Buf);
  k.Nz("Beløb anset for hævet og genindskudt", p.OensketHaevningGenindskud);
  k.Nz("Hensat til senere faktisk hævning ultimo", p.HensaettelseFaktiskUltimoHerefter);
  k.Nz("Hensat til senere faktisk hævning primo", -p.TvangHensatFaktiskPrimo);
  k.Nz("Hævet opsparet overskud ved delafståelse", -p.HaevetVedDelafstaaelse);
  k.Nz("Overført til medarbejdende ægtefælle", -p.TvangOverfoertMedarbejdende);
  k.Total("Årets relevante hævning", RelevantWithdrawal(p));
}

void AddYearSavedProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "ÅRETS OPSPAREDE OVERSKUD");
  TKaede k(d, lines);
  k.Altid("Årets skattepligtige overskud", p.AaretsSkattepligtigeOverskud);
  k.Nz("Underskud der ikke er modregnet i opsparet overskud", p.UnderskudIkkeModregnet);
  k.Altid("Årets relevante hævning", -RelevantWithdrawal(p));
  k.Nz("Heraf hævning på indskudskonto", -p.AaretsHaevning);
  k.Nz("Hævet opsparet overskud ved totalafståelse/omdannelse", p.HaevetVedTotalafstaaelse);
  // Here the text follows the amount in whole kroner; the next section reads it as stored.
  const bool opsparet = RoundByRule(rrHalfAwayFromZero, p.AaretsOpsparedeOverskud) >= 0;
  k.Total(opsparet ? "Årets opsparede overskud" : "Hævet opsparet overskud", p.AaretsOpsparedeOverskud);
}

void AddSavedProfitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT");
  AddSavedProfitPrimoLines(d, person, lines);
  TKaede k(d, lines);
  k.Altid(p.AaretsOpsparedeOverskud >= 0 ? "Årets opsparede overskud" : "Hævet opsparet overskud",
          p.AaretsOpsparedeOverskud);
  k.Nz("Underskudsmodregning", -Total(p.UnderskudModregnetNetto));
  k.Nz("Reduktion ved skattefri virksomhedsomdannelse", -p.ReduktionOmdannelse);
  k.Nz("Hævet opsparet overskud ved afståelse/omdannelse", -p.HaevetVedAfstaaelse);
  k.Total("Opsparet overskud ultimo ekskl. virksomhedsskat",
          Total(p.OpsparetOverskudFortsaettende) + Total(p.FortsaettendeTilBeskatning));
}

void AddSavedProfitUltimoSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines, bool zeroLine) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!zeroLine && !AnyNonZero7(p.OpsparetOverskudFortsaettende) && !AnyNonZero7(p.FortsaettendeTilBeskatning))
    return;
  Overskrift(lines, "OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT");
  AddSavedProfitUltimoLines(d, person, lines, zeroLine);
}

void AddBusinessIncomeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const double b = P(d, person).IndkomstVirksomhedsbeskatning;
  if (!d.ShowAmountLine(b)) return;
  Overskrift(lines, "VIRKSOMHEDSINDKOMST");
  Linje(lines, 6, "Indkomst til virksomhedsbeskatning", b);
}

void AddTaxFreeWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.SkattefriHensatFaktiskPrimo) && !d.ShowAmountLine(p.SkattefriAaretsVirksomhedsskat)) return;
  Overskrift(lines, "SKATTEFRI HÆVNINGER");
  TKaede k(d, lines);
  k.Sh("Hensat til senere faktisk hævning primo", p.SkattefriHensatFaktiskPrimo);
  k.Sh("Årets virksomhedsskat", p.SkattefriAaretsVirksomhedsskat);
  k.Total("Skattefri hævninger i alt", p.SkattefriHaevningerIAlt);
}

void AddReservationSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  Overskrift(lines, "HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO");
  AddReservationLines(d, person, lines);
}

void AddVSOCapitalReturnSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "BEREGNING AF KAPITALAFKAST");
  const double a = p.ReguleringAfstaaelse, c = p.ReguleringOmdannelse;
  // The base before the adjustments; the computation stores it after them.
  Linje(lines, 3, "Afkastgrundlag primo", p.AfkastgrundlagPrimoHerefter + a + c);
  if (IsNonZeroAmount(a) || IsNonZeroAmount(c)) {
    TKaede k(d, lines);
    k.Nz("Regulering ved afståelse af virksomhed", -a);
    k.Nz("Regulering ved skattefri virksomhedsomdannelse", -c);
    FlushLinSkriv(4, k.Buf, lines);
    Linje(lines, 5, "Afkastgrundlag primo herefter", p.AfkastgrundlagPrimoHerefter);
  }
  if (d.ShowAmountLine(p.ForeloebigtKapitalafkast)) {
    Linje(lines, 3, ProvisionalCapitalReturnText(p), p.ForeloebigtKapitalafkast);
    Linje(lines, 3, "Begrænset til årets overskud", p.BegraensetAaretsOverskud);
  }
  Linje(lines, 5, "Beregnet kapitalafkast", p.BeregnetKapitalafkast);
  if (d.ShowAmountLine(p.TvangshaevningFinansielleAktiver))
    Linje(lines, 3, "Tvangshævning vedr. finansielle aktiver", p.TvangshaevningFinansielleAktiver);
  if (d.ShowAmountLine(p.BeregnetKapitalafkast))
    Linje(lines, 6, "Faktisk ønsket hævet kapitalafkast", p.FaktiskOensketHaevetKapitalafkast);
  AddCapitalReturnTransferLines(d, person, lines);
}

void AddInterestCorrection1Section(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.Rentekorrektion11Stk1)) return;
  Overskrift(lines, "BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 1");
  Linje(lines, 3, "Negativ indskudskonto, primo", p.NegativIndskudskontoPrimo);
  Linje(lines, 3, "Negativ indskudskonto, ultimo", p.NegativIndskudskontoUltimo);
  Linje(lines, 3, "Negativt afkastgrundlag, primo", p.NegativtAfkastgrundlagPrimo);
  Linje(lines, 3, "Negativt afkastgrundlag, ultimo", p.NegativtAfkastgrundlagUltimo);
  Linje(lines, 6, "Grundlag for beregning af rentekorrektion", p.GrundlagRentekorrektion);
  Linje(lines, 3, std::string("Rentekorrektion beregnet til ") + "4" + "% heraf", p.RentekorrektionBeregnet);
  Linje(lines, 3, "Begrænset til nettorenteudgifter", p.BegraensetNettorenteudgifter);
  Linje(lines, 6, "Rentekorrektion efter § 11 stk. 1", p.Rentekorrektion11Stk1);
}

void AddInterestCorrection2Section(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  if (!d.ShowAmountLine(p.Rentekorrektion11Stk2)) return;
  Overskrift(lines, "BEREGNING AF RENTEKORREKTION EFTER § 11 STK. 2");
  Linje(lines, 3, "Samlet hævning", p.SamletHaevning);
  Linje(lines, 3, "Årets overskud", -p.AaretsOverskud);
  Linje(lines, 3, "Hævet opsparet overskud", -p.Stk2HaevetOpsparetOverskud);
  Linje(lines, 5, "Hævet på indskudskonto", p.HaevetPaaIndskudskonto);
  // The deposits the correction was computed on, so that its base is the lesser of the two lines.
  Linje(lines, 3, "Årets indskud", p.Stk2AaretsIndskud);
  Linje(lines, 5, std::string("Grundlag for beregning af rentekorrektion (") + "4" + "%)",
        p.Stk2GrundlagRentekorrektion);
  Linje(lines, 6, "Rentekorrektion efter § 11 stk. 2", p.Rentekorrektion11Stk2);
}

void AddIncomeLastYearSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const double b = P(d, person).PersonligIndkomstSidsteAar;
  if (!IsNonZeroAmount(b)) return;
  Overskrift(lines, "PERSONLIG INDKOMST TIL BESKATNING SIDSTE ÅR");
  Linje(lines, 6, "Delvis skattefri virksomhedsomdannelse med totalophør", b);
}

// ---- The overviews' own sections ----

bool AnyWithdrawnByRate(const TVirkPrintData& d, int person) {
  return AnyNonZero7(P(d, person).HaevetOpsparetOverskudPct);
}

bool HasDeficit(const TVirkPrintData& d, int person) {
  const TVirkPersonRec& p = P(d, person);
  return IsNonZeroAmount(p.AaretsUnderskud) || IsNonZeroAmount(p.HaevetVedUnderskudsmodregning);
}

void AddWithdrawalProfitLines(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Linje(lines, 3, "HÆVNING", p.Haevning);
  Linje(lines, 3, "OVERSKUD", p.Overskud);
}

void AddLossOffsetSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "MODREGNING AF UNDERSKUD");
  Linje(lines, 3, "Resultat før modregning", p.ResultatFoerModregning);
  if (AnyNonZero7(p.OpsparetOverskudInkl))
    Satslinjer(lines, p.OpsparetOverskudInkl, "Opsparet overskud inkl. virksomhedsskat ", "");
  else
    Linje(lines, 3, "Opsparet overskud", 0);
  AddLossOffsetLines(d, person, lines);
}

void AddIncomeRangeSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "FASTLÆGGELSE AF PERSONLIG INDKOMST FRA VIRKSOMHED");
  Linje(lines, 3, "Minimum for personlig indkomst", p.MinimumPersonligIndkomst);
  Linje(lines, 3, "Hensættelse til senere hævning ultimo herfor", p.HensaettelseUltimoHerfor);
  Linje(lines, 3, "Maksimum for personlig indkomst", p.MaksimumPersonligIndkomst);
  Linje(lines, 3, "Hensættelse til senere hævning ultimo herfor", p.HensaettelseUltimoHerforMaksimum);
  Linje(lines, 3, "Ønsket personlig indkomst", p.OensketPersonligIndkomst);
  AddReservationLines(d, person, lines);
}

void AddSavedProfitScreenSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OPSPARET OVERSKUD EKSKL. VIRKSOMHEDSSKAT");
  Linje(lines, 3, "Årets opsparede overskud ekskl. virksomhedsskat", p.AaretsOpsparedeOverskudEkskl);
  if (AnyWithdrawnByRate(d, person)) Satslinjer(lines, p.HaevetOpsparetOverskudPct, "Hævet opsparet overskud (", ")");
  Satslinjer(lines, p.OpsparetOverskudTilBeskatning, "Opsparet overskud til beskatning i " + VirkYearText() + " (",
             ")");
}

void AddDepositAccountSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "INDSKUDSKONTO");
  Linje(lines, 3, "Årets bevægelse på indskudskonto", p.AaretsBevaegelseIndskudskonto);
  Linje(lines, 3, "Indskudskonto ultimo", p.IndskudskontoUltimo);
}

void AddForcedWithdrawalSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "TVANGSHÆVNING");
  TKaede k(d, lines);
  k.Sh("Hensat til senere faktisk hævning primo", p.TvangHensatFaktiskPrimo);
  k.Sh("Overført til medarbejdende ægtefælle", p.TvangOverfoertMedarbejdende);
  k.Sh("Virksomhedsskat (teoretisk)", p.VirksomhedsskatTeoretisk);
  k.Sh("Hævet opsparet overskud ved afståelse/omdannelse", p.HaevetVedAfstaaelse);
  k.Sh("Kapitalafkast", p.TvangKapitalafkast);
  k.Sh("Begrænset/opfyldt til overskuddet", p.BegraensetTilOverskud);
  k.Total("Tvangshævning i alt", p.TvangshaevningIAlt);
}

void AddDeficitSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  if (!HasDeficit(d, person)) return;
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "UNDERSKUD");
  TKaede k(d, lines);
  k.Nz("Årets underskud", p.AaretsUnderskud);
  k.Nz("Modregnet i opsparet overskud primo", -p.HaevetVedUnderskudsmodregning);
  k.Total("Uudnyttet underskud", p.UnderskudIkkeModregnet);
}

void AddCapitalBasePrimoShortSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  Overskrift(lines, "KAPITALAFKASTGRUNDLAG PRIMO");
  Linje(lines, 6, "Afkastgrundlag primo", P(d, person).AfkastgrundlagPrimoHerefter);
}

void AddIncomeBeforeAMSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "INDKOMST FRA VIRKSOMHED TIL BESKATNING FØR AM-BIDRAG MV.");
  TKaede k(d, lines);
  k.Sh("Personlig indkomst", p.PersonligIndkomstVirksomhed);
  k.Sh("Kapitalindkomst", p.KapitalindkomstVirksomhed);
  k.Sh("Indkomst til virksomhedsbeskatning", p.IndkomstVirksomhedsbeskatning);
  // All three, also those the zero option hides.
  k.Total("Indkomst fra virksomhed til beskatning",
          p.PersonligIndkomstVirksomhed + p.KapitalindkomstVirksomhed + p.IndkomstVirksomhedsbeskatning);
}

void AddInfoStartSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  const TVsoBlok& v = p.VSOOplysninger;
  Overskrift(lines, "OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE");
  Linje(lines, 3, "Indskudskonto primo", p.IndskudskontoPrimoResultat);
  if (IsNonZeroAmount(p.ReguleringIndskudskonto)) {
    Linje(lines, 4, "Regulering ved afståelse/omdannelse af virksomhed", -p.ReguleringIndskudskonto);
    Linje(lines, 6, "Indskudskonto primo herefter", p.IndskudskontoPrimoResultat - p.ReguleringIndskudskonto);
  }
  const bool reguleret = IsNonZeroAmount(p.ReguleringAfstaaelse) || IsNonZeroAmount(p.ReguleringOmdannelse);
  Linje(lines, 3,
        std::string("Kapitalafkastgrundlag primo") + (reguleret ? " efter regulering ved afståelse/omdannelse" : ""),
        p.AfkastgrundlagPrimoHerefter);
  if (IsNonZeroAmount(v.Get(vsoHerafFinansielleAktiver)))
    Linje(lines, 3, "Heraf finansielle aktiver", v.Get(vsoHerafFinansielleAktiver));
  AddSavedProfitPrimoLines(d, person, lines);
  if (IsNonZeroAmount(p.ReduktionOmdannelse))
    Linje(lines, 3, "Reduktion ved skattefri virksomhedsomdannelse", -p.ReduktionOmdannelse);
  if (IsNonZeroAmount(p.PersonligIndkomstSidsteAar))
    Linje(lines, 3, "Virksomhedsomdannelse: Personlig indkomst sidste år", p.PersonligIndkomstSidsteAar);
  if (IsNonZeroAmount(v.Get(vsoReguleringNegativIndskudskonto)))
    Linje(lines, 3, "Regulering af negativ indskudskonto", v.Get(vsoReguleringNegativIndskudskonto));
}

void AddInfoTaxableSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OPLYSNINGER VEDR. SKATTEPLIGTIG INDKOMST");
  Linje(lines, 3, "Skattepligtig indkomst før renter", p.SkattepligtigIndkomstFoerRenter);
  Linje(lines, 3, "Renteindtægter", p.Renteindtaegter);
  Linje(lines, 3, "Renteudgifter", p.Renteudgifter);
  Linje(lines, 3, "Udlodning fra aktier eller investeringsbeviser, udstedt af investeringsselskab",
        p.HovedtalSum.Get(htUdlodningInvestering));
  Linje(lines, 3, "Overført til medarbejdende ægtefælle", p.OverfoertMedarbejdendeAegtefaelle);
  AddLossOffsetLines(d, person, lines);
  Linje(lines, 3, "Årets skattepligtige overskud", p.AaretsSkattepligtigeOverskud);
  Linje(lines, 3, "Kapitalafkast", p.KapitalafkastPI);
  Linje(lines, 3, "Indkomst til virksomhedsbeskatning", p.IndkomstVirksomhedsbeskatning);
  LinSkrivType buf;
  if (IsNonZeroAmount(p.HaevetOpsparetOverskudPI())) AddWithdrawnSavedProfitLines(d, person, lines, buf);
  else Linje(lines, 3, "Hævet opsparet overskud", 0);
  AddWithdrawnDisposed2008Lines(d, person, lines, buf);
  AddWithdrawnDisposed2009Lines(d, person, lines, buf);
  FlushLinSkriv(3, buf, lines);
  Linje(lines, 3, "Personlig indkomst fra virksomhed før rentekorrektion", p.PersonligIndkomstFoerRentekorrektion);
  Linje(lines, 3, "Rentekorrektion", p.Rentekorrektion);
}

void AddInfoTransfersSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  Overskrift(lines, "OPLYSNINGER VEDR. ÅRETS OVERFØRSLER OG INDSKUD");
  Linje(lines, 3, "Årets overførsler", p.VSOOplysninger.Get(vsoHaevningerIAlt));
  Linje(lines, 3, "Hensat til senere hævning ultimo", p.HensaettelseFaktiskUltimoHerefter);
  Linje(lines, 3, "Årets indskud", p.VSOOplysninger.Get(vsoAaretsIndskud));
  Linje(lines, 3, "Beløb hævet og genindskudt", p.OensketHaevningGenindskud);
}

void AddInfoOrderSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  Overskrift(lines, "OPLYSNINGER VEDR. OVERFØRSELSRÆKKEFØLGEN");
  Linje(lines, 3, "Hensat til senere faktisk hævning primo",
        P(d, person).VSOOplysninger.Get(vsoHensatFaktiskHaevningPrimo));
}

void AddInfoEndSection(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkPersonRec& p = P(d, person);
  const TVsoBlok& v = p.VSOOplysninger;
  Overskrift(lines, "OPLYSNINGER VEDR. INDKOMSTÅRETS SLUTNING");
  AddSavedProfitUltimoLines(d, person, lines, true);
  Linje(lines, 3, "Indskudskonto ultimo", p.IndskudskontoUltimo);
  Linje(lines, 3, "Mellemregningskonto ultimo", p.HovedtalSum.Get(htMellemregning));
  Linje(lines, 3, "Kapitalafkastgrundlag ultimo",
        v.Get(vsoAfkastgrundlagUltimo) - v.Get(vsoHensatSenereHaevningUltimo));
  if (IsNonZeroAmount(v.Get(vsoHerafFinansielleAktiverUltimo)))
    Linje(lines, 3, "Heraf finansielle aktiver", v.Get(vsoHerafFinansielleAktiverUltimo));
}

// ---- The printouts ----

namespace {

void SavedProfitUltimoZeroOff(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  AddSavedProfitUltimoSection(d, person, lines, false);
}
void SavedProfitUltimoZeroOn(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  AddSavedProfitUltimoSection(d, person, lines, true);
}
void PersonCapitalBaseUltimo(const TVirkPrintData& d, int person, TLinPrintLinjer& lines) {
  AddVSOCapitalBaseUltimoSection(d, 0, person, lines);
}

}  // namespace

void PrintVSOProfitDisposal(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(
      person, 5,
      {AddVSOTaxableProfitSection, AddProfitDisposalSection, AddTransfersSection, AddTransfersBeforeOrderSection,
       AddTransfersInOrderSection, AddRelevantWithdrawalSection, AddYearSavedProfitSection, AddSavedProfitSection,
       SavedProfitUltimoZeroOff, AddPersonalIncomeSection, AddCapitalIncomeSection, AddDeductionSection,
       AddTaxableIncomeSection, AddBusinessIncomeSection, AddTaxFreeWithdrawalSection, AddReservationSection,
       AddBusinessTaxSection, AddVSOCapitalReturnSection, AddInterestCorrection1Section,
       AddInterestCorrection2Section, AddIncomeLastYearSection});
}

void PrintCondensedSummary(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(person, 9,
                        {AddVSODepositUltimoSection, AddCapitalBasePrimoShortSection, PersonCapitalBaseUltimo,
                         AddTransfersSection, AddTransfersBeforeOrderSection, AddTransfersInOrderSection,
                         AddYearSavedProfitSection, SavedProfitUltimoZeroOn, AddIncomeBeforeAMSection,
                         AddIncomeLastYearSection});
}

void PrintVSOResultSchedule(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(person, 8,
                        {AddInfoStartSection, AddInfoTaxableSection, AddInfoTransfersSection, AddInfoOrderSection,
                         AddInfoEndSection});
}

void PrintVSODisposalScreen(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(
      person, 5,
      {AddWithdrawalProfitLines, AddSpouseTransferLines, AddLossOffsetSection, AddVSOCapitalReturnSection,
       AddIncomeRangeSection, AddSavedProfitScreenSection, SavedProfitUltimoZeroOn, AddDepositAccountSection,
       AddForcedWithdrawalSection, AddInterestCorrection1Section, AddInterestCorrection2Section,
       AddPersonalIncomeSection, AddCapitalIncomeSection, AddDeductionSection, AddTaxFreeWithdrawalSection,
       AddDeficitSection, AddBusinessTaxSection});
}

void PrintVSOOverview(TVirkBlockWriter& w, int, int person) {
  w.PrintPersonSections(person, 21,
                        {AddProfitDisposalSection, AddSavedProfitSection, AddVSODepositUltimoSection,
                         PersonCapitalBaseUltimo, AddVSOCapitalReturnSection, AddRelevantWithdrawalSection,
                         AddYearSavedProfitSection, AddInterestCorrection1Section, AddInterestCorrection2Section,
                         AddIncomeLastYearSection});
}
