// The customer's master data as the printouts print it: a person's CPR number, name, birth date,
// address, municipality and rates, and a property's municipality and number. Read only; a
// person is 1 or 2.
#pragma once

#include <cstdint>
#include <string>

#include "data/ejendomrec.h"
#include "data/stamdatarec.h"

std::string BlankIfEmpty(const std::string& text);
// "Gennemsnitskommune" when the municipality data do not hold the person's number.
std::string GetPersonKommuneNavn(const TStamdataRec& s, int person);
// Six date digits, "-" and four digits; the six alone when the four are "0000".
std::string GetPersonCprNr(const TStamdataRec& s, int person);
std::string GetPersonFoedselsdato(const TStamdataRec& s, int person, char separator);
double GetPersonKommunePct(const TStamdataRec& s, int person);
// 0 for a person outside the church at the end of the year who joined or left on 1 January.
double GetPersonKirkePct(const TStamdataRec& s, int person);
double GetPersonBegrPct(const TStamdataRec& s, int person);
std::string GetPersonNavn(const TStamdataRec& s, int person);
std::string GetPersonAdresse1(const TStamdataRec& s, int person);
std::string GetPersonAdresse2(const TStamdataRec& s, int person);
std::string GetPersonAdresse3(const TStamdataRec& s, int person);
std::string GetPersonAdresse4(const TStamdataRec& s, int person);
// The four address lines' readers in line order, for the printouts that print them in turn.
inline constexpr std::string (*kPersonAdresser[])(const TStamdataRec&, int) = {GetPersonAdresse1, GetPersonAdresse2,
                                                                               GetPersonAdresse3, GetPersonAdresse4};
// The postcode (empty when 0), two blanks and the town.
std::string GetPersonPostNrBy(const TStamdataRec& s, int person);
std::string GetPersonTelefon(const TStamdataRec& s, int person);
// A property in Denmark whose municipality the data hold: its name and the number the data give
// for that name; otherwise 0 and " ".
void GetEjendomKommune(const TEjendomRec& e, int32_t& kommuneNr, std::string& navn);
// The municipality number, a blank and the property number, cut to 12 characters; the property
// number alone when the municipality is not known or the property is abroad; " " when the
// property has no number.
std::string GetEjendomNummer(const TEjendomRec& e);
