// The windows that hold data: they answer whether their data changed and whether they
// are valid.
#pragma once

#include "kit/windows/utqmothr.h"

class TfTQSize : public TfTQMothr {
  Q_OBJECT
public:
  explicit TfTQSize(QWidget* owner = nullptr) : TfTQMothr(owner) {}
  virtual bool IsChanged() { return false; }
  virtual bool ValidateData() { return true; }
};
