#include "accounts/property/upridetalje.h"

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prioritet.h"

TPrioritetObj& TfPriDetalje::Prioritet(int r) const { return static_cast<TPrioritetObj&>(Rec(r)); }

bool TfPriDetalje::HarData(int r) const { return !Detalje(r).IsEmpty(); }

std::unique_ptr<TObjList>& TfPriDetalje::ListSlot() const { return S.Kunde().Prioriteter; }

std::unique_ptr<TBasisObj> TfPriDetalje::NewRecord() const { return std::make_unique<TPrioritetObj>(); }

std::string TfPriDetalje::ItemText(int r) const { return Prioritet(r).GetTekst(); }

TBasisObj& TfPriDetalje::NoteRec(int r) const { return Detalje(r); }

bool TfPriDetalje::IsCellComputed(int r, int col) const {
  (void)r;
  return col == 0;
}

void TfPriDetalje::FollowDetails() {
  for (int r = 1; r < ListCount(); ++r) IBrug(r) = HarData(r) ? 1 : 0;
}

void TfPriDetalje::Recompute() { FollowDetails(); }

void TfPriDetalje::TakeCopy() {
  TfPrListe::TakeCopy();
  FollowDetails();
}

void TfPriDetalje::MirrorClosing() { FollowDetails(); }
