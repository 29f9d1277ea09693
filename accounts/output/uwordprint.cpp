#include "accounts/output/uwordprint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/output/uudfinal.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/objlist.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/modaldialog.h"

namespace {

QListWidgetItem* NewItem(const TReportElement& e) {
  auto* item = new QListWidgetItem(QString::fromStdString(e.Name));
  item->setData(Qt::UserRole, QString::fromStdString(e.File));
  return item;
}

TReportElements ItemsOf(const QListWidget& list) {
  TReportElements r;
  for (int i = 0; i < list.count(); ++i)
    r.push_back({list.item(i)->text().toStdString(), list.item(i)->data(Qt::UserRole).toString().toStdString()});
  return r;
}

void Fill(QListWidget& list, const TReportElements& elements) {
  list.clear();
  for (const TReportElement& e : elements) list.addItem(NewItem(e));
}

QToolButton* SpeedButton(QWidget* parent, QAction* action) {
  auto* b = new QToolButton(parent);
  b->setDefaultAction(action);
  return b;
}

std::vector<std::string> StoredSelection(const TPRKundeSession& s) {
  std::vector<std::string> r;
  if (!s.CurrentPRKunde) return r;
  if (const TObjStringList* valg = s.Kunde().UdskriftValg.get())
    for (int32_t i = 0; i < valg->GetCount(); ++i) r.push_back(valg->GetString(i));
  return r;
}

// The dialog's OK and Annuller at the bottom right.
void AddOkCancelRow(QWidget& owner, QBoxLayout& outer, QPushButton*& ok, QPushButton*& cancel) {
  auto* bund = new QHBoxLayout();
  ok = new QPushButton("&OK", &owner);
  ok->setObjectName("btnOk");
  cancel = new QPushButton("&Annuller", &owner);
  cancel->setObjectName("btnCancel");
  cancel->setProperty("kvCancel", true);  // Escape presses it
  bund->addStretch();
  bund->addWidget(ok);
  bund->addWidget(cancel);
  outer.addLayout(bund);
}

}  // namespace

void MoveListItems(QListWidget& from, QListWidget& to, const std::function<bool(QListWidgetItem&)>& take) {
  const int end = to.count();
  for (int i = from.count() - 1; i >= 0; --i)
    if (take(*from.item(i))) to.insertItem(end, from.takeItem(i));
}

// ---- The element chooser ----

