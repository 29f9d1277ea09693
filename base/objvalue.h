// Small persistent classes that wrap one value or one array of numbers: strings, word, long and
// double arrays, a set of longs, a byte buffer and a font description.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fixedpool.h"
#include "base/objbase.h"

// Strings keep the bytes of the file (Windows-1252); GetValue and SetValue speak UTF-8, so a file
// saves back byte for byte even where a byte has no character.
class TObjShortString : public TObjStrmBase {
public:
  TObjShortString() = default;
  explicit TObjShortString(const std::string& value) { SetValue(value); }
  explicit TObjShortString(TStrmDskObj& stream);
  // The fields of the record after its class id, into this string: the load constructor's work
  // for a string held in place.
  void LoadBytes(TStrmDskObj& stream);
  // The same from bytes a reader took from the stream's buffer (at most 255).
  void LoadBytes(const char* bytes, size_t len) {
    // Mostly into a new string: an append has no old text to replace.
    if (Bytes.empty()) Bytes.append(bytes, len);
    else Bytes.assign(bytes, len);
  }
  const char* ClassName() const override { return "TObjShortString"; }
  uint16_t GetClassId() const override { return 107; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  std::string GetValue() const;
  void SetValue(const std::string& s);  // cut to 255 Windows-1252 bytes
  const std::string& GetBytes() const { return Bytes; }

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;

private:
  std::string Bytes;
};

class TObjString : public TObjStrmBase {
public:
  TObjString() = default;
  explicit TObjString(const std::string& value) { SetValue(value); }
  explicit TObjString(TStrmDskObj& stream);
  // An accounts block holds its texts by the ten thousand: from a pool of their own.
  static void* operator new(std::size_t size) { return PoolNew<TObjString>(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolDelete<TObjString>(p, size); }
  const char* ClassName() const override { return "TObjString"; }
  uint16_t GetClassId() const override { return 112; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  std::string GetValue() const;
  void SetValue(const std::string& s);
  // The bytes as they stand in the file; binary contents (TObjBuffer) go through these.
  const std::string& GetBytes() const { return Bytes; }
  void SetBytes(std::string bytes) { Bytes = std::move(bytes); }

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;

private:
  std::string Bytes;
};

// The typed arrays share storage, comparison and the record; they differ in the count's width,
// the element, the limit and how a bad index is met.
template <class T, class TCount>
class TObjArrayBase : public TObjStrmBase {
public:
  TCount GetCount() const { return static_cast<TCount>(Items.size()); }
  bool IsEqual(const TObjBase* obj) const override;
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::string AsText() const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;
  // Keeps the first values; new ones are 0.
  void SetCount(int32_t n);

protected:
  TObjArrayBase() = default;
  TObjArrayBase(TStrmDskObj& stream, int32_t limit);
  void SaveTxtValues(TObjTxtWriter& writer) const override;
  virtual int32_t MaxCount() const = 0;
  virtual std::string ValueText(T v) const = 0;
  void CheckIndex(int32_t index) const;  // negative: range error
  std::vector<T> Items;
};

class TObjWordList : public TObjArrayBase<uint16_t, uint16_t> {
public:
  static constexpr int32_t Limit = 16384;
  explicit TObjWordList(int32_t count = 0) { SetCount(count); }
  explicit TObjWordList(TStrmDskObj& stream) : TObjArrayBase(stream, Limit) {}
  const char* ClassName() const override { return "TObjWordList"; }
  uint16_t GetClassId() const override { return 106; }
  std::string GetTxtName() const override { return ClassName(); }
  std::unique_ptr<TObjBase> CreateCopy() const override;

  uint16_t GetArr(int32_t index) const;
  void SetArr(int32_t index, uint16_t value);
  int32_t Insert(int32_t index, uint16_t value);  // returns the new count
  int32_t Append(uint16_t value);                 // returns the new value's index
  int32_t IndexOf(uint16_t value) const;

protected:
  int32_t MaxCount() const override { return Limit; }
  std::string ValueText(uint16_t v) const override { return std::to_string(v); }
};

class TObjLongList : public TObjArrayBase<int32_t, int32_t> {
public:
  static constexpr int32_t Limit = 8192;
  explicit TObjLongList(int32_t count = 0) { SetCount(count); }
  explicit TObjLongList(TStrmDskObj& stream) : TObjArrayBase(stream, Limit) {}
  const char* ClassName() const override { return "TObjLongList"; }
  uint16_t GetClassId() const override { return 108; }
  std::string GetTxtName() const override { return ClassName(); }
  std::unique_ptr<TObjBase> CreateCopy() const override;

  int32_t GetArr(int32_t index) const;
  void SetArr(int32_t index, int32_t value);
  int32_t IndexOf(int32_t value) const;

protected:
  int32_t MaxCount() const override { return Limit; }
  std::string ValueText(int32_t v) const override { return std::to_string(v); }
};

class TObjDoubleList : public TObjArrayBase<double, int32_t> {
public:
  static constexpr int32_t Limit = 4096;
  explicit TObjDoubleList(int32_t count = 0) { SetCount(count); }
  explicit TObjDoubleList(TStrmDskObj& stream) : TObjArrayBase(stream, Limit) {}
  const char* ClassName() const override { return "TObjDoubleList"; }
  uint16_t GetClassId() const override { return 116; }
  std::string GetTxtName() const override { return ClassName(); }
  std::unique_ptr<TObjBase> CreateCopy() const override;

  double GetArr(int32_t index) const;         // 0 beyond the count
  void SetArr(int32_t index, double value);   // ignored beyond the count

protected:
  int32_t MaxCount() const override { return Limit; }
  std::string ValueText(double v) const override;
  void SaveTxtValues(TObjTxtWriter& writer) const override;
};

class TObjLongSet : public TObjStrmBase {
public:
  TObjLongSet();
  explicit TObjLongSet(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjLongSet"; }
  uint16_t GetClassId() const override { return 109; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  int32_t GetCount() const { return TheList->GetCount(); }
  int32_t GetArr(int32_t index) const;
  bool Contains(int32_t value) const { return TheList->IndexOf(value) >= 0; }

  std::unique_ptr<TObjLongList> TheList;  // members are put in through it

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;
};

class TObjBuffer : public TObjStrmBase {
public:
  TObjBuffer(int32_t elementSize, int32_t elementCount);
  explicit TObjBuffer(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjBuffer"; }
  uint16_t GetClassId() const override { return 130; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  int32_t ElementCount = 0;
  int32_t ElementSize = 0;
  std::unique_ptr<TObjString> BuffString;

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;
};

// The font description the print definitions keep. Height and size follow each other at
// 96 pixels per inch: the one set last decides.
struct TFontDesc {
  enum : uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
  enum : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
  std::string Name = "MS Sans Serif";
  uint8_t Pitch = fpDefault;
  uint8_t Style = 0;
  int32_t Color = static_cast<int32_t>(0x80000008u);  // the window text colour
  int32_t GetHeight() const { return Height; }
  void SetHeight(int32_t h) { Height = h; }
  int32_t GetSize() const;
  void SetSize(int32_t size);
  bool operator==(const TFontDesc&) const = default;

private:
  int32_t Height = -11;
};

class TObjFont : public TObjStrmBase {
public:
  TObjFont() = default;
  explicit TObjFont(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjFont"; }
  uint16_t GetClassId() const override { return 114; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  std::string AsText() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // Not provided for fonts: these raise "not implemented yet".
  bool IsEqual(const TObjBase* obj) const override;
  bool ContainsText(const std::string& text, bool caseSensitive) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;
  void SaveTxt(const std::string& name, TObjTxtWriter& writer) const override;
  void WriteToText(std::ostream& textFile, uint8_t indent) const override;

  TFontDesc Font;
};

// Windows-1252 upper case, as the runtime's ANSI upper-casing does it.
std::string UpperCp1252(std::string bytes);
