#include "accounts/securities/uvinvtil.h"

#include "accounts/core/records/vpapirtilafg.h"

TfVInvTil::TfVInvTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex)
    : TfVPapirTil(owner, s, forms, recordIndex,
                  {TVPapirArt::Investering, 43, [] { return std::make_unique<TVInvesteringTilAfgObj>(); }, "fVInvTil"}) {}
