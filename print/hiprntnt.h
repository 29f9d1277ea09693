// The sectioned printout builder: a printout declares named section definitions (the cells of
// one table row) and appends sections (a row of cell texts under a definition, or a blank gap)
// to five lists: page header, body, page footer, first-page header and footer. While the print
// component builds its document, the sections become table rows of it; the same lists can also
// be written as one RTF document, with RTF texts of their own placed in it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "print/rtfplace.h"

class TProgPrint;

class EHiPrintNT : public Exception {
public:
  using Exception::Exception;
};
class ERTFWriter : public Exception {
public:
  using Exception::Exception;
};

enum : uint8_t {
  sk_PageHeader = 0, sk_Body = 1, sk_Heading = 2, sk_PageFooter = 3, sk_FormHeader = 4, sk_FormFooter = 5
};
enum : uint8_t { ot_Printer = 0, ot_Rtf = 1, ot_Both = 2 };

class TSectionDef : public TObjStrmBase {
public:
  explicit TSectionDef(const std::string& name);
  const char* ClassName() const override { return "TSectionDef"; }
  uint16_t GetClassId() const override { return 3010; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  // New cells take the defaults; the last cells go when the count shrinks.
  void SetCellCount(int32_t n);
  // CellNo from 1; the later cells move down one. Nothing outside the cells.
  void DeleteCell(int32_t cellNo);
  // Moves cell From (0-based) to To in every per-cell list; nothing unless both are cells.
  void MoveCell(int32_t from, int32_t to);
  int32_t HiddenBefore(int32_t k) const;
  bool IsHidden(int32_t k) const { return k < static_cast<int32_t>(HiddenCells.size()) && HiddenCells[k]; }
  // A missing second-bottom-line distance counts as 0.
  double BotLine2Dist(int32_t k) const { return k < static_cast<int32_t>(BotLine2Dists.size()) ? BotLine2Dists[k] : 0.0; }

  std::string Name;
  int32_t CellCount = 0;
  double Height = 20.0;
  std::vector<double> Widths;
  std::vector<uint8_t> CellJusts;
  std::vector<TFontDesc> Fonts;
  std::vector<bool> AutoWidth;
  std::vector<int32_t> TopLines, BotLines, LeftLines, RightLines;
  std::vector<bool> CellWraps;
  std::vector<bool> CellClips;
  std::vector<int32_t> Shades;
  std::vector<double> LeftMargins, RightMargins;
  std::vector<uint8_t> FillOn;
  std::vector<char> FillChars;
  std::vector<uint8_t> FillSpaces;
  std::vector<bool> HiddenCells;
  std::vector<double> BotLine2Dists;

private:
  template <class F>
  void ForEachCellList(F f);
};

class THiPrintNT;

// The depth of open protected blocks after Marks (1 opens, 0 closes the innermost); Lowest, when
// given, takes the lowest depth on the way.
int32_t BlockDepthAfter(int32_t depth, const std::vector<uint8_t>& marks, int32_t* lowest);

class TSectionBase : public TObjStrmBase {
public:
  const char* ClassName() const override { return "TSectionBase"; }
  uint16_t GetClassId() const override { return 3020; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  // The RTF text of the section; the section's definition is passed when it has one.
  virtual std::string GetRtf(THiPrintNT& hi, const TSectionDef* def) const;
  virtual void MoveCellText(int32_t from, int32_t to) = 0;
  // The section's block marks opened and closed on the RTF writer's block depth; a row inside a
  // block keeps with the next unless the block ends after it (KeepNext).
  void ApplyKeepNext(THiPrintNT& hi) const;
  // Whether the section is a row of the RTF document, the rows that are kept together.
  bool IsRtfRow() const;

  uint8_t PageBreakAfter = 0;
  std::vector<uint8_t> BlockMarks;  // 1 start of a protected block, 0 its end
  uint8_t IsHeading = 0;
  uint8_t OutputTarget = ot_Printer;
  uint8_t GroupPosition = 0;  // 0 single heading row, 1 first, 2 middle, 3 last
};

// A user-code text attached to a section: kind 1 immediate, 2 late.
class TAddObj : public TObjStrmBase {
public:
  TAddObj(uint8_t kind, TObjBase* obj, bool ownsObj) : Kind(kind), Obj(obj), OwnsObj(ownsObj ? 1 : 0) {}
  ~TAddObj() override;
  TAddObj(const TAddObj&) = delete;
  TAddObj& operator=(const TAddObj&) = delete;
  const char* ClassName() const override { return "TAddObj"; }
  uint16_t GetClassId() const override { return 3060; }
  void Save(TStrmDskObj& stream) const override;

