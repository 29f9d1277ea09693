// The business block: its three classes, their loader and the block's file routines.
#include "data/virkkunde.h"

#include <cstring>

#include "base/strmdsk.h"
#include "data/prvdhead.h"

namespace {

void Linje(std::ostream& out, uint8_t indent, const std::string& text) {
  ObjWriteLine(out, ObjSpaces(indent + 3) + text);
}

void CheckRecSize(int recSize) {
  if (recSize != cVirkRecSize && recSize != cVirkRec2008Size)
    throw ERangeError("Virksomhedspost på " + std::to_string(recSize) + " byte");
}

}  // namespace

// ---- TVVirkObj ----

TVVirkObj::TVVirkObj(int recSize) {
  CheckRecSize(recSize);
  Rec.assign(static_cast<std::size_t>(recSize), 0);
}

TVVirkObj::TVVirkObj(TStrmDskObj& s, int recSize) : TPrvdBaseObj(s) {
  CheckRecSize(recSize);
  Rec.assign(static_cast<std::size_t>(recSize), 0);
  s.Read(Rec.data(), recSize);
}

void TVVirkObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(Rec.data(), static_cast<int32_t>(Rec.size()));
}

void TVVirkObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TVVirkObj>(dest).Rec = Rec;
}

std::unique_ptr<TObjBase> TVVirkObj::CreateCopy() const {
  auto c = std::make_unique<TVVirkObj>(RecSize());
  CopyTo(*c);
  return c;
}

void TVVirkObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(textFile, indent);
  Linje(textFile, indent, "VirkRec-udskrift ikke implementeret");
}

void TVVirkObj::SetRecord(const TVirkRecord& r) {
  Rec.assign(static_cast<std::size_t>(cVirkRecSize), 0);
  std::memcpy(Rec.data(), &r, sizeof r);
}

void TVVirkObj::SetRecord(const TVirkRecord2008& r) {
  Rec.assign(static_cast<std::size_t>(cVirkRec2008Size), 0);
  std::memcpy(Rec.data(), &r, sizeof r);
}

void TVVirkObj::GetRecord(TVirkRecord& r) const {
  if (RecSize() != cVirkRecSize) throw ERangeError("Virksomheden er ikke en 2009-post");
  std::memcpy(&r, Rec.data(), sizeof r);
}

void TVVirkObj::GetRecord(TVirkRecord2008& r) const {
  if (RecSize() != cVirkRec2008Size) throw ERangeError("Virksomheden er ikke en 2008-post");
  std::memcpy(&r, Rec.data(), sizeof r);
}

uint8_t TVVirkObj::DriftPerson() const { return Rec[offsetof(TVirkRecord, DriftPerson)]; }

// ---- TVKundeObj ----

TVKundeObj::TVKundeObj() { std::memset(&Rec, 0, sizeof Rec); }

TVKundeObj::TVKundeObj(TStrmDskObj& s) : TPrvdBaseObj(s) { s.Read(&Rec, sizeof Rec); }

void TVKundeObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  s.Write(&Rec, sizeof Rec);
}

void TVKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  CastDest<TVKundeObj>(dest).Rec = Rec;
}

std::unique_ptr<TObjBase> TVKundeObj::CreateCopy() const {
  auto c = std::make_unique<TVKundeObj>();
  CopyTo(*c);
  return c;
}

void TVKundeObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(textFile, indent);
  Linje(textFile, indent, "KundeRec-udskrift ikke implementeret");
}

// ---- TPrvdVirkKundeObj ----

TPrvdVirkKundeObj::TPrvdVirkKundeObj()
    : Kunde(std::make_unique<TVKundeObj>()), VirkListe(std::make_unique<TObjList>()) {
  SetBookMarkStr(cVirkKundeBlokNavn);
}

TPrvdVirkKundeObj::TPrvdVirkKundeObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  Kunde = s.ReadNextIDAs<TVKundeObj>(cIdVKunde);
  VirkListe = s.ReadNextIDAs<TObjList>(105);
  if (VirkListe->GetCount() > cMaxVirk)
    throw EVirkKundeFejl("Virksomhedsdata med " + std::to_string(VirkListe->GetCount()) +
                         " virksomheder; højst " + std::to_string(cMaxVirk) + " kan læses");
  for (int i = 0; i < VirkListe->GetCount(); ++i) {
    auto* v = dynamic_cast<TVVirkObj*>(VirkListe->GetItem(i));
    if (!v) throw ESDIdWrong("TPrvdVirkKundeObj: ID wrong", static_cast<int32_t>(cIdVVirk));
    const uint8_t p = v->DriftPerson();
    if (p != 1 && p != 2)
      throw EVirkKundeFejl("Virksomhed " + std::to_string(i + 1) + " drives af person " + std::to_string(p) +
                           "; kun person 1 og 2 kan læses");
  }
}

void TPrvdVirkKundeObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  Kunde->Save(s);
  VirkListe->Save(s);
}

void TPrvdVirkKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdVirkKundeObj>(dest);
  d.Kunde.reset(static_cast<TVKundeObj*>(Kunde->CreateCopy().release()));
  d.VirkListe.reset(static_cast<TObjList*>(VirkListe->CreateCopy().release()));
}

std::unique_ptr<TObjBase> TPrvdVirkKundeObj::CreateCopy() const {
  auto c = std::make_unique<TPrvdVirkKundeObj>();
  CopyTo(*c);
  return c;
}

void TPrvdVirkKundeObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(textFile, indent);
  const uint8_t in = static_cast<uint8_t>(indent + 3);
  Linje(textFile, indent, "KUNDEOBJ");
  Kunde->WriteToText(textFile, in);
  Linje(textFile, indent, "VIRKLIST");
  VirkListe->WriteToText(textFile, in);
}

TVVirkObj* TPrvdVirkKundeObj::GetVirk(int index) const {
  if (index < 0 || index >= GetVirkCount()) return nullptr;
  return static_cast<TVVirkObj*>(VirkListe->GetItem(index));
}

void TPrvdVirkKundeObj::AddVirk(std::unique_ptr<TVVirkObj> virk) {
  if (GetVirkCount() >= cMaxVirk) throw ERangeError("Højst " + std::to_string(cMaxVirk) + " virksomheder");
  VirkListe->Add(virk.release());
}

void TPrvdVirkKundeObj::SetRecords(const TVirkKundeRecord& kunde, std::span<const TVirkRecord> virk) {
  if (virk.size() > static_cast<std::size_t>(cMaxVirk))
    throw ERangeError("Højst " + std::to_string(cMaxVirk) + " virksomheder");
  Kunde->SetRecord(kunde);
  VirkListe->Clear(true);
  for (const TVirkRecord& r : virk) {
    auto v = std::make_unique<TVVirkObj>();
    v->SetRecord(r);
    VirkListe->Add(v.release());
  }
}

void TPrvdVirkKundeObj::GetRecords(TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk) const {
  Kunde->GetRecord(kunde);
  virk.assign(static_cast<std::size_t>(GetVirkCount()), TVirkRecord{});
  for (int i = 0; i < GetVirkCount(); ++i) GetVirk(i)->GetRecord(virk[static_cast<std::size_t>(i)]);
}

void TPrvdVirkKundeObj::GetRecords(TVirkKundeRecord& kunde, std::vector<TVirkRecord2008>& virk) const {
  Kunde->GetRecord(kunde);
  virk.assign(static_cast<std::size_t>(GetVirkCount()), TVirkRecord2008{});
  for (int i = 0; i < GetVirkCount(); ++i) GetVirk(i)->GetRecord(virk[static_cast<std::size_t>(i)]);
}

// ---- Loader and file routines ----

std::unique_ptr<TObjStrmBase> TVObjLoad::CreateObj(uint16_t classId, TStrmDskObj& stream) {
  if (auto o = TPrvdObjLoad::CreateObj(classId, stream)) return o;
  switch (classId) {
    case cIdVVirk: return std::make_unique<TVVirkObj>(stream, RecSize);
    case cIdVKunde: return std::make_unique<TVKundeObj>(stream);
    case cIdPrvdVirkKunde: return std::make_unique<TPrvdVirkKundeObj>(stream);
    default: return nullptr;
  }
}

std::unique_ptr<TPrvdVirkKundeObj> LoadVirkKundeFromFile(const std::string& fileName) {
  TPrivDataObj access;
  std::unique_ptr<TObjStrmBase> obj = access.LoadBlock(fileName, cVirkKundeBlokNavn);
  if (!obj && !access.HeaderValid) {
    TPrvdStrmObj s;
    const TPrvdLayout layout = ReadHeaderLayout(s.ReadFileHeaderStr(fileName));
    const std::string& item = layout.Items[BlockKindVirk];
    if (layout.Unreadable[BlockKindVirk])
      throw EVirkKundeVersion(fileName + " er beskadiget: blokken " + cVirkKundeBlokNavn +
                              " har et ugyldigt versionsnummer (\"" + item + "\")");
    if (layout.Newer)
      throw EVirkKundeVersion(fileName + ": Virksomhedsdata er fundet i version " +
                              (item.empty() ? std::to_string(access.BlockVersion) : item) +
                              ", og understøttes ikke af denne version af Virksomhedsmodulet (filen er gemt af en "
                              "nyere version af programmet).");
    throw EVirkKundeVersion(fileName + " er ikke en gyldig kundefil");
  }
  if (!obj) return nullptr;
  auto* typed = dynamic_cast<TPrvdVirkKundeObj*>(obj.get());
  if (!typed) throw ESDIdWrong("LoadBlock: ID wrong:" + std::string(cVirkKundeBlokNavn), static_cast<int32_t>(obj->GetClassId()));
  obj.release();
  return std::unique_ptr<TPrvdVirkKundeObj>(typed);
}

bool SaveVirkKundeToFile(const std::string& fileName, TPrvdVirkKundeObj& blok) {
  return SaveBlockToFile(fileName, blok);
}
