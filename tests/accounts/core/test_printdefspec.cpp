// What the statement texts and specifications of a print definition give: the statement codes,
// the heading texts and shades, the specification headings with their layouts and fonts, and
// the list of specifications a printing statement collects.
#include <gtest/gtest.h>

#include "accounts/core/settings/settings.h"
#include "accounts/core/statements/prhoved.h"
#include "base/prompt.h"
#include "common/hiprintlisting.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "print/prtparse.h"
#include "printdeffixture.h"

namespace {

// A store of line layouts that knows the names it is given.
struct TTestStore : TPRSectionStore {
  std::vector<std::string> Known{"OVERSKRIFTTYPE1"};
  std::vector<std::string> Requested;
  bool UseSectionDef(const std::string& name, THiPrintNT& hi, bool exYear) override {
    Requested.push_back(name);
    if (std::find(Known.begin(), Known.end(), name) == Known.end()) return false;
    const std::string def = name + (exYear ? "_YES" : "_NO");
    if (!hi.FindSectionDef(def))
      hi.AddSectionDef(def, exYear ? 5 : 4, 0.5, exYear ? std::vector<double>{1, 5, 1, 2, 2} : std::vector<double>{1, 5, 1, 2},
                       {0}, {TFontDesc{}}, {false}, {0}, {0}, {0}, {0});
    return true;
  }
  std::vector<std::string> SectionDefNames() const override { return Known; }
  std::string GetHeadingSectionName() const override { return "UDSKRIFTOVER1VENSTRE"; }
};

// A standard specification that records its lines.
struct TTestSpec : TBaseSpecObj {
  TTestSpec(uint8_t type, bool exYear, TPRPrintContext* c, bool perPerson) : TBaseSpecObj(exYear, c), PerPerson(perPerson) {
    FontKind = type;
  }
  bool IsStdSpec() const override { return true; }
  bool KeptPerPerson() const override { return PerPerson; }
  void AddTextLine(uint8_t lineType, const std::vector<std::string>& texts) override {
    std::string line = "text " + std::to_string(lineType);
    for (const auto& t : texts) line += "|" + t;
    Lines.push_back(line);
  }
  void AddAmountLine(uint8_t lineType, const std::string& text, double nu, double ex) override {
    Lines.push_back("amount " + std::to_string(lineType) + "|" + text + "|" + std::to_string(int(nu)) + "|" +
                    std::to_string(int(ex)));
  }
  bool Fill(TBaseNodeObj& node) override {
    node.AddToSpec(*this);
    DefineHeadingSection(0);
    Document->AddSection(sk_Body, "SpecOverskrift", {Document->SpecNrTekst, Document->SpecTekst});
    return FillGives;
  }
  std::unique_ptr<TObjBase> CreateCopy() const override {
    auto c = std::make_unique<TTestSpec>(FontKind, ExYear, Context, PerPerson);
    CopyTo(*c);
    c->Lines = Lines;
    return c;
  }
  bool PerPerson;
  bool FillGives = true;
  std::vector<std::string> Lines;
};

struct TTestFactory : TPRSpecFactory {
  TPRPrintContext* Context = nullptr;
  bool FillGives = true;
  uint8_t SpecTypeOfText(const std::string& text) override {
    if (text == "Renteindtægter pengeinstitutter") return 1;
    if (text == "Anders And" || text == "Andersine And") return 81;
    return 0;
  }
  std::unique_ptr<TBaseSpecObj> CreateSpecObj(const std::string& text, bool twoColumns) override {
    const uint8_t type = SpecTypeOfText(text);
    auto s = std::make_unique<TTestSpec>(type, twoColumns, Context, type == 81);
    s->FillGives = FillGives;
    return s;
  }
};

class PrintDefSpec : public ::testing::Test {
protected:
  PrintDefSpec() {
    SetCouple(Session);
    Context.Session = &Session;
    Context.Settings = &Settings;
    Context.SectionStore = &Store;
    Context.SpecFactory = &Factory;
    Factory.Context = &Context;
    Root.LinkRoot(&Context);
    Root.LinkParents();
  }
  template <class S, class V>
  S& Setting(const std::string& name, const V& value) {
    TSetting* found = Settings.FindSetting(name);
    if (!found) {
      auto s = std::make_unique<S>(name, true, value);
      s->SetIO(CreateRegSettingIO(0, "Software\\KV test\\Print", *s));
      found = &Settings.Add(std::move(s));
    }
    S& s = SettingAs<S>(*found);
    s.SetValue(value);
    return s;
  }

