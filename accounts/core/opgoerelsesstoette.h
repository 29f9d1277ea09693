// What the statements, the summations and the request share about persons and amount pairs:
// which persons a statement covers, the persons' names and owner details, the liable days, the
// person's part of an amount and the rounded tax field with the undivided estate carried by the
// survivor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/kunderec.h"
#include "data/stamdatarec.h"

class TPRKundeSession;

// This year's amount and last year's, unrounded.
struct TOpgPar {
  double Nu = 0;
  double Ex = 0;
};

// ---- Persons (statement person 0 both, 1, 2) ----

// Person 1 or 2 gives itself. Person 0: a single customer 1..1, the surviving spouse p of a
// divided estate p..p, otherwise 1..2.
void GetPersonRange(const TPRKundeSession& s, uint8_t person, uint8_t& first, uint8_t& last);
// The survivor of a divided estate of a couple; false with Person 0 otherwise.
bool GetDoedsboPerson(const TPRKundeSession& s, uint8_t& person);
// A couple whose estate stays undivided after one spouse died.
bool IsDoedsboArt2(const TPRKundeSession& s);
// The person's liable days in the income year; 365 is the whole year.
uint16_t GetAntalDage(uint8_t person, const TStamdataRec& stam);
uint16_t GetPersonAntalDage(const TPRKundeSession& s, uint8_t person);
bool IsDelaarsPerson(const TPRKundeSession& s, uint8_t person);

// The name of person 1 or 2; empty for any other number.
std::string GetPersonensNavn(const TPRKundeSession& s, uint8_t person);
// Text + ", " + the person's name.
std::string AddPersonNavn(const TPRKundeSession& s, uint8_t person, const std::string& text);
// Name, first address line and "postcode town" of person 1 or 2; all empty for another number.
void GetEjerOplysninger(const TPRKundeSession& s, uint8_t person, std::string& name, std::string& address,
                        std::string& postTown);

// ---- Amount pairs ----

void SetPar(TOpgPar& par, double nu, double ex);
void NegerPar(TOpgPar& par);
// The pair (Nu, Ex); the pair with both signs turned.
TOpgPar Par(double nu, double ex);
TOpgPar Negeret(TOpgPar par);
// Par += Factor x Source, amount by amount.
void AddParGange(TOpgPar& par, const TOpgPar& source, int32_t factor);

// Kind 1 the fraction of the amount in whole kroner, 2 the amount less that, any other kind the
// amount as it is.
double FordelBeloebBroek(uint8_t kind, double amount, double fraction);

// ---- The tax module's per-person tax record ----

// The field's amount of person 1 or 2 and column 1 or 2 in whole kroner; in an undivided
// estate the survivor carries both persons' amounts and the deceased has 0. A field without an
// amount place, or a person or column out of range, raises ERangeError.
double GetZediFeltBeloeb(const TPRKundeSession& s, const TKundeRec& k, std::string_view felt, uint8_t person,
                         uint8_t kolonne);
