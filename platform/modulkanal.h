// The module's end of the connection to the tax module that started it: one connection, kept
// for the module's life. A send waits for its answer and meanwhile handles the messages the tax
// module sends back (its answers to a request arrive that way); a broken connection ends the wait
// with no answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/modulbesked.h"

class TModulKanal {
public:
  TModulKanal() = default;
  ~TModulKanal();
  TModulKanal(const TModulKanal&) = delete;
  TModulKanal& operator=(const TModulKanal&) = delete;

  // Connects to the socket at Path (empty: the one the environment names). With KunForaelder
  // the peer must be this process's parent, run by this user; false otherwise, and when nobody
  // listens.
  bool Forbind(const std::string& path = {}, bool kunForaelder = true);
  bool Forbundet() const { return Fd >= 0; }
  void Luk();

  // Sends and waits (TimeoutMs < 0: without a limit); Svar gets the answer. False when no
  // answer came.
  bool Send(const std::string& navn, uint32_t wParam, uint32_t* svar = nullptr, int timeoutMs = -1);
  bool Post(const std::string& navn, uint32_t wParam);
  // Waits up to TimeoutMs for one message from the tax module and handles it; false when none
  // came or the connection broke.
  bool Behandl(int timeoutMs);

  // The messages the tax module sends or posts; the result answers a send.
  std::function<uint32_t(const TModulBesked&)> OnBesked;

private:
  bool Skriv(const TModulBesked& b);
  // One message into B, waiting up to TimeoutMs (< 0: without limit); false on time-out or break.
  bool Laes(TModulBesked& b, int timeoutMs);
  void Haandter(const TModulBesked& b);
  int Fd = -1;
  uint32_t NaesteNr = 1;
  TRammeLaeser Laeser;
};
