#include "accounts/forms/uprstate.h"

#include <QApplication>

#include "accounts/shell/sdimain.h"

namespace {

// Holds the state as a child of the main window, so it lives exactly as long as the window.
class TPrEntryFormsHolder : public QObject {
public:
  explicit TPrEntryFormsHolder(TMainForm& main) : QObject(&main) {
    setObjectName("PrEntryForms");
    Forms.OpenFormOf = [&main](int kind) -> QWidget* { return main.OpenForm(kind); };
    Forms.ShowFormOf = [&main](int kind) { main.OpenEntryForm(kind, false); };
  }
  TPrEntryForms Forms;
};

}  // namespace

QWidget* TPrEntryForms::OpenForm(int kind) const {
  if (auto* sub = dynamic_cast<TfTqPrInd*>(SubForm); sub && sub->P.Kind == kind && sub->Registered) return sub;
  // A list form's sub form (the letting, the acquisition, a loan's movements) runs modally over
  // it: while it shows, it is the open form of its kind, so its help is found.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* sub = dynamic_cast<TfTqPrInd*>(w);
        sub && sub->ParentForm && sub->Registered && sub->P.Kind == kind && sub->isVisible())
      return sub;
  QWidget* w = OpenFormOf ? OpenFormOf(kind) : nullptr;
  if (auto* form = dynamic_cast<TfTqPrInd*>(w); form && !form->Registered) return nullptr;
  return w;
}

void TPrEntryForms::ShowForm(int kind) const {
  if (ShowFormOf) ShowFormOf(kind);
}

TPrEntryForms& EntryFormsOf(TMainForm& main) {
  for (QObject* c : main.children())
    if (auto* h = dynamic_cast<TPrEntryFormsHolder*>(c)) return h->Forms;
  return (new TPrEntryFormsHolder(main))->Forms;
}
