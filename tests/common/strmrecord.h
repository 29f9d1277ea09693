// The bytes one object saves in a record-stream file, without the file's header and tail; and a
// record written as the bytes it holds.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "base/objbase.h"
#include "base/strmdsk.h"
#include "common/tempenv.h"

class TRaaBlok : public TObjStrmBase {
public:
  explicit TRaaBlok(std::string bytes) : Bytes(std::move(bytes)) {}
  const char* ClassName() const override { return "TRaaBlok"; }
  void Save(TStrmDskObj& s) const override { s.Write(Bytes.data(), static_cast<int32_t>(Bytes.size())); }
  std::string Bytes;
};

inline std::string RecordOf(const TObjStrmBase& obj) {
  TTempDir dir;
  const std::string path = dir.File("rec.dat");
  {
    TStrmDskObj s;
    s.BufSize = 4096;
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("TEST");
    obj.Save(s);
    s.CloseStrm();
  }
  const std::string all = ReadFileBytes(path);
  int32_t tailPos = 0;
  std::memcpy(&tailPos, all.data() + all.size() - 4, 4);
  return all.substr(sizeof(TStrmHeadRec), static_cast<size_t>(tailPos) - sizeof(TStrmHeadRec));
}
