// The record-stream file under every data file: a 268-byte header, object records, and a tail of
// named blocks ending in a 15-byte trailer that points back to it.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <memory>
#include <typeinfo>
#include <string>
#include <sys/stat.h>
#include <type_traits>
#include <vector>

#include "base/buffdsk.h"
#include "base/exception.h"
#include "base/fileutil.h"  // ECFOnWrite: a short write while a block is moved
#include "platform/fileident.h"

static_assert(std::endian::native == std::endian::little, "record files are little-endian");

class TObjStrmBase;
class TStrmTail;
class TStrmBookMarks;
class TStrmBookMark;
class TStrmBookMarkHeader;

// ---- errors -------------------------------------------------------------------------------
class EStrmDskError : public Exception {
public:
  using Exception::Exception;
};
class ESDAccessError : public EStrmDskError {
public:
  using EStrmDskError::EStrmDskError;
};
class ESDNotWriteMode : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDNotReadMode : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDIsOpen : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDNotOpen : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDFileNotFound : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDFileInUse : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDOtherError : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
class ESDInvalidHeader : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
// The user may not read or write the file (its or its folder's permissions, or for a write a
// symbolic link at its name): no conflict with another user, so no open waits for it to pass.
class ESDNoAccess : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
// A save whose file is no longer the one it read: another program put a file at the name, or
// changed this one, after the read. Nothing is written.
class ESDFileReplaced : public ESDAccessError { public: using ESDAccessError::ESDAccessError; };
// A file that holds records but whose tail or named blocks cannot be what they claim; Offset is
// where the damage shows.
class ESDDamagedFile : public EStrmDskError {
public:
  ESDDamagedFile(const std::string& msg, int32_t offset) : EStrmDskError(msg), Offset(offset) {}
  int32_t Offset;
};

// The runtime's "read beyond end of file": a record or count that runs past the file's end.
inline constexpr int32_t StrmEofCode = 38;

class ESDIOError : public EStrmDskError {
public:
  ESDIOError(const std::string& msg, int32_t code) : EStrmDskError(msg), IoCode(code) {}
  static ESDIOError CreateCode(const std::string& msg, int32_t code) { return {msg, code}; }
  int32_t IoCode;
};
class ESDWriteError : public ESDIOError { public: using ESDIOError::ESDIOError; };
class ESDReadError : public ESDIOError { public: using ESDIOError::ESDIOError; };
class ESDPosError : public ESDIOError { public: using ESDIOError::ESDIOError; };

class ESDLoadError : public EStrmDskError {
public:
  ESDLoadError(const std::string& msg, int32_t id) : EStrmDskError(msg), StrmId(id) {}
  int32_t StrmId;
};
class ESDIdNotFound : public ESDLoadError { public: using ESDLoadError::ESDLoadError; };
class ESDIdWrong : public ESDLoadError { public: using ESDLoadError::ESDLoadError; };


// The text of a file an open does not find, from those that know more of it (a customer's file
// that was there when the customer was opened); an empty text or none: "Filen … findes ikke".
using TStrmMissingText = std::string (*)(const std::string& fileName);
void SetStrmMissingText(TStrmMissingText text);

// What a stream error says of the file, in the user's words: a class id no class has, a record
// of another kind where one was due, a record or count past the file's end. Empty for an error
// that is no damage of the file (access, the disk, a value a record refuses).
std::string StrmSkadeAarsag(const std::exception& e);

// ---- fixed records ----------------------------------------------------------------------
#pragma pack(push, 1)
struct TStrmHeadRec {
  uint8_t HeadIdLen;
  char HeadId[9];       // "DSTRMHEAD"
  uint16_t Version;     // 100
  uint8_t UserStrLen;
  char UserStr[255];    // Windows-1252; bytes after the text are 0
};
struct TStrmTailRec {
  uint8_t TailIdLen;
  char TailId[9];       // "DSTRMTAIL"
  uint8_t Zero;
  int32_t TailPos;      // offset of the tail record's class id
};
#pragma pack(pop)
static_assert(sizeof(TStrmHeadRec) == 268);
static_assert(offsetof(TStrmHeadRec, Version) == 10);
static_assert(offsetof(TStrmHeadRec, UserStrLen) == 12);
static_assert(sizeof(TStrmTailRec) == 15);
static_assert(offsetof(TStrmTailRec, TailPos) == 11);

