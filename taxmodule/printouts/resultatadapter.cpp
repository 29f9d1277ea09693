// The figures the printouts name, answered from the landed records.
#include "taxmodule/printouts/resultatadapter.h"

#include <stdexcept>
#include <string>

#include "taxcalc/zediberegning.h"

const TFeltCelle& VirkBeloebBlok(TKundeSession& s, int n) { return s.Sum1().Blok(n); }

double SatsNedslag(const TZediBeregning& sidste, int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return sidste.Satser.SkatteloftReduktion[person - 1];
}

TResultatFelter::TResultatFelter(std::initializer_list<std::pair<const int32_t, TLaeser>> felter,
                                 const TResultatFelter* udvider)
    : Udvider(udvider) {
  for (const auto& f : felter)
    if (!Felter.insert(f).second) throw std::logic_error("ResultatFelt" + std::to_string(f.first) + " to gange");
}

bool TResultatFelter::Har(int32_t tekstNr) const {
  return Felter.count(tekstNr) != 0 || (Udvider != nullptr && Udvider->Har(tekstNr));
}

double TResultatFelter::operator()(const TResultatPar& r, int person, int32_t tekstNr) const {
  const auto it = Felter.find(tekstNr);
  if (it != Felter.end()) return it->second(r[person]);
  if (Udvider != nullptr && Udvider->Har(tekstNr)) return (*Udvider)(r, person, tekstNr);
  throw ERangeError("ResultatFelt" + std::to_string(tekstNr) + " findes ikke");
}
