#include "data/skprobj.h"

#include <cstring>
#include <filesystem>

#include "base/exception.h"
#include "base/strmdsk.h"

void InitSkPrRecord(TSkPrRecord& r) {
  std::memset(&r, 0, sizeof r);
  static constexpr char cAar[] = "2009";
  r.Aar[0] = 4;
  std::memcpy(r.Aar + 1, cAar, 4);
  const double version = 2.03;
  std::memcpy(reinterpret_cast<char*>(&r) + offsetof(TSkPrRecord, Version), &version, sizeof version);
}

double GetSkPrTal(const TSkPrRecord& r, int person, int plads) {
  if (person != 1 && person != 2) ThrowRangeError("result record person ", person);
  if (plads < 0 || plads >= cSkPrPersonTal) ThrowRangeError("result record place ", plads);
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(&r) + offsetof(TSkPrRecord, Person) +
                      (person - 1) * sizeof(TSkPrPerson) + plads * sizeof(double),
              sizeof v);
  return v;
}

// ---- TSkPrObj ----

TSkPrObj::TSkPrObj() { std::memset(&Record, 0, sizeof Record); }

TSkPrObj::TSkPrObj(TStrmDskObj& s) : TPrvdBaseObj(s) { s.Read(&Record, sizeof Record); }

void TSkPrObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(&Record, sizeof Record);
}

void TSkPrObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TSkPrObj>(dest).Record = Record;
}

std::unique_ptr<TObjBase> TSkPrObj::CreateCopy() const {
  auto c = std::make_unique<TSkPrObj>();
  CopyTo(*c);
  return c;
}

void TSkPrObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  ObjWriteLine(f, std::string(indent + 3u, ' ') + "SkPrObj-udskrift ikke implementeret");
}

// ---- TPrvdSkPrObj ----

TPrvdSkPrObj::TPrvdSkPrObj() : FSkPr(std::make_unique<TSkPrObj>()) {
  SetBookMarkStr(cSkPrBlokNavn);
  Version = 0;
}

TPrvdSkPrObj::TPrvdSkPrObj(TStrmDskObj& s) : TPrvdDataBlockObj(s), FSkPr(s.ReadNextIDAs<TSkPrObj>(cIdSkPr)) {}

void TPrvdSkPrObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  FSkPr->Save(s);
}

void TPrvdSkPrObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdSkPrObj>(dest);
  d.FSkPr = std::unique_ptr<TSkPrObj>(static_cast<TSkPrObj*>(FSkPr->CreateCopy().release()));
}

std::unique_ptr<TObjBase> TPrvdSkPrObj::CreateCopy() const {
  auto c = std::make_unique<TPrvdSkPrObj>();
  CopyTo(*c);
  return c;
}

void TPrvdSkPrObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(f, indent);
  const uint8_t in = static_cast<uint8_t>(indent + 3);
  ObjWriteLine(f, std::string(in, ' ') + "SKPROBJ");
  FSkPr->WriteToText(f, in);
}

bool WriteSkPrBlock(const std::string& fileName, TPrvdSkPrObj& block) {
  // The caller has just saved the customer: a missing file is a failure, never a new file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return false;
  TPrivDataObj container;
  return container.SaveBlock(fileName, false, block, true);
}
