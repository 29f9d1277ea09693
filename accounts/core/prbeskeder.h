// The accounts module's shared messages, shown through the prompt.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "base/prompt.h"

// A line that last year's capital account needs cannot be deleted.
void ShowCannotDeleteLineMsg(const std::string& tekst);
// ... nor reset.
void ShowCannotResetLineMsg(const std::string& tekst);
// Last year's business-cycle reserve must be taxed when the personal-tax scheme is used.
void ShowKonjunkturNotice();

// The notices about the open customer's figures: a fact is told once, and again only when its
// text (with its figures) has changed or the fact had gone and came back. Within one round (an
// output, a save) a kind of fact is told once, though the joint statement and each person's
// find it each.
class TPRNotices {
public:
  // A new round begins: the next output or computation.
  void NewRound() { ToldThisRound.clear(); }
  // Kind names the fact, Who the statement or person it is found in.
  void Tell(const std::string& kind, int who, const std::string& text, TMsgKind msgKind);
  // The fact of Kind no longer holds where Who is.
  void Forget(const std::string& kind, int who);
  // How the notice is shown; empty: the prompt's message.
  std::function<void(const std::string&, TMsgKind)> Show;

private:
  std::map<std::pair<std::string, int>, std::string> Seen;
  std::set<std::string> ToldThisRound;
};
