// The properties of the businesses (three per business) and the correction to properties that
// the business tax scheme needs: the value by the chosen principle minus the wealth value.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "business/core/virksession.h"

// The amounts of a property in their order.
enum : int {
  ejdKontantAnskaffelsessum = 0, ejdOmbygningFoer1986, ejdOmbygningTilSidsteAar, ejdOmbygningIAar,
  ejdAfgangSidsteAar, ejdAfgangIAar, ejdVurdering1986, ejdVurderingPrimo, ejdFormuevaerdiPrimo,
  ejdFormuevaerdiUltimo, ejdVaerdiTidlVSO, ejdAntalBeloeb
};

inline constexpr int cMaxEjendomme = 3;

// Property N (1..3) of business Virk.
void ClearProperty(TVirkSession& s, int virk, int n);
// The properties after N move down one place; the last is cleared.
void DeleteProperty(TVirkSession& s, int virk, int n);
bool IsPropertyUsed(const TVirkSession& s, int virk, int n);
// The highest used property of the business, at least 1.
int PropertyCount(const TVirkSession& s, int virk);
// From (Virk, Ejendom) on, the first used property of a business the person runs (later
// businesses from property 1); unchanged and false when there is none.
bool FindNextUsedProperty(const TVirkSession& s, int& virk, int& ejendom, int person);
// Some business of the person has a property in use.
bool HarBrugteEjendomme(const TVirkSession& s, int person);

// The person did not use the scheme last year but did in the four-year period before.
bool IsVSOTidligereAnvendt(const TVirkSession& s, int person);
// The business is disposed of by 100 percent.
bool IsTotaltAfstaaet(const TVirkRecord& v);

// The correction kinds: start of the year, end of the year, against the value at an earlier use.
enum : int { cKorrPrimo = 1, cKorrUltimo = 2, cKorrTidligere = 3 };
// The principles: 18th general valuation, cash acquisition sum, disposed of in full.
enum : int { cPrincipAlmVurdering = 1, cPrincipKontantAnskSum = 2, cPrincipTotalAfstaaet = 3 };

// Per principle column (valuation, cash acquisition, earlier value) the dialog's rows 2-8; [6]
// is the property's correction by that principle.
using TKorrKolonne = std::array<double, 7>;
std::array<TKorrKolonne, 3> BeregnKorrKolonner(const TVirkEjendom& e, int art);

// The walk through a person's properties: each accepted property adds its correction.
class TKorrEjdForloeb {
public:
  // KunVirk: only business Virk is stepped through (the per-business form).
  TKorrEjdForloeb(TVirkSession& s, int virk, int person, int art, bool kunVirk);

  int Virk = 1, Ejendom = 1;
  double Total = 0;
  bool AutoDone = false;
  const int Person, Art;
  const bool KunVirk;

  const TVirkSession& Session() const { return S; }
  const TVirkRecord& VirkRec() const { return S.Virk(Virk); }
  const TVirkEjendom& Ejd() const { return S.Virk(Virk).Ejendom[Ejendom - 1]; }
  std::array<TKorrKolonne, 3> Kolonner() const { return BeregnKorrKolonner(Ejd(), Art); }
  // The principle the dialog shows checked for the current property.
  int ForvalgtPrincip() const;
  bool NextProperty(int& virk, int& ejendom) const;
  bool HasNext() const;
  // The column (0 valuation, 1 cash acquisition, 2 earlier value) whose correction the current
  // property gives by Princip; -1 when it adds nothing.
  int Kolonne(int princip) const;
  // Accepts the current property by Princip: its correction is added to Total.
  void GetData(int princip);
  // The used properties that accepting by Princip (the current one, or with Alle every one the
  // automatic correction takes) corrects by a valuation of 0 against a wealth value, as
  // (business, property).
  std::vector<std::pair<int, int>> NulVurderinger(int princip, bool alle) const;
  // Moves to the next property; false, staying, when there is none.
  bool Next();
  // Accepts every remaining property by Princip.
  void AutoKorrektion(int princip);
  // The properties the automatic correction takes from the current one, in its order.
  std::vector<std::pair<int, int>> AutoEjendomme() const;

private:
  TVirkSession& S;
};
