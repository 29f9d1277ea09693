#include "accounts/forms/uprskliste.h"

#include <QPushButton>

#include "accounts/core/records/person.h"
#include "accounts/core/records/sknrtabeller.h"
#include "accounts/core/summaries/sumperson.h"
#include "accounts/forms/usknr.h"
#include "base/prompt.h"
#include "kit/widgets/entrytable.h"
#include "kit/widgets/modaldialog.h"

TCellComponent TfPrSkListe::SkNrCelle() { return TCellComponent::PickNumber(4, 0, false); }

TfPrSkListe::TfPrSkListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params,
                         const std::vector<uint8_t>& lastYear, const std::vector<uint8_t>& ids, int person)
    : TfPrListe(owner, s, forms, std::move(params), lastYear, ids) {
  CurrentPerson = person == 2 ? 2 : 1;
  InputGrid.Columns[ctSkNr] = SkNrCelle();
  if (PersonBtn) PersonBtn->setFixedSize(100, 25);
  if (PersonBtn) PersonBtn->setToolTip("Skift til anden person");
}

std::unique_ptr<TObjList>& TfPrSkListe::ListSlot() const {
  return PersonList(SumPerson(S, static_cast<uint8_t>(CurrentPerson)));
}

bool TfPrSkListe::ChooseCode(int r) {
  if (r < 1 || r >= ListCount()) return false;
  const auto nr = static_cast<int16_t>(GetSkNr(r));
  std::optional<int16_t> valgt;
  if (VaelgSkNr) {
    valgt = VaelgSkNr(nr, P.Kind);
  } else {
    auto* dlg = CreateForm<TfSkNr>(this, nr, P.Kind);
    dlg->FormActivate();
    // Gone with this list (the module's end): nothing of it is touched.
    if (!RunHeapDialog(dlg, [&](TfSkNr& d, TModalResult answer) {
          if (answer == TModalResult::mrOk) valgt = d.GetSelectedSkNr();
        }))
      return false;
  }
  if (!valgt) return false;
  SetSkNr(r, static_cast<uint16_t>(*valgt));
  return true;
}

void TfPrSkListe::DoneEditChecks(int r, int col) {
  if (col == ctSkNr && !IsSkNrInGruppe(static_cast<uint8_t>(P.Kind), static_cast<int16_t>(GetSkNr(r))))
    ChooseCode(r);
}

bool TfPrSkListe::ValidateRows() {
  for (int r = 1; r < ListCount(); ++r) {
    if (IsItemEmpty(r)) continue;
    if (!IsSkNrInGruppe(static_cast<uint8_t>(P.Kind), static_cast<int16_t>(GetSkNr(r)))) {
      ShowInfo(UgyldigtSkNrBesked(r, ItemText(r), GetSkNr(r)));
      FocusCell(r, ctSkNr);
      return false;
    }
    if (!ValidateRow(r)) return false;
  }
  return true;
}
