// The business module's main window: the strip at the top of the screen below which the entry
// windows open. It runs the start checks, reads the folders and the firm data, opens the one
// customer the tax module named (under the tax module's lock), loads master data, tax data and
// the business block with the checks after loading, writes the business block and the tax data
// back in one save, and closes.
#pragma once

#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "business/core/virksession.h"
#include "business/core/virkskat.h"
#include "business/virkvinduer.h"
#include "kit/program/afvistgem.h"
#include "kit/support/onlinemenuer.h"
#include "kit/widgets/application.h"
#include "kit/windows/utqsdi.h"
#include "print/prthefo.h"

class QMenu;
class TForm;
class TPrtPrinter;

inline constexpr const char* cVirkModulNavn = "KVVIRK09";

class TMainForm : public TfTQSDI {
  Q_OBJECT
public:
  TMainForm(QWidget* owner, std::vector<std::string> args);
  ~TMainForm() override;

  // ---- Start ----
  // The code the program ends with: 18 after a refused start or a failed load.
  int ExitCode = 0;
  uint8_t CallerRole = 0;
  std::string OperatorInitials;
  // The per-user folder (logs, fault file, help).
  std::string SettingsFolder;
  // The help file in the per-user help folder.
  std::string HelpFile;
  std::string CrashReportFile;
  std::string AboutText;
  bool AlwaysMaxWindows = false;
  bool LargeFonts = false;

  // ---- The customer ----
  bool CustomerOpen = false;
  bool DataLoaded = false;
  bool Changed = false;
  bool StoredAll = false;
  // Held by a menu action for its length: help asked for meanwhile is the item's own.
  bool MenuHelp = false;
  std::string CustomerPath;
  std::string CaptionFileName;
  // The program folder's "Indstillinger", where KV.INI and the shipped header and footer lie.
  std::string SettingsIniFolder;
  // The user's "Indstillinger": the header and footer designs the editor saves and the
  // printouts use (the program folder is only read).
  std::string HeaderFooterFolder;
  // The folder a printout reads its header and footer from: the user's, or while the user has
  // neither file the shipped one.
  std::string PrintHeaderFooterFolder() const;
  std::string KundeFilNavn;
  uint8_t FirstPerson = 1, LastPerson = 2;
  // Per person the capital income outside the business and, of that, from shipping, as this
  // load read them from the tax data (two of the eight places are used).
  std::array<std::array<double, 8>, 2> TransferredCapital{};
  uint8_t ActiveFormCode = 0;
  uint8_t HelpOwnerCode = 0;
  // Multiuser/CheckLock: whether the tax module's lock on the customer is looked at.
  bool CheckLock = true;

  TVirkSession Virk;
  // The tax record, made with the business profile, and its result records.
  TZediRecords Zedi;

  // ---- Operations ----
  // The folders, the data placement and the firm data; false after the error box when the
  // system data folder is missing.
  bool ReadPaths();
  void SetMainCaption(const std::string& fileName);
  void OpenKunde(const std::string& fileName);
  void LoadKunde();
  // Stamps and writes the business block and the tax data (with the scheme results handed over)
  // in one replacement of the customer file; false, after saying why, when nothing was written.
  // A file another program replaced since the open is refused until the module ends, which
  // offers "Gem som" (Afvist holds why).
  bool SaveVirkKunde();
  std::string Afvist;
  // The customer file as the module opened or last wrote it, for "Gem som".
  TKundeFilKopi Kopi;
  // The end after a refused save: "Gem som", the end without saving, or the module stays open
  // (false).
  bool AfslutEfterAfvist();
  // Both blocks into the file at Sti in place of the customer's (its copy put there before).
  bool SaveVirkKundeI(const std::string& sti);
  // The logout after a refused save: the customer whole in a file of its own, told at the next
  // start; false when nothing could be kept.
  bool BevarVedLogud();
  void NotifyVirkDataChanged();
  // The same after a step that may have reset the disposal itself: what the step took away
  // since Foer is told too.
  void NotifyVirkDataChanged(const std::array<TVirkPersonRec, 2>& foer);
  // Tells the operator what the disposal lost since Foer, when it lost anything.
  void TellDisposalLoss(const std::array<TVirkPersonRec, 2>& foer);
  void HideResultForms();
  void ApproveDisposal(uint8_t first, uint8_t last);
  void ReshowComputation();
  // The open entry windows' stores, then the save; false when the save failed (and was told).
  bool StoreAllForms();
  // True when the customer may be opened: with "CheckLock" on, the lock file beside the customer
  // file must be the tax module's (this process's parent); otherwise the customer is refused
  // with a warning. No lock file is ever made or removed here.
  bool CreateKundeLock(const std::string& kundeNr, const std::string& kundeSti);
  bool KundeValgt() const { return !KundeFilNavn.empty(); }

  // The desktop's logout: stores the open windows, saves when Changed or a save was refused,
  // asks nothing; a refused save is kept whole in a file of its own (BevarVedLogud). The program
  // then ends with 0, or 18 when nothing could be kept.
  void Logout();

