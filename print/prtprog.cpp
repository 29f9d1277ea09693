// The program-driven print component: properties, building calls, and the preview and print
// runs, each of which leaves the printer out of its job or measuring state however it ends.
#include "print/prtprog.h"

#include "base/prompt.h"
#include "print/prtcanvas.h"
#include "print/prttableprint.h"
#include "print/prttrans.h"

// ---- TShellDocuObj ----
TProgPrint* TShellDocuObj::Shell() const { return dynamic_cast<TProgPrint*>(State.CurrentShellProgPrint); }

void TShellDocuObj::GetHeader(bool isFormHeader) {
  if (TProgPrint* p = Shell(); p && p->OnGetHeader) p->OnGetHeader(p, isFormHeader);
}

void TShellDocuObj::GetFooter(bool isFormFooter) {
  if (TProgPrint* p = Shell(); p && p->OnGetFooter) p->OnGetFooter(p, isFormFooter);
}

void TShellDocuObj::GetUserCode1(uint8_t mode, std::string& codeStr) {
  if (TProgPrint* p = Shell(); p && p->OnGetUserCode1) p->OnGetUserCode1(p, mode, codeStr);
}

void TShellDocuObj::GetUserCode2(uint8_t mode, uint16_t page, uint16_t totPages, std::string& codeStr) {
  if (TProgPrint* p = Shell(); p && p->OnGetUserCode2) p->OnGetUserCode2(p, mode, page, totPages, codeStr);
}

void TShellDocuObj::GetTableCode1(uint8_t mode, std::string& codeStr) {
  TProgPrint* p = Shell();
  if (p && p->GetTable() && p->GetTable()->OnGetTableCode1) p->GetTable()->OnGetTableCode1(p, mode, codeStr);
}

void TShellDocuObj::IsStringANumber(const std::string& s, bool& isNumber) {
  if (TProgPrint* p = Shell(); p && p->OnIsStringANumber)
    p->OnIsStringANumber(p, s, isNumber);
  else
    TDocuObj::IsStringANumber(s, isNumber);
}

// ---- TProgPrint ----
TProgPrint::TProgPrint(TPrtPrinter& printer) : Printer(printer), Document(std::make_unique<TShellDocuObj>(State)) {}

TProgPrint::~TProgPrint() {
  if (State.CurrentShellProgPrint == this) State.CurrentShellProgPrint = nullptr;
  if (State.CurrentProgPrint == this) State.CurrentProgPrint = nullptr;
  Document.reset();
  Trans.reset();
}

void TProgPrint::SetLineSpace(double v) {
  if (v == Document->GetLineSpace()) return;
  FlushPending();
  Document->SetLineSpace(v);
}

double TProgPrint::GetTopMargin() const { return Active() ? Document->GetTopMargin() : StoredTop; }
double TProgPrint::GetBotMargin() const { return Active() ? Document->GetBotMargin() : StoredBot; }
double TProgPrint::GetLeftMargin() const { return Active() ? Document->GetLeftMargin() : StoredLeft; }
double TProgPrint::GetRightMargin() const { return Active() ? Document->GetRightMargin() : StoredRight; }
uint8_t TProgPrint::GetPrintOrient() const { return Active() ? Document->GetPrintOrient() : StoredOrient; }

namespace {

// A margin or the orientation: the document's while a document is open, else the stored one.
template <class T, class Setter>
void WriteLayout(TProgPrint& p, bool building, bool active, T current, T value, T& stored, Setter set) {
  if (value == current) return;
  if (active) {
    if (building) p.FlushPending();
    set(value);
  } else {
    stored = value;
  }
}

}  // namespace

void TProgPrint::SetTopMargin(double v) {
  WriteLayout(*this, Building, Active(), GetTopMargin(), v, StoredTop, [&](double x) { Document->SetTopMargin(x); });
}
void TProgPrint::SetBotMargin(double v) {
  WriteLayout(*this, Building, Active(), GetBotMargin(), v, StoredBot, [&](double x) { Document->SetBotMargin(x); });
}
void TProgPrint::SetLeftMargin(double v) {
  WriteLayout(*this, Building, Active(), GetLeftMargin(), v, StoredLeft, [&](double x) { Document->SetLeftMargin(x); });
}
void TProgPrint::SetRightMargin(double v) {
  WriteLayout(*this, Building, Active(), GetRightMargin(), v, StoredRight,
              [&](double x) { Document->SetRightMargin(x); });
}
void TProgPrint::SetPrintOrient(uint8_t orient) {
  WriteLayout(*this, Building, Active(), GetPrintOrient(), orient, StoredOrient,
              [&](uint8_t x) { Document->SetPrintOrient(x); });
}

