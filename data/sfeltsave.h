// The record of an amount field without lines put in one piece, for the savers of field lists
// (an amount field's own save and a list's).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/strmdsk.h"
#include "data/sfeltobj.h"

// The record of an amount without lines, as its SaveInto writes it: its class id, the empty list
// of lines (its id and count), the amount.
#pragma pack(push, 1)
struct TTomVaerdi {
  uint16_t Id = cIdSpcFelt;
  uint16_t LinjerId = 105;
  int16_t Linjer = 0;
  double Amount = 0;
};
#pragma pack(pop)
static_assert(sizeof(TTomVaerdi) == 14);

// A field of the class itself whose four values have no lines, as nearly every field is: its
// record (the class id, the number as a short string, the four values) in one piece; false, and
// nothing put, for any other. (A value is of its final class: its record without lines is the
// one SaveInto puts.)
static_assert(std::is_final_v<TSSpcFeltObj>);
inline bool PutTomtFelt(TStrmSaveBytes& b, const TSDoubFeltObj& f) {
  if (&typeid(f) != &typeid(TSDoubFeltObj)) return false;
  const TSSpcFeltObj& v11 = *f.Values[0][0];
  const TSSpcFeltObj& v12 = *f.Values[0][1];
  const TSSpcFeltObj& v21 = *f.Values[1][0];
  const TSSpcFeltObj& v22 = *f.Values[1][1];
  if (!v11.Lines.IsEmpty() || !v12.Lines.IsEmpty() || !v21.Lines.IsEmpty() || !v22.Lines.IsEmpty()) return false;
  const std::string& nr = f.FeltNr.GetBytes();
  const std::size_t n = std::min<std::size_t>(nr.size(), 255);
  uint8_t* p = b.Take(2 + 2 + 1 + n + 4 * sizeof(TTomVaerdi));
  const uint16_t ids[2] = {cIdDoubFelt, 107};
  std::memcpy(p, ids, sizeof ids);
  p[4] = static_cast<uint8_t>(n);
  // (a number of four characters, as nearly all are, in one move)
  if (n == 4) std::memcpy(p + 5, nr.data(), 4);
  else std::memcpy(p + 5, nr.data(), n);
  p += 5 + n;
  // Each value: the six bytes before its amount (written as a word whose last two bytes the
  // amount then covers), and the amount.
  const TTomVaerdi tom;
  uint64_t foer = 0;
  std::memcpy(&foer, &tom, sizeof foer);
  const auto put = [&](const TSSpcFeltObj& v, std::size_t i) {
    uint8_t* at = p + i * sizeof(TTomVaerdi);
    std::memcpy(at, &foer, sizeof foer);
    std::memcpy(at + offsetof(TTomVaerdi, Amount), &v.Amount, sizeof v.Amount);
  };
  put(v11, 0);
  put(v12, 1);
  put(v21, 2);
  put(v22, 3);
  return true;
}
