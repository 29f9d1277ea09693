// The capital explanation's lines that the statements feed: each adds its CSV row and a line
// under its item of the root's capital explanation.
#pragma once

#include <cstdint>
#include <string>

#include "accounts/core/opgoerelsesstoette.h"

class TGroupList;
class TRootNodeObj;

// "Kapitalreguleringer".
void AddKapRegulering(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                      TRootNodeObj& rod);
// "Indtægter" under the savings.
void AddKapIndtaegt(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                    TRootNodeObj& rod);
// The person's taxes; person 0 gets the CSV row only.
void AddKapZedi(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper, TRootNodeObj& rod);
// "Privatforbrug, liste".
void AddKapForbrugListe(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                        TRootNodeObj& rod);
// "Øvrigt privatforbrug, beregnet til": the pair with both signs turned, the caller's left alone.
void AddKapForbrugBeregnet(const std::string& tekst, const TOpgPar& par, uint8_t person, TGroupList* grupper,
                           TRootNodeObj& rod);
