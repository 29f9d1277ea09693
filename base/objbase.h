// The root of every object the system compares, copies, dumps or keeps in a list, and the root of
// every object that saves itself as a record of a record-stream file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "base/exception.h"

class TStrmDskObj;
class TObjStrmBase;

// A CopyTo into an object of another class.
class EInvalidCast : public Exception {
public:
  EInvalidCast() : Exception("Invalid class typecast") {}
};

// Debug outline, supplied by the caller.
class TObjOutline {
public:
  virtual ~TObjOutline() = default;
  virtual void AddLine(int32_t level, const std::string& text) = 0;
  virtual void AddValue(int32_t level, int32_t width, const std::string& valueText,
                        const std::string& name) = 0;
  bool ShowObjects = false;
};

// Property writer, supplied by the caller.
class TObjTxtWriter {
public:
  virtual ~TObjTxtWriter() = default;
  virtual void BeginGroup(const std::string& name, const std::string& txtName) = 0;
  virtual void EndGroup(const std::string& name, const std::string& txtName) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
  virtual void WriteInteger(const std::string& name, int32_t value) = 0;
  virtual void WriteFloat(const std::string& name, const std::string& format, double value) = 0;
  bool Active = true;
  bool EndTags = true;
  int32_t Level = 0;
  int32_t GroupCount = 0;
};

void TxtBeginGroup(TObjTxtWriter& writer, const std::string& name, const std::string& txtName);
void TxtEndGroup(TObjTxtWriter& writer, const std::string& name, const std::string& txtName);

class TObjBase {
public:
  TObjBase() = default;
  virtual ~TObjBase() = default;
  TObjBase(const TObjBase&) = delete;
  TObjBase& operator=(const TObjBase&) = delete;

  virtual const char* ClassName() const { return "TObjBase"; }
  virtual void InitObj(void* /*arg*/) {}
  virtual std::string AsText() const;
  virtual void CopyTo(TObjBase& dest) const;
  virtual std::unique_ptr<TObjBase> CreateCopy() const;
  virtual void AddToOutline(TObjOutline& outline, int32_t level) const;
  // One line per value; lines end in CR LF. A failed write raises EInOutError.
  virtual void WriteToText(std::ostream& textFile, uint8_t indent) const;
  virtual void ResetObj() {}
  virtual bool ContainsText(const std::string& /*text*/, bool /*caseSensitive*/) const { return false; }
  // Deep comparison; false for nullptr or an object of another class.
  virtual bool IsEqual(const TObjBase* obj) const;

  // This object as a stream object, or nullptr: a list saves each item without a cast search.
  virtual const TObjStrmBase* AsStrmBase() const { return nullptr; }

  // Called on every difference an IsEqual finds: one place to stop in a debugger.
  void NotEqualHook() const;
  // How often NotEqualHook ran on this thread (for tests and debugging).
  static int NotEqualHookCalls();
  std::string GetClassNameStr() const { return ClassName(); }

protected:
  // The Dest of a CopyTo as this object's class, or EInvalidCast.
  template <class T>
  static T& CastDest(TObjBase& dest) {
    auto* p = dynamic_cast<T*>(&dest);
    if (!p) throw EInvalidCast();
    return *p;
  }
};

class TObjStrmBase : public TObjBase {
public:
  TObjStrmBase() = default;
  // Load constructor: reads the fields that follow the class id.
  explicit TObjStrmBase(TStrmDskObj& /*stream*/) {}

  const char* ClassName() const override { return "TObjStrmBase"; }
  const TObjStrmBase* AsStrmBase() const final { return this; }
  std::string AsText() const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  virtual void Save(TStrmDskObj& stream) const;
  virtual uint16_t GetClassId() const { return 100; }
  // Opens the group (when the writer is active), writes the values, and closes the group
  // unless the object is a plain TObjStrmBase. Classes add their values in SaveTxtValues.
  virtual void SaveTxt(const std::string& name, TObjTxtWriter& writer) const;
  virtual std::string GetTxtName() const { return ""; }

protected:
  virtual void SaveTxtValues(TObjTxtWriter& /*writer*/) const {}
};

class TObjNil : public TObjStrmBase {
public:
  TObjNil() = default;
  explicit TObjNil(TStrmDskObj& stream) : TObjStrmBase(stream) {}
  const char* ClassName() const override { return "TObjNil"; }
  uint16_t GetClassId() const override { return 101; }
  std::string GetTxtName() const override { return ClassName(); }
  std::unique_ptr<TObjBase> CreateCopy() const override { return std::make_unique<TObjNil>(); }
};

class TObjInteger : public TObjStrmBase {
public:
  explicit TObjInteger(int32_t value = 0) : Value(value) {}
  explicit TObjInteger(TStrmDskObj& stream);
  const char* ClassName() const override { return "TObjInteger"; }
  uint16_t GetClassId() const override { return 102; }
  std::string GetTxtName() const override { return ClassName(); }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  void AddToOutline(TObjOutline& outline, int32_t level) const override;

  int32_t Value = 0;

protected:
  void SaveTxtValues(TObjTxtWriter& writer) const override;
};

// Helpers of the dumps: N blanks, an identity text, and a text placed at a 1-based column.
std::string ObjSpaces(int n);
std::string ObjHexPtr(const void* p);
std::string ObjPlaceAtColumn(const std::string& first, const std::string& second, int column);
// Writes one dump line (CR LF), raising EInOutError when the stream fails.
void ObjWriteLine(std::ostream& textFile, const std::string& line);
