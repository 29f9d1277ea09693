// The developer tool's run.
#include "tools/kvcalc/kvcalcrun.h"
#include "tools/common/kvmedlem.h"
#include "tools/common/kvreservation.h"
#include "tools/common/kvresultat.h"
#include "tools/common/kvtool.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/aabnkunde.h"
#include "data/dageperiode.h"
#include "data/ejendom.h"
#include "data/ejendomrec.h"
#include "data/feltcelle.h"
#include "data/helaar.h"
#include "data/kundelock.h"
#include "data/stamdata.h"
#include "data/stamdatarec.h"
#include "data/nystamdata.h"
#include "accounts/core/records/basisobj.h"
#include "data/prvdstrm.h"
#include "data/zedinulstil.h"
#include "data/kommunedata.h"
#include "data/sfeltobj.h"
#include "data/sindobj.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "platform/regstore.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxcalc/results/skprfyld.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandfelter.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkopdatering.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/personfelter.h"

namespace {

using EKvcalc = EKvTool;

// The command line itself is wrong.
class EKvcalcUsage : public EKvcalc {
public:
  using EKvTool::EKvTool;
};

// The computation's own check stopped it.
class EKvcalcStop : public EKvcalc {
public:
  using EKvTool::EKvTool;
};

// FIELD[/PERSON[/COLUMN]].
struct TFeltNavn {
  std::string Nr;
  int Person = 1, Kolonne = 1;
};

std::optional<TFeltNavn> ParseFelt(const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p.size() > 3 || p[0].empty()) return std::nullopt;
  TFeltNavn f;
  f.Nr = p[0].size() < 4 ? std::string(4 - p[0].size(), '0') + p[0] : p[0];
  if (!FindFeltSted(f.Nr)) return std::nullopt;
  if (p.size() > 1) f.Person = static_cast<int>(ParseInt(p[1], 1, 2));
  if (p.size() > 2) {
    if (FindFeltSted(f.Nr)->Art != TFeltArt::Belob) throw EKvcalc("feltet " + f.Nr + " har ingen kolonne: " + name);
    f.Kolonne = static_cast<int>(ParseInt(p[2], 1, 2));
  }
  return f;
}

std::string GetFelt(TKundeRec& k, const TFeltNavn& f) {
  const TFeltSted s = *FindFeltSted(f.Nr);
  switch (s.Art) {
    case TFeltArt::Belob: return Amount(k.RecInd.Belob(s.Ofs).GetBel(f.Person, f.Kolonne));
    case TFeltArt::Flag:
    case TFeltArt::Toggle:
    case TFeltArt::Byte: return std::to_string(k.RecInd.Bytes(s.Ofs).Value[f.Person - 1]);
    case TFeltArt::Dato: return Dato(k.RecInd.Dato(s.Ofs).Value[f.Person - 1]);
    case TFeltArt::Tekst: return k.RecInd.Tekst(s.Ofs).Value[f.Person - 1].Get();
    default: throw EKvcalc("feltet har ingen værdi: " + f.Nr);
  }
}

void SetFelt(TKundeSession& s, const TFeltNavn& f, const std::string& v) {
  TKundeRec& k = s.Kunde();
  const TFeltSted st = *FindFeltSted(f.Nr);
  switch (st.Art) {
    case TFeltArt::Belob: {
      TFeltCelle& c = k.RecInd.Belob(st.Ofs);
      c.SetBel(f.Person, f.Kolonne, ParseAmount(v));
      // As an entry form does: the full-year amount follows the entered one.
      if (f.Kolonne == 1) RecalcFeltCelle(s, c, std::stoi(f.Nr), 1, f.Person);
      return;
    }
    case TFeltArt::Flag:
    case TFeltArt::Toggle:
    case TFeltArt::Byte: k.RecInd.Bytes(st.Ofs).Value[f.Person - 1] = static_cast<uint8_t>(ParseInt(v, 0, 255)); return;
    case TFeltArt::Dato: k.RecInd.Dato(st.Ofs).Value[f.Person - 1] = ParseDato(v); return;
    case TFeltArt::Tekst: k.RecInd.Tekst(st.Ofs).Value[f.Person - 1].Set(v); return;
    default: throw EKvcalc("feltet har ingen værdi: " + f.Nr);
  }
}

// A voluntary payment of residual tax (PERSON:DATE=AMOUNT) added to the person's list, as the
// payments window stores it: a date outside the payment period is refused.
void AddFrivillig(TKundeSession& s, const std::string& k, const std::string& v) {
  const std::vector<std::string> d = Split(k, ':');
  if (d.size() != 2) throw EKvcalc("--frivillig PERSON:DATO=BELØB: " + k);
  const int person = static_cast<int>(ParseInt(d[0], 1, 2));
  const uint16_t dato = ParseDato(d[1]);
  FrivilligeIndbetalingerType periode;
  periode.InitPeriode(cBeregningsAar);
  if (!periode.DatoIPeriode(dato)) throw EKvcalc("frivillig indbetaling uden for perioden: " + d[1]);
  TSKundeObj* kunde = s.ZediKunde().KundeObj.get();
  if (!kunde || !kunde->IndObj || !kunde->IndObj->Frivillige) throw EKvcalc("kunden har ingen frivillige indbetalinger");
  auto l = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
  l->Dato = dato;
  l->Indbetaling = ParseAmount(v);
  kunde->IndObj->Frivillige->GetIndbetalinger(person).AddLine(std::move(l));
}

