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

// Invariant checks that carry where they failed.
#define KV_REQUIRE(cond, msg)                                                                \
  do {                                                                                       \
    if (!(cond))                                                                             \
      throw ::Exception(std::string(__FILE__) + ":" + std::to_string(__LINE__) + " " +     \
                        __func__ + ": " + (msg));                                            \
  } while (0)
