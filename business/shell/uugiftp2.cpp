// The person 2 method dialog.
#include "business/shell/uugiftp2.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <memory>

#include "kit/windows/ctqbtn.h"

TfUgiftP2::TfUgiftP2(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fUgiftP2");
  SetBorderStyle(TBorderStyle::bsDialog);
  SetCaption("Vælg metode for Person 2's virksomheder");
  Label1 = new QLabel(QString::fromUtf8("Person 2 har virksomheder, der skal afvikles da Person 1 og Person 2 ikke "
                                        "længere er er gift. Vælg en af nedenstående afviklingsmetoder."),
                      this);
  Label1->setWordWrap(true);
  Label1->setGeometry(8, 8, 369, 44);
  RadioGroup1 = new QGroupBox(" Vælg ", this);
  RadioGroup1->setGeometry(8, 56, 369, 69);
  Metode0 = new QRadioButton(QString::fromUtf8("Nulstil Person 2's virksomheder"), RadioGroup1);
  Metode0->setGeometry(12, 20, 350, 20);
  Metode1 = new QRadioButton(QString::fromUtf8("Gør Person 1 til driftleder for Person 2's virksomheder"), RadioGroup1);
  Metode1->setGeometry(12, 42, 350, 20);
  Metode1->setChecked(true);
  Panel2 = new QWidget(this);
  Panel2->setGeometry(0, 132, 385, 41);
  auto* knapper = new QHBoxLayout(Panel2);
  knapper->setContentsMargins(8, 8, 8, 8);
  OKBtn = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", Panel2);
  CancelBtn = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", Panel2);
  knapper->addStretch(1);
  for (TTQBmpBtn* b : {OKBtn, CancelBtn}) {
    b->setFixedSize(75, 25);
    knapper->addWidget(b);
  }
  OKBtn->setDefault(true);
  SetBounds(Left(), Top(), 385, 173);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2, Width(), Height());
}

uint8_t TfUgiftP2::GetMetode() const { return Metode0->isChecked() ? 0 : 1; }

uint8_t AskUgiftP2Metode() {
  std::unique_ptr<TfUgiftP2> dlg(CreateForm<TfUgiftP2>());
  return dlg->ShowModal() == TModalResult::mrOk ? dlg->GetMetode() : 2;
}
