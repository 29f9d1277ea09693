// The delete dialog of the customer list.
#include "taxmodule/customers/udeletedlg.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/windows/ctqbtn.h"

TfDeleteDlg::TfDeleteDlg(QWidget* owner) : TForm(owner) {
  SetName("fDeleteDlg");
  SetCaption("Slet kunde");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 56200;
  SetClientWidth(453);
  SetClientHeight(168);
  auto* layout = new QVBoxLayout(this);
  GroupBox1 = new QGroupBox(" Hvad skal slettes? ", this);
  auto* radios = new QVBoxLayout(GroupBox1);
  radAll = new QRadioButton("Dette vil slette kundefilen for alle år i KV:Zazi og KV:Zizidovevi", GroupBox1);
  radAllAar = new QRadioButton("Dette vil slette kundefilen i KV:Zazi xx og KV:Zizidovevi xx", GroupBox1);
  radLbNr = new QRadioButton("Dette vil slette løbenummeret i KV:Zazi xx og KV:Zizidovevi xx", GroupBox1);
  radAll->setObjectName("radAll");
  radAllAar->setObjectName("radAllAar");
  radLbNr->setObjectName("radLbNr");
  radAllAar->setChecked(true);
  for (QRadioButton* r : {radAll, radAllAar, radLbNr}) radios->addWidget(r);
  layout->addWidget(GroupBox1, 1);
  Panel1 = new QFrame(this);
  AddOkCancelHelp(Panel1, OkBtn, CancelBtn, HelpBtn);
  layout->addWidget(Panel1);
  resize(453, 168);
}

void SetupDeleteDlg(TfDeleteDlg& dlg, const std::string& yearText, const std::string& name, bool allowYear,
                    bool allowSerials) {
  dlg.SetCaption("Sletning af: " + name);
  const QString year = QString::fromStdString(yearText);
  dlg.radLbNr->setEnabled(allowSerials);
  dlg.radLbNr->setText(dlg.radLbNr->text().replace("xx", year));
  dlg.radAllAar->setEnabled(allowYear);
  dlg.radAllAar->setText(dlg.radAllAar->text().replace("xx", year));
  if (!allowYear) dlg.radAll->setChecked(true);
}

int GetDeleteChoice(const TfDeleteDlg& dlg) {
  if (dlg.radAll->isChecked()) return 0;
  if (dlg.radAllAar->isChecked()) return 1;
  return 2;
}
