// The settings of the update check.
#include "taxmodule/system/updatekv.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "taxmodule/dlgknapper.h"
#include "taxmodule/system/verctrl.h"

TfrmUpdateKV::TfrmUpdateKV(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("frmUpdateKV");
  SetCaption("Indstillinger for opdateringskontrol");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 11100;
  DialogPos->SavePosition = false;  // always in the middle of the screen
  rdgrpVaelgInterval = new QGroupBox("Hyppighed", this);
  rdgrpVaelgInterval->setObjectName("rdgrpVaelgInterval");
  rdgrpVaelgInterval->setGeometry(8, 8, 249, 169);
  FGroup = new QButtonGroup(this);
  const TDlgKnapper knapper = MakeDlgKnapper(this, 8, 186, 87);
  btnOk = knapper.OK;
  btnAnnuller = knapper.Cancel;
  btnHjaelp = knapper.Help;
  btnOk->setText("Ok");
  btnHjaelp->setText("Hjælp");
  connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  const QRect work = WorkArea();
  const int width = 265, height = 220;
  SetBounds(work.x() + (work.width() - width) / 2, work.y() + (work.height() - height) / 2, width, height);
}

void TfrmUpdateKV::setData(int index) {
  for (QRadioButton* r : Items) delete r;
  Items.clear();
  const std::vector<std::string> texts = TVersionKontrol::GetScheduleTexts();
  int y = 20;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto* r = new QRadioButton(QString::fromStdString(texts[i]), rdgrpVaelgInterval);
    r->setGeometry(10, y, 229, 20);
    r->show();
    y += 24;
    FGroup->addButton(r, static_cast<int>(i));
    Items.push_back(r);
  }
  if (index >= 0 && index < static_cast<int>(Items.size())) Items[static_cast<std::size_t>(index)]->setChecked(true);
}

int TfrmUpdateKV::getData() const { return FGroup->checkedId(); }
