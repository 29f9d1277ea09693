// The root objects and the record pattern every persistent class follows.
#include "base/objbase.h"

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <typeinfo>

#include "base/sysmulti.h"
#include "base/strmdsk.h"

namespace {
thread_local int NotEqualCount = 0;
}

std::string ObjSpaces(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::string ObjHexPtr(const void* p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, ":%08llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
  return buf;
}

std::string ObjPlaceAtColumn(const std::string& first, const std::string& second, int column) {
  std::string s = first;
  if (static_cast<int>(s.size()) < column - 1) s.resize(static_cast<size_t>(column - 1), ' ');
  return s + second;
}

void ObjWriteLine(std::ostream& textFile, const std::string& line) {
  textFile << line << "\r\n";
  if (!textFile) throw EInOutError(EIO);
}

void TxtBeginGroup(TObjTxtWriter& writer, const std::string& name, const std::string& txtName) {
  writer.BeginGroup(name, txtName);
  ++writer.Level;
  ++writer.GroupCount;
}

void TxtEndGroup(TObjTxtWriter& writer, const std::string& name, const std::string& txtName) {
  --writer.Level;
  if (writer.EndTags) writer.EndGroup(name, txtName);
}

// ---- TObjBase ----
std::string TObjBase::AsText() const { return std::string("<") + ClassName() + ">"; }
void TObjBase::CopyTo(TObjBase&) const {}
std::unique_ptr<TObjBase> TObjBase::CreateCopy() const { return std::make_unique<TObjBase>(); }

void TObjBase::AddToOutline(TObjOutline& outline, int32_t level) const {
  if (outline.ShowObjects) outline.AddLine(level, AsText());
}

void TObjBase::WriteToText(std::ostream& textFile, uint8_t indent) const {
  ObjWriteLine(textFile, ObjSpaces(indent) + AsText());
}

bool TObjBase::IsEqual(const TObjBase* obj) const {
  return obj != nullptr && typeid(*obj) == typeid(*this);
}

void TObjBase::NotEqualHook() const { ++NotEqualCount; }
int TObjBase::NotEqualHookCalls() { return NotEqualCount; }

// ---- TObjStrmBase ----
std::string TObjStrmBase::AsText() const {
  return std::string("<") + ClassName() + ":" + std::to_string(GetClassId()) + ">";
}

std::unique_ptr<TObjBase> TObjStrmBase::CreateCopy() const { return std::make_unique<TObjStrmBase>(); }

void TObjStrmBase::Save(TStrmDskObj& stream) const { WriteObjId(stream, *this, GetClassId()); }

void TObjStrmBase::SaveTxt(const std::string& name, TObjTxtWriter& writer) const {
  if (writer.Active) TxtBeginGroup(writer, name, GetTxtName());
  SaveTxtValues(writer);
  if (typeid(*this) != typeid(TObjStrmBase)) TxtEndGroup(writer, name, GetTxtName());
}

// ---- TObjInteger ----
TObjInteger::TObjInteger(TStrmDskObj& stream) : TObjStrmBase(stream) {
  Value = ReadValue<int32_t>(stream);
}

void TObjInteger::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, Value);
}

void TObjInteger::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjInteger>(dest).Value = Value;
}

std::unique_ptr<TObjBase> TObjInteger::CreateCopy() const { return std::make_unique<TObjInteger>(Value); }

bool TObjInteger::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  if (static_cast<const TObjInteger*>(obj)->Value != Value) {
    NotEqualHook();
    return false;
  }
  return true;
}

void TObjInteger::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddValue(level + 1, 20, std::to_string(Value), "Value");
}

void TObjInteger::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteString("VALUE", std::to_string(Value));
}
