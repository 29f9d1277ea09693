// The work record of the tax computation pass: every unrounded base and tax of both persons
// between the set-up and the transfer into the result record.
#pragma once

#include <cstddef>
#include <cstdint>

// The seven taxes of a snapshot, per person (index 0 person 1).
struct TZediSaet7 {
  double Bundskat[2];
  double Sundskat[2];
  double Mellemskat[2];
  double Topskat[2];
  double KommZedi[2];
  double KirkeZedi[2];
  double UdbZediHigh[2];
};

// The four state and share-income taxes of a snapshot after the spouse steps.
struct TZediSaet4 {
  double Bundskat[2];
  double Mellemskat[2];
  double Topskat[2];
  double UdbZediHigh[2];
};

// Every per-person member is a pair, index 0 person 1. The pairs come first and run up to
// KapIndkEgen, so that a whole half can be moved between the persons.
struct ZediMellemregning {
  // ---- Taxes ----
  double Bundskat[2];
  double Sundskat[2];
  double Mellemskat[2];
  double Topskat[2];
  double KommZedi[2];
  double KirkeZedi[2];
  double UdbZediHigh[2];
  double Forskerskat25[2];
  double Forskerskat33[2];

  // ---- Share-income tax ----
  double AktieZedi28[2];
  double AktieZedi28Egen[2];
  double AktieZedi28Rest[2];
  double AktieZedi43[2];
  double AktieZedi45[2];
  double AktieZediModregnet[2];  // share-income tax used against negative income tax (negative)

  // ---- Taxable income and losses carried forward ----
  double PersonligIndkomstNetto[2];
  double SkattepligtigIndkomst[2];
  double SkattepligtigIndkomst2[2];
  double UnderskudIkkeBrugbart[2];
  double UnderskudTidligereBrugt[2];
  double UnderskudTidligereRest[2];

  // ---- Capital income ----
  double KapIndkNetto[2];
  double KapIndkNetto2[2];
  double KapIndkNettoKopi[2];  // scratch copy handed to the spouse transfer of negative income
  double KapIndkOverfoert[2];
  double KapIndkPositiv[2];
  double KapIndkNegativ[2];
  double KapIndkPositivKopi[2];

  // ---- Personal income in the middle- and top-tax bases ----
  double TopskatGrundlagPIStart[2];
  double TopskatGrundlagPIStart2[2];  // the variant from PersonligIndkomstTop
  double TopskatGrundlagPI[2];
  double TopskatGrundlagPI2[2];
  double TopskatGrundlagPIKopi[2];  // scratch copy handed to the spouse transfer of negative income
  double PensionTillaeg[2];
  double PensionTillaegRest[2];
  double TopskatGrundlagPers[2];
  double NegativTopskatGrundlag[2];
  double NegativTopskatGrundlag2[2];
  double BundskatGrundlag[2];
  double PIModregningBrugt[2];  // what the personal-income offset took off the state-tax base

  // ---- Negative personal income between spouses and against capital income ----
  double UnderskudFraAegtefaelle[2];
  double UnderskudFraAegtefaelleGl[2];
  double NegPIOverfoertAegtefaelle[2];
  double NegPIOverfoertKopi[2];
  double NegPIModregnetKI[2];

  // ---- Earlier-years personal-income deficit ----
  double PIUnderskudKapIndk[2];
  double PIUnderskudAnvendtKapIndk[2];
  double PIUnderskudPI[2];
  double PIUnderskudAnvendtPI[2];
  double PIUnderskudPension[2];
  double PIUnderskudAnvendtPension[2];
  // The owner's deficit used against own and against the spouse's capital income.
  double PIUnderskudEgenAnvendtKapIndk[2];
  double PIUnderskudAegteAnvendtKapIndk[2];

  // ---- Middle tax ----
  double MellemskatGrundlag[2];
  double MellemskatUnderGraense[2];
  double MellemskatGraenseFraAegtefaelle[2];
  double MellemskatOverGraense[2];

  // ---- Top tax ----
  double KapIndkTopskat[2];
  double KapIndkTopskatEgen[2];
  double KapIndkModregnet[2];
  double KapIndkModregnetNetto[2];
  double TopskatGrundlagDelt[2][2];  // [within, above the threshold][person]
  double TopskatPersonlig[2];
  double TopskatKapIndk[2];
  double TopskatKapIndkFordelt[2];
  double TopskatGrundlagVist[2];
  double TopskatGrundlagPersVist[2];
  double TopskatVisning[7][2];  // display figures V1..V7
  double TopskatBrutto[2];
  double SkatteloftNedslag[2];
  // A married couple's top-tax base in its extended form, rounded: [0..8] the base's figures 2 to
  // 10, the base moved to the spouse with the capital income's share of the tax, and 1 where the
  // form applies (the couple has positive capital income in the base).
  double TopGrundlag[9][2];
  double TopGrundlagFlyt[2];
  double TopGrundlagUdvidet[2];

