// The foreign-income results into the tax record.
#include "taxcalc/foreign/virkbeloeb.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "base/numdate.h"
#include "data/helaar.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/foreign/udlandkomp.h"

namespace {

// A place of a result: a field of the tax record or a sum of Sum1 (the field's place found when
// the program is compiled: the transfer writes some 250 places on every computation).
struct TSted {
  bool ErFelt = false;
  uint32_t Ofs = 0;
  int Sum = 0;
};

struct TOverfoersel {
  int Resultat;
  TSted Sted[2];
};

// The contributions withheld abroad, lines 105 and 106.
constexpr int cIndeholdtAMBidrag = 86, cIndeholdtSPBidrag = 87;

constexpr TSted F(TBelobFelt f) { return {true, f.Ofs, 0}; }
constexpr TSted S(int n) { return {false, 0, n}; }

// Result amount -> place(s). Amounts 28-31 and 73 have no place; 71 is written on its own.
const std::vector<TOverfoersel>& OverfoerselTabel() {
  static const std::vector<TOverfoersel> t = [] {
    std::vector<TOverfoersel> v = {
        {1, {S(240)}},   {2, {S(241)}},   {3, {F("0228")}},  {4, {F("0281")}},  {5, {F("0283")}},
        {6, {F("0287")}}, {7, {F("0290")}}, {8, {F("0294")}}, {9, {F("0293")}}, {10, {F("0299")}},
        {11, {F("0295")}}, {12, {F("0271")}}, {13, {F("0282")}}, {14, {F("0286")}}, {15, {F("0288")}},
        {24, {S(61)}},   {25, {S(64)}},   {26, {S(67)}},     {27, {S(70)}},     {32, {F("0285")}},
        {33, {F("0289")}}, {34, {F("0291")}}, {35, {F("0292")}}, {36, {F("0296")}}, {37, {F("0297")}},
        {38, {F("0298")}}, {39, {F("0413")}}, {40, {F("0414")}}, {41, {F("0415")}}, {42, {F("0418")}},
        {43, {F("0493")}}, {44, {F("0495")}}, {45, {F("0496")}}, {46, {F("0586")}}, {65, {F("2082")}},
        {66, {F("2083")}}, {70, {F("2084")}}, {72, {F("2007"), S(98)}}, {74, {S(91)}}, {75, {S(93)}},
        {76, {S(92)}},   {77, {F("0538")}}, {78, {S(94)}},     {79, {S(95)}},     {80, {S(20)}},
        {81, {S(29)}},   {82, {S(96)}},   {83, {S(97)}},     {84, {F("0539"), S(104)}},
        {85, {F("0540"), S(107)}}, {cIndeholdtAMBidrag, {S(105)}}, {cIndeholdtSPBidrag, {S(106)}}, {92, {S(119)}}, {93, {S(118)}},
    };
    for (int i = 0; i < 8; ++i) v.push_back({16 + i, {S(120 + i)}});
    for (int i = 0; i < 6; ++i) v.push_back({47 + i, {S(85 + i)}});
    for (int i = 0; i < 12; ++i) v.push_back({53 + i, {S(49 + i)}});
    for (int i = 0; i < 3; ++i) v.push_back({67 + i, {S(21 + i)}});
    for (int i = 0; i < 4; ++i) v.push_back({88 + i, {S(114 + i)}});
    return v;
  }();
  return t;
}

// The table's places, the fields apart from the sums and the empty second places left out, so
// the transfer's loop has no choices to make (a field and a sum are never one place, and each
// kind keeps the table's order).
struct TPlads {
  int Resultat;
  uint32_t Sted;  // the field's offset, or the sum's number
  bool Udeladt;   // a contribution withheld abroad, which a profile can leave out
};
struct TPladser {
  std::vector<TPlads> Felter, Summer;
};
const TPladser& Pladser() {
  static const TPladser t = [] {
    TPladser v;
    for (const TOverfoersel& o : OverfoerselTabel())
      for (const TSted& sted : o.Sted) {
        const bool udeladt = o.Resultat == cIndeholdtAMBidrag || o.Resultat == cIndeholdtSPBidrag;
        if (sted.ErFelt) v.Felter.push_back({o.Resultat, sted.Ofs, udeladt});
        else if (sted.Sum != 0) v.Summer.push_back({o.Resultat, static_cast<uint32_t>(sted.Sum), udeladt});
      }
    return v;
  }();
  return t;
}

}  // namespace

