// Templates and documents left by anybody: a cut zip, a missing part or bad XML in any part is
// refused or read without a crash; a package that was read becomes a document that reads back
// with the variables it was given.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "accounts/printouts/printwordcontrol.h"
#include "platform/officepackage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TOfficePackage p;
  std::string error;
  if (!p.LoadBytes(bytes, error)) {
    if (error.empty() || !p.Parts.empty()) std::abort();
    return 0;
  }
  (void)ReadDocumentVariables(p);
  (void)ReadAttachedTemplate(p);
  (void)MainPartContentType(p);
  const TDocumentVariables vars = {{"merge_file", "/data/hovedfil.csv"}, {"report_elements", "a,b"}};
  if (MakeDocumentFromTemplate(p, "/skabeloner/rapport.dotx", vars, error)) {
    TOfficePackage back;
    if (!back.LoadBytes(p.SaveBytes(), error)) std::abort();
    if (ReadDocumentVariables(back) != vars) std::abort();
    if (ReadAttachedTemplate(back) != "/skabeloner/rapport.dotx") std::abort();
  }
  return 0;
}
