// The main window's online services: the Help menu's online-help entries "&FAQ" and "&Kontakt
// support", the maker's web menu with its home page, "Zazereru Søg ..." and the online links.
#include <QMenu>

#include "kit/support/onlinelinks.h"
#include "kit/support/onlinemenuer.h"
#include "taxmodule/shell/sdimain.h"

void TMainForm::CreateOnlineMenuer() {
  TOnlineMenuValg valg;
  valg.WebMenuCaption = "&Zazereru";
  valg.HjemmesideCaption = "Zazereru Dudidazedu på &nettet";
  valg.HelpItemsTitle = cSkattemodulTitel;
  valg.LinksTitle = "skattemodul";
  valg.ProgramId = 1;
  valg.Aargang = cIndkomstAar;
  valg.Version = "1.00";
  valg.AllowUpdate = BatchMode == 0;
  const TOnlineMenuer m = ::CreateOnlineMenuer(*this, *mmSDI, *miHelp, miSystemInformation, valg);
  FAQ1 = m.FAQ1;
  Kontaktsupport1 = m.Kontaktsupport1;
  OnlineHelpMenuItems1 = m.OnlineHelpMenuItems1;
  mZazereru = m.mZazereru;
  mHjemmeside = m.mHjemmeside;
  actSearch = m.actSearch;
  SearchZazereru1 = m.SearchZazereru1;
  OnlineLinks1 = m.OnlineLinks1;
}

void TMainForm::Loaded() {
  TfTQSDI::Loaded();
  if (OnlineLinks1) OnlineLinks1->Loaded();
}
