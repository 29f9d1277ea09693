// The business module's main window: its menus and tool buttons, the rules that enable them, and
// what each item does.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <cstring>
#include <memory>

#include "base/prompt.h"
#include "business/core/virksim.h"
#include "business/core/virkbesked.h"
#include "platform/filetext.h"
#include "platform/folders.h"
#include "business/core/virkflag.h"
#include "business/core/virkkontrol.h"
#include "business/core/virkrec.h"
#include "business/core/virkskat.h"
#include "business/core/vsoberegning.h"
#include "business/shell/sdimain.h"
#include "business/shell/usystemsetup.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "kit/windows/ccalc.h"
#include "kit/dialogs/cperson.h"
#include "kit/support/csysinfo.h"
#include "kit/support/cwinlist.h"
#include "kit/support/helpfile.h"
#include "kit/support/onlinelinks.h"
#include "kit/support/searchzazereru.h"
#include "kit/dialogs/uabout.h"
#include "kit/windows/upopup.h"
#include "kit/windows/utqsdich.h"
#include "kit/widgets/application.h"
#include "kit/widgets/heldflag.h"
#include "kit/printer/prthefodlg.h"

namespace {

constexpr int cLinkImage = 96;

void SetHelp(QMenu* menu, long context) { menu->setProperty("HelpContext", static_cast<qlonglong>(context)); }

// The entry windows the disposal gates look at, in their order, with the warning's words.
struct TGateVindue {
  TVirkIndtastArt Art;
  const char* Navn;
};
constexpr TGateVindue cGateVinduer[] = {
    {TVirkIndtastArt::Basis, "basisoplysninger"},  {TVirkIndtastArt::Hovedtal, "hovedtal"},
    {TVirkIndtastArt::S569Ind, "data i virksomhedsskema"}, {TVirkIndtastArt::Ejendom, "ejendomsoplysninger"},
    {TVirkIndtastArt::VSOInd, "VSO oplysninger"},  {TVirkIndtastArt::KAOind, "KAO oplysninger"}};

// Which entry windows each scheme's disposal waits for.
bool IGate(uint8_t ordning, TVirkIndtastArt art) {
  switch (art) {
    case TVirkIndtastArt::Basis:
    case TVirkIndtastArt::Hovedtal:
    case TVirkIndtastArt::S569Ind: return true;
    case TVirkIndtastArt::Ejendom:
    case TVirkIndtastArt::VSOInd: return ordning == cOrdningVSO;
    case TVirkIndtastArt::KAOind: return ordning == cOrdningKAO;
    case TVirkIndtastArt::DispVSO:
    case TVirkIndtastArt::DispKAO:
    case TVirkIndtastArt::DispPSL:
    case TVirkIndtastArt::BeregnUlt:
    case TVirkIndtastArt::BeregnZedi:
    case TVirkIndtastArt::SimValg:
    case TVirkIndtastArt::SimVis:
    case TVirkIndtastArt::UnderVSOInd: return false;
  }
  return false;
}

bool ErIndtastKode(uint8_t kode) { return (kode >= 1 && kode <= 5) || kode == 9; }

// Shows W; a window made now (Main given) takes the next step of the cascade below the strip
// when it kept the place below it, as every module's new window does.
void VisVindue(QWidget* w, bool maksimeret, TfTQSDI* main = nullptr) {
  if (!w) return;
  auto* ny = main && !maksimeret ? qobject_cast<TfTQSDICh*>(w) : nullptr;
  const QPoint under = ny ? QPoint(ny->Left(), ny->Top()) : QPoint();
  if (maksimeret) w->showMaximized();
  else if (w->isMinimized()) w->showNormal();
  else w->show();
  if (ny) main->CascadeNewForm(*ny, under);
  w->raise();
  w->activateWindow();
}

}  // namespace

