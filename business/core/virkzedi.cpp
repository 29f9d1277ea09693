// The hand-over of the scheme results into the tax record.
#include "business/core/virkzedi.h"

#include <algorithm>
#include <filesystem>

#include "base/numdate.h"
#include "base/prompt.h"
#include "business/core/virkbesked.h"
#include "business/core/virkflag.h"
#include "data/aabnkunde.h"
#include "data/feltmap.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/zedinulstil.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/sums/modregnaegtefaeller.h"
#include "taxcalc/sums/personbeloeb.h"
#include "taxcalc/sums/personfelter.h"

namespace {

double Rund(double x) { return RoundByRule(rrHalfAwayFromZero, x); }

// The fields of the seven saved-profit rates 50, 38, 34, 32, 30, 28 and 25 %, and of the five
// reserve rates 34, 32, 30, 28 and 25 %.
constexpr const char* kSatsFelter7[cBeloeb7Antal] = {"0278", "0277", "0276", "0270", "0269", "0257", "0236"};
constexpr const char* kSatsFelter5[cBeloeb5Antal] = {"0230", "0241", "0227", "0226", "0205"};
// Every amount field the hand-over writes (7473 apart: only for a divided estate).
constexpr const char* kVirkFelter[] = {"2001", "0438", "0237", "0488", "0213", "0246", "0473", "0432", "0434",
                                       "0280", "0278", "0277", "0276", "0270", "0269", "0257", "0236", "0431",
                                       "0895", "0440", "0445", "0230", "0241", "0227", "0226", "0205"};
// The fields converted to whole-year amounts for a part-year person.
constexpr int kHelaarsFelter[] = {438, 473, 237, 488, 440, 445, 230, 432, 434, 431, 280, 276,
                                  277, 278, 213, 205, 226, 227, 241, 270, 236, 257, 269, 246};
constexpr const char* kRundesFelter[] = {"0280", "0278", "0277", "0276", "0270", "0269", "0257", "0236", "0434",
                                         "0432", "0431", "0440", "0445", "0230", "0241", "0227", "0226", "0205"};

std::string Firecifret(int nr) {
  std::string s = std::to_string(nr);
  return std::string(4 - std::min<std::size_t>(4, s.size()), '0') + s;
}

TFeltCelle& Celle(TKundeSession& z, std::string_view nr) {
  const auto st = FindFeltSted(nr);
  KV_REQUIRE(st && st->Art == TFeltArt::Belob, "not an amount field");
  return z.Kunde().RecInd.Belob(st->Ofs);
}

uint8_t& Byte(TKundeSession& z, std::string_view nr, int person) {
  const auto st = FindFeltSted(nr);
  KV_REQUIRE(st.has_value(), "not a field");
  return z.Kunde().RecInd.Bytes(st->Ofs).Value[person - 1];
}

double Hent(TKundeSession& z, std::string_view nr, int p) { return Celle(z, nr).GetBel(p, 1); }
// Both columns of the person alike.
void Saet(TKundeSession& z, std::string_view nr, int p, double v) {
  TFeltCelle& c = Celle(z, nr);
  c.SetBel(p, 1, v);
  c.SetBel(p, 2, v);
}
void Laeg(TKundeSession& z, std::string_view nr, int p, double v) { Saet(z, nr, p, Hent(z, nr, p) + v); }

// One business's part of the foreign totals.
void TilfoejUdenlandsk(std::array<double, cUdlandSumAntal>& u, const TVirkRecord& v) {
  const THovedtalBlok& h = v.Hovedtal;
  const double x = h.V[htResultatFoerRenter] + h.V[htKontingentArbejdsgiver];
  u[usKontingentArbejdsgiver] += h.V[htKontingentArbejdsgiver];
  u[usOverskud] += MaxDouble(x, 0);
  u[usUnderskud] += -MinDouble(x, 0);
  u[usRenteindtaegter] += h.V[htRenteindtaegter] + MaxDouble(h.V[htValutakursregulering], 0) +
                          MaxDouble(h.V[htAndreFinansieringsposter], 0);
  u[usRenteudgifter] += h.V[htRenteudgifter] - MinDouble(h.V[htValutakursregulering], 0) -
                        MinDouble(h.V[htAndreFinansieringsposter], 0);
  u[usEgenkapital] += h.V[htSkattemaessigtIndestaaende];
  u[usAndenKapitalindkomst] += h.V[htAndenKapitalindkomst];
  u[usUdlodningInvestering] += h.V[htUdlodningInvestering];
}

const char* const kNotatLabels[] = {"Overskud af virksomhed.......:", "Underskud af virksomhed......:",
                                    "Kontingent til arbejdsgiver..:", "Renteindtægter i virksomhed..:",
                                    "Renteudgifter i virksomhed...:", "Nettorente i virksomhed......:",
                                    "Egenkapital i virksomheden...:", "Anden kapitalindkomst i virk.:",
                                    "Udlodn., invest.foreninger...:"};

// The nine amounts of the notice's first block from a person's (or one business's) totals.
std::array<double, 9> NotatBeloeb(const std::array<double, cUdlandSumAntal>& u) {
  return {u[usOverskud], u[usUnderskud], u[usKontingentArbejdsgiver], u[usRenteindtaegter], u[usRenteudgifter],
          u[usRenteindtaegter] - u[usRenteudgifter], u[usEgenkapital], u[usAndenKapitalindkomst],
          u[usUdlodningInvestering]};
}

const std::string kStreg(66, '-');

}  // namespace

