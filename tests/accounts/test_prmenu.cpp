// The accounts module's menu and toolbar: the menus in order with their help contexts, the items
// with their shortcuts, the items whose windows have not registered disabled, the person asked
// for per-person forms, and the customer-wide commands reset and unlock.
#include <QAction>
#include <algorithm>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <functional>
#include <sstream>

#include "accounts/core/statements/csveksport.h"
#include "accounts/core/settings/prsettings.h"
#include "base/objvalue.h"
#include "data/prvdlbnr.h"
#include "kit/windows/utqsdich.h"
#include "accounts/core/prdokumenter.h"
#include "base/progpaths.h"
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
  // At a screen's 1920 pixels every button fits: the toolbar asks for no more, each button but
  // the captioned portal search is a glyph, and on a screen that wide none goes behind the
  // extension arrow.
  Form->show();
  QCoreApplication::processEvents();
  EXPECT_LE(Form->tbaSDI->sizeHint().width(), 1920);
  for (QAction* a : Form->tbaSDI->actions()) {
    if (a->isSeparator()) continue;
    SCOPED_TRACE(a->toolTip().toStdString());
    QWidget* b = Form->tbaSDI->widgetForAction(a);
    ASSERT_NE(b, nullptr);
    if (a->objectName() != "tbSearchZazereru") EXPECT_LE(b->sizeHint().width(), 40);
  }
  if (Form->screen() && Form->screen()->availableGeometry().width() >= 1920) {
    Form->resize(1920, Form->height());
    QCoreApplication::processEvents();
    for (QAction* a : Form->tbaSDI->actions())
      if (!a->isSeparator()) EXPECT_TRUE(Form->tbaSDI->widgetForAction(a)->isVisible()) << a->toolTip().toStdString();
  }
  SaveScreenshot(Form->tbaSDI, "accounts_toolbar");
  EXPECT_EQ(ToolbarInitials("Gæld i øvrigt"), "GIØ");
  EXPECT_EQ(ToolbarInitials("AM-bidrag (B-indkomst)"), "ABB");
  EXPECT_EQ(ToolbarInitials("Vis udskrift"), "VU");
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

