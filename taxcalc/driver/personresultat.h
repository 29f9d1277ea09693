// The per-person result record of a computation and the pairs (person 1, person 2) that hold
// the final result and the two copies frozen on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/kundesession.h"

// Every member in record order with its rule when an undivided estate is merged into the
// survivor: Sum (the survivor gets both persons' values), Egen (summed, then each person gets
// back its own value), Efterlev (copied from the survivor's own record), Ingen (zero after the
// merge; later steps set it).
// D double, A(name, count) double array, B byte, I int32, S short string of up to 40 characters,
// P bytes that only keep the record at its stored size.
// Reserve1..3 and ReserveByte are places no step reads; they keep the offsets the other modules
// read (KommZedi at 40, ZediIAlt at 80, Sundskat at 2540).
#define KV_PERSONRESULTAT_MEDLEMMER(D, A, B, I, S, P) \
  D(Bundskat, Sum) \
  D(Mellemskat, Sum) \
  D(Topskat, Sum) \
  D(StatsskatIAlt, Sum) \
  D(Reserve1, Sum) \
  D(KommZedi, Sum) \
  D(KirkeZedi, Sum) \
  D(UdlLempInd, Sum) \
  D(EndeligZediRente, Sum) \
  D(EndeligZediUdbytte, Sum) \
  D(ZediIAlt, Sum) \
  D(UdbZediLowIAlt, Sum) \
  D(AktieZedi28Egen, Sum) \
  D(AktieZedi28Rest, Sum) \
  D(AktieZedi43, Ingen) \
  D(AktieZedi45, Ingen) \
  D(UdbZediHighIAlt, Sum) \
  D(ZediVrdPFIAlt, Egen) \
  D(Zazi, Sum) \
  D(BetaltZedi, Sum) \
  D(Rest, Sum) \
  D(PctTill, Sum) \
  D(Netto, Sum) \
  D(NettoKapIndk, Sum) \
  D(NettoKapIndkKopi, Sum) \
  D(NulKapIndk, Sum) \
  D(LigningsmaessigeFradrag1, Sum) \
  D(LigningsmaessigeFradrag2, Sum) \
  D(PersonligIndkomst, Sum) \
  D(Kapitalindkomst, Sum) \
  D(LigningsFradrag, Sum) \
  D(VirkOpsparingNetto, Sum) \
  D(ZediIndkFradrag, Sum) \
  D(UnderskudOverfoertHel, Sum) \
  D(NegZediIndkRest, Sum) \
  B(ForstePerson, Efterlev) \
  D(PersIndkTillaeg1, Sum) \
  D(PersIndkTillaeg1Periode, Sum) \
  D(PersIndkFradragResultat, Sum) \
  D(KapIndkFradrag1, Sum) \
  D(PersIndkStatGrundlag, Sum) \
  D(MdlFradr, Sum) \
  D(UgeFradr, Sum) \
  D(FjortenDagFradr, Sum) \
  D(DagFradr, Sum) \
  D(BZediRate, Sum) \
  D(BZediRater, Sum) \
  D(TraekPct, Sum) \
  D(FriKort, Sum) \
  D(OverskydendeZedi, Sum) \
  D(ZediVrdPFBeregnet, Egen) \
  D(PFUbrugtIAlt, Egen) \
  D(SkattepligtigIndkomst, Sum) \
  D(ModregnetUnderskud, Sum) \
  D(KirkeZediHelaar, Sum) \
  I(KirkeDage, Efterlev) \
  D(PFVaegtetGns, Egen) \
  D(PFOverfoertKomm, Egen) \
  D(PFOverfoertBund, Egen) \
  D(NegZediIndkAnvendt1, Sum) \
  D(NegZediIndkAnvendt2, Sum) \
  D(TillaegFraTrin, Sum) \
  D(NegZediIndkForbrugt, Sum) \
  D(TopZediFoerLoft, Sum) \
  D(MellZediBrutto, Sum) \
  D(AktieZediModregnet, Sum) \
  D(AMBidragLempelse, Ingen) \
  D(AMBidragIAlt, Ingen) \
  D(AMBidragVirk, Ingen) \
  D(PosKapIndkEfterOverfoersel, Sum) \
  D(PosKapIndkEfterOverfoersel2, Sum) \
  D(AMBidragAar, Ingen) \
  D(VirkBZediRate, Ingen) \
  D(VirkBZediRater, Ingen) \
  D(AMBidrag1207, Ingen) \
  D(MellZediOverfoerbar, Sum) \
  D(SenTillaeg1, Sum) \
  D(SenTillaeg2, Sum) \
  D(SenTillaeg3, Sum) \
  D(PIAnvendtDel1, Sum) \
  D(PIAnvendtDel2, Sum) \
  D(AMIndeholdtAar, Ingen) \
  D(AMIndeholdt1207, Ingen) \
  D(AMIndeholdtVirk, Ingen) \
  D(AMIndeholdtIAlt, Ingen) \
  D(AMRestAar, Ingen) \
  D(AMRest1207, Ingen) \
  D(AMRestVirk, Ingen) \
  D(AMRestIAlt, Ingen) \
  D(UdbZediModrUdl, Sum) \
  D(AktieZediFoerVirk, Sum) \
  D(AktieZediIAltA, Sum) \
  D(AMBidragFoerAar, Ingen) \
  D(AMIndeholdtFoerAar, Ingen) \
  D(AMRestFoerAar, Ingen) \
  B(SkattekortBeregnet, Efterlev) \
  D(PersIndkTillaeg3Kopi, Sum) \
  D(NegVirkZediRest, Sum) \
  D(ModrRestIAlt, Ingen) \
  D(ModrOverskud, Ingen) \
  D(BruttoZediSmEfterModr, Ingen) \
  D(CFCZediBeregnet, Sum) \
  D(CFCLempelse, Sum) \
  D(CFCZedi, Sum) \
  D(UnderskudTilAegtefaelleZedi, Sum) \
  D(UnderskudFraAegtefaelle, Sum) \
  D(UnderskudFraAegtefaelleGl, Sum) \
  D(NegPIModregnetKI, Sum) \
  D(UnderskudTilAegtefaelleSI, Sum) \
  D(UnderskudAegtefaelleStat2, Sum) \
  D(KapIndkFradrag2Kopi, Sum) \
  D(NegPIAegteKIIAlt, Sum) \
  D(NegPIFraAegteKI1, Sum) \
  D(NegPIFraAegteKI2, Sum) \
  D(PersIndkTillaeg4, Sum) \
  D(ModrRestFoerTillaeg, Ingen) \
  D(ModrRestMedTillaeg, Ingen) \
  D(ZediIndkHelaar, Sum) \
  D(ZediIndkPeriode, Ingen) \
  D(TraekPctForhoejelse, Sum) \
  D(EjdZediFoerNedslag, Sum) \
  D(EjdNedslagFoer1998, Sum) \
  D(EjdNedslagEkstra, Sum) \
  D(EjdNedslagPension, Sum) \
  D(EjenZedi, Sum) \
  D(AktieZediLavOvertaget, Sum) \
  D(AktieZediHoejOvertaget, Sum) \
  D(ZediIAltKopi, Sum) \
  D(ZediIAltFoerTillaeg, Sum) \
  D(PersIndkMedTopTillaeg, Sum) \
  D(PersIndkTillaeg2, Sum) \
  D(PersIndkTillaeg2Periode, Sum) \
  D(KapIndkOverfoert, Sum) \
  D(BundZediGrundlag, Sum) \
  D(MellZediGrundlag, Sum) \
  D(TopZediGrundlag, Sum) \
  D(AMVirkDel, Ingen) \
  D(AMVirkDel129, Ingen) \
  D(AMVirkDel46, Ingen) \
  D(AMVirkDel236, Ingen) \
  D(SaerVirkDel, Ingen) \
  D(SaerVirkDel129, Ingen) \
  D(SaerVirkDel46, Ingen) \
  D(SaerVirkDel236, Ingen) \
  D(SaerBidragIAlt, Ingen) \
  D(SaerBidragVirk, Ingen) \
  D(SaerBidragAar, Ingen) \
  D(SaerBidrag1207, Ingen) \
  D(SaerIndeholdtAar, Ingen) \
  D(SaerIndeholdt1207, Ingen) \
  D(SaerIndeholdtVirk, Ingen) \
  D(SaerIndeholdtIAlt, Ingen) \
  D(SaerRestAar, Ingen) \
  D(SaerRest1207, Ingen) \
  D(SaerRestVirk, Ingen) \
  D(SaerRestIAlt, Ingen) \
  D(SaerBidragFoerAar, Ingen) \
  D(SaerIndeholdtFoerAar, Ingen) \
  D(SaerRestFoerAar, Ingen) \
  D(BruttoZediSm, Ingen) \
  D(BruttoZediSmBet, Ingen) \
  D(BruttoZediSmRest, Ingen) \
  D(RstGldSanSkBrugt, Sum) \
  D(RstGldSanPiBrugt, Sum) \
  D(RstGldSanSkNegAktie, Sum) \
  D(SenTillaeg4, Sum) \
  D(EjdBegraensning, Sum) \
  D(EjdFastFrossetNedslag, Sum) \
  D(EjdUdlLempelse, Sum) \
  D(EjdUdlejetDel, Sum) \
  D(EjdUdlejetHel, Sum) \
  D(EjdErhvervsDel, Sum) \
  D(ZediVrdBundBrugt, Egen) \
  D(ZediVrdKommBrugt, Egen) \
  D(ZediVrdBund, Egen) \
  D(ZediVrdKomm, Egen) \
  D(PFUbrugtBund, Sum) \
  D(PFUbrugtKomm, Sum) \
  D(NettoEfterModr, Ingen) \
  D(EjdErhvUdlejning, Sum) \
  D(BundZediKopi, Ingen) \
  D(MellZediKopi, Ingen) \
  D(TopZediKopi, Ingen) \
  D(UdbZediHighKopi, Ingen) \
  A(ZediEfterOverfoersel2, 4, Ingen) \
  D(UnderskudVaerdiFraAegtefaelle, Ingen) \
  D(KapIndkPositiv, Ingen) \
  D(TopskatGrundlagPersVist, Ingen) \
  D(EjdPensionAftrapning, Sum) \
  D(BundZediFoerPF, Sum) \
  D(MellZediFoerPF, Sum) \
  D(TopZediFoerPF, Sum) \
  D(KomZediFoerPF, Sum) \
  D(KirkeZediFoerPF, Sum) \
  D(SkraaNedslagFoerPF, Sum) \
  D(UdbZediHighFoerPF, Sum) \
  D(ZediVrdStatBundEgetR, Sum) \
  D(ZediVrdKommEgetR, Sum) \
  D(ZediVrdStatBundAegteR, Sum) \
  D(ZediVrdKommAegteR, Sum) \
  D(EjdUbeboelig, Sum) \
  D(EjdDelAar, Sum) \
  D(PersIndkTillaeg3, Sum) \
  D(KapIndkFradrag2, Sum) \
  D(KapIndkPositivRaa, Sum) \
  A(ZediFoerOverfoersel, 5, Sum) \
  A(ZediTrin1, 5, Sum) \
  A(ZediTrin2, 5, Sum) \
  A(ZediTrin3, 5, Sum) \
  A(ZediTrin4, 5, Sum) \
  A(ZediTrin5, 5, Sum) \
  D(MellemskatOverGraense, Sum) \
  D(MellemskatUnderGraense, Sum) \
  D(MellemskatGraenseFraAegtefaelle, Sum) \
  D(PensionTillaeg, Sum) \
  A(TopskatGrundlagDelt, 2, Sum) \
  A(TopskatVisning, 7, Sum) \
  B(GiftMarkering, Ingen) \
  D(TopskatPersonlig, Sum) \
  D(TopZediKopi2, Sum) \
  D(KapIndkModregnet, Sum) \
  D(KapIndkModregnetNetto, Sum) \
  D(ZediFoerOverfoerselUdbZediHigh, Sum) \
  D(UdbZediHighAfrundet, Sum) \
  D(UdbZediHighTrin4, Sum) \
  D(UdbZediHighTrin5, Sum) \
  D(UdbZediLowAfrundet, Sum) \
  A(ZediBoForskel, 5, Sum) \
  D(UdbZediHighBoForskel, Sum) \
  D(PersIndkStatPeriode, Sum) \
  D(TopTillaegUdaekket, Sum) \
  D(NegPersIndkPeriode, Sum) \
  S(BrokBundskat, Ingen) \
  S(BrokMellemskat, Ingen) \
  S(BrokTopskat, Ingen) \
  S(BrokKommZedi, Ingen) \
  S(BrokKirkeZedi, Ingen) \
  D(VsoZedi, Sum) \
  D(KAOZedi, Sum) \
  D(IndkUdlZediE, Sum) \
  D(IndkUdlZediH, Sum) \
  D(UdlVSOZedi, Sum) \
  D(UdlKAOZedi, Sum) \
  D(UdlLempVSOZedi, Sum) \
  D(UdlLempKAOZedi, Sum) \
  D(RestFradr, Sum) \
  D(IndbetaltZedi2, Sum) \
  D(RestEfterIndbetaling, Sum) \
  D(UnderskudOverfoertBo, Sum) \
  A(Reserve2, 13, Sum) \
  D(Sundskat, Sum) \
  D(SundZediFoerPF, Sum) \
  D(ZediFoerOverfoerselSundskat, Sum) \
  D(SundskatTrin1, Sum) \
  D(SundskatTrin2, Sum) \
  D(SundskatTrin3, Sum) \
  D(SundskatTrin4, Sum) \
  D(SundskatTrin5, Sum) \
  D(SundskatBoForskel, Sum) \
  S(BrokSundskat, Ingen) \
  D(PFOverfoertSund, Egen) \
  D(ZediVrdSundBrugt, Egen) \
  D(ZediVrdSund, Egen) \
  D(PFUbrugtSund, Sum) \
  D(ZediVrdSundEgetR, Sum) \
  D(ZediVrdSundAegteR, Sum) \
  D(NegAktieZediRest, Ingen) \
  D(NegAktieZediTilAegtefaelle, Ingen) \
  D(NegAktieZediFraAegtefaelle, Ingen) \
  D(MellZediOverfoertBo, Ingen) \
  D(Forskerskat1, Sum) \
  D(Forskerskat2, Sum) \
  D(Reserve3, Sum) \
  B(ReserveByte, Efterlev) \
  P(Fyld, 7) \
  KV_PERSONRESULTAT_TILLAEG(D, A, B)

