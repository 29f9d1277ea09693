#include "business/disposal/udisppsl.h"

#include "base/numdate.h"
#include "business/core/pslberegning.h"
#include "business/core/virkflag.h"
#include "business/core/virkrec.h"
#include "business/core/vsoberegning.h"
#include "business/shell/sdimain.h"

namespace {

enum : uint8_t { rIn = cVirkRowInput, rHead = cVirkRowHeading, rSum = cVirkRowComputed, rAmt = cVirkRowInfo };
using P = const TVirkPersonRec&;

const std::vector<TDispRad>& Side0() {
  static const std::vector<TDispRad> r = std::vector<TDispRad>{
      {10000, rHead, 0, nullptr},
      {1000, rAmt, 0, [](P p) { return p.SkattepligtigIndkomstFoerRenter; }},
      {900, rIn, 0, [](P p) { return p.OverfoertMedarbejdendeAegtefaelle; },
       [](TVirkPersonRec& p, double v) { p.OverfoertMedarbejdendeAegtefaelle = v; }},
      {10001, rHead, 0, nullptr},
      {1001, rAmt, 0, [](P p) { return p.ResterendeOverskud; }},
  } + DispPersonligIndkomstRader(0) + std::vector<TDispRad>{
      {10002, rHead, 0, nullptr},
      // The person's own interest amounts, not the disposal's.
      {1011, rAmt, 0, [](P p) { return p.Renteindtaegter; }},
      {1012, rAmt, 0, [](P p) { return p.Renteudgifter; }},
      {1336, rAmt, 0, [](P p) { return p.KapitalafkastFraAegtefaelle; }},
      {1016, rAmt, 0, [](P p) { return p.EkstraordinaerKapitalindkomst; }},
      {1013, rSum, 0, [](P p) { return p.KapitalindkomstVirksomhed; }},
  };
  return r;
}

const std::vector<TDispRad>& Side1() {
  static const std::vector<TDispRad> r = std::vector<TDispRad>{
      {10003, rHead, 2600, nullptr},
      {1014, rAmt, 2600, [](P p) { return p.KontingentArbejdsgiverforening(); }},
      {10005, rHead, 2600, nullptr},
  } + DispVirksomhedsskatRader(2600);
  return r;
}

const char* const kLabels[2] = {"Overført til medarbejdende ægtefælle", "Indkomst som medarbejdende ægtefælle"};
constexpr int32_t kTekster[2] = {900, 1010};
std::array<double, 2> Medarbejdende(const TVirkPersonRec& p) {
  return {p.OverfoertMedarbejdendeAegtefaelle, p.IndkomstMedarbejdendeAegtefaelle};
}

}  // namespace

TfDispPSL::TfDispPSL(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson)
    : TfVirkDisp(main, TVirkIndtastArt::DispPSL, 13, firstPerson, lastPerson, "fDispPSL",
                 "Overskudsdisponering, personskattelovens regler", 500) {
  for (int p = FirstPerson; p <= LastPerson; ++p) FVedAabning[p] = Medarbejdende(Virk().Person(p));
  SaveEntered();
  PreparePSLMedCap(Virk(), FirstPerson, LastPerson);
  CalcPSL(Virk(), FirstPerson, LastPerson);
  ReportChanges();
}

const std::vector<TDispRad>& TfDispPSL::Rader(int page) const { return page == 0 ? Side0() : Side1(); }

bool TfDispPSL::InputOpen(int32_t textNr, int person) const {
  const TVirkSession& s = Main.Virk;
  if (textNr == 900) return IsBeregningTilladt(s) && s.Person(person).SkattepligtigIndkomstFoerRenter > 0;
  if (textNr == 1010) return s.DoedsfaldIAaret;
  return false;
}

void TfDispPSL::SaveEntered() {
  for (int p = FirstPerson; p <= LastPerson; ++p) FIndtastet[p] = Medarbejdende(Virk().Person(p));
}

void TfDispPSL::Recompute() {
  SaveEntered();
  // The entry is capped as at opening: a transfer above the ceiling is lowered and reported.
  CapPSLMedarbejdende(Virk(), FirstPerson, LastPerson);
  CalcPSL(Virk(), FirstPerson, LastPerson);
  ReportChanges();
}

void TfDispPSL::ReportChanges() {
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    const std::array<double, 2> ny = Medarbejdende(Virk().Person(p));
    for (int i = 0; i < 2; ++i) {
      // The spouse's income in a closed row is no entry: it follows the other's transfer. A
      // stored transfer the computation takes away is told, its row open or not.
      if (i == 1 && !InputOpen(kTekster[i], p)) continue;
      const double indtastet = RoundByRule(rrHalfAwayFromZero, FIndtastet[p][i]);
      if (indtastet != 0 && indtastet != RoundByRule(rrHalfAwayFromZero, ny[i]))
        ShowAendring(kLabels[i], p, ny[i], FIndtastet[p][i]);
    }
  }
}

bool TfDispPSL::IsPSLChanged() const {
  for (int p = FirstPerson; p <= LastPerson; ++p) {
    const TVirkPersonRec& pr = Main.Virk.Person(p);
    if (!pr.DispositionGodkendt || Medarbejdende(pr) != FVedAabning[p]) return true;
  }
  return false;
}

void RegisterDispPSL() {
  VirkVinduer().DispPSL = [](TMainForm& m, uint8_t first, uint8_t last) {
    return TfVirkDisp::Execute(CreateForm<TfDispPSL>(m, first, last));
  };
}
