// The connection to the tax module over the module channel.
#include "accounts/shell/skattekanal.h"

#include <QTimer>

#include "platform/modulkanal.h"

namespace {

class TForaelderKanal : public TSkatteKanal {
public:
  TForaelderKanal() {
    Kanal.OnBesked = [this](const TModulBesked& b) {
      if (OnBesked) OnBesked(b);
      return 0u;
    };
    // Posts come in between the user's work: looked for as the loop turns.
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(50);
  }
  bool Forbind() { return Kanal.Forbind(); }
  bool Send(const std::string& navn, uint32_t wParam) override {
    uint32_t svar = 0;
    const bool ok = Kanal.Forbundet() && Kanal.Send(navn, wParam, &svar);
    Check();
    return ok;
  }
  bool Post(const std::string& navn, uint32_t wParam) override {
    const bool ok = Kanal.Forbundet() && Kanal.Post(navn, wParam);
    Check();
    return ok;
  }
  void Luk() override {
    Timer.stop();
    Kanal.Luk();
  }

private:
  void Poll() {
    while (Kanal.Forbundet() && Kanal.Behandl(0)) {
    }
    Check();
  }
  void Check() {
    if (Kanal.Forbundet() || Afbrudt) return;
    Afbrudt = true;
    Timer.stop();
    if (OnAfbrudt) OnAfbrudt();
  }
  TModulKanal Kanal;
  QTimer Timer;
  bool Afbrudt = false;
};

}  // namespace

std::unique_ptr<TSkatteKanal> ForbindTilSkattemodul() {
  auto k = std::make_unique<TForaelderKanal>();
  if (!k->Forbind()) return nullptr;
  return k;
}
