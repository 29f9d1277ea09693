// The main window's menus and toolbar for the customer's work: the entry and result windows, the
// checks before each, the rules that enable them for the open customer, the system menu's
// dialogs, the transfer from earlier years and the mail of the customer file.
#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "base/inifiles.h"
#include "base/osutil.h"
#include "base/passonprompt.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "base/regini.h"
#include "data/dageperiode.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/konvdll.h"
#include "data/prvdlbnr.h"
#include "data/stamdata.h"
#include "kit/dialogs/cperson.h"
#include "kit/dialogs/udatapla.h"
#include "kit/dialogs/uprogres.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "kit/widgets/application.h"
#include "kit/windows/vindueplads.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/estates/udlandlinjer.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/system/mailsender.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/skiftetbotjenester.h"
#include "taxmodule/system/ueditor.h"
#include "taxmodule/system/ufirmaopl.h"
#include "taxmodule/customers/uskattevalg.h"
#include "taxmodule/system/usystemsetup.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/heldflag.h"
#include "kit/widgets/modaldialog.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* cAar = "2009";

// The entry windows that need nothing but the gate before they open.
struct TIndtastning {
  const char* Navn;
  const char* Caption;
  TVindueArt Art;
  const char* Omraade;  // the estate gate's area; nullptr for none
  bool Skjul;           // the start dialog is hidden first
};
constexpr TIndtastning cIndtastninger[] = {
    {"actPersInd", "&Personlig indkomst", TVindueArt::PersInd, "Personlig indkomst", true},
    {"actKapInd", "&Kapitalindkomst", TVindueArt::KapInd, "Kapitalindkomst", true},
    {"actLignInd", "&Ligningsmæssige fradrag", TVindueArt::LignInd, "Ligningsmæssige fradrag", true},
    {"actForskudtAar", "Bagud&forskudt indkomstår", TVindueArt::ForskudtAar, "Forskudt år", true},
    {"actSoemandsIndkomst", "S&ømandsindkomst", TVindueArt::SailorInd, nullptr, true},
    {"actUudnyttetUnderskud", "Uu&dnyttede underskud", TVindueArt::UudnytInd, nullptr, true},
    {"actPeriInd", "Del&årsskattepligt, § 14 stk. 2", TVindueArt::PeriInd, "Delårsskattepligt", false},
    {"actBegraensetSkattepligt", "&Begrænset skattepligt", TVindueArt::BegrInd, "Begrænset skattepligt", true},
    {"actForskerInd", "Forskerindkomst", TVindueArt::ForskerInd, "Forskerindkomst", true},
    {"actBetsInd", "Be&talte skatter", TVindueArt::BetZediInd, "Betalte skatter", true},
};

// The result views: the gate's area (nullptr for none) and whether the computation is forced.
struct TVisning {
  const char* Navn;
  const char* Caption;
  TVindueArt Art;
  const char* Omraade;
  bool Tvungen;
};
constexpr TVisning cVisninger[] = {
    {"actHovedtal", "&Indkomst og skatteberegning", TVindueArt::IndkBeregnRes, "Indkomst- og beregningsoversigt", true},
    {"actSpec", "&Specifikation", TVindueArt::SpecRes, "Specifikation af skatteberegning", false},
    {"actVirksomhed", "&Virksomhedsbeløb", TVindueArt::VirkRes, "Virksomhedsbeløb", false},
    {"actUnderskud", "&Fremførte underskud", TVindueArt::UnderRes, nullptr, false},
};

// Hints that are more than the caption without its "&".
constexpr std::pair<const char*, const char*> cHints[] = {
    {"actOpen", "Tast kundenr./ vælg kunde fra kundeliste"},
    {"actRedigerkunde", "Rediger stamdata for valgt kunde"},
    {"actCloseFile", "Luk kunden"},
    {"actNew", "Opret stamdata for ny kunde"},
    {"actUdskriv", "Udskriv til printer eller skærm"},
    {"actPreview", "Vis udskrift på skærm"},
    {"actClose", "Afslut skatteprogram"},
    {"actSkVaInd", "Vælg forskudsskat eller slutskat"},
    {"actSoemandsIndkomst", "Dansk sømandsindkomst"},
    {"actSkkoInd", "Udfyldning af skattekort-oplysninger"},
    {"actHovedtal", "Indkomst- og beregningsoversigt"},
    {"actSpec", "Specifikation af beregnings resultater"},
    {"actVirksomhed", "Beregningsresultater vedr. virksomhed"},
    {"actGrSats", "Anvendte satser og grænsebeløb"},
    {"actSimu", "Skatteberegnings-simulation"},
};

// The buttons the small toolbar leaves out (and the separator behind the quick entry).
constexpr const char* cStoreKnapper[] = {"actUdland", "actUudnyttetUnderskud", "actSoemandsIndkomst",
                                         "actBegraensetSkattepligt", "actKortIndtastning", "actVirksomhed",
                                         "actUnderskud"};

