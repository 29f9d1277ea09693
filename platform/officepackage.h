// Office Open XML packages (.docx, .dotx, .xlsx): a zip of named parts, held in memory, read
// from whatever a file holds and written whole through one rename.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TOfficePackage {
public:
  // Bounds a package read from elsewhere must keep: a cut or crafted zip never makes us hold
  // more than this.
  static constexpr std::size_t MaxParts = 2000;
  static constexpr std::size_t MaxBytes = 64u << 20;

  // Replaces the parts with those of the zip Bytes; false with Error (Danish) when Bytes is no
  // readable zip, a part is damaged, or the bounds are passed. The parts are left empty then.
  bool LoadBytes(std::string_view bytes, std::string& error);
  // The same for the file's content.
  bool Load(const std::string& file, std::string& error);
  // The package as zip bytes, "[Content_Types].xml" first; empty when it cannot be made.
  std::string SaveBytes() const;
  // Written through a temporary file and one rename; false with Err (errno) when it fails, and
  // File is then left as it was.
  bool Save(const std::string& file, int* err = nullptr) const;

  bool Has(const std::string& name) const { return Find(name) != nullptr; }
  // The part's bytes, nullptr when there is none.
  const std::string* Find(const std::string& name) const;
  // Adds the part or replaces its bytes.
  void Set(const std::string& name, std::string bytes);
  void Remove(const std::string& name);

  // In the order they were read or added.
  std::vector<std::pair<std::string, std::string>> Parts;
};
