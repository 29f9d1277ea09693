// Moving one person's rates into the other person's place.
#include "taxcalc/kernel/personsatser.h"

#include <string>

#include "base/exception.h"

void TPersonSatser::FlytPerson(int fra, int til, const TPersonSatser& kilde) {
  if (fra < 1 || fra > 2 || til < 1 || til > 2)
    throw ERangeError("Satser: person uden for 1..2: " + std::to_string(fra) + ", " + std::to_string(til));
  const double* k = reinterpret_cast<const double*>(&kilde);
  double* m = reinterpret_cast<double*>(this);
  for (std::size_t i = 0; i < sizeof(TPersonSatser) / sizeof(double); i += 2) m[i + til - 1] = k[i + fra - 1];
}
