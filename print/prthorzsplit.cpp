// The horizontal split of tables wider than the body: a table's part tables and the pages that
// take one part each.
#include <algorithm>
#include <typeinfo>

#include "print/prtdocu.h"

namespace {

TTableObj* PartTableCopy(const TTableObj& t) { return static_cast<TTableObj*>(t.CreateCopy().release()); }

// The copy of a row that holds the cells of one part, numbered as in the part table.
std::unique_ptr<TLineObj> PartLine(const TLineObj& line, const TTableObj& part, const std::vector<int32_t>& cells) {
  auto out = std::make_unique<TLineObj>();
  out->Rec = line.Rec;
  bool skipping = false;
  for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
    const TObjBase* c = line.CodeAt(i);
    const auto* n = dynamic_cast<const TCodeIntegerObj*>(c);
    if (n && n->Kind == cik_BEGINCELL) {
      const auto at = std::find(cells.begin(), cells.end(), n->Value);
      skipping = at == cells.end();
      if (!skipping) out->AddCode(new TCodeIntegerObj(cik_BEGINCELL, static_cast<int32_t>(at - cells.begin())));
      continue;
    }
    if (n && n->Kind == cik_ENDCELL) {
      if (!skipping) out->AddCode(c->CreateCopy());
      skipping = false;
      continue;
    }
    if (skipping) continue;
    if (dynamic_cast<const TTableObj*>(c)) {
      TTableObj* t = PartTableCopy(part);
      t->SetTrans(static_cast<const TTableObj*>(c)->GetTrans());
      t->Docu = static_cast<const TTableObj*>(c)->Docu;
      out->AddCode(t);
    } else {
      out->AddCode(c->CreateCopy());
    }
  }
  return out;
}

std::unique_ptr<TLineObj> EmptyLineLike(const TLineObj& line) {
  auto out = std::make_unique<TLineObj>();
  out->Rec = line.Rec;
  return out;
}

}  // namespace

// ---- THorzLineObj ----
void THorzLineObj::SortCells(const TTableObj& table) {
  LeftFixed.clear();
  RightFixed.clear();
  RightFixedLast.clear();
  Free.clear();
  for (int32_t i = 0; i < table.GetCellCount(); ++i) {
    const auto& c = *static_cast<const TCellObj*>(table.Cells->GetItem(i));
    if (c.GetLeftFixOn())
      LeftFixed.push_back(i);
    else if (c.GetRightFixOn())
      RightFixed.push_back(i);
    else if (c.GetRightFixLastOn())
      RightFixedLast.push_back(i);
    else
      Free.push_back(i);
  }
}

const TTableObj* THorzLineObj::GetPartTable(int32_t index) const {
  return index >= 0 && index < GetPartCount() ? Parts[static_cast<size_t>(index)].get() : nullptr;
}

const std::vector<int32_t>* THorzLineObj::GetPartCells(int32_t index) const {
  return index >= 0 && index < GetPartCount() ? &PartCells[static_cast<size_t>(index)] : nullptr;
}

bool THorzLineObj::SplitTable(const TTableObj& table, double width, bool& warned) {
  warned = false;
  Parts.clear();
  PartCells.clear();
  Table.reset(PartTableCopy(table));
  SortCells(*Table);
  auto cell = [&](int32_t i) -> const TCellObj& { return *static_cast<const TCellObj*>(Table->Cells->GetItem(i)); };
  auto widthOf = [&](const std::vector<int32_t>& list) {
    double w = 0;
    for (int32_t i : list) w += cell(i).GetWidth();
    return w;
  };
  double fixedWidth = 0;
  for (int32_t i = 0; i < Table->GetCellCount(); ++i)
    if (!cell(i).Rec.Autowidth) fixedWidth += cell(i).GetWidth();
  if (fixedWidth - width <= 0.001) return false;

  const double start = widthOf(LeftFixed) + widthOf(RightFixed);
  std::vector<std::vector<int32_t>> runs;
  std::vector<int32_t> run;
  double running = start;
  for (int32_t i : Free) {
    const double w = cell(i).GetWidth();
    if (running + w < width) {
      run.push_back(i);
      running += w;
      continue;
    }
    // A cell that does not fit beside the fixed cells alone fits on no part.
    if (run.empty()) {
      warned = true;
      break;
    }
    runs.push_back(std::move(run));
    run.clear();
    running = start;
    if (running + w < width) {
      run.push_back(i);
      running += w;
    } else {
      warned = true;
      break;
    }
  }
  if (!run.empty() || runs.empty()) runs.push_back(std::move(run));
  for (size_t r = 0; r < runs.size(); ++r) {
    std::vector<int32_t> cells = LeftFixed;
    cells.insert(cells.end(), runs[r].begin(), runs[r].end());
    cells.insert(cells.end(), RightFixed.begin(), RightFixed.end());
    // Cells fixed right of the last part stand only there.
    if (r + 1 == runs.size()) cells.insert(cells.end(), RightFixedLast.begin(), RightFixedLast.end());
    auto part = std::make_unique<TTableObj>();
    Table->AssignTo(*part);
    auto* list = part->Cells.get();
    for (int32_t i = list->GetCount() - 1; i >= 0; --i) {
      delete list->GetItem(i);
      list->Delete(i);
    }
    for (int32_t i : cells) list->Add(Table->Cells->GetItem(i)->CreateCopy());
    part->CalcPositions();
    Parts.push_back(std::move(part));
    PartCells.push_back(std::move(cells));
  }
  return true;
}

