// The buffered byte file under the record-stream file.
#include "base/buffdsk.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

namespace {

int32_t Narrow(int64_t v) {
  if (v > INT32_MAX) throw EInOutError(EFBIG);
  return static_cast<int32_t>(v);
}

}  // namespace

int32_t TUntypedDskFile::BlockRead(void* dest, int32_t count) {
  // Nothing lies past the size known (see FileSize): a read asks for what is there, and one at
  // the end needs no call to be told so.
  const int64_t size = Size >= 0 ? Size : Known;
  const int64_t pos = F.KnownPos();
  if (F.RecSize() == 1 && size >= 0 && pos >= 0 && count > 0) {
    if (pos >= size) return 0;
    if (size - pos < count) count = static_cast<int32_t>(size - pos);
  }
  return F.BlockRead(dest, count);
}

int32_t TUntypedDskFile::BlockWrite(const void* source, int32_t count) {
  Size = -1;
  Known = -1;
  const int n = F.BlockWrite(source, count);
  if (n != count) throw EInOutError(ENOSPC);  // the disk ran full
  return n;
}

int32_t TUntypedDskFile::FilePos() { return Narrow(F.FilePos()); }
int32_t TUntypedDskFile::FileSize() {
  if (Size < 0) Size = Narrow(Known >= 0 ? Known / F.RecSize() : F.FileSize());
  return Size;
}

TBuffDskObj::TBuffDskObj(int32_t bufSize, bool& ok, int32_t limit) {
  ok = true;
  if (bufSize > limit) {
    ok = false;
    NotReady = true;
    return;
  }
  if (bufSize < 1) return;
  Buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(bufSize)]);
  if (!Buffer) {
    ok = false;
    NotReady = true;
    return;
  }
  BufSize = bufSize;
  Buf = Buffer.get();
}

void TBuffDskObj::LendFromFile() {
  if (BufSize == 0 && !NotReady) Lent = true;
}

// Taken at the first write after the buffer was written or moved, not before: a flush at the end
// asks the file for no room it would grow for.
void TBuffDskObj::Lend() {
  int32_t room = 0;
  uint8_t* at = Mode == WriteMode && DskFile ? DskFile->WriteRoom(4096, room) : nullptr;
  Buf = at && room > 0 ? at : nullptr;
  BufSize = Buf ? room : 0;
  BufIndex = 0;
  BufCount = 0;
  if (Buf) BufFilePos = DskFile->FilePos();
}

void TBuffDskObj::Unlend() {
  Buf = nullptr;
  BufSize = 0;
  BufIndex = 0;
  BufCount = 0;
}

void TBuffDskObj::AttachFile(TDskFile* f) {
  if (f == DskFile) return;
  DskFile = f;
  BufIndex = 0;
  BufCount = 0;
  BufFilePos = f ? f->FilePos() : 0;
}

// Callers switch with an empty buffer; should one not, waiting bytes are written and unread
// bytes given back to the file, so the logical position is kept either way.
void TBuffDskObj::SetMode(uint8_t newMode) {
  if (newMode == Mode) return;
  if (IsReady() && BufSize > 0 && BufCount > 0) {
    if (Mode == WriteMode) WriteBlock(BufCount, 1);
    else if (Mode == ReadMode) DskFile->Seek(BufFilePos + BufIndex - 1);
    BufFilePos = DskFile->FilePos();
    BufIndex = 0;
    BufCount = 0;
  }
  Mode = newMode;
  if (Lent) Unlend();
}

std::string TBuffDskObj::ModeName(uint8_t m) {
  switch (m) {
    case Idle: return "Idle mode";
    case ReadMode: return "Read mode";
    case WriteMode: return "Write mode";
    default: return std::to_string(m) + " mode";
  }
}

void TBuffDskObj::CheckMode(uint8_t expected) const {
  if (Mode != expected)
    throw EBuffDskError("TBuffDskObj.CheckMode:IS: " + ModeName(Mode) + " Should be:" +
                        ModeName(expected));
}

void TBuffDskObj::FillBuffer(int32_t n, int32_t startIndex, int32_t& read) {
  n = std::min(n, BufSize - startIndex + 1);
  read = n > 0 ? DskFile->BlockRead(Buffer.get() + startIndex - 1, n) : 0;
}

void TBuffDskObj::ReadBuffered(void* dest, int32_t n, int32_t& read) {
  CheckMode(ReadMode);
  read = 0;
  auto* out = static_cast<uint8_t*>(dest);
  if (BufCount == 0) {
    BufFilePos = DskFile->FilePos();
    int32_t got = 0;
    FillBuffer(BufSize, 1, got);
    BufCount = got;
    if (BufCount > 0) {
      const int32_t k = std::min(n, BufCount);
      std::memcpy(out, Buffer.get(), static_cast<size_t>(k));
      BufIndex = k + 1;
      read = k;
    }
  } else {
    const int32_t r = BufCount - BufIndex + 1;
    if (n <= r) {
      std::memcpy(out, Buffer.get() + BufIndex - 1, static_cast<size_t>(n));
      BufIndex += n;
      read = n;
    } else {
      std::memmove(Buffer.get(), Buffer.get() + BufIndex - 1, static_cast<size_t>(r));
      BufFilePos = DskFile->FilePos() - r;
      int32_t got = 0;
      FillBuffer(BufSize - r, r + 1, got);
      BufCount = r + got;
      const int32_t k = std::min(n, BufCount);
      std::memcpy(out, Buffer.get(), static_cast<size_t>(k));
      BufIndex = k + 1;
      read = k;
    }
  }
  // A buffer read to its end stays, for ReadSeek back into it.
}

