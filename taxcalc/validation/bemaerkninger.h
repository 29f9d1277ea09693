// Advisory remarks: entries that are allowed but often wrong; each is asked at once with
// "Er data ok?" and the user accepts it or goes back.
#pragma once

#include <cstdint>

#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/kontroldata.h"

// False as soon as the user answers No (Answer 2); Number, Column, Person and the lines hold
// the last remark shown. Answer is written only when a remark was shown.
bool CheckBemaerkninger(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint8_t& answer);

// The two questions before the accounts module starts; false when one was answered No.
// kraeves, udfoert: the tax customer's flags that a new profit disposal is required, and made.
bool CheckFoerRegnskabsmodul(const TKontrolData& d, uint8_t sektion, bool kraeves, bool udfoert);