std::string FilStamme(const std::string& name) {
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// ---- Building the menus ----

void TMainForm::CreateHandlinger() {
  FVinduer.resize(static_cast<std::size_t>(TVindueArt::Antal));
  auto named = [](QAction* a, const char* name) {
    a->setObjectName(name);
    return a;
  };
  auto add = [this, &named](QMenu* menu, const char* name, const char* caption, auto handler) {
    QAction* a = named(new QAction(QString::fromUtf8(caption), menu), name);
    menu->addAction(a);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  // The ancestor's and the shell's own actions get their component names too.
  named(miOpen, "actOpen");
  named(miCloseFile, "actCloseFile");
  named(miNew, "actNew");
  named(miSave, "actSave");
  named(miSaveAs, "actSaveAs");
  named(miPrint, "actUdskriv");
  named(miPreview, "actPreview");
  named(miClose, "actClose");
  named(actRedigerkunde, "actRedigerkunde");
  named(actBeregn, "actBeregn");
  named(actNulstil, "mNulstil");
  named(mLbNr, "mLbNr");
  named(mStiHenvis, "mStiHenvis");
  named(miContents, "actHjaelp");
  named(mBeregninger->menuAction(), "mBeregninger");
  named(mDatahaandtering->menuAction(), "mDatahaandtering");

  // File menu: the mail behind save-as, the submission and the page texts behind the printer.
  {
    QAction* mail = named(new QAction(QString::fromUtf8("Send fil..."), miFile), "actMail");
    const QList<QAction*> file = miFile->actions();
    miFile->insertAction(file.value(file.indexOf(miSaveAs) + 1, nullptr), mail);
    connect(mail, &QAction::triggered, this, [this] { actMailExecute(); });
    auto* zedi = new QMenu(QString::fromUtf8("Indberet til ZEDI"), miFile);
    named(zedi->menuAction(), "miIndberetTilZedi");
    miFile->insertMenu(miPrint, zedi);
    // The client is waited for: after the click, as a module.
    add(zedi, "actIndberetP1", "Indberet person 1", [this] { KoerEfterKlik(this, [this] { actIndberetExecute(1); }); });
    add(zedi, "actIndberetP2", "Indberet person 2", [this] { KoerEfterKlik(this, [this] { actIndberetExecute(2); }); });
    const QList<QAction*> after = miFile->actions();
    QAction* before = after.value(after.indexOf(miChoosePrinter) + 1, nullptr);
    QAction* top = named(new QAction(QString::fromUtf8("&Toptekster"), miFile), "miToptekster");
    QAction* bund = named(new QAction(QString::fromUtf8("&Bundtekster"), miFile), "miBundtekster");
    top->setShortcut(QKeySequence("Ctrl+T"));
    bund->setShortcut(QKeySequence("Ctrl+B"));
    miFile->insertActions(before, {top, bund});
    connect(top, &QAction::triggered, this, [this] {
      if (Fabrikker.Toptekster) Fabrikker.Toptekster(*this);
    });
    connect(bund, &QAction::triggered, this, [this] {
      if (Fabrikker.Bundtekster) Fabrikker.Bundtekster(*this);
    });
    miCalculator->setShortcut(QKeySequence("Alt+C"));
  }

  // Edit menu, in its order behind the master data.
  QAction* a = add(miEdit, "actSkVaInd", "Forskudsskat/&slutskat...", [this] { mSkVaIndClick(); });
  a->setProperty("ImageIndex", 103);
  for (const TIndtastning& t : cIndtastninger) {
    // The share income, foreign income, properties and business amounts come in their place.
    if (std::string(t.Navn) == "actSoemandsIndkomst") {
      add(miEdit, "actEjendomme", "&Ejendomme...", [this] { mEjendomClick(); });
      add(miEdit, "actVirkInd", "&Virksomhedsbeløb", [this] { mVirkIndClick(); });
      add(miEdit, "actAktiInd", "&Aktieindkomst", [this] { mAktiIndClick(); });
      add(miEdit, "actUdland", "&Udenlandsk indkomst...", [this] { mUdlaIndClick(); });
    }
    if (std::string(t.Navn) == "actBetsInd")
      add(miEdit, "actSkiftetBo", "Skiftet b&o", [this] { mSkiftetboClick(); });
    const TIndtastning* p = &t;
    add(miEdit, t.Navn, t.Caption, [this, p] {
      if (p->Skjul && Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
      if (p->Omraade && !KanIndtaste(p->Omraade)) return;
      VisVindue(p->Art);
    });
  }
  add(miEdit, "actSkkoInd", "Skattekort opl&ysninger", [this] {
    if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
    if (!KanIndtaste("Skattekort-oplysninger")) return;
    const TStamdataRec& st = Session.StamData().Rec;
    if (st.DodPerson > 1 && (HasSkiftetBo(st.DodPerson, st.DodSkifte) || st.DodSkifte == 2))
      ShowInfo("Programmet beregner ikke skattekort for: \r\n\r\n - skiftet og uskiftet bo");
    VisVindue(TVindueArt::ZediKortInd);
  });
  add(miEdit, "mKapFor", "Kap&italforklaring", [this] { mKapForClick(); });
  add(miEdit, "actKortIndtastning", "Kort i&ndtastning", [this] { mKvikIndClick(); });

  // Computations menu behind the computation.
  for (const TVisning& v : cVisninger) {
    const TVisning* p = &v;
    add(mBeregninger, v.Navn, v.Caption, [this, p] {
      if (p->Omraade && !KanVise(p->Omraade)) return;
      if (!Beregn(p->Tvungen)) return;
      VisVindue(p->Art);
    });
  }
  add(mBeregninger, "mBerSkiftetBo", "&Årsopgørelse Skiftet bo", [this] { mBerSkiftetBoClick(); });
  add(mBeregninger, "actGrSats", "&Grænser og satser", [this] {
    // Made first, shown only when the computation succeeds.
    if (!LavVindue(TVindueArt::Satser)) return;
    if (Beregn(true)) VisVindue(TVindueArt::Satser);
  });
  add(mBeregninger, "actSimu", "Si&mulering...", [this] { mSimuClick(); });
  add(mBeregninger, "mNettoLoen", "Nettoløn...", [this] { mNettoLoenClick(); });

  // System menu: the set-up first, the firm data behind the customer lists, the full-year
  // recomputation last; the support menu's editor and registry view.
  {
    QAction* first = miSystem->actions().value(0, nullptr);
    QAction* setup = named(new QAction(QString::fromUtf8("S&ystemopsætning..."), miSystem), "mSysSetup");
    miSystem->insertAction(first, setup);
    connect(setup, &QAction::triggered, this, [this] { mSysSetupClick(); });
    QAction* support = miSupport->menuAction();
    QAction* firma = named(new QAction(QString::fromUtf8("&Firmaoplysninger..."), miSystem), "mFirmaOpl");
    QAction* reorg = named(new QAction(QString::fromUtf8("G&enberegn underspec."), miSystem), "mReorgUnder");
    // The separator before the support menu stays where it is.
    const QList<QAction*> sys = miSystem->actions();
    QAction* sep = sys.value(sys.indexOf(support) - 1, support);
    miSystem->insertActions(sep, {firma, reorg});
    connect(firma, &QAction::triggered, this, [this] { mFirmaOplClick(); });
    connect(reorg, &QAction::triggered, this, [this] { mReorgUnderClick(); });
    named(Brugerhndtering1, "Brugerhndtering1");
    named(miErrorReport, "miErrorReport");
    named(mGetFromWinDir, "mGetFromWinDir");
    add(miSupport, "meEditor", "&Editor...", [this] { meEditorClick(); });
    add(miSupport, "Reg1", "Vis &registreringsdatabase", [this] {
      if (Fabrikker.Registreringsdatabase) Fabrikker.Registreringsdatabase();
    });
  }

  // Data menu: serial numbers, the transfers, the earlier files, the comma import, the reset.
  {
    QAction* over = named(new QAction(QString::fromUtf8("Overfør data fra &tidligere år..."), mDatahaandtering), "mOver1");
    QAction* tidl = named(new QAction(QString::fromUtf8("Placering af tidligere års filer..."), mDatahaandtering), "mTidligere");
    QAction* imp = named(new QAction(QString::fromUtf8("&Importér data fra komma-fil..."), mDatahaandtering), "mImport3");
    mDatahaandtering->insertActions(actNulstil, {over, tidl, imp});
    connect(over, &QAction::triggered, this, [this] { mOver1Click(); });
    connect(tidl, &QAction::triggered, this, [this] { mTidligereClick(); });
    connect(imp, &QAction::triggered, this, [this] { mImport3Click(); });
    tidl->setVisible(!KundelisteMode);
  }

  // Help menu: the contents under the program's name, support and latest news behind them.
  {
    miContents->setText(QString::fromUtf8("&Hjælp til KV:Zazi 2009 Skattemodul"));
    miContents->setToolTip(QString::fromUtf8("Hjælp"));
    const QList<QAction*> help = miHelp->actions();
    QAction* before = help.value(help.indexOf(miContents) + 1, nullptr);
    QAction* support = named(new QAction(QString::fromUtf8("&Support"), miHelp), "actHelpSupport");
    QAction* latest = named(new QAction(QString::fromUtf8("Sidste &nyt"), miHelp), "actHelpLatest");
    miHelp->insertActions(before, {support, latest});
    connect(support, &QAction::triggered, this, [this] { VisHjaelpEmne(THelpCommand::Context, 11111); });
    connect(latest, &QAction::triggered, this, [this] { VisHjaelpEmne(THelpCommand::Context, 11000); });
    named(miSystemInformation, "miSystemInformation");
    named(miAbout, "miAbout");
    miSystemInformation->setText(QString::fromUtf8("S&ysteminformation"));
    miAbout->setText(QString::fromUtf8("&Om programmet"));
  }

  for (const auto& [name, hint] : cHints)
    if (QAction* h = Handling(name)) h->setToolTip(QString::fromUtf8(hint));
  CreateModulHandlinger();
}

QAction* TMainForm::Handling(const std::string& name) const {
  for (QAction* a : findChildren<QAction*>(QString::fromStdString(name))) return a;
  return nullptr;
}

// ---- The form mode and the estate gate ----

int TMainForm::GetFormMode() {
  const TStamdataRec& st = Session.StamData().Rec;
  const TBerParamRec& bp = Session.BerParam();
  int mode = 0;
  if (st.CivilSt == 2) {
    mode = IsPartYearToConvert(bp, st, 1) ? 1 : 0;
  } else if (st.CivilSt == 1 || st.CivilSt == 3) {
    const bool p1 = IsPartYearToConvert(bp, st, 1), p2 = IsPartYearToConvert(bp, st, 2);
    mode = p1 && p2 ? 3 : !p1 && !p2 ? 2 : p1 ? 5 : 4;
  }
  if (GetKundeBeregningstype(Session.Kunde()) == 1) mode += 8;
  return mode;
}

bool TMainForm::KanIndtaste(const std::string& area) {
  const TStamdataRec& st = Session.StamData().Rec;
  return CheckPersonOutsideSkiftetBo(area, true, st.CivilSt, st.DodPerson, st.DodSkifte);
}

bool TMainForm::KanVise(const std::string& area) {
  const TStamdataRec& st = Session.StamData().Rec;
  return CheckPersonOutsideSkiftetBo(area, false, st.CivilSt, st.DodPerson, st.DodSkifte);
}

bool TMainForm::AfhRegnskabsmodul() { return Session.ZediKunde().AfhRegnskabsmodul; }

// ---- The windows ----

QWidget* TMainForm::AabentVindue(TVindueArt art) const {
  const std::size_t i = static_cast<std::size_t>(art);
  return i < FVinduer.size() ? FVinduer[i].data() : nullptr;
}

QWidget* TMainForm::SkiftetBoVindue() const {
  return Fabrikker.SkiftetBoVindue ? Fabrikker.SkiftetBoVindue() : nullptr;
}

QWidget* TMainForm::SkiftetBoResVindue() const {
  return Fabrikker.SkiftetBoResVindue ? Fabrikker.SkiftetBoResVindue() : nullptr;
}

QWidget* TMainForm::LavVindue(TVindueArt art, int person) {
  QWidget* w = AabentVindue(art);
  if (!w) {
    const TVindueFabrik& fabrik = Fabrikker.Vindue(art);
    if (!fabrik) return nullptr;
    TBusyScope travl;
    w = fabrik(*this, GetFormMode(), person);
    if (!w) return nullptr;
    FVinduer[static_cast<std::size_t>(art)] = w;
    w->setProperty("kvFormArt", FormArtAf(art));
    w->installEventFilter(this);
    // An entry window at its own place directly below the strip, as each was designed (one over
    // the other, as "Arrangér vinduer" lays them apart); a result view one step down the cascade
    // past the windows shown.
    PlacerNytVindue(*w, std::any_of(std::begin(cVisninger), std::end(cVisninger),
                                    [art](const TVisning& v) { return v.Art == art; }));
    if (AlwaysMaxSetting()) w->setWindowState(w->windowState() | Qt::WindowMaximized);
  }
  return w;
}

QWidget* TMainForm::VisVindue(TVindueArt art, int person) {
  QWidget* w = LavVindue(art, person);
  if (!w) return nullptr;
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

// ---- The edit menu's own handlers ----

void TMainForm::mSkVaIndClick() {
  if (!CloseChildForms()) return;
  // On the heap: this window may be freed under it (the program's end), and the choice with it.
  auto* dlg = new TfSkatteValg(this);
  const uint8_t old = GetKundeBeregningstype(Session.Kunde());
  dlg->Setup(old);
  bool computed = Beregnet;
  uint8_t type = old;
  if (!RunHeapDialogOk(dlg, [&](TfSkatteValg& d) { type = d.Result(computed); })) return;
  SetKundeBeregningstype(Session.Kunde(), type);
  Beregnet = computed;
  if (type != old) SetDataChanged(true);
  EnableKundeMenus(KundeOk);
}

void TMainForm::mEjendomClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!Fabrikker.Ejendomme || !KanIndtaste("Ejendomme")) return;
  bool changed = false;
  const bool skrevet = Fabrikker.Ejendomme(*this, changed);
  if (changed) {
    SetDataChanged(true);
    Beregnet = false;
  }
  // The list and the tax data go into the file whatever the form answered; a failure is told
  // and the customer stays changed, so nothing is lost at the next save.
  if (!skrevet || !GemIKundefil()) {
    ShowError("Ejendommene kunne ikke skrives i kundefilen " + KundeFilIBrug() +
              ". Kunden er fortsat markeret som ændret.");
    SetDataChanged(true);
  }
}

void TMainForm::mVirkIndClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!KanIndtaste("Virksomhedsbeløb")) return;
  QWidget* w = VisVindue(TVindueArt::FirmaInd);
  if (!w) return;
  if (Fabrikker.VirkIndVist) Fabrikker.VirkIndVist(*w, Handling("FjernafhaengighedafVirksomhedsmodul"));
  GemIKundefil();
}

