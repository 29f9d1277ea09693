// The check of the old and the current data and archive folders.
#include "base/checkdatapaths.h"

#include "base/inifiles.h"
#include "base/osutil.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"

namespace {

std::string Trimmed(const std::string& p) { return p.size() > 1 ? RemoveTrailingBackslash(p) : p; }

std::string LastPart(const std::string& p) {
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash);
}

}  // namespace

bool PathsDiffer(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return a != b;
  const std::string x = Trimmed(a), y = Trimmed(b);
  if (IsFolder(x) && IsFolder(y)) return ShortPathUpper(x) != ShortPathUpper(y);
  if (UpperStr(LastPart(x)) != UpperStr(LastPart(y))) return true;
  const std::string px = JustPathname(x), py = JustPathname(y);
  // At the top of either path the parents are compared as texts.
  if (px == x || py == y || px.empty() || py.empty()) return UpperStr(px) != UpperStr(py);
  return PathsDiffer(px, py);
}

std::string TqDataIniFile() {
  const std::string path = GetWinDir() + cTqDataIni;
  std::string found;
  return FindPathNoCase(path, found) ? found : path;
}

bool TqDataIniIsReadOnly() {
  // A probe key written and deleted again would stay behind when the disk fills between the two.
  try {
    TIniFile(TqDataIniFile()).ProbeWrite();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

void CheckDataPaths(TProgramPaths& paths, const TDataPathDialog& dialog) {
  std::string ini;
  if (!FindPathNoCase(GetWinDir() + cTqDataIni, ini)) return;
  if (!ReadBoolSetting(0, "", 0, "DataPlaceringer", "CheckStier", "", "", "", false, true)) return;
  const std::string oldArkiv = ReadIniStr(ini, "TQPath", "TQArkivSti", "");
  const std::string oldData = ReadIniStr(ini, "TQPath", "TQSti", "");
  const bool arkivDiffers = PathsDiffer(oldArkiv, paths.ArkivSti);
  const bool dataDiffers = PathsDiffer(oldData, paths.DataSti);
  if (!arkivDiffers && !dataDiffers) return;
  TDataPathAnswer answer;
  if (!dialog || !dialog({oldArkiv, paths.ArkivSti, paths.DataSti, oldData}, answer)) return;
  bool warned = true, ok = true;
  WriteBoolSetting(true, 0, "", 0, "DataPlaceringer", "CheckStier", true, "", "", "", answer.AskAgain, warned, ok);
  const TDataPathFields& f = answer.Fields;
  if (!answer.IniReadOnly) {
    // Both old paths in one replacement: a full disk never leaves one of them changed.
    TIniFile file(ini);
    file.Change([&] {
      if (arkivDiffers) file.WriteString("TQPath", "TQArkivSti", f.OldArkiv);
      if (dataDiffers) file.WriteString("TQPath", "TQSti", f.OldData);
    });
  }
  // Both current paths in one replacement of the store, as the old ones above.
  ChangeRegDB(0, GetSettingsRegKey(0, "", "DataPlaceringer"), [&](TRegistry& reg) {
    if (arkivDiffers) reg.WriteString("ArkivSti", f.CurArkiv);
    if (dataDiffers) reg.WriteString("DataSti", f.CurData);
  });
  if (arkivDiffers) paths.ArkivSti = f.CurArkiv;
  if (dataDiffers) paths.DataSti = f.CurData;
}
