// Data placement: the folder dialog, its checks and the start-up steps around the folders.
#include "kit/dialogs/udatapla.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <filesystem>
#include <unistd.h>

#include "base/osutil.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "kit/controls/chistcbx.h"
#include "kit/dialogs/dirdlg.h"
#include "platform/folders.h"

namespace {

std::string Clean(const std::string& text) { return DropFinalBackslash(TrimBlanks(text)); }

std::string LastFolderName(const std::string& path) {
  const std::string p = DropFinalBackslash(path);
  const auto slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The folders directly inside Folder.
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_directory(ec)) out.push_back(e.path().filename().string());
  return out;
}

bool HasSubFolder(const std::string& folder) { return !SubFolders(folder).empty(); }

// A digit-named folder (another income year's) directly inside Root that holds a subfolder.
bool YearFolderWithSubFolder(const std::string& root) {
  for (const std::string& name : SubFolders(root))
    if (IsAllDigits(name) && HasSubFolder(root + "/" + name)) return true;
  return false;
}

void SelectOrSet(THistoryCombo* box, const std::string& path) {
  const int i = box->findText(QString::fromStdString(path));
  if (i >= 0) box->setCurrentIndex(i);
  else box->SetText(path);
}

}  // namespace

TfDataPlac::TfDataPlac(QWidget* owner) : TfModalAnc(owner) {
  SetName("fDataPlac");
  SetCaption("Vedligeholdelse af stihenvisninger");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 51000;
  auto* group = new QGroupBox(" Stier ", pnlClient);
  group->setGeometry(8, 8, 464, 150);
  auto row = [group](const char* caption, int y) {
    auto* l = new QLabel(caption, group);
    l->setGeometry(12, y + 3, 110, 17);
  };
  row("Sti til data", 24);
  coData = new THistoryCombo(group);
  coData->setGeometry(124, 24, 240, 21);
  Hent1Btn = new QPushButton("Gennemse...", group);
  Hent1Btn->setGeometry(372, 22, 80, 25);
  row("Sti til arkivdata", 60);
  coArkiv = new THistoryCombo(group);
  coArkiv->setGeometry(124, 60, 240, 21);
  Hent2Btn = new QPushButton("Gennemse...", group);
  Hent2Btn->setGeometry(372, 58, 80, 25);
  row("Sti til systemdata", 96);
  auto* sysPanel = new QFrame(group);
  sysPanel->setGeometry(124, 96, 240, 21);
  sysPanel->setEnabled(false);
  edSys = new QLineEdit(sysPanel);
  edSys->setGeometry(0, 0, 240, 21);
  edSys->setMaxLength(40);
  for (THistoryCombo* box : {coData, coArkiv}) box->HistoryCount = 10;
  connect(coData, &QComboBox::editTextChanged, this, [this] { CheckDataPath(); });
  connect(coData, &QComboBox::activated, this, [this] { CheckDataPath(); });
  connect(coArkiv, &QComboBox::editTextChanged, this, [this] { CheckArkivPath(); });
  connect(coArkiv, &QComboBox::activated, this, [this] { CheckArkivPath(); });
  connect(Hent1Btn, &QPushButton::clicked, this, [this] { Hent1BtnClick(); });
  connect(Hent2Btn, &QPushButton::clicked, this, [this] { Hent2BtnClick(); });
  BrowseFolder = [](std::string& folder) {
    TDirDlg dlg;
    dlg.DirStr = folder;
    if (!dlg.Execute()) return false;
    folder = dlg.DirStr;
    return true;
  };
  SetBounds(0, 0, 480, 212);
}

void TfDataPlac::FormCreate() {
  TfModalAnc::FormCreate();
  CheckOnClose = false;  // the dialog edits no business object
}

void TfDataPlac::LoadPaths(const TGlobalRec& paths, const std::string& yearFolder,
                           const std::string& programTitle) {
  CheckOnClose = false;
  YearFolder = LeftStr(yearFolder, 4);
  ProgramTitle = programTitle;
  SelectOrSet(coData, paths.DataSti);
  SelectOrSet(coArkiv, paths.ArkivSti);
  edSys->setText(QString::fromStdString(paths.SystemSti).toUpper());
  CheckDataPath();
}

void TfDataPlac::StorePaths(TGlobalRec& paths) {
  paths.DataSti = Clean(coData->Text());
  paths.ArkivSti = Clean(coArkiv->Text());
  paths.DataAarSti = paths.DataSti + "/" + YearFolder;
  paths.ArkivAarSti = paths.ArkivSti.empty() ? std::string() : paths.ArkivSti + "/" + YearFolder;
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", IniMirrorOff, "TQDATA.INI", "TQPath", "TQSti",
                  paths.DataSti, warned, ok);
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "ArkivSti", IniMirrorOff, "TQDATA.INI", "TQPath",
                  "TQArkivSti", paths.ArkivSti, warned, ok);
}

