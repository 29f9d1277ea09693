// The recomputation of derived sums.
#include "taxcalc/sums/zedisummer.h"

#include <algorithm>
#include <memory>

#include "base/numdate.h"
#include "data/helaar.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/summerhjaelp.h"
#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxcalc/foreign/virkoverfoersel.h"
#include "taxcalc/sums/aktieindkomst.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/sums/modregnaegtefaeller.h"
#include "taxcalc/sums/personbeloeb.h"
#include "taxcalc/sums/personfelter.h"
#include "taxcalc/sums/procentfradrag.h"
#include "taxcalc/sums/sum1blokke.h"

TZediSummer::TZediSummer() { Frivillige.InitPeriode(cBeregningsAar); }

TZediSummer::~TZediSummer() = default;

void TZediSummer::InitSummerKontekst(TZediBeregning& b, bool konverter) {
  // The payment list's interest follows the session's profile.
  Frivillige.InitPeriode(cBeregningsAar);
  const BeregningsKontekst& k = b.Kontekst();
  Til[0] = true;
  Til[1] = k.Gift || k.Samboende;
  for (int p = 1; p <= 2; ++p) Konverter[p - 1] = konverter && Til[p - 1] && b.Tjenester->IsPartYearToConvert(p);
}

void TZediSummer::VirkBeloeb(TZediBeregning& b) {
  TKundeSession& s = b.Kunde;
  TPrvdZediKundeObj& zedi = s.ZediKunde();
  const bool harBlok = zedi.UdlandActive && zedi.UdlandObj != nullptr;
  if (b.VirkDataFlag() <= 0 && !harBlok) {
    ClearVirkBeloeb(s.Kunde(), s.Sum1());
    return;
  }
  // A stored record is brought up to date where it is (two 65 KB copies fewer on every run);
  // otherwise a new one, not cleared when made (the set-up writes every byte), is stored after.
  // A profile that keeps the stored record works on a copy: the transfer writes into the entries.
  const bool gem = s.Profil().GemVirkRecord;
  TUdlandKompRec* buf = gem ? StoredVirkBeregningRecord(b.VirkDataFlag(), zedi, s.Kunde()) : nullptr;
  const bool gemt = buf != nullptr;
  if (!gemt) {
    if (!VirkBuf) VirkBuf = std::make_unique_for_overwrite<TUdlandKompRec>();
    buf = VirkBuf.get();
    if (gem || !LoadVirkBeregningRecord(*buf, b.VirkDataFlag(), zedi, s.Kunde())) InitVirkBeregningRecord(*buf);
  }
  // A record without data for a present person is left as it is, and so is the tax record.
  if (!HasVirkData(*buf, Til[0], Til[1], true, true)) return;
  const TVirkKilde k{s.Satser(), TDataKilde{s.Kunde(), s.Sum1(), b.Kontekst(), b.Stamdata, &zedi, nullptr},
                     nullptr, b.IndkomstAar()};
  TVirkBeregnet beregnet = SidsteVirkBeregnet(s);
  beregnet.BerData = VirkBerData(b.Arbm);
  if (!VirkTabel) VirkTabel = std::make_unique<TVirkAfsnitTabel>();
  OverfoerVirkBeloeb(k, s.Profil(), s.Kunde(), s.Sum1(), *buf, beregnet, VirkTabel.get());
  if (!gem) return;
  RecalcVirkHelaar(s, *buf, b.Stamdata);
  if (!gemt) StoreVirkBeregningRecord(*buf, zedi, s.Kunde());
}

