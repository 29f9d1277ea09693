// The tax module's main window: start-up and the first activation, the start modes and the batch
// computations, opening and loading a customer, computation on demand behind the wait for the
// municipality data, new customer, saving, closing and shutdown.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "base/exception.h"
#include "data/gemkunde.h"
#include "data/kundelock.h"
#include "data/kundesession.h"
#include "data/virklink.h"
#include "kit/dialogs/actiontypes.h"
#include "kit/windows/utqsdi.h"
#include "platform/fileident.h"
#include "print/prthefo.h"
#include "kit/widgets/application.h"
#include "kit/widgets/instancechannel.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/shell/kundebackup.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxcalc/estates/skiftetbo.h"

class QAction;
class QLabel;
class QMenu;
class TfLinkWaitDlg;
class EKundeFilErstattet;
class TfTqZediInd;
class TOnlineHelpMenuItems;
class TOnlineLinks;
class TSearchZazereru;
class TfSplash;
class TKonvDLL;
struct TSingleDataArgs;
struct TEjendomArgs;
struct TVinduesFabrikker;
struct TZediTypeSvar;
enum class TVindueArt : uint8_t;

// The program's title and its settings' name; remarks carry the shorter cProgramTitel.
inline constexpr const char* cSkattemodulTitel = "KV:Zazi 2009 Skattemodul";
inline constexpr const char* cProduktNavn = "KV:Zazi 2009";
inline constexpr uint16_t cIndkomstAar = 2009;
// Exit codes of the batch modes: done, and (ours) a computation that could not be made.
inline constexpr int cBatchFaerdig = 16;
inline constexpr int cBatchFejl = 1;
// The divided estate's entry and statement as the main window's active-form kinds.
inline constexpr int cArtSkiftetBo = 21, cArtSkiftetBoRes = 22;

// Start modes (the "/W=" switch and the start dialog).
enum : uint8_t { smAabn = 0, smNy = 1, smSidstAnvendt = 2, smStandard = 3, smAabnNavngivet = 4 };

class TFileHistory;

// The start ends before the main window is made; the user has been told why.
class EStartAfbrudt : public Exception {
public:
  EStartAfbrudt() : Exception("Programmet afbrydes.") {}
};

class TMainForm : public TfTQSDI {
  Q_OBJECT
public:
  // Args: the command line without the program (the process's own by default).
  explicit TMainForm(QWidget* owner = nullptr, std::vector<std::string> args = DefaultArgs());
  ~TMainForm() override;
  static std::vector<std::string> DefaultArgs();

  // ---- State shared with the entry forms ----
  TKundeSession Session;
  TKundeLocks Locks;
  TShellKontekst Shell;
  TKundeBackup Backup;
  TSkiftetBo SkiftetBo{std::make_shared<TSkiftetBoBeregning>(Session)};
  // The computation over the session, as every caller of this program sets it up.
  TKundeBeregning Beregning{Session};
  TVinduesFabrikker& Fabrikker;
  // The page header and footer definitions of the Danish and English printouts, in the
  // user's settings folder.
  TPrintHeaderDlg PrintHeaderDKDlg, PrintHeaderUKDlg;
  TPrintFooterDlg PrintFooterDKDlg, PrintFooterUKDlg;
  // Writes the default definition where a file is missing; before the print choice or preview.
  void InitPrintDefinitions();
  // The user's folder of the header and footer definitions, with a trailing "/".
  std::string TopBundTekstMappe;
  // The print choice, filled anew by the print selection and the preview.
  TPrintValg PrintValg;

  bool KundeOk = false;        // a customer with valid master data is open
  bool KundeUdenNavn = true;   // new, unnamed or a read-only copy: saving goes to save-as
  bool NyBackupEfterGem = true;
  bool Beregnet = false;       // computed since the last change
  // The outcome of the last "Beregn skat" with its time, empty before it and for a new customer.
  QLabel* BeregningStatus = nullptr;
  bool& ModulKoerer() { return Backup.ModulKoerer; }
  uint8_t StartMode = smStandard;
  bool LogonCancelled = false;
  bool KundelisteMode = false;
  // The full path chosen in the open dialog (file mode): the source of a take-over.
  std::string AabnetSti;
  // The operator's name of the logon.
  std::string OperatorNavn;
  // Batch mode of "/Z=" (30 to 34), 0 for none.
  uint8_t BatchMode = 0;
  // Set by the batch modes for the program's exit.
  int ExitCode = 0;

