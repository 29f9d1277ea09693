// The host's prompt and clock inside the library: the library's dialogs reach the user through
// the table the tax module hands over after loading it, and its log takes the host's time.
#pragma once

#include "base/prompt.h"
#include "data/konvexports.h"

// Forwards messages and questions to the host's table.
class TKonvHostPrompt : public IPrompt {
public:
  explicit TKonvHostPrompt(const TKonvHost& host) : Host(host) {}
  void Message(const std::string& text, TMsgKind kind) override;
  TModalResult Ask(const std::string& text, TMsgKind kind, TMsgButtons buttons,
                   TModalResult defaultAnswer) override;
  void SetBusy(bool) override {}
  void Progress(int, int, const std::string&) override {}

private:
  TKonvHost Host;
};

// Installs the host's prompt (unless the host runs unattended) and clock; a null table or null
// entries keep the library's own.
void InstallKonvHost(const TKonvHost* host);
// The table last installed, for the host's windows; all entries null before that.
const TKonvHost& KonvHost();