namespace {

// The share income window shown modally, at the accounts module's request: the customer's amounts
// are marked as coming from the accounts module first, so those rows are locked.
void VisAktieIndkomstModalt(TMainForm& main) {
  main.Session.ZediKunde().AfhRegnskabsmodul = true;
  // An open share income window is closed (with its checks) before the modal one shows.
  if (QWidget* open = main.AabentVindue(TVindueArt::AktieInd); open && !open->close()) return;
  const TVindueFabrik& fabrik = main.Fabrikker.Vindue(TVindueArt::AktieInd);
  if (!fabrik) return;
  std::unique_ptr<QWidget> w(fabrik(main, main.GetFormMode(), 0));
  if (auto* f = dynamic_cast<TForm*>(w.get())) f->ShowModal();
}

}  // namespace

void TMainForm::mAktiIndClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!KanIndtaste("Aktieindkomst")) return;
  if (AabentVindue(TVindueArt::KapForklar)) {
    ShowInfo(std::string("Det er ikke muligt at indtaste oplysninger om aktieindkomst, når skærmbilledet til "
                         "indtastning af Kapitalforklaring for ") +
             cAar + "\n er åbent.");
    return;
  }
  // The accounts module waits for its answer until the user has closed the window.
  if (AktieIndModal) VisAktieIndkomstModalt(*this);
  else VisVindue(TVindueArt::AktieInd);
}

