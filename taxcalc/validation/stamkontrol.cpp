// The rules of the master data, group by group.
#include "taxcalc/validation/stamkontrol.h"

#include <string>

#include "base/exception.h"
#include "base/numdate.h"
#include "data/dageperiode.h"

namespace {

// The same day and month some years on; 29 February becomes 28 February in a common year.
uint16_t AarEfter(uint16_t n, int years) {
  uint16_t d, m, y;
  DecodeDateNum(n, d, m, y);
  int dag = d;
  if (!IsValidDate(dag, m, y + years)) dag = 28;
  return EncodeDateNum(dag, m, y + years);
}

std::string Dato(uint16_t n) { return DateNumToStr(n, ".", true); }

class TStamRegler {
public:
  TStamRegler(const TStamdataRec& s, uint16_t year, TBemaerkning& bem)
      : S(s), Year(year), Bem(bem), Jan1(EncodeDateNum(1, 1, year)), Dec31(EncodeDateNum(31, 12, year)) {
    Start = Dato32(S.RegnskPerFra);
    Slut = Dato32(S.RegnskPerTil);
  }

  bool Run() {
    for (int p = 0; p <= 2; ++p)
      if (!FasteData(p)) return false;
    for (int p = 1; p <= 2; ++p)
      if (!DoedsDatoer(p)) return false;
    if (!Kunde()) return false;
    for (int p = 1; p <= 2; ++p)
      if (!PersonRegler(p)) return false;
    for (int i = 0; i < 3; ++i)
      if (!Person2Foedsel()) return false;
    return true;
  }

private:
  // The income-year dates are 32-bit fields; 65535 is "not entered".
  static uint32_t Dato32(uint32_t v) { return v; }
  bool Fejl(uint16_t nr, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    Bem.Set(nr, a, b, c);
    return false;
  }
  void Gruppe(const std::string& titel, uint8_t person) {
    Bem.Clear();
    Bem.Title = Cp1252Truncate(titel, 20);
    Bem.Person = person;
  }
  // Made once: the rules of each group set it.
  const std::string& StamTitel() const { return StamTitelTekst; }
  bool IIndkomstAar(uint32_t d) const { return d >= Start && d <= Slut; }
  bool Skiftet(int p) const {
    return S.DodSkifte == 1 && (p == 1 ? (S.DodPerson == 2 || S.DodPerson == 4) : (S.DodPerson == 3 || S.DodPerson == 4));
  }
  bool Uskiftet(int p) const { return S.DodSkifte == 2 && S.DodPerson == (p == 1 ? 2 : 3); }
  static bool IngenCpr(int32_t cpr) {
    static const int32_t ingen = StrToCpr("0000000000");  // read once: the check asks it every run
    return cpr == ingen;
  }
  uint16_t Start16() const {
    if (Start > 0xFFFF) throw ERangeError("Indkomstårets start passer ikke i 16 bit: " + std::to_string(Start));
    return static_cast<uint16_t>(Start);
  }

  bool FasteData(int p) {
    Gruppe("Faste stamdata", 0);
    if (p != 0) return true;
    if (IngenCpr(S.CprNr1)) return Fejl(1004, "Indtast mindst fødsels-dato for person 1");
    if (Year > 1993) return true;
    if (S.CivilSt < 1 || S.CivilSt > 3) return Fejl(1005, "Civilstand skal være Gift, Ugift eller Samboende");
    if (Start == NoDateNum) return Fejl(1006, "Indkomstårets startdato skal udfyldes");
    if (Slut == NoDateNum) return Fejl(1007, "Indkomstårets slutdato skal udfyldes");
    if (Slut < Start) return Fejl(1008, "Indkomstårets slutdato skal være senere end startdatoen");
    return true;
  }

  bool DoedsDatoer(int p) {
    Gruppe(StamTitel(), 0);
    if (!Skiftet(p)) return true;
    Bem.Person = static_cast<uint8_t>(p);
    const uint16_t l = Start != NoDateNum && Start > Jan1 ? Start16() : Jan1;
    const uint16_t u = static_cast<uint16_t>(AarEfter(l, 1) - 1);
    const uint16_t doed = S.DoedDato[p - 1];
    if (doed < l) return Fejl(25011, "Dødsdato kan ikke være før " + Dato(l));
    if (doed > u) return Fejl(25012, "Dødsdato kan ikke være efter " + Dato(u));
    if (S.SkiftetBoArt == 1) {
      const uint16_t skaering = S.SkaeringsDato[p - 1];
      if (skaering < doed) return Fejl(25021, "Boets skæringsdag kan ikke være før " + Dato(doed));
      const uint16_t senest = AarEfter(doed, 2);
      if (skaering > senest) return Fejl(25022, "Boets skæringsdag kan ikke være efter " + Dato(senest));
    }
    return true;
  }

