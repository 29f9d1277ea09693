// The main window as a window: its height, the arrangement and closing of the customer's
// windows, the help routing to the active window, and "Gå til..." to another year's program.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/modulstart.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "kit/controls/filehist.h"
#include "kit/dialogs/appstartdialog.h"
#include "kit/support/helpfile.h"
#include "kit/windows/utqsdi.h"
#include "kit/windows/vindueplads.h"
#include "platform/findfile.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/shell/shellutil.h"
#include "taxmodule/shell/startvinduer.h"
#include "taxmodule/uskatind.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/heldflag.h"

namespace {

struct TFormArt {
  TVindueArt Art;
  int Kind;
};
constexpr TFormArt cFormArter[] = {
    {TVindueArt::Satser, 5},      {TVindueArt::PersInd, 6},        {TVindueArt::KapInd, 7},
    {TVindueArt::LignInd, 8},     {TVindueArt::FirmaInd, 9},       {TVindueArt::KapForklar, 10},
    {TVindueArt::AktieInd, 11},   {TVindueArt::UudnytInd, 13},     {TVindueArt::BegrInd, 14},
    {TVindueArt::BetZediInd, 15}, {TVindueArt::ZediKortInd, 17},   {TVindueArt::SailorInd, 19},
    {TVindueArt::ForskudtAar, 23}, {TVindueArt::IndkBeregnRes, 24}, {TVindueArt::SpecRes, 25},
    {TVindueArt::VirkRes, 26},    {TVindueArt::UnderRes, 27},      {TVindueArt::PeriInd, 28},
    {TVindueArt::ForskerInd, 29},
};
// The foreign income's own help file, and the quick entry's kind.
constexpr int cArtUdland = 12;

// Which window gets the focus after the active one closed.
constexpr TVindueArt cFokusOrden[] = {
    TVindueArt::IndkBeregnRes, TVindueArt::SpecRes,   TVindueArt::VirkRes,    TVindueArt::UnderRes,
    TVindueArt::Satser,        TVindueArt::PersInd,   TVindueArt::ForskudtAar, TVindueArt::PeriInd,
    TVindueArt::ForskerInd,    TVindueArt::KapInd,    TVindueArt::LignInd,    TVindueArt::FirmaInd,
    TVindueArt::AktieInd,      TVindueArt::SailorInd, TVindueArt::UudnytInd,  TVindueArt::BegrInd,
    TVindueArt::BetZediInd,    TVindueArt::ZediKortInd};

constexpr const char* cFormArtProperty = "kvFormArt";

std::string HelpFolder() { return AddBackSlash(RunValues().HelpBaseFolder) + "help/"; }

// The name with its extension (from the last ".") replaced by Ext.
std::string MedExtension(const std::string& name, const std::string& ext) {
  const std::size_t dot = name.find_last_of('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ext;
}

}  // namespace

int TMainForm::FormArtAf(TVindueArt art) {
  for (const TFormArt& f : cFormArter)
    if (f.Art == art) return f.Kind;
  return 0;
}

// ---- Arranging and closing ----

std::vector<QPoint> TMainForm::ArrangePositions(const QRect& main, int count, int step) {
  std::vector<QPoint> p;
  const QPoint base(main.left(), main.top() + main.height());
  for (int i = 1; i <= std::min(count, 20); ++i)
    p.push_back(i == 1 || i % 6 == 0 ? base : p.back() + QPoint(step, step));
  return p;
}

std::vector<QWidget*> TMainForm::ArrangeredeVinduer(const QWidget* uden) const {
  std::vector<QWidget*> vinduer;
  // A tool tip or an open menu is no window of the customer's.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w != uden && w->isVisible() && !w->isModal() && w->windowType() != Qt::ToolTip &&
        w->windowType() != Qt::Popup)
      vinduer.push_back(w);
  vinduer = InScreenOrder(std::move(vinduer));
  if (vinduer.size() > 20) vinduer.resize(20);
  return vinduer;
}

namespace {

// The step as the cascade of new windows takes it: more than 20 where the desktop's title bar is
// taller, so each title stays in sight under the next frame.
int Trin(const QWidget& strip, const std::vector<QWidget*>& vinduer) {
  int step = TfTQSDI::CascadeStep(strip);
  for (QWidget* w : vinduer) step = std::max(step, TfTQSDI::CascadeStep(*w));
  return step;
}

}  // namespace

