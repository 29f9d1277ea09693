// The tax module's main window.
#include "taxmodule/shell/sdimain.h"

#include <functional>

#include "taxmodule/customers/uzeditype.h"
#include "taxmodule/exchange/autoimport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QToolBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <unistd.h>

#include "taxmodule/shell/filkopi.h"
#include "taxmodule/kundeservice.h"
#include "base/checkdatapaths.h"
#include "base/clock.h"
#include "base/exhook.h"
#include "base/osutil.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/registry.h"
#include "base/sysmulti.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/aabnkunde.h"
#include "data/anlaeg.h"
#include "data/dageperiode.h"
#include "data/kommunedata.h"
#include "data/kommunenr.h"
#include "data/nystamdata.h"
#include "data/prvdlbnr.h"
#include "data/prvdstrm.h"
#include "accounts/core/records/basisobj.h"
#include "data/kundelist.h"
#include "data/kundevalg.h"
#include "data/stamdata.h"
#include "data/zedinulstil.h"
#include "kit/dialogs/udatapla.h"
#include "taxmodule/uskatind.h"
#include "kit/windows/ccalc.h"
#include "kit/controls/filehist.h"
#include "kit/windows/vindueplads.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/modultaster.h"
#include "kit/windows/upopup.h"
#include "platform/atomicfile.h"
#include "data/privdata.h"
#include "platform/sharefile.h"
#include "platform/desktopfiles.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "kit/program/logudkopi.h"
#include "kit/widgets/application.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/shell/linkthread.h"
#include "taxmodule/shell/linkwaitdlg.h"
#include "taxmodule/system/fileassociations.h"
#include "taxmodule/exchange/eksportdata.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/shell/vpafhaengighed.h"
#include "taxmodule/system/usplash.h"
#include "taxmodule/vinduer.h"

namespace fs = std::filesystem;

namespace {

TMainForm* gMainForm = nullptr;

// Whose next start tells of a customer its logout kept.
constexpr const char* cLogudModul = "KVSKAT09";

// The customer number after the highest found among the 2009 files with a number for a name in
// Folders and the numbers of the customer lists ListFiles ("10004.9D1" gives "10005.9D1"); none
// when none is found.
std::string NaesteKundeFil(const std::vector<std::string>& folders, const std::vector<std::string>& listFiles) {
  long long hoejeste = 0;
  auto tal = [&hoejeste](const std::string& stamme) {
    if (!stamme.empty() && stamme.size() <= 12 && IsAllDigits(stamme)) hoejeste = std::max(hoejeste, std::stoll(stamme));
  };
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (folder.empty()) continue;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string navn = it->path().filename().string();
      const size_t punkt = navn.find('.');
      if (punkt == std::string::npos || navn.size() < punkt + 3) continue;
      if (navn[punkt + 1] != '9' || (navn[punkt + 2] != 'D' && navn[punkt + 2] != 'd')) continue;
      tal(navn.substr(0, punkt));
    }
  }
  for (const std::string& file : listFiles) {
    if (file.empty() || !PlatformFileExists(file)) continue;
    TPrvdKundeListObj liste;
    try {
      liste.LoadAllFromFile(file);
    } catch (const std::exception&) {
      continue;  // an unreadable list proposes nothing; the save's own checks still hold
    }
    for (int32_t i = 0; i < liste.GetCount(); ++i) tal(liste.GetEntry(i)->GetKundeId());
  }
  return hoejeste > 0 ? std::to_string(hoejeste + 1) + ".9D1" : std::string();
}

// One folder however it is spelled ("…/2009/../2009", a trailing slash, a link to it).
bool SammeMappe(const std::string& a, const std::string& b) {
  auto form = [](const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) p = fs::path(folder).lexically_normal();
    std::string t = p.string();
    while (t.size() > 1 && t.back() == '/') t.pop_back();
    return t;
  };
  return form(a) == form(b);
}

constexpr const char* cSpoergNyKunde = "Ønskes ændringerne gemt før indlæsning af ny kunde?";
constexpr const char* cSpoergOpret = "Ønskes ændringerne gemt før oprettelse af ny kunde?";
constexpr const char* cIkkeGemt = "Kundedata er ændret, men ikke gemt. \r\n\r\n";
constexpr const char* cUgyldigeStamdata = "Du kan ikke gemme en kunde, der ikke har oprettet valide stamdata.";

std::string WithSlash(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ExtensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string WithExtension(const std::string& name, const std::string& ext) {
  const std::size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ext;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  if (!path.empty()) fs::remove(path, ec);
}

// The rename that makes a written copy the file, and the folder's flush so it survives a crash.
// The work copy a save builds beside the customer file, named after this host and process; the
// copies of processes that died on this host go first.
constexpr const char* cWorkPrefix = ".~KV.";
constexpr const char* cWorkSuffix = ".GEM";
std::string WorkCopyName(const std::string& folder) {
  PlatformRemoveStaleWorkFiles(folder, cWorkPrefix, cWorkSuffix);
  return PlatformOwnedWorkName(cWorkPrefix, cWorkSuffix);
}

// Target is the file itself (a link resolved by the caller), so the link is not replaced. A target
// that another program replaced since the customer was opened raises EKundeFilErstattet; the copy
// made in its place is the open customer's file from then on.
bool ReplaceWithCopy(const std::string& copy, const std::string& target, bool checkOpened = true) {
  return ErstatKundeFilMedKopi(copy, target, checkOpened);
}

}  // namespace

TMainForm* MainForm() { return gMainForm; }

bool& TMainForm::GlobalDataChanged() {
  static bool changed = false;
  return changed;
}

std::vector<std::string> TMainForm::DefaultArgs() { return PlatformCommandLineArgs(); }

// The strip may grow with its menu and toolbar: no maximum height.

namespace {

// The program's own reference file cannot be mended by the user: it is installed again.
std::string KommuneFejlTekst(const std::string& fil, const std::string& aarsag) {
  return "Programmets fil med kommune- og postnummeroplysninger kan ikke læses: " + fil + "\r\n\r\n" +
         aarsag + "\r\n\r\nProgrammet skal installeres igen. Programmet afbrydes.";
}

}  // namespace

