// The maker's online services of the main window: the Help menu's online-help entries and what
// their clicks open, the portal search's address, and the links of the web menu with their
// shipped copy and background refresh.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/progpaths.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/winversion.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/desktoplink.h"
#include "shellfixture.h"
#include "kit/support/onlinehelpmenuitems.h"
#include "kit/support/onlinelinks.h"
#include "kit/support/searchzazereru.h"

namespace {

namespace fs = std::filesystem;

// Records what would reach the desktop.
class TRecordingOpener {
public:
  TRecordingOpener() : Old(SetLinkOpener([this](const std::string& url) {
                         Opened.push_back(url);
                         return true;
                       })) {}
  ~TRecordingOpener() { SetLinkOpener(Old); }
  std::vector<std::string> Opened;

private:
  TLinkOpener Old;
};

class OnlineTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureQtApp();
    SetApplicationTitle("KV:Zazi 2009 Skattemodul");
    Folder = RunValues().HelpBaseFolder;
    RunValues().HelpBaseFolder = Sandbox.Dir.File("bruger");
  }
  void TearDown() override { RunValues().HelpBaseFolder = Folder; }
  // Before any widget member of a derived fixture: a test run alone has no application yet.
  bool AppReady = (EnsureQtApp(), true);
  TSettingsSandbox Sandbox;
  TProgramFileOverride Program{Sandbox.Dir.File("program/Kvskat09")};
  std::string Folder;
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Prompt};
  TRecordingOpener Opener;
};

std::vector<std::string> Texts(QMenu* menu) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return out;
}

// ---- Help entries ----

struct THelpCase {
  const char* Name;
  std::vector<std::pair<std::string, std::string>> Values;  // the program key's values
  std::vector<std::string> Menu;
  std::vector<std::string> Urls;
};

const std::string cProgramKey = "Software\\Zazereru Dudidazedu\\KV:Zazi 2009 Skattemodul\\Online";

void Define(const std::string& name, const std::string& text, const std::string& url, const std::string& kind) {
  const std::string key = BuildCommonRegKey("Online\\" + name);
  WriteStrToRegDB(0, key, "Text", text);
  WriteStrToRegDB(0, key, "URL", url);
  if (!kind.empty()) WriteStrToRegDB(0, key, "Kind", kind);
}

TEST_F(OnlineTest, TheHelpEntriesAreTheDefaultsAsTheRegistryRedefinesThem) {
  const std::string faq = "https://zazereru.example/Kundeservice/Support/KV_Zedi.aspx", mail = "mailto:support@zazereru.example";
  const THelpCase rows[] = {
      {"NoRegistryEntries", {}, {"Indhold", "-", "&FAQ", "&Kontakt support", "-", "Om"}, {faq, mail}},
      {"SuppressedThenDefined", {{"a", "-"}, {"b", "Nyheder"}}, {"Indhold", "-", "&Nyheder", "-", "Om"},
       {"https://nyt.example"}},
      {"ThreeOverTwoDefaults", {{"1", "Nyheder"}, {"2", ""}, {"3", "Forum"}},
       {"Indhold", "-", "&Nyheder", "&Kontakt support", "&Forum", "-", "Om"},
       {"https://nyt.example", mail, "mailto:forum@zazereru.example"}},
      {"PastTheLastValue", {{"a", "-"}}, {"Indhold", "-", "&Kontakt support", "-", "Om"}, {mail}},
      {"UndefinedNameKeepsTheDefault", {{"a", "Ukendt"}}, {"Indhold", "-", "&FAQ", "&Kontakt support", "-", "Om"},
       {faq, mail}},
  };
  for (const THelpCase& c : rows) {
    SCOPED_TRACE(c.Name);
    DeleteRegDBKey(0, cProgramKey);
    Define("Nyheder", "&Nyheder", "https://nyt.example", "");
    Define("Forum", "&Forum", "mailto:forum@zazereru.example", "Mail");
    for (const auto& [name, data] : c.Values) WriteStrToRegDB(0, cProgramKey, name, data);
    TForm form;
    QMenu menu;
    menu.addAction("Indhold");
    QAction* sep = menu.addSeparator();
    QAction* a = menu.addAction("&FAQ");
    a->setToolTip(QString::fromStdString(faq));
    a->setProperty(TOnlineHelpMenuItems::cImageProperty, 101);
    QAction* b = menu.addAction("&Kontakt support");
    b->setToolTip(QString::fromStdString(mail));
    b->setProperty(TOnlineHelpMenuItems::cImageProperty, 102);
    menu.addSeparator();
    menu.addAction("Om");
    TOnlineHelpMenuItems items(&form);
    items.SetWebImage(101);
    items.SetMailImage(102);
    items.SetInsertAfter(sep);
    items.SetAppTitle("KV:Zazi 2009 Skattemodul");
    EXPECT_EQ(Texts(&menu), c.Menu);
    ASSERT_EQ(items.DefaultItems().size(), 2u);
    EXPECT_EQ(items.DefaultItems()[1].Kind, "Mail");
    std::vector<std::string> urls;
    for (const auto& item : items.Items()) {
      const auto before = Opener.Opened.size();
      item->trigger();
      if (Opener.Opened.size() > before) urls.push_back(Opener.Opened.back());
    }
    EXPECT_EQ(urls, c.Urls);
    // An empty title takes the entries away.
    items.SetAppTitle("");
    EXPECT_EQ(Texts(&menu), (std::vector<std::string>{"Indhold", "-", "-", "Om"}));
  }
}

