// Command line, installation check, program paths, temporary folder and file versions.
#include "base/progpaths.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/time.h>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/inifiles.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "base/winversion.h"
#include "platform/atomicfile.h"
#include "platform/filetext.h"
#include "platform/fileversion.h"
#include "platform/findfile.h"
#include "platform/folders.h"

namespace {

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : AddBackSlash(folder) + name;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
  // The help files are the program's own, however large; what is no file is not copied.
  return PlatformReadTextFile(path, bytes, static_cast<std::size_t>(1) << 30) == 0;
}

// A copy that keeps the source's time stamp, as the Windows file copy does.
bool CopyKeepingTime(const std::string& source, const std::string& target) {
  std::string bytes;
  struct stat st{};
  if (stat(source.c_str(), &st) != 0 || !ReadWhole(source, bytes)) return false;
  if (!AtomicWriteFile(target, bytes)) return false;
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  return utimensat(AT_FDCWD, target.c_str(), times, 0) == 0;
}

bool OlderThan(const struct stat& a, const struct stat& b) {
  return a.st_mtim.tv_sec < b.st_mtim.tv_sec ||
         (a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec < b.st_mtim.tv_nsec);
}

}  // namespace

RTParamRec& RTParam() {
  static RTParamRec r;
  return r;
}

TRunValues& RunValues() {
  static TRunValues v;
  return v;
}

void ParseCommandLine(const std::vector<std::string>& args, RTParamRec& params, TRunValues& values) {
  params = RTParamRec();
  for (const std::string& arg : args) {
    const std::string key3 = Upper(arg.substr(0, 3));
    const std::string key2 = key3.substr(0, 2);
    const std::string value = arg.size() > 3 ? arg.substr(3) : std::string();
    if (key3 == "/T=") {
      values.FirmaNavn = value;
      for (char& c : values.FirmaNavn)
        if (c == '_') c = ' ';
    } else if (key3 == "/V=") {
      params.VersionText = Cp1252Truncate(value, 10);
      params.HasSwitches = true;
    } else if (key3 == "/O=") {
      params.Operator = Cp1252Truncate(value, 3);
      params.HasSwitches = true;
    } else if (key2 == "/0") {
      params.ShowSplash = false;
    } else if (key3 == "/K=") {
      params.KundeFil = value;
      params.HasSwitches = true;
    } else if (key3 == "/N=") {
      params.NValue = Cp1252Truncate(value, 1);
      params.HasSwitches = true;
    } else if (key3 == "/W=") {
      params.StartMode = Cp1252Truncate(value, 1);
      params.HasSwitches = true;
    } else if (key3 == "/Z=") {
      if (UpperStr(Trimmed(value)) == "IMPORTERSTAMDATA") {
        params.ImportStamdata = true;
      } else {
        int32_t n = 0;
        params.ZValue = IniTextToInt(value, n) && n >= 0 && n <= 255 ? static_cast<uint8_t>(n) : 0;
      }
      params.HasSwitches = true;
    } else if (key3 == "/L=") {
      params.StartOption2 = false;
    } else if (key2 == "/R") {
      params.RFlag = false;
    } else if (key2 == "/I") {
      params.IFlag = true;
    } else if (key2 == "/S") {
      params.FromShell = true;
    } else if (key2 == "/D") {
      params.DFlag = true;
    } else if (key3 == "/M=") {
      values.LavesteVersion = value;
      params.HasSwitches = true;
    } else if (key3 == "/X=") {
      values.HoejesteVersion = value;
      params.HasSwitches = true;
    } else if (args.size() == 1 && PlatformFileExists(arg)) {
      params.KundeFil = arg;
    }
  }
  if (!params.KundeFil.empty()) {
    const std::string full = params.KundeFil;
    params.KundeSti = JustPathname(full);
    params.KundeFil = JustFilename(full);
  }
}

void ParseCommandLine(RTParamRec& params) {
  ParseCommandLine(PlatformCommandLineArgs(), params, RunValues());
}

std::string SettingsFolder() { return FindFileNoCase(ProgramFolder() + "/Indstillinger"); }

