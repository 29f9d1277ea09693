// The print form the tax printouts are built on, previewed and printed from: the kit's print
// form on the tax module's header and footer files.
#pragma once

#include <memory>

#include "taxmodule/printouts/udskrivning.h"

// The form of one printout of the run: on its printer, in its settings folder when it names one,
// with the header and footer codes of Kilde.
std::unique_ptr<TUdskriftForm> SkatUdskriftForm(TUdskriftMiljoe& m, const TZediKodeKilde& kilde);
