// The line-list forms of the accounts: a free list of lines of one account kind, per line a text,
// person 1's share, the kind's amounts of this year and last year, a voucher number and a note,
// and below it the list's sums for both persons or one. The forms differ in their list, their
// columns and the fields behind them, their sums, the principle pick list and the button that
// opens a neighbouring form; each form states these in its TLinieArt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/forms/uprliste.h"
#include "accounts/forms/uselect.h"

class QPushButton;

// The field of a line a column shows.
enum class TLinieFelt {
  Tekst, Andel, Princip, Beloeb1, Beloeb2, KapitalIndk1, KapitalIndk2, Afgift1, Afgift2, SENr, KontoNr, Bilag, Note
};

struct TLinieKolonne {
  TLinieFelt Felt;
  int Bredde;
  TCellComponent (*Celle)();
};

// The sum table's summary: computed from the list into the session's slot (made when missing),
// freed on closing, and its amount columns for a person and a summary row (0 the total).
struct TLinieSum {
  std::function<void(TPRKundeSession&)> Beregn;
  std::function<void(TPRKundeSession&)> Frigiv;
  std::function<double(const TPRKundeSession&, int kolonne, uint8_t person, int32_t row)> Tal;
  int Kolonner = 0;
  // A row per line below the total, or the total alone.
  bool PerLinie = false;
};

// The summary of Slot computed by Beregn, its columns read by Getters.
template <class L>
TLinieSum LinieSum(std::unique_ptr<L> TPRKundeSession::*slot, void (*beregn)(TPRKundeSession&, bool),
                   std::vector<double (L::*)(uint8_t, int32_t) const> getters, bool perLinie) {
  TLinieSum sum;
  sum.Beregn = [slot, beregn](TPRKundeSession& s) {
    if (!(s.*slot)) s.*slot = std::make_unique<L>();
    beregn(s, false);
  };
  sum.Frigiv = [slot](TPRKundeSession& s) { (s.*slot).reset(); };
  sum.Tal = [slot, getters](const TPRKundeSession& s, int kolonne, uint8_t person, int32_t row) {
    const L* l = (s.*slot).get();
    return l ? (l->*getters.at(static_cast<size_t>(kolonne)))(person, row) : 0.0;
  };
  sum.Kolonner = static_cast<int>(getters.size());
  sum.PerLinie = perLinie;
  return sum;
}

// The form opened by a button at the right of the row buttons.
struct TLinieNabo {
  int Kind = 0;  // 0: no such button
  const char* Navn = "";
  const char* Tekst = "";
  const char* Hint = "";
};

// What one line-list form is.
struct TLinieArt {
  int Kind = 0;
  const char* Navn = "";  // the form's object name
  std::unique_ptr<TObjList> TRKundeObj::*Liste = nullptr;
  std::unique_ptr<TBasisObj> (*NyLinie)() = nullptr;
  std::vector<TLinieKolonne> Kolonner;
  // The column lists of the column settings: last year's, and the identification, voucher and
  // note columns.
  std::vector<uint8_t> SidsteAar, Id;
  std::vector<int> BeloebKolonner;   // take the calculator's drops
  std::vector<int> OverfoertLaast;   // read-only on a carried line until last year is unlocked
  std::vector<int> SumBredder;
  TLinieSum Sum;
  // The pick list of the principle column.
  std::optional<TPrKodeValg> Princip;
  std::unique_ptr<TObjListSortBase> (*SortObj)(int column) = nullptr;
  // The sort's new order is saved at once, or with the next change.
  bool SorteringGemmes = true;
  // "Slet &Alt" keeps the lines the form protects.
  bool BeskyttedeLinier = false;
  // A calculator drop on the heading row counts as one outside the open cells (the four line
  // lists), not as one on a cell without an amount (the cash form).
  bool OverskriftErUdenfor = true;
  TLinieNabo Nabo;
};

class TfLinieListe : public TfPrListe {
  Q_OBJECT
public:
  TfLinieListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TLinieArt& art);
  // The form's parameters changed, for a form of another variant on the same list.
  TfLinieListe(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, const TLinieArt& art, TPrIndParams params);
  static TPrIndParams Parameters(const TLinieArt& art);

  const TLinieArt& Art;
  QPushButton* NaboBtn = nullptr;

  // The column showing the field; -1 when none does.
  int Kolonne(TLinieFelt felt) const;
  // The line's principle; null for a line of a kind without one.
  static uint8_t* Princip(TBasisObj& line);
  // Whether the principle is one the pick list offers.
  bool GyldigtPrincip(uint8_t princip) const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  void DoneEditChecks(int r, int col) override;
  bool ChooseCode(int r) override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;

  // The neighbouring form: the calculator closed, the form's one instance shown.
  void NaboBtnClick();
};