void TMainForm::CreateMenus() {
  auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler,
                     const QKeySequence& key = {}) {
    auto* a = new QAction(QString::fromUtf8(caption), menu);
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, handler);
    menu->addAction(a);
    return a;
  };
  auto existing = [](QMenu* menu, QAction* a, const char* name) {
    a->setObjectName(name);
    menu->addAction(a);
    return a;
  };
  // The ancestor's file and help menus hold more than this window offers: they are set anew.
  for (QAction* a : miFile->actions()) miFile->removeAction(a);
  for (QAction* a : miHelp->actions()) miHelp->removeAction(a);
  for (QAction* a : {miOpen, miCloseFile, miNew, miSave, miSaveAs, miPreview, miHelpSearch, miHelpOnHelp})
    a->setVisible(false);

  miFile->setObjectName("miFile");
  SetHelp(miFile, 53600);
  miVirkStam = item(miFile, "miVirkStam", "&Virksomhedsstamdata...", [this] { miVirkStamClick(); },
                    QKeySequence("Ctrl+V"));
  miFile->addSeparator();
  miPrimoFraLastYear = item(miFile, "miPrimoFraLastYear", "Prim&o overfør fra sidste år...",
                            [this] { TransferFromLastYear(1, true); });
  miAltFraLastyear = item(miFile, "miAltFraLastyear", "Alt overfør fra &sidste år...",
                          [this] { TransferFromLastYear(2, true); });
  miFile->addSeparator();
  existing(miFile, miPrint, "miPrint");
  existing(miFile, miChoosePrinter, "miChoosePrinter");
  Toptekster = item(miFile, "Toptekster", "&Toptekster", [this] { miTopteksterClick(); }, QKeySequence("Ctrl+T"));
  Bundtekster = item(miFile, "Bundtekster", "&Bundtekster", [this] { miBundteksterClick(); }, QKeySequence("Ctrl+B"));
  miFile->addSeparator();
  existing(miFile, miCalculator, "miCalculator")->setShortcut(QKeySequence("Alt+C"));
  miFile->addSeparator();
  existing(miFile, miClose, "miClose")->setText(QString::fromUtf8("&Afslut Virksomhedsmodul"));

  miEdit->setObjectName("miEdit");
  SetHelp(miEdit, 400);
  miBasis = item(miEdit, "miBasis", "&Basisoplysninger", [this] { OpenIndtastVindue(TVirkIndtastArt::Basis); });
  miSkemaS569 = item(miEdit, "miSkemaS569", "Virksomhedsskema", [this] { OpenIndtastVindue(TVirkIndtastArt::S569Ind); });
  miHovedtal = item(miEdit, "miHovedtal", "&Hovedtal", [this] { OpenIndtastVindue(TVirkIndtastArt::Hovedtal); });
  miEjendom = item(miEdit, "miEjendom", "&Ejendomsoplysninger", [this] { OpenIndtastVindue(TVirkIndtastArt::Ejendom); });
  miVSOOpl = item(miEdit, "miVSOOpl", "V&SO-oplysninger", [this] { OpenIndtastVindue(TVirkIndtastArt::VSOInd); });
  miKAOOpl = item(miEdit, "miKAOOpl", "K&AO-oplysninger", [this] { OpenIndtastVindue(TVirkIndtastArt::KAOind); });
  miEdit->addSeparator();
  miDispVSO = item(miEdit, "miDispVSO", "Overskudsdisponering &VSO...", [this] { OpenDisposal(cOrdningVSO); });
  miDispKAO = item(miEdit, "miDispKAO", "Overskudsdisponering &KAO...", [this] { OpenDisposal(cOrdningKAO); });
  miDispPSL = item(miEdit, "miDispPSL", "Overskudsdisponering &PSL...", [this] { OpenDisposal(cOrdningPSL); });

  miBeregn = new QMenu(QString::fromUtf8("&Beregninger"), mmSDI);
  miBeregn->setObjectName("miBeregn");
  SetHelp(miBeregn, 500);
  miIndkomstOpg = item(miBeregn, "miIndkomstOpg", "&Indkomstopgørelse", [] {});
  miIndkomstOpg->setVisible(false);
  miUltimoSpec = item(miBeregn, "miUltimoSpec", "&Ultimo specifikationer", [this] { miUltimoSpecClick(); });
  miSkatteberegning = item(miBeregn, "miSkatteberegning", "S&katteberegning", [this] { miSkatteberegningClick(); });
  miSimulering = miBeregn->addMenu(QString::fromUtf8("&Simulering"));
  miSimulering->setObjectName("miSimulering");
  miSimValg = item(miSimulering, "miSimValg", "&Valg af ordning", [this] { miSimValgClick(); });
  miSimMedarb = item(miSimulering, "miSimMedarb", "&Medarbejdende ægtefælle", [this] { SimulateSpouse(1); });
  miSimMedarbTop = item(miSimulering, "miSimMedarbTop", "Medarbejdende ægtefælle/Top&zedi/Mellemskat",
                        [this] { SimulateSpouse(2); });
  miSimOpsOvs = item(miSimulering, "miSimOpsOvs", "&Opsparet overskud", [this] { SimulateSavedProfit(1); });
  miSimOpsOvsTop = item(miSimulering, "miSimOpsOvsTop", "Opsparet overskud/&Topskat/Mellemskat",
                        [this] { SimulateSavedProfit(2); });
  miSimPers = item(miSimulering, "miSimPers", "&Personlig indkomst", [this] { SimulatePersonalIncome(1); });
  miSimPersTop = item(miSimulering, "miSimPersTop", "P&ersonlig indkomst/Topskat/Mellemskat",
                      [this] { SimulatePersonalIncome(2); });
  miSimPersTopPI = item(miSimulering, "miSimPersTopPI", "Pe&rsonlig indkomst/Topskat af personlig indkomst/Mellemskat",
                        [this] { SimulatePersonalIncome(3); });

  miSystem->setObjectName("miSystem");
  SetHelp(miSystem, 53700);
  miSystemOps = new QAction(QString::fromUtf8("S&ystemopsætning..."), miSystem);
  miSystemOps->setObjectName("miSystemOps");
  connect(miSystemOps, &QAction::triggered, this, [this] { miSystemOpsClick(); });
  miSystem->insertAction(miSupport->menuAction(), miSystemOps);
  miSystem->insertSeparator(miSupport->menuAction());

  miData = new QMenu(QString::fromUtf8("&Datahåndtering"), mmSDI);
  miData->setObjectName("miData");
  SetHelp(miData, 53650);
  miLoadData = item(miData, "miLoadData", "&Importér virksomhedsdata fra kommafil...", [this] { miLoadDataClick(); });
  miLoadData->setProperty("HelpContext", 3700);
  miSkrivS569 = item(miData, "miSkrivS569", "&Skriv virksomhedsskema S569...", [] {});
  miLaesS569 = item(miData, "miLaesS569", "&Læs virksomhedsskema S569...", [] {});
  for (QAction* a : {miSkrivS569, miLaesS569}) {
    a->setVisible(false);
    a->setEnabled(false);
  }
  miData->addSeparator();
  miNulstilData = item(miData, "miNulstilData", "&Nulstil kundens virksomhedsdata...", [this] { miNulstilDataClick(); });

  miWindow->setObjectName("miWindow");
  SetHelp(miWindow, 53900);
  miWindowList->setObjectName("miWindowList");

  miHelp->setObjectName("miHelp");
  SetHelp(miHelp, 54100);
  existing(miHelp, miContents, "miContents")->setText(QString::fromStdString("&Hjælp til " + Application().Title()));
  miHelpSupport = item(miHelp, "miHelpSupport", "&Support", [this] { miHelpSupportClick(); });
  miSidstenyt = item(miHelp, "miSidstenyt", "Sidste &nyt", [this] { mReadMeClick(); });
  miSidstenyt->setProperty("HelpContext", 20);
  QAction* n1 = miHelp->addSeparator();
  n1->setObjectName("N1");
  existing(miHelp, miSystemInformation, "miSystemInformation")->setText(QString::fromUtf8("S&ysteminformation"));
  miHelp->addSeparator();
  existing(miHelp, miAbout, "miAbout");
  connect(miAbout, &QAction::triggered, this, [this] { miAboutClick(); });

  // The bar: file, edit, computations, system, data, windows, the online menu, help.
  for (QMenu* m : {miFile, miEdit, miBeregn, miSystem, miData, miWindow, miHelp}) {
    mmSDI->removeAction(m->menuAction());
    mmSDI->addMenu(m);
  }
  TOnlineMenuValg valg;
  valg.WebMenuCaption = "%s";
  valg.HjemmesideCaption = "%s";
  valg.HelpItemsTitle = cSkatTitel2009;
  valg.LinksTitle = "virksomhedsmodul";
  valg.ProgramId = 2;
  valg.Aargang = 2009;
  valg.Version = "2.00";
  valg.AllowUpdate = false;
  valg.LinkImage = cLinkImage;
  Online = CreateOnlineMenuer(*this, *mmSDI, *miHelp, miSystemInformation, valg);
  Online.mHjemmeside->setObjectName("miSEHovedmenu");
  Online.mHjemmeside->setProperty("Tag", -1);
  Online.actSearch->setObjectName("miSearchZazereru");
  Online.LinksAfter->setObjectName("miSEN1");

  // The tool buttons: each takes its item's enabled state.
  tbaSDI->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto tool = [this](const char* name, const char* caption, QAction* of) {
    auto* b = new QAction(QString::fromUtf8(caption), tbaSDI);
    b->setObjectName(name);
    b->setToolTip(QString::fromUtf8(caption));
    connect(b, &QAction::triggered, of, &QAction::trigger);
    tbaSDI->addAction(b);
    ToolButtons.emplace_back(b, of);
    return b;
  };
  tool("tbVirkStam", "Virksomhedsstamdata", miVirkStam);
  tool("tbPrint", "Udskriv til printer", miPrint);
  tbaSDI->addSeparator();
  tool("tbBasis", "Basisoplysninger", miBasis);
  tool("tbSkemaS569", "Virksomhedsskema", miSkemaS569);
  tool("tbHovedtal", "Hovedtal", miHovedtal);
  tool("tbEjendom", "Ejendomsoplysninger", miEjendom);
  tool("tbVSOOpl", "VSO-oplysninger", miVSOOpl);
  tool("tbKAOOpl", "KAO-oplysninger", miKAOOpl);
  tbaSDI->addSeparator();
  tool("tbDispVSO", "VSO overskudsdisponering", miDispVSO);
  tool("tbDispKAO", "KAO overskudsdisponering", miDispKAO);
  tool("tbDispPSL", "PSL overskudsdisponering", miDispPSL);
  tbaSDI->addSeparator();
  tool("tbIndkomstOpg", "Indkomstopgørelse", miIndkomstOpg)->setVisible(false);
  tool("tbUltimoSpec", "Ultimospecifikationer", miUltimoSpec);
  tool("tbSkatteBeregning", "Skatteberegning", miSkatteberegning);
  tool("tbSimValg", "Simulering valg", miSimValg);
  tool("tbSimMedarb", "Simulering medarb. ægtefælle", miSimMedarb);
  tbaSDI->addSeparator();
  tool("tbArrangeWindow", "Arrangér vinduer", miArrange);
  tool("tbCloseWindow", "Luk vindue", miCloseActiveWindow);
  tool("tbSearchZazereru", "Zazereru Søg", Online.actSearch);
  tool("tbHelp", "Hjælp", miContents);
  tool("tbCloseVirk", "Afslut virksomhedsmodul", miClose);

  // Until the first activation only the help is usable.
  for (QMenu* m : {miFile, miSystem, miWindow}) m->menuAction()->setEnabled(false);
  miClose->setEnabled(false);

  PrintHeaderDlg.DialogCaption = "Definition af toptekster";
  PrintHeaderDlg.Text_PageOne = "Forside - toptekster";
  PrintHeaderDlg.Text_RemainingPage = "Rest. sider - toptekster";
  PrintFooterDlg.DialogCaption = "Definition af bundtekster";
  PrintFooterDlg.Text_PageOne = "Forside - bundtekster";
  PrintFooterDlg.Text_RemainingPage = "Rest. sider - bundtekster";

  // The kit's dialogs.
  WindowListExecute = [](const std::string& caption) {
    TWinList l;
    l.Caption = caption;
    l.Execute();
  };
  SystemInfoExecute = [this] {
    TSystemInfo info;
    info.HelpContext = 5700;
    info.SystemFolder = Virk.Allokeret() ? Virk.GlobalData().SystemSti : std::string();
    info.Execute();
  };
  CalcDlg1->SetMemoryButton(true);
  CalcDlg1->SetHelpContext(4800);
}

