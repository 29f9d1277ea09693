// The kit's support windows in the main window's registry: the fault report, the window list,
// the system information and the registry view.
#pragma once

#include <vector>

#include "kit/support/cregdbinfo.h"

// The tax module's two patterns under the current user: the maker's "F*" and "KV*" keys.
std::vector<TRegDBKeyEntry> SkattemodulRegDBKeys();

void RegisterSystemVinduer();