TEST_F(PRModulTest, PreviewListsTheStatementsAndTheTexts) {
  struct {
    const char* Name;
    uint8_t CivilSt;
    std::size_t Statements;
  } const cases[] = {{"a single person", 2, 3}, {"a couple", 1, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde([&c](TStamdataRec& s) { s.CivilSt = c.CivilSt; });
    Open();
    Form->PR.Kunde().KundeTekster->Add("Følgebrev");
    const std::vector<std::string> docs = Form->PreviewDocuments();
    ASSERT_EQ(docs.size(), c.Statements + 1);
    EXPECT_EQ(docs[0], "Indkomstopgørelse - Person 1");
    EXPECT_EQ(docs.back(), "Følgebrev");
    if (c.CivilSt == 1) {
      EXPECT_EQ(docs[3], "Indkomstopgørelse - Person 2");
      EXPECT_EQ(docs[6], "Formueopgørelse - Fælles");
    }
    Form.reset();
  }
}

TEST_F(PRModulTest, NewFormsOpenMaximisedWithAlwaysMaxAndShowTheirTip) {
  MakeKunde();
  PRVinduesFabrikker().Indtastning[29] = [](TMainForm&, int) -> TfTQSDICh* { return new TfTQSDICh(); };
  Open();
  Form->show();
  std::vector<std::pair<int, std::string>> tips;
  Form->ShowInputTip = [&](int art, const std::string& caption) { tips.emplace_back(art, caption); };
  Form->PR.AlwaysMax = true;
  Form->OpenEntryForm(29);
  ASSERT_TRUE(Form->OpenForm(29));
  QCoreApplication::processEvents();
  // Maximised below the strip (the kit asks for that place).
  // Maximised below the strip's frame, with its own frame on the screen.
  EXPECT_EQ(Form->OpenForm(29)->frameGeometry(),
            TfTQSDICh::MaximizedBounds(WorkArea(), Form->frameGeometry().top(), Form->frameGeometry().height()));
  ASSERT_TRUE(Form->PR.VisHint);
  EXPECT_EQ(tips, (std::vector<std::pair<int, std::string>>{
                      {29, "&Vis igen ved næste opstart af Kontant beholdning"}}));
  // Opened again: brought forward, not made anew, and with VisHint off no tip.
  Form->PR.VisHint->AssignValue(false);
  TfTQSDICh* first = Form->OpenForm(29);
  Form->OpenEntryForm(29);
  EXPECT_EQ(Form->OpenForm(29), first);
  EXPECT_EQ(tips.size(), 1u);
}

namespace {

// A form whose stored place (put back as it shows) is Place.
struct TStedForm : TfTQSDICh {
  QPoint Place;
  explicit TStedForm(QPoint place) : Place(place) {}
  void FormShow() override {
    TfTQSDICh::FormShow();
    SetLeft(Place.x());
    SetTop(Place.y());
  }
};

}  // namespace

// Each new form opens one step down the cascade "Arrangér vinduer" lays (20 pixels right and down
// per form open before it), not on the one before it; a form with a place of its own keeps it, and
// one brought forward again does not move.
TEST_F(PRModulTest, NewFormsOpenOneStepDownTheCascade) {
  MakeKunde();
  for (int art : {29, 30, 31})
    PRVinduesFabrikker().Indtastning[art] = [](TMainForm&, int) -> TfTQSDICh* { return CreateForm<TfTQSDICh>(nullptr); };
  PRVinduesFabrikker().Indtastning[27] = [](TMainForm&, int) -> TfTQSDICh* {
    return CreateForm<TStedForm>(QPoint(300, 400));
  };
  Open();
  Form->show();
  Form->PR.VisHint->AssignValue(false);
  const auto place = [this](int art) { return QPoint(Form->OpenForm(art)->Left(), Form->OpenForm(art)->Top()); };
  Form->OpenEntryForm(29);
  ASSERT_TRUE(Form->OpenForm(29));
  const QPoint first = place(29);
  EXPECT_EQ(first, QPoint(Form->Left(), Form->frameGeometry().bottom() + 1)) << "below the main window";
  Form->OpenEntryForm(30);
  EXPECT_EQ(place(30), first + QPoint(20, 20));
  Form->OpenEntryForm(27);
  EXPECT_EQ(place(27), QPoint(300, 400));
  Form->OpenEntryForm(31);
  EXPECT_EQ(place(31), first + QPoint(60, 60));
  Form->OpenEntryForm(30);
  EXPECT_EQ(place(30), first + QPoint(20, 20));
  for (int art : {27, 29, 30, 31}) delete Form->OpenForm(art);
}

TEST_F(PRModulTest, TheDataBasisIsMadeFromItsMenu) {
  MakeKunde();
  Open();
  QAction* a = Form->Handling("miDanDatagrundlag");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->parent(), Form->Menu("miDatahaandtering"));
  a->trigger();
  const std::string folder = DatagrundlagMappe();
  EXPECT_TRUE(fs::exists(folder + "hovedfil.csv")) << folder;
  // Below the user's documents folder, not the program folder, and the user is told where.
  EXPECT_EQ(folder.rfind(PRDocumentsFolder() + "/datakilder/grundlag/", 0), 0u) << folder;
  EXPECT_EQ(folder.find(ProgramFolder()), std::string::npos) << folder;
  EXPECT_FALSE(fs::exists(ProgramFolder() + "/datakilder"));
  EXPECT_TRUE(Told("Datagrundlaget er dannet i mappen\n" + folder)) << ::testing::PrintToString(Prompt->Messages);
}

// An accounts block filled by Fyld, written to the customer file Fil.
static void GemRegnskab(const std::string& fil, const std::function<void(TPRKundeSession&)>& fyld) {
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  TPRKundeSession s;
  s.KundeFil = fil;
  s.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  fyld(s);
  SavePRKunde(s);
}

// Outside the customer list: last year's file with the accounts Fyld makes, for the carry-over
// block to name.
static std::string SidsteAarUdenKundeliste(const PRModulTest& t, const std::function<void(TPRKundeSession&)>& fyld) {
  const TTempDir& dir = t.Dir;
  WriteFileBytes(dir.File("program/Indstillinger/KV.INI"),
                 "[PathSetting]\r\nTQSystem=" + dir.File("System") + "\r\nDefaultDataSti=" + dir.File("data") +
                     "\r\n[Kundeliste]\r\nVaelgBrugKundeliste=0\r\nBrugKundeliste=0\r\n");
  fs::create_directories(dir.Path / "data" / "2008");
  const std::string sidste = dir.File("data/2008/10001.8D1");
  GemRegnskab(sidste, fyld);
  return sidste;
}

