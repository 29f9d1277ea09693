// Module launching, the run-and-wait, the reload and the module requests of the main window.
#include "taxmodule/shell/modullink.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "base/modulstart.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "data/privdata.h"
#include "data/vpfelter.h"
#include "data/aabnkunde.h"
#include "data/helaar.h"
#include "data/regnfelter.h"
#include "data/zedikunde.h"
#include "platform/fileident.h"
#include "platform/findfile.h"
#include "platform/process.h"
#include "platform/folders.h"
#include "taxcalc/sums/regnindtastet.h"
#include "taxcalc/validation/modulkontrol.h"
#include "kit/program/oneinstance.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/shell/startvinduer.h"
#include "kit/dialogs/appstartdialog.h"
#include "kit/windows/utqsdich.h"
#include "kit/windows/vindueplads.h"
#include "data/virklink.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/vinduer.h"
#include "taxmodule/shell/vpafhaengighed.h"
#include "kit/widgets/heldflag.h"

// ---- Texts and items ----

std::string ModulKanIkkeStarteTekst(const std::string& kundeNr, const std::string& modulNavn) {
  std::string s = modulNavn + "et" + " kan ikke starte";
  if (kundeNr.empty()) s += std::string("\r\n") + "Kunden er ikke blevet tildelt et kundenr.";
  return s;
}

void ShowModulKanIkkeStarte(const std::string& kundeNr, const std::string& modulNavn) {
  ShowError(ModulKanIkkeStarteTekst(kundeNr, modulNavn));
}

std::string ModulStartFejlTekst(const std::string& exePath, const std::vector<std::string>& args) {
  return "Der opstod en fejl under opstart af " + exePath + "." + "\r\n\r\n" + "Code = " + CompactSwitches(args);
}

void ShowModulStartFejl(const std::string& exePath, const std::vector<std::string>& args) {
  ShowError(ModulStartFejlTekst(exePath, args));
}

std::string ModulSti(const std::string& folder, const std::string& name) {
  std::string f = folder.empty() ? ProgramFolder() : folder;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  const std::string path = f + "/" + name;
  const std::string found = FindFileNoCase(path);
  return found.empty() ? path : found;
}

void ShowMenuItemIfFileExists(QAction* item, bool enabledFlag, const std::string& fileName, bool showDisabled) {
  if (!item) return;
  if (PlatformFileExists(fileName)) {
    item->setVisible(true);
    item->setEnabled(enabledFlag);
  } else {
    item->setVisible(showDisabled);
    item->setEnabled(false);
  }
}

void ShowVirkModulMenuItem(QAction* item, bool enabledFlag, const std::string& folder) {
  ShowMenuItemIfFileExists(item, enabledFlag, ModulSti(folder, cVirksomhedsmodul.Exe), true);
}

TAfsender AfsenderAf(const TPeer& peer, pid_t egen, uid_t bruger, pid_t startetModul) {
  if (peer.Uid != bruger) return TAfsender::AndenBruger;
  if (peer.Pid == egen) return TAfsender::DenneProces;
  if (startetModul > 0 && peer.Pid == startetModul) return TAfsender::StartetModul;
  return TAfsender::AndenProces;
}

bool BeskedTilladt(TAfsender afsender, const TModulBesked& besked) {
  if (afsender == TAfsender::AndenBruger) return false;
  const bool beregning = besked.Navn == cBeregningBesked || besked.Navn == cBeregningBeskedFast;
  if (besked.Navn == cAabnSidsteKundeBesked || besked.Navn == cBringForrest) return true;
  if (afsender == TAfsender::DenneProces) return false;
  if (beregning && besked.WParam == 678) return true;
  return afsender == TAfsender::StartetModul && (beregning || besked.Navn == cVisBesked);
}

// ---- Launching ----

