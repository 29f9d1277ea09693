#include "kit/dialogs/udskriftsramme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "base/exception.h"
#include "kit/windows/ctqbtn.h"

TfPrintFrameDlg::TfPrintFrameDlg(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fPrintDlg");
  SetCaption("Udskriftsvalg");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 91000;
  Top = new QHBoxLayout(this);
}

TfPrintFrameDlg::~TfPrintFrameDlg() = default;

std::vector<TTQBmpBtn*> TfPrintFrameDlg::AddButtonColumn(const TPrintFrame& frame) {
  auto* column = new QVBoxLayout;
  UdskrivBtn = NewBmpBtn(this, "UdskrivBtn", "&Udskriv", 91004);
  VisBtn = NewBmpBtn(this, "VisBtn", "&Vis", 91001);
  PrtValgBtn = NewBmpBtn(this, "PrtValgBtn", "&Printervalg", 91002);
  std::vector<TTQBmpBtn*> own;
  for (const TPrintFrameButton& o : frame.OwnButtons) own.push_back(NewBmpBtn(this, o.Name, o.Caption, o.HelpContext));
  own.push_back(NewBmpBtn(this, frame.CancelName, frame.CancelCaption, 0, TTQBmpBtn::bkCancel));
  HelpBtn = NewBmpBtn(this, "HelpBtn", "&Hjælp", 0, TTQBmpBtn::bkHelp);
  UdskrivBtn->setDefault(true);
  for (TTQBmpBtn* b : {UdskrivBtn, VisBtn, PrtValgBtn}) column->addWidget(b);
  for (TTQBmpBtn* b : own) column->addWidget(b);
  column->addWidget(HelpBtn);
  column->addStretch();
  Top->addLayout(column);
  const QSize wanted = Top->sizeHint();
  SetBounds(0, 0, std::max(frame.MinWidth, wanted.width()), std::max(frame.MinHeight, wanted.height()));

  const auto guarded = [this, show = frame.ShowFailure](void (TfPrintFrameDlg::*handler)()) {
    return [this, show, handler] {
      try {
        (this->*handler)();
      } catch (const Exception& e) {
        show(e.what());
      }
    };
  };
  connect(UdskrivBtn, &QPushButton::clicked, this, guarded(&TfPrintFrameDlg::UdskrivBtnClick));
  connect(VisBtn, &QPushButton::clicked, this, guarded(&TfPrintFrameDlg::VisBtnClick));
  connect(PrtValgBtn, &QPushButton::clicked, this, [this] { PrtValgBtnClick(); });
  return own;
}
