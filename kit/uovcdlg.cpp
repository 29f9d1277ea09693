#include "kit/uovcdlg.h"

#include <QPalette>

#include "platform/ui/entryfield.h"
#include "platform/ui/entrytable.h"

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
