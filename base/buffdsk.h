// One read-or-write buffer between the record-stream file and an open byte file, so that the many
// small pieces of object records reach the disk as large blocks.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/sysmulti.h"

// Wrong mode for a buffered transfer.
class EBuffDskError : public Exception {
public:
  using Exception::Exception;
};

// An open file of single bytes. Reads at the end move fewer bytes and are no error; an
// operating-system failure throws EInOutError with errno, and so does a short write.
class TDskFile {
public:
  virtual ~TDskFile() = default;
  virtual int32_t BlockRead(void* dest, int32_t count) = 0;
  virtual int32_t BlockWrite(const void* source, int32_t count) = 0;
  virtual void Seek(int32_t pos) = 0;
  virtual int32_t FilePos() = 0;
  virtual int32_t FileSize() = 0;
  virtual void Truncate() = 0;  // at the current position
  // Memory at the position, Room bytes of it, that a writer may fill in place and then hand to
  // BlockWrite, which finds them there; nullptr for a file that has none. Asked with Want, the
  // most the writer means to put there first.
  virtual uint8_t* WriteRoom(int32_t want, int32_t& room) {
    (void)want;
    room = 0;
    return nullptr;
  }
};

// A byte file over an untyped file of record size 1 (opened by ResetShared / RewriteShared).
class TUntypedDskFile : public TDskFile {
public:
  TUntypedDskFile() = default;
  int32_t BlockRead(void* dest, int32_t count) override;
  int32_t BlockWrite(const void* source, int32_t count) override;
  void Seek(int32_t pos) override { F.Seek(pos); }
  int32_t FilePos() override;
  // The size is asked before every string a record holds is read: it is kept from the first
  // question until this file writes or cuts. Another program's write into the open file is not
  // seen (this program replaces a file, never writes into one another has open).
  int32_t FileSize() override;
  void Truncate() override {
    Size = -1;
    Known = -1;
    F.Truncate();
  }
  // The size in bytes as a look at the open file just told it, for the first question.
  void KnowSize(int64_t bytes) { Known = bytes; }
  TUntypedFile F;

private:
  int32_t Size = -1;
  int64_t Known = -1;
};

class TBuffDskObj {
public:
  enum : uint8_t { Idle = 0, ReadMode = 1, WriteMode = 2 };

  // A size above 65535 is refused (Ok false), unless Limit allows it: a buffer for a whole file.
  TBuffDskObj(int32_t bufSize, bool& ok, int32_t limit = 65535);
  ~TBuffDskObj() = default;
  TBuffDskObj(const TBuffDskObj&) = delete;
  TBuffDskObj& operator=(const TBuffDskObj&) = delete;

  void AttachFile(TDskFile* f);
  void SetMode(uint8_t newMode);
  uint8_t GetMode() const { return Mode; }
  void CheckMode(uint8_t expected) const;
  bool IsReady() const { return !NotReady && DskFile != nullptr; }

