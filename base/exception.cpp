// The checks' throws, and the text of an error about a file.
#include "base/exception.h"

void ThrowRangeError(const char* tekst, long long vaerdi) { throw ERangeError(tekst + std::to_string(vaerdi)); }

void ThrowRequireFailed(const char* file, int line, const char* func, const std::string& msg) {
  throw Exception(std::string(file) + ":" + std::to_string(line) + " " + func + ": " + msg);
}

std::string FileErrorText(const std::string& file, const std::string& what, const std::exception& e) {
  const std::string why = e.what();
  if (why.find(file) != std::string::npos) return why;
  return file + ": " + what + " kan ikke læses: " + why;
}
