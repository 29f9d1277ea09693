// Printing the statements: the statement output over a couple's accounts and a fixture
// computation, "Udskriftsvalg" with its lists, options and output buttons, "Vis udskrift", and
// the margins and fonts dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cctype>
#include <fstream>

#include "accounts/core/bank.h"
#include "accounts/core/opgnoder.h"
#include "accounts/core/rootnode.h"
#include "accounts/core/prsettings.h"
#include "accounts/core/settings.h"
#include "accounts/ufontprn.h"
#include "accounts/umargins.h"
#include "accounts/uprint.h"
#include "accounts/uudfinal.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "common/hiprintlisting.h"
#include "common/pdftools.h"
#include "prmodulfixture.h"
#include "print/ui/tqprint.h"

namespace {

template <class Rec>
Rec& UdPost(std::unique_ptr<TObjList>& list) {
  if (list->GetCount() == 0) list->Add(new Rec);
  auto* r = new Rec;
  list->Add(r);
  return *r;
}

std::vector<std::string> UdTexts(const QListWidget& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i)->text().toStdString());
  return r;
}

// Every group of the tree numbers its lines as a specification.
void SpecifyAll(TLeafObj& item) {
  auto* node = dynamic_cast<TBaseNodeObj*>(&item);
  if (!node) return;
  if (node->Kind == lkGroup) node->SpecLimit = 0;
  if (node->LineTemplate) {
    node->LineTemplate->SpecLimit = 0;
    SpecifyAll(*node->LineTemplate);
  }
  for (int32_t i = 0; i < node->ChildCount(); ++i) SpecifyAll(*node->GetChild(i));
}

// A couple with a bank account each and one together, a customer text and a computation the
// channel answers with, counting the requests.
class PrintOutput : public PRModulTest {
public:
  void SetUp() override {
    PRModulTest::SetUp();
    MakeKunde();
    Open();
    TPRKundeSession& s = Form->PR;
    if (s.Settings.List.empty()) CreatePRSettings(s);
    Bank("Danske Bank", 10000, 12000, 100);
    Bank("Nordea", 5000, 7000, 50, 0);
    Kanal->VedSend = [this](TTestKanal& k, uint32_t) {
      ++Requests;
      WriteResult([](TSkPrRecord&) {});
      k.Svar(cBeregningBesked, 356);
    };
  }
  TBankMlmObj& Bank(const std::string& text, double primo, double ultimo, double rente, uint8_t share = 100) {
    auto& b = UdPost<TBankMlmObj>(Form->PR.Kunde().BankKonti);
    b.AndelPerson1 = share;
    b.SetTekst(text);
    b.SetKontoNr("K" + text);
    b.SetSaldo(2, primo);
    b.SetSaldo(1, ultimo);
    b.SetNettorente(1, rente);
    return b;
  }
  void KundeTekst(const std::string& name, const std::string& rtf) {
    auto& list = Form->PR.Kunde().KundeTekster;
    if (!list) list = std::make_unique<TObjStringList>();
    list->AddObject(name, new TObjString(rtf));
  }
  std::unique_ptr<TfUdFinal> Output(bool specs = true) {
    if (!Layouts) {
      Layouts = std::make_unique<TPRLayoutStore>(Form->PR);
      Layouts->Store.BuildSectionDefs();
    }
    auto out = std::make_unique<TfUdFinal>(Form->PR, *Layouts, TQPrinter(), Form->SettingsFolder, specs);
    out->RequestSkatteberegning = [this] { return Form->RequestSkatteberegning(); };
    return out;
  }
  // Definitions that number every group, named by settings that hold a folder.
  void SpecifiedDefinitions() {
    fs::create_directories(Dir.File("program/PrintDef"));
    TRootNodeObj def;
    SpecifyAll(*def.IndOpg);
    SpecifyAll(*def.ForOpg);
    SpecifyAll(*def.KapFor);
    ASSERT_TRUE(WritePrintDef(Dir.File("program/PrintDef/alle.PR"), def));
    for (const char* name : {"DefaultIndName", "DefaultForName", "DefaultKapName"})
      SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting(name)).SetValue("C:\\andet\\sted\\alle.PR");
  }
  int Requests = 0;
  std::unique_ptr<TPRLayoutStore> Layouts;
};

