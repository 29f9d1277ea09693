// The business module's main window: start checks, folders, load, save and close.
#include "business/shell/sdimain.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/exhook.h"
#include "base/modulstart.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "base/winversion.h"
#include "data/aabnkunde.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/core/virkzedi.h"
#include "business/shell/uugiftp2.h"
#include "data/dageperiode.h"
#include "data/feltmap.h"
#include "data/kundelock.h"
#include "accounts/core/records/basisobj.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkkunde.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"
#include "kit/windows/ccalc.h"
#include "kit/dialogs/cmsg.h"
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/udatapla.h"
#include "kit/program/logudkopi.h"
#include "kit/windows/upopup.h"
#include "kit/windows/utqsdich.h"
#include "kit/windows/vindueplads.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "kit/widgets/application.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/driver/beregningstrin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* cSkrivFejl = "Skrivning af kundefil lykkedes ikke";
constexpr const char* cIkkeGemtVedAfslutning =
    "Det, der er indtastet i Virksomhedsmodulet, er ikke gemt.\r\n\r\nØnskes Virksomhedsmodulet alligevel "
    "afsluttet? Det indtastede går da tabt.";

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

}  // namespace

// The strip is at most 115 pixels high.
TMainForm::TMainForm(QWidget* owner, std::vector<std::string> args)
    : TfTQSDI(WithMaxHeight(owner, 115)), Args(std::move(args)) {
  SetName("MainForm");
  SetCaption("MainForm");
  HelpContext = 300;
  // Only the version test below opens the customer at the first activation.
  FirstActivation = false;
  AskPerson2Metode = [] { return AskUgiftP2Metode(); };

  Application().SetTitle(cVirkTitel2009);
  SettingsFolder = UserSettingsFolder();
  RunValues().HelpBaseFolder = SettingsFolder;
  HelpFile = SettingsFolder + "/help/" + VirkHjaelpFilNavn();
  CreateLoaderList();
  RegisterAlleKundeLoaders();
  TTQBmpBtn::SetNoButtonGlyphs(true);
  CreateProgramPopup();
  ParseCommandLine(Args, RTParam(), RunValues());
  Changed = false;
  CalcDlg1->SetCopyButton(false);
  CreateMenus();

  // The caller and the version are checked before anything is read or written.
  const TModulStartUdfald start =
      ModulStartCheck(TStartetModul::Virksomhed, cVirkTitel2009, RTParam(), RunValues(), OperatorInitials);
  if (start.ExitCode) {
    // One refusal, one box; nothing is written, the window's place included.
    ShowInformation(start.Besked);
    DialogPos->Detach();
    SetMainCaption("");
    Quit(start.ExitCode);
    return;
  }
  CallerRole = 4;
  Virk.OperatoerInitialer = OperatorInitials;
  Zedi.Session().SetStamData(std::make_unique<TPrvdStamdataObj>());
  CustomerOpen = DataLoaded = StoredAll = false;
  SetMainCaption("");
  ActiveFormCode = HelpOwnerCode = 0;
  MenuHelp = false;
  LargeFonts = StoreSkrifter();

  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 1, "ProgramInfo", "InstalledIn", true, "", "", "", ProgramFolder(), warned, ok);
  WriteStrSetting(true, 0, "", 1, "ProgramInfo", "Version", true, "", "", "", GetFileVersionBuildStr(""), warned,
                  ok);
  if (!ReadPaths()) {
    Quit(18);
    return;
  }
  CrashReportFile = FaultFileIn(SettingsFolder);
  SetFaultFileName(CrashReportFile);
  AboutText = std::string(cVirkTitel2009) + ". Version " + GetFileVersionStr("") + " ";
  SetFaultHeader(AboutText);
  HeaderFooterFolder = SettingsFolder + "/Indstillinger";
  CopyHeaderFooterFiles(ReadStrSetting(0, cSkatTitel2008, 2, "ProgramInfo", "InstalledIn",
                                       GetWinDir() + "KVSKAT08.INI", "ExePath", "InstalledIn", false, ""),
                        SettingsIniFolder, HeaderFooterFolder);
  AlwaysMaxWindows = ReadBoolFromRegDB(0, GetAppRegKey("Settings"), "AlwaysMax", false);
  CheckLock = ReadCheckLockSetting(GetWinDir() + std::string(cVirkModulNavn) + ".INI");
  FirstActivation = true;
}

