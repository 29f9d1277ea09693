// Free routines beside the main window: the income year of a tax program by its name, the
// registration of earlier years' installed programs, the customer file name's parts, and the
// settings that say whether the customer list is used and which customer was chosen last, and
// the export after a computation.
#pragma once

#include <string>
#include <utility>

#include "base/progpaths.h"
#include "taxmodule/system/verctrl.h"

// The year digit of a tax program's file or folder name; a blank when none is recognised.
char TaxProgramYearDigit(const std::string& name);
// Registers the earlier programs found through the old INI files of the Windows folder; true
// when no earlier tax module was found.
bool RegisterOldPrograms();
// The last character of the name and the text before its first ".".
std::pair<char, std::string> SplitKundeFilNavn(const std::string& fileName);
bool IsOverfoerEjendomOn();
// Municipalities marked 999 filled from the persons' postcodes (a postcode with one municipality
// gives it; any other clears the person's municipality and own rates); then the master data are
// written to FileName. False when the write failed.
class TPrvdStamdataObj;
bool ResolveKommuneFraPostnr(const std::string& fileName, TPrvdStamdataObj& stamdata);

// After a computation: the export of the computed customer in Session beside its file, when the
// setting asks for it (eksportDataClass). A file that cannot be written raises EInOutError.
class TKundeSession;
void AutoEksportData(TKundeSession& session, const std::string& folder, const std::string& kundeFilNavn,
                     bool afhVirksomhedsmodul, bool afhRegnskabsmodul);

// The customer chosen last ("DefaultSetting"/"Kunde"), empty when not set.
std::string GetDefaultKunde();

// The maker's web server of the update check and the web address the newer-version window
// names: KV.INI, section "Opdateringskontrol", keys "Vaert" and "Hjemmeside"; empty when unset.
std::string OpdateringsVaert();
std::string OpdateringsHjemmeside();
// The update check (Manual: from the menu, forced, and the newest version is told too), with a
// notice while it runs and the windows of its outcome. Without a web server set, the automatic
// check does nothing and the manual one tells why. False when the check failed (its error window
// shown); errors never leave it. Hent: the download; the system's by default.
bool RunOpdateringskontrol(bool manual, const THentUrl& hent = {});
// Asks for the schedule of the automatic check and stores it.
void StoreVersionSchedule();
// The folder of the desktop's program menu of all users or of the current user (the
// applications folder of platform/desktopfiles.h).
std::string GetStartMenuProgramsDir(bool allUsers);
