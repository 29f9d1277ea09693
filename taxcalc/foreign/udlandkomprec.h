// The foreign-income components record: 64 842 bytes stored whole in the tax customer block,
// with the section switches, the two § 33 A blocks, sixteen country blocks and two tail blocks.
// Amounts are unaligned Doubles in groups of four: person 1 column 1, person 1 column 2,
// person 2 column 1, person 2 column 2. Dates are unsigned 16-bit day numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/exception.h"
#include "data/feltcelle.h"
#include "data/shortstr.h"

inline constexpr std::size_t cUdlandKompRecSize = 64842;
inline constexpr std::size_t cUdlandHovedSize = 560;
inline constexpr int cUdlandSektioner = 20;
inline constexpr int cForsteLandSektion = 4;
inline constexpr int cSidsteLandSektion = 19;

// Relief kinds of a country section.
inline constexpr uint8_t cLempelseExemptionNy = 1;
inline constexpr uint8_t cLempelseExemptionGl = 2;
inline constexpr uint8_t cLempelseCredit = 3;
inline constexpr uint8_t cLempelseDanskRet = 4;

inline constexpr std::size_t cGruppeSize = 32;

// Typed access by offset to the amount groups, Int32 pairs and byte pairs of a block.
template <std::size_t N>
struct TUdlandBlokData {
  uint8_t Data[N];

  double Bel(std::size_t ofs, int person, int kolonne) const {
    double v;
    std::memcpy(&v, Data + CelleOfs(ofs, person, kolonne), sizeof v);
    return v;
  }
  void SetBel(std::size_t ofs, int person, int kolonne, double v) {
    std::memcpy(Data + CelleOfs(ofs, person, kolonne), &v, sizeof v);
  }
  // Both columns of one person in antal groups in a row from ofs set to 0, checked once.
  void NulGrupper(std::size_t ofs, int antal, int person) {
    uint8_t* d = Data + CelleOfs(ofs, person, 1);
    Sted(ofs, cGruppeSize * static_cast<std::size_t>(antal));
    for (int k = 0; k < antal; ++k) std::memset(d + cGruppeSize * k, 0, 2 * sizeof(double));
  }
  // Both persons' cells of antal groups in a row from ofs set to 0: the groups whole.
  void NulGrupperBegge(std::size_t ofs, int antal) {
    const std::size_t len = cGruppeSize * static_cast<std::size_t>(antal);
    std::memset(Data + Sted(ofs, len), 0, len);
  }
  int32_t Int(std::size_t ofs, int person) const {
    int32_t v;
    std::memcpy(&v, Data + Sted(ofs + 4 * (Person(person) - 1), 4), sizeof v);
    return v;
  }
  void SetInt(std::size_t ofs, int person, int32_t v) {
    std::memcpy(Data + Sted(ofs + 4 * (Person(person) - 1), 4), &v, sizeof v);
  }
  uint8_t Byte(std::size_t ofs, int person) const { return Data[Sted(ofs + Person(person) - 1, 1)]; }
  void SetByte(std::size_t ofs, int person, uint8_t v) { Data[Sted(ofs + Person(person) - 1, 1)] = v; }
  // A pair of day numbers, person 1 at the offset.
  uint16_t Dato(std::size_t ofs, int person) const {
    uint16_t v;
    std::memcpy(&v, Data + Sted(ofs + 2 * (Person(person) - 1), 2), sizeof v);
    return v;
  }
  void SetDato(std::size_t ofs, int person, uint16_t v) {
    std::memcpy(Data + Sted(ofs + 2 * (Person(person) - 1), 2), &v, sizeof v);
  }
  // A single Int32 of the block.
  int32_t Int32At(std::size_t ofs) const {
    int32_t v;
    std::memcpy(&v, Data + Sted(ofs, 4), sizeof v);
    return v;
  }
  void SetInt32At(std::size_t ofs, int32_t v) { std::memcpy(Data + Sted(ofs, 4), &v, sizeof v); }

private:
  static std::size_t Sted(std::size_t ofs, std::size_t len) {
    KV_REQUIRE(ofs + len <= N, "place outside the block");
    return ofs;
  }
  static int Person(int p) {
    if (p < 1 || p > 2) [[unlikely]] ThrowRangeError("Person uden for 1..2: ", p);
    return p;
  }
  static std::size_t CelleOfs(std::size_t ofs, int person, int kolonne) {
    CheckPersonKolonne(person, kolonne);
    return Sted(ofs, cGruppeSize) + 8 * ((person - 1) * 2 + (kolonne - 1));
  }
};

