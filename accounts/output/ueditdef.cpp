#include "accounts/output/ueditdef.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/statements/formueopg.h"
#include "accounts/core/statements/indkomstopg.h"
#include "accounts/core/statements/kapitalforklaring.h"
#include "accounts/core/statements/opgnoder.h"
#include "accounts/core/statements/rootnode.h"
#include "accounts/core/statements/specifikation.h"
#include "accounts/forms/uprhelp.h"
#include "accounts/forms/uprstate.h"
#include "accounts/settings/principvalg.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/controls/rapoutl.h"
#include "kit/entry/prtabelrutiner.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/modaldialog.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

constexpr int cEditDefKind = 50;
const char* const cFilter = "KV:PR udskriftdefinitioner (*.PR);;Alle filer (*.*)";

std::string BareName(const std::string& file) {
  const size_t slash = file.find_last_of("/\\");
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string LineName(const TLeafObj& item, int32_t index) { return item.LineDef->Names->GetString(index); }

void SetLineName(TLeafObj& item, int32_t index, const std::string& name) {
  while (item.LineDef->Count() <= index) item.LineDef->Names->Add("");
  item.LineDef->Names->SetString(static_cast<int16_t>(index), name);
}

void Check(QRadioButton* b, bool on) {
  b->setAutoExclusive(false);
  b->setChecked(on);
  b->setAutoExclusive(true);
}

void ClearRadios(const std::vector<QRadioButton*>& buttons) {
  for (QRadioButton* b : buttons) Check(b, false);
}

// The checked button's position, -1 when none is.
int CheckedOf(const std::vector<QRadioButton*>& buttons) {
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

void CheckItem(const std::vector<QRadioButton*>& buttons, int item) {
  ClearRadios(buttons);
  if (item >= 0 && item < static_cast<int>(buttons.size())) Check(buttons[static_cast<size_t>(item)], true);
}

QRadioButton* Radio(const char* caption, QWidget* parent, QLayout* layout) {
  auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
  layout->addWidget(b);
  return b;
}

QGroupBox* Box(const char* caption, const char* name, QWidget* parent) {
  auto* g = new QGroupBox(QString::fromUtf8(caption), parent);
  g->setObjectName(name);
  return g;
}

// The outline of the definition's trees, on the outline grid.
class TEditOutline : public TPROutline {
public:
  explicit TEditOutline(TCustOutLine& o) : O(o) {}
  void AddEntry(const TLeafObj* parent, const std::string& text, TLeafObj* item) override {
    const int32_t at = parent ? O.FindDataItem(parent) : 0;
    O.AddChildObject(at, text, item);
  }
  bool HasEntry(const TLeafObj* item) const override { return O.FindDataItem(item) != 0; }
  void Expand(const TLeafObj* item) override {
    if (TOutlineNode* n = O.GetItemNode(O.FindDataItem(item))) n->Expand();
  }
  void Collapse(const TLeafObj* item) override {
    if (TOutlineNode* n = O.GetItemNode(O.FindDataItem(item))) n->Collapse();
  }

private:
  TCustOutLine& O;
};

void SetAllExpanded(TLeafObj& item, bool on) {
  item.Expanded = on;
  if (auto* node = dynamic_cast<TBaseNodeObj*>(&item))
    for (int32_t i = 0; i < node->ChildCount(); ++i) SetAllExpanded(*node->GetChild(i), on);
}

int32_t LimitOfField(const QLineEdit& field) {
  const std::string t = field.text().trimmed().toStdString();
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  return t.empty() || ec != std::errc() || end != t.data() + t.size() ? 1 : v;
}

}  // namespace

// ---- Udskriftsektioner ----

TfVisDef::TfVisDef(QWidget* owner) : TfTQDlg(owner) {
  SetName("fVisDef");
  SetCaption("Udskriftsektioner");
  HelpContext = 70003;
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  cbIndkomst = new QCheckBox(QString::fromUtf8("Indkomstopgørelse"), body);
  cbFormue = new QCheckBox(QString::fromUtf8("Formueopgørelse"), body);
  cbKapital = new QCheckBox("Kapitalforklaring", body);
  for (QCheckBox* c : {cbIndkomst, cbFormue, cbKapital}) column->addWidget(c);
  FitToBody(*this, body);
}

void TfVisDef::SetShown(bool indkomst, bool formue, bool kapital) {
  cbIndkomst->setChecked(indkomst);
  cbFormue->setChecked(formue);
  cbKapital->setChecked(kapital);
}
bool TfVisDef::ShowIndkomst() const { return cbIndkomst->isChecked(); }
bool TfVisDef::ShowFormue() const { return cbFormue->isChecked(); }
bool TfVisDef::ShowKapital() const { return cbKapital->isChecked(); }

// ---- The typography sample ----

void BuildTypographySample(const TfPRPrnDf& store, THiPrintNT& sample) {
  for (const std::string& base : store.SectionDefNames()) {
    const TSectionDef* def = store.FindSectionDef(base + "_YES");
    if (!def) continue;
    auto copy = def->CreateCopy();
    auto* d = static_cast<TSectionDef*>(copy.get());
    std::vector<std::string> cells;
    for (int32_t c = 0; c < d->CellCount; ++c) {
      const bool autoWidth = c < static_cast<int32_t>(d->AutoWidth.size()) && d->AutoWidth[static_cast<size_t>(c)];
      const uint8_t just = c < static_cast<int32_t>(d->CellJusts.size()) ? d->CellJusts[static_cast<size_t>(c)] : 0;
      cells.push_back(autoWidth ? base : just == 1 ? "C" : just == 2 ? "H" : "V");
    }
    d->CellClips.assign(static_cast<size_t>(d->CellCount), true);
    const std::string name = d->Name;
    if (!sample.FindSectionDef(name)) sample.SectionDefs.Add(copy.release());
    sample.AddSection(sk_Body, name, cells);
    sample.AddBlankSection(sk_Body, 0.5);
  }
}

namespace {

// The sample prints, as every printout of the module, without an installed printer.
TFormPrintParams SampleParams() {
  TFormPrintParams p;
  p.PdfWithoutPrinter = true;
  return p;
}

}  // namespace

Tfsection::Tfsection(TPrtPrinter& printer, const TfPRPrnDf& store)
    : Store(store), PrintForm(printer, TZediKodeKilde{}, SampleParams()) {
  PrintForm.ProgPrint.SetFontName("Times New Roman");
  PrintForm.ProgPrint.SetFontSize(12);
  PrintForm.ProgPrint.SetLineSpace(1.0);
  HiPrintNT.EnableLines = true;
  HiPrintNT.EnableShades = true;
  HiPrintNT.ProgPrint = &PrintForm.ProgPrint;
  PrintForm.HiPrintNT = &HiPrintNT;
}

Tfsection::~Tfsection() { PrintForm.HiPrintNT = nullptr; }

void Tfsection::BuildSample() { BuildTypographySample(Store, HiPrintNT); }

void Tfsection::PrintSample() {
  BuildSample();
  TProgPrint& prog = PrintForm.ProgPrint;
  prog.PreviewZoom = true;
  prog.SetPrintOrient(poPortrait);
  prog.SetTopMargin(1);
  prog.SetBotMargin(1);
  prog.SetLeftMargin(1);
  prog.SetRightMargin(1);
  PrintForm.PreviewAndPrint();
}

// ---- Shared routines ----

std::vector<std::string> TypographyChoices(const std::vector<std::string>& storeNames,
                                           const std::vector<std::string>& hidden) {
  std::vector<std::string> r;
  const auto has = [](const std::vector<std::string>& list, const std::string& name) {
    const std::string u = UpperStr(name);
    return std::any_of(list.begin(), list.end(), [&u](const std::string& s) { return UpperStr(s) == u; });
  };
  for (const std::string& n : storeNames)
    if (!has(r, n) && !has(hidden, n)) r.push_back(n);
  return r;
}

bool MoveSibling(TLeafObj& dragged, TLeafObj& target) {
  if (&dragged == &target || !dragged.Parent || dragged.Parent != target.Parent) return false;
  TObjList& list = *dragged.Parent->Children;
  const int32_t from = list.IndexOf(&dragged), to = list.IndexOf(&target);
  if (from < 0 || to < 0) return false;
  list.Move(from, to);
  return true;
}

void CopyToSiblings(TBaseNodeObj& node, TCopyKind kind) {
  TBaseNodeObj* parent = node.Parent;
  if (!parent) return;
  for (int32_t i = 0; i < parent->ChildCount(); ++i) {
    auto* other = dynamic_cast<TBaseNodeObj*>(parent->GetChild(i));
    if (!other || other == &node) continue;
    if (kind != TCopyKind::Section && other->Kind != lkGroup) continue;
    if (kind == TCopyKind::GroupLine) {
      if (!node.LineTemplate || !other->LineTemplate) continue;
      const TLeafObj& from = *node.LineTemplate;
      TLeafObj& to = *other->LineTemplate;
      from.LineDef->CopyTo(*to.LineDef);
      to.SpecLimit = from.SpecLimit;
      to.PrintMode = from.PrintMode;
      to.BlankLines = from.BlankLines;
      to.YearIndent = from.YearIndent;
      to.SumPlace = from.SumPlace;
      to.TextKind = from.TextKind;
      continue;
    }
    other->OwnTexts = node.OwnTexts;
    other->NoHeading = node.NoHeading;
    node.LineDef->CopyTo(*other->LineDef);
    other->SpecLimit = node.SpecLimit;
    other->PrintMode = node.PrintMode;
    other->BlankLines = node.BlankLines;
    other->YearIndent = node.YearIndent;
    other->SumPlace = node.SumPlace;
    if (kind == TCopyKind::Group) other->OnlySumLimit = node.OnlySumLimit;
  }
}

// ---- The editor ----

TfEditDef::TfEditDef(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder)
    : TfTQSDICh(owner), Session(session), Printer(printer), SettingsFolder(settingsFolder) {
  SetName("fEditDef");
  SetCaption("Rediger udskriftstandard");
  HiddenLineTypes = {"UDSKRIFTOVER1VENSTRE", "UDSKRIFTOVER1CENTER", "UDSKRIFTOVER2VENSTRE", "UDSKRIFTOVER2CENTER",
                     "UDSKRIFTOVER3VENSTRE", "PAGEHEADER",          "BLANKLINIE"};
  // The user's definitions are made and saved in the user's settings: the program folder's
  // shipped ones are only read.
  std::string program = ProgramFolder();
  while (program.size() > 1 && program.back() == '/') program.pop_back();
  ShippedDir = FindFileNoCase(program + "/PrintDef");
  PrintDefDir = GetUserPrintDefFolder();
  if (!PlatformForceFolders(PrintDefDir)) PrintDefDir.clear();
  fPRPrnDf = std::make_unique<TPRLayoutStore>(session);
  fPRPrnDf->Store.BuildSectionDefs();

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  QMenu* fil = bar->addMenu("&Fil");
  miOpen = fil->addAction(QString::fromUtf8("&Åbn..."), QKeySequence("Ctrl+O"), this, [this] { miOpenClick(); });
  miCloseFile = fil->addAction("&Luk", this, [this] { miCloseFileClick(); });
  miNew = fil->addAction("&Opret", QKeySequence("Ctrl+N"), this, [this] { miNewClick(); });
  miSave = fil->addAction("&Gem", QKeySequence("Ctrl+S"), this, [this] { miSaveClick(); });
  miSaveAs = fil->addAction("G&em som...", this, [this] { miSaveAsClick(); });
  fil->addSeparator();
  miClose = fil->addAction("&Afslut", this, [this] { Close(); });
  QMenu* vis = bar->addMenu("Vi&s");
  miLineDef = vis->addAction("&Typografier", QKeySequence("Ctrl+T"), this, [this] { miLineDefClick(); });
  miShowWhat = vis->addAction("&Udskriftsektioner", this, [this] { pmShowWhatClick(); });
  vis->addSeparator();
  miExpandAll = vis->addAction("&Vis alle", this, [this] { miExpandAllClick(); });
  miCollapseAll = vis->addAction("&Skjul alle", this, [this] { miCollapseAllClick(); });
  miDataHandle = bar->addMenu(QString::fromUtf8("&Datahåndtering"));
  miMakeCopy = miDataHandle->addAction("&Opret kopi af udskriftstandard", this, [this] { miMakeCopyClick(); });
  miReadOnly = miDataHandle->addAction("&Skrivebeskyt udskriftstandard", this, [this] { pmReadOnlyClick(); });
  connect(miDataHandle, &QMenu::aboutToShow, this, [this] { miReadOnly->setVisible(Definition && !IsWriteProtected()); });
  for (QAction* a : fil->actions()) a->setShortcutContext(Qt::WindowShortcut);

  PopupMenu = new QMenu(this);
  pmShowWhat = PopupMenu->addAction("Udskriftsektioner", this, [this] { pmShowWhatClick(); });
  pmReadOnly = PopupMenu->addAction("Skrivebeskyt udskriftdefinition", this, [this] { pmReadOnlyClick(); });
  pmReadOnlySep = PopupMenu->addSeparator();
  pmCopySep = PopupMenu->addSeparator();
  miCopyBaseNode = PopupMenu->addAction("", this, [this] { miCopyBaseNodeClick(); });
  miCopyLastNode = PopupMenu->addAction("", this, [this] { miCopyLastNodeClick(); });
  miCopyLeaf = PopupMenu->addAction("", this, [this] { miCopyLeafClick(); });
  pmWhatsThisSep = PopupMenu->addSeparator();
  pmWhatsThis = PopupMenu->addAction("Hvad er det?", this, [this] {
    if (WhatsThisTopic == -1) return;
    ShowHelpTopic ? ShowHelpTopic(WhatsThisTopic) : (void)::ShowHelpPopup(WhatsThisTopic);
  });

  auto* split = new QSplitter(this);
  outer->addWidget(split, 1);
  DefOutl = new TCustOutLine(split);
  DefOutl->setObjectName("DefOutl");
  DefOutl->setMinimumWidth(220);
  DefOutl->OnClick = [this] {
    CommitPage();
    ShowSelectedNode();
  };
  DefOutl->OnExpand = [this](TCustOutLine*, int32_t i) { DefOutlExpand(i, true); };
  DefOutl->OnCollapse = [this](TCustOutLine*, int32_t i) { DefOutlExpand(i, false); };
  DefOutl->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    WhatsThisTopic = -1;
    DragFrom = b == Qt::LeftButton ? DefOutl->ItemAtPos(x, y) : 0;
  };
  DefOutl->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    const int32_t target = DefOutl->ItemAtPos(x, y);
    if (b == Qt::LeftButton && DragFrom > 0 && target > 0 && target != DragFrom) {
      DefOutl->SetSelectedItem(DragFrom);
      if (DefOutlDragOver(target)) DefOutlDragDrop(target);
    }
    DragFrom = 0;
  };
  split->addWidget(DefOutl);

  NB = new QStackedWidget(split);
  NB->setObjectName("NB");
  split->addWidget(NB);
  split->setStretchFactor(1, 1);
  split->setSizes({280, 480});
  DefaultPage = new QWidget(NB);
  DefaultPage->setObjectName("Default");
  NB->addWidget(DefaultPage);

  // The header page.
  HeaderPage = new QWidget(NB);
  HeaderPage->setObjectName("HeaderPage");
  {
    auto* col = new QVBoxLayout(HeaderPage);
    QGroupBox* g = Box(" Tekster ", "gbTekster1", HeaderPage);
    auto* grid = new QGridLayout(g);
    rbStandard1 = new QRadioButton("Standardtekster", g);
    rbOwn1 = new QRadioButton("Brugerdefinerede tekster", g);
    grid->addWidget(rbStandard1, 0, 0, 1, 2);
    grid->addWidget(rbOwn1, 1, 0, 1, 2);
    for (int k = 0; k < 5; ++k) {
      grid->addWidget(new QLabel(QString("Kolonne %1").arg(k + 1), g), 2 + k, 0);
      edKolonne[k] = new QLineEdit(g);
      edKolonne[k]->setObjectName(QString("edKolonne%1").arg(k + 1));
      grid->addWidget(edKolonne[k], 2 + k, 1);
    }
    col->addWidget(g);
    auto* row = new QHBoxLayout();
    lbLineDef1 = new QLabel("Typografi :", HeaderPage);
    cmbLineDef1 = new QComboBox(HeaderPage);
    cmbLineDef1->setObjectName("cmbLineDef1");
    row->addWidget(lbLineDef1);
    row->addWidget(cmbLineDef1, 1);
    col->addLayout(row);
    rgPrintMe1 = Box(" Udskrives ", "rgPrintMe1", HeaderPage);
    auto* pl = new QVBoxLayout(rgPrintMe1);
    rbPrintMe1[0] = Radio("Nej", rgPrintMe1, pl);
    rbPrintMe1[1] = Radio("Ja", rgPrintMe1, pl);
    rgPrintMe1->setVisible(false);
    rgPrintMe1->setEnabled(false);
    col->addWidget(rgPrintMe1);
    col->addStretch(1);
    connect(rbStandard1, &QRadioButton::clicked, this, [this] { SetTextsEnabled(false); });
    connect(rbOwn1, &QRadioButton::clicked, this, [this] { SetTextsEnabled(true); });
  }
  NB->addWidget(HeaderPage);

  BaseNodePage = new QWidget(NB);
  BaseNodePage->setObjectName("BaseNodePage");
  {
    auto* col = new QVBoxLayout(BaseNodePage);
    auto* panel = new QWidget(BaseNodePage);
    panel->setObjectName("pnBaseNode");
    col->addWidget(panel);
    BuildNodePage(Section, panel, lkSection);
  }
  NB->addWidget(BaseNodePage);

  LastNodePage = new QWidget(NB);
  LastNodePage->setObjectName("LastNodePage");
  {
    auto* col = new QVBoxLayout(LastNodePage);
    PageControl1 = new QTabWidget(LastNodePage);
    PageControl1->setObjectName("PageControl1");
    col->addWidget(PageControl1);
    auto* group = new QWidget(PageControl1);
    BuildNodePage(Group, group, lkGroup);
    PageControl1->addTab(group, "Gruppe");

    auto* advanced = new QWidget(PageControl1);
    auto* acol = new QVBoxLayout(advanced);
    const auto limitBox = [&](TLimitChoice& c, const char* caption, const char* name, const char* third) {
      QGroupBox* g = Box(caption, name, advanced);
      auto* grid = new QGridLayout(g);
      c.rbNo = new QRadioButton("Nej", g);
      c.rbYes = new QRadioButton("Ja", g);
      c.rbLimit = new QRadioButton(QString::fromUtf8(third), g);
      c.edLimit = new QLineEdit(g);
      c.edLimit->setFixedWidth(50);
      grid->addWidget(c.rbNo, 0, 0);
      grid->addWidget(c.rbYes, 1, 0);
      grid->addWidget(c.rbLimit, 2, 0);
      grid->addWidget(c.edLimit, 2, 1);
      for (QRadioButton* b : {c.rbNo, c.rbYes, c.rbLimit})
        connect(b, &QRadioButton::toggled, this, [&c] { c.edLimit->setEnabled(c.rbLimit->isChecked()); });
      acol->addWidget(g);
      return g;
    };
    limitBox(OnlySum, " Udskriv kun gruppens sum ", "gbOnlySum", "Ja - hvis ikke flere gruppelinier end :");
    QGroupBox* specBox = limitBox(SpecChoice, " Udskriv gruppen i specifikation ", "gbSpec", "Ja - hvis flere gruppelinier end* :");
    static_cast<QGridLayout*>(specBox->layout())
        ->addWidget(new QLabel("* Udskrives der specifikation, udskrives kun sum", specBox), 3, 0, 1, 2);
    acol->addStretch(1);
    PageControl1->addTab(advanced, "Gruppe - avanceret");

    auto* lines = new QWidget(PageControl1);
    auto* lcol = new QVBoxLayout(lines);
    QGroupBox* year = Box(" Indryk dette års tal ", "rgYearHvor4", lines);
    auto* yl = new QVBoxLayout(year);
    rbYearIndent[0] = Radio("Nej", year, yl);
    rbYearIndent[1] = Radio("Ja - hvis flere gruppelinier", year, yl);
    rbYearIndent[2] = Radio("Ja - altid", year, yl);
    lcol->addWidget(year);
    QGroupBox* texts = Box(" Tekster ", "rgTekster", lines);
    auto* tl = new QVBoxLayout(texts);
    rbTextKind[0] = Radio("Benyt kun indtastet tekst", texts, tl);
    rbTextKind[1] = Radio("Benyt gruppeoverskrift + indtastet tekst", texts, tl);
    rbTextKind[2] = Radio("Benyt kun gruppeoverskrift", texts, tl);
    rbTextKind[3] = Radio("Benyt gruppeoverskrift hvis tekst ikke er indtastet", texts, tl);
    lcol->addWidget(texts);
    QGroupBox* typo = Box(" Typografi", "gbLineDef3", lines);
    auto* gl = new QGridLayout(typo);
    cmbLineOther = new QComboBox(typo);
    cmbLineOther->setObjectName("cmbLineOther");
    cmbLineLast = new QComboBox(typo);
    cmbLineLast->setObjectName("cmbLineLast");
    gl->addWidget(new QLabel(QString::fromUtf8("Øvrige linier :"), typo), 0, 0);
    gl->addWidget(cmbLineOther, 0, 1);
    gl->addWidget(new QLabel("Sidste linie* :", typo), 1, 0);
    gl->addWidget(cmbLineLast, 1, 1);
    gl->addWidget(new QLabel(QString::fromUtf8("* Bruges kun hvis dette års tal er indrykket"), typo), 2, 0, 1, 2);
    lcol->addWidget(typo);
    lcol->addStretch(1);
    PageControl1->addTab(lines, "Gruppelinier");
  }
  NB->addWidget(LastNodePage);

  auto* bottom = new QWidget(this);
  bottom->setObjectName("Panel1");
  auto* bl = new QHBoxLayout(bottom);
  HelpBtn = new QPushButton(QString::fromUtf8("&Hjælp"), bottom);
  bl->addWidget(HelpBtn);
  bl->addStretch(1);
  OKBtn = new QPushButton("OK", bottom);
  CancelBtn = new QPushButton("Annuller", bottom);
  PrintBtn = new QPushButton("&Udskriv", bottom);
  PrintBtn->setObjectName("PrintBtn");
  ViewBtn = new QPushButton("&Vis udskrift", bottom);
  ViewBtn->setObjectName("ViewBtn");
  for (QPushButton* b : {OKBtn, CancelBtn, PrintBtn}) bl->addWidget(b);
  bl->addSpacing(4);
  bl->addWidget(ViewBtn);
  bl->setContentsMargins(8, 4, 8, 4);
  outer->addWidget(bottom);
  connect(OKBtn, &QPushButton::clicked, this, [this] { Close(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { Close(); });
  connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(1); });
  connect(ViewBtn, &QPushButton::clicked, this, [this] { PrintBtnClick(2); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    ShowHelpTopic ? ShowHelpTopic(HelpContext) : (void)::ShowHelpPopup(HelpContext);
  });

  // The pop-up menus: the codes on every text field, the editor's menu elsewhere.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(e, &QLineEdit::customContextMenuRequested, this, [this, e](const QPoint& at) {
      QMenu menu;
      KodePopupMenuPopup(menu, e);
      if (QAction* a = menu.exec(e->mapToGlobal(at))) KodePopupMenuItemClick(*e, a->text().toStdString());
    });
  }
  DefOutl->viewport()->installEventFilter(this);
  DefOutl->viewport()->setMouseTracking(true);
  DefOutl->installEventFilter(this);
  NB->installEventFilter(this);
  for (QWidget* w : NB->findChildren<QWidget*>())
    if (!qobject_cast<QLineEdit*>(w)) w->installEventFilter(this);
  SetWidth(860);
  SetHeight(640);
}