void TMainForm::mUdlaIndClick(bool fraTilknytLand) {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (!Fabrikker.UdenlandskIndkomst) return;
  // The foreign income has its own help file while it is shown.
  struct TRouting {
    int& K;
    ~TRouting() { K = 0; }
  } routing{HelpRoutingKind};
  HelpRoutingKind = 12;
  if (Fabrikker.UdenlandskIndkomst(*this, fraTilknytLand)) SetDataChanged(true);
}

void TMainForm::mKapForClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  if (AabentVindue(TVindueArt::AktieInd)) {
    ShowInfo(std::string("Det er ikke muligt at indtaste Kapitalforklaring for ") + cAar +
             " når skærmbilledet til indtastning af aktieindkomst er åbent.");
    return;
  }
  int person = 0;
  if (!AabentVindue(TVindueArt::KapForklar)) {
    const TStamdataRec& st = Session.StamData().Rec;
    if (HasSkiftetBo(st.DodPerson, st.DodSkifte)) {
      if (!KanIndtaste("Kapitalforklaring")) return;
      person = IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte) ? 2 : 1;
    } else if (st.CivilSt != 2) {
      TPersonValg valg(this);
      valg.SetPersonNames(TrimBlanks(st.Navn1.Get()), TrimBlanks(st.Navn2.Get()));
      if (valg.Execute() != TModalResult::mrOk) return;
      person = valg.GetChosenPerson();
    } else {
      person = 1;
    }
  }
  VisVindue(TVindueArt::KapForklar, person);
}

