// A list of text lines shown in a modal window with OK and, when asked for, a print button:
// the notices of the business module's hand-over of its results.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QPlainTextEdit;
class QPushButton;
class TMsgDlg;
class TPrtPrinter;

class TfMsgDlg : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfMsgDlg(TMsgDlg& owner, QWidget* parent = nullptr);
  QPlainTextEdit* Memo;
  QWidget* Panel1;
  QPushButton *Button1, *PrintButton;
  // Only Page Up, Page Down, Up and Down reach the memo: it scrolls but cannot be edited.
  static bool MemoKeyAllowed(int key);
  void PrintButtonClick();

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  TMsgDlg& Owner;
};

class TMsgDlg : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TMsgDlg(QObject* owner = nullptr);
  bool Enabled = false;  // the memo's enabled state
  int Height = 300;
  int Width = 450;
  bool PrintBtn = false;
  std::string Titel;
  std::vector<std::string> Txt;
  bool UseDefaultPrintFunction = false;
  // Read after Execute: the window was closed with the print button.
  bool PrintChosen = false;
  // True when closed with OK or the print button; the close box answers false and leaves
  // PrintChosen as it was.
  bool Execute();
  // The printer the default print function writes the memo's lines to, one a line, as plain
  // text; none: the print button only closes the window.
  TPrtPrinter* Printer = nullptr;
  // Runs once the window is set up, before it is shown (tests answer it from here).
  std::function<void(TfMsgDlg&)> OnDialogShown;
  QPointer<TfMsgDlg> Dialog;  // during Execute
};

// The lines as one plain-text job on Printer, one a line.
void PrintTextLines(TPrtPrinter& printer, const std::vector<std::string>& lines);