TMainForm::TMainForm(QWidget* owner, std::vector<std::string> args)
    : TfTQSDI(WithMaxHeight(owner, 0)), Fabrikker(VinduesFabrikker()), Args(std::move(args)) {
  gMainForm = this;
  SetName("MainForm");
  BeregnPtr = [this](bool forced) { return BeregnEfterLink(forced); };
  ApplyStamKommunePtr = [this](TStamdataRec& rec) { ApplyStamKommuneEfterLink(rec); };
  Application().SetTitle(cSkattemodulTitel);
  SetApplicationTitle(cSkattemodulTitel);
  CalcDlg1->SetCopyButton(false);
  GlobalDataChanged() = false;
  CreateProgramPopup();
  // The module's bitmap buttons show their text only.
  TTQBmpBtn::SetNoButtonGlyphs(true);

  CreateLoaderList();
  RegisterAlleKundeLoaders();

  ParseCommandLine(Args, RTParam(), RunValues());
  SetDataChanged(false);

  CheckHelpFiles();
  const std::string userFolder = RunValues().HelpBaseFolder;
  if (!PlatformForceFolders(userFolder)) throw Exception("Kan ikke oprette bibliotek: " + userFolder);
  // The other modules find the log folder here.
  GemIndstilling([&] { WriteStrRegSettingWhenChanged(0, "", 0, "DataPlaceringer", "LogFilSti", userFolder); });

  // The fault file in the per-user folder, under the program's title and version.
  SetFaultFileName(GetRipFileName());
  SetFaultHeader(std::string(cSkattemodulTitel) + ". Version " + GetFileVersionBuildStr("") + " ");
  // The program folder's settings are only read: a missing folder is told by the settings' check.
  const std::string settings = ProgramFolder() + "/Indstillinger";
  // The header and footer definitions are written when missing and by their editor: they are the
  // user's, and a copy an earlier version left in the program folder is taken over once.
  TopBundTekstMappe = userFolder + "/Indstillinger/";
  if (!PlatformForceFolders(TopBundTekstMappe)) throw Exception("Kan ikke oprette: " + TopBundTekstMappe);
  {
    const std::string folder = TopBundTekstMappe;
    const struct { TPrintDlg* Dlg; const char* File; const char* Caption; } defs[] = {
        {&PrintHeaderDKDlg, "HeadDK09.dat", "Definition af toptekster, Dansk"},
        {&PrintHeaderUKDlg, "HeadUK09.dat", "Definition af toptekster, Engelsk"},
        {&PrintFooterDKDlg, "FootDK09.dat", "Definition af bundtekster, Dansk"},
        {&PrintFooterUKDlg, "FootUK09.dat", "Definition af bundtekster, Engelsk"}};
    for (const auto& d : defs) {
      d.Dlg->FileName = folder + d.File;
      const std::string tidligere = FindFileNoCase(settings + "/" + d.File);
      if (!PlatformFileExists(FindFileNoCase(d.Dlg->FileName)) && PlatformFileExists(tidligere))
        KopierKundeFil(tidligere, d.Dlg->FileName);
      d.Dlg->DialogCaption = d.Caption;
      d.Dlg->InitZediCodeList();
    }
  }

  PrepareKundeSession(Session);
  // The folders of KV.INI and the firm data of the print headers and of "Firmaoplysninger".
  TSystemSettings systemSettings;
  if (!ReadSystemSettings(Session, systemSettings, FindFileNoCase(settings))) {
    gMainForm = nullptr;
    throw EStartAfbrudt();
  }
  BatchMode = RTParam().ZValue >= 30 && RTParam().ZValue <= 34 ? RTParam().ZValue : 0;
  Shell.AutoKoersel = BatchMode != 0;
  if (BatchMode) {
    // Nobody is there to close a fault box: the fault is logged and the run ends with its code.
    Application().OnException = [this](const std::exception& e) {
      ShowError(e.what());
      ExitCode = cBatchFejl;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(cBatchFejl); });
    };
  }
  Shell.ProgramIniFile = ProgramIniFile();
  Locks.CheckLock = ReadCheckLockSetting(Shell.ProgramIniFile);
  KundelisteMode = UseKundeliste(BatchMode);
  std::string dataFolder = Session.GlobalData().DataAarSti;
  if (!KundelisteMode) {
    const std::string last = ReadStrSetting(0, "", 1, "Kundeliste", "DataSti", "", "", "", false, "");
    if (!last.empty() && PlatformFolderExists(last)) dataFolder = last;
  }
  SetDataFolder(dataFolder);
  if (KundelisteMode && !RTParam().KundeSti.empty() &&
      !SammeMappe(RTParam().KundeSti, Session.GlobalData().DataAarSti)) {
    ShowError("KV:Zazi 2009 er indstillet til at benytte kundeliste - med datafiler placeret i \"" +
              Session.GlobalData().DataAarSti +
              "\".\n\rProgrammet kan ikke arbejde med den valgte kundefil fordi den er anderledes placeret");
    // Unattended, nobody would choose another customer: the run ends with its error code.
    if (BatchMode) {
      Application().OnException = nullptr;
      gMainForm = nullptr;
      throw EStartAfbrudt();
    }
    RTParam().KundeFil.clear();
    RTParam().KundeSti.clear();
  }

  SkiftetBo.AllocDoedsboRecords();
  // The firm data are mirrored into the earlier years' settings file only when those years'
  // programs are installed.
  IngenTidligereProgrammer = RegisterOldPrograms();
  // The automatic update check; the batch modes run unattended.
  if (!BatchMode && !RunOpdateringskontrol(false)) StoreVersionSchedule();

  Splash = CreateForm<TfSplash>(this);
  if (RTParam().ShowSplash) {
    Splash->show();
    Splash->repaint();
  }
  GemIndstilling([&] {
    WriteStrRegSettingWhenChanged(0, "", 1, "ProgramInfo", "InstalledIn", ProgramFolder());
    WriteStrRegSettingWhenChanged(0, "", 1, "ProgramInfo", "Version", GetFileVersionBuildStr(""));
  });

  KundeOk = false;
  KundeUdenNavn = true;
  NyBackupEfterGem = true;
  Shell.OperatorInitialer.clear();
  StartMode = smStandard;
  Splash->lblModul->setText(QString::fromUtf8("Skattemodul"));
  Splash->lblFirma->setText(QString::fromStdString(RunValues().FirmaNavn));
  Splash->Setup(GetFileVersionStr(""), 0);
  if (RTParam().ShowSplash) {
    // The pause lets the splash be read; the messages go on meanwhile.
    KeepMessagesGoing(2000);
    FreeSplash();
  }
  std::string temp;
  SetTempFolderGlobal(temp);
  Locks.TempKundeFileName = temp;
  Locks.SetKundeFileNames();

  Beregningsdriver = [this](bool showRemark) { return Beregning.RunZediBeregning(showRemark); };

  // The actions of this window beside the ancestor's menus.
  miOpen->setText(QString::fromUtf8("Åb&n..."));
  disconnect(miCloseFile, nullptr, nullptr, nullptr);
  miCloseFile->setShortcut(QKeySequence("F4"));
  connect(miCloseFile, &QAction::triggered, this, [this] { miCloseFileClick(); });
  connect(miSaveAs, &QAction::triggered, this, [this] { miSaveAsClick(); });
  // The ancestor's "new" runs the waiting handler until the municipality data are there.
  disconnect(miNew, nullptr, nullptr, nullptr);
  connect(miNew, &QAction::triggered, this, [this] {
    if (FLinkLoaded) miNewClick();
    else actNewExecute();
  });
  actRedigerkunde = miEdit->addAction(QString::fromUtf8("&Ret kundestamdata..."));
  actRedigerkunde->setShortcut(QKeySequence("F5"));
  connect(actRedigerkunde, &QAction::triggered, this, [this] {
    if (FLinkLoaded) mRedigerkundeClick();
    else actRedigerkundeExecute();
  });
  mBeregninger = new QMenu(QString::fromUtf8("&Beregninger"), mmSDI);
  mmSDI->insertMenu(miSystem->menuAction(), mBeregninger);
  actBeregn = mBeregninger->addAction(QString::fromUtf8("&Beregn skat"));
  actBeregn->setShortcut(QKeySequence("F9"));
  connect(actBeregn, &QAction::triggered, this, [this] { mBeregnClick(); });
  mDatahaandtering = new QMenu(QString::fromUtf8("&Datahåndtering"), mmSDI);
  mmSDI->insertMenu(miWindow->menuAction(), mDatahaandtering);
  actNulstil = mDatahaandtering->addAction(QString::fromUtf8("&Nulstil kundens data"));
  connect(actNulstil, &QAction::triggered, this, [this] { mNulstilClick(); });
  // The menus in the order of the bar: file, edit, computations, system, data, windows, help.
  for (QMenu* m : {miFile, miEdit, mBeregninger, miSystem, mDatahaandtering, miWindow, miHelp}) {
    mmSDI->removeAction(m->menuAction());
    mmSDI->addMenu(m);
  }
  {
    QAction* support = miSupport->menuAction();
    mStiHenvis = new QAction(QString::fromUtf8("&Stihenvisninger..."), miSystem);
    Brugerhndtering1 = new QAction(QString::fromUtf8("&Brugerhåndtering..."), miSystem);
    miSystem->insertActions(support, {mStiHenvis, Brugerhndtering1});
    Genopbygkundeliste1 = new QMenu(QString::fromUtf8("&Genopbyg kundeliste"), miSystem);
    Lokalkundeliste1 = Genopbygkundeliste1->addAction(QString::fromUtf8("&Lokal kundeliste"));
    Arkivkundeliste1 = Genopbygkundeliste1->addAction(QString::fromUtf8("&Arkiv kundeliste"));
    miSystem->insertMenu(support, Genopbygkundeliste1);
    miSystem->insertSeparator(support);
    miSupport->setTitle(QString::fromUtf8("S&upport"));
    mGetFromWinDir = miSupport->addAction(QString::fromUtf8("&Opret genvej"));
    connect(mStiHenvis, &QAction::triggered, this, [this] { mStiHenvisClick(); });
    connect(Brugerhndtering1, &QAction::triggered, this, [this] {
      if (Fabrikker.Brugerhaandtering) Fabrikker.Brugerhaandtering();
    });
    connect(Lokalkundeliste1, &QAction::triggered, this, [this] { RebuildKundeliste(1); });
    connect(Arkivkundeliste1, &QAction::triggered, this, [this] { RebuildKundeliste(2); });
    connect(mGetFromWinDir, &QAction::triggered, this, [this] {
      if (AskYesNo("Ønsker du at oprette en genvej i Start-menuen?")) CreateStartMenuShortcut();
    });
    // Data placement and the customer list's rebuild belong to customer-list mode.
    mStiHenvis->setVisible(KundelisteMode);
    Genopbygkundeliste1->menuAction()->setVisible(KundelisteMode);
    mLbNr = new QAction(QString::fromUtf8("L&øbenummer..."), mDatahaandtering);
    mDatahaandtering->insertAction(actNulstil, mLbNr);
    connect(mLbNr, &QAction::triggered, this, [this] { mLbNrClick(); });
  }
  // What the last "Beregn skat" came to, right of the menus: seen also with no result view open.
  BeregningStatus = new QLabel(mmSDI);
  BeregningStatus->setObjectName("BeregningStatus");
  BeregningStatus->setContentsMargins(0, 0, 8, 0);
  // Room for the longer of its texts from the start: the menu bar places its corner only once.
  BeregningStatus->setMinimumWidth(
      BeregningStatus->fontMetrics().horizontalAdvance(QString::fromUtf8("Skatten blev ikke beregnet kl. 00:00")) + 12);
  mmSDI->setCornerWidget(BeregningStatus, Qt::TopRightCorner);
  miWindowList->setText(QString::fromUtf8("KV:Zazi 2009 vinduesliste..."));
  // The kit's dialogs that other units supply come through the registry.
  PrinterSetupExecute = [this] {
    if (Fabrikker.Printervalg) Fabrikker.Printervalg(*this);
  };
  ErrorReportExecute = [this] {
    if (Fabrikker.Fejlrapport) Fabrikker.Fejlrapport();
  };
  WindowListExecute = [this](const std::string& caption) {
    if (Fabrikker.Vinduesliste) Fabrikker.Vinduesliste(caption);
  };
  SystemInfoExecute = [this] {
    if (Fabrikker.Systeminformation) Fabrikker.Systeminformation();
  };
  connect(miAbout, &QAction::triggered, this, [this] {
    if (Fabrikker.OmProgrammet) Fabrikker.OmProgrammet();
  });
  {
    // Behind the system information, before the separator of the about box.
    const QList<QAction*> help = miHelp->actions();
    QAction* before = help.value(help.indexOf(miSystemInformation) + 1, nullptr);
    OpdaterProgram = new QAction(QString::fromUtf8("O&pdateringskontrol"), miHelp);
    OpdateringInterval1 = new QAction(QString::fromUtf8("&Indstillinger for opdateringskontrol"), miHelp);
    miHelp->insertActions(before, {OpdaterProgram, OpdateringInterval1});
    connect(OpdaterProgram, &QAction::triggered, this, [] { RunOpdateringskontrol(true); });
    connect(OpdateringInterval1, &QAction::triggered, this, [] { StoreVersionSchedule(); });
  }

  tbaSDI->setIconSize(QSize(24, 24));
  tbaSDI->setToolButtonStyle(Qt::ToolButtonTextOnly);

  CreateHandlinger();
  CreateOnlineMenuer();
  BuildGaaTilMenu();
  // Escape in a customer's window closes it as "Luk aktivt vindue" does: the next one in the
  // program's order becomes active.
  Taster->Luk = [this](QWidget& vindue) {
    if (ErAktivtVindue(vindue)) miCloseActiveWindowClick();
    else vindue.close();
  };
  InitialiserStamdata();
  NulstilKundeData();
  EnableKundeMenus(false);
  OvertagTopBundTekster();

  if (ReadCreateParseThread()) {
    WriteCreateParseThread(false);
    StartLinkThread();
  } else {
    const std::string folder = WithSlash(Session.GlobalData().SystemSti);
    try {
      LoadKommuneData(folder, cIndkomstAar);
    } catch (const std::exception& e) {
      ShowError(KommuneFejlTekst(KommuneDataFil(folder), e.what()));
      FreeSplash();
      gMainForm = nullptr;
      throw EStartAfbrudt();
    }
    LinkDataLoaded();
  }
  // The reminder about the default computation type; an unattended run asks nothing.
  if (!BatchMode && Fabrikker.ZediType) AskDefaultBeregningstype(ZediTypeSpoergsmaal(), Shell.ProgramIniFile);
  UpdateCaption();
}

TAskZediType TMainForm::ZediTypeSpoergsmaal() {
  return [this](int text) {
    TZediTypeSvar svar;
    svar.Ja = Fabrikker.ZediType(text, svar.IkkeIgen);
    return svar;
  };
}

TMainForm::~TMainForm() {
  if (gMainForm == this) gMainForm = nullptr;
  try {
    Oprydning();
  } catch (...) {
    // The program ends whatever the clean-up meets.
  }
  // The windows hold the customer (Session) and the computation: hidden or shown, they go before
  // these do, not after with the window's own Qt children.
  FreeChildren();
  FreeLoaderList();
  FreeProgramPopup();
}

std::string TMainForm::ProgramIniFile() const { return GetWinDir() + "KVSKAT09.INI"; }

void TMainForm::SetDataChanged(bool value) {
  FDataChanged = value;
  GlobalDataChanged() = value;
  UpdateCaption();
}

std::string TMainForm::DataFolder() const { return WithSlash(Locks.DataYearFolder); }

void TMainForm::SetDataFolder(const std::string& folder) {
  std::string f = folder;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  Locks.DataYearFolder = f;
  Session.GlobalData().DataAarSti = f;
}

std::string TMainForm::KundeFolder() const {
  if (IsTmpFileName(KundeFilIBrug())) return WithSlash(RunValues().TempFolder);
  return DataFolder();
}

std::string TMainForm::CaptionFor(const std::string& file, bool named, bool changed, const std::string& navn) {
  const std::string title = cSkattemodulTitel;
  if (file.empty() || !named) return title + (changed ? "    Fil: Ikke gemt" : "    Fil: Ingen valgt");
  std::string caption = title + "    Fil: " + file;
  if (changed) caption += "*";
  if (!navn.empty()) caption += " (" + navn + ")";
  return caption;
}

