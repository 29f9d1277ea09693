// Data blocks and block access of the customer container.
#include "data/privdata.h"
#include "data/kundefilaabning.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <ostream>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/cp1252.h"
#include "base/sysmulti.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "platform/atomicfile.h"

namespace {

std::string ToBytes(const std::string& utf8) { return Utf8ToCp1252(Cp1252Truncate(utf8, 255)); }

void Line(std::ostream& out, uint8_t indent, const std::string& text) {
  ObjWriteLine(out, ObjSpaces(indent) + text);
}

}  // namespace

// ---- TPrvdBaseObj, TPrvdDataBlockObj ---------------------------------------------------------

std::unique_ptr<TObjBase> TPrvdBaseObj::CreateCopy() const { return std::make_unique<TPrvdBaseObj>(); }

TPrvdDataBlockObj::TPrvdDataBlockObj(TStrmDskObj& stream) : TPrvdBaseObj(stream) {
  DescBytes = ReadShortBytes(stream);
  BookMarkBytes = ReadShortBytes(stream);
  Version = ReadValue<int32_t>(stream);
}

void TPrvdDataBlockObj::Save(TStrmDskObj& stream) const {
  TPrvdBaseObj::Save(stream);
  WriteShortBytes(stream, DescBytes);
  WriteShortBytes(stream, BookMarkBytes);
  WriteValue<int32_t>(stream, Version);
}

void TPrvdDataBlockObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TPrvdDataBlockObj>(dest);
  d.DescBytes = DescBytes;
  d.BookMarkBytes = BookMarkBytes;
  d.Version = Version;
}

std::unique_ptr<TObjBase> TPrvdDataBlockObj::CreateCopy() const {
  auto copy = std::make_unique<TPrvdDataBlockObj>();
  CopyTo(*copy);
  return copy;
}

void TPrvdDataBlockObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TPrvdBaseObj::WriteToText(textFile, indent);
  const uint8_t in = static_cast<uint8_t>(indent + 3);
  Line(textFile, in, "DescStr     =" + GetDescStr());
  Line(textFile, in, "BookMarkStr =" + GetBookMarkStr());
  Line(textFile, in, "Version     =" + std::to_string(Version));
}

std::string TPrvdDataBlockObj::GetDescStr() const { return Cp1252ToUtf8(DescBytes); }
void TPrvdDataBlockObj::SetDescStr(const std::string& s) { DescBytes = ToBytes(s); }
std::string TPrvdDataBlockObj::GetBookMarkStr() const { return Cp1252ToUtf8(BookMarkBytes); }
void TPrvdDataBlockObj::SetBookMarkStr(const std::string& s) { BookMarkBytes = ToBytes(s); }

bool TPrvdBlockHeaderValidatorObj::Validate(const std::string&, const TStrmBookMarkHeader&) {
  return true;
}

