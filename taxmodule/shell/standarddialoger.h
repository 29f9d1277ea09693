// The windowing system's own dialogs that the main window uses: the save dialog of a customer
// file, with the filter written as "text|mask|text|mask".
#pragma once

#include <string>

// "KV:Zazi kundefil (*.9D1)|*.9D1|..." as the windowing system's filter list.
std::string QtFilter(const std::string& filter);
// Registers the standard dialogs in the window registry (where no other unit has).
void RegisterStandardDialoger();
