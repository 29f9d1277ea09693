// How a filled statement tree prints: the statement's heading rows, each section's heading and
// sum line, each group as one block, the group lines with their amounts, blank lines and the
// numbers of the specifications collected on the way. With output off (a dry run) nothing is
// added and nothing requested; the result only says whether the item would print.
#include <cmath>
#include <vector>

#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/statements/leafobj.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/rootnode.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"

namespace {

struct TPrintOptions {
  bool ExYear = true, NoZero = true, BlankZero = false, Spec = true;
};

TPrintOptions OptionsOf(const TRootNodeObj* root) {
  TPrintOptions o;
  if (root) o = {root->ExYear, root->NoZero, root->BlankZero, root->Spec};
  return o;
}

bool IsZero(double amount) { return std::fabs(amount) < 0.001; }

std::string AmountText(double amount) { return FormatAmount(0, 0, true, amount); }

TPRSectionStore* StoreOf(const TLeafObj& item) {
  const TPRPrintContext* context = item.Context();
  return context ? context->SectionStore : nullptr;
}

// Asks for every line type of the item; a missing one is reported under Text and stops the item.
bool RequestLayouts(const TLeafObj& item, THiPrintNT& hiPrint, bool exYear, const std::string& text) {
  const int32_t missing = item.LineDef->RequestSectionDefs(hiPrint, exYear, StoreOf(item));
  if (missing == 0) return true;
  Prompt().Message(text + " : Liniedefinitionen \"" + item.LineDef->Names->GetString(missing - 1) +
                       "\" er ikke defineret",
                   TMsgKind::Error);
  return false;
}

void AddPrintedLine(THiPrintNT& hiPrint, const std::string& name, std::vector<std::string> cells, bool exYear) {
  cells.resize(exYear ? 5 : 4);
  hiPrint.AddSectionTo(ot_Both, sk_Body, name, cells);
}

void AddBlank(const TLeafObj& item, THiPrintNT& hiPrint, bool exYear) {
  hiPrint.AddSectionTo(ot_Both, sk_Body, item.LineDef->GetSectionName(-1, exYear), {" "});
}

int32_t WillPrintCount(const TBaseNodeObj& node) {
  int32_t n = 0;
  for (int32_t i = 0; i < node.ChildCount(); ++i)
    if (node.GetChild(i)->WillPrint()) ++n;
  return n;
}

std::string LastName(const TLeafObj& item, bool exYear) {
  return item.LineDef->GetSectionName(item.LineDef->Count() - 1, exYear);
}

// A reserves group that prints nothing but still gets a specification number.
bool IsHiddenReserves(const TLeafObj& item) {
  return dynamic_cast<const TForHensatLeafObj*>(&item) && item.PrintMode == -1 && item.SpecLimit == 0;
}

// The alternative layout does not print a line that only repeats another.
void HideRepeat(TLeafObj& node, const TLeafObj* repeated, const TLeafObj* other, bool exYear) {
  if (&node != repeated || !other) return;
  if (node.Values[0] == other->Values[0] && (!exYear || node.Values[1] == other->Values[1])) node.PrintMode = -1;
}

// The capital explanation's subtotal over lines that are all zero (no opening equity, no
// regulations): printed, it stood alone as "Subtotal 0" at the top of the explanation.
bool IsSubtotalOfNothing(const TLeafObj& node, bool exYear) {
  if (!node.Root || &node != node.Root->SubtotalLine || !node.Parent) return false;
  for (int32_t i = 0; i < node.Parent->ChildCount(); ++i) {
    const TLeafObj* above = node.Parent->GetChild(i);
    if (above == &node) return true;
    if (!IsZero(above->Values[0]) || (exYear && !IsZero(above->Values[1]))) return false;
  }
  return false;
}

}  // namespace

