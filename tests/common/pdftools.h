// Test helpers around the PDF tools (poppler-utils): run a command and read what it printed,
// and the page count, fonts and text of a PDF file.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

// The command's standard output; Status gets its exit status.
inline std::string RunCommand(const std::string& cmd, int* status = nullptr) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  const int rc = pclose(p);
  if (status) *status = rc;
  return out;
}

inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline int PdfPageCount(const std::string& pdf) {
  const std::string info = RunCommand("pdfinfo " + ShellQuote(pdf) + " 2>/dev/null");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// One entry of the document information ("Title", "Creator"), trimmed; empty when none.
inline std::string PdfInfo(const std::string& pdf, const std::string& key) {
  const std::string info = RunCommand("pdfinfo " + ShellQuote(pdf) + " 2>/dev/null");
  const size_t at = info.find("\n" + key + ":");
  const size_t start = at == std::string::npos ? info.rfind(key + ":", 0) : at + 1;
  if (start == std::string::npos) return {};
  size_t b = start + key.size() + 1;
  const size_t e = info.find('\n', b);
  while (b < info.size() && info[b] == ' ') ++b;
  return info.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

inline std::string PdfFonts(const std::string& pdf) { return RunCommand("pdffonts " + ShellQuote(pdf) + " 2>/dev/null"); }

// The text of one page (1-based), or of all pages with page 0.
inline std::string PdfText(const std::string& pdf, int page = 0) {
  const std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return RunCommand("pdftotext -enc UTF-8 -layout" + range + " " + ShellQuote(pdf) + " - 2>/dev/null");
}

// With KV_SCREENSHOTS set, the PDF and its pages as PNG go there.
inline void SavePdfScreenshots(const std::string& pdf, const std::string& name) {
  const char* dir = std::getenv("KV_SCREENSHOTS");
  if (!dir || !*dir) return;
  const std::string d = ShellQuote(dir);
  RunCommand("mkdir -p " + d + " && cp " + ShellQuote(pdf) + " " + ShellQuote(std::string(dir) + "/" + name + ".pdf") +
             " && pdftoppm -r 60 -png " + ShellQuote(pdf) + " " + ShellQuote(std::string(dir) + "/" + name));
}