QAction* TMainForm::ToolButton(const char* name) const {
  for (const auto& [b, of] : ToolButtons)
    if (b->objectName() == name) return b;
  return nullptr;
}

void TMainForm::EnableBaseMenus() {
  for (QMenu* m : {miFile, miSystem, miWindow}) m->menuAction()->setEnabled(true);
  miClose->setEnabled(true);
}

void TMainForm::UpdateMenus(bool open) {
  const TVirkVinduesFabrikker& f = VirkVinduer();
  const bool data = open && Virk.Allokeret();
  if (data) UpdateVirkPersonStatus(Virk);
  const bool a = data && IsFoersteVirkAktiv(Virk);
  const bool d = a && IsDispositionKomplet(Virk);
  auto ordning = [&](uint8_t o) { return a && PersonerMedOrdning(Virk, o, FirstPerson, LastPerson); };
  auto indtast = [&](TVirkIndtastArt art) { return static_cast<bool>(f.Indtast(art)); };
  const bool alleVSO = d && AlleVSO(Virk);
  const bool simulering = static_cast<bool>(f.Simuler) && static_cast<bool>(f.SimVis);

  miVirkStam->setEnabled(data && f.VirkStam);
  miEdit->menuAction()->setEnabled(a);
  miBasis->setEnabled(a && indtast(TVirkIndtastArt::Basis));
  miHovedtal->setEnabled(a && indtast(TVirkIndtastArt::Hovedtal));
  miEjendom->setEnabled(a && indtast(TVirkIndtastArt::Ejendom));
  miVSOOpl->setEnabled(a && indtast(TVirkIndtastArt::VSOInd));
  miKAOOpl->setEnabled(a && indtast(TVirkIndtastArt::KAOind));
  miLoadData->setEnabled(a && f.CallImport);
  miSkemaS569->setEnabled(a && HarVirksomhedsskema(Virk) && indtast(TVirkIndtastArt::S569Ind));
  miDispVSO->setEnabled(ordning(cOrdningVSO) && f.DispVSO);
  miDispKAO->setEnabled(ordning(cOrdningKAO) && f.DispKAO);
  miDispPSL->setEnabled(ordning(cOrdningPSL) && f.DispPSL);
  miBeregn->menuAction()->setEnabled(d);
  miSkatteberegning->setEnabled(d && f.BeregnZedi);
  miPrint->setEnabled(d && f.Udskriftsvalg);
  miUltimoSpec->setEnabled(d && HarVSOPerson(Virk) && f.BeregnUlt);
  miSimulering->menuAction()->setEnabled(alleVSO);
  miSimValg->setEnabled(alleVSO && f.SimulerOrdning && f.SimValg);
  const bool medarb = alleVSO && IsBeregningTilladt(Virk) && simulering;
  miSimMedarb->setEnabled(medarb);
  miSimMedarbTop->setEnabled(medarb);
  for (QAction* s : {miSimOpsOvs, miSimOpsOvsTop, miSimPers, miSimPersTop, miSimPersTopPI})
    s->setEnabled(alleVSO && simulering);
  miData->menuAction()->setEnabled(data);
  miIndkomstOpg->setEnabled(false);
  miSkrivS569->setEnabled(false);
  miChoosePrinter->setEnabled(static_cast<bool>(f.Printervalg));
  for (const auto& [b, of] : ToolButtons) {
    // A button whose item sits in a disabled menu is disabled with it.
    bool on = of->isEnabled();
    for (QMenu* m : {miEdit, miBeregn, miSimulering, miData})
      if (m->actions().contains(of) && !m->menuAction()->isEnabled()) on = false;
    if (of == miSimValg || of == miSimMedarb) on = on && miBeregn->menuAction()->isEnabled();
    b->setEnabled(on);
  }
}

