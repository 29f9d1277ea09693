// The main window's online services: the Help menu's online-help entries "&FAQ" and "&Kontakt
// support", the maker's web menu with its home page, "Zazereru Søg ..." and the online links.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "base/inifiles.h"
#include "platform/ui/desktoplink.h"
#include "kit/onlinehelpmenuitems.h"
#include "kit/onlinelinks.h"
#include "taxmodule/sdimain.h"
#include "kit/searchzazereru.h"
#include "taxmodule/shellutil.h"
#include "taxmodule/uabout.h"

namespace {
constexpr int cWebImage = 101, cMailImage = 102;
constexpr const char* cFaqSti = "/Kundeservice/Support/KV_Zedi.aspx";
}  // namespace

void TMainForm::CreateOnlineMenuer() {
  const TAboutKontakt kontakt = ReadAboutKontakt();
  const TIniFile kv(KvIniFile());

  // The default entries behind the separator before the system information.
  const QList<QAction*> help = miHelp->actions();
  const qsizetype info = help.indexOf(miSystemInformation);
  QAction* separator = info > 0 && help[info - 1]->isSeparator() ? help[info - 1] : nullptr;
  if (!separator) {
    separator = new QAction(miHelp);
    separator->setSeparator(true);
    miHelp->insertAction(miSystemInformation, separator);
  }
  FAQ1 = new QAction(QString::fromUtf8("&FAQ"), miHelp);
  FAQ1->setObjectName("FAQ1");
  std::string web = kontakt.Hjemmeside;
  if (!web.empty() && web.rfind("https://", 0) != 0) web = "https://" + web;
  while (!web.empty() && web.back() == '/') web.pop_back();
  FAQ1->setToolTip(QString::fromStdString(web.empty() ? std::string() : web + cFaqSti));
  FAQ1->setProperty(TOnlineHelpMenuItems::cImageProperty, cWebImage);
  Kontaktsupport1 = new QAction(QString::fromUtf8("&Kontakt support"), miHelp);
  Kontaktsupport1->setObjectName("Kontaktsupport1");
  Kontaktsupport1->setToolTip(
      QString::fromStdString(kontakt.SupportMail.empty() ? std::string() : "mailto:" + kontakt.SupportMail));
  Kontaktsupport1->setProperty(TOnlineHelpMenuItems::cImageProperty, cMailImage);
  auto* after = new QAction(miHelp);
  after->setSeparator(true);
  miHelp->insertActions(miSystemInformation, {FAQ1, Kontaktsupport1, after});
  OnlineHelpMenuItems1 = new TOnlineHelpMenuItems(this);
  OnlineHelpMenuItems1->SetWebImage(cWebImage);
  OnlineHelpMenuItems1->SetMailImage(cMailImage);
  OnlineHelpMenuItems1->SetInsertAfter(separator);
  // The title the help entries' registry key is named by.
  OnlineHelpMenuItems1->SetAppTitle(cSkattemodulTitel);

  // The maker's web menu between the windows and the help.
  mZazereru = new QMenu(QString::fromUtf8("&Zazereru"), mmSDI);
  mZazereru->setObjectName("mZazereru");
  mmSDI->insertMenu(miHelp->menuAction(), mZazereru);
  mHjemmeside = mZazereru->addAction(QString::fromUtf8("Zazereru Dudidazedu på &nettet"));
  mHjemmeside->setObjectName("mHjemmeside");
  connect(mHjemmeside, &QAction::triggered, this, [web] { OpenMenuLink(web); });
  mHjemmeside->setEnabled(!web.empty());
  actSearch = mZazereru->addAction(QString::fromUtf8("Zazereru Søg ..."));
  actSearch->setObjectName("actSearch");
  QAction* linksAfter = mZazereru->addSeparator();
  SearchZazereru1 = new TSearchZazereru(this);
  SearchZazereru1->ProgramId = 1;
  SearchZazereru1->Aargang = cIndkomstAar;
  SearchZazereru1->Version = "1.00";
  SearchZazereru1->Vaert = kv.ReadString("Online", "PortalVaert", "");
  connect(actSearch, &QAction::triggered, this, [this] {
    SearchZazereru1->HelpContext = 56000;
    SearchZazereru1->Execute();
  });

  OnlineLinks1 = new TOnlineLinks(this);
  OnlineLinks1->AllowUpdate = BatchMode == 0;
  OnlineLinks1->AppTitle = "skattemodul";
  OnlineLinks1->FileName = cLinksFileName;
  OnlineLinks1->InsertAfter = linksAfter;
  OnlineLinks1->LinkImage = cWebImage;
  OnlineLinks1->Url = LinksFileUrl(kv.ReadString("Online", "LinksVaert", ""));
}

void TMainForm::Loaded() {
  TfTQSDI::Loaded();
  if (OnlineLinks1) OnlineLinks1->Loaded();
}
