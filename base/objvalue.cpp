// Value objects and typed arrays.
#include "base/objvalue.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/strmdsk.h"

std::string UpperCp1252(std::string bytes) {
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E) c = static_cast<char>(b - 0x10);
    else if (b == 0xFF) c = static_cast<char>(0x9F);
  }
  return bytes;
}

namespace {

bool ContainsBytes(const std::string& value, std::string text, bool caseSensitive) {
  if (text.empty() || value.empty()) return false;
  if (caseSensitive) return value.find(text) != std::string::npos;
  return UpperCp1252(value).find(UpperCp1252(std::move(text))) != std::string::npos;
}

}  // namespace

// ---- TObjShortString ----
TObjShortString::TObjShortString(TStrmDskObj& stream) : TObjStrmBase(stream) { LoadBytes(stream); }
void TObjShortString::LoadBytes(TStrmDskObj& stream) { Bytes = ReadShortBytes(stream); }
void TObjShortString::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteShortBytes(stream, Bytes);
}
std::string TObjShortString::GetValue() const { return Cp1252ToUtf8(Bytes); }
void TObjShortString::SetValue(const std::string& s) { Bytes = Utf8ToCp1252(Cp1252Truncate(s, 255)); }
std::string TObjShortString::AsText() const {
  return std::string("<") + ClassName() + ":" + GetValue() + ">";
}
void TObjShortString::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjShortString>(dest).Bytes = Bytes;
}
std::unique_ptr<TObjBase> TObjShortString::CreateCopy() const {
  auto c = std::make_unique<TObjShortString>();
  CopyTo(*c);
  return c;
}
bool TObjShortString::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  if (static_cast<const TObjShortString*>(obj)->Bytes != Bytes) {
    NotEqualHook();
    return false;
  }
  return true;
}
bool TObjShortString::ContainsText(const std::string& text, bool caseSensitive) const {
  std::string t = Utf8ToCp1252(text);
  if (t.size() > 255) t.resize(255);
  return ContainsBytes(Bytes, std::move(t), caseSensitive);
}
void TObjShortString::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent + 3) + "Value=" + GetValue());
}
void TObjShortString::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddValue(level + 1, 20, GetValue(), "Value");
}
void TObjShortString::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteString("VALUE", GetValue());
}

// ---- TObjString ----
TObjString::TObjString(TStrmDskObj& stream) : TObjStrmBase(stream) {
  const int32_t len = ReadValue<int32_t>(stream);
  if (len <= 0) return;
  // A damaged length must not ask for more memory than the file can fill.
  if (len > stream.BytesLeft())
    throw ESDReadError("TObjString.CreateFromStrm: Length beyond end of file:" + std::to_string(len), 38);
  Bytes.resize(static_cast<size_t>(len));
  stream.Read(Bytes.data(), len);
}
void TObjString::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  if (Bytes.size() > static_cast<size_t>(INT32_MAX)) throw ERangeError("TObjString.Save: too long");
  WriteValue(stream, static_cast<int32_t>(Bytes.size()));
  if (!Bytes.empty()) stream.Write(Bytes.data(), static_cast<int32_t>(Bytes.size()));
}
std::string TObjString::GetValue() const { return Cp1252ToUtf8(Bytes); }
void TObjString::SetValue(const std::string& s) { Bytes = Utf8ToCp1252(s); }
std::string TObjString::AsText() const { return std::string("<") + ClassName() + ":" + GetValue() + ">"; }
void TObjString::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjString>(dest).Bytes = Bytes;
}
std::unique_ptr<TObjBase> TObjString::CreateCopy() const {
  auto c = std::make_unique<TObjString>();
  CopyTo(*c);
  return c;
}
bool TObjString::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  if (static_cast<const TObjString*>(obj)->Bytes != Bytes) {
    NotEqualHook();
    return false;
  }
  return true;
}
bool TObjString::ContainsText(const std::string& text, bool caseSensitive) const {
  return ContainsBytes(Bytes, Utf8ToCp1252(text), caseSensitive);
}
void TObjString::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent + 3) + "Value=" + GetValue());
}
void TObjString::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddValue(level + 1, 20, GetValue(), "Value");
}
void TObjString::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteString("VALUE", GetValue());
}

