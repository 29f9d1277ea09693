#include "accounts/securities/uvpantil.h"

#include "accounts/core/records/vpapirtilafg.h"

TfVPanTil::TfVPanTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex)
    : TfVPapirTil(owner, s, forms, recordIndex,
                  {TVPapirArt::Pantebrev, 42, [] { return std::make_unique<TVPantebrevTilAfgObj>(); }, "fVPanTil"}) {}
