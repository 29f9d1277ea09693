// The failure of a computation step that this build does not have yet: the computation stops
// with a clear message instead of finishing with taxes missing.
#pragma once

#include <string>

#include "base/exception.h"

class EIkkeBygget : public Exception {
public:
  explicit EIkkeBygget(const std::string& trin)
      : Exception("Skatteberegningen kan ikke gennemføres: \"" + trin + "\" er ikke bygget endnu."),
        Trin(trin) {}
  std::string Trin;
};
