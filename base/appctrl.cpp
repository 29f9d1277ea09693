#include "base/appctrl.h"

#include <algorithm>

TAppController& AppController() {
  static TAppController* controller = new TAppController;
  return *controller;
}

void TAppController::FormActivated(TfBusinessAnc* form) {
  RecentForms.insert(RecentForms.begin(), form);
  if (static_cast<int>(RecentForms.size()) > MaxRecentForms)
    RecentForms.resize(static_cast<size_t>(std::max(MaxRecentForms, 0)));
}

void TAppController::RemoveForm(TfBusinessAnc* form) {
  RecentForms.erase(std::remove(RecentForms.begin(), RecentForms.end(), form), RecentForms.end());
}
