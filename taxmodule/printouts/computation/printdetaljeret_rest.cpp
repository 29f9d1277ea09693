// The income-base, part-year and dividend-tax sections, the final tax under limited liability,
// and the foreign-income part of the detailed computation: one block per income source of the
// components record and the two summaries over all sources.
#include <cmath>
#include <cstring>
#include <optional>

#include "base/numdate.h"
#include "data/kunderec.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/virkoverfadapter.h"

namespace {

constexpr const char* cSkBer = "SkBer";
constexpr const char* cBrgn = "brgn";

// Named figures of the result records that the sections print under their own names.
double PersonligIndkomst(const PersonResultat& r) { return r.PersonligIndkomst; }
double UdbZediHighFoerPF(const PersonResultat& r) { return r.UdbZediHighFoerPF; }
double UdbZediHighIAlt(const PersonResultat& r) { return r.UdbZediHighIAlt; }
double UdbZediHighBoForskel(const PersonResultat& r) { return r.UdbZediHighBoForskel; }
double UdbZediLowIAlt(const PersonResultat& r) { return r.UdbZediLowIAlt; }

// The places of the amount fields in a country block, by field number.
struct TVirkFeltPlads {
  int32_t Felt;
  uint16_t Ofs;
};
constexpr TVirkFeltPlads kFeltPladser[] = {
    {16017, 68},   {16018, 100},  {16025, 318},  {16026, 350},  {16027, 382},  {16033, 414},  {16035, 446},
    {16036, 478},  {16037, 542},  {16038, 574},  {16042, 606},  {16043, 638},  {16044, 670},  {16045, 702},
    {16046, 734},  {16047, 766},  {16048, 798},  {16050, 830},  {16053, 862},  {16055, 958},  {16057, 990},
    {16069, 1054}, {16070, 1086}, {16071, 1150}, {16088, 1248}, {16092, 510},  {16093, 894},  {16094, 926},
    {16095, 1118}, {16104, 1536}, {16105, 1568}, {16109, 1672}, {16110, 1704}, {16111, 1736}, {16112, 1768},
    {16119, 1960}, {16120, 1992}, {16124, 2024}, {16125, 2056}, {16126, 164},  {16127, 2216}, {16131, 2280},
    {16132, 2312}, {16150, 2088}, {16151, 2120}, {16157, 2376}, {16158, 2408}, {16159, 2440}, {16160, 2472},
    {16161, 2504}, {16162, 1022}, {16163, 2536}, {16164, 2568}, {16168, 2696},
};
// The reverse-credit source's two fields, in its block.
constexpr TVirkFeltPlads kOmvendtCreditPladser[] = {{16165, 0}, {16166, 32}};

// The countries whose businesses show no rate lines.
bool UdenSatser(int32_t land) {
  return (land >= 41 && land <= 45) || land == 51 || (land >= 54 && land <= 56) || land == 58;
}

constexpr int cFoersteKode = 16260;
constexpr int cSidsteKode = 16267;
int Raekke(int kode) { return kode >= cFoersteKode && kode <= cSidsteKode ? kode - cFoersteKode : 0; }

enum TRestArt : uint8_t { rLinje, rStreg, rDobbeltStreg, rStregK2, rDobbeltStregK2, rLuft, rPar };

}  // namespace

// A line, rule or gap of a section; a line without cells is a figure not kept: it stays out. A
// pair line prints a per-person pair (own, spouse) of the computation's sums.
struct TPrintDetaljeretSkatteberegning::TRestLinje {
  TRestLinje(uint8_t art = rLinje, int32_t tekst = 0, std::optional<TCeller> celler = std::nullopt, uint8_t regel = 1)
      : Art(art), Tekst(tekst), Celler(std::move(celler)), Regel(regel) {}
  TRestLinje(int32_t tekst, double egen, double anden, uint8_t regel)
      : Art(rPar), Tekst(tekst), Regel(regel), Par{egen, anden} {}
  uint8_t Art;
  int32_t Tekst;
  std::optional<TCeller> Celler;
  uint8_t Regel;
  double Par[2]{};
};

void TPrintDetaljeretSkatteberegning::AddRestAfsnit(const std::string& overskrift, bool print,
                                                   const std::vector<TRestLinje>& linjer) {
  if (!print) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddPersonOverskrift(overskrift);
  for (const TRestLinje& l : linjer) {
    switch (l.Art) {
      case rStreg: AddStreg(); break;
      case rDobbeltStreg: AddDobbeltStreg(); break;
      case rStregK2: AddStregK2(); break;
      case rDobbeltStregK2: AddDobbeltStregK2(); break;
      case rLuft: AddLuft(); break;
      case rPar: AddBrgnLinie(l.Par, l.Tekst, 12, 0, l.Regel); break;
      default:
        if (l.Celler) AddKontoLinie(cBrgn, Sprog, l.Tekst, *l.Celler, l.Regel);
    }
  }
  AddAfsnitSlut();
}

bool TPrintDetaljeretSkatteberegning::DelAarBetingelse() {
  const TStamdataRec& st = Stamdata();
  if (st.FBegrSkpl) return false;
  const uint16_t jan1 = EncodeDateNum(1, 1, cBeregningsAar), dec31 = EncodeDateNum(31, 12, cBeregningsAar);
  for (int i = 0; i < 2; ++i)
    if ((st.SkplStart[i] != 0 && st.SkplStart[i] > jan1) || (st.SkplSlut[i] != 0 && st.SkplSlut[i] < dec31))
      return true;
  return false;
}


