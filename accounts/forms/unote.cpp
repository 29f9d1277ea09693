#include "accounts/forms/unote.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "base/prompt.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

namespace {
constexpr int cBottom = 41, cButtonPanel = 33;
}

TfNote::TfNote(QWidget* owner, const std::vector<std::string>& lines) : TfTQDlg(owner), Copy(lines) {
  SetName("fNote");
  SetCaption("Noteblok");
  NoteMemo = new QPlainTextEdit(this);
  NoteMemo->setObjectName("NoteMemo");
  NoteMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NoteMemo->installEventFilter(this);
  FTopPanel = new QWidget(this);
  DelAllBtn = new QPushButton("&Slet note", FTopPanel);
  DelAllBtn->setObjectName("DelAllBtn");
  DelAllBtn->setGeometry(8, 4, 75, 25);
  PrintBtn = new QPushButton("Print", FTopPanel);
  PrintBtn->setObjectName("PrintBtn");
  PrintBtn->setGeometry(88, 4, 75, 25);
  PrintBtn->setVisible(false);
  PrintBtn->setEnabled(false);
  connect(DelAllBtn, &QPushButton::clicked, this, [this] { DelAllBtnClick(); });
  // "Annuller" undoes first; the button's own kind then ends the dialog.
  disconnect(bnxCancel, &QPushButton::clicked, nullptr, nullptr);
  connect(bnxCancel, &QPushButton::clicked, this, [this] { bnxCancelClick(); });
  SetBounds(Left(), Top(), 532, 365 + cBottom + cButtonPanel);
}

void TfNote::resizeEvent(QResizeEvent* e) {
  TfTQDlg::resizeEvent(e);
  NoteMemo->setGeometry(0, 0, width(), height() - cBottom - cButtonPanel);
  FTopPanel->setGeometry(0, height() - cBottom - cButtonPanel, width(), cButtonPanel);
}

std::vector<std::string> TfNote::Lines() const {
  std::vector<std::string> out;
  const QString text = NoteMemo->toPlainText();
  if (text.isEmpty()) return out;
  for (const QString& l : text.split('\n')) out.push_back(l.toStdString());
  return out;
}

void TfNote::SetLines(const std::vector<std::string>& lines) {
  NoteMemo->clear();
  QStringList l;
  for (const auto& s : lines) l << QString::fromStdString(s);
  NoteMemo->setPlainText(l.join('\n'));
}

void TfNote::FormActivate() {
  TfTQDlg::FormActivate();
  // Filled once: a message box closing activates the dialog again.
  if (FFilled) return;
  FFilled = true;
  SetLines(Copy);
  NoteMemo->setFocus();
  NoteMemo->setProperty("Tag", static_cast<int>(Copy.size()));
}

void TfNote::FormShow() {
  TfTQDlg::FormShow();
  HelpContext = 2700;
}

void TfNote::DelAllBtnClick() {
  if (!AskYesNo("Ønskes noten slettet?")) return;
  NoteMemo->clear();
  NoteMemo->setFocus();
}

void TfNote::bnxCancelClick() {
  SetLines(Copy);
  if (IsModal()) SetModalResult(TModalResult::mrCancel);
}

bool TfNote::eventFilter(QObject* watched, QEvent* e) {
  if (watched == NoteMemo && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    bnxCancelClick();
    return true;
  }
  return TfTQDlg::eventFilter(watched, e);
}

bool RunNote(QWidget* owner, std::vector<std::string>& lines) {
  auto* dlg = CreateForm<TfNote>(owner, lines);
  dlg->FormActivate();
  return RunHeapDialog(dlg, [&](TfNote& d, TModalResult) { lines = d.Lines(); });
}