// ---- typed arrays ----
template <class T, class TCount>
TObjArrayBase<T, TCount>::TObjArrayBase(TStrmDskObj& stream, int32_t limit) : TObjStrmBase(stream) {
  const auto count = static_cast<int32_t>(ReadValue<TCount>(stream));
  // Checked against the class's limit and the bytes left before anything is allocated.
  if (count < 0 || count > limit)
    throw ESDReadError(std::string("TObjArray.CreateFromStrm: Count out of range:") + std::to_string(count), 38);
  if (static_cast<int64_t>(count) * static_cast<int64_t>(sizeof(T)) > stream.BytesLeft())
    throw ESDReadError("TObjArray.CreateFromStrm: Count beyond end of file:" + std::to_string(count), 38);
  Items.resize(static_cast<size_t>(count));
  if (count > 0) stream.Read(Items.data(), static_cast<int32_t>(count * sizeof(T)));
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::SetCount(int32_t n) {
  if (n < 0 || n > MaxCount())
    throw ERangeError(std::string(ClassName()) + ".SetCount: count out of range:" + std::to_string(n));
  Items.resize(static_cast<size_t>(n));
  Items.shrink_to_fit();
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::CheckIndex(int32_t index) const {
  if (index < 0) throw ERangeError(std::string(ClassName()) + ": negative index " + std::to_string(index));
}

template <class T, class TCount>
bool TObjArrayBase<T, TCount>::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& other = static_cast<const TObjArrayBase&>(*obj);
  if (other.Items.size() != Items.size()) return false;
  for (size_t i = 0; i < Items.size(); ++i)
    if (!(other.Items[i] == Items[i])) {
      NotEqualHook();
      return false;
    }
  return true;
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, static_cast<TCount>(Items.size()));
  if (!Items.empty()) stream.Write(Items.data(), static_cast<int32_t>(Items.size() * sizeof(T)));
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjArrayBase>(dest);
  d.SetCount(static_cast<int32_t>(Items.size()));
  d.Items = Items;
}

template <class T, class TCount>
std::string TObjArrayBase<T, TCount>::AsText() const {
  std::string s = std::string("<") + ClassName();
  for (size_t i = 0; i < Items.size(); ++i) s += (i == 0 ? ":" : ",") + ValueText(Items[i]);
  return s + ">";
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent) + "Count=" + std::to_string(Items.size()));
  for (size_t i = 0; i < Items.size(); ++i)
    ObjWriteLine(textFile, ObjSpaces(indent) + ObjPlaceAtColumn(std::to_string(i), ValueText(Items[i]), 5));
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddValue(level + 1, 20, std::to_string(Items.size()), "Count");
  for (size_t i = 0; i < Items.size(); ++i)
    outline.AddLine(level + 1, ObjPlaceAtColumn(std::to_string(i), ValueText(Items[i]), 5));
}

template <class T, class TCount>
void TObjArrayBase<T, TCount>::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteInteger("Count", static_cast<int32_t>(Items.size()));
  if constexpr (!std::is_floating_point_v<T>)
    for (size_t i = 0; i < Items.size(); ++i)
      writer.WriteInteger("Item_" + std::to_string(i), static_cast<int32_t>(Items[i]));
}

template class TObjArrayBase<uint16_t, uint16_t>;
template class TObjArrayBase<int32_t, int32_t>;
template class TObjArrayBase<double, int32_t>;