bool TLeafObj::Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) {
  if (PrintMode < 0) return false;
  const TPrintOptions o = OptionsOf(Root);
  if (IsSubtotalOfNothing(*this, o.ExYear)) return false;
  if (output && !RequestLayouts(*this, hiPrint, o.ExYear, GetText(0))) return false;
  std::vector<std::string> cells(5);
  cells[0] = GetText(0);
  cells[3] = AmountText(Values[0]);
  cells[4] = AmountText(Values[1]);
  if (o.NoZero && IsZero(Values[0]) && (IsZero(Values[1]) || !o.ExYear)) return false;
  if (o.BlankZero) {
    if (IsZero(Values[0])) cells[3].clear();
    if (IsZero(Values[1])) cells[4].clear();
  }
  const bool indented = YearIndent == 1 || YearIndent == 2;
  const bool lastOfParent = output && Parent && Parent->LastPrintedChild() == this;
  if (YearIndent == -1) {
    cells[2] = cells[3];
  } else if (indented) {
    cells[2] = cells[3];
    cells[3].clear();
    if (Parent) {
      if (YearIndent == 1 && Parent->ChildCount() == 1) {
        cells[3] = cells[2];
        cells[2].clear();
      } else if (lastOfParent && Parent->SumPlace == 1) {
        // The group's sum stands beside its last line.
        cells[3] = AmountText(Parent->Values[0]);
      }
    }
  }
  if (output && o.Spec && SpecLimit == 0 && Parent && notes) {
    const int32_t nr = notes->FindSpec(Parent->GetDefaultText(0));
    if (nr >= 1) cells[1] = std::to_string(nr);
  }
  if (!output) return true;
  AddPrintedLine(hiPrint, LineDef->GetSectionName(lastOfParent && indented ? 1 : 0, o.ExYear), cells, o.ExYear);
  if (BlankLines & blAfterHeading) AddBlank(*this, hiPrint, o.ExYear);
  return true;
}

