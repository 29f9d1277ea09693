// The spreadsheet output: a workbook of one sheet built cell by cell in memory, written as an
// .xlsx file when it is made visible and then handed to the spreadsheet program. The calls keep
// the bounds of the sheets the program was made for and tell their outcome in LastResult; none
// passes an exception on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/exception.h"

class TPlatformWorkbook;

enum TMSExcelResultType : uint8_t {
  rt_MSExcel_OK = 0,
  rt_MSExcel_CannotConnect = 1,  // no spreadsheet program
  rt_MSExcel_NotConnected = 2,
  rt_MSExcel_RowIndex = 8,
  rt_MSExcel_ColumnIndex = 9,
  rt_MSExcel_Other = 10,  // the file could not be written, or the program not started
};

// Kind 5 a row index, 6 a column index out of bounds.
class EMSExcelException : public Exception {
public:
  EMSExcelException(const std::string& msg, int kind) : Exception(msg), Kind(kind) {}
  int Kind;
};

enum class TExcelWindowState { Normal, Minimised, Maximised };

class TMSExcel {
public:
  static constexpr int MaxRow = 65536;
  static constexpr int MaxColumn = 256;

  TMSExcel();
  ~TMSExcel();
  TMSExcel(const TMSExcel&) = delete;
  TMSExcel& operator=(const TMSExcel&) = delete;

  // Finds the spreadsheet program (when Program is empty: the one the desktop opens workbooks
  // with); with AddWorkbookOnConnect a workbook is begun. Without a program the workbook is still
  // made and written: SetVisible then fails with rt_MSExcel_CannotConnect, naming the file.
  void Connect();
  void Disconnect();
  void AddWorkbook();
  // Row and Column from 1; the value is kept as text in the text format.
  void SetCellValue(int row, int column, const std::string& value);
  void SetColumnWidth(int column, double width);
  void MergeCells(int row1, int column1, int column2, int row2);
  // Visible writes the workbook to FileName and starts the program on it.
  void SetVisible(bool visible, TExcelWindowState state = TExcelWindowState::Normal);

  // Raise EMSExcelException with the bounds' texts.
  static void CheckRow(int row);
  static void CheckColumn(int column);

  bool AddWorkbookOnConnect = true;
  std::string Program;   // the spreadsheet program
  std::string FileName;  // where SetVisible writes the workbook
  std::string Profile;   // the program's profile folder; empty: the module's own
  bool Connected = false;
  bool Visible = false;
  uint8_t LastResult = rt_MSExcel_OK;
  std::string LastMessage;  // the failure's text, empty after success
  // The started program, -1 while none.
  int ProgramPid = -1;
  // The workbook being built; nullptr before AddWorkbook.
  const TPlatformWorkbook* Workbook() const { return Book.get(); }

private:
  void Fail(uint8_t result, const std::string& message);
  bool Ready();
  std::unique_ptr<TPlatformWorkbook> Book;
};