TEST_F(OnlineTest, OnlySecureWebAndMailAddressesReachTheDesktop) {
  const struct {
    const char* Url;
    bool Opened;
  } rows[] = {
      {"https://zazereru.example/faq", true},
      {"mailto:support@zazereru.example", true},
      {"http://zazereru.example/faq", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"C:\\Windows\\notepad.exe", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Url);
    Opener.Opened.clear();
    Prompt->Messages.clear();
    OpenMenuLink(r.Url);
    EXPECT_EQ(Opener.Opened, r.Opened ? std::vector<std::string>{r.Url} : std::vector<std::string>{});
    EXPECT_EQ(Prompt->Messages,
              r.Opened ? std::vector<std::string>{} : std::vector<std::string>{std::string("Adressen kan ikke åbnes: ") + r.Url});
  }
  Opener.Opened.clear();
  OpenMenuLink("");
  EXPECT_TRUE(Opener.Opened.empty());
}

TEST_F(OnlineTest, TheComponentsWantAFormAsOwner) {
  QObject plain;
  const struct {
    std::function<void()> Make;
    const char* Message;
  } rows[] = {
      {[] { TOnlineHelpMenuItems x(nullptr); }, "TOnlineHelpMenuItems.Create: \"Owner\" must be assigned."},
      {[&] { TOnlineHelpMenuItems x(&plain); },
       "TOnlineHelpMenuItems.Create: \"Owner\" must be of type TCustomForm or one of its descendants."},
      {[] { TOnlineLinks x(nullptr); }, "TOnlineLinks.Create: \"Owner\" must be assigned."},
      {[&] { TOnlineLinks x(&plain); },
       "TOnlineLinks.Create: \"Owner\" must be of type TCustomForm or one of its descendants."},
  };
  for (const auto& r : rows) {
    try {
      r.Make();
      ADD_FAILURE() << r.Message;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), r.Message);
    }
  }
}

// ---- Portal search ----

std::string Mami() {
  int major = 0, minor = 0;
  GetWindowsVersion(major, minor);
  return "&mami=" + std::to_string(major) + "." + std::to_string(minor);
}

