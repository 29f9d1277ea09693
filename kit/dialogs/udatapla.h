// Data placement: the dialog in which the user chooses the data and archive folders (with the
// checks that keep the year folders usable), the start-up steps that read the system settings
// and check the data folder, and the full path of the open customer file.
#pragma once

#include <functional>
#include <string>

#include "data/kundesession.h"
#include "kit/windows/umodanc.h"

class QLabel;
class QLineEdit;
class QPushButton;
class THistoryCombo;
struct TSystemSettings;

class TfDataPlac : public TfModalAnc {
  Q_OBJECT
public:
  explicit TfDataPlac(QWidget* owner = nullptr);

  THistoryCombo* coData;
  THistoryCombo* coArkiv;
  QPushButton* Hent1Btn;
  QPushButton* Hent2Btn;
  QLineEdit* edSys;

  std::string YearFolder;   // at most 4 characters
  std::string ProgramTitle;
  std::string HistoryIniFileName;
  // Set: the folders are not mirrored into TQDATA.INI.
  bool IniMirrorOff = false;

  void LoadPaths(const TGlobalRec& paths, const std::string& yearFolder,
                 const std::string& programTitle);
  // Writes "DataSti" and "ArkivSti" (and their mirror); the paths get the year folders.
  void StorePaths(TGlobalRec& paths);
  void SetHistoryIniFile(const std::string& name);

  // Whether OK may be pressed for the boxes' texts (no probing of the file system).
  void CheckDataPath();
  void CheckArkivPath();
  // The final checks; true when the dialog may close with OK (the year folders then exist).
  bool FinalChecks();
  // Folder browser; tests replace it (start folder in, chosen folder out, false: cancelled).
  std::function<bool(std::string& folder)> BrowseFolder;
  void Hent1BtnClick();
  void Hent2BtnClick();

  // The caret position the incomplete-network-path rule reads (0-based, as the edit has it).
  static bool IsIncompleteNetworkPath(const std::string& text, int caret);

  void btnOKClick() override;

protected:
  void FormCreate() override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;

private:
  void Browse(THistoryCombo* box);
  bool CheckBox(THistoryCombo* box, bool archive);
};

// The subfolder checks of the data and archive folders; a failure warns and gives false.
bool CheckCustomerFolders(const std::string& programTitle, const std::string& dataPath,
                          const std::string& archivePath, const std::string& year);

// The dialog for the program's folders; true and the paths stored on OK.
bool EditDataPlacement(TGlobalRec& paths, const std::string& historyIniFile = "");

// The open customer file: the data year folder, "/", the customer file name.
std::string GetCustomerFilePath(const TGlobalRec& paths, const std::string& kundeFileName);

// The system settings every module reads while its main window is created: the folders of
// KV.INI in SettingsFolder, the check of the system folder, the firm data and the current
// folder. False after the error box when the system folder is missing. The modules differ in
// the two settings given in.
struct TSystemSettings {
  // Given in: each folder's short form, which replaces the folder when it names an existing
  // folder (the year folders follow); unset: the folders stay as they are.
  std::function<std::string(const std::string&)> ShortPath;
  // Given in: the command line's customer folder; when not empty it is the customer data folder.
  std::string KundeSti;
  std::string CurrentFolder;  // with a final "/", at most 40 characters
};
bool ReadSystemSettings(TGlobalRec& paths, TFirmaOplRec& firma, TSystemSettings& settings,
                        const std::string& settingsFolder);
// The tax module's: its records allocated first.
bool ReadSystemSettings(TKundeSession& s, TSystemSettings& settings, const std::string& settingsFolder);
// The firm data of the common settings, else of KVSYS.INI in SystemFolder; each cut to its field.
void ReadFirmaOplysninger(TFirmaOplRec& f, const std::string& systemFolder);

// The data folder check at the first activation of the main window; false when the program
// is to end (after the error box). EditPlacement shows the dialog (EditDataPlacement).
bool CheckDataFolderAtStart(TGlobalRec& paths, bool check,
                            const std::function<bool(TGlobalRec&)>& editPlacement = {});
