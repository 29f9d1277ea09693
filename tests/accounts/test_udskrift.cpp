// Printing the statements: the statement output over a couple's accounts and a fixture
// computation, "Udskriftsvalg" with its lists, options and output buttons, "Vis udskrift", and
// the margins and fonts dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/settings/principvalg.h"
#include "accounts/printouts/wordcontrol.h"
#include "accounts/output/ufontprn.h"
#include "accounts/output/umargins.h"
#include "accounts/output/uprint.h"
#include "accounts/output/uudbilag.h"
#include "accounts/output/uudfinal.h"
#include "base/clock.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/progpaths.h"
#include "kit/windows/upopup.h"
#include "tests/accounts/core/posttestutil.h"
#include "common/freedwindows.h"
#include "common/hiprintlisting.h"
#include "common/officeconvert.h"
#include "common/officedesktop.h"
#include "common/pdffilsvar.h"
#include "common/pdftools.h"
#include "accounts/shell/prdialoger.h"
#include "common/printdialogsvar.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/prtview.h"
#include "prformfixture.h"
#include "prmodulfixture.h"
#include "print/prthefo.h"
#include "kit/printer/tqprint.h"
#include "kit/windows/ctqbtn.h"
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QPrinter>

namespace {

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
    auto& b = NyPost<TBankMlmObj>(Form->PR.Kunde().BankKonti);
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

// Without opening equity or regulations the capital explanation does not start with a subtotal of
// nothing; with them the subtotal stands under its lines.
TEST_F(PrintOutput, TheCapitalExplanationPrintsNoSubtotalOverNothing) {
  for (const bool primo : {false, true}) {
    SCOPED_TRACE(primo ? "opening equity" : "none");
    Form->PR.Kunde().BankKonti = std::make_unique<TObjList>();
    Bank("Danske Bank", primo ? 10000 : 0, 12000, 100);
    auto out = Output();
    const std::vector<std::string> list = {"Kapitalforklaring - Fælles"};
    TPersonChoice ind{}, formue{}, kap{};
    GetChoices(Form->PR, list, ind, formue, kap);
    ASSERT_TRUE(out->BuildDocument(&list, true, ind, formue, kap)) << ::testing::PrintToString(Prompt->Messages);
    bool subtotal = false;
    for (const auto& line : out->PrintedLines())
      if (!line.empty() && line[0] == "Subtotal") subtotal = true;
    EXPECT_EQ(subtotal, primo) << HiPrintListing(out->HiPrintNT);
  }
}

// Last year's column of the capital explanations: without last year's file it is made up (the
// banks' balances of last year stand there as if deposited in it), so no page prints it; carried
// from last year's file, every page does. The report's statements are these printed lines.
TEST_F(PrintOutput, NoCapitalExplanationPagePrintsALastYearNotCarriedFromLastYearsFile) {
  const std::vector<std::string> list = {"Kapitalforklaring - Fælles", "Kapitalforklaring - Person 1",
                                         "Kapitalforklaring - Person 2"};
  for (const bool overfoert : {false, true}) {
    SCOPED_TRACE(overfoert ? "carried" : "not carried");
    Form->PR.Kunde().OverfoertFraVersion = overfoert ? 180 : 0;
    auto out = Output();
    TPersonChoice ind{}, formue{}, kap{};
    GetChoices(Form->PR, list, ind, formue, kap);
    ASSERT_TRUE(out->BuildDocument(&list, true, ind, formue, kap)) << ::testing::PrintToString(Prompt->Messages);
    int titles = 0, withLastYear = 0, withoutLastYear = 0;
    for (int32_t i = 0; i < out->HiPrintNT.BodySections.GetCount(); ++i) {
      const auto* sec = dynamic_cast<const TSection*>(out->HiPrintNT.BodySections.GetItem(i));
      if (!sec || sec->IsHeading) continue;
      const std::string& name = sec->SectionDefName;
      if (sec->CellTexts.GetString(0).rfind("Kapitalforklaring", 0) == 0) ++titles;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, "_YES") == 0) ++withLastYear;
      if (name.size() > 3 && name.compare(name.size() - 3, 3, "_NO") == 0) ++withoutLastYear;
    }
    EXPECT_EQ(titles, 3);
    if (overfoert) {
      EXPECT_GT(withLastYear, 0);
      EXPECT_EQ(withoutLastYear, 0);
    } else {
      EXPECT_EQ(withLastYear, 0) << HiPrintListing(out->HiPrintNT);
      EXPECT_GT(withoutLastYear, 0);
      for (const auto& line : out->PrintedLines())
        for (const std::string& cell : line) EXPECT_NE(cell, "2008") << ::testing::PrintToString(line);
    }
  }
}

}  // namespace