TMainForm::~TMainForm() {
  // The windows that show the business data go before the data do: a window hidden with the
  // strip, or one closed just before, still hears of its focus and activation as it goes.
  FreeChildren();
  if (Virk.Allokeret()) {
    Virk.Data().AntalVirk = 0;
    Virk.FreeVirkData();
  }
  FreeLoaderList();
}

void TMainForm::Quit(int code) {
  ExitCode = code;
  if (PostQuit) PostQuit(code);
}

bool TMainForm::ReadPaths() {
  Virk.AllocVirkData();
  SettingsIniFolder = FindFileNoCase(ProgramFolder() + "/Indstillinger");
  if (SettingsIniFolder.empty()) SettingsIniFolder = ProgramFolder() + "/Indstillinger";
  TSystemSettings settings;
  // Short folder names where the platform may have them (NT, or a platform that cannot be told).
  if (const uint8_t platform = GetWinPlatform(); platform == 2 || platform == 255) settings.ShortPath = GetShortPath;
  settings.KundeSti = RTParam().KundeSti;
  return ReadSystemSettings(Virk.GlobalData(), Virk.FirmaOpl(), settings, SettingsIniFolder);
}

std::string TMainForm::PrintHeaderFooterFolder() const {
  for (const std::string& name : {HeadVIFilNavn(), FootVIFilNavn()})
    if (PlatformFileExists(FindFileNoCase(HeaderFooterFolder + "/" + name))) return HeaderFooterFolder;
  return SettingsIniFolder;
}

void TMainForm::SetMainCaption(const std::string& fileName) {
  CaptionFileName = UpperStr(fileName).substr(0, 40);
  SetCaption(std::string(cVirkTitel2009) + "    Fil: " + (fileName.empty() ? "Ikke gemt" : CaptionFileName));
}

void TMainForm::FormShow() {
  TfTQSDI::FormShow();
  const int hoejde = std::clamp(sizeHint().height(), minimumHeight(), maximumHeight());
  PlaceStrip(*this, hoejde);
  PlaceStripWhenFramed(*this, hoejde, 60);
}

void TMainForm::FormActivate() {
  const bool first = FirstActivation;
  TfTQSDI::FormActivate();
  UpdateMenus(CustomerOpen);
  if (!first) return;
  EnableBaseMenus();
  if (CallerRole != 4) return;
  FortaelGemtVedLogud(cVirkModulNavn);
  // A logout while the word of it showed has ended the module.
  if (LoggingOut) return;
  OpenKunde(RTParam().KundeFil);
}

// ---- Opening and loading ----

bool TMainForm::CreateKundeLock(const std::string& kundeNr, const std::string& kundeSti) {
  if (!CheckLock || LockHeldByParent(kundeSti)) return true;
  ShowAdvarsel("Kunde nr. " + kundeNr + " er optaget. Vælg en anden kunde, " + "eller vent til kunden er ledig");
  return false;
}

void TMainForm::OpenKunde(const std::string& fileName) {
  KundeFilNavn = fileName;
  if (fileName.empty()) return;
  CustomerPath = GetCustomerFilePath(Virk.GlobalData(), fileName);
  if (Exists(CustomerPath)) {
    // The lock before anything is read or written: a refused customer is never opened.
    if (!CreateKundeLock(fs::path(fileName).stem().string(), CustomerPath)) {
      KundeFilNavn.clear();
      Quit(18);
      return;
    }
    LoadKunde();
    if (!DataLoaded) return;
    Kopi.Tag(CustomerPath);
    SetMainCaption(fileName);
    CustomerOpen = true;
    UpdateMenus(true);
  }
  if (!IsFoersteVirkAktiv(Virk)) {
    if (LastYearFileExists()) {
      if (AskJaNej("Virksomhedsstamdata er ikke oprettet.\r\n\r\nØnskes data overført fra sidste år?"))
        TransferFromLastYear(1, false);
    } else {
      ShowAdvarsel("Virksomhedsstamdata er ikke oprettet.");
    }
    // Nothing else can be done before the business has its master data: their dialog opens
    // after the notice, once the activation that brought the notice has returned (a click that
    // activated the window is lost to the notice).
    if (CustomerOpen && !IsFoersteVirkAktiv(Virk))
      QTimer::singleShot(0, this, [this] {
        if (!VirkStamOpen && !IsFoersteVirkAktiv(Virk) && isVisible()) miVirkStamClick();
      });
  }
}

