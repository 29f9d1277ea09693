// The six tax sections of the detailed computation: rate, base and the stages to the final tax.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numdate.h"
#include "base/satstekst.h"
#include "base/unaligned.h"
#include "data/aarsatser.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/sums/sum1blokke.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"
#include "taxmodule/printouts/resultatadapter.h"

namespace {

constexpr const char* cSkBer = "SkBer";
constexpr const char* cBrgn = "brgn";
// The income year's place in the rate tables.
constexpr int cAarIndeks = 2009 - 2001;
// Kinds of the stage arrays; the health contribution has its own members.
constexpr int kBund = 0, kMellem = 1, kTop = 2, kKommune = 3, kKirke = 4, kSund = -1;
// "Lempelse for udenlandsk indkomst".
constexpr int32_t cLempelseUdland = 13015;

using P = PersonResultat;

// The stages of a tax as the computation keeps them: the snapshots after the allowance (1),
// after the period scaling (2), after the estate merge (3), less the business-scheme share (4)
// and after the joint business step (5), the estate difference and the scaling text.
// The place of a kind in the five-element arrays.
int Ix(int k) { return std::clamp(k, 0, 4); }
double Brutto(const P& r, int k) { return r.ZediFoerOverfoersel[Ix(k)]; }
double Nedsat(const P& r, int k) { return r.ZediEfterOverfoersel2[std::clamp(k, 0, 3)]; }
double FoerPF(const P& r, int k) {
  switch (k) {
    case kBund: return r.BundZediFoerPF;
    case kMellem: return r.MellZediFoerPF;
    case kTop: return r.TopZediKopi2;  // after the ceiling, before the allowance
    case kKommune: return r.KomZediFoerPF;
    case kKirke: return r.KirkeZediFoerPF;
    default: return r.SundZediFoerPF;
  }
}
double EfterPF(const P& r, int k) { return k == kSund ? r.SundskatTrin1 : r.ZediTrin1[Ix(k)]; }
double EfterAndel(const P& r, int k) { return k == kSund ? r.SundskatTrin2 : r.ZediTrin2[Ix(k)]; }
double Forskel(const P& r, int k) { return k == kSund ? r.SundskatBoForskel : r.ZediBoForskel[Ix(k)]; }
double FoerVirk(const P& r, int k) { return k == kSund ? r.SundskatTrin3 : r.ZediTrin3[Ix(k)]; }
double EfterVirk(const P& r, int k) { return k == kSund ? r.SundskatTrin4 : r.ZediTrin4[Ix(k)]; }
double Slut(const P& r, int k) { return k == kSund ? r.SundskatTrin5 : r.ZediTrin5[Ix(k)]; }
std::string AndelTekst(const P& r, int k) {
  switch (k) {
    case kBund: return GetResultatTekst(r.BrokBundskat);
    case kMellem: return GetResultatTekst(r.BrokMellemskat);
    case kTop: return GetResultatTekst(r.BrokTopskat);
    case kKommune: return GetResultatTekst(r.BrokKommZedi);
    case kKirke: return GetResultatTekst(r.BrokKirkeZedi);
    default: return GetResultatTekst(r.BrokSundskat);
  }
}

// A rate in percent from a fraction, in whole hundredths so that 0.15 - 0.0 prints 15,00 and a
// zero reduction never prints as -0,00.
double Procent(double brok) {
  const double v = std::round(brok * 10000) / 100;
  return v == 0 ? 0.0 : v;
}

}  // namespace

struct TPrintDetaljeretSkatteberegning::TSkatKaede {
  int Art;
  // Before and change texts of the stages: reduced base, before the allowance, the allowance,
  // the proportional step (before only), the estate comparison, the business scheme, the last.
  int32_t Tekst[7][2];
  int32_t SlutTekst;
  // The before text of the business-scheme stage when no person is in a scheme: the stage is
  // then the relief for foreign income.
  int32_t LempelseTekst;
};

bool TPrintDetaljeretSkatteberegning::IVirksomhedsordning() {
  const TBytePlads& ordning = S.Kunde().RecInd.Bytes("0184");
  for (int p = 1; p <= 2; ++p)
    if ((ordning.Value[p - 1] == 1 || ordning.Value[p - 1] == 2) && CheckPersonOgAegtefaelle(S.BerParam(), S.Kunde(), p))
      return true;
  return false;
}

