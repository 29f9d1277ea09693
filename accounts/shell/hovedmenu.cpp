// The accounts module's main menu and toolbar, and the commands behind them: the entry forms
// by kind, the customer-wide commands (reset, carry-forward, unlock), the settings standard,
// and the windows and dialogs other units register.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "accounts/core/statements/csveksport.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/takeover/sidsteaar.h"
#include "accounts/core/takeover/sidsteaarsfil.h"
#include "accounts/core/summaries/virkdata.h"
#include "accounts/printouts/udgrontark.h"
#include "base/objvalue.h"
#include "base/regini.h"
#include "data/prvdlbnr.h"
#include "platform/folders.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/prompt.h"
#include "kit/dialogs/cperson.h"
#include "kit/entry/uprind.h"
#include "kit/support/onlinelinks.h"
#include "kit/windows/utqsdich.h"
#include "kit/widgets/application.h"
#include "kit/printer/tqprint.h"

const std::vector<TPRMenu>& PRMenuer() {
  static const std::vector<TPRMenu> m = {
      {"miFil", "&Fil", 10000, nullptr},
      {"miRediger", "&Rediger", 10100, nullptr},
      {"miVaerdipapirer", "V&ærdipapirer", 0, "miRediger"},
      {"miSkatter", "&Skatter", 0, "miRediger"},
      {"miBeregninger", "&Beregninger", 10300, nullptr},
      {"miDatahaandtering", "&Datahåndtering", 10500, nullptr},
      {"miTeksterMenu", "&Tekster", 10900, nullptr},
      {"miArbejdsplan", "&Arbejdsplan", 10901, nullptr},
      {"miSystemMenu", "&System", 10700, nullptr},
      {"miSupportMenu", "&Support", 0, "miSystemMenu"},
      {"miWordTest", "&Word Test", 0, "miDatahaandtering"},
      {"miWordRediger", "&Rediger", 0, "miWordTest"},
      {"miVinduer", "&Vinduer", 10600, nullptr},
      {"miHjaelp", "&Hjælp", 10800, nullptr},
  };
  return m;
}

