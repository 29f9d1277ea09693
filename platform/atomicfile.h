// Replacing a file so that a crash leaves either the old or the new one, never half of either.
#pragma once

#include <string>
#include <string_view>

// Writes to a temporary file beside Path, flushes it, renames it over Path and flushes the folder.
// On failure Path is untouched, the temporary file is gone, false is returned and *err holds errno.
bool AtomicWriteFile(const std::string& path, std::string_view content, int* err = nullptr);

// The same in steps, for writers that stream: Open, Write..., Commit. Destroying an uncommitted
// writer removes the temporary file and leaves Path as it was.
class TAtomicFileWriter {
public:
  TAtomicFileWriter() = default;
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

  bool Open(const std::string& path);
  bool Write(const void* data, std::size_t size);
  bool Commit();
  void Abandon();
  int Error() const { return Err; }
  const std::string& TempPath() const { return Temp; }

private:
  std::string Target, Temp;
  int Fd = -1;
  int Err = 0;
};
