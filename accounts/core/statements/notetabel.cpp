// The note kinds, the typographies, the person filter and the table layout of the notes.
#include "accounts/core/statements/notetabel.h"

#include <utility>

#include "accounts/core/statements/banknote.h"
#include "accounts/core/statements/bilnote.h"
#include "accounts/core/statements/udlejningsnote.h"
#include "accounts/core/statements/ejendomsnote.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prioritetsnote.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/standardnote.h"
#include "accounts/core/statements/udskudtnote.h"
#include "accounts/core/statements/virksomhedsnote.h"
#include "accounts/core/statements/vpapirnote.h"
#include "base/numdate.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"

namespace {

struct TSpecText {
  uint8_t Type;
  const char* Text;
};

// Tested first; the first match decides.
constexpr TSpecText cFirstTexts[] = {
    {8, "Aktier"},
    {6, "Obligationer"},
    {7, "Pantebreve"},
    {9, "Investeringsforeningsbeviser"},
    {6, "Renteindtægter obligationer"},
    {7, "Renteindtægter pantebreve"},
    {1, "Bankindestående"},
};

// Tested after them in this order; a later match overrides an earlier one, which is how the
// recaptured depreciation that personal income and the partnership shares both carry gets 34.
constexpr TSpecText cLaterTexts[] = {
    {1, "Bankgæld"},
    {1, "Renteindtægter pengeinstitutter"},
    {1, "Renteudgifter pengeinstitutter"},
    {1, "Renteudgifter SU"},
    {2, "Prioritetsgæld"},
    {2, "Renteudgifter realkredit"},
    {2, "Renteudgifter pantebreve"},
    {3, "Hensættelser til udskudt skat"},
    {3, "EGENKAPITAL ULTIMO"},
    {4, "Bil og andre aktiver"},
    {9, "Udlodning fra investeringsforeninger"},
    {10, "Værelses- og sommerhusudlejning "},
    {11, "Ejendom"},
    {12, "Personlig indkomst virksomhed"},
    {12, "Kapitalafkast virksomhed"},
    {12, "Rentekorrektion virksomhed"},
    {12, "Nettokapitalindtægter virksomhed"},
    {12, "Nettokapitaludgifter virksomhed"},
    {12, "Kontingent vedr. virksomhed"},
    {12, "INDKOMST TIL VIRKSOMHEDSBESKATNING"},
    {13, "SKATTEPLIGTIG INDKOMST"},
    {16, "Personlig indkomst, AM-bidragspligtig"},
    {17, "Jubilæumsgratiale mv."},
    {18, "Personlig indkomst hvoraf der ikke skal betales AM-bidrag"},
    {19, "Genvundne afskrivninger, skattepligtig del"},
    {20, "Udenlandsk personlig indkomst"},
    {21, "Rateforsikring og rateopsparing"},
    {22, "Kapitalpension"},
    {23, "Tilbagebetalt kontanthjælp"},
    {24, "Øvrige fradrag i personlig indkomst"},
    {25, "Fradragsberettiget indskud på iværksætterkonto"},
    {27, "Reservefondsudlodning"},
    {28, "Anden kapitalindkomst"},
    {30, "Udenlandsk kapitalindkomst"},
    {31, "Overskud ejendom"},
    {33, "Fortjeneste/tab vedr. anparter"},
    {34, "Genvundne afskrivninger, skattepligtig del"},
    {44, "Renteudgifter anden gæld"},
    {45, "Fagligt kontingent"},
    {46, "Arbejdsløshedsforsikring"},
    {47, "Befordring"},
    {48, "Standardfradrag, dagplejere og fiskere"},
    {49, "Øvrige lønmodtagerudgifter over bundfradrag"},
    {50, "Underholdsbidrag"},
    {51, "Gaver til foreninger"},
    {52, "Indskud på etableringskonto"},
    {54, "Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv."},
    {55, "Begrænset skattepligt, fradrag for gifte med lønarbejde"},
    {56, "Fradrag vedr. sømandsindkomst"},
    {58, "Udenlandske ligningsmæssige fradrag"},
    {59, "Dansk aktieindkomst, hvor der er indeholdt udbytteskat"},
    {60, "Dansk aktieindkomst, hvor der ikke er indeholdt udbytteskat"},
    {61, "Udenlandsk aktieindkomst"},
    {64, "Virksomhed"},
    {65, "Anparter"},
    {66, "Tilgodehavender"},
    {67, "Tilgodehavende skat og AM-bidrag"},
    {68, "Kontant beholdning"},
    {69, "Egenkapital"},
    {70, "Henlæggelser"},
    {71, "Gæld i virksomhed"},
    {72, "Skyldig skat og AM-bidrag"},
    {73, "Anden gæld"},
    {74, "Gæld anparter"},
    {75, "Egenkapital primo"},
    {76, "Kapitalreguleringer"},
    {77, "Subtotal"},
    {79, "Indtægter"},
    {80, "Disponibel til forbrug"},
    {83, "Privatforbrug, liste"},
    {84, "Øvrigt privatforbrug, beregnet til"},
};

// The kinds that have no class.
bool HasNoClass(uint8_t type) {
  switch (type) {
    case 0: case 5: case 14: case 15: case 26: case 29: case 32: case 57: case 78: return true;
    default: return (type >= 35 && type <= 42) || type >= 85;
  }
}

// The fill character of dot leaders.
constexpr char cLeaderChar = '.';

[[noreturn]] void ThrowNoSpecType() { throw Exception("Fejl : Spectype ikke defineret"); }

int32_t GraphicLine(const TPRPrintContext* context) { return context && context->GrafikOn ? 1 : 0; }

// A list of per-cell values: Before for the cells before From, After for the rest.
template <class T>
std::vector<T> Split(uint8_t cells, uint8_t from, T before, T after) {
  std::vector<T> v(cells, after);
  for (uint8_t i = 0; i < from && i < cells; ++i) v[i] = before;
  return v;
}

}  // namespace

