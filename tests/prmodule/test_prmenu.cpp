// The accounts module's menu and toolbar: the menus in order with their help contexts, the items
// with their shortcuts, the items whose windows have not registered disabled, the person asked
// for per-person forms, and the customer-wide commands reset and unlock.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <sstream>

#include "kit/utqsdich.h"
#include "prmodulfixture.h"

TEST_F(PRModulTest, MenusInOrderWithTheirHelpContexts) {
  MakeKunde();
  Open();
  struct {
    const char* Tekst;
    long Help;
  } const top[] = {{"&Fil", 10000},        {"&Rediger", 10100}, {"&Beregninger", 10300}, {"&Datahåndtering", 10500},
                   {"&Tekster", 10900},    {"&Arbejdsplan", 10901}, {"&System", 10700},  {"&Vinduer", 10600},
                   {"&Zazereru", 0},       {"&Hjælp", 10800}};
  const QList<QAction*> menus = Form->mmSDI->actions();
  ASSERT_EQ(menus.size(), static_cast<int>(std::size(top)));
  for (int i = 0; i < menus.size(); ++i) {
    SCOPED_TRACE(top[i].Tekst);
    EXPECT_EQ(menus[i]->text().toStdString(), top[i].Tekst);
    EXPECT_EQ(menus[i]->menu()->property("HelpContext").toLongLong(), top[i].Help);
  }
  // The file menu in order, its first separator disabled.
  std::vector<std::string> fil;
  for (QAction* a : Form->Menu("miFil")->actions()) fil.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(fil, (std::vector<std::string>{"&Udskriv...", "&Vis udskrift...", "&Printervalg...", "&Toptekster",
                                           "&Bundtekster", "&Rediger udskriftstandard...", "-",
                                           "&Importer indstillingsstandard...",
                                           "&Eksporter indstillinger til standard...", "-", "&Lommeregner...", "-",
                                           "&Afslut Regnskabsmodul"}));
  EXPECT_FALSE(Form->Menu("miFil")->actions()[6]->isEnabled());
  // The securities and tax submenus stand in "&Rediger".
  std::vector<std::string> rediger;
  for (QAction* a : Form->Menu("miRediger")->actions()) rediger.push_back(a->text().toStdString());
  ASSERT_EQ(rediger.size(), 20u);
  EXPECT_EQ(rediger[0], "Personlig &indkomst");
  EXPECT_EQ(rediger[10], "V&ærdipapirer");
  EXPECT_EQ(rediger[18], "&Skatter");
  EXPECT_EQ(rediger[19], "Sa&mmenligningstal");
}

TEST_F(PRModulTest, ItemsShortcutsAndRegistration) {
  MakeKunde();
  PRVinduesFabrikker().Indtastning[29] = [](TMainForm&, int) -> TfTQSDICh* { return new TfTQSDICh(); };
  PRVinduesFabrikker().Dialoger["miTekster"] = [](TMainForm&) {};
  Open();
  struct {
    const char* Navn;
    const char* Genvej;
    bool Enabled;
  } const cases[] = {
      {"miUdskriv", "Ctrl+P", false},         {"miToptekster", "Ctrl+T", false},
      {"miBundtekster", "Ctrl+B", false},     {"miRedigerUdskriftstandard", "Ctrl+R", false},
      {"miLommeregner", "Alt+C", true},       {"miArbPlanKunde", "Ctrl+A", false},
      {"miVinduesliste", "Alt+0", false},     {"miSysteminformation", "Alt+F1", false},
      {"miKontant", "", true},                {"miIndkomst", "", false},
      {"miTekster", "", true},                {"miNulstil", "", true},
      {"miDanDatagrundlag", "", true},        {"miAfslut", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    QAction* a = Form->Handling(c.Navn);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shortcut().toString().toStdString(), c.Genvej);
    EXPECT_EQ(a->isEnabled(), c.Enabled);
  }
  // The toolbar: the hints, left to right, the buttons following their items.
  std::vector<std::string> knapper;
  for (QAction* a : Form->tbaSDI->actions())
    if (!a->isSeparator()) knapper.push_back(a->toolTip().toStdString());
  ASSERT_EQ(knapper.size(), 36u);
  EXPECT_EQ(knapper.front(), "Vis udskrift");
  EXPECT_EQ(knapper[2], "Personlig indkomst");
  EXPECT_EQ(knapper[23], "B-skat");
  EXPECT_EQ(knapper.back(), "Afslut Regnskabsmodul");
  EXPECT_EQ(Form->Handling("tbKontant")->isEnabled(), true);
  EXPECT_EQ(Form->Handling("tbIndkomst")->isEnabled(), false);
}

