// The dialog of the data-path check.
#include "kit/widgets/modaldialog.h"
#include "taxmodule/system/uretstihenvisninger.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>

#include "base/osutil.h"
#include "base/tpstring.h"
#include "kit/controls/chistcbx.h"
#include "kit/windows/ctqbtn.h"

namespace {

constexpr int kFormHeight = 470;

std::string Plain(const std::string& p) { return UpperStr(RemoveTrailingBackslash(TrimBlanks(p))); }

}  // namespace

TfRetStihenvisninger::TfRetStihenvisninger(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fRetStihenvisninger");
  SetCaption("Kontrol af stihenvisninger");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* layout = new QVBoxLayout(this);
  lblHeading = new QLabel(
      "Der er fundet en uoverensstemmelse mellem de aktuelle stihenvisninger og de stihenvisninger, der blev brugt "
      "i ældre årgange af programmet. Ønsker du at tilpasse stihenvisningerne?",
      this);
  lblHeading->setWordWrap(true);
  layout->addWidget(lblHeading);
  pnlWarning = new QFrame(this);
  auto* warn = new QVBoxLayout(pnlWarning);
  auto* warnText = new QLabel(
      "Du har ikke rettigheder til at rette i den fil, hvor stihenvisningerne til de gamle udgaver af programmet "
      "blev gemt. Kontakt din systemadministrator for hjælp.",
      pnlWarning);
  warnText->setWordWrap(true);
  warn->addWidget(warnText);
  pnlWarning->setFixedHeight(56);
  layout->addWidget(pnlWarning);

  auto row = [this](QGroupBox* box, const char* section, THistoryCombo*& c2004, THistoryCombo*& c2005,
                    QPushButton*& b2004, QPushButton*& b2005, bool data) {
    auto* grid = new QGridLayout(box);
    c2004 = new THistoryCombo(box);
    c2005 = new THistoryCombo(box);
    b2004 = new QPushButton("Gennemse...", box);
    b2005 = new QPushButton("Gennemse...", box);
    for (THistoryCombo* c : {c2004, c2005}) {
      c->setEditable(true);
      // Wide enough for a whole folder path, not ten characters of it.
      c->setMinimumContentsLength(40);
      c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      c->Persistens = THistoryCombo::ptRegistry;
      c->SetIniSectionName(section);
      c->setEnabled(false);
    }
    b2004->setEnabled(false);
    b2005->setEnabled(false);
    grid->addWidget(new QLabel("Til og med 2004:", box), 0, 0);
    grid->addWidget(c2004, 0, 1);
    grid->addWidget(b2004, 0, 2);
    grid->addWidget(new QLabel("Fra og med 2005:", box), 1, 0);
    grid->addWidget(c2005, 1, 1);
    grid->addWidget(b2005, 1, 2);
    connect(b2004, &QPushButton::clicked, this, [this, data] { Browse(data, true); });
    connect(b2005, &QPushButton::clicked, this, [this, data] { Browse(data, false); });
  };
  gbData = new QGroupBox(" Datasti ", this);
  row(gbData, "DataSti", cbData2004, cbData2005, btnHentData2004, btnHentData2005, true);
  layout->addWidget(gbData);
  pnlArkivsti = new QFrame(this);
  auto* arkivLayout = new QVBoxLayout(pnlArkivsti);
  arkivLayout->setContentsMargins(0, 0, 0, 0);
  auto* gbArkiv = new QGroupBox(" Arkivsti ", pnlArkivsti);
  row(gbArkiv, "ArkivSti", cbArkiv2004, cbArkiv2005, btnHentArkiv2004, btnHentArkiv2005, false);
  arkivLayout->addWidget(gbArkiv);
  pnlArkivsti->setFixedHeight(96);
  layout->addWidget(pnlArkivsti);

  rgAction = new QGroupBox(" Handling ", this);
  auto* actions = new QVBoxLayout(rgAction);
  ActionGroup = new QButtonGroup(this);
  const char* items[] = {"Foretag intet", "Brug de gamle stihenvisninger", "Brug de aktuelle stihenvisninger",
                         "Ret stihenvisninger"};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(items[i]), rgAction);
    ActionGroup->addButton(r, i);
    actions->addWidget(r);
  }
  ActionGroup->button(0)->setChecked(true);
  connect(ActionGroup, &QButtonGroup::idClicked, this, [this](int id) { ChooseAction(id); });
  layout->addWidget(rgAction);
  cbAskAgain = new QCheckBox("Kontroller igen ved næste programstart", this);
  cbAskAgain->setChecked(true);
  cbAskAgain->setToolTip("Denne dialog vises kun, hvis der er konstateret en forskel i stihenvisningerne.");
  layout->addWidget(cbAskAgain);
  auto* buttons = new QHBoxLayout();
  TQOk1 = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", this);
  TQHelp1 = new TTQBmpBtn(TTQBmpBtn::bkHelp, {}, this);
  TQCancel1 = new TTQBmpBtn(TTQBmpBtn::bkCancel, "Annuller", this);
  buttons->addStretch(1);
  for (QPushButton* b : {static_cast<QPushButton*>(TQOk1), static_cast<QPushButton*>(TQHelp1),
                         static_cast<QPushButton*>(TQCancel1)})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  BrowseFolder = [this](std::string& folder) {
    const std::string chosen = AskFolderName(this, windowTitle().toStdString(), folder);
    if (chosen.empty()) return false;
    folder = chosen;
    return true;
  };
}

