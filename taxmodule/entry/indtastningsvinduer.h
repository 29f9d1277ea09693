// The entry windows of field rows in the window registry, and what the main window does for them.
#pragma once

#include <QPointer>

#include "taxmodule/uskatind.h"

class TMainForm;

// Registers the deductions, capital income, business amounts, share income, taxes paid, tax card,
// researcher income, losses not yet used, limited liability, part-year and shifted income year
// windows, and the business module's start through a business amounts window.
void RegisterIndtastningsVinduer();
// The main window's services for an entry window of rows (saving, changed mark, computation
// flag, sub-specifications, the windows the Enter key leads to).
void TilknytIndtastning(TMainForm& main, TfTqZediInd& window);
