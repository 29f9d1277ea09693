// The quick entry opened from the main window, over the main window's computation.
#include <memory>

#include "base/prompt.h"
#include "taxmodule/entry/ukvikind.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"
#include "kit/widgets/modaldialog.h"

bool VisKortIndtastning(TMainForm& m, int formMode) {
  std::unique_ptr<TfKvikInd> f;
  try {
    f = std::make_unique<TfKvikInd>(&m, m.Session, m.Beregning, formMode, GetKontoTekstFilePath());
    f->MarkCustomerChanged = [&m] { m.SetDataChanged(true); };
    f->EnsureCreated();
  } catch (const std::exception& e) {
    // The records are as they were: the window restores them when it cannot open.
    if (f) f->RestoreBackups();
    ShowError(e.what());
    return false;
  }
  bool ok = false;
  RunHeapDialog(f.release(), [&](TfKvikInd&, TModalResult answer) { ok = answer == TModalResult::mrOk; });
  return ok;
}

void RegisterKortIndtastning() { VinduesFabrikker().KortIndtastning = VisKortIndtastning; }