  // The quit request with its code (ExitCode has it): the program ends its message loop with it.
  std::function<void(int)> PostQuit;
  // The person 2 method (0, 1, or 2 for none); the dialog unless a test answers.
  std::function<uint8_t()> AskPerson2Metode;
  // The windows the later parts open: the result and simulation windows HideResultForms
  // hides, the computation window ReshowComputation shows again, and the stores of the open
  // entry windows StoreAllForms runs.
  std::vector<QPointer<QWidget>> ResultForms;
  QPointer<QWidget> BeregnZediForm;
  std::vector<std::function<void()>> EntryFormStores;

  // ---- Menus and actions ----
  // Open: the customer is open; each item is enabled by the customer's data and by whether the
  // window it needs has registered.
  void UpdateMenus(bool open);
  void EnableBaseMenus();
  // False when the active entry window must still be checked and is not valid.
  bool CanLeaveActiveForm();
  // The entry window of Art for its person range: made on first use, brought forward after.
  void OpenIndtastVindue(TVirkIndtastArt art);
  // The disposal of the scheme (1 VSO, 2 KAO, 3 PSL) behind its gates; a dialog that ends other
  // than with OK leaves the business data byte-identical.
  void OpenDisposal(uint8_t ordning);
  // 1 or 2: the person a simulation is for.
  uint8_t ChoosePersonForSimulation();
  void SimulateSpouse(int variant);
  void SimulateSavedProfit(int variant);
  void SimulatePersonalIncome(int variant);
  // Kind 1 the opening data, 2 everything; Ask with the reset question.
  void TransferFromLastYear(int kind, bool ask);
  // The customer's last-year file (empty when none is chosen); Ask allows questions and writing
  // the OVERFOERSEL block.
  std::string GetLastYearFile(bool ask);
  bool LastYearFileExists();
  bool UseCustomerList() const;
  // The application's help handler: true when the help was shown here.
  bool AppHelp(uint16_t command, long data, bool& callHelp);

  void miVirkStamClick();
  // Whether the business master data dialog is open now.
  bool VirkStamOpen = false;
  void miNulstilDataClick();
  void miLoadDataClick();
  void miPrintClick() override;
  void miChoosePrinterClick() override;
  void miTopteksterClick();
  // The user's file of a header or footer design the editor opens and saves.
  std::string UserHeaderFooterFile(const std::string& name);
  void miBundteksterClick();
  void miUltimoSpecClick();
  void miSkatteberegningClick();
  void miSimValgClick();
  void miSystemOpsClick();
  void miWindowListClick() override;
  void miSystemInformationClick() override;
  void miContentsClick() override;
  void miHelpSupportClick();
  void mReadMeClick();
  void miAboutClick();

  // The menus and items by their names; tool buttons are tb... of their item.
  QMenu *miBeregn = nullptr, *miSimulering = nullptr, *miData = nullptr;
  QAction *miVirkStam, *miPrimoFraLastYear, *miAltFraLastyear, *Toptekster, *Bundtekster;
  QAction *miBasis, *miSkemaS569, *miHovedtal, *miEjendom, *miVSOOpl, *miKAOOpl, *miDispVSO, *miDispKAO,
      *miDispPSL;
  QAction *miIndkomstOpg, *miUltimoSpec, *miSkatteberegning, *miSimValg, *miSimMedarb, *miSimMedarbTop,
      *miSimOpsOvs, *miSimOpsOvsTop, *miSimPers, *miSimPersTop, *miSimPersTopPI;
  QAction *miSystemOps, *miLoadData, *miSkrivS569, *miLaesS569, *miNulstilData;
  QAction *miHelpSupport, *miSidstenyt;
  // The tool buttons, each with the item whose enabled state it takes.
  std::vector<std::pair<QAction*, QAction*>> ToolButtons;
  QAction* ToolButton(const char* name) const;
  TOnlineMenuer Online;
  TPrintDlg PrintHeaderDlg, PrintFooterDlg;
  // The open entry windows by their active-form codes.
  std::array<TVirkIndtastVindue, cVirkIndtastKoder> IndtastVinduer;
  // Runs a header or footer definition's editor; the print engine's editor unless a test answers.
  std::function<bool(TPrintDlg&)> ShowDefinitionEditor;
  // The printer of the hand-over notice's print button; the program's printer unless a test
  // records.
  TPrtPrinter* NotatPrinter = nullptr;
  // The person choice before a simulation; the dialog unless a test answers.
  std::function<uint8_t()> AskSimulationPerson;
  // Shows help from the help file; the desktop unless a test records.
  std::function<void(const std::string& helpFile, THelpCommand command, long data)> HelpSystem;
  QPointer<QWidget> UltimoForm, SimValgForm, SimVisForm;

protected:
  void FormActivate() override;
  // The strip across the top of the screen, as tall as its menu and toolbar need.
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
  void CreateMenus();
  void Simulate(int familie, int kind, int variant);
  void PrintOverfoerselsNotat(const std::vector<std::string>& lines);
  void Quit(int code);
  bool ReadZediKunde();
  bool LoadVirkKunde();
  void CheckPersonData();
  void AfterLoadChecks();
  void AskPerson2Method();
  void EstateWarnings();
  void CompareKapitalindkomst();
  std::vector<std::string> Args;
  bool LoggingOut = false;
};