namespace {

// An empty file holds no container yet: the unnamed customer's reserved temporary name is one.
// NameIsFile: the look found the file itself at the name, no link, which the save's edit then
// knows without a look of its own.
bool HoldsContainer(const std::string& fileName, bool& nameIsFile) {
  struct stat st{};  // one look for both
  nameIsFile = lstat(fileName.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
  if (!nameIsFile && stat(fileName.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && st.st_size > 0;
}

}  // namespace

bool SaveBlockToFile(const std::string& fileName, TPrvdDataBlockObj& block) {
  TPrivDataObj access;
  const bool exists = HoldsContainer(fileName, access.NameIsFile);
  return access.SaveBlock(fileName, !exists, block, exists);
}

bool SaveBlocksToFile(const std::string& fileName, const std::vector<TPrvdDataBlockObj*>& blocks) {
  TPrivDataObj access;
  const bool exists = HoldsContainer(fileName, access.NameIsFile);
  return access.SaveBlocks(fileName, !exists, blocks);
}

ESDDamagedFile NoReadableHeaderDamage(const std::string& fileName) {
  return ESDDamagedFile(fileName + " er beskadiget ved byte 0: filen har intet læsbart filhoved", 0);
}

ESDDamagedFile NotKundeHeaderDamage(const std::string& fileName) {
  constexpr int32_t at = static_cast<int32_t>(offsetof(TStrmHeadRec, UserStrLen));
  return ESDDamagedFile(fileName + " er beskadiget ved byte " + std::to_string(at) + ": filens hoved er ikke en kundefils",
                        at);
}

std::string SaveRefusedText(const std::string& fileName) {
  static const char* const kindNames[] = {"", "OPERATOERLIST", "", "STAMDATA", "SKATKUNDE", "VIRKKUNDE",
                                          "PRKUNDE", "DØDSBO", "LBNRKOMMENTAR", "OVERFOERSEL"};
  std::string header;
  try {
    TPrvdStrmObj s;
    s.RefuseDamage = true;
    header = s.ReadFileHeaderStr(fileName);
  } catch (const ESDInvalidHeader&) {
    return NoReadableHeaderDamage(fileName).what();
  } catch (const std::exception& e) {
    const std::string why = e.what();
    return why.find(fileName) != std::string::npos ? why : fileName + " kan ikke læses: " + why;
  }
  uint16_t version = 100;
  std::string description;
  uint8_t fileType = 0;
  if (!ReadHeaderInfo(header, BlockKindContainer, version, description, fileType))
    return NotKundeHeaderDamage(fileName).what();
  const TPrvdLayout layout = ReadHeaderLayout(header);
  if (layout.Newer) return fileName + " er gemt af en nyere version af programmet";
  for (uint8_t kind = 1; kind <= 9; ++kind)
    if (layout.Unreadable[kind])
      return fileName + " er beskadiget: " +
             (kind == BlockKindAndet ? std::string("en af dens blokke") : std::string("blokken ") + kindNames[kind]) +
             " har et ugyldigt versionsnummer (\"" + layout.Items[kind] + "\")";
  return fileName + " er ikke en gyldig kundefil";
}

std::string BlockNameOf(const TObjBase& block) {
  if (auto* b = dynamic_cast<const TPrvdDataBlockObj*>(&block)) return b->GetBookMarkStr();
  return {};
}

// ---- the open customer files --------------------------------------------------------------

namespace {

void GlemAabningensKontrol();

struct TAabneFiler {
  std::mutex Laas;
  std::map<std::string, TFileIdentity> Filer;
};

TAabneFiler& AabneFiler() {
  static TAabneFiler a;
  return a;
}

// One key for every spelling of a name: its file on disk, links followed, from the root. A name
// that a look has just found to be the file itself, as spelt, is its own file on disk.
// Whether Path is absolute and in normal form already (one slash between names, no name "." or
// "..", no slash at the end), as a customer's path mostly is: made absolute and normal it is itself.
bool NormalAbsolut(const std::string& path) {
  if (path.size() < 2 || path[0] != '/' || path.back() == '/') return false;
  for (std::size_t i = 0; i < path.size();) {
    const std::size_t navn = i + 1;
    std::size_t slut = path.find('/', navn);
    if (slut == std::string::npos) slut = path.size();
    const std::size_t len = slut - navn;
    if (len == 0 || (path[navn] == '.' && (len == 1 || (len == 2 && path[navn + 1] == '.')))) return false;
    i = slut;
  }
  return true;
}

std::string FilNoegle(const std::string& fileName, bool nameIsFile = false) {
  std::string fil = nameIsFile ? fileName : PlatformFileTarget(fileName);
  if (NormalAbsolut(fil)) return fil;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(fil, ec);
  return (ec ? std::filesystem::path(fileName) : p).lexically_normal().string();
}

}  // namespace

std::string KundeFilErstattetText(const std::string& fileName) {
  return fileName + " er ændret eller erstattet af et andet program, siden kunden blev åbnet, og kunden er "
                    "ikke gemt i den";
}

std::string KundeFilSlettetText(const std::string& fileName) {
  return fileName + " findes ikke længere: filen er slettet eller flyttet af et andet program, siden kunden blev åbnet";
}

bool KundeFilAabnetSomFil(const std::string& fileName) {
  TAabneFiler& a = AabneFiler();
  const std::lock_guard<std::mutex> g(a.Laas);
  const auto it = a.Filer.find(FilNoegle(fileName));
  return it != a.Filer.end() && it->second.Exists;
}

void NoteKundeFilAabnet(const std::string& fileName, const TFileIdentity& id, bool nameIsFile) {
  // A customer's file that was there at the open and is gone when it is read again: another
  // program took it, and every read says so.
  SetStrmMissingText([](const std::string& f) {
    return KundeFilAabnetSomFil(f) ? KundeFilSlettetText(f) : std::string();
  });
  TAabneFiler& a = AabneFiler();
  const std::lock_guard<std::mutex> g(a.Laas);
  a.Filer[FilNoegle(fileName, nameIsFile)] = id;
}

void NoteKundeFilAabnet(const std::string& fileName) { NoteKundeFilAabnet(fileName, PlatformFileIdentity(fileName)); }

void CheckKundeFilUerstattet(const std::string& fileName) {
  CheckKundeFilUerstattet(fileName, PlatformFileIdentity(fileName));
}

void CheckKundeFilUerstattet(const std::string& fileName, const TFileIdentity& nu, bool nameIsFile) {
  const std::string noegle = FilNoegle(fileName, nameIsFile);
  TFileIdentity aabnet;
  {
    TAabneFiler& a = AabneFiler();
    const std::lock_guard<std::mutex> g(a.Laas);
    const auto it = a.Filer.find(noegle);
    if (it == a.Filer.end()) return;
    aabnet = it->second;
  }
  if (!nu.Exists) return;  // deleted meanwhile: written anew
  // An empty file at the name of a new customer is the name reserved for it.
  if (!aabnet.Exists && nu.Size == 0) return;
  // Inode, device, size and both times: a copy of the same size with its modification time set
  // back still moves the status time.
  if (nu == aabnet) return;
  throw EKundeFilErstattet(KundeFilErstattetText(fileName));
}

bool ErstatKundeFilMedKopi(const std::string& copy, const std::string& target, bool checkOpened) {
  // The customer file keeps its group and permission bits, as every replacement does.
  const int fd = open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) PlatformKeepGroupAndMode(fd, target);
  TFileIdentity aabnet;
  bool kendt = false;
  if (checkOpened) {
    TAabneFiler& a = AabneFiler();
    const std::lock_guard<std::mutex> g(a.Laas);
    const auto it = a.Filer.find(FilNoegle(target));
    if ((kendt = it != a.Filer.end())) aabnet = it->second;
  }
  if (kendt && !aabnet.Exists) {
    // A new customer's: the empty file that reserves its name, or none.
    const TFileIdentity nu = PlatformFileIdentity(target);
    if (nu.Exists && nu.Size == 0 && !PlatformIsLink(target)) aabnet = nu;
  }
  TFileIdentity skrevet;
  int err = 0;
  if (kendt) {
    err = PlatformReplaceExpected(copy, target, aabnet, &skrevet);
  } else if (std::rename(copy.c_str(), target.c_str()) != 0) {
    err = errno;
  } else {
    skrevet = fd >= 0 ? PlatformFileIdentityOf(fd) : PlatformFileIdentity(target);
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      fsync(dir);
      close(dir);
    }
  }
  if (fd >= 0) close(fd);
  if (err == ESTALE || err == EEXIST) throw EKundeFilErstattet(KundeFilErstattetText(target));
  if (err != 0) return false;
  NoteKundeFilSkrevet(target, skrevet, true);
  return true;
}

void NoteKundeFilSkrevet(const std::string& fileName, const TFileIdentity& id, bool aabn, bool nameIsFile) {
  // What the open read is no longer the file: later loads read the file written.
  GlemAabningensKontrol();
  const std::string noegle = FilNoegle(fileName, nameIsFile);
  TAabneFiler& a = AabneFiler();
  const std::lock_guard<std::mutex> g(a.Laas);
  const auto it = a.Filer.find(noegle);
  if (it != a.Filer.end()) it->second = id;
  else if (aabn) a.Filer[noegle] = id;
}

TFileIdentity AabenKundeFil(const std::string& fileName) {
  TAabneFiler& a = AabneFiler();
  const std::lock_guard<std::mutex> g(a.Laas);
  const auto it = a.Filer.find(FilNoegle(fileName));
  return it == a.Filer.end() ? TFileIdentity{} : it->second;
}

// ---- writing a whole container ---------------------------------------------------------------

void WriteNewContainerFile(const std::string& fileName, const std::string& description,
                           const std::vector<TPrvdNamedBlock>& blocks,
                           const std::string& saveTraceFile) {
  const std::string header = BuildHeaderStr(description);  // a header too long fails first
  std::ofstream trace;  // outlives the stream that writes into it
  TPrvdStrmObj s;
  // The old file is held alone until the new one replaces it at close.
  s.WriteRetry = 5;
  if (!saveTraceFile.empty()) {
    trace.open(saveTraceFile, std::ios::binary | std::ios::trunc);
    if (trace) s.SetSaveTrace(true, &trace);
  }
  // The file held at the open is the one checked, and the only one the new file replaces.
  s.EditCheck = [&](const TFileIdentity& id) { CheckKundeFilUerstattet(fileName, id); };
  try {
    s.OpenWriteStrm(fileName);
    TStreamCloser closer(s);
    s.WriteHeaderStr(header);
    for (const auto& [name, obj] : blocks) {
      s.AddBookMark(0, name);
      obj->Save(s);
    }
    PlatformStopPoint("rediger.skrevet", fileName);
    s.CloseStrm();
  } catch (const ESDFileReplaced&) {
    throw EKundeFilErstattet(KundeFilErstattetText(fileName));
  }
  NoteKundeFilSkrevet(fileName, s.GetWrittenIdentity());
}

// ---- TPrivDataObj ----------------------------------------------------------------------------

TPrivDataObj::TPrivDataObj() : BlockList(std::make_unique<TObjList>()) {}
TPrivDataObj::~TPrivDataObj() = default;

void TPrivDataObj::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TPrivDataObj>(dest);
  BlockList->CopyTo(*d.BlockList);
  d.StrmLoadFile = StrmLoadFile;
  d.StrmSaveFile = StrmSaveFile;
  d.FileDescStr = FileDescStr;
}

