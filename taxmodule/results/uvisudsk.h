// The pick list "Vis udskrift": the printouts of the print choice, one entry per printout and
// person, each previewed on its own while the list stays open; and the print-all and the pick
// list in the window registry.
#pragma once

#include <functional>
#include <vector>

#include "kit/windows/ufbasedlg.h"
#include "taxmodule/printouts/udskrivning.h"

class QLabel;
class QListWidget;
class QPushButton;
class TMainForm;
struct TPrintValg;

class TfVisUdsk : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfVisUdsk(TUdskriftMiljoe& miljoe, const TPrintValg& valg, QWidget* owner = nullptr);

  // Fills the list from the choice; the first entry selected.
  void BygListe();
  // Previews the selected entry's printout; a failure is told and the list stays open.
  void VisValgt();

  QLabel* Label1;
  QListWidget* PickList;
  QPushButton *VisBtn, *LukBtn, *HelpBtn;
  std::vector<TVisPost> Poster;

protected:
  void FormKeyPress(QChar& key) override;

private:
  TUdskriftMiljoe& Miljoe;
  const TPrintValg& Valg;
};

// The run's context of the open customer: its session, last computation, file and the
// program's printer.
TUdskriftMiljoe UdskriftMiljoe(TMainForm& m);

// The print selection's "&Udskriv" and "&Vis" and the main window's preview.
void RegisterVisUdsk();
