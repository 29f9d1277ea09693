// The statements' notes: which heading text has which note, the typographies and layouts of the
// note tables, the standard note, and the bank, property, rental and mortgage notes made and
// filled through the note list as a printing statement does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "accounts/core/records/bank.h"
#include "accounts/core/statements/banknote.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/statements/notetabel.h"
#include "accounts/core/statements/opgoerelsestekster.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/statements/standardnote.h"
#include "accounts/core/records/anpart.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/summaries/sumhenlag.h"
#include "accounts/core/summaries/sumindkudl.h"
#include "accounts/core/summaries/sumvpapir.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/records/tilafgang.h"
#include "base/prompt.h"
#include "common/dropitem.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "printdeffixture.h"

namespace noter {

// Every statement layout is there; the notes' own definitions are what the tests look at.
struct TAlleLayouts : TPRSectionStore {
  bool UseSectionDef(const std::string&, THiPrintNT&, bool) override { return true; }
  std::vector<std::string> SectionDefNames() const override { return {}; }
  std::string GetHeadingSectionName() const override { return ""; }
};

// The body sections: a section as its definition and cells joined by "|", a gap as its height.
std::string Body(const THiPrintNT& print) {
  std::string out;
  for (int32_t i = 0; i < print.BodySections.GetCount(); ++i) {
    const auto* s = print.BodySections.GetItem(i);
    if (const auto* sec = dynamic_cast<const TSection*>(s)) {
      out += sec->SectionDefName;
      for (int32_t c = 0; c < sec->CellTexts.GetCount(); ++c) out += "|" + sec->CellTexts.GetString(c);
    } else if (const auto* blank = dynamic_cast<const TBlankSection*>(s)) {
      out += "blank " + std::to_string(static_cast<int>(blank->Height * 100 + 0.5));
    }
    out += "\n";
  }
  return out;
}

// The texts every statement line routine gives, over all kinds.
std::set<std::string> StatementTexts() {
  std::set<std::string> texts;
  const std::vector<std::function<std::string(uint8_t)>> routines = {
      GetIndOpgTekst, GetIndPerTekst, GetIndPerIndTekst, GetIndPerFraTekst, GetIndKaITekst, GetIndKaIEjdTekst,
      GetIndKaIAnpTekst, GetIndKaIRenteITekst, GetIndKaIRenteUTekst, GetIndLigTekst, GetIndAktTekst,
      GetForAktivTekst, GetForGaldTekst, GetKapForTekst, GetKapIndTekst, GetKapIndForbrugTekst,
      [](uint8_t a) { return GetForOpgTekst(a, false); }, [](uint8_t a) { return GetForPassivTekst(a, false); },
      [](uint8_t a) { return GetForHensatTekst(a, false); }, [](uint8_t a) { return GetForEgenkapTekst(a, false); }};
  for (const auto& routine : routines)
    for (int art = 0; art < 40; ++art) texts.insert(routine(static_cast<uint8_t>(art)));
  return texts;
}

class Noter : public ::testing::Test {
protected:
  Noter() {
    S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
    CreatePRSettings(S);
    SetCouple(S);
    Context.Settings = &S.Settings;
    Context.Session = &S;
    Context.SectionStore = &Layouts;
    Context.SpecFactory = &Factory;
    Root.LinkRoot(&Context);
    Root.LinkParents();
    Notes.Context = &Context;
  }
  void Set(const std::string& name, bool value) { SettingAs<TBooleanSetting>(*S.Settings.FindSetting(name)).SetValue(value); }
  void Set(const std::string& name, const char* value) {
    SettingAs<TStringSetting>(*S.Settings.FindSetting(name)).SetValue(value);
  }
  // The note of Text for the printout's person selection through the note list; its number, or
  // -1 when it was dropped.
  int32_t Note(const std::string& text, uint8_t selection = 0, uint8_t statementPerson = 1) {
    Notes.Person = statementPerson;
    Notes.DefaultPerson = selection;
    const int32_t found = Notes.FindSpec(text);
    if (found != -1) return found;
    TBaseNodeObj* line = nullptr;
    for (TLeafObj* statement : std::initializer_list<TLeafObj*>{Root.IndOpg.get(), Root.ForOpg.get(), Root.KapFor.get()})
      if (!line) line = FindLine(*statement, text);
    return Notes.AddSpec(text, line ? *line : *Root.IndOpg, true);
  }
  static TBaseNodeObj* FindLine(TLeafObj& item, const std::string& text) {
    auto* node = dynamic_cast<TBaseNodeObj*>(&item);
    if (!node) return nullptr;
    if (node->GetText(0) == text) return node;
    for (int32_t i = 0; i < node->ChildCount(); ++i)
      if (TBaseNodeObj* found = FindLine(*node->GetChild(i), text)) return found;
    return nullptr;
  }
  std::string NoteBody(int32_t nr) { return Body(*Notes.GetSpec(nr - 1)->Document); }
  // The body of the note of Text made anew, in a list of its own; empty when it is dropped.
  std::string Again(const std::string& text, uint8_t selection = 0) {
    TNoteListObj notes;
    notes.Context = &Context;
    notes.DefaultPerson = selection;
    return notes.AddSpec(text, *Root.IndOpg, true) == 1 ? Body(*notes.GetSpec(0)->Document) : "";
  }
  const TSectionDef& Def(int32_t nr, const std::string& name) {
    const TSectionDef* def = Notes.GetSpec(nr - 1)->Document->FindSectionDef(name);
    if (!def) throw Exception("no definition " + name);
    return *def;
  }

  template <class Rec>
  Rec& Post(std::unique_ptr<TObjList>& list, uint8_t share) {
    if (list->GetCount() == 0) list->Add(new Rec);
    auto* r = new Rec;
    r->AndelPerson1 = share;
    list->Add(r);
    return *r;
  }
  TBankMlmObj& Bank(const std::string& text, double primo, double ultimo, double rente = 0, uint8_t share = 100) {
    TBankMlmObj& b = Post<TBankMlmObj>(S.Kunde().BankKonti, share);
    b.SetTekst(text);
    b.SetKontoNr("K" + text);
    b.SetSaldo(2, primo);
    b.SetSaldo(1, ultimo);
    b.SetNettorente(1, rente);
    return b;
  }
  TEjendomObj& Ejendom(const std::string& text, uint8_t share = 100) {
    TEjendomObj& e = Post<TEjendomObj>(S.Kunde().Ejendomme, share);
    e.SetTekst(text);
    return e;
  }
  TPrioritetObj& Prioritet(const std::string& text, uint8_t share = 100) {
    TPrioritetObj& p = Post<TPrioritetObj>(S.Kunde().Prioriteter, share);
    p.SetTekst(text);
    return p;
  }

