// The fields the accounts module's transfer keeps, and the amounts it replaces.
#include "data/regnfelter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/numdate.h"
#include "base/tpstring.h"
#include "data/feltmap.h"

namespace {

// The fields the accounts leave to the tax module (the T-keys among them are fields too).
constexpr std::array<const char*, 118> cBevaredeFelter = {
    "0343", "2101", "2102", "2106", "2109", "T201", "T207", "T311", "T210", "2110", "0061", "0184", "2901", "2902",
    "2903", "0340", "0366", "0828", "2001", "0874", "2020", "0221", "1221", "0435", "0473", "0237", "0246", "0213",
    "0488", "0438", "0155", "0531", "0235", "0605", "0593", "0598", "0226", "0205", "0227", "0241", "0230", "0440",
    "0445", "0432", "0431", "0434", "0280", "0257", "0236", "0269", "0270", "0276", "0277", "0278", "0895", "0275",
    "1230", "0418", "0624", "2004", "2005", "0331", "0232", "1023", "1017", "1018", "0352", "0825", "0931", "0945",
    "1007", "1006", "0454", "0455", "0464", "0467", "0576", "0849", "1849", "2849", "3849", "0890", "1890", "2890",
    "3890", "0891", "1891", "2891", "3891", "0892", "1892", "2892", "3892", "0893", "1893", "2893", "3893", "9000",
    "9001", "9002", "9010", "9011", "9012", "9020", "9021", "9022", "0559", "0754", "0142", "2107", "2108", "1019",
    "0818", "0819", "0820", "0821", "2113", "2114"};

bool Bevaret(std::string_view nr) {
  return std::any_of(cBevaredeFelter.begin(), cBevaredeFelter.end(), [&](const char* b) { return nr == b; });
}

}  // namespace

const std::array<const char*, 118>& RegnBevaredeFelter() { return cBevaredeFelter; }

std::vector<TErstattetBeloeb> RegnErstattedeBeloeb(const TIndRec& rec, uint8_t personer) {
  std::vector<TErstattetBeloeb> ud;
  for (uint8_t p = 1; p <= std::min<uint8_t>(personer, 2); ++p)
    for (std::size_t i = 0; i < cFeltMapAntal; ++i) {
      const TFeltPlads& f = kFeltMap[i];
      if (f.Art != TFeltArt::Belob || f.Nr[0] == 0 || Bevaret(f.Nr)) continue;
      const TFeltCelle& c = rec.Belob(kFeltMapOfs[i]);
      double v = ZeroIfTiny(c.GetBel(p, 1));
      if (v == 0) v = ZeroIfTiny(c.GetBel(p, 2));
      if (v != 0) ud.push_back({f.Nr, p, v});
    }
  return ud;
}

std::string RegnStartSpoergsmaal(const std::vector<TErstattetBeloeb>& erstattes, const std::string& navn1,
                                 const std::string& navn2, std::size_t max) {
  // One line per person and return field ("felt 201"): its sub-fields and sums (0201, 1201,
  // 2201, ...) go with it, shown by the largest of their amounts.
  struct TLinje {
    std::string Felt;
    uint8_t Person;
    double Beloeb;
  };
  std::vector<TLinje> linjer;
  for (const TErstattetBeloeb& e : erstattes) {
    const bool blok = e.Nr.size() == 4 && IsAllDigits(e.Nr);
    const std::string felt = blok ? std::to_string(std::stoi(e.Nr.substr(1))) : e.Nr;
    auto it = std::find_if(linjer.begin(), linjer.end(),
                           [&](const TLinje& l) { return l.Felt == felt && l.Person == e.Person; });
    if (it == linjer.end()) linjer.push_back({felt, e.Person, e.Beloeb});
    else if (std::abs(e.Beloeb) > std::abs(it->Beloeb)) it->Beloeb = e.Beloeb;
  }
  std::string s =
      "Ved opstart af Regnskabsmodulet vil visse data indtastet i Skattemodulet blive nulstillet og erstattet af "
      "data som indtastes i Regnskabsmodulet !\r\n\r\n";
  if (!linjer.empty()) {
    s += "Disse beløb i Skattemodulet erstattes:\r\n";
    for (std::size_t i = 0; i < linjer.size() && i < max; ++i) {
      const TLinje& l = linjer[i];
      std::string navn = l.Person == 2 ? navn2 : navn1;
      if (navn.empty()) navn = "Person " + std::to_string(l.Person);
      s += "Felt " + l.Felt + ", " + navn + ": " + FloatToThousandsStr(l.Beloeb) + "\r\n";
    }
    if (linjer.size() > max) s += "og " + std::to_string(linjer.size() - max) + " beløb mere\r\n";
    s += "\r\n";
  }
  return s + "Ønsker du at starte Regnskabsmodulet nu?";
}
