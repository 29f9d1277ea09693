// What the program knows about itself before its main window opens: the switches it was started
// with, whether its installation is complete, where its settings, reference data, data and
// archive folders are, its temporary folder, and the version of its files.
//
// Windows places and their counterparts here (see also platform/folders.h):
//   program folder                 the folder of the running program file
//   <program folder>\Indstillinger <program folder>/Indstillinger
//   %USERPROFILE%\.zazereru\help   $XDG_DATA_HOME/zazereru/help (~/.local/share/zazereru/help)
//   the system temporary folder    a folder private to this user and process
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The run-time parameters of the command line.
struct RTParamRec {
  bool HasSwitches = false;
  std::string Operator;       // at most 3
  bool ShowSplash = true;
  std::string KundeFil;       // file-name part only
  std::string KundeSti;       // folder part, without trailing "/"
  std::string NValue;         // at most 1
  std::string StartMode;      // at most 1: "0" file association, "4" started by the tax module
  uint8_t ZValue = 0;
  bool StartOption1 = true;
  bool StartOption2 = false;
  bool RFlag = true;
  bool IFlag = false;
  std::string VersionText;    // at most 10
  bool DFlag = false;         // /D
  bool FromShell = false;
  bool ImportStamdata = false;
};

// The program-wide values beside the record.
struct TRunValues {
  std::string FirmaNavn;       // /T=, "_" as blanks
  std::string LavesteVersion;  // /M=
  std::string HoejesteVersion; // /X=
  std::string SystemSectionName = "System";
  std::string HelpBaseFolder;
  std::string TempFolder;
};

RTParamRec& RTParam();
TRunValues& RunValues();

// The six folders of the program path record (the customer session keeps the same fields).
struct TProgramPaths {
  std::string DataSti;
  std::string ArkivSti;
  std::string DataAarSti;   // data folder, "/", the year; empty when no data folder is set
  std::string ArkivAarSti;  // archive folder, "/", the year; empty when no archive folder is set
  std::string SystemSti;
  std::string ProgramSti;
};

// Switches of Args (the program name left out) into Params and Values; the switches of a /Z=
// number outside 0-255 leave ZValue 0.
void ParseCommandLine(const std::vector<std::string>& args, RTParamRec& params, TRunValues& values);
// The process's own arguments into Params and RunValues().
void ParseCommandLine(RTParamRec& params);

void SetSystemSectionName(const std::string& name);
// The key of the system folder in KV.INI's [PathSetting] for an income year: "TQSystem" before
// 2010, "System" from then on.
std::string SystemSectionNameOf(int16_t year);
// The program folder without trailing "/".
std::string ProgramFolder();
// Name in the program's folder.
std::string GetExeDirFileName(const std::string& name);
// The program folder's "Indstillinger", found without regard to case; without trailing "/".
std::string SettingsFolder();
// Linux has no short (8.3) names: the path as it is.
std::string GetShortPath(const std::string& path);
// The machine's program-files folder as the store names it: when "PROGRAMFILESPATH" and
// "PROGRAMFILESDIR" of the machine's CurrentVersion key are both there and the first occurs in
// Path (case counts), that occurrence becomes the second. Otherwise Path unchanged.
std::string ReplaceProgramFilesPath(const std::string& path);
// The settings file KV.INI of the program's settings folder.
std::string KvIniFile();

// Error boxes for a missing settings file or reference file, then the closing box; false then.
bool CheckInstallation(int16_t year);
bool CheckInstallationNow(int16_t year);
// The per-user folder of logs, fault files and help (the help folder's parent); without "/".
// The user's data folder on the NT family (version code above 5), else the Windows folder; an
// unreadable version raises EWinVersionException.
std::string UserSettingsFolder();
// Copies the program folder's help files into the user's help folder when newer; always true.
bool CheckHelpFiles();

// A folder of the settings "DataPlaceringer" (Value, or the old INI key OldKey); empty when unset.
std::string FolderSetting(const char* value, const char* oldKey);
// The data folder as the modules' start leaves it in the settings; empty when none is set.
std::string DataFolderSetting();
TProgramPaths InitProgramPaths(const std::string& yearText, const std::string& settingsFolder,
                               const std::string& iniName);
// Into any record with the six fields of TProgramPaths.
template <class TPaths>
void InitProgramPaths(const std::string& yearText, TPaths& paths, const std::string& settingsFolder,
                      const std::string& iniName) {
  const TProgramPaths p = InitProgramPaths(yearText, settingsFolder, iniName);
  paths.DataSti = p.DataSti;
  paths.ArkivSti = p.ArkivSti;
  paths.DataAarSti = p.DataAarSti;
  paths.ArkivAarSti = p.ArkivAarSti;
  paths.SystemSti = p.SystemSti;
  paths.ProgramSti = p.ProgramSti;
}
// The start-up's stop when the system folder is missing: the error box, then false.
bool CheckSystemFolder(const std::string& systemFolder, const std::string& settingsFile);

// A new empty temporary file; its folder becomes RunValues().TempFolder and its bare name
// (containing ".TMP") is the result. Raises Exception when no temporary file can be made.
void SetTempFolderGlobal(std::string& result);

// The file version of a file (empty: the program's own); false when it has none.
bool GetBuildInfo(const std::string& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                  uint16_t& build);
// The same with the named texts of the version resource added to List. Our version section holds
// numbers only, so no name adds anything; two or more names without a List raise Exception
// "String ikke initialiseret i GetBuildInfo!".
bool GetBuildInfo(const std::string& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                  uint16_t& build, std::vector<std::string>* list,
                  const std::vector<std::string>& names);
// "2.03" for 2.0.3; "NA" when there is no version.
std::string GetFileVersionStr(const std::string& fileName);
// "2.03 build 17".
std::string GetFileVersionBuildStr(const std::string& fileName);
// Blanks and "." removed, then read as a number with the decimal comma ("2.03" gives 203,
// "1.234,50" gives 1234.5, "" gives 0): version texts and the numeric edits of the entry forms.
// Raises EConvertError (base/tpstring.h) for a text that is no number then.
double VersionStrToFloat(const std::string& text);
// Key Ver of section Version; empty when missing.
std::string ReadIniVersion(const std::string& iniFile);