  bool IsDataChanged() const { return FDataChanged || GlobalDataChanged(); }
  void SetDataChanged(bool value);
  // The program-wide changed flag that entry forms set.
  static bool& GlobalDataChanged();

  // The customer file chosen last (empty: none), the file the data objects belong to (a
  // temporary name for an unnamed customer), and their folders.
  const std::string& ChosenKundeFil() const { return Locks.CurrentKundeFileName; }
  const std::string& KundeFilIBrug() const { return Locks.WorkingFileName; }
  std::string DataFolder() const;  // with trailing "/"
  void SetDataFolder(const std::string& folder);
  // The folder of the customer file in use: the private temporary folder for a temporary name.
  std::string KundeFolder() const;
  std::string KundeSti() const { return KundeFolder() + KundeFilIBrug(); }

  // ---- Start-up ----
  // The first activation's steps (also run by showing the window).
  void FirstActivate();
  void ActOnStartMode();
  // A click in the start dialog: create new, open, the customer list or a recently used File.
  void AppStartDialogActionEvent(TActionType action, const std::string& file);
  // The customer files of the start dialog's list, five at most, at the end of the File menu.
  TFileHistory* FileHistory = nullptr;
  // A click on the file history's entry at Index (1 for the first).
  void FileHistoryMenuClick(uint8_t index);
  void BatchBeregn();
  // Batch mode 33: last year's data and properties of the same serial number carried over once;
  // false when the conversion library does not fit.
  bool RunOverfoersel();
  // Where the conversion library is looked for; empty: the program's own folder.
  std::string KonvFolder;
  // The fault file in the per-user folder, emptied when it has grown beyond 25000 bytes.
  std::string GetRipFileName();
  // Last year's page header and footer files into the settings folder, where none are yet.
  void OvertagTopBundTekster();
  // The program's entry in the desktop's program menu: looked for in the current user's menu,
  // then in all users'; made for all users unless their folder is read-only, else for the
  // current user.
  bool ShortcutExists();
  void CreateStartMenuShortcut();
  // The splash of the start; gone at the latest when the first activation is done.
  QPointer<TfSplash> Splash;
  void FreeSplash();

  // ---- Opening ----
  void miOpenClick() override;
  // Whether the file history lists customers used before.
  bool TidligereKunder() const;
  void OpenKunde(const std::string& name, bool silent);
  // 1 when the load was abandoned and the customer closed, else 0.
  int LoadKunde(std::string fileName);
  // The nearest other income year (later years first, then earlier ones) whose year folder
  // under the data root holds the customer Stem with Serial; Offset is that year less 2009.
  bool FindKundeIAndetAar(const std::string& stem, int& offset, char serial);
  std::string AarFolder(int aar);  // the data root's folder of that year, with "/"

  // ---- Computation ----
  bool Beregn(bool forced);
  bool BeregnNu(bool forced);
  bool BeregnEfterLink(bool forced);
  void mBeregnClick();
  bool BeregnSkiftetBo(int person);
  // The computation's set-up from the master data (the derived data), once the municipality
  // data are there.
  void InitBeregning();
  // The export after a successful computation; a failed write is shown, the computation stands.
  void EksportEfterBeregning();
  // The computation driver; replaceable (tests). ShowRemark: the validation's remarks are shown.
  // The exception of a failing step is reported by the callers.
  std::function<bool(bool showRemark)> Beregningsdriver;
  // The compute and master-data municipality pointers, switched once the data are loaded.
  std::function<bool(bool)> BeregnPtr;
  std::function<void(TStamdataRec&)> ApplyStamKommunePtr;
  void ApplyStamKommune(TStamdataRec& rec);
  void ApplyStamKommuneEfterLink(TStamdataRec& rec);
  void StartLinkThread();
  void LinkDataLoaded();
  void LinkDataFailed(const std::string& message);
  bool LinkLoaded() const { return FLinkLoaded; }
  // Waits behind the notice until the data are there; false when the load failed, which ends
  // the program.
  // Once: the notice is shown one time only, and closing it before the data came gives up.
  bool WaitForLinkData(bool enGang = false);
  void actRedigerkundeExecute();
  void actNewExecute();