  TSettingsSandbox Box;
  TSettingContainer Settings;
  TPRKundeSession Session;
  TTestStore Store;
  TTestFactory Factory;
  TPRPrintContext Context;
  TRootNodeObj Root;
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride Prompt{Script};
};

// ---- heading texts and shades ----

TEST_F(PrintDefSpec, DefaultHeadingTexts) {
  struct Case {
    uint8_t Kind, Cell;
    int32_t Person;
    bool Couple;
    const char* Expected;
  };
  const Case cases[] = {
      {0, 1, 1, false, "Indkomstopgørelse for 2009"},
      {0, 1, 2, true, "Indkomstopgørelse for 2009_Andersine And"},
      {0, 1, 0, true, "Indkomstopgørelse for 2009"},
      {1, 1, 1, true, "Formueopgørelse for 2009_Anders And"},
      {2, 1, 2, false, "Kapitalforklaring for 2009"},
      {2, 1, 2, true, "Kapitalforklaring for 2009_Andersine And"},
      {0, 0, 1, true, ""},
      {1, 2, 1, true, "Spec."},
      {2, 3, 1, true, ""},
      {0, 4, 1, true, "2009"},
      {1, 5, 1, true, "2008"},
      {0, 6, 1, true, ""},
      {3, 1, 1, false, "Specifikationer"},
      {3, 1, 1, true, "Specifikationer_Anders And"},
      {3, 2, 1, true, ""},
      {4, 0, 1, true, "Specifikation overskrift"},
      {4, 1, 1, true, "%SPECNR%"},
      {4, 2, 1, true, "%SPECTEKST%"},
      {4, 3, 1, true, ""},
      {4, 4, 1, true, "%DETTEAAR%"},
      {5, 0, 1, true, "Specifikation formueopgørelse standardoverskrift"},
      {5, 5, 1, true, "%SIDSTEAAR%"},
      {6, 1, 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Kind) + "/" + std::to_string(c.Cell) + "/" + std::to_string(c.Person));
    SetCouple(Session, c.Couple);
    EXPECT_EQ(DefaultHeadingText(&Context, c.Kind, c.Cell, c.Person), c.Expected);
  }
  EXPECT_EQ(DefaultHeadingText(nullptr, 0, 1, 2), "Indkomstopgørelse for 2009") << "no master data, no suffix";
}

TEST_F(PrintDefSpec, ShadesAndTheGraphicFlag) {
  EXPECT_EQ(GreyShade(0), 0xFFFFFF);
  EXPECT_EQ(GreyShade(50), 0x808080) << "255 - 127";
  EXPECT_EQ(GreyShade(100), 0);
  EXPECT_EQ(GreyShade(110), 0) << "a shade setting beyond the scale is black, not a broken colour";
  EXPECT_EQ(GreyShade(-10), 0xFFFFFF);
  Setting<TIntegerSetting>("BaggrundExAar", 5);
  Setting<TBooleanSetting>("RasterExAar", true);
  EXPECT_EQ(LastYearShade(&Context), 0x808080);
  Setting<TBooleanSetting>("RasterExAar", false);
  EXPECT_EQ(LastYearShade(&Context), 0xFFFFFF);
  for (bool on : {true, false}) {
    Setting<TBooleanSetting>("Grafik", on);
    Context.GrafikOn = !on;
    EXPECT_EQ(ReadGrafik(&Context), on);
    EXPECT_EQ(Context.GrafikOn, on);
  }
  Setting<TBooleanSetting>("SpecFlytOverskrift", true);
  EXPECT_TRUE(IsSpecFlytOverskrift(&Context));
  EXPECT_FALSE(IsAdskilKolonner(&Context)) << "a setting the container lacks takes its default";
  Setting<TStringSetting>("SpecMaksimerTekst", std::string("1"));
  EXPECT_THROW(IsSpecMaksimerTekst(&Context), Exception) << "a setting of another kind";
}

