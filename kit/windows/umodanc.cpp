#include "kit/windows/umodanc.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/widgets/application.h"
#include "kit/widgets/entrytable.h"

TfModalAnc::TfModalAnc(QWidget* owner) : TfBusinessAnc(owner) {
  SetCaption("Modal");
  SetKeyPreview(true);
  pnlClient = new QWidget(this);
  pnlClient->setObjectName("pnlClient");
  pnlBottom = new QFrame(this);
  pnlBottom->setObjectName("pnlBottom");
  pnlBottom->setFixedHeight(41);
  btnOK = new QPushButton("OK", pnlBottom);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Annuller", pnlBottom);
  btnHelp = new QPushButton("&Hjælp", pnlBottom);
  auto* buttons = new QHBoxLayout(pnlBottom);
  buttons->setContentsMargins(8, 8, 8, 8);
  buttons->addStretch(1);
  for (QPushButton* b : {btnOK, btnCancel, btnHelp}) {
    b->setFixedSize(75, 25);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlClient, 1);
  layout->addWidget(pnlBottom);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    SetModalResult(TModalResult::mrOk);
    btnOKClick();
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
}

void TfModalAnc::FormCreate() {
  TfBusinessAnc::FormCreate();
  Confirmed = false;
  LoadOnShow = true;
  ChangedQuestion = "Billedets data er ændrede. Skal ændringerne gemmes?";
  CheckOnClose = true;
  btnOK->setText("OK");
  btnCancel->setText("Annuller");
  btnHelp->setText("&Hjælp");
}

void TfModalAnc::FormShow() {
  TfBusinessAnc::FormShow();
  // Centred on the screen.
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2,
            Width(), Height());
  Discarded = false;
  if (LoadOnShow) LoadData(BusinessObj);
}

void TfModalAnc::btnOKClick() { Confirmed = true; }

void TfModalAnc::btnHelpClick() { Application().HelpCommand(THelpCommand::Context, HelpContext); }

void TfModalAnc::FormKeyDown(int& key, Qt::KeyboardModifiers mods) {
  TfBusinessAnc::FormKeyDown(key, mods);
  QWidget* focus = QApplication::focusWidget();
  if (key == Qt::Key_Escape) {
    btnCancel->click();
    key = 0;
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
             !qobject_cast<QPushButton*>(focus) && !qobject_cast<TOvcTable*>(focus)) {
    btnOK->click();  // the default button
    key = 0;
  }
}

void TfModalAnc::FormCloseQuery(bool& canClose) {
  if (CheckOnClose) CloseCheck(this, {0, 1}, canClose, EditParam, EditMode, {0, 1});
}

bool TfModalAnc::AskToKeepChanges(bool& canClose, uint8_t mode) {
  switch (Prompt().Ask(ChangedQuestion, TMsgKind::Confirmation, TMsgButtons::YesNoCancel,
                       TModalResult::mrYes)) {
    case TModalResult::mrYes: Confirmed = true; return true;
    case TModalResult::mrNo:
      Discarded = true;
      if (WorkingCopy && BusinessObj) BusinessObj->Assign(*WorkingCopy, mode, nullptr, EditParam);
      return true;
    default: canClose = false; return false;
  }
}

void TfModalAnc::CloseCheck(QObject* sender, const std::vector<uint8_t>& validateGroups,
                            bool& canClose, int32_t param, uint8_t mode,
                            const std::vector<uint8_t>& warningGroups) {
  if (!BusinessObj) throw EfBusinessAnc("BusinessObj er ikke assigned");
  if (IsModified() && !Confirmed) AskToKeepChanges(canClose, mode);
  if (canClose && Confirmed) {
    std::string msg;
    int32_t errField = -1;
    bool ok = true;
    try {
      SaveData(BusinessObj);
    } catch (const EBusinessObjError& e) {
      msg = CutAtNul(e.what());
      ok = false;
    }
    for (size_t i = 0; ok && i < validateGroups.size(); ++i)
      ok = BusinessObj->Validate(sender, validateGroups[i], errField, msg, param, mode);
    if (!ok) {
      ShowError(msg);
      if (errField >= 0) FocusField(errField);
      canClose = false;
    } else {
      ShowWarnings(BusinessObj, warningGroups, false, param, mode);
    }
  }
  if (!canClose) Confirmed = false;
}
