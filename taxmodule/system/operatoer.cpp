// The operator of the run and the users file.
#include "taxmodule/system/operatoer.h"

#include "base/tpstring.h"
#include "platform/folders.h"

std::string BrugerFilNavn(const std::string& folder) { return FindFileNoCase(AddBackSlash(folder) + cBrugerFil); }

TBrugerMapper BrugerMapperFor(const std::string& dataFolder, const std::string& systemFolder) {
  if (dataFolder.empty()) return {systemFolder, {}};
  return {dataFolder, systemFolder};
}

std::unique_ptr<TPrvdOprListObj> LoadBrugerListe(const std::string& fileName, const std::string& shipped) {
  std::string file = fileName;
  if (!PlatformFileExists(file)) file = shipped;
  if (file.empty() || !PlatformFileExists(file)) return std::make_unique<TPrvdOprListObj>();
  try {
    return LoadOprListFromFile(file);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string BrugerLinje(const std::string& initialer, const std::string& navn) {
  std::string id = initialer;
  if (id.size() < 3) id += ' ';
  return id + "  " + navn;
}

std::string LinjeInitialer(const std::string& line) { return TrimBlanks(LeftStr(line, 3)); }

std::string LinjeNavn(const std::string& line) {
  const auto p = line.find(' ');
  return p == std::string::npos ? std::string() : TrimBlanks(line.substr(p + 1));
}
