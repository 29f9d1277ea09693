// "Udenlandske komponenter": per person the lines of foreign income to relieve (four rules of
// the tax assessment act, fifteen treaty countries), the country of each treaty line and the
// way to each line's form. Works on a copy of the customer's foreign-income record; OK stores it
// and the results, "Annuller" puts the customer's foreign data back as they were.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ejendomrec.h"
#include "data/sbemobj.h"
#include "kit/windows/ufbasedlg.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxmodule/uskatind.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class TKundeSession;
class TfUdlandLinje;
class TfUnderUdland4;

// "Lande": the 60 countries of the long table; OK gives the chosen code.
class TfLandeList : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfLandeList(QWidget* owner);
  int32_t SelectedCode() const { return FSelected; }
  void TQOk1Click();

  QListWidget* LandeList;
  QPushButton *TQOk1, *CancelBtn;
  std::array<int32_t, 61> Koder{};

private:
  int32_t FSelected = 0;
};

class TfUnderUdland1 : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfUnderUdland1(QWidget* owner, TKundeSession& s, bool fraTilknytning);
  ~TfUnderUdland1() override;

  void TickClick(int person, int line);
  void SelectLine(int line);
  void IndOplBtnClick();
  void LandBtnClick();
  void NulStilBtnClick();
  void TQOk1Click();
  void TQCancel1Click();
  // The mode every line form gets.
  int GetPersonMode(int line) const;
  // The main window's help request: the open line form's topic, else the window's.
  bool HandleHelp(int command, long& topic);

  // What the main window does for it.
  TEntryShell Shell;
  // Ties a line form to the main window before it shows (its specifications and services).
  std::function<void(TfUdlandLinje&)> Tilknyt;
  // The country chosen in the list (tests answer it); default: the list shown modally.
  std::function<int32_t()> VaelgLand;

  TKundeSession& S;
  bool FraTilknytning;
  std::unique_ptr<TUdlandKompRec> Rec;
  std::unique_ptr<TSUdlandObj> UdlandKopi;
  // The customer's foreign-income object, held while the window and its line forms edit it: an
  // entry window's update behind the overview may drop it from the customer, not free it.
  std::shared_ptr<TSUdlandObj> Udland;
  bool HarUdlandVed = false;
  int32_t MarkVed = 0;
  // The property links as they were, to put back with the rest.
  std::vector<int32_t> EjendomLinjerVed;
  std::array<bool, 3> Present{}, PartYear{};
  uint16_t VirkOrdning = 0;
  int SelectedLine = 0, OpenFormKind = 0;
  bool Changed = false, SaveOnClose = true, Filling = false;
  TfUdlandLinje* OpenForm = nullptr;
  TfUnderUdland4* OpenDis = nullptr;

  std::array<std::array<QCheckBox*, 20>, 3> Chk{};  // [person][line]
  std::array<QLabel*, 20> Lab{}, LabHead{};
  QWidget* P2Panel;
  QPushButton *IndOplBtn, *NulStilBtn, *TQOk1, *TQCancel1, *TQHelp1, *LandBtn;

protected:
  void FormCloseQuery(bool& canClose) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void ShowData();
  void SetLandLabel(int line, const std::string& text, bool keep);
  void ClearHighlight();
  void HighlightLine(int line);
  bool Ticked(int line, int person) const;
  void SaveOverview();
  // Properties linked to the line: asks; false when the user cancelled.
  bool AskRemoveLinks(int line, int person);
  bool OpenLineForm(int line);
  void RestoreOpening();
};

// The specification behind a line form's row: the day rates, board or lodging, or plain lines.
bool AabnUdlandSpec(TfUdlandLinje& form, int row, int person, TSSpcFelt0Obj& list, TFeltCelle& block, bool& hasLines);

// The overview for the main window's customer, modal; true when it ended with OK.
class TMainForm;
bool VisUdenlandskeKomponenter(TMainForm& main, bool fraTilknytLand);
// The main window's help while the overview shows: the open line form's topic, else the
// overview's; false when it was shown (true: nothing open, the main window shows its own).
enum class THelpCommand;
bool UdlandHjaelp(TMainForm& main, THelpCommand command, long data);
// The same window made and tied to the main window, not shown.
std::unique_ptr<TfUnderUdland1> NyUdenlandskeKomponenter(TMainForm& main, bool fraTilknytLand);
// The overview and its help in the window registry.
void RegisterUdlandVinduer();
