// The accounts module's connection to the tax module that started it: the computation request
// is a send that waits while the tax module's answer arrives as a message of its own; the
// screen requests and their answers are posts, which are handled as the message loop turns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/modulbesked.h"

class TSkatteKanal {
public:
  virtual ~TSkatteKanal() = default;
  // Sends and waits for the answer; what the tax module sends or posts meanwhile reaches
  // OnBesked. False when nobody answered (no tax module, a broken connection).
  virtual bool Send(const std::string& navn, uint32_t wParam) = 0;
  // False when the message could not be handed over.
  virtual bool Post(const std::string& navn, uint32_t wParam) = 0;
  virtual void Luk() = 0;

  // The tax module's messages.
  std::function<void(const TModulBesked&)> OnBesked;
  // The connection broke (the tax module ended) while nothing waited for it.
  std::function<void()> OnAfbrudt;
};

// The connection to the parent process named in the environment, its posts handled on the
// event loop; nullptr when there is no tax module to connect to.
std::unique_ptr<TSkatteKanal> ForbindTilSkattemodul();
