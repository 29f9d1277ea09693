// The record-stream class of every customer container: it re-creates the container's own block
// classes from their class ids and asks the registered loaders for every other id.
#pragma once

#include <cstdint>
#include <memory>

#include "base/objlist.h"
#include "base/strmdsk.h"

// The container's own block classes (ids 8010-8100) read by their load constructors; nullptr for
// other ids.
std::unique_ptr<TObjStrmBase> CreateContainerObj(uint16_t id, TStrmDskObj& s);

class TPrvdObjLoad;

class TPrvdStrmObj : public TStrmDskObj {
public:
  // Customer and list files are read and written in large pieces: on a network folder every
  // system call is a round trip.
  TPrvdStrmObj() { BufSize = 65535; }
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override;

private:
  // The loader that made the last object of an id, while the loader list stands as it was: the
  // tables asked before it answer by the id alone, so it is asked first for the next object of
  // that id (a block holds its fields by the hundred).
  struct TLoaderHit {
    uint16_t Id = 0;
    uint64_t Generation = 0;
    TPrvdObjLoad* Loader = nullptr;
  };
  TLoaderHit Hits[16];
};

// Re-creates the objects of some class ids from a stream; nullptr for ids that are not its own.
class TPrvdObjLoad : public TObjBase {
public:
  const char* ClassName() const override { return "TPrvdObjLoad"; }
  // A loader answers by the class id alone: the same id, the same class (or none).
  virtual std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) {
    (void)classId;
    (void)stream;
    return nullptr;
  }
  // Appends this loader (made with new) to the loader list, which owns it from then on.
  int32_t Register();
};

class TPrvdLoadListObj : public TObjBase {
public:
  TPrvdLoadListObj();
  const char* ClassName() const override { return "TPrvdLoadListObj"; }
  int32_t Add(TPrvdObjLoad* loader);  // takes ownership
  uint16_t GetCount() const;
  TPrvdObjLoad* GetLoader(int32_t index) const;

private:
  std::unique_ptr<TObjList> Loaders;
};

// The program's loader list; nullptr until CreateLoaderList.
TPrvdLoadListObj* PrvdLoaders();
void CreateLoaderList();
void FreeLoaderList();
// Moves whenever the classes the customer stream knows may change (a list made, freed, swapped or
// given a loader): what was judged of a file's records holds only while it stands still.
uint64_t PrvdLoaderGeneration();

// Creates the loader list for a scope and frees it again (tests and tools).
class TPrvdLoaderScope {
public:
  TPrvdLoaderScope() { CreateLoaderList(); }
  ~TPrvdLoaderScope() { FreeLoaderList(); }
  TPrvdLoaderScope(const TPrvdLoaderScope&) = delete;
  TPrvdLoaderScope& operator=(const TPrvdLoaderScope&) = delete;
};

// A fresh loader list for a scope, the previous one (or none) back after it: last year's classes
// read one file while the program's own list stays as it was.
class TPrvdLoaderSwap {
public:
  TPrvdLoaderSwap();
  ~TPrvdLoaderSwap();
  TPrvdLoaderSwap(const TPrvdLoaderSwap&) = delete;
  TPrvdLoaderSwap& operator=(const TPrvdLoaderSwap&) = delete;

private:
  std::unique_ptr<TPrvdLoadListObj> Saved;
};
