#include "accounts/output/uudfinal.h"

#include <algorithm>

#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prkodekilde.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/specifikation.h"
#include "accounts/core/texts/tekstdokument.h"
#include "base/cp1252.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/folders.h"
#include "print/prthefo.h"
#include "print/rtffile.h"
#include "print/rtftekst.h"
#include "accounts/printouts/wordcontrol.h"

namespace {

const char* const cTitles[3][3] = {
    {"Indkomstopgørelse - Fælles", "Indkomstopgørelse - Person 1", "Indkomstopgørelse - Person 2"},
    {"Formueopgørelse - Fælles", "Formueopgørelse - Person 1", "Formueopgørelse - Person 2"},
    {"Kapitalforklaring - Fælles", "Kapitalforklaring - Person 1", "Kapitalforklaring - Person 2"}};

// The print order of the statements (kind, person); the joint income statement does not exist.
const std::pair<uint8_t, uint8_t> cOrder[8] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

TLeafObj* StatementOf(TRootNodeObj& tree, uint8_t kind) {
  switch (kind) {
    case skIndkomst: return tree.IndOpg.get();
    case skFormue: return tree.ForOpg.get();
    default: return tree.KapFor.get();
  }
}

void CollectNames(const TLeafObj& item, std::set<std::string>& names) {
  for (int32_t i = 0; i < item.LineDef->Count(); ++i) names.insert(item.LineDef->Names->GetString(i));
  const auto* node = dynamic_cast<const TBaseNodeObj*>(&item);
  if (!node || node->ChildCount() == 0) return;
  if (node->LineTemplate) CollectNames(*node->LineTemplate, names);
  for (int32_t i = 0; i < node->ChildCount(); ++i) CollectNames(*node->GetChild(i), names);
}

// The part of a layout name before its "_YES" or "_NO".
std::string BaseName(const std::string& name, bool exYear) {
  const std::string suffix = exYear ? "_YES" : "_NO";
  if (name.size() > suffix.size() && UpperStr(name.substr(name.size() - suffix.size())) == suffix)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

const char* const cSpecPosTypes[] = {
    "OverskriftType1", "OverskriftType2", "OverskriftType3", "OverskriftType4", "OverskriftType5",
    "OverskriftType6", "OverskriftType7", "NormType", "NormType-Fed", "BundType", "SumType", "SumType2",
    "SumType-Fed", "SumType-Fed tekst", "SumType1-Fed tekst", "SumType1-FT-DU", "TotalType1", "TotalType1-Fed",
    "TotalType1-Fed tekst", "TotalType1-FT-DU", "TotalType2", "TotalType2-Fed", "TotalType3-Fed tekst",
    "TotalType3-FT-DU", "BLANKLINIE"};

bool IsSpecPosType(const std::string& name) {
  const std::string n = UpperStr(name);
  for (const char* t : cSpecPosTypes)
    for (const char* suffix : {"_YES", "_NO"})
      if (n == UpperStr(std::string(t) + suffix)) return true;
  return false;
}

template <class V>
void MoveToFront(std::vector<V>& v, size_t from) {
  if (v.size() > from) std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(from),
                                   v.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

// Codes whose values are escaped for the target, each under its placeholder as the target has it.
void AddEscapedCodes(TKodeParser& target, const TKodeParser& source, std::string (*escape)(const std::string&)) {
  TKodeList& list = const_cast<TKodeParser&>(source).Koder();
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    const TCustomKode* k = list.GetKode(i);
    target.Koder().AddKode(std::make_unique<TKode>(k->GetName(), escape(k->GetKodeText()), escape(k->GetValue())));
  }
}

std::string SettingFileName(const TPRPrintContext* context, const char* setting) {
  std::string name = PRStringSetting(context, setting, "");
  std::replace(name.begin(), name.end(), '\\', '/');
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

const std::string& StatementTitle(uint8_t kind, uint8_t person) {
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> t;
    for (const auto& row : cTitles)
      for (const char* s : row) t.emplace_back(s);
    return t;
  }();
  return titles.at(static_cast<size_t>(kind) * 3 + person);
}

bool StatementOfTitle(const std::string& title, uint8_t& kind, uint8_t& person) {
  for (uint8_t k = 0; k < 3; ++k)
    for (uint8_t p = 0; p < 3; ++p)
      if (title == cTitles[k][p]) {
        kind = k;
        person = p;
        return true;
      }
  return false;
}

uint8_t GetPersonMode(const TPersonChoice& ind, const TPersonChoice& formue, const TPersonChoice& kap) {
  const bool joint = ind[0] || formue[0] || kap[0];
  const bool one = ind[1] || formue[1] || kap[1];
  const bool two = ind[2] || formue[2] || kap[2];
  if (joint || (one && two)) return 0;
  return two ? 2 : 1;
}

bool IsLastStatement(const std::string& title, const std::vector<std::string>& list) {
  // A statement prints at its first entry: a later repeat of a title counts for neither.
  const auto at = std::find(list.begin(), list.end(), title);
  if (at == list.end()) return false;
  uint8_t kind = 0, person = 0;
  for (auto it = at + 1; it != list.end(); ++it)
    if (*it != title && StatementOfTitle(*it, kind, person) && std::find(list.begin(), it, *it) == it) return false;
  return true;
}

std::string DanishToRTF(const std::string& text) {
  // One Windows-1252 byte per character; lower-case hex, as the converter reads it back.
  const std::string bytes = Utf8ToCp1252(text);
  static const char* const hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c > 127) {
      out += "\\'";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string TextPartFileName(const std::string& folder, const std::string& name) {
  std::string file = name;
  std::replace(file.begin(), file.end(), '/', '_');
  std::string dir = folder;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir + file + ".rtf";
}

TZediKodeKilde PersonModeKodeKilde(TZediKodeKilde kilde, uint8_t personMode) {
  if (personMode == 2) {
    kilde.Navn1 = kilde.Navn2;
    kilde.CprNr1 = kilde.CprNr2;
  }
  if (personMode == 1 || personMode == 2) kilde.Enlig = true;
  return kilde;
}

std::string RTFHeaderFooterCell(const std::string& definitionFile, bool footer, uint8_t pageKind,
                                const std::string& cellText, const TZediKodeKilde& kilde) {
  std::string text = cellText;
  const size_t open = text.find("#C");
  const size_t close = open == std::string::npos ? open : text.find("#c", open + 2);
  if (close != std::string::npos) text = text.substr(open + 2, close - open - 2);
  const std::string prefix = footer ? "FOOTER" : "HEADER";
  if (text.size() != 7 || text.compare(0, 6, prefix) != 0 || text[6] < '1' || text[6] > '9') return text;
  std::unique_ptr<TPrintDlg> dlg;
  if (footer) dlg = std::make_unique<TPrintFooterDlg>();
  else dlg = std::make_unique<TPrintHeaderDlg>();
  dlg->FileName = definitionFile;
  // The cell as the definition holds it, with no code replaced: a parser without codes.
  struct TRawParser : TPrtTextParser {
    using TPrtTextParser::TPrtTextParser;
    void InitCodes() override {}
  } raw(*dlg);
  std::string cell;
  raw.GetCellText(pageKind, text[6] - '0', cell);
  TStdZediKodeParser std(*dlg, kilde);
  TKodeParser rtf;
  TKodeList& codes = std.GetParser().Koder();
  for (int32_t i = 0; i < codes.GetCount(); ++i) {
    const TCustomKode* k = codes.GetKode(i);
    const std::string name = k->GetName();
    std::string value = EscapeRtf(k->GetValue());
    // The date and time as fields whose result is the moment of the print: a word processor
    // that does not know "\\chdate" (LibreOffice) still shows them.
    if (name == "Dato") value = "{\\field{\\*\\fldinst { DATE \\\\@ \"dd-MM-yyyy\" }}{\\fldrslt " + value + "}}";
    else if (name == "Klokken") value = "{\\field{\\*\\fldinst { TIME \\\\@ \"HH:mm\" }}{\\fldrslt " + value + "}}";
    rtf.Koder().AddKode(std::make_unique<TKode>(name, EscapeRtf(k->GetKodeText()), value));
  }
  rtf.Koder().AddKode(std::make_unique<TKode>("Side", "%Side%", "\\chpgn "));
  rtf.Koder().AddKode(
      std::make_unique<TKode>("Sider ialt", "%Sider ialt%", "{\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}"));
  std::string out = EscapeRtf(cell);
  rtf.ReplaceAll(out);
  return out;
}

// ---- The layout store ----

TPRLayoutStore::TPRLayoutStore(TPRKundeSession& s) {
  Context.Settings = &s.Settings;
  Context.Session = &s;
  Context.Zazizezoz = s.Zazizezoz;
  Context.SectionStore = &Store;
  ReadGrafik(&Context);
}

// ---- The output ----

TfUdFinal::TfUdFinal(TPRKundeSession& s, TPRLayoutStore& layouts, TPrtPrinter& printer,
                     const std::string& settingsFolder, bool withSpecifications)
    : Session(s),
      Layouts(layouts),
      Context(layouts.Context),
      SpecFactory(s, &Context),
      OpgKilde(PROpgKodeKilde(s)),
      PrintForm(printer, s.KundeFil.empty() ? TZediKodeKilde{} : PRZediKodeKilde(s, s.FirmaOpl ? *s.FirmaOpl : TFirmaOplRec{}),
                AccountsFormPrintParams(HeadPRFil, FootPRFil, true)),
      WithSpecifications(withSpecifications),
      SpecDocument(std::make_unique<THiPrintNT>()) {
  Kilde = PrintForm.Kilde;
  Context.SectionStore = &layouts.Store;
  Context.SpecFactory = &SpecFactory;
  Context.KodeKilde = &OpgKilde;
  std::string folder = settingsFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  PrintForm.SettingsFolder = folder;
  HeaderFile = folder + HeadPRFil;
  FooterFile = folder + FootPRFil;
  HiPrintNT.ProgPrint = &PrintForm.ProgPrint;
  PrintForm.HiPrintNT = &HiPrintNT;
  const auto rtfCell = [this](bool footer, uint8_t pageKind) {
    return [this, footer, pageKind](TObjBase*, uint8_t, std::string& text) {
      text = RTFHeaderFooterCell(footer ? FooterFile : HeaderFile, footer, pageKind, text, PrintForm.Kilde);
    };
  };
  HiPrintNT.OnRTFFirstPageHeader = rtfCell(false, 0);
  HiPrintNT.OnRTFPageHeader = rtfCell(false, 1);
  HiPrintNT.OnRTFFirstPageFooter = rtfCell(true, 0);
  HiPrintNT.OnRTFPageFooter = rtfCell(true, 1);
}

TfUdFinal::~TfUdFinal() { PrintForm.HiPrintNT = nullptr; }

std::unique_ptr<TRootNodeObj> TfUdFinal::LoadPrintDefinition(uint8_t kind) {
  static const char* const settings[] = {"DefaultIndName", "DefaultForName", "DefaultKapName"};
  static const char* const names[] = {"indkomstopgørelse", "formueopgørelse", "kapitalforklaring"};
  if (kind > 2) return std::make_unique<TRootNodeObj>();
  const std::string file = SettingFileName(&Context, settings[kind]);
  if (file.empty()) return std::make_unique<TRootNodeObj>();
  const std::string path = PrintDefFileName(file);
  if (!PlatformFileExists(path)) return std::make_unique<TRootNodeObj>();
  std::unique_ptr<TRootNodeObj> root;
  bool read = false;
  try {
    read = ReadPrintDef(path, root) && root;
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) {
    Prompt().Message(std::string("Fejl under læsning af udskriftdefinition for ") + names[kind] + ".\r" +
                         "Ny udskriftdefinition bruges.",
                     TMsgKind::Error);
    return std::make_unique<TRootNodeObj>();
  }
  return root;
}

bool TfUdFinal::BuildStatementTrees(std::array<std::unique_ptr<TRootNodeObj>, 9>& trees,
                                    const TPersonChoice choices[3]) {
  for (auto& t : trees) {
    if (!t) continue;
    for (uint8_t k = 0; k < 3; ++k) StatementOf(*t, k)->PrintMode = 0;
  }
  std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning ? RequestSkatteberegning() : nullptr;
  if (!result) return false;
  const TSkPrRecord& r = *result;
  TPRKundeSession& s = Session;
  for (uint8_t p = 1; p <= 2; ++p)
    if (choices[skIndkomst][p]) BuildIndkomstOpgoerelse(s, p, p, r, *trees[p], nullptr, nullptr);
  for (uint8_t p = 0; p <= 2; ++p)
    if (choices[skFormue][p]) BuildFormueOpgoerelse(s, p, r, *trees[3 + p], nullptr);
  if (choices[skKapital][0]) {
    TRootNodeObj& t = *trees[6];
    BuildKapitalIndkomster(s, 0, 0, r, t);
    BuildFormueOpgoerelse(s, 0, r, t, nullptr);
    BuildKapitalForklaring(s, 0, r, t, nullptr);
  }
  for (uint8_t p = 1; p <= 2; ++p) {
    if (!choices[skKapital][p]) continue;
    TRootNodeObj& t = *trees[6 + p];
    BuildIndkomstOpgoerelse(s, p, p, r, t, nullptr, nullptr);
    BuildFormueOpgoerelse(s, p, r, t, nullptr);
    BuildKapitalForklaring(s, p, r, t, nullptr);
  }
  return true;
}

void TfUdFinal::CollectLineNames(std::array<std::unique_ptr<TRootNodeObj>, 9>& trees,
                                 const TPersonChoice choices[3]) {
  LineNames.clear();
  LineNames.insert("BLANKLINIE");
  for (const auto& [kind, person] : cOrder)
    if (choices[kind][person]) CollectNames(*StatementOf(*trees[kind * 3 + person], kind), LineNames);
}

std::string TfUdFinal::TextOfEntry(const std::string& entry) const {
  std::string name = entry;
  if (name.rfind("STD-", 0) == 0) name.erase(0, 4);
  if (Session.CurrentPRKunde) {
    if (const TObjStringList* kunde = Session.Kunde().KundeTekster.get()) {
      const int32_t i = kunde->IndexOf(name);
      if (i >= 0) {
        const auto* text = dynamic_cast<const TObjString*>(kunde->GetObject(static_cast<int16_t>(i)));
        return text ? text->GetValue() : std::string();
      }
    }
  }
  for (const auto& std : ListStandard(TDokumentArt::Tekst))
    if (std->Name == name) {
      std::string text;
      ReadRTFFile(std->FileName, text);
      return text;
    }
  return {};
}

void TfUdFinal::Reset() {
  HiPrintNT.ClearPageHeader();
  HiPrintNT.ClearBody();
  HiPrintNT.ClearSectionDefs();
  SpecDocument = std::make_unique<THiPrintNT>();
  TextCount = 0;
}

bool TfUdFinal::BuildDocument(const std::vector<std::string>* texts, bool useDefinitions, TPersonChoice ind,
                              TPersonChoice formue, TPersonChoice kap) {
  TPersonChoice choices[3] = {ind, formue, kap};
  return Build(texts, useDefinitions, false, choices);
}

bool TfUdFinal::BuildRTFDocument(const std::vector<std::string>* texts, TPersonChoice ind, TPersonChoice formue,
                                 TPersonChoice kap) {
  TPersonChoice choices[3] = {ind, formue, kap};
  return Build(texts, true, true, choices);
}

bool TfUdFinal::Build(const std::vector<std::string>* texts, bool useDefinitions, bool rtf,
                      TPersonChoice choices[3]) {
  // The joint income statement does not exist.
  choices[skIndkomst][0] = false;
  try {
    Reset();
    std::array<std::unique_ptr<TRootNodeObj>, 9> trees;
    for (const auto& [kind, person] : cOrder) {
      auto& t = trees[kind * 3 + person];
      t = useDefinitions ? LoadPrintDefinition(kind) : std::make_unique<TRootNodeObj>();
      t->LinkRoot(&Context);
    }
    PersonMode = GetPersonMode(choices[0], choices[1], choices[2]);
    TNoteListObj notes;
    notes.Context = &Context;
    notes.DefaultPerson = PersonMode;
    if (!BuildStatementTrees(trees, choices)) return false;
    CollectLineNames(trees, choices);

    const size_t passes = texts ? std::max<size_t>(texts->size(), 1) : 1;
    int32_t count = 0;
    bool result = false;
    TPersonChoice working[3] = {choices[0], choices[1], choices[2]};
    for (size_t pass = 0; pass < passes; ++pass) {
      const std::string entry = texts && pass < texts->size() ? (*texts)[pass] : std::string();
      for (const auto& [kind, person] : cOrder) {
        const std::string& title = StatementTitle(kind, person);
        if (!working[kind][person] || (texts && entry != title)) continue;
        if (count > 0) {
          if (!rtf) HiPrintNT.AddBlankSection(sk_Heading, 0.1);
          HiPrintNT.NewPage();
        }
        TRootNodeObj& tree = *trees[kind * 3 + person];
        tree.LinkRoot(&Context);
        tree.LinkParents();
        tree.LoadOptions();
        tree.SetPerson(person);
        // A person's specifications are not repeated when the joint statement is chosen too.
        if (kind != skIndkomst && person > 0 && tree.Spec) tree.Spec = !choices[kind][0];
        notes.Person = person;
        StatementOf(tree, kind)->Print(HiPrintNT, &notes, true);
        ++count;
        result = true;
        if (texts && IsLastStatement(title, *texts)) {
          notes.PrintSpecs(*SpecDocument);
          AppendSpecifications();
        }
        working[kind][person] = false;
      }
      if (!texts) continue;
      uint8_t kind = 0, person = 0;
      if (StatementOfTitle(entry, kind, person)) continue;
      std::string text = TextOfEntry(entry);
      if (text.empty()) continue;
      TextCount = static_cast<uint8_t>(count);
      if (rtf) {
        if (count > 0) HiPrintNT.NewPage();
        TKodeParser codes;
        TRootNodeObj::FillKodeParser(ParserPerson(PersonMode), codes, Context.KodeKilde);
        TKodeParser escaped;
        AddEscapedCodes(escaped, codes, &EscapeRtf);
        escaped.ReplaceAll(text);
        std::string name = entry;
        if (name.rfind("STD-", 0) == 0) name.erase(0, 4);
        // Outside "Skriv RTF" the part goes to the private temporary folder, never the root.
        HiPrintNT.AddRTFSection(text, TextPartFileName(RTFTextFolder.empty() ? PlatformTempFolder() : RTFTextFolder, name));
        result = true;
        ++count;
        continue;
      }
      if (!TextParser) {
        // The values are converted once: a second conversion would escape the escapes.
        TKodeParser codes;
        TRootNodeObj::FillKodeParser(ParserPerson(PersonMode), codes, Context.KodeKilde);
        TextParser = std::make_unique<TKodeParser>();
        AddEscapedCodes(*TextParser, codes, &DanishToRTF);
      }
      TextParser->ReplaceAll(text);
      std::unique_ptr<THiPrintNT> document = PrintRTFText(text);
      result = document != nullptr;
      if (result) {
        AppendTextDocument(*document);
        ++count;
      }
    }
    return result;
  } catch (const std::exception& e) {
    Prompt().Message(e.what(), TMsgKind::Error);
    return false;
  }
}

bool TfUdFinal::BuildDefinitionDocument(TRootNodeObj& def, uint8_t person, const TSkPrRecord& r) {
  try {
    Reset();
    def.LinkRoot(&Context);
    def.LinkParents();
    if (!def.HideIndOpg || !def.HideKapFor) BuildIndkomstOpgoerelse(Session, person, person, r, def, nullptr, nullptr);
    if (!def.HideForOpg || !def.HideKapFor) BuildFormueOpgoerelse(Session, person, r, def, nullptr);
    if (!def.HideKapFor) BuildKapitalForklaring(Session, person, r, def, nullptr);
    def.LinkRoot(&Context);
    def.LinkParents();
    def.LoadOptions();
    def.SetPerson(person);
    PersonMode = person;
    TNoteListObj notes;
    notes.Context = &Context;
    notes.DefaultPerson = 1;
    notes.Person = person;
    LineNames.clear();
    LineNames.insert("BLANKLINIE");
    const bool hidden[3] = {def.HideIndOpg, def.HideForOpg, def.HideKapFor};
    int32_t count = 0;
    for (uint8_t kind = 0; kind < 3; ++kind) {
      if (hidden[kind]) continue;
      if (count++ > 0) {
        HiPrintNT.AddBlankSection(sk_Heading, 0.1);
        HiPrintNT.NewPage();
      }
      CollectNames(*StatementOf(def, kind), LineNames);
      StatementOf(def, kind)->Print(HiPrintNT, &notes, true);
    }
    notes.PrintSpecs(*SpecDocument);
    AppendSpecifications();
    return count > 0;
  } catch (const std::exception& e) {
    Prompt().Message(e.what(), TMsgKind::Error);
    return false;
  }
}

TStatementLines TfUdFinal::PrintedLines() const {
  TStatementLines lines;
  for (int32_t i = 0; i < HiPrintNT.BodySections.GetCount(); ++i) {
    const auto* s = dynamic_cast<const TSection*>(HiPrintNT.BodySections.GetItem(i));
    // As the RTF output takes them: the printer's own sections stay out.
    if (!s || s->OutputTarget == ot_Printer) continue;
    std::vector<std::string> cells;
    bool blank = true;
    for (int32_t c = 0; c < s->CellTexts.GetCount(); ++c) {
      cells.push_back(TrimBlanks(s->CellTexts.GetString(c)));
      if (!cells.back().empty()) blank = false;
    }
    if (!blank) lines.push_back(std::move(cells));
  }
  return lines;
}

void TfUdFinal::AppendTextDocument(THiPrintNT& document) {
  ReadGrafik(&Context);
  ++TextCount;
  HiPrintNT.AppendSectionDefs(document);
  HiPrintNT.PageHeaderSections.Clear(true);
  if (TextCount > 1) {
    HiPrintNT.AddBlankSection(sk_Heading, 0.1);
    HiPrintNT.NewPage();
  }
  HiPrintNT.AppendSections(sk_Body, document);
}

bool TfUdFinal::AppendSpecifications() {
  if (!WithSpecifications || SpecDocument->BodySections.GetCount() == 0) {
    HiPrintNT.AddBlankSectionTo(ot_Printer, sk_Body, 0.1);
    return false;
  }
  const bool grafik = ReadGrafik(&Context);
  const int32_t line = grafik ? 1 : 0;
  if (Context.Zazizezoz && !HiPrintNT.FindSectionDef("PAGEHEADER")) {
    TFontDesc font;
    Layouts.Store.LoadGeneralFont(font);
    font.Name = "Arial";
    font.SetSize(14);
    font.Style = TFontDesc::fsBold;
    HiPrintNT.AddSectionDef("PAGEHEADER", 3, 1.0, {1.5, 10.0, 5.0}, {0}, {font}, {false, true, false}, {0}, {0, 1, 0},
                            {0}, {0});
  }
  if (!HiPrintNT.FindSectionDef("SPECBODYHEADER")) {
    TFontDesc font;
    Layouts.Store.LoadGeneralFont(font);
    font.SetSize(font.GetSize() + 2);
    font.Style = TFontDesc::fsBold;
    HiPrintNT.AddSectionDef("SPECBODYHEADER", 1, 1.0, {10.0}, {0}, {font}, {true}, {line}, {line}, {line}, {line});
    const int32_t shade = grafik ? 200 | (200 << 8) | (200 << 16) : 0xFFFFFF;
    HiPrintNT.ChangeSectionDef("SPECBODYHEADER", {false}, {false}, {shade}, {0.1}, {0.1});
  }
  TFontDesc heading;
  Layouts.Store.LoadHeadingFont(heading);
  heading.Style = TFontDesc::fsBold;
  const struct {
    const char* Name;
    uint8_t Just;
    int32_t Bottom;
  } headings[] = {{"UDSKRIFTOVER1VENSTRE", 0, 1},
                  {"UDSKRIFTOVER1CENTER", 1, 1},
                  {"UDSKRIFTOVER2VENSTRE", 0, 0},
                  {"UDSKRIFTOVER2CENTER", 1, 0},
                  {"UDSKRIFTOVER3VENSTRE", 0, 0}};
  // A statement may have taken one of them already; defining it twice would fail the build.
  for (const auto& h : headings)
    if (!HiPrintNT.FindSectionDef(h.Name))
      HiPrintNT.AddSectionDef(h.Name, 1, 1.0, {10.0}, {h.Just}, {heading}, {true}, {0}, {h.Bottom}, {0}, {0});
  HiPrintNT.AddBlankSection(sk_Heading, 0.1);
  HiPrintNT.NewPage();
  if (Context.Zazizezoz) {
    HiPrintNT.AddHeadingSection(ot_Both, 1, "PAGEHEADER", {"", "Specifikationer", ""});
    HiPrintNT.AddHeadingBlankSection(ot_Both, 3, 1.2);
  } else {
    std::unique_ptr<TRootNodeObj> income = LoadPrintDefinition(skIndkomst);
    income->LinkRoot(&Context);
    income->SetPerson(ParserPerson(PersonMode));
    income->SpecObj->Person = PersonMode;
    income->SpecObj->Print(HiPrintNT, nullptr, true);
  }
  HiPrintNT.AppendSectionDefs(*SpecDocument);
  HiPrintNT.AppendSections(sk_Body, *SpecDocument);
  return true;
}

void TfUdFinal::ApplySpecPos() {
  const bool grafik = ReadGrafik(&Context);
  for (int32_t i = 0; i < HiPrintNT.SectionDefs.GetCount(); ++i) {
    auto* def = static_cast<TSectionDef*>(HiPrintNT.SectionDefs.GetItem(i));
    if (!IsSpecPosType(def->Name)) continue;
    MoveToFront(def->Widths, 1);
    MoveToFront(def->CellJusts, 1);
    MoveToFront(def->Fonts, 1);
    MoveToFront(def->AutoWidth, 1);
    MoveToFront(def->TopLines, 1);
    MoveToFront(def->BotLines, 1);
    MoveToFront(def->LeftLines, 1);
    MoveToFront(def->RightLines, 1);
    MoveToFront(def->CellWraps, 1);
    MoveToFront(def->CellClips, 1);
    MoveToFront(def->Shades, 1);
    MoveToFront(def->LeftMargins, 1);
    MoveToFront(def->RightMargins, 1);
    MoveToFront(def->FillOn, 1);
    MoveToFront(def->FillChars, 1);
    MoveToFront(def->FillSpaces, 1);
    MoveToFront(def->HiddenCells, 1);
    MoveToFront(def->BotLine2Dists, 1);
    if (UpperStr(def->Name).find("SUMTYPE2") != std::string::npos) {
      if (!def->TopLines.empty()) def->TopLines[0] = grafik ? 1 : 0;
      if (!def->BotLines.empty()) def->BotLines[0] = grafik ? 1 : 0;
    }
  }
  for (int32_t i = 0; i < HiPrintNT.BodySections.GetCount(); ++i) {
    auto* s = dynamic_cast<TSection*>(HiPrintNT.BodySections.GetItem(i));
    if (s && IsSpecPosType(s->SectionDefName) && s->CellTexts.GetCount() > 1) s->MoveCellText(1, 0);
  }
}

void TfUdFinal::ApplyMaksimerTekst() {
  if (!PRBoolSetting(&Context, "MaksimerTekst", false)) return;
  const bool exYear = PRBoolSetting(&Context, "ExYear", true);
  std::set<std::string> used;
  for (const std::string& n : LineNames) used.insert(UpperStr(n));
  for (int32_t i = 0; i < HiPrintNT.BodySections.GetCount(); ++i) {
    const auto* s = dynamic_cast<const TSection*>(HiPrintNT.BodySections.GetItem(i));
    if (!s || !used.count(UpperStr(BaseName(s->SectionDefName, exYear)))) continue;
    if (!TrimBlanks(s->CellTexts.GetString(2)).empty()) return;
  }
  for (const std::string& n : LineNames) {
    const std::string name = n + (exYear ? "_YES" : "_NO");
    if (HiPrintNT.FindSectionDef(name)) HiPrintNT.SetCellHidden(name, 3, true);
  }
}

bool TfUdFinal::Output(uint8_t kind) {
  TProgPrint& prog = PrintForm.ProgPrint;
  PrintForm.Kilde = PersonModeKodeKilde(Kilde, PersonMode);
  prog.SetFormFooterFirst(true);
  prog.PreviewZoom = true;
  if (PRBoolSetting(&Context, "SpecPos", false)) ApplySpecPos();
  ApplyMaksimerTekst();
  AddHeaderFooterSections(PrintForm, HiPrintNT, false);
  HiPrintNT.AddBlankSectionTo(ot_Printer, sk_Body, 0.1);
  TPrtEngineState& state = prog.GetEngineState();
  state.BlankTextOn = true;
  state.NestedBlockBreakOn = true;
  prog.SetPrintOrient(poPortrait);
  const double left = PRIntSetting(&Context, "LeftMargin", 10) / 10.0;
  const double right = PRIntSetting(&Context, "RightMargin", 10) / 10.0;
  const double top = PRIntSetting(&Context, "TopMargin", 10) / 10.0;
  const double bottom = PRIntSetting(&Context, "BottomMargin", 10) / 10.0;
  HeaderFromEdge = PRIntSetting(&Context, "HeaderFromEdge", 13) / 10.0;
  FooterFromEdge = PRIntSetting(&Context, "FooterFromEdge", 13) / 10.0;
  prog.SetLeftMargin(left);
  prog.SetRightMargin(right);
  prog.SetTopMargin(top);
  prog.SetBotMargin(bottom);
  switch (kind) {
    case 1: PrintForm.PrintDirect(); return true;
    case 2: PrintForm.PreviewAndPrint(); return true;
    case 3: {
      HiPrintNT.InitRTF(prog.GetPrintOrient() == poLandscape, 29.7, 21.0, left, right, top, bottom, HeaderFromEdge,
                        FooterFromEdge);
      bool saved = false;
      std::string why;
      try {
        saved = HiPrintNT.SaveRTF(RTFFileName, false);
      } catch (const std::exception& e) {
        why = e.what();
      }
      HiPrintNT.DoneRTF();
      if (!saved) Prompt().Message("RTF-filen " + RTFFileName + " kunne ikke skrives" + (why.empty() ? "" : ": " + why),
                                   TMsgKind::Error);
      return saved;
    }
    default: return false;
  }
}

bool OutputThroughWord(TfUdFinal& output, TWordControl& word, TWordRoute route, const TWordPrintSettings& settings) {
  try {
    word.Connect();
  } catch (const std::exception& e) {
    Prompt().Message(e.what(), TMsgKind::Error);
    return false;
  }
  if (route != TWordRoute::Save) {
    output.RTFFileName = PlatformTempFileName("P09");
    if (output.RTFFileName.empty()) {
      Prompt().Message("Der kunne ikke oprettes en midlertidig fil til tekstbehandlingen", TMsgKind::Error);
      return false;
    }
  }
  if (!output.Output(3)) return false;
  word.DocumentName = output.RTFFileName;
  try {
    if (!word.OpenDocument()) return false;
    word.InsertBookmarkFiles(true);
    switch (route) {
      case TWordRoute::Print: {
        const bool printed = word.PrintDocument(settings);
        word.Quit(false);
        return printed;
      }
      case TWordRoute::Preview:
        word.ShowPreview();
        word.Show(true, false);
        word.WaitForWord();
        return true;
      case TWordRoute::Save: return word.Quit(true);
    }
  } catch (const std::exception& e) {
    Prompt().Message(e.what(), TMsgKind::Error);
  }
  return false;
}
