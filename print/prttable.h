// Table rows: the cells of one row layout, their positions, fitting a row to the page width,
// the height and base line of a row (also of a row whose cells wrap), a cell's device
// rectangle, and the drawing of a row's shading, frame lines and marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/objlist.h"
#include "print/prtcanvas.h"
#include "print/prtline.h"

class TTransObj;
class TCodeWrapObj;

enum : uint8_t { LeftCell = 0, CenterCell = 1, RightCell = 2, DecimCell = 3 };
enum : uint8_t { Reg_Body = 0 };

#pragma pack(push, 1)
struct TCellRec {
  uint8_t CellTyp;
  float Height;
  float Width;
  uint16_t HeightPix;
  uint16_t WidthPix;
  float LMargin;
  float RMargin;
  float DecimPos;  // decimal separator's distance from the right edge
  uint8_t Reserved1[4];
  float XPos;  // from the table's left edge
  uint16_t XPosPix;
  int32_t TopLinW;
  int32_t BotLinW;
  int32_t LeftLinW;
  int32_t RightLinW;
  double BotLine2Dist;
  uint8_t Reserved2[8];
  int32_t FrameColor;
  int32_t ShadeColor;  // white: no shading
  bool Autowidth;
  uint8_t TopMark;  // 0 none, 1 single, 2 double
  uint8_t MidMark;
  uint8_t BotMark;
  bool ClipOn;
  bool CellWrapOn;
  uint8_t FixFlags;  // bit 0 left, 1 right, 2 right of the last
  char FillChar;
  uint8_t FillSpaces;
  bool FillOn;
};

struct TBoolSingle {
  bool Called;
  float Value;
};

struct TTableRec {
  float CellLineFact;
  float CellUpFact;
  float CellDownFact;
  TBoolSingle TableHeight;
  TBoolSingle TableLMargin;
  TBoolSingle TableRMargin;
  TBoolSingle Reserved1;
  TBoolSingle Reserved2[4];
  uint8_t Region;
};
#pragma pack(pop)
static_assert(sizeof(TCellRec) == 85);
static_assert(offsetof(TCellRec, XPos) == 29);
static_assert(offsetof(TCellRec, TopLinW) == 35);
static_assert(offsetof(TCellRec, BotLine2Dist) == 51);
static_assert(offsetof(TCellRec, FrameColor) == 67);
static_assert(offsetof(TCellRec, Autowidth) == 75);
static_assert(offsetof(TCellRec, FillOn) == 84);
static_assert(sizeof(TBoolSingle) == 5);
static_assert(sizeof(TTableRec) == 53);
static_assert(offsetof(TTableRec, TableHeight) == 12);
static_assert(offsetof(TTableRec, Reserved2) == 32);
static_assert(offsetof(TTableRec, Region) == 52);

class TCellObj : public TCodeBaseObj {
public:
  TCellObj();
  const char* ClassName() const override { return "TCellObj"; }
  uint16_t GetClassId() const override { return 2250; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  void AssignTo(TCellObj& dest) const { dest.Rec = Rec; }

  float GetHeight() const { return Rec.Height; }
  void SetHeight(float h) { Rec.Height = h; }
  float GetWidth() const { return Rec.Width; }
  void SetWidth(float w) { Rec.Width = w < 0 ? 0.0f : w; }
  float GetLMargin() const { return Rec.LMargin; }
  void SetLMargin(float m) { Rec.LMargin = m; }
  float GetRMargin() const { return Rec.RMargin; }
  void SetRMargin(float m) { Rec.RMargin = m; }
  int32_t GetTopLinW() const { return Rec.TopLinW; }
  void SetTopLinW(int32_t w) { Rec.TopLinW = w; }
  int32_t GetBotLinW() const { return Rec.BotLinW; }
  void SetBotLinW(int32_t w) { Rec.BotLinW = w; }
  int32_t GetLeftLinW() const { return Rec.LeftLinW; }
  void SetLeftLinW(int32_t w) { Rec.LeftLinW = w; }
  int32_t GetRightLinW() const { return Rec.RightLinW; }
  void SetRightLinW(int32_t w) { Rec.RightLinW = w; }
  void SetBotLine2(double dist) { Rec.BotLine2Dist = dist; }
  bool GetLeftFixOn() const { return (Rec.FixFlags & 1) != 0; }
  bool GetRightFixOn() const { return (Rec.FixFlags & 2) != 0; }
  bool GetRightFixLastOn() const { return (Rec.FixFlags & 4) != 0; }
  // Bytes 0, 1 and 2 set the top, middle and bottom mark; a zero byte leaves its mark.
  void SetMarks(int32_t packed);

  TCellRec Rec;
};

class TTableObj : public TPosCodeObj {
public:
  TTableObj();
  const char* ClassName() const override { return "TTableObj"; }
  uint16_t GetClassId() const override { return 2240; }
  std::string AsText() const override { return "<Table Object>"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void ResetObj() override;
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  // Raises EPrtTableWidth when an entry of the cell list is no cell.
  void AssignTo(TTableObj& dest) const;

  int32_t GetCellCount() const { return Cells->GetCount(); }
  // Grows the list to reach Index: new columns copy the last one.
  TCellObj* GetCell(int32_t index);
  bool DeleteCell(int32_t index);
  void SetTrans(TTransObj* trans) { Trans = trans; }
  TTransObj* GetTrans() const { return Trans; }
  float GetTableHeight() const;
  void SetTableHeight(float h);
  float TotalWidth() const;
  void FitToWidth(float avail);
  int32_t MergeVerticalLines();
  void CalcPositions();
  bool GetCellRect(int32_t index, int32_t prevBottom, TPrtRect& rect, double minHeight, double y, double x);
  // Draws one row under the engine's drawing state; returns the line segments drawn.
  int32_t DrawRowFrame(TPrtEngineState& state, double lineHeight, double y, double x);

  TTableRec Rec;
  std::unique_ptr<TObjList> Cells;
  TTransObj* Trans = nullptr;
  void* Docu = nullptr;  // the document the table belongs to

private:
  TCellObj& CellAt(int32_t index) const { return *static_cast<TCellObj*>(Cells->GetItem(index)); }
};

// Height of a plain row and the distance from its top to the text's base line.
void RowMetrics(const TTableObj& table, bool useFixed, double& height, double& baseOffset, double descent,
                double ascent);
// The same for a line that holds wrapped cell texts.
void WrappedRowMetrics(const TTableObj& table, bool useFixed, const TLineObj& line, double& baseOffset,
                       double& height, double descent, double ascent);
// The base line of part K (1 = first) of a wrapped text whose last part stands on LastBase.
bool WrappedLineBase(const TTableObj& table, const TCodeWrapObj& wrap, int32_t k, double& base, double lastBase);
