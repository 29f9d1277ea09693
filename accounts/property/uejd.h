// The customer's properties: per row a text, person 1's share, the type, the valuation
// principle, the valuations at the end and the start of the year, the deduction in capital
// income, the letting mark, the property number, a voucher number and a note; the sums for both
// persons or one, and in the status bar the property value tax the tax module computes.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "accounts/forms/uprliste.h"

class QLabel;
class QPushButton;
class QStatusBar;
struct TSkPrRecord;

inline constexpr int cKindEjendom = 13;

class TfEjd : public TfPrListe {
  Q_OBJECT
public:
  TfEjd(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctVaerdiUltimo, ctVaerdiPrimo, ctFradragNu, ctFradragEx,
               ctUdlej, ctEjdNr, ctBilag, ctNote };

  QPushButton* AnskafBtn = nullptr;
  QPushButton* btnVisZediEjd = nullptr;
  QStatusBar* MessageBar = nullptr;
  // The main window's computation request and property-screens request.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;
  std::function<void()> ShowZediEjendomScreens;

  // The status panel's text.
  std::string MessageText() const;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  void LoadRow(int r) override;
  void StoreRow(int r) override;
  std::string ItemText(int r) const override;
  bool CanDeleteItem(int r) override;
  bool IsCellComputed(int r, int col) const override;
  void DoneEditChecks(int r, int col) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;
  void SortItems(bool ascending) override;
  bool ChooseCode(int r) override;
  bool IsPickListColumn(int col) const override;
  void EditSecondCheck(int r) override;
  bool ValidateRows() override;
  void FormActivate() override;
  void FormDeactivate() override;

  void AnskafBtnClick();
  void btnVisZediEjdClick();
  // Message 3034: the property value tax into the status bar.
  void VisEjendomsvaerdiskat();

protected:
  void PlaceRightButtons() override;

private:
  void SetMessage(const std::string& text);
  QLabel* FMessagePanel = nullptr;
  bool FTaxPending = false;
  // While the request runs, and when its message box took the window away: the activation that
  // gives it back asks nothing.
  bool FRequesting = false, FBoxShown = false;
};

// The type and principle choices.
struct TPrKodeValg;
const TPrKodeValg& EjdTypeValg();
const TPrKodeValg& EjdPrincipValg();

void RegisterEjdForm();
