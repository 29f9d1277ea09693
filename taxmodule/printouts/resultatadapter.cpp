// The figures the printouts name, answered from the landed records.
#include "taxmodule/printouts/resultatadapter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/unaligned.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/estates/uskiftetboskatter.h"

const TFeltCelle& VirkBeloebBlok(TKundeSession& s, int n) { return s.Sum1().Blok(n); }

double SatsNedslag(const TZediBeregning& sidste, int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  return sidste.Satser.SkatteloftReduktion[person - 1];
}

double StatsskatIndkomst(const PersonResultat& r) { return r.PersIndkStatGrundlag; }
double StatsskatKapital(const PersonResultat& r) { return r.KapIndkPositiv; }
double KapitalTop(const PersonResultat& r) { return r.PosKapIndkEfterOverfoersel; }
double TopGrundlag1(const PersonResultat& r) { return r.PensionTillaeg; }
// The whole-year taxable income the municipal tax is reckoned on; figure 92 adds the deficit
// received from the spouse back to it.
double KommuneGrundlag(const PersonResultat& r) { return r.ZediIndkHelaar; }

TDelaarGrundlag DelaarGrundlag(const PersonResultat& r) {
  TDelaarGrundlag g{StatsskatIndkomst(r), r.NettoKapIndk, r.LigningsFradrag, KommuneGrundlag(r)};
  // Only a rounding is carried: a larger difference is a part of the base the block does not
  // show, and is left in sight.
  const double rest = g.Personlig + g.Kapital - g.Fradrag - g.Skattepligtig;
  if (rest != 0 && std::fabs(rest) <= 1.5) g.Fradrag += rest;
  return g;
}

namespace {

// The members page 1 reads the taxes before the allowance and the allowance values from.
using PR = PersonResultat;
constexpr double PR::*kFoerPF[6] = {&PR::BundZediFoerPF, &PR::MellZediFoerPF, &PR::TopZediFoerPF,
                                    &PR::SundZediFoerPF, &PR::KomZediFoerPF,  &PR::KirkeZediFoerPF};
constexpr double PR::*kPFVaerdi[6] = {&PR::ZediVrdStatBundEgetR,  &PR::ZediVrdSundEgetR,  &PR::ZediVrdKommEgetR,
                                      &PR::ZediVrdStatBundAegteR, &PR::ZediVrdSundAegteR, &PR::ZediVrdKommAegteR};

}  // namespace

void SaetSkatterFoerPF(PersonResultat& r, const TSkatterFoerPF& v) {
  // The record is packed: each member is written by copy.
  for (int k = 0; k < 6; ++k) {
    std::memcpy(&(r.*kFoerPF[k]), &v.Foer[k], sizeof(double));
    std::memcpy(&(r.*kPFVaerdi[k]), &v.Vaerdi[k], sizeof(double));
  }
  r.UdbZediHighFoerPF = v.UdbHoej;
  r.SkraaNedslagFoerPF = v.Skraa;
}

TSkatterFoerPF SkatterFoerPF(const PersonResultat& r1, const PersonResultat& r2) {
  auto fyld = [](const PersonResultat& r) {
    TSkatterFoerPF v;
    for (int k = 0; k < 6; ++k) {
      v.Foer[k] = MemberByCopy(r, kFoerPF[k]);
      v.Vaerdi[k] = MemberByCopy(r, kPFVaerdi[k]);
    }
    v.UdbHoej = r.UdbZediHighFoerPF;
    v.Skraa = r.SkraaNedslagFoerPF;
    return v;
  };
  auto netto = [](const TSkatterFoerPF& v) { return SkatterFoerPFIAlt(v) + v.Nedsaettelse; };
  const TSkatterFoerPF periode = fyld(r1);
  // The period step leaves no allowance value in the final record; a whole-year person, or the
  // survivor of an undivided estate, keeps them there.
  // A person without taxes in the final record (the deceased of an undivided estate, whose figures
  // went to the survivor) has none to show either.
  bool egne = false, skatter = false;
  for (int k = 0; k < 6; ++k) {
    egne = egne || periode.Vaerdi[k] != 0;
    skatter = skatter || periode.Foer[k] != 0;
  }
  if (egne || !skatter) return periode;
  TSkatterFoerPF v = fyld(r2);
  bool vaerdier = false;
  for (int k = 0; k < 6; ++k) vaerdier = vaerdier || v.Vaerdi[k] != 0;
  if (!vaerdier) return periode;
  v.Nedsaettelse = netto(v) - netto(periode);
  return v;
}
double SkatterFoerPFIAlt(const TSkatterFoerPF& v) {
  double s = v.UdbHoej + v.Skraa - v.Nedsaettelse;
  for (int k = 0; k < 6; ++k) s += v.Foer[k] - v.Vaerdi[k];
  for (double a : v.Afdoed) s -= a;
  return s;
}

