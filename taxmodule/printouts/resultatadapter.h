// The figures the printouts name, answered from the landed records.
//
// Result-record members are read under their landed names, by meaning (the printouts'
// LigningsmFradrag is PersonResultat::LigningsFradrag); the computation set-up is
// TBeregningOpsaetning (printglobal.h). The summary items are read by number through
// TPrintGlobal::GetResultat.
//
// The figures named after the computation text they print under ("ResultatFelt<n>") live in ONE
// table, ResultatFelter(), that every printout reads. A printout's own codes (the columns of the
// contribution table, the short tables of the preliminary overview) live in a table of its own
// that extends it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "taxcalc/driver/personresultat.h"

class TZediBeregning;
class TKundeBeregning;

// Block n (0..240) of the business amounts transferred into the return: the derived sums.
const TFeltCelle& VirkBeloebBlok(TKundeSession& s, int n);

// The person's reduction of the top-tax rate under the tax ceiling (a fraction), from the
// computation object of the last finished computation (TKundeBeregning::SidsteBeregning).
double SatsNedslag(const TZediBeregning& sidste, int person);

// The two share-income groups of the annual statement and the preliminary assessment: return
// fields, then blocks of the derived sums (the person's own value, the sign turned where Negate),
// and the group's total from a block. Line 10183 shows block 192 in the first group and 191 in
// the second; 10161 has its sign turned in the first only.
struct TAktieLinje {
  int32_t Tekst;
  const char* Felt;  // a return field, or nullptr for block Blok
  int Blok;
  bool Negate;
};
struct TAktieGruppe {
  std::vector<TAktieLinje> Linjer;
  int32_t Total;
  int TotalBlok;
};
const TAktieGruppe& AktieGruppe1();  // total 10230
const TAktieGruppe& AktieGruppe2();  // total 10231

class TResultatFelter;
// The one table of the figures printed under a computation text.
const TResultatFelter& ResultatFelter();

// The taxes before the allowance, the allowance values and the reduction to the period, as page 1
// of the computations, the annual statement and the result window show them, from the final
// record R1 and the record frozen before the period step R2. A person liable for part of the year
// has in R1 the period's taxes only: the whole-year taxes before the allowance and the values the
// computation set against them come from R2, and the proportional reduction brings them to the
// period's taxes, so that the lines add up to the same total.
struct TSkatterFoerPF {
  double Foer[6] = {};    // bottom, middle, top, health, municipal, church
  double UdbHoej = 0;     // the high share tax
  double Skraa = 0;       // the tax ceiling's reduction
  double Vaerdi[6] = {};  // own bottom, health, municipal; the spouse's bottom, health, municipal
  // An undivided estate's survivor: the deceased's allowance values against his own taxes of his
  // months (bottom, health, municipal), which the survivor's merged taxes above are before.
  double Afdoed[3] = {};
  double Nedsaettelse = 0;
};
TSkatterFoerPF SkatterFoerPF(const PersonResultat& r1, const PersonResultat& r2);
// The same of the person in the last computation b (its records are the session's), the
// survivor of an undivided estate with its taxes at their rates on the merged bases.
TSkatterFoerPF SkatterFoerPF(TZediBeregning& b, int person);
// A printout's: of its customer's last computation when it has one, else of the records r1, r2.
TSkatterFoerPF SkatterFoerPF(TKundeBeregning* beregning, const PersonResultat& r1, const PersonResultat& r2,
                             int person);
// The figures' total, as the lines print them.
double SkatterFoerPFIAlt(const TSkatterFoerPF& v);
// The texts of the deceased's allowance values (bottom, health, municipal) in "brgn".
inline constexpr int32_t cAfdoedesPFTekst[3] = {13114, 13115, 13116};
// The same figures into a record, for a view that reads them from one.
void SaetSkatterFoerPF(PersonResultat& r, const TSkatterFoerPF& v);

// Named figures of a person's result block, one reading each.
double StatsskatIndkomst(const PersonResultat& r);  // personal income in the state tax bases
double StatsskatKapital(const PersonResultat& r);   // capital income in the bottom- and middle-tax bases
double KapitalTop(const PersonResultat& r);         // capital income in the top-tax base
double TopGrundlag1(const PersonResultat& r);       // pension contributions moved into the top-tax base
double KommuneGrundlag(const PersonResultat& r);    // base of the health, municipal and church tax
// The whole-year block of a person liable for part of the year: personal income, capital income
// and deductions, each rounded, and the taxable income they add up to. The taxable income is the
// base the local taxes print on; where rounding the three on their own leaves it a krone or so
// off their sum, the deductions carry the difference, so the block adds up on paper.
struct TDelaarGrundlag {
  double Personlig, Kapital, Fradrag, Skattepligtig;
};
TDelaarGrundlag DelaarGrundlag(const PersonResultat& r);
// The high share tax after the joint business step: line 13405 shows the change to it.
double ResultatFradrag13405(const PersonResultat& r);

class TResultatFelter {
public:
  using TLaeser = std::function<double(const PersonResultat&)>;
  // A number given twice in one table: logic error.
  TResultatFelter(std::initializer_list<std::pair<const int32_t, TLaeser>> felter,
                  const TResultatFelter* udvider = nullptr);

  bool Har(int32_t tekstNr) const;
  // The person's figure n of the record; a number neither this table nor the one it extends
  // answers: range error naming it.
  double operator()(const TResultatPar& r, int person, int32_t tekstNr) const;

private:
  std::map<int32_t, TLaeser> Felter;
  const TResultatFelter* Udvider;
};