#pragma pack(push, 1)

// Sections 1 and 2.
struct T33ABlok : TUdlandBlokData<1915> {
  static constexpr std::size_t OfsTekst = 0;       // string[40]
  static constexpr std::size_t OfsPeriodeStart = 41;
  static constexpr std::size_t OfsPeriodeSlut = 45;
  static constexpr std::size_t OfsPersonByte = 49;
  static constexpr std::size_t OfsGrupper1 = 51;   // 12 groups
  static constexpr int AntalGrupper1 = 12;
  static constexpr std::size_t OfsIntPar = 435;    // five pairs, 8 bytes apart
  static constexpr int AntalIntPar = 5;
  static constexpr std::size_t OfsBytePar[6] = {475, 477, 481, 483, 485, 487};
  static constexpr std::size_t OfsGrupper2 = 507;  // 14 groups
  static constexpr int AntalGrupper2 = 14;
  // The estate's one-off income and expenses, which are not converted to a full year.
  static constexpr std::size_t OfsEngangsIndtaegt = 635;
  static constexpr std::size_t OfsEngangsUdgift = 667;

  TShortStr<40>& Tekst() { return *reinterpret_cast<TShortStr<40>*>(Data + OfsTekst); }
  const TShortStr<40>& Tekst() const { return *reinterpret_cast<const TShortStr<40>*>(Data + OfsTekst); }
  uint16_t PeriodeStart(int p) const { return Dato(OfsPeriodeStart, p); }
  uint16_t PeriodeSlut(int p) const { return Dato(OfsPeriodeSlut, p); }
  void SetPeriodeStart(int p, uint16_t d) { SetDato(OfsPeriodeStart, p, d); }
  void SetPeriodeSlut(int p, uint16_t d) { SetDato(OfsPeriodeSlut, p, d); }
};

// Sections 4..19.
struct TLandBlok : TUdlandBlokData<3720> {
  static constexpr std::size_t OfsPeriodeStart = 0;
  static constexpr std::size_t OfsPeriodeSlut = 4;
  static constexpr std::size_t OfsLandNavn = 8;    // string[40]
  static constexpr std::size_t OfsLandKode = 49;   // Int32
  static constexpr std::size_t OfsLempelsesArt = 53;
  static constexpr std::size_t OfsSatsUdbytte = 54;
  static constexpr std::size_t OfsSatsRenter = 58;
  static constexpr std::size_t OfsSatsRoyalty = 62;
  static constexpr std::size_t OfsPersonByte66 = 66;
  static constexpr std::size_t OfsGrupper68 = 68;  // 5 groups
  static constexpr int AntalGrupper68 = 5;
  static constexpr std::size_t OfsPersonByte228 = 228;
  static constexpr std::size_t OfsTekst11 = 230;   // string[11] per person, 12 bytes apart
  static constexpr std::size_t OfsGrupper254 = 254;  // 31 groups
  static constexpr int AntalGrupper254 = 31;
  static constexpr std::size_t OfsPersonByte1246 = 1246;
  static constexpr std::size_t OfsGrupper1248 = 1248;  // 11 groups
  static constexpr int AntalGrupper1248 = 11;
  static constexpr std::size_t OfsIntPar = 1600;   // five pairs
  static constexpr int AntalIntPar = 5;
  static constexpr std::size_t OfsBytePar = 1640;  // eight pairs, 2 bytes apart
  static constexpr int AntalBytePar = 8;
  static constexpr std::size_t OfsKodeA[3] = {1656, 1664, 1665};
  static constexpr std::size_t OfsGrupper1672 = 1672;  // 34 groups
  static constexpr int AntalGrupper1672 = 34;
  // The estate's one-off income and expenses, which are not converted to a full year.
  static constexpr std::size_t OfsEngangsIndtaegt = 1896;
  static constexpr std::size_t OfsEngangsUdgift = 1928;

