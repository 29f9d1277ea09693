// The choice of the customer's work plan.
#include "accounts/output/uplanvlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "base/tpstring.h"
#include "kit/widgets/modaldialog.h"

TfPlanVlg::TfPlanVlg(QWidget* owner) : TfTQDlg(owner) {
  SetName("fPlanVlg");
  SetCaption("Vælg kundens arbejdsplan");
  GroupBox1 = new QGroupBox(QString::fromUtf8(" Vælg kundens arbejdsplan "), this);
  GroupBox1->setGeometry(8, 8, 304, 72);
  Label1 = new QLabel("Arbejdsplan", GroupBox1);
  Label1->setGeometry(12, 32, 70, 16);
  cbPlaner = new QComboBox(GroupBox1);
  cbPlaner->setObjectName("cbPlaner");
  cbPlaner->setEditable(false);
  cbPlaner->setGeometry(88, 28, 204, 22);
  SetBounds(Left(), Top(), 320, 88 + 41);
}

void TfPlanVlg::FillPlans(const std::vector<std::string>& names) {
  cbPlaner->clear();
  for (const std::string& n : names) cbPlaner->addItem(QString::fromStdString(n));
}

void TfPlanVlg::SelectPlan(const std::string& name) {
  int index = cbPlaner->count() > 0 ? 0 : -1;
  for (int i = 0; i < cbPlaner->count(); ++i)
    if (CompareTextDa(cbPlaner->itemText(i).toStdString(), name) == 0) {
      index = i;
      break;
    }
  cbPlaner->setCurrentIndex(index);
}

std::string TfPlanVlg::SelectedPlan() const { return cbPlaner->currentText().toStdString(); }

bool ChoosePlanModal(QWidget* owner, const std::vector<std::string>& names, int& index) {
  auto* dlg = CreateForm<TfPlanVlg>(owner);
  dlg->FillPlans(names);
  dlg->SelectPlan(index >= 0 && index < static_cast<int>(names.size()) ? names[index] : std::string());
  return RunHeapDialogOk(dlg, [&](TfPlanVlg& d) { index = d.cbPlaner->currentIndex(); }) && index >= 0;
}
