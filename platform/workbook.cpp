#include "platform/workbook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/atomicfile.h"
#include "platform/folders.h"

namespace {

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the workbook into Work; false with Error.
bool Build(const TPlatformWorkbook& wb, const std::string& work, const std::string& tmpdir, std::string& error) {
  lxw_workbook_options options{};
  std::string dir = tmpdir;
  options.tmpdir = dir.data();
  lxw_workbook* book = workbook_new_opt(work.c_str(), &options);
  if (!book) {
    error = "Regnearket kunne ikke oprettes";
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  lxw_format* text = workbook_add_format(book);
  if (!sheet || !text) {
    workbook_close(book);
    error = "Regnearket kunne ikke oprettes";
    return false;
  }
  // The built-in text format "@".
  format_set_num_format_index(text, 49);
  lxw_error rc = LXW_NO_ERROR;
  for (const auto& [col, width] : wb.Widths)
    if (rc == LXW_NO_ERROR)
      rc = worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
  for (const auto& m : wb.Merges) {
    if (rc != LXW_NO_ERROR) break;
    const auto first = wb.Cells.find({m[0], m[1]});
    rc = worksheet_merge_range(sheet, static_cast<lxw_row_t>(m[0]), static_cast<lxw_col_t>(m[1]),
                               static_cast<lxw_row_t>(m[2]), static_cast<lxw_col_t>(m[3]),
                               first == wb.Cells.end() ? "" : first->second.c_str(), text);
  }
  for (const auto& [at, value] : wb.Cells)
    if (rc == LXW_NO_ERROR)
      rc = worksheet_write_string(sheet, static_cast<lxw_row_t>(at.first), static_cast<lxw_col_t>(at.second),
                                  value.c_str(), text);
  const lxw_error closed = workbook_close(book);
  if (rc == LXW_NO_ERROR) rc = closed;
  if (rc != LXW_NO_ERROR) {
    error = std::string("Regnearket kunne ikke skrives: ") + lxw_strerror(rc);
    return false;
  }
  return true;
}

}  // namespace

bool TPlatformWorkbook::Save(const std::string& file, std::string& error) const {
  const std::string tmpdir = PlatformTempFolder();
  if (tmpdir.empty()) {
    error = "Der er ingen midlertidig mappe til regnearket";
    return false;
  }
  const std::string work = PlatformTempFileName("xls");
  if (work.empty()) {
    error = "Der er ingen midlertidig fil til regnearket";
    return false;
  }
  const bool built = Build(*this, work, tmpdir, error);
  const std::string bytes = built ? ReadAll(work) : std::string();
  std::remove(work.c_str());
  if (!built) return false;
  if (bytes.empty()) {
    error = "Regnearket kunne ikke skrives";
    return false;
  }
  int err = 0;
  if (!AtomicWriteFile(file, bytes, &err)) {
    error = "Filen \"" + file + "\" kunne ikke skrives: " + std::strerror(err);
    return false;
  }
  return true;
}
