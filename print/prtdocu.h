// The print document: a printout built line by line through setters and content calls, laid
// out into pages with headers, footers, repeated table heads and blocks kept together, drawn on
// any device and dumped as text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "base/objbase.h"
#include "base/objlist.h"
#include "print/prtblock.h"
#include "print/prtdocpage.h"
#include "print/prtglo.h"
#include "print/prttrans.h"

enum : uint8_t { bm_None = 0, bm_Body = 1, bm_Header = 2, bm_Footer = 3, bm_Block = 4 };
enum : uint8_t { ts_NoTable = 0, ts_HeadDef = 1, ts_TableOn = 3 };
enum : uint8_t { prAllPages = 0, prSelection = 1, prPageNums = 2 };

struct TLineMetricsRec {
  double Ascent = 0;
  double Descent = 0;
};

// What a table head definition puts aside and gets back.
struct TDocuState {
  TSettingsRec Settings;
  uint16_t PageIndex = 0;
  uint16_t LineIndex = 0;
  uint16_t CodeIndex = 0;
  uint8_t BuildMode = 0;
  int32_t CurrentCell = -1;
  double ExtLead = 0;
  TLineObj* CurLine = nullptr;
  TPageObj* CurPart = nullptr;
  double LastBaseline = 0;
  double LastDescent = 0;
  double PosY = 0;
};

class TDocuObj : public TObjBase, public TTextMeasure {
public:
  explicit TDocuObj(TPrtEngineState& state);
  ~TDocuObj() override;
  TDocuObj(const TDocuObj&) = delete;
  TDocuObj& operator=(const TDocuObj&) = delete;
  const char* ClassName() const override { return "TDocuObj"; }

  // Hooks: the print component supplies the parts and the placeholder texts.
  virtual void GetHeader(bool isFormHeader);
  virtual void GetFooter(bool isFormFooter);
  virtual void GetUserCode1(uint8_t mode, std::string& codeStr);
  virtual void GetUserCode2(uint8_t mode, uint16_t page, uint16_t totPages, std::string& codeStr);
  virtual void GetTableCode1(uint8_t mode, std::string& codeStr);
  virtual void IsStringANumber(const std::string& s, bool& isNumber);

  // Life cycle.
  void StartDocument(TTransObj* trans);
  void FinishDocument();
  void ClearDocument();
  void ResetDocument();

  // Settings.
  double GetLineSpace() const { return DocSettings.LineSpace; }
  void SetLineSpace(double v);
  double GetLeftMargin() const { return DocSettings.LeftMargin; }
  void SetLeftMargin(double v);
  double GetRightMargin() const { return DocSettings.RightMargin; }
  void SetRightMargin(double v);
  double GetTopMargin() const { return DocSettings.TopMargin; }
  void SetTopMargin(double v);
  double GetBotMargin() const { return DocSettings.BotMargin; }
  void SetBotMargin(double v);
  const std::string& GetFontName() const { return DocSettings.FontName; }
  void SetFontName(const std::string& name);
  int32_t GetFontSize() const { return DocSettings.FontSize; }
  void SetFontSize(int32_t points);
  bool GetFontBold() const { return DocSettings.FontBold; }
  void SetFontBold(bool on);
  bool GetFontItalic() const { return DocSettings.FontItalic; }
  void SetFontItalic(bool on);
  bool GetFontUnderline() const { return DocSettings.FontUnderline; }
  void SetFontUnderline(bool on);
  bool GetFontStrikeOut() const { return DocSettings.FontStrikeOut; }
  void SetFontStrikeOut(bool on);
  int32_t GetFontColor() const { return DocSettings.FontColor; }
  void SetFontColor(int32_t color);
  uint8_t GetPrintOrient() const { return DocSettings.PrintOrient; }
  void SetPrintOrient(uint8_t orient);
  void SetSettings(const TSettingsRec& rec);
  void SetSettingsRec(const TSettingsRec& rec) { DocSettings = rec; }
  void ApplySettings(const TSettingsRec& rec);
  void SaveState(TDocuState& state) const;
  void RestoreState(const TDocuState& state);