  TSettingsSandbox Box;
  TPRStandarderScope Standarder;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Prompt{Script};
  TPRKundeSession S;
  TAlleLayouts Layouts;
  TPRPrintContext Context;
  TPRSpecTable Factory{S, &Context};
  TRootNodeObj Root;
  TNoteListObj Notes;
};

// ---- the kinds of note ----

TEST_F(Noter, EveryHeadingTextHasItsKindAndIsAStatementLineText) {
  struct Case {
    const char* Text;
    uint8_t Type;
  };
  const Case cases[] = {
      {"Bankindestående", 1}, {"Bankgæld", 1}, {"Renteindtægter pengeinstitutter", 1},
      {"Renteudgifter pengeinstitutter", 1}, {"Renteudgifter SU", 1}, {"Prioritetsgæld", 2},
      {"Renteudgifter realkredit", 2}, {"Renteudgifter pantebreve", 2}, {"Hensættelser til udskudt skat", 3},
      {"EGENKAPITAL ULTIMO", 3}, {"Bil og andre aktiver", 4}, {"Obligationer", 6}, {"Renteindtægter obligationer", 6},
      {"Pantebreve", 7}, {"Renteindtægter pantebreve", 7}, {"Aktier", 8}, {"Investeringsforeningsbeviser", 9},
      {"Udlodning fra investeringsforeninger", 9}, {"Værelses- og sommerhusudlejning ", 10}, {"Ejendom", 11},
      {"Personlig indkomst virksomhed", 12}, {"Kapitalafkast virksomhed", 12}, {"Rentekorrektion virksomhed", 12},
      {"Nettokapitalindtægter virksomhed", 12}, {"Nettokapitaludgifter virksomhed", 12},
      {"Kontingent vedr. virksomhed", 12}, {"INDKOMST TIL VIRKSOMHEDSBESKATNING", 12}, {"SKATTEPLIGTIG INDKOMST", 13},
      {"Personlig indkomst, AM-bidragspligtig", 16}, {"Jubilæumsgratiale mv.", 17},
      {"Personlig indkomst hvoraf der ikke skal betales AM-bidrag", 18}, {"Udenlandsk personlig indkomst", 20},
      {"Rateforsikring og rateopsparing", 21}, {"Kapitalpension", 22}, {"Tilbagebetalt kontanthjælp", 23},
      {"Øvrige fradrag i personlig indkomst", 24}, {"Fradragsberettiget indskud på iværksætterkonto", 25},
      {"Reservefondsudlodning", 27}, {"Anden kapitalindkomst", 28}, {"Udenlandsk kapitalindkomst", 30},
      {"Overskud ejendom", 31}, {"Fortjeneste/tab vedr. anparter", 33},
      {"Genvundne afskrivninger, skattepligtig del", 34}, {"Renteudgifter anden gæld", 44}, {"Fagligt kontingent", 45},
      {"Arbejdsløshedsforsikring", 46}, {"Befordring", 47}, {"Standardfradrag, dagplejere og fiskere", 48},
      {"Øvrige lønmodtagerudgifter over bundfradrag", 49}, {"Underholdsbidrag", 50}, {"Gaver til foreninger", 51},
      {"Indskud på etableringskonto", 52}, {"Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv.", 54},
      {"Begrænset skattepligt, fradrag for gifte med lønarbejde", 55}, {"Fradrag vedr. sømandsindkomst", 56},
      {"Udenlandske ligningsmæssige fradrag", 58}, {"Dansk aktieindkomst, hvor der er indeholdt udbytteskat", 59},
      {"Dansk aktieindkomst, hvor der ikke er indeholdt udbytteskat", 60}, {"Udenlandsk aktieindkomst", 61},
      {"Virksomhed", 64}, {"Anparter", 65}, {"Tilgodehavender", 66}, {"Tilgodehavende skat og AM-bidrag", 67},
      {"Kontant beholdning", 68}, {"Egenkapital", 69}, {"Henlæggelser", 70}, {"Gæld i virksomhed", 71},
      {"Skyldig skat og AM-bidrag", 72}, {"Anden gæld", 73}, {"Gæld anparter", 74}, {"Egenkapital primo", 75},
      {"Kapitalreguleringer", 76}, {"Subtotal", 77}, {"Indtægter", 79}, {"Disponibel til forbrug", 80},
      {"Privatforbrug, liste", 83}, {"Øvrigt privatforbrug, beregnet til", 84},
  };
  const std::set<std::string> statement = StatementTexts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(SpecTypeOfText(c.Text, &S), c.Type);
    EXPECT_TRUE(statement.count(c.Text)) << "not a text of the statement lines";
  }
  const Case others[] = {
      {"Anders And", 81}, {"Andersine And", 82},
      {"Værelses- og sommerhusudlejning", 0},  // without its trailing blank
      {"bankindestående", 0}, {"PERSONLIG INDKOMST", 0}, {"", 0},
  };
  for (const Case& c : others) EXPECT_EQ(SpecTypeOfText(c.Text, &S), c.Type) << c.Text;
  EXPECT_EQ(SpecTypeOfText("Anders And", nullptr), 0) << "no master data, no names";
}

// A single person's empty second name must not give every empty heading a note.
TEST_F(Noter, AnEmptyHeadingHasNoNoteForASinglePerson) {
  SetCouple(S, false);
  EXPECT_EQ(SpecTypeOfText("", &S), 0);
  EXPECT_EQ(Notes.FindSpec(""), -2);
}

TEST_F(Noter, EachKindMakesItsClassAndAKindWithoutOneRaises) {
  const std::map<int, std::string> classes = {
      {1, "TBankSpecObj"}, {2, "TPrioSpecObj"}, {3, "TUdskudtSpecObj"}, {4, "TBilSpecObj"}, {6, "TVObliSpecObj"},
      {7, "TVPantSpecObj"}, {8, "TVAktieSpecObj"}, {9, "TVInvBevSpecObj"}, {10, "TEjdLejSpecObj"},
      {11, "TEjdSpecObj"}, {12, "TVirkSpecObj"},
      {13, "TStdSpecObj"}, {16, "TStdSpecObj"}, {34, "TStdSpecObj"}, {43, "TStdSpecObj"}, {53, "TStdSpecObj"},
      {61, "TStdSpecObj"}, {62, "TStdSpecObj2"}, {74, "TStdSpecObj2"}, {77, "TStdSpecObj"}, {81, "TStdSpecObj"},
      {84, "TStdSpecObj"}};
  const std::set<int> raising = {0, 5, 14, 15, 26, 29, 32, 35, 36, 37, 38, 39, 40, 41, 42, 57, 78};
  for (int type = 0; type < 256; ++type) {
    SCOPED_TRACE(type);
    const int kind = type % 128;
    if (raising.count(kind) || kind >= 85) {
      try {
        CreateSpecObjOfType(S, &Context, static_cast<uint8_t>(type), true);
        ADD_FAILURE() << "no exception";
      } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Fejl : Spectype ikke defineret");
      }
      continue;
    }
    const auto spec = CreateSpecObjOfType(S, &Context, static_cast<uint8_t>(type), false);
    EXPECT_EQ(spec->FontKind, kind);
    EXPECT_EQ(spec->ExYear, 0);
    if (classes.count(kind)) EXPECT_EQ(spec->ClassName(), classes.at(kind));
    else EXPECT_STREQ(spec->ClassName(), kind >= 62 && kind <= 74 ? "TStdSpecObj2" : "TStdSpecObj");
  }
  EXPECT_STREQ(CreateSpecObj(S, &Context, "Bankgæld", true)->ClassName(), "TBankSpecObj");
  EXPECT_EQ(CreateSpecObj(S, &Context, "Andersine And", true)->FontKind, 82);
}

TEST(NoteTabeller, PersonHasShare) {
  struct Case {
    uint8_t Person;
    double Share;
    bool Has;
  };
  const Case cases[] = {{0, 0, true},    {0, 50, true},  {0, 100, true}, {1, 0, false},  {1, 50, true},
                        {1, 100, true},  {2, 0, true},   {2, 50, true},  {2, 100, false}, {3, 0, false},
                        {3, 50, false},  {3, 100, false}};
  for (const Case& c : cases)
    EXPECT_EQ(PersonHasShare(c.Person, c.Share), c.Has) << int(c.Person) << " " << c.Share;
}

// ---- typographies and layouts ----