void TBuffDskObj::ReadBuf(void* dest, int32_t count, int32_t& read) {
  if (!IsReady() || count <= 0) return;
  if (BufSize == 0) {
    read = DskFile->BlockRead(dest, count);
    return;
  }
  if (count > BufSize) {
    int32_t pos = DskFile->FilePos();
    if (BufCount > 0 && Mode == ReadMode) pos -= BufCount - BufIndex + 1;
    Seek(pos);
    read = DskFile->BlockRead(dest, count);
    BufFilePos = DskFile->FilePos();
    return;
  }
  ReadBuffered(dest, count, read);
}

void TBuffDskObj::WriteBlock(int32_t n, int32_t startIndex) {
  CheckMode(WriteMode);
  if (n > 0) DskFile->BlockWrite(Buf + startIndex - 1, n);
  BufFilePos = DskFile->FilePos();
  // (the bytes lent are the file's now: the next come at its new end)
  if (Lent) Unlend();
}

void TBuffDskObj::WriteBuffered(const void* source, int32_t count, int32_t& written) {
  CheckMode(WriteMode);
  if (count > BufSize - BufCount) {
    WriteBlock(BufCount, 1);
    BufCount = 0;
    if (count > BufSize) {
      // (a file that lends less room than that takes the bytes itself)
      written = DskFile->BlockWrite(source, count);
      BufFilePos = DskFile->FilePos();
      return;
    }
  }
  std::memcpy(Buf + BufCount, source, static_cast<size_t>(count));
  BufCount += count;
  written = count;
}

void TBuffDskObj::WriteBuf(const void* source, int32_t count, int32_t& written) {
  CheckMode(WriteMode);
  if (!IsReady()) return;
  if (count <= 0) {
    written = 0;
    return;
  }
  if (BufSize == 0 && Lent) Lend();
  if (BufSize == 0) {
    written = DskFile->BlockWrite(source, count);
    return;
  }
  if (count > BufSize) {
    Flush(false);
    written = DskFile->BlockWrite(source, count);
    BufFilePos = DskFile->FilePos();
    // (the memory lent lies behind the bytes just written)
    if (Lent) Unlend();
    return;
  }
  WriteBuffered(source, count, written);
}

bool TBuffDskObj::Flush(bool discard) {
  CheckMode(WriteMode);
  if (!IsReady() || BufSize == 0) return false;
  if (discard) {
    BufCount = 0;
    DskFile->Seek(BufFilePos);
    return false;
  }
  if (BufCount == 0) return false;
  WriteBlock(BufCount, 1);
  BufCount = 0;
  return true;
}

void TBuffDskObj::Seek(int32_t pos) {
  if (!IsReady()) return;
  if (BufSize == 0) {
    DskFile->Seek(pos);
    return;
  }
  if (Mode == WriteMode && BufCount > 0) WriteBlock(BufCount, 1);
  DskFile->Seek(pos);
  BufIndex = 0;
  BufCount = 0;
  BufFilePos = pos;
  if (Lent) Unlend();
}

void TBuffDskObj::ReadSeek(int32_t pos) {
  if (IsReady() && BufSize > 0 && Mode == ReadMode && BufCount > 0 && pos >= BufFilePos &&
      pos <= BufFilePos + BufCount) {
    BufIndex = pos - BufFilePos + 1;
    return;
  }
  Seek(pos);
}

void TBuffDskObj::Prefetch() {
  if (!IsReady() || BufSize == 0 || Mode != ReadMode || BufCount > 0) return;
  int32_t got = 0;
  FillBuffer(BufSize, 1, got);
  BufCount = got;
  BufIndex = got > 0 ? 1 : 0;
}

int32_t TBuffDskObj::GetPos() {
  if (!DskFile) return -1;
  if (BufSize == 0) return DskFile->FilePos();
  if (Mode == ReadMode && BufCount > 0) return BufFilePos + BufIndex - 1;
  if (Mode == WriteMode) return BufFilePos + BufCount;
  return BufFilePos;
}

int32_t TBuffDskObj::GetPosition() { return Mode == Idle ? -1 : GetPos(); }
int32_t TBuffDskObj::GetFilePos() { return DskFile ? DskFile->FilePos() : -1; }
int32_t TBuffDskObj::GetFileSize() { return DskFile ? DskFile->FileSize() : -1; }
