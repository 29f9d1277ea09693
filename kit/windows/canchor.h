// An invisible marker that hides the controls to its right or below it and shrinks its
// parent to the marker, and shows them again.
#pragma once

#include <QLabel>
#include <QPointer>
#include <vector>

class TAnchor : public QLabel {
  Q_OBJECT
public:
  enum HideModeType { hmNone = 0, hmRight = 1, hmBelow = 2, hmBoth = 3 };

  explicit TAnchor(QWidget* parent);

  HideModeType Hidemode() const { return FHidemode; }
  void SetHidemode(HideModeType mode);
  // The parent has its controls in place: remember the sizes and collapse by the mode.
  void Loaded();
  void Collapse();
  void Expand();

  bool Collapsed = false;
  bool LoadedDone = false;
  int OrigClientWidth = 0, OrigClientHeight = 0;
  int AnchorTop = 0, AnchorLeft = 0;
  std::vector<QPointer<QWidget>> HiddenControls;
  int HiddenCount() const { return static_cast<int>(HiddenControls.size()); }

private:
  void SetParentClientSize(int width, int height);
  HideModeType FHidemode = hmNone;
};
