// Lines and pages of a print document, the frame lines over table columns, and the objects a
// line places at an absolute position on the page: rules, boxes, pictures and angled texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/objlist.h"
#include "base/objvalue.h"
#include "print/prtcanvas.h"
#include "print/prtcode.h"

class TTransObj;

#pragma pack(push, 1)
struct TLineRec {
  uint16_t System;
  double PosFromTop;   // base line within the line's page part
  double Height_Line;  // a line of height 0 or less is not output
  double MaxDescent;
  double LineSpace;
  bool HasLineSpaceCode;
  bool HasTabCode;
  bool HasTableCode;
  bool IsTableOn;
  double LineTop;  // from the line's top down to its base line
};
#pragma pack(pop)
static_assert(sizeof(TLineRec) == 46);
static_assert(offsetof(TLineRec, PosFromTop) == 2);
static_assert(offsetof(TLineRec, LineSpace) == 26);
static_assert(offsetof(TLineRec, HasLineSpaceCode) == 34);
static_assert(offsetof(TLineRec, LineTop) == 38);

class TLineObj : public TCodeBaseObj {
public:
  TLineObj();
  const char* ClassName() const override { return "TLineObj"; }
  uint16_t GetClassId() const override { return 2090; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void ResetObj() override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  TObjBase* GetCode(uint16_t index) const { return CodeAt(index); }
  TObjBase* CodeAt(int32_t index) const;
  uint16_t GetCodeCount() const { return static_cast<uint16_t>(CodeList->GetCount()); }
  TObjList& GetCodeList() const { return *CodeList; }
  void SetCode(int32_t index, TObjBase* code);
  // A line holds at most 65 535 codes; one more raises EPrtError.
  uint16_t AddCode(TObjBase* code);
  uint16_t AddCode(std::unique_ptr<TObjBase> code) { return AddCode(code.release()); }
  bool InsertCode(int32_t index, TObjBase* code, bool before);
  bool DeleteCode(int32_t index, bool freeIt);
  bool InsertCodesOf(const TObjList& list, int32_t index, bool before);
  bool InsertCodesOfLine(const TLineObj& line, int32_t index, bool before);
  int32_t AppendCodesOfLine(const TLineObj& line);
  void ClearCodes(bool freeThem);
  TObjBase* GetPosCode(uint16_t index) const;
  int32_t IndexOfLineMetrics() const;
  int32_t IndexOfSettingsLead() const;
  TObjList& GetSpecObjList() const { return *SpecObjList; }
  void DumpToText(std::ostream& textFile, uint8_t indent) const;

  TLineRec Rec{};
  bool HasTheObj = false;
  std::unique_ptr<TObjStrmBase> TheObj;

private:
  void CheckRoom() const;
  std::unique_ptr<TObjList> CodeList;
  std::unique_ptr<TObjList> SpecObjList;
};

class TPageObj : public TCodeBaseObj {
public:
  // A new page holds one empty line.
  TPageObj();
  const char* ClassName() const override { return "TPageObj"; }
  uint16_t GetClassId() const override { return 2100; }
  void ResetObj() override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  TLineObj* GetLine(uint16_t index) const { return LineAt(index); }
  TLineObj* LineAt(int32_t index) const;
  TLineObj* GetLastLine() const;
  uint16_t GetLineCount() const { return static_cast<uint16_t>(Lines->GetCount()); }
  TObjList& GetLineList() const { return *Lines; }
  void SetLine(int32_t index, TLineObj* line);
  // A page holds at most 65 535 lines; one more raises EPrtError.
  uint16_t AddLine();
  uint16_t AddLineObj(TLineObj* line);
  bool DeleteLine(int32_t index, bool freeIt);
  // A full copy, with exactly this page's lines.
  std::unique_ptr<TPageObj> Clone() const;
  void DumpToText(std::ostream& textFile, uint8_t indent) const;

