// The accounts module's settings: the 85 named settings in the current user's registry with their
// defaults and what their changes set, and the settings standard "Kvpr09.ini" in the program's
// settings folder that one workstation exports and the others import (at every start, when the
// file asks for it), with the two File commands that do so.
#pragma once

#include <string>

#include "accounts/core/settings/settings.h"

class TPRKundeSession;

// The module's one container of settings.
class TPRSettingContainer : public TSettingContainer {};

// Where the module keeps its settings and program information: "KV:Zazi 2009 Regnskabsmodul" and,
// for the take-over at the first start, last year's "KV:Zazi 2008 Regnskabsmodul".
inline constexpr const char* cPRSidsteAarTitel = "KV:Zazi 2008 Regnskabsmodul";
inline constexpr const char* cPRProgramInfo = "ProgramInfo";

// Fills the session's container in table order, each setting read from its own registry value
// (default when missing) with last year's value as its take-over store, the handlers attached
// and run once at once. Runs before any customer is read: the placing of deferred tax changes
// how old reserve records load.
void CreatePRSettings(TPRKundeSession& s);

// The settings as the module starts: CreatePRSettings, the program information (the version
// stored so far is the result, "1.00 build 1" when none; the program folder and this version are
// written; Zazizezoz is read into the session), then the standard imported when it asks for it.
std::string StartPRSettings(TPRKundeSession& s);

// The folder the 2008 tax module was installed in (its ProgramInfo key, else "KVSKAT08.INI" of the
// Windows folder); empty when neither is there.
std::string LastYearInstallFolder();
// Run after RtfLocation was taken over: the 2008 tax module's folder becomes this program's.
void TakeOverRtfLocation(TSetting& setting);

// The program folder's settings folder with a trailing "/" (only read), and the settings standard
// read: the data folder's, else the one the program folder ships.
std::string GetSettingsFolder();
// The user's settings folder with a trailing "/": the header and footer definitions.
std::string GetUserSettingsFolder();
// The user's print definitions (last year's taken over); the program folder's "PrintDef" ships
// the others and is only read.
std::string GetUserPrintDefFolder();
// The print definition file Name: the user's, else the program folder's (found in any case).
std::string PrintDefFileName(const std::string& name);
std::string GetSettingsStandardFileName();

// Writes the settings standard: every setting in container order into section "Settings", then
// "Zazizezoz" when ProgramInfo holds it and "Version". The file is made whole in the private
// temporary folder and put in place with one rename, so a failure (false, nothing shown) leaves
// the standard that was there.
bool ExportSettingsStandard(TPRKundeSession& s);
// Every setting the standard holds is stored (its handler runs), written to the registry and
// taken over; Zazizezoz follows the file. False, with nothing changed, without a standard.
bool ImportSettingsStandard(TPRKundeSession& s);
bool CanExportSettingsStandard();
bool SettingsStandardExists();
bool IsAutoImportSettingsStandard();
void SetAutoImportSettingsStandard();
void WriteProtectSettingsStandard();

// The File commands "&Eksporter indstillinger til standard..." and "&Importer
// indstillingsstandard...": their questions, then the routines above. Each answers what the
// export or import gave (false when the user said No).
bool EksporterIndstillingerTilStandard(TPRKundeSession& s);
bool ImporterIndstillingsstandard(TPRKundeSession& s);

// The current value of the session's setting of that name, Fallback while the container has
// none (settings not yet created).
bool PRSettingBool(const TPRKundeSession& s, const std::string& name, bool fallback);
std::string PRSettingString(const TPRKundeSession& s, const std::string& name, const std::string& fallback);
