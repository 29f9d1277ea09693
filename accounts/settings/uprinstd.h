// "Inputprincip": the default input principles new records take (whether a closing value is
// computed or typed in), by kind of account.
#pragma once

#include <vector>

#include "accounts/settings/principvalg.h"
#include "kit/windows/utqdlg.h"

class QComboBox;
class QGroupBox;
class QMenu;
class TMainForm;

class TfPrinStd : public TfTQDlg {
  Q_OBJECT
public:
  TfPrinStd(QWidget* owner, TPRKundeSession& session);

  QComboBox *PriKursPrincip, *AktPrincip, *AktTilAfg, *OblPrincip, *OblTilAfg, *PanPrincip, *PanTilAfg, *InvPrincip,
      *InvTilAfg, *AnpPrincip, *VirkPrincip, *HenPrincip, *UdsPrincip;
  std::vector<QGroupBox*> Groups;
  QMenu* PopupMenu1 = nullptr;
  std::vector<TPrincipValg> Valg;

  void LoadData() override;
  void SaveData() override;
  // OK: the choices stored, then the default codes set.
  void OKClick();

protected:
  void FormCreate() override;

private:
  TPRKundeSession& Session;
};

// "&Inputprincip..." of the main window's System menu.
void ShowPrinStd(TMainForm& form);
// Registers it for its menu item with the main window.
void RegisterPrinStd();
