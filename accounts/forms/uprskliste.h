// The entry forms of one person's records that carry an SK number (seafarers' income and the two
// deduction lists): the person shown and the switch to the other, the SK number chosen from the
// kind's list, and the check that every filled row has a number of that list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "accounts/forms/uprliste.h"
#include "kit/widgets/entrygrid.h"

class TPersonObj;

class TfPrSkListe : public TfPrListe {
  Q_OBJECT
public:
  // The SK number is in column 1, the pick-list column, of every such form.
  static constexpr int ctSkNr = 1;

  TfPrSkListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params,
              const std::vector<uint8_t>& lastYear, const std::vector<uint8_t>& ids, int person);

  // The form's list in a person's part of the accounts.
  virtual std::unique_ptr<TObjList>& PersonList(TPersonObj& person) const = 0;
  std::unique_ptr<TObjList>& ListSlot() const override;
  virtual uint16_t GetSkNr(int r) const = 0;
  virtual void SetSkNr(int r, uint16_t skNr) = 0;

  // The SK-number picker for the number and the kind; none when it was cancelled. Tests answer
  // in its place.
  std::function<std::optional<int16_t>(int16_t skNr, int kind)> VaelgSkNr;

  bool ChooseCode(int r) override;
  void DoneEditChecks(int r, int col) override;
  bool ValidateRows() override;
  // The form's own check of a filled row with a valid SK number; false has said why and put the
  // focus on the cell.
  virtual bool ValidateRow(int r) { (void)r; return true; }
  // Shows the SK number with its four digits and no thousands separator.
  static TCellComponent SkNrCelle();
};