std::string GetShortPath(const std::string& path) { return path; }

std::string ReplaceProgramFilesPath(const std::string& path) {
  const char* key = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\";
  try {
    if (!RegDBValueExists(1, key, "PROGRAMFILESPATH") || !RegDBValueExists(1, key, "PROGRAMFILESDIR"))
      return path;
    const std::string from = ReadStrFromRegDB(1, key, "PROGRAMFILESPATH", "");
    const std::string to = ReadStrFromRegDB(1, key, "PROGRAMFILESDIR", "");
    const auto at = from.empty() ? std::string::npos : path.find(from);
    if (at == std::string::npos) return path;
    return path.substr(0, at) + to + path.substr(at + from.size());
  } catch (const std::exception&) {
    return path;
  }
}

void SetSystemSectionName(const std::string& name) { RunValues().SystemSectionName = name; }

std::string ProgramFolder() { return JustPathname(PlatformProgramFile()); }

std::string GetExeDirFileName(const std::string& name) { return ProgramFolder() + "/" + name; }

std::string KvIniFile() { return FindFileNoCase(ProgramFolder() + "/Indstillinger/KV.INI"); }

std::string UserSettingsFolder() {
  return GetWinVersion() > 5 ? PlatformDataFolder() + "/zazereru" : RemoveTrailingBackslash(GetWinDir());
}

bool CheckHelpFiles() {
  const std::string base = UserSettingsFolder();
  RunValues().HelpBaseFolder = base;
  const std::string help = base + "/help/";
  PlatformForceFolders(help);
  const std::string program = ProgramFolder();
  for (const TFoundEntry& e : PlatformFindEntries(program, "*.chm")) {
    if (!e.IsFile) continue;
    const std::string source = Join(program, e.Name), target = help + e.Name;
    struct stat s{}, t{};
    if (stat(source.c_str(), &s) != 0) continue;
    if (stat(target.c_str(), &t) != 0 || OlderThan(t, s)) CopyKeepingTime(source, target);
  }
  return true;
}

std::string SystemSectionNameOf(int16_t year) { return year >= 2010 ? "System" : "TQSystem"; }

namespace {

// The system folder the settings name. A relative one lies in the program folder, so that a
// program folder moved or copied whole reads the system folder it carries, not the one it left.
std::string SystemFolderSetting(const TIniFile& settings) {
  const std::string folder = settings.ReadString("PathSetting", RunValues().SystemSectionName, "");
  if (folder.empty() || folder.front() == '/') return folder;
  return Join(ProgramFolder(), folder);
}

}  // namespace

bool CheckInstallation(int16_t year) {
  SetSystemSectionName(SystemSectionNameOf(year));
  const std::string settingsFolder = SettingsFolder();
  const std::string settingsName = year < 2010 ? "KV.INI" : "Zazereru.ini";
  std::vector<std::string> references = {"pbk2007.xml"};
  if (year == 2007) references.push_back("pbkdata.xml");
  bool ok = true;
  const std::string settingsFile = FindFileNoCase(Join(settingsFolder, settingsName));
  if (!PlatformFileExists(settingsFile)) {
    ShowError(settingsName + " ikke fundet i " + settingsFolder);
    ok = false;
  } else {
    const std::string folder = SystemFolderSetting(TIniFile(settingsFile));
    for (const std::string& name : references) {
      if (PlatformFileExists(FindFileNoCase(Join(folder, name)))) continue;
      ShowError(name + " ikke fundet i " + folder);
      ok = false;
    }
  }
  if (!CheckHelpFiles()) ok = false;
  if (!ok) ShowError("Programinstallationen er ikke komplet. Programmet afbrydes.");
  return ok;
}

bool CheckInstallationNow(int16_t year) { return CheckInstallation(year); }