constexpr uint16_t StrmVersion = 100;

// ---- the stream ---------------------------------------------------------------------------
// A file's bytes in a store of Cap bytes, Len of them the file's.
struct TFileBytes {
  std::unique_ptr<uint8_t[]> Store;
  int32_t Cap = 0;
  int32_t Len = 0;
};

class TStrmDskObj {
public:
  enum : uint8_t { ModeClosed = 0, ModeRead = 1, ModeWrite = 2 };

  TStrmDskObj();
  virtual ~TStrmDskObj();
  TStrmDskObj(const TStrmDskObj&) = delete;
  TStrmDskObj& operator=(const TStrmDskObj&) = delete;

  // Creates the object of a class id by its load constructor; nullptr for an id it does not
  // know. A stream for a kind of file extends the table: inherited first, then its own ids.
  virtual std::unique_ptr<TObjStrmBase> CreateObjById(uint16_t id);
  virtual void AfterReadObj() {}

  // Opening and closing.
  void OpenReadStrm(const std::string& fileName, bool readWrite);
  void OpenReadOnly(const std::string& fileName) { OpenReadStrm(fileName, false); }
  void OpenReadWriteStrm(const std::string& fileName) { OpenReadStrm(fileName, true); }
  bool OpenUpdateStrm(const std::string& fileName, uint8_t shareMode);
  // The new contents go to a file beside FileName that CloseStrm renames over it; until then an
  // existing file stays as it was, held so that nobody else opens it. A stream whose writing
  // failed, or that is destroyed by an exception before CloseStrm, leaves the old file.
  void OpenWriteStrm(const std::string& fileName);
  void CloseStrm();
  std::string ReadFileHeaderStr(const std::string& fileName);
  void RewriteHeaderStr(const std::string& fileName, const std::string& userStr);

  // Header; the user string is UTF-8 here and cut to 255 Windows-1252 bytes in the file.
  std::string ReadHeaderStr();
  void WriteHeaderStr(const std::string& userStr);
  bool IsValidHeader() const;

  // Raw transfer. A read that the file cannot satisfy raises ESDReadError.
  void Read(void* buffer, int32_t size) {
    if (Mode == ModeRead && Buffer && Buffer->ReadInBuffer(buffer, size)) return;
    ReadFull(buffer, size);
  }
  // An edit of a block writes with the file open for reading (share mode 11), through the same
  // fast path as a new file.
  void Write(const void* buffer, int32_t size) {
    if ((Mode == ModeWrite || (Mode != ModeClosed && ShareMode == 11)) && Buffer &&
        Buffer->WriteInBuffer(buffer, size))
      return;
    WriteFull(buffer, size);
  }
  // Room for Want bytes or more to be put in place and then written by Wrote (as Write would
  // write them); nullptr, and Write to be used, when the stream has none.
  uint8_t* WriteRoom(int32_t want, int32_t& room) {
    if ((Mode == ModeWrite || (Mode != ModeClosed && ShareMode == 11)) && Buffer) {
      uint8_t* at = Buffer->WriteRoom(want, room);
      if (at && room >= want) return at;
    }
    return nullptr;
  }
  void Wrote(const uint8_t* at, int32_t size);
  int32_t GetStrmPos() {
    int32_t pos = 0;
    if (Mode != ModeClosed && Buffer && Buffer->PosInBuffer(pos)) return pos;
    return GetStrmPosFull();
  }
  // Bytes between the position and the end of the file (read mode), so that lengths read from a
  // file can be checked before anything is allocated.
  int32_t BytesLeft();
  // Up to Size bytes at Pos (read mode), the position left where it was; gives how many it got.
  int32_t PeekAt(int32_t pos, void* buffer, int32_t size);

