#include "kit/windows/utqsdich.h"

#include <algorithm>

#include "kit/widgets/application.h"
#include "kit/windows/utqsdi.h"

TfTQSDICh::TfTQSDICh(QWidget* owner) : TfOvcSize(owner) {}

TfTQSDICh::~TfTQSDICh() {
  if (TfTQSDI* main = SDIMain()) {
    auto& list = main->ChildList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (main->ActiveChild == this) main->ActiveChild = nullptr;
  }
}

TfTQSDI* TfTQSDICh::SDIMain() { return dynamic_cast<TfTQSDI*>(Application().MainForm); }

void TfTQSDICh::FormCreate() {
  TfOvcSize::FormCreate();
  PlaceBelowMainForm();
}

void TfTQSDICh::FormShow() {
  if (TfTQSDI* main = SDIMain()) {
    auto& list = main->ChildList;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
}

void TfTQSDICh::FormHide() {
  if (TfTQSDI* main = SDIMain()) {
    auto& list = main->ChildList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    main->SetActiveChild(nullptr);
  }
}

void TfTQSDICh::FormActivate() {
  if (TfTQSDI* main = SDIMain()) main->SetActiveChild(this);
}

QRect TfTQSDICh::MaximizedBounds(const QRect& workArea, int mainTop, int mainHeight) {
  // The work area's own width and height: a child maximized here is not a pixel too large.
  const int below = mainTop + mainHeight;
  return QRect(workArea.left(), below, workArea.width(), workArea.top() + workArea.height() - below);
}

void TfTQSDICh::GetMinMaxInfo(TMinMaxInfo& info) {
  TfOvcSize::GetMinMaxInfo(info);
  TForm* main = Application().MainForm;
  // Below the strip's frame, as the desktop draws it.
  const QRect strip = main ? main->frameGeometry() : QRect();
  const QRect bounds = MaximizedBounds(WorkArea(), main ? strip.top() : 0, main ? strip.height() : 0);
  info.MaxSize = bounds.size();
  info.MaxPosition = bounds.topLeft();
}