std::optional<TPrintDetaljeretSkatteberegning::TCeller> TPrintDetaljeretSkatteberegning::RestFigur(
    int record, int32_t tekst, bool negate, bool& print, uint8_t rule) {
  return BeloebParV(12, 0, ResultatFelt(record, Egen(), tekst), ResultatFelt(record, Anden(), tekst), negate, print,
                    rule);
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::ResultatCeller(
    int record, double (*figur)(const PersonResultat&), bool negate, bool& print, uint8_t rule) {
  return BeloebParV(12, 0, figur(R(record, Egen())), figur(R(record, Anden())), negate, print, rule);
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::FeltCeller(const char* felt, bool negate,
                                                                                    bool& print, uint8_t rule) {
  const TFeltCelle& c = S.Kunde().RecInd.Belob(felt);
  return FeltBeloebPar(c, c, 12, 0, negate, print, rule);
}

// ---- Loss, personal income and capital income ----

bool TPrintDetaljeretSkatteberegning::HarFelt455() {
  return HasFelt0455(S.Kunde(), Egen(), 1) || HasFelt0455(S.Kunde(), Anden(), 1);
}

void TPrintDetaljeretSkatteberegning::AddUnderskudPI() {
  if (BeregningOpsaetning.SummerPersoner || !HarFelt455()) return;
  bool print = false;
  const TFeltCelle& b108 = VirkBeloebBlok(S, 108);
  std::vector<TRestLinje> l = {
      {rLinje, 455, FeltCeller("0455", false, print, 2), 2},
      {rLinje, 10080, FeltBeloebPar(b108, b108, 12, 0, true, print, 2), 2},
      {rLinje, 13133, RestFigur(3, 13133, true, print, 2), 2},
      {rLinje, 13132, RestFigur(3, 13132, true, print, 2), 2},
      {rLinje, 13200, RestFigur(3, 13200, true, print, 2), 2},
      {rLinje, 18971, BeloebPar(HelaarTal3.M[113], 12, 0, false, print, 2), 2},
      {rStreg},
      {rLinje, 18961, BeloebPar(HelaarTal3.M[107], 12, 0, false, print, 1), 1},
      {rDobbeltStreg},
  };
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 107) + ":", print, l);
}

void TPrintDetaljeretSkatteberegning::AddUnderskudPIFaelles() {
  if (!BeregningOpsaetning.SummerPersoner || !HarFelt455()) return;
  const TFeltCelle& f455 = S.Kunde().RecInd.Belob("0455");
  // Every amount of the joint form stands in the right-hand column; the pseudo field 20010 sums
  // both persons'.
  const TFeltCelle& b108 = VirkBeloebBlok(S, 108);
  HiPrint->StartBlockProtect();
  AddFedTekst(GetKontoTekst(cSkBer, Sprog, 107) + ":");
  AddBelobLinieK1K2(cBrgn, Sprog, 1455, FormatMatrixBelob(20003, f455, Egen(), 1, 12, 0, false), 1, 2);
  AddBelobLinieK1K2(cBrgn, Sprog, 2455, FormatMatrixBelob(20004, f455, Anden(), 1, 12, 0, false), 1, 2);
  AddBelobLinieK1K2(cBrgn, Sprog, 10080, FormatMatrixBelob(20010, b108, Egen(), 1, 12, 0, true), 2, 2);
  for (int32_t t : {13133, 13132, 13200}) {
    const double v1 = ResultatFelt(3, 1, t), v2 = ResultatFelt(3, 2, t);
    AddBelobLinieK1K2(cBrgn, Sprog, t, FormatFeltBelob(20010, Egen(), v1, v2, 12, 0, true), 2, 2);
  }
  AddBelobLinieK1K2(cBrgn, Sprog, 18971,
                    FormatParBelob(20010, HelaarTal3.M[113].V, Egen(), 1, 12, 0, false), 2, 2);
  AddStregK2();
  AddBelobLinieK1K2(cBrgn, Sprog, 18961,
                    FormatParBelob(20010, HelaarTal3.M[107].V, Egen(), 1, 12, 0, false), 1, 2);
  AddDobbeltStregK2();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  AddLuft();
  HiPrint->StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::AddPersonligIndkomst() {
  bool print = false;
  std::vector<TRestLinje> l = {{rLinje, 13052, ResultatCeller(2, PersonligIndkomst, false, print, 1), 1}};
  for (auto [t, f] : {std::pair{355, "0355"}, {356, "0356"}, {530, "0530"}, {533, "0533"}})
    l.push_back({rLinje, t, FeltCeller(f, true, print, 2), 2});
  l.push_back({12046, PersonSummer.Felt12046[Egen() - 1], PersonSummer.Felt12046[Anden() - 1], 2});
  l.push_back({rStreg});
  l.push_back({rLinje, 13415, RestFigur(2, 13415, false, print, 1), 1});
  l.push_back({rLinje, 13080, RestFigur(2, 13080, true, print, 2), 2});
  for (int32_t t : {13079, 13197}) l.push_back({rLinje, t, RestFigur(2, t, false, print, 2), 2});
  l.push_back({rLinje, 13162, RestFigur(2, 13162, true, print, 2), 2});
  for (int32_t t : {13153, 13171, 13232}) l.push_back({rLinje, t, RestFigur(2, t, false, print, 2), 2});
  l.push_back({rLinje, 1, ResultatCeller(2, TopGrundlag1, true, print, 2), 2});
  l.push_back({rLinje, 13417, RestFigur(2, 13417, false, print, 2), 2});
  l.push_back({rStreg});
  l.push_back({rLinje, 13084, ResultatCeller(2, StatsskatIndkomst, false, print, 1), 1});
  l.push_back({rDobbeltStreg});
  l.push_back({rLuft});
  if (DelAarBetingelse()) {
    l.push_back({rLinje, 12, ResultatCeller(3, StatsskatIndkomst, false, print, 1), 1});
    l.push_back({rDobbeltStreg});
  }
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 108) + ":", print, l);
}

