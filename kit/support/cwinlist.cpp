#include "kit/support/cwinlist.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "kit/windows/ctqbtn.h"
#include "kit/windows/utqsdi.h"

TfWinList::TfWinList(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fWinList");
  auto* layout = new QVBoxLayout(this);
  lbWindows = new QListWidget(this);
  lbWindows->setObjectName("lbWindows");
  layout->addWidget(lbWindows, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  TQOk1 = new TTQBtn(QString::fromUtf8("&OK"), this);
  TQCancel1 = new TTQBtn(QString::fromUtf8("&Annuller"), this);
  TQOk1->setDefault(true);
  buttons->addWidget(TQOk1);
  buttons->addWidget(TQCancel1);
  layout->addLayout(buttons);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(lbWindows, &QListWidget::itemDoubleClicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

void TfWinList::FillList() {
  lbWindows->clear();
  Windows.clear();
  std::vector<QWidget*> forms;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TForm*>(w) && w != this) forms.push_back(w);
  std::vector<std::pair<QString, QWidget*>> entries;
  for (QWidget* w : InScreenOrder(forms))
    if (w->isVisible() && w->isEnabled()) entries.push_back({w->windowTitle(), w});
  if (Sorted)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
  for (const auto& [caption, w] : entries) {
    lbWindows->addItem(caption);
    Windows.emplace_back(w);
  }
  // In stacking order the window behind the active one is the likely choice.
  if (!entries.empty()) lbWindows->setCurrentRow(!Sorted && entries.size() >= 2 ? 1 : 0);
}

void TfWinList::TQOk1Click() {
  const int row = lbWindows->currentRow();
  if (row >= 0 && row < static_cast<int>(Windows.size()) && Windows[static_cast<std::size_t>(row)]) {
    BringWindowForward(*Windows[static_cast<std::size_t>(row)]);
  }
  SetModalResult(TModalResult::mrOk);
}

void TfWinList::FormShow() {
  TfOIBaseDialog::FormShow();
  FillList();
}

void TfWinList::FormDeactivate() {
  TfOIBaseDialog::FormDeactivate();
  if (IsModal() && ModalResult() == TModalResult::mrNone && QApplication::activeWindow() != nullptr)
    SetModalResult(TModalResult::mrCancel);
}

TWinList::TWinList(QObject* owner) : TOIBaseComponent(owner) {}

void TWinList::Execute() {
  TfWinList* form = CreateForm<TfWinList>(nullptr);
  std::unique_ptr<TfWinList> owned(form);
  form->SetCaption(Caption);
  form->SetBounds(form->Left(), form->Top(), Width, Height);
  form->resize(Width, Height);
  form->Sorted = !ZOrder;
  if (OnShowForm) QTimer::singleShot(0, form, [this, form] { OnShowForm(*form); });
  form->ShowModal();
}