std::array<uint8_t, 2> GetOverfoerselsOrdninger(const TVirkSession& virk) {
  std::array<uint8_t, 2> schemes = {cOrdningPSL, cOrdningPSL};
  for (int p = 1; p <= 2; ++p)
    if (virk.Person(p).HarVirksomhed) schemes[p - 1] = virk.Person(p).Ordning;
  return schemes;
}

TKapitalindkomstUdenforVirk KapitalindkomstFraSkattedata(TKundeSession& zedi, int person) {
  TIndRec& f = zedi.Kunde().RecInd;
  // The sum after field 0121 is what the capital-income form's fields add up to; the business's
  // own interest and capital return are handed over apart from it.
  return {f.Belob(cOfsEfter0121).GetBel(person, 1), f.Belob("0217").GetBel(person, 1)};
}

TVirkZediData::TVirkZediData(TVirkSession& virk, TKundeSession& zedi) : Virk(virk), Zedi(zedi) {}

void TVirkZediData::ClearVirkFelter(int person, uint8_t scheme) {
  Byte(Zedi, "0184", person) = scheme;
  for (const char* nr : kVirkFelter) Saet(Zedi, nr, person, 0);
  if (Virk.DoedsfaldIAaret) Saet(Zedi, "7473", person, 0);
}

double TVirkZediData::UdenlandskAndel(int person, double foreign) const {
  const TVirkPersonRec& pr = Virk.Person(person);
  double total = pr.HovedtalSum.V[htSkattemaessigtResultat];
  if (pr.Ordning == cOrdningVSO) total += pr.HovedtalSum.V[htAndenKapitalindkomst] + pr.HovedtalSum.V[htUdlodningInvestering];
  if (foreign <= 0 || total <= 0) return 0;
  if (total <= foreign) return 1;
  return foreign / total;
}

TUdenlandskVirk TVirkZediData::SumUdenlandskeVirk(int person) {
  TUdenlandskVirk r;
  const TVirkPersonRec& pr = Virk.Person(person);
  std::array<double, cUdlandSumAntal>& u = UdlandSummer[person - 1];
  double sum = 0;
  for (int i = 1; i <= Virk.Data().AntalVirk; ++i) {
    const TVirkRecord& v = Virk.Virk(i);
    if (v.DriftPerson != person || !v.Udenlandsk) continue;
    r.Resultat += v.Hovedtal.V[htResultatFoerRenter] + v.Hovedtal.V[htKontingentArbejdsgiver];
    HarUdenlandskVirk = true;
    TilfoejUdenlandsk(u, v);
    sum += v.Hovedtal.V[htSkattemaessigtResultat];
    if (pr.Ordning == cOrdningVSO) sum += v.Hovedtal.V[htAndenKapitalindkomst] + v.Hovedtal.V[htUdlodningInvestering];
  }
  r.ResultatAndel = UdenlandskAndel(person, sum);
  const double netto = u[usRenteindtaegter] - u[usRenteudgifter];
  if (netto < 0) {
    const double indenlandsk = pr.Renteindtaegter - pr.Renteudgifter;
    r.RenteAndel = indenlandsk - netto >= 0 ? 1 : netto / indenlandsk;
  }
  return r;
}

