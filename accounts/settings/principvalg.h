// What the settings dialogs of the System menu share: the principle choices that store the
// chosen item's position and set the default code new records take (position + 1), the help
// popup of "Hvad er det?" on their controls, and the body that holds the controls above the
// dialog's button panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/core/prkonst.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QMenu;
class QWidget;
class TfTQDlg;
class TPRKundeSession;

struct TPrincipValg {
  QComboBox* Combo;
  const char* Setting;
  int Liste;  // the choice list (PRValgListe)
  uint8_t TPRStandarder::*Kode;
};

// Each box filled with its list and showing the stored position (no item when it lies outside).
void LoadPrincipValg(TPRKundeSession& s, const std::vector<TPrincipValg>& valg);
// Each shown position stored through its setting. A box that shows no item keeps its stored
// setting: position -1 would give new records a code no list holds.
void SavePrincipValg(TPRKundeSession& s, const std::vector<TPrincipValg>& valg);
// Each default code := the shown position + 1 (a box showing nothing leaves its code).
void SetPrincipKoder(const std::vector<TPrincipValg>& valg);

// The help context "Hvad er det?" asks for on Control: a group box's or push button's tag; a
// check box's, combo box's or entry field's own non-zero tag; for such a box with tag 0, a list
// box or a radio button its parent's tag; 0 (nothing shown) for anything else. Tags are the
// "Tag" property.
long WhatsThisContext(const QWidget* control);
// Shows that help popup, when there is a context.
void WhatsThisClick(const QWidget* control);
// The popup menu with Caption, opened on the controls by the right mouse button.
QMenu* AttachWhatsThis(QWidget& dialog, const std::string& caption, const std::vector<QWidget*>& controls);

void SetTag(QWidget* w, long tag);
// A titled group with a grid of its rows.
QGroupBox* NewGroup(const std::string& title, QGridLayout*& grid, QWidget* parent);
// The dialog sized to the body of its controls, the button panel below it.
void FitToBody(TfTQDlg& dlg, QWidget* body);
