// The serial-number list dialog.
#include "taxmodule/customers/uloeblstdlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>
#include <memory>

#include "base/prompt.h"
#include "kit/windows/ctqbtn.h"
#include "kit/widgets/modaldialog.h"

TfLoebLstDlg::TfLoebLstDlg(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fLoebLstDlg");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 56301;
  SetClientWidth(319);
  SetClientHeight(157);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QFont mono = ListBox1->font();
  mono.setFamilies({"Liberation Mono", "Courier New", "Monospace"});
  ListBox1->setFont(mono);
  layout->addWidget(ListBox1, 1);
  Panel1 = new QFrame(this);
  Panel1->setFixedHeight(41);
  AddOkCancelHelp(Panel1, OkBtn, CancelBtn, HelpBtn);
  layout->addWidget(Panel1);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  resize(319, 157);
}

void TfLoebLstDlg::FormCreate() {
  TfOIBaseDialog::FormCreate();
  SletMode = false;
}

void TfLoebLstDlg::SetMultiSelect(bool on) {
  ListBox1->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TfLoebLstDlg::AddItem(const std::string& text) {
  const auto hash = text.find('#');
  const std::string before = text.substr(0, hash);
  const std::string after = hash == std::string::npos ? std::string() : text.substr(hash + 1);
  ListBox1->addItem(QString::fromStdString(std::string(6, ' ') + before + std::string(10, ' ') + after));
}

std::string TfLoebLstDlg::GetSelected() const {
  auto firstNonBlank = [](const QString& s) {
    for (const QChar c : s)
      if (c != ' ') return std::string(1, c.toLatin1());
    return std::string();
  };
  std::string out;
  if (ListBox1->selectionMode() == QAbstractItemView::SingleSelection) {
    if (QListWidgetItem* it = ListBox1->currentItem()) out = firstNonBlank(it->text());
    return out;
  }
  for (int i = 0; i < ListBox1->count(); ++i)
    if (ListBox1->item(i)->isSelected()) out += firstNonBlank(ListBox1->item(i)->text());
  return out;
}

void TfLoebLstDlg::FormActivate() {
  ListBox1->setFocus();
  if (ListBox1->count() == 0) return;
  ListBox1->setCurrentRow(0, ListBox1->selectionMode() == QAbstractItemView::SingleSelection
                                 ? QItemSelectionModel::NoUpdate
                                 : QItemSelectionModel::Select);
}

void TfLoebLstDlg::OkBtnClick() {
  if (!SletMode) return;
  const std::string chosen = GetSelected();
  const bool all = static_cast<int>(chosen.size()) == ListBox1->count();
  if (chosen.find('1') != std::string::npos && !all) {
    ShowWarning("Løbenummer 1 kan kun slettes, hvis ALLE løbenumre slettes");
    SetModalResult(TModalResult::mrNone);
  }
}

void TfLoebLstDlg::ListBox1DblClick() {
  SetModalResult(TModalResult::mrOk);
  OkBtnClick();
}

std::string RunLoebLstDlg(QWidget* owner, const std::string& caption, bool multi,
                          const std::vector<std::string>& items) {
  auto* dlg = CreateForm<TfLoebLstDlg>(owner);
  dlg->SetCaption(caption);
  dlg->SetMultiSelect(multi);
  dlg->SletMode = multi;
  for (const std::string& i : items) dlg->AddItem(i);
  std::string chosen;
  RunHeapDialog(dlg, [&](TfLoebLstDlg& d, TModalResult answer) {
    if (answer == TModalResult::mrOk) chosen = d.GetSelected().substr(0, 9);
  });
  return chosen;
}