const std::vector<TPRMenuPunkt>& PRMenuPunkter() {
  static const std::vector<TPRMenuPunkt> p = {
      {"miFil", "miUdskriv", "&Udskriv...", "Ctrl+P", 0, false, "Udskriv"},
      {"miFil", "miVisUdskrift", "&Vis udskrift...", "", 0, false, "Vis udskrift"},
      {"miFil", "miPrintervalg", "&Printervalg...", "", 0, false, nullptr},
      {"miFil", "miToptekster", "&Toptekster", "Ctrl+T", 0, false, nullptr},
      {"miFil", "miBundtekster", "&Bundtekster", "Ctrl+B", 0, false, nullptr},
      {"miFil", "miRedigerUdskriftstandard", "&Rediger udskriftstandard...", "Ctrl+R", 0, false, nullptr},
      {"miFil", "", nullptr, "", 0, false, nullptr},
      {"miFil", "miImportIndstillinger", "&Importer indstillingsstandard...", "", 0, false, nullptr},
      {"miFil", "miEksporterIndstillinger", "&Eksporter indstillinger til standard...", "", 0, false, nullptr},
      {"miFil", "", nullptr, "", 0, false, nullptr},
      {"miFil", "miLommeregner", "&Lommeregner...", "Alt+C", 0, false, nullptr},
      {"miFil", "", nullptr, "", 0, false, nullptr},
      {"miFil", "miAfslut", "&Afslut Regnskabsmodul", "", 0, false, "Afslut Regnskabsmodul"},
      {"miRediger", "miIndkomst", "Personlig &indkomst", "", 1, true, "Personlig indkomst"},
      {"miRediger", "miFraPers", "&Fradrag personlig indkomst", "", 11, true, "Fradrag personlig indkomst"},
      {"miRediger", "miSoemand", "S&ømandsindkomst", "", 10, true, "Sømandsindkomst"},
      {"miRediger", "miFraLign", "&Ligningsmæssige fradrag", "", 12, true, "Ligningsmæssige fradrag"},
      {"miRediger", "miVirk", "&Virksomhed", "", 49, false, "Virksomhed"},
      {"miRediger", "miHenlag", "&Henlæggelser og udskudt skat", "", 52, false, "Henlæggelser og udskudt skat"},
      {"miRediger", "miIndkUdl", "I&ndkomstudligning", "", 53, false, "Indkomstudligning"},
      {"miRediger", "miEjendom", "&Ejendom", "", 13, false, "Ejendom"},
      {"miRediger", "miPrioritet", "&Prioritetsgæld", "", 18, false, "Prioritetsgæld"},
      {"miRediger", "miBank", "&Bankmellemværende", "", 23, false, "Bankmellemværende"},
      {"miVaerdipapirer", "miObligationer", "&Obligationer", "", 36, false, "Obligationer"},
      {"miVaerdipapirer", "miPantebreve", "&Pantebreve", "", 38, false, "Pantebreve"},
      {"miVaerdipapirer", "miAktier", "&Aktier", "", 37, false, "Aktier"},
      {"miVaerdipapirer", "miInvestering", "&Investeringsforeningsbeviser", "", 39, false,
       "Investeringsforeningsbeviser"},
      {"miRediger", "miAnparter", "&Anparter", "", 25, false, "Anparter"},
      {"miRediger", "miTilgode", "&Tilgodehavender i øvrigt", "", 27, false, "Tilgodehavender i øvrigt"},
      {"miRediger", "miAndGael", "&Gæld i øvrigt", "", 28, false, "Gæld i øvrigt"},
      {"miRediger", "miKontant", "&Kontant beholdning", "", 29, false, "Kontant beholdning"},
      {"miRediger", "miAktiver", "Aktive&r", "", 44, false, "Aktiver, privat og blandet benyttelse"},
      {"miRediger", "miUbeskat", "&Ubeskattet indkomst", "", 30, false, "Ubeskattet indkomst"},
      {"miRediger", "miForbrug", "Privatf&orbrug", "", 31, false, "Privatforbrug"},
      {"miSkatter", "miSkAZedi", "&Zazi tidligere år", "", 32, true, "Zazi tidligere år"},
      {"miSkatter", "miSkABidr", "AM-bidrag &tidligere år", "", 33, true, "AM-bidrag tidligere år"},
      {"miSkatter", "miSkBZedi", "&B-skat", "", 34, true, "B-skat"},
      {"miSkatter", "miSkBBidr", "&AM-bidrag (B-indkomst)", "", 35, true, "AM-bidrag (B-indkomst)"},
      {"miRediger", "miExTal", "Sa&mmenligningstal", "", 48, false, nullptr},
      {"miBeregninger", "miBerIndkomst", "&Indkomstopgørelse", "", 0, false, "Indkomstopgørelse"},
      {"miBeregninger", "miBerFormue", "&Formueopgørelse", "", 0, false, "Formueopgørelse"},
      {"miBeregninger", "miBerKapital", "&Kapitalforklaring", "", 0, false, "Kapitalforklaring"},
      {"miBeregninger", "", nullptr, "", 0, false, nullptr},
      {"miBeregninger", "miBerForbrug", "&Privatforbrug (Kapitalforklaring)", "", 0, false, nullptr},
      {"miBeregninger", "miSelvangivelse", "&Selvangivelse", "", 0, false, "Selvangivelse"},
      {"miBeregninger", "miBilagsliste", "Bilags&liste", "", 0, false, nullptr},
      {"miBeregninger", "miGrontArk", "&Grønt ark", "", 0, false, nullptr},
      {"miDatahaandtering", "miNulstil", "&Nulstil kundens data...", "", 0, false, nullptr},
      {"miDatahaandtering", "", nullptr, "", 0, false, nullptr},
      {"miDatahaandtering", "miOverfoer", "&Overfør data fra sidste år...", "", 0, false, nullptr},
      {"miDatahaandtering", "UnlockExYear", "&Tillad ændring af data fra sidste år...", "", 0, false, nullptr},
      {"miDatahaandtering", "miDanDatagrundlag", "&Dan datagrundlag", "", 0, false, nullptr},
      {"miWordTest", "miDanRapport", "&Dan rapport", "", 0, false, nullptr},
      {"miWordRediger", "miRedigerIndkomst", "&Indkomstopgørelse", "", 0, false, nullptr},
      {"miWordRediger", "miRedigerFormue", "&Formueopgørelse", "", 0, false, nullptr},
      {"miWordRediger", "miRedigerKapital", "&Kapitalforklaring", "", 0, false, nullptr},
      {"miDatahaandtering", "miNyWordUdskrift", "N&y word udskrift...", "", 0, false, nullptr},
      {"miTeksterMenu", "miTekster", "&Rediger", "", 0, false, nullptr},
      {"miArbejdsplan", "miArbPlan", "&Opret/Vælg", "", 0, false, nullptr},
      {"miArbejdsplan", "miArbPlanKunde", "&Arbejdsplan kunde", "Ctrl+A", 0, false, nullptr},
      {"miSystemMenu", "miSystemSetup", "S&ystemopsætning...", "", 0, false, nullptr},
      {"miSystemMenu", "miInputprincip", "&Inputprincip...", "", 0, false, nullptr},
      {"miSystemMenu", "miVurderingsprincip", "&Vurderingsprincip...", "", 0, false, nullptr},
      {"miSystemMenu", "", nullptr, "", 0, false, nullptr},
      {"miSupportMenu", "miFejlrapport", "&Fejlrapport", "", 0, false, nullptr},
      {"miSupportMenu", "miEditor", "&Editor", "", 0, false, nullptr},
      {"miVinduer", "miVinduesliste", "&Vinduesliste...", "Alt+0", 0, false, nullptr},
      {"miVinduer", "miArranger", "&Arrangér vinduer", "", 0, false, "Arrangér vinduer"},
      {"miVinduer", "miLukAktivt", "&Luk aktivt vindue", "", 0, false, "Luk aktivt vindue"},
      {"miVinduer", "miLukAlle", "L&uk alle vinduer", "", 0, false, nullptr},
      {"miHjaelp", "miContents", "&Hjælp til KV:Zazi 2009 Regnskabsmodul", "", 0, false, "Hjælp"},
      {"miHjaelp", "miSupportHelp", "&Support", "", 0, false, nullptr},
      {"miHjaelp", "miSidsteNyt", "Sidste &nyt", "", 0, false, nullptr},
      {"miHjaelp", "", nullptr, "", 0, false, nullptr},
      {"miHjaelp", "miSysteminformation", "S&ysteminformation", "Alt+F1", 0, false, nullptr},
      {"miHjaelp", "", nullptr, "", 0, false, nullptr},
      {"miHjaelp", "miOmProgrammet", "&Om programmet...", "", 0, false, nullptr},
  };
  return p;
}