  bool Kunde() {
    Gruppe(StamTitel(), 0);
    const uint8_t civ = S.CivilSt;
    if (civ < 1 || civ > 3) return Fejl(1101, "Civilstand skal være Gift, Ugift eller Samboende");
    // The master data form stores 2 for actually separated; files of older versions may hold 3.
    if ((S.DodSamliv == 2 || S.DodSamliv == 3) && S.DodSkifte == 2)
      return Fejl(1102, "Efter separation kan efterlevende ikke hensidde i uskiftet bo");
    if (S.DodGift && S.DodSkifte == 2) return Fejl(1103, "Når efterlevende er gift igen skal boet skiftes");
    if (civ != 1 && S.DodSkifte == 2) return Fejl(1104, "Kun gifte kan hensidde i uskiftet bo");
    if (Start == NoDateNum) return Fejl(1105, "Indkomstårets startdato skal udfyldes");
    if (Slut == NoDateNum) return Fejl(1106, "Indkomstårets slutdato skal udfyldes");
    if (Slut < Start) return Fejl(1107, "Indkomstårets slutdato skal være senere end startdatoen");
    if (civ == 2 && S.DodPerson == 3) return Fejl(1118, "For ugifte (enlige) kan man ikke vælge at person 2 er død");
    if (civ == 2 && S.DodPerson == 4) return Fejl(1119, "For ugifte (enlige) kan man ikke vælge at begge er døde");
    if (S.DodPerson == 4 && S.DodGift)
      return Fejl(1133, "Hvis begge personer er afdøde kan man ikke vælge at ", "efterlevende ægtefælle er gift igen");
    if ((civ == 2 || civ == 3) && S.FNyGift)
      return Fejl(1121, "Person 1 og 2 kan ikke være gift i " + std::to_string(Year) + ", når ",
                  "person 1 er ugift eller samboende");
    if ((civ == 2 || civ == 3) && S.DodGift)
      return Fejl(1122, "En person kan ikke være gift igen i dødsåret, når ", "person 1 er ugift eller samboende");
    if (S.DodSkifte == 2 && S.DodPerson == 4) return Fejl(1123, "For uskiftet bo kan man ikke vælge at begge er døde");
    const uint16_t foerste = EncodeDateNum(1, 1, Year - 1);
    if (Start < foerste) return Fejl(1124, "Dato for indkomstårets start kan ikke være før " + Dato(foerste));
    if (Start > Dec31) return Fejl(1125, "Dato for indkomstårets start kan ikke være efter " + Dato(Dec31));
    uint16_t d, m, y;
    DecodeDateNum(Start16(), d, m, y);
    if (d != 1) return Fejl(1126, "Dato for indkomstårets start skal være den 1. i måneden");
    if (Slut != static_cast<uint32_t>(AarEfter(Start16(), 1) - 1))
      return Fejl(1127, "Indkomståret skal være en periode på 12 måneder");
    return true;
  }

  bool PersonRegler(int p) {
    Gruppe(StamTitel(), static_cast<uint8_t>(p));
    const int i = p - 1;
    const uint16_t kirke = S.IndUdMeldtDato[i];
    if (kirke != Jan1 && kirke != Dec31 && !IIndkomstAar(kirke))
      return Fejl(1108, "Dato for ind/udmeldelse af folkekirke skal ligge i indkomståret");
    const uint16_t start = S.SkplStart[i], slut = S.SkplSlut[i];
    if (start != Jan1 && !IIndkomstAar(start)) return Fejl(1109, "Dato for skattepligts start skal ligge i indkomståret");
    if (!Skiftet(p) && slut != Dec31 && !IIndkomstAar(slut))
      return Fejl(1110, "Dato for skattepligts ophør skal ligge i indkomståret");
    if (!Uskiftet(p) && slut < start) return Fejl(1113, "Dato for skattepligts ophør skal være senere end indtræden");
    const bool helaar = (start == Jan1 && slut == Dec31) || (start == Start && slut == Slut);
    if (S.BegrDelAarOmregning[i] && !(S.FBegrSkpl && !helaar))
      return Fejl(1134, "Der kan kun vælges personfradrag og omregning ",
                  "\r\nhvis der er delårsskattepligt og begrænset skattepligt");
    if (Uskiftet(p) && !IIndkomstAar(slut)) return Fejl(1117, "Dødsdato skal ligge i indkomståret");
    const int alder = GetAlderFromCpr(Dec31, CprToStr(p == 1 ? S.CprNr1 : S.CprNr2));
    if (S.FEftLonForPens[i] && alder < 60)
      return Fejl(static_cast<uint16_t>(1127 + p), "Efterlønner/Førtidspensionist skal ikke udfyldes, når ",
                  "personen ikke er fyldt 60 år. Se i hjælpen til feltet ",
                  "for information om hvornår feltet skal udfyldes");
    if (alder < 0)
      return Fejl(static_cast<uint16_t>(1129 + p), "Alderen er negativ. For personer født før 1920 skal ",
                  "der altid indtastes det fulde cpr-nummer for at få en ", "korrekt beregning af alder");
    return true;
  }

  bool Person2Foedsel() {
    Gruppe(StamTitel(), 0);
    if (!IngenCpr(S.CprNr2) || !(S.CivilSt == 1 || S.CivilSt == 3)) return true;
    if (Year > 1993) return Fejl(1202, "For gifte/samboende skal fødsels-dato for person 2 indtastes");
    return Fejl(1204, "For gifte og samboende skal fødselsdato for person 2 indtastes");
  }

  const TStamdataRec& S;
  uint16_t Year;
  TBemaerkning& Bem;
  uint16_t Jan1, Dec31;
  uint32_t Start = 0, Slut = 0;
  const std::string StamTitelTekst = "Stamdata " + std::to_string(Year);
};

}  // namespace

bool CheckStamdata(const TStamdataRec& s, uint16_t year, TBemaerkning& bem) {
  bem.Clear();
  return TStamRegler(s, year, bem).Run();
}
