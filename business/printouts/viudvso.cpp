#include "business/printouts/viudvso.h"

#include <cstring>

#include "business/core/virksession.h"
#include "business/printouts/viud569.h"

namespace {

constexpr const char* cSidsteAar = "2008";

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
  if (!IsNonZeroAmount(beloeb)) return;
  FlushLinSkriv(3, buf, lines);
  SetLinSkriv(tekst, buf, beloeb);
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
    SetLinSkriv(std::string("Indskudskonto ultimo ") + cSidsteAar, buf, k.Get(vsoIndskudskontoUltimoSidsteAar));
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
