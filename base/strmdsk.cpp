// The record-stream file: opening, header, raw transfer, objects by class id, traces, and the
// named blocks kept in the tail.
#include "base/strmdsk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <utility>
#include <ostream>
#include <vector>

#include "base/cp1252.h"
#include "base/objbase.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/strmmark.h"
#include "base/sysmulti.h"
#include "platform/atomicfile.h"
#include "platform/sharefile.h"

namespace {

constexpr int32_t EofCode = StrmEofCode;
const char* const LineBreak = "\n\r";

// The replacement file of an in-place update: written front to back beside the original, then
// renamed over it.
class TReplacementFile : public TDskFile {
public:
  bool Open(const std::string& path) { return Writer.Open(path); }
  int32_t BlockRead(void*, int32_t) override { return 0; }
  int32_t BlockWrite(const void* source, int32_t count) override {
    if (!Writer.Write(source, static_cast<size_t>(count))) throw EInOutError(Writer.Error());
    Size += count;
    return count;
  }
  void Seek(int32_t pos) override {
    if (pos != Size) throw EInOutError(ESPIPE);
  }
  int32_t FilePos() override { return Size; }
  int32_t FileSize() override { return Size; }
  void Truncate() override { throw EInOutError(ESPIPE); }
  TAtomicFileWriter Writer;

private:
  int32_t Size = 0;
};

// The bytes of a file being edited: the in-place operations run here, and the result replaces the
// file in one step. The storage grows without clearing what is then written over (the whole file
// read in, a block written at its end); only a gap a write leaves behind is cleared.
class TMemDskFile : public TDskFile {
public:
  int32_t BlockRead(void* dest, int32_t count) override {
    const int32_t n = std::max(0, std::min(count, Len - Pos));
    if (n > 0) std::memcpy(dest, Store.get() + Pos, static_cast<size_t>(n));
    Pos += n;
    return n;
  }
  int32_t BlockWrite(const void* source, int32_t count) override {
    if (count <= 0) return 0;
    if (static_cast<int64_t>(Pos) + count > std::numeric_limits<int32_t>::max()) throw EInOutError(EFBIG);
    if (Pos + count > Len) {
      Reserve(Pos + count);
      if (Pos > Len) std::memset(Store.get() + Len, 0, static_cast<size_t>(Pos - Len));
      Len = Pos + count;
    }
    // (bytes put in place at WriteRoom are there already)
    if (source != Store.get() + Pos) std::memcpy(Store.get() + Pos, source, static_cast<size_t>(count));
    Pos += count;
    return count;
  }
  // Room past the end only: bytes put there are no part of the file until written.
  uint8_t* WriteRoom(int32_t want, int32_t& room) override {
    room = 0;
    if (Pos < Len || want <= 0) return nullptr;
    const int64_t need = static_cast<int64_t>(Pos) + want;
    if (need > std::numeric_limits<int32_t>::max()) return nullptr;
    // (the room there is, when it is enough: an edit's store has room for its block)
    if (Cap - Pos < want) Reserve(static_cast<int32_t>(need));
    room = Cap - Pos;
    return Store.get() + Pos;
  }
  void Seek(int32_t pos) override {
    if (pos < 0) throw EInOutError(EINVAL);
    Pos = pos;
  }
  int32_t FilePos() override { return Pos; }
  int32_t FileSize() override { return Len; }
  void Truncate() override { Len = std::min(Pos, Len); }

  // The Len bytes at the start of Store (Cap bytes), taken over as they are.
  void Adopt(std::unique_ptr<uint8_t[]> store, int32_t cap, int32_t len) {
    Store = std::move(store);
    Cap = cap;
    Len = len;
    Pos = 0;
  }
  // Size bytes to be filled by the caller, with room for Spare more after them.
  uint8_t* Fill(int32_t size, int32_t spare) {
    Reserve(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(size) + spare, INT32_MAX)));
    Len = size;
    Pos = 0;
    return Store.get();
  }
  // The Size bytes at Pos taken out, the later ones moved down (as DeleteFileBlock does on a file).
  void Erase(int32_t pos, int32_t size) {
    std::memmove(Store.get() + pos, Store.get() + pos + size, static_cast<size_t>(Len - pos - size));
    Len -= size;
    Pos = Len;
  }
  const uint8_t* Data() const { return Store.get(); }

private:
  void Reserve(int32_t need) {
    if (need <= Cap) return;
    const int32_t cap = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(need, 2 * static_cast<int64_t>(Cap)), INT32_MAX));
    std::unique_ptr<uint8_t[]> store(new uint8_t[static_cast<size_t>(cap)]);
    if (Len > 0) std::memcpy(store.get(), Store.get(), static_cast<size_t>(Len));
    Store = std::move(store);
    Cap = cap;
  }
  std::unique_ptr<uint8_t[]> Store;
  int32_t Cap = 0;
  int32_t Len = 0;
  int32_t Pos = 0;
};

// The Danish text of a file the user has no right to open.
std::string NoAccessText(const std::string& fileName) {
  return "Der er ikke adgang til filen " + fileName +
         ": filens eller mappens rettigheder tillader det ikke for denne bruger.";
}

// A refusal that no wait can end: the permissions, or a symbolic link at the name, which no write
// goes through.
bool IsNoAccess(int code) { return code == EACCES || code == EPERM || code == ELOOP; }

[[noreturn]] void ThrowNoAccess(const std::string& fileName, int code) {
  throw ESDNoAccess(code == ELOOP ? LinkRefusedText(fileName) : NoAccessText(fileName));
}

TStrmMissingText gMissingText = nullptr;

std::string FileNotFoundText(const std::string& fileName) {
  if (gMissingText) {
    std::string t = gMissingText(fileName);
    if (!t.empty()) return t;
  }
  return "Filen " + fileName + " findes ikke";
}

std::string TraceDashes(std::string s) {
  for (char& c : s)
    if (c != ' ') c = '-';
  return s;
}

}  // namespace

void SetStrmMissingText(TStrmMissingText text) { gMissingText = text; }

// ---- short strings ----
void WriteShortBytes(TStrmDskObj& s, const std::string& bytes) {
  TStrmSaveBytes b(s);
  b.PutShortBytes(bytes);
  b.Flush();
}

std::string ReadShortBytes(TStrmDskObj& s) {
  const uint8_t len = ReadValue<uint8_t>(s);
  std::string b(len, '\0');
  if (len > 0) s.Read(b.data(), len);
  return b;
}

void WriteShortStr(TStrmDskObj& s, const std::string& text, size_t maxLen) {
  WriteShortBytes(s, Utf8ToCp1252(Cp1252Truncate(text, std::min<size_t>(maxLen, 255))));
}