bool TMainForm::ReadZediKunde() {
  TBusyScope travl;
  TKundeSession& z = Zedi.Session();
  if (!Exists(CustomerPath)) return false;
  try {
    uint16_t version = 100;
    std::unique_ptr<TPrvdZediKundeObj> blok = LoadZediKundeFromFile(CustomerPath, version);
    if (!blok) return false;
    z.ZediKundeVersion = version;
    z.SetZediKunde(std::move(blok));
    CopyFelterToRecord(z.ZediKunde(), z.Kunde());
  } catch (const std::exception&) {
    return false;
  }
  z.StamData().Rec = Virk.Stam();
  TKundeBeregning(z).InitBeregningFraStamdata();
  return true;
}

void TMainForm::LoadKunde() {
  // A file that is no customer file, or a damaged one, is refused in the words every module uses.
  try {
    CheckKundeFil(CustomerPath, BlockKindVirk);
  } catch (const std::exception& e) {
    DataLoaded = false;
    ShowFejl(FileErrorText(CustomerPath, "Kundefilen", e) + "\r" + "Virksomhedsmodulet lukkes ned.");
    Quit(18);
    return;
  }
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    stam = LoadStamdataFromFile(CustomerPath);
  } catch (const std::exception&) {
    stam.reset();
  }
  if (!stam) {
    DataLoaded = false;
    ShowFejl(CustomerPath + ": Stamdata kan ikke læses. Virksomhedsmodulet lukkes ned.");
    Quit(18);
    return;
  }
  Virk.StamData().Rec = stam->Rec;
  Virk.InitKontekstFraStamdata();

  TKundeSession& z = Zedi.Session();
  InitZediData(z, 0, 0, true, cZediKundeBeskrivelse);
  DataLoaded = ReadZediKunde();
  if (!DataLoaded) {
    ShowFejl(CustomerPath + ": Skattedata kan ikke læses. Virksomhedsmodulet lukkes ned.");
    Quit(18);
    return;
  }
  InitCivilstandStatus(Virk);
  {
    TKundeBeregning kunde(z);
    const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
    b->Trin.Summer->UpdateZediSummer(*b);
  }
  TransferredCapital = {};
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  for (int p = first; p <= last; ++p) {
    const TKapitalindkomstUdenforVirk k = KapitalindkomstFraSkattedata(z, p);
    TransferredCapital[p - 1][0] = k.Udenfor;
    TransferredCapital[p - 1][1] = k.HerafSkib;
  }

  if (!LoadVirkKunde()) {
    DataLoaded = false;
    return;
  }
  if (Virk.Data().AntalVirk == 0 && KundeValgt()) AddVirksomhed(Virk);
  if (KundeValgt()) AfterLoadChecks();
  CompareKapitalindkomst();
  SaveVirkKunde();
}

bool TMainForm::LoadVirkKunde() {
  TBusyScope travl;
  std::unique_ptr<TPrvdVirkKundeObj> blok;
  try {
    blok = LoadVirkKundeFromFile(CustomerPath);
  } catch (const EVirkKundeVersion& e) {
    // A block of another version is refused as such, never opened as a customer without
    // businesses and saved over.
    ShowFejl(std::string(e.what()) + "\r" + "Virksomhedsmodulet lukkes ned.");
    Quit(18);
    return false;
  } catch (const std::exception& e) {
    // More than 20 businesses, one run by a third person, a damaged block: told with the file.
    ShowFejl(FileErrorText(CustomerPath, "Virksomhedsdata", e) + "\r" + "Virksomhedsmodulet lukkes ned.");
    Quit(18);
    return false;
  }
  const std::string navn = Virk.Stam().Navn1.Get();
  if (blok) {
    Virk.LoadFromBlock(*blok);
    if (Virk.ErUgift) InitVirkKunde(Virk, false, navn);
    CheckPersonData();
  } else {
    InitVirkKunde(Virk, true, navn);
  }
  return true;
}

