// The business note.
#include "accounts/core/statements/virksomhedsnote.h"

#include <array>

#include "accounts/core/prkonst.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "print/hiprntnt.h"

namespace {

enum : uint8_t { ltVirkHeader = 34, ltVirkLine = 37, ltVirkTotal = 39 };

const TSpecTableLayout cVirkLayout{4, 10.0, 2.5, 0.6, 0.6, 2, 2, true, true, false};
const TSpecTableDef cVirkTable{ltVirkHeader, ltVirkLine, ltVirkTotal, 0, "VirkHeader", "VirkLine2Tal", "VirkTotal", "",
                               cVirkLayout, false};

// The six cells with "AdskilKolonner": note, text, gap, amount, gap, amount. The print engine
// moves the two amounts of these sections into cells 4 and 6.
constexpr double cGapWidth = 0.5;
constexpr int32_t cGaps[] = {2, 4};

template <class T>
T& As(TLeafObj* item) {
  auto* t = dynamic_cast<T*>(item);
  if (!t) throw EInvalidCast();
  return *t;
}

// The groups of the income statement: personal income, the four capital groups, the dues and the
// business tax scheme.
struct TBusinessGroups {
  TBaseNodeObj* P;
  std::array<TBaseNodeObj*, 4> K;
  TBaseNodeObj* D;
  TBaseNodeObj* B;
};

TBusinessGroups Groups(const TRootNodeObj& root) {
  const TIndOpgObj& ind = *root.IndOpg;
  auto& personal = As<TIndPerNodeObj>(ind.FindIndOpgNode(0));
  auto& capital = As<TIndKaINodeObj>(ind.FindIndOpgNode(1));
  auto& deductions = As<TIndLigNodeObj>(ind.FindIndOpgNode(2));
  return {As<TIndPerIndNodeObj>(personal.FindLeaf(0)).FindLeaf(0),
          {capital.FindLeaf(0), capital.FindLeaf(7), As<TIndKaIRenteINodeObj>(capital.FindLeaf(3)).FindLeaf(0),
           As<TIndKaIRenteUNodeObj>(capital.FindLeaf(8)).FindLeaf(0)},
          deductions.FindLeaf(11),
          ind.FindIndOpgNode(4)};
}

bool AnyNonZero(const TBaseNodeObj& group, int columns) {
  for (int32_t i = 0; i < group.ChildCount(); ++i)
    for (int c = 1; c <= columns; ++c)
      if (group.GetChild(i)->GetValue(c) != 0) return true;
  return false;
}

}  // namespace

TVirkSpecObj::TVirkSpecObj(bool twoColumns, TPRPrintContext* context)
    : TTableSpecObj(12, twoColumns, context, cVirkTable) {}

std::unique_ptr<TObjBase> TVirkSpecObj::CreateCopy() const {
  auto c = std::make_unique<TVirkSpecObj>(ExYear != 0, Context);
  CopyTo(*c);
  return c;
}

bool TVirkSpecObj::DefineHeadingSection(uint8_t lineType) {
  if (TBaseSpecObj::DefineHeadingSection(lineType)) return true;
  if (lineType != ltVirkHeader && lineType != ltVirkLine && lineType != ltVirkTotal) return false;
  const bool separate = IsAdskilKolonner(GetContext());
  TSpecTableLayout layout = cVirkLayout;
  if (separate) layout.Cells = 6;
  const TSpecRole role =
      lineType == ltVirkHeader ? TSpecRole::Header : lineType == ltVirkLine ? TSpecRole::Line : TSpecRole::Total;
  const std::string name = GetHeadingSectionName(lineType);
  // A column header of another typography is still defined, plain.
  if (!DefineSpecSection(*this, name, layout, role, lineType)) {
    DefineSpecSection(*this, name, layout, TSpecRole::Line, lineType);
    TSectionDef& plain = *Document->FindSectionDef(name);
    plain.CellWraps.assign(plain.CellCount, true);
    Document->SetCellHidden(name, 1, false);
  }
  TSectionDef& def = *Document->FindSectionDef(name);
  if (separate) {
    // The gaps are never ruled, so that only the amounts are.
    for (int32_t k : cGaps) {
      def.Widths[k] = cGapWidth;
      if (role != TSpecRole::Line) {
        def.BotLines[k] = 0;
        if (role == TSpecRole::Total) def.TopLines[k] = 0;
      }
      if (k < static_cast<int32_t>(def.BotLine2Dists.size())) def.BotLine2Dists[k] = 0;
    }
  }
  if (!ExYear) {
    Document->SetCellHidden(name, separate ? 5 : 4, true);
    if (separate) Document->SetCellHidden(name, 6, true);
  }
  return true;
}

bool TVirkSpecObj::Fill(TBaseNodeObj&) {
  if (Root && Root->SpecObj) Root->SpecObj->Print(*Document, nullptr, false);
  if (Root && Root->SpecObj2) Root->SpecObj2->Print(*Document, nullptr, false);
  return BuildBusinessSpec(*this);
}

