// The ancestor of the three profit-disposal dialogs (VSO, KAO, PSL): two pages over one set of
// current buffers, two person columns, the recomputation after every change, the check on OK with
// the approval, and the close question. Each dialog gives its rows, its input rules, its
// computation with its report of changed amounts, and its check section.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "business/forms/uvirkindtast.h"

class QPushButton;
class QWidget;
class TTabControl;
struct TVirkPersonRec;

// A row of a disposal page: the amount it shows per person and, for an input row, the field the
// operator's entry goes to.
struct TDispRad {
  int32_t TextNr;
  uint8_t Kind;
  int32_t Help;
  double (*Beloeb)(const TVirkPersonRec&);
  void (*Gem)(TVirkPersonRec&, double) = nullptr;
};

// The rows the pages of the dialogs share, with the help context of their block: from the saved
// profit taken to personal income to the personal income from the business (1002-1030), and the
// business tax of the saved profit and of the disposed businesses with its total (1017-1025).
std::vector<TDispRad> DispPersonligIndkomstRader(int32_t help);
std::vector<TDispRad> DispVirksomhedsskatRader(int32_t help);
// The rows the lists are put together from.
std::vector<TDispRad> operator+(std::vector<TDispRad> a, const std::vector<TDispRad>& b);

// The row of the capital return's period ratio: shown with two decimals, not rounded.
inline constexpr int32_t cDispForholdstalTekst = 1114;
inline constexpr const char* cDispGemSpoergsmaal = "Ønskes ændringerne gemt?";

class TfVirkDisp : public TfVirkIndtast {
  Q_OBJECT
public:
  // Art is the dialog's active-form code, Sektion its check section.
  TfVirkDisp(TMainForm& main, TVirkIndtastArt art, int sektion, uint8_t firstPerson, uint8_t lastPerson,
             const char* name, const char* caption, int height);

  // One page's rows and what it shows; the current buffers of the ancestor hold the shown page.
  struct TSide {
    std::vector<RowDef> RowDefs;
    std::vector<std::string> RowTexts;
    std::vector<std::array<double, cMaxValueCols + 1>> Values;
    std::vector<RowState> RowStates;
  };
  std::array<TSide, 2> Pages;
  const int Sektion;

  TTabControl* NoteBook = nullptr;
  QWidget* pnBottom = nullptr;
  QPushButton *bnxOK = nullptr, *bnxCancel = nullptr, *bnxHelp = nullptr;
  bool OKPressed = false, CancelPressed = false;
  // The last check refused to close; the next close request asks about what was typed.
  bool CheckRefused = false;

  // ---- What each dialog gives ----
  virtual const std::vector<TDispRad>& Rader(int page) const = 0;
  // Whether person P's cell of the input row with text TextNr is open.
  virtual bool InputOpen(int32_t textNr, int person) const = 0;
  // The dialog's computation for the range, with its report of the amounts it changed.
  virtual void Recompute() = 0;
  // The dialog's checks after the sections' checks passed; false refuses with (Page, Col, Row).
  virtual bool AfterChecks(int& answer, int& page, int& col, int& row);
  // Whether closing without OK asks the question: only after the business data changed since
  // the dialog opened. Closing without a change puts them back as they were, as No does.
  virtual bool AsksOnClose() const;
  // What the dialog does once OK has been accepted.
  virtual void AfterAccept() {}

  // ---- The frame ----
  std::vector<RowDef> RowList() const override;
  int ColumnKind(int col) const override { return col == 1 || col == 2 ? 1 : 0; }
  void BuildRows() override;
  void LoadValues(int) override;
  void StoreValues(int) override;
  bool CheckForm(int& answer, int& col, int& row) override;
  void SetCaption(int) override {}
  bool TellsMainOfChange() const override { return false; }
  bool Registered() const override { return FRegistered; }
  void Recalculate() override;
  void SaveChanges() override;
  bool ValidateForm() override;

  void SetRowLock(int32_t textNr, RowState& st) const;
  virtual void ShowPage(int page);
  void ShowValues() override;
  void KeepPage(int page);
  // The row of text TextNr, page 0 first; false when no row has it.
  bool FindPageRow(int32_t textNr, int& page, int& row) const;
  void SelectPage(int page);
  void CommitEdit();
  void OKClick();
  void CancelClick();
  void bnxHelpClick();
  bool AskSaveOnClose();

  void FormActivate() override;
  void FormDeactivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

  // Shows the dialog modally, frees it and answers whether it ended with OK.
  static bool Execute(TfVirkDisp* form);

protected:
  void FormCreate() override;

private:
  void NoteBookPageChange();
  bool FRegistered = false;
  // The business data as the dialog showed them first.
  std::unique_ptr<TVirkData> FAabnet;
};
