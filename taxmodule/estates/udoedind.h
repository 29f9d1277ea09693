// "Skiftet bo": the entry of a deceased person's divided estate on six pages. Every change is
// computed at once by the estate computation, so the estate's derived sums and totals stand
// beside the entered amounts. The amounts live in the estate record and, through it, in the
// estate block of the customer file.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/kundesession.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/estates/skiftetbolinjer.h"
#include "taxmodule/uskatind.h"

class QLabel;
class TNotebook;
class TOvcTable;
class TfUnderSpec3;

// The columns of the estate pages.
inline constexpr int cBoNrKol = 0, cBoTekstKol = 1, cBoSpec1Kol = 2, cBoBeloeb1Kol = 3, cBoSpec2Kol = 4,
                     cBoBeloeb2Kol = 5;
inline constexpr int cBoSider = 6;
inline constexpr int cBoMaxLinjer = 50;
inline constexpr const TBoTableColumns cBoIndKolonner{cBoNrKol, cBoTekstKol, {cBoSpec1Kol, cBoSpec2Kol},
                                                      {cBoBeloeb1Kol, cBoBeloeb2Kol}};

class TfSkiftetBo : public TfTqZediInd {
  Q_OBJECT
public:
  TfSkiftetBo(QWidget* owner, TSkiftetBo& bo, TKundeSession& kunde, int person, const std::string& customerFile,
              uint8_t ownerOption, bool enterMovesField, uint8_t scaleOption);
  ~TfSkiftetBo() override;

  const int Person;
  TSkiftetBo& Bo;
  TKundeSession& Kunde;
  std::array<std::vector<TBoLine>, cBoSider> Lines;
  std::array<std::unique_ptr<TEntryGrid>, cBoSider> Grids;
  std::array<TOvcTable*, cBoSider> Tables{};
  TNotebook* NoteBook;
  QLabel* Panel;

  // What the main window supplies: the customer marked changed, a sub-specification window,
  // the current customer file, and the window's activation (its active-form kind).
  std::function<void()> MarkCustomerChanged;
  std::function<std::unique_ptr<TfUnderSpec3>()> NewUnderSpec;
  std::function<std::string()> CustomerFilePath;
  std::function<void()> OnActivated;

  int Page() const { return FPage; }
  // As the user changes the page: the old page's edit ends and is computed.
  bool SelectPage(int page);
  TEntryGrid& Grid(int page) { return *Grids[page]; }
  TBoLine& Line(int page, int row) { return Lines[page][row - 1]; }
  // The line of the active row of the current page (row 1 when none).
  TBoLine& ActiveLine();
  int ActiveAmountColumn() const;  // 0 or 1, -1 in another column
  // The cell of a page's line takes the focus: amount 1 when it is editable, else amount 2.
  void FocusLine(int page, int row);
  // A cell's value was stored (the tables' done-edit).
  void InputTable0DoneEdit(int row, int col);
  // The calculator's result dropped on a cell of the current page.
  void DropOnCell(int row, int col, const std::string& text);
  void StoreRecord();
  void Refresh() { ActivateRefresh(); }

  // The ancestor's operations.
  void Recalculate(int mode) override;
  void NextField() override;
  void EndEdit() override;
  void ShowData() override;  // the sub-specification of the active cell
  void StoreToCustomer() override;
  bool HasChanged() override;
  void StoreRows() override;
  bool IsActiveEntryForm() override;
  bool IsOpen() override { return true; }
  bool ValidateEntries() override;
  long GetFieldHelpContext() override;
  std::string CurrentCustomerFileName() override;

protected:
  void FormCreate() override;
  void FormActivate() override;
  void FormDeactivate() override;
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  void BuildRows();
  void RecordToRows();
  void ShowPage(int page);
  void ActivateRefresh();
  void PageChanged();
  void LayoutColumns();
  void SubSpecification();
  // The line's amounts in the current estate block; none when the line has none.
  TSDoubObj* FeltObj(const TBoLine& l);
  int FPage = 0;
  bool FBuilt = false;
};

// The table's scroll bars back at the top left (after the table was filled while hidden).
void ScrollHome(TOvcTable& table);

// Registers the window under the window registry's estate entry.
void RegisterSkiftetBoVinduer();
// The open estate entry window; none when it is not open.
TfSkiftetBo* SkiftetBoForm();
class TfSkiftetBoRes;
TfSkiftetBoRes* SkiftetBoResForm();
