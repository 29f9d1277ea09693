// Loss blocks: load, save, copy, fill and the file routines.
#include "data/underskud.h"

#include <cstring>

#include "base/strmdsk.h"
#include "data/feltcelle.h"

namespace {
constexpr const char* cProgId = "KVSKAT2009";
constexpr uint16_t cProgVersion = 203;

void CheckRaekke(int raekke, int person, int kolonne) {
  if (raekke < 1 || raekke > cUnderskudRaekker) throw ERangeError("Række uden for 1..10: " + std::to_string(raekke));
  CheckPersonKolonne(person, kolonne);
}
}  // namespace

TPrvdUnderskudObj::TPrvdUnderskudObj() { SetBookMarkStr(cUnderskudBlokNavn); }

TPrvdUnderskudObj::TPrvdUnderskudObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) { s.Read(&Record, sizeof Record); }

void TPrvdUnderskudObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  s.Write(&Record, sizeof Record);
}

void TPrvdUnderskudObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  CastDest<TPrvdUnderskudObj>(dest).Record = Record;
}

void TPrvdUnderskudObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(f, indent);
  ObjWriteLine(f, ObjSpaces(indent + 3) + DumpLabel());
}

double TPrvdUnderskudObj::GetBeloeb(int raekke, int person, int kolonne) const {
  CheckRaekke(raekke, person, kolonne);
  return Record.Beloeb[raekke - 1][person - 1][kolonne - 1];
}

void TPrvdUnderskudObj::SetBeloeb(int raekke, int person, int kolonne, double v) {
  CheckRaekke(raekke, person, kolonne);
  Record.Beloeb[raekke - 1][person - 1][kolonne - 1] = v;
}

std::unique_ptr<TObjBase> TPrvdUnderskudObjNext::CreateCopy() const {
  auto c = std::make_unique<TPrvdUnderskudObjNext>();
  CopyTo(*c);
  return c;
}

std::unique_ptr<TObjBase> TPrvdUnderskudObjPrev::CreateCopy() const {
  std::unique_ptr<TPrvdUnderskudObjPrev> c(new TPrvdUnderskudObjPrev());
  CopyTo(*c);
  return c;
}

void TPrvdUnderskudObjPrev::Save(TStrmDskObj&) const {
  throw Exception("TPrvdUnderskudObjPrev.Save: underskud fra sidste år skrives ikke af dette program");
}

void FillUnderskudBlok(TPrvdUnderskudObjNext& blok, const double (&raekker)[cUnderskudGemteRaekker * 4]) {
  auto& r = blok.Record;
  std::memset(r.ProgId, 0, sizeof r.ProgId);
  std::memcpy(r.ProgId, cProgId, sizeof r.ProgId);  // the identification cut to 8 characters
  r.ProgIdLen = sizeof r.ProgId;
  r.ProgVersion = cProgVersion;
  std::memcpy(r.Beloeb, raekker, sizeof raekker);
}
