#include "kit/windows/ccalc.h"

#include "base/floattekst.h"
#include "base/numdate.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "kit/widgets/picture.h"
#include "kit/windows/canchor.h"

namespace {

constexpr int kBtnW = 40, kBtnH = 26, kStepX = 44, kStepY = 29;

// Our number text uses "," and "."; the calculator's separators may differ.
std::string Localize(std::string s, char decimalSep, char thousandSep) {
  for (char& c : s) {
    if (c == ',') c = decimalSep;
    else if (c == '.') c = thousandSep;
  }
  return s;
}

void SetPanelColor(QFrame* panel, const QColor& c) {
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, c);
  panel->setPalette(pal);
  panel->setAutoFillBackground(true);
}

}  // namespace

TCalculator::TCalculator(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("Calculator");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 4800;
  SetCaption("Lommeregner");
  SetKeyPreview(true);

  Panel3 = new QFrame(this);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Sunken);
  Panel3->setGeometry(8, 8, 180, 28);
  SetPanelColor(Panel3, QColor(0xF0, 0xF0, 0xF0));
  ResultLabel = new QLabel("0", Panel3);
  ResultLabel->setObjectName("ResultLabel");
  ResultLabel->setGeometry(4, 2, 172, 24);
  ResultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont big = ResultLabel->font();
  big.setPointSize(11);
  big.setBold(true);
  ResultLabel->setFont(big);
  ResultLabel->installEventFilter(this);

  MainPanel = new QFrame(this);
  MainPanel->setObjectName("MainPanel");
  MainPanel->setGeometry(8, 44, 180, 148);
  const char* layout[5][4] = {{"7", "8", "9", "/"},
                              {"4", "5", "6", "*"},
                              {"1", "2", "3", "--"},
                              {"0", ",", "±", "+"},
                              {"C", "=", nullptr, nullptr}};
  const char keys[5][4] = {{'7', '8', '9', '/'},
                           {'4', '5', '6', '*'},
                           {'1', '2', '3', '-'},
                           {'0', ',', '#', '+'},
                           {'C', '=', 0, 0}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c)
      if (layout[r][c]) {
        QPushButton* b = CalcButton(QString::fromUtf8(layout[r][c]), keys[r][c], c, r);
        if (keys[r][c] == '=') {
          EqualsBtn = b;
          b->resize(kBtnW + 3 * kStepX - kStepX, kBtnH);  // the wide "=" key
        }
        if (keys[r][c] == ',') CommaBtn = b;
      }

  auto* decLabel = new QLabel("Decimaler", this);
  decLabel->setGeometry(8, 200, 60, 20);
  labDec = new QLabel("0", this);
  labDec->setObjectName("labDec");
  labDec->setGeometry(70, 200, 16, 20);
  SpinUpBtn = new QToolButton(this);
  SpinUpBtn->setArrowType(Qt::UpArrow);
  SpinUpBtn->setGeometry(88, 198, 18, 12);
  SpinDownBtn = new QToolButton(this);
  SpinDownBtn->setArrowType(Qt::DownArrow);
  SpinDownBtn->setGeometry(88, 210, 18, 12);
  connect(SpinUpBtn, &QToolButton::clicked, this, [this] { SpinUp(); });
  connect(SpinDownBtn, &QToolButton::clicked, this, [this] { SpinDown(); });

  MemBtn = new QPushButton(">>", this);
  MemBtn->setObjectName("MemBtn");
  MemBtn->setGeometry(150, 198, 38, 22);
  connect(MemBtn, &QPushButton::clicked, this, [this] { MemBtnClick(); });

  cancelBtn = new QPushButton("&Luk", this);
  cancelBtn->setObjectName("cancelBtn");
  cancelBtn->setGeometry(8, 232, 75, 25);
  connect(cancelBtn, &QPushButton::clicked, this, [this] { cancelBtnClick(); });
  CopyBtn = new QPushButton("&Kopier", this);
  CopyBtn->setObjectName("CopyBtn");
  CopyBtn->setGeometry(113, 232, 75, 25);
  connect(CopyBtn, &QPushButton::clicked, this, [this] { CopyBtnClick(); });

  Edit1 = new QLineEdit(this);
  Edit1->hide();

  Anchor1 = new TAnchor(this);
  Anchor1->setGeometry(170, 0, 12, 16);
  Anchor1->SetHidemode(TAnchor::hmRight);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setGeometry(204, 8, 176, 249);
  auto* memLabel = new QLabel("Memory", Panel1);
  memLabel->setGeometry(8, 6, 160, 18);
  for (int i = 0; i < 3; ++i) {
    const int top = 30 + i * 56;
    labSto[i] = new QLabel("0", Panel1);
    labSto[i]->setObjectName(QString("labSto%1").arg(i + 1));
    labSto[i]->setFrameShape(QFrame::Panel);
    labSto[i]->setFrameShadow(QFrame::Sunken);
    labSto[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labSto[i]->setGeometry(8, top, 160, 20);
    auto* sto = new QPushButton(QString("STO %1").arg(i + 1), Panel1);
    sto->setGeometry(8, top + 23, 75, 25);
    sto->setFocusPolicy(Qt::NoFocus);
    connect(sto, &QPushButton::clicked, this, [this, i] { Store(i + 1); });
    auto* rcl = new QPushButton(QString("RCL %1").arg(i + 1), Panel1);
    rcl->setGeometry(93, top + 23, 75, 25);
    rcl->setFocusPolicy(Qt::NoFocus);
    connect(rcl, &QPushButton::clicked, this, [this, i] { Recall(i + 1); });
  }
  auto* clear = new QPushButton("Nulstil alle", Panel1);
  clear->setGeometry(8, 206, 160, 25);
  clear->setFocusPolicy(Qt::NoFocus);
  connect(clear, &QPushButton::clicked, this, [this] { ClearMemories(); });

  SetBounds(Left(), Top(), 388, 265);
}