void TfDataPlac::SetHistoryIniFile(const std::string& name) {
  HistoryIniFileName = name;
  coData->SetIniSectionName("DataSti");
  coArkiv->SetIniSectionName("ArkivSti");
  coData->SetIniFileName(name);
  coArkiv->SetIniFileName(name);
}

bool TfDataPlac::IsIncompleteNetworkPath(const std::string& text, int caret) {
  if (text.size() < 4 || text.compare(0, 2, "//") != 0 || caret < 2) return false;
  const auto end = text.find('/', 2);
  // Without the slash that ends the server name the name is still being typed.
  if (end == std::string::npos) return true;
  const int p = static_cast<int>(end - 2) + 1;  // its position in the text after "//"
  return caret - 2 < p;
}

bool TfDataPlac::CheckBox(THistoryCombo* box, bool archive) {
  (void)archive;
  const QLineEdit* edit = box->lineEdit();
  if (IsIncompleteNetworkPath(box->Text(), edit ? edit->cursorPosition() : 0)) return false;
  const std::string data = Clean(coData->Text());
  if (data.empty()) return false;
  // Writability is checked once, on OK: typing probes no folder.
  return UpperStr(data) != UpperStr(Clean(coArkiv->Text()));
}

void TfDataPlac::CheckDataPath() { btnOK->setEnabled(CheckBox(coData, false)); }

void TfDataPlac::CheckArkivPath() { btnOK->setEnabled(CheckBox(coArkiv, true)); }

void TfDataPlac::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  if (!btnOK->isEnabled()) {
    if (coArkiv->hasFocus()) CheckArkivPath();
    else CheckDataPath();
  }
  TfModalAnc::FormKeyDown(key, mods);
}

void TfDataPlac::Browse(THistoryCombo* box) {
  std::string start = Clean(box->Text());
  if (start.empty() || !PlatformFolderExists(start)) {
    start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    if (start.empty() || !PlatformFolderExists(start)) {
      const char* profile = std::getenv("USERPROFILE");
      start = profile ? profile : PlatformHomeFolder();
    }
  }
  if (BrowseFolder && BrowseFolder(start)) box->SetText(start);
  if (box == coData) CheckDataPath();
  else CheckArkivPath();
}

void TfDataPlac::Hent1BtnClick() { Browse(coData); }
void TfDataPlac::Hent2BtnClick() { Browse(coArkiv); }

bool TfDataPlac::FinalChecks() {
  const std::string data = Clean(coData->Text());
  const std::string arkiv = Clean(coArkiv->Text());
  if (IsAllDigits(LastFolderName(data))) {
    ShowError("Datastien må ikke slutte med en mappe med et numerisk navn");
    return false;
  }
  if (!arkiv.empty() && IsAllDigits(LastFolderName(arkiv))) {
    ShowError("Arkivstien må ikke slutte med en mappe med et numerisk navn");
    return false;
  }
  if (data.empty() || UpperStr(data) == UpperStr(arkiv)) return false;
  for (const std::string& folder : {data, arkiv}) {
    if (folder.empty()) continue;
    if (!ForceSubFolderWritable(folder, YearFolder)) {
      ShowError("Mappen " + folder + "/" + YearFolder + " kan ikke oprettes, eller der kan ikke skrives i den.");
      return false;
    }
  }
  if (!CheckCustomerFolders(ProgramTitle, data, arkiv, YearFolder)) return false;
  for (const std::string& folder : {data, arkiv}) {
    if (folder.empty()) continue;
    if (!PlatformForceFolders(folder + "/" + YearFolder)) {
      ShowError("Mappen " + folder + "/" + YearFolder + " kan ikke oprettes.");
      return false;
    }
  }
  return true;
}

void TfDataPlac::btnOKClick() {
  if (!FinalChecks()) {
    SetModalResult(TModalResult::mrNone);
    return;
  }
  TfModalAnc::btnOKClick();
  SetModalResult(TModalResult::mrOk);
}