void TPrintDetaljeretSkatteberegning::AddKapitalindkomst() {
  bool print = false;
  std::vector<TRestLinje> l = {
      {rLinje, 18927, BeloebPar(HelaarTal2.M[74], 12, 0, false, print, 1), 1},
      {rLinje, 13082, RestFigur(2, 13082, true, print, 2), 2},
      {rLinje, 13164, RestFigur(2, 13164, false, print, 2), 2},
      {rLinje, 13153, RestFigur(2, 13153, false, print, 2), 2},
      {rLinje, 13169, RestFigur(2, 13169, false, print, 2), 2},
      {rStreg},
      {rLinje, 18928, BeloebPar(HelaarTal2.M[75], 12, 0, false, print, 1), 1},
      {rDobbeltStreg},
      {rLuft},
  };
  if (DelAarBetingelse()) {
    l.push_back({rLinje, 14, BeloebPar(HelaarTal3.M[75], 12, 0, false, print, 1), 1});
    l.push_back({rDobbeltStreg});
  }
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 109) + ":", print, l);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit110() {
  if (BeregningOpsaetning.SummerPersoner) return;
  bool print = false;
  std::vector<TRestLinje> l = {
      {rLinje, 18928, BeloebPar(HelaarTal2.M[75], 12, 0, false, print, 1), 1},
      {rLinje, 13283, ResultatCeller(2, KapitalTop, false, print, 1), 1},
      {rDobbeltStreg},
  };
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 110) + ":", print, l);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit111() {
  if (!BeregningOpsaetning.SummerPersoner) return;
  bool print = false;
  std::vector<TRestLinje> l = {
      {rLinje, 18928, BeloebPar(HelaarTal2.M[75], 12, 0, false, print, 1), 1},
      {rLinje, 13393, RestFigur(2, 13393, false, print, 2), 2},
      {rStreg},
      {rLinje, 8, RestFigur(2, 8, false, print, 2), 2},
  };
  if (Stamdata().CivilSt == 1) l.push_back({rLinje, 9, ResultatCeller(2, StatsskatKapital, false, print, 1), 1});
  if (R(1, Egen()).TopGrundlagUdvidet) l.push_back({rLinje, 10, ResultatCeller(2, KapitalTop, false, print, 1), 1});
  l.push_back({rDobbeltStreg});
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 111) + ":", print, l);
}

void TPrintDetaljeretSkatteberegning::AddAfsnit112() {
  const double* f12047 = PersonSummer.Felt12047;
  if (f12047[Egen() - 1] == 0 && f12047[Anden() - 1] == 0) return;
  bool print = false;
  std::vector<TRestLinje> l;
  for (auto [t, f] : {std::pair{433, "0433"}, {546, "0546"}, {547, "0547"}})
    l.push_back({rLinje, t, FeltCeller(f, false, print, 2), 2});
  l.push_back({rStreg});
  l.push_back({12047, f12047[Egen() - 1], f12047[Anden() - 1], 1});
  if (DelAarBetingelse())
    l.push_back({13, PersonSummer.Felt12046[Egen() - 1], PersonSummer.Felt12046[Anden() - 1], 1});
  l.push_back({rLinje, 13199, RestFigur(2, 13199, true, print, 2), 2});
  l.push_back({rStreg});
  l.push_back({rLinje, 13347, ResultatCeller(2, TopGrundlag1, false, print, 1), 1});
  l.push_back({rDobbeltStreg});
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 112) + ":", print, l);
}

// ---- Share income, part-year and dividend tax ----

void TPrintDetaljeretSkatteberegning::AddAfsnit103() {
  bool print = false;
  std::vector<TRestLinje> l = {
      {rLinje, 18945, BeloebPar(HelaarTal2.M[92], 12, 0, false, print, 1), 1},
      {rLinje, 13165, RestFigur(2, 13165, true, print, 2), 2},
      {rStreg},
      {rLinje, 13180, ResultatCeller(2, KommuneGrundlag, false, print, 1), 1},
  };
  if (DelAarBetingelse()) l.push_back({rLinje, 13181, RestFigur(3, 13181, false, print, 1), 1});
  l.push_back({rDobbeltStreg});
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 103) + ":", print, l);
}