// ---- the split pages ----
bool TDivCalcObj::SplitHorizontalPages(TDocuObj& docu) const {
  if (!docu.Pages || docu.Pages->GetCount() == 0) return false;
  const int32_t last = docu.Pages->GetCount() - 1;
  auto& page = static_cast<TDocuPageObj&>(*docu.Pages->GetItem(last));
  const TPageObj& body = *page.Page;
  const double width = docu.GetPaperWidth() - docu.DocSettings.LeftMargin - docu.DocSettings.RightMargin;

  // Each table row is split by the table in force on it: the last table code on the page.
  std::vector<std::unique_ptr<THorzLineObj>> splits;
  std::vector<THorzLineObj*> lineSplit(static_cast<size_t>(body.GetLineCount()), nullptr);
  THorzLineObj* current = nullptr;
  int32_t most = 1;
  for (int32_t l = 0; l < body.GetLineCount(); ++l) {
    const TLineObj& line = *body.LineAt(l);
    for (int32_t i = 0; i < line.GetCodeCount(); ++i) {
      const auto* t = dynamic_cast<const TTableObj*>(line.CodeAt(i));
      if (!t) continue;
      auto h = std::make_unique<THorzLineObj>();
      h->Settings = page.Settings;
      bool warned = false;
      const bool split = h->SplitTable(*t, width, warned);
      if (warned && !docu.SplitWarned) {
        docu.SplitWarned = true;
        PrtWarning("Error:Table does not fit page");
      }
      current = split ? h.get() : nullptr;
      splits.push_back(std::move(h));
    }
    if (current && line.Rec.IsTableOn) {
      lineSplit[static_cast<size_t>(l)] = current;
      most = std::max(most, current->GetPartCount());
    }
  }
  if (most <= 1) return false;

  std::vector<std::unique_ptr<TDocuPageObj>> parts;
  for (int32_t p = 0; p < most; ++p) {
    auto np = std::make_unique<TDocuPageObj>();
    page.AssignTo(*np);
    np->Table->SetTrans(docu.Trans);
    np->Header->Table->SetTrans(docu.Trans);
    np->Footer->Table->SetTrans(docu.Trans);
    np->Page->GetLineList().Clear(true);
    np->HorzPage->Count = static_cast<uint16_t>(most);
    np->HorzPage->HorzPageNr = static_cast<uint16_t>(p);
    for (int32_t l = 0; l < body.GetLineCount(); ++l) {
      const TLineObj& line = *body.LineAt(l);
      const THorzLineObj* h = lineSplit[static_cast<size_t>(l)];
      std::unique_ptr<TLineObj> out;
      if (h && p < h->GetPartCount())
        out = PartLine(line, *h->GetPartTable(p), *h->GetPartCells(p));
      else if (!h && p == 0)
        out.reset(static_cast<TLineObj*>(line.CreateCopy().release()));
      else
        out = EmptyLineLike(line);
      np->Page->AddLineObj(out.release());
    }
    np->Page->Height_Page = body.Height_Page;
    parts.push_back(std::move(np));
  }
  // The old page stays alive: the build may still point at its lines and tables.
  docu.RetiredPages.emplace_back(docu.Pages->GetItem(last));
  docu.Pages->Delete(last);
  for (auto& np : parts) docu.Pages->Add(std::move(np));
  TDocuPageObj* now = docu.GetPage(docu.Pages->GetCount() - 1);
  docu.CurDocuPage = now;
  docu.CurHeader = now->Header.get();
  docu.CurFooter = now->Footer.get();
  docu.CurPart = now->Page.get();
  docu.CurLine = now->Page->GetLastLine();
  docu.PageIndex = static_cast<uint16_t>(docu.Pages->GetCount() - 1);
  return true;
}
