// The master-data texts of the printouts.
#include "taxmodule/printouts/stamdatatekster.h"

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "data/feltcelle.h"
#include "data/kommunedata.h"

namespace {

int Idx(int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return person - 1;
}

int32_t Cpr(const TStamdataRec& s, int person) { return Idx(person) == 0 ? s.CprNr1 : s.CprNr2; }

// The name the municipality data give a number, and the number they give that name (-1 when
// they do not know the name).
std::string KommuneNavnAf(int32_t nr, int16_t& nrAfNavn) {
  const TPostByKomLink& link = KomLinkAar();
  const std::string navn = nr < 0 || nr > 65535 ? std::string() : link.GetKommuneNavn(static_cast<uint16_t>(nr));
  nrAfNavn = navn.empty() ? -1 : link.GetKommuneNr(navn);
  return navn;
}

}  // namespace

std::string BlankIfEmpty(const std::string& text) { return text.empty() ? " " : text; }

std::string GetPersonKommuneNavn(const TStamdataRec& s, int person) {
  const int16_t nr = s.KommuneNr[Idx(person)];
  uint16_t nyt = 0;
  std::string navn;
  double kom = 0, kirke = 0, amt = 0;
  GetKommuneSatser(static_cast<uint16_t>(nr), nyt, navn, kom, kirke, amt);
  return navn.empty() ? "Gennemsnitskommune" : navn;
}

std::string GetPersonCprNr(const TStamdataRec& s, int person) {
  const std::string cpr = CprToStr(Cpr(s, person));
  if (cpr.size() != 10) return cpr;
  return cpr.substr(6) == "0000" ? cpr.substr(0, 6) : cpr.substr(0, 6) + "-" + cpr.substr(6);
}

std::string GetPersonFoedselsdato(const TStamdataRec& s, int person, char separator) {
  std::string t;
  CprToBirthDateStr(Cpr(s, person), t, true, separator);
  return t;
}

double GetPersonKommunePct(const TStamdataRec& s, int person) { return s.Satser[Idx(person)].KommunePct; }

double GetPersonKirkePct(const TStamdataRec& s, int person) {
  const int i = Idx(person);
  if (s.Medlem[i]) return s.Satser[i].KirkePct;
  return s.IndUdMeldtDato[i] == EncodeDateNum(1, 1, 2009) ? 0.0 : s.Satser[i].KirkePct;
}

double GetPersonBegrPct(const TStamdataRec& s, int person) { return s.BegrPct[Idx(person)]; }

std::string GetPersonNavn(const TStamdataRec& s, int person) {
  return Idx(person) == 0 ? s.Navn1.Get() : s.Navn2.Get();
}

std::string GetPersonAdresse1(const TStamdataRec& s, int person) { return s.Adresse[Idx(person)][0].Get(); }
std::string GetPersonAdresse2(const TStamdataRec& s, int person) { return s.Adresse[Idx(person)][1].Get(); }
std::string GetPersonAdresse3(const TStamdataRec& s, int person) { return s.Adresse[Idx(person)][2].Get(); }
std::string GetPersonAdresse4(const TStamdataRec& s, int person) { return s.Adresse[Idx(person)][3].Get(); }

std::string GetPersonPostNrBy(const TStamdataRec& s, int person) {
  const int i = Idx(person);
  std::string nr = s.PostNr[i] == 0 ? std::string() : std::to_string(s.PostNr[i]);
  return Cp1252Truncate(nr, 6) + "  " + s.ByNavn[i].Get();
}

std::string GetPersonTelefon(const TStamdataRec& s, int person) { return s.Telefon[Idx(person)].Get(); }

void GetEjendomKommune(const TEjendomRec& e, int32_t& kommuneNr, std::string& navn) {
  kommuneNr = 0;
  navn = " ";
  if (!e.IDanmark) return;
  int16_t nr = -1;
  const std::string n = KommuneNavnAf(e.KommuneNr, nr);
  if (nr < 0) return;
  kommuneNr = nr;
  navn = n;
}

std::string GetEjendomNummer(const TEjendomRec& e) {
  std::string t = e.EjendomsNr.Get();
  // Without a number of its own the municipality number alone would read as one.
  if (t.find_first_not_of(' ') == std::string::npos) return " ";
  if (e.IDanmark) {
    int16_t nr = -1;
    KommuneNavnAf(e.KommuneNr, nr);
    if (nr >= 0) t = Cp1252Truncate(std::to_string(nr) + " " + t, 12);
  }
  return BlankIfEmpty(t);
}