void TPrintDetaljeretSkatteberegning::AddSkatAfsnit(const TSkatKaede& k) {
  const int t = k.Art;
  const P &e1 = R(1, Egen()), &a1 = R(1, Anden());
  const P &e2 = R(2, Egen()), &a2 = R(2, Anden());
  const P &e3 = R(3, Egen()), &a3 = R(3, Anden());
  bool print = false;
  // A stage pair: the amount before and the change, printed when a test is not zero.
  auto par = [&](double testE, double testA, int32_t foerTekst, double foerE, double foerA, int32_t aendTekst,
                 double aendE, double aendA, bool negate) {
    if (testE == 0 && testA == 0) return;
    AddKontoLinie(cBrgn, Sprog, foerTekst, BeloebParV(12, 0, foerE, foerA, false, print, 1), 1);
    AddKontoLinie(cBrgn, Sprog, aendTekst, BeloebParV(12, 0, aendE, aendA, negate, print, 1), 1);
    AddStreg();
  };
  // A change between two stage amounts is the difference of the two as printed, each rounded
  // to whole kroner: the amount before, its change and the amount after add up on paper,
  // whatever the rounding of the computation's own figures moved.
  auto kr = [](double v) { return RoundByRule(rrHalfAwayFromZero, v); };
  auto forskel = [&](double foer, double efter) { return kr(foer) - kr(efter); };
  if (t == kBund || t == kMellem || t == kTop) {
    const double dE = forskel(Brutto(e2, t), Nedsat(e2, t)), dA = forskel(Brutto(a2, t), Nedsat(a2, t));
    // The middle tax's reduction prints with the sign of the difference.
    par(Brutto(e2, t) - Nedsat(e2, t), Brutto(a2, t) - Nedsat(a2, t), k.Tekst[0][0], Brutto(e2, t), Brutto(a2, t),
        k.Tekst[0][1], dE, dA, t != kMellem);
    const double fE = Nedsat(e2, t) - FoerPF(e2, t), fA = Nedsat(a2, t) - FoerPF(a2, t);
    par(fE, fA, k.Tekst[1][0], Nedsat(e2, t), Nedsat(a2, t), k.Tekst[1][1], forskel(Nedsat(e2, t), FoerPF(e2, t)),
        forskel(Nedsat(a2, t), FoerPF(a2, t)), true);
  }
  {
    // The bottom tax tests the allowance against the final record.
    const double tE = t == kBund ? FoerPF(e2, t) - EfterPF(e1, t) : FoerPF(e2, t) - EfterPF(e2, t);
    const double tA = t == kBund ? FoerPF(a2, t) - EfterPF(a1, t) : FoerPF(a2, t) - EfterPF(a2, t);
    par(tE, tA, k.Tekst[2][0], FoerPF(e2, t), FoerPF(a2, t), k.Tekst[2][1], forskel(FoerPF(e2, t), EfterPF(e2, t)),
        forskel(FoerPF(a2, t), EfterPF(a2, t)), true);
  }
  if (EfterPF(e1, t) - EfterAndel(e1, t) != 0 || EfterPF(a1, t) - EfterAndel(a1, t) != 0) {
    // The middle tax's extra amount is not kept by the computation: it subtracts nothing.
    const double dE = forskel(EfterPF(e3, t), EfterAndel(e3, t)), dA = forskel(EfterPF(a3, t), EfterAndel(a3, t));
    AddKontoLinie(cBrgn, Sprog, k.Tekst[3][0], BeloebParV(12, 0, EfterPF(e2, t), EfterPF(a2, t), false, print, 1), 1);
    AddBeregningLinie2(cBrgn, Sprog, 15,
                       BeregningCeller(AndelTekst(e1, t), AndelTekst(a1, t), dE, dA, 12, 0, true, print, 1), 1);
    AddStreg();
  }
  par(Forskel(e1, t), Forskel(a1, t), k.Tekst[4][0], EfterAndel(e3, t), EfterAndel(a3, t), k.Tekst[4][1],
      Forskel(e1, t), Forskel(a1, t), false);
  {
    const double dE = FoerVirk(e1, t) - EfterVirk(e1, t), dA = FoerVirk(a1, t) - EfterVirk(a1, t);
    const bool ordning = IVirksomhedsordning();
    par(dE, dA, ordning ? k.Tekst[5][0] : k.LempelseTekst, FoerVirk(e1, t), FoerVirk(a1, t),
        ordning ? k.Tekst[5][1] : cLempelseUdland, forskel(FoerVirk(e1, t), EfterVirk(e1, t)),
        forskel(FoerVirk(a1, t), EfterVirk(a1, t)), true);
  }
  {
    const double dE = EfterVirk(e1, t) - Slut(e1, t), dA = EfterVirk(a1, t) - Slut(a1, t);
    par(dE, dA, k.Tekst[6][0], EfterVirk(e1, t), EfterVirk(a1, t), k.Tekst[6][1], forskel(EfterVirk(e1, t), Slut(e1, t)),
        forskel(EfterVirk(a1, t), Slut(a1, t)), true);
  }
  AddKontoLinie(cBrgn, Sprog, k.SlutTekst, BeloebParV(12, 0, Slut(e1, t), Slut(a1, t), false, print, 1), 1);
  AddDobbeltStreg();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}