  double Height_Page = 0;

private:
  std::unique_ptr<TObjList> Lines;
};

enum : uint8_t { cl_None = 0, cl_Sing = 1, cl_Dobb = 2 };

class TCellLineObj : public TCodeBaseObj {
public:
  TCellLineObj() = default;
  const char* ClassName() const override { return "TCellLineObj"; }
  uint16_t GetClassId() const override { return 2110; }
  std::string AsText() const override { return "<CellLine>"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  int32_t FirstColl = 1;
  int32_t NrOfColls = 1;
  uint8_t CellLineArr[3] = {0, 0, 0};  // top, centre, bottom
};

class TPosCodeObj : public TCodeBaseObj {
public:
  TPosCodeObj() = default;
  explicit TPosCodeObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPosCodeObj"; }
  uint16_t GetClassId() const override { return 2120; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;

  double GetX() const { return CoorX; }
  void SetX(double x) { CoorX = x; }
  double GetY() const { return CoorY; }
  void SetY(double y) { CoorY = y; }

  double CoorX = 0;
  double CoorY = 0;

protected:
  void AssignPos(TPosCodeObj& dest) const {
    dest.CoorX = CoorX;
    dest.CoorY = CoorY;
  }
  bool PosEqual(const TPosCodeObj& o) const { return o.CoorX == CoorX && o.CoorY == CoorY; }
};

enum : uint8_t { st_Horz = 0, st_Vert = 1 };

class TStregObj : public TPosCodeObj {
public:
  TStregObj() = default;
  const char* ClassName() const override { return "TStregObj"; }
  uint16_t GetClassId() const override { return 2130; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  void Draw(const TTransObj& trans) const;

  uint8_t StregType = st_Horz;
  double Len = 0;
  uint8_t PenStyle = ps_Solid;
  int32_t Color = clBlack;
  int32_t Width = 1;
  uint8_t StregMode = 0;  // 1 x from the writing position, 2 y from the base line, 3 both
};

class TBoxObj : public TPosCodeObj {
public:
  TBoxObj();
  const char* ClassName() const override { return "TBoxObj"; }
  uint16_t GetClassId() const override { return 2140; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  void Draw(const TTransObj& trans) const;
  double GetXLen() const { return XLen; }
  void SetXLen(double v) { XLen = v; }
  double GetYLen() const { return YLen; }
  void SetYLen(double v) { YLen = v; }

  std::unique_ptr<TObjList> ObjList;
  double XLen = 0;
  double YLen = 0;
  uint8_t PenStyle = ps_Solid;
  int32_t Color = clBlack;
  int32_t Width = 2;
  std::optional<TPrtBrush> FillBrush;  // not saved
};

enum : uint8_t { ppx_Man = 0, ppx_Left = 1, ppx_Center = 2, ppx_Right = 3, ppx_Auto = 4 };
enum : uint8_t { ppy_Man = 0, ppy_Top = 1, ppy_Center = 2, ppy_Bottom = 3, ppy_Auto = 4 };
enum : uint8_t { psm_Man = 0, psm_Fit = 1, psm_File = 2 };

class TPicObj : public TPosCodeObj {
public:
  // The pixel size is read through the canvas when one is given; otherwise it stays -1.
  explicit TPicObj(std::string fileName, TPrtCanvas* loader = nullptr);
  const char* ClassName() const override { return "TPicObj"; }
  uint16_t GetClassId() const override { return 2150; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  // The file name field of the record is written as 4 zero bytes.
  void Save(TStrmDskObj& stream) const override;
  void Draw(const TTransObj& trans) const;
  void DrawInRect(const TTransObj& trans, const TPrtRect& r) const;
  bool ReadPictureSize(TPrtCanvas& loader);

  std::string FileName;
  double OXLen = -1.0;
  double OYLen = -1.0;
  int32_t OXFilePix = -1;
  int32_t OYFilePix = -1;
  uint8_t PosXMode = ppx_Auto;
  uint8_t PosYMode = ppy_Auto;
  uint8_t SizeXMode = psm_Man;
  uint8_t SizeYMode = psm_Man;
};

class TFontExtObj : public TPosCodeObj {
public:
  explicit TFontExtObj(const std::string& text);
  const char* ClassName() const override { return "TFontExtObj"; }
  uint16_t GetClassId() const override { return 2151; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  // The fonts compare by value.
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  void Draw(const TTransObj& trans);
  std::string GetText() const { return Text->GetValue(); }
  const TFontDesc& GetFont() const { return Font->Font; }
  TPrtFont CreateRotatedFont() const;

  std::unique_ptr<TObjString> Text;
  int32_t Angle = 0;  // tenths of a degree counter-clockwise
  std::unique_ptr<TObjFont> Font;
};
