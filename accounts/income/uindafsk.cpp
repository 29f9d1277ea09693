#include "accounts/income/uindafsk.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/sortobj.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/income/uindlon.h"
#include "accounts/income/uindrow.h"

TPrIndParams TfIndAfsk::Parameters() {
  TPrIndParams p = TfIndPers::Parameters();
  p.Kind = cKindAfskrivning;
  p.InputWidths = {70, 69, 69, 55, 30, 25};
  p.SortRunsAfterChange = true;
  p.ProtectedRows = false;
  return p;
}

TfIndAfsk::TfIndAfsk(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person)
    : TfIndPers(owner, s, forms, person, Parameters()) {
  InitBuffers();
  SetHints();
  HelpId = -1;
}

std::unique_ptr<TObjList>& TfIndAfsk::ListSlot() const {
  return SumPerson(S, static_cast<uint8_t>(CurrentPerson)).Afskrivninger;
}

std::unique_ptr<TBasisObj> TfIndAfsk::NewRecord() const { return std::make_unique<TAfskrivningObj>(); }

void TfIndAfsk::LoadRow(int r) { LoadToAarRow(InputGrid, r, static_cast<const TAfskrivningObj&>(Rec(r))); }

void TfIndAfsk::StoreRow(int r) { StoreToAarRow(InputGrid, r, static_cast<TAfskrivningObj&>(Rec(r))); }

std::string TfIndAfsk::ItemText(int r) const { return static_cast<const TAfskrivningObj&>(Rec(r)).GetTekst(); }

void TfIndAfsk::RecomputeSums() {
  if (!S.Sum3Kolonne) S.Sum3Kolonne = std::make_unique<T3KolonneObj>();
  BeregnGenvundneAfskrivninger(S, static_cast<uint8_t>(CurrentPerson));
}

void TfIndAfsk::SortItems(bool ascending) {
  SortEntryList(List(), TAfskrivningSortObj(State.LastSortColumn), ascending, [this] { return NewRecord(); });
}