namespace {

class PrintDialog : public PrintOutput {
public:
  void StandardText(const std::string& name, const std::string& rtf) {
    fs::create_directories(Dir.File("program/PrintDef/Tekster"));
    WriteFileBytes(Dir.File("program/PrintDef/Tekster/" + name + ".rtf"), rtf);
  }
  void Saved(std::initializer_list<const char*> names) {
    auto& valg = Form->PR.Kunde().UdskriftValg;
    if (!valg) valg = std::make_unique<TObjStringList>();
    valg->Clear(true);
    for (const char* n : names) valg->Add(n);
  }
  std::vector<std::string> SavedNow() const {
    std::vector<std::string> r;
    const TObjStringList& valg = *Form->PR.Kunde().UdskriftValg;
    for (int32_t i = 0; i < valg.GetCount(); ++i) r.push_back(valg.GetString(i));
    return r;
  }
  std::unique_ptr<TfPrintDlg> Dialog() {
    std::unique_ptr<TfPrintDlg> d(CreateForm<TfPrintDlg>(nullptr, Form->PR, Printer, Form->SettingsFolder));
    d->RequestSkatteberegning = [this] { return Form->RequestSkatteberegning(); };
    d->UseWordProcessor = [] { return false; };
    d->LoadLists();
    return d;
  }
  TTQPrinter Printer;
};

// The print dialog's own margins and fonts dialogs, the print dialog freed while each waits (the
// module's end): each goes with it, and the fonts' routine rebuilds nothing of the freed dialog.
TEST_F(PrintDialog, ItsOwnDialogsGoWithItWhenItIsFreedWhileTheyWait) {
  Saved({"Formueopgørelse - Person 1"});
  ExpectNoAnswerWhenFreedUnderTheDialog({
      {"the margins", [this] { return static_cast<QWidget*>(Dialog().release()); },
       [](QWidget* w) {
         static_cast<TfPrintDlg*>(w)->MargBtnClick();
         return std::string();
       }},
      {"the fonts", [this] { return static_cast<QWidget*>(Dialog().release()); },
       [](QWidget* w) {
         static_cast<TfPrintDlg*>(w)->FontBtnClick();
         return std::string();
       }},
  });
}

TEST_F(PrintDialog, TheListsComeFromTheSavedSelectionTheStatementsAndTheTexts) {
  StandardText("Forside", "{\\rtf1 Forside}");
  StandardText("Brev", "{\\rtf1 std brev}");
  KundeTekst("Brev", "{\\rtf1 kundens brev}");
  KundeTekst("Aftale", "{\\rtf1 aftale}");
  Saved({"Kapitalforklaring - Fælles", "Forside", "Væk", "Brev", "Indkomstopgørelse - Person 2"});
  auto d = Dialog();
  EXPECT_EQ(d->Caption(), "Udskriftsvalg");
  // A saved standard text gets its prefix; a name that is neither is dropped; the customer's
  // text wins over a standard text of its name.
  EXPECT_EQ(UdTexts(*d->ListPrint), (std::vector<std::string>{"Kapitalforklaring - Fælles", "STD-Forside", "Brev",
                                                               "Indkomstopgørelse - Person 2"}));
  EXPECT_EQ(UdTexts(*d->ListAll),
            (std::vector<std::string>{"Indkomstopgørelse - Person 1", "Formueopgørelse - Person 1",
                                      "Kapitalforklaring - Person 1", "Formueopgørelse - Person 2",
                                      "Kapitalforklaring - Person 2", "Formueopgørelse - Fælles", "Aftale"}));
  // ">" with entries 2 and 4 selected appends them in that order.
  d->ListAll->item(1)->setSelected(true);
  d->ListAll->item(3)->setSelected(true);
  d->AddSpd();
  const std::vector<std::string> chosen = UdTexts(*d->ListPrint);
  EXPECT_EQ(std::vector<std::string>(chosen.end() - 2, chosen.end()),
            (std::vector<std::string>{"Formueopgørelse - Person 1", "Formueopgørelse - Person 2"}));
  // An empty selection disables the three outputs.
  EXPECT_TRUE(d->UdskrivBtn->isEnabled());
  d->RemoveAllSpd();
  for (QPushButton* b : {d->UdskrivBtn, d->VisBtn, d->RTFBtn}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  d->ListAll->clearSelection();
  d->ListAll->item(d->ListAll->count() - 1)->setSelected(true);
  d->AddSpd();
  EXPECT_TRUE(d->RTFBtn->isEnabled());
  // The graphic print's note says what leaves it out, naming no program the desktop may lack.
  const auto* note = d->findChild<QLabel*>("lblGrafikNote");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text().toStdString(), "(Udskrives ikke ved udskrift gennem tekstbehandlingsprogrammet)");
  for (const QLabel* l : d->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("Microsoft")) << l->text().toStdString();
  // "Grafik" on disables the dot leaders.
  d->ChkGrafik->setChecked(false);
  EXPECT_TRUE(d->chkUdpunkt->isEnabled());
  d->ChkGrafik->setChecked(true);
  EXPECT_FALSE(d->chkUdpunkt->isEnabled());
  d->Options[0]->setChecked(false);
  const std::string last = UdTexts(*d->ListPrint).back();
  d.reset();
  // Closing stores the selection, standard texts without their prefix, and the options.
  EXPECT_EQ(SavedNow().back(), last.rfind("STD-", 0) == 0 ? last.substr(4) : last);
  EXPECT_FALSE(SettingAs<TBooleanSetting>(*Form->PR.Settings.FindSetting("Spec")).GetValue());
}

TEST_F(PrintDialog, ASingleIsOfferedThePerson1StatementsOnlyAndAGoneStandardTextIsDropped) {
  Form->PR.StamData.CivilSt = 2;
  StandardText("Forside", "{\\rtf1 Forside}");
  Saved({"Formueopgørelse - Fælles", "Indkomstopgørelse - Person 2", "Forside", "Slettet",
         "Indkomstopgørelse - Person 1"});
  auto d = Dialog();
  EXPECT_EQ(UdTexts(*d->ListPrint), (std::vector<std::string>{"STD-Forside", "Indkomstopgørelse - Person 1"}));
  EXPECT_EQ(UdTexts(*d->ListAll),
            (std::vector<std::string>{"Formueopgørelse - Person 1", "Kapitalforklaring - Person 1"}));
  TPersonChoice ind, formue, kap;
  GetChoices(Form->PR, {"Formueopgørelse - Fælles", "Indkomstopgørelse - Person 2", "Formueopgørelse - Person 1"},
             ind, formue, kap);
  EXPECT_EQ(ind, (TPersonChoice{false, false, false}));
  EXPECT_EQ(formue, (TPersonChoice{false, true, false}));
}

TEST_F(PrintDialog, TheWhatIsItMenuShowsTheTopicsOfTheGroupsButtonsAndBoxes) {
  KundeTekst("Aftale", "{\\rtf1 aftale}");
  Saved({"Formueopgørelse - Fælles", "Aftale"});
  auto d = Dialog();
  d->show();
  SaveScreenshot(d.get(), "udskriftsvalg");
  EXPECT_EQ(WhatsThisContext(d->grpType), 4401);
  EXPECT_EQ(WhatsThisContext(d->RTFBtn), 4402);
  EXPECT_EQ(WhatsThisContext(d->Options[0]), 4411);
  EXPECT_EQ(WhatsThisContext(d->ChkGrafik), 4403) << "the graphic boxes show their group's topic";
  EXPECT_EQ(d->HelpContext, 4400);
}

TEST_F(PrintDialog, ThePreviewListToldOfAnUnknownEntryStaysOpen) {
  KundeTekst("Aftale", "{\\rtf1\\ansi TEKST Aftale\\par}");
  auto out = Output();
  TfVisPrint v(nullptr, Form->PR, *out);
  v.UseWordProcessor = [] { return false; };
  v.Setup({"Indkomstopgørelse - Person 1", "Ukendt", "Aftale"});
  EXPECT_EQ(v.Caption(), "Vis udskrift");
  EXPECT_EQ(v.ListBox1->currentRow(), 0);
  v.ListBox1->setCurrentRow(1);
  v.VisBtnClick();
  EXPECT_TRUE(Told("Fejl i Vis udskrift: Ukendt er ikke en kendt udskrift"));
  EXPECT_EQ(v.ModalResult(), TModalResult::mrNone);
  v.ListBox1->setCurrentRow(2);
  v.VisBtnClick();
  EXPECT_EQ(v.ModalResult(), TModalResult::mrOk);
  EXPECT_EQ(UdTexts(*v.ListBox1), (std::vector<std::string>{"Aftale"}));
  EXPECT_EQ(Sequence(out->HiPrintNT), (std::vector<std::string>{"TEKST Aftale"}));
}

TEST_F(PrintDialog, TheMarginsKeepWhatIsNoNumberAndStoreNoNegativeValues) {
  auto setting = [this](const char* n) -> TIntegerSetting& {
    return SettingAs<TIntegerSetting>(*Form->PR.Settings.FindSetting(n));
  };
  setting("LeftMargin").SetValue(12);
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("WordProcessor")).SetValue("Wordpad");
  {
    Tfmargins m(nullptr, Form->PR);
    m.show();
    SaveScreenshot(&m, "udskriftsmargin");
    EXPECT_EQ(m.Caption(), "Udskriftsmargin");
    EXPECT_FALSE(m.grpAfstand->isVisible()) << "the edge distances belong to the word processor's RTF";
    EXPECT_EQ(m.Fields[Tfmargins::mfLeft]->text().toStdString(), "12");
    EXPECT_FALSE(m.IsModified()) << "OK without changes writes nothing";
    m.Fields[Tfmargins::mfLeft]->setText("abc");
    EXPECT_FALSE(m.IsModified());
    m.Fields[Tfmargins::mfHeader]->setText("-5");
    m.Fields[Tfmargins::mfTop]->setText("-3");
    EXPECT_TRUE(m.IsModified());
    m.SaveData();
  }
  EXPECT_EQ(setting("LeftMargin").GetValue(), 12);
  EXPECT_EQ(setting("HeaderFromEdge").GetValue(), 0);
  EXPECT_EQ(setting("TopMargin").GetValue(), 0) << "a negative margin would move the text off the paper";
}

