#include "base/impfile.h"

#include <filesystem>

#include "base/cp1252.h"
#include "base/tpstring.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

bool Contains(const std::string& text, const std::string& sub) { return text.find(sub) != std::string::npos; }

// 1-based, 0 when absent.
std::size_t Pos(const std::string& sub, const std::string& text) {
  const std::size_t p = text.find(sub);
  return p == std::string::npos ? 0 : p + 1;
}

}  // namespace

TImpFieldObj* TImpLineObj::GetField(int32_t index) const {
  if (index < 0 || index >= Fields.GetCount()) return nullptr;
  return static_cast<TImpFieldObj*>(Fields.GetItem(index));
}

int32_t TImpLineObj::AddFieldText(const std::string& text, bool quoted) {
  return AddField(std::make_unique<TImpFieldObj>(text, quoted));
}

TImpFileObj::TImpFileObj(std::string fileName, const std::string& sepStr, const std::string& textIndkStr,
                         const std::string& commentStr)
    : FileName(std::move(fileName)),
      CommentStr(TrimBlanks(commentStr)),
      SepStr(TrimBlanks(sepStr)),
      TextIndkStr(TrimBlanks(textIndkStr)) {}

TImpFileObj::~TImpFileObj() {
  if (IsOpen) File.close();  // a failing close is of no interest here
}

void TImpFileObj::RaiseImportError(const std::string& context, int kind) {
  switch (kind) {
    case 1: throw EImpNotOpen("ImportError:" + context + " Import ikke åbnet");
    case 2: throw EImpReadErr("ImportError:" + context + " Forsøg på at læse ud over filslutning");
    case 3: throw EImpEmptyErr("ImportError:" + context + " SepStr og/eller TextIndkStr er tom");
    case 4: throw EImpEqualErr("ImportError:" + context + " SepStr=TextIndkStr");
    default: throw EImpError("ImportError: " + context);
  }
}

void TImpFileObj::CheckSeparators() const {
  if (SepStr.empty() || TextIndkStr.empty()) RaiseImportError("", 3);
  if (SepStr == TextIndkStr) RaiseImportError("", 4);
}

bool TImpFileObj::OpenImport() {
  if (IsOpen) RaiseImportError("ImportError: Import already open", 0);
  CheckSeparators();
  std::error_code ec;
  const auto status = std::filesystem::status(FileName, ec);
  if (!std::filesystem::exists(status)) return false;
  // A folder of that name cannot be read as a text file.
  if (std::filesystem::is_directory(status)) return false;
  File.open(FileName, std::ios::binary);
  IsOpen = File.is_open();
  return IsOpen;
}

bool TImpFileObj::Eof() {
  if (!IsOpen) RaiseImportError("ImportError: EOF kaldt men import ikke åben", 0);
  return File.peek() == std::ifstream::traits_type::eof();
}

void TImpFileObj::ReadLine(bool& found, std::string& line) {
  found = false;
  line.clear();
  if (!IsOpen) RaiseImportError("", 1);
  if (Eof()) return;
  const std::string comment = UpperStr(CommentStr);
  do {
    std::string raw;
    std::getline(File, raw);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line = Cp1252ToUtf8(raw);
    ++LineNo;
    found = true;
    if (SkipEmptyLines && line.empty())
      found = false;
    else if (StartsWith(UpperStr(line), comment))
      found = false;
  } while (!found && !Eof());
}

std::unique_ptr<TImpLineObj> TImpFileObj::SplitLine(const std::string& line) {
  CheckSeparators();
  auto result = std::make_unique<TImpLineObj>();
  result->SetLineText(line);
  std::string rest = TrimBlanks(line);
  if (Pos(SepStr, rest) == Pos(TextIndkStr, rest)) {
    result->AddFieldText(rest, false);
    return result;
  }
  const auto syntaxError = [&] { Errors.Add(std::make_unique<TImpSyntaksErrObj>(line, 2, LineNo)); };
  // After a separator: done unless the separator closed the line, which leaves one empty field.
  const auto afterSeparator = [&] {
    const std::string previous = rest;
    rest = CopyAfter(rest, SepStr);
    return rest.empty() && LastCharOf(previous) != SepStr;
  };
  for (;;) {
    if (StartsWith(rest, TextIndkStr)) {
      rest = CopyAfter(rest, TextIndkStr);
      if (!Contains(rest, TextIndkStr)) {
        syntaxError();
        break;
      }
      result->AddFieldText(CopyBefore(rest, TextIndkStr), true);
      rest = TrimBlanks(CopyAfter(rest, TextIndkStr));
      if (rest.empty()) break;
      if (!StartsWith(rest, SepStr)) {
        syntaxError();
        break;
      }
      if (afterSeparator()) break;
    } else {
      const std::string field = CopyBefore(rest, SepStr);
      if (Contains(field, TextIndkStr)) {
        syntaxError();
        break;
      }
      result->AddFieldText(field, false);
      if (afterSeparator()) break;
    }
  }
  return result;
}

std::unique_ptr<TImpLineObj> TImpFileObj::GetNextLine() {
  bool found = false;
  std::string line;
  ReadLine(found, line);
  return found ? SplitLine(line) : nullptr;
}

void TImpFileObj::CloseImport() {
  if (!IsOpen) RaiseImportError("ImportError: CloseImport kaldt, men fil ikke åben", 1);
  File.close();
  IsOpen = false;
}
