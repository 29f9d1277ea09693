// The module's settings dialog.
#include "business/shell/usystemsetup.h"

#include <QCheckBox>
#include <QGroupBox>

#include "base/sysregi.h"
#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"

namespace {
const char* const cSettingsKey = "Settings";
}

TfSystemSetup::TfSystemSetup(bool& alwaysMax, QWidget* owner) : TForm(owner), AlwaysMax(alwaysMax) {
  SetName("fSystemSetup");
  SetCaption("Systemopsætning");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 51300;
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setGeometry(8, 8, 231, 129);
  ChkAutoEnter = new QCheckBox(QString::fromUtf8("Feltskift efter Enter"), GroupBox1);
  ChkAutoEnter->setObjectName("ChkAutoEnter");
  ChkAutoEnter->setGeometry(16, 32, 200, 17);
  ChkAutoEnter->setProperty("HelpContext", 51307);
  ChkAlwaysMax = new QCheckBox(QString::fromUtf8("Vinduer starter maksimeret"), GroupBox1);
  ChkAlwaysMax->setObjectName("ChkAlwaysMax");
  ChkAlwaysMax->setGeometry(16, 72, 200, 17);
  ChkAlwaysMax->setProperty("HelpContext", 51306);
  TQOk1 = new TTQBmpBtn(TTQBmpBtn::bkOK, "&OK", this);
  TQOk1->setObjectName("TQOk1");
  TQOk1->setDefault(true);
  TQCancel1 = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", this);
  TQCancel1->setObjectName("TQCancel1");
  TQHelp1 = new TTQBmpBtn(TTQBmpBtn::bkHelp, "&Hjælp", this);
  TQHelp1->setObjectName("TQHelp1");
  int x = 8;
  for (TTQBmpBtn* b : {TQOk1, TQCancel1, TQHelp1}) {
    b->setGeometry(x, 150, 75, 25);
    x += 80;
  }
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(TQCancel1, &QPushButton::clicked, this, [this] { TQCancel1Click(); });
  connect(TQHelp1, &QPushButton::clicked, this, [] { Application().HelpCommand(THelpCommand::Context, 51300); });
  SetBounds(0, 0, 247, 186);
  const QRect work = WorkArea();
  SetBounds(work.x() + (work.width() - Width()) / 2, work.y() + (work.height() - Height()) / 2, Width(), Height());
}

void TfSystemSetup::FormCreate() {
  TForm::FormCreate();
  ChkAutoEnter->setChecked(ReadBoolFromRegDB(0, GetAppRegKey(cSettingsKey), "AutoEnter", false));
  ChkAlwaysMax->setChecked(ReadBoolFromRegDB(0, GetAppRegKey(cSettingsKey), "AlwaysMax", false));
}

void TfSystemSetup::TQOk1Click() {
  WriteBoolToRegDB(0, GetAppRegKey(cSettingsKey), "AutoEnter", ChkAutoEnter->isChecked());
  WriteBoolToRegDB(0, GetAppRegKey(cSettingsKey), "AlwaysMax", ChkAlwaysMax->isChecked());
  AlwaysMax = ChkAlwaysMax->isChecked();
  SetModalResult(TModalResult::mrOk);
}

void TfSystemSetup::TQCancel1Click() { SetModalResult(TModalResult::mrCancel); }
