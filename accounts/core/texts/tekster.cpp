// The old store of named texts.
#include "accounts/core/texts/tekster.h"

#include "data/privdata.h"

TTeksterObj::TTeksterObj() : Tekster(std::make_unique<TObjStringList>()) {}

TTeksterObj::TTeksterObj(TStrmDskObj& s) : TObjStrmBase(s) { Tekster = s.ReadNextIDAs<TObjStringList>(111); }

TTeksterObj::~TTeksterObj() {
  if (Tekster) Tekster->Clear(true);
}

void TTeksterObj::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  Tekster->Save(s);
}

void TTeksterObj::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TTeksterObj>(dest);
  if (&d == this) return;
  std::unique_ptr<TObjStringList> copy(static_cast<TObjStringList*>(Tekster->CreateCopy().release()));
  d.Tekster->Clear(true);
  d.Tekster = std::move(copy);
}

std::unique_ptr<TObjBase> TTeksterObj::CreateCopy() const {
  auto c = std::make_unique<TTeksterObj>();
  CopyTo(*c);
  return c;
}

bool TTeksterObj::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  return Tekster->IsEqual(static_cast<const TTeksterObj&>(*obj).Tekster.get());
}

std::unique_ptr<TObjStrmBase> TTeksterObjLoad::CreateObjById(uint16_t id) {
  if (auto o = TStrmDskObj::CreateObjById(id)) return o;
  if (id == cIdTekster) return std::make_unique<TTeksterObj>(*this);
  return nullptr;
}

bool LoadTeksterFromFile(const std::string& fileName, std::unique_ptr<TTeksterObj>& obj) {
  obj.reset();
  TTeksterObjLoad s;
  s.BufSize = 1024;
  s.OpenReadOnly(fileName);
  TStreamCloser closer(s);
  TPrivDataObj::ReadUserStr(s);  // any header will do
  try {
    obj = s.ReadNextIDAs<TTeksterObj>(cIdTekster);
  } catch (const Exception&) {
    obj.reset();
    return false;
  }
  return true;
}

bool SaveTeksterToFile(const std::string& fileName, const TTeksterObj& obj) {
  return WriteStreamObjectFile<TTeksterObjLoad>(fileName, cTeksterHeader, obj, "Fejl under skrivning af tekster til disk !");
}
