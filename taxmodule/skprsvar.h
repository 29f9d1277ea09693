// The accounts module's computation request as the tax module answers it: the customer read
// again, computed, saved, and the result block written into the customer file.
#pragma once

class TMainForm;

inline constexpr int cSkPrSvarOk = 356;
inline constexpr int cSkPrSvarFejl = 344;

// 356 when the block was written; 344, with the reason shown, when the customer could not be
// read, computed or saved or the block not written (an older block then stays as it was).
int BeregnForRegnskabsmodul(TMainForm& form);
