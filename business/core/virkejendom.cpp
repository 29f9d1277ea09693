#include "business/core/virkejendom.h"

#include <cstring>
#include <type_traits>
#include <string>

namespace {

TVirkEjendom& Ejd(TVirkSession& s, int virk, int n) { return s.Virk(virk).Ejendom[n - 1]; }

}  // namespace

void ClearProperty(TVirkSession& s, int virk, int n) {
  TVirkEjendom& e = Ejd(s, virk, n);
  std::memset(&e, 0, sizeof e);
  e.KorrValgPrimo = 1;
  e.KorrValgTidl = 1;
}

void DeleteProperty(TVirkSession& s, int virk, int n) {
  TVirkRecord& v = s.Virk(virk);
  for (int i = n; i < cMaxEjendomme; ++i) v.Ejendom[i - 1] = v.Ejendom[i];
  ClearProperty(s, virk, cMaxEjendomme);
}

bool IsPropertyUsed(const TVirkSession& s, int virk, int n) {
  const TVirkEjendom& e = s.Virk(virk).Ejendom[n - 1];
  const std::string navn = e.EjdNavn.Get();
  if (navn.find_first_not_of(' ') != std::string::npos) return true;
  // By index: a range loop would bind a reference to the packed record's unaligned array.
  for (std::size_t i = 0; i < std::extent_v<decltype(e.Beloeb)>; ++i)
    if (e.Beloeb[i] != 0) return true;
  return false;
}

int PropertyCount(const TVirkSession& s, int virk) {
  for (int n = cMaxEjendomme; n > 1; --n)
    if (IsPropertyUsed(s, virk, n)) return n;
  return 1;
}

bool FindNextUsedProperty(const TVirkSession& s, int& virk, int& ejendom, int person) {
  int fra = ejendom;
  for (int i = virk; i <= s.Data().AntalVirk; ++i, fra = 1) {
    if (i < 1 || s.Virk(i).DriftPerson != person) continue;
    for (int n = fra < 1 ? 1 : fra; n <= cMaxEjendomme; ++n)
      if (IsPropertyUsed(s, i, n)) {
        virk = i;
        ejendom = n;
        return true;
      }
  }
  return false;
}

bool HarBrugteEjendomme(const TVirkSession& s, int person) {
  int virk = 1, ejendom = 1;
  return FindNextUsedProperty(s, virk, ejendom, person);
}

bool IsVSOTidligereAnvendt(const TVirkSession& s, int person) {
  const TVirkPersonRec& p = s.Person(person);
  return p.OrdningSidsteAar != cOrdningVSO && p.VSOAnvendtTidligere == 1;
}

bool IsTotaltAfstaaet(const TVirkRecord& v) { return v.Afstaaet != 0 && v.AfstaaetAndel == 100; }

std::array<TKorrKolonne, 3> BeregnKorrKolonner(const TVirkEjendom& e, int art) {
  // A copy: the packed record's amounts sit unaligned, a pointer to them may not be read through.
  double b[std::extent_v<decltype(e.Beloeb)>];
  std::memcpy(b, e.Beloeb, sizeof b);
  std::array<TKorrKolonne, 3> k{};
  const bool ultimo = art == cKorrUltimo;
  TKorrKolonne& alm = k[0];
  TKorrKolonne& kontant = k[1];
  if (art == cKorrTidligere) {
    alm[0] = b[ejdVurderingPrimo];
    alm[5] = b[ejdFormuevaerdiPrimo];
    TKorrKolonne& tidl = k[2];
    tidl[4] = b[ejdVaerdiTidlVSO];
    tidl[5] = b[ejdFormuevaerdiPrimo];
  } else {
    alm[0] = b[ejdVurdering1986];
    alm[2] = b[ejdOmbygningTilSidsteAar] + (ultimo ? b[ejdOmbygningIAar] : 0);
    alm[5] = b[ultimo ? ejdFormuevaerdiUltimo : ejdFormuevaerdiPrimo];
  }
  kontant[1] = b[ejdKontantAnskaffelsessum];
  kontant[2] = b[ejdOmbygningFoer1986] + b[ejdOmbygningTilSidsteAar] + (ultimo ? b[ejdOmbygningIAar] : 0);
  kontant[3] = b[ejdAfgangSidsteAar] + (ultimo ? b[ejdAfgangIAar] : 0);
  kontant[5] = b[ultimo ? ejdFormuevaerdiUltimo : ejdFormuevaerdiPrimo];
  for (int c = 0; c < 2; ++c) k[c][4] = k[c][0] + k[c][1] + k[c][2] - k[c][3];
  for (TKorrKolonne& c : k) c[6] = c[4] - c[5];
  return k;
}