const std::vector<const char*>& PRToolbar() {
  static const std::vector<const char*> t = {
      "miVisUdskrift", "miUdskriv", "|", "miIndkomst", "miFraPers", "miSoemand", "miFraLign", "miVirk",
      "miHenlag", "miIndkUdl", "miEjendom", "miPrioritet", "miBank", "|", "miObligationer", "miPantebreve",
      "miAktier", "miInvestering", "miAnparter", "|", "miTilgode", "miAndGael", "miKontant", "miAktiver",
      "miUbeskat", "miForbrug", "|", "miSkBZedi", "miSkBBidr", "miSkAZedi", "miSkABidr", "|", "miBerIndkomst",
      "miBerFormue", "miBerKapital", "miSelvangivelse", "|", "miLukAktivt", "miArranger", "miSearchZazereru",
      "miContents", "miAfslut",
  };
  return t;
}

std::string ToolbarInitials(const std::string& hint) {
  // The first letter of each word (a word of its own for "B" and "AM"), at most three.
  std::string r;
  const QString text = QString::fromStdString(hint);
  bool start = true;
  for (const QChar c : text) {
    if (!c.isLetter()) {
      start = true;
      continue;
    }
    if (start && r.size() < 3) r += QString(c.toUpper()).toStdString();
    start = false;
  }
  return r.empty() ? std::string("?") : r;
}

