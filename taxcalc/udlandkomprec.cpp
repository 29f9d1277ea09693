// Section access of the foreign-income components record.
#include "taxcalc/udlandkomprec.h"

#include <string>

namespace {
void CheckSektion(bool ok, int sektion, const char* hvilke) {
  if (!ok) throw ERangeError("Sektion " + std::to_string(sektion) + " er ikke " + hvilke);
}
}  // namespace

TShortStr<11>& TLandBlok::Tekst11(int p) {
  if (p < 1 || p > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(p));
  return *reinterpret_cast<TShortStr<11>*>(Data + OfsTekst11 + 12 * (p - 1));
}

int TLandBlok::Check3(int i) {
  if (i < 0 || i > 2) throw ERangeError("Indeks uden for 0..2: " + std::to_string(i));
  return i;
}

T33ABlok& TUdlandKompRec::Blok33AFor(int sektion) {
  CheckSektion(sektion == 1 || sektion == 2, sektion, "en § 33 A-sektion");
  return Blok33A[sektion - 1];
}

const T33ABlok& TUdlandKompRec::Blok33AFor(int sektion) const {
  CheckSektion(sektion == 1 || sektion == 2, sektion, "en § 33 A-sektion");
  return Blok33A[sektion - 1];
}

TLandBlok& TUdlandKompRec::Land(int sektion) {
  CheckSektion(sektion >= cForsteLandSektion && sektion <= cSidsteLandSektion, sektion, "en landesektion");
  return LandBlok[sektion - cForsteLandSektion];
}

const TLandBlok& TUdlandKompRec::Land(int sektion) const {
  CheckSektion(sektion >= cForsteLandSektion && sektion <= cSidsteLandSektion, sektion, "en landesektion");
  return LandBlok[sektion - cForsteLandSektion];
}

TShortStr<27>& TUdlandKompRec::HovedNavn(int sektion) {
  CheckSektion(sektion > cForsteLandSektion && sektion <= cSidsteLandSektion, sektion, "en DBO-landesektion");
  return *reinterpret_cast<TShortStr<27>*>(Hoved + OfsHovedNavne + 28 * (sektion - cForsteLandSektion - 1));
}

std::size_t TUdlandKompRec::FlagOfs(int sektion, int person) {
  CheckSektion(sektion >= 1 && sektion <= cUdlandSektioner, sektion, "i 1..20");
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  if (sektion == cUdlandSektioner) return OfsFlagSektion20 + (person - 1);
  return static_cast<std::size_t>(sektion - 1 + 19 * (person - 1));
}
