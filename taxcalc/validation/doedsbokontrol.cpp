// The check of a divided estate's entered amounts.
#include "taxcalc/validation/doedsbokontrol.h"

#include <string>

#include "base/cp1252.h"
#include "data/aarsatser.h"

namespace {

struct TDoedsboFelt {
  int32_t Felt;
  const char* Navn;
};

// The checked fields in their order. The pensions line is checked and reported under its own
// field number, so that the remark leads to the line that holds the amount.
constexpr TDoedsboFelt cFelter[] = {
    {25101, "Lønindkomst"}, {25102, "Jubilæumsgratiale"}, {25105, "Hædersgaver"}, {25108, "AM-bidrag"},
    {25120, "Overskud af virksomhed"}, {25122, "Indtægter fra ægtefælle"}, {25126, "AM-bidrag"},
    {25142, "Pensioner, dagpenge mv."}, {25141, "Honorarer mv."}, {25151, "Renteindtægter"},
    {25152, "Renteindtægter"}, {25160, "Overskud af ejendomme"}, {25163, "Overskud af skibsprojekter"},
    {25165, "Efterløn mv."}, {25166, "Fortjeneste ved udlodning"}, {25167, "Anden indkomst"},
    {25201, "Bidrag til ratepension"}, {25202, "Bidrag til kapitalpension"}, {25211, "Renteudgifter"},
    {25212, "Renteudgifter"}, {25221, "Befordring"}, {25222, "Fagligt kontingent"}, {25224, "Øvrige udgifter"},
    {25225, "Underholdsbidrag mv."}, {25233, "Underskud af virksomhed"}, {25234, "Underskud af ejendomme"},
    {25235, "Underskud af skibsprojekter"}, {25236, "Fradrag for efterlevende"},
    {25237, "Tab ved udlodninge/salg"}, {25248, "Andre fradrag"}, {25351, "A-skat"}, {25352, "§55 udbetaling"},
    {25353, "Frivillig indbetaling"}, {25356, "Indregnet restskat"}, {25357, "Overskydende skat"},
    {25358, "B-skat"}, {25363, "Andre betalte skatter"}, {25365, "Grundlag AFSL § 40 C"},
    {25620, "Aktieindkomst"}, {25623, "Udlodning"}, {25624, "Udlodning"}, {25661, "Udbytte"}, {25667, "Tab"},
    {25671, "Udbytte"}, {25677, "Tab"}, {25686, "Overgangssaldo"}, {25711, "Opsparet overskud 50%"},
    {25712, "Opsparet overskud 38%"}, {25713, "Opsparet overskud 34%"}, {25714, "Opsparet overskud 32%"},
    {25715, "Opsparet overskud 30%"}, {25716, "Opsparet overskud 28%"}, {25717, "Opsparet overskud 25%"},
    {25512, "Engangsindtægter"}, {25513, "Engangsudgifter"}};

}  // namespace

bool CheckNotNegative(int32_t feltNr, std::string_view navn, uint16_t& bemNr, double v, std::string& tekst) {
  if (v >= 0) return true;
  bemNr = static_cast<uint16_t>(feltNr);
  tekst = Cp1252Truncate(navn, 40) + " må ikke være negativ";
  return false;
}

bool CheckSkiftetBoBeloeb(const TDoedsboRec& rec, uint16_t aar, TBemaerkning& bem) {
  GetAarIndex(aar);
  bem.Clear();
  bem.SetTitle("Skiftet bo");
  for (const TDoedsboFelt& f : cFelter) {
    std::string tekst;
    if (CheckNotNegative(f.Felt, f.Navn, bem.Number, rec.Felt(f.Felt), tekst)) continue;
    bem.SetLines(tekst);
    bem.Felt = static_cast<uint32_t>(f.Felt);
    return false;
  }
  return true;
}
