#include "kit/printer/prthefodlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

namespace {

QColor Farve(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont CelleFont(const TFontDesc& f, const QFont& basis) {
  QFont font = basis;
  font.setFamily(QString::fromStdString(f.Name));
  font.setBold(f.Style & TFontDesc::fsBold);
  font.setItalic(f.Style & TFontDesc::fsItalic);
  font.setUnderline(f.Style & TFontDesc::fsUnderline);
  font.setStrikeOut(f.Style & TFontDesc::fsStrikeOut);
  return font;
}

void TegnRammer(QPainter& p, const QRect& r, const std::array<TFrameLine, 4>& rammer, const QColor& baggrund) {
  const int w = r.width(), h = r.height();
  auto linje = [&](int side, int x1, int y1, int x2, int y2) {
    p.setPen(QPen(rammer[side].Show ? Qt::black : baggrund, 1));
    p.drawLine(r.left() + x1, r.top() + y1, r.left() + x2, r.top() + y2);
  };
  linje(fl_Left, 0, 0, 0, h);
  linje(fl_Right, w - 1, 0, w - 1, h);
  linje(fl_Top, 0, 0, w, 0);
  linje(fl_Bottom, 0, h - 1, w, h - 1);
}

// Draws a definition cell: its shade (for a single selection), its text in its face and
// style (not its size) and its frame lines.
class TCelleTegner : public QStyledItemDelegate {
public:
  TCelleTegner(THeaderFooterEditor& editor, int page, QObject* parent)
      : QStyledItemDelegate(parent), Editor(editor), Page(page) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TPrtCell& cell = Editor.CellAt(Page, index.column() + 1, index.row() + 1);
    const QRect r = option.rect;
    const bool valgt = option.state & QStyle::State_Selected;
    const bool enkelt = Page != Editor.Page || !Editor.MultiSelect();
    QColor baggrund = Farve(GreyShadeColor(cell.ShadesPct));
    if (!enkelt && valgt) baggrund = option.palette.color(QPalette::Highlight);
    p->save();
    p->fillRect(r, baggrund);
    p->setClipRect(r);
    p->setFont(CelleFont(cell.Font, option.font));
    const QString tekst = QString::fromStdString(cell.Text);
    const int bredde = p->fontMetrics().horizontalAdvance(tekst);
    int x = r.left() + 2;
    if (cell.Adjustment == 1) x = r.right() - bredde - 2;
    else if (cell.Adjustment == 2) x = (r.left() + r.right() - bredde) / 2;
    p->setPen(Qt::black);
    p->drawText(x, r.top() + 5 + p->fontMetrics().ascent(), tekst);
    TegnRammer(*p, r, cell.FrameArr, baggrund);
    p->restore();
  }

private:
  THeaderFooterEditor& Editor;
  int Page;
};

// The frame dialog's example: the ticked sides in black.
class TRammeEksempel : public QWidget {
public:
  TRammeEksempel(TfFrame& frame, QWidget* parent) : QWidget(parent), Frame(frame) { setMinimumSize(220, 60); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor baggrund = palette().color(QPalette::Window);
    p.fillRect(rect(), baggrund);
    TegnRammer(p, rect(), Frame.GetFrames(), baggrund);
    p.setPen(Qt::black);
    p.drawText(2, 2 + p.fontMetrics().ascent(), QString("Dette er et eksempel"));
  }

private:
  TfFrame& Frame;
};

QWidget* Knapraekke(QWidget* parent, TTQBmpBtn*& ok, TTQBmpBtn*& cancel, TTQBmpBtn*& help) {
  auto* panel = new QWidget(parent);
  AddOkCancelHelp(panel, ok, cancel, help);
  ok->setText("&OK");
  cancel->setText("&Annuller");
  help->setText("&Hjælp");
  return panel;
}

}  // namespace

// ---- TfFrame ----