// Values the tool computes from the open customer (NAME/PERSON).
std::optional<std::string> GetAfledt(TKundeSession& s, const std::string& name) {
  static const std::map<std::string, std::function<int32_t(TKundeSession&, int)>, std::less<>> m = {
      {"LiableDays", [](TKundeSession& s, int p) { return CalcLiableDays(s.StamData().Rec, p); }},
      {"LiableMonths", [](TKundeSession& s, int p) { return CalcLiableMonths(s.BerParam(), s.StamData().Rec, p); }},
      {"ChurchMemberDays", [](TKundeSession& s, int p) { return CalcChurchMemberDays(s.StamData().Rec, p); }},
      {"Alder3112", [](TKundeSession& s, int p) { return s.BerParam().Alder3112[p - 1]; }},
      {"Pensionsalder", [](TKundeSession& s, int p) { return s.BerParam().Pensionsalder[p - 1]; }},
  };
  auto it = m.find(std::string_view(name).substr(0, name.find('/')));
  if (it == m.end()) return std::nullopt;
  const std::vector<std::string> p = Split(name, '/');
  if (p.size() != 2) throw EKvcalc(p[0] + " kræver /PERSON");
  return std::to_string(it->second(s, static_cast<int>(ParseInt(p[1], 1, 2))));
}

// ---- Computation results by name ----

// NAME[/PERSON] or NAME[i]/PERSON of the final result record pair; "FoerPeriode." and "FoerBo."
// before the name pick the pairs frozen on the way.
std::optional<std::string> GetResultat(TZediBeregning& b, bool beregnet, const std::string& name) {
  std::string navn = name;
  TResultatPar* par = &b.BResult;
  for (auto [forstavelse, alt] : {std::pair{"FoerPeriode.", &b.ResultatFoerPeriode}, std::pair{"FoerBo.", &b.ResultatFoerBo}})
    if (navn.rfind(forstavelse, 0) == 0) {
      navn.erase(0, std::strlen(forstavelse));
      par = alt;
    }
  std::optional<std::string> v = GetResultatMedlem(*par, beregnet, navn);
  if (!v && par != &b.BResult) throw EKvcalc("ukendt resultat: " + name);
  return v;
}

// SummerN/PERSON[/COLUMN]: member N (0..121) of the result summary of the final result.
std::optional<std::string> GetSummer(TZediBeregning& b, bool beregnet, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p[0].rfind("Summer", 0) != 0 || p[0].size() == 6) return std::nullopt;
  const int nr = static_cast<int>(ParseInt(p[0].substr(6), 0, cSummerAntal - 1));
  if (p.size() < 2 || p.size() > 3) throw EKvcalc("resultatsummen " + p[0] + " kræver /PERSON[/KOLONNE]");
  const int person = static_cast<int>(ParseInt(p[1], 1, 2));
  const uint8_t kolonne = p.size() == 3 ? static_cast<uint8_t>(ParseInt(p[2], 1, 2)) : 1;
  if (!beregnet) throw EKvcalc("resultatsummen " + p[0] + " findes kun efter --compute: " + name);
  Summer s;
  GetResultatBeloeb(b, s, b.BResult, kolonne);
  return Amount(s[nr][person]);
}

// BlokN/PERSON[/COLUMN] of the derived sums, N counted from 0.
std::optional<std::string> GetSumBlok(TKundeSession& s, const std::string& name) {
  const std::vector<std::string> p = Split(name, '/');
  if (p[0].rfind("Blok", 0) != 0 || p[0].size() == 4) return std::nullopt;
  const int blok = static_cast<int>(ParseInt(p[0].substr(4), 0, cSum1Antal - 1));
  if (p.size() < 2 || p.size() > 3) throw EKvcalc("summen " + p[0] + " kræver /PERSON[/KOLONNE]");
  const int person = static_cast<int>(ParseInt(p[1], 1, 2));
  const int kolonne = p.size() == 3 ? static_cast<int>(ParseInt(p[2], 1, 2)) : 1;
  return Amount(s.Sum1().Blok(blok).GetBel(person, kolonne));
}

// ---- Property records by member name ----

TSted EjdSted(TEjendomRec& rec, const std::string& name) {
  auto sted = FindEjd(rec, name);
  if (!sted) throw EKvcalc("ukendt ejendomsfelt: " + name);
  return *sted;
}