TfEditDef::~TfEditDef() = default;

void TfEditDef::BuildNodePage(TNodePage& p, QWidget* page, int kind) {
  const bool group = kind == lkGroup;
  const char* n = group ? "3" : "2";
  auto* col = new QVBoxLayout(page);
  p.rgPrintMe = Box(group ? " Gruppen udskrives " : " Sektionen udskrives ", group ? "rgPrintMe3" : "rgPrintMe2", page);
  auto* pl = new QVBoxLayout(p.rgPrintMe);
  p.rbPrintMe = {Radio("Nej", p.rgPrintMe, pl), Radio("Ja", p.rgPrintMe, pl),
                 Radio(group ? "Hvis der er gruppelinier i gruppen" : "Hvis linier i undergrupper udskrives", p.rgPrintMe,
                       pl)};
  col->addWidget(p.rgPrintMe);
  QGroupBox* texts = Box(" Overskrift og sumlinie ", (std::string("gbTekster") + n).c_str(), page);
  auto* grid = new QGridLayout(texts);
  p.rbStandard = new QRadioButton("Standardtekster", texts);
  p.rbOwn = new QRadioButton("Brugerdefinerede tekster", texts);
  p.cbHeading = new QCheckBox("Overskrift :", texts);
  p.cbSum = new QCheckBox("Sum :", texts);
  p.edHeading = new QLineEdit(texts);
  p.edSum = new QLineEdit(texts);
  p.cmbHeading = new QComboBox(texts);
  p.cmbSum = new QComboBox(texts);
  grid->addWidget(p.rbStandard, 0, 0, 1, 3);
  grid->addWidget(p.rbOwn, 1, 0, 1, 3);
  grid->addWidget(p.cbHeading, 2, 0);
  grid->addWidget(p.edHeading, 2, 1);
  grid->addWidget(p.cmbHeading, 2, 2);
  grid->addWidget(p.cbSum, 3, 0);
  grid->addWidget(p.edSum, 3, 1);
  grid->addWidget(p.cmbSum, 3, 2);
  grid->setColumnStretch(1, 1);
  for (QComboBox* c : {p.cmbHeading, p.cmbSum}) c->setMinimumWidth(150);
  for (QLineEdit* e : {p.edHeading, p.edSum}) e->setMinimumWidth(180);
  col->addWidget(texts);
  p.gbSumWhere = Box(" Summens placering ", (std::string("gbSumWhere") + n).c_str(), page);
  auto* sl = new QVBoxLayout(p.gbSumWhere);
  p.rbLast = Radio(QString::fromUtf8("På sidste linie").toUtf8().constData(), p.gbSumWhere, sl);
  p.rbOwnLine = Radio("På egen linie", p.gbSumWhere, sl);
  p.rbIndented = Radio("På egen linie - indrykket", p.gbSumWhere, sl);
  col->addWidget(p.gbSumWhere);
  QGroupBox* blank = Box(" Udskriv blank linie ", (std::string("gbBlankLine") + n).c_str(), page);
  auto* bl = new QVBoxLayout(blank);
  p.cbAfterHeading = new QCheckBox("Efter overskrift", blank);
  p.cbBeforeSum = new QCheckBox(QString::fromUtf8("Før sum"), blank);
  p.cbAfterSum = new QCheckBox("Efter sum", blank);
  for (QCheckBox* c : {p.cbAfterHeading, p.cbBeforeSum, p.cbAfterSum}) bl->addWidget(c);
  col->addWidget(blank);
  col->addStretch(1);
  TNodePage* pp = &p;
  connect(p.rbStandard, &QRadioButton::clicked, this, [this, pp] {
    auto* node = dynamic_cast<TBaseNodeObj*>(PageItem);
    pp->edHeading->setEnabled(false);
    pp->edSum->setEnabled(false);
    if (!node) return;
    pp->edHeading->setText(QString::fromStdString(node->GetDefaultText(0)));
    pp->edSum->setText(QString::fromStdString(node->GetDefaultText(1)));
  });
  connect(p.rbOwn, &QRadioButton::clicked, this, [this, pp] {
    auto* node = dynamic_cast<TBaseNodeObj*>(PageItem);
    pp->edHeading->setEnabled(true);
    pp->edSum->setEnabled(true);
    if (!node) return;
    pp->edHeading->setText(QString::fromStdString(node->GetTextAt(0)));
    pp->edSum->setText(QString::fromStdString(node->GetTextAt(1)));
  });
  connect(p.cbSum, &QCheckBox::toggled, this, [pp](bool on) { pp->gbSumWhere->setEnabled(on); });
}