bool TMainForm::CanLeaveActiveForm() {
  activateWindow();
  const uint8_t kode = ActiveFormCode;
  if (!ErIndtastKode(kode)) return true;
  const TVirkIndtastVindue& w = IndtastVinduer[kode];
  if (!w.Vindue) return true;
  return !(w.SkalKontrolleres && w.SkalKontrolleres() && w.ErValid && !w.ErValid());
}

void TMainForm::OpenIndtastVindue(TVirkIndtastArt art) {
  if (!CanLeaveActiveForm()) return;
  uint8_t first = 1, last = 2;
  UpdateVirkPersonStatus(Virk);
  if (art == TVirkIndtastArt::KAOind && IsParFaellesKAO(Virk)) {
    first = 1;
    last = 2;
  } else {
    GetPersonInterval(Virk, first, last);
  }
  if (art == TVirkIndtastArt::Hovedtal || art == TVirkIndtastArt::VSOInd || art == TVirkIndtastArt::KAOind) {
    FirstPerson = first;
    LastPerson = last;
  }
  TVirkIndtastVindue& w = IndtastVinduer[static_cast<std::size_t>(art)];
  const TBusyScope travl;
  const bool ny = !w.Vindue;
  if (ny) {
    const TVirkIndtastFabrik& fabrik = VirkVinduer().Indtast(art);
    if (!fabrik) return;
    if (art == TVirkIndtastArt::Basis) first = 1, last = GetAntalPersoner(Virk);
    w = fabrik(*this, first, last);
    if (!w.Vindue) return;
  }
  VisVindue(w.Vindue, AlwaysMaxWindows && !w.Vindue->isVisible(), ny ? this : nullptr);
}

