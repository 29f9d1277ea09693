// A member of a result record pair by name.
#include "tools/common/kvresultat.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "tools/common/kvtool.h"

std::optional<std::string> GetResultatMedlem(const TResultatPar& par, bool beregnet, const std::string& name) {
  // The member is looked for before the name is split: most names asked for are no result's.
  std::string_view navn = std::string_view(name).substr(0, name.find('/'));
  std::size_t indeks = 0;
  bool harIndeks = false;
  if (const std::size_t k = navn.find('['); k != std::string_view::npos && navn.back() == ']') {
    indeks = static_cast<std::size_t>(ParseInt(std::string(navn.substr(k + 1, navn.size() - k - 2)), 0, 255));
    harIndeks = true;
    navn = navn.substr(0, k);
  }
  std::size_t n = 0;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  const char foerst = navn.empty() ? '\0' : navn[0];
  const TResultatMedlem* x =
      std::find_if(m, m + n, [&](const TResultatMedlem& e) { return e.Navn[0] == foerst && navn == e.Navn; });
  if (x == m + n) return std::nullopt;
  // NAME/PERSON: exactly one separator.
  const std::size_t skille = name.find('/');
  if (skille == std::string::npos || name.find('/', skille + 1) != std::string::npos) throw EKvTool("resultatet " + std::string(navn) + " kræver /PERSON");
  if (x->Art == 'P') throw EKvTool("resultatet " + std::string(navn) + " har ingen værdi");
  if (harIndeks != (x->Antal > 1)) throw EKvTool("resultatet " + std::string(navn) + (harIndeks ? " har intet indeks" : " kræver [INDEKS]"));
  if (indeks >= x->Antal) throw EKvTool("indeks uden for 0.." + std::to_string(x->Antal - 1) + ": " + name);
  if (!beregnet) throw EKvTool("resultatet " + std::string(navn) + " findes kun efter --compute: " + name);
  const int person = static_cast<int>(ParseInt(name.substr(skille + 1), 1, 2));
  const uint8_t* r = reinterpret_cast<const uint8_t*>(&par[person]) + x->Offset;
  switch (x->Art) {
    case 'D': {
      double v;
      std::memcpy(&v, r + 8 * indeks, sizeof v);
      return Amount(v);
    }
    case 'I': {
      int32_t v;
      std::memcpy(&v, r, sizeof v);
      return std::to_string(v);
    }
    case 'S': return GetResultatTekst(*reinterpret_cast<const uint8_t(*)[41]>(r));
    default: return std::to_string(*r);
  }
}
