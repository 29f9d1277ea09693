// The button row of the small dialogs.
#include "taxmodule/dlgknapper.h"

#include <QPushButton>

#include "kit/widgets/application.h"
#include "kit/widgets/forms.h"

TDlgKnapper MakeDlgKnapper(TForm* form, int x, int y, int step) {
  TDlgKnapper k{new QPushButton("OK", form), new QPushButton("Annuller", form),
                new QPushButton("&Hjælp", form)};
  k.OK->setDefault(true);
  for (QPushButton* b : {k.OK, k.Cancel, k.Help}) {
    b->setGeometry(x, y, 75, 25);
    x += step;
  }
  QObject::connect(k.Cancel, &QPushButton::clicked, form, [form] { form->SetModalResult(TModalResult::mrCancel); });
  QObject::connect(k.Help, &QPushButton::clicked, form,
                   [form] { Application().HelpCommand(THelpCommand::Context, form->HelpContext); });
  return k;
}
