// The host's prompt and clock inside the library.
#include "konv/konvhost.h"

#include <memory>

#include "base/clock.h"

void TKonvHostPrompt::Message(const std::string& text, TMsgKind kind) {
  if (Host.Message) Host.Message(text.c_str(), static_cast<int32_t>(kind));
}

TModalResult TKonvHostPrompt::Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                                  TModalResult defaultAnswer) {
  if (!Host.Ask) return defaultAnswer;
  return static_cast<TModalResult>(Host.Ask(text.c_str(), static_cast<int32_t>(kind),
                                            static_cast<int32_t>(buttons),
                                            static_cast<int32_t>(defaultAnswer)));
}

namespace {
TKonvHost& Installeret() {
  static TKonvHost host{};
  return host;
}
}  // namespace

const TKonvHost& KonvHost() { return Installeret(); }

void InstallKonvHost(const TKonvHost* host) {
  if (!host) return;
  const TKonvHost copy = *host;
  Installeret() = copy;
  if (!copy.Unattended && (copy.Message || copy.Ask))
    SetPrompt(std::make_shared<TKonvHostPrompt>(copy));
  else
    SetPrompt(nullptr);
  if (copy.Now) SetClock([now = copy.Now] { return now(); });
  else SetClock({});
}
