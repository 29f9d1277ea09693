#include "kit/widgets/tabs.h"

#include <QSignalBlocker>

template <class TControl>
void HandleRefusableChange(TControl& control, int index) {
  if (control.FQuiet) return;
  control.FChanging = true;
  const bool allowed = control.FShown < 0 || !control.OnChanging || control.OnChanging();
  control.FChanging = false;
  if (!allowed) {
    // Refused: back to the page that was shown.
    control.FQuiet = true;
    control.setCurrentIndex(control.FShown);
    control.FQuiet = false;
    return;
  }
  control.FShown = index;
  if (control.OnChange) control.OnChange();
}

TTabControl::TTabControl(QWidget* parent) : QTabBar(parent) {
  connect(this, &QTabBar::currentChanged, this,
          [this](int index) { HandleRefusableChange(*this, index); });
}

bool TTabControl::SelectTab(int index) {
  if (index < 0 || index >= count()) return false;
  if (index == currentIndex()) return true;
  setCurrentIndex(index);
  return currentIndex() == index;
}

void TTabControl::SetTabIndex(int index) {
  FQuiet = true;
  setCurrentIndex(index);
  FShown = currentIndex();
  FQuiet = false;
}

void TTabControl::AddTab(const std::string& caption) {
  FQuiet = true;
  addTab(QString::fromStdString(caption));
  FShown = currentIndex();
  FQuiet = false;
}

void TTabControl::ClearTabs() {
  FQuiet = true;
  while (count() > 0) removeTab(count() - 1);
  FShown = -1;
  FQuiet = false;
}

TNotebook::TNotebook(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this,
          [this](int index) { HandleRefusableChange(*this, index); });
}

bool TNotebook::SelectPage(int index) {
  if (index < 0 || index >= count()) return false;
  if (index == currentIndex()) return true;
  setCurrentIndex(index);
  return currentIndex() == index;
}