std::unique_ptr<TObjBase> TPrivDataObj::CreateCopy() const {
  auto copy = std::make_unique<TPrivDataObj>();
  CopyTo(*copy);
  return copy;
}

void TPrivDataObj::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  Line(textFile, indent, "StrmLoadFile =" + StrmLoadFile);
  Line(textFile, indent, "StrmSaveFile =" + StrmSaveFile);
  BlockList->WriteToText(textFile, static_cast<uint8_t>(indent + 3));
}

TObjBase* TPrivDataObj::GetBlock(int32_t index) const {
  if (index < 0 || index >= BlockList->GetCount()) return nullptr;
  return BlockList->GetItem(index);
}

int32_t TPrivDataObj::AddBlock(TObjBase* block) { return BlockList->Add(block); }

int32_t TPrivDataObj::IndexOfBlock(const std::string& blockName) const {
  for (int32_t i = 0; i < BlockList->GetCount(); ++i)
    if (BlockNameOf(*BlockList->GetItem(i)) == blockName) return i;
  return -1;
}

std::string TPrivDataObj::ReadUserStr(TStrmDskObj& stream) {
  try {
    return stream.ReadHeaderStr();
  } catch (const ESDInvalidHeader&) {
    return {};
  }
}

void TPrivDataObj::WithReadStream(const std::string& fileName,
                                  const std::function<void(TPrvdStrmObj&)>& body, bool kundeFil) {
  std::ofstream trace;  // outlives the stream that writes into it
  TPrvdStrmObj s;
  s.RefuseDamage = RefuseDamage;
  if (kundeFil) s.BookMarkCheck = CheckKundeFilHale;
  if (!StrmLoadFile.empty()) {
    trace.open(StrmLoadFile, std::ios::binary | std::ios::trunc);
    if (trace) s.SetLoadTrace(true, &trace);
  }
  s.OpenReadWriteStrm(fileName);
  TStreamCloser closer(s);
  body(s);
}

