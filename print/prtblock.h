// The tree of nested blocks a printout collects its lines in before they are placed (so that a
// protected block can be kept on one page), the code statistics of the debug dump, the contents
// list of the print component, and the emptiness tests and text joining of the layout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "print/prtdocpage.h"

class TTransObj;
class TDocuObj;

enum : uint8_t { bt_None = 0, bt_PageProtect = 1, bt_Other = 2 };
enum : uint8_t { bac_None = 0, bac_PageProtect = 1, bac_WrBlock = 2, bac_DropBlock = 3 };

class TBlockObj : public TObjBase {
public:
  TBlockObj(const std::string& name, TTransObj* trans);
  // Frees the nested blocks and the lines the block's page still holds.
  ~TBlockObj() override;
  const char* ClassName() const override { return "TBlockObj"; }
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::string GetName() const { return BlockId->GetValue(); }
  int32_t ChildCount() const { return static_cast<int32_t>(Children.size()); }
  TBlockObj* GetChild(int32_t index) const;
  void SetTrans(TTransObj* trans);
  // The block and every block nested in it.
  void SetAction(uint8_t action);
  void CalcHeight();
  // From nested block FromChild down to the first: the first that is not dropped and has a
  // last line; its index, or -1.
  int32_t FindLastLine(int32_t fromChild, TLineObj*& line) const;
  // The last line of the block in the order its lines are placed.
  TLineObj* LastLine(int32_t& childIndex, int32_t& lineIndex) const;
  // The line placed before Line (nullptr: before the block itself); FromOutside when it lies
  // outside the block.
  TLineObj* PrevLine(const TLineObj* line, bool& fromOutside, int32_t& lineIndex, int32_t& childIndex) const;
  bool HasProtectedAncestor() const;
  // Frees the nested blocks; empties the own page without freeing its lines (they have been
  // placed and belong to the document).
  void Clear();
  bool IsDropped() const { return BlockAction == bac_DropBlock; }

  std::unique_ptr<TObjString> BlockId;
  std::vector<std::unique_ptr<TBlockObj>> Children;
  TSettingsRec StartSettings;
  TSettingsRec EndSettings;
  double StartExtLead = 0;
  double EndExtLead = 0;
  TBlockObj* ParentBlock = nullptr;
  int32_t ParentListNr = -1;
  TTransObj* Trans;
  int32_t AfterParLinNr = -1;
  uint8_t BlockType = bt_None;
  uint8_t BlockAction = bac_None;
  std::unique_ptr<TPageObj> BlockPage;
  // Where the document stood when the block was opened.
  uint16_t PageIndex = 0;
  uint16_t LineIndex = 0;
  uint16_t CodeIndex = 0;
  TLineObj* AnchorLine = nullptr;
  TPageObj* AnchorPart = nullptr;
  double LastBaseline = 0;
  double LastDescent = 0;
  double PosY = 0;
  double HeightPage = 0;
  double HeightTree = 0;
  std::unique_ptr<TTableObj> TableCopy;
  std::unique_ptr<TTblHeadObj> KeptTblHead;

private:
  TLineObj* OwnLine(int32_t index) const { return BlockPage ? BlockPage->LineAt(index) : nullptr; }
  int32_t OwnLineCount() const { return BlockPage ? BlockPage->GetLineCount() : 0; }
  TLineObj* LineBeforeBlock(bool& fromOutside, int32_t& lineIndex, int32_t& childIndex) const;
  TLineObj* ParentLine(int32_t index) const;
};

class TBlockStruct : public TObjBase {
public:
  explicit TBlockStruct(TTransObj* trans);
  const char* ClassName() const override { return "TBlockStruct"; }
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  void SetTrans(TTransObj* trans);
  // Opens a block under the innermost open one and returns it.
  TBlockObj* StartBlock(const std::string& name, uint8_t blockType, double extLead, const TSettingsRec& settings);
  // Closes the innermost open block; true when no block is open afterwards.
  bool EndBlock(uint8_t action, const TSettingsRec& settings, double extLead);
  void Measure(const TSettingsRec& settings);

  std::unique_ptr<TBlockObj> Root;
  TBlockObj* Current;
  TTransObj* Trans;
};

// Code counts of a whole document for the debug dump.
class TAnalyseObj : public TObjBase {
public:
  static constexpr int CounterCount = 59;
  const char* ClassName() const override { return "TAnalyseObj"; }
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void Count(const TObjBase* code);
  // Every code of every line of the header, body and footer of every page.
  void CountDocument(const TObjList& pages);

  std::array<int32_t, CounterCount> Counters{};
};

// An entry of the print component's contents list.
class TSingContentObj : public TObjBase {
public:
  const char* ClassName() const override { return "TSingContentObj"; }
  uint8_t Kind = 0;
  std::string Text;
  int32_t PageIndex = -1;
  int32_t LineIndex = -1;
  int32_t CodeIndex = -1;
  uint8_t Part = 1;  // 0 header, 1 body, 2 footer
};

class TContentListObj : public TObjBase {
public:
  const char* ClassName() const override { return "TContentListObj"; }
  int32_t Add(std::unique_ptr<TSingContentObj> entry) { return Items.Add(std::move(entry)); }
  TObjList Items;
};

// What wrapping asks of the document: the width of a text in the current font (cm) and
// whether a text counts as a number.
class TTextMeasure {
public:
  virtual ~TTextMeasure() = default;
  virtual double TextWidth(const std::string& text) = 0;
  virtual bool IsStringANumber(const std::string& s) = 0;
};

// One line of a wrapped cell text and its width.
struct TWrapLine {
  std::string Text;
  float Width = 0;
  bool operator==(const TWrapLine&) const = default;
};

// The layout's text wrapping and its tests on lines and pages.
class TDivCalcObj : public TObjBase {
public:
  const char* ClassName() const override { return "TDivCalcObj"; }
  // The lines of a cell text in Avail cm. A number in a right-aligned cell (RightAligned on
  // entry) is never wrapped: too wide, it becomes as many asterisks as Avail (the cell between
  // its margins) holds whole, and RightAligned stays set. Every line takes at least one
  // character, so no text is lost.
  std::vector<TWrapLine> WrapText(TTextMeasure& docu, const std::string& text, bool noWrap, double avail,
                                  bool& rightAligned) const;
  // A copy of a table row with its cell texts wrapped to the cells of Table (the document's
  // current table when none), or none when nothing changes. Changed: a number became asterisks
  // and nothing wrapped.
  std::unique_ptr<TLineObj> WrapRow(TDocuObj& docu, const TLineObj& line, bool& changed, TTableObj* table) const;
  bool NoTextCodes(const TLineObj& line, uint8_t mode) const;
  bool LineIsEmpty(const TLineObj& line) const;
  bool PageIsEmpty(const TPageObj& page) const;
  // Pages from the end whose body is empty; 0 for fewer than two pages.
  uint16_t TrailingEmptyPages(const TObjList& pages) const;
  // Replaces the document's last page by one page per horizontal part of its widest table;
  // true when the page was split.
  bool SplitHorizontalPages(TDocuObj& docu) const;
  // Joins neighbouring plain texts in the header, body and footer of every page.
  void JoinTexts(TObjList& pages) const;
};
