// The root of every exception the system raises: a message, and nothing else.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg) {}
  std::string Message() const { return what(); }
  // A handler that adds where an error happened keeps what kind of error it is: it sets the
  // message and raises the same exception again.
  void SetMessage(const std::string& msg) { std::runtime_error::operator=(std::runtime_error(msg)); }
};

// The error's text as the user reads it about File: as it stands when it names the file, else
// "<File>: <What> kan ikke læses: <text>".
std::string FileErrorText(const std::string& file, const std::string& what, const std::exception& e);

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