void TMainForm::UpdateCaption() {
  // The records exist once a customer is valid; the caption is set before that too.
  const bool named = KundeOk && !KundeUdenNavn && !ChosenKundeFil().empty();
  SetCaption(CaptionFor(KundeOk ? ChosenKundeFil() : std::string(), named, IsDataChanged(),
                        named ? TrimBlanks(Session.StamData().Rec.Navn1.Get()) : std::string()));
  // The submission needs a named customer.
  if (QAction* zedi = Handling("miIndberetTilZedi")) zedi->setEnabled(named && Fabrikker.Indberet);
}

std::vector<std::pair<QAction*, bool>> TMainForm::ActionStates(bool on) {
  const TVinduesFabrikker& f = Fabrikker;
  const bool hjaelp = static_cast<bool>(Application().OnHelp);
  // An action whose window or routine is not there yet stays disabled.
  std::vector<std::pair<QAction*, bool>> states{
      {miOpen, KundelisteMode ? (f.TastNr || f.KundeValg) : static_cast<bool>(f.AabnKundeFil)},
      {miNew, static_cast<bool>(f.StamData)},
      // The master data of no customer are nothing to edit: "Ny" makes one.
      {actRedigerkunde, on && static_cast<bool>(f.StamData)},
      {miCloseFile, on},
      {miSave, on},
      {miSaveAs, on},
      {miPrint, on && f.Udskriftsvalg},
      {miPreview, on && f.VisUdskrift},
      {miChoosePrinter, static_cast<bool>(f.Printervalg)},
      // The calculator goes with the computation.
      {miCalculator, on},
      {actBeregn, on},
      {actNulstil, on},
      {miWindowList, static_cast<bool>(f.Vinduesliste)},
      {miErrorReport, static_cast<bool>(f.Fejlrapport)},
      {miContents, hjaelp},
      {miHelpSearch, hjaelp},
      {miHelpOnHelp, hjaelp},
      {miSystemInformation, static_cast<bool>(f.Systeminformation)},
      {miAbout, static_cast<bool>(f.OmProgrammet)},
      {mBeregninger->menuAction(), on},
      {mDatahaandtering->menuAction(), on && !KundeUdenNavn},
      {mLbNr, on && f.Loebenumre},
      {mStiHenvis, static_cast<bool>(f.Stihenvisninger)},
      {Brugerhndtering1, static_cast<bool>(f.Brugerhaandtering)},
      {Lokalkundeliste1, static_cast<bool>(f.GenopbygKundeliste)},
      {Arkivkundeliste1, static_cast<bool>(f.GenopbygKundeliste)},
  };
  for (const auto& s : KundeHandlingStates(on)) states.push_back(s);
  return states;
}

void TMainForm::mLbNrClick() {
  if (ChosenKundeFil().empty() || IsDataChanged()) {
    ShowInfo("Kunden skal gemmes før du kan oprette nye løbenumre.");
    return;
  }
  if (!Fabrikker.Loebenumre || !CloseChildForms()) return;
  std::string file = ChosenKundeFil();
  if (!Fabrikker.Loebenumre(DataFolder(), file)) return;
  LoadKunde(file);
  UpdateCaption();
}

bool TMainForm::AskCloseKunde(const std::string& question) {
  // A new customer not yet saved is asked about too: its changes exist nowhere else.
  if (!KundeOk || (ChosenKundeFil().empty() && !IsDataChanged())) return true;
  if (!AskYesNo(question)) return false;
  miCloseFileClick();
  // A cancelled or failed save keeps the customer open.
  return !KundeOk;
}

void TMainForm::mStiHenvisClick() {
  if (!Fabrikker.Stihenvisninger) return;
  if (!AskCloseKunde("Kunden skal lukkes før du kan ændre stihenvisninger. Luk kunden nu?")) return;
  if (!Fabrikker.Stihenvisninger(*this)) return;
  SetDataFolder(Session.GlobalData().DataAarSti);
  SetStartDialogFolder();
}

void TMainForm::RebuildKundeliste(int kind) {
  if (!Fabrikker.GenopbygKundeliste) return;
  if (!AskCloseKunde("Kunden skal lukkes før du kan genopbygge kundelisten. Luk kunden nu?")) return;
  KundeOk = false;
  EnableKundeMenus(false);
  UpdateCaption();
  Fabrikker.GenopbygKundeliste(*this, kind);
}

void TMainForm::EnableKundeMenus(bool on) {
  for (const auto& [action, enabled] : ActionStates(on)) action->setEnabled(enabled);
  UpdateModulItems(on);
  UpdateToolbar(on);
}

void TMainForm::miPrintClick() {
  if (!Fabrikker.Udskriftsvalg || !CanCloseAllForms()) return;
  // The entry windows hand their data in before the print computes; the rate and result views
  // stay open, as the computation refills them.
  std::vector<TfTQSDICh*> visninger;
  for (TVindueArt art : {TVindueArt::Satser, TVindueArt::IndkBeregnRes, TVindueArt::SpecRes, TVindueArt::VirkRes,
                         TVindueArt::UnderRes})
    if (auto* v = dynamic_cast<TfTQSDICh*>(AabentVindue(art))) visninger.push_back(v);
  if (!BatchMode) CloseChildren(visninger);
  if (!Beregn(true)) return;
  InitPrintDefinitions();
  Fabrikker.Udskriftsvalg(*this);
}

void TMainForm::miPreviewClick() {
  if (Fabrikker.VisUdskrift) Fabrikker.VisUdskrift(*this);
}

void TMainForm::InitialiserStamdata() {
  InitStamdataDefaults(Session.StamData().Rec, 0, Shell.ErstatKommuneSatser ? 1 : 0, "2009", cBegrPct2009,
                       Shell.OperatorInitialer, Shell.ProgramIniFile);
}

void TMainForm::NulstilKundeData() {
  InitKundeData(Session, 0, Shell.ProgramIniFile);
  // The checks and sums of the entry windows read the context: the last customer's estate and
  // civil status must not stay in it until the next computation.
  Beregning.InitKontekstFraStamdata();
}

// ---- Start-up ----

void TMainForm::FormCreate() {
  TfTQSDI::FormCreate();
  // The file history shows the list the start dialog keeps.
  FileHistory = new TFileHistory(this);
  FileHistory->HistoryCount = 5;
  FileHistory->Persistens = TFileHistory::ptRegistry;
  FileHistory->SavePath = true;
  FileHistory->SetCharCase(TCharCase::ccAsIs);
  // The stored entry whole, its folder too: in file mode one number in two folders are two
  // customers. An "&" of a folder is shown, not taken for the item's accelerator.
  FileHistory->OnGetMenuText = [](const std::string& entry, std::string& text) {
    text = "Kundenr. ";
    for (char c : entry) text += c == '&' ? std::string("&&") : std::string(1, c);
  };
  FileHistory->OnMenuClick = [this](uint8_t index) { FileHistoryMenuClick(index); };
  FileHistory->SetMenu(miFile);
  FileHistory->SetIniSectionName("AppStartDialog");
  SetStartDialogFolder();
  FirstActivation = true;
  // Placed before the desktop has a window for it, the frame's corner goes to the place.
  FitStrip();
}

void TMainForm::FormActivate() {
  const bool first = !FFirstActivationDone;
  TfTQSDI::FormActivate();
  if (first) FirstActivate();
}

int TMainForm::StartDialogHeight(int screenHeight) { return std::min(1000, std::max(524, screenHeight / 10 * 7)); }

void TMainForm::GetMinMaxInfo(TMinMaxInfo& info) {
  TfTQSDI::GetMinMaxInfo(info);
  // 84 pixels high, or as tall as the menu and the toolbar need, and at most 40 taller.
  const int hoejde = std::max(84, sizeHint().height());
  info.MinTrackSize = QSize(0, hoejde);
  info.MaxTrackSize = QSize(QWIDGETSIZE_MAX, hoejde + 40);
}

void TMainForm::FitStrip() {
  ApplyMinMaxInfo();
  PlaceStrip(*this, minimumHeight());
}

void TMainForm::FormShow() {
  TfTQSDI::FormShow();
  FitStrip();
  PlaceStripWhenFramed(*this, minimumHeight(), 60);
  // A desktop may never activate the window (offscreen, some window managers).
  QTimer::singleShot(0, this, [this] { FirstActivate(); });
}

