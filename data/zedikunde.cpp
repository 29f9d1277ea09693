// The tax customer block and its customer object: load, save, copy, reset and the field copy.
#include "data/zedikunde.h"

#include <sstream>
#include <typeinfo>

#include "base/cp1252.h"
#include "base/fileutil.h"
#include "base/strmdsk.h"

namespace {

constexpr uint16_t cIdObjList = 105;

template <class T>
std::unique_ptr<T> CopyOf(const T& src) {
  return std::unique_ptr<T>(static_cast<T*>(src.CreateCopy().release()));
}

// A short string at a place of a property record, for the error text.
std::string EjendomTekst(const uint8_t* rec, std::size_t ofs, std::size_t maxLen) {
  std::size_t len = rec[ofs];
  if (len > maxLen) len = maxLen;
  return Cp1252ToUtf8(std::string(reinterpret_cast<const char*>(rec + ofs + 1), len));
}

constexpr std::size_t cEjdNrOfs = 2, cEjdNrLen = 6, cEjdAdrOfs = 11, cEjdAdrLen = 50;
constexpr std::size_t cEjdHovedLen = cEjdAdrOfs + 1 + cEjdAdrLen;

}  // namespace

// ---- TSKundeObj ----
TSKundeObj::TSKundeObj()
    : Kommentar(std::make_unique<TObjShortString>()), IndObj(std::make_unique<TSIndObj>()),
      BemObj(std::make_unique<TSBemObj>()), ReprObj(std::make_unique<TSReprObj>()) {}

TSKundeObj::TSKundeObj(TStrmDskObj& s) : TPrvdBaseObj(s) { ReadKundeMembers(*this, s); }

void TSKundeObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  Kommentar->Save(s);
  IndObj->Save(s);
  BemObj->Save(s);
  ReprObj->Save(s);
  WriteValue(s, Version);
  WriteValue(s, static_cast<uint8_t>(HeaderFlag1));
  WriteValue(s, static_cast<uint8_t>(AfhVirksomhedsmodul));
  WriteValue(s, static_cast<uint8_t>(HeaderFlag3));
  WriteValue(s, HeaderValue);
}

void TSKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TSKundeObj>(dest);
  d.Kommentar = CopyOf(*Kommentar);
  // The field list is copied into the one the destination has: a fresh one would build the
  // standard list only to throw it away.
  if (d.IndObj) IndObj->CopyTo(*d.IndObj);
  else d.IndObj = CopyOf(*IndObj);
  d.BemObj = CopyOf(*BemObj);
  d.ReprObj = CopyOf(*ReprObj);
  d.Version = Version;
  d.HeaderFlag1 = HeaderFlag1;
  d.AfhVirksomhedsmodul = AfhVirksomhedsmodul;
  d.HeaderFlag3 = HeaderFlag3;
  d.HeaderValue = HeaderValue;
}

std::unique_ptr<TObjBase> TSKundeObj::CreateCopy() const {
  auto c = std::make_unique<TSKundeObj>();
  CopyTo(*c);
  return c;
}

void TSKundeObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(f, indent);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "Kommentar       =" + Kommentar->GetValue());
  ObjWriteLine(f, ObjSpaces(indent + 3) + "IndObj");
  IndObj->WriteToText(f, indent + 5);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "BemObj");
  BemObj->WriteToText(f, indent + 5);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "ReprObj");
  ReprObj->WriteToText(f, indent + 5);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "Version         =" + std::to_string(Version));
}

// ---- TPrvdZediKundeObj ----
TPrvdZediKundeObj::TPrvdZediKundeObj()
    : KundeObj(std::make_unique<TSKundeObj>()), Ejendomme(std::make_unique<TObjList>()),
      VirkRegnskOplListe(std::make_unique<TObjList>()) {
  SetBookMarkStr(cZediKundeBlokNavn);
}