// ---- TObjWordList ----
std::unique_ptr<TObjBase> TObjWordList::CreateCopy() const {
  auto c = std::make_unique<TObjWordList>(GetCount());
  CopyTo(*c);
  return c;
}
uint16_t TObjWordList::GetArr(int32_t index) const {
  CheckIndex(index);
  if (index >= static_cast<int32_t>(Items.size()))
    throw Exception("TObjWordList.GetArr.Wrong index:" + std::to_string(index));
  return Items[static_cast<size_t>(index)];
}
void TObjWordList::SetArr(int32_t index, uint16_t value) {
  CheckIndex(index);
  if (index >= static_cast<int32_t>(Items.size()))
    throw Exception("TObjWordList.SetArr.Wrong index:" + std::to_string(index));
  Items[static_cast<size_t>(index)] = value;
}
int32_t TObjWordList::Insert(int32_t index, uint16_t value) {
  CheckIndex(index);
  const int32_t count = GetCount();
  index = std::min(index, count);
  SetCount(count + 1);
  std::move_backward(Items.begin() + index, Items.begin() + count, Items.end());
  Items[static_cast<size_t>(index)] = value;
  return count + 1;
}
int32_t TObjWordList::Append(uint16_t value) {
  const int32_t count = GetCount();
  SetCount(count + 1);
  Items[static_cast<size_t>(count)] = value;
  return count;
}
int32_t TObjWordList::IndexOf(uint16_t value) const {
  const auto it = std::find(Items.begin(), Items.end(), value);
  return it == Items.end() ? -1 : static_cast<int32_t>(it - Items.begin());
}

// ---- TObjLongList ----
std::unique_ptr<TObjBase> TObjLongList::CreateCopy() const {
  auto c = std::make_unique<TObjLongList>(GetCount());
  CopyTo(*c);
  return c;
}
int32_t TObjLongList::GetArr(int32_t index) const {
  CheckIndex(index);
  if (index >= GetCount()) throw Exception("TObjLongList.GetArr:Index out of range: " + std::to_string(index));
  return Items[static_cast<size_t>(index)];
}
void TObjLongList::SetArr(int32_t index, int32_t value) {
  CheckIndex(index);
  if (index >= GetCount()) throw Exception("TObjLongList.SetArr:Index out of range: " + std::to_string(index));
  Items[static_cast<size_t>(index)] = value;
}
int32_t TObjLongList::IndexOf(int32_t value) const {
  const auto it = std::find(Items.begin(), Items.end(), value);
  return it == Items.end() ? -1 : static_cast<int32_t>(it - Items.begin());
}

// ---- TObjDoubleList ----
std::unique_ptr<TObjBase> TObjDoubleList::CreateCopy() const {
  auto c = std::make_unique<TObjDoubleList>(GetCount());
  CopyTo(*c);
  return c;
}
double TObjDoubleList::GetArr(int32_t index) const {
  CheckIndex(index);
  return index < GetCount() ? Items[static_cast<size_t>(index)] : 0.0;
}
void TObjDoubleList::SetArr(int32_t index, double value) {
  CheckIndex(index);
  if (index < GetCount()) Items[static_cast<size_t>(index)] = value;
}
std::string TObjDoubleList::ValueText(double v) const { return FormatAmount(0, 4, false, v); }
void TObjDoubleList::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjArrayBase::SaveTxtValues(writer);
  for (size_t i = 0; i < Items.size(); ++i) writer.WriteFloat("Item_" + std::to_string(i), "", Items[i]);
}

// ---- TObjLongSet ----
TObjLongSet::TObjLongSet() : TheList(std::make_unique<TObjLongList>()) {}
TObjLongSet::TObjLongSet(TStrmDskObj& stream)
    : TObjStrmBase(stream), TheList(stream.ReadNextIDAs<TObjLongList>(108)) {}