void TMainForm::OpenDisposal(uint8_t ordning) {
  activateWindow();
  // The active entry window's check comes first and says itself what is wrong.
  if (ErIndtastKode(ActiveFormCode) && IGate(ordning, static_cast<TVirkIndtastArt>(ActiveFormCode))) {
    const TVirkIndtastVindue& w = IndtastVinduer[ActiveFormCode];
    if (w.Vindue && w.SkalKontrolleres && w.SkalKontrolleres() && w.ErValid && !w.ErValid()) return;
  }
  for (const TGateVindue& g : cGateVinduer) {
    if (!IGate(ordning, g.Art)) continue;
    const TVirkIndtastVindue& w = IndtastVinduer[static_cast<std::size_t>(g.Art)];
    if (!w.Vindue || !w.ErValid || w.ErValid()) continue;
    Prompt().Message(std::string("Overskudsdisponeringen kan ikke åbnes\r\n\r\nfør ") + g.Navn + " er valide.",
                     TMsgKind::Warning);
    VisVindue(w.Vindue, false);
    return;
  }
  UpdateVirkPersonStatus(Virk);
  uint8_t first = 1, last = 2;
  if (!PersonerMedOrdning(Virk, ordning, first, last)) return;
  FirstPerson = first;
  LastPerson = last;
  UpdateOverskudsdisponering(Virk);
  if (ordning == cOrdningVSO) {
    // Two of the checks reset the disposal after saying what is wrong; what went is told too.
    const std::array<TVirkPersonRec, 2> foer = DispositionsFoer(Virk);
    bool failed = false;
    CheckNegativtVederlag(Virk, first, last, failed);
    if (!failed) {
      if (CheckVSOIndskudHaevninger(Virk, first, last)) return;
      CheckVSOFordeling(Virk, first, last, failed);
    }
    if (failed) TellDisposalLoss(foer);
    if (failed || !CheckForDispVSO(Virk)) return;
  } else if (ordning == cOrdningKAO) {
    if (!CheckForDispKAO(Virk)) return;
  } else if (!CheckForDispPSL(Virk)) {
    return;
  }
  const TVirkVinduesFabrikker& f = VirkVinduer();
  const auto& dialog = ordning == cOrdningVSO ? f.DispVSO : ordning == cOrdningKAO ? f.DispKAO : f.DispPSL;
  if (!dialog) return;
  // The whole business data: the VSO computation writes the business records too.
  const auto kopi = std::make_unique<TVirkData>(Virk.Data());
  if (!dialog(*this, first, last)) {
    Virk.Data() = *kopi;
    ReshowComputation();
  } else if (BeregnZediForm && IsDispositionKomplet(Virk)) {
    miSkatteberegningClick();
  }
  UpdateMenus(CustomerOpen);
}

