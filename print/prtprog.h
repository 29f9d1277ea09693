// The program-driven print component: a program builds a print document through calls (fonts,
// margins, lines, texts, table cells, blocks, page breaks) and events, and previews or prints
// it on the program's printer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/objbase.h"
#include "print/prtblock.h"
#include "print/prtdocu.h"
#include "print/prtglo.h"

class TPrtPrinter;
class TTablePrint;
class TProgPrint;

using TNotifyEvent = std::function<void(TObjBase* sender)>;

// The document of the component: its header, footer, placeholder and number requests become
// events of the component that is building.
class TShellDocuObj : public TDocuObj {
public:
  using TDocuObj::TDocuObj;
  const char* ClassName() const override { return "TShellDocuObj"; }
  void GetHeader(bool isFormHeader) override;
  void GetFooter(bool isFormFooter) override;
  void GetUserCode1(uint8_t mode, std::string& codeStr) override;
  void GetUserCode2(uint8_t mode, uint16_t page, uint16_t totPages, std::string& codeStr) override;
  void GetTableCode1(uint8_t mode, std::string& codeStr) override;
  void IsStringANumber(const std::string& s, bool& isNumber) override;
  using TDocuObj::IsStringANumber;

private:
  TProgPrint* Shell() const;
};

class TProgPrint : public TObjBase, public TProgPrint0 {
public:
  explicit TProgPrint(TPrtPrinter& printer);
  ~TProgPrint() override;
  TProgPrint(const TProgPrint&) = delete;
  TProgPrint& operator=(const TProgPrint&) = delete;
  const char* ClassName() const override { return "TProgPrint"; }

  // The switches the document is built and drawn under; the printout dispatch sets its own
  // around a tax form printout.
  TPrtEngineState& GetEngineState() { return State; }
  TPrtPrinter& GetPrinter() { return Printer; }

  // Properties.
  double GetLineSpace() const { return Document->GetLineSpace(); }
  void SetLineSpace(double v);
  double GetTopMargin() const;
  void SetTopMargin(double v);
  double GetBotMargin() const;
  void SetBotMargin(double v);
  double GetLeftMargin() const override;
  void SetLeftMargin(double v);
  double GetRightMargin() const override;
  void SetRightMargin(double v);
  double GetLeftIndent() const { return Document->DocSettings.LeftIndent; }
  void SetLeftIndent(double v);
  double GetRightIndent() const { return Document->DocSettings.RightIndent; }
  void SetRightIndent(double v);
  const std::string& GetFontName() const { return Document->GetFontName(); }
  void SetFontName(const std::string& name);
  int32_t GetFontSize() const { return Document->GetFontSize(); }
  void SetFontSize(int32_t points);
  bool GetFontBold() const { return Document->GetFontBold(); }
  void SetFontBold(bool on);
  bool GetFontItalic() const { return Document->GetFontItalic(); }
  void SetFontItalic(bool on);
  bool GetFontUnderline() const { return Document->GetFontUnderline(); }
  void SetFontUnderline(bool on);
  bool GetFontStrikeOut() const { return Document->GetFontStrikeOut(); }
  void SetFontStrikeOut(bool on);
  int32_t GetFontColor() const { return Document->GetFontColor(); }
  void SetFontColor(int32_t color);
  uint8_t GetPrintOrient() const override;
  void SetPrintOrient(uint8_t orient);
  uint8_t GetPrintRange() const { return Document->PrintRange; }
  void SetPrintRange(uint8_t range) { Document->PrintRange = range; }
  int32_t GetFromPage() const { return Document->FromPage; }
  void SetFromPage(int32_t page) { Document->FromPage = page; }
  int32_t GetToPage() const { return Document->ToPage; }
  void SetToPage(int32_t page) { Document->ToPage = page; }
  bool GetCollate() const { return Document->Collate; }
  void SetCollate(bool on) { Document->Collate = on; }
  int32_t GetCopies() const { return Document->Copies; }
  void SetCopies(int32_t n) { Document->Copies = n; }
  bool GetFormFooterFirst() const override { return FormFooterFirst; }
  void SetFormFooterFirst(bool on) { FormFooterFirst = on; }

  TTablePrint* GetTable() const { return Table; }
  void SetTable(TTablePrint* table);
  TViewPrint0* GetViewer() const { return Viewer; }
  void SetViewer(TViewPrint0* viewer);
  TTabPrint0* GetTabulator() const { return Tabulator; }
  void SetTabulator(TTabPrint0* tabulator);

  bool PrtDebugOn = false;
  // The preview window zooms in one step when it first paints.
  bool PreviewZoom = false;
  // Print leaves its job open for the next printout, which joins it on a new page: a run of
  // printouts as one print job (one PDF file).
  bool KeepJobOpen = false;
  // The dump goes only where the user names it: it holds names and CPR numbers.
  std::string PrtDebugFile;

  THeaderEvent OnGetHeader;
  TFooterEvent OnGetFooter;
  TNotifyEvent OnCreatePrint;
  TUserCode1Event OnGetUserCode1;
  TUserCode2Event OnGetUserCode2;
  TIsStringANumberEvent OnIsStringANumber;

  // Building the document (each but the block calls hands pending partner changes over first).
  TShellDocuObj& GetDocument() { return *Document; }
  void NewLine();
  void NewPage();
  void AddText(const std::string& text);
  uint16_t AddUserText(bool immediate, const std::string& text);
  void SetTableOn(bool on);
  void StartBlock(const std::string& name, uint8_t blockType);
  void EndBlock(uint8_t action);
  bool GetNoPageBreak() const { return Document->NoPageBreak; }
  void SetNoPageBreak(bool on) { Document->NoPageBreak = on; }
  double GetPaperWidth() const { return Document->GetPaperWidth(); }
  int32_t GetPageCount() const;
  TDocuPageObj* GetCurrentPage() const;
  TBlockStruct* GetBlockStruct() const;
  void MarkTableChanged() { TableChanged = true; }
  void FlushPending();
  void ApplyPageLayout(bool toDocument, bool orientationOnly) override;

  // Output.
  int Preview();
  void Print();
  void BuildForPreview();
  void PrintFromPreview();
  void DrawPage(uint16_t index);
  void DumpToFile(const std::string& fileName);

  bool IsBuilt() const { return Built; }
  // The device mapping of the document last built: the preview's zoom, pages and hit tests.
  TTransObj* GetTrans() const { return Trans.get(); }
  bool IsBuilding() const { return Building; }
  bool IsPrinting() const { return Printing; }

private:
  void StartDocument(bool forScreen);
  void EndDocument();
  // Runs the build and pagination, raising OnCreatePrint, when the document is not built yet.
  void BuildOnce(bool forScreen);
  bool Active() const { return Building || Printing; }

  TPrtEngineState State;
  TPrtPrinter& Printer;
  std::unique_ptr<TShellDocuObj> Document;
  std::unique_ptr<TTransObj> Trans;
  TTablePrint* Table = nullptr;
  TViewPrint0* Viewer = nullptr;
  TTabPrint0* Tabulator = nullptr;
  bool TabChanged = false;
  bool TableChanged = false;
  bool Built = false;
  bool Building = false;
  bool Printing = false;
  uint8_t StoredOrient = 0;
  double StoredTop = 0, StoredBot = 0, StoredLeft = 0, StoredRight = 0;
  bool FormFooterFirst = false;
};
