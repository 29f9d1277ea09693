// The header and footer codes of the accounts module's printouts: the open customer's master
// data, the serial number's text from the tax block of the customer file, and the firm data.
#pragma once

#include "print/stdzedikodeparser.h"

class TPRKundeSession;

// Reads the tax block of the customer file once, for one printout; a file without the block
// leaves the serial number's text empty. Errors of reading the file pass to the caller. The
// accounts loaders must be registered (RegisterRegnskabLoaders).
TZediKodeKilde PRZediKodeKilde(const TPRKundeSession& s, const TFirmaOplRec& firma);