TEST_F(Noter, EveryTypographyIsReadThroughItsLineType) {
  struct Case {
    uint8_t LineType;
    const char* Setting;
  };
  const Case cases[] = {{0, "HeaderTypo"},     {2, "StdColHeaderTypo"}, {34, "StdColHeaderTypo"},
                        {36, "StdColHeaderTypo"}, {4, "SumTypo"},      {14, "SumTypo"},
                        {17, "SumTypo"},       {26, "SumTypo"},         {29, "SumTypo"},
                        {33, "SumTypo"},       {39, "SumTypo"},         {5, "ColHeaderTypo"},
                        {12, "ColHeaderTypo"}, {15, "ColHeaderTypo"},   {24, "ColHeaderTypo"},
                        {27, "ColHeaderTypo"}, {21, "BilColHeaderTypo"}, {30, "MellemsumTypo"}};
  for (const Case& c : cases) {
    Set(c.Setting, c.Setting);
    EXPECT_EQ(LineTypography(&Context, c.LineType), c.Setting) << int(c.LineType);
  }
  for (uint8_t lineType : {1, 3, 13, 16, 25, 28, 37, 40}) {
    try {
      LineTypography(&Context, lineType);
      ADD_FAILURE() << int(lineType);
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Linietype ikke håndteret");
    }
  }
}

TEST_F(Noter, WhichTypographiesAHeadingAColumnHeaderATotalAndASubtotalTake) {
  struct Case {
    const char* Setting;
    const char* Typo;
    uint8_t LineType;
    bool Bank;
    int Outcome;  // 1 defined, 0 nothing defined, -1 raises
  };
  const Case cases[] = {
      {"HeaderTypo", "Type-1", 0, false, 1},       {"HeaderTypo", "Type-2", 0, false, 1},
      {"HeaderTypo", "Type-3", 0, false, -1},      {"HeaderTypo", "Type-4", 0, true, -1},
      {"StdColHeaderTypo", "Type-1", 2, false, 1}, {"StdColHeaderTypo", "Type-3", 2, false, 1},
      {"StdColHeaderTypo", "Type-4", 2, false, 0}, {"ColHeaderTypo", "Type-2", 12, true, 1},
      {"ColHeaderTypo", "Type-4", 12, true, 0},    {"SumTypo", "Type-1", 4, false, 1},
      {"SumTypo", "Type-4", 4, false, 1},          {"SumTypo", "Type-5", 4, false, -1},
      {"SumTypo", "Type-4", 14, true, 1},          {"SumTypo", "Type-5", 14, true, -1},
      {"MellemsumTypo", "Type-2", 30, true, 1},    {"MellemsumTypo", "Type-3", 30, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Setting) + " " + c.Typo);
    Set(c.Setting, c.Typo);
    std::unique_ptr<TBaseSpecObj> spec = CreateSpecObjOfType(S, &Context, c.Bank ? 1 : 13, true);
    spec->Variant = 1;
    try {
      EXPECT_EQ(spec->DefineHeadingSection(c.LineType), c.Outcome == 1);
      EXPECT_EQ(spec->HasSectionDef(c.LineType), c.Outcome == 1);
      EXPECT_NE(c.Outcome, -1) << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(c.Outcome, -1) << e.what();
      EXPECT_STREQ(e.what(), "Ugyldig liniedefinition");
    }
    Set(c.Setting, "Type-1");
  }
}

TEST_F(Noter, TheLinesAndFontsOfEachTypographyWithoutGraphicMode) {
  using L = std::vector<int32_t>;
  struct Case {
    const char* Setting;
    const char* Typo;
    uint8_t LineType;
    bool Bank;
    L Top, Bottom;
    std::vector<bool> Bold;
    double Gap;  // on the last cell
  };
  const Case cases[] = {
      {"StdColHeaderTypo", "Type-1", 2, false, {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}, 0},
      {"StdColHeaderTypo", "Type-2", 2, false, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, 0},
      {"StdColHeaderTypo", "Type-3", 2, false, {0, 0, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}, 0},
      {"SumTypo", "Type-1", 4, false, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}, 0},
      {"SumTypo", "Type-2", 4, false, {0, 1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, 0},
      {"SumTypo", "Type-3", 4, false, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, 0},
      {"SumTypo", "Type-4", 4, false, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 0}, 0.04},
      {"ColHeaderTypo", "Type-1", 12, true, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"SumTypo", "Type-1", 14, true, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"SumTypo", "Type-4", 14, true, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0, 0}, 0.04},
      {"MellemsumTypo", "Type-1", 30, true, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, 0},
      {"MellemsumTypo", "Type-2", 30, true, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Setting) + " " + c.Typo + " " + std::to_string(c.LineType));
    Set(c.Setting, c.Typo);
    std::unique_ptr<TBaseSpecObj> spec = CreateSpecObjOfType(S, &Context, c.Bank ? 1 : 13, true);
    spec->Variant = 3;
    ASSERT_TRUE(spec->DefineHeadingSection(c.LineType));
    const TSectionDef& def = *spec->Document->FindSectionDef(spec->GetHeadingSectionName(c.LineType));
    EXPECT_EQ(def.TopLines, c.Top);
    EXPECT_EQ(def.BotLines, c.Bottom);
    EXPECT_EQ(def.LeftLines, L(c.Top.size(), 0));
    for (size_t k = 0; k < c.Bold.size(); ++k)
      EXPECT_EQ((def.Fonts[k].Style & TFontDesc::fsBold) != 0, c.Bold[k]) << "cell " << k + 1;
    EXPECT_DOUBLE_EQ(def.BotLine2Dist(def.CellCount - 1), c.Gap);
    EXPECT_DOUBLE_EQ(def.BotLine2Dist(1), 0.0);
    Set(c.Setting, "Type-1");
  }
}