void TProgPrint::SetLeftIndent(double v) {
  FlushPending();
  Document->DocSettings.LeftIndent = v;
}

void TProgPrint::SetRightIndent(double v) {
  FlushPending();
  Document->DocSettings.RightIndent = v;
}

void TProgPrint::SetFontName(const std::string& name) {
  FlushPending();
  Document->SetFontName(name);
}
void TProgPrint::SetFontSize(int32_t points) {
  FlushPending();
  Document->SetFontSize(points);
}
void TProgPrint::SetFontBold(bool on) {
  FlushPending();
  Document->SetFontBold(on);
}
void TProgPrint::SetFontItalic(bool on) {
  FlushPending();
  Document->SetFontItalic(on);
}
void TProgPrint::SetFontUnderline(bool on) {
  FlushPending();
  Document->SetFontUnderline(on);
}
void TProgPrint::SetFontStrikeOut(bool on) {
  FlushPending();
  Document->SetFontStrikeOut(on);
}
void TProgPrint::SetFontColor(int32_t color) {
  FlushPending();
  Document->SetFontColor(color);
}

void TProgPrint::SetTable(TTablePrint* table) {
  Table = table;
  if (table) table->SetProgPrint(this);
}

void TProgPrint::SetViewer(TViewPrint0* viewer) {
  Viewer = viewer;
  if (viewer) viewer->SetProgPrint(this);
}

void TProgPrint::SetTabulator(TTabPrint0* tabulator) {
  Tabulator = tabulator;
  if (tabulator) tabulator->SetProgPrint(this);
}

// ---- building ----
void TProgPrint::NewLine() {
  FlushPending();
  Document->NewLine();
}

void TProgPrint::NewPage() {
  FlushPending();
  Document->AddPageBreak();
}

void TProgPrint::AddText(const std::string& text) {
  FlushPending();
  Document->AddText(text);
}

uint16_t TProgPrint::AddUserText(bool immediate, const std::string& text) {
  FlushPending();
  return Document->AddUserCode(immediate, text);
}

void TProgPrint::SetTableOn(bool on) {
  FlushPending();
  if (on != Document->TableOn) Document->SetTableOn(on);
}

void TProgPrint::StartBlock(const std::string& name, uint8_t blockType) { Document->BeginBlock(name, blockType); }
void TProgPrint::EndBlock(uint8_t action) { Document->EndBlock(action); }

int32_t TProgPrint::GetPageCount() const { return Built ? Document->GetPageCount() : 0; }
TDocuPageObj* TProgPrint::GetCurrentPage() const { return Built ? Document->CurDocuPage : nullptr; }
TBlockStruct* TProgPrint::GetBlockStruct() const { return Built ? Document->Blocks.get() : nullptr; }

void TProgPrint::FlushPending() {
  if (TabChanged && Tabulator) {
    Document->SetTabulator(Tabulator->GetTabList());
    TabChanged = false;
  }
  if (TableChanged && Table) {
    Document->SetTable(Table->GetTable());
    TableChanged = false;
  }
}

void TProgPrint::ApplyPageLayout(bool toDocument, bool orientationOnly) {
  if (toDocument && orientationOnly) {
    Document->SetPrintOrient(StoredOrient);
  } else if (toDocument) {
    const bool kept = Document->ForceSet;
    Document->ForceSet = true;
    Document->SetLeftMargin(StoredLeft);
    Document->SetRightMargin(StoredRight);
    Document->SetTopMargin(StoredTop);
    Document->SetBotMargin(StoredBot);
    Document->ForceSet = kept;
  } else if (orientationOnly) {
    StoredOrient = Document->GetPrintOrient();
  } else {
    StoredLeft = Document->GetLeftMargin();
    StoredRight = Document->GetRightMargin();
    StoredTop = Document->GetTopMargin();
    StoredBot = Document->GetBotMargin();
  }
}

