// The firm data.
#include "taxmodule/system/ufirmaopl.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "base/regini.h"
#include "base/tpstring.h"
#include "data/firmaoplrec.h"
#include "taxmodule/dlgknapper.h"

TfFirmaOpl::TfFirmaOpl(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fFirmaOpl");
  SetCaption("Firmaoplysninger");
  SetBorderStyle(TBorderStyle::bsDialog);
  auto* panel = new QWidget(this);
  panel->setGeometry(8, 8, 380, 190);
  auto* form = new QFormLayout(panel);
  auto field = [form, panel](const char* caption, int width) {
    auto* e = new QLineEdit(panel);
    e->setMaxLength(width);
    form->addRow(QString::fromUtf8(caption), e);
    return e;
  };
  edNavn = field("Firmanavn", 255);
  edNavn->setEnabled(false);
  edAdr1 = field("Firmaadresse", 40);
  edAdr2 = field("Firmaadresse", 40);
  edTlf = field("Tlf-nummer", 8);
  edFax = field("Fax-nummer", 8);
  edEMail = field("E-mail", 40);
  // Digits only, as many as the number has: no mask blanks to store.
  for (QLineEdit* e : {edTlf, edFax})
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,8}"), e));
  const TDlgKnapper k = MakeDlgKnapper(this, 60, 206, 100);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(btnOK, &QPushButton::clicked, this, [this] {
    Store();
    SetModalResult(TModalResult::mrOk);
  });
  SetBounds(0, 0, 396, 244);
}

void TfFirmaOpl::Setup(const std::string& firmaNavn, TFirmaOplRec& rec) {
  Rec = &rec;
  edNavn->setText(QString::fromStdString(firmaNavn));
  edAdr1->setText(QString::fromStdString(rec.FirmaAdr1.Get()));
  edAdr2->setText(QString::fromStdString(rec.FirmaAdr2.Get()));
  edTlf->setText(QString::fromStdString(rec.FirmaTlf.Get()));
  edFax->setText(QString::fromStdString(rec.FirmaFax.Get()));
  edEMail->setText(QString::fromStdString(rec.FirmaEMail.Get()));
}

void TfFirmaOpl::Store() {
  const std::pair<QLineEdit*, const char*> felter[] = {
      {edAdr1, "FirmaAdr1"}, {edAdr2, "FirmaAdr2"}, {edTlf, "FirmaTlf"}, {edFax, "FirmaFax"}, {edEMail, "FirmaEMail"}};
  std::string v[5];
  bool warned = false, ok = true;
  for (int i = 0; i < 5; ++i) {
    v[i] = TrimBlanks(felter[i].first->text().toStdString());
    WriteStrSetting(true, 0, "", 0, "Firmaoplysninger", felter[i].second, SysIniFile.empty(), SysIniFile, "System",
                    felter[i].second, v[i], warned, ok);
  }
  if (!Rec) return;
  Rec->FirmaAdr1.Set(LeftStr(v[0], 40));
  Rec->FirmaAdr2.Set(LeftStr(v[1], 40));
  Rec->FirmaTlf.Set(LeftStr(v[2], 8));
  Rec->FirmaFax.Set(LeftStr(v[3], 8));
  Rec->FirmaEMail.Set(LeftStr(v[4], 40));
}