TEST_F(Noter, GraphicModeLeadersAndHiddenNoteCells) {
  const auto define = [&](uint8_t lineType) {
    auto spec = CreateSpecObjOfType(S, &Context, 13, true);
    spec->Variant = 1;
    spec->DefineHeadingSection(lineType);
    return spec;
  };
  Set("Udpunkt", true);
  Context.GrafikOn = true;
  {
    auto spec = define(3);
    const TSectionDef& def = *spec->Document->FindSectionDef("StdSpecLine11");
    EXPECT_EQ(def.TopLines, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(def.RightLines, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(def.FillOn, (std::vector<uint8_t>{0, 0, 0, 0})) << "graphic mode has no leaders";
  }
  Context.GrafikOn = false;
  {
    auto spec = define(3);
    const TSectionDef& def = *spec->Document->FindSectionDef("StdSpecLine11");
    EXPECT_EQ(def.FillOn, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(def.FillChars[1], '.');
    EXPECT_FALSE(def.IsHidden(0));
  }
  Set("SpecMaksimerTekst", true);
  struct Case {
    uint8_t LineType;
    const char* Typo;
    bool Hidden;
  };
  for (const Case& c : {Case{3, "", true}, Case{4, "", true}, Case{2, "Type-1", false}, Case{2, "Type-3", true}}) {
    SCOPED_TRACE(std::to_string(c.LineType) + c.Typo);
    if (*c.Typo) Set("StdColHeaderTypo", c.Typo);
    auto spec = define(c.LineType);
    EXPECT_EQ(spec->Document->FindSectionDef(spec->GetHeadingSectionName(c.LineType))->IsHidden(0), c.Hidden);
  }
}

// ---- the standard note ----

TEST_F(Noter, TheStandardNoteListsTheLinesChildrenUnderNoZero) {
  auto* node = dynamic_cast<TBaseNodeObj*>(Root.IndOpg->FindIndOpgNode(3));
  ASSERT_NE(node, nullptr);
  node->LineTemplate = std::make_unique<TLeafObj>();
  node->AddLine("Med i år", 1000, 0);
  node->AddLine("Kun sidste år", 0, 700);
  node->AddLine("Ingenting", 0, 0);
  node->CalcSum();
  Root.LinkRoot(&Context);
  Root.LinkParents();
  for (bool twoColumns : {true, false}) {
    SCOPED_TRACE(twoColumns);
    TNoteListObj notes;
    notes.Context = &Context;
    notes.Person = 1;
    ASSERT_EQ(notes.AddSpec("SKATTEPLIGTIG INDKOMST", *node, twoColumns), 1);
    const std::string expected =
        twoColumns ? "blank 1\nSpecOverskrift|1|SKATTEPLIGTIG INDKOMST\nStdSpecHeader11|||2009|2008\n"
                     "StdSpecLine11||Med i år|1.000|0\nStdSpecLine11||Kun sidste år|0|700\n"
                     "StdSpecTotal11||SKATTEPLIGTIG INDKOMST|1.000|700\n"
                   : "blank 1\nSpecOverskrift|1|SKATTEPLIGTIG INDKOMST\nStdSpecHeader11|||2009\n"
                     "StdSpecLine11||Med i år|1.000\nStdSpecTotal11||SKATTEPLIGTIG INDKOMST|1.000\n";
    EXPECT_EQ(Body(*notes.GetSpec(0)->Document), expected);
    EXPECT_EQ(notes.GetSpec(0)->Document->FindSectionDef("StdSpecLine11")->CellCount, twoColumns ? 4 : 3);
  }
  Set("NoZero", false);
  TNoteListObj notes;
  notes.Context = &Context;
  ASSERT_EQ(notes.AddSpec("SKATTEPLIGTIG INDKOMST", *node, true), 1);
  EXPECT_NE(Body(*notes.GetSpec(0)->Document).find("Ingenting|0|0"), std::string::npos);
}

TEST_F(Noter, TheBalanceSheetsStandardNoteServesBothPersons) {
  auto* node = FindLine(*Root.ForOpg, "Kontant beholdning");
  ASSERT_NE(node, nullptr);
  node->LineTemplate = std::make_unique<TLeafObj>();
  node->AddLine("Kasse", 300, 200);
  node->CalcSum();
  Root.LinkRoot(&Context);
  Root.LinkParents();
  ASSERT_EQ(Note("Kontant beholdning", 0, 1), 1);
  EXPECT_EQ(Note("Kontant beholdning", 0, 2), 1);
  EXPECT_STREQ(Notes.GetSpec(0)->ClassName(), "TStdSpecObj2");
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Kontant beholdning\nStdSpecHeader11|||2009|2008\n"
            "StdSpecLine11||Kasse|300|200\nStdSpecTotal11||Kontant beholdning|300|200\n");
}

TEST_F(Noter, ZazizezozAddsTheBlankLineAndWidensTheNoteColumn) {
  Context.Zazizezoz = true;
  ASSERT_EQ(Note("SKATTEPLIGTIG INDKOMST"), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|SKATTEPLIGTIG INDKOMST\nStdSpecHeader11|||2009|2008\nblank 60\n"
            "StdSpecTotal11||SKATTEPLIGTIG INDKOMST|0|0\n");
  EXPECT_DOUBLE_EQ(Def(1, "StdSpecTotal11").Widths[0], 1.5);
  EXPECT_DOUBLE_EQ(Def(1, "SpecOverskrift").Widths[0], 1.5);
}

// ---- appending ----

TEST_F(Noter, AppendingAddsOnlyTheDefinitionsTheDocumentLacks) {
  Bank("Giro", 0, 100);
  ASSERT_EQ(Note("Bankindestående"), 1);
  ASSERT_EQ(Note("SKATTEPLIGTIG INDKOMST"), 2);
  ASSERT_EQ(Note("SKATTEPLIGTIG INDKOMST", 0, 2), 3) << "a standard note per person";
  ASSERT_EQ(Note("Bankgæld"), 1) << "the deposits and the debts share one note";
  const std::unique_ptr<TObjBase> copy = Notes.CreateCopy();
  const auto& copied = static_cast<const TNoteListObj&>(*copy);
  for (int32_t i = 0; i < Notes.Count(); ++i) {
    EXPECT_STREQ(copied.GetSpec(i)->ClassName(), Notes.GetSpec(i)->ClassName());
    EXPECT_EQ(Body(*copied.GetSpec(i)->Document), NoteBody(i + 1));
  }
  THiPrintNT doc;
  doc.AddSectionDef("banktotal", 1, 9.0, {9.0}, {0}, {TFontDesc{}}, {false}, {0}, {0}, {0}, {0});
  Notes.PrintSpecs(doc);
  std::vector<std::string> names;
  for (int32_t i = 0; i < doc.SectionDefs.GetCount(); ++i)
    names.push_back(static_cast<const TSectionDef*>(doc.SectionDefs.GetItem(i))->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"banktotal", "SpecOverskrift", "BankHeader1", "BankLine",
                                             "StdSpecHeader12", "StdSpecTotal12", "StdSpecHeader13",
                                             "StdSpecTotal13"}));
  EXPECT_DOUBLE_EQ(doc.FindSectionDef("BankTotal")->Height, 9.0) << "the document's own definition stays";
  const std::string body = Body(doc);
  EXPECT_NE(body.find("BankTotal||Bankindestående||0|100|0|0\nblank 90\n"), std::string::npos) << body;
  EXPECT_NE(body.find("StdSpecTotal13||SKATTEPLIGTIG INDKOMST|0|0\nblank 10\n"), std::string::npos) << body;
}

// ---- the bank note ----

TEST_F(Noter, OnlyDepositsTakeTheDepositLinesTexts) {
  Bank("Giro", -500, 800);
  Bank("Opsparing", 0, 0, 25);
  ASSERT_EQ(Note("Renteindtægter pengeinstitutter"), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Bankindestående\n"
            "BankHeader1|||Kontonr|Indestående primo|Indestående ultimo|Renteindtægt|Renteudgift\n"
            "BankLine||Giro|KGiro|-500|800|0|0\nBankLine||Opsparing|KOpsparing|0|0|25|0\n"
            "BankTotal||Bankindestående||-500|800|25|0\n");
}

TEST_F(Noter, DepositsAndDebtsEachGetASubtotalAndTogetherATotal) {
  Bank("Giro", 100, 200, 10);
  Bank("Kredit", -300, -400, -20);
  Bank("Tom", 0, 0, -5);  // an interest expense alone is a debt
  ASSERT_EQ(Note("Bankgæld"), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Bankmellemværende\n"
            "BankHeader1|||Kontonr|Indestående primo|Indestående ultimo|Renteindtægt|Renteudgift\n"
            "BankLine||Giro|KGiro|100|200|10|0\nBankMellemsum||Bankindestående||100|200|10|0\n"
            "SpecOverskrift| | \n"
            "BankHeader1|||Kontonr|Gæld primo|Gæld ultimo|Renteindtægt|Renteudgift\n"
            "BankLine||Kredit|KKredit|-300|-400|0|20\nBankLine||Tom|KTom|0|0|0|5\n"
            "BankMellemsum||Bankgæld||-300|-400|0|25\n"
            "SpecOverskrift| | \n"
            "BankTotal||Bankmellemværende||-200|-200|10|25\n");
  EXPECT_EQ(S.SumBankMlm, nullptr) << "the borrowed summary is freed";
}

TEST(BankNote, WhichAccountsAreDeposits) {
  struct Case {
    double Primo, Ultimo, Income, Expense;
    bool Deposit;
  };
  const Case cases[] = {{-500, 800, 0, 0, true}, {800, -500, 0, 0, false}, {100, 0, 0, 0, true},
                        {-100, 0, 0, 0, false},  {0, 0, 0, 100, false},    {0, 0, 50, 0, true},
                        {0, 0, 100, 100, true},  {0, 0, 0, 0, false},      {0, 0, 30, 50, false}};
  for (const Case& c : cases) {
    TSumBankMlmObj sum;
    sum.SetFormuePrimo(2, 1, c.Primo);
    sum.SetFormueUltimo(2, 1, c.Ultimo);
    sum.SetSelvangivelseRenteindtaegt(2, 1, c.Income);
    sum.SetSelvangivelseRenteudgift(2, 1, c.Expense);
    EXPECT_EQ(ErBankIndestaaende(2, 1, sum), c.Deposit) << c.Primo << " " << c.Ultimo << " " << c.Income << " " << c.Expense;
  }
}