TPrvdZediKundeObj::TPrvdZediKundeObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  KundeObj = s.ReadNextIDAs<TSKundeObj>(cIdKunde);
  UdlandActive = ReadValue<uint8_t>(s) != 0;
  if (UdlandActive) UdlandObj = s.ReadNextIDAs<TSUdlandObj>(cIdUdland);
  ReadEjendomme(s);
  AfhRegnskabsmodul = ReadValue<uint8_t>(s) != 0;
  AfhVaerdipapirmodul = ReadValue<uint8_t>(s) != 0;
  NulstilEjendomme = true;
  try {
    VirkRegnskOplListe = s.ReadNextIDAs<TObjList>(cIdObjList);
  } catch (const ESDIdWrong&) {
    // Older files end the record before the list.
    VirkRegnskOplListe = std::make_unique<TObjList>();
    VirkRegnskOplListe->Add(new TSSpcVirkRegnskOplObj());
    return;
  } catch (const ESDReadError&) {
    // A record that ends right after the module links: the same older layout.
    if (s.BytesLeft() != 0) throw;
    VirkRegnskOplListe = std::make_unique<TObjList>();
    VirkRegnskOplListe->Add(new TSSpcVirkRegnskOplObj());
    return;
  }
  for (int i = 0; i < VirkRegnskOplListe->GetCount(); ++i)
    if (!dynamic_cast<TSSpcVirkRegnskOplObj*>(VirkRegnskOplListe->GetItem(i)))
      throw ESDIdWrong("TPrvdZediKundeObj: VirkRegnskOplListe holds another class", cIdSpcVirkRegnskOpl);
}

// Reads the property list item by item, so that a damaged property is named in the error.
void TPrvdZediKundeObj::ReadEjendomme(TStrmDskObj& s) {
  auto fail = [](const std::string& why) { throw EEjendomLoadError("Ejendomme kunne ikke indlæses" + why); };
  int16_t count = 0;
  try {
    if (ReadValue<uint16_t>(s) != cIdObjList) fail("");
    count = ReadValue<int16_t>(s);
  } catch (const EEjendomLoadError&) {
    throw;
  } catch (const std::exception&) {
    fail("");
  }
  Ejendomme = std::make_unique<TObjList>();
  for (int i = 1; i <= count; ++i) {
    const std::string nr = " (ejendom " + std::to_string(i) + " af " + std::to_string(count);
    uint8_t hoved[cEjdHovedLen] = {};
    bool harHoved = false;
    try {
      const uint16_t id = ReadValue<uint16_t>(s);
      if (id != cIdSpcEjd) fail(nr + ": ukendt klasse " + std::to_string(id) + ")");
      s.Read(hoved, sizeof hoved);
      harHoved = true;
      auto e = std::make_unique<TSSpcEjdObj>();
      std::copy(std::begin(hoved), std::end(hoved), e->Record.begin());
      s.Read(e->Record.data() + cEjdHovedLen, static_cast<int32_t>(cEjendomRecSize - cEjdHovedLen));
      e->LoadedRecord();
      Ejendomme->Add(e.release());
    } catch (const EEjendomLoadError&) {
      throw;
    } catch (const std::exception&) {
      if (!harHoved) fail(nr + ")");
      fail(nr + ", nr. \"" + EjendomTekst(hoved, cEjdNrOfs, cEjdNrLen) + "\", \"" +
           EjendomTekst(hoved, cEjdAdrOfs, cEjdAdrLen) + "\")");
    }
  }
}

void TPrvdZediKundeObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  KundeObj->Save(s);
  WriteValue(s, static_cast<uint8_t>(UdlandActive && UdlandObj));
  if (UdlandActive && UdlandObj) UdlandObj->Save(s);
  Ejendomme->Save(s);
  WriteValue(s, static_cast<uint8_t>(AfhRegnskabsmodul));
  WriteValue(s, static_cast<uint8_t>(AfhVaerdipapirmodul));
  VirkRegnskOplListe->Save(s);
}

void TPrvdZediKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdZediKundeObj>(dest);
  // Into the destination's customer object, as its field list (a trial copies the block on
  // every run).
  if (d.KundeObj) KundeObj->CopyTo(*d.KundeObj);
  else d.KundeObj = CopyOf(*KundeObj);
  d.Ejendomme = CopyOf(*Ejendomme);
  // The business lines into the destination's when they are as many lines of the one class.
  auto sammeLinjer = [&] {
    const TObjList& fra = *VirkRegnskOplListe;
    const TObjList* til = d.VirkRegnskOplListe.get();
    if (!til || &typeid(fra) != &typeid(TObjList) || &typeid(*til) != &typeid(TObjList)) return false;
    if (fra.GetCount() != til->GetCount()) return false;
    for (int32_t i = 0; i < fra.GetCount(); ++i) {
      const TObjBase* a = fra.GetItem(i);
      const TObjBase* b = til->GetItem(i);
      if (!a || !b || &typeid(*a) != &typeid(TSSpcVirkRegnskOplObj) || &typeid(*b) != &typeid(TSSpcVirkRegnskOplObj))
        return false;
    }
    return true;
  };
  if (sammeLinjer())
    for (int32_t i = 0; i < VirkRegnskOplListe->GetCount(); ++i)
      VirkRegnskOplListe->GetItem(i)->CopyTo(*d.VirkRegnskOplListe->GetItem(i));
  else
    d.VirkRegnskOplListe = CopyOf(*VirkRegnskOplListe);
  d.AfhRegnskabsmodul = AfhRegnskabsmodul;
  d.AfhVaerdipapirmodul = AfhVaerdipapirmodul;
  // The target's object stays in place (a window of the target may hold it); only its contents
  // become the copy's.
  d.SetHarUdland(UdlandActive);
  if (UdlandActive && !d.UdlandObj) d.UdlandObj = std::make_shared<TSUdlandObj>();
  if (UdlandActive && UdlandObj) UdlandObj->CopyTo(*d.UdlandObj);
  else if (UdlandActive) TSUdlandObj().CopyTo(*d.UdlandObj);
}

