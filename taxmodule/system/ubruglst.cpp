// The user list.
#include "taxmodule/system/ubruglst.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/widgets/application.h"
#include "taxmodule/system/ubruger.h"

namespace {

bool AskNameDialog(const std::string& initialer, std::string& navn) {
  TfBruger dlg;
  dlg.Setdata("Brugerrettelse");
  dlg.edId->setText(QString::fromStdString(initialer));
  dlg.edId->setReadOnly(true);  // the stored initials never change by editing
  dlg.edNavn->setText(QString::fromStdString(navn));
  if (dlg.ShowModal() != TModalResult::mrOk) return false;
  navn = dlg.edNavn->text().toStdString();
  return true;
}

}  // namespace

TfBrugLst::TfBrugLst(TOperator& op, TBrugerMapper mapper, QWidget* owner)
    : TfOIBaseDialog(owner), AskName(AskNameDialog), Op(op), Mapper(std::move(mapper)) {
  SetName("fBrugLst");
  SetCaption("Brugerhåndtering");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 51500;
  OprList = new QListWidget(this);
  OprList->setGeometry(12, 12, 300, 220);
  OprList->setSortingEnabled(true);
  OprList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  btnRet = new QPushButton("Ret...", this);
  btnSlet = new QPushButton("Slet...", this);
  btnClose = new QPushButton("Luk", this);
  btnHelp = new QPushButton("&Hjælp", this);
  int y = 12;
  for (QPushButton* b : {btnRet, btnSlet, btnClose, btnHelp}) {
    b->setGeometry(324, y, 75, 25);
    y += 32;
  }
  connect(btnRet, &QPushButton::clicked, this, [this] { RetClick(); });
  connect(OprList, &QListWidget::itemDoubleClicked, this, [this] { RetClick(); });
  connect(btnSlet, &QPushButton::clicked, this, [this] { SletClick(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(btnHelp, &QPushButton::clicked, this,
          [this] { Application().HelpCommand(THelpCommand::Context, HelpContext); });
  SetBounds(0, 0, 412, 246);
}

void TfBrugLst::AddLine(const std::string& line) { OprList->addItem(QString::fromStdString(line)); }

void TfBrugLst::LoadList() {
  OprList->clear();
  auto list = LoadBrugerListe(Mapper.Fil(), Mapper.LeveretFil());
  if (!list) return;
  for (int32_t i = 0; i < list->GetOprCount(); ++i)
    AddLine(BrugerLinje(list->GetOpr(i)->GetId(), list->GetOpr(i)->GetName()));
  if (OprList->count() > 0) OprList->setCurrentRow(0);
}

TfBrugLst::TValgt TfBrugLst::Valgt(bool deleting) {
  TValgt v;
  v.Item = OprList->currentItem();
  if (!v.Item) {
    ShowInfo("Der er ingen bruger markeret i listen.");
    return v;
  }
  v.Line = v.Item->text().toStdString();
  v.Id = LinjeInitialer(v.Line);
  if (deleting && v.Id == Op.Initialer) {
    ShowInfo("Du kan ikke slette dig selv som bruger!");
    return v;
  }
  // A change is written into the data folder's file, made from the shipped copy the first time.
  v.File = Mapper.Fil();
  v.List = LoadBrugerListe(v.File, Mapper.LeveretFil());
  v.Index = v.List ? v.List->IndexOfId(v.Id) : -1;
  if (v.Index < 0) ShowError("Bruger ikke fundet!");
  return v;
}

void TfBrugLst::SletClick() {
  TValgt v = Valgt(true);
  if (v.Index < 0) return;
  auto& [item, line, id, file, list, i] = v;
  if (!AskYesNo("Ønsker du at slette " + LinjeNavn(line) + " som bruger?", true)) return;
  list->DeleteOpr(i, true);
  if (!SaveOprListToFile(file, *list)) {
    ShowError("Brugerfilen " + file + " kan ikke skrives.");
    return;
  }
  delete OprList->takeItem(OprList->row(item));
  if (OprList->count() > 0) OprList->setCurrentRow(0);
}

void TfBrugLst::RetClick() {
  TValgt v = Valgt(false);
  if (v.Index < 0) return;
  auto& [item, line, id, file, list, i] = v;
  std::string navn = LinjeNavn(line);
  if (!AskName || !AskName(id, navn)) return;
  navn = TrimBlanks(navn);
  list->GetOpr(i)->SetName(navn);
  if (!SaveOprListToFile(file, *list)) {
    ShowError("Brugerfilen " + file + " kan ikke skrives.");
    return;
  }
  delete OprList->takeItem(OprList->row(item));
  AddLine(BrugerLinje(list->GetOpr(i)->GetId(), navn));
  OprList->setCurrentRow(0);
  if (id == Op.Initialer) Op.Navn = navn;
}