// The order of a printout: the statements' titles, the specifications' heading and notes, and
// the texts' paragraphs ("TEKST ...").
std::vector<std::string> Sequence(const THiPrintNT& hi) {
  std::vector<std::string> r;
  for (int32_t i = 0; i < hi.BodySections.GetCount(); ++i) {
    const auto* s = dynamic_cast<const TSection*>(hi.BodySections.GetItem(i));
    if (!s || s->IsHeading) continue;
    const std::string first = s->CellTexts.GetString(0);
    if (s->SectionDefName.rfind("OVERSKRIFTTYPE1", 0) == 0 || first.rfind("Specifikationer", 0) == 0 ||
        first.rfind("TEKST", 0) == 0)
      r.push_back(first);
  }
  return r;
}

// The lines whose note cell holds a number, as "text:number".
std::vector<std::string> Numbered(const THiPrintNT& hi) {
  std::vector<std::string> r;
  for (int32_t i = 0; i < hi.BodySections.GetCount(); ++i) {
    const auto* s = dynamic_cast<const TSection*>(hi.BodySections.GetItem(i));
    if (s && !s->IsHeading && s->CellTexts.GetCount() > 1 && !s->CellTexts.GetString(1).empty() &&
        std::isdigit(static_cast<unsigned char>(s->CellTexts.GetString(1)[0])))
      r.push_back(s->CellTexts.GetString(0) + ":" + s->CellTexts.GetString(1));
  }
  return r;
}

TEST(PrintOutputRules, PersonModeLastStatementAndTheRTFEscapes) {
  struct Mode {
    TPersonChoice Ind, Formue, Kap;
    uint8_t Expected;
  };
  const Mode modes[] = {
      {{0, 1, 0}, {}, {}, 1},           {{0, 0, 1}, {}, {}, 2},          {{}, {1, 0, 0}, {}, 0},
      {{0, 1, 0}, {0, 0, 1}, {}, 0},    {{}, {}, {0, 0, 1}, 2},          {{}, {}, {}, 1},
      {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, 1}, {{}, {}, {1, 0, 0}, 0}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(::testing::PrintToString(m.Ind) + ::testing::PrintToString(m.Formue) + ::testing::PrintToString(m.Kap));
    EXPECT_EQ(GetPersonMode(m.Ind, m.Formue, m.Kap), m.Expected);
  }
  EXPECT_EQ(ParserPerson(0), 0);
  EXPECT_EQ(ParserPerson(2), 2);

  const std::string f1 = "Formueopgørelse - Person 1", i1 = "Indkomstopgørelse - Person 1",
                    kf = "Kapitalforklaring - Fælles", jf = "Indkomstopgørelse - Fælles";
  struct Last {
    std::vector<std::string> List;
    std::string Title;
    bool Expected;
  };
  const Last lasts[] = {{{f1, "Forside", i1}, f1, false}, {{f1, "Forside", i1}, i1, true},
                        {{f1, i1, "Forside"}, i1, true},  {{f1, i1, f1}, f1, false},
                        {{i1, f1, i1}, f1, true},
                        {{f1, jf}, f1, false},            {{f1}, kf, false},
                        {{kf, "a", "b"}, kf, true}};
  for (const Last& l : lasts) {
    SCOPED_TRACE(l.Title + " in " + ::testing::PrintToString(l.List));
    EXPECT_EQ(IsLastStatement(l.Title, l.List), l.Expected);
  }

  EXPECT_EQ(DanishToRTF("Søren Åberg Ææ øå"), "S\\'f8ren \\'c5berg \\'c6\\'e6 \\'f8\\'e5");
  EXPECT_EQ(DanishToRTF("Ø {x} \\ é €"), "\\'d8 \\{x\\} \\\\ \\'e9 \\'80");
  EXPECT_EQ(TextPartFileName("/ud", "Brev/2009"), "/ud/Brev_2009.rtf");
  EXPECT_EQ(TextPartFileName("/ud/", "Forside"), "/ud/Forside.rtf");
}

