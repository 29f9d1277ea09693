// The reset of unused foreign-income sections.
#include "taxcalc/udlandreset.h"

#include <string>

#include "taxcalc/udlandkomp.h"

namespace {

// Both columns of an unused section: the cleared places of the person.
void Nul33A(T33ABlok& b, int p, uint16_t start, uint16_t slut) {
  b.SetPeriodeStart(p, start);
  b.SetPeriodeSlut(p, slut);
  b.SetByte(T33ABlok::OfsPersonByte, p, 0);
  b.NulGrupper(T33ABlok::OfsGrupper1, T33ABlok::AntalGrupper1, p);
  b.NulGrupper(T33ABlok::OfsGrupper2, T33ABlok::AntalGrupper2, p);
  for (int k = 0; k < T33ABlok::AntalIntPar; ++k) b.SetInt(T33ABlok::OfsIntPar + 8 * k, p, 0);
  for (std::size_t o : T33ABlok::OfsBytePar) b.SetByte(o, p, 0);
}

void NulLand(TLandBlok& b, int p, uint16_t start, uint16_t slut) {
  b.SetPeriodeStart(p, start);
  b.SetPeriodeSlut(p, slut);
  for (std::size_t o : {TLandBlok::OfsPersonByte66, TLandBlok::OfsPersonByte228, TLandBlok::OfsPersonByte1246})
    b.SetByte(o, p, 0);
  b.NulGrupper(TLandBlok::OfsGrupper68, TLandBlok::AntalGrupper68, p);
  b.NulGrupper(TLandBlok::OfsGrupper254, TLandBlok::AntalGrupper254, p);
  b.NulGrupper(TLandBlok::OfsGrupper1248, TLandBlok::AntalGrupper1248, p);
  b.NulGrupper(TLandBlok::OfsGrupper1672, TLandBlok::AntalGrupper1672, p);
  for (int k = 0; k < TLandBlok::AntalIntPar; ++k) b.SetInt(TLandBlok::OfsIntPar + 8 * k, p, 0);
  for (int k = 0; k < TLandBlok::AntalBytePar; ++k) b.SetByte(TLandBlok::OfsBytePar + 2 * k, p, 0);
}

// The groups a scheme keeps out of every country block.
void NulOrdning(TLandBlok& b, int p, uint8_t ordning) {
  for (int c = 1; c <= 2; ++c) {
    if (ordning == cOrdningPSL)
      for (std::size_t o : {734, 766, 798}) b.SetBel(o, p, c, 0);
    else if (ordning == cOrdningKAO)
      b.SetBel(798, p, c, 0);
  }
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
  // Each place belongs to one section, person and column: a section at a time, a person's
  // two columns together, is the same record as column by column and touches it once.
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    for (int p = 1; p <= 2; ++p) {
      const bool ubrugt = rec.SektionFlag(s, p) == 0;
      if (s == 1 || s == 2) {
        if (ubrugt) Nul33A(rec.Blok33AFor(s), p, start, slut);
      } else if (s == 3) {
        if (ubrugt) rec.Hale3.NulGrupper(0, cHale3Grupper, p);
      } else if (s == cUdlandSektioner) {
        if (ubrugt) rec.Hale20.NulGrupper(0, cHale20Grupper, p);
      } else {
        if (ubrugt) NulLand(rec.Land(s), p, start, slut);
        NulOrdning(rec.Land(s), p, ordning[p - 1]);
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
