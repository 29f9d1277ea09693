// The items of a print definition: the line types of an item, the item itself (a group line or
// a line template), the item with children, and the list of specifications that a printing
// statement collects. Every item carries the user's layout fields, which a print definition file
// keeps, and this year's and last year's amount, which it never keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objlist.h"
#include "base/objvalue.h"

class THiPrintNT;
class TRootNodeObj;
class TBaseNodeObj;
class TBaseSpecObj;
class TNoteListObj;
class TPROutline;
class TPRSectionStore;
struct TPRPrintContext;

inline constexpr uint16_t cIdLineDefObj = 12001;
inline constexpr uint16_t cIdLeafObj = 12010;
inline constexpr uint16_t cIdBaseNodeObj = 12020;

// The file version the stream is reading (165 for a stream that is no print-definition stream).
uint16_t PrintDefVersionOf(const TStrmDskObj& stream);

// The names of the section layouts of one item; the position of a name gives its role.
class TLineDefObj : public TObjStrmBase {
public:
  TLineDefObj();
  explicit TLineDefObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TLineDefObj"; }
  uint16_t GetClassId() const override { return cIdLineDefObj; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // Asks the store for every name in order: 0 when all exist, else the 1-based index of the
  // first one missing. Without a store every name is missing.
  int32_t RequestSectionDefs(THiPrintNT& hiPrint, bool exYear, TPRSectionStore* store) const;
  // Name Index with "_YES" or "_NO"; -1 the blank line; beyond the list the suffix alone.
  std::string GetSectionName(int32_t index, bool exYear) const;
  void SetNames(std::initializer_list<const char*> names);
  int32_t Count() const { return Names->GetCount(); }

  std::unique_ptr<TObjStringList> Names;
};

// Kinds of items.
enum : uint8_t { lkStatement = 0, lkSection = 1, lkGroup = 2, lkLine = 3 };
// Members of BlankLines.
enum : uint8_t { blAfterHeading = 1, blBeforeSum = 2, blAfterSum = 4 };

class TLeafObj : public TObjStrmBase {
public:
  TLeafObj();
  explicit TLeafObj(TStrmDskObj& stream);
  ~TLeafObj() override;
  const char* ClassName() const override { return "TLeafObj"; }
  uint16_t GetClassId() const override { return cIdLeafObj; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  virtual void SetRoot(TRootNodeObj* root);
  virtual void SetParent(TBaseNodeObj* parent);
  virtual void BuildOutline(TPROutline& outline, int32_t level);
  virtual void ApplyExpanded(TPROutline& outline);
  // A dry run of Print on a scratch printout and note list.
  virtual bool WillPrint();
  // With Output off nothing is added and nothing requested: only whether the item would print.
  virtual bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output);
  virtual void AddToSpec(TBaseSpecObj& spec);
  virtual std::string GetText(int32_t index);

  // Column 1 this year, 2 last year.
  double GetValue(int32_t column) const;
  // Rounded half away from zero to whole kroner.
  void SetValue(int32_t column, double amount);
  std::string GetTextAt(int32_t index);
  void SetTextAt(int32_t index, const std::string& text);
  int32_t AddText(const std::string& text);
  int32_t TextCount() const { return Texts->GetCount(); }
  std::string ExpandCodes(const std::string& text) const;
  // Kind 2 (a group) also sums on its last printed line and prints only when something does.
  void SetKind(uint8_t kind);
  // The context of the root; nil before the tree is linked to one.
  TPRPrintContext* Context() const;

  uint8_t Kind = lkLine;
  TRootNodeObj* Root = nullptr;
  TBaseNodeObj* Parent = nullptr;
  double Values[2] = {0, 0};
  int32_t TextKind = 0;
  std::unique_ptr<TObjList> Texts;  // of TObjString
  std::unique_ptr<TLineDefObj> LineDef;
  int32_t SpecLimit = -1;
  int32_t PrintMode = 0;
  uint8_t BlankLines = 0;
  int32_t YearIndent = 1;
  int32_t SumPlace = 0;
  bool Expanded = true;
  // Dropped by a newer file version; the parent removes it after loading.
  bool Obsolete = false;

private:
  void PadTexts(int32_t index);
};

class TBaseNodeObj : public TLeafObj {
public:
  TBaseNodeObj();
  explicit TBaseNodeObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TBaseNodeObj"; }
  uint16_t GetClassId() const override { return cIdBaseNodeObj; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  void SetRoot(TRootNodeObj* root) override;
  void SetParent(TBaseNodeObj* parent) override;
  void BuildOutline(TPROutline& outline, int32_t level) override;
  void ApplyExpanded(TPROutline& outline) override;
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
  void AddToSpec(TBaseSpecObj& spec) override;
  std::string GetText(int32_t index) override;

  // The class's own text: 0 the heading, 1 the sum line (a statement: its column headings).
  virtual std::string GetDefaultText(int32_t index);
  // Both amounts 0; a group loses its lines, any other node clears its children.
  virtual void ClearValues();

  // Both columns the sum of the children's amounts, not rounded again.
  void CalcSum();
  // A copy of the line template with the text and the amounts, appended (not linked); its index.
  int32_t AddLine(const std::string& text, double thisYear, double lastYear);
  TLeafObj* GetChild(int32_t index) const;
  int32_t ChildCount() const { return Children->GetCount(); }
  // The last child that will print; nil when none.
  TLeafObj* LastPrintedChild() const;
  // Appends or inserts a child, which the node owns from then on.
  TLeafObj* AddChild(std::unique_ptr<TLeafObj> child);
  TLeafObj* InsertChild(int32_t index, std::unique_ptr<TLeafObj> child);

  std::unique_ptr<TObjList> Children;  // of TLeafObj
  std::unique_ptr<TObjWordList> WordList;
  bool OwnTexts = false;
  int32_t NoHeading = 0;
  std::unique_ptr<TLeafObj> LineTemplate;
  int32_t OnlySumLimit = -1;
};

// An item printed for a person (1 or 2; -1 not yet chosen), saved after the node's fields: the
// statements and the specification headings.
class TPersonNodeObj : public TBaseNodeObj {
public:
  TPersonNodeObj() = default;
  explicit TPersonNodeObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPersonNodeObj"; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  bool IsEqual(const TObjBase* obj) const override;

  int32_t Person = -1;
};

// The specifications referred to by number while statements print. Never saved.
class TNoteListObj : public TObjBase {
public:
  TNoteListObj();
  ~TNoteListObj() override;
  const char* ClassName() const override { return "TNoteListObj"; }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  // The 1-based number of the specification of the key's type (a specification kept per person
  // must carry Person); -1 when there is none yet, -2 when the key has no specification.
  int32_t FindSpec(const std::string& key) const;
  // Makes, numbers and fills the specification of the key; its number, or -1 when it has no
  // content (it is removed again).
  int32_t AddSpec(const std::string& key, TBaseNodeObj& node, bool exYear);
  // Every specification in number order, each as a protected block.
  void PrintSpecs(THiPrintNT& hiPrint) const;
  int32_t Count() const { return Specs->GetCount(); }
  TBaseSpecObj* GetSpec(int32_t index) const;
  void Clear();

  // Key, with its specification attached (owned by the list).
  std::unique_ptr<TObjStringList> Specs;
  uint8_t DefaultPerson = 0;
  uint8_t Person = 0;
  // Where the specification types and objects come from; not owned.
  TPRPrintContext* Context = nullptr;
};