TEST_F(PrintDialog, TheFontsShowTheTypographyLabelsAndBrowseFromTheRowsSize) {
  auto str = [this](const char* n) -> TStringSetting& {
    return SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting(n));
  };
  str("HeaderTypo").SetValue("Type-2");
  str("SumTypo").SetValue("Type-4");
  str("ColHeaderTypo").SetValue("Type-9");
  str("GenerelStr").SetValue("");
  TfFontPrn f(nullptr, Form->PR);
  EXPECT_EQ(f.Caption(), "Skrifttype");
  const auto row = [&](const char* typo) -> TfFontPrn::TRowControls& {
    for (size_t i = 0; i < FontPrnRows().size(); ++i)
      if (FontPrnRows()[i].TypoSetting && std::string(FontPrnRows()[i].TypoSetting) == typo) return f.Rows[i];
    throw std::runtime_error(typo);
  };
  EXPECT_EQ(row("HeaderTypo").Typo->currentText().toStdString(), "Normtype-fed");
  EXPECT_EQ(row("SumTypo").Typo->currentText().toStdString(), "Sumtype-fed tekst-dobbelt understreg");
  EXPECT_EQ(row("ColHeaderTypo").Typo->currentIndex(), -1) << "a value the row lacks shows no label";
  EXPECT_FALSE(f.Rows[1].Font->isEnabled());
  int asked = 0;
  f.ChooseFont = [&](std::string& name, int& size) {
    asked = size;
    name = "Liberation Sans";
    size = 12;
    return true;
  };
  f.BrowseBtn1Click(1);
  EXPECT_EQ(asked, 10) << "an empty size opens at 10";
  EXPECT_EQ(f.Rows[1].Font->text().toStdString(), "Liberation Sans");
  row("HeaderTypo").Typo->setCurrentIndex(0);
  WhenShown<TfFontPrn>([](TfFontPrn& d) {
    SaveScreenshot(&d, "skrifttype");
    d.bnxOK->click();
  });
  f.ShowModal();
  EXPECT_EQ(str("HeaderTypo").GetValue(), "Type-1");
  EXPECT_EQ(str("GenerelFont").GetValue(), "Liberation Sans");
  EXPECT_EQ(str("GenerelStr").GetValue(), "12");
  EXPECT_EQ(str("ColHeaderTypo").GetValue(), "") << "no label selected stores an empty value";
}

}  // namespace

