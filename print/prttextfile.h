// The text-file device: plain text lines (the customer list, the import errors, the error
// report) printed through the program's printer, line by line on its canvas with TAB, LF, FF
// and the page bottom handled as a line printer would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TPrtPrinter;

class TPrnTextFile {
public:
  explicit TPrnTextFile(TPrtPrinter& printer);
  ~TPrnTextFile();
  TPrnTextFile(const TPrnTextFile&) = delete;
  TPrnTextFile& operator=(const TPrnTextFile&) = delete;

  // Opening for writing starts the print job; opening for reading gives a file that reads
  // nothing and prints nothing.
  void Rewrite();
  void Reset();
  // Reads nothing.
  bool ReadLn(std::string& line);
  void Write(const std::string& text);
  void WriteLn(const std::string& text = "");
  // Ends the job.
  void Close();
  bool IsOpen() const { return Mode != TMode::Closed; }

  // Where the next text goes, in device pixels.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t FinishX = 0;
  int32_t FinishY = 0;
  int32_t LineHeight = 0;

private:
  enum class TMode { Closed, Reading, Writing };
  void WriteRun(const std::string& run);
  void NewLine();
  void NewPage();
  TPrtPrinter& Printer;
  TMode Mode = TMode::Closed;
};

// Binds a text file to the printer.
std::unique_ptr<TPrnTextFile> AssignTQPrn(TPrtPrinter& printer);
