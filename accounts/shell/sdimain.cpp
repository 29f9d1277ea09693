// The accounts module's main window: start checks, folders, opening, saving and closing, and the
// requests to the tax module.
#include "accounts/shell/sdimain.h"

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "accounts/core/takeover/foerstestart.h"
#include "accounts/core/exchange/beregnetzedi.h"
#include "accounts/shell/prdialoger.h"
#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prglobals.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/exchange/skoverfoer.h"
#include "accounts/core/summaries/virkdata.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/takeover/vpovertagelse.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "accounts/printouts/kontorvagt.h"
#include "accounts/shell/indtastningstips.h"
#include "accounts/shell/skattekanal.h"
#include "accounts/vinduer.h"
#include "accounts/core/records/basisobj.h"
#include "base/exception.h"
#include "base/exhook.h"
#include "base/modulstart.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "data/privdata.h"
#include "data/aabnkunde.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "kit/windows/ccalc.h"
#include "kit/dialogs/chintdlg.h"
#include "kit/windows/ctqbtn.h"
#include "kit/dialogs/udatapla.h"
#include "kit/program/logudkopi.h"
#include "kit/windows/upopup.h"
#include "kit/windows/utqsdich.h"
#include "kit/windows/vindueplads.h"
#include "platform/folders.h"
#include "kit/widgets/application.h"
#include "kit/widgets/msgdlg.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::string DelaarTekst(int person) {
  return "Person: " + std::to_string(person) + "\r\n" + "Der er kun skattepligt en del af året." + "\r\n" +
         "Omregning af periodebeløb til helår" + "\r\n" + "håndteres ikke af Regnskabsmodulet.";
}

}  // namespace

// The strip is at most 105 pixels high.
TMainForm::TMainForm(QWidget* owner, std::vector<std::string> args, std::unique_ptr<TSkatteKanal> kanal)
    : TfTQSDI(WithMaxHeight(owner, 105)), Args(std::move(args)), FKanal(std::move(kanal)) {
  SetName("MainForm");
  SetCaption("MainForm");
  // Only a start that passes its checks opens the customer at the first activation.
  FirstActivation = false;
  Application().SetTitle(cPRTitel2009);
  CreateLoaderList();
  RegisterAlleKundeLoaders();
  TTQBmpBtn::SetNoButtonGlyphs(true);
  Closing = false;
  CreateProgramPopup();
  ParseCommandLine(Args, RTParam(), RunValues());
  UserFolder = UserSettingsFolder();
  RunValues().HelpBaseFolder = UserFolder;
  ErrorReportFile = FaultFileIn(UserFolder);
  VersionText = std::string(cPRTitel2009) + ". Version " + GetFileVersionStr("") + " ";
  CalcDlg1->SetCopyButton(false);
  CalcDlg1->SetMemoryButton(true);
  CalcDlg1->SetHelpContext(4800);
  BuildMenus();
  WordControl().SetWordApplication(&WordApp);
  WordControl().WaitDialog = PRVinduesFabrikker().WordVenter;
  PR.TekstVinduer.EditInWord = [](const std::string& file) { EditInWordControl(WordControl(), file); };
  PR.Notices.Show = ShowNotice;
  // An office program that ended without showing its document is told.
  auto* kontorvagt = new QTimer(this);
  connect(kontorvagt, &QTimer::timeout, this, [] {
    for (const std::string& notice : EndedOfficePrograms()) ShowNotice(notice, TMsgKind::Warning);
  });
  kontorvagt->start(1000);
  Hint1 = new THint(this);
  Hint1->HintList = &PR.HintListe;
  ShowInputTip = [this](int art, const std::string& caption) {
    Hint1->VisCheckbox = false;
    Hint1->CheckboxTekst = caption;
    Hint1->Execute(art);
  };
  if (FKanal) {
    FKanal->OnBesked = [this](const TModulBesked& b) {
      try {
        DefaultHandler(b);
      } catch (const std::exception& e) {
        ShowError(e.what());
      }
    };
    // A tax module gone while its screens were asked for leaves nothing to wait for.
    FKanal->OnAfbrudt = [this] { setEnabled(true); };
  }

  CallerRole = 0;
  const TModulStartUdfald start =
      ModulStartCheck(TStartetModul::Regnskab, cPRTitel2009, RTParam(), RunValues(), PR.OperatoerInitialer);
  if (start.ExitCode) {
    if (start.MeldTilSkattemodul && FKanal) FKanal->Post(cBeregningBesked, 678);
    Refuse(start.Besked, start.ExitCode);
    return;
  }
  CallerRole = 4;
  SetKundeCaption("");
  if (!InitPaths()) {
    Closing = true;
    Quit(18);
    return;
  }
  SetFaultFileName(ErrorReportFile);
  SetFaultHeader(VersionText);
  PreviousVersion = StartPRSettings(PR);
  // The error box's support line: the firm's number, set by the installation; none is built in.
  SupportTelephone = ReadStrSetting(0, "", 1, "Support", "Telefon", GetWinDir() + GetDefaultIniName(), "Support",
                                    "Telefon", false, "");
  ConvertStandardTexts(PR);
  RegisterInputTips(PR.HintListe);
  UpdateMenuItems();
  FirstActivation = true;
}