// ---- statement codes ----

TOpgKodeKilde Kilde() {
  TOpgKodeKilde k;
  k.Enlig = false;
  k.Navn = {"Anders And", "Andersine And"};
  k.CprNr = {"0101701234", "0202702345"};
  k.Adresse = {"Paradisæblevej 111", "Andebyvej 2"};
  k.By = {"Andeby", "Gåserød"};
  k.PostNr = {1234, 5678};
  k.Skattekommune = {"Andeby Kommune", "Gåserød Kommune"};
  k.Telefon = {"11111111", "22222222"};
  k.RevisorNavn = {"Revisor Rap", "Revisor Bog"};
  k.RevisorTitel = {"Statsaut.", "Reg."};
  k.FirmaNavn = "Revisionsfirmaet";
  k.FirmaAdresse = "Torvet 1";
  k.FirmaPostBy = "9999 Byen";
  k.KundeNummer = "10002";
  k.Virksomheder[0].SeNr = "11223344";
  k.Virksomheder[2].SeNr = "55667788";
  k.Virksomheder[2].VirkNavn = "Andersines Blomster";
  return k;
}

TEST_F(PrintDefSpec, TheStatementCodes) {
  const TOpgKodeKilde kilde = Kilde();
  Context.KodeKilde = &kilde;
  struct Case {
    uint8_t Person;
    const char* Text;
    const char* Expected;
  };
  const Case cases[] = {
      {0, "%NAVN%", "Anders And og Andersine And"},
      {0, "%CPRNR%", "010170-1234 - 020270-2345"},
      {1, "%NAVN%/%CPRNR%", "Anders And/010170-1234"},
      {2, "%NAVN% %CPRNR2%", "Andersine And 020270-2345"},
      {2, "%ADRESSE%|%ADRESSE1%", "Andebyvej 2|Paradisæblevej 111"},
      {0, "%ADRESSE%|%POSTBY%|%BY%|%POSTNR%", "Paradisæblevej 111|1234 Andeby|Andeby|1234"},
      {2, "%POSTBY%|%POSTBY1%|%SKATTEKOMMUNE%|%TELEFON%", "5678 Gåserød|1234 Andeby|Gåserød Kommune|22222222"},
      {1, "%DETTEAAR% %SIDSTEAAR% %NAESTEAAR%", "2009 2008 2010"},
      {1, "%KUNDENUMMER% %REVFIRNAVN%, %REVFIRADR%, %REVFIRPOSTBY%", "10002 Revisionsfirmaet, Torvet 1, 9999 Byen"},
      {1, "%REVISOR1NAVN% %REVISOR2TITEL%", "Revisor Rap Reg."},
      {1, "%SENR1% %SENRP1%/%SENRP2% %VIRKNAVNP2%", "11223344 /55667788 Andersines Blomster"},
      {1, "%SPECNR% %SPECTEKST%", "*SPECNR* *SPECTEKST*"},
      {1, "%navn%", "%navn%"},
  };
  TLeafObj item;
  item.SetRoot(&Root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Root.SetPerson(c.Person);
    EXPECT_EQ(item.ExpandCodes(c.Text), c.Expected);
  }
  TKodeParser parser;
  TRootNodeObj::FillKodeParser(0, parser, &kilde);
  TKodeList& koder = parser.Koder();
  ASSERT_EQ(koder.GetCount(), 70);
  EXPECT_EQ(koder.GetKode(0)->GetName(), "Navn");
  EXPECT_EQ(koder.GetKode(27)->GetKodeText(), "%TELEFON2%");
  EXPECT_EQ(koder.GetKode(28)->GetName(), "CVR/SE-nr. virksomhed 1");
  EXPECT_EQ(koder.GetKode(30)->GetKodeText(), "%SENRP2%");
  EXPECT_EQ(koder.GetKode(60)->GetName(), "Revisors postnr. og by, første virksomhed person 2");
  EXPECT_EQ(koder.GetKode(69)->GetKodeText(), "%SPECTEKST%");
  // A single customer's joined codes hold person 1; without a source every value is empty.
  TOpgKodeKilde enlig = kilde;
  enlig.Enlig = true;
  Context.KodeKilde = &enlig;
  Root.SetPerson(0);
  EXPECT_EQ(item.ExpandCodes("%NAVN%/%CPRNR%"), "Anders And/010170-1234");
  Context.KodeKilde = nullptr;
  Root.SetPerson(0);
  EXPECT_EQ(item.ExpandCodes("[%NAVN%][%POSTBY%][%SENRP2%][%DETTEAAR%]"), "[][][][2009]");
  EXPECT_EQ(Root.KodeParser->Koder().GetCount(), 70);
}

