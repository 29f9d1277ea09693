// The program's own printer object, one per process (TQPrinter): the installed printers and
// the chosen one with its paper, orientation, copies and collation, the canvas every printout
// is measured and drawn on, print jobs to a printer or into a PDF file, and a measuring state
// without a job. The plain text editor's printer is separate from it.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/printer/qtprtcanvas.h"
#include "print/prtcanvas.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;
class QPdfWriter;
class QBuffer;
class TAtomicFileWriter;

class EPrinter : public Exception {
public:
  using Exception::Exception;
};

enum class TPrinterState : uint8_t { psNoHandle, psHandleIC, psHandleDC };

struct TPrinterDevice {
  std::string Driver;
  std::string Device;
  std::string Port;
};

// The canvas of the printer object: drawing on it needs the printing state.
class TPrinterCanvas : public TQtPrtCanvas {
public:
  class TTQPrinter* Printer = nullptr;
};

class TTQPrinter : public TPrtPrinter, public ITQPrinter {
public:
  TTQPrinter();
  ~TTQPrinter() override;
  TTQPrinter(const TTQPrinter&) = delete;
  TTQPrinter& operator=(const TTQPrinter&) = delete;

  // The printers of the system, read once.
  const std::vector<std::string>& GetPrinters();
  int32_t GetPrinterIndex();
  // -1 chooses the default printer.
  void SetPrinterIndex(int index) override;
  void SetToDefaultPrinter();
  void GetPrinter(std::string& device, std::string& driver, std::string& port, const QPrinter** deviceMode);
  // DeviceMode: the settings to keep (as GetPrinter gave them), or none to take the printer's own.
  void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                  const QPrinter* deviceMode);
  int32_t GetPageWidth();
  int32_t GetPageHeight();
  uint8_t GetOrientation();
  void SetOrientation(uint8_t orientation) override;
  int32_t GetNumCopies();
  void SetNumCopies(int32_t copies);
  int32_t GetPageNumber() const { return PageNumber; }
  TPrinterState GetState() const { return State; }

  // A job goes into this PDF file instead of the printer while it is set; the file appears
  // whole at the end of the job, or not at all.
  void SetOutputFileName(const std::string& fileName) { OutputFileName = fileName; }
  const std::string& GetOutputFileName() const { return OutputFileName; }
  // The file the next job is written to: the output file, or with JobFileNumber set, the file
  // of its own beside it.
  std::string JobFileName() const;
  // The PDF file the program last proposed, and for which customer's printout: a name the user
  // gave in the dialog after it is the user's (ProposePdfFile).
  struct TPdfProposal {
    std::string File, Kunde, Udskrift;
  } PdfProposal;

  // The print engine's printer.
  TPrtCanvas& GetCanvas() override;
  TPrtCanvas& GetInfoContext() override;
  void BeginDoc() override;
  void EndDoc() override;
  void NewPage() override;
  void AbortDoc() override;
  void BeginMeasure() override;
  void EndMeasure() override;
  bool Printing() const override { return FPrinting; }

  // The kit's print dialogs.
  std::vector<std::string> Printers() const override;
  int PrinterIndex() const override;
  int Copies() const override;
  void SetCopies(int copies) override { SetNumCopies(copies); }
  void GetDeviceSettings(QPrinter& printer) const override;
  void SetDeviceSettings(const QPrinter& printer) override;
  void NoteReplaceAsked(const std::string& file) override { ReplaceAsked = file; }
  // The file the print dialog just asked about replacing, or empty; the note is used once.
  std::string TakeReplaceAsked();
  // The PDF files the jobs wrote whole since the last call, in the order written.
  std::vector<std::string> TakeWrittenFiles() override;

private:
  void RefuseWhilePrinting() const;
  void RefuseUnlessPrinting() const;
  // A printer chosen (the default when none is), or the virtual PDF device when the system has none.
  void EnsurePrinter();
  void SetState(TPrinterState state);
  // The device the canvas measures on for the current settings: the chosen printer, or a PDF
  // device of the same page when the job goes to a file or there is no printer.
  QPagedPaintDevice& MeasureDevice();
  void UpdateFont();
  void EndJob(bool commit);

  TPrinterCanvas Canvas;
  int32_t PageNumber = 0;
  std::vector<std::string> PrinterTexts;
  std::vector<TPrinterDevice> Devices;
  bool ListBuilt = false;
  int32_t Index = -1;
  bool FPrinting = false;
  TPrinterState State = TPrinterState::psNoHandle;
  // The settings of the chosen printer (or of the virtual device), in place of a device mode.
  std::unique_ptr<QPrinter> DevMode;
  std::unique_ptr<QPrinter> Measure;
  std::string OutputFileName;
  // The file the print dialog asked about replacing, until a print has used the answer.
  std::string ReplaceAsked;
  std::vector<std::string> WrittenFiles;
  // The open job: the painter on the printer or on the PDF writer and its file.
  std::unique_ptr<QPainter> JobPainter;
  std::unique_ptr<QPrinter> JobPrinter;
  // A PDF job's file, replaced at the job's end by the bytes the writer gathered.
  std::unique_ptr<TAtomicFileWriter> JobFile;
  std::unique_ptr<QBuffer> JobBytes;
  std::unique_ptr<QPdfWriter> JobPdf;
};

// The file of a job with FileNumber and Title when the output file is OutputFile (see
// JobFileName of the printer).
std::string JobFileName(const std::string& outputFile, int32_t fileNumber, const std::string& title);

// The one printer object of the process, made on the first call.
TTQPrinter& TQPrinter();
