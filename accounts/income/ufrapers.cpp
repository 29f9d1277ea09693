#include "accounts/income/ufrapers.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uprstate.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"

const TFradragArt& TfFraPers::FradragArt() {
  static const TFradragArt art{cKindFraPers, false, 95, KontrollerFradragPersIndkSkNr, BeregnFradragPersIndk,
                               &TPRKundeSession::SumFradragPersIndk, &TPersonObj::PersFradrag};
  return art;
}

TfFraPers::TfFraPers(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfFradragListe(owner, s, forms, FradragArt(), person) {
  SetName("fFraPers");
  Start();
}

void TfFraPers::ClearForbidden(int r) { LockSkNr426LastYear(S, static_cast<uint8_t>(CurrentPerson), r); }

bool TfFraPers::IsCellComputed(int r, int col) const {
  return col == ctFradrag2 && LockSkNr426LastYear(S, static_cast<uint8_t>(CurrentPerson), r);
}

void TfFraPers::SortItems(bool ascending) {
  SortEntryList(List(), TFradrSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void RegisterFraPersForm() {
  PRVinduesFabrikker().Indtastning[cKindFraPers] = [](TMainForm& main, int person) -> TfTQSDICh* {
    auto* form = CreateForm<TfFraPers>(nullptr, main.PR, EntryFormsOf(main), person);
    AttachEntryForm(*form, main);
    return form;
  };
}