void TfEditDef::FormShow() {
  TfTQSDICh::FormShow();
  HelpContext = GetHelpContextOfKind(cEditDefKind);
  if (auto* main = dynamic_cast<TMainForm*>(parentWidget())) SetHelpTagsOfKind(EntryFormsOf(*main), cEditDefKind);
  DefOutl->setFocus();
}

void TfEditDef::resizeEvent(QResizeEvent* e) { TfTQSDICh::resizeEvent(e); }

// ---- State ----

TLeafObj* TfEditDef::ItemAt(int32_t index) const {
  TOutlineNode* n = index > 0 ? DefOutl->GetItemNode(index) : nullptr;
  return n ? static_cast<TLeafObj*>(n->Data) : nullptr;
}

TLeafObj* TfEditDef::SelectedItem() const { return ItemAt(DefOutl->SelectedItem()); }

void TfEditDef::SelectItem(const TLeafObj* item) {
  const int32_t i = DefOutl->FindDataItem(item);
  if (i > 0) DefOutl->SetSelectedItem(i);
  ShowSelectedNode();
}

bool TfEditDef::IsWriteProtected() const { return Definition && Definition->ReadOnly; }

bool TfEditDef::IsChanged() const { return Definition && (!Snapshot || !Definition->IsEqual(Snapshot.get())); }