TEST_F(OnlineTest, ThePortalAddressCarriesTheWordEncodedAndTheOptions) {
  const std::string base = "https://portal.example/contentredirect.aspx?action=search";
  const std::string tail = "&programId=1&aargang=2009&ver=1.00" + Mami();
  const struct {
    const char* Name;
    std::string Word;
    TPerspective Perspective;
    bool Exclude;
    std::string Url;
  } rows[] = {
      {"EmptyWord", "", TPerspective::perspectiveAlt, false, base + "&extSource=True" + tail},
      {"PromptCountsAsEmpty", cSoegeordPrompt, TPerspective::perspectiveAlt, false, base + "&extSource=True" + tail},
      {"GeneralLaw", "skat", TPerspective::perspectiveJura, false,
       base + "&searchvalue=skat&searchfilter=perspective05&extSource=True" + tail},
      {"ExcludedSources", "moms", TPerspective::perspectiveMoms, true,
       base + "&searchvalue=moms&searchfilter=perspective02&extSource=False" + tail},
      {"Encoded", "a&b c#æ", TPerspective::perspectiveAlt, false,
       base + "&searchvalue=a%26b%20c%23%C3%A6&extSource=True" + tail},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    TSearchZazereru s;
    s.Vaert = "portal.example";
    s.ProgramId = 1;
    s.Aargang = 2009;
    s.Version = "1.00";
    s.ValgtSoegeord = r.Word;
    s.Perspective = r.Perspective;
    s.EkskluderEksterne = r.Exclude;
    EXPECT_EQ(s.SearchUrl(), r.Url);
  }
  TSearchZazereru none;
  none.Soegeord = "skat";
  EXPECT_FALSE(none.Execute());
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{cIngenPortalVaert});
  EXPECT_TRUE(Opener.Opened.empty());
}

TEST_F(OnlineTest, TheSearchDialogsChoicesMakeTheSearch) {
  TSearchZazereru s;
  s.Vaert = "portal.example";
  s.HelpContext = 56000;
  s.OnShowForm = [](TfSearchZazereru& form) {
    EXPECT_EQ(form.edSoegeord->text().toStdString(), cSoegeordPrompt);
    EXPECT_EQ(form.lbPerspektiv->currentRow(), 0);
    form.edSoegeord->setText("  fradrag ");
    form.lbPerspektiv->setCurrentRow(4);
    form.cbEkskluder->setChecked(true);
    SaveScreenshot(&form, "soeg_faglig_information");
    form.btnOK->click();
  };
  EXPECT_TRUE(s.Execute());
  EXPECT_EQ(s.ValgtSoegeord, "fradrag");
  ASSERT_EQ(Opener.Opened.size(), 1u);
  EXPECT_EQ(Opener.Opened[0],
            "https://portal.example/contentredirect.aspx?action=search&searchvalue=fradrag&searchfilter=perspective05"
            "&extSource=False" + Mami());
}

// ---- Online links ----

void Write(const std::string& name, const std::string& text) {
  fs::create_directories(fs::path(name).parent_path());
  std::ofstream(name, std::ios::binary) << text;
}

std::string LinksXml(const std::string& version, const std::string& tekst) {
  return "<?xml version=\"1.0\"?><links version=\"" + version + "\"><program navn=\"skattemodul\"><link tekst=\"" +
         tekst + "\" url=\"https://skat.example\"/></program></links>";
}

std::vector<std::string> Tree(QMenu* menu, int depth = 0) {
  std::vector<std::string> out;
  for (QAction* a : menu->actions()) {
    out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + (a->isSeparator() ? "-" : a->text().toStdString()));
    if (a->menu())
      for (const std::string& s : Tree(a->menu(), depth + 1)) out.push_back(s);
  }
  return out;
}

class LinksTest : public OnlineTest {
protected:
  void SetUp() override {
    OnlineTest::SetUp();
    Menu.addAction("Zazereru på nettet");
    Sep = Menu.addSeparator();
  }
  std::unique_ptr<TOnlineLinks> Make() {
    auto links = std::make_unique<TOnlineLinks>(&Form);
    links->AllowUpdate = true;
    links->AppTitle = "skattemodul";
    links->FileName = cLinksFileName;
    links->InsertAfter = Sep;
    links->Url = "https://filer.example/zedi/onlinelinks.xml";
    links->Hent = [this](const std::string& url, std::function<void(bool, const THttpGetResult&)> done) {
      Urls.push_back(url);
      Pending = std::move(done);
    };
    return links;
  }
  std::string Local() const { return Sandbox.Dir.File("bruger/links/onlinelinks.xml"); }
  std::string Shipped() const { return Sandbox.Dir.File("program/Indstillinger/onlinelinks.xml"); }
  void Answer(bool answered, const std::string& status, const std::string& body) {
    THttpGetResult r;
    r.Status = status;
    r.Body = body;
    r.Complete = true;
    auto done = std::move(Pending);
    ASSERT_TRUE(done);
    done(answered, r);
  }
  TForm Form;
  QMenu Menu;
  QAction* Sep;
  std::vector<std::string> Urls;
  std::function<void(bool, const THttpGetResult&)> Pending;
};

