// The lines that give one amount pair of a record line by line (text, this year's and last year's
// amount, voucher and note) with their totals: a property's additions and disposals, an asset's
// additions and disposals, capital movements and operating expenses, and a partnership share's
// wealth movements. One dialog serves them all; each is a member of the table below. The master
// keeps the record's flag.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "accounts/forms/uprliste.h"
#include "accounts/forms/uprstate.h"

class TSumTilAfgObj;

inline constexpr int cKindAktvTil = 45, cKindAktvKap = 46, cKindAktvDri = 47, cKindAnpBev = 26;

// What one member of the movement dialogs is.
struct TTilAfgMedlem {
  int Kind = 0;
  const char* Name = "";
  std::string SumCaption = " Sum ";
  // The record's line list and its text (the caption and the sum row), by the record's number.
  std::function<std::unique_ptr<TObjList>&(TPRKundeSession&, int nr)> Lines;
  std::function<std::string(TPRKundeSession&, int nr)> Text;
  // The recompute after every finished edit, the summary the dialog shows and its fill, and the
  // opening line of a record carried over from last year.
  std::function<void(TPRKundeSession&)> Recompute;
  std::unique_ptr<TSumTilAfgObj> TPRKundeSession::*Sum = nullptr;
  std::function<void(TPRKundeSession&, int nr)> FillSum;
  std::function<void(TPRKundeSession&, int nr)> Prefill;
  // The amounts' picture; whatever it lets be typed, a drop may be negative.
  std::string Picture = "iii,iii,iii";
  // The heights of the input and the sum area; 0 leaves the template's.
  int InputHeight = 0, SumHeight = 0;
  // A finished edit or a drop.
  std::function<void()> Changed;
  // What No to Cancel's question puts back when more than the lines (their whole record); none:
  // the lines.
  std::function<TObjBase&(TPRKundeSession&, int nr)> Undo;
};

// The members' tables.
TTilAfgMedlem AktvTilMedlem();
TTilAfgMedlem AktvKapMedlem();
TTilAfgMedlem AktvDriMedlem();
TTilAfgMedlem AnpBevMedlem();

class TfTilAfgDialog : public TfPrListe {
  Q_OBJECT
public:
  // Nr: the record's position in its list (the master's tab + 1).
  TfTilAfgDialog(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr, TTilAfgMedlem medlem);
  ~TfTilAfgDialog() override;
  static TPrIndParams Parameters(const TTilAfgMedlem& m);

  enum : int { ctTekst, ctTilAfgangNu, ctTilAfgangEx, ctBilag, ctNote };

  const TTilAfgMedlem M;
  const int Nr;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  std::string InputTypeTitle() const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool InputTable1KeyDown(int key, Qt::KeyboardModifiers mods) override;
  // The copy of the lines (or of the member's whole record) taken at opening; No puts the lines
  // back into the record's own list.
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

private:
  TObjBase& UndoObj() const;
  std::unique_ptr<TObjBase> FCopy;
};

class TfAktvTil : public TfTilAfgDialog {
  Q_OBJECT
public:
  TfAktvTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
};

class TfAktvKap : public TfTilAfgDialog {
  Q_OBJECT
public:
  TfAktvKap(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
};

class TfAktvDri : public TfTilAfgDialog {
  Q_OBJECT
public:
  TfAktvDri(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr);
};

class TfAnpBev : public TfTilAfgDialog {
  Q_OBJECT
public:
  // Medlem: AnpBevMedlem with the master's recompute and change hook.
  TfAnpBev(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int nr, TTilAfgMedlem medlem);
};

// Runs member dialog F for record Nr from Parent modally, as the master's line dialogs do.
// While it runs it is the module's open form of its kind, so its help is found.
template <class F, class... A>
void RunTilAfgDialog(TfPrListe& parent, int nr, A&&... args) {
  F dlg(nullptr, parent.S, parent.Forms, nr, std::forward<A>(args)...);
  dlg.SaveHook = parent.SaveHook;
  QWidget* before = std::exchange(parent.Forms.SubForm, &dlg);
  struct TRestore {
    QWidget*& Slot;
    QWidget* Before;
    ~TRestore() { Slot = Before; }
  } restore{parent.Forms.SubForm, before};
  RunSubEntryForm(parent, dlg);
}