// The deductions print negated, and carry a rounding of up to a krone or so (DelaarGrundlag), where
// every line would be positive: the block then reads as the sum it is, as the annual statement's
// whole-year block does, and one figure has one value on both papers.
void TPrintDetaljeretSkatteberegning::AddAfsnit114() {
  if (!DelAarBetingelse()) return;
  bool print = false;
  const TDelaarGrundlag e = DelaarGrundlag(R(2, Egen())), a = DelaarGrundlag(R(2, Anden()));
  std::vector<TRestLinje> l = {
      {rLinje, 13084, BeloebParV(12, 0, e.Personlig, a.Personlig, false, print, 1), 1},
      {rLinje, 13047, BeloebParV(12, 0, e.Kapital, a.Kapital, false, print, 1), 1},
      {rLinje, 13050, BeloebParV(12, 0, e.Fradrag, a.Fradrag, true, print, 1), 1},
      {rLinje, 13180, BeloebParV(12, 0, e.Skattepligtig, a.Skattepligtig, false, print, 1), 1},
  };
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 114) + ":", print, l);
}

bool TPrintDetaljeretSkatteberegning::VirkAktieAfsnit() {
  return (HasVirkBeloeb(S.Kunde(), Egen(), 1) || HasVirkBeloeb(S.Kunde(), Anden(), 1)) &&
         (HarVirkBeloeb(Egen()) || HarVirkBeloeb(Anden()));
}

void TPrintDetaljeretSkatteberegning::AddAfsnit121() {
  // A figure of record 1..3 of a person by its line, or by the name it prints under.
  auto navn = [&](int record, double (*figur)(const PersonResultat&)) {
    return [=, this](uint8_t p) { return figur(R(record, p)); };
  };
  auto nr = [&](int record, int32_t tekst) { return [=, this](uint8_t p) { return ResultatFelt(record, p, tekst); }; };
  auto forskel = [](auto a, auto b) { return [=](uint8_t p) { return a(p) - b(p); }; };
  // The main result's share tax less that kept beside it, as the computation took it when it
  // merged an undivided estate (later steps change the main result only).
  const auto udbForskel = navn(1, UdbZediHighBoForskel);

  bool print = false;
  auto celler = [&](auto figur, bool neg, uint8_t regel) -> std::optional<TCeller> {
    return BeloebParV(12, 0, figur(Egen()), figur(Anden()), neg, print, regel);
  };
  // Either person's value not zero, or the own person's differing from the spouse's.
  auto ikkeNul = [&](auto figur) { return figur(Egen()) != 0 || figur(Anden()) != 0; };
  auto forskellig = [&](auto figur) { return figur(Egen()) - figur(Anden()) != 0; };
  // The share income of a business and its set-offs have no figure here: the business module
  // hands no share income over, and the derived sums under those numbers split the person's own
  // share income at the limits, which the share-income groups print.
  std::vector<TRestLinje> l;
  const double* f12079 = PersonSummer.Felt12079;
  if (f12079[Egen() - 1] != 0 || f12079[Anden() - 1] != 0) {
    l.push_back({rLinje, 12079, BeloebParV(12, 0, f12079[Egen() - 1], f12079[Anden() - 1], false, print, 2), 2});
    l.push_back({rLuft});
  }
  l.push_back({rLinje, 13024, celler(nr(2, 13024), false, 1), 1});
  l.push_back({rLinje, 13025, celler(nr(2, 13025), false, 1), 1});
  l.push_back({rStreg});
  // A pair: a figure and its difference, shown when the test holds, then a rule.
  auto par = [&](bool vis, int32_t t1, auto f1, int32_t t2, auto f2, bool neg2, uint8_t streg) {
    if (!vis) return;
    l.push_back({rLinje, t1, celler(f1, false, 1), 1});
    l.push_back({rLinje, t2, celler(f2, neg2, 1), 1});
    l.push_back({streg});
  };
  const auto d1 = forskel(nr(2, 13395), nr(2, 13253));
  const auto d2 = forskel(nr(2, 13253), navn(2, UdbZediHighFoerPF));
  const auto d3 = forskel(navn(2, UdbZediHighFoerPF), nr(3, 13437));
  const auto d4 = forskel(nr(1, 13398), navn(1, ResultatFradrag13405));
  par(ikkeNul(d1), 13395, nr(2, 13395), 13400, d1, true, rStreg);
  par(ikkeNul(d2), 13253, nr(2, 13253), 13401, d2, true, rStreg);
  par(ikkeNul(d3), 13274, navn(2, UdbZediHighFoerPF), 13402, d3, true, rStreg);
  par(forskellig(udbForskel), 13437, nr(3, 13437), 13414, udbForskel, false, rStreg);
  par(ikkeNul(forskel(nr(1, 13437), nr(1, 13398))), 13397, nr(1, 13437), 13193, nr(1, 13193), false, rStreg);
  par(ikkeNul(d4), 13398, nr(1, 13398), 13405, d4, true, rDobbeltStreg);
  l.push_back({rLinje, 13026, celler(navn(1, UdbZediHighIAlt), false, 1), 1});
  l.push_back({rDobbeltStreg});
  l.push_back({rLuft});
  par(forskellig(nr(1, 13192)), 13406, nr(1, 13019), 13192, nr(1, 13192), false, rStreg);
  l.push_back({rLinje, 13019, celler(navn(1, UdbZediLowIAlt), false, 1), 1});
  l.push_back({rDobbeltStreg});
  // The section splits the share income of a business: a customer without business amounts has
  // its share income and taxes in the share-income groups and the tax summaries.
  if (!VirkAktieAfsnit()) return;
  AddRestAfsnit(GetKontoTekst(cSkBer, Sprog, 121) + ":", print, l);
}

