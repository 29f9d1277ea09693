// The summaries, checks and cell locks of a person's income and deduction kinds.
#include "accounts/core/summaries/sumperson.h"

#include <algorithm>
#include <iterator>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/sknrtabeller.h"
#include "base/prompt.h"
#include "data/dageperiode.h"

namespace {

// The SK-number groups of the forms and their tables.
constexpr uint8_t cGruppeLoen = 1, cGruppeSo = 10, cGruppeFradragPers = 11, cGruppeLigning = 12;

bool BegraensetSkattepligt(const TPRKundeSession& s) { return s.StamData.FBegrSkpl != 0; }
bool Forskerordning(const TPRKundeSession& s, uint8_t person) { return s.StamData.Pgf48E[person - 1] != 0; }

// Every record 1..n of a list, in order.
template <class Rec, class F>
void HverPost(const TObjList& liste, F f) {
  for (int32_t i = 1; i <= SumAntal(liste); ++i) f(SumPost<Rec>(liste, i));
}

// Groups the records by their place in the group's table (Add adds a record's amounts to its
// place); each record of SK number Advar is first warned of.
template <class Rec, class G, class F>
std::vector<G> Grupper(const TObjList& liste, uint8_t gruppe, size_t pladser, int16_t advar, const char* advarsel,
                       F add) {
  std::vector<G> tabel(pladser);
  HverPost<Rec>(liste, [&](const Rec& r) {
    const auto sk = static_cast<int16_t>(r.SkNr);
    if (advar != 0 && sk == advar) ShowWarning(advarsel);
    const int p = GetSkNrPosition(gruppe, sk);
    if (p <= 0) return;
    G& g = tabel[static_cast<size_t>(p - 1)];
    g.SkNr = sk;
    add(g, r);
  });
  return tabel;
}

// The wage kinds' amounts of year 1 or 2.
template <class Rec>
std::vector<TLoenGruppe> GrupperLoen(const TObjList& liste, uint8_t gruppe, size_t pladser, int year, int16_t advar,
                                     const char* advarsel) {
  if (year < 1 || year > 2) ThrowRangeError("year index ", year);
  return Grupper<Rec, TLoenGruppe>(liste, gruppe, pladser, advar, advarsel, [year](TLoenGruppe& g, const Rec& r) {
    g.Indkomst += r.GetIndkomst(year);
    g.AZedi += r.GetAZedi(year);
    g.AMBidrag += r.GetAMBidrag(year);
    g.SPBidrag += r.GetSPBidrag(year);
  });
}

std::vector<TFradragGruppe> GrupperFradrag(const TObjList& liste, uint8_t gruppe, size_t pladser, int year,
                                           int16_t advar, const char* advarsel) {
  if (year < 1 || year > 2) ThrowRangeError("year index ", year);
  return Grupper<TFradrObj, TFradragGruppe>(liste, gruppe, pladser, advar, advarsel,
                                            [year](TFradragGruppe& g, const TFradrObj& r) {
                                              g.Fradrag[static_cast<size_t>(year - 1)] += r.GetFradrag(year);
                                            });
}

// The groups that hold an amount, in table order, from row 1; row 0 stays empty.
void FyldLoenSum(TSumLonIndkObj* sum, const std::vector<TLoenGruppe>& grupper) {
  KV_REQUIRE(sum != nullptr, "the summary is not created");
  sum->Clear();
  sum->EnsureRow(0);
  int32_t row = 0;
  for (const TLoenGruppe& g : grupper) {
    if (g.Indkomst == 0 && g.AMBidrag == 0 && g.AZedi == 0 && g.SPBidrag == 0) continue;
    ++row;
    sum->SetSkNr(row, g.SkNr);
    sum->SetTekst(row, SkemaS10().GetTekst(g.SkNr, true));
    sum->SetIndkomst(row, g.Indkomst);
    sum->SetAMBidrag(row, g.AMBidrag);
    sum->SetAZedi(row, g.AZedi);
    sum->SetSPBidrag(row, g.SPBidrag);
  }
}

void FyldFradragSum(TSumFradrObj* sum, const std::vector<TFradragGruppe>& grupper) {
  KV_REQUIRE(sum != nullptr, "the summary is not created");
  sum->Clear();
  sum->EnsureRow(0);
  int32_t row = 0;
  for (const TFradragGruppe& g : grupper) {
    if (g.Get(1) == 0) continue;
    ++row;
    sum->SetSkNr(row, g.SkNr);
    sum->SetTekst(row, SkemaS10().GetTekst(g.SkNr, true));
    sum->SetFradrag(row, g.Get(1));
  }
}

const char* const cAdvarsel274 =
    "Sømandsindkomst:\r\n\r\nDer er fundet indkomst med SK-nr. 274.\r\nDette SK-nr. skal erstattes med numrene "
    "506, 507 og 508,\r\nfør der kan foretages en korrekt skatteberegning.";
const char* const cAdvarsel344 =
    "Fradrag personlig indkomst:\r\n\r\nDer er fundet fradrag med SK-nr. 344.\r\nDette SK-nr. skal erstattes med "
    "numrene 546 og 547,\r\nfør der kan foretages en korrekt skatteberegning.";

void SetLinje(T3KolonneObj* linje, double b1, double b2) {
  KV_REQUIRE(linje != nullptr, "the summary is not created");
  linje->SetTekst("I alt");
  linje->Beloeb1 = b1;
  linje->Beloeb2 = b2;
}

// Record Nr of a list, null past its end (item 0 included, as the forms' rows are).
template <class Rec>
Rec* Celle(const TObjList& liste, int32_t nr) {
  return FindSumPost<Rec>(liste, nr);
}

// An amount of both years cleared.
template <class Rec>
void NulBeggeAar(Rec& r, void (Rec::*set)(int, double)) {
  (r.*set)(1, 0);
  (r.*set)(2, 0);
}

// A lock of the person's list: true when Laast holds for the record, after Ryd has cleared it.
template <class Rec, class L, class R>
bool Laas(const TObjList& liste, int32_t nr, L laast, R ryd) {
  Rec* r = Celle<Rec>(liste, nr);
  if (!r || !laast(*r)) return false;
  ryd(*r);
  return true;
}

}  // namespace

