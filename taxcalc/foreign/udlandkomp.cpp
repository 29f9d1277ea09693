// Set-up, tests and country data of the foreign-income components record.
#include "taxcalc/foreign/udlandkomp.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/numdate.h"
#include "taxcalc/foreign/landetabel.h"

namespace {

constexpr int cAar = 2009;

bool Beloeb(double v) { return ZeroIfTiny(v) != 0; }

// The country-block groups whose column-1 amounts tell that a section holds components.
const std::vector<std::size_t>& LandKompGrupper() {
  static const std::vector<std::size_t> g = [] {
    std::vector<std::size_t> v = {68, 100, 132, 164, 196};
    for (std::size_t o = 414; o <= 702; o += 32) v.push_back(o);
    for (std::size_t o : {830, 862, 894, 926}) v.push_back(o);
    for (std::size_t o = 990; o <= 1150; o += 32) v.push_back(o);
    for (std::size_t o = 1248; o <= 1376; o += 32) v.push_back(o);
    for (std::size_t o : {1704, 1736, 1768, 1800, 1960}) v.push_back(o);
    for (std::size_t o = 2088; o <= 2440; o += 32) v.push_back(o);
    for (std::size_t o : {2472, 2504, 2696, 2728}) v.push_back(o);
    return v;
  }();
  return g;
}

bool SektionHarKompBeloeb(const TUdlandKompRec& rec, int s, int p) {
  if (s == 1 || s == 2) {
    const T33ABlok& b = rec.Blok33AFor(s);
    for (int k = 0; k < T33ABlok::AntalGrupper1; ++k)
      if (Beloeb(b.Bel(T33ABlok::OfsGrupper1 + cGruppeSize * k, p, 1))) return true;
    for (int k = 0; k < T33ABlok::AntalGrupper2; ++k)
      if (Beloeb(b.Bel(T33ABlok::OfsGrupper2 + cGruppeSize * k, p, 1))) return true;
    return false;
  }
  if (s == 3) {
    for (int k = 0; k < cHale3Grupper; ++k)
      if (Beloeb(rec.Hale3.Bel(cGruppeSize * k, p, 1))) return true;
    return false;
  }
  if (s == cUdlandSektioner) {
    for (int k = 0; k < cHale20Grupper; ++k)
      if (Beloeb(rec.Hale20.Bel(cGruppeSize * k, p, 1))) return true;
    return false;
  }
  const TLandBlok& b = rec.Land(s);
  for (std::size_t o : LandKompGrupper())
    if (Beloeb(b.Bel(o, p, 1))) return true;
  return false;
}

bool LandHarIndkomst(const TLandBlok& b, int p) {
  for (std::size_t o : {318, 350, 382, 734, 766, 798, 958, 1408, 1440, 1472, 1504})
    if (Beloeb(b.Bel(o, p, 1)) || Beloeb(b.Bel(o, p, 2))) return true;
  for (std::size_t o : {1536, 1568})
    if (Beloeb(b.Bel(o, p, 2))) return true;
  return false;
}

void CheckPerson(int p) {
  if (p < 1 || p > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(p));
}

}  // namespace

uint16_t IndkomstAarStart() { return EncodeDateNum(1, 1, cAar); }
uint16_t IndkomstAarSlut() { return EncodeDateNum(31, 12, cAar); }

void InitVirkBeregningRecord(TUdlandKompRec& rec) {
  const uint16_t start = IndkomstAarStart(), slut = IndkomstAarSlut();
  std::memset(rec.Hoved, 0, sizeof rec.Hoved);
  for (T33ABlok& b : rec.Blok33A) {
    std::memset(b.Data, 0, sizeof b.Data);
    for (int p = 1; p <= 2; ++p) {
      b.SetPeriodeStart(p, start);
      b.SetPeriodeSlut(p, slut);
    }
  }
  for (TLandBlok& b : rec.LandBlok) {
    std::memset(b.Data, 0, sizeof b.Data);
    b.SetLempelsesArt(cLempelseExemptionNy);
    for (int p = 1; p <= 2; ++p) {
      b.SetPeriodeStart(p, start);
      b.SetPeriodeSlut(p, slut);
    }
  }
  std::memset(rec.Hale3.Data, 0, sizeof rec.Hale3.Data);
  std::memset(rec.Hale20.Data, 0, sizeof rec.Hale20.Data);
  // The reserved tail is zero in every record.
  std::memset(rec.Reserve, 0, sizeof rec.Reserve);
}

