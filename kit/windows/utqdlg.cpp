// The modal edit dialog.
#include "kit/windows/utqdlg.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyle>
#include <memory>

#include "base/prompt.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"

namespace {
constexpr int cPanelHeight = 41;
}

TfTQDlg::TfTQDlg(QWidget* owner) : TfTQMothr(owner) {
  SetName("fTQDlg");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetKeyPreview(true);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(8, 8, 8, 8);
  bnxOK = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", Panel1);
  bnxOK->setObjectName("bnxOK");
  bnxCancel = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", Panel1);
  bnxCancel->setObjectName("bnxCancel");
  // Its own kind: the help it shows may be an owner's.
  bnxHelp = new TTQBmpBtn(TTQBmpBtn::bkCustom, "&Hjælp", Panel1);
  bnxHelp->setObjectName("bnxHelp");
  if (!TTQBmpBtn::NoButtonGlyphs) bnxHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  row->addStretch(1);
  for (TTQBmpBtn* b : {bnxOK, bnxCancel, bnxHelp}) {
    b->setFixedSize(75, 25);
    row->addWidget(b);
  }
  connect(bnxOK, &QPushButton::clicked, this, [this] { bnxOKClick(); });
  connect(bnxHelp, &QPushButton::clicked, this, [this] { bnxHelpClick(); });
  SetBounds(0, 0, 400, 300);
}

void TfTQDlg::FormCreate() {
  TfTQMothr::FormCreate();
  Confirmed = false;
  FirstShow = true;
  // Centred on the screen.
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2, Width(),
            Height());
}

void TfTQDlg::resizeEvent(QResizeEvent* e) {
  TfTQMothr::resizeEvent(e);
  Panel1->setGeometry(0, height() - cPanelHeight, width(), cPanelHeight);
  Panel1->raise();
}

void TfTQDlg::FormShow() {
  TfTQMothr::FormShow();
  if (!FirstShow) return;
  FirstShow = false;
  LoadData();
}

void TfTQDlg::bnxOKClick() { Confirmed = true; }

void TfTQDlg::SetButtonCaptions(const std::string& ok, const std::string& cancel, const std::string& help) {
  bnxOK->setText(QString::fromStdString(ok));
  bnxCancel->setText(QString::fromStdString(cancel));
  bnxHelp->setText(QString::fromStdString(help));
}

long TfTQDlg::DialogHelpContext() const {
  if (HelpContext != 0) return HelpContext;
  for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (const auto* form = qobject_cast<const TForm*>(w); form && form->HelpContext != 0) return form->HelpContext;
  return 0;
}

void TfTQDlg::bnxHelpClick() {
  if (const long context = DialogHelpContext()) Application().HelpCommand(THelpCommand::Context, context);
}

void TfTQDlg::FormClose(TCloseAction& action) {
  TfTQMothr::FormClose(action);
  bool stays = false;
  if (IsModified() && !Confirmed) {
    switch (Prompt().Ask("Gem ændringer?", TMsgKind::Confirmation, TMsgButtons::YesNoCancel, TModalResult::mrYes)) {
      case TModalResult::mrYes: Confirmed = true; break;
      case TModalResult::mrNo: break;
      default: stays = true; break;
    }
  }
  if (!stays && Confirmed) {
    if (!ValidateData()) {
      stays = true;
    } else if (IsModified()) {
      auto notice = std::unique_ptr<TfPopup>(CreateForm<TfPopup>(this));
      notice->ShowMsg("Gemmer ændringer...");
      try {
        SaveData();
      } catch (const std::exception& e) {
        // Nothing typed is lost: the dialog stays open and the error box says why.
        notice->HideMsg();
        notice.reset();
        action = TCloseAction::caNone;
        Confirmed = false;
        Application().HandleException(e);
        return;
      }
      notice->HideMsg();
    }
  }
  if (stays) {
    action = TCloseAction::caNone;
    Confirmed = false;
  }
}
