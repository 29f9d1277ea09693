// Resetting the open customer's tax data: a new customer, one person, or one column of a person;
// clearing one amount cell, clearing the fields a business tax scheme rules out, and moving a
// stored date into the income year.
#pragma once

#include <cstdint>
#include <string>

#include "data/kundesession.h"

// Selectors: 0 both, 1 or 2 that person or column only. Both 0 sets up a new customer. The
// program's computation type is asked for only when a person's field 2901 needs it.
void InitZediData(TKundeSession& s, uint8_t personSel, uint8_t kolonneSel, bool takeBeregningstype,
                  const std::string& description, const std::string& programIniFile = "");
// The record's part of that alone, for a load that replaces the tax-data block with the file's
// (the blank block's fields would be set up only to be thrown away).
void InitZediRecord(TKundeSession& s, uint8_t personSel, uint8_t kolonneSel, bool takeBeregningstype,
                    const std::string& description, const std::string& programIniFile = "");
// Person and column 1..2, else a range error. ProgramType is the computation type of the
// program settings (1 or 2).
void ClearPersonFelter(int person, int kolonne, bool takeBeregningstype, TIndRec& recInd, uint8_t programType);
void ClearPersonBeloebCelle(int person, int kolonne, TFeltCelle& celle);
// Clears both columns of the amount fields the person's business tax scheme (field 0184) rules out.
void ClearFravalgteFelter(TIndRec& recInd, int person);
// Moves the date into 2009 (same day and month); true when it was moved. 29 February becomes 28
// February; "no date" and dates already in 2009 stay and give false.
bool AdjustDatoTilIndkomstAar(uint16_t& dato);
