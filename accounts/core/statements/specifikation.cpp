// Specifications and the specification headings.
#include "accounts/core/statements/specifikation.h"

#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/notetabel.h"
#include "base/prompt.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/hiprntnt.h"
#include "print/prtparse.h"

namespace {


// The missing-layout check of a heading item: false, after the message, when one is missing.
bool LayoutsThere(TBaseNodeObj& item, THiPrintNT& hiPrint) {
  const TPRPrintContext* context = item.Context();
  const bool exYear = item.Root ? item.Root->ExYear : true;
  const int32_t missing =
      item.LineDef->RequestSectionDefs(hiPrint, exYear, context ? context->SectionStore : nullptr);
  if (missing == 0) return true;
  ShowError(item.GetDefaultText(0) + " : Liniedefinitionen \"" + item.LineDef->Names->GetString(missing - 1) +
            "\" er ikke defineret");
  return false;
}

// The heading texts: pattern in the printout's text replaced by the old text when it is set.
void FillSpecHeading(THiPrintNT& doc, const std::string (&texts)[5]) {
  if (!TrimBlanks(doc.SpecNrTekst).empty()) {
    std::string t = texts[0];
    ReplacePattern(t, "*SPECNR*", doc.SpecNrTekst);
    doc.SpecNrTekst = t;
  }
  if (!TrimBlanks(doc.SpecTekst).empty()) {
    std::string t = texts[1];
    ReplacePattern(t, "*SPECTEKST*", doc.SpecTekst);
    doc.SpecTekst = t;
  }
  if (!TrimBlanks(doc.DetteAarTekst).empty()) doc.DetteAarTekst = texts[3];
  if (!TrimBlanks(doc.SidsteAarTekst).empty()) doc.SidsteAarTekst = texts[4];
}

// A standard heading prints nothing: it fills the specification's heading texts.
template <class F>
void PrintSpecHeading(TBaseNodeObj& item, THiPrintNT& hiPrint, F textOf) {
  if (!LayoutsThere(item, hiPrint)) return;
  std::string texts[5];
  for (int32_t i = 0; i < 5; ++i) texts[i] = textOf(i);
  FillSpecHeading(hiPrint, texts);
}

std::string StdHeadingText(TBaseNodeObj& item, int32_t index) {
  const std::string text = item.OwnTexts ? TrimLead(item.GetText(index)) : item.GetDefaultText(index + 1);
  return item.ExpandCodes(text);
}

}  // namespace

// ---- TBaseSpecObj ----

TBaseSpecObj::TBaseSpecObj(uint8_t exYear, TPRPrintContext* context)
    : ExYear(exYear), Document(std::make_unique<THiPrintNT>()), Context(context) {
  if (context && context->Zazizezoz) context->SpecNrWidth = 1.5;
}

TBaseSpecObj::~TBaseSpecObj() = default;

void TBaseSpecObj::CopyTo(TObjBase& dest) const {
  auto& d = CastDest<TBaseSpecObj>(dest);
  if (&d == this) return;
  d.ExYear = ExYear;
  d.Variant = Variant;
  d.FontKind = FontKind;
  d.Person = Person;
  d.Root = Root;
  d.Context = Context;
  d.Document = std::make_unique<THiPrintNT>();
  d.Document->AppendSectionDefs(*Document);
  for (uint8_t kind : {sk_PageHeader, sk_Body, sk_PageFooter, sk_FormHeader, sk_FormFooter})
    d.Document->AppendSections(kind, *Document);
}

std::unique_ptr<TObjBase> TBaseSpecObj::CreateCopy() const {
  auto c = std::make_unique<TBaseSpecObj>(ExYear, Context);
  CopyTo(*c);
  return c;
}