#define KV_SKAT_START(overskrift)                                                \
  HiPrint->StartBlockProtect();                                                  \
  AddLuft();                                                                     \
  AddPersonOverskrift(GetKontoTekst(cSkBer, Sprog, overskrift) + ":");           \
  bool print = false;                                                            \
  [[maybe_unused]] auto linje = [&](int32_t tekst, int rec, double P::*m, bool negate, uint8_t regel) { \
    AddKontoLinie(cBrgn, Sprog, tekst,                                           \
                  BeloebParV(12, 0, MemberByCopy(R(rec, Egen()), m), MemberByCopy(R(rec, Anden()), m), negate, print, regel), regel); \
  };                                                                             \
  [[maybe_unused]] auto kommuneGrundlag = [&] {                                  \
    AddKontoLinie(cBrgn, Sprog, 13180,                                           \
                  BeloebParV(12, 0, KommuneGrundlag(R(2, Egen())), KommuneGrundlag(R(2, Anden())), false, print, 1), \
                  1);                                                            \
  };                                                                             \
  [[maybe_unused]] auto sats = [&](int32_t tekst, double e, double a) {                           \
    const double par[2] = {e, a};                                                \
    AddBrgnLinie(par, tekst, 12, std::max(SatsDecimaler(e), SatsDecimaler(a)), 1); \
  }

void TPrintDetaljeretSkatteberegning::AddStatsskatGrundlag(int32_t satsTekst, double sats, bool& print) {
  const double s[2] = {Procent(sats), Procent(sats)};
  AddBrgnLinie(s, satsTekst, 12, SatsDecimaler(s[0]), 1);
  AddLuft();
  const P &e = R(2, Egen()), &a = R(2, Anden());
  AddKontoLinie(cBrgn, Sprog, 13084, BeloebParV(12, 0, StatsskatIndkomst(e), StatsskatIndkomst(a), false, print, 1), 1);
  AddKontoLinie(cSkBer, Sprog, Stamdata().CivilSt == 1 ? 111 : 110,
                BeloebParV(12, 0, StatsskatKapital(e), StatsskatKapital(a), false, print, 1), 1);
}

void TPrintDetaljeretSkatteberegning::AddBundskat() {
  KV_SKAT_START(115);
  AddStatsskatGrundlag(20433, StandardAarTabeller().SatsBundskat[cAarIndeks], print);
  const double t1[2] = {PersonSummer.BundTillaeg1[Egen() - 1], PersonSummer.BundTillaeg1[Anden() - 1]};
  AddBrgnLinie(t1, 12040, 12, 0, 2);
  const double t2[2] = {PersonSummer.BundTillaeg2[Egen() - 1], PersonSummer.BundTillaeg2[Anden() - 1]};
  AddBrgnLinie(t2, 12087, 12, 0, 2);
  // No deduction line 13284 here, nor 13163 under the middle tax: no step of the 2009 computation
  // deducts anything in these two bases, so the line (printed only when not zero) could never show.
  AddStreg();
  linje(13202, 2, &P::BundZediGrundlag, false, 1);
  AddDobbeltStreg();
  AddSkatAfsnit({kBund,
                 {{13286, 13328}, {13250, 13329}, {13267, 13330}, {13298, 15}, {13304, 13408}, {13310, 13334},
                  {13316, 13335}},
                 13322, 13472});
}

