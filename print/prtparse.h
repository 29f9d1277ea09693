// Print codes in header and footer texts: a code is a name between percent signs that a text
// parser replaces by its value; the cell-text parser binds a code parser to one header or
// footer definition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/objlist.h"
#include "base/objvalue.h"

class TPrintDlg;

class TCustomKode : public TObjStrmBase {
public:
  // The three texts in the order they are stored: the name, its placeholder, the value.
  TCustomKode(const std::string& name, const std::string& kodeText, const std::string& value);
  const char* ClassName() const override { return "TCustomKode"; }
  uint16_t GetClassId() const override { return 11900; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  // While the pattern stands in exactly its case at or after the search position, replaces the
  // first occurrence there in any case by the value; the search goes on behind the inserted
  // value, so a value holding the pattern is inserted once. "%DATO% %Dato%" gets both filled,
  // "%Dato% %DATO%" the first only, "%dato%" alone none. The count.
  uint16_t Replace(std::string& text) const;
  std::string GetName() const { return Name->GetValue(); }
  std::string GetKodeText() const { return KodeText->GetValue(); }
  std::string GetValue() const { return Value->GetValue(); }
  void SetValue(const std::string& value) { Value = std::make_unique<TObjString>(value); }

private:
  std::unique_ptr<TObjString> Name, KodeText, Value;
};

class TKode : public TCustomKode {
public:
  using TCustomKode::TCustomKode;
  const char* ClassName() const override { return "TKode"; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
};

class TKodeList : public TObjList {
public:
  const char* ClassName() const override { return "TKodeList"; }
  void AddKode(std::unique_ptr<TCustomKode> kode) { Add(std::move(kode)); }
  TCustomKode* GetKode(int32_t index) const;
  // Frees and removes the first code of that name; false when there is none. Without case
  // sensitivity only a to z are compared upper-cased.
  bool DeleteKode(const std::string& name, bool caseSensitive);
};

class TKodeParser : public TObjStrmBase {
public:
  const char* ClassName() const override { return "TKodeParser"; }
  uint16_t GetClassId() const override { return 11950; }
  void Save(TStrmDskObj& stream) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;

  // Every code in registration order; the sum of their counts.
  uint16_t ReplaceAll(std::string& text) const;
  // The placeholder of the first code whose name is exactly Name; empty when there is none.
  std::string FindKodeText(const std::string& name) const;
  TKodeList& Koder() { return List; }

private:
  TKodeList List;
};

// The cell texts of one definition with their codes replaced. A descendant registers its codes
// in InitCodes, which its constructor runs.
class TPrtTextParser {
public:
  explicit TPrtTextParser(TPrintDlg& dialog) : Dialog(&dialog) {}
  virtual ~TPrtTextParser() = default;
  TPrtTextParser(const TPrtTextParser&) = delete;
  TPrtTextParser& operator=(const TPrtTextParser&) = delete;

  virtual void InitCodes() = 0;
  // Page kind 0 first page, 1 other pages; cell 1..9. Reloads the definition file.
  virtual void GetCellText(int32_t pageKind, int32_t cellNo, std::string& text);

  TPrintDlg& GetDialog() const { return *Dialog; }
  TKodeParser& GetParser() { return Parser; }

protected:
  TPrintDlg* Dialog;
  TKodeParser Parser;
};

// A code's placeholder replaced as the codes replace theirs: while Pattern stands in its exact
// case, its first occurrence in any case becomes Value (a text that holds it only in another
// case keeps it).
uint16_t ReplaceKodeText(std::string& text, const std::string& pattern, const std::string& value);
// Replaces Pattern in exactly its case by Value, going on behind each inserted value.
uint16_t ReplacePattern(std::string& text, const std::string& pattern, const std::string& value);
