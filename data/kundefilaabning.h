// One open of a customer file: while it stands, a load of a block of FileName (the same spelling)
// takes the block the open's check read whole, and the header the check read, instead of opening
// the file again, so that the open reads the file once, through one descriptor, and every block it
// loads comes from the file whose identity it noted. A write of the file here ends it early.
#pragma once

#include <string>
#include <vector>

#include "platform/fileident.h"

class TKundeFilAabning {
public:
  explicit TKundeFilAabning(const std::string& fileName);
  ~TKundeFilAabning();
  TKundeFilAabning(const TKundeFilAabning&) = delete;
  TKundeFilAabning& operator=(const TKundeFilAabning&) = delete;
  // The open's check of FileName read the file Id, whose header user string is Header and whose
  // blocks are Names.
  static void Kontrolleret(const std::string& fileName, const TFileIdentity& id, const std::string& header,
                           std::vector<std::string> names);
};