void TMainForm::mKvikIndClick() {
  if (Fabrikker.SkjulStartDialog) Fabrikker.SkjulStartDialog();
  const TStamdataRec& st = Session.StamData().Rec;
  const TBerParamRec& bp = Session.BerParam();
  const char* nej = nullptr;
  if (AfhRegnskabsmodul()) nej = "Hurtig beregning kan ikke anvendes når indkomststal overføres fra Regnskabsmodulet";
  else if (HarUdlandData(Session)) nej = "Hurtig beregning håndterer ikke udlandsindkomst!";
  else if (HasDelaarsPerson(bp, st)) nej = "Hurtig beregning håndterer ikke delsårsberegning!";
  else if (st.DodPerson > 1) nej = "Hurtig beregning håndterer ikke skiftet og uskiftet bo";
  else if (bp.BegrSkattepligt) nej = "Hurtig beregning håndterer ikke begrænset skattepligt";
  if (nej) {
    ShowInfo(nej);
    return;
  }
  if (!Fabrikker.KortIndtastning) return;
  Beregn(true);
  if (!Beregnet || !CloseChildForms()) return;
  // The quick entry's kind for help while it runs; none after it.
  const THeldValue<int> hjaelp(HelpRoutingKind, 18, this, [this] { HelpRoutingKind = AktivFormArt = 0; });
  AktivFormArt = 18;
  if (Fabrikker.KortIndtastning(*this, GetFormMode())) {
    GemIKundefil();
    SetDataChanged(true);
  }
}

void TMainForm::mSkiftetboClick() {
  if (!Fabrikker.SkiftetBo) return;
  const TStamdataRec& st = Session.StamData().Rec;
  const bool aaben = SkiftetBoVindue() != nullptr;
  // Both deceased: asked unless the form is open already (it is then shown again).
  const int person = ChooseSkiftetBoPerson(aaben, st);
  if (!person && !aaben) return;
  if (!aaben && KundeUdenNavn && !SaveKundeAs()) {
    ShowKundeNrMangler(true, "i 'Skiftet bo'");
    return;
  }
  Fabrikker.SkiftetBo(*this, person);
}

void TMainForm::mBerSkiftetBoClick() {
  if (!Fabrikker.SkiftetBoRes) return;
  if (!SkiftetBoVindue() && KundeUdenNavn && !SaveKundeAs()) {
    ShowKundeNrMangler(false, "'Årsopgørelse skiftet bo'");
    return;
  }
  TBusyScope travl;
  const int person = ChooseSkiftetBoPerson(false, Session.StamData().Rec);
  if (!person) return;
  // The statement validates and computes the estate itself as it is made.
  Fabrikker.SkiftetBoRes(*this, person);
}

// ---- The computations menu ----

void TMainForm::mSimuClick() {
  if (!Fabrikker.Simulering) return;
  if (HasDelaarsPerson(Session.BerParam(), Session.StamData().Rec)) {
    ShowWarning("Der kan ikke laves simulation på delårs-beløb.");
    return;
  }
  if (!CloseChildForms()) return;
  Fabrikker.Simulering(*this);
}

void TMainForm::mNettoLoenClick() {
  if (!Fabrikker.Nettoloen || !KanVise("Nettoløn")) return;
  const TStamdataRec& st = Session.StamData().Rec;
  if (st.Pgf48E[0] || st.Pgf48E[1])
    ShowInfo("Programmet kan ikke beregne nettoløn for personer omfattet af KSL §§ 48 E-F (forskerindkomst)");
  if (!BeregnNu(true)) return;
  Fabrikker.Nettoloen(*this);
}

// ---- The system menu ----

void TMainForm::mSysSetupClick() {
  if (KundeOk && !ChosenKundeFil().empty() &&
      !AskCloseKunde("Kunden skal lukkes før du kan foretage systemmæssige ændringer. Luk kunden nu?"))
    return;
  // On the heap: this window may be freed under it (the program's end), and the set-up with it.
  auto* dlg = new TfSystemSetup(this);
  dlg->Load(Shell.ProgramIniFile, FindFileNoCase(ProgramFolder() + "/Indstillinger/KV.INI"));
  dlg->DataPlacering = [this] { return EditDataPlacement(Session.GlobalData(), Shell.ProgramIniFile); };
  dlg->DataFolderExists = [this] { return PlatformFolderExists(Session.GlobalData().DataSti); };
  if (!RunHeapDialogOk(dlg, [](TfSystemSetup&) {})) return;
  FitStrip();
  EnableKundeMenus(KundeOk);
  miArrange->setVisible(true);
  SetDataFolder(Session.GlobalData().DataAarSti);
}

void TMainForm::mFirmaOplClick() {
  if (!AskCloseKunde("Kunden skal lukkes før du kan ændre firmaoplysninger. Luk kunden nu?")) return;
  // On the heap: this window may be freed under it (the program's end), and the dialog with it.
  auto* dlg = new TfFirmaOpl(this);
  dlg->Setup(RunValues().FirmaNavn, Session.FirmaOpl());
  dlg->SysIniFile = IngenTidligereProgrammer
                        ? std::string()
                        : FindFileNoCase(AddBackSlash(Session.GlobalData().SystemSti) + "KVSYS.INI");
  RunHeapDialog(dlg, [](TfFirmaOpl&, TModalResult) {});
}

bool TMainForm::GenberegnHelaarstalMedVent(uint8_t personer, uint8_t mode) {
  TBusyScope travl;
  std::unique_ptr<TfProgressDlg> vent(CreateForm<TfProgressDlg>(this));
  vent->SetCaption("Genberegner helårstal - vent et øjeblik...");
  vent->show();
  const TGaugeProgressScope fremdrift(*vent);
  std::unique_ptr<TZediBeregning> b = Beregning.NyBeregning();
  return GenberegnHelaarstal(*b, KundeFolder(), KundeFilIBrug(), personer, mode, true);
}

// Converts nothing: an entered full-year amount stands; the capital explanation is added up
// again from its lines and the derived amounts recomputed.
void TMainForm::mReorgUnderClick() {
  if (!CloseChildForms()) return;
  if (!GenberegnHelaarstalMedVent(0, cHelaarIngen)) return;
  GemIKundefil();
  SetDataChanged(true);
}

void TMainForm::meEditorClick() {
  // On the heap: this window may be freed under it (the program's end), and the editor with it.
  auto* editor = new TfZediEditor(this);
  editor->LogFolder = ReadStrSetting(0, "", 0, "DataPlaceringer", "LogFilSti", "", "", "", false, "");
  RunHeapDialog(editor, [](TfZediEditor&, TModalResult) {});
}

