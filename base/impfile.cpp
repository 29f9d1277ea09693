#include "base/impfile.h"

#include <filesystem>

#include "base/cp1252.h"
#include "base/tpstring.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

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
  // A folder cannot be read as a text file, and a FIFO or a device would hang the read or never end.
  if (!std::filesystem::is_regular_file(status)) return false;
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
  const std::string text = TrimBlanks(line);
  if (Pos(SepStr, text) == Pos(TextIndkStr, text)) {
    result->AddFieldText(text, false);
    return result;
  }
  const auto syntaxError = [&] { Errors.Add(std::make_unique<TImpSyntaksErrObj>(line, 2, LineNo)); };
  // The rest of the line is text from At on: each field is looked at once, never copied again.
  const std::string_view all(text);
  const std::size_t end = all.size();
  const bool endsWithSep = LastCharOf(text) == SepStr;
  std::size_t at = 0;
  // After a separator: done unless the separator closed the line, which leaves one empty field.
  const auto afterSeparator = [&] {
    const bool hadRest = at < end;
    const std::size_t sep = all.find(SepStr, at);
    at = sep == std::string_view::npos ? end : sep + SepStr.size();
    return at == end && !(hadRest && endsWithSep);
  };
  for (;;) {
    if (all.compare(at, TextIndkStr.size(), TextIndkStr) == 0) {
      const std::size_t open = at + TextIndkStr.size();
      const std::size_t close = all.find(TextIndkStr, open);
      if (close == std::string_view::npos) {
        syntaxError();
        break;
      }
      result->AddFieldText(std::string(all.substr(open, close - open)), true);
      at = close + TextIndkStr.size();
      // Trimmed at its start as TrimBlanks trims (its end is the trimmed line's).
      while (at < end && static_cast<unsigned char>(all[at]) <= 32) ++at;
      if (at == end) break;
      if (all.compare(at, SepStr.size(), SepStr) != 0) {
        syntaxError();
        break;
      }
      if (afterSeparator()) break;
    } else {
      const std::size_t sep = all.find(SepStr, at);
      const std::string_view field = all.substr(at, sep == std::string_view::npos ? end - at : sep - at);
      if (field.find(TextIndkStr) != std::string_view::npos) {
        syntaxError();
        break;
      }
      result->AddFieldText(std::string(field), false);
      if (afterSeparator()) break;
    }
  }
  return result;
}

std::unique_ptr<TImpLineObj> TImpFileObj::GetNextLine() {
  bool found = false;
  std::string line;
  LongLine.clear();
  ReadLine(found, line);
  if (!found) return nullptr;
  if (MaxLineLength > 0 && line.size() > MaxLineLength) {
    LongLine = std::move(line);
    return nullptr;
  }
  return SplitLine(line);
}

void TImpFileObj::CloseImport() {
  if (!IsOpen) RaiseImportError("ImportError: CloseImport kaldt, men fil ikke åben", 1);
  File.close();
  IsOpen = false;
}