namespace {

const bool UdNoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

// The header's line 2 names the customer on every page; the footer's line 2 numbers the pages.
void WriteHeaderFooter(const std::string& folder) {
  for (bool footer : {false, true}) {
    std::unique_ptr<TPrintDlg> d;
    if (footer) d = std::make_unique<TPrintFooterDlg>();
    else d = std::make_unique<TPrintHeaderDlg>();
    d->FileName = folder + "/" + (footer ? "FootPR09.dat" : "HeadPR09.dat");
    const char* text = footer ? "Side %Side% af %Sider ialt%" : "%Kundenavne% {Dato %Dato%}";
    d->PrtCellsPageOne.GetCell(3)->Text = text;
    d->PrtCellsRemainPages.GetCell(3)->Text = text;
    d->IncludeLinePageOne = {false, true, false};
    d->IncludeLineRemainPages = {false, true, false};
    d->SaveToFile();
  }
}

std::string UdFixture(const std::string& name) { return std::string(KV_FIXTURES) + "/printouts/" + name; }

TEST_F(PrintDialog, SkrivRTFWritesTheStatementsAndTheStandardTextBesideThem) {
  ASSERT_TRUE(UdNoPrintServer);
  TClockOverride klokken(40252.5);  // 15 March 2010, noon
  WriteHeaderFooter(Form->SettingsFolder);
  StandardText("Forside", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 TEKST Forside til \\'d8rsted\\par Anden linie\\par}");
  Saved({"Formueopgørelse - Fælles", "Formueopgørelse - Person 1", "Forside"});
  auto d = Dialog();
  const std::string folder = Dir.File("ud");
  fs::create_directories(folder);
  std::string asked;
  d->AskRTFFile = [&](const std::string& start, std::string& file) {
    asked = start;
    file = folder + "/Opgørelser.rtf";
    return true;
  };
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("RtfLocation")).SetValue(ProgramFolder());
  d->RTFBtnClick();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("RtfLocation")).GetValue(), folder);
  // The dialog opened in the user's folder, not in the program folder; next time in the last one.
  EXPECT_EQ(asked.find(ProgramFolder()), std::string::npos) << asked;
  // The file proposed there is named after the customer.
  EXPECT_EQ(fs::path(asked).parent_path().string(), ProposedFolder(""));
  EXPECT_EQ(fs::path(asked).filename().string(), fs::path(Form->PR.KundeFil).stem().string() + " Regnskab.RTF");
  EXPECT_EQ(ProposedFolder(folder), folder);
  EXPECT_EQ(ProposedFolder(ProgramFolder() + "/Indstillinger"), ProposedFolder(""));
  EXPECT_EQ(ProposedFolder(Dir.File("findes-ikke")), ProposedFolder(""));
  std::string rtf = ReadFileBytes(folder + "/Opgørelser.rtf");
  ASSERT_FALSE(rtf.empty());
  // The text's own file stands beside the document, and its text is in it.
  EXPECT_NE(ReadFileBytes(folder + "/Forside.rtf").find("TEKST Forside"), std::string::npos);
  EXPECT_NE(rtf.find("TEKST Forside"), std::string::npos);
  EXPECT_NE(rtf.find("\\margl850"), std::string::npos);
  EXPECT_NE(rtf.find("\\headery737"), std::string::npos);
  // The header's line 2 cell: the names escaped, the date a field.
  EXPECT_NE(rtf.find("Anne Hansen og Bo Hansen \\{Dato {\\field{\\*\\fldinst { DATE \\\\@ \"dd-MM-yyyy\" }}{\\fldrslt "
                     "15-03-2010}}\\}"),
            std::string::npos);
  EXPECT_NE(rtf.find("Side \\chpgn  af {\\field{\\*\\fldinst {\\cgrid0  NUMPAGES }}}"), std::string::npos);
  // The folder of the test run is no part of the document.
  for (size_t at; (at = rtf.find(folder)) != std::string::npos;) rtf.replace(at, folder.size(), "UD");
  const std::string golden = UdFixture("udskriftsvalg.rtf");
  if (std::getenv("KV_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << rtf;
  EXPECT_EQ(rtf, ReadFileBytes(golden)) << "golden file " << golden;

  // A word processor reads the titles, the amounts and the text in order.
  const std::vector<std::string> lines =
      OfficeTextLines(OfficeConvert(folder, "Opgørelser.rtf", "txt:Text (encoded):UTF8", "txt"));
  ASSERT_FALSE(lines.empty()) << "soffice wrote no text";
  const std::vector<std::string> expected = {"Formueopgørelse for 2009", "Danske Bank", "19.000",
                                             "Formueopgørelse for 2009", "12.000", "TEKST Forside til Ørsted",
                                             "Anden linie"};
  std::vector<std::string> seen;
  size_t next = 0;
  for (const std::string& l : lines)
    if (next < expected.size() && l.find(expected[next]) != std::string::npos) seen.push_back(expected[next++]);
  EXPECT_EQ(seen, expected) << ::testing::PrintToString(lines);
  // The header shows a date after "Dato" on the printed page (the word processor's own today).
  ASSERT_FALSE(OfficeConvert(folder, "Opgørelser.rtf", "pdf", "pdf").empty());
  const std::string side = PdfText(folder + "/Opgørelser.pdf", 1);
  EXPECT_TRUE(QRegularExpression("Dato \\d\\d-\\d\\d-\\d{4}").match(QString::fromStdString(side)).hasMatch()) << side;
}

// All eight statements of the couple: LibreOffice breaks the written RTF into as many pages as
// the printout has, each statement on pages of its own.
TEST_F(PrintDialog, TheRTFOfTheEightStatementsHasThePagesOfThePrintout) {
  ASSERT_TRUE(UdNoPrintServer);
  Saved({"Indkomstopgørelse - Person 1", "Indkomstopgørelse - Person 2", "Formueopgørelse - Fælles",
         "Formueopgørelse - Person 1", "Formueopgørelse - Person 2", "Kapitalforklaring - Fælles",
         "Kapitalforklaring - Person 1", "Kapitalforklaring - Person 2"});
  const std::string folder = Dir.File("otte");
  fs::create_directories(folder);
  auto d = Dialog();
  const std::string pdf = folder + "/udskrift.pdf";
  d->RunPrintDialog = [&](QPrinter& request, std::string&) {
    request.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  d->UdskrivBtnClick();
  ASSERT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  auto r = Dialog();
  r->AskRTFFile = [&](const std::string&, std::string& file) {
    file = folder + "/otte.rtf";
    return true;
  };
  r->RTFBtnClick();
  ASSERT_EQ(r->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  OfficeConvert(folder, "otte.rtf", "pdf", "pdf");
  const std::string converted = folder + "/otte.pdf";
  SavePdfScreenshots(converted, "udskriftsvalg_otte_rtf");
  const int pages = PdfPageCount(pdf);
  ASSERT_GE(pages, 8);
  EXPECT_EQ(PdfPageCount(converted), pages) << PdfText(converted);
}

TEST_F(PrintDialog, AFailedRTFSaveIsToldAndTheDialogStaysOpen) {
  auto d = Dialog();
  d->ListAll->item(0)->setSelected(true);
  d->AddSpd();
  d->AskRTFFile = [&](const std::string&, std::string& file) {
    file = Dir.File("mangler/mappe/x.rtf");
    return true;
  };
  d->RTFBtnClick();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back().rfind("RTF-filen " + Dir.File("mangler/mappe/x.rtf") + " kunne ikke skrives", 0), 0u)
      << Prompt->Messages.back();
  // A cancelled save dialog does nothing.
  Prompt->Messages.clear();
  d->AskRTFFile = [](const std::string&, std::string&) { return false; };
  d->RTFBtnClick();
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_EQ(Requests, 1);
}

// "Printervalg" of the main window proposes the open customer's file, as the print does, and
// asks nothing about a file that exists: the choice writes nothing.
TEST_F(PrintDialog, ThePrinterChoiceProposesTheCustomersFileAndAsksNothing) {
  ASSERT_TRUE(UdNoPrintServer);
  TQPrinter().SetOutputFileName("");
  const std::string kunde = PdfKunde(Form->KundeFilNavn);
  ASSERT_FALSE(kunde.empty());
  const std::string egen = ProposedFolder("") + "/" + kunde + " Regnskab.pdf";
  WriteFileBytes(egen, "en tidligere udskrift");
  RegisterPRDialoger();
  Form->UpdateMenuItems();
  TPrintDialogSvar svar;
  Prompt->Questions.clear();
  Form->Handling("miPrintervalg")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(svar.Tilbudt, std::vector<std::string>{egen});
  EXPECT_TRUE(svar.Spurgt.empty()) << ::testing::PrintToString(svar.Spurgt);
  EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
  EXPECT_EQ(TQPrinter().GetOutputFileName(), egen);
  EXPECT_EQ(ReadFileBytes(egen), "en tidligere udskrift");
  fs::remove(egen);
  TQPrinter().SetOutputFileName("");
}

TEST_F(PrintDialog, UdskrivPrintsTheStatementsAndTheirNotesIntoTheChosenFile) {
  ASSERT_TRUE(UdNoPrintServer);
  SpecifiedDefinitions();
  WriteHeaderFooter(Form->SettingsFolder);
  KundeTekst("Brev", "{\\rtf1\\ansi TEKST Brev til %NAVN1%\\par}");
  Form->PR.StamData.Navn1.Set("Søren Ørsted");
  // A mortgage, a bond and a car beside the bank accounts.
  TPRKundeSession& s = Form->PR;
  auto& laan = NyPost<TPrioritetObj>(s.Kunde().Prioriteter);
  laan.AndelPerson1 = 50;
  laan.SetTekst("Realkredit");
  laan.Type = 1;
  laan.SetRestgaeld(2, 200000);
  laan.SetRestgaeld(1, 190000);
  auto& bil = NyPost<TAktivObj>(s.Kunde().Aktiver);
  bil.AndelPerson1 = 50;
  bil.SetTekst("Familiebil");
  bil.SetBeloeb1(2, 50000);
  bil.SetBeloeb2(1, 10000);
  bil.SetBeloeb1(1, 40000);
  Saved({"Formueopgørelse - Fælles", "Kapitalforklaring - Fælles", "Indkomstopgørelse - Person 1", "Brev"});
  auto d = Dialog();
  const std::string pdf = Dir.File("udskrift.pdf");
  // While the print dialog waits for the user, no notice says that the printer prints.
  bool noticeBehindTheDialog = false;
  auto noticeShown = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TfPopup*>(w) && w->isVisible()) return true;
    return false;
  };
  d->RunPrintDialog = [&](QPrinter& request, std::string&) {
    noticeBehindTheDialog = noticeShown();
    request.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  Prompt->Messages.clear();
  d->UdskrivBtnClick();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_FALSE(noticeBehindTheDialog);
  EXPECT_FALSE(noticeShown());
  // The file written is named to the user once the print is done.
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + pdf + "."});
  const std::string text = PdfText(pdf);
  SavePdfScreenshots(pdf, "udskriftsvalg_udskriv");
  for (const char* t : {"Formueopgørelse for 2009", "Kapitalforklaring", "Indkomstopgørelse for 2009", "Specifikationer",
                        "Bankindestående", "Danske Bank", "Prioritetsgæld", "Realkredit", "Familiebil",
                        "Renteindtægter", "TEKST Brev til Søren Ørsted"})
    EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
  // A cancelled printer dialog leaves the dialog open and prints nothing.
  auto again = Dialog();
  again->RunPrintDialog = [](QPrinter&, std::string&) { return false; };
  again->UdskrivBtnClick();
  EXPECT_EQ(again->ModalResult(), TModalResult::mrNone);
}