  // ---- New, save, close, shutdown ----
  void miNewClick() override;
  void EditStamdata();
  void mRedigerkundeClick();
  void miSaveClick() override;
  void miSaveAsClick();
  void miCloseFileClick();
  void mNulstilClick();
  bool SaveKunde();
  bool SaveKundeAs();
  // Writes every block of the customer into a copy of the file (or of Kilde, the file a save-as
  // saves from; UdenKilde: of no file, only the customer's own blocks) and puts the copy in place
  // of the file in one step; false, with the file as it was, when any block failed. A file that
  // another program replaced since the open is not written: KundeFilErstattet says so.
  bool WriteKunde(const std::string& kilde = {}, bool udenKilde = false);
  // The customer's own blocks into the copy WorkFolder + WorkName of its file: tax data and master
  // data, the losses carried forward of the save's computation, the estate. Raises what a block
  // raises; false when a block was not written.
  bool SkrivKundeIKopi(const std::string& workFolder, const std::string& workName);
  // Tells that the file at the customer's name is no longer the one opened and offers "Gem som";
  // true when the customer was saved so.
  bool KundeFilErstattet(const EKundeFilErstattet& e);
  // The tax data into the open customer file, as an entry window does when it closes; a file
  // another program replaced since the open is left alone, said so with the offer of "Gem som",
  // and the customer stays changed. False when nothing was written.
  bool GemIKundefil();
  // The file at the customer's name when an entry window's refused write was answered without
  // "Gem som": the next windows' writes over the same file keep their changes without asking.
  std::optional<TFileIdentity> FErstattetBesvaret;
  bool AskSaveChanges(const std::string& question);
  bool CloseChildForms();
  bool CanCloseAllForms();
  void CloseAllChildWindows();
  void Oprydning();
  // The desktop's logout (SIGTERM): what closing does, without asking; the changes are saved
  // into a named customer's file, the lock released, the temporary files removed, and the
  // program ends with 0. A save refused over a file another program put at the customer's name
  // keeps the customer whole in a file of its own, told at the next start (BevarVedLogud); the
  // program ends with cBatchFejl only when nothing could be kept.
  void Logout();
  bool BevarVedLogud();
  bool LoggingOut = false;

  // The actions of the window with whether each is enabled for a customer open (On) or not:
  // an action whose window is not registered is never enabled.
  std::vector<std::pair<QAction*, bool>> ActionStates(bool on);
  void EnableKundeMenus(bool on);
  void miPrintClick() override;
  void miPreviewClick() override;
  void UpdateCaption();
  // "<title>    Fil: <file>", "*" when changed, the first person's name in brackets; without a
  // named file "Ikke gemt" (changed) or "Ingen valgt".
  static std::string CaptionFor(const std::string& file, bool named, bool changed, const std::string& navn);
  // The start dialog's height for a screen height: 7/10 of it, within 524 to 1000.
  static int StartDialogHeight(int screenHeight);
  // The strip across the top of the work area, as wide as it, as tall as its menu and toolbar.
  void FitStrip();
  void GetMinMaxInfo(TMinMaxInfo& info) override;
  void TakeVirkSnapshot();

  // ---- Actions of this window ----
  QAction *actRedigerkunde, *actBeregn, *actNulstil;
  // System menu: data placement, users, the customer list's rebuild, the menu entry; data menu:
  // the serial numbers.
  QAction *mStiHenvis, *Brugerhndtering1, *Lokalkundeliste1, *Arkivkundeliste1, *mGetFromWinDir, *mLbNr;
  QMenu* Genopbygkundeliste1;
  void mLbNrClick();
  void mStiHenvisClick();
  // Kind 1 the local list, 2 the archive list; an open customer is closed first when the user
  // agrees.
  void RebuildKundeliste(int kind);
  // Asks Question; Yes closes the customer (true once it is closed); with none open, true.
  bool AskCloseKunde(const std::string& question);
  // The update check on request and the schedule of the automatic one (the Help menu).
  QAction *OpdaterProgram, *OpdateringInterval1;
  QMenu *mBeregninger, *mDatahaandtering;

  // ---- The maker's online services (onlinemenuer.cpp) ----
  // The Help menu's online-help entries, the web menu with the maker's home page, the portal
  // search and the online links.
  void CreateOnlineMenuer();
  TOnlineHelpMenuItems* OnlineHelpMenuItems1 = nullptr;
  TSearchZazereru* SearchZazereru1 = nullptr;
  TOnlineLinks* OnlineLinks1 = nullptr;
  QMenu* mZazereru = nullptr;
  QAction *FAQ1 = nullptr, *Kontaktsupport1 = nullptr, *mHjemmeside = nullptr, *actSearch = nullptr;