std::string ReadShortStr(TStrmDskObj& s) { return Cp1252ToUtf8(ReadShortBytes(s)); }

void WriteBoolean(TStrmDskObj& s, bool v) { WriteValue(s, static_cast<uint8_t>(v ? 1 : 0)); }
bool ReadBoolean(TStrmDskObj& s) { return ReadValue<uint8_t>(s) != 0; }

static_assert(std::numeric_limits<long double>::digits == 64, "Extended needs the 80-bit format");

void WriteExtended(TStrmDskObj& s, long double v) {
  uint8_t b[sizeof(long double)] = {};
  std::memcpy(b, &v, sizeof v);
  s.Write(b, 10);
}

long double ReadExtended(TStrmDskObj& s) {
  uint8_t b[sizeof(long double)] = {};
  s.Read(b, 10);
  long double v = 0;
  std::memcpy(&v, b, sizeof v);
  return v;
}

// ---- life ----
TStrmDskObj::TStrmDskObj() : Tail(std::make_unique<TStrmTail>()) {
  Header.HeadIdLen = 9;
  std::memcpy(Header.HeadId, "DSTRMHEAD", 9);
  Header.Version = StrmVersion;
  const char* def = "DEFAULT TSTRMHEADREC.USERSTR";
  Header.UserStrLen = static_cast<uint8_t>(std::strlen(def));
  std::memcpy(Header.UserStr, def, Header.UserStrLen);
}