  void ReadBuf(void* dest, int32_t count, int32_t& read);
  void WriteBuf(const void* source, int32_t count, int32_t& written);
  // What ReadBuf and WriteBuf do for bytes that lie wholly in the buffer, inline, as a record's
  // many small values mostly do: false, and nothing done, when the full routine must do it.
  bool ReadInBuffer(void* dest, int32_t count) {
    if (Mode != ReadMode || NotReady || !DskFile || BufCount <= 0 || BufIndex <= 0 || count <= 0 ||
        count > BufCount - BufIndex + 1)
      return false;
    std::memcpy(dest, Buffer.get() + BufIndex - 1, static_cast<size_t>(count));
    BufIndex += count;
    return true;
  }
  bool WriteInBuffer(const void* source, int32_t count) {
    if (Mode != WriteMode || NotReady || !DskFile || BufSize <= 0 || count <= 0 || count > BufSize - BufCount)
      return false;
    std::memcpy(Buf + BufCount, source, static_cast<size_t>(count));
    BufCount += count;
    return true;
  }
  // Room in the write buffer (or, unbuffered, in the file's memory) for bytes put in place, which
  // Wrote then counts as written: a writer that gathers records puts them there in place of its
  // own store. nullptr when there is none.
  uint8_t* WriteRoom(int32_t want, int32_t& room) {
    if (Mode != WriteMode || NotReady || !DskFile) return nullptr;
    if (BufSize == 0 && Lent) Lend();
    if (BufSize == 0) return DskFile->WriteRoom(want, room);
    room = BufSize - BufCount;
    return Buf + BufCount;
  }
  // The Count bytes put at WriteRoom's At written.
  void Wrote(const uint8_t* at, int32_t count) {
    if (BufSize == 0) DskFile->BlockWrite(at, count);
    else BufCount += count;
  }
  // The unread bytes the buffer holds from the position on (read mode), for a reader that takes a
  // record straight from memory; 0 when none are buffered. SkipInBuffer moves past those taken.
  int32_t BytesInBuffer(const uint8_t*& at) const {
    if (Mode != ReadMode || NotReady || !DskFile || BufCount <= 0 || BufIndex <= 0) return 0;
    at = Buffer.get() + BufIndex - 1;
    return BufCount - BufIndex + 1;
  }
  void SkipInBuffer(int32_t count) { BufIndex += count; }
  // The buffer's store handed over whole (Cap: its size), the buffer left empty and unusable.
  std::unique_ptr<uint8_t[]> TakeStore(int32_t& cap) {
    cap = BufSize;
    BufSize = 0;
    BufCount = 0;
    BufIndex = 0;
    NotReady = true;
    return std::move(Buffer);
  }
  // The file's bytes Pos to Pos + Count where the read buffer holds them all; null otherwise.
  const uint8_t* Holding(int32_t pos, int32_t count) const {
    if (Mode != ReadMode || NotReady || !DskFile || BufCount <= 0 || pos < BufFilePos || count < 0 ||
        static_cast<int64_t>(pos) + count > static_cast<int64_t>(BufFilePos) + BufCount)
      return nullptr;
    return Buffer.get() + (pos - BufFilePos);
  }
  // GetPos where the buffer alone knows it (no question to the file).
  bool PosInBuffer(int32_t& pos) const {
    if (!DskFile || BufSize <= 0) return false;
    if (Mode == ReadMode && BufCount > 0) pos = BufFilePos + BufIndex - 1;
    else if (Mode == WriteMode) pos = BufFilePos + BufCount;
    else return false;
    return true;
  }
  // Writes go straight into the memory the file offers at its position (WriteRoom), which
  // becomes the write buffer: a file in memory gets its bytes without a copy. Reads, and a
  // position where the file offers none, go unbuffered.
  void LendFromFile();
  bool Flush(bool discard);
  void Seek(int32_t pos);
  // Seek for reading: a position among the bytes in the buffer costs no system call. Only while
  // the file is changed through this buffer alone.
  void ReadSeek(int32_t pos);
  // Fills the empty read buffer from the position on, so that the reads and ReadSeeks among
  // those bytes stay in memory.
  void Prefetch();
  int32_t GetPos();
  int32_t GetPosition();
  int32_t GetFilePos();
  int32_t GetFileSize();
  int32_t GetBufSize() const { return BufSize; }

  static std::string ModeName(uint8_t m);

private:
  void FillBuffer(int32_t n, int32_t startIndex, int32_t& read);
  void ReadBuffered(void* dest, int32_t n, int32_t& read);
  void WriteBlock(int32_t n, int32_t startIndex);
  void WriteBuffered(const void* source, int32_t count, int32_t& written);
  // The file's memory at its position as the write buffer, while lent (empty buffer only), and
  // the buffer given back when written or moved.
  void Lend();
  void Unlend();

  uint8_t Mode = Idle;
  std::unique_ptr<uint8_t[]> Buffer;
  uint8_t* Buf = nullptr;  // the write buffer: Buffer's store, or the file's memory while lent
  bool Lent = false;
  TDskFile* DskFile = nullptr;
  int32_t BufSize = 0;
  int32_t BufIndex = 0;  // 1-based index of the next unread byte; 0 when empty
  int32_t BufCount = 0;
  bool NotReady = false;
  int32_t BufFilePos = 0;
};
