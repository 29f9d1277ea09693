// The print choice of the tax printouts: which printouts are made for which person and jointly,
// the form kinds of the two persons and the print options; its settings, the rules that narrow
// it to what the customer's situation allows, the notices before forms are printed and the
// tests that tell whether a printout or an appendix has anything to show.
#pragma once

#include <cstdint>
#include <string>

#include "data/kundesession.h"
#include "data/virkregnskoplrec.h"
#include "taxcalc/trials/testberegning.h"

// The person flags, indexed 1 to 5 (their settings names "P1_Prn1" ... "P2_Prn5").
enum : int {
  pvForskudsskema = 1,
  pvForskudsopgoerelse = 2,
  pvSelvangivelse = 3,
  pvAarsopgoerelse = 4,
  pvUnderspecifikationer = 5
};

struct TPrintValg {
  // Form kinds (cBlanket... of taxcalc/driver/datatest.h; 7 counts as a tax return too).
  uint8_t BlanketType[2]{};
  bool Flag[2][5]{};  // [person - 1][index - 1]
  bool Ejendomsskema[2]{};
  bool Koncentreret = false;
  bool Detaljeret = false;
  bool Satser = false;
  bool DetaljerEjendomme = false;
  bool Grafik = true;
  bool IngenNulbeloeb = true;
  bool EngelskeTekster = false;
  // The test run's print, with the eight test-print flags of each person.
  bool Testprint = false;
  std::array<TTestPrintFlags, 2> TestPrintFlags{};

  bool& P(int person, int index) { return Flag[person - 1][index - 1]; }
  bool P(int person, int index) const { return Flag[person - 1][index - 1]; }
};

// Reads the flags (the form kinds must be set) and applies the situation's rules. SelectAll
// ticks every printout (person 2's only for a couple); Beregningstype 1 final, 2 preliminary.
void LoadPrintValg(TPrintValg& valg, TKundeSession& s, bool selectAll, bool couple, uint8_t beregningstype);
// The flags and options into this program's settings (registry only).
// With the customer S, the property choices it has no property for keep their stored values.
void SavePrintValg(const TPrintValg& valg, TKundeSession* s = nullptr);
// Any of the sixteen printout flags is set; the options do not count.
bool ErUdskriftValgt(const TPrintValg& valg);

// The notice that no tax card is computed for an estate, when a preliminary assessment is
// chosen for a person whose computation made none.
void CheckSkattekortBo(TKundeSession& s, bool person1, bool person2);
// The notices before forms that carry name and CPR number: a missing name or full CPR number,
// and business amounts without accounts information (once per person).
void CheckBlanketData(TKundeSession& s, bool person1, bool person2);

// ---- Content tests; person 1 or 2 ----
// KundeFil: the open customer's file (folder and name), where the estate block is read from.
bool HasUnderspecifikationer(TKundeSession& s, const std::string& kundeFil, int person);
bool HasRubrikSpecLines(TKundeSession& s, int person);
bool HasFeltSpecLines(TKundeSession& s, int person, int kolonne);
// Reads the estate block into an object of its own; the session's estate object is not touched.
bool HasDoedsboSpec(const std::string& kundeFil, int person);
bool HasVirkSpecLines(TKundeSession& s, int person);
bool HasEjendom(TKundeSession& s, int person);
bool HasEjendomAfType(TKundeSession& s, int person, int filter);
bool HasEjendomBilag(TKundeSession& s, int person, bool danske);
bool HasTabTilFremfoersel(TKundeSession& s, int person);
bool HasUdligningsordning(TKundeSession& s, int person);
bool HasRegnskabsoplysninger(int person, const TVirkRegnskOplRec& rec);
