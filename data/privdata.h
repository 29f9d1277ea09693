// Data blocks of the customer container and block access: the base classes of every stored
// object and named block, the validator of a block's bookmark header, and the short-lived access
// object that reads and writes single blocks or a whole container.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/objlist.h"
#include "base/objbase.h"
#include "base/prompt.h"
#include "base/strmdsk.h"
#include "base/strmmark.h"
#include "platform/fileident.h"

class TPrvdStrmObj;

// Root of every object stored in a customer container.
class TPrvdBaseObj : public TObjStrmBase {
public:
  TPrvdBaseObj() = default;
  explicit TPrvdBaseObj(TStrmDskObj& stream) : TObjStrmBase(stream) {}
  const char* ClassName() const override { return "TPrvdBaseObj"; }
  uint16_t GetClassId() const override { return 8010; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
};

// A named block: description, block name (its bookmark) and a version word.
class TPrvdDataBlockObj : public TPrvdBaseObj {
public:
  TPrvdDataBlockObj() = default;
  explicit TPrvdDataBlockObj(TStrmDskObj& stream);
  const char* ClassName() const override { return "TPrvdDataBlockObj"; }
  uint16_t GetClassId() const override { return 8020; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  std::string GetDescStr() const;
  void SetDescStr(const std::string& s);
  std::string GetBookMarkStr() const;
  void SetBookMarkStr(const std::string& s);

  int32_t Version = 0;

private:
  // Windows-1252 bytes as in the file, so names compare and save back exactly.
  std::string DescBytes;
  std::string BookMarkBytes;
};

// Decides from a block's bookmark header whether the block is read; the base reads every block.
class TPrvdBlockHeaderValidatorObj : public TObjBase {
public:
  const char* ClassName() const override { return "TPrvdBlockHeaderValidatorObj"; }
  virtual bool Validate(const std::string& headerStr, const TStrmBookMarkHeader& header);
};

// One named object to write into a new container.
using TPrvdNamedBlock = std::pair<std::string, const TObjStrmBase*>;

// Writes a new container (header with the current versions and Description, then each object
// bookmarked under its name) beside FileName and renames it into place, holding the old file
// alone meanwhile; a failure leaves the old file whole and raises.
// SaveTraceFile, when given, gets the stream's save trace.
void WriteNewContainerFile(const std::string& fileName, const std::string& description,
                           const std::vector<TPrvdNamedBlock>& blocks,
                           const std::string& saveTraceFile = {});

// The access object: created for one or a few operations on a customer container.
class TPrivDataObj : public TObjStrmBase {
public:
  TPrivDataObj();
  ~TPrivDataObj() override;
  const char* ClassName() const override { return "TPrivDataObj"; }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  TObjBase* GetBlock(int32_t index) const;
  int32_t AddBlock(TObjBase* block);  // the list owns it
  int32_t AddBlock(std::unique_ptr<TObjBase> block) { return AddBlock(block.release()); }
  int32_t IndexOfBlock(const std::string& blockName) const;
  int32_t GetBlockCount() const { return BlockList->GetCount(); }

  // One block, or nullptr when the file holds no accepted block of that name (HeaderValid then
  // says whether the header refused the kind's version). A bookmarked block that cannot be read
  // raises; one whose records do not end where the block ends raises ESDDamagedFile naming the
  // file and the block. A customer file's block is read, and saved, only where the file's
  // bookmarks pass CheckKundeFilBlokke.
  std::unique_ptr<TObjStrmBase> LoadBlock(const std::string& fileName, const std::string& blockName);
  // Writes one block under its block name. False when the existing file's version for the kind
  // is not accepted (nothing is written then).
  bool SaveBlock(const std::string& fileName, bool create, TPrvdDataBlockObj& block,
                 bool checkVersion);
  // Several blocks, in their order, as one replacement of the file: the bytes SaveBlock of each in
  // turn would give, but the file is either the old one or the whole new one. False, with nothing
  // written, when the file's version of any of their kinds is not accepted.
  bool SaveBlocks(const std::string& fileName, bool create, const std::vector<TPrvdDataBlockObj*>& blocks);
  bool LoadAllFromFile(const std::string& fileName);
  bool SaveAllToFile(const std::string& fileName, bool create);
  // The block behind a bookmark header that Validator accepts; Header gets the header read and
  // BlockFound whether the file has a block of that name, so that a caller whose blocks always
  // have a header can tell a damaged one from none. A block behind an accepted header that cannot
  // be read whole, or does not end where the next one begins, raises.
  std::unique_ptr<TObjStrmBase> LoadBlockWithHeader(const std::string& fileName,
                                                    const std::string& blockName,
                                                    std::unique_ptr<TStrmBookMarkHeader>& header,
                                                    TPrvdBlockHeaderValidatorObj& validator);

