#include "kit/dialogs/cperson.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "kit/widgets/application.h"

TfPerson::TfPerson(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fPerson");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 5600;
  SetCaption("Vælg person");
  GroupBox1 = new QGroupBox(" Vælg person ", this);
  GroupBox1->setGeometry(8, 8, 249, 73);
  rbPerson1 = new QRadioButton("Person 1  ", GroupBox1);
  rbPerson1->setGeometry(16, 20, 225, 20);
  rbPerson1->setChecked(true);
  rbPerson2 = new QRadioButton("Person 2  ", GroupBox1);
  rbPerson2->setGeometry(16, 44, 225, 20);
  btnOK = new QPushButton("&OK", this);
  btnOK->setGeometry(8, 90, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("&Annuller", this);
  btnCancel->setGeometry(95, 90, 75, 25);
  btnHelp = new QPushButton("&Hjælp", this);
  btnHelp->setGeometry(182, 90, 75, 25);
  CancelButton = btnCancel;  // Escape answers as "Annuller" does
  connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(btnHelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(Left(), Top(), 265, 123);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2,
            Width(), Height());
}

void TfPerson::FormClose(TCloseAction& action) {
  Choice = rbPerson1->isChecked() ? 1 : 2;
  TfOIBaseDialog::FormClose(action);
}

TPersonValg::TPersonValg(QObject* owner) : TOIBaseComponent(owner) {}

void TPersonValg::SetPersonNames(const std::string& name1, const std::string& name2) {
  Person1Name = name1;
  Person2Name = name2;
}

TModalResult TPersonValg::Execute() {
  std::unique_ptr<TfPerson> dlg(CreateForm<TfPerson>());
  Dialog = dlg.get();
  if (!Person1Name.empty())
    dlg->rbPerson1->setText(dlg->rbPerson1->text() + "(" + QString::fromStdString(Person1Name) + ")");
  if (!Person2Name.empty())
    dlg->rbPerson2->setText(dlg->rbPerson2->text() + "(" + QString::fromStdString(Person2Name) + ")");
  dlg->btnHelp->setVisible(FHelpButton);
  dlg->btnCancel->setVisible(CancelButton);
  dlg->GroupBox1->setTitle(QString::fromStdString(GroupCaption));
  // No context of the caller's keeps the dialog's own topic: F1 always has one.
  if (FHelpContext != 0) dlg->HelpContext = FHelpContext;
  dlg->SetCaption(FTitle);
  if (OnDialogShown) {
    TfPerson* d = dlg.get();
    QTimer::singleShot(0, d, [this, d] { OnDialogShown(*d); });
  }
  const TModalResult result = dlg->ShowModal();
  ChosenPerson = dlg->Choice;
  Dialog = nullptr;
  return result;
}

void TPersonValg::SetHelpButton(bool on) {
  FHelpButton = on;
  if (Dialog) Dialog->btnHelp->setVisible(on);
}

void TPersonValg::SetHelpContext(long context) {
  FHelpContext = context;
  if (Dialog) Dialog->HelpContext = context;
}

void TPersonValg::SetTitle(const std::string& title) {
  FTitle = title;
  if (Dialog) Dialog->SetCaption(title);
}
