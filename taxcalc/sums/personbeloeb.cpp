// The per-person amount recomputation.
#include "taxcalc/sums/personbeloeb.h"

#include <algorithm>

#include "base/numdate.h"
#include "data/sfeltobj.h"
#include "data/zedikunde.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/sums/bundfradrag.h"
#include "taxcalc/sums/frivilligeindbetalinger.h"
#include "taxcalc/sums/sum1blokke.h"

namespace {

double R1(double x) { return RoundByRule(1, x); }

// The fields of the eight series charged partly at the income year's own rate.
constexpr TBelobFelt kAarDelFelter[cAntalAarDele] = {"0281", "0287", "0294", "0299",
                                                     "0271", "0282", "0286", "0288"};
constexpr TBelobFelt kAarDelBidrag[cAntalAarDele] = {"4281", "4287", "4294", "4299",
                                                     "4271", "4282", "4286", "4288"};
constexpr TBelobFelt kAarDelNetto[cAntalAarDele] = {"5281", "5287", "5294", "5299",
                                                    "5271", "5282", "5286", "5288"};

double Sum(const TSlot& x, std::initializer_list<TBelobFelt> felter) {
  double s = 0;
  for (const TBelobFelt& f : felter) s += x.F(f);
  return s;
}

void Bidrag(TZediBeregning& b, TSlot& x, const TBidragsBeregner& bb) {
  const int aar = b.IndkomstAar(), p = x.P;
  // The rates asked once each (the year before only when it counts).
  const TBidragsBeregner::TSatsPar satser = bb.Satser(p, aar, 1);
  TBidragsBeregner::TSatsPar satserFoer;
  auto am = [&](double v) { return TBidragsBeregner::Af(satser, v); };
  auto amFoer = [&](double v) { return TBidragsBeregner::Af(satserFoer, v); };
  x.Set("4261", am(x.F("0261")));
  x.Set("4266", am(x.F("0266")));
  x.Set("8266", am(x.F("7266")));
  for (int k = 0; k < cAntalAarDele; ++k) x.SetB(AarDelBlok(k) + 1, am(x.B(AarDelBlok(k))));
  x.Set("4338", am(x.F("0338")));
  x.Set("4339", am(x.F("0339")));
  if (b.Tjenester->HasUdlandBeloeb(p, x.K)) {
    satserFoer = bb.Satser(p, aar - 1, 1);
    x.Set("4201", amFoer(x.F("1201") - x.F("0261")) + x.F("4261"));
    x.Set("4311", amFoer(x.F("1201") + x.F("1311") - x.F("0261")) + x.F("4261") - x.F("4201"));
    const double u = x.F("0266") - x.F("0258") - x.F("0259");
    x.Set("4266", am(std::max(u, 0.0)));
    x.Set("4260", amFoer(std::max(std::min(u, 0.0) + (x.F("0260") - x.F("0266")), 0.0)) + x.F("4266"));
    const double w = x.F("7266") - x.F("0568") - x.F("0569");
    x.Set("8266", am(std::max(w, 0.0)));
    x.Set("4243", amFoer(std::max(std::min(w, 0.0) + (x.F("0243") - x.F("7266")), 0.0)) + x.F("8266"));
    for (int k = 0; k < cAntalAarDele; ++k)
      x.Set(kAarDelBidrag[k], amFoer(x.F(kAarDelFelter[k]) - x.B(AarDelBlok(k))) + x.B(AarDelBlok(k) + 1));
    x.Set("4334", amFoer(x.F("0334") - x.F("0338")) + x.F("4338"));
    const double z = x.F("0339") - x.F("0337");
    x.Set("4339", am(std::max(z, 0.0)));
    x.Set("4336", amFoer(std::max(std::min(z, 0.0) + (x.F("0336") - x.F("0339")), 0.0)) + x.F("4339"));
  } else {
    x.Set("4201", am(x.F("1201")));
    x.Set("4311", am(x.F("1201") + x.F("1311")) - x.F("4201"));
    x.Set("4260", am(x.F("0260") - x.F("0258") - x.F("0259")));
    x.Set("4243", am(x.F("0243") - x.F("0568") - x.F("0569")));
    for (int k = 0; k < cAntalAarDele; ++k) x.Set(kAarDelBidrag[k], am(x.F(kAarDelFelter[k])));
    x.Set("4334", am(x.F("0334")));
    x.Set("4336", am(x.F("0336") - x.F("0337")));
  }
  const TBidragsBeregner::TSatsPar satser2 = bb.Satser(p, aar, 2);
  x.Set("4207", TBidragsBeregner::Af(satser2, x.F("1207")));
  x.Set("4210", TBidragsBeregner::Af(satser2, x.F("1210")));
  x.Set("4272", am(x.F("0272")));
}

void KopierBidrag(TZediBeregning& b, TSlot& x) {
  for (const TBelobFelt f : {TBelobFelt("4201"), TBelobFelt("4261"), TBelobFelt("4266"), TBelobFelt("8266"),
                             TBelobFelt("4311"), TBelobFelt("4207"), TBelobFelt("4210"), TBelobFelt("4272")})
    x.Set(f, x.F(f, 1));
  for (int k = 0; k < cAntalAarDele; ++k) x.SetB(AarDelBlok(k) + 1, x.B(AarDelBlok(k) + 1, 1));
  for (int k = 0; k < cAntalAarDele; ++k) x.Set(kAarDelBidrag[k], x.F(kAarDelBidrag[k], 1));
  for (const TBelobFelt f : {TBelobFelt("4260"), TBelobFelt("4243"), TBelobFelt("4334"), TBelobFelt("4336"),
                             TBelobFelt("4338"), TBelobFelt("4339")})
    x.Set(f, x.F(f, 1));
  if (b.Tjenester->IsPartYearToConvert(x.P)) return;  // column 2 keeps its converted amounts
  for (const TBelobFelt f : {TBelobFelt("2201"), TBelobFelt("2311"), TBelobFelt("2207"), TBelobFelt("2210"),
                             TBelobFelt("5272"), TBelobFelt("5261"), TBelobFelt("5266"), TBelobFelt("1260"),
                             TBelobFelt("1243")})
    x.Set(f, x.F(f, 1));
  x.Set("1201", x.F("2201") + x.F("4201"));
  x.Set("1311", x.F("2311") + x.F("4311"));
  x.Set("1207", x.F("2207") + x.F("4207"));
  x.Set("1210", x.F("2210") + x.F("4210"));
  x.Set("0260", x.F("1260") + x.F("4260"));
  x.Set("0243", x.F("1243") + x.F("4243"));
  for (const TBelobFelt f : {TBelobFelt("5334"), TBelobFelt("5336"), TBelobFelt("5338"), TBelobFelt("5339")})
    x.Set(f, x.F(f, 1));
  x.Set("0334", x.F("5334") + x.F("4334"));
  x.Set("0336", x.F("5336") + x.F("4336"));
}

void EfterBidrag(TSlot& x) {
  x.Set("2201", std::max(x.F("1201") - x.F("4201"), 0.0));
  x.Set("2311", x.F("1311") - x.F("4311"));
  x.Set("2207", x.F("1207") - x.F("4207"));
  x.Set("2210", x.F("1210") - x.F("4210"));
  x.Set("5272", x.F("0272") - x.F("4272"));
  x.Set("5261", x.F("0261") - x.F("4261"));
  x.Set("5266", x.F("0266") - x.F("4266"));
  x.Set("6266", x.F("7266") - x.F("8266"));
  for (int k = 0; k < cAntalAarDele; ++k) x.SetB(AarDelBlok(k) + 2, x.B(AarDelBlok(k)) - x.B(AarDelBlok(k) + 1));
  for (int k = 0; k < cAntalAarDele; ++k) x.Set(kAarDelNetto[k], x.F(kAarDelFelter[k]) - x.F(kAarDelBidrag[k]));
  x.Set("1260", x.F("0260") - x.F("4260"));
  x.Set("1243", x.F("0243") - x.F("4243"));
}

void Bundfradrag(TZediBeregning& b, TSlot& x, int aarIndeks) {
  const TBundfradragSatser satser(*b.Tjenester);
  const TAarTabeller& t = b.Tabeller;
  TBundfradragInd i1{x.F("0260"), x.F("4260"), x.F("0266"), x.F("0256"), x.F("0258"), x.F("0259")};
  const double r1 = CalcBundfradragProcent(t, satser, aarIndeks, x.P, x.K, i1);
  x.Set("5334", x.F("0334") - x.F("4334"));
  x.Set("5338", x.F("0338") - x.F("4338"));
  x.Set("5339", x.F("0339") - x.F("4339"));
  x.Set("5336", x.F("0336") - x.F("4336"));
  TBundfradragInd i2{x.F("0243") + x.F("0200"), x.F("4243"), x.F("7266") + x.F("0200"), 0,
                     x.F("0568") + x.F("0698"), x.F("0569")};
  const double r2 = CalcBundfradrag(t, satser, aarIndeks, x.P, x.K, i2);
  TBundfradragInd i3{x.F("0243"), x.F("4243"), x.F("7266"), 0, x.F("0568"), x.F("0569")};
  const double r3 = CalcBundfradrag(t, satser, aarIndeks, x.P, x.K, i3);
  TBundfradragInd i4{x.F("0336"), x.F("4336"), x.F("0339"), 0, x.F("0337"), 0};
  const double r4 = CalcBundfradrag(t, satser, aarIndeks, x.P, x.K, i4);
  double r5 = 0;
  if (r1 == 0)
    r5 = std::max((x.F("0256") - t.BundfradragProcentGraense[aarIndeks]) * t.BundfradragProcentSats[aarIndeks], 0.0);
  x.Set("7243", R1(r2));
  x.Set("7256", R1(r5));
  x.Set("7260", R1(r1));
  x.SetB(cBlokDel7243Af0200, R1(r2 - r3));
  x.Set("7336", R1(r4));
}

void Frivillige(TZediBeregning& b, FrivilligeIndbetalingerType& liste, TSlot& x) {
  liste.Indbetalinger.clear();
  const TSKundeObj* kunde = b.Kunde.ZediKunde().KundeObj.get();
  const TSFrivilligeIndbetalingerAfRestskatObj* felt =
      kunde && kunde->IndObj ? kunde->IndObj->Frivillige.get() : nullptr;
  if (felt && felt->Indbetalinger[x.P - 1]) liste.LoadFrivilligeIndbetalinger(*felt->Indbetalinger[x.P - 1]);
  else liste.RecalcIndbetalingSummer();
  x.Set("1019", liste.SumIndbetaling);
  x.Set("1014", liste.SumRente);
  x.Set("1015", x.F("1019") - x.F("1014"));
}

void Summer(TZediBeregning& b, FrivilligeIndbetalingerType& liste, TSlot& x) {
  const int aar = b.IndkomstAar();
  const uint8_t aarIndeks = GetAarIndex(aar);
  x.Set("0720", x.F("0741") + x.F("0743"));
  x.Set("0274", x.F("0506") + x.F("0508"));
  x.Set("7210", x.F("0210") + x.F("0212") + x.F("0229"));
  x.Set("0201", x.F("1201") + x.F("3201"));
  x.Set("5201", x.F("2201") + x.F("3201"));
  x.Set("7201", x.F("0201"));
  x.Set("8201", x.F("5201"));
  x.Set("0311", x.F("1311") + x.F("3311"));
  x.Set("5311", x.F("2311") + x.F("3311"));
  x.Set("0207", x.F("1207") + x.F("3207"));
  x.Set("5207", x.F("2207") + x.F("3207"));
  x.Set("0210", x.F("1210") + x.F("3210"));
  x.Set("5210", x.F("2210") + x.F("3210"));
  x.Set("5202", x.F("8201") + x.F("5311") + x.F("5272"));
  x.Set("0202", x.F("5202") + x.F("4201") + x.F("4311") + x.F("4272"));
  x.Set("2304", x.F("0304") + x.F("1304"));
  x.Set("5304", Sum(x, {"0302", "0303", "2304", "0305", "0306", "0309", "0315", "0216", "0317", "0228", "0267",
                        "0274"}));
  x.Set("1247", x.F("0246") + x.F("0247"));
  x.Set("1485", x.F("0481") + x.F("0489") + x.F("0485"));
  x.SetB(cBlokPct25Af0825, R1(x.F("0825") * 25.0 / 100));
  x.SetB(cBlokPct25Af0931, R1(x.F("0931") * 25.0 / 100));
  if (b.Stamdata.Pgf48E[x.P - 1] != 0) {
    x.Set("6358", x.F("9334") + x.F("9336"));
    x.Set("8358", x.F("6358") + x.F("7358"));
    x.Set("6357", x.F("8334") + x.F("8336"));
    x.Set("8357", x.F("6357") + x.F("7357"));
    x.Set("1135", x.F("1334") + x.F("1335") + x.F("1336"));
    x.Set("1137", x.F("1135") + x.F("1136"));
  } else {
    for (const TBelobFelt f : {TBelobFelt("6358"), TBelobFelt("8358"), TBelobFelt("6357"), TBelobFelt("8357"),
                               TBelobFelt("1135"), TBelobFelt("1137")})
      x.Set(f, 0);
  }
  x.Set("1003", R1(static_cast<double>(static_cast<long double>(x.F("0246") + x.F("0247") + x.F("0532")) *
                                       b.Tabeller.Felt1003Sats[aarIndeks])));
  x.Set("1113", x.F("1104") + x.F("1112"));
  x.Set("1130", Sum(x, {"1101", "1102", "1103", "1113", "1105", "1106", "1109", "1111", "1115", "1116", "1117",
                        "1118", "1119", "1127", "1128", "1172"}));
  x.Set("0361", x.F("1130") + x.F("1131") + x.F("1137"));
  x.Set("1133", x.F("1001") + x.F("1107") + x.F("1110"));
  x.Set("0342", x.F("1133") + x.F("1134"));
  Frivillige(b, liste, x);
  const double grundlag = Sum(x, {"0361", "0342", "1003", "1004"}) + x.B(cBlokPct25Af0825) + x.B(cBlokPct25Af0931) +
                          x.F("0232") + x.F("0945") + x.F("1006") - x.F("0364") - x.F("1009") + x.F("1016");
  x.Felter.Belob(cOfsEfter1021).SetBel(x.P, x.K, grundlag);  // Felt1020Grundlag
  x.Set("1020", grundlag + x.F("1019") - x.F("1014"));
  x.Set("1021", Sum(x, {"0361", "0342", "1003", "1004"}) + x.B(cBlokPct25Af0825) + x.B(cBlokPct25Af0931) +
                    x.F("0232") + x.F("0945") + x.F("0365") + x.F("2003"));
  x.Set("1230", Sum(x, {"0205", "0226", "0227", "0241", "0230"}));
  x.Set("0275", Sum(x, {"0236", "0257", "0269", "0270", "0276", "0277", "0278"}));
  x.Set("1208", Sum(x, {"0208", "0203", "0206"}));
  x.Set("1220", Sum(x, {"0220", "0209", "0211"}));
  if (aar >= 2005 && aar <= 2008) {
    x.Set("0919", 0);
    x.Set("0923", 0);
  }
  if (b.Tjenester->HasUdlandBeloeb(x.P, x.K)) {
    x.Set("3357", x.F("0923"));
    x.Set("3358", x.F("0917") + x.F("0918"));
  } else {
    x.Set("3357", Sum(x, {"9301", "9311", "9372", "9144", "9161"}));
    x.Set("3358", Sum(x, {"9101", "9111", "9172", "9143", "9160"}));
  }
  x.Set("3358", x.F("3358") + x.B(cBlokVirk3358));
  x.Set("3357", x.F("3357") + x.B(cBlokVirk3357));
  x.Set("5357", x.F("9307") + x.F("9310"));
  x.Set("9357", Sum(x, {"0919", "1357", "2357", "3357", "4357", "5357", "8357"}));
  if (aar >= 2004 && aar <= 2008)
    for (const TBelobFelt f : {TBelobFelt("1357"), TBelobFelt("2357"), TBelobFelt("3357"), TBelobFelt("4357"),
                               TBelobFelt("5357"), TBelobFelt("9357")})
      x.Set(f, 0);
  x.Set("5358", x.F("9107") + x.F("9110"));
  x.Set("9358", Sum(x, {"1358", "2358", "3358", "4358", "5358", "8358"}));
  x.Set("0439", x.F("0570") + x.F("3439"));
  x.Set("1412", x.F("0412") + x.F("0419") + x.F("0595"));
  x.SetB(cBlokSum0419Og0595, x.F("0419") + x.F("0595"));
  x.Set("9210", x.F("0207") + x.F("0210"));
  x.Set("0344", x.F("0546") + x.F("0547"));

  const BeregningsKontekst& k = b.Kontekst();
  const bool uskiftet = k.Doedsfald && k.UskiftetBo;
  auto dodsbo = [&](TBelobFelt del1, TBelobFelt del2, TBelobFelt total, TBelobFelt felt) {
    x.Set(total, x.F(del1) + x.F(del2));
    const TSlot anden(x.Felter, x.Sum1, 3 - x.P, x.K);
    const bool har = x.F(del2) != 0 || (uskiftet && anden.F(del2) != 0);
    x.Set(felt, har ? x.F(total) : 0);
  };
  dodsbo("1892", "2892", "3892", "0892");
  dodsbo("1893", "2893", "3893", "0893");
  x.Set("9000", std::max(x.F("9001") + x.F("9002"), 0.0));
  x.Set("9010", std::max(x.F("9011") + x.F("9012"), 0.0));
  x.Set("9020", std::max(x.F("9021") + x.F("9022"), 0.0));
}

}  // namespace