TEST_F(PrintOutput, TheStatementsPrintInTheFixedOrderWithTheirSpecificationsAndTheTextsBetween) {
  SpecifiedDefinitions();
  KundeTekst("Forside", "{\\rtf1\\ansi TEKST Forside\\par}");
  KundeTekst("Bagside", "{\\rtf1\\ansi TEKST Bagside\\par}");
  struct Case {
    const char* Name;
    std::vector<std::string> List;  // empty: no list
    std::vector<std::string> Sequence;
  };
  const std::string fFaelles = "Formueopgørelse for 2009", f1 = "Formueopgørelse for 2009_Anne Hansen",
                    i1 = "Indkomstopgørelse for 2009_Anne Hansen", specs = "Specifikationer";
  const Case cases[] = {
      {"a statement named twice prints once, at its first entry",
       {"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 1", "Indkomstopgørelse - Person 1"},
       {i1, f1, specs}},
      {"texts after the last statement come after the specifications",
       {"Forside", "Formueopgørelse - Fælles", "Indkomstopgørelse - Person 1", "Bagside"},
       {"TEKST Forside", fFaelles, i1, specs, "TEKST Bagside"}},
      {"no list: the fixed order, no specifications, no text", {}, {i1, fFaelles, f1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto out = Output();
    TPersonChoice ind{}, formue{}, kap{};
    bool built = false;
    if (c.List.empty()) {
      ind[1] = formue[0] = formue[1] = true;
      built = out->BuildDocument(nullptr, true, ind, formue, kap);
    } else {
      GetChoices(Form->PR, c.List, ind, formue, kap);
      built = out->BuildDocument(&c.List, true, ind, formue, kap);
    }
    EXPECT_TRUE(built) << ::testing::PrintToString(Prompt->Messages);
    std::vector<std::string> seq = Sequence(out->HiPrintNT);
    // The specifications' heading names the persons; only its word matters here.
    for (std::string& s : seq)
      if (s.rfind(specs, 0) == 0) s = specs;
    EXPECT_EQ(seq, c.Sequence);
  }
  EXPECT_EQ(Requests, 3) << "one computation per build";
}

TEST_F(PrintOutput, AJointStatementTakesThePersonsSpecificationsAndTheJointCapitalAccountOneComputation) {
  SpecifiedDefinitions();
  auto out = Output();
  const std::vector<std::string> list = {"Formueopgørelse - Fælles", "Formueopgørelse - Person 1"};
  TPersonChoice ind{}, formue{}, kap{};
  GetChoices(Form->PR, list, ind, formue, kap);
  ASSERT_TRUE(out->BuildDocument(&list, true, ind, formue, kap)) << ::testing::PrintToString(Prompt->Messages);
  // Only the joint statement's bank lines carry the note's number, and the note comes once.
  EXPECT_EQ(Numbered(out->HiPrintNT), (std::vector<std::string>{"Danske Bank:1", "Nordea:1"}));
  const std::string listing = HiPrintListing(out->HiPrintNT);
  EXPECT_NE(listing.find("body SpecOverskrift 1|Bankindestående"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("SpecOverskrift 2"), std::string::npos) << listing;

  Requests = 0;
  auto kapital = Output();
  const std::vector<std::string> alone = {"Kapitalforklaring - Fælles"};
  GetChoices(Form->PR, alone, ind, formue, kap);
  EXPECT_TRUE(kapital->BuildDocument(&alone, true, ind, formue, kap)) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(Requests, 1);
  EXPECT_EQ(Sequence(kapital->HiPrintNT).front().rfind("Kapitalforklaring", 0), 0u);
}

TEST_F(PrintOutput, AnUnreadableDefinitionIsToldAndTheDefaultTreeUsed) {
  fs::create_directories(Dir.File("program/PrintDef"));
  WriteFileBytes(Dir.File("program/PrintDef/skadet.PR"), "ikke en udskriftdefinition");
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("DefaultIndName")).SetValue("/et/andet/sted/skadet.PR");
  auto out = Output();
  std::unique_ptr<TRootNodeObj> root = out->LoadPrintDefinition(0);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(Told("Fejl under læsning af udskriftdefinition for indkomstopgørelse.\rNy udskriftdefinition bruges."))
      << ::testing::PrintToString(Prompt->Messages);
  EXPECT_TRUE(root->IsEqual(std::make_unique<TRootNodeObj>().get()));
  // A missing file gives the default tree without a word.
  Prompt->Messages.clear();
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("DefaultForName")).SetValue("mangler.PR");
  EXPECT_NE(out->LoadPrintDefinition(1), nullptr);
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(PrintOutput, MaksimerTekstHidesTheThirdCellOnlyWhenNoLineFillsIt) {
  SettingAs<TBooleanSetting>(*Form->PR.Settings.FindSetting("MaksimerTekst")).SetValue(true);
  struct Case {
    std::vector<std::string> List;
    bool Hidden;
  };
  // A person's statement has one bank line (its amount in the sum cell); the joint one two, whose
  // amounts fill the third cell.
  const Case cases[] = {{{"Formueopgørelse - Person 1"}, true}, {{"Formueopgørelse - Fælles"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.List[0]);
    auto out = Output();
    TPersonChoice ind{}, formue{}, kap{};
    GetChoices(Form->PR, c.List, ind, formue, kap);
    ASSERT_TRUE(out->BuildDocument(&c.List, true, ind, formue, kap));
    out->ApplyMaksimerTekst();
    const TSectionDef* def = out->HiPrintNT.FindSectionDef("NORMTYPE_YES");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->IsHidden(2), c.Hidden);
  }
}

}  // namespace
