// The persons a conversion of an earlier year works on.
#include "konv/glaaradgang.h"

namespace glaar {

std::pair<bool, bool> AfdoedPar(uint8_t afdoedKode) {
  return {afdoedKode == 2 || afdoedKode == 4, afdoedKode == 3 || afdoedKode == 4};
}

TPersonInterval LevendePersoner(bool afdoed1, bool afdoed2) {
  return {afdoed1 ? 2 : 1, afdoed2 ? 1 : 2};
}

}  // namespace glaar
