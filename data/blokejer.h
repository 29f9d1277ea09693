// Which blocks of a customer file belong to the tax module, and whether the blocks of the other
// modules (the accounts and business modules, and any block this program does not know) are the
// same in two customer files, byte for byte.
#pragma once

#include <string>

// Master data, tax customer, losses, estate, comments, carry-over and operators.
bool IsSkatBlok(const std::string& blockName);

// True when every block that IsSkatBlok does not claim is present in both files with the same
// bytes, or in neither. False when either file cannot be read as a customer file.
bool SammeFremmedeBlokke(const std::string& fileA, const std::string& fileB);