// ---- Final tax under limited liability ----

void TPrintDetaljeretSkatteberegning::AddEndeligZedi(uint8_t x) {
  const TFeltCelle& f559 = S.Kunde().RecInd.Belob("0559");
  const TFeltCelle& f754 = S.Kunde().RecInd.Belob("0754");
  const std::string a = FormatMatrixBelob(20003, f559, x, 1, 12, 0, false);
  const std::string b = FormatMatrixBelob(20003, f754, x, 1, 12, 2, false);
  const std::string c = FormatBelob(false, R(1, x).EndeligZediUdbytte, 12, 0);
  const std::string d = FormatParBelob(20003, HelaarTal1.M[93].V, x, 1, 12, 0, false);
  HiPrint->StartBlockProtect();
  AddLuft();
  AddFedTekst(GetKontoTekst(cSkBer, Sprog, 130) + " - " + GetBasisTekst(Sprog, 72) + " " + std::to_string(x) + ":");
  AddBelobLinie2(cBrgn, Sprog, 559, "", a, 1, false);
  AddLuft();
  Add3KolLinie(cBrgn, Sprog, 17, b, c, 1, false);
  AddStregK2();
  Add3KolLinie(cBrgn, Sprog, 18946, "", d, 1, false);
  AddDobbeltStregK2();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::AddEndeligZediPerson() {
  if (Stamdata().FBegrSkpl) AddEndeligZedi(Egen());
}

void TPrintDetaljeretSkatteberegning::AddEndeligZediAegtefaelle() {
  const uint8_t civil = Stamdata().CivilSt;
  if (Stamdata().FBegrSkpl && (civil == 1 || civil == 3)) AddEndeligZedi(Anden());
}

// ---- The foreign-income part ----

void TPrintDetaljeretSkatteberegning::PrintVirksomheder() {
  KolonneMode = ToKolonner ? 2 : 0;
  if (!VirkBeregning) {
    VirkBeregning = std::make_unique<TUdlandKompRec>();
    std::memset(VirkBeregning.get(), 0, sizeof *VirkBeregning);
    // The loader marks the tax record it is given; the printout gives it a copy.
    auto kunde = std::make_unique<TKundeRec>(S.Kunde());
    LoadVirkBeregningRecord(*VirkBeregning, kunde->GetKomponentMark(), S.ZediKunde(), *kunde);
  }
  for (VirkNr = 1; VirkNr <= 20; ++VirkNr) {
    if (!KildeHarData(VirkNr)) continue;
    HiPrint->StartBlockProtect();
    AddMiniLuft();
    AddKildeOverskrift();
    if (VirkNr <= 19) {
      AddVirkOplysninger();
      AddVirkAfsnit135();
      AddVirkAfsnit136();
      AddVirkAfsnit137();
      AddVirkAfsnit138();
      AddVirkAfsnit139();
      AddVirkAfsnit152();
      AddVirkAfsnit141();
      AddVirkAfsnit142();
      AddOrdninger();
      AddVirkAfsnit143();
    } else {
      AddOmvendtCreditAfsnit();
      AddOrdninger();
    }
    AddLuft();
    HiPrint->StopBlockProtect();
  }
  VirkNr = 20;
  AddOversigt144();
  AddOversigt145();
}

bool TPrintDetaljeretSkatteberegning::KildeHarData(int kilde) const {
  return HasVirkDataForPerson(*VirkBeregning, kilde, Person) || HasVirkDataForPerson(*VirkBeregning, kilde, 3 - Person);
}

void TPrintDetaljeretSkatteberegning::AddKildeOverskrift() {
  std::string label, navn;
  GetIndkomstKilde(*VirkBeregning, static_cast<uint8_t>(VirkNr), label, navn);
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "cAfsnitOvrLeftRight", {navn, label});
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

void TPrintDetaljeretSkatteberegning::AddVirkOplysninger() {
  if (VirkNr < 5 || VirkNr > 19) return;
  const TLandBlok& blok = VirkBeregning->Land(VirkNr);
  const uint8_t kode = blok.LempelsesArt();
  // A kind outside 1..4 has no text: the facts line is left out.
  static constexpr int32_t kKodeTekst[] = {0, 67, 68, 65, 87};
  if (kode < 1 || kode > 4) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineBelobK1", {GetKontoTekst(cBrgn, Sprog, 16012), GetBasisTekst(Sprog, kKodeTekst[kode])});
  if (!UdenSatser(blok.LandKode()) && kode != cLempelseDanskRet)
    for (int i = 0; i < 3; ++i) AddBelobLinieK1(cBrgn, Sprog, 16014 + i, FormatBelob(false, blok.Sats(i), 12, 0), 1, false);
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::VirkFeltCeller(int32_t felt, bool negate,
                                                                                        bool& print) {
  double belob[2][2] = {};
  auto fra = [&](const auto& blok, uint16_t ofs) {
    for (int p = 1; p <= 2; ++p)
      for (int c = 1; c <= 2; ++c) belob[p - 1][c - 1] = blok.Bel(ofs, p, c);
  };
  if (VirkNr == 20) {
    for (const TVirkFeltPlads& f : kOmvendtCreditPladser)
      if (f.Felt == felt) fra(VirkBeregning->Hale20, f.Ofs);
  } else {
    for (const TVirkFeltPlads& f : kFeltPladser)
      if (f.Felt == felt) fra(VirkBeregning->Land(VirkNr), f.Ofs);
  }
  return VirkBeloebPar(belob, 12, 0, negate, print);
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::KildeCeller(int art, int kilde, bool& print,
                                                                                     uint8_t rule) {
  const TVirkOverfRec& r = S.VirkOverf();
  const TSummerPar par{{KildeBeloeb(r, art, kilde, 1), KildeBeloeb(r, art, kilde, 2)}};
  return BeloebPar(par, 12, 0, false, print, rule);
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::VirkKodeBeloeb(TOrdningTabel tabel, int kode,
                                                                                        int kilde, bool& print,
                                                                                        uint8_t rule) {
  const TVirkOverfRec& r = S.VirkOverf();
  const int raekke = Raekke(kode);
  const TSummerPar par{{OrdningTabel(r, tabel, raekke, kilde, 1), OrdningTabel(r, tabel, raekke, kilde, 2)}};
  return BeloebPar(par, 12, 0, false, print, rule);
}

TPrintGlobal::TBeregningCeller TPrintDetaljeretSkatteberegning::VirkTekstBeloeb(int kode, int linje, bool& print,
                                                                               uint8_t rule) {
  const TVirkOverfRec& r = S.VirkOverf();
  const int raekke = Raekke(kode);
  const uint8_t egen = Egen(), anden = Anden();
  if (KolonneMode == 1) return {};
  const std::string t1 = OrdningLinjeTekst(r, raekke, VirkNr, linje, egen);
  const std::string t2 = KolonneMode == 2 ? OrdningLinjeTekst(r, raekke, VirkNr, linje, anden) : std::string();
  return BeregningCeller(t1, t2, OrdningLinjeBeloeb(r, raekke, VirkNr, linje, egen),
                         OrdningLinjeBeloeb(r, raekke, VirkNr, linje, anden), 12, 0, false, print, rule);
}

TPrintDetaljeretSkatteberegning::TCeller TPrintDetaljeretSkatteberegning::TotalCeller(int32_t tekst, bool& print,
                                                                                     uint8_t rule) {
  TSummerPar par{};
  VirkTotalPar(S.VirkOverf(), tekst, par.V);
  return BeloebPar(par, 12, 0, false, print, rule);
}

// A line of an amount section of a source: a field (its own number as text unless given), or a
// kind of the source's relief amounts, or a gap.
struct TPrintDetaljeretSkatteberegning::TVirkFelt {
  TVirkFelt(int32_t felt = 0, bool neg = false, int32_t tekst = 0, uint8_t regel = 2, int art = -1)
      : Felt(felt), Neg(neg), Tekst(tekst), Regel(regel), Art(art) {}
  int32_t Felt;
  bool Neg;
  int32_t Tekst;
  uint8_t Regel;
  int Art;
  bool Luft = false;
};

// The section prints when an amount of it is not zero (rule 2 of every amount, whatever the
// line's own rule).
void TPrintDetaljeretSkatteberegning::AddVirkFeltAfsnit(const std::string& overskrift,
                                                       const std::vector<TVirkFelt>& felter) {
  bool print = false;
  std::vector<TRestLinje> l;
  for (const TVirkFelt& f : felter) {
    if (f.Luft) {
      l.push_back({rLuft});
      continue;
    }
    const int32_t tekst = f.Tekst != 0 ? f.Tekst : f.Felt;
    l.push_back({rLinje, tekst, f.Art >= 0 ? KildeCeller(f.Art, VirkNr, print, 2) : VirkFeltCeller(f.Felt, f.Neg, print),
                 f.Regel});
  }
  AddRestAfsnit(overskrift, print, l);
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit135() {
  std::vector<TVirkFelt> f;
  for (auto [felt, neg] : {std::pair{16017, false}, {16018, true}, {16126, false}, {16127, true}, {16150, false},
                           {16151, true}, {16159, false}, {16168, true}, {16160, false}, {16161, false},
                           {16162, false}, {16033, false}, {16131, false}, {16132, true}, {16069, false},
                           {16037, false}, {16109, false}, {16120, false}})
    f.push_back({felt, neg});
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 135) + ":", f);
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit136() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 136) + ":",
                    {{16124}, {16093}, {16157}, {16094}, {16158}, {16125}, {16057, false, 11}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit137() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 137) + ":",
                    {{16035}, {16036}, {16092}, {16088}, {16038}, {16042}, {16163}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit138() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 138) + ":",
                    {{16044}, {0, false, 16306, 2, 2}, {16071}, {16043}, {16070}, {16095}, {16045}, {16053}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit139() {
  TVirkFelt luft;
  luft.Luft = true;
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 139) + ":",
                    {{16025}, {16026}, {16027}, luft, {0, false, 16301, 2, 0}, {0, false, 16302, 2, 1}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit152() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 152) + "/" + GetKontoTekst(cSkBer, Sprog, 153) + ":",
                    {{16046}, {16047}, {16048}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit141() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 141) + ":", {{16104}, {16105}});
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit142() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 142) + ":",
                    {{16055, false, 0, 1}, {16110}, {16111}, {16119, false, 0, 1}, {16164}, {16112}, {16050, false, 0, 1}});
}