  // ---- The menus and the toolbar of the customer's work (sdihandlinger.cpp) ----
  void CreateHandlinger();
  // An action or menu of this window by its component name; nullptr when there is none.
  QAction* Handling(const std::string& name) const;
  // The entry forms' layout: 0 single, 1 single part-year to convert; a couple 2 neither, 3
  // both, 5 only person 1, 4 only person 2 to convert; 8 more for final tax.
  int GetFormMode();
  // The estate gate of entry forms and views: false, after the message, when nobody lives
  // outside a divided estate.
  bool KanIndtaste(const std::string& area);
  bool KanVise(const std::string& area);
  // The enabling and showing of the customer's actions for On (a valid customer open).
  std::vector<std::pair<QAction*, bool>> KundeHandlingStates(bool on);
  // Lays out the toolbar by the setting and the open customer.
  void UpdateToolbar(bool on);
  void EnableMainMenus();
  // The window of the kind when it is open.
  QWidget* AabentVindue(TVindueArt art) const;
  // The divided-estate entry and statement when they are open.
  QWidget* SkiftetBoVindue() const;
  QWidget* SkiftetBoResVindue() const;
  // Made once (then only brought forward), maximised by the setting, shown; nullptr when its
  // factory is missing or made none.
  QWidget* VisVindue(TVindueArt art, int person = 0);
  // The same, made (or the open one) but not shown.
  QWidget* LavVindue(TVindueArt art, int person = 0);
  void mSkVaIndClick();
  void mEjendomClick();
  void mVirkIndClick();
  void mAktiIndClick();
  void mUdlaIndClick(bool fraTilknytLand = false);
  void mKapForClick();
  void mKvikIndClick();
  void mSkiftetboClick();
  void mBerSkiftetBoClick();
  void mSimuClick();
  void mNettoLoenClick();
  void mSysSetupClick();
  void mFirmaOplClick();
  void mReorgUnderClick();
  // The full-year figures of the open customer recomputed for Personer (0 both, 1, 2) in Mode,
  // with the progress window "Genberegner helårstal - vent et øjeblik..." shown meanwhile; false
  // when nothing was recomputed.
  bool GenberegnHelaarstalMedVent(uint8_t personer, uint8_t mode);
  void meEditorClick();
  void mOver1Click();
  void mTidligereClick();
  void mImport3Click();
  void actMailExecute();
  void actIndberetExecute(int person);
  // The transfers of one earlier year into the open customer; false when nothing came over.
  bool OverfoerPersonData(TKonvDLL& dll, int year, const std::string& kilde, const TSingleDataArgs& args);
  bool OverfoerEjendomsData(TKonvDLL& dll, int year, const std::string& kilde, const TEjendomArgs& args);
  static std::string OverfoerFejlTekst(int code, const std::string& kunde, const std::string& loebenr);
  // Whether the shown amounts of the tax data depend on the accounts module.
  bool AfhRegnskabsmodul();
  // The securities program's amounts taken over (update or difference mode) and the dependence
  // item "mAfhaengigAfKVAnlaeg" set to match; marks the customer changed when lines changed.
  void SyncVaerdipapirData(int mode);
  // The automatic imports of tax data and business data beside the opened customer file; false
  // when the customer had to be closed after the business import.
  bool AutoImporter();
  // No earlier years' programs are installed (the firm data are then not mirrored).
  bool IngenTidligereProgrammer = true;