// Outside the customer list, last year's file is the one the carry-over block names.
TEST_F(PRModulTest, CarryForwardFromTheFileTheCarryOverBlockNames) {
  const std::string sidste = SidsteAarUdenKundeliste(*this, [](TPRKundeSession& s) { s.OperatoerInitialer = "OLD"; });
  const std::string offer = "Der findes regnskabsdata til denne kunde fra sidste år.\r\n\r\nØnskes disse data overført?";
  struct {
    const char* Name;
    TModalResult Svar;
    bool Overfoert;
  } const cases[] = {{"No keeps this year's empty accounts", TModalResult::mrNo, false},
                     {"Yes carries them forward without the reset warning", TModalResult::mrYes, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde();
    TPrvdOverfoerselObj blok;
    blok.SidsteAar = std::make_unique<TObjShortString>(sidste);
    ASSERT_TRUE(SaveOverfoerselToFile(Kunde(), blok));
    Prompt->Questions.clear();
    Prompt->Answers = {c.Svar};
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    ASSERT_EQ(Prompt->Questions.size(), 1u) << ::testing::PrintToString(Prompt->Questions);
    EXPECT_EQ(Prompt->Questions[0], offer);
    EXPECT_EQ(Form->PR.Kunde().ErOverfoert(), c.Overfoert);
    EXPECT_FALSE(Form->PR.LastYearPRKunde);
    const std::unique_ptr<TPrvdOverfoerselObj> efter = LoadOverfoerselFromFile(Kunde());
    ASSERT_TRUE(efter);
    EXPECT_EQ(efter->SidstePR && efter->SidstePR->GetValue() == sidste, c.Overfoert);
    if (c.Overfoert) {
      EXPECT_TRUE(ReadPR()->Kunde->ErOverfoert()) << "saved at once";
    }
    Form.reset();
    fs::remove(Kunde());
  }
  // From the menu, over typed accounts: the reset warning, and No keeps them.
  MakeKunde();
  Prompt->Answers = {TModalResult::mrNo};
  Open();
  TPrvdOverfoerselObj blok;
  blok.SidsteAar = std::make_unique<TObjShortString>(sidste);
  ASSERT_TRUE(SaveOverfoerselToFile(Kunde(), blok));
  Form->PR.Kunde().Tekst1.Set("indtastet");
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};
  Form->miOverfoerClick();
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0], "Data indtastet i Regnskabsmodulet 2009 vil blive nulstillet ved overførsel.\r\rØnskes "
                                  "data overført fra sidste år?");
  EXPECT_EQ(Form->PR.Kunde().Tekst1.Get(), "indtastet");
  EXPECT_FALSE(Form->PR.Kunde().ErOverfoert());
}

// Accounts typed this year and last year's accounts at hand: the opening asks one question, the
// carry-forward's reset warning in place of the offer, whose Yes carries them forward and whose
// No keeps this year's.
TEST_F(PRModulTest, TheOpeningsOfferOverTypedAccountsAsksTheResetWarningAndCarriesOnYes) {
  const std::string sidste =
      SidsteAarUdenKundeliste(*this, [](TPRKundeSession& s) { s.Kunde().Tekst1.Set("sidste år"); });
  const std::string reset =
      "Data indtastet i Regnskabsmodulet 2009 vil blive nulstillet ved overførsel.\r\rØnskes data overført fra sidste år?";
  struct {
    const char* Name;
    TModalResult Svar;
    bool Overfoert;
  } const cases[] = {{"Yes to the reset carries forward", TModalResult::mrYes, true},
                     {"No to the reset keeps this year's accounts", TModalResult::mrNo, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde();
    TPrvdOverfoerselObj blok;
    blok.SidsteAar = std::make_unique<TObjShortString>(sidste);
    ASSERT_TRUE(SaveOverfoerselToFile(Kunde(), blok));
    GemRegnskab(Kunde(), [](TPRKundeSession& s) { s.Kunde().Tekst1.Set("indtastet"); });
    Prompt->Questions.clear();
    Prompt->Answers = {c.Svar};
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    ASSERT_EQ(Prompt->Questions.size(), 1u) << ::testing::PrintToString(Prompt->Questions);
    EXPECT_EQ(Prompt->Questions[0], reset);
    EXPECT_EQ(Form->PR.Kunde().ErOverfoert(), c.Overfoert);
    EXPECT_EQ(Form->PR.Kunde().Tekst1.Get(), c.Overfoert ? "sidste år" : "indtastet");
    EXPECT_EQ(ReadPR()->Kunde->ErOverfoert(), c.Overfoert);
    EXPECT_FALSE(Form->PR.LastYearPRKunde);
    Form.reset();
    fs::remove(Kunde());
  }
}

// The settings standard: exported to "Kvpr09.ini" and read back.
TEST_F(PRModulTest, SettingsStandardExportAndImport) {
  MakeKunde();
  Open();
  ASSERT_TRUE(Form->PR.VisHint);
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
  Form->miEksporterIndstillingerClick();
  EXPECT_TRUE(fs::exists(GetSettingsStandardFileName())) << ::testing::PrintToString(Prompt->Questions);
  EXPECT_EQ(fs::path(GetSettingsStandardFileName()).filename().string(), "Kvpr09.ini");
  Form->PR.VisHint->AssignValue(!Form->PR.VisHint->Value);
  const bool aendret = Form->PR.VisHint->Value;
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrYes, TModalResult::mrYes};
  Form->miImportIndstillingerClick();
  EXPECT_EQ(Form->PR.VisHint->Value, !aendret) << ::testing::PrintToString(Prompt->Questions);
}