uint8_t SpecTypeOfText(const std::string& text, const TPRKundeSession* s) {
  // An empty heading has no note: without the check a single person's empty second name would
  // give every empty heading a standard note.
  if (text.empty()) return 0;
  for (const TSpecText& t : cFirstTexts)
    if (text == t.Text) return t.Type;
  uint8_t type = 0;
  for (const TSpecText& t : cLaterTexts)
    if (text == t.Text) type = t.Type;
  if (s) {
    if (text == GetPersonensNavn(*s, 1)) type = 81;
    if (text == GetPersonensNavn(*s, 2)) type = 82;
  }
  return type;
}

std::unique_ptr<TBaseSpecObj> CreateSpecObj(TPRKundeSession& s, TPRPrintContext* context, const std::string& text,
                                             bool twoColumns) {
  return CreateSpecObjOfType(s, context, SpecTypeOfText(text, &s), twoColumns);
}

std::unique_ptr<TBaseSpecObj> CreateSpecObjOfType(TPRKundeSession& s, TPRPrintContext* context, uint8_t kind,
                                                   bool twoColumns) {
  const uint8_t type = kind % 128;
  switch (type) {
    case 1: return std::make_unique<TBankSpecObj>(s, twoColumns, context);
    case 2: return std::make_unique<TPrioSpecObj>(s, twoColumns, context);
    case 10: return std::make_unique<TEjdLejSpecObj>(s, twoColumns, context);
    case 11: return std::make_unique<TEjdSpecObj>(s, twoColumns, context);
    case 3: return std::make_unique<TUdskudtSpecObj>(s, twoColumns, context);
    case 4: return std::make_unique<TBilSpecObj>(s, twoColumns, context);
    case 6: return std::make_unique<TVObliSpecObj>(s, twoColumns, context);
    case 7: return std::make_unique<TVPantSpecObj>(s, twoColumns, context);
    case 8: return std::make_unique<TVAktieSpecObj>(s, twoColumns, context);
    case 9: return std::make_unique<TVInvBevSpecObj>(s, twoColumns, context);
    case 12: return std::make_unique<TVirkSpecObj>(twoColumns, context);
    default: break;
  }
  if (HasNoClass(type)) ThrowNoSpecType();
  if (type >= 62 && type <= 74) return std::make_unique<TStdSpecObj2>(type, twoColumns, context);
  return std::make_unique<TStdSpecObj>(type, twoColumns, context);
}

uint8_t TPRSpecTable::SpecTypeOfText(const std::string& text) { return ::SpecTypeOfText(text, &S); }

std::unique_ptr<TBaseSpecObj> TPRSpecTable::CreateSpecObj(const std::string& text, bool twoColumns) {
  return ::CreateSpecObj(S, Context, text, twoColumns);
}

