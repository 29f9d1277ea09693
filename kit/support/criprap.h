// The fault report's browser: reads the program's fault file (RIP) with its linker map (MAP),
// writes the readable report (DOC) with a name after each address, and shows it. The main
// window's "&Fejlrapport" opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ripraptables.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QPlainTextEdit;
class QPrinter;
class QTimer;
class TTQBtn;

class TfMA : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfMA(QWidget* owner = nullptr);

  bool LookLocal = false;
  std::string RipFileName, MapFileName, DocFileName;
  TRipRapTables Tables;

  // The file names; false after the message when the RIP or MAP file is missing.
  bool PrepareFiles();
  // The timer's steps: RIP, MAP, DOC, then the viewer on the DOC file. An error of a step goes
  // to the application's exception handler; the viewer shows the DOC file all the same.
  void ProcessReport();
  // The viewer's lines.
  std::vector<std::string> Lines() const;

  // "&Luk": asks whether to delete the DOC file, and closes.
  void LukClick();
  void PrintClick();
  // The print dialog: true with Printer set up as the user chose. The kit's dialog on the
  // platform's printers by default; tests answer it.
  static std::function<bool(QPrinter& printer)> PrintDialog;

  QPlainTextEdit* Viewer;
  TTQBtn *btnLuk, *btnPrint;
  QTimer* Timer;
  bool DeleteDoc = false;

protected:
  void FormClose(TCloseAction& action) override;
};

class TRipRap : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TRipRap(QObject* owner = nullptr);
  bool LookLocal = false;
  int MaxSize = 30000;

  // Shows the report modally; false when there is no RIP or MAP file to read, or the window
  // did not close with OK. The RIP file is trimmed afterwards.
  bool Execute();
  // The browser while it is open (tests).
  TfMA* Form() const { return FForm; }
  // Runs on the open browser before it is shown modally (tests drive it).
  std::function<void(TfMA&)> OnShowForm;

private:
  TfMA* FForm = nullptr;
};

// The lines as a text document in Liberation Mono (standing for "Courier") 12, page by page;
// false when the printer could not be started.
bool PrintTextLines(QPrinter& printer, const std::vector<std::string>& lines);

// The fault file the browser reads: beside the program for LookLocal, else in the per-user
// folder (the Windows folder while that is not known).
std::string RipFileFor(bool lookLocal);
// The program's linker map: beside the program, its name with ".MAP".
std::string MapFileOfProgram();
