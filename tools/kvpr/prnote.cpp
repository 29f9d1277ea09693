// The accounts tool's view of the statements' notes.
#include "tools/kvpr/prnote.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/leafobj.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/specifikation.h"
#include "accounts/core/statements/notetabel.h"
#include "base/cp1252.h"
#include "base/floattekst.h"
#include "print/hiprntnt.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfelter.h"
#include "tools/kvpr/proverfoer.h"

const char* const cPrNoteHjaelp =
    "  --note TEKST:P  noten til opgørelseslinjen med overskriften TEKST, som udskriften laver den for\n"
    "                personvalget P (0 begge, 1, 2): indkomstopgørelsen for person P (1 ved 0) og\n"
    "                formueopgørelsen for P dannes af skattemodulets resultatblok, linjen søges i\n"
    "                indkomstopgørelsen, formueopgørelsen og kapitalforklaringen, og noten laves,\n"
    "                nummereres og fyldes; kan gives flere gange (linjer med samme note får samme\n"
    "                nummer; %HH er et tegn i Windows-1252, %% er %): Note[NN]=TEKST og nummeret (ingen:\n"
    "                linjen har ingen note); derefter dokumentet noterne føjes til: Note.Def[NN], navn og\n"
    "                højde og for hver celle bredde (* auto), justering (l c r), skrift, linjer (top, bund,\n"
    "                venstre, højre), skygge, margener og ombryd, klip, dobbelt=, prik= og skjult, og\n"
    "                Note.Body[NNN]; opgørelsens egne liniedefinitioner tages som til stede og indgår ikke\n"
    "  --indstilling NAVN=V  en udskriftsindstilling for kørslen (1/0 for ja/nej), hører til --note\n"
    "  --zazizezoz   layoutflaget Zazizezoz for kørslen, hører til --note\n";

namespace {

// The statement's line layouts are the statement printing's: taken as there, so that the
// specification headings fill their texts; the listing shows the notes' own definitions.
class TNoteLayouts : public TPRSectionStore {
public:
  bool UseSectionDef(const std::string&, THiPrintNT&, bool) override { return true; }
  std::vector<std::string> SectionDefNames() const override { return {}; }
  std::string GetHeadingSectionName() const override { return ""; }
};

std::string Tekst(const std::string& utf8) { return PrTekst(Utf8ToCp1252(utf8)); }

// A heading text of the command line: UTF-8 as arguments are, with %HH for a Windows-1252 byte
// (the golden command files are ASCII) and %% for "%".
std::string NoteTekst(const std::string& arg) {
  std::string text;
  for (size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] != '%') {
      text += arg[i];
    } else if (i + 1 < arg.size() && arg[i + 1] == '%') {
      text += '%';
      ++i;
    } else {
      if (i + 2 >= arg.size()) throw EKvTool("--note: %HH kræver to hexcifre: " + arg);
      const std::string hex = arg.substr(i + 1, 2);
      size_t used = 0;
      int value = -1;
      try {
        value = std::stoi(hex, &used, 16);
      } catch (const std::exception&) {
      }
      if (used != 2 || value < 0) throw EKvTool("--note: %HH kræver to hexcifre: " + arg);
      text += Cp1252ToUtf8(std::string(1, static_cast<char>(value)));
      i += 2;
    }
  }
  return text;
}

std::string Tal(double v) {
  return PointFixedText(v, 2);
}

template <class T>
T At(const std::vector<T>& v, int32_t k, T fallback) {
  return k < static_cast<int32_t>(v.size()) ? v[static_cast<size_t>(k)] : fallback;
}

void SetIndstilling(TPRKundeSession& s, const std::string& navn, const std::string& v) {
  TSetting* setting = s.Settings.FindSetting(navn);
  if (!setting) throw EKvTool("ukendt indstilling: " + navn);
  setting->Load();
  if (auto* b = dynamic_cast<TBooleanSetting*>(setting)) {
    if (v != "0" && v != "1") throw EKvTool("--indstilling " + navn + " kræver 1 eller 0");
    b->AssignValue(v == "1");
  } else if (auto* t = dynamic_cast<TStringSetting*>(setting)) {
    t->AssignValue(PrTekstIn(v));
  } else if (auto* i = dynamic_cast<TIntegerSetting*>(setting)) {
    i->AssignValue(static_cast<int32_t>(ParseInt(v, -2147483647, 2147483647)));
  } else {
    throw EKvTool("kvpr sætter ikke indstillingen " + navn);
  }
}

// The first item under Item whose heading text is Text.
TBaseNodeObj* FindLinje(TLeafObj& item, const std::string& text) {
  auto* node = dynamic_cast<TBaseNodeObj*>(&item);
  if (!node) return nullptr;
  if (node->GetText(0) == text) return node;
  for (int32_t i = 0; i < node->ChildCount(); ++i)
    if (TBaseNodeObj* found = FindLinje(*node->GetChild(i), text)) return found;
  return nullptr;
}

