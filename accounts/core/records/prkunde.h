// The accounts block of the customer file ("PRKUNDE") and the customer's accounts it owns: a few
// texts and markers, three person parts, one record list per account kind, and last year's and
// this year's comparison figures.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "accounts/core/prkonst.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/records/person.h"

inline constexpr uint16_t cIdRKunde = 11092;
inline constexpr uint16_t cIdPrvdPRKunde = 11100;
inline constexpr const char* cPRKundeBlokNavn = "PRKUNDE";
// Bytes of an earlier layout that blocks of versions 100, 110 and 115 hold after the sixth field.
inline constexpr int cPRKundeGammelReserve = 18;

class TRKundeObj : public TPrvdBaseObj {
public:
  TRKundeObj();
  // The block version decides the earlier layout's bytes; the stored Version which fields follow.
  explicit TRKundeObj(TStrmDskObj& s);
  ~TRKundeObj() override;
  const char* ClassName() const override { return "TRKundeObj"; }
  uint16_t GetClassId() const override { return cIdRKunde; }
  // Every field in the current layout, whatever Version holds.
  void Save(TStrmDskObj& s) const override;
  // Deep copies of every stored field; IndlaestVersion stays.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // Every stored field; of the person parts 1 and 2.
  bool IsEqual(const TObjBase* obj) const override;

  // Index 0, 1 or 2; another raises "TRKundeObj.GetPerson: Index out of range:" and the index.
  TPersonObj& GetPerson(int index) const;
  TExAarTalObj& GetExAarTal() const { return *ExAarTal; }
  bool ErOverfoert() const { return OverfoertFraVersion != 0; }
  void SetGemtAf(const std::string& text) { GemtAf.Set(text); }
  std::string GetValgtArbejdsplan() const { return ValgtArbejdsplan.Get(); }
  void SetValgtArbejdsplan(const std::string& text) { ValgtArbejdsplan.Set(text); }

  // The fourteen lists that are the rows of an entry table (item 0 stands for the heading row),
  // in stream order, with their names.
  struct TTabelListe {
    const char* Navn;
    std::unique_ptr<TObjList> TRKundeObj::*Liste;
  };
  static const std::array<TTabelListe, 14>& TabelLister();

  TTekstFelt Tekst1;  // kept and written back
  int16_t Nummer1 = -1;
  TTekstFelt Tekst2;
  uint16_t GemtDato = 65535;  // day of the last save, days since 1 January 1900
  TTekstFelt GemtAf;          // the operator's initials at the last save
  TTekstFelt Tekst3;
  int16_t Version = PRVersion;  // the layout as written
  std::unique_ptr<TObjStringList> KundeTekster;  // names, each with its RTF text attached
  std::array<std::unique_ptr<TPersonObj>, 3> Personer;
  std::unique_ptr<TObjList> Ejendomme;
  std::unique_ptr<TObjList> BankKonti;
  std::unique_ptr<TObjList> Kontanter;
  std::unique_ptr<TObjList> AndenGaeld;
  std::unique_ptr<TObjList> Tilgodehavender;
  std::unique_ptr<TObjList> UbeskattetIndkomst;
  std::unique_ptr<TObjList> Privatforbrug;
  std::unique_ptr<TObjList> Anparter;
  std::unique_ptr<TObjList> Prioriteter;
  std::unique_ptr<TObjList> Obligationer;
  std::unique_ptr<TObjList> Aktier;
  std::unique_ptr<TObjList> Pantebreve;
  std::unique_ptr<TObjList> Investeringsbeviser;
  std::unique_ptr<TObjList> Aktiver;
  std::unique_ptr<TExAarTalObj> ExAarTal;        // last year's comparison figures
  std::unique_ptr<TObjList> VirksomhedsTal;      // one record per business, no placeholder
  std::unique_ptr<TExAarTalObj> AarTal;          // this year's figures
  std::unique_ptr<TObjStringList> UdskriftValg;  // the chosen printouts
  std::unique_ptr<TObjList> Henlaeggelser;       // no placeholder
  int16_t OverfoertFraVersion = 0;  // 0: not carried forward
  uint8_t SidsteAarAaben = 0;       // 1: last year's figures are open for change
  uint8_t SidsteAarAabnet = 0;      // 1: they have been opened at least once
  uint8_t Reserveret175 = 1;        // kept and written back
  std::unique_ptr<TObjList> Indkomstudligninger;  // no placeholder
  std::unique_ptr<TObjList> Reserveliste1;
  std::unique_ptr<TObjList> Reserveliste2;
  TTekstFelt ValgtArbejdsplan;
  std::unique_ptr<TObjStringList> Arbejdsplaner;  // names, each with its plan text attached

  // Not stored: the block version in force when the object was read, PRVersion when new.
  int16_t IndlaestVersion = PRVersion;
};

class TPrvdPRKundeObj : public TPrvdDataBlockObj {
public:
  TPrvdPRKundeObj();
  explicit TPrvdPRKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdPRKundeObj"; }
  uint16_t GetClassId() const override { return cIdPrvdPRKunde; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  std::unique_ptr<TRKundeObj> Kunde;
};

// The accounts block of a customer file; nullptr when the file has none or its header refuses
// the block's version. A block that cannot be read raises. The accounts loaders must be
// registered.
std::unique_ptr<TPrvdPRKundeObj> LoadPRKundeFromFile(const std::string& fileName);
// Writes the block: a new customer file when none exists, else the block replaced or added in
// one replacement of the file, the header's version for the block stamped. False, with nothing
// written, when the file's header refuses it.
bool SavePRKundeToFile(const std::string& fileName, TPrvdPRKundeObj& block);
