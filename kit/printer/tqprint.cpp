// The printer object on Qt PrintSupport: the printer list and default from QPrinterInfo, the
// settings in a QPrinter, jobs through a QPainter on a QPrinter or a QPdfWriter (600 dpi).
#include "kit/printer/tqprint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QBuffer>

#include "kit/printer/pdffil.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "print/prtsettings.h"

namespace {

constexpr int Resolution = 600;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A4 portrait at 600 dpi, the page from the paper's corner: what is measured and printed when
// no printer is installed.
std::unique_ptr<QPrinter> VirtualPdfDevice() {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  p->setResolution(Resolution);
  p->setFullPage(true);
  p->setPageSize(QPageSize(QPageSize::A4));
  p->setPageOrientation(QPageLayout::Portrait);
  return p;
}

void CopyLayout(const QPrinter& from, QPrinter& to) {
  to.setFullPage(true);
  to.setPageSize(from.pageLayout().pageSize());
  to.setPageOrientation(from.pageLayout().orientation());
  to.setPageMargins(QMarginsF(0, 0, 0, 0));
  to.setCopyCount(from.copyCount());
  to.setCollateCopies(from.collateCopies());
  to.setDuplex(from.duplex());
  to.setResolution(Resolution);
}

}  // namespace

TTQPrinter::TTQPrinter() {
  Canvas.Printer = this;
  Canvas.OnChanging = [this] { RefuseUnlessPrinting(); };
}

TTQPrinter::~TTQPrinter() {
  if (FPrinting) {
    if (JobPainter)
      EndJob(true);
    else
      FPrinting = false;
  }
  Canvas.Bind(nullptr, nullptr);
}

