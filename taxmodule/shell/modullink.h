// The other programs on the open customer: the error boxes of a failed start, the items that
// offer a program only when its file is there, and which requests of the instance channel the
// tax module takes from whom.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/modulbesked.h"

class QAction;

// Launch values: the program file, the accepted version range and the caption's word.
struct TModulProgram {
  const char* Exe;
  const char* MinVersion;
  const char* MaxVersion;
  const char* Starter;  // "%s - starter <Starter>..."
};
inline constexpr TModulProgram cRegnskabsmodul{"kvPr09", "2.00", "2.09", "Regnskabsmodul"};
inline constexpr TModulProgram cVirksomhedsmodul{"Kvvirk09", "2.00", "2.09", "Virksomhedsmodul"};
inline constexpr TModulProgram cVaerdipapirmodul{"KVVP09.exe", "1.00", "1.49", "Værdipapirmodul"};

// "<Modul>et kan ikke starte", with the customer-number line when KundeNr is empty.
std::string ModulKanIkkeStarteTekst(const std::string& kundeNr, const std::string& modulNavn);
void ShowModulKanIkkeStarte(const std::string& kundeNr, const std::string& modulNavn);
// The path that was tried and the compacted switches of Args.
std::string ModulStartFejlTekst(const std::string& exePath, const std::vector<std::string>& args);
void ShowModulStartFejl(const std::string& exePath, const std::vector<std::string>& args);

// Visible and enabled by EnabledFlag when the file exists; else visible and disabled with
// ShowDisabled, hidden without. The menu item and its toolbar button are one action.
void ShowMenuItemIfFileExists(QAction* item, bool enabledFlag, const std::string& fileName, bool showDisabled);
// The business module's item in Folder (empty: the program folder).
void ShowVirkModulMenuItem(QAction* item, bool enabledFlag, const std::string& folder = {});
// Folder + "/" + Name found without regard to case; the path as spelt when there is none.
std::string ModulSti(const std::string& folder, const std::string& name);

// Who sent a message, by the connection's peer.
enum class TAfsender { DenneProces, AndenBruger, StartetModul, AndenProces };
TAfsender AfsenderAf(const TPeer& peer, pid_t egen, uid_t bruger, pid_t startetModul);
// Whether the tax module takes the message from that sender: the computation and show requests
// only from the module it started and waits for (678 from any process of this user), the
// reopen request and the second start's message from any process of this user. Its own
// messages are never requests.
bool BeskedTilladt(TAfsender afsender, const TModulBesked& besked);