  // Objects.
  void WriteId(uint16_t id);
  void WriteIdLabel(uint16_t id, const std::string& label);
  // A record that cannot be read whole raises the stream's error (ESDReadError, ESDIdNotFound, ...);
  // no nil result and no half-built object comes back.
  std::unique_ptr<TObjStrmBase> ReadNext();
  std::unique_ptr<TObjStrmBase> ReadNextID(uint16_t id);
  // ReadNextID for a member of a fixed class: a record of that id that is not a T is wrong too.
  template <class T>
  std::unique_ptr<T> ReadNextIDAs(uint16_t id);
  // ReadNextID for a member its owner holds in place: the record of Id loaded by Load (which reads
  // the fields after the class id) into the object already there, with the same checks, trace
  // and nesting as a record read into a new object. Only for an id whose class the stream fixes
  // (every stream reads it as the member's class).
  template <class F>
  void ReadNextIDInPlace(uint16_t id, F&& load) {
    ReadExpectedId(id);
    TLoadLevel level(*this, id);
    load();
    if (AfterReadHook) AfterReadObj();
  }
  // The same for a member of its own: a new T by its load constructor, without the search of the
  // stream's class table.
  template <class T>
  std::unique_ptr<T> ReadNextIDOf(uint16_t id) {
    std::unique_ptr<T> obj;
    ReadNextIDInPlace(id, [&] { obj = std::make_unique<T>(*this); });
    return obj;
  }

  // The bytes the buffer holds from the position on, for a load constructor that takes records of
  // a fixed layout nesting Levels deep below it straight from memory: 0 where the records must be
  // read one by one (a trace or the hook after each record is on, the nesting would reach its
  // limit, nothing is buffered). A caller takes only records it has checked whole, skips their
  // bytes by SkipBufferedBytes, and otherwise reads them one by one, which then tells any fault.
  int32_t BufferedRecordBytes(const uint8_t*& at, int32_t levels) const {
    if (Mode != ModeRead || !Buffer || LoadTraceOn || AfterReadHook || Depth + levels > MaxLoadDepth) return 0;
    return Buffer->BytesInBuffer(at);
  }
  void SkipBufferedBytes(int32_t count) { Buffer->SkipInBuffer(count); }
  // ReadNextIDInPlace for a record whose class id Id the caller has just seen in those bytes
  // (BufferedRecordBytes gave at least its two): the id is skipped there, not read again.
  template <class F>
  void ReadBufferedIDInPlace(uint16_t id, F&& load) {
    SkipBufferedBytes(static_cast<int32_t>(sizeof id));
    TLoadLevel level(*this, id);
    load();
    if (AfterReadHook) AfterReadObj();
  }

  // Traces (debugging aids): lines go to the given text stream until switched off.
  void SetSaveTrace(bool on, std::ostream* textFile);
  bool SaveTracing() const { return SaveTraceOn; }
  void SetLoadTrace(bool on, std::ostream* textFile);
  void WrLoadTxtLine(const std::string& text);

  // Named blocks.
  TStrmBookMarks& GetBookMarks();
  // The bookmarks of a file not open in this stream, as a new list: opened read-only and closed
  // again. A file with records but no readable tail raises ESDDamagedFile, so that it is never
  // taken for one without named blocks; a file of only a header gives an empty list.
  std::unique_ptr<TStrmBookMarks> GetFileBookMarks(const std::string& fileName);
  TStrmBookMark* AddBookMark(int16_t markId, const std::string& name);
  std::unique_ptr<TObjStrmBase> ReadBookMark(const std::string& name);
  std::unique_ptr<TStrmBookMarkHeader> ReadBookMarkHeader(const std::string& name);
  // Where the named block ends: at the next block's start, or at the tail after the last one;
  // -1 when the name is absent. A reader that stops elsewhere has not read the block it claims.
  int32_t BookMarkEnd(const std::string& name);
  bool ReadTail();
  bool HasTail();
  bool DeleteTail();
  bool WriteTail();
  // Replace or add / remove one named block of a closed file. The new file is built in memory and
  // written beside the old one, which it replaces in one rename, so a failure or a crash leaves
  // the old file whole.
  bool UpdateBookMarkExt(const std::string& fileName, const std::string& name,
                         TStrmBookMarkHeader* header, TObjStrmBase& data);
  // Several blocks replaced or added in their order and, when UserStr is given, the header's user
  // string replaced, as one replacement of the file: the bytes are those that UpdateBookMarkExt
  // for each block and then RewriteHeaderStr would give.
  struct TBlockUpdate {
    std::string Name;
    TStrmBookMarkHeader* Header = nullptr;
    const TObjStrmBase* Data = nullptr;
  };
  void UpdateBookMarks(const std::string& fileName, const std::vector<TBlockUpdate>& blocks,
                       const std::string* userStr);
  // The same with the header's user string given to Header, read from the bytes being edited
  // (empty for a header that is no stream's): Header may change it, or give false, and then
  // nothing is written. False when Header gave false.
  bool UpdateBookMarks(const std::string& fileName, const std::vector<TBlockUpdate>& blocks,
                       const std::function<bool(std::string& userStr)>& header);
  bool UpdateBookMark(const std::string& fileName, const std::string& name, TObjStrmBase& data) {
    return UpdateBookMarkExt(fileName, name, nullptr, data);
  }
  bool DeleteBookMark(const std::string& fileName, const std::string& name);
  static int32_t DeleteFileBlock(TDskFile& f, int32_t pos, int32_t size);