void TfEditDef::TakeSnapshot() {
  if (!Definition) return;
  std::unique_ptr<TObjBase> copy = Definition->CreateCopy();
  Snapshot.reset(static_cast<TRootNodeObj*>(copy.release()));
}

void TfEditDef::SetCaption(const std::string& file) {
  std::string caption = "Rediger udskriftstandard";
  if (!file.empty()) {
    caption += " Fil: " + file;
    if (IsWriteProtected()) caption += " (Skrivebeskyttet)";
  }
  TForm::SetCaption(caption);
}

void TfEditDef::Adopt(std::unique_ptr<TRootNodeObj> def) {
  PageItem = nullptr;
  Definition = std::move(def);
  // The code expansion of texts reaches the root: both links before use.
  Definition->LinkRoot(&fPRPrnDf->Context);
  Definition->LinkParents();
  Definition->LoadOptions();
  TakeSnapshot();
}

void TfEditDef::NewDefinition() {
  Adopt(std::make_unique<TRootNodeObj>());
  CurrentFile.clear();
  SetCaption("Ikke navngivet");
}

bool TfEditDef::OpenFile(const std::string& file) {
  std::unique_ptr<TRootNodeObj> root;
  bool read = false;
  try {
    read = ReadPrintDef(file, root) && root;
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) return false;
  Adopt(std::move(root));
  CurrentFile = file;
  SetCaption(BareName(file));
  return true;
}