void TZediSummer::RecalcHelaarsGrupper(TZediBeregning& b) {
  struct TGruppe {
    const char* Felt;
    TByteFelt Flag;
    int Nr;
    int Rutine;
  };
  static constexpr TGruppe kGrupper[] = {
      {"1201", "T201", 1201, 1201}, {"1207", "T207", 1207, 2207}, {"1311", "T311", 1311, 2311}, {"1210", "T210", 1210, 2210}};
  TIndRec& f = b.Kunde.Kunde().RecInd;
  for (int p = 1; p <= 2; ++p) {
    if (!Konverter[p - 1]) continue;
    for (const TGruppe& g : kGrupper) {
      if (f.Bytes(g.Flag.Ofs).Value[p - 1] != 0 || GetFeltLineCount(b.Kunde, g.Nr, p, 1) > 0) continue;
      b.Tjenester->CalcHelaarsBeloebPair(g.Felt, f.Belob(g.Felt), p);
      if (g.Rutine == 1201) RecalcHelaarsFelt1201(b.Kunde, p);
      else RecalcHelaarsGruppe(b.Kunde, g.Rutine, p);
    }
  }
}

void TZediSummer::AMBidragUdAfPersonligIndkomst(TZediBeregning& b) {
  const BeregningsKontekst& k = b.Kontekst();
  TSum1Rec& s = b.Kunde.Sum1();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const TBidragsBeregner bb(*b.Tjenester);
  for (int p = 1; p <= 2; ++p) {
    TSlot x(f, s, p, 1);
    const double b142 = x.B(cBlokIndeholdtAMIAlt);
    x.SetB(cBlokPersonligIndkomst, x.B(cBlokPersonligIndkomst) - b142);
    const int32_t d = b.Tjenester->GetLiableDays(p);
    if (d == 0) continue;
    const double b18 = x.B(cBlokAMGrundlag);
    const int aar = b.IndkomstAar();
    const double C = std::max(0.0, RoundByRule(3, static_cast<double>(static_cast<long double>(
                                                      b.Tjenester->GetAarSats(p, aar, true, false, 1)) * b18))) +
                     std::max(0.0, RoundByRule(3, static_cast<double>(static_cast<long double>(
                                                      b.Tjenester->GetAarSats(p, aar, false, true, 2)) * b18)));
    x.SetB(cBlokAMBidrag, std::max(0.0, std::min(C, b142)));
    double bidrag = x.B(cBlokAMBidrag);
    const bool afdoed = k.Doedsfald && k.UskiftetBo && k.AfdoedPerson == p;
    if (afdoed && x.F("1202") > 0 && b.Arbm[p - 1].FGrlSm > 0)
      bidrag += x.F("1202") * x.F("9358") / b.Arbm[p - 1].FGrlSm;
    double faktor = 365.0 / d;
    if (afdoed) {
      // Without months in the estate period the amounts stay unconverted.
      const int32_t m = b.Tjenester->CalcLiableMonths(p);
      faktor = m > 0 ? 12.0 / m : 1.0;
    }
    x.SetB(cBlokPersonligIndkomst, 2, x.B(cBlokPersonligIndkomst, 2) - (bidrag + (b142 - bidrag) * faktor));
  }
}