namespace {

// The window enabled (and its caption restored) however the wait ends.
struct TModulVent {
  TMainForm& F;
  pid_t& Pid;
  ~TModulVent() {
    Pid = 0;
    F.setEnabled(true);
  }
};

struct TCaptionScope {
  TMainForm& F;
  std::string Gammel;
  bool Vist = true;
  TCaptionScope(TMainForm& f, const char* starter) : F(f), Gammel(f.Caption()) {
    F.SetCaption(Gammel + " - starter " + starter + "...");
  }
  void Gendan() {
    if (Vist) F.SetCaption(Gammel);
    Vist = false;
  }
  ~TCaptionScope() { Gendan(); }
};

// A module's action hides the start dialog; a dialog that showed comes back when no named
// customer is open after the action (the module did not start).
struct TStartDialogTilbage {
  TMainForm& F;
  const bool Vist = StartDialog() && StartDialog()->Showing();
  ~TStartDialogTilbage() {
    if (Vist && (!F.KundeOk || F.KundeUdenNavn) && F.Fabrikker.VisStartDialog) F.Fabrikker.VisStartDialog();
  }
};

std::string KundeNr(const TMainForm& f) {
  return f.KundeUdenNavn || f.ChosenKundeFil().empty() ? std::string() : SplitKundeFilNavn(f.ChosenKundeFil()).second;
}

}  // namespace

std::vector<std::string> TMainForm::ModulKommandolinje(const std::string& exePath, const char* minVersion,
                                                       const char* maxVersion) {
  TModulKommandoData d;
  d.DataFolder = KundeFolder();
  d.KundeFil = KundeFilIBrug();
  d.Operator = Shell.OperatorInitialer;
  d.FirmaNavn = RunValues().FirmaNavn;
  d.MinVersion = minVersion;
  d.MaxVersion = maxVersion;
  d.EgenVersion = GetFileVersionStr("");
  return BuildModuleCommandLine(exePath, d);
}

bool TMainForm::RunModuleAndWait(const std::vector<std::string>& args, bool hide, int* exitCode) {
  std::vector<std::pair<std::string, std::string>> env;
  if (Kanal && !Kanal->Path().empty()) env.emplace_back(cModulKanalEnv, Kanal->Path());
  // A report of the run before is no report of this one.
  if (ModulRapport.empty()) ModulRapport = PlatformTempFileName("KVM");
  if (!ModulRapport.empty()) {
    std::error_code ec;
    std::filesystem::remove(ModulRapport, ec);
    env.emplace_back(cModulRapportEnv, ModulRapport);
  }
  const pid_t pid = PlatformSpawnProcess(args, env);
  if (pid <= 0) return false;
  StartetModul = pid;
  TModulVent vent{*this, StartetModul};
  setEnabled(false);
  if (hide) this->hide();
  int code = 0;
  // Waits in small steps with the window's events served. Not through a nested event loop: once
  // the application has been asked to quit, every new loop returns at once, and the wait spun
  // and heaped up timers until the module ended.
  PlatformWaitForProcess(pid, -1, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }, &code);
  if (exitCode) *exitCode = code;
  return true;
}

bool TMainForm::ReloadKunde() {
  const std::string path = KundeSti();
  try {
    // The file is checked before the records are reset, so a damaged one leaves them as they were.
    CheckKundeFil(path);
    InitialiserStamdata();
    NulstilKundeData();
    LoadKundeFil(Session, path, [this] { InitBeregning(); });
    InitBeregning();
    Beregning.OpdaterEfterGenindlaesning();
  } catch (const std::exception& e) {
    ShowError("Kunden kunne ikke indlæses igen fra kundefilen " + path + ": " + e.what() +
              "\r\nKunden lukkes uden at gemme.");
    SetDataChanged(false);
    CloseKunde();
    return false;
  }
  CheckVirkSelskabsskat(Session);
  return true;
}

bool TMainForm::KundeFilEfterModul() const {
  const std::string path = KundeSti();
  const TFileIdentity nu = PlatformFileIdentity(path);
  if (!nu.Exists) return false;
  const TFileIdentity egen = AabenKundeFil(path), rapport = LaesKundeFilRapport(ModulRapport);
  return (egen.Exists && nu == egen) || (rapport.Exists && nu == rapport);
}