TPersonObj& SumPerson(const TPRKundeSession& s, uint8_t person) {
  if (person < 1 || person > 2) ThrowRangeError("person ", person);
  return s.Kunde().GetPerson(person);
}

// ---- Rows ----

void TSumLonIndkRecObj::CopyTo(TObjBase& dest) const {
  TSumRaekkeObj::CopyTo(dest);
  static_cast<TSumLonIndkRecObj&>(dest).SkNr = SkNr;
}

void TSumFradrRecObj::CopyTo(TObjBase& dest) const {
  TSumRaekkeObj::CopyTo(dest);
  static_cast<TSumFradrRecObj&>(dest).SkNr = SkNr;
}

std::string TSumJubiIndkObj::GetTekst(int type) const {
  return type >= 0 && type <= 3 ? Linjer[static_cast<size_t>(type)].GetTekst() : "";
}

void TSumJubiIndkObj::SetTekst(int type, const std::string& t) {
  if (type >= 0 && type <= 3) Linjer[static_cast<size_t>(type)].SetTekst(t);
}

double TSumJubiIndkObj::GetTal(int type, int kolonne) const {
  if (type < 0 || type > 3) return 0;
  const T4KolonneObj& l = Linjer[static_cast<size_t>(type)];
  switch (kolonne) {
    case 0: return l.Beloeb1;
    case 1: return l.Beloeb2;
    case 2: return l.Beloeb3;
    default: return 0;
  }
}

void TSumJubiIndkObj::SetTal(int type, int kolonne, double v) {
  if (type < 0 || type > 3) return;
  T4KolonneObj& l = Linjer[static_cast<size_t>(type)];
  switch (kolonne) {
    case 0: l.Beloeb1 = v; break;
    case 1: l.Beloeb2 = v; break;
    case 2: l.Beloeb3 = v; break;
    default: break;
  }
}

// ---- Grouping ----

std::vector<TLoenGruppe> GrupperLoenIndkomst(const TPRKundeSession& s, uint8_t person, int year) {
  return GrupperLoen<TLonIndkObj>(SumListe(SumPerson(s, person).LonIndkomster), cGruppeLoen, SkGruppePersInd.size(),
                                  year, 0, nullptr);
}