void TfRetStihenvisninger::Setup(const std::string& oldArkiv, const std::string& curArkiv,
                                 const std::string& curData, const std::string& oldData) {
  Initial = {oldArkiv, curArkiv, curData, oldData};
  ShowArkiv = PathsDiffer(oldArkiv, curArkiv);
  pnlArkivsti->setVisible(ShowArkiv);
  cbData2004->SetText(oldData);
  cbData2005->SetText(curData);
  cbArkiv2004->SetText(oldArkiv);
  cbArkiv2005->SetText(curArkiv);
}

TDataPathFields TfRetStihenvisninger::ReadBack() const {
  return {cbArkiv2004->Text(), cbArkiv2005->Text(), cbData2005->Text(), cbData2004->Text()};
}

bool TfRetStihenvisninger::AskAgain() const { return cbAskAgain->isChecked(); }

bool TfRetStihenvisninger::IniReadOnly() {
  if (ReadOnlyState == 0) ReadOnlyState = TqDataIniIsReadOnly() ? 2 : 1;
  return ReadOnlyState == 2;
}

int TfRetStihenvisninger::ShownHeight() {
  int h = kFormHeight;
  if (!IniReadOnly()) h -= pnlWarning->height();
  if (!ShowArkiv) h -= pnlArkivsti->height();
  return h;
}

void TfRetStihenvisninger::FormShow() {
  pnlWarning->setVisible(IniReadOnly());
  // The height of the rows shown, and never less than the controls need; as wide as they ask.
  FitToLayout(QSize(0, ShownHeight()));
}

