#include "business/core/vsoindregler.h"

#include <algorithm>
#include <initializer_list>

#include "business/core/virkrec.h"

namespace {

bool In(int textNr, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), textNr) != list.end();
}

// The rules both windows share, from the person's scheme last year and the area's deposit
// account; Bevaegelser opens the deposit and withdrawal rows.
bool FaellesRowOpen(const TVirkPersonRec& p, const TVsoBlok& omraade, bool bevaegelser, int textNr) {
  const bool vsoSidsteAar = p.OrdningSidsteAar == cOrdningVSO;
  if (In(textNr, {204, 205, 217})) return vsoSidsteAar;
  if (textNr == 219) return !vsoSidsteAar;
  if (textNr == 221) return p.OrdningSidsteAar == cOrdningKAO;
  if (textNr == 223) return !vsoSidsteAar && omraade.V[vsoIndskudskontoPrimo] < 0;
  if (In(textNr, {231, 233, 235})) return bevaegelser;
  return In(textNr, {203, 207, 208, 209, 213, 215, 242, 243, 244, 246, 249});
}

}  // namespace

bool VSOIndRowOpen(const TVirkSession& s, int person, int textNr) {
  const TVirkPersonRec& p = s.Person(person);
  if (p.VSOSpecificeret) return false;
  if (textNr == 250) return p.AntalVirksomheder != 1 && HasDeltEjerskab(s, person);
  // Closed when every business is schedule-based with movements, and when there is none.
  return FaellesRowOpen(p, p.VSOOplysninger, !IsSkemaBevaegelserAngivet(s, person), textNr);
}

bool UnderVSOIndRowOpen(const TVirkSession& s, int person, int virk, int textNr) {
  const TVirkPersonRec& p = s.Person(person);
  const TVirkRecord& v = s.Virk(virk);
  if (textNr == 248) return p.AntalVirksomheder != 1;
  return FaellesRowOpen(p, v.VirkVSOOplysninger, !HarSkemaBevaegelser(v), textNr);
}
