// Serial-number comment and carry-over bookkeeping blocks.
#include "data/prvdlbnr.h"

namespace {

const char* const OverfoerselLabels[6] = {"SidsteAar       =", "ForrigeAar      =",
                                          "SidsteZedi      =", "SidsteVirk      =",
                                          "SidstePR        =", "SidsteVP        ="};

}  // namespace

TPrvdLbnrKommentarObj::TPrvdLbnrKommentarObj() : Kommentar(std::make_unique<TObjShortString>()) {
  SetBookMarkStr("LBNRKOMMENTAR");
}

TPrvdLbnrKommentarObj::TPrvdLbnrKommentarObj(TStrmDskObj& stream)
    : TPrvdDataBlockObj(stream), Kommentar(stream.ReadNextIDAs<TObjShortString>(107)) {}

void TPrvdLbnrKommentarObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  Kommentar->Save(stream);
}

void TPrvdLbnrKommentarObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  Kommentar->CopyTo(*CastDest<TPrvdLbnrKommentarObj>(dest).Kommentar);
}

std::unique_ptr<TObjBase> TPrvdLbnrKommentarObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdLbnrKommentarObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdLbnrKommentarObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent + 3) + "Kommentar       =" + Kommentar->GetValue());
}

TPrvdOverfoerselObj::TPrvdOverfoerselObj() {
  SetBookMarkStr("OVERFOERSEL");
  for (auto* f : Fields) *f = std::make_unique<TObjShortString>();
}

TPrvdOverfoerselObj::TPrvdOverfoerselObj(TStrmDskObj& stream) : TPrvdDataBlockObj(stream) {
  for (auto* f : Fields) *f = stream.ReadNextIDAs<TObjShortString>(107);
}

void TPrvdOverfoerselObj::Save(TStrmDskObj& stream) const {
  TPrvdDataBlockObj::Save(stream);
  for (auto* f : Fields) (*f)->Save(stream);
}

void TPrvdOverfoerselObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdOverfoerselObj>(dest);
  for (int i = 0; i < 6; ++i) (*Fields[i])->CopyTo(**d.Fields[i]);
}

std::unique_ptr<TObjBase> TPrvdOverfoerselObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdOverfoerselObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdOverfoerselObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(textFile, indent);
  for (int i = 0; i < 6; ++i)
    ObjWriteLine(textFile, ObjSpaces(indent + 3) + OverfoerselLabels[i] + (*Fields[i])->GetValue());
}

std::unique_ptr<TPrvdLbnrKommentarObj> LoadLbnrKommentarFromFile(const std::string& fileName) {
  return LoadBlockAs<TPrvdLbnrKommentarObj>(fileName, "LBNRKOMMENTAR");
}

bool SaveLbnrKommentarToFile(const std::string& fileName, TPrvdLbnrKommentarObj& block) {
  return SaveBlockToFile(fileName, block);
}

std::unique_ptr<TPrvdOverfoerselObj> LoadOverfoerselFromFile(const std::string& fileName) {
  return LoadBlockAs<TPrvdOverfoerselObj>(fileName, "OVERFOERSEL");
}

std::unique_ptr<TPrvdOverfoerselObj> LoadOverfoerselOrNew(const std::string& fileName) {
  std::unique_ptr<TPrvdOverfoerselObj> blok;
  try {
    blok = LoadOverfoerselFromFile(fileName);
  } catch (const std::exception&) {
    blok.reset();
  }
  return blok ? std::move(blok) : std::make_unique<TPrvdOverfoerselObj>();
}

bool SaveOverfoerselToFile(const std::string& fileName, TPrvdOverfoerselObj& block) {
  return SaveBlockToFile(fileName, block);
}