QPushButton* TCalculator::CalcButton(const QString& caption, char key, int col, int row) {
  auto* b = new QPushButton(caption, MainPanel);
  b->setGeometry(2 + col * kStepX, 2 + row * kStepY, kBtnW, kBtnH);
  b->setFocusPolicy(key == '=' ? Qt::StrongFocus : Qt::NoFocus);
  connect(b, &QPushButton::clicked, this, [this, key] {
    // The focus stays on "=", so Enter repeats it.
    if (EqualsBtn) EqualsBtn->setFocus();
    KeyPress(key == ',' ? DecimalSeparator : key);
  });
  return b;
}

void TCalculator::Loaded() {
  TfOIBaseDialog::Loaded();
  Anchor1->Loaded();
}

void TCalculator::FormCreate() {
  TfOIBaseDialog::FormCreate();
  Reset();
}

void TCalculator::FormShow() {
  CommaBtn->setText(QString(QChar(DecimalSeparator)));
  SeparatorClash = DecimalSeparator == ThousandSeparator;
  EqualsBtn->setFocus();
}

void TCalculator::FormClose(TCloseAction& action) {
  Reset();
  action = TCloseAction::caHide;
}

void TCalculator::cancelBtnClick() {
  Reset();
  hide();
}

std::string TCalculator::Display() const { return ResultLabel->text().toStdString(); }

void TCalculator::Reset() {
  EntryState = 0;
  DisplayValue = 0;
  ResultLabel->setText("0");
  Accumulator = 0;
  PendingOp = 0;
}

void TCalculator::ShowText(const std::string& text) {
  if (static_cast<int>(text.size()) > Decimals + 15) {
    QApplication::beep();
    EntryState = 2;
    return;
  }
  ResultLabel->setText(QString::fromStdString(text));
}

