// The carry-forward of last year's accounts: last year's accounts block read from last year's
// customer file, rolled over into the new year (this year's amounts become last year's, the
// closed year's figures the comparison figures) and put in place of the open customer's block.
#pragma once

#include <functional>
#include <string>

class TBasisObj;
class TPRKundeSession;

// False, with the held block untouched, when the file is missing; otherwise the held block is
// given up and the file's accounts block read into LastYearPRKunde: false when it has none.
// Errors of reading the file pass to the caller.
bool LoadLastYearPRKunde(TPRKundeSession& s, const std::string& fileName);
// The roll-over of the held block, in memory; false when none is held.
bool RollOverLastYear(TPRKundeSession& s);
// With a block held: it is stamped as carried from the version it was read in, becomes the open
// block, is brought up to date (OpdaterOverfoertRegnskab) and written with Save (the shell's
// SavePRKunde, the accounts tool its own write).
void AdoptLastYearPRKunde(TPRKundeSession& s, const std::function<void(TPRKundeSession&)>& save);
void FreeLastYearPRKunde(TPRKundeSession& s);
void MarkCarried(TBasisObj& record);

// The recomputation of the carried accounts before they are saved: the wealth kinds' updates,
// the securities program's holdings taken over and the securities updated, the bank interest,
// and each person's tax payment openings.
void OpdaterOverfoertRegnskab(TPRKundeSession& s);
