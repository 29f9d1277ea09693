// The operator of the run and the users file.
#include "taxmodule/system/operatoer.h"

#include "base/tpstring.h"
#include "platform/folders.h"

std::string BrugerFilNavn(const std::string& systemFolder) {
  return FindFileNoCase(AddBackSlash(systemFolder) + cBrugerFil);
}

std::unique_ptr<TPrvdOprListObj> LoadBrugerListe(const std::string& fileName) {
  if (!PlatformFileExists(fileName)) return std::make_unique<TPrvdOprListObj>();
  try {
    return LoadOprListFromFile(fileName);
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
