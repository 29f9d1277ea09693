// The grid window of one line of the foreign income overview: the § 33 A wage lines and the
// country lines share it. It edits a private copy of the whole foreign-income record and of the
// foreign-income object's lists; only its own block changes, and the overview takes the record
// back after OK.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/sbemobj.h"
#include "kit/windows/ufbasedlg.h"
#include "kit/entry/utabind.h"
#include "kit/windows/utqsdi.h"
#include "taxmodule/uskatind.h"
#include "kit/widgets/entrygrid.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/foreign/udlandkomprec.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;
class TKundeSession;
class TOvcTable;

// Row kinds of the line windows beside the entry grids' own (1..4).
inline constexpr uint8_t cRowAnswer = 5, cRowBlank = 6;

// What a row's person cells hold.
enum class TUdlandCelle : uint8_t { Ingen, Beloeb, DatoFra, DatoTil, SvarA, SvarB, SvarC, SENr };

// Form groups: amounts the window computes and shows but the block does not keep.
inline constexpr int cFormGruppe1 = -1, cFormGruppe2 = -2, cFormGruppe3 = -3;

struct TUdlandRaekke {
  int Felt = 0;
  std::string Tekst;
  std::string Rb;        // the box of the return
  std::string FeltKode;  // the field code of the return
  uint8_t Art = cRowBlank;
  TUdlandCelle Celle = TUdlandCelle::Ingen;
  int Gruppe = 0;        // offset in the block; a form group below 0; 0 none
  int Bem = 0;
  std::vector<int> Ekstra;
  bool BeloebAfh = false;  // the extra keys lead here only where the person has an amount
  int Hjaelp = 0;
  bool Spec = false;
  bool Bo = false;         // an estate's one-off row
  bool IkkeRelevant = false;  // shows "Ikke relevant" in place of its amounts
};

using TGruppe = std::array<double, 4>;  // person 1, p1 full year, person 2, p2 full year

class TfUdlandLinje : public TfOIBaseDialog {
  Q_OBJECT
public:
  // Rec: the overview's record; Obj: the customer's foreign-income object.
  TfUdlandLinje(QWidget* owner, TKundeSession& s, int linje, const TUdlandKompRec& rec, int mode, int kind,
                TSUdlandObj& obj);
  ~TfUdlandLinje() override;

  // The working record into the caller's record.
  void CopyRecordBack(TUdlandKompRec& rec) const { rec = *Rec; }

  void TQOk1Click();
  void TQCancel1Click();
  void DelBtnClick();
  // The sub-specification behind the person's tick of the row.
  void OpenSubSpec(int row, int person);
  // An amount dropped on a cell; refused on a closed one.
  void DropOnCell(int row, int col, const std::string& text);
  // The main window's help request while the window is open.
  bool ShowHelp(int command, long& topic);
  // The form's topic plus the current row's offset; the calculator's while it is active.
  virtual long GetHelpContext() const;
  // The text column's width from the window's, and the row heights from it.
  void AdjustTextColumn();

  // The row that takes the cursor for a remark of the person; 1 when none.
  int FindRemarkRow(int remark, int person) const;

  // What the main window does for it.
  TEntryShell Shell;
  // The specification windows; tests and the main window set them. True on OK.
  std::function<bool(TfUdlandLinje&, int row, int person, TSSpcFelt0Obj& list, TFeltCelle& block, bool& hasLines)>
      OpenSpec;

  TKundeSession& S;
  std::unique_ptr<TUdlandKompRec> Rec;
  std::unique_ptr<TSUdlandObj> Obj;
  TSUdlandObj& KundeObj;
  int Linje, Mode, Kind;
  bool Accepted = false, Changed = false, Asked = false;
  // "AutoEnter": Enter in an amount column moves one row down.
  bool AutoEnter = false;
  // The main window's large-fonts flag when the window was made.
  bool StoreSkrift = false;

