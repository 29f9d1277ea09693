// The dialogs before a simulation: the deferred-tax rates "Definér satser for udskudt skat", the
// KAO inputs of the choice of scheme "Simulering på valg af ordning" and the bounds of an
// interval simulation. Each is left by OK or by closing its window (Cancel).
#pragma once

#include <array>
#include <string>

#include "kit/windows/ufbasedlg.h"

class QLabel;
class QWidget;
class TJustEdit;
class TTQBmpBtn;
class TVirkSession;

// A system beep and the error box with Text.
void ShowInputError(const std::string& text);

// The frame the three share: the title at the top, the fields in the middle, OK, help and a
// hidden Cancel at the bottom.
class TfSimDialog : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfSimDialog(QWidget* owner, const char* name, const char* caption, const char* title, int width, int height,
              long helpContext);

  QLabel* Label4;
  QWidget *TopPanel, *MiddlePanel, *BottomPanel;
  TTQBmpBtn *TQOk1, *TQHelp1, *TQCancel1;

  // OK: the modal result by the dialog's check.
  virtual void TQOk1Click() = 0;

protected:
  TJustEdit* Field(const char* name, int x, int y, int maxLength, int decimals);
  QLabel* Label(const char* text, int x, int y, int width);
  // The field's amount (TryStrToAmount) or, with Rate, its rate (TryStrToRate): an empty field is
  // an error (EmptyText) or, with EmptyIsZero, 0 written into it; a text that is no number is
  // BadText, for an amount with how amounts are written. The failing field takes the focus.
  bool ReadField(TJustEdit* e, bool emptyIsZero, const char* emptyText, const char* badText, double& value,
                 bool rate = false);
};

class TfSimPct : public TfSimDialog {
  Q_OBJECT
public:
  TfSimPct(QWidget* owner, TVirkSession& virk);
  TJustEdit *ZediPct, *AmbiPct;
  void LoadRates();
  void TQOk1Click() override;
  void CancelClick();
  bool RatesChanged() const;
  bool ValidateRates();
  void StoreRates();

private:
  TVirkSession& Virk;
  double FZedi = 0, FAmbi = 0;
};

class TfSimKonj : public TfSimDialog {
  Q_OBJECT
public:
  TfSimKonj(QWidget* owner, TVirkSession& virk);
  QLabel *LabelPerson1, *LabelPerson2;
  TJustEdit *Konj1, *KonjHaev1, *Konj2, *KonjHaev2;
  void LoadKonj();
  void SetKonjFieldStates();
  void TQOk1Click() override;
  bool ValidateKonj();
  void StoreKonj();

private:
  TVirkSession& Virk;
  std::array<double, 4> FBeloeb{};
};

class TfSimOpsp : public TfSimDialog {
  Q_OBJECT
public:
  explicit TfSimOpsp(QWidget* owner);
  QLabel *Label1, *Label2, *Label3;
  TJustEdit *MinIndk, *MaxIndk;
  // Family 1 co-working spouse, 2 saved profit, 3 personal income.
  void LoadBounds(int kind, int family, double low, double high);
  void TQOk1Click() override;
  bool ValidateBounds();
  // The entered bounds within the default ones; an entry that empties the interval falls back.
  // OK tells the user when a typed bound is not the one simulated with.
  void GetBounds(double& high, double& low) const;

private:
  double FLow = 0, FHigh = 0, FMin = 0, FMax = 0;
  bool FMinTyped = false, FMaxTyped = false;
};

// The dialogs shown modally as the main window runs them: true on OK, with the entry stored.
bool DefineDeferredTaxRates(QWidget* owner, TVirkSession& virk);
bool DefineSchemeSimulation(QWidget* owner, TVirkSession& virk);
// On OK the bounds take the dialog's values; otherwise they stay.
bool EditSimulationBounds(QWidget* owner, int kind, double& high, double& low, int family);
