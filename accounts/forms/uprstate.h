// The module's state of its entry forms: the kind activated last and the last column sort, and
// the way to the one open instance of an entry kind's form, which the main window's registry
// holds.
#pragma once

#include <QWidget>
#include <functional>

#include "kit/entry/uprind.h"

class TMainForm;

struct TPrEntryForms {
  TPrInputState Input;
  std::function<QWidget*(int kind)> OpenFormOf;
  // Shows the kind's one instance, made when it is not open, as a neighbouring form's button
  // does: neither maximised nor with the input tip.
  std::function<void(int kind)> ShowFormOf;
  // The modal dialog running over the forms, open for its help while it runs.
  QWidget* SubForm = nullptr;
  // The open form of the kind; none while it is not open or has closed.
  QWidget* OpenForm(int kind) const;
  void ShowForm(int kind) const;
};

// The entry-form state of a main window, made with it and freed with it.
TPrEntryForms& EntryFormsOf(TMainForm& main);