void TPrintDetaljeretSkatteberegning::AddMellemskat() {
  KV_SKAT_START(116);
  AddStatsskatGrundlag(20434, StandardAarTabeller().SatsMellemskat[cAarIndeks], print);
  const double t[2] = {PersonSummer.MellTillaeg[Egen() - 1], PersonSummer.MellTillaeg[Anden() - 1]};
  AddBrgnLinie(t, 12017, 12, 0, 2);
  AddStreg();
  linje(13203, 2, &P::MellZediGrundlag, false, 1);
  // The threshold used: the part of the base that is not taxed, less what the spouse handed over.
  {
    const P &e = R(2, Egen()), &a = R(2, Anden());
    auto graense = [](const P& r) {
      return r.MellZediGrundlag - r.MellemskatOverGraense - r.MellemskatGraenseFraAegtefaelle;
    };
    AddKontoLinie(cBrgn, Sprog, 13345, BeloebParV(12, 0, graense(e), graense(a), true, print, 1), 1);
  }
  linje(13346, 2, &P::MellemskatGraenseFraAegtefaelle, true, 2);
  AddStreg();
  linje(13344, 2, &P::MellemskatOverGraense, false, 1);
  AddDobbeltStreg();
  AddLuft();
  AddSkatAfsnit({kMellem,
                 {{13287, 13336}, {13251, 13337}, {13268, 13338}, {13299, 15}, {13305, 13409}, {13311, 13342},
                  {13317, 13343}},
                 13323, 13473});
}

void TPrintDetaljeretSkatteberegning::AddTopskat() {
  KV_SKAT_START(117);
  const double top = StandardAarTabeller().SatsTopskat[cAarIndeks];
  const double ne = PersonSummer.SatsNedslag[Egen() - 1], na = PersonSummer.SatsNedslag[Anden() - 1];
  sats(20435, Procent(top), Procent(top));
  sats(20436, Procent(-ne), Procent(-na));
  AddStreg();
  sats(20437, Procent(top - ne), Procent(top - na));
  AddDobbeltStreg();
  AddLuft();
  if (R(1, Egen()).TopGrundlagUdvidet) {
    AddUdvidetTopGrundlag(print);
  } else {
    AddKortTopGrundlag(print);
  }
  AddSkatAfsnit({kTop,
                 {{13288, 13359}, {13252, 13360}, {13367, 13361}, {13300, 15}, {13306, 13410}, {13312, 13365},
                  {13318, 13366}},
                 13324, 13474});
}

// The extended form of a married couple with capital income in the base: the personal part
// against the threshold, the carrier's base with the couple's capital income, and the base moved
// between the spouses with the capital income's share of the tax.
void TPrintDetaljeretSkatteberegning::AddUdvidetTopGrundlag(bool& print) {
  const P &e = R(2, Egen()), &a = R(2, Anden());
  auto linje = [&](int32_t tekst, double P::*m, bool negate) {
    AddKontoLinie(cBrgn, Sprog, tekst, BeloebParV(12, 0, MemberByCopy(e, m), MemberByCopy(a, m), negate, print, 1), 1);
  };
  AddKontoLinie(cBrgn, Sprog, 13084, BeloebParV(12, 0, StatsskatIndkomst(e), StatsskatIndkomst(a), false, print, 1), 1);
  AddKontoLinie(cBrgn, Sprog, 13347, BeloebParV(12, 0, TopGrundlag1(e), TopGrundlag1(a), false, print, 2), 2);
  AddStreg();
  linje(13196, &P::TopskatGrundlagPersVist, false);
  linje(13348, &P::TopGrundlag2, true);
  AddStreg();
  linje(13349, &P::TopGrundlag3, false);
  AddDobbeltStreg();
  AddLuft();
  linje(13358, &P::TopGrundlagFlyt, false);
  AddLuft();
  linje(13350, &P::TopGrundlag4, false);
  AddKontoLinie(cBrgn, Sprog, 10, BeloebParV(12, 0, KapitalTop(e), KapitalTop(a), false, print, 1), 1);
  AddStreg();
  linje(13351, &P::TopGrundlag5, false);
  linje(13352, &P::TopGrundlag6, true);
  AddStreg();
  linje(13353, &P::TopGrundlag7, false);
  AddDobbeltStreg();
  AddLuft();
  linje(13354, &P::TopGrundlag8, false);
  linje(13358, &P::TopGrundlagFlyt, true);
  AddStreg();
  linje(13355, &P::TopGrundlag9, false);
  AddLuft();
  linje(13356, &P::TopGrundlag10, false);
  linje(13358, &P::TopGrundlagFlyt, false);
  AddStreg();
  AddLuft();
}

