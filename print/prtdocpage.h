// The parts of a document page (header, body, footer), each a page of lines with the
// settings, tab stops and table it starts with, and the document page that holds all three.
#pragma once

#include <cstdint>
#include <memory>

#include "print/prtline.h"
#include "print/prtsettings.h"
#include "print/prttab.h"
#include "print/prttable.h"

class TSingDocuObj : public TObjStrmBase {
public:
  explicit TSingDocuObj(const TProgPrint0* currentProgPrint = nullptr);
  ~TSingDocuObj() override;
  const char* ClassName() const override { return "TSingDocuObj"; }
  uint16_t GetClassId() const override { return 2190; }
  // A copy of the settings, the page and the tab stops, with a new table of its own.
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void Save(TStrmDskObj& stream) const override;
  virtual void DumpToText(std::ostream& textFile, uint8_t indent) const;
  // Dest's settings, page and tab stops become copies of these; Dest keeps its table.
  TSingDocuObj& AssignTo(TSingDocuObj& dest) const;

  TSettingsRec Settings;
  std::unique_ptr<TPageObj> Page;
  std::unique_ptr<TCodeTabObj> Tab;
  std::unique_ptr<TTableObj> Table;

protected:
  virtual const char* DumpTitle() const { return "****TSingDocuObj****"; }
  virtual std::unique_ptr<TSingDocuObj> NewOfClass() const { return std::make_unique<TSingDocuObj>(); }
  void SavePart(TStrmDskObj& stream) const;
  void DumpPart(std::ostream& textFile, uint8_t indent) const;
};

class THeaderObj : public TSingDocuObj {
public:
  using TSingDocuObj::TSingDocuObj;
  const char* ClassName() const override { return "THeaderObj"; }
  uint16_t GetClassId() const override { return 2200; }

protected:
  const char* DumpTitle() const override { return "**** HEADER ****"; }
  std::unique_ptr<TSingDocuObj> NewOfClass() const override { return std::make_unique<THeaderObj>(); }
};

class TFooterObj : public TSingDocuObj {
public:
  using TSingDocuObj::TSingDocuObj;
  const char* ClassName() const override { return "TFooterObj"; }
  uint16_t GetClassId() const override { return 2210; }

protected:
  const char* DumpTitle() const override { return "**** FOOTER ****"; }
  std::unique_ptr<TSingDocuObj> NewOfClass() const override { return std::make_unique<TFooterObj>(); }
};

// The horizontal parts of a page; the engine divides no page, so both stay 0.
class THorzPageObj : public TObjStrmBase {
public:
  const char* ClassName() const override { return "THorzPageObj"; }
  uint16_t GetClassId() const override { return 2270; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void Save(TStrmDskObj& stream) const override;
  void DumpToText(std::ostream& textFile, uint8_t indent) const;
  void AssignTo(THorzPageObj& dest) const {
    dest.Count = Count;
    dest.HorzPageNr = HorzPageNr;
  }

  uint16_t Count = 0;
  uint16_t HorzPageNr = 0;
};

// A document page: its own fields are the body; it owns its header and footer.
class TDocuPageObj : public TSingDocuObj {
public:
  explicit TDocuPageObj(const TProgPrint0* currentProgPrint = nullptr);
  const char* ClassName() const override { return "TDocuPageObj"; }
  uint16_t GetClassId() const override { return 2220; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void Save(TStrmDskObj& stream) const override;
  void DumpToText(std::ostream& textFile, uint8_t indent) const override;
  TDocuPageObj& AssignTo(TDocuPageObj& dest) const;
  TLineObj* GetLine(uint16_t index) const { return Page->GetLine(index); }

  std::unique_ptr<THeaderObj> Header;
  std::unique_ptr<TFooterObj> Footer;
  uint8_t Flag = 1;  // copied and streamed, read by nothing
  std::unique_ptr<THorzPageObj> HorzPage;
};
