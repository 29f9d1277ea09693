// An RTF text turned into printout sections, over any bytes: every body section after the
// leading gap is one cell under a definition the printout holds, the definitions are one cell
// each, and the same text gives the same sections again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "print/hiprntnt.h"
#include "print/rtftekst.h"

namespace {

std::string Listing(const THiPrintNT& hi) {
  std::string out;
  for (int32_t i = 0; i < hi.SectionDefs.GetCount(); ++i) {
    const auto* d = dynamic_cast<const TSectionDef*>(hi.SectionDefs.GetItem(i));
    if (!d || d->CellCount != 1 || d->Fonts.size() != 1) std::abort();
    out += d->Name + "/" + d->Fonts[0].Name + "/" + std::to_string(d->Fonts[0].GetSize()) + "\n";
  }
  for (int32_t i = 0; i < hi.BodySections.GetCount(); ++i) {
    // The printout's leading gap comes first.
    if (i == 0 && dynamic_cast<const TBlankSection*>(hi.BodySections.GetItem(i))) continue;
    const auto* s = dynamic_cast<const TSection*>(hi.BodySections.GetItem(i));
    if (!s || s->CellTexts.GetCount() != 1 || !hi.FindSectionDef(s->SectionDefName)) std::abort();
    out += s->SectionDefName + "|" + s->CellTexts.GetString(0) + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string rtf(reinterpret_cast<const char*>(data), size);
  const std::unique_ptr<THiPrintNT> a = PrintRTFText(rtf);
  const std::unique_ptr<THiPrintNT> b = PrintRTFText(rtf);
  if (!a || !b || Listing(*a) != Listing(*b)) std::abort();
  if (a->PageHeaderSections.GetCount() || a->PageFooterSections.GetCount()) std::abort();
  return 0;
}