void TMainForm::FirstActivate() {
  if (FFirstActivationDone) return;
  FFirstActivationDone = true;
  RTParamRec& rt = RTParam();
  if (!KundelisteMode) {
    if (!rt.KundeFil.empty() && !rt.KundeSti.empty() && WithSlash(rt.KundeSti) != DataFolder())
      SetDataFolder(rt.KundeSti);
    if (rt.KundeSti.empty() && rt.StartMode == "4") {
      rt.KundeFil.clear();
      rt.StartMode.clear();
    }
  }
  // An unattended batch run never stops at the question.
  if (!BatchMode) {
    if (!ShortcutExists() &&
        ReadBoolSetting(0, "", 1, "ProgramInfo", "AskForShortCutCreation", "", "", "", false, true) &&
        AskYesNo("Ønsker du at oprette en genvej i Start-menuen?"))
      CreateStartMenuShortcut();
    GemIndstilling([] {
      bool warned = false, ok = true;
      WriteBoolSetting(true, 0, "", 1, "ProgramInfo", "AskForShortCutCreation", true, "", "", "", false,
                       warned, ok);
    });
  }
  if (rt.HasSwitches && !rt.FromShell) {
    if (!rt.Operator.empty()) Shell.OperatorInitialer = Upper(rt.Operator.substr(0, 3));
    if (!rt.StartMode.empty()) {
      const char c = rt.StartMode[0];
      StartMode = (c >= '0' && c <= '9') ? static_cast<uint8_t>(c - '0') : static_cast<uint8_t>(smAabn);
    }
  }
  const bool aabnNavngivet = StartMode == smAabnNavngivet && !rt.KundeFil.empty();
  if (!aabnNavngivet && !BatchMode && Fabrikker.VisStartDialog) Fabrikker.VisStartDialog();
  EnableKundeMenus(false);
  if (!rt.HasSwitches || rt.FromShell) FreeSplash();
  if ((!rt.HasSwitches || rt.FromShell) && Shell.OperatorInitialer.empty() && Fabrikker.Logon) {
    std::string initialer, navn;
    if (Fabrikker.Logon(initialer, navn)) {
      Shell.OperatorInitialer = Upper(initialer.substr(0, 3));
      OperatorNavn = navn;
    } else {
      LogonCancelled = true;
    }
  }
  if (LogonCancelled) {
    Oprydning();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    return;
  }
  RegisterKundeFileType('9', cProduktNavn, PlatformProgramFile(), true, "/K=\"%1\" /W=0 /S");
  if (rt.HasSwitches && !rt.FromShell && aabnNavngivet && !KundelisteMode) StartMode = smStandard;
  // The customer list's data folder must be there and writable; a user who gives no other ends
  // the program. An unattended run has nobody to choose one.
  if (!CheckDataFolderAtStart(Session.GlobalData(), KundelisteMode, [this](TGlobalRec&) {
        return !BatchMode && Fabrikker.Stihenvisninger && Fabrikker.Stihenvisninger(*this);
      })) {
    Oprydning();
    const int code = BatchMode ? cBatchFejl : 0;
    ExitCode = code;
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
    return;
  }
  if (KundelisteMode) {
    SetDataFolder(Session.GlobalData().DataAarSti);
    SetStartDialogFolder();
  }
  SkiftetBo.Clear();
  FreeSplash();
  // The older programs' folders against the current ones.
  if (!BatchMode && Fabrikker.KontrolStier) {
    TGlobalRec& g = Session.GlobalData();
    TProgramPaths p{g.DataSti, g.ArkivSti, g.DataAarSti, g.ArkivAarSti, g.SystemSti, g.ProgramSti};
    CheckDataPaths(p, Fabrikker.KontrolStier);
    g.DataSti = p.DataSti;
    g.ArkivSti = p.ArkivSti;
  }
  FirstActivation = false;
  if (!BatchMode) {
    FortaelGemtVedLogud(cLogudModul);
    ActOnStartMode();
    return;
  }
  // Unattended, a customer file that cannot be read ends the run with its code like any other
  // failure: the load has said what it met and left no customer open.
  try {
    ActOnStartMode();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  BatchBeregn();
}

void TMainForm::ActOnStartMode() {
  const RTParamRec& rt = RTParam();
  const std::string named = rt.KundeFil.empty() ? std::string()
                            : rt.KundeSti.empty() ? rt.KundeFil
                                                  : WithSlash(rt.KundeSti) + rt.KundeFil;
  switch (StartMode) {
    case smAabn:
      miOpenClick();
      break;
    case smNy:
      miNewClick();
      break;
    case smStandard:
      InitialiserStamdata();
      NulstilKundeData();
      KundeOk = true;
      EnableKundeMenus(true);
      if (!named.empty()) OpenKunde(named, false);
      break;
    case smAabnNavngivet:
      OpenKunde(named, false);
      break;
    default:
      break;
  }
  UpdateCaption();
}

void TMainForm::AppStartDialogActionEvent(TActionType action, const std::string& file) {
  switch (action) {
    case TActionType::atCreateNew:
      StartMode = smNy;
      break;
    case TActionType::atOpen:
      StartMode = smAabn;
      break;
    case TActionType::atLastUsed:
      StartMode = smSidstAnvendt;
      if (PlatformFileExists(file) && CloseChildForms() && (!IsDataChanged() || AskSaveChanges(cSpoergNyKunde))) {
        if (!KundelisteMode) SetDataFolder(fs::path(file).parent_path().string());
        OpenKunde(KundelisteMode ? fs::path(file).filename().string() : file, false);
      }
      break;
    case TActionType::atCustomerList:
      if (Fabrikker.KundeValg && CloseChildForms() && (!IsDataChanged() || AskSaveChanges(cSpoergNyKunde))) {
        const std::string chosen = Fabrikker.KundeValg("");
        if (!chosen.empty()) LoadKunde(chosen);
      }
      break;
    default:
      break;
  }
  // The customer list has opened its customer already; a start mode left from an earlier click
  // must not run again.
  if (!LogonCancelled && action != TActionType::atCustomerList) {
    if (StartMode == smAabn) miOpenClick();
    else if (StartMode == smNy) {
      if (FLinkLoaded) miNewClick();
      else actNewExecute();
    }
  }
  EnableKundeMenus(KundeOk);
}

void TMainForm::BatchBeregn() {
  int code = cBatchFejl;
  const std::string kunde = ChosenKundeFil().empty() ? std::string("ingen kunde er åbnet") : ChosenKundeFil();
  try {
    if (!KundeOk || KundeUdenNavn || !Beregn(true)) {
      ShowError("Beregningen kunne ikke gennemføres: " + kunde);
    } else if (BatchMode == 33) {
      if (RunOverfoersel()) code = cBatchFaerdig;
      else ShowError("Overførslen fra sidste år kunne ikke gennemføres: " + kunde);
    } else {
      std::array<TBoZediResultat, 2> bo{};
      const TStamdataRec& st = Session.StamData().Rec;
      if (HasSkiftetBo(st.DodPerson, st.DodSkifte)) SkiftetBo.BeregnAlleSkiftetBo(KundeSti(), st, bo);
      std::string fejl;
      if (Fabrikker.Testberegning && Fabrikker.Testberegning(*this, BatchMode, bo, fejl)) code = cBatchFaerdig;
      else ShowError("Testberegningen kunne ikke skrives: " + kunde + (fejl.empty() ? std::string() : ". " + fejl));
    }
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  ExitCode = code;
  QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

// The carry-over of the batch mode: last year's data and properties of the customer's serial
// number, into the customer file.
bool TMainForm::RunOverfoersel() { return Fabrikker.OverfoerSidsteAar && Fabrikker.OverfoerSidsteAar(*this); }

std::string TMainForm::GetRipFileName() {
  const std::string name = WithSlash(RunValues().HelpBaseFolder) +
                           fs::path(PlatformProgramFile()).stem().string() + ".RIP";
  std::error_code ec;
  if (fs::exists(name, ec) && fs::file_size(name, ec) > 25000) fs::resize_file(name, 0, ec);
  return name;
}

void TMainForm::InitPrintDefinitions() {
  PrintHeaderDKDlg.InitDanishHeader();
  PrintHeaderUKDlg.InitEnglishHeader();
  PrintFooterDKDlg.InitDanishFooter();
  PrintFooterUKDlg.InitEnglishFooter();
}

void TMainForm::OvertagTopBundTekster() {
  const std::string egen = ReadStrSetting(0, "", 1, "ProgramInfo", "InstalledIn", "", "", "", false, "");
  const std::string sidste =
      ReadStrSetting(0, "KV:Zazi 2008 Skattemodul", 2, "ProgramInfo", "InstalledIn", "", "", "", false, "");
  if (egen.empty() || sidste.empty()) return;
  for (const char* navn : {"FootDK", "FootUK", "HeadDK", "HeadUK"}) {
    const std::string kilde = FindFileNoCase(WithSlash(sidste) + "Rapport/" + navn + "08.dat");
    const std::string maal = TopBundTekstMappe + navn + "09.dat";
    if (PlatformFileExists(kilde) && !PlatformFileExists(FindFileNoCase(maal))) KopierKundeFil(kilde, maal);
  }
}

namespace {
constexpr const char* cGenvejMappe = "/KV_Programmer";
constexpr const char* cGenvejFil = "/KV Zazi 2009.desktop";
}  // namespace

bool TMainForm::ShortcutExists() {
  for (bool allUsers : {false, true})
    if (PlatformFileExists(GetStartMenuProgramsDir(allUsers) + cGenvejMappe + cGenvejFil)) return true;
  return false;
}

void TMainForm::CreateStartMenuShortcut() {
  TDesktopEntry e;
  e.Set("Type", "Application");
  e.Set("Name", "KV Zazi 2009");
  e.Set("Exec", DesktopExecArg(PlatformProgramFile()));
  e.Set("Path", ProgramFolder());
  e.Set("Terminal", "false");
  const std::string alle = GetStartMenuProgramsDir(true);
  auto readOnly = [](const std::string& f) { return PlatformFolderExists(f) && !PlatformFolderWritable(f); };
  if (!readOnly(alle) && !readOnly(alle + cGenvejMappe) &&
      PlatformWriteDesktopEntry(alle + cGenvejMappe + cGenvejFil, e))
    return;
  if (PlatformWriteDesktopEntry(GetStartMenuProgramsDir(false) + cGenvejMappe + cGenvejFil, e)) return;
  ShowInfo("Programmet kan ikke oprette en genvej. Opret evt. selv en genvej til programmet.");
}

void TMainForm::FreeSplash() {
  if (!Splash) return;
  Splash->hide();
  delete Splash;
}

// ---- Opening ----

bool TMainForm::CanCloseAllForms() {
  // Every open entry window in the screen's order.
  return CloseQueryEntryWindows(ChildList);
}

void TMainForm::CloseAllChildWindows() {
  if (BatchMode) return;
  CloseChildren();
}

bool TMainForm::CloseChildForms() {
  if (!CanCloseAllForms()) return false;
  CloseAllChildWindows();
  return true;
}

void TMainForm::miOpenClick() {
  if (!CloseChildForms()) return;
  if (IsDataChanged() && !AskSaveChanges(cSpoergNyKunde)) return;
  if (KundelisteMode) {
    Beregnet = false;
    std::string file;
    RTParamRec& rt = RTParam();
    // A start mode of the command line other than 4 goes straight to the list, once.
    const bool springOver = !rt.StartMode.empty() && rt.StartMode != "4";
    if (springOver) rt.StartMode = "4";
    const bool tastNummer = ReadBoolSetting(0, "", 1, "DefaultSetting", "TastNummer", Shell.ProgramIniFile,
                                            "DefaultSetting", "TastNummer", false, true);
    if (tastNummer && !springOver && Fabrikker.TastNr && !Fabrikker.TastNr(file)) {
      miCloseFileClick();
      return;
    }
    // No number typed: the customer list, on the command line's customer after a start mode.
    if (file.empty() && Fabrikker.KundeValg) file = Fabrikker.KundeValg(springOver ? rt.KundeFil : std::string());
    if (file.empty()) return;
    LoadKunde(file);
    return;
  }
  if (!Fabrikker.AabnKundeFil) return;
  const std::string path = Fabrikker.AabnKundeFil(DataFolder());
  if (path.empty()) return;
  const fs::path p(path);
  SetDataFolder(p.parent_path().string());
  AabnetSti = path;
  std::string name = p.filename().string();
  const std::string ext = ExtensionOf(name);
  if (ext.size() < 2 || ext[1] != '9') name = WithExtension(name, ".9D1");
  LoadKunde(name);
}

void TMainForm::FileHistoryMenuClick(uint8_t index) {
  if (!CloseChildForms()) return;
  if (IsDataChanged() && !AskSaveChanges(cSpoergNyKunde)) return;
  const std::string entry = FileHistory->GetEntry(index);
  if (!KundelisteMode) SetDataFolder(fs::path(entry).parent_path().string());
  OpenKunde(KundelisteMode ? fs::path(entry).filename().string() : entry, true);
}

// The Part says "Du har ikke tidligere anvendt en kunde" whenever no name is given; while the file
// history lists customers that is not so, and the program says only that none was named.
bool TMainForm::TidligereKunder() const { return FileHistory && FileHistory->Count() > 0; }

void TMainForm::OpenKunde(const std::string& name, bool silent) {
  if (KundelisteMode) {
    if (name.empty()) {
      ShowWarning(TidligereKunder() ? "Der er ikke angivet en kunde at åbne. Hent derfor en kunde fra kundelisten."
                                    : "Du har ikke tidligere anvendt en kunde. Hent derfor en kunde fra kundelisten.");
      if (Fabrikker.KundeValg) {
        const std::string file = Fabrikker.KundeValg("");
        if (!file.empty()) LoadKunde(file);
      }
      return;
    }
    TBusyScope travl;
    std::unique_ptr<TNoticeScope> notits;
    if (!silent) notits = std::make_unique<TNoticeScope>("Henter sidst anvendte kunde - vent et øjeblik...");
    // The customer comes through the local customer list, which must be there to be read.
    const TGlobalRec& g = Session.GlobalData();
    TKundeValg liste(Shell.OperatorInitialer, cProduktNavn, 1, '9', std::to_string(cIndkomstAar), g.DataSti,
                     g.DataAarSti, g.ArkivAarSti.empty() ? std::string() : g.ArkivSti, g.ArkivAarSti, false);
    liste.Mode = TKundeValgMode::Lokal;
    // The Part refuses here with "Kan ikke åbne kundeliste med kundenr. <name>." and opens nothing;
    // the program names the list and the cause as "Åbn" does, builds the list again and opens the customer.
    if (!liste.ReadList()) {
      notits.reset();
      liste.LoadList();
      liste.Rebuild();
    }
    LoadKunde(fs::path(name).filename().string());
    return;
  }
  if (name.empty()) {
    ShowWarning(TidligereKunder() ? "Der er ikke angivet en kunde at åbne." : "Du har ikke tidligere anvendt en kunde.");
    return;
  }
  const std::string path = name.find('/') == std::string::npos ? DataFolder() + name : name;
  const std::string found = FindFileNoCase(path);
  if (!PlatformFileExists(found)) {
    ShowError("Kundefilen \"" + path + "\" eksisterer ikke.");
    return;
  }
  const fs::path p(found);
  if (access(found.c_str(), W_OK) != 0) {
    const std::string userFolder = RunValues().HelpBaseFolder;
    const std::string copy = WithSlash(userFolder) + p.filename().string();
    if (!KopierKundeFil(found, copy)) {
      ShowError("Kundefilen \"" + path + "\" er skrivebeskyttet.");
      return;
    }
    chmod(copy.c_str(), 0600);
    SetDataFolder(userFolder);
    LoadKunde(p.filename().string());
    if (KundeOk) {
      SetDataChanged(true);
      KundeUdenNavn = true;
      EnableKundeMenus(true);
    }
    return;
  }
  SetDataFolder(p.parent_path().string());
  LoadKunde(p.filename().string());
}

void TMainForm::CloseKunde() {
  if (!ChosenKundeFil().empty()) {
    FrigivKunde(Locks, Shell, SplitKundeFilNavn(ChosenKundeFil()).second, false, DataFolder());
    Backup.DropKundeBackup(KundeFolder(), KundeFilIBrug());
  }
  Locks.CurrentKundeFileName.clear();
  Locks.SelectCurrentKunde(false);
  Locks.SetKundeFileNames();
  InitialiserStamdata();
  NulstilKundeData();
  SkiftetBo.Clear();
  KundeOk = false;
  KundeUdenNavn = true;
  EnableKundeMenus(false);
  UpdateCaption();
  BeregningStatus->clear();
}

int TMainForm::LoadKunde(std::string fileName) {
  const std::string ext = ExtensionOf(fileName);
  if (ext.size() == 4 && ext[1] != '9') fileName = WithExtension(fileName, ".9D1");
  // A typed number and the customer list give the name upper-cased; a customer saved as "ab" is
  // the file ab.9D1.
  if (!fileName.empty() && fileName.find('/') == std::string::npos && !Exists(DataFolder() + fileName)) {
    const std::string found = FindFileNoCase(DataFolder() + fileName);
    if (PlatformFileExists(found)) fileName = fs::path(found).filename().string();
  }
  KundeOk = false;
  EnableKundeMenus(false);
  UpdateCaption();
  BeregningStatus->clear();
  if (fileName != ChosenKundeFil()) {
    if (!ChosenKundeFil().empty()) Backup.DropKundeBackup(KundeFolder(), KundeFilIBrug());
    SetKundeFilNavn(Locks, fileName);
  }
  if (ChosenKundeFil().empty()) {
    FinalSteps();
    return 0;
  }
  if (!Exists(DataFolder() + KundeFilIBrug())) return OvertagFraAndetAar(fileName);

  TBusyScope travl;
  const std::string path = DataFolder() + KundeFilIBrug();
  InitialiserStamdata();
  NulstilKundeData();
  auto init = [this] { InitBeregning(); };
  // The customer's computation type changed by the question: written once the file is ours.
  bool typeAendret = false;
  auto fejl = [this] {
    SetKundeFilNavn(Locks, "");
    NulstilKundeData();
  };
  try {
    if (!OpenCurrentKunde(Session, Locks, ShellKontekst(), init)) {
      fejl();
      FinalSteps();
      return 0;
    }
    TStamdataRec& st = Session.StamData().Rec;
    if (!BatchMode && Fabrikker.ZediType)
      typeAendret = AskKundeBeregningstype(Session.Kunde(), ZediTypeSpoergsmaal());
    if (st.DodPerson == 0) st.DodPerson = 1;
    for (uint8_t& efterlev : st.FEfterLevTilEP)
      if (efterlev < 2) efterlev = 1;
    if (HasSkiftetBo(st.DodPerson, st.DodSkifte) &&
        (IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte) || IsSkiftetBoPerson(2, st.DodPerson, st.DodSkifte))) {
      try {
        SkiftetBo.LoadSkiftetBo(path);
      } catch (const ESkiftetBoLoadError&) {
        ShowError("Skiftetbo kan ikke indlæses");
        throw;
      }
    }
  } catch (const ESkiftetBoLoadError&) {
    fejl();
    throw;
  } catch (const EKundeFilAfvist& e) {
    // Nothing was read or written: the reason is all there is to say, and a batch run goes on to
    // report that no customer is open.
    ShowError(e.what());
    fejl();
    FinalSteps();
    return 0;
  } catch (const ESDDamagedFile& e) {
    // The damage with its file, byte and cause is the user's to mend, not a fault of the program.
    ShowError(e.what());
    fejl();
    CloseKunde();
    FinalSteps();
    return 0;
  } catch (const std::exception&) {
    ShowError("Kundedata kan ikke indlæses");
    fejl();
    CloseKunde();
    throw;
  }
  ApplyMissingKommune();
  TStamdataRec& st = Session.StamData().Rec;
  if (!st.SammeAdresse && st.PostNr[1] > 0 && WaitForLinkData())
    st.ByNavn[1].Set(KomLinkAar().GetByNavn(static_cast<uint16_t>(st.PostNr[1])));
  init();
  Beregning.OpdaterEfterIndlaesning(DataFolder(), KundeFilIBrug());
  CheckVirkSelskabsskat(Session);
  TakeVirkSnapshot();
  Locks.SelectCurrentKunde(true);
  if (!Locks.HasCurrentKunde()) {
    Locks.SetKundeFileNames();
    FinalSteps();
    return 0;
  }
  if (!AutoImporter()) {
    FinalSteps();
    return 0;
  }
  KundeOk = true;
  Beregnet = false;
  if (typeAendret) WriteKunde();
  if (Fabrikker.SidstAnvendt) Fabrikker.SidstAnvendt(path, KundeFilIBrug());
  if (FileHistory) FileHistory->AddFile(path);
  SyncVaerdipapirData(cAnlaegOpdater);
  FinalSteps();
  return 0;
}

bool TMainForm::AutoImporter() {
  TAutoImportKontekst k;
  k.Session = &Session;
  k.Shell = Shell;
  k.DataFolder = KundeFolder();
  k.KundeFilNavn = KundeFilIBrug();
  k.AfhRegnskabsmodul = AfhRegnskabsmodul();
  // The securities fields are the securities program's only while its hand-over is in force.
  k.VPapirLaas = AnlaegDataInForce(Session, KundeFolder(), KundeFilIBrug());
  k.ShowImportFejl = Fabrikker.ImportFejl;
  k.KonvFolder = KonvFolder;
  bool afhVirk = Session.ZediKunde().KundeObj->AfhVirksomhedsmodul;
  bool imported = false;
  AutoImportZedi(k, afhVirk, imported);
  Session.ZediKunde().KundeObj->AfhVirksomhedsmodul = afhVirk;
  if (imported) {
    SetDataChanged(true);
    TakeVirkSnapshot();
  }
  bool virk = false;
  try {
    AutoImportVirk(k, afhVirk, virk);
  } catch (const Exception& e) {
    ShowError(e.what());
  }
  // The library wrote the business data into the customer file.
  if (!virk) return true;
  if (!ReloadKunde()) return false;
  TakeVirkSnapshot();
  return true;
}

void TMainForm::SyncVaerdipapirData(int mode) {
  bool changed = false;
  const TAnlaegMenu menu = SyncAnlaegData(Session, Session.StamData().Rec, DataFolder() + KundeFilIBrug(), mode,
                                          AfhRegnskabsmodul(), changed);
  ApplyAnlaegMenu(menu, Handling("mAfhaengigAfKVAnlaeg"));
  if (changed) SetDataChanged(true);
}

void TMainForm::ApplyMissingKommune() {
  TStamdataRec& st = Session.StamData().Rec;
  bool mangler[2] = {false, false};
  for (int p = 0; p < 2; ++p) {
    if (st.KommuneNr[p] != 0 || !st.KommuneNavn[p].Get().empty() || st.KommuneIndex[p] != 0) continue;
    if (p == 1 && (st.CivilSt == 2 || st.SammeAdresse)) continue;
    mangler[p] = true;
    const std::string text = ReadStrSetting(0, "", 1, "DefaultAdresse", "Kommune", Shell.ProgramIniFile,
                                            "DefaultAdresse", "Kommune", false, "Gennemsnitskommune");
    int nr = 0;
    try {
      nr = std::stoi(text);
    } catch (const std::exception&) {
      nr = 0;
    }
    st.KommuneNr[p] = static_cast<int16_t>(nr);
    st.KommuneIndex[p] = KommuneNrToIndex(static_cast<int16_t>(nr));
  }
  if (!mangler[0] && !mangler[1]) return;
  auto navn = [&](int p) {
    const std::string n = (p == 0 ? st.Navn1 : st.Navn2).Get();
    return n.empty() ? std::string() : " (" + n + ")";
  };
  std::string hvem;
  if (mangler[0]) {
    if (st.CivilSt == 2 || st.SammeAdresse) hvem = "";
    else if (mangler[1]) hvem = " for begge personer";
    else hvem = " for person 1" + navn(0);
  } else {
    hvem = " for person 2" + navn(1);
  }
  std::string kommune;
  const int p = mangler[0] ? 0 : 1;
  if (KommuneDataLoaded()) kommune = KomLinkAar().GetKommuneNavn(static_cast<uint16_t>(st.KommuneNr[p]));
  if (kommune.empty()) kommune = std::to_string(st.KommuneNr[p]);
  ShowWarning("Angivelse af skattekommune mangler" + hvem + ". \r\nSkattekommunen sættes til standardkommunen: " +
              kommune);
  SaveStamdataToFile(DataFolder() + KundeFilIBrug(), Session.StamData());
}

void TMainForm::FinalSteps() {
  KundeUdenNavn = false;
  EnableKundeMenus(KundeOk);
  Backup.MakeKundeBackup(KundeFolder(), KundeFilIBrug());
  if (KundeOk && Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!KundelisteMode)
    GemIndstilling([this] {
      bool warned = false, ok = true;
      WriteStrSetting(true, 0, "", 1, "Kundeliste", "DataSti", true, "", "", "", Locks.DataYearFolder,
                      warned, ok);
    });
  UpdateCaption();
}

int TMainForm::OvertagFraAndetAar(const std::string& fileName) {
  const char serial = fileName.empty() ? '9' : fileName.back();
  const int loebenr = (serial >= '0' && serial <= '9') ? serial - '0' : 9;
  if (loebenr >= 2 && BatchMode != 33) {
    ShowInfo("Kundenummer findes ikke med dette løbenummer i dette indkomstår (2009). Du bør genopbygge kundelisten!");
    CloseKunde();
    return 1;
  }
  if (loebenr == 0) {
    ShowInfo("Kundenummer findes ikke. Du bør genopbygge kundelisten!");
    CloseKunde();
    return 1;
  }
  const std::string bare = fs::path(fileName).filename().string();
  const std::string stem = bare.substr(0, bare.rfind('.'));
  const char nySerie = BatchMode == 33 ? serial : '1';
  std::string source;
  int aar = 0;
  if (KundelisteMode) {
    int offset = 0;
    if (FindKundeIAndetAar(stem, offset, nySerie)) {
      aar = cIndkomstAar + offset;
      source = AarFolder(aar) + stem + "." + std::to_string(aar % 10) + "D" + nySerie;
      if (aar < 2007 || aar > 2010)
        ShowWarning("Den kundefil du har valgt eksisterer ikke i indeværende år.\r\nDer bliver overført stamdata fra " +
                    std::to_string(aar) + ".\r\nDu bør kontrollere de overførte stamdata grundigt!");
    }
  } else if (Exists(AabnetSti)) {
    // The file chosen in the open dialog names the year it comes from.
    source = AabnetSti;
    aar = 2000 + (source.size() >= 3 ? source[source.size() - 3] - '0' : 0);
  }
  if (source.empty()) {
    if (AskYesNo("Kundenummer findes ikke. Ønsker du at oprette kunden?")) {
      CloseKunde();
      miNewClick();
      return 0;
    }
    CloseKunde();
    return 1;
  }
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    stam = LoadStamdataFromFile(source);
  } catch (const std::exception&) {
    stam.reset();
  }
  if (!stam) {
    if (AskYesNo("Der ER fundet en datafil fra " + std::to_string(aar) +
                 ", men der opstod en fejl ved læsning af filen. Ønsker du at oprette kunden igen i 2009?")) {
      CloseKunde();
      miNewClick();
      return 0;
    }
    CloseKunde();
    return 1;
  }
  TStamdataRec& r = stam->Rec;
  for (auto& s : r.Satser) s.AmtPct = 0;
  if (aar < 2009) {
    if (r.DodPerson == 2)
      ShowWarning("Person 1 er afdød i " + std::to_string(aar) +
                  ". De overførte stamdata kan derfor ikke umiddelbart anvendes.\r\n\r\nPerson 2 må oprettes manuelt som ny kunde!");
    if (r.DodPerson == 4)
      ShowWarning("Begge personer er afdøde i " + std::to_string(aar) +
                  ". De overførte stamdata kan derfor ikke umiddelbart anvendes.\r\n\r\n");
  }
  // The earlier year's periods become this year's: the whole year liable, nobody deceased (the
  // warnings above have said so), the income period moved by the years between.
  if (aar != cIndkomstAar) FlytStamdataTilAar(false, std::to_string(cIndkomstAar), r);
  if (aar == 2006) {
    r.KommuneNr[0] = r.KommuneNr[1] = 0;
    ApplyStamKommunePtr(r);
  }
  // The new file goes into the data folder (list mode) or where the user places it; the earlier
  // year's file stays as it is.
  std::string target;
  if (KundelisteMode) {
    target = DataFolder() + stem + ".9D" + nySerie;
  } else {
    for (;;) {
      target = Fabrikker.GemKundeFil
                   ? Fabrikker.GemKundeFil("KV:Zazi kundefil (*.9D1)|*.9D1|", DataFolder(), stem + ".9D1")
                   : std::string();
      if (target.empty()) {
        CloseKunde();
        return 0;
      }
      const std::string ext = ExtensionOf(target);
      if (ext.size() < 2 || ext[1] != '9') target = WithExtension(target, ".9D1");
      if (!Exists(target)) break;
      if (AskYesNo("Kundefilen " + target + " eksisterer allerede.\r\n\r\nØnsker du at overskrive den?")) break;
    }
  }
  const fs::path t(target);
  // A link at the name is never written through: in a shared folder it could point anywhere.
  const std::string real = PlatformResolveCase(target);
  if (PlatformIsLink(real)) {
    ShowError(LinkRefusedText(target));
    CloseKunde();
    return 1;
  }
  const std::string workFolder = WithSlash(fs::path(real).parent_path().string());
  const std::string work = workFolder + WorkCopyName(workFolder);
  RemoveQuietly(work);
  TPrvdOverfoerselObj overf;
  if (aar == 2007) overf.ForrigeAar->SetValue(source);
  if (aar == 2008) {
    overf.SidsteAar->SetValue(source);
    overf.SidsteZedi->SetValue(source);
    // The 2007 file the 2008 file was made from, when it is still there.
    try {
      if (std::unique_ptr<TPrvdOverfoerselObj> tidligere = LoadOverfoerselFromFile(source)) {
        const std::string fil2007 = tidligere->ForrigeAar->GetValue();
        if (!fil2007.empty() && Exists(fil2007)) overf.ForrigeAar->SetValue(fil2007);
      }
    } catch (const std::exception&) {
      // A damaged block of the old file is no reason to stop the take-over.
    }
  }
  if (!SaveOverfoerselToFile(work, overf) || !SaveStamdataToFile(work, *stam) || !ReplaceWithCopy(work, real)) {
    RemoveQuietly(work);
    ShowError("Skrivning af kundefil lykkedes ikke");
    CloseKunde();
    return 1;
  }
  SetDataFolder(t.parent_path().string());
  const int result = LoadKunde(t.filename().string());
  // The properties of last year's file follow the master data (mode 33 carries them itself).
  if (BatchMode != 33 && KundeOk && (aar == 2007 || aar == 2008) && Fabrikker.OverfoerEjendomme) {
    try {
      if (Fabrikker.OverfoerEjendomme(*this, aar, source)) LoadKunde(ChosenKundeFil());
    } catch (const std::exception&) {
      ShowInfo("Ejendomsoplysninger er ikke automatisk overført, pga. fejl i overførslen.\r\nOverfør ejendommen manuelt via menuen 'overfør data fra tidligere år'");
    }
  }
  return result;
}

std::string TMainForm::AarFolder(int aar) {
  return WithSlash(Session.GlobalData().DataSti) + std::to_string(aar) + "/";
}

bool TMainForm::FindKundeIAndetAar(const std::string& stem, int& offset, char serial) {
  auto folderExists = [this](int aar) { return PlatformFolderExists(FindFileNoCase(AarFolder(aar))); };
  int top = 0;
  while (folderExists(cIndkomstAar + top + 1)) ++top;
  for (int o = top; o > -100; --o) {
    if (o == 0) continue;
    const int aar = cIndkomstAar + o;
    if (!folderExists(aar)) return false;
    const std::string file = AarFolder(aar) + stem + "." + std::to_string(aar % 10) + "D" + serial;
    if (PlatformFileExists(FindFileNoCase(file))) {
      offset = o;
      return true;
    }
  }
  return false;
}

void TMainForm::TakeVirkSnapshot() { VirkSnapshot = ::TakeVirkSnapshot(Session); }

TShellKontekst& TMainForm::ShellKontekst() { return Shell; }

// ---- Computation ----

bool TMainForm::Beregn(bool forced) {
  // No check flag of the entry forms is cleared first: there is no shared one, each form keeps
  // its own (NeedsCheck), which a computation leaves as it is.
  if (Beregnet && !forced) return true;
  TSKundeObj* virk = Session.ZediKunde().KundeObj.get();
  if (VirkModulAktiv(Session) && !VirkDispositionGjort(Session)) {
    ShowWarning(cNyOverskudsdisponering);
    return false;
  }
  bool result = BeregnPtr(forced);
  if (result && IsOverskudsdisponeringForaeldet(Session, VirkSnapshot)) {
    ShowWarning(cNyOverskudsdisponering);
    virk->HeaderFlag1 = false;
    result = false;
  }
  if (result) {
    TBusyScope travl;
    EksportEfterBeregning();
    Beregnet = true;
    // The open views of the result, in their order, the limits and rates first.
    if (Fabrikker.SatserRefresh) Fabrikker.SatserRefresh(*this);
    if (Fabrikker.ResultatRefresh) Fabrikker.ResultatRefresh(*this);
  }
  const TStamdataRec& st = Session.StamData().Rec;
  if (result && HasSkiftetBo(st.DodPerson, st.DodSkifte)) {
    result = IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte) ? BeregnSkiftetBo(1) : true;
    if (IsSkiftetBoPerson(2, st.DodPerson, st.DodSkifte)) result = BeregnSkiftetBo(2);
  }
  if (result && Fabrikker.SkiftetBoResRefresh) Fabrikker.SkiftetBoResRefresh();
  return result;
}

