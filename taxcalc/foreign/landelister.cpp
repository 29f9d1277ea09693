// Country lists and positions.
#include "taxcalc/foreign/landelister.h"

#include "taxcalc/foreign/landetabel.h"

namespace {

constexpr int32_t cHjaelpStandard = 40000;
constexpr int32_t cHjaelp[65] = {
    0,     40500, 44800, 44900, 45200, 40800, 40900, 41000, 41100, 41300, 41500, 41700, 41800,
    42100, 42200, 42300, 42500, 42600, 42800, 43100, 43300, 43400, 43600, 43700, 43900, 46600,
    44100, 44300, 44700, 45500, 45800, 45900, 46000, 44600, 0,     41400, 42900, 43000, 42000,
    44400, 44500, 41600, 41900, 42400, 43800, 45000, 43200, 40600, 44200, 45100, 45700, 45600,
    0,     42700, 43500, 40700, 41200, 45300, 45400, 46300, 46100, 46200, 46400, 44600, 46500};

}  // namespace

int32_t GetLandHelpContext(int landIndeks) {
  if (landIndeks < 1 || landIndeks > 64 || cHjaelp[landIndeks] == 0) return cHjaelpStandard;
  return cHjaelp[landIndeks];
}

void AddLandNames(std::vector<std::string>& list, bool longTable) {
  const int antal = longTable ? cLandeAntalDelt : cLandeAntalUdelt;
  for (int pos = 1; pos <= antal; ++pos) {
    uint8_t kode = 0;
    std::string navn;
    if (longTable) GetLandNavn(static_cast<uint16_t>(pos), kode, navn);
    else GetLandNavnUdelt(static_cast<uint16_t>(pos), kode, navn);
    list.push_back(navn);
  }
}

void AddLempelseMethods(std::vector<std::string>& list) {
  for (const char* m : {"Ingen", "Exemption (ny)", "Exemption (gl)", "Credit"}) list.emplace_back(m);
}

uint8_t GetLandLempelse(int32_t landKode, bool longTable) {
  TLandOplysninger o;
  GetLandOplysninger(false, longTable, landKode, true, o);
  return o.Metode;
}

int LandCodeToListIndex(bool longTable, int32_t landKode) {
  const int i = FindLandIndex(false, longTable, landKode);
  return i == 0 ? cIngenLandIndeks : i - 1;
}

int ToListIndex(int n) { return n == 0 ? 0 : n - 1; }
