// Business scheme choice validation: capital return and saved surplus against the year's surplus,
// the same scheme for both spouses of an undivided estate, and the limits of the capital return
// scheme; mode 1 gives the advisory remark list its one rule.
#pragma once

#include <cstdint>
#include <string>

#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// The amounts of one pass of the scheme rules.
struct TOrdningBeloeb {
  double OverskudFoerRenter = 0;
  double AaretsOverskud = 0;
  double Kapitalafkast = 0;
  double OpsparetOverskud = 0;
  double Haevet[5] = {0, 0, 0, 0, 0};  // fields 0205, 0226, 0227, 0241, 0230
  double PersonligVirkIndkomst = 0;
  double NettoKapital = 0;              // N
  double HaevetOverskud() const { return Haevet[0] + Haevet[1] + Haevet[2] + Haevet[3] + Haevet[4]; }
};

// Kind 1 a person pass without a joint pass, 2 after one, 3 the joint pass. Returns the entry
// number of the text table (0: nothing fails); entry 5 hands its two amounts out as texts.
int CheckOrdningBeloeb(uint8_t mode, uint8_t kind, uint8_t kolonne, uint8_t ordning, const TOrdningBeloeb& b,
                       std::string& tekst1, std::string& tekst2);

bool CheckOrdningsvalg(const TKontrolData& d, uint8_t mode, TBemaerkning& bem);

// Any business-activity field of the person in the column is not 0 (the printouts' list, not the
// sign check's business section, which checks other fields).
bool HarVirksomhedsBeloeb(const TKontrolData& d, int person, int kolonne);
