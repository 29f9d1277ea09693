#include "kit/windows/afslutredigering.h"

#include <QLineEdit>

#include "kit/widgets/entryfield.h"
#include "kit/widgets/entrygrid.h"
#include "kit/widgets/entrytable.h"

bool EndEditBeforeClose(QWidget& window, const std::function<void()>& storeCell) {
  for (TOvcTable* table : window.findChildren<TOvcTable*>()) {
    if (table->window() != &window) continue;
    TEntryGrid& grid = table->Grid();
    if (!grid.Editing()) continue;
    if (!grid.StopEditing(true)) {
      table->setFocus();
      return false;
    }
    table->Refresh();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(window.focusWidget()); edit && edit->window() == &window) {
    auto* field = qobject_cast<TPictureField*>(edit);
    if (field && !field->IsValid() && !field->SoftValidation) {
      if (field->OnError) field->OnError(*field);
      field->setFocus();
      return false;
    }
    // Leaving the field finishes what was typed in it, as a click on another control would; a
    // field with nothing typed since its window last set it is left alone, so a value it already
    // refused and put back is not taken again.
    if (edit->isModified()) edit->clearFocus();
  }
  if (storeCell) storeCell();
  return true;
}
