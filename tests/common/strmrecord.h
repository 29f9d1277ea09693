// The bytes one object saves in a record-stream file, without the file's header and tail.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "base/objbase.h"
#include "base/strmdsk.h"
#include "common/tempenv.h"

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