namespace {

// A bookmark that exists but gives no object is a damaged block, never a missing one.
[[noreturn]] void BlockUnreadable(const std::string& fileName, const std::string& name) {
  throw ESDDamagedFile(fileName + " er beskadiget: blokken " + name + " kan ikke læses", 0);
}

// The name the block at Pos carries in its own record: a block's name follows its class id and
// description (short strings), a bookmark header's its class id, version and the string's class
// id and 32-bit length. Empty when the bytes hold no name.
std::string StoredBlockName(TStrmDskObj& s, int32_t pos) {
  unsigned char b[2 + 256 + 256];
  const int32_t got = s.PeekAt(pos, b, static_cast<int32_t>(sizeof b));
  const auto bytes = [&](int32_t at, int32_t len) {
    return at >= 0 && len >= 0 && at + len <= got ? std::string(reinterpret_cast<char*>(b) + at, static_cast<size_t>(len))
                                                   : std::string();
  };
  if (got < 4) return {};
  if ((b[0] | b[1] << 8) == 131) {
    if (got < 12 || (b[6] | b[7] << 8) != 112) return {};
    const int32_t len = static_cast<int32_t>(b[8] | b[9] << 8 | b[10] << 16 | static_cast<uint32_t>(b[11]) << 24);
    return len <= 255 ? Cp1252ToUtf8(bytes(12, len)) : std::string();
  }
  const int32_t name = 3 + b[2];
  return name < got ? Cp1252ToUtf8(bytes(name + 1, b[name])) : std::string();
}

}  // namespace

void CheckKundeFilBlokke(TStrmDskObj& s) {
  const TStrmBookMarks& marks = s.GetBookMarks();
  const auto skade = [&](int32_t at, const std::string& hvad) {
    throw ESDDamagedFile(s.GetFileName() + " er beskadiget ved byte " + std::to_string(at) + ": " + hvad, at);
  };
  // The name each block's own record carries, where it is one of a customer file's: what an entry
  // points at can then be told.
  std::vector<std::string> gemte;
  int32_t foerste = -1;
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark& m = *marks.GetBookMark(i);
    const std::string gemt = StoredBlockName(s, m.Position);
    gemte.push_back(IsKundeFilBlokNavn(gemt) ? gemt : std::string());
    if (foerste < 0 || m.Position < marks.GetBookMark(foerste)->Position) foerste = i;
  }
  // One name twice: every reader finds the first, a save replaces it, and the other block is out of
  // view for good. The entry told is the one whose block is another, else the later one.
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const std::string navn = marks.GetBookMark(i)->GetName();
    const int32_t j = marks.IndexOfName(navn);
    // A name whose bytes do not come back from its text is found by no reader either.
    if (j < 0 || j == i) continue;
    const int32_t forkert = !gemte[j].empty() && gemte[j] != navn ? j : i;
    skade(marks.GetBookMark(forkert)->NameAt,
          "bogmærket " + navn + " står to gange i bogmærkelisten" +
              (!gemte[forkert].empty() && gemte[forkert] != navn ? ", og det ene peger på blokken " + gemte[forkert]
                                                                  : std::string()));
  }
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark& m = *marks.GetBookMark(i);
    const std::string navn = m.GetName();
    if (IsKundeFilBlokNavn(navn) && !gemte[i].empty() && gemte[i] != navn)
      skade(m.NameAt, "bogmærket " + navn + " peger på blokken " + gemte[i]);
  }
  // The blocks of this program's modules begin with a record that names them, whichever module's
  // classes the rest is of: an entry whose bytes do not name its block points into some block, and
  // every opener tells so, whether it can read that block or not. The securities program's
  // hand-overs are judged by their readers, behind their headers, and SKPROBJ is a name of the
  // format no module writes.
  const auto egenBlok = [](const std::string& navn) {
    return IsKundeFilBlokNavn(navn) && navn != "ANLAEG2PR" && navn != "ANLAEG2SK" && navn != "SKPROBJ";
  };
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark& m = *marks.GetBookMark(i);
    const std::string navn = m.GetName();
    // The name the block's bytes carry, kept above where it is a customer file's block name (as
    // any name that can equal this one is).
    if (!egenBlok(navn) || gemte[static_cast<std::size_t>(i)] == navn) continue;
    throw ESDDamagedFile(s.GetFileName() + " er beskadiget: blokken " + navn + " begynder ikke ved byte " +
                             std::to_string(m.Position) + ", som bogmærket ved byte " + std::to_string(m.NameAt) +
                             " peger på",
                         m.Position);
  }
  // The blocks follow the header one after another: bytes before the first belong to none.
  constexpr int32_t head = static_cast<int32_t>(sizeof(TStrmHeadRec));
  if (foerste >= 0 && marks.GetBookMark(foerste)->Position > head)
    skade(head, "byte " + std::to_string(head) + " til " + std::to_string(marks.GetBookMark(foerste)->Position) +
                    " hører ikke til nogen blok, før blokken " + marks.GetBookMark(foerste)->GetName());
  // A name is found by its bytes in the file: each block name's bytes once for all files.
  static const std::vector<std::string> navneBytes = [] {
    std::vector<std::string> v;
    for (std::string_view navn : KundeFilBlokNavne) v.push_back(Utf8ToCp1252(std::string(navn)));
    return v;
  }();
  bool mangler = false;
  for (const std::string& bytes : navneBytes) {
    bool findes = false;
    for (int32_t i = 0; i < marks.GetCount() && !findes; ++i) findes = marks.GetBookMark(i)->GetNameBytes() == bytes;
    if (!findes) mangler = true;
  }
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const TStrmBookMark& m = *marks.GetBookMark(i);
    const std::string navn = m.GetName();
    if (IsKundeFilBlokNavn(navn)) continue;
    // An unknown name stands for a block that is missing, or for the one its bytes name; beside
    // every block, over bytes of none, it may be another program's.
    const bool kendt = !gemte[i].empty();
    if (!mangler && !kendt) continue;
    skade(m.NameAt, "bogmærket \"" + navn + "\" er ikke navnet på nogen blok i en kundefil" +
                        (kendt ? ", men blokken, det peger på, er " + gemte[i] : std::string()));
  }
}

