// Services through which the main window, the master data form and the result views reach the
// open customer's data: the customer file's name and lock, the reset and test of groups of
// amounts that belong to particular entry forms, the person filters, the moving of master data
// to another income year, and the customer's entry in the customer list after a save.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/gemkunde.h"
#include "data/kundelock.h"
#include "data/kundesession.h"
#include "data/stamdatarec.h"

inline constexpr const char* cKundeDataFilType = "KV:SK2009 kundedata-fil";

// ---- The open customer ----

// Releases the customer's lock when asked (not on drive A or B) and, unattended, removes the
// customer's text file: Folder + the whole customer number + "9.TXT".
void FrigivKunde(TKundeLocks& locks, const TShellKontekst& shell, const std::string& kundeNr,
                 bool release, const std::string& folder);
// Makes FileName the open customer's file name and derives the lock file name.
void SetKundeFilNavn(TKundeLocks& locks, const std::string& fileName);
// Kind 0 a whole new customer, 1 or 2 that person.
void InitKundeData(TKundeSession& s, uint8_t kind, const std::string& programIniFile = "");
bool GemKunde(TKundeSession& s, const std::string& folder, const std::string& fileName,
              const TShellKontekst& shell, bool withStamdata);
int32_t LiableDays(int person, const TStamdataRec& stam);
bool IsDelaarsPerson(const TBerParamRec& bp, int person, const TStamdataRec& stam);

// ---- Groups of amounts of particular entry forms ----

// Every cell of the group is 0 for both persons and columns; for share and seafarer income
// also both persons' yes/no byte of the form still holds its first value 1.
bool IsForskudtAarTom(const TKundeRec& k);
bool IsBegrSkattepligtTom(const TKundeRec& k);
bool IsAktieIndkomstTom(const TKundeRec& k);
bool IsSoemandsIndkomstTom(const TKundeRec& k);
void ClearPeriodeCeller(TKundeRec& k);
// Also the form's residence and spouse answers and the representative in Denmark; the caller
// resets the business computation after it.
void ClearBegrSkattepligt(TKundeRec& k, TPrvdZediKundeObj& zedi);
void ClearAktieIndkomst(TKundeRec& k);
void ClearSoemandsIndkomst(TKundeRec& k);

// ---- Person filters ----

// Person 1 always; person 2 when the computation has two persons.
std::array<bool, 2> AktivePersoner(const TBerParamRec& bp);
// Deceased with a divided estate, or person 2 of a single customer.
bool IsPersonUdenEgenBeregning(int person, const TStamdataRec& stam);
// The high byte is 1 for a married or cohabiting customer (person 2 present); the low byte is 1.
uint16_t GetCoupleFlag(const TStamdataRec& stam);
bool HasDelaarsPerson(const TBerParamRec& bp, const TStamdataRec& stam);
bool IsForskudsskat(const TKundeRec& k);
bool IsBegrSkattepligtig(const TStamdataRec& stam);
// 2 for civil status 1 or 3, else 1.
int PersonerAfCivilstand(int civilstand);

// ---- Dates ("DD.MM.YYYY" and day numbers) ----

// The number of characters 7 to 10; 0 when they are no number.
int AarAfDato(const std::string& dateText);
// Same day and month, the year moved; 29 February becomes 28 February in a common year.
uint16_t FlytDatoAar(uint16_t date, int years);
// The year of YearText minus the year of Date.
int AarForskel(uint16_t date, const std::string& yearText);
// Moves the master data to the income year of YearText (its first four characters); without
// Reset the persons' periods of liability become the whole year and nobody is deceased.
void FlytStamdataTilAar(bool reset, const std::string& yearText, TStamdataRec& stam);

// ---- Customer list ----

// Writes the customer's entry into the customer list of the data root (KUNDELST.LST); a failure
// warns ("Der opstod problemer med opdatering af kundelisten.") and gives false.
bool UpdateKundelisteEntry(const std::string& dataRoot, const std::string& fileName,
                           const std::string& navn, const std::string& createdBy,
                           uint16_t changedDate, uint16_t createdDate, const std::string& changedBy,
                           int16_t year = 2009);
