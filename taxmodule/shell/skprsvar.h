// The result block of the computed customer written into its file, as the accounts module's
// computation request asks for it.
#pragma once

class TMainForm;

// The block filled from the last computation and written into the open customer file; false
// when it was not (an older block then stays as it was).
bool SkrivSkPrBlok(TMainForm& form);
// Registers it as the main window's writer of the computation result.
void RegisterSkPrBlok();