void TMainForm::miUltimoSpecClick() {
  if (UltimoForm) {
    UltimoForm->close();
    QApplication::processEvents();
  }
  const TBusyScope travl;
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  auto vso = [this](int p) { return Virk.Person(p).HarVirksomhed && Virk.Person(p).Ordning == cOrdningVSO; };
  if (first == 1 && !vso(1)) first = 2;
  if (last == 2 && !vso(2)) last = 1;
  TVSOKontoOversigt oversigt{};
  BeregnUltimo(Virk, oversigt, first, last);
  if (!VirkVinduer().BeregnUlt) return;
  UltimoForm = VirkVinduer().BeregnUlt(*this, oversigt, first, last);
  // Maximised and restored at once: it shows at its own size below the strip.
  if (UltimoForm) VisVindue(UltimoForm, false, this);
}

void TMainForm::miSkatteberegningClick() {
  if (!CheckBeregningMulig(Virk)) return;
  if (!BeregnZediForm) {
    if (!VirkVinduer().BeregnZedi) return;
    BeregnZediForm = VirkVinduer().BeregnZedi(*this, GetAntalPersoner(Virk));
    if (!BeregnZediForm) return;
    VisVindue(BeregnZediForm, AlwaysMaxWindows, this);
    return;
  }
  VisVindue(BeregnZediForm, false);
}

void TMainForm::miSimValgClick() {
  if (!CheckBeregningMulig(Virk)) return;
  if (!CheckKAOCapitalBase(Virk)) return;
  const TVirkVinduesFabrikker& f = VirkVinduer();
  if (!f.SimulerOrdning || !f.SimValg) return;
  InitUdskudtZediSatser(Virk);
  if (f.DefinerUdskudteSatser) f.DefinerUdskudteSatser(*this);
  if (f.DefinerOrdningSimulering) f.DefinerOrdningSimulering(*this);
  {
    const TBusyScope travl;
    f.SimulerOrdning(*this);
  }
  if (SimValgForm) {
    SimValgForm->close();
    QApplication::processEvents();
  }
  SimValgForm = f.SimValg(*this, GetAntalPersoner(Virk));
  VisVindue(SimValgForm, AlwaysMaxWindows, this);
}