TEST_F(PRModulTest, PerPersonFormsAskACoupleForThePerson) {
  struct {
    const char* Name;
    uint8_t CivilSt;
    uint8_t Svar;
    int Spurgt;
    int Person;  // of the form made; 0: none
  } const cases[] = {
      {"a couple chooses person 2", 1, 2, 1, 2},
      {"a couple cancels", 1, 0, 1, 0},
      {"a single person is not asked", 2, 2, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde([&c](TStamdataRec& s) { s.CivilSt = c.CivilSt; });
    int made = 0, person = 0;
    PRVinduesFabrikker().Indtastning[1] = [&](TMainForm&, int p) -> TfTQSDICh* {
      ++made;
      person = p;
      return new TfTQSDICh();
    };
    Open();
    Form->show();
    // An open form of the kind is closed first, also when the choice is cancelled.
    PersonSvar = 1;
    Form->OpenEntryForm(1);
    ASSERT_TRUE(Form->OpenForm(1));
    PersonSpurgt = 0;
    PersonSvar = c.Svar;
    Form->OpenEntryForm(1);
    EXPECT_EQ(PersonSpurgt, c.Spurgt);
    EXPECT_EQ(made, c.Person ? 2 : 1);
    if (c.Person) {
      EXPECT_EQ(person, c.Person);
    }
    EXPECT_EQ(Form->OpenForm(1) != nullptr, c.Person != 0);
    Form.reset();
  }
}

TEST_F(PRModulTest, ResetAndUnlock) {
  MakeKunde();
  Open();
  Form->PR.Kunde().Tekst1.Set("indtastet");
  ASSERT_TRUE(Form->SavePRKunde());
  auto stam = [this] {
    std::ostringstream out;
    LoadStamdataFromFile(Kunde())->WriteToText(out, 0);
    return out.str();
  };
  auto zedi = [this] {
    uint16_t v = 0;
    std::ostringstream out;
    LoadZediKundeFromFile(Kunde(), v)->WriteToText(out, 0);
    return out.str();
  };
  const std::string stamFoer = stam(), zediFoer = zedi();
  // No keeps the accounts.
  Prompt->Answers = {TModalResult::mrNo};
  Form->miNulstilClick();
  EXPECT_EQ(ReadPR()->Kunde->Tekst1.Get(), "indtastet");
  Prompt->Answers = {TModalResult::mrYes};
  Form->miNulstilClick();
  EXPECT_EQ(ReadPR()->Kunde->Tekst1.Get(), "");
  EXPECT_EQ(stam(), stamFoer);
  EXPECT_EQ(zedi(), zediFoer);
  Prompt->Answers = {TModalResult::mrYes};
  Form->UnlockExYearClick();
  EXPECT_EQ(ReadPR()->Kunde->SidsteAarAaben, 1);
  EXPECT_EQ(ReadPR()->Kunde->SidsteAarAabnet, 1);
}

TEST_F(PRModulTest, CarryForwardWithoutALastYearFileWarnsAndKeepsTheAccounts) {
  MakeKunde();
  Open();
  Form->PR.Kunde().Tekst1.Set("indtastet");
  ASSERT_TRUE(Form->SavePRKunde());
  const std::string foer = ReadFileBytes(Kunde());
  Prompt->Messages.clear();
  Form->miOverfoerClick();
  // The sandbox keeps its customers in the customer list, where last year's file is looked for.
  EXPECT_TRUE(Told("Kundefilen fra sidste år kunne ikke læses.\r\rData blev ikke overført"))
      << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(ReadFileBytes(Kunde()), foer);
}
