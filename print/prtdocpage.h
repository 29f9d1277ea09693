// The parts of a document page (header, body, footer), each a page of lines with the
// settings, tab stops and table it starts with, and the document page that holds all three.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

// The horizontal parts of a page: how many pages a wide table was split into and which of them
// this page is (from 0); both 0 for a page that was not split.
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

// The split of one table that is wider than the body: its cells by fix flag and the part
// tables, each the left-fixed cells, a run of free cells and the right-fixed cells.
class THorzLineObj : public TObjBase {
public:
  const char* ClassName() const override { return "THorzLineObj"; }
  // Refills the four cell-index lists from the cells' fix flags.
  void SortCells(const TTableObj& table);
  // Builds the part tables for Width cm; false when no split is needed. Warned: set when a
  // first free cell cannot fit beside the fixed cells (one part, the fixed cells only).
  bool SplitTable(const TTableObj& table, double width, bool& warned);
  int32_t GetPartCount() const { return static_cast<int32_t>(Parts.size()); }
  const TTableObj* GetPartTable(int32_t index) const;
  // The cell indexes of part Index in the full table.
  const std::vector<int32_t>* GetPartCells(int32_t index) const;

  std::vector<int32_t> LeftFixed, RightFixed, RightFixedLast, Free;
  std::unique_ptr<TTableObj> Table;
  std::vector<std::unique_ptr<TTableObj>> Parts;
  std::vector<std::vector<int32_t>> PartCells;
  TSettingsRec Settings;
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
