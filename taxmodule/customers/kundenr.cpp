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

std::string KundeNrAf(const std::string& entry) { return WithoutDots(TrimBlanks(entry)); }

std::string KundeFilNavn(const std::string& number, char yearDigit) {
  return UpperStr(KundeNrAf(number) + "." + std::string(1, yearDigit) + "D1");
}

std::string CheckKundeNr(const std::string& entry, std::string& number) {
  number.clear();
  const std::string nr = KundeNrAf(entry);
  // Dots alone leave no number: "..", "." and "..." name no customer file, and the user is told
  // why the filled field holds none.
  if (nr.empty() && !TrimBlanks(entry).empty())
    return "Kundenummeret '" + TrimBlanks(entry) +
           "' kan ikke bruges: punktummer tælles ikke med i et kundenummer, så der er intet nummer tilbage.";
  if (nr.empty()) return "Kundenummer skal altid udfyldes.";
  if (HasForbidden(nr)) return ForbiddenText();
  // A line break or tab would stand in the file name and break the customer list's line.
  if (std::any_of(nr.begin(), nr.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
    return "Kundenummer må ikke indeholde linjeskift, tabulator eller andre styretegn.";
  number = nr;
  return {};
}

std::string CheckNytKundeNr(const std::string& entry, const std::string& dataFolder, char yearDigit,
                            std::string& number) {
  std::string nr;
  if (std::string fault = CheckKundeNr(entry, nr); !fault.empty()) return fault;
  number.clear();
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
  // Left blank, the customer list follows.
  if (TrimBlanks(entry).empty()) return {};
  std::string number;
  return CheckKundeNr(entry, number);
}
