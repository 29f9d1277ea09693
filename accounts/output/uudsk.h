// The SK annex "Selvangivelse": per field number of the tax return, the amounts the accounts
// send to the return and the tax computation for person 1 and person 2, under the return's
// headings, shown as a folding table and printed with the annex layouts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/objbase.h"
#include "accounts/output/utabelrapport.h"
#include "kit/widgets/entrygrid.h"

class QWidget;
class TOvcTable;
class TPRKundeSession;
class TPrtPrinter;
class TSkemaS10Obj;
class TTableHandler;
struct TSkOverfoerRec;

namespace uUdSK {

// One heading of the annex: kind 0 the column heading, 1 a heading, 2 a sub-heading.
class TOverskriftObj : public TObjBase {
public:
  const char* ClassName() const override { return "TOverskriftObj"; }
  uint8_t Kind = 1;
  std::string Text;
};

// One field number with its text and the amounts of person 1 and 2 (0 outside the range).
class TSKLineObj : public TObjBase {
public:
  const char* ClassName() const override { return "TSKLineObj"; }
  uint16_t SKNr = 0;
  std::string Text;
  std::array<double, 2> Amounts{};
};

}  // namespace uUdSK

class TResult1Exception : public Exception {
public:
  using Exception::Exception;
};

using TSKLineList = std::vector<std::unique_ptr<TObjBase>>;

void AddHeading(TSKLineList& list, uint8_t kind, const std::string& text);
// A line when any amount of the persons FromPerson..ToPerson is other than 0; whether it added.
bool AddSKLineIfAny(const std::array<double, 2>& amounts, uint8_t fromPerson, uint8_t toPerson,
                    const TSkemaS10Obj& skema, uint16_t skNr, TSKLineList& list);
// The annex's headings and lines of the transfer record for the persons First..Last, the empty
// headings removed. The field numbers come from the block of a person in the range.
TSKLineList BuildSKAnnexLines(const TSkOverfoerRec& rec, uint8_t first, uint8_t last, const TSkemaS10Obj& skema);
// Trailing headings, sub-headings directly before a heading, and headings directly before
// another heading go, until none is left.
void RemoveEmptyHeadings(TSKLineList& list);

class TfUdSK : public TfTabelRapport {
  Q_OBJECT
public:
  // Printer: the program's printer object, a PDF one in tests. SettingsFolder holds the header
  // and footer definitions (with or without its trailing "/").
  TfUdSK(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder);
  ~TfUdSK() override;

  void ShowPerson1Column(bool show);
  void ShowPerson2Column(bool show);
  void FillTable(TSKLineList lines);

  TEntryGrid Grid{1, 4, 1};
  TOvcTable* ResultTable = nullptr;
  TTableHandler* TableHandler = nullptr;
  TSKLineList Lines;
  bool Person1Shown = true;
  bool Person2Shown = true;

protected:
  void FormCreate() override;
  void FormShow() override;
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
  void GenerateTables(THiPrintNT& hiPrint) const override;
  void AddLayouts(THiPrintNT& hiPrint, bool grafik) const override;
  std::vector<std::string> ColumnHeadings() const override;
  bool IsOpenInstance() const override;
};

// The open annex window; null while none is open.
extern TfUdSK* fUdSK;

// Builds the annex from the open customer's accounts and shows it; false, after saying so, when
// there is nothing to show.
bool ShowSKAnnex(TPRKundeSession& session, const std::string& settingsFolder, QWidget* owner);
// The same on a record already filled, for the printer given.
bool ShowSKAnnex(TPRKundeSession& session, const TSkOverfoerRec& rec, TPrtPrinter& printer,
                 const std::string& settingsFolder, QWidget* owner);

// "Selvangivelse" in the window registry.
void RegisterSKAnnex();