std::vector<TLoenGruppe> GrupperSoIndkomst(const TPRKundeSession& s, uint8_t person, int year) {
  return GrupperLoen<TSoIndkObj>(SumListe(SumPerson(s, person).SoIndkomster), cGruppeSo, SkGruppeIndSomand.size(),
                                 year, 274, cAdvarsel274);
}

std::vector<TFradragGruppe> GrupperFradragPersIndk(const TPRKundeSession& s, uint8_t person, int year) {
  return GrupperFradrag(SumListe(SumPerson(s, person).PersFradrag), cGruppeFradragPers, SkGruppeFraPers.size(), year,
                        344, cAdvarsel344);
}

std::vector<TFradragGruppe> GrupperLigningsFradrag(const TPRKundeSession& s, uint8_t person, int year) {
  return GrupperFradrag(SumListe(SumPerson(s, person).LignFradrag), cGruppeLigning, SkGruppeFraLign.size(), year, 0,
                        nullptr);
}

TJubiSum SummerJubiIndkomst(const TPRKundeSession& s, int type, uint8_t person, int year) {
  TJubiSum sum;
  HverPost<TJubiIndkObj>(SumListe(SumPerson(s, person).JubiIndkomster), [&](const TJubiIndkObj& r) {
    if (type != 0 && r.Type != type) return;
    sum.Indkomst += r.GetIndkomst(year);
    sum.HerafPension += r.GetHerafPension(year);
    sum.HerafTingsgaver += r.GetHerafTingsgaver(year);
  });
  return sum;
}

TPersGoderSum SummerPersGoder(const TPRKundeSession& s, uint8_t person) {
  TPersGoderSum sum;
  HverPost<TPersGoderObj>(SumListe(SumPerson(s, person).PersGoder), [&](const TPersGoderObj& r) {
    sum.DetteAar += r.GetIndkomst(1);
    sum.SidsteAar += r.GetIndkomst(2);
  });
  return sum;
}

TGenvundneAfskrivningerSum SummerGenvundneAfskrivninger(const TPRKundeSession& s, uint8_t person, int year) {
  TGenvundneAfskrivningerSum sum;
  HverPost<TAfskrivningObj>(SumListe(SumPerson(s, person).Afskrivninger),
                            [&](const TAfskrivningObj& r) { sum.Afskrivninger += r.GetIndkomst(year); });
  sum.Skattepligtig = sum.Afskrivninger * SkattepligtigDel(year);
  return sum;
}

// ---- Summaries ----

void BeregnLonIndk(TPRKundeSession& s, uint8_t person) { FyldLoenSum(s.SumLonIndk.get(), GrupperLoenIndkomst(s, person)); }

void BeregnSoIndk(TPRKundeSession& s, uint8_t person) { FyldLoenSum(s.SumSoIndk.get(), GrupperSoIndkomst(s, person)); }

void BeregnFradragPersIndk(TPRKundeSession& s, uint8_t person) {
  FyldFradragSum(s.SumFradragPersIndk.get(), GrupperFradragPersIndk(s, person, 1));
}

void BeregnLigningsFradrag(TPRKundeSession& s, uint8_t person) {
  FyldFradragSum(s.SumLigningsFradrag.get(), GrupperLigningsFradrag(s, person, 1));
}

void BeregnJubiIndk(TPRKundeSession& s, uint8_t person) {
  KV_REQUIRE(s.SumJubiIndk != nullptr, "the summary is not created");
  static const char* const tekster[] = {"I alt", "Gamle regler", "Nye regler", "Forskerordning"};
  for (int t = 0; t <= 3; ++t) {
    const TJubiSum sum = SummerJubiIndkomst(s, t, person, 1);
    s.SumJubiIndk->SetTekst(t, tekster[t]);
    s.SumJubiIndk->SetTal(t, 0, sum.Indkomst);
    s.SumJubiIndk->SetTal(t, 1, sum.HerafPension);
    s.SumJubiIndk->SetTal(t, 2, sum.HerafTingsgaver);
  }
}

void BeregnPersGoder(TPRKundeSession& s, uint8_t person) {
  const TPersGoderSum sum = SummerPersGoder(s, person);
  SetLinje(s.Sum3Kolonne.get(), sum.DetteAar, sum.SidsteAar);
}

void BeregnGenvundneAfskrivninger(TPRKundeSession& s, uint8_t person) {
  const TGenvundneAfskrivningerSum sum = SummerGenvundneAfskrivninger(s, person, 1);
  SetLinje(s.Sum3Kolonne.get(), sum.Afskrivninger, sum.Skattepligtig);
}