TTQPrinter& TQPrinter() {
  // Freed with the application object, while Qt's printing and fonts still stand.
  static TTQPrinter* instance = nullptr;
  if (!instance) {
    instance = new TTQPrinter;
    qAddPostRoutine([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

void TTQPrinter::RefuseWhilePrinting() const {
  if (FPrinting) throw EPrinter("Udskrivning i gang");
}

void TTQPrinter::RefuseUnlessPrinting() const {
  if (!FPrinting) throw EPrinter("Printer udskriver ikke for øjeblikket");
}

// ---- the printers ----
const std::vector<std::string>& TTQPrinter::GetPrinters() {
  if (!ListBuilt) {
    PrinterTexts.clear();
    Devices.clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      PrinterTexts.push_back(name.toStdString());
      Devices.push_back({"", name.toStdString(), ""});
    }
    ListBuilt = true;
  }
  return PrinterTexts;
}

int32_t TTQPrinter::GetPrinterIndex() {
  if (Index == -1) SetToDefaultPrinter();
  return Index;
}

void TTQPrinter::SetPrinterIndex(int index) {
  RefuseWhilePrinting();
  if (index == -1) {
    SetToDefaultPrinter();
  } else {
    if (index < 0 || index >= static_cast<int32_t>(GetPrinters().size()))
      throw EPrinter("Printer-indeks overskrider værdimængde");
    SetPrinter(Devices[index].Device, Devices[index].Driver, Devices[index].Port, nullptr);
  }
  SetState(TPrinterState::psNoHandle);
}

void TTQPrinter::SetToDefaultPrinter() {
  const std::string def = QPrinterInfo::defaultPrinterName().toStdString();
  GetPrinters();
  for (const TPrinterDevice& d : Devices)
    if (!def.empty() && d.Device == def) {
      SetPrinter(d.Device, d.Driver, d.Port, nullptr);
      return;
    }
  // "standardprinter", where the old text said "default printer": the word the Danish desktop and
  // the accounts module's own message use for it, in a message otherwise Danish.
  throw EPrinter("Der er ikke valgt en standardprinter");
}

void TTQPrinter::GetPrinter(std::string& device, std::string& driver, std::string& port, const QPrinter** deviceMode) {
  if (Index == -1) SetToDefaultPrinter();
  device = Devices[Index].Device;
  driver = Devices[Index].Driver;
  port = Devices[Index].Port;
  if (deviceMode) *deviceMode = DevMode.get();
}

void TTQPrinter::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                            const QPrinter* deviceMode) {
  RefuseWhilePrinting();
  auto mode = std::make_unique<QPrinter>(QPrinter::HighResolution);
  mode->setPrinterName(Q(device));
  if (deviceMode) CopyLayout(*deviceMode, *mode);
  mode->setFullPage(true);
  mode->setResolution(Resolution);
  SetState(TPrinterState::psNoHandle);
  GetPrinters();
  int32_t found = -1;
  for (size_t i = 0; i < Devices.size(); ++i)
    if (Devices[i].Device == device && (Devices[i].Port.empty() || Devices[i].Port == port)) {
      Devices[i].Port = port;
      found = static_cast<int32_t>(i);
      break;
    }
  if (found < 0) {
    Devices.push_back({driver, device, port});
    PrinterTexts.push_back(port.empty() ? device : device + " på " + port);
    found = static_cast<int32_t>(Devices.size() - 1);
  }
  Index = found;
  DevMode = std::move(mode);
}

void TTQPrinter::EnsurePrinter() {
  if (DevMode) return;
  if (Index == -1 && !GetPrinters().empty()) {
    try {
      SetToDefaultPrinter();
      return;
    } catch (const EPrinter&) {
      // No default among the printers: the settings stay on the virtual device.
    }
  }
  DevMode = VirtualPdfDevice();
}

// ---- settings ----
uint8_t TTQPrinter::GetOrientation() {
  EnsurePrinter();
  return DevMode->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TTQPrinter::SetOrientation(uint8_t orientation) {
  RefuseWhilePrinting();
  EnsurePrinter();
  DevMode->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  SetState(TPrinterState::psNoHandle);
}

int32_t TTQPrinter::GetNumCopies() {
  EnsurePrinter();
  return DevMode->copyCount();
}

void TTQPrinter::SetNumCopies(int32_t copies) {
  RefuseWhilePrinting();
  EnsurePrinter();
  DevMode->setCopyCount(std::max(1, copies));
  SetState(TPrinterState::psNoHandle);
}

int32_t TTQPrinter::GetPageWidth() { return GetCanvas().GetDeviceCaps()[dc_HORZRES]; }
int32_t TTQPrinter::GetPageHeight() { return GetCanvas().GetDeviceCaps()[dc_VERTRES]; }

// ---- contexts ----
QPagedPaintDevice& TTQPrinter::MeasureDevice() {
  if (!Measure) {
    EnsurePrinter();
    const bool real = Index >= 0 && OutputFileName.empty();
    Measure = real ? std::make_unique<QPrinter>(QPrinter::HighResolution) : VirtualPdfDevice();
    if (real) Measure->setPrinterName(DevMode->printerName());
    CopyLayout(*DevMode, *Measure);
  }
  return *Measure;
}

void TTQPrinter::SetState(TPrinterState state) {
  if (state == State) return;
  switch (state) {
    case TPrinterState::psNoHandle:
      RefuseWhilePrinting();
      Canvas.Bind(nullptr, nullptr);
      Measure.reset();
      break;
    case TPrinterState::psHandleIC:
      if (State == TPrinterState::psHandleDC) return;  // the device context serves
      Canvas.Bind(&MeasureDevice(), nullptr);
      break;
    case TPrinterState::psHandleDC:
      Canvas.Bind(JobPdf ? static_cast<QPaintDevice*>(JobPdf.get())
                         : JobPrinter ? static_cast<QPaintDevice*>(JobPrinter.get())
                                      : static_cast<QPaintDevice*>(&MeasureDevice()),
                  JobPainter.get());
      break;
  }
  State = state;
  UpdateFont();
}

void TTQPrinter::UpdateFont() {
  // A font keeps its size in points on a device of another resolution.
  const int32_t dpi = Canvas.GetDeviceCaps()[dc_LOGPIXELSY];
  if (dpi <= 0 || Canvas.Font.PixelsPerInch == dpi) return;
  const int32_t points = Canvas.Font.GetSize();
  Canvas.Font.PixelsPerInch = dpi;
  Canvas.Font.SetSize(points);
}

TPrtCanvas& TTQPrinter::GetCanvas() {
  if (State == TPrinterState::psNoHandle) SetState(TPrinterState::psHandleIC);
  return Canvas;
}

TPrtCanvas& TTQPrinter::GetInfoContext() { return GetCanvas(); }

// ---- jobs ----
void TTQPrinter::BeginDoc() {
  RefuseWhilePrinting();
  EnsurePrinter();
  if (OutputFileName.empty() && Index < 0)
    throw EPrinter("Der er ikke valgt en standardprinter. Vælg en printer eller udskrift til fil (PDF) under "
                   "\"Printervalg\".");
  auto painter = std::make_unique<QPainter>();
  if (!OutputFileName.empty()) {
    // A folder chosen in the print dialog names no file.
    if (OutputFileName.back() == '/' || std::filesystem::is_directory(OutputFileName))
      throw EPrinter("PDF-filen kan ikke oprettes: " + OutputFileName + " er en mappe, ikke et filnavn");
    const std::string fileName = JobFileName();
    // The PDF often goes into a folder a group shares: a link planted at its name is refused, not
    // followed into the file it points at, and the file is replaced whole only when the job ends.
    auto file = std::make_unique<TAtomicFileWriter>();
    if (!file->Open(fileName)) throw EPrinter(WriteFailedText(fileName, file->Error()));
    auto bytes = std::make_unique<QBuffer>();
    bytes->open(QIODevice::WriteOnly);
    auto pdf = std::make_unique<QPdfWriter>(bytes.get());
    pdf->setResolution(Resolution);
    pdf->setPageLayout(QPageLayout(DevMode->pageLayout().pageSize(), DevMode->pageLayout().orientation(),
                                   QMarginsF(0, 0, 0, 0)));
    pdf->setTitle(Q(Title));
    // The module that made it: each program runs under its own name.
    const QString program = QCoreApplication::applicationName();
    pdf->setCreator(program.isEmpty() ? QStringLiteral("Kvskat09") : program);
    if (!painter->begin(pdf.get())) throw EPrinter("PDF-filen kan ikke oprettes: " + fileName);
    JobFile = std::move(file);
    JobBytes = std::move(bytes);
    JobPdf = std::move(pdf);
  } else {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->setPrinterName(DevMode->printerName());
    CopyLayout(*DevMode, *job);
    job->setDocName(Q(Title));
    if (!job->isValid() || !painter->begin(job.get())) throw EPrinter("Valgte printer er ugyldig");
    JobPrinter = std::move(job);
  }
  JobPainter = std::move(painter);
  FPrinting = true;
  PageNumber = 1;
  State = TPrinterState::psNoHandle;
  SetState(TPrinterState::psHandleDC);
}

std::string TTQPrinter::JobFileName() const { return ::JobFileName(OutputFileName, JobFileNumber, Title); }

std::string JobFileName(const std::string& outputFile, int32_t fileNumber, const std::string& jobTitle) {
  if (fileNumber <= 0 || outputFile.empty()) return outputFile;
  const std::filesystem::path p(outputFile);
  std::string title = jobTitle;
  std::replace(title.begin(), title.end(), '/', '-');
  char number[16];
  std::snprintf(number, sizeof number, " %02d", static_cast<int>(fileNumber));
  std::string name = p.stem().string() + number + (title.empty() ? "" : " " + title);
  name += p.has_extension() ? p.extension().string() : std::string(".pdf");
  return (p.parent_path() / name).string();
}

void TTQPrinter::NewPage() {
  RefuseUnlessPrinting();
  if (JobPdf) JobPdf->newPage();
  if (JobPrinter) JobPrinter->newPage();
  ++PageNumber;
}

std::vector<std::string> TTQPrinter::TakeWrittenFiles() {
  std::vector<std::string> written;
  written.swap(WrittenFiles);
  return written;
}

std::string TTQPrinter::TakeReplaceAsked() {
  std::string asked;
  asked.swap(ReplaceAsked);
  return asked;
}

void TTQPrinter::EndJob(bool commit) {
  ReplaceAsked.clear();
  FPrinting = false;
  PageNumber = 0;
  bool ok = true;
  int failed = 0;
  if (JobPainter) {
    if (!commit && JobPrinter) JobPrinter->abort();
    if (JobPainter->isActive()) ok = JobPainter->end();
  }
  JobPainter.reset();
  JobPdf.reset();
  JobPrinter.reset();
  if (JobFile) {
    if (commit && ok) {
      const QByteArray& pdf = JobBytes->data();
      ok = JobFile->Write(pdf.constData(), static_cast<std::size_t>(pdf.size())) && JobFile->Commit();
      // The next session proposes the folder of the last file printed.
      if (ok) {
        RememberPdfFolder(JobFile->TargetPath());
        WrittenFiles.push_back(JobFile->TargetPath());
      }
    } else
      JobFile->Abandon();
    failed = commit && !ok ? JobFile->Error() : 0;
    JobFile.reset();
  }
  JobBytes.reset();
  // The context goes with the job; the next query measures again.
  Canvas.Bind(nullptr, nullptr);
  State = TPrinterState::psNoHandle;
  if (commit && failed != 0) throw EPrinter(WriteFailedText(JobFileName(), failed));
  if (commit && !ok) throw EPrinter("Udskriften kunne ikke afsluttes: " + (OutputFileName.empty() ? Title : JobFileName()));
}

void TTQPrinter::EndDoc() {
  RefuseUnlessPrinting();
  EndJob(true);
}

void TTQPrinter::AbortDoc() {
  if (FPrinting) EndJob(false);
}

void TTQPrinter::BeginMeasure() {
  RefuseWhilePrinting();
  EnsurePrinter();
  State = TPrinterState::psNoHandle;
  SetState(TPrinterState::psHandleDC);
  FPrinting = true;
  PageNumber = 1;
}

void TTQPrinter::EndMeasure() {
  RefuseUnlessPrinting();
  FPrinting = false;
  PageNumber = 0;
}

// ---- the kit's dialogs ----
std::vector<std::string> TTQPrinter::Printers() const { return const_cast<TTQPrinter*>(this)->GetPrinters(); }

int TTQPrinter::PrinterIndex() const {
  auto* self = const_cast<TTQPrinter*>(this);
  try {
    return self->GetPrinterIndex();
  } catch (const EPrinter&) {
    return -1;
  }
}

int TTQPrinter::Copies() const { return const_cast<TTQPrinter*>(this)->GetNumCopies(); }

void TTQPrinter::GetDeviceSettings(QPrinter& printer) const {
  auto* self = const_cast<TTQPrinter*>(this);
  self->EnsurePrinter();
  if (self->Index >= 0) printer.setPrinterName(DevMode->printerName());
  printer.setPageSize(DevMode->pageLayout().pageSize());
  printer.setPageOrientation(DevMode->pageLayout().orientation());
  printer.setCopyCount(DevMode->copyCount());
  printer.setCollateCopies(DevMode->collateCopies());
  if (!OutputFileName.empty()) printer.setOutputFileName(Q(OutputFileName));
}

void TTQPrinter::SetDeviceSettings(const QPrinter& printer) {
  RefuseWhilePrinting();
  EnsurePrinter();
  CopyLayout(printer, *DevMode);
  OutputFileName = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
  SetState(TPrinterState::psNoHandle);
}
