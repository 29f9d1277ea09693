#include "accounts/securities/uvobltil.h"

#include "accounts/core/records/vpapirtilafg.h"

TfVOblTil::TfVOblTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex)
    : TfVPapirTil(owner, s, forms, recordIndex,
                  {TVPapirArt::Obligation, 41, [] { return std::make_unique<TVObligationTilAfgObj>(); }, "fVOblTil"}) {}
