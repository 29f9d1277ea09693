// The customer-container stream: library classes, the container's block classes, then the loaders.
#include "data/prvdstrm.h"

#include <iterator>

#include "base/exception.h"
#include "data/kundelist.h"
#include "data/privdata.h"
#include "data/prvdlbnr.h"
#include "data/prvdopr.h"
#include "data/stamdata.h"

namespace {

std::unique_ptr<TPrvdLoadListObj> LoaderList;
uint64_t LoaderGeneration = 0;

}  // namespace

std::unique_ptr<TObjStrmBase> CreateContainerObj(uint16_t id, TStrmDskObj& s) {
  switch (id) {
    case 8010: return std::make_unique<TPrvdBaseObj>(s);
    case 8020: return std::make_unique<TPrvdDataBlockObj>(s);
    case 8030: return std::make_unique<TPrvdStamdataObj>(s);
    case 8040: return std::make_unique<TPrvdOprObj>(s);
    case 8050: return std::make_unique<TPrvdOprListObj>(s);
    case 8060: return std::make_unique<TPrvdKundeBlockObj>(s);
    case 8070: return std::make_unique<TPrvdLandeObj>(s);
    case 8080: return std::make_unique<TPrvdLandeListObj>(s);
    case 8090: return std::make_unique<TPrvdLbnrKommentarObj>(s);
    case 8100: return std::make_unique<TPrvdOverfoerselObj>(s);
    default: return nullptr;
  }
}

std::unique_ptr<TObjStrmBase> TPrvdStrmObj::CreateObjById(uint16_t id) {
  TLoaderHit& hit = Hits[id % std::size(Hits)];
  if (hit.Loader && hit.Id == id && hit.Generation == LoaderGeneration)
    if (auto obj = hit.Loader->CreateObj(id, *this)) return obj;
  if (auto obj = TStrmDskObj::CreateObjById(id)) return obj;
  if (auto obj = CreateContainerObj(id, *this)) return obj;
  if (LoaderList) {
    for (int32_t i = 0; i < LoaderList->GetCount(); ++i) {
      TPrvdObjLoad* loader = LoaderList->GetLoader(i);
      if (auto obj = loader->CreateObj(id, *this)) {
        hit = {id, LoaderGeneration, loader};
        return obj;
      }
    }
  }
  return nullptr;
}

int32_t TPrvdObjLoad::Register() {
  KV_REQUIRE(LoaderList, "the loader list is created before loaders register");
  return LoaderList->Add(this);
}

TPrvdLoadListObj::TPrvdLoadListObj() : Loaders(std::make_unique<TObjList>()) {}

int32_t TPrvdLoadListObj::Add(TPrvdObjLoad* loader) {
  ++LoaderGeneration;
  return Loaders->Add(loader);
}

uint16_t TPrvdLoadListObj::GetCount() const {
  const int32_t n = Loaders->GetCount();
  if (n > 65535) throw ERangeError("TPrvdLoadListObj.GetCount");
  return static_cast<uint16_t>(n);
}

TPrvdObjLoad* TPrvdLoadListObj::GetLoader(int32_t index) const {
  return static_cast<TPrvdObjLoad*>(Loaders->GetItem(index));
}

TPrvdLoadListObj* PrvdLoaders() { return LoaderList.get(); }
void CreateLoaderList() {
  ++LoaderGeneration;
  LoaderList = std::make_unique<TPrvdLoadListObj>();
}
void FreeLoaderList() {
  ++LoaderGeneration;
  LoaderList.reset();
}
uint64_t PrvdLoaderGeneration() { return LoaderGeneration; }

TPrvdLoaderSwap::TPrvdLoaderSwap() : Saved(std::move(LoaderList)) { CreateLoaderList(); }
TPrvdLoaderSwap::~TPrvdLoaderSwap() {
  ++LoaderGeneration;
  LoaderList = std::move(Saved);
}