  uint8_t GetMode() const { return Mode; }
  const TStrmHeadRec& GetHeader() const { return Header; }
  // The file last opened.
  const std::string& GetFileName() const { return FileName; }
  TStrmTail& GetTail() { return *Tail; }

  uint8_t LoadIndent = 1;
  uint8_t ShareMode = 0;
  uint16_t BufSize = 0;
  bool AfterReadHook = false;
  int32_t OpenFileSize = 0;
  int32_t ReadRetry = 0;
  int32_t WriteRetry = 0;
  // A file that holds records past its header but has no readable tail, or whose bookmarks point
  // outside its records, is refused at open (ESDDamagedFile) instead of reading as a file without
  // named blocks: a save over it would lose the blocks it still has.
  bool RefuseDamage = false;
  // False in a check that reads records only to judge them: a class that can walk its records'
  // framing without making its objects may do so (the object then lacks them) and counts it in
  // RecordsNotKept, so that what was read is not handed on as loaded.
  bool KeepRecords = true;
  int32_t RecordsNotKept = 0;
  // A read-only open of a file larger than BufSize takes it into one buffer, in one read at the
  // first read: for a check that reads the whole file and hands its bytes on (TakeWholeFileRead).
  bool ReadWhole = false;
  // Run on the bookmarks each time a tail is read with RefuseDamage, the stream open on them: a
  // kind of file whose blocks have names it knows refuses the names it does not (ESDDamagedFile).
  std::function<void(TStrmDskObj&)> BookMarkCheck;
  // Run by OpenWriteStrm on the identity of the file it holds (none: Exists false) before anything
  // is written: a caller that knows which file it means raises for another, and the new file then
  // replaces only that one (ESDFileReplaced at the close where another stands at the name by then).
  // An edit (UpdateBookMark…, RewriteHeaderStr, DeleteBookMark) always reads its bytes from one
  // open (GetOpenIdentity) and replaces only that file, unchanged since, by the same error.
  std::function<void(const TFileIdentity&)> EditCheck;
  // The name as spelt stands for the file itself, no link: set by a caller whose look has just
  // found so, which the next edit then takes for its own look; after an edit, what its look found.
  bool NameIsFile = false;
  // The bytes of a file as an earlier read found them, and that file's identity: an edit whose open
  // finds that very file, untouched since, takes them instead of reading it again.
  std::unique_ptr<TFileBytes> KnownBytes;
  TFileIdentity KnownBytesOf;
  // The whole file open for reading, where the read buffer holds all of it, handed over with the
  // buffer's store (the stream reads no more); null otherwise, the stream as it was.
  std::unique_ptr<TFileBytes> TakeWholeFileRead();

  // The file the last open for reading opened, and the one the last write put in place.
  const TFileIdentity& GetOpenIdentity() const { return OpenIdentity; }
  const TFileIdentity& GetWrittenIdentity() const { return WrittenIdentity; }

