#include "kit/printer/cheader.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "kit/widgets/modaldialog.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Cut80(const std::string& s) { return Cp1252ToUtf8(Cp1252Truncate(Utf8ToCp1252(s), 80)); }

void OkCancel(TForm& f, QBoxLayout& layout, QPushButton*& ok, QPushButton*& cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = new QPushButton("OK", &f);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  cancel = new QPushButton("Annuller", &f);
  cancel->setObjectName("CancelBtn");
  row->addWidget(ok);
  row->addWidget(cancel);
  layout.addLayout(row);
  QObject::connect(cancel, &QPushButton::clicked, &f, [&f] { f.SetModalResult(TModalResult::mrCancel); });
}

}  // namespace

TfHeadKoder::TfHeadKoder(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fHeadKoder");
  SetCaption("Koder");
  auto* layout = new QVBoxLayout(this);
  ListBox = new QListWidget(this);
  ListBox->setObjectName("ListBox");
  ListBox->setToolTip(QString::fromUtf8("Markér tekst i listen og klik på OK-knappen"));
  for (const char* c : {"Dato", "Firmaemail", "Firmafax", "Firmanavn", "Firmatelefon", "Firmaadresse 1",
                        "Firmaadresse 2", "Klokken", "Kundenavn 1", "Kundenavn 2", "Kundenummer", "Løbenummer",
                        "Løbenummer tekst", "Programnavn", "Side", "Sider ialt"})
    ListBox->addItem(QString::fromUtf8(c));
  ListBox->sortItems();
  layout->addWidget(ListBox);
  OkCancel(*this, *layout, OkBtn, CancelBtn);
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    OkBtnClick();
    SetModalResult(TModalResult::mrOk);
  });
  connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] {
    OkBtnClick();
    SetModalResult(TModalResult::mrOk);
  });
}

void TfHeadKoder::OkBtnClick() {
  if (ListBox->currentRow() < 0 && ListBox->count() > 0) ListBox->setCurrentRow(0);
  if (QListWidgetItem* i = ListBox->currentItem()) Chosen = Cut80(i->text().toStdString());
}

TfCellDef::TfCellDef(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fCellDef");
  SetCaption("Celle definition");
  HelpContext = 4700;
  auto* layout = new QVBoxLayout(this);
  TextEdit = new QLineEdit(this);
  TextEdit->setObjectName("TextEdit");
  layout->addWidget(TextEdit);
  BoldBox = new QCheckBox("Fed skrift", this);
  UnderlineBox = new QCheckBox("Understreget skrift", this);
  ItalicBox = new QCheckBox("Kursiv skrift", this);
  for (QCheckBox* b : {BoldBox, UnderlineBox, ItalicBox}) layout->addWidget(b);
  InsBtn = new QPushButton(QString::fromUtf8("&Indsæt kode i tekst..."), this);
  layout->addWidget(InsBtn);
  FontLabel = new QLabel(this);
  SizeLabel = new QLabel(this);
  AlignLabel = new QLabel(this);
  for (QLabel* l : {FontLabel, SizeLabel, AlignLabel}) layout->addWidget(l);
  OkCancel(*this, *layout, OkBtn, CancelBtn);
  connect(InsBtn, &QPushButton::clicked, this, [this] { InsBtnClick(); });
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    OkBtnClick();
    SetModalResult(TModalResult::mrOk);
  });
}

void TfCellDef::SetUp(const TFontDesc& font, int32_t cellNo, const std::string& text, uint8_t attributes,
                      const std::string& alignment) {
  SetCaption("Celle definition");
  setProperty("CellNo", cellNo);
  FontLabel->setText(Q("Skrifttype: " + font.Name));
  SizeLabel->setText(Q("Størrelse: " + std::to_string(font.GetSize())));
  AlignLabel->setText(Q("Justering: " + alignment));
  Attributes = attributes;
  BoldBox->setChecked(attributes & haBold);
  UnderlineBox->setChecked(attributes & haUnderline);
  ItalicBox->setChecked(attributes & haItalic);
  TextEdit->setText(Q(text));
}

void TfCellDef::OkBtnClick() {
  const auto bit = [this](bool on, uint8_t b) { Attributes = on ? (Attributes | b) : (Attributes & ~b); };
  bit(BoldBox->isChecked(), haBold);
  bit(UnderlineBox->isChecked(), haUnderline);
  bit(ItalicBox->isChecked(), haItalic);
}

uint8_t TfCellDef::Result(THeaderCell& cell) const {
  cell.Text = Cut80(TextEdit->text().toStdString());
  return Attributes;
}

