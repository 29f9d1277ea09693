// A text file read line by line and split into fields at a separator, with a text qualifier
// around fields that hold the separator. What the fields mean is the caller's business; a line
// that breaks the qualifier rules is recorded in Errors and returned as far as it was split.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "base/exception.h"
#include "base/objlist.h"

class EImpError : public Exception {
public:
  using Exception::Exception;
};
class EImpNotOpen : public EImpError {
public:
  using EImpError::EImpError;
};
class EImpReadErr : public EImpError {
public:
  using EImpError::EImpError;
};
class EImpEmptyErr : public EImpError {
public:
  using EImpError::EImpError;
};
class EImpEqualErr : public EImpError {
public:
  using EImpError::EImpError;
};

class TImpFieldObj : public TObjBase {
public:
  TImpFieldObj(std::string text, bool quoted) : Text(std::move(text)), Quoted(quoted) {}
  const char* ClassName() const override { return "TImpFieldObj"; }
  const std::string& GetText() const { return Text; }
  void SetText(std::string text) { Text = std::move(text); }

  std::string Text;
  bool Quoted;
};

class TImpLineObj : public TObjBase {
public:
  const char* ClassName() const override { return "TImpLineObj"; }
  int32_t GetFieldCount() const { return Fields.GetCount(); }
  // nullptr outside 0..count-1.
  TImpFieldObj* GetField(int32_t index) const;
  const std::string& GetLineText() const { return LineText; }
  void SetLineText(std::string text) { LineText = std::move(text); }
  // The line owns the field.
  int32_t AddField(std::unique_ptr<TImpFieldObj> field) { return Fields.Add(std::move(field)); }
  int32_t AddFieldText(const std::string& text, bool quoted);

  TObjList Fields;
  std::string LineText;  // as read, untrimmed
};

class TImpSyntaksErrObj : public TObjBase {
public:
  TImpSyntaksErrObj(std::string lineText, uint8_t kind, int32_t lineNo)
      : Kind(kind), LineNo(lineNo), LineText(std::move(lineText)) {}
  const char* ClassName() const override { return "TImpSyntaksErrObj"; }

  uint8_t Kind;
  int32_t LineNo;
  std::string LineText;
};

// Lines are Windows-1252 in the file and UTF-8 here; a line ends at CR LF or LF.
class TImpFileObj : public TObjBase {
public:
  // Separator, qualifier and comment prefix are stored trimmed, so a tab separator is empty.
  TImpFileObj(std::string fileName, const std::string& sepStr, const std::string& textIndkStr,
              const std::string& commentStr);
  ~TImpFileObj() override;
  const char* ClassName() const override { return "TImpFileObj"; }

  // False when nothing of the name exists or it cannot be opened; raises on an open file and on
  // an empty or equal separator and qualifier.
  bool OpenImport();
  bool Eof();
  // The next line that is neither empty (while SkipEmptyLines) nor a comment starting in column 1.
  void ReadLine(bool& found, std::string& line);
  std::unique_ptr<TImpLineObj> SplitLine(const std::string& line);
  // nullptr when only skipped lines were left, or when the line is longer than MaxLineLength
  // (when set): that line is left unsplit in LongLine.
  std::unique_ptr<TImpLineObj> GetNextLine();
  void CloseImport();
  [[noreturn]] static void RaiseImportError(const std::string& context, int kind);

  std::string FileName;
  std::string CommentStr;
  std::string SepStr;
  std::string TextIndkStr;
  bool IsOpen = false;
  std::size_t MaxLineLength = 0;  // 0: no limit
  std::string LongLine;
  int32_t LineNo = 0;  // every physical line read, for the life of the object
  TObjList Errors;     // of TImpSyntaksErrObj
  bool SkipEmptyLines = true;

private:
  void CheckSeparators() const;
  std::ifstream File;
};
