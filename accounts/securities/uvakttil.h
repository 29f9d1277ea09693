// The trades of one securities holding: dated purchases and sales from which the holding's
// number, cost and realised gain at the year's end come. One dialog serves the four kinds; the
// share trades dialog "Aktier handler" is its shares member.
#pragma once

#include <functional>
#include <memory>

#include "accounts/core/summaries/vpapirhandler.h"
#include "accounts/forms/uprliste.h"

class TVPapirObj;

// What a kind's trades dialog is: the kind, its entry kind for headings and help, its line class,
// its name.
struct TVPapirTilParams {
  TVPapirArt Art = TVPapirArt::Aktie;
  int Kind = 40;
  std::function<std::unique_ptr<TBasisObj>()> NewLine;
  const char* Name = "fVAktTil";
};

class TfVPapirTil : public TfPrListe {
  Q_OBJECT
public:
  // RecordIndex: the holding's index in the kind's list.
  TfVPapirTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex, TVPapirTilParams params);
  ~TfVPapirTil() override;
  static TPrIndParams Parameters(TVPapirArt art, int kind);

  enum : int { ctTekst, ctDato, ctPrincip, ctAntal, ctKurser, ctVaerdier, ctBilag, ctNote };

  const TVPapirTilParams TP;
  const int32_t RecordIndex;
  // The holding as the dialog found it, lines included.
  std::unique_ptr<TObjBase> SavedRecord;
  // The trades flag as it was before the dialog set it.
  bool FlagAtOpening = false;
  bool DateMessageShown = false;

  TVPapirObj& Holding() const;
  // The holding's trades flag: set when a line holds anything.
  void UpdateTradesFlag();

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override { return 1; }
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool ChooseCode(int r) override;
  bool ValidateRows() override;
  void TrimEmptyRows() override;
  std::string InputTypeTitle() const override;
  // The dialog is its kind's open form while it runs, so its columns have their help.
  int HelpContextOfLine(int col) const override;
  void TakeCopy() override;
  bool ListChanged() const override;
  void RestoreCopy() override;
  void DropCopy() override;

private:
  bool LineLocked(int r) const;
  double FPrimoKursvaerdi = 0;
};

class TfVAktTil : public TfVPapirTil {
  Q_OBJECT
public:
  TfVAktTil(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int32_t recordIndex);
};