QIcon ToolbarGlyph(const QString& hint) {
  QPixmap glyph(24, 24);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0, 0, 128));
  p.setBrush(QColor(230, 236, 250));
  p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 3, 3);
  const QString initials = QString::fromStdString(ToolbarInitials(hint.toStdString()));
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(initials.size() > 2 ? 9 : 11);
  p.setFont(f);
  p.drawText(glyph.rect(), Qt::AlignCenter, initials);
  return QIcon(glyph);
}

namespace {

// The commands this window carries out itself; every other item without an entry kind shows a
// registered window or dialog.
enum class TEgen { Nej, Ja };

bool IsOwnCommand(const std::string& navn) {
  static const char* const egne[] = {"miImportIndstillinger", "miEksporterIndstillinger", "miLommeregner",
                                     "miAfslut", "miNulstil", "miOverfoer", "UnlockExYear", "miDanDatagrundlag", "miGrontArk",
                                     "miArranger", "miLukAktivt", "miLukAlle", "miContents", "miSupportHelp",
                                     "miSidsteNyt"};
  for (const char* e : egne)
    if (navn == e) return true;
  return false;
}

}  // namespace

QAction* TMainForm::Handling(const std::string& name) const {
  for (QAction* a : findChildren<QAction*>(QString::fromStdString(name))) return a;
  return nullptr;
}

QMenu* TMainForm::Menu(const std::string& name) const {
  for (QMenu* m : findChildren<QMenu*>(QString::fromStdString(name))) return m;
  return nullptr;
}

