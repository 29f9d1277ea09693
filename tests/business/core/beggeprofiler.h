// The business module's computation steps are the tax module's run over a session with the
// business profile: a case runs once a profile on a fresh fixture and must give the same figures.
#pragma once

#include <gtest/gtest.h>

#include "data/beregningsprofil.h"
#include "tests/taxcalc/kernetestutil.h"

struct TProfilNavn {
  const TBeregningsProfil* Profil;
  const char* Navn;
};
inline constexpr TProfilNavn kProfiler[] = {{&cSkatteProfil, "tax module"}, {&cVirkProfil, "business module"}};

// Fn runs once a profile, on a fresh Fixture made with that profile.
template <typename Fixture = TKerneFixture, typename F>
void IBeggeProfiler(F fn) {
  for (const TProfilNavn& p : kProfiler) {
    SCOPED_TRACE(p.Navn);
    Fixture f(*p.Profil);
    ASSERT_EQ(&f.Session.Profil(), &f.B->Kunde.Profil());
    fn(f);
  }
}
