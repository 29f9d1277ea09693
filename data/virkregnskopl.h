// One business accounts information line: CVR and SE numbers and the line's own field list.
#pragma once

#include <memory>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "data/privdata.h"
#include "data/sfeltobj.h"
#include "data/virkregnskoplrec.h"

inline constexpr uint16_t cIdSpcVirkRegnskOpl = 9047;
inline constexpr int cVirkFeltAntal = 47;

class TSSpcVirkRegnskOplObj : public TPrvdDataBlockObj {
public:
  TSSpcVirkRegnskOplObj();
  explicit TSSpcVirkRegnskOplObj(TStrmDskObj& s);
  // Reads a line; UpgradeOlder adds the five flags that lines of versions 100 and 101 lack (by
  // the header's version). Earlier years' lines are read as they stand.
  TSSpcVirkRegnskOplObj(TStrmDskObj& s, bool upgradeOlder);
  // A new line as the earlier years made it: without those five flags.
  static std::unique_ptr<TSSpcVirkRegnskOplObj> NewEarlierYear();
  const char* ClassName() const override { return "TSSpcVirkRegnskOplObj"; }
  uint16_t GetClassId() const override { return cIdSpcVirkRegnskOpl; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  // 1 the CVR text, 2 the SE text.
  TObjShortString& GetNummer(int which) const;
  TSFeltObj* FindFelt(const std::string& nr) const;
  void RecordToObj(const TVirkRegnskOplRec& rec);
  void ObjToRecord(TVirkRegnskOplRec& rec);
  // The earlier years' fill of a zero-filled record: the line's fields in their cells, without
  // adding any; a field the line lacks, and the five later flags, stay zero. A field of another
  // kind than its cell is EFeltTypeError.
  void EarlierYearToRecord(TVirkRegnskOplRec& rec) const;

  std::unique_ptr<TObjShortString> CVR;
  std::unique_ptr<TObjShortString> SE;
  std::unique_ptr<TObjList> Felter;

private:
  template <bool ToRecord>
  void Copy(TVirkRegnskOplRec& rec);
};
