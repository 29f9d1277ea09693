// Last year's customer file of the accounts, and the checks that every module took last year's
// figures from one and the same file.
#pragma once

#include <string>

// Last year's file of this year's customer file ThisYear. Kept in the customer list's year
// folders (BrugKundeliste): the sibling folder "2008" of ThisYear's folder, the extension
// ".8D" and ThisYear's serial ("NAVN.9D12" gives "NAVN.8D12"), found without regard to case.
// Otherwise the file the carry-over block names as last year's source, empty when the file
// has no block or the block no name.
std::string GetLastYearFileName(const std::string& thisYear, bool brugKundeliste);
// The same by the customer-list setting (UseKundeliste).
std::string GetLastYearFileName(const std::string& thisYear);

// Run after the customer's accounts were read: when the accounts were carried over from a file,
// warns when the business or the securities module took its figures from another file.
void CheckTransferSources(const std::string& kundeFil);
// Run before last year's figures are taken over: when any module took figures over from another
// file than the one this transfer comes from, asks whether to go on. True without a carry-over
// block or anything to ask, else the answer Yes.
bool ConfirmTransferSource(const std::string& kundeFil);