void TPrintDetaljeretSkatteberegning::AddOmvendtCreditAfsnit() {
  AddVirkFeltAfsnit(GetKontoTekst(cSkBer, Sprog, 134) + ":", {{16165}, {16166}});
}

// ---- Scheme results ----

namespace {
struct TOrdning {
  int Kode;
  int32_t Overskrift;
};
constexpr TOrdning kOrdninger[] = {{16261, 146}, {16262, 147}, {16263, 148}, {16264, 149},
                                   {16265, 159}, {16266, 160}, {16267, 161}};
}  // namespace

void TPrintDetaljeretSkatteberegning::AddOrdninger() {
  const TVirkOverfRec& r = S.VirkOverf();
  for (int s = 1; s <= 7; ++s) {
    const TOrdning& o = kOrdninger[s - 1];
    if (!OrdningValgt(r, s, VirkNr, Egen()) && !OrdningValgt(r, s, VirkNr, Anden())) continue;
    HiPrint->StartBlockProtect();
    AddLuft();
    AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, o.Overskrift) + ":");
    if (o.Kode <= 16264) AddOrdningBlok(o.Kode);
    else AddOrdningBlok2(o.Kode);
    HiPrint->StopBlockProtect();
  }
  AddLuft();
}

// Field 184 of the person chooses a business scheme the relief shares its tax with.
bool TPrintDetaljeretSkatteberegning::OrdningsAndel() {
  const uint8_t valg = S.Kunde().RecInd.Bytes("0184").Value[Egen() - 1];
  return (valg == 1 || valg == 2) && CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), Egen());
}

