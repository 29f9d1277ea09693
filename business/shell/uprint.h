// The print choice "Udskriftsvalg": per person the printouts wanted, the businesses to include,
// the two print settings, preview and print through the print form, the printer set-up and the
// editors of the business printouts' headers and footers. The choice is kept in the customer's
// business data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "business/printouts/virkudskrift.h"
#include "kit/dialogs/udskriftsramme.h"
#include "print/prthefo.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class TMainForm;
class TPrinterDlg;
class TPrinterSetupDlg;
class TPrtPrinter;
class TTQBmpBtn;
class TfPrnForm;
class ITQPrinter;

// The system's print dialog with collation on; true when confirmed.
bool ShowPrintDialog(TPrinterDlg& dlg);

class TfPrintDlg : public TfPrintFrameDlg {
  Q_OBJECT
public:
  explicit TfPrintDlg(TMainForm& main, QWidget* owner = nullptr);
  ~TfPrintDlg() override;

  // The persons First..Last (1 or 2) of the customer; called before the dialog shows.
  void Init(uint8_t first, uint8_t last);

  void pStam1Click();
  void MarkAllBtnClick();
  void VirkListDblClick();
  // The space bar toggles the selected business; every key is consumed.
  void VirkListKeyPress(char key);
  void PrtValgBtnClick() override;
  void HeaderBtnClick();
  void FooterBtnClick();
  void VisBtnClick() override;
  void UdskrivBtnClick() override;
  // The printout the proposed PDF file is named after.
  std::string UdskriftNavn() const;

  void AutoSelect();
  void StoreChoice();
  bool AnySelected();
  bool PreparePrint();
  void FreePrintForm();
  // Business I (1-based): state 1 "+", 2 blank.
  void SetVirkMark(int i, uint8_t state);
  uint8_t ReadVirkMark(int i) const;
  // The list line of business I in State.
  std::string VirkLine(int i, uint8_t state) const;

  bool Loading = true;
  QGroupBox* PersonGrp[2];
  // [person - 1][TVirkPrintValg]
  QCheckBox* Valg[2][cVirkPrintValgAntal];
  QCheckBox *ChkGrafik, *ChkNoZero;
  QListWidget* VirkList;
  TTQBmpBtn *MarkAllBtn, *HeaderBtn, *FooterBtn, *AnnullerBtn;
  std::unique_ptr<TPrinterSetupDlg> PrinterSetupDlg;
  std::unique_ptr<TPrinterDlg> PrinterDlg;
  std::unique_ptr<TfPrnForm> PrnForm;
  // A preview or print under way: its preview and its wait serve events that may reach the
  // buttons again, and a second one would free the print form under the first one's preview.
  bool Running = false;
  // The printer the printouts go to and the one the dialogs set up: the program's printer
  // object, a recording one in tests.
  TPrtPrinter* Printer;
  // The preview of the print form; tests look at the form in its place.
  std::function<void(TfPrnForm&)> OnPreview;

protected:
  void FormCreate() override;

private:
  TMainForm& Main;
};

// The print choice and the printer set-up in the main window's registry.
void RegisterUdskriftsvalg();