// N:MEMBER=VALUE; property N one past the last adds a property.
void SetEjendom(TKundeSession& s, const std::string& key, const std::string& value) {
  const std::size_t k = key.find(':');
  if (k == std::string::npos) throw EKvcalc("--ejendom kræver N:FELT=VÆRDI: " + key);
  bool har = false;
  const int antal = GetEjendomCount(s, har);
  const int n = static_cast<int>(ParseInt(key.substr(0, k), 1, antal + 1));
  TEjendomRec rec;
  if (n == antal + 1) {
    AddEjendom(s, std::make_unique<TSSpcEjdObj>());
    GetEjendomRecord(s, n, rec);
    TakeEjendomStamdata(rec, s.StamData().Rec, s.BerParam());
  } else {
    GetEjendomRecord(s, n, rec);
  }
  SetMedlem(EjdSted(rec, key.substr(k + 1)), value);
  PutEjendomRecord(s, n, rec);
}

// EjendomN.MEMBER[/PERSON] of the customer's property N.
std::optional<std::string> GetEjendom(TKundeSession& s, const std::string& name) {
  if (name.rfind("Ejendom", 0) != 0) return std::nullopt;
  const std::size_t punkt = name.find('.');
  if (punkt == std::string::npos || punkt == 7) return std::nullopt;
  bool har = false;
  const int antal = GetEjendomCount(s, har);
  if (antal == 0) throw EKvcalc("kunden har ingen ejendomme: " + name);
  const int n = static_cast<int>(ParseInt(name.substr(7, punkt - 7), 1, antal));
  TEjendomRec rec;
  GetEjendomRecord(s, n, rec);
  return GetMedlem(EjdSted(rec, name.substr(punkt + 1)));
}

// ---- The foreign-income components record by section and name ----

// S:NAVN[/PERSON[/COLUMN]] or Udland.S.NAVN[/PERSON[/COLUMN]]: NAVN is the offset of an amount
// group in the section's block, "Til" the person's switch of the section, and in a country
// section "Land", "Metode", "Udbytte", "Renter" or "Royalty".
struct TUdlandNavn {
  int Sektion = 0;
  std::string Navn;
  std::size_t Ofs = 0;
  int Person = 1, Kolonne = 1;
  // A wage section (1-2), or a country section.
  bool Loen() const { return Sektion <= 2; }
  bool Land() const { return Sektion >= cForsteLandSektion && Sektion <= cSidsteLandSektion; }
};

TUdlandNavn ParseUdland(const std::string& sektion, const std::string& rest) {
  TUdlandNavn n;
  n.Sektion = static_cast<int>(ParseInt(sektion, 1, cUdlandSektioner));
  const std::vector<std::string> p = Split(rest, '/');
  if (p.size() > 3 || p[0].empty()) throw EKvcalc("ukendt udlandsfelt: " + rest);
  n.Navn = p[0];
  if (p.size() > 1) n.Person = static_cast<int>(ParseInt(p[1], 1, 2));
  if (p.size() > 2) n.Kolonne = static_cast<int>(ParseInt(p[2], 1, 2));
  static const char* const kLandNavne[] = {"Land", "Metode", "Udbytte", "Renter", "Royalty"};
  const bool landNavn = std::find(std::begin(kLandNavne), std::end(kLandNavne), n.Navn) != std::end(kLandNavne);
  if (landNavn && !n.Land())
    throw EKvcalc(n.Navn + " findes kun i sektion 4..19: " + sektion + ":" + rest);
  if (!landNavn && n.Navn != "Til") n.Ofs = static_cast<std::size_t>(ParseInt(n.Navn, 0, 3720));
  return n;
}

template <class F>
auto MedUdlandBlok(TUdlandKompRec& r, int sektion, F f) {
  if (sektion <= 2) return f(r.Blok33AFor(sektion));
  if (sektion == 3) return f(r.Hale3);
  if (sektion == cUdlandSektioner) return f(r.Hale20);
  return f(r.Land(sektion));
}

int SatsIndeks(const std::string& navn) { return navn == "Udbytte" ? 0 : navn == "Renter" ? 1 : 2; }

// The wages and totals whose full-year amount the window converts from column 1, by the byte
// that marks the person's last entry of it in column 2 (as a full-year amount).
struct TSidstIndtastet {
  bool Loen;  // a wage section, else a country section
  std::size_t Ofs, Vagt;
};
constexpr TSidstIndtastet kSidstIndtastet[] = {
    {true, 51, 475}, {true, 147, 477}, {false, 68, 1640}, {false, 164, 1644}, {false, 2280, 1646}};