bool TBaseNodeObj::Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) {
  const TPrintOptions o = OptionsOf(Root);
  if (IsSubtotalOfNothing(*this, o.ExYear)) return false;
  const TPRPrintContext* context = Context();
  const int32_t n = WillPrintCount(*this);
  const int32_t s = output && Parent ? WillPrintCount(*Parent) : 0;

  if (context && context->Zazizezoz && Root) {
    HideRepeat(*this, Root->TaxableLine, Root->TotalLine, o.ExYear);
    HideRepeat(*this, Root->SubtotalLine, Root->EquityOpening, o.ExYear);
  }
  const bool hidden = IsHiddenReserves(*this);
  auto* reserves = dynamic_cast<TForHensatNodeObj*>(this);
  if (!(PrintMode == 0 || (PrintMode == 1 && n > 0) || hidden || (PrintMode == 1 && reserves))) return false;
  // The rule leaves "NoZero" to the lines; a heading and a zero sum over no line are such lines too.
  // The balance sheet's two sides keep their totals, which show that it balances.
  const bool side = dynamic_cast<TForAktivNodeObj*>(this) || dynamic_cast<TForPassivNodeObj*>(this);
  if (o.NoZero && !hidden && !reserves && !side && ChildCount() > 0 && n == 0 && IsZero(Values[0]) &&
      (IsZero(Values[1]) || !o.ExYear))
    return false;
  if (output && !RequestLayouts(*this, hiPrint, o.ExYear, GetDefaultText(0))) return false;

  const bool block = output && Kind == lkGroup;
  if (block) hiPrint.StartBlockProtect();
  bool result = false;
  const auto showsLines = [&] {
    return Kind == lkSection || OnlySumLimit == -1 || (OnlySumLimit > 0 && ChildCount() > OnlySumLimit);
  };

  if (!hidden && NoHeading == 0 && ChildCount() >= 1 && showsLines()) {
    if (output) AddPrintedLine(hiPrint, LineDef->GetSectionName(0, o.ExYear), {GetText(0)}, o.ExYear);
    result = true;
    if (output && (BlankLines & blAfterHeading)) AddBlank(*this, hiPrint, o.ExYear);
  }
  // Past its threshold a group prints its heading and its sum; its lines go into the
  // specification. A dry run leaves the limit alone: the parent's dry runs come first, and would
  // otherwise take the heading away before the group prints.
  if (output && SpecLimit > 0 && n > SpecLimit) OnlySumLimit = 0;

  std::vector<std::string> cells(5);
  const bool numbered = output && o.Spec && Kind == lkGroup && notes &&
                        ((SpecLimit == 0 && n > 0) || (SpecLimit > 0 && n > SpecLimit));
  if (numbered) {
    const std::string key = GetDefaultText(0);
    int32_t nr = notes->FindSpec(key);
    if (nr == -1) nr = notes->AddSpec(key, *this, o.ExYear);
    if (nr >= 0) cells[1] = std::to_string(nr);
  }
  if (output && hidden && Root) Root->HensatSpecNr = cells[1];

  if (!(hidden && output) && showsLines()) {
    for (int32_t i = 0; i < ChildCount(); ++i) {
      TLeafObj* child = GetChild(i);
      const int32_t yearIndent = child->YearIndent;
      if (n == 1 && yearIndent != 2) child->YearIndent = 0;
      if (!cells[1].empty()) child->SpecLimit = 0;
      bool printed = false;
      try {
        printed = child->Print(hiPrint, notes, output);
      } catch (...) {
        child->YearIndent = yearIndent;
        throw;
      }
      child->YearIndent = yearIndent;
      if (printed) result = true;
    }
  }

  bool sumShown = false;
  const bool sumLine = SumPlace == 0 || SumPlace == 2 || (SumPlace == 1 && ChildCount() == 0) ||
                       (Kind == lkGroup && SumPlace == 1 && n == 0) || OnlySumLimit == 0 ||
                       (OnlySumLimit > 0 && ChildCount() <= OnlySumLimit);
  if (!hidden && sumLine) {
    sumShown = !(reserves && PrintMode == 1 && Values[0] == 0 && Values[1] == 0);
    if (output && (BlankLines & blBeforeSum) && sumShown) AddBlank(*this, hiPrint, o.ExYear);
    cells[0] = GetText(1);
    cells[2].clear();
    cells[3] = AmountText(Values[0]);
    cells[4] = AmountText(Values[1]);
    const bool lastOfParent = output && Parent && Parent->SumPlace == 1 && Parent->LastPrintedChild() == this;
    if (SumPlace == 2) {
      cells[2] = cells[3];
      cells[3].clear();
      if (lastOfParent) cells[3] = AmountText(Parent->Values[0]);
      if (s == 1 && cells[2] == cells[3]) cells[2].clear();
    }
    std::string name = LastName(*this, o.ExYear);
    // The line carries the parent's sum as well.
    if (s != 1 && cells[2] != cells[3] && lastOfParent && Parent->WillPrint()) name = LastName(*Parent, o.ExYear);
    cells[1].clear();
    if (numbered) {
      const int32_t nr = notes->FindSpec(GetDefaultText(0));
      if (nr >= 1) cells[1] = std::to_string(nr);
    }
    if (output && reserves && IsHiddenReserves(*reserves->FindLeaf(0)) && Root) cells[1] = Root->HensatSpecNr;
    if (output && sumShown) AddPrintedLine(hiPrint, name, cells, o.ExYear);
    result = true;
  }
  if (output && (BlankLines & blAfterSum) && sumShown) AddBlank(*this, hiPrint, o.ExYear);
  if (block) hiPrint.StopBlockProtect();
  return result;
}

bool TKapIndZediNodeObj::Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) {
  if (output) {
    TLeafObj* first = GetChild(0);
    TBaseNodeObj* second = dynamic_cast<TBaseNodeObj*>(GetChild(1));
    auto* firstNode = dynamic_cast<TBaseNodeObj*>(first);
    const bool firstPrints = first->WillPrint();
    const bool secondPrints = GetChild(1)->WillPrint();
    if (!secondPrints && firstNode) firstNode->NoHeading = -1;
    if (!firstPrints && second) second->NoHeading = -1;
  }
  return TKapIndLeafObj::Print(hiPrint, notes, output);
}