// ---- The shifted income year ----

namespace {
// The numbers whose withheld contribution a shifted income year carries.
constexpr int16_t cForskudtLoenSkNr[] = {202, 311, 334}, cForskudtSoSkNr = 272;
}  // namespace

bool IsLoenTilBeregning(int16_t skNr, bool soemand) {
  return IsSkNrInGruppe(soemand ? cGruppeSo : cGruppeLoen, skNr);
}

bool IsLoenTilBeregning(const TPRKundeSession& s, uint8_t person, int16_t skNr, bool soemand) {
  if (!soemand && (skNr == 334 || skNr == 335) && !Forskerordning(s, person)) return false;
  return IsLoenTilBeregning(skNr, soemand);
}

double GetAMBidragTilBeregning(const TPRKundeSession& s, const TLonIndkObj& r, bool soemand, int year) {
  const auto sk = static_cast<int16_t>(r.SkNr);
  if (IsBagudforskudtAar(s.StamData) &&
      !(soemand ? sk == cForskudtSoSkNr : std::ranges::find(cForskudtLoenSkNr, sk) != std::end(cForskudtLoenSkNr)))
    return 0;
  return r.GetAMBidrag(year);
}

TForskudtLoen SummerForskudtLoen(const TPRKundeSession& s, uint8_t person) {
  TForskudtLoen f;
  const std::vector<TLoenGruppe> loen = GrupperLoenIndkomst(s, person);
  for (int16_t sk : cForskudtLoenSkNr) {
    const TLoenGruppe& g = loen[static_cast<size_t>(GetSkNrPosition(cGruppeLoen, sk) - 1)];
    (sk == 334 ? f.Forskerindkomst : f.Indkomst) += g.Indkomst;
    f.AMBidrag += g.AMBidrag;
    f.SPBidrag += g.SPBidrag;
  }
  const std::vector<TLoenGruppe> so = GrupperSoIndkomst(s, person);
  const TLoenGruppe& g = so[static_cast<size_t>(GetSkNrPosition(cGruppeSo, cForskudtSoSkNr) - 1)];
  f.Indkomst += g.Indkomst;
  f.AMBidrag += g.AMBidrag;
  f.SPBidrag += g.SPBidrag;
  return f;
}

void BeregnForskudtPoster(const TPRKundeSession& s, uint8_t person, std::array<TForskudtLinje, 7>& linjer) {
  const TForskudtLoen f = SummerForskudtLoen(s, person);
  auto jubi = [&](int type) { return SummerJubiIndkomst(s, type, person, 1).Indkomst; };
  const double foerste[] = {f.Indkomst, f.AMBidrag, 0, jubi(2), jubi(1), f.Forskerindkomst, jubi(3)};
  for (size_t i = 0; i < linjer.size(); ++i) {
    TForskudtLinje& l = linjer[i];
    l.Beloeb1 = foerste[i];
    if (l.Beloeb2 > l.Beloeb1) l.Beloeb2 = l.Beloeb1;
    l.Beloeb3 = l.Beloeb1 - l.Beloeb2;
  }
}

void BeregnForskudtIndkomst(TPRKundeSession& s, uint8_t person) {
  KV_REQUIRE(s.SumForskudtIndk != nullptr, "the summary is not created");
  std::array<TForskudtPost, 7>& poster = s.SumForskudtIndk->Poster;
  for (size_t i = 0; i < poster.size(); ++i) {
    poster[i].SkNr = SkGruppeIndFors[i];
    poster[i].Tekst = SkemaS10().GetTekst(SkGruppeIndFors[i], true);
    poster[i].Beloeb = 0;
  }
  std::array<TForskudtLinje, 7> l{};
  BeregnForskudtPoster(s, person, l);
  if (!IsBagudforskudtAar(s.StamData)) return;
  const std::unique_ptr<TForskudtIndkObj>& forskudt = SumPerson(s, person).ForskudtIndk;
  KV_REQUIRE(forskudt != nullptr, "the person has no shifted-year record");
  const TForskudtIndkObj& f = *forskudt;
  // Last year's share is capped at the year's total here too, as the form caps it while open: a
  // total lowered afterwards in the wage or jubilee form never sends a negative rest.
  const auto andel = [&l](size_t line, double share) { return std::min(share, l[line].Beloeb1); };
  const double amBidrag = andel(1, f.AMBidrag);
  // 261, 266, 7266, 917, 918, 338, 339; the special pension contribution is not used.
  const double beloeb[] = {l[0].Beloeb1 - andel(0, f.Loenindkomst), l[4].Beloeb1 - andel(4, f.JubiGamleRegler),
                           l[3].Beloeb1 - andel(3, f.JubiNyeRegler), amBidrag, l[1].Beloeb1 - amBidrag,
                           l[5].Beloeb1 - andel(5, f.Forskerloen), l[6].Beloeb1 - andel(6, f.ForskerJubi)};
  for (size_t i = 0; i < poster.size(); ++i) poster[i].Beloeb = beloeb[i];
}