void TPrintDetaljeretSkatteberegning::AddOrdningBlok(int kode) {
  bool ignor = false;
  HiPrint->StartBlockProtect();
  for (auto [tekst, linje, regel] : {std::tuple{16217, 0, 1}, {16219, 3, 1}, {16218, 2, 1}, {16244, 1, 1},
                                     {16221, 4, 1}, {16223, 5, 1}, {16224, 6, 2}})
    AddBeregningLinie(cBrgn, Sprog, tekst, VirkTekstBeloeb(kode, linje, ignor, regel), regel);
  if (kode == 16261 || kode == 16263) AddBeregningLinie(cBrgn, Sprog, 16220, VirkTekstBeloeb(kode, 9, ignor, 1), 1);
  if (VirkNr >= 4 && VirkNr <= 19 && SektionLempelsesArt(VirkNr, VirkBeregning->Land(VirkNr)) == cLempelseCredit) {
    AddLuft();
    AddKontoLinie(cBrgn, Sprog, 16303, VirkKodeBeloeb(TOrdningTabel::B, kode, VirkNr, ignor, 1), 1);
  }
  if (VirkNr == 20) {
    AddLuft();
    AddKontoLinie(cBrgn, Sprog, 16305, VirkKodeBeloeb(TOrdningTabel::B, kode, VirkNr, ignor, 1), 1);
  }
  AddStreg();
  AddKontoLinie(cBrgn, Sprog, 16201, VirkKodeBeloeb(TOrdningTabel::A, kode, VirkNr, ignor, 1), 1);
  AddDobbeltStreg();
  if (OrdningsAndel()) {
    AddLuft();
    AddKontoLinie(cBrgn, Sprog, 16205, KildeCeller(3, VirkNr, ignor, 2), 2);
  }
  AddAfsnitSlut();
}

void TPrintDetaljeretSkatteberegning::AddOrdningBlok2(int kode) {
  bool ignor = false;
  HiPrint->StartBlockProtect();
  AddBeregningLinie(cBrgn, Sprog, 16229, VirkTekstBeloeb(kode, 7, ignor, 1), 1);
  AddBeregningLinie(cBrgn, Sprog, 16230, VirkTekstBeloeb(kode, 8, ignor, 1), 1);
  AddLuft();
  AddKontoLinie(cBrgn, Sprog, 16303, VirkKodeBeloeb(TOrdningTabel::B, kode, VirkNr, ignor, 1), 1);
  AddAfsnitStreg();
  AddKontoLinie(cBrgn, Sprog, 16201, VirkKodeBeloeb(TOrdningTabel::A, kode, VirkNr, ignor, 1), 1);
  AddDobbeltStreg();
  AddAfsnitSlut();
}