bool CheckCustomerFolders(const std::string& programTitle, const std::string& dataPath,
                          const std::string& archivePath, const std::string& year) {
  const std::string yearPath = DropFinalBackslash(dataPath) + "/" + year;
  const std::string head = programTitle + " " + year + " kundefiler læses i mappen " + yearPath + ".";
  if (HasSubFolder(yearPath)) {
    ShowWarning(head + "\n\r\n\r" +
                "Denne mappe må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper." +
                "\n\r" + "Kontrollér derfor indholdet af din datasti.");
    return false;
  }
  if (YearFolderWithSubFolder(DropFinalBackslash(dataPath))) {
    ShowWarning(head + "\n\r" + "Andre årganges kundefiler læses i tilsvarende årstalsmappper under " +
                dataPath + "." + "\n\r\n\r" +
                "Disse mapper må kun indeholde filer. Mappen indeholder i øjeblikket også undermapper." +
                "\n\r" + "Kontrollér derfor indholdet af din datasti.");
    return false;
  }
  if (!archivePath.empty() && YearFolderWithSubFolder(DropFinalBackslash(archivePath))) {
    ShowWarning(
        "Mapperne under arkivstien må kun indeholde filer.\n\rMindst en af mapperne indeholder i "
        "øjeblikket også undermapper.\n\rKontrollér derfor indholdet af din arkivsti.");
    return false;
  }
  return true;
}

bool EditDataPlacement(TGlobalRec& paths, const std::string& historyIniFile) {
  TfDataPlac dlg;
  dlg.EnsureCreated();
  if (!historyIniFile.empty()) dlg.SetHistoryIniFile(historyIniFile);
  dlg.LoadPaths(paths, "2009", "KV:Zazi");
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  dlg.StorePaths(paths);
  return true;
}

std::string GetCustomerFilePath(const TGlobalRec& paths, const std::string& kundeFileName) {
  return DropFinalBackslash(paths.DataAarSti) + "/" + kundeFileName;
}

bool ReadSystemSettings(TGlobalRec& paths, TFirmaOplRec& firma, TSystemSettings& settings,
                        const std::string& settingsFolder) {
  // The 2009 settings file names its system folder under this key.
  SetSystemSectionName("TQSystem");
  InitProgramPaths("2009", paths, settingsFolder, "KV.INI");
  if (settings.ShortPath) {
    auto shorten = [&](std::string& folder) {
      if (folder.empty()) return false;
      const std::string s = settings.ShortPath(folder);
      if (s.empty() || s == folder || !PlatformFolderExists(s)) return false;
      folder = s;
      return true;
    };
    shorten(paths.SystemSti);
    if (shorten(paths.DataSti)) paths.DataAarSti = AddBackSlash(paths.DataSti) + "2009";
    if (shorten(paths.ArkivSti)) paths.ArkivAarSti = AddBackSlash(paths.ArkivSti) + "2009";
  }
  if (!settings.KundeSti.empty()) paths.DataAarSti = settings.KundeSti;
  char cwd[4096];
  settings.CurrentFolder = getcwd(cwd, sizeof cwd) ? LeftStr(AddBackSlash(cwd), 40) : std::string();
  if (!CheckSystemFolder(paths.SystemSti, FindFileNoCase(AddBackSlash(settingsFolder) + "KV.INI"))) return false;
  ReadFirmaOplysninger(firma, paths.SystemSti);
  return true;
}

bool ReadSystemSettings(TKundeSession& s, TSystemSettings& settings, const std::string& settingsFolder) {
  s.AllocGlobalRecords();
  return ReadSystemSettings(s.GlobalData(), s.FirmaOpl(), settings, settingsFolder);
}

void ReadFirmaOplysninger(TFirmaOplRec& f, const std::string& systemFolder) {
  const std::string sysIni = FindFileNoCase(AddBackSlash(systemFolder) + "KVSYS.INI");
  auto read = [&](const char* key) {
    return ReadStrSetting(0, "", 0, "Firmaoplysninger", key, sysIni, "System", key, false, "");
  };
  f.FirmaAdr1.Set(read("FirmaAdr1"));
  f.FirmaAdr2.Set(read("FirmaAdr2"));
  f.FirmaTlf.Set(read("FirmaTlf"));
  f.FirmaFax.Set(read("FirmaFax"));
  f.FirmaEMail.Set(read("FirmaEMail"));
}

bool CheckDataFolderAtStart(TGlobalRec& paths, bool check,
                            const std::function<bool(TGlobalRec&)>& editPlacement) {
  if (!check) return true;
  std::string fault;
  if (PlatformFolderExists(paths.DataSti)) {
    if (!PlatformFolderExists(paths.DataAarSti) && !PlatformForceFolders(paths.DataAarSti))
      fault = ") er skrivebeskyttet. Ønsker du at ";
  } else {
    fault = ") ikke fundet. Ønsker du at ";
  }
  if (fault.empty()) return true;
  const bool yes = Prompt().Ask("Der er opstået en fejl!\r\n\r\nStien til dine data (" + paths.DataSti + fault +
                                    "indtaste en ny sti?",
                                TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes;
  const auto edit = editPlacement ? editPlacement : [](TGlobalRec& p) { return EditDataPlacement(p); };
  if (yes && edit(paths)) return true;
  ShowError("Programmet afbrydes. Kontakt evt. den systemansvarlige.");
  return false;
}
