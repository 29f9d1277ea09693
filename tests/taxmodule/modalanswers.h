// Modal windows answered in tests.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "common/qtapp.h"
#include "kit/widgets/forms.h"

// Answers the modal windows as a user would: the first handler that takes the window acts on
// it; a window nobody takes is cancelled after a while and recorded, so a test never hangs.
class TModalAnswers {
public:
  TModalAnswers() {
    EnsureQtApp();
    Timer.setInterval(5);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start();
  }
  template <class T>
  void On(std::function<void(T&)> act) {
    Handlers.push_back([act](TForm& f) {
      auto* w = qobject_cast<T*>(&f);
      if (!w) return false;
      act(*w);
      return true;
    });
  }
  std::vector<std::string> Unexpected;

private:
  void Tick() {
    auto* f = qobject_cast<TForm*>(QApplication::activeModalWidget());
    if (!f || !f->IsModal() || f->ModalResult() != TModalResult::mrNone) return;
    for (auto& h : Handlers)
      if (h(*f)) return;
    if (++Waited < 200) return;
    Waited = 0;
    Unexpected.push_back(f->Caption());
    f->SetModalResult(TModalResult::mrCancel);
  }
  QTimer Timer;
  std::vector<std::function<bool(TForm&)>> Handlers;
  int Waited = 0;
};
