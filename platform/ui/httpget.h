// A small HTTP GET that waits for its answer, for the few short downloads of the program (the
// version file): the system's proxy settings, no cache, no redirection followed, a time limit.
// It stands in for the internet calls of the operating system and reports as they do: a bool
// with errno, and the server's status and body as they came.
#pragma once

#include <cstddef>
#include <string>

struct THttpGetResult {
  std::string Status;     // the HTTP status code as text ("200"); empty until the server answered
  std::string Body;       // the bytes received
  bool Complete = false;  // the body was received to its end
  std::string Error;      // the network layer's description of what went wrong, if anything
};

// Fetches Url (http or https). The program's events go on meanwhile, user input excepted; a
// QCoreApplication must exist. True when the server answered with a status (Complete tells
// whether the body came whole: false when the connection broke, the time ran out or the body
// exceeded MaxBytes). False, with errno, when no answer came: EINVAL a URL that is not http(s),
// ENODEV no application object, ETIMEDOUT the time ran out, ECONNREFUSED, EHOSTUNREACH, EPROTO
// (the secure connection failed) or EIO.
bool PlatformHttpGet(const std::string& url, const std::string& agent, int timeoutMs,
                     THttpGetResult& result, std::size_t maxBytes = 4 * 1024 * 1024);
