#include "platform/ui/tabs.h"

#include <QSignalBlocker>

TTabControl::TTabControl(QWidget* parent) : QTabBar(parent) {
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    if (FQuiet) return;
    FChanging = true;
    const bool allowed = FShown < 0 || !OnChanging || OnChanging();
    FChanging = false;
    if (!allowed) {
      // Refused: back to the tab that was shown.
      FQuiet = true;
      setCurrentIndex(FShown);
      FQuiet = false;
      return;
    }
    FShown = index;
    if (OnChange) OnChange();
  });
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
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (FQuiet) return;
    FChanging = true;
    const bool allowed = FShown < 0 || !OnChanging || OnChanging();
    FChanging = false;
    if (!allowed) {
      FQuiet = true;
      setCurrentIndex(FShown);
      FQuiet = false;
      return;
    }
    FShown = index;
    if (OnChange) OnChange();
  });
}

bool TNotebook::SelectPage(int index) {
  if (index < 0 || index >= count()) return false;
  if (index == currentIndex()) return true;
  setCurrentIndex(index);
  return currentIndex() == index;
}
