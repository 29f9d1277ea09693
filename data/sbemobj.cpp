// Remarks, representative and stored components record: load, save, copy and dump.
#include "data/sbemobj.h"

#include "base/strmdsk.h"

namespace {
void CheckLinje(int person, int linje) {
  CheckPerson(person);
  if (linje < 1 || linje > 4) throw ERangeError("Linje uden for 1..4: " + std::to_string(linje));
}

std::unique_ptr<TObjShortString> CopyText(const TObjShortString& t) {
  auto c = std::make_unique<TObjShortString>();
  t.CopyTo(*c);
  return c;
}
}  // namespace

// ---- TSBemObj ----
TSBemObj::TSBemObj() {
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < 4; ++l) {
      Bem[p][l] = std::make_unique<TObjShortString>();
      Arbg[p][l] = std::make_unique<TObjShortString>();
    }
}

TSBemObj::TSBemObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < 4; ++l) {
      Bem[p][l] = s.ReadNextIDOf<TObjShortString>(107);
      Arbg[p][l] = s.ReadNextIDOf<TObjShortString>(107);
    }
}

void TSBemObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < 4; ++l) {
      Bem[p][l]->Save(s);
      Arbg[p][l]->Save(s);
    }
}

void TSBemObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSBemObj>(dest);
  for (int p = 0; p < 2; ++p)
    for (int l = 0; l < 4; ++l) {
      d.Bem[p][l] = CopyText(*Bem[p][l]);
      d.Arbg[p][l] = CopyText(*Arbg[p][l]);
    }
}

std::unique_ptr<TObjBase> TSBemObj::CreateCopy() const {
  auto c = std::make_unique<TSBemObj>();
  CopyTo(*c);
  return c;
}

void TSBemObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  for (const char* kind : {"Bem(", "Arbg("}) {
    const auto& arr = kind[0] == 'B' ? Bem : Arbg;
    for (int p = 0; p < 2; ++p)
      for (int l = 0; l < 4; ++l)
        ObjWriteLine(f, SpcDumpLine(indent, std::string(kind) + std::to_string(p + 1) + "," + std::to_string(l + 1) +
                                                ")       =",
                                    arr[p][l]->GetValue()));
  }
}

TObjShortString& TSBemObj::GetBem(int person, int linje) const {
  CheckLinje(person, linje);
  return *Bem[person - 1][linje - 1];
}

TObjShortString& TSBemObj::GetArbg(int person, int linje) const {
  CheckLinje(person, linje);
  return *Arbg[person - 1][linje - 1];
}

void TSBemObj::ClearPerson(int person) {
  CheckPerson(person);
  for (int l = 0; l < 4; ++l) {
    Bem[person - 1][l]->SetValue("");
    Arbg[person - 1][l]->SetValue("");
  }
}

// ---- TSReprObj ----
TSReprObj::TSReprObj()
    : ReprName(std::make_unique<TObjShortString>()), ReprAdr1(std::make_unique<TObjShortString>()),
      ReprAdr2(std::make_unique<TObjShortString>()), ReprTlf(std::make_unique<TObjShortString>()) {}

TSReprObj::TSReprObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  ReprName = s.ReadNextIDOf<TObjShortString>(107);
  ReprAdr1 = s.ReadNextIDOf<TObjShortString>(107);
  ReprAdr2 = s.ReadNextIDOf<TObjShortString>(107);
  ReprTlf = s.ReadNextIDOf<TObjShortString>(107);
}

void TSReprObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  ReprName->Save(s);
  ReprAdr1->Save(s);
  ReprAdr2->Save(s);
  ReprTlf->Save(s);
}

void TSReprObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSReprObj>(dest);
  d.ReprName = CopyText(*ReprName);
  d.ReprAdr1 = CopyText(*ReprAdr1);
  d.ReprAdr2 = CopyText(*ReprAdr2);
  d.ReprTlf = CopyText(*ReprTlf);
}

std::unique_ptr<TObjBase> TSReprObj::CreateCopy() const {
  auto c = std::make_unique<TSReprObj>();
  CopyTo(*c);
  return c;
}

void TSReprObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  const std::pair<const char*, const TObjShortString*> items[] = {
      {"ReprName", ReprName.get()}, {"ReprAdr1", ReprAdr1.get()}, {"ReprAdr2", ReprAdr2.get()}, {"ReprTlf", ReprTlf.get()}};
  for (const auto& [label, text] : items) {
    ObjWriteLine(f, ObjSpaces(indent + 3) + label);
    text->WriteToText(f, indent + 3);
  }
}

void TSReprObj::Clear() {
  ReprName->SetValue("");
  ReprAdr1->SetValue("");
  ReprAdr2->SetValue("");
  ReprTlf->SetValue("");
}

// ---- TSUdlandObj ----
TSUdlandObj::TSUdlandObj() : Record(cUdlandRecSize, 0) {
  for (auto& l : Lines) l = std::make_unique<TSSpcFelt0Obj>();
}

TSUdlandObj::TSUdlandObj(TStrmDskObj& s) : TPrvdBaseObj(s), Record(cUdlandRecSize, 0) {
  s.Read(Record.data(), static_cast<int32_t>(Record.size()));
  for (auto& l : Lines) l = s.ReadNextIDAs<TSSpcFelt0Obj>(cIdSpcFelt0);
}

void TSUdlandObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(Record.data(), static_cast<int32_t>(Record.size()));
  for (const auto& l : Lines) l->Save(s);
}

void TSUdlandObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSUdlandObj>(dest);
  d.Record = Record;
  for (std::size_t i = 0; i < Lines.size(); ++i)
    CopyIntoPlace<TSSpcFelt0Obj>(*Lines[i], d.Lines[i]);
}

std::unique_ptr<TObjBase> TSUdlandObj::CreateCopy() const {
  auto c = std::make_unique<TSUdlandObj>();
  CopyTo(*c);
  return c;
}

void TSUdlandObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "UdlandType-udskrift ikke implementeret");
}

TSSpcFelt0Obj& TSUdlandObj::GetLines(int gruppe, int indeks, int liste) const {
  if (gruppe < 1 || gruppe > cUdlandGrupper || indeks < 1 || indeks > cUdlandIndeks || liste < 1 ||
      liste > cUdlandLister)
    throw ERangeError("Linjeliste uden for [1..18, 1..2, 1..5]");
  return *Lines[((gruppe - 1) * cUdlandIndeks + (indeks - 1)) * cUdlandLister + (liste - 1)];
}