TfWordElements::TfWordElements(QWidget* owner) : TForm(owner) {
  SetName("fWordElements");
  SetCaption("Vælg udskriftselementer");
  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(" Udskriftselementer ", this);
  auto* grid = new QGridLayout(group);
  lstAll = new QListWidget(group);
  lstAll->setObjectName("lstAll");
  lstSelected = new QListWidget(group);
  lstSelected->setObjectName("lstSelected");
  for (QListWidget* l : {lstAll, lstSelected}) {
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->installEventFilter(this);
  }
  grid->addWidget(new QLabel("Alle", group), 0, 0);
  grid->addWidget(new QLabel("Valgte", group), 0, 2);
  grid->addWidget(lstAll, 1, 0);
  grid->addWidget(lstSelected, 1, 2);
  aAddElement = new QAction(">", this);
  aAddAllElements = new QAction(">>", this);
  aRemoveElement = new QAction("< ", this);
  aRemoveAllElements = new QAction("<< ", this);
  aAddElement->setObjectName("aAddElement");
  aAddAllElements->setObjectName("aAddAllElements");
  aRemoveElement->setObjectName("aRemoveElement");
  aRemoveAllElements->setObjectName("aRemoveAllElements");
  auto* knapper = new QVBoxLayout();
  for (QAction* a : {aAddElement, aAddAllElements, aRemoveElement, aRemoveAllElements})
    knapper->addWidget(SpeedButton(group, a));
  grid->addLayout(knapper, 1, 1);
  outer->addWidget(group);
  AddOkCancelRow(*this, *outer, btnOk, btnCancel);
  btnOk->setDefault(true);
  FitToLayout(QSize(440, 320));
  connect(aAddElement, &QAction::triggered, this, [this] { AddElement(); });
  connect(aAddAllElements, &QAction::triggered, this, [this] { AddAllElements(); });
  connect(aRemoveElement, &QAction::triggered, this, [this] { RemoveElement(); });
  connect(aRemoveAllElements, &QAction::triggered, this, [this] { RemoveAllElements(); });
  connect(lstAll, &QListWidget::itemDoubleClicked, this, [this] { AddElement(); });
  connect(lstSelected, &QListWidget::itemDoubleClicked, this, [this] { RemoveElement(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  UpdateActions();
}

bool MoveOnSpaceKey(QObject* watched, QEvent* event, const QListWidget* from, const std::function<void()>& add,
                    const QListWidget* to, const std::function<void()>& remove) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) return false;
  if (watched == from) add();
  else if (watched == to) remove();
  else return false;
  return true;
}

bool TfWordElements::eventFilter(QObject* watched, QEvent* event) {
  return MoveOnSpaceKey(watched, event, lstAll, [this] { AddElement(); }, lstSelected, [this] { RemoveElement(); }) ||
         TForm::eventFilter(watched, event);
}

void TfWordElements::SetElements(const TReportElements& all, const TReportElements& selected) {
  TReportElements rest;
  for (const TReportElement& e : all) {
    bool chosen = false;
    for (const TReportElement& s : selected) chosen = chosen || s.Name == e.Name;
    if (!chosen) rest.push_back(e);
  }
  Fill(*lstAll, rest);
  Fill(*lstSelected, selected);
  UpdateActions();
}

TReportElements TfWordElements::Selected() const { return ItemsOf(*lstSelected); }

void TfWordElements::AddElement() {
  MoveListItems(*lstAll, *lstSelected, [](QListWidgetItem& i) { return i.isSelected(); });
  UpdateActions();
}

void TfWordElements::RemoveElement() {
  MoveListItems(*lstSelected, *lstAll, [](QListWidgetItem& i) { return i.isSelected(); });
  UpdateActions();
}

void TfWordElements::AddAllElements() {
  MoveListItems(*lstAll, *lstSelected, [](QListWidgetItem& i) { return !TrimBlanks(i.text().toStdString()).empty(); });
  UpdateActions();
}

void TfWordElements::RemoveAllElements() {
  MoveListItems(*lstSelected, *lstAll, [](QListWidgetItem& i) { return !TrimBlanks(i.text().toStdString()).empty(); });
  UpdateActions();
}

void TfWordElements::UpdateActions() {
  aAddElement->setEnabled(lstAll->count() > 0);
  aAddAllElements->setEnabled(lstAll->count() > 0);
  aRemoveElement->setEnabled(lstSelected->count() > 0);
  aRemoveAllElements->setEnabled(lstSelected->count() > 0);
}

// ---- The print dialog ----

TfWordPrint::TfWordPrint(QWidget* owner, TPRKundeSession& session, const std::string& templatesFolder,
                         const std::string& dataFolder)
    : TForm(owner), Session(session), DataFolder(dataFolder) {
  SetName("fWordPrint");
  SetCaption("Udskriv");
  // The dialog has no topic of its own; F1 gives the print choice's, which covers printing.
  HelpContext = 4400;
  auto* outer = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  auto* side = new QWidget(tabs);
  auto* sideLayout = new QVBoxLayout(side);
  tabs->addTab(side, "Udskriv");
  outer->addWidget(tabs);

  auto* skabelon = new QGroupBox(" Skabelon ", side);
  auto* sk = new QGridLayout(skabelon);
  sk->addWidget(new QLabel("Vælg skabelon til udskrift", skabelon), 0, 0, 1, 3);
  cbSkabeloner = new QComboBox(skabelon);
  cbSkabeloner->setObjectName("cbSkabeloner");
  btnNySkabelon = new QPushButton("Ny...", skabelon);
  btnNySkabelon->setObjectName("btnNySkabelon");
  btnRedigerSkabelon = new QPushButton("Rediger...", skabelon);
  btnRedigerSkabelon->setObjectName("btnRedigerSkabelon");
  sk->addWidget(cbSkabeloner, 1, 0);
  sk->addWidget(btnNySkabelon, 1, 1);
  sk->addWidget(btnRedigerSkabelon, 1, 2);
  sideLayout->addWidget(skabelon);

  auto* udskriv = new QGroupBox(" Udskriv ", side);
  auto* ud = new QGridLayout(udskriv);
  ud->addWidget(new QLabel("Valgte udskriftselementer", udskriv), 0, 0);
  lstElements = new QListWidget(udskriv);
  lstElements->setObjectName("lstElements");
  ud->addWidget(lstElements, 1, 0, 1, 2);
  btnChooseElements = new QPushButton("V&ælg...", udskriv);
  btnChooseElements->setObjectName("btnChooseElements");
  ud->addWidget(btnChooseElements, 1, 2, Qt::AlignTop);
  chkHideZero = new QCheckBox("Undertrykkelse af nul-beløb linier", udskriv);
  chkHideZero->setObjectName("chkHideZero");
  chkExYearDiv1000 = new QCheckBox("Sidste års beløb i hele tusinde", udskriv);
  chkExYearDiv1000->setObjectName("chkExYearDiv1000");
  ud->addWidget(chkHideZero, 2, 0, 1, 3);
  ud->addWidget(chkExYearDiv1000, 3, 0, 1, 3);
  btnVis = new QPushButton("&Vis...", udskriv);
  btnVis->setObjectName("btnVis");
  btnUdskriv = new QPushButton("&Udskriv...", udskriv);
  btnUdskriv->setObjectName("btnUdskriv");
  btnUdskriv->setDefault(true);
  ud->addWidget(btnVis, 4, 1);
  ud->addWidget(btnUdskriv, 4, 2);
  sideLayout->addWidget(udskriv);
  // What these would do is nowhere given: they are shown, not offered. "Vis..." opens the report
  // once one is written; the zero lines follow the print setting of that name, which the box sets.
  for (QWidget* w : std::initializer_list<QWidget*>{btnNySkabelon, btnRedigerSkabelon, btnVis}) w->setEnabled(false);
  // Last year's amounts in thousands are printed nowhere in this program.
  chkExYearDiv1000->setVisible(false);
  if (TSetting* noZero = session.Settings.FindSetting("NoZero"))
    chkHideZero->setChecked(SettingAs<TBooleanSetting>(*noZero).GetValue());
  else chkHideZero->setChecked(true);

  AddOkCancelRow(*this, *outer, btnOk, btnCancel);

  FileControl = std::make_unique<TPrintFileControl>(templatesFolder);
  FileControl->LoadTemplateSets();
  for (const std::string& n : FileControl->GetSetNames()) cbSkabeloner->addItem(QString::fromStdString(n));
  cbSkabeloner->setCurrentIndex(0);
  WordControl = std::make_unique<TPrintWordControl>(*FileControl, session);
  if (const TPRTemplateSet* set = FileControl->CurrentSet())
    SetElements(ElementsInSelection(set->GetReportElements(), StoredSelection(session)));

  FitToLayout(QSize(460, 400));

  connect(btnChooseElements, &QPushButton::clicked, this, [this] { ChooseElements(); });
  connect(btnUdskriv, &QPushButton::clicked, this, [this] { Print(); });
  connect(btnVis, &QPushButton::clicked, this, [this] { Show(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

TfWordPrint::~TfWordPrint() = default;

void TfWordPrint::SetElements(const TReportElements& elements) { Fill(*lstElements, elements); }

TReportElements TfWordPrint::Elements() const { return ItemsOf(*lstElements); }

void TfWordPrint::ChooseElements(const std::function<TModalResult(TfWordElements&)>& run) {
  const TPRTemplateSet* set = FileControl->CurrentSet();
  // On the heap: this dialog may be freed under it (the module's end), and the chooser with it.
  auto* chooser = new TfWordElements(this);
  chooser->SetElements(set ? set->GetReportElements() : TReportElements(), Elements());
  RunHeapDialogBy(
      chooser, [&run](TfWordElements& c) { return run ? run(c) : c.ShowModal(); },
      [this](TfWordElements& c, TModalResult answer) {
        if (answer == TModalResult::mrOk) SetElements(c.Selected());
      });
}

std::string TfWordPrint::Print() {
  if (Elements().empty()) {
    ShowInfo("Vælg mindst ét element");
    return {};
  }
  if (TSetting* noZero = Session.Settings.FindSetting("NoZero"))
    SettingAs<TBooleanSetting>(*noZero).SetValue(chkHideZero->isChecked());
  WordControl->RequestSkatteberegning = RequestSkatteberegning;
  WordControl->SetDataFolder(DataFolder);
  WordControl->SetReportElements(Elements());
  WordControl->ConnectWord(false);
  const std::string file = WordControl->MakeReport();
  if (file.empty()) return file;
  Document = file;
  btnVis->setEnabled(true);
  return file;
}

void TfWordPrint::Show() {
  if (Document.empty()) return;
  if (WordControl->ShowsDocuments()) WordControl->Open(Document);
  else ShowInfo(ReportNotShownText(Document, WordControl->Connected));
}

// ---- The notice ----

void ShowWordWaitNotice(const std::string& text, const std::function<bool()>& ended) {
  if (ended()) return;
  // The notice stands on its own, on the heap as every box: what it waits for may end with the
  // module meanwhile (ended then says so), and the poll goes with the box.
  auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(ApplicationTitle()),
                              QString::fromStdString(ReplaceChar(text, '\r', '\n')), QMessageBox::Ok);
  auto* poll = new QTimer(box);
  QObject::connect(poll, &QTimer::timeout, box, [box, &ended] {
    if (ended()) box->accept();
  });
  poll->start(250);
  RunHeapDialog(box, [](QMessageBox&, int) {});
}

// ---- The main window's entries ----

TStatementLines PrintedStatement(TMainForm& m, uint8_t kind, int person, const TSkPrRecord& r) {
  TPRLayoutStore store(m.PR);
  store.Store.BuildSectionDefs();
  TfUdFinal out(m.PR, store, TQPrinter(), m.SettingsFolder, false);
  // The report's one computation serves every statement.
  out.RequestSkatteberegning = [&r] { return std::make_unique<TSkPrRecord>(r); };
  TPersonChoice choices[3] = {};
  choices[kind][person] = true;
  if (!out.BuildDocument(nullptr, true, choices[0], choices[1], choices[2])) return {};
  return out.PrintedLines();
}

namespace {

void WithReportControl(TMainForm& m, const std::function<void(TPrintWordControl&)>& action) {
  TPrintFileControl files(TemplatesFolder());
  files.LoadTemplateSets();
  TPrintWordControl word(files, m.PR);
  word.PrintedStatement = [&m](uint8_t kind, int person, const TSkPrRecord& r) {
    return PrintedStatement(m, kind, person, r);
  };
  word.SetDataFolder(DatagrundlagMappe());
  // A report has the customer's chosen statements, as the print dialog offers them.
  if (const TPRTemplateSet* set = files.CurrentSet())
    word.SetReportElements(ElementsInSelection(set->GetReportElements(), StoredSelection(m.PR)));
  action(word);
}

}  // namespace

void RegisterWordOutput() {
  PRVinduesFabrikker().WordVenter = ShowWordWaitNotice;
  auto& d = PRVinduesFabrikker().Dialoger;
  d["miDanRapport"] = [](TMainForm& m) {
    WithReportControl(m, [&m](TPrintWordControl& w) {
      w.RequestSkatteberegning = [&m] { return m.RequestSkatteberegning(); };
      w.MakeReport();
    });
  };
  d["miRedigerIndkomst"] = [](TMainForm& m) {
    WithReportControl(m, [](TPrintWordControl& w) { w.EditIndkomstTemplate(1); });
  };
  d["miRedigerFormue"] = [](TMainForm& m) {
    WithReportControl(m, [](TPrintWordControl& w) { w.EditFormueTemplate(1); });
  };
  d["miRedigerKapital"] = [](TMainForm& m) {
    WithReportControl(m, [](TPrintWordControl& w) { w.EditKapitalTemplate(1); });
  };
  d["miNyWordUdskrift"] = [](TMainForm& m) {
    // On the heap: the main window may be freed under it (the module's end), and it with it.
    auto* dlg = new TfWordPrint(&m, m.PR, TemplatesFolder(), DatagrundlagMappe());
    dlg->RequestSkatteberegning = [&m] { return m.RequestSkatteberegning(); };
    dlg->WordControl->PrintedStatement = [&m](uint8_t kind, int person, const TSkPrRecord& r) {
      return PrintedStatement(m, kind, person, r);
    };
    RunHeapDialog(dlg, [](TfWordPrint&, TModalResult) {});
  };
}
