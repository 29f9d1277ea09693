// The round trip of one customer-file block kind under the fuzzer: any bytes read as that block's
// record either are rejected with the reader's error, or save and load back to the same bytes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/strmdsk.h"
#include "data/prvdhead.h"
#include "common/tempenv.h"

struct TBlockFuzzKind {
  const char* FolderStem;  // of the run's folder, e.g. "kvfuzzzedi"
  std::function<std::unique_ptr<TObjStrmBase>(uint16_t id, TStrmDskObj& strm)> CreateObj;
  std::function<bool(const TObjStrmBase& obj)> IsBlock;
  // May be empty; gets the object read, as the program would have it before saving.
  std::function<void(TObjStrmBase& obj)> BeforeSave;
};

namespace blockfuzz {

class TFuzzStrm : public TStrmDskObj {
public:
  explicit TFuzzStrm(const TBlockFuzzKind& kind) : Kind(kind) {}
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override {
    if (auto o = TStrmDskObj::CreateObjById(id)) return o;
    return Kind.CreateObj(id, *this);
  }

private:
  const TBlockFuzzKind& Kind;
};

inline std::string Folder(const char* stem) {
  static const TTempDir dir(stem, MemoryTempBase());
  return dir.Path.string();
}

inline std::string Header() {
  std::string h = std::string("\x09") + "DSTRMHEAD" + std::string("\x64\x00", 2) + '\0';
  h.resize(268, '\0');
  return h;
}

inline std::unique_ptr<TObjStrmBase> Load(const TBlockFuzzKind& kind, const std::string& body) {
  const std::string path = Folder(kind.FolderStem) + "/in.dat";
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const std::string all = Header() + body;
    f.write(all.data(), static_cast<std::streamsize>(all.size()));
  }
  TFuzzStrm s(kind);
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  return s.ReadNext();
}

inline std::string Saved(const TBlockFuzzKind& kind, const TObjStrmBase& obj) {
  const std::string path = Folder(kind.FolderStem) + "/out.dat";
  {
    TFuzzStrm s(kind);
    s.OpenWriteStrm(path);
    s.WriteHeaderStr("");
    obj.Save(s);
    s.CloseStrm();
  }
  std::ifstream f(path, std::ios::binary);
  std::string all{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  int32_t tail = 0;
  std::memcpy(&tail, all.data() + all.size() - 4, 4);
  return all.substr(268, static_cast<std::size_t>(tail) - 268);
}

}  // namespace blockfuzz

inline int FuzzBlockRoundTrip(const TBlockFuzzKind& kind, const std::string& body) {
  std::unique_ptr<TObjStrmBase> obj;
  try {
    obj = blockfuzz::Load(kind, body);
  } catch (const Exception&) {
    return 0;
  }
  if (!obj || !kind.IsBlock(*obj)) return 0;
  if (kind.BeforeSave) kind.BeforeSave(*obj);
  const std::string once = blockfuzz::Saved(kind, *obj);
  std::unique_ptr<TObjStrmBase> back;
  try {
    back = blockfuzz::Load(kind, once);
  } catch (const Exception&) {
    std::abort();  // what this system writes, it reads
  }
  if (!back || blockfuzz::Saved(kind, *back) != once) std::abort();
  return 0;
}
