// Another program's file put at a customer file's name while a module or tool has the customer
// open: another customer's file copied over it, an older copy of it put back, a file renamed over
// it, an older copy of the same size with the time set back; and the file deleted, which a save
// may write anew.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include "common/tempenv.h"

namespace erstatninger {

// Over the file in place, as cp does: the same inode, new bytes.
inline void SkrivIStedet(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

struct TErstatning {
  const char* Navn;
  // Puts another file at Path: Anden another customer's file, Aeldre an older one of this one.
  std::function<void(const std::string& path, const std::string& anden, const std::string& aeldre)> Lav;
  bool Slettet = false;
};

inline const std::vector<TErstatning>& Erstatninger() {
  static const std::vector<TErstatning> e = {
      {"cp of another customer", [](const std::string& p, const std::string& a, const std::string&) { SkrivIStedet(p, a); }},
      {"cp of an older copy of the same",
       [](const std::string& p, const std::string&, const std::string& aeldre) { SkrivIStedet(p, aeldre); }},
      // The older copy has the file's size: only the inode's status time tells it.
      {"cp of an older copy of the same size, its time set back",
       [](const std::string& p, const std::string&, const std::string& aeldre) {
         struct stat st{};
         stat(p.c_str(), &st);
         SkrivIStedet(p, aeldre);
         const timespec times[2] = {st.st_atim, st.st_mtim};
         utimensat(AT_FDCWD, p.c_str(), times, 0);
       }},
      {"renamed over it",
       [](const std::string& p, const std::string& a, const std::string&) {
         WriteFileBytes(p + ".ny", a);
         std::filesystem::rename(p + ".ny", p);
       }},
      {"deleted", [](const std::string& p, const std::string&, const std::string&) { std::filesystem::remove(p); }, true},
  };
  return e;
}

// What every refusal says of FileName.
inline std::string ErstattetTekst(const std::string& fileName) {
  return fileName + " er ændret eller erstattet af et andet program, siden kunden blev åbnet";
}

// A module's end after its save into FileName was refused: told once why, then asked once whether
// to save under another name, saying what is not saved.
inline ::testing::AssertionResult AfvistOgSpurgt(const std::vector<std::string>& beskeder,
                                                 const std::vector<std::string>& spoergsmaal,
                                                 const std::string& fileName) {
  const std::string sagt = ::testing::PrintToString(beskeder) + ::testing::PrintToString(spoergsmaal);
  const auto fortalt = std::count_if(beskeder.begin(), beskeder.end(), [&](const std::string& m) {
    return m.rfind(ErstattetTekst(fileName), 0) == 0;
  });
  if (fortalt != 1) return ::testing::AssertionFailure() << "told " << fortalt << " times: " << sagt;
  if (spoergsmaal.size() != 1 || spoergsmaal[0].find("er ikke gemt") == std::string::npos ||
      spoergsmaal[0].find("\"Gem som\"") == std::string::npos)
    return ::testing::AssertionFailure() << "not asked once: " << sagt;
  return ::testing::AssertionSuccess();
}

}  // namespace erstatninger
