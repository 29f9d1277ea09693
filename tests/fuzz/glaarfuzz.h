// Any bytes as an earlier year's customer file, read block by block the way the transfers read
// it, the tax customer copied into the year's tax record and its properties and business lines
// copied out. Only the reader's own errors may come out, and nothing is written to the file.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/aarsblokke.h"
#include "common/tempenv.h"

namespace glaarfuzz {

inline std::string Folder() {
  static const TTempDir dir("kvfuzzglaar", MemoryTempBase());
  return dir.Path.string();
}

template <int Aar>
void Fill(glaar::TPrvdZediKundeObj<Aar>& z) {
  auto rec = std::make_unique<glaar::TKundeRec<Aar>>();
  glaar::CopyFelterToRecord(*z.KundeObj, *rec, z.UdlandActive);
  for (int i = 0; i < z.EjendomCount(); ++i) (void)z.GetEjendom(i).Record[333];
  if constexpr (Aar == 2008) {
    for (int i = 0; i < z.GetVirkRegnskOplList().GetCount(); ++i) {
      TVirkRegnskOplRec r{};
      z.GetVirkRegnskOpl(i).EarlierYearToRecord(r);
    }
  }
}

template <int Aar>
int Run(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/kunde.dat";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  glaar::TAarLaeser<Aar> laeser;
  for (const char* name : {"SKATKUNDE", "STAMDATA", "DØDSBO", "UNDERSKUD", "OPERATOERLIST", "LBNRKOMMENTAR",
                           "OVERFOERSEL", "PRKUNDE", "VIRKKUNDE"}) {
    try {
      std::unique_ptr<TObjStrmBase> obj = laeser.LoadBlock(path, name);
      if (auto* z = dynamic_cast<glaar::TPrvdZediKundeObj<Aar>*>(obj.get())) Fill(*z);
    } catch (const std::exception&) {
      // A damaged file is refused with the reader's error: that is the behaviour wanted.
    }
  }
  try {
    (void)laeser.LoadStamdataSwapped(path);
  } catch (const std::exception&) {
  }
  if (ReadFileBytes(path) != bytes) std::abort();  // a read wrote into the earlier file
  return 0;
}

}  // namespace glaarfuzz
