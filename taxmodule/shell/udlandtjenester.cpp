// Foreign-income services of the master-data window.
#include "taxmodule/shell/udlandtjenester.h"

#include <cstring>
#include <memory>

#include "data/sbemobj.h"
#include "data/zedikunde.h"
#include "taxcalc/foreign/udlandkomprec.h"
#include "taxmodule/shell/sdimain.h"

namespace {

template <std::size_t N>
void ClearCeller(TUdlandBlokData<N>& blok, std::size_t indtaegt, std::size_t udgift, int person) {
  for (const std::size_t ofs : {indtaegt, udgift})
    for (int kolonne = 1; kolonne <= 2; ++kolonne) blok.SetBel(ofs, person, kolonne, 0);
}

}  // namespace

void ClearUdlandPerson(TKundeSession& s, int person) {
  CheckPerson(person);
  TPrvdZediKundeObj& z = s.ZediKunde();
  if (!z.UdlandActive || !z.UdlandObj) return;
  std::vector<uint8_t>& bytes = z.UdlandObj->Record;
  KV_REQUIRE(bytes.size() == sizeof(TUdlandKompRec), "the foreign-income record has the wrong size");
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memcpy(rec.get(), bytes.data(), sizeof(TUdlandKompRec));
  for (T33ABlok& b : rec->Blok33A) ClearCeller(b, T33ABlok::OfsEngangsIndtaegt, T33ABlok::OfsEngangsUdgift, person);
  for (TLandBlok& b : rec->LandBlok) ClearCeller(b, TLandBlok::OfsEngangsIndtaegt, TLandBlok::OfsEngangsUdgift, person);
  std::memcpy(bytes.data(), rec.get(), sizeof(TUdlandKompRec));
  TMainForm::GlobalDataChanged() = true;
}
