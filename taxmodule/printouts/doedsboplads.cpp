// The place tables of the estate printouts.
#include "taxmodule/printouts/doedsboplads.h"

#include <string>

#include "base/exception.h"

namespace {

template <class T>
struct TPlads {
  int Nr;
  double T::*Felt;
};

[[noreturn]] void Udenfor(const char* post, int n) {
  throw ERangeError(std::string(post) + ": ingen plads " + std::to_string(n));
}

template <class T, std::size_t N>
const TPlads<T>* Find(const TPlads<T> (&tabel)[N], int n) {
  for (const TPlads<T>& p : tabel)
    if (p.Nr == n) return &p;
  return nullptr;
}

template <class T, std::size_t N>
double Hent(const TPlads<T> (&tabel)[N], const T& r, int n, const char* post) {
  const TPlads<T>* p = Find(tabel, n);
  if (!p) Udenfor(post, n);
  return r.*(p->Felt);
}

using I = TBoIndkomst;
const TPlads<I> kIndkomst[] = {
    {1, &I::Felt25103}, {2, &I::Felt25102OverGraense}, {3, &I::Felt25106}, {4, &I::Felt25105OverGraense},
    {5, &I::Felt25109}, {6, &I::Felt25124}, {7, &I::Felt25125}, {8, &I::Felt25127}, {10, &I::Felt25154},
    {12, &I::Felt25687}, {13, &I::Felt25688}, {15, &I::Felt25301}, {16, &I::IndkomstIPeriode},
    {17, &I::Felt25214}, {19, &I::Felt25228}, {20, &I::Felt25303}, {21, &I::FradragIPeriode},
    {22, &I::Felt25307}, {23, &I::Felt25308}, {24, &I::BoNetto}, {25, &I::BoNettoPeriode}};

using A = TBoAktieindkomst;
const TPlads<A> kAktier[] = {
    {1, &A::Felt25662}, {2, &A::Felt25689}, {3, &A::Felt25672}, {4, &A::Felt25693}, {5, &A::Felt25691},
    {6, &A::Felt25695}, {7, &A::Felt25665}, {8, &A::Felt25675}, {9, &A::Felt25668}, {10, &A::Felt25678},
    {11, &A::Felt25685}, {12, &A::Felt25616}, {13, &A::Felt25618}, {45, &A::Felt25660}};

using Z = TBoZediResultat;
const TPlads<Z> kAarsopg[] = {
    {5, &Z::Felt25536}, {6, &Z::Felt25592}, {7, &Z::Felt25593}, {8, &Z::Felt25538}, {9, &Z::Felt25540},
    {10, &Z::MaanederEfter}, {11, &Z::FradragPrMaanedEfter}, {12, &Z::FradragEfterDoed},
    {13, &Z::MaanederFoer}, {14, &Z::FradragPrMaanedFoer}, {15, &Z::FradragFoerDoed},
    {16, &Z::BoZediEfterFradrag}, {17, &Z::Felt25550}, {18, &Z::Felt25551}, {19, &Z::Felt25552},
    {20, &Z::Felt25553}, {21, &Z::Felt25554}, {22, &Z::Felt25362}, {23, &Z::Felt25556},
    {24, &Z::LempelseUdlandIAlt}, {25, &Z::Felt25569}, {26, &Z::Felt25351}, {27, &Z::Felt25572},
    {28, &Z::Felt25573}, {29, &Z::Felt25574}, {30, &Z::Felt25576}, {31, &Z::Felt25352}, {32, &Z::Felt25578},
    {33, &Z::Felt25363}, {34, &Z::Felt25580}, {35, &Z::Felt25581}, {36, &Z::Felt25582}, {37, &Z::Felt25583},
    {38, &Z::Felt25584}, {39, &Z::Felt25585}, {40, &Z::Felt25586}, {41, &Z::Felt25587}, {43, &Z::Felt25589},
    {44, &Z::Felt25590}, {45, &Z::Felt25591}, {46, &Z::Felt25595}, {47, &Z::Felt25600}, {48, &Z::Felt25601},
    {49, &Z::Felt25602}, {50, &Z::AktieZedi}, {51, &Z::Felt25604}};

using L = TUdlandLinje;
const TPlads<L> kLempelse[] = {
    {1, &L::AMIndkomst}, {2, &L::AMBidrag}, {3, &L::Royalty}, {4, &L::IkkeAMIndkomst},
    {5, &L::LinjePersonligIndkomst}, {8, &L::Aktieindkomst}, {9, &L::UdbytteNoteret},
    {10, &L::GevinstNoterede}, {11, &L::UdbytteUnoteret}, {12, &L::GevinstUnoterede},
    {13, &L::BeregnetUdbytteskat}, {14, &L::BetaltUdbytteskat}, {15, &L::UdbytteskatLempelse},
    {16, &L::Udbytte}, {17, &L::Renter}, {18, &L::OevrigKapitalindkomst}, {19, &L::LinjeKapitalindkomst},
    {20, &L::FagligtKontingent}, {21, &L::Befordringsfradrag}, {22, &L::OevrigeFradrag},
    {23, &L::LinjeFradrag}, {24, &L::VirkOverskud}, {25, &L::VirkNettorente}, {26, &L::VirkKontingent},
    {27, &L::VirkResultat}, {28, &L::LinjeSkattepligtigIndkomst}, {29, &L::Engangsindtaegter},
    {30, &L::Engangsudgifter}, {31, &L::PeriodeIndkomst}, {32, &L::BetaltZediUdbytter},
    {33, &L::BetaltZediRenter}, {34, &L::BetaltZediRoyalty}, {35, &L::BetaltZediVirk},
    {36, &L::BetaltZediAndet}, {37, &L::BetaltZediIAlt}, {38, &L::LempUdbytteZedi}, {39, &L::LempUdbytte},
    {40, &L::LempRenterZedi}, {41, &L::LempRenter}, {42, &L::LempRoyaltyZedi}, {43, &L::LempRoyalty},
    {44, &L::LempOevrigZedi}, {45, &L::LempOevrig}, {46, &L::LempAktieindkomst}, {47, &L::LempelseIAlt},
    {48, &L::CFCIndkomst}, {49, &L::UnderliggendeSelskabsskat}};

}  // namespace