// An amount switches its person's section on; column 2 follows column 1, as for a person liable
// the whole year (a part-year person's full-year amount is set after, see HelaarKolonne). A new
// country takes its name, relief kind and rates from the country table.
void SetUdland(TUdlandKompRec& r, const TUdlandNavn& n, const std::string& v) {
  if (n.Navn == "Til") {
    r.SetSektionFlag(n.Sektion, n.Person, static_cast<uint8_t>(ParseInt(v, 0, 1)));
  } else if (n.Navn == "Land") {
    const int32_t kode = static_cast<int32_t>(ParseInt(v, 0, 255));
    // The printouts and the relief name the country from the table: a code it lacks has no name.
    if (kode != cLandIkkeOplyst && FindLandIndex(false, true, kode) == 0)
      throw EKvcalc("landekoden " + v + " findes ikke i landetabellen: " + std::to_string(n.Sektion) + ":Land");
    r.Land(n.Sektion).SetLandKode(kode);
    UpdateUdlandLand(r.Land(n.Sektion));
  } else if (n.Navn == "Metode") {
    const uint8_t metode = static_cast<uint8_t>(ParseInt(v, 1, 4));
    // Income under § 33 has no treaty: its relief is the credit, as the window gives it.
    if (n.Sektion == cForsteLandSektion && metode != cLempelseCredit)
      throw EKvcalc("indkomst efter § 33 (sektion 4) lempes efter creditmetoden, metode 3: 4:Metode=" + v);
    r.Land(n.Sektion).SetLempelsesArt(metode);
  } else if (n.Navn == "Udbytte" || n.Navn == "Renter" || n.Navn == "Royalty") {
    r.Land(n.Sektion).SetSats(SatsIndeks(n.Navn), static_cast<int32_t>(ParseInt(v, 0, 100)));
  } else {
    const double x = ParseAmount(v);
    MedUdlandBlok(r, n.Sektion, [&](auto& blok) {
      blok.SetBel(n.Ofs, n.Person, n.Kolonne, x);
      if (n.Kolonne == 1) blok.SetBel(n.Ofs, n.Person, 2, x);
      for (const TSidstIndtastet& t : kSidstIndtastet)
        if (t.Ofs == n.Ofs && (t.Loen ? n.Loen() : n.Land()))
          blok.SetByte(t.Vagt, n.Person, n.Kolonne == 2 ? 1 : 0);
    });
    r.SetSektionFlag(n.Sektion, n.Person, 1);
    // As the window sets the § 33 column's method before its form opens.
    if (n.Sektion == cForsteLandSektion) r.Land(n.Sektion).SetLempelsesArt(cLempelseCredit);
  }
}

std::string GetUdland(TUdlandKompRec& r, const TUdlandNavn& n) {
  if (n.Navn == "Til") return std::to_string(r.SektionFlag(n.Sektion, n.Person));
  if (n.Navn == "Land") return std::to_string(r.Land(n.Sektion).LandKode());
  if (n.Navn == "Metode") return std::to_string(r.Land(n.Sektion).LempelsesArt());
  if (n.Navn == "Udbytte" || n.Navn == "Renter" || n.Navn == "Royalty")
    return std::to_string(r.Land(n.Sektion).Sats(SatsIndeks(n.Navn)));
  return MedUdlandBlok(r, n.Sektion, [&](auto& blok) { return Amount(blok.Bel(n.Ofs, n.Person, n.Kolonne)); });
}

// As the window stores a part-year person's wage or total typed in column 1: its full-year
// amount in column 2, the contributions taken over and the rest converted, the same conversion
// the computation makes; so the first computation transfers the figure every later one does.
// True when it converted; the net amounts are then formed anew from the full-year wages.
bool OmregnUdlandSomVinduet(TKundeSession& s) {
  const TStamdataRec& stam = s.StamData().Rec;
  if (!IsPartYearToConvert(s.BerParam(), stam, 1) && !IsPartYearToConvert(s.BerParam(), stam, 2)) return false;
  auto r = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*r);
  if (!LoadVirkBeregningRecord(*r, s.Kunde().GetKomponentMark(), s.ZediKunde(), s.Kunde())) return false;
  RecalcVirkHelaar(s, *r, stam);
  StoreVirkBeregningRecord(*r, s.ZediKunde(), s.Kunde());
  return true;
}

// As the window stores an amount a part-year person types in column 1: column 2 the full-year
// amount of the field the place holds (a place of no field keeps column 1). The wages and totals
// are converted again after, with their contributions (OmregnUdlandSomVinduet).
void HelaarKolonne(TKundeSession& s, TUdlandKompRec& r, const TUdlandNavn& n) {
  const TStamdataRec& stam = s.StamData().Rec;
  if (!IsPartYearToConvert(s.BerParam(), stam, n.Person)) return;
  if (!n.Loen() && !n.Land()) return;
  const std::span<const TVirkFelt> felter = n.Loen() ? std::span<const TVirkFelt>(kLoenFelter) : std::span<const TVirkFelt>(kLandFelter);
  const auto f = std::find_if(felter.begin(), felter.end(), [&](const TVirkFelt& v) { return v.Ofs == n.Ofs; });
  if (f == felter.end()) return;
  MedUdlandBlok(r, n.Sektion, [&](auto& blok) {
    double plain[4];
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) plain[(p - 1) * 2 + (c - 1)] = blok.Bel(n.Ofs, p, c);
    CalcHelaarsBeloebRec(s, f->Felt, plain, stam, n.Person);
    blok.SetBel(n.Ofs, n.Person, 2, plain[(n.Person - 1) * 2 + 1]);
  });
}

// The customer's record, or a new one when the customer has none.
std::unique_ptr<TUdlandKompRec> LaesUdland(TKundeSession& s) {
  auto r = std::make_unique<TUdlandKompRec>();
  InitVirkBeregningRecord(*r);
  LoadVirkBeregningRecord(*r, s.Kunde().GetKomponentMark(), s.ZediKunde(), s.Kunde());
  return r;
}