// ---- The data menu ----

void TMainForm::mImport3Click() {
  if (!Fabrikker.KommaImport) return;
  if (AfhRegnskabsmodul()) {
    ShowInfo("Der kan ikke overføres data fra kommafil når de aktuelle data er overført fra Regnskabsmodulet.");
    return;
  }
  if (!CloseChildForms()) return;
  Fabrikker.KommaImport(*this);
  EnableKundeMenus(KundeOk);
}

void TMainForm::mTidligereClick() {
  if (Fabrikker.TidligereFiler) Fabrikker.TidligereFiler(*this);
}

std::string TMainForm::OverfoerFejlTekst(int code, const std::string& kunde, const std::string& loebenr) {
  switch (code) {
    case 1:
      return "Der er ikke fundet forskudsdata på kundenummer (" + kunde + ") med løbenummer (" + loebenr +
             ") - ingen data at overføre!";
    case 2:
      return "Fejl i selve overførselsrutinen.";
    case 3:
      return "Fejl ved skrivning af data til nyt format.";
    case 5:
      return "Overførsel blev afbrudt af bruger.";
    case 6:
      return "Kunde " + kunde + " skal indeholde 5-10 tegn (evt. med foranstillede 0).";
    default:
      return {};
  }
}

namespace {
constexpr const char* cIkkeNavngivet =
    "Kundedata er ikke navngivet. \r\n\r\nOverførsel af data fra tidligere år kan kun foretages på navngivne kunder.";

// The source recorded in the customer's carry-over block (made when missing).
void NoterKilde(const std::string& kundeSti, int year, const std::string& kilde) {
  std::unique_ptr<TPrvdOverfoerselObj> blok = LoadOverfoerselOrNew(kundeSti);
  if (year == 2007) {
    blok->ForrigeAar->SetValue(kilde);
  } else {
    blok->SidsteAar->SetValue(kilde);
    blok->SidsteZedi->SetValue(kilde);
  }
  if (!SaveOverfoerselToFile(kundeSti, *blok))
    ShowError("Overførslen kunne ikke noteres i kundefilen " + kundeSti + ".");
}
}  // namespace

namespace {
// Stands in front of the installed prompt for a scope, passes everything on, and notes whether
// an error or a warning was told meanwhile (the library tells its own failures through it).
class TFejlVagt : public TPassOnPrompt {
public:
  using TPassOnPrompt::TPassOnPrompt;
  void Message(const std::string& text, TMsgKind kind) override {
    if (kind == TMsgKind::Error || kind == TMsgKind::Warning) Fortalt = true;
    TPassOnPrompt::Message(text, kind);
  }
  bool Fortalt = false;
};

// TFejlVagt installed for a scope; the prompt before it comes back whatever happens.
class TFejlVagtScope {
public:
  TFejlVagtScope() : Vagt(std::make_shared<TFejlVagt>(SetPrompt(nullptr))) { SetPrompt(Vagt); }
  ~TFejlVagtScope() { SetPrompt(Vagt->Inner()); }
  TFejlVagtScope(const TFejlVagtScope&) = delete;
  TFejlVagtScope& operator=(const TFejlVagtScope&) = delete;
  bool Fortalt() const { return Vagt->Fortalt; }

private:
  std::shared_ptr<TFejlVagt> Vagt;
};

// One transfer of the library into the open customer: on success the source is recorded and the
// customer loaded again; a failure is told with What ("data" or "ejendomsdata"), once: a failure
// the library has told itself gets no second box.
bool Overfoer(TMainForm& m, int year, const std::string& kilde, const char* hvad,
              const std::function<bool(const std::string& initialer, const std::string& maal)>& kald) {
  try {
    const std::string maal = m.DataFolder() + m.KundeFilIBrug();
    // The library answers with a Boolean only: no result code reaches the program.
    const int code = 0;
    bool ok = false, fortalt = false;
    {
      TFejlVagtScope vagt;
      ok = kald(m.Shell.OperatorInitialer, maal);
      fortalt = vagt.Fortalt();
    }
    if (!ok) {
      if (fortalt) return false;
      const std::string tekst = TMainForm::OverfoerFejlTekst(code, kilde, "");
      // A failure without a text of its own is still told: nothing must pass for transferred.
      if (!tekst.empty())
        ShowError(std::string("Der er opstået en fejl ved import af ") + hvad + " fra indkomståret " +
                  std::to_string(year) + ": " + tekst);
      else ShowError(std::string("Der er ikke overført ") + hvad + " fra " + kilde + ".");
      return false;
    }
    NoterKilde(maal, year, kilde);
    m.LoadKunde(m.ChosenKundeFil());
    return true;
  } catch (const std::exception&) {
    ShowError(std::string("Der er ikke overført ") + hvad);
    return false;
  }
}
}  // namespace

bool TMainForm::OverfoerPersonData(TKonvDLL& dll, int year, const std::string& kilde, const TSingleDataArgs& args) {
  const bool ok = Overfoer(*this, year, kilde, "data", [&](const std::string& init, const std::string& maal) {
    return dll.KaldOverfoerSingleData(init, maal, kilde, args);
  });
  // The carried-over amounts get this year's full-year figures, both persons. The library has
  // written the customer file already, so the figures go into it too: the open customer is what
  // the file holds, and no "ikke gemt" question offers to undo what is saved.
  if (ok && KundeOk && GenberegnHelaarstalMedVent(0, cHelaarAlle)) {
    if (GemIKundefil())
      Backup.MakeKundeBackup(KundeFolder(), KundeFilIBrug());
    else SetDataChanged(true);
  }
  return ok;
}