// ---- Checks ----

void KontrollerNegativLoen(const TPRKundeSession& s, uint8_t person) {
  HverPost<TLonIndkObj>(SumListe(SumPerson(s, person).LonIndkomster), [](const TLonIndkObj& r) {
    if (r.SkNr != 317 && (r.GetIndkomst(1) < 0 || r.GetIndkomst(2) < 0))
      ShowInfo("Negative tal er kun tilladt ved SK-nr. 317.");
  });
}

void KontrollerLoenSkNr(TPRKundeSession& s, uint8_t person) {
  const bool begraenset = BegraensetSkattepligt(s), forsker = Forskerordning(s, person);
  HverPost<TLonIndkObj>(SumListe(SumPerson(s, person).LonIndkomster), [&](TLonIndkObj& r) {
    const int sk = r.SkNr;
    std::string besked;
    if (!begraenset && (sk == 1025 || sk == 6204 || sk == 7204 || sk == 475))
      besked = "SK-nr. " + std::to_string(sk) + " må kun bruges ved begrænset skattepligt.";
    else if (!forsker && (sk == 334 || sk == 335))
      besked = "SK-nr. " + std::to_string(sk) + " må kun bruges ved forskerordningen.";
    else
      return;
    if (r.GetIndkomst(1) != 0 || r.GetAZedi(1) != 0 || r.GetAMBidrag(1) != 0 || r.GetSPBidrag(1) != 0) ShowInfo(besked);
    r.SetIndkomst(1, 0);
    r.SetAZedi(1, 0);
    r.SetAMBidrag(1, 0);
    r.SetSPBidrag(1, 0);
  });
}

void KontrollerJubiType3(TPRKundeSession& s, uint8_t person) {
  if (Forskerordning(s, person)) return;
  HverPost<TJubiIndkObj>(SumListe(SumPerson(s, person).JubiIndkomster), [](TJubiIndkObj& r) {
    if (r.Type != 3) return;
    if (r.GetIndkomst(1) != 0 || r.GetHerafPension(1) != 0) ShowInfo("Type 3 må kun bruges ved forskerordningen.");
    r.SetIndkomst(1, 0);
    r.SetHerafPension(1, 0);
  });
}

namespace {

// Clears this year's deduction of each record whose SK number Besked gives a message for.
template <class F>
void KontrollerFradrag(const TObjList& liste, F besked) {
  HverPost<TFradrObj>(liste, [&](TFradrObj& r) {
    const char* b = besked(r.SkNr);
    if (!b) return;
    if (r.GetFradrag(1) != 0) ShowInfo(b);
    r.SetFradrag(1, 0);
  });
}

}  // namespace

void KontrollerFradragPersIndkSkNr(TPRKundeSession& s, uint8_t person) {
  const bool begraenset = BegraensetSkattepligt(s);
  KontrollerFradrag(SumListe(SumPerson(s, person).PersFradrag), [begraenset](uint16_t sk) -> const char* {
    return begraenset && sk == 426 ? "SK-nr. 426 må ikke bruges ved begrænset skattepligt." : nullptr;
  });
}

void KontrollerLigningsFradragSkNr(TPRKundeSession& s, uint8_t person) {
  const bool begraenset = BegraensetSkattepligt(s);
  KontrollerFradrag(SumListe(SumPerson(s, person).LignFradrag), [begraenset](uint16_t sk) -> const char* {
    if (begraenset && sk == 412) return "SK-nr. 412 må ikke bruges ved begrænset skattepligt.\r\nBenyt 9412 i stedet.";
    if (!begraenset && sk == 427) return "SK-nr. 427 må kun bruges ved begrænset skattepligt.";
    if (!begraenset && sk == 9412) return "SK-nr. 9412 må kun bruges ved begrænset skattepligt.\r\nBenyt 412 i stedet.";
    return nullptr;
  });
}

