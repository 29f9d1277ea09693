// The PSL disposal and the shared disposal steps.
#include "business/core/pslberegning.h"

#include <cstring>

#include "base/numdate.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "data/aarsatser.h"

namespace {

constexpr double kMedarbejdendeLoft[10] = {117950, 176100, 182300, 188200, 192300,
                                           196800, 202000, 208500, 215500, 215500};
constexpr double kKapitalafkastPILoft[10] = {25150, 37600, 38900, 40100, 41000,
                                             42000, 43100, 44500, 46000, 46000};

// Years outside the table take its last column.
uint8_t LoftIndeks(uint16_t aar) { return aar >= 2001 && aar <= 2256 ? GetAarIndex(aar) : 9; }

constexpr std::size_t cResultatStart = offsetof(TVirkPersonRec, PersonligIndkomstVirksomhed);
constexpr std::size_t cResultatSlut = offsetof(TVirkPersonRec, Reserve3984);

void ClearResultat(TVirkPersonRec& p) {
  std::memset(reinterpret_cast<uint8_t*>(&p) + cResultatStart, 0, cResultatSlut - cResultatStart);
}

// Half the taxable income before interest, at most the ceiling, never below 0.
double MedarbejdendeGraense(const TVirkPersonRec& p) {
  return MinDouble(GetMedarbejdendeLoft(), MaxDouble(RoundByRule(rrHalfAwayFromZero, 0.5 * p.SkattepligtigIndkomstFoerRenter), 0));
}

}  // namespace

double GetMedarbejdendeLoft(uint16_t aar) { return kMedarbejdendeLoft[LoftIndeks(aar)]; }
double GetKapitalafkastPILoft(uint16_t aar) { return kKapitalafkastPILoft[LoftIndeks(aar)]; }

void PrepareDispositionResultat(TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const TVirkPersonRec& aegtefaelle = s.Person(3 - p);
    if (!aegtefaelle.HarVirksomhed) ClearResultat(s.Person(3 - p));
    const double indkomst = pr.IndkomstMedarbejdendeAegtefaelle;
    ClearResultat(pr);
    if (IsBeregningTilladt(s))
      pr.IndkomstMedarbejdendeAegtefaelle = s.DoedsfaldIAaret ? indkomst : aegtefaelle.OverfoertMedarbejdendeAegtefaelle;
    else
      pr.IndkomstMedarbejdendeAegtefaelle = 0;
    if (EjerandelKanDeles(s))
      pr.KapitalafkastFraAegtefaelle = aegtefaelle.Ordning == cOrdningVSO ? -aegtefaelle.KapitalafkastTilAegtefaelle : 0;
    BeregnBruttoBeloeb7(pr.AfstaaetSidsteAar, pr.HaevetVedrAfstaaet);
    RoundBeloeb7(pr.HaevetVedrAfstaaet);
    BeregnVirkZedi7(pr.HaevetVedrAfstaaet, pr.VirksomhedsskatAfstaaet);
    RoundBeloeb7(pr.VirksomhedsskatAfstaaet);
  }
}

void SumPersonligIndkomst(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  pr.PersonligIndkomstFoerRentekorrektion = pr.ResterendeOverskud + pr.HaevetOpsparetOverskudPI() +
                                            pr.HaevetVedrAfstaaet.V[cBeloeb7Sum] +
                                            pr.HaevetVedrAfstaaetOmdannet.V[cBeloeb7Sum] + pr.IndtaegtsfoertKonjIAlt();
}

void SumDispositionResultat(TVirkSession& s) {
  for (int p = 1; p <= 2; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const TVirkPersonRec& aegtefaelle = s.Person(3 - p);
    SumPersonligIndkomst(s, p);
    if (IsBeregningTilladt(s) && !s.DoedsfaldIAaret)
      pr.IndkomstMedarbejdendeAegtefaelle = aegtefaelle.OverfoertMedarbejdendeAegtefaelle;
    pr.PersonligIndkomstVirksomhed =
        pr.PersonligIndkomstFoerRentekorrektion + pr.IndkomstMedarbejdendeAegtefaelle + pr.Rentekorrektion;
    if (EjerandelKanDeles(s) && aegtefaelle.Ordning == cOrdningVSO)
      pr.KapitalafkastFraAegtefaelle = -aegtefaelle.KapitalafkastTilAegtefaelle;
    pr.KapitalindkomstVirksomhed = pr.KapitalafkastPI + pr.RentekorrektionKapitalindkomst + pr.KapRenteindtaegter -
                                   pr.KapRenteudgifter + pr.KapitalafkastTilAegtefaelle +
                                   pr.KapitalafkastFraAegtefaelle + pr.EkstraordinaerKapitalindkomst;
    pr.SkattepligtigIndkomstVirksomhed =
        pr.PersonligIndkomstVirksomhed + pr.KapitalindkomstVirksomhed - pr.KontingentArbejdsgiverforening();
  }
}

