// The module's state of its entry forms: the kind activated last, the last column sort, and the
// one open instance of each entry kind's form.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

#include "kit/uprind.h"

struct TPrEntryForms {
  TPrInputState Input;
  std::map<int, QPointer<QWidget>> Open;
  // The open form of the kind, or none.
  QWidget* OpenForm(int kind) const {
    auto it = Open.find(kind);
    return it == Open.end() ? nullptr : it->second.data();
  }
};