TMainForm::~TMainForm() {
  // The entry forms hold this window's customer and save through it: they go before it does.
  const auto forms = std::move(OpenForms);
  OpenForms.clear();
  for (const auto& [art, form] : forms) delete form.data();
  FreeChildren();
  // A statement still shown read-only in the word processor goes with the module; a text being
  // edited there stays open, visibly, for its user.
  WordApp.EndView();
  if (WordControl().WordApplication() == &WordApp) WordControl().SetWordApplication(nullptr);
  ResultBuffer.reset();
  PR.CurrentPRKunde.reset();
  if (FKanal) {
    FKanal->OnBesked = nullptr;
    FKanal->OnAfbrudt = nullptr;
  }
  FreeLoaderList();
}

void TMainForm::Refuse(const std::string& text, int code) {
  ShowInfo(text);
  Closing = true;
  SetKundeCaption("");
  Quit(code);
}

void TMainForm::Quit(int code) {
  ExitCode = code;
  if (PostQuit) PostQuit(code);
}

bool TMainForm::InitPaths() {
  InitGlobals(PR);
  TGlobalRec& Paths = *PR.GlobalRec;
  Paths.ProgramSti = ProgramFolder();
  HelpFile = UserFolder + "/help/Kvpr09.chm";
  ShippedSettingsFolder = FindFileNoCase(ProgramFolder() + "/Indstillinger");
  if (ShippedSettingsFolder.empty()) ShippedSettingsFolder = ProgramFolder() + "/Indstillinger";
  // The definitions the user edits are the user's: the program folder is only read.
  SettingsFolder = GetUserSettingsFolder();
  SettingsFolder.pop_back();
  PlatformForceFolders(SettingsFolder);  // one that cannot be made is told by the first save into it
  TSystemSettings settings;
  settings.ShortPath = GetShortPath;
  settings.KundeSti = RTParam().KundeSti;
  return ReadSystemSettings(Paths, *PR.FirmaOpl, settings, ShippedSettingsFolder);
}

void TMainForm::FormShow() {
  TfTQSDI::FormShow();
  // The strip spans the top of the work area at its own height; the desktop's frame is known a
  // moment after.
  PlaceStrip(*this, Height());
  PlaceStripWhenFramed(*this, Height(), 60);
  // The first activation also where the desktop does not activate the strip.
  QTimer::singleShot(0, this, [this] {
    if (FirstActivation) FormActivate();
  });
}