bool TMainForm::TagModulensKundeFil() {
  if (!ReloadKunde()) return false;
  // What the module saved is the customer's now: dropping later changes, or "Gem som" over a
  // file replaced later, starts from it, not from the file as it was before the run.
  Backup.RenewKundeBackup(KundeFolder(), KundeFilIBrug());
  return true;
}

// A window the running module asks for shows and saves the file the module wrote before its
// request; a file another program put there is not read, and the window's save stays refused.
bool TMainForm::TagModulFilFoerVindue() {
  const std::string path = KundeSti();
  const TFileIdentity nu = PlatformFileIdentity(path);
  if (!nu.Exists || nu == AabenKundeFil(path) || !KundeFilEfterModul()) return true;
  return TagModulensKundeFil();
}

// Where the run is followed by a plain reload of the file, only the customer's own file is read
// back: another file at the name would become the open customer and be saved as it.
bool TMainForm::ReloadKundeEfterModul() {
  const std::string path = KundeSti();
  if (KundeFilEfterModul()) return TagModulensKundeFil();
  SetDataChanged(true);
  const std::string hvad =
      PlatformFileExists(path)
          ? path + " er ændret eller erstattet af et andet program, siden kunden blev åbnet, og kunden er ikke "
                   "indlæst igen fra den."
          : path + " er slettet, mens modulet kørte, og kunden er ikke indlæst igen.";
  if (AskYesNo(hvad + "\r\n\r\nSkattemodulet viser kunden, som den var, da modulet blev startet; det, modulet har "
                      "gemt, er ikke med. Ønsker du at gemme kunden under et andet navn (\"Gem som\")?",
               false))
    SaveKundeAs();
  return false;
}

std::string TMainForm::ModulKundeNr() const { return KundeNr(*this); }

bool TMainForm::SaveBeforeModule(bool silent, TfTQSDICh* keep) {
  if (!isEnabled()) return false;
  // The entry windows come back after the run, from the bottom of the stack up, so the one the
  // user worked in last is on top and active again; a result view waits for a new computation.
  FVinduerFoerModul.clear();
  std::vector<const TfTQSDICh*> stak(ChildList.begin(), ChildList.end());
  std::stable_sort(stak.begin(), stak.end(),
                   [](const TfTQSDICh* a, const TfTQSDICh* b) { return a->StackingStamp() < b->StackingStamp(); });
  for (const TfTQSDICh* child : stak)
    for (std::size_t i = 0; i < static_cast<std::size_t>(TVindueArt::IndkBeregnRes); ++i)
      if (const auto art = static_cast<TVindueArt>(i);
          art != TVindueArt::KapForklar && child != keep && child->isVisible() && AabentVindue(art) == child)
        FVinduerFoerModul.push_back({art, child->frameGeometry().topLeft(), child->isMaximized()});
  if (keep) {
    if (!BatchMode && !CloseChildren(keep)) return false;
  } else if (!CloseChildForms()) {
    return false;
  }
  if (!IsDataChanged()) return true;
  if (!silent && !AskYesNo("Ønsker du at gemme data inden overførsel?")) return true;
  NyBackupEfterGem = true;
  return SaveKunde();
}

void TMainForm::AabnVinduerEfterModul() {
  std::vector<TVindueFoerModul> vinduer;
  vinduer.swap(FVinduerFoerModul);
  if (!KundeOk) return;
  // Closed windows not yet deleted hold the records of before the reload.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const TVindueFoerModul& v : vinduer) try {
      if (AabentVindue(v.Art)) continue;
      // Where the user left it, not at a new window's step of the cascade.
      QWidget* w = LavVindue(v.Art);
      if (!w) continue;
      if (!v.Maksimeret && !w->isMaximized()) PlaceFrame(*w, v.Ramme);
      VisVindue(v.Art);
    } catch (const std::exception& e) {
      ShowError(e.what());
    }
}

