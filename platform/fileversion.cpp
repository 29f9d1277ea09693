// Reading the version section of an ELF file, every offset and size checked.
#include "platform/fileversion.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t U64(const unsigned char* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

const char kSection[] = ".kvversion";

}  // namespace

bool PlatformParseFileVersion(const std::function<bool(uint64_t, void*, std::size_t)>& read,
                              TFileVersion& version) {
  unsigned char eh[64];
  if (!read(0, eh, sizeof eh)) return false;
  if (std::memcmp(eh, "\x7f" "ELF", 4) != 0 || eh[4] != 2 || eh[5] != 1) return false;
  const uint64_t shoff = U64(eh + 0x28);
  const uint16_t shentsize = U16(eh + 0x3A), shnum = U16(eh + 0x3C), shstrndx = U16(eh + 0x3E);
  if (shentsize != 64 || shnum == 0 || shstrndx >= shnum) return false;
  if (shoff > UINT64_MAX - static_cast<uint64_t>(shnum) * 64) return false;
  std::vector<unsigned char> sh(static_cast<std::size_t>(shnum) * 64);
  if (!read(shoff, sh.data(), sh.size())) return false;
  const unsigned char* strhdr = sh.data() + static_cast<std::size_t>(shstrndx) * 64;
  const uint64_t stroff = U64(strhdr + 0x18), strsize = U64(strhdr + 0x20);
  for (uint16_t i = 0; i < shnum; ++i) {
    const unsigned char* h = sh.data() + static_cast<std::size_t>(i) * 64;
    const uint32_t name = U32(h);
    if (name >= strsize || strsize - name < sizeof kSection) continue;
    if (stroff > UINT64_MAX - name) continue;
    char got[sizeof kSection];
    if (!read(stroff + name, got, sizeof got) || std::memcmp(got, kSection, sizeof got) != 0) continue;
    if (U64(h + 0x20) < 8) return false;
    unsigned char v[8];
    if (!read(U64(h + 0x18), v, sizeof v)) return false;
    version = {U16(v), U16(v + 2), U16(v + 4), U16(v + 6)};
    return true;
  }
  return false;
}

bool PlatformFileVersion(const std::string& path, TFileVersion& version) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = PlatformParseFileVersion(
      [fd](uint64_t offset, void* buf, std::size_t size) {
        if (offset > static_cast<uint64_t>(INT64_MAX)) return false;
        std::size_t done = 0;
        while (done < size) {
          const ssize_t n = pread(fd, static_cast<char*>(buf) + done, size - done,
                                  static_cast<off_t>(offset + done));
          if (n <= 0) return false;
          done += static_cast<std::size_t>(n);
        }
        return true;
      },
      version);
  close(fd);
  return ok;
}