void TMainForm::CheckPersonData() {
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  for (int p = first; p <= last; ++p)
    if (Virk.Person(p).Ordning == 0) {
      ShowAdvarsel("Persondata findes ikke._Er sidste års data overført korrekt?__Overfør fra sidste år findes i "
                   "Fil-menu.");
      return;
    }
}

void TMainForm::AfterLoadChecks() {
  UpdateVirkPersonStatus(Virk);
  if (Virk.ErUgift && Virk.Person(2).HarVirksomhed) AskPerson2Method();
  const TStamdataRec& st = Virk.Stam();
  if (IsFoersteVirkAktiv(Virk) && (IsPersonMarkedInStamdata(st, 1) || IsPersonMarkedInStamdata(st, 2)))
    EstateWarnings();
  // An adjustment resets the disposal: the operator hears what it took.
  const std::array<TVirkPersonRec, 2> foer = DispositionsFoer(Virk);
  if (AdjustVirkData(Virk)) {
    Changed = true;
    TellDisposalLoss(foer);
  }
}

void TMainForm::AskPerson2Method() {
  const uint8_t metode = AskPerson2Metode ? AskPerson2Metode() : 2;
  if (metode != 2) Changed = true;
  TVirkData& d = Virk.Data();
  if (metode == 0) {
    NotifyVirkDataChanged();
    for (int i = 1; i <= d.AntalVirk;) {
      if (Virk.Virk(i).DriftPerson != 2) {
        ++i;
      } else if (d.AntalVirk == 1) {
        // The list always keeps one business: the last one starts afresh.
        InitVirksomhed(Virk.Virk(1), Virk.Stam());
        ++i;
      } else {
        for (int j = i; j < d.AntalVirk; ++j) d.Liste[j - 1] = d.Liste[j];
        std::memset(static_cast<void*>(&d.Liste[d.AntalVirk - 1]), 0, sizeof(TVirkRecord));
        --d.AntalVirk;
      }
    }
  } else if (metode == 1) {
    for (int i = 1; i <= d.AntalVirk; ++i) {
      Virk.Virk(i).DriftPerson = 1;
      Virk.Virk(i).EjerandelPerson1 = 100;
    }
    NotifyVirkDataChanged();
  }
  UpdateVirkPersonStatus(Virk);
}

void TMainForm::EstateWarnings() {
  UpdateVirkPersonStatus(Virk);
  const TStamdataRec& st = Virk.Stam();
  for (int p = 1; p <= 2; ++p) {
    if (!IsPersonMarkedInStamdata(st, p)) continue;
    const std::string nr = FormatIntWidth(p, 2);
    if (Virk.Person(p).HarVirksomhed)
      ShowAdvarsel("Der er skiftet bo for person" + nr + "_men afdøde har virksomhed." +
                   "_Afdødes virksomhed skal slettes" + "_eller overføres til efterlevende.");
    const int anden = 3 - p;
    bool ejerAndel = false;
    for (int i = 1; i <= Virk.Data().AntalVirk; ++i) {
      const TVirkRecord& v = Virk.Virk(i);
      const double andel = v.EjerandelPerson1;
      if (v.DriftPerson == anden && (p == 1 ? andel > 0 : andel < 100)) ejerAndel = true;
    }
    TBeloeb7 opsparet = Virk.Person(anden).OpsparetOverskudPrimo;
    TBeloeb5 konj = Virk.Person(anden).KonjHenlPrimo;
    RoundBeloeb7(opsparet);
    RoundBeloeb5(konj);
    if (ejerAndel && (SumBeloeb7(opsparet) > 0 || SumBeloeb5(konj) > 0))
      ShowAdvarsel("Der er skiftet bo for person" + nr + "_men afdøde ejer en del af efterlevendes virksomhed." +
                   "_En andel af efterlevendes opsparede overskud primo" +
                   "_skal medregnes til boets skattepligtige indkomst" + "_medmindre der sker succcession.");
  }
}