void FillVirkZediGrundlag(int kolonne, TVirkZediGrundlag& g, const TSum1Rec& sum1, const TVirkBerData& berData,
                          const TResVaerdier& res) {
  CheckPersonKolonne(1, kolonne);
  const int c = kolonne;
  for (int p = 1; p <= 2; ++p) {
    auto R = [&](int n) { return res(p, n); };
    auto Sm = [&](int n) { return sum1.Sum(n).GetBel(p, c); };
    auto G = [&](int n) -> double& { return g(n, p, c); };
    G(1) = R(9);
    G(2) = R(10);
    G(3) = R(11);
    G(4) = berData.Virk1[p - 1];
    G(5) = berData.Virk2[p - 1];
    G(6) = Sm(27);
    G(7) = Sm(28);
    G(8) = Sm(29);
    G(9) = R(16);
    G(10) = R(14);
    G(11) = R(29);
    G(12) = R(8) - R(13);
    G(13) = R(18);
    G(14) = MaxDouble(R(8) - R(18) - R(13), 0);
    G(15) = R(15) - R(17);
    G(16) = Sm(21);
    G(17) = Sm(22);
    G(18) = R(19);
    G(19) = R(28);
    G(20) = R(21);
    G(21) = R(20);
    G(22) = R(12) + R(30) + R(31);
    G(23) = berData.FAMSm[p - 1];
    G(24) = R(1);
    G(25) = R(32);
    G(26) = R(3);
    G(27) = R(2);
    G(29) = R(4);
    G(31) = R(5);
    G(32) = R(30) + R(31);
    for (int i = 0; i < 6; ++i) G(33 + i) = R(22 + i);
    G(39) = R(6);
    G(40) = R(7);
    G(41) = MaxDouble(MinDouble(Sm(174), Sm(212)), 0);
    G(42) = MaxDouble(MinDouble(Sm(177), Sm(213)), 0);
    G(43) = G(41) + G(42);
    G(44) = Sm(212);
    G(45) = Sm(213);
    G(46) = Sm(216);
  }
}

void OverfoerVirkBeloeb(const TVirkKilde& k, const TBeregningsProfil& profil, TKundeRec& kunde, TSum1Rec& sum1, TUdlandKompRec& rec,
                        const TVirkBeregnet& beregnet, TVirkAfsnitTabel* arbejde) {
  const TBytePlads ordningFelt = kunde.RecInd.Bytes(TByteFelt("0184").Ofs);
  const std::array<uint8_t, 2> ordning = {ordningFelt.Value[0], ordningFelt.Value[1]};
  const bool par = k.Data.BerParam.Gift != 0 || k.Data.BerParam.Samboende != 0;
  if (!HasVirkData(rec, true, par, true, true)) return;

  auto res = std::make_unique<TVirkResultat>();
  TVirkZediGrundlag g;
  FillVirkZediGrundlag(2, g, sum1, beregnet.BerData, beregnet.Kolonne[1]);
  FillVirkZediGrundlag(1, g, sum1, beregnet.BerData, beregnet.Kolonne[0]);
  if (arbejde) ComputeVirkResultat(k, rec, g, true, *res, ordning, par, *arbejde);
  else ComputeVirkResultat(k, rec, g, true, *res, ordning, par);

  for (int p = 1; p <= 2; ++p) {
    const bool delaar = IsPartYearToConvert(k.Data.BerParam, k.Data.StamData, p);
    for (int t = 1; t <= 2; ++t) {
      const int s = delaar ? t : 1;
      auto v = [&](const TPlads& pl) { return pl.Udeladt && !profil.IndeholdtUdlandBidrag ? 0 : res->R(pl.Resultat, p, s); };
      for (const TPlads& pl : Pladser().Felter) kunde.RecInd.Belob(pl.Sted).SetBel(p, t, v(pl));
      for (const TPlads& pl : Pladser().Summer) sum1.Sum(static_cast<int>(pl.Sted)).SetBel(p, t, v(pl));
      kunde.RecInd.Belob(TBelobFelt("2085").Ofs).SetBel(p, t, MaxDouble(res->R(71, p, s), 0));
    }
    kunde.RecInd.Bytes(TByteFelt("2102").Ofs).Value[p - 1] = res->Felt2102[p - 1] ? 1 : 0;
  }
}

void ClearVirkBeloeb(TKundeRec& kunde, TSum1Rec& sum1) {
  static constexpr TBelobFelt felter[] = {
      "0271", "0281", "0282", "0283", "0285", "0286", "0287", "0288", "0289", "0290", "0291", "0292",
      "0293", "0294", "0295", "0296", "0297", "0298", "0299", "0413", "0414", "0415", "0418", "0493",
      "0495", "0496", "0538", "0539", "0540", "0586", "2007", "2082", "2083", "2084", "2085", "2439"};
  // Field 0228 is written by the transfer but entered too: the clearing runs before every
  // computation of a customer without foreign data, so it must leave the entry alone.
  // The sums the transfer writes are cleared too (they are derived only), so no stale result
  // stays behind.
  static const std::vector<int> summer = [] {
    std::vector<int> v = {20, 21, 22, 23, 29, 240, 241};
    for (int n = 61; n <= 98; ++n) v.push_back(n);
    for (int n = 103; n <= 107; ++n) v.push_back(n);
    for (int n = 114; n <= 127; ++n) v.push_back(n);
    for (int n = 49; n <= 60; ++n) v.push_back(n);
    return v;
  }();
  // The amounts of all four cells of each place; the words behind them stay.
  for (const TBelobFelt f : felter)
    for (TBelCelle& c : kunde.RecInd.Belob(f.Ofs).Celle) c.Bel = 0;
  for (int n : summer)
    for (TBelCelle& c : sum1.Sum(n).Celle) c.Bel = 0;
  for (int p = 1; p <= 2; ++p) kunde.RecInd.Bytes(TByteFelt("2102").Ofs).Value[p - 1] = 0;
}
