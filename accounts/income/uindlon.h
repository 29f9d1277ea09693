// The wage income form of a person: wage, pension and benefit lines with their SK numbers, this
// year's and last year's income and withheld A-tax, AM-bidrag and SP-bidrag, the sums per SK
// number, and the buttons to the person's information slips, benefits, jubilee gratuities,
// recaptured depreciation and back-dated income year.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "accounts/forms/uprliste.h"

class QPushButton;

// The entry kinds of the wage form and the forms it opens.
inline constexpr int cKindLonIndk = 1, cKindOplSeddel = 2, cKindPersGoder = 3, cKindJubiIndk = 4,
                     cKindAfskrivning = 6, cKindForskudtIndk = 7, cKindUbeskattet = 30;

// A line an information slip made can go only with its slip: false after telling so when
// OplSeddelNr is not 0.
bool KanSletteSeddelLinie(const std::string& tekst, uint16_t oplSeddelNr);

class TfIndLon : public TfPrListe {
  Q_OBJECT
public:
  TfIndLon(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, int person);
  static TPrIndParams Parameters();

  enum : int {
    ctTekst, ctSkNr, ctIndkomst, ctAZedi, ctAMBidrag, ctSPBidrag,
    ctIndkomstEx, ctAZediEx, ctAMBidragEx, ctSPBidragEx, ctSENr, ctBilag, ctNote
  };

  QPushButton *OplSeddelBtn = nullptr, *GoderBtn = nullptr;
  QPushButton *EngangBtn = nullptr, *AfskrivBtn = nullptr, *ForskudtBtn = nullptr;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
  bool IsItemProtected(int r) const override;
  void ClearForbidden(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool ChooseCode(int r) override;
  bool ValidateRows() override;
  void FormShow() override;

  // Columns 2 and 6 of row R take negative amounts on SK 317 only.
  void SetIncomeCells(int r);
  void OplSeddelBtnClick();
  void GoderBtnClick();
  void EngangBtnClick();
  void AfskrivBtnClick();
  void ForskudtBtnClick();

protected:
  void PlaceRightButtons() override;

private:
  // The sub form of a button run modally for the person; false when the wage lines did not pass.
  template <class F>
  bool RunSubForm();
  void PickCode(int r);
  void TellContributionCleared(int r);
  const class TLonIndkObj& Lon(int r) const;
};

// Registers the form for its entry kind in the main window's registry.
void RegisterIndLonForm();
