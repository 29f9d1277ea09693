// The business block "VIRKKUNDE" of a customer file: the customer part (class 10020), the
// businesses (class 10010, each one business record) and the block that holds both (10030),
// the loader that re-creates them, and reading and writing the block of a file. A 2008 file's
// businesses are 3403 bytes; a loader made for 2008 reads them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/objlist.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"
#include "data/virkrecord.h"

inline constexpr uint16_t cIdVVirk = 10010;
inline constexpr uint16_t cIdVKunde = 10020;
inline constexpr uint16_t cIdPrvdVirkKunde = 10030;
inline constexpr const char* cVirkKundeBlokNavn = "VIRKKUNDE";

// A block that would make the module read outside its records: more than 20 businesses, or a
// business run by a person other than 1 and 2.
class EVirkKundeFejl : public ESDLoadError {
public:
  explicit EVirkKundeFejl(const std::string& msg) : ESDLoadError(msg, cIdPrvdVirkKunde) {}
};

// A business block the file holds but this program does not read: its version in the file's
// header is one it does not accept (later, earlier or no number). The message names the file.
class EVirkKundeVersion : public Exception {
public:
  using Exception::Exception;
};

class TVVirkObj : public TPrvdBaseObj {
public:
  // Zero bytes of a 2009 record (or of a 2008 record).
  explicit TVVirkObj(int recSize = cVirkRecSize);
  TVVirkObj(TStrmDskObj& s, int recSize);
  const char* ClassName() const override { return "TVVirkObj"; }
  uint16_t GetClassId() const override { return cIdVVirk; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  int RecSize() const { return static_cast<int>(Rec.size()); }
  void SetRecord(const TVirkRecord& r);
  // A 2008 business, for files that tests and tools make; the program only reads them.
  void SetRecord(const TVirkRecord2008& r);
  // The 2009 record; asking a 2008 business for it (or the other way round) is a range error.
  void GetRecord(TVirkRecord& r) const;
  void GetRecord(TVirkRecord2008& r) const;
  uint8_t DriftPerson() const;

private:
  std::vector<uint8_t> Rec;
};

class TVKundeObj : public TPrvdBaseObj {
public:
  TVKundeObj();
  explicit TVKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TVKundeObj"; }
  uint16_t GetClassId() const override { return cIdVKunde; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  void SetRecord(const TVirkKundeRecord& r) { Rec = r; }
  void GetRecord(TVirkKundeRecord& r) const { r = Rec; }

  TVirkKundeRecord Rec;
};

class TPrvdVirkKundeObj : public TPrvdDataBlockObj {
public:
  TPrvdVirkKundeObj();
  // Refuses (EVirkKundeFejl) a list of more than 20 businesses or a business whose operating
  // person is not 1 or 2.
  explicit TPrvdVirkKundeObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TPrvdVirkKundeObj"; }
  uint16_t GetClassId() const override { return cIdPrvdVirkKunde; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  int GetVirkCount() const { return VirkListe->GetCount(); }
  // nullptr for an index outside 0..count-1.
  TVVirkObj* GetVirk(int index) const;
  // Takes ownership; a 21st business is a range error.
  void AddVirk(std::unique_ptr<TVVirkObj> virk);
  // The customer part and the businesses replace the block's.
  void SetRecords(const TVirkKundeRecord& kunde, std::span<const TVirkRecord> virk);
  // The customer part, and one record per business in list order.
  void GetRecords(TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk) const;
  void GetRecords(TVirkKundeRecord& kunde, std::vector<TVirkRecord2008>& virk) const;

  std::unique_ptr<TVKundeObj> Kunde;
  std::unique_ptr<TObjList> VirkListe;
};

// Re-creates the three classes from their ids; the business records are RecSize bytes.
class TVObjLoad : public TPrvdObjLoad {
public:
  explicit TVObjLoad(int recSize = cVirkRecSize) : RecSize(recSize) {}
  const char* ClassName() const override { return "TVObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& stream) override;
  int RecSize;
};

// The block of a file, or nullptr when the file has none. The registered loader decides the
// year of the business records. A block of a version this program does not accept raises
// EVirkKundeVersion, a damaged one the stream's error: neither reads as no block.
std::unique_ptr<TPrvdVirkKundeObj> LoadVirkKundeFromFile(const std::string& fileName);
// Writes the block, creating the file when nothing of the name exists; false on failure.
bool SaveVirkKundeToFile(const std::string& fileName, TPrvdVirkKundeObj& blok);