namespace {

// Where this program cannot read a block's records (another module's classes, another program's
// layout), it cannot tell where they end; but no record of any program ends in a megabyte of zero
// bytes, so such a run before the next block is bytes of none.
void CheckNulBytesTilSidst(TStrmDskObj& s, const std::string& navn) {
  constexpr int32_t graense = 1 << 20;
  const int32_t slut = s.BookMarkEnd(navn);
  const int32_t start = s.GetBookMarks().GetBookMark(s.GetBookMarks().IndexOfName(navn))->Position;
  if (slut - start <= graense) return;
  std::vector<char> buf(64 * 1024);
  for (int32_t til = slut; til > slut - graense;) {
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(buf.size()), til - (slut - graense));
    if (s.PeekAt(til - n, buf.data(), n) != n) return;
    if (std::any_of(buf.begin(), buf.begin() + n, [](char c) { return c != 0; })) return;
    til -= n;
  }
  throw ESDDamagedFile(s.GetFileName() + " er beskadiget: blokken " + navn + " slutter ved byte " +
                           std::to_string(slut) + " efter mindst 1 MB nul-bytes, som ingen post skriver",
                       slut - graense);
}

}  // namespace

int GammeltAarFraFilnavn(const std::string& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  if (dot == std::string::npos || fileName.find('/', dot) != std::string::npos) return 0;
  const std::string ext = fileName.substr(dot + 1);
  if (ext.size() < 3 || (ext[1] != 'D' && ext[1] != 'd')) return 0;
  const auto ciffer = [](char c) { return c >= '0' && c <= '9'; };
  if (!std::all_of(ext.begin() + 2, ext.end(), ciffer)) return 0;
  return ext[0] == '8' ? 2008 : ext[0] == '7' ? 2007 : 0;
}

void CheckKundeFilPoster(TStrmDskObj& s, std::vector<std::pair<std::string, std::unique_ptr<TObjStrmBase>>>* laeste) {
  // An earlier year's file holds that year's records, which this year's readers would take for
  // damage; the year's own reader judges them.
  if (GammeltAarFraFilnavn(s.GetFileName()) != 0) return;
  char user[256] = {};
  if (s.PeekAt(12, user, static_cast<int32_t>(sizeof user)) != static_cast<int32_t>(sizeof user)) return;
  const std::string header = Cp1252ToUtf8(std::string(user + 1, static_cast<unsigned char>(user[0])));
  const uint16_t sidst = GetLastBlockVersion();
  const TStrmBookMarks& marks = s.GetBookMarks();
  for (int32_t i = 0; i < marks.GetCount(); ++i) {
    const std::string navn = marks.GetBookMark(i)->GetName();
    uint16_t version = 100;
    if (!AcceptHeader(header, GetBlockKind(navn), version)) continue;
    bool hel = false, helLaest = false;
    std::unique_ptr<TObjStrmBase> blok;
    // The block's own class: a program that knows it knows every class of the records inside.
    uint16_t klasse = 0;
    s.PeekAt(marks.GetBookMark(i)->Position, &klasse, static_cast<int32_t>(sizeof klasse));
    // A block behind a bookmark header is another program's hand-over, judged by its own reader
    // (which tells a damaged one and goes on without it).
    constexpr uint16_t cBookMarkHeaderId = 131;
    if (klasse == cBookMarkHeaderId) {
      CheckNulBytesTilSidst(s, navn);
      continue;
    }
    try {
      SetLastBlockVersion(version);
      // Every record of the block is read, so that each opener refuses a block damaged inside as
      // the block's own reader does, in the same words, and no save carries the damage on.
      // A block some of whose records were only walked over is judged, not handed on as read.
      const int32_t ikkeGemt = s.RecordsNotKept;
      struct TKeep {
        TStrmDskObj& S;
        ~TKeep() { S.KeepRecords = true; }
      } keep{s};
      s.KeepRecords = false;
      ReadNamedBlock(s, s.GetFileName(), navn, [&] {
        try {
          blok = s.ReadBookMark(navn);
        } catch (const ESDIdNotFound& e) {
          // A block of classes this program does not have is told by its own reader.
          if (e.StrmId != klasse) throw;
        }
      });
      helLaest = s.RecordsNotKept == ikkeGemt;
      // Only a block record of this program's that names itself: a block behind a header is another
      // program's, whose layout its reader judges, as it judges a damaged header.
      const auto* data = dynamic_cast<const TPrvdDataBlockObj*>(blok.get());
      hel = data && data->GetBookMarkStr() == navn;
    } catch (const ESDDamagedFile&) {
      SetLastBlockVersion(sidst);
      throw;
    } catch (const std::exception&) {
      // A value a record refuses (more businesses than the module holds), or the disk's error: the
      // records' framing stands, and the block's own reader tells it where one reads it.
      blok.reset();
    }
    SetLastBlockVersion(sidst);
    if (hel) {
      CheckBlockEnd(s, s.GetFileName(), navn);
      if (laeste && helLaest) laeste->emplace_back(navn, std::move(blok));
    } else {
      CheckNulBytesTilSidst(s, navn);
    }
  }
}

