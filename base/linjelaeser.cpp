#include "base/linjelaeser.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"

TLinjeLaeser::TLinjeLaeser(const std::string& fileName) {
  std::string found;
  if (!FindPathNoCase(fileName, found)) return;
  // A FIFO or a device would hang the open or never end: only a file is read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(found, ec)) return;
  auto f = std::make_unique<std::ifstream>(found, std::ios::binary);
  if (!f->is_open()) return;
  Own = std::move(f);
  In = Own.get();
}

bool TLinjeLaeser::ReadLine(std::string& line) {
  line.clear();
  Raa.clear();
  if (!In || In->eof()) return false;
  std::getline(*In, Raa, '\n');
  if (In->bad()) throw EInOutError(EIO);
  // getline sets failbit only when it read nothing at all before the end.
  if (In->fail() && Raa.empty()) return false;
  if (!Raa.empty() && Raa.back() == '\r') Raa.pop_back();
  ++Linje;
  line = Cp1252ToUtf8(Raa);
  return true;
}