void TfCellDef::InsBtnClick() {
  std::string name;
  bool ok = false;
  if (RunKoder) {
    ok = RunKoder(name);
  } else {
    // On the heap: this dialog may be freed under it (the module's end), and the codes with it.
    if (!RunHeapDialog(new TfHeadKoder(this), [&](TfHeadKoder& koder, TModalResult answer) {
          ok = answer == TModalResult::mrOk;
          name = koder.Chosen;
        }))
      return;
  }
  if (ok) TextEdit->setText(TextEdit->text() + Q(HeaderCodeText(name)));
  TextEdit->setFocus();
  TextEdit->setCursorPosition(static_cast<int>(TextEdit->text().size()));
}

TfHeadDef::TfHeadDef(THeaderDlg& owner, QWidget* parent) : TfOIBaseDialog(parent), Owner(owner) {
  SetName("fHeadDef");
  SetCaption("Definition af overskrifter");
  HelpContext = 4500;
  auto* layout = new QVBoxLayout(this);
  NoteBook = new QTabWidget(this);
  NoteBook->setObjectName("NoteBook");
  layout->addWidget(NoteBook);
  const char* const pages[] = {"&Forside-overskrifter", "&Side-overskrifter"};
  for (int32_t p = 0; p < 2; ++p) {
    auto* page = new QWidget(NoteBook);
    auto* grid = new QGridLayout(page);
    QTableWidget* g = HeaderGrid[static_cast<size_t>(p)] = new QTableWidget(3, 3, page);
    g->setObjectName(QString("HeaderGrid%1").arg(p + 1));
    g->setHorizontalHeaderLabels({"Kolonne 1", "Kolonne  2", "Kolonne  3"});
    g->setVerticalHeaderLabels({"Linie 1", "Linie 2", "Linie 3"});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(g, 0, 0, 1, 3);
    const size_t i = static_cast<size_t>(p);
    CellLabel[i] = new QLabel(page);
    TextLabel[i] = new QLabel(page);
    AttrLabel[i] = new QLabel(page);
    AlignLabel[i] = new QLabel(page);
    FontLabel[i] = new QLabel(page);
    SizeLabel[i] = new QLabel(page);
    int row = 1;
    for (QLabel* l : {CellLabel[i], TextLabel[i], AttrLabel[i], AlignLabel[i], FontLabel[i], SizeLabel[i]})
      grid->addWidget(l, row++, 0, 1, 3);
    HeadBtn[i] = new QPushButton("&Skrifttyper", page);
    CellBtn[i] = new QPushButton("&Celle def.", page);
    grid->addWidget(HeadBtn[i], row, 0);
    grid->addWidget(CellBtn[i], row, 1);
    if (p == 0) {
      KopiBtn = new QPushButton("&Kopi forside", page);
      grid->addWidget(KopiBtn, row, 2);
      connect(KopiBtn, &QPushButton::clicked, this, [this] { KopiBtnClick(); });
    }
    NoteBook->addTab(page, QString::fromUtf8(pages[p]));
    connect(HeadBtn[i], &QPushButton::clicked, this, [this, p] { HeadBtn1Click(p); });
    connect(CellBtn[i], &QPushButton::clicked, this, [this, p] { CellBtn1Click(p); });
    connect(g, &QTableWidget::cellDoubleClicked, this, [this, p] { CellBtn1Click(p); });
    connect(g, &QTableWidget::currentCellChanged, this,
            [this, p](int r, int c) { HeaderGrid1SelectCell(p, r + 1, c + 1); });
  }
  connect(NoteBook, &QTabWidget::currentChanged, this, [this](int i) { PageIndex = i; });
  OkCancel(*this, *layout, OkBtn, CancelBtn);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  for (int32_t p = 0; p < 2; ++p) {
    TFontDesc& f = Fonts[static_cast<size_t>(p)];
    if (Owner.Rec) {
      f.Name = Owner.Rec->Pages[static_cast<size_t>(p)][0].FontName;
      f.SetSize(Owner.Rec->Pages[static_cast<size_t>(p)][0].FontSize);
    }
    ShowPage(p);
  }
}

void TfHeadDef::FormShow() {
  TfOIBaseDialog::FormShow();
  HelpContext = 4500;
}

int32_t TfHeadDef::SelectedCell(int32_t page) const {
  const QTableWidget* g = HeaderGrid[static_cast<size_t>(page)];
  return std::max(0, g->currentRow()) * 3 + std::max(0, g->currentColumn()) + 1;
}