void TZediSummer::NegativIndkomstAndele(TZediBeregning& b) {
  const BeregningsKontekst& k = b.Kontekst();
  TSum1Rec& s = b.Kunde.Sum1();
  TIndRec& f = b.Kunde.Kunde().RecInd;
  const TModregning& m = b.Modregning;
  const BeregningsGrundlag& g = b.Grundlag;
  for (int p = 1; p <= 2; ++p) {
    const int i = p - 1;
    const bool gaelder = k.Forskerordning[i] == 2 || (k.Sambeskattet && k.Forskerordning[1 - i] == 2);
    for (int kol = 1; kol <= 2; ++kol) {
      TSlot x(f, s, p, kol);
      if (!gaelder) {
        for (int blok = 219; blok <= 228; ++blok) x.SetB(blok, 0);
        continue;
      }
      const double A = x.B(0) - x.B(1) - m.ModrPersIndkHelaar[i] - m.ModrReserveHelaar[i];
      const double Bv = A + x.F("0835") + x.B(3) - x.B(4) - x.F("0438");
      x.SetB(219, Neg(Bv));
      const double fra225 = x.F("0416") + x.F("0433") + x.F("0477") + x.F("0425") + x.B(96) + x.B(95) -
                            std::min(0.0, x.F("0290"));
      double b220 = fra225 + x.B(7) + x.B(cBlokNedtrapFradrag) + x.B(cBlokProcentFradrag) - x.F("0438") +
                    x.F("0483") + x.F("0481") + x.F("0489") + x.F("0485");
      for (const TBelobFelt felt : {TBelobFelt("0233"), TBelobFelt("0249"), TBelobFelt("0247"), TBelobFelt("0217"),
                                    TBelobFelt("0254"), TBelobFelt("0218"), TBelobFelt("0239"), TBelobFelt("0214"),
                                    TBelobFelt("0298"), TBelobFelt("0285")})
        b220 -= std::min(0.0, x.F(felt));
      x.SetB(220, b220);
      x.SetB(221, (g.PersonligIndkomstTop[i] + g.KapitalindkomstTop[i] - g.LigningsmaessigeFradragTop[i]) - Bv + b220);
      const double n219 = x.B(219) + x.B(220);
      x.SetB(222, n219 > 0 ? x.B(219) - x.B(221) * x.B(219) / n219 : 0.0);
      x.SetB(223, x.B(222));
      x.SetB(224, Neg(A));
      x.SetB(225, fra225);
      x.SetB(226, g.PersonligIndkomstTop[i] - A + fra225);
      const double n224 = x.B(224) + x.B(225);
      x.SetB(227, n224 > 0 ? x.B(224) - x.B(226) * x.B(224) / n224 : 0.0);
      x.SetB(228, x.B(227));
    }
  }
}

void TZediSummer::UpdateZediSummer(TZediBeregning& b) {
  InitSummerKontekst(b, true);                                                       // 1
  b.BegraensDelaarDatoer();                                                          // 2
  VirkBeloeb(b);                                                                     // 3
  CalcAktieIndkomst(b, 1);                                                           // 4
  CalcAktieIndkomst(b, 2);
  // The whole-year groups are taken from the period's amounts after contribution, so they run
  // between the two columns: column 2's personal income is then built on them, the period's
  // personal income net of the contribution converted to a whole year.
  for (int kol = 1; kol <= 2; ++kol) {                                               // 5
    if (kol == 2) RecalcHelaarsGrupper(b);                                           // 7
    for (int p = 1; p <= 2; ++p) {
      if (!Til[p - 1]) continue;
      RecalcPersonBeloeb(b, Frivillige, p, kol);
      RecalcPersonFelter(b, p, kol);
    }
  }
  ModregnAegtefaeller(b);                                                            // 6
  ComputeUdlandOgHelaar(b);                                                          // 8
  AMBidragUdAfPersonligIndkomst(b);                                                  // 9
  BeregnNedtrapFradrag(b);                                                           // 10
  BeregnProcentFradrag(b);
  for (int p = 1; p <= 2; ++p)                                                       // 11
    if (Til[p - 1])
      b.SetupPersonBeregning(static_cast<uint8_t>(p), static_cast<uint8_t>(p), cBeregningsAar, 0.0, 0, 0);
  NegativIndkomstAndele(b);                                                          // 12
}

double VisBlokBeloeb(const TBerParamRec& k, const TFeltCelle& blok, int person, int kolonne) {
  CheckPersonKolonne(person, kolonne);
  if (k.Doedsfald && k.UskiftetBo) {
    if (person != k.EfterlevendePerson) return 0;
    return RoundByRule(1, blok.GetBel(person, kolonne)) + RoundByRule(1, blok.GetBel(3 - person, kolonne));
  }
  return RoundByRule(1, blok.GetBel(person, kolonne));
}

double VisParBeloeb(const TBerParamRec& k, const double (&par)[2], int person) {
  CheckPersonKolonne(person, 1);
  if (k.Doedsfald && k.UskiftetBo) {
    if (person != k.EfterlevendePerson) return 0;
    return RoundByRule(1, par[person - 1]) + RoundByRule(1, par[2 - person]);
  }
  return RoundByRule(1, par[person - 1]);
}