// ---- specification headings ----

TEST_F(PrintDefSpec, TheHeadingLayoutIsDefinedOnce) {
  Context.SpecNrWidth = 1.0;
  Context.Zazizezoz = true;
  TTestSpec spec(1, true, &Context, false);
  EXPECT_EQ(Context.SpecNrWidth, 1.5) << "Zazizezoz widens the number column";
  Context.GrafikOn = true;
  Setting<TStringSetting>("HeaderTypo", std::string("Type-2"));
  Setting<TBooleanSetting>("SpecMaksimerTekst", true);
  EXPECT_FALSE(spec.DefineHeadingSection(1)) << "the base has only the heading";
  EXPECT_TRUE(spec.DefineHeadingSection(0));
  EXPECT_TRUE(spec.DefineHeadingSection(0));
  ASSERT_EQ(spec.Document->SectionDefs.GetCount(), 1);
  EXPECT_EQ(HiPrintListing(*spec.Document), "def SpecOverskrift cells=2 height=0.60 widths=1.50,4.00*\n");
  const TSectionDef& def = *spec.Document->FindSectionDef("SpecOverskrift");
  EXPECT_EQ(def.CellJusts, (std::vector<uint8_t>{0, 0}));
  // Framed whole under graphic print: the text cell too, also where the number cell is hidden.
  for (const auto* lines : {&def.TopLines, &def.BotLines, &def.LeftLines, &def.RightLines})
    EXPECT_EQ(*lines, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(def.Fonts[0].Style, TFontDesc::fsBold);
  for (const char* bad : {"Type-3", "Type-5", ""}) {
    SCOPED_TRACE(bad);
    TTestSpec other(1, true, &Context, false);
    Setting<TStringSetting>("HeaderTypo", std::string(bad));
    try {
      other.DefineHeadingSection(0);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Ugyldig liniedefinition");
    }
  }
}

TEST_F(PrintDefSpec, SpecificationFonts) {
  Setting<TStringSetting>("GenerelFont", std::string("Generel"));
  Setting<TStringSetting>("GenerelStr", std::string("8"));
  Setting<TStringSetting>("BilFont", std::string("Bil"));
  Setting<TStringSetting>("BilStr", std::string("abc"));
  Setting<TStringSetting>("BilColHeaderFont", std::string("BilCol"));
  Setting<TStringSetting>("BilColHeaderStr", std::string("9"));
  Setting<TStringSetting>("SpecFont", std::string("Spec"));
  Setting<TStringSetting>("SpecStr", std::string("11"));
  Setting<TStringSetting>("SpecGenFont", std::string("SpecGen"));
  Setting<TStringSetting>("SpecGenStr", std::string("12"));
  Setting<TStringSetting>("HeaderFont", std::string("Header"));
  Setting<TStringSetting>("HeaderStr", std::string("14"));
  Setting<TStringSetting>("ColHeaderFont", std::string("ColHeader"));
  Setting<TStringSetting>("ColHeaderStr", std::string("7"));
  struct Case {
    bool General;
    uint8_t LineType, FontKind;
    const char* Name;
    int32_t Size;
  };
  const Case cases[] = {
      {true, 3, 4, "Generel", 8},     {false, 3, 4, "Bil", 10},       {false, 21, 4, "BilCol", 9},
      {false, 3, 5, "Spec", 11},      {false, 3, 9, "Spec", 11},      {false, 21, 7, "Spec", 11},
      {false, 3, 10, "SpecGen", 12},  {false, 3, 0, "SpecGen", 12},   {true, 0, 4, "Header", 14},
      {false, 0, 5, "Header", 14},    {false, 2, 5, "ColHeader", 7},  {false, 36, 10, "ColHeader", 7},
      {true, 2, 0, "ColHeader", 7},
  };
  TTestSpec spec(1, true, &Context, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.General) + "/" + std::to_string(c.LineType) + "/" + std::to_string(c.FontKind));
    TFontDesc font;
    font.Style = TFontDesc::fsItalic;
    spec.SetSpecFont(font, c.General, c.LineType, c.FontKind);
    EXPECT_EQ(font.Name, c.Name);
    EXPECT_EQ(font.GetSize(), c.Size);
    EXPECT_EQ(font.Style, 0);
  }
}

