// The checks' throws.
#include "base/exception.h"

void ThrowRangeError(const char* tekst, long long vaerdi) { throw ERangeError(tekst + std::to_string(vaerdi)); }

void ThrowRequireFailed(const char* file, int line, const char* func, const std::string& msg) {
  throw Exception(std::string(file) + ":" + std::to_string(line) + " " + func + ": " + msg);
}