void TMainForm::CompareKapitalindkomst() {
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  bool aendret = false;
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = Virk.Person(p);
    const double udenfor = TransferredCapital[p - 1][0], skib = TransferredCapital[p - 1][1];
    if (udenfor != pr.KapitalindkomstUdenforVirk || skib != pr.HerafSkibsvirksomhed) aendret = true;
    pr.KapitalindkomstUdenforVirk = udenfor;
    pr.HerafSkibsvirksomhed = skib;
  }
  if (aendret && EnPersonHarOrdning(Virk, cOrdningKAO)) NotifyVirkDataChanged();
}

// ---- Saving ----

namespace {

// The blocks as a customer file holds them; empty when they cannot be written.
std::string BlokBytes(const std::vector<const TPrvdDataBlockObj*>& blokke) {
  const std::string tmp = PlatformTempFileName("vk");
  if (tmp.empty()) return {};
  std::vector<TPrvdNamedBlock> named;
  for (const TPrvdDataBlockObj* b : blokke) named.emplace_back(b->GetBookMarkStr(), b);
  std::string bytes;
  try {
    WriteNewContainerFile(tmp, "", named, "");
    std::ifstream f(tmp, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    bytes = ss.str();
  } catch (const std::exception&) {
    bytes.clear();
  }
  std::remove(tmp.c_str());
  return bytes;
}

// Whether the customer file already holds the two blocks as they are, but for the stamp of the
// business block's last change (the opening stamps it) and the changed-state byte of the tax
// block: the tax module writes its own state there before the start, and a visit that changes
// nothing hands that back.
bool SomIFilen(const std::string& path, TPrvdVirkKundeObj& virk, const TPrvdZediKundeObj& zedi) {
  std::unique_ptr<TPrvdVirkKundeObj> gemtVirk;
  std::unique_ptr<TPrvdZediKundeObj> gemtZedi;
  try {
    gemtVirk = LoadVirkKundeFromFile(path);
    uint16_t version = 100;
    gemtZedi = LoadZediKundeFromFile(path, version);
  } catch (const std::exception&) {
    return false;
  }
  if (!gemtVirk || !gemtZedi) return false;
  TVirkKundeRecord gemt{}, kunde{};
  std::vector<TVirkRecord> gemteVirk, virksomheder;
  try {
    gemtVirk->GetRecords(gemt, gemteVirk);
    virk.GetRecords(kunde, virksomheder);
  } catch (const std::exception&) {
    return false;
  }
  kunde.AendretAf = gemt.AendretAf;
  kunde.AendretDato = gemt.AendretDato;
  virk.SetRecords(kunde, virksomheder);
  if (gemtZedi->KundeObj && zedi.KundeObj) gemtZedi->KundeObj->HeaderFlag3 = zedi.KundeObj->HeaderFlag3;
  const std::string ny = BlokBytes({&virk, &zedi});
  return !ny.empty() && ny == BlokBytes({gemtVirk.get(), gemtZedi.get()});
}

}  // namespace

bool TMainForm::SaveVirkKunde() {
  TBusyScope travl;
  TVirkKundeRecord& k = Virk.VirkKunde();
  // The block as it would be without a new stamp: a save that changes nothing else writes nothing.
  TPrvdVirkKundeObj uden;
  Virk.StoreToBlock(uden);
  const TVirkKundeRecord ustemplet = k;
  k.AendretAf.Set(OperatorInitials);
  k.AendretDato = TodayDateNum();
  TPrvdVirkKundeObj blok;
  Virk.StoreToBlock(blok);

  Kopi.GenskabHvisSlettet(CustomerPath);
  // The tax data are read again from the file just before: the tax module may have written
  // them since the load.
  TKundeSession& z = Zedi.Session();
  InitZediData(z, 0, 0, true, cZediKundeBeskrivelse);
  if (!ReadZediKunde()) {
    ShowFejl(CustomerPath + ": Skattedata kan ikke læses og skrives.");
    return false;
  }
  const bool komplet = IsDispositionKomplet(Virk);
  TVirkZediData overfoersel(Virk, z);
  // The notice about foreign businesses in the message window, printed from its print button.
  overfoersel.VisNotat = [](const std::vector<std::string>& lines) {
    TMsgDlg dlg;
    dlg.Titel = "Meddelelse";
    dlg.Width = 510;
    dlg.Height = 400;
    dlg.PrintBtn = true;
    dlg.Txt = lines;
    return dlg.Execute() && dlg.PrintChosen;
  };
  overfoersel.PrintOverfoerselsNotat = [this](const std::vector<std::string>& lines) { PrintOverfoerselsNotat(lines); };
  if (komplet) {
    std::array<uint8_t, 2> ordninger{cOrdningPSL, cOrdningPSL};
    for (int p = 1; p <= 2; ++p)
      if (Virk.Person(p).HarVirksomhed) ordninger[p - 1] = Virk.Person(p).Ordning;
    overfoersel.OverfoerVirkResultater(ordninger, true);
  } else {
    overfoersel.ClearVirkFelter(1, cOrdningPSL);
    overfoersel.ClearVirkFelter(2, cOrdningPSL);
  }
  TSKundeObj& kunde = *z.ZediKunde().KundeObj;
  if (komplet) kunde.HeaderValue = cAktuelVirksomhedsskatPct;
  kunde.HeaderFlag1 = komplet;
  kunde.HeaderFlag3 = true;
  CopyRecordToFelter(z.ZediKunde(), z.Kunde());
  if (SomIFilen(CustomerPath, uden, z.ZediKunde())) {
    k = ustemplet;
  } else {
    // Both blocks in one replacement of the file: a failure leaves the old file whole.
    bool skrevet = false;
    try {
      skrevet = SaveBlocksToFile(CustomerPath, {&blok, &z.ZediKunde()});
    } catch (const EKundeFilErstattet& e) {
      // Told once for the refusal; the end of the module asks what to do with the entries.
      NoterAfvistGem(Afvist, e.what(), "Virksomhedsmodul");
      return false;
    } catch (const std::exception&) {
      skrevet = false;
    }
    if (!skrevet) {
      ShowFejl(cSkrivFejl);
      return false;
    }
    Kopi.Tag(CustomerPath);
    RapporterKundeFil(AabenKundeFil(CustomerPath));
  }
  Afvist.clear();
  // At the logout nobody reads a notice: its window would hold the logout until the desktop kills.
  if (komplet && StoredAll && !LoggingOut) {
    if (overfoersel.HarUdenlandskVirk) overfoersel.ShowOverfoerselsNotat();
    overfoersel.ShowDelaarsNotat();
  }
  return true;
}

// ---- What the entry windows call ----

void TMainForm::NotifyVirkDataChanged() { NotifyVirkDataChanged(DispositionsFoer(Virk)); }

void TMainForm::NotifyVirkDataChanged(const std::array<TVirkPersonRec, 2>& foer) {
  ResetPersonVirkData(Virk);
  TellDisposalLoss(foer);
  HideResultForms();
  UpdateMenus(true);
  Changed = true;
}

void TMainForm::TellDisposalLoss(const std::array<TVirkPersonRec, 2>& foer) {
  if (const std::string tabt = TabteDispositionsValg(foer, Virk); !tabt.empty()) ShowInformation(tabt);
}

void TMainForm::HideResultForms() {
  for (const QPointer<QWidget>& w : ResultForms)
    if (w) w->hide();
}

void TMainForm::ReshowComputation() {
  if (IsDispositionKomplet(Virk) && BeregnZediForm) {
    // Under the maximised strip the computation asks for the room below it.
    if (isMaximized() && VirkVinduer().PlacerBeregnZedi) VirkVinduer().PlacerBeregnZedi(*BeregnZediForm, true);
    BeregnZediForm->show();
  }
  UpdateMenus(true);
}

void TMainForm::ApproveDisposal(uint8_t first, uint8_t last) {
  bool keepOpen = true;
  const bool faelles = IsParFaellesKAO(Virk);
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = Virk.Person(p);
    TVirkPersonRec& anden = Virk.Person(3 - p);
    pr.DispositionGodkendt = 1;
    if (!faelles) continue;
    if (pr.Ordning == cOrdningKAO && anden.Ordning == cOrdningPSL && anden.HarVirksomhed) {
      if (!anden.DispositionGodkendt) {
        pr.DispositionGodkendt = 0;
        keepOpen = false;
      }
    } else if (pr.Ordning == cOrdningPSL && IsKAOPerson(Virk, 3 - p)) {
      anden.DispositionGodkendt = 0;
      keepOpen = false;
    }
  }
  for (int p = first; p <= last; ++p) Virk.Person(p).VirksomhedsskatPct = cAktuelVirksomhedsskatPct;
  Changed = true;
  SaveVirkKunde();
  if (keepOpen) {
    ReshowComputation();
  } else {
    HideResultForms();
    UpdateMenus(true);
    Changed = true;
  }
}

