// The income-equalisation accounts: each account's balance, on-account tax and deferred tax, the
// summary split by person with the deposits and withdrawals by type and taxation class, and the
// entry form's locks and deletion check. Record numbers are 0-based positions of the list, which
// has no heading item; summary row r belongs to record r - 1.
#pragma once

#include "accounts/core/summaries/sumbase.h"

class TPRKundeSession;

// Columns 0..2 the balance primo, regulation, ultimo; 3..5 the deferred tax primo, regulation,
// ultimo; 6, 7 deposit and withdrawal of type 1, 8, 9 of type 2; 10 the deferred-tax regulation
// as a capital regulation, 11 as personal taxes; 12..17 the withdrawal by type and class (type 1
// class 1, 2; type 2 class 1, 2; type 1 class 3; type 2 class 3).
class TSumUdlignRecObj : public TSumRaekke<TSumUdlignRecObj, TSumRaekkeObj, 18> {
public:
  using TSumRaekke::TSumRaekke;
  const char* ClassName() const override { return "TSumUdlignRecObj"; }
  // A column outside 0..17 raises "TSumUdlignRecObj: Index out of Bounds".
  double GetTal(uint8_t person, int kolonne) const;
  void SetTal(uint8_t person, int kolonne, double v);
};

class TSumUdlignObj : public TSumListe<TSumUdlignRecObj> {
public:
  const char* ClassName() const override { return "TSumUdlignObj"; }
  using TSumListe::GetCount;
  // A column outside 0..17 raises "TSumUdlignObj: Index out of Bounds".
  double GetTal(uint8_t person, int32_t row, int kolonne) const;
  void SetTal(uint8_t person, int32_t row, double v, int kolonne);
};

// The on-account tax rate of a taxation class; 0 for a class outside 1..3.
double UdligningZediSats(uint8_t klasse);

// Every record's balance, on-account tax and deferred tax, after the closed classes' deposit is
// cleared and the withdrawal capped at last year's balance.
void OpdaterIndkomstUdligning(TPRKundeSession& s);
// SumIndkomstUdligning, with Both also SumIndkomstUdligningSidsteAar; they must be in their slots.
void BeregnIndkomstUdligning(TPRKundeSession& s, bool both);
// Row Row (from 1) of Sum from record Row - 1, year 1 or 2.
void BeregnUdligningRaekke(const TPRKundeSession& s, TSumUdlignObj& sum, int32_t row, int year);
// Row 0 := rows 1..Count, every column and person.
void SummerUdligning(TSumUdlignObj& sum, int32_t count);

// False past the end; false, after the message, when the record has a balance or a deferred tax
// of the year before last.
bool CanDeleteIndkomstUdligning(const TPRKundeSession& s, int32_t nr);
// The type and class are locked for a carried-over record unless last year's figures are open.
bool IsUdligningTypeLaast(const TPRKundeSession& s, int32_t nr);
// Classes 1 and 2 take no deposits.
bool IsUdligningLukketKlasse(const TPRKundeSession& s, int32_t nr);
