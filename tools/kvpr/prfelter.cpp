// The accounts' stored fields by name.
#include "tools/kvpr/prfelter.h"

#include <cmath>
#include <limits>
#include <map>
#include <type_traits>

#include "accounts/core/records/anpart.h"
#include "accounts/core/records/bank.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/indkudl.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/records/prioritet.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/records/tilafgang.h"
#include "accounts/core/records/virktal.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/records/vpapirtilafg.h"
#include "accounts/core/records/zedibetaling.h"
#include "base/cp1252.h"
#include "tools/common/kvtool.h"

std::string PrBeloeb(double v) { return v == 0 && std::signbit(v) ? "-0" : Amount(v); }

std::string PrTekst(const std::string& v) {
  std::string r;
  for (char c : v) {
    if (c == '\\') r += "\\\\";
    else if (c == '\r') r += "\\r";
    else if (c == '\n') r += "\\n";
    else r += c;
  }
  return r;
}

std::string PrTekstIn(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      r += v[i];
      continue;
    }
    const char c = v[++i];
    r += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
  }
  return r;
}

namespace {

template <class T>
T& Som(TObjBase& o) {
  return dynamic_cast<T&>(o);
}

template <class V>
std::string Tekst(V v) {
  if constexpr (std::is_floating_point_v<V>) return PrBeloeb(v);
  else return std::to_string(v);
}

template <class V>
V Laes(const std::string& t) {
  if constexpr (std::is_floating_point_v<V>) return ParseNumber(t);
  else
    return static_cast<V>(ParseInt(t, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
}

// A number member.
template <class T, class V>
TPrVaerdi Tal(const char* navn, V T::*m) {
  return {navn, 0, -1, 0, -1, [m](TObjBase& o, int, int) { return Tekst(Som<T>(o).*m); },
          [m](TObjBase& o, int, int, const std::string& v) { Som<T>(o).*m = Laes<V>(v); }};
}

// A year pair (or, with Years 3, a triple) by its accessors, NAME[year].
template <int Years = 2, class T>
TPrVaerdi Aar(const char* navn, double (T::*get)(int) const, void (T::*set)(int, double)) {
  return {navn, 1, Years, 0, -1, [get](TObjBase& o, int i, int) { return PrBeloeb((Som<T>(o).*get)(i)); },
          [set](TObjBase& o, int i, int, const std::string& v) { (Som<T>(o).*set)(i, ParseNumber(v)); }};
}

// Amounts by kind and year, NAME[KIND]/YEAR, by accessors taking the year first.
template <class T>
TPrVaerdi Arter(const char* navn, int sidsteArt, int aar, double (T::*get)(int, int) const,
                void (T::*set)(int, int, double)) {
  return {navn, 0, sidsteArt, 1, aar,
          [get](TObjBase& o, int k, int y) { return PrBeloeb((Som<T>(o).*get)(y, k)); },
          [set](TObjBase& o, int k, int y, const std::string& v) { (Som<T>(o).*set)(y, k, ParseNumber(v)); }};
}

// A byte by year, NAME[year].
template <class T>
TPrVaerdi AarByte(const char* navn, uint8_t (T::*get)(int) const, void (T::*set)(int, uint8_t)) {
  return {navn, 1, 2, 0, -1, [get](TObjBase& o, int i, int) { return Tekst((Som<T>(o).*get)(i)); },
          [set](TObjBase& o, int i, int, const std::string& v) { (Som<T>(o).*set)(i, Laes<uint8_t>(v)); }};
}

// A year pair or triple member.
template <class T, int N>
TPrVaerdi Par(const char* navn, TAarBeloeb<N> T::*m) {
  return {navn, 1, N, 0, -1, [m](TObjBase& o, int i, int) { return PrBeloeb((Som<T>(o).*m).Get(i)); },
          [m](TObjBase& o, int i, int, const std::string& v) { (Som<T>(o).*m).Set(i, ParseNumber(v)); }};
}

// A text by its accessors, or an owned text member.
template <class T>
TPrVaerdi Txt(const char* navn, std::string (T::*get)() const, void (T::*set)(const std::string&)) {
  return {navn, 0, -1, 0, -1, [get](TObjBase& o, int, int) { return PrTekst((Som<T>(o).*get)()); },
          [set](TObjBase& o, int, int, const std::string& v) { (Som<T>(o).*set)(PrTekstIn(v)); }};
}
template <class T>
TPrVaerdi Txt(const char* navn, TTekstFelt T::*m) {
  return {navn, 0, -1, 0, -1, [m](TObjBase& o, int, int) { return PrTekst((Som<T>(o).*m).Get()); },
          [m](TObjBase& o, int, int, const std::string& v) { (Som<T>(o).*m).Set(PrTekstIn(v)); }};
}

template <class T, class R>
TPrDel Del(const char* navn, std::unique_ptr<R> T::*m) {
  return {navn, 0, -1, [m](TObjBase& o, int) -> TObjBase& { return *(Som<T>(o).*m); }};
}
template <class T>
TPrDel DelAar(const char* navn = "DelAar", TDelAarPar T::*m = &T::DelAar) {
  return {navn, 1, 2, [m](TObjBase& o, int i) -> TObjBase& { return (Som<T>(o).*m)[i]; }};
}

template <class R>
std::unique_ptr<TObjBase> Ny() {
  return std::make_unique<R>();
}

template <class T, class R = void>
TPrListe Liste(const char* navn, std::unique_ptr<TObjList> T::*m, bool pladsholder) {
  TPrListe l{navn, [m](TObjBase& o) -> TObjList& { return *(Som<T>(o).*m); }, {}, pladsholder};
  if constexpr (!std::is_void_v<R>) l.Ny = Ny<R>;
  return l;
}

template <class T>
TPrTekstListe TekstListe(const char* navn, std::unique_ptr<TObjStringList> T::*m) {
  return {navn, [m](TObjBase& o) -> TObjStringList& { return *(Som<T>(o).*m); }};
}

TPrKlasse Klasse(std::vector<TPrVaerdi> v, std::vector<TPrDel> d = {}, std::vector<TPrListe> l = {},
                 std::vector<TPrTekstListe> t = {}) {
  TPrKlasse k;
  k.Vaerdier = std::move(v);
  k.Dele = std::move(d);
  k.Lister = std::move(l);
  k.TekstLister = std::move(t);
  return k;
}

// A class's table with its base's entries first.
TPrKlasse Af(const TPrKlasse& basis, std::vector<TPrVaerdi> v, std::vector<TPrDel> d = {}) {
  TPrKlasse k = basis;
  k.Vaerdier.insert(k.Vaerdier.end(), v.begin(), v.end());
  k.Dele.insert(k.Dele.end(), d.begin(), d.end());
  return k;
}

std::map<std::string, TPrKlasse> Tabeller() {
  std::map<std::string, TPrKlasse> t;
  using B = TBasisObj;
  const TPrKlasse basis = Klasse({Tal("Bilag", &B::Bilag), Tal("HarNote", &B::HarNote),
                                  Tal("Overfoert", &B::Overfoert), Tal("Markeret", &B::Markeret)},
                                 {}, {}, {TekstListe("Noter", &B::Noter)});
  t["TBasisObj"] = basis;
  {
    using T = TDelAarObj;
    t["TDelAarObj"] = Af(basis, {Tal("InputPrincip", &T::InputPrincip), Tal("OmregnMetode", &T::OmregnMetode),
                                  Tal("AntalDage", &T::AntalDage), Tal("AntalMdr", &T::AntalMdr),
                                  Par("Reservepar1", &T::Reservepar1), Par("Reservepar2", &T::Reservepar2)});
  }
  {
    using T = TLonIndkObj;
    t["TLonIndkObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst), Tal("SkNr", &T::SkNr),
                                   Aar("Indkomst", &T::GetIndkomst, &T::SetIndkomst),
                                   Aar("AMBidrag", &T::GetAMBidrag, &T::SetAMBidrag),
                                   Aar("SPBidrag", &T::GetSPBidrag, &T::SetSPBidrag),
                                   Aar("AZedi", &T::GetAZedi, &T::SetAZedi), Tal("SENr", &T::SENr),
                                   Tal("OplSeddelNr", &T::OplSeddelNr), Tal("OplSeddelFelt", &T::OplSeddelFelt)},
                                  {DelAar<T>()});
    using S = TSoIndkObj;
    t["TSoIndkObj"] = Af(t["TLonIndkObj"], {Tal("AntalDage", &S::AntalDage),
                                             Aar("FradragsIndkomst", &S::GetFradragsIndkomst,
                                                 &S::SetFradragsIndkomst)});
  }
  {
    using T = TPersGoderObj;
    t["TPersGoderObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst),
                                     Aar("Indkomst", &T::GetIndkomst, &T::SetIndkomst), Tal("SENr", &T::SENr),
                                     Tal("OplSeddelNr", &T::OplSeddelNr), Tal("OplSeddelFelt", &T::OplSeddelFelt)});
  }
  {
    using T = TJubiIndkObj;
    t["TJubiIndkObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst),
                                    Aar("Indkomst", &T::GetIndkomst, &T::SetIndkomst),
                                    Aar("HerafPension", &T::GetHerafPension, &T::SetHerafPension),
                                    Aar("HerafTingsgaver", &T::GetHerafTingsgaver, &T::SetHerafTingsgaver),
                                    Tal("SENr", &T::SENr), Tal("OplSeddelNr", &T::OplSeddelNr),
                                    Tal("OplSeddelFelt", &T::OplSeddelFelt), Tal("GamleRegler", &T::GamleRegler),
                                    Tal("Type", &T::Type)});
  }
  {
    using T = TForskudtIndkObj;
    t["TForskudtIndkObj"] =
        Af(basis, {Tal("Loenindkomst", &T::Loenindkomst), Tal("AMBidrag", &T::AMBidrag),
                    Tal("SPBidrag", &T::SPBidrag), Tal("JubiNyeRegler", &T::JubiNyeRegler), Tal("SENr", &T::SENr),
                    Tal("JubiGamleRegler", &T::JubiGamleRegler), Tal("Forskerloen", &T::Forskerloen),
                    Tal("ForskerJubi", &T::ForskerJubi)});
  }
  {
    using T = TFradrObj;
    t["TFradrObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst), Tal("SkNr", &T::SkNr),
                                 Aar("Fradrag", &T::GetFradrag, &T::SetFradrag), Tal("SENr", &T::SENr),
                                 Txt("KontoNr", &T::GetKontoNr, &T::SetKontoNr), Tal("KapRegPriv", &T::KapRegPriv)},
                                {DelAar<T>()});
  }
  {
    using T = TAfskrivningObj;
    t["TAfskrivningObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst),
                                       Aar("Indkomst", &T::GetIndkomst, &T::SetIndkomst), Tal("SENr", &T::SENr)});
    using P = TPensOpsparObj;
    t["TPensOpsparObj"] = Af(basis, {Txt("Tekst", &P::Tekst), Par("Beloeb1", &P::Beloeb1),
                                      Par("Beloeb2", &P::Beloeb2), Tal("Nummer", &P::Nummer),
                                      Txt("Tekst2", &P::Tekst2)});
  }
  {
    using T = TZediAmbiObj;
    t["TZediAmbiObj"] = Af(basis, {Aar("Beloeb1", &T::GetBeloeb1, &T::SetBeloeb1),
                                    Aar("Beloeb2", &T::GetBeloeb2, &T::SetBeloeb2),
                                    Aar("Beloeb3", &T::GetBeloeb3, &T::SetBeloeb3),
                                    Aar("Beloeb4", &T::GetBeloeb4, &T::SetBeloeb4),
                                    Aar("Beloeb5", &T::GetBeloeb5, &T::SetBeloeb5),
                                    Aar("Beloeb6", &T::GetBeloeb6, &T::SetBeloeb6),
                                    Aar("Beloeb7", &T::GetBeloeb7, &T::SetBeloeb7),
                                    Aar("Beloeb8", &T::GetBeloeb8, &T::SetBeloeb8)});
    using Z = TZediObj;
    t["TZediObj"] = Af(t["TZediAmbiObj"], {Aar("Beloeb9", &Z::GetBeloeb9, &Z::SetBeloeb9)});
  }
  {
    using T = TBZediAmbiObj;
    t["TBZediAmbiObj"] = Af(basis, {Arter("Beloeb", 4, 2, &T::GetBeloeb, &T::SetBeloeb)});
    using Z = TBZediObj;
    t["TBZediObj"] = Af(t["TBZediAmbiObj"], {Aar("Beloeb6", &Z::GetBeloeb6, &Z::SetBeloeb6),
                                              Aar("Beloeb7", &Z::GetBeloeb7, &Z::SetBeloeb7)});
  }
  {
    using T = TTilAfgObj;
    t["TTilAfgObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst),
                                  Aar("TilAfgang", &T::GetTilAfgang, &T::SetTilAfgang)});
    using A = TAnskSalgObj;
    TPrKlasse k = Af(basis, {Aar<3>("Anskaffelsessum", &A::GetAnskaffelsessum, &A::SetAnskaffelsessum),
                             Aar("TilAfgang", &A::GetTilAfgang, &A::SetTilAfgang),
                             Tal("TilAfgSpecificeret", &A::TilAfgSpecificeret),
                             Aar("Salgssum", &A::GetSalgssum, &A::SetSalgssum),
                             Aar("Avance", &A::GetAvance, &A::SetAvance), Tal("IBrug", &A::IBrug),
                             Tal("BeregnetAvance", &A::BeregnetAvance)},
                     {DelAar<A>()});
    k.Lister.push_back(Liste<A, TTilAfgObj>("TilAfgLinjer", &A::TilAfgLinjer, true));
    t["TAnskSalgObj"] = k;
  }
  {
    using T = TUdlejIndtaegtObj;
    t["TUdlejIndtaegtObj"] = Af(basis, {Txt("Tekst", &T::GetTekst, &T::SetTekst),
                                         Aar("Beloeb", &T::GetBeloeb, &T::SetBeloeb)},
                                {DelAar<T>()});
    t["TUdlejUdgiftObj"] = Af(t["TUdlejIndtaegtObj"], {Tal("EjFradrag", &TUdlejUdgiftObj::EjFradrag)});
    using U = TUdlejObj;
    TPrKlasse k = Af(basis, {Aar("Beloeb1", &U::GetBeloeb1, &U::SetBeloeb1),
                             Aar("Beloeb2", &U::GetBeloeb2, &U::SetBeloeb2),
                             AarByte("Valg", &U::GetValg, &U::SetValg),
                             Aar("SumIndtaegter", &U::GetSumIndtaegter, &U::SetSumIndtaegter),
                             Aar("SumUdgifter", &U::GetSumUdgifter, &U::SetSumUdgifter),
                             Aar("SumEjFradrag", &U::GetSumEjFradrag, &U::SetSumEjFradrag)});
    k.Lister.push_back(Liste<U, TUdlejIndtaegtObj>("Indtaegter", &U::Indtaegter, true));
    k.Lister.push_back(Liste<U, TUdlejUdgiftObj>("Udgifter", &U::Udgifter, true));
    t["TUdlejObj"] = k;
    using E = TEgenlejObj;
    t["TEgenlejObj"] = Af(basis, {Par("ParA", &E::ParA), Par("ParB", &E::ParB), Tal("Kode", &E::Kode)});
    using P = TEjendomObj;
    t["TEjendomObj"] = Af(basis, {Txt("Tekst", &P::GetTekst, &P::SetTekst), Tal("AndelPerson1", &P::AndelPerson1),
                                   Tal("Type", &P::Type), Tal("VurdPrincip", &P::VurdPrincip),
                                   Aar<3>("Ejendomsvaerdi", &P::GetEjendomsvaerdi, &P::SetEjendomsvaerdi),
                                   Aar("FradragKapitalIndk", &P::GetFradragKapitalIndk, &P::SetFradragKapitalIndk),
                                   Tal("Udlejes", &P::Udlejes), Txt("EjdNr", &P::GetEjdNr, &P::SetEjdNr)},
                          {Del("AnskSalg", &P::AnskSalg), Del("Udlejning", &P::Udlejning), DelAar<P>()});
  }
  {
    using R = TBankRntObj;
    t["TBankRntObj"] = Af(basis, {Txt("Tekst", &R::GetTekst, &R::SetTekst),
                                   Aar("Renteindtaegt", &R::GetRenteindtaegt, &R::SetRenteindtaegt),
                                   Aar("Renteudgift", &R::GetRenteudgift, &R::SetRenteudgift)},
                          {DelAar<R>("DelAarA", &R::DelAarA), DelAar<R>("DelAarB", &R::DelAarB)});
    // Its part-year records are not stored.
    using B = TBankMlmObj;
    t["TBankMlmObj"] = Af(basis, {Txt("Tekst", &B::GetTekst, &B::SetTekst), Tal("AndelPerson1", &B::AndelPerson1),
                                   Tal("Type", &B::Type), Aar<3>("Saldo", &B::GetSaldo, &B::SetSaldo),
                                   Aar("Nettorente", &B::GetNettorente, &B::SetNettorente),
                                   Tal("RenterSpecificeret", &B::RenterSpecificeret), Tal("SENr", &B::SENr),
                                   Txt("KontoNr", &B::GetKontoNr, &B::SetKontoNr)},
                          {Del("Renter", &B::Renter)});
    using K = TKontantObj;
    t["TKontantObj"] = Af(basis, {Txt("Tekst", &K::GetTekst, &K::SetTekst), Tal("AndelPerson1", &K::AndelPerson1),
                                   Aar<3>("Beloeb", &K::GetBeloeb, &K::SetBeloeb)});
    using U = TUbeskattetObj;
    t["TUbeskattetObj"] = Af(t["TKontantObj"], {Aar("Afgift", &U::GetAfgift, &U::SetAfgift), Tal("SENr", &U::SENr),
                                                 Tal("OplSeddelNr", &U::OplSeddelNr),
                                                 Tal("OplSeddelFelt", &U::OplSeddelFelt),
                                                 Tal("VurdPrincip", &U::VurdPrincip)});
    using D = TDivKapObj;
    t["TDivKapObj"] = Af(t["TKontantObj"], {Aar("KapitalIndk", &D::GetKapitalIndk, &D::SetKapitalIndk),
                                             Tal("SENr", &D::SENr), Txt("KontoNr", &D::GetKontoNr, &D::SetKontoNr),
                                             Tal("VurdPrincip", &D::VurdPrincip), Tal("Mellemregning", &D::Mellemregning)},
                         {DelAar<D>()});
  }
  {
    t["TPriOptagObj"] = Af(basis, {Arter("Beloeb", 2, 2, &TPriOptagObj::GetBeloeb, &TPriOptagObj::SetBeloeb)});
    t["TPriIndfriObj"] = Af(basis, {Arter("Beloeb", 2, 2, &TPriIndfriObj::GetBeloeb, &TPriIndfriObj::SetBeloeb)});
    using K = TKursObj;
    t["TKursObj"] = Af(basis, {Tal("InputPrincip", &K::InputPrincip), Tal("VurdPrincip", &K::VurdPrincip),
                                Aar<3>("Restgaeld", &K::GetRestgaeld, &K::SetRestgaeld),
                                Aar("Kurs", &K::GetKurs, &K::SetKurs),
                                Aar<3>("Kursvaerdi", &K::GetKursvaerdi, &K::SetKursvaerdi)});
    using C = TPriKreditObj;
    t["TPriKreditObj"] =
        Af(basis, {Aar("Kurstabsfradrag", &C::GetKurstabsfradrag, &C::SetKurstabsfradrag),
                    Aar("ReservefondSkattepligtig", &C::GetReservefondSkattepligtig, &C::SetReservefondSkattepligtig),
                    Aar("ReservefondEjSkattepligtig", &C::GetReservefondEjSkattepligtig,
                        &C::SetReservefondEjSkattepligtig)},
           {DelAar<C>()});
    using P = TPrioritetObj;
    t["TPrioritetObj"] =
        Af(basis, {Txt("Tekst", &P::GetTekst, &P::SetTekst), Tal("AndelPerson1", &P::AndelPerson1), Tal("Type", &P::Type),
                    Aar<3>("Restgaeld", &P::GetRestgaeld, &P::SetRestgaeld),
                    Aar("Renteudgift", &P::GetRenteudgift, &P::SetRenteudgift),
                    Aar("AndenKapitalIndk", &P::GetAndenKapitalIndk, &P::SetAndenKapitalIndk), Tal("SENr", &P::SENr),
                    Txt("KontoNr", &P::GetKontoNr, &P::SetKontoNr), Tal("OptagIBrug", &P::OptagIBrug),
                    Tal("IndfriIBrug", &P::IndfriIBrug), Tal("KursIBrug", &P::KursIBrug),
                    Tal("KreditIBrug", &P::KreditIBrug)},
           {Del("Optag", &P::Optag), Del("Indfri", &P::Indfri), Del("KursData", &P::KursData),
            Del("Kredit", &P::Kredit), DelAar<P>()});
  }
  {
    // Reserve is an area no one reads; it is left out.
    using V = TVirkTalObj;
    t["TVirkTalObj"] = Af(basis, {Txt("Tekst", &V::GetTekst, &V::SetTekst), Tal("AndelPerson1", &V::AndelPerson1),
                                   Tal("InputPrincip", &V::InputPrincip), AarByte("VurdPrincip", &V::GetValg, &V::SetValg),
                                   Tal("Reservebyte", &V::Reservebyte), Tal("SENr", &V::SENr),
                                   Arter("Tal", 7, 2, &V::GetTal, &V::SetTal), Tal("VirkNr", &V::VirkNr)});
    using H = THenlaeggelseObj;
    t["THenlaeggelseObj"] =
        Af(basis, {Tal("VirkNr", &H::VirkNr), Txt("Tekst", &H::GetTekst, &H::SetTekst),
                    Tal("AndelPerson1", &H::AndelPerson1), Tal("InputPrincipHenl", &H::InputPrincipHenl),
                    Tal("InputPrincipZedi", &H::InputPrincipZedi), Tal("VurdPrincipHenl", &H::VurdPrincipHenl),
                    Tal("VurdPrincipZedi", &H::VurdPrincipZedi), Arter("Tal", 4, 3, &H::GetTal, &H::SetTal)});
    using I = TIndkomstUdligningObj;
    t["TIndkomstUdligningObj"] =
        Af(basis, {Tal("UdlNr", &I::UdlNr), Txt("Tekst", &I::GetTekst, &I::SetTekst),
                    Tal("AndelPerson1", &I::AndelPerson1), Tal("UdlType", &I::UdlType), Tal("ZediType", &I::ZediType),
                    Tal("VurdPrincipHenl", &I::VurdPrincipHenl), Tal("VurdPrincipZedi", &I::VurdPrincipZedi),
                    Tal("SENr", &I::SENr), Txt("KontoNr", &I::GetKontoNr, &I::SetKontoNr),
                    Arter("Tal", 5, 3, &I::GetTal, &I::SetTal)});
    using K = TKorrektionObj;
    t["TKorrektionObj"] = Af(basis, {Txt("Tekst", &K::Tekst), Tal("KorrType", &K::KorrType), Tal("KorrFlag", &K::KorrFlag),
                                      Par("KorrBeloeb1", &K::KorrBeloeb1), Par("KorrBeloeb2", &K::KorrBeloeb2)});
  }
  {
    using A = TAnpartObj;
    TPrKlasse k = Af(basis, {Txt("Tekst", &A::GetTekst, &A::SetTekst), Tal("AndelPerson1", &A::AndelPerson1),
                             Tal("Type", &A::Type), Tal("InputPrincip", &A::InputPrincip), Tal("SENr", &A::SENr),
                             Txt("AnpartNr", &A::GetAnpartNr, &A::SetAnpartNr),
                             Aar("Beloeb1", &A::GetBeloeb1, &A::SetBeloeb1), Aar("Beloeb2", &A::GetBeloeb2, &A::SetBeloeb2),
                             Aar("Beloeb3", &A::GetBeloeb3, &A::SetBeloeb3), Aar("Beloeb4", &A::GetBeloeb4, &A::SetBeloeb4),
                             Aar("Beloeb5", &A::GetBeloeb5, &A::SetBeloeb5), Aar("Beloeb6", &A::GetBeloeb6, &A::SetBeloeb6),
                             Aar("Beloeb7", &A::GetBeloeb7, &A::SetBeloeb7),
                             Tal("BevaegelserIBrug", &A::BevaegelserIBrug)},
                     {DelAar<A>()});
    k.Lister.push_back(Liste<A, TTilAfgObj>("Bevaegelser", &A::Bevaegelser, true));
    t["TAnpartObj"] = k;
    using B = TAktivObj;
    TPrKlasse a = Af(basis, {Txt("Tekst", &B::GetTekst, &B::SetTekst), Tal("AndelPerson1", &B::AndelPerson1),
                             Txt("RegNr", &B::GetRegNr, &B::SetRegNr),
                             Aar("Beloeb1", &B::GetBeloeb1, &B::SetBeloeb1), Aar("Beloeb2", &B::GetBeloeb2, &B::SetBeloeb2),
                             Aar("Beloeb3", &B::GetBeloeb3, &B::SetBeloeb3), Aar("Beloeb4", &B::GetBeloeb4, &B::SetBeloeb4),
                             Aar("Beloeb5", &B::GetBeloeb5, &B::SetBeloeb5), Aar("Beloeb6", &B::GetBeloeb6, &B::SetBeloeb6),
                             Aar("Beloeb7", &B::GetBeloeb7, &B::SetBeloeb7), Aar("Beloeb8", &B::GetBeloeb8, &B::SetBeloeb8),
                             Aar("Beloeb9", &B::GetBeloeb9, &B::SetBeloeb9), Aar("Beloeb10", &B::GetBeloeb10, &B::SetBeloeb10),
                             Aar("Beloeb11", &B::GetBeloeb11, &B::SetBeloeb11), Tal("KapitalIBrug", &B::KapitalIBrug),
                             Tal("TilAfgIBrug", &B::TilAfgIBrug), Tal("DriftIBrug", &B::DriftIBrug),
                             AarByte("Solgt", &B::GetSolgt, &B::SetSolgt)},
                     {DelAar<B>()});
    a.Lister.push_back(Liste<B, TTilAfgObj>("TilAfgLinjer", &B::TilAfgLinjer, true));
    a.Lister.push_back(Liste<B, TTilAfgObj>("KapitalLinjer", &B::KapitalLinjer, true));
    a.Lister.push_back(Liste<B, TTilAfgObj>("DriftLinjer", &B::DriftLinjer, true));
    t["TAktivObj"] = a;
  }
  {
    using H = TVPapirTilAfgObj;
    const TPrKlasse handel =
        Af(basis, {Txt("Tekst", &H::GetTekst, &H::SetTekst), Tal("Dato", &H::Dato), Tal("InputPrincip", &H::InputPrincip),
                    Tal("Antal", &H::Antal), Tal("Kurs", &H::Kurs), Tal("Kursvaerdi", &H::Kursvaerdi),
                    Tal("Reserve1", &H::Reserve1), Tal("Reserve2", &H::Reserve2), Tal("Reserve3", &H::Reserve3),
                    Tal("PapirArt", &H::PapirArt)});
    for (const char* navn : {"TVPapirTilAfgObj", "TVAktieTilAfgObj", "TVObligationTilAfgObj", "TVPantebrevTilAfgObj",
                             "TVInvesteringTilAfgObj"})
      t[navn] = handel;
    using V = TVPapirObj;
    const TPrKlasse papir =
        Af(basis, {Txt("Tekst", &V::GetTekst, &V::SetTekst), Tal("AndelPerson1", &V::AndelPerson1),
                    Tal("PapirType", &V::PapirType), Tal("TypeAktObl", &V::TypeAktObl),
                    Tal("InputPrincip", &V::InputPrincip), Tal("VurdPrincip", &V::VurdPrincip), Tal("SENr", &V::SENr),
                    Txt("KontoNr", &V::GetTekst2, &V::SetTekst2), Txt("FondsKode", &V::GetTekst3, &V::SetTekst3),
                    Aar("Beholdning", &V::GetBeloeb1, &V::SetBeloeb1), Aar<3>("Kurs", &V::GetKurs, &V::SetKurs),
                    Aar("Kursvaerdi", &V::GetBeloeb3, &V::SetBeloeb3),
                    Aar("Anskaffelsessum", &V::GetBeloeb4, &V::SetBeloeb4),
                    Aar("RealiseretGevinst", &V::GetBeloeb5, &V::SetBeloeb5),
                    Aar("TilgangAntal", &V::GetBeloeb6, &V::SetBeloeb6),
                    Aar("TilgangKoebspris", &V::GetBeloeb7, &V::SetBeloeb7),
                    Aar("AfgangAntal", &V::GetBeloeb8, &V::SetBeloeb8),
                    Aar("AfgangSalgspris", &V::GetBeloeb9, &V::SetBeloeb9),
                    Aar("KursregAfgang", &V::GetBeloeb10, &V::SetBeloeb10),
                    Aar("KursregUltimo", &V::GetBeloeb11, &V::SetBeloeb11), Tal("HarHandler", &V::HarHandler),
                    Tal("FraVaerdipapirmodul", &V::FraVaerdipapirmodul)});
    auto medHandler = [](TPrKlasse k, auto ny) {
      k.Lister.push_back(Liste<V>("Handler", &V::Handler, true));
      k.Lister.back().Ny = ny;
      return k;
    };
    t["TVPapirObj"] = medHandler(papir, Ny<TVPapirTilAfgObj>);
    using O = TObligationObj;
    t["TObligationObj"] = medHandler(
        Af(papir, {Aar("Renteindtaegt", &O::GetObliBeloeb1, &O::SetObliBeloeb1),
                   Aar("Handelsrenter", &O::GetObliBeloeb2, &O::SetObliBeloeb2),
                   Aar("ZediKursavance", &O::GetObliBeloeb3, &O::SetObliBeloeb3)},
           {DelAar<O>("DelAarA", &O::DelAarA), DelAar<O>("DelAarB", &O::DelAarB), DelAar<O>("DelAarC", &O::DelAarC)}),
        Ny<TVObligationTilAfgObj>);
    using A = TAktieObj;
    t["TAktieObj"] = medHandler(
        Af(papir, {Aar("ZediKursavanceAktieindk", &A::GetAktieBeloeb1, &A::SetAktieBeloeb1),
                   Aar("FradragTabAktieindk", &A::GetAktieBeloeb2, &A::SetAktieBeloeb2),
                   Aar("AktieBeloeb3", &A::GetAktieBeloeb3, &A::SetAktieBeloeb3),
                   Aar("AktieBeloeb4", &A::GetAktieBeloeb4, &A::SetAktieBeloeb4),
                   Aar("UdbytteMedZedi", &A::GetAktieBeloeb5, &A::SetAktieBeloeb5),
                   Aar("UdbytteUdenZedi", &A::GetAktieBeloeb6, &A::SetAktieBeloeb6),
                   Aar("AktieBeloeb7", &A::GetAktieBeloeb7, &A::SetAktieBeloeb7)},
           {DelAar<A>("DelAarA", &A::DelAarA), DelAar<A>("DelAarB", &A::DelAarB)}),
        Ny<TVAktieTilAfgObj>);
    using P = TPanteBrevObj;
    t["TPanteBrevObj"] = medHandler(
        Af(papir, {Aar("Renteindtaegt", &P::GetPantBeloeb1, &P::SetPantBeloeb1),
                   Aar("ZediKursavance", &P::GetPantBeloeb2, &P::SetPantBeloeb2)},
           {DelAar<P>("DelAarA", &P::DelAarA), DelAar<P>("DelAarB", &P::DelAarB)}),
        Ny<TVPantebrevTilAfgObj>);
    using I = TInvesteringObj;
    t["TInvesteringObj"] = medHandler(
        Af(papir, {Aar("ZediKursavanceAktieindk", &I::GetInvBeloeb1, &I::SetInvBeloeb1),
                   Aar("FradragTabAktieindk", &I::GetInvBeloeb2, &I::SetInvBeloeb2),
                   Aar("ZediKursavanceKapitalindk", &I::GetInvBeloeb3, &I::SetInvBeloeb3),
                   Aar("FradragTabKapitalindk", &I::GetInvBeloeb4, &I::SetInvBeloeb4),
                   Aar("UdlodningAktieMedZedi", &I::GetInvBeloeb5, &I::SetInvBeloeb5),
                   Aar("UdlodningKapitalMedZedi", &I::GetInvBeloeb6, &I::SetInvBeloeb6),
                   Aar("UdlodningSkattefriMedZedi", &I::GetInvBeloeb7, &I::SetInvBeloeb7),
                   Aar("UdlodningAktieUdenZedi", &I::GetInvBeloeb8, &I::SetInvBeloeb8),
                   Aar("UdlodningKapitalUdenZedi", &I::GetInvBeloeb9, &I::SetInvBeloeb9),
                   Aar("UdlodningSkattefriUdenZedi", &I::GetInvBeloeb10, &I::SetInvBeloeb10),
                   Aar("InvBeloeb11", &I::GetInvBeloeb11, &I::SetInvBeloeb11),
                   Aar("InvBeloeb12", &I::GetInvBeloeb12, &I::SetInvBeloeb12),
                   Aar("InvBeloeb13", &I::GetInvBeloeb13, &I::SetInvBeloeb13)},
           {DelAar<I>("DelAarA", &I::DelAarA), DelAar<I>("DelAarB", &I::DelAarB), DelAar<I>("DelAarC", &I::DelAarC)}),
        Ny<TVInvesteringTilAfgObj>);
  }
  {
    using T = TBaseUdlandObj;
    t["TBaseUdlandObj"] = Klasse({Tal("Art", &T::Art),
                            {"Kode", 0, -1, 0, -1, [](TObjBase& o, int, int) { return PrTekst(Som<T>(o).Kode); },
                             [](TObjBase& o, int, int, const std::string& v) {
                               if (Utf8ToCp1252(v).size() > 3) throw EKvTool("Kode har højst 3 tegn: " + v);
                               Som<T>(o).Kode = v;
                             }},
                            Tal("Beloeb1", &T::Beloeb1), Tal("Beloeb2", &T::Beloeb2)});
  }
  {
    // Tal[ITEM]/PERSON.
    using T = TExAarTalObj;
    t["TExAarTalObj"] = Klasse({Tal("FraSidsteAar", &T::FraSidsteAar),
                          {"Tal", 0, cExAarTalAntal - 1, 1, 2,
                           [](TObjBase& o, int i, int p) { return PrBeloeb(Som<T>(o).GetTal(p, i)); },
                           [](TObjBase& o, int i, int p, const std::string& v) { Som<T>(o).SetTal(p, i, ParseNumber(v)); }}});
  }
  {
    using T = TPersonObj;
    t["TPersonObj"] = Klasse({},
                       {Del("ForskudtIndk", &T::ForskudtIndk), Del("AmbiTidligereAar", &T::AmbiTidligereAar),
                        Del("ZediTidligereAar", &T::ZediTidligereAar), Del("AmbiBIndk", &T::AmbiBIndk),
                        Del("BZedi", &T::BZedi)},
                       {Liste<T, TLonIndkObj>("LonIndkomster", &T::LonIndkomster, true),
                        Liste<T, TSoIndkObj>("SoIndkomster", &T::SoIndkomster, true),
                        Liste<T, TPersGoderObj>("PersGoder", &T::PersGoder, true),
                        Liste<T, TJubiIndkObj>("JubiIndkomster", &T::JubiIndkomster, true),
                        Liste<T, TFradrObj>("LignFradrag", &T::LignFradrag, true),
                        Liste<T, TFradrObj>("PersFradrag", &T::PersFradrag, true),
                        Liste<T, TAfskrivningObj>("Afskrivninger", &T::Afskrivninger, true)});
  }
  {
    using T = TRKundeObj;
    TPrKlasse k = Klasse({Txt("Tekst1", &T::Tekst1), Tal("Nummer1", &T::Nummer1), Txt("Tekst2", &T::Tekst2),
                 Tal("GemtDato", &T::GemtDato), Txt("GemtAf", &T::GemtAf), Txt("Tekst3", &T::Tekst3),
                 Tal("Version", &T::Version), Tal("OverfoertFraVersion", &T::OverfoertFraVersion),
                 Tal("SidsteAarAaben", &T::SidsteAarAaben), Tal("SidsteAarAabnet", &T::SidsteAarAabnet),
                 Tal("Reserveret175", &T::Reserveret175), Txt("ValgtArbejdsplan", &T::ValgtArbejdsplan)},
                {Del("ExAarTal", &T::ExAarTal), Del("AarTal", &T::AarTal)},
                {},
                {TekstListe("KundeTekster", &T::KundeTekster), TekstListe("UdskriftValg", &T::UdskriftValg),
                 TekstListe("Arbejdsplaner", &T::Arbejdsplaner)});
    // The record classes of these lists come with their own tables.
    const std::map<std::string, std::function<std::unique_ptr<TObjBase>()>> poster = {
        {"Ejendomme", Ny<TEjendomObj>},         {"BankKonti", Ny<TBankMlmObj>},
        {"Kontanter", Ny<TKontantObj>},         {"AndenGaeld", Ny<TDivKapObj>},
        {"Tilgodehavender", Ny<TDivKapObj>},    {"UbeskattetIndkomst", Ny<TUbeskattetObj>},
        {"Privatforbrug", Ny<TKontantObj>},     {"Prioriteter", Ny<TPrioritetObj>},
        {"Anparter", Ny<TAnpartObj>},           {"Aktiver", Ny<TAktivObj>},
        {"VirksomhedsTal", Ny<TVirkTalObj>},    {"Henlaeggelser", Ny<THenlaeggelseObj>},
        {"Indkomstudligninger", Ny<TIndkomstUdligningObj>}, {"Obligationer", Ny<TObligationObj>},
        {"Aktier", Ny<TAktieObj>},              {"Pantebreve", Ny<TPanteBrevObj>},
        {"Investeringsbeviser", Ny<TInvesteringObj>}};
    for (const auto& l : T::TabelLister()) {
      TPrListe liste = Liste<T>(l.Navn, l.Liste, true);
      if (auto it = poster.find(l.Navn); it != poster.end()) liste.Ny = it->second;
      k.Lister.push_back(liste);
    }
    for (auto [navn, m] : {std::pair{"VirksomhedsTal", &T::VirksomhedsTal}, std::pair{"Henlaeggelser", &T::Henlaeggelser},
                           std::pair{"Indkomstudligninger", &T::Indkomstudligninger},
                           std::pair{"Reserveliste1", &T::Reserveliste1}, std::pair{"Reserveliste2", &T::Reserveliste2}}) {
      TPrListe liste = Liste<T>(navn, m, false);
      if (auto it = poster.find(navn); it != poster.end()) liste.Ny = it->second;
      k.Lister.push_back(liste);
    }
    t["TRKundeObj"] = k;
  }
  return t;
}

}  // namespace

const TPrKlasse* PrKlasse(const std::string& klasseNavn) {
  static const std::map<std::string, TPrKlasse> t = Tabeller();
  auto it = t.find(klasseNavn);
  return it == t.end() ? nullptr : &it->second;
}