bool TMainForm::StoreAllForms() {
  for (const std::function<void()>& store : EntryFormStores)
    if (store) store();
  StoredAll = true;
  return SaveVirkKunde();
}

// ---- Closing ----

void TMainForm::FormCloseQuery(bool& canClose) {
  try {
    RemoveOpenChildsKey();
  } catch (const std::exception&) {
    // An old list that cannot be removed does not keep the program open.
  }
  canClose = true;
  if (ExitCode == 0 && !LoggingOut && Virk.Allokeret() && !IsDispositionKomplet(Virk))
    canClose = AskJaNej("Overskudsdisponeringen er ikke gennemført.\r\n\r\nØnskes Virksomhedsmodulet alligevel "
                        "afsluttet?");
  if (canClose) canClose = CloseChildren();
}

void TMainForm::FormClose(TCloseAction& action) {
  TfTQSDI::FormClose(action);
  // Beyond the plain close: after a save that failed (a folder that cannot be written, a full disk),
  // told already, the module ends only when the user chooses to drop what was typed.
  if (ExitCode == 0 && !LoggingOut && CustomerOpen && isEnabled() && CloseChildren() && Changed && !StoreAllForms() &&
      Afvist.empty() && !AskYesNo(cIkkeGemtVedAfslutning, false)) {
    action = TCloseAction::caNone;
    return;
  }
  // Beyond the plain close: a save refused over a file another program replaced would end the
  // module with what was typed in no file, so the user chooses first.
  if (ExitCode == 0 && !LoggingOut && CustomerOpen && !Afvist.empty() && !AfslutEfterAfvist()) {
    // The entries stay, in the module as it was.
    action = TCloseAction::caNone;
    return;
  }
  if (CustomerOpen) RapporterKundeFil(AabenKundeFil(CustomerPath));
  // The business data are freed with the window (the destructor), not here: the entry and result
  // windows are hidden along with the strip after this returns, and what they do then must still
  // find the data.
  FreeProgramPopup();
  CustomerOpen = false;
}

