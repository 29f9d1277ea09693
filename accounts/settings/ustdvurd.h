// "Vurderingsprincip": the default valuation principles, the placements in the printouts and
// the deferred-tax percentages that new records take.
#pragma once

#include <set>
#include <vector>

#include "accounts/settings/principvalg.h"
#include "kit/windows/utqdlg.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class TMainForm;
class TOIComboBox;

class TfStdVurd : public TfTQDlg {
  Q_OBJECT
public:
  TfStdVurd(QWidget* owner, TPRKundeSession& session);

  QComboBox *EjdPrincip, *PriVurdPrin, *HenVurd, *PlaceringHaevOpsOverskud, *cbPlaceringUbeskattetIndk,
      *cbPlaceringAktier, *PlaceringUdskZedi, *cbMellemKonto, *cbVirkKorrektion;
  TOIComboBox* UdsVurd;
  QLineEdit *SkattePctNuAar, *SkattePctExAar;
  std::vector<QGroupBox*> Groups;
  QMenu* PopupMenu1 = nullptr;
  std::vector<TPrincipValg> Valg;

  void LoadData() override;
  void SaveData() override;
  // Leaving a percentage: above 100 becomes 100, below 0 becomes 0, with a warning.
  void SkattePctExit(QLineEdit* field);
  // OK: the field being left checked first, the choices and percentages stored, then the
  // default codes and percentages set.
  void OKClick();

protected:
  void FormCreate() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  TPRKundeSession& Session;
  // The percentages edited since their check last ran.
  std::set<QLineEdit*> Unchecked;
};

// "&Vurderingsprincip..." of the main window's System menu.
void ShowStdVurd(TMainForm& form);
// Registers it for its menu item with the main window.
void RegisterStdVurd();