  uint8_t Kind;
  TObjBase* Obj;
  uint8_t OwnsObj;
};

class TSection : public TSectionBase {
public:
  TSection();
  const char* ClassName() const override { return "TSection"; }
  uint16_t GetClassId() const override { return 3030; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetRtf(THiPrintNT& hi, const TSectionDef* def) const override;
  void MoveCellText(int32_t from, int32_t to) override { CellTexts.Move(from, to); }

  TObjStringList CellTexts;
  std::string SectionDefName;
  TObjList AddObjects;  // of TAddObj
};

class TBlankSection : public TSectionBase {
public:
  explicit TBlankSection(double height = 0) : Height(height) {}
  const char* ClassName() const override { return "TBlankSection"; }
  uint16_t GetClassId() const override { return 3040; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetRtf(THiPrintNT& hi, const TSectionDef* def) const override;
  void MoveCellText(int32_t, int32_t) override {}

  double Height;
};

// An RTF text of its own in the document: written to a file of its own, and in the document
// either placed where the section stands or marked by a bookmark that names that file.
class TRTFSection : public TSectionBase {
public:
  const char* ClassName() const override { return "TRTFSection"; }
  uint16_t GetClassId() const override { return 3050; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  std::string GetRtf(THiPrintNT& hi, const TSectionDef* def) const override;
  void MoveCellText(int32_t, int32_t) override {}

  std::string RTFText;
  std::string FileName;  // may be empty: a temporary file is made then
};

using TRTFGetHeaderFooterEvent = std::function<void(TObjBase* sender, uint8_t cellNo, std::string& cellText)>;

class THiPrintNT : public TObjBase {
public:
  THiPrintNT();
  ~THiPrintNT() override;
  THiPrintNT(const THiPrintNT&) = delete;
  THiPrintNT& operator=(const THiPrintNT&) = delete;
  const char* ClassName() const override { return "THiPrintNT"; }

  std::string GetVersion() const { return "0.91"; }
  void SetVersion(const std::string&) {}

  TSectionDef* FindSectionDef(const std::string& name) const;
  void AddSectionDef(const std::string& name, uint8_t cellCount, double height, const std::vector<double>& widths,
                     const std::vector<uint8_t>& cellJusts, const std::vector<TFontDesc>& fonts,
                     const std::vector<bool>& autoWidth, const std::vector<int32_t>& topLines,
                     const std::vector<int32_t>& botLines, const std::vector<int32_t>& leftLines,
                     const std::vector<int32_t>& rightLines);
  void ChangeSectionDef(const std::string& name, const std::vector<bool>& cellWraps,
                        const std::vector<bool>& cellClips, const std::vector<int32_t>& shades,
                        const std::vector<double>& leftMargins, const std::vector<double>& rightMargins);
  void ChangeSectionDefEx(const std::string& name, const std::vector<bool>& cellWraps,
                          const std::vector<bool>& cellClips, const std::vector<int32_t>& shades,
                          const std::vector<double>& leftMargins, const std::vector<double>& rightMargins,
                          const std::vector<double>& botLine2Dists);

  // Leader flag, leader character and blanks after each character, per cell.
  void SetSectionDefCellFlags(const std::string& name, const std::vector<uint8_t>& fillOn,
                              const std::vector<char>& fillChars, const std::vector<uint8_t>& fillSpaces);
  // CellNo from 1; beyond the cells nothing changes.
  void SetCellHidden(const std::string& name, int32_t cellNo, bool hidden);
  void AppendSectionDefs(const THiPrintNT& source);
  void ClearSectionDefs();
  // Copies of Source's list of that kind appended to this one's; for the body the marks waiting
  // here go to Source's first body section first, and Source's waiting marks follow here.
  void AppendSections(uint8_t kind, THiPrintNT& source);

  // A kind above 5 adds the section to no list: the caller owns it then.
  TSection* AddSection(uint8_t kind, const std::string& name, const std::vector<std::string>& cellTexts);
  TSection* AddSectionTo(uint8_t outputTarget, uint8_t kind, const std::string& name,
                         const std::vector<std::string>& cellTexts);
  TSection* AddHeadingSection(uint8_t outputTarget, uint8_t groupPosition, const std::string& name,
                              const std::vector<std::string>& cellTexts);
  TBlankSection* AddBlankSection(uint8_t kind, double height);
  TBlankSection* AddBlankSectionTo(uint8_t outputTarget, uint8_t kind, double height);
  TBlankSection* AddHeadingBlankSection(uint8_t outputTarget, uint8_t groupPosition, double height);
  // An RTF text for the RTF document alone, at the end of the body; it takes no waiting block
  // marks and gets no leading gap.
  TRTFSection* AddRTFSection(const std::string& rtfText, const std::string& fileName);
  TSectionBase* NewPage();
  void StartBlockProtect();
  void StopBlockProtect();
  void ClearPageHeader();
  void ClearBody();

  void PrintBody();
  void PrintHeader();
  void PrintFooter();
  void PrintFormHeader();
  void PrintFormFooter();

