// A record appended to an accounts list in a test, after the placeholder of the heading row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/objlist.h"
#include "base/prompt.h"

template <class Rec>
Rec& NyPost(std::unique_ptr<TObjList>& liste) {
  if (liste->GetCount() == 0) liste->Add(new Rec);
  auto* r = new Rec;
  liste->Add(r);
  return *r;
}

// The messages a test's accounts show, answered by a script; Beskeder takes those shown so far.
class TBeskedSkript {
protected:
  std::vector<std::string> Beskeder() {
    std::vector<std::string> b = Script->Messages;
    Script->Messages.clear();
    return b;
  }
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  TPromptOverride PromptScope{Script};
};
