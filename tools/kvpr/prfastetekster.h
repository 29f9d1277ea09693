// The accounts module's fixed texts by routine name, for the accounts tool: ROUTINE:ARG...
#pragma once

#include <functional>
#include <string>

class TPRKundeSession;

// The text that Spec names, found when it is called with the open customer (whose master data
// name the persons). An unknown routine or a wrong argument raises EKvTool.
std::function<std::string(const TPRKundeSession&)> PrFastTekst(const std::string& spec);

// The routine names with their arguments, for the help text.
extern const char* const cPrFasteTeksterHjaelp;
