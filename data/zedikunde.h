// The tax customer block "SKATKUNDE": the customer object with its field list, the stored
// components record, the properties, the module links and the business accounts lines.
#pragma once

#include <memory>
#include <string>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmdsk.h"
#include "data/kunderec.h"
#include "data/privdata.h"
#include "data/sbemobj.h"
#include "data/sindobj.h"
#include "data/virkregnskopl.h"

inline constexpr uint16_t cIdKunde = 9110;
inline constexpr uint16_t cIdZediKunde = 9120;
inline constexpr uint16_t cZediDataVersion = 100;
inline constexpr const char* cZediKundeBlokNavn = "SKATKUNDE";

// The property list of a tax customer block cannot be read.
class EEjendomLoadError : public Exception {
public:
  using Exception::Exception;
};

// Reads what a customer object stores after its class id into K (this year's TSKundeObj or an
// earlier year's, whose field list is another class).
template <class K>
void ReadKundeMembers(K& k, TStrmDskObj& s) {
  using TInd = typename decltype(k.IndObj)::element_type;
  k.Kommentar = s.ReadNextIDAs<TObjShortString>(107);
  k.IndObj = s.ReadNextIDAs<TInd>(cIdInd);
  k.BemObj = s.ReadNextIDAs<TSBemObj>(cIdBem);
  k.ReprObj = s.ReadNextIDAs<TSReprObj>(cIdRepr);
  k.Version = ReadValue<uint16_t>(s);
  k.HeaderFlag1 = ReadValue<uint8_t>(s) != 0;
  k.AfhVirksomhedsmodul = ReadValue<uint8_t>(s) != 0;
  k.HeaderFlag3 = ReadValue<uint8_t>(s) != 0;
  k.HeaderValue = ReadValue<double>(s);
}

class TSKundeObj : public TPrvdBaseObj {
public:
  TSKundeObj();
  explicit TSKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSKundeObj"; }
  uint16_t GetClassId() const override { return cIdKunde; }
  void Save(TStrmDskObj& s) const override;
  // Everything stored, the version and the business module's flags too: a copy depends on the
  // same modules as its original.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  TSFeltObj* FindFeltObj(const std::string& nr) const { return ::FindFeltObj(*IndObj, nr); }

  std::unique_ptr<TObjShortString> Kommentar;
  std::unique_ptr<TSIndObj> IndObj;
  std::unique_ptr<TSBemObj> BemObj;
  std::unique_ptr<TSReprObj> ReprObj;
  uint16_t Version = cZediDataVersion;
  bool HeaderFlag1 = true;
  bool AfhVirksomhedsmodul = false;
  bool HeaderFlag3 = false;
  double HeaderValue = 0;
};

class TPrvdZediKundeObj : public TPrvdDataBlockObj {
public:
  TPrvdZediKundeObj();
  explicit TPrvdZediKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdZediKundeObj"; }
  uint16_t GetClassId() const override { return cIdZediKunde; }
  void Save(TStrmDskObj& s) const override;
  // With the module links; NulstilEjendomme, which is not stored, stays the target's.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  // Gives the customer a foreign-income object (true) or drops it (false). The object a window
  // still holds (HoldUdland) is the one given back: an update that another window's event runs
  // meanwhile neither frees it under the window nor puts another in its place.
  void SetHarUdland(bool flag);
  // The foreign-income object for a window that edits it, alive while the window keeps the
  // handle, whatever the customer does meanwhile; nullptr when the customer has none.
  std::shared_ptr<TSUdlandObj> HoldUdland();
  TObjList& GetVirkRegnskOplList() const { return *VirkRegnskOplListe; }
  static std::string FormatFeltNr(int nr);
  // Person 0: the whole customer; else one person's fields.
  void InitKundeFelter(int person, int kolonne, bool nyKunde);

  std::unique_ptr<TSKundeObj> KundeObj;
  bool UdlandActive = false;
  std::shared_ptr<TSUdlandObj> UdlandObj;
  bool AfhRegnskabsmodul = false;
  bool AfhVaerdipapirmodul = false;
  std::unique_ptr<TObjList> Ejendomme;  // of TSSpcEjdObj
  bool NulstilEjendomme = true;
  std::unique_ptr<TObjList> VirkRegnskOplListe;  // of TSSpcVirkRegnskOplObj

private:
  void ReadEjendomme(TStrmDskObj& s);
  std::weak_ptr<TSUdlandObj> FHeldUdland;
};

// The field list to and from Kunde.
void CopyFelterToRecord(TSKundeObj& kunde, TKundeRec& rec, bool harUdland);
void CopyRecordToFelter(TSKundeObj& kunde, TKundeRec& rec, bool harUdland);
void CopyFelterToRecord(TPrvdZediKundeObj& blok, TKundeRec& rec);
void CopyRecordToFelter(TPrvdZediKundeObj& blok, TKundeRec& rec);
void InitKundeFelter(TSKundeObj& kunde, int person, int kolonne, bool nyKunde);

// The block of a customer file; nullptr when the file has none. blockVersion gets the version
// the file's header gives for the block's kind.
std::unique_ptr<TPrvdZediKundeObj> LoadZediKundeFromFile(const std::string& fileName, uint16_t& blockVersion);
bool SaveZediKundeToFile(const std::string& fileName, TPrvdZediKundeObj& blok);
