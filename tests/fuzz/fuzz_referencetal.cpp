// The reader of the reference figures over any bytes: load, look up, write back. Only the
// system's own errors may come out.
#include <cstdint>
#include <string>

#include "base/exception.h"
#include "taxcalc/trials/referencetal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TReferenceStore s;
  s.InitReferenceStore();
  try {
    s.LoadReferenceText(std::string(reinterpret_cast<const char*>(data), size));
    for (const char* k : {"IndkomstZedi_1", "TraekPct_2", " ", "", "=", "\xC6\xD8"}) {
      std::string v;
      s.GetReferenceValue(k, v, 255);
      s.GetReferenceInt(k, 0);
    }
    s.SetReferenceInt("TopZedi_1", -1);
    s.ReferenceText();
  } catch (const Exception&) {
  }
  s.DoneReferenceStore();
  return 0;
}