TSkatterFoerPF SkatterFoerPF(TZediBeregning& b, int person) {
  if (person < 1 || person > 2) throw ERangeError("Person uden for 1..2: " + std::to_string(person));
  TSkatterFoerPF v = SkatterFoerPF(b.BResult[person], b.ResultatFoerPeriode[person]);
  const std::optional<TUskiftetBoSkatter> u = UskiftetBoSkatter(b);
  if (!u || person != b.Kontekst().EfterlevendePerson) return v;
  // Departure: not the merged record's taxes before the allowance (the survivor's own before it,
  // the deceased's after it, no rate times the merged base page 1 prints), but each at its rate on
  // that base, with what the allowances took of the deceased's taxes on lines of their own.
  TSkatterFoerPF e = v;
  for (int k = 0; k < 6; ++k) e.Foer[k] = u->Foer[k];
  for (int g = 0; g < 3; ++g) {
    e.Vaerdi[g] += u->Efterlevendes[g];
    e.Afdoed[g] = u->Afdoedes[g];
  }
  // The total is the computation's: a split that would change it is not shown.
  return std::fabs(SkatterFoerPFIAlt(e) - SkatterFoerPFIAlt(v)) < 0.005 ? e : v;
}

TSkatterFoerPF SkatterFoerPF(TKundeBeregning* beregning, const PersonResultat& r1, const PersonResultat& r2,
                             int person) {
  if (!beregning) return SkatterFoerPF(r1, r2);
  return SkatterFoerPF(*beregning->SidsteBeregning(), person);
}

double ResultatFradrag13405(const PersonResultat& r) { return r.UdbZediHighTrin5; }

const TAktieGruppe& AktieGruppe1() {
  static const TAktieGruppe g{{{501, "0501", 0, false},
                               {502, "0502", 0, false},
                               {505, "0505", 0, false},
                               {503, nullptr, 90, false},
                               {504, nullptr, 91, false},
                               {509, nullptr, 92, false},
                               {10160, nullptr, 182, false},
                               {10161, nullptr, 183, true},
                               {10163, nullptr, 185, false},
                               {10180, nullptr, 188, true},
                               {10182, nullptr, 190, false},
                               {10183, nullptr, 192, true},
                               {10188, nullptr, 196, false},
                               {10235, nullptr, 216, false}},
                              10230,
                              211};
  return g;
}

const TAktieGruppe& AktieGruppe2() {
  static const TAktieGruppe g{{{310, "0310", 0, false},
                               {312, "0312", 0, false},
                               {316, "0316", 0, false},
                               {313, nullptr, 93, false},
                               {314, nullptr, 94, false},
                               {10161, nullptr, 183, false},
                               {10162, nullptr, 184, false},
                               {10164, nullptr, 186, false},
                               {10183, nullptr, 191, true},
                               {10186, nullptr, 194, false}},
                              10231,
                              212};
  return g;
}

namespace {
double Nul(const PersonResultat&) { return 0; }
}  // namespace

