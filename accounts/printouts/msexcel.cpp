#include "accounts/printouts/msexcel.h"

#include <algorithm>
#include <cstdio>

#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/prdokumenter.h"
#include "accounts/printouts/kontorvagt.h"
#include "platform/officeprogram.h"
#include "platform/workbook.h"

namespace {

std::string BoundsText(const char* what, int index, int max) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s index out of bounds.\n\r%s index = %d.\n\rMinimum: %d, maximum: %d.", what, what,
                index, 1, max);
  return buf;
}

}  // namespace

TMSExcel::TMSExcel() = default;
TMSExcel::~TMSExcel() = default;

void TMSExcel::CheckRow(int row) {
  if (row < 1 || row > MaxRow) throw EMSExcelException(BoundsText("Row", row, MaxRow), 5);
}

void TMSExcel::CheckColumn(int column) {
  if (column < 1 || column > MaxColumn) throw EMSExcelException(BoundsText("Column", column, MaxColumn), 6);
}

void TMSExcel::Fail(uint8_t result, const std::string& message) {
  LastResult = result;
  LastMessage = message;
}

bool TMSExcel::Ready() {
  LastResult = rt_MSExcel_OK;
  LastMessage.clear();
  if (!Connected) {
    Fail(rt_MSExcel_NotConnected, "Der er ingen forbindelse til regnearksprogrammet");
    return false;
  }
  return true;
}

void TMSExcel::Connect() {
  LastResult = rt_MSExcel_OK;
  LastMessage.clear();
  if (Program.empty()) FindExcel(Program);
  Visible = false;
  Connected = true;
  if (AddWorkbookOnConnect) AddWorkbook();
}

void TMSExcel::Disconnect() {
  Book.reset();
  Connected = false;
}

void TMSExcel::AddWorkbook() {
  if (!Ready()) return;
  Book = std::make_unique<TPlatformWorkbook>();
}

void TMSExcel::SetCellValue(int row, int column, const std::string& value) {
  if (!Ready()) return;
  try {
    CheckRow(row);
    CheckColumn(column);
    if (Book) Book->SetText(row - 1, column - 1, value);
  } catch (const EMSExcelException& e) {
    Fail(e.Kind == 5 ? rt_MSExcel_RowIndex : rt_MSExcel_ColumnIndex, e.what());
  }
}

void TMSExcel::SetColumnWidth(int column, double width) {
  if (!Ready()) return;
  try {
    CheckColumn(column);
    if (Book) Book->SetColumnWidth(column - 1, width);
  } catch (const EMSExcelException& e) {
    Fail(rt_MSExcel_ColumnIndex, e.what());
  }
}

void TMSExcel::MergeCells(int row1, int column1, int column2, int row2) {
  if (!Ready()) return;
  try {
    CheckRow(row1);
    CheckRow(row2);
    CheckColumn(column1);
    CheckColumn(column2);
    if (Book) Book->Merge(std::min(row1, row2) - 1, std::min(column1, column2) - 1, std::max(row1, row2) - 1,
                          std::max(column1, column2) - 1);
  } catch (const EMSExcelException& e) {
    Fail(e.Kind == 5 ? rt_MSExcel_RowIndex : rt_MSExcel_ColumnIndex, e.what());
  }
}

void TMSExcel::SetVisible(bool visible, TExcelWindowState) {
  if (!Ready()) return;
  Visible = visible;
  if (!visible || !Book) return;
  std::string error;
  if (FileName.empty() || !Book->Save(FileName, error)) {
    Fail(rt_MSExcel_Other, FileName.empty() ? "Regnearket har intet filnavn" : error);
    return;
  }
  if (Program.empty()) {
    Fail(rt_MSExcel_CannotConnect, "Der er intet regnearksprogram at vise regnearket i; regnearket er gemt i \"" +
                                       FileName + "\"");
    return;
  }
  int err = 0;
  const std::string profile = Profile.empty() ? PROfficeProfileFolder() : Profile;
  ProgramPid = PlatformOfficeOpen(Program, FileName, profile, false, &err);
  if (ProgramPid > 0) {
    // The program outlives the sheet's output; its end is collected by the watch.
    WatchOfficeProgram(ProgramPid, FileName,
                       OfficeEndedNotice("Regnearksprogrammet", "regnearket", FileName) +
                           " Regnearket er gemt og kan åbnes derfra.");
  } else {
    Fail(rt_MSExcel_Other, (OfficeProgramShowsWindows(Program) ? "Regnearksprogrammet \"" + Program + "\" kunne ikke startes"
                                                                : OfficeNoWindowsReason()) +
                               "; regnearket er gemt i \"" + FileName + "\"");
  }
}
