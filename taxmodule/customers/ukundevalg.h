// The customer list window: the local list of the data folder or the archive list, from which
// the user opens a customer, moves customers to and from the archive, deletes, searches and
// rebuilds. The commands themselves are TKundeValg's; this window shows its list and asks.
#pragma once

#include <QTableWidget>
#include <functional>
#include <memory>
#include <string>

#include "data/kundevalg.h"
#include "kit/dialogs/uprogres.h"
#include "kit/printer/printdialoger.h"
#include "kit/windows/ufbasedlg.h"

class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QFrame;
class TTQBmpBtn;
class TPrtPrinter;

// The navigation results of the list.
enum : int { KundeValgAabn = 0, KundeValgLokal = 1, KundeValgArkiv = 2, KundeValgAnnulleret = -1 };

class TfKundeValg : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfKundeValg(QWidget* owner, const std::string& initials, const std::string& programTitle, uint8_t fullYear,
              char yearDigit, const std::string& yearLimit, const std::string& dataRoot,
              const std::string& dataYearFolder, const std::string& archiveRoot,
              const std::string& archiveYearFolder, bool yearLimitSwitch);
  ~TfKundeValg() override;

  // Mode 1 the local list, 2 the archive list; loads and shows it.
  void Prepare(int mode, int16_t year, const std::string& yearDigit, const std::string& programTitle);
  void GetResult(int& result, std::string& fileName) const;
  // Reloads the mode's list file and refills the grid; true when the list has customers.
  bool LoadList(bool flag = true);
  // Rebuilds the list from the customer files; false when the list file could not be written
  // (told), the list that was built then being the one shown.
  bool Rebuild();
  // Shows the list as it stands in memory (the one a rebuild built); true when it has customers.
  bool ShowBuiltList();
  // Writes one customer's entry into the local list (after a save); false with the entry's
  // WorkText telling why.
  bool UpdateEntry(TPrvdKundeBlockObj& entry);

  // The main window's file history and start dialog forget a deleted or archived file here;
  // either may be left empty.
  std::function<void(const std::string& fileName)> FileHistoryRemove;
  std::function<void(const std::string& fileName)> StartDialogRemove;

  // The commands of the menu, also for tests.
  void Search();
  void DeleteKunder();
  void ClearMarks();
  void ArchiveKunder();
  void FetchKunder();
  void ReleaseKunder();
  void Refresh();
  void RebuildAndShow();
  // The list as text lines on Printer in the grid's order: the heading, the column heads, a
  // line of "=" under them and one line per customer.
  void PrintList(TPrtPrinter& printer);
  // The menu's "Udskriv kundeliste...": the list on the program's printer; with no printer
  // installed and no file chosen, the print dialog offers a PDF file first.
  void PrintListOnPrinter();
  // Tests answer that print dialog here (see OfferPdfWithoutPrinter).
  TSystemDialogRunner RunPrintDialog;
  void OpenCurrent();
  void HeadingClick(int tag);
  void ToggleMark(int row);
  void FillGrid();

  int CurrentRow() const;
  void SetCurrentRow(int row);
  // Makes the customer of a file name (the id before its first ".") the current row; a customer
  // the list does not hold leaves the row as it was.
  void VaelgKunde(const std::string& fileName);
  std::vector<std::string> MarkedOrCurrent() const;

  TKundeValg& Core() { return *FCore; }
  QTableWidget* Grid = nullptr;
  QPushButton* Heading[8] = {};
  QFrame* BottomPanel = nullptr;
  TTQBmpBtn* OkBtn = nullptr;
  TTQBmpBtn* CancelBtn = nullptr;
  TTQBmpBtn* HelpBtn = nullptr;
  QPushButton* MenuBtn = nullptr;
  // How a customer file put into the folder outside the program comes into the list.
  QLabel* labGenopbyg = nullptr;
  QMenu* PopupMenu = nullptr;
  QAction *miSearch, *miDelete, *miAfmarker, *miSep1, *miGotoArkiv, *miArkiver, *miGotoLokal,
      *miHentTilLokal, *miFrigiv, *miSep2, *miOpdater, *miGenopbyg, *mPrintList;
  int SortTag = 102;
  int ColumnCount = 7;
  int Result = KundeValgAabn;
  std::string FileName;

protected:
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  void FormKeyPress(QChar& key) override;
  void FormClose(TCloseAction& action) override;

private:
  void LayoutColumns();
  void ShowArrows();
  void OkClick();
  std::string CellText(const TPrvdKundeBlockObj& e, int column) const;
  // Runs one of the list's commands on the marked customers (or the current one) and shows the
  // list again.
  void RunCommand(void (TKundeValg::*command)(const std::vector<std::string>&));
  std::shared_ptr<TKundeValg> FCore;
  // The archive check's progress window while the archive list is rebuilt.
  std::unique_ptr<TfProgressDlg> FFremdrift;
  std::unique_ptr<TGaugeProgressScope> FFremdriftScope;
};