#define KV_FELT(n, m) {n, [](const PersonResultat& r) -> double { return r.m; }}
#define KV_AFLEDT(n, udtryk) {n, [](const PersonResultat& r) -> double { return udtryk; }}
const TResultatFelter& ResultatFelter() {
  static const TResultatFelter f{
      // Capital income: net, less what absorbed earlier years' personal-income deficit; the
      // amount moved between spouses by their offset; the couple's capital income after it.
      KV_AFLEDT(8, r.NettoKapIndk - r.KapIndkFradrag1 - r.KapIndkOverfoert),
      KV_FELT(13047, NettoKapIndk),
      KV_FELT(13082, KapIndkFradrag1),
      // The negative capital income the spouse offset took over, as the statements subtract it.
      KV_FELT(13061, ModrKapIndk),
      KV_AFLEDT(13393, -r.KapIndkOverfoert),
      // Share income. The tax at the two high rates; the high tax through its stages: as first
      // computed, after the person's own set-offs, after the estate merge (rounded, before the
      // business scheme takes over a part of it) and after that take-over (the joint business
      // step's result is ResultatFradrag13405). The low tax before the take-over, and the part
      // taken over of each.
      KV_FELT(13024, AktieZedi43),
      KV_FELT(13025, AktieZedi45),
      KV_FELT(13395, ZediFoerOverfoerselUdbZediHigh),
      KV_FELT(13253, UdbZediHighKopi),
      KV_FELT(13437, UdbZediHighAfrundet),
      KV_FELT(13398, UdbZediHighTrin4),
      KV_FELT(13193, AktieZediHoejOvertaget),
      KV_FELT(13019, UdbZediLowAfrundet),
      KV_FELT(13192, AktieZediLavOvertaget),
      // Income and deductions (the statement and the assessment print the deductions under 13054).
      KV_FELT(13050, LigningsFradrag),
      KV_FELT(13054, LigningsFradrag),
      // The deficit moved between spouses, signed for the receiver: the receiver prints it on
      // the line "from the spouse", the giver on the line "to the spouse".
      KV_AFLEDT(13058, std::max(double{r.UnderskudOverfoertHel}, 0.0)),
      KV_AFLEDT(13112, std::max(-double{r.UnderskudOverfoertHel}, 0.0)),
      KV_FELT(13097, SkattepligtigIndkomst),
      KV_FELT(13181, ZediIndkPeriode),
      KV_FELT(13199, TopTillaegUdaekket),
      // Personal income in the state-tax bases, step by step: before the adjustments; the
      // debt-relief pool used; own negative income covered by own capital income; own income
      // used against the spouse's negative income; the spouse's income received against own;
      // the earlier-years deficit set against it (a reduction); own negative income covered by
      // the spouse's capital income; the pension contributions moved to the top-tax base (line
      // 1, TopGrundlag1); the negative rest not set off (the base stops at zero); the offset.
      KV_FELT(13415, PersIndkStatPeriode),
      KV_FELT(13079, RstGldSanPiBrugt),
      KV_FELT(13197, PersIndkTillaeg3Kopi),
      KV_FELT(13162, UnderskudFraAegtefaelle),
      KV_FELT(13153, PersIndkTillaeg1),
      KV_AFLEDT(13171, -r.PersIndkFradragResultat),
      KV_FELT(13232, PersIndkTillaeg4),
      KV_FELT(13417, NegPersIndkPeriode),
      KV_FELT(13080, PIModregningBrugt),
      // Capital income set against own and the spouse's negative personal income.
      KV_FELT(13164, KapIndkNegPIEgen),
      KV_FELT(13169, KapIndkNegPIAegte),
      // The earlier-years personal-income deficit set against personal income and pension
      // contributions, own capital income and the spouse's capital income.
      KV_FELT(13133, PIUnderskudPIBrugt),
      KV_FELT(13132, PIUnderskudEgenKapIndk),
      KV_FELT(13200, PIUnderskudAegteKapIndk),
      // The spouse's deficit received into taxable income: printed under the taxable income and
      // taken off figure 92 to give the municipal base.
      KV_FELT(13111, UnderskudTilAegtefaelleSI),
      KV_FELT(13165, UnderskudTilAegtefaelleSI),
      // The debt-relief pool used in taxable and in personal income.
      KV_FELT(13231, RstGldSanSkBrugt),
      KV_FELT(13436, RstGldSanPiBrugt),
      // Tax card.
      KV_FELT(13091, TraekPct),
      KV_FELT(13092, VirkBZediRate),
      KV_FELT(13093, VirkBZediRater),
      KV_FELT(13186, TraekPctForhoejelse),
      // Labour-market and special pension contributions by kind of income.
      KV_FELT(13118, AMBidragLempelse),
      KV_FELT(13119, AMBidragIAlt),
      KV_FELT(13123, AMBidragLoen),
      KV_FELT(13205, AMBidragHonorar),
      KV_FELT(13207, AMBidragForsker),
      KV_FELT(13468, AMBidragUdland),
      KV_FELT(13127, AMBidrag1207),
      KV_FELT(13135, AMIndeholdtIAlt),
      KV_FELT(13148, AMBidragFoerAar),
      KV_FELT(13206, AMBidragVirk),
      KV_FELT(13208, SaerBidragIAlt),
      KV_FELT(13211, SaerBidragLoen),
      KV_FELT(13221, SaerBidragHonorar),
      KV_FELT(13230, SaerBidragForsker),
      KV_FELT(13469, SaerBidragUdland),
      KV_FELT(13212, SaerBidrag1207),
      KV_FELT(13213, SaerIndeholdtIAlt),
      KV_FELT(13216, SaerBidragVirk),
      KV_FELT(13223, SaerBidragFoerAar),
      // Gross taxes and the set-offs of the residual tax: the part of the gross tax left set
      // against the tax to settle, and against it with the surcharge (Rest and NettoEfterModr
      // subtract them).
      KV_FELT(13173, ModrRestFoerTillaeg),
      KV_FELT(13174, ModrRestMedTillaeg),
      KV_FELT(13155, ModrRestIAlt),
      KV_FELT(13156, ModrOverskud),
      KV_FELT(13157, BruttoZediSmEfterModr),
      KV_FELT(13247, NettoEfterModr),
      // Section 129 runs from the gross taxes to their rest, BruttoZediSm less what was withheld
      // (13135, 13213). The computation knows no contribution paid abroad or set off (13136,
      // 13138, 13214, 13215); the relief on the contribution (13149) is already off BruttoZediSm
      // (13118 shows it); the overpaid tax set against the gross taxes (13224) is ModrOverskud,
      // taken off after the rest (13156). Any of them here would count twice or stand for
      // nothing, so they stay zero and their lines out.
      {13149, Nul},
      {13136, Nul},
      {13138, Nul},
      {13224, Nul},
      {13214, Nul},
      {13215, Nul},
      // The late additions to the income tax beside the credit of earlier years' negative share tax
      // (fields 576 and 10096) and what is carried forward (18967): the negative share tax the
      // debt-relief pool took, and the credits set against the spouse's taxes (plus for the one
      // whose credit was used, minus for the other).
      KV_FELT(13234, SenTillaeg4),
      KV_FELT(13130, SenTillaeg2),
      // Tax values between spouses and the credit of negative share income.
      KV_FELT(13263, UnderskudVaerdiFraAegtefaelle),
      KV_FELT(13455, ZediVrdSundEgetR),
      KV_FELT(13456, ZediVrdSundAegteR),
      KV_FELT(13464, NegAktieZediRest),
      KV_FELT(13465, NegAktieZediTilAegtefaelle),
      KV_FELT(13466, NegAktieZediFraAegtefaelle),
  };
  return f;
}
#undef KV_AFLEDT
#undef KV_FELT

TResultatFelter::TResultatFelter(std::initializer_list<std::pair<const int32_t, TLaeser>> felter,
                                 const TResultatFelter* udvider)
    : Udvider(udvider) {
  for (const auto& f : felter)
    if (!Felter.insert(f).second) throw std::logic_error("ResultatFelt" + std::to_string(f.first) + " to gange");
}

bool TResultatFelter::Har(int32_t tekstNr) const {
  return Felter.count(tekstNr) != 0 || (Udvider != nullptr && Udvider->Har(tekstNr));
}

double TResultatFelter::operator()(const TResultatPar& r, int person, int32_t tekstNr) const {
  const auto it = Felter.find(tekstNr);
  if (it != Felter.end()) return it->second(r[person]);
  if (Udvider != nullptr && Udvider->Har(tekstNr)) return (*Udvider)(r, person, tekstNr);
  throw ERangeError("ResultatFelt" + std::to_string(tekstNr) + " findes ikke");
}
