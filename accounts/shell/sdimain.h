// The accounts module's main window: the strip at the top of the screen with the menu and the
// toolbar, below which the entry forms open. It runs the start checks, reads the folders and
// the firm data, opens the customer the tax module named (under the tax module's lock), loads
// master data and accounts with the checks after loading, saves the accounts after every change,
// asks the tax module to compute and to show its screens, and closes with this year's figures.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/printouts/wordcontrol.h"
#include "data/firmaoplrec.h"
#include "data/kundelock.h"
#include "data/kundesession.h"
#include "data/skprobj.h"
#include "kit/program/afvistgem.h"
#include "kit/support/onlinemenuer.h"
#include "kit/windows/utqsdi.h"
#include "platform/modulbesked.h"

class QAction;
class QIcon;
class QString;
class QMenu;
class TfTQSDICh;
class THint;
class TSkatteKanal;

inline constexpr const char* cPRModulNavn = "KVPR09";
inline constexpr const char* cPRTitel2009 = "KV:Zazi 2009 Regnskabsmodul";
// The data version every save stamps on the accounts.
inline constexpr int16_t cPRDataVersion = 210;

// One item of the main menu: the menu it stands in (by object name), its own object name (the
// handler's name without "Click"; empty for a separator), caption and shortcut; an entry form's
// kind, whether it is made per person, and its toolbar hint.
struct TPRMenuPunkt {
  const char* Menu;
  const char* Navn;
  const char* Tekst;
  const char* Genvej;
  int Art;
  bool PrPerson;
  const char* Hint;
};
// The top-level menus and the submenus, in order, with their help contexts (0: none); a
// submenu names its parent.
struct TPRMenu {
  const char* Navn;
  const char* Tekst;
  long HelpContext;
  const char* Foraelder;
};
const std::vector<TPRMenu>& PRMenuer();
const std::vector<TPRMenuPunkt>& PRMenuPunkter();
// The toolbar, left to right, by the items' object names; "|" is a separator.
const std::vector<const char*>& PRToolbar();
// A toolbar button's glyph: the initials of its hint ("Gæld i øvrigt" "GIØ"), at most three.
std::string ToolbarInitials(const std::string& hint);
QIcon ToolbarGlyph(const QString& hint);

class TMainForm : public TfTQSDI {
  Q_OBJECT
public:
  // Kanal: the connection to the tax module (tests give their own); none when null.
  TMainForm(QWidget* owner, std::vector<std::string> args, std::unique_ptr<TSkatteKanal> kanal = nullptr);
  ~TMainForm() override;

  // ---- Start ----
  // The code the program ends with: 18 (2 for a wrong version) after a refused start or a
  // failed opening.
  int ExitCode = 0;
  uint8_t CallerRole = 0;
  bool Closing = false;
  std::string UserFolder;
  std::string HelpFile;
  std::string ErrorReportFile;
  std::string VersionText;
  // The program folder's "Indstillinger", where KV.INI and the shipped definitions lie.
  std::string ShippedSettingsFolder;
  // The user's "Indstillinger": the header and footer definitions of the printouts.
  std::string SettingsFolder;
  // ProgramInfo "Version" as it was before this start.
  std::string PreviousVersion;
  // The folders and the firm data (the session's, allocated by InitPaths).
  TGlobalRec& Paths() const { return *PR.GlobalRec; }

  // ---- The customer ----
  TPRKundeSession PR;
  TKundeLocks Locks;
  bool CustomerOpen = false;
  // While LoadKundeData reads the customer: the carry-forward it offers may run.
  bool LoadingCustomer = false;
  bool SingleCustomer = false;
  std::string KundeFilNavn;
  std::string CaptionFileName;
  // The person of the last per-person form.
  uint8_t ChosenPerson = 0;

  // ---- Computation requests ----
  bool AnswerFlag = false;
  std::unique_ptr<TSkPrRecord> ResultBuffer;
  TSkatteKanal* Kanal() const { return FKanal.get(); }

  // ---- Operations ----
  // The folders, the settings folder and the firm data; false after the error when the system
  // data folder is missing.
  bool InitPaths();
  void InitValgtKunde(const std::string& name);
  bool LoadKundeData(const std::string& fullPath);
  // The accounts written into the customer file; false, after saying so, when the file refused
  // (the file stays as it was). A file another program replaced since the open is refused until
  // the module ends, which offers "Gem som" (Afvist holds why).
  bool SavePRKunde();
  std::string Afvist;
  void SetKundeCaption(const std::string& name);
  bool ValidateOpenForms();
  // Asks the tax module to compute the accounts; its result record, or null (said why).
  std::unique_ptr<TSkPrRecord> RequestSkatteberegning();
  // The tax module's messages.
  void DefaultHandler(const TModulBesked& b);
  void ShowZediEjendomScreens();
  void ShowZediVPapirScreens(bool invest);
  // The close with this year's figures: saved, computed, items 24, 25 and 26 stored per person.
  void StoreAarTal();

