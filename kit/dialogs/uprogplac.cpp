// The program placements.
#include "kit/dialogs/uprogplac.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "kit/widgets/application.h"
#include "kit/windows/ctqbtn.h"

TfProgPlac::TfProgPlac(QWidget* owner) : TForm(owner) {
  SetName("fProgPlac");
  SetCaption("Programplaceringer");
  SetBorderStyle(TBorderStyle::bsDialog);
  Grid = new QTableWidget(0, 3, this);
  Grid->setObjectName("Grid");
  Grid->setHorizontalHeaderLabels({"", "Programplacering", "Version"});
  Grid->verticalHeader()->hide();
  Grid->setColumnWidth(0, 12);
  Grid->setColumnWidth(1, 330);
  Grid->setColumnWidth(2, 80);
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setGeometry(8, 8, 448, 200);
  btnOK = new TTQBmpBtn(TTQBmpBtn::bkOK, "OK", this);
  btnOK->setGeometry(300, 216, 75, 25);
  btnHelp = new TTQBmpBtn(TTQBmpBtn::bkHelp, "&Hjælp", this);
  btnHelp->setGeometry(381, 216, 75, 25);
  SetBounds(0, 0, 464, 249);
}
