// The root of every exception the system raises: a message, and nothing else.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& msg) : std::runtime_error(msg), FMessage(msg) {}
  // Up to a NUL: the fault report's stack dump may follow the message after one.
  const char* what() const noexcept override { return FMessage.c_str(); }
  std::string Message() const { return what(); }
  // The message with whatever follows a NUL in it.
  const std::string& FullMessage() const { return FMessage; }
  void SetMessage(std::string msg) { FMessage = std::move(msg); }

private:
  std::string FMessage;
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