// After the statements went to a PDF file, the voucher list's Udskriv, which shows no print
// dialog, gets a file of its own named after the customer in that folder, and replaces an
// existing file only on Yes; No asks for the file again, and cancelling prints nothing.
TEST_F(PrintDialog, TheVoucherListPrintedAfterTheStatementsToAPdfGetsAFileOfItsOwn) {
  ASSERT_TRUE(UdNoPrintServer);
  Saved({"Formueopgørelse - Fælles"});
  const std::string regnskab = Dir.File("udskrift.pdf");
  auto d = Dialog();
  d->RunPrintDialog = [&](QPrinter& request, std::string&) {
    request.setOutputFileName(QString::fromStdString(regnskab));
    return true;
  };
  d->UdskrivBtnClick();
  ASSERT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  ASSERT_EQ(Printer.GetOutputFileName(), regnskab);
  const std::string regnskabFoer = ReadFileBytes(regnskab);

  TKontantObj& k = NyPost<TKontantObj>(Form->PR.Kunde().Kontanter);
  k.Bilag = 7;
  k.SetTekst("Kasse");
  ASSERT_TRUE(VisBilagRap(Form->PR, 3, Printer, Form->SettingsFolder, nullptr));
  ASSERT_NE(fUdBilag, nullptr);
  struct TLuk {
    ~TLuk() { delete fUdBilag; }
  } luk;
  const std::string bilag = Dir.File(fs::path(Form->PR.KundeFil).stem().string() + " Bilagsliste.pdf");
  ASSERT_EQ(fs::path(bilag).parent_path(), fs::path(regnskab).parent_path());
  std::vector<std::string> forslag;
  std::vector<std::string> svar;
  TPdfFilSvar gendan;  // the program's dialog back afterwards
  PdfFilDialog() = [&](const std::string& f) {
    forslag.push_back(f);
    std::string s = svar.empty() ? std::string() : svar.front();
    if (!svar.empty()) svar.erase(svar.begin());
    return s;
  };

  // A new file: no question.
  svar = {bilag};
  Prompt->Questions.clear();
  fUdBilag->PrnBtnClick();
  EXPECT_EQ(forslag, (std::vector<std::string>{bilag}));
  EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
  ASSERT_TRUE(fs::exists(bilag)) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_NE(PdfText(bilag).find("Kasse"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(regnskab), regnskabFoer) << "the statements' file is left as it is";
  EXPECT_EQ(PdfInfo(bilag, "Title"), "Bilagsliste");

  // The file is there: No asks for the file again; cancelled there, nothing is printed.
  const std::string question = "Filen " + bilag + " findes allerede.\r\n\r\nØnsker du at erstatte den?";
  fs::remove(regnskab);
  const auto tid = fs::last_write_time(bilag);
  forslag.clear();
  svar = {bilag};
  Prompt->Answers = {TModalResult::mrNo};
  fUdBilag->PrnBtnClick();
  EXPECT_EQ(forslag, (std::vector<std::string>(2, bilag)));
  EXPECT_EQ(Prompt->Questions, (std::vector<std::string>{question}));
  EXPECT_EQ(fs::last_write_time(bilag), tid);
  EXPECT_FALSE(fs::exists(regnskab)) << "nothing went into the last file either";

  // Yes replaces it.
  Prompt->Questions.clear();
  svar = {bilag};
  Prompt->Answers = {TModalResult::mrYes};
  fs::last_write_time(bilag, tid - std::chrono::hours(1));
  fUdBilag->PrnBtnClick();
  EXPECT_EQ(Prompt->Questions, (std::vector<std::string>{question}));
  EXPECT_GT(fs::last_write_time(bilag), tid - std::chrono::hours(1));
  EXPECT_FALSE(fs::exists(regnskab));
}

// The second print of the statements to the same PDF through the system's print dialog: the
// dialog asks whether the file is to be replaced, and the print does not ask it again.
TEST_F(PrintDialog, ASecondPrintToTheSamePdfAsksOnce) {
  ASSERT_TRUE(UdNoPrintServer);
  Saved({"Formueopgørelse - Fælles"});
  const std::string pdf = Dir.File("regnskab.pdf");
  TPrintDialogSvar svar;
  svar.Fil = pdf;
  for (int print = 1; print <= 2; ++print) {
    SCOPED_TRACE(print);
    auto d = Dialog();
    d->UdskrivBtnClick();
    ASSERT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
    ASSERT_TRUE(fs::exists(pdf));
  }
  EXPECT_EQ(svar.Dialoger, 2);
  EXPECT_EQ(svar.Spurgt.size(), 1u) << "the print dialog's own question, before the second print";
  EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
  // Printed again without a dialog to the file: the print asks.
  Printer.SetOutputFileName(pdf);
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(ConfirmPdfReplace(Printer));
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Filen " + pdf + " findes allerede.\r\n\r\nØnsker du at erstatte den?");
}

TEST_F(PrintDialog, WideMarginsPrintTheStatementLinesOverHorizontalPages) {
  ASSERT_TRUE(UdNoPrintServer);
  for (const char* m : {"LeftMargin", "RightMargin"})
    SettingAs<TIntegerSetting>(*Form->PR.Settings.FindSetting(m)).SetValue(70);
  Saved({"Formueopgørelse - Fælles"});
  auto d = Dialog();
  const std::string pdf = Dir.File("bred.pdf");
  d->RunPrintDialog = [&](QPrinter& request, std::string&) {
    request.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  d->UdskrivBtnClick();
  ASSERT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  SavePdfScreenshots(pdf, "udskriftsvalg_bred");
  // The amounts no longer fit beside the texts: they go to a page of their own.
  const int pages = PdfPageCount(pdf);
  EXPECT_GE(pages, 2);
  EXPECT_NE(PdfText(pdf, 1).find("Danske Bank"), std::string::npos);
  EXPECT_EQ(PdfText(pdf, 1).find("19.000"), std::string::npos) << PdfText(pdf, 1);
  EXPECT_NE(PdfText(pdf).find("19.000"), std::string::npos);
}

TEST_F(PrintDialog, TheMainWindowsItemsAreRegistered) {
  RegisterPrintOutput();
  Form->UpdateMenuItems();
  for (const char* item : {"miUdskriv", "miVisUdskrift", "miBerIndkomst", "miBerFormue", "miBerKapital", "miBerForbrug"}) {
    SCOPED_TRACE(item);
    ASSERT_NE(Form->Handling(item), nullptr);
    EXPECT_TRUE(Form->Handling(item)->isEnabled());
  }
  // With no printer queue the preview list opens: a preview needs no printer.
  ASSERT_TRUE(TQPrinter().GetPrinters().empty());
  WhenShown<TfVisPrint>([](TfVisPrint& d) { d.LukBtn->click(); });
  Form->Handling("miVisUdskrift")->trigger();
  EXPECT_FALSE(Told("Der er endnu ikke valgt en standardprinter"));
  EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
}

}  // namespace

namespace {

TEST_F(PrintDialog, ThroughTheWordProcessorUdskrivFillsTheBookmarkedRTFAndPrintsItWithTheDialogsSettings) {
  ASSERT_TRUE(UdNoPrintServer);
  KundeTekst("Aftale", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 TEKST Aftale med %NAVN1%\\par}");
  Saved({"Formueopgørelse - Person 1", "Aftale"});
  // LibreOffice stands in for the word processor; the print step records what it was handed.
  TWordApplication word;
  word.Program = "soffice";
  TWordControl control;
  control.SetWordApplication(&word);
  const std::string lpArgs = Dir.File("lp.txt"), printed = Dir.File("printet.pdf");
  control.PrintProgram = Dir.File("lp");
  std::ofstream(control.PrintProgram) << "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; last=\"$a\"; done > '" << lpArgs
                                      << "'\ncp \"$last\" '" << printed << "'\n";
  fs::permissions(control.PrintProgram, fs::perms::owner_all);
  auto d = Dialog();
  d->UseWordProcessor = [] { return true; };
  d->Word = &control;
  d->RunPrintDialog = [](QPrinter& request, std::string&) {
    // The user picks a printer in place of the PDF file proposed where no queue is set up.
    request.setOutputFileName(QString());
    request.setCopyCount(2);
    return true;
  };
  d->UdskrivBtnClick();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrOk) << ::testing::PrintToString(Prompt->Messages);
  const std::vector<std::string> args = OfficeTextLines(ReadFileBytes(lpArgs));
  ASSERT_FALSE(args.empty());
  EXPECT_NE(std::find(args.begin(), args.end(), "-n"), args.end()) << ::testing::PrintToString(args);
  EXPECT_EQ(*(std::find(args.begin(), args.end(), "-n") + 1), "2");
  const std::string text = PdfText(printed);
  EXPECT_NE(text.find("Formueopgørelse for 2009"), std::string::npos) << text;
  EXPECT_NE(text.find("TEKST Aftale med Anne Hansen"), std::string::npos) << "the bookmark is filled\n" << text;

  // To a PDF file: the file is written, and the notice names it, as every print into a PDF file
  // ends.
  Prompt->Messages.clear();
  auto toFile = Dialog();
  toFile->UseWordProcessor = [] { return true; };
  toFile->Word = &control;
  const std::string pdf = Dir.File("Regnskab.pdf");
  toFile->RunPrintDialog = [&pdf](QPrinter& request, std::string&) {
    request.setOutputFormat(QPrinter::PdfFormat);
    request.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  toFile->UdskrivBtnClick();
  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + pdf + "."});

  // A word processor that cannot be started is told, and the dialog stays open.
  Prompt->Messages.clear();
  word.Program = Dir.File("ingen/tekstbehandling");
  word.Disconnect();
  auto again = Dialog();
  again->UseWordProcessor = [] { return true; };
  again->Word = &control;
  TWordApplication none;
  none.Program = "";
  control.SetWordApplication(&none);
  again->RunPrintDialog = [](QPrinter&, std::string&) { return true; };
  again->UdskrivBtnClick();
  EXPECT_EQ(again->ModalResult(), TModalResult::mrNone);
  EXPECT_FALSE(Prompt->Messages.empty());
}

}  // namespace

