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
struct TDoedsboRec {
  double Foer[57];   // A1..A17, J, B1..B15, H1, H2, C1..C3, 0, C5..C7, C9, F1, K, D1..D5, I1..I7
  uint8_t PersonNy;
  double Efter[18];  // E1..E7, C10, C11, G, 0, 0, C8, 0, 0, 0, 0, 0
};

struct TDoedsboParams {
  uint8_t SkiftetBoArt;
  uint8_t Ubrugt[2];
  uint16_t RegnskPerFra;
  uint16_t DoedDato;
  uint16_t SkaeringsDato;
};
#pragma pack(pop)

static_assert(offsetof(TDoedsboRec, PersonNy) == 456);
static_assert(sizeof(TDoedsboRec) == 601);
static_assert(sizeof(TDoedsboParams) == 9);

class TPrvdDoedsboObj : public TPrvdDataBlockObj {
public:
  TPrvdDoedsboObj();
  explicit TPrvdDoedsboObj(TStrmDskObj& s);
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

void GetDoedsboRecord(const TPrvdDoedsboObj& blok, int person, TDoedsboRec& rec);
void PutDoedsboRecord(TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec);
bool SaveDoedsboRecord(const std::string& fileName, TPrvdDoedsboObj& blok, int person, const TDoedsboRec& rec);
// Parameters of one person from the master-data record; a period start above 16 bits is a range error.
TDoedsboParams InitDoedsboParams(const TStamdataRec& stam, int person);

std::unique_ptr<TPrvdDoedsboObj> LoadDoedsboFromFile(const std::string& fileName);
bool SaveDoedsboToFile(const std::string& fileName, TPrvdDoedsboObj& blok);
