// Copy keeping the file date.
#include "taxmodule/shell/filkopi.h"

#include "base/fileutil.h"

bool KopierKundeFil(const std::string& source, const std::string& dest) {
  return CopyFileKeepDate(source, dest, false);
}