bool TMainForm::KontrolBemaerkningerFoerStart(int kind) { return ::KontrolBemaerkningerFoerStart(Beregning, kind); }

bool TMainForm::StartVirksomhedsmodul(uint8_t& virkFlag) {
  const std::string exe = ModulSti(ModulFolder, cVirksomhedsmodul.Exe);
  const std::vector<std::string> args = ModulKommandolinje(exe, cVirksomhedsmodul.MinVersion, cVirksomhedsmodul.MaxVersion);
  bool ok;
  {
    TCaptionScope caption(*this, cVirksomhedsmodul.Starter);
    ok = RunModuleAndWait(args, true);
  }
  if (!ok) {
    ShowModulStartFejl(exe, args);
    return false;
  }
  if (!ReloadKundeEfterModul()) return false;
  const TSKundeObj* k = Session.ZediKunde().KundeObj.get();
  virkFlag = k && k->HeaderFlag3 ? 1 : 0;
  // A run that leaves a disposal made is the new base of the disposal test.
  if (k && k->AfhVirksomhedsmodul && k->HeaderFlag1) TakeVirkSnapshot();
  return true;
}

// ---- The accounts module ----

// The module's own action stays disabled while it runs; the module items are set again after,
// however the run ends.
void TMainForm::KoerModulFraHandling(const char* handling, void (TMainForm::*koer)()) {
  const TStartDialogTilbage start{*this};
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (QAction* a = Handling(handling)) a->setEnabled(false);
  struct TGenaktiver {
    TMainForm& F;
    ~TGenaktiver() {
      F.UpdateModulItems(F.KundeOk);
    }
  } genaktiver{*this};
  (this->*koer)();
}

void TMainForm::KoerEfterKlik(QObject* kontekst, std::function<void()> koer) {
  if (FKoerselBedt || ModulKoerer() || StartetModul > 0) return;
  FKoerselBedt = kontekst;
  QPointer<TMainForm> self(this);
  QPointer<QObject> fra(kontekst);
  QMetaObject::invokeMethod(
      kontekst,
      [self, fra, koer = std::move(koer)] {
        if (!self) return;
        self->FKoerselBedt = nullptr;
        // A window closed since the click is on its way to its deletion, which the run's wait
        // would carry out under the run: it starts nothing.
        if (const auto* vindue = qobject_cast<const QWidget*>(fra.data()); vindue && !vindue->isVisible()) return;
        if (!self->ModulKoerer() && self->StartetModul <= 0) koer();
      },
      Qt::QueuedConnection);
}

void TMainForm::mPRIkonClick() { KoerModulFraHandling("actRegn", &TMainForm::KoerRegnskabsmodul); }

void TMainForm::KoerRegnskabsmodul() {
  if (!KanIndtaste("i Regnskabsmodul")) return;
  const TStamdataRec& st = Session.StamData().Rec;
  for (int p = 1; p <= PersonerAfCivilstand(st.CivilSt); ++p)
    if (CalcLiableDays(st, p) != 365) {
      if (!AskYesNo("Regnskabsmodulet håndterer endnu ikke delårsskattepligtige, og bør derfor ikke benyttes for "
                    "sådanne.\r\n\r\nØnsker du at starte Regnskabsmodulet nu?"))
        return;
      break;
    }
  // The question names the amounts as they were typed: a total the recomputation makes of them
  // (field 202 of field 201) is no line of its own.
  if (!AfhRegnskabsmodul() &&
      !AskYesNo(RegnStartSpoergsmaal(
          RegnIndtastedeBeloeb(*Beregning.NyBeregning(), static_cast<uint8_t>(PersonerAfCivilstand(st.CivilSt))),
          st.Navn1.Get(), st.Navn2.Get())))
    return;
  if (!KontrolBemaerkningerFoerStart(0)) return;
  const THeldFlag koerer(ModulKoerer(), this, [this] {
    show();
    AabnVinduerEfterModul();
  });
  const bool changed = IsDataChanged();
  SetDataChanged(true);
  if (SaveBeforeModule(true)) {
    StartRegnskabsmodul();
    if (QWidget* w = AabentVindue(TVindueArt::FirmaInd)) w->close();
  } else {
    SetDataChanged(changed);
    ShowModulKanIkkeStarte(KundeNr(*this), "Regnskabsmodul");
  }
}

