// The accounts module's shared messages, shown through the prompt.
#pragma once

#include <string>

// A line that last year's capital account needs cannot be deleted.
void ShowCannotDeleteLineMsg(const std::string& tekst);
// ... nor reset.
void ShowCannotResetLineMsg(const std::string& tekst);
// Last year's business-cycle reserve must be taxed when the personal-tax scheme is used.
void ShowKonjunkturNotice();