namespace {

struct TKortTopGrundlag {
  double Grundlag, Bundgraense, Over;
};

TKortTopGrundlag KortTop(const P& r) {
  const double g = StandardAarTabeller().TopskatGraense[cAarIndeks];
  const double grundlag =
      RoundByRule(1, static_cast<double>(static_cast<long double>(r.TopskatGrundlagDelt[0]) +
                                         r.TopskatGrundlagDelt[1] + KapitalTop(r)));
  const double graense = std::max(std::min(grundlag, g), 0.0);
  return {grundlag, graense, grundlag - graense};
}

}  // namespace

// The short form: personal income with the pension additions, the capital income, the base, the
// threshold and the part above it, as the tax was computed on them (the computation's display
// figures leave the spouse of a couple without capital income in the base at zero).
void TPrintDetaljeretSkatteberegning::AddKortTopGrundlag(bool& print) {
  const P &e = R(2, Egen()), &a = R(2, Anden());
  const TKortTopGrundlag te = KortTop(e), ta = KortTop(a);
  AddKontoLinie(cBrgn, Sprog, 13084, BeloebParV(12, 0, StatsskatIndkomst(e), StatsskatIndkomst(a), false, print, 1), 1);
  AddKontoLinie(cBrgn, Sprog, 13347, BeloebParV(12, 0, TopGrundlag1(e), TopGrundlag1(a), false, print, 2), 2);
  AddKontoLinie(cSkBer, Sprog, 110,
                BeloebParV(12, 0, te.Grundlag - StatsskatIndkomst(e) - TopGrundlag1(e),
                           ta.Grundlag - StatsskatIndkomst(a) - TopGrundlag1(a), false, print, 1),
                1);
  AddStreg();
  AddKontoLinie(cBrgn, Sprog, 13351, BeloebParV(12, 0, te.Grundlag, ta.Grundlag, false, print, 1), 1);
  AddKontoLinie(cBrgn, Sprog, 13352, BeloebParV(12, 0, te.Bundgraense, ta.Bundgraense, true, print, 1), 1);
  AddStreg();
  AddKontoLinie(cBrgn, Sprog, 13353, BeloebParV(12, 0, te.Over, ta.Over, false, print, 1), 1);
  AddDobbeltStreg();
  AddLuft();
}

void TPrintDetaljeretSkatteberegning::AddSundhedsbidrag() {
  KV_SKAT_START(154);
  // The health contribution's rate of the year.
  const double s = Procent(GetFeltSats(0));
  sats(20438, s, s);
  AddLuft();
  kommuneGrundlag();
  AddLuft();
  AddSkatAfsnit({kSund, {{}, {}, {13443, 13459}, {13446, 15}, {13447, 13451}, {13448, 13462}, {13449, 13463}}, 13450, 13475});
}

void TPrintDetaljeretSkatteberegning::AddKommuneskat() {
  KV_SKAT_START(119);
  sats(12002, PersonSummer.KommuneSats[Egen() - 1], PersonSummer.KommuneSats[Anden() - 1]);
  AddLuft();
  kommuneGrundlag();
  AddLuft();
  AddSkatAfsnit(
      {kKommune, {{}, {}, {13270, 13378}, {13301, 15}, {13307, 13411}, {13313, 13382}, {13319, 13383}}, 13325, 13476});
}

void TPrintDetaljeretSkatteberegning::AddKirkeskat() {
  KV_SKAT_START(120);
  sats(12003, PersonSummer.KirkeSats[Egen() - 1], PersonSummer.KirkeSats[Anden() - 1]);
  const P &e = R(2, Egen()), &a = R(2, Anden());
  AddKontoLinie(cBrgn, Sprog, 13104, BeloebParV(12, 0, e.KirkeDage, a.KirkeDage, false, print, 1), 1);
  AddLuft();
  kommuneGrundlag();
  AddLuft();
  AddSkatAfsnit(
      {kKirke, {{}, {}, {13272, 13386}, {13303, 15}, {13309, 13413}, {13315, 13390}, {13320, 13391}}, 13327, 13477});
}