namespace {

// The files whose tail and records passed, each with the classes it was judged by: a file read
// again as it was passes without its blocks read again. A few suffice (the open customer, its
// work copy, the last year's file).
struct TKontrolleret {
  TFileIdentity Fil;
  uint64_t Klasser = 0;
};

struct TKontrolleredeFiler {
  std::mutex Laas;
  std::vector<TKontrolleret> Filer;
  // The blocks the last check read whole, for the reads that follow it: each is handed out once,
  // while the file stands as it was checked, in place of reading it again.
  TKontrolleret LaesteFil;
  std::map<std::string, std::unique_ptr<TObjStrmBase>> Laeste;
  // The last check's file, whole, for the save's edit.
  TFileIdentity BytesFil;
  std::unique_ptr<TFileBytes> Bytes;
};

TKontrolleredeFiler& KontrolleredeFiler() {
  static TKontrolleredeFiler k;
  return k;
}

}  // namespace

void CheckKundeFilHale(TStrmDskObj& s) {
  const TFileIdentity fil = s.GetOpenIdentity();
  const uint64_t klasser = PrvdLoaderGeneration();
  TKontrolleredeFiler& k = KontrolleredeFiler();
  if (fil.Exists) {
    const std::lock_guard<std::mutex> g(k.Laas);
    for (const TKontrolleret& f : k.Filer)
      if (f.Fil == fil && f.Klasser == klasser) return;
  }
  CheckKundeFilBlokke(s);
  std::vector<std::pair<std::string, std::unique_ptr<TObjStrmBase>>> laeste;
  CheckKundeFilPoster(s, &laeste);
  if (!fil.Exists) return;
  const std::lock_guard<std::mutex> g(k.Laas);
  constexpr std::size_t cHoejst = 16;
  if (k.Filer.size() >= cHoejst) k.Filer.erase(k.Filer.begin());
  k.Filer.push_back({fil, klasser});
  k.LaesteFil = {fil, klasser};
  k.Laeste.clear();
  for (auto& [navn, blok] : laeste) k.Laeste.emplace(navn, std::move(blok));
}

namespace {

// The open that stands, with what its check found.
struct TAabningNu {
  std::string Sti;
  bool Kontrolleret = false;
  TFileIdentity Fil;
  std::string Header;
  std::vector<std::string> Navne;
};

TAabningNu& AabningNu() {
  static TAabningNu a;
  return a;
}

// Gives the header and identity of the file the open's check read, and whether it has a block
// BlockName, when FileName is that open's file and its blocks are those the check kept; false
// otherwise (the load opens the file).
bool AabningensHeader(const std::string& fileName, const std::string& blockName, std::string& header,
                      TFileIdentity& fil, bool& findes) {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  const TAabningNu& a = AabningNu();
  if (!a.Kontrolleret || a.Sti != fileName || !(k.LaesteFil.Fil == a.Fil) ||
      k.LaesteFil.Klasser != PrvdLoaderGeneration())
    return false;
  header = a.Header;
  fil = a.Fil;
  findes = std::find(a.Navne.begin(), a.Navne.end(), blockName) != a.Navne.end();
  return true;
}

void SlutAabning() {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  AabningNu() = {};
}

void GlemAabningensKontrol() {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  AabningNu().Kontrolleret = false;
}

}  // namespace

TKundeFilAabning::TKundeFilAabning(const std::string& fileName) {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  AabningNu() = {fileName, false, {}, {}, {}};
}

TKundeFilAabning::~TKundeFilAabning() { SlutAabning(); }

void TKundeFilAabning::Kontrolleret(const std::string& fileName, const TFileIdentity& id, const std::string& header,
                                    std::vector<std::string> names) {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  TAabningNu& a = AabningNu();
  if (a.Sti != fileName || !id.Exists) return;
  a.Kontrolleret = true;
  a.Fil = id;
  a.Header = header;
  a.Navne = std::move(names);
}

void NoteKundeFilLaest(const TFileIdentity& id, std::unique_ptr<TFileBytes> bytes) {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  k.BytesFil = bytes ? id : TFileIdentity{};
  k.Bytes = std::move(bytes);
}

namespace {

// The bytes the last check read whole, and their file, handed to the save (once).
void KendteBytes(TStrmDskObj& s) {
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  if (!k.Bytes || !k.BytesFil.Exists) return;
  s.KnownBytes = std::move(k.Bytes);
  s.KnownBytesOf = k.BytesFil;
  k.BytesFil = {};
}

}  // namespace

