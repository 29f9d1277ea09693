// The reset of unused foreign-income sections.
#include "taxcalc/udlandreset.h"

#include <string>

#include "taxcalc/udlandkomp.h"

namespace {

void Nul33A(T33ABlok& b, int p, int c, uint16_t start, uint16_t slut) {
  b.SetPeriodeStart(p, start);
  b.SetPeriodeSlut(p, slut);
  b.SetByte(T33ABlok::OfsPersonByte, p, 0);
  for (int k = 0; k < T33ABlok::AntalGrupper1; ++k) b.SetBel(T33ABlok::OfsGrupper1 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < T33ABlok::AntalGrupper2; ++k) b.SetBel(T33ABlok::OfsGrupper2 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < T33ABlok::AntalIntPar; ++k) b.SetInt(T33ABlok::OfsIntPar + 8 * k, p, 0);
  for (std::size_t o : T33ABlok::OfsBytePar) b.SetByte(o, p, 0);
}

void NulLand(TLandBlok& b, int p, int c, uint16_t start, uint16_t slut) {
  b.SetPeriodeStart(p, start);
  b.SetPeriodeSlut(p, slut);
  for (std::size_t o : {TLandBlok::OfsPersonByte66, TLandBlok::OfsPersonByte228, TLandBlok::OfsPersonByte1246})
    b.SetByte(o, p, 0);
  for (int k = 0; k < TLandBlok::AntalGrupper68; ++k) b.SetBel(TLandBlok::OfsGrupper68 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < TLandBlok::AntalGrupper254; ++k) b.SetBel(TLandBlok::OfsGrupper254 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < TLandBlok::AntalGrupper1248; ++k) b.SetBel(TLandBlok::OfsGrupper1248 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < TLandBlok::AntalGrupper1672; ++k) b.SetBel(TLandBlok::OfsGrupper1672 + cGruppeSize * k, p, c, 0);
  for (int k = 0; k < TLandBlok::AntalIntPar; ++k) b.SetInt(TLandBlok::OfsIntPar + 8 * k, p, 0);
  for (int k = 0; k < TLandBlok::AntalBytePar; ++k) b.SetByte(TLandBlok::OfsBytePar + 2 * k, p, 0);
}

// The groups a scheme keeps out of every country block.
void NulOrdning(TLandBlok& b, int p, int c, uint8_t ordning) {
  if (ordning == cOrdningPSL)
    for (std::size_t o : {734, 766, 798}) b.SetBel(o, p, c, 0);
  else if (ordning == cOrdningKAO)
    b.SetBel(798, p, c, 0);
}

}  // namespace

void ResetUdlandSektioner(TUdlandKompRec& rec, uint8_t behold1, uint8_t behold2,
                          const std::array<uint8_t, 2>& ordning) {
  const uint16_t start = IndkomstAarStart(), slut = IndkomstAarSlut();
  UpdateUdlandLande(rec);
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    if (behold1 == 0) rec.SetSektionFlag(s, 1, 0);
    if (behold2 == 0) rec.SetSektionFlag(s, 2, 0);
  }
  for (int c = 1; c <= 2; ++c) {
    for (int s = 1; s <= cUdlandSektioner; ++s) {
      for (int p = 1; p <= 2; ++p) {
        const bool ubrugt = rec.SektionFlag(s, p) == 0;
        if (s == 1 || s == 2) {
          if (ubrugt) Nul33A(rec.Blok33AFor(s), p, c, start, slut);
        } else if (s == 3) {
          if (ubrugt)
            for (int k = 0; k < cHale3Grupper; ++k) rec.Hale3.SetBel(cGruppeSize * k, p, c, 0);
        } else if (s == cUdlandSektioner) {
          if (ubrugt)
            for (int k = 0; k < cHale20Grupper; ++k) rec.Hale20.SetBel(cGruppeSize * k, p, c, 0);
        } else {
          if (ubrugt) NulLand(rec.Land(s), p, c, start, slut);
          NulOrdning(rec.Land(s), p, c, ordning[p - 1]);
        }
      }
    }
  }
}

void ResetVirkOrdningerForImport(int person, TUdlandKompRec& rec) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  // Keep neither person's switches: the import sets the sections it brings.
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    rec.SetSektionFlag(s, 1, 0);
    rec.SetSektionFlag(s, 2, 0);
  }
  for (uint8_t ordning : {cOrdningVSO, cOrdningKAO, cOrdningPSL}) ResetUdlandSektioner(rec, 1, 1, {ordning, ordning});
}