TEST_F(PrintDefSpec, CopyingIntoADocumentAddsOnlyWhatItLacks) {
  TTestSpec spec(1, true, &Context, false);
  spec.DefineHeadingSection(0);
  spec.Document->AddSection(sk_Body, "SpecOverskrift", {"1", "Nordea"});
  spec.Document->AddSection(sk_Body, "SpecOverskrift", {"2", "Danske Bank"});
  // The first body section of a document brings its leading gap.
  EXPECT_EQ(spec.GetSectionCount(), 3);
  THiPrintNT target;
  target.AddSectionDef("SpecOverskrift", 1, 9.0, {9.0}, {0}, {TFontDesc{}}, {false}, {0}, {0}, {0}, {0});
  spec.CopyToDocument(target);
  EXPECT_EQ(HiPrintListing(target),
            "def SpecOverskrift cells=1 height=9.00 widths=9.00\n"
            "body blank 0.01\n"
            "body SpecOverskrift 1|Nordea\n"
            "body SpecOverskrift 2|Danske Bank\n");
  THiPrintNT empty;
  spec.CopyToDocument(empty);
  EXPECT_EQ(empty.SectionDefs.GetCount(), 1);
  EXPECT_EQ(empty.BodySections.GetCount(), 3);
}

TEST_F(PrintDefSpec, TheHeadingAboveAllSpecifications) {
  {
    SCOPED_TRACE("a missing layout is named and nothing prints");
    THiPrintNT doc;
    Root.SpecObj->LineDef->SetNames({"OVERSKRIFTTYPE1", "UKENDT"});
    EXPECT_FALSE(Root.SpecObj->Print(doc, nullptr, true));
    EXPECT_EQ(Script->Messages,
              std::vector<std::string>{"Specifikationer : Liniedefinitionen \"UKENDT\" er ikke defineret"});
    EXPECT_EQ(doc.BodySections.GetCount(), 0);
    Root.SpecObj->LineDef->SetNames({"OVERSKRIFTTYPE1"});
  }
  for (bool exYear : {true, false}) {
    SCOPED_TRACE(exYear);
    Root.ExYear = exYear;
    THiPrintNT doc;
    EXPECT_FALSE(Root.SpecObj->Print(doc, nullptr, false));
    EXPECT_EQ(doc.BodySections.GetCount(), 0) << "a dry run adds nothing";
    Root.SpecObj->Print(doc, nullptr, true);
    std::string listing = HiPrintListing(doc);
    listing = listing.substr(listing.find("body"));
    EXPECT_EQ(listing, exYear ? "body blank 0.01\n"
                                "body OVERSKRIFTTYPE1_YES Specifikationer||||\n"
                                "body OVERSKRIFTTYPE1_YES Specifikationer|||| heading0 target=2\n"
                              : "body blank 0.01\n"
                                "body OVERSKRIFTTYPE1_NO Specifikationer|||\n"
                                "body OVERSKRIFTTYPE1_NO Specifikationer||| heading0 target=2\n");
  }
  Root.ExYear = true;
  THiPrintNT doc;
  doc.AddSectionDef("UDSKRIFTOVER1VENSTRE", 1, 0.5, {17.0}, {0}, {TFontDesc{}}, {false}, {0}, {0}, {0}, {0});
  Root.SpecObj->OwnTexts = true;
  Root.SpecObj->SetTextAt(0, "  Noter %NAVN1%");
  Root.SpecObj->SetTextAt(4, "Sidste år");
  Setting<TBooleanSetting>("OverEgenLinie", true);
  const TOpgKodeKilde kilde = Kilde();
  Context.KodeKilde = &kilde;
  Root.SetPerson(1);
  Root.SpecObj->Print(doc, nullptr, true);
  EXPECT_EQ(doc.KolonneTekst2, "Sidste år");
  std::string listing = HiPrintListing(doc);
  EXPECT_EQ(listing.substr(listing.find("body")),
            "body blank 0.01\n"
            "body UDSKRIFTOVER1VENSTRE Noter Anders And\n"
            "body blank 2.00\n"
            "body UDSKRIFTOVER1VENSTRE Noter Anders And heading1 target=2\n"
            "body blank 2.00 heading3 target=2\n");
}