void TObjLongSet::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  TheList->Save(stream);
}
int32_t TObjLongSet::GetArr(int32_t index) const {
  if (index < 0 || index >= GetCount())
    throw Exception("TObjLongSet.GetArr: Index out of range:" + std::to_string(index));
  return TheList->GetArr(index);
}
std::string TObjLongSet::AsText() const {
  std::string s = std::string("<") + ClassName();
  for (int32_t i = 0; i < GetCount(); ++i) s += (i == 0 ? ":" : ",") + std::to_string(TheList->GetArr(i));
  return s + ">";
}
void TObjLongSet::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjLongSet>(dest);
  auto copy = std::make_unique<TObjLongList>();
  TheList->CopyTo(*copy);
  d.TheList = std::move(copy);
}
std::unique_ptr<TObjBase> TObjLongSet::CreateCopy() const {
  auto c = std::make_unique<TObjLongSet>();
  CopyTo(*c);
  return c;
}
bool TObjLongSet::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& other = static_cast<const TObjLongSet&>(*obj);
  if (other.GetCount() != GetCount()) return false;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (!other.Contains(TheList->GetArr(i))) {
      NotEqualHook();
      return false;
    }
  return true;
}
void TObjLongSet::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  TheList->WriteToText(textFile, indent);
}
void TObjLongSet::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  TheList->AddToOutline(outline, level);
}
void TObjLongSet::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  TheList->SaveTxt("TheList", writer);
}

// ---- TObjBuffer ----
TObjBuffer::TObjBuffer(int32_t elementSize, int32_t elementCount)
    : ElementCount(elementCount), ElementSize(elementSize) {
  if (elementSize < 0 || elementCount < 0 ||
      static_cast<int64_t>(elementSize) * elementCount > INT32_MAX)
    throw Exception("TObjBuffer.Create: (ElementSize,ElementCount)=(" + std::to_string(elementSize) + "," +
                    std::to_string(elementCount) + ")");
  BuffString = std::make_unique<TObjString>();
  BuffString->SetBytes(std::string(static_cast<size_t>(elementSize) * static_cast<size_t>(elementCount), ' '));
}
TObjBuffer::TObjBuffer(TStrmDskObj& stream) : TObjStrmBase(stream) {
  ElementCount = ReadValue<int32_t>(stream);
  ElementSize = ReadValue<int32_t>(stream);
  BuffString = stream.ReadNextIDAs<TObjString>(112);
}
void TObjBuffer::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  WriteValue(stream, ElementCount);
  WriteValue(stream, ElementSize);
  BuffString->Save(stream);
}
std::string TObjBuffer::AsText() const {
  return std::string("<") + ClassName() + ":" + std::to_string(ElementSize) + "," + std::to_string(ElementCount) + ">";
}
void TObjBuffer::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjBuffer>(dest);
  d.ElementCount = ElementCount;
  d.ElementSize = ElementSize;
  d.BuffString->SetBytes(BuffString->GetBytes());
}
std::unique_ptr<TObjBase> TObjBuffer::CreateCopy() const {
  auto c = std::make_unique<TObjBuffer>(0, 0);
  CopyTo(*c);
  return c;
}
bool TObjBuffer::IsEqual(const TObjBase* obj) const {
  if (!TObjStrmBase::IsEqual(obj)) return false;
  const auto& o = static_cast<const TObjBuffer&>(*obj);
  if (o.ElementCount != ElementCount || o.ElementSize != ElementSize || !o.BuffString->IsEqual(BuffString.get())) {
    NotEqualHook();
    return false;
  }
  return true;
}
void TObjBuffer::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  ObjWriteLine(textFile, ObjSpaces(indent) + "ElementCount=" + std::to_string(ElementCount));
  ObjWriteLine(textFile, ObjSpaces(indent) + "ElementSize=" + std::to_string(ElementSize));
}
void TObjBuffer::AddToOutline(TObjOutline& outline, int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddValue(level + 1, 20, std::to_string(ElementCount), "ElementCount");
  outline.AddValue(level + 1, 20, std::to_string(ElementSize), "ElementSize");
}
void TObjBuffer::SaveTxtValues(TObjTxtWriter& writer) const {
  TObjStrmBase::SaveTxtValues(writer);
  writer.WriteInteger("ElementCount", ElementCount);
  writer.WriteInteger("ElementSize", ElementSize);
  BuffString->SaveTxt("BuffString", writer);
}