bool TBaseSpecObj::IsEqual(const TObjBase* obj) const {
  if (!TObjBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TBaseSpecObj&>(*obj);
  return o.ExYear == ExYear && o.Variant == Variant && o.FontKind == FontKind && o.Person == Person &&
         o.GetSectionCount() == GetSectionCount();
}

TPRPrintContext* TBaseSpecObj::GetContext() const {
  if (Context) return Context;
  return Root ? Root->Context : nullptr;
}

std::string TBaseSpecObj::GetHeadingSectionName(uint8_t lineKind) const {
  return lineKind == 0 ? "SpecOverskrift" : "";
}

int32_t TBaseSpecObj::GetSectionCount() const { return Document->BodySections.GetCount(); }

bool TBaseSpecObj::HasSectionDef(uint8_t lineKind) const {
  return Document->FindSectionDef(GetHeadingSectionName(lineKind)) != nullptr;
}

bool TBaseSpecObj::DefineHeadingSection(uint8_t lineKind) {
  if (HasSectionDef(lineKind)) return true;
  if (lineKind != 0) return false;
  const TPRPrintContext* context = GetContext();
  const std::string typo = LineTypography(context, 0);
  if (typo != "Type-1" && typo != "Type-2") throw Exception("Ugyldig liniedefinition");
  TFontDesc font;
  SetSpecFont(font, true, 0, FontKind);
  if (typo == "Type-2") font.Style |= TFontDesc::fsBold;
  // The frame is given for the first cell; the text cell takes the last value given, so the heading
  // is framed whole, as every other row of a framed specification is.
  const int32_t frame = context && context->GrafikOn ? 1 : 0;
  const double nrWidth = context ? context->SpecNrWidth : 1.0;
  Document->AddSectionDef("SpecOverskrift", 2, 0.6, {nrWidth, 4.0},
                          {static_cast<uint8_t>(IsSpecMaksimerTekst(context) ? 0 : 1), 0}, {font, font}, {false, true},
                          {frame}, {frame}, {frame}, {frame});
  return true;
}

bool TBaseSpecObj::Fill(TBaseNodeObj&) { return false; }

void TBaseSpecObj::CopyToDocument(THiPrintNT& target) {
  for (int32_t i = 0; i < Document->SectionDefs.GetCount(); ++i) {
    const auto* def = static_cast<const TSectionDef*>(Document->SectionDefs.GetItem(i));
    if (!target.FindSectionDef(def->Name)) target.SectionDefs.Add(def->CreateCopy());
  }
  target.AppendSections(sk_Body, *Document);
}

void TBaseSpecObj::SetSpecFont(TFontDesc& font, bool general, uint8_t lineType, uint8_t fontKind) const {
  const TPRPrintContext* context = GetContext();
  const auto take = [&](const char* nameSetting, const char* sizeSetting) {
    font.Name = PRStringSetting(context, nameSetting, font.Name);
    font.SetSize(PRFontSize(PRStringSetting(context, sizeSetting, "10")));
  };
  font.Style = 0;
  if (general) take("GenerelFont", "GenerelStr");
  else if (fontKind == 4) lineType == 21 ? take("BilColHeaderFont", "BilColHeaderStr") : take("BilFont", "BilStr");
  else if (fontKind >= 5 && fontKind <= 9) take("SpecFont", "SpecStr");
  else take("SpecGenFont", "SpecGenStr");
  switch (lineType) {
    case 0: take("HeaderFont", "HeaderStr"); break;
    case 2: case 12: case 15: case 18: case 24: case 27: case 34: case 35: case 36:
      take("ColHeaderFont", "ColHeaderStr");
      break;
    default: break;
  }
}

// ---- TSpecObj ----

std::unique_ptr<TObjBase> TSpecObj::CreateCopy() const {
  auto c = std::make_unique<TSpecObj>();
  CopyTo(*c);
  return c;
}

std::string TSpecObj::GetDefaultText(int32_t index) {
  const int32_t cell = index == 0 ? 1 : index;
  return cell > 0 && cell < 256 ? DefaultHeadingText(Context(), 3, static_cast<uint8_t>(cell), Person) : "";
}

bool TSpecObj::Print(THiPrintNT& hiPrint, TNoteListObj*, bool output) {
  if (!LayoutsThere(*this, hiPrint)) return false;
  std::vector<std::string> texts(5);
  for (int32_t i = 0; i < 5; ++i) texts[i] = OwnTexts ? TrimLead(GetText(i)) : GetDefaultText(i + 1);
  if (OwnTexts) {
    if (!texts[3].empty()) hiPrint.KolonneTekst1 = texts[3];
    if (!texts[4].empty()) hiPrint.KolonneTekst2 = texts[4];
  }
  if (!output) return false;
  const TPRPrintContext* context = Context();
  if (PRBoolSetting(context, "OverEgenLinie", false)) {
    const std::string name = context && context->SectionStore ? context->SectionStore->GetHeadingSectionName() : "";
    hiPrint.AddSectionTo(ot_Printer, sk_Body, name, {texts[0]});
    hiPrint.AddBlankSectionTo(ot_Printer, sk_Body, 2.0);
    hiPrint.AddHeadingSection(ot_Both, 1, name, {texts[0]});
    hiPrint.AddHeadingBlankSection(ot_Both, 3, 2.0);
    return false;
  }
  const bool exYear = Root ? Root->ExYear : true;
  const std::string name = LineDef->GetSectionName(0, exYear);
  if (!exYear) texts.resize(4);
  hiPrint.AddSectionTo(ot_Printer, sk_Body, name, texts);
  hiPrint.AddHeadingSection(ot_Both, 0, name, texts);
  return false;
}

// ---- TSpecObj2 ----

std::unique_ptr<TObjBase> TSpecObj2::CreateCopy() const {
  auto c = std::make_unique<TSpecObj2>();
  CopyTo(*c);
  return c;
}

std::string TSpecObj2::GetDefaultText(int32_t index) {
  return index >= 0 && index < 256 ? DefaultHeadingText(Context(), 4, static_cast<uint8_t>(index), Person) : "";
}

std::string TSpecObj2::HeadingText(int32_t index) { return StdHeadingText(*this, index); }

bool TSpecObj2::Print(THiPrintNT& hiPrint, TNoteListObj*, bool) {
  PrintSpecHeading(*this, hiPrint, [this](int32_t i) { return HeadingText(i); });
  return false;
}

// ---- TSpecObj3 ----

std::unique_ptr<TObjBase> TSpecObj3::CreateCopy() const {
  auto c = std::make_unique<TSpecObj3>();
  CopyTo(*c);
  return c;
}

std::string TSpecObj3::GetDefaultText(int32_t index) {
  return index >= 0 && index < 256 ? DefaultHeadingText(Context(), 5, static_cast<uint8_t>(index), -1) : "";
}

std::string TSpecObj3::HeadingText(int32_t index) {
  if (index <= 2 && StdHeading) return StdHeading->HeadingText(index);
  return StdHeadingText(*this, index);
}

bool TSpecObj3::Print(THiPrintNT& hiPrint, TNoteListObj*, bool) {
  PrintSpecHeading(*this, hiPrint, [this](int32_t i) { return HeadingText(i); });
  return false;
}
