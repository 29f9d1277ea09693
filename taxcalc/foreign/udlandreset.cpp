// The reset of unused foreign-income sections.
#include "taxcalc/foreign/udlandreset.h"

#include <cstring>
#include <string>

#include "taxcalc/foreign/udlandkomp.h"

namespace {

// The amount groups of a block kind as byte ranges [Fra, Til): all the reset clears of a section
// neither person uses, besides the few scalar places it sets.
struct TGruppeOmraade {
  std::size_t Fra, Til;
};
constexpr TGruppeOmraade Omraade(std::size_t ofs, int antal) { return {ofs, ofs + cGruppeSize * antal}; }
constexpr TGruppeOmraade k33AGrupper[] = {Omraade(T33ABlok::OfsGrupper1, T33ABlok::AntalGrupper1),
                                          Omraade(T33ABlok::OfsGrupper2, T33ABlok::AntalGrupper2)};
constexpr TGruppeOmraade kLandGrupper[] = {Omraade(TLandBlok::OfsGrupper68, TLandBlok::AntalGrupper68),
                                           Omraade(TLandBlok::OfsGrupper254, TLandBlok::AntalGrupper254),
                                           Omraade(TLandBlok::OfsGrupper1248, TLandBlok::AntalGrupper1248),
                                           Omraade(TLandBlok::OfsGrupper1672, TLandBlok::AntalGrupper1672)};
constexpr TGruppeOmraade kHale3Grupper[] = {Omraade(0, cHale3Grupper)};
constexpr TGruppeOmraade kHale20Grupper[] = {Omraade(0, cHale20Grupper)};

// The bytes of a block outside its groups, from fra to til.
template <std::size_t N, std::size_t G>
void KopierUdenforGrupper(const TUdlandBlokData<N>& fra, TUdlandBlokData<N>& til, const TGruppeOmraade (&g)[G]) {
  std::size_t ofs = 0;
  for (const TGruppeOmraade& o : g) {
    std::memcpy(til.Data + ofs, fra.Data + ofs, o.Fra - ofs);
    ofs = o.Til;
  }
  std::memcpy(til.Data + ofs, fra.Data + ofs, N - ofs);
}

// Section s of the record: the block whole, or (when til's groups of it are cleared and fra's
// switches leave it unused) all but its groups.
template <std::size_t N, std::size_t G>
void KopierSektion(const TUdlandKompRec& fraRec, const TUdlandBlokData<N>& fra, TUdlandBlokData<N>& til,
                   const TGruppeOmraade (&g)[G], int s, uint32_t& ryddede) {
  const uint32_t bit = 1u << s;
  if ((ryddede & bit) != 0 && fraRec.SektionFlag(s, 1) == 0 && fraRec.SektionFlag(s, 2) == 0) {
    KopierUdenforGrupper(fra, til, g);
    return;
  }
  std::memcpy(til.Data, fra.Data, N);
  ryddede &= ~bit;
}

// The groups of a block cleared for the persons marked unused: one person's cells, or (the
// usual case, a section neither uses) the groups whole, the same bytes in one write.
template <class B>
void NulGrupper(B& b, std::size_t ofs, int antal, const bool (&ubrugt)[2], bool ryddet = false) {
  if (ubrugt[0] && ubrugt[1]) {
    if (!ryddet) b.NulGrupperBegge(ofs, antal);
  }
  else
    for (int p = 1; p <= 2; ++p)
      if (ubrugt[p - 1]) b.NulGrupper(ofs, antal, p);
}

// Both columns of an unused section: the cleared places of each person marked unused.
void Nul33A(T33ABlok& b, const bool (&ubrugt)[2], uint16_t start, uint16_t slut, bool ryddet) {
  for (int p = 1; p <= 2; ++p) {
    if (!ubrugt[p - 1]) continue;
    b.SetPeriodeStart(p, start);
    b.SetPeriodeSlut(p, slut);
    b.SetByte(T33ABlok::OfsPersonByte, p, 0);
    for (int k = 0; k < T33ABlok::AntalIntPar; ++k) b.SetInt(T33ABlok::OfsIntPar + 8 * k, p, 0);
    for (std::size_t o : T33ABlok::OfsBytePar) b.SetByte(o, p, 0);
  }
  NulGrupper(b, T33ABlok::OfsGrupper1, T33ABlok::AntalGrupper1, ubrugt, ryddet);
  NulGrupper(b, T33ABlok::OfsGrupper2, T33ABlok::AntalGrupper2, ubrugt, ryddet);
}

void NulLand(TLandBlok& b, const bool (&ubrugt)[2], uint16_t start, uint16_t slut, bool ryddet) {
  for (int p = 1; p <= 2; ++p) {
    if (!ubrugt[p - 1]) continue;
    b.SetPeriodeStart(p, start);
    b.SetPeriodeSlut(p, slut);
    for (std::size_t o : {TLandBlok::OfsPersonByte66, TLandBlok::OfsPersonByte228, TLandBlok::OfsPersonByte1246})
      b.SetByte(o, p, 0);
    for (int k = 0; k < TLandBlok::AntalIntPar; ++k) b.SetInt(TLandBlok::OfsIntPar + 8 * k, p, 0);
    for (int k = 0; k < TLandBlok::AntalBytePar; ++k) b.SetByte(TLandBlok::OfsBytePar + 2 * k, p, 0);
    b.Tekst11(p).Set("00000000");  // the mark of no number
  }
  NulGrupper(b, TLandBlok::OfsGrupper68, TLandBlok::AntalGrupper68, ubrugt, ryddet);
  NulGrupper(b, TLandBlok::OfsGrupper254, TLandBlok::AntalGrupper254, ubrugt, ryddet);
  NulGrupper(b, TLandBlok::OfsGrupper1248, TLandBlok::AntalGrupper1248, ubrugt, ryddet);
  NulGrupper(b, TLandBlok::OfsGrupper1672, TLandBlok::AntalGrupper1672, ubrugt, ryddet);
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
  ResetUdlandSektioner(rec, behold1, behold2, ordning, 0);
}

uint32_t ResetUdlandSektioner(TUdlandKompRec& rec, uint8_t behold1, uint8_t behold2,
                              const std::array<uint8_t, 2>& ordning, uint32_t ryddede) {
  uint32_t ubrugte = 0;
  const uint16_t start = IndkomstAarStart(), slut = IndkomstAarSlut();
  UpdateUdlandLande(rec);
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    if (behold1 == 0) rec.SetSektionFlag(s, 1, 0);
    if (behold2 == 0) rec.SetSektionFlag(s, 2, 0);
  }
  // Each place belongs to one section, person and column, and is only ever set to a value of
  // its own: a section at a time, both persons together, is the same record as column by
  // column and touches it once.
  for (int s = 1; s <= cUdlandSektioner; ++s) {
    const bool ubrugt[2] = {rec.SektionFlag(s, 1) == 0, rec.SektionFlag(s, 2) == 0};
    const bool ryddet = (ryddede & (1u << s)) != 0;
    if (ubrugt[0] && ubrugt[1]) ubrugte |= 1u << s;
    if (s == 1 || s == 2) {
      Nul33A(rec.Blok33AFor(s), ubrugt, start, slut, ryddet);
    } else if (s == 3) {
      NulGrupper(rec.Hale3, 0, cHale3Grupper, ubrugt, ryddet);
    } else if (s == cUdlandSektioner) {
      NulGrupper(rec.Hale20, 0, cHale20Grupper, ubrugt, ryddet);
    } else {
      NulLand(rec.Land(s), ubrugt, start, slut, ryddet);
      for (int p = 1; p <= 2; ++p) NulOrdning(rec.Land(s), p, ordning[p - 1]);
    }
  }
  return ubrugte;
}

void KopierUdlandRecord(const TUdlandKompRec& fra, TUdlandKompRec& til, uint32_t& ryddede) {
  std::memcpy(til.Hoved, fra.Hoved, sizeof til.Hoved);
  for (int s = 1; s <= 2; ++s) KopierSektion(fra, fra.Blok33AFor(s), til.Blok33AFor(s), k33AGrupper, s, ryddede);
  KopierSektion(fra, fra.Hale3, til.Hale3, kHale3Grupper, 3, ryddede);
  for (int s = cForsteLandSektion; s <= cSidsteLandSektion; ++s)
    KopierSektion(fra, fra.Land(s), til.Land(s), kLandGrupper, s, ryddede);
  KopierSektion(fra, fra.Hale20, til.Hale20, kHale20Grupper, cUdlandSektioner, ryddede);
  std::memcpy(til.Reserve, fra.Reserve, sizeof til.Reserve);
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
