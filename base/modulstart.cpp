// The module command line and the started modules' start check.
#include "base/modulstart.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/tpstring.h"

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

uint16_t VersionNumber(const std::string& text, uint16_t fallback) {
  std::string digits;
  for (unsigned char c : text)
    if (std::isdigit(c)) digits += static_cast<char>(c);
  if (digits.empty()) return fallback;
  // Unsigned 16-bit as the check compares them; a longer digit text wraps.
  uint32_t n = 0;
  for (char c : digits) n = (n * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFFu;
  return static_cast<uint16_t>(n);
}

}  // namespace

std::string DecodeKundeFilSwitch(const std::string& value) { return ReplaceChar(value, '|', ' '); }

std::string EncodeFirmaNavnSwitch(const std::string& name) {
  return ReplaceChar(name.substr(0, name.find('\0')), ' ', '_');
}

std::vector<std::string> BuildModuleCommandLine(const std::string& exePath, const TModulKommandoData& d) {
  return {exePath,
          "/0",
          "/O=" + d.Operator,
          "/K=" + WithSlash(d.DataFolder) + BlanksToBars(d.KundeFil),
          "/I",
          "/W=4",
          "/T=" + EncodeFirmaNavnSwitch(d.FirmaNavn),
          "/M=" + d.MinVersion,
          "/X=" + d.MaxVersion,
          "/V=" + d.EgenVersion};
}

std::string CompactSwitches(const std::vector<std::string>& args) {
  std::string s;
  for (std::size_t i = 1; i < args.size(); ++i)
    for (char c : args[i])
      if (c != ' ' && c != '=') s += c;
  return s;
}

bool VersionInRange(const std::string& own, const std::string& min, const std::string& max) {
  const uint16_t o = VersionNumber(own, 100), lo = VersionNumber(min, 90), hi = VersionNumber(max, 110);
  return lo <= o && o <= hi;
}

TModulStartUdfald ModulStartCheck(TStartetModul modul, const std::string& modulTitel, RTParamRec& params,
                                  const TRunValues& values, std::string& operatorInitialer,
                                  const std::string& egenVersion) {
  TModulStartUdfald u;
  const bool regnskab = modul == TStartetModul::Regnskab;
  int rolle = 0;
  if (params.HasSwitches) {
    params.KundeFil = DecodeKundeFilSwitch(params.KundeFil);
    if (!params.Operator.empty()) operatorInitialer = params.Operator;
    rolle = params.StartMode.size() == 1 && std::isdigit(static_cast<unsigned char>(params.StartMode[0]))
                ? params.StartMode[0] - '0'
                : 0;
  }
  // A missing bound would count as 90 or 110 and the range message show it empty; the tax module
  // always passes both, so a start without them is refused as one from outside it.
  const auto harTal = [](const std::string& t) {
    return std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  const bool graenser = harTal(values.LavesteVersion) && harTal(values.HoejesteVersion);
  if (rolle != 4 || !graenser) {
    u.Besked = modulTitel + " kan kun startes via " + (regnskab ? "KVSKAT2009" : "KV:Zazi 2009 Skattemodul") + ".";
    u.ExitCode = 18;
    u.MeldTilSkattemodul = regnskab;
    return u;
  }
  if (!VersionInRange(egenVersion, values.LavesteVersion, values.HoejesteVersion)) {
    const std::string navn = regnskab ? "Regnskabsmodul" : "Virksomhedsmodul";
    u.Besked = navn + "et har forkert versionsnummer: " + egenVersion +
               "! Det benyttede skattemodul accepterer kun et " + navn + " med versionsnummer mellem " +
               values.LavesteVersion + " og " + values.HoejesteVersion + "\r\n\r\n" + "Opdatér snarest.";
    u.Informer = true;
    u.ExitCode = regnskab ? 2 : 18;
  }
  return u;
}

void RapporterKundeFil(const TFileIdentity& fil) {
  const char* path = std::getenv(cModulRapportEnv);
  if (!path || !*path || !fil.Exists) return;
  const std::string til = path, ny = til + ".ny";
  {
    std::ofstream f(ny, std::ios::binary | std::ios::trunc);
    f << fil.Dev << ' ' << fil.Ino << ' ' << fil.Size << ' ' << fil.MtimeNs << ' ' << fil.CtimeNs << '\n';
    if (!f.flush()) return;
  }
  // Whole or not at all: the tax module may read it while the module runs.
  std::rename(ny.c_str(), til.c_str());
}

TFileIdentity LaesKundeFilRapport(const std::string& path) {
  TFileIdentity fil;
  if (path.empty()) return fil;
  std::ifstream f(path, std::ios::binary);
  if (f >> fil.Dev >> fil.Ino >> fil.Size >> fil.MtimeNs >> fil.CtimeNs) fil.Exists = true;
  else fil = {};
  return fil;
}