TStrmDskObj::~TStrmDskObj() {
  try {
    // Destroyed by an exception in the middle of a write: the half-written file is dropped.
    if (Mode == ModeWrite && std::uncaught_exceptions() > 0) CommitWrite(false);
    else CloseStrm();
  } catch (...) {
  }
  try {
    CloseFile();
  } catch (...) {
  }
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::CreateObjById(uint16_t id) {
  switch (id) {
    case 100: return std::make_unique<TObjStrmBase>(*this);
    case 101: return std::make_unique<TObjNil>(*this);
    case 102: return std::make_unique<TObjInteger>(*this);
    case 105: return std::make_unique<TObjList>(*this);
    case 106: return std::make_unique<TObjWordList>(*this);
    case 107: return std::make_unique<TObjShortString>(*this);
    case 108: return std::make_unique<TObjLongList>(*this);
    case 109: return std::make_unique<TObjLongSet>(*this);
    case 110: return std::make_unique<TStrmBookMark>(*this);
    case 111: return std::make_unique<TObjStringList>(*this);
    case 112: return std::make_unique<TObjString>(*this);
    case 113: return std::make_unique<TObjStringListItem>(*this);
    case 114: return std::make_unique<TObjFont>(*this);
    case 115: return std::make_unique<TStrmBookMarks>(*this);
    case 116: return std::make_unique<TObjDoubleList>(*this);
    case 120: return std::make_unique<TStrmTail>(*this);
    case 130: return std::make_unique<TObjBuffer>(*this);
    case 131: return std::make_unique<TStrmBookMarkHeader>(*this);
    default: return nullptr;
  }
}

// ---- opening and closing ----
void TStrmDskObj::MakeBuffer(uint8_t mode) {
  bool ok = false;
  // The bytes of an edit are in memory already: a read among them needs no copy into a buffer.
  // So is a write among them: the buffer is the memory at the file's end.
  const bool inMemory = dynamic_cast<TMemDskFile*>(DskFile.get()) != nullptr;
  if (!inMemory && ReadWhole && mode == TBuffDskObj::ReadMode && OpenFileSize > BufSize) {
    // (where the memory is not to be had, the usual buffer)
    Buffer = std::make_unique<TBuffDskObj>(OpenFileSize, ok, OpenFileSize);
    if (!ok) Buffer = std::make_unique<TBuffDskObj>(BufSize, ok);
  } else {
    Buffer = std::make_unique<TBuffDskObj>(inMemory ? 0 : BufSize, ok);
  }
  if (!ok) {
    BufSize = 0;
    Buffer = std::make_unique<TBuffDskObj>(0, ok);
  }
  Buffer->SetMode(mode);
  Buffer->AttachFile(DskFile.get());
  if (inMemory && mode == TBuffDskObj::WriteMode) Buffer->LendFromFile();
}

void TStrmDskObj::CloseFile() {
  Buffer.reset();
  if (auto* out = dynamic_cast<TReplacementFile*>(DskFile.get())) out->Writer.Abandon();
  if (HeldFile) {
    std::unique_ptr<TDskFile> held = std::move(HeldFile);
    if (auto* u = dynamic_cast<TUntypedDskFile*>(held.get())) u->F.Close();
  }
  if (DskFile) {
    std::unique_ptr<TDskFile> f = std::move(DskFile);
    if (auto* u = dynamic_cast<TUntypedDskFile*>(f.get())) u->F.Close();
  }
  Mode = ModeClosed;
}

void TStrmDskObj::OpenReadStrm(const std::string& fileName, bool readWrite) {
  if (Mode != ModeClosed) throw ESDIsOpen("OpenReadStrm: Stream already open");
  // The open itself tells a missing file and one that is no regular file (a FIFO or a device,
  // which would hang the open or feed it endless bytes), from the descriptor it gets.
  auto f = std::make_unique<TUntypedDskFile>();
  f->F.Assign(fileName);
  bool opened = false;
  try {
    opened = ResetShared(f->F, 1, ShareMode, ReadRetry);
  } catch (const ERunError& e) {
    if (IsNoAccess(e.Code)) ThrowNoAccess(fileName, e.Code);
    if (e.Code == EINVAL) throw ESDOtherError(NotRegularFileText(fileName));
    throw;
  }
  if (!opened) {
    switch (FileResult) {
      case 0: throw ESDOtherError("OpenReadStrm: Resetfile=false,FileResult=FileOk");
      case 1: throw ESDFileInUse("OpenReadStrm: File in use");
      case 2: throw ESDFileNotFound(FileNotFoundText(fileName));
      default: throw ESDOtherError("OpenReadStrm: SysMulti.FileResult wrong:" + std::to_string(FileResult));
    }
  }
  OpenState = {};
  OpenIdentity = PlatformFileIdentityOf(f->F.Handle(), &OpenState);
  if (OpenIdentity.Exists) f->KnowSize(OpenIdentity.Size);  // that look told the size too
  TookKnownBytes = false;
  if (readWrite && KnownBytes && KnownBytes->Store && OpenIdentity.Exists && OpenIdentity == KnownBytesOf &&
      KnownBytes->Len == OpenIdentity.Size && KnownBytes->Cap >= KnownBytes->Len) {
    // The file the bytes were read from, untouched since: it is held, and read from memory.
    auto mem = std::make_unique<TMemDskFile>();
    mem->Adopt(std::move(KnownBytes->Store), KnownBytes->Cap, KnownBytes->Len);
    HeldFile = std::move(f);
    DskFile = std::move(mem);
    TookKnownBytes = true;
  } else {
    DskFile = std::move(f);
  }
  KnownBytes.reset();
  FileName = fileName;
  try {
    OpenFileSize = DskFile->FileSize();
    Mode = ModeRead;
    MakeBuffer(TBuffDskObj::ReadMode);
  } catch (const EInOutError& e) {
    CloseFile();
    // Positions are 32-bit: no record file is larger, so a larger one is no customer file.
    if (RefuseDamage && e.ErrorCode == EFBIG)
      throw ESDDamagedFile(fileName + " er beskadiget ved byte " + std::to_string(INT32_MAX) +
                               ": filen er større end 2 GB, som en kundefil højst kan være",
                           INT32_MAX);
    throw ESDReadError("OpenReadStrm: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  try {
    ReadTail();
  } catch (...) {
    CloseFile();
    throw;
  }
}

std::unique_ptr<TFileBytes> TStrmDskObj::TakeWholeFileRead() {
  if (Mode != ModeRead || !Buffer || !OpenIdentity.Exists || OpenIdentity.Size != OpenFileSize ||
      !dynamic_cast<const TUntypedDskFile*>(DskFile.get()) || !Buffer->Holding(0, OpenFileSize))
    return nullptr;
  auto bytes = std::make_unique<TFileBytes>();
  bytes->Len = OpenFileSize;
  bytes->Store = Buffer->TakeStore(bytes->Cap);
  Buffer.reset();
  return bytes;
}

bool TStrmDskObj::OpenUpdateStrm(const std::string& fileName, uint8_t shareMode) {
  ShareMode = shareMode;
  OpenReadStrm(fileName, true);
  if (shareMode >= 4 && shareMode <= 11) return DeleteTail();
  return true;
}

void TStrmDskObj::OpenWriteStrm(const std::string& fileName) {
  if (Mode != ModeClosed) throw ESDIsOpen("OpenWriteStrm: Stream already open");
  // An existing file is held alone for writing, as emptying it would; it is replaced at close.
  std::unique_ptr<TUntypedDskFile> held;
  std::error_code ec;
  if (std::filesystem::exists(fileName, ec)) {
    held = std::make_unique<TUntypedDskFile>();
    held->F.Assign(fileName);
    bool opened = false;
    try {
      opened = ResetShared(held->F, 1, 7, WriteRetry);
    } catch (const ERunError& e) {
      if (IsNoAccess(e.Code)) ThrowNoAccess(fileName, e.Code);
      throw;
    }
    if (!opened) {
      switch (FileResult) {
        case 0: throw ESDOtherError("OpenWriteStrm: ReWritefile=false,FileResult=FileOk");
        case 1: throw ESDFileInUse("OpenWriteStrm: File in use");
        case 2: held.reset(); break;  // gone meanwhile: written as a new file
        default: throw ESDOtherError("OpenWriteStrm: SysMulti.FileResult wrong:" + std::to_string(FileResult));
      }
    }
  }
  auto out = std::make_unique<TReplacementFile>();
  bool opened = false;
  if (EditCheck) {
    // A caller that knows which file it means: the new file goes only in the place of the one held
    // here (or at a name where still none stands), never through a link there.
    const TFileIdentity was = held ? PlatformFileIdentityOf(held->F.Handle()) : TFileIdentity{};
    EditCheck(was);
    const std::string target = PlatformResolveCase(fileName);
    if (PlatformIsLink(target)) ThrowNoAccess(fileName, ELOOP);
    opened = out->Writer.OpenReplacing(target, held ? held->F.Handle() : -1, was);
  } else {
    opened = out->Open(fileName);
  }
  if (!opened) {
    const int err = out->Writer.Error();
    if (IsNoAccess(err)) ThrowNoAccess(fileName, err);
    if (err == EINVAL) throw ESDOtherError(NotRegularFileText(fileName));
    throw ERunError(err == ENOENT ? 3 : err);  // 3: the folder is missing
  }
  FileName = fileName;
  HeldFile = std::move(held);
  DskFile = std::move(out);
  WriteFailed = false;
  Mode = ModeWrite;
  MakeBuffer(TBuffDskObj::WriteMode);
  Tail = std::make_unique<TStrmTail>();
}

// Ends a write: renames the new file over the old one, or drops it.
void TStrmDskObj::CommitWrite(bool commit) {
  auto* out = dynamic_cast<TReplacementFile*>(DskFile.get());
  int err = 0;
  if (out && commit && !out->Writer.Commit()) err = out->Writer.Error();
  if (out && commit && err == 0) WrittenIdentity = out->Writer.Committed();
  if (out && !commit) out->Writer.Abandon();
  Buffer.reset();
  DskFile.reset();
  if (HeldFile) {
    std::unique_ptr<TDskFile> held = std::move(HeldFile);
    if (auto* u = dynamic_cast<TUntypedDskFile*>(held.get())) u->F.Close();
  }
  Mode = ModeClosed;
  if (err == ESTALE || err == EEXIST) throw ESDFileReplaced(FileName);
  if (err != 0) throw ESDWriteError("TStrmDskObj.CloseStrm: IO-error:" + std::to_string(err), err);
}

void TStrmDskObj::CloseStrm() {
  if (Mode == ModeClosed) return;
  if (Mode == ModeWrite) {
    if (WriteFailed) {
      CommitWrite(false);  // the failure has been raised already; the old file stays
      return;
    }
    try {
      Buffer->Flush(false);
      Buffer->Seek(Buffer->GetFileSize());
      Tail->TailPos = GetStrmPos();
      Tail->Save(*this);
      Buffer->Flush(false);
    } catch (const EInOutError& e) {
      CommitWrite(false);
      throw ESDWriteError("TStrmDskObj.CloseStrm: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
    } catch (...) {
      CommitWrite(false);
      throw;
    }
    CommitWrite(true);
    return;
  }
  CloseFile();
}

std::string TStrmDskObj::ReadFileHeaderStr(const std::string& fileName) {
  std::string result;
  OpenReadOnly(fileName);
  try {
    result = ReadHeaderStr();
  } catch (...) {
    CloseStrm();
    throw;
  }
  CloseStrm();
  return result;
}

// ---- header ----
bool TStrmDskObj::IsValidHeader() const {
  return Header.HeadIdLen == 9 && std::memcmp(Header.HeadId, "DSTRMHEAD", 9) == 0 && Header.Version == StrmVersion;
}

std::string TStrmDskObj::ReadHeaderStr() {
  if (Mode != ModeRead) throw ESDNotReadMode("TStrmDskObj.ReadHeaderStr: Not in readmode");
  TStrmHeadRec rec{};
  int32_t got = 0;
  try {
    Buffer->ReadBuf(&rec, sizeof rec, got);
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.ReadHeaderStr: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  if (got != static_cast<int32_t>(sizeof rec)) rec.HeadIdLen = 0;  // too short to be a header
  Header = rec;
  if (!IsValidHeader()) throw ESDInvalidHeader("TStrmDskObj.ReadHeaderStr: Invalid stream header");
  return Cp1252ToUtf8(std::string(Header.UserStr, Header.UserStrLen));
}

void TStrmDskObj::WriteHeaderStr(const std::string& userStr) {
  if (Mode != ModeWrite) throw ESDNotWriteMode("TStrmDskObj.WriteHeaderStr: Not in write mode");
  TStrmHeadRec rec{};
  rec.HeadIdLen = 9;
  std::memcpy(rec.HeadId, "DSTRMHEAD", 9);
  rec.Version = StrmVersion;
  const std::string bytes = Utf8ToCp1252(Cp1252Truncate(userStr, 255));
  rec.UserStrLen = static_cast<uint8_t>(bytes.size());
  std::memcpy(rec.UserStr, bytes.data(), bytes.size());
  Header = rec;
  Write(&rec, sizeof rec);
}

void TStrmDskObj::RewriteHeaderStr(const std::string& fileName, const std::string& userStr) {
  const uint8_t oldShare = ShareMode;
  const uint16_t oldBuf = BufSize;
  ShareMode = 11;
  BufSize = 0;
  try {
    EditFile(fileName, "TStrmDskObj.RewriteHeaderStr", [&] {
      PutUserStr(userStr);
      return true;
    });
  } catch (...) {
    BufSize = oldBuf;
    ShareMode = oldShare;
    throw;
  }
  BufSize = oldBuf;
  ShareMode = oldShare;
}

// Replaces the user string of the header of the file being edited, keeping its id and version.
void TStrmDskObj::PutUserStr(const std::string& userStr) {
  Buffer.reset();
  TStrmHeadRec rec{};
  DskFile->Seek(0);
  if (DskFile->BlockRead(&rec, sizeof rec) != static_cast<int32_t>(sizeof rec))
    throw ESDInvalidHeader("TStrmDskObj.RewriteHeaderStr: Invalid stream header");
  const std::string bytes = Utf8ToCp1252(Cp1252Truncate(userStr, 255));
  std::memset(rec.UserStr, 0, sizeof rec.UserStr);
  rec.UserStrLen = static_cast<uint8_t>(bytes.size());
  std::memcpy(rec.UserStr, bytes.data(), bytes.size());
  // The tail keeps its place because the header keeps its size.
  DskFile->Seek(0);
  DskFile->BlockWrite(&rec, sizeof rec);
  Header = rec;
  MakeBuffer(TBuffDskObj::ReadMode);
}

// ---- raw transfer ----
void TStrmDskObj::ReadFull(void* buffer, int32_t size) {
  if (Mode != ModeRead) throw ESDNotReadMode("TStrmDskObj.Read: Not in readmode");
  if (size <= 0) return;
  int32_t got = 0;
  try {
    Buffer->ReadBuf(buffer, size, got);
  } catch (const EInOutError& e) {
    throw ESDReadError("TStrmDskObj.Read: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  if (got != size) throw ESDReadError("TStrmDskObj.Read: IO-error:" + std::to_string(EofCode), EofCode);
}

void TStrmDskObj::WriteFull(const void* buffer, int32_t size) {
  if (Mode == ModeClosed || (Mode != ModeWrite && ShareMode != 11))
    throw ESDNotWriteMode("TStrmDskObj.Write: Not in writemode");
  int32_t written = 0;
  try {
    Buffer->WriteBuf(buffer, size, written);
  } catch (const EInOutError& e) {
    if (Mode == ModeWrite) WriteFailed = true;
    throw ESDWriteError("TStrmDskObj.Write: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
}

void TStrmDskObj::Wrote(const uint8_t* at, int32_t size) {
  try {
    Buffer->Wrote(at, size);
  } catch (const EInOutError& e) {
    if (Mode == ModeWrite) WriteFailed = true;
    throw ESDWriteError("TStrmDskObj.Write: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
}

int32_t TStrmDskObj::GetStrmPosFull() {
  if (Mode == ModeClosed) throw ESDNotOpen("TStrmDskObj.GetStrmPos: Streamfile not open");
  try {
    return Buffer->GetPos();
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.GetStrmPos: FilePos IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
}

int32_t TStrmDskObj::BytesLeft() {
  const int32_t pos = GetStrmPos();
  try {
    return std::max(0, Buffer->GetFileSize() - pos);
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.BytesLeft: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
}

int32_t TStrmDskObj::PeekAt(int32_t pos, void* buffer, int32_t size) {
  if (Mode != ModeRead) throw ESDNotReadMode("TStrmDskObj.PeekAt: Not in readmode");
  int32_t got = 0;
  try {
    const int32_t at = Buffer->GetPos();
    Buffer->ReadSeek(pos);
    Buffer->ReadBuf(buffer, size, got);
    Buffer->ReadSeek(at);
  } catch (const EInOutError& e) {
    throw ESDReadError("TStrmDskObj.PeekAt: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  return got;
}

// ---- objects ----
void WriteObjId(TStrmDskObj& s, const TObjStrmBase& obj, uint16_t id) {
  // The label is for the save trace only; formatting it for every object cost more than the save.
  if (s.SaveTracing())
    s.WriteIdLabel(id, " " + ObjHexPtr(&obj) + " " + obj.ClassName());
  else
    s.WriteId(id);
}

void TStrmSaveBytes::SaveObj(const TObjStrmBase& obj) {
  Flush();
  obj.Save(S);
}

void TStrmDskObj::WriteIdLabel(uint16_t id, const std::string& label) {
  if (SaveTraceOn) WrSaveTxt(id, label);
  WriteValue(*this, id);
}

void TStrmDskObj::TooDeep(uint16_t id) {
  throw ESDLoadError("TStrmDskObj.ReadNext: Nesting too deep:" + std::to_string(id), id);
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::LoadObject(uint16_t id) {
  TLoadLevel level(*this, id);
  std::unique_ptr<TObjStrmBase> obj = CreateObjById(id);
  if (AfterReadHook) AfterReadObj();
  return obj;
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadNext() {
  int32_t pos = -1;
  if (LoadTraceOn) {
    try {
      pos = GetStrmPos();
    } catch (const ESDIOError& e) {
      throw ESDIdNotFound("TStrmDskObj.ReadNext: Filepod-error:" + std::to_string(e.IoCode), 0);
    }
  } else if (Mode == ModeRead && !Buffer->PosInBuffer(pos)) {
    try {
      pos = Buffer->GetPos();
    } catch (const EInOutError&) {
    }
  }
  const uint16_t id = ReadValue<uint16_t>(*this);
  if (LoadTraceOn) WrLoadTxt(pos, id);
  std::unique_ptr<TObjStrmBase> obj = LoadObject(id);
  if (!obj) UnknownId("TStrmDskObj.ReadNext: ", pos, id);
  return obj;
}

// An id no class claims: the position goes back to it, as for a wrong id, so that whoever tells
// the damage names the record's own byte.
void TStrmDskObj::UnknownId(const char* meth, int32_t pos, uint16_t id) {
  try {
    if (pos >= 0) Buffer->Seek(pos);
  } catch (const EInOutError&) {
  }
  throw ESDIdNotFound(std::string(meth) + "ID not found:" + std::to_string(id), id);
}

void TStrmDskObj::WrongId(int32_t pos, uint16_t expected, uint16_t id) {
  try {
    Buffer->Seek(pos);
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.ReadNextID: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  throw ESDIdWrong("TStrmDskObj.ReadNextID: ID wrong:RegId=" + std::to_string(expected), id);
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadNextID(uint16_t expected) {
  const int32_t pos = ReadExpectedId(expected);
  std::unique_ptr<TObjStrmBase> obj = LoadObject(expected);
  if (!obj) UnknownId("TStrmDskObj.ReadNextID: ", pos, expected);
  return obj;
}

// ---- traces ----
void TStrmDskObj::SetSaveTrace(bool on, std::ostream* textFile) {
  SaveTraceOn = on && textFile;
  SaveTraceFile = SaveTraceOn ? textFile : nullptr;
  if (!SaveTraceOn) return;
  const std::string head = ObjPlaceAtColumn("FILPOS", "REGID", 10);
  *SaveTraceFile << head << "\r\n" << TraceDashes(head) << "\r\n";
  if (!*SaveTraceFile) throw ESDWriteError("TStrmDskObj.WrSaveTxt: IO-error:" + std::to_string(EIO), EIO);
}

void TStrmDskObj::SetLoadTrace(bool on, std::ostream* textFile) {
  LoadTraceOn = on && textFile;
  LoadTraceFile = LoadTraceOn ? textFile : nullptr;
  if (!LoadTraceOn) return;
  const std::string head = ObjPlaceAtColumn(ObjPlaceAtColumn("FILPOS", "LEVEL", 10), "REGID", 16);
  *LoadTraceFile << head << "\r\n" << TraceDashes(head) << "\r\n";
  if (!*LoadTraceFile) throw ESDWriteError("TStrmDskObj.WrLoadTxt: IO-error:" + std::to_string(EIO), EIO);
}

void TStrmDskObj::WrSaveTxt(uint16_t id, const std::string& label) {
  *SaveTraceFile << ObjPlaceAtColumn(std::to_string(GetStrmPos()), std::to_string(id), 10) << label << "\r\n";
  if (!*SaveTraceFile) throw ESDWriteError("TStrmDskObj.WrSaveTxt: IO-error:" + std::to_string(EIO), EIO);
}

void TStrmDskObj::WrLoadTxt(int32_t pos, uint16_t id) {
  const std::string s = ObjPlaceAtColumn(ObjPlaceAtColumn(std::to_string(pos), std::to_string(LoadLevel), 10),
                                         std::to_string(id), 16 + LoadIndent * LoadLevel);
  *LoadTraceFile << s << "\r\n";
  if (!*LoadTraceFile) throw ESDWriteError("TStrmDskObj.WrLoadTxt: IO-error:" + std::to_string(EIO), EIO);
}

void TStrmDskObj::WrLoadTxtLine(const std::string& text) {
  if (!LoadTraceOn) return;
  *LoadTraceFile << text << "\r\n";
  if (!*LoadTraceFile) throw ESDWriteError("TStrmDskObj.WrLoadTxt: IO-error:" + std::to_string(EIO), EIO);
}

// ---- named blocks ----
TStrmBookMarks& TStrmDskObj::GetBookMarks() { return *Tail->BookMarks; }

std::unique_ptr<TStrmBookMarks> TStrmDskObj::GetFileBookMarks(const std::string& fileName) {
  const bool refuse = RefuseDamage;
  RefuseDamage = true;
  try {
    OpenReadOnly(fileName);
  } catch (...) {
    RefuseDamage = refuse;
    throw;
  }
  RefuseDamage = refuse;
  std::unique_ptr<TStrmBookMarks> marks;
  try {
    marks = std::make_unique<TStrmBookMarks>();
    GetBookMarks().CopyTo(*marks);
  } catch (...) {
    CloseStrm();
    throw;
  }
  CloseStrm();
  return marks;
}

TStrmBookMark* TStrmDskObj::AddBookMark(int16_t markId, const std::string& name) {
  if (Mode == ModeClosed) throw ESDNotWriteMode("AddBookMark: Not in write mode");
  const int32_t pos = GetStrmPos();
  TStrmBookMark* m = Tail->BookMarks->AddNew();
  m->SetName(name);
  m->Position = pos;
  m->MarkId = markId;
  return m;
}

std::unique_ptr<TObjStrmBase> TStrmDskObj::ReadBookMark(const std::string& name) {
  if (Mode != ModeRead) throw ESDNotReadMode("TStrmDskObj.ReadBookMark: Not in read mode");
  const int32_t i = Tail->BookMarks->IndexOfName(name);
  if (i < 0) return nullptr;
  const int32_t pos = Tail->BookMarks->GetBookMark(i)->Position;
  try {
    Buffer->ReadSeek(pos);
  } catch (const EInOutError& e) {
    throw ESDPosError("TStrmDskObj.ReadBookMark: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  return ReadNext();
}

std::unique_ptr<TStrmBookMarkHeader> TStrmDskObj::ReadBookMarkHeader(const std::string& name) {
  if (Mode != ModeRead) throw ESDNotReadMode("TStrmDskObj.ReadBookMarkHeader: Not in read mode");
  try {
    std::unique_ptr<TObjStrmBase> obj = ReadBookMark(name);
    if (auto* h = dynamic_cast<TStrmBookMarkHeader*>(obj.get())) {
      obj.release();
      return std::unique_ptr<TStrmBookMarkHeader>(h);
    }
  } catch (const std::exception&) {
  }
  return nullptr;
}

int32_t TStrmDskObj::BookMarkEnd(const std::string& name) {
  TStrmBookMarks& marks = *Tail->BookMarks;
  const int32_t i = marks.IndexOfName(name);
  if (i < 0) return -1;
  const int32_t pos = marks.GetBookMark(i)->Position;
  int32_t end = Tail->TailPos;
  for (int32_t k = 0; k < marks.GetCount(); ++k) {
    const int32_t q = marks.GetBookMark(k)->Position;
    if (q > pos && q < end) end = q;
  }
  return end;
}

// Reads the last 15 bytes of a file of Size bytes; true when they are a trailer whose TailPos
// lies inside the file.
bool TStrmDskObj::ReadTrailer(TStrmTailRec& rec, int32_t size) {
  if (size < static_cast<int32_t>(sizeof rec)) return false;
  const int32_t pos = Buffer->GetPos();
  int32_t got = 0;
  // The end of the file in one read: the tail most often lies within it too.
  if (Buffer->GetBufSize() >= static_cast<int32_t>(sizeof rec)) {
    Buffer->Seek(std::max(0, size - Buffer->GetBufSize()));
    Buffer->Prefetch();
  }
  Buffer->ReadSeek(size - static_cast<int32_t>(sizeof rec));
  Buffer->ReadBuf(&rec, sizeof rec, got);
  Buffer->ReadSeek(pos);
  return got == static_cast<int32_t>(sizeof rec) && rec.TailIdLen == 9 &&
         std::memcmp(rec.TailId, "DSTRMTAIL", 9) == 0;
}

bool TStrmDskObj::ReadTail() {
  if (Mode != ModeRead) return false;
  int32_t pos = 0;
  bool ok = true;
  bool checkNames = false;
  try {
    pos = Buffer->GetPos();
    TStrmTailRec rec{};
    const int32_t size = Buffer->GetFileSize();
    const bool has = ReadTrailer(rec, size);
    if (RefuseDamage) {
      CheckTail(size, rec, has);
      checkNames = static_cast<bool>(BookMarkCheck);
    } else if (has && rec.TailPos >= 0 && rec.TailPos <= size - static_cast<int32_t>(sizeof rec)) {
      Buffer->ReadSeek(rec.TailPos);
      Tail = ReadNextIDAs<TStrmTail>(120);
    } else {
      Tail = std::make_unique<TStrmTail>();
    }
  } catch (const ESDDamagedFile&) {
    Tail = std::make_unique<TStrmTail>();
    throw;
  } catch (const std::exception&) {
    Tail = std::make_unique<TStrmTail>();
    ok = false;
  }
  // Outside the catch above: a check's own failure must never pass for a file without blocks.
  if (checkNames) {
    try {
      BookMarkCheck(*this);
    } catch (...) {
      Tail = std::make_unique<TStrmTail>();
      throw;
    }
  }
  try {
    Buffer->ReadSeek(pos);
  } catch (const std::exception&) {
    ok = false;
  }
  return ok;
}

std::string StrmSkadeAarsag(const std::exception& e) {
  if (const auto* io = dynamic_cast<const ESDIOError*>(&e))
    return io->IoCode == StrmEofCode ? "posterne fortsætter ud over filens slutning" : std::string();
  if (const auto* id = dynamic_cast<const ESDIdNotFound*>(&e))
    return "en post har typenummeret " + std::to_string(id->StrmId) + ", som ingen kendt post har";
  if (dynamic_cast<const ESDIdWrong*>(&e)) return "en anden slags post står, hvor den næste post skulle stå";
  return {};
}

void TStrmDskObj::Damaged(int32_t offset, const std::string& what) {
  throw ESDDamagedFile(FileName + " er beskadiget ved byte " + std::to_string(offset) + ": " + what,
                       offset);
}

// The tail of a file that must have one whenever it holds records: read whole, ending at the end
// of the file, with every bookmark inside the records.
void TStrmDskObj::CheckTail(int32_t size, const TStrmTailRec& rec, bool hasTrailer) {
  constexpr int32_t head = static_cast<int32_t>(sizeof(TStrmHeadRec));
  constexpr int32_t trailer = static_cast<int32_t>(sizeof(TStrmTailRec));
  Tail = std::make_unique<TStrmTail>();
  if (size <= head && !hasTrailer) return;  // a header alone (or less): no records to lose
  // A file that is no record-stream file at all says so by its header to whoever reads it.
  TStrmHeadRec h{};
  int32_t got = 0;
  Buffer->ReadSeek(0);
  Buffer->ReadBuf(&h, sizeof h, got);
  if (got != head || h.HeadIdLen != 9 || std::memcmp(h.HeadId, "DSTRMHEAD", 9) != 0 || h.Version != StrmVersion)
    return;
  if (!hasTrailer) Damaged(std::max(0, size - trailer), "der er ingen bogmærkeliste efter posterne");
  if (rec.TailPos < head || rec.TailPos > size - trailer)
    Damaged(size - 4, "bogmærkelisten står ved byte " + std::to_string(rec.TailPos) + ", uden for posterne");
  std::unique_ptr<TStrmTail> tail;
  try {
    Buffer->ReadSeek(rec.TailPos);
    tail = ReadNextIDAs<TStrmTail>(120);
  } catch (const Exception& e) {
    const std::string aarsag = StrmSkadeAarsag(e);
    Damaged(rec.TailPos, "bogmærkelisten kan ikke læses: " + (aarsag.empty() ? std::string(e.what()) : aarsag));
  }
  const int32_t end = GetStrmPos();
  if (end != size) Damaged(end, "bogmærkelisten slutter ikke ved filens slutning");
  TStrmBookMarks& marks = *tail->BookMarks;
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark* m = marks.GetBookMark(i);
    if (m->Position < head || m->Position >= rec.TailPos)
      Damaged(rec.TailPos, "bogmærket " + m->GetName() + " peger på byte " + std::to_string(m->Position) +
                               ", uden for posterne");
  }
  // Two blocks on the same bytes: a save of either would change the other.
  std::vector<std::pair<int32_t, int32_t>> starts;  // position, bookmark
  for (int32_t i = 0; i < marks.GetCount(); ++i) starts.emplace_back(marks.GetBookMark(i)->Position, i);
  std::sort(starts.begin(), starts.end());
  for (size_t i = 1; i < starts.size(); ++i)
    if (starts[i].first == starts[i - 1].first)
      Damaged(rec.TailPos, "bogmærket " + marks.GetBookMark(starts[i].second)->GetName() + " peger på byte " +
                               std::to_string(starts[i].first) + ", hvor blokken " +
                               marks.GetBookMark(starts[i - 1].second)->GetName() + " begynder");
  Tail = std::move(tail);
}

bool TStrmDskObj::HasTail() {
  if (Mode == ModeClosed) return false;
  try {
    TStrmTailRec rec{};
    return ReadTrailer(rec, Buffer->GetFileSize());
  } catch (const std::exception&) {
    return false;
  }
}

// Where the records end: the tail's position when the file has a trailer, else its size. -1 when
// the trailer points outside the file.
int32_t TStrmDskObj::ContentEnd() {
  const uint8_t m = Buffer->GetMode();
  if (m == TBuffDskObj::WriteMode) Buffer->Flush(false);
  Buffer->SetMode(TBuffDskObj::ReadMode);
  TStrmTailRec rec{};
  const int32_t size = Buffer->GetFileSize();
  const bool has = ReadTrailer(rec, size);
  Buffer->SetMode(m);
  if (!has) return size;
  if (rec.TailPos < 0 || rec.TailPos > size - static_cast<int32_t>(sizeof rec)) return -1;
  return rec.TailPos;
}

bool TStrmDskObj::DeleteTail() {
  if (Mode == ModeClosed) return false;
  try {
    const int32_t size = Buffer->GetFileSize();
    const int32_t end = ContentEnd();
    if (end < 0) return false;
    if (end == size) return true;
    const int32_t pos = Buffer->GetPos();
    if (Buffer->GetMode() == TBuffDskObj::WriteMode) Buffer->Flush(false);
    DskFile->Seek(end);
    DskFile->Truncate();
    Buffer->Seek(std::min(pos, end));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TStrmDskObj::WriteTail() {
  if (Mode == ModeClosed) return true;
  if (HasTail() && !DeleteTail()) return false;
  try {
    Buffer->SetMode(TBuffDskObj::WriteMode);
    Buffer->Seek(Buffer->GetFileSize());
    Tail->TailPos = GetStrmPos();
    Tail->Save(*this);
    Buffer->Flush(false);
  } catch (const EInOutError& e) {
    throw ESDWriteError("TStrmDskObj.WriteTail: IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  }
  return true;
}

int32_t TStrmDskObj::DeleteFileBlock(TDskFile& f, int32_t pos, int32_t size) {
  // The bytes of an edit move in memory, in one piece.
  if (auto* mem = dynamic_cast<TMemDskFile*>(&f); mem && pos >= 0 && size >= 0 && pos <= mem->FileSize() - size) {
    mem->Erase(pos, size);
    return size;
  }
  const int32_t oldSize = f.FileSize();
  std::vector<uint8_t> buf(4096);
  int32_t n = 0;
  do {
    f.Seek(pos + size);
    n = f.BlockRead(buf.data(), 4096);
    f.Seek(pos);
    const int32_t m = f.BlockWrite(buf.data(), n);
    if (m != n) throw ECFOnWrite("BlockWrite error: M<>N");
    pos += n;
  } while (n == 4096);
  f.Seek(oldSize - size);
  f.Truncate();
  return size;
}

// Opens FileName exclusively (ShareMode as the caller set it), reads it whole into memory and lets
// Edit change it there with the in-place operations; when Edit reports a change, the bytes replace
// the file in one step, the old file held until the new one is in place. The stream is closed
// afterwards; on any failure the old file is left as it was and the tail's bookmarks as they were.
void TStrmDskObj::EditFile(const std::string& fileName, const char* meth, const std::function<bool()>& edit) {
  // The edit writes into the file at the name, never through a link there.
  // One look at the name as spelt tells both its spelling and whether a link stands there.
  // (a caller's look just before, NameIsFile, is that look)
  struct stat named{};
  const bool known = NameIsFile;
  NameIsFile = false;
  const bool spelt = known || lstat(fileName.c_str(), &named) == 0;
  const std::string target = spelt ? fileName : PlatformResolveCase(fileName);
  if (!known && (spelt ? S_ISLNK(named.st_mode) : PlatformIsLink(target))) ThrowNoAccess(fileName, ELOOP);
  NameIsFile = spelt;
  PlatformStopPoint("rediger.aabn", fileName);
  OpenReadStrm(fileName, true);
  auto saved = std::make_unique<TStrmBookMarks>();
  Tail->BookMarks->CopyTo(*saved);
  try {
    // The bytes an earlier read found in this very file, untouched since: its open's look tells
    // the group and mode the new file takes.
    struct stat held{};
    int fd = -1;
    if (TookKnownBytes) {
      held = OpenState;
      fd = static_cast<TUntypedDskFile&>(*HeldFile).F.Handle();
      // (read from its start, as bytes just read are)
      Buffer.reset();
      DskFile->Seek(0);
      MakeBuffer(TBuffDskObj::ReadMode);
    } else {
      // The file is read, and replaced, as this one open found it.
      auto mem = std::make_unique<TMemDskFile>();
      const int32_t size = DskFile->FileSize();
      // Room for a block that grows a little on its way back.
      uint8_t* bytes = mem->Fill(size, size / 4 + 4096);
      // The open's read of the tail left a small file's bytes in the buffer, from this descriptor.
      int32_t at = 0;
      if (Buffer && size > 0 && size <= Buffer->GetBufSize()) {
        Buffer->ReadSeek(0);
        Buffer->ReadBuf(bytes, size, at);
      }
      if (at < size) DskFile->Seek(at);
      fd = static_cast<TUntypedDskFile&>(*DskFile).F.Handle();
      // Written in place while it was read (as cp writes): the bytes are no longer the file judged.
      // Taken away from its name (deleted, renamed), the file moves only its status time: its bytes
      // stand, and the commit judges what stands at the name then.
      // (the last look's whole answer gives the new file the old one's group and mode)
      const auto unchanged = [&] {
        const TFileIdentity now = PlatformFileIdentityOf(fd, &held);
        if (now == OpenIdentity) return true;
        const TFileIdentity named = PlatformFileIdentity(target);
        return now.SameContents(OpenIdentity) && !(named.Exists && named.Dev == now.Dev && named.Ino == now.Ino);
      };
      while (at < size) {
        const int32_t got = DskFile->BlockRead(bytes + at, size - at);
        if (got <= 0) {
          if (!unchanged()) throw ESDFileReplaced(fileName);
          throw EInOutError(EofCode);
        }
        at += got;
      }
      if (!unchanged()) throw ESDFileReplaced(fileName);
      Buffer.reset();
      HeldFile = std::move(DskFile);
      DskFile = std::move(mem);
      MakeBuffer(TBuffDskObj::ReadMode);
    }
    if (edit()) {
      if (Buffer && Buffer->GetMode() == TBuffDskObj::WriteMode) Buffer->Flush(false);
      auto& edited = static_cast<TMemDskFile&>(*DskFile);
      TAtomicFileWriter out;
      if (!out.OpenReplacing(target, fd, OpenIdentity, &held) ||
          !out.Write(edited.Data(), static_cast<std::size_t>(edited.FileSize())))
        throw EInOutError(out.Error());
      PlatformStopPoint("rediger.skrevet", fileName);
      if (!out.Commit()) {
        if (out.Error() == ESTALE || out.Error() == EEXIST) throw ESDFileReplaced(fileName);
        throw EInOutError(out.Error());
      }
      WrittenIdentity = out.Committed();
    }
  } catch (const EInOutError& e) {
    Tail->BookMarks = std::move(saved);
    CloseFile();
    if (IsNoAccess(e.ErrorCode)) ThrowNoAccess(fileName, e.ErrorCode);
    throw ESDWriteError(std::string(meth) + ": IO-error:" + std::to_string(e.ErrorCode), e.ErrorCode);
  } catch (...) {
    Tail->BookMarks = std::move(saved);
    CloseFile();
    throw;
  }
  CloseFile();
}

// One block of the file being edited replaced (or added) by Header and Data: the old block is cut
// out, the later ones move down, the new one comes last with the bookmark's MarkId, and the file
// ends with the tail again.
void TStrmDskObj::ReplaceBlock(const std::string& name, TStrmBookMarkHeader* header, const TObjStrmBase& data,
                               const char* meth) {
  MakeBuffer(TBuffDskObj::ReadMode);
  const int32_t end = ContentEnd();
  const int32_t index = Tail->BookMarks->IndexOfName(name);
  int16_t markId = 0;
  std::unique_ptr<TStrmBookMark> m;
  int32_t blockLen = -1;
  if (index < 0) {
    if (end < 0) throw ESDOtherError(std::string(meth) + ": Error deleting tail(2)");
  } else {
    Tail->BookMarks->Remove(index, blockLen, true, false, &m);
    if (end < 0) throw ESDOtherError(std::string(meth) + ": Error deleting tail(1)");
    if (m->Position < 0 || m->Position > end) throw ESDOtherError(std::string(meth) + ": Bookmark outside the file");
    if (blockLen == -1) blockLen = end - m->Position;
    if (blockLen < 0 || m->Position > end - blockLen)
      throw ESDOtherError(std::string(meth) + ": Bookmark outside the file");
    markId = m->MarkId;
  }
  Buffer.reset();
  DskFile->Seek(end);
  DskFile->Truncate();
  if (m) DeleteFileBlock(*DskFile, m->Position, blockLen);
  MakeBuffer(TBuffDskObj::WriteMode);
  Buffer->Seek(DskFile->FileSize());
  AddBookMark(0, name)->MarkId = markId;
  if (header) {
    header->SetBookMarkStr(name);
    header->Save(*this);
  }
  data.Save(*this);
  Tail->TailPos = GetStrmPos();
  Tail->Save(*this);
  Buffer->Flush(false);
}

bool TStrmDskObj::UpdateBookMarkExt(const std::string& fileName, const std::string& name,
                                    TStrmBookMarkHeader* header, TObjStrmBase& data) {
  const char* meth = "TStrmDskObj.UpdateBookMarkExt";
  if (Mode != ModeClosed) throw ESDIsOpen("TStrmDskObj.UpdateBookMarkExt: Not in closed mode");
  ShareMode = 11;
  EditFile(fileName, meth, [&] {
    ReplaceBlock(name, header, data, meth);
    return true;
  });
  return true;
}

void TStrmDskObj::UpdateBookMarks(const std::string& fileName, const std::vector<TBlockUpdate>& blocks,
                                  const std::string* userStr) {
  UpdateBookMarks(fileName, blocks, [&](std::string& user) {
    if (userStr) user = *userStr;
    return true;
  });
}

bool TStrmDskObj::UpdateBookMarks(const std::string& fileName, const std::vector<TBlockUpdate>& blocks,
                                  const std::function<bool(std::string& userStr)>& header) {
  const char* meth = "TStrmDskObj.UpdateBookMarkExt";
  if (Mode != ModeClosed) throw ESDIsOpen("TStrmDskObj.UpdateBookMarkExt: Not in closed mode");
  ShareMode = 11;
  bool written = false;
  EditFile(fileName, meth, [&] {
    std::string user;
    try {
      user = ReadHeaderStr();
    } catch (const ESDInvalidHeader&) {
    }
    const std::string old = user;
    if (!header(user)) return false;
    for (const TBlockUpdate& b : blocks) ReplaceBlock(b.Name, b.Header, *b.Data, meth);
    if (user != old) PutUserStr(user);
    written = true;
    return true;
  });
  return written;
}

bool TStrmDskObj::DeleteBookMark(const std::string& fileName, const std::string& name) {
  const char* meth = "TStrmDskObj.DeleteBookMark";
  if (Mode != ModeClosed) throw ESDIsOpen("TStrmDskObj.DeleteBookMark: Not in closed mode");
  const uint8_t oldShare = ShareMode;
  ShareMode = 11;
  bool found = false;
  try {
    EditFile(fileName, meth, [&] {
      const int32_t index = Tail->BookMarks->IndexOfName(name);
      if (index < 0) return false;
      found = true;
      std::unique_ptr<TStrmBookMark> m;
      int32_t blockLen = -1;
      Tail->BookMarks->Remove(index, blockLen, true, false, &m);
      const int32_t end = ContentEnd();
      if (end < 0) throw ESDOtherError(std::string(meth) + ": Error deleting tail");
      if (m->Position < 0 || m->Position > end) throw ESDOtherError(std::string(meth) + ": Bookmark outside the file");
      if (blockLen == -1) blockLen = end - m->Position;
      if (blockLen < 0 || m->Position > end - blockLen)
        throw ESDOtherError(std::string(meth) + ": Bookmark outside the file");
      Buffer.reset();
      DskFile->Seek(end);
      DskFile->Truncate();
      DeleteFileBlock(*DskFile, m->Position, blockLen);
      MakeBuffer(TBuffDskObj::WriteMode);
      Buffer->Seek(DskFile->FileSize());
      Tail->TailPos = GetStrmPos();
      Tail->Save(*this);
      Buffer->Flush(false);
      return true;
    });
  } catch (...) {
    ShareMode = oldShare;
    throw;
  }
  ShareMode = oldShare;
  return found;
}