void TMainForm::StartRegnskabsmodul() {
  const std::string exe = ModulSti(ModulFolder, cRegnskabsmodul.Exe);
  const std::vector<std::string> args = ModulKommandolinje(exe, cRegnskabsmodul.MinVersion, cRegnskabsmodul.MaxVersion);
  bool ok;
  int code = 0;
  {
    TCaptionScope caption(*this, cRegnskabsmodul.Starter);
    // The rule keeps the caption until the module ends; the module has started once it connects.
    struct TForbindelsesVagt {
      TInstanceChannel* Kanal;
      std::function<void(const TPeer&)> Foer;
      ~TForbindelsesVagt() {
        if (Kanal) Kanal->OnForbindelse = Foer;
      }
    } vagt{Kanal, Kanal ? Kanal->OnForbindelse : nullptr};
    if (Kanal)
      Kanal->OnForbindelse = [this, &caption, foer = vagt.Foer](const TPeer& peer) {
        if (foer) foer(peer);
        if (StartetModul != 0 && peer.Pid == StartetModul) caption.Gendan();
      };
    ok = RunModuleAndWait(args, true, &code);
  }
  if (!ok) {
    ShowModulStartFejl(exe, args);
    return;
  }
  const bool changed = IsDataChanged();
  if (!ReloadKundeEfterModul()) return;
  // A module that refused to run changed nothing: the dependency and the flag stay.
  if (code == 2 || code == 18) {
    SetDataChanged(changed);
    return;
  }
  Session.ZediKunde().AfhRegnskabsmodul = true;
  if (QAction* a = Handling("mFjernPr")) a->setVisible(true);
  SetDataChanged(true);
}

void TMainForm::mFjernPrClick() {
  if (!AfhRegnskabsmodul() || !CloseChildForms()) return;
  if (!AskYesNo("Ønsker du at fjerne afhængigheden af Regnskabsmodulet?\r\n\r\nIndtastningsfelterne med overførte "
                "data fra Regnskabsmodulet låses op, og låses først når du starter Regnskabsmodulet igen."))
    return;
  TPrvdZediKundeObj& z = Session.ZediKunde();
  z.AfhRegnskabsmodul = false;
  if (QAction* a = Handling("mFjernPr")) a->setVisible(false);
  SetDataChanged(true);
  if (z.AfhVaerdipapirmodul) {
    bool done = false;
    // All transferred lines go: the fields' amounts, which the accounts module set, already hold
    // the securities amounts, and the take-over in the difference mode lays them out again.
    RemoveVPDependence(true, Session, Session.StamData().Rec, true, done, true, Handling("mAfhaengigAfKVAnlaeg"));
    z.AfhVaerdipapirmodul = true;
    SyncVaerdipapirData(cAnlaegDifference);
  }
}

// ---- The business module ----

