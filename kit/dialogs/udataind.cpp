#include "kit/dialogs/udataind.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/windows/afslutredigering.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// A whole number, or 0 for any other text.
int Heltal(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

std::string StandardVaelgFil(QWidget* owner, const std::string& title, const std::string& folder,
                             const std::string& filter) {
  return AskFileName(owner, title, folder, filter, false);
}

}  // namespace

TfDataInd::TfDataInd(std::vector<TLoadVirk>& liste, const TImportIndstillinger& indst, const std::string& dataMappe,
                     TFindDataFil findDataFil, TKoerImport koerImport, QWidget* owner)
    : TForm(owner), Liste(liste), DataMappe(dataMappe), FindDataFil(std::move(findDataFil)),
      KoerImport(std::move(koerImport)) {
  SetName("fDataInd");
  SetCaption("Importér virksomhedsdata");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 3700;
  VaelgFil = [this](const std::string& t, const std::string& f, const std::string& x) {
    return StandardVaelgFil(this, t, f, x);
  };
  auto* layout = new QVBoxLayout(this);

  GroupBox1 = new QGroupBox(QString::fromUtf8(" Indstillinger "), this);
  GroupBox1->setObjectName("GroupBox1");
  auto* g = new QFormLayout(GroupBox1);
  SepChar = new QLineEdit(GroupBox1);
  SepChar->setObjectName("SepChar");
  TxtChar = new QLineEdit(GroupBox1);
  TxtChar->setObjectName("TxtChar");
  eExt = new QLineEdit(GroupBox1);
  eExt->setObjectName("eExt");
  chkSilent = new QCheckBox(QString::fromUtf8("Overskriv alle oplysninger"), GroupBox1);
  chkSilent->setObjectName("chkSilent");
  chkDelete = new QCheckBox(QString::fromUtf8("Slet importfil efter import"), GroupBox1);
  chkDelete->setObjectName("chkDelete");
  g->addRow(QString::fromUtf8("Separator-tegn"), SepChar);
  g->addRow(QString::fromUtf8("Tekstindikator"), TxtChar);
  g->addRow(QString::fromUtf8("Importfilens filtype"), eExt);
  g->addRow(chkSilent);
  g->addRow(chkDelete);
  layout->addWidget(GroupBox1);

  ActiveVirk = new QTabBar(this);
  ActiveVirk->setObjectName("ActiveVirk");
  layout->addWidget(ActiveVirk);
  chkImportVirk = new QCheckBox(QString::fromUtf8("Importér data for denne virksomhed"), this);
  chkImportVirk->setObjectName("chkImportVirk");
  layout->addWidget(chkImportVirk);
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel1");
  auto* p = new QFormLayout(panel);
  lSEnr = new QLabel(panel);
  lSEnr->setObjectName("lSEnr");
  lVirkNavn = new QLabel(panel);
  lVirkNavn->setObjectName("lVirkNavn");
  p->addRow(QString::fromUtf8("CVR/SE-nr. :"), lSEnr);
  p->addRow(QString::fromUtf8("Virksomhedsnavn :"), lVirkNavn);
  auto* filRaekke = new QHBoxLayout;
  eDatafilNavn = new QLineEdit(panel);
  eDatafilNavn->setObjectName("eDatafilNavn");
  SearchBtn = new TTQBtn(QString::fromUtf8("Søg"), panel);
  SearchBtn->setObjectName("SearchBtn");
  filRaekke->addWidget(eDatafilNavn, 1);
  filRaekke->addWidget(SearchBtn);
  lDatafil = new QLabel(QString::fromUtf8("Datafil :"), panel);
  p->addRow(lDatafil, filRaekke);
  lProcentdel = new QLabel(QString::fromUtf8("Procentdel af virksomhedsbeløb der skal importeres :"), panel);
  eProcentdel = new QLineEdit(panel);
  eProcentdel->setObjectName("eProcentdel");
  p->addRow(lProcentdel, eProcentdel);
  layout->addWidget(panel);

  auto* knapper = new QHBoxLayout;
  PrevBtn = new TTQBtn(QString::fromUtf8("<< F&orrige"), this);
  PrevBtn->setObjectName("PrevBtn");
  NextBtn = new TTQBtn(QString::fromUtf8("&Næste >>"), this);
  NextBtn->setObjectName("NextBtn");
  OkBtn = new TTQBmpBtn(TTQBmpBtn::bkOK, QString(), this);
  OkBtn->setObjectName("OkBtn");
  CancelBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, QString(), this);
  CancelBtn->setObjectName("CancelBtn");
  HelpBtn = new TTQBmpBtn(TTQBmpBtn::bkHelp, QString(), this);
  HelpBtn->setObjectName("HelpBtn");
  knapper->addWidget(PrevBtn);
  knapper->addWidget(NextBtn);
  knapper->addStretch(1);
  knapper->addWidget(OkBtn);
  knapper->addWidget(CancelBtn);
  knapper->addWidget(HelpBtn);
  layout->addLayout(knapper);
  OkBtn->setDefault(true);

  connect(OkBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(PrevBtn, &QPushButton::clicked, this, [this] { PrevBtnClick(); });
  connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
  connect(SearchBtn, &QPushButton::clicked, this, [this] { SearchBtnClick(); });
  connect(chkImportVirk, &QCheckBox::clicked, this, [this] { chkImportVirkClick(); });
  for (QWidget* w : std::initializer_list<QWidget*>{SepChar, TxtChar, eExt, chkSilent, chkDelete})
    w->installEventFilter(this);

  // The settings, and one tab per business showing the first.
  SepChar->setText(Q(indst.Separatortegn));
  TxtChar->setText(Q(indst.TekstIndikator));
  eExt->setText(Q(indst.Extension));
  chkSilent->setChecked(indst.Silent);
  chkDelete->setChecked(indst.Delete);
  for (std::size_t i = 0; i < Liste.size(); ++i) ActiveVirk->addTab(QString::number(i + 1));
  VisIndgang(0);
  connect(ActiveVirk, &QTabBar::currentChanged, this, [this](int nr) { ActiveVirkChange(nr); });
  SetBounds(0, 0, 560, 420);
}

