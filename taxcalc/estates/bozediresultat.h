// The divided estate's tax and settlement, and the whole estate computation of one deceased
// person over the seven estate records.
#pragma once

#include <cstdint>

#include "data/doedsbo.h"
#include "data/kundesession.h"
#include "taxcalc/estates/boindkomst.h"
#include "taxcalc/estates/udlandlinjer.h"

// The estate's deduction a month of 2009 for the months before the death and for those after it
// up to the cut-off date; the rates printout shows these.
inline constexpr double cBoFradragPrMaanedFoer = 1900;
inline constexpr double cBoFradragPrMaanedEfter = 5200;

struct TBoZediResultat {
  double BoIndkomstPeriode = 0, UdlandIndkomstPeriode = 0, IndkomstIAlt = 0;
  double Felt25536 = 0;  // taxable income before the share income
  double Felt25592 = 0;  // share income used against a deficit
  double Felt25593 = 0;  // taxable income
  double Felt25538 = 0;  // tax value of a deficit
  double Felt25540 = 0;  // 50 % of the taxable income
  double MaanederEfter = 0, FradragPrMaanedEfter = 0, FradragEfterDoed = 0;
  double MaanederFoer = 0, FradragPrMaanedFoer = 0, FradragFoerDoed = 0;
  double BoZediEfterFradrag = 0;
  double Felt25550 = 0;  // relief for foreign income (all lines but line 3)
  double Felt25551 = 0;  // relief for the seafarers' income (line 3)
  double Felt25552 = 0, Felt25553 = 0;
  double Felt25554 = 0;  // tax after reliefs
  double Felt25362 = 0;  // part covered by field 0576 of the deceased
  double Felt25556 = 0;
  double LempelseUdlandIAlt = 0;
  double Felt25569 = 0;
  double Felt25351 = 0, Felt25572 = 0, Felt25573 = 0, Felt25574 = 0, Felt25576 = 0, Felt25352 = 0, Felt25578 = 0,
         Felt25363 = 0;
  double Felt25580 = 0;  // credits in total
  double Felt25581 = 0;  // credits above the tax
  double Felt25582 = 0;  // tax above the credits
  double Felt25583 = 0;  // share-income relief left
  double Felt25584 = 0, Felt25585 = 0, Felt25586 = 0;  // CFC tax, corporation tax credited, to pay
  double Felt25587 = 0;  // share-income relief taken into the settlement
  double Felt25589 = 0;  // its limit
  double Felt25590 = 0, Felt25591 = 0;  // to repay, to pay
  double Felt25595 = 0;
  double Felt25600 = 0, Felt25601 = 0, Felt25602 = 0;  // share-income tax by bracket
  double AktieZedi = 0;
  double Felt25604 = 0;  // tax before reliefs
  uint16_t ResultatTekst = 0;   // 25901..25917
  uint16_t ResultatTekst2 = 0;  // 25903, 25915, 25916 or 0
};

// The seven estate records; they hold one deceased person's estate at a time.
struct TDoedsboArbejde {
  TSkiftetBoPeriode Periode{};
  TDoedsboRec Data{};
  TBoIndkomst Indkomst{};
  TBoOpsparetOverskud Opsparet{};
  TBoAktieindkomst Aktie{};
  TUdlandLinjer Linjer{};
  TBoZediResultat Resultat{};
};

struct TAktieZediTrin {
  double Lav = 0, Mellem = 0, Top = 0;
};

// The estate's tax: share income against a deficit, share-income tax, 50 % tax and the month
// deductions. Reads the entered transition balance 25686 of the estate.
void BeregnBoZedi(int person, uint16_t aar, const TDoedsboRec& data, const TSkiftetBoPeriode& periode, TBoZediResultat& res,
                  TBoAktieindkomst& aktie, const TBoIndkomst& indkomst, const TUdlandLinjer& linjer);
TAktieZediTrin BeregnAktieZediTrin(uint16_t aar, double lav, double mellem, double top);
// Reliefs, credits, CFC tax, the result texts and the amount to pay or repay. Always true.
bool BeregnBoAfregning(uint16_t aar, const TDoedsboRec& data, const TSkiftetBoPeriode& periode, TBoZediResultat& res,
                       const TBoAktieindkomst& aktie, const TBoOpsparetOverskud& opsparet, const TBoIndkomst& indkomst,
                       const TUdlandLinje& linje3, const TUdlandLinje& linje0);

// The whole computation for the deceased person 1 or 2. The period's master-data members and the
// entered estate fields must be filled. Always true.
bool BeregnSkiftetBoResultat(TKundeSession& kunde, int person, uint16_t aar, TDoedsboRec& data,
                             TSkiftetBoPeriode& periode, TBoIndkomst& indkomst, TBoOpsparetOverskud& opsparet,
                             TBoAktieindkomst& aktie, TUdlandLinjer& linjer, TBoZediResultat& res);
bool BeregnSkiftetBoResultat(TKundeSession& kunde, int person, uint16_t aar, TDoedsboArbejde& a);
