// The root of every exception the system raises: a message, and nothing else.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  std::string Message() const { return what(); }
};

// Internal faults and unexpected I/O codes: "RunError:<code>".
class ERunError : public Exception {
public:
  explicit ERunError(int code) : Exception("RunError:" + std::to_string(code)), Code(code) {}
  int Code;
};

// Person, column, slot and index checks of the accessors.
class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// The throws of the checks, out of line: an accessor that checks stays small enough to inline.
// ThrowRangeError's message is the text followed by the value.
[[noreturn, gnu::cold]] void ThrowRangeError(const char* tekst, long long vaerdi);
[[noreturn, gnu::cold]] void ThrowRequireFailed(const char* file, int line, const char* func, const std::string& msg);

// Invariant checks that carry where they failed.
#define KV_REQUIRE(cond, msg)                                          \
  do {                                                                 \
    if (!(cond)) [[unlikely]]                                          \
      ::ThrowRequireFailed(__FILE__, __LINE__, __func__, (msg));       \
  } while (0)