void TMainForm::tbVirkClick() {
  const TStartDialogTilbage start{*this};
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  const char* const navne[] = {"actVirk", "actOpen", "actSave", "actNew"};
  for (const char* n : navne)
    if (QAction* a = Handling(n)) a->setEnabled(false);
  struct TGenaktiver {
    TMainForm& F;
    ~TGenaktiver() {
      F.EnableKundeMenus(F.KundeOk);
      F.EnableMainMenus();
    }
  } genaktiver{*this};
  // The business amounts window starts the module; an open one is closed with its checks first,
  // and one of its own, not shown, runs it.
  QWidget* open = AabentVindue(TVindueArt::FirmaInd);
  const bool firmaVist = open && open->isVisible();
  if (open && !open->close()) return;
  if (!Fabrikker.Virksomhedsmodul) return;
  QAction* item = Handling("FjernafhaengighedafVirksomhedsmodul");
  bool changed = IsDataChanged();
  if (!Fabrikker.Virksomhedsmodul(*this, item, changed)) return;
  if (KundeOk) SetDataChanged(changed);
  if (item && KundeOk && VirkModulAktiv(Session)) item->setVisible(true);
  // The window that was open comes back on the reloaded customer with the others.
  if (firmaVist && KundeOk) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VisVindue(TVindueArt::FirmaInd);
  }
}

void TMainForm::FjernafhaengighedafVirksomhedsmodulClick() {
  TSKundeObj* k = Session.ZediKunde().KundeObj.get();
  if (!k || !k->AfhVirksomhedsmodul || !CloseChildForms()) return;
  k->AfhVirksomhedsmodul = false;
  // Without the module nothing waits for a disposal.
  k->HeaderFlag1 = true;
  if (QAction* a = Handling("FjernafhaengighedafVirksomhedsmodul")) a->setVisible(false);
  SetDataChanged(true);
}

// ---- The securities program ----

std::string TMainForm::VaerdipapirFolder() const {
  return ReadStrSetting(0, "KV:Zizidovevi 2009", 2, "ProgramInfo", "InstalledIn", "KVVP09.ini", "ExePath",
                        "InstalledIn", false, "");
}

void TMainForm::tbAnlaegClick() { KoerModulFraHandling("actAnlaeg", &TMainForm::KoerVaerdipapirmodul); }

void TMainForm::KoerVaerdipapirmodul() {
  if (IsVPLimitedLiability(Session.StamData().Rec)) ShowVPLiabilityWarning(Session.StamData().Rec);
  const THeldFlag koerer(ModulKoerer(), this, [this] {
    show();
    AabnVinduerEfterModul();
  });
  const bool changed = IsDataChanged();
  SetDataChanged(true);
  if (!SaveBeforeModule(true)) {
    SetDataChanged(changed);
    ShowModulKanIkkeStarte(KundeNr(*this), "Værdipapirmodul");
    return;
  }
  // Unchanged before the run stays unchanged unless the run itself changed the customer.
  SetDataChanged(changed);
  StartVaerdipapirmodul();
}

void TMainForm::StartVaerdipapirmodul() {
  const std::string exe = ModulSti(VaerdipapirFolder(), cVaerdipapirmodul.Exe);
  const std::vector<std::string> args =
      ModulKommandolinje(exe, cVaerdipapirmodul.MinVersion, cVaerdipapirmodul.MaxVersion);
  bool ok;
  {
    TCaptionScope caption(*this, cVaerdipapirmodul.Starter);
    ok = RunModuleAndWait(args, true);
  }
  if (!ok) {
    ShowModulStartFejl(exe, args);
    return;
  }
  if (!ReloadKunde()) return;
  TPrvdZediKundeObj& z = Session.ZediKunde();
  if (!z.AfhVaerdipapirmodul &&
      AskYesNo("Afhængigheden til Værdipapirmodul er ikke etableret.\r\n\r\nØnskes forbindelse genetableret?")) {
    z.AfhVaerdipapirmodul = true;
    if (QAction* a = Handling("mAfhaengigAfKVAnlaeg"))
      a->setText(QString::fromUtf8(cFjernVPAfhaengighed));
  }
  try {
    SyncVaerdipapirData(cAnlaegOpdater);
  } catch (const std::exception&) {
    // A failed take-over leaves the amounts as they were.
  }
  SetDataChanged(true);
}

