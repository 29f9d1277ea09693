// The print codes a document line is made of: texts to output and the changes of font, margins,
// line space and table state that govern the texts after them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/objbase.h"
#include "print/prtglo.h"

// Kinds of the codes without a value.
enum : uint8_t {
  csk_SRT = 0, csk_HRT = 1, csk_SPG = 2, csk_HPG = 3, csk_TAB = 4, csk_BLOCK = 5, csk_TMP = 6,
  csk_CR = 7, csk_TBLON = 8, csk_TBLHEAD = 9, csk_SUMCOL = 10, csk_HORZCOPYON = 11,
  csk_CELLNOWRAP = 12
};
// Kinds of the integer codes.
enum : uint8_t { cik_NONE = 0, cik_FONTSIZE = 1, cik_BEGINCELL = 2, cik_ENDCELL = 3, cik_SUMCOLINT = 4 };
// Kinds of the long codes.
enum : uint8_t { clk_NONE = 0, clk_FONTCOLOR = 1 };
// Kinds of the double codes.
enum : uint8_t {
  cdk_LINESPACE = 0, cdk_LMARGIN = 1, cdk_RMARGIN = 2, cdk_TMARGIN = 3, cdk_BMARGIN = 4,
  cdk_HORZPOS = 5, cdk_VERTPOS = 6, cdk_HORZPOSREL = 7, cdk_VERTPOSREL = 8, cdk_EXTLEAD = 9,
  cdk_LINDENT = 10, cdk_RINDENT = 11, cdk_DOUBLE = 12
};
// Kinds of the on/off codes.
enum : uint8_t {
  cbk_NONE = 0, cbk_BOLD = 1, cbk_ITALIC = 2, cbk_UNDERLINE = 3, cbk_STRIKEOUT = 4,
  cbk_PORTRAIT = 5, cbk_TABLEON = 6, cbk_TBLLINESON = 7
};
// Kinds of the named texts.
enum : uint8_t {
  ctk_NONE = 0, ctk_FONTNAME = 1, ctk_USERCODE1 = 2, ctk_USERCODE2 = 3, ctk_TBLUSERCODE1 = 4,
  ctk_TBLUSERCODE2 = 5
};

class TCodeBaseObj : public TObjStrmBase {
public:
  TCodeBaseObj() = default;
  explicit TCodeBaseObj(TStrmDskObj& stream) : TObjStrmBase(stream) {}
  const char* ClassName() const override { return "TCodeBaseObj"; }
  uint16_t GetClassId() const override { return 2000; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return std::make_unique<TCodeBaseObj>(); }
};

class TCodeSingObj : public TCodeBaseObj {
public:
  explicit TCodeSingObj(uint8_t kind) : Kind(kind) {}
  const char* ClassName() const override { return "TCodeSingObj"; }
  uint16_t GetClassId() const override { return 2010; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
};

class TCodeIntegerObj : public TCodeBaseObj {
public:
  TCodeIntegerObj(uint8_t kind, int32_t value) : Kind(kind), Value(value) {}
  const char* ClassName() const override { return "TCodeIntegerObj"; }
  uint16_t GetClassId() const override { return 2020; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
  int32_t Value;
};

class TCodeLongIntObj : public TCodeBaseObj {
public:
  TCodeLongIntObj(uint8_t kind, int32_t value) : Kind(kind), Value(value) {}
  const char* ClassName() const override { return "TCodeLongIntObj"; }
  uint16_t GetClassId() const override { return 2030; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
  int32_t Value;
};

class TCodeDoubleObj : public TCodeBaseObj {
public:
  TCodeDoubleObj(uint8_t kind, double value) : Kind(kind), Value(value) {}
  const char* ClassName() const override { return "TCodeDoubleObj"; }
  uint16_t GetClassId() const override { return 2040; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
  double Value;
};

class TCodeBooleanObj : public TCodeBaseObj {
public:
  TCodeBooleanObj(uint8_t kind, bool value) : Kind(kind), Value(value) {}
  const char* ClassName() const override { return "TCodeBooleanObj"; }
  uint16_t GetClassId() const override { return 2050; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
  bool Value;
};

// A text to output. Its record holds no text: records of codes are written, never read.
class TCodeStrObj : public TCodeBaseObj {
public:
  TCodeStrObj(uint8_t strKind, std::string text) : StrKind(strKind), Text(std::move(text)) {}
  const char* ClassName() const override { return "TCodeStrObj"; }
  uint16_t GetClassId() const override { return 2060; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void Save(TStrmDskObj& stream) const override;

  const std::string& GetText() const { return Text; }
  void SetText(const std::string& text) { Text = text; }
  void SetKind(uint8_t kind) { StrKind = kind; }
  uint8_t GetStrKind() const { return StrKind; }

protected:
  bool StrEqual(const TCodeStrObj& other) const { return StrKind == other.StrKind && Text == other.Text; }
  uint8_t StrKind;
  std::string Text;
};

// A named text: a font name or a user-code placeholder.
class TCodeTxtObj : public TCodeStrObj {
public:
  TCodeTxtObj(uint8_t txtKind, std::string text) : TCodeStrObj(1, std::move(text)), TxtKind(txtKind) {}
  const char* ClassName() const override { return "TCodeTxtObj"; }
  uint16_t GetClassId() const override { return 2070; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  uint8_t TxtKind;
};

// The text of a table cell that wraps onto several lines: the parts joined by the wrap
// character, with the width of every part and the font's ascent and descent.
class TCodeWrapObj : public TCodeStrObj {
public:
  explicit TCodeWrapObj(std::string text, char wrapChar = DefaultWrapChar);
  const char* ClassName() const override { return "TCodeWrapObj"; }
  uint16_t GetClassId() const override { return 2080; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  // PartCount := 1 + the wrap characters in the text; every width 0.
  void CountParts();
  std::string GetPart(int32_t index) const;
  float GetPartWidth(int32_t index) const;
  void SetPartWidth(int32_t index, float width);
  uint8_t GetPartCount() const { return PartCount; }
  char GetWrapChar() const { return WrapChar; }

  float Descent = 0;
  float Ascent = 0;

private:
  char WrapChar;
  uint8_t PartCount = 0;
  std::vector<float> PartWidths;
};

// The measured metrics of a line with wrapped cells, kept so it is not measured again.
class TCodeWrap0Obj : public TCodeBaseObj {
public:
  TCodeWrap0Obj() = default;
  const char* ClassName() const override { return "TCodeWrap0Obj"; }
  uint16_t GetClassId() const override { return 2081; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  float LineHeihgt = 0;
  float BaseLinePos = 0;
  float MaxDescent = 0;
  float MaxAscent = 0;
};

// The text of a code already known to be a text code.
const std::string& GetCodeText(const TObjBase* code);

// The number formats of the dumps.
std::string DumpNum(double value, uint8_t width = 8);
// The text cut to a number of characters.
std::string CutChars(const std::string& text, size_t count);