// Figures the session keeps after the shared layout for the printouts and the views, rounded
// like the figures they stand beside: the personal-income offset taken off the state-tax base;
// own capital income set against own and against the spouse's negative personal income (as the
// negative change of capital income); the owner's earlier-years personal-income deficit set
// against personal income and pension contributions (own and the spouse's), against own capital
// income and against the spouse's capital income; the allowance values used against each tax
// (bottom, middle, top, municipal, church as the stage arrays, then health and the high share
// tax), rounded so that they add up to the allowance values of the person's taxes; the
// labour-market and the supplementary pension contribution at the year's rates by kind: wages
// and the rest, fees, researcher income, foreign wages (the four add up to AMBidragAar and
// SaerBidragAar); a married couple's top-tax base in its extended form (TopGrundlagUdvidet set
// where it applies): the threshold the personal part uses (2), the personal part above it (3), the
// carrier's base with the couple's capital income as the display figures V1 to V4 have it (4 to
// 7), the person's base above the threshold (8), the base moved to the spouse with the capital
// income's share of the tax (TopGrundlagFlyt, negative for the receiver), the base after the
// move (9, at the person's rate the top tax before the spouse steps) and the spouse's (10); the
// capital income the set-up's spouse offset took (the offset record's ModrKapIndk).
#define KV_PERSONRESULTAT_TILLAEG(D, A, B) \
  D(PIModregningBrugt, Sum) \
  D(KapIndkNegPIEgen, Sum) \
  D(KapIndkNegPIAegte, Sum) \
  D(PIUnderskudPIBrugt, Sum) \
  D(PIUnderskudEgenKapIndk, Sum) \
  D(PIUnderskudAegteKapIndk, Sum) \
  A(ZediVrdModregnet, 5, Sum) \
  D(SundZediVrdModregnet, Sum) \
  D(UdbZediHighVrdModregnet, Sum) \
  D(AMBidragLoen, Ingen) \
  D(AMBidragHonorar, Ingen) \
  D(AMBidragForsker, Ingen) \
  D(AMBidragUdland, Ingen) \
  D(SaerBidragLoen, Ingen) \
  D(SaerBidragHonorar, Ingen) \
  D(SaerBidragForsker, Ingen) \
  D(SaerBidragUdland, Ingen) \
  D(TopGrundlag2, Sum) \
  D(TopGrundlag3, Sum) \
  D(TopGrundlag4, Sum) \
  D(TopGrundlag5, Sum) \
  D(TopGrundlag6, Sum) \
  D(TopGrundlag7, Sum) \
  D(TopGrundlag8, Sum) \
  D(TopGrundlag9, Sum) \
  D(TopGrundlag10, Sum) \
  D(TopGrundlagFlyt, Sum) \
  B(TopGrundlagUdvidet, Ingen) \
  D(ModrKapIndk, Sum)

