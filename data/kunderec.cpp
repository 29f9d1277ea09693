// Field places of the tax record reached by number.
#include "data/kunderec.h"

#include <string>

uint32_t TIndRec::Sted(std::string_view nr, TFeltArt art) {
  auto s = FindFeltSted(nr);
  if (!s || s->Art != art) throw ERangeError("Felt " + std::string(nr) + " har ingen plads af den art i RecInd");
  return s->Ofs;
}

TBytePlads& TIndRec::Bytes(std::string_view nr) {
  auto s = FindFeltSted(nr);
  if (!s || !(s->Art == TFeltArt::Flag || s->Art == TFeltArt::Toggle || s->Art == TFeltArt::Byte))
    throw ERangeError("Felt " + std::string(nr) + " har ingen byteplads i RecInd");
  return Bytes(s->Ofs);
}