std::unique_ptr<TObjBase> TPrvdZediKundeObj::CreateCopy() const {
  auto c = std::make_unique<TPrvdZediKundeObj>();
  CopyTo(*c);
  return c;
}

void TPrvdZediKundeObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TPrvdDataBlockObj::WriteToText(f, indent);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "KundeObj");
  KundeObj->WriteToText(f, indent + 5);
  ObjWriteLine(f, ObjSpaces(indent + 3) + "UdlandActive    =" + BoolToText(UdlandActive));
  if (UdlandActive && UdlandObj) {
    ObjWriteLine(f, ObjSpaces(indent + 3) + "UdlandObj");
    UdlandObj->WriteToText(f, indent + 5);
  }
}

void TPrvdZediKundeObj::SetHarUdland(bool flag) {
  if (flag == UdlandActive) return;
  if (flag) {
    UdlandObj = FHeldUdland.lock();
    if (!UdlandObj) UdlandObj = std::make_shared<TSUdlandObj>();
  } else {
    UdlandObj.reset();
  }
  UdlandActive = flag;
}

std::shared_ptr<TSUdlandObj> TPrvdZediKundeObj::HoldUdland() {
  if (UdlandActive && UdlandObj) FHeldUdland = UdlandObj;
  return UdlandActive ? UdlandObj : nullptr;
}

std::string TPrvdZediKundeObj::FormatFeltNr(int nr) {
  std::string s = std::to_string(nr);
  if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
  return s;
}

void TPrvdZediKundeObj::InitKundeFelter(int person, int kolonne, bool nyKunde) {
  ::InitKundeFelter(*KundeObj, person, kolonne, nyKunde);
  if (person != 0) return;
  if (NulstilEjendomme) Ejendomme->Clear(true);
  NulstilEjendomme = true;
  if (UdlandActive) SetHarUdland(false);
  VirkRegnskOplListe->Clear(true);
  VirkRegnskOplListe->Add(new TSSpcVirkRegnskOplObj());
}

// ---- the copy routines ----
void CopyFelterToRecord(TSKundeObj& kunde, TKundeRec& rec, bool harUdland) {
  rec.KundeId.SetBytes(kunde.Kommentar->GetBytes());
  kunde.IndObj->FelterToRecord(rec.RecInd, harUdland);
}

void CopyRecordToFelter(TSKundeObj& kunde, TKundeRec& rec, bool harUdland) {
  if (kunde.Kommentar->GetBytes().empty()) kunde.Kommentar->SetValue(rec.KundeId.Get());
  kunde.IndObj->RecordToFelter(rec.RecInd, harUdland);
}

void CopyFelterToRecord(TPrvdZediKundeObj& blok, TKundeRec& rec) {
  CopyFelterToRecord(*blok.KundeObj, rec, blok.UdlandActive);
}

void CopyRecordToFelter(TPrvdZediKundeObj& blok, TKundeRec& rec) {
  CopyRecordToFelter(*blok.KundeObj, rec, blok.UdlandActive);
}

void InitKundeFelter(TSKundeObj& kunde, int person, int kolonne, bool nyKunde) {
  if (nyKunde) {
    kunde.Kommentar->SetValue("");
    kunde.Version = cZediDataVersion;
    kunde.HeaderFlag1 = true;
    kunde.AfhVirksomhedsmodul = false;
    kunde.HeaderFlag3 = false;
    kunde.HeaderValue = 0;
    kunde.ReprObj->Clear();
    kunde.IndObj->Frivillige->RenteSats = 0;
    return;
  }
  kunde.IndObj->InitPersonValues(person, kolonne);
  kunde.BemObj->ClearPerson(person);
}
