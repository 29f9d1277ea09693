// A person's four tax payment accounts (A-tax and A-contribution of earlier years, B-tax and the
// contributions on B income): the opening balance carried from last year and the clean-up of the
// split, each account's balance, its total row and the sign tests of the opening balance.
// Person is 1 or 2 (another raises ERangeError); year index 1 this year, 2 last year.
#pragma once

#include <cstdint>

class TPRKundeSession;

// An account's balance for a year: the opening, the movement (closing - opening) and the closing.
struct TZediSaldo {
  double Primo = 0, Regulering = 0, Ultimo = 0;
};

// This year's opening from last year's closing when the record is carried over, then the
// regulations that do not fit the opening's sign cleared.
void OpdaterZediPrimo(TPRKundeSession& s, uint8_t person);
void OpdaterZediAmbiPrimo(TPRKundeSession& s, uint8_t person);
// This year's opening from last year's when the record is carried over.
void OpdaterBZediPrimo(TPRKundeSession& s, uint8_t person);
// The whole assessed contribution counted as labour-market contribution in both years, then the
// opening as for B-tax.
void OpdaterBZediAmbiPrimo(TPRKundeSession& s, uint8_t person);

TZediSaldo BeregnZediSaldo(const TPRKundeSession& s, uint8_t person, int year);
TZediSaldo BeregnZediAmbiSaldo(const TPRKundeSession& s, uint8_t person, int year);
TZediSaldo BeregnBZediSaldo(const TPRKundeSession& s, uint8_t person, int year);
TZediSaldo BeregnBZediAmbiSaldo(const TPRKundeSession& s, uint8_t person, int year);

// This year's balance into the account's total row (SumZedi ... SumBZediAmbi, which must be in
// their slots): "I alt", opening, movement, closing.
void ZediIAlt(TPRKundeSession& s, uint8_t person);
void ZediAmbiIAlt(TPRKundeSession& s, uint8_t person);
void BZediIAlt(TPRKundeSession& s, uint8_t person);
void BZediAmbiIAlt(TPRKundeSession& s, uint8_t person);

// The account record came from last year's accounts.
bool ZediPrimoOverfoert(const TPRKundeSession& s, uint8_t person);
bool ZediAmbiPrimoOverfoert(const TPRKundeSession& s, uint8_t person);
bool BZediPrimoOverfoert(const TPRKundeSession& s, uint8_t person);
bool BZediAmbiPrimoOverfoert(const TPRKundeSession& s, uint8_t person);

// The opening balance (pair 1) of the year is below 0 (payable) or above 0 (receivable).
bool ZediPrimoNegativ(const TPRKundeSession& s, uint8_t person, int year);
bool ZediPrimoPositiv(const TPRKundeSession& s, uint8_t person, int year);
bool ZediAmbiPrimoNegativ(const TPRKundeSession& s, uint8_t person, int year);
bool ZediAmbiPrimoPositiv(const TPRKundeSession& s, uint8_t person, int year);