void TMainForm::EksportEfterBeregning() {
  const TPrvdZediKundeObj& z = Session.ZediKunde();
  try {
    AutoEksportData(Session, KundeFolder(), KundeFilIBrug(), z.KundeObj && z.KundeObj->AfhVirksomhedsmodul,
                    z.AfhRegnskabsmodul);
  } catch (const Exception& e) {
    // The computation stands; only its export is missing.
    ShowError("Eksportfilen " + eksportDataClass::GetEksportFilNavn(KundeFolder(), KundeFilIBrug()) +
              " kunne ikke skrives: " + e.what());
  }
}

bool TMainForm::BeregnSkiftetBo(int person) {
  try {
    const TStamdataRec& st = Session.StamData().Rec;
    if (SkiftetBo.Loaded()) {
      if (Fabrikker.SkiftetBoStoreRecord) Fabrikker.SkiftetBoStoreRecord();
      return SkiftetBo.BeregnSkiftetBoPerson(person, st);
    }
    if (!IsTmpFileName(KundeFilIBrug()) && TSkiftetBo::SkiftetBoExists(KundeSti()))
      return SkiftetBo.BeregnSkiftetBoFraFil(person, KundeSti(), st);
    return true;
  } catch (const Exception& e) {
    ShowError(e.what());
    return false;
  }
}

