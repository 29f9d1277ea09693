// The customer list files KUNDELST.LST (data folder) and ARKIVLST.LST (archive folder): customer
// containers whose blocks are one entry per customer, bookmarked under the customer's id.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/clock.h"
#include "data/privdata.h"

// Stored dates of taking a customer out are days from 1 January of year 1.
inline constexpr double KundeOptDatoShift = 693594.0;

class TPrvdKundeBlockObj : public TPrvdBaseObj {
public:
  TPrvdKundeBlockObj() = default;
  explicit TPrvdKundeBlockObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdKundeBlockObj"; }
  uint16_t GetClassId() const override { return 8060; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::string GetKundeId() const { return Text(KundeId); }
  void SetKundeId(const std::string& s) { KundeId = Bytes(s); }
  std::string GetNavn() const { return Text(Navn); }
  void SetNavn(const std::string& s) { Navn = Bytes(s); }
  std::string GetOprOpr() const { return Text(OprOpr); }
  void SetOprOpr(const std::string& s) { OprOpr = Bytes(s); }
  std::string GetRetOpr() const { return Text(RetOpr); }
  void SetRetOpr(const std::string& s) { RetOpr = Bytes(s); }
  std::string GetOptOpr() const { return Text(OptOpr); }
  void SetOptOpr(const std::string& s) { OptOpr = Bytes(s); }

  // The text the list is sorted by for a column (0 to 11); empty for any other column.
  std::string GetSortKey(uint8_t column) const;

  int16_t LoebeNr = 0;
  uint16_t OprDato = 0xFFFF;
  uint16_t RetDato = 0xFFFF;
  TDateTime OptDato = 65535.0;
  int16_t Year = 0;
  // Work text of the list form; not stored.
  std::string WorkText;

private:
  static std::string Text(const std::string& bytes);
  static std::string Bytes(const std::string& text);
  // Windows-1252 bytes as in the file.
  std::string KundeId, Navn, OprOpr, RetOpr, OptOpr;
};

class TPrvdKundeListObj : public TObjStrmBase {
public:
  using TAccept = std::function<bool(const TPrvdKundeBlockObj&)>;

  TPrvdKundeListObj();
  const char* ClassName() const override { return "TPrvdKundeListObj"; }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  int32_t GetCount() const { return List->GetCount(); }
  TPrvdKundeBlockObj* GetEntry(int32_t index) const;
  int32_t AddEntry(TPrvdKundeBlockObj* entry);  // the list owns it
  int32_t AddEntry(std::unique_ptr<TPrvdKundeBlockObj> e) { return AddEntry(e.release()); }
  std::unique_ptr<TPrvdKundeBlockObj> ExtractEntry(int32_t index);
  int32_t IndexOfEntry(const TPrvdKundeBlockObj* entry) const;
  int32_t IndexOfKundeId(const std::string& kundeId) const;
  void Clear(bool freeEntries);
  // Stable: entries with equal keys keep the order of the sort by column 0 descending.
  void Sort(uint8_t column, bool descending);

  // Reads every entry that Accept takes (all when Accept is empty). False when the header is not
  // accepted (the list is unchanged); a damaged list file raises and leaves the list unchanged.
  bool LoadAllFromFile(const std::string& fileName, const TAccept& accept = {});
  // Writes a new list file with every entry, replacing the old one whole; Create false raises.
  bool SaveAllToFile(const std::string& fileName, bool create);
  // Writes one entry; on an existing file any failure gives false with ErrorText set. A list file
  // whose version is not accepted, or that is damaged, is left as it is.
  bool SaveEntry(const std::string& fileName, bool create, TPrvdKundeBlockObj& entry,
                 bool checkVersion);
  std::unique_ptr<TPrvdKundeBlockObj> LoadEntry(const std::string& fileName,
                                                const std::string& kundeId);
  bool DeleteEntry(const std::string& fileName, const std::string& kundeId);

  std::unique_ptr<TObjList> List;
  std::string StrmLoadFile;
  std::string StrmSaveFile;
  std::string FileDescStr;
  std::string ErrorText;
};

