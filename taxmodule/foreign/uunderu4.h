// "Sømandsindkomst pgf. 33 C (D.I.S.)": the ship-register figures of the foreign-income record
// per person, shown only (they are entered in the seafarers' window).
#pragma once

#include <functional>
#include <memory>

#include "kit/widgets/entrygrid.h"
#include "kit/windows/ufbasedlg.h"
#include "kit/windows/utqsdi.h"
#include "taxcalc/foreign/udlandkomprec.h"

class QLabel;
class QMenu;
class QPushButton;
class TKundeSession;
class TOvcTable;

class TfUnderUdland4 : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfUnderUdland4(QWidget* owner, TKundeSession& s, const TUdlandKompRec& rec, int mode, int kind);

  void TQOk1Click();
  void TQCancel1Click();
  // Every cell is closed: a dropped amount is refused.
  void DropOnCell(int row, int col, const std::string& text);
  // The text column's width for a person mode; 249 for any other mode.
  static int TextWidth(int mode, bool largeFonts);
  // The main window's help request while the window is open: the topic of GetActiveHelpContext.
  bool ShowHelp(int command, long& topic) const;
  // The form's topic plus the row's offset (none has one); the calculator's while it is active.
  long GetActiveHelpContext() const;

  std::function<void()> ClearComputed;
  TEntryGrid Model{4, 5};
  TOvcTable* InputTable;
  QLabel *labP1Dage, *labP2Dage;
  QPushButton *TQOk1, *TQCancel1, *TQHelp1;
  QMenu* PopupMenu1;

protected:
  void FormClose(TCloseAction& action) override;

private:
  std::unique_ptr<TUdlandKompRec> Rec;
};