void TPrintDetaljeretSkatteberegning::AddAktieskat() {
  // With business amounts the share-income section of the business prints the share taxes.
  if (VirkAktieAfsnit()) return;
  const TAarTabeller& t = StandardAarTabeller();
  const double satser[3] = {t.SatsAktie28[cAarIndeks], t.SatsAktie43[cAarIndeks], t.SatsAktie45[cAarIndeks]};
  auto kr = [](double v) { return RoundByRule(rrHalfAwayFromZero, v); };
  // The bands of a person's share income (the low one what the two upper leave) and their taxes:
  // the low tax and the high tax as page 1 prints them, the top band the high tax less the
  // middle band's, so that the bands add up to it.
  // Each person's own limits: the year's, raised by what the spouse leaves unused and lowered by
  // what the spouse takes of it. An undivided estate's survivor shows the estate's share income,
  // bands and limits, as its tax is computed on them; the deceased's column none.
  struct TBaand {
    double Indkomst, I[3], Skat[3], Lav, Hoej;
  };
  auto baand = [&](uint8_t p) {
    bool summer, nul;
    GetFaellesFlag(20001, p, summer, nul);
    auto blok = [&](int n) { return VaelgMatrixBelob(S.Sum1().Blok(n), p, 1, nul, summer); };
    auto graense = [&](double aar, int fraAegte) {
      const TFeltCelle& f = S.Sum1().Blok(fraAegte);
      const double egen[2] = {aar + f.GetBel(1, 1) - f.GetBel(2, 1), aar + f.GetBel(2, 1) - f.GetBel(1, 1)};
      return VaelgParBelob(egen, p, nul, summer);
    };
    TBaand b{};
    b.Indkomst = blok(99);
    b.I[1] = blok(cBlokAktieMellemTrin);
    b.I[2] = blok(cBlokAktieOverHoejGraense);
    b.I[0] = b.Indkomst - b.I[1] - b.I[2];
    b.Lav = graense(t.AktieGraenseLav[cAarIndeks], cBlokAktieLavGraenseFraAegte);
    b.Hoej = graense(t.AktieGraenseHoej[cAarIndeks], cBlokAktieHoejGraenseFraAegte);
    const double hoej = kr(R(1, p).UdbZediHighFoerPF);
    b.Skat[0] = kr(ResultatFelt(1, p, 13019));
    // The merge of an estate keeps no middle band's tax: the persons' own before it.
    b.Skat[1] = summer ? kr(R(3, 1).AktieZedi43) + kr(R(3, 2).AktieZedi43) : kr(R(1, p).AktieZedi43);
    b.Skat[2] = hoej - b.Skat[1];
    return b;
  };
  const TBaand e = baand(Egen()), a = baand(Anden());
  if (e.Indkomst <= 0 && a.Indkomst <= 0) return;
  // The bands are the taxes only where nothing was set off against them (a negative share tax, a
  // business scheme): the tax of each band is then its rate times its income.
  for (const TBaand* b : {&e, &a})
    for (int n = 0; n < 3; ++n)
      if (std::fabs(kr(b->I[n] * satser[n]) - b->Skat[n]) > 1) return;
  KV_SKAT_START(121);
  auto beloeb = [&](int32_t tekst, double ve, double va, uint8_t regel) {
    AddKontoLinie(cBrgn, Sprog, tekst, BeloebParV(12, 0, ve, va, false, print, regel), regel);
  };
  beloeb(13478, e.Indkomst, a.Indkomst, 1);
  beloeb(13479, e.Lav, a.Lav, 1);
  beloeb(13480, e.Hoej, a.Hoej, 1);
  constexpr int32_t kIndkomst[3] = {13481, 13482, 13483}, kSkat[3] = {13019, 13485, 13486};
  for (int n = 0; n < 3; ++n) {
    AddLuft();
    beloeb(kIndkomst[n], e.I[n], a.I[n], 1);
    sats(13484, Procent(satser[n]), Procent(satser[n]));
    beloeb(kSkat[n], e.Skat[n], a.Skat[n], 1);
  }
  AddStreg();
  beloeb(13026, e.Skat[1] + e.Skat[2], a.Skat[1] + a.Skat[2], 1);
  AddDobbeltStreg();
  AddLuft();
  HiPrint->AddSection(sk_Body, "LineAfsnitsBundstreg", {" "});
  HiPrint->StopBlockProtect();
}
