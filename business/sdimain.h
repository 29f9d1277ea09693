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
#include "kit/utqsdi.h"

class TForm;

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
  bool MenuHelp = false;
  std::string CustomerPath;
  std::string CaptionFileName;
  // The program folder's "Indstillinger", where KV.INI lies.
  std::string SettingsIniFolder;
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
  bool SaveVirkKunde();
  void NotifyVirkDataChanged();
  void HideResultForms();
  void ApproveDisposal(uint8_t first, uint8_t last);
  void ReshowComputation();
  void StoreAllForms();
  // True when the customer may be opened: with "CheckLock" on, the lock file beside the customer
  // file must be the tax module's (this process's parent); otherwise the customer is refused
  // with a warning. No lock file is ever made or removed here.
  bool CreateKundeLock(const std::string& kundeNr, const std::string& kundeSti);
  bool KundeValgt() const { return !KundeFilNavn.empty(); }

  // The desktop's logout: stores the open windows, saves when Changed, asks nothing; the
  // program then ends with 0.
  void Logout();
  // A second start's request: the strip comes to the front.
  void BringForward();

  // The quit request with its code (ExitCode has it): the program ends its message loop with it.
  std::function<void(int)> PostQuit;
  // The person 2 method (0, 1, or 2 for none); the dialog unless a test answers.
  std::function<uint8_t()> AskPerson2Metode;
  // The windows the later parts open: the result and simulation windows HideResultForms
  // hides, the computation window ReshowComputation shows again, and the stores of the open
  // entry windows StoreAllForms runs.
  std::vector<QPointer<QWidget>> ResultForms;
  QPointer<TForm> BeregnZediForm;
  std::vector<std::function<void()>> EntryFormStores;

protected:
  void FormActivate() override;
  void FormCloseQuery(bool& canClose) override;
  void FormClose(TCloseAction& action) override;

private:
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