uint8_t TMainForm::ChoosePersonForSimulation() {
  const bool p1 = Virk.Person(1).HarVirksomhed, p2 = Virk.Person(2).HarVirksomhed;
  if ((Virk.ErGift || Virk.ErSamboende) && p1 && p2) {
    if (AskSimulationPerson) return AskSimulationPerson();
    TPersonValg valg;
    valg.SetTitle("Vælg person");
    valg.GroupCaption = " Valg af aktuel person ";
    valg.CancelButton = false;
    return valg.Execute() == TModalResult::mrOk ? valg.GetChosenPerson() : 1;
  }
  return !p1 && p2 ? 2 : 1;
}

void TMainForm::SimulateSpouse(int variant) { Simulate(1, variant == 1 ? cSimAegtefaelle : cSimAegtefaelleTop, variant); }

void TMainForm::SimulateSavedProfit(int variant) { Simulate(2, variant == 1 ? cSimOpsparet : cSimOpsparetTop, variant); }

void TMainForm::SimulatePersonalIncome(int variant) {
  Simulate(3, variant == 1 ? cSimPersonlig : variant == 2 ? cSimPersonligTop : cSimPersonligTopPI, variant);
}

void TMainForm::Simulate(int familie, int kind, int variant) {
  const TVirkVinduesFabrikker& f = VirkVinduer();
  if (!f.Simuler || !f.SimVis) return;
  if (!CheckBeregningMulig(Virk)) return;
  const uint8_t person = ChoosePersonForSimulation();
  const TVirkPersonRec& pr = Virk.Person(person);
  double nedre = 0, oevre = 0;
  SimulationStandardBounds(pr, familie, nedre, oevre);
  auto kontrol = [&] { return !f.KontrolGraenser || f.KontrolGraenser(*this, kind, person, nedre, oevre); };
  if (!kontrol()) return;
  if (f.SimuleringsGraenser && !f.SimuleringsGraenser(*this, kind, familie, nedre, oevre)) return;
  if (!kontrol()) return;
  if (variant == 1) {
    InitUdskudtZediSatser(Virk);
    if (f.DefinerUdskudteSatser) f.DefinerUdskudteSatser(*this);
  }
  bool resultat = false;
  {
    const TBusyScope travl;
    resultat = f.Simuler(*this, kind, person, nedre, oevre);
  }
  if (!resultat) return;
  if (SimVisForm) {
    SimVisForm->close();
    QApplication::processEvents();
  }
  SimVisForm = f.SimVis(*this, variant, person, kind);
  VisVindue(SimVisForm, AlwaysMaxWindows, this);
}

void TMainForm::miVirkStamClick() {
  if (!CloseChildren() || !VirkVinduer().VirkStam) return;
  UpdateVirkPersonStatus(Virk);
  const bool varAendret = Changed;
  const uint16_t antal = Virk.Data().AntalVirk;
  VirkStamOpen = true;
  const bool ok = VirkVinduer().VirkStam(*this);
  VirkStamOpen = false;
  if (ok) {
    SaveVirkKunde();
  } else {
    if (!varAendret) Changed = false;
    Virk.Data().AntalVirk = antal;
  }
  UpdateMenus(CustomerOpen);
}