void TVirkZediData::OverfoerVirkResultater(const std::array<uint8_t, 2>& schemes, bool keepMarker) {
  ClearVirkFelter(1, schemes[0]);
  ClearVirkFelter(2, schemes[1]);
  UdlandSummer = {};
  HarUdenlandskVirk = false;
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  for (int p = first; p <= last; ++p) {
    const TVirkPersonRec& pr = Virk.Person(p);
    const THovedtalBlok& h = pr.HovedtalSum;
    const TUdenlandskVirk udl = SumUdenlandskeVirk(p);
    const std::array<double, cUdlandSumAntal>& u = UdlandSummer[p - 1];
    std::array<double, cUdlandSumAntal>& andele = UdlandSummer[p - 1];
    if (!keepMarker) Byte(Zedi, "2901", p) = 1;
    Saet(Zedi, "2001", p, Rund(h.V[htResultatFoerRenter] + h.V[htKontingentArbejdsgiver] - udl.Resultat));
    Saet(Zedi, "0438", p, Rund(h.V[htKontingentArbejdsgiver] - u[usKontingentArbejdsgiver]));
    Saet(Zedi, "0237", p, Rund(pr.Renteindtaegter - u[usRenteindtaegter]));
    Saet(Zedi, "0488", p, Rund(pr.Renteudgifter - u[usRenteudgifter]));
    Saet(Zedi, "0213", p, Rund(h.V[htAndenKapitalindkomst] - u[usAndenKapitalindkomst]));
    Saet(Zedi, "0246", p, Rund(h.V[htUdlodningInvestering] - u[usUdlodningInvestering]));
    if (Virk.DoedsfaldIAaret) Saet(Zedi, "7473", p, pr.IndkomstMedarbejdendeAegtefaelle);
    Saet(Zedi, "0473", p, pr.OverfoertMedarbejdendeAegtefaelle);
    if (schemes[p - 1] == cOrdningVSO) {
      Saet(Zedi, "0432", p, pr.KapitalafkastPI);
      Saet(Zedi, "0434", p, pr.IndkomstVirksomhedsbeskatning);
      Saet(Zedi, "0280", p, pr.Rentekorrektion);
      for (int k = 0; k < cBeloeb7Antal; ++k)
        Saet(Zedi, kSatsFelter7[k], p, pr.UnderskudModregnet.V[k] + pr.HaevetVedrAfstaaetOmdannet.V[k]);
      Saet(Zedi, "0431", p, -pr.KapitalafkastTilAegtefaelle);
      Saet(Zedi, "0895", p, pr.BeregnetVirksomhedsskat + pr.RelevantHaevningRest);
      // The foreign business's parts stay out of the tax data; the notice names them.
      andele[usKapitalafkastAndel] = udl.ResultatAndel * Hent(Zedi, "0432", p);
      andele[usVirksomhedsindkomstAndel] = udl.ResultatAndel * Hent(Zedi, "0434", p);
      andele[usRentekorrektionAndel] = udl.RenteAndel * Hent(Zedi, "0280", p);
      Laeg(Zedi, "0432", p, -andele[usKapitalafkastAndel]);
      Laeg(Zedi, "0434", p, -andele[usVirksomhedsindkomstAndel]);
      Laeg(Zedi, "0280", p, -andele[usRentekorrektionAndel]);
    } else if (schemes[p - 1] == cOrdningKAO) {
      Saet(Zedi, "0440", p, pr.KapitalafkastPI);
      Saet(Zedi, "0445", p, pr.HenlaeggelseKonjunktur);
      for (int k = 0; k < cBeloeb5Antal; ++k) Saet(Zedi, kSatsFelter5[k], p, pr.IndtaegtsfoertKonj.V[k]);
      andele[usKapitalafkastAndel] = udl.ResultatAndel * Hent(Zedi, "0440", p);
      andele[usVirksomhedsindkomstAndel] = udl.ResultatAndel * Hent(Zedi, "0445", p);
      Laeg(Zedi, "0440", p, -andele[usKapitalafkastAndel]);
      Laeg(Zedi, "0445", p, -andele[usVirksomhedsindkomstAndel]);
    }
    for (int k = 0; k < cBeloeb7Antal; ++k)
      Laeg(Zedi, kSatsFelter7[k], p, pr.HaevetOpsparetOverskudInkl.V[k] + pr.HaevetVedrAfstaaet.V[k]);
    for (const char* nr : kRundesFelter) Saet(Zedi, nr, p, Rund(Hent(Zedi, nr, p)));
  }
  if (!HarDelaarsSkattepligt()) return;
  // Part-year amounts become whole-year amounts; the second pass lets values that depend on
  // each other settle.
  TKundeBeregning kunde(Zedi);
  const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
  FrivilligeIndbetalingerType frivillige;
  for (int gang = 0; gang < 2; ++gang) {
    for (int p = first; p <= last; ++p)
      for (int kol = 1; kol <= 2; ++kol) {
        RecalcPersonBeloeb(*b, frivillige, p, kol);
        RecalcPersonFelter(*b, p, kol);
      }
    ModregnAegtefaeller(*b);
    ComputeUdlandOgHelaar(*b);
  }
  const TStamdataRec& stam = Zedi.StamData().Rec;
  for (int p = first; p <= last; ++p) {
    for (int nr : kHelaarsFelter) CalcHelaarsBeloebPair(Zedi, nr, Celle(Zedi, Firecifret(nr)), stam, p);
    // Last the business result itself (2001 from 2020 and 0221), or column 2 keeps the period's.
    RecalcHelaarsGruppe(Zedi, 2020, p);
  }
}