// ---- TFontDesc and TObjFont ----
namespace {
// Multiply then divide, rounding half away from zero, as the runtime's MulDiv does.
int64_t MulDiv(int32_t a, int32_t b, int32_t c) {
  const int64_t p = static_cast<int64_t>(a) * b;
  const int64_t q = (std::llabs(p) + c / 2) / c;
  return p < 0 ? -q : q;
}

// A damaged file may hold any height; the negated size is kept within a 32-bit value.
int32_t NegatedInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(-v, INT32_MIN, INT32_MAX));
}
}  // namespace

int32_t TFontDesc::GetSize() const { return NegatedInt32(MulDiv(Height, 72, 96)); }
void TFontDesc::SetSize(int32_t size) { Height = NegatedInt32(MulDiv(size, 96, 72)); }

TObjFont::TObjFont(TStrmDskObj& stream) : TObjStrmBase(stream) {
  Font.Name = stream.ReadNextIDAs<TObjString>(112)->GetValue();
  Font.SetHeight(ReadValue<int32_t>(stream));
  const int32_t size = ReadValue<int32_t>(stream);
  Font.Pitch = ReadValue<uint8_t>(stream);
  Font.Style = ReadValue<uint8_t>(stream) & 0x0F;
  Font.Color = ReadValue<int32_t>(stream);
  Font.SetSize(size);
}
void TObjFont::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  TObjString(Font.Name).Save(stream);
  WriteValue(stream, Font.GetHeight());
  WriteValue(stream, Font.GetSize());
  WriteValue(stream, Font.Pitch);
  WriteValue(stream, Font.Style);
  WriteValue(stream, Font.Color);
}
std::string TObjFont::AsText() const { return std::string("<") + ClassName() + ":" + Font.Name + ">"; }
void TObjFont::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjFont>(dest).Font = Font;
}
std::unique_ptr<TObjBase> TObjFont::CreateCopy() const {
  auto c = std::make_unique<TObjFont>();
  CopyTo(*c);
  return c;
}
bool TObjFont::IsEqual(const TObjBase*) const { throw Exception("not implemented yet"); }
bool TObjFont::ContainsText(const std::string&, bool) const { throw Exception("not implemented yet"); }
void TObjFont::AddToOutline(TObjOutline&, int32_t) const { throw Exception("not implemented yet"); }
void TObjFont::SaveTxt(const std::string&, TObjTxtWriter&) const { throw Exception("not implemented yet"); }
void TObjFont::WriteToText(std::ostream& textFile, uint8_t indent) const {
  TObjStrmBase::WriteToText(textFile, indent);
  const std::string pad = ObjSpaces(indent + 3);
  ObjWriteLine(textFile, pad + "Name=" + Font.Name);
  ObjWriteLine(textFile, pad + "Height =" + std::to_string(Font.GetHeight()));
  ObjWriteLine(textFile, pad + "Size   =" + std::to_string(Font.GetSize()));
  static const char* const pitches[] = {"fpDefault", "fpVariable", "fpFixed"};
  ObjWriteLine(textFile, pad + "Pitch  =" + (Font.Pitch <= 2 ? pitches[Font.Pitch] : ""));
  std::string style;
  static const char* const styles[] = {"fsBold,", "fsItalic,", "fsUnderLine,", "fsStrikeOut,"};
  for (int i = 0; i < 4; ++i)
    if (Font.Style & (1 << i)) style += styles[i];
  if (!style.empty()) style.pop_back();
  ObjWriteLine(textFile, pad + "Style  =" + style);
  ObjWriteLine(textFile, pad + "Color  =" + std::to_string(Font.Color));
}