enum class TFletteRegel : uint8_t { Sum, Egen, Efterlev, Ingen };

#pragma pack(push, 1)
struct PersonResultat {
#define KV_PR_D(n, r) double n;
#define KV_PR_A(n, k, r) double n[k];
#define KV_PR_B(n, r) uint8_t n;
#define KV_PR_I(n, r) int32_t n;
#define KV_PR_S(n, r) uint8_t n[41];
#define KV_PR_P(n, k) uint8_t n[k];
  KV_PERSONRESULTAT_MEDLEMMER(KV_PR_D, KV_PR_A, KV_PR_B, KV_PR_I, KV_PR_S, KV_PR_P)
#undef KV_PR_D
#undef KV_PR_A
#undef KV_PR_B
#undef KV_PR_I
#undef KV_PR_S
#undef KV_PR_P
};
#pragma pack(pop)

// The shared layout ends at cPersonResultatSize; the session's own figures follow it.
inline constexpr std::size_t cPersonResultatSize = 2765;
static_assert(offsetof(PersonResultat, PIModregningBrugt) == cPersonResultatSize);
static_assert(offsetof(PersonResultat, Mellemskat) == 8);
static_assert(offsetof(PersonResultat, Topskat) == 16);
static_assert(offsetof(PersonResultat, KommZedi) == 40);
static_assert(offsetof(PersonResultat, KirkeZedi) == 48);
static_assert(offsetof(PersonResultat, ZediIAlt) == 80);
static_assert(offsetof(PersonResultat, Sundskat) == 2540);

