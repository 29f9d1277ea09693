// The detail forms of the mortgage list: one row per mortgage, each row editing one detail
// record of it (new loan, redemption, market value, mortgage credit). While the form is open a
// mortgage's flag of that detail follows whether the detail holds data, so the file never holds a
// flag over an empty detail; closing sets it the same way.
#pragma once

#include "accounts/forms/uprliste.h"

class TPrioritetObj;

class TfPriDetalje : public TfPrListe {
  Q_OBJECT
public:
  using TfPrListe::TfPrListe;

  TPrioritetObj& Prioritet(int r) const;
  // Row R's detail and the mortgage's flag of it.
  virtual TBasisObj& Detalje(int r) const = 0;
  virtual uint8_t& IBrug(int r) const = 0;
  // Whether row R's detail holds data.
  virtual bool HarData(int r) const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  std::string ItemText(int r) const override;
  TBasisObj& NoteRec(int r) const override;
  bool IsCellComputed(int r, int col) const override;
  // The rows are the mortgages: nothing is trimmed.
  void TrimEmptyRows() override {}
  void Recompute() override;
  void TakeCopy() override;
  void MirrorClosing() override;

protected:
  // The flag of every mortgage from its detail.
  void FollowDetails();
};