void TMainForm::BuildMenus() {
  // The ancestor's standard menus give way to this module's own.
  mmSDI->clear();
  for (QMenu* m : {miFile, miEdit, miWindow, miSystem, miHelp}) delete m;
  std::map<std::string, QMenu*> menus;
  for (const TPRMenu& m : PRMenuer()) {
    QMenu* menu = m.Foraelder ? menus.at(m.Foraelder)->addMenu(QString::fromUtf8(m.Tekst))
                              : mmSDI->addMenu(QString::fromUtf8(m.Tekst));
    menu->setObjectName(m.Navn);
    menu->setProperty("HelpContext", static_cast<qlonglong>(m.HelpContext));
    menus[m.Navn] = menu;
  }
  miFile = menus.at("miFil");
  // The settings standard may be made, deleted or write-protected outside the program meanwhile.
  connect(miFile, &QMenu::aboutToShow, this, [this] { UpdateSettingsStandardItems(); });
  miEdit = menus.at("miRediger");
  miWindow = menus.at("miVinduer");
  miSystem = menus.at("miSystemMenu");
  miSupport = menus.at("miSupportMenu");
  miHelp = menus.at("miHjaelp");
  // These submenus stand where the table puts their first item.
  std::map<std::string, QMenu*> placedIn;
  for (const TPRMenu& m : PRMenuer())
    for (const char* sub : {"miVaerdipapirer", "miSkatter", "miSupportMenu", "miWordTest", "miWordRediger"})
      if (std::string(m.Navn) == sub) placedIn[sub] = menus.at(m.Foraelder);
  for (const auto& [sub, parent] : placedIn) parent->removeAction(menus.at(sub)->menuAction());
  std::map<std::string, bool> placed;
  for (const TPRMenuPunkt& p : PRMenuPunkter()) {
    QMenu* menu = menus.at(p.Menu);
    if (!placed[p.Menu] && placedIn.count(p.Menu)) {
      placedIn.at(p.Menu)->addMenu(menu);
      placed[p.Menu] = true;
    }
    if (!*p.Navn) {
      QAction* sep = menu->addSeparator();
      if (std::string(p.Menu) == "miFil" && !placed["sepFil"]) {
        sep->setEnabled(false);
        placed["sepFil"] = true;
      }
      continue;
    }
    QAction* a = menu->addAction(QString::fromUtf8(p.Tekst));
    a->setObjectName(p.Navn);
    if (*p.Genvej) a->setShortcut(QKeySequence(QString::fromUtf8(p.Genvej)));
    if (p.Hint) a->setToolTip(QString::fromUtf8(p.Hint));
    const std::string navn = p.Navn;
    const int art = p.Art;
    connect(a, &QAction::triggered, this, [this, navn, art] {
      try {
        if (art) OpenEntryForm(art);
        else if (navn == "miImportIndstillinger") miImportIndstillingerClick();
        else if (navn == "miEksporterIndstillinger") miEksporterIndstillingerClick();
        else if (navn == "miLommeregner") miCalculatorClick();
        else if (navn == "miAfslut") miAfslutClick();
        else if (navn == "miNulstil") miNulstilClick();
        else if (navn == "miOverfoer") miOverfoerClick();
        else if (navn == "UnlockExYear") UnlockExYearClick();
        else if (navn == "miDanDatagrundlag") miDanDatagrundlagClick();
        else if (navn == "miGrontArk") miGrontArkClick();
        else if (navn == "miArranger") miArrangeClick();
        else if (navn == "miLukAktivt") miCloseActiveWindowClick();
        else if (navn == "miLukAlle") miCloseAllWindowsClick();
        else if (navn == "miContents") miContentsClick();
        else if (navn == "miSupportHelp") miSupportHelpClick();
        else if (navn == "miSidsteNyt") miSidsteNytClick();
        else miDialogClick(navn);
      } catch (const std::exception& e) {
        ShowError(e.what());
      }
    });
  }
  miPrint = Handling("miUdskriv");
  miPreview = Handling("miVisUdskrift");
  miChoosePrinter = Handling("miPrintervalg");
  miCalculator = Handling("miLommeregner");
  miClose = Handling("miAfslut");
  miWindowList = Handling("miVinduesliste");
  miArrange = Handling("miArranger");
  miCloseActiveWindow = Handling("miLukAktivt");
  miCloseAllWindows = Handling("miLukAlle");
  miErrorReport = Handling("miFejlrapport");
  miContents = Handling("miContents");
  miSystemInformation = Handling("miSysteminformation");
  miAbout = Handling("miOmProgrammet");
  miOpen = miCloseFile = miNew = miSave = miSaveAs = miHelpSearch = miHelpOnHelp = nullptr;

  // The maker's web menu before the help, and the online help entries after the help's first
  // separator. The links come from the file the tax module keeps in the user's folder: no update.
  TOnlineMenuValg valg;
  valg.WebMenuCaption = "&Zazereru";
  valg.HjemmesideCaption = "Zazereru Dudidazedu på &nettet";
  valg.HelpItemsTitle = cTaxModuleTitle;
  valg.LinksTitle = "regnskabsmodul";
  valg.ProgramId = 1;
  valg.Aargang = 2009;
  valg.Version = "2.00";
  valg.AllowUpdate = false;
  valg.LinkImage = 38;
  Online = CreateOnlineMenuer(*this, *mmSDI, *miHelp, miSystemInformation, valg);
  Online.mHjemmeside->setObjectName("miOnlineWWW");
  Online.mHjemmeside->setProperty("Tag", -1);
  Online.actSearch->setObjectName("miSearchZazereru");
  Online.actSearch->setToolTip(QString::fromUtf8("Zazereru Søg ..."));
  Online.LinksAfter->setObjectName("miSEN1");
  Online.OnlineLinks1->Loaded();

  tbaSDI->clear();
  tbaSDI->setIconSize(QSize(24, 24));
  // 24 x 24 buttons with their hints: a glyph of the hint's initials on each, the portal search
  // captioned; so every button fits beside the others.
  tbaSDI->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const char* navn : PRToolbar()) {
    if (std::string(navn) == "|") {
      tbaSDI->addSeparator();
      continue;
    }
    QAction* a = Handling(navn);
    QAction* knap = tbaSDI->addAction(ToolbarGlyph(a->toolTip()), a->toolTip());
    knap->setObjectName(std::string("tb").append(navn + 2).c_str());
    knap->setToolTip(a->toolTip());
    if (std::string(navn) == "miSearchZazereru")
      if (auto* b = qobject_cast<QToolButton*>(tbaSDI->widgetForAction(knap)))
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(knap, &QAction::triggered, a, &QAction::trigger);
    connect(a, &QAction::changed, knap, [knap, a] { knap->setEnabled(a->isEnabled()); });
  }
}

