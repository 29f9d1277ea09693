// The comparison figures: 46 figures per person that the statements show beside their own lines,
// kept as last year's figures (entered or carried forward) and as this year's (written by the
// statement builders for next year's carry-forward).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "accounts/core/records/basisobj.h"

inline constexpr int cExAarTalAntal = 46;     // items 0..45
inline constexpr int cExAarTalReserve = 7280;  // bytes

class TExAarTalObj : public TObjStrmBase {
public:
  TExAarTalObj();
  explicit TExAarTalObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TExAarTalObj"; }
  uint16_t GetClassId() const override { return cIdExAarTal; }
  void Save(TStrmDskObj& s) const override;
  // The flag and the figures; Reserve stays as Dest has it.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // The flag and the figures byte for byte; Reserve does not count.
  bool IsEqual(const TObjBase* obj) const override;
  bool IsEmpty() const;

  // Person 1 or 2 (another is a range error), Item 0..45; another item raises
  // "TExAarTalObj: Index out of Bounds".
  double GetTal(int person, int item) const;
  void SetTal(int person, int item, double value);

  uint8_t FraSidsteAar = 0;  // 1: carried forward from last year's accounts
  // Read and written with the object, never copied, compared or otherwise used.
  std::vector<uint8_t> Reserve;

private:
  size_t Index(int person, int item) const;
  std::array<double, cExAarTalAntal * 2> Tal{};
};