std::unique_ptr<TObjStrmBase> TagKontrolleretBlok(const TFileIdentity& fil, const std::string& navn) {
  if (!fil.Exists) return nullptr;
  TKontrolleredeFiler& k = KontrolleredeFiler();
  const std::lock_guard<std::mutex> g(k.Laas);
  if (!(k.LaesteFil.Fil == fil) || k.LaesteFil.Klasser != PrvdLoaderGeneration()) return nullptr;
  const auto it = k.Laeste.find(navn);
  if (it == k.Laeste.end()) return nullptr;
  std::unique_ptr<TObjStrmBase> blok = std::move(it->second);
  k.Laeste.erase(it);
  return blok;
}

void ReadNamedBlock(TStrmDskObj& s, const std::string& fileName, const std::string& name,
                    const std::function<void()>& read) {
  const auto sted = [&] {
    int32_t at = 0;
    try {
      at = s.GetStrmPos();
    } catch (const EStrmDskError&) {
    }
    return at;
  };
  const auto tekst = [&](int32_t at, const std::string& aarsag) {
    return fileName + " er beskadiget ved byte " + std::to_string(at) + ": blokken " + name + " kan ikke læses: " +
           aarsag;
  };
  // The stream's own errors say what its programmer needed; the user is told what is wrong.
  const auto skade = [&](const std::string& aarsag) {
    const int32_t at = sted();
    return ESDDamagedFile(tekst(at, aarsag), at);
  };
  try {
    read();
  } catch (const ESDDamagedFile&) {
    throw;
  } catch (const ESDAccessError&) {
    throw;
  } catch (Exception& e) {
    const std::string aarsag = StrmSkadeAarsag(e);
    if (!aarsag.empty()) throw skade(aarsag);
    if (dynamic_cast<const ESDIOError*>(&e)) throw;  // the disk's, not the file's
    // A value its record refuses: the record's own words.
    e.SetMessage(tekst(sted(), e.what()));
    throw;
  }
}

void CheckBlockEnd(TStrmDskObj& s, const std::string& fileName, const std::string& name) {
  const int32_t end = s.BookMarkEnd(name);
  const int32_t pos = s.GetStrmPos();
  if (pos == end) return;
  throw ESDDamagedFile(fileName + " er beskadiget: blokken " + name + " slutter ved byte " + std::to_string(end) +
                           ", men dens poster slutter ved byte " + std::to_string(pos),
                       pos);
}

std::unique_ptr<TObjStrmBase> TPrivDataObj::LoadBlock(const std::string& fileName,
                                                      const std::string& blockName) {
  std::unique_ptr<TObjStrmBase> result;
  // In the open of the file, its check read the block, or found none, from the one read of the file.
  std::string aabnetHeader;
  TFileIdentity aabnet;
  bool findes = false;
  if (IsKundeFilBlokNavn(blockName) && AabningensHeader(fileName, blockName, aabnetHeader, aabnet, findes)) {
    uint16_t version = 100;
    const bool accepted = AcceptHeader(aabnetHeader, GetBlockKind(blockName), version);
    BlockVersion = version;
    if (!accepted) {
      HeaderValid = false;
      return nullptr;
    }
    if (!findes || (result = TagKontrolleretBlok(aabnet, blockName))) {
      SetLastBlockVersion(version);
      HeaderValid = true;
      return result;
    }
  }
  WithReadStream(fileName, [&](TPrvdStrmObj& s) {
    const std::string header = ReadUserStr(s);
    uint16_t version = 100;
    const bool accepted = AcceptHeader(header, GetBlockKind(blockName), version);
    BlockVersion = version;
    if (!accepted) {
      HeaderValid = false;
      return;
    }
    SetLastBlockVersion(version);
    HeaderValid = true;
    if (s.GetBookMarks().IndexOfName(blockName) < 0) return;
    // The open's check of this file as it stands may have read the block whole already.
    if ((result = TagKontrolleretBlok(s.GetOpenIdentity(), blockName))) return;
    ReadNamedBlock(s, fileName, blockName, [&] { result = s.ReadBookMark(blockName); });
    if (!result) BlockUnreadable(fileName, blockName);
    CheckBlockEnd(s, fileName, blockName);
  }, IsKundeFilBlokNavn(blockName));
  return result;
}

bool TPrivDataObj::SaveBlock(const std::string& fileName, bool create, TPrvdDataBlockObj& block,
                             bool checkVersion) {
  KV_REQUIRE(create || checkVersion, "an existing file is always saved with its version checked");
  return SaveBlocks(fileName, create, {&block});
}