bool TMainForm::BeregnNu(bool) {
  try {
    return Beregningsdriver(true);
  } catch (const Exception& e) {
    ShowError(e.what());
    return false;
  }
}

bool TMainForm::WaitForLinkData(bool enGang) {
  if (FLinkLoaded) return true;
  if (FLinkFailed) {
    AfbrydVedLinkFejl();
    return false;
  }
  TfLinkWaitDlg dlg(this);
  WaitDlg = &dlg;
  TModalResult r = TModalResult::mrNone;
  do r = dlg.ShowModal();
  while (!enGang && !FLinkLoaded && !FLinkFailed && r != TModalResult::mrOk && r != TModalResult::mrAbort);
  WaitDlg = nullptr;
  if (FLinkLoaded) return true;
  // Closed by the user before the data came: the action that waited is given up.
  if (enGang && !FLinkFailed) return false;
  return WaitForLinkData(enGang);
}

void TMainForm::InitBeregning() {
  // The set-up looks in the municipality register: it waits for the data.
  if (WaitForLinkData()) Beregning.InitBeregningFraStamdata();
}

bool TMainForm::BeregnEfterLink(bool forced) {
  if (!WaitForLinkData()) return false;
  return BeregnPtr(forced);
}

void TMainForm::ApplyStamKommuneEfterLink(TStamdataRec& rec) {
  if (WaitForLinkData()) ApplyStamKommunePtr(rec);
}

void TMainForm::ApplyStamKommune(TStamdataRec& rec) {
  // The 2006 numbers become the income year's through the register's change list.
  if (Fabrikker.NyeKommuner) Fabrikker.NyeKommuner(rec, KomLinkAar());
}

void TMainForm::StartLinkThread() {
  new TLinkThread(WithSlash(Session.GlobalData().SystemSti), [this] { LinkDataLoaded(); },
                  [this](const std::string& m) { LinkDataFailed(m); }, this, cIndkomstAar);
}

