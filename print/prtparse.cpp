#include "print/prtparse.h"

#include "base/exception.h"
#include "base/strmdsk.h"
#include "base/tpstring.h"
#include "print/prthefo.h"

uint16_t ReplacePattern(std::string& text, const std::string& pattern, const std::string& value) {
  if (pattern.empty()) return 0;
  uint16_t count = 0;
  std::size_t pos = 0;
  while ((pos = text.find(pattern, pos)) != std::string::npos) {
    text.replace(pos, pattern.size(), value);
    pos += value.size();
    if (count < UINT16_MAX) ++count;
  }
  return count;
}

TCustomKode::TCustomKode(const std::string& name, const std::string& kodeText, const std::string& value)
    : Name(std::make_unique<TObjString>(name)),
      KodeText(std::make_unique<TObjString>(kodeText)),
      Value(std::make_unique<TObjString>(value)) {}

void TCustomKode::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  Name->Save(stream);
  KodeText->Save(stream);
  Value->Save(stream);
}

void TCustomKode::CopyTo(TObjBase& dest) const {
  auto& d = dynamic_cast<TCustomKode&>(dest);
  d.Name = std::make_unique<TObjString>(GetName());
  d.KodeText = std::make_unique<TObjString>(GetKodeText());
  d.Value = std::make_unique<TObjString>(GetValue());
}

std::unique_ptr<TObjBase> TCustomKode::CreateCopy() const {
  return std::make_unique<TCustomKode>(GetName(), GetKodeText(), GetValue());
}

std::unique_ptr<TObjBase> TKode::CreateCopy() const { return std::make_unique<TKode>(GetName(), GetKodeText(), GetValue()); }

uint16_t ReplaceKodeText(std::string& text, const std::string& pattern, const std::string& value) {
  if (pattern.empty()) return 0;
  const std::string upperPattern = UpperStr(pattern);
  uint16_t count = 0;
  std::size_t pos = 0;
  // The exact pattern decides whether to go on; the occurrence replaced is the first in any
  // case, so a code in capitals before the exact one is filled as well.
  while (text.find(pattern, pos) != std::string::npos) {
    std::string upper = UpperStr(text);
    std::size_t at = upper.size() == text.size() ? upper.find(upperPattern, pos) : std::string::npos;
    if (at == std::string::npos) at = text.find(pattern, pos);
    text.replace(at, pattern.size(), value);
    pos = at + value.size();
    if (count < UINT16_MAX) ++count;
  }
  return count;
}

uint16_t TCustomKode::Replace(std::string& text) const { return ReplaceKodeText(text, GetKodeText(), GetValue()); }

TCustomKode* TKodeList::GetKode(int32_t index) const {
  auto* k = dynamic_cast<TCustomKode*>(GetItem(index));
  if (!k) throw ERangeError("TKodeList.GetKode: " + std::to_string(index));
  return k;
}

namespace {

std::string UpperAToZ(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

}  // namespace

bool TKodeList::DeleteKode(const std::string& name, bool caseSensitive) {
  const std::string wanted = caseSensitive ? name : UpperAToZ(name);
  for (int32_t i = 0; i < GetCount(); ++i) {
    const std::string n = GetKode(i)->GetName();
    if ((caseSensitive ? n : UpperAToZ(n)) != wanted) continue;
    delete GetItem(i);
    Delete(i);
    return true;
  }
  return false;
}

std::string TKodeParser::FindKodeText(const std::string& name) const {
  for (int32_t i = 0; i < List.GetCount(); ++i)
    if (List.GetKode(i)->GetName() == name) return List.GetKode(i)->GetKodeText();
  return "";
}

void TKodeParser::Save(TStrmDskObj& stream) const {
  TObjStrmBase::Save(stream);
  List.Save(stream);
}

void TKodeParser::CopyTo(TObjBase& dest) const {
  auto& d = dynamic_cast<TKodeParser&>(dest);
  d.List.Clear(true);
  for (int32_t i = 0; i < List.GetCount(); ++i) d.List.Add(List.GetItem(i)->CreateCopy());
}

std::unique_ptr<TObjBase> TKodeParser::CreateCopy() const {
  auto p = std::make_unique<TKodeParser>();
  CopyTo(*p);
  return p;
}

uint16_t TKodeParser::ReplaceAll(std::string& text) const {
  uint32_t count = 0;
  for (int32_t i = 0; i < List.GetCount(); ++i) count += List.GetKode(i)->Replace(text);
  return static_cast<uint16_t>(count > UINT16_MAX ? UINT16_MAX : count);
}

void TPrtTextParser::GetCellText(int32_t pageKind, int32_t cellNo, std::string& text) {
  text = Dialog->GetCells(pageKind).GetCell(cellNo - 1)->Text;
  Parser.ReplaceAll(text);
}
