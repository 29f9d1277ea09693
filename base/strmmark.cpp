// Bookmarks, the bookmark list, the tail and the block header.
#include "base/strmmark.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/cp1252.h"
#include "base/strmdsk.h"

// ---- TStrmBookMark ----
TStrmBookMark::TStrmBookMark(TStrmDskObj& stream) : TObjStrmBase(stream) {
  Position = ReadValue<int32_t>(stream);
  MarkId = ReadValue<int16_t>(stream);
  NameAt = stream.GetStrmPos();
  NameBytes = ReadShortBytes(stream);
}
void TStrmBookMark::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, Position);
  WriteValue(stream, MarkId);
  WriteShortBytes(stream, NameBytes);
}
void TStrmBookMark::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMark>(dest);
  d.Position = Position;
  d.MarkId = MarkId;
  d.NameAt = NameAt;
  d.SetNameBytes(NameBytes);
}
std::unique_ptr<TObjBase> TStrmBookMark::CreateCopy() const {
  auto c = std::make_unique<TStrmBookMark>();
  CopyTo(*c);
  return c;
}
std::string TStrmBookMark::GetName() const { return Cp1252ToUtf8(NameBytes); }
void TStrmBookMark::SetName(const std::string& s) { SetNameBytes(Utf8ToCp1252(Cp1252Truncate(s, 255))); }
void TStrmBookMark::SetNameBytes(std::string bytes) {
  if (bytes == NameBytes) return;
  std::string old = std::move(NameBytes);
  NameBytes = std::move(bytes);
  if (Owner) Owner->Renamed(*this, old);
}

// ---- TStrmBookMarks ----
TStrmBookMarks::TStrmBookMarks() : MarkList(std::make_unique<TObjList>()) {}
TStrmBookMarks::TStrmBookMarks(TStrmDskObj& stream)
    : TObjStrmBase(stream), MarkList(stream.ReadNextIDAs<TObjList>(105)) {
  for (int32_t i = 0; i < MarkList->GetCount(); ++i)
    if (!dynamic_cast<TStrmBookMark*>(MarkList->GetItem(i)))
      throw ESDIdWrong("TStrmBookMarks.CreateFromStrm: ID wrong:RegId=110", 0);
  Flags = ReadValue<uint8_t>(stream);
  Reindex();
}
void TStrmBookMarks::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  MarkList->Save(stream);
  WriteValue(stream, uint8_t{0});
}
void TStrmBookMarks::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMarks>(dest);
  auto copy = std::make_unique<TObjList>();
  MarkList->CopyTo(*copy);
  d.MarkList = std::move(copy);
  d.Flags = Flags;
  d.Reindex();
}
std::unique_ptr<TObjBase> TStrmBookMarks::CreateCopy() const {
  auto c = std::make_unique<TStrmBookMarks>();
  CopyTo(*c);
  return c;
}
TStrmBookMark* TStrmBookMarks::GetBookMark(int32_t index) const {
  const auto i = static_cast<uint16_t>(index);
  if (i >= GetCount()) return nullptr;
  return static_cast<TStrmBookMark*>(MarkList->GetItem(i));
}
TStrmBookMark* TStrmBookMarks::AddNew() {
  auto* m = new TStrmBookMark();
  const int32_t index = MarkList->Add(m);
  m->Owner = this;
  IndexAdd(m->NameBytes, index);
  return m;
}
int32_t TStrmBookMarks::IndexOfName(const std::string& name) const {
  const auto it = Index.find(Utf8ToCp1252(name));
  return it == Index.end() ? -1 : it->second.First;
}
void TStrmBookMarks::Reindex() {
  Index.clear();
  Index.reserve(static_cast<size_t>(MarkList->GetCount()));
  for (int32_t i = 0; i < MarkList->GetCount(); ++i) {
    Mark(i)->Owner = this;
    IndexAdd(Mark(i)->NameBytes, i);
  }
}
void TStrmBookMarks::IndexAdd(const std::string& bytes, int32_t index) {
  auto [it, fresh] = Index.try_emplace(bytes, TNamePlace{index, 0});
  ++it->second.Count;
  if (!fresh) it->second.First = std::min(it->second.First, index);
}
void TStrmBookMarks::IndexForget(const std::string& bytes, int32_t index) {
  const auto it = Index.find(bytes);
  if (it == Index.end()) return;
  if (--it->second.Count == 0) {
    Index.erase(it);
    return;
  }
  if (it->second.First != index) return;
  // Names given twice are rare: only then is the list searched.
  for (int32_t i = index + 1; i < MarkList->GetCount(); ++i)
    if (Mark(i)->NameBytes == bytes) {
      it->second.First = i;
      return;
    }
}
int32_t TStrmBookMarks::IndexOfMark(const TStrmBookMark& mark, const std::string& bytes) const {
  const auto it = Index.find(bytes);
  if (it == Index.end()) return -1;
  if (it->second.Count == 1) return it->second.First;
  for (int32_t i = it->second.First; i < MarkList->GetCount(); ++i)
    if (Mark(i) == &mark) return i;
  return -1;
}
void TStrmBookMarks::Renamed(TStrmBookMark& mark, const std::string& oldBytes) {
  const int32_t index = IndexOfMark(mark, oldBytes);
  if (index < 0) return;
  IndexForget(oldBytes, index);
  IndexAdd(mark.NameBytes, index);
}
bool TStrmBookMarks::Remove(int32_t index, int32_t& blockLen, bool computeLen, bool freeMark,
                            std::unique_ptr<TStrmBookMark>* taken) {
  blockLen = -1;
  if (index < 0 || index >= MarkList->GetCount()) return false;
  std::unique_ptr<TStrmBookMark> m(Mark(index));
  IndexForget(m->NameBytes, index);
  MarkList->Delete(index);
  m->Owner = nullptr;
  for (auto& [bytes, place] : Index)
    if (place.First > index) --place.First;
  // A bookmark before the file's start (a hostile tail) has no length; its caller refuses it.
  if (computeLen && m->Position >= 0) {
    const int32_t p = m->Position;
    bool has = false;
    int32_t next = 0;
    for (int32_t i = 0; i < MarkList->GetCount(); ++i) {
      const int32_t q = static_cast<TStrmBookMark*>(MarkList->GetItem(i))->Position;
      if (q > p && (!has || q < next)) {
        next = q;
        has = true;
      }
    }
    if (has && next > 0) {
      blockLen = next - p;
      for (int32_t i = 0; i < MarkList->GetCount(); ++i) {
        auto* b = static_cast<TStrmBookMark*>(MarkList->GetItem(i));
        if (b->Position > p) b->Position -= blockLen;
      }
    }
  }
  if (!freeMark && taken) *taken = std::move(m);
  else if (!freeMark) m.release();  // the caller keeps a pointer it got before
  return true;
}

