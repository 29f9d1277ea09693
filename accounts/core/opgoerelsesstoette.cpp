#include "accounts/core/opgoerelsesstoette.h"

#include "accounts/core/prkundesession.h"
#include "base/numdate.h"
#include "data/helaar.h"
#include "taxcalc/results/doedsfaldkontekst.h"
#include "taxcalc/sums/zedisummer.h"

namespace {

constexpr uint8_t cUgift = 2;

}  // namespace

void GetPersonRange(const TPRKundeSession& s, uint8_t person, uint8_t& first, uint8_t& last) {
  if (person == 1 || person == 2) {
    first = last = person;
    return;
  }
  uint8_t efterlevende = 0;
  if (s.StamData.CivilSt == cUgift) first = last = 1;
  else if (GetDoedsboPerson(s, efterlevende)) first = last = efterlevende;
  else {
    first = 1;
    last = 2;
  }
}

bool GetDoedsboPerson(const TPRKundeSession& s, uint8_t& person) {
  person = 0;
  const TStamdataRec& st = s.StamData;
  if (st.CivilSt == cUgift || st.DodSkifte != 1) return false;
  if (st.DodPerson == 2) person = 2;
  else if (st.DodPerson == 3) person = 1;
  return person != 0;
}

bool IsDoedsboArt2(const TPRKundeSession& s) {
  const TStamdataRec& st = s.StamData;
  return st.CivilSt != cUgift && st.DodSkifte == 2 && (st.DodPerson == 2 || st.DodPerson == 3);
}

uint16_t GetAntalDage(uint8_t person, const TStamdataRec& stam) {
  return static_cast<uint16_t>(CalcLiableDays(stam, person));
}

uint16_t GetPersonAntalDage(const TPRKundeSession& s, uint8_t person) { return GetAntalDage(person, s.StamData); }

bool IsDelaarsPerson(const TPRKundeSession& s, uint8_t person) { return GetPersonAntalDage(s, person) != 365; }

std::string GetPersonensNavn(const TPRKundeSession& s, uint8_t person) {
  if (person == 1) return s.StamData.Navn1.Get();
  if (person == 2) return s.StamData.Navn2.Get();
  return "";
}

std::string AddPersonNavn(const TPRKundeSession& s, uint8_t person, const std::string& text) {
  return text + ", " + GetPersonensNavn(s, person);
}

void GetEjerOplysninger(const TPRKundeSession& s, uint8_t person, std::string& name, std::string& address,
                        std::string& postTown) {
  name.clear();
  address.clear();
  postTown.clear();
  if (person != 1 && person != 2) return;
  const size_t i = person - 1u;
  name = GetPersonensNavn(s, person);
  address = s.StamData.Adresse[i][0].Get();
  postTown = std::to_string(s.StamData.PostNr[i]) + " " + s.StamData.ByNavn[i].Get();
}

void SetPar(TOpgPar& par, double nu, double ex) {
  par.Nu = nu;
  par.Ex = ex;
}

void NegerPar(TOpgPar& par) {
  par.Nu = -par.Nu;
  par.Ex = -par.Ex;
}

TOpgPar Par(double nu, double ex) {
  TOpgPar par;
  SetPar(par, nu, ex);
  return par;
}

TOpgPar Negeret(TOpgPar par) {
  NegerPar(par);
  return par;
}

void AddParGange(TOpgPar& par, const TOpgPar& source, int32_t factor) {
  par.Nu += factor * source.Nu;
  par.Ex += factor * source.Ex;
}

double FordelBeloebBroek(uint8_t kind, double amount, double fraction) {
  switch (kind) {
    case 1: return RoundByRule(rrHalfAwayFromZero, amount * fraction);
    case 2: return amount - RoundByRule(rrHalfAwayFromZero, amount * fraction);
    default: return amount;
  }
}

double GetZediFeltBeloeb(const TPRKundeSession& s, const TKundeRec& k, std::string_view felt, uint8_t person,
                         uint8_t kolonne) {
  const TFeltCelle& celle = k.RecInd.Belob(TIndRec::Sted(felt, TFeltArt::Belob));
  const double egen = celle.GetBel(person, kolonne);  // checks the person and the column
  const double anden = celle.GetBel(3 - person, kolonne);
  const double par[2] = {person == 1 ? egen : anden, person == 1 ? anden : egen};
  return VisParBeloeb(DoedsfaldKontekst(s.StamData), par, person);
}
