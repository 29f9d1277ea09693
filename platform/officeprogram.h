// The office programs (a word processor or spreadsheet program that takes LibreOffice's command
// line) run as processes of their own: each with a profile folder of its own, so that a file is
// never handed to a window that already runs, and the process ends when its window closes.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// The program's options for the profile folder Profile: its user installation there and no
// restore, logo or lock check.
std::vector<std::string> OfficeProfileArgs(const std::string& profile);
// Whether Program can show a document: LibreOffice installed without its window parts converts
// files, but a document opened in it goes nowhere and its process never ends.
bool OfficeProgramShowsWindows(const std::string& program);
// Why such a program is not started, for the user's message.
std::string OfficeNoWindowsReason();
// Starts Program on File in a window of its own; with View the document is opened read-only.
// A program that does not take LibreOffice's command line gets the file alone. A program that
// cannot show the document is not started (Error ENOTSUP).
// Its temporary files go below Profile. The process id, or -1 with Error (errno) set.
pid_t PlatformOfficeOpen(const std::string& program, const std::string& file, const std::string& profile, bool view,
                         int* error = nullptr);
// The lock file LibreOffice keeps beside a document while a window has it open
// (".~lock.<name>#"); it goes when the window closes the document.
std::string OfficeLockFile(const std::string& file);
// Converts File headless into OutFolder with Filter ("pdf", "txt:Text (encoded):UTF8", ...), one
// process waited for at most TimeoutSeconds (then ended). The new file's path, empty when none
// was written.
std::string PlatformOfficeConvert(const std::string& program, const std::string& file, const std::string& filter,
                                  const std::string& outFolder, const std::string& profile, int timeoutSeconds = 120);

// The documents an office program is looked for by.
enum class TOfficeKind { Tekstbehandling, Regneark, RtfTekst };
struct TOfficeProgram {
  std::string Program;  // the program's file, found in PATH
  std::string Name;     // as the desktop names it ("LibreOffice Writer")
};
// The office program the desktop opens a document of Kind (.docx, .xlsx, .rtf) with: its default
// application for the MIME type, else an installed program that claims the type, else
// LibreOffice's own entry for the kind or its start center. An entry counts when its program is
// found. False when there is none.
bool PlatformFindOfficeProgram(TOfficeKind kind, TOfficeProgram& found);
// Whether Program takes LibreOffice's command line (its profile, --view, conversions).
bool TakesLibreOfficeArgs(const std::string& program);
// File found in PATH (a name with a "/" as it stands), when it is an executable file; else empty.
std::string PlatformFindInPath(const std::string& file);