TEST_F(LinksTest, TheProgramsLinksBuildTheMenuWithTheLaterElementsFirst) {
  Write(Local(),
        "<links version=\"1.0\">"
        "<program navn=\"skattemodul\"><link tekst=\"SKAT\" url=\"https://skat.example\"/>"
        "<gruppe tekst=\"Love\"><link tekst=\"PSL\" url=\"https://love.example/psl\"/>"
        "<gruppe tekst=\"Bekendtgørelser\"><link tekst=\"BEK 1\" url=\"https://love.example/b1\"/></gruppe></gruppe>"
        "</program>"
        "<program navn=\"regnskab\"><link tekst=\"Regnskab\" url=\"https://r.example\"/></program>"
        "<program navn=\"skattemodul\"><link tekst=\"Nyt\" url=\"https://nyt.example\"/></program>"
        "</links>");
  auto links = Make();
  links->AllowUpdate = false;
  links->Loaded();
  EXPECT_EQ(Tree(&Menu), (std::vector<std::string>{"Zazereru på nettet", "-", "Nyt", "SKAT", "Love", "  PSL",
                                                   "  Bekendtgørelser", "    BEK 1"}));
  EXPECT_TRUE(Menu.isEnabled());
  EXPECT_TRUE(Urls.empty());
  Menu.actions()[2]->trigger();
  EXPECT_EQ(Opener.Opened, std::vector<std::string>{"https://nyt.example"});
  links->RemoveLinkItems();
  EXPECT_EQ(Tree(&Menu), (std::vector<std::string>{"Zazereru på nettet", "-"}));
}

TEST_F(LinksTest, TheShippedCopyReplacesAnOlderOrUnreadableLocalOne) {
  const struct {
    const char* Name;
    std::string LocalText;  // empty: none
    std::string ShippedText;
    bool Replaced;
  } rows[] = {
      {"NoLocalCopy", "", LinksXml("1.0", "Skibet"), true},
      {"ShippedNewerByNumber", LinksXml("1.9", "Lokal"), LinksXml("1.10", "Skibet"), true},
      {"LocalNewer", LinksXml("1.10", "Lokal"), LinksXml("1.9", "Skibet"), false},
      {"LocalUnreadable", "<links version=", LinksXml("1.0", "Skibet"), true},
      {"ShippedUnreadable", LinksXml("1.0", "Lokal"), "<links", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    fs::remove_all(Sandbox.Dir.File("bruger/links"));
    if (!r.LocalText.empty()) Write(Local(), r.LocalText);
    Write(Shipped(), r.ShippedText);
    auto links = Make();
    int updates = 0;
    links->OnUpdate = [&] { ++updates; };
    links->Loaded();
    EXPECT_EQ(ReadFileBytes(Local()), r.Replaced ? r.ShippedText : r.LocalText);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Urls.size(), 1u);
    Urls.clear();
    links->RemoveLinkItems();
  }
}

TEST_F(LinksTest, AnUnreadableLocalFileGivesNoLinksAndAUsableMenu) {
  Write(Local(), "<links version=\"1.0\"><program navn=\"skattemodul\">");
  auto links = Make();
  links->AllowUpdate = false;
  links->Loaded();
  EXPECT_EQ(Tree(&Menu), (std::vector<std::string>{"Zazereru på nettet", "-"}));
  EXPECT_TRUE(Menu.isEnabled());
}