  // ---- Deficit in taxable income ----
  double SkattepligtigIndkomstKopi[2];
  double SkattepligtigIndkomst2Kopi[2];
  double UnderskudsvaerdiAktie[2];
  double UnderskudTilAegtefaelleSI[2];
  double UnderskudTilAegtefaelleZedi[2];
  double UnderskudOverfoert[2];
  double UnderskudOverfoertHel[2];
  double UnderskudAktieEgen[2];
  double UnderskudAktieEgenVaerdi[2];
  double UnderskudAktieAegtefaelle[2];
  double UnderskudAktieAegtefaelleVaerdi[2];
  double UnderskudRest[2];
  double UnderskudRestAar[2];
  double UnderskudAegtefaelleStat[2];
  double UnderskudAegtefaelleStat2[2];

  // ---- Negative income taxes ----
  double Statsskatter[2];
  double KommunaleSkatter[2];
  double UnderskudKommTilStat[2];

  // ---- Personal allowances: rates, values and their use ----
  double PFSatsBund[2];
  double PFSatsSund[2];
  double PFSatsKomm[2];
  double PFVaerdiBund[2];  // shrinks as it is used
  double PFVaerdiSund[2];
  double PFVaerdiKomm[2];
  double ZediVrdBund[2];  // the values before use
  double ZediVrdSund[2];
  double ZediVrdKomm[2];
  double ZediVrdPFBeregnet[2];
  double PFEgenBrugtBund[2];  // own values used against own taxes
  double PFEgenBrugtSund[2];
  double PFEgenBrugtKomm[2];
  double PFEgetPaaEgetBund[2];  // the same amounts, kept a second time
  double PFEgetPaaEgetSund[2];
  double PFEgetPaaEgetKomm[2];
  double PFUdlaantBund[2];  // own values used against the spouse's taxes
  double PFUdlaantSund[2];
  double PFUdlaantKomm[2];
  double PFModtagetBund[2];  // the spouse's values used against own taxes
  double PFModtagetSund[2];
  double PFModtagetKomm[2];
  double ZediVrdBundBrugt[2];
  double ZediVrdSundBrugt[2];
  double ZediVrdKommBrugt[2];
  double ZediVrdPFIAlt[2];

  // ---- Snapshots ----
  TZediSaet7 ZediFoerOverfoersel;
  TZediSaet4 ZediEfterOverfoersel1;
  TZediSaet4 ZediEfterOverfoersel2;
  TZediSaet7 ZediFoerPF;
  TZediSaet7 PFBrugt;  // the allowance values used against each tax: before less after the allowance
  // The same values by the value that paid them: own bottom, health, municipal, then the spouse's
  // three (see TPFKilde), against each tax in the order of TPFSkat.
  double PFPaaSkat[6][7][2];

  // ---- Late offsets of the main body ----
  double ModregningBrugt[32][2];
  double Felt0364Modregnet[2];

  // ---- Three elements: 0 both persons, 1 person 1, 2 person 2 ----
  double KapIndkEgen[3];
  double ResterendeZedi[3];

  // ---- Single members ----
  int32_t KirkeDage[2];  // church days per person
  uint8_t AarIndeks;
  uint8_t ForstePerson;  // 1 when person 1 comes first in the spouse rules
  uint8_t AntalPersoner;
  uint8_t SaerstatusFindes;
  uint8_t GiftMarkering;  // the married-couple marker of the top-tax display

  // Every member stored as a person pair (and the person elements of the three-element arrays and
  // the church days): half Fra of Kilde into half Til of this record. Persons outside 1..2 are a
  // range error.
  void FlytPersonKolonne(int fra, int til, const ZediMellemregning& kilde);
};

// The person pairs are one unbroken run of Doubles from the start up to KapIndkEgen.
static_assert(offsetof(ZediMellemregning, KapIndkEgen) % (2 * sizeof(double)) == 0);

// Person p's element of a pair; p outside 1..2 is a range error.
double& ZPar(double (&par)[2], int person);
double ZPar(const double (&par)[2], int person);