std::string LineTypography(const TPRPrintContext* context, uint8_t lineType) {
  const char* setting = nullptr;
  switch (lineType) {
    case 0: setting = "HeaderTypo"; break;
    case 2: case 34: case 35: case 36: setting = "StdColHeaderTypo"; break;
    case 4: case 8: case 11: case 14: case 17: case 20: case 23: case 26: case 29: case 33: case 39:
      setting = "SumTypo";
      break;
    case 5: case 6: case 9: case 12: case 15: case 18: case 24: case 27: setting = "ColHeaderTypo"; break;
    case 21: setting = "BilColHeaderTypo"; break;
    case 30: setting = "MellemsumTypo"; break;
    default: throw Exception("Linietype ikke håndteret");
  }
  return PRStringSetting(context, setting, "Type-1");
}

bool PersonHasShare(uint8_t person, double share) {
  switch (person) {
    case 0: return true;
    case 1: return share > 0;
    case 2: return share < 100;
    default: return false;
  }
}

std::string SpecAmountText(double amount) { return FormatAmount(0, 0, true, amount); }

void AddToTotals(std::vector<double>& totals, const std::vector<double>& amounts) {
  if (totals.size() < amounts.size()) totals.resize(amounts.size(), 0.0);
  for (size_t i = 0; i < amounts.size(); ++i) totals[i] += amounts[i];
}

// ---- the table layout ----

bool DefineSpecSection(TBaseSpecObj& spec, const std::string& name, const TSpecTableLayout& layout, TSpecRole role,
                       uint8_t lineType) {
  const TPRPrintContext* context = spec.GetContext();
  const std::string typo = role == TSpecRole::Line ? "" : LineTypography(context, lineType);
  const uint8_t n = layout.Cells;
  const int32_t g = GraphicLine(context);
  TFontDesc normal, bold;
  spec.SetSpecFont(normal, false, lineType, spec.FontKind);
  spec.SetSpecFont(bold, false, lineType, spec.FontKind);
  bold.Style |= TFontDesc::fsBold;

  std::vector<TFontDesc> fonts(n, normal);
  std::vector<int32_t> top(n, g), bottom(n, g);
  double height = layout.LineHeight;
  bool hideNote = IsSpecMaksimerTekst(context);
  bool cellOptions = layout.CellOptionsAlways;
  std::vector<double> gaps{0.0};
  const auto rule = [&](std::vector<int32_t>& lines, uint8_t from) { lines = Split<int32_t>(n, from, g, 1); };
  switch (role) {
    case TSpecRole::Header:
      height = layout.HeaderHeight;
      hideNote = hideNote && layout.HideHeaderNoteType3 && typo == "Type-3";
      if (typo == "Type-1") rule(bottom, layout.HeaderRuleFrom);
      else if (typo == "Type-2") fonts.assign(n, bold);
      else if (typo == "Type-3") {
        fonts.assign(n, bold);
        rule(bottom, layout.HeaderRuleFrom);
      } else return false;
      break;
    case TSpecRole::Line: break;
    case TSpecRole::Total:
    case TSpecRole::Subtotal:
      if (typo == "Type-1") {
        rule(top, layout.TotalRuleFrom);
        rule(bottom, layout.TotalRuleFrom);
      } else if (role == TSpecRole::Subtotal) {
        if (typo != "Type-2") throw Exception("Ugyldig liniedefinition");
        fonts.assign(n, bold);
      } else if (typo == "Type-2") {
        fonts.assign(n, bold);
        rule(top, 1);
        rule(bottom, 1);
      } else if (typo == "Type-3") {
        fonts.assign(n, bold);
      } else if (typo == "Type-4") {
        fonts = Split<TFontDesc>(n, 2, bold, normal);
        rule(top, layout.TotalRuleFrom);
        rule(bottom, layout.TotalRuleFrom);
        cellOptions = true;
        gaps = Split<double>(n, layout.TotalRuleFrom, 0.0, 0.04);
      } else {
        throw Exception("Ugyldig liniedefinition");
      }
      break;
  }

  const bool headerRight = role == TSpecRole::Header && !layout.HeaderJustifiedAsLines;
  std::vector<uint8_t> justs = headerRight ? std::vector<uint8_t>(n, 2) : Split<uint8_t>(n, 2, 0, 2);
  if (!headerRight) justs[0] = 1;
  std::vector<double> widths(n, layout.ColumnWidth);
  widths[0] = context ? context->SpecNrWidth : 1.0;
  widths[1] = layout.TextWidth;
  std::vector<bool> autoWidth(n, false);
  autoWidth[1] = true;
  const std::vector<int32_t> sides(n, g);
  THiPrintNT& print = *spec.Document;
  print.AddSectionDef(name, n, height, widths, justs, fonts, autoWidth, top, bottom, sides, sides);
  if (cellOptions) {
    std::vector<bool> wraps(n, role == TSpecRole::Header && layout.CellOptionsAlways);
    wraps[1] = true;
    print.ChangeSectionDefEx(name, wraps, {true}, {GreyShade(0)}, {0.1}, {0.1}, gaps);
  }
  if (PRBoolSetting(context, "Udpunkt", false) && !(context && context->GrafikOn)) {
    std::vector<uint8_t> leaders(n, 0);
    leaders[1] = 1;
    print.SetSectionDefCellFlags(name, leaders, {cLeaderChar}, {0});
  }
  if (hideNote) print.SetCellHidden(name, 1, true);
  return true;
}

