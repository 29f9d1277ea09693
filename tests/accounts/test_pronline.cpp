// The accounts window's online services: the links the tax module keeps for "regnskabsmodul"
// behind the web menu's separator and nothing downloaded, the help entries under the tax
// module's key, and the portal search opening its https address through the desktop.
#include <algorithm>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <filesystem>

#include "base/regini.h"
#include "base/sysregi.h"
#include "kit/support/onlinehelpmenuitems.h"
#include "kit/support/onlinelinks.h"
#include "kit/support/searchzazereru.h"
#include "kit/widgets/desktoplink.h"
#include "kit/windows/ctqbtn.h"
#include "prmodulfixture.h"

namespace pronlinetest {

namespace fs = std::filesystem;

std::vector<std::string> Texts(QMenu* m) {
  std::vector<std::string> t;
  for (QAction* a : m->actions()) t.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return t;
}

TEST_F(PRModulTest, TheOnlineMenusOfTheAccountsWindow) {
  const std::string links = UserSettingsFolder() + "/links/onlinelinks.xml";
  fs::create_directories(fs::path(links).parent_path());
  const std::string xml =
      "<links version=\"1.10\"><program navn=\"regnskabsmodul\"><link tekst=\"Regnskab\" url=\"https://pr.example\"/>"
      "</program><program navn=\"skattemodul\"><link tekst=\"Skat\" url=\"https://skat.example\"/></program></links>";
  WriteFileBytes(links, xml);
  WriteStrToRegDB(0, BuildRegKey(cTaxModuleTitle, "Online"), "1", "Demo");
  WriteStrToRegDB(0, BuildCommonRegKey("Online\\Demo"), "Text", "Demo-hjælp");
  WriteStrToRegDB(0, BuildCommonRegKey("Online\\Demo"), "URL", "https://demo.example");
  WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"),
                 ReadFileBytes(Dir.File("program/Indstillinger/KV.INI")) + "[Online]\r\nPortalVaert=portal.example\r\n");
  MakeKunde();
  Open();

  // The links after the separator, only the accounts module's; the file stays as it was.
  QMenu* web = Form->findChild<QMenu*>("mZazereru");
  ASSERT_TRUE(web);
  EXPECT_EQ(Texts(web), (std::vector<std::string>{"Zazereru Dudidazedu på &nettet", "Zazereru Søg ...", "-", "Regnskab"}));
  EXPECT_EQ(web->actions()[2]->objectName(), "miSEN1");
  EXPECT_EQ(Form->Online.mHjemmeside->objectName(), "miOnlineWWW");
  EXPECT_EQ(Form->Online.mHjemmeside->property("Tag").toInt(), -1);
  EXPECT_FALSE(Form->Online.OnlineLinks1->AllowUpdate);
  EXPECT_EQ(Form->Online.OnlineLinks1->Url, "") << "no host in this build";
  EXPECT_EQ(ReadFileBytes(links), xml);

  // The help entries the tax module keeps under its own key.
  EXPECT_EQ(Form->Online.OnlineHelpMenuItems1->AppTitle(), "KV:Zazi 2009 Skattemodul");
  std::vector<std::string> help = Texts(Form->miHelp);
  EXPECT_EQ(help, (std::vector<std::string>{"&Hjælp til KV:Zazi 2009 Regnskabsmodul", "&Support", "Sidste &nyt", "-",
                                            "Demo-hjælp", "&Kontakt support", "-", "S&ysteminformation", "-",
                                            "&Om programmet..."}));
  // "&Support" is the System menu's last item, after the separator.
  const std::vector<std::string> system = Texts(Form->miSystem);
  ASSERT_GE(system.size(), 2u);
  EXPECT_EQ(system[system.size() - 2], "-");
  EXPECT_EQ(system.back(), "&Support");
  EXPECT_EQ(std::count(system.begin(), system.end(), "&Support"), 1);

  // The portal search: its settings, and the word opened as an https address on the desktop.
  TSearchZazereru& s = *Form->Online.SearchZazereru1;
  EXPECT_EQ(s.Perspective, TPerspective::perspectiveAlt);
  EXPECT_EQ(s.Aargang, 2009);
  EXPECT_EQ(s.Version, "2.00");
  std::vector<std::string> opened;
  const TLinkOpener old = SetLinkOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  s.OnShowForm = [](TfSearchZazereru& form) {
    form.edSoegeord->setText("moms");
    form.btnOK->click();
  };
  Form->Handling("miSearchZazereru")->trigger();
  SetLinkOpener(old);
  EXPECT_EQ(s.HelpContext, 56000);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://portal.example/", 0), 0u) << opened[0];
  EXPECT_NE(opened[0].find("searchvalue=moms"), std::string::npos) << opened[0];
  // The toolbar's button runs the same search.
  EXPECT_TRUE(Form->Handling("tbSearchZazereru"));
}

}  // namespace pronlinetest
