// The result block the tax module stores in the customer file for the accounts module: the
// condensed per-person results of the last computation in one fixed record (block "SKATTILPR").
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/privdata.h"

inline constexpr uint16_t cIdSkPr = 12010;
inline constexpr uint16_t cIdPrvdSkPr = 12020;
inline constexpr const char* cSkPrBlokNavn = "SKATTILPR";
inline constexpr std::size_t cSkPrRecordSize = 1157;
inline constexpr int cSkPrPersonTal = 71;

#pragma pack(push, 1)
// One person: 71 amounts in whole kroner, by the indexes below (block offset / 8).
struct TSkPrPerson {
  double V[cSkPrPersonTal];
};
struct TSkPrRecord {
  uint8_t Aar[13];  // short string of up to 12 characters: "2009"
  double Version;   // the tax module's interface version, 2.03
  TSkPrPerson Person[2];
};
#pragma pack(pop)
static_assert(sizeof(TSkPrPerson) == 568);
static_assert(sizeof(TSkPrRecord) == cSkPrRecordSize);
static_assert(offsetof(TSkPrRecord, Version) == 13);
static_assert(offsetof(TSkPrRecord, Person) == 21);
static_assert(offsetof(TSkPrRecord, Person) + sizeof(TSkPrPerson) == 589);

// The places of a person's amounts (block offset / 8). Offsets 136 to 215 and 424 to 567 stay 0.
enum TSkPrPlads : int {
  spVirkTotal = 0,            // 0: the first business total of the income overview
  spVirkPersonligFoerAM = 1,  // 8: personal income from business before the contribution
  spVirkTotal3 = 2,           // 16: the third business total
  spUdlPersonligFradrag = 3,  // 24: sums 95 + 96
  spUdlBidrag1 = 4,           // 32: sum 104
  spUdlBidrag2 = 5,           // 40: sum 105
  spUdlSkat424 = 6,           // 48..80: sums 113 to 117 (fields 424, 209, 211, 220, 422)
  spSum128 = 11,              // 88
  spSum143 = 12,              // 96
  spSum217 = 13,              // 104: line "690"
  spSum218 = 14,              // 112: line "684"
  spFelt945 = 15,             // 120: field 945 + places 13 and 14 - field 1007
  spUdlPersonlig = 16,        // 128: sums 239 + 240 + field 228
  // 216..408: the result figures. 256 and 352 are the residual labour-market and special pension
  // contributions, 376 the tax paid in as the settlement counts it and 408 the relief on the
  // labour-market contribution: the figures at those places of the final result's order. The
  // accounts take what was withheld as the contribution places less 408 less 368, so 408 must be
  // the part of the contribution neither withheld nor left to pay.
  spBetaltZedi = 27,         // 216
  spRest = 28,               // 224
  spAMVirk = 29,             // 232: AMBidragVirk
  spAMAar = 30,              // 240: AMBidragAar
  spAM1207 = 31,             // 248: AMBidrag1207
  spAMRest = 32,             // 256: AMRestIAlt
  spAMFoerAar = 33,          // 264: AMBidragFoerAar
  spEjenZedi = 34,           // 272
  spAMVirkDel = 35,          // 280, 288, 296: AMVirkDel, AMVirkDel129, AMVirkDel46
  spSaerVirkDel = 38,        // 304, 312, 320: SaerVirkDel, SaerVirkDel129, SaerVirkDel46
  spSaerVirk = 41,           // 328: SaerBidragVirk
  spSaerAar = 42,            // 336: SaerBidragAar
  spSaer1207 = 43,           // 344: SaerBidrag1207
  spSaerRest = 44,           // 352: SaerRestIAlt
  spSaerFoerAar = 45,        // 360: SaerBidragFoerAar
  spBruttoZediSmRest = 46,   // 368
  spIndbetalt = 47,          // 376: IndbetaltZedi2
  spRestEfterIndbetaling = 48,  // 384
  spHjaelp1 = 49,            // 392, 400: the two person pairs of the auxiliary amounts
  spAMBidragLempelse = 51,   // 408: AMBidragLempelse
  // 416: the surcharge on the residual tax less the credit on overpaid tax (PctTill), which the
  // annual statement adds to the residual tax: the accounts owe the two together. A place the
  // record otherwise leaves 0, so a reader that does not know it is not misled.
  spPctTill = 52,
};
static_assert(spAMBidragLempelse * 8 == 408 && spSaerRest * 8 == 352 && spFelt945 * 8 == 120 && spPctTill * 8 == 416);

// Zeroes the record and sets the year "2009" and the version 2.03.
void InitSkPrRecord(TSkPrRecord& r);
// The amount at a place of person 1 or 2 (another person or place is a range error), by value.
double GetSkPrTal(const TSkPrRecord& r, int person, int plads);

class TSkPrObj : public TPrvdBaseObj {
public:
  TSkPrObj();
  explicit TSkPrObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSkPrObj"; }
  uint16_t GetClassId() const override { return cIdSkPr; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  void SetRecord(const TSkPrRecord& r) { Record = r; }
  void GetRecord(TSkPrRecord& r) const { r = Record; }

private:
  TSkPrRecord Record{};
};

class TPrvdSkPrObj : public TPrvdDataBlockObj {
public:
  TPrvdSkPrObj();
  explicit TPrvdSkPrObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdSkPrObj"; }
  uint16_t GetClassId() const override { return cIdPrvdSkPr; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  TSkPrObj& SkPr() { return *FSkPr; }

private:
  std::unique_ptr<TSkPrObj> FSkPr;
};

// The block into an existing customer file (replacing the block of that name, appending it when
// the file has none); false when the file is missing or the block could not be written.
bool WriteSkPrBlock(const std::string& fileName, TPrvdSkPrObj& block);