bool HasVirkData(const TUdlandKompRec& rec, bool person1, bool person2, bool medSektion3, bool medSektion20) {
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    if (s == 3 && !medSektion3) continue;
    if (s == cUdlandSektioner && !medSektion20) continue;
    if (person1 && rec.SektionFlag(s, 1) != 0) return true;
    if (person2 && rec.SektionFlag(s, 2) != 0) return true;
  }
  return false;
}

uint8_t GetUdlandSektionFlag(const uint8_t* hoved, int sektion, int person) {
  if (sektion < 1 || sektion > cUdlandSektioner || person < 1 || person > 2) return 0;
  return hoved[TUdlandKompRec::FlagOfs(sektion, person)];
}

bool HasVirkDataForPerson(const TUdlandKompRec& rec, int sektion, int person) {
  if (sektion != 0) return sektion > 3 && GetUdlandSektionFlag(rec.Hoved, sektion, person) != 0;
  for (int s = cForsteLandSektion; s <= cUdlandSektioner; ++s)
    if (GetUdlandSektionFlag(rec.Hoved, s, person) != 0) return true;
  return false;
}

bool HasUdlandKompBeloeb(const TUdlandKompRec& rec, int sektion, int person) {
  CheckPerson(person);
  if (sektion < 0 || sektion > cUdlandSektioner)
    throw ERangeError("Sektion uden for 0..20: " + std::to_string(sektion));
  const int fra = sektion == 0 ? 1 : sektion, til = sektion == 0 ? cUdlandSektioner : sektion;
  for (int s = fra; s <= til; ++s)
    if (rec.SektionFlag(s, person) != 0 && SektionHarKompBeloeb(rec, s, person)) return true;
  return false;
}

bool HasLandIndkomst(const TUdlandKompRec& rec, int sektion, int person) {
  CheckPerson(person);
  const int fra = sektion == 0 ? cForsteLandSektion : sektion;
  const int til = sektion == 0 ? cSidsteLandSektion : sektion;
  for (int s = fra; s <= til; ++s) {
    if (s < cForsteLandSektion || s > cSidsteLandSektion) continue;
    if (rec.SektionFlag(s, person) != 0 && LandHarIndkomst(rec.Land(s), person)) return true;
  }
  return false;
}

bool Has33ABeloeb(const T33ABlok& blok, int person) {
  for (std::size_t o : {51, 147, 539, 731, 827, 923})
    if (blok.Bel(o, person, 1) != 0) return true;
  return false;
}

bool HasLandBeloeb(const TLandBlok& blok, int person) {
  for (std::size_t o : {68, 164, 1800, 2088, 2184, 2248, 2280, 2344})
    if (blok.Bel(o, person, 1) != 0) return true;
  return false;
}

uint8_t LempelsesArtAfMetode(uint8_t metode, uint8_t standard) {
  switch (metode) {
    case cMetodeExemptionNy: return cLempelseExemptionNy;
    case cMetodeExemptionGl: return cLempelseExemptionGl;
    case cMetodeCredit: return cLempelseCredit;
    default: return standard;
  }
}

void UpdateUdlandLand(TLandBlok& blok) {
  const int32_t kode = blok.LandKode();
  if (kode < 1 || kode > 64) {
    blok.SetLempelsesArt(cLempelseCredit);
    return;
  }
  if (kode == cLandIkkeOplyst) return;
  const int pos = FindLandIndex(false, true, kode);
  // A code the table lacks keeps no name of another country; its rates stay the block's.
  if (pos == 0) {
    blok.LandNavn().Set("");
    return;
  }
  uint8_t k = 0;
  std::string navn;
  GetLandNavn(static_cast<uint16_t>(pos), k, navn);
  TLandOplysninger o;
  o.SatsUdbytte = blok.Sats(0);
  o.SatsRenter = blok.Sats(1);
  o.SatsRoyalty = blok.Sats(2);
  GetLandOplysninger(false, true, kode, false, o);
  blok.LandNavn().Set(navn);
  blok.SetLempelsesArt(LempelsesArtAfMetode(o.Metode, blok.LempelsesArt()));
  blok.SetSats(0, o.SatsUdbytte);
  blok.SetSats(1, o.SatsRenter);
  blok.SetSats(2, o.SatsRoyalty);
  for (int i = 0; i < 3; ++i) blok.SetKodeA(i, o.A[i]);
}

void UpdateUdlandLande(TUdlandKompRec& rec) {
  // Section 4 has no treaty country.
  for (int s = cForsteLandSektion + 1; s <= cSidsteLandSektion; ++s)
    if (rec.SektionFlag(s, 1) != 0 || rec.SektionFlag(s, 2) != 0) UpdateUdlandLand(rec.Land(s));
}
