// A small HTTP GET, waiting for its answer or not, for the few short downloads of the program
// (the version file, the links file): the system's proxy settings, no cache, no redirection followed, a time limit.
// It stands in for the internet calls of the operating system and reports as they do: a bool
// with errno, and the server's status and body as they came.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct THttpGetResult {
  std::string Status;     // the HTTP status code as text ("200"); empty until the server answered
  std::string Body;       // the bytes received
  bool Complete = false;  // the body was received to its end
  std::string Error;      // the network layer's description of what went wrong, if anything
  std::string Location;   // a redirection's target, resolved against the URL asked for
};

// Fetches Url (http or https). The program's events go on meanwhile, user input excepted; a
// QCoreApplication must exist. True when the server answered with a status (Complete tells
// whether the body came whole: false when the connection broke, the time ran out or the body
// exceeded MaxBytes). False, with errno, when no answer came: EINVAL a URL that is not http(s),
// ENODEV no application object, ETIMEDOUT the time ran out, ECONNREFUSED, EHOSTUNREACH, EPROTO
// (the secure connection failed) or EIO.
bool PlatformHttpGet(const std::string& url, const std::string& agent, int timeoutMs,
                     THttpGetResult& result, std::size_t maxBytes = 4 * 1024 * 1024);

// The same without waiting: Done runs in the event loop with what PlatformHttpGet would have
// answered (errno set as it sets it).
void PlatformHttpGetAsync(const std::string& url, const std::string& agent, int timeoutMs,
                          std::function<void(bool answered, const THttpGetResult& result)> done,
                          std::size_t maxBytes = 4 * 1024 * 1024);

// One download as PlatformHttpGet makes it, waiting or not; tests put doubles in their place.
using THttpFetch = std::function<bool(const std::string& url, THttpGetResult& result)>;
using THttpFetchAsync = std::function<void(const std::string& url,
                                           std::function<void(bool answered, const THttpGetResult& result)> done)>;
// Fetch, following a 302 whose target is an https: address (five at most); the last answer.
// A 302 elsewhere is answered as it came.
bool HttpGetFollowingHttps(const THttpFetch& fetch, const std::string& url, THttpGetResult& result);
void HttpGetFollowingHttpsAsync(const THttpFetchAsync& fetch, const std::string& url,
                                std::function<void(bool answered, const THttpGetResult& result)> done, int hop = 0);