bool TStatementObj::Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) {
  if (PrintMode < 0) return false;
  const TPrintOptions o = OptionsOf(Root);
  const TPRPrintContext* context = Context();
  if (output) {
    LineDef->Names->Add("PAGEHEADER");
    LineDef->Names->Add(context && context->SectionStore ? context->SectionStore->GetHeadingSectionName() : "");
    if (!RequestLayouts(*this, hiPrint, o.ExYear, GetDefaultText(0))) return false;
  }
  std::vector<std::string> t(5);
  for (int32_t i = 0; i < 5; ++i) t[i] = OwnTexts ? TrimLead(GetText(i)) : GetDefaultText(i + 1);
  const size_t cellCount = o.ExYear ? 5 : 4;
  const bool alternative = context && context->Zazizezoz;
  const bool ownLine = !alternative && PRBoolSetting(context, "OverEgenLinie", false);
  bool result = !alternative;
  if (output) {
    const std::string columns = LineDef->GetSectionName(0, o.ExYear);
    if (alternative) {
      const std::string title = LineDef->GetSectionName(1, o.ExYear);
      std::vector<std::string> row{t[1], "", t[2], t[3], t[4]};
      row.resize(cellCount);
      hiPrint.AddSectionTo(ot_Printer, sk_Body, title, {"", t[0], ""});
      hiPrint.AddBlankSectionTo(ot_Printer, sk_Body, 1.2);
      hiPrint.AddSectionTo(ot_Printer, sk_Body, columns, row);
      hiPrint.AddBlankSectionTo(ot_Printer, sk_Body, 0.6);
      hiPrint.AddHeadingSection(ot_Both, 1, title, {"", t[0], ""});
      hiPrint.AddHeadingBlankSection(ot_Both, 2, 1.2);
      hiPrint.AddHeadingSection(ot_Both, 2, columns, row);
      hiPrint.AddHeadingBlankSection(ot_Both, 3, 0.6);
    } else if (ownLine) {
      const std::string title = LineDef->GetSectionName(2, o.ExYear);
      std::vector<std::string> row{"", t[1], t[2], t[3], t[4]};
      row.resize(cellCount);
      hiPrint.AddSectionTo(ot_Printer, sk_Body, title, {t[0]});
      hiPrint.AddBlankSectionTo(ot_Printer, sk_Body, 2.0);
      hiPrint.AddSectionTo(ot_Printer, sk_Body, columns, row);
      hiPrint.AddHeadingSection(ot_Both, 1, title, {t[0]});
      hiPrint.AddHeadingBlankSection(ot_Both, 2, 2.0);
      hiPrint.AddHeadingSection(ot_Both, 3, columns, row);
    } else {
      t.resize(cellCount);
      hiPrint.AddSectionTo(ot_Printer, sk_Body, columns, t);
      hiPrint.AddHeadingSection(ot_Both, 0, columns, t);
    }
  }
  for (int32_t i = 0; i < ChildCount(); ++i)
    if (GetChild(i)->Print(hiPrint, notes, output)) result = true;
  return result;
}

bool TKapForObj::Print(THiPrintNT& hiPrint, TNoteListObj* notes, bool output) {
  if (!Root) return TStatementObj::Print(hiPrint, notes, output);
  const bool exYear = Root->ExYear;
  const TPRPrintContext* ctx = Context();
  Root->ExYear = PRBoolSetting(Context(), "ExYearKap", true) && KapSidsteAarBeregnet(ctx ? ctx->Session : nullptr);
  try {
    const bool result = TStatementObj::Print(hiPrint, notes, output);
    Root->ExYear = exYear;
    return result;
  } catch (...) {
    Root->ExYear = exYear;
    throw;
  }
}