namespace {

// Closes the next modal window once it shows, telling what it was and whether it was the
// program's own preview.
void CloseNextModal(std::string& title, bool* preview = nullptr) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, &title, preview] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      title = w->windowTitle().toStdString();
      if (preview) *preview = dynamic_cast<TViewForm*>(w) != nullptr;
      w->close();
    }
  });
  timer->start();
}

// With the word processor chosen and one installed without windows, "Vis" in the print choice and
// "Vis udskrift" show the program's own preview, not a notice of a file in the private temporary
// folder.
TEST_F(PrintDialog, AWordProcessorWithoutWindowsLeavesThePreviewToTheProgramsOwn) {
  SetDesktopOffice(TOfficeKind::Tekstbehandling, LibreOfficeWithoutWindows(Dir.File("lo")));
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("WordProcessor")).SetValue("Microsoft Word");
  ASSERT_TRUE(UseWord(Form->PR));
  WordControl().WordApplication()->Disconnect();
  WordControl().WordApplication()->Program.clear();
  Saved({"Formueopgørelse - Fælles"});
  {
    auto d = Dialog();
    d->UseWordProcessor = nullptr;
    std::string shown;
    bool preview = false;
    CloseNextModal(shown, &preview);
    d->VisBtnClick();
    EXPECT_TRUE(preview) << shown << "; " << ::testing::PrintToString(Prompt->Messages);
  }
  RegisterPrintOutput();
  Form->UpdateMenuItems();
  std::string shown;
  bool preview = false;
  QTimer vagt;
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    auto* liste = dynamic_cast<TfVisPrint*>(QApplication::activeModalWidget());
    if (!liste) return;
    vagt.stop();
    CloseNextModal(shown, &preview);
    liste->VisBtnClick();
  });
  vagt.start(5);
  Form->Handling("miVisUdskrift")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 5000));
  EXPECT_TRUE(preview) << shown << "; " << ::testing::PrintToString(Prompt->Messages);
  for (const std::string& m : Prompt->Messages) EXPECT_EQ(m.find(".TMP"), std::string::npos) << m;
  RemoveDesktopOffice(TOfficeKind::Tekstbehandling);
  WordControl().WordApplication()->Disconnect();
  WordControl().WordApplication()->Program.clear();
}