void TMainForm::FormActivate() {
  if (Closing) {
    FirstActivation = false;
    return;
  }
  const bool first = FirstActivation;
  TfTQSDI::FormActivate();
  if (!first) return;
  TakeOverFromLastYear(PR);
  InitHeaderFooterDefinitions(SettingsFolder, ShippedSettingsFolder);
  FortaelGemtVedLogud(cPRModulNavn);
  // A logout while the word of it showed has ended the module.
  if (LoggingOut) return;
  InitValgtKunde(RTParam().KundeFil);
}

// ---- Opening and loading ----

void TMainForm::InitValgtKunde(const std::string& name) {
  KundeFilNavn = name;
  if (name.empty()) return;
  const std::string fullPath = GetCustomerFilePath(Paths(), name);
  if (!Exists(fullPath)) {
    Closing = true;
    Quit(18);
    ShowError("Filen " + fullPath + " er ikke fundet i InitValgtKunde.");
    return;
  }
  // The lock before anything is read or written: a refused customer is left byte for byte.
  Locks.UnderParentLock = true;
  Locks.DataYearFolder = Paths().DataAarSti;
  Locks.CheckLock = ReadCheckLockSetting(GetWinDir() + GetDefaultIniName());
  const std::string lockFile = LockFileBeside(fullPath);
  if (!Locks.LockKundeFile(fs::path(name).stem().string(), lockFile, false, true, 2)) {
    Closing = true;
    Quit(18);
    ShowError("Regnskabsmodulet afbrydes pga. opstået fejl og returnerer til Skattemodulet.");
    return;
  }
  if (!LoadKundeData(fullPath)) {
    Locks.UnlockKundeFile(lockFile);
    return;
  }
  SetKundeCaption(name);
  CustomerOpen = true;
  Kopi.Tag(fullPath);
  RapporterKundeFil(AabenKundeFil(fullPath));
  UpdateMenuItems();
}

bool TMainForm::LoadKundeData(const std::string& fullPath) {
  auto fail = [this](const std::string& text) {
    Closing = true;
    Quit(18);
    ShowError(text);
    return false;
  };
  PR.KundeFil = fullPath;
  // A file that is no customer file, or a damaged one, is refused in the words every module uses.
  const auto damaged = [&](const char* what, const std::exception& e) {
    return fail(FileErrorText(fullPath, what, e) + "\r\n\r\nRegnskabsmodulet lukkes ned.");
  };
  try {
    CheckKundeFil(fullPath, BlockKindPr);
  } catch (const std::exception& e) {
    return damaged("Kundefilen", e);
  }
  std::unique_ptr<TPrvdStamdataObj> stam;
  try {
    // The reader every module shares in place of a swapping reader of the module's own: it hands
    // the record over in memory order, exchanged as the swapping read does, so the three modules
    // read and write the one record layout through one routine.
    stam = LoadStamdataFromFile(fullPath);
  } catch (const std::exception& e) {
    return damaged("Stamdata", e);
  }
  if (!stam) return fail(fullPath + ": Stamdata kan ikke læses. Regnskabsmodulet lukkes ned.");
  PR.StamData = stam->Rec;
  PR.CurrentStamdata = std::move(stam);

  int16_t version = PRVersion;
  TPRKundeAabning aabning = TPRKundeAabning::IkkeLaest;
  try {
    aabning = PR.LoadPRKunde(version);
  } catch (const std::exception& e) {
    return damaged("PR-data", e);
  }
  if (aabning == TPRKundeAabning::VersionAfvist)
    return fail(fullPath + ": PR-data er fundet i version " + std::to_string(version) +
                ", og understøttes ikke af denne version af Regnskabsmodulet." + "\r" +
                "Indlæs en tidligere version af Regnskabsmodulet for at læse denne kunde. " + "\r" + "\r" +
                "Regnskabsmodulet lukkes ned");
  if (aabning == TPRKundeAabning::IkkeLaest)
    return fail(fullPath + ": PR-data kan ikke læses. Regnskabsmodulet lukkes ned.");

  const TStamdataRec& st = PR.StamData;
  SingleCustomer = st.CivilSt == 2;
  if (!SingleCustomer && st.DodSkifte == 1 && st.DodPerson == 2) PRStandarder().StdAndel = 0;
  if (IsDoedsboArt2(PR)) ShowWarning("Uskiftet bo håndteres ikke korrekt af Regnskabsmodulet!");
  uint8_t first = 1, last = 2;
  GetPersonRange(PR, 0, first, last);
  for (uint8_t p = first; p <= last; ++p)
    if (IsDelaarsPerson(PR, p)) ShowWarning(DelaarTekst(p));
  LaesZediKundeFlag(PR);
  if (PR.ZediHarVirkModul) AabnVirkData(PR);
  LoadingCustomer = true;
  OfferLastYear();
  LoadingCustomer = false;
  if (PR.ZediHarVaerdipapirModul) TakeOverVaerdipapirerMedBesked(PR);
  return true;
}

