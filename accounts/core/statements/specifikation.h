// Specifications beside the statement tree: the base of every specification that a printing
// statement collects (each builds its own small sectioned printout and later copies it into the
// output), and the three specification headings that a print definition holds once each: the
// heading above all specifications, the standard heading of each specification and the standard
// heading of the wealth statement's specifications.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/statements/leafobj.h"

class THiPrintNT;
struct TFontDesc;
struct TPRPrintContext;

inline constexpr uint16_t cIdSpecObj = 12400;
inline constexpr uint16_t cIdSpecObj2 = 12450;
inline constexpr uint16_t cIdSpecObj3 = 12460;

class TBaseSpecObj : public TObjBase {
public:
  // Context: where the settings and the layout flags come from (may be nil: the defaults). While
  // Zazizezoz is on, the heading's number column becomes 1.5 cm.
  TBaseSpecObj(uint8_t exYear, TPRPrintContext* context);
  ~TBaseSpecObj() override;
  const char* ClassName() const override { return "TBaseSpecObj"; }
  // The bytes, the root and a copy of the document; every descendant makes its own class.
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;

  virtual std::string GetHeadingSectionName(uint8_t lineKind) const;
  // Defines the layout of the line kind in Document once; false for a kind this class has none for.
  virtual bool DefineHeadingSection(uint8_t lineKind);
  // Fills the specification from the statement item; true when it has content.
  virtual bool Fill(TBaseNodeObj& node);
  // The definitions Target lacks, then a copy of every body section.
  virtual void CopyToDocument(THiPrintNT& target);

  // What the items of a statement ask of a standard specification (the notes' standard class
  // answers them): whether it is one, whether it is the wealth statement's, whether the list keeps
  // it per person, and its lines.
  virtual bool IsStdSpec() const { return false; }
  virtual bool IsWealthStdSpec() const { return false; }
  virtual bool KeptPerPerson() const { return false; }
  virtual void AddTextLine(uint8_t /*lineType*/, const std::vector<std::string>& /*texts*/) {}
  virtual void AddAmountLine(uint8_t /*lineType*/, const std::string& /*text*/, double /*thisYear*/,
                             double /*lastYear*/) {}

  int32_t GetSectionCount() const;
  bool HasSectionDef(uint8_t lineKind) const;
  // The font of a line from its pair of settings: general, else by font kind, then line types 0
  // and the column headings take theirs over the first choice.
  void SetSpecFont(TFontDesc& font, bool general, uint8_t lineType, uint8_t fontKind) const;
  TPRPrintContext* GetContext() const;

  uint8_t ExYear;
  std::unique_ptr<THiPrintNT> Document;
  uint16_t Variant = 0;
  uint8_t FontKind = 0;
  uint8_t Person = 0;
  TRootNodeObj* Root = nullptr;
  TPRPrintContext* Context;
};

// The heading above all specifications.
class TSpecObj : public TPersonNodeObj {
public:
  TSpecObj() = default;
  explicit TSpecObj(TStrmDskObj& stream) : TPersonNodeObj(stream) {}
  const char* ClassName() const override { return "TSpecObj"; }
  uint16_t GetClassId() const override { return cIdSpecObj; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetDefaultText(int32_t index) override;
  // Adds the heading rows; always false.
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
};

// The standard heading of a specification: fills the printout's heading texts, prints nothing.
class TSpecObj2 : public TPersonNodeObj {
public:
  TSpecObj2() = default;
  explicit TSpecObj2(TStrmDskObj& stream) : TPersonNodeObj(stream) {}
  const char* ClassName() const override { return "TSpecObj2"; }
  uint16_t GetClassId() const override { return cIdSpecObj2; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetDefaultText(int32_t index) override;
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
  // Texts 0 to 4: own texts without leading blanks, else the default texts 1 to 5; codes expanded.
  std::string HeadingText(int32_t index);
};

// The wealth statement's standard heading: number and text from the standard heading.
class TSpecObj3 : public TBaseNodeObj {
public:
  TSpecObj3() = default;
  explicit TSpecObj3(TStrmDskObj& stream) : TBaseNodeObj(stream) {}
  const char* ClassName() const override { return "TSpecObj3"; }
  uint16_t GetClassId() const override { return cIdSpecObj3; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetDefaultText(int32_t index) override;
  bool Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) override;
  std::string HeadingText(int32_t index);

  // The root's SpecObj2; not owned, not saved.
  TSpecObj2* StdHeading = nullptr;
};