void TPrintDetaljeretSkatteberegning::AddVirkAfsnit143() {
  // The three rate groups: dividends, interest and royalties, each the relief and the foreign
  // tax of its kind, switched by its rate.
  struct TGruppe {
    int Art1, Tekst1, Art2, Tekst2;
  };
  constexpr TGruppe kGrupper[] = {{8, 16213, 5, 16210}, {9, 16214, 6, 16211}, {10, 16215, 7, 16212}};
  TCeller celler[3][2];
  bool paa[3] = {};
  for (int g = 0; g < 3; ++g) {
    celler[g][0] = KildeCeller(kGrupper[g].Art1, VirkNr, paa[g], 2);
    celler[g][1] = KildeCeller(kGrupper[g].Art2, VirkNr, paa[g], 2);
  }
  bool ignor = false;
  const TCeller d = VirkKodeBeloeb(TOrdningTabel::D, cFoersteKode, VirkNr, ignor, 1);
  const bool andel = OrdningsAndel();
  const TCeller k3 = andel ? KildeCeller(3, VirkNr, ignor, 2) : TCeller{};
  const TLandBlok& blok = VirkBeregning->Land(VirkNr);
  const uint8_t kode = SektionLempelsesArt(VirkNr, blok);
  for (int g = 0; g < 3; ++g) {
    const int32_t sats = blok.Sats(g);
    if (kode == cLempelseExemptionNy || kode == cLempelseExemptionGl) paa[g] = paa[g] && sats != 100;
    else if (kode == cLempelseCredit) paa[g] = paa[g] && sats != 0;
    else paa[g] = false;  // the Danish rule, and a kind outside the table
  }
  if (!paa[0] && !paa[1] && !paa[2]) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, 143) + ":");
  for (int g = 0; g < 3; ++g) {
    if (!paa[g]) continue;
    AddKontoLinie(cBrgn, Sprog, kGrupper[g].Tekst1, celler[g][0], 1);
    AddKontoLinie(cBrgn, Sprog, kGrupper[g].Tekst2, celler[g][1], 1);
    AddLuft();
  }
  AddKontoLinie(cBrgn, Sprog, 16202, d, 1);
  AddDobbeltStreg();
  AddLuft();
  if (andel) AddKontoLinie(cBrgn, Sprog, 16205, k3, 2);
  AddAfsnitSlut();
}

// ---- Summaries ----

void TPrintDetaljeretSkatteberegning::AddOversigt144() {
  bool ignor = false;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, 144) + ":");
  // Every section with a relief has its line, the wage sections of § 33 A and § 33 C too (whose
  // sources the rule lists no line for): the lines add up to the relief before its limit.
  const TVirkOverfRec& r = S.VirkOverf();
  TSummerPar linjer{{0, 0}};
  for (int kilde = 1; kilde <= 20; ++kilde) {
    if (!KildeHarData(kilde) && !(kilde <= 3 && (VirkBeregning->SektionFlag(kilde, Person) != 0 ||
                                                 VirkBeregning->SektionFlag(kilde, 3 - Person) != 0)))
      continue;
    std::string label, navn;
    GetIndkomstKilde(*VirkBeregning, static_cast<uint8_t>(kilde), label, navn);
    const std::string tekst = navn.empty() ? label : label.empty() ? navn : navn + " - " + label;
    AddTekstLinie(cBrgn, Sprog, tekst, VirkKodeBeloeb(TOrdningTabel::C, cFoersteKode, kilde, ignor, 1), 1);
    for (int p = 1; p <= 2; ++p) linjer[p] += OrdningTabel(r, TOrdningTabel::C, 0, kilde, p);
  }
  AddStreg();
  // The limit to the Danish tax (each tax's share, then the person's tax) stands as its own line
  // whenever it takes a krone, so the relief after it is the lines' total less that line.
  TSummerPar efter{{0, 0}}, begraensning{{0, 0}};
  VirkTotalPar(r, 16226, efter.V);
  bool begraenset = false;
  for (int p = 1; p <= 2; ++p) {
    begraensning[p] = efter[p] - linjer[p];
    if (p == Egen() || p == Anden()) begraenset = begraenset || RoundByRule(1, begraensning[p]) != 0;
  }
  if (begraenset) {
    AddKontoLinie(cBrgn, Sprog, 16225, BeloebPar(linjer, 12, 0, false, ignor, 1), 1);
    AddKontoLinie(cBrgn, Sprog, 16233, BeloebPar(begraensning, 12, 0, false, ignor, 1), 1);
    AddStreg();
  }
  AddKontoLinie(cBrgn, Sprog, 16226, TotalCeller(16226, ignor, 1), 1);
  if (VirkTotal(r, 16227, Egen()) != 0 || VirkTotal(r, 16227, Anden()) != 0)
    AddKontoLinie(cBrgn, Sprog, 16227, TotalCeller(16227, ignor, 1), 1);
  AddDobbeltStreg();
  AddLuft();
  // The relief after the limit in its two parts, each the figure the computation gave: the
  // income tax's, which page 1 subtracts, and the contribution's, which the contribution block
  // subtracts.
  AddKontoLinie(cBrgn, Sprog, 16228,
                ResultatCeller(1, [](const PersonResultat& x) { return double{x.UdlLempInd}; }, false, ignor, 1), 1);
  AddKontoLinie(cBrgn, Sprog, 16232,
                ResultatCeller(1, [](const PersonResultat& x) { return double{x.AMBidragLempelse}; }, false, ignor, 1), 1);
  AddAfsnitSlut();
}

void TPrintDetaljeretSkatteberegning::AddOversigt145() {
  bool print = false;
  std::vector<std::pair<std::string, TCeller>> linjer;
  for (int kilde = 1; kilde <= 19; ++kilde) {
    if (!KildeHarData(kilde)) continue;
    std::string label, navn;
    GetIndkomstKilde(*VirkBeregning, static_cast<uint8_t>(kilde), label, navn);
    linjer.emplace_back(navn, KildeCeller(4, kilde, print, 2));
  }
  const TCeller total = TotalCeller(16231, print, 2);
  if (!print) return;
  HiPrint->StartBlockProtect();
  AddLuft();
  AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, 145) + ":");
  for (const auto& [navn, celler] : linjer) AddTekstLinie(cBrgn, Sprog, navn, celler, 2);
  AddStreg();
  AddKontoLinie(cBrgn, Sprog, 16231, total, 1);
  AddDobbeltStreg();
  AddAfsnitSlut();
}
