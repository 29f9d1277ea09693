// The settings every line is laid out under (line space, margins, indents, font, orientation),
// the objects that carry them, and the embedded pages of lines used as table heads and feet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "print/prtcode.h"
#include "print/prtglo.h"

class TObjList;
class TPageObj;

enum : uint8_t { poPortrait = 0, poLandscape = 1 };

#pragma pack(push, 1)
// The 73 bytes of the record; the font name is a reference at offset 56 that the record
// streams as zeros.
struct TSettingsBlock {
  double LineSpace;
  double LeftMargin;
  double RightMargin;
  double TopMargin;
  double BotMargin;
  double LeftIndent;
  double RightIndent;
  uint32_t FontNameRef;
  int32_t FontSize;
  bool FontBold;
  bool FontItalic;
  bool FontUnderline;
  bool FontStrikeOut;
  int32_t FontColor;
  uint8_t PrintOrient;
};
#pragma pack(pop)
static_assert(sizeof(TSettingsBlock) == 73);
static_assert(offsetof(TSettingsBlock, FontNameRef) == 56);
static_assert(offsetof(TSettingsBlock, FontSize) == 60);
static_assert(offsetof(TSettingsBlock, FontColor) == 68);
static_assert(offsetof(TSettingsBlock, PrintOrient) == 72);

// The record with its font name beside it.
struct TSettingsRec : TSettingsBlock {
  std::string FontName;
  bool operator==(const TSettingsRec& o) const;
  void Save(TStrmDskObj& stream) const;
};

// Start values; the margins and the orientation of the active print component when there is one.
void InitSettings(TSettingsRec& rec, const TProgPrint0* currentProgPrint = nullptr);
void DumpSettings(std::ostream& textFile, const TSettingsRec& rec, int indent);

class TSettingsObj : public TCodeBaseObj {
public:
  explicit TSettingsObj(const TProgPrint0* currentProgPrint = nullptr);
  const char* ClassName() const override { return "TSettingsObj"; }
  uint16_t GetClassId() const override { return 2161; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void Save(TStrmDskObj& stream) const override;
  // Seven codes that reproduce the font: name, size, bold, italic, underline, strike-out, colour.
  std::unique_ptr<TObjList> FontCodes() const;

  TSettingsRec Settings;
};

// The settings a line began with.
class TSettingsLeadObj : public TSettingsObj {
public:
  using TSettingsObj::TSettingsObj;
  const char* ClassName() const override { return "TSettingsLeadObj"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
};

// A page of lines carried as one object.
class TEmbedPageObj : public TCodeBaseObj {
public:
  TEmbedPageObj();
  ~TEmbedPageObj() override;
  const char* ClassName() const override { return "TEmbedPageObj"; }
  uint16_t GetClassId() const override { return 2160; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void Save(TStrmDskObj& stream) const override;

  std::unique_ptr<TPageObj> Page;

protected:
  void DumpEmbedded(std::ostream& textFile, uint8_t indent) const;
  template <class T>
  std::unique_ptr<TObjBase> CopyAs() const;
};

// The lines put at the top of each new page while table mode is on.
class TTblHeadObj : public TEmbedPageObj {
public:
  const char* ClassName() const override { return "TTblHeadObj"; }
  uint16_t GetClassId() const override { return 2170; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
};

// The lines appended to a page that ends in table mode.
class TTblFootObj : public TEmbedPageObj {
public:
  const char* ClassName() const override { return "TTblFootObj"; }
  uint16_t GetClassId() const override { return 2180; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
};
