// Any bytes after the first read as a business block record (the first byte's low bit picks the
// 2009 or the 2008 business layout): the reader rejects damage and blocks the module cannot hold
// with its errors, and a block it accepts saves and loads back to the same bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/exception.h"
#include "base/strmdsk.h"
#include "data/prvdhead.h"
#include "data/virkkunde.h"

namespace {

int gRecSize = cVirkRecSize;

class TFuzzStrm : public TStrmDskObj {
public:
  TVObjLoad Loader{gRecSize};
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override {
    if (auto o = TStrmDskObj::CreateObjById(id)) return o;
    return Loader.CreateObj(id, *this);
  }
};

struct TFolder {
  std::string Path;
  ~TFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

const std::string& Folder() {
  static const TFolder dir{[] {
    // Memory-backed when there is one: every run writes two small files.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string t = (base / "kvfuzzvirkXXXXXX").string();
    return std::string(mkdtemp(t.data()));
  }()};
  return dir.Path;
}

std::string Header() {
  std::string h = std::string("\x09") + "DSTRMHEAD" + std::string("\x64\x00", 2) + '\0';
  h.resize(268, '\0');
  return h;
}

std::unique_ptr<TObjStrmBase> Load(const std::string& body) {
  const std::string path = Folder() + "/in.dat";
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    const std::string all = Header() + body;
    f.write(all.data(), static_cast<std::streamsize>(all.size()));
  }
  TFuzzStrm s;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  return s.ReadNext();
}

std::string Saved(const TObjStrmBase& obj) {
  const std::string path = Folder() + "/out.dat";
  {
    TFuzzStrm s;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  gRecSize = data[0] % 2 ? cVirkRec2008Size : cVirkRecSize;
  SetLastBlockVersion(100);
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  std::unique_ptr<TObjStrmBase> obj;
  try {
    obj = Load(body);
  } catch (const Exception&) {
    return 0;
  }
  if (!obj || !dynamic_cast<TPrvdVirkKundeObj*>(obj.get())) return 0;
  const std::string once = Saved(*obj);
  std::unique_ptr<TObjStrmBase> back;
  try {
    back = Load(once);
  } catch (const Exception&) {
    std::abort();  // what this system writes, it reads
  }
  if (!back || Saved(*back) != once) std::abort();
  return 0;
}