void TCalculator::ShowValue(double x) {
  DisplayValue = x;
  if (!std::isfinite(x)) {
    QApplication::beep();
    EntryState = 2;
    return;
  }
  if (SeparatorClash) {
    std::string s = PointGeneralText(x, 15);
    for (char& c : s)
      if (c == '.') c = DecimalSeparator;
    ShowText(s);
  } else {
    ShowText(Formatted(x));
  }
}

std::string TCalculator::Formatted(double x) const {
  // Half away from zero, as amounts are rounded everywhere else.
  double shown = x;
  try {
    shown = RoundDecimals(Decimals, x);
  } catch (const std::exception&) {
    // Too large to scale: shown as it is, and too long for the display.
  }
  return Localize(FormatNumberDK(shown, Decimals, true), DecimalSeparator, ThousandSeparator);
}

double TCalculator::FullValue() const {
  // A result on the display counts with all its decimals; a typed number as it reads.
  return EntryState == 0 ? DisplayValue : CurrentValue();
}

double TCalculator::CurrentValue() const {
  std::string plain;
  for (char c : Display()) {
    if (!SeparatorClash && c == ThousandSeparator) continue;
    plain += c == DecimalSeparator ? ',' : c;
  }
  auto v = ParseNumberDK(plain);
  return v ? *v : 0.0;
}

void TCalculator::KeyPress(char key) {
  if (key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
  if (EntryState == 2 && key != 'C') {
    ResultLabel->setText("Error");
    return;
  }
  const std::string display = Display();
  if (key >= '0' && key <= '9') {
    std::string shown = display;
    if ((EntryState == 1 && shown == "0") || EntryState == 0) shown.clear();
    EntryState = 1;
    ShowText(shown + key);
  } else if (key == DecimalSeparator) {
    if (display.find(DecimalSeparator) == std::string::npos) {
      ResultLabel->setText(QString::fromStdString(display + DecimalSeparator));
      EntryState = 1;
    }
  } else if (key == '\b') {
    if (!display.empty()) {
      std::string shown = display.substr(0, display.size() - 1);
      ResultLabel->setText(QString::fromStdString(shown.empty() ? "0" : shown));
    }
    EntryState = 1;
  } else if (key == '#') {
    ShowValue(-FullValue());
  } else if (key == '+' || key == '-' || key == '*' || key == '/' || key == '=') {
    const double current = FullValue();
    double result = current;
    switch (PendingOp) {
      case '*': result = Accumulator * current; break;
      case '+': result = Accumulator + current; break;
      case '-': result = Accumulator - current; break;
      case '/':
        if (current != 0) result = Accumulator / current;
        else EntryState = 2;
        break;
      default: break;
    }
    if (EntryState != 2) ShowValue(result);
    if (EntryState != 2) {
      EntryState = 0;
      Accumulator = DisplayValue;
      PendingOp = key;
    }
  } else if (key == 'C') {
    Reset();
  }
  if (EntryState == 2) ResultLabel->setText("Error");
}

void TCalculator::SetDecimals(uint8_t decimals) {
  Decimals = decimals > 6 ? 6 : decimals;
  labDec->setText(QString::number(Decimals));
}

void TCalculator::SpinUp() {
  Reset();
  SetDecimals(Decimals < 6 ? Decimals + 1 : 6);
}

void TCalculator::SpinDown() {
  Reset();
  SetDecimals(Decimals > 0 ? Decimals - 1 : 0);
}

void TCalculator::MemBtnClick() {
  if (MemBtn->text() == ">>") {
    Anchor1->SetHidemode(TAnchor::hmNone);
    MemBtn->setText("<<");
  } else {
    Anchor1->SetHidemode(TAnchor::hmRight);
    MemBtn->setText(">>");
  }
}

void TCalculator::Store(int n) {
  Memory[n - 1] = FullValue();
  labSto[n - 1]->setText(ResultLabel->text());
}

void TCalculator::Recall(int n) {
  ShowText(Formatted(Memory[n - 1]));
  if (EntryState == 0) DisplayValue = Memory[n - 1];
}

void TCalculator::ClearMemories() {
  Memory = {0, 0, 0};
  for (QLabel* l : labSto) l->setText("0");
}

void TCalculator::CopyBtnClick() {
  Edit1->setText(ResultLabel->text());
  Edit1->selectAll();
  QApplication::clipboard()->setText(Edit1->selectedText());
}

void TCalculator::FormKeyPress(QChar& key) {
  const char16_t u = key.unicode();
  if (u < 0x80 && u != '\r' && u != '\x1b') {
    KeyPress(static_cast<char>(u));
    key = QChar();
  }
}

void TCalculator::FormKeyDown(int& key, Qt::KeyboardModifiers) {
  // Enter is "=" (the focused key); Escape closes as "&Luk" does.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    KeyPress('=');
    key = 0;
  } else if (key == Qt::Key_Escape) {
    cancelBtnClick();
    key = 0;
  }
}

