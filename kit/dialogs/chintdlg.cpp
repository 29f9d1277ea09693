// Input tips and their dialog.
#include "kit/dialogs/chintdlg.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <memory>

#include "base/exception.h"
#include "base/objlist.h"
#include "base/prompt.h"
#include "base/sysregi.h"

namespace {

constexpr int cLeftMargin = 2;
constexpr int cIndentPerT = 9;
const std::string cStartLetters = "FKURBGT";

}  // namespace

THintLine SplitHintLine(const std::string& line) {
  THintLine result;
  std::vector<std::size_t> codes;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#') codes.push_back(i);
  auto faulty = [&](const std::string& message) {
    result = THintLine{};
    result.Leading = line;
    result.Fault = message;
    return result;
  };
  if (codes.empty()) {
    result.Leading = line;
    return result;
  }
  auto letter = [&](std::size_t code) { return code + 1 < line.size() ? std::string(1, line[code + 1]) : ""; };
  if (codes.size() % 2 != 0) return faulty("Ikke lige antal start og slut tokens i Hint-tekst - " + line);
  const std::size_t starts = codes.size() / 2;
  for (std::size_t i = 0; i < starts; ++i)
    if (letter(codes[i]).empty() || cStartLetters.find(letter(codes[i])) == std::string::npos) {
      std::string letters;
      for (std::size_t code : codes) letters += letter(code);
      return faulty("Ulovlig kode fundet: #" + letters);
    }
  for (std::size_t i = 0; i < starts; ++i) switch (line[codes[i] + 1]) {
      case 'F': result.Bold = true; break;
      case 'B': result.Blue = true; result.Red = false; break;
      case 'R': result.Red = true; result.Blue = false; break;
      case 'T': result.Indent += cIndentPerT; break;
      default: break;
    }
  const std::size_t first = codes.front(), end = std::min(codes.back() + 2, line.size());
  result.Leading = line.substr(0, first);
  for (std::size_t i = first; i < end; ++i) {
    if (line[i] == '#') {
      ++i;  // and its letter
      continue;
    }
    result.Coded += line[i];
  }
  result.Trailing = line.substr(end);
  return result;
}

QFont HintCodedFont(const THintLine& line, const QFont& base) {
  QFont f = base;
  if (line.Bold) f.setBold(true);
  return f;
}

THintLineLayout HintLineLayout(const THintLine& line, const QFont& base) {
  const QFontMetrics baseMetrics(base), codedMetrics(HintCodedFont(line, base));
  THintLineLayout l{};
  l.LeadingX = cLeftMargin;
  l.CodedX = l.LeadingX + baseMetrics.horizontalAdvance(QString::fromStdString(line.Leading)) + line.Indent;
  l.TrailingX = l.CodedX + codedMetrics.horizontalAdvance(QString::fromStdString(line.Coded));
  return l;
}

namespace {

class THintLineDelegate : public QStyledItemDelegate {
public:
  explicit THintLineDelegate(TfHintDialog& dialog) : QStyledItemDelegate(&dialog), Dialog(dialog) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!Dialog.BaseFontTaken) {
      Dialog.BaseFont = Dialog.ListBox1->font();
      Dialog.BaseFontTaken = true;
    }
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const int row = index.row();
    if (row >= 0 && row < static_cast<int>(Dialog.Lines.size())) {
      const THintLine& line = Dialog.Lines[row];
      const THintLineLayout at = HintLineLayout(line, Dialog.BaseFont);
      auto draw = [&](int x, const std::string& text, const QFont& font, const QColor& colour) {
        if (text.empty()) return;
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(QRect(option.rect.left() + x, option.rect.top(), option.rect.width(), option.rect.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
      };
      draw(at.LeadingX, line.Leading, Dialog.BaseFont, Qt::black);
      draw(at.CodedX, line.Coded, HintCodedFont(line, Dialog.BaseFont),
           line.Blue ? QColor(Qt::blue) : line.Red ? QColor(Qt::red) : QColor(Qt::black));
      draw(at.TrailingX, line.Trailing, Dialog.BaseFont, Qt::black);
    }
    painter->restore();
  }

private:
  TfHintDialog& Dialog;
};

}  // namespace

TfHintDialog::TfHintDialog(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fHintDialog");
  SetCaption("Vis...");
  SetBorderStyle(TBorderStyle::bsDialog);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(8, 8, 464, 233);
  ListBox1->setItemDelegate(new THintLineDelegate(*this));
  ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
  ListBox1->setFocusPolicy(Qt::NoFocus);
  chkShowAgain = new QCheckBox("&Vis igen ved næste opstart af xxx", this);
  chkShowAgain->setObjectName("chkShowAgain");
  chkShowAgain->setGeometry(8, 252, 360, 20);
  btnOK = new QPushButton("&OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setGeometry(397, 249, 75, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(chkShowAgain, &QCheckBox::clicked, this, [this] { ShowAgainClick(); });
  SetBounds(0, 0, 480, 282);
}

void TfHintDialog::ShowHint(THintObj& tip) {
  Current = &tip;
  Lines.clear();
  ListBox1->clear();
  for (const std::string& text : tip.Lines) {
    Lines.push_back(SplitHintLine(text));
    if (!Lines.back().Fault.empty()) ShowInfo(Lines.back().Fault);
    ListBox1->addItem(QString::fromStdString(text));
  }
}

void TfHintDialog::ShowAgainClick() {
  if (!Current) return;
  Current->Show = chkShowAgain->isChecked();
  WriteIniBool("", "Hints", std::to_string(Current->HintNo), Current->Show);
}

THint::THint(QObject* owner) : QObject(owner) {}

THintObj* THint::FindHint(int hintNo) const {
  if (!HintList || hintNo == 0) return nullptr;
  for (int32_t i = 0; i < HintList->GetCount(); ++i)
    if (auto* tip = dynamic_cast<THintObj*>(HintList->GetItem(i)); tip && tip->HintNo == hintNo && tip->Show)
      return tip;
  return nullptr;
}

void THint::SetHintIndex(int hintNo) {
  FHintIndex = hintNo;
  if (Dialog)
    if (THintObj* tip = FindHint(hintNo)) Dialog->ShowHint(*tip);
}

void THint::SetVis(bool on) {
  FVis = on;
  if (Dialog && Dialog->Current) Dialog->Current->Show = on;
}

bool THint::Execute(int hintNo) {
  if (!HintList) throw Exception("Fejl i cHintDlg-komponent: Der mangler assignment til property HintList");
  if (hintNo != -1) FHintIndex = hintNo;
  THintObj* tip = FindHint(FHintIndex);
  if (!tip) return false;
  std::unique_ptr<TfHintDialog> dlg(CreateForm<TfHintDialog>());
  Dialog = dlg.get();
  if (!CheckboxTekst.empty()) dlg->chkShowAgain->setText(QString::fromStdString(CheckboxTekst));
  dlg->chkShowAgain->setVisible(VisCheckbox);
  dlg->ShowHint(*tip);
  if (OnDialogShown) {
    TfHintDialog* d = dlg.get();
    QTimer::singleShot(0, d, [this, d] { OnDialogShown(*d); });
  }
  dlg->ShowModal();
  Dialog = nullptr;
  return false;
}
