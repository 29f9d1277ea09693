// The windows with entry fields: an entry controller with its command tables, the error
// colours, and soft validation for every entry field, so an invalid field lets the focus go.
#pragma once

#include <QColor>
#include <memory>

#include "kit/widgets/controller.h"
#include "kit/windows/utqsize.h"

class TfOvcSize : public TfTQSize {
  Q_OBJECT
public:
  explicit TfOvcSize(QWidget* owner = nullptr);

  struct TColorPair {
    QColor Text, Background;
  };

  TEntryController OvcControllerMaster;
  std::unique_ptr<TColorPair> ErrorColors;

  // Below the main window, at its left edge, unless this is the main window.
  void PlaceBelowMainForm();

protected:
  void FormCreate() override;
};