void SetUdlandFelter(TKundeSession& s, const std::vector<std::pair<std::string, std::string>>& felter,
                     std::ostream& err) {
  auto r = LaesUdland(s);
  std::map<int, std::string> metoder;  // the sections given a method, and the method given
  for (const auto& [k, v] : felter) {
    const std::size_t kolon = k.find(':');
    if (kolon == std::string::npos) throw EKvcalc("--udland kræver S:NAVN=VÆRDI: " + k);
    const TUdlandNavn n = ParseUdland(k.substr(0, kolon), k.substr(kolon + 1));
    SetUdland(*r, n, v);
    if (n.Ofs && n.Kolonne == 1) HelaarKolonne(s, *r, n);
    if (n.Navn == "Metode") metoder[n.Sektion] = v;
  }
  // The computation takes a treaty country's method from the country table (section 4 has no
  // treaty country): a method given otherwise does not stand.
  for (const auto& [sektion, givet] : metoder) {
    if (sektion == cForsteLandSektion) continue;
    TLandBlok blok = r->Land(sektion);
    UpdateUdlandLand(blok);
    if (blok.LempelsesArt() != r->Land(sektion).LempelsesArt())
      err << "kvcalc: " << sektion << ":Metode=" << givet << " erstattes af metode "
          << static_cast<int>(blok.LempelsesArt()) << " fra landetabellen for landekode " << r->Land(sektion).LandKode()
          << "\n";
  }
  StoreVirkBeregningRecord(*r, s.ZediKunde(), s.Kunde());
}

std::optional<std::string> GetUdlandNavn(TKundeSession& s, const std::string& name) {
  if (name.rfind("Udland.", 0) != 0) return std::nullopt;
  const std::size_t punkt = name.find('.', 7);
  if (punkt == std::string::npos) throw EKvcalc("udlandsfeltet kræver Udland.S.NAVN: " + name);
  const TUdlandNavn n = ParseUdland(name.substr(7, punkt - 7), name.substr(punkt + 1));
  return GetUdland(*LaesUdland(s), n);
}


const char* const cBrug =
    "brug: kvcalc FIL [--new] [--stamdata NAVN=VÆRDI]... [--set FELT[/PERSON[/KOLONNE]]=BELØB]... "
    "[--ejendom N:FELT=VÆRDI]... [--udland S:NAVN[/PERSON[/KOLONNE]]=VÆRDI]... "
    "[--frivillig PERSON:DATO=BELØB]... [--virkmodul 0|1] [--recalc|--compute [--skattilpr]] "
    "[--print NAVN]...";

void SkrivNavne(std::ostream& out, const char* titel, std::span<const TMedlem> t) {
  out << titel << "\n";
  for (const TMedlem& m : t)
    if (m.Art != 'U') out << "  " << MedlemForm(m) << "\n";
}

void Hjaelp(std::ostream& out) {
  out << cBrug << "\n\n"
      << "Åbner FIL (med --new: opretter den med en ny kundes stamdata), sætter stamdata (--stamdata),\n"
         "felter (--set), ejendomme (--ejendom: felt FELT i ejendom N; N én efter den sidste tilføjer en\n"
         "ejendom), udlandskomponenter (--udland: i sektion S 1..20 beløbsgruppen på NAVN's offset,\n"
         "\"Til\", og i sektion 4..19 \"Land\", \"Metode\", \"Udbytte\", \"Renter\", \"Royalty\") og\n"
         "frivillige indbetalinger af restskat (--frivillig: dato 01.01.2010..01.07.2010), kører\n"
         "  --virkmodul 0|1  mærket i skattedata, at kunden føres i virksomhedsmodulet\n"
         "  --recalc   genberegningen af de afledte summer\n"
         "  --compute  hele beregningen, uden at vise bemærkninger\n"
         "  --skattilpr  (kun med --compute) skriver efter gemningen resultatblokken \"SKATTILPR\" til\n"
         "             regnskabsmodulet, som skattemodulets beregning for et andet modul gør\n"
         "gemmer kunden når noget blev sat eller kørt, og skriver hvert --print NAVN som NAVN=VÆRDI,\n"
         "sorteret efter navn. Intet gemmes, før alle navne og værdier er godkendt. Beløb i felter,\n"
         "beløbsgrupper, stamdata, ejendomme og --frivillig skrives som i programmet: punktum adskiller\n"
         "tusinder, komma decimaler (300.000 eller 1.234,50); satser og andele også som de skrives ud\n"
         "(KirkePct/2=0.87).\n"
         "Personer og kolonner er 1 eller 2; KOLONNE er 1 når den udelades.\n"
         "Stamdata gemmes som stamdatavinduets OK gemmer dem: en afdøds skattepligt slutter på\n"
         "dødsdatoen, og kundens helårsbeløb omregnes igen, når skattepligt, bo eller omregning ændres.\n"
         "Et land (\"Land\") skal findes i landetabellen; en metode, som landetabellen erstatter, siges.\n"
         "Et udlandsbeløb i kolonne 1 sættes også i kolonne 2; for en delårsperson som dets felts\n"
         "helårsbeløb, som udlandsvinduet sætter det (lønnen og totalerne, sektion 1-2 offset 51 og\n"
         "147, sektion 4-19 offset 68, 164 og 2280, med bidraget uomregnet); et beløb i kolonne 2\n"
         "står som helårsbeløb.\n"
         "Satserne KommunePct, KirkePct, AmtPct og BegrPct af en person gælder kun sammen med\n"
         "SelvDef/PERSON=1; ellers tages de af kommuneregistret og årets tabel (en advarsel på stderr).\n\n"
         "Afslutningskoder: 0 udført; 1 fejl (besked på stderr); 2 forkert kommandolinje;\n"
         "3 beregningen blev stoppet af kontrollen (bemærkningens nummer og tekst på stderr).\n\n"
         "--print NAVN er et af\n"
         "  et stamdatafelt (se nedenfor)\n"
         "  FELT[/PERSON[/KOLONNE]]          et felt af skatteposten (1201, 0427/1/2)\n"
         "  LiableDays/PERSON, LiableMonths/PERSON, ChurchMemberDays/PERSON, Alder3112/PERSON,\n"
         "  Pensionsalder/PERSON\n"
         "  RESULTAT/PERSON, RESULTAT[i]/PERSON, FoerPeriode.RESULTAT/PERSON, FoerBo.RESULTAT/PERSON\n"
         "                                   kun efter --compute (se nedenfor)\n"
         "  SummerN/PERSON[/KOLONNE]         resultatsum N 0.." << cSummerAntal - 1 << ", kun efter --compute\n"
      << "  BlokN/PERSON[/KOLONNE]           blok N 0.." << cSum1Antal - 1 << " af de afledte summer\n"
      << "  EjendomN.FELT                    et felt af ejendom N (se nedenfor)\n"
         "  Udland.S.NAVN[/PERSON[/KOLONNE]] som --udland navngiver det\n\n";
  SkrivNavne(out, "Stamdata:", StamMedlemmer());
  SkrivNavne(out, "\nEjendom:", EjdMedlemmer());
  out << "\nResultat:\n";
  std::size_t n = 0;
  const TResultatMedlem* m = ResultatMedlemmer(n);
  for (std::size_t i = 0; i < n; ++i)
    if (m[i].Art != 'P') out << "  " << m[i].Navn << (m[i].Antal > 1 ? "[0.." + std::to_string(m[i].Antal - 1) + "]" : "") << "/PERSON\n";
}