bool TCalculator::eventFilter(QObject* watched, QEvent* e) {
  if (watched == ResultLabel) {
    if (e->type() == QEvent::MouseButtonPress) {
      StartDrag();
      return true;
    }
    return false;
  }
  return TfOIBaseDialog::eventFilter(watched, e);
}

void TCalculator::StartDrag() {
  CopyBtnClick();
  SetPanelColor(Panel3, Qt::yellow);
  auto* drag = new QDrag(ResultLabel);
  auto* mime = new QMimeData;
  mime->setText(ResultLabel->text());
  mime->setData(kCalculatorMime, ResultLabel->text().toUtf8());
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  if (auto* edit = qobject_cast<QLineEdit*>(drag->target())) edit->setText(ResultLabel->text());
  SetPanelColor(Panel3, QColor(0xF0, 0xF0, 0xF0));
}

TCalcDlg::TCalcDlg(QObject* owner) : TOIBaseComponent(owner) {}

TCalcDlg::~TCalcDlg() { delete FCalculator.data(); }

void TCalcDlg::Loaded() { Info = "Zazereru Dudidazedu"; }

void TCalcDlg::Apply() {
  if (!FCalculator) return;
  FCalculator->SetDecimals(FDecimals);
  FCalculator->CopyBtn->setVisible(FCopyButton);
  FCalculator->MemBtn->setVisible(FMemoryButton);
  FCalculator->HelpContext = FHelpContext;
  FCalculator->SetCaption(FTitle);
}

void TCalcDlg::Execute() {
  if (!FCalculator) {
    FCalculator = CreateForm<TCalculator>(nullptr);
    FCalculator->Tag = 999;
    Apply();
  }
  FCalculator->show();
  FCalculator->raise();
  FCalculator->activateWindow();
}

void TCalcDlg::CloseCalculator() {
  if (FCalculator) FCalculator->cancelBtnClick();
}

void TCalcDlg::SetCopyButton(bool on) {
  FCopyButton = on;
  if (FCalculator) FCalculator->CopyBtn->setVisible(on);
}

void TCalcDlg::SetDecimals(int decimals) {
  if (decimals < 0 || decimals > 6)
    throw ECalcError("Number of significant decimals must be in range 0..6");
  FDecimals = static_cast<uint8_t>(decimals);
  if (FCalculator) FCalculator->SetDecimals(FDecimals);
}

void TCalcDlg::SetHelpContext(long context) {
  FHelpContext = context;
  if (FCalculator) FCalculator->HelpContext = context;
}

void TCalcDlg::SetMemoryButton(bool on) {
  FMemoryButton = on;
  if (FCalculator) FCalculator->MemBtn->setVisible(on);
}

void TCalcDlg::SetTitle(const std::string& title) {
  FTitle = title;
  if (FCalculator) FCalculator->SetCaption(title);
}
