// RTF documents through the word processor: the one word-processor control of the module opens
// an RTF file of the output, fills its bookmarks with the part files the statement output left
// in the private temporary folder, and shows, prints or keeps it. The word processor is a
// program of its own; nothing in it is driven from here but its command line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "base/exception.h"

class EMSWordException : public Exception {
public:
  using Exception::Exception;
};

// The word processor of the "Microsoft Word" route: the program the desktop opens a Word document with
// (its default application for the type, else an installed program that claims it, else
// LibreOffice Writer or its start center; FindWord), there being no App Paths to ask here. Each
// window is a process of its own with the profile Profile.
class TWordApplication {
public:
  std::string Program;  // empty: found by Connect
  std::string Profile;  // empty: the module's own profile for it
  // Finds the program; false when there is none.
  bool Connect();
  void Disconnect();
  bool Connected() const { return IsConnected; }
  // Opens File in a window of its own, read-only with View; false when it could not start. A
  // program that ends without showing the file is told, Kept appended to the notice.
  bool Open(const std::string& file, bool view, const std::string& kept = {});
  // The message for an Open of File that answered false.
  std::string OpenFailure(const std::string& file) const;
  // Whether the window opened last still runs. Its end is noticed here, and OnQuit is called
  // once for it.
  bool Running();
  // Converts File without a window into Folder with the filter ("pdf", ...), waited for; the new
  // file, empty when none was written.
  std::string Convert(const std::string& file, const std::string& filter, const std::string& folder);
  std::function<void()> OnQuit;
  // Ends the window opened last when it is a read-only view that still runs (the module's own
  // temporary document); a window opened for editing is the user's and stays. OnQuit follows.
  void EndView();

private:
  std::string ProfileFolder() const;
  bool IsConnected = false;
  bool Viewing = false;
  pid_t Pid = -1;
};

// The print dialog's choices for the word processor's print.
struct TWordPrintSettings {
  std::string PrinterName;
  int32_t FromPage = 0;
  int32_t ToPage = 0;
  int32_t Copies = 1;
  uint8_t Collate = 0;
  uint8_t PrintToFile = 0;
  uint8_t Range = 0;     // 0 all pages, 1 the selection (all pages here), 2 FromPage to ToPage
  std::string FileName;  // with PrintToFile: where the PDF is kept
};

class TWordControl {
public:
  // Binds the word processor (not owned) and notices its end through WordQuit.
  void SetWordApplication(TWordApplication* word);
  TWordApplication* WordApplication() const { return Word; }

  // Every call below raises EMSWordException "MSWord not assigned" while none is bound.
  // Connect raises EMSWordException when no word processor is there; true otherwise.
  bool Connect();
  // Raises EMSWordException "No Documentname given" without a name; a document that cannot be
  // read is told and gives false.
  bool OpenDocument();
  // Replaces each bookmark of the document whose part file "<temporary folder>/<name>.rtf" exists
  // by that text; a bookmark without one goes and its text stays. The document is rewritten
  // whole; with DeleteFiles each part file is removed. The rounds taken; a failure is told and
  // ends the rounds, the rounds before it kept.
  int InsertBookmarkFiles(bool deleteFiles);
  // The word processor updates the fields when it opens the document.
  void UpdateFields();
  bool ShowPreview();
  // Converts the document to PDF without a window and prints it with lp, or with PrintToFile
  // keeps it as Settings.FileName. A failure is told and gives false.
  bool PrintDocument(const TWordPrintSettings& settings);
  // Opens the document in a window (read-only while the preview is asked for).
  void Show(bool visible, bool maximize);
  // A word processor is there and can open a window here (not one installed without windows).
  bool ShowsWindows();
  // The notice shown until the word processor's window has closed (or the user presses OK).
  void WaitForWord();
  // Ends the use: without SaveChanges the document goes when DeleteAfterUse is set.
  bool Quit(bool saveChanges);
  // The word processor has ended.
  void WordQuit();

  std::string DocumentName;
  bool DeleteAfterUse = true;
  bool Waiting = false;
  bool Preview = false;  // ShowPreview asked: the window opens read-only
  // Shows Text modally until Ended gives true or the user closes it. Without it (no windows),
  // WaitForWord waits for the end.
  std::function<void(const std::string& text, const std::function<bool()>& ended)> WaitDialog;
  // The print program (lp), its arguments before the file's name in front.
  std::string PrintProgram = "lp";
  // How long the print program is waited for before the print is given up.
  int PrintLimitMs = 30000;

private:
  void Require() const;
  TWordApplication* Word = nullptr;
};

// The module's one control, bound to the main window's word processor at start-up.
TWordControl& WordControl();

// A standard text's RTF file edited in the word processor: opened, kept after use, and waited
// for until the window closes. A word processor that is not there is told.
void EditInWordControl(TWordControl& control, const std::string& file);

// The lp arguments for Settings, before the file: printer (unless the default is asked),
// copies, collation and the page range.
std::vector<std::string> WordPrintArgs(const TWordPrintSettings& settings, bool useDefaultPrinter);

// The text of the notice while waiting, naming the desktop's word processor.
std::string WordWaitText();