  uint16_t PeriodeStart(int p) const { return Dato(OfsPeriodeStart, p); }
  uint16_t PeriodeSlut(int p) const { return Dato(OfsPeriodeSlut, p); }
  void SetPeriodeStart(int p, uint16_t d) { SetDato(OfsPeriodeStart, p, d); }
  void SetPeriodeSlut(int p, uint16_t d) { SetDato(OfsPeriodeSlut, p, d); }
  TShortStr<40>& LandNavn() { return *reinterpret_cast<TShortStr<40>*>(Data + OfsLandNavn); }
  const TShortStr<40>& LandNavn() const { return *reinterpret_cast<const TShortStr<40>*>(Data + OfsLandNavn); }
  TShortStr<11>& Tekst11(int p);
  const TShortStr<11>& Tekst11(int p) const { return const_cast<TLandBlok*>(this)->Tekst11(p); }
  int32_t LandKode() const { return Int32At(OfsLandKode); }
  void SetLandKode(int32_t v) { SetInt32At(OfsLandKode, v); }
  uint8_t LempelsesArt() const { return Data[OfsLempelsesArt]; }
  void SetLempelsesArt(uint8_t v) { Data[OfsLempelsesArt] = v; }
  int32_t Sats(int i) const { return Int32At(OfsSatsUdbytte + 4 * Check3(i)); }  // 0 dividends, 1 interest, 2 royalty
  void SetSats(int i, int32_t v) { SetInt32At(OfsSatsUdbytte + 4 * Check3(i), v); }
  uint8_t KodeA(int i) const { return Data[OfsKodeA[Check3(i)]]; }  // A1..A3 as 0..2
  void SetKodeA(int i, uint8_t v) { Data[OfsKodeA[Check3(i)]] = v; }

private:
  static int Check3(int i);
};

// The relief kind of country section 4..19 (block b) as the computation takes it. Section 4
// (income under § 33, no treaty) is credit whatever byte a stored file holds: the window and the
// import set it so before the section is entered, and relief under § 33 is the lower of the tax
// paid abroad and the Danish tax on the income.
inline uint8_t SektionLempelsesArt(int sektion, const TLandBlok& b) {
  return sektion == cForsteLandSektion ? cLempelseCredit : b.LempelsesArt();
}

// Section 3: groups at 0, 32, 64, 96. Section 20: groups at 0, 32.
using THale3Blok = TUdlandBlokData<448>;
using THale20Blok = TUdlandBlokData<384>;
inline constexpr int cHale3Grupper = 4;
inline constexpr int cHale20Grupper = 2;

struct TUdlandKompRec {
  uint8_t Hoved[cUdlandHovedSize];
  T33ABlok Blok33A[2];
  TLandBlok LandBlok[16];
  THale3Blok Hale3;
  THale20Blok Hale20;
  uint8_t Reserve[100];

  // Places of the switches in the head.
  static constexpr std::size_t OfsFlagSektion20 = 458;
  // The head's names of country lines 5..19 (string[27], 28 bytes apart).
  static constexpr std::size_t OfsHovedNavne = 38;

