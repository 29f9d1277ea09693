// The root of a print definition: the three statements, the three specification headings, the
// print options and the parser of the statement codes; the stream that reads and writes
// print-definition files ("PrintDef/*.PR") and brings older file versions up to date.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/statements/leafobj.h"
#include "base/strmdsk.h"

class TIndOpgObj;
class TForOpgObj;
class TKapForObj;
class TSpecObj;
class TSpecObj2;
class TSpecObj3;
class TKodeParser;
struct TOpgKodeKilde;

inline constexpr uint16_t cIdRootNodeObj = 12500;
// The version this program writes.
inline constexpr uint16_t cPrintDefVersion = 165;

class TRootNodeObj : public TObjStrmBase {
public:
  // The default tree, codes of person 1.
  TRootNodeObj();
  // A read root: codes of both persons; older versions brought up to date.
  explicit TRootNodeObj(TStrmDskObj& stream);
  ~TRootNodeObj() override;
  const char* ClassName() const override { return "TRootNodeObj"; }
  uint16_t GetClassId() const override { return cIdRootNodeObj; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // Person 0 both, 1, 2: refills the codes from the context's code source.
  void SetPerson(uint8_t person);
  // Registers the statement codes; without a source every value is empty.
  static void FillKodeParser(uint8_t person, TKodeParser& parser, const TOpgKodeKilde* kilde);
  // Sets the context and the items' root; every user links after creating, loading or copying.
  void LinkRoot(TPRPrintContext* context);
  void LinkParents();
  // The print options from the settings of the same names.
  void LoadOptions();
  void BuildOutline(TPROutline& outline);
  void ApplyExpanded(TPROutline& outline);

  bool ReadOnly = false;
  std::unique_ptr<TIndOpgObj> IndOpg;
  bool HideIndOpg = false;
  std::unique_ptr<TForOpgObj> ForOpg;
  bool HideForOpg = false;
  std::unique_ptr<TKapForObj> KapFor;
  bool HideKapFor = false;
  std::unique_ptr<TSpecObj> SpecObj;
  std::unique_ptr<TSpecObj2> SpecObj2;
  std::unique_ptr<TSpecObj3> SpecObj3;
  bool ExYear = true, NoZero = true, BlankZero = false, Udpunkt = false, Spec = true;
  std::unique_ptr<TKodeParser> KodeParser;
  std::unique_ptr<TNoteListObj> Notes;
  std::string HensatSpecNr;
  // Income statement items 3 and 6, capital explanation items 0 and 2.
  TLeafObj* TaxableLine = nullptr;
  TLeafObj* TotalLine = nullptr;
  TLeafObj* EquityOpening = nullptr;
  TLeafObj* SubtotalLine = nullptr;
  TPRPrintContext* Context = nullptr;

private:
  void SetReferences();
};

// The stream of print-definition files: the library's records and every item class.
class TRootNodeObjLoad : public TStrmDskObj {
public:
  std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id) override;
  // The version of the file being read, from its header's user string.
  uint16_t PrintDefVersion = cPrintDefVersion;
};

// The version a header's user string gives: the text before its first character 0 as a decimal
// number, 100 when it is none; above 165 it reads as 165.
uint16_t PrintDefVersionOfHeader(const std::string& userStr);

// True and the root, or false and nil when the file is no readable print definition. Errors of
// opening the file reach the caller.
bool ReadPrintDef(const std::string& fileName, std::unique_ptr<TRootNodeObj>& root);
// Writes the definition as version 165 through a new file that replaces the old one at the end,
// so a failure leaves the old file whole: then "Fejl under skrivning af Udskriftdefinition til
// disk !" and false. Errors of creating the file reach the caller.
bool WritePrintDef(const std::string& fileName, const TRootNodeObj& root);