TEST_F(PrintDefSpec, TheStandardHeadingsFillTheSpecificationsTexts) {
  Root.SpecObj2->LineDef->SetNames({});
  THiPrintNT doc;
  doc.SpecNrTekst = "3";
  doc.SpecTekst = "Renteindtægter pengeinstitutter";
  doc.DetteAarTekst = "x";
  doc.SidsteAarTekst = "";
  Root.SpecObj2->Print(doc, nullptr, true);
  EXPECT_EQ(doc.SpecNrTekst, "3");
  EXPECT_EQ(doc.SpecTekst, "Renteindtægter pengeinstitutter");
  EXPECT_EQ(doc.DetteAarTekst, "2009");
  EXPECT_EQ(doc.SidsteAarTekst, "") << "a blank heading stays blank";
  // Own texts of the standard heading reach the wealth statement's heading for columns 1 to 3,
  // its own texts take the year columns.
  Root.SpecObj2->OwnTexts = true;
  Root.SpecObj2->SetTextAt(0, "Note *SPECNR*");
  Root.SpecObj2->SetTextAt(1, " *SPECTEKST* %DETTEAAR%");
  Root.SpecObj2->SetTextAt(3, "I år");
  Root.SpecObj3->OwnTexts = true;
  for (int i = 0; i < 5; ++i) Root.SpecObj3->SetTextAt(i, "eget " + std::to_string(i));
  THiPrintNT wealth;
  wealth.SpecNrTekst = "4";
  wealth.SpecTekst = "Bankindestående";
  wealth.DetteAarTekst = wealth.SidsteAarTekst = "-";
  Root.SpecObj3->Print(wealth, nullptr, true);
  EXPECT_EQ(wealth.SpecNrTekst, "Note 4");
  EXPECT_EQ(wealth.SpecTekst, "Bankindestående 2009");
  EXPECT_EQ(wealth.DetteAarTekst, "eget 3");
  EXPECT_EQ(wealth.SidsteAarTekst, "eget 4");
  EXPECT_TRUE(Script->Messages.empty());
}

// ---- the list of specifications ----