void TMainForm::LinkDataLoaded() {
  FLinkLoaded = true;
  FLinkFailed = false;
  BeregnPtr = [this](bool forced) { return BeregnNu(forced); };
  ApplyStamKommunePtr = [this](TStamdataRec& rec) { ApplyStamKommune(rec); };
  if (WaitDlg) WaitDlg->CloseWait();
}

void TMainForm::LinkDataFailed(const std::string& message) {
  FLinkFailed = true;
  FLinkFejl = KommuneFejlTekst(KommuneDataFil(WithSlash(Session.GlobalData().SystemSti)), message);
  // An action waiting behind the notice says it once the notice has gone.
  if (WaitDlg) {
    WaitDlg->AbortWait();
    return;
  }
  AfbrydVedLinkFejl();
}

void TMainForm::AfbrydVedLinkFejl() {
  if (FLinkFejlMeldt) return;
  FLinkFejlMeldt = true;
  ShowError(FLinkFejl);
  AfbrydProgram(cBatchFejl);
}

void TMainForm::actRedigerkundeExecute() {
  actRedigerkunde->setEnabled(false);
  const bool ok = WaitForLinkData(true);
  EnableKundeMenus(KundeOk);
  if (ok) mRedigerkundeClick();
}

void TMainForm::actNewExecute() {
  miNew->setEnabled(false);
  const bool ok = WaitForLinkData(true);
  EnableKundeMenus(KundeOk);
  if (ok) miNewClick();
}

void TMainForm::mBeregnClick() {
  const std::string caption = Caption();
  SetCaption(caption + " - genberegner...");
  struct TRestore {
    TMainForm* F;
    std::string C;
    ~TRestore() { F->SetCaption(C); }
  } restore{this, caption};
  // The caption and the hourglass show for the whole computation, also a quick one.
  BeregningStatus->clear();
  bool ok = false;
  {
    TBusyScope travl;
    TNoticeScope notits("Beregner skat. . .");
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ok = Beregn(true);
  }
  // A failure has been told (the remark or the error); the line keeps what came of it.
  const std::string kl = DateTimeToStr(Now()).substr(11, 5);
  BeregningStatus->setText(QString::fromStdString(ok ? "Skatten er beregnet kl. " + kl
                                                     : "Skatten blev ikke beregnet kl. " + kl));
}

// ---- New, save, close ----

bool TMainForm::AskSaveChanges(const std::string& question) {
  const TModalResult r = Prompt().Ask(std::string(cIkkeGemt) + question, TMsgKind::Warning,
                                      TMsgButtons::YesNoCancel, TModalResult::mrYes);
  if (r == TModalResult::mrYes) {
    NyBackupEfterGem = false;
    return SaveKunde();
  }
  if (r == TModalResult::mrNo) {
    SetDataChanged(false);
    Backup.RestoreKundeBackup(KundeFolder(), KundeFilIBrug(), Session);
    Backup.MakeKundeBackup(KundeFolder(), KundeFilIBrug());
    return true;
  }
  return false;
}

void TMainForm::miNewClick() {
  if (!CloseChildForms()) return;
  if (IsDataChanged() && !AskSaveChanges(cSpoergOpret)) return;
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!ChosenKundeFil().empty()) Backup.DropKundeBackup(KundeFolder(), KundeFilIBrug());
  NulstilKundeData();
  KundeUdenNavn = true;
  KundeOk = false;
  EnableKundeMenus(false);
  BeregningStatus->clear();
  Locks.CurrentKundeFileName.clear();
  Locks.SelectCurrentKunde(false);
  Locks.SetKundeFileNames();
  SkiftetBo.Clear();
  EditStamdata();
  if (!KundeOk) {
    if (Fabrikker.VisStartDialog) Fabrikker.VisStartDialog();
    activateWindow();
  }
}

void TMainForm::EditStamdata() {
  if (!CloseChildForms()) return;
  if (!Fabrikker.StamData) return;
  TBusyScope travl;
  if (!KundeOk) InitialiserStamdata();
  UpdateCaption();
  TStamdataRec rec = Session.StamData().Rec;
  bool changed = false;
  bool ok = false;
  for (;;) {
    try {
      ok = Fabrikker.StamData(rec, changed);
      break;
    } catch (const ERangeError&) {
      if (Prompt().Ask("Stamdata for denne kunde er ikke intakte.\n\rØnsker du at nulstille kundens stamdata, så de kan genindtastes?",
                        TMsgKind::Error, TMsgButtons::YesNo, TModalResult::mrYes) !=
          TModalResult::mrYes)
        return;
      InitialiserStamdata();
      rec = Session.StamData().Rec;
    }
  }
  if (!ok) return;
  if (KundeUdenNavn && !KundeOk) {
    Locks.SetKundeFileNames();
    NulstilKundeData();
    if (SkiftetBo.HasArbejde()) SkiftetBo.Arbejde() = TDoedsboArbejde{};
  }
  Session.StamData().Rec = rec;
  SetDataChanged(changed || IsDataChanged());
  InitBeregning();
  KundeOk = true;
  Beregnet = false;
  EnableKundeMenus(true);
  UpdateCaption();
}

void TMainForm::mRedigerkundeClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  EditStamdata();
}

void TMainForm::miSaveClick() { SaveKunde(); }

void TMainForm::miSaveAsClick() { SaveKundeAs(); }

bool TMainForm::SaveKunde() {
  if (!KundeOk) {
    ShowWarning(cUgyldigeStamdata);
    return false;
  }
  if (KundeUdenNavn) return SaveKundeAs();
  return WriteKunde();
}

bool TMainForm::SaveKundeAs() {
  if (!KundeOk) {
    ShowWarning(cUgyldigeStamdata);
    return false;
  }
  std::string folder = DataFolder(), name;
  // The number after the highest in use is proposed: in customer-list mode, for a new customer
  // and for a copy of an open one alike, among the year's files, the archive's and both lists'
  // numbers; in file mode for a new customer, an open one keeping its own name.
  const bool ny = KundeFilIBrug().empty() || IsTmpFileName(KundeFilIBrug());
  if (KundelisteMode) {
    if (!Fabrikker.NytKundeNr) return false;
    const TGlobalRec& g = Session.GlobalData();
    const std::string arkivListe = g.ArkivSti.empty() ? std::string() : WithSlash(g.ArkivSti) + cArkivListeNavn;
    const std::string proposed = CopyBefore(
        NaesteKundeFil({folder, g.ArkivAarSti}, {WithSlash(g.DataSti) + cLokalListeNavn, arkivListe}), ".");
    name = Fabrikker.NytKundeNr("Gem kunde", proposed);
    if (name.empty()) return false;
  } else {
    if (!Fabrikker.GemKundeFil) return false;
    // A new customer gets the next free number, as the customer list would give it.
    const std::string proposed = ny ? NaesteKundeFil({folder}, {}) : KundeFilIBrug();
    const std::string path = Fabrikker.GemKundeFil(
        "KV:Zazi kundefil (*.9D1)|*.9D1|KV:Zazi kundefil (alle løbenumre) (*.9D*)|*.9D*|KV:Zazi kundefil (alle år & løbenumre) (*.*D*)|*.*D*",
        folder, proposed);
    if (path.empty()) return false;
    const fs::path p(path);
    folder = WithSlash(p.parent_path().string());
    name = p.filename().string();
    const std::string ext = ExtensionOf(name);
    if (ext.empty()) name += ".9D1";
    else if (!(ext.size() == 4 && ext[1] == '9')) name = WithExtension(name, ".9D1");
  }
  if (Exists(folder + name) &&
      !AskYesNo("Kataloget " + folder + " indeholder allerede filen " + name + ".\n\rØnsker du at overskrive filen?"))
    return false;

  const std::string oldFolder = KundeFolder(), oldName = KundeFilIBrug();
  std::error_code ec;
  const bool oldExists = Exists(oldFolder + oldName) && fs::file_size(oldFolder + oldName, ec) > 0;
  // A file another program put at the old name holds another's blocks: the new file starts from
  // the customer's file as it was opened (its backup), or from the customer's own blocks alone.
  std::string kilde = oldExists ? oldFolder + oldName : std::string();
  bool udenKilde = false;
  if (oldExists) try {
      CheckKundeFilUerstattet(kilde);
    } catch (const EKundeFilErstattet&) {
      kilde = Backup.HasBackup() && Exists(Backup.BackupName()) ? Backup.BackupName() : std::string();
      udenKilde = kilde.empty();
    }
  const std::string oldChosen = ChosenKundeFil(), oldDataFolder = Locks.DataYearFolder;
  SetDataFolder(folder);
  SetKundeFilNavn(Locks, name);
  auto tilbage = [&] {
    SetDataFolder(oldDataFolder);
    SetKundeFilNavn(Locks, oldChosen);
    Locks.SelectCurrentKunde(true);
  };
  Locks.SelectCurrentKunde(true);
  if (!Locks.HasCurrentKunde()) {
    // Someone else has the customer of that name open: nothing is written.
    tilbage();
    return false;
  }
  const bool oldUdenNavn = KundeUdenNavn;
  KundeUdenNavn = false;
  // The new file is the old one with this save's blocks, put in place in one step; the backup
  // then holds the new file.
  if (!WriteKunde(kilde, udenKilde)) {
    KundeUdenNavn = oldUdenNavn;
    tilbage();
    return false;
  }
  if (IsTmpFileName(oldName)) RemoveQuietly(oldFolder + oldName);
  return true;
}

namespace {

// The customer's save refused for Cause, as every failed write of the file is told.
std::string KundeFilIkkeSkrevet(const std::string& cause) { return "Skrivning af kundefil lykkedes ikke: " + cause; }

// Why a new file cannot be made at Path: the error of a try to create it (removed again), or EIO
// when it can be made (the copy failed on its source or while writing).
int KopiFejl(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? EIO : errno;
  close(fd);
  unlink(path.c_str());
  return EIO;
}

}  // namespace

bool TMainForm::KundeFilErstattet(const EKundeFilErstattet& e) {
  // The entries stay in the records; under another name they are saved whole.
  if (!AskYesNo(WithFullStop(e.what()) + "\r\n\r\nDine indtastninger er bevaret. Ønsker du at gemme kunden under et "
                "andet navn (\"Gem som\")?",
                false))
    return false;
  return SaveKundeAs();
}

bool TMainForm::GemIKundefil() {
  try {
    // A file deleted since the open comes back whole from the backup first: the tax data alone
    // would leave the other modules' blocks out of it for good.
    const std::string path = KundeSti();
    if (!Exists(path) && AabenKundeFil(path).Exists && Backup.HasBackup() && Exists(Backup.BackupName()) &&
        KopierKundeFil(Backup.BackupName(), path))
      NoteKundeFilAabnet(path);
    return SaveCurrentKunde(Session, KundeFolder(), KundeFilIBrug(), Shell, false);
  } catch (const EKundeFilErstattet& e) {
    SetDataChanged(true);
    // Asked once for the file that stands there: the windows a module's start or the end closes
    // together each write, and each would ask again. "Gem" and the close still ask.
    const TFileIdentity nu = PlatformFileIdentity(KundeSti());
    if (FErstattetBesvaret && *FErstattetBesvaret == nu) return false;
    if (!KundeFilErstattet(e)) FErstattetBesvaret = nu;
    return false;
  } catch (const std::exception& e) {
    // A file or folder that cannot be written is the user's to mend, not a fault: told as the
    // main window's save tells it, and what was typed stays for the next save.
    SetDataChanged(true);
    ShowError(KundeFilIkkeSkrevet(CutAtNul(e.what())));
    return false;
  }
}

