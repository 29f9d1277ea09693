// The table report windows of the accounts (the SK annex, the voucher list): tables shown by
// table handlers above a button panel with "&Udskriv" and "&Vis udskrift", printed with the
// tables' lines under the paper's layouts, the repeated column heading and the page headers
// and footers, and closed as soon as another window takes the focus.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/objvalue.h"
#include "kit/printer/printkomp.h"
#include "kit/windows/utqsdich.h"
#include "print/headerdlg.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TPRKundeSession;
class TPrtPrinter;

// The tables' font: "MS Sans Serif" 8 black, bold or regular.
TFontDesc TabelFont(bool bold);

class TfTabelRapport : public TfTQSDICh {
  Q_OBJECT
public:
  // Printer: the program's printer object, a PDF one in tests. SettingsFolder holds the header
  // and footer definitions (with or without its trailing "/").
  TfTabelRapport(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder);

  // The printout in HiPrintNT, built anew from what the tables show.
  void BuildPrint();
  // Portrait, 1 cm margins; the preview prints when its print button closed it. Without an
  // installed printer the print dialog offers the PDF file.
  void Print(bool preview);
  void PrnBtnClick() { Print(false); }
  void VisPrnBtnClick() { Print(true); }

  QWidget* Panel1 = nullptr;
  QHBoxLayout* PanelLayout = nullptr;
  QPushButton* PrnBtn = nullptr;
  QPushButton* VisPrnBtn = nullptr;
  TFormPrint PrintForm;
  std::unique_ptr<THiPrintNT> HiPrintNT;
  THeaderDlg HeaderDlg;
  // A preview, print dialog or message of the window's own is open: losing the focus to it
  // does not close the window.
  int OwnModal = 0;

protected:
  // The tables' line types and rows into the printout, the first clearing what it held.
  virtual void GenerateTables(THiPrintNT& hiPrint) const = 0;
  // The paper's layouts under the screen layouts' names.
  virtual void AddLayouts(THiPrintNT& hiPrint, bool grafik) const = 0;
  // The texts of the column heading that repeats at the top of every page.
  virtual std::vector<std::string> ColumnHeadings() const = 0;
  // Only the module's open window of the kind closes when it loses the focus.
  virtual bool IsOpenInstance() const = 0;

  // A table goes above the button panel.
  void AddTable(QWidget* table, int stretch);
  void FormDeactivate() override;
  // Runs a modal window of the report's own; an error it raises is shown.
  void RunOwnModal(const std::function<void()>& run);

  TPRKundeSession& Session;

private:
  QVBoxLayout* Layout = nullptr;
};