  // Content of the open line; each returns the new code's index.
  uint16_t AddText(const std::string& text);
  uint16_t AddTabCode();
  uint16_t SetTabulator(TCodeTabObj* tab);
  uint16_t SetTable(TTableObj* table);
  void SetTableOn(bool on);
  uint16_t BeginCell(int16_t col);
  // Text as one cell of column Col of the current table.
  uint16_t AddCellText(int16_t col, const std::string& text);
  uint16_t EndCell();
  uint16_t AddUserCode(bool immediate, const std::string& codeStr);
  uint16_t AddTableUserCode(bool immediate, const std::string& codeStr);
  void SetCurrentTable(TTableObj* table) { CurTable = table; }
  // Applies a font, style, colour or orientation code to the settings and the canvas font.
  bool ApplyFontCode(const TObjBase* code);

  // Structures.
  void BeginTableHeadDef();
  void EndTableHeadDef();
  void BeginBlock(const std::string& name, uint8_t blockType);
  void EndBlock(uint8_t action);

  // Lines and pages.
  void NewLine();
  void NewPage(bool noTableHead);
  void AddPageBreak() { NewPage(false); }
  double MeasureLine(const TLineObj& line, TLineMetricsRec start);
  double MeasurePage(const TPageObj& page, TLineMetricsRec start);

  // Queries.
  uint16_t GetPageCount() const { return static_cast<uint16_t>(Pages->GetCount()); }
  TDocuPageObj* GetPage(int32_t index) const;
  double TextWidth(const std::string& text) override;
  bool IsStringANumber(const std::string& s) override;
  double GetPaperWidth() const;
  double GetPaperHeight() const;
  void GetLineMetrics(bool zero, TLineMetricsRec& rec);

  // Output.
  void PrintPages(bool startJob);
  void PaintPage(uint16_t index);
  void DrawPage(const TDocuPageObj& page);
  void DrawLines(const TPageObj& part, double y0);
  void DrawLine(const TLineObj& line, double y0);
  double CodeXPos(const TLineObj& line, int32_t index);
  // The total width of the texts; Upto the width up to the decimal separator.
  double DecimalWidths(const TLineObj& line, int32_t from, int32_t to, char separator, bool decimalMode,
                       double& upto);
  void WriteDebug(std::ostream& textFile);
  void DebugDump(const std::string& fileName);