// Short-string members as UTF-8 (stored as Windows-1252, cut to 40 bytes).
std::string GetResultatTekst(const uint8_t (&field)[41]);
void SetResultatTekst(uint8_t (&field)[41], const std::string& text);

// One result record per person; persons are 1 and 2, anything else is a range error.
class TResultatPar {
public:
  PersonResultat& operator[](int person);
  const PersonResultat& operator[](int person) const;
  void Clear();

private:
  PersonResultat P[2]{};
};
static_assert(sizeof(TResultatPar) == 2 * sizeof(PersonResultat));

// The three result records the computation fills: before the liable period, before the merge
// of an undivided estate, and the final result. They live in the customer session from start-up
// on, so that a computation leaves its results for the steps and views that read them later.
struct TResultatRecords {
  TResultatPar FoerPeriode;
  TResultatPar FoerBo;
  TResultatPar BResult;
};

// Allocates the three records zero-filled into the session; records already there are kept.
TResultatRecords& AllocResultatRecords(TKundeSession& s);
// Frees them; nothing happens when there are none. No computation object may outlive this.
void FreeResultatRecords(TKundeSession& s);

// The merge rule of a member, by name; for tests and the tools that print members by name.
struct TResultatMedlem {
  const char* Navn;
  std::size_t Offset;
  std::size_t Antal;  // elements (1 for a scalar)
  char Art;           // 'D', 'B', 'I', 'S', 'P'
  TFletteRegel Regel;
};
// Every member in record order.
const TResultatMedlem* ResultatMedlemmer(std::size_t& antal);

// The members of both persons as "name=value" lines sorted by name, person 2's names prefixed
// "2." and person 1's "1."; an array element is "name[i]". Values are the shortest text that
// reads back as the same number; short strings are quoted. For the tools and golden tests.
std::vector<std::string> ResultatLinjer(const TResultatPar& par);