  // The § 33 A block of section 1 or 2, the country block of section 4..19; else ERangeError.
  T33ABlok& Blok33AFor(int sektion) { return Blok33A[Check33A(sektion) - 1]; }
  const T33ABlok& Blok33AFor(int sektion) const { return Blok33A[Check33A(sektion) - 1]; }
  TLandBlok& Land(int sektion) { return LandBlok[CheckLand(sektion) - cForsteLandSektion]; }
  const TLandBlok& Land(int sektion) const { return LandBlok[CheckLand(sektion) - cForsteLandSektion]; }
  // The head's name of country line 5..19 (the country-table name of its country); else ERangeError.
  TShortStr<27>& HovedNavn(int sektion);

  // The person's switch of section 1..20; other sections or persons raise ERangeError.
  uint8_t SektionFlag(int sektion, int person) const { return Hoved[FlagOfs(sektion, person)]; }
  void SetSektionFlag(int sektion, int person, uint8_t v) { Hoved[FlagOfs(sektion, person)] = v; }
  static std::size_t FlagOfs(int sektion, int person) {
    // The switches are read many times a run: the checks inline, their throws out of line.
    if (sektion < 1 || sektion > cUdlandSektioner || person < 1 || person > 2) [[unlikely]]
      ThrowFlagOfs(sektion, person);
    if (sektion == cUdlandSektioner) return OfsFlagSektion20 + (person - 1);
    return static_cast<std::size_t>(sektion - 1 + 19 * (person - 1));
  }

private:
  static int Check33A(int sektion) {
    if (sektion != 1 && sektion != 2) [[unlikely]] ThrowSektion(sektion, "en § 33 A-sektion");
    return sektion;
  }
  static int CheckLand(int sektion) {
    if (sektion < cForsteLandSektion || sektion > cSidsteLandSektion) [[unlikely]]
      ThrowSektion(sektion, "en landesektion");
    return sektion;
  }
  [[noreturn, gnu::cold]] static void ThrowSektion(int sektion, const char* hvilke);
  [[noreturn, gnu::cold]] static void ThrowFlagOfs(int sektion, int person);
};

#pragma pack(pop)

static_assert(sizeof(T33ABlok) == 1915);
static_assert(sizeof(TLandBlok) == 3720);
static_assert(offsetof(TUdlandKompRec, Blok33A) == 560);
static_assert(offsetof(TUdlandKompRec, Blok33A) + sizeof(T33ABlok) == 2475);
static_assert(offsetof(TUdlandKompRec, LandBlok) == 4390);
static_assert(offsetof(TUdlandKompRec, Hale3) == 63910);
static_assert(offsetof(TUdlandKompRec, Hale20) == 64358);
static_assert(offsetof(TUdlandKompRec, Reserve) == 64742);
static_assert(sizeof(TUdlandKompRec) == cUdlandKompRecSize);
static_assert(TUdlandKompRec::OfsHovedNavne + 15 * sizeof(TShortStr<27>) == TUdlandKompRec::OfsFlagSektion20);
static_assert(T33ABlok::OfsGrupper1 + 12 * cGruppeSize == T33ABlok::OfsIntPar);
static_assert(TLandBlok::OfsGrupper254 + 31 * cGruppeSize == TLandBlok::OfsPersonByte1246);
static_assert(TLandBlok::OfsGrupper1248 + 11 * cGruppeSize == TLandBlok::OfsIntPar);
static_assert(TLandBlok::OfsGrupper1672 + 34 * cGruppeSize <= 3720);
static_assert(T33ABlok::OfsEngangsIndtaegt == T33ABlok::OfsGrupper2 + 4 * cGruppeSize);
static_assert(T33ABlok::OfsEngangsUdgift == T33ABlok::OfsEngangsIndtaegt + cGruppeSize);
static_assert(TLandBlok::OfsEngangsIndtaegt == TLandBlok::OfsGrupper1672 + 7 * cGruppeSize);
static_assert(TLandBlok::OfsEngangsUdgift == TLandBlok::OfsEngangsIndtaegt + cGruppeSize);
