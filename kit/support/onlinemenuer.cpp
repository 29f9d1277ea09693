// The online menus of a main window, on the help entries, the portal search and the links.
#include "kit/support/onlinemenuer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "base/inifiles.h"
#include "base/progpaths.h"
#include "kit/dialogs/uabout.h"
#include "kit/support/onlinehelpmenuitems.h"
#include "kit/support/onlinelinks.h"
#include "kit/support/searchzazereru.h"
#include "kit/widgets/desktoplink.h"

namespace {
constexpr int cWebImage = 101, cMailImage = 102;
constexpr const char* cFaqSti = "/Kundeservice/Support/KV_Zedi.aspx";

std::string MedAdresse(std::string tekst, const std::string& adresse) {
  if (const std::size_t k = tekst.find("%s"); k != std::string::npos) tekst.replace(k, 2, adresse);
  return tekst;
}
}  // namespace

TOnlineMenuer CreateOnlineMenuer(QWidget& form, QMenuBar& bar, QMenu& help, QAction* before,
                                 const TOnlineMenuValg& valg) {
  TOnlineMenuer m;
  const TAboutKontakt kontakt = ReadAboutKontakt();
  const TIniFile kv(KvIniFile());

  const QList<QAction*> items = help.actions();
  const qsizetype at = items.indexOf(before);
  QAction* separator = at > 0 && items[at - 1]->isSeparator() ? items[at - 1] : nullptr;
  if (!separator) {
    separator = new QAction(&help);
    separator->setSeparator(true);
    help.insertAction(before, separator);
  }
  std::string web = kontakt.Hjemmeside;
  if (!web.empty() && web.rfind("https://", 0) != 0) web = "https://" + web;
  while (!web.empty() && web.back() == '/') web.pop_back();
  m.FAQ1 = new QAction(QString::fromUtf8("&FAQ"), &help);
  m.FAQ1->setObjectName("FAQ1");
  m.FAQ1->setToolTip(QString::fromStdString(web.empty() ? std::string() : web + cFaqSti));
  m.FAQ1->setProperty(TOnlineHelpMenuItems::cImageProperty, cWebImage);
  m.Kontaktsupport1 = new QAction(QString::fromUtf8("&Kontakt support"), &help);
  m.Kontaktsupport1->setObjectName("Kontaktsupport1");
  m.Kontaktsupport1->setToolTip(
      QString::fromStdString(kontakt.SupportMail.empty() ? std::string() : "mailto:" + kontakt.SupportMail));
  m.Kontaktsupport1->setProperty(TOnlineHelpMenuItems::cImageProperty, cMailImage);
  auto* after = new QAction(&help);
  after->setSeparator(true);
  help.insertActions(before, {m.FAQ1, m.Kontaktsupport1, after});
  m.OnlineHelpMenuItems1 = new TOnlineHelpMenuItems(&form);
  m.OnlineHelpMenuItems1->SetWebImage(cWebImage);
  m.OnlineHelpMenuItems1->SetMailImage(cMailImage);
  m.OnlineHelpMenuItems1->SetInsertAfter(separator);
  m.OnlineHelpMenuItems1->SetAppTitle(valg.HelpItemsTitle);

  // The maker's web menu in front of the help.
  const std::string domaene = web.empty() ? std::string("Zazereru") : web.substr(8);
  m.mZazereru = new QMenu(QString::fromStdString(MedAdresse(valg.WebMenuCaption, domaene)), &bar);
  m.mZazereru->setObjectName("mZazereru");
  bar.insertMenu(help.menuAction(), m.mZazereru);
  m.mHjemmeside =
      m.mZazereru->addAction(QString::fromStdString(MedAdresse(valg.HjemmesideCaption, web.empty() ? domaene : web)));
  m.mHjemmeside->setObjectName("mHjemmeside");
  QObject::connect(m.mHjemmeside, &QAction::triggered, &form, [web] { OpenMenuLink(web); });
  m.mHjemmeside->setEnabled(!web.empty());
  m.actSearch = m.mZazereru->addAction(QString::fromUtf8("Zazereru Søg ..."));
  m.actSearch->setObjectName("actSearch");
  m.LinksAfter = m.mZazereru->addSeparator();
  m.SearchZazereru1 = new TSearchZazereru(&form);
  m.SearchZazereru1->ProgramId = valg.ProgramId;
  m.SearchZazereru1->Aargang = valg.Aargang;
  m.SearchZazereru1->Version = valg.Version;
  m.SearchZazereru1->Vaert = kv.ReadString("Online", "PortalVaert", "");
  TSearchZazereru* search = m.SearchZazereru1;
  QObject::connect(m.actSearch, &QAction::triggered, &form, [search] {
    search->HelpContext = 56000;
    search->Execute();
  });

  m.OnlineLinks1 = new TOnlineLinks(&form);
  m.OnlineLinks1->AllowUpdate = valg.AllowUpdate;
  m.OnlineLinks1->AppTitle = valg.LinksTitle;
  m.OnlineLinks1->FileName = cLinksFileName;
  m.OnlineLinks1->InsertAfter = m.LinksAfter;
  m.OnlineLinks1->LinkImage = valg.LinkImage;
  m.OnlineLinks1->Url = LinksFileUrl(kv.ReadString("Online", "LinksVaert", ""));
  return m;
}