TEST_F(PrintDefSpec, TheNoteListNumbersFillsAndPrintsItsSpecifications) {
  auto& kai = dynamic_cast<TIndKaINodeObj&>(*Root.IndOpg->FindIndOpgNode(1));
  auto& bank = *dynamic_cast<TBaseNodeObj*>(kai.FindLeaf(3)->Children->GetItem(1));
  bank.AddLine("Nordea", 100, 0);
  bank.AddLine("Tom konto", 0, 0);
  bank.AddLine("Gammel konto", 0, 50);
  bank.CalcSum();
  Root.LinkRoot(&Context);
  Root.LinkParents();
  Setting<TBooleanSetting>("NoZero", true);
  Root.SpecObj2->LineDef->SetNames({});
  TNoteListObj notes;
  notes.Context = &Context;
  notes.DefaultPerson = 0;
  notes.Person = 1;
  EXPECT_EQ(notes.FindSpec("Ukendt"), -2);
  EXPECT_EQ(notes.FindSpec("Renteindtægter pengeinstitutter"), -1);
  EXPECT_EQ(notes.AddSpec("Renteindtægter pengeinstitutter", bank, true), 1);
  EXPECT_EQ(notes.FindSpec("Renteindtægter pengeinstitutter"), 1);
  const auto& spec = static_cast<const TTestSpec&>(*notes.GetSpec(0));
  EXPECT_EQ(spec.Root, &Root);
  EXPECT_EQ(spec.Person, 0) << "not kept per person: the printout's person";
  EXPECT_EQ(spec.Lines, (std::vector<std::string>{"text 0|1|Renteindtægter pengeinstitutter", "text 2|2009|2008",
                                                  "amount 3|Nordea|100|0", "amount 3|Gammel konto|0|50",
                                                  "amount 4|Renteindtægter pengeinstitutter|100|50"}));
  // A specification kept per person is found only for its person.
  auto& zedi = *dynamic_cast<TBaseNodeObj*>(
      dynamic_cast<TKapIndZediNodeObj&>(*dynamic_cast<TKapIndNodeObj&>(*Root.KapFor->FindKapForNode(3)).FindLeaf(1))
          .FindLeaf(0));
  EXPECT_EQ(notes.AddSpec("Anders And", zedi, true), 2);
  EXPECT_EQ(notes.GetSpec(1)->Person, 1);
  notes.Person = 2;
  EXPECT_EQ(notes.FindSpec("Anders And"), -1);
  // Without content the entry goes again.
  Factory.FillGives = false;
  EXPECT_EQ(notes.AddSpec("Andersine And", zedi, true), -1);
  EXPECT_EQ(notes.Count(), 2);
  auto copy = notes.CreateCopy();
  EXPECT_TRUE(copy->IsEqual(&notes));

  THiPrintNT out;
  notes.PrintSpecs(out);
  std::string listing = HiPrintListing(out);
  EXPECT_EQ(listing.substr(listing.find("body")),
            "body blank 0.10 marks=1 target=2\n"
            "body blank 0.01\n"
            "body SpecOverskrift 1|Renteindtægter pengeinstitutter\n"
            "body blank 0.90 marks=0 target=2\n"
            "body blank 0.10 marks=1 target=2\n"
            "body blank 0.01\n"
            "body SpecOverskrift 2|Anders And\n"
            "body blank 0.10 marks=0 target=2\n");
}

// The specification of a group with the heading lines moved and the Zazizezoz underline.
TEST_F(PrintDefSpec, AGroupFillsAStandardSpecification) {
  Setting<TBooleanSetting>("NoZero", false);
  Setting<TBooleanSetting>("SpecFlytOverskrift", true);
  Context.Zazizezoz = true;
  auto& kai = dynamic_cast<TIndKaINodeObj&>(*Root.IndOpg->FindIndOpgNode(1));
  auto& group = *kai.FindLeaf(6);
  group.AddLine("Udbytte", 0, 0);
  group.AddLine("Gevinst", 12.5, 0);
  group.CalcSum();
  Root.LinkRoot(&Context);
  Root.LinkParents();
  Root.SpecObj2->LineDef->SetNames({});
  TTestSpec spec(1, false, &Context, false);
  spec.Root = &Root;
  spec.Variant = 7;
  group.AddToSpec(spec);
  EXPECT_EQ(spec.Lines, (std::vector<std::string>{"text 2|2009|2008", "text 0|7|Anden kapitalindkomst",
                                                  "amount 3|Udbytte|0|0", "amount 3|Gevinst|13|0",
                                                  "amount 1||13|0", "amount 4|Anden kapitalindkomst|13|0"}));
  TBaseSpecObj other(1, &Context);
  group.AddToSpec(other);  // not a standard specification: nothing
  EXPECT_EQ(other.GetSectionCount(), 0);
}

}  // namespace