TProgramPaths InitProgramPaths(const std::string& yearText, const std::string& settingsFolder,
                               const std::string& iniName) {
  TProgramPaths p;
  p.ProgramSti = ProgramFolder();
  const TIniFile settings(FindFileNoCase(Join(settingsFolder, iniName)));
  p.SystemSti = SystemFolderSetting(settings);
  // The folders go to the registry only: the old INI file keeps what older programs wrote.
  WriteStrRegSettingWhenChanged(0, "", 0, "DataPlaceringer", "SystemSti", p.SystemSti);
  struct Folder {
    std::string* target;
    const char* value;
    const char* oldKey;
    const char* defaultKey;
  };
  for (const Folder& f : {Folder{&p.DataSti, "DataSti", "TQSti", "DefaultDataSti"},
                          Folder{&p.ArkivSti, "ArkivSti", "TQArkivSti", "DefaultArkivSti"}}) {
    *f.target = FolderSetting(f.value, f.oldKey);
    if (f.target->empty()) *f.target = settings.ReadString("PathSetting", f.defaultKey, "");
    WriteStrRegSettingWhenChanged(0, "", 0, "DataPlaceringer", f.value, *f.target);
  }
  p.DataAarSti = p.DataSti.empty() ? std::string() : AddBackSlash(p.DataSti) + yearText;
  p.ArkivAarSti = p.ArkivSti.empty() ? std::string() : AddBackSlash(p.ArkivSti) + yearText;
  return p;
}

std::string FolderSetting(const char* value, const char* oldKey) {
  return ReadStrSetting(0, "", 0, "DataPlaceringer", value, "TQDATA.INI", "TQPath", oldKey, false, "");
}

std::string DataFolderSetting() { return FolderSetting("DataSti", "TQSti"); }

bool CheckSystemFolder(const std::string& systemFolder, const std::string& settingsFile) {
  if (PlatformFolderExists(systemFolder)) return true;
  ShowError("Systemdatadrev \"" + UpperStr(systemFolder) + "\" angivet i " + settingsFile +
            " er ikke fundet. Programmet afbrydes.");
  return false;
}

void SetTempFolderGlobal(std::string& result) {
  const std::string file = PlatformTempFileName("TQ");
  if (file.empty()) throw Exception("SetTempFolderGlobal: no temporary file could be made");
  RunValues().TempFolder = JustPathname(file);
  result = JustFilename(file);
}

bool GetBuildInfo(const std::string& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                  uint16_t& build) {
  TFileVersion v;
  if (!PlatformFileVersion(fileName.empty() ? PlatformProgramFile() : fileName, v)) return false;
  major = v.Major;
  minor = v.Minor;
  release = v.Release;
  build = v.Build;
  return true;
}

bool GetBuildInfo(const std::string& fileName, uint16_t& major, uint16_t& minor, uint16_t& release,
                  uint16_t& build, std::vector<std::string>* list,
                  const std::vector<std::string>& names) {
  if (names.size() >= 2 && !list) throw Exception("String ikke initialiseret i GetBuildInfo!");
  return GetBuildInfo(fileName, major, minor, release, build);
}

std::string GetFileVersionStr(const std::string& fileName) {
  uint16_t major, minor, release, build;
  if (!GetBuildInfo(fileName, major, minor, release, build)) return "NA";
  return std::to_string(major) + "." + std::to_string(minor) + std::to_string(release);
}

std::string GetFileVersionBuildStr(const std::string& fileName) {
  uint16_t major, minor, release, build;
  if (!GetBuildInfo(fileName, major, minor, release, build)) return "NA";
  return std::to_string(major) + "." + std::to_string(minor) + std::to_string(release) +
         " build " + std::to_string(build);
}

double VersionStrToFloat(const std::string& text) {
  // "NA" is what the version readers give for a file without a version: no version, not an error.
  if (text == "NA") return 0;
  std::string digits;
  for (char c : text)
    if (c != ' ' && c != '.') digits += c;
  if (digits.empty()) return 0;
  double value = 0;
  if (!TryStrToAmount(digits, value)) throw EConvertError("'" + text + "' is not a valid floating point value");
  return value;
}

std::string ReadIniVersion(const std::string& iniFile) {
  return TIniFile(iniFile).ReadString("Version", "Ver", "");
}