void TMainForm::UpdateMenuItems() {
  const TPRVinduesFabrikker& f = PRVinduesFabrikker();
  for (const TPRMenuPunkt& p : PRMenuPunkter()) {
    if (!*p.Navn) continue;
    QAction* a = Handling(p.Navn);
    bool on = true;
    if (p.Art) on = f.FindIndtastning(p.Art) != nullptr;
    else if (!IsOwnCommand(p.Navn)) on = f.FindDialog(p.Navn) != nullptr;
    // What works on the customer needs one open.
    const std::string menu = p.Menu;
    if (on && (p.Art || menu == "miDatahaandtering" || menu == "miBeregninger" || menu == "miWordTest" ||
               menu == "miWordRediger"))
      on = CustomerOpen;
    a->setEnabled(on);
  }
  UpdateSettingsStandardItems();
}

void TMainForm::UpdateSettingsStandardItems() {
  if (QAction* a = Handling("miEksporterIndstillinger")) a->setEnabled(CanExportSettingsStandard());
  if (QAction* a = Handling("miImportIndstillinger")) a->setEnabled(SettingsStandardExists());
}

// ---- Entry forms ----

uint8_t TMainForm::ChoosePerson() {
  uint8_t first = 1, last = 2;
  GetPersonRange(PR, 0, first, last);
  uint8_t person = first;
  if (first != last) {
    const std::string navn1 = PR.StamData.Navn1.Get(), navn2 = PR.StamData.Navn2.Get();
    if (AskPerson) {
      person = AskPerson(navn1, navn2);
    } else {
      TPersonValg valg;
      valg.SetPersonNames(navn1, navn2);
      person = valg.Execute() == TModalResult::mrOk ? valg.GetChosenPerson() : 0;
    }
  }
  if (person) ChosenPerson = person;
  return person;
}

TfTQSDICh* TMainForm::OpenForm(int art) const {
  auto it = OpenForms.find(art);
  return it != OpenForms.end() ? it->second.data() : nullptr;
}

void TMainForm::SetOpenForm(int art, TfTQSDICh* form) {
  if (form) OpenForms[art] = form;
  else OpenForms.erase(art);
}

void TMainForm::OpenEntryForm(int art, bool fromMenu, bool withTip) {
  const TPRIndtastningsFabrik* fabrik = PRVinduesFabrikker().FindIndtastning(art);
  if (!fabrik || !CustomerOpen) return;
  TBusyScope travl;
  bool prPerson = false;
  std::string titel;
  for (const TPRMenuPunkt& p : PRMenuPunkter())
    if (p.Art == art) {
      prPerson = p.PrPerson;
      titel = p.Hint ? p.Hint : p.Tekst;
    }
  TfTQSDICh* form = OpenForm(art);
  bool made = false;
  if (prPerson) {
    if (form) {
      // An open form that refuses to close keeps its place: no second window on one list.
      if (!form->CloseQuery()) return;
      form->Close();
      QCoreApplication::processEvents();
      if (OpenForm(art)) delete OpenForm(art);
      OpenForms.erase(art);
      form = nullptr;
    }
    const uint8_t person = ChoosePerson();
    if (!person) return;
    form = (*fabrik)(*this, person);
    made = true;
  } else if (!form) {
    form = (*fabrik)(*this, 0);
    made = true;
  }
  if (!form) return;
  OpenForms[art] = form;
  // After the show, which puts back the form's stored place.
  const QPoint below(form->Left(), form->Top());
  form->show();
  if (made) CascadeNewForm(*form, below);
  if (made && fromMenu && PR.AlwaysMax) form->SetWindowState(TWindowState::wsMaximized);
  else if (form->WindowState() == TWindowState::wsMinimized) form->SetWindowState(TWindowState::wsNormal);
  form->raise();
  if (!fromMenu) form->activateWindow();
  if (fromMenu && withTip && PR.VisHint && PR.VisHint->Value) {
    // The tip covers the form before its first activation: it shows its caption and headings.
    if (auto* ind = dynamic_cast<TfTqPrInd*>(form)) ind->ShowHeadings();
    const std::string caption = "&Vis igen ved næste opstart af " + titel;
    if (ShowInputTip) ShowInputTip(art, caption);
  }
}