void SkrivDokument(const THiPrintNT& doc, std::map<std::string, std::string>& lines) {
  char key[48];
  for (int32_t i = 0; i < doc.SectionDefs.GetCount(); ++i) {
    const auto& d = *static_cast<const TSectionDef*>(doc.SectionDefs.GetItem(i));
    std::string def = Tekst(d.Name) + " height=" + Tal(d.Height);
    for (int32_t k = 0; k < d.CellCount; ++k) {
      const TFontDesc f = At(d.Fonts, k, TFontDesc{});
      char shade[16];
      std::snprintf(shade, sizeof shade, "%06X", static_cast<unsigned>(At(d.Shades, k, 0)));
      def += "\t" + Tal(At(d.Widths, k, 0.0)) + (At(d.AutoWidth, k, false) ? "*" : "") + " " +
             "lcr"[std::min<int>(At<uint8_t>(d.CellJusts, k, 0), 2)] + " " + Tekst(f.Name) + "/" +
             std::to_string(f.GetSize()) + ((f.Style & TFontDesc::fsBold) ? "/fed" : "") + " " +
             std::to_string(At(d.TopLines, k, 0)) + std::to_string(At(d.BotLines, k, 0)) +
             std::to_string(At(d.LeftLines, k, 0)) + std::to_string(At(d.RightLines, k, 0)) + " " + shade + " " +
             Tal(At(d.LeftMargins, k, 0.0)) + "/" + Tal(At(d.RightMargins, k, 0.0));
      if (At(d.CellWraps, k, false)) def += " ombryd";
      if (At(d.CellClips, k, false)) def += " klip";
      if (d.BotLine2Dist(k) != 0) def += " dobbelt=" + Tal(d.BotLine2Dist(k));
      if (At<uint8_t>(d.FillOn, k, 0) != 0) def += " prik=" + std::string(1, At(d.FillChars, k, ' '));
      if (d.IsHidden(k)) def += " skjult";
    }
    std::snprintf(key, sizeof key, "Note.Def[%02d]", i);
    lines[key] = def;
  }
  for (int32_t i = 0; i < doc.BodySections.GetCount(); ++i) {
    const auto* s = static_cast<const TSectionBase*>(doc.BodySections.GetItem(i));
    std::string line;
    if (const auto* sec = dynamic_cast<const TSection*>(s)) {
      line = Tekst(sec->SectionDefName);
      for (int32_t c = 0; c < sec->CellTexts.GetCount(); ++c) line += "\t" + Tekst(sec->CellTexts.GetString(c));
    } else if (const auto* blank = dynamic_cast<const TBlankSection*>(s)) {
      line = "blank " + Tal(blank->Height);
    }
    if (!s->BlockMarks.empty()) {
      line += " marks=";
      for (uint8_t m : s->BlockMarks) line += std::to_string(m);
    }
    std::snprintf(key, sizeof key, "Note.Body[%03d]", i);
    lines[key] = line;
  }
}

}  // namespace

bool PrNoteTilvalg(const std::string& x, const std::function<const std::string&()>& next, TPrNoteValg& v) {
  if (x == "--note") {
    const std::string& a = next();
    const size_t kolon = a.rfind(':');
    if (kolon == std::string::npos) throw EKvTool("--note kræver TEKST:PERSON: " + a);
    v.Noter.emplace_back(NoteTekst(a.substr(0, kolon)), static_cast<int>(ParseInt(a.substr(kolon + 1), 0, 2)));
  } else if (x == "--indstilling") {
    v.Indstillinger.push_back(KeyValue(next(), "--indstilling"));
  } else if (x == "--zazizezoz") {
    v.Zazizezoz = true;
  } else {
    return false;
  }
  return true;
}

void PrNoteTjek(const TPrNoteValg& v) {
  if ((!v.Indstillinger.empty() || v.Zazizezoz) && v.Noter.empty())
    throw EKvTool("--indstilling og --zazizezoz hører til --note");
}

void PrNote(TPRKundeSession& s, const TPrNoteValg& v, std::map<std::string, std::string>& lines) {
  if (v.Noter.empty()) return;
  if (s.Settings.List.empty()) CreatePRSettings(s);
  for (const auto& [navn, vaerdi] : v.Indstillinger) SetIndstilling(s, navn, vaerdi);
  const TSkPrRecord resultat = LaesSkPr(s);

  TPRPrintContext context;
  context.Settings = &s.Settings;
  context.Session = &s;
  context.Zazizezoz = v.Zazizezoz || s.Zazizezoz;
  ReadGrafik(&context);
  TNoteLayouts layouts;
  context.SectionStore = &layouts;
  TPRSpecTable factory(s, &context);
  context.SpecFactory = &factory;

  // One tree per person selection, with the income statement of its person and its balance
  // sheet; the notes of all of them in one list, as one printout has them.
  std::map<int, std::unique_ptr<TRootNodeObj>> roots;
  TNoteListObj notes;
  notes.Context = &context;
  char key[32];
  int nr = 0;
  for (const auto& [tekst, valg] : v.Noter) {
    const uint8_t person = valg == 2 ? 2 : 1;
    std::unique_ptr<TRootNodeObj>& root = roots[valg];
    if (!root) {
      root = std::make_unique<TRootNodeObj>();
      s.GrontArk.Nulstil();
      BuildIndkomstOpgoerelse(s, person, 0, resultat, *root, nullptr, nullptr);
      BuildFormueOpgoerelse(s, static_cast<uint8_t>(valg), resultat, *root, nullptr);
      root->LinkRoot(&context);
      root->LinkParents();
      root->LoadOptions();
    }
    TBaseNodeObj* node = nullptr;
    for (TLeafObj* statement : std::initializer_list<TLeafObj*>{root->IndOpg.get(), root->ForOpg.get(), root->KapFor.get()})
      if (!node) node = FindLinje(*statement, tekst);
    if (!node) throw EKvTool("ingen opgørelseslinje har overskriften: " + tekst);
    notes.Person = person;
    notes.DefaultPerson = static_cast<uint8_t>(valg);
    int32_t nummer = notes.FindSpec(tekst);
    if (nummer == -1) nummer = notes.AddSpec(tekst, *node, root->ExYear);
    std::snprintf(key, sizeof key, "Note[%02d]", ++nr);
    lines[key] = Tekst(tekst) + "\t" + (nummer > 0 ? std::to_string(nummer) : std::string("ingen"));
  }
  THiPrintNT doc;
  notes.PrintSpecs(doc);
  SkrivDokument(doc, lines);
}
