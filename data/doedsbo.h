// The estate block "DØDSBO": the divided estate's 71 amounts, and the flat estate record of one
// person that the estate entry and computation work on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/privdata.h"
#include "data/sfeltobj.h"
#include "data/stamdatarec.h"

inline constexpr uint16_t cIdDoedsbo = 9150;
inline constexpr const char* cDoedsboBlokNavn = "DØDSBO";
inline constexpr int cDoedsboAntal = 71;

// Index of each group's first amount in stored order.
enum TDoedsboGruppe : int {
  cDbA = 0, cDbB = 17, cDbC = 32, cDbD = 43, cDbE = 48, cDbF = 55,
  cDbG = 59, cDbH = 60, cDbI = 62, cDbJ = 69, cDbK = 70
};

#pragma pack(push, 1)
// The estate record of one deceased person: the entered estate fields and the business-scheme
// byte in their places, and a few amounts the estate computation puts in.
struct TDoedsboRec {
  double Foer[57];   // A1..A17, J, B1..B15, H1, H2, C1..C3, 0, C5..C7, C9, F1, K, D1..D5, I1..I7
  uint8_t PersonNy;
  double Efter[18];  // E1..E7, C10, C11, G, 0, 0, C8, 0, 0, 0, 0, 0

  // 1 VSO (the saved surplus is entered after business tax), 2 KAO (before it).
  uint8_t OpsparetOverskudArt() const { return PersonNy; }
  // An estate field by its number (25101 ...); a number without a place is a range error.
  double Felt(int32_t feltNr) const;
  void SetFelt(int32_t feltNr, double v);
  // Place 0..74 of the record (57 the first amount after the scheme byte); else a range error.
  double Plads(int plads) const;
  void SetPlads(int plads, double v);
  // The deceased person's fields 0464 and 0576, kept in two places no estate field uses.
  double AfdoedFelt0464() const { return Plads(cPlads0464); }
  void SetAfdoedFelt0464(double v) { SetPlads(cPlads0464, v); }
  double AfdoedFelt0576() const { return Plads(cPlads0576); }
  void SetAfdoedFelt0576(double v) { SetPlads(cPlads0576, v); }

  static constexpr int cPlads0464 = 68;
  static constexpr int cPlads0576 = 74;
};

// The estate period of one deceased person: the master data's dates and what the estate
// computation counts from them. Counts of days are both ends included.
struct TSkiftetBoPeriode {
  uint8_t SkaeringsDagValgt;  // 1 taxable estate: the period runs to the cut-off date;
                              // 2 tax-exempt estate: it ends at the death
  uint16_t AarStart;          // 1 January of the year of death
  uint16_t IndkomstAarStart;
  uint16_t DoedDato;
  uint16_t SkaeringsDato;
  uint16_t ForsteEfterDoed;   // first day of the month after the death
  int32_t DageTilDoed;
  int32_t DageEfterDoed;
  int32_t DageIAlt;
  int32_t DageFraAarStart;
  int32_t MaanederTilDoed;
  int32_t MaanederEfterDoed;  // at most 12
  int32_t Dage360TilDoed;
};
#pragma pack(pop)

static_assert(offsetof(TDoedsboRec, PersonNy) == 456);
static_assert(sizeof(TDoedsboRec) == 601);
static_assert(offsetof(TSkiftetBoPeriode, ForsteEfterDoed) == 9);
static_assert(offsetof(TSkiftetBoPeriode, DageTilDoed) == 11);
static_assert(sizeof(TSkiftetBoPeriode) == 39);

class TPrvdDoedsboObj : public TPrvdDataBlockObj {
public:
  TPrvdDoedsboObj();
  explicit TPrvdDoedsboObj(TStrmDskObj& s);
  // Reads a block of Version, the header's version of its kind (a 2008 file's reader passes its
  // own).
  TPrvdDoedsboObj(TStrmDskObj& s, uint16_t version);
  const char* ClassName() const override { return "TPrvdDoedsboObj"; }
  uint16_t GetClassId() const override { return cIdDoedsbo; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  void ClearPerson(int person);
  bool HasLines(int person) const;
  // Amount i (0..70, stored order).
  TSDoubObj& Beloeb(int i) const;

  std::array<std::unique_ptr<TSDoubObj>, cDoedsboAntal> Beloeber;
  uint8_t PersonNy[2] = {0, 0};
  uint8_t Person = 0;  // work fields, not stored
  uint16_t Antal = 0;
};

// The block's amount index (0..70) of an estate field of the record; a field the record has no
// place for, or whose place the block does not store, is a range error.
int DoedsboBeloebIndeks(int32_t feltNr);

void GetDoedsboRecord(const TPrvdDoedsboObj& blok, int person, TDoedsboRec& rec);
void PutDoedsboRecord(TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec);
bool SaveDoedsboRecord(const std::string& fileName, TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec);
// The period's master-data members of one person (the rest zero); an income-year start above 16
// bits is a range error.
TSkiftetBoPeriode InitDoedsboParams(const TStamdataRec& stam, int person);

std::unique_ptr<TPrvdDoedsboObj> LoadDoedsboFromFile(const std::string& fileName);
bool SaveDoedsboToFile(const std::string& fileName, TPrvdDoedsboObj& blok);
