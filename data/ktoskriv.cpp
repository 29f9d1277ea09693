// The writer of account texts files from their text sources.
#include "data/ktoskriv.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "base/cp1252.h"
#include "platform/atomicfile.h"

namespace {

[[noreturn]] void Fejl(const std::string& navn, int linje, const std::string& hvad) {
  throw EKontoTekstKilde(navn + ":" + std::to_string(linje) + ": " + hvad);
}

bool LaesNummer(std::string s, int32_t& nr) {
  const auto a = s.find_first_not_of(" ");
  const auto b = s.find_last_not_of(" ");
  if (a == std::string::npos) return false;
  s = s.substr(a, b - a + 1);
  std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size() || s.size() - i > 6) return false;
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  nr = std::stoi(s);
  return true;
}

}  // namespace

TKontoTekstListe LaesKontoTekstKildeTekst(const std::string& tekst, const std::string& navn) {
  TKontoTekstListe ud;
  std::map<int32_t, int> set;
  std::istringstream in(tekst);
  std::string linje;
  for (int nr = 1; std::getline(in, linje); ++nr) {
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (linje.empty() || linje[0] == '#') continue;
    const auto tab = linje.find('\t');
    if (tab == std::string::npos) continue;
    int32_t tekstNr = 0;
    if (!LaesNummer(linje.substr(0, tab), tekstNr)) Fejl(navn, nr, "intet tekstnummer: " + linje.substr(0, tab));
    if (tekstNr < INT16_MIN || tekstNr > INT16_MAX) Fejl(navn, nr, "tekstnummeret fylder mere end 16 bit");
    if (auto [it, ny] = set.emplace(tekstNr, nr); !ny)
      Fejl(navn, nr, "tekst " + std::to_string(tekstNr) + " står også i linje " + std::to_string(it->second));
    std::string t = linje.substr(tab + 1);
    const std::string b = Utf8ToCp1252(t);
    if (Cp1252ToUtf8(b) != t) Fejl(navn, nr, "teksten har tegn uden for Windows-1252");
    if (b.size() > 255) Fejl(navn, nr, "teksten er længere end 255 tegn");
    ud.emplace_back(static_cast<int16_t>(tekstNr), std::move(t));
  }
  return ud;
}

TKontoTekstListe LaesKontoTekstKilde(const std::string& kilde) {
  std::ifstream f(kilde, std::ios::binary);
  if (!f) throw EKontoTekstKilde(kilde + ": kan ikke læses");
  std::stringstream ss;
  ss << f.rdbuf();
  return LaesKontoTekstKildeTekst(ss.str(), kilde);
}

std::string KontoTekstFilBytes(const TKontoTekstListe& tekster, int maxAntal) {
  if (static_cast<int>(tekster.size()) > maxAntal)
    throw EKontoTekstKilde(std::to_string(tekster.size()) + " tekster; filen rummer højst " + std::to_string(maxAntal));
  std::string out;
  std::map<int16_t, int32_t> indeks;
  for (const auto& [nr, t] : tekster) {
    const std::string b = Utf8ToCp1252(t);
    std::string rec(256, '\0');
    rec[0] = static_cast<char>(b.size());
    rec.replace(1, b.size(), b);
    indeks[nr] = static_cast<int32_t>(out.size());
    out += rec;
  }
  auto le = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  for (const auto& [nr, pos] : indeks) {
    le(static_cast<uint16_t>(nr), 2);
    le(static_cast<uint32_t>(pos), 4);
  }
  le(static_cast<uint16_t>(tekster.size()), 2);
  return out;
}

void SkrivKontoTekstFil(const std::string& kilde, const std::string& maal, int maxAntal) {
  const std::string bytes = KontoTekstFilBytes(LaesKontoTekstKilde(kilde), maxAntal);
  int err = 0;
  if (!AtomicWriteFile(maal, bytes, &err)) throw EKontoTekstKilde(maal + ": " + std::strerror(err));
}
