// The comma-separated data sources of the Word templates: columns of text values, files of
// columns, one statement group per key and statement person, the main file "hovedfil" with each
// group's first row, the registration of the statements' groups and the command that writes
// sample data sources for designing templates.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "accounts/core/opgoerelsesstoette.h"
#include "base/objbase.h"

class TPRKundeSession;

// Column types, with the letter of the headings.
inline constexpr uint8_t cDataTypeTom = 0;     // C, empty
inline constexpr uint8_t cDataTypeBeloeb = 1;  // B, an amount
inline constexpr uint8_t cDataTypeAntal = 2;   // N, a count
inline constexpr uint8_t cDataTypeTekst = 3;   // A, a text
inline constexpr uint8_t cDataTypeDato = 4;    // D, a date

// Another type raises Exception "Ukendt datatype".
char GetDataTypeLetter(uint8_t dataType);

// A column: its values by row and the sample values it was given.
class TPRDataField : public TObjBase {
public:
  TPRDataField(std::string name, uint8_t dataType) : Name(std::move(name)), DataType(dataType) {}
  const char* ClassName() const override { return "TPRDataField"; }

  // The empty text beyond the last row.
  virtual std::string GetValue(int32_t row) const;
  void AddValue(const std::string& value) { Values.push_back(value); }
  int32_t GetCount() const { return static_cast<int32_t>(Values.size()); }
  // Appends N sample values of the type to the values and to the samples.
  void FillSample(int32_t n);
  // The values become a copy of the samples.
  void RestoreSamples() { Values = Samples; }

  const std::string Name;
  const uint8_t DataType;

private:
  std::vector<std::string> Samples, Values;
};

// A column that gives, on every row, the sum of its sources' first rows (as many as it holds
// values itself). The sources belong to the file.
class TPRSumDataField : public TPRDataField {
public:
  using TPRDataField::TPRDataField;
  const char* ClassName() const override { return "TPRSumDataField"; }
  std::string GetValue(int32_t row) const override;
  void AddSource(const TPRDataField& column) { Sources.push_back(&column); }
  // A source value that is no number raises EConvertError.
  std::string GetSum() const;

private:
  std::vector<const TPRDataField*> Sources;
};

// A file of columns.
class TPRDatafile : public TObjBase {
public:
  explicit TPRDatafile(std::string name) : Name(std::move(name)) {}
  const char* ClassName() const override { return "TPRDatafile"; }

  virtual std::string GetHeading(const TPRDataField& column) const;
  virtual std::string GetFileName() const { return Name + ".csv"; }
  virtual bool Validate(std::vector<std::string>& messages);

  TPRDataField& AddField(std::unique_ptr<TPRDataField> column);
  TPRDataField& AddNewField(const std::string& name, uint8_t dataType);
  TPRDataField& GetField(int32_t index) const { return *Fields.at(static_cast<size_t>(index)); }
  int32_t GetFieldCount() const { return static_cast<int32_t>(Fields.size()); }
  // The first column of that name, letter case counting; nullptr when none.
  TPRDataField* FindField(const std::string& name) const;
  void ClearFields() { Fields.clear(); }
  // The file anew in Folder (ending with "/"), whole or not at all: Windows-1252, CR LF, every
  // value in double quotes as it stands. False when it could not be written.
  bool WriteFile(const std::string& folder) const;

  const std::string Name;

protected:
  // A group ends every line with its row count.
  virtual bool MedAntal() const { return false; }

private:
  std::vector<std::unique_ptr<TPRDataField>> Fields;
};

// A statement group: a file per key and statement person (0 both, 1, 2).
class TPRGroup : public TPRDatafile {
public:
  TPRGroup(std::string name, int32_t person) : TPRDatafile(std::move(name)), Person(person) {}
  const char* ClassName() const override { return "TPRGroup"; }

  // Name + "_P" + person, for example "Aktiv_Bank_P1".
  std::string GetName() const { return Name + "_P" + std::to_string(Person); }
  std::string GetHeading(const TPRDataField& column) const override;
  std::string GetFileName() const override { return GetName() + ".csv"; }
  // Every failure adds a message "Gruppe NAME: ..."; when all pass, the columns get their
  // samples back as values.
  bool Validate(std::vector<std::string>& messages) override;

  // "Tekst", "TalNu", "SumNu" (the sum of TalNu), "TalEx", "SumEx" (the sum of TalEx).
  void AddStdFields();
  // 1 to 9 sample rows drawn from Random, on every column.
  void FillSample(std::mt19937& random);
  // The group's row count (WithCount) and its first Rows rows into the main file.
  void CopyToMain(TPRDatafile& mainFile, int32_t rows, bool withCount) const;

  const int32_t Person;

protected:
  bool MedAntal() const override { return true; }
};

class TGroupList : public TObjBase {
public:
  const char* ClassName() const override { return "TGroupList"; }
  // The group of that name and person, made and appended when there is none.
  TPRGroup& AddGroup(const std::string& name, int32_t person);
  TPRGroup* FindGroup(const std::string& name, int32_t person) const;
  int32_t GetCount() const { return static_cast<int32_t>(Groups.size()); }
  TPRGroup& GetGroup(int32_t index) const { return *Groups.at(static_cast<size_t>(index)); }
  // Sample rows in every group, from a generator seeded once from the clock.
  void FillSample();
  // The groups' names, joined by ",".
  std::string GetNameList() const;
  // Folder + each group's file name, joined by ",".
  std::string GetFileList(const std::string& folder) const;

private:
  std::vector<std::unique_ptr<TPRGroup>> Groups;
};

class TCSVExportControl : public TObjBase {
public:
  // Folder ends with "/".
  explicit TCSVExportControl(std::string folder) : Folder(std::move(folder)) {}
  const char* ClassName() const override { return "TCSVExportControl"; }
  // Every group's validation; true when all pass.
  bool Validate(std::vector<std::string>& messages);
  // Validates, makes the folder with its parents, writes every group file and "hovedfil.csv".
  // False when a group fails, or, with Fejl the folder or the file, when the folder cannot be
  // made or a file cannot be written.
  bool Export(std::string& fejl);
  // The folder, the group files and the main file of the values the groups hold (a customer's
  // own, unvalidated), with the same failures.
  bool WriteFiles(std::string& fejl);

  const std::string Folder;
  TGroupList Groups;
  TPRDatafile MainFile{"hovedfil"};
};

// The statements' groups in Control: a couple's for persons 0, 1 and 2, otherwise those of the
// one person a statement covers; each person with every key.
void RegisterCSVGroups(const TPRKundeSession& s, TCSVExportControl& control);
// The keys of the groups of a statement (0 income statement, 1 balance sheet, 2 capital
// account), in the export's order.
std::vector<std::string> StatementGroupKeys(uint8_t kind);
// A statement line as a row of the group of Key and Person: its text and both amounts,
// unrounded. Nothing without a group list, or when the group is not registered.
void AddGruppeLinje(const std::string& key, uint8_t person, const std::string& text, TGroupList* groups,
                    const TOpgPar& pair);

// "datakilder/grundlag/" of the module's documents folder (the user's, not the program folder);
// empty when that folder cannot be made.
std::string DatagrundlagMappe();
// "Dan datagrundlag": every group of the customer with sample rows, exported into Folder. A
// failure is shown (the first validation message, or "Datagrundlaget kunne ikke dannes: " and
// the folder or file) and gives false.
bool DanDatagrundlag(const TPRKundeSession& s, const std::string& folder);
