// The accounts module's fixed knowledge of SK numbers, the numbers of the tax return's lines: the
// text of each number it uses, the points of the employer's information sheet, and the lists of
// SK numbers by which the entry forms, the summations and the computation request group amounts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The SK-number lists of the computation request's 17 groups, in entry order. The entry forms'
// groups and the summations' position lists are these same tables.
inline constexpr std::array<int16_t, 24> SkGruppePersInd = {202, 311, 334, 207, 210,  304,  305,  212,
                                                            229, 250, 253, 256, 6204, 7204, 530,  533,
                                                            215, 835, 475, 355, 356,  317,  1025, 335};
inline constexpr std::array<int16_t, 8> SkGruppeIndJubi = {260, 258, 259, 243, 568, 569, 336, 337};
inline constexpr std::array<int16_t, 6> SkGruppeIndSomand = {272, 267, 506, 508, 200, 698};
inline constexpr std::array<int16_t, 3> SkGruppeDageSomand = {717, 741, 743};
inline constexpr std::array<int16_t, 7> SkGruppeIndFors = {261, 266, 7266, 917, 918, 338, 339};
inline constexpr std::array<int16_t, 8> SkGruppeFraPers = {416, 433, 477, 425, 426, 546, 547, 519};
inline constexpr std::array<int16_t, 12> SkGruppeFraLign = {1439, 3439, 417,  419, 449, 411,
                                                            412,  472,  9412, 427, 595, 3490};
inline constexpr std::array<int16_t, 1> SkGruppeEjd = {218};
inline constexpr std::array<int16_t, 2> SkGruppeAnpart = {217, 254};
inline constexpr std::array<int16_t, 5> SkGruppeKapInd = {233, 249, 247, 239, 214};
inline constexpr std::array<int16_t, 4> SkGruppeKapUd = {483, 481, 489, 485};
inline constexpr std::array<int16_t, 3> SkGruppeAmbi = {1358, 4358, 7358};
inline constexpr std::array<int16_t, 3> SkGruppeSPbi = {1357, 4357, 7357};
inline constexpr std::array<int16_t, 7> SkGruppeZazi = {1131, 1134, 364, 1009, 1016, 1026, 1136};
inline constexpr std::array<int16_t, 6> SkGruppeAktieInd = {501, 502, 505, 310, 312, 316};
inline constexpr std::array<int16_t, 1> SkGruppeSKFri = {532};
inline constexpr std::array<int16_t, 8> SkGruppeUdlign = {424, 220, 422, 208, 211, 206, 209, 203};

struct TSkOverfoerGruppe {
  const char* Navn;
  std::span<const int16_t> SkNumre;
};

// The request's groups in the order its entries follow each other: 108 entries per person.
inline constexpr std::array<TSkOverfoerGruppe, 17> SkOverfoerGrupper = {{
    {"PersInd", SkGruppePersInd},
    {"IndJubi", SkGruppeIndJubi},
    {"IndSomand", SkGruppeIndSomand},
    {"DageSomand", SkGruppeDageSomand},
    {"IndFors", SkGruppeIndFors},
    {"FraPers", SkGruppeFraPers},
    {"FraLign", SkGruppeFraLign},
    {"Ejd", SkGruppeEjd},
    {"Anpart", SkGruppeAnpart},
    {"KapInd", SkGruppeKapInd},
    {"KapUd", SkGruppeKapUd},
    {"Ambi", SkGruppeAmbi},
    {"SPbi", SkGruppeSPbi},
    {"Zazi", SkGruppeZazi},
    {"AktieInd", SkGruppeAktieInd},
    {"SKFri", SkGruppeSKFri},
    {"Udlign", SkGruppeUdlign},
}};

// The text of every SK number the module uses, as the tax form names the line. A text shorter
// than 100 characters is held padded with blanks to 100, as the SK-number picker shows it.
class TSkemaS10Obj {
 public:
  static constexpr int Antal = 200;  // places; those after the filled ones stay empty

  TSkemaS10Obj();

  // The text of the first place with this SK number and a text; empty when there is none.
  // Kort gives the part after the first ": " without surrounding blanks (a text without ": "
  // whole, without its trailing blanks), as the sum tables show it.
  std::string GetTekst(int16_t skNr, bool kort) const;

 private:
  struct TPost {
    std::string Tekst;
    int16_t SkNr = 0;
  };
  std::array<TPost, Antal> Poster;
};

// The one table of the program.
const TSkemaS10Obj& SkemaS10();

// The 21 points of the employer's information sheet, in their order on the sheet.
class TOplSedObj {
 public:
  static constexpr int Antal = 21;

  // Direktoer: the person is a director who pays labour-market contribution of free dwelling,
  // summer dwelling and boat, so points 50, 51 and 52 go to SK 210 instead of 229.
  explicit TOplSedObj(bool direktoer);

  // By point number, from the first point with that number: its text (padded to 100 like the SK
  // texts), the SK number that takes its amount (0 where none does) and its group (0 heading,
  // 1 an amount for an SK number, 2 the value of a benefit, 3 jubilee, 4 tax-free allowances).
  // A number the sheet lacks gives the empty text and 0.
  std::string GetTekst(uint8_t pkt) const;
  int16_t GetSkNr(uint8_t pkt) const;
  uint8_t GetGruppe(uint8_t pkt) const;

 private:
  struct TPunkt {
    uint8_t Gruppe = 0;
    int16_t Pkt = 0;
    int16_t SkNr = 0;
    std::string Tekst;
  };
  const TPunkt* Find(uint8_t pkt) const;
  std::array<TPunkt, Antal> Punkter;
};

// The position 1..21 of a point on the sheet; 0 for a number that is no point of it. Point 0, the
// heading line, is at 13.
int GetOplSedPos(uint8_t pkt);
// The point number at position Pos (1..21) of the sheet; 0 for row 13 and for a position off it.
uint8_t GetOplSedPkt(int pos);

// Whether the SK number is in group Gruppe: 1, 10, 11 and 12 are the numbers that the entry
// forms of the kinds with the same numbers accept; 200 to 209 the sub-lists of the wage and
// seafarer cell locks. Any other group code holds nothing.
bool IsSkNrInGruppe(uint8_t gruppe, int16_t skNr);

// The position (from 1) of the SK number in the position list of group Gruppe (1, 10, 11, 12,
// 204, 205, 206, 210); 0 when it is not there or the group has no list.
int GetSkNrPosition(uint8_t gruppe, int16_t skNr);

// The deductions in personal income other than the employer-administered pension numbers.
bool IsFradragPersSkNr(int16_t skNr);
