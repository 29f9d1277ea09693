// The record-stream reader over any bytes: open, header, tail, every block and every record in
// sequence, the bookmark list of the closed file, then deleting a block. Only the stream's own errors may come out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <unistd.h>

#include "base/objbase.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"

namespace {

std::string FuzzPath() {
  static const std::string path = [] {
    // A memory-backed folder when there is one: every input goes through a real file.
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = tmp && *tmp ? tmp : "/tmp";
    if (access("/dev/shm", W_OK) == 0) folder = "/dev/shm";
    return folder + "/kvfuzz_strmdsk_" + std::to_string(getpid()) + ".dat";
  }();
  return path;
}

void Exercise(const TObjStrmBase& obj) {
  std::ostringstream dump;
  try {
    obj.WriteToText(dump, 0);
    (void)obj.AsText();
    auto copy = obj.CreateCopy();
    (void)obj.IsEqual(copy.get());
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzPath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  try {
    TStrmDskObj s;
    s.BufSize = (size & 1) ? 16 : 0;
    s.OpenReadOnly(path);
    try {
      s.ReadHeaderStr();
    } catch (const EStrmDskError&) {
    }
    TStrmBookMarks& marks = s.GetBookMarks();
    for (int i = 0; i < marks.GetCount(); ++i) {
      const std::string name = marks.GetBookMark(i)->GetName();
      try {
        if (auto obj = s.ReadBookMark(name)) Exercise(*obj);
      } catch (const Exception&) {
      }
      (void)s.ReadBookMarkHeader(name);
    }
    // Every record from the first one on, as a reader that knows no names would go.
    try {
      s.CloseStrm();
      s.OpenReadOnly(path);
      s.ReadHeaderStr();
      for (int n = 0; n < 64 && s.BytesLeft() > 0; ++n) {
        auto obj = s.ReadNext();
        Exercise(*obj);
      }
    } catch (const Exception&) {
    }
    s.CloseStrm();
    try {
      TStrmDskObj other;
      std::unique_ptr<TStrmBookMarks> list = other.GetFileBookMarks(path);
      for (int i = 0; i < list->GetCount(); ++i) (void)list->GetBookMark(i)->GetName();
    } catch (const Exception&) {
    }
    // A new open replaces the tail, so the list is asked for again.
    // (Seldom: each replacement flushes to the disk.)
    if (s.GetBookMarks().GetCount() > 0 && size % 16 == 0) {
      try {
        s.DeleteBookMark(path, s.GetBookMarks().GetBookMark(0)->GetName());
      } catch (const Exception&) {
      }
    }
  } catch (const Exception&) {
  }
  unlink(path.c_str());
  return 0;
}
