// Section access of the foreign-income components record.
#include "taxcalc/foreign/udlandkomprec.h"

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

void TUdlandKompRec::ThrowSektion(int sektion, const char* hvilke) {
  throw ERangeError("Sektion " + std::to_string(sektion) + " er ikke " + hvilke);
}

TShortStr<27>& TUdlandKompRec::HovedNavn(int sektion) {
  CheckSektion(sektion > cForsteLandSektion && sektion <= cSidsteLandSektion, sektion, "en DBO-landesektion");
  return *reinterpret_cast<TShortStr<27>*>(Hoved + OfsHovedNavne + 28 * (sektion - cForsteLandSektion - 1));
}

void TUdlandKompRec::ThrowFlagOfs(int sektion, int person) {
  if (sektion < 1 || sektion > cUdlandSektioner) ThrowSektion(sektion, "i 1..20");
  throw ERangeError("Person uden for 1..2: " + std::to_string(person));
}