// ---- TTableSpecObj ----

TTableSpecObj::TTableSpecObj(uint8_t specType, bool twoColumns, TPRPrintContext* context, const TSpecTableDef& table)
    : TBaseSpecObj(twoColumns, context), Table(table) {
  FontKind = specType;
}

std::string TTableSpecObj::GetHeadingSectionName(uint8_t lineType) const {
  std::string name = TBaseSpecObj::GetHeadingSectionName(lineType);
  if (!name.empty()) return name;
  if (lineType == Table.Header) return Table.HeaderName;
  if (lineType == Table.Line) return Table.LineName;
  if (lineType == Table.Total) return Table.TotalName;
  if (Table.Subtotal != 0 && lineType == Table.Subtotal) return Table.SubtotalName;
  if (Table.UnknownRaises) throw Exception("Fejl : Sektionstype ikke fundet");
  return "";
}

bool TTableSpecObj::DefineHeadingSection(uint8_t lineType) {
  if (TBaseSpecObj::DefineHeadingSection(lineType)) return true;
  TSpecRole role;
  if (lineType == Table.Header) role = TSpecRole::Header;
  else if (lineType == Table.Line) role = TSpecRole::Line;
  else if (lineType == Table.Total) role = TSpecRole::Total;
  else if (Table.Subtotal != 0 && lineType == Table.Subtotal) role = TSpecRole::Subtotal;
  else return false;
  return DefineSpecSection(*this, GetHeadingSectionName(lineType), Table.Layout, role, lineType);
}

void TTableSpecObj::AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) {
  DefineHeadingSection(lineType);
  if (lineType == 0) {
    if (IsSpecMaksimerTekst(GetContext())) Document->SetCellHidden("SpecOverskrift", 1, true);
    THiPrintNT& print = *Document;
    print.SpecNrTekst = texts.size() > 0 ? texts[0] : "";
    print.SpecTekst = texts.size() > 1 ? texts[1] : "";
    if (Root && Root->SpecObj2) Root->SpecObj2->Print(print, nullptr, true);
    print.AddSectionTo(ot_Both, sk_Body, "SpecOverskrift", {print.SpecNrTekst, print.SpecTekst});
    return;
  }
  if (lineType != Table.Header) return;
  std::vector<std::string> cells{"", ""};
  cells.insert(cells.end(), texts.begin(), texts.end());
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
}

void TTableSpecObj::AddAmountLine(uint8_t lineType, const std::string& text, const std::vector<double>& amounts,
                                  const std::vector<std::string>& before) {
  DefineHeadingSection(lineType);
  std::vector<std::string> cells{"", text};
  cells.insert(cells.end(), before.begin(), before.end());
  for (double a : amounts) cells.push_back(SpecAmountText(a));
  Document->AddSectionTo(ot_Both, sk_Body, GetHeadingSectionName(lineType), cells);
}

void TTableSpecObj::AddTableHeading(const std::string& heading, const std::vector<std::string>& columns) {
  AddTextLine(0, {std::to_string(Variant), heading});
  AddTextLine(Table.Header, columns);
}

void TTableSpecObj::AddTableTotal(uint8_t lineType, const std::string& text, const std::vector<double>& totals,
                                  const std::vector<std::string>& before) {
  const TPRPrintContext* context = GetContext();
  if (lineType == Table.Total && context && context->Zazizezoz) AddTextLine(0, {" ", " "});
  AddAmountLine(lineType, text, totals, before);
}
