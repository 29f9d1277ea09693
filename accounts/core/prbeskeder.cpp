// The accounts module's shared messages.
#include "accounts/core/prbeskeder.h"

#include "base/prompt.h"

namespace {

void VisLinie(const std::string& tekst, const char* handling) {
  ShowInfo("Linien (" + tekst + ") kan ikke " + handling + ",\rda der er data til kapitalforklaringen fra sidste år");
}

}  // namespace

void ShowCannotDeleteLineMsg(const std::string& tekst) { VisLinie(tekst, "slettes"); }

void ShowCannotResetLineMsg(const std::string& tekst) { VisLinie(tekst, "nulstilles"); }

void ShowKonjunkturNotice() {
  ShowInfo("Der findes konjunkturudligningshenlæggelse fra sidste år.\r\rDa der benyttes PSL, skal "
           "konjunkturudligningshenlæggelser\roverføres til beskatning sidste år, KAO blev benyttet!");
}

void TPRNotices::Tell(const std::string& kind, int who, const std::string& text, TMsgKind msgKind) {
  std::string& seen = Seen[{kind, who}];
  const bool changed = seen != text;
  seen = text;
  if (!changed || !ToldThisRound.insert(kind).second) return;
  if (Show) Show(text, msgKind);
  else Prompt().Message(text, msgKind);
}

void TPRNotices::Forget(const std::string& kind, int who) { Seen.erase({kind, who}); }