void TfEditDef::OpenStartDefinition() {
  std::string name = "Standard.PR";
  if (TSetting* s = Session.Settings.FindSetting("EditTemplate"))
    if (auto* str = dynamic_cast<TStringSetting*>(s)) name = str->GetValue();
  const std::string bare = BareName(name);
  const std::string file = bare.empty() ? std::string() : PrintDefFileName(bare);
  if (!file.empty() && PlatformFileExists(file)) {
    if (!OpenFile(file)) {
      Definition.reset();
      Snapshot.reset();
      SetCaption();
    }
  } else {
    NewDefinition();
  }
  RebuildOutline();
  ShowSelectedNode();
}

void TfEditDef::SetTemplateSetting() {
  if (CurrentFile.empty()) return;
  if (TSetting* s = Session.Settings.FindSetting("EditTemplate"))
    if (auto* str = dynamic_cast<TStringSetting*>(s)) str->SetValue(BareName(CurrentFile));
}

bool TfEditDef::CloseDefinition() {
  if (!Definition) return true;
  if (IsChanged()) {
    if (!IsWriteProtected()) {
      const TModalResult a = Prompt().Ask("Udskriftstandarden er ikke gemt. Ønskes gemt?", TMsgKind::Confirmation,
                                          TMsgButtons::YesNoCancel, TModalResult::mrYes);
      if (a == TModalResult::mrCancel || a == TModalResult::mrNone) return false;
      if (a == TModalResult::mrYes) {
        miSaveClick();
        // A cancelled save dialog or a failed write keeps the edits the user asked to keep.
        if (IsChanged()) return false;
      }
    } else if (Prompt().Ask("Udskriftstandarden er skrivebeskyttet og kan ikke gemmes. Ønskes redigeringen afsluttet?",
                            TMsgKind::Confirmation, TMsgButtons::OkCancel, TModalResult::mrOk) != TModalResult::mrOk) {
      return false;
    }
  }
  SetTemplateSetting();
  CurrentFile.clear();
  PageItem = nullptr;
  Definition.reset();
  Snapshot.reset();
  RebuildOutline();
  ShowSelectedNode();
  return true;
}

void TfEditDef::RebuildOutline() {
  DefOutl->BeginUpdate();
  DefOutl->ClearItems();
  if (Definition) {
    TEditOutline outline(*DefOutl);
    Definition->BuildOutline(outline);
    Definition->ApplyExpanded(outline);
  }
  DefOutl->EndUpdate();
  if (DefOutl->ItemCount() > 0 && DefOutl->SelectedItem() <= 0) DefOutl->SetSelectedItem(1);
}

void TfEditDef::DefOutlExpand(int32_t index, bool expanded) {
  if (TLeafObj* item = ItemAt(index)) item->Expanded = expanded;
}

void TfEditDef::ShowSelectedNode() {
  const int32_t index = DefOutl->SelectedItem();
  TLeafObj* item = ItemAt(index);
  PageItem = item;
  if (!item || item->Kind > lkGroup) {
    NB->setCurrentWidget(DefaultPage);
    return;
  }
  switch (item->Kind) {
    case lkStatement:
      NB->setCurrentWidget(HeaderPage);
      ClearHeaderPage();
      ShowHeaderPage(index);
      break;
    case lkSection:
      NB->setCurrentWidget(BaseNodePage);
      ClearSectionPage();
      ShowSectionPage(index);
      break;
    default:
      NB->setCurrentWidget(LastNodePage);
      ClearGroupPage();
      ShowGroupPage(index);
      PageControl1->setCurrentIndex(0);
      break;
  }
}

void TfEditDef::FillChoice(QComboBox& box, const std::string& selected, bool groupLines) {
  box.clear();
  const std::vector<std::string> hidden = groupLines ? std::vector<std::string>{} : HiddenLineTypes;
  int at = -1;
  for (const std::string& n : TypographyChoices(fPRPrnDf->Store.SectionDefNames(), hidden)) {
    if (UpperStr(n) == UpperStr(selected)) at = box.count();
    box.addItem(QString::fromStdString(n));
  }
  box.setCurrentIndex(at);
}

namespace {

// A name the choice lacks stays as it is: storing an empty one would fail the item's next print.
void CommitChoice(const QComboBox& box, TLeafObj& item, int32_t index) {
  if (box.currentIndex() >= 0) SetLineName(item, index, box.currentText().toStdString());
}

}  // namespace

// ---- The header page ----

void TfEditDef::SetTextsEnabled(bool own) {
  auto* node = dynamic_cast<TBaseNodeObj*>(PageItem);
  const bool third = node && Definition && node == Definition->SpecObj3.get();
  for (int k = 0; k < 5; ++k) {
    QLineEdit* e = edKolonne[k];
    if (!own) {
      e->setEnabled(false);
      e->setText(node ? QString::fromStdString(node->GetDefaultText(k + 1)) : QString());
    } else if (third && k < 3) {
      e->setEnabled(false);
      e->clear();
    } else {
      e->setEnabled(true);
      e->setText(node ? QString::fromStdString(node->GetTextAt(k)) : QString());
    }
  }
}

void TfEditDef::ClearHeaderPage() {
  ClearRadios({rbStandard1, rbOwn1});
  ClearRadios({rbPrintMe1[0], rbPrintMe1[1]});
}