void TMainForm::miArrangeClick() {
  TfTQSDI::miArrangeClick();
  const std::vector<QWidget*> vinduer = ArrangeredeVinduer();
  const std::vector<QPoint> p = ArrangePositions(frameGeometry(), static_cast<int>(vinduer.size()), Trin(*this, vinduer));
  for (std::size_t i = 0; i < p.size(); ++i) {
    PlaceFrame(*vinduer[i], p[i]);
    vinduer[i]->raise();
  }
  // Each brought to the front as it is laid: the last, on top of them all, is the active one, not
  // the one the inherited arrange gave the focus to, which may now lie under the others.
  if (!vinduer.empty()) vinduer.back()->activateWindow();
}

void TMainForm::PlacerNytVindue(QWidget& w, bool trappe) {
  // Its own place below the strip (an entry window's frame overlaps the strip's foot), as the
  // frame's while it is not shown; the cascade's steps are counted from there.
  const QPoint eget = w.pos();
  QPoint at = eget;
  if (trappe) {
    const std::vector<QWidget*> vist = ArrangeredeVinduer(&w);
    const int step = Trin(*this, vist);
    const std::vector<QPoint> p = ArrangePositions(frameGeometry(), 20, step);
    auto optaget = [&](const QPoint& paa) {
      return std::any_of(vist.begin(), vist.end(), [&](const QWidget* o) {
        const QPoint d = o->frameGeometry().topLeft() - paa;
        return std::abs(d.x()) < step / 2 && std::abs(d.y()) < step / 2;
      });
    };
    // The first step no window shown stands on (a window closed leaves its step to the next one);
    // with every step taken, the one "Arrangér vinduer" would lay it on.
    std::size_t i = 0;
    while (i < p.size() && optaget(eget + p[i] - p[0])) ++i;
    if (i == p.size()) i = std::min(vist.size(), p.size() - 1);
    at += p[i] - p[0];
  }
  // Not framed yet, it will have the strip's title and borders. A step right does not push a wide
  // window's title buttons past the work area's edge, as the kit's arrange keeps them in.
  const QRect work = WorkArea();
  const int sider = std::max(0, frameGeometry().width() - width());
  at.setX(std::max(work.left(), std::min(at.x(), work.left() + work.width() - w.width() - sider)));
  PlaceFrame(w, at);
  // Made as tall as designed, a window low on a small screen would have its foot, with its buttons,
  // below the work area: one that can be sized ends there instead, its rows scrolling; one that
  // cannot be made so short goes up as far as needed, never above its own place.
  auto* form = qobject_cast<TForm*>(&w);
  const int decoration = std::max(0, frameGeometry().height() - height());
  const int foot = work.top() + work.height();
  if (form && form->IsSizeable() && at.y() + decoration + form->Height() > foot)
    form->SetBounds(form->Left(), form->Top(), form->Width(),
                    std::max(form->minimumHeight(), foot - at.y() - decoration));
  if (at.y() + decoration + w.height() > foot) {
    at.setY(std::max(eget.y(), foot - decoration - w.height()));
    PlaceFrame(w, at);
  }
}

void TMainForm::miCloseActiveWindowClick() {
  QCoreApplication::processEvents();
  for (const TFormArt& f : cFormArter)
    if (f.Kind == AktivFormArt && f.Kind != 10)
      if (QWidget* w = AabentVindue(f.Art)) w->close();
  if (AktivFormArt == cArtSkiftetBo)
    if (QWidget* w = SkiftetBoVindue()) w->close();
  if (AktivFormArt == cArtSkiftetBoRes)
    if (QWidget* w = SkiftetBoResVindue()) w->close();
  for (TVindueArt art : cFokusOrden)
    if (QWidget* w = AabentVindue(art); w && w->isVisible()) {
      w->activateWindow();
      w->raise();
      return;
    }
  // The divided estate's two windows come last, the statement after the entry.
  for (QWidget* w : {SkiftetBoVindue(), SkiftetBoResVindue()})
    if (w && w->isVisible()) {
      w->activateWindow();
      w->raise();
      return;
    }
  AktivFormArt = 0;
}

void TMainForm::miCloseAllWindowsClick() { CloseChildForms(); }

void TMainForm::miWindowListClick() {
  HelpRoutingKind = 0;
  AktivFormArt = 0;
  TfTQSDI::miWindowListClick();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // An entry or result window that becomes active routes the help to itself.
  if (event->type() == QEvent::WindowActivate) {
    const QVariant art = watched->property(cFormArtProperty);
    if (art.isValid()) AktivFormArt = HelpRoutingKind = art.toInt();
  }
  return TfTQSDI::eventFilter(watched, event);
}

