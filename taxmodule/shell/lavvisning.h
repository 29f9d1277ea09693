// Making a view of the last computation for the main window: wired to its computation and to
// the last computation's records, a window of its own, filled once before it is shown.
#pragma once

#include <exception>
#include <memory>

#include "base/prompt.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/shell/sdimain.h"

// The view Lav makes; nullptr, after the message, when it could not be made or filled.
template <class T, class F>
QWidget* LavVisning(TMainForm& m, F lav) {
  try {
    std::unique_ptr<T> v(lav());
    TMainForm* mp = &m;
    v->Beregn = [mp](bool forced) { return mp->Beregn(forced); };
    if constexpr (requires { v->PersonSkjult; })
      v->PersonSkjult = [mp](int person) { return IsPersonUdenEgenBeregning(person, mp->Session.StamData().Rec); };
    v->SidsteBeregning = [mp] { return mp->Beregning.SidsteBeregning(); };
    v->setWindowFlag(Qt::Window);
    // A fill that stops (the texts file missing) makes no view; nothing is shown half filled.
    v->EnsureCreated();
    return v.release();
  } catch (const std::exception& e) {
    ShowError(e.what());
    return nullptr;
  }
}