void TVirkSpecObj::AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) {
  DefineHeadingSection(lineType);
  const auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  THiPrintNT& print = *Document;
  if (lineType == 0) {
    print.SpecNrTekst = text(0);
    print.SpecTekst = text(1);
    if (IsSpecMaksimerTekst(GetContext())) print.SetCellHidden("SpecOverskrift", 1, true);
    std::vector<std::string> cells{print.SpecNrTekst, print.SpecTekst};
    for (size_t i = 2; i < texts.size(); ++i) cells.push_back(texts[i]);
    print.AddSectionTo(ot_Both, sk_Body, "SpecOverskrift", cells);
  } else if (lineType == ltVirkHeader) {
    print.DetteAarTekst = text(0);
    print.SidsteAarTekst = text(1);
    print.AddSectionTo(ot_Both, sk_Body, "VirkHeader", {"", "", print.DetteAarTekst, print.SidsteAarTekst});
  }
}

void TVirkSpecObj::AddAmountLine(uint8_t lineType, const std::string& text, double thisYear, double lastYear) {
  if (lineType != ltVirkLine && lineType != ltVirkTotal) return;
  DefineHeadingSection(lineType);
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType),
                         {"", text, SpecAmountText(thisYear), SpecAmountText(lastYear)});
}

bool BusinessLinesExist(const TRootNodeObj& root) {
  const TBusinessGroups g = Groups(root);
  bool any = g.P->ChildCount() > 0 || g.D->ChildCount() > 0 || g.B->ChildCount() > 0;
  for (TBaseNodeObj* k : g.K) any = any || k->ChildCount() > 0;
  return any;
}

bool BusinessDuesNonZero(const TRootNodeObj& root, int columns) { return AnyNonZero(*Groups(root).D, columns); }

bool BusinessNodeNonZero(const TRootNodeObj& root, int columns) { return AnyNonZero(*Groups(root).B, columns); }

bool BuildBusinessSpec(TVirkSpecObj& spec) {
  const TRootNodeObj& root = *spec.Root;
  const TPRPrintContext* context = spec.GetContext();
  const int years = PRBoolSetting(context, "ExYear", true) ? 2 : 1;
  if (!BusinessLinesExist(root)) return false;
  const bool zazizezoz = context && context->Zazizezoz;
  const auto blank = [&] { spec.AddTextLine(0, {" ", " "}); };
  const auto total = [&](const std::string& text, double thisYear, double lastYear) {
    if (zazizezoz) blank();
    spec.AddAmountLine(ltVirkTotal, text, thisYear, lastYear);
  };
  const TBusinessGroups g = Groups(root);

  const bool headerFirst = PRBoolSetting(context, "SpecFlytOverskrift", false);
  if (headerFirst) spec.AddTextLine(ltVirkHeader, {IndkomstAar, SidsteIndkomstAar});
  auto* assets = dynamic_cast<TForAktivNodeObj*>(root.ForOpg->FindForOpgNode(0));
  if (!assets) throw EInvalidCast();
  spec.AddTextLine(0, {std::to_string(spec.Variant), assets->FindLeaf(2)->GetText(0)});
  if (!headerFirst) spec.AddTextLine(ltVirkHeader, {IndkomstAar, SidsteIndkomstAar});

  for (int32_t i = 0; i < g.P->ChildCount(); ++i) {
    TLeafObj& line = *g.P->GetChild(i);
    spec.AddAmountLine(ltVirkLine, line.GetText(0), line.GetValue(1), line.GetValue(2));
  }
  total(g.P->GetText(1), g.P->GetValue(1), g.P->GetValue(2));
  blank();

  double sums[2] = {0, 0};
  for (TBaseNodeObj* group : g.K)
    for (int32_t i = 0; i < group->ChildCount(); ++i) {
      TLeafObj& line = *group->GetChild(i);
      sums[0] += line.GetValue(1);
      sums[1] += line.GetValue(2);
      spec.AddAmountLine(ltVirkLine, line.GetText(0), line.GetValue(1), line.GetValue(2));
    }
  total("Kapitalindkomst virksomhed", sums[0], sums[1]);

  // Dues and the business tax scheme: a line shows when it has an amount in the years that
  // count; without last year its column stays 0.
  const auto nonZeroLines = [&](const TBaseNodeObj& group, double* groupTotals) {
    double amounts[2] = {0, 0};
    for (int32_t i = 0; i < group.ChildCount(); ++i) {
      TLeafObj& line = *group.GetChild(i);
      for (int c = 0; c < years; ++c) {
        amounts[c] = line.GetValue(c + 1);
        if (groupTotals) groupTotals[c] += amounts[c];
      }
      if (amounts[0] != 0 || amounts[years - 1] != 0)
        spec.AddAmountLine(ltVirkLine, line.GetText(0), amounts[0], amounts[1]);
    }
  };
  if (BusinessDuesNonZero(root, years)) {
    blank();
    double dues[2] = {0, 0};
    nonZeroLines(*g.D, dues);
    total("Ligningsmæssige fradrag virksomhed", dues[0], dues[1]);
  }
  if (BusinessNodeNonZero(root, years)) {
    blank();
    nonZeroLines(*g.B, nullptr);
    total(g.B->GetText(1), g.B->GetValue(1), g.B->GetValue(2));
  }
  return spec.GetSectionCount() > 0;
}