// ---- Help ----

bool TMainForm::HelpRouter(THelpCommand command, long data, bool& callHelp) {
  const bool emne = command == THelpCommand::Context || command == THelpCommand::Contents;
  TForm* aktiv = Application().ActiveForm();
  const bool hovedvindue = aktiv == nullptr || aktiv == this;
  callHelp = true;
  if (HelpRoutingKind == cArtUdland) {
    HelpFile = HelpFolder() + "KVSK09UD.chm";
    if (!HelpInProgress && emne) {
      callHelp = !Fabrikker.FormHjaelp || Fabrikker.FormHjaelp(*this, cArtUdland, command, data);
      if (hovedvindue) HelpRoutingKind = 0;
    }
  } else {
    HelpFile = HelpFolder() + "KVSKAT09.chm";
    if (!HelpInProgress && emne) {
      TfTqZediInd* indtastning = HelpRoutingKind != 0 ? AktivIndtastning() : nullptr;
      long emneNr = data;
      if (indtastning) {
        // The entry form answers with its active line's topic; while its sub-dialog is open the
        // topic asked for stands.
        if (!indtastning->ShowHelp(command == THelpCommand::Context ? 1 : 3, emneNr)) data = emneNr;
      } else if (HelpRoutingKind != 0 && Fabrikker.FormHjaelp) {
        callHelp = Fabrikker.FormHjaelp(*this, AktivFormArt, command, data);
      }
      if (hovedvindue) HelpRoutingKind = 0;
    }
  }
  if (callHelp) {
    if (HelpSystem) {
      HelpSystem(HelpFile, command, data);
    } else {
      OpenHelpFile(HelpFile, HelpFolder(), data);
    }
  }
  return true;
}

bool TMainForm::ErAktivtVindue(const QWidget& vindue) const {
  if (AktivFormArt == cArtSkiftetBo) return SkiftetBoVindue() == &vindue;
  if (AktivFormArt == cArtSkiftetBoRes) return SkiftetBoResVindue() == &vindue;
  for (const TFormArt& f : cFormArter)
    if (f.Kind == AktivFormArt && f.Kind != 10 && AabentVindue(f.Art) == &vindue) return true;
  return false;
}

TfTqZediInd* TMainForm::AktivIndtastning() const {
  QWidget* w = nullptr;
  if (AktivFormArt == cArtSkiftetBo) w = SkiftetBoVindue();
  for (const TFormArt& f : cFormArter)
    if (!w && f.Kind == AktivFormArt) w = AabentVindue(f.Art);
  auto* form = dynamic_cast<TfTqZediInd*>(w);
  if (!form || !form->isVisible()) return nullptr;
  // A dialog shown over the form asks its own topic; the calculator asks through the form.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != form) return nullptr;
  return QApplication::activeWindow() == form || ActiveCalculatorHelpContext() ? form : nullptr;
}

void TMainForm::VisHjaelpEmne(THelpCommand command, long data) {
  const THeldFlag scope(HelpInProgress, this);
  Application().HelpCommand(command, data);
}

void TMainForm::miContentsClick() { VisHjaelpEmne(THelpCommand::Contents, 100000); }

// ---- "Gå til..." ----

int TMainForm::FindAcceleratorPos(const std::string& caption, std::string& used) {
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == ' ' || c == '.' || c == ':' || used.find(c) != std::string::npos) continue;
    used += c;
    return static_cast<int>(i);
  }
  return -1;
}

void TMainForm::BuildGaaTilMenu() {
  if (!mGaaTil) {
    mGaaTil = new QMenu(QString::fromUtf8("&Gå til..."), mmSDI);
    mGaaTil->menuAction()->setObjectName("mGaaTil");
    mmSDI->addMenu(mGaaTil);
  }
  mGaaTil->clear();
  GaaTilProgramListe.clear();
  std::string used;
  for (int aar : {2007, 2008, 2010, 2011}) {
    const std::string yy = std::to_string(aar).substr(2);
    const bool ny = aar >= 2010;
    const std::string titel = (ny ? "Zazereru:Zazi " : "KV:Zazi ") + std::to_string(aar) + " Skattemodul";
    const std::string caption = (ny ? "Zazereru:Zazi " : "KV:Zazi ") + std::to_string(aar);
    const std::string navn = ny ? "ZazereruZedi" + yy : "KVZedi" + yy;
    const std::string folder =
        ReadStrSetting(0, titel, 2, "ProgramInfo", "InstalledIn", navn + ".INI", "ExePath", "InstalledIn", false, "");
    if (folder.empty()) continue;
    const std::string sti = FindFileNoCase(AddBackSlash(folder) + navn + ".EXE");
    if (!PlatformFileExists(sti)) continue;
    std::string tekst = caption;
    const int pos = FindAcceleratorPos(caption, used);
    if (pos >= 0) tekst.insert(static_cast<std::size_t>(pos), "&");
    GaaTilProgramListe.push_back({sti, aar});
    const int tag = static_cast<int>(GaaTilProgramListe.size());
    QAction* a = mGaaTil->addAction(QString::fromStdString(tekst));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { GaaTilProgramClick(tag); });
  }
  mGaaTil->menuAction()->setVisible(!GaaTilProgramListe.empty() && KundelisteMode);
}

