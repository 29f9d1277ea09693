// A member of a computation's result record pair by name, as the tools print it.
#pragma once

#include <optional>
#include <string>

#include "taxcalc/driver/personresultat.h"

// NAME/PERSON or NAME[i]/PERSON of Par; nullopt when NAME is no member. A wrong form, an index
// out of range or (without Beregnet) a result before any computation raises EKvTool.
std::optional<std::string> GetResultatMedlem(const TResultatPar& par, bool beregnet, const std::string& name);