void TMainForm::mAfhaengigAfKVAnlaegClick() {
  TPrvdZediKundeObj& z = Session.ZediKunde();
  QAction* item = Handling("mAfhaengigAfKVAnlaeg");
  if (!CloseChildForms()) return;
  if (z.AfhVaerdipapirmodul) {
    bool done = false;
    RemoveVPDependence(false, Session, Session.StamData().Rec, AfhRegnskabsmodul(), done, false, item);
    if (done) SetDataChanged(true);
    return;
  }
  z.AfhVaerdipapirmodul = true;
  if (item) item->setText(QString::fromUtf8(cFjernVPAfhaengighed));
  try {
    SyncVaerdipapirData(cAnlaegOpdater);
  } catch (const std::exception&) {
  }
  SetDataChanged(true);
}

void TMainForm::UpdateModulItems(bool on) {
  const bool navngivet = on && !KundeUdenNavn;
  ShowMenuItemIfFileExists(Handling("actRegn"), on, ModulSti(ModulFolder, cRegnskabsmodul.Exe), true);
  ShowVirkModulMenuItem(Handling("actVirk"), on, ModulFolder);
  const std::string vp = VaerdipapirFolder();
  if (!vp.empty()) ShowMenuItemIfFileExists(Handling("actAnlaeg"), on, ModulSti(vp, cVaerdipapirmodul.Exe), true);
  else if (QAction* a = Handling("actAnlaeg")) a->setEnabled(false);
  const TSKundeObj* k = on ? Session.ZediKunde().KundeObj.get() : nullptr;
  if (QAction* a = Handling("mFjernPr")) a->setVisible(on && AfhRegnskabsmodul());
  if (QAction* a = Handling("FjernafhaengighedafVirksomhedsmodul"))
    a->setVisible(navngivet && k && k->AfhVirksomhedsmodul);
  if (QAction* a = Handling("mAfhaengigAfKVAnlaeg")) a->setVisible(navngivet && Session.ZediKunde().AfhVaerdipapirmodul);
}

// ---- The requests of the instance channel ----