TImportIndstillinger TfDataInd::Indstillinger() const {
  TImportIndstillinger s;
  s.Separatortegn = S(SepChar->text());
  s.TekstIndikator = S(TxtChar->text());
  s.Extension = S(eExt->text());
  s.Silent = chkSilent->isChecked();
  s.Delete = chkDelete->isChecked();
  return s;
}

bool TfDataInd::ForladIndgang() {
  if (FVist < 0 || FVist >= static_cast<int>(Liste.size())) return true;
  TLoadVirk& v = Liste[static_cast<std::size_t>(FVist)];
  v.ImportVirk = chkImportVirk->isChecked();
  v.DatafilNavn = S(eDatafilNavn->text());
  const int andel = Heltal(eProcentdel->text());
  const std::string fejl = CheckLoadVirk(v, andel);
  // The byte holds what was typed only when it is a share.
  if (andel >= 0 && andel <= 100) v.Procentdel = static_cast<uint8_t>(andel);
  if (fejl.empty()) return true;
  ShowError(fejl);
  (fejl.rfind("Procent", 0) == 0 ? static_cast<QWidget*>(eProcentdel) : eDatafilNavn)->setFocus();
  return false;
}

void TfDataInd::VisIndgang(int nr) {
  if (nr < 0 || nr >= static_cast<int>(Liste.size())) return;
  FVist = nr;
  const TLoadVirk& v = Liste[static_cast<std::size_t>(nr)];
  chkImportVirk->setChecked(v.ImportVirk);
  lSEnr->setText(Q(v.SENr));
  lVirkNavn->setText(Q(v.VirkNavn));
  eDatafilNavn->setText(Q(v.DatafilNavn));
  eProcentdel->setText(QString::number(v.Procentdel));
  chkImportVirkClick();
  if (ActiveVirk->currentIndex() != nr) {
    Skifter = true;
    ActiveVirk->setCurrentIndex(nr);
    Skifter = false;
  }
  OpdaterKnapper();
}