TfFrame::TfFrame(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fFrame");
  SetCaption("Definition af ramme");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const char* titler[4] = {" Venstre rammelinie ", " Højre rammelinie ", " Top rammelinie ", " Bund rammelinie "};
  const char* cbNavne[4] = {"CbLeft", "CbRight", "CbTop", "CbBottom"};
  const char* opfNavne[4] = {"OpfLeft", "OpfRight", "OpfTop", "OpfBottom"};
  for (int i = 0; i < 4; ++i) {
    auto* g = new QGroupBox(QString::fromUtf8(titler[i]), this);
    auto* l = new QHBoxLayout(g);
    Cb[i] = new QCheckBox("Vis rammelinie", g);
    Cb[i]->setObjectName(cbNavne[i]);
    Opf[i] = new QSpinBox(g);
    Opf[i]->setObjectName(opfNavne[i]);
    Opf[i]->setRange(1, 10);
    l->addWidget(Cb[i]);
    l->addWidget(new QLabel("Bredde", g));
    l->addWidget(Opf[i]);
    grid->addWidget(g, i / 2, i % 2);
  }
  top->addLayout(grid);
  auto* eks = new QGroupBox(" Eksempel ", this);
  auto* el = new QVBoxLayout(eks);
  el->addWidget(new QLabel(QString::fromUtf8("Bemærk: Bredden vises ikke på eksemplet"), eks));
  PbEks = new TRammeEksempel(*this, eks);
  PbEks->setObjectName("PbEks");
  el->addWidget(PbEks);
  top->addWidget(eks);
  top->addWidget(Knapraekke(this, BtnOk, BtnCancel, BtnHelp));
  for (QCheckBox* c : Cb) connect(c, &QCheckBox::toggled, this, [this] { PbEks->repaint(); });
  const QSize behov = top->sizeHint();
  SetBounds(0, 0, std::max(440, behov.width()), std::max(300, behov.height()));
}

void TfFrame::SetFrames(const std::array<TFrameLine, 4>& frames) {
  for (int i = 0; i < 4; ++i) {
    Cb[i]->setChecked(frames[i].Show);
    Opf[i]->setValue(frames[i].LineWidth);
  }
}

std::array<TFrameLine, 4> TfFrame::GetFrames() const {
  std::array<TFrameLine, 4> f{};
  for (int i = 0; i < 4; ++i) f[i] = {Cb[i]->isChecked(), Opf[i]->value()};
  return f;
}

// ---- TfPrintCodes ----