  // ---- Other modules on the open customer (modullink.cpp) ----
  // Where the accounts and business modules are looked for; empty: the program's own folder.
  std::string ModulFolder;
  // The command line of a module for the open customer (BuildModuleCommandLine).
  std::vector<std::string> ModulKommandolinje(const std::string& exePath, const char* minVersion,
                                              const char* maxVersion);
  // Runs Args and waits in the event loop with this window disabled (and hidden with Hide),
  // answering the module's requests meanwhile; enabled again in every case. False when the
  // process could not be started. ExitCode gets the module's exit code.
  bool RunModuleAndWait(const std::vector<std::string>& args, bool hide, int* exitCode = nullptr);
  // The started module's process while RunModuleAndWait waits for it.
  pid_t StartetModul = 0;
  // The outside submission client (its folder the registry value "LC_PATH" under the
  // program's key) on the submission file, waited for with this window disabled; a client that
  // is not set up, cannot start or ends with an error is told. True when it ended with code 0.
  bool RunIndberetningKlient(const std::string& file);
  // Reads the open customer back from its file; a file that cannot be read is said so and the
  // customer closed without writing anything (false then).
  bool ReloadKunde();
  // Whether the file at the customer's name is the customer's while or after a module of this
  // program runs on it: the file this program opened or last wrote, or the one the module reports
  // its saves left. Any other file another program put there.
  bool KundeFilEfterModul() const;
  // ReloadKunde after a module's run, only from the customer's own file, with the backup renewed
  // from it; another file (or none) is said so, and the customer as it was before the run stays
  // open and changed, with the offer of "Gem som". False when nothing was read back.
  bool ReloadKundeEfterModul();
  // The file the module wrote, read back and taken as the customer's own.
  bool TagModulensKundeFil();
  bool TagModulFilFoerVindue();
  // The started module's report of the file it leaves (cModulRapportEnv).
  std::string ModulRapport;
  // The accounts module's computation request: reload, forced computation, save and the result
  // block written; 356 when done, 344 otherwise.
  uint32_t BeregnForModul();
  // Saves before a module starts (Silent: without asking); false when it could not. The other
  // windows are closed first; Keep, the window that starts the module, stays open.
  bool SaveBeforeModule(bool silent, TfTQSDICh* keep = nullptr);
  // The entry windows SaveBeforeModule closed, opened again on the reloaded customer in the
  // order they were opened; none when the customer was closed meanwhile.
  void AabnVinduerEfterModul();
  // The customer number the start errors name; empty for a customer without one.
  std::string ModulKundeNr() const;
  // The numbered-remark check before a module starts; false when the user stopped.
  bool KontrolBemaerkningerFoerStart(int kind);
  // The business module on the open customer; VirkFlag gets the hand-back byte of the reloaded
  // tax data.
  bool StartVirksomhedsmodul(uint8_t& virkFlag);
  void KoerModulFraHandling(const char* handling, void (TMainForm::*koer)());
  // Runs Koer, a program's run and wait, once the click that asked for it has returned: the wait
  // serves events, and a widget the click runs in (a toolbar button rebuilt by the save before
  // the run) could be freed under it. Dropped with Kontekst, and while another run is asked for
  // or runs.
  void KoerEfterKlik(QObject* kontekst, std::function<void()> koer);
  void mPRIkonClick();
  void KoerRegnskabsmodul();
  void StartRegnskabsmodul();
  void mFjernPrClick();
  void tbVirkClick();
  void FjernafhaengighedafVirksomhedsmodulClick();
  void tbAnlaegClick();
  void KoerVaerdipapirmodul();
  void StartVaerdipapirmodul();
  void mAfhaengigAfKVAnlaegClick();
  // The securities program's folder as its settings record it; empty when none is recorded.
  std::string VaerdipapirFolder() const;
  // The module items by whether a valid customer is open and their program files exist.
  void UpdateModulItems(bool on);
  void CreateModulHandlinger();
  // The messages of the instance channel: the second start's, the modules' requests.
  std::optional<uint32_t> ModulBesked(const TModulBesked& besked, TKanalForbindelse& fra);
  // The channel the program listens on (named to the modules it starts).
  TInstanceChannel* Kanal = nullptr;
  // The default beep.
  std::function<void()> Beep;
  // Set while a show request from the accounts module shows the share income entry.
  bool AktieIndModal = false;

