// Named blocks of a record-stream file: the bookmark, the bookmark list, the tail that holds it
// at the end of the file, and the header written in front of a block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/clock.h"
#include "base/objlist.h"
#include "base/objvalue.h"

class TStrmBookMarks;

class TStrmBookMark : public TObjStrmBase {
public:
  TStrmBookMark() = default;
  explicit TStrmBookMark(TStrmDskObj& stream);
  const char* ClassName() const override { return "TStrmBookMark"; }
  uint16_t GetClassId() const override { return 110; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  std::string GetName() const;           // UTF-8
  void SetName(const std::string& s);    // cut to 255 Windows-1252 bytes
  const std::string& GetNameBytes() const { return NameBytes; }

  int32_t Position = 0;
  int16_t MarkId = 0;
  // Where the name stands in the file it was read from (-1 for one made here), so that a damaged
  // name can be told by its byte. Not stored.
  int32_t NameAt = -1;

private:
  friend class TStrmBookMarks;
  void SetNameBytes(std::string bytes);
  std::string NameBytes;  // as in the file, compared exactly
  TStrmBookMarks* Owner = nullptr;  // the list whose index knows this name
};

class TStrmBookMarks : public TObjStrmBase {
public:
  TStrmBookMarks();
  explicit TStrmBookMarks(TStrmDskObj& stream);
  const char* ClassName() const override { return "TStrmBookMarks"; }
  uint16_t GetClassId() const override { return 115; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  uint16_t GetCount() const { return static_cast<uint16_t>(MarkList->GetCount()); }
  TStrmBookMark* GetBookMark(int32_t index) const;  // nullptr beyond the count
  TStrmBookMark* AddNew();
  // The first bookmark of the name, -1 when none; found in constant time.
  int32_t IndexOfName(const std::string& name) const;
  // Takes the bookmark at index out; with computeLen, blockLen is the distance to the next
  // higher position (-1 when it was the last block) and later bookmarks move down by it. Without
  // freeMark the bookmark goes to *taken.
  bool Remove(int32_t index, int32_t& blockLen, bool computeLen, bool freeMark,
              std::unique_ptr<TStrmBookMark>* taken = nullptr);

  uint8_t Flags = 0;

private:
  friend class TStrmBookMark;
  // Where a name's bookmarks are: the first one's index and how many carry the name.
  struct TNamePlace {
    int32_t First = 0;
    int32_t Count = 0;
  };
  TStrmBookMark* Mark(int32_t index) const { return static_cast<TStrmBookMark*>(MarkList->GetItem(index)); }
  void Reindex();
  void IndexAdd(const std::string& bytes, int32_t index);
  // Forgets the name of the bookmark at index, still in the list; the next one of the name, if
  // any, becomes the first.
  void IndexForget(const std::string& bytes, int32_t index);
  void Renamed(TStrmBookMark& mark, const std::string& oldBytes);
  int32_t IndexOfMark(const TStrmBookMark& mark, const std::string& bytes) const;

  std::unique_ptr<TObjList> MarkList;  // of TStrmBookMark, in the order of the file
  std::unordered_map<std::string, TNamePlace> Index;  // by the name's bytes
};

class TStrmTail : public TObjStrmBase {
public:
  TStrmTail();
  explicit TStrmTail(TStrmDskObj& stream);
  const char* ClassName() const override { return "TStrmTail"; }
  uint16_t GetClassId() const override { return 120; }
  // The record ends in the 15-byte trailer pointing back at TailPos.
  void Save(TStrmDskObj& stream) const override;

  int32_t TailPos = 0;
  std::unique_ptr<TStrmBookMarks> BookMarks;
};

class TStrmBookMarkHeader : public TObjStrmBase {
public:
  TStrmBookMarkHeader();
  explicit TStrmBookMarkHeader(TStrmDskObj& stream);
  const char* ClassName() const override { return "TStrmBookMarkHeader"; }
  uint16_t GetClassId() const override { return 131; }
  // Stamps WrDateTime with the clock before writing it.
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void SetBookMarkStr(const std::string& s) { BookMarkStr->SetValue(s); }

  int32_t Version = 0;
  std::unique_ptr<TObjString> BookMarkStr;
  std::unique_ptr<TObjString> WrProgId;
  std::unique_ptr<TObjString> DescStr;
  std::unique_ptr<TObjString> VersionStr;
  int32_t WrProgVersion = 0;
  mutable TDateTime WrDateTime = -693593.0;  // 1 January of year 1, 00:00
};