// The export is offered only while the standard can be written, the import only while there is
// one; a disabled item's shortcut asks nothing.
TEST_F(PRModulTest, TheSettingsStandardItemsAreEnabledOnlyWhileTheyCanDoWhatTheyOffer) {
  MakeKunde();
  Open();
  QAction* eksport = Form->Handling("miEksporterIndstillinger");
  QAction* import = Form->Handling("miImportIndstillinger");
  ASSERT_TRUE(eksport && import);
  EXPECT_TRUE(eksport->isEnabled());
  EXPECT_FALSE(import->isEnabled());
  Prompt->Questions.clear();
  Form->miImportIndstillingerClick();
  EXPECT_TRUE(Prompt->Questions.empty());
  // Exported and write-protected: nothing more to export, something to import.
  Prompt->Answers = {TModalResult::mrYes, TModalResult::mrNo, TModalResult::mrYes};
  Form->miEksporterIndstillingerClick();
  ASSERT_TRUE(fs::exists(GetSettingsStandardFileName()));
  EXPECT_FALSE(eksport->isEnabled());
  EXPECT_TRUE(import->isEnabled());
  Prompt->Questions.clear();
  Form->miEksporterIndstillingerClick();
  EXPECT_TRUE(Prompt->Questions.empty());
  // Deleted outside the program: the menu shows it as it opens.
  fs::permissions(GetSettingsStandardFileName(), fs::perms::owner_write, fs::perm_options::add);
  fs::remove(GetSettingsStandardFileName());
  emit Form->Menu("miFil")->aboutToShow();
  EXPECT_TRUE(eksport->isEnabled());
  EXPECT_FALSE(import->isEnabled());
}

// The strip spans the top of the work area at the height the window had, at most 105.
TEST_F(PRModulTest, TheStripSpansTheTopOfTheWorkAreaAtItsOwnHeight) {
  MakeKunde();
  Open();
  const int hoejde = Form->Height();
  Form->show();
  QCoreApplication::processEvents();
  const QRect work = WorkArea();
  EXPECT_EQ(Form->frameGeometry().topLeft(), work.topLeft());
  EXPECT_EQ(Form->frameGeometry().width(), work.width());
  EXPECT_EQ(Form->height(), std::min(hoejde, 105));
}

// One letter, one item in every menu of the main window, the items a customer shows too.
TEST_F(PRModulTest, EveryMenuLetterStartsOneItem) {
  MakeKunde();
  Open();
  ForventEtBogstavEtPunkt(*Form->mmSDI, Form.get());
}

// Every item of "Datahåndtering" and its submenus has a letter of its own, so the keyboard
// reaches it like the rest.
TEST_F(PRModulTest, EveryDataHandlingItemHasALetter) {
  MakeKunde();
  Open();
  std::vector<std::string> without;
  std::function<void(QMenu&, const std::string&)> walk = [&](QMenu& menu, const std::string& path) {
    for (QAction* a : menu.actions()) {
      if (a->isSeparator() || a->text().isEmpty()) continue;
      const std::string name = path + " / " + a->text().toStdString();
      if (UnderstregetBogstav(a->text()).isNull()) without.push_back(name);
      if (a->menu()) walk(*a->menu(), name);
    }
  };
  auto* menu = Form->findChild<QMenu*>("miDatahaandtering");
  ASSERT_NE(menu, nullptr);
  walk(*menu, menu->title().toStdString());
  EXPECT_TRUE(without.empty()) << ::testing::PrintToString(without);
}