  // ---- Window management, help routing, "Gå til..." (vinduesstyring.cpp) ----
  // The help routing kind (non-zero while an entry form is active) and the active form's kind.
  int HelpRoutingKind = 0;
  int AktivFormArt = 0;
  // Set while this window itself calls a help topic.
  bool HelpInProgress = false;
  // The help file in use (a file of the per-user help folder).
  std::string HelpFile;
  // Decides where a help request goes; true: handled (the application calls no help itself).
  // CallHelp tells whether the help system was called.
  bool HelpRouter(THelpCommand command, long data, bool& callHelp);
  // The open entry form of field lines whose kind has the help routing, while it (or the
  // calculator over it) is the active window; none otherwise.
  TfTqZediInd* AktivIndtastning() const;
  // Whether Vindue is the window of the active form kind, the one "Luk aktivt vindue" closes.
  bool ErAktivtVindue(const QWidget& vindue) const;
  // Opens Data of the help file; by default the file through the desktop.
  std::function<void(const std::string& file, THelpCommand command, long data)> HelpSystem;
  // A help topic this window calls itself.
  void VisHjaelpEmne(THelpCommand command, long data);
  // The entry and result windows' kinds (help routing and closing), 0 for none.
  static int FormArtAf(TVindueArt art);
  // Where "&Arrangér vinduer" puts the frames of Count windows below Main, the strip's frame,
  // Step apart.
  static std::vector<QPoint> ArrangePositions(const QRect& main, int count, int step = 20);
  void miArrangeClick() override;
  // The windows "&Arrangér vinduer" lays (up to 20), in the desktop's order; Uden left out.
  std::vector<QWidget*> ArrangeredeVinduer(const QWidget* uden = nullptr) const;
  // A window made now, not shown yet, stays inside the work area; with Trappe it goes from its own
  // place below the strip to the first step of the arrange's cascade where no window shown stands.
  void PlacerNytVindue(QWidget& w, bool trappe);
  void miCloseActiveWindowClick() override;
  void miCloseAllWindowsClick() override;
  void miWindowListClick() override;
  void miContentsClick() override;
  // "Gå til...": the other years' installed tax programs, by the items' tags 1 to 4.
  QMenu* mGaaTil = nullptr;
  struct TGaaTilProgram {
    std::string Sti;
    int Aar;
  };
  std::vector<TGaaTilProgram> GaaTilProgramListe;
  void BuildGaaTilMenu();
  void GaaTilProgramClick(int tag);
  // Where an accelerator goes in Caption given the characters used; -1 for none.
  static int FindAcceleratorPos(const std::string& caption, std::string& used);
  void SetKundelisteMode(bool on);
  // The start dialog and the file history show only customers of the data placement in
  // customer-list mode, else every customer.
  void SetStartDialogFolder();
  bool eventFilter(QObject* watched, QEvent* event) override;

protected:
  void Loaded() override;
  void FormCreate() override;
  void FormActivate() override;
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
  void InitialiserStamdata();
  void NulstilKundeData();
  // The computation-type question through the window registry.
  std::function<TZediTypeSvar(int text)> ZediTypeSpoergsmaal();
  void FinalSteps();
  // The end of every close of the program once it goes on: the backup and the temporary files
  // removed, the data folder remembered, the clean-up.
  void AfslutProgram();
  // AfslutProgram, and the process ends with Code.
  void AfbrydProgram(int code);
  // The reference data could not be read: said once, and the program ends with an error code.
  void AfbrydVedLinkFejl();
  int OvertagFraAndetAar(const std::string& fileName);
  void ApplyMissingKommune();
  void CloseKunde();
  TShellKontekst& ShellKontekst();
  std::string ProgramIniFile() const;

  bool FDataChanged = false;
  bool FLinkLoaded = false;
  bool FLinkFailed = false;
  bool FLinkFejlMeldt = false;
  std::string FLinkFejl;
  bool FFirstActivationDone = false;
  QPointer<TfLinkWaitDlg> WaitDlg;
  std::vector<QPointer<QWidget>> FVinduer;
  // The entry windows open when a module was started, with their frames' places (none for a
  // maximized one), for AabnVinduerEfterModul.
  struct TVindueFoerModul {
    TVindueArt Art;
    QPoint Ramme;
    bool Maksimeret;
  };
  std::vector<TVindueFoerModul> FVinduerFoerModul;
  // The toolbar's buttons as UpdateToolbar last laid them out.
  std::vector<std::string> FToolbarListe;
  std::vector<std::string> Args;
  TVirkSnapshot VirkSnapshot{};
  // A computation request runs; later requests wait in the queue.
  bool FBeregnerAnmodning = false;
  // Who asked for the run KoerEfterKlik queued, while it has not begun (null again when the
  // asker went first, and its run with it).
  QPointer<QObject> FKoerselBedt;
  struct TVentendeAnmodning {
    QPointer<TKanalForbindelse> Fra;
    TModulBesked Besked;
  };
  std::vector<TVentendeAnmodning> FVentende;
  void BeregningsAnmodning(const TModulBesked& besked, TKanalForbindelse& fra);
};

// The main window of the running program; none before it is created.
TMainForm* MainForm();
