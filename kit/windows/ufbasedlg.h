// The root of every dialog and window of the kit: the kit's look and a dialog-position
// component that keeps the window's state, position and size in the registry.
#pragma once

#include <memory>

#include "kit/widgets/forms.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/dialogpos.h"

class TfOIBaseDialog : public TForm {
  Q_OBJECT
public:
  explicit TfOIBaseDialog(QWidget* owner = nullptr);
  ~TfOIBaseDialog() override;

  // Walks the form's controls: mode 0 every control, mode 1 the entry fields and tables,
  // get the flat (or sunken) look; mode 2 every control paints its own background.
  void SetControlsLook(bool flat, uint8_t mode);

  TDialogPos* DialogPos;
  TXPResource* XPResource;

protected:
  void Loaded() override;
  void FormCreate() override;
};