// ---- The customer-wide commands ----

void TMainForm::miNulstilClick() {
  if (!CustomerOpen || !CloseChildren()) return;
  if (Prompt().Ask("Alle data vedr. kunden i årets Regnskabsmodul vil blive slettet!\r\n\r\nØnskes alle kundens "
                   "data i årets Regnskabsmodul slettet?",
                   TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  PR.CurrentPRKunde->Kunde = std::make_unique<TRKundeObj>();
  SavePRKunde();
}

void TMainForm::UnlockExYearClick() {
  if (!CustomerOpen || !CloseChildren()) return;
  if (!AskYesNo("Låses kundens sidste års tal op,\r\nkan de låses igen\r\nved at overføre data fra sidste år "
                "påny.\r\n\r\nØnskes sidste års tal låst op?",
                false))
    return;
  PR.Kunde().SidsteAarAaben = 1;
  PR.Kunde().SidsteAarAabnet = 1;
  SavePRKunde();
}

void TMainForm::miImportIndstillingerClick() {
  UpdateSettingsStandardItems();
  if (!Handling("miImportIndstillinger")->isEnabled() || !CloseChildren()) return;
  ImporterIndstillingsstandard(PR);
}

void TMainForm::miEksporterIndstillingerClick() {
  UpdateSettingsStandardItems();
  if (!Handling("miEksporterIndstillinger")->isEnabled() || !CloseChildren()) return;
  EksporterIndstillingerTilStandard(PR);
  UpdateSettingsStandardItems();
}

void TMainForm::miDanDatagrundlagClick() {
  if (!CustomerOpen || !ValidateOpenForms()) return;
  const std::string folder = DatagrundlagMappe();
  if (DanDatagrundlag(PR, folder)) ShowInfo("Datagrundlaget er dannet i mappen\n" + folder);
}

void TMainForm::miGrontArkClick() {
  if (!CustomerOpen || !ValidateOpenForms()) return;
  std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning();
  if (!result) return;
  CollectGreenSheet(PR, *result);
  ExportGreenSheet(PR, VersionText, PR.KundeFil);
}

std::vector<std::string> TMainForm::PreviewDocuments() const {
  uint8_t first = 1, last = 2;
  GetPersonRange(PR, 0, first, last);
  std::vector<std::string> docs;
  for (uint8_t p = first; p <= last; ++p)
    for (const char* s : {"Indkomstopgørelse", "Formueopgørelse", "Kapitalforklaring"})
      docs.push_back(std::string(s) + " - Person " + std::to_string(p));
  if (first == 1 && last == 2) {
    docs.push_back("Formueopgørelse - Fælles");
    docs.push_back("Kapitalforklaring - Fælles");
  }
  if (const TObjStringList* tekster = PR.Kunde().KundeTekster.get())
    for (int32_t i = 0; i < tekster->GetCount(); ++i) docs.push_back(tekster->GetString(i));
  return docs;
}

void TMainForm::miDialogClick(const std::string& item) {
  const std::function<void(TMainForm&)>* dialog = PRVinduesFabrikker().FindDialog(item);
  if (!dialog) return;
  // What reads the accounts checks the open forms first; what shows outputs closes them.
  static const char* const validerer[] = {"miBerIndkomst", "miBerFormue", "miBerKapital", "miBerForbrug",
                                          "miSelvangivelse"};
  for (const char* v : validerer)
    if (item == v && !ValidateOpenForms()) return;
  if ((item == "miVisUdskrift" || item == "miUdskriv" || item == "miSystemSetup" || item == "miInputprincip" ||
       item == "miVurderingsprincip") &&
      !CloseChildren()) {
    if (item == "miSystemSetup") ShowInfo("Kunden skal lukkes, før der kan ændres i systemopsætningen.");
    else if (item != "miVisUdskrift" && item != "miUdskriv")
      ShowInfo("Kunden skal lukkes, før der kan ændres i standardværdierne.");
    return;
  }
  (*dialog)(*this);
}

void TMainForm::miSupportHelpClick() { Application().HelpCommand(THelpCommand::Context, 9); }

void TMainForm::miSidsteNytClick() { Application().HelpCommand(THelpCommand::Context, 11003); }

void TMainForm::miAfslutClick() { close(); }

// ---- Carry-forward from last year ----

namespace {

const char* const cIkkeLaest = "Kundefilen fra sidste år kunne ikke læses.\r\rData blev ikke overført";

// The carry-over block records Used as the accounts' last-year file (made when the file has none).
void RecordSidstePR(const std::string& kundeFil, const std::string& used) {
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselFromFile(kundeFil);
  if (!blok) blok = std::make_unique<TPrvdOverfoerselObj>();
  if (blok->SidstePR && blok->SidstePR->GetValue() == used) return;
  blok->SidstePR = std::make_unique<TObjShortString>(used);
  SaveOverfoerselToFile(kundeFil, *blok);
}

}  // namespace

bool TMainForm::OverfoerFraSidsteAar(bool fromLoading) {
  if (!CustomerOpen && !LoadingCustomer) return false;
  if (!CloseChildren()) return false;
  const bool kundeliste = UseKundeliste(0);
  const std::string sidste = GetLastYearFileName(PR.KundeFil, kundeliste);
  if (sidste.empty() || !PlatformFileExists(sidste)) {
    if (kundeliste)
      ShowError(cIkkeLaest);
    else
      ShowWarning("Der er ikke valgt en eksisterende kundefil til overførsel fra sidste år.\r\n\r\nForetag dette "
                  "valg i Skattemodulets menupunkt\r\nDatahåndtering/Placering af tidligere års filer.");
    return false;
  }
  if (!fromLoading &&
      Prompt().Ask("Data indtastet i Regnskabsmodulet 2009 vil blive nulstillet ved overførsel.\r\rØnskes data "
                   "overført fra sidste år?",
                   TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return false;
  bool laest = false;
  try {
    laest = LoadLastYearPRKunde(PR, sidste);
  } catch (const std::exception&) {
    laest = false;
  }
  if (!laest) {
    ShowError(cIkkeLaest);
    return false;
  }
  if (!kundeliste && !ConfirmTransferSource(PR.KundeFil)) {
    FreeLastYearPRKunde(PR);
    return false;
  }
  bool overfoert = RollOverLastYear(PR);
  if (overfoert) {
    AdoptLastYearPRKunde(PR, [this](TPRKundeSession&) { SavePRKunde(); });
  } else {
    ShowError("Der opstod en fejl under indlæsningen af sidste års data.\r\rData blev ikke overført");
    FreeLastYearPRKunde(PR);
  }
  RecordSidstePR(PR.KundeFil, sidste);
  return overfoert;
}

bool TMainForm::AccountsEmpty() const {
  const TRKundeObj ny;
  std::unique_ptr<TObjBase> kopi = PR.Kunde().CreateCopy();
  auto& k = static_cast<TRKundeObj&>(*kopi);
  // The save's stamp is no entered data.
  k.GemtDato = ny.GemtDato;
  k.SetGemtAf(ny.GemtAf.Get());
  k.Version = ny.Version;
  return k.IsEqual(&ny);
}

void TMainForm::OfferLastYear() {
  if (PR.Kunde().ErOverfoert()) {
    CheckTransferSources(PR.KundeFil);
    return;
  }
  const std::string sidste = GetLastYearFileName(PR.KundeFil, UseKundeliste(0));
  bool held = false;
  try {
    held = !sidste.empty() && LoadLastYearPRKunde(PR, sidste);
  } catch (const std::exception&) {
    held = false;
  }
  if (!held) return;
  // One question: over accounts typed this year the carry-forward's own warning, which offers the
  // carry-forward and says that they are reset; otherwise the offer.
  const bool tom = AccountsEmpty();
  if (tom && !AskYesNo("Der findes regnskabsdata til denne kunde fra sidste år.\r\n\r\nØnskes disse data overført?")) {
    FreeLastYearPRKunde(PR);
    return;
  }
  if (!OverfoerFraSidsteAar(tom)) FreeLastYearPRKunde(PR);
}
