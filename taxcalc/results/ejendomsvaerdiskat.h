// Property value tax ("ejendomsværdiskat"): the tax of one property for one person with its
// reductions, limitation and prorations, and the computation step over all the customer's
// properties that stores the shares in the property records and sums them into the results.
#pragma once

#include <cstdint>
#include <functional>

#include "data/berparamrec.h"
#include "data/ejendomrec.h"
#include "data/kundesession.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/beregningstrin.h"

// The property value tax's year tables.
struct TEjdZediTabeller {
  TAarTabel<0> EjdZediGraense;
  TAarTabel<0> EjdZediSatsLav;
  TAarTabel<0> EjdZediSatsHoej;
  TAarTabel<0> NedslagFoer1998Sats;
  TAarTabel<0> NedslagEkstraSats;
  TAarTabel<0> NedslagEkstraMax;
  TAarTabel<0> PensionNedslagSats;
  TAarTabel<0> PensionNedslagMax;
  TAarTabel<0> PensionNedslagMaxFritid;
  TAarTabel<0> AftrapningSats;
  TAarTabel<0> AftrapningGraenseEnlig;
  TAarTabel<0> AftrapningGraensePar;
  TAarTabel<0> AktieBundEnlig;
  TAarTabel<0> AktieBundPar;
};
const TEjdZediTabeller& StandardEjdZediTabeller();

// Kind code of a property kind (0 no property, 1 one-family house, 2 flat, 4 summer house,
// 5 other property, 8 two-family house, 9 holiday flat).
uint8_t EjendomArtKode(uint8_t ejendomsType);

// The smallest value above 0 of the three (code 0 chooses and reports 1, 2 or 3), or the value
// that code 1, 2 or 3 names.
double VaelgEjendomsvaerdi(uint8_t& kode, double vaerdi2001, double vaerdi2002, double vaerdiAktuelAar);

// The ownership period of a property within the income year AarStart..AarSlut (the master
// data's, which may be shifted).
struct TEjendomPeriode {
  uint16_t AarStart = 0, AarSlut = 0, BrugFra = 0, BrugTil = 0;
};
TEjendomPeriode GetEjendomPeriode(uint16_t aarStart, uint16_t aarSlut, uint16_t overtaget, uint16_t afstaaet,
                                  uint16_t indflyttet, uint16_t fraflyttet, bool koebtIAar, bool solgtIAar);
// The days of use by 30-day months, limited to 360.
int32_t EjendomDage360(const TEjendomPeriode& p);

// Per-person figures the tax of one property depends on (index 0 person 1).
struct TEjdZediPersoner {
  bool A60[2]{}, PA[2]{}, PA1[2]{};
  double PersonligIndkomst[2]{}, Kapitalindkomst[2]{};
  // Share income: the part taxed as share income (X) and the rest (A).
  double X[2]{}, A[2]{};
};

// The tax of the whole property for one person.
struct TEjdZediResultat {
  double EjdZediFoerNedslag = 0, EjdNedslagFoer1998 = 0, EjdNedslagEkstra = 0, EjdNedslagPension = 0,
         EjdPensionAftrapning = 0, EjdBegraensning = 0, EjdFastFrossetNedslag = 0;
  double EjdDelAar = 0, EjdUdlejetDel = 0, EjdUdlejetHel = 0, EjdErhvUdlejning = 0, EjdErhvervsDel = 0,
         EjdUbeboelig = 0;
  double EjdVrdZediTilNaesteAar = 0;
};

struct TEjdZediInput {
  uint8_t AarIndeks = 8;
  int Person = 1;
  uint8_t ArtKode = 0;
  double V = 0, W = 0;
  int32_t D = 360;
  double SidsteAarsZedi = 0;
  double FastFrossetNedslag = 0;  // 0 unless the frozen reduction is chosen
};

// Income-dependent cut-back of the pensioner's reduction.
double PensionAftrapning(const TEjdZediTabeller& t, uint8_t aarIndeks, int person, const TBerParamRec& k,
                         const TEjdZediPersoner& pers);
// The limitation of the increase against last year's tax.
double BegraensStigning(bool pensionist, double sidsteAarsZedi, double g, double r1, double r2, double p);

TEjdZediResultat BeregnEjendomsvaerdiskat(const TEjdZediTabeller& t, const TEjdZediInput& in,
                                          const TEjendomRec& rec, const TBerParamRec& k,
                                          const TEjdZediPersoner& pers);

// The computation step: every property of the open customer for both persons.
class TEjendomsvaerdiskat : public IEjendomsvaerdiskat {
public:
  explicit TEjendomsvaerdiskat(const TEjdZediTabeller& t = StandardEjdZediTabeller()) : Tabeller(t) {}
  void BeregnEjendomsvaerdiskat(TZediBeregning& b, TResultatPar& bResult) override;

  // Saves the open customer without its master data after the properties are stored; none
  // leaves the saving to whoever runs the computation. A trial computation never saves. A failed save raises Exception.
  // No program sets it, though the rule saves here: the modules write a customer only when the
  // user saves (or answers the close question), since a computation that a printout or a preview
  // starts must not write the file behind the user's back, a new customer has no file yet, and the
  // stored property results come back with every computation; the tools save once at the end.
  std::function<bool(TKundeSession&)> GemKunde;

private:
  const TEjdZediTabeller& Tabeller;
};