// The statement items show the program's own preview, also where the setting names the word
// processor and the desktop has one: the word processor is never started for them.
TEST_F(PrintOutput, TheStatementItemsPreviewOneStatementEachAfterOneComputation) {
  RegisterPrintOutput();
  ASSERT_TRUE(TQPrinter().GetPrinters().empty()) << "the statements preview with no printer queue";
  const std::string started = Dir.File("tekstbehandling-startet");
  const std::string program = Dir.File("tekstbehandling");
  WriteFileBytes(program, "#!/bin/sh\ntouch " + started + "\n");
  fs::permissions(program, fs::perms::owner_all);
  SetDesktopOffice(TOfficeKind::Tekstbehandling, program);
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("WordProcessor")).SetValue("Microsoft Word");
  ASSERT_TRUE(UseWord(Form->PR));
  Form->UpdateMenuItems();
  for (const char* item : {"miBerIndkomst", "miBerFormue", "miBerKapital", "miBerForbrug"}) {
    SCOPED_TRACE(item);
    Requests = 0;
    std::string shown;
    bool preview = false;
    CloseNextModal(shown, &preview);
    Form->Handling(item)->trigger();
    EXPECT_EQ(Requests, 1);
    EXPECT_TRUE(preview) << shown << "; " << ::testing::PrintToString(Prompt->Messages);
  }
  EXPECT_FALSE(fs::exists(started));
  EXPECT_EQ(PersonSpurgt, 1) << "only the income statement asks for the person";
  RemoveDesktopOffice(TOfficeKind::Tekstbehandling);
}

TEST_F(PrintOutput, ACodeValueOfATextForThePrinterReachesTheRTFWithItsDanishLettersEscaped) {
  Form->PR.StamData.Navn1.Set("Søren Ørsted");
  KundeTekst("Brev", "{\\rtf1\\ansi TEKST K\\'e6re %NAVN1%\\par}");
  auto out = Output();
  const std::vector<std::string> list = {"Brev"};
  ASSERT_TRUE(out->BuildDocument(&list, true, {}, {}, {}));
  ASSERT_NE(out->TextParser, nullptr);
  std::string text = "%NAVN1%";
  out->TextParser->ReplaceAll(text);
  EXPECT_EQ(text, "S\\'f8ren \\'d8rsted");
  EXPECT_EQ(Sequence(out->HiPrintNT), (std::vector<std::string>{"TEKST Kære Søren Ørsted"}));
}

}  // namespace

