// The program's handler of fatal signals, and AddressSanitizer's beside it.
#include <gtest/gtest.h>

#include <csignal>
#include <dlfcn.h>

#include "platform/stackwalk.h"

namespace {

// Under AddressSanitizer (the suite's sanitizer build) a fault is the sanitizer's to report, with
// its stack: a handler of the program's own took it, and a crashed module ended with no report
// the walk of the windows could see. Elsewhere the program's handler takes the fault.
TEST(FaultHandler, AddressSanitizerKeepsTheFaultsWhereItRuns) {
  const int signals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
  struct sigaction before[4] {};
  for (int i = 0; i < 4; ++i) sigaction(signals[i], nullptr, &before[i]);
  const bool sanitized = dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
  EXPECT_EQ(PlatformInstallFaultHandler([](int, uint64_t) {}), !sanitized);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(signals[i]);
    struct sigaction now {};
    sigaction(signals[i], nullptr, &now);
    EXPECT_EQ(now.sa_sigaction == before[i].sa_sigaction, sanitized);
    sigaction(signals[i], &before[i], nullptr);
  }
}

}  // namespace