std::optional<uint32_t> TMainForm::ModulBesked(const TModulBesked& b, TKanalForbindelse& fra) {
  if (!BeskedTilladt(AfsenderAf(fra.Peer(), getpid(), getuid(), StartetModul), b)) return 0u;
  try {
    if (b.Navn == cBringForrest) {
      BringForward();
    } else if (b.Navn == cBeregningBesked || b.Navn == cBeregningBeskedFast) {
      if (b.WParam == 678) {
        if (Beep) Beep();
        else QApplication::beep();
      } else if (b.WParam == 139) {
        if (FBeregnerAnmodning) {
          // Answered when the running computation has ended.
          FVentende.push_back({&fra, b});
          return std::nullopt;
        }
        BeregningsAnmodning(b, fra);
      }
    } else if (b.Navn == cVisBesked && (b.WParam >> 16) == 139) {
      const uint32_t kode = b.WParam & 0xFFFF;
      QPointer<TKanalForbindelse> til(&fra);
      if (kode == 3526) {
        try {
          if (TagModulFilFoerVindue()) mEjendomClick();
        } catch (const std::exception& e) {
          ShowError(e.what());
        }
        if (til) til->Post(cVisBesked, (356u << 16) | 3526u);
      } else if (kode == 3527 || kode == 3528) {
        Session.ZediKunde().AfhRegnskabsmodul = true;
        AktieIndModal = true;
        try {
          if (TagModulFilFoerVindue()) mAktiIndClick();
        } catch (const std::exception& e) {
          ShowError(e.what());
        }
        AktieIndModal = false;
        if (til) til->Post(cVisBesked, (356u << 16) | (kode == 3527 ? 3527u : 3529u));
      }
    } else if (b.Navn == cAabnSidsteKundeBesked && b.WParam == 356) {
      const std::string kunde = GetDefaultKunde();
      const std::string fil = kunde.empty() ? std::string()
                              : kunde.find('/') == std::string::npos ? FindFileNoCase(DataFolder() + kunde)
                                                                     : FindFileNoCase(kunde);
      if (!fil.empty() && PlatformFileExists(fil) && CloseChildForms() &&
          (!IsDataChanged() || AskSaveChanges("Ønskes ændringerne gemt før indlæsning af ny kunde?"))) {
        OpenKunde(kunde, true);
        StartMode = smSidstAnvendt;
      }
    }
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  return 0u;
}

void TMainForm::BeregningsAnmodning(const TModulBesked& b, TKanalForbindelse& fra) {
  QPointer<TKanalForbindelse> til(&fra);
  FBeregnerAnmodning = true;
  uint32_t svar = 344;
  try {
    svar = BeregnForModul();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  if (til) til->Send(b.Navn, svar);
  FBeregnerAnmodning = false;
  // The requests that came meanwhile, each answered in turn.
  while (!FVentende.empty() && !FBeregnerAnmodning) {
    TVentendeAnmodning v = FVentende.front();
    FVentende.erase(FVentende.begin());
    if (!v.Fra) continue;
    BeregningsAnmodning(v.Besked, *v.Fra);
    if (v.Fra) v.Fra->Svar(v.Besked.Nr, 0);
  }
}

uint32_t TMainForm::BeregnForModul() {
  if (!KundeOk) return 344;
  // Not the plain reload first: a file another program put at the name would be read, computed and
  // saved as this customer, so it is refused with 344 instead.
  if (!KundeFilEfterModul()) {
    ShowError(KundeFilErstattetText(KundeSti()) + ".\r\nSkatten er ikke beregnet.");
    return 344;
  }
  if (!ReloadKunde()) return 344;
  if (!Beregn(true)) return 344;
  const char* fejl = "Der er opstået en fejl i KV:Zazi 2009 vedr. skrivning af beregningsresultater. Prøv igen.";
  if (!SaveCurrentKunde(Session, KundeFolder(), KundeFilIBrug(), Shell, false)) {
    ShowError(fejl);
    return 344;
  }
  if (!Fabrikker.SkrivBeregningsresultat) return 344;
  if (!Fabrikker.SkrivBeregningsresultat(*this)) {
    ShowError(fejl);
    return 344;
  }
  return 356;
}

void TMainForm::CreateModulHandlinger() {
  miEdit->addSeparator();
  auto add = [this](const char* name, const char* caption, const char* hint, auto handler) {
    auto* a = new QAction(QString::fromUtf8(caption), miEdit);
    a->setObjectName(name);
    if (hint) a->setToolTip(QString::fromUtf8(hint));
    miEdit->addAction(a);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  // The module starts run after the click: from the toolbar it is the clicked button's own.
  add("actRegn", "Start Regnskabs&modul", "Start Regnskabsmodul",
      [this] { KoerEfterKlik(this, [this] { mPRIkonClick(); }); });
  add("actVirk", "Start Virksom&hedsmodul", "Start Virksomhedsmodul",
      [this] { KoerEfterKlik(this, [this] { tbVirkClick(); }); });
  add("actAnlaeg", "Start V&ærdipapirmodul", "Start værdipapirmodul",
      [this] { KoerEfterKlik(this, [this] { tbAnlaegClick(); }); });
  // The items that remove a dependency come and go with it, so they stand after the starts: a
  // start item never moves under the pointer when one of them shows. They have no letter: every
  // letter of their texts is another item's of this menu, and sharing one with its module's
  // start made Alt+R, M only move between the two; the arrows reach them.
  add("mFjernPr", "Fjern afhængighed af Regnskabsmodul", nullptr, [this] { mFjernPrClick(); })->setVisible(false);
  add("FjernafhaengighedafVirksomhedsmodul", "Fjern afhængighed af Virksomhedsmodul", nullptr,
      [this] { FjernafhaengighedafVirksomhedsmodulClick(); })
      ->setVisible(false);
  add("mAfhaengigAfKVAnlaeg", cFjernVPAfhaengighed, nullptr, [this] { mAfhaengigAfKVAnlaegClick(); })
      ->setVisible(false);
}