void TfHeadDef::ShowPage(int32_t page) {
  if (!Owner.Rec) return;
  QTableWidget* g = HeaderGrid[static_cast<size_t>(page)];
  for (int c = 0; c < 9; ++c) {
    const THeaderCell& cell = Owner.Rec->Pages[static_cast<size_t>(page)][static_cast<size_t>(c)];
    g->setItem(c / 3, c % 3, new QTableWidgetItem(Q(cell.Text)));
  }
  g->setCurrentCell(0, 0);
  ShowCell(page, 1);
}

void TfHeadDef::ShowCell(int32_t page, int32_t cellNo) {
  if (!Owner.Rec || cellNo < 1 || cellNo > 9) return;
  const size_t i = static_cast<size_t>(page);
  const THeaderCell& cell = Owner.Rec->Pages[i][static_cast<size_t>(cellNo - 1)];
  CellLabel[i]->setText(Q("Valgt for celle " + std::to_string(cellNo)));
  TextLabel[i]->setText(Q("Tekst/Kode: " + cell.Text));
  AttrLabel[i]->setText(Q("Attributter: " + HeaderAttributeText(cell.Attributes)));
  AlignLabel[i]->setText(Q("Justering: " + HeaderAlignmentText(cellNo)));
  FontLabel[i]->setText(Q("Skrifttype: " + cell.FontName));
  SizeLabel[i]->setText(Q("Størrelse: " + std::to_string(cell.FontSize)));
  if (QTableWidgetItem* item = HeaderGrid[i]->item((cellNo - 1) / 3, (cellNo - 1) % 3)) item->setText(Q(cell.Text));
}

void TfHeadDef::HeaderGrid1SelectCell(int32_t page, int32_t line, int32_t col) {
  if (line < 1 || col < 1) return;
  ShowCell(page, (line - 1) * 3 + col);
}

void TfHeadDef::HeadBtn1Click(int32_t page) {
  if (!Owner.Rec) return;
  TFontDesc font = Fonts[static_cast<size_t>(page)];
  bool ok = false;
  if (RunFontDialog) {
    ok = RunFontDialog(font);
  } else {
    QFont q(Q(font.Name), font.GetSize());
    q = QFontDialog::getFont(&ok, q, this);
    font.Name = q.family().toStdString();
    font.SetSize(q.pointSize());
  }
  if (!ok) return;
  font.Style = 0;
  Fonts[static_cast<size_t>(page)] = font;
  for (THeaderCell& c : Owner.Rec->Pages[static_cast<size_t>(page)]) {
    c.FontName = Cut80(font.Name);
    c.FontSize = static_cast<uint8_t>(font.GetSize());
  }
  ShowCell(page, SelectedCell(page));
  HeaderGrid[static_cast<size_t>(page)]->setFocus();
}

void TfHeadDef::CellBtn1Click(int32_t page) {
  if (!Owner.Rec) return;
  const int32_t n = SelectedCell(page);
  THeaderCell& cell = Owner.Rec->Pages[static_cast<size_t>(page)][static_cast<size_t>(n - 1)];
  // On the heap: this dialog may be freed under it (the module's end), and the cell's with it.
  auto* dlg = new TfCellDef(this);
  dlg->SetUp(Fonts[static_cast<size_t>(page)], n, cell.Text, cell.Attributes, HeaderAlignmentText(n));
  const std::function<bool(TfCellDef&)> run = RunCellDef;
  bool ok = false;
  RunHeapDialogBy(
      dlg, [&run](TfCellDef& d) { return run ? run(d) : d.ShowModal() == TModalResult::mrOk; },
      [&](TfCellDef& d, bool answer) {
        ok = answer;
        if (ok) cell.Attributes = d.Result(cell);
      });
  if (!ok) return;
  ShowCell(page, n);
}

void TfHeadDef::KopiBtnClick() {
  if (!Owner.Rec) return;
  if (Prompt().Ask("Ønsker du at kopiere \"Forside-overskrifter\" til \"Side-overskrifter\"?",
                   TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrNo) != TModalResult::mrYes)
    return;
  Owner.Rec->Pages[1] = Owner.Rec->Pages[0];
  ShowPage(1);
}

void TfHeadDef::OkBtnClick() {
  try {
    Owner.Save();
  } catch (const std::exception& e) {
    ShowError(e.what());
    return;
  }
  SetModalResult(TModalResult::mrOk);
}

bool ShowHeadDefEditor(THeaderDlg& dlg) {
  TfHeadDef editor(dlg);
  return editor.ShowModal() == TModalResult::mrOk;
}
