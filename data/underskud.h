// The loss block "UNDERSKUD": losses carried to next year (written here) and, in files that hold
// one, losses brought from the previous year (read only).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "data/privdata.h"

inline constexpr uint16_t cIdUnderskudPrev = 9130;
inline constexpr uint16_t cIdUnderskudNext = 9140;
inline constexpr const char* cUnderskudBlokNavn = "UNDERSKUD";
inline constexpr std::size_t cUnderskudRecSize = 651;
inline constexpr int cUnderskudRaekker = 10;
inline constexpr int cUnderskudGemteRaekker = 6;

#pragma pack(push, 1)
struct TUnderskudRecord {
  uint8_t ProgIdLen;
  char ProgId[8];
  uint16_t ProgVersion;
  double Beloeb[cUnderskudRaekker][2][2];  // [row, person, column]
  uint8_t Rest[320];
};
#pragma pack(pop)
static_assert(offsetof(TUnderskudRecord, ProgVersion) == 9);
static_assert(offsetof(TUnderskudRecord, Beloeb) == 11);
static_assert(offsetof(TUnderskudRecord, Rest) == 331);
static_assert(sizeof(TUnderskudRecord) == cUnderskudRecSize);

// A loss block holds a losses record of another kind than the one asked for.
class EUnderskudTypeError : public Exception {
public:
  using Exception::Exception;
};

class TPrvdUnderskudObj : public TPrvdDataBlockObj {
public:
  TPrvdUnderskudObj();
  explicit TPrvdUnderskudObj(TStrmDskObj& s);
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  double GetBeloeb(int raekke, int person, int kolonne) const;
  void SetBeloeb(int raekke, int person, int kolonne, double v);

  TUnderskudRecord Record{};

protected:
  virtual const char* DumpLabel() const = 0;
};

class TPrvdUnderskudObjNext : public TPrvdUnderskudObj {
public:
  TPrvdUnderskudObjNext() = default;
  explicit TPrvdUnderskudObjNext(TStrmDskObj& s) : TPrvdUnderskudObj(s) {}
  const char* ClassName() const override { return "TPrvdUnderskudObjNext"; }
  uint16_t GetClassId() const override { return cIdUnderskudNext; }
  std::unique_ptr<TObjBase> CreateCopy() const override;

protected:
  const char* DumpLabel() const override { return "UNSKPOST"; }
};

// Read from files that hold one; this system never writes it.
class TPrvdUnderskudObjPrev : public TPrvdUnderskudObj {
public:
  explicit TPrvdUnderskudObjPrev(TStrmDskObj& s) : TPrvdUnderskudObj(s) {}
  const char* ClassName() const override { return "TPrvdUnderskudObjPrev"; }
  uint16_t GetClassId() const override { return cIdUnderskudPrev; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void Save(TStrmDskObj& s) const override;

protected:
  TPrvdUnderskudObjPrev() = default;
  const char* DumpLabel() const override { return "GLUNSKPOST"; }
};

// Puts this program's identification and rows 1 to 6 (the first 24 Doubles of the losses
// record, [row, person, column]) into the block; the other rows and bytes keep their contents.
void FillUnderskudBlok(TPrvdUnderskudObjNext& blok, const double (&raekker)[cUnderskudGemteRaekker * 4]);

// The losses carried forward of a file; nullptr when it has none. A block of the previous-year
// kind raises EUnderskudTypeError naming the file.
std::unique_ptr<TPrvdUnderskudObjNext> LoadUnderskudFromFile(const std::string& fileName);
// Either kind, for readers that want the previous year's losses as well.
std::unique_ptr<TPrvdUnderskudObj> LoadUnderskudBlokFromFile(const std::string& fileName);
bool SaveUnderskudToFile(const std::string& fileName, TPrvdUnderskudObjNext& blok);
