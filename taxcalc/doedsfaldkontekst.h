// The death and estate context for the modules that read the tax results, and the rule by which
// the survivor of an undivided estate carries both persons' amounts.
#pragma once

#include "data/berparamrec.h"
#include "data/stamdatarec.h"

// A cleared context, Gift from the civil status, then the flags of InitDoedsfaldFraStamdata.
TBerParamRec DoedsfaldKontekst(const TStamdataRec& s);
// The person's figure of a pair of amounts (person 1's, person 2's) in whole kroner: under the
// joint carry of an undivided estate the survivor carries both rounded amounts, the other 0.
double UskiftetBoBeloeb(const TBerParamRec& k, double v1, double v2, int person);
