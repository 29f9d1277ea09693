// The result record pairs and the member table.
#include "taxcalc/driver/personresultat.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/cp1252.h"
#include "base/exception.h"

std::string GetResultatTekst(const uint8_t (&field)[41]) {
  const std::size_t n = field[0] > 40 ? 40 : field[0];
  return Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(field + 1), n));
}

void SetResultatTekst(uint8_t (&field)[41], const std::string& text) {
  const std::string raw = Utf8ToCp1252(Cp1252Truncate(text, 40));
  std::memset(field, 0, sizeof field);
  field[0] = static_cast<uint8_t>(raw.size());
  std::memcpy(field + 1, raw.data(), raw.size());
}

PersonResultat& TResultatPar::operator[](int person) {
  if (person < 1 || person > 2) throw ERangeError("Resultat: person uden for 1..2: " + std::to_string(person));
  return P[person - 1];
}

const PersonResultat& TResultatPar::operator[](int person) const {
  if (person < 1 || person > 2) throw ERangeError("Resultat: person uden for 1..2: " + std::to_string(person));
  return P[person - 1];
}

void TResultatPar::Clear() { std::memset(static_cast<void*>(P), 0, sizeof P); }

namespace {

void FrigivResultatRecords(TResultatRecords* r) { delete r; }

}  // namespace

TResultatRecords& AllocResultatRecords(TKundeSession& s) {
  if (!s.ResultatRecords()) s.SetResultatRecords(new TResultatRecords{}, FrigivResultatRecords);
  return *s.ResultatRecords();
}

void FreeResultatRecords(TKundeSession& s) { s.SetResultatRecords(nullptr, nullptr); }

namespace {

#define KV_MT_D(n, r) {#n, offsetof(PersonResultat, n), 1, 'D', TFletteRegel::r},
#define KV_MT_A(n, k, r) {#n, offsetof(PersonResultat, n), k, 'D', TFletteRegel::r},
#define KV_MT_B(n, r) {#n, offsetof(PersonResultat, n), 1, 'B', TFletteRegel::r},
#define KV_MT_I(n, r) {#n, offsetof(PersonResultat, n), 1, 'I', TFletteRegel::r},
#define KV_MT_S(n, r) {#n, offsetof(PersonResultat, n), 1, 'S', TFletteRegel::r},
#define KV_MT_P(n, k) {#n, offsetof(PersonResultat, n), k, 'P', TFletteRegel::Ingen},
const TResultatMedlem kMedlemmer[] = {
    KV_PERSONRESULTAT_MEDLEMMER(KV_MT_D, KV_MT_A, KV_MT_B, KV_MT_I, KV_MT_S, KV_MT_P)};

}  // namespace

const TResultatMedlem* ResultatMedlemmer(std::size_t& antal) {
  antal = std::size(kMedlemmer);
  return kMedlemmer;
}

namespace {

std::string Tal(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v);
  return std::string(buf, r.ptr);
}

}  // namespace

std::vector<std::string> ResultatLinjer(const TResultatPar& par) {
  std::vector<std::string> linjer;
  std::size_t n;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  for (int p = 1; p <= 2; ++p) {
    const uint8_t* r = reinterpret_cast<const uint8_t*>(&par[p]);
    const std::string forstavelse = std::to_string(p) + ".";
    for (std::size_t i = 0; i < n; ++i) {
      const TResultatMedlem& x = m[i];
      const std::string navn = forstavelse + x.Navn;
      switch (x.Art) {
        case 'D':
          for (std::size_t k = 0; k < x.Antal; ++k) {
            double v;
            std::memcpy(&v, r + x.Offset + 8 * k, sizeof v);
            linjer.push_back((x.Antal == 1 ? navn : navn + "[" + std::to_string(k) + "]") + "=" + Tal(v));
          }
          break;
        case 'B': linjer.push_back(navn + "=" + std::to_string(r[x.Offset])); break;
        case 'I': {
          int32_t v;
          std::memcpy(&v, r + x.Offset, sizeof v);
          linjer.push_back(navn + "=" + std::to_string(v));
          break;
        }
        case 'S':
          linjer.push_back(navn + "=\"" +
                           GetResultatTekst(*reinterpret_cast<const uint8_t(*)[41]>(r + x.Offset)) + "\"");
          break;
        default: break;  // filler bytes are not shown
      }
    }
  }
  std::sort(linjer.begin(), linjer.end());
  return linjer;
}