TfPrintCodes::TfPrintCodes(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fPrintCodes");
  SetCaption("Udskriftskoder");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* top = new QVBoxLayout(this);
  top->addWidget(new QLabel("Tekst / kode", this));
  LbPrtCodes = new QListWidget(this);
  LbPrtCodes->setObjectName("LbPrtCodes");
  top->addWidget(LbPrtCodes);
  top->addWidget(Knapraekke(this, BtnOk, BtnCancel, BtnHelp));
  connect(LbPrtCodes, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  SetBounds(0, 0, 300, 360);
}

void TfPrintCodes::FormClose(TCloseAction& action) {
  TfOIBaseDialog::FormClose(action);
  if (ModalResult() == TModalResult::mrOk && LbPrtCodes->currentItem() && LbPrtCodes->currentItem()->isSelected())
    SelectedCode = LbPrtCodes->currentItem()->text().toStdString();
}

// ---- TfHeaderFooterDlg ----

TfHeaderFooterDlg::TfHeaderFooterDlg(TPrintDlg& dlg, QWidget* owner) : TfOIBaseDialog(owner), Editor(dlg) {
  SetName("fHeaderFooterDlg");
  SetCaption(dlg.DialogCaption);
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = dlg.HelpContext;
  RunFontDialog = [this](QFont& font) {
    bool ok = false;
    font = QFontDialog::getFont(&ok, font, this);
    return ok;
  };

  PopupMenu = new QMenu(this);
  auto* top = new QVBoxLayout(this);
  OnbPages = new QTabWidget(this);
  OnbPages->setObjectName("OnbPages");
  top->addWidget(OnbPages);
  BuildTab(0);
  BuildTab(1);

  // Only a header places its top left cell in the margin.
  Panel8 = new QWidget(this);
  Panel8->setObjectName("Panel8");
  auto* pl = new QHBoxLayout(Panel8);
  cbHeaderMargin = new QCheckBox(QString::fromUtf8("Placer øverste venstre felt i margin"), Panel8);
  cbHeaderMargin->setObjectName("cbHeaderMargin");
  cbHeaderMargin->setProperty("HelpContext", 4525);
  pl->addWidget(cbHeaderMargin);
  static_cast<QVBoxLayout*>(Tab[0].Page->layout())->addWidget(Panel8);
  const bool fod = dynamic_cast<TPrintFooterDlg*>(&dlg) != nullptr;
  Panel8->setVisible(!fod);
  connect(cbHeaderMargin, &QCheckBox::toggled, this, [this](bool on) { Editor.Dlg.Margin = on; });

  auto* bund = new QHBoxLayout;
  BtnOk = new TTQBmpBtn(TTQBmpBtn::bkOK, "&OK", this);
  BtnOk->setObjectName("BtnOk");
  BtnCancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "&Annuller", this);
  BtnCancel->setObjectName("BtnCancel");
  Button1 = new TTQBmpBtn(TTQBmpBtn::bkHelp, "&Hjælp", this);
  Button1->setObjectName("Button1");
  bund->addStretch();
  for (TTQBmpBtn* b : {BtnOk, BtnCancel, Button1}) bund->addWidget(b);
  top->addLayout(bund);

  auto punkt = [this](const QString& tekst, auto handling) {
    connect(PopupMenu->addAction(tekst), &QAction::triggered, this, handling);
  };
  punkt("Tekst", [this] { Current().OpfText->setFocus(); });
  punkt("Bredde", [this] { Current().OpfWidth->setFocus(); });
  punkt("Skygger", [this] { Current().OpfShades->setFocus(); });
  punkt("Justering", [this] { Current().CbAdjustment->setFocus(); });
  for (auto [navn, boks] : {std::pair{"Orddeling", &TTab::CbWrap}, std::pair{"Ordklip", &TTab::CbClip},
                            std::pair{"Autobredde", &TTab::CbAutoWidth}}) {
    QAction* a = PopupMenu->addAction(navn);
    a->setObjectName(QString("mi") + navn);
    a->setCheckable(true);
    QCheckBox* TTab::*b = boks;
    connect(a, &QAction::triggered, this, [this, b](bool on) { (Current().*b)->setChecked(on); });
  }
  PopupMenu->addSeparator();
  punkt("Ramme", [this] { BtnFrameClick(); });
  punkt("Koder", [this] { BtnCodesClick(); });
  PopupMenu->addSeparator();
  punkt(QString::fromUtf8("Vælg skrifttype"), [this] { BtnFontsClick(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu->popup(mapToGlobal(p)); });

  connect(OnbPages, &QTabWidget::currentChanged, this, [this](int page) {
    Editor.Page = page;
    ShowCell();
  });
  // Wide and tall enough for what the pages hold: the grid keeps its size, so a narrower window
  // would lay the line boxes over its last column.
  const QSize min = minimumSizeHint();
  SetBounds(0, 0, std::max(520, min.width()), std::max(fod ? 430 : 460, min.height()));
}

TfHeaderFooterDlg::~TfHeaderFooterDlg() = default;

void TfHeaderFooterDlg::BuildTab(int page) {
  TTab& t = Tab[page];
  const std::string n = page == 0 ? "P1" : "P2";
  auto navn = [&n](QObject* o, const char* stamme) { o->setObjectName(QString(stamme) + QString::fromStdString(n)); };
  t.Page = new QWidget(OnbPages);
  t.Page->setObjectName(page == 0 ? "Page1" : "Page2");
  OnbPages->addTab(t.Page, QString::fromStdString(page == 0 ? Editor.Dlg.Text_PageOne : Editor.Dlg.Text_RemainingPage));
  auto* v = new QVBoxLayout(t.Page);

  auto* gridRaekke = new QHBoxLayout;
  t.SgPrtCells = new QTableWidget(3, 3, t.Page);
  navn(t.SgPrtCells, "SgPrtCells");
  t.SgPrtCells->setHorizontalHeaderLabels({"Kolonne 1", "Kolonne 2", "Kolonne 3"});
  t.SgPrtCells->setVerticalHeaderLabels({"Linie 1", "Linie 2", "Linie 3"});
  t.SgPrtCells->verticalHeader()->setFixedWidth(50);
  const int bredder[3] = {97, 148, 91};
  for (int c = 0; c < 3; ++c) t.SgPrtCells->setColumnWidth(c, bredder[c]);
  t.SgPrtCells->setSelectionMode(QAbstractItemView::ContiguousSelection);
  t.SgPrtCells->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t.SgPrtCells->setItemDelegate(new TCelleTegner(Editor, page, t.SgPrtCells));
  t.SgPrtCells->setProperty("HelpContext", 4523);
  t.SgPrtCells->setFixedSize(50 + 97 + 148 + 91 + 4, t.SgPrtCells->horizontalHeader()->sizeHint().height() + 3 * 30 + 4);
  for (int r = 0; r < 3; ++r) t.SgPrtCells->setRowHeight(r, 30);
  gridRaekke->addWidget(t.SgPrtCells);
  auto* linjer = new QGroupBox("Vis linie", t.Page);
  linjer->setProperty("HelpContext", 4524);
  auto* ll = new QVBoxLayout(linjer);
  for (int i = 0; i < 3; ++i) {
    t.CbLine[i] = new QCheckBox(page == 0 ? "<" : "", linjer);
    t.CbLine[i]->setObjectName(QString("CbLine%1").arg(i + 1) + QString::fromStdString(n));
    ll->addWidget(t.CbLine[i]);
    connect(t.CbLine[i], &QCheckBox::toggled, this, [this, page, i](bool on) { Editor.Lines(page)[i] = on; });
  }
  gridRaekke->addWidget(linjer);
  if (page == 0) {
    BtnCopy = new TTQBmpBtn(TTQBmpBtn::bkCustom, "Kopier &forside", t.Page);
    BtnCopy->setObjectName("BtnCopy");
    BtnCopy->setProperty("HelpContext", 4512);
    gridRaekke->addWidget(BtnCopy, 0, Qt::AlignTop);
    connect(BtnCopy, &QPushButton::clicked, this, [this] { BtnCopyClick(); });
  }
  v->addLayout(gridRaekke);

  auto* felter = new QGridLayout;
  t.OpfText = new QLineEdit(t.Page);
  navn(t.OpfText, "OpfText");
  t.OpfText->setMaxLength(static_cast<int>(cMaxCellText));
  t.OpfWidth = new QDoubleSpinBox(t.Page);
  navn(t.OpfWidth, "OpfWidth");
  t.OpfWidth->setDecimals(2);
  t.OpfWidth->setRange(0, 99.99);
  t.OpfShades = new QSpinBox(t.Page);
  navn(t.OpfShades, "OpfShades");
  t.OpfShades->setRange(0, 100);
  t.PnlColor = new QFrame(t.Page);
  navn(t.PnlColor, "PnlColor");
  t.PnlColor->setFrameShape(QFrame::Box);
  t.PnlColor->setFixedSize(40, 20);
  t.PnlColor->setAutoFillBackground(true);
  t.CbAdjustment = new QComboBox(t.Page);
  navn(t.CbAdjustment, "CbAdjustment");
  for (const char* a : AdjustmentTexts) t.CbAdjustment->addItem(QString::fromUtf8(a));
  t.CbAdjustment->setCurrentIndex(0);
  t.CbWrap = new QCheckBox("Orddeling", t.Page);
  navn(t.CbWrap, "CbWrap");
  t.CbClip = new QCheckBox("Ordklip", t.Page);
  navn(t.CbClip, "CbClip");
  t.CbAutoWidth = new QCheckBox("Autobredde", t.Page);
  navn(t.CbAutoWidth, "CbAutoWidth");
  t.BtnFrame = new TTQBmpBtn(TTQBmpBtn::bkCustom, "&Rammer", t.Page);
  navn(t.BtnFrame, "BtnFrame");
  t.BtnCodes = new TTQBmpBtn(TTQBmpBtn::bkCustom, "&Koder", t.Page);
  navn(t.BtnCodes, "BtnCodes");
  felter->addWidget(new QLabel("Tekst", t.Page), 0, 0);
  felter->addWidget(t.OpfText, 0, 1, 1, 4);
  felter->addWidget(t.BtnCodes, 0, 5);
  felter->addWidget(new QLabel("Bredde", t.Page), 1, 0);
  felter->addWidget(t.OpfWidth, 1, 1);
  felter->addWidget(new QLabel("i cm", t.Page), 1, 2);
  felter->addWidget(new QLabel("Justering", t.Page), 1, 3);
  felter->addWidget(t.CbAdjustment, 1, 4);
  felter->addWidget(t.BtnFrame, 1, 5);
  felter->addWidget(new QLabel("Skygger", t.Page), 2, 0);
  felter->addWidget(t.OpfShades, 2, 1);
  felter->addWidget(new QLabel("% af sort", t.Page), 2, 2);
  felter->addWidget(t.PnlColor, 2, 3);
  auto* bokse = new QHBoxLayout;
  bokse->addWidget(t.CbWrap);
  bokse->addWidget(t.CbClip);
  bokse->addWidget(t.CbAutoWidth);
  felter->addLayout(bokse, 3, 0, 1, 6);
  v->addLayout(felter);

  auto* skrift = new QGroupBox(" Skrifttype ", t.Page);
  auto* sl = new QGridLayout(skrift);
  t.LbFontName = new QLabel(skrift);
  navn(t.LbFontName, "LbFontName");
  t.LbAttr = new QLabel(skrift);
  navn(t.LbAttr, "LbAttr");
  t.LbSize = new QLabel(skrift);
  navn(t.LbSize, "LbSize");
  t.BtnFonts = new TTQBmpBtn(TTQBmpBtn::bkCustom, QString::fromUtf8("&Vælg skrifttype"), skrift);
  navn(t.BtnFonts, "BtnFonts");
  sl->addWidget(new QLabel("Navn", skrift), 0, 0);
  sl->addWidget(new QLabel("Attributter", skrift), 0, 1);
  sl->addWidget(new QLabel(QString::fromUtf8("Størrelse"), skrift), 0, 2);
  sl->addWidget(t.LbFontName, 1, 0);
  sl->addWidget(t.LbAttr, 1, 1);
  sl->addWidget(t.LbSize, 1, 2);
  sl->addWidget(t.BtnFonts, 0, 3, 2, 1);
  sl->addWidget(new QLabel(QString::fromUtf8("Bemærk: Skriftstørrelse og rammebredde vises ikke"), skrift), 2, 0, 1, 4);
  v->addWidget(skrift);

  const std::pair<QWidget*, int> hjaelp[] = {{t.BtnCodes, 4511}, {t.OpfText, 4515},      {t.OpfWidth, 4516},
                                             {t.OpfShades, 4517}, {t.PnlColor, 4518},    {t.CbAdjustment, 4519},
                                             {t.CbWrap, 4520},    {t.CbClip, 4521},      {t.CbAutoWidth, 4522},
                                             {t.BtnFrame, 4514}};
  for (const auto& [w, h] : hjaelp) w->setProperty("HelpContext", h);
  for (QWidget* w : {static_cast<QWidget*>(t.OpfText), static_cast<QWidget*>(t.OpfWidth),
                     static_cast<QWidget*>(t.OpfShades)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { PopupMenu->popup(w->mapToGlobal(p)); });
  }

  // Edits go to the cells of the selection, never while a cell is being shown.
  auto anvend = [this, page](auto&& edit) {
    return [this, page, edit](auto value) {
      if (ShowingCell || Editor.Page != page) return;
      edit(value);
      RedrawCells();
    };
  };
  connect(t.OpfText, &QLineEdit::textEdited, this,
          anvend([this](const QString& s) { Editor.SetText(s.toStdString()); }));
  connect(t.OpfWidth, &QDoubleSpinBox::valueChanged, this, anvend([this](double w) { Editor.SetWidth(w); }));
  connect(t.OpfShades, &QSpinBox::valueChanged, this, anvend([this, page](int pct) {
            Editor.SetShades(pct);
            QPalette pal = Tab[page].PnlColor->palette();
            pal.setColor(QPalette::Window, Farve(GreyShadeColor(pct)));
            Tab[page].PnlColor->setPalette(pal);
          }));
  connect(t.CbAdjustment, &QComboBox::currentIndexChanged, this,
          anvend([this](int i) { Editor.SetAdjustmentIndex(i); }));
  connect(t.CbWrap, &QCheckBox::toggled, this, anvend([this](bool on) { Editor.SetWrap(on); }));
  connect(t.CbClip, &QCheckBox::toggled, this, anvend([this](bool on) { Editor.SetClip(on); }));
  connect(t.CbAutoWidth, &QCheckBox::toggled, this, anvend([this](bool on) { Editor.SetAutoWidth(on); }));
  connect(t.BtnFrame, &QPushButton::clicked, this, [this] { BtnFrameClick(); });
  connect(t.BtnCodes, &QPushButton::clicked, this, [this] { BtnCodesClick(); });
  connect(t.BtnFonts, &QPushButton::clicked, this, [this] { BtnFontsClick(); });

  QTableWidget* g = t.SgPrtCells;
  auto flyt = [this, page, g] {
    if (Editor.Page != page) return;
    int l = 3, tp = 3, r = 1, b = 1;
    const auto ranges = g->selectedRanges();
    for (const QTableWidgetSelectionRange& s : ranges) {
      l = std::min(l, s.leftColumn() + 1);
      tp = std::min(tp, s.topRow() + 1);
      r = std::max(r, s.rightColumn() + 1);
      b = std::max(b, s.bottomRow() + 1);
    }
    const int col = std::max(g->currentColumn(), 0) + 1, row = std::max(g->currentRow(), 0) + 1;
    if (ranges.isEmpty()) l = r = col, tp = b = row;
    Editor.Select(l, tp, r, b);
    Editor.Grid[page].Col = col;
    Editor.Grid[page].Row = row;
    ShowCell();
    g->viewport()->update();
  };
  connect(g, &QTableWidget::currentCellChanged, this, flyt);
  connect(g, &QTableWidget::itemSelectionChanged, this, flyt);
}

void TfHeaderFooterDlg::FormShow() {
  TfOIBaseDialog::FormShow();
  Editor.Page = Editor.Dlg.OpenPageKind == 0 ? 0 : 1;
  OnbPages->setCurrentIndex(Editor.Page);
  ShowingCell = true;
  for (int i = 0; i < 3; ++i) {
    Tab[0].CbLine[i]->setChecked(Editor.Dlg.IncludeLinePageOne[i]);
    Tab[1].CbLine[i]->setChecked(Editor.Dlg.IncludeLineRemainPages[i]);
  }
  cbHeaderMargin->setChecked(Editor.Dlg.Margin);
  ShowingCell = false;
  ShowCell();
}

void TfHeaderFooterDlg::ShowCell() {
  TTab& t = Current();
  const TPrtCell& c = Editor.ActiveCell();
  ShowingCell = true;
  const QList<QAction*> menu = PopupMenu->actions();
  for (QAction* a : menu) {
    if (a->objectName() == "miOrddeling") a->setChecked(c.Wrap);
    if (a->objectName() == "miOrdklip") a->setChecked(c.Clip);
    if (a->objectName() == "miAutobredde") a->setChecked(c.AutoWidth);
  }
  t.OpfText->setText(QString::fromStdString(c.Text));
  t.OpfText->setFont(CelleFont(c.Font, font()));
  t.CbAdjustment->setCurrentIndex(AdjustmentToIndex(c.Adjustment));
  t.CbAutoWidth->setChecked(c.AutoWidth);
  t.CbClip->setChecked(c.Clip);
  t.CbWrap->setChecked(c.Wrap);
  t.LbFontName->setText(QString::fromStdString(c.Font.Name));
  t.OpfWidth->setValue(c.Width);
  t.OpfShades->setValue(c.ShadesPct);
  QPalette pal = t.PnlColor->palette();
  pal.setColor(QPalette::Window, Farve(GreyShadeColor(c.ShadesPct)));
  t.PnlColor->setPalette(pal);
  t.LbAttr->setText(QString::fromStdString(THeaderFooterEditor::AttributeText(c.Font.Style)));
  t.LbSize->setText(QString::number(c.Font.GetSize()));
  ShowingCell = false;
  RedrawCells();
}

void TfHeaderFooterDlg::RedrawCells() { Current().SgPrtCells->viewport()->update(); }

void TfHeaderFooterDlg::BtnFrameClick() {
  // On the heap: this dialog may be freed under it (the module's end), and the frames with it.
  auto* frame = CreateForm<TfFrame>(this);
  frame->HelpContext = 4514;
  frame->SetFrames(Editor.ActiveCell().FrameArr);
  bool taken = false;
  RunHeapDialog(frame, [&](TfFrame& f, TModalResult answer) {
    taken = answer == TModalResult::mrOk;
    if (taken) Editor.SetFrames(f.GetFrames());
  });
  if (!taken) return;
  RedrawCells();
}

void TfHeaderFooterDlg::BtnCodesClick() {
  // On the heap: this dialog may be freed under it (the module's end), and the codes with it.
  auto* codes = CreateForm<TfPrintCodes>(this);
  codes->HelpContext = 4511;
  const TPrintCodeList& liste = Editor.Dlg.PrintCodeList;
  for (int32_t i = 0; i < liste.Count(); ++i)
    if (liste.GetCode(i).Visible) codes->LbPrtCodes->addItem(QString::fromStdString(liste.GetCode(i).Name));
  codes->LbPrtCodes->setCurrentRow(-1);
  std::string code;
  RunHeapDialog(codes, [&](TfPrintCodes& c, TModalResult answer) {
    if (answer == TModalResult::mrOk) code = c.SelectedCode;
  });
  if (code.empty()) return;
  std::string tekst = Current().OpfText->text().toStdString();
  const bool ok = Editor.AppendCode(code, tekst);
  ShowingCell = true;
  Current().OpfText->setText(QString::fromStdString(tekst));
  ShowingCell = false;
  ShowCell();
  if (!ok)
    ShowInfo("Koden \"" + code + "\" er ikke tilføjet: teksten ville blive længere end " +
             std::to_string(cMaxCellText) + " tegn.");
}

void TfHeaderFooterDlg::BtnFontsClick() {
  const TPrtCell& c = Editor.ActiveCell();
  QFont f = CelleFont(c.Font, font());
  f.setPointSize(c.Font.GetSize() > 0 ? c.Font.GetSize() : 10);
  if (!RunFontDialog || !RunFontDialog(f)) return;
  uint8_t stil = 0;
  if (f.bold()) stil |= TFontDesc::fsBold;
  if (f.italic()) stil |= TFontDesc::fsItalic;
  if (f.underline()) stil |= TFontDesc::fsUnderline;
  if (f.strikeOut()) stil |= TFontDesc::fsStrikeOut;
  Editor.SetFont(f.family().toStdString(), f.pointSize(), stil);
  ShowCell();
}

void TfHeaderFooterDlg::BtnCopyClick() {
  const std::string spm = "Ønsker du at kopiere \"" + Editor.Dlg.Text_PageOne + "\" til \"" +
                          Editor.Dlg.Text_RemainingPage + "\" ?";
  if (Prompt().Ask(spm, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
    return;
  Editor.CopyFirstPage();
  ShowingCell = true;
  for (int i = 0; i < 3; ++i) Tab[1].CbLine[i]->setChecked(Editor.Dlg.IncludeLineRemainPages[i]);
  ShowingCell = false;
  Tab[1].SgPrtCells->viewport()->update();
}

bool ShowHeaderFooterEditor(TPrintDlg& dlg) {
  TfHeaderFooterDlg editor(dlg);
  editor.EnsureCreated();
  return editor.ShowModal() == TModalResult::mrOk;
}
