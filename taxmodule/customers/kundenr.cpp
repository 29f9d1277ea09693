// Customer numbers typed by the user.
#include "taxmodule/customers/kundenr.h"

#include <algorithm>
#include <cstring>

#include "base/cp1252.h"
#include "base/tpstring.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

std::string WithoutDots(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != '.') t += c;
  return t;
}

bool HasForbidden(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 32 && u <= 127 && std::strchr(cUlovligeKundeNrTegn, c) != nullptr;
  });
}

std::string ForbiddenText() {
  std::string t = "Kundenummer må ikke indeholde følgende karakterer: ";
  for (const char* p = cUlovligeKundeNrTegn; *p; ++p) {
    if (p != cUlovligeKundeNrTegn) t += ' ';
    t += *p;
  }
  return t;
}

}  // namespace

std::string KundeFilNavn(const std::string& number, char yearDigit) {
  return UpperStr(WithoutDots(number) + "." + std::string(1, yearDigit) + "D1");
}

std::string CheckNytKundeNr(const std::string& entry, const std::string& dataFolder, char yearDigit,
                            std::string& number) {
  number.clear();
  if (TrimBlanks(entry).empty()) return "Kundenummer skal altid udfyldes.";
  const std::string nr = WithoutDots(entry);
  if (HasForbidden(nr)) return ForbiddenText();
  std::string folder = dataFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string path = folder + "/" + nr + "." + std::string(1, yearDigit) + "D1";
  const std::size_t len = Cp1252Length(path);
  if (len > cMaxKundeStiLaengde)
    return "Kundenummer incl. datasti må ikke fylde mere end " + std::to_string(cMaxKundeStiLaengde) +
           " karakterer." + "\r\n" + "Datasti: " + dataFolder + "\r\n" +
           "Det valgte kundenummer fylder incl. datastien " + std::to_string(len) + " karakterer";
  number = nr;
  const std::string found = FindFileNoCase(path);
  // A link at the name, also one to nowhere, is no free number: the save would write through it.
  if (PlatformIsLink(found)) return LinkRefusedText(found);
  if (PlatformFileExists(found))
    return "Kunde med kundenummer '" + number +
           "' er allerede oprettet. Indtast et andet kundenummer for at gemme.";
  return {};
}

std::string CheckTastKundeNr(const std::string& entry) {
  const std::string number = WithoutDots(entry);
  if (number.empty()) return {};
  if (HasForbidden(number)) return ForbiddenText();
  const std::size_t len = Cp1252Length(number);
  if (len < 5 || len > 10) return "Kundenummer skal indeholde 5-10 tegn (evt. med foranstillede 0).";
  return {};
}
