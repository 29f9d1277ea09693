#include "accounts/property/upriind.h"

TfPriInd::TfPriInd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms)
    : TfPriOptInd(owner, s, forms, PriIndfriArt()) {}