TEST_F(LinksTest, TheRefreshReplacesTheLocalCopyOnlyWithANewerFile) {
  const struct {
    const char* Name;
    bool Answered;
    std::string Status, Body;
    bool Replaced;
  } rows[] = {
      {"Newer", true, "200", LinksXml("1.10", "Hentet"), true},
      {"Older", true, "200", LinksXml("1.2", "Hentet"), false},
      {"Unreadable", true, "200", "<html>Fejl</html", false},
      {"WithoutVersion", true, "200", "<links/>", false},
      {"ErrorStatus", true, "404", LinksXml("9.0", "Hentet"), false},
      {"Failed", false, "", "", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    const std::string local = LinksXml("1.9", "Lokal");
    Write(Local(), local);
    auto links = Make();
    links->Loaded();
    ASSERT_EQ(Urls, std::vector<std::string>{"https://filer.example/zedi/onlinelinks.xml"});
    Urls.clear();
    EXPECT_EQ(Texts(&Menu).back(), "Lokal");
    Answer(r.Answered, r.Status, r.Body);
    EXPECT_EQ(ReadFileBytes(Local()), r.Replaced ? r.Body : local);
    EXPECT_EQ(Texts(&Menu).back(), r.Replaced ? "Hentet" : "Lokal");
    EXPECT_EQ(Texts(&Menu).size(), 3u);
    links->RemoveLinkItems();
  }
}

TEST_F(LinksTest, ACompletionAfterTheComponentHasGoneDoesNothing) {
  const std::string local = LinksXml("1.0", "Lokal");
  Write(Local(), local);
  auto links = Make();
  links->Loaded();
  links->RemoveLinkItems();
  links.reset();
  Answer(true, "200", LinksXml("2.0", "Hentet"));
  EXPECT_EQ(ReadFileBytes(Local()), local);
  EXPECT_EQ(Tree(&Menu), (std::vector<std::string>{"Zazereru på nettet", "-"}));
}

TEST_F(LinksTest, NoSecureAddressNoRefresh) {
  for (const char* url : {"", "http://filer.example/zedi/onlinelinks.xml"}) {
    auto links = Make();
    links->Url = url;
    links->Loaded();
    links->RemoveLinkItems();
  }
  EXPECT_TRUE(Urls.empty());
  EXPECT_EQ(LinksFileUrl(""), "");
  EXPECT_EQ(LinksFileUrl("filer.example"), "https://filer.example/zedi/onlinelinks.xml");
}

// ---- The main window's menus ----

class OnlineShellTest : public ShellTest {
protected:
  TRecordingOpener Opener;
};

TEST_F(OnlineShellTest, TheHelpAndWebMenusAreFilled) {
  WriteFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI"),
                 ReadFileBytes(Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI")) +
                     "[Opdateringskontrol]\r\nHjemmeside=zazereru.example\r\nSupportMail=support@zazereru.example\r\n");
  Write(Dir.Sandbox.Dir.File("program/Indstillinger/onlinelinks.xml"), LinksXml("1.0", "SKAT.dk"));
  TMainForm& m = MakeForm();
  std::vector<std::string> help = Texts(m.miHelp);
  EXPECT_NE(std::find(help.begin(), help.end(), "&FAQ"), help.end());
  EXPECT_NE(std::find(help.begin(), help.end(), "&Kontakt support"), help.end());
  ASSERT_NE(m.mZazereru, nullptr);
  std::vector<std::string> web = Texts(m.mZazereru);
  EXPECT_EQ(web, (std::vector<std::string>{"Zazereru Dudidazedu på &nettet", "Zazereru Søg ...", "-", "SKAT.dk"}));
  for (QAction* a : m.miHelp->actions())
    if (a->text() == "&FAQ") a->trigger();
  EXPECT_EQ(Opener.Opened, std::vector<std::string>{"https://zazereru.example/Kundeservice/Support/KV_Zedi.aspx"});
  for (QMenu* menu : {m.miHelp, m.mZazereru}) {
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    SaveScreenshot(menu, menu == m.miHelp ? "menu_hjaelp" : "menu_zazereru");
    menu->close();
  }
}

}  // namespace
