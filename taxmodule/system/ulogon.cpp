// The logon at start.
#include "taxmodule/system/ulogon.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/tpstring.h"
#include "kit/widgets/application.h"
#include "platform/folders.h"
#include "taxmodule/system/ubruger.h"

namespace {

constexpr const char* cSektion = "DefaultSetting";

// Upper-cases what is typed, as the field's character case does.
class TUpperValidator : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    return Acceptable;
  }
};

}  // namespace

bool ValidateLogon(const std::string& typed, const std::string& brugerFil, TOperator& op,
                   const TAskNewUser& askNewUser, const std::string& leveret) {
  if (typed.empty()) {
    ShowWarning("Bruger-initialer skal udfyldes.");
    return false;
  }
  const bool exists = PlatformFileExists(brugerFil);
  auto list = LoadBrugerListe(brugerFil, leveret);
  if (!list) {
    ShowError("Brugerfilen " + brugerFil + " kan ikke læses.");
    return false;
  }
  if (!exists && !SaveOprListToFile(brugerFil, *list)) {
    ShowError("Brugerfilen " + brugerFil + " kan ikke oprettes.");
    return false;
  }
  const std::string id = TrimBlanks(typed);
  const int32_t i = list->IndexOfId(id);
  if (i >= 0) {
    op.Initialer = list->GetOpr(i)->GetId();
    op.Navn = list->GetOpr(i)->GetName();
    return true;
  }
  if (!AskYesNo("Bruger (" + typed + ") findes ikke. Ønsker du at oprette bruger?", true)) return false;
  std::string navn;
  if (!askNewUser || !askNewUser(id, navn)) return false;
  auto* opr = new TPrvdOprObj();
  opr->SetId(LeftStr(id, 3));
  opr->SetName(TrimBlanks(navn));
  list->AddOpr(opr);
  if (!SaveOprListToFile(brugerFil, *list)) {
    ShowError("Brugerfilen " + brugerFil + " kan ikke skrives.");
    return false;
  }
  op.Initialer = opr->GetId();
  op.Navn = opr->GetName();
  return true;
}

bool AskNewUserDialog(const std::string& initialer, std::string& navn) {
  TfBruger dlg;
  dlg.Setdata("Brugeroprettelse");
  dlg.edId->setText(QString::fromStdString(initialer));
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  navn = dlg.edNavn->text().toStdString();
  return true;
}

TfLogon::TfLogon(TOperator& op, TBrugerMapper mapper, QWidget* owner)
    : TfOIBaseDialog(owner), AskNewUser(AskNewUserDialog), Op(op), Mapper(std::move(mapper)) {
  SetName("fLogon");
  SetCaption("Opstart");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 200;
  auto* l = new QLabel("Bruger-initialer", this);
  l->setGeometry(16, 20, 100, 17);
  edInit = new QLineEdit(this);
  edInit->setGeometry(124, 16, 50, 21);
  edInit->setMaxLength(3);
  edInit->setValidator(new TUpperValidator(edInit));
  cbGem = new QCheckBox("Gem initialer", this);
  cbGem->setGeometry(124, 44, 150, 19);
  TQOk1 = new QPushButton("OK", this);
  TQOk1->setGeometry(28, 80, 75, 25);
  TQOk1->setDefault(true);
  btnAbort = new QPushButton("Afbryd", this);
  btnAbort->setGeometry(108, 80, 75, 25);
  btnHelp = new QPushButton("&Hjælp", this);
  btnHelp->setGeometry(188, 80, 75, 25);
  connect(TQOk1, &QPushButton::clicked, this, [this] { TQOk1Click(); });
  connect(btnAbort, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrAbort); });
  connect(btnHelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 290, 120);
}

std::string TfLogon::StoredInitials() {
  return ReadStrSetting(0, "", 1, cSektion, "Initialer", "", "", "", false, "");
}

void TfLogon::Setup() {
  const std::string stored = StoredInitials();
  const std::string init = Op.Initialer.empty() ? stored : Op.Initialer;
  edInit->setText(QString::fromStdString(init).toUpper());
  cbGem->setChecked(!stored.empty());
}

void TfLogon::TQOk1Click() {
  const std::string typed = edInit->text().toStdString();
  if (!ValidateLogon(typed, Mapper.Fil(), Op, AskNewUser, Mapper.LeveretFil())) {
    if (typed.empty()) {
      edInit->setFocus();
      edInit->selectAll();
    }
    SetModalResult(TModalResult::mrNone);
    return;
  }
  bool warned = false, ok = true;
  if (cbGem->isChecked() && !(typed.empty() && StoredInitials().empty()))
    WriteStrSetting(true, 0, "", 1, cSektion, "Initialer", true, "", "", "", typed, warned, ok);
  WriteIntSetting(true, 0, "", 1, cSektion, "ProgramValgIdx", true, "", "", "", 0, warned, ok);
  SetModalResult(TModalResult::mrOk);
}