  TPrtEngineState& State;
  std::string DocFileName;
  TSettingsRec DocSettings;
  uint16_t PageIndex = 0;
  uint16_t LineIndex = 0;
  uint16_t CodeIndex = 0;
  uint8_t BuildMode = bm_None;
  uint8_t TableState = ts_NoTable;
  uint8_t SavedTableState = ts_NoTable;
  TDocuState SavedState;
  double PrintHeight = 0;
  int32_t CurrentCell = -1;
  double ExtLead = 0.8;
  std::unique_ptr<THeaderObj> FormHeader, NormHeader;
  std::unique_ptr<TFooterObj> NormFooter, FormFooter;
  std::unique_ptr<TObjList> Pages;
  TLineObj* CurLine = nullptr;
  TPageObj* CurPart = nullptr;
  TDocuPageObj* CurDocuPage = nullptr;
  THeaderObj* CurHeader = nullptr;
  TFooterObj* CurFooter = nullptr;
  TTransObj* Trans = nullptr;
  TCodeTabObj* CurTab = nullptr;
  TTableObj* DivTable = nullptr;
  TTableObj* CurTable = nullptr;
  std::unique_ptr<TTblHeadObj> TblHead;
  bool FirstStart = true;
  bool Recording = false;
  bool TableOn = false;
  // While a header or footer is drawn: its placeholders were filled after the page was laid out,
  // so a text that grew past the printable width is cut at the margins.
  bool ClipToMargins = false;
  double LastBaseline = 0;
  double LastDescent = 0;
  double PosY = 0;
  TLineMetricsRec LineMetrics;
  std::unique_ptr<TBlockStruct> Blocks;
  TTableObj* HeadDefTable = nullptr;
  std::unique_ptr<TTblHeadObj> HeadDefHead;
  uint8_t PartType = 0;
  uint8_t PrintRange = prAllPages;
  int32_t FromPage = 0;
  int32_t ToPage = 0;
  bool Collate = false;
  int32_t Copies = 1;
  bool NeedsClear = true;
  int32_t OTblHeadCount = 0;
  bool ForceSet = false;
  int32_t ODoubleCellLines = 0;
  int32_t ONrOfLineTo = 0;
  uint8_t MetricsMode = 0;
  bool NoPageBreak = false;
  bool FirstPage = true;
  // The table-split warning is shown once per printout.
  bool SplitWarned = false;
  // Pages replaced by their horizontal parts; kept until the document is cleared, since the
  // build may still point into them.
  std::vector<std::unique_ptr<TObjBase>> RetiredPages;
  // Indents are plain fields the component reads and writes.
  double LeftIndent = 0;
  double RightIndent = 0;

private:
  void InitFields(bool creating);
  void SetRecording(bool on);
  void SetMode(uint8_t mode);
  bool SkipSetter(double inForce, double value) const { return inForce == value && !ForceSet; }
  void Record(std::unique_ptr<TObjBase> code);
  void SetDoubleSetting(double TSettingsBlock::*field, uint8_t kind, double value);
  void FollowVerticalMargins();
  void SetBoolSetting(bool TSettingsBlock::*field, uint8_t kind, bool on);
  void SetCanvasFont();
  void UpdateFontMetrics();
  bool CurrentFontMetrics(double& ascent, double& descent);
  // A table the document makes and keeps until it is cleared, so that nothing points into freed memory.
  TTableObj* NewTable(const TTableObj* from);
  TSettingsRec& SettingsOf(uint8_t partType);
  void BuildHeadersAndFooters();
  void BuildPart(TSingDocuObj& def, bool isHeader, bool isForm);
  std::unique_ptr<THeaderObj> SelectHeader(bool isFormHeader);
  std::unique_ptr<TFooterObj> SelectFooter(bool isFormFooter);
  template <class T>
  std::unique_ptr<T> SelectPart(const T& def, uint8_t mode);
  void FillUserCodes1(TPageObj& page, uint8_t mode);
  void FillUserCodes2();
  void FillUserCodes2Part(TPageObj& page, uint8_t mode, uint16_t pageNr, uint16_t total);
  bool FormFooterFirst() const;

  // Pagination.
  double HeaderHeight() const;
  double FooterHeight() const;
  double PlainLineHeight(const TLineObj* line, double& ascent, double& descent);
  bool RowHeight(const TLineObj* line, double& height, double& base, double& ascent, double& descent);
  void CloseLine(bool tableRow, bool hadOpenLine);
  void FinalPlainMetrics(TLineObj& line);
  void FinalRowMetrics(TLineObj& line);
  void OpenNextLine(bool tableRow, bool hadOpenLine);
  void LayOutRow();
  void GiveSnapshot(TLineObj& line);
  void PutTableHead(TPageObj& body);
  void AppendEmptied(TPageObj& body, std::unique_ptr<TLineObj> line);
  void PlaceBlock(TBlockObj& block);
  void PlaceLine(TBlockObj& block, TLineObj* line);
  void SetLinePosition(TLineObj& line);
  void InsertFontCodes(TLineObj& line);
  void JoinPreviousLine(TPageObj& page);

  // Output.
  struct TDrawState;
  void DrawRowFrame(const TLineObj& line, int32_t from, double y0);
  bool SetUpCell(TDrawState& ds, const TLineObj& line, int32_t index, int32_t col, double y0);
  void DrawFill(TDrawState& ds, double y0, const TLineObj& line);
  void DrawPicture(TPicObj& pic, TDrawState& ds, double y0, const TLineObj& line);
  void RepointTables(const TLineObj& from, const TLineObj& to);
  TPrtCanvas* Canvas() const { return Trans ? Trans->GetCanvas() : nullptr; }

  std::vector<std::unique_ptr<TTableObj>> OwnTables;
  std::unique_ptr<TTableObj> HeadDefOwnTable;
  const TBlockObj* HeadDefBlock = nullptr;  // the block open when a head definition began
};
