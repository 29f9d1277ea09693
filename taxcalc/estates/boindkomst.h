// The divided estate's saved business surplus, its share income and its income and deductions
// converted to the estate period, from the entered estate fields, a few amounts of the deceased
// person's tax record and the total foreign-income line.
#pragma once

#include <cstdint>

#include "data/doedsbo.h"
#include "data/kunderec.h"
#include "taxcalc/estates/udlandlinjer.h"

struct TBoOpsparetOverskud {
  double Skat[7]{};     // 25721..25727: business tax of the groups
  double Brutto[7]{};   // 25731..25737: gross amounts
  double Felt25740 = 0; // gross in total
  double Felt25741 = 0; // within the limit
  double Felt25742 = 0; // above it
  double Felt25743 = 0; // tax on the part above
  double Andel[7]{};    // 25751..25757: the part above that falls on each group
  double Kredit[7]{};   // 25761..25767: credit of business tax on that part
  double Felt25770 = 0; // credits in total
  double Felt25771 = 0; // tax less credits
};

struct TBoAktieindkomst {
  // The foreign share income of line 0: listed dividends and gains, unlisted dividends and gains.
  double Felt25662 = 0, Felt25689 = 0, Felt25672 = 0, Felt25693 = 0;
  double Felt25691 = 0, Felt25695 = 0, Felt25665 = 0, Felt25675 = 0;
  double Felt25668 = 0;  // listed share income (also shown as 25681)
  double Felt25678 = 0;  // unlisted share income (also shown as 25683)
  double Felt25685 = 0;  // share income in total
  double Felt25616 = 0, Felt25618 = 0;  // set with the estate's tax
  double UdbytteskatPositiv = 0;
  // The limit of the share-income relief the settlement takes: the lines' share-income relief,
  // at most the share-income tax charged.
  double AktieLempGraense = 0;
  double Udbytteskat25623 = 0, Udbytteskat25624 = 0, Udbytteskat25661 = 0, Udbytteskat25671 = 0;
  double Felt25660 = 0;  // dividend taxes in total
};

struct TBoIndkomst {
  double Felt25103 = 0, Felt25102OverGraense = 0, Felt25106 = 0, Felt25105OverGraense = 0;
  double Felt25109 = 0, Felt25124 = 0, Felt25125 = 0, Felt25127 = 0, Felt25154 = 0;
  double Felt25687 = 0, Felt25688 = 0;
  double Felt25301 = 0;  // income (also shown as 25198)
  double IndkomstIPeriode = 0;
  double Felt25214 = 0, Felt25228 = 0;
  double Felt25303 = 0;  // deductions (also shown as 25249)
  double FradragIPeriode = 0;
  double Felt25307 = 0, Felt25308 = 0;
  double BoNetto = 0, BoNettoPeriode = 0;
};

// The deceased person's column-1 amounts that the estate takes: 25305 (field 0454), 0464, 0576,
// 25096 (0274), 25097 (0453), 25098 (0272 + 0267), 25099 (0450).
void HentAfdoedesFelter(const TKundeRec& kunde, int person, TDoedsboRec& data);
void BeregnOpsparetOverskud(uint16_t aar, const TDoedsboRec& data, TBoOpsparetOverskud& opsparet);
// Reads line 0 of the foreign-income lines.
void BeregnBoAktieindkomst(int person, uint16_t aar, const TDoedsboRec& data, TBoAktieindkomst& aktie,
                           const TUdlandLinjer& linjer);
void BeregnBoIndkomst(int person, uint16_t aar, const TDoedsboRec& data, TBoIndkomst& indkomst,
                      const TBoAktieindkomst& aktie, const TBoOpsparetOverskud& opsparet,
                      const TSkiftetBoPeriode& periode);
