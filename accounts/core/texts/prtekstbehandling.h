// The accounts' RTF texts outside the program: running an outside program and waiting for it,
// the word processor the settings choose (WordPad or Microsoft Word: the desktop's programs for
// RTF and Word documents), the folders of the standard texts and work plans, the one-time conversion of the
// old standard-text store into RTF files, and the choice of the customer's work plan.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TPRKundeSession;

// What the windows lend these routines; any may be empty (tests, runs without windows).
struct TPRTekstVinduer {
  // The application out of sight while WordPad runs, and back afterwards.
  std::function<void()> Minimise, Restore;
  // The "Microsoft Word" route, the output's word-processor control: opens File and returns when
  // the user has closed it.
  std::function<void(const std::string& file)> EditInWord;
  // The modal choice "Vælg kundens arbejdsplan" among Names with Index preselected; false when
  // closed without OK.
  std::function<bool(const std::vector<std::string>& names, int& index)> ChooseWorkPlan;
  // The shared message window showing Text, hidden again by an empty text.
  std::function<void(const std::string& text)> Notice;
};

// Runs Program (its %NAME% environment variables expanded) with Args, without a shell, and waits
// for it to end: its exit code, 0 when it could not be started.
int RunAndWait(const std::string& program, const std::vector<std::string>& args);

// The programs the desktop opens documents with, as it finds them (LibreOffice, or the default
// application of the MIME type): the "Wordpad" route's for RTF texts, the "Microsoft Word"
// route's for Word documents, the spreadsheet program's for workbooks; false when none.
bool FindWordpad(std::string& path);
bool FindWord(std::string& path);
bool FindExcel(std::string& path);
// The desktop's word processor as it names it ("LibreOffice Writer"), and its program for RTF
// texts; "tekstbehandlingen" when it has none.
std::string WordProcessorName();
std::string RtfProgramName();
// The setting WordProcessor is exactly "Wordpad" ("Microsoft Word") and that program is there.
bool UseWordpad(const TPRKundeSession& s);
bool UseWord(const TPRKundeSession& s);
// Lets the user edit the RTF file in the chosen word processor and returns when done; nothing
// happens for a missing file or when neither word processor is chosen and there.
void OpenInWordProcessor(const TPRKundeSession& s, const std::string& rtfFile);

// How EditTextInWordProcessor ended.
enum class TTekstRedigering {
  Redigeret,  // Text holds the file as the user left it
  IkkeAabnet, // the file could not be written (open in another window); nothing changed
  IkkeLaest   // the file could not be read back; Text is left as it was
};
// Text written as "<Name>.rtf" in the private temporary folder, edited in the word processor,
// read back into Text, and the file deleted.
TTekstRedigering EditTextInWordProcessor(const TPRKundeSession& s, const std::string& name, std::string& text);

// The program folder's "printdef/tekster" and "arbplan", found without regard to case.
std::string GetTextsFolder();
// The user's standard texts: the converted ones, last year's and the new ones (the program
// folder is only read).
std::string GetUserTextsFolder();
std::string GetWorkPlanFolder();
// The user's work plans: last year's and the new ones.
std::string GetUserWorkPlanFolder();
// The RTF file of the text Name in Folder: Name cut to its last path component, so that no name
// reaches outside the folder.
std::string TextFileName(const std::string& folder, const std::string& name);

// Converts "Tekster.stm" of the year's data folder, when there is one, into an RTF file per text
// in the user's texts folder, showing the notice NoticeMs milliseconds first. A text whose file
// holds it already counts as converted; one whose file holds another text is reported and left.
// The old store is deleted only when every text is in its file, or, when some were left so, the
// user agrees; a text that could not be written keeps the old store (told), and a store that
// cannot be deleted (a read-only folder) is not asked about.
void ConvertStandardTexts(TPRKundeSession& s, int noticeMs = 2000);

// The customer's work plan: none (told), the only one, or the user's choice among several with
// the last chosen preselected; the result becomes the last chosen work plan.
std::string ChooseWorkPlan(TPRKundeSession& s);
