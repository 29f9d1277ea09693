// The numbered items of the three statements: every kind of section and group is a class of its
// own with its id in the print-definition file, its number within its parent (by which the
// statement builders find it) and its default texts by that number. The default tree of each
// statement is built here too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "accounts/core/statements/leafobj.h"

// What every class of a family declares for itself.
#define KV_PR_ITEM_CLASS(Name, Id)                                    \
  const char* ClassName() const override { return #Name; }            \
  uint16_t GetClassId() const override { return Id; }                 \
  std::unique_ptr<TObjBase> CreateCopy() const override {             \
    auto c = std::make_unique<Name>();                                \
    CopyTo(*c);                                                       \
    return c;                                                         \
  }

// An item with a number, saved after the node's fields.
class TNrNodeObj : public TBaseNodeObj {
public:
  explicit TNrNodeObj(uint8_t nr) : Nr(nr) {}
  explicit TNrNodeObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TNrNodeObj"; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  bool IsEqual(const TObjBase* obj) const override;

  uint8_t Nr;
};

// A statement: the person it is printed for instead of a number, and the statement headings as
// its default texts (column headings 1 to 5).
class TStatementObj : public TPersonNodeObj {
public:
  explicit TStatementObj(uint8_t headingKind) : HeadingKind(headingKind) {}
  TStatementObj(TStrmDskObj& stream, uint8_t headingKind) : TPersonNodeObj(stream), HeadingKind(headingKind) {}
  const char* ClassName() const override { return "TStatementObj"; }
  std::string GetDefaultText(int32_t index) override;
  // The heading rows, then the sections; the line types grow by the page header and the
  // heading layout at each printing.
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;

  const uint8_t HeadingKind;
};

// The first child of Node of class T whose number is Nr; a child of another class raises the
// invalid-cast error, no such child "<class of Node>: Node "<Nr>" not found".
template <class T>
T* FindNumbered(const TBaseNodeObj& node, uint8_t nr) {
  for (int32_t i = 0; i < node.ChildCount(); ++i) {
    auto* child = dynamic_cast<T*>(node.GetChild(i));
    if (!child) throw EInvalidCast();
    if (child->Nr == nr) return child;
  }
  throw Exception(std::string(node.ClassName()) + ": Node \"" + std::to_string(nr) + "\" not found");
}

// A family's item class with its given number and its texts.
#define KV_PR_LEAF(Name, Base, Id)                                    \
  class Name : public Base {                                          \
  public:                                                             \
    explicit Name(uint8_t nr = 0) : Base(nr) {}                       \
    explicit Name(TStrmDskObj& stream);                               \
    KV_PR_ITEM_CLASS(Name, Id)                                        \
    std::string GetDefaultText(int32_t index) override;               \
  };

// ---- Income statement ----

KV_PR_LEAF(TIndOpgNodeObj, TNrNodeObj, 12046)

class TIndOpgLeafObj : public TIndOpgNodeObj {
public:
  explicit TIndOpgLeafObj(uint8_t nr = 0) : TIndOpgNodeObj(nr) {}
  explicit TIndOpgLeafObj(TStrmDskObj& stream) : TIndOpgNodeObj(stream) {}
  KV_PR_ITEM_CLASS(TIndOpgLeafObj, 12048)
};

KV_PR_LEAF(TIndPerLeafObj, TNrNodeObj, 12051)
KV_PR_LEAF(TIndPerIndLeafObj, TNrNodeObj, 12081)
KV_PR_LEAF(TIndPerFraLeafObj, TNrNodeObj, 12086)
KV_PR_LEAF(TIndKaILeafObj, TNrNodeObj, 12061)
KV_PR_LEAF(TIndKaIEjdLeafObj, TNrNodeObj, 12066)
KV_PR_LEAF(TIndKaIRenteILeafObj, TNrNodeObj, 12069)
KV_PR_LEAF(TIndKaIRenteULeafObj, TNrNodeObj, 12071)
KV_PR_LEAF(TIndKaIAnpLeafObj, TNrNodeObj, 12073)
KV_PR_LEAF(TIndLigLeafObj, TNrNodeObj, 12056)
KV_PR_LEAF(TIndAktLeafObj, TNrNodeObj, 12096)

// A section with a fixed number whose items are of class Item.
#define KV_PR_SECTION(Name, Base, Id, FixedNr, Item)                  \
  class Name : public Base {                                          \
  public:                                                             \
    Name() : Base(FixedNr) {}                                         \
    explicit Name(TStrmDskObj& stream) : Base(stream) {}              \
    KV_PR_ITEM_CLASS(Name, Id)                                        \
    Item* FindLeaf(uint8_t nr) const { return FindNumbered<Item>(*this, nr); } \
  };

KV_PR_SECTION(TIndPerNodeObj, TIndOpgNodeObj, 12050, 0, TIndPerLeafObj)
KV_PR_SECTION(TIndPerIndNodeObj, TIndPerLeafObj, 12080, 0, TIndPerIndLeafObj)
KV_PR_SECTION(TIndPerFraNodeObj, TIndPerLeafObj, 12085, 1, TIndPerFraLeafObj)
KV_PR_SECTION(TIndKaINodeObj, TIndOpgNodeObj, 12060, 1, TIndKaILeafObj)
KV_PR_SECTION(TIndKaIEjdNodeObj, TIndKaILeafObj, 12065, 1, TIndKaIEjdLeafObj)
KV_PR_SECTION(TIndKaIRenteINodeObj, TIndKaILeafObj, 12068, 3, TIndKaIRenteILeafObj)
KV_PR_SECTION(TIndKaIRenteUNodeObj, TIndKaILeafObj, 12070, 8, TIndKaIRenteULeafObj)
KV_PR_SECTION(TIndKaIAnpNodeObj, TIndKaILeafObj, 12072, 5, TIndKaIAnpLeafObj)
KV_PR_SECTION(TIndLigNodeObj, TIndOpgNodeObj, 12055, 2, TIndLigLeafObj)
KV_PR_SECTION(TIndAktNodeObj, TIndOpgNodeObj, 12095, 5, TIndAktLeafObj)

// Business income: its lines come from the builder, it has no numbered items.
class TIndVirNodeObj : public TIndOpgNodeObj {
public:
  TIndVirNodeObj() : TIndOpgNodeObj(4) {}
  explicit TIndVirNodeObj(TStrmDskObj& stream) : TIndOpgNodeObj(stream) {}
  KV_PR_ITEM_CLASS(TIndVirNodeObj, 12090)
};

class TIndOpgObj : public TStatementObj {
public:
  TIndOpgObj() : TStatementObj(0) {}
  explicit TIndOpgObj(TStrmDskObj& stream) : TStatementObj(stream, 0) {}
  KV_PR_ITEM_CLASS(TIndOpgObj, 12045)
  TIndOpgNodeObj* FindIndOpgNode(uint8_t nr) const { return FindNumbered<TIndOpgNodeObj>(*this, nr); }
};

// ---- Wealth statement ----

KV_PR_LEAF(TForOpgNodeObj, TNrNodeObj, 12101)

// Never made by the system; read and written when a file holds it.
class TForLeafObj : public TForOpgNodeObj {
public:
  explicit TForLeafObj(uint8_t nr = 0) : TForOpgNodeObj(nr) {}
  explicit TForLeafObj(TStrmDskObj& stream) : TForOpgNodeObj(stream) {}
  KV_PR_ITEM_CLASS(TForLeafObj, 12105)
};

KV_PR_LEAF(TForAktivLeafObj, TNrNodeObj, 12115)
KV_PR_LEAF(TForPassivLeafObj, TNrNodeObj, 12125)
KV_PR_LEAF(TForEgenkapLeafObj, TNrNodeObj, 12165)
KV_PR_LEAF(TForGaldLeafObj, TNrNodeObj, 12155)

// The reserves group always has number 0, whatever it is given.
class TForHensatLeafObj : public TNrNodeObj {
public:
  explicit TForHensatLeafObj(uint8_t = 0) : TNrNodeObj(0) {}
  explicit TForHensatLeafObj(TStrmDskObj& stream) : TNrNodeObj(stream) {}
  KV_PR_ITEM_CLASS(TForHensatLeafObj, 12175)
  std::string GetDefaultText(int32_t index) override;
};

KV_PR_SECTION(TForAktivNodeObj, TForOpgNodeObj, 12110, 0, TForAktivLeafObj)
KV_PR_SECTION(TForPassivNodeObj, TForOpgNodeObj, 12120, 1, TForPassivLeafObj)
KV_PR_SECTION(TForEgenkapNodeObj, TForPassivLeafObj, 12160, 0, TForEgenkapLeafObj)

// The reserves and the debt sections write their number twice.
class TForHensatNodeObj : public TForPassivLeafObj {
public:
  TForHensatNodeObj() : TForPassivLeafObj(2) {}
  explicit TForHensatNodeObj(TStrmDskObj& stream);
  KV_PR_ITEM_CLASS(TForHensatNodeObj, 12170)
  void Save(TStrmDskObj& stream) const override;
  TForHensatLeafObj* FindLeaf(uint8_t nr) const { return FindNumbered<TForHensatLeafObj>(*this, nr); }
};

class TForGaldNodeObj : public TForPassivLeafObj {
public:
  TForGaldNodeObj() : TForPassivLeafObj(1) {}
  explicit TForGaldNodeObj(TStrmDskObj& stream);
  KV_PR_ITEM_CLASS(TForGaldNodeObj, 12150)
  void Save(TStrmDskObj& stream) const override;
  TForGaldLeafObj* FindLeaf(uint8_t nr) const { return FindNumbered<TForGaldLeafObj>(*this, nr); }
};

class TForOpgObj : public TStatementObj {
public:
  TForOpgObj() : TStatementObj(1) {}
  explicit TForOpgObj(TStrmDskObj& stream) : TStatementObj(stream, 1) {}
  KV_PR_ITEM_CLASS(TForOpgObj, 12100)
  TForOpgNodeObj* FindForOpgNode(uint8_t nr) const { return FindNumbered<TForOpgNodeObj>(*this, nr); }
  void ClearValues() override {
    TStatementObj::ClearValues();
    FormuePerson = -1;
  }

  // The statement person whose balance sheet the tree holds, -1 none; the capital explanation
  // reads its equity. Never saved or copied.
  int32_t FormuePerson = -1;
};

// ---- Capital explanation ----

KV_PR_LEAF(TKapForNodeObj, TNrNodeObj, 12210)
KV_PR_LEAF(TKapIndLeafObj, TNrNodeObj, 12220)
KV_PR_LEAF(TKapIndZediLeafObj, TNrNodeObj, 12226)
KV_PR_LEAF(TKapIndForbrugLeafObj, TNrNodeObj, 12231)

class TKapForLeafObj : public TKapForNodeObj {
public:
  explicit TKapForLeafObj(uint8_t nr = 0) : TKapForNodeObj(nr) {}
  explicit TKapForLeafObj(TStrmDskObj& stream);
  KV_PR_ITEM_CLASS(TKapForLeafObj, 12211)
};

KV_PR_SECTION(TKapIndNodeObj, TKapForNodeObj, 12215, 3, TKapIndLeafObj)

// The two persons' taxes: a person's group prints without its name heading when the other's
// prints nothing.
class TKapIndZediNodeObj : public TKapIndLeafObj {
public:
  TKapIndZediNodeObj() : TKapIndLeafObj(1) {}
  explicit TKapIndZediNodeObj(TStrmDskObj& stream) : TKapIndLeafObj(stream) {}
  KV_PR_ITEM_CLASS(TKapIndZediNodeObj, 12225)
  TKapIndZediLeafObj* FindLeaf(uint8_t nr) const { return FindNumbered<TKapIndZediLeafObj>(*this, nr); }
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
};

KV_PR_SECTION(TKapIndForbrugNodeObj, TKapIndLeafObj, 12230, 3, TKapIndForbrugLeafObj)

class TKapForObj : public TStatementObj {
public:
  TKapForObj() : TStatementObj(2) {}
  explicit TKapForObj(TStrmDskObj& stream) : TStatementObj(stream, 2) {}
  KV_PR_ITEM_CLASS(TKapForObj, 12200)
  // Under the last-year choice of the capital explanation ("ExYearKap").
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
  TKapForNodeObj* FindKapForNode(uint8_t nr) const { return FindNumbered<TKapForNodeObj>(*this, nr); }
};

#undef KV_PR_LEAF
#undef KV_PR_SECTION

// A new group: kind 2, summed on its last printed line, printed only when something under it is.
template <class T>
std::unique_ptr<T> NewGroup(uint8_t nr) {
  auto g = std::make_unique<T>(nr);
  g->SetKind(lkGroup);
  return g;
}

// The statement classes by id, for the print-definition stream; nil for another id.
std::unique_ptr<TObjStrmBase> CreateOpgNodeById(uint16_t id, TStrmDskObj& stream);

// The default trees: kinds, line types, items and groups as a new definition has them.
std::unique_ptr<TIndOpgObj> DefaultIndOpg();
std::unique_ptr<TForOpgObj> DefaultForOpg();
std::unique_ptr<TKapForObj> DefaultKapFor();
