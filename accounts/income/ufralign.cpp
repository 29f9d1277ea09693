#include "accounts/income/ufralign.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/uprstate.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"

const TFradragArt& TfFraLign::FradragArt() {
  static const TFradragArt art{cKindFraLign, true, 90, KontrollerLigningsFradragSkNr, BeregnLigningsFradrag,
                               &TPRKundeSession::SumLigningsFradrag, &TPersonObj::LignFradrag};
  return art;
}

TfFraLign::TfFraLign(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfFradragListe(owner, s, forms, FradragArt(), person) {
  SetName("fFraLign");
  Start();
}

void TfFraLign::SortItems(bool ascending) {
  SortEntryList(List(), TLignFradrSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}

void RegisterFraLignForm() {
  PRVinduesFabrikker().Indtastning[cKindFraLign] = [](TMainForm& main, int person) -> TfTQSDICh* {
    auto* form = CreateForm<TfFraLign>(nullptr, main.PR, EntryFormsOf(main), person);
    AttachEntryForm(*form, main);
    return form;
  };
}