// ---- Cell locks ----

bool IsLonSkNrUdenAZedi(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return Laas<TLonIndkObj>(
      SumListe(SumPerson(s, person).LonIndkomster), nr,
      [](const TLonIndkObj& r) { return r.SkNr == 475 || IsSkNrInGruppe(200, static_cast<int16_t>(r.SkNr)); },
      [](TLonIndkObj& r) { NulBeggeAar(r, &TLonIndkObj::SetAZedi); });
}

bool ErLonSkNrUdenAMBidrag(uint16_t skNr) {
  const auto sk = static_cast<int16_t>(skNr);
  return IsSkNrInGruppe(200, sk) || IsSkNrInGruppe(201, sk);
}

bool IsLonSkNrUdenAMBidrag(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return Laas<TLonIndkObj>(
      SumListe(SumPerson(s, person).LonIndkomster), nr,
      [](const TLonIndkObj& r) { return ErLonSkNrUdenAMBidrag(r.SkNr); },
      [](TLonIndkObj& r) {
        NulBeggeAar(r, &TLonIndkObj::SetAMBidrag);
        NulBeggeAar(r, &TLonIndkObj::SetSPBidrag);
      });
}

bool ClearLonSPBidrag(TPRKundeSession& s, uint8_t person, int32_t nr) {
  if (TLonIndkObj* r = Celle<TLonIndkObj>(SumListe(SumPerson(s, person).LonIndkomster), nr)) r->SetSPBidrag(1, 0);
  return true;
}

bool ErSkNr317(const TPRKundeSession& s, uint8_t person, int32_t nr) {
  const TLonIndkObj* r = Celle<TLonIndkObj>(SumListe(SumPerson(s, person).LonIndkomster), nr);
  return r && r->SkNr == 317;
}

namespace {

template <class R>
bool SoLaas(TPRKundeSession& s, uint8_t person, int32_t nr, uint8_t gruppe, R ryd) {
  return Laas<TSoIndkObj>(
      SumListe(SumPerson(s, person).SoIndkomster), nr,
      [gruppe](const TSoIndkObj& r) { return IsSkNrInGruppe(gruppe, static_cast<int16_t>(r.SkNr)); }, ryd);
}

}  // namespace

bool IsSoSkNrGruppe209(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return SoLaas(s, person, nr, 209, [](TSoIndkObj& r) { r.AntalDage = 0; });
}

bool IsSoSkNrGruppe203(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return SoLaas(s, person, nr, 203, [](TSoIndkObj& r) { NulBeggeAar<TLonIndkObj>(r, &TLonIndkObj::SetAZedi); });
}

bool IsSoSkNrGruppe202(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return SoLaas(s, person, nr, 202, [](TSoIndkObj& r) {
    NulBeggeAar<TLonIndkObj>(r, &TLonIndkObj::SetAMBidrag);
    NulBeggeAar<TLonIndkObj>(r, &TLonIndkObj::SetSPBidrag);
  });
}

bool ClearSoSPBidrag(TPRKundeSession& s, uint8_t person, int32_t nr) {
  if (TSoIndkObj* r = Celle<TSoIndkObj>(SumListe(SumPerson(s, person).SoIndkomster), nr)) r->SetSPBidrag(1, 0);
  return true;
}

bool IsForskerJubilaeum(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return Laas<TJubiIndkObj>(
      SumListe(SumPerson(s, person).JubiIndkomster), nr, [](const TJubiIndkObj& r) { return r.Type == 3; },
      [](TJubiIndkObj& r) { NulBeggeAar(r, &TJubiIndkObj::SetHerafTingsgaver); });
}

bool LockSkNr426LastYear(TPRKundeSession& s, uint8_t person, int32_t nr) {
  return Laas<TFradrObj>(
      SumListe(SumPerson(s, person).PersFradrag), nr,
      [](const TFradrObj& r) { return std::string(IndkomstAar) == "2009" && r.SkNr == 426; },
      [](TFradrObj& r) { r.SetFradrag(2, 0); });
}