// ---- Saving ----

bool TMainForm::SavePRKunde() {
  try {
    Kopi.GenskabHvisSlettet(PR.KundeFil);
    ::SavePRKunde(PR);
    Afvist.clear();
    Kopi.Tag(PR.KundeFil);
    RapporterKundeFil(AabenKundeFil(PR.KundeFil));
    return true;
  } catch (const EKundeFilErstattet& e) {
    // Told once for the refusal; the end of the module asks what to do with the entries.
    NoterAfvistGem(Afvist, e.what(), "Regnskabsmodul");
    return false;
  } catch (const std::exception& e) {
    ShowError(std::string(e.what()) + "\r\n\r\nKundefilen er ikke ændret.");
    return false;
  }
}

void TMainForm::SetKundeCaption(const std::string& name) {
  const std::string navn = UpperStr(name.substr(0, 80));
  CaptionFileName = navn.substr(0, 40);
  if (navn.empty()) return;
  std::string caption = std::string(cPRTitel2009) + "    Fil: " + CaptionFileName;
  const std::string person1 = PR.StamData.Navn1.Get();
  if (!person1.empty()) caption += " (" + person1 + ")";
  SetCaption(caption);
}

bool TMainForm::ValidateOpenForms() {
  const auto& validate = PRVinduesFabrikker().ValidateData;
  const std::vector<TfTQSDICh*> children = ChildList;
  for (TfTQSDICh* child : children) {
    child->setFocus();
    if (validate && !validate(*child)) {
      // Given the focus as a window, not only a widget: the strip took the activation back at the message.
      BringWindowForward(*child);
      return false;
    }
  }
  setFocus();
  return true;
}

// ---- Requests to the tax module ----

std::unique_ptr<TSkPrRecord> TMainForm::RequestSkatteberegning() {
  // Each output and computation tells a fact of the customer's figures once.
  PR.Notices.NewRound();
  {
    auto rec = std::make_unique<TSkOverfoerRec>();
    std::memset(static_cast<void*>(rec.get()), 0, sizeof(TSkOverfoerRec));
    TBegrAktieGevinst gevinst{};
    try {
      BeregnSkOverfoerRec(PR, *rec, gevinst);
      // The transfer into a file deleted meanwhile goes into the customer whole, never alone.
      Kopi.GenskabHvisSlettet(PR.KundeFil);
      if (!OverfoerTilBeregning(PR, *rec, PR.KundeFil, gevinst)) return nullptr;
    } catch (const TOverfoerException& e) {
      ShowError(e.what());
      return nullptr;
    } catch (const EKundeFilErstattet& e) {
      NoterAfvistGem(Afvist, e.what(), "Regnskabsmodul");
      return nullptr;
    }
  }
  // The tax module computes on the file this module left, and on no other.
  RapporterKundeFil(AabenKundeFil(PR.KundeFil));
  AnswerFlag = false;
  ResultBuffer.reset();
  if (FKanal) FKanal->Send(cBeregningBesked, 139);
  if (!AnswerFlag) {
    ShowError("Fejl i skatteberegning. Årsag: KV:ZEDI er ikke aktiv!");
    return nullptr;
  }
  std::unique_ptr<TSkPrRecord> result = std::move(ResultBuffer);
  if (!result) return nullptr;
  bool harEjendom = false;
  const TObjList& ejendomme = *PR.Kunde().Ejendomme;
  for (int32_t i = 0; i < ejendomme.GetCount() && !harEjendom; ++i)
    if (auto* e = dynamic_cast<const TBasisObj*>(ejendomme.GetItem(i)); e && !e->IsEmpty()) harEjendom = true;
  static const std::string ejendomsvaerdiskat = "Ejendomsværdiskat";
  if (harEjendom && GetSkPrTal(*result, 1, spEjenZedi) == 0 && GetSkPrTal(*result, 2, spEjenZedi) == 0)
    PR.Notices.Tell(ejendomsvaerdiskat, 0,
                    "Der er ikke beregnet Ejendomsværdiskat, selv om der er ejendom.\rDer skal indtastes i "
                    "Skattemodulets menupunkt Ejendomme.",
                    TMsgKind::Warning);
  else
    PR.Notices.Forget(ejendomsvaerdiskat, 0);
  return result;
}