bool TVirkZediData::HarDelaarsSkattepligt() const {
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  for (int p = first; p <= last; ++p)
    if (GetLiableDays(Zedi.BerParam(), Zedi.StamData().Rec, p) != 365) return true;
  return false;
}

bool TVirkZediData::RefreshZediData(const std::array<uint8_t, 2>& schemes, bool warn, const std::string& path) {
  InitZediData(Zedi, 0, 0, true, cZediKundeBeskrivelse);
  std::error_code ec;
  const bool findes = std::filesystem::exists(path, ec);
  if (findes) LoadZediKunde(Zedi, path, Zedi.Kunde());
  Zedi.StamData().Rec = Virk.Stam();
  TKundeBeregning kunde(Zedi);
  kunde.InitBeregningFraStamdata();
  // The customer is computed as the tax module computes it: final or advance as its file says
  // (field 2901), also for the person whose data are cleared, whose byte the survivor's follows.
  OverfoerVirkResultater(schemes, true);
  const std::unique_ptr<TZediBeregning> b = kunde.NyBeregning();
  b->Trin.Summer->UpdateZediSummer(*b);
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  if (last == 1) InitZediData(Zedi, 2, 0, false, cZediKundeBeskrivelse);
  if (first == 2) InitZediData(Zedi, 1, 0, false, cZediKundeBeskrivelse);
  if (warn && HarUdenlandskVirk)
    ShowInformation("Der er udenlandsk virksomhed._Skatteberegningen er kun korrekt,_hvis udenlandske "
                    "virksomhedsbeløb er indtastet_i Skattemodulets skærmbillede Udenlandsk indkomst.");
  // Without the file the tax data are a new customer's: no figure of them is the customer's.
  if (!findes) {
    ShowInformation("Kundens skattedata findes ikke:_" + path + "_Skatten kan ikke beregnes.");
    return false;
  }
  return true;
}