bool TMainForm::WriteKunde(const std::string& kilde, bool udenKilde) {
  TBusyScope travl;
  // While another module works on the customer, its own window shows what goes on.
  std::unique_ptr<TNoticeScope> notits;
  if (!ModulKoerer()) notits = std::make_unique<TNoticeScope>("Gemmer data - vent et øjeblik...");
  // What the open entry windows show goes into the records first.
  std::vector<TfTqZediInd*> indtastning;
  for (TfTQSDICh* c : ChildList)
    if (auto* w = dynamic_cast<TfTqZediInd*>(c); w && w->HasRows()) indtastning.push_back(w);
  for (TfTqZediInd* w : indtastning) w->CopyRowsToRecord();
  KundeOk = true;
  EnableKundeMenus(true);
  const std::string folder = KundeFolder(), name = KundeFilIBrug();
  // A customer file that is a link is never saved through: in a shared folder it could point
  // anywhere.
  const std::string target = PlatformResolveCase(folder + name);
  if (PlatformIsLink(target)) {
    ShowError(LinkRefusedText(folder + name));
    return false;
  }
  std::error_code fec;
  if (fs::exists(target, fec) && !fs::is_regular_file(target, fec)) {
    ShowError(KundeFilIkkeSkrevet(folder + name + " er ikke en almindelig fil"));
    return false;
  }
  const std::string workFolder = WithSlash(fs::path(target).parent_path().string());
  const std::string workName = WorkCopyName(workFolder);
  const std::string work = workFolder + workName;
  RemoveQuietly(work);
  // The copy starts from the file as it is (save-as: the file it is saved from). A file deleted
  // since it was opened is written anew whole: the other modules' blocks and the carry-over come
  // from the backup of the file as last opened or saved.
  std::string source = kilde.empty() ? target : kilde;
  if (kilde.empty() && !udenKilde && !Exists(target) && AabenKundeFil(target).Exists && Backup.HasBackup() &&
      Exists(Backup.BackupName()))
    source = Backup.BackupName();
  std::error_code ec;
  const bool hasSource = !udenKilde && Exists(source) && fs::file_size(source, ec) > 0;
  bool ok = !hasSource || KopierKundeFil(source, work);
  if (!ok) {
    // The copy beside the file was never made: why, in the words of a write of the file itself.
    ShowError(KundeFilIkkeSkrevet(WriteFailedText(target, KopiFejl(work))));
    RemoveQuietly(work);
    return false;
  }
  try {
    ok = ok && SkrivKundeIKopi(workFolder, workName);
  } catch (const std::exception& e) {
    // The copy holds the file's bytes: damage found in it is the file's, and told as the file's.
    ShowError(KundeFilIkkeSkrevet(ReplaceAllStr(work, source, e.what())));
    RemoveQuietly(work);
    return false;
  }
  bool flyttet = false;
  try {
    // A file another program put at the name since the open is not written over (damage found in
    // the copy is told before); save-as has chosen to write over what stands at its name.
    flyttet = ok && ReplaceWithCopy(work, target, kilde.empty() && !udenKilde);
  } catch (const EKundeFilErstattet& e) {
    RemoveQuietly(work);
    return KundeFilErstattet(e);
  }
  if (!flyttet) {
    RemoveQuietly(work);
    if (ok) ShowError("Skrivning af kundefil lykkedes ikke");
    return false;
  }
  if (KundelisteMode) {
    const TStamdataRec& st = Session.StamData().Rec;
    UpdateKundelisteEntry(Session.GlobalData().DataSti, Upper(name), st.Navn1.Get(), st.OprOpr.Get(),
                          st.RetDato, st.OprDato, st.RetOpr.Get());
  }
  SetDataChanged(false);
  for (TfTqZediInd* w : indtastning) w->DataChanged = false;
  if (NyBackupEfterGem) Backup.MakeKundeBackup(folder, name);
  else Backup.DropKundeBackup(folder, name);
  NyBackupEfterGem = true;
  if (Fabrikker.SidstAnvendt) Fabrikker.SidstAnvendt(target, name);
  if (FileHistory) FileHistory->AddFile(target);
  UpdateCaption();
  return true;
}

bool TMainForm::SkrivKundeIKopi(const std::string& workFolder, const std::string& workName) {
  // Tax data and master data (stamped with the operator and the day) into the copy.
  bool ok = SaveCurrentKunde(Session, workFolder, workName, Shell, true);
  // The losses carried forward of the save's computation go into the copy as well.
  bool beregnet = false;
  Beregning.HarFremfoert = false;
  if (ok && WaitForLinkData()) {
    try {
      beregnet = Beregningsdriver(false);
    } catch (const std::exception&) {
      // A computation that cannot be made yet leaves the stored losses as they were.
    }
  }
  if (ok && beregnet && Beregning.HarFremfoert) {
    double losses[cUnderskudGemteRaekker * 4];
    Beregning.GemteUnderskud(losses);
    // A customer not saved under its own name gets no losses (the routine says so).
    const std::string name = KundeFilIBrug();
    ok = IsTmpFileName(name) ? (SaveUnderskud(KundeFolder(), name, "KVSKAT2009", losses, 203), true)
                             : SaveUnderskud(workFolder, workName, "KVSKAT2009", losses, 203);
  }
  if (ok && SkiftetBo.Loaded()) ok = SaveDoedsboToFile(workFolder + workName, SkiftetBo.Aktuelt());
  return ok;
}

void TMainForm::miCloseFileClick() {
  if (!CloseChildForms()) return;
  if (IsDataChanged()) {
    const TModalResult r =
        Prompt().Ask(std::string(cIkkeGemt) + "Ønskes ændringerne gemt før kunden lukkes?", TMsgKind::Warning,
                     TMsgButtons::YesNoCancel, TModalResult::mrYes);
    if (r == TModalResult::mrCancel || r == TModalResult::mrNone) return;
    if (r == TModalResult::mrYes) {
      NyBackupEfterGem = false;
      if (!SaveKunde()) return;
    } else {
      SetDataChanged(false);
      Backup.RestoreKundeBackup(KundeFolder(), KundeFilIBrug(), Session);
    }
  }
  // No customer is open afterwards, as at the start: the entry, computation and module actions
  // wait for "Ny" or "Åbn", so nothing typed goes into a customer nobody made.
  CloseKunde();
  if (Fabrikker.VisStartDialog) Fabrikker.VisStartDialog();
}

void TMainForm::mNulstilClick() {
  if (!CloseChildForms()) return;
  if (Prompt().Ask("Alle indtastede beløb vedr. kunden vil blive nulstillet!\r\n\r\nØnsker du at nulstille alle kundens beløb?",
                   TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  NulstilKundeData();
  if (!KundeUdenNavn && Exists(KundeSti())) {
    if (std::unique_ptr<TPrvdDoedsboObj> bo = LoadDoedsboFromFile(KundeSti())) {
      bo->ClearPerson(1);
      bo->ClearPerson(2);
      SaveDoedsboToFile(KundeSti(), *bo);
    }
  }
  Beregnet = false;
  SetDataChanged(true);
}

// ---- Shutdown ----

void TMainForm::FormCloseQuery(bool& canClose) {
  TfTQSDI::FormCloseQuery(canClose);
  if (canClose) canClose = CanCloseAllForms();
}

void TMainForm::FormClose(TCloseAction& action) {
  TfTQSDI::FormClose(action);
  if (IsDataChanged()) {
    const TModalResult r =
        Prompt().Ask(std::string(cIkkeGemt) + "Ønskes ændringerne gemt før afslutning?", TMsgKind::Warning,
                     TMsgButtons::YesNoCancel, TModalResult::mrYes);
    if (r == TModalResult::mrCancel || r == TModalResult::mrNone) {
      action = TCloseAction::caNone;
      return;
    }
    if (r == TModalResult::mrYes) {
      NyBackupEfterGem = false;
      if (!SaveKunde()) {
        // Without valid master data there is nothing to keep: the program ends unsaved.
        if (KundeOk) {
          action = TCloseAction::caNone;
          return;
        }
      }
    } else {
      SetDataChanged(false);
      Backup.RestoreKundeBackup(KundeFolder(), KundeFilIBrug(), Session);
    }
  }
  AfslutProgram();
}

void TMainForm::Logout() {
  if (LoggingOut) return;
  LoggingOut = true;
  // The session is ending: nothing may wait for an answer.
  SetPrompt(std::make_shared<TUnattendedPrompt>());
  int code = 0;
  try {
    // The entry forms store what they hold as they close; the changes are kept as a Yes to the
    // question on closing keeps them. While another module works on the file, it is its to write.
    if (CanCloseAllForms()) CloseAllChildWindows();
    if (IsDataChanged() && KundeOk && !KundeUdenNavn && !ModulKoerer()) {
      NyBackupEfterGem = false;
      // Nobody is there to choose "Gem som" after a refusal: the customer is kept whole elsewhere.
      if (!SaveKunde() && !BevarVedLogud()) code = cBatchFejl;
    }
  } catch (const std::exception&) {
    // The lock and the temporary files go whatever the save met.
  }
  AfbrydProgram(code);
}

bool TMainForm::BevarVedLogud() {
  const std::string path = KundeSti();
  try {
    CheckKundeFilUerstattet(path);
    return true;  // not refused: a failure of another kind, told as the save told it
  } catch (const EKundeFilErstattet&) {
  }
  // The file as last opened or saved (its backup) with the customer's own blocks written into it.
  const std::string start = Backup.HasBackup() ? LaesHeleFil(Backup.BackupName()) : std::string();
  return !GemVedLogud({cLogudModul, path, Session.StamData().Rec.Navn1.Get()}, start,
                      [this](const std::string& fil) {
                        return SkrivKundeIKopi(WithSlash(JustPathname(fil)), JustFilename(fil));
                      })
              .empty();
}

void TMainForm::AfbrydProgram(int code) {
  AfslutProgram();
  ExitCode = code;
  // A box that waits for an answer runs its own loop, which the application's end does not
  // stop: what had to be kept is kept, so the process ends here.
  if (QApplication::activeModalWidget()) {
    std::fflush(nullptr);
    _exit(code);
  }
  QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

void TMainForm::AfslutProgram() {
  if (!ModulKoerer()) {
    Backup.DropKundeBackup(KundeFolder(), KundeFilIBrug());
    // Only this process's own temporary folder is searched: other instances keep theirs.
    const std::string temp = PlatformTempFolder();
    if (!temp.empty()) DeleteFilesByMask(temp, "TQ*.TMP");
  }
  if (!KundelisteMode)
    GemIndstilling([this] {
      bool warned = false, ok = true;
      WriteStrSetting(true, 0, "", 1, "Kundeliste", "DataSti", true, "", "", "", Locks.DataYearFolder,
                      warned, ok);
    });
  Oprydning();
}

void TMainForm::Oprydning() {
  try {
    // The start dialog is a window of its own: shown, it would keep the program running.
    if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
    CloseAllChildWindows();
    if (!ChosenKundeFil().empty())
      GemIndstilling([this] {
        bool warned = false, ok = true;
        WriteStrSetting(true, 0, "", 1, "DefaultSetting", "Kunde", true, "", "", "", ChosenKundeFil(),
                        warned, ok);
      });
    Locks.CurrentKundeFileName.clear();
    Locks.SelectCurrentKunde(false);
  } catch (...) {
    // Whatever the clean-up meets, the program ends.
  }
}