void TMainForm::DefaultHandler(const TModulBesked& b) {
  // The tax module writes the customer file only in answer to this module's requests, under the
  // lock this module works under: the file it leaves is the one open here from now on.
  if (CustomerOpen && (b.Navn == cBeregningBesked || b.Navn == cVisBesked)) {
    NoteKundeFilAabnet(PR.KundeFil);
    Kopi.Tag(PR.KundeFil);
  }
  if (b.Navn == cBeregningBesked) {
    AnswerFlag = true;
    if (b.WParam == 344) {
      ShowInfo("Resultat fra beregningsmodul: Beregning ikke foretaget!");
      if (ProgramPopup()) ProgramPopup()->HideMsg();
    } else if (b.WParam == 356) {
      std::unique_ptr<TPrvdSkPrObj> blok;
      try {
        blok = LoadBlockAs<TPrvdSkPrObj>(PR.KundeFil, cSkPrBlokNavn);
      } catch (const std::exception&) {
        blok.reset();
      }
      if (blok) {
        ResultBuffer = std::make_unique<TSkPrRecord>();
        blok->SkPr().GetRecord(*ResultBuffer);
      } else {
        ResultBuffer.reset();
        ShowInfo("Der er uoverensstemmelse mellem valgte kunde, og det overførselsobjekt, der faktisk er "
                 "skrevet!");
      }
    } else {
      throw Exception("Fejl: Ukendt Message.wParam i PR ved skatteberegning!");
    }
  } else if (b.Navn == cVisBesked && (b.WParam >> 16) == 356) {
    setEnabled(true);
    switch (b.WParam & 0xFFFF) {
      case 3526: ShowEjendomForm(); break;
      case 3527: ShowAktieForm(); break;
      case 3529: ShowInvestBevisForm(); break;
      default: break;
    }
  }
}

void TMainForm::ShowZediEjendomScreens() {
  const bool closed = CloseChildren();
  QCoreApplication::processEvents();
  if (!closed) return;
  setEnabled(false);
  if (!FKanal || !FKanal->Post(cVisBesked, (139u << 16) | 3526u)) setEnabled(true);
}

void TMainForm::ShowZediVPapirScreens(bool invest) {
  const bool closed = CloseChildren();
  QCoreApplication::processEvents();
  if (!closed) return;
  setEnabled(false);
  if (!FKanal || !FKanal->Post(cVisBesked, (139u << 16) | (invest ? 3528u : 3527u))) setEnabled(true);
}

// ---- Closing ----

void TMainForm::FormCloseQuery(bool& canClose) {
  TfTQSDI::FormCloseQuery(canClose);
  if (canClose) Closing = true;
}

