#include "kit/windows/uovcsize.h"

#include "kit/widgets/application.h"
#include "kit/widgets/entryfield.h"
#include "kit/widgets/entrytable.h"

TfOvcSize::TfOvcSize(QWidget* owner) : TfTQSize(owner) {
  OvcControllerMaster.Epoch = 2000;
}

void TfOvcSize::FormCreate() {
  TfTQSize::FormCreate();
  ErrorColors = std::make_unique<TColorPair>(TColorPair{Qt::red, palette().color(QPalette::Base)});
  for (TPictureField* f : findChildren<TPictureField*>()) f->SoftValidation = true;
  for (TOvcTable* t : findChildren<TOvcTable*>())
    if (!t->Controller) t->Controller = &OvcControllerMaster;
}

void TfOvcSize::PlaceBelowMainForm() {
  TForm* main = Application().MainForm;
  if (!main || main == this) return;
  // Below the main window's frame: its title bar and borders are not in its height.
  SetBounds(main->Left(), main->frameGeometry().bottom() + 1, Width(), Height());
}