  // Rows 1.. at [row - 1].
  std::vector<TUdlandRaekke> Raekker;
  std::vector<TGruppe> Beloeb, Snapshot;
  std::vector<TRowCellState> States;
  std::array<TGruppe, 3> FormGrupper{};
  std::array<std::array<std::string, 2>, 2> Datoer{}, DatoSnap{};  // [person][from, to]
  std::array<std::array<int, 2>, 3> Svar{}, SvarSnap{};              // [A, B, C][person]
  std::array<std::string, 2> SE{}, SESnap{};
  std::string NavnSnap;
  std::array<bool, 3> Present{}, PartYear{};
  bool AnyPartYear = false;

  TEntryGrid Model{2, 9};
  TOvcTable* InputTable;
  QLineEdit* edLand;
  QLabel *labP1Dage, *labP2Dage;
  QPushButton *TQOk1, *TQCancel1, *TQHelp1, *DelBtn;
  QMenu* PopupMenu1;

  // The row of a field (first match), 0 when none.
  int RowOf(int felt) const;
  // The person's amount (column 1) or full-year amount (2) of a row and of a block group.
  double Bel(int row, int person, int kolonne) const;
  void SetBel(int row, int person, int kolonne, double v);
  double Gruppe(int ofs, int person, int kolonne) const;
  void SetGruppe(int ofs, int person, int kolonne, double v);

  void CopyRowsToRecord();
  void LoadRowsFromRecord();
  void TakeSnapshot();
  void ShowRows();
  // A stored edit of the active cell.
  bool CellChanged();
  void StoreRow();

protected:
  // The window's block in the working record.
  virtual uint8_t* Blok() = 0;
  virtual std::size_t BlokSize() const = 0;
  virtual std::size_t OfsDatoFra() const = 0;
  virtual std::size_t OfsDatoTil() const = 0;
  virtual std::array<std::size_t, 3> OfsSvar() const = 0;
  virtual std::size_t OfsIntPar() const = 0;
  virtual std::size_t OfsSidstIndtastet() const = 0;
  // The fields whose last-entered column is kept, in the block's order.
  virtual std::vector<int> SidstIndtastetFelter() const = 0;
  virtual std::vector<int> SpecFelter() const = 0;
  virtual TShortStr<40>& Navn() = 0;
  virtual void BuildRows() = 0;
  virtual void ComputeContributions() = 0;
  // The wages whose net amount is converted to a full year: the gross keeps the contribution
  // unconverted. Net 0: gross less contribution.
  struct TLoenRegel {
    int Felt, Brutto, Bidrag, Netto;
  };
  virtual std::vector<TLoenRegel> LoenRegler() const = 0;
  // The rows into the block, recomputed and read back.
  void Recompute();
  // After the store, before the rows are read back.
  virtual void AfterStore(int row, int person) { (void)row, (void)person; }
  virtual bool CheckLine(int person, TBemaerkning& bem) = 0;
  // Person 0: the settings; true when the window focused the control itself.
  virtual bool FocusSettingsRemark(int remark) { (void)remark; return false; }
  // Before the check: false keeps the window open.
  virtual bool BeforeCheck() { return true; }
  virtual void LoadOther() {}
  virtual void StoreOther() {}
  virtual void AfterReset() {}
  // Rows of the estate reminder: the contribution rows and the withheld contribution's row.
  virtual std::vector<int> BidragsRaekker() const = 0;
  virtual int IndeholdtRaekke() const = 0;

  // Builds the rows and fills the grid; the derived constructor calls it.
  void SetupRows();
  void AddRow(TUdlandRaekke r);
  // Full-year amount of the row's field for the person from its amount.
  double HelaarAf(int felt, int person, double amount);
  void SetPersonLock(int row, int person, bool lock, bool clear);
  bool IsExempt(int row, int person) const;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;
  void FormKeyPress(QChar& key) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Help offset of the row under the cursor, 0 when none.
  int RowHjaelp() const;
  QVBoxLayout* Layout;
  QWidget* TopPanel;
  std::vector<uint8_t> Undo;
  // The text column's width before a resize.
  int BaseWidth = 0;

private:
  bool CheckDates();
  bool CheckEntries();
  bool CheckEstateContributions();
  void RestoreUndo();
  bool AskKeepChanges();
  void InputTableDoneEdit(int row, int col);
  void ApplyStates(int row);
  std::string& DatoTekst(int row, int person);
};

// The layout of the line windows: liable days, the column layout by person mode.
void PlaceBelowMain(TForm& form);
