// Helpers of the tax data model tests: a private folder, a stream that knows the model's
// classes, record bytes of an object, and save-then-load.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "base/objlist.h"
#include "base/strmdsk.h"
#include "data/prvdhead.h"
#include "data/sobjload.h"
#include "common/strmrecord.h"
#include "common/tempenv.h"

// A record stream that re-creates the model's classes.
class TModelStrm : public TStrmDskObj {
public:
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override {
    if (auto o = TStrmDskObj::CreateObjById(id)) return o;
    return CreateSObj(id, *this);
  }
};

// Sets the layout version load constructors read, and puts the old one back.
class TBlockVersionScope {
public:
  explicit TBlockVersionScope(uint16_t v) : Old(GetLastBlockVersion()) { SetLastBlockVersion(v); }
  ~TBlockVersionScope() { SetLastBlockVersion(Old); }

private:
  uint16_t Old;
};

// A file of record bytes after a hand-made header, in dir.
inline std::string BodyFile(const TTempDir& dir, const std::string& body) {
  const std::string path = dir.File("body.dat");
  std::string h = std::string("\x09") + "DSTRMHEAD" + std::string("\x64\x00", 2) + '\0';
  h.resize(268, '\0');
  WriteFileBytes(path, h + body);
  return path;
}

// Loads one object from record bytes (after a hand-made header).
inline std::unique_ptr<TObjStrmBase> LoadRecord(const std::string& body) {
  TTempDir dir;
  const std::string path = BodyFile(dir, body);
  TModelStrm s;
  s.OpenReadOnly(path);
  s.ReadHeaderStr();
  return s.ReadNext();
}

template <class T>
std::unique_ptr<T> LoadAs(const std::string& body) {
  auto o = LoadRecord(body);
  auto* t = dynamic_cast<T*>(o.get());
  if (!t) return nullptr;
  o.release();
  return std::unique_ptr<T>(t);
}

template <class T>
std::unique_ptr<T> SaveLoad(const T& obj) {
  return LoadAs<T>(RecordOf(obj));
}

inline std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string ShortRec(const std::string& bytes) {
  return Le16(107) + static_cast<char>(bytes.size()) + bytes;
}

// Removes and frees one item of a list (Delete leaves the item to the caller).
inline void FreeAt(TObjList& l, int i) {
  delete l.GetItem(i);
  l.Delete(i);
}