struct TArgs {
  std::string File;
  bool New = false, Help = false;
  std::vector<std::pair<std::string, std::string>> Stamdata, Set, Ejendom, Udland, Frivillig;
  std::vector<std::string> Print;
  bool Recalc = false, Compute = false, SkatTilPr = false;
  std::optional<bool> VirkModul;
};

std::pair<std::string, std::string> Argument(const std::string& arg, const char* option) {
  try {
    return KeyValue(arg, option);
  } catch (const EKvTool& e) {
    throw EKvcalcUsage(e.what());
  }
}

TArgs Parse(const std::vector<std::string>& args) {
  TArgs a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& x = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw EKvcalcUsage(x + " mangler sin værdi");
      return args[++i];
    };
    if (x == "--help") a.Help = true;
    else if (x == "--new") a.New = true;
    else if (x == "--stamdata") a.Stamdata.push_back(Argument(next(), "--stamdata"));
    else if (x == "--set") a.Set.push_back(Argument(next(), "--set"));
    else if (x == "--ejendom") a.Ejendom.push_back(Argument(next(), "--ejendom"));
    else if (x == "--udland") a.Udland.push_back(Argument(next(), "--udland"));
    else if (x == "--frivillig") a.Frivillig.push_back(Argument(next(), "--frivillig"));
    else if (x == "--print") a.Print.push_back(next());
    else if (x == "--recalc") a.Recalc = true;
    else if (x == "--compute") a.Compute = true;
    else if (x == "--skattilpr") a.SkatTilPr = true;
    else if (x == "--virkmodul") {
      const std::string& v = next();
      if (v != "0" && v != "1") throw EKvcalcUsage("--virkmodul kræver 0 eller 1");
      a.VirkModul = v == "1";
    }
    else if (x.rfind("--", 0) == 0) throw EKvcalcUsage("ukendt tilvalg: " + x);
    else if (a.File.empty()) a.File = x;
    else throw EKvcalcUsage("mere end én kundefil: " + x);
  }
  if (a.Help) return a;
  if (a.File.empty()) throw EKvcalcUsage(cBrug);
  if (a.Recalc && a.Compute) throw EKvcalcUsage("--recalc og --compute udelukker hinanden");
  if (a.SkatTilPr && !a.Compute) throw EKvcalcUsage("--skattilpr kræver --compute");
  return a;
}