void TMainForm::SetKundelisteMode(bool on) {
  KundelisteMode = on;
  if (mGaaTil) mGaaTil->menuAction()->setVisible(on && !GaaTilProgramListe.empty());
  mStiHenvis->setVisible(on);
  Genopbygkundeliste1->menuAction()->setVisible(on);
  SetStartDialogFolder();
}

void TMainForm::SetStartDialogFolder() {
  const std::string folder = KundelisteMode ? Session.GlobalData().DataAarSti : std::string();
  if (FileHistory) FileHistory->SetFilterPath(folder);
  if (TAppStartDialog* d = StartDialog()) d->SetDataFolder(folder);
}

void TMainForm::GaaTilProgramClick(int tag) {
  if (tag < 1 || tag > static_cast<int>(GaaTilProgramListe.size())) return;
  const TGaaTilProgram& program = GaaTilProgramListe[static_cast<std::size_t>(tag - 1)];
  if (isEnabled() && KundeOk) {
    if (!CloseChildForms()) return;
    if (IsDataChanged()) {
      const TModalResult r = Prompt().Ask(
          "Kundedata er ændret, men ikke gemt. \r\n\r\nØnsker du at gemme data inden overførsel?", TMsgKind::Warning,
          TMsgButtons::YesNoCancel, TModalResult::mrYes);
      if (r == TModalResult::mrCancel) return;
      if (r == TModalResult::mrYes && !SaveKunde()) return;
      if (r == TModalResult::mrNo) {
        SetDataChanged(false);
        // A refused restore leaves the entries in memory and unsaved: they stay marked changed,
        // so that a close after a failed start still asks about them.
        if (!Backup.RestoreKundeBackup(KundeFolder(), KundeFilIBrug(), Session)) SetDataChanged(true);
        Backup.MakeKundeBackup(KundeFolder(), KundeFilIBrug());
      }
    }
  }
  std::vector<std::string> args = {program.Sti, "/O=" + Shell.OperatorInitialer};
  const bool navngivet = KundeOk && !KundeUdenNavn && !ChosenKundeFil().empty();
  if (navngivet) {
    // The year digit the program's path names; a path that names none takes the menu's year.
    char digit = TaxProgramYearDigit(program.Sti);
    if (digit == ' ') digit = static_cast<char>('0' + program.Aar % 10);
    args.push_back("/K=" + MedExtension(KundeFilIBrug(), std::string(".") + digit + "D1"));
    args.push_back("/W=4");
  }
  for (const char* s : {"/R", "/I", "/0"}) args.push_back(s);
  args.insert(args.begin() + (navngivet ? 4 : 2), "/T=" + EncodeFirmaNavnSwitch(RunValues().FirmaNavn));
  QAction* item = nullptr;
  for (QAction* a : mGaaTil->actions())
    if (a->data().toInt() == tag) item = a;
  std::string itemCaption = item ? item->text().toStdString() : std::string();
  itemCaption.erase(std::remove(itemCaption.begin(), itemCaption.end(), '&'), itemCaption.end());
  const std::string caption = Caption();
  SetCaption(caption + " - " + itemCaption + " starter...");
  setEnabled(false);
  int err = 0;
  if (!PlatformStartProcess(args, false, nullptr, &err)) {
    setEnabled(true);
    SetCaption(caption);
    ShowError("Der opstod en fejl under opstart af " + program.Sti + "." + "\r\n\r\n" + "RC = " +
              std::to_string(err) + " (" + std::strerror(err) + ")" + "\r\n\r\n" + "S  = " + CompactSwitches(args));
    return;
  }
  Oprydning();
  ExitCode = 18;
  QCoreApplication::exit(18);
}