void TProgPrint::StartDocument(bool forScreen) {
  State.CurrentShellProgPrint = this;
  State.CurrentProgPrint = this;
  Building = true;
  Trans.reset();
  TPrtCanvas* canvas = forScreen && Viewer ? Viewer->GetPaintCanvas() : nullptr;
  Trans = std::make_unique<TTransObj>(Printer, canvas, State);
  if (canvas) {
    int32_t top = 0, left = 0, height = 0, width = 0;
    Viewer->GetPaintBox(top, left, height, width);
    Trans->SetViewport(top, left, width, height);
    Trans->Refresh();
  }
  Document->StartDocument(Trans.get());
  if (Table) Table->SetTable(Document->CurTable);
}

void TProgPrint::EndDocument() {
  Document->FinishDocument();
  State.CurrentProgPrint = nullptr;
  Building = false;
}

void TProgPrint::BuildOnce(bool forScreen) {
  if (Built) return;
  StartDocument(forScreen);
  Built = true;
  if (OnCreatePrint) OnCreatePrint(this);
  EndDocument();
}

namespace {

// Runs its routine when the scope ends, unless dismissed first: a run that fails puts the
// component's flags back and ends the printer state it opened.
class TAtExit {
public:
  explicit TAtExit(std::function<void()> f) : F(std::move(f)) {}
  ~TAtExit() {
    if (!Done) F();
  }
  TAtExit(const TAtExit&) = delete;
  TAtExit& operator=(const TAtExit&) = delete;
  void Dismiss() { Done = true; }

private:
  std::function<void()> F;
  bool Done = false;
};

}  // namespace

void TProgPrint::BuildForPreview() {
  TBusyScope busy;
  Printer.SetOrientation(GetPrintOrient());
  ApplyPageLayout(true, true);
  Printer.BeginMeasure();
  TAtExit guard([&] {
    Built = Building = false;
    State.CurrentProgPrint = nullptr;
    if (Printer.Printing()) Printer.EndMeasure();
  });
  BuildOnce(true);
  guard.Dismiss();
  Printer.EndMeasure();
  ApplyPageLayout(false, false);
}

void TProgPrint::Print() {
  TBusyScope busy;
  // A job left open by the printout before (KeepJobOpen) is joined: its orientation stays, and
  // a failure here leaves it to whoever opened it.
  const bool joins = Printer.Printing();
  if (!joins) Printer.SetOrientation(GetPrintOrient());
  ApplyPageLayout(true, true);
  if (!joins) Printer.BeginDoc();
  {
    TAtExit guard([&] {
      Built = Building = Printing = false;
      State.CurrentProgPrint = nullptr;
      if (!joins && Printer.Printing()) Printer.AbortDoc();
    });
    BuildOnce(false);
    if (Document->GetPageCount() > 0) {
      Printing = true;
      if (joins) Printer.NewPage();
      Document->PrintPages(false);
      Printing = false;
    }
    Built = false;
    guard.Dismiss();
  }
  if (!joins && !KeepJobOpen) Printer.EndDoc();
  ApplyPageLayout(false, false);
  if (PrtDebugOn && !PrtDebugFile.empty()) DumpToFile(PrtDebugFile);
  Document->ClearDocument();
  if (Table) Table->SetTable(nullptr);
}

int TProgPrint::Preview() {
  Built = false;
  if (!Viewer) return 3;
  TAtExit guard([&] {
    Built = Building = Printing = false;
    State.CurrentProgPrint = nullptr;
    Document->ClearDocument();
    if (Table) Table->SetTable(nullptr);
  });
  return Viewer->ShowModalPreview(true);
}

void TProgPrint::PrintFromPreview() {
  if (GetPageCount() == 0) return;
  TBusyScope busy;
  const bool othersJob = Printer.Printing();
  Printing = true;
  TAtExit guard([&] {
    Printing = false;
    if (!othersJob && Printer.Printing()) Printer.AbortDoc();
  });
  Document->PrintPages(true);
  guard.Dismiss();
  Printing = false;
}

void TProgPrint::DrawPage(uint16_t index) {
  if (Built) Document->PaintPage(index);
}

void TProgPrint::DumpToFile(const std::string& fileName) { Document->DebugDump(fileName); }