void TfDataInd::ActiveVirkChange(int nr) {
  if (Skifter || nr == FVist) return;
  if (!ForladIndgang()) {
    // The tab does not change.
    Skifter = true;
    ActiveVirk->setCurrentIndex(FVist);
    Skifter = false;
    return;
  }
  VisIndgang(nr);
}

void TfDataInd::PrevBtnClick() {
  if (FVist > 0) ActiveVirk->setCurrentIndex(FVist - 1);
}

void TfDataInd::NextBtnClick() {
  if (FVist + 1 < static_cast<int>(Liste.size())) ActiveVirk->setCurrentIndex(FVist + 1);
}

void TfDataInd::OpdaterKnapper() {
  PrevBtn->setEnabled(FVist > 0);
  NextBtn->setEnabled(FVist + 1 < static_cast<int>(Liste.size()));
}

void TfDataInd::chkImportVirkClick() {
  const bool on = chkImportVirk->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lDatafil, eDatafilNavn, SearchBtn, lProcentdel, eProcentdel})
    w->setEnabled(on);
}

void TfDataInd::SearchBtnClick() {
  const std::string ext = S(eExt->text());
  const std::string fil = VaelgFil("Vælg datafil", DataMappe, "Datafiler(*." + ext + ")");
  if (!fil.empty()) eDatafilNavn->setText(Q(fil));
}

void TfDataInd::eExtExit() {
  // Every business's file is looked up again, a file picked by hand included.
  if (FVist >= 0) {
    TLoadVirk& v = Liste[static_cast<std::size_t>(FVist)];
    v.ImportVirk = chkImportVirk->isChecked();
    const int andel = Heltal(eProcentdel->text());
    if (andel >= 0 && andel <= 100) v.Procentdel = static_cast<uint8_t>(andel);
  }
  const std::string ext = S(eExt->text());
  for (TLoadVirk& v : Liste) v.DatafilNavn = FindDataFil(v.SENr, ext);
  VisIndgang(FVist);
}

void TfDataInd::GroupBox1Enter() { OkBtn->setDefault(false); }

void TfDataInd::GroupBox1Exit() { OkBtn->setDefault(true); }

bool TfDataInd::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) GroupBox1Enter();
  if (e->type() == QEvent::FocusOut) {
    if (watched == eExt) eExtExit();
    QWidget* next = QApplication::focusWidget();
    if (!next || !GroupBox1->isAncestorOf(next)) GroupBox1Exit();
  }
  return TForm::eventFilter(watched, e);
}

void TfDataInd::FormShow() {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    SetBounds(r.left() + (r.width() - Width()) / 2, r.top() + (r.height() - Height()) / 2, Width(), Height());
  }
}

void TfDataInd::FormCloseQuery(bool& canClose) {
  if (!EndEditBeforeClose(*this)) {
    canClose = false;
    SetModalResult(TModalResult::mrNone);
    return;
  }
  if (ModalResult() != TModalResult::mrOk) {
    canClose = AskYesNo("Ønskes skærmbilledet forladt uden indlæsning af virksomhedsdata?");
    if (!canClose) SetModalResult(TModalResult::mrNone);
    return;
  }
  if (!ForladIndgang()) {
    canClose = false;
    SetModalResult(TModalResult::mrNone);
    return;
  }
  TImportIndstillinger indst = Indstillinger();
  canClose = KoerImport(Liste, indst);
  SepChar->setText(Q(indst.Separatortegn));
  TxtChar->setText(Q(indst.TekstIndikator));
  if (!canClose) SetModalResult(TModalResult::mrNone);
}