  // The desktop's logout: the open entry forms store their pending edits, the accounts are
  // saved (a refused save kept whole in a file of its own, BevarVedLogud), the connection closes;
  // nothing is asked and nothing computed. The program then ends with 0, or 18 when nothing
  // could be kept.
  void Logout();
  // The quit request with its code: the program ends its message loop with it.
  std::function<void(int)> PostQuit;

  // ---- Menu and toolbar ----
  QAction* Handling(const std::string& name) const;
  QMenu* Menu(const std::string& name) const;
  // Enables the items whose windows have registered, and disables the others.
  void UpdateMenuItems();
  // The person for a per-person form: the range's only person, else the dialog's choice; 0 when
  // cancelled. The dialog unless a test answers.
  uint8_t ChoosePerson();
  std::function<uint8_t(const std::string& navn1, const std::string& navn2)> AskPerson;
  // The web menu, the online help entries, the portal search and the links.
  TOnlineMenuer Online;
  // The input tips' component, on the session's tips.
  THint* Hint1 = nullptr;
  // The input tip shown when a form opens: its caption and the kind (tests look).
  std::function<void(int art, const std::string& caption)> ShowInputTip;
  // Opens (or brings forward) the entry form of the kind, asking for the person when it is made
  // per person. From the menu a new form is maximised when AlwaysMax is set and the input tip
  // shows; a neighbouring form's button does neither. A form brought back when the tax module's
  // screens close is maximised as from the menu, but its tip, seen as it first opened, stays away.
  void OpenEntryForm(int art, bool fromMenu = true, bool withTip = true);
  TfTQSDICh* OpenForm(int art) const;
  // A window of the kind that the main window does not open itself (none: it closed).
  void SetOpenForm(int art, TfTQSDICh* form);
  void ShowEjendomForm() { OpenEntryForm(13, true, false); }
  void ShowAktieForm() { OpenEntryForm(37, true, false); }
  void ShowInvestBevisForm() { OpenEntryForm(39, true, false); }

  // The commands of the menu (the entry forms go through OpenEntryForm).
  void miNulstilClick();
  bool OverfoerFraSidsteAar(bool fromLoading);
  void miOverfoerClick() { OverfoerFraSidsteAar(false); }
  // At loading: last year's accounts offered unless this year's were carried over.
  void OfferLastYear();
  // Nothing entered in this year's accounts (the save's stamp aside).
  bool AccountsEmpty() const;
  void UnlockExYearClick();
  // The settings standard's export only while it can be written, its import only while it exists.
  void UpdateSettingsStandardItems();
  void miImportIndstillingerClick();
  void miEksporterIndstillingerClick();
  void miDanDatagrundlagClick();
  // "&Grønt ark": the table collected from the statements, written as the sheet and shown.
  void miGrontArkClick();
  // The word processor the module's word-processor control uses ("WordApp").
  TWordApplication WordApp;
  void miDialogClick(const std::string& item);
  // The documents "&Vis udskrift..." offers: each person's three statements, the joint balance
  // sheet and capital account of a couple, then the customer's texts.
  std::vector<std::string> PreviewDocuments() const;
  void miSupportHelpClick();
  void miSidsteNytClick();
  void miAfslutClick();

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
  void Refuse(const std::string& text, int code);
  void Quit(int code);
  void BuildMenus();
  void ReleaseGlobals();
  // The end after a refused save: "Gem som", the end without saving, or the module stays open
  // (false).
  bool AfslutEfterAfvist();
  // The accounts into the file at Sti in place of the customer's (its copy put there before).
  bool GemPRKundeI(const std::string& sti);
  // The logout after a refused save: the customer whole in a file of its own, told at the next
  // start; false when nothing could be kept.
  bool BevarVedLogud();
  // The customer file as the module opened or last wrote it, for "Gem som".
  TKundeFilKopi Kopi;
  std::vector<std::string> Args;
  std::unique_ptr<TSkatteKanal> FKanal;
  std::map<int, QPointer<TfTQSDICh>> OpenForms;
  bool LoggingOut = false;
  bool CloseDone = false;
};