void TMainForm::miNulstilDataClick() {
  if (!CloseChildren()) return;
  if (Prompt().Ask("Alle kundens virksomheder vil blive slettet!\r\n\r\nØnskes alle kundens virksomhedsdata slettet?",
                   TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  TVirkData& d = Virk.Data();
  std::memset(static_cast<void*>(d.Liste.data()), 0, sizeof(TVirkRecord) * cMaxVirk);
  d.AntalVirk = 0;
  InitVirkKunde(Virk, true, Virk.Stam().Navn1.Get());
  AddVirksomhed(Virk);
  Changed = true;
  UpdateMenus(CustomerOpen);
  SaveVirkKunde();
}

void TMainForm::miLoadDataClick() {
  const THeldFlag menuHelp(MenuHelp, this);
  // The import saves what it kept itself, and only then lets its comma files go.
  if (VirkVinduer().CallImport) VirkVinduer().CallImport(*this);
}

void TMainForm::miPrintClick() {
  if (!CloseChildren() || !VirkVinduer().Udskriftsvalg) return;
  UpdateVirkPersonStatus(Virk);
  uint8_t first = 1, last = 2;
  GetPersonInterval(Virk, first, last);
  uint8_t valg[2][10], virk[cMaxVirk];
  std::memcpy(valg, Virk.VirkKunde().PrintValg, sizeof valg);
  std::memcpy(virk, Virk.VirkKunde().PrintVirk, sizeof virk);
  VirkVinduer().Udskriftsvalg(*this, first, last);
  if (PrintChoiceChanged(Virk, valg, virk)) Changed = true;
}

void TMainForm::miChoosePrinterClick() {
  // The result and simulation windows stay: they hold nothing to store, and the printer is
  // often chosen to print one of them from its own button.
  std::vector<TfTQSDICh*> bliver;
  for (const QPointer<QWidget>& w : ResultForms)
    if (auto* c = qobject_cast<TfTQSDICh*>(w.data())) bliver.push_back(c);
  if (CloseChildren(bliver) && VirkVinduer().Printervalg) VirkVinduer().Printervalg(*this);
}

std::string TMainForm::UserHeaderFooterFile(const std::string& name) {
  const std::string file = HeaderFooterFolder + "/" + name;
  // The design saved is the user's, started from the shipped one when the user has none yet.
  PlatformCopyIfMissing(FindFileNoCase(SettingsIniFolder + "/" + name), file);
  PlatformForceFolders(HeaderFooterFolder);  // one that cannot be made is told by the save
  return file;
}

void TMainForm::miTopteksterClick() {
  PrintHeaderDlg.HelpContext = 4500;
  PrintHeaderDlg.FileName = UserHeaderFooterFile(HeadVIFilNavn());
  PrintHeaderDlg.ShowHeaderInMargin = false;
  try {
    PrintHeaderDlg.Execute(ShowDefinitionEditor ? ShowDefinitionEditor : ShowHeaderFooterEditor);
  } catch (const Exception& e) {
    ShowFejl(e.what());
  }
}

void TMainForm::miBundteksterClick() {
  PrintFooterDlg.HelpContext = 4550;
  PrintFooterDlg.FileName = UserHeaderFooterFile(FootVIFilNavn());
  try {
    PrintFooterDlg.Execute(ShowDefinitionEditor ? ShowDefinitionEditor : ShowHeaderFooterEditor);
  } catch (const Exception& e) {
    ShowFejl(e.what());
  }
}

void TMainForm::miSystemOpsClick() {
  const THeldFlag menuHelp(MenuHelp, this);
  std::unique_ptr<TfSystemSetup> dlg(CreateForm<TfSystemSetup>(AlwaysMaxWindows));
  dlg->ShowModal();
}

void TMainForm::miWindowListClick() {
  const THeldFlag menuHelp(MenuHelp, this);
  TfTQSDI::miWindowListClick();
}

void TMainForm::miSystemInformationClick() { TfTQSDI::miSystemInformationClick(); }

void TMainForm::miContentsClick() { Application().HelpCommand(THelpCommand::Contents, 110); }

void TMainForm::miHelpSupportClick() {
  const THeldFlag menuHelp(MenuHelp, this);
  Application().HelpCommand(THelpCommand::Context, 11);
}

void TMainForm::mReadMeClick() {
  const THeldFlag menuHelp(MenuHelp, this);
  Application().HelpCommand(THelpCommand::Context, 7);
}

void TMainForm::miAboutClick() {
  // The accounts module's box, with this module's name and the tax module's version.
  std::unique_ptr<TfAbout> about(CreateForm<TfAbout>(nullptr, TAboutLayout::Regnskabsmodul));
  about->labModul->setText(QString::fromUtf8("Virksomhedsmodul"));
  about->SetVersionText(RTParam().VersionText);
  about->ShowModal();
}

bool TMainForm::AppHelp(uint16_t command, long data, bool& callHelp) {
  HelpFile = SettingsFolder + "/help/" + VirkHjaelpFilNavn();
  const auto cmd = static_cast<THelpCommand>(command);
  if (!MenuHelp) {
    callHelp = true;
    if ((cmd == THelpCommand::Context || cmd == THelpCommand::Contents) && HelpOwnerCode != 0 &&
        ErIndtastKode(ActiveFormCode)) {
      const TVirkIndtastVindue& w = IndtastVinduer[ActiveFormCode];
      // The window is asked with the help system's own command numbers: 1 the context, 3 the
      // contents; a dialog shown over it asks its own topic.
      QWidget* modal = QApplication::activeModalWidget();
      if (w.Vindue && w.Hjaelp && (!modal || modal == w.Vindue) &&
          (QApplication::activeWindow() == w.Vindue || ActiveCalculatorHelpContext()))
        callHelp = w.Hjaelp(cmd == THelpCommand::Context ? 1 : 3, data);
    }
    if (Application().ActiveForm() == this) HelpOwnerCode = 0;
  }
  if (callHelp) {
    if (HelpSystem) HelpSystem(HelpFile, cmd, data);
    else OpenHelpFile(HelpFile, SettingsFolder + "/help/", data);
    callHelp = false;
  }
  return true;
}
