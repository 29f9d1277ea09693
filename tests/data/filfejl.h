// A file layer that fails: the test build's own versions of the file-changing system calls count
// each call and, at the chosen one, fail it (ENOSPC) or end the process as a kill would. Off
// unless a test turns it on; builds with AddressSanitizer, which has versions of its own, go
// without it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KV_NO_FILE_FAULTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_NO_FILE_FAULTS 1
#endif
#endif

enum class TFilFejl { Ingen, Fejl, Drab };

// Counts the file-changing calls Body makes in this process (and the targets of its renames).
struct TFilKald {
  int Antal = 0;
  std::vector<std::string> Omdoeb;
};
TFilKald TaelFilKald(const std::function<void()>& body);

// Runs Body in a child process whose At-th file-changing call fails (Fejl) or ends the child on
// the spot with exit code 137 (Drab); waits for the child and gives its exit code.
int KoerMedFilFejl(TFilFejl fejl, int at, const std::function<void()>& body);
