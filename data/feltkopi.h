// The copy of a field list into one of the same fields, in place.
#pragma once

#include "base/objlist.h"

// Copies every field of Fra into its counterpart in Til when Til holds fields of the same
// classes in the same order (each copy overwrites every value); otherwise leaves Til alone and
// returns false. A trial copies the customer's fields on every run.
bool KopierFelterPaaPlads(const TObjList& fra, TObjList* til);
