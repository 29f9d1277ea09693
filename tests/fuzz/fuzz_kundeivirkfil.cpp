// Any bytes as a business comma file searched for a customer's account line: an answer, never
// a crash.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "taxcalc/import/kommaimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fil = (std::filesystem::temp_directory_path() /
                                  ("kvfuzzvirk" + std::to_string(::getpid()) + ".frr")).string();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FILE* f = std::fopen(fil.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  const std::string sep = size > 0 ? bytes.substr(0, 1) : ",";
  FindKundeIVirkFil("4711", fil, sep, "\"");
  FindKundeIVirkFil("", fil, ",", size > 1 ? bytes.substr(1, 1) : "");
  IsKundeLinje(bytes, ";", "'", "4711");
  return 0;
}
