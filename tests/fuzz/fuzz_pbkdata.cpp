// The municipality and postcode reader on arbitrary bytes: it either reads them or raises its
// error; every lookup on what it read must then be safe.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/postbykomlink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TPostByKomLink link;
  link.SetAppYear(2009);
  try {
    link.ActivateFromBuffer(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml");
  } catch (const Exception&) {
    return 0;
  }
  for (int32_t i = 0; i < link.PostList().GetCount(); ++i) {
    const auto* p = static_cast<const TPostNrByNavnObj*>(link.PostList().GetItem(i));
    link.GetPostNr(link.GetByNavn(p->PostNr));
  }
  for (int32_t i = 0; i < link.NoList().GetCount(); ++i) {
    const auto* k = static_cast<const TKomObj*>(link.NoList().GetItem(i));
    link.GetKommuneNr(link.GetKommuneNavn(k->KomNr));
    link.GetKomSkiftFra(k->KomNr);
    link.GetKomSkiftTil(k->KomNr);
    try {
      link.GetSatser(k->KomNr, 2009);
    } catch (const Exception&) {
    }
  }
  TPostByKomLink copy;
  copy.Assign(link);
  return 0;
}