  std::unique_ptr<TObjList> BlockList;
  std::string StrmLoadFile;
  std::string StrmSaveFile;
  std::string FileDescStr;
  bool HeaderValid = true;
  bool BlockFound = false;
  // A file with records but no readable tail is refused (ESDDamagedFile) rather than read as one
  // without blocks; lists that are rebuilt from the customer files may turn it off.
  bool RefuseDamage = true;
  // Set by a caller whose look has just found the file itself at the name, no link: the next
  // save's edit takes that look for its own (TStrmDskObj::NameIsFile).
  bool NameIsFile = false;
  uint16_t BlockVersion = 100;
  std::unique_ptr<TStrmBookMarkHeader> BlockHeader;

  // Runs Body on a customer-container stream opened for reading FileName, with the load trace of
  // StrmLoadFile when set; the stream is closed whatever happens. KundeFil: the file is a
  // customer's, whose bookmarks CheckKundeFilBlokke checks at the open.
  void WithReadStream(const std::string& fileName, const std::function<void(TPrvdStrmObj&)>& body,
                      bool kundeFil = false);
  // The header user string of an open stream; a header the stream rejects counts as empty.
  static std::string ReadUserStr(TStrmDskObj& stream);
};

// Closes a stream when the scope ends; an error of the close gives way to the scope's own.
class TStreamCloser {
public:
  explicit TStreamCloser(TStrmDskObj& s) : S(s) {}
  ~TStreamCloser() {
    try {
      S.CloseStrm();
    } catch (...) {
      // The operation's own error, when there is one, is the one that reaches the caller.
    }
  }
  TStreamCloser(const TStreamCloser&) = delete;
  TStreamCloser& operator=(const TStreamCloser&) = delete;

private:
  TStrmDskObj& S;
};

// Writes Obj as the one object of a new record-stream file of stream class S. The new file
// replaces the old one only when it was written whole; when the object cannot be written,
// Message is shown and the result is false, the old file left as it was. Errors of creating the
// file or writing its header reach the caller.
template <class S>
bool WriteStreamObjectFile(const std::string& fileName, const std::string& userStr, const TObjStrmBase& obj,
                           const std::string& message) {
  // Raised while the stream is still open, so that its unwinding drops the new file.
  struct TWriteFailed {};
  try {
    S s;
    s.OpenWriteStrm(fileName);
    s.WriteHeaderStr(userStr);
    try {
      obj.Save(s);
      s.CloseStrm();
    } catch (const std::exception&) {
      throw TWriteFailed{};
    }
  } catch (const TWriteFailed&) {
    ShowError(message);
    return false;
  }
  return true;
}

// The block's name as stored (for blocks and list entries alike).
std::string BlockNameOf(const TObjBase& block);

// Per-block routines: LoadBlock of BlockName as a T (nullptr when there is no accepted block; a
// block of another class raises), and SaveBlock that creates the file when it does not exist and
// otherwise replaces the block with its version checked.
template <class T>
std::unique_ptr<T> LoadBlockAs(const std::string& fileName, const std::string& blockName) {
  TPrivDataObj access;
  std::unique_ptr<TObjStrmBase> obj = access.LoadBlock(fileName, blockName);
  if (!obj) return nullptr;
  auto* typed = dynamic_cast<T*>(obj.get());
  if (!typed)
    throw ESDIdWrong("LoadBlock: ID wrong:" + blockName, static_cast<int32_t>(obj->GetClassId()));
  obj.release();
  return std::unique_ptr<T>(typed);
}
bool SaveBlockToFile(const std::string& fileName, TPrvdDataBlockObj& block);
// Several blocks of a customer file in one replacement, creating the file when it does not exist.
bool SaveBlocksToFile(const std::string& fileName, const std::vector<TPrvdDataBlockObj*>& blocks);
// A block is read up to where the next one begins: records left unread behind a count that was
// lowered, or bytes after the last record, are damage, never a shorter block. Called with the
// stream just behind the block Name's last record; raises ESDDamagedFile naming FileName.
void CheckBlockEnd(TStrmDskObj& s, const std::string& fileName, const std::string& name);
// Runs Read, which reads the block Name of FileName from S. An error that shows the block damaged
// (a class id wrong or unknown, a record or count past the file's end) raises ESDDamagedFile with
// the file, the byte where the reading stopped, the block and the cause in Danish; a value its
// record refuses gets the same in front of its own message and is raised again as the kind it is;
// errors of access and of the disk pass as they are.
void ReadNamedBlock(TStrmDskObj& s, const std::string& fileName, const std::string& name,
                    const std::function<void()>& read);
// The bookmarks of the customer file open in S, as its tail is read (TStrmDskObj::BookMarkCheck):
// raises ESDDamagedFile naming the file, the byte and what is wrong for a name that stands twice,
// a block's name on the block of another, bytes between the header and the first block, and a
// name that is no block of a customer file while one of those is missing or the bytes it points
// to are one of them. A file that lacks a block but names no other is not damaged.
void CheckKundeFilBlokke(TStrmDskObj& s);
// The records of each block of the customer file open in S that this program reads (its kind's
// version accepted, its classes known, no header of another program before it): a record that
// cannot be read raises ESDDamagedFile as ReadNamedBlock does, and a block whose records end
// before the next block or the tail leaves bytes that belong to none, and raises as CheckBlockEnd
// does. Every opener reads every class, so each refuses the same files in the same words.
// Laeste, when given, gets the blocks read whole, by name.
void CheckKundeFilPoster(TStrmDskObj& s,
                         std::vector<std::pair<std::string, std::unique_ptr<TObjStrmBase>>>* laeste = nullptr);
// Both checks: what a 2009 customer file's openers run on its tail, once for a file as it stands
// (its identity) and the classes the stream knows: opened again unchanged, it is not read again.
void CheckKundeFilHale(TStrmDskObj& s);
// A block the check of the file Fil read whole, handed out once in place of reading it again;
// nullptr when there is none (another file, the file changed since, other classes).
std::unique_ptr<TObjStrmBase> TagKontrolleretBlok(const TFileIdentity& fil, const std::string& navn);
// The damage of a file whose header is no record file's (told at its first byte), and of one whose
// header is a record file's but no customer container's (at its user string).
ESDDamagedFile NoReadableHeaderDamage(const std::string& fileName);
ESDDamagedFile NotKundeHeaderDamage(const std::string& fileName);
// Why a save of blocks into the existing file FileName gave false, in Danish and naming the file:
// a later program's layout, or the block kind whose version item this program cannot read.
std::string SaveRefusedText(const std::string& fileName);

// A save into a customer file that no longer is the file read when the customer was opened: another
// program copied or renamed a file over it, or changed it, meanwhile. Nothing is written.
class EKundeFilErstattet : public Exception {
public:
  using Exception::Exception;
};
std::string KundeFilErstattetText(const std::string& fileName);
// A customer's file that stood at its name when the customer was opened and is gone now: what a
// read of it says, naming the file; and whether FileName is such a file, open here and existing
// when it was opened or last written.
std::string KundeFilSlettetText(const std::string& fileName);
bool KundeFilAabnetSomFil(const std::string& fileName);

// The customer files open in this program, each with the file its name stood for when it was read
// at the open (CheckKundeFil) or last written here. A save of blocks into one of them first checks
// that the name still stands for that file (CheckKundeFilUerstattet); the write then makes the new
// file the one that is open. A file gone meanwhile may be written anew; a file made at the name of
// a customer opened as new, by somebody else, is refused as a replaced one.
// NameIsFile: a look has just found the file itself at the name as spelt, no link.
void NoteKundeFilAabnet(const std::string& fileName, const TFileIdentity& id, bool nameIsFile = false);
// The file as it stands now: after a module of this program that works under the same lock (the
// tax module answering a request of the module it started) has written it.
void NoteKundeFilAabnet(const std::string& fileName);
// Raises EKundeFilErstattet naming the file when FileName is open here and its name now stands for
// another file.
void CheckKundeFilUerstattet(const std::string& fileName);
// The same for the file Id that an open of FileName has just found.
void CheckKundeFilUerstattet(const std::string& fileName, const TFileIdentity& id, bool nameIsFile = false);
// Puts the file Copy, written and flushed beside Target by this program, at Target in one step and
// makes it the open customer's file. With CheckOpened, and Target a file open here, only in the
// place of that file as it was opened or last written here (PlatformReplaceExpected): another
// file at the name, or this one changed, raises EKundeFilErstattet, Target as it was and Copy
// left to the caller. False, with errno, when the rename fails otherwise.
bool ErstatKundeFilMedKopi(const std::string& copy, const std::string& target, bool checkOpened);
// After this program put the file Id at FileName: an open customer's file becomes that one;
// Aabn makes it open too (a save under a new name).
void NoteKundeFilSkrevet(const std::string& fileName, const TFileIdentity& id, bool aabn = false,
                         bool nameIsFile = false);
// The bytes of the file Id as the open's check read it whole (a small file), for the save that
// follows: its edit takes them where its open finds that very file, untouched, instead of reading
// it again. Null bytes forget them.
void NoteKundeFilLaest(const TFileIdentity& id, std::unique_ptr<TFileBytes> bytes);
// The file FileName stood for when this program last opened or wrote it; Exists false when it is
// no customer file open here (or one opened as new and not yet written).
TFileIdentity AabenKundeFil(const std::string& fileName);

// The year of an earlier year's customer file by its name: 2008 for ".8D<serial>", 2007 for
// ".7D<serial>", 0 for anything else (the extension's year digit, the letter D, then a serial of
// one or more digits).
int GammeltAarFraFilnavn(const std::string& fileName);
