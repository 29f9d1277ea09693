// Which input rows of the VSO information windows are open: per person, and per business of a
// person when the information is specified per business. A row is named by its text number.
#pragma once

#include "business/core/virksession.h"

bool VSOIndRowOpen(const TVirkSession& s, int person, int textNr);
bool UnderVSOIndRowOpen(const TVirkSession& s, int person, int virk, int textNr);