  // Deepest nesting of records a file may have; deeper input is rejected, not recursed into.
  static constexpr int32_t MaxLoadDepth = 200;

private:
  TFileIdentity OpenIdentity;
  TFileIdentity WrittenIdentity;
  // The edit's open took KnownBytes: the file is held, its bytes in memory; OpenState is what the
  // open's look at it found.
  bool TookKnownBytes = false;
  struct stat OpenState{};
  void MakeBuffer(uint8_t mode);
  void CloseFile();
  void CommitWrite(bool commit);
  void WrSaveTxt(uint16_t id, const std::string& label);
  void WrLoadTxt(int32_t pos, uint16_t id);
  // One level of nesting while a record loads: refused beyond MaxLoadDepth, traced when on.
  struct TLoadLevel {
    TLoadLevel(TStrmDskObj& s, uint16_t id) : S(s), Traced(s.LoadTraceOn) {
      if (S.Depth >= MaxLoadDepth) TooDeep(id);
      if (Traced) ++S.LoadLevel;
      ++S.Depth;
    }
    ~TLoadLevel() {
      --S.Depth;
      if (Traced) --S.LoadLevel;
    }
    TLoadLevel(const TLoadLevel&) = delete;
    TLoadLevel& operator=(const TLoadLevel&) = delete;
    TStrmDskObj& S;
    bool Traced;
  };
  [[noreturn]] static void TooDeep(uint16_t id);
  // Reads a class id that must be Expected (else the position goes back to it and ESDIdWrong);
  // gives the record's position.
  int32_t ReadExpectedId(uint16_t expected) {
    const int32_t pos = GetStrmPos();
    uint16_t id = 0;
    Read(&id, sizeof id);
    if (id != expected) WrongId(pos, expected, id);
    if (LoadTraceOn) WrLoadTxt(pos, id);
    return pos;
  }
  [[noreturn]] void WrongId(int32_t pos, uint16_t expected, uint16_t id);
  std::unique_ptr<TObjStrmBase> LoadObject(uint16_t id);
  bool ReadTrailer(TStrmTailRec& rec, int32_t size);
  void CheckTail(int32_t size, const TStrmTailRec& rec, bool hasTrailer);
  [[noreturn]] void Damaged(int32_t offset, const std::string& what);
  [[noreturn]] void UnknownId(const char* meth, int32_t pos, uint16_t id);
  int32_t ContentEnd();
  void EditFile(const std::string& fileName, const char* meth, const std::function<bool()>& edit);
  void ReplaceBlock(const std::string& name, TStrmBookMarkHeader* header, const TObjStrmBase& data,
                    const char* meth);
  void PutUserStr(const std::string& userStr);

  void ReadFull(void* buffer, int32_t size);
  void WriteFull(const void* buffer, int32_t size);
  int32_t GetStrmPosFull();

  uint8_t Mode = ModeClosed;
  std::string FileName;
  std::unique_ptr<TDskFile> DskFile;
  std::unique_ptr<TDskFile> HeldFile;  // the file a write replaces, held until the rename
  bool WriteFailed = false;
  bool SaveTraceOn = false;
  std::ostream* SaveTraceFile = nullptr;
  bool LoadTraceOn = false;
  std::ostream* LoadTraceFile = nullptr;
  int32_t LoadLevel = 0;
  int32_t Depth = 0;
  TStrmHeadRec Header{};
  std::unique_ptr<TBuffDskObj> Buffer;
  std::unique_ptr<TStrmTail> Tail;
};

// Little-endian values and Windows-1252 short strings at the file boundary.
// (Boolean and Extended have their own routines below.)
template <class T>
void WriteValue(TStrmDskObj& s, const T& v) {
  static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, long double>);
  s.Write(&v, sizeof v);
}
template <class T>
T ReadValue(TStrmDskObj& s) {
  static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, long double>);
  T v{};
  s.Read(&v, sizeof v);
  return v;
}
// Raw Windows-1252 bytes, at most 255.
void WriteShortBytes(TStrmDskObj& s, const std::string& bytes);
std::string ReadShortBytes(TStrmDskObj& s);
// A short string whose text is UTF-8 here, cut to maxLen Windows-1252 bytes in the file.
void WriteShortStr(TStrmDskObj& s, const std::string& text, size_t maxLen = 255);
std::string ReadShortStr(TStrmDskObj& s);
// Boolean: one byte 0/1; any other non-zero byte reads as true.
void WriteBoolean(TStrmDskObj& s, bool v);
bool ReadBoolean(TStrmDskObj& s);
// Extended: the 10 bytes of the 80-bit format.
void WriteExtended(TStrmDskObj& s, long double v);
long double ReadExtended(TStrmDskObj& s);

// No label to make for the many ids of a save without its trace.
inline void TStrmDskObj::WriteId(uint16_t id) {
  if (SaveTraceOn) WriteIdLabel(id, "");
  else WriteValue(*this, id);
}