void TMainForm::StoreAarTal() {
  std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning();
  if (!result) return;
  PR.Kunde().AarTal = std::make_unique<TExAarTalObj>();
  uint8_t first = 1, last = 2;
  GetPersonRange(PR, 0, first, last);
  for (uint8_t p = first; p <= last; ++p) {
    // The three statements store next year's comparison figures; the capital account reads
    // the balance sheet's equity on the same tree.
    try {
      TRootNodeObj rod;
      BuildIndkomstOpgoerelse(PR, p, 1, *result, rod, nullptr, nullptr);
      BuildFormueOpgoerelse(PR, p, *result, rod, nullptr);
      BuildKapitalForklaring(PR, p, *result, rod, nullptr);
    } catch (const std::exception&) {
      // The figures come from the result record; a statement that cannot be built keeps them.
    }
    TExAarTalObj& tal = *PR.Kunde().AarTal;
    tal.SetTal(p, 24, GetBeregnetRestskat(*result, p));
    tal.SetTal(p, 25, GetSkPrTal(*result, p, spAMRest));
    tal.SetTal(p, 26, GetSkPrTal(*result, p, spSaerRest));
    SavePRKunde();
  }
}

void TMainForm::FormClose(TCloseAction& action) {
  TfTQSDI::FormClose(action);
  if (CloseDone) return;
  CloseDone = true;
  // A refused start or opening has nothing to save or compute, and no lock of its own.
  if (CustomerOpen && !LoggingOut) {
    if (ValidateOpenForms() && SavePRKunde()) StoreAarTal();
    // Beyond the plain close sequence: a save refused over a file another program replaced would
    // end the module with what was typed in no file, so the user chooses first.
    if (!Afvist.empty() && !AfslutEfterAfvist()) {
      // The entries stay, in the module as it was.
      CloseDone = false;
      Closing = false;
      action = TCloseAction::caNone;
      return;
    }
  }
  if (CustomerOpen) {
    RapporterKundeFil(AabenKundeFil(PR.KundeFil));
    Locks.UnlockKundeFile(LockFileBeside(PR.KundeFil));
  }
  ReleaseGlobals();
}

bool TMainForm::GemPRKundeI(const std::string& sti) {
  return GemMedSti(PR.KundeFil, sti, [this] {
    ::SavePRKunde(PR);
    return true;
  });
}

bool TMainForm::AfslutEfterAfvist() {
  return AfslutEfterAfvistGem(Afvist, "Regnskabsmodul", Kopi, PR.KundeFil,
                              [this](const std::string& ny) { return GemPRKundeI(ny); });
}

bool TMainForm::BevarVedLogud() {
  return !GemVedLogud({cPRModulNavn, PR.KundeFil, PR.StamData.Navn1.Get()}, Kopi.Indhold(),
                      [this](const std::string& ny) { return GemPRKundeI(ny); })
              .empty();
}

void TMainForm::ReleaseGlobals() {
  CustomerOpen = false;
  FreeProgramPopup();
  DoneGlobals(PR);
  if (FKanal) FKanal->Luk();
}

void TMainForm::Logout() {
  if (LoggingOut) return;
  LoggingOut = true;
  // The session is ending: nothing may wait for an answer.
  SetPrompt(std::make_shared<TUnattendedPrompt>());
  int code = 0;
  if (CustomerOpen) {
    const auto& store = PRVinduesFabrikker().StorePending;
    for (TfTQSDICh* child : std::vector<TfTQSDICh*>(ChildList))
      if (store) store(*child);
    SavePRKunde();
    // Nobody is there to choose "Gem som" after a refusal: the customer is kept whole elsewhere.
    if (!Afvist.empty() && !BevarVedLogud()) code = 18;
    RapporterKundeFil(AabenKundeFil(PR.KundeFil));
    Locks.UnlockKundeFile(LockFileBeside(PR.KundeFil));
  }
  CloseDone = true;
  ReleaseGlobals();
  ExitCode = code;
  if (PostQuit) PostQuit(code);
}