TEST_F(Noter, UnderNoZeroAnEmptyAccountIsLeftOutButItsGroupStays) {
  Bank("Giro", 0, 300);
  Bank("Nul", 0, 0);  // a debt of nothing
  ASSERT_EQ(Note("Bankindestående"), 1);
  const std::string body = NoteBody(1);
  EXPECT_EQ(body.find("Nul"), std::string::npos) << body;
  EXPECT_NE(body.find("BankMellemsum||Bankgæld||0|0|0|0\n"), std::string::npos) << body;
  Set("NoZero", false);
  EXPECT_NE(Again("Bankindestående").find("BankLine||Nul|KNul|0|0|0|0\n"), std::string::npos);
}

TEST_F(Noter, PersonTwoHasOnlyTheirAccountsAndTheirPart) {
  Bank("Hans", 0, 1000, 0, 100);
  Bank("Fælles", 0, 1001, 0, 50);
  ASSERT_EQ(Note("Bankindestående", 2), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Bankindestående\n"
            "BankHeader1|||Kontonr|Indestående primo|Indestående ultimo|Renteindtægt|Renteudgift\n"
            "BankLine||Fælles|KFælles|0|500|0|0\nBankTotal||Bankindestående||0|500|0|0\n");
  DropItem(*S.Kunde().BankKonti, 2);
  EXPECT_EQ(Again("Bankindestående", 2), "") << "no account of person 2";
}

TEST_F(Noter, AThrowingLayoutStillFreesTheBorrowedSummary) {
  Bank("Giro", 0, 300);
  Set("SumTypo", "Type-5");
  try {
    Note("Bankindestående");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Ugyldig liniedefinition");
  }
  EXPECT_EQ(S.SumBankMlm, nullptr);
  EXPECT_EQ(Notes.Count(), 0);
}

// ---- the property, rental and mortgage notes ----

TEST_F(Noter, PropertiesWithTheirValuesAndAcquisitionSums) {
  TEjendomObj& solgt = Ejendom("Solgt");
  solgt.SetEjendomsvaerdi(2, 1200000);
  solgt.AnskSalg->SetAnskaffelsessum(2, 1000000);
  solgt.AnskSalg->SetSalgssum(1, 1500000);
  TEjendomObj& halv = Ejendom("Halv", 50);
  halv.SetEjendomsvaerdi(2, 100001);
  halv.SetEjendomsvaerdi(1, 100003);
  halv.AnskSalg->SetAnskaffelsessum(1, 777);
  Ejendom("Hendes", 0).SetEjendomsvaerdi(1, 5);
  ASSERT_EQ(Note("Ejendom", 1), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Ejendom\n"
            "EjdHeader1|||Ejd.værdi_primo|Ejd.værdi_ultimo|Anskaf.sum_primo|Til- og_afgang|Salgssum|Anskaf.sum_ultimo\n"
            "EjdLine||Solgt|1.200.000|0|1.000.000|-1.000.000|1.500.000|0\n"
            "EjdLine||Halv|50.001|50.002|0|389|0|389\n"
            "EjdTotal||Ejendom|1.250.001|50.002|1.000.000|-999.611|1.500.000|389\n");
  EXPECT_EQ(S.SumAnskSalg, nullptr);
  EXPECT_DOUBLE_EQ(Def(1, "EjdLine").Widths[7], 2.2);
  EXPECT_DOUBLE_EQ(Def(1, "EjdLine").Height, 0.6);
}

TEST_F(Noter, AnEmptyPropertyListDropsThePropertyNote) {
  Ejendom("Hans", 100).SetEjendomsvaerdi(1, 5);
  EXPECT_EQ(Note("Ejendom", 2), -1);
  EXPECT_EQ(Note("Ejendom", 1), 1);
}