void RecalcPersonBeloeb(TZediBeregning& b, FrivilligeIndbetalingerType& frivillige, int person, int kolonne) {
  TKundeRec& kunde = b.Kunde.Kunde();
  TSlot x(kunde.RecInd, b.Kunde.Sum1(), person, kolonne);
  const uint8_t aarIndeks = GetAarIndex(b.IndkomstAar());
  const TBidragsBeregner bb(*b.Tjenester);

  TBytePlads& art = kunde.RecInd.Bytes(TByteFelt("2901").Ofs);                        // 1
  art.Value[1] = art.Value[0];
  for (const TBelobFelt f : {TBelobFelt("3201"), TBelobFelt("3311"), TBelobFelt("3207"), TBelobFelt("3210")})
    x.Set(f, 0);                                                                       // 2
  if (kolonne == 1) Bidrag(b, x, bb);                                                  // 3
  else KopierBidrag(b, x);                                                             // 4
  EfterBidrag(x);                                                                      // 5
  Bundfradrag(b, x, aarIndeks);                                                        // 6
  x.Set("0232", 0);                                                                    // 7
  if (x.Byte("0184") == 1) x.Set("0232", x.F("0331") * b.Kunde.Satser().Anden[person - 1][aarIndeks]);
  Summer(b, frivillige, x);                                                            // 8
  if (kolonne == 1) {                                                                  // 9
    SumKapitalForklaring(kunde, person);
    if (x.Byte("2116")) CalcDagsatsBeloeb(b.Tabeller, aarIndeks, kunde, *b.Tjenester, person, 1);
  }
  CalcPuljeFelter(b.Tabeller, aarIndeks, kunde, b.Kunde.Sum1(), person, kolonne);     // 10
}