namespace {

TEST_F(PrintDialog, TheMainWindowsPrintItemSavesAChangedSelectionWithTheAccounts) {
  RegisterPrintOutput();
  Form->UpdateMenuItems();
  WhenShown<TfPrintDlg>([](TfPrintDlg& d) {
    d.ListAll->item(0)->setSelected(true);
    d.AddSpd();
    d.CancelBtn->click();
  });
  Form->Handling("miUdskriv")->trigger();
  std::unique_ptr<TPrvdPRKundeObj> saved = ReadPR();
  ASSERT_TRUE(saved && saved->Kunde && saved->Kunde->UdskriftValg);
  ASSERT_EQ(saved->Kunde->UdskriftValg->GetCount(), 1);
  EXPECT_EQ(saved->Kunde->UdskriftValg->GetString(0), "Indkomstopgørelse - Person 1");
}

}  // namespace

namespace {

TEST_F(PrintDialog, AFailedBuildSaysWhyOnceAndTheDialogStaysOpen) {
  SpecifiedDefinitions();
  // The specifications' heading cannot be laid out with a typography it does not know.
  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("HeaderTypo")).SetValue("Type-9");
  Saved({"Formueopgørelse - Fælles"});
  auto d = Dialog();
  d->RunPrintDialog = [](QPrinter&, std::string&) { return true; };
  d->UdskrivBtnClick();
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
  EXPECT_EQ(Prompt->Messages, (std::vector<std::string>{"Ugyldig liniedefinition"}));
  EXPECT_EQ(d->fUdFinal, nullptr) << "the output lives for one button's action";
}

}  // namespace

namespace {

TEST_F(PrintOutput, SpecPosMovesTheNoteColumnOfTheStatementLinesFirst) {
  SpecifiedDefinitions();
  auto out = Output();
  const std::vector<std::string> list = {"Formueopgørelse - Fælles"};
  TPersonChoice ind{}, formue{}, kap{};
  GetChoices(Form->PR, list, ind, formue, kap);
  ASSERT_TRUE(out->BuildDocument(&list, true, ind, formue, kap));
  const TSectionDef& def = *out->HiPrintNT.FindSectionDef("NORMTYPE_YES");
  const std::vector<double> widths = def.Widths;
  out->ApplySpecPos();
  const std::string listing = HiPrintListing(out->HiPrintNT);
  EXPECT_NE(listing.find("body NORMTYPE_YES 1|Danske Bank|12.000||10.000"), std::string::npos) << listing;
  EXPECT_NE(listing.find("body SpecOverskrift 1|Bankindestående"), std::string::npos) << "the notes keep their order";
  EXPECT_EQ(def.Widths[0], widths[1]);
  EXPECT_EQ(def.Widths[1], widths[0]);
}

}  // namespace

namespace {

TEST_F(PrintOutput, ThePageHeaderNamesThePersonsOfTheChosenStatements) {
  ASSERT_TRUE(UdNoPrintServer);
  WriteHeaderFooter(Form->SettingsFolder);
  struct Case {
    std::vector<std::string> List;
    const char* Names;
  };
  const Case cases[] = {{{"Formueopgørelse - Person 2"}, "Bo Hansen {"},
                        {{"Formueopgørelse - Person 1", "Formueopgørelse - Person 2"}, "Anne Hansen og Bo Hansen {"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Names);
    TTQPrinter printer;
    const std::string pdf = Dir.File("hoved.pdf");
    printer.SetOutputFileName(pdf);
    Layouts = std::make_unique<TPRLayoutStore>(Form->PR);
    Layouts->Store.BuildSectionDefs();
    TfUdFinal out(Form->PR, *Layouts, printer, Form->SettingsFolder, true);
    out.RequestSkatteberegning = [this] { return Form->RequestSkatteberegning(); };
    TPersonChoice ind{}, formue{}, kap{};
    GetChoices(Form->PR, c.List, ind, formue, kap);
    ASSERT_TRUE(out.BuildDocument(&c.List, true, ind, formue, kap));
    ASSERT_TRUE(out.Output(1));
    const std::string first = PdfText(pdf, 1);
    EXPECT_NE(first.find(c.Names), std::string::npos) << first;
  }
}

}  // namespace

namespace {

TEST_F(PrintDialog, VisPreviewsAndKeepsTheDialogOpenAndAnnullerInTheFontsWritesNothing) {
  Saved({"Formueopgørelse - Person 1"});
  auto d = Dialog();
  std::string shown;
  CloseNextModal(shown);
  d->VisBtnClick();
  EXPECT_FALSE(shown.empty()) << "the preview came up";
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone) << "the user can preview again or print";
  EXPECT_EQ(Requests, 1);

  SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("HeaderTypo")).SetValue("Type-2");
  d->RunModal = [](TForm& dialog) {
    auto& fonts = dynamic_cast<TfFontPrn&>(dialog);
    fonts.Rows[5].Typo->setCurrentIndex(0);
    WhenShown<TfFontPrn>([](TfFontPrn& f) { f.bnxCancel->click(); });
    fonts.ShowModal();
  };
  d->FontBtnClick();
  EXPECT_EQ(SettingAs<TStringSetting>(*Form->PR.Settings.FindSetting("HeaderTypo")).GetValue(), "Type-2");
}

// A second "Vis" while the first one's preview shows (a step served by a wait inside it) starts
// nothing: the preview shown keeps its document, zooms and closes, and "Vis" previews again after.
TEST_F(PrintDialog, VisWhileItsPreviewShowsStartsNothingAndThePreviewKeepsItsDocument) {
  Saved({"Formueopgørelse - Person 1"});
  auto d = Dialog();
  const TPreviewUnderAgain r = PreviewWithAgain([&] { d->VisBtnClick(); }, [&] { d->VisBtn->click(); });
  EXPECT_EQ(r.Previews, 1);
  EXPECT_GE(r.Zoom, 2);
  EXPECT_EQ(r.Pages.rfind("Side 1 / ", 0), 0u) << r.Pages;
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
  std::string shown;
  CloseNextModal(shown);
  d->VisBtnClick();
  EXPECT_FALSE(shown.empty()) << "the preview came up again";
}

}  // namespace