void TfRetStihenvisninger::ChooseAction(int item) {
  const TDataPathFields& f = Initial;
  switch (item) {
    case 1:
      cbData2004->SetText(f.OldData);
      cbData2005->SetText(f.OldData);
      cbArkiv2004->SetText(f.OldArkiv);
      cbArkiv2005->SetText(f.OldArkiv);
      break;
    case 2:
      cbData2005->SetText(f.CurData);
      cbArkiv2005->SetText(f.CurArkiv);
      cbData2004->SetText(IniReadOnly() ? f.OldData : RemoveTrailingBackslash(ShortPathUpper(f.CurData)));
      cbArkiv2004->SetText(IniReadOnly() ? f.OldArkiv : RemoveTrailingBackslash(ShortPathUpper(f.CurArkiv)));
      break;
    default:
      cbData2004->SetText(f.OldData);
      cbData2005->SetText(f.CurData);
      cbArkiv2004->SetText(f.OldArkiv);
      cbArkiv2005->SetText(f.CurArkiv);
      break;
  }
  const bool edit = item == 3;
  const bool edit2004 = edit && !IniReadOnly();
  for (QWidget* w : {static_cast<QWidget*>(cbData2005), static_cast<QWidget*>(btnHentData2005),
                     static_cast<QWidget*>(cbArkiv2005), static_cast<QWidget*>(btnHentArkiv2005)})
    w->setEnabled(edit);
  for (QWidget* w : {static_cast<QWidget*>(cbData2004), static_cast<QWidget*>(btnHentData2004),
                     static_cast<QWidget*>(cbArkiv2004), static_cast<QWidget*>(btnHentArkiv2004)})
    w->setEnabled(edit2004);
}

void TfRetStihenvisninger::Browse(bool data, bool row2004) {
  THistoryCombo* field = data ? (row2004 ? cbData2004 : cbData2005) : (row2004 ? cbArkiv2004 : cbArkiv2005);
  std::string folder = field->Text();
  if (!IsFolder(folder)) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    if (!IsFolder(folder)) {
      const char* profile = std::getenv("USERPROFILE");
      if (!profile) profile = std::getenv("HOME");
      folder = profile ? profile : "";
    }
  }
  if (!BrowseFolder || !BrowseFolder(folder)) return;
  StoreBrowsed(data, row2004, folder);
}

void TfRetStihenvisninger::StoreBrowsed(bool data, bool row2004, const std::string& folder) {
  THistoryCombo* field = data ? (row2004 ? cbData2004 : cbData2005) : (row2004 ? cbArkiv2004 : cbArkiv2005);
  field->SetText(row2004 ? RemoveTrailingBackslash(ShortPathUpper(folder)) : folder);
  UpdateOk(data, row2004);
}

void TfRetStihenvisninger::UpdateOk(bool data, bool row2004, int caret) {
  THistoryCombo* field = data ? (row2004 ? cbData2004 : cbData2005) : (row2004 ? cbArkiv2004 : cbArkiv2005);
  const std::string text = field->Text();
  if (caret < 0 && field->lineEdit()) caret = field->lineEdit()->cursorPosition();
  // A network name still being typed.
  if (text.size() >= 4 && text.rfind("//", 0) == 0) {
    const auto end = text.find('/', 2);
    if (end == std::string::npos || caret <= static_cast<int>(end)) {
      TQOk1->setEnabled(false);
      return;
    }
  }
  const std::string dataFolder = (row2004 ? cbData2004 : cbData2005)->Text();
  const std::string arkivFolder = (row2004 ? cbArkiv2004 : cbArkiv2005)->Text();
  const bool dataUsable = ForceSubFolderWritable(dataFolder, "$2$0$0$5$");
  if (data) {
    TQOk1->setEnabled(dataUsable && Plain(dataFolder) != Plain(arkivFolder));
    return;
  }
  if (!dataUsable || (!TrimBlanks(arkivFolder).empty() && !ForceSubFolderWritable(arkivFolder, "$2$0$0$5$"))) {
    TQOk1->setEnabled(false);
    return;
  }
  TQOk1->setEnabled(Plain(dataFolder) != Plain(arkivFolder));
}

bool VisRetStihenvisninger(const TDataPathFields& s, TDataPathAnswer& answer, QWidget* owner) {
  auto* dlg = CreateForm<TfRetStihenvisninger>(owner);
  dlg->Setup(s.OldArkiv, s.CurArkiv, s.CurData, s.OldData);
  return RunHeapDialogOk(dlg, [&](TfRetStihenvisninger& d) {
    answer.Fields = d.ReadBack();
    answer.AskAgain = d.AskAgain();
    answer.IniReadOnly = d.IniReadOnly();
  });
}
