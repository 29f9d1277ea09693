#include "kit/windows/uovcdlg.h"

#include <QPalette>
#include <QVBoxLayout>

#include "kit/windows/ctqbtn.h"

#include "kit/widgets/entryfield.h"
#include "kit/widgets/entrytable.h"

TfOvcDlg::TfOvcDlg(QWidget* owner) : TfTQDlg(owner) { SetName("fOvcDlg"); }

TfOvcDlg::~TfOvcDlg() = default;

void TfOvcDlg::FormCreate() {
  TfTQDlg::FormCreate();
  for (TPictureField* f : findChildren<TPictureField*>()) f->SoftValidation = true;
  for (TOvcTable* t : findChildren<TOvcTable*>())
    if (!t->Controller) t->Controller = &OvcControllerMaster;
  SetErrorColors({palette().color(QPalette::WindowText), palette().color(QPalette::Base)});
}

void TfOvcDlg::SetErrorColors(const TErrorColors& colors) {
  ErrorColors = std::make_unique<TErrorColors>(colors);
  for (TPictureField* f : findChildren<TPictureField*>()) {
    f->OnError = [c = colors](TPictureField& field) {
      QPalette pal = field.palette();
      pal.setColor(QPalette::Text, c.Text);
      pal.setColor(QPalette::Base, c.Background);
      field.setPalette(pal);
    };
  }
}

bool TfOvcDlg::IsModified() {
  for (TPictureField* f : findChildren<TPictureField*>())
    if (f->isModified()) return true;
  return false;
}

bool TfOvcDlg::ValidateData() {
  for (TPictureField* f : findChildren<TPictureField*>())
    if (!f->IsValid()) {
      f->setFocus();
      return false;
    }
  return true;
}

TOvcTable* TfOvcDlg::AddBrowseTable(TEntryGrid& grid, const char* name, int width, int height) {
  grid.RowSelect = true;
  grid.DefaultRowHeight = 18;
  auto* box = new QWidget(this);
  box->setGeometry(0, 0, width, height);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(4, 4, 4, 4);
  auto* table = new TOvcTable(grid, box);
  table->setObjectName(name);
  l->addWidget(table);
  table->OnKeyDown = [this](int key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    bnxOK->click();
    return true;
  };
  SetBounds(Left(), Top(), width, height + 41);
  // The rows are what the dialog is for: the list has the focus when it opens, first in the tab
  // order, and so gets it back when a notice over the dialog (F1's) closes; the arrows go on from
  // its row instead of landing on the OK button.
  QWidget::setTabOrder(table, bnxOK);
  table->setFocus();
  return table;
}