void CapOverfoertMedarbejdendeLige(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  if (IsBeregningTilladt(s) && pr.OverfoertMedarbejdendeAegtefaelle == pr.MaksimumMedarbejdende)
    pr.OverfoertMedarbejdendeAegtefaelle = MedarbejdendeGraense(pr);
}

void CapOverfoertMedarbejdende(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  if (pr.OverfoertMedarbejdendeAegtefaelle == 0) return;
  const double graense = MedarbejdendeGraense(pr);
  if (pr.OverfoertMedarbejdendeAegtefaelle > graense) pr.OverfoertMedarbejdendeAegtefaelle = graense;
  if (!IsBeregningTilladt(s)) pr.OverfoertMedarbejdendeAegtefaelle = 0;
  if (pr.OverfoertMedarbejdendeAegtefaelle < 0) pr.OverfoertMedarbejdendeAegtefaelle = 0;
}

void CapIndkomstMedarbejdende(TVirkSession& s, int person) {
  TVirkPersonRec& pr = s.Person(person);
  if (pr.IndkomstMedarbejdendeAegtefaelle == 0) return;
  if (pr.IndkomstMedarbejdendeAegtefaelle > GetMedarbejdendeLoft()) pr.IndkomstMedarbejdendeAegtefaelle = GetMedarbejdendeLoft();
  if (!IsBeregningTilladt(s)) pr.IndkomstMedarbejdendeAegtefaelle = 0;
  if (pr.IndkomstMedarbejdendeAegtefaelle < 0) pr.IndkomstMedarbejdendeAegtefaelle = 0;
}

void PreparePSLBeregning(TVirkSession& s, uint8_t first, uint8_t last) {
  PrepareDispositionResultat(s, first, last);
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    const THovedtalBlok h = pr.HovedtalSum;
    pr.KonjHenlPrimo.V[cBeloeb5Sum] = SumBeloeb5(pr.KonjHenlPrimo);
    pr.SkattepligtigIndkomstFoerRenter =
        h.V[htResultatFoerRenter] + pr.KontingentArbejdsgiverforening() + h.V[htAndenKapitalindkomst];
    BeregnBruttoBeloeb7(pr.OpsparetOverskudPrimo, pr.HaevetOpsparetOverskudInkl);
    RoundBeloeb7(pr.HaevetOpsparetOverskudInkl);
    pr.KapRenteindtaegter = pr.Renteindtaegter;
    pr.KapRenteudgifter = pr.Renteudgifter;
    pr.EkstraordinaerKapitalindkomst = h.V[htAndenKapitalindkomst] + h.V[htUdlodningInvestering];
    pr.PSLSkattemaessigtResultat = h.V[htSkattemaessigtResultat] + pr.EkstraordinaerKapitalindkomst;
    BeregnVirkZedi7(pr.HaevetOpsparetOverskudInkl, pr.VirksomhedsskatHaevetOpsparet);
    RoundBeloeb7(pr.VirksomhedsskatHaevetOpsparet);
    pr.VirksomhedsskatIAlt = pr.VirksomhedsskatHaevetOpsparet.V[cBeloeb7Sum] + pr.VirksomhedsskatAfstaaet.V[cBeloeb7Sum];
  }
}

void CapPSLMedarbejdende(TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    CapOverfoertMedarbejdende(s, p);
    CapIndkomstMedarbejdende(s, p);
  }
}

void PreparePSLMedCap(TVirkSession& s, uint8_t first, uint8_t last) {
  PreparePSLBeregning(s, first, last);
  CapPSLMedarbejdende(s, first, last);
}

void CalcPSL(TVirkSession& s, uint8_t first, uint8_t last) {
  for (int p = first; p <= last; ++p) {
    TVirkPersonRec& pr = s.Person(p);
    pr.ResterendeOverskud = pr.SkattepligtigIndkomstFoerRenter - pr.HovedtalSum.V[htAndenKapitalindkomst] -
                            pr.OverfoertMedarbejdendeAegtefaelle;
    pr.PSLAaretsSkattepligtigeOverskud = pr.PSLSkattemaessigtResultat - pr.OverfoertMedarbejdendeAegtefaelle;
  }
  SumDispositionResultat(s);
}

void CalcPSLFull(TVirkSession& s, uint8_t first, uint8_t last) {
  PreparePSLBeregning(s, first, last);
  for (int p = first; p <= last; ++p) {
    CapOverfoertMedarbejdendeLige(s, p);
    CapOverfoertMedarbejdende(s, p);
  }
  CalcPSL(s, first, last);
}
