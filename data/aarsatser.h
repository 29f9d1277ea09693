// The year index and the yearly rates of the labour-market and special pension contributions:
// the constant tables and the working rates the computation set-up fills per person.
#pragma once

#include <cstdint>
#include <string>

#include "base/exception.h"
#include "data/berparamrec.h"

// 2001 gives 0, 2009 gives 8, 2010 and every later year up to 2256 give 9; any other year is a
// range error.
// The business module's rule reads every year before 2001 (2000 too) or after 2010 as 9; it shares
// the tax module's routine and rule, so a year before 2001 stops both modules alike instead of
// being computed with 2010's rates.
inline uint8_t GetAarIndex(int aar) {
  if (aar < 2001 || aar > 2256) throw ERangeError("Indkomstår uden for 2001..2256: " + std::to_string(aar));
  return static_cast<uint8_t>(aar - 2001 < 10 ? aar - 2001 : 9);
}

// The health-contribution rate of a municipality number: 0 for municipality 411, else 8 %.
double GetFeltSats(int kommuneNr);

// The working rates, zero until set.
struct TAarSatser {
  double Basis[2][10] = {};
  double Tillaeg[2][2][10] = {};  // [person][kind 1..2][year index]
  double Anden[2][10] = {};       // the factor the recomputation of a person's amounts uses
  // The supplementary rate of each year that SetPersonSatser gives; a trial computation changes
  // one entry for its own run only (TAarsTillaegOverride).
  double AarsTillaeg[10];

  TAarSatser();

  // Base rate of both persons := the labour-market contribution rate of each year.
  void InitYearRates();
  // Kind 1 or 2. The supplement is 0 for ages up to 16, from UpperAge on, for a deceased person.
  void SetPersonSatser(const TBerParamRec& berParam, int person, int maaneder, int art, int aar,
                       int upperAge, int alder);
  double GetAarSats(int person, int aar, bool withBase, int art, bool withSupplement) const;
  // The base rate alone and the supplement alone, each as GetAarSats gives it.
  void GetAarSatser(int person, int aar, int art, double& basis, double& tillaeg) const;
  // Base and supplement each rounded by Rule from the larger of 0 and Amount times the rate; 0
  // for the deceased person of an estate of kind 2.
  double CalcSatsBeloeb(const TBerParamRec& berParam, int person, int aar, bool withBase, uint8_t rule,
                        int art, bool withSupplement, double amount) const;
};

// Sets the year's supplementary rate for the life of the scope and puts the old one back.
class TAarsTillaegOverride {
public:
  TAarsTillaegOverride(TAarSatser& satser, int aarIndeks, double sats);
  ~TAarsTillaegOverride();
  TAarsTillaegOverride(const TAarsTillaegOverride&) = delete;
  TAarsTillaegOverride& operator=(const TAarsTillaegOverride&) = delete;

private:
  TAarSatser& Satser;
  int AarIndeks;
  double Gammel;
};