  // The RTF document. InitRTF fixes the page (lengths in cm; 0.5 cm is added to each margin);
  // GetRTF builds the whole document anew from the current sections, writing the files of the
  // RTF sections on the way; SaveRTF writes it (false when refused, EInOutError when the write
  // fails: the file it would replace stays as it was); DoneRTF ends.
  void InitRTF(bool landscape, double paperHeight, double paperWidth, double leftMargin, double rightMargin,
               double topMargin, double bottomMargin, double headerY, double footerY);
  std::string GetRTF();
  bool SaveRTF(const std::string& fileName, bool askOverwrite);
  void DoneRTF();

  bool EnableLines = true;
  bool EnableShades = true;
  TProgPrint* ProgPrint = nullptr;

  TRTFGetHeaderFooterEvent OnRTFFirstPageHeader, OnRTFPageHeader, OnRTFLeftPageHeader, OnRTFRightPageHeader;
  TRTFGetHeaderFooterEvent OnRTFFirstPageFooter, OnRTFPageFooter, OnRTFLeftPageFooter, OnRTFRightPageFooter;

  // The heading texts a specification's printout takes: its number, its text, this year's and
  // last year's column heading, and the two column texts of its definition.
  std::string SpecNrTekst, SpecTekst, DetteAarTekst, SidsteAarTekst, KolonneTekst1, KolonneTekst2;

  TObjList SectionDefs;
  TObjList PageHeaderSections, BodySections, PageFooterSections, FormHeaderSections, FormFooterSections;
  std::vector<uint8_t> PendingBlockMarks;
  int32_t BlockNumber = 0;
  int32_t BlockStarts = 0;
  int32_t BlockStops = 0;

  // The header definition's "place the upper-left cell in the margin".
  bool HeaderCellInMargin = false;
  // RTF sections go to temporary files marked by bookmarks, for a word processor that fills
  // them in, instead of standing in the document.
  bool RTFSectionsAsBookmarks = false;

  // What the RTF document writer sets before it asks the sections for their rows.
  int32_t PageWidthTw = 0;
  int32_t LeftMarginTw = 0;
  int32_t RightMarginTw = 0;
  TRtfFontTable* FontTable = nullptr;
  bool KeepNext = false;
  // The protected blocks open at the row being written, and whether the row is the last of them
  // before the next row (the body writer looks ahead).
  int32_t RTFBlockDepth = 0;
  bool RTFBlockEndsAfterRow = false;
  std::string ReducedFontSize;
  bool StdSpecLine = false;

  bool RTFInitialised = false;
  bool RTFLandscape = false;
  int32_t RTFPaperHeight = 0;
  int32_t RTFMarginTop = 0;
  int32_t RTFMarginBottom = 0;
  int32_t RTFHeaderY = 0;
  int32_t RTFFooterY = 0;
  std::string RTFHead, RTFHeadersFooters, RTFBody;
  std::unique_ptr<TRtfTables> RTFFonts;  // the fonts of the definitions and the placed texts' fonts and colours
  std::vector<std::string> RTFFiles;     // the files of the RTF sections, in the document's file table

private:
  // While a header is printed: 1 the first page's, 2 the other pages'.
  uint16_t HeaderPage = 0;
  TObjList* ListOfKind(uint8_t kind);
  void Append(uint8_t kind, std::unique_ptr<TSectionBase> section, bool isBlank);
  void PrintSections(const TObjList& sections);
  // HeaderPage: 1 for the first page's header, 2 for the other pages', 0 for a footer.
  void PrintPart(const TObjList& sections, uint16_t headerPage);
  void ExecuteMarks(const std::vector<uint8_t>& marks);
  void WriteRow(const TSection& s, const TSectionDef& def);
  void WriteCellText(const std::string& text);
  void RequireRTF() const;
  void ClearRTFDocument();
  void CollectRTFFonts();
  void BuildRTFBody();
  std::string BuildRTFHeaderFooter(const TObjList& sections, int which);
  void BuildRTFHeadersFooters();
  void BuildRTFHead();
};

// The RTF of a section's texts and rows.
// A paragraph too low to fill a page, and the page break of a section's RTF, which ends the
// paragraph it follows with one of those, then breaks the page.
extern const std::string RtfTinyParagraph;
extern const std::string RtfPageBreak;
std::string EscapeRtf(const std::string& text);
// Escape false: the text is RTF already (a header or footer text), only its codes and line
// breaks are turned into RTF.
std::string CellTextToRtf(const std::string& text, char wrapChar = '_', bool hardLineBreakOn = true,
                          bool escape = true);
int32_t CmToTwips(double cm);
std::string CellParagraphRtf(THiPrintNT& hi, int32_t cell, const TSectionDef& def);
std::string RowDefinitionRtf(const TSectionDef& def, const THiPrintNT& hi);