bool TMainForm::SaveVirkKundeI(const std::string& sti) {
  return GemMedSti(CustomerPath, sti, [this] { return SaveVirkKunde(); });
}

bool TMainForm::AfslutEfterAfvist() {
  return AfslutEfterAfvistGem(Afvist, "Virksomhedsmodul", Kopi, CustomerPath,
                              [this](const std::string& ny) { return SaveVirkKundeI(ny); });
}

bool TMainForm::BevarVedLogud() {
  return !GemVedLogud({cVirkModulNavn, CustomerPath, Virk.Stam().Navn1.Get()}, Kopi.Indhold(),
                      [this](const std::string& ny) { return SaveVirkKundeI(ny); })
              .empty();
}

void TMainForm::Logout() {
  if (LoggingOut) return;
  LoggingOut = true;
  // The session is ending: nothing may wait for an answer.
  SetPrompt(std::make_shared<TUnattendedPrompt>());
  int code = 0;
  // What a refused save left unsaved is saved again with what was typed since.
  if (CustomerOpen && (Changed || !Afvist.empty())) StoreAllForms();
  // Nobody is there to choose "Gem som" after a refusal: the customer is kept whole elsewhere.
  if (CustomerOpen && !Afvist.empty() && !BevarVedLogud()) code = 18;
  if (CustomerOpen) RapporterKundeFil(AabenKundeFil(CustomerPath));
  ExitCode = code;
  if (PostQuit) PostQuit(code);
}
