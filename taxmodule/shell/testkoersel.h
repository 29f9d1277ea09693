// The batch test modes' output installed in the window registry: the figures of the open
// customer's computation kept as its reference figures or compared with them, and mode 32's
// test print.
#pragma once

#include <string>

#include "taxmodule/printouts/printvalg.h"

class TMainForm;

void RegisterTestberegning();

// Mode 32's print choice: a copy of the user's with every printout on, then off per person what
// the person's form kind does not take (all of person 2's for a single customer), and both
// persons' test-print flags. The user's choice and its settings are not changed.
TPrintValg TestPrintValg(TMainForm& form);
// The test print through the print-all, under the notice "Testprint af ..."; false when it failed.
bool RunTestPrint(TMainForm& form, const std::string& kundeNr);