// ---- TStrmTail ----
TStrmTail::TStrmTail() : BookMarks(std::make_unique<TStrmBookMarks>()) {}
TStrmTail::TStrmTail(TStrmDskObj& stream)
    : TObjStrmBase(stream), BookMarks(stream.ReadNextIDAs<TStrmBookMarks>(115)) {
  TStrmTailRec rec{};
  stream.Read(&rec, sizeof rec);
  TailPos = rec.TailPos;
}
void TStrmTail::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  BookMarks->Save(stream);
  TStrmTailRec rec{};
  rec.TailIdLen = 9;
  std::memcpy(rec.TailId, "DSTRMTAIL", 9);
  rec.Zero = 0;
  rec.TailPos = TailPos;
  stream.Write(&rec, sizeof rec);
}

// ---- TStrmBookMarkHeader ----
TStrmBookMarkHeader::TStrmBookMarkHeader()
    : BookMarkStr(std::make_unique<TObjString>()),
      WrProgId(std::make_unique<TObjString>()),
      DescStr(std::make_unique<TObjString>()),
      VersionStr(std::make_unique<TObjString>()) {}

TStrmBookMarkHeader::TStrmBookMarkHeader(TStrmDskObj& stream) : TObjStrmBase(stream) {
  Version = ReadValue<int32_t>(stream);
  BookMarkStr = stream.ReadNextIDAs<TObjString>(112);
  WrProgId = stream.ReadNextIDAs<TObjString>(112);
  DescStr = stream.ReadNextIDAs<TObjString>(112);
  VersionStr = stream.ReadNextIDAs<TObjString>(112);
  WrProgVersion = ReadValue<int32_t>(stream);
  WrDateTime = ReadValue<double>(stream);
}

void TStrmBookMarkHeader::Save(TStrmDskObj& stream) const {
  WrDateTime = Now();
  TObjStrmBase::Save(stream);
  WriteValue(stream, Version);
  BookMarkStr->Save(stream);
  WrProgId->Save(stream);
  DescStr->Save(stream);
  VersionStr->Save(stream);
  WriteValue(stream, WrProgVersion);
  WriteValue(stream, WrDateTime);
}

void TStrmBookMarkHeader::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TStrmBookMarkHeader>(dest);
  d.Version = Version;
  d.WrProgVersion = WrProgVersion;
  d.WrDateTime = WrDateTime;
  d.BookMarkStr = std::make_unique<TObjString>();
  BookMarkStr->CopyTo(*d.BookMarkStr);
  d.WrProgId = std::make_unique<TObjString>();
  WrProgId->CopyTo(*d.WrProgId);
  d.DescStr = std::make_unique<TObjString>();
  DescStr->CopyTo(*d.DescStr);
  d.VersionStr = std::make_unique<TObjString>();
  VersionStr->CopyTo(*d.VersionStr);
}

std::unique_ptr<TObjBase> TStrmBookMarkHeader::CreateCopy() const {
  auto c = std::make_unique<TStrmBookMarkHeader>();
  CopyTo(*c);
  return c;
}

namespace {
// Danish date and time text: 31-12-2009 14:05:00.
std::string DateTimeText(TDateTime dt) {
  if (!std::isfinite(dt) || dt < -693594.0 || dt > 2958466.0) return "";
  const auto days = static_cast<long long>(std::floor(dt));
  // Days from 30 December 1899 to a civil date (proleptic Gregorian).
  const long long z = days + 693899;  // 30 December 1899 is day 693899 after 1 March of year 0
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  long long secs = std::llround((dt - static_cast<double>(days)) * 86400.0);
  if (secs >= 86400) secs = 86399;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%02lld-%02lld-%04lld %02lld:%02lld:%02lld", d, m, y, secs / 3600,
                secs / 60 % 60, secs % 60);
  return buf;
}
}  // namespace

void TStrmBookMarkHeader::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  const std::string pad = ObjSpaces(indent + 3);
  ObjWriteLine(textFile, pad + "Version        =" + std::to_string(Version));
  ObjWriteLine(textFile, pad + "VersionStr     =" + VersionStr->GetValue());
  ObjWriteLine(textFile, pad + "BookMarkStr    =" + BookMarkStr->GetValue());
  ObjWriteLine(textFile, pad + "WrProgId       =" + WrProgId->GetValue());
  ObjWriteLine(textFile, pad + "DescStr        =" + DescStr->GetValue());
  ObjWriteLine(textFile, pad + "WrProgVersion  =" + std::to_string(WrProgVersion));
  ObjWriteLine(textFile, pad + "WrDateTime     =" + DateTimeText(WrDateTime));
}