TEST_F(Noter, RentedPropertiesForTheirPerson) {
  TEjendomObj& lejet = Ejendom("Sommerhus", 60);
  lejet.Udlejes = 1;
  lejet.Udlejning->SetSumIndtaegter(1, 10000);
  lejet.Udlejning->SetSumUdgifter(1, 2000);
  lejet.SetFradragKapitalIndk(1, 1001);
  TEjendomObj& intet = Ejendom("Intet at vise", 60);
  intet.Udlejes = 1;
  TEjendomObj& ikkeLejet = Ejendom("Ikke lejet", 60);
  ikkeLejet.SetFradragKapitalIndk(1, 500);
  ASSERT_EQ(Note("Værelses- og sommerhusudlejning ", 2), 1);
  const std::string body = NoteBody(1);
  EXPECT_EQ(body.find("Intet at vise"), std::string::npos);
  EXPECT_EQ(body.find("Ikke lejet"), std::string::npos);
  EXPECT_NE(body.find("EjdLejHeader1|||Indtægter|Udgifter|Resultat|Fradrag_skattefrit|Overskud_skattepl.|"
                      "Fradrag_kap.ind.\nEjdLejLine||Sommerhus|4.000|800|"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("|400\nEjdLejTotal||Værelses- og sommerhusudlejning |4.000|800|"), std::string::npos) << body;
  EXPECT_EQ(S.SumUdlejning, nullptr);
  lejet.Udlejes = 0;
  EXPECT_EQ(Again("Værelses- og sommerhusudlejning ", 2), "");
}

TEST_F(Noter, MortgagesUnderNoZeroAndWithTheirMarketValue) {
  TPrioritetObj& laan = Prioritet("Realkredit", 50);
  laan.Type = 1;
  laan.SetRestgaeld(2, 200000);
  laan.SetRestgaeld(1, 190001);
  laan.Kredit->SetKurstabsfradrag(1, 12000);
  TPrioritetObj& kurs = Prioritet("Kursværdi", 50);
  kurs.KursIBrug = 1;
  kurs.KursData->SetRestgaeld(2, 80000);
  kurs.KursData->SetRestgaeld(1, 70000);
  kurs.KursData->SetKursvaerdi(1, 68000);
  kurs.SetRenteudgift(1, -1000);
  Prioritet("Nul", 50).Type = 2;
  ASSERT_EQ(Note("Prioritetsgæld", 1), 1);
  EXPECT_EQ(NoteBody(1),
            "blank 1\nSpecOverskrift|1|Prioritetsgæld\n"
            "PrioHeader1|||Nominel_primo|Nominel_ultimo|Kurs-_værdi|Rente-_udgift|Kurstabs-_fradrag\n"
            "PrioLine||Realkredit|100.000|95.001|0|0|6.000\n"
            "PrioLine||Kursværdi|40.000|35.000|34.000|-500|0\n"
            "PrioTotal||Prioritetsgæld|140.000|130.001|34.000|-500|6.000\n");
  EXPECT_EQ(S.SumPrioriteter, nullptr);
  Set("NoZero", false);
  EXPECT_NE(Again("Renteudgifter realkredit").find("PrioLine||Nul|0|0|0|0|0\n"), std::string::npos);
}

TEST_F(Noter, NoMortgageDropsTheMortgageNote) {
  EXPECT_EQ(Note("Prioritetsgæld"), -1);
  Prioritet("Hans", 100).SetRestgaeld(1, 1000);
  EXPECT_EQ(Note("Prioritetsgæld", 2), -1);
  EXPECT_EQ(Notes.Count(), 0);
}

// ---- the securities, deferred-tax, business and car notes ----

// The lines of Body whose section is Def, joined as Body shows them.
std::string Lines(const std::string& body, const std::string& def) {
  std::string out;
  size_t start = 0;
  while (start < body.size()) {
    const size_t end = body.find('\n', start);
    const std::string line = body.substr(start, end - start);
    if (line.rfind(def + "|", 0) == 0) out += line + "\n";
    start = end == std::string::npos ? body.size() : end + 1;
  }
  return out;
}

struct NoterMedPapirer : Noter {
  TObligationObj& Obligation(const std::string& text, uint8_t share = 100) {
    TObligationObj& o = Post<TObligationObj>(S.Kunde().Obligationer, share);
    o.SetTekst(text);
    return o;
  }
  TPanteBrevObj& Pantebrev(const std::string& text, uint8_t share = 100) {
    TPanteBrevObj& p = Post<TPanteBrevObj>(S.Kunde().Pantebreve, share);
    p.SetTekst(text);
    return p;
  }
  TAktivObj& Aktiv(const std::string& text, uint8_t share = 100) {
    TAktivObj& a = Post<TAktivObj>(S.Kunde().Aktiver, share);
    a.SetTekst(text);
    return a;
  }
  // Lists without a placeholder.
  template <class Rec>
  Rec& Uden(std::unique_ptr<TObjList>& list, const std::string& text, uint8_t share, uint8_t principle) {
    auto* r = new Rec;
    r->AndelPerson1 = share;
    r->VurdPrincipZedi = principle;
    r->SetTekst(text);
    list->Add(r);
    return *r;
  }
};

TEST_F(NoterMedPapirer, ABondHeldHalfEachIsSplitByPerson) {
  TObligationObj& o = Obligation("Stat 4%", 50);
  o.SetBeloeb1(2, 10000.01);
  o.SetBeloeb3(2, 9901);
  o.SetBeloeb1(1, 10000.01);
  o.SetBeloeb3(1, 10101);
  o.SetKurs(3, 101.0101);
  o.SetObliBeloeb1(1, 401);
  ASSERT_EQ(Note("Obligationer", 1), 1);
  EXPECT_EQ(Lines(NoteBody(1), "VPapirLine"), "VPapirLine||Stat 4%|5.000|4.951|0|0|0|5.000|101,0101|5.051\n");
  EXPECT_EQ(Lines(NoteBody(1), "VPapirTotal"), "VPapirTotal||Obligationer|5.000|4.951|0|0|0|5.000||5.051\n");
  EXPECT_EQ(Lines(NoteBody(1), "VAfkastLine"), "VAfkastLine||Stat 4%|201|0|0|0|0|0|0|0\n");
  EXPECT_EQ(Lines(Again("Obligationer", 2), "VPapirLine"), "VPapirLine||Stat 4%|5.000|4.950|0|0|0|5.000|101,0101|5.050\n");
  EXPECT_EQ(Lines(Again("Renteindtægter obligationer", 2), "VAfkastLine"), "VAfkastLine||Stat 4%|200|0|0|0|0|0|0|0\n");
  const std::string body = NoteBody(1);
  EXPECT_NE(body.find("VPapirHeader1|||Beholdning primo|Til- og afgang||Beholdning ultimo\n"
                      "SpecOverskrift| | \n"
                      "VPapirHeader2|||Nominel_værdi|Kurs-_værdi|Nominel_værdi|Købs- og_salgspris|Kurs-_reguler.|"
                      "Nominel_værdi|Kurs|Kurs-_værdi\n"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("VAfkastHeader2|||Renter|Handels-_renter|Kursava._kap.ind.|Realiser._gev/tab|Kursreg_afgang|"
                      "Kursreg_behold||\n"),
            std::string::npos)
      << body;
  EXPECT_EQ(Def(1, "VPapirHeader1").Widths, (std::vector<double>{1.0, 4.0, 3.4, 3.4, 1.7, 5.1}));
  EXPECT_EQ(Def(1, "VPapirHeader1").BotLines, (std::vector<int32_t>{0, 0, 1, 1, 0, 1}));
  EXPECT_EQ(Def(1, "VPapirLine").CellJusts, (std::vector<uint8_t>{0, 0, 2, 2, 2, 2, 2, 2, 2, 2}));
}

TEST_F(NoterMedPapirer, WhoseSecuritiesAreListed) {
  Obligation("Hans", 100).SetBeloeb1(1, 1000);
  Obligation("Hendes", 0).SetBeloeb1(1, 2000);
  struct Case {
    uint8_t Person;
    bool Hans, Hendes;
  };
  for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.Person);
    const std::string body = Again("Obligationer", c.Person);
    EXPECT_EQ(body.find("VPapirLine||Hans|") != std::string::npos, c.Hans) << body;
    EXPECT_EQ(body.find("VPapirLine||Hendes|") != std::string::npos, c.Hendes) << body;
  }
  DropItem(*S.Kunde().Obligationer, 2);
  EXPECT_EQ(Again("Obligationer", 2), "") << "a kind with none of the person's records is dropped";
}

TEST_F(NoterMedPapirer, NoZeroAndTheReturnsTable) {
  Obligation("Kun renter").SetObliBeloeb1(1, 300);
  Obligation("Beholdning").SetBeloeb1(1, 1000);
  Obligation("Intet").SetTekst("Intet");
  const std::string on = Again("Obligationer");
  EXPECT_EQ(Lines(on, "VPapirLine"),
            "VPapirLine||Kun renter|0|0|0|0|0|0|100,0000|0\nVPapirLine||Beholdning|0|0|0|0|0|1.000|100,0000|0\n");
  EXPECT_EQ(Lines(on, "VAfkastLine"), "VAfkastLine||Kun renter|300|0|0|0|0|0|0|0\n");
  Set("NoZero", false);
  const std::string off = Again("Obligationer");
  EXPECT_NE(Lines(off, "VPapirLine").find("|Intet|"), std::string::npos);
  EXPECT_NE(Lines(off, "VAfkastLine").find("VAfkastLine||Beholdning|0|0|0|0|0|0|0|0\n"), std::string::npos);
  Set("NoZero", true);
  DropItem(*S.Kunde().Obligationer, 1);
  const std::string noReturns = Again("Obligationer");
  EXPECT_EQ(noReturns.find("VAfkast"), std::string::npos) << noReturns;
  EXPECT_NE(noReturns.find("VPapirTotal"), std::string::npos);
}

TEST_F(NoterMedPapirer, MortgageDeedReturnsPriceDecimalsAndSpacers) {
  TPanteBrevObj& p = Pantebrev("Pant");
  p.SetPantBeloeb1(1, 700);
  p.SetKurs(1, 95.5);
  EXPECT_EQ(Lines(Again("Pantebreve"), "VAfkastLine"), "VAfkastLine||Pant|700|0|0|0|0|0|0|0\n");
  EXPECT_NE(Again("Renteindtægter pantebreve").find("VAfkastHeader2|||Renter|Kursava._kap.ind.|Realiser._gev/tab|"
                                                   "Kursreg_afgang|Kursreg_behold|||\n"),
            std::string::npos);
  SettingAs<TIntegerSetting>(*S.Settings.FindSetting("VPapirSpecDec")).SetValue(1);
  EXPECT_EQ(Lines(Again("Pantebreve"), "VPapirLine"), "VPapirLine||Pant|0|0|0|0|0|0|95,5|0\n");
  Context.Zazizezoz = true;
  const std::string body = Again("Pantebreve");
  EXPECT_NE(body.find("|95,5|0\nSpecOverskrift| | \nVPapirTotal"), std::string::npos) << body;
  EXPECT_NE(body.find("|0\nSpecOverskrift| | \nVAfkastTotal"), std::string::npos) << body;
}

TEST_F(NoterMedPapirer, TheCertificateSummaryIsRecomputedAndLeftAsFound) {
  auto& i = Post<TInvesteringObj>(S.Kunde().Investeringsbeviser, 100);
  i.SetTekst("Fond");
  i.SetInvBeloeb7(1, 250);
  EXPECT_EQ(Lines(Again("Investeringsforeningsbeviser"), "VAfkastLine"), "VAfkastLine||Fond|250|0|0|0|0|0|0|0\n");
  EXPECT_EQ(S.SumInvesteringer, nullptr);
  S.SumInvesteringer = std::make_unique<TSumInvesteringObj>();
  EXPECT_NE(Again("Investeringsforeningsbeviser"), "");
  EXPECT_NE(S.SumInvesteringer, nullptr);
  EXPECT_EQ(S.SumInvesteringer->GetUdlodningSkattefriMedZedi(0, 1), 250);
}