std::vector<std::string> TVirkZediData::BuildOverfoerselsNotat() const {
  std::vector<std::string> l = {"UDENLANDSKE VIRKSOMHEDER",
                                "",
                                "Data vedr. udenlandske virksomheder er ikke overført til",
                                "Skattemodulet, men skal indtastes særskilt i udlandsmodulet",
                                "for at få en korrekt lempelsesberegning i forbindelse",
                                "med skatteberegningen.",
                                "",
                                "Data vedr. danske virksomheder, herunder opdeling på",
                                "kapitalafkast, virksomhedsindkomst mv. er overført",
                                "til virksomhedsfelterne i selvangivelsen.",
                                "",
                                "Følgende beløb kendes for udenlandsk virksomhed:",
                                ""};
  // A column for each person the business data cover: a single has no person 2.
  uint8_t first = 1, last = 2;
  GetVirkPersonRange(Virk, first, last);
  l.push_back(first < last ? std::string("Tekst                                  Person 1           Person 2  ")
                           : "Tekst                                  Person " + std::to_string(first));
  l.push_back(kStreg);
  auto to = [first, last](const char* label, double a, double b) {
    if (first < last) return std::string(label) + FormatAmount(17, 0, true, a) + FormatAmount(19, 0, true, b);
    return std::string(label) + FormatAmount(17, 0, true, first == 1 ? a : b);
  };
  const std::array<double, 9> a1 = NotatBeloeb(UdlandSummer[0]), a2 = NotatBeloeb(UdlandSummer[1]);
  for (int i = 0; i < 9; ++i) l.push_back(to(kNotatLabels[i], a1[i], a2[i]));
  l.push_back(kStreg);
  l.push_back(to("Kapitalafkast................:", UdlandSummer[0][usKapitalafkastAndel], UdlandSummer[1][usKapitalafkastAndel]));
  l.push_back(to("Virksomhedsindkomst..........:", UdlandSummer[0][usVirksomhedsindkomstAndel],
                 UdlandSummer[1][usVirksomhedsindkomstAndel]));
  l.push_back(to("Rentekorrektion..............:", UdlandSummer[0][usRentekorrektionAndel],
                 UdlandSummer[1][usRentekorrektionAndel]));
  l.push_back(kStreg);
  l.insert(l.end(), {"", "", "Fordelt på virksomheder:", ""});
  for (int i = 1; i <= Virk.Data().AntalVirk; ++i) {
    const TVirkRecord& v = Virk.Virk(i);
    if (!v.Udenlandsk) continue;
    l.push_back(("Virksomhed...................: " + v.VirkNavnZedi.Get()).substr(0, 64));
    l.push_back(kStreg);
    std::array<double, cUdlandSumAntal> u{};
    TilfoejUdenlandsk(u, v);
    const std::array<double, 9> a = NotatBeloeb(u);
    for (int k = 0; k < 9; ++k) l.push_back(std::string(kNotatLabels[k]) + FormatAmount(17, 0, true, a[k]));
    l.push_back(kStreg);
    l.push_back("");
  }
  if (l.size() > 300) l.resize(300);
  return l;
}

void TVirkZediData::ShowOverfoerselsNotat() const {
  const std::vector<std::string> l = BuildOverfoerselsNotat();
  if (VisNotat) {
    if (VisNotat(l) && PrintOverfoerselsNotat) PrintOverfoerselsNotat(l);
    return;
  }
  std::string tekst;
  for (const std::string& s : l) tekst += s + "\n";
  Prompt().Message(tekst, TMsgKind::Information);
  if (PrintOverfoerselsNotat) PrintOverfoerselsNotat(l);
}

void TVirkZediData::ShowDelaarsNotat() const {
  if (HarDelaarsSkattepligt())
    ShowInformation("Der er kun skattepligt en del af året._Omregning af periodebeløb til helår_sker ved "
                    "overførslen til Skattemodulet._Ønskes en anden omregning end standard,_kan tallene "
                    "overskrives i skærmbilledet_for indtastning af virksomhedsbeløb.");
}