bool TPrivDataObj::SaveBlocks(const std::string& fileName, bool create,
                              const std::vector<TPrvdDataBlockObj*>& blocks) {
  std::vector<TPrvdNamedBlock> named;
  for (const TPrvdDataBlockObj* b : blocks) {
    const std::string name = b->GetBookMarkStr();
    for (const auto& [other, obj] : named) KV_REQUIRE(other != name, "a block is saved once per save");
    named.emplace_back(name, b);
  }
  if (create) {
    WriteNewContainerFile(fileName, FileDescStr, named, StrmSaveFile);
    return true;
  }
  std::ofstream trace;
  TPrvdStrmObj s;
  s.ReadRetry = 5;
  s.RefuseDamage = RefuseDamage;
  s.NameIsFile = NameIsFile;
  NameIsFile = false;
  KendteBytes(s);
  for (const auto& [name, obj] : named)
    if (IsKundeFilBlokNavn(name)) s.BookMarkCheck = CheckKundeFilHale;
  if (!StrmSaveFile.empty()) {
    trace.open(StrmSaveFile, std::ios::binary | std::ios::trunc);
    if (trace) s.SetSaveTrace(true, &trace);
  }
  // The file is judged, its header read and its blocks replaced from one open: the check and the
  // write see the same file, and the commit puts the result only in that file's place.
  std::vector<TStrmDskObj::TBlockUpdate> updates;
  for (const auto& [name, obj] : named) updates.push_back({name, nullptr, obj});
  bool written = false;
  try {
    written = s.UpdateBookMarks(fileName, updates, [&](std::string& header) {
      // A file a later program wrote keeps what that program put in it, and a version item this
      // one cannot read is damage: it writes over neither.
      const TPrvdLayout layout = ReadHeaderLayout(header);
      if (layout.Newer ||
          std::find(layout.Unreadable.begin(), layout.Unreadable.end(), true) != layout.Unreadable.end())
        return false;
      // Each block's kind is accepted and stamped as its own save would find the header, before
      // anything is written: a refused kind leaves the whole file as it was.
      for (const auto& [name, obj] : named) {
        const uint8_t kind = GetBlockKind(name);
        uint16_t version = 100;
        if (!AcceptHeader(header, kind, version)) return false;
        SetLastBlockVersion(version);
        header = StampHeaderKindVersion(header, kind);
      }
      // The bytes read are the file the open found: it must be the one the customer has open.
      CheckKundeFilUerstattet(fileName, s.GetOpenIdentity(), s.NameIsFile);
      PlatformStopPoint("rediger.kontrolleret", fileName);
      return true;
    });
  } catch (const ESDFileReplaced&) {
    throw EKundeFilErstattet(KundeFilErstattetText(fileName));
  } catch (const ESDFileNotFound&) {
    // An open customer's file deleted since the save began: written anew, as a save that finds
    // it gone from the start.
    if (KundeFilAabnetSomFil(fileName) && !PlatformFileIdentity(fileName).Exists) {
      trace.close();
      WriteNewContainerFile(fileName, FileDescStr, named, StrmSaveFile);
      return true;
    }
    throw;
  }
  // The file those bytes were is replaced now (or kept as it was; then read again next time).
  NoteKundeFilLaest({}, nullptr);
  if (!written) return false;
  // (the commit put the new file itself at the name the edit found it at)
  NoteKundeFilSkrevet(fileName, s.GetWrittenIdentity(), false, s.NameIsFile);
  return true;
}

bool TPrivDataObj::LoadAllFromFile(const std::string& fileName) {
  bool accepted = false;
  WithReadStream(fileName, [&](TPrvdStrmObj& s) {
    const std::string header = ReadUserStr(s);
    uint16_t version = 100;
    if (!AcceptHeader(header, BlockKindContainer, version)) return;
    SetLastBlockVersion(version);
    auto list = std::make_unique<TObjList>();
    TStrmBookMarks& marks = s.GetBookMarks();
    for (int32_t i = 0; i < marks.GetCount(); ++i) {
      const std::string name = marks.GetBookMark(i)->GetName();
      std::unique_ptr<TObjStrmBase> obj;
      ReadNamedBlock(s, fileName, name, [&] { obj = s.ReadBookMark(name); });
      if (!obj) BlockUnreadable(fileName, name);
      // A block behind a bookmark header goes on after it; only a whole block has an end here.
      if (!dynamic_cast<TStrmBookMarkHeader*>(obj.get())) CheckBlockEnd(s, fileName, name);
      list->Add(std::move(obj));
    }
    BlockList = std::move(list);
    accepted = true;
  });
  return accepted;
}

bool TPrivDataObj::SaveAllToFile(const std::string& fileName, bool create) {
  if (!create) return false;
  std::vector<TPrvdNamedBlock> blocks;
  for (int32_t i = 0; i < BlockList->GetCount(); ++i) {
    auto* obj = dynamic_cast<const TObjStrmBase*>(BlockList->GetItem(i));
    KV_REQUIRE(obj, "a block of a container is a persistent object");
    blocks.emplace_back(BlockNameOf(*obj), obj);
  }
  WriteNewContainerFile(fileName, FileDescStr, blocks, StrmSaveFile);
  return true;
}

std::unique_ptr<TObjStrmBase> TPrivDataObj::LoadBlockWithHeader(
    const std::string& fileName, const std::string& blockName,
    std::unique_ptr<TStrmBookMarkHeader>& header, TPrvdBlockHeaderValidatorObj& validator) {
  BlockHeader.reset();
  header.reset();
  BlockFound = false;
  std::unique_ptr<TObjStrmBase> result;
  try {
    WithReadStream(fileName, [&](TPrvdStrmObj& s) {
      const std::string userStr = ReadUserStr(s);
      BlockFound = s.GetBookMarks().IndexOfName(blockName) >= 0;
      header = s.ReadBookMarkHeader(blockName);
      if (!header) return;
      if (!validator.Validate(userStr, *header)) {
        HeaderValid = false;
        return;
      }
      HeaderValid = true;
      BlockHeader.reset(static_cast<TStrmBookMarkHeader*>(header->CreateCopy().release()));
      ReadNamedBlock(s, fileName, blockName, [&] { result = s.ReadNext(); });
      if (!result) BlockUnreadable(fileName, blockName);
      CheckBlockEnd(s, fileName, blockName);
    }, IsKundeFilBlokNavn(blockName));
  } catch (...) {
    BlockHeader.reset();
    throw;
  }
  BlockHeader.reset();
  return result;
}
