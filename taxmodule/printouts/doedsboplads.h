// The estate amounts the estate printouts name by their 1-based place in the estate records of
// the old layout, looked up in the computation's records, which name their members. A place the
// records do not keep is a range error, so a wrong place in a table shows at once.
#pragma once

#include "taxcalc/estates/bozediresultat.h"

// The entered estate record: place n is Plads(n - 1).
double DoedsboRecord(const TDoedsboRec& r, int n);
double DoedsboIndkomst(const TBoIndkomst& r, int n);            // 1..25
double DoedsboOpsparet(const TBoOpsparetOverskud& r, int n);    // 1..34
double DoedsboAktier(const TBoAktieindkomst& r, int n);         // 1..45
double DoedsboAarsopg(const TBoZediResultat& r, int n);         // 1..51
// Result text i (1..5) of the annual statement; 0 = none.
uint16_t DoedsboResultatTekst(const TBoZediResultat& r, int i);
// The amount Beloeb[n] (1..50) of a foreign-income relief entry.
double DoedsboLempelseBeloeb(const TUdlandLinje& l, int n);
// The places each record keeps, for the tests.
bool HarDoedsboIndkomstPlads(int n);
bool HarDoedsboAktierPlads(int n);
bool HarDoedsboAarsopgPlads(int n);
bool HarDoedsboLempelsePlads(int n);