// The class id of Obj's record, which the save trace notes with the object's place and class.
void WriteObjId(TStrmDskObj& s, const TObjStrmBase& obj, uint16_t id);

// The small values of a save gathered and given to the stream in one piece: a record of many
// small values (a field's number and four amounts) costs one write in place of a dozen. They are
// gathered where the stream would copy them to (its write buffer, or the memory of a file being
// edited) when it has room there, else on the stack. The bytes are those the values' own writes
// give, in their order; what is not flushed is not written. A record whose layout the caller does
// not know goes by its own Save (SaveObj); nothing else writes to the stream while bytes wait.
class TStrmSaveBytes {
public:
  explicit TStrmSaveBytes(TStrmDskObj& s) : S(s) {}
  TStrmSaveBytes(const TStrmSaveBytes&) = delete;
  TStrmSaveBytes& operator=(const TStrmSaveBytes&) = delete;

  template <class T>
  void Put(const T& v) {
    static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, long double>);
    Room(sizeof v);
    std::memcpy(At + Len, &v, sizeof v);
    Len += sizeof v;
  }
  // The class id of Obj's record; with the trace on, the trace's line at the id's place.
  void PutId(const TObjStrmBase& obj, uint16_t id) {
    if (S.SaveTracing()) {
      Flush();
      WriteObjId(S, obj, id);
    } else {
      Put(id);
    }
  }
  // Raw Windows-1252 bytes, at most 255, after their length.
  void PutShortBytes(const std::string& bytes) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 255);
    Room(n + 1);
    At[Len] = static_cast<uint8_t>(n);
    std::memcpy(At + Len + 1, bytes.data(), n);
    Len += n + 1;
  }
  // N bytes (at most the stack's size) for the caller to fill in place: a record whose layout the
  // caller knows put in one piece.
  uint8_t* Take(std::size_t n) {
    Room(n);
    uint8_t* p = At + Len;
    Len += n;
    return p;
  }
  void PutBytes(const void* data, std::size_t n) {
    if (n > sizeof Bytes) {
      Flush();
      S.Write(data, static_cast<int32_t>(n));
      return;
    }
    Room(n);
    std::memcpy(At + Len, data, n);
    Len += n;
  }
  // An object by its own Save, after what was gathered.
  void SaveObj(const TObjStrmBase& obj);
  void Flush() {
    // The stream's room holds only until it writes again: taken afresh for the next bytes.
    Cap = 0;
    if (Len == 0) return;
    const auto n = static_cast<int32_t>(Len);
    Len = 0;
    if (At != Bytes) S.Wrote(At, n);
    else S.Write(Bytes, n);
  }
  TStrmDskObj& Stream() { return S; }
  bool Tracing() const { return S.SaveTracing(); }

private:
  void Room(std::size_t n) {
    if (Len + n > Cap) Grow(n);
  }
  // Room for N more bytes: what waits written, then the stream's room or the stack.
  void Grow(std::size_t n) {
    Flush();
    int32_t room = 0;
    if (uint8_t* at = S.WriteRoom(static_cast<int32_t>(std::max<std::size_t>(n, sizeof Bytes)), room)) {
      At = at;
      Cap = static_cast<std::size_t>(room);
    } else {
      At = Bytes;
      Cap = sizeof Bytes;
    }
  }
  TStrmDskObj& S;
  uint8_t* At = Bytes;
  std::size_t Len = 0;
  std::size_t Cap = 0;
  uint8_t Bytes[4096];
};

template <class T>
std::unique_ptr<T> TStrmDskObj::ReadNextIDAs(uint16_t id) {
  const int32_t pos = GetStrmPos();
  std::unique_ptr<TObjStrmBase> obj = ReadNextID(id);
  // Mostly the very class: no cast to search the hierarchy for it (the object is complete where
  // this is used, hence the helper of its own).
  const auto exact = []<class B>(B* p) { return typeid(*p) == typeid(T) ? static_cast<T*>(p) : dynamic_cast<T*>(p); };
  if (auto* typed = exact(obj.get())) {
    obj.release();
    return std::unique_ptr<T>(typed);
  }
  Buffer->Seek(pos);
  throw ESDIdWrong("TStrmDskObj.ReadNextID: ID wrong:RegId=" + std::to_string(id), id);
}
