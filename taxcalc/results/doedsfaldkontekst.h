// The death and estate context for the modules that read the tax results (VisParBeloeb and
// VisBlokBeloeb read their amounts with it).
#pragma once

#include "data/berparamrec.h"
#include "data/stamdatarec.h"

// A cleared context, Gift from the civil status, then the flags of InitDoedsfaldFraStamdata.
TBerParamRec DoedsfaldKontekst(const TStamdataRec& s);