TEST_F(NoterMedPapirer, DeferredTaxOfReservesThenEqualisations) {
  EXPECT_EQ(Again("Hensættelser til udskudt skat"), "") << "nothing counts";
  THenlaeggelseObj& ude = Uden<THenlaeggelseObj>(S.Kunde().Henlaeggelser, "Medtages ikke", 60, 1);
  ude.SetTal(1, 0, 5000);
  EXPECT_EQ(Again("Hensættelser til udskudt skat"), "");
  THenlaeggelseObj& h = Uden<THenlaeggelseObj>(S.Kunde().Henlaeggelser, "Reserve", 60, 2);
  h.SetTal(1, 0, 10001);
  h.SetTal(1, 2, 25);
  h.SetTal(1, 3, 1001);
  TIndkomstUdligningObj& u = Uden<TIndkomstUdligningObj>(S.Kunde().Indkomstudligninger, "Konto", 100, 2);
  u.SetTal(1, 0, 4000);
  u.SetTal(1, 3, 30);
  u.SetTal(1, 4, 100);
  ASSERT_EQ(Note("Hensættelser til udskudt skat", 1), 1);
  S.SumHenlaeggelser = std::make_unique<TSumHenlagObj>();
  S.SumIndkomstUdligning = std::make_unique<TSumUdlignObj>();
  BeregnHenlaeggelser(S, false);
  BeregnIndkomstUdligning(S, false);
  const double d1 = S.SumHenlaeggelser->GetTal(1, 2, 5), d2 = S.SumIndkomstUdligning->GetTal(1, 1, 5);
  const std::string body = NoteBody(1);
  EXPECT_EQ(body.substr(body.find("UdskudtHeader1")),
            "UdskudtHeader1|||Beregnings-_grundlag|Udskudt_zedi %|Acontoskat_modregnes|Udskudt zedi_ultimo\n"
            "UdskudtLine||Reserve|6.001|25,00|601|" + SpecAmountText(d1) + "\n"
            "UdskudtLine||Konto|4.000|30,00|100|" + SpecAmountText(d2) + "\n"
            "UdskudtTotal||Hensættelser til udskudt skat|10.001||701|" + SpecAmountText(d1 + d2) + "\n");
  EXPECT_EQ(Lines(Again("Hensættelser til udskudt skat", 2), "UdskudtLine"),
            "UdskudtLine||Reserve|4.000|25,00|400|" + SpecAmountText(S.SumHenlaeggelser->GetTal(2, 2, 5)) + "\n");
  EXPECT_EQ(Note("EGENKAPITAL ULTIMO", 1), 1) << "one deferred-tax note, by its type";
  EXPECT_EQ(Def(1, "UdskudtLine").Widths, (std::vector<double>{1.0, 10.0, 2.5, 2.5, 2.5, 2.5}));
}