bool TMainForm::OverfoerEjendomsData(TKonvDLL& dll, int year, const std::string& kilde, const TEjendomArgs& args) {
  return Overfoer(*this, year, kilde, "ejendomsdata", [&](const std::string& init, const std::string& maal) {
    return dll.KaldOverfoerEjendom(init, maal, kilde, args);
  });
}

void TMainForm::mOver1Click() {
  if (KundeUdenNavn) {
    ShowWarning(cIkkeNavngivet);
    return;
  }
  if (AfhRegnskabsmodul()) {
    ShowInfo("Der kan ikke overføres data fra tidligere år, før afhængighed af Regnskabsmodul er fjernet. \r\n"
             "Når overførslen i Skattemodulet er foretaget, kan Regnskabsmodulet genåbnes uden tab af regnskabsdata.");
    return;
  }
  if ((IsTmpFileName(KundeFilIBrug()) || IsDataChanged()) && AskYesNo("Ønsker du at gemme data inden overførsel?"))
    SaveKunde();
  if (IsTmpFileName(KundeFilIBrug())) {
    ShowWarning(cIkkeNavngivet);
    return;
  }
  if (!CloseChildForms()) return;
  const auto& dialog = KundelisteMode ? Fabrikker.OverfoerFraTidligereAar : Fabrikker.OverfoerFraTidligereAarNy;
  if (!dialog) return;
  TKonvDLL dll(KonvFolder);
  dll.LoadKonvDLL();
  if (!dll.CheckKonvDLLVersion(KonvDLLVersion)) return;
  TOverfoerValg valg;
  if (!dialog(*this, KundelisteMode ? FilStamme(KundeFilIBrug()) : KundeSti(), valg)) return;
  const TSingleDataArgs reguleret{}, ureguleret{.Ureguleret = true};
  const TEjendomArgs ejendomme{}, ejendommeUreguleret{.Ureguleret = true};
  int koert = 0, fejlet = 0;
  auto tael = [&](bool ok) {
    ++koert;
    if (!ok) ++fejlet;
    return ok;
  };
  auto a = [&] { if (valg.Person2007) tael(OverfoerPersonData(dll, 2007, valg.Kilde2007, reguleret)); };
  auto b = [&] { if (valg.Person2008) tael(OverfoerPersonData(dll, 2008, valg.Kilde2008, reguleret)); };
  auto c = [&] { if (valg.Ejendom2008) tael(OverfoerEjendomsData(dll, 2008, valg.Kilde2008, ejendomme)); };
  // Everything of last year, unregulated: the person data, then the properties.
  auto d = [&] {
    if (valg.Ureguleret2008 && tael(OverfoerPersonData(dll, 2008, valg.Kilde2008, ureguleret)))
      tael(OverfoerEjendomsData(dll, 2008, valg.Kilde2008, ejendommeUreguleret));
  };
  a();
  b();
  if (KundelisteMode) {
    d();
    c();
  } else {
    c();
    d();
  }
  // Each failure has been told; a transfer that went through says so too.
  if (koert > 0 && fejlet == 0)
    ShowInfo("Data fra tidligere indkomstår er overført og gemt i kundefilen " + KundeSti() + ".");
}

// ---- The file menu ----