void TfEditDef::ShowHeaderPage(int32_t index) {
  auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index));
  if (!node) return;
  Check(node->OwnTexts ? rbOwn1 : rbStandard1, true);
  SetTextsEnabled(node->OwnTexts);
  // The third specification heading's first columns follow the second's.
  if (node->OwnTexts && node == Definition->SpecObj3.get())
    for (int k = 0; k < 3; ++k) edKolonne[k]->setText(QString::fromStdString(Definition->SpecObj2->GetTextAt(k)));
  FillChoice(*cmbLineDef1, LineName(*node, 0), false);
  CheckItem({rbPrintMe1[0], rbPrintMe1[1]}, node->PrintMode + 1);
  const bool shown = cmbLineDef1->currentIndex() >= 0;
  cmbLineDef1->setVisible(shown);
  lbLineDef1->setVisible(shown);
}

void TfEditDef::CommitHeader(int32_t index) {
  auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index));
  if (!node) return;
  node->OwnTexts = rbOwn1->isChecked();
  const bool third = node == Definition->SpecObj3.get();
  if (node->OwnTexts)
    for (int k = third ? 3 : 0; k < 5; ++k) node->SetTextAt(k, edKolonne[k]->text().toStdString());
  CommitChoice(*cmbLineDef1, *node, 0);
  const int printMe = CheckedOf({rbPrintMe1[0], rbPrintMe1[1]});
  if (printMe >= 0) node->PrintMode = printMe - 1;
}

// ---- The section and group pages ----

void TfEditDef::ClearNodePage(TNodePage& p) {
  ClearRadios({p.rbStandard, p.rbOwn, p.rbLast, p.rbOwnLine, p.rbIndented});
  ClearRadios(p.rbPrintMe);
  for (QCheckBox* c : {p.cbHeading, p.cbSum, p.cbAfterHeading, p.cbBeforeSum, p.cbAfterSum}) c->setChecked(false);
}

void TfEditDef::ShowNodePage(TNodePage& p, TBaseNodeObj& node, const std::vector<std::string>&) {
  Check(node.OwnTexts ? p.rbOwn : p.rbStandard, true);
  p.edHeading->setEnabled(node.OwnTexts);
  p.edSum->setEnabled(node.OwnTexts);
  p.edHeading->setText(QString::fromStdString(node.OwnTexts ? node.GetTextAt(0) : node.GetDefaultText(0)));
  p.edSum->setText(QString::fromStdString(node.OwnTexts ? node.GetTextAt(1) : node.GetDefaultText(1)));
  p.cbHeading->setChecked(node.NoHeading == 0);
  p.cbSum->setChecked(node.SumPlace >= 0);
  p.gbSumWhere->setEnabled(node.SumPlace >= 0);
  if (node.SumPlace == 1) Check(p.rbLast, true);
  else if (node.SumPlace == 0) Check(p.rbOwnLine, true);
  else if (node.SumPlace == 2) Check(p.rbIndented, true);
  FillChoice(*p.cmbHeading, LineName(node, 0), false);
  FillChoice(*p.cmbSum, LineName(node, 1), false);
  CheckItem(p.rbPrintMe, node.PrintMode + 1);
  p.cbAfterHeading->setChecked(node.BlankLines & blAfterHeading);
  p.cbBeforeSum->setChecked(node.BlankLines & blBeforeSum);
  p.cbAfterSum->setChecked(node.BlankLines & blAfterSum);
}

void TfEditDef::CommitNodePage(TNodePage& p, TBaseNodeObj& node) {
  node.OwnTexts = p.rbOwn->isChecked();
  node.NoHeading = p.cbHeading->isChecked() ? 0 : -1;
  if (node.OwnTexts) {
    node.SetTextAt(0, p.edHeading->text().toStdString());
    node.SetTextAt(1, p.edSum->text().toStdString());
  }
  if (!p.cbSum->isChecked()) node.SumPlace = -1;
  else node.SumPlace = p.rbLast->isChecked() ? 1 : p.rbIndented->isChecked() ? 2 : 0;
  CommitChoice(*p.cmbHeading, node, 0);
  CommitChoice(*p.cmbSum, node, 1);
  const int printMe = CheckedOf(p.rbPrintMe);
  if (printMe >= 0) node.PrintMode = printMe - 1;
  node.BlankLines = static_cast<uint8_t>((p.cbAfterHeading->isChecked() ? blAfterHeading : 0) |
                                         (p.cbBeforeSum->isChecked() ? blBeforeSum : 0) |
                                         (p.cbAfterSum->isChecked() ? blAfterSum : 0));
}

void TfEditDef::ClearSectionPage() { ClearNodePage(Section); }

void TfEditDef::ShowSectionPage(int32_t index) {
  if (auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index))) ShowNodePage(Section, *node, {});
}

void TfEditDef::CommitSection(int32_t index) {
  if (auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index))) CommitNodePage(Section, *node);
}

void TfEditDef::ClearGroupPage() {
  ClearNodePage(Group);
  for (TLimitChoice* c : {&OnlySum, &SpecChoice}) {
    ClearRadios({c->rbNo, c->rbYes, c->rbLimit});
    c->edLimit->setEnabled(false);
  }
  ClearRadios({rbTextKind[0], rbTextKind[1], rbTextKind[2], rbTextKind[3]});
}

namespace {

void ShowLimit(TfEditDef::TLimitChoice& c, int32_t limit) {
  Check(limit < 0 ? c.rbNo : limit == 0 ? c.rbYes : c.rbLimit, true);
  c.edLimit->setText(limit >= 1 ? QString::number(limit) : QString());
  c.edLimit->setEnabled(limit >= 1);
}

void CommitLimit(const TfEditDef::TLimitChoice& c, int32_t& limit) {
  if (c.rbNo->isChecked()) limit = -1;
  else if (c.rbYes->isChecked()) limit = 0;
  else if (c.rbLimit->isChecked()) limit = LimitOfField(*c.edLimit);
}

}  // namespace

void TfEditDef::ShowGroupPage(int32_t index) {
  auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index));
  if (!node) return;
  ShowNodePage(Group, *node, {});
  ShowLimit(OnlySum, node->OnlySumLimit);
  ShowLimit(SpecChoice, node->SpecLimit);
  if (TLeafObj* t = node->LineTemplate.get()) {
    CheckItem({rbYearIndent[0], rbYearIndent[1], rbYearIndent[2]}, t->YearIndent);
    CheckItem({rbTextKind[0], rbTextKind[1], rbTextKind[2], rbTextKind[3]}, t->TextKind);
    FillChoice(*cmbLineOther, LineName(*t, 0), true);
    FillChoice(*cmbLineLast, LineName(*t, 1), true);
  }
}

void TfEditDef::CommitGroup(int32_t index) {
  auto* node = dynamic_cast<TBaseNodeObj*>(ItemAt(index));
  if (!node) return;
  CommitNodePage(Group, *node);
  CommitLimit(OnlySum, node->OnlySumLimit);
  CommitLimit(SpecChoice, node->SpecLimit);
  if (TLeafObj* t = node->LineTemplate.get()) {
    const int kind = CheckedOf({rbTextKind[0], rbTextKind[1], rbTextKind[2], rbTextKind[3]});
    if (kind >= 0) t->TextKind = kind;
    const int year = CheckedOf({rbYearIndent[0], rbYearIndent[1], rbYearIndent[2]});
    if (year >= 0) t->YearIndent = year;
    CommitChoice(*cmbLineOther, *t, 0);
    CommitChoice(*cmbLineLast, *t, 1);
  }
}

