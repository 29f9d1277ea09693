// The standard note.
#include "accounts/core/statements/standardnote.h"

#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/notetabel.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"

namespace {

TSpecTableLayout StdLayout(bool twoColumns) {
  return {static_cast<uint8_t>(twoColumns ? 4 : 3), 4.0, 2.5, 0.6, 0.5, 2, 2, false, false, true};
}

template <class T>
std::unique_ptr<TObjBase> CopyStdSpec(const T& spec) {
  auto c = std::make_unique<T>(spec.FontKind, spec.ExYear != 0, spec.Context);
  spec.CopyTo(*c);
  return c;
}

}  // namespace

TStdSpecObj::TStdSpecObj(uint8_t specType, bool twoColumns, TPRPrintContext* context)
    : TBaseSpecObj(twoColumns, context) {
  FontKind = specType;
}

std::unique_ptr<TObjBase> TStdSpecObj::CreateCopy() const { return CopyStdSpec(*this); }

std::unique_ptr<TObjBase> TStdSpecObj2::CreateCopy() const { return CopyStdSpec(*this); }

std::string TStdSpecObj::GetHeadingSectionName(uint8_t lineType) const {
  std::string name = TBaseSpecObj::GetHeadingSectionName(lineType);
  if (!name.empty()) return name;
  const std::string nr = std::to_string(Variant);
  switch (lineType) {
    case 1:
    case 3: return "StdSpecLine1" + nr;
    case 2: return "StdSpecHeader1" + nr;
    case 4: return "StdSpecTotal1" + nr;
    default: throw Exception("Fejl : Sektionstype ikke fundet");
  }
}

bool TStdSpecObj::DefineHeadingSection(uint8_t lineType) {
  if (TBaseSpecObj::DefineHeadingSection(lineType)) return true;
  const TSpecRole role = lineType == 2 ? TSpecRole::Header : lineType == 4 ? TSpecRole::Total : TSpecRole::Line;
  // The blank line's section is the line's.
  return DefineSpecSection(*this, GetHeadingSectionName(lineType), StdLayout(ExYear != 0), role, lineType);
}

bool TStdSpecObj::Fill(TBaseNodeObj& node) {
  if (Root && Root->SpecObj) Root->SpecObj->Print(*Document, nullptr, false);
  node.AddToSpec(*this);
  return true;
}

void TStdSpecObj::AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) {
  DefineHeadingSection(lineType);
  const auto text = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  if (lineType == 0) {
    if (IsSpecMaksimerTekst(GetContext())) Document->SetCellHidden("SpecOverskrift", 1, true);
    Document->AddSectionTo(ot_Both, sk_Body, "SpecOverskrift", texts);
    return;
  }
  if (lineType != 2) return;
  std::vector<std::string> cells{"", ""};
  if (!TrimBlanks(Document->KolonneTekst1).empty()) {
    cells.push_back(Document->KolonneTekst1);
    cells.push_back(Document->KolonneTekst2);
  } else {
    cells.push_back(text(0));
    cells.push_back(text(1));
  }
  if (!ExYear) cells.pop_back();
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(2), cells);
}

void TStdSpecObj::AddAmountLine(uint8_t lineType, const std::string& text, double thisYear, double lastYear) {
  DefineHeadingSection(lineType);
  if (lineType == 1) {
    Document->AddBlankSectionTo(ot_Both, sk_Body, 0.6);
    return;
  }
  if (lineType != 3 && lineType != 4) return;
  std::vector<std::string> cells{"", text, SpecAmountText(thisYear)};
  if (ExYear) cells.push_back(SpecAmountText(lastYear));
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
}
