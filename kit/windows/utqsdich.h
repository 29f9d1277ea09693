// The ancestor of the work windows below the main strip: placed under the main window,
// listed in its child list while shown, reported as the active child, and maximized into
// the work area below the strip.
#pragma once

#include "kit/windows/uovcsize.h"

class TfTQSDI;

class TfTQSDICh : public TfOvcSize {
  Q_OBJECT
public:
  explicit TfTQSDICh(QWidget* owner = nullptr);
  // A child that goes without being hidden first leaves the list too.
  ~TfTQSDICh() override;

  // The maximized place in a work area under a main strip at MainTop with MainHeight.
  static QRect MaximizedBounds(const QRect& workArea, int mainTop, int mainHeight);
  void GetMinMaxInfo(TMinMaxInfo& info) override;

  // The application's main window when it is an SDI main window.
  static TfTQSDI* SDIMain();

protected:
  void FormCreate() override;
  void FormShow() override;
  void FormHide() override;
  void FormActivate() override;
};