double DoedsboRecord(const TDoedsboRec& r, int n) {
  if (n < 1 || n > 75) Udenfor("DoedsboRecord", n);
  return r.Plads(n - 1);
}

double DoedsboIndkomst(const TBoIndkomst& r, int n) { return Hent(kIndkomst, r, n, "DoedsboIndkomst"); }

double DoedsboOpsparet(const TBoOpsparetOverskud& r, int n) {
  if (n >= 1 && n <= 7) return r.Skat[n - 1];
  if (n >= 8 && n <= 14) return r.Brutto[n - 8];
  if (n >= 19 && n <= 25) return r.Andel[n - 19];
  if (n >= 26 && n <= 32) return r.Kredit[n - 26];
  switch (n) {
    case 15: return r.Felt25740;
    case 16: return r.Felt25741;
    case 17: return r.Felt25742;
    case 18: return r.Felt25743;
    case 33: return r.Felt25770;
    case 34: return r.Felt25771;
    default: Udenfor("DoedsboOpsparet", n);
  }
}

double DoedsboAktier(const TBoAktieindkomst& r, int n) { return Hent(kAktier, r, n, "DoedsboAktier"); }

double DoedsboAarsopg(const TBoZediResultat& r, int n) { return Hent(kAarsopg, r, n, "DoedsboAarsopg"); }

uint16_t DoedsboResultatTekst(const TBoZediResultat& r, int i) {
  if (i < 1 || i > 5) Udenfor("ResultatTekst", i);
  return i == 1 ? r.ResultatTekst : i == 2 ? r.ResultatTekst2 : 0;
}

double DoedsboLempelseBeloeb(const TUdlandLinje& l, int n) { return Hent(kLempelse, l, n, "DoedsboLempelse"); }

bool HarDoedsboIndkomstPlads(int n) { return Find(kIndkomst, n) != nullptr; }
bool HarDoedsboAktierPlads(int n) { return Find(kAktier, n) != nullptr; }
bool HarDoedsboAarsopgPlads(int n) { return Find(kAarsopg, n) != nullptr; }
bool HarDoedsboLempelsePlads(int n) { return Find(kLempelse, n) != nullptr; }