void TfEditDef::CommitPage() {
  if (!Definition || !PageItem) return;
  const int32_t index = DefOutl->FindDataItem(PageItem);
  if (index <= 0) return;
  QWidget* page = NB->currentWidget();
  if (page == HeaderPage) CommitHeader(index);
  else if (page == BaseNodePage) CommitSection(index);
  else if (page == LastNodePage) CommitGroup(index);
}

// ---- Files ----

std::string TfEditDef::ChooseOpenFile() {
  if (AskOpenFile) return AskOpenFile(PrintDefDir);
  // The user's folder first, and the shipped definitions one click away.
  // On the heap: the window may be freed under it (the module's end), and the dialog with it.
  auto* dlg = new QFileDialog(this, QString::fromUtf8("Åbn udskriftstandard"), QString::fromStdString(PrintDefDir),
                              QString::fromUtf8(cFilter));
  dlg->setFileMode(QFileDialog::ExistingFile);
  QList<QUrl> places;
  for (const std::string& folder : {PrintDefDir, ShippedDir})
    if (!folder.empty()) places.push_back(QUrl::fromLocalFile(QString::fromStdString(folder)));
  dlg->setSidebarUrls(places);
  return RunFileDialog(dlg);
}

std::string TfEditDef::UserFileFor(const std::string& file) const {
  std::error_code ec;
  if (file.empty() || ShippedDir.empty() || PrintDefDir.empty() ||
      !fs::equivalent(fs::path(file).parent_path(), ShippedDir, ec))
    return file;
  return PrintDefDir + "/" + BareName(file);
}

std::string TfEditDef::ChooseSaveFile(const std::string& name) {
  for (;;) {
    std::string file;
    if (AskSaveFile) {
      file = AskSaveFile(PrintDefDir, name);
    } else {
      auto* dlg = new QFileDialog(this, "Gem udskriftstandard", QString::fromStdString(PrintDefDir),
                                  QString::fromUtf8(cFilter));
      dlg->setAcceptMode(QFileDialog::AcceptSave);
      dlg->setDefaultSuffix("PR");
      if (!name.empty()) dlg->selectFile(QString::fromStdString(name));
      file = RunFileDialog(dlg);
    }
    if (file.empty()) return {};
    file = UserFileFor(file);
    std::error_code ec;
    const bool protectedFile =
        fs::exists(file, ec) && (fs::status(file, ec).permissions() & fs::perms::owner_write) == fs::perms::none;
    if (!protectedFile) return file;
    ShowError("Filen " + BareName(file) + " er skrivebeskyttet og kan ikke overskrives. Vælg et andet navn.");
    if (AskSaveFile) return {};
  }
}

