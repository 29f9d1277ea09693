// The small modal notice shown while a computation, the master data or a new customer waits for
// the municipality data being loaded in the background.
#pragma once

#include "kit/widgets/forms.h"

class QLabel;

class TfLinkWaitDlg : public TForm {
  Q_OBJECT
public:
  explicit TfLinkWaitDlg(QWidget* owner = nullptr);

  // The data are there: the wait ends with OK.
  void CloseWait();
  // The load failed: the wait ends with Abort, so no one waits for good.
  void AbortWait();

  QLabel* Label1;
};
