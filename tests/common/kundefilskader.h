// Customer files this program must not open or write over, made from a good one: no blocks at
// all, a layout of a later program, a version item that cannot be read. Each with the words its
// refusal says.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kundefilskader {

// The header's user string starts at byte 12 (its length) of the 268-byte header.
constexpr std::size_t cUserStrOfs = 12;
constexpr std::size_t cHeadSize = 268;

inline std::vector<std::string> Items(const std::string& file) {
  const std::string user = file.substr(cUserStrOfs + 1, static_cast<unsigned char>(file[cUserStrOfs]));
  std::vector<std::string> items(1);
  for (char c : user) {
    if (c == '\x02') items.emplace_back();
    else items.back() += c;
  }
  return items;
}

inline std::string WithItems(std::string file, const std::vector<std::string>& items) {
  std::string user;
  for (std::size_t i = 0; i < items.size(); ++i) user += (i ? "\x02" : "") + items[i];
  std::memset(file.data() + cUserStrOfs, 0, cHeadSize - cUserStrOfs);
  file[cUserStrOfs] = static_cast<char>(user.size());
  std::memcpy(file.data() + cUserStrOfs + 1, user.data(), user.size());
  return file;
}

// Item Index of the header (1 the container version, 5 the master data's, 6 the tax data's).
inline std::string WithItem(const std::string& file, std::size_t index, const std::string& value) {
  std::vector<std::string> items = Items(file);
  items.at(index) = value;
  return WithItems(file, items);
}

struct TSkade {
  const char* Navn;
  std::function<std::string(const std::string&)> Lav;
  const char* Tekst;   // what the refusal says
  bool NavngiverFil;   // the refusal names the file
  // A save of a customer opened before is refused too; an empty file or a header alone holds
  // nothing to keep (an empty file is the unnamed customer's reserved name, saved into).
  bool GemAfvist = true;
};

inline const std::vector<TSkade>& Skader() {
  static const std::vector<TSkade> skader = {
      {"Empty", [](const std::string&) { return std::string(); }, "er ikke en gyldig kundefil", true, false},
      {"HeaderOnly", [](const std::string& f) { return f.substr(0, cHeadSize); }, "er ikke en gyldig kundefil", true,
       false},
      {"NewerContainer", [](const std::string& f) { return WithItem(f, 1, "999"); },
       "er gemt af en nyere version af programmet", true},
      {"NewerMasterData", [](const std::string& f) { return WithItem(f, 5, "110"); },
       "er gemt af en nyere version af programmet", true},
      {"KindsNotKnown",
       [](const std::string& f) {
         std::vector<std::string> items = Items(f);
         items.insert(items.end() - 1, "100");
         return WithItems(f, items);
       },
       "er gemt af en nyere version af programmet", true},
      // The tax data's own check, with its own words.
      {"NewerTaxData", [](const std::string& f) { return WithItem(f, 6, "103"); },
       "Data for denne kunde kan derfor ikke indlæses", false},
      {"NewerTaxDataBeyondRead", [](const std::string& f) { return WithItem(f, 6, "999"); },
       "Data for denne kunde kan derfor ikke indlæses", false},
      {"TaxVersionNotANumber", [](const std::string& f) { return WithItem(f, 6, "abc"); },
       "blokken SKATKUNDE har et ugyldigt versionsnummer", true},
      {"TaxVersionEmpty", [](const std::string& f) { return WithItem(f, 6, ""); },
       "blokken SKATKUNDE har et ugyldigt versionsnummer", true},
      {"MasterVersionBelowAny", [](const std::string& f) { return WithItem(f, 5, "099"); },
       "blokken STAMDATA har et ugyldigt versionsnummer", true},
  };
  return skader;
}

}  // namespace kundefilskader
