// A main window's online services: the Help menu's online-help entries "&FAQ" and "&Kontakt
// support", and the maker's web menu with its home page, "Zazereru Søg ..." and the online
// links. The tax module and the business module differ only in the choices below.
#pragma once

#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TOnlineHelpMenuItems;
class TOnlineLinks;
class TSearchZazereru;

struct TOnlineMenuValg {
  // The web menu's caption and its home-page entry's; "%s" is the maker's web domain in the
  // first and its web address in the second (KV.INI "Opdateringskontrol"/"Hjemmeside").
  std::string WebMenuCaption;
  std::string HjemmesideCaption;
  // The title the help entries' registry key is named by, and the links file's program name.
  std::string HelpItemsTitle;
  std::string LinksTitle;
  int ProgramId = 1;
  int Aargang = 2009;
  std::string Version;
  bool AllowUpdate = false;
  int LinkImage = 101;
};

struct TOnlineMenuer {
  QAction* FAQ1 = nullptr;
  QAction* Kontaktsupport1 = nullptr;
  TOnlineHelpMenuItems* OnlineHelpMenuItems1 = nullptr;
  QMenu* mZazereru = nullptr;
  QAction* mHjemmeside = nullptr;
  QAction* actSearch = nullptr;
  // The separator after the search, behind which the links go.
  QAction* LinksAfter = nullptr;
  TSearchZazereru* SearchZazereru1 = nullptr;
  TOnlineLinks* OnlineLinks1 = nullptr;
};

// The help entries go in front of Before in Help, between two separators (the one already in
// front of Before is used); the web menu goes in front of Help on the bar. Form owns the
// components.
TOnlineMenuer CreateOnlineMenuer(QWidget& form, QMenuBar& bar, QMenu& help, QAction* before,
                                 const TOnlineMenuValg& valg);