int Run(const TArgs& a, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  // The run's settings as they stand at its first read, at one look at the store.
  const TRegStoreReadScope settings;
  // (an absolute name is taken as it stands, as std::filesystem::absolute takes it)
  const std::string path = a.File[0] == '/' ? a.File : fs::absolute(a.File).string();
  CheckKundeFilNavn(path, a.New);

  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  auto prompt = std::make_shared<TUnattendedPrompt>();
  struct TRestore {
    std::shared_ptr<IPrompt> Old;
    ~TRestore() { SetPrompt(Old); }
  } restore{SetPrompt(prompt)};
  auto failed = [&](const std::string& what) {
    std::string why;
    for (const std::string& l : prompt->Log) why += "\n" + l;
    throw EKvcalc(what + why);
  };

  TKundeSession s;
  PrepareKundeSession(s);
  TShellKontekst shell;
  shell.OperatorInitialer = "KVC";
  shell.AutoKoersel = true;
  // One save at the end carries a new customer, a converted layout and the changes; a run that
  // fails or only reads leaves the file as it was.
  shell.SkrivVedAabning = false;
  // The customer is reserved as the tax module reserves it, for the whole run; a run that only
  // prints may read a customer in a folder nobody can write.
  const bool kunLaesning = !a.New && a.Stamdata.empty() && a.Set.empty() && a.Ejendom.empty() && a.Udland.empty() &&
                           a.Frivillig.empty() && !a.Recalc && !a.Compute && !a.SkatTilPr && !a.VirkModul;
  TKundeReservation reservation(path, shell.ProgramIniFile, kunLaesning);
  if (!reservation.Reserveret()) failed(reservation.Afvisning());
  if (reservation.KunLaest()) err << "kvcalc: " << reservation.Note << "\n";
  TKundeLocks& locks = reservation.Locks;
  const std::string folder = locks.DataYearFolder + "/";

  // The municipality register the program ships, as the shell loads it at start-up.
  if (!KommuneDataLoaded()) LoadKommuneData(std::string(KV_RESOURCES) + "/", cBeregningsAar);
  TKundeBeregning kunde(s);
  auto init = [&] { kunde.InitBeregningFraStamdata(); };
  // An open replaces the tax-data block with the file's, so only a new customer needs a blank one.
  if (a.New) InitZediData(s, 0, 0, true, cZediKundeBeskrivelse, shell.ProgramIniFile);
  else InitZediRecord(s, 0, 0, true, cZediKundeBeskrivelse, shell.ProgramIniFile);

  bool withStamdata = false;
  if (a.New) {
    // A new customer is written only at the end, once everything given was accepted.
    s.SetStamData(std::make_unique<TPrvdStamdataObj>());
    InitStamdataDefaults(s.StamData().Rec, 0, 0, "2009", cBegrPct2009, shell.OperatorInitialer, "");
    withStamdata = true;
  } else if (!OpenCurrentKunde(s, locks, shell, init)) {
    // Unattended, the refusal of tax data of a later layout shows nothing: its text is the reason.
    if (s.ZediKundeVersion > cZediKundeMaxVersion) failed("kunden kunne ikke åbnes\n" + ZediKundeVersionText(s.ZediKundeVersion));
    failed("kunden kunne ikke åbnes");
  }
  // As the master data window's OK: the full-year amounts of a person whose liability, estate or
  // conversion changed are converted again, under the computation context of the new master data.
  const THelaarGrundlag foer = HelaarGrundlag(s.StamData().Rec);
  SetStamdata(s.StamData().Rec, a.Stamdata, err, "kvcalc");
  if (!a.Stamdata.empty()) withStamdata = true;
  // The set-up takes a person's rates from the municipality register unless the person has
  // self-defined rates: a rate given without SelvDef would be lost without a word.
  for (const auto& [k, v] : a.Stamdata) {
    const std::size_t skille = k.find('/');
    const std::string navn = k.substr(0, skille);
    if (navn != "KommunePct" && navn != "KirkePct" && navn != "AmtPct" && navn != "BegrPct") continue;
    const std::string person = skille == std::string::npos ? "1" : k.substr(skille + 1);
    const int p = person == "2" ? 2 : 1;
    if (!s.StamData().Rec.SelvDef[p - 1])
      err << "kvcalc: " << k << " erstattes af årets sats, fordi SelvDef/" << p
          << " ikke er 1\n";
  }
  if (withStamdata) init();
  // The derived amounts first: the wage group converts from the parts they split 1201 into.
  if (const int personer = HelaarGenberegningPersoner(foer, s.StamData().Rec); !a.New && personer >= 0) {
    const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
    b->Trin.Summer->UpdateZediSummer(*b);
    GenberegnHelaar(*b, static_cast<uint8_t>(personer), cHelaarAlle);
  }
  for (const auto& [k, v] : a.Set) {
    auto f = ParseFelt(k);
    if (!f) throw EKvcalc("ukendt felt: " + k);
    SetFelt(s, *f, v);
  }
  for (const auto& [k, v] : a.Ejendom) SetEjendom(s, k, v);
  if (!a.Udland.empty()) SetUdlandFelter(s, a.Udland, err);
  for (const auto& [k, v] : a.Frivillig) AddFrivillig(s, k, v);
  if (a.VirkModul) {
    TSKundeObj* k = s.ZediKunde().KundeObj.get();
    if (!k) throw EKvcalc("kunden har ingen skattedata");
    k->AfhVirksomhedsmodul = *a.VirkModul;
  }
  const bool rettet = a.VirkModul.has_value() || withStamdata || !a.Set.empty() || !a.Ejendom.empty() || !a.Udland.empty() || !a.Frivillig.empty();
  // The computation over the session; its steps are the program's own.
  const std::unique_ptr<TZediBeregning> beregning = kunde.NyBeregning();
  // As an entry form stores an edit: the derived amounts first (the seaman's deduction 0453 among
  // them), then the foreign-income record from them.
  if (a.Recalc) beregning->Trin.Summer->UpdateZediSummer(*beregning);
  if (rettet) UpdateVirkBeregning(s, SidsteVirkBeregnet(s));
  if (!a.Udland.empty() && OmregnUdlandSomVinduet(s)) UpdateVirkBeregning(s, SidsteVirkBeregnet(s));
  // The remark goes to the log (unattended) and from there into the message.
  if (a.Compute && !beregning->RunZediBeregning(true)) {
    std::string why;
    for (const std::string& l : prompt->Log) why += "\n" + l;
    throw EKvcalcStop("beregningen blev stoppet af kontrollen" + why);
  }
  // A divided estate's deceased is computed from the estate alone: ordinary amounts left in the
  // person's fields (the master data window clears them when the estate is chosen) are told,
  // read after the computation has brought the derived ones up to date.
  if (a.Compute)
    for (int p = 1; p <= 2; ++p) {
      const TStamdataRec& st = s.StamData().Rec;
      if (!IsSkiftetBoPerson(p, st.DodPerson, st.DodSkifte)) continue;
      const std::vector<std::string> felter = AfdoedesUbrugteFelter(s, p);
      if (felter.empty()) continue;
      std::string liste;
      for (std::size_t i = 0; i < felter.size() && i < 8; ++i) liste += (i ? ", " : "") + felter[i];
      if (felter.size() > 8) liste += ", ...";
      err << "kvcalc: person " << p << " er afdød i skiftet bo; beløbene i felt " << liste
          << " indgår ikke i beregningen (boets indtægter og fradrag indtastes for det skiftede bo; felt 0454 er "
             "afdødes uudnyttede underskud fra tidligere år)\n";
    }

  // A capital return and the amounts moved into a scheme count only under the business tax
  // scheme and the capital return scheme (field 0184 1 or 2): entered for a person under
  // neither, they are told as unused.
  if (a.Compute)
    for (int p = 1; p <= (s.BerParam().Gift || s.BerParam().Samboende ? 2 : 1); ++p) {
      std::string liste;
      for (const std::string& f : UbrugteOrdningsbeloeb(s.Kunde().RecInd, p)) liste += (liste.empty() ? "" : ", ") + f;
      if (!liste.empty())
        err << "kvcalc: person " << p << " har hverken virksomhedsordning eller kapitalafkastordning (felt 0184); "
            << "beløbene i felt " << liste << " indgår ikke i beregningen\n";
    }

  // Every name is read before anything is saved, so a wrong one leaves the file as it was.
  std::map<std::string, std::string> lines;
  for (const std::string& name : a.Print) {
    if (auto n = FindStam(s.StamData().Rec, name)) {
      lines[name] = GetMedlem(*n);
    } else if (auto v = GetAfledt(s, name)) {
      lines[name] = *v;
    } else if (auto r = GetResultat(*beregning, a.Compute, name)) {
      lines[name] = *r;
    } else if (auto u = GetUdlandNavn(s, name)) {
      lines[name] = *u;
    } else if (auto e = GetEjendom(s, name)) {
      lines[name] = *e;
    } else if (auto m = GetSummer(*beregning, a.Compute, name)) {
      lines[name] = *m;
    } else if (auto b = GetSumBlok(s, name)) {
      lines[name] = *b;
    } else if (auto f = ParseFelt(name)) {
      lines[name] = GetFelt(s.Kunde(), *f);
    } else {
      throw EKvcalc("ukendt navn: " + name);
    }
  }
  if (rettet || a.Recalc || a.Compute)
    if (!SaveCurrentKunde(s, folder, locks.WorkingFileName, shell, withStamdata)) {
      if (a.New) fs::remove(path);
      failed("kunden kunne ikke gemmes");
    }
  // As the tax module answers a computation request: the customer saved, then the result block.
  if (a.SkatTilPr && !SkrivSkPrBlokTilFil(*beregning, folder + locks.WorkingFileName))
    failed(std::string("blokken \"") + cSkPrBlokNavn + "\" kunne ikke skrives");
  for (const auto& [k, v] : lines) out << k << "=" << v << "\n";
  return 0;
}

}  // namespace

int RunKvcalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string fil;
  try {
    const TArgs a = Parse(args);
    fil = a.File;
    if (a.Help) {
      Hjaelp(out);
      return 0;
    }
    return Run(a, out, err);
  } catch (const EKvcalcUsage& e) {
    err << "kvcalc: " << e.what() << "\n";
    return 2;
  } catch (const EKvcalcStop& e) {
    err << "kvcalc: " << e.what() << "\n";
    return 3;
  } catch (const std::exception& e) {
    err << "kvcalc: " << KoerselsFejlTekst(fil, e) << "\n";
    return 1;
  }
}
