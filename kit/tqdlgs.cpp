// The print and printer-setup dialogs of the kit.
#include "kit/tqdlgs.h"

#include <QApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "platform/ui/forms.h"

TQtPrinterList::TQtPrinterList() {
  for (const QString& n : QPrinterInfo::availablePrinterNames()) FPrinters.push_back(n.toStdString());
  const QString def = QPrinterInfo::defaultPrinterName();
  for (size_t i = 0; i < FPrinters.size(); ++i)
    if (FPrinters[i] == def.toStdString()) FIndex = static_cast<int>(i);
  if (FIndex < 0 && !FPrinters.empty()) FIndex = 0;
}

void TQtPrinterList::SetPrinterIndex(int index) {
  if (index >= -1 && index < static_cast<int>(FPrinters.size())) FIndex = index;
}

void TQtPrinterList::GetDeviceSettings(QPrinter& printer) const {
  if (FIndex >= 0) printer.setPrinterName(QString::fromStdString(FPrinters[FIndex]));
  printer.setPageOrientation(FLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TQtPrinterList::SetDeviceSettings(const QPrinter& printer) {
  FLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
}

QPoint CommonDialogPosition(QSize screen, QSize window) {
  return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 3};
}

bool TCommonDialog::TaskModalDialog(const std::function<bool()>& run) {
  // The other windows are disabled while the dialog runs and enabled again however it ends.
  struct TDisabled {
    std::vector<QPointer<QWidget>> Windows;
    QPointer<QWidget> Active = QApplication::activeWindow();
    TDisabled() {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isEnabled()) {
          w->setEnabled(false);
          Windows.emplace_back(w);
        }
    }
    ~TDisabled() {
      for (const auto& w : Windows)
        if (w) w->setEnabled(true);
      if (Active) Active->activateWindow();
    }
  } disabled;
  if (OnShow) OnShow();
  struct TClosed {
    const std::function<void()>& F;
    ~TClosed() {
      if (F) F();
    }
  } closed{OnClose};
  return run();
}

namespace {

// The system dialog on the request, placed centred across and a third down.
bool RunQtDialog(QPrinter& request, std::string& printerName, const std::set<TPrintDialogOption>* options,
                 int minPage, int maxPage) {
  QPrintDialog dlg(&request);
  if (options) {
    QAbstractPrintDialog::PrintDialogOptions o = QAbstractPrintDialog::PrintCollateCopies |
                                                 QAbstractPrintDialog::PrintShowPageSize;
    // A request that already goes to a file, or a system without printers, keeps the file as
    // a choice: without it the dialog would offer nothing to print on.
    const bool tilFil = options->count(TPrintDialogOption::poPrintToFile) || !request.outputFileName().isEmpty() ||
                        QPrinterInfo::availablePrinterNames().isEmpty();
    if (tilFil && !options->count(TPrintDialogOption::poDisablePrintToFile)) o |= QAbstractPrintDialog::PrintToFile;
    if (options->count(TPrintDialogOption::poPageNums)) o |= QAbstractPrintDialog::PrintPageRange;
    if (options->count(TPrintDialogOption::poSelection)) o |= QAbstractPrintDialog::PrintSelection;
    dlg.setOptions(o);
    if (maxPage > 0) dlg.setMinMax(minPage, maxPage);
  }
  dlg.adjustSize();
  const QSize screen = ScreenSize();
  dlg.move(CommonDialogPosition(screen, dlg.frameGeometry().size()));
  if (dlg.exec() != QDialog::Accepted) return false;
  printerName = request.printerName().toStdString();
  return true;
}

std::string CurrentName(const ITQPrinter& printer) {
  const auto list = printer.Printers();
  const int i = printer.PrinterIndex();
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}

int IndexOf(const ITQPrinter& printer, const std::string& name) {
  const auto list = printer.Printers();
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

bool TPrinterSetupDlg::Execute() {
  QPrinter request;
  Printer.GetDeviceSettings(request);
  std::string name = CurrentName(Printer);
  const bool ok = TaskModalDialog([&] {
    return RunSystemDialog ? RunSystemDialog(request, name) : RunQtDialog(request, name, nullptr, 0, 0);
  });
  if (!ok) return false;
  const int i = IndexOf(Printer, name);
  if (i >= 0) Printer.SetPrinterIndex(i);
  Printer.SetDeviceSettings(request);
  return true;
}

void TPrinterDlg::SetCopies(int copies) {
  FCopies = copies;
  Printer.SetCopies(copies);
}

bool TPrinterDlg::Execute() {
  QPrinter request;
  Printer.GetDeviceSettings(request);
  request.setCollateCopies(Collate);
  request.setCopyCount(std::max(1, FCopies));
  switch (PrintRange) {
    case TPrintRange::prAllPages: request.setPrintRange(QPrinter::AllPages); break;
    case TPrintRange::prSelection: request.setPrintRange(QPrinter::Selection); break;
    case TPrintRange::prPageNums: request.setPrintRange(QPrinter::PageRange); break;
  }
  if (FromPage > 0 && ToPage >= FromPage) request.setFromTo(FromPage, ToPage);
  if (PrintToFile && request.outputFileName().isEmpty()) request.setOutputFileName("kvudskrift.pdf");
  std::string name = CurrentName(Printer);
  const bool ok = TaskModalDialog([&] {
    return RunSystemDialog ? RunSystemDialog(request, name) : RunQtDialog(request, name, &Options, MinPage, MaxPage);
  });
  if (!ok) return false;
  const int i = IndexOf(Printer, name);
  if (i >= 0) Printer.SetPrinterIndex(i);
  Printer.SetDeviceSettings(request);
  Collate = request.collateCopies();
  PrintToFile = !request.outputFileName().isEmpty();
  switch (request.printRange()) {
    case QPrinter::Selection: PrintRange = TPrintRange::prSelection; break;
    case QPrinter::PageRange: PrintRange = TPrintRange::prPageNums; break;
    default: PrintRange = TPrintRange::prAllPages; break;
  }
  FromPage = request.fromPage();
  ToPage = request.toPage();
  DialogCopies = request.copyCount();
  SetCopies(DialogCopies == 1 ? Printer.Copies() : DialogCopies);
  return true;
}