TEST_F(NoterMedPapirer, AskedByTheClosingEquityTheNoteEndsWithTheTaxedEquity) {
  THenlaeggelseObj& h = Uden<THenlaeggelseObj>(S.Kunde().Henlaeggelser, "Reserve", 100, 2);
  h.SetTal(1, 0, 10000);
  h.SetTal(1, 2, 25);
  h.SetTal(1, 3, 0);
  Root.KapFor->FindKapForNode(4)->Values[0] = 50000;
  Context.Zazizezoz = true;
  ASSERT_EQ(Note("EGENKAPITAL ULTIMO", 0), 1);
  S.SumHenlaeggelser = std::make_unique<TSumHenlagObj>();
  BeregnHenlaeggelser(S, false);
  const double d = S.SumHenlaeggelser->GetTal(0, 1, 5);
  const std::string body = NoteBody(1);
  EXPECT_EQ(body.substr(body.find("UdskudtTotal")),
            "UdskudtTotal||Hensættelser til udskudt skat|10.000||0|" + SpecAmountText(d) + "\n"
            "SpecOverskrift| | \n"
            "UdskudtEnkelt||Egenkapital ifølge kapitalforklaring|50.000|||\n"
            "UdskudtEnkelt||Udskudt skat|" + SpecAmountText(-d) + "|||\n"
            "SpecOverskrift| | \n"
            "UdskudtEnkeltTotal||Beskattet egenkapital|" + SpecAmountText(50000 - d) + "|||\n");
  EXPECT_EQ(Def(1, "UdskudtEnkeltTotal").TopLines, (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
}

TEST_F(NoterMedPapirer, CarsFromPrimoToUltimo) {
  EXPECT_EQ(Again("Bil og andre aktiver"), "") << "no asset";
  TAktivObj& solgt = Aktiv("Solgt bil", 50);
  solgt.SetBeloeb1(2, 100001);
  solgt.SetBeloeb9(1, 90001);
  solgt.SetBeloeb11(1, 90001 - 100001);
  solgt.SetSolgt(1, 1);
  TAktivObj& bil = Aktiv("Bil", 50);
  bil.SetBeloeb1(2, 50001);
  bil.SetBeloeb3(1, 20001);
  bil.SetBeloeb2(1, 10001);
  bil.SetBeloeb4(1, 1001);
  bil.SetBeloeb1(1, 50001 + 20001 - 10001 + 1001);
  std::map<uint8_t, std::vector<std::vector<double>>> values;
  for (uint8_t p : {0, 1, 2}) {
    SCOPED_TRACE(p);
    TNoteListObj notes;
    notes.Context = &Context;
    notes.DefaultPerson = p;
    ASSERT_EQ(notes.AddSpec("Bil og andre aktiver", *Root.ForOpg, true), 1);
    const THiPrintNT& print = *notes.GetSpec(0)->Document;
    for (int32_t i = 0; i < print.BodySections.GetCount(); ++i) {
      const auto* sec = dynamic_cast<const TSection*>(print.BodySections.GetItem(i));
      if (!sec || sec->SectionDefName != "BilLine") continue;
      std::vector<double> line;
      for (int32_t c = 2; c < 8; ++c) {
        std::string t = sec->CellTexts.GetString(c);
        t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
        line.push_back(std::stod(t));
      }
      // A person's parts are rounded one by one.
      EXPECT_NEAR(line[0] + line[1] + line[2] + line[3] + line[4], line[5], p == 0 ? 0 : 1) << "the line adds up";
      values[p].push_back(line);
    }
  }
  EXPECT_EQ(values[0], (std::vector<std::vector<double>>{{100001, -90001, -10000, 0, 0, 0},
                                                         {50001, 20001, 0, -10001, 1001, 61002}}));
  for (size_t l = 0; l < 2; ++l)
    for (size_t c = 0; c < 6; ++c) EXPECT_EQ(values[1][l][c] + values[2][l][c], values[0][l][c]) << l << " " << c;
  EXPECT_EQ(S.SumAktiver, nullptr);
  const std::string body = Again("Bil og andre aktiver", 1);
  EXPECT_NE(body.find("BilHeader1|||Primo|Til- og_afgang|Avance/_tab|Afskrivning|Kapital-_bevægelser|Ultimo\n"),
            std::string::npos);
  EXPECT_NE(body.find("BilTotal||Bil og andre aktiver|"), std::string::npos) << body;
  DropItem(*S.Kunde().Aktiver, 1);
  bil.AndelPerson1 = 100;
  EXPECT_EQ(Again("Bil og andre aktiver", 2), "") << "only person 1's asset";
}

struct VirksomhedsNoter : NoterMedPapirer {
  TBaseNodeObj& Group(int nr) {
    TIndOpgObj& ind = *Root.IndOpg;
    TBaseNodeObj* g = nullptr;
    switch (nr) {
      case 0: g = dynamic_cast<TIndPerIndNodeObj&>(*dynamic_cast<TIndPerNodeObj&>(*ind.FindIndOpgNode(0)).FindLeaf(0)).FindLeaf(0); break;
      case 7: g = dynamic_cast<TIndKaINodeObj&>(*ind.FindIndOpgNode(1)).FindLeaf(7); break;
      case 11: g = dynamic_cast<TIndLigNodeObj&>(*ind.FindIndOpgNode(2)).FindLeaf(11); break;
      default: g = ind.FindIndOpgNode(4); break;
    }
    if (!g->LineTemplate) g->LineTemplate = std::make_unique<TLeafObj>();
    return *g;
  }
  void Line(int group, const std::string& text, double thisYear, double lastYear) {
    TBaseNodeObj& g = Group(group);
    g.AddLine(text, thisYear, lastYear);
    g.CalcSum();
    Root.LinkRoot(&Context);
    Root.LinkParents();
  }
  std::string Business(uint8_t statementPerson = 1, bool twoColumns = true) {
    TNoteListObj notes;
    notes.Context = &Context;
    notes.Person = statementPerson;
    return notes.AddSpec("Personlig indkomst virksomhed", *Root.IndOpg, twoColumns) == 1
               ? Body(*notes.GetSpec(0)->Document)
               : "";
  }
};

TEST_F(VirksomhedsNoter, TheBusinessLinesInTheirFourParts) {
  EXPECT_EQ(Business(), "") << "no business line";
  Line(0, "Overskud", 100000, 90000);
  Line(0, "Nul", 0, 0);
  Line(7, "Rentekorrektion", -500, 0);
  Line(11, "Kontingent", 0, 0);
  Line(11, "Forening", 300, 0);
  Line(4, "Ordning", 0, 0);
  const std::string body = Business();
  EXPECT_EQ(body.substr(body.find("SpecOverskrift|1")),
            "SpecOverskrift|1|Virksomhed\nVirkHeader|||2009|2008\n"
            "VirkLine2Tal||Overskud|100.000|90.000\nVirkLine2Tal||Nul|0|0\n"
            "VirkTotal||" + Group(0).GetText(1) + "|100.000|90.000\nSpecOverskrift| | \n"
            "VirkLine2Tal||Rentekorrektion|-500|0\nVirkTotal||Kapitalindkomst virksomhed|-500|0\n"
            "SpecOverskrift| | \nVirkLine2Tal||Forening|300|0\nVirkTotal||Ligningsmæssige fradrag virksomhed|300|0\n")
      << "the scheme has only zeros";
  Set("SpecFlytOverskrift", true);
  EXPECT_NE(Business().find("VirkHeader|||2009|2008\nSpecOverskrift|1|Virksomhed\n"), std::string::npos);
}

TEST_F(VirksomhedsNoter, WithoutLastYearTheDuesAndSchemeLinesShowZero) {
  Line(0, "Overskud", 1, 1);
  Line(11, "Kun sidste år", 0, 400);
  Line(11, "Forening", 300, 200);
  Line(4, "Ordning", 700, 600);
  const std::string both = Business();
  EXPECT_NE(both.find("VirkLine2Tal||Kun sidste år|0|400\nVirkLine2Tal||Forening|300|200\n"
                      "VirkTotal||Ligningsmæssige fradrag virksomhed|300|600\n"),
            std::string::npos)
      << both;
  Set("ExYear", false);
  const std::string one = Business();
  EXPECT_NE(one.find("SpecOverskrift| | \nVirkLine2Tal||Forening|300|0\n"
                     "VirkTotal||Ligningsmæssige fradrag virksomhed|300|0\n"
                     "SpecOverskrift| | \nVirkLine2Tal||Ordning|700|0\nVirkTotal||" +
                     Group(4).GetText(1) + "|700|600\n"),
            std::string::npos)
      << one;
}

TEST_F(VirksomhedsNoter, EachPersonHasANoteFilledAsTheTreeStands) {
  Line(0, "Overskud", 1000, 0);
  Notes.Person = 1;
  ASSERT_EQ(Notes.AddSpec("Personlig indkomst virksomhed", *Root.IndOpg, true), 1);
  Group(0).ClearValues();
  Line(0, "Hendes", 2000, 0);
  Notes.Person = 2;
  EXPECT_EQ(Notes.FindSpec("Kapitalafkast virksomhed"), -1);
  ASSERT_EQ(Notes.AddSpec("Kapitalafkast virksomhed", *Root.IndOpg, true), 2);
  EXPECT_NE(NoteBody(1).find("|Overskud|1.000|0\n"), std::string::npos);
  EXPECT_NE(NoteBody(2).find("|Hendes|2.000|0\n"), std::string::npos);
  EXPECT_EQ(NoteBody(2).find("Overskud"), std::string::npos);
}

TEST_F(VirksomhedsNoter, OneColumnAndSeparateColumns) {
  Line(0, "Overskud", 1000, 900);
  Set("SumTypo", "Type-4");
  {
    TNoteListObj notes;
    notes.Context = &Context;
    notes.Person = 1;
    ASSERT_EQ(notes.AddSpec("Personlig indkomst virksomhed", *Root.IndOpg, false), 1);
    for (const char* name : {"VirkHeader", "VirkLine2Tal", "VirkTotal"}) {
      const TSectionDef& def = *notes.GetSpec(0)->Document->FindSectionDef(name);
      EXPECT_TRUE(def.IsHidden(3)) << name;
      EXPECT_FALSE(def.IsHidden(2)) << name;
    }
  }
  Set("AdskilKolonner", true);
  // The amounts and year texts stand in cells 4 and 6; the print engine fills the gaps with blanks.
  const std::string gap(15, ' ');
  EXPECT_NE(Business().find("VirkHeader|||" + gap + "|2009|" + gap + "|2008\nVirkLine2Tal||Overskud|" + gap + "|1.000|" +
                            gap + "|900\n"),
            std::string::npos)
      << Business();
  for (const char* typo : {"Type-1", "Type-2", "Type-3", "Type-4"}) {
    SCOPED_TRACE(typo);
    Set("SumTypo", typo);
    Set("StdColHeaderTypo", typo);
    TNoteListObj notes;
    notes.Context = &Context;
    notes.Person = 1;
    ASSERT_EQ(notes.AddSpec("Personlig indkomst virksomhed", *Root.IndOpg, false), 1);
    for (const char* name : {"VirkHeader", "VirkLine2Tal", "VirkTotal"}) {
      const TSectionDef& def = *notes.GetSpec(0)->Document->FindSectionDef(name);
      EXPECT_EQ(def.Widths, (std::vector<double>{1.0, 10.0, 0.5, 2.5, 0.5, 2.5})) << name;
      EXPECT_EQ(def.BotLines[2], 0) << name;
      EXPECT_EQ(def.BotLines[4], 0) << name;
      EXPECT_TRUE(def.IsHidden(4) && def.IsHidden(5) && !def.IsHidden(3)) << name;
    }
  }
}

TEST_F(VirksomhedsNoter, TheColumnHeaderTakesAnyTypographyAndKeepsItsNoteCell) {
  Line(0, "Overskud", 1000, 900);
  Set("StdColHeaderTypo", "Type-9");
  Set("SpecMaksimerTekst", true);
  TNoteListObj notes;
  notes.Context = &Context;
  notes.Person = 1;
  ASSERT_EQ(notes.AddSpec("Personlig indkomst virksomhed", *Root.IndOpg, true), 1);
  const THiPrintNT& print = *notes.GetSpec(0)->Document;
  const TSectionDef& header = *print.FindSectionDef("VirkHeader");
  EXPECT_FALSE(header.IsHidden(0));
  EXPECT_EQ(header.BotLines, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(header.CellWraps, (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(print.FindSectionDef("VirkLine2Tal")->IsHidden(0));
}

}  // namespace noter