void TMainForm::actMailExecute() {
  TMailSender mail;
  mail.SetSubject("KV:Zazi kundefil");
  mail.SetBody("Vedhæftet kundefil " + ChosenKundeFil());
  mail.SetAttachment(DataFolder() + ChosenKundeFil());
  const TMailSender::TUdfald udfald =
      mail.Send([] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
  if (udfald == TMailSender::TUdfald::IkkeStartet)
    ShowError("Der kunne ikke startes et mailprogram, som kan sende kundefilen.");
  else if (udfald == TMailSender::TUdfald::SvarerIkke)
    ShowWarning("Mailprogrammet har ikke svaret inden for " + std::to_string(mail.LimitMs / 1000) +
                " sekunder. Se efter mailen med kundefilen i mailprogrammet.");
}

void TMainForm::actIndberetExecute(int person) {
  if (Fabrikker.Indberet) Fabrikker.Indberet(*this, person);
}

// ---- The rules ----

std::vector<std::pair<QAction*, bool>> TMainForm::KundeHandlingStates(bool on) {
  const TVinduesFabrikker& f = Fabrikker;
  auto has = [&f](TVindueArt art) { return static_cast<bool>(f.Vindue(art)); };
  const TStamdataRec& st = Session.StamData().Rec;
  const TKundeRec& k = Session.Kunde();
  const TBerParamRec& bp = Session.BerParam();
  const uint8_t type = on ? GetKundeBeregningstype(k) : 0;
  const bool begr = on && bp.BegrSkattepligt;
  const bool levende = on && HasPersonOutsideSkiftetBo(st.CivilSt, st.DodPerson, st.DodSkifte);
  const bool bo = on && HasSkiftetBo(st.DodPerson, st.DodSkifte);
  bool helaar = false;
  if (on)
    for (int p = 1; p <= PersonerAfCivilstand(st.CivilSt); ++p) helaar = helaar || IsPartYearEnteredAsHelaar(bp, st, p);
  const bool forskudt = on && (IsBagudforskudtAar(st) || !IsForskudtAarTom(k));
  const bool aktie = on && !(begr && IsAktieIndkomstTom(k));
  const bool udland = on && !(begr && !HarUdlandData(Session));
  const bool soemand = on && !(begr && IsSoemandsIndkomstTom(k));
  const bool begrInd = on && (begr || !IsBegrSkattepligtTom(k));
  std::vector<std::pair<QAction*, bool>> s;
  auto set = [this, &s](const char* name, bool enabled) {
    if (QAction* a = Handling(name)) s.emplace_back(a, enabled);
  };
  set("actSaveAs", on);
  set("mOver1", levende && (KundelisteMode ? f.OverfoerFraTidligereAar : f.OverfoerFraTidligereAarNy));
  set("mImport3", levende && f.KommaImport);
  set("mTidligere", on);
  set("actPersInd", on && has(TVindueArt::PersInd));
  set("actKapInd", on && has(TVindueArt::KapInd));
  set("actLignInd", on && has(TVindueArt::LignInd));
  set("actEjendomme", on && f.Ejendomme);
  set("actForskudtAar", forskudt && has(TVindueArt::ForskudtAar));
  set("actVirkInd", on && has(TVindueArt::FirmaInd));
  set("actAktiInd", aktie && has(TVindueArt::AktieInd));
  set("actUdland", udland && f.UdenlandskIndkomst);
  set("actSoemandsIndkomst", soemand && has(TVindueArt::SailorInd));
  set("actUudnyttetUnderskud", on && has(TVindueArt::UudnytInd));
  set("actBegraensetSkattepligt", begrInd && has(TVindueArt::BegrInd));
  set("actPeriInd", helaar && has(TVindueArt::PeriInd));
  set("actForskerInd", on && (st.Pgf48E[0] || st.Pgf48E[1]) && has(TVindueArt::ForskerInd));
  set("actBetsInd", on && type == 1 && has(TVindueArt::BetZediInd));
  set("actSkkoInd", on && type == 2 && has(TVindueArt::ZediKortInd));
  set("mKapFor", on && type == 1 && has(TVindueArt::KapForklar));
  set("actSkVaInd", on);
  set("actKortIndtastning", on && f.KortIndtastning);
  set("actHovedtal", on && has(TVindueArt::IndkBeregnRes));
  set("actSpec", on && has(TVindueArt::SpecRes));
  set("actVirksomhed", on && has(TVindueArt::VirkRes));
  set("actUnderskud", on && has(TVindueArt::UnderRes));
  set("actGrSats", on && has(TVindueArt::Satser));
  set("actSimu", on && f.Simulering);
  set("mNettoLoen", on && f.Nettoloen);
  set("mReorgUnder", on);
  set("actSkiftetBo", bo && f.SkiftetBo);
  set("mBerSkiftetBo", bo && f.SkiftetBoRes);
  set("miIndberetTilZedi", on && f.Indberet);
  set("actIndberetP1", on && f.Indberet);
  set("actIndberetP2", on && f.Indberet && st.CivilSt != 2);
  set("actMail", on && !KundeUdenNavn);
  set("miToptekster", static_cast<bool>(f.Toptekster));
  set("miBundtekster", static_cast<bool>(f.Bundtekster));
  set("Reg1", static_cast<bool>(f.Registreringsdatabase));
  set("actHelpSupport", static_cast<bool>(Application().OnHelp));
  set("actHelpLatest", static_cast<bool>(Application().OnHelp));
  return s;
}

void TMainForm::UpdateToolbar(bool on) {
  (void)on;
  const bool lille = IsStandardToolbar();
  // The computation type's image: 103 final tax, 32 preliminary tax.
  if (QAction* type = Handling("actSkVaInd"))
    type->setProperty("ImageIndex", KundeOk && GetKundeBeregningstype(Session.Kunde()) == 2 ? 32 : 103);
  if (QAction* tidl = Handling("mTidligere")) tidl->setVisible(!KundelisteMode);
  if (QAction* zedi = Handling("miIndberetTilZedi"))
    zedi->setVisible(TIniFile(KvIniFile()).ReadBool("ExportTilZedi", "ExportTilZedi", false));
  const char* const knapper[] = {
      "actOpen", "actRedigerkunde", "actCloseFile", "actNew", "|", "actSave", "|", "actUdskriv", "actPreview", "|",
      "actSkVaInd", "|", "actPersInd", "actKapInd", "actLignInd", "actForskudtAar", "actEjendomme", "actVirkInd",
      "actAktiInd", "actUdland", "actSoemandsIndkomst", "actUudnyttetUnderskud", "actBegraensetSkattepligt", "|",
      "actBetsInd", "actSkkoInd", "|", "actKortIndtastning", "first|", "actRegn", "actVirk",
      "actAnlaeg", "modul|", "actBeregn", "actHovedtal", "actSpec",
      "actVirksomhed", "actUnderskud", "actGrSats", "|", "actSimu", "|", "miArrange", "actSearch", "actHjaelp", "actClose"};
  // The buttons in their order, a separator as its mark.
  std::vector<std::string> liste;
  for (const char* navn : knapper) {
    const std::string n = navn;
    if (n == "modul|") {
      bool modul = false;
      for (const char* m : {"actRegn", "actVirk", "actAnlaeg"})
        if (QAction* a = Handling(m)) modul = modul || a->isVisible();
      if (modul) liste.push_back(n);
      continue;
    }
    if (n == "|" || n == "first|") {
      if (n != "first|" || !lille) liste.push_back(n);
      continue;
    }
    if (lille && std::find(std::begin(cStoreKnapper), std::end(cStoreKnapper), n) != std::end(cStoreKnapper))
      continue;
    if (n == "miArrange" ? miArrange != nullptr : Handling(n) != nullptr) liste.push_back(n);
  }
  // Enabling and showing the actions needs no new buttons. A rebuild deletes every button, the
  // one whose click may be running this, and a later pump of events frees it under that click.
  if (liste == FToolbarListe) return;
  FToolbarListe = liste;
  tbaSDI->setVisible(false);
  tbaSDI->clear();
  for (const std::string& n : liste) {
    if (n == "modul|") tbaSDI->addSeparator()->setObjectName("tbModulSeparator");
    else if (n == "|" || n == "first|")
      tbaSDI->addSeparator()->setObjectName(QString::fromLatin1(n == "|" ? "" : "tbFirstSeparator"));
    else tbaSDI->addAction(n == "miArrange" ? miArrange : Handling(n));
  }
  tbaSDI->setVisible(true);
}

void TMainForm::EnableMainMenus() {
  for (QMenu* m : {miFile, miEdit, miSystem, miWindow}) m->menuAction()->setEnabled(true);
  miOpen->setEnabled(true);
  miNew->setEnabled(true);
}