TKorrEjdForloeb::TKorrEjdForloeb(TVirkSession& s, int virk, int person, int art, bool kunVirk)
    : Person(person), Art(art), KunVirk(kunVirk), S(s) {
  int v = virk, e = 1;
  if (FindNextUsedProperty(s, v, e, person)) {
    Virk = v;
    Ejendom = e;
  }
}

int TKorrEjdForloeb::ForvalgtPrincip() const {
  const TVirkEjendom& e = Ejd();
  if (Art == cKorrTidligere) return e.KorrValgTidl == 1 ? cPrincipAlmVurdering : cPrincipKontantAnskSum;
  if (Art == cKorrUltimo && IsTotaltAfstaaet(VirkRec())) return cPrincipTotalAfstaaet;
  return e.KorrValgPrimo == 1 ? cPrincipAlmVurdering : cPrincipKontantAnskSum;
}

bool TKorrEjdForloeb::NextProperty(int& virk, int& ejendom) const {
  int v = Virk, e = Ejendom + 1;
  if (!FindNextUsedProperty(S, v, e, Person) || (KunVirk && v != Virk)) return false;
  virk = v;
  ejendom = e;
  return true;
}

bool TKorrEjdForloeb::HasNext() const {
  int v = 0, e = 0;
  return NextProperty(v, e);
}

int TKorrEjdForloeb::Kolonne(int princip) const {
  const TVirkEjendom& e = Ejd();
  switch (Art) {
    case cKorrPrimo: return princip == cPrincipAlmVurdering ? 0 : 1;
    case cKorrUltimo:
      if (IsTotaltAfstaaet(VirkRec()) && princip == cPrincipTotalAfstaaet) return -1;
      return e.KorrValgPrimo == 1 ? 0 : 1;
    default:
      if (IsVSOTidligereAnvendt(S, Person)) return 2;
      return princip == cPrincipAlmVurdering ? 0 : 1;
  }
}

void TKorrEjdForloeb::GetData(int princip) {
  TVirkEjendom& e = S.Virk(Virk).Ejendom[Ejendom - 1];
  const int kolonne = Kolonne(princip);
  if (Art == cKorrPrimo) e.KorrValgPrimo = static_cast<uint8_t>(kolonne + 1);
  else if (Art == cKorrTidligere && kolonne != 2) e.KorrValgTidl = static_cast<uint8_t>(kolonne + 1);
  if (kolonne < 0) return;
  Total += Kolonner()[kolonne][6];
}

std::vector<std::pair<int, int>> TKorrEjdForloeb::AutoEjendomme() const {
  std::vector<std::pair<int, int>> r;
  for (int n = Ejendom; n <= cMaxEjendomme; ++n) r.emplace_back(Virk, n);
  if (KunVirk) return r;
  for (int v = Virk + 1; v <= S.Data().AntalVirk; ++v)
    if (S.Virk(v).DriftPerson == Person)
      for (int n = 1; n <= cMaxEjendomme; ++n) r.emplace_back(v, n);
  return r;
}

std::vector<std::pair<int, int>> TKorrEjdForloeb::NulVurderinger(int princip, bool alle) const {
  std::vector<std::pair<int, int>> r;
  TKorrEjdForloeb f = *this;
  for (const auto& [virk, ejendom] : alle ? AutoEjendomme() : std::vector<std::pair<int, int>>{{Virk, Ejendom}}) {
    f.Virk = virk;
    f.Ejendom = ejendom;
    if (!IsPropertyUsed(S, virk, ejendom) || f.Kolonne(princip) != 0) continue;
    const TKorrKolonne k = f.Kolonner()[0];
    if (k[0] == 0 && k[5] != 0) r.emplace_back(virk, ejendom);
  }
  return r;
}

bool TKorrEjdForloeb::Next() {
  return NextProperty(Virk, Ejendom);
}

void TKorrEjdForloeb::AutoKorrektion(int princip) {
  AutoDone = true;
  for (const auto& [virk, ejendom] : AutoEjendomme()) {
    Virk = virk;
    Ejendom = ejendom;
    GetData(princip);
  }
}