namespace {

// The write routine tells its own failure; one of creating the file is told here.
bool WriteDefinition(const std::string& file, const TRootNodeObj& def) {
  try {
    return WritePrintDef(file, def);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

}  // namespace

bool TfEditDef::WriteTo(const std::string& file) {
  const bool written = WriteDefinition(file, *Definition);
  if (written) TakeSnapshot();
  return written;
}

void TfEditDef::miOpenClick() {
  CommitPage();
  const std::string file = ChooseOpenFile();
  if (file.empty() || !CloseDefinition()) return;
  if (!OpenFile(file)) {
    Definition.reset();
    Snapshot.reset();
    CurrentFile.clear();
    SetCaption();
    Prompt().Message("Fejl : Kunne ikke åbne filen : " + file, TMsgKind::Error);
  }
  RebuildOutline();
  ShowSelectedNode();
}

void TfEditDef::miCloseFileClick() {
  CommitPage();
  if (CloseDefinition()) SetCaption();
  ShowSelectedNode();
}

void TfEditDef::miNewClick() {
  CommitPage();
  if (!CloseDefinition()) return;
  NewDefinition();
  RebuildOutline();
  ShowSelectedNode();
}

void TfEditDef::miSaveClick() {
  CommitPage();
  if (!Definition || IsWriteProtected()) return;
  if (!CurrentFile.empty()) {
    // A shipped definition saved becomes the user's own of that name.
    const std::string file = UserFileFor(CurrentFile);
    if (!WriteTo(file) || file == CurrentFile) return;
    CurrentFile = file;
    SetCaption(BareName(file));
    return;
  }
  SaveUnder("");
}

void TfEditDef::miSaveAsClick() {
  CommitPage();
  if (!Definition || IsWriteProtected()) return;
  SaveUnder(BareName(CurrentFile));
}

void TfEditDef::SaveUnder(const std::string& name) {
  const std::string file = ChooseSaveFile(name);
  if (file.empty() || !WriteTo(file)) return;
  CurrentFile = file;
  SetCaption(BareName(file));
}

void TfEditDef::pmReadOnlyClick() {
  CommitPage();
  if (!Definition || IsWriteProtected()) return;
  if (!AskYesNo("Ønskes udskriftstandarden skrivebeskyttet?\rDet vil ikke være muligt at gemme yderligere ændringer "
                "til standarden.\rDet er dog muligt at oprette en kopi af en skrivebeskyttet standard"))
    return;
  Definition->ReadOnly = true;
  std::string file = UserFileFor(CurrentFile);
  if (file.empty()) file = ChooseSaveFile("");
  if (file.empty() || !WriteTo(file)) {
    Definition->ReadOnly = false;
    return;
  }
  std::error_code ec;
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  CurrentFile = file;
  SetCaption(BareName(file));
}

void TfEditDef::miMakeCopyClick() {
  CommitPage();
  if (!Definition) return;
  std::unique_ptr<TObjBase> made = Definition->CreateCopy();
  auto* copy = static_cast<TRootNodeObj*>(made.get());
  copy->ReadOnly = false;
  const std::string file = ChooseSaveFile("");
  if (file.empty()) return;
  if (!WriteDefinition(file, *copy) || !AskYesNo("Ønskes kopien åbnet nu?") || !CloseDefinition()) return;
  if (!OpenFile(file)) Prompt().Message("Fejl : Kunne ikke åbne filen : " + file, TMsgKind::Error);
  RebuildOutline();
  ShowSelectedNode();
}

namespace {

// "Vis alle" and "Skjul alle": every statement item's expanded state, then the outline anew.
void SetOutlineExpanded(TfEditDef& e, bool on) {
  e.CommitPage();
  if (!e.Definition) return;
  for (TLeafObj* s : {static_cast<TLeafObj*>(e.Definition->IndOpg.get()), static_cast<TLeafObj*>(e.Definition->ForOpg.get()),
                      static_cast<TLeafObj*>(e.Definition->KapFor.get())})
    SetAllExpanded(*s, on);
  e.RebuildOutline();
  e.ShowSelectedNode();
}

}  // namespace

void TfEditDef::miExpandAllClick() { SetOutlineExpanded(*this, true); }
void TfEditDef::miCollapseAllClick() { SetOutlineExpanded(*this, false); }

void TfEditDef::pmShowWhatClick() {
  CommitPage();
  if (!Definition) return;
  // On the heap: the editor may be freed under it (the module's end), and the choice with it.
  auto* dlg = CreateForm<TfVisDef>(this);
  dlg->SetShown(!Definition->HideIndOpg, !Definition->HideForOpg, !Definition->HideKapFor);
  const std::function<TModalResult(TfVisDef&)> run = RunVisDef;
  bool taken = false;
  RunHeapDialogBy(
      dlg, [&run](TfVisDef& d) { return run ? run(d) : d.ShowModal(); },
      [&](TfVisDef& d, TModalResult answer) {
        if (answer != TModalResult::mrOk) return;
        Definition->HideIndOpg = !d.ShowIndkomst();
        Definition->HideForOpg = !d.ShowFormue();
        Definition->HideKapFor = !d.ShowKapital();
        taken = true;
      });
  if (!taken) return;
  RebuildOutline();
  ShowSelectedNode();
}

void TfEditDef::miLineDefClick() {
  CommitPage();
  Tfsection sample(Printer, fPRPrnDf->Store);
  if (RunSample) {
    sample.BuildSample();
    RunSample(sample);
  } else {
    sample.PrintSample();
  }
}

void TfEditDef::PrintBtnClick(uint8_t route) {
  if (!Definition) return;
  CommitPage();
  if (Definition->HideIndOpg && Definition->HideForOpg && Definition->HideKapFor) return;
  std::unique_ptr<TSkPrRecord> result = RequestSkatteberegning ? RequestSkatteberegning() : nullptr;
  if (!result) return;
  std::unique_ptr<TObjBase> made = Definition->CreateCopy();
  std::unique_ptr<TRootNodeObj> copy(static_cast<TRootNodeObj*>(made.release()));
  uint8_t first = 1, last = 2;
  GetPersonRange(Session, 0, first, last);
  const uint8_t person = first == 1 ? 1 : 2;
  // The store is built anew: the fonts may have changed since the editor opened.
  fPRPrnDf->Store.BuildSectionDefs();
  TfUdFinal out(Session, *fPRPrnDf, Printer, SettingsFolder, true);
  if (!out.BuildDefinitionDocument(*copy, person, *result)) return;
  RunOutput ? RunOutput(out, route) : (void)out.Output(route);
}

void TfEditDef::miCopyBaseNodeClick() {
  if (auto* n = dynamic_cast<TBaseNodeObj*>(SelectedItem())) CopyToSiblings(*n, TCopyKind::Section);
}
void TfEditDef::miCopyLastNodeClick() {
  if (auto* n = dynamic_cast<TBaseNodeObj*>(SelectedItem())) CopyToSiblings(*n, TCopyKind::Group);
}
void TfEditDef::miCopyLeafClick() {
  if (auto* n = dynamic_cast<TBaseNodeObj*>(SelectedItem())) CopyToSiblings(*n, TCopyKind::GroupLine);
}

void TfEditDef::PopupMenuPopup(QWidget* control) {
  CommitPage();
  const bool protectable = Definition && !IsWriteProtected();
  pmReadOnly->setVisible(protectable);
  pmReadOnlySep->setVisible(protectable);
  TLeafObj* item = SelectedItem();
  const uint8_t kind = item ? item->Kind : uint8_t(lkLine);
  const std::string parent = item && item->Parent ? item->Parent->GetDefaultText(0) : std::string();
  pmCopySep->setVisible(kind == lkSection || kind == lkGroup);
  miCopyBaseNode->setVisible(kind == lkSection || kind == lkGroup);
  miCopyLastNode->setVisible(false);
  miCopyLeaf->setVisible(kind == lkGroup);
  // One item copies a section's definition, another a group's; both read the same.
  miCopyBaseNode->setText(QString::fromStdString("Kopier gruppedefinition til alle grupper i " + parent));
  miCopyLeaf->setText(QString::fromStdString("Kopier gruppeliniedefinition til alle grupper i " + parent));
  if (kind == lkGroup) {
    miCopyBaseNode->setVisible(false);
    miCopyLastNode->setVisible(true);
    miCopyLastNode->setText(miCopyBaseNode->text());
  }
  const auto helpKind = [this](QWidget* w) {
    return qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w) || qobject_cast<QTabWidget*>(w) || w == NB || w->objectName() == "pnBaseNode";
  };
  if (control && helpKind(control)) {
    long topic = control->property("Tag").toLongLong();
    if (topic == 0 && control->parentWidget()) topic = control->parentWidget()->property("Tag").toLongLong();
    WhatsThisTopic = topic;
  }
  pmWhatsThis->setVisible(WhatsThisTopic != -1);
  pmWhatsThisSep->setVisible(WhatsThisTopic != -1);
}

void TfEditDef::KodePopupMenuPopup(QMenu& menu, QLineEdit* field) {
  menu.clear();
  if (!field) return;
  TKodeParser parser;
  TRootNodeObj::FillKodeParser(1, parser, fPRPrnDf->Context.KodeKilde);
  TKodeList& list = parser.Koder();
  for (int32_t i = 0; i < list.GetCount(); ++i) menu.addAction(QString::fromStdString(list.GetKode(i)->GetName()));
}

void TfEditDef::KodePopupMenuItemClick(QLineEdit& field, const std::string& name) {
  TKodeParser parser;
  TRootNodeObj::FillKodeParser(1, parser, fPRPrnDf->Context.KodeKilde);
  field.setText(field.text() + QString::fromStdString(parser.FindKodeText(name)));
  field.setCursorPosition(field.text().size());
}

bool TfEditDef::DefOutlDragOver(int32_t targetIndex) const {
  TLeafObj* dragged = SelectedItem();
  TLeafObj* target = ItemAt(targetIndex);
  return dragged && target && target->Parent && target->Parent == dragged->Parent;
}

void TfEditDef::DefOutlDragDrop(int32_t targetIndex) {
  TLeafObj* dragged = SelectedItem();
  TLeafObj* target = ItemAt(targetIndex);
  if (!dragged || !target || !DefOutlDragOver(targetIndex)) return;
  CommitPage();
  if (!MoveSibling(*dragged, *target)) return;
  RebuildOutline();
  // The moved entry, not whatever now stands at the target's old row (a descendant, for a
  // node with children).
  SelectItem(dragged);
}

bool TfEditDef::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && !qobject_cast<QLineEdit*>(w)) {
      if (w == DefOutl->viewport()) w = DefOutl;
      PopupMenuPopup(w);
      PopupMenu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  if (event->type() == QEvent::MouseMove && watched == DefOutl->viewport()) WhatsThisTopic = -1;
  // Moving through the outline by key shows the new entry's page as a click does.
  if (event->type() == QEvent::KeyRelease && watched == DefOutl && SelectedItem() != PageItem) {
    CommitPage();
    ShowSelectedNode();
  }
  return TfTQSDICh::eventFilter(watched, event);
}

void TfEditDef::FormClose(TCloseAction& action) {
  CommitPage();
  if (!CloseDefinition()) action = TCloseAction::caNone;
}

// ---- The main window ----

void ShowEditDef(TMainForm& form) {
  auto* editor = CreateForm<TfEditDef>(&form, form.PR, TQPrinter(), form.SettingsFolder);
  editor->setWindowFlag(Qt::Window);
  editor->RequestSkatteberegning = [&form] { return form.RequestSkatteberegning(); };
  editor->OpenStartDefinition();
  form.SetOpenForm(cEditDefKind, editor);
  // Gone with the main window (the module's end): nothing of the main window is left to tell.
  if (!RunHeapDialog(editor, [](TfEditDef&, TModalResult) {})) return;
  form.SetOpenForm(cEditDefKind, nullptr);
}

void RegisterEditDef() { PRVinduesFabrikker().Dialoger["miRedigerUdskriftstandard"] = ShowEditDef; }
