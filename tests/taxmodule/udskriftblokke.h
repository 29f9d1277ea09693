// The laid-out pages of a printout read back as text: blocks under a heading ending in ":", each
// line its text and the amounts at its end.
#pragma once

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace udskriftblokke {

// A line of amounts: its text and the amounts at its end, left to right.
struct TLinje {
  std::string Tekst;
  std::vector<double> Beloeb;
};
// A block: a heading ending in ":" and the lines under it up to the next blank line or heading.
struct TBlok {
  std::string Overskrift;
  std::vector<TLinje> Linjer;
  const TLinje* Find(const std::string& tekst, int nr = 0) const {
    for (const TLinje& l : Linjer)
      if (l.Tekst == tekst && nr-- == 0) return &l;
    return nullptr;
  }
};

inline double Tal(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  std::replace(t.begin(), t.end(), ',', '.');
  return std::stod(t);
}

inline std::vector<TBlok> Blokke(const std::string& tekst) {
  static const std::regex overskrift(R"(^(\S.*?):(?:\s+Person \d(?:\s+Person \d)?)?\s*$)");
  static const std::regex beloeb(R"(\s{2,}(-?\d{1,3}(?:\.\d{3})*(?:,\d+)?)\s*$)");
  std::vector<TBlok> blokke;
  std::istringstream in(tekst);
  bool aaben = false;
  for (std::string l; std::getline(in, l);) {
    l.erase(std::remove(l.begin(), l.end(), '\f'), l.end());
    std::smatch m;
    if (std::regex_match(l, m, overskrift)) {
      blokke.push_back({m[1].str(), {}});
      aaben = true;
      continue;
    }
    if (l.find_first_not_of(' ') == std::string::npos) {
      aaben = false;
      continue;
    }
    if (!aaben) continue;
    TLinje linje;
    std::string rest = l;
    while (std::regex_search(rest, m, beloeb)) {
      linje.Beloeb.insert(linje.Beloeb.begin(), Tal(m[1].str()));
      rest = rest.substr(0, m.position(0));
    }
    // A line without amounts (a page's running heading) leaves the block as it is.
    if (linje.Beloeb.empty()) continue;
    linje.Tekst = rest.substr(rest.find_first_not_of(' '));
    blokke.back().Linjer.push_back(linje);
  }
  return blokke;
}

inline const TBlok* FindBlok(const std::vector<TBlok>& b, const std::string& overskrift, int nr = 0) {
  for (const TBlok& x : b)
    if (x.Overskrift == overskrift && nr-- == 0) return &x;
  return nullptr;
}

inline std::string Udskrift(const TBlok& b) {
  std::string s = b.Overskrift + ":\n";
  for (const TLinje& l : b.Linjer) {
    s += "  " + l.Tekst;
    for (double v : l.Beloeb) s += " | " + std::to_string(static_cast<long long>(v));
    s += "\n";
  }
  return s;
}

}  // namespace udskriftblokke
