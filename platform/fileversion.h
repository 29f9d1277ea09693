// File versions of our programs and libraries. A program or library states its version with
// KV_FILE_VERSION in one of its sources; that puts four 16-bit numbers into an ELF section of
// its own, which PlatformFileVersion reads back from the file, as Windows reads a version resource.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct TFileVersion {
  uint16_t Major = 0, Minor = 0, Release = 0, Build = 0;
};

#define KV_FILE_VERSION(major, minor, release, build)                                  \
  extern "C" __attribute__((used, section(".kvversion"))) const uint16_t kv_file_version[4] = { \
      major, minor, release, build}

// False when the file cannot be read, is no 64-bit little-endian ELF file or has no version.
bool PlatformFileVersion(const std::string& path, TFileVersion& version);

// The same over any bytes: Read(offset, buffer, size) gives false when they are not there.
bool PlatformParseFileVersion(const std::function<bool(uint64_t, void*, std::size_t)>& read,
                              TFileVersion& version);
