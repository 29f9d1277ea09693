// Two small blocks of a customer file: the serial-number comment ("LBNRKOMMENTAR") shown beside
// the serial number in lists and dialogs, and the carry-over bookkeeping ("OVERFOERSEL"): the
// files from which data were last carried over into this customer.
#pragma once

#include <memory>
#include <string>

#include "base/objvalue.h"
#include "data/privdata.h"

class TPrvdLbnrKommentarObj : public TPrvdDataBlockObj {
public:
  TPrvdLbnrKommentarObj();
  explicit TPrvdLbnrKommentarObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdLbnrKommentarObj"; }
  uint16_t GetClassId() const override { return 8090; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::unique_ptr<TObjShortString> Kommentar;
};

class TPrvdOverfoerselObj : public TPrvdDataBlockObj {
public:
  TPrvdOverfoerselObj();
  explicit TPrvdOverfoerselObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdOverfoerselObj"; }
  uint16_t GetClassId() const override { return 8100; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::unique_ptr<TObjShortString> SidsteAar;   // last income year carried over from
  std::unique_ptr<TObjShortString> ForrigeAar;  // the year before that
  std::unique_ptr<TObjShortString> SidsteZedi;  // last tax data carry-over
  std::unique_ptr<TObjShortString> SidsteVirk;  // last business data carry-over
  std::unique_ptr<TObjShortString> SidstePR;    // last accounts data carry-over
  std::unique_ptr<TObjShortString> SidsteVP;    // last securities data carry-over

private:
  // The six texts in their stored order.
  std::unique_ptr<TObjShortString>* Fields[6] = {&SidsteAar, &ForrigeAar, &SidsteZedi,
                                                  &SidsteVirk, &SidstePR, &SidsteVP};
};

std::unique_ptr<TPrvdLbnrKommentarObj> LoadLbnrKommentarFromFile(const std::string& fileName);
bool SaveLbnrKommentarToFile(const std::string& fileName, TPrvdLbnrKommentarObj& block);
std::unique_ptr<TPrvdOverfoerselObj> LoadOverfoerselFromFile(const std::string& fileName);
// The customer file's carry-over block; a new empty one when it has none or it cannot be read.
std::unique_ptr<TPrvdOverfoerselObj> LoadOverfoerselOrNew(const std::string& fileName);
bool SaveOverfoerselToFile(const std::string& fileName, TPrvdOverfoerselObj& block);
